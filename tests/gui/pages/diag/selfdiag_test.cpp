// Self-diagnosis status and error log: the notices of switchers, effects units and the panel
// against their rule tables, the status files line by line, the refresh lines, the error count
// with its popup, and the 1024-row log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/pages/diag/diag_devices.h"
#include "app/page.h"
#include "app/status.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/widget_fixture.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "pages/diag/selfdiag.h"
#include "pages/diag/diag_frame.h"
#include "util/syspath.h"
#include "widgets/ba.h"

using namespace wfix;
using diagfix::SavedDevices;
using diagfix::setDevice;

namespace {

// Feeds notices and status files to the self-diagnosis code and checks what it leaves in the
// global status entries, the log, the network queue and the widgets of the error pages. A notice
// is an item name with a comma-separated value, a status file is text under the test root, and
// both end in the same status entries. SelfDiagTest prepares the devices, and DiagPagesTest adds
// helpers for the buttons and the knob. The order of notices within a test matters, because
// repeating a state adds no log row.
constexpr PageId kOtherPage = 0x74130000;  // a page of the test: a frame only

class SelfDiagTest : public PageObjectTest {
protected:
    // Installs the program's own error page rows up to PAGE_END plus kOtherPage, since the title
    // popup has to be seen from a page that is not an error page. saved_ is created before the
    // first setDevice and released in TearDown, so the changes to the device tables fall within
    // its lifetime.
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_DiagErrorInfo; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        rows.push_back({kOtherPage, {"Diag", "Other"}, {{OBJ_BA, &base_main, 0}, {0, nullptr, 0}}, 0});
        install(rows);
        saved_.reset(new SavedDevices);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", 1);
        setDevice(DEV_Fxu[0], "FXU1", "FXU001D001", 1);
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", 1);
        setDevice(DEV_Dcu[0], "DCU1", "DCU001D001", 1);
        setDevice(DEV_Dcu[1], "DCU2", "DCU002D001", 1);
        // The notice functions look a device up among these counts: with one switcher SWR9 is
        // unknown, and the test that uses SWR2 has to raise SYS_SwrMax to 2 first.
        SYS_SwrMax = SYS_FxuMax = 1;
        // The My arrays point into the device tables. A switcher that is in DEV_Swr but not here
        // still takes notices, yet its errors stay out of GL_ErrorExist.
        DEV_MySwr[0] = &DEV_Swr[0], DEV_MyFxu[0] = &DEV_Fxu[0], DEV_MyPnl[0] = &DEV_Pnl[0];
        SYS_MySwrMax = SYS_MyFxuMax = SYS_MyPnlMax = 1;
        SYS_RefSwrType = 1;
        GL_ErrorPopup = 0;
        GL_ErrorPopup_On = 0;
        SelfDiag_Reset();
        // A fixed clock lets the log rows and the time column of the list be compared as plain
        // text.
        SelfDiag_SetClock(1798462800);  // Dec 28 2026 13:00:00 UTC
        Net_TestReset();
    }
    void TearDown() override
    {
        SelfDiag_Reset();
        saved_.reset();
        PageObjectTest::TearDown();
    }
    static const DeviceStatusEntry& swr(int i) { return DEV_Swr[0].status[i]; }
    static const DeviceStatusEntry& fxu(int i) { return DEV_Fxu[0].status[i]; }
    static const DeviceStatusEntry& pnl(int i) { return DEV_Pnl[0].status[i]; }
    // Writes the local copy of a status file as the transfer would leave it.
    void statusFile(const char* id, const char* file, const std::string& content)
    {
        // The directory is named by the device's id, such as SWR001D001, not by the name SWR1 that
        // notices carry. For the DCUs it is the panel's id, and the file name tells them apart.
        h_.root().write(std::string("/var/tmp/ErrorStatus/") + id + "/" + file, content);
    }
    std::unique_ptr<SavedDevices> saved_;
};

// ---------------------------------------------------------------- notices

