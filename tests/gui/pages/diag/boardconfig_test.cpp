// Maintenance / Board Config: the device list from the processors' connection states, the
// model's rows, the board-exist reads and writes of each press, the auto scan's differences,
// the masks that never carry an effects unit's boards, and answers that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/startup.h"
#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "gui/pages/diag/diag_devices.h"
#include "pages/diag/boardconfig.h"
#include "support/buttons.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

using diagfix::closeAll;
using diagfix::setDevice;

// Plays the processors' side of the board dialogue: it sets up devices, opens the page, feeds it
// answers through answer(), and compares the lines the page queues with those expected. Presses go
// in as messages with press(), or through the button's place on the screen with touch(). The lines
// come back through sent(), which remembers how far it has read, so a call whose result is dropped
// clears the way for the next check. The devices live in globals shared with the rest of the
// program; the fixture saves what it overwrites and leaves the page before it puts that back.
const char kBcAnswer[] = "Info@Board Config@Board Exist Set@";

// Model types of the six devices (0: not there), and which processors are up.
struct BcInstall {
    // Type numbers pick the model: for a switcher 16 gives "QLX-9444A", for a unit 8 gives
    // "JOR-9444A".
    int swr1, swr2, fxu[4];
};

class BoardConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before install(), which writes over all three.
        kept_.keep(GL_ProcStatus, SYS_SwrName, SYS_FxuName);
        h_.start();
        GL_InitProgress = 0;
        closeAll();
        h_.pass();
    }
    void TearDown() override
    {
        closeAll();
        // Leaves the page under test and makes a pass while the harness still runs, so that the
        // page is closed before the kept globals change under it.
        CreatePage(0x00110000);
        h_.pass();
        kept_.restore();
        Net_Shutdown();
    }
    // SWR1 and SWR2 on my panel 1, FXU1 and FXU2 on SWR1, FXU3 and FXU4 on SWR2; a device of
    // model type 0 is absent and its processor down.
    void install(const BcInstall& m)
    {
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", 1);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", m.swr1);
        setDevice(DEV_Swr[1], "SWR2", "SWR002D001", m.swr2);
        for (int u = 0; u < 4; ++u) {
            char name[8], id[16];
            snprintf(name, sizeof name, "FXU%d", u + 1);
            snprintf(id, sizeof id, "FXU00%dD001", u + 1);
            // Device slots count from 0 while names and numbers count from 1, hence u here and u +
            // 1 for the name table.
            setDevice(DEV_Fxu[u], name, id, m.fxu[u]);
            strcpy(SYS_FxuName[u + 1], name);
        }
        strcpy(SYS_SwrName[1], "SWR1");
        strcpy(SYS_SwrName[2], "SWR2");
        SYS_PnlMax = 1, SYS_SwrMax = 2, SYS_FxuMax = 4;
        SYS_MyPnl = 1;
        SYS_PnlAssign[1][0] = 1, SYS_PnlAssign[1][1] = 2;
        // Unit numbers from 1, with 0 for a place that holds no unit.
        SYS_SwrAssign[1][0] = 1, SYS_SwrAssign[1][1] = 2, SYS_SwrAssign[1][2] = 0, SYS_SwrAssign[1][3] = 0;
        SYS_SwrAssign[2][0] = 3, SYS_SwrAssign[2][1] = 4, SYS_SwrAssign[2][2] = 0, SYS_SwrAssign[2][3] = 0;
        DeviceStructure();
        // Processor numbers run switchers first: 1 and 2 are SWR1 and SWR2, 3 to 6 are FXU1 to
        // FXU4. Entry 0 is a filler, as the loop starts at 1.
        const int types[7] = {0, m.swr1, m.swr2, m.fxu[0], m.fxu[1], m.fxu[2], m.fxu[3]};
        for (int n = 1; n <= 6; ++n)
            GL_ProcStatus[n] = types[n] != 0;
    }
    void open(const BcInstall& m)
    {
        // A test may open the page more than once. Leaving it first makes the second call a true
        // entry, with the devices changed while the page is closed.
        if (GL_NowPage == 0x63190009u) {
            CreatePage(0x00110000);
            h_.pass();
        }
        install(m);
        CreatePage(0x63190009);
        h_.pass(2);
        // A failed ASSERT in a helper returns from the helper only; the test that called it goes
        // on.
        ASSERT_EQ(GL_NowPage, 0x63190009u);
    }
    // The lines sent since the last call.
    std::vector<std::string> sent()
    {
        // Peeking leaves the queue as it is, so seen_ alone marks what has been handed out.
        const std::vector<std::string> all = Net_PeekTextQueue();
        std::vector<std::string> out;
        for (size_t i = seen_; i < all.size(); ++i) {
            std::string l = all[i];
            if (!l.empty() && l.back() == '\n')
                l.pop_back();
            // Other traffic is left out but still counts as seen, because seen_ moves to the end
            // of the whole queue.
            if (l.find("Board Config") != std::string::npos)
                out.push_back(l);
        }
        seen_ = all.size();
        return out;
    }
    void answer(const std::string& device, const char* value)
    {
        // For device "SWR1@EEPROM" the full path is "Info@Board Config@Board Exist
        // Set@SWR1@EEPROM". The pass afterwards lets the page act on it before anything is
        // checked.
        SendDummyTally((kBcAnswer + device).c_str(), value);
        h_.pass();
    }
    // Sends the message without going through the button, so it reaches the page even when the
    // button is disabled. That is how a test shows that the page itself turns a press down.
    void press(const char* path, const char* value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg)value, 0, 0);
        h_.pass();
    }
    void touch(int id)
    {
        ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        // Aims at the middle of the button, and passes once between down and up so that the main
        // loop sees both states.
        const int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
        Kw4Harness::mouseDown(x, y);
        h_.pass();
        Kw4Harness::mouseUp(x, y);
        h_.pass(2);
    }
    void selectRow(int row)
    {
        SendMessage(LMSG_LISTSEL, (MsgArg)1, (MsgArg)(intptr_t)row, (MsgArg)0, 0);
        h_.pass();
    }
    // Column 2 holds the board's state. A null cell is turned into an empty string, since a
    // std::string cannot be built from null.
    static std::string cell(int row) { return LS_GetData(1, 2, row) ? LS_GetData(1, 2, row) : ""; }
    // The caption's text pixels: none white when grey; some when it shows a model name.
    enum Caption { CAPTION_GREY, CAPTION_WHITE };
    static Caption caption()
    {
        const std::vector<uint32_t> px = shot::grab(470, 98, 180, 23);
        const bool white = std::find(px.begin(), px.end(), 0xFFFFFFu) != px.end();
        return white ? CAPTION_WHITE : CAPTION_GREY;
    }
    static int captionTextPixels()
    {
        const std::vector<uint32_t> px = shot::grab(470, 98, 180, 23);
        // The first pixel, in the corner of the area, is taken as the background; whatever differs
        // from it counts as text.
        return (int)std::count_if(px.begin(), px.end(), [&](uint32_t p) { return p != px[0]; });
    }
    void shoot(const std::string& name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }

    // Members are destroyed in reverse order, so the saved devices and kept globals go while the
    // harness still exists.
    Kw4Harness h_;
    diagfix::SavedDevices saved_;
    pagefix::Kept kept_;
    // How many lines of the text queue sent() has already looked at.
    size_t seen_ = 0;
};

