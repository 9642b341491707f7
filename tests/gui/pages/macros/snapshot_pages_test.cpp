// The Snapshot menu's register pages: hold strings and list lines into rows, the region masks
// and captions, the block rules, the region rules of the two lists, every operation's line, the
// attribute and recall mode pages, bad input, the pages' tabs and page jumps, and the pages
// drawn whole.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/macros/snapshot_rows.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/snapshot.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/sspages.h"
#include "services/dropdirs.h"
#include "services/regcache.h"
#include "util/log.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_SNAPSHOT_WRITE_REFERENCE";
constexpr PageId kAttribute = 0x63210000, kLock = 0x63220000, kCopy = 0x63230000, kMove = 0x63240000,
                 kSwap = 0x63250000, kDelete = 0x63260000, kRename = 0x63270000;
constexpr PageId kWipeLock = 0x63320000, kWipeCopy = 0x63330000, kWipeSwap = 0x63350000, kFxuLock = 0x63420000;
constexpr PageId kKeyAttribute = 0x63510000, kKeyLock = 0x63520000, kKeySwap = 0x63550000, kKeyDelete = 0x63560000;

using namespace regpages;

// The hold summary and Xpt mark of one hold string in the region.
struct Decoded {
    std::string summary, attr;
};
Decoded decode(int region, const std::string& hold, const char* rest = "n,n,n")
{
    std::string line = "1,Reg,," + hold + "," + rest;
    std::vector<char> copy(line.begin(), line.end());
    copy.push_back(0);
    char* v[7];
    EXPECT_EQ(SplitVars(copy.data(), v, 7), 7);
    SnapshotRow rows[SS_REGS] = {};
    EXPECT_EQ(snapshot_setdata(region, v, rows), 0);
    return {rows[0].summary, rows[0].attr};
}

// Clears the open keyboard window's entry, types the text (capitals and ":" through the
// one-shot Shift) and confirms it.
void typeText(const char* text)
{
    for (int i = 0; i < 12; ++i)
        SendMessage(MSG_KEY, 8, 0, 0, 0);
    for (const char* c = text; *c; ++c) {
        const bool shifted = (*c >= 'A' && *c <= 'Z') || *c == ':';
        if (shifted)
            SendMessage(MSG_KEY, 304, 0, 0, 0);
        SendMessage(MSG_KEY, *c == ':' ? ';' : shifted ? *c - 'A' + 'a' : *c, 0, 0, 0);
    }
    SendMessage(MSG_KEY, 13, 0, 0, 0);
}

class SnapshotPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(snapshotRows());
        deep_.reset(new shot::BoardDepthScreen);
        kept_.reset(new RegionRowsKept({27, 15, 30, 31, 19}));
        keep(GL_FxuModel[0], SYS_MySwrMax, SYS_RefSwrType, SYS_FmemV6, GL_MEConfigType);
        GL_FxuModel[0] = 0;
        SYS_MySwrMax = 1;
        SYS_RefSwrType = 0;
        SYS_FmemV6 = 1;
        memset(GL_MEConfigType, 0, sizeof GL_MEConfigType);
        Snapshot_ResetState();
        Register_FreeAll();
    }
    void TearDown() override
    {
        CloseWindow();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageObjectTest::TearDown();
        deep_.reset();
        DropDirs_Reset();
        kept_.reset();
        given_.restore();
        Snapshot_ResetState();
        Register_FreeAll();
        Register_StatusReport(0);
    }
    // A list line through the register list cache, then the page, as the daemon's tally.
    static void line(const char* prefix, const char* word, const char* value)
    {
        const std::string path = std::string(prefix) + word + "@List";
        tally(path.c_str(), value);
    }
    static void ss(const char* word, const char* value) { line("Snapshot@Snapshot@Attribute@", word, value); }
    static int knobValue(int id)
    {
        const KnobRecord* k = knobRec(id);
        return k ? (int)k->value : -1;
    }
    static std::string caption(int id)
    {
        return FindButton(id) && FindButton(id)->caption ? FindButton(id)->caption : "?";
    }
    static std::vector<std::string> puts(const char* root = "put Snapshot@Snapshot@") { return queued(root); }
    // Opens the region pane by its button and closes it with the region id as its quit value.
    void chooseRegion(const char* regionButton, int* paneId, int id)
    {
        press(regionButton);
        ASSERT_NE(*paneId, 0);
        const int pane = *paneId;
        Pane_Quit(pane);
        SendMessage(LMSG_PANEQUIT, pane, id, 0, 0);
        h_.pass();
    }

    std::unique_ptr<shot::BoardDepthScreen> deep_;
    std::unique_ptr<RegionRowsKept> kept_;
};

// ================================================================ tables

TEST_F(SnapshotPages, RegionTablesHoldDistinctMasksAndThePaneIds)
{
    struct {
        const SsRegionRow* table;
        int count, paneRow;
        uint32_t all;
    } tables[] = {
        {SnapshotRegion, SNAPSHOT_REGIONS, 27, 0x1FFFFFF},
        {WipeSSRegion, 8, 30, 0x1E0000F},
        {FxuSSRegion, 8, 31, 0x1E0000F},
        {KeySSRegion, 16, 19, 0xFFFF},
    };
    for (auto& t : tables) {
        uint32_t seen = 0;
        for (int i = 0; i < t.count; ++i) {
            const SsRegionRow& r = t.table[i];
            EXPECT_EQ(__builtin_popcount(r.mask), 1) << r.cmd;
            EXPECT_EQ(seen & r.mask, 0u) << r.cmd;
            seen |= r.mask;
            // Every region is a button of its pane row; the caption fits the button's 16 bytes.
            int index = -1;
            PaneRegion_IsSelected(t.paneRow, r.id, &index);
            EXPECT_GE(index, 0) << r.cmd;
            EXPECT_LT(strlen(r.caption), 16u) << r.cmd;
        }
        EXPECT_EQ(seen, t.all);
        EXPECT_EQ(t.table[t.count].mask, 0xFFFFFFFFu);
    }
    // The path words are the register list cache's, in its order.
    for (int i = 0; i < SNAPSHOT_REGIONS; ++i)
        EXPECT_STREQ(SnapshotRegion[i].cmd, SnapshotCmd[i]);
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(WipeSSRegion[i].cmd, WipeSSCmd[i]);
        EXPECT_STREQ(FxuSSRegion[i].cmd, FXUSSCmd[i]);
        EXPECT_EQ(WipeSSRegion[i].mask, SnapshotRegion[i].mask);
    }
    for (int i = 0; i < 16; ++i)
        EXPECT_STREQ(KeySSRegion[i].cmd, KeySSCmd[i]);
    // Effects-unit model 5 of channel group 1 picks row 15 (no Sub row, no FXU 3ch and 4ch).
    EXPECT_EQ(snapshot_pane_row(), 27);
    GL_FxuModel[0] = 5;
    EXPECT_EQ(snapshot_pane_row(), 15);
}

