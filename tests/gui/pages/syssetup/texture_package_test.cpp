// The texture package page: the picture rules (header, size classes, names), the list file and
// INSTALL.CFG texts, reading an old list file back, and the page's assign, move, delete,
// capacity and Make Package checks on pictures in a USB folder below the test's PANEL_ROOT.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "draw/pane_internal.h"
#include "draw/window_internal.h"
#include "gui/pages/syssetup/texture_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/syssetup/install.h"
#include "pages/syssetup/texture_package.h"
#include "services/filexfer.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// Two kinds of checks run here. The rule tests call the TexturePkg functions directly on the
// global slot table, the size-class counts and the free-unit counter, while the page tests enter
// the page, play the file search's answers and the operator's clicks as messages, then read those
// same globals, the open pane and the queued requests. Because this state is global, each fixture
// sets it up again before a test. In the page tests the order matters: entering starts a search,
// pictures are reported under that search's label, and only then can they be assigned by their
// place in the sorted list.
std::string bmp(uint32_t w, uint32_t h, int bits = 24, size_t cut = 0) { return bmpFile(w, h, bits, cut); }

TEST(TexturePackageRules, PicturesAreSizedAndCheckedByTheirHeader)
{
    // A side is counted in steps of 128 pixels and rounded up to 1, 2, 4 or 8. For 300 x 100, 300
    // needs 3 steps and becomes 4, while 100 becomes 1. 128 still gives 1 and 129 already gives 2.
    // 1024 is the largest side taken, and only 24 bits per pixel pass. The cuts at 10 and 53 bytes
    // both end inside the 54-byte header.
    struct {
        std::string file;
        int rc, sizeX, sizeY;
    } cases[] = {
        {bmp(300, 100), 0, 4, 1},      {bmp(128, 129), 0, 1, 2},     {bmp(1024, 1024), 0, 8, 8},
        {bmp(1, 1), 0, 1, 1},          {bmp(257, 512), 0, 4, 4},     {bmp(1025, 10), -1, 0, 0},
        {bmp(10, 1025), -1, 0, 0},     {bmp(10, 0), -1, 0, 0},       {bmp(0, 10), -1, 0, 0},
        {bmp(64, 64, 32), -1, 0, 0},   {bmp(64, 64, 8), -1, 0, 0},   {bmp(64, 64, 24, 10), -1, 0, 0},
        {bmp(64, 64, 24, 53), -1, 0, 0}, {bmp(64, 0xFFFFFFF0u), -1, 0, 0},  // a top-down height
    };
    for (const auto& c : cases) {
        int x = 0, y = 0;
        EXPECT_EQ(TexturePkg_CheckHeader((const uint8_t*)c.file.data(), c.file.size(), &x, &y), c.rc);
        if (c.rc == 0) {
            EXPECT_EQ(x, c.sizeX);
            EXPECT_EQ(y, c.sizeY);
        }
    }
    // The length claims a whole header, so the null data pointer itself has to be caught. The
    // output pointers are null as well.
    EXPECT_EQ(TexturePkg_CheckHeader(nullptr, 54, nullptr, nullptr), -1);
}

TEST(TexturePackageRules, NamesArePlainShortPictureNames)
{
    // The check has three results: 1 for a usable picture, -1 for a picture whose name is illegal,
    // and 0 for an entry that is no picture here. The page tests show the difference: -1 can raise
    // the "Illegal Name" pane, while notes.txt is passed over silently.
    struct {
        const char* name;
        int check;
        const char* zsp;
    } cases[] = {
        {"A.BMP", 1, "A.zsp"},
        {"logo.bmp", 1, "logo.zsp"},
        {"Logo.BMP", 1, "Logo.zsp"},
        {"abcdefgh.bmp", 1, "abcdefgh.zsp"},  // 12 characters
        {"a.bmp.old", 1, "a.zsp"},
        {"x-y_z.Bmp", 1, "x-y_z.zsp"},
        {"Texture01.bmp", -1, nullptr},  // 13 characters
        {"a,b.bmp", -1, nullptr},
        {"a\nb.bmp", -1, nullptr},
        {"a b.bmp", -1, nullptr},
        {"a;rm.bmp", -1, nullptr},
        {"../x.bmp", 0, nullptr},  // not a name of this directory at all
        {"x.txt", 0, nullptr},
        {"", 0, nullptr},
        {"bmp", 0, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TexturePkg_CheckName(c.name), c.check) << c.name;
        // Only accepted names have a texture file name to compare; the other rows hold a null
        // pointer.
        if (c.zsp) {
            EXPECT_EQ(TexturePkg_ZspName(c.name), c.zsp) << c.name;
        }
    }
}