TEST_F(SelfDiagTest, SwitcherNoticesFollowTheirRulesAndModelTypes)
{
    // In these tests state 1 is well, 128 to 130 are errors, 0 is an entry nothing has set, and 2
    // is used for parts that are absent, such as a supply whose first field is NG.
    struct Case {
        int model;
        const char* item;
        const char* value;
        std::vector<std::pair<int, int>> states;  // entry, state
        const char* message;                      // of the first entry, null: unchanged text
        int rows;                                 // log rows added
        int value0 = -1;                          // value of the first entry, -1: not checked
    };
    // Supply entries come in groups of six from 80, so supply 2 starts at 86. The four status
    // fields do not fill a group in order: they go to offsets 0, 2, 3 and 1, which are exist, AC,
    // DC and fan. For "SWR1,2,OK,NG,OK,NG" that gives 86 well, 88 in error, 89 well and 87 in
    // error. Temperature is offset 4 and operation hours offset 5, hence 102 for supply 4 and 85
    // for supply 1.
    const Case cases[] = {
        {1, "Fan Speed", "SWR1,11,NG(Min),0", {{6, 128}}, "FAN-R1 Stop Error", 1},
        {1, "Fan Speed", "SWR1,11,NG(Max),0", {{6, 128}}, "FAN-R1 Stop Error", 0},  // unchanged
        {1, "Fan Speed", "SWR1,11,OK,0", {{6, 1}}, "FAN-R1 OK", 1},
        {512, "Fan Speed", "SWR1,41,NG(Min),10", {{18, 0}}, nullptr, 0},  // FAN-A: no speed entry
        {512, "Fan Speed", "SWR1,42,NG(Max),1F4", {{49, 130}}, "FAN-A2 Control Function Error", 1, 0x1F4},
        {64, "Fan Speed", "SWR1,11,NG(Min),20", {{43, 129}, {6, 1}}, "FAN-R1 Speed Error", 1, 0x20},
        {512, "Fan Operation Hours", "SWR1,21,NG,9C41", {{75, 128}}, "FAN-A Operation Hours over 40000h", 1, 0x9C41},
        {1, "Fan Operation Hours", "SWR1,1,NG,7531", {{72, 128}}, "FAN-L1 Operation Hours over 30000h", 1, 0x7531},
        {1, "Fan Operation Hours", "SWR1,4,NG,7531", {{15, 0}}, nullptr, 0},  // FAN-L4: no hours entry
        {1, "PSU Status", "SWR1,1,NG,OK,OK,OK", {{80, 2}, {81, 2}, {82, 2}, {83, 2}}, "", 0},
        {1, "PSU Status", "SWR1,2,OK,NG,OK,NG", {{86, 1}, {88, 128}, {89, 1}, {87, 128}}, "PowerB Exist", 4},
        {512, "PSU Status", "SWR1,3,OK,OK,OK,NG", {{92, 1}, {94, 1}, {95, 1}, {93, 2}}, "PowerC Exist", 3},
        {1, "PSU Temperature Status", "SWR1,4,OK,NG", {{102, 128}}, "PowerD Temp Error", 1},
        {1, "PSU Operation Hours", "SWR1,1,EMPTY(NG),10", {{85, 1}}, "PowerA Operation Hours OK", 1, 0x10},
        {1, "Reference Status", "SWR1,OK,NG,NG", {{104, 1}, {105, 128}, {106, 128}}, "Reference Exist", 3},
        {1, "Board Status", "SWR1,NG", {{107, 128}}, "Fuse Error", 1},
        {1, "Circuit Board ID", "SWR1,4,EMPTY,0", {{112, 2}}, "Slot 5 Board OK", 1},
        {1, "Circuit Board ID", "SWR1,17,NG,2200", {{125, 128}}, "Slot 18 Board Error", 1, 0x2200},
        {256, "Circuit Board Function", "SWR1,2,A001",
         {{128, 128}, {146, 1}, {199, 128}, {200, 1}, {201, 128}, {202, 1}}, "Slot 3 FPGA Config Error", 6},
        {128, "Circuit Board Function", "SWR1,2,8000", {{164, 128}, {128, 1}}, "Slot 3 FAN-Z1 Error", 2},
        {512, "Circuit Board Function", "SWR1,12,4000", {{203, 1}, {204, 128}}, "Slot 13 Firmware-1 Config OK", 4},
        {1, "Circuit Board Temperature", "SWR1,3,NG,50", {{183, 128}}, "Temperature Error", 1, 0x50},
        {1024, "Circuit Board Temperature", "SWR1,3,OK,50", {{183, 1}}, "Slot 4 Temperature OK", 1, 0x50},
        {1, "CheckSum Status", "SWR1,2,NG", {{207, 128}}, "Memory CheckSum Error (V Proc Memory)", 1},
    };
    // The cases form one sequence and cannot be reordered freely. Entry 6 goes to 128 on the first
    // case, stays there on the second because speed 0 means stopped at either limit, and returns
    // to 1 on the third. The model 64 case then still finds it at 1 and puts its speed error in
    // entry 43, with one row in all.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value + " model " + std::to_string(c.model));
        // Each case starts from the state the previous one of the same text left (the second
        // fan case repeats the first).
        DEV_Swr[0].model_type = c.model;
        const int before = SelfDiag_GetLogMax();
        EXPECT_EQ(SelfDiag_SWR_Tally(c.item, c.value), 0);
        // The board function value is a hexadecimal bit mask. A001 has bits 0, 13 and 15 set, and
        // three of its six entries go to 128. The next case, 8000 for the same slot, has bit 0
        // clear and brings entry 128 back to 1, which is a change and so the second of its two
        // rows.
        for (auto [entry, state] : c.states)
            EXPECT_EQ(swr(entry).state, state) << "entry " << entry;
        if (c.message)
            EXPECT_STREQ(swr(c.states[0].first).message, c.message);
        // The last field is read as hexadecimal: 9C41 is 40001, one hour over the 40000 named in
        // the message, and 7531 is 30001, one over 30000.
        if (c.value0 >= 0)
            EXPECT_EQ(swr(c.states[0].first).value, c.value0);
        // Rows are counted per changed entry, not per notice. Supply 3 on model 512 sets four
        // entries but adds three rows, because its fan entry goes to 2 without a log row.
        EXPECT_EQ(SelfDiag_GetLogMax() - before, c.rows);
    }
    // The newest row: device, time and message.
    const char* row = SelfDiag_GetLog(0);
    // A row holds separate terminated texts at fixed offsets: the time at 0, the device at 24 and
    // the message at 32. The time takes 20 characters, so it ends before the device column.
    EXPECT_STREQ(row, "Dec.28.2026 13:00:00");
    EXPECT_STREQ(row + 24, "SWR1");
    EXPECT_STREQ(row + 32, "Memory CheckSum Error (V Proc Memory)");
}

