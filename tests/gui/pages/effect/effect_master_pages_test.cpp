// The master timeline pages: the command line of every operation, the enabled state of the
// operation buttons, the Lock state, the Delete and Rename windows, the Store page's current
// register, and the pages reached from the Effect tabs and the page-jump window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/effect_master.h"
#include "services/dropdirs.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "widgets/ls.h"
#include "widgets/ba.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// The upper half of a page id is the number typed in the page-jump window and the lower half is
// the sub-page, so 0x62110000 is 6211 and its Edit sub-page 0x62110001 is 6211.1.
constexpr PageId kStore = 0x62110000, kLock = 0x62120000, kCopy = 0x62130000, kMove = 0x62140000,
                 kSwap = 0x62150000, kDelete = 0x62160000, kRename = 0x62170000;

std::string line(int n, const char* name, const char* e, const char* l, int effect0 = 0)
{
    // Four leading fields and 39 effect fields make 43 in all. The count matters, because the
    // register model ignores a line with fewer fields as a whole.
    std::string s = std::to_string(n) + "," + name + "," + e + "," + l + ",";
    // Zero leaves the field empty, which a list line uses for a slot with no effect.
    if (effect0)
        s += std::to_string(effect0);
    // The field of slot 0 is already open, so one comma follows for each of the other 38 slots.
    for (int k = 1; k < MASTER_SLOTS; ++k)
        s += ",";
    return s;
}