// Works on the globals alone, with no page or window. Tests also call SetUp in mid-test to get an
// empty table again.
class TexturePackageText : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int r = 0; r < TEXTURE_SLOTS; ++r) {
            memset(&Texture[r], 0, sizeof Texture[r]);
            // Slot r carries the number 101 + r, so the table ends at 164. Three digits and the
            // terminator fill the 4 bytes exactly.
            snprintf(Texture[r].number, 4, "%d", 101 + r);
        }
        // The class order is sizeY first and sizeX within it: k = 14 gives sizeY 1 << 3 = 8 and
        // sizeX 1 << 2 = 4. The index checks on inData further down depend on this order.
        for (int k = 0; k < LAYOUT_CLASSES; ++k)
            inData[k] = {1 << (k / 4), 1 << (k % 4), 0, 0};
        // The free units of an empty map, 8 x 8 tiles.
        CapacityNum = 64;
    }
    // Fills a row directly and leaves inData and CapacityNum alone, so after it the counts do not
    // match the table. That is enough for writing texts, which need only the rows.
    static void slot(int r, const char* name, int sx, int sy, int bx, int by)
    {
        snprintf(Texture[r].name, 16, "%s", name);
        snprintf(Texture[r].units, 4, "%d", sx * sy);
        Texture[r].sizeX = sx;
        Texture[r].sizeY = sy;
        Texture[r].baseX = bx;
        Texture[r].baseY = by;
    }
    static int readBack(const std::string& text)
    {
        // The stream reads the string's own bytes, so the text has to outlive it. Mode "r" never
        // writes, which is why the const can be cast away.
        FILE* f = fmemopen((void*)text.data(), text.size(), "r");
        const int n = TexturePkg_ReadList(f);
        fclose(f);
        return n;
    }
};

TEST_F(TexturePackageText, ListAndInstallFilesHaveTheirExactLines)
{
    // In the file a size of n units becomes n * 128 + 2, with the exponent of n * 128 beside it: 2
    // units give 258 and 8, 8 units give 1026 and 10. Bases step by 130, so baseY 1 is written as
    // 130. Empty slots between 101 and 106 get no line.
    slot(0, "logo.bmp", 2, 1, 0, 0);
    slot(5, "Big.BMP", 8, 4, 0, 1);
    EXPECT_EQ(TexturePkg_ListText(),
              "# Bitmap User List\n"
              "# bmp_pat_num  ,file name    , sizex_bit , sizey_bit , sizex , sizey , basex , basey\n"
              "  101          ,logo.zsp     , 8         , 7         , 258   , 130   , 0     , 0   \n"
              "  106          ,Big.zsp      , 10        , 9         , 1026  , 514   , 0     , 130 \n");
    const time_t t = 1767225600 + 86400 * 40;  // 10 Feb 2026, UTC
    EXPECT_EQ(TexturePkg_InstallText("Pics", t),
              "#\n# Install Package for JOR User Texture\n#\n\n"
              "TITLE\tUser Texture Package [Pics] (Feb.10.2026)\n"
              "VERSION\t---\nTARGET\tJOR\n\n# SpotLight Phape Patterns\n\n"
              "PUT  bmap_usr.lst  /proc/CONFIG/ALT20/bmap_usr.lst\n"
              "PUT  logo.zsp      /proc/CONFIG/ALT20/logo.zsp\n"
              "PUT  Big.zsp       /proc/CONFIG/ALT20/Big.zsp\n");
}