// ================================================================ hold strings and rows

TEST_F(SnapshotPages, HoldStringsGiveTheirSummariesAndMarks)
{
    const std::string fff(256, 'f');
    std::string onePair(256, '0');
    onePair[254] = '0', onePair[255] = '3';  // destination 1, levels 1 and 2
    struct {
        int region;
        std::string hold;
        int refType, config;
        const char* summary;
        const char* mark;
    } cases[] = {
        {0, "AB1U1D2", 0, 0, " A B 1 U1 D2", " x"},
        {0, "AB1234U1U2D2", 0, 0, " A B 1 2 3 4 U1 U2 D2", " X"},
        {0, "AB1234U1D2", 0, 3, " A B 1 2 3 4 U1 D2", " X"},
        {0, "AB1234U1U2D2", 256, 0, " A B 1 2 3 4 U D2", " X"},
        {0, "U3", 0, 0, "", ""},           // U3 leaves no flag, and its digit no key
        {0, "U2U2", 0, 0, " U2", " x"},
        {4, "234U1U2U3D2", 0, 0, " 2 3 4 U1 U2 U3 D2", " X"},
        {7, "D2", 0, 0, " D2", " x"},      // the 2 of D2 is not Key 2
        {8, "11FF0000FFFFFFFFFFFF11", 0, 0, " Aux Mon Fm1 Fm2 Ccr1 C", " X"},
        {15, "1000000000000000000001", 0, 0, " Fm2 Ccr1", " x"},
        {8, "00zz", 0, 0, "", ""},         // not hexadecimal: nothing held
        {8, "1", 0, 0, " Fm2", " x"},             // short: what it has            // short
        {16, "FvFkBvBk", 0, 0, " Fv Fk Bv Bk", " x"},
        {16, "", 0, 0, "", ""},
        {24, fff, 0, 0, " RTR", " X"},
        {24, fff + std::string(44, 'f'), 0, 0, " RTR", " X"},  // 300 digits: the first 256 count
        {24, onePair, 0, 0, " RTR", " x"},
        {24, "3", 0, 0, "", ""},           // a short string holds only what it has
    };
    for (auto& c : cases) {
        SYS_RefSwrType = c.refType;
        GL_MEConfigType[1] = c.config;
        const Decoded d = decode(c.region, c.hold);
        EXPECT_EQ(d.summary, c.summary) << c.region << " " << c.hold;
        EXPECT_EQ(d.attr, c.mark) << c.region << " " << c.hold;
    }
    // The router decoder: the first pair is destination 128, bit n of a pair level n + 1.
    uint8_t f[1024];
    EXPECT_EQ(snapshot_xpthold_router(onePair.c_str(), f), 1024);
    for (int k = 0; k < 1024; ++k)
        EXPECT_EQ(f[k], k == 0 || k == 1 ? 1 : 0) << k;
    std::string first(256, '0');
    first[0] = '8';  // destination 128, level 8
    snapshot_xpthold_router(first.c_str(), f);
    EXPECT_EQ(f[127 * 8 + 7], 1);
    // The user decoder: Aux 1 is bit 0 of characters 13-20, Aux 33 bit 0 of characters 5-12.
    EXPECT_EQ(snapshot_xpthold_user("0000" "00000001" "00000001" "00", f), 60);
    EXPECT_EQ(f[10], 1);  // Aux 1
    EXPECT_EQ(f[42], 1);  // Aux 33
    EXPECT_EQ(snapshot_xpthold_me_mp2("2", f), 7);
    EXPECT_EQ(snapshot_xpthold_fxu("xxFv", f), 4);
    EXPECT_EQ(f[0], 1);
}