// Covers state words with a stray space or in lower case, numbers that are not valid or out of
// range, a missing or surplus field, an unknown device and an unknown item. The upper limits show
// in the values: board slots end at 17, supplies at 4, and checksum number 4 is already refused.
TEST_F(SelfDiagTest, MalformedNoticesChangeNothing)
{
    const std::pair<const char*, const char*> bad[] = {
        {"Fan Speed", "SWR1,11,NG ,0"},        {"Fan Speed", "SWR1,11,ok,0"},
        {"Fan Speed", "SWR1,1G,NG(Min),0"},   {"Fan Speed", "SWR1,99,NG(Min),0"},
        {"Fan Speed", "SWR1,11,NG(Min)"},      {"Fan Speed", "SWR9,11,NG(Min),0"},
        {"Circuit Board ID", "SWR1,18,NG,0"},  {"Circuit Board ID", "SWR1,-1,NG,0"},
        {"Circuit Board ID", "SWR1,zz,NG,0"},  {"CheckSum Status", "SWR1,4,NG"},
        {"PSU Status", "SWR1,5,OK,OK,OK,OK"},   {"PSU Status", "SWR1,1,OK,OK"},
        {"Board Status", ""},                   {"Unknown Item", "SWR1,NG"},
        {"Board Status", "SWR1,NG,NG"},
    };
    for (auto [item, value] : bad) {
        // The return value is 0 for a refused notice as well, so it cannot tell acceptance from
        // refusal; the entries have to be looked at.
        EXPECT_EQ(SelfDiag_SWR_Tally(item, value), 0) << item << " " << value;
        // Every entry is scanned, not just the one the notice seems to name, so a wrongly computed
        // index would show up too. Nothing is reset between the notices, hence a stray write
        // cannot be hidden by a later one.
        for (int i = 0; i < DEV_STATUS_SWR; ++i)
            ASSERT_EQ(swr(i).state, 0) << item << " " << value << " entry " << i;
    }
    EXPECT_EQ(SelfDiag_GetLogMax(), 0);
    // A state word not listed ends the notice: what came before it stays.
    SelfDiag_SWR_Tally("Reference Status", "SWR1,NG,bad,NG");
    // Fields are applied one by one as they are read, so a notice is not all or nothing: the first
    // NG is kept, and the valid NG after the bad word is never reached.
    EXPECT_EQ(swr(104).state, 128);
    EXPECT_EQ(swr(105).state, 0);
    EXPECT_EQ(swr(106).state, 0);
}