TEST_F(TexturePackageText, AListFileReadsBackIntoTheSameSlots)
{
    // The names end in lower-case .bmp on purpose. The list stores only the .zsp name, and reading
    // puts .bmp back, so the case of an ending such as .BMP would not survive the round trip.
    slot(0, "logo.bmp", 2, 1, 0, 0);
    slot(7, "b.bmp", 1, 1, 2, 0);
    slot(63, "c.bmp", 4, 8, 4, 0);
    const std::string text = TexturePkg_ListText();
    TexturePackageSlot before[TEXTURE_SLOTS];
    memcpy(before, Texture, sizeof before);
    // Empties the table, so that whatever matches the saved copy below must have come from the
    // text.
    SetUp();
    EXPECT_EQ(readBack(text), 3);
    for (int r = 0; r < TEXTURE_SLOTS; ++r) {
        EXPECT_STREQ(Texture[r].name, before[r].name) << r;
        EXPECT_EQ(Texture[r].sizeX, before[r].sizeX) << r;
        EXPECT_EQ(Texture[r].baseX, before[r].baseX) << r;
        EXPECT_EQ(Texture[r].baseY, before[r].baseY) << r;
    }
    // Reading also rebuilds the counts: 2 x 1, 1 x 1 and 4 x 8 tiles take 2, 1 and 32 units,
    // leaving 29.
    EXPECT_EQ(CapacityNum, 64 - 2 - 1 - 32);
    EXPECT_EQ(inData[1].count, 1);   // sizeY 1, sizeX 2
    EXPECT_EQ(inData[14].count, 1);  // sizeY 8, sizeX 4
}

TEST_F(TexturePackageText, BadListLinesAreSkippedOrEndTheReading)
{
    const std::string head = "# Bitmap User List\n# comment\n";
    // read is the number of lines taken, not of slots filled, so two lines for slot 101 count as
    // 2. There the 2 x 2 tile's 4 units are given back before the 1 x 1 tile is charged: 64 - 4 +
    // 4 - 1 = 63. A skipped line lets later lines be read, while a line with too few fields, a
    // blank one included, stops everything after it. The base case off the map is 8 units wide at
    // base 1, which would end at 9.
    struct {
        std::string lines;
        int read;
        int capacity;
    } cases[] = {
        {"  101 ,a.zsp , 7 , 7 , 130 , 130 , 0 , 0\n", 1, 63},
        // Slot numbers outside 101 to 164 and names without ".zsp" are skipped.
        {"  99 ,a.zsp , 7 , 7 , 130 , 130 , 0 , 0\n  165 ,b.zsp , 7 , 7 , 130 , 130 , 0 , 0\n  102 ,c.zsp , 7 , 7 , 130 , 130 , 130 , 0\n",
         1, 63},
        {"  101 ,a.bmp , 7 , 7 , 130 , 130 , 0 , 0\n", 0, 64},
        // A name no picture can have (40 characters, or a comma-free injection) is skipped.
        {"  101 ,0123456789012345678901234567890123456789.zsp , 7 , 7 , 130 , 130 , 0 , 0\n", 0, 64},
        {"  101 ,a;b.zsp , 7 , 7 , 130 , 130 , 0 , 0\n", 0, 64},
        // Size bits outside 7 to 10, and bases off the map, are skipped.
        {"  101 ,a.zsp , 6 , 7 , 130 , 130 , 0 , 0\n  102 ,b.zsp , 7 , 11 , 130 , 130 , 0 , 0\n", 0, 64},
        {"  101 ,a.zsp , 10 , 7 , 1026 , 130 , 130 , 0\n", 0, 64},
        // A line of 7 fields ends the reading; what was read stays.
        {"  101 ,a.zsp , 7 , 7 , 130 , 130 , 0 , 0\n  102 ,b.zsp , 7 , 7 , 130 , 130 , 0\n  103 ,c.zsp , 7 , 7 , 130 , 130 , 0 , 0\n",
         1, 63},
        {"\n  101 ,a.zsp , 7 , 7 , 130 , 130 , 0 , 0\n", 0, 64},
        // A second line for a slot replaces the first.
        {"  101 ,a.zsp , 8 , 8 , 258 , 258 , 0 , 0\n  101 ,b.zsp , 7 , 7 , 130 , 130 , 0 , 0\n", 2, 63},
        {"  x101 ,a.zsp , 7 , 7 , 130 , 130 , 0 , 0\n", 0, 64},
    };
    for (const auto& c : cases) {
        // The rows share the global table, so each needs an empty one.
        SetUp();
        EXPECT_EQ(readBack(head + c.lines), c.read) << c.lines;
        EXPECT_EQ(CapacityNum, c.capacity) << c.lines;
        // Whatever was skipped or replaced, the units held by the class counts and the free units
        // must add up to 64. A replacement that forgot the old class count would show here.
        int counted = 0;
        for (const auto& d : inData)
            counted += d.count * d.sizeX * d.sizeY;
        EXPECT_EQ(64 - counted, CapacityNum) << c.lines;
    }
}