TEST_F(SnapshotPages, ListLinesFillTheRowsAndBadLinesChangeNothing)
{
    SnapshotRow rows[SS_REGS] = {};
    struct {
        const char* line;
        int result;
        const char* name;
        const char* le;
        const char* diss;
        const char* at;
        const char* gpi;
        const char* attr;
    } cases[] = {
        {"5,Cam,L,AB1U1D2,30,n,n", 4, "Cam", "L", "30", "", "", " x D"},
        {"6,ABCDEFGHIJKLMNOP,E,,no,1234,7", 5, "ABCDEFGHIJK", "E", "", "123", "7", " T G"},
        {"7,Comma,,,1,2,a,b,c,d", 6, "Comma", "", "1", "2", "a,b", " D T G"},  // the seventh keeps the rest
        {"0,Zero,,,,,", -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"100,Hundred,,,,,", -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"9x,Nine,,,,,", -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    for (auto& c : cases) {
        char copy[1024];
        snprintf(copy, sizeof copy, "%s", c.line);
        char* v[7];
        SplitVars(copy, v, 7);
        EXPECT_EQ(snapshot_setdata(0, v, rows), c.result) << c.line;
        if (c.result < 0)
            continue;
        const SnapshotRow& r = rows[c.result];
        EXPECT_STREQ(r.name, c.name) << c.line;
        EXPECT_STREQ(r.le, c.le) << c.line;
        EXPECT_STREQ(r.diss, c.diss) << c.line;
        EXPECT_STREQ(r.at, c.at) << c.line;
        EXPECT_STREQ(r.gpi, c.gpi) << c.line;
        EXPECT_STREQ(r.attr, c.attr) << c.line;
    }

    // On a page: lines of six fields, of an unknown word, for register 0 or 100 leave the rows.
    select(27, {257});
    enter(kLock);
    std::string long1024 = "8,Long,," + std::string(1024 - 14, 'A') + ",n,n,n";
    ASSERT_EQ(long1024.size(), 1024u);
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"M/E-1", "3,Six,,,,"}, {"M/E-9", "3,Word,,,,,"}, {"M/E-1", "0,Zero,,,,,"},
        {"M/E-1", "100,Over,,,,,"},
    };
    // Each is dropped with a log line.
    h_.root().mkdir("/var/log2");
    Log_Init("/var/log2/kw4.log", 1000000);
    h_.root().remove("/var/log2/kw4.log");
    const int level = Log_GetLevel(), sw = get_modulesw(11);
    Log_SetLevel(0);
    set_modulesw(11, 1);
    for (auto& b : bad)
        ss(b.first, b.second.c_str());
    Log_SetLevel(level);
    set_modulesw(11, sw);
    Log_Init(nullptr, 1000000);
    std::ifstream in(h_.root().at("/var/log2/kw4.log"));
    int dropped = 0;
    for (std::string l; std::getline(in, l);)
        dropped += l.find("dropped") != std::string::npos;
    EXPECT_EQ(dropped, (int)bad.size());
    for (int j = 0; j < SS_REGS; ++j)
        EXPECT_STREQ(Snapshot1[j].name, "") << j;
    // A line of 1024 characters is read as far as 1023 of them.
    ss("M/E-1", long1024.c_str());
    EXPECT_STREQ(Snapshot1[7].name, "Long");
    EXPECT_EQ(strlen(Snapshot1[7].hold), 256u);
    // The reviewer's line on M/E-2 with M/E-2 as the reference region.
    select(27, {258});
    enter(kAttribute);
    ss("M/E-2", "5,Cam,L,AB1U1D2,30,n,n");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "L");
    EXPECT_STREQ(LS_GetData(1, 3, 4), " A B 1 U1 D2");
    EXPECT_STREQ(LS_GetData(1, 4, 4), "30");
    EXPECT_STREQ(Snapshot1[4].attr, " x D");
}

TEST_F(SnapshotPages, EmptyMarksAndGroupCellsFollowEveryRegion)
{
    select(27, {257, 274});
    enter(kLock);
    // Register 3 is empty in M/E-1 but stored in User 3: "e" and the USR cell; register 4 is
    // empty everywhere: "E" and grey.
    ss("User3", "3,Usr,,,,,");
    ss("M/E-1", "3,,E,,,,");
    ss("M/E-1", "4,,E,,,,");
    ss("FXU2", "5,Fx,,,,,");  // FXU 2ch is not selected: its row is grey, the FXU cell greyed
    h_.pass();
    EXPECT_STREQ(LS_GetData(1, 2, 2), "e");
    EXPECT_STREQ(LS_GetData(1, 5, 2), "USR");
    EXPECT_EQ(List[0].status[2][1], LST_NORMAL);
    EXPECT_EQ(List[0].status[2][5], LST_NORMAL);
    EXPECT_EQ(List[0].status[2][4], LST_GREY);  // no M/E region stores it
    EXPECT_STREQ(LS_GetData(1, 2, 3), "E");
    EXPECT_EQ(List[0].status[3][1], LST_GREY);
    EXPECT_STREQ(LS_GetData(1, 6, 4), "FXU");
    EXPECT_EQ(List[0].status[4][1], LST_GREY);
    EXPECT_EQ(List[0].status[4][6], LST_GREY);
    // The headers of the group columns.
    EXPECT_STREQ(List[0].header[4], "M/E");
    EXPECT_STREQ(List[0].header[7], "RTR");
    // The register leaves User 3: the mark turns back to "E".
    ss("User3", "3,,E,,,,");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "E");
    EXPECT_STREQ(LS_GetData(1, 5, 2), "");
}

// ================================================================ single list pages

TEST_F(SnapshotPages, FreshProgramLocksEveryRegionAndNoneLocksNothing)
{
    enter(kLock);
    EXPECT_EQ(caption(1), "M/E-1\netc...");
    EXPECT_EQ(SnapshotList.Region1, 0);
    press("LOCAL@Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@Lock#1FFFFFF,1,1"});
    // Captions by count: none, one, several (a Sub reference is cut at 15 characters).
    struct {
        std::initializer_list<int> ids;
        const char* caption;
        int region;
        const char* lock;
    } cases[] = {
        {{}, "Not\nSelected", 0, "put Snapshot@Snapshot@Lock#0,1,1"},
        {{274}, "User 3", 10, "put Snapshot@Snapshot@Lock#40,1,1"},
        {{261, 257}, "M/E-1 Sub\netc..", 4, "put Snapshot@Snapshot@Lock#400002,1,1"},
        {{352, 295}, "RTR\netc...", 24, "put Snapshot@Snapshot@Lock#180000,1,1"},
    };
    for (auto& c : cases) {
        select(27, c.ids);
        enter(kLock);
        EXPECT_EQ(caption(1), c.caption);
        EXPECT_EQ(SnapshotList.Region1, c.region);
        EXPECT_EQ(queued("read Snapshot@Snapshot@Attribute@"),
                  std::vector<std::string>{std::string("read Snapshot@Snapshot@Attribute@") +
                                           SnapshotRegion[c.region].cmd + "@List"});
        Net_TestReset();
        press("LOCAL@Snapshot@Lock@Lock");
        EXPECT_EQ(puts(), std::vector<std::string>{c.lock});
    }
    // Without a switcher of its own the pane's selection moves to FXU 1ch.
    select(27, {257, 288});
    SYS_MySwrMax = 0;
    enter(kLock);
    EXPECT_EQ(SnapshotList.Region1, 16);
}

