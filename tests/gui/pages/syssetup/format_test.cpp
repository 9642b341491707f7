// The Format page on its real page row: the reads on entry, the table the tallies fill, the
// signal-format popup and its exclusions, the reference buttons, Clear, and both Execute paths
// and the 3D mode with their lines and waits on the fake clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/format.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Runs the Format page and its converter variant through entry, tallies, popups, Clear and
// Execute, and compares the Format table, the marks and the queued lines. Tallies write what they
// report into Format_tly and, where no edit stands in the way, into Format; presses change Format
// alone. The difference between the two decides the marks, Format_Chg and what Execute sends.
// Execute asks in a Yes/No box first, and its waits run on the fake clock, so they can be
// measured. The device list has to be set up by devices() before a page is entered.
const std::string F = "Engineering Setup@System@Format@";
const std::string LF = "LOCAL@Format@";

class FormatPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Format, PageRows_EngSetupFrame}));
        Format_Reset();
        keep(SYS_MyPnl, SYS_MyAllMax, SYS_MySwrMax, SYS_TargetSwrType, SYS_RefFxuType, SYS_3DMode, SYS_RefSwrActiveLine,
             SYS_PnlAssign[1][0], DEV_MyAll, DEV_MySwr, EngSetup_InitialProgressHook);
        // Counts its calls and returns 0, so a test can tell whether an Execute went this way. The
        // lambda captures nothing, which is why the counter has to be static.
        EngSetup_InitialProgressHook = [](int) {
            ++g_progress;
            return 0;
        };
        g_progress = 0;
        devices({"PNL1", "SWR1", "FXU1", "FXU2"});
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        // The kept pointers go back before the fixture is destroyed: DEV_MyAll and DEV_MySwr point
        // into records_, whose memory ends with it.
        given_.restore();
        FakeClock::onDelay = nullptr;
        Format_Reset();
        PageFixture::TearDown();
    }

    // My devices by name, in DEV_MyAll order (records of their own, kept by the test).
    void devices(const std::vector<std::string>& names)
    {
        // Replaces all the records, which can leave earlier pointers into the vector invalid, so
        // the loop below sets DEV_MyAll and DEV_MySwr again. The new records are blank: a model
        // type has to be set after this call, not before it.
        records_.assign(names.size(), DeviceRecord{});
        SYS_MyPnl = 1;
        SYS_MyAllMax = (int)names.size();
        SYS_MySwrMax = 0;
        for (size_t i = 0; i < names.size() && i < 3 * DEV_MAX; ++i) {
            snprintf(records_[i].name, sizeof records_[i].name, "%s", names[i].c_str());
            DEV_MyAll[i] = &records_[i];
            if (names[i].rfind("SWR", 0) == 0 && SYS_MySwrMax < DEV_MAX)
                DEV_MySwr[SYS_MySwrMax++] = &records_[i];
        }
    }
    static void press(const std::string& path, const std::string& value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    // The signal format chosen in the popup.
    static void choose(int id)
    {
        press(LF + "Signal Format", "*");
        ASSERT_NE(Popup_PaneID, 0);
        // The id is taken before the pane is closed. The quit message is then sent by hand with
        // the id of the chosen entry, in place of a touch on it; an id of 0 stands for Cancel.
        const int pane = Popup_PaneID;
        Pane_Quit(pane);
        SendMessage(LMSG_PANEQUIT, pane, id, 0, 0);
    }
    static std::string row(int r)
    {
        const FormatEntry& e = Format[r];
        return std::string(e.device) + "|" + e.rate + "|" + e.line + "|" + e.signal + "|" + e.aspect + "|" +
               e.reference;
    }
    // Reads the first list record, with the row as the first index. 0 is an unmarked cell and 3 an
    // edited one that differs from its report.
    static int status(int column, int r) { return List[0].status[r][column]; }
    static bool disabled(int id)
    {
        // The table ends at the first id that is not above 0. An id that is not found gives false,
        // so a button missing from the page counts as usable here.
        for (const ButtonRecord* b = Button; b->id > 0; ++b)
            if (b->id == id)
                return b->enable != BTE_ENABLED;
        return false;
    }
    // Every device reported at 1080i/59.94 with BB.
    static void reported()
    {
        tally(F + "Video Format@PNL1", "29.97/59.94,1080i");
        for (const char* d : {"SWR1", "FXU1", "FXU2"}) {
            tally(F + "Video Format@" + d, "29.97/59.94,1080i");
            tally(F + "Reference@" + d, "BB");
        }
    }
    void answer(const char* caption) { EngSetupTest_Answer(h_, caption); }

    static int g_progress;
    std::vector<DeviceRecord> records_;
};
int FormatPage::g_progress = 0;

