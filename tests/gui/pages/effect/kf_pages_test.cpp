// The Key Frame FXU User PGM and Timeline Assign pages: the program found from the selected
// effects-unit regions and the buttons it allows, the mode sent and shown by register, the
// priority and region lists and their edits, the 128 set-up lines of leaving, and both pages
// drawn whole.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gui/page_fixture.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "app/status.h"
#include "draw/window_internal.h"
#include "pages/effect/kf_pages.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "widgets/kf.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_KF_WRITE_REFERENCE";

class KeyFramePages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_KeyFrameFxuUserPgm, PageRows_KeyFrameTlAssign}));
        deep_.reset(new shot::BoardDepthScreen);
        KF_Init();
        GL_TimelineDisplayPriority = 0;
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        deep_.reset();
        KF_Init();
        GL_TimelineDisplayPriority = 0;
    }
    // Effects-unit region n (1-8) selected or not, holding register reg.
    static void fxu(int n, bool selected, int reg)
    {
        KFRegion* r = KF_GetRegionStatus(11 + n);
        r->selected = selected;
        r->effect_no = reg;
    }
    static bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

const char kPgm[] = "Key Frame@FXU User PGM@Transition Mode@";
using Strings = std::vector<std::string>;

TEST_F(KeyFramePages, FxuUserPgmTakesTheFirstSelectedProgram)
{
    const struct {
        const char* name;
        std::vector<std::vector<int>> regions;  // {unit, selected, register}
        int reg;                                 // 0: none
        std::vector<int> off;                    // disabled buttons
        int pinp;                                // P In P value sent (-1 none)
    } cases[] = {
        {"single first", {{2, 1, 150}, {5, 1, 230}}, 150, {}, 5},
        {"dual only", {{3, 1, 212}}, 212, {17, 18, 33, 35, 36}, 4},
        {"single only", {{1, 1, 199}}, 199, {19}, 5},
        {"dual before single", {{1, 1, 201}, {8, 1, 101}}, 201, {}, 4},
        {"not selected", {{2, 0, 150}, {4, 1, 99}, {6, 1, 300}}, 0, {17, 18, 19, 20, 33, 34, 35, 36}, -1},
    };
    for (const auto& c : cases) {
        KF_Init();
        for (const auto& r : c.regions)
            fxu(r[0], r[1], r[2]);
        enter(0x61140000);
        EXPECT_EQ(kf_fxuuserpgm_register(), c.reg) << c.name;
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36}) {
            bool want = false;
            for (int o : c.off)
                want = want || o == id;
            EXPECT_EQ(disabled(id), want) << c.name << " button " << id;
        }
        const std::string reg = std::to_string(c.reg);
        EXPECT_EQ(queued("add Key Frame@FXU User PGM"),
                  c.reg ? std::vector<std::string>{"add " + std::string(kPgm) + reg} : std::vector<std::string>{})
            << c.name;
        Net_TestReset();
        press("LOCAL@Key Frame@FXU User PGM@Transition Mode");
        press("LOCAL@Key Frame@FXU User PGM@Transition Mode", "4");
        EXPECT_EQ(queued("put Key Frame@FXU User PGM"),
                  c.pinp < 0 ? std::vector<std::string>{}
                             : std::vector<std::string>{"put " + std::string(kPgm) + reg + "#" + std::to_string(c.pinp)})
            << c.name;
        Net_TestReset();
        CreatePage(0x00110000);
        EXPECT_EQ(queued("remove Key Frame@FXU User PGM"),
                  c.reg ? std::vector<std::string>{"remove " + std::string(kPgm) + reg} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(KeyFramePages, FxuUserPgmShowsOnlyItsRegistersMode)
{
    fxu(2, true, 150);
    enter(0x61140000);
    const std::string path = std::string(kPgm) + "150";
    const struct {
        std::string path;
        const char* value;
        int lit;  // button on afterwards, 0 none changed
    } cases[] = {
        {path, "2", 34},
        {std::string(kPgm) + "151", "8", 34},
        {path, "5", 20},
        {path, "9", 20},
        {path, "-1", 20},
        {path, "8", 18},
        {"LOCAL@" + path, "0", 18},
    };
    for (const auto& c : cases) {
        tally(c.path.c_str(), c.value);
        h_.pass();
        EXPECT_EQ(BT_GetOnOff(c.lit), 1) << c.path << "#" << c.value;
    }
    // Bad button values send nothing.
    Net_TestReset();
    for (const char* v : {"9", "-1", "x"})
        press("LOCAL@Key Frame@FXU User PGM@Transition Mode", v);
    EXPECT_TRUE(queued("put ").empty());
    // A change of the selection or of a region's status opens the page again for the new
    // program: the old path is removed, the new one added.
    for (int msg : {LMSG_REGIONSTATUS, LMSG_REGSELCHANGE}) {
        GL_CreatePage = 0;
        SendMessage(msg, 0, 0, 0, 0);
        EXPECT_EQ(GL_CreatePage, 0x61140000u);
    }
    fxu(2, false, 150);
    fxu(7, true, 277);
    Net_TestReset();
    h_.pass();
    EXPECT_EQ(queued("Key Frame@FXU User PGM@Transition Mode@"),
              (Strings{"remove " + std::string(kPgm) + "150", "add " + std::string(kPgm) + "277"}));
    EXPECT_EQ(kf_fxuuserpgm_register(), 277);
    EXPECT_EQ(kf_fxuuserpgm_channels(), 2);
}

// Regions assigned to the timeline, in this priority order, all shown.
void timeline(std::initializer_list<int> order, std::initializer_list<int> alsoAssigned = {})
{
    KF_Init();
    int p = 0;
    for (int r : order) {
        KF_SetRegionAssigned(r, 1);
        KF_SetRegionDisplay(r, 0);
        KF_SetRegionPriority(p++, r);
    }
    for (int r : alsoAssigned) {
        KF_SetRegionAssigned(r, 1);
        KF_SetRegionDisplay(r, 2);
    }
}

std::vector<std::string> column(int list, int col)
{
    std::vector<std::string> out;
    for (int r = 0; r < LS_GetNData(list); ++r) {
        const char* t = LS_GetData(list, col, r);
        out.push_back(t ? t : "");
    }
    return out;
}

TEST_F(KeyFramePages, TimelineAssignListsAndEdits)
{
    timeline({0, 12}, {1, 43});
    enter(0x61150000);
    EXPECT_EQ(column(1, 0), (Strings{"1", "2", "3"}));
    EXPECT_EQ(column(1, 1), (Strings{"M/E-1", "FXU1", ""}));
    EXPECT_EQ(column(1, 2), (Strings{"ON", "ON", ""}));
    ASSERT_NE(regpages::knobRec(1), nullptr);
    EXPECT_EQ(regpages::knobRec(1)->max, 3);
    // M/E-1 Sub follows M/E-1 in the offered order.
    EXPECT_EQ(column(2, 1), (Strings{"M/E-1", "M/E-1 Sub", "M/E-2", "FXU1"}));

    // Delete and Display on the empty last row change nothing.
    touchRow(1, 2);
    press("LOCAL@Key Frame@Timeline Assign@Priority@Delete");
    press("LOCAL@Key Frame@Timeline Assign@Display");
    EXPECT_EQ(column(1, 1), (Strings{"M/E-1", "FXU1", ""}));
    // Insert M/E-2 at the end: it is appended and shown.
    touchRow(2, 2);
    press("LOCAL@Key Frame@Timeline Assign@Priority@Insert");
    EXPECT_EQ(column(1, 1), (Strings{"M/E-1", "FXU1", "M/E-2", ""}));
    EXPECT_EQ(column(1, 2), (Strings{"ON", "ON", "ON", ""}));
    // FXU1 inserted at row 1 moves to the top.
    touchRow(1, 0);
    touchRow(2, 3);
    press("LOCAL@Key Frame@Timeline Assign@Priority@Insert");
    EXPECT_EQ(column(1, 1), (Strings{"FXU1", "M/E-1", "M/E-2", ""}));
    // Display off keeps the row, Delete drops it.
    touchRow(1, 1);
    press("LOCAL@Key Frame@Timeline Assign@Display");
    EXPECT_EQ(column(1, 2), (Strings{"ON", "", "ON", ""}));
    turn(1, 3);
    press("LOCAL@Key Frame@Timeline Assign@Priority@Delete");
    EXPECT_EQ(column(1, 1), (Strings{"FXU1", "M/E-1", ""}));
    // Default: every assigned region shown, in the offered order.
    press("LOCAL@Key Frame@Timeline Assign@Priority@Default");
    EXPECT_EQ(column(1, 1), (Strings{"M/E-1", "M/E-1 Sub", "M/E-2", "FXU1", ""}));
    // Knob and list values outside their ranges are ignored.
    turn(1, 65);
    turn(1, 0);
    touchRow(2, 4);
    EXPECT_EQ(LS_GetNowLine(2), 3);
}

TEST_F(KeyFramePages, ActiveRegionGreysTheDisplayButton)
{
    timeline({0, 12});
    enter(0x61150000);
    EXPECT_FALSE(disabled(51));
    EXPECT_EQ(BT_GetOnOff(51), 1);  // M/E-1 is shown
    press("LOCAL@Key Frame@Timeline Assign@Active Region");
    h_.pass();
    EXPECT_EQ(GL_TimelineDisplayPriority, 1);
    EXPECT_EQ(queued("Timeline Display Priority"),
              (Strings{"put Info@Operation Setup Data@Timeline Display Priority#1"}));
    EXPECT_TRUE(disabled(51));
    EXPECT_EQ(BT_GetOnOff(49), 1);
    press("LOCAL@Key Frame@Timeline Assign@Active Region");
    h_.pass();
    EXPECT_EQ(GL_TimelineDisplayPriority, 0);
    EXPECT_FALSE(disabled(51));
}

TEST_F(KeyFramePages, LeavingTimelineAssignSendsEveryRegion)
{
    timeline({12, 0});
    KF_SetRegionDisplay(0, 1);
    enter(0x61150000);
    Net_TestReset();
    CreatePage(0x00110000);
    const Strings lines = queued("put Info@Operation Setup Data@Timeline Region ");
    ASSERT_EQ(lines.size(), 128u);
    for (int i = 0; i < 64; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(lines[2 * i].rfind("put Info@Operation Setup Data@Timeline Region Display#" + n + ",", 0), 0u)
            << lines[2 * i];
        EXPECT_EQ(lines[2 * i + 1].rfind("put Info@Operation Setup Data@Timeline Region Priority#" + n + ",", 0), 0u)
            << lines[2 * i + 1];
    }
    EXPECT_EQ(lines[0], "put Info@Operation Setup Data@Timeline Region Display#1,1");
    EXPECT_EQ(lines[1], "put Info@Operation Setup Data@Timeline Region Priority#1,12");
    EXPECT_EQ(lines[3], "put Info@Operation Setup Data@Timeline Region Priority#2,0");
    EXPECT_EQ(lines[5], "put Info@Operation Setup Data@Timeline Region Priority#3,255");
}

// Each page lights its own Key Frame tab, and its page-jump number opens it.
TEST_F(KeyFramePages, PagesAreReachedByTheirTabsAndByPageJump)
{
    const struct {
        const char* field;
        const PageRecord* row;
    } pages[] = {{"6114", PageRows_KeyFrameFxuUserPgm}, {"6115", PageRows_KeyFrameTlAssign},
                 {"6117", PageRows_KeyFrameRegionSelect}};
    for (const auto& p : pages) {
        EXPECT_EQ(win_field_page_id(p.field), p.row->id) << p.field;
        EXPECT_TRUE(regpages::litsItsOwnTab(*p.row)) << p.field;
        EXPECT_FALSE(regpages::notYetBuilt(p.row->id)) << p.field;
    }
}

TEST_F(KeyFramePages, PagesDrawnWhole)
{
    fxu(2, true, 150);
    fxu(5, true, 230);
    enter(0x61140000);
    tally((std::string(kPgm) + "150").c_str(), "5");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/effect/data/kf_fxuuserpgm.png", 0, 0, 800, 600, kWrite), 0);
    timeline({0, 12, 43}, {1});
    KF_SetRegionDisplay(12, 1);
    enter(0x61150000);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/effect/data/kf_tlassign.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
