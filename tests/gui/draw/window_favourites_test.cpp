// The page-jump window's favourites mode: the mode column, the edit commands on the slots of
// a user set, the colour palette and the user files that keep the sets.
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "draw/window_internal.h"
#include "support/screenshot.h"
#include "util/log.h"
#include "window_fixture.h"

using namespace panetest;
using namespace windowtest;

namespace {

// Middles of the mode column's buttons: Top/Set, User 1/ReName, ..., User 5/COLOR, Edit/Exit.
const int kColumnX = 143;
const int kColumnY[7] = {134, 189, 244, 299, 354, 409, 479};

class PageJumpFavouritesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        dir_ = h_.root().path() + "/mnt/data/TopMenu";
        mkdir(dir_.c_str(), 0755);
        GL_TOP_MENU_EXP = 1;
        TopMenu_ResetFavourites();
    }
    void TearDown() override
    {
        CloseWindow();
        GL_TOP_MENU_EXP = 0;
        TopMenu_ResetFavourites();
        WindowTest::TearDown();
    }
    static void column(int button)
    {
        down(kColumnX, kColumnY[button]);
        wait();
    }
    // The record of a slot as the user file of the set holds it.
    std::string record(int set, int slot)
    {
        std::ifstream f(dir_ + "/user_date" + std::to_string(set) + ".usa", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (all.size() != TOPMENU_SET_SIZE)
            return "size " + std::to_string(all.size());
        return all.substr(slot * TOPMENU_SLOT_SIZE, TOPMENU_SLOT_SIZE);
    }
    static uint32_t pageOf(const std::string& r)
    {
        return (uint8_t)r[0] | (uint8_t)r[1] << 8 | (uint8_t)r[2] << 16 | (uint32_t)(uint8_t)r[3] << 24;
    }
    static std::string labelOf(const std::string& r) { return r.c_str() + 6; }
    void openPage()
    {
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        tick();
    }
    std::string dir_;
};

TEST_F(PageJumpFavouritesTest, SetStoresThePageOnScreenAndTheUserSetJumpsToIt)
{
    openPage();
    column(6);  // Edit: "Set" is chosen
    g_nowPage = 0x73210020;
    press(0x111);
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);  // Set keeps the window open
    std::string r = record(1, 0);
    EXPECT_EQ(pageOf(r), 0x73210020u);
    EXPECT_EQ(labelOf(r), "7321.20");
    EXPECT_EQ((uint8_t)r[4], 0xFF);
    g_nowPage = 0x11000000;
    press(0x112);
    EXPECT_EQ(labelOf(record(1, 1)), "1100");
    press(0x111);  // Set needs an empty slot
    EXPECT_EQ(pageOf(record(1, 0)), 0x73210020u);
    tick();
    savePng("window_favourites_edit");
    EXPECT_EQ(differsFromReference("window_favourites_edit", 105, 90, 330, 450), 0);

    column(6);  // Exit
    column(1);  // User 1
    press(0x112);  // a page the table lacks: the window closes, no page is asked for
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(g_created, 0u);
    openPage();  // User 1 is still chosen
    press(0x111);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(g_created, 0x73210020u);
}

TEST_F(PageJumpFavouritesTest, UserSetsComeFromTheFilesAndTopKeepsTheTopMenuKeys)
{
    std::string set(TOPMENU_SET_SIZE, '\0');
    const uint32_t page = 0x01000000;
    set.replace(5 * TOPMENU_SLOT_SIZE, 4, std::string((const char*)&page, 4));  // row 2, column 2
    set.replace(5 * TOPMENU_SLOT_SIZE + 4, 2, "\x02\x05");
    set.replace(5 * TOPMENU_SLOT_SIZE + 6, 18, std::string(18, 'x'));  // no end: cut on reading
    std::ofstream(dir_ + "/user_date3.usa", std::ios::binary) << set;
    openPage();
    down(160, 130);  // where the Home key stands in the normal mode: the "Top" button
    EXPECT_TRUE(tallies().empty());
    press(0x111);  // "Top" chosen: the top-menu keys as usual
    EXPECT_EQ(tallies(), std::vector<std::string>{"TopMenu#M/E-1"});

    openPage();
    column(3);  // User 3
    tick();
    savePng("window_favourites_user3");
    EXPECT_EQ(std::string((const char*)TopMenu_UserSets() + 2 * TOPMENU_SET_SIZE +
                          5 * TOPMENU_SLOT_SIZE + 6),
              std::string(17, 'x'));
    press(0x122);
    EXPECT_EQ(g_created, page);
    // The set survives openings: User 3 is still chosen.
    openPage();
    press(0x122);
    EXPECT_EQ(g_created, page);
}