TEST_F(FormatPage, EntryReadsEveryDeviceAndShowsUnreportedRows)
{
    enter(FORMAT_PAGE);
    // The expected order is the panel's format, then the formats of the switchers and units, then
    // their references in the same order. SWR2, FXU3 and FXU4 are read although the installation
    // of this test does not have them.
    std::vector<std::string> want = {"read " + F + "Video Format@PNL1"};
    for (const char* item : {"Video Format@", "Reference@"})
        for (const char* d : {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"})
            want.push_back("read " + F + item + d);
    want.push_back("read " + F + "Switcher Aspect");
    want.push_back("read " + F + "FXU Aspect");
    // (The start-up sets' reads of the same paths may stand before them in the queue.)
    std::vector<std::string> got = queued(F);
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(got.end() - (long)want.size(), got.end()), want);
    EXPECT_EQ(FormatMax, 4);
    EXPECT_EQ(row(0), "PNL1|-|-|-||-");
    EXPECT_EQ(row(1), "SWR1|-|-|-|-|-");
    EXPECT_EQ(FormatSelect, 0);
    EXPECT_STREQ(VideoFormatPNLCmd, (F + "Video Format@PNL1").c_str());
    // The panel row: both reference buttons grey; nothing to clear or execute.
    EXPECT_TRUE(disabled(49));
    EXPECT_TRUE(disabled(50));
    EXPECT_TRUE(disabled(53));
    EXPECT_TRUE(disabled(54));
}

TEST_F(FormatPage, VideoFormatTalliesGiveTheSignalFormat)
{
    enter(FORMAT_PAGE);
    struct {
        const char* value;
        const char* shown;  // rate|line|signal of SWR1's row afterwards
    } cases[] = {
        {"25/50,1080i", "25/50|1080i|1080i/50"},
        {"30/60,720p", "30/60|720p|-"},
        {"29.97/59.94, 1080PsF", "29.97/59.94|1080PsF|1080PsF/29.97"},
        {"31/62,1081i", "31/62|1081i|-"},
        {"25/50", "31/62|1081i|-"},              // one field: ignored
        {"25/50,1080i,extra", "31/62|1081i|-"},  // three fields: ignored
    };
    // The cases run in order on SWR1's row. 30/60 with 720p is stored but forms no known signal
    // format, so the signal reads "-". The space after a comma is dropped. The two lines with a
    // wrong field count must leave 31/62 and 1081i from the case before.
    for (auto& c : cases) {
        tally(F + "Video Format@SWR1", c.value);
        const FormatEntry& e = Format[1];
        EXPECT_EQ(std::string(e.rate) + "|" + e.line + "|" + e.signal, c.shown) << c.value;
        EXPECT_STREQ(Format_tly[1].signal, e.signal) << c.value;
        EXPECT_EQ(status(1, 1), 0) << c.value;
    }
    // A device without a row changes nothing.
    tally(F + "Video Format@SWR2", "25/50,1080i");
    tally(F + "Reference@FXU4", "BB");
    // Looks through the whole table and not just the rows in use, so that a row added past
    // FormatMax would be found too.
    for (int r = 0; r < FORMAT_ROWS; ++r)
        EXPECT_NE(std::string(Format[r].device), "SWR2");
}

TEST_F(FormatPage, AnEditSurvivesARepeatedTallyAndKeepsItsMark)
{
    enter(FORMAT_PAGE);
    reported();
    select(1);
    press(LF + "Ref Input Format", "Tri Sync");
    EXPECT_STREQ(Format[1].reference, "Tri Sync");
    EXPECT_EQ(status(3, 1), 3);
    // Format_Chg tells Execute what kind of change there is: 3 for references alone, 2 for
    // converters alone, 1 for a signal format or a mix of references and converters, 0 for no
    // difference.
    EXPECT_EQ(Format_Chg, 3);
    tally(F + "Reference@SWR1", "BB");
    EXPECT_STREQ(Format[1].reference, "Tri Sync");
    EXPECT_EQ(status(3, 1), 3);
    EXPECT_FALSE(disabled(53));
    press(LF + "Clear", "*");
    EXPECT_STREQ(Format[1].reference, "BB");
    EXPECT_EQ(status(3, 1), 0);
    EXPECT_EQ(Format_Chg, 0);
}

// An edit that differs from the reported value stays, marked, whatever it holds: an edited "-"
// is not taken over by the next report either.
TEST_F(FormatPage, AnEditedDashStaysMarkedAgainstADifferentReport)
{
    struct {
        char* edit;
        std::string path;
        const char* value;
        int column;
    } cases[] = {
        {Format[1].reference, F + "Reference@SWR1", "Tri Sync", 3},
        {Format[1].signal, F + "Video Format@SWR1", "25/50,1080i", 1},
    };
    enter(FORMAT_PAGE);
    reported();
    for (auto& c : cases) {
        // Writes into the edited copy directly. The reported copy holds a value by now, so the
        // dash is a difference and is kept like an edit. On a row that was never reported both
        // copies hold a dash, and the first report fills both.
        strcpy(c.edit, "-");
        tally(c.path, c.value);
        EXPECT_STREQ(c.edit, "-") << c.path;
        EXPECT_EQ(status(c.column, 1), 3) << c.path;
        press(LF + "Clear", "*");
        EXPECT_STRNE(c.edit, "-") << c.path;
        EXPECT_EQ(status(c.column, 1), 0) << c.path;
    }
    EXPECT_STREQ(Format_tly[1].reference, "Tri Sync");
    EXPECT_STREQ(Format_tly[1].signal, "1080i/50");
}

TEST_F(FormatPage, AspectTalliesSummariseTheSections)
{
    enter(FORMAT_PAGE);
    struct {
        const char* path;
        const char* value;
        int row;
        const char* aspect;
    } cases[] = {
        {"Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9", 1, "16:9"},
        {"Switcher Aspect", "SWR1,16:9,4:3,16:9,16:9,16:9", 1, "Independ"},
        {"Switcher Aspect", "SWR1,4:3,4:3,4:3,4:3", 1, "Independ"},        // 5 fields: ignored
        {"Switcher Aspect", "SWR1,4:3,4:3,4:3,4:3,4:3,4:3", 1, "Independ"},  // 7 fields: ignored
        {"FXU Aspect", "FXU2,4:3,4:3,4:3,4:3", 3, "4:3"},
        {"FXU Aspect", "FXU2,4:3,4:3,4:3,16:9", 3, "Independ"},
        {"FXU Aspect", "FXU2,4:3,4:3,4:3", 3, "Independ"},  // 4 fields: ignored
    };
    // Equal sections give their common value, and a single different one gives Independ. With the
    // name, a switcher line needs six fields and a unit line five. A line with another count
    // leaves the summary of an earlier case, so the order of the cases counts.
    for (auto& c : cases) {
        tally(F + c.path, c.value);
        EXPECT_STREQ(Format[c.row].aspect, c.aspect) << c.value;
        EXPECT_STREQ(Format_tly[c.row].aspect, c.aspect) << c.value;
    }
}

TEST_F(FormatPage, ChoosingASignalFormatSetsEveryRowAndTheReferences)
{
    enter(FORMAT_PAGE);
    reported();
    select(1);
    choose(9);  // 1080PsF/24
    // One choice sets the rate, line and signal of the whole installation, even though row 1 was
    // selected, while the panel row keeps its empty aspect and its dash for the reference. Under
    // 1080PsF/24 the references also change, from BB to Tri Sync, without a press of their own.
    EXPECT_EQ(row(0), "PNL1|24|1080PsF|1080PsF/24||-");
    EXPECT_EQ(row(1), "SWR1|24|1080PsF|1080PsF/24|-|Tri Sync");
    EXPECT_EQ(row(3), "FXU2|24|1080PsF|1080PsF/24|-|Tri Sync");
    EXPECT_EQ(Format_Chg, 1);
    EXPECT_EQ(status(1, 1), 3);
    // Only one reference button stays usable, and the signal format decides which: 49 under
    // 1080PsF/24, 50 under 720P/50.
    EXPECT_FALSE(disabled(49));
    EXPECT_TRUE(disabled(50));
    choose(3);  // 720P/50
    EXPECT_STREQ(Format[2].reference, "BB");
    EXPECT_TRUE(disabled(49));
    EXPECT_FALSE(disabled(50));
    // Cancel changes nothing.
    choose(0);
    EXPECT_STREQ(Format[1].signal, "720P/50");
}

TEST_F(FormatPage, PopupOffersWhatTheInstallationCanRun)
{
    enter(FORMAT_PAGE);
    // Gives true only for an entry that is in the popup and not greyed. Without an open popup, or
    // for an id that is not listed, it gives false, so an entry left out counts as not offered.
    auto offered = [](int id) {
        const PaneRecord* p = pane_find(Popup_PaneID);
        for (int i = 0; p && i < (int)p->data[POP_COUNT]; ++i)
            if (p->buttons[i].id == id)
                return p->buttons[i].disabled == 0;
        return false;
    };
    struct {
        int target, fxuType, assign;
        std::vector<int> on, off;
    } cases[] = {
        {64, 0, 1, {1, 3, 7, 12}, {13, 14}},
        {1, 1, 1, {1, 4, 12}, {3, 13, 14}},
        {4, 2, 1, {1, 2}, {3, 8, 14}},
        {512, 0, 1, {3, 8, 13, 14}, {1, 2, 10, 11}},
        {512, 0, 2, {3, 8}, {1, 2, 10, 11, 13, 14}},
    };
    // The three globals are set before the press, because they decide the entries of the popup it
    // opens. The last two cases differ only in the panel assignment: with 1 the entries 13 and 14
    // are offered, with 2 they are not.
    for (auto& c : cases) {
        SYS_TargetSwrType = c.target;
        SYS_RefFxuType = c.fxuType;
        SYS_PnlAssign[1][0] = c.assign;
        press(LF + "Signal Format", "*");
        for (int id : c.on)
            EXPECT_TRUE(offered(id)) << c.target << " id " << id;
        for (int id : c.off)
            EXPECT_FALSE(offered(id)) << c.target << " id " << id;
        // Closed without an answer: no quit message is sent here, so the stored id is cleared by
        // hand before the next press.
        Pane_Quit(Popup_PaneID);
        Popup_PaneID = 0;
    }
}

TEST_F(FormatPage, SignalExecuteWaitsThenSendsReferenceAndVideoFormatLines)
{
    enter(FORMAT_PAGE);
    reported();
    choose(5);  // 1080i/50
    Net_TestReset();
    press(LF + "Execute", "*");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the system to\nreboot.\n\nContinue?");
    // The counters of the fake clock run on, so the waits are measured as differences from this
    // point. Yes has to bring at least 300 delays, and at least 300 * 9 = 2700 in sum.
    const uint64_t delayed = FakeClock::delayed;
    const uint32_t calls = FakeClock::delayCalls;
    answer("Yes");
    EXPECT_EQ(g_progress, 1);
    EXPECT_GE(FakeClock::delayCalls - calls, 300u);
    EXPECT_GE(FakeClock::delayed - delayed, 300u * 9u);
    // The panel's format goes first, and each device gets its reference before its video format.
    // 1080i/50 is sent as its rate and line, "25/50,1080i". The references go out although they
    // are still BB.
    EXPECT_EQ(queued("put " + F), (std::vector<std::string>{
                                      "put " + F + "Video Format@PNL1#25/50,1080i",
                                      "put " + F + "Reference@SWR1#BB",
                                      "put " + F + "Video Format@SWR1#25/50,1080i",
                                      "put " + F + "Reference@FXU1#BB",
                                      "put " + F + "Video Format@FXU1#25/50,1080i",
                                      "put " + F + "Reference@FXU2#BB",
                                      "put " + F + "Video Format@FXU2#25/50,1080i",
                                  }));
}

TEST_F(FormatPage, ReferenceExecuteSendsOnlyReferencesAndReadsThemBack)
{
    devices({"PNL1", "FXU1"});  // no switcher: the panel follows the first unit
    enter(FORMAT_PAGE);
    tally(F + "Video Format@FXU1", "25/50,1080i");
    tally(F + "Reference@FXU1", "BB");
    select(1);
    press(LF + "Ref Input Format", "Tri Sync");
    Net_TestReset();
    press(LF + "Execute", "*");
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the reference input\nformat to be changed.\n\nContinue?");
    const uint64_t delayed = FakeClock::delayed;
    answer("Yes");
    // The path for references alone does not call the progress hook. It still waits, at least 1000
    // in sum, and a read line follows the put line, so that the row can show what the device took.
    EXPECT_EQ(g_progress, 0);
    EXPECT_GE(FakeClock::delayed - delayed, 1000u);
    EXPECT_EQ(queued(F), (std::vector<std::string>{"put " + F + "Reference@FXU1#Tri Sync",
                                                   "read " + F + "Reference@FXU1"}));
    // A signal change executed without a switcher: the panel takes the unit's format.
    choose(1);
    Net_TestReset();
    press(LF + "Execute", "*");
    answer("Yes");
    EXPECT_EQ(queued("Video Format@PNL1"), (std::vector<std::string>{"put " + F + "Video Format@PNL1#25/50,576i"}));
}

TEST_F(FormatPage, ThreeDModeSendsTheOtherModeToEveryProcessorRow)
{
    // With these two values the 3D button is usable, and the press sends the mode that is not set
    // now, 2D. The lines go to the switcher and the units; the panel row gets none.
    SYS_RefSwrActiveLine = 4;
    SYS_3DMode = 1;
    enter(FORMAT_PAGE);
    EXPECT_FALSE(disabled(37));
    Net_TestReset();
    press(LF + "3D Mode", "*");
    EXPECT_STREQ(Window_BoxText(), "This operation may cause the system to\nreboot.\n\nContinue?");
    answer("Yes");
    EXPECT_EQ(g_progress, 1);
    EXPECT_EQ(queued("3D Mode@"), (std::vector<std::string>{"put " + F + "3D Mode@SWR1#2D",
                                                            "put " + F + "3D Mode@FXU1#2D",
                                                            "put " + F + "3D Mode@FXU2#2D"}));
    // Outside 720p and 1080i the button is grey.
    SYS_RefSwrActiveLine = 6;
    enter(FORMAT_PAGE);
    EXPECT_TRUE(disabled(37));
}

TEST_F(FormatPage, MoreDevicesThanRowsAreCutAndRowsFollowTheirDevices)
{
    std::vector<std::string> many = {"PNL1"};
    for (int i = 1; i <= 16; ++i)
        many.push_back("FXU" + std::to_string(i));
    // Seventeen devices for sixteen rows: PNL1 takes row 0, so FXU15 lands in row 15 and FXU16 is
    // cut.
    devices(many);
    enter(FORMAT_PAGE);
    EXPECT_EQ(FormatMax, FORMAT_ROWS);
    EXPECT_STREQ(Format[15].device, "FXU15");
    // A reported device keeps its values when the device list moves it.
    tally(F + "Video Format@FXU2", "25/50,720p");
    // FXU2 moves from row 2 to row 1. Its report has to move along, since rows are matched by name
    // and not by place.
    devices({"PNL1", "FXU2"});
    enter(FORMAT_PAGE);
    EXPECT_EQ(FormatMax, 2);
    EXPECT_EQ(row(1), "FXU2|25/50|720p|720P/50|-|-");
}

// The converter variant: SWR1 a model with converters, both boards in.
class Format2Page : public FormatPage {
protected:
    void SetUp() override
    {
        // The base class comes first, because it fills records_ and model() writes into element 1,
        // which does not exist before.
        FormatPage::SetUp();
        keep(GL_FCBoard, SYS_RefSwrType);
        SYS_RefSwrType = 64;
        GL_FCBoard[0] = GL_FCBoard[1] = 1;
        model(64);
    }
    void model(int type)
    {
        records_[1].model_type = type;
        SYS_TargetSwrType = type;
    }
    // Every row reported at 1080i/59.94 with BB. (A video format tally makes the device model
    // anew from the device records, which these tests make up: the format is put into both
    // copies as its tallies would.)
    static void reported()
    {
        for (int r = 0; r < FormatMax; ++r)
            for (FormatEntry* e : {&Format[r], &Format_tly[r]}) {
                strcpy(e->rate, "29.97/59.94");
                strcpy(e->line, "1080i");
                strcpy(e->signal, "1080i/59.94");
            }
        for (const char* d : {"SWR1", "FXU1", "FXU2"})
            tally(F + "Reference@" + d, "BB");
    }
    // The same with converters 720P/59.94 and 480i/59.94.
    static void reportedFc()
    {
        reported();
        // Each converter has three codes. The first gives the lines and the second the rate, 1 for
        // 59.94 and 2 for 50: 2,1,1 is 720P/59.94 and 4,1,0 is 480i/59.94.
        tally(F + "FC Format@SWR1", "2,1,1,4,1,0");
    }
    static std::string cell(int column, int r)
    {
        const char* t = LS_GetData(1, column, r);
        return t ? t : "(null)";
    }
};

TEST_F(Format2Page, ConverterTalliesFillTheirColumns)
{
    enter(FORMAT2_PAGE);
    EXPECT_EQ(queued("FC Format@"), (std::vector<std::string>{"add " + F + "FC Format@SWR1",
                                                              "add " + F + "FC Format@SWR2"}));
    reportedFc();
    EXPECT_STREQ(Format[1].fc1, "720P/59.94");
    EXPECT_STREQ(Format_tly[1].fc2, "480i/59.94");
    EXPECT_EQ(cell(4, 1), "720P/59.94");
    EXPECT_EQ(cell(4, 2), "") << "not a switcher row";
    struct {
        const char* value;
        const char* fc1;
        const char* fc2;
    } cases[] = {
        {"0,2,0,0,1,0", "1080i/50", "1080i/59.94"},
        {"0,2,0,0,1", "1080i/50", "1080i/59.94"},        // five codes: ignored
        {"0,2,0,0,1,0,9", "1080i/50", "1080i/59.94"},    // seven: ignored
        {"9,9,9,256,1,0", " ", "1080i/59.94"},           // unknown codes; 256 is 0 modulo 256
        {"3,2,0,4,1,0", "576i/50", "480i/59.94"},
    };
    // A line must have exactly six codes to count. The unknown codes 9,9,9 give a blank name.
    // 256,1,0 reads as 0,1,0, so the second converter shows 1080i/59.94. A refused line leaves
    // both converters as the first case set them.
    for (auto& c : cases) {
        tally(F + "FC Format@SWR1", c.value);
        EXPECT_STREQ(Format[1].fc1, c.fc1) << c.value;
        EXPECT_STREQ(Format[1].fc2, c.fc2) << c.value;
    }
    // Without board 2 the second column reads "Disable" and is not marked.
    GL_FCBoard[1] = 0;
    // The page is entered again so that it takes the changed board flag. The status of 1 expected
    // below is not the edit mark of 3.
    enter(FORMAT2_PAGE);
    EXPECT_EQ(cell(5, 1), "Disable");
    EXPECT_EQ(status(5, 1), 1);
}

TEST_F(Format2Page, OnlyConvertersChangedExecutesTheConverterLines)
{
    enter(FORMAT2_PAGE);
    reportedFc();
    select(1);
    press(LF + "FC Format1", "*");
    ASSERT_NE(pane_find(Pane_GetActiveID()), nullptr);
    const int pane = Pane_GetActiveID();
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 6, 0, 0);  // 1080i/59.94
    EXPECT_STREQ(Format[1].fc1, "1080i/59.94");
    EXPECT_EQ(Format_Chg, 2);
    EXPECT_EQ(status(4, 1), 3);
    const ButtonRecord* b = nullptr;
    for (const ButtonRecord* x = Button; x->id > 0; ++x)
        if (x->id == 54)
            b = x;
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->caption, "FC Format\nExecute");
    Net_TestReset();
    press(LF + "Execute", "*");
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the format converter\nto reboot.\n\nContinue?");
    const uint64_t delayed = FakeClock::delayed;
    answer("Yes");
    EXPECT_EQ(g_progress, 1);
    EXPECT_GE(FakeClock::delayed - delayed, 300u * 9u);
    // One line goes out with the codes of both converters: the first changed from 2,1,1 to 0,1,0,
    // the second is sent as reported, 4,1,0. No reference and no video format goes with it.
    EXPECT_EQ(queued("put "), (std::vector<std::string>{"put " + F + "FC Format@SWR1#0,1,0,4,1,0"}));
    // A reference changed as well: the full Execute.
    press(LF + "Ref Input Format", "Tri Sync");
    // The converter edit is still open, as no report has confirmed it. With the reference two
    // kinds of change now stand together, so the flag is 1 and not 3.
    EXPECT_EQ(Format_Chg, 1);
}

