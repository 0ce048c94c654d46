/*
 * Exercises a table of counted locks, each with its own queue of callbacks. Locking raises a
 * count, releasing lowers it, and a release that leaves the lock free runs what was queued. One
 * way of queuing runs its callback at once when the lock is free, the other puts it off until a
 * release. The table is static, so its state outlives a test; the fixture therefore clears it
 * before and after each one and gathers the callbacks' traces in one log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glimmerfolds/boards/lock/LockTable.hpp"

using glimmerfolds::boards::lock::LockTable;
using tarvox::extra::VoidCallback;
using L = LockTable::Lock;

namespace {
struct LockTableTest : ::testing::Test {
    void SetUp() override { LockTable::clear(); }
    void TearDown() override { LockTable::clear(); }
    std::vector<std::string> log;
    // The callback captures this, so it must not run once the fixture is gone; the clear in
    // TearDown drops any that are still queued.
    tarvox::extra::VoidCallbackPtr note(const std::string& s) {
        return VoidCallback::of([this, s] { log.push_back(s); });
    }
};
}  // namespace

TEST_F(LockTableTest, CallOnAFreeLockRunsAtOnce) {
    LockTable::call(note("a"), L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(LockTable::queued(L::RIVAL_HIT_VIEW_TERMINATED), 0u);
}

TEST_F(LockTableTest, SeveralHoldersAndDuplicateCallbacks) {
    auto a = note("a");
    LockTable::lock(L::RIVAL_HIT_VIEW_TERMINATED);
    LockTable::lock(L::RIVAL_HIT_VIEW_TERMINATED);
    LockTable::call(a, L::RIVAL_HIT_VIEW_TERMINATED);
    // The same pointer queued twice is kept once: the final log holds a single "a", ahead of "b".
    LockTable::call(a, L::RIVAL_HIT_VIEW_TERMINATED);
    LockTable::call(note("b"), L::RIVAL_HIT_VIEW_TERMINATED);
    // This lock is free, so its callback runs at once although the other lock has two holders.
    LockTable::call(note("other"), L::RIVAL_POTION_VIEW_ALLOWED);
    EXPECT_EQ(log, std::vector<std::string>{"other"});
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(log.size(), 1u) << "one holder is left";
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "a", "b"}));
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(LockTable::count(L::RIVAL_HIT_VIEW_TERMINATED), 0) << "an extra release cannot go negative";
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(LockTableTest, CallSingleWaitsForTheNextRelease) {
    LockTable::callSingle(note("resume"), L::COLUMN_MOVE_TERMINATED);
    EXPECT_TRUE(log.empty()) << "never run at once, even on a free lock";
    LockTable::lock(L::COLUMN_MOVE_TERMINATED);
    LockTable::lock(L::COLUMN_MOVE_TERMINATED);
    // The count goes from 2 to 1, so "resume" stays queued until the second release.
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_TRUE(log.empty());
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(log, std::vector<std::string>{"resume"});
    LockTable::callSingle(note("late"), L::COLUMN_MOVE_TERMINATED);
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(log.back(), "late") << "a release of a free lock still runs its queue";
}

TEST_F(LockTableTest, CallbackQueuedDuringAReleaseIsKeptForTheNextOne) {
    // A step that takes the lock again and queues its next step (itself included) while the
    // release walks the queue: nothing runs against the held lock and nothing is lost.
    tarvox::extra::VoidCallbackPtr step;
    int runs = 0;
    // The lambda captures step and runs by reference, so both must live until the last queued run.
    // It stops queuing itself once runs reaches 3.
    step = VoidCallback::of([&] {
        ++runs;
        if (runs < 3) {
            LockTable::lock(L::RIVAL_HIT_VIEW_TERMINATED);
            LockTable::call(step, L::RIVAL_HIT_VIEW_TERMINATED);
            LockTable::call(VoidCallback::of([&] { log.push_back("follow-up"); }), L::RIVAL_HIT_VIEW_TERMINATED);
        }
    });
    LockTable::lock(L::RIVAL_HIT_VIEW_TERMINATED);
    LockTable::call(step, L::RIVAL_HIT_VIEW_TERMINATED);
    // The count falls to 0 and step runs; it takes the lock again, so both of its calls are queued
    // instead of run, which leaves two entries.
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(LockTable::queued(L::RIVAL_HIT_VIEW_TERMINATED), 2u);
    // The walk finishes the batch it began: step queues a fresh pair, and the follow-up from the
    // first round still runs, giving one log entry and not two.
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(log, std::vector<std::string>{"follow-up"});
    // On its third run step takes no lock and queues nothing, so the second follow-up empties the
    // queue.
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(LockTable::queued(L::RIVAL_HIT_VIEW_TERMINATED), 0u);

    // Queued with callSingle during the walk on a free lock: waits for the next release.
    LockTable::callSingle(VoidCallback::of([&] {
        log.push_back("outer");
        LockTable::callSingle(note("inner"), L::COLUMN_MOVE_TERMINATED);
    }), L::COLUMN_MOVE_TERMINATED);
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(log.back(), "outer");
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(log.back(), "inner");
}

TEST_F(LockTableTest, ClearDropsQueuesUnrunAndFreesLocks) {
    LockTable::lock(L::RIVAL_POTION_VIEW_ALLOWED);
    LockTable::call(note("never"), L::RIVAL_POTION_VIEW_ALLOWED);
    LockTable::callSingle(note("never"), L::COLUMN_MOVE_TERMINATED);
    LockTable::clear();
    EXPECT_EQ(LockTable::count(L::RIVAL_POTION_VIEW_ALLOWED), 0);
    // Both releases would run anything still queued, so an empty log shows that the clear dropped
    // the callbacks.
    LockTable::release(L::RIVAL_POTION_VIEW_ALLOWED);
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_TRUE(log.empty());

    // A clear made by a running callback (a new board being built) stops the rest of the walk.
    LockTable::lock(L::RIVAL_HIT_VIEW_TERMINATED);
    LockTable::call(VoidCallback::of([&] { log.push_back("builds"); LockTable::clear(); }), L::RIVAL_HIT_VIEW_TERMINATED);
    // Queued behind the callback that clears, so it would be logged if the walk went on over its
    // old entries.
    LockTable::call(note("stale"), L::RIVAL_HIT_VIEW_TERMINATED);
    LockTable::release(L::RIVAL_HIT_VIEW_TERMINATED);
    EXPECT_EQ(log, std::vector<std::string>{"builds"});
}

TEST_F(LockTableTest, QueuedCallbackKeepsWhatItHolds) {
    auto owned = std::make_shared<int>(41);
    std::weak_ptr<int> watch = owned;
    LockTable::lock(L::COLUMN_MOVE_TERMINATED);
    int seen = 0;
    LockTable::call(VoidCallback::of([owned, &seen] { seen = *owned + 1; }), L::COLUMN_MOVE_TERMINATED);
    // From here the queued lambda holds the only strong reference, so a live watch shows that the
    // queue owns its callback.
    owned.reset();
    EXPECT_FALSE(watch.expired());
    LockTable::release(L::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(watch.expired()) << "the queue lets go after running";
}
