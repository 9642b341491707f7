// Device > DDR/VTR > File List on its real row: the date texts and the page's sorts, the port
// tables that pick the device's port, group and kind, a fetch with its notices and progress
// pane, load and unload, New File through the keyboard, and the malformed notices it drops.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "draw/pane.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/opsetup/device_pages.h"
#include "pages/opsetup/device_ddr_filelist.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "util/log.h"

namespace {

// PageId of the page under test. The tests pass it to enter() after the fixture has installed the
// page's rows.
constexpr PageId kPage = 0x53330000;
// Front part of the paths that arrive as tallies. The trailing "@" lets an item name and a device
// number be appended directly, as notice() does.
const char* const kNotice = "Device@DDR/VTR@File List@";
// Front part of the paths of the page's own buttons, used with press(). What a press sends out
// carries the same path without "LOCAL@".
const char* const kLocal = "LOCAL@Device@DDR/VTR@File List@";

// Both words hold their digits as hex nibbles, so 0x20071225 with 0x14300000 reads as 25 December
// 2007, 14:30. The update text turns the month into a name, while the sort key is simply the
// sixteen digits of both words in a row.
TEST(DdrFileTexts, DateWordsGiveTheUpdateTextAndSortKey)
{
    const struct {
        uint32_t d1, d2;
        const char *update, *key;
    } cases[] = {
        {0x20071225, 0x14300000, "Dec.25.2007 14:30", "2007122514300000"},
        {0x20260101, 0x00050000, "Jan.01.2026 00:05", "2026010100050000"},
        {0x20070025, 0x14300000, "???.25.2007 14:30", "2007002514300000"},  // month 00
        {0x20071325, 0x14300000, "???.25.2007 14:30", "2007132514300000"},  // month 13
        {0x20070A25, 0x14300000, "???.25.2007 14:30", "20070A2514300000"},  // not BCD
        {0xFFFFFFFF, 0xFFFFFFFF, "", ""},
        {0xFFFFFFFF, 0x14300000, "???.FF.FFFF 14:30", "FFFFFFFF14300000"},  // one word only
    };
    for (const auto& c : cases) {
        // The sizes are exact: "Dec.25.2007 14:30" is 17 characters and the key 16, each plus the
        // terminating zero. A longer format would no longer fit.
        char update[18], key[17];
        DdrFile_UpdateTexts(c.d1, c.d2, update, sizeof update, key, sizeof key);
        EXPECT_STREQ(update, c.update) << std::hex << c.d1;
        EXPECT_STREQ(key, c.key) << std::hex << c.d1;
    }
}

// Pins the order of equal keys, which depends on the way the sort swaps. With 2a, 2b, 1c the 1
// changes places with the first 2, which lands behind the second, giving 1c, 2b, 2a; a stable sort
// would give 1c, 2a, 2b and fail here.
TEST(DdrFileTexts, TheSortsAreTheExchangeSelectionAndNotStable)
{
    // The key is 0 for the file number, 1 for the name and 2 for the update key. Names compare by
    // character code, so "Clip" precedes "clip10" and that precedes "clip2"; update keys run from
    // newest to oldest with empty ones last.
    struct Case {
        int key;
        std::vector<std::pair<int, const char*>> records;  // number, name or update key
        std::vector<int> order;                            // indexes of the input, sorted
    };
    const Case cases[] = {
        {0, {{2, "a"}, {2, "b"}, {1, "c"}}, {2, 1, 0}},  // 1, the second 2, the first 2
        {0, {{3, "a"}, {1, "b"}, {2, "c"}}, {1, 2, 0}},
        {1, {{0, "clip2"}, {0, "clip10"}, {0, "Clip"}}, {2, 1, 0}},
        {2, {{0, ""}, {0, "2007122514300000"}, {0, "2026010100050000"}, {0, ""}}, {2, 1, 0, 3}},
        {0, {{5, "x"}}, {0}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        // Sized once, before any address is taken. Growing the vector later would move the records
        // and leave the pointers in ptrs dangling.
        std::vector<DdrFileRecord> recs(c.records.size());
        // The sort rearranges these pointers and leaves the records in place, so comparing
        // addresses below tells which input record ended up where, even when two have equal keys.
        std::vector<DdrFileRecord*> ptrs;
        for (size_t i = 0; i < recs.size(); ++i) {
            recs[i].number = c.records[i].first;
            snprintf(recs[i].row, sizeof recs[i].row, "%d", (int)i + 1);  // as the fetch numbered them
            // The text goes to the field that the chosen key compares. The limit of 17 holds a
            // full update key of 16 digits and its terminating zero.
            snprintf(c.key == 2 ? recs[i].updateKey : recs[i].name, 17, "%s", c.records[i].second);
            ptrs.push_back(&recs[i]);
        }
        // For the empty case the count is 0 and data() may be null, so the sort must not touch the
        // array then.
        DdrFile_Sort(ptrs.data(), (int)ptrs.size(), c.key);
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(ptrs[i], &recs[c.order[i]]) << "key " << c.key << " place " << i;
            // The sort renumbers the row texts from 1 in the new order. A single record is left
            // out because the "1" it holds was written by the loop above and would prove nothing.
            if (ptrs.size() > 1)
                EXPECT_EQ(std::string(ptrs[i]->row), std::to_string(i + 1));
        }
    }
}

// Runs the File List page for DEV1 on a fresh state. The helpers play the other end of the
// connection: ports() sends the port tables, notice() a single answer and fetch() a whole update
// from button press to completion.
class DdrFileListTest : public devfix::DevicePageTest {
protected:
    void SetUp() override
    {
        // The file list state and SelectDevNo outlast a page, so they are set back here and again
        // in TearDown; otherwise one test's files or selected device would show up in the next.
        DdrFile_ResetState();
        SelectDevNo = 0;
        installGroups({PageRows_DeviceDdrFileList});
    }
    void TearDown() override
    {
        CloseWindow();
        // Pane_GetActiveID gives 0 when no pane is left, which ends the loop. Several tests leave
        // a progress or error pane open on purpose.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        DevicePageTest::TearDown();
        SelectDevNo = 0;
        DdrFile_ResetState();
    }
    static void t(const std::string& path, const char* value) { tally(path.c_str(), value); }
    // The device number counts from 1, so notice("Notice Info", 1, ...) reaches DEV1, whose data
    // the tests then read at index 0 of FileListMax.
    static void notice(const char* which, int device, const char* value)
    {
        t(std::string(kNotice) + which + "@" + std::to_string(device), value);
    }
    // DCU1 port 3 (index 2) drives DEV1 in group 0 as the type; DEV2 shares the group on DCU1
    // port 4. The last port's type selects the device.
    void ports(const char* type, const char* ddrType = "Player", const char* nameMode = "Fixed8")
    {
        // Two ways of counting meet here: the panel paths count ports and devices from 0, the DCU
        // paths count ports from 1. Index 2 with value "0" and port 3 of DCU1 therefore describe
        // the same port, driving DEV1.
        const std::string a = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
        t(a + "2@Device Assign", "0");
        t(a + "2@Same File List Set", "0");
        t(a + "3@Device Assign", "1");
        t(a + "3@Same File List Set", "0");
        t("Engineering Setup@DCU1@Serial Port Assign@Device Type Set@4", type);
        // The DDR type goes out under both the ZD9P and the VDCP path, so one helper serves either
        // kind of device.
        t("Engineering Setup@DCU1@Serial Port Assign@DDR ZD9P@3@DDR Type", ddrType);
        t("Engineering Setup@DCU1@Serial Port Assign@DDR VDCP@3@DDR Type", ddrType);
        t("Engineering Setup@DCU1@Serial Port Assign@DDR VDCP@3@Name Mode", nameMode);
        t("Engineering Setup@DCU1@Serial Port Assign@Device Type Set@3", type);
        t("Engineering Setup@DCU2@Serial Port Assign@Device Type Set@30", "VTR");
    }
    // Fetches the files (number, name) of DEV1 and completes with the status.
    void fetch(const std::vector<std::pair<int, std::string>>& files, int status = 0)
    {
        // The press has to come first, as it starts the update that the following notices belong
        // to.
        press((std::string(kLocal) + "File List Update").c_str());
        for (auto& f : files) {
            // A record has six fields: file number, number of files, date, time, length and name.
            // The length 00102015 shows as 00:10:20:15 in the list.
            const std::string v = std::to_string(f.first) + "," + std::to_string(files.size()) +
                                  ",20071225,14300000,00102015," + f.second;
            notice("Notice Info", 1, v.c_str());
        }
        notice("Notice Complet", 1, std::to_string(status).c_str());
    }
};

TEST_F(DdrFileListTest, AFetchListsTheFilesWithItsPercentageAndLoadSendsTheName)
{
    enter(kPage);
    ports("DDR ZD9P");
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(54), BTE_DISABLED);  // no rows yet
    EXPECT_EQ(BT_GetVisible(50), BTE_DISABLED);  // a player
    // Empties the collected output so that the next takePuts sees only what the following press
    // sends. The other tests use take("") the same way.
    take("");
    press((std::string(kLocal) + "File List Update").c_str());
    EXPECT_EQ(takePuts("File List"), std::vector<std::string>{"put Device@DDR/VTR@File List@File List Update@1#true"});
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    // The file numbers 7, 3 and 9 are neither in order nor without gaps. The rows keep the order
    // of arrival and are numbered 1 to 3, so file 3 stands in row 2.
    const char* const infos[] = {
        "7,3,20071225,14300000,00102015,clip007",
        "3,3,FFFFFFFF,FFFFFFFF,FFFFFFFF,#cue",
        "4,3,20071225,14300000,00001000",              // five fields: dropped
        "5,3,20071225,14300000,00001000,a,b",          // seven fields: dropped
        "9,3,20260101,00050000,00000100,clip009",
    };
    for (const char* v : infos)
        notice("Notice Info", 1, v);
    notice("Notice Info", 2, "1,1,20071225,14300000,00102015,other");  // another device's
    notice("Notice Info", 13, "1,1,20071225,14300000,00102015,nodev");
    // The arguments of cell() are list, column and row, the last two from 0. The rows are already
    // there while the update is still running; completion follows further down.
    ASSERT_EQ(LS_GetNData(2), 3);
    EXPECT_EQ(cell(2, 0, 1), "2");
    EXPECT_EQ(cell(2, 1, 1), "#cue");
    EXPECT_EQ(cell(2, 2, 0), "00:10:20:15");
    EXPECT_EQ(cell(2, 2, 1), "");
    EXPECT_EQ(cell(2, 3, 0), "Dec.25.2007 14:30");
    EXPECT_EQ(cell(2, 3, 1), "");
    // Status 0 ends the update: the pane closes, UpdateExecFlag drops to 0, the number of files is
    // stored, and only now are Load and the knob's range checked.
    notice("Notice Complet", 1, "0");
    EXPECT_EQ(Pane_Exist(pane), 0);
    EXPECT_EQ(UpdateExecFlag, 0);
    EXPECT_EQ(FileListMax[0], 3);
    EXPECT_EQ(BT_GetVisible(54), BTE_ENABLED);
    EXPECT_EQ(knob(2)->max, 3);
    take("");
    // Rows count from 0 and the knob from 1, so choosing row 1 puts the knob on 2. Turning the
    // knob to 3 later selects the third row, clip009.
    choose(2, 1);
    EXPECT_EQ(knob(2)->value, 2);
    press((std::string(kLocal) + "Load").c_str());
    turn(2, 3);
    press((std::string(kLocal) + "Load").c_str());
    // The "#" of "#cue" goes out as byte 0x81, in a line where "#" itself parts path and value.
    // The literal is split after \x81 because the "c" is a hex digit and would otherwise be read
    // as part of the escape.
    EXPECT_EQ(takePuts("File List"), (std::vector<std::string>{"put Device@DDR/VTR@File List@Load@1#\x81" "cue",
                                                               "put Device@DDR/VTR@File List@Load@1#clip009"}));
    // The sorts: by number, by name, by update (newest first, no date last).
    const struct {
        const char* button;
        std::vector<const char*> names;
    } sorts[] = {{"Sort@File No", {"#cue", "clip007", "clip009"}},
                 {"Sort@File Name", {"#cue", "clip007", "clip009"}},
                 {"Sort@Update", {"clip009", "clip007", "#cue"}}};
    // The first two sorts agree because the numbers 3, 7, 9 happen to follow the names, "#" coming
    // before "c" in character order. Only the update sort differs: 2026, then 2007, then the file
    // without a date.
    for (const auto& s : sorts) {
        press((std::string(kLocal) + s.button).c_str());
        for (size_t r = 0; r < s.names.size(); ++r)
            EXPECT_EQ(cell(2, 1, r), s.names[r]) << s.button;
        // The row numbers belong to the places and not to the files, so the last row reads 3 after
        // every sort.
        EXPECT_EQ(cell(2, 0, 2), "3");
        EXPECT_EQ(NoSelect, 0);
    }
    // DEV2 shares the group: the same list without a fetch.
    turn(1, 2);
    EXPECT_EQ(LS_GetNData(2), 3);
    EXPECT_EQ(cell(1, 1, 0), "");
    notice("File Name", 2, "clip009");
    EXPECT_EQ(cell(1, 1, 0), "clip009");
    // Covers everything since the two loads: neither the sorts nor the change to DEV2 sent a line,
    // so the list came from the data already held for the group.
    EXPECT_TRUE(takePuts("File List").empty());
}