TEST_F(SelfDiagTest, EffectsUnitNotices)
{
    // Word 1: FAN-L1 stops; word 2: both supplies absent; word 3: all well.
    SelfDiag_FXU_Tally("Utility Status", "FXU1,02,11,00");
    // The three words are hexadecimal bit masks in which a set bit is a fault. 02 has bit 1 set
    // and stops FAN-L1 in entry 2, while bit 0 is clear and entry 0 is well. 11 has bits 0 and 4
    // set, one for each supply, and each marks four entries absent.
    EXPECT_EQ(fxu(0).state, 1);
    EXPECT_STREQ(fxu(0).message, "FAN-R1 OK");
    EXPECT_EQ(fxu(2).state, 128);
    EXPECT_STREQ(fxu(2).message, "FAN-L1 Stop Error");
    for (int e : {6, 7, 8, 9, 11, 12, 13, 14})
        EXPECT_EQ(fxu(e).state, 2) << e;
    for (int e : {24, 25, 26, 27})
        EXPECT_EQ(fxu(e).state, 1) << e;
    // Entries 0 and 2 and the four from 24 to 27 make the six rows.
    EXPECT_EQ(SelfDiag_GetLogMax(), 6);  // the absent supplies are silent
    // Model type 8 names its fans and supplies apart.
    DEV_Fxu[0].model_type = 8;
    SelfDiag_FXU_Tally("Utility Status", "FXU1,01,00,08");
    EXPECT_STREQ(fxu(0).message, "FAN-R Stop Error");
    EXPECT_STREQ(fxu(6).message, "Power1 Exist");
    EXPECT_STREQ(fxu(26).message, "Reference Unlocked");

    // Board responses: model 2 takes fields 1 and 3; the reference switcher chooses the table.
    DEV_Fxu[0].model_type = 2;
    // Field 1 goes to entry 28 and field 3 to entry 30; the NG in field 2 belongs to no entry of
    // model 2.
    SelfDiag_FXU_Tally("Board Func Tally", "FXU1,OK,NG,NG");
    EXPECT_EQ(fxu(28).state, 1);
    EXPECT_STREQ(fxu(28).message, "Slot 2 Board Response OK");
    EXPECT_EQ(fxu(30).state, 128);
    EXPECT_STREQ(fxu(30).message, "Slot 1 Board No Response");
    SYS_RefSwrType = 4;
    // The same model and field now give slot 3 instead of slot 2, because SYS_RefSwrType went from
    // 1 to 4.
    SelfDiag_FXU_Tally("Board Func Tally", "FXU1,NG,OK,OK");
    EXPECT_STREQ(fxu(28).message, "Slot 3 Board No Response");
    DEV_Fxu[0].model_type = 4;
    // With three fields after the name where six are needed, the notice is dropped whole. Had
    // field 1 been taken, entry 28 would read OK instead of keeping the earlier message.
    SelfDiag_FXU_Tally("Board Func Tally", "FXU1,OK,OK,OK");  // model 4 has six rows: 7 fields
    EXPECT_STREQ(fxu(28).message, "Slot 3 Board No Response");
    SelfDiag_FXU_Tally("Board Temperature", "FXU1,5,NG,3C");
    EXPECT_EQ(fxu(39).state, 128);
    EXPECT_EQ(fxu(39).value, 0x3C);
    SelfDiag_FXU_Tally("FAN Operation Hours", "FXU1,11,NG,7531");
    EXPECT_EQ(fxu(4).state, 128);
    EXPECT_STREQ(fxu(4).message, "FAN-R1 Operation Hours over 30000h");

    // Power-supply hours have no entry of their own: entry 0 (a fan) is left alone.
    const DeviceStatusEntry fan0 = fxu(0);
    SelfDiag_FXU_Tally("PSU Operation Hours", "FXU1,1,NG,7531");
    EXPECT_EQ(memcmp(&fxu(0), &fan0, sizeof fan0), 0);
}

TEST_F(SelfDiagTest, PanelAndDcuNotices)
{
    // Panel notices name the unit SCU or DCUn, not the device. PNL1 is therefore refused with -1,
    // although a device of that name exists.
    EXPECT_EQ(SelfDiag_PNL_Tally("Fan Speed", "PNL1,1,NG(Min),0"), -1);
    DEV_Pnl[0].model_type = 512;
    SelfDiag_PNL_Tally("Fan Speed", "SCU,1,NG(Min),64");
    EXPECT_EQ(pnl(16).state, 129);
    EXPECT_STREQ(pnl(16).message, "FAN Speed Error");
    EXPECT_EQ(pnl(16).value, 0x64);
    SelfDiag_PNL_Tally("PSU Status", "SCU,2,OK,OK,NG,OK");  // exist, AC, DC, fan
    EXPECT_EQ(pnl(9).state, 1);
    EXPECT_EQ(pnl(10).state, 128);
    EXPECT_STREQ(pnl(10).message, "PowerB DC Error");
    SelfDiag_PNL_Tally("Board Temperature", "SCU,1,NG,40");
    EXPECT_STREQ(pnl(23).message, "REAR Temperature Error");
    SelfDiag_PNL_Tally("Board Temperature", "SCU,2,NG,40");  // FPGA boards: not from notices
    EXPECT_EQ(pnl(24).state, 0);
    SelfDiag_PNL_Tally("Reference Status", "SCU,OK,OK,NG");
    EXPECT_EQ(pnl(12).state, 1);
    EXPECT_EQ(pnl(13).state, 0);  // the lock comes from the status file only
    // The unit name selects the record: DCU2 is DEV_Dcu[1]. The mask 4 has bit 2 set, which is
    // reported in entry 15.
    SelfDiag_PNL_Tally("Circuit Board Function", "DCU2,0,4");
    EXPECT_EQ(DEV_Dcu[1].status[15].state, 128);
    EXPECT_STREQ(DEV_Dcu[1].status[15].message, "Slot 1 Board Error");
    const int rows = SelfDiag_GetLogMax();
    // Neither kind of operation hours has an entry on the panel, so these two add no row and entry
    // 0 stays untouched.
    SelfDiag_PNL_Tally("FAN Operation Hours", "SCU,1,NG,7531");
    SelfDiag_PNL_Tally("PSU Operation Hours", "SCU,1,NG,7531");
    EXPECT_EQ(SelfDiag_GetLogMax(), rows);
    EXPECT_EQ(pnl(0).state, 0);
}

