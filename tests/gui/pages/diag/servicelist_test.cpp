// Page 5827, the service list: every row names a page that is built or known to be unbuilt,
// the texts come from the page table, and the touch, the knob and Jump.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gui/pages/diag/service_page_fixture.h"
#include "pages/diag/servicelist.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Checks the service list against the program's page table: its rows and texts, the page each row
// opens, and the selection shared by the list and the knob. The expected results are worked out
// from PageTable and PageTable_NotYetBuilt through row() and unbuilt(). The selection is the
// global selected_sel_idx, counted from 0, while the knob counts from 1, so the tests convert
// between the two.
const PageRecord* row(PageId id)
{
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
        if (r->id == id)
            return r;
    return nullptr;
}

// The list ends with a zero id, so 0 itself is never reported as unbuilt.
bool unbuilt(PageId id)
{
    for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
        if (*n == id)
            return true;
    return false;
}

class ServiceListPageTest : public svcfix::ServicePageTest {
protected:
    void SetUp() override
    {
        ServicePageTest::SetUp();
        // The selection outlives a visit to the page, so its value is kept here and put back after
        // the base class has closed the page; each test starts on row 0.
        kept_.keep(selected_sel_idx);
        selected_sel_idx = 0;
    }
    void TearDown() override
    {
        ServicePageTest::TearDown();
        kept_.restore();
    }
    void enter() { show(SERVICELIST_PAGE); }
    static const KnobRecord* knob()
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == 0x01)
                return &Knob[i];
        return nullptr;
    }
    pagefix::Kept kept_;
};

TEST_F(ServiceListPageTest, EveryRowNamesABuiltPageOrOneKnownUnbuiltWithItsTexts)
{
    enter();
    ASSERT_EQ(secret_menus_num, SECRET_MENUS_MAX);
    ASSERT_EQ(LS_GetNData(1), secret_menus_num);
    for (int i = 0; i < secret_menus_num; ++i) {
        const SecretMenu& m = secret_menus[i];
        SCOPED_TRACE(m.id);
        EXPECT_EQ(m.id & 0xFFFF, 0u) << "the rows open sub-page 0";
        EXPECT_STREQ(LS_GetData(1, 0, i), std::to_string(i + 1).c_str());
        const PageRecord* r = row(m.id);
        ASSERT_TRUE(r || unbuilt(m.id)) << "a row to a page neither built nor listed unbuilt";
        if (!r) {
            EXPECT_STREQ(m.number, "");
            continue;
        }
        char number[8];
        // The upper half of a page id is its number in four hexadecimal digits; the lower half is
        // the sub-page.
        snprintf(number, sizeof number, "%04X", m.id >> 16);
        EXPECT_STREQ(LS_GetData(1, 1, i), number);
        const char* last = "";
        // A page has up to eight names, ended by a null or empty one, and the list shows the last
        // of them.
        for (int k = 0; k < 8 && r->names[k] && *r->names[k]; ++k)
            last = r->names[k];
        EXPECT_STREQ(LS_GetData(1, 2, i), last);
        EXPECT_NE(*last, 0);
    }
    screenshot("service_list.png");
}

TEST_F(ServiceListPageTest, JumpOpensTheSelectedRowsPageOrStaysOnAnUnbuiltOne)
{
    for (int i = 0; i < secret_menus_num; ++i) {
        const PageId target = secret_menus[i].id;
        SCOPED_TRACE(target);
        enter();
        SendMessage(LMSG_KNOBVAR, 0x01, i + 1, 0, 0);
        EXPECT_EQ(selected_sel_idx, i);
        EXPECT_TRUE(LS_IsSelected(1, i));
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Secret Menu List@Jump", (MsgArg) "*", 0, 0);
        h_.pass(3);
        // For a row whose page is unbuilt, Jump leaves the list on screen.
        EXPECT_EQ(GL_NowPage, row(target) ? target : SERVICELIST_PAGE);
    }
    // The selection lasts between visits.
    enter();
    EXPECT_EQ(selected_sel_idx, secret_menus_num - 1);
    ASSERT_NE(knob(), nullptr);
    EXPECT_EQ((int)knob()->value, secret_menus_num);
}

TEST_F(ServiceListPageTest, TouchAndKnobSelectOneRowAndTheKnobRefusesOutsideItsRange)
{
    enter();
    ASSERT_NE(knob(), nullptr);
    EXPECT_EQ(knob()->min, 1);
    EXPECT_EQ(knob()->max, 10);
    struct Case {
        int type, value;
        int selected, knob;
    } cases[] = {
        {LMSG_LISTSEL, 9, 9, 10},  // row 10 sets the knob to 10
        {LMSG_LISTSEL, 2, 2, 3},
        {LMSG_LISTSEL, 15, 9, 10}, // past the last row: the last
        {LMSG_KNOBVAR, 5, 4, 5},
        {LMSG_KNOBVAR, 0, 4, 5},   // refused
        {LMSG_KNOBVAR, 11, 4, 5},  // refused
        {LMSG_KNOBVAR, 10, 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value));
        SendMessage(c.type, 1, c.value, 0, 0);
        EXPECT_EQ(selected_sel_idx, c.selected);
        for (int i = 0; i < secret_menus_num; ++i)
            EXPECT_EQ(LS_IsSelected(1, i) != 0, i == c.selected) << i;
        // The knob is compared after a touch only, because a knob message sent by the test reports
        // a value without turning the knob itself.
        if (c.type == LMSG_LISTSEL)
            EXPECT_EQ((int)knob()->value, c.knob);
    }
    // The ten rows allow 1 to 10; values just outside return -1.
    EXPECT_EQ(secret_menu_knob(0), -1);
    EXPECT_EQ(secret_menu_knob(11), -1);
    EXPECT_EQ(secret_menu_knob(10), 0);
}

}  // namespace