TEST_F(PageJumpFavouritesTest, PaletteColoursRenameAndDeleteChangeTheSlot)
{
    openPage();
    column(6);
    g_nowPage = 0x73210020;
    press(0x111);
    column(5);  // COLOR
    column(5);  // again: the palette shows
    tick();
    savePng("window_favourites_palette");
    EXPECT_EQ(differsFromReference("window_favourites_palette", 105, 90, 330, 450), 0);
    down(372 + 20, 133 + 20);  // button colour 3
    down(256 + 20, 339 + 20);  // character colour 5
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
    column(2);  // a blank command hides the palette
    column(5);  // COLOR chosen again, palette hidden
    press(0x111);
    std::string r = record(1, 0);
    EXPECT_EQ((uint8_t)r[4], 3);
    EXPECT_EQ((uint8_t)r[5], 5);
    EXPECT_EQ(labelOf(r), "7321.20");

    column(1);  // ReName: the keyboard with the label, back to the page-jump window after Enter
    press(0x111);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_STREQ(Window_Caption(), "Name");
    EXPECT_STREQ(Window_Input(), "7321.20");
    WindowProc(MSG_KEY, 12, 0, 0, 0);  // Clear
    WindowProc(MSG_KEY, 'a', 0, 0, 0);
    press(768);  // Shift + backslash key: "|"
    press(284);
    WindowProc(MSG_KEY, 'b', 0, 0, 0);
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
    EXPECT_STREQ(Window_Caption(), "Page");
    EXPECT_EQ(labelOf(record(1, 0)), "a|b");

    column(6);  // edit mode again (the reopened window starts in the normal mode)
    column(4);  // Delete
    press(0x111);
    r = record(1, 0);
    EXPECT_EQ(pageOf(r), 0u);
    EXPECT_EQ(labelOf(r), "");
    EXPECT_EQ((uint8_t)r[4], 0xFF);
    EXPECT_EQ((uint8_t)r[5], 0xFF);
}

TEST_F(PageJumpFavouritesTest, DefaultClearsTheChosenColours)
{
    openPage();
    column(6);
    g_nowPage = 0x73210020;
    column(5);
    column(5);
    down(198 + 5, 133 + 5);  // button colour 0: recorded, the window stays open
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
    down(331 + 10, 473 + 10);  // "Color\nDefault"
    tick();
    EXPECT_EQ(rgb(335, 478), 0xB4B4B4u);  // pressed
    tick(20);
    EXPECT_EQ(rgb(335, 478), 0x6E7E7Bu);  // released after 20 ticks
    column(0);  // Set
    press(0x113);
    EXPECT_EQ((uint8_t)record(1, 2)[4], 0xFF);
}

TEST_F(PageJumpFavouritesTest, AGuardedNumberInTheFieldHoldsTheSlotBack)
{
    openPage();
    column(6);
    g_nowPage = 0x73210020;
    press(0x111);
    column(6);
    column(1);
    for (int i = 0; i < 2; ++i) {
        for (char c : std::string("5827"))
            press(16 + (c - '0'));
        press(0x111);
        EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
        EXPECT_EQ(Window_Refused(), 1);
        EXPECT_EQ(g_created, 0u);
    }
    for (char c : std::string("5827"))
        press(16 + (c - '0'));
    press(0x111);  // the third time the gate is open
    EXPECT_EQ(g_created, 0x73210020u);
}