TEST_F(SnapshotPages, LockFollowsTheSelectedRowsMark)
{
    select(27, {257});
    ss("M/E-1", "5,OPEN,L,,n,n,n");
    enter(kLock);
    turn(1, 5);
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    Net_TestReset();
    press("LOCAL@Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@UnLock#2,5,5"});
    // The new line unlights the button; the next press locks.
    ss("M/E-1", "5,OPEN,,,n,n,n");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(49), 0);
    Net_TestReset();
    press("LOCAL@Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@Lock#2,5,5"});
}

// The block rules of every family, with the block invariant: the selected rows are the block.
TEST_F(SnapshotPages, BlockRulesKeepTheBlockInsideTheList)
{
    struct {
        PageId page;
        SsListState* st;
        int regs, numKnob;
        int num, knob1, start, shown;  // Num, then knob 1 turned to knob1
    } cases[] = {
        {kLock, &SnapshotList, 99, 2, 5, 99, 94, 95},
        {kLock, &SnapshotList, 99, 2, 1, 99, 98, -1},  // not clamped: the knob shows what it was turned to
        {kWipeLock, &WipeSSList, 10, 3, 3, 10, 7, 8},
        {kFxuLock, &FxuSSList, 10, 3, 10, 4, 0, 1},
        {kKeyLock, &KeySSList, 4, 3, 3, 3, 1, 2},
    };
    for (auto& c : cases) {
        enter(c.page);
        turn(c.numKnob, c.num);
        turn(1, c.knob1);
        EXPECT_EQ(c.st->ListSel1, c.start) << std::hex << c.page;
        if (c.shown > 0)
            EXPECT_EQ(knobValue(1), c.shown) << std::hex << c.page;
        for (int r = 0; r < c.regs; ++r)
            EXPECT_EQ(LS_IsSelected(1, r) != 0, r >= c.start && r < c.start + c.num) << r;
        // Out of range: nothing changes.
        turn(1, 0);
        turn(1, c.regs + 1);
        turn(c.numKnob, 0);
        turn(c.numKnob, 100);
        pick(1, c.regs);
        pick(1, 99);
        EXPECT_EQ(c.st->ListSel1, c.start);
        EXPECT_EQ(c.st->ListNum, c.num);
    }
    // Register 99 selected, then Num 5: the start moves to 94 and knob 1 shows 95.
    enter(kLock);
    turn(2, 1);
    turn(1, 99);
    turn(2, 5);
    EXPECT_EQ(SnapshotList.ListSel1, 94);
    EXPECT_EQ(knobValue(1), 95);
    // Wipe: register 10, then Num 3: start 7, knob 8.
    enter(kWipeLock);
    turn(3, 1);
    turn(1, 10);
    turn(3, 3);
    EXPECT_EQ(WipeSSList.ListSel1, 7);
    EXPECT_EQ(knobValue(1), 8);
    // ALL: the whole list from 1; turning Num switches it off.
    enter(kLock);
    LS_SetALL(1, 1);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(SnapshotList.ListNum, 99);
    EXPECT_EQ(SnapshotList.ListSel1, 0);
    EXPECT_EQ(knobValue(1), 1);
    turn(2, 4);
    EXPECT_EQ(LS_GetALL(1), 0);
    // A later page of the family starts from the block the last one left.
    enter(kDelete);
    EXPECT_EQ(knobValue(2), 4);
}

TEST_F(SnapshotPages, DeleteAndRenameGoThroughTheirWindows)
{
    select(27, {257});
    ss("M/E-1", "5,Old,,,n,n,n");
    struct {
        const char* typed;
        std::vector<std::string> sent;
    } names[] = {
        {"a b:c", {"put Snapshot@Snapshot@Rename#2,5,a_b_c"}},
        {"", {}},
    };
    for (auto& n : names) {
        enter(kRename);
        pick(1, 4);
        EXPECT_EQ(knobValue(1), 5);
        Net_TestReset();
        press("LOCAL@Snapshot@Rename@Rename");
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        typeText(n.typed);
        h_.pass(5);
        EXPECT_EQ(puts(), n.sent) << n.typed;
    }
    struct {
        PageId page;
        const char* path;
        const char* title;
        const char* root;
        const char* line;
    } deletes[] = {
        {kDelete, "LOCAL@Snapshot@Delete@Delete", "Snapshot Delete", "put Snapshot@Snapshot@", "put Snapshot@Snapshot@Delete#2,5,5"},
        {0x63360000, "LOCAL@Wipe Snapshot@Delete@Delete", "Wipe SS Delete", "put Snapshot@Wipe Snapshot@",
         "put Snapshot@Wipe Snapshot@Delete#1E0000F,1,1"},
        {0x63460000, "LOCAL@FXU Snapshot@Delete@Delete", "Fxu SS Delete", "put Snapshot@FXU Snapshot@",
         "put Snapshot@FXU Snapshot@Delete#1E0000F,1,1"},
        {kKeyDelete, "LOCAL@Key Snapshot@Delete@Delete", "Key SS Delete", "put Snapshot@Key Snapshot@",
         "put Snapshot@Key Snapshot@Delete#FFFF,1,1"},
    };
    for (auto& d : deletes) {
        enter(d.page);
        press(d.path);
        ASSERT_EQ(GetWindow(), WIN_MBOXYESNO) << d.title;
        EXPECT_STREQ(Window_Caption(), d.title);
        EXPECT_TRUE(puts(d.root).empty());
        effwin::press(16);
        h_.pass(20);
        EXPECT_EQ(puts(d.root), std::vector<std::string>{d.line});
    }
    // With no region selected Delete opens nothing.
    select(27, {});
    enter(kDelete);
    press("LOCAL@Snapshot@Delete@Delete");
    EXPECT_EQ(GetWindow(), 0);
}

// ================================================================ two list pages

