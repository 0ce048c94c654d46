/*
 * Pins down the edge cases of the core helpers: text formatting, geometry, pooling, ordered maps,
 * string splitting, number conversion, colour packing and clocks. Most tests call a helper and
 * compare it with a literal result, so a failing line shows the rule that changed. The log sink,
 * the random seed and the manual clock mode are shared beyond one test. LogCapture therefore
 * removes its sink when it goes out of scope, the random test seeds first, and the clock test
 * switches back to the running clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/Format.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "gdx/core/Pool.hpp"
#include "gdx/core/Rectangle.hpp"
#include "gdx/core/StringUtils.hpp"
#include "gdx/core/TimeUtils.hpp"
#include "gdx/core/Vector3.hpp"

using namespace gdx;

namespace {

// Collects what the code under test logs.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink captures this, so a LogCapture has to stay where it was built until its
        // destructor removes the sink.
        Log::setSink([this](LogLevel, std::string_view tag, std::string_view msg) {
            lines.push_back(std::string(tag) + ": " + std::string(msg));
        });
    }
    ~LogCapture() { Log::setSink({}); }
};

}  // namespace

TEST(Format, SupportedDirectives) {
    EXPECT_EQ(format("%d-%d", 2, 7), "2-7");
    EXPECT_EQ(format("ID: %d, PID: %d", 1, 0), "ID: 1, PID: 0");
    EXPECT_EQ(format("%03d", 5), "005");
    EXPECT_EQ(format("%02d:%02d", 3, 45), "03:45");
    EXPECT_EQ(format("%03d", 12345), "12345");
    // The width counts the minus sign and zeros go after it, so -5 in width 3 gives -05. A number
    // longer than its width is printed whole, as with 12345 above.
    EXPECT_EQ(format("%03d", -5), "-05");
    // The smallest 64-bit value has no positive counterpart, so a formatter that simply negated it
    // would overflow.
    EXPECT_EQ(format("%05d", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(format("%4d|", 7), "   7|");
    EXPECT_EQ(format("%s has %d%%", "Ann", 3), "Ann has 3%");
    EXPECT_EQ(format("%s/%s/%s/%s", std::string("a"), std::string_view("b"), 'c', 12), "a/b/c/12");
    EXPECT_EQ(format("%s %s %s", 1.0f, 0.5, true), "1.0 0.5 true");
    EXPECT_EQ(format("%s", static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(format("100%%"), "100%");
    EXPECT_EQ(format("plain"), "plain");
    // std::uint8_t is a character type in C++, yet it has to print as the number 200.
    EXPECT_EQ(format("%d", std::uint8_t{200}), "200");
}

TEST(Format, BadArgumentsNeverCrashAndAreLogged) {
    struct Case {
        std::string result;
        std::string expected;
    };
    // The capture has to exist before the table below, because the format calls run while the
    // table is being initialised.
    LogCapture log;
    // A directive that cannot be filled stays in the text. A wrongly typed argument is still used
    // up: 1.5 fails for %d and "x" goes to %s. An unknown directive uses none, so in "%x %d" the 4
    // reaches %d. Surplus arguments are left out of the result but still logged.
    const Case cases[] = {
        {format("%d-%d", 2), "2-%d"},
        {format("%d", "text"), "%d"},
        {format("%d and %s", 1.5f, "x"), "%d and x"},
        {format("%d", true), "%d"},
        {format("%s"), "%s"},
        {format("%03d"), "%03d"},
        {format("%d", 1, 2, 3), "1"},
        {format("%x %d", 4), "%x 4"},
        {format("%5.2f", 1.0), "%5.2f"},
        {format("50%", 1), "50%"},
        {format("%", 1), "%"},
        {format("%-3d", 1), "%-3d"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
    EXPECT_GE(log.lines.size(), std::size(cases));
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    for (const std::string& line : log.lines) EXPECT_EQ(line.rfind("format: ", 0), 0u) << line;
}

TEST(Rectangle, ContainsOverlapsAndMerges) {
    const Rectangle r(10, 20, 100, 50);
    struct Point {
        float x, y;
        bool inside;
    };
    // Edges count as inside for points: the far corner is (10 + 100, 20 + 50) = (110, 70) and is
    // contained, while a hundredth beyond is not.
    const Point points[] = {{10, 20, true}, {110, 70, true}, {60, 45, true}, {9.99f, 30, false},
                            {50, 70.01f, false}, {110.01f, 20, false}};
    for (const Point& p : points) EXPECT_EQ(r.contains(p.x, p.y), p.inside) << p.x << "," << p.y;

    struct Other {
        Rectangle o;
        bool overlaps;
        bool contains;
    };
    // Overlap, unlike point containment, needs a shared area, so rectangles that merely touch do
    // not overlap. A rectangle equal to r is both overlapping and contained.
    const Other others[] = {
        {{0, 0, 10, 20}, false, false},      // touches a corner only
        {{110, 20, 10, 10}, false, false},   // shares the right edge
        {{109, 69, 10, 10}, true, false},
        {{20, 30, 10, 10}, true, true},
        {{10, 20, 100, 50}, true, true},
        {{0, 0, 200, 200}, true, false},
        {{200, 200, 1, 1}, false, false},
    };
    for (const Other& o : others) {
        EXPECT_EQ(r.overlaps(o.o), o.overlaps) << o.o.x << "," << o.o.y;
        EXPECT_EQ(o.o.overlaps(r), o.overlaps) << "symmetric";
        EXPECT_EQ(r.contains(o.o), o.contains) << o.o.x << "," << o.o.y;
    }
    Rectangle m = r;
    m.merge(Rectangle(-5, 60, 10, 40));
    // The merged box spans x from -5 to 110 and y from 20 to 100, hence 115 by 80. Merging the
    // point (200, 0) then stretches it to 205 by 100.
    EXPECT_EQ(m, Rectangle(-5, 20, 115, 80));
    m.merge(200, 0);
    EXPECT_EQ(m, Rectangle(-5, 0, 205, 100));
    EXPECT_EQ(r.getCenter(), Vector2(60, 45));
}

TEST(Vector3, ArithmeticAndNormalising) {
    Vector3 a(1, 2, 3);
    Vector3 b(4, 5, 6);
    EXPECT_EQ(a + b, Vector3(5, 7, 9));
    EXPECT_EQ(b - a, Vector3(3, 3, 3));
    EXPECT_FLOAT_EQ(a.dot(b), 32);
    EXPECT_EQ(Vector3(1, 0, 0).crs(Vector3(0, 1, 0)), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).nor().len(), 1.0f);
    EXPECT_EQ(Vector3().nor(), Vector3()) << "zero stays zero, no NaN";
    EXPECT_FLOAT_EQ(a.dst(b), std::sqrt(27.0f));
    EXPECT_EQ(Vector3(0, 0, 0).lerp(Vector3(10, 20, 30), 0.5f), Vector3(5, 10, 15));
}

namespace {
struct Bullet : Poolable {
    int hits = 0;
    void reset() override { hits = 0; }
};
struct Plain {
    int resets = 0;
    int value = 0;
    void reset() {
        ++resets;
        value = 0;
    }
};
}  // namespace

TEST(Pool, ReusesResetsAndLimitsFreeObjects) {
    // The argument 2 limits how many free objects are kept, not how many may be handed out: three
    // are obtained below.
    Pool<Bullet> pool(2);
    auto a = pool.obtain();
    auto b = pool.obtain();
    auto c = pool.obtain();
    a->hits = 5;
    Bullet* rawA = a.get();
    pool.free(a);
    EXPECT_EQ(rawA->hits, 0) << "reset on free";
    pool.free(a);  // already free: ignored, so it is not handed out twice
    pool.free(b);
    pool.free(c);  // beyond max: dropped
    pool.free(nullptr);
    EXPECT_EQ(pool.getFree(), 2);
    // The peak is the highest number of free objects, so it is 2 although three were in use at
    // once.
    EXPECT_EQ(pool.peak(), 2);
    auto x = pool.obtain();
    auto y = pool.obtain();
    EXPECT_NE(x, y);
    EXPECT_TRUE(x.get() == rawA || y.get() == rawA);
    EXPECT_EQ(pool.getFree(), 0);
    pool.fill(5);
    EXPECT_EQ(pool.getFree(), 2) << "fill stops at max";
    pool.clear();
    EXPECT_EQ(pool.getFree(), 0);

    int made = 0;
    // With a factory the pool calls it only when no free object is left. The second obtain returns
    // p again, so made stays 1.
    Pool<Plain> plain([&] {
        ++made;
        auto p = std::make_shared<Plain>();
        p->value = 7;
        return p;
    });
    auto p = plain.obtain();
    EXPECT_EQ(p->value, 7);
    plain.free(p);
    EXPECT_EQ(p->resets, 1) << "a reset() member is called too";
    EXPECT_EQ(plain.obtain(), p);
    EXPECT_EQ(made, 1);
}

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndRemovals) {
    OrderedMap<std::string, int> m;
    m.put("b", 2);
    m.put("a", 1);
    m.put("c", 3);
    // Putting an existing key changes its value but keeps its place. Only removing and putting it
    // again, as done with b below, moves it to the end.
    m.put("b", 20);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*m.get("b"), 20);
    EXPECT_EQ(m.get("zz"), nullptr);
    EXPECT_EQ(m.get("zz", -1), -1);
    EXPECT_TRUE(m.remove("b"));
    EXPECT_FALSE(m.remove("b"));
    EXPECT_EQ(m.indexOf("a"), 0);
    EXPECT_EQ(m.indexOf("c"), 1);
    // Indexing a missing key inserts it with value 0, so d ends up as 4.
    m["d"] += 4;
    m.put("b", 5);
    std::string order;
    for (const auto& [k, v] : m) order += k + std::to_string(v);
    EXPECT_EQ(order, "a1c3d4b5");
    EXPECT_EQ(m.size(), 4u);
    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_FALSE(m.containsKey("a"));
}

TEST(StringUtils, SplitJoinReplace) {
    using V = std::vector<std::string>;
    // split keeps all empty fields, while splitJava drops the trailing ones and keeps leading
    // ones, so a lone comma yields an empty list. An empty input still yields one empty string in
    // both.
    EXPECT_EQ(StringUtils::split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(StringUtils::split("", ','), (V{""}));
    EXPECT_EQ(StringUtils::splitJava("a,,b,,", ','), (V{"a", "", "b"}));
    EXPECT_EQ(StringUtils::splitJava(",a", ','), (V{"", "a"}));
    EXPECT_EQ(StringUtils::splitJava(",", ','), V{});
    EXPECT_EQ(StringUtils::splitJava("", ','), (V{""}));
    EXPECT_EQ(StringUtils::join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(StringUtils::join({}, ", "), "");
    EXPECT_EQ(StringUtils::replaceAll("a.b.c", ".", "::"), "a::b::c");
    // Matching runs from the left without overlap: the first two letters become b and the last a
    // remains. An empty search text leaves the input unchanged.
    EXPECT_EQ(StringUtils::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringUtils::replaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(StringUtils::endsWith("x.fnt", ".fnt"));
    EXPECT_FALSE(StringUtils::endsWith("t", ".fnt"));
    EXPECT_TRUE(StringUtils::startsWith("SceneBoard3", "SceneBoard"));
}

TEST(TimeUtils, ClocksMoveForward) {
    const std::int64_t n0 = TimeUtils::nanoTime();
    const std::int64_t m0 = TimeUtils::millis();
    // 1.6e12 ms is about fifty years, which a count since the Unix epoch exceeds but a count since
    // start-up would not.
    EXPECT_GT(m0, 1600000000000LL);
    EXPECT_GE(TimeUtils::timeSinceNanos(n0), 0);
    EXPECT_GE(TimeUtils::timeSinceMillis(m0), 0);
    EXPECT_EQ(TimeUtils::nanosToMillis(2500000), 2);
}

#include "gdx/core/MathUtils.hpp"

TEST(MathUtils, RoundingHelpersNeverHitUndefinedCasts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Casting NaN or an out-of-range float to int is undefined in C++, so NaN has to become 0 and
    // large values have to stop at the int limits.
    EXPECT_EQ(MathUtils::floor(nan), 0);
    EXPECT_EQ(MathUtils::ceil(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(MathUtils::round(-1e30f), std::numeric_limits<int>::min());
    EXPECT_EQ(MathUtils::floor(-1.5f), -2);
    EXPECT_EQ(MathUtils::ceil(-1.5f), -1);
    // Halves round upwards rather than away from zero, so 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(MathUtils::round(2.5f), 3);
    EXPECT_EQ(MathUtils::round(-2.5f), -2);
    EXPECT_EQ(MathUtils::nextPowerOfTwo(0), 1);
    EXPECT_EQ(MathUtils::nextPowerOfTwo(17), 32);
    EXPECT_EQ(MathUtils::nextPowerOfTwo(64), 64);
    // The next power would be 2 to the 31st, which does not fit an int and wraps to the smallest
    // value.
    EXPECT_EQ(MathUtils::nextPowerOfTwo(std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
}

#include "gdx/core/Color.hpp"

TEST(MathUtils, RandomRangesAtTheIntegerLimitsStayInRange) {
    MathUtils::setSeed(42);
    const int imin = std::numeric_limits<int>::min(), imax = std::numeric_limits<int>::max();
    const std::int64_t lmin = std::numeric_limits<std::int64_t>::min(), lmax = std::numeric_limits<std::int64_t>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The number of values in this range, 2 to the 32nd, does not fit an int, so computing max
        // - min + 1 in int would overflow.
        const int full = MathUtils::random(imin, imax);
        negative |= full < 0;
        positive |= full > 0;
        EXPECT_GE(MathUtils::random(imax), 0);
        const std::int64_t wide = MathUtils::random(lmin, lmax);
        (void)wide;
        const std::int64_t half = MathUtils::random(std::int64_t{-5}, lmax);
        EXPECT_GE(half, -5);
        EXPECT_LE(MathUtils::random(std::int64_t{3}, std::int64_t{4}), 4);
        EXPECT_GE(MathUtils::generator().nextLong(lmax), 0);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Color, BrokenComponentsPackWithoutUndefinedCasts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN and negative components pack as 0 and those above 1 as 255, giving the bytes 00, ff, 00,
    // ff in the order r, g, b, a.
    EXPECT_EQ(Color(nan, 2.0f, -1.0f, 1.0f).toRgba8888(), 0x00ff00ffu);
    const Color back = Color::fromFloatBits(Color(1, 0, 0, nan).toFloatBits());
    EXPECT_EQ(back.a, 0.0f);
    EXPECT_EQ(back.r, 1.0f);
}

TEST(GameClock, AManualClockMovesOnlyWhenAdvancedAndNeverRunsBackwards) {
    using gdx::GameClock;
    const std::int64_t before = GameClock::nanos();
    GameClock::setManual(true);
    const std::int64_t held = GameClock::nanos();
    EXPECT_GE(held, before);
    EXPECT_EQ(GameClock::nanos(), held) << "a manual clock stands still";
    GameClock::advance(1.0 / 60);
    // A sixtieth of a second is 16666666.67 ns, rounded to the nearest whole nanosecond.
    EXPECT_EQ(GameClock::nanos() - held, 16666667);
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) GameClock::advance(bad);
    EXPECT_EQ(GameClock::nanos() - held, 16666667) << "bad steps are ignored";
    const std::int64_t last = GameClock::nanos();
    GameClock::setManual(false);
    EXPECT_GE(GameClock::nanos(), last) << "back on the steady clock the reading goes on from where it was";
    GameClock::advance(5.0);
    // An accepted advance would add 5e9 ns, so a limit of 4e9 detects it while leaving room for
    // real time to pass.
    EXPECT_LT(GameClock::nanos() - last, 4'000'000'000LL) << "a running clock is not advanced by hand";
}