// ---------------------------------------------------------------- status files

TEST_F(SelfDiagTest, StatusFileLinesFollowTheRules)
{
    // The line is 152 characters long, and its end looks like a valid part of a fan line. A reader
    // that cut it into pieces and took the rest as a new line could report Fan-RF1, which is entry
    // 0, as failed.
    const std::string longLine = "Mainframe:" + std::string(130, 'x') + ":Fan-RF1:NG\n";
    // PowerB is declared absent before its fan and AC lines, and those NG lines must not turn the
    // absent entries into errors. The unknown line and the long one are skipped without ending the
    // file, which the fuse line after them proves.
    statusFile("SWR001D001", "STATUS.DAT",
               "Mainframe:Slot0:Fan-RF2:OK\n"
               "PowerB:Unit:Exist:Absent\n"
               "PowerB:Unit:Fan:NG\n"
               "PowerB:Unit:AC:NG\n"
               "PowerA:Unit:Temp:NG\n"
               "Reference:Main:Lock:NG\n"
               "Something else entirely\n" +
                   longLine +
               "Board:Main:Fuse:OK\n");
    // The first argument is the device number counted from 1, so 1 is DEV_Swr[0]. The third is the
    // outcome of the transfer, and the file is read on OK.
    EXPECT_EQ(getstatusdat_swr_result(1, 0, "OK", nullptr), 0);
    EXPECT_EQ(swr(1).state, 1);
    EXPECT_STREQ(swr(1).message, "FAN-RF2 OK");
    EXPECT_EQ(swr(86).state, 2);
    EXPECT_EQ(swr(87).state, 2);
    EXPECT_EQ(swr(88).state, 2);
    EXPECT_EQ(swr(84).state, 128);
    EXPECT_STREQ(swr(84).message, "PowerA Temp Error");
    EXPECT_EQ(swr(106).state, 128);
    EXPECT_EQ(swr(107).state, 1);
    EXPECT_EQ(swr(0).state, 0);  // the tail of the long line is no line of its own
    // Entries 1, 84, 106 and 107 are logged; the three of the absent supply are not.
    EXPECT_EQ(SelfDiag_GetLogMax(), 4);
    // The copy is removed once read; a failed transfer reads nothing.
    EXPECT_NE(access(PanelPath("/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT").c_str(), F_OK), 0);
    EXPECT_EQ(getstatusdat_swr_result(1, 0, "NG", nullptr), -1);
    EXPECT_EQ(getstatusdat_swr_result(1, 0, "OK", nullptr), -1);  // no file
}

TEST_F(SelfDiagTest, EachDcuFileLandsInThatDcusEntries)
{
    // All panel files share the panel's directory, and the extension DC2 sends this one to
    // DEV_Dcu[1]. The middle field of a line, empty here and x in the next, plays no part in
    // finding the entry.
    statusFile("PNL001D001", "STATUS.DC2", "Mainframe::Fan-A:NG\nReference:x:Lock:NG\n");
    EXPECT_EQ(getstatusdat_pnl_result(1, 2, "OK", nullptr), 0);
    EXPECT_EQ(DEV_Dcu[1].status[1].state, 128);
    EXPECT_STREQ(DEV_Dcu[1].status[1].message, "FAN-A Stop Error");
    EXPECT_EQ(DEV_Dcu[1].status[13].state, 128);
    EXPECT_EQ(pnl(1).state, 0);
    EXPECT_EQ(DEV_Dcu[0].status[1].state, 0);
}

TEST_F(SelfDiagTest, HostileDeviceIdsAndLinksAreRefused)
{
    // The id becomes a directory name in the local path, so this one would lead out of the
    // ErrorStatus tree. Both the request and the reading refuse it, and no transfer is queued.
    strcpy(DEV_Swr[0].id, "../../etc");
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR1"), -1);
    EXPECT_EQ(getstatusdat_swr_result(1, 0, "OK", nullptr), -1);
    EXPECT_TRUE(queued("TRANSFER").empty());
    // A link in place of the local copy is not followed.
    strcpy(DEV_Swr[0].id, "SWR001D001");
    h_.root().write("/var/tmp/elsewhere", "Board:Main:Fuse:NG\n");
    // Writing another file creates the device's directory, which symlink needs before it can place
    // the link there.
    h_.root().write("/var/tmp/ErrorStatus/SWR001D001/keep", "");
    ASSERT_EQ(symlink(PanelPath("/var/tmp/elsewhere").c_str(),
                      PanelPath("/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT").c_str()),
              0);
    EXPECT_EQ(getstatusdat_swr_result(1, 0, "OK", nullptr), -1);
    // The target holds a valid fuse error, so following the link would have set this entry to 128.
    EXPECT_EQ(swr(107).state, 0);
    // A device that keeps no status file is never asked.
    DEV_Swr[0].status_file_not_used = 1;
    // A device without a status file returns 1, which is distinct from the -1 for an unknown
    // device or a refused id.
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR1"), 1);
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR7"), -1);
}

