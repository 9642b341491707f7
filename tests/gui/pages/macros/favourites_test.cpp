// Favourites mirror: shortcut tallies, button colours and the lines that write buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "app/page.h"
#include "pages/macros/favourites.h"
#include "services/mmregs.h"

// Checks the favourites mirror, from the tallies that fill it to the lines sent to change it.
// Group and button tallies land in util_pages and unit_group_name; the add and edit calls read
// those together with the page table and the current page, and queue text lines. The fixture
// supplies a small page table and an unconnected, emptied queue, and the tests only peek at that
// queue, so an expected list holds everything queued since the test began. The bar conversion is
// checked separately and needs no fixture.
TEST(ConvBarToRetTest, EachModeHandlesTheBar)
{
    // Mode 0 turns a bar into a line break, 1 into a space, and 2 removes it; the row with -1
    // expects removal too.
    struct Case {
        int mode;
        const char* in;
        const char* out;
    } cases[] = {
        {0, "Group|Name|", "Group\nName\n"},
        {1, "Group|Name", "Group Name"},
        {2, "Group|Name", "GroupName"},
        {-1, "|", ""},
        {0, "", ""},
        {1, "plain", "plain"},
    };
    for (const Case& c : cases) {
        char out[32];
        conv_bar_to_ret(c.mode, c.in, out);
        EXPECT_STREQ(c.out, out) << c.mode << " " << c.in;
    }
}

namespace {
PageRecord g_pages[] = {
    {0x71440002, {"File", "Macro", "Menu Macro Edit"}, {{0, nullptr, 0}}, 0},
    {0x00210000, {"Home", "Favorites", ""}, {{0, nullptr, 0}}, 0},
    {0x73130100, {"Engineering Setup", "System", "Format"}, {{0, nullptr, 0}}, 0},
    {0x00990000, {"", "Hidden"}, {{0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

class FavouritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(g_pages);
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        Favourites_Reset();
        // Tests set the current page and TearDown leaves it, so it is cleared at the start.
        GL_NowPage = 0;
    }
    void TearDown() override
    {
        Net_TestReset();
        Favourites_Reset();
        // Takes the table away again, so that later tests don't look up names in these rows.
        Page_SetTable(nullptr);
    }
};
}  // namespace

TEST_F(FavouritesTest, ShortcutTallyStoresPageAndMacroButtons)
{
    // The fields are button, kind, hexadecimal value, colour and name. Group 3 and button 4 count
    // from 1, the mirror from 0, hence util_pages[2][3].
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "4,0,71440002,2,Menu|Macro"));
    const ShortcutButton& p = util_pages[2][3];
    EXPECT_EQ(FAV_KIND_PAGE, p.kind);
    EXPECT_EQ(0x71440002u, p.value);
    EXPECT_STREQ("7144. 2", p.label);
    EXPECT_EQ(2, p.colour);
    EXPECT_STREQ("Menu|Macro", p.name);

    // Kind 1 is a macro. Its tallied colour is 0, yet the lookup below expects 8 for this button.
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "5,1,00000023,0,Run 23"));
    EXPECT_STREQ("MMCR 23", util_pages[2][4].label);
    // With a zero low half the label is the high half alone, unlike "7144. 2" above.
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "6,0,00110000,7,Top"));
    EXPECT_STREQ("0011", util_pages[2][5].label);

    // The group index counts from 0 while the colour lookup takes buttons from 1.
    unit_groups_idx = 2;
    EXPECT_EQ(2, get_now_btn_color(4));
    EXPECT_EQ(8, get_now_btn_color(5));
    EXPECT_EQ(7, get_now_btn_color(6));
    EXPECT_EQ(0, get_now_btn_color(1));
    EXPECT_EQ(0, get_now_btn_color(0));   // outside 1..15
    EXPECT_EQ(0, get_now_btn_color(16));
    // Fifteen buttons less the three filled above leave 12.
    EXPECT_EQ(12, add_faverite_set_data_area());
}