// Names the daemon had to change ("," and control characters become "?") and names with "#"
// and "@" list under their own numbers; a line that is no record of six fields is logged.
TEST_F(DdrFileListTest, OddNamesKeepTheRowsUnderTheirNumbersAndABadLineIsLogged)
{
    h_.root().mkdir("/var/log2");
    Log_Init("/var/log2/kw4.log", 1000000);
    // Removed after Log_Init, so that the file read back at the end holds only what was logged
    // from here on.
    h_.root().remove("/var/log2/kw4.log");
    enter(kPage);
    ports("DDR ZD9P");
    press((std::string(kLocal) + "File List Update").c_str());
    // Each record has its own length, so a name and a length from different records in one row
    // would be noticed. A comma inside a name cannot be told from a field separator, which is why
    // "x,y" makes seven fields.
    const char* const infos[] = {
        "1,5,20071225,14300000,00001000,first",
        "2,5,20071225,14300000,00001100,a#b",
        "3,5,20071225,14300000,00001200,a?b",
        "4,5,20071225,14300000,00001300,m@e",
        "5,5,20071225,14300000,00001400,x,y",  // as no daemon sends it: seven fields
        "6,5,20071225,14300000,00001500,last",
    };
    for (const char* v : infos)
        notice("Notice Info", 1, v);
    notice("Notice Complet", 1, "0");
    // Takes the log away from this file before it is read back, and before the next test runs.
    Log_Init(nullptr, 1000000);
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"first", "00:00:10:00"}, {"a#b", "00:00:11:00"}, {"a?b", "00:00:12:00"}, {"m@e", "00:00:13:00"},
        {"last", "00:00:15:00"}};
    // Five rows remain of six lines. "last" was file 6 but stands in row 5, because a dropped line
    // leaves no gap in the numbering.
    ASSERT_EQ(LS_GetNData(2), (int)rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(cell(2, 0, r), std::to_string(r + 1));
        EXPECT_EQ(cell(2, 1, r), rows[r].first);
        EXPECT_EQ(cell(2, 2, r), rows[r].second);
    }
    std::ifstream in(h_.root().at("/var/log2/kw4.log"));
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("File list: a line that is no file record is dropped: 5,5,20071225,14300000,00001400,x,y"),
              std::string::npos)
        << log;
}

