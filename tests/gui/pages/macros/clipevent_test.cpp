// The snapshot clip event page: the outputs assigned to user regions, the output's clip with the
// points and loop of its pair's first output, the registered event from the register list
// cache (a clip that is gone shows no duration), Event, Auto Play and Set, the tallies it
// ignores; the page drawn whole.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "gui/page_fixture.h"
#include "gui/pages/macros/snapshot_rows.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/clipevent.h"
#include "pages/macros/snapshot.h"
#include "services/fmmodel.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/alloc.h"
#include "widgets/ba.h"
#include "widgets/bt.h"

using namespace wfix;

namespace {

constexpr PageId kPage = 0x63210002;

class ClipEventPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = snapshotRows();
        for (const PageRecord* r = PageRows_SnapshotClipEvent; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        // The region selections live for the run: the pages may change them, the next test finds them as they were.
        kept_.reset(new regpages::RegionRowsKept({27, 15, 30, 31, 19}));
        deep_.reset(new shot::BoardDepthScreen);
        Snapshot_ResetState();
        Register_FreeAll();
        CE_ResetState();
        FMCtrl_InitClipStillList();
        keep(SYS_FmemV6, SYS_FmemRegMax);
        SYS_FmemV6 = 1;  // the page exists only with the new frame memory
        reg_.keep(FmemReg);
        SYS_FmemRegMax = 8;
        FmemReg = (FmemRegRecord*)GDL_Calloc(8, sizeof(FmemRegRecord));
        // A clip "clip" of 40 frames (register ids 0 to 39 are not all stored: the count is what matters).
        strcpy(FmemReg[0].name, "Mclip0001");
        FmemReg[0].stored = 1;
        Clip_list = (FmClip*)GDL_Realloc(Clip_list, sizeof(FmClip));
        FmClip& c = Clip_list[Clip_num++];
        memset(&c, 0, sizeof c);
        c.main = (int32_t*)GDL_Malloc(sizeof(int32_t) * 40);
        for (int i = 0; i < 40; ++i)
            c.main[c.main_num++] = 0;
        c.sub = (int32_t*)GDL_Malloc(sizeof(int32_t));
        c.ancillary = 255;
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        kept_.reset();
        deep_.reset();
        FMCtrl_InitClipStillList();
        GDL_Free(FmemReg);
        reg_.restore();  // the program's registers again, once the test's own are freed
        Snapshot_ResetState();
        Register_FreeAll();
        CE_ResetState();
    }
    static void assign(int user, const char* codes)
    {
        tally(("Engineering Setup@Switcher@Config@User1-8 Config@User" + std::to_string(user)).c_str(), codes);
    }
    static void holds(int fm, const char* reg)
    {
        std::string v = reg;
        v[0] = (char)((unsigned char)v[0] | 0x80);
        tally(("Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(fm)).c_str(), v.c_str());
    }
    static void point(int fm, const char* which, const char* value)
    {
        tally(("Frame Mem@Clip@" + std::string(which) + " TC@FM" + std::to_string(fm)).c_str(), value);
    }
    static void btn(const char* last)
    {
        const std::string p = std::string("LOCAL@Snapshot@Attribute@Frame Memory@") + last;
        SendMessage(LMSG_BTNSEL, (MsgArg)p.c_str(), (MsgArg) "", 0, 0);
    }
    static std::vector<std::string> puts() { return queued("put Snapshot@Snapshot@Clip Event@"); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
    pagefix::Kept reg_;
    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

TEST_F(ClipEventPage, TheLowestAssignedOutputIsChosen)
{
    SnapshotList.ListSel1 = 4;
    enter(kPage);
    EXPECT_EQ(queued("add Frame Mem@Clip@Pair@").size(), 4u);
    h_.pass();
    EXPECT_EQ(CE_Fm_Sel, 0);  // nothing assigned yet
    assign(2, "112,113,5");
    h_.pass();
    EXPECT_EQ(CE_Fm_Sel, 3);
    EXPECT_EQ(CE_Regin_sel, 1);
    EXPECT_EQ(CE_SnapshotRegion, 9);  // User 2
    EXPECT_EQ(CE_ReginNo_sel, 4);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);  // no event registered
    EXPECT_EQ(BT_GetVisible(52), BTE_DISABLED);  // FM3 holds no clip
    assign(2, "");                            // no fields: nothing changes
    EXPECT_EQ(CE_FMUserReg[2], 2);
    assign(2, "113");  // FM3 goes, FM4 stays
    EXPECT_EQ(CE_FMUserReg[2], 0);
    EXPECT_EQ(CE_FMUserReg[3], 2);
    touch(115 + 64 * 0 + 30, 140);  // an unassigned output: ignored
    h_.pass();
    EXPECT_EQ(CE_Fm_Sel, 4);
    CreatePage(0x00110000);
    EXPECT_EQ(queued("remove Frame Mem@Clip@Stop TC@FM").size(), 8u);
}

TEST_F(ClipEventPage, PairedSecondOutputShowsThePointsOfTheFirst)
{
    enter(kPage);
    assign(1, "110,111");
    holds(1, "Mclip0001");
    holds(2, "Mclip0001");
    tally("Frame Mem@Clip@Pair@FM1&2", "true");
    point(1, "Start", "1,4,10");
    point(1, "Stop", "1,4,40");  // at the frame count: one frame earlier
    tally("Frame Mem@Clip@Loop@FM1", "1,1");
    point(2, "Start", "2,4,3");
    touch(115 + 64 * 1 + 30, 140);  // FM2
    h_.pass();
    ASSERT_EQ(CE_Fm_Sel, 2);
    EXPECT_EQ(CE_ClipStatus[0].stop, 39);
    CeClipInfo info;
    ASSERT_TRUE(CE_FM2_GetOutInfo(1, &info));
    EXPECT_EQ(info.start, 10);
    EXPECT_EQ(info.stop, 39);
    EXPECT_STREQ(CE_ListText[1][5], "On");  // FM1's loop
    EXPECT_EQ(std::string(CE_ListText[1][3]).find("Undefined"), std::string::npos);
    // Points, loops and pairs that do not fit are ignored.
    point(1, "Stop", "1,4");
    tally("Frame Mem@Clip@Loop@FM1", "0");
    tally("Frame Mem@Clip@Pair@FM2&3", "false");
    point(9, "Start", "1,4,1");
    point(1, "Start", "1,7,2");  // another mode leaves the point
    EXPECT_EQ(CE_ClipStatus[0].stop, 39);
    EXPECT_EQ(CE_ClipStatus[0].start, 10);
    EXPECT_EQ(CE_LoopEnable[0], 1);
    EXPECT_EQ(CE_ClipPair[0], 1);
    point(1, "Start", "1,0,0");
    EXPECT_EQ(CE_ClipStatus[0].start, -1);
}

TEST_F(ClipEventPage, SetRegistersTheCurrentClip)
{
    SnapshotList.ListSel1 = 6;
    enter(kPage);
    assign(3, "114");  // FM5
    holds(5, "Mclip0001");
    point(5, "Start", "1,4,2");
    h_.pass();
    ASSERT_EQ(BT_GetVisible(52), BTE_ENABLED);
    btn("Set");  // Auto Play unlit: registered Off, the event On
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Snapshot@Snapshot@Clip Event@User3@FM5@Name#7,Mclip0001",
                          "put Snapshot@Snapshot@Clip Event@User3@FM5@Event#7,On",
                          "put Snapshot@Snapshot@Clip Event@User3@FM5@AutoPlay#7,Off",
                          "put Snapshot@Snapshot@Clip Event@User3@FM5@Loop#7,Off",
                          "put Snapshot@Snapshot@Clip Event@User3@FM5@StartTc#7,On",
                          "put Snapshot@Snapshot@Clip Event@User3@FM5@StopTc#7,Off",
                      }));
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);  // no event yet
    tally("Snapshot@Snapshot@Clip Event@User3@List", "FM5,7,OFF,OFF,OFF,Mgone0001,0,0");
    h_.pass();
    EXPECT_STREQ(CE_ListText[0][4], "--:--:--:--");  // a clip that no longer exists
    EXPECT_STREQ(CE_ListText[0][2], "Mgone0001");
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    tally("Snapshot@Snapshot@Clip Event@User3@List", "FM5,7,ON,OFF,OFF,Mclip0001,2,0");
    h_.pass();
    EXPECT_STREQ(CE_ListText[0][2], "clip");
    Net_TestReset();
    btn("Clip Event");
    btn("Auto Play");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Clip Event@User3@FM5@Event#7,Off",
                                                "put Snapshot@Snapshot@Clip Event@User3@FM5@AutoPlay#7,On"}));
    // Lines of outputs and users that do not exist change nothing.
    tally("Snapshot@Snapshot@Clip Event@User9@List", "FM5,7,ON,ON,ON,Mclip0001,2,0");
    tally("Snapshot@Snapshot@Clip Event@User3@List", "FM9,7,ON,ON,ON,Mclip0001,2,0");
    EXPECT_EQ(ClipEvent_Tally_AutoPlay(2, 4, 6), 0);
}

TEST_F(ClipEventPage, PageDrawnWhole)
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    SnapshotList.ListSel1 = 2;
    enter(kPage);
    assign(2, "112,113");
    holds(3, "Mclip0001");
    point(3, "Start", "1,4,5");
    tally("Snapshot@Snapshot@Clip Event@User2@List", "FM3,3,ON,ON,OFF,Mclip0001,5,0");
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/clipevent.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
}

}  // namespace
