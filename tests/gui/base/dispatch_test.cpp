// SendMessage's fixed visiting order, the masks and re-entrancy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/message.h"
#include "app/page.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "support/kw4harness.h"
#include "widgets/pc.h"

namespace {
std::vector<std::string> g_trace;

void observer(const char* stage, int type)
{
    if (std::string(stage) == "object")
        g_trace.push_back("obj" + std::to_string(type));
    else
        g_trace.push_back(stage);
}

std::vector<std::string> g_seen;  // what the page procedure received
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY)
        g_seen.push_back(std::string("tally ") + (const char*)ax + "=" + (const char*)bx);
    else
        g_seen.push_back(std::to_string(type));
    // A nested message is handled to its end before this one goes on.
    if (type == MSG_KEY)
        SendMessage(LMSG_BTNSEL, 7, 0, 0, 0);
    return 0;
}
ProcDef g_proc = {pageProc, nullptr};

PageRecord g_table[] = {
    {0x00110000, {"Top"}, {{OBJ_BT, nullptr, 0}, {OBJ_LS, nullptr, 0}, {99, nullptr, 0}, {OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(g_table);
        h_.start();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        g_trace.clear();
        g_seen.clear();
        SendMessage_SetObserver(observer);
    }
    void TearDown() override
    {
        SendMessage_SetObserver(nullptr);
        Page_SetTable(nullptr);
    }
    Kw4Harness h_;
};

const std::vector<std::string> kHooks = {"RegisterProc", "FileProc", "FMCtrlProc", "InfoProc",
                                         "PaneProc", "WindowProc", "ScrollBarProc"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

TEST_F(DispatchTest, TallyVisitsGlobalHandlersHooksPaneWindowBarsThenSlots)
{
    SendMessage(MSG_TALLY, (MsgArg) "A@B", (MsgArg) "1", 0, 0);
    // Unknown slot type 99 is skipped; the page procedure comes last.
    EXPECT_EQ(g_trace, join(join({"tally"}, kHooks), {"obj2", "obj7", "obj8"}));
    EXPECT_EQ(g_seen, std::vector<std::string>{"tally A@B=1"});
}

TEST_F(DispatchTest, MaskedTypeSkipsOnlyThatObjectType)
{
    HackMessage(OBJ_BT, MSG_DOWN);  // buttons ignore touches; later slots still get them
    SendMessage(MSG_DOWN, 10, 20, 1, 0);
    EXPECT_EQ(g_trace, join(kHooks, {"obj7", "obj8"}));
    g_trace.clear();
    SendMessage(MSG_UP, 10, 20, 0, 0);
    EXPECT_EQ(g_trace, join(kHooks, {"obj2", "obj7", "obj8"}));
}

TEST_F(DispatchTest, PageFrameMaskAlsoMasksTheScrollBars)
{
    HackMessage(OBJ_BA, MSG_DOWN);
    SendMessage(MSG_DOWN, 1, 1, 1, 0);
    std::vector<std::string> hooks(kHooks.begin(), kHooks.end() - 1);
    EXPECT_EQ(g_trace, join(hooks, {"obj2", "obj7", "obj8"}));
}

TEST_F(DispatchTest, HackAndUnHackMessage)
{
    struct Step {
        enum { Hack, UnHack } op;
        int index;
        uint32_t bits;
        int word;
        uint32_t expect;
    } steps[] = {
        {Step::Hack, 5, 2, 5, 2},      {Step::Hack, 5, 4, 5, 6},     {Step::Hack, 0, 1, 16, 1},
        {Step::Hack, 0, 1, 5, 7},      {Step::UnHack, 5, 0, 5, 0},   {Step::UnHack, 5, 0, 16, 1},
        {Step::Hack, -3, 8, 1, 9},     {Step::UnHack, 0, 0, 1, 0},   {Step::UnHack, -1, 0, 16, 0},
    };
    for (const auto& s : steps) {
        if (s.op == Step::Hack)
            HackMessage(s.index, s.bits);
        else
            UnHackMessage(s.index);
        EXPECT_EQ(MsgMask[s.word], s.expect) << "index " << s.index << " word " << s.word;
    }
}

TEST_F(DispatchTest, LocalMessagesAreNeverMasked)
{
    HackMessage(0, 0xFFFFFFFFu);
    SendMessage(LMSG_PANEQUIT, 3, 1, 0, 0);
    EXPECT_EQ(g_seen, std::vector<std::string>{std::to_string(LMSG_PANEQUIT)});
}

TEST_F(DispatchTest, OpenWindowTakesTouchesAndMasksTicks)
{
    CreateWindow(WIN_MBOX, "x", 0, 0, 0, 0);
    SendMessage(MSG_DOWN, 5, 5, 1, 0);
    EXPECT_EQ(g_trace, std::vector<std::string>(kHooks.begin(), kHooks.end() - 1));
    g_trace.clear();
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_TRUE(g_seen.empty());  // ticks are masked for the page objects
    CloseWindow();
    EXPECT_EQ(MsgMask[OBJ_PC], 0u);
}

TEST_F(DispatchTest, TallyUnderAPaneStillReachesHooksAndPage)
{
    PaneMessage_Create("t", 0, "x");
    SendMessage(MSG_TALLY, (MsgArg) "P", (MsgArg) "", 0, 0);
    EXPECT_EQ(g_trace, join(join({"tally"}, kHooks), {"obj2", "obj7", "obj8"}));
    g_seen.clear();
    // The pane turns the tick into the pane tick for the page objects and takes touches.
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    SendMessage(MSG_DOWN, 5, 5, 1, 0);
    EXPECT_EQ(g_seen, std::vector<std::string>{std::to_string(MSG_PANETICK)});
}

TEST_F(DispatchTest, NestedMessageRunsToItsEndFirst)
{
    SendMessage(MSG_KEY, 'a', 0, 0, 0);
    EXPECT_EQ(g_seen, (std::vector<std::string>{std::to_string(MSG_KEY), std::to_string(LMSG_BTNSEL)}));
}

TEST(DispatchTables, LocalMessageNamesInNumberOrder)
{
    EXPECT_STREQ(LMsgStr[0], "LMSG_LISTSEL");
    EXPECT_STREQ(LMsgStr[LMSG_PANEQUIT - 0x10000001], "LMSG_PANEQUIT");
    EXPECT_STREQ(LMsgStr[27], "LMSG_KNOBDIFF");
}