TEST_F(DdrFileListTest, BadNamesAndTooManyRecordsAreNotPassedOn)
{
    enter(kPage);
    ports("DDR ZD9P");
    press((std::string(kLocal) + "File List Update").c_str());
    notice("Notice Info", 1, "1,6000,20071225,14300000,00102015,bad\rname");
    // Together with the first record this sends numbers 1 to 5125, five more than the list can
    // hold. The surplus is dropped at the end, so the last row, index 5119, is f5120.
    for (int i = 2; i <= DDR_FILES + 5; ++i)
        notice("Notice Info", 1, (std::to_string(i) + ",6000,20071225,14300000,00102015,f" + std::to_string(i)).c_str());
    notice("Notice Complet", 1, "0");
    EXPECT_EQ(FileListMax[0], DDR_FILES);  // the records received, at most 5120; not the 6000 announced
    EXPECT_EQ(LS_GetNData(2), DDR_FILES);
    EXPECT_EQ(cell(2, 1, DDR_FILES - 1), "f5120");
    take("");
    // The record with the line break was listed like any other, as the position of f5120 shows. It
    // is the load that refuses the name, and nothing at all is sent.
    press((std::string(kLocal) + "Load").c_str());  // row 0 holds a line break
    EXPECT_TRUE(takePuts("File List").empty());
}