const char kStatusPath[] = "LOCAL@Maintenance@Board Config@Board Status";
const char kScanPath[] = "LOCAL@Maintenance@Board Config@Auto Scan@Auto Scan";
const char kExecutePath[] = "LOCAL@Maintenance@Board Config@Auto Scan@Execute";

TEST(BoardConfigTables, EveryModelRowCountsItsSlotTable)
{
    for (const BoardConfigModel* table : {Device_SWR, Device_FXU}) {
        int models = 0;
        // A negative count ends the model table, as a negative slot ends each slot table below.
        for (const BoardConfigModel* m = table; m->count >= 0; ++m, ++models) {
            ASSERT_NE(m->slots, nullptr) << m->name;
            int n = 0;
            while (m->slots[n].slot >= 0) {
                // Slots are numbered from 1 without gaps, so slot n stands in row n - 1, on which
                // the row and bit numbers of the other tests rely.
                EXPECT_EQ(m->slots[n].slot, n + 1) << m->name;
                // Strictly less, which leaves room for the closing null in the row's name buffer.
                EXPECT_LT(strlen(m->slots[n].name), sizeof dt_Boardconfig[0].name) << m->name;
                ++n;
            }
            EXPECT_EQ(n, m->count) << m->name;
            // A model with more slots than this would not fit the row array.
            EXPECT_LE(n, (int)BOARDCONFIG_ROWS) << m->name;
        }
        EXPECT_EQ(models, table == Device_SWR ? 4 : 3);
    }
}

