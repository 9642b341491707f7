// The GPI page kind: which of a family's buttons a button message runs (by whole path, by
// beginning, by a held suffix, in the descriptor's order), the step run before the buttons after
// the first, the scope, the unit's LOCAL head, and the list, knob and knob-end messages.
#include "pages/setupkit/gpi_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string g_log;
char g_head[64] = "LOCAL@Unit1";

void note(const std::string& s) { g_log += s + ";"; }

const GpiPageKind kExact = {
    "LOCAL@Page", nullptr, "Page", [](const char* p, const char* v) { note(std::string("tally ") + p + "=" + v); },
    [](int r) { note("port " + std::to_string(r)); }, [](int r) { note("action " + std::to_string(r)); },
    [](int id, int v) { note("knob " + std::to_string(id) + "=" + std::to_string(v)); },
    [](int dir) { note("step " + std::to_string(dir)); }, [] { note("before"); },
    {{"@Action Set", GPI_MATCH_PATH, [](const char*) { note("set"); }},
     {"@Target", GPI_MATCH_PATH, [](const char* v) { note(std::string("target ") + v); }},
     {"Trigger", GPI_MATCH_HOLDS, [](const char* v) { note(std::string("trigger ") + v); }}}};

const GpiPageKind kUnit = {nullptr, [] { return (const char*)g_head; }, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr,
                           {{"@Action Set", GPI_MATCH_BEGINS, [](const char*) { note("set"); }},
                            {"@Source", GPI_MATCH_BEGINS, [](const char* v) { note(std::string("source ") + v); }}}};

std::string run(const GpiPageKind& k, int type, MsgArg ax, MsgArg bx)
{
    g_log.clear();
    GpiPage_Proc(k, type, ax, bx);
    return g_log;
}
MsgArg text(const char* s) { return (MsgArg)s; }

TEST(GpiPageKind, ButtonsRunTheFirstThatMatchesInTheirOrder)
{
    const struct {
        const char* path;
        const char* want;
    } cases[] = {
        {"LOCAL@Page@Action Set", "set;"},                    // the first: no step before it
        {"LOCAL@Page@Action Set@More", "before;"},            // a whole path is not its beginning
        {"LOCAL@Page@Target", "before;target M/E-1;"},
        {"LOCAL@Page@Trigger Type", "before;trigger M/E-1;"},  // held anywhere
        {"LOCAL@Page@Other", "before;"},
        {"LOCAL@Elsewhere@Action Set", ""},                   // out of the page's scope
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(kExact, LMSG_BTNSEL, text(c.path), text("M/E-1")), c.want) << c.path;
    EXPECT_EQ(run(kExact, LMSG_BTNSEL, text("LOCAL@Page@Action Set"), 0), "") << "a button without a value";
    EXPECT_EQ(run(kExact, LMSG_BTNSEL, 0, text("*")), "");
}

TEST(GpiPageKind, AUnitsHeadFollowsTheUnitShown)
{
    EXPECT_EQ(run(kUnit, LMSG_BTNSEL, text("LOCAL@Unit1@Source#Proc"), text("Proc")), "source Proc;");
    EXPECT_EQ(run(kUnit, LMSG_BTNSEL, text("LOCAL@Unit1@Action Set"), text("*")), "set;");
    snprintf(g_head, sizeof g_head, "LOCAL@Unit2");
    EXPECT_EQ(run(kUnit, LMSG_BTNSEL, text("LOCAL@Unit1@Action Set"), text("*")), "");
    EXPECT_EQ(run(kUnit, LMSG_BTNSEL, text("LOCAL@Unit2@Action Set"), text("*")), "set;");
    snprintf(g_head, sizeof g_head, "LOCAL@Unit1");
}

TEST(GpiPageKind, ListsKnobsAndTalliesReachTheFamily)
{
    EXPECT_EQ(run(kExact, MSG_TALLY, text("A@B"), text("1")), "tally A@B=1;");
    EXPECT_EQ(run(kExact, LMSG_LISTSEL, 1, 5), "port 5;");
    EXPECT_EQ(run(kExact, LMSG_LISTSEL, 2, 3), "action 3;");
    EXPECT_EQ(run(kExact, LMSG_LISTSEL, 3, 3), "");
    EXPECT_EQ(run(kExact, LMSG_KNOBVAR, 4, 7), "knob 4=7;");
    EXPECT_EQ(run(kExact, LMSG_KNOBUPPER, 2, 0), "step 1;");
    EXPECT_EQ(run(kExact, LMSG_KNOBLOWER, 2, 0), "step -1;");
    EXPECT_EQ(run(kExact, LMSG_KNOBUPPER, 1, 0), "") << "only knob 2's ends step the port";
    // A family without the handlers ignores the messages.
    for (int type : {(int)MSG_TALLY, (int)LMSG_LISTSEL, (int)LMSG_KNOBVAR, (int)LMSG_KNOBUPPER, (int)LMSG_KNOBLOWER})
        EXPECT_EQ(run(kUnit, type, type == MSG_TALLY ? text("A") : 1, type == MSG_TALLY ? text("1") : 2), "");
}

}  // namespace