TEST_F(SnapshotPages, TwoListRegionsStayCompatible)
{
    struct {
        int a, b, chosen, dualLink, wantA, wantB;
    } cases[] = {
        {0, 4, 1, 0, 0, 4},     // M/E-1 and M/E-1 Sub
        {0, 10, 1, 0, 0, 0},    // a user destination follows an M/E source
        {1, 10, 2, 0, 10, 10},  // source M/E-2, destination User 3: the source becomes User 3
        {24, 0, 1, 0, 24, 24},  // the router alone
        {16, 18, 2, 0, 16, 18}, // FXU 1ch and 3ch: the same half
        {16, 18, 2, 1, 18, 18}, // in dual link only the pair {16,17}
        {16, 17, 2, 1, 16, 17},
        {20, 19, 1, 0, 20, 20}, // the other half
    };
    DeviceRecord* savedSwr = DEV_MySwr[0];
    const int savedMax = SYS_MySwrMax, savedFn = DEV_Swr[0].function[26];
    DEV_MySwr[0] = &DEV_Swr[0];
    for (auto& c : cases) {
        SnapshotList.Region1 = c.a;
        SnapshotList.Region2 = c.b;
        // Dual-processor dual link: two switchers of mine, the first with its dual-link flag.
        SYS_MySwrMax = c.dualLink ? 2 : 1;
        DEV_Swr[0].function[26] = c.dualLink;
        ASSERT_EQ(isDualProc_DualLink(), c.dualLink);
        if (c.chosen == 1)
            snapshot_region2_check();
        else
            snapshot_region1_check();
        EXPECT_EQ(SnapshotList.Region1, c.wantA) << c.a << "," << c.b;
        EXPECT_EQ(SnapshotList.Region2, c.wantB) << c.a << "," << c.b;
    }
    DEV_Swr[0].function[26] = savedFn;
    SYS_MySwrMax = savedMax;
    DEV_MySwr[0] = savedSwr;
    // Through the page: Copy from M/E-2, User 3 chosen as destination.
    SnapshotList.Region1 = 1;
    SnapshotList.Region2 = 1;
    enter(kCopy);
    chooseRegion("LOCAL@Snapshot@Copy@Region 2", &SnapshotList.PaneID2, 274);
    EXPECT_EQ(SnapshotList.Region1, 10);
    EXPECT_EQ(SnapshotList.Region2, 10);
    EXPECT_EQ(caption(1), "User 3");
    EXPECT_EQ(caption(2), "User 3");
    // A pane closed outside leaves the regions.
    chooseRegion("LOCAL@Snapshot@Copy@Region 1", &SnapshotList.PaneID1, 0);
    EXPECT_EQ(SnapshotList.Region1, 10);
}

TEST_F(SnapshotPages, TwoListOperationsSendTheirLines)
{
    SnapshotList.Region1 = 0;
    SnapshotList.Region2 = 4;
    SnapshotList.ListSel1 = 2;
    SnapshotList.ListSel2 = 9;
    SnapshotList.ListNum = 3;
    enter(kCopy);
    EXPECT_EQ(queued("MP2 Auto Correct"), std::vector<std::string>{"add Snapshot@Snapshot@MP2 Auto Correct"});
    EXPECT_EQ(queued("read Snapshot@Snapshot@Attribute@"),
              (std::vector<std::string>{"read Snapshot@Snapshot@Attribute@M/E-1@List",
                                        "read Snapshot@Snapshot@Attribute@M/E-1 Sub@List"}));
    ASSERT_NE(FindButton(52), nullptr);  // the set with MP2 Auto Correct replaced the slot's
    EXPECT_EQ(BT_GetVisible(52), BTE_ENABLED);
    Net_TestReset();
    press("LOCAL@Snapshot@Copy@Copy");
    press("LOCAL@Snapshot@Copy@W/o Name");
    press("LOCAL@Snapshot@Copy@Copy");
    press("LOCAL@Snapshot@Copy@MP2 Auto Correct");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Copy#2,3,5,400000,10,false",
                                                "put Snapshot@Snapshot@Copy#2,3,5,400000,10,true",
                                                "put Snapshot@Snapshot@MP2 Auto Correct#false"}));
    // The tally sets the state and the button.
    tally("Snapshot@Snapshot@MP2 Auto Correct", "true");
    h_.pass();
    EXPECT_EQ(SnapshotMP2AutoCorrect, 1);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    // MP2 Auto Correct only between exactly one Sub region and another.
    struct {
        int a, b, enabled;
    } sub[] = {{0, 4, 1}, {0, 1, 0}, {4, 7, 0}};
    for (auto& s : sub) {
        SnapshotList.Region1 = s.a;
        SnapshotList.Region2 = s.b;
        enter(kMove);
        EXPECT_EQ(BT_GetVisible(52), s.enabled ? BTE_ENABLED : BTE_DISABLED) << s.a << "," << s.b;
    }
    // Leaving removes the subscription; the W/o Name choice is kept on the next page.
    enter(kSwap);
    EXPECT_EQ(queued("remove Snapshot@Snapshot@MP2 Auto Correct").size(), 1u);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    Net_TestReset();
    press("LOCAL@Snapshot@Swap@Swap");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@Swap#400000,3,5,200000,10,true"});
    // Without a switcher a two-list page on a switcher region opens on FXU 1ch.
    SYS_MySwrMax = 0;
    SnapshotList.Region1 = 0;
    enter(kCopy);
    EXPECT_EQ(SnapshotList.Region1, 16);
    EXPECT_EQ(SnapshotList.Region2, 16);
    // Wipe Copy from M/E-1 to M/E-2 Sub: no rule between M/E regions, no MP2 button.
    WipeSSList.Region1 = 0;
    WipeSSList.Region2 = 5;
    enter(kWipeCopy);
    EXPECT_EQ(FindButton(52), nullptr);
    press("LOCAL@Wipe Snapshot@Copy@Copy");
    EXPECT_EQ(puts("put Snapshot@Wipe Snapshot@"),
              std::vector<std::string>{"put Snapshot@Wipe Snapshot@Copy#2,1,1,800000,1,false"});
    // Wipe Swap shows its kept W/o Name on entry.
    enter(kWipeSwap);
    press("LOCAL@Wipe Snapshot@Swap@W/o Name");
    enter(kWipeLock);
    enter(kWipeSwap);
    EXPECT_EQ(BT_GetOnOff(50), 1);
}