TEST_F(BoardConfigTest, MaintenanceMainLeadsHereAndBack)
{
    install({16, 0, {0, 0, 0, 0}});
    ASSERT_EQ(CreatePage(0x63190000), 0);
    h_.pass(2);
    ASSERT_EQ(GL_NowPage, 0x63190000u);
    touch(54);  // "Board\nConfig"
    EXPECT_EQ(GL_NowPage, 0x63190009u);
    h_.pass(20, 10);  // clear of the chattering time
    touch(54);  // "Mainte-\n nance\n> Main"
    EXPECT_EQ(GL_NowPage, 0x63190000u);
}

TEST_F(BoardConfigTest, WithNothingConnectedEveryButtonIsOffAndTheModelGrey)
{
    open({0, 0, {0, 0, 0, 0}});
    // -1 stands for no device selected; otherwise the value counts from 0, the two switchers
    // before the units.
    EXPECT_EQ(BoardConfig_DevSel, -1);
    for (int id = 33; id <= 38; ++id)
        EXPECT_EQ(BT_GetVisible(id), (int)BTE_DISABLED) << id;
    for (int id = 49; id <= 53; ++id)
        EXPECT_EQ(BT_GetVisible(id), (int)BTE_DISABLED) << id;
    EXPECT_EQ(caption(), CAPTION_GREY);
    // Grey alone would also hold for an empty caption, so the text is checked for as well.
    EXPECT_GT(captionTextPixels(), 0) << "\"Model: \" is written";
    EXPECT_TRUE(sent().empty());
}

