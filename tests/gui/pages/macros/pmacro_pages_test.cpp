// The panel macro pages in a running kw4: the register pages' commands and their register
// rules, the editors' hand-over, the off-line editor's entry rules and store, the on-line
// editor's requests, and the timeline actions.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/pmacro.h"
#include "pages/opkit/pmr.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr PageId kLock = 0x54120000, kCopy = 0x54130000, kDelete = 0x54160000, kRename = 0x54170000,
                 kOnline = 0x71420002, kOffline = 0x71420003, kFileMacro = 0x71420001, kTimeline = 0x54410000,
                 kRewind = 0x54410001;

// The live knob of this id: its value, or -1 when the column has none. The column ends at the
// first id -1; entries past it are an earlier column's.
const KnobRecord* knobOf(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id != -1; i++)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}
double Knob_Value(int id) { return knobOf(id) ? knobOf(id)->value : -1; }
double Knob_Min(int id) { return knobOf(id) ? knobOf(id)->min : -1; }
double Knob_Max(int id) { return knobOf(id) ? knobOf(id)->max : -1; }

// Answers the open yes/no pane as its button would (1 yes, 2 no).
void PaneYesNo_Answer(int answer)
{
    const int id = Pane_GetActiveID();
    Pane_Quit(id);
    SendMessage(LMSG_PANEQUIT, id, answer, 0, 0);
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PanelMacroPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_Macro, PageRows_MacroAttach, PageRows_MacroTimeline, PageRows_MacroOffline,
                                        PageRows_MacroOnline})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        // The File menu's macro page and the error list stand in as recorders.
        rows.push_back({kFileMacro, {"File macro"}, {{OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0});
        rows.push_back({0x99000000, {"Error"}, {{OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0});
        install(rows);
        File_Reset();
        MacroPages_Reset();
        MacroTimeline_Reset();
        Register_FreeAll();
        strcpy(panel_.id, "PNL001D001");
        keep(DEV_MyPnl[0]);
        DEV_MyPnl[0] = &panel_;
    }
    void TearDown() override
    {
        CloseWindow();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        GL_Macro_Offline_Store = 0;
        PageFixture::TearDown();
        File_Reset();
        MacroPages_Reset();
        Register_FreeAll();
    }
    TestRoot& root() { return h_.root(); }
    // A register list line through the daemon's tally path (the cache takes it first).
    static void reg(const std::string& line) { tally("Macro@Register@List", line.c_str()); }
    static void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "*", 0, 0); }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    static void row(int list, int r) { SendMessage(LMSG_LISTSEL, list, r, 0, 0); }
    void yes()
    {
        ASSERT_EQ(WIN_MBOXYESNO, GetWindow());
        effwin::press(16);
        h_.pass(20);
    }
    // Opens the off-line editor on a work file of this text (register 7 by default).
    void openEditor(const std::string& text, int reg = 7)
    {
        root().mkdir(MacroEditDir);
        chmod(root().at(MacroEditDir).c_str(), 0700);
        root().write(MacroEditFile, text);
        snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: MyMacro", reg);
        GL_Macro_Offline_MacroRegNo = reg - 1;
        GL_Macro_Offline_RegStore = 1;
        enter(kOffline);
        ASSERT_EQ(kOffline, GL_NowPage);
    }
    // Chooses the word in list B of group button g and presses Set.
    void setWord(int g, const char* word)
    {
        SendMessage(MSG_DOWN, g < 9 ? 120 + 67 * g : 390, g < 9 ? 280 : 330, 0, 0);
        SendMessage(MSG_UP, 0, 0, 0, 0);
        ASSERT_EQ(g, MacroOffline_Group());
        for (int r = 0; r < LS_GetNData(2); r++)
            if (LS_GetData(2, 1, r) && strcmp(LS_GetData(2, 1, r), word) == 0)
                row(2, r);
        btn("LOCAL@File@Macro@Off Line Edit@Set");
    }
    const PanelMacroEvent* entry(int i) { return MacroOffline_Entry(i); }
    DeviceRecord panel_{};
};

TEST(PanelMacroRows, RegisterLineNeedsExactlySixFieldsAndARegisterInRange)
{
    struct Case {
        const char* line;
        int index;
        const char* name;
        const char* state;
    } cases[] = {
        {"7,S,MyMacro,U,0,0", 6, "MyMacro", ""},
        {"7,S,MyMacro,L,0,0", 6, "MyMacro", "L"},
        {"7,E,,L,0,0", 6, "", "E"},  // a locked empty register shows E
        {"7,S,ABCDEFGHIJKLMNOP,U,0,0", 6, "ABCDEFGHIJK", ""},
        {"250,S,Last,U,0,0", 249, "Last", ""},
        {"7,S,MyMacro,U,0", -1, nullptr, nullptr},
        {"7,S,MyMacro,U,0,0,0", -1, nullptr, nullptr},
        {"0,S,MyMacro,U,0,0", -1, nullptr, nullptr},
        {"251,S,MyMacro,U,0,0", -1, nullptr, nullptr},
        {"7x,S,MyMacro,U,0,0", -1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        MacroRow rows[PMACRO_REGISTERS] = {};
        strcpy(rows[6].name, "old");
        EXPECT_EQ(c.index, macro_setdata(c.line, rows)) << c.line;
        if (c.index < 0) {
            EXPECT_STREQ("old", rows[6].name) << c.line;
            continue;
        }
        EXPECT_STREQ(c.name, rows[c.index].name) << c.line;
        EXPECT_STREQ(c.state, rows[c.index].state) << c.line;
    }
}

TEST_F(PanelMacroPages, LockFollowsTheSelectedRegisterAndItsLine)
{
    reg("5,S,Five,U,0,0");
    enter(kLock);
    knob(1, 5);
    Net_TestReset();
    btn("LOCAL@Macro@Register@Lock@Lock");
    EXPECT_EQ(std::vector<std::string>{"put Macro@Register@Lock@Lock#0000100000000000,5,5,true"},
              queued("Register@Lock@Lock#"));
    EXPECT_EQ(BTE_ENABLED, BT_GetVisible(54));
    reg("5,S,Five,L,0,0");
    EXPECT_STREQ("L", MacroC[4].state);
    // A locked register offers neither editor.
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(54));
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(53));
    Net_TestReset();
    btn("LOCAL@Macro@Register@Lock@Lock");
    EXPECT_EQ(std::vector<std::string>{"put Macro@Register@Lock@Lock#0000100000000000,5,5,false"},
              queued("Register@Lock@Lock#"));
    // A five-field line leaves the row as it was.
    reg("5,S,Other,U,0");
    EXPECT_STREQ("Five", MacroC[4].name);
    EXPECT_STREQ("L", MacroC[4].state);
}

