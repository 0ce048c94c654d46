/*
 * Tests gdx::FileHandle and gdx::Files on path arithmetic, reading, writing, listing, deleting and
 * atomic replacement. The path tests work on text alone, while the others use the TempDir fixture,
 * which gives each test its own folder on disk. Files holds global settings, an internal root and
 * a fault injector, which the fixture resets after each test so that nothing leaks into the next
 * one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gdx/core/Files.hpp"

using gdx::FileHandle;
using gdx::Files;
using gdx::FileType;
namespace fs = std::filesystem;

namespace {

// Fixture around a private folder: at() gives an absolute handle below it, and entries() shows
// what is left directly inside it.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps tests of one run apart.
        root_ = fs::temp_directory_path() /
                ("gdx-core-files-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder from an aborted run could still be there.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // The injector goes first: one left behind may hold references to locals of the finished
        // test and would make later saves fail.
        Files::setFaultInjector({});
        Files::setInternalRoot("");
        fs::remove_all(root_);
    }
    FileHandle at(const std::string& rel) const { return Files::absolute((root_ / rel).string()); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before tests compare
        // them.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path root_;
};

}  // namespace

TEST(FileHandleNames, PathPartsFollowTheFramework) {
    struct Case {
        const char* path;
        const char* name;
        const char* ext;
        const char* bare;
        const char* withoutExt;
        const char* parent;
    };
    // The extension starts at the last dot of the last path segment. So "x/archive.tar.gz" gives
    // "gz", and the dot in "a.b/c" doesn't count because it belongs to the folder. Backslashes
    // come out as forward slashes.
    const Case cases[] = {
        {"fonts/arial-30.fnt", "arial-30.fnt", "fnt", "arial-30", "fonts/arial-30", "fonts"},
        {"lv/2-7", "2-7", "", "2-7", "lv/2-7", "lv"},
        {"a.b/c", "c", "", "c", "a.b/c", "a.b"},
        {"properties", "properties", "", "properties", "properties", ""},
        {"x/archive.tar.gz", "archive.tar.gz", "gz", "archive.tar", "x/archive.tar", "x"},
        {"win\\style\\path.txt", "path.txt", "txt", "path", "win/style/path", "win/style"},
    };
    for (const Case& c : cases) {
        FileHandle f = Files::internal(c.path);
        EXPECT_EQ(f.name(), c.name) << c.path;
        EXPECT_EQ(f.extension(), c.ext) << c.path;
        EXPECT_EQ(f.nameWithoutExtension(), c.bare) << c.path;
        EXPECT_EQ(f.pathWithoutExtension(), c.withoutExt) << c.path;
        EXPECT_EQ(f.parent().path(), c.parent) << c.path;
        EXPECT_EQ(f.parent().type(), FileType::Internal);
    }
    // An absolute handle falls back to "/" as its parent, even for the bare name "file", while the
    // relative "properties" above has the empty path as parent.
    EXPECT_EQ(Files::absolute("/top").parent().path(), "/");
    EXPECT_EQ(Files::absolute("file").parent().path(), "/");
    // A child of the empty path gets no leading slash, which would have turned it into an absolute
    // path.
    EXPECT_EQ(Files::internal("").child("scenes").child("SceneMap").path(), "scenes/SceneMap");
    EXPECT_EQ(Files::local("a/b").sibling("c").path(), "a/c");
}

TEST_F(TempDir, InternalFilesResolveAgainstTheRootAndRefuseWrites) {
    fs::create_directories(root_ / "scenes" / "SceneMap");
    // Written through an absolute handle, since internal handles refuse writes.
    ASSERT_TRUE(at("scenes/SceneMap/properties").writeString("{}"));
    Files::setInternalRoot(root_.string());
    FileHandle props = Files::internal("scenes/SceneMap/properties");
    EXPECT_TRUE(props.exists());
    EXPECT_EQ(props.readString(), "{}");
    EXPECT_TRUE(Files::internal("scenes").isDirectory());
    // Each changing call has to report failure through its result, and the read afterwards shows
    // that the content didn't change either.
    EXPECT_FALSE(props.writeString("changed"));
    EXPECT_FALSE(props.atomicReplace("changed"));
    EXPECT_FALSE(props.deleteFile());
    EXPECT_FALSE(Files::internal("scenes").deleteDirectory());
    EXPECT_FALSE(Files::internal("new").mkdirs());
    EXPECT_EQ(props.readString(), "{}");
    EXPECT_FALSE(Files::internal("scenes/Nope/properties").exists());
}

TEST_F(TempDir, ReadsWritesAppendsAndLists) {
    FileHandle f = at("deep/er/notes.txt");
    EXPECT_FALSE(f.exists());
    // A missing file reads as nullopt, which differs from the empty string of an empty file;
    // length() gives 0 in both cases.
    EXPECT_EQ(f.readString(), std::nullopt);
    EXPECT_EQ(f.length(), 0);
    ASSERT_TRUE(f.writeString("héllo\n")) << "parent folders are created";
    // The second argument asks for appending. Without it the content is replaced, as writeBytes
    // does further down.
    ASSERT_TRUE(f.writeString("world", true));
    EXPECT_EQ(f.readString(), "héllo\nworld");
    // Counted in bytes: "héllo" takes 6 because é is two bytes in UTF-8, the line break 1 and
    // "world" 5.
    EXPECT_EQ(f.length(), 12);
    // The bound is in milliseconds since the epoch; a result in seconds would be far below it.
    EXPECT_GT(f.lastModified(), 1600000000000LL);
    ASSERT_TRUE(f.writeBytes(std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_EQ(f.readBytes(), (std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_FALSE(f.isDirectory());
    EXPECT_TRUE(f.parent().isDirectory());

    ASSERT_TRUE(at("deep/b.fnt").writeString(""));
    ASSERT_TRUE(at("deep/a.fnt").writeString(""));
    ASSERT_TRUE(at("deep/a.png").writeString(""));
    std::vector<std::string> names;
    for (const FileHandle& c : at("deep").list()) names.push_back(c.name());
    // list() returns names in sorted order and includes the subfolder "er", but not the file
    // inside it.
    EXPECT_EQ(names, (std::vector<std::string>{"a.fnt", "a.png", "b.fnt", "er"}));
    names.clear();
    for (const FileHandle& c : at("deep").list(".fnt")) names.push_back(c.name());
    EXPECT_EQ(names, (std::vector<std::string>{"a.fnt", "b.fnt"}));
    EXPECT_TRUE(at("deep/a.png").list().empty());
    EXPECT_EQ(at("deep").readString(), std::nullopt) << "a folder is not a file";

    EXPECT_TRUE(at("x/y/z").mkdirs());
    EXPECT_TRUE(at("x/y/z").isDirectory());
    // deleteFile doesn't remove a folder that has content; deleteDirectory removes the whole tree.
    EXPECT_FALSE(at("x").deleteFile()) << "not empty";
    EXPECT_TRUE(at("x").deleteDirectory());
    EXPECT_FALSE(at("x").exists());
    EXPECT_TRUE(at("deep/a.png").deleteFile());
    EXPECT_FALSE(at("deep/a.png").deleteFile());
}

TEST_F(TempDir, ReadLinesToleratesCrlfAndFinalBreaks) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A final line break ends the last line instead of opening an empty one, so "\n" is one empty
    // line and "" is none. A leading byte order mark is dropped, and a carriage return without a
    // line feed stays part of the line.
    const std::vector<Case> cases = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {"\xEF\xBB\xBFID: 1, PID: 0\n", {"ID: 1, PID: 0"}},
        {"keep\rinner\n", {"keep\rinner"}},
    };
    FileHandle f = at("lines");
    for (const Case& c : cases) {
        ASSERT_TRUE(f.writeString(c.text));
        EXPECT_EQ(f.readLines(), c.lines) << c.text;
    }
}

TEST_F(TempDir, AtomicReplaceKeepsOldContentWhenAStepFails) {
    FileHandle f = at("save/profiles.qev");
    ASSERT_TRUE(f.atomicReplace("old content")) << "creates the folder and the file";
    // The injector is asked before the outcome of a step is settled, and returning true makes that
    // step fail. Each round breaks one step and expects the old file untouched.
    for (const char* step : {"write", "sync", "rename"}) {
        std::vector<std::string> seen;
        Files::setFaultInjector([&](std::string_view s) {
            seen.emplace_back(s);
            return s == step;
        });
        EXPECT_FALSE(f.atomicReplace("new content that is longer")) << step;
        EXPECT_EQ(f.readString(), "old content") << step;
        std::vector<std::string> left;
        for (const FileHandle& c : f.parent().list()) left.push_back(c.name());
        EXPECT_EQ(left, (std::vector<std::string>{"profiles.qev"})) << "no temporary file left after " << step;
        // The failed step is the last one reported, so the save does not go on after a failure.
        EXPECT_EQ(seen.back(), step);
    }
    // The last injector refers to variables of the loop body that no longer exist, so it must go
    // before the next save.
    Files::setFaultInjector({});
    EXPECT_TRUE(f.atomicReplace("new"));
    EXPECT_EQ(f.readString(), "new");
    // Empty content is a valid save: the file exists and reads as "", not as nullopt.
    EXPECT_TRUE(f.atomicReplace(""));
    EXPECT_EQ(f.readString(), "");
    EXPECT_EQ(f.parent().list().size(), 1u);
}

TEST_F(TempDir, AtomicReplaceOverAFolderFailsCleanly) {
    ASSERT_TRUE(at("taken/inner").mkdirs());
    EXPECT_FALSE(at("taken").atomicReplace("x"));
    EXPECT_TRUE(at("taken").isDirectory());
    // The failed save must not leave its temporary file beside the folder.
    EXPECT_EQ(entries(), (std::vector<std::string>{"taken"}));
}

TEST_F(TempDir, StaleTemporariesOfKilledSavesGoAndOthersStay) {
    // A process that has ended, for the temporaries of a save it did not finish.
    const pid_t gone = ::fork();
    // _exit skips the exit handlers and buffered output the child inherited from the test program.
    // The wait that follows reaps the child, because an unreaped process still counts as existing.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The parent process serves as a living owner that is not the test itself.
    const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
    FileHandle f = at("profiles.qev");
    ASSERT_TRUE(f.atomicReplace("saved"));
    // The first two names have the full form, a dot, the file name, ".tmp-", the id of an ended
    // process and a counter. The other five each miss one point: a living process, no counter, an
    // id that isn't a number, another file's name, and no leading dot.
    for (const std::string& name : std::vector<std::string>{".profiles.qev.tmp-" + dead + "-0", ".profiles.qev.tmp-" + dead + "-12", ".profiles.qev.tmp-" + alive + "-3",
          ".profiles.qev.tmp-" + dead, ".profiles.qev.tmp-x-1", ".other.qev.tmp-" + dead + "-0", "profiles.qev.tmp-" + dead + "-0"})
        ASSERT_TRUE(at(name).writeString("part"));
    EXPECT_EQ(f.removeStaleTemporaries(), 2);
    std::vector<std::string> kept = {".other.qev.tmp-" + dead + "-0", ".profiles.qev.tmp-" + alive + "-3",
                                     ".profiles.qev.tmp-" + dead, ".profiles.qev.tmp-x-1", "profiles.qev",
                                     "profiles.qev.tmp-" + dead + "-0"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(f.readString(), "saved");
    // A missing folder counts as nothing to remove.
    EXPECT_EQ(at("missing/profiles.qev").removeStaleTemporaries(), 0);
}

TEST_F(TempDir, LocalFilesAreRelativeToTheWorkingDirectory) {
    // The working directory belongs to the whole process, so it is put back before the test ends
    // and before TearDown deletes the folder.
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    FileHandle f = Files::local("here.txt");
    EXPECT_TRUE(f.writeString("x"));
    // The handle keeps the relative path. Once the directory is restored it would point elsewhere,
    // so the last check goes through root_.
    EXPECT_EQ(f.file(), fs::path("here.txt"));
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(root_ / "here.txt"));
}