TEST_F(PageJumpFavouritesTest, UserFilesReadWholeRecordsAndStayAloneOnARamDisk)
{
    uint8_t set[TOPMENU_SET_SIZE];
    memset(set, 0xAA, sizeof set);
    std::ofstream(dir_ + "/user_date4.usa", std::ios::binary) << std::string(30, '\x11');
    EXPECT_EQ(top_menu_file_load(4, set), 0);
    EXPECT_EQ(set[0], 0x11);
    EXPECT_EQ(set[TOPMENU_SLOT_SIZE - 1], 0);  // the label always ends
    EXPECT_EQ(set[TOPMENU_SLOT_SIZE], 0xAA);   // the half record is not taken
    EXPECT_EQ(top_menu_file_load(5, set), 0);  // no file: the set stays
    EXPECT_EQ(set[TOPMENU_SLOT_SIZE], 0xAA);
    EXPECT_EQ(top_menu_file_load(6, set), -1);

    GL_IsRamDisk = 1;
    EXPECT_EQ(top_menu_file_save(5, set), -1);
    EXPECT_EQ(top_menu_file_load(4, set), -1);
    GL_IsRamDisk = 0;
    struct stat st;
    EXPECT_NE(stat((dir_ + "/user_date5.usa").c_str(), &st), 0);
    EXPECT_EQ(top_menu_file_save(5, set), 0);
    EXPECT_EQ(stat((dir_ + "/user_date5.usa").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, TOPMENU_SET_SIZE);
}

// The bytes of a user file as it stands on disk.
std::string fileBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// One slot record: page id little-endian, button and character colour, label.
std::string slotRecord(uint32_t page, uint8_t button, uint8_t character, const std::string& label)
{
    std::string r(TOPMENU_SLOT_SIZE, '\0');
    for (int i = 0; i < 4; ++i)
        r[i] = (char)(page >> (8 * i));
    r[4] = (char)button;
    r[5] = (char)character;
    r.replace(6, std::min<size_t>(label.size(), 18), label.substr(0, 18));
    return r;
}

TEST_F(PageJumpFavouritesTest, UserFilesKeepTheirLayoutAndAllFiveSetsGoRoundTrip)
{
    uint8_t* sets = TopMenu_UserSets();
    const std::string first = slotRecord(0x73210020, 3, 0xFF, "Key|Frame");
    memcpy(sets, first.data(), first.size());
    ASSERT_EQ(top_menu_file_save(1, sets), 0);
    const std::string onDisk = fileBytes(dir_ + "/user_date1.usa");
    ASSERT_EQ(onDisk.size(), 672u);
    EXPECT_EQ(onDisk.substr(0, 10), std::string("\x20\x00\x21\x73\x03\xFF\x4B\x65\x79\x7C", 10));
    EXPECT_EQ(onDisk.substr(24), std::string(672 - 24, '\0'));

    // Five different sets out and back in.
    for (int n = 1; n <= 5; ++n)
        for (int r = 0; r < 28; ++r) {
            const std::string rec = slotRecord(0x11000000u + (n << 16) + r, (uint8_t)(r % 8), (uint8_t)((r + n) % 9),
                                               "S" + std::to_string(n) + "|R" + std::to_string(r));
            memcpy(sets + (n - 1) * TOPMENU_SET_SIZE + r * TOPMENU_SLOT_SIZE, rec.data(), rec.size());
        }
    const std::vector<uint8_t> want(sets, sets + 5 * TOPMENU_SET_SIZE);
    for (int n = 1; n <= 5; ++n)
        ASSERT_EQ(top_menu_file_save(n, sets + (n - 1) * TOPMENU_SET_SIZE), 0);
    memset(sets, 0, 5 * TOPMENU_SET_SIZE);
    for (int n = 1; n <= 5; ++n)
        ASSERT_EQ(top_menu_file_load(n, sets + (n - 1) * TOPMENU_SET_SIZE), 0);
    EXPECT_EQ(std::vector<uint8_t>(sets, sets + 5 * TOPMENU_SET_SIZE), want);
    EXPECT_EQ(top_menu_file_save(0, sets), -1);
    EXPECT_EQ(top_menu_file_load(-3, sets), -1);
}

TEST_F(PageJumpFavouritesTest, ShortLongAndOddUserFilesFillOnlyTheWholeRecordsTheyHold)
{
    std::string full;
    for (int r = 0; r < 30; ++r)  // more than a set: 720 bytes to cut from
        full += slotRecord(0x01000000u + r, 1, 2, "Slot " + std::to_string(r));
    struct Case {
        const char* what;
        int size;  // -1: the file is a folder
        int records;
    } cases[] = {{"empty", 0, 0}, {"100 bytes", 100, 4}, {"700 bytes", 700, 28}, {"a folder", -1, 0}};
    const std::string path = dir_ + "/user_date2.usa";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.size < 0)
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        else
            std::ofstream(path, std::ios::binary) << full.substr(0, c.size);
        uint8_t set[TOPMENU_SET_SIZE];
        memset(set, 0xAA, sizeof set);
        EXPECT_EQ(top_menu_file_load(2, set), 0);
        for (int r = 0; r < 28; ++r) {
            const std::string got((const char*)set + r * TOPMENU_SLOT_SIZE, TOPMENU_SLOT_SIZE);
            EXPECT_EQ(got, r < c.records ? full.substr(r * TOPMENU_SLOT_SIZE, TOPMENU_SLOT_SIZE)
                                         : std::string(TOPMENU_SLOT_SIZE, '\xAA'))
                << r;
        }
        // Writing over a folder fails quietly and leaves it.
        EXPECT_EQ(top_menu_file_save(2, set), 0);
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(S_ISDIR(st.st_mode), c.size < 0);
        if (c.size < 0)
            rmdir(path.c_str());
        else
            unlink(path.c_str());
    }
}

