// The snapshot status page: the table from the register list cache, the masks of the regions
// that store a number, Lock and Unlock, From and To with their captions and one copy a storing
// region, Delete and Rename, the busy state until an answer or a new entry; the master
// snapshot, status and shotbox, Xpt Hold and clip event pages reached by their tabs, their Edit
// buttons and the page-jump window; the page drawn whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/macros/snapshot_rows.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/masterss.h"
#include "pages/macros/shotbox.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/ssstatus.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_MACRO_WRITE_REFERENCE";
constexpr PageId kStatus = 0x63000000;

class StatusPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* g : {PageRows_SnapshotStatus, PageRows_SnapshotMasterSS, PageRows_ShotboxRegister,
                                    PageRows_SnapshotXptHold, PageRows_SnapshotClipEvent})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        for (const PageRecord* g : kSnapshotGroups)  // the attribute page the sub-pages return to
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        // The region selections live for the run: the pages may change them, the next test finds them as they were.
        kept_.reset(new regpages::RegionRowsKept({27, 15, 30, 31, 19}));
        keep(SYS_FmemV6);
        SYS_FmemV6 = 1;
        deep_.reset(new shot::BoardDepthScreen);
        Register_FreeAll();
        masterss::ResetState();
        shotbox::ResetState();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        kept_.reset();
        deep_.reset();
        Register_FreeAll();
        masterss::ResetState();
        shotbox::ResetState();
    }
    // A snapshot list line of a region: number, name, "L", "E" or "".
    static void ss(const char* word, int n, const char* name, const char* le = "")
    {
        const std::string path = std::string("Snapshot@Snapshot@Attribute@") + word + "@List";
        const std::string value = std::to_string(n) + "," + name + "," + le + ",,,,";
        tally(path.c_str(), value.c_str());
    }
    static void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "", 0, 0); }
    // A touch in the grid cell of register n.
    static void pick(int n) { touch(120 + 58 * (n / 10) + 10, 165 + 26 * (n % 10) + 10); }
    static std::vector<std::string> puts() { return queued("put Snapshot@Snapshot@"); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

TEST_F(StatusPage, NameAndMaskComeFromEveryStoringRegion)
{
    ss("M/E-2", 5, "Cam");
    ss("User3", 5, "Other", "L");
    ss("M/E-1", 5, "Gone", "E");
    enter(kStatus);
    const SnapshotStatusRow& s = Snapshot_Status[4];
    EXPECT_STREQ(s.name, "Cam");
    EXPECT_STREQ(s.path_word, "M/E-2");
    EXPECT_EQ(s.locked, 1);  // locked in User 3 only
    EXPECT_EQ(snapshot_status_bitmap(5), 0x44u);
    EXPECT_STREQ(Snapshot_Status[5].name, "6");
    EXPECT_EQ(Snapshot_Status[5].empty, 1);
    pick(5);
    EXPECT_EQ(SnapshotStatusSel, 4);
    btn("LOCAL@Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@UnLock#44,5,5"});
    EXPECT_EQ(SnapshotStatusProc, 1);
    // Busy: touches, knob and buttons change nothing until a list tally answers.
    pick(7);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    btn("LOCAL@Snapshot@Lock@Lock");
    EXPECT_EQ(SnapshotStatusSel, 4);
    EXPECT_EQ(puts().size(), 1u);
    tally("Snapshot@Snapshot@Attribute@User3@Temporary Duration", "3");  // any tally of the root answers
    EXPECT_EQ(SnapshotStatusProc, 0);
    pick(7);
    EXPECT_EQ(SnapshotStatusSel, 6);
}

// An operation that no list line answers holds the page however long it waits; entering the
// page again frees it.
TEST_F(StatusPage, ABusyPageWaitsForItsAnswerOrANewEntry)
{
    ss("M/E-1", 3, "Three");
    enter(kStatus);
    pick(3);
    btn("LOCAL@Snapshot@Lock@Lock");
    ASSERT_EQ(SnapshotStatusProc, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@Lock#2,3,3"});
    h_.pass(500, 20);  // ten seconds without an answer
    EXPECT_EQ(SnapshotStatusProc, 1);
    pick(4);
    EXPECT_EQ(SnapshotStatusSel, 2);
    enter(kStatus);
    EXPECT_EQ(SnapshotStatusProc, 0);
    pick(4);
    EXPECT_EQ(SnapshotStatusSel, 3);
}

TEST_F(StatusPage, FromAndToCopyOnceForEachStoringRegion)
{
    ss("M/E-1", 5, "Five");
    ss("FXU2", 5, "Five");
    ss("M/E-1", 12, "Locked", "L");
    enter(kStatus);
    EXPECT_STREQ(SnapshotFromStr, "From --\n--------");
    EXPECT_STREQ(SnapshotToStr, "To --\n--------");
    pick(5);
    btn("LOCAL@Snapshot@Copy@From");
    h_.pass();
    EXPECT_STREQ(SnapshotFromStr, "From 5\nFive");
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);  // To on the From register itself
    pick(12);
    h_.pass();
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);  // a locked register
    pick(13);
    h_.pass();
    EXPECT_STREQ(SnapshotToStr, "To 13\n--------");
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(50), BTE_DISABLED);  // From on an empty register
    btn("LOCAL@Snapshot@Copy@To");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Copy#2,5,5,2,13,false",
                                                "put Snapshot@Snapshot@Copy#2000,5,5,2000,13,false"}));
    EXPECT_EQ(SnapshotFromBuf, 5);  // the From mark stays
}

