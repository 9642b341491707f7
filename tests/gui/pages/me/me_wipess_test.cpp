// The wipe and FXU wipe snapshot grids: the register records from list and attribute lines,
// the read delay, recall with its pattern put, store and delete with their armed modes, the
// pattern entry, the user FXU wipe register boxes and the bad lines the grids must take.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_wipess.h"
#include "services/regcache.h"

using namespace wfix;

namespace {

class MeWipeSSTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(meGroupRows());
        keep(SYS_RefSwrType, GL_MEConfigType, SYS_FXUReference, SYS_DWSubEnable, GL_MEAssign, GL_MainSubAssign);
        SYS_RefSwrType = 64;
        SYS_FXUReference = 1;
        WipeSS_ResetState();
        memset(RegEff100, 0, sizeof RegEff100);
    }
    void TearDown() override
    {
        leaveThenRestore();
        WipeSS_ResetState();
        memset(RegEff100, 0, sizeof RegEff100);
    }
    // Bank b (0 PGM/PST, 1 to 3 M/E-1 to M/E-3) in multi program 2, panel row 0 assigned to it.
    static void mp2(int bank, int mainOrSub)
    {
        GL_MEConfigType[bank] = 3;
        GL_MEAssign[0] = bank;
        GL_MainSubAssign[0] = mainOrSub;
        for (int row = 1; row < 4; ++row)
            GL_MEAssign[row] = -1;
    }
    // Enters the page and lets the read delay run out.
    void open(PageId id)
    {
        enter(id);
        ASSERT_EQ(GL_NowPage, id);
        h_.pass(12, 10);
    }
    static int slotOf(int reg) { return WIPEFXU_BTN_TO_REG[reg - 1] - 1; }
    void tapSlot(int slot)
    {
        const WipeSSRect& r = WipeFXURegPos[slot];
        h_.pass(14, 10);
        touch((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        h_.pass();
    }
    void tapRegister(int reg) { tapSlot(slotOf(reg)); }
    void press(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id) {
                h_.pass(14, 10);
                touch((Button[i].x1 + Button[i].x2) / 2, (Button[i].y1 + Button[i].y2) / 2);
                h_.pass();
                return;
            }
        ADD_FAILURE() << "no button " << id;
    }
    static std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const auto& l : queued("put "))
            if (l.rfind("put ", 0) == 0 && l.find("File@Access") == std::string::npos)
                out.push_back(l);
        return out;
    }
    // Whether the colour shows inside the rectangle.
    static bool shows(const WipeSSRect& r, uint32_t colour)
    {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (screen(x, y) == rgb(colour))
                    return true;
        return false;
    }
};

const char kList1[] = "Snapshot@Wipe Snapshot@M/E-1@List";
const char kAttr1[] = "Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute";

TEST_F(MeWipeSSTest, SubBankRecallSendsTheRegisterAndThenItsPattern)
{
    mp2(2, 1);  // M/E-2 runs the sub program: its SUB page may edit
    open(0x16570000);
    EXPECT_STREQ(WipeSS_State(0).regName, "M/E-2 Sub");
    EXPECT_FALSE(queued("add Snapshot@Wipe Snapshot@M/E-2 Sub@Pattern Attribute").empty());
    EXPECT_FALSE(queued("read Snapshot@Wipe Snapshot@M/E-2 Sub@List").empty());
    EXPECT_FALSE(queued("add M/E-2 SUB@Wipe@Main Pattern@Pattern").empty());
    tally("Snapshot@Wipe Snapshot@M/E-2 Sub@List", "7,Seven,U");
    tally("Snapshot@Wipe Snapshot@M/E-2 Sub@Pattern Attribute", "7,21");
    Net_TestReset();
    tapRegister(7);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#800000,7",
                                               "put M/E-2 SUB@Wipe@Main Pattern@Pattern#21"}));
    // PGM/PST's main page: bitmap 1 and the P/P pattern item.
    open(0x14570000);
    tally("Snapshot@Wipe Snapshot@P/P@List", "1,One,U");
    tally("Snapshot@Wipe Snapshot@P/P@Pattern Attribute", "1,5");
    Net_TestReset();
    tapRegister(1);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#1,1",
                                               "put P/P@Wipe@Main Pattern@Pattern#5"}));
}

