#pragma once

// A drive script: one command a line, '#' starts a comment (outside quotes). Arguments are
// separated by blanks; "double quotes" keep blanks (with \" \\ \n inside). The last argument of
// expect-text, expect-profile and type is the rest of the line (quotes optional).

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace drive {

class Script {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        std::string text() const;  // the command as written, for messages
    };

    // The commands, or nullopt with "line N: why" for an unknown command or a wrong argument.
    static std::optional<std::vector<Command>> parse(std::istream& in, std::string* error);
    static std::optional<std::vector<Command>> parse(const std::string& text, std::string* error);

    // The command names, for the usage text.
    static const std::vector<std::string>& commandNames();
};

}  // namespace drive
