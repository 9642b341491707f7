// Status panes: building the set (skipped rows, the 18-pane limit), subscriptions, jumps,
// touches, tallies, ticks, the effects-unit table chosen by the mode status, the key-assign
// record, the redraw entry and the remembering step.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "base/device.h"
#include "util/log.h"
#include "util/syspath.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"
#include "widgets/st_fxu.h"
#include "widgets/st_geffect.h"
#include "widgets/st_me.h"

using namespace wfix;

namespace {

#define CELL(col, row) ST_RECT(100 + (col) * 100, 75 + (row) * 90, 199 + (col) * 100, 164 + (row) * 90)

// Counts the draws of each pane; draws nothing.
int g_draws[ST_MAX];
int countDraw(StatusPane* p)
{
    const int i = (int)(p - Status);
    if (i >= 0 && i < ST_MAX)
        ++g_draws[i];
    return 0;
}
int otherDraw(StatusPane*) { return 0; }
int bkgdDraw(StatusPane*) { return 0; }
int clipDraw(StatusPane*) { return 0; }

// Shared paths, a read-once pane, a resizer path and a "~" path.
StatusDef st_subscribe[] = {
    ST_ROW(1, CELL(0, 0), countDraw, 0, "Sub@Shared", "Sub@One", nullptr, "Sub@Shared"),
    ST_ROW(1, CELL(1, 0), countDraw, 0, "Sub@Two", "Sub@Shared", "Sub@Both"),
    ST_ROW(130, CELL(2, 0), countDraw, 0, "Sub@Once", "Sub@Both"),
    ST_ROW(1, CELL(3, 0), countDraw, 0, "Sub@Once", "Sub@Frame@Resizer@Size"),
    ST_ROW(1, CELL(4, 0), countDraw, 0, "~@Sub@Rel"),
    ST_END,
};

// Rows left out by configuration: 97 and 98 at one place, 129 and 130.
StatusDef st_skip[] = {
    ST_ROW(1, CELL(0, 0), countDraw, 0, "Skip@First"),
    ST_ROW(97, CELL(1, 0), countDraw, 0, "Skip@NotDual"),
    ST_ROW(98, CELL(1, 0), countDraw, 0, "Skip@Dual"),
    ST_ROW(129, CELL(2, 0), countDraw, 0, "Skip@Mp2"),
    ST_ROW(130, CELL(3, 0), countDraw, 0, "Skip@Mp2Read"),
    ST_ROW(1, CELL(4, 0), countDraw, 0, "Skip@Last"),
    ST_END,
};

// Jumps as the pages give them, on page 0x12350000 (M/E-2, key 3); elements 6 and 7 are the
// key fill and source panes.
StatusDef st_jumps[] = {
    ST_ROW(1, CELL(0, 0), countDraw, 0x11120000, "Jump@0"),
    ST_ROW(1, CELL(1, 0), countDraw, 0x11730000, "Jump@1"),
    ST_ROW(1, CELL(2, 0), countDraw, 0, "Jump@2"),
    ST_ROW(1, CELL(3, 0), countDraw, 0x11510000, "Jump@3"),
    ST_ROW(1, CELL(4, 0), countDraw, 0x11410005, "Jump@4"),
    ST_ROW(1, CELL(5, 0), countDraw, 0x00000010, "Jump@5"),
    ST_ROW(1, CELL(0, 1), countDraw, 0x11110003, "Jump@6"),
    ST_ROW(1, CELL(1, 1), countDraw, 0x11110003, "Jump@7"),
    // Overlaps the pane with jump 0 from below: the first pane in order takes the touch.
    ST_ROW(1, ST_RECT(250, 100, 360, 150), countDraw, 0x11740000, "Jump@8"),
    ST_END,
};

StatusDef st_clip[] = {
    ST_ROW(1, ST_RECT(112, 81, 304, 160), bkgdDraw, 0, "C@0", "C@1", "C@2", "C@3", "C@Wipe", "C@FxuWipe",
           "C@6", "C@7", "C@8", "C@Type"),
    ST_ROW(1, ST_RECT(112, 164, 304, 246), clipDraw, 0, "C@Type"),
    ST_ROW(1, ST_RECT(308, 81, 684, 246), otherDraw, 0, "C@Type"),
    ST_END,
};

StatusDef st_many[21];
std::string g_manyPaths[21];

// Effects-unit tables: the first pane has id 65.
StatusDef st_fxu_ls[] = {ST_ROW(65, CELL(0, 0), countDraw, 0, "Fxu@LocalSrc@X"), ST_END};
StatusDef st_fxu_gs[] = {ST_ROW(65, CELL(0, 0), countDraw, 0, "Fxu@GlbSrc@X"), ST_END};
StatusDef st_fxu_lt[] = {ST_ROW(65, CELL(0, 0), countDraw, 0, "Fxu@LocalTrgt@X"), ST_END};
StatusDef st_fxu_gt[] = {ST_ROW(65, CELL(0, 0), countDraw, 0, "Fxu@GlbTrgt@X"), ST_END};

const StatusSelCheck st_sel[] = {{1, 0, 0, 0, 0, otherDraw}, {-1, 0, 0, 0, 0, nullptr}};

const char kMode[] = "FXU@Status@3D Param@Mode Status@Reference";
const char kPgm[] = "Engineering Setup@Switcher@Config@PGM Config@List";

constexpr PageId P_SUB = 0x32110000, P_SKIP = 0x32120000, P_JUMP = 0x12350000, P_CLIP = 0x12710000,
                 P_MANY = 0x32130000, P_FXU = 0x41330000, P_FXU_OTHER = 0x41410000;

PageRecord stPage(PageId id, const char* n0, const char* n1, StatusDef* def)
{
    return {id, {n0, n1}, {{OBJ_ST, def, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

int live()
{
    int n = 0;
    while (n <= ST_MAX && Status[n].id > 0)
        ++n;
    return n;
}

// My first effects unit up, in dual-processor dual-link mode or not.
void fxuDualLink(bool on)
{
    SYS_MyFxuMax = 1;
    DEV_MyFxu[0] = &DEV_Fxu[0];
    GL_ProcStatus[3] = 1;
    DEV_Fxu[0].function[129] = on;
}

class StatusTest : public pagefix::PageFixture {
protected:
    StatusTest() : PageFixture(Kw4Harness::defaultIni() + "LogFileName=yes\n") {}
    void SetUp() override
    {
        for (int i = 0; i < 21; ++i) {
            g_manyPaths[i] = "Many@" + std::to_string(i + 1);
            st_many[i] = {1, 100, 75, 199, 164, countDraw, {g_manyPaths[i].c_str()}, 0};
        }
        st_many[20] = ST_END;
        install({stPage(P_SUB, "Misc", "Sub", st_subscribe), stPage(P_SKIP, "Misc", "Skip", st_skip),
                 stPage(P_JUMP, "M/E-2", "Key3", st_jumps), stPage(P_CLIP, "M/E-2", "Misc", st_clip),
                 stPage(P_MANY, "Misc", "Many", st_many), stPage(P_FXU, "FXU", "Loc", st_fxu_lt),
                 stPage(P_FXU_OTHER, "FXU", "Other", st_fxu_lt)});
        ST_ResetState();
        StatusDrawerHooks h{st_fxu_ls, st_fxu_gs, st_fxu_lt, st_fxu_gt, bkgdDraw, clipDraw, st_sel};
        ST_SetDrawerHooks(&h);
        memset(g_draws, 0, sizeof g_draws);
        keep(SYS_RefSwrType, SYS_FmemV6, GL_ProcStatus, SYS_MyFxuMax, DEV_MyFxu[0]);
        savedLevel_ = Log_GetLevel();
    }
    void TearDown() override
    {
        leaveThenRestore();
        ST_ResetDrawerHooks();
        ST_ResetState();
        DEV_Fxu[0].function[129] = 0;
        Log_SetLevel(savedLevel_);
    }
    static int count(const std::string& line)
    {
        int n = 0;
        for (const auto& l : queued(line))
            n += l == line;
        return n;
    }
    static void setDualLink(bool on)
    {
        fxuDualLink(on);
        ASSERT_EQ(isDualProc_DualLink_FXU(), on ? 1 : 0);
    }
    static void mode(const char* value) { tally(kMode, value); }

    int savedLevel_ = 0;
};

TEST_F(StatusTest, SharedPathsAreAddedOnceReadOncePanesReadAndNeverRemoved)
{
    SYS_FmemV6 = 0;
    enter(P_SUB);
    EXPECT_EQ(count("add Sub@Shared"), 1);
    EXPECT_EQ(count("add Sub@One"), 1);
    EXPECT_EQ(count("add Sub@Two"), 1);
    // Named first by an ordinary pane: added, although the read-once pane names it too.
    EXPECT_EQ(count("add Sub@Both"), 1);
    EXPECT_EQ(count("read Sub@Both"), 0);
    // Named first by the read-once pane: read, never added.
    EXPECT_EQ(count("read Sub@Once"), 1);
    EXPECT_EQ(count("add Sub@Once"), 0);
    EXPECT_TRUE(queued("Resizer").empty());
    EXPECT_EQ(count("add Misc@Sub@Sub@Rel"), 1);  // "~" is the page's menu path
    EXPECT_EQ(Status[4].hash[0], Hash("Misc@Sub@Sub@Rel"));
    EXPECT_EQ(Status[0].hash[2], -1);

    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(count("remove Sub@Shared"), 1);
    EXPECT_EQ(count("remove Sub@Both"), 1);
    EXPECT_EQ(count("remove Sub@Once"), 0);
    // Never added on the old frame memory, so never removed.
    EXPECT_EQ(count("remove Sub@Frame@Resizer@Size"), 0);
    EXPECT_EQ(live(), 0);
}

TEST_F(StatusTest, ResizerPathsAreAddedOnTheNewFrameMemory)
{
    SYS_FmemV6 = 1;
    enter(P_SUB);
    EXPECT_EQ(count("add Sub@Frame@Resizer@Size"), 1);
}

TEST_F(StatusTest, RowsLeftOutByConfigurationLeaveNoGap)
{
    struct Case {
        bool dual;
        int swrType;
        std::vector<std::string> first;  // slot-0 paths of the live panes
    } cases[] = {
        {false, 0, {"Skip@First", "Skip@NotDual", "Skip@Mp2", "Skip@Mp2Read", "Skip@Last"}},
        {true, 0, {"Skip@First", "Skip@Dual", "Skip@Mp2", "Skip@Mp2Read", "Skip@Last"}},
        {false, 256, {"Skip@First", "Skip@NotDual", "Skip@Last"}},
    };
    for (const auto& c : cases) {
        setDualLink(c.dual);
        SYS_RefSwrType = c.swrType;
        enter(P_SKIP);
        // The element filled after a skipped row has its values emptied.
        ASSERT_EQ(live(), (int)c.first.size());
        for (size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_STREQ(Status[i].path[0], c.first[i].c_str()) << i;
            EXPECT_EQ(is_tally(&Status[i]), 0);
        }
        EXPECT_EQ(Status[1].x1, 200);
        tally(c.first.back().c_str(), "v");
        CreatePage(0x00110000);
    }
}

TEST_F(StatusTest, NineteenthRowIsLoggedAndRefused)
{
    Log_SetLevel(0);
    const int sw = get_modulesw(4);
    set_modulesw(4, 1);
    enter(P_MANY);
    set_modulesw(4, sw);
    EXPECT_EQ(live(), ST_MAX);
    EXPECT_EQ(count("add Many@18"), 1);
    EXPECT_EQ(count("add Many@19"), 0);
    std::ifstream log(PanelPath(Log_GetFileName()));
    std::stringstream all;
    all << log.rdbuf();
    EXPECT_NE(all.str().find("Buffer overflow for ST Objects!!"), std::string::npos);
    CreatePage(0x00110000);

    // Skipped rows count among the 18 read.
    st_many[3].id = STID_NOT_DUAL_LINK;
    setDualLink(false);
    enter(P_MANY);
    EXPECT_EQ(live(), ST_MAX - 1);
    EXPECT_EQ(count("add Many@18"), 1);
    EXPECT_EQ(count("add Many@4"), 0);
    EXPECT_EQ(count("add Many@19"), 0);
}

TEST_F(StatusTest, JumpsFollowTheBankAndKeyOfThePageShown)
{
    GL_ProcStatus[1] = 0;
    enter(P_JUMP);
    struct Case {
        int element;
        uint32_t jump;
    } cases[] = {
        {0, 0x12320000},  // a key page: bank and key kept
        {1, 0x12730000},  // key priority: bank kept
        {2, 0},
        {3, 0x12510000},
        {4, 0x12310005},
        {5, 0x12300010},  // no top byte of its own: the page's bank and key
        {6, 0x12310003},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Status[c.element].jump, c.jump) << c.element;
    // With the first switcher down nothing is drawn at once.
    for (int i = 0; i < live(); ++i)
        EXPECT_EQ(Status[i].dirty, 0);
    CreatePage(0x00110000);
    GL_ProcStatus[1] = 1;
    enter(P_JUMP);
    EXPECT_EQ(Status[0].dirty + Status[1].dirty, 0);  // drawn by the pass of enter()
    EXPECT_EQ(g_draws[0], 1);
    EXPECT_EQ(g_draws[2], 0);  // a pane without a jump waits for its tallies
}

TEST_F(StatusTest, TouchesOpenThePaneJumpInsideTheFrameOnly)
{
    enter(P_JUMP);
    struct Case {
        int x, y;
        PageId want;
        int fillSource;  // GL_FillSourceAssignMode afterwards, -1 unchanged
    } cases[] = {
        {150, 120, 0x12320000, -1},
        {100, 120, 0, -1},         // on the frame line
        {199, 120, 0, -1},
        {150, 75, 0, -1},
        {101, 76, 0x12320000, -1},
        {310, 120, 0, -1},         // jump 0: the pane behind with a jump does not take it
        {650, 120, 0x12300010, -1},
        {150, 210, 0x12310003, 0}, // key fill pane
        {250, 210, 0x12310003, 1}, // key source pane
        {750, 300, 0, -1},
    };
    for (const auto& c : cases) {
        GL_CreatePage = 0;
        GL_FillSourceAssignMode = 7;
        EXPECT_EQ(ST_Proc(MSG_DOWN, c.x, c.y, 0, 0), 0);
        EXPECT_EQ(GL_CreatePage, c.want) << c.x << "," << c.y;
        EXPECT_EQ(GL_FillSourceAssignMode, c.fillSource < 0 ? 7 : c.fillSource) << c.x << "," << c.y;
    }
    // A pending page request keeps every touch out.
    GL_CreatePage = 0x00220000;
    ST_Proc(MSG_DOWN, 150, 120, 0, 0);
    EXPECT_EQ(GL_CreatePage, 0x00220000u);
    GL_CreatePage = 0;
}

TEST_F(StatusTest, ClipTransitionPanesOpenTheirPagesWhileAPairPlays)
{
    enter(P_CLIP);
    struct Case {
        const char *type, *wipe, *fxuWipe;
        PageId bkgd, clip;
    } cases[] = {
        {"FM1&2", "true", "false", 0x12510000, 0x12760001},
        {"FM3&4", "false", "true", 0x12610000, 0x12760001},
        {"FM5&6", "false", "false", 0, 0x12760001},
        {"Off", "true", "true", 0, 0},
        {"", "true", "", 0, 0},
    };
    for (const auto& c : cases) {
        tally("C@Type", c.type);
        tally("C@Wipe", c.wipe);
        tally("C@FxuWipe", c.fxuWipe);
        GL_CreatePage = 0;
        ST_Proc(MSG_DOWN, 200, 120, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.bkgd) << c.type;
        GL_CreatePage = 0;
        ST_Proc(MSG_DOWN, 200, 200, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.clip) << c.type;
        GL_CreatePage = 0;
        ST_Proc(MSG_DOWN, 400, 200, 0, 0);  // the indicator has no touch rule
        EXPECT_EQ(GL_CreatePage, 0u);
    }
    // Without the drawers registered the panes are ordinary panes with jump 0.
    ST_ResetDrawerHooks();
    tally("C@Type", "FM1&2");
    tally("C@Wipe", "true");
    ST_Proc(MSG_DOWN, 200, 120, 0, 0);
    EXPECT_EQ(GL_CreatePage, 0u);
}

// The daemon sends values again (answers to reads, polled items): once a slot has had its
// first tally, the same text again draws nothing; a new text, or a first tally even of an empty
// text, does.
TEST_F(StatusTest, OnlyAFirstOrChangedTallyMarksAPaneDirty)
{
    enter(P_SUB);
    h_.pass();
    struct Case {
        const char* path;
        const char* value;
        int dirty;  // panes marked
    } cases[] = {
        {"Sub@Shared", "on", 2},   // first: panes 0 and 1
        {"Sub@Shared", "on", 0},   // again
        {"Sub@Shared", "off", 2},  // changed
        {"Sub@One", "", 1},        // first, though empty
        {"Sub@One", "", 0},
        {"Sub@Shared", "off", 0},
        {"Sub@Shared", "on", 2},
    };
    for (const Case& c : cases) {
        memset(g_draws, 0, sizeof g_draws);
        tally(c.path, c.value);
        EXPECT_EQ(Status[0].dirty + Status[1].dirty + Status[2].dirty, c.dirty) << c.path << "#" << c.value;
        h_.pass();
        EXPECT_EQ(g_draws[0] + g_draws[1] + g_draws[2], c.dirty) << c.path << "#" << c.value;
    }
}

TEST_F(StatusTest, TalliesFillEveryMatchingSlotAndMarkThePanesDirty)
{
    enter(P_SUB);
    h_.pass();
    memset(g_draws, 0, sizeof g_draws);
    tally("Sub@Shared", "on");
    EXPECT_STREQ(Status[0].value[0], "on");
    EXPECT_STREQ(Status[0].value[3], "on");
    EXPECT_STREQ(Status[1].value[1], "on");
    EXPECT_EQ(Status[0].dirty + Status[1].dirty + Status[2].dirty, 2);
    h_.pass();
    EXPECT_EQ(g_draws[0], 1);
    EXPECT_EQ(g_draws[1], 1);
    EXPECT_EQ(g_draws[2], 0);
    EXPECT_EQ(Status[0].dirty + Status[1].dirty, 0);

    // A path no pane holds, a path with the right hash but another text, a null value.
    tally("Sub@Nobody", "x");
    SendMessage(MSG_TALLY, (MsgArg) "Sub@Shaerd", (MsgArg) "x", Hash("Sub@Shared"), 0);
    EXPECT_STREQ(Status[0].value[0], "on");
    for (int i = 0; i < live(); ++i)
        EXPECT_EQ(Status[i].dirty, 0);
    ST_Proc(MSG_TALLY, (MsgArg) "Sub@One", 0, Hash("Sub@One"), 0);
    EXPECT_STREQ(Status[0].value[1], "");
    EXPECT_EQ(Status[0].dirty, 1);
    // Over-long values are cut, always terminated.
    const std::string big(3000, 'v');
    tally("Sub@Two", big.c_str());
    EXPECT_EQ(strlen(Status[1].value[0]), (size_t)ST_TEXT_SIZE - 1);
}

TEST_F(StatusTest, TickUpdatesTheRectangleOfEachDirtyPane)
{
    enter(P_SUB);
    static std::vector<SDL_Rect> updates;
    updates.clear();
    TDL_SetUpdateHook([](int x, int y, int w, int h) { updates.push_back({(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h}); });
    tally("Sub@Two", "x");
    ST_Proc(MSG_TICK, 0, 0, 0, 0);
    TDL_SetUpdateHook(nullptr);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].x, 200);
    EXPECT_EQ(updates[0].y, 75);
    EXPECT_EQ(updates[0].w, 100);
    EXPECT_EQ(updates[0].h, 90);
}

TEST_F(StatusTest, ModeStatusPicksTheEffectsUnitTable)
{
    struct Case {
        const char* value;
        const StatusDef* table;  // null: none
    } cases[] = {
        {"42,1,0", st_fxu_ls},  {"d2,1,0", st_fxu_ls}, {"72,1,0", st_fxu_gs},  {"12,1,0", st_fxu_gs},
        {"41,1,0", st_fxu_lt},  {"D1,1,0", st_fxu_lt}, {"71,1,0", st_fxu_gt},  {"11,1,0", st_fxu_gt},
        {"52,1,0", nullptr},    {"40,1,0", nullptr},   {"03,1,0", nullptr},    {"a0,1,0", nullptr},
    };
    for (const auto& c : cases) {
        ST_ResetState();
        enter(P_FXU);
        EXPECT_EQ(count("add " + std::string(kMode)), 1);
        Net_TestReset();
        mode(c.value);
        EXPECT_EQ(StatusRefModule, 0) << c.value;
        EXPECT_EQ(StatusNowTbl, c.table) << c.value;
        if (c.table) {
            EXPECT_STREQ(Status[0].path[0], c.table[0].path[0]);
            EXPECT_EQ(count("remove " + std::string(kMode)), 1);
            EXPECT_EQ(count("add " + std::string(kMode)), 1);
            EXPECT_EQ(count("remove Fxu@LocalTrgt@X"), 1);
            EXPECT_EQ(count(std::string("add ") + c.table[0].path[0]), 1);
            EXPECT_EQ(Status[0].dirty, 1);
            // The rebuild keeps the mode status that the null create clears.
            EXPECT_EQ(TrnModeStatus[0][1], 1);
        } else {
            EXPECT_TRUE(Net_PeekTextQueue().empty()) << c.value;
            EXPECT_EQ(Status[0].dirty, 0);
        }
        CreatePage(0x00110000);
        EXPECT_EQ(TrnModeStatus[0][0], 0);  // torn down: cleared
    }
}

TEST_F(StatusTest, ModeStatusRebuildsOnlyWhenTheTableCanChange)
{
    enter(P_FXU);
    mode("42,1,0");
    ASSERT_EQ(StatusNowTbl, st_fxu_ls);
    struct Case {
        const char* value;
        bool rebuilt;
    } cases[] = {
        {"42,1,0", false},  // the same numbers
        {"42,1,7", false},  // only the third number
        {"c2,1,0", true},   // bit 7 only in the new bits
        {"82,1,0", false},  // bit 6 changed, bit 7 set in both
        {"a2,1,0", false},  // bit 5 changed, bit 7 in both
        {"e2,1,0", false},
        {"62,1,0", false},  // bit 7 only in the old bits, bit 5 in both
        {"42,1,0", true},   // bit 5 only in the old bits
        {"41,1,0", true},   // the low bits changed
        {"41,2,0", true},   // the parameter group changed
    };
    for (const auto& c : cases) {
        Net_TestReset();
        mode(c.value);
        EXPECT_EQ(!Net_PeekTextQueue().empty(), c.rebuilt) << c.value;
        EXPECT_EQ(TrnModeStatus[0][0], (int)strtol(c.value, nullptr, 16)) << c.value;
    }
    EXPECT_EQ(TrnModeStatus[0][2], 0);
}

TEST_F(StatusTest, BadModeStatusValues)
{
    enter(P_FXU);
    mode("42,1,0");
    ASSERT_EQ(StatusNowTbl, st_fxu_ls);
    // Fewer than three fields: -1 stops the message here, nothing changes.
    for (const char* bad : {"", "42", "42,1"}) {
        EXPECT_EQ(ST_Proc(MSG_TALLY, (MsgArg)kMode, (MsgArg)bad, Hash(kMode), 0), -1) << bad;
        EXPECT_EQ(StatusRefModule, 0);
        EXPECT_EQ(TrnModeStatus[0][0], 0x42);
    }
    EXPECT_EQ(ST_Proc(MSG_TALLY, (MsgArg)kMode, 0, Hash(kMode), 0), -1);
    // A zero number: no valid status, the record kept, nothing rebuilt.
    for (const char* zero : {"0,1,0", "42,0,0", "zz,1,0"}) {
        Net_TestReset();
        EXPECT_EQ(ST_Proc(MSG_TALLY, (MsgArg)kMode, (MsgArg)zero, Hash(kMode), 0), 0);
        EXPECT_EQ(StatusRefModule, -1) << zero;
        EXPECT_EQ(TrnModeStatus[0][0], 0x42);
        EXPECT_TRUE(Net_PeekTextQueue().empty());
    }
    // The mode path never reaches the panes.
    EXPECT_EQ(is_tally(&Status[0]), 0);
}

TEST_F(StatusTest, ModeStatusChangesNoTableOutsideTheEffectsUnitPages)
{
    for (PageId page : {P_FXU_OTHER, P_SUB}) {
        enter(page);
        Net_TestReset();
        mode("42,1,0");
        EXPECT_EQ(StatusRefModule, 0);
        EXPECT_EQ(StatusNowTbl, nullptr);
        EXPECT_TRUE(Net_PeekTextQueue().empty());
        CreatePage(0x00110000);
    }
    // No table registered: none is picked.
    ST_ResetDrawerHooks();
    enter(P_FXU);
    Net_TestReset();
    mode("42,1,0");
    EXPECT_EQ(StatusNowTbl, nullptr);
    EXPECT_TRUE(Net_PeekTextQueue().empty());
}

TEST_F(StatusTest, PgmConfigListUpdatesTheKeyAssignRecordOfTheBankShown)
{
    enter(P_JUMP);  // M/E-2
    struct Case {
        const char* value;
        int result;
        int entry;
        const char* want;
    } cases[] = {
        {"M/E-2 PGM2,x,Enable,Disable,Enable,Disable", 0, 5, "K1 3 "},
        {"M/E-2 PGM2,x,Disable,Disable,Disable,Disable", 0, 5, "     "},
        {"M/E-2 PGM2,x,Disable,Disable,Disable,Enable", 0, 5, "K   4"},
        {"M/E-2 PGM4, x, Enable, Disable, Enable, Enable", 0, 7, "K1 34"},
        {"M/E-1 PGM1,x,Disable,Disable,Disable,Disable", 0, 0, "K1234"},  // another bank
        {"M/E-2,x,Disable,Disable,Disable,Disable", 0, 4, "K1234"},       // no output named
        {"M/E-2 PGM1,x,Disable,Disable,Disable", -1, 4, "K1234"},         // five fields
        {"M/E-2 PGM1,x,Disable,Disable,Disable,Disable,x", -1, 4, "K1234"},
        {"", -1, 4, "K1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(st_drw_me_misc_key_assign_tally_set(c.value), c.result) << c.value;
        EXPECT_STREQ(st_val_data_backup[c.entry], c.want) << c.value;
    }
    EXPECT_EQ(st_drw_me_misc_key_assign_tally_set(nullptr), -1);
    // Through a tally of the list path, as any other path too.
    tally(kPgm, "M/E-2 PGM3,x,Enable,Disable,Disable,Disable");
    EXPECT_STREQ(st_val_data_backup[6], "K1   ");
    EXPECT_STREQ(st_val_data_backup[2], "K1234");  // M/E-1 untouched
}

TEST_F(StatusTest, AreaUpdateDrawMarksTheRegisteredPane)
{
    enter(P_CLIP);
    h_.pass();
    EXPECT_EQ(GL_ST_area_update_draw(0), 0);
    EXPECT_EQ(Status[0].dirty + Status[1].dirty, 0);
    EXPECT_EQ(Status[2].dirty, 1);
    Status[2].dirty = 0;
    for (int row : {1, 5, -1}) {
        EXPECT_EQ(GL_ST_area_update_draw(row), 0);
        EXPECT_EQ(Status[2].dirty, 0);
    }
    CreatePage(0x00110000);
    EXPECT_EQ(GL_ST_area_update_draw(0), 0);  // empty set
}

TEST_F(StatusTest, RememberingDrawersShowTheirLastPaneOnlyForTheSameItems)
{
    static StatusMemory memory;
    memory.init_flag = 0;
    enter(P_SUB);
    EXPECT_EQ(st_remember(&Status[0], &memory), nullptr);
    tally("Sub@One", "first");
    EXPECT_EQ(st_remember(&Status[0], &memory), &Status[0]);
    EXPECT_EQ(memory.init_flag, 1);
    EXPECT_STREQ(memory.st_back.value[1], "first");
    CreatePage(0x00110000);
    enter(P_SUB);
    // No value yet: the copy of the same items, rectangle and values as last drawn.
    EXPECT_EQ(st_remember(&Status[0], &memory), &memory.st_back);
    EXPECT_EQ(memory.st_back.x1, 100);
    EXPECT_EQ(st_remember(&memory.st_back, &memory), &memory.st_back);
    EXPECT_STREQ(memory.st_back.value[1], "first");
    // A pane of other items draws nothing until its own values come, then its own.
    EXPECT_EQ(st_remember(&Status[1], &memory), nullptr);
    tally("Sub@Two", "second");
    EXPECT_EQ(st_remember(&Status[1], &memory), &Status[1]);
    EXPECT_STREQ(memory.st_back.value[0], "second");
    // The copy is of the second pane's items now: the first, still without values, draws
    // nothing rather than the second's values.
    Status[0].value[1][0] = 0;
    EXPECT_EQ(st_remember(&Status[0], &memory), nullptr);
}

TEST_F(StatusTest, NullCreateEmptiesTheSetAndClearsTheModeStatus)
{
    enter(P_FXU);
    mode("42,1,0");
    ASSERT_GT(live(), 0);
    EXPECT_EQ(ST_Create(nullptr, 0), 1);
    EXPECT_EQ(live(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TrnModeStatus[0][i] + TrnModeStatus[1][i], 0);
    EXPECT_EQ(ST_Proc(MSG_DOWN, 150, 120, 0, 0), 0);
    EXPECT_EQ(ST_Proc(MSG_KEY, 1, 2, 3, 4), 0);
    EXPECT_EQ(ST_SetDrawerHooks(nullptr), -1);
}

// ---------------------------------------------------------------- add and remove pair up

// Every pane table of the program: each table of the page table at the first page that shows
// it, and the effects-unit tables the mode status picks, on an effects-unit page.
class StatusPairingTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install({});
        ST_ResetState();
        ST_MeDrawers_Install();
        ST_FxuInstallTables();
        keep(SYS_RefSwrType, SYS_FmemV6, GL_ProcStatus, SYS_MyFxuMax, DEV_MyFxu[0], DEV_Fxu[0].function[129]);
    }
    void TearDown() override
    {
        ST_Create(nullptr, 0);
        ST_ResetState();
        PageFixture::TearDown();
    }
    struct Use {
        const StatusDef* table;
        PageId page;               // the page taken as shown while it is built
        const char* const* tree;  // that page's menu path, for the "~" paths
    };
    // Every drawer group's tables (some wait for their pages), every table the page table
    // shows, and the effects-unit tables the mode status picks.
    static std::vector<Use> allTables()
    {
        static const char* const kKey[] = {"M/E-2", "Key3", "Type", nullptr};
        static const char* const kWipe[] = {"M/E-2", "Wipe", "Main Pattern", nullptr};
        static const char* const kMisc[] = {"M/E-2", "Misc", "Transition", nullptr};
        static const char* const kGe[] = {"Global Effect", "Status", nullptr};
        static const char* const kFxu[] = {"FXU", "Status", nullptr};
        std::vector<Use> out = {
            {st_me_key, 0x12310000, kKey}, {st_me_wipe, 0x12510000, kWipe}, {st_me_wipe_sub, 0x12510000, kWipe},
            {st_me_misc, 0x12710000, kMisc}, {st_me_misc_sub, 0x12710000, kMisc},
            {st_me_misc_cliptrans, 0x12760000, kMisc},
        };
        for (const StatusDef* t : {st_globaleffect_status, st_globaleffect_status_e, st_globaleffect_status_dp,
                                   st_globaleffect_status_dp2, st_globaleffect_status_3d, st_globaleffect_ch14,
                                   st_globaleffect_ch12, st_globaleffect_ch14_dp, st_globaleffect_status_ch12_3d,
                                   st_globaleffect_ch58, st_globaleffect_ch58_dp, st_globaleffect_ch56_dp,
                                   st_globaleffect_status_ch56_3d})
            out.push_back({t, 0x42000000, kGe});
        const StatusDrawerHooks* h = ST_GetDrawerHooks();
        for (const StatusDef* t : {st_fxu_status, st_fxu_comstatus_localtrgt, st_fxu_comstatus_localsrc,
                                   st_fxu_comstatus_glbtrgt, st_fxu_comstatus_glbsrc, st_status_fxu_status,
                                   st_status_fxu_status_pp, st_status_fxu_status_mp2, h->fxu_localsrc,
                                   h->fxu_glbsrc, h->fxu_localtrgt, h->fxu_glbtrgt})
            if (t)
                out.push_back({t, 0x41330000, kFxu});
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
            for (int s = 0; s < 8 && r->slots[s].type > 0; ++s)
                if (r->slots[s].type == OBJ_ST && r->slots[s].definition)
                    out.push_back({(const StatusDef*)r->slots[s].definition, r->id, r->names});
        std::set<const StatusDef*> seen;
        std::vector<Use> distinct;
        for (const Use& u : out)
            if (seen.insert(u.table).second)
                distinct.push_back(u);
        return distinct;
    }
    // The paths of the queued lines of one verb, each with the number of times it went.
    static std::map<std::string, int> sent(const std::string& verb)
    {
        std::map<std::string, int> out;
        for (auto line : Net_PeekTextQueue()) {
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            if (line.compare(0, verb.size() + 1, verb + " ") == 0)
                ++out[line.substr(verb.size() + 1)];
        }
        return out;
    }
};

TEST_F(StatusPairingTest, EveryTableRemovesExactlyWhatItAddedUnderEverySetting)
{
    const std::vector<Use> tables = allTables();
    ASSERT_GE(tables.size(), 28u);
    struct Setting {
        int fmemV6;
        bool dualLink;
        int swrType;     // 256: multi program 2 not available
        int fmemAtExit;  // the frame-memory generation as learnt while the page was shown
    } settings[] = {
        {0, false, 0, 0}, {1, false, 0, 1}, {0, true, 0, 0},   {1, true, 256, 1},
        {0, false, 256, 0}, {0, false, 0, 1}, {1, true, 0, 0},
    };
    int resizerSeen = 0;
    for (const Use& u : tables)
        for (const Setting& st : settings) {
            SCOPED_TRACE(testing::Message() << std::hex << "page " << u.page << std::dec << " fmem "
                                            << st.fmemV6 << "->" << st.fmemAtExit << " dual " << st.dualLink
                                            << " type " << st.swrType);
            SYS_FmemV6 = st.fmemV6;
            SYS_RefSwrType = st.swrType;
            fxuDualLink(st.dualLink);
            GL_NowPage = u.page;
            GL_NowTree = u.tree;
            Net_TestReset();
            ST_Create((void*)u.table, 0);
            const auto added = sent("add");
            EXPECT_TRUE(sent("remove").empty());
            for (const auto& a : added) {
                EXPECT_EQ(a.second, 1) << a.first;  // a path shared by panes goes once
                resizerSeen += a.first.find("Resizer") != std::string::npos;
            }
            SYS_FmemV6 = st.fmemAtExit;
            Net_TestReset();
            ST_Create(nullptr, 0);
            const auto removed = sent("remove");
            std::string unpaired;
            for (const auto& r : removed)
                if (!added.count(r.first) || added.at(r.first) != r.second)
                    unpaired += "removed " + r.first + "\n";
            for (const auto& a : added)
                if (!removed.count(a.first))
                    unpaired += "added " + a.first + "\n";
            EXPECT_EQ(unpaired, "");
            EXPECT_TRUE(sent("add").empty());
        }
    EXPECT_GT(resizerSeen, 0);  // the settings reach the rule they are there for
}

}  // namespace
