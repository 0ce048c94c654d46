// glimmer-migrate-level: brings a level file of the older text form (whole trigger programs in
// the trigger definitions) to the present form (program tags). The original stays as it is.
//
//   glimmer-migrate-level [--basic] [--force] <level file> [<output file>]
//   glimmer-migrate-level --list <level file>
//
// The migrated level goes to <output file> (default "<level file>.migrated"); an existing output
// is replaced only with --force. --basic does only the rewrite of definitions that carry both a
// row and a column; --list prints the embedded programs' names and changes nothing.
// Exit status: 0 migrated (or listed), 1 the input cannot be migrated, 2 wrong arguments.

#include <iostream>
#include <string>
#include <vector>

#include "LevelFix.hpp"

namespace {
int usage() {
    std::cerr << "usage: glimmer-migrate-level [--basic] [--force] <level file> [<output file>]\n"
                 "       glimmer-migrate-level --list <level file>\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    bool basic = false, force = false, list = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--basic")
            basic = true;
        else if (a == "--force")
            force = true;
        else if (a == "--list")
            list = true;
        else if (a == "-h" || a == "--help")
            return usage(), 0;
        else if (!a.empty() && a[0] == '-')
            return usage();
        else
            files.push_back(a);
    }
    if (files.empty() || files.size() > (list ? 1u : 2u) || (list && (basic || force))) return usage();

    glimmerfolds::desktop::LevelFix fix(files[0]);
    if (list) {
        std::string error;
        if (!glimmerfolds::desktop::LevelFix::readFile(files[0], "", &error)) {
            std::cerr << "Cannot read " << files[0] << ": " << error << '\n';
            return 1;
        }
        fix.fix2(std::cout);
        return 0;
    }
    const auto output = files.size() > 1 ? std::filesystem::path(files[1])
                                         : glimmerfolds::desktop::LevelFix::defaultOutput(files[0]);
    const auto outcome = basic ? fix.fix(output, force) : fix.fix3(output, force);
    (outcome.migrated ? std::cout : std::cerr) << outcome.message << '\n';
    return outcome.migrated ? 0 : 1;
}