// ---------------------------------------------------------------- refresh, count, log

TEST_F(SelfDiagTest, RefreshClearsMyDevicesFetchesAndRegisters)
{
    // Two errors are set first so that the refresh has something to clear, and the queue is
    // emptied after them so that just the lines of the refresh are compared.
    SelfDiag_SWR_Tally("Board Status", "SWR1,NG");
    SelfDiag_PNL_Tally("Board Status", "DCU1,NG");
    Net_TestReset();
    SelfDiag_Refresh_All();
    EXPECT_EQ(swr(107).state, 0);
    EXPECT_EQ(DEV_Dcu[0].status[14].state, 0);
    EXPECT_EQ(SelfDiag_GetLogMax(), 2);  // the log stays
    EXPECT_EQ(queued("Self Diagnosis Notice"),
              (std::vector<std::string>{"put Info@Self Diagnosis Notice@SWR1#true",
                                        "put Info@Self Diagnosis Notice@FXU1#true",
                                        "put Info@Self Diagnosis Notice@PNL#true"}));
    const std::vector<std::string> xfers = queued("STATUS");
    // One transfer each for the switcher, the effects unit, the SCU and the two DCUs. The
    // assertion stops the test here if there are fewer, before the list is indexed up to 4.
    ASSERT_EQ(xfers.size(), 5u);
    EXPECT_NE(xfers[0].find("SWR001D001:STATUS.DAT"), std::string::npos) << xfers[0];
    EXPECT_NE(xfers[0].find("MYHOST:/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT"), std::string::npos) << xfers[0];
    EXPECT_NE(xfers[2].find("PNL001D001:SCU_0000.PES"), std::string::npos) << xfers[2];
    // The file has one name on the device and another in the local copy: DC2_0000.PES is stored as
    // STATUS.DC2, the name under which getstatusdat_pnl_result finds it.
    EXPECT_NE(xfers[4].find("PNL001D001:DC2_0000.PES"), std::string::npos) << xfers[4];
    EXPECT_NE(xfers[4].find("/var/tmp/ErrorStatus/PNL001D001/STATUS.DC2"), std::string::npos) << xfers[4];
}

TEST_F(SelfDiagTest, ErrorsAreCountedOverMyDevicesAndRaiseThePopupOffTheErrorPages)
{
    DeviceRecord& other = DEV_Swr[1];
    setDevice(other, "SWR2", "SWR002D001", 1);
    SYS_SwrMax = 2;
    // The error is stored in the record of SWR2 all the same; it is the count that looks at the My
    // arrays alone.
    SelfDiag_SWR_Tally("Board Status", "SWR2,NG");  // not mine: not counted
    EXPECT_EQ(other.status[107].state, 128);
    EXPECT_EQ(GL_ErrorExist, 0);
    SelfDiag_SWR_Tally("Board Status", "SWR1,NG");
    EXPECT_EQ(GL_ErrorExist, 1);
    EXPECT_EQ(GL_ErrorPopup_On, 0);  // the popup switch is off
    GL_ErrorPopup = 1;
    SelfDiag_FXU_Tally("Utility Status", "FXU1,01,00,00");
    EXPECT_EQ(GL_ErrorExist, 2);
    // The popup goes up on the new error after the switch is turned on; the error that was there
    // before had left it down.
    EXPECT_EQ(GL_ErrorPopup_On, 1);
    // A count back at 0 leaves the popup up.
    SelfDiag_SWR_Tally("Board Status", "SWR1,OK");
    SelfDiag_FXU_Tally("Utility Status", "FXU1,00,00,00");
    EXPECT_EQ(GL_ErrorExist, 0);
    EXPECT_EQ(GL_ErrorPopup_On, 1);
}