TEST_F(PanelMacroPages, RunsStayInsideThe250Registers)
{
    enter(kLock);
    knob(3, 3);
    knob(1, 250);
    EXPECT_EQ(247, MacroListSelC);
    EXPECT_EQ(248, Knob_Value(1));
    enter(kDelete);
    EXPECT_EQ(247, MacroListSelC);
    Net_TestReset();
    btn("LOCAL@Macro@Register@Delete@Delete");
    yes();
    EXPECT_EQ(std::vector<std::string>{"put Macro@Register@Delete@Delete#0000100000000000,248,250"},
              queued("Delete@Delete#"));
    // ALL: the lock covers every register.
    enter(kLock);
    LS_SetALL(1, 1);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(250, MacroListNum);
    EXPECT_EQ(1, Knob_Value(1));
    Net_TestReset();
    btn("LOCAL@Macro@Register@Lock@Lock");
    EXPECT_EQ(std::vector<std::string>{"put Macro@Register@Lock@Lock#0000100000000000,1,250,true"},
              queued("Register@Lock@Lock#"));
}

TEST_F(PanelMacroPages, CopyAsksOnlyBeforeOverwriting)
{
    reg("1,S,One,U,0,0");
    reg("9,S,Nine,U,0,0");
    enter(kCopy);
    knob(2, 4);
    Net_TestReset();
    btn("LOCAL@Macro@Register@Copy@Copy");
    EXPECT_EQ(0, GetWindow());
    EXPECT_EQ(std::vector<std::string>{"put Macro@Register@Copy@Copy#MACRO,1,1,MACRO,4,false"}, queued("Copy@Copy#"));
    knob(2, 9);
    btn("LOCAL@Macro@Register@Copy@W/o Name");
    Net_TestReset();
    btn("LOCAL@Macro@Register@Copy@Copy");
    EXPECT_TRUE(queued("Copy@Copy#").empty());
    yes();
    EXPECT_EQ(std::vector<std::string>{"put Macro@Register@Copy@Copy#MACRO,1,1,MACRO,9,true"}, queued("Copy@Copy#"));
}

TEST_F(PanelMacroPages, RenameCleansTheNameAndSendsNothingForAnEmptyOne)
{
    reg("3,S,Three,U,0,0");
    enter(kRename);
    knob(1, 3);
    struct Case {
        const char* typed;
        const char* sent;
    } cases[] = {{"New", "put Macro@Register@Rename@Rename#0000100000000000,3,New"}, {"**", nullptr}};
    for (const Case& c : cases) {
        Net_TestReset();
        btn("LOCAL@Macro@Register@Rename@Rename");
        ASSERT_EQ(WIN_KEYBOARD, GetWindow());
        effwin::type(c.typed);
        h_.pass(3);
        const auto sent = queued("Rename@Rename#");
        if (c.sent)
            EXPECT_EQ(std::vector<std::string>{c.sent}, sent);
        else
            EXPECT_TRUE(sent.empty()) << c.typed;
    }
}

TEST_F(PanelMacroPages, OfflineEditOfAnEmptyRegisterMakesItsFile)
{
    enter(kLock);
    knob(1, 5);
    btn("LOCAL@File@Single@OfflineEdit");
    h_.pass(3);
    EXPECT_EQ(kOffline, GL_NowPage);
    EXPECT_STREQ("5  Name: MCRO5", GL_MacroEditNoName);
    EXPECT_EQ("PNL 0001PNL_0005.PMRMCRO5\n", slurp(root().at(MacroEditFile)));
    struct stat st;
    ASSERT_EQ(0, stat(root().at(MacroEditDir).c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    // One empty entry: neither Store nor Delete.
    EXPECT_EQ(1, MacroOffline_Entries());
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(53));
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(51));
}

TEST_F(PanelMacroPages, OfflineEditOfAUsedRegisterFetchesItsFile)
{
    reg("7,S,Seven,U,0,0");
    enter(kDelete);
    knob(1, 7);
    Net_TestReset();
    btn("LOCAL@File@Single@OfflineEdit");
    h_.pass(2);
    const auto lines = queued("PNL_0007.PMR");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::string::npos, lines[0].find("PNL001D001:PNL_0007.PMR")) << lines[0];
    EXPECT_NE(std::string::npos, lines[0].find("MYHOST:/tmp/MacroEdit/MacroEdit.PMR")) << lines[0];
    EXPECT_STREQ("7  Name: Seven", GL_MacroEditNoName);
}