TEST_F(FavouritesTest, BadOrClearingTallies)
{
    ASSERT_EQ(0, shortcut_menu_data_tally(1, "1,0,71440002,2,Name"));
    EXPECT_EQ(-1, shortcut_menu_data_tally(1, "1,0,71440002,2"));           // four fields
    EXPECT_EQ(-1, shortcut_menu_data_tally(1, "1,0,71440002,2,a,b"));       // six fields
    EXPECT_EQ(-1, shortcut_menu_data_tally(11, "1,0,71440002,2,Name"));     // no group 11
    EXPECT_EQ(-1, shortcut_menu_data_tally(1, "16,0,71440002,2,Name"));     // no button 16
    // The first tally still stands after the four refused ones.
    EXPECT_EQ(0x71440002u, util_pages[0][0].value);
    // A value of 0 empties the button, and the name sent with it is dropped as well.
    ASSERT_EQ(0, shortcut_menu_data_tally(1, "1,0,0,2,Name"));
    EXPECT_EQ(0u, util_pages[0][0].value);
    EXPECT_STREQ("", util_pages[0][0].name);

    ASSERT_EQ(0, shortcut_menu_group_name_tally(10, "A group name longer than twenty-four"));
    // Exactly 24 characters are kept, and group 10 is stored at index 9.
    EXPECT_STREQ("A group name longer than", unit_group_name[9]);
    EXPECT_EQ(-1, shortcut_menu_group_name_tally(0, "x"));
}

TEST_F(FavouritesTest, AddPageOnScreenNamesTheGroupFirstAndUsesTheFirstEmptyButton)
{
    // Button 1 is taken, so the page goes to button 2. The group has no name yet, which is why a
    // name line is expected ahead of the button line.
    shortcut_menu_data_tally(1, "1,0,00110000,3,Top");
    GL_NowPage = 0x71440002;
    add_favorite_put_shortcut_set();
    std::vector<std::string> want = {
        "put Info@Operation Setup Data@Group Name@1#,Group Name|#1\n",
        "put Info@Operation Setup Data@Shortcut Name@1#2,0,71440002,0,Menu Macro Edit\n",
    };
    EXPECT_EQ(want, Net_PeekTextQueue());
    EXPECT_EQ(1, shortcut_redraw);
}

TEST_F(FavouritesTest, AddToAFullGroupWritesNothing)
{
    // With a group name present, no name line is due either, so the queue must stay empty.
    shortcut_menu_group_name_tally(1, "Mine");
    for (int i = 1; i <= 15; i++)
        shortcut_menu_data_tally(1, (std::to_string(i) + ",0,00110000,0,x").c_str());
    add_favorite_put_shortcut_set();
    EXPECT_TRUE(Net_PeekTextQueue().empty());
}

TEST_F(FavouritesTest, EditSetsKeepNameAndColourOfAUsedButton)
{
    shortcut_menu_group_name_tally(1, "Mine");
    shortcut_menu_data_tally(1, "3,0,00110000,5,Keep,me");  // six fields: refused
    shortcut_menu_data_tally(1, "3,0,00110000,5,Keep");
    // The selection counts from 0: 2 is button 3, which keeps colour 5 and "Keep"; 3 is the empty
    // button 4, which gets colour 0 and a name looked up from the page.
    page_select_idx = 2;
    edit_put_shortcut_page_set(0x73130000);
    page_select_idx = 3;
    edit_put_shortcut_page_set(0x73130000);  // variant row found once bits 15..8 are cleared
    // The name expected here is MMCR23, not Format: the line queued just before has not filled the
    // mirror, so button 4 still counts as empty.
    edit_put_shortcut_macro_set(0x23);
    std::vector<std::string> want = {
        "put Info@Operation Setup Data@Shortcut Name@1#3,0,73130000,5,Keep\n",
        "put Info@Operation Setup Data@Shortcut Name@1#4,0,73130000,0,Format\n",
        "put Info@Operation Setup Data@Shortcut Name@1#4,1,00000023,0,MMCR23\n",
    };
    EXPECT_EQ(want, Net_PeekTextQueue());
}

TEST_F(FavouritesTest, PageNames)
{
    char name[32];
    EXPECT_STREQ("Menu Macro Edit", page_to_name(0x71440002, name, sizeof name));
    EXPECT_STREQ("Favorites", page_to_name(0x00210000, name, sizeof name));  // empty last level
    EXPECT_STREQ("", page_to_name(0x00990000, name, sizeof name));           // empty first name
    EXPECT_STREQ("", page_to_name(0x12345678, name, sizeof name));
    // With this page current, the result is "Pattern" even though the table has a row for the page
    // asked about.
    GL_NowPage = 0x15510000;
    EXPECT_STREQ("Pattern", page_to_name(0x71440002, name, sizeof name));
}