TEST_F(SelfDiagTest, TheLogKeepsTheNewest1024Rows)
{
    // The notices alternate because a repeated state adds no row. Row r holds pass 1024 - r, so
    // row 0 is pass 1024, an NG, and row 1023 is pass 1, an OK, with pass 0 pushed out.
    for (int i = 0; i < 1025; ++i)
        SelfDiag_SWR_Tally("Board Status", i % 2 ? "SWR1,OK" : "SWR1,NG");
    EXPECT_EQ(SelfDiag_GetLogMax(), 1024);
    EXPECT_STREQ(SelfDiag_GetLog(0) + 32, "Fuse Error");  // the 1025th
    EXPECT_STREQ(SelfDiag_GetLog(1023) + 32, "Fuse OK");  // the first is gone
    EXPECT_EQ(SelfDiag_GetLog(1024), nullptr);
    EXPECT_EQ(SelfDiag_GetLog(-1), nullptr);
    EXPECT_EQ(SelfDiag_LogDelete(-1), -1);
    EXPECT_EQ(SelfDiag_LogDelete(1024), -1);
    EXPECT_EQ(SelfDiag_LogDelete(0), 0);
    EXPECT_EQ(SelfDiag_GetLogMax(), 1023);
    EXPECT_STREQ(SelfDiag_GetLog(0) + 32, "Fuse OK");
    // An index below 1024 but beyond the rows in use gives an empty text, while one outside 0 to
    // 1023 gives null, so callers have to expect both.
    EXPECT_STREQ(SelfDiag_GetLog(1023), "");
}

// ---------------------------------------------------------------- the Diag error pages

class DiagPagesTest : public SelfDiagTest {
protected:
    static void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "", 0, 0); }
    // Looks the knob up by its id and returns null when the page has none. The result points into
    // the global table, so it shows the current range at the moment it is read.
    static const KnobRecord* knob1()
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == 1)
                return &Knob[i];
        return nullptr;
    }
    // One error for each kind of device. The word 02 in third place gives "No Reference", and the
    // other bits of that notice are clear, so the effects unit adds one line to the list.
    void threeErrors()
    {
        SelfDiag_SWR_Tally("Fan Speed", "SWR1,11,NG(Min),0");
        SelfDiag_FXU_Tally("Utility Status", "FXU1,00,00,02");
        SelfDiag_PNL_Tally("Board Status", "SCU,NG");
    }
    // Switches the access states of the title off, so that the compared pictures do not depend on
    // what earlier tests left there.
    void quietTitle()
    {
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
};

TEST_F(DiagPagesTest, ErrorStatusListsWhatIsInErrorAndFollowsNewErrors)
{
    threeErrors();
    GL_ErrorPopup = 1;
    enter(0x74110000);
    // The columns are number, time, device and message, and the rows run by device: switcher,
    // effects unit, panel.
    EXPECT_EQ(LS_GetNData(1), 3);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "SWR1");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "FAN-R1 Stop Error");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Dec.28.2026 13:00:00");
    EXPECT_STREQ(LS_GetData(1, 3, 1), "No Reference");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "PNL1");
    // An error while the page is shown is listed at once and raises no popup.
    GL_ErrorPopup_On = 0;
    SelfDiag_SWR_Tally("Board Status", "SWR1,NG");
    h_.pass();
    EXPECT_EQ(LS_GetNData(1), 4);
    // The new error comes second, not last: within a device the rows follow the entry number, and
    // the fuse, entry 107, comes after the fan, entry 6, but before the effects unit.
    EXPECT_STREQ(LS_GetData(1, 3, 1), "Fuse Error");
    EXPECT_EQ(GL_ErrorPopup_On, 0);
    // Refresh reads every device again and empties the list until the notices come back.
    Net_TestReset();
    btn("LOCAL@DIAG@Error Info@Refresh Error Status");
    h_.pass();
    EXPECT_EQ(queued("Self Diagnosis Notice").size(), 3u);
    EXPECT_EQ(LS_GetNData(1), 0);
}

TEST_F(DiagPagesTest, OpeningAnErrorPageTakesThePopupDownAndTheSwitchIsShared)
{
    GL_ErrorPopup = 1;
    SelfDiag_SWR_Tally("Board Status", "SWR1,NG");
    ASSERT_EQ(GL_ErrorPopup_On, 1);
    enter(0x74120000);
    EXPECT_EQ(GL_ErrorPopup_On, 0);
    EXPECT_EQ(BT_GetOnOff(54), 1);
    Net_TestReset();
    btn("LOCAL@DIAG@Error Info@Error Popup");
    h_.pass();
    // The switch is sent to the network as setup data as well as being changed locally, with 0 for
    // off.
    EXPECT_EQ(queued("Error Status"), std::vector<std::string>{"put Info@Operation Setup Data@Error Status#0"});
    EXPECT_EQ(GL_ErrorPopup, 0);
    EXPECT_EQ(BT_GetOnOff(54), 0);
    // The other error page shows the state just set, since both pages draw button 54 from the one
    // GL_ErrorPopup.
    enter(0x74110000);
    EXPECT_EQ(BT_GetOnOff(54), 0);
    btn("LOCAL@DIAG@Error Info@Error Popup");
    h_.pass();
    EXPECT_EQ(GL_ErrorPopup, 1);
    EXPECT_EQ(BT_GetOnOff(54), 1);
}