TEST_F(DdrFileListTest, ErrorsShowInThePaneAndOnlyAPlainCloseCancels)
{
    enter(kPage);
    ports("DDR ZD9P");
    // Status 2 counts as a failure: the two records that had arrived are thrown away, the list is
    // empty and the pane stays open to show the error.
    fetch({{1, "a"}, {2, "b"}}, 2);
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    EXPECT_EQ(StatusError, 2);
    EXPECT_EQ(FileListMax[0], 0);
    EXPECT_EQ(LS_GetNData(2), 0);
    take("");
    Pane_Quit(pane);
    // Closing a pane takes two steps here, the quit itself and the message that tells the page
    // which pane went. The page decides on the message whether a Cancel has to be sent.
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    EXPECT_TRUE(takePuts("File List").empty());  // an error was shown: nothing to cancel
    // The operator's Cancel of a running fetch.
    press((std::string(kLocal) + "File List Update").c_str());
    const int second = Pane_GetActiveID();
    take("");
    Pane_Quit(second);
    SendMessage(LMSG_PANEQUIT, second, 1, 0, 0);
    EXPECT_EQ(takePuts("File List"), std::vector<std::string>{"put Device@DDR/VTR@File List@Cancel@1#true"});
    EXPECT_EQ(UpdateExecFlag, 0);
    // An early end keeps what came; none gives the 1 to 1 range and no Load.
    fetch({}, 1);
    // With no files the range is 1 to 1 and not 1 to 0, so the knob still has a valid position;
    // the disabled Load button keeps that position from being used.
    EXPECT_EQ(knob(2)->min, 1);
    EXPECT_EQ(knob(2)->max, 1);
    EXPECT_EQ(BT_GetVisible(54), BTE_DISABLED);
    // A file-open error opens its own pane.
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    // All panes were closed just before, so an active pane afterwards can only be the one this
    // status opened.
    notice("Status", 1, "255");
    EXPECT_NE(Pane_GetActiveID(), 0);
}