// Drives the real page tables from outside: input goes in as messages or tallies, and the commands
// a page sends are read back from the queue.
class MasterPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        // The two tables are joined without their PAGE_END rows, which only mark where each table
        // stops.
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_Effect, PageRows_EffectMaster})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        keep(GL_FxuModel[0]);
        GL_FxuModel[0] = 0;
        // The selected blocks, Num and the layer outlive a page. They are reset here and again in
        // TearDown, or a test would open its pages on the block another one left.
        Master_ResetState();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave its message box or keyboard open, so the
        // window is closed before the page goes.
        CloseWindow();
        PageFixture::TearDown();
        // The screen is released only after the fixture has taken the page down, so it is still
        // there while the page closes.
        deep_.reset();
        DropDirs_Reset();
        Master_ResetState();
    }
    // Delivers the line as a tally on the list's path instead of calling the model, so the route
    // from the daemon's notice to the shown page is tested too.
    static void master(const std::string& value) { tally(MasterListPath, value.c_str()); }
    static void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "", 0, 0); }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // Rows count from 0 while knobs 1 and 2 carry register numbers from 1: row(1, 30) leaves knob
    // 1 at 31.
    static void row(int list, int r) { SendMessage(LMSG_LISTSEL, list, r, 0, 0); }
    // Gives -1 for a knob that is shown without a valid value and -2 when the page has no such
    // knob, so a test can tell the two apart.
    static int knobValue(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return Knob[i].valid ? (int)Knob[i].value : -1;
        return -2;
    }
    // Only put commands count here; the read and add commands that opening a page queues are left
    // out.
    static std::vector<std::string> puts() { return queued("put Effect@Master Timeline@"); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(MasterPages, EveryPageReadsTheListOnOpen)
{
    for (PageId p : {kStore, kLock, kCopy, kMove, kSwap, kDelete, kRename}) {
        // The queue is emptied for each page, so every page must send its own read, and exactly
        // one.
        Net_TestReset();
        ASSERT_EQ(CreatePage(p), 0);
        EXPECT_EQ(queued("read Effect@Master Timeline@Store/Recall@List").size(), 1u) << std::hex << p;
    }
}

TEST_F(MasterPages, TwoListOperationsAndTheirButtons)
{
    // sel1 and sel2 are rows from 0, while the command names registers from 1: source first,
    // source last, target first, then the W/o Name flag. Move with rows 20 and 0 and Num 5
    // therefore sends 21,25,1. Copy and Move are refused when both blocks start at the same row,
    // Swap when the blocks share a register.
    struct Case {
        PageId page;
        const char* op;
        int sel1, sel2, num, woName;
        const char* sent;  // null: the button is disabled
    } cases[] = {
        {kCopy, "Copy", 0, 10, 3, 1, "put Effect@Master Timeline@Copy#1,3,11,true"},
        {kCopy, "Copy", 4, 4, 1, 0, nullptr},
        {kMove, "Move", 20, 0, 5, 0, "put Effect@Master Timeline@Move#21,25,1,false"},
        {kMove, "Move", 7, 7, 2, 0, nullptr},
        {kSwap, "Swap", 0, 3, 5, 0, nullptr},  // blocks 0-4 and 3-7 overlap
        {kSwap, "Swap", 3, 0, 5, 0, nullptr},
        {kSwap, "Swap", 0, 5, 5, 1, "put Effect@Master Timeline@Swap#1,5,6,true"},
        {kSwap, "Swap", 94, 0, 5, 0, "put Effect@Master Timeline@Swap#95,99,1,false"},
    };
    for (const Case& c : cases) {
        // The page takes its block from this stored state when it opens, so all four values must
        // be set before enter.
        MasterWOName = c.woName;
        MasterListNum = c.num;
        MasterListSel1 = c.sel1;
        MasterListSel2 = c.sel2;
        enter(c.page);
        EXPECT_EQ(BT_GetVisible(49), c.sent ? BTE_ENABLED : BTE_DISABLED) << c.op << " " << c.sel1 << "," << c.sel2;
        EXPECT_EQ(knobValue(1), c.sel1 + 1);
        EXPECT_EQ(knobValue(2), c.sel2 + 1);
        EXPECT_EQ(knobValue(3), c.num);
        const std::string path = std::string("LOCAL@Effect@Master Timeline@") + c.op + "@" + c.op;
        Net_TestReset();
        if (c.sent)
            btn(path.c_str());
        EXPECT_EQ(puts(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.op;
    }
}

TEST_F(MasterPages, SwapFollowsTheBlocksAndWoNameIsShared)
{
    enter(kSwap);
    // With Num 5 the blocks are rows 0-4 and 3-7, which share rows 3 and 4, so Swap is off.
    knob(3, 5);
    row(1, 0);
    row(2, 3);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    // Rows 0-4 and 5-9 touch without sharing a row, which is enough for Swap.
    row(2, 5);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    // One more row makes them 0-5 and 5-10. Both now hold row 5, so the Num knob must update the
    // button just as a row touch does.
    knob(3, 6);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    // W/o Name set on Swap holds on Copy.
    btn("LOCAL@Effect@Master Timeline@Swap@W/o Name");
    EXPECT_EQ(MasterWOName, 1);
    enter(kCopy);
    // Num 6 and the left start at row 0 also come over from Swap, which is why the command below
    // begins with 1,6.
    row(2, 50);
    Net_TestReset();
    btn("LOCAL@Effect@Master Timeline@Copy@Copy");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Master Timeline@Copy#1,6,51,true"});
}

TEST_F(MasterPages, OpeningWithEveryRegisterTurnsAllOnInBothLists)
{
    // A block of 99 fits only from the first register, so the stored starts 40 and 7 must both
    // become 0.
    MasterListNum = 99;
    MasterListSel1 = 40;
    MasterListSel2 = 7;
    enter(kCopy);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(LS_GetALL(2), 1);
    EXPECT_EQ(MasterListSel1, 0);
    EXPECT_EQ(MasterListSel2, 0);
    // ALL stands for the full 99 registers; 98 is an ordinary block and leaves it off.
    MasterListNum = 98;
    enter(kMove);
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(LS_GetALL(2), 0);
}

TEST_F(MasterPages, LockSendsOneLineARegisterWithTheFirstRegistersState)
{
    // The first register of the block decides for all of them: if it is locked, the whole block is
    // sent false, otherwise true. Register 5 is locked in both cases and must follow register 4
    // rather than toggle by itself.
    struct Case {
        const char* first;  // L/E fields of register 4
        const char* value;
        const char* lamp;
    } cases[] = {
        {"L", "false", "true"},
        {"", "true", "false"},
    };
    for (const Case& c : cases) {
        enter(kLock);
        master(line(4, "Four", "", c.first));
        master(line(5, "Five", "", "L"));
        master(line(6, "Six", "E", ""));
        // Num 3 from row 3 covers registers 4, 5 and 6, the three lines just sent.
        knob(3, 3);
        row(1, 3);
        EXPECT_EQ(queued("LOCAL@Effect@Master Timeline@Lock@Lock#").size(), 0u);  // dummy tallies are not queued
        const std::string want = std::string(",") + c.value;
        Net_TestReset();
        btn("LOCAL@Effect@Master Timeline@Lock@Lock");
        EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Master Timeline@Lock#4" + want,
                                                    "put Effect@Master Timeline@Lock#5" + want,
                                                    "put Effect@Master Timeline@Lock#6" + want}))
            << c.first;
    }
    // ALL locks every register from the first one's state.
    enter(kLock);
    // The flag is set first and the message then makes the page act on it, as a touch of the
    // list's ALL would.
    LS_SetALL(1, 1);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    Net_TestReset();
    btn("LOCAL@Effect@Master Timeline@Lock@Lock");
    const auto sent = puts();
    // This has to be an ASSERT, since front and back below are undefined on an empty vector.
    ASSERT_EQ(sent.size(), 99u);
    // Register 1 has had no line since the reset, so it counts as unlocked and all 99 are sent
    // true, register 5 among them although it is locked already.
    EXPECT_EQ(sent.front(), "put Effect@Master Timeline@Lock#1,true");
    EXPECT_EQ(sent.back(), "put Effect@Master Timeline@Lock#99,true");
}