TEST_F(PanelMacroPages, EditorPagesNeedTheirHandOver)
{
    // No work file: the File page; no on-line hand-over: the File page.
    root().remove(MacroEditFile);
    CreatePage(kOffline);
    EXPECT_EQ(kFileMacro, GL_NowPage);
    GL_Macro_Online_TrueOrFalse = 0;
    CreatePage(kOnline);
    EXPECT_EQ(kFileMacro, GL_NowPage);
}

TEST_F(PanelMacroPages, OfflineEditorReadsTheFileAndRefusesABadOne)
{
    openEditor("PNL 0001PNL_0007.PMRMyMacro\n#?,note\nEvent?,MECut,ME?,ME1\nEvent?,MEXpt,ME?,ME2\n");
    EXPECT_EQ(3, MacroOffline_Entries());
    EXPECT_STREQ("Event 1", LS_GetData(1, 1, 1));
    EXPECT_STREQ("ME2 - - - ", LS_GetData(1, 3, 2));
    EXPECT_EQ(1, LS_GetNowLine(1));  // the first entry that is not a comment
    // A work file without a header: the error list and the error page.
    enter(0x54120000);
    root().write(MacroEditFile, "PNL_0007.PMR\n");
    CreatePage(kOffline);
    h_.pass(3);
    EXPECT_EQ(0x99000000u, GL_NowPage);
    ASSERT_GT(Err_GetMax(), 0);
    EXPECT_STREQ("Macro file open failure!", Err_GetText(Err_GetMax() - 1));
}

TEST_F(PanelMacroPages, OfflineEditorContinuationRules)
{
    openEditor("PNL 0001PNL_0007.PMRMyMacro\nEvent?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,3,VideoKey?,Video\n"
               "Event?,MECut,ME?,ME1\nEvent?,KeySnapshot,ME?,ME1,Key?,Key1,Register?,2\n");
    // The first entry cannot become a continuation.
    row(1, 0);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);  // "Continue"
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(52));
    // The third after an MECut (not continuable) neither; after MEXpt it takes MEXpt.
    row(1, 2);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(52));
    row(1, 1);
    setWord(0, "Continue");
    EXPECT_STREQ("Continue", entry(1)->kind);
    EXPECT_STREQ("MEXpt", entry(1)->symbol);
    for (int p = 0; p < 4; p++)
        EXPECT_STREQ("-", entry(1)->values[p]) << p;
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(53));  // incomplete now
    // Deleting the Event before a continuation makes the continuation an Event.
    row(1, 0);
    btn("LOCAL@File@Macro@Off Line Edit@Delete");
    EXPECT_EQ(2, MacroOffline_Entries());
    EXPECT_STREQ("Event", entry(0)->kind);
    EXPECT_STREQ("MEXpt", entry(0)->symbol);
    // A KeySnapshot register is entered on V4 within 1-4.
    row(1, 1);
    SendMessage(MSG_DOWN, 100 + 67 * 4 + 20, 280, 0, 0);
    SendMessage(MSG_UP, 0, 0, 0, 0);
    EXPECT_EQ(4, MacroOffline_Group());
    EXPECT_EQ(1.0, Knob_Min(4));
    EXPECT_EQ(4.0, Knob_Max(4));
    EXPECT_EQ(2, Knob_Value(4));
}

// "Input Timecode" of a Cue: "Current" at once, then the timecode window, whose range and the
// hour written follow the device before it.
TEST_F(PanelMacroPages, OfflineEditorCueTimecodeComesFromTheTimecodeWindow)
{
    struct Case {
        const char* device;
        const char* before;  // the value before
        const char* digits;  // typed on the pad ("=": Enter alone); empty: closed without an entry
        double max;
        const char* want;
    } cases[] = {
        {"FrameMemory3Clip", "-", "00102003", 107970, "01:10:20:03"},  // a frame memory counts from hour 01
        {"5", "-", "00102003", 2591999, "00:10:20:03"},
        {"5", "Current", "23595929", 2591999, "23:59:59:29"},
        {"FrameMemory1Clip", "-", "", 107970, "Current"},
        {"FrameMemory1Clip", "-", "01000000", 107970, "Current"},  // beyond the range: refused
        // Enter alone keeps the timecode held before
        {"FrameMemory2Clip", "01:02:03:04", "=", 107970, "01:02:03:04"},
        {"7", "12:00:00:01", "=", 2591999, "12:00:00:01"},
        {"7", "-", "=", 2591999, "00:00:00:00"},
    };
    for (const Case& c : cases) {
        openEditor(std::string("PNL 0001PNL_0007.PMRMyMacro\nEvent?,Cue,Dev?,") + c.device + ",Timecode?," + c.before +
                   "\n");
        setWord(3, "Input Timecode");
        EXPECT_STREQ("Current", entry(0)->values[1]) << c.device;
        ASSERT_EQ(WIN_NUMINPUT, GetWindow()) << c.device;
        EXPECT_STREQ("Timecode", W.caption);
        EXPECT_EQ(c.max, W.maxValue) << c.device;
        h_.pass(3);
        for (const char* d = c.digits; *d && *d != '='; ++d) {
            effwin::press(16 + (*d - '0'));
            h_.pass(20);
        }
        if (c.digits[0]) {
            effwin::press(32);  // Enter
            h_.pass(20);
        }
        CloseWindow();
        h_.pass(3);
        EXPECT_STREQ(c.want, entry(0)->values[1]) << c.device << " " << c.digits;
        EXPECT_STREQ(c.device, entry(0)->values[0]);
        EXPECT_EQ(std::string(c.device) + " " + c.want + " ", LS_GetData(1, 3, 0) ? LS_GetData(1, 3, 0) : "");
        GL_Macro_Offline_Store = 0;
        enter(kLock);
    }
}

