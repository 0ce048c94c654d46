/*
 * Covers small general helpers: callbacks, a pair, a least recently used cache and a character
 * constant. Callbacks come in an untyped form that carries std::any and a typed one; each has a
 * silent placeholder and an "unset" one that logs, and a log capture tells the two apart. The
 * cache test follows one sequence of adds and reads, where each step depends on the order left by
 * the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.hpp"
#include "tarvox/extra/LRUCache.hpp"
#include "tarvox/extra/Pair.hpp"
#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/SimpleCallbackUnset.hpp"
#include "tarvox/extra/SpecialCharacters.hpp"
#include "tarvox/extra/TypedCallback.hpp"

using namespace tarvox::extra;

TEST(Callbacks, UnsetHookLogsItsNameUnderTheOwnerWhateverTheData) {
    tarvox_test::LogCapture log;
    auto hook = SimpleCallbackUnset::make("Board", "callbackVictory");
    hook->run(std::any{});
    hook->run(std::any(42));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.count("Board", "callbackVictory not set!"), 2);
}

TEST(Callbacks, TypedCallbacksHandTheirValueOverAndTheirPlaceholdersLog) {
    tarvox_test::LogCapture log;
    struct Landing {
        int kind;
        const char* where;
    };
    std::vector<int> kinds;
    auto cb = TypedCallback<Landing>::of([&](const Landing& l) { kinds.push_back(l.kind); });
    cb->run({3, "a"});
    cb->run({5, "b"});
    EXPECT_EQ(kinds, (std::vector<int>{3, 5}));
    TypedCallback<Landing>::NONE()->run({1, "c"});
    EXPECT_TRUE(log.lines.empty());
    // A null callback is replaced by the shared placeholder, so a caller can run the result
    // without a null check, while a real callback comes back as the same object.
    EXPECT_EQ(TypedCallback<Landing>::orNone(nullptr), TypedCallback<Landing>::NONE());
    EXPECT_EQ(TypedCallback<Landing>::orNone(cb), cb);
    TypedCallback<Landing>::unset("BoardView", "hexagonClickedCallback")->run({0, ""});
    EXPECT_EQ(log.count("BoardView", "hexagonClickedCallback not set!"), 1);
}

TEST(Callbacks, NoneDoesNothingAndFunctionCallbacksReceiveTheirData) {
    tarvox_test::LogCapture log;
    SimpleCallback::NONE()->run(std::any(std::string("x")));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(SimpleCallback::NONE(), SimpleCallback::NONE());

    int got = 0;
    // The any_cast needs the exact type that was passed in; an int arrives as int here, and
    // another type would throw std::bad_any_cast.
    auto cb = SimpleCallback::of([&](const std::any& d) { got = std::any_cast<int>(d); });
    cb->run(std::any(7));
    EXPECT_EQ(got, 7);
}

TEST(PairTest, SameValuesIsIdentityOfTheHeldObjects) {
    auto a = std::make_shared<std::string>("v");
    auto b = std::make_shared<std::string>("v");  // equal text, another object
    Pair<std::shared_ptr<std::string>, std::shared_ptr<std::string>> p(a, a), q(b, b), r(a, a);
    // Both strings read "v", yet the pairs differ because the pointers are compared, not the text.
    // After copyValues, q holds p's pointers and they match.
    EXPECT_FALSE(p.sameValues(q));
    EXPECT_TRUE(p.sameValues(r));
    q.copyValues(p);
    EXPECT_TRUE(q.sameValues(p));
    Pair<std::shared_ptr<std::string>, int> empty;
    // Members of a default pair are value-initialised, so a pointer is null and a number is 0.
    EXPECT_EQ(empty.getFirst(), nullptr);
    EXPECT_EQ(empty.getSecond(), 0);
}

namespace {
// Keeps its own copies of the key and value, since the references may not outlive the entry that
// is being removed.
struct Removed : LRUCache<std::string, int>::CacheEntryRemovedListener {
    std::vector<std::pair<std::string, int>> seen;
    void notifyEntryRemoved(const std::string& k, const int& v) override { seen.emplace_back(k, v); }
};
}  // namespace

TEST(LRUCacheTest, ReadsCountAsUseAndTheEldestIsDroppedAndReported) {
    LRUCache<std::string, int> cache(2);
    Removed listener;
    cache.setEntryRemovedListener(&listener);
    cache.add("a", 1);
    cache.add("b", 2);
    ASSERT_EQ(cache.get("a"), 1);  // "b" is now the least recently used
    // The third entry exceeds the capacity of 2. The read made the order b, a, so b goes and a, c
    // remain, which retrieveAll lists from least to most recently used.
    cache.add("c", 3);
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0], std::make_pair(std::string("b"), 2));
    EXPECT_FALSE(cache.get("b").has_value());
    EXPECT_EQ(cache.retrieveAll(), (std::vector<int>{1, 3}));
    // Replacing moves "a" behind "c", so the values read 3, 10.
    cache.add("a", 10);  // replacing refreshes, drops nothing
    EXPECT_EQ(cache.retrieveAll(), (std::vector<int>{3, 10}));
    EXPECT_EQ(listener.seen.size(), 1u);
}

TEST(SpecialCharacters, TheBulletIsOneUtf8Character) {
    // size() counts bytes, not characters.
    EXPECT_EQ(std::string(SpecialCharacters::BULLET).size(), 3u);
}