TEST_F(DiagPagesTest, ClearRemovesTheSelectedRowsAndTheKnobFollows)
{
    for (int i = 0; i < 6; ++i)
        SelfDiag_SWR_Tally("Board Status", i % 2 ? "SWR1,OK" : "SWR1,NG");
    enter(0x74120000);
    EXPECT_EQ(LS_GetNData(1), 6);
    ASSERT_NE(knob1(), nullptr);
    EXPECT_EQ(knob1()->max, 6);
    EXPECT_EQ(knob1()->value, 1);
    std::vector<std::string> before;
    // Rows 0, 2 and 4 read "Fuse OK" and rows 1, 3 and 5 "Fuse Error", so the four rows left must
    // read OK, Error, OK, OK.
    for (int r = 0; r < 6; ++r)
        before.push_back(std::string(SelfDiag_GetLog(r) + 32) + std::to_string(r));
    // Row 0 is deselected explicitly, so that the clear takes rows 3 and 5 and nothing else.
    LS_SetSelected(1, 0, 0);
    LS_SetSelected(1, 3, 1);
    LS_SetSelected(1, 5, 1);
    btn("LOCAL@DIAG@Error Info@Clear Error Log");
    h_.pass();
    EXPECT_EQ(SelfDiag_GetLogMax(), 4);
    EXPECT_EQ(LS_GetNData(1), 4);
    EXPECT_EQ(knob1()->max, 4);
    // Rows 0, 1, 2 and 4 are left, in their order.
    const int kept[] = {0, 1, 2, 4};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(std::string(SelfDiag_GetLog(r) + 32) + std::to_string(kept[r]), before[kept[r]]);
    // The knob picks a row; out of range nothing.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    EXPECT_EQ(knob1()->value, 2);
}

TEST_F(DiagPagesTest, AnEmptyLogGivesTheKnobNoRows)
{
    enter(0x74120000);
    EXPECT_EQ(LS_GetNData(1), 0);
    ASSERT_NE(knob1(), nullptr);
    EXPECT_EQ(knob1()->min, 1);
    // A maximum below the minimum leaves no valid value, so even the 1 sent next picks no row.
    EXPECT_EQ(knob1()->max, 0);
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    EXPECT_EQ(LS_GetNData(1), 0);
}

TEST_F(DiagPagesTest, PagesAreReachedByTabPageJumpAndTheTitle)
{
    enter(0x74110000);
    ASSERT_EQ(effwin::jump(h_, "7412"), 0);
    EXPECT_EQ(GL_NowPage, 0x74120000u);
    ASSERT_EQ(effwin::jump(h_, "7411"), 0);
    EXPECT_EQ(GL_NowPage, 0x74110000u);
    // Each tab of the group must lead to a page that can be created, so a tab added to the table
    // without a page fails here.
    for (const HFDef* t = hf_diag_errorinfo; t->id > 0; ++t) {
        EXPECT_EQ(CreatePage(t->page), 0) << std::hex << t->page;
        EXPECT_EQ(GL_NowPage, t->page);
    }
}

TEST_F(DiagPagesTest, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    quietTitle();
    enter(0x74110000);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/diag/data/diag_errorstatus_empty.png", 0, 0, 800, 600,
                                         "KW4_DIAG_WRITE_REFERENCE"),
              0);
    threeErrors();
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/diag/data/diag_errorstatus_three.png", 0, 0, 800, 600,
                                         "KW4_DIAG_WRITE_REFERENCE"),
              0);
    enter(0x74120000);
    LS_SetSelected(1, 0, 0);
    LS_SetSelected(1, 1, 1);
    LS_SetSelected(1, 2, 1);
    LS_RedrawData(1);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/diag/data/diag_errorlog_two_selected.png", 0, 0, 800, 600,
                                         "KW4_DIAG_WRITE_REFERENCE"),
              0);
    // The popup in the title of another page.
    GL_ErrorPopup = 1;
    // The page is changed before the error is reported, since an error that arrives on an error
    // page raises no popup. The fuse of SWR1 was not among the three errors, so this is a new one.
    enter(kOtherPage);
    SelfDiag_SWR_Tally("Board Status", "SWR1,NG");
    h_.pass(3);
    EXPECT_EQ(GL_ErrorPopup_On, 1);
    // Only the top 70 lines are compared, which keeps the body of the page out of the picture.
    EXPECT_EQ(shot::compareWithReference("gui/pages/diag/data/diag_error_title.png", 0, 0, 800, 70,
                                         "KW4_DIAG_WRITE_REFERENCE"),
              0);
}

}  // namespace
