// The soak's own checks: a check that cannot fail would let the soak pass whatever the programs
// do.
#include "soak_lines.h"

#include <cstdio>

#include "log_follow.h"

#include <gtest/gtest.h>

namespace {
using V = std::vector<std::string>;

TEST(SoakLines, RepeatsAreCountedAndFailUnlessAskedFor)
{
    const struct {
        const char* what;
        V want, got;
        std::vector<bool> asked;  // per line of got; empty: nothing asked
        uint64_t repeats, unasked, reordered, extra, missing;
    } kCases[] = {
        {"in order", {"a", "b", "c"}, {"a", "b", "c"}, {}, 0, 0, 0, 0, 0},
        {"a repeat nothing asked for", {"a", "b"}, {"a", "a", "b"}, {}, 1, 1, 0, 0, 0},
        {"a repeat that answers a read", {"a", "b"}, {"a", "a", "b"}, {false, true, false}, 1, 0, 0, 0, 0},
        {"the last line again", {"a", "b"}, {"a", "b", "b"}, {false, false, false}, 1, 1, 0, 0, 0},
        {"a value played twice is no repeat", {"a", "a", "b"}, {"a", "a", "b"}, {}, 0, 0, 0, 0, 0},
        {"an older line is reordered", {"a", "b", "c"}, {"a", "b", "a", "c"}, {}, 0, 0, 1, 0, 0},
        {"a line never played", {"a", "b"}, {"a", "x", "b"}, {}, 0, 0, 0, 1, 0},
        {"a skipped line", {"a", "b", "c"}, {"a", "c"}, {}, 0, 0, 0, 0, 1},
    };
    for (const auto& c : kCases) {
        std::function<bool(size_t)> asked;
        if (!c.asked.empty())
            asked = [&](size_t k) { return c.asked[k]; };
        const LineTally t = MatchLines(c.want, c.got, false, false, nullptr, asked);
        EXPECT_EQ(t.repeats, c.repeats) << c.what;
        EXPECT_EQ(t.unasked, c.unasked) << c.what;
        EXPECT_EQ(t.reordered, c.reordered) << c.what;
        EXPECT_EQ(t.extra, c.extra) << c.what;
        EXPECT_EQ(t.missing, c.missing) << c.what;
        EXPECT_EQ(t.clean(), c.unasked + c.reordered + c.extra + c.missing == 0) << c.what;
    }
}

// kw4 against its twin: a line only kw4 has answers kw4's own subscription when it asked for
// the path just before; otherwise it is one more line than the daemon sent to the path.
TEST(SoakLines, ALineOnlyOneClientHasMustAnswerItsOwnAsk)
{
    const V twin = {"a", "b"}, kw = {"a", "z", "b"};
    LineTally t = MatchLines(twin, kw, false, false, nullptr, [](size_t k) { return k == 1; }, true);
    EXPECT_EQ(t.answers, 1u);
    EXPECT_TRUE(t.clean());
    t = MatchLines(twin, kw, false, false, nullptr, [](size_t) { return false; }, true);
    EXPECT_EQ(t.extra, 1u);
    EXPECT_FALSE(t.clean());
}

TEST(SoakLines, TheLongestGapLeavesOutTheFaultWindows)
{
    const struct {
        const char* what;
        std::vector<double> at;
        std::vector<std::pair<double, double>> windows;
        double ms, from;
    } kCases[] = {
        {"no window", {0.0, 0.1, 0.4, 0.5}, {}, 300, 0.1},
        {"a window over the whole wait", {0.0, 0.1, 0.4, 0.5}, {{0.1, 0.4}}, 100, 0.0},
        // The reader's catching up after a window counts: 0.3 s of waiting after it ended.
        {"a wait that goes on after its window", {0.0, 1.0, 1.05}, {{0.1, 0.7}}, 300, 0.7},
        {"two windows in one wait", {0.0, 2.0}, {{0.1, 0.5}, {0.6, 1.95}}, 100, 0.0},
        {"windows out of order", {0.0, 2.0}, {{0.6, 1.95}, {0.1, 0.5}}, 100, 0.0},
        {"a window inside a window", {0.0, 1.0, 1.1}, {{0.05, 0.95}, {0.2, 0.3}}, 100, 1.0},
    };
    for (const auto& c : kCases) {
        double from = -1;
        EXPECT_NEAR(LongestGapOutside(c.at, c.windows, &from), c.ms, 1e-6) << c.what;
        EXPECT_NEAR(from, c.from, 1e-9) << c.what;
    }
}

// kw4 sleeps its loop through its send queue's pauses: a line the daemon sent to it and its twin
// just before the comparison's cut, taken by kw4 only once its pause ended after the cut, is the
// twin's line seen late, not a line the twin never had; a line kw4 alone has stays in.
TEST(SoakLines, Kw4LinesSeenLateAfterItsPauseAreTheTwinsFromBeforeTheCut)
{
    const std::vector<std::pair<double, double>> pause{{33.82, 35.82}};
    const struct {
        const char* what;
        std::vector<TimedLine> kw, twin;
        std::vector<std::pair<double, double>> pauses;
        std::vector<size_t> kept;
    } kCases[] = {
        {"taken after the pause, sent before the cut", {{"false", 35.83}}, {{"false", 33.85}}, pause, {}},
        {"the same without the pause is a line too late to be that one", {{"false", 35.83}}, {{"false", 33.85}}, {}, {0}},
        {"a text the twin did not have before the cut", {{"true", 35.83}}, {{"false", 33.85}}, pause, {0}},
        {"one twin line pairs once", {{"false", 35.83}, {"false", 35.84}}, {{"false", 33.85}}, pause, {1}},
        {"a line after the cut at both is compared", {{"true", 36.5}}, {{"false", 33.85}, {"true", 36.4}}, pause, {0}},
        {"lines before the cut are not compared", {{"false", 34.0}}, {{"false", 33.85}}, {}, {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Kw4LinesFromCut(c.kw, c.twin, 35.819, c.pauses, 0.25), c.kept) << c.what;
    // The earliest send: the line's own time less the lag, or the start of the pause it ends.
    EXPECT_DOUBLE_EQ(Kw4EarliestSent(10.0, pause, 0.25), 9.75);
    EXPECT_DOUBLE_EQ(Kw4EarliestSent(35.9, pause, 0.25), 33.57);
    EXPECT_DOUBLE_EQ(Kw4EarliestSent(36.2, pause, 0.25), 35.95);
}

// The soak reads the twin between its other work: a line the daemon sent to both just before the
// cut, that kw4 logged before it, can be read from the twin's socket just after it. It is kw4's
// line from before the cut, not one kw4 never had; a line kw4 had no copy of stays in.
TEST(SoakLines, TwinLinesReadJustAfterTheCutAreKw4sFromBeforeIt)
{
    const struct {
        const char* what;
        std::vector<TimedLine> twin, kw;
        std::vector<size_t> kept;
    } kCases[] = {
        {"logged by kw4 before the cut, read at the twin after it", {{"35,E", 0.001}}, {{"35,E", -0.015}}, {}},
        {"a list's rows, a pass apart", {{"35,E", 0.001}, {"42,E", 0.003}}, {{"35,E", -0.015}, {"42,E", 0.007}}, {1}},
        {"a text kw4 did not have before the cut", {{"36,E", 0.001}}, {{"35,E", -0.015}}, {0}},
        {"one kw4 line pairs once", {{"35,E", 0.001}, {"35,E", 0.002}}, {{"35,E", -0.015}}, {1}},
        {"too long after kw4's line to be that one", {{"35,E", 0.2}}, {{"35,E", -0.1}}, {0}},
        {"the twin's lines before the cut are not compared", {{"35,E", -0.01}}, {}, {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(TwinLinesFromCut(c.twin, c.kw, 0.0, 0.25), c.kept) << c.what;
}

// kw4's log followed across its rotations: a file renamed away is read to its end, and the files
// that came and went between two polls (two or three rotations in a burst) are read too, in
// order, none twice.
class LogFollow : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/soak_follow.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        f.path = dir + "/kw4.log";
    }
    void TearDown() override
    {
        for (const char* n : {"/kw4.log", "/kw4.log.0", "/kw4.log.1"})
            unlink((dir + n).c_str());
        rmdir(dir.c_str());
    }
    void write(const std::string& text)
    {
        FILE* out = fopen(f.path.c_str(), "a");
        ASSERT_NE(out, nullptr);
        fputs(text.c_str(), out);
        fclose(out);
    }
    // As kw4 rotates: .0 becomes .1 (the old .1 dropped), the file becomes .0.
    void rotate()
    {
        unlink((f.path + ".1").c_str());
        rename((f.path + ".0").c_str(), (f.path + ".1").c_str());
        rename(f.path.c_str(), (f.path + ".0").c_str());
    }
    V poll()
    {
        V got;
        f.poll([&](const std::string& l) { got.push_back(l); });
        return got;
    }
    std::string dir;
    LogFollower f;
};

TEST_F(LogFollow, EveryLineOnceAcrossRotationsBetweenPolls)
{
    write("a\n");
    EXPECT_EQ(poll(), V{"a"});
    write("b\n");
    rotate();
    write("c\n");
    EXPECT_EQ(poll(), (V{"b", "c"})) << "one rotation";
    write("d\n");
    rotate();
    write("e\n");
    rotate();
    write("f\n");
    EXPECT_EQ(poll(), (V{"d", "e", "f"})) << "two rotations: the file between them";
    rotate();
    write("g\n");
    rotate();
    write("h\n");
    rotate();
    write("i\n");
    EXPECT_EQ(poll(), (V{"g", "h", "i"})) << "three: the file read is gone, both kept are newer";
    EXPECT_EQ(poll(), V{});
}
}  // namespace