TEST_F(SnapshotPages, TwoListLinesFillBothListsAndGreyEmptyRows)
{
    SnapshotList.Region1 = 0;
    SnapshotList.Region2 = 0;
    enter(kCopy);
    ss("M/E-1", "2,Two,,AB,30,n,n");
    ss("M/E-1", "3,,E,,n,n,n");
    ss("M/E-2", "2,Other,,,n,n,n");  // neither list's region
    EXPECT_STREQ(LS_GetData(1, 1, 1), "Two");
    EXPECT_STREQ(LS_GetData(2, 1, 1), "Two");
    EXPECT_STREQ(LS_GetData(1, 3, 1), " x D");
    EXPECT_EQ(List[0].status[2][0], LST_GREY);
    EXPECT_EQ(List[1].status[2][0], LST_GREY);
    EXPECT_EQ(List[0].status[1][0], LST_NORMAL);
    // A cached line fills the list on entry without a read of its region.
    SnapshotList.Region2 = 1;
    for (int j = 1; j <= 99; ++j)
        ss("M/E-2", (std::to_string(j) + ",R" + std::to_string(j) + ",,,n,n,n").c_str());
    enter(kMove);
    EXPECT_EQ(queued("read Snapshot@Snapshot@Attribute@M/E-2@List").size(), 0u);
    EXPECT_STREQ(LS_GetData(2, 1, 98), "R99");
}

// ================================================================ attribute page

TEST_F(SnapshotPages, AttributeKnobsAndOperationsFollowTheSelectedRow)
{
    select(27, {257, 273, 352});
    enter(kAttribute);
    EXPECT_EQ(queued("Temporary Duration"),
              std::vector<std::string>{"add Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"});
    EXPECT_EQ(SSAttri_Knob, 0);
    ss("M/E-1", "1,Diss,,,30,n,n");
    ss("M/E-1", "2,Both,,,45,n,4");
    h_.pass();
    EXPECT_EQ(SSAttri_Knob, 1);
    EXPECT_EQ(knobValue(3), 30);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    pick(1, 1);
    h_.pass();
    EXPECT_EQ(SSAttri_Knob, 3);
    EXPECT_EQ(knobValue(3), 45);
    EXPECT_EQ(knobValue(4), 4);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    // A run of 5 whose first register has dissolve: "false" for the run.
    turn(1, 1);
    turn(2, 5);
    Net_TestReset();
    press("LOCAL@Snapshot@Attribute@Effect Dissolve");
    press("LOCAL@Snapshot@Attribute@Auto Transition");
    press("LOCAL@Snapshot@Attribute@GPI Output");
    turn(3, 120);
    turn(3, 1000);
    turn(4, 9);
    turn(4, 3);
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Snapshot@Snapshot@Attribute@Effect Dissolve#100022,1,5,false",
                          "put Snapshot@Snapshot@Attribute@Auto Transition#100022,1,5,true",
                          "put Snapshot@Snapshot@Attribute@GPI#100022,1,5,1",
                          "put Snapshot@Snapshot@Attribute@Duration#100022,1,5,120",
                          "put Snapshot@Snapshot@Attribute@GPI#100022,1,5,3",
                      }));
    // Temp Dur: one put a selected region, none for the router.
    Net_TestReset();
    turn(5, 25);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#25",
                                                "put Snapshot@Snapshot@Attribute@User2@Temporary Duration#25"}));
    // A temporary duration of another region leaves knob 5; the reference's shows.
    tally("Snapshot@Snapshot@Attribute@User2@Temporary Duration", "70");
    EXPECT_EQ(SSAttri_TempDur, -1);
    tally("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration", "x1");
    EXPECT_EQ(SSAttri_TempDur, -1);
    tally("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration", "12");
    EXPECT_EQ(SSAttri_TempDur, 12);
    // Only the router selected: no temporary duration, router knobs, attribute buttons off.
    select(27, {352});
    Net_TestReset();
    enter(kAttribute);
    EXPECT_EQ(queued("Temporary Duration"),
              std::vector<std::string>{"remove Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"});
    EXPECT_EQ(SSAttri_Knob, 4);
    EXPECT_EQ(knobRec(5), nullptr);
    turn(5, 30);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(BT_GetVisible(50), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    press("LOCAL@Snapshot@Attribute@Xpt Hold");
    EXPECT_EQ(GL_CreatePage, 0x63210101u);
    GL_CreatePage = 0;
    // A user reference keeps Clip; without the new frame memory Clip Event is off, no header.
    select(27, {273});
    enter(kAttribute);
    EXPECT_EQ(BT_GetVisible(53), BTE_ENABLED);
    EXPECT_EQ(List[0].header_grey[7], 0);
    SYS_FmemV6 = 0;
    enter(kAttribute);
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    EXPECT_STREQ(List[0].header[7], "");
}

TEST_F(SnapshotPages, AttributeRegionChangeMovesTheSubscription)
{
    select(27, {257});
    enter(kAttribute);
    // The region pane closes with User 1 as the only region.
    press("LOCAL@Snapshot@Attribute@Region");
    const int pane = SnapshotList.PaneID1;
    ASSERT_NE(pane, 0);
    Pane_Quit(pane);
    select(27, {272});
    Net_TestReset();
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    EXPECT_EQ(queued("Temporary Duration"),
              (std::vector<std::string>{"remove Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration",
                                        "add Snapshot@Snapshot@Attribute@User1@Temporary Duration"}));
    EXPECT_EQ(SnapshotList.Region1, 8);
    // A clip event of the user region and register lights the Clip cell.
    Register_StatusReport(1);
    tally("Snapshot@Snapshot@Clip Event@User1@List", "FM2,4,ON,OFF,OFF,Clip,0,10");
    ss("User1", "4,Clip,,,n,n,n");
    EXPECT_STREQ(LS_GetData(1, 7, 3), "On");
}