// ---------------------------------------------------------------- the page

const char* const kUsb = "/mnt/usb/usb1/";

// Drives the real page rows by messages, as the window system would, on a USB folder below the
// test root.
class TexturePackagePage : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // The row table has no length, only a closing PAGE_END row, which is not copied.
        for (const PageRecord* r = PageRows_TexturePackage; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        h_.root().mkdir(kUsb);
    }
    void TearDown() override
    {
        // Pane_GetActiveID gives 0 once no pane is open, which ends the loop. Panes are closed
        // before the base fixture takes its windows down.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageObjectTest::TearDown();
    }
    // Pictures written to the USB folder and reported by the page's search.
    void pictures(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // All files are on the medium before the first one is reported, so the page can open
        // whichever it is told of.
        for (const auto& f : files)
            h_.root().write(kUsb + f.first, f.second);
        // Plays the file service's answers. The label must be that of the running search, so call
        // this after entering the page. The path is a temporary string whose pointer is good only
        // until this statement ends.
        for (const auto& f : files)
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, TexturePkg_FindLabel(), (MsgArg)(kUsb + f.first).c_str(), 0);
        h_.pass();
    }
    void local(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "true", 0, 0); }
    // slot and source are row indexes from 0. source counts in the page's sorted picture list, not
    // in the order the files were passed to pictures().
    void assign(int slot, int source)
    {
        SendMessage(LMSG_LISTSEL, 1, slot, 0, 0);
        SendMessage(LMSG_LISTSEL, 2, source, 0, 0);
        local("LOCAL@Texture@Select");
    }
    // Gives an empty string when there is no pane or no title, so a missing pane fails the
    // comparison instead of crashing the test.
    static std::string paneTitle() { return pane_top() && pane_top()->title ? pane_top()->title : ""; }
    static std::string paneText()
    {
        return pane_top() && pane_top()->data[BOX_TEXT] ? (const char*)pane_top()->data[BOX_TEXT] : "";
    }
    static void closePanes()
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    static std::vector<std::string> sources()
    {
        std::vector<std::string> out;
        for (int i = 0; i < ListMaxSrc; ++i)
            out.push_back(std::string(TextureSrc[i].name) + ":" + TextureSrc[i].units);
        return out;
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the unit and import
    // path hold for the whole life of the page.
    TextureInstallation installation_{1};
};