TEST_F(StatusPage, DeletingTheFromRegisterClearsFromAndTo)
{
    ss("M/E-1", 5, "Five");
    ss("User1", 5, "Five");
    enter(kStatus);
    pick(5);
    btn("LOCAL@Snapshot@Copy@From");
    btn("LOCAL@Snapshot@Delete@Delete");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_Caption(), "Snapshot Delete");
    effwin::press(16);
    h_.pass(20);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@Delete#12,5,5"});
    EXPECT_EQ(SnapshotFromBuf, 0);
    EXPECT_STREQ(SnapshotFromStr, "From --\n--------");
    // Delete of a number no region stores does nothing.
    SnapshotStatusProc = 0;
    pick(6);
    btn("LOCAL@Snapshot@Delete@Delete");
    EXPECT_NE(GetWindow(), WIN_MBOXYESNO);
}

TEST_F(StatusPage, RenameSendsTheCleanedNameToEveryStoringRegion)
{
    ss("M/E-3", 9, "Nine");
    ss("RTR", 9, "Nine");
    enter(kStatus);
    pick(9);
    btn("LOCAL@Snapshot@Rename@Rename");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    effwin::type("NEW");
    h_.pass(20);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Snapshot@Snapshot@Rename#100008,9,NEW"});
}

TEST_F(StatusPage, ShortOrOutOfRangeLinesDoNotRebuildButStillAnswer)
{
    enter(kStatus);
    ss("M/E-1", 4, "Four");
    ASSERT_EQ(Snapshot_Status[3].empty, 0);
    SnapshotStatusProc = 1;
    tally("Snapshot@Snapshot@Attribute@M/E-1@List", "4,Four,");
    EXPECT_EQ(SnapshotStatusProc, 0);
    for (int v : {0, 100}) {
        SendMessage(LMSG_KNOBVAR, 1, v, 0, 0);
        EXPECT_EQ(SnapshotStatusSel, 0) << v;
    }
}

TEST_F(StatusPage, PageDrawnWhole)
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    ss("M/E-1", 1, "Opening");
    ss("M/E-2", 1, "Opening");
    ss("User3", 12, "Locked", "L");
    ss("FXU2", 45, "Wipe");
    ss("RTR", 99, "Router");
    enter(kStatus);
    pick(12);
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/ssstatus.png", 0, 0, 800, 600, kWrite), 0);
}

TEST_F(StatusPage, PagesAreReachedByTabsEditButtonsAndPageJump)
{
    for (const PageRecord* g : {PageRows_SnapshotStatus, PageRows_SnapshotMasterSS, PageRows_ShotboxRegister,
                                PageRows_SnapshotXptHold, PageRows_SnapshotClipEvent})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r) {
            char digits[12];
            if (r->id & 0xFFFF)
                snprintf(digits, sizeof digits, "%04X.%X", r->id >> 16, r->id & 0xFFFF);
            else
                snprintf(digits, sizeof digits, "%04X", r->id >> 16);
            enter(0x00110000);
            ASSERT_EQ(effwin::jump(h_, digits), 0);
            EXPECT_EQ(GL_NowPage, r->id) << digits;
        }
    for (const HFDef* tabs : {hf_snapshot_masterss, hf_shotbox_register})
        for (const HFDef* t = tabs; t->id > 0; ++t) {
            enter(tabs == hf_shotbox_register ? 0x64170000 : 0x63170000);
            h_.pass(14, 10);
            Kw4Harness::mouseDown(86 * t->id + 54, 560);
            Kw4Harness::mouseUp(86 * t->id + 54, 560);
            h_.pass(3);
            EXPECT_EQ(GL_NowPage, t->page) << std::hex << t->page;
        }
    // The status page lights no left tab; its Master Snapshot tab opens that menu's last page.
    enter(kStatus);
    h_.pass(14, 10);
    Kw4Harness::mouseDown(45, 65 * 1 + 38);
    Kw4Harness::mouseUp(45, 65 * 1 + 38);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, 0x63170000u);
    // The attribute page's Clip Event and Xpt Hold buttons open their sub-pages.
    for (int id : {53, 49}) {
        enter(0x63210000);
        h_.pass(14, 10);
        const ButtonRecord* b = nullptr;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id)
                b = &Button[i];
        ASSERT_NE(b, nullptr) << id;
        Kw4Harness::mouseDown((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        h_.pass(20, 10);
        Kw4Harness::mouseUp((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        h_.pass(20, 10);
        EXPECT_EQ(GL_NowPage, id == 53 ? 0x63210002u : SnapshotList.Region1 == SS_ROUTER ? 0x63210101u : 0x63210001u);
    }
    // The Edit buttons open the sub-pages once a register is chosen.
    for (PageId store : {0x63110000u, 0x64110000u}) {
        enter(store);
        SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
        h_.pass(14, 10);
        Kw4Harness::mouseDown(150, 480);
        Kw4Harness::mouseUp(150, 480);
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, store + 1) << std::hex << store;
    }
}

}  // namespace