TEST_F(DdrFileListTest, TheKindOfDeviceSetsTheButtonsColumnsAndRowNumbers)
{
    // What the page is expected to show for one kind of device. The port tables alone decide it;
    // the two files fetched are the same in each case.
    struct Case {
        const char *type, *ddrType;
        const char* caption;  // of button 54
        int newFile, names, update;  // BT_GetVisible of 50, 51, 53
        int greyLength, greyUpdate;
        bool fromZero;
    };
    // "Recorder" matters only for DDR ZD9P and DDR VDCP, which get New File and Unload from it.
    // The last three kinds are recorders too, yet keep Load and have New File off.
    const Case cases[] = {
        {"DDR ZD9P", "Recorder", "Unload", BTE_ENABLED, BTE_ENABLED, BTE_ENABLED, 0, 0, false},
        {"DDR VDCP", "Recorder", "Unload", BTE_ENABLED, BTE_ENABLED, BTE_DISABLED, 0, 1, false},
        {"Simple VDCP", "Player", "Load", BTE_DISABLED, BTE_ENABLED, BTE_DISABLED, 1, 1, false},
        {"DDR Odetics", "Recorder", "Load", BTE_DISABLED, BTE_ENABLED, BTE_DISABLED, 1, 1, false},
        {"Extended VTR", "Recorder", "Load", BTE_DISABLED, BTE_DISABLED, BTE_DISABLED, 1, 1, true},
        {"AS ES-BUS", "Recorder", "Load", BTE_DISABLED, BTE_ENABLED, BTE_ENABLED, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DdrFile_ResetState();
        enter(kPage);
        ports(c.type, c.ddrType);
        fetch({{1, "a"}, {2, "b"}});
        EXPECT_EQ(BT_GetVisible(50), c.newFile);
        EXPECT_EQ(BT_GetVisible(51), c.names);
        EXPECT_EQ(BT_GetVisible(53), c.update);
        // The status table is indexed by row and then column, the reverse of cell(). Columns 2 and
        // 3 are the length and the update text, greyed for devices that do not supply them.
        EXPECT_EQ(list(2)->status[1][2], c.greyLength);
        EXPECT_EQ(list(2)->status[1][3], c.greyUpdate);
        EXPECT_EQ(cell(2, 0, 0), c.fromZero ? "0" : "1");
        // With numbering from 0 the knob's upper end is fixed at 99, whereas otherwise it is the
        // number of files, here 2.
        EXPECT_EQ(knob(2)->max, c.fromZero ? 99 : 2);
        const ButtonRecord* b = nullptr;
        // The button table ends with a record whose id is not positive, so the walk needs no
        // count.
        for (const ButtonRecord* r = Button; r->id > 0; ++r)
            if (r->id == 54)
                b = r;
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->caption, c.caption);
        take("");
        // The button keeps its "Load" path even when its caption says Unload. The kind of device
        // decides what goes out: Unload with "true", or Load with the name of the selected file.
        press((std::string(kLocal) + "Load").c_str());
        const auto sent = takePuts("File List");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], std::string(c.caption) == "Unload" ? "put Device@DDR/VTR@File List@Unload@1#true"
                                                              : "put Device@DDR/VTR@File List@Load@1#a");
    }
}