TEST_F(TexturePackagePage, PicturesAreListedSortedAndBadOnesRefusedOncePerSearch)
{
    enter(0x73160009);
    ASSERT_GT(TexturePkg_FindLabel(), 0);
    EXPECT_EQ(queued("File@Access@Find").size(), 1u);
    pictures({{"wide.bmp", bmp(300, 100)}, {"A.BMP", bmp(64, 64)}, {"big.bmp", bmp(1025, 10)},
              {"deep.bmp", bmp(64, 64, 32)}, {"cut.bmp", bmp(64, 64, 24, 10)}, {"notes.txt", "x"}});
    // The upper-case A.BMP and wide.bmp are all that remain of six files. Three have bad headers,
    // and notes.txt is no picture.
    EXPECT_EQ(sources(), (std::vector<std::string>{"A.BMP:1", "wide.bmp:4"}));
    EXPECT_EQ(TextureSrc[1].sizeX, 4);
    EXPECT_EQ(TextureSrc[1].sizeY, 1);
    EXPECT_STREQ(TextureSrc[0].number, "1");
    EXPECT_STREQ(TextureSrc[1].number, "2");
    // The first file error of the search only.
    EXPECT_EQ(paneTitle(), "Loading Texture Pattern");
    EXPECT_EQ(paneText(), "Target File: big.bmp\nFailed to load target bmp file. / Illegal Size.\n"
                          "This operation is canceled.\n");
    // The page is not entered again, so this is still the same search. Its one error has been
    // shown, and the two illegal names below stay silent even with the pane closed.
    closePanes();
    pictures({{"Texture01.bmp", bmp(64, 64)}, {"a,b.bmp", bmp(64, 64)}});
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(sources().size(), 2u);
    // A new search shows its first error again; an entry outside the directory is ignored.
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, TexturePkg_FindLabel(), (MsgArg) "/mnt/usb/usb2/x.bmp", 0);
    // Right directory but another search's label, as a late answer to an earlier search would
    // carry.
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, TexturePkg_FindLabel() + 1, (MsgArg) "/mnt/usb/usb1/y.bmp", 0);
    EXPECT_EQ(sources().size(), 2u);
    enter(0x73160009);
    pictures({{"Texture01.bmp", bmp(64, 64)}});
    EXPECT_EQ(paneText(), "Target File: Texture01.bmp\nFailed to load target bmp file. / Illegal Name.\n"
                          "This operation is canceled.\n");
}

TEST_F(TexturePackagePage, SelectAssignsMovesAndRefusesWhatDoesNotFit)
{
    enter(0x73160009);
    std::vector<std::pair<std::string, std::string>> files;
    // Two-digit names make the sorted order equal the creation order, so p10.bmp is source 0,
    // p26.bmp is source 16 and q.bmp comes last as 17. 200 pixels round up to 2 units a side, 4
    // units a picture, so sixteen of them fill the 64.
    for (int i = 0; i < 17; ++i)
        files.push_back({"p" + std::to_string(10 + i) + ".bmp", bmp(200, 200)});  // 2 x 2
    files.push_back({"q.bmp", bmp(256, 100)});  // 2 x 1
    pictures(files);
    ASSERT_EQ(ListMaxSrc, 18);
    for (int i = 0; i < 16; ++i)
        assign(i, i);
    EXPECT_EQ(CapacityNum, 0);
    TexturePackageSlot before[TEXTURE_SLOTS];
    // A refused assignment must leave every row byte for byte as it was, including the bases that
    // a trial packing could have changed.
    memcpy(before, Texture, sizeof before);
    assign(16, 16);  // the seventeenth
    EXPECT_EQ(paneTitle(), "Texture Pattern");
    EXPECT_EQ(paneText(), "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n");
    EXPECT_EQ(memcmp(before, Texture, sizeof before), 0);
    EXPECT_EQ(CapacityNum, 0);
    closePanes();
    // Every placed tile lies where the packer put it, without overlap.
    int cover[8][8] = {};
    // Marks each unit a tile covers; a unit found already marked is an overlap.
    for (const auto& t : Texture) {
        if (!t.name[0])
            continue;
        for (int x = t.baseX; x < t.baseX + t.sizeX; ++x)
            for (int y = t.baseY; y < t.baseY + t.sizeY; ++y)
                EXPECT_EQ(cover[x][y]++, 0) << t.name;
    }
    // Deleting one makes room again.
    SendMessage(LMSG_LISTSEL, 1, 3, 0, 0);
    local("LOCAL@Texture@Delete");
    // The slot's 4 units come back and its name is cleared, but its number stays, since that
    // belongs to the slot and not to the picture.
    EXPECT_EQ(CapacityNum, 4);
    EXPECT_STREQ(Texture[3].name, "");
    EXPECT_STREQ(Texture[3].number, "104");
    assign(20, 17);  // q.bmp, 2 units
    EXPECT_EQ(CapacityNum, 2);
    // The same picture into another slot moves it; same size, same free units.
    assign(30, 17);
    EXPECT_STREQ(Texture[20].name, "");
    EXPECT_STREQ(Texture[30].name, "q.bmp");
    EXPECT_EQ(CapacityNum, 2);
    // Into its own slot: nothing.
    assign(30, 17);
    EXPECT_EQ(CapacityNum, 2);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Replacing a slot's picture refunds the old one.
    assign(30, 16);
    // p26.bmp needs 4 units and only 2 are free. It fits because the 2 units of q.bmp are counted
    // as free first: 2 + 2 - 4 = 0.
    EXPECT_STREQ(Texture[30].name, "p26.bmp");
    EXPECT_EQ(CapacityNum, 0);
}