// ================================================================ key snapshot pages

TEST_F(SnapshotPages, KeyPagesLockOverEveryKeyAndFollowTheRecallTally)
{
    enter(kKeyLock);
    EXPECT_EQ(caption(1), "M/E1 Key1\netc..");
    press("LOCAL@Key Snapshot@Lock@Lock");
    EXPECT_EQ(puts("put Snapshot@Key Snapshot@"), std::vector<std::string>{"put Snapshot@Key Snapshot@Lock#FFFF,1,1"});
    // Stored only in M/E-2 Key3, which is not selected: grey row, grey ME2 cell, "e".
    select(19, {17});
    enter(kKeyLock);
    line("Snapshot@Key Snapshot@Attribute@", "M/E-2@Key3", "2,K3,");
    line("Snapshot@Key Snapshot@Attribute@", "M/E-1@Key1", "2,,E");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "e");
    EXPECT_STREQ(LS_GetData(1, 4, 1), "ME2");
    EXPECT_EQ(List[0].status[1][1], LST_GREY);
    EXPECT_EQ(List[0].status[1][4], LST_GREY);
    EXPECT_STREQ(List[0].header[3], "ME1");
    // The detail area: a grey 3 after "ME2 Key" (drawn in orange), no "ME1 Key" line.
    turn(1, 2);
    h_.pass();
    auto count = [](int x1, int y1, int x2, int y2, uint32_t colour) {
        int n = 0;
        for (uint32_t p : screenRect(x1, y1, x2, y2))
            n += p == rgb(colour);
        return n;
    };
    EXPECT_GT(count(600, 103, 612, 117, 0x464646), 0);
    EXPECT_EQ(count(600, 103, 612, 117, 0xFFFFFF), 0);
    EXPECT_GT(count(500, 103, 560, 117, 0xE48B1B), 0);
    EXPECT_EQ(count(330, 103, 460, 117, 0xE48B1B), 0);
    // Register 5 and short lines are dropped.
    line("Snapshot@Key Snapshot@Attribute@", "M/E-1@Key1", "5,Five,");
    line("Snapshot@Key Snapshot@Attribute@", "M/E-1@Key1", "3,Two");
    EXPECT_STREQ(KeySS1[2].name, "");

    enter(kKeyAttribute);
    EXPECT_EQ(queued("Recall Mode"), std::vector<std::string>{"add Snapshot@Key Snapshot@Attribute@Recall Mode#10"});
    EXPECT_EQ(caption(1), "M/E1 Key1");
    const char* kRecall = "Snapshot@Key Snapshot@Attribute@Recall Mode";
    tally(kRecall, "10,true,false,true");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    // Another key's mask, three fields or a non-hex mask change nothing.
    tally(kRecall, "20,false,true,false");
    tally(kRecall, "10,false,true");
    tally(kRecall, "1g,false,true,false");
    h_.pass();
    EXPECT_EQ(KeySSXpt, 1);
    EXPECT_EQ(KeySSModifier, 0);
    // XPT twice without a tally sends the same line twice; the buttons follow only the tally.
    Net_TestReset();
    press("LOCAL@Key Snapshot@Attribute@Recall Mode@XPT");
    press("LOCAL@Key Snapshot@Attribute@Recall Mode@XPT");
    press("LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier");
    EXPECT_EQ(puts("Recall Mode#"),
              (std::vector<std::string>{"put Snapshot@Key Snapshot@Attribute@Recall Mode#10,false,false,true",
                                        "put Snapshot@Key Snapshot@Attribute@Recall Mode#10,false,false,true",
                                        "put Snapshot@Key Snapshot@Attribute@Recall Mode#10,true,true,true"}));
    EXPECT_EQ(KeySSXpt, 1);
    // Choosing P/P Key4 moves the subscription.
    Net_TestReset();
    chooseRegion("LOCAL@Key Snapshot@Attribute@Region", &KeySSList.PaneID1, 4);
    EXPECT_EQ(queued("Recall Mode"),
              (std::vector<std::string>{"remove Snapshot@Key Snapshot@Attribute@Recall Mode#10",
                                        "add Snapshot@Key Snapshot@Attribute@Recall Mode#8"}));
    EXPECT_EQ(caption(1), "P/P Key4");
    // Key Swap: any two keys, the kept W/o Name, the key masks.
    KeySSList.Region1 = 0;
    KeySSList.Region2 = 9;
    enter(kKeySwap);
    press("LOCAL@Key Snapshot@Swap@W/o Name");
    enter(kKeySwap);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    Net_TestReset();
    press("LOCAL@Key Snapshot@Swap@Swap");
    EXPECT_EQ(puts("put Snapshot@Key Snapshot@"),
              std::vector<std::string>{"put Snapshot@Key Snapshot@Swap#10,2,2,2000,1,true"});
}

TEST_F(SnapshotPages, WipeAndFxuShareOneRegionSelection)
{
    // Selecting M/E-2 Sub in the FXU row also selects it in the wipe row.
    select(31, {262});
    EXPECT_EQ(PaneRegion_IsSelected(30, 262), 2);
    enter(kWipeLock);
    EXPECT_EQ(caption(1), "M/E-2 Sub");
    EXPECT_EQ(WipeSSList.Region1, 5);
    // A four-field wipe line is taken: its name the second field, its state the third's letter.
    line("Snapshot@Wipe Snapshot@", "M/E-2 Sub", "4,Wp,Lx,extra");
    line("Snapshot@Wipe Snapshot@", "M/E-2 Sub", "11,Over,");
    line("Snapshot@Wipe Snapshot@", "M/E-2 Sub", "0,Zero,");
    line("Snapshot@Wipe Snapshot@", "M/E-9", "5,Word,");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "Wp");
    EXPECT_STREQ(LS_GetData(1, 2, 3), "L");
    EXPECT_STREQ(LS_GetData(1, 6, 3), "Sub");  // the M/E-2 Sub cell
    EXPECT_EQ(List[0].status[3][6], LST_NORMAL);
    EXPECT_STREQ(List[0].header[3], "ME1");
    EXPECT_STREQ(List[0].header[10], "Sub");
    for (int j : {4, 9})
        EXPECT_STREQ(LS_GetData(1, 1, j), "") << j;
    press("LOCAL@Wipe Snapshot@Lock@Lock");
    EXPECT_EQ(puts("put Snapshot@Wipe Snapshot@"), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Lock#800000,1,1"});
    // The detail area of register 4: stored and locked only in the selected M/E-2 Sub, so a
    // red "ME2S" in place of the M/E-2 slot and its Sub slot.
    turn(1, 4);
    h_.pass();
    int red = 0, elsewhere = 0;
    for (int y = 103; y <= 117; ++y)
        for (int x = 330; x <= 690; ++x)
            (x >= 460 && x < 500 ? red : elsewhere) += screen(x, y) == rgb(0xFF0000);
    EXPECT_GT(red, 0);
    EXPECT_EQ(elsewhere, 0);
    // The FXU family keeps its own lines.
    enter(kFxuLock);
    EXPECT_STREQ(LS_GetData(1, 1, 3), "");
}

