// The H/L Set page kind: a page that is not live takes no message; button messages pass the
// scope and the refusal before the first matching set button runs with the whole path; lists,
// knob 1, tallies and the tick reach the family.
#include "pages/setupkit/gpi_hlset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string g_log;
bool g_live = true, g_refused = false;

void note(const std::string& s) { g_log += s + ";"; }

const GpiHLKind kPage = {
    "LOCAL@Page@H/L Set",
    [] { return g_live; },
    [] { note("tick"); },
    [](const char* p, const char* v) { note(std::string("tally ") + p + "=" + v); },
    [](int l, int r) { note("list " + std::to_string(l) + "," + std::to_string(r)); },
    [](int v) { note("knob " + std::to_string(v)); },
    "LOCAL@Page@",
    [] { return g_refused; },
    {{"@FC1@", GPI_MATCH_BEGINS, [](const char* p) { note(std::string("fc ") + p); }},
     {"@H Set", GPI_MATCH_PATH, [](const char*) { note("high"); }},
     {"@H/L Set@L Set", GPI_MATCH_HOLDS, [](const char*) { note("low"); }},
     {"", GPI_MATCH_HOLDS, [](const char* p) { note(std::string("other ") + p); }}}};

// Bare: every handler left out.
const GpiHLKind kBare = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}};

std::string run(const GpiHLKind& k, int type, MsgArg ax, MsgArg bx)
{
    g_log.clear();
    GpiHL_Proc(k, type, ax, bx);
    return g_log;
}
MsgArg text(const char* s) { return (MsgArg)s; }

TEST(GpiHLKind, SetButtonsRunTheFirstThatMatchesWithTheirPath)
{
    const struct {
        const char* path;
        bool refused;
        const char* want;
    } cases[] = {
        {"LOCAL@Page@H/L Set@FC1@H Set", false, "fc LOCAL@Page@H/L Set@FC1@H Set;"},
        {"LOCAL@Page@H/L Set@H Set", false, "high;"},
        {"LOCAL@Page@H/L Set@H Set@More", false, "other LOCAL@Page@H/L Set@H Set@More;"},  // not whole
        {"LOCAL@Page@H/L Set@L Set", false, "low;"},
        {"LOCAL@Page@H/L Set@FC2@L Set", false, "other LOCAL@Page@H/L Set@FC2@L Set;"},
        {"LOCAL@Elsewhere@H/L Set@H Set", false, ""},  // out of the page's scope
        {"LOCAL@Page@H/L Set@H Set", true, ""},         // locked: nothing runs
    };
    for (const auto& c : cases) {
        g_refused = c.refused;
        EXPECT_EQ(run(kPage, LMSG_BTNSEL, text(c.path), text("*")), c.want) << c.path;
    }
    g_refused = false;
    EXPECT_EQ(run(kPage, LMSG_BTNSEL, 0, text("*")), "");
    EXPECT_EQ(run(kBare, LMSG_BTNSEL, text("LOCAL@Page@H/L Set@H Set"), text("*")), "");
}

TEST(GpiHLKind, APageThatIsNotLiveTakesNoMessage)
{
    const struct {
        int type;
        MsgArg ax, bx;
        const char* want;
    } cases[] = {
        {MSG_TICK, 0, 0, "tick;"},
        {MSG_TALLY, text("A@B"), text("1"), "tally A@B=1;"},
        {LMSG_LISTSEL, 2, 5, "list 2,5;"},
        {LMSG_KNOBVAR, 1, 7, "knob 7;"},
        {LMSG_KNOBVAR, 2, 7, ""},  // only knob 1 picks the value
        {LMSG_BTNSEL, text("LOCAL@Page@H/L Set@H Set"), text("*"), "high;"},
    };
    for (bool live : {true, false}) {
        g_live = live;
        for (const auto& c : cases) {
            EXPECT_EQ(run(kPage, c.type, c.ax, c.bx), live ? c.want : "") << c.type << (live ? " live" : " not live");
            EXPECT_EQ(run(kBare, c.type, c.ax, c.bx), "") << c.type;
        }
    }
    g_live = true;
}

}  // namespace