TEST_F(PanelMacroPages, OfflineEditorHoldsAtMost99Events)
{
    std::string text = "PNL 0001PNL_0007.PMRMyMacro\n";
    for (int i = 0; i < 99; i++)
        text += "Event?,MECut,ME?,ME1\n";
    text += "#?,last\n";
    MacroOffline_isHDDorMC = 1;  // comments are offered for a file from a disk
    openEditor(text);
    row(1, 99);
    SendMessage(LMSG_LISTSEL, 2, 0, 0, 0);  // "Event"
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(52));
    EXPECT_EQ(0, LS_GetData(2, 1, 0) ? strcmp("Event", LS_GetData(2, 1, 0)) : -1);
}

TEST_F(PanelMacroPages, StoreIntoAnotherRegisterWritesItsHeaderAndSendsItBack)
{
    openEditor("PNL 0001PNL_0007.PMRMyMacro\nEvent?,MECut,ME?,ME1\n");
    GL_PrevPage = kLock;
    setWord(2, "ME2");
    EXPECT_EQ(1, GL_Macro_Offline_Store);
    macro_offline_store_sel(12);
    EXPECT_EQ("PNL 0001PNL_0012.PMRMCRO12\nEvent?,MECut,ME?,ME2\n", slurp(root().at(MacroEditFile)));
    EXPECT_EQ(0, GL_Macro_Offline_Store);
    EXPECT_EQ(11, GL_Macro_Offline_MacroRegNo);
    EXPECT_STREQ("MCRO12", GL_Macro_Offline_OriginalName);
    Net_TestReset();
    h_.pass(3);
    EXPECT_EQ(kLock, GL_NowPage);
    // The register page sends the work file back and keeps it until the transfer ends.
    EXPECT_TRUE(root().exists(MacroEditFile));
    const auto lines = queued("PNL_0012.PMR");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::string::npos, lines[0].find("MYHOST:/tmp/MacroEdit/MacroEdit.PMR,PNL001D001:PNL_0012.PMR"))
        << lines[0];
}

TEST_F(PanelMacroPages, StoreIntoALockedRegisterWritesNothing)
{
    reg("12,S,Twelve,L,0,0");
    const std::string text = "PNL 0001PNL_0007.PMRMyMacro\nEvent?,MECut,ME?,ME1\n";
    openEditor(text);
    setWord(2, "ME3");
    macro_offline_store_sel(12);
    h_.pass(2);
    EXPECT_EQ(WIN_MBOX, GetWindow());
    EXPECT_STREQ("Macro", Window_Caption());
    EXPECT_EQ(text, slurp(root().at(MacroEditFile)));
    EXPECT_EQ(kOffline, GL_NowPage);
}

TEST_F(PanelMacroPages, LeavingWithAnUnsavedEditAsksFirst)
{
    openEditor("PNL 0001PNL_0007.PMRMyMacro\nEvent?,MECut,ME?,ME1\n");
    setWord(2, "ME2");
    CreatePage(kTimeline);
    h_.pass(3);
    EXPECT_EQ(kOffline, GL_NowPage);
    ASSERT_NE(0, Pane_GetActiveID());
    // No: the page stays, the edit with it.
    PaneYesNo_Answer(2);
    h_.pass(3);
    EXPECT_EQ(kOffline, GL_NowPage);
    EXPECT_EQ(1, GL_Macro_Offline_Store);
    EXPECT_EQ(kTimeline, GL_Macro_Offline_ChangePageID);
    // Exit leaves without storing and deletes the work file.
    GL_PrevPage = kLock;
    btn("LOCAL@File@Macro@Off Line Edit@Exit");
    h_.pass(3);
    EXPECT_EQ(kLock, GL_NowPage);
    EXPECT_FALSE(root().exists(MacroEditFile));
}

TEST_F(PanelMacroPages, OnlineEditorAsksForWhatTheFlagsMark)
{
    enter(kLock);
    knob(1, 3);
    btn("LOCAL@File@Single@OnlineEdit");
    Net_TestReset();
    h_.pass(3);
    ASSERT_EQ(kOnline, GL_NowPage);
    EXPECT_EQ(std::vector<std::string>{"put Macro@Reg@On Line Edit@Recall#3"}, queued("Edit@Recall#"));
    struct Case {
        std::string flags;
        std::vector<std::string> asked;
    } cases[] = {
        {"1" + std::string(103, '0'),
         {"put Macro@Reg@On Line Edit@Current Work Register Event Data#0"}},
        {"0001" + std::string(100, '0'), {"put Macro@Reg@On Line Edit@Current Work Register Event Data#3"}},
        {"01", {"put Macro@Reg@On Line Edit@Current Work Register Event Data#1"}},  // short: the rest 0
        {std::string(104, '0'), {}},
    };
    for (const Case& c : cases) {
        Net_TestReset();
        tally("Macro@Reg@On Line Edit@Current Work Register Modify Flag", c.flags.c_str());
        EXPECT_EQ(c.asked, queued("Event Data#")) << c.flags;
    }
    // Events arrive in order: event 3 before event 2 is dropped.
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "true");
    const char* lines[] = {"0,0,Event?,MECut,ME?,ME1", "1,0,Event?,MECut,ME?,ME2", "3,0,Event?,MECut,ME?,PP",
                           "2,0,Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,4,VideoKey?,Video",
                           "2,1,Continue?,MEXpt,ME?,ME2", "100,0,Event?,MECut,ME?,ME1"};
    for (const char* l : lines)
        tally("Macro@Reg@On Line Edit@Current Work Register Event Data", l);
    tally("Macro@Reg@On Line Edit@Current Macro Register Info", "2,2");
    EXPECT_EQ(3, MacroOnline_Rows());
    EXPECT_STREQ("Event 2", LS_GetData(1, 1, 1));
    EXPECT_STREQ("ME1 A 4 Video", LS_GetData(1, 3, 1));
    EXPECT_STREQ("Continue", LS_GetData(1, 1, 2));
    EXPECT_STREQ("MECut", LS_GetData(2, 1, 0));
    // Leaving: edit mode off before the removes.
    Net_TestReset();
    enter(kLock);
    const auto all = queued("Macro@Reg@On Line Edit@");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ("put Macro@Reg@On Line Edit@Macro Edit Mode#false", all[0]);
}

