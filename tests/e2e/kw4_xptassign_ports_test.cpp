// Table Button Assign with the real programs: a button of Table2 assigned to a pair on the page
// reaches procsim's panel as the button's word, the echo comes back through the daemon's list
// and fills the row; an inhibit keeps the button's pair, sets bit 15 and greys the row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/xptassign.h"
#include "pages/pnlsetup/xptmodel.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_XptAssign})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4XptAssignRoad : public RoadTest {
protected:
    void SetUp() override
    {
        SubXptTableNo = 1;
        SubXptAssignSelect = 0;
        XptAssignSelect = 1;
        openRoad(rows(), {});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        memset(SubXptAssign, 0, sizeof SubXptAssign);
        SubXptTableNo = 1;
    }
    // The centre of a button of the work area's grid.
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
};

TEST_F(Kw4XptAssignRoad, AssignAndInhibitReachThePanelAndComeBackToTheRow)
{
    GL_CreatePage = 0x73220001;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73220001u; }));
    knob(1, 2);
    ASSERT_TRUE(pump([] { return strcmp(TableName, "Table2") == 0; }));
    pumpFor(200);  // the table's reads answered
    control_.received();

    knob(3, 40);
    knob(2, 5);
    press(35);  // Set
    const std::string got = control_.receivedUntil("panel 00 04 00 08 00 0A 90 00 02 05 00 28");
    EXPECT_NE(got.find("panel 00 04 00 08 00 0A 90 00 02 05 00 28"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return SubXptAssign[1][5].pair == 40; })) << sentText();
    EXPECT_STREQ(LS_GetData(1, 1, 4), "40");
    EXPECT_EQ(List[0].status[4][0], LST_NORMAL);

    // Button 3 gets pair 7, then its inhibit: the panel sees the pair with bit 15.
    knob(3, 7);
    knob(2, 3);
    press(35);
    ASSERT_TRUE(pump([] { return SubXptAssign[1][3].pair == 7; }));
    press(49);  // Inhibit
    const std::string inh = control_.receivedUntil("panel 00 04 00 08 00 0A 90 00 02 03 80 07");
    EXPECT_NE(inh.find("panel 00 04 00 08 00 0A 90 00 02 03 80 07"), std::string::npos) << inh;
    ASSERT_TRUE(pump([] { return SubXptAssign[1][3].inhibit == 1; }));
    EXPECT_EQ(List[0].status[2][0] & 1, LST_GREY);
}

}  // namespace