TEST_F(BoardConfigTest, SwitcherRowsFollowItsMaskAndEachPressSendsWhatItShould)
{
    open({16, 0, {0, 0, 0, 0}});
    EXPECT_EQ(BoardConfig_DevSel, 0);
    EXPECT_EQ(LS_GetNData(1), 17);
    EXPECT_EQ(std::string(CurrDevModel.name), "QLX-9444A");
    EXPECT_EQ(caption(), CAPTION_WHITE);
    // Entering with a switcher connected asks for its stored mask without any press.
    EXPECT_EQ(sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@EEPROM"});
    for (int id = 34; id <= 38; ++id)
        EXPECT_EQ(BT_GetVisible(id), (int)BTE_DISABLED) << id;

    // Every slot with a board shows its bit; the CPU board always "Exist".
    answer("SWR1@EEPROM", "0001FDAC");
    // Bit i belongs to row i. In 1FDAC bits 0, 1, 4, 6 and 9 are clear, so those rows read "Not
    // Exist" wherever they hold a board.
    for (int i = 0; i < 17; ++i) {
        const BoardConfigRow& r = dt_Boardconfig[i];
        SCOPED_TRACE(i);
        if (!r.name[0])
            EXPECT_EQ(cell(i), "");
        else if (i == 16)
            EXPECT_EQ(cell(i), "Exist");
        else
            EXPECT_EQ(cell(i), ((0x1FDAC >> i) & 1) ? "Exist" : "Not Exist");
    }
    EXPECT_EQ(List[0].status[0][2], LST_GREY) << "row 0 is Not Exist";

    selectRow(2);  // "Exist" already: only a read
    press(kStatusPath, "Exist");
    EXPECT_EQ(sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@EEPROM"});
    press(kStatusPath, "Not Exist");
    // Row 2 is bit 0x4: 1FDAC without it is 1fda8, written in small letters without leading zeros.
    // The read behind the write fetches what was stored.
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Info@Board Config@Board Exist Set@SWR1@EEPROM#1fda8", "read Info@Board Config@Board Exist Set@SWR1@EEPROM"}));

    selectRow(16);  // the CPU board
    EXPECT_EQ(BT_GetVisible(49), (int)BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(50), (int)BTE_DISABLED);
    selectRow(1);  // no board
    EXPECT_EQ(BT_GetVisible(49), (int)BTE_DISABLED);
    // The row has no board, so even a press that gets past the disabled button must send nothing.
    press(kStatusPath, "Exist");
    EXPECT_TRUE(sent().empty());
}

TEST_F(BoardConfigTest, AutoScanMarksTheDifferencesAndExecuteWritesThem)
{
    open({16, 0, {0, 0, 0, 0}});
    answer("SWR1@EEPROM", "1FDAD");
    // Drops the read made on entering, so that the next check sees the scan's request alone.
    sent();
    EXPECT_EQ(BT_GetVisible(52), (int)BTE_DISABLED);
    touch(51);
    EXPECT_EQ(sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@Auto Scan"});
    // 1FDAD and 1DD2D differ by 0x2080, which is bits 7 and 13 and so rows 7 and 13.
    answer("SWR1@Auto Scan", "1DD2D");  // slots 8 and 14 not found
    EXPECT_EQ(BoardConfig_AutoScan, 1);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(dt_Boardconfig[i].difference, (i == 7 || i == 13) ? 1 : 0) << i;
    EXPECT_EQ(cell(7), "Not Exist");
    EXPECT_EQ(List[0].status[7][2], LST_YELLOW);
    EXPECT_EQ(List[0].status[8][2], LST_NORMAL);
    EXPECT_NE(BT_GetVisible(52), (int)BTE_DISABLED);
    EXPECT_NE(BT_GetVisible(53), (int)BTE_DISABLED);
    selectRow(7);
    shoot("boardconfig_autoscan.png");

    press(kExecutePath, "true");
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Info@Board Config@Board Exist Set@SWR1@EEPROM#1dd2d", "read Info@Board Config@Board Exist Set@SWR1@EEPROM"}));
    EXPECT_EQ(BoardConfig_AutoScan, 0);
    // -1 marks a row without a scan result; during a scan 0 means equal and 1 different.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(dt_Boardconfig[i].difference, -1) << i;
    EXPECT_EQ(BT_GetVisible(53), (int)BTE_DISABLED);
}

TEST_F(BoardConfigTest, TheEngineersChoiceDuringAScanIsNotOverwritten)
{
    open({16, 0, {0, 0, 0, 0}});
    answer("SWR1@EEPROM", "1FDAD");
    press(kScanPath, "true");
    answer("SWR1@Auto Scan", "1DD2D");
    selectRow(7);
    sent();
    press(kStatusPath, "Exist");  // keep slot 8 as stored
    EXPECT_EQ(sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@EEPROM"});
    // The answer to that read brings the old mask again, and it must not undo the choice made for
    // the row.
    answer("SWR1@EEPROM", "1FDAD");
    // -2 marks a row settled by hand, which Execute then leaves at the chosen state.
    EXPECT_EQ(dt_Boardconfig[7].difference, -2);
    press(kExecutePath, "true");
    // The scan alone would give 1dd2d. Row 7 keeps its bit 0x80, so 1ddad is written, and only bit
    // 13 of the stored 1FDAD is cleared.
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Info@Board Config@Board Exist Set@SWR1@EEPROM#1ddad", "read Info@Board Config@Board Exist Set@SWR1@EEPROM"}));
}

// A switcher of model type 4 or 8 with its unit of type 2: the unit reports its own boards,
// and the switcher's mask never holds them.
TEST_F(BoardConfigTest, MaskNeverCarriesTheUnitsBoards)
{
    struct Case {
        int model;
        int row;              // a switcher board's row
        const char* written;  // after "Not Exist" on it, from an all-ones mask
        const char* unitBits; // the unit's answer
        int unitRow;          // its first board's row
    } cases[] = {
        {4, 15, "put Info@Board Config@Board Exist Set@SWR1@EEPROM#35f8", "1", 1},
        {8, 7, "put Info@Board Config@Board Exist Set@SWR1@EEPROM#7c", "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        open({c.model, 0, {2, 0, 0, 0}});
        sent();
        answer("SWR1@EEPROM", "1FFFF");
        selectRow(c.row);
        press(kStatusPath, "Not Exist");
        EXPECT_EQ(sent(), (std::vector<std::string>{c.written, "read Info@Board Config@Board Exist Set@SWR1@EEPROM"}));

        press(kScanPath, "true");
        EXPECT_EQ(sent(), (std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@Auto Scan",
                                                    "read Info@Board Config@Board Exist Set@FXU1"}));
        // Bit 0 the unit's CPU board (code 256); its other board (code 254) is bit 2, not found.
        answer("FXU1", c.unitBits);
        // The switcher's own scan has not been answered; the unit's answer is enough to show a
        // scan result.
        EXPECT_EQ(BoardConfig_AutoScan, 1);
        EXPECT_EQ(dt_Boardconfig[c.unitRow].current, 1);
        EXPECT_EQ(dt_Boardconfig[c.unitRow].scanned, 0);
        EXPECT_EQ(dt_Boardconfig[c.unitRow].difference, 1);
        press(kExecutePath, "true");
        const std::vector<std::string> put = sent();
        // Fatal, since put[0] is taken apart next.
        ASSERT_EQ(put.size(), 2u) << "the write and the read behind it";
        const unsigned mask = std::stoul(put[0].substr(put[0].find('#') + 1), nullptr, 16);
        // The unit's rows are 1 and 2 under type 4, mask 0x6, and 0 and 1 under type 8, mask 0x3.
        // The scan has just marked one of them as different, and even so Execute must not write
        // it.
        EXPECT_EQ(mask & (c.model == 4 ? 0x6u : 0x3u), 0u) << put[0];
    }
}

TEST_F(BoardConfigTest, UnitOfItsOwnScansAloneAndWritesNothing)
{
    open({0, 0, {8, 0, 0, 0}});
    // With both switchers down the first connected device is FXU1, which comes third in the list.
    EXPECT_EQ(BoardConfig_DevSel, 2);
    EXPECT_EQ(std::string(CurrDevModel.name), "JOR-9444A");
    EXPECT_EQ(LS_GetNData(1), 4);
    EXPECT_TRUE(sent().empty()) << "a unit of type 8 has no stored mask to read";
    press(kScanPath, "true");
    EXPECT_EQ(sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@FXU1"});
    answer("FXU1", "000B");  // bits 0, 1, 3: the board of code 254 (bit 2) missing
    EXPECT_EQ(cell(3), "Exist");
    // A unit's answer goes by board code and not by row: the missing bit is 2, yet the row marked
    // is 1.
    EXPECT_EQ(dt_Boardconfig[1].difference, 1);
    EXPECT_EQ(dt_Boardconfig[0].difference, 0);
    press(kExecutePath, "true");
    EXPECT_TRUE(sent().empty());
}

TEST_F(BoardConfigTest, AnswersThatDoNotFitChangeNothing)
{
    open({16, 16, {0, 0, 0, 0}});
    answer("SWR1@EEPROM", "1FDAD");
    // A copy, because the page goes on writing to the rows themselves. 1FDAD sets row 0 among
    // others, so an answer of "0" taken by mistake would show up as a change.
    const std::vector<BoardConfigRow> before(dt_Boardconfig, dt_Boardconfig + 17);
    struct Case {
        const char* device;
        const char* value;
    } cases[] = {
        {"SWR1@EEPROM", "zz"},        {"SWR1@EEPROM", "1FFFFFFFF"}, {"SWR1@EEPROM", ""},
        {"SWR1@EEPROM", "1F 0"},      {"SWR3@EEPROM", "0"},         {"FXU5", "0"},
        {"SWR1@Other", "0"},          {"SWR1", "0"},                {"SWR2@EEPROM", "0"},
        {"SWR1@EEPROM@More", "0"},
    };
    for (const Case& c : cases) {
        answer(c.device, c.value);
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(dt_Boardconfig[i].current, before[i].current) << c.device << " " << c.value << " row " << i;
        EXPECT_EQ(BoardConfig_AutoScan, 0) << c.device;
    }
    // SWR2's answer was kept for it all the same.
    EXPECT_EQ(BoardConfig_BoardSWR[1][0][0], 0);
}

TEST_F(BoardConfigTest, DeviceLeavingAndComingBack)
{
    open({16, 0, {8, 0, 0, 0}});
    ASSERT_EQ(BoardConfig_DevSel, 0);
    // The core's status receiver keeps the processors' states; the page hears the change.
    GL_ProcStatus[1] = 0;
    SendDummyTally("Info@Processor Status@1", "OK->NG");
    h_.pass();
    EXPECT_EQ(Dev_Status[0].connected, 0);
    // Index 1, SWR2, is passed over because its processor is down as well, so the choice falls on
    // index 2, FXU1.
    EXPECT_EQ(BoardConfig_DevSel, 2) << "the next connected device";
    EXPECT_EQ(BT_GetVisible(33), (int)BTE_DISABLED);

    // Processor 3 is FXU1. With it gone nothing is left to select, and the tally here carries the
    // bare "NG" instead of a change from one state to another.
    GL_ProcStatus[3] = 0;
    SendDummyTally("Info@Processor Status@3", "NG");
    h_.pass();
    EXPECT_EQ(BoardConfig_DevSel, -1);
    EXPECT_EQ(BT_GetVisible(51), (int)BTE_DISABLED);

    // Coming back: the caption stays grey until the device list has settled.
    GL_ProcStatus[1] = 1;
    SendDummyTally("Info@Processor Status@1", "NG->OK");
    // A single pass, to catch the page while it is still waiting; with more of them the settling
    // could be over before the check.
    h_.pass(1, 10);
    EXPECT_EQ(BoardConfig_DevSel, 0);
    EXPECT_EQ(BoardConfig_InitRead, 1);
    EXPECT_EQ(caption(), CAPTION_GREY);
    h_.pass(12, 10);
    EXPECT_EQ(BoardConfig_InitRead, 0);
    EXPECT_EQ(caption(), CAPTION_WHITE);
}

}  // namespace
