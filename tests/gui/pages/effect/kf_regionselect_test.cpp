// The Key Frame Region Select page: the panel's three 10-key layouts with their reads and
// layout line, the assignment tallies into button rows, the detail buttons' commands and their
// rules, the colours and strike lines, and each layout drawn whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/effect/kf_pages.h"
#include "pages/setupkit/tenkey_layout.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "widgets/kf.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_KF_WRITE_REFERENCE";
const std::string kSet = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
using Strings = std::vector<std::string>;

std::vector<PageRecord> rsRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* r = PageRows_KeyFrameRegionSelect; r->id != PAGE_END; ++r)
        rows.push_back(*r);
    return rows;
}

// Key-frame region indexes of the regions the tests use.
enum { kUser1 = 4, kFxu2 = 13, kMe3 = 2, kMe1 = 0 };

class RegionSelect : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(rsRows());
        deep_.reset(new shot::BoardDepthScreen);
        keep(SYS_RefPnlType, SYS_PnlMFFP, SYS_3DMode);
        KF_Init();
        kf_regionselect_reset();
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        deep_.reset();
        KF_Init();
        kf_regionselect_reset();
        GL_WBT_Mode = 0;
    }
    // 0 the 9444 panel, 1 a 3444 panel, 2 a 9444E panel.
    static void panel(int layout)
    {
        SYS_RefPnlType = layout == 1 ? 8 : 0;
        SYS_PnlMFFP = layout == 2 ? 1 : 0;
    }
    static Strings reads() { return queued("read " + kSet); }
    static void assign(int n, const char* value) { tally((kSet + std::to_string(n)).c_str(), value); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(RegionSelect, EachLayoutReadsItsButtonsAndNamesItself)
{
    const struct {
        int layout;
        const char* area;  // the Work Pad area asked for in layout 2, else null
        int first, count;
        const char* wbt;
        bool workpad;
    } cases[] = {
        {0, nullptr, 1, 22, "false", false},
        {1, nullptr, 1, 12, "true", false},
        {2, nullptr, 1, 7, "9444ERegSel", true},
        {2, "Memory Recall", 8, 15, "9444EMemRcl", true},
    };
    for (const auto& c : cases) {
        panel(c.layout);
        kf_regionselect_reset();
        enter(0x61170000);
        if (c.area) {
            Net_TestReset();
            SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Key Frame@Region Select@WorkPadSel", (MsgArg)c.area, 0, 0);
            // The area switch reads, but sends no layout line.
            EXPECT_TRUE(queued("@Wbt#").empty());
        } else {
            EXPECT_EQ(queued("@Wbt#"), (Strings{"put Engineering Setup@Panel@Config@10 Key Region Assign@Wbt#" +
                                                 std::string(c.wbt)}));
        }
        Strings want;
        for (int i = 0; i < c.count; ++i)
            want.push_back("read " + kSet + std::to_string(c.first + i));
        EXPECT_EQ(reads(), want) << c.wbt;
        EXPECT_EQ(kf_regionselect_max(), c.count);
        // The binary request for the region selection.
        const Strings bin = Net_PeekBinQueue();
        ASSERT_FALSE(bin.empty()) << c.wbt;
        EXPECT_EQ(bin.back(), std::string("\x07\x00\x05\xAA\x00\x02\x00\xFF\xFF", 9)) << c.wbt;
        EXPECT_EQ(BT_GetVisible(49) == BTE_CUTOFF, !c.workpad) << c.wbt;
        EXPECT_EQ(BT_GetVisible(50) == BTE_CUTOFF, !c.workpad) << c.wbt;
        // Leaving names the layout once more, with the area shown last.
        Net_TestReset();
        CreatePage(0x00110000);
        EXPECT_EQ(queued("@Wbt#"),
                  (Strings{"put Engineering Setup@Panel@Config@10 Key Region Assign@Wbt#" + std::string(c.wbt)}));
    }
}

TEST_F(RegionSelect, AssignmentTalliesFillTheButtonRows)
{
    panel(0);
    enter(0x61170000);
    struct {
        int n;
        const char* value;
        int count;
        std::vector<int> compact;
    } cases[] = {
        {3, "USER1,No Assign,FXU2,No Assign", 2, {4, 33, 255, 255}},
        {1, "M/E1,M/E1 SUB,MASTER,DEV12", 4, {1, 13, 128, 107}},
        // Fewer than four fields: ignored.
        {3, "M/E2,M/E3,P/P", 2, {4, 33, 255, 255}},
        // A fifth field stays in the fourth, which then names nothing: that entry keeps its code,
        // and the count is the assigned matches.
        {1, "P/P,No Assign,FXU2,No Assign,GPI", 2, {0, 33, 107, 255}},
        // Buttons outside the layout: ignored.
        {0, "P/P,P/P,P/P,P/P", -1, {}},
        {23, "P/P,P/P,P/P,P/P", -1, {}},
    };
    for (const auto& c : cases) {
        assign(c.n, c.value);
        if (c.count < 0)
            continue;
        const BtnNoRow& row = BtnNo[c.n - 1];
        EXPECT_EQ(row.count, c.count) << c.value;
        EXPECT_EQ(std::vector<int>(row.compact, row.compact + 4), c.compact) << c.value;
    }
    EXPECT_STREQ(BtnNo[0].short_name[2], "FXU\n   2");
    EXPECT_STREQ(BtnNo[0].short_name[3], "DEV\n 12");
    EXPECT_STREQ(BtnNo[22].label, "");
}

TEST_F(RegionSelect, DetailButtonsSendForTheShownButtonsRegions)
{
    panel(0);
    enter(0x61170000);
    assign(3, "USER1,No Assign,FXU2,No Assign");
    KF_GetRegionStatus(kUser1)->selected = 1;
    SendMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
    // Touch button 3, then the detail buttons.
    touch(228 + 5, 167 + 5);
    h_.pass();
    EXPECT_EQ(kf_regionselect_shown(), 2);
    EXPECT_TRUE(queued("Key Frame@Region Select").empty()) << "a 10-key touch sends nothing";
    const struct {
        int x, y;
        const char* want;  // null: nothing
    } cases[] = {
        {497 + 5, 313 + 5, "put Key Frame@Region Select@Region Enable@FXU2#true"},
        {439 + 5, 313 + 5, "put Key Frame@Region Select@Region Enable@USER1#false"},
        {439 + 5, 203 + 5, "put Key Frame@Region Select@Ref Region Set#USER1"},
        {497 + 5, 203 + 5, nullptr},  // FXU2 is not selected
        {555 + 5, 203 + 5, nullptr},  // no third region
        {555 + 5, 313 + 5, nullptr},
    };
    for (const auto& c : cases) {
        Net_TestReset();
        touch(c.x, c.y);
        h_.pass();
        EXPECT_EQ(queued("Key Frame@Region Select"), c.want ? Strings{c.want} : Strings{}) << c.x << "," << c.y;
    }
}

TEST_F(RegionSelect, ThreeDimensionalModeRulesOutMe3)
{
    SYS_3DMode = 1;
    panel(0);
    enter(0x61170000);
    assign(1, "M/E3,M/E3 SUB,No Assign,No Assign");
    KF_GetRegionStatus(kMe3)->selected = 1;
    SendMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
    h_.pass();
    Net_TestReset();
    for (int x : {439 + 5, 497 + 5})
        for (int y : {203 + 5, 313 + 5})
            touch(x, y);
    h_.pass();
    EXPECT_TRUE(queued("Key Frame@Region Select").empty());
    EXPECT_EQ(is_grayout_region("M/E\n  3\nSUB"), 1);
    EXPECT_EQ(is_grayout_region("FXU\n   4"), 1);
    EXPECT_EQ(is_grayout_region("FXU\n   2"), 0);
}

TEST_F(RegionSelect, ColoursFollowReferenceAndSelection)
{
    panel(0);
    enter(0x61170000);
    assign(1, "USER1,No Assign,FXU2,No Assign");
    assign(2, "FXU2,No Assign,No Assign,No Assign");
    assign(3, "M/E1,No Assign,No Assign,No Assign");
    KF_GetRegionStatus(kUser1)->selected = 1;
    select_info_set();
    EXPECT_EQ(pc_button_draw_color_get(0), 0xE48B1Bu);  // a region selected
    EXPECT_EQ(Button_Discord_check(0), 1);             // one of two
    EXPECT_EQ(pc_button_draw_color_get(1), 0xFFFFFFu);
    EXPECT_EQ(Button_Discord_check(1), 0);
    RefRegion = 1;  // M/E-1's key-frame code
    EXPECT_EQ(pc_button_draw_color_get(2), 0x00FF00u);
    EXPECT_EQ(pc_button_draw_color_get(0), 0xE48B1Bu);
}

TEST(RegionCodes, TenKeyAndKeyFrameCodesTranslate)
{
    const struct {
        int tk, kf;
    } pairs[] = {{0, 0}, {4, 8}, {11, 15}, {32, 16}, {39, 23}, {96, 48}, {107, 59}, {67, 66}, {12, 4}, {15, 7}, {69, 69}};
    for (const auto& p : pairs) {
        EXPECT_EQ(kf_reg2tk_id_change(1, p.tk), p.kf) << p.tk;
        EXPECT_EQ(kf_reg2tk_id_change(0, p.kf), p.tk) << p.kf;
    }
    // A unit's global region shares the unit's 10-key code; the unit comes first.
    EXPECT_EQ(kf_reg2tk_id_change(0, 33), 33);
    EXPECT_EQ(kf_reg2tk_id_change(1, 33), 17);
    EXPECT_EQ(kf_reg2tk_id_change(1, 128), -1);
    EXPECT_EQ(kf_reg2tk_id_change(0, 240), -1);
}

TEST_F(RegionSelect, LayoutsDrawnWhole)
{
    const struct {
        const char* name;
        int layout;
        const char* area;
        int button;  // the button holding the reference
    } shots[] = {
        {"kf_regionselect_9444", 0, nullptr, 3},
        {"kf_regionselect_3444", 1, nullptr, 3},
        {"kf_regionselect_9444e_regsel", 2, nullptr, 3},
        {"kf_regionselect_9444e_memrcl", 2, "Memory Recall", 10},
    };
    for (const auto& s : shots) {
        panel(s.layout);
        KF_Init();
        kf_regionselect_reset();
        enter(0x61170000);
        if (s.area)
            SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Key Frame@Region Select@WorkPadSel", (MsgArg)s.area, 0, 0);
        const int off = s.area ? 7 : 0;
        assign(off + 1, "USER1,No Assign,FXU2,No Assign");  // struck through: one of two selected
        assign(off + 2, "FXU3,DEV1,No Assign,No Assign");
        assign(off + s.button, "M/E1,P/P,No Assign,No Assign");  // the reference: green
        KF_GetRegionStatus(kUser1)->selected = 1;
        KF_GetRegionStatus(kMe1)->selected = 1;
        RefRegion = 1;
        SendMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
        h_.pass(3);
        // Show the first button's regions.
        const BtnRect* t = s.layout == 1 ? RegBtnRect_3444
                           : s.layout == 2 ? (s.area ? RegBtnRect_9444E_MemRcl : RegBtnRect_9444E_RegSel)
                                           : RegBtnRect;
        touch(t[0].x1 + 5, t[0].y1 + 5);
        h_.pass(3);
        const std::string ref = std::string("gui/pages/effect/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