TEST_F(MeWipeSSTest, DeleteSendsTheRegisterTwiceAndLockedOrEmptyRegistersAreLeftAlone)
{
    open(0x11570000);
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);  // every register empty
    tally(kList1, "3,Three,U");
    tally(kList1, "4,Four,L");
    h_.pass();
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    const struct {
        int reg;
        std::vector<std::string> puts;
        int stillArmed;
    } cases[] = {
        {5, {}, 1},  // empty: nothing, still armed
        {4, {}, 0},  // locked: disarms, nothing sent
        {3, {"put Snapshot@Wipe Snapshot@Delete#2,3,3"}, 1},
    };
    for (const auto& c : cases) {
        if (!WipeSS_State(0).deleteOn)
            press(51);
        ASSERT_EQ(WipeSS_State(0).deleteOn, 1);
        EXPECT_EQ(BT_GetOnOff(51), 1);
        Net_TestReset();
        tapRegister(c.reg);
        EXPECT_EQ(puts(), c.puts) << c.reg;
        EXPECT_EQ(WipeSS_State(0).deleteOn, c.stillArmed) << c.reg;
    }
    // The list line of the deleted register empties its slot and the redraw disarms.
    tally(kList1, "3,,E");
    h_.pass();
    EXPECT_EQ(WipeSS_State(0).deleteOn, 0);
    EXPECT_EQ(WipeSS_State(0).rec[slotOf(3)].pattern, 0);
}

TEST_F(MeWipeSSTest, StoreGoesIntoEmptyRegistersNotLockedOnes)
{
    open(0x12570000);
    tally("Snapshot@Wipe Snapshot@M/E-2@List", "9,Nine,L");
    h_.pass();
    press(49);
    EXPECT_EQ(WipeSS_State(0).storeOn, 1);
    press(51);  // Delete switches Store off
    EXPECT_EQ(WipeSS_State(0).storeOn, 0);
    EXPECT_EQ(WipeSS_State(0).deleteOn, 1);
    press(49);
    EXPECT_EQ(WipeSS_State(0).deleteOn, 0);
    Net_TestReset();
    tapRegister(2);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Store#4,2"});
    // The press look ends with a redraw, which disarms Store.
    h_.pass(20, 10);
    EXPECT_EQ(WipeSS_State(0).storeOn, 0);
    press(49);
    Net_TestReset();
    tapRegister(9);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(WipeSS_State(0).storeOn, 0);
    // Recall of an empty register does nothing.
    Net_TestReset();
    tapRegister(5);
    EXPECT_TRUE(puts().empty());
}

TEST_F(MeWipeSSTest, AttributesInsideTheReadDelayStoreButLightNothing)
{
    enter(0x11570000);
    tally(kAttr1, "6,30");
    EXPECT_EQ(WipeSS_State(0).rec[slotOf(6)].pattern, 30);
    EXPECT_EQ(WipeSS_State(0).select, -1);
    EXPECT_TRUE(queued("read Snapshot@Wipe Snapshot@M/E-1@Current Register").empty());
    h_.pass(12, 10);
    EXPECT_EQ(queued("read Snapshot@Wipe Snapshot@M/E-1@Current Register").size(), 1u);
    h_.pass(12, 10);
    EXPECT_EQ(queued("read Snapshot@Wipe Snapshot@M/E-1@Current Register").size(), 1u);  // once
    tally(kAttr1, "6,31");
    EXPECT_EQ(WipeSS_State(0).select, slotOf(6));
}

TEST_F(MeWipeSSTest, BadLinesChangeNothing)
{
    open(0x11570000);
    tally(kList1, "2,Two,U");
    tally(kAttr1, "2,40");
    tally("M/E-1@Wipe@Main Pattern@Pattern", "12");
    const WipeSSState before = WipeSS_State(0);
    for (const char* v : {"3,Three", "3", "", "0,Zero,U", "11,Eleven,U", "x,Bad,U", "3,A,U,extra"})
        tally(kList1, v);
    for (const char* v : {"2", "2,4001", "2,abc", "2,-1", "0,5", "11,5", ",", "2,5,6"})
        tally(kAttr1, v);
    for (const char* v : {"0", "4001", "abc", ""})
        tally("M/E-1@Wipe@Main Pattern@Pattern", v);
    // Another bank's lines.
    tally("Snapshot@Wipe Snapshot@M/E-2@List", "2,Other,L");
    tally("Snapshot@Wipe Snapshot@M/E-2@Pattern Attribute", "2,99");
    const WipeSSState& after = WipeSS_State(0);
    EXPECT_EQ(memcmp(before.rec, after.rec, sizeof before.rec), 0);
    EXPECT_EQ(after.curPtn, 12);
    EXPECT_EQ(after.select, before.select);
    // A name of 40 characters keeps 11, upper-cased.
    tally(kList1, "8,abcdefghijklmnopqrstuvwxyzabcdefghijklmn,U");
    EXPECT_STREQ(WipeSS_State(0).rec[slotOf(8)].name, "ABCDEFGHIJK");
}