TEST_F(MasterPages, DeleteNeedsYes)
{
    // Key 16 answers yes and key 32 does not, so the same steps run once with a command expected
    // and once without.
    for (int key : {32, 16}) {
        enter(kDelete);
        knob(3, 4);
        // Row 10 with Num 4 covers registers 11 to 14, and the command names only the two ends.
        row(1, 10);
        Net_TestReset();
        btn("LOCAL@Effect@Master Timeline@Delete@Delete");
        ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
        EXPECT_STREQ(Window_Caption(), "Master Timeline Delete");
        // Nothing may leave before the question is answered.
        EXPECT_TRUE(puts().empty());
        effwin::press(key);
        h_.pass(20);
        EXPECT_EQ(puts(), key == 16 ? std::vector<std::string>{"put Effect@Master Timeline@Delete#11,14"}
                                    : std::vector<std::string>{})
            << key;
    }
}

TEST_F(MasterPages, RenameCleansTheEntry)
{
    // A space and a dot each become an underscore. Two blanks are therefore a real name of two
    // underscores, while an empty entry sends no command at all.
    struct {
        const char* typed;
        std::vector<std::string> sent;
    } names[] = {
        {"A B.C", {"put Effect@Master Timeline@Rename#8,A_B_C"}},
        {"  ", {"put Effect@Master Timeline@Rename#8,__"}},
        {"", {}},
    };
    for (auto& n : names) {
        enter(kRename);
        knob(1, 8);
        EXPECT_EQ(MasterListSel, 7);
        Net_TestReset();
        btn("LOCAL@Effect@Master Timeline@Rename@Rename");
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        effwin::type(n.typed);
        h_.pass(5);
        EXPECT_EQ(puts(), n.sent) << n.typed;
    }
}

TEST_F(MasterPages, StoreFollowsTheCurrentRegister)
{
    // The page subscribes to the current register when it opens and must unsubscribe when it is
    // left; the last lines of the test check the second half.
    Net_TestReset();
    ASSERT_EQ(CreatePage(kStore), 0);
    EXPECT_EQ(queued("add Effect@Master Timeline@Store/Recall@Current Register").size(), 1u);
    h_.pass();
    // Nothing chosen yet: no Edit, no knob value.
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(knobValue(1), -1);
    // The order of the cases matters, because a refused value keeps what the case before it set:
    // 100, -1 and abc all leave row 11 from the 12. Only 0 clears the selection, so text must not
    // be read as 0.
    struct {
        const char* value;
        int sel, knob;
    } cases[] = {
        {"12", 11, 12}, {"100", 11, 12}, {"-1", 11, 12}, {"abc", 11, 12}, {"99", 98, 99}, {"0", -1, -1},
    };
    const char* path = "Effect@Master Timeline@Store/Recall@Current Register";
    for (auto& c : cases) {
        tally(path, c.value);
        EXPECT_EQ(MasterListSel, c.sel) << c.value;
        EXPECT_EQ(knobValue(1), c.knob) << c.value;
        EXPECT_EQ(BT_GetVisible(49), c.sel < 0 ? BTE_DISABLED : BTE_ENABLED) << c.value;
    }
    // After the 0 has cleared the selection, a touched row must still select and fill the knob
    // again.
    row(1, 30);
    EXPECT_EQ(MasterListSel, 30);
    EXPECT_EQ(knobValue(1), 31);
    Net_TestReset();
    CreatePage(kLock);
    EXPECT_EQ(queued("remove Effect@Master Timeline@Store/Recall@Current Register").size(), 1u);
}

TEST_F(MasterPages, ModelFiveDropsFxuThreeAndFourWhileShown)
{
    // Entries 2 and 3 of layer 2 are the regions FXU3 and FXU4, normally slots 14 and 15. These
    // four pages blank them with -1 in the shared table, so leaving must put the slots back.
    GL_FxuModel[0] = 5;
    for (PageId p : {kStore, kLock, kDelete, kRename}) {
        enter(p);
        EXPECT_EQ(LayerTbl[2][2].slot, -1) << std::hex << p;
        EXPECT_EQ(LayerTbl[2][3].slot, -1);
        // Entering Copy both leaves the page under test and shows that Copy itself keeps the full
        // table.
        enter(kCopy);
        EXPECT_EQ(LayerTbl[2][2].slot, 14) << std::hex << p;
        EXPECT_EQ(LayerTbl[2][3].slot, 15);
    }
}