TEST_F(Format2Page, SignalChoiceHoldsTheConvertersToWhatItAllows)
{
    enter(FORMAT2_PAGE);
    reported();
    struct {
        const char* fc2;  // codes of converter 2 reported under 1080i/59.94
        const char* after;
    } cases[] = {
        {"0,1,0", "1080i/50"},   // frame delay follows the rate
        {"2,1,1", "576i/50"},    // 720P/59.94 is not allowed under 1080i/50
        {"2,2,1", "720P/50"},    // allowed: kept
    };
    // Each case needs a fresh start: the tally changes the reported copy, and Clear takes it over
    // and drops the edits of the case before, before the format is chosen. Converter 1 is reported
    // as 3,2,0, which is 576i/50, and may keep it. In the first case converter 2 reports 0,1,0,
    // 1080i/59.94; its lines match the chosen signal, so only its rate moves, to 1080i/50.
    for (auto& c : cases) {
        tally(F + "FC Format@SWR1", std::string("3,2,0,") + c.fc2);
        press(LF + "Clear", "*");
        choose(5);  // 1080i/50
        EXPECT_STREQ(Format[1].fc2, c.after) << c.fc2;
        EXPECT_STREQ(Format[1].fc1, "576i/50") << c.fc2;
    }
    // Without board 2 no frame delay: the first converter's rule.
    GL_FCBoard[1] = 0;
    tally(F + "FC Format@SWR1", "3,2,0,0,1,0");
    press(LF + "Clear", "*");
    choose(5);
    EXPECT_STREQ(Format[1].fc2, "576i/50");
    // A 24 frame format gives the reported converters back.
    choose(9);
    EXPECT_STREQ(Format[1].fc1, "576i/50");
    EXPECT_STREQ(Format[1].fc2, "1080i/59.94");
}