TEST_F(TexturePackagePage, MakePackageChecksTheSlotsAndAsksFirst)
{
    enter(0x73160009);
    // No assigned slot: nothing, no message.
    local("LOCAL@Texture@Package");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(PackageSel, 0);
    pictures({{"logo.bmp", bmp(256, 128)}, {"b.bmp", bmp(64, 64)}});
    // b.bmp sorts before logo.bmp, so logo.bmp is source 1 although it was reported first.
    assign(0, 1);  // logo.bmp into 101
    assign(2, 0);  // b.bmp into 103
    local("LOCAL@Texture@Package");
    EXPECT_EQ(paneTitle(), "Make Package");
    EXPECT_EQ(paneText(), "Are you sure?");
    // The bases are already settled when the question is shown, with the larger logo.bmp in the
    // corner.
    EXPECT_EQ(Texture[0].baseX, 0);
    EXPECT_EQ(Texture[0].baseY, 0);
    Net_TestReset();
    // Answers the question with 1, which starts the conversions expected below.
    SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    closePanes();
    // One conversion a slot, in slot order, each picture to its texture file beside it.
    const auto lines = queued("MakeVector");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("MYHOST:/mnt/usb/usb1/logo.bmp,MYHOST:/mnt/usb/usb1/logo.zsp"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("MYHOST:/mnt/usb/usb1/b.bmp,MYHOST:/mnt/usb/usb1/b.zsp"), std::string::npos) << lines[1];
    EXPECT_EQ(PackageSel, 0);

    // A slot whose picture has gone from the medium is selected and named.
    enter(0x73160009);
    pictures({{"logo.bmp", bmp(256, 128)}});
    assign(5, 0);
    // Changes only the slot's row, to a name that was never written to the folder. Assigning could
    // not produce this, as it takes its names from the found pictures.
    snprintf(Texture[5].name, 16, "gone.bmp");
    local("LOCAL@Texture@Package");
    EXPECT_EQ(paneText(), "Texture file: gone.bmp\nNot Found.\nThis texture file does not exist on the removable disk.\n");
    EXPECT_EQ(ListSelDst, 5);
}