TEST_F(PanelMacroPages, OnlineEditorButtonsFollowTheRangeAndTheCount)
{
    GL_Macro_Online_MacroRegNo = 3;
    GL_Macro_Online_TrueOrFalse = 1;
    enter(kOnline);
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "true");
    tally("Macro@Reg@On Line Edit@Macro Insert Mode", "Edit Insert");
    tally("Macro@Reg@On Line Edit@Insert Enable Flag", "true");
    tally("Macro@Reg@On Line Edit@Remain Macro Event Cell", "2500");
    for (const char* l : {"0,0,Event?,MECut,ME?,ME1", "1,0,Event?,MECut,ME?,ME1", "2,0,Event?,MECut,ME?,ME2",
                          "3,0,Event?,MECut,ME?,ME3", "4,0,Event?,MECut,ME?,PP"})
        tally("Macro@Reg@On Line Edit@Current Work Register Event Data", l);
    tally("Macro@Reg@On Line Edit@Current Macro Register Info", "2,4");
    tally("Macro@Reg@On Line Edit@Macro Event Edit Range", "2,2");
    for (int id : {49, 50, 51, 52, 53, 54})
        EXPECT_EQ(BTE_ENABLED, BT_GetVisible(id)) << id;
    tally("Macro@Reg@On Line Edit@Macro Event Edit Range", "2,5");
    EXPECT_EQ(3, MacroOnline_SelectedRows());
    for (int id : {49, 50, 52, 53, 54})
        EXPECT_EQ(BTE_DISABLED, BT_GetVisible(id)) << id;
    EXPECT_EQ(BTE_ENABLED, BT_GetVisible(51));
    Net_TestReset();
    btn("LOCAL@Macro@Reg@On Line Edit@Delete");
    EXPECT_EQ(std::vector<std::string>{"put Macro@Reg@On Line Edit@Delete#2,5"}, queued("Edit@Delete#"));
    // 99 events: no insert.
    tally("Macro@Reg@On Line Edit@Macro Event Edit Range", "2,2");
    tally("Macro@Reg@On Line Edit@Current Macro Register Info", "2,99");
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(49));
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(50));
}

TEST(MacroTimelineTally, ValuesOutsideTheirRangesAreIgnored)
{
    struct Case {
        const char* value;
        int result;
        const char* text;
    } cases[] = {
        {"1,12", 0, "Recall-12"}, {"3,0", 0, "Take All"}, {"2,250", 0, "Take-250"}, {"0,0", 0, "No Action"},
        {"1,0", -1, "old"},       {"4,1", -1, "old"},     {"2,251", -1, "old"},     {"1", -1, "old"},
        {"1,2,3", -1, "old"},     {"x,1", -1, "old"},     {"0,-1", -1, "old"},
    };
    for (const Case& c : cases) {
        char text[12] = "old";
        EXPECT_EQ(c.result, macro_timeline_tally(MACRO_TIMELINE_Act, Action_Type2Cmd, c.value, text)) << c.value;
        EXPECT_STREQ(c.text, text) << c.value;
    }
    char text[12] = "";
    EXPECT_EQ(0, macro_timeline_tally(MACRO_TIMELINE_REWIND_Act, Rewind_Type2Cmd, "1,5", text));
    EXPECT_STREQ("Recall-5", text);
}

TEST_F(PanelMacroPages, TimelineSetSendsTheChosenActionAndNumber)
{
    enter(kTimeline);
    EXPECT_EQ(std::vector<std::string>{"put Device@MACRO Timeline@Tally Back#true"}, queued("Tally Back"));
    tally("Device@MACRO Timeline@Action Assign", "1,12");
    h_.pass(2);
    EXPECT_STREQ("Recall-12", LS_GetData(1, 0, 0));
    row(2, 1);  // Take
    knob(3, 7);
    h_.pass(2);
    EXPECT_STREQ("Take-7", LS_GetData(2, 1, 1));
    Net_TestReset();
    btn("LOCAL@Macro@Timeline@Set");
    EXPECT_EQ(std::vector<std::string>{"put Device@MACRO Timeline@Action Assign#2,7"}, queued("Action Assign#"));
    // No Action takes knob 3 away.
    row(2, 3);
    EXPECT_NE(-1, Knob_Value(1));
    EXPECT_EQ(-1, Knob_Value(3));
    enter(kRewind);
    row(2, 1);
    Net_TestReset();
    btn("LOCAL@Macro@TL@Rewind Action@Set");
    EXPECT_EQ(std::vector<std::string>{"put Device@MACRO Timeline@Rewind Action#0,0"}, queued("Rewind Action#"));
}

}  // namespace