TEST_F(MasterPages, ListLinesReachTheShownPage)
{
    enter(kLock);
    master(line(5, "Opening", "", "L", 12));
    EXPECT_STREQ(LS_GetData(1, 1, 4), "Opening");
    EXPECT_STREQ(LS_GetData(1, 3, 4), "12");
    // The layer selector under the list.
    touch(480 + 10, 390);
    EXPECT_EQ(Layer, 5);
    enter(kCopy);
    master(line(6, "Six", "E", ""));
    // Copy shows the same registers in two lists, so one line has to reach the right list as well.
    EXPECT_STREQ(LS_GetData(2, 1, 5), "Six");
}

// The tabs lead to the pages, each page lights its own bottom tab, and the page-jump window
// reaches them by number.
TEST_F(MasterPages, PagesAreReachedByTheirTabsAndByPageJump)
{
    auto built = [](PageId id) {
        for (const PageRecord* r = PageRows_EffectMaster; r->id != PAGE_END; ++r)
            if (r->id == id)
                return true;
        return false;
    };
    EXPECT_TRUE(built(vf_effect[0].page));
    for (const HFDef* t = hf_effect_mastertl; t->id > 0; ++t)
        EXPECT_TRUE(built(t->page)) << std::hex << t->page;
    for (const PageRecord* r = PageRows_EffectMaster; r->id != PAGE_END; ++r) {
        // Ids whose fourth digit is 0 are not operation pages and are not held to the tab rule.
        if ((r->id & 0x000F0000u) == 0)
            continue;
        // Tab ids are above 0, so -1 matches none if the page has no tab slot.
        int lit = -1;
        const HFDef* tabs = nullptr;
        for (const ObjectSlot& slot : r->slots)
            if (slot.type == OBJ_HF) {
                tabs = (const HFDef*)slot.definition;
                lit = slot.argument;
            }
        // Stops the test before a null table could be walked below.
        ASSERT_EQ(tabs, hf_effect_mastertl) << std::hex << r->id;
        bool found = false;
        for (const HFDef* t = tabs; t->id > 0; ++t)
            found = found || (t->page == (r->id & 0xFFFF0000u) && t->id == lit);  // a sub-page: its parent's
        EXPECT_TRUE(found) << std::hex << r->id;
    }
    for (auto& j : std::vector<std::pair<const char*, PageId>>{{"6211", kStore}, {"6211.1", 0x62110001}, {"6215", kSwap}}) {
        // Each jump starts from a page outside this group, so arriving proves that the jump
        // changed the page.
        enter(0x00110000);
        ASSERT_EQ(effwin::jump(h_, j.first), 0);
        EXPECT_EQ(GL_NowPage, j.second) << j.first;
    }
}

}  // namespace

namespace {

// The master list on layers 0 and 5, the Copy and the Store page, drawn whole and compared with images
// checked by eye.
TEST_F(MasterPages, PagesMatchTheirReferences)
{
    std::vector<std::string> all(MASTER_SLOTS);
    for (int s = 0; s < MASTER_SLOTS; ++s)
        all[s] = std::to_string(s + 1);
    // Two commas after the name leave both flag fields empty, and each effect then brings its own
    // comma, which gives the 43 fields.
    std::string full = "2,Everything,,";
    for (auto& e : all)
        full += "," + e;
    struct {
        const char* name;
        PageId page;
        int layer;
    } shots[] = {
        {"master_lock_layer0", kLock, 0},
        {"master_lock_layer5", kLock, 5},
        {"master_copy", kCopy, 0},
        {"master_store", kStore, 0},
    };
    // The access lamps of the title bar are whatever earlier work left lit: off for the picture.
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    for (auto& s : shots) {
        // Layer and selections are set before enter because the page opens on them. Lock and Store
        // show MasterListSel, Copy its own pair of starts.
        Layer = s.layer;
        MasterListSel = 1;
        MasterListNum = 3;
        MasterListSel2 = 10;
        enter(s.page);
        master(line(1, "Opening", "", "L", 12));
        master(full);
        master(line(3, "Gone", "E", ""));
        // The 38 commas put the number into slot 38, the last one, which is only visible on layer
        // 5. The long name checks how the name column looks when the name is cut.
        master("4,A Very Long Master Name,,," + std::string(MASTER_SLOTS - 1, ',') + "38");
        h_.pass(5);
        const std::string ref = std::string("gui/pages/effect/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_EFFECT_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