TEST_F(PageJumpFavouritesTest, OddColoursAndLabelsOfBarsDrawAsNoColourAndWhite)
{
    // Slot 0 with colour indexes past the palette, slot 1 with none: they look the same. Both
    // labels are all line breaks.
    const std::string bars(17, '|');
    std::string set = slotRecord(0x73210020, 9, 200, bars) + slotRecord(0x73210020, 0xFF, 0xFF, bars) +
                      slotRecord(0x73210020, 0xFF, 0xFF, "Label");
    set.resize(TOPMENU_SET_SIZE, '\0');
    std::ofstream(dir_ + "/user_date1.usa", std::ios::binary) << set;
    openPage();
    column(1);  // User 1
    tick();
    savePng("window_favourites_oddslots");
    auto keyRect = [](int id) {
        const WindowKey* k = W.keys;
        while (k->id > 0 && k->id != id)
            ++k;
        return shot::grab(W.winX + k->x1, W.winY + k->y1, k->x2 - k->x1 + 1, k->y2 - k->y1 + 1);
    };
    EXPECT_EQ(keyRect(0x111), keyRect(0x112));
    EXPECT_NE(keyRect(0x112), keyRect(0x113));  // the label shows at all
}

TEST(HslColour, ColourBarsComeOutAsTheirScreenColours)
{
    struct Case {
        int format;
        double l, s, h;
        unsigned rgb;
    } cases[] = {
        {0, 100.0, 0.0, 0.0, 0xFFFFFF},  {0, 92.7, 84.2, 174.7, 0xFFFF00},
        {0, 78.7, 86.1, 282.9, 0x00FFFF}, {0, 71.5, 100.0, 229.6, 0x00FF00},
        {0, 7.2, 84.2, 354.7, 0x0000FF},  {1, 41.3, 100.0, 51.6, 0xFF00FF},
        {1, 29.9, 98.8, 108.6, 0xFF0000}, {1, 0.0, 0.0, 0.0, 0x000000},
    };
    for (const Case& c : cases) {
        int rgb = -1;
        EXPECT_EQ(HSLtoRGB(c.format, &rgb, c.h, c.s, c.l), 0) << c.l;
        for (int shift : {0, 8, 16})  // the table's 0.1 steps leave a step or two of error
            EXPECT_NEAR((rgb >> shift) & 0xFF, (int)(c.rgb >> shift) & 0xFF, 3) << c.l;
    }
    int rgb = 0;
    EXPECT_EQ(HSLtoRGB(0, &rgb, 0, 100, 100), -1);  // full chroma on white: outside the range
    EXPECT_EQ(rgb & 0xFF, 0xFE);                    // still written, blue held to 254
}

}  // namespace