namespace {

TEST(MacroAttachNames, ButtonsAreNamedFromTheirBlockAndCodes)
{
    struct Case {
        int block, code1, code2;
        const char* name;
    } cases[] = {
        {0, 0, 5, "A Bus V XPT 6"},
        {5, 2, 0x8003, "KEY1 Bus XPT 4"},        // DSK bus on an M/E block: no V/K, DSK is KEY
        {0, 2, 0x8003, "DSK1 Bus XPT 4"},
        {0, 1, 0x9000 | 127, "B Bus K Shift XPT 128"},
        {0, 0, 131, "A Bus V P/P"},
        {0, 249, 33, "Utility/Shotbox Bank 2-2"},  // a bank bus names bank buttons
        {6, 1, 0x0504, "KEY1 WIPE(WIPE)"},
        {1, 1, 0x0504, "DSK1 WIPE(WIPE)"},
        {4, 1, 0x0504, ""},                      // a WorkPad names no button
        {9, 0, 0, ""},
        {2, 0, 7, "TAKE"},
        {6, 0, 8, "CUT"},
        {6, 3, 8, "KEY3 KEY_ON"},
        {1, 3, 8, "DSK3 DSK_ON"},
        {6, 0, 13, "KEY2"},
        {36, 0x0101, 7, "M/E1 KEY1 TAKE"},
        {26, 0, 5, "NORM/REV"},
        {28, 1, 3, "MENU AXIS LOC (START TC)"},
        {30, 0, 95, "Utility 96"},
        {27, 0xFF00, 1, "EFF REWIND"},
        {27, 0x0102, 8, "M/E-1 Key 2 KEY_ON"},
        {73, 0, 6, "DEV STOP"},  // the last row of the block table carries block code 73
    };
    for (const Case& c : cases) {
        AttachRecord r{};
        r.block_code = uint8_t(c.block);
        r.code1 = uint16_t(c.code1);
        r.code2 = uint16_t(c.code2);
        ASSERT_EQ(0, attach_set_name(&r)) << c.block << " " << c.code1 << " " << c.code2;
        EXPECT_STREQ(c.name, r.button_name) << c.block << " " << c.code1 << " " << c.code2;
    }
    // Codes without a row name nothing.
    struct Bad {
        int block, code1, code2;
    } bad[] = {{53, 0, 0}, {0, 242, 0}, {0, 0, 0x3000}, {0, 0, 132}, {0, 249, 160}, {30, 0, 96}, {26, 0, 6}, {27, 5, 0}};
    for (const Bad& b : bad) {
        AttachRecord r{};
        r.block_code = uint8_t(b.block);
        r.code1 = uint16_t(b.code1);
        r.code2 = uint16_t(b.code2);
        EXPECT_EQ(-1, attach_set_name(&r)) << b.block << " " << b.code1 << " " << b.code2;
    }
    // Block codes are unique; every block has a name.
    for (int i = 0; i < 54; i++) {
        EXPECT_TRUE(BlockTable[i].name && BlockTable[i].name[0]) << i;
        for (int j = i + 1; j < 54; j++)
            EXPECT_NE(BlockTable[i].code, BlockTable[j].code) << i << " " << j;
    }
}

TEST_F(PanelMacroPages, AttachmentListKeepsItsOrderAndSelection)
{
    reg("12,S,Twelve,U,0,0");
    enter(0x54210000);
    EXPECT_EQ(std::vector<std::string>{"add Macro@Attachment@List"}, queued("Attachment@List"));
    auto line = [](const char* v) { tally("Macro@Attachment@List", v); };
    line("0,0,5,12,N");
    ASSERT_EQ(1, AttachListN);
    EXPECT_STREQ("A Bus V XPT 6", LS_GetData(1, 2, 0));
    EXPECT_STREQ("12", LS_GetData(1, 3, 0));
    EXPECT_STREQ("Twelve", LS_GetData(1, 4, 0));
    EXPECT_STREQ("N", LS_GetData(1, 5, 0));
    // Sorted by block number then codes; a chosen row below an insertion moves with it.
    line("10,0,1,3,N");  // M/E-2
    line("5,0,1,3,N");   // M/E-1
    row(1, 2);
    EXPECT_STREQ("M/E-2 XPT", LS_GetData(1, 1, 2));
    line("0,0,1,3,N");   // P/P, before the chosen row
    EXPECT_EQ(3, AttachListSel);
    EXPECT_EQ(1, N_ME1);
    EXPECT_EQ(2, N_PP);
    // Register 0 removes the attachment with the same codes; the selection moves up.
    line("0,0,1,0,N");
    EXPECT_EQ(3, AttachListN);
    EXPECT_EQ(2, AttachListSel);
    // Lines out of range or without names are ignored.
    for (const char* bad : {"0,65536,5,12,N", "256,0,5,12,N", "0,0,5,251,N", "0,0,5,12", "53,0,0,1,N", "0,x,5,12,N"})
        line(bad);
    EXPECT_EQ(3, AttachListN);
    // M/E-3 has none: nothing changes; M/E-1 selects its first row.
    btn("LOCAL@Macro@Attach@Attach@M/E-3");
    EXPECT_EQ(2, AttachListSel);
    btn("LOCAL@Macro@Attach@Attach@M/E-1");
    EXPECT_EQ(1, AttachListSel);
    // All Clear asks; the daemon's answer empties the list.
    btn("LOCAL@Macro@Attach@Attach@All Clear");
    ASSERT_NE(0, Pane_GetActiveID());
    Net_TestReset();
    PaneYesNo_Answer(1);
    EXPECT_EQ(std::vector<std::string>{"put Macro@Attachment@All Clear#true"}, queued("All Clear"));
    tally("Macro@Attachment@All Clear", "true");
    EXPECT_EQ(0, AttachListN);
    EXPECT_EQ(0, LS_GetNData(1));
}

TEST_F(PanelMacroPages, AttachmentRecordsEndAt999)
{
    enter(0x54210000);
    char v[64];
    for (int i = 0; i < 1000; i++) {
        snprintf(v, sizeof v, "0,%d,%d,1,N", i / 128, i % 128);  // buses A to DSK4 Src, XPT 1-128
        EXPECT_EQ(i < 999 ? 0 : -1, attach_list_tly(v)) << v;
    }
    EXPECT_EQ(999, AttachListN);
}

}  // namespace

