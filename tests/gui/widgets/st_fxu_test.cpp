// The effects-unit status panes: the X, Y, Z view picked by the mode status with its group
// tables and alignment, the empty cell, the large panes of the 3D parameter page, the FXU
// channel table from the switcher's report (also short and odd reports), and the looks
// compared with reference images.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"
#include "widgets/st_fxu.h"

using namespace wfix;

namespace {

constexpr uint32_t kBack = 0x45425B;
constexpr const char* kWrite = "KW4_ST_WRITE_REFERENCE";
// Page ids that the page remaps leave as they are.
constexpr PageId P_PARAM = 0x41130000, P_3D = 0x41000000, P_TABLE = 0x33120000;
const char kMode[] = "FXU@Status@3D Param@Mode Status@Reference";

PageRecord stPage(PageId id, const char* name, const StatusDef* def)
{
    return {id, {name}, {{OBJ_ST, (void*)def, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

class FxuStatusTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install({stPage(P_PARAM, "FXU", st_fxu_comstatus_localtrgt), stPage(P_3D, "FXU", st_fxu_status),
                 stPage(P_TABLE, "Status", st_status_fxu_status)});
        ST_ResetState();
        ST_FxuInstallTables();
        GlobalTally_Reset();
        keep(GL_FxuModel[0], SYS_RefSwrType);
        GL_FxuModel[0] = 0;
        SYS_RefSwrType = 0;
        TDL_FillRect(0, 0, 799, 599, kBack);
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        ST_ResetState();
        ST_ResetDrawerHooks();
        GlobalTally_Reset();
    }
    static StatusPane* cell(int w = 100, int h = 90)
    {
        static StatusPane p;
        memset(&p, 0, sizeof p);
        p.id = 65, p.x1 = 100, p.y1 = 75, p.x2 = 100 + w - 1, p.y2 = 75 + h - 1;
        return &p;
    }
    static void mode(int bits, int group)
    {
        StatusRefModule = 0;
        TrnModeStatus[0][0] = bits, TrnModeStatus[0][1] = group, TrnModeStatus[0][2] = 0;
    }
    // The pane the drawer draws equals the one drawn by `expected`.
    static void expectSame(const std::function<int()>& drawer, const std::function<void()>& expected,
                           int x1, int y1, int x2, int y2, const char* what)
    {
        TDL_FillRect(0, 0, 799, 599, kBack);
        drawer();
        const auto got = screenRect(x1, y1, x2, y2);
        TDL_FillRect(0, 0, 799, 599, kBack);
        expected();
        EXPECT_TRUE(got == screenRect(x1, y1, x2, y2)) << what;
    }

};

// The view pane by hand: header, group name and the three lines.
void viewByHand(StatusPane* p, const char* header, const char* name, const char* x, const char* y, const char* z)
{
    TDL_FillRectS(p->x1 + 1, p->y1 + 1, p->x2 - 1, p->y2 - 1, 0);
    TDL_RectS(p->x1, p->y1, p->x2, p->y2, 0x100E18);
    TDL_SymbolS(p->x1 + 5, p->y1 + 8, header, 3, 0xE48B1B);
    TDL_SymbolS(p->x1 + 9, p->y1 + 25, name, 3, 0x28B9AA);
    TDL_SymbolS(p->x1 + 13, p->y1 + 40, x, 3, 0xFFFFFF);
    TDL_SymbolS(p->x1 + 13, p->y1 + 55, y, 3, 0xFFFFFF);
    TDL_SymbolS(p->x1 + 13, p->y1 + 70, z, 3, 0xFFFFFF);
}

TEST_F(FxuStatusTest, ViewShowsTheReportedGroupWithAlignedValues)
{
    StatusPane* p = cell();
    strcpy(p->value[3], "-12.50");
    strcpy(p->value[4], "12.50");
    strcpy(p->value[5], "");
    mode(0x41, 0x02);  // target, local: row 1 "Loc Size", slots 3 to 5
    expectSame([&] { return st_drw_fxu_localtrgt_status(p); },
               [&] { viewByHand(p, "Local Target", "Loc Size", "X=-12.50", "Y=  12.50", "Z=  "); },
               100, 75, 199, 164, "local target");
    // Global source, axis location: row 4, slots 12 to 14.
    strcpy(p->value[12], "1.00"), strcpy(p->value[13], "-2"), strcpy(p->value[14], "3");
    mode(0x12, 0x10);
    expectSame([&] { return st_drw_fxu_glbsrc_status(p); },
               [&] { viewByHand(p, "Global Source", "Axis Loc", "X=  1.00", "Y=-2", "Z=  3"); },
               100, 75, 199, 164, "global source");
    // The local source view has seven rows; Asp is the last.
    strcpy(p->value[18], "9");
    mode(0x42, 0x40);
    expectSame([&] { return st_drw_fxu_localsrc_status(p); },
               [&] { viewByHand(p, "Local Source", "Asp", "X=  9", "Y=  ", "Z=  "); }, 100, 75, 199,
               164, "local source");
    EXPECT_EQ(st_drw_fxustatus_value(p, "x", 0, 4), -1);
    EXPECT_EQ(st_drw_fxustatus_value(p, "x", 0, -1), -1);
}

TEST_F(FxuStatusTest, GroupsOutsideTheViewsTableDrawTheEmptyCell)
{
    StatusPane* p = cell();
    struct Case {
        int (*draw)(StatusPane*);
        int bits, group;
    } cases[] = {
        {st_drw_fxu_localtrgt_status, 0x41, 0x10},  // no Axis Loc row on the target view
        {st_drw_fxu_glbsrc_status, 0x12, 0x20},     // five rows only
        {st_drw_fxu_glbtrgt_status, 0x11, 0x03},    // two bits are no row
        {st_drw_fxu_localtrgt_status, 0x00, 0x01},  // mode bits 0
    };
    for (const Case& c : cases) {
        mode(c.bits, c.group);
        TDL_FillRect(0, 0, 799, 599, kBack);
        EXPECT_EQ(c.draw(p), 0);
        EXPECT_EQ(screen(100, 75), rgb(0x100E18));
        EXPECT_EQ(screen(101, 76), rgb(0x100E18));  // the empty cell's rim
        EXPECT_EQ(screen(102, 77), rgb(0));
        EXPECT_EQ(screen(150, 120), rgb(0));
    }
    // No valid mode status: the black inside and the frame only.
    StatusRefModule = -1;
    TDL_FillRect(0, 0, 799, 599, kBack);
    EXPECT_EQ(st_drw_fxu_localtrgt_status(p), -1);
    EXPECT_EQ(screen(100, 75), rgb(0x100E18));
    EXPECT_EQ(screen(101, 76), rgb(0));
    EXPECT_EQ(screen(150, 120), rgb(0));
}

TEST_F(FxuStatusTest, ModeStatusSwitchesTheParameterPagesTable)
{
    enter(P_PARAM);
    ASSERT_EQ(Status[0].id, STID_FXU_MODE);
    struct Case {
        const char* value;
        const StatusDef* table;
    } cases[] = {{"42,1,0", st_fxu_comstatus_localsrc}, {"12,1,0", st_fxu_comstatus_glbsrc},
                 {"41,2,0", st_fxu_comstatus_localtrgt}, {"D1,2,0", st_fxu_comstatus_localtrgt},
                 {"71,2,0", st_fxu_comstatus_glbtrgt}};
    for (const Case& c : cases) {
        tally(kMode, c.value);
        EXPECT_EQ(StatusNowTbl, c.table) << c.value;
        EXPECT_EQ(Status[0].draw, c.table[0].draw) << c.value;
        EXPECT_EQ(Status[11].draw, st_drw_status_dummy);
        EXPECT_EQ(Status[12].id, -1);
    }
    // The view pane's paths name the view's parameters in X, Y, Z order.
    EXPECT_STREQ(st_fxu_comstatus_localsrc[0].path[5], "FXU@Status@3D Param@Local@Size@Z");
    EXPECT_STREQ(st_fxu_comstatus_localsrc[0].path[15], "FXU@Status@3D Param@Local@Skew@X");
    EXPECT_STREQ(st_fxu_comstatus_localsrc[0].path[17], "FXU@Status@3D Param@Local@Aspect@Z");
    EXPECT_STREQ(st_fxu_comstatus_localsrc[0].path[20], "FXU@Status@3D Param@Local@Aspect@Z");
    EXPECT_EQ(st_fxu_comstatus_localsrc[0].path[21], nullptr);
    EXPECT_STREQ(st_fxu_comstatus_glbtrgt[0].path[4], "FXU@Status@3D Param@Global@Target Loc/Size@Y");
    EXPECT_EQ(st_fxu_comstatus_glbtrgt[0].path[15], nullptr);
    EXPECT_STREQ(st_fxu_comstatus_glbsrc[0].path[14], "FXU@Status@3D Param@Global@Axis Location@Z");
    // A tally of a shown parameter draws the view pane with it.
    tally(kMode, "71,1,0");
    tally("FXU@Status@3D Param@Global@Target Location@X", "-12.50");
    TDL_FillRect(0, 0, 799, 599, kBack);
    h_.pass();
    expectScreenMatches("st_fxu_view", 100, 75, 600, 180, kWrite);
}

TEST_F(FxuStatusTest, LargePanesLookAsChecked)
{
    enter(P_3D);
    TDL_FillRect(0, 0, 799, 599, kBack);
    int k = 0;
    for (const StatusDef* d = st_fxu_status; d->id > 0; ++d)
        for (int s = 0; s < ST_PATHS && d->path[s]; ++s, ++k) {
            char v[16];
            snprintf(v, sizeof v, "%s%d.%02d", k % 3 == 1 ? "-" : "", k % 7, (k * 13) % 100);
            tally(d->path[s], v);
        }
    EXPECT_EQ(k, 36 + 30);
    h_.pass();
    expectScreenMatches("st_fxu_3d", 100, 75, 600, 426, kWrite);
}

// ---------------------------------------------------------------- the channel table

// A full 37-slot pane: the report, "Mix" for every transition type unless given.
StatusPane* table(const char* report, std::vector<std::pair<int, const char*>> types = {}, int slots = 37)
{
    static StatusPane p;
    memset(&p, 0, sizeof p);
    p.id = 1, p.x1 = 200, p.y1 = 165, p.x2 = 600, p.y2 = 391;
    strcpy(p.value[0], report);
    for (int k = 1; k < slots; ++k)
        strcpy(p.value[k], "Mix");
    for (auto& t : types)
        strcpy(p.value[t.first], t.second);
    return &p;
}

struct Items {
    const char* v[32] = {};
    Items& row(int c, const char* bank, const char* key, const char* use, bool marked = false)
    {
        v[c] = marked ? "" : nullptr;
        v[8 + c] = bank, v[16 + c] = key, v[24 + c] = use;
        return *this;
    }
};

TEST_F(FxuStatusTest, ChannelTableReadsTheReportAndTheTransitionTypes)
{
    const char* PK = "Processed Key";
    const char* FW = "FXU Wipe";
    const char* none = "FFFFFFFFFFFFFFFF";
    struct Case {
        const char* what;
        StatusPane* pane;
        int refType, model, ktME1, ktME2;
        Items items;
    };
    auto draw = [](StatusPane* p, int refType, int model, int k1, int k2) {
        SYS_RefSwrType = refType, GL_FxuModel[0] = model;
        SYS_KeyTransitionME1 = k1, SYS_KeyTransitionME2 = k2;
        return st_drw_status_fxu_status(p);
    };
    // Channel 3 on M/E-2's own transition with its type "FXU Wipe".
    {
        StatusPane* p = table("FFFF28FFFFFFFFFF 4", {{3, FW}});
        Items it;
        it.row(2, "M/E-2", "---", FW, true);
        expectSame([&] { return draw(p, 0, 0, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, it.v); }, 200, 165, 600, 391, "own transition");
    }
    // Channel 5 on M/E-1 key 3: OFF type counts only with M/E-1's own key transition flag.
    for (int flag1 : {0, 1}) {
        StatusPane* p = table("FFFFFFFF12FFFFFF", {{9 + 2, "Mix"}, {25 + 2, FW}});
        Items it;
        it.row(4, "M/E-1", "Key3", flag1 ? FW : PK);
        expectSame([&] { return draw(p, 0, 0, flag1, 1); },
                   [&] { st_drw_status_fxu_status_list(0, p, it.v); }, 200, 165, 600, 391, "key 3");
    }
    // The 33-slot layout: P/P with DSK4 leaves the key empty; DSK2 is taken.
    {
        StatusPane* p = table("0301FFFFFFFFFFFF", {}, 33);
        Items it;
        it.row(0, "P/P", nullptr, PK).row(1, "P/P", "DSK2", PK);
        expectSame([&] { return draw(p, 256, 0, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, it.v); }, 200, 165, 600, 391, "33 slots");
    }
    // Model 5 in group 1: rows 3 and 4 free whatever the report says.
    {
        StatusPane* p = table("1010101010101010 255");
        Items it;
        for (int c = 0; c < 8; ++c)
            if (c != 2 && c != 3)
                it.row(c, "M/E-1", "Key1", PK, true);
        expectSame([&] { return draw(p, 0, 5, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, it.v); }, 200, 165, 600, 391, "model 5");
    }
    // Short reports read no further than their end: "0000" holds two channels and no marks,
    // "21" one channel; a report ending at character 16 marks none.
    {
        StatusPane* p = table("0000");
        Items it;
        it.row(0, "P/P", "DSK1", PK).row(1, "P/P", "DSK1", PK);
        expectSame([&] { return draw(p, 0, 0, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, it.v); }, 200, 165, 600, 391, "0000");
        p = table("21");
        Items one;
        one.row(0, "M/E-2", "Key2", PK);
        expectSame([&] { return draw(p, 0, 0, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, one.v); }, 200, 165, 600, 391, "21");
        p = table("2");
        Items free;
        expectSame([&] { return draw(p, 0, 0, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, free.v); }, 200, 165, 600, 391, "2");
        p = table((std::string(none) + " ").c_str());
        expectSame([&] { return draw(p, 0, 0, 0, 0); },
                   [&] { st_drw_status_fxu_status_list(0, p, free.v); }, 200, 165, 600, 391, "no marks");
    }
    // One empty transition type keeps the whole table undrawn.
    {
        StatusPane* p = table("1010101010101010", {{36, ""}});
        TDL_FillRect(0, 0, 799, 599, kBack);
        EXPECT_EQ(draw(p, 0, 0, 0, 0), 0);
        EXPECT_EQ(screenRect(200, 165, 600, 391), std::vector<uint32_t>(401 * 227, rgb(kBack)));
    }
    EXPECT_EQ(st_drw_status_fxu_status_list(0, table(none), nullptr), -1);
}

TEST_F(FxuStatusTest, MultiProgramTableNamesSubBanksAndTheirTransitions)
{
    // Slot 37 + m is needed only for the banks in multi program 2 mode.
    StatusPane* p = table("29191AFFFFFFFFFF 1", {{37 + 2, "FXU Wipe"}, {37 + 1, "Mix"}}, 41);
    Items it;
    it.row(0, "M/E-2 Sub", "---", "FXU Wipe", true)
        .row(1, "M/E-1 Sub", "---", "Processed Key")
        .row(2, "M/E-1 Sub", nullptr, "Processed Key");
    expectSame([&] { return st_drw_status_fxu_status_mp2(p); },
               [&] { st_drw_status_fxu_status_list(1, p, it.v); }, 192, 165, 618, 391, "sub banks");
    // A bank in multi program 2 mode needs its SUB transition type as well.
    const int savedConfig = GL_MEConfigType[2];
    GL_MEConfigType[2] = 3;
    p->value[39][0] = 0;
    TDL_FillRect(0, 0, 799, 599, kBack);
    EXPECT_EQ(st_drw_status_fxu_status_mp2(p), 0);
    EXPECT_EQ(screen(300, 200), rgb(kBack));
    strcpy(p->value[39], "Mix");
    EXPECT_EQ(st_drw_status_fxu_status_mp2(p), 0);
    EXPECT_NE(screen(300, 200), rgb(kBack));
    GL_MEConfigType[2] = savedConfig;
    p->value[36][0] = 0;
    TDL_FillRect(0, 0, 799, 599, kBack);
    EXPECT_EQ(st_drw_status_fxu_status_mp2(p), 0);
    EXPECT_EQ(screen(300, 200), rgb(kBack));
}

TEST_F(FxuStatusTest, ChannelTableLooksAsChecked)
{
    SYS_KeyTransitionME1 = 1;
    enter(P_TABLE);
    TDL_FillRect(0, 0, 799, 599, kBack);
    // Channel 1 M/E-1 key 1 (FXU wipe by its ON type), 2 M/E-2's own transition, 3 free,
    // 4 P/P DSK2, 5 M/E-3 key 4; channels 1 and 4 marked.
    const StatusDef& d = st_status_fxu_status[0];
    for (int k = 1; k < 37; ++k)
        tally(d.path[k], "Mix");
    tally(d.path[9], "FXU Wipe");
    tally(d.path[0], "1028FF0133FFFFFF 9");
    h_.pass();
    expectScreenMatches("st_fxu_table", 200, 165, 401, 227, kWrite);
}

TEST_F(FxuStatusTest, DummyPaneIsAnUnnamedFrameUpdatedAtOnce)
{
    StatusPane* p = cell();
    static int updates;
    updates = 0;
    TDL_FillRect(0, 0, 799, 599, kBack);
    TDL_SetUpdateHook([](int x, int y, int w, int h) { updates += x == 100 && y == 75 && w == 100 && h == 90; });
    EXPECT_EQ(st_drw_status_dummy(p), 0);
    TDL_SetUpdateHook(nullptr);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(screen(100, 75), rgb(0x100E18));
    EXPECT_EQ(screen(102, 120), rgb(0x4D4D4D));
    EXPECT_EQ(screenRect(103, 78, 196, 161), std::vector<uint32_t>(94 * 84, rgb(0)));  // no name
}

}  // namespace
