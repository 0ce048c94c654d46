/*
 * Checks how file and directory monitors notice changes on disk, using real files in a temporary
 * tree. Each case alternates two calls: check compares the disk with the remembered state and sets
 * a modification, and update accepts that state as the new baseline and clears the modification. A
 * directory monitor keeps one child monitor per entry and reports itself as edited when an entry
 * appears, vanishes or changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempTree.hpp"
#include "gdx/core/Files.hpp"
#include "tarvox/filesystemmonitor/SimpleDirectoryMonitor.hpp"
#include "tarvox/filesystemmonitor/SimpleFileMonitor.hpp"
#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"

using tarvox::filesystemmonitor::SimpleDirectoryMonitor;
using tarvox::filesystemmonitor::SimpleFileMonitor;
using tarvox::filesystemmonitor::SimpleMonitor;
using Mod = SimpleMonitor::Modification;

namespace {

gdx::FileHandle at(const tarvox_test::TempTree& tree, const std::string& name) {
    return gdx::Files::absolute(tree.path(name));
}

}  // namespace

TEST(MonitorTest, CreateMonitorPicksTheKindByTheHandle) {
    tarvox_test::TempTree tree;
    tree.text("d/a.txt", "a");
    EXPECT_NE(dynamic_cast<SimpleDirectoryMonitor*>(SimpleMonitor::createMonitor(at(tree, "d")).get()), nullptr);
    EXPECT_NE(dynamic_cast<SimpleFileMonitor*>(SimpleMonitor::createMonitor(at(tree, "d/a.txt")).get()), nullptr);
    // A path with nothing behind it is not a directory, so it gets a file monitor.
    EXPECT_NE(dynamic_cast<SimpleFileMonitor*>(SimpleMonitor::createMonitor(at(tree, "missing")).get()), nullptr);
}

TEST(MonitorTest, FileMonitorSeesEditsRemovalAndIgnoresAnOlderTime) {
    tarvox_test::TempTree tree;
    tree.text("f.txt", "one");
    SimpleFileMonitor m(at(tree, "f.txt"));
    EXPECT_EQ(m.getLastSize(), 3);
    m.check();
    EXPECT_EQ(m.getModification(), Mod::NONE);

    tree.touch("f.txt", 5000);  // newer, same length
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    m.update();
    EXPECT_EQ(m.getModification(), Mod::NONE);
    m.check();
    EXPECT_EQ(m.getModification(), Mod::NONE);

    tree.touch("f.txt", -60000);  // back in time, same length
    m.check();
    EXPECT_EQ(m.getModification(), Mod::NONE);

    tree.text("f.txt", "three");  // another length
    // The time is older still, so the new length, 5 instead of 3, has to be enough by itself to
    // count as an edit.
    tree.touch("f.txt", -120000);
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    m.update();

    // Invalidating marks the file as edited with no change on disk. The later check still replaces
    // that mark with REMOVED.
    m.invalidate();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    tree.remove("f.txt");
    m.check();
    EXPECT_EQ(m.getModification(), Mod::REMOVED);
}

TEST(MonitorTest, DirectoryMonitorReportsNewEntriesRemovalsAndEdits) {
    tarvox_test::TempTree tree;
    tree.text("d/a.png", "a");
    tree.text("d/b.png", "bb");
    SimpleDirectoryMonitor m(at(tree, "d"));
    // Construction does not scan the folder. The first check does, so files that were already
    // there are reported as NEW.
    EXPECT_TRUE(m.getMonitors().empty());
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    ASSERT_EQ(m.getMonitors().size(), 2u);
    for (const auto& child : m.getMonitors()) EXPECT_EQ(child->getModification(), Mod::NEW);
    ASSERT_TRUE(m.getChildHandle("b.png").has_value());
    EXPECT_EQ(m.getChildHandle("b.png")->path(), tree.path("d/b.png"));
    EXPECT_FALSE(m.getChildHandle("c.png").has_value());

    m.update();
    EXPECT_EQ(m.getModification(), Mod::NONE);
    m.check();
    EXPECT_EQ(m.getModification(), Mod::NONE) << "nothing changed";

    tree.remove("d/a.png");
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    // The monitor of a removed entry stays in the list until update drops it, which lets a caller
    // see between the two calls what vanished.
    EXPECT_EQ(m.getMonitors()[0]->getModification(), Mod::REMOVED);
    m.update();
    ASSERT_EQ(m.getMonitors().size(), 1u);
    EXPECT_FALSE(m.getChildHandle("a.png").has_value());

    // The length goes from 2 to 7, so the edit is noticed even if the file time is too coarse to
    // move.
    tree.text("d/b.png", "changed");  // an edit of a known file
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    EXPECT_EQ(m.getMonitors()[0]->getModification(), Mod::EDITED);
    m.update();

    tree.text("d/sub/c.png", "c");  // a new folder is watched as a folder
    // This check only discovers the folder itself. Its contents come one round later, so a nested
    // change may need a check and update per level before all is quiet.
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED);
    m.update();
    m.check();
    EXPECT_EQ(m.getModification(), Mod::EDITED) << "the sub-folder's first check finds c.png";
    m.update();
    m.check();
    EXPECT_EQ(m.getModification(), Mod::NONE);

    tree.remove("d");
    m.check();
    EXPECT_EQ(m.getModification(), Mod::REMOVED);
}