namespace {

// The pages drawn whole at the board's depth, compared with images checked by eye.
TEST_F(PanelMacroPages, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    // The file frame shows the region group the last File page chose: here the first group,
    // the program's start value.
    BA_SetRegionGrp(0);
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    reg("1,S,Opening,U,0,0");
    reg("2,S,News,L,0,0");
    reg("5,S,Weather,U,0,0");
    auto check = [&](const char* name) {
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/macros/data/") + name, 0, 0, 800, 600,
                                             "KW4_MACRO_WRITE_REFERENCE"),
                  0)
            << name;
    };
    enter(kLock);
    knob(1, 2);
    check("pm_lock.png");
    enter(kCopy);
    knob(3, 2);
    knob(2, 4);
    check("pm_copy.png");
    openEditor("PNL 0001PNL_0007.PMRMyMacro\n#?,intro\nEvent?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,12,VideoKey?,Video\n"
               "Continue?,MEXpt,ME?,ME2,MEBus?,B,Xpt?,3,VideoKey?,Key\nEvent?,MECut,ME?,ME1\n");
    SendMessage(MSG_DOWN, 100 + 67 * 4 + 20, 280, 0, 0);  // Xpt: the number knob comes
    SendMessage(MSG_UP, 0, 0, 0, 0);
    check("pm_offline.png");
    GL_Macro_Offline_Store = 0;
    GL_Macro_Online_MacroRegNo = 5;
    strcpy(GL_Macro_Online_MacroRegName[4], "Weather");
    GL_Macro_Online_TrueOrFalse = 1;
    enter(kOnline);
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "true");
    tally("Macro@Reg@On Line Edit@Remain Macro Event Cell", "2500");
    tally("Macro@Reg@On Line Edit@Macro Insert Mode", "Edit Insert");
    tally("Macro@Reg@On Line Edit@Insert Enable Flag", "true");
    for (const char* l : {"0,0,Event?,MECut,ME?,PP", "1,0,Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,4,VideoKey?,Video",
                          "1,1,Continue?,MEXpt,ME?,ME2,MEBus?,B,Xpt?,5,VideoKey?,Video",
                          "2,0,Event?,PatternLimit,ME?,PP,Status?,On"})
        tally("Macro@Reg@On Line Edit@Current Work Register Event Data", l);
    tally("Macro@Reg@On Line Edit@Current Macro Register Info", "1,2");
    tally("Macro@Reg@On Line Edit@Macro Event Edit Range", "1,1");
    check("pm_online.png");
    enter(0x54210000);
    for (const char* l : {"0,0,5,1,N", "6,1,0x0504,2,N", "6,1,1284,2,Pre", "27,65280,0,5,N", "20,14,0,1,N"})
        tally("Macro@Attachment@List", l);
    row(1, 1);
    check("pm_attach.png");
    enter(kTimeline);
    tally("Device@MACRO Timeline@Action Assign", "1,12");
    row(2, 1);
    knob(3, 7);
    check("pm_timeline.png");
}

}  // namespace

namespace {

TEST_F(PanelMacroPages, PagesAreReachedByTheirTabsButtonsAndPageJump)
{
    auto built = [](PageId id) {
        for (const PageRecord* g : {PageRows_Macro, PageRows_MacroAttach, PageRows_MacroTimeline})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                if (r->id == id)
                    return true;
        return false;
    };
    for (int tab : {0, 1, 3})
        EXPECT_TRUE(built(vf_macro[tab].page)) << tab;
    for (const HFDef* tabs : {hf_macro_register, hf_macro_attach, hf_macro_timeline})
        for (const HFDef* t = tabs; t->id > 0; ++t) {
            EXPECT_TRUE(built(t->page)) << std::hex << t->page;
            enter(t->page);
            EXPECT_EQ(t->page, GL_NowPage);
        }
    // Rewind Action by the Timeline page's button.
    enter(kTimeline);
    SendMessage(MSG_DOWN, 308 + 20, 448 + 20, 0, 0);
    SendMessage(MSG_UP, 308 + 20, 448 + 20, 0, 0);
    h_.pass(3);
    EXPECT_EQ(kRewind, GL_NowPage);
    struct Jump {
        const char* digits;
        PageId page;
    } jumps[] = {{"5412", kLock}, {"5413", kCopy}, {"5416", kDelete}, {"5417", kRename},
                 {"5421", 0x54210000}, {"5441", kTimeline}, {"5441.1", kRewind}};
    for (const Jump& j : jumps) {
        enter(kLock);
        ASSERT_EQ(0, effwin::jump(h_, j.digits));
        EXPECT_EQ(j.page, GL_NowPage) << j.digits;
    }
}

}  // namespace