TEST_F(MeWipeSSTest, PatternNoOpensTheTenKeyAndPutsTheEnteredPattern)
{
    open(0x13570000);
    tapSlot(10);
    ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
    int x, y;
    Window_Origin(&x, &y);
    auto key = [&](int id) {
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                h_.pass(14, 10);
                touch(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                h_.pass();
                return;
            }
        ADD_FAILURE() << "no key " << id;
    };
    Net_TestReset();
    key(16 + 2);
    key(16 + 5);
    key(32);  // Enter
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(puts(), std::vector<std::string>{"put M/E-3@Wipe@Main Pattern@Pattern#25"});
}

TEST_F(MeWipeSSTest, FxuGridShowsUserRegisterNamesDimmedWhenAbsent)
{
    open(0x11670000);
    const char* list = "Snapshot@FXU Snapshot@M/E-1@List";
    const char* attr = "Snapshot@FXU Snapshot@M/E-1@Pattern Attribute";
    tally(list, "1,One,U");
    tally(attr, "1,1950");
    tally(list, "2,Two,U");
    tally(attr, "2,1951");
    RegEff100[0][49] = {1, 0, "CIRCLE", nullptr};  // 1950: register 101-199 index 49
    RegEff100[0][50] = {0, 0, "", nullptr};        // 1951: gone
    tally(list, "1,One,U");  // a redraw with the names in place
    h_.pass();
    // The number band under the box: white for a register that exists, dimmed for one gone.
    auto band = [](int reg) {
        const WipeSSRect& f = WipeFXURegPos[slotOf(reg)];
        return WipeSSRect{f.top + 54, f.left + 19, f.right, f.bottom};
    };
    EXPECT_TRUE(shows(band(1), 0xFFFFFF));
    EXPECT_FALSE(shows(band(2), 0xFFFFFF));
    EXPECT_TRUE(shows(band(2), 0x787878));
    // The box of the register that exists carries its name: white inside the box.
    const WipeSSRect& f1 = WipeFXURegPos[slotOf(1)];
    EXPECT_TRUE(shows(WipeSSRect{f1.top + 6, f1.left + 6, f1.left + 63, f1.top + 45}, 0xFFFFFF));
    // Delete needs a register with a pattern; FXU patterns of 0 or less light nothing.
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    tally(attr, "3,0");
    EXPECT_NE(WipeSS_State(1).select, slotOf(3));
    // Recall puts the FXU wipe pattern item.
    Net_TestReset();
    tapRegister(1);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@FXU Snapshot@Recall#2,1",
                                               "put M/E-1@FXU Wipe@Pattern Select@Pattern#1950"}));
}

TEST_F(MeWipeSSTest, FxuSubGridIsForbiddenWhileTheSubFxuWipeIsOff)
{
    mp2(1, 1);
    SYS_DWSubEnable = 0;
    open(0x15670000);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    tally("Snapshot@FXU Snapshot@M/E-1 Sub@List", "1,One,U");
    tally("Snapshot@FXU Snapshot@M/E-1 Sub@Pattern Attribute", "1,1001");
    Net_TestReset();
    tapRegister(1);
    EXPECT_TRUE(puts().empty());
    SYS_DWSubEnable = 1;
    open(0x15670000);
    tally("Snapshot@FXU Snapshot@M/E-1 Sub@List", "1,One,U");
    tally("Snapshot@FXU Snapshot@M/E-1 Sub@Pattern Attribute", "1,1001");
    Net_TestReset();
    tapRegister(1);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@FXU Snapshot@Recall#400000,1",
                                               "put M/E-1 SUB@FXU Wipe@Pattern Select@Pattern#1001"}));
}

TEST_F(MeWipeSSTest, RegionTableAndKeypadOrder)
{
    const struct {
        const char* name;
        int bitmap;
    } cases[] = {{"M/E-1", 2},         {"M/E-2", 4},         {"M/E-3", 8},           {"P/P", 1},
                 {"M/E-1 Sub", 0x400000}, {"M/E-2 Sub", 0x800000}, {"M/E-3 Sub", 0x1000000}, {"P/P Sub", 0x200000},
                 {"PGM/PST", 0},       {"m/e-1", 0},         {"", 0},                {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(wipess_region_bitmap(c.name), c.bitmap) << (c.name ? c.name : "null");
    // The keypad order is its own inverse, and the places do not overlap.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(WIPEFXU_BTN_TO_REG[WIPEFXU_BTN_TO_REG[i] - 1] - 1, i);
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j) {
            const WipeSSRect &a = WipeFXURegPos[i], &b = WipeFXURegPos[j];
            EXPECT_TRUE(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top) << i << " " << j;
        }
}

}  // namespace