TEST_F(Format2Page, ModelTwoFiftySixHasOneConverter)
{
    model(256);
    enter(FORMAT2_PAGE);
    reportedFc();
    const ButtonRecord* b = nullptr;
    for (const ButtonRecord* x = Button; x->id > 0; ++x)
        if (x->id == 35)
            b = x;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->enable, BTE_CUTOFF);
    // With this model the second converter's column is empty, unlike the "Disable" that a model
    // with two converters shows when board 2 is not in.
    EXPECT_EQ(cell(5, 1), "");
    select(1);
    press(LF + "FC Format1", "*");
    const PaneRecord* p = pane_find(Pane_GetActiveID());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((int)p->data[POP_COUNT], 8) << "the six-button popup";
}

}  // namespace

// ---------------------------------------------------------------- pictures (checked by eye)

namespace {
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/syssetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_FORMAT_WRITE_REFERENCE");
}
}  // namespace

TEST_F(Format2Page, PicturesOfBothVariantsAndTheSignalPopup)
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    devices({"PNL1", "SWR1", "FXU1", "FXU2"});
    model(64);
    enter(FORMAT_PAGE);
    reported();
    tally(F + "Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9");
    tally(F + "FXU Aspect", "FXU1,16:9,4:3,16:9,16:9");
    tally(F + "FXU Aspect", "FXU2,4:3,4:3,4:3,4:3");
    select(1);
    press(LF + "Ref Input Format", "Tri Sync");
    h_.pass(5);
    EXPECT_EQ(picture("format.png"), 0);
    press(LF + "Signal Format", "*");
    h_.pass(5);
    EXPECT_EQ(picture("format_popup.png"), 0);
    Pane_Quit(Popup_PaneID);
    Popup_PaneID = 0;

    // (The aspect tallies made the device model anew: the made-up devices again.)
    Format_Reset();
    // The order counts: the reset drops the rows of the pictures before, devices() makes blank
    // records, and model() then sets the type that a later devices() would clear again.
    devices({"PNL1", "SWR1", "FXU1", "FXU2"});
    model(64);
    enter(FORMAT2_PAGE);
    reportedFc();
    select(1);
    h_.pass(5);
    EXPECT_EQ(picture("format2.png"), 0);

    Format_Reset();
    devices({"PNL1", "SWR1", "FXU1", "FXU2"});
    model(256);
    enter(FORMAT2_PAGE);
    reportedFc();
    select(1);
    h_.pass(5);
    EXPECT_EQ(picture("format2_256.png"), 0);
}