namespace {

void PageObjectTest_tally(const std::string& path, const std::string& value)
{
    SendMessage(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), Hash(path.c_str()), 0);
}

// The daemon's acknowledgement and result of a queued transfer line.
void answerTransfer(const std::string& line, unsigned job, const std::string& result)
{
    const size_t sp = line.find(' '), hash = line.find('#'), at = line.find("#L");
    const std::string path = line.substr(sp + 1, hash - sp - 1);
    const unsigned label = unsigned(strtoul(line.c_str() + at + 2, nullptr, 10));
    PageObjectTest_tally(path, "L" + std::to_string(label) + "," + std::to_string(job));
    PageObjectTest_tally(path.substr(0, path.rfind('@')) + "@Status", std::to_string(job) + "," + result);
}

TEST_F(PanelMacroPages, SendBackIsRetriedUntilThePanelHasTheFile)
{
    openEditor("PNL 0001PNL_0007.PMRMyMacro\nEvent?,MECut,ME?,ME1\n");
    GL_PrevPage = kLock;
    setWord(2, "ME2");
    macro_offline_store_sel(12);
    Net_TestReset();
    h_.pass(3);
    ASSERT_EQ(kLock, GL_NowPage);
    auto lines = queued("PNL_0012.PMR");
    ASSERT_EQ(1u, lines.size());
    // Refused: the pane says so, the work file stays, closing the pane goes back to the editor.
    answerTransfer(lines[0], 41, "NG([Error] Transfer Result.)");
    h_.pass(2);
    ASSERT_NE(0, Pane_GetActiveID());
    EXPECT_TRUE(root().exists(MacroEditFile));
    // The engine's progress pane with its result first, then the page's own.
    for (int i = 0; i < 3 && Pane_GetActiveID(); i++) {
        PaneYesNo_Answer(0);
        h_.pass(3);
    }
    EXPECT_EQ(kOffline, GL_NowPage);
    EXPECT_EQ(1, MacroOffline_Entries());
    EXPECT_STREQ("ME2", entry(0)->values[0]);
    // Stored again, the register page sends it again; now it arrives.
    Net_TestReset();
    macro_offline_store_sel(12);
    h_.pass(3);
    EXPECT_EQ(kLock, GL_NowPage);
    lines = queued("PNL_0012.PMR");
    ASSERT_EQ(1u, lines.size());
    answerTransfer(lines[0], 42, "OK");
    h_.pass(2);
    EXPECT_FALSE(root().exists(MacroEditFile));
    EXPECT_STREQ("MCRO12", MacroC[11].name);
    EXPECT_STREQ("MCRO12", LS_GetData(1, 1, 11));
}

}  // namespace

namespace {

TEST_F(PanelMacroPages, LeavingWithYesStoresAndGoesOnToTheAskedPage)
{
    openEditor("PNL 0001PNL_0007.PMRMyMacro\nEvent?,MECut,ME?,ME1\nEvent?,MECut,ME?,PP\n");
    GL_PrevPage = kLock;
    setWord(2, "ME2");
    btn("LOCAL@File@Macro@Off Line Edit@Append");  // an empty entry: dropped by the store
    CreatePage(kTimeline);
    h_.pass(2);
    ASSERT_NE(0, Pane_GetActiveID());
    PaneYesNo_Answer(1);
    h_.pass(2);
    ASSERT_EQ(WIN_NUMINPUT, GetWindow());
    CloseWindow();
    macro_offline_store_sel(7);
    EXPECT_EQ("PNL 0001PNL_0007.PMRMyMacro\nEvent?,MECut,ME?,ME2\nEvent?,MECut,ME?,PP\n",
              slurp(root().at(MacroEditFile)));
    EXPECT_EQ(1, GL_Macro_Offline_StoreSel);
    Net_TestReset();
    h_.pass(3);
    ASSERT_EQ(kLock, GL_NowPage);
    const auto lines = queued("PNL_0007.PMR");
    ASSERT_EQ(1u, lines.size());
    answerTransfer(lines[0], 43, "OK");
    h_.pass(4);
    EXPECT_EQ(kTimeline, GL_NowPage);
    EXPECT_EQ(0, GL_Macro_Offline_StoreSel);
}

TEST_F(PanelMacroPages, EntriesPastTheLimitAreNamedToTheOperator)
{
    std::string text = "PNL 0001PNL_0007.PMRMyMacro\n";
    for (int i = 0; i < 1030; i++)
        text += "#?,note\n";
    openEditor(text);
    EXPECT_EQ(1024, MacroOffline_Entries());
    EXPECT_NE(0, Pane_GetActiveID());
}

TEST_F(PanelMacroPages, RegisterListFollowsThePanelsEditedRegister)
{
    reg("9,S,Nine,U,0,0");
    enter(kDelete);
    EXPECT_EQ(2u, queued("add Macro@Reg@On Line Edit@").size());
    knob(1, 4);
    tally("Macro@Reg@On Line Edit@Recall", "9");
    EXPECT_EQ(3, MacroListSelC);  // not in edit mode: the list stays
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "true");
    EXPECT_EQ(8, MacroListSelC);
    EXPECT_EQ(BTE_ENABLED, BT_GetVisible(53));
    knob(1, 4);
    // In edit mode on register 9, another register offers no on-line edit.
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(53));
    Net_TestReset();
    enter(kLock);
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 0);
}

}  // namespace
