/*
 * Turns a level text whose triggers hold whole programs into one whose triggers hold program tags,
 * checks the result and writes it to a separate output. run() drives both rewrites: it reads the
 * input, applies the tagged pattern or the full set, asks problemWith() about the result, and
 * starts writing after the checks have passed. The patterns are function-local statics, built on
 * first use and shared by later calls. The text helpers are static and work on plain strings, so
 * they need no LevelFix object.
 */
#include "LevelFix.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "TextPattern.hpp"
#include "gdx/core/Utf8.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

namespace glimmerfolds::desktop {

namespace {

constexpr std::string_view EMBEDDED_PROGRAM = "{program:{operations:";

// Group 1 is the operations without their closing bracket, 2 the name, 3 the row and 4 the column.
// migrateTagged() refers to these numbers, so a group added in front would shift them.
const TextPattern& taggedDefinition() {
    static const TextPattern p(R"(\{program:\{operations:(.*?)],opCounter:\d+,name:(.*?)},row:(\d+),col:(\d+)})");
    return p;
}

const TextPattern& listedProgram() {
    static const TextPattern p(R"(\{program:\{operations:\[(.*?)\],opCounter:\d+,name:(.*?)})");
    return p;
}

struct Rewrite {
    TextPattern pattern;
    const char* replacement;
};

// The order matters, as each rewrite works on the result of the one before. The first three supply
// a missing row or column, and the last matches definitions that have both. Run first, its lazy
// group could pass over a column-only BLOCK to the name of a following BOMB and turn two
// definitions into one. For example, name:CHEST},row:4} first becomes name:CHEST},row:4,col:0},
// and then the whole definition becomes {program:CHEST,row:4,col:0}.
const std::vector<Rewrite>& fullRewrites() {
    static const std::vector<Rewrite> r = {
        {TextPattern(R"(},col:(\d+)})"), "},row:0,col:$1}"},
        {TextPattern(R"(},row:(\d+)})"), "},row:$1,col:0}"},
        {TextPattern(R"(,name:([A-Z_]+)}})"), ",name:$1},row:0,col:0}"},
        {TextPattern(R"(\{program:\{operations:(.*?),name:([A-Z_]+)},row:(\d+),col:(\d+)})"),
         "{program:$2,row:$3,col:$4}"},
    };
    return r;
}

// equivalent() compares the files themselves, so it sees through links, but it needs files that
// exist. For an output that is not there yet the normalised paths are compared instead.
bool samePlace(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(b, ec) && std::filesystem::equivalent(a, b, ec)) return true;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Writes next to the target and renames, so a failed write leaves no half file behind.
bool writeWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::filesystem::path temp = file;
    temp += ".part";
    {
        // The stream has a block of its own so that it is closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
        out << text;
        // Flushing brings out errors from buffered data, such as a full disk, while the target is
        // still untouched.
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built before ec is reused for the removal, which would overwrite the
        // rename's error.
        error = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

// f is declared before path and so initialised first; path reads f because p has already been
// moved from.
LevelFix::LevelFix(std::filesystem::path p) : f(std::move(p)), path(f.string()) {}

std::filesystem::path LevelFix::defaultOutput(const std::filesystem::path& input) {
    std::filesystem::path out = input;
    out += ".migrated";
    return out;
}

std::optional<std::string> LevelFix::readFile(const std::filesystem::path& file, std::string_view encoding,
                                              std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const bool latin1 = encoding == "ISO-8859-1";
    if (!encoding.empty() && encoding != "UTF-8" && !latin1) return fail("unknown encoding " + std::string(encoding));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("no such file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file sets a failure on s but not bad() on in, so it comes back as an empty string
    // and run() can report it as empty.
    if (in.bad()) return fail("cannot be read");
    std::string bytes = s.str();
    if (!latin1) return bytes;
    std::string utf8;
    // Each ISO-8859-1 byte is its own code point, so 0xE9 becomes U+00E9. The loop variable is
    // unsigned to keep bytes above 127 from turning negative.
    for (unsigned char c : bytes) gdx::appendUtf8(utf8, c);
    return utf8;
}

std::string LevelFix::migrateTagged(std::string_view text) {
    return taggedDefinition().replaceAll(text, "{program:$2,row:$3,col:$4}");
}

std::string LevelFix::migrateFull(std::string_view text) {
    std::string out(text);
    for (const Rewrite& r : fullRewrites()) out = r.pattern.replaceAll(out, r.replacement);
    return out;
}

std::vector<std::string> LevelFix::programNames(std::string_view text) {
    std::vector<std::string> names;
    for (const auto& m : listedProgram().findAll(text)) names.push_back(m.groups[2]);
    return names;
}

int LevelFix::embeddedPrograms(std::string_view text) {
    int count = 0;
    for (std::size_t at = text.find(EMBEDDED_PROGRAM); at != std::string_view::npos;
         at = text.find(EMBEDDED_PROGRAM, at + 1))
        ++count;
    return count;
}

std::string LevelFix::problemWith(std::string_view migrated, const std::string& fileName) {
    if (const int left = embeddedPrograms(migrated); left > 0)
        return std::to_string(left) + " trigger program" + (left == 1 ? "" : "s") +
               " of a form the migration does not know stay embedded";
    const auto read = boards::builder::BoardConfiguration::parse(migrated, fileName);
    if (!read.ok()) return "the result is not a valid level: " + read.error;
    return {};
}

LevelFix::Outcome LevelFix::run(const std::filesystem::path& output, bool overwrite, bool full) const {
    Outcome o;
    auto refuse = [&](const std::string& why) {
        o.migrated = false;
        o.message = "Cannot migrate " + path + ": " + why;
        return o;
    };
    std::string error;
    const auto text = readFile(f, "", &error);
    if (!text) return refuse(error);
    if (text->empty()) return refuse("the file is empty");
    // Stored before the checks, so a refused outcome still carries the rewritten text.
    o.text = full ? migrateFull(*text) : migrateTagged(*text);
    if (const std::string problem = problemWith(o.text, f.filename().string()); !problem.empty())
        return refuse(problem);
    // Tested apart from overwrite, so that flag cannot let the output replace the input.
    if (samePlace(f, output)) return refuse("the output would replace the original");
    std::error_code ec;
    if (!overwrite && std::filesystem::exists(output, ec))
        return refuse(output.string() + " already exists (use --force to replace it)");
    if (!writeWhole(output, o.text, error)) return refuse(error);
    o.migrated = true;
    o.message = "Fixed " + path + " -> " + output.string();
    return o;
}

LevelFix::Outcome LevelFix::fix(const std::filesystem::path& output, bool overwrite) const {
    return run(output, overwrite, false);
}

LevelFix::Outcome LevelFix::fix3(const std::filesystem::path& output, bool overwrite) const {
    return run(output, overwrite, true);
}

std::vector<std::string> LevelFix::fix2(std::ostream& out) const {
    // A failed read gives an empty list, just like a file without embedded programs. A caller that
    // needs the reason has to call readFile() itself.
    const auto text = readFile(f, "");
    if (!text) return {};
    auto names = programNames(*text);
    for (const auto& n : names) out << n << '\n';
    return names;
}

}  // namespace glimmerfolds::desktop
