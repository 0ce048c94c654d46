#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerfolds::desktop {

// Rewrites a level file from its older text form, where a cell's trigger definition held the
// whole trigger program ({program:{operations:[...],opCounter:2,name:CHEST},row:1,col:3}), to the
// present one, where it holds the program's tag ({program:CHEST,row:1,col:3}). It works on the
// text, not through the level reader; the reader only checks the result.
//
// The original file is never changed: the migrated level goes to a new file. An input that
// cannot be migrated (missing, unreadable or empty, a trigger program of a form the rewrite does
// not know, a result the level reader refuses) is reported and nothing is written.
class LevelFix {
public:
    explicit LevelFix(std::filesystem::path path);

    struct Outcome {
        bool migrated = false;
        std::string message;  // "Fixed <input> -> <output>" or "Cannot migrate <input>: <reason>"
        std::string text;     // the migrated text (also when it was refused)
    };

    // The rewrite of definitions that carry both a row and a column.
    Outcome fix(const std::filesystem::path& output, bool overwrite = false) const;
    // Writes the name of every embedded trigger program, one a line; changes nothing.
    std::vector<std::string> fix2(std::ostream& out) const;
    // The full rewrite: rows and columns made explicit first (the level writer leaves out zeros),
    // then every embedded program replaced by its tag.
    Outcome fix3(const std::filesystem::path& output, bool overwrite = false) const;

    const std::filesystem::path& getFile() const { return f; }
    const std::string& getPath() const { return path; }

    // "<input>.migrated" next to the input.
    static std::filesystem::path defaultOutput(const std::filesystem::path& input);
    // The whole file; "UTF-8" (or an empty name, the default) and "ISO-8859-1" are known
    // (the latter is converted to UTF-8). Nothing on a missing or unreadable file, or an unknown
    // encoding, with the reason in error.
    static std::optional<std::string> readFile(const std::filesystem::path& file, std::string_view encoding,
                                               std::string* error = nullptr);

    static std::string migrateTagged(std::string_view text);
    static std::string migrateFull(std::string_view text);
    static std::vector<std::string> programNames(std::string_view text);
    static int embeddedPrograms(std::string_view text);
    // Why a migrated text cannot be used (empty when it can).
    static std::string problemWith(std::string_view migrated, const std::string& fileName);

private:
    Outcome run(const std::filesystem::path& output, bool overwrite, bool full) const;

    std::filesystem::path f;
    std::string path;
};

}  // namespace glimmerfolds::desktop