// ================================================================ reaching the pages

TEST_F(SnapshotPages, PagesAreReachedByTheirTabsAndByPageJump)
{
    auto built = [](PageId id) {
        for (const PageRecord* g : kSnapshotGroups)
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                if (r->id == id)
                    return true;
        return false;
    };
    auto notYet = notYetBuilt;
    int rows = 0;
    for (const PageRecord* g : kSnapshotGroups)
        for (const PageRecord* r = g; r->id != PAGE_END; ++r) {
            ++rows;
            EXPECT_FALSE(notYet(r->id)) << std::hex << r->id;
            EXPECT_TRUE(litsItsOwnTab(*r)) << std::hex << r->id;  // each page lights its own tab
        }
    EXPECT_EQ(rows, 26);
    // The master snapshot pages are built in their own file (their test reaches them).
    auto elsewhere = [](PageId id) {
        for (const PageRecord* r = PageRows_SnapshotMasterSS; r->id != PAGE_END; ++r)
            if (r->id == id)
                return true;
        return false;
    };
    for (const VFDef* t = vf_snapshot; t->id > 0; ++t)
        EXPECT_TRUE((built(t->page) || elsewhere(t->page)) != notYet(t->page)) << std::hex << t->page;
    for (const HFDef* tabs : {hf_snapshot_snapshot, hf_snapshot_wipess, hf_snapshot_fxuss, hf_snapshot_keyss})
        for (const HFDef* t = tabs; t->id > 0; ++t)
            EXPECT_TRUE(built(t->page)) << std::hex << t->page;
    // Every page opens by its tab (a touch on it) and by the page-jump window.
    for (const PageRecord* g : kSnapshotGroups)
        for (const PageRecord* r = g; r->id != PAGE_END; ++r) {
            char digits[8];
            snprintf(digits, sizeof digits, "%04X", r->id >> 16);
            enter(0x00110000);
            ASSERT_EQ(effwin::jump(h_, digits), 0);
            EXPECT_EQ(GL_NowPage, r->id) << digits;
        }
    // A touch on each bottom tab of a family opens its page, a touch on a left tab its menu.
    struct {
        PageId from;
        const HFDef* tabs;
    } families[] = {{kLock, hf_snapshot_snapshot}, {kWipeLock, hf_snapshot_wipess}, {kFxuLock, hf_snapshot_fxuss},
                    {kKeyLock, hf_snapshot_keyss}};
    for (auto& fam : families)
        for (const HFDef* t = fam.tabs; t->id > 0; ++t) {
            enter(fam.from);
            h_.pass(14, 10);  // clear of the chattering time
            Kw4Harness::mouseDown(86 * t->id + 54, 560);
            Kw4Harness::mouseUp(86 * t->id + 54, 560);
            h_.pass(3);
            EXPECT_EQ(GL_NowPage, t->page) << std::hex << t->page;
        }
    for (const VFDef* t = vf_snapshot; t->id > 0; ++t) {
        if (!built(t->page))
            continue;
        enter(kKeyLock);
        h_.pass(14, 10);
        Kw4Harness::mouseDown(45, 65 * t->id + 38);
        Kw4Harness::mouseUp(45, 65 * t->id + 38);
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, t->page) << std::hex << t->page;
    }
}

// The pages drawn whole, compared with images checked by eye.
TEST_F(SnapshotPages, PagesMatchTheirReferences)
{
    select(27, {257, 258, 274, 289});
    select(19, {17, 18, 34});
    ss("M/E-1", "1,Opening,,AB1U1D2,30,n,n");
    ss("M/E-1", "2,Close,L,AB1234U1U2D2,n,20,3");
    ss("M/E-2", "2,Close,,,n,n,n");
    ss("User3", "1,Opening,,,n,n,n");
    ss("FXU2", "3,Flip,,FvFkBvBk,n,n,n");
    ss("M/E-1 Sub", "3,Flip,,234,n,n,n");
    line("Snapshot@Wipe Snapshot@", "M/E-1", "1,Circle,");
    line("Snapshot@Wipe Snapshot@", "M/E-1", "2,Box,L");
    line("Snapshot@Wipe Snapshot@", "P/P Sub", "2,Box,");
    line("Snapshot@Key Snapshot@Attribute@", "M/E-1@Key1", "1,Luma,");
    line("Snapshot@Key Snapshot@Attribute@", "M/E-1@Key2", "1,Luma,L");
    line("Snapshot@Key Snapshot@Attribute@", "M/E-2@Key2", "1,Luma,");
    SnapshotList.Region2 = 1;
    WipeSSList.Region2 = 7;
    struct {
        const char* name;
        PageId page;
    } shots[] = {
        {"snapshot_lock", kLock},
        {"snapshot_copy", kCopy},
        {"snapshot_attribute", kAttribute},
        {"wipess_swap", kWipeSwap},
        {"keyss_attribute", kKeyAttribute},
    };
    for (auto& s : shots) {
        enter(s.page);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/macros/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