TEST_F(TexturePackagePage, AnOldListFileCountsOnlyWithItsInstallFile)
{
    // The list has no comment lines here, and its entry is still read at the second entry, so the
    // two heading lines are not required.
    h_.root().write(std::string(kUsb) + "bmap_usr.lst", "  101 ,logo.zsp , 8 , 7 , 258 , 130 , 0 , 0\n");
    enter(0x73160009);
    EXPECT_STREQ(Texture[0].name, "");
    EXPECT_EQ(CapacityNum, 64);
    // One comment line is enough as content. The page has to be entered again, since it looks for
    // the files on entry.
    h_.root().write(std::string(kUsb) + "INSTALL.CFG", "#\n");
    enter(0x73160009);
    EXPECT_STREQ(Texture[0].name, "logo.bmp");
    EXPECT_EQ(CapacityNum, 62);
}

TEST_F(TexturePackagePage, OtherUnitsAndModelsLeaveThePageEmptyAndGreyed)
{
    // In these rows FXU1 and FXU3 follow the first model and FXU2 and FXU4 the second, and models
    // 1 and 2 make the page live. FXU2 with models 1 and 0 is therefore greyed, though the first
    // model alone would do. SWR1 stays greyed with any unit model that would suit an FXU.
    struct {
        const char* name;
        int m1, m2;
        bool live;
    } cases[] = {{"FXU1", 1, 0, true}, {"FXU2", 1, 0, false}, {"FXU2", 0, 2, true}, {"FXU3", 2, 0, true},
                 {"FXU4", 1, 3, false}, {"SWR1", 1, 1, false}, {"FXU1", 3, 1, false}};
    for (const auto& c : cases) {
        snprintf(Install[0].name, sizeof Install[0].name, "%s", c.name);
        GL_FxuModel[0] = c.m1;
        GL_FxuModel[1] = c.m2;
        enter(0x73160009);
        for (int id : {51, 52, 54})
            EXPECT_EQ(BT_GetVisible(id), c.live ? BTE_ENABLED : BTE_DISABLED) << c.name << " " << id;
        // A greyed page must not even ask for the medium's files.
        EXPECT_EQ(queued("File@Access@Find").size(), c.live ? 1u : 0u) << c.name;
    }
}

// The page with a filled memory map, reached by its page-jump number, compared with a
// reference image checked by eye (KW4_TEXTURE_WRITE_REFERENCE writes it again).
TEST_F(TexturePackagePage, AFilledMapMatchesItsReference)
{
    // The digits before the point fill the upper half of the id and those after it the lower half:
    // "7316.09" becomes 0x73160009.
    ASSERT_EQ(CreatePage(win_field_page_id("7316.09")), 0);
    ASSERT_EQ(Page->id, 0x73160009u);
    h_.pass(2);
    // Sorted, these are dot, logo, sky, tall and wide, sources 0 to 4, which the assignments below
    // use.
    pictures({{"logo.bmp", bmp(256, 128)}, {"sky.bmp", bmp(1024, 512)}, {"dot.bmp", bmp(100, 100)},
              {"tall.bmp", bmp(200, 500)}, {"wide.bmp", bmp(300, 100)}});
    assign(0, 1);  // logo 2 x 1
    assign(1, 2);  // sky 8 x 4
    assign(2, 0);  // dot 1 x 1
    assign(3, 3);  // tall 2 x 4
    assign(4, 4);  // wide 4 x 1
    // The fourth row of each list, touched.
    touch(200, 225);
    h_.pass(2);
    touch(520, 225);
    h_.pass(5);
    // The last assignment left row 4 selected in both lists, so a 3 in each proves that both
    // touches arrived.
    EXPECT_EQ(ListSelDst, 3);
    EXPECT_EQ(ListSelSrc, 3);
    // 47 units are used and 17 stay free, so the picture shows both tiles and empty map.
    EXPECT_EQ(CapacityNum, 64 - 2 - 32 - 1 - 8 - 4);
    EXPECT_EQ(shot::compareWithReference("gui/pages/syssetup/data/texture_package.png", 0, 0, 800, 600,
                                         "KW4_TEXTURE_WRITE_REFERENCE"),
              0);
}

}  // namespace