namespace {

// The lines and buttons that only the converter variant takes, and the 3D mode line of either
// switcher that marks the edits again.
TEST_F(Format2Page, ConverterLinesAndButtonsOnlyOnTheConverterVariant)
{
    enter(FORMAT2_PAGE);
    reportedFc();
    select(1);
    press(LF + "FC Format2", "*");
    ASSERT_NE(pane_find(Pane_GetActiveID()), nullptr);
    const int pane = Pane_GetActiveID();
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 6, 0, 0);
    EXPECT_STREQ(Format[1].fc1, "720P/59.94");
    EXPECT_STRNE(Format[1].fc2, "480i/59.94");
    EXPECT_EQ(Format_Chg, 2);
    for (const char* swr : {"SWR1", "SWR2"}) {
        // 99 is a value that the page does not give the flag itself. If it is gone after the
        // tally, the changes were counted again; SWR2's line has to do this too, though SWR2 has
        // no row here.
        Format_Chg = 99;
        tally(F + "3D Mode@" + swr, "3D");
        EXPECT_NE(Format_Chg, 99) << swr << ": the edits marked again";
    }
    Format_Chg = 99;
    // FXU1 has a row, but a 3D mode line for a unit does not make the page count its changes, so
    // the 99 stays.
    tally(F + "3D Mode@FXU1", "3D");
    tally(F + "Video Format@SWR9", "29.97/59.94,720P");
    EXPECT_EQ(Format_Chg, 99) << "lines of no row";
    Format_Chg = 0;

    // The page without converters opens no converter popup and keeps no converter line.
    enter(FORMAT_PAGE);
    reported();
    select(1);
    for (const char* b : {"FC Format1", "FC Format2"}) {
        press(LF + b, "*");
        EXPECT_EQ(pane_find(Pane_GetActiveID()), nullptr) << b;
    }
    // A copy of the text, since the tally could change the buffer in the table; a plain pointer to
    // it would later be compared with itself.
    const std::string fc2 = Format[1].fc2;
    tally(F + "FC Format@SWR1", "2,1,1,4,1,0");
    EXPECT_EQ(Format[1].fc2, fc2);
}

}  // namespace