TEST_F(DdrFileListTest, NewFileCleansTheNameAndKeepsItForTheDevice)
{
    struct Case {
        const char *type, *nameMode, *typed, *sent;
    };
    // Blanks, dots and slashes turn into underscores. Fixed8 cuts a name to eight characters for
    // DDR VDCP only: "abcdefghij" goes out as "abcdefgh", while DDR ZD9P sends all nine of
    // "my_clip_1".
    const Case cases[] = {
        {"DDR ZD9P", "Fixed8", nullptr, "src001"},  // the proposal as it stands
        {"DDR ZD9P", "Fixed8", "my clip.1", "my_clip_1"},
        {"DDR VDCP", "Fixed8", "abcdefghij", "abcdefgh"},
        {"DDR VDCP", "Variable", "abcdefghij", "abcdefghij"},
        {"DDR ZD9P", "Fixed8", " a/b.c", "_a_b_c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        DdrFile_ResetState();
        enter(kPage);
        ports(c.type, "Recorder", c.nameMode);
        take("");
        press((std::string(kLocal) + "New File").c_str());
        // The keyboard window is looked for only after a pass, and the sent name likewise after
        // the pass that follows the entry.
        h_.pass();
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        if (c.typed)
            effwin::type(c.typed);
        else
            SendMessage(MSG_KEY, 13, 0, 0, 0);
        h_.pass();
        EXPECT_EQ(takePuts("File List"), std::vector<std::string>{std::string("put Device@DDR/VTR@File List@New File@1#") + c.sent});
    }
    EXPECT_STREQ(inputddrfile[0], "_a_b_c");  // kept as the next proposal
}

TEST_F(DdrFileListTest, ADeviceWithoutAFileListPortOrGroupKeepsEveryButtonOff)
{
    enter(kPage);
    ports("VTR");  // no file list
    for (int id = 49; id <= 54; ++id)
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    EXPECT_EQ(DDREnable[0], 0);
    DdrFile_ResetState();
    enter(kPage);
    t("Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@2@Same File List Set", "No Assign");
    ports("DDR ZD9P");
    // Sent again because ports() has just put the port back into group 0. The type of the last
    // port follows once more, since that is what makes the page select the device anew.
    t("Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@2@Same File List Set", "No Assign");
    t("Engineering Setup@DCU2@Serial Port Assign@Device Type Set@30", "VTR");
    for (int id = 49; id <= 54; ++id)
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    // Port numbers and level counts outside the rules change nothing.
    t("Engineering Setup@DCU1@Serial Port Assign@Device Type Set@31", "DDR ZD9P");
    t("Engineering Setup@DCU1@Serial Port Assign@Device Type Set@0", "DDR ZD9P");
    t("Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@61@Device Assign", "0");
    t("Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@1@2@Device Assign", "0");
    // Shows that nothing spilled over: port 31 of DCU1 would land on index 30, the slot of DCU2's
    // first port, and the path with one level too many could be taken for port index 1.
    EXPECT_EQ(DevDDRAssign[1], -1);
    EXPECT_STREQ(DevDDRType[30], "");
}

}  // namespace
