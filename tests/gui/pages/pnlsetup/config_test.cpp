// Config, MP2 Main/Sub Assign, DSK Fader Assign and Key Trans Link on the real page rows: the
// lines of entering and leaving, the tally handlers with their bad values, the button rules
// and the lines each press sends, knob and list selection, greying and the setup lock.
#include "gui/pages/pnlsetup/pnlsetup_test.h"

#include "gui/pages/page_jump.h"
#include "support/buttons.h"
#include "gui/pages/pnlsetup/progbutton.h"
#include "gui/pages/pnlsetup/tenkey.h"
#include "gui/pages/pnlsetup/transmodule.h"

namespace {

// Tallies arrive under PC, while the page's own button presses come in under LPC, the same path
// behind "LOCAL@". The tables of ignored tallies below include a "LOCAL@" path sent as a tally,
// which must change nothing. DSK and KTL end in "@", so tests append a module or row name
// directly.
const std::string PC = "Engineering Setup@Panel@Config@";
const std::string LPC = "LOCAL@" + PC;
const std::string DSK = PC + "DSK Fader Assign@";
const std::string KTL = PC + "Key Trans Link@Key Select@";

using Lines = std::vector<std::string>;

// The tests enter a page first and then feed it tallies through banks() or single calls. Rows
// passed to select() and selectCell() count from 0, while the paths name them from 1, so row 1 is
// "2nd Row".
class PanelConfigPages : public PanelSetupPages {
protected:
    // A cell touch of the split list: the list marks the row and the column first.
    static void selectCell(int row, int column)
    {
        // Column 0 is the module name, 1 to 4 are the key cells and 5 is the Fader column. The
        // column has to be marked before select(), because the page may answer a choice by putting
        // the list's own marks back, as it does for column 5.
        LS_SetSplitSel(1, column);
        select(row, column);
    }
    // M/E-1 on rows 1 and 2, M/E-2 on row 3, nothing on row 4; M/E-1 enabled, M/E-2 inhibited.
    static void banks()
    {
        // The modes come before any row has its M/E. The rows must still show them once assigned,
        // so the page has to remember a mode per M/E and not just write it into the rows present
        // at that moment.
        tally(PC + "M/E Operation@M/E-1", "Enable");
        tally(PC + "M/E Operation@M/E-2", "Inhibit");
        tally(PC + "M/E Assign@1st Row", "M/E-1");
        tally(PC + "M/E Assign@2nd Row", "M/E-1");
        tally(PC + "M/E Assign@3rd Row", "M/E-2");
        tally(PC + "M/E Assign@4th Row", "No Assign");
    }
};

// ---------------------------------------------------------------- Config

TEST_F(PanelConfigPages, EntrySendsTwelveLinesInOrder)
{
    enter(PANELCONFIG_PAGE);
    Lines want;
    for (const char* r : {"1st Row", "2nd Row", "3rd Row", "4th Row"})
        want.push_back("read " + PC + "M/E Assign@" + r);
    for (const char* m : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        want.push_back("add " + PC + "M/E Operation@" + m);
    for (const char* r : {"1st Row", "2nd Row", "3rd Row", "4th Row"})
        want.push_back("read " + PC + "MP2 Main/Sub Assign@Main/Sub Assign@" + r);
    // Other lines under the same path are dropped by name before comparing. The twelve are four
    // reads, four adds and four reads, and comparing whole vectors checks their order as well as
    // their number.
    Lines got;
    for (const std::string& l : lines(PC))
        if (l.find("Dual M/E Xpt Swap") == std::string::npos && l.find("Reference Module") == std::string::npos)
            got.push_back(l);
    EXPECT_EQ(got, want);
    // Before any tally the last three cells hold a single space. After a "No Assign" tally the
    // mode cell is empty instead, so later tests expect "4th Row| | |" without a space at the end.
    EXPECT_EQ(cells(0, 4), "1st Row| | | ");
    // PanelConfigNowline counts rows from 1, whereas LS_GetNowLine counts from 0.
    EXPECT_EQ(PanelConfigNowline, 1);
    // Leaving sends nothing of the page's own.
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_TRUE(lines("M/E Operation@").empty());
}

// The page runs through a chain of tallies without being entered again, so each expectation
// depends on the state left by those before it.
TEST_F(PanelConfigPages, TalliesFillTheRowsAndBadOnesChangeNothing)
{
    GL_MEConfigType[1] = 3;  // M/E-1 in multi program 2 mode
    enter(PANELCONFIG_PAGE);
    banks();
    tally(PC + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row", "Sub");
    // The 3rd row's role is stored even though M/E-2 is outside MP2 and the cell shows "---". The
    // "Main" expected near the end of this test is this value, with no second role tally sent.
    tally(PC + "MP2 Main/Sub Assign@Main/Sub Assign@3rd Row", "Main");
    EXPECT_EQ(cells(0, 4), "1st Row|M/E1|Sub|Enable");
    EXPECT_EQ(cells(1, 4), "2nd Row|M/E1| |Enable");
    EXPECT_EQ(cells(2, 4), "3rd Row|M/E2|---|Inhibit");  // M/E-2 is not in MP2: grey
    EXPECT_EQ(status(2, 2), LST_GREY);
    EXPECT_EQ(status(2, 0), LST_NORMAL);
    EXPECT_EQ(cells(3, 4), "4th Row| | |");
    // Each entry spoils one part of a tally: its path, its row or its value. Row 1 is the one
    // compared, so the fifth-row entries prove that an index beyond the list does not land there.
    const struct {
        const char* name;
        std::string path, value;
    } ignored[] = {
        {"row 5", PC + "M/E Assign@5th Row", "M/E-2"},
        {"row name with more after it", PC + "M/E Assign@1st Row2", "M/E-2"},
        {"M/E without its dash", PC + "M/E Assign@1st Row", "ME2"},
        {"no such M/E", PC + "M/E Assign@1st Row", "M/E-4"},
        {"main/sub of row 5", PC + "MP2 Main/Sub Assign@Main/Sub Assign@5th Row", "Main"},
        {"unknown role", PC + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row", "Both"},
        {"a key inhibit is no operation mode", PC + "M/E Operation Inhibit@M/E-1@Key1", "true"},
        {"local echo", "LOCAL@" + PC + "M/E Assign@1st Row", "P/P"},
        {"another page's path", "Engineering Setup@Panel@Operation@M/E Assign@1st Row", "P/P"},
    };
    for (const auto& c : ignored) {
        tally(c.path, c.value);
        EXPECT_EQ(cells(0, 4), "1st Row|M/E1|Sub|Enable") << c.name;
    }
    // An operation mode reaches every row of its M/E.
    tally(PC + "M/E Operation@M/E-1", "Disable");
    EXPECT_EQ(cells(0, 4), "1st Row|M/E1|Sub|Disable");
    EXPECT_EQ(cells(1, 4), "2nd Row|M/E1| |Disable");
    EXPECT_EQ(cells(2, 4), "3rd Row|M/E2|---|Inhibit");
    // Once M/E-2 is in MP2 the next tally shows its role again.
    GL_MEConfigType[2] = 3;
    // No row carries M/E-3, so this tally changes no mode on show. It serves to make the page
    // redraw its rows, and that is when the new GL_MEConfigType value for M/E-2 is picked up.
    tally(PC + "M/E Operation@M/E-3", "Enable");
    EXPECT_EQ(cells(2, 4), "3rd Row|M/E2|Main|Inhibit");
    EXPECT_EQ(status(2, 2), LST_NORMAL);
    // A row that loses its M/E shows no role.
    tally(PC + "M/E Assign@1st Row", "No Assign");
    EXPECT_EQ(cells(0, 4), "1st Row| | |");
}

// The selected row stays the same while the mode changes, so the lights must move from Inhibit to
// Enable on the tally itself, without another touch on the list.
TEST_F(PanelConfigPages, AnOperationTallyLightsItsButtonOnARowOfThatMe)
{
    enter(PANELCONFIG_PAGE);
    banks();
    select(2);
    EXPECT_EQ(BT_GetOnOff(18), 1);  // M/E2
    EXPECT_EQ(BT_GetOnOff(35), 1);  // Inhibit
    tally(PC + "M/E Operation@M/E-2", "Enable");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(35), 0);
    EXPECT_EQ(cells(2, 4), "3rd Row|M/E2|---|Enable");  // no M/E in MP2
    // A row without M/E lights none.
    select(3);
    for (int id : {17, 18, 19, 20, 33, 34, 35})
        EXPECT_EQ(BT_GetOnOff(id), 0) << id;
}

TEST_F(PanelConfigPages, PressesSendTheirPutLines)
{
    enter(PANELCONFIG_PAGE);
    banks();
    // Pressing the M/E that is already lit clears the row with "No Assign". Dual M/E Assign copies
    // the selected row's M/E to the next row, provided that row's M/E is enabled: from row 0 it
    // sends M/E-1 to "2nd Row", while from row 1 the next row holds the inhibited M/E-2 and
    // nothing is sent.
    const struct {
        int row;
        std::string path, value;
        Lines want;
    } cases[] = {
        {1, LPC + "M/E Assign", "M/E-1", {"put " + PC + "M/E Assign@2nd Row#No Assign"}},  // the lit one
        {1, LPC + "M/E Assign", "P/P", {"put " + PC + "M/E Assign@2nd Row#P/P"}},
        {3, LPC + "M/E Assign", "M/E-3", {"put " + PC + "M/E Assign@4th Row#M/E-3"}},
        {2, LPC + "M/E Operation", "Disable", {"put " + PC + "M/E Operation@M/E-2#Disable"}},
        {3, LPC + "M/E Operation", "Enable", {}},  // no M/E
        {0, LPC + "Dual M/E Assign", "*", {"put " + PC + "Dual M/E Assign@2nd Row#M/E-1"}},
        {1, LPC + "Dual M/E Assign", "*", {}},  // the next row is inhibited
        {2, LPC + "Dual M/E Assign", "*", {}},  // the next row has no M/E, so no "Enable"
        {3, LPC + "Dual M/E Assign", "*", {}},  // the 4th row
    };
    for (const auto& c : cases) {
        select(c.row);
        // The record is emptied after the row is chosen, so the comparison sees just what the
        // press sent. An empty want therefore means that the press sent no put at all.
        Net_TestReset();
        press(c.path, c.value);
        EXPECT_EQ(lines("put "), c.want) << c.row << " " << c.path << " " << c.value;
    }
    // Nothing changes until the tally comes back.
    EXPECT_EQ(cells(1, 4), "2nd Row|M/E1|---|Enable");
}

TEST_F(PanelConfigPages, DualMeAssignIsGreyOnTheFourthRowAndWithoutMe)
{
    enter(PANELCONFIG_PAGE);
    banks();
    // Row 2 stays usable although the row after it has no M/E. The button's greying does not look
    // at the next row; that condition is applied when the button is pressed.
    const struct {
        int row;
        bool grey;
    } cases[] = {{0, false}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        select(c.row);
        EXPECT_EQ(grey(21), c.grey) << c.row;
    }
    // Row 3 is both the fourth row and a row without an M/E, so its grey button does not tell
    // which reason applied. Emptying row 1 tests the missing M/E alone.
    tally(PC + "M/E Assign@1st Row", "No Assign");
    select(0);
    EXPECT_TRUE(grey(21));
}

TEST_F(PanelConfigPages, KnobSelectsTheBankRow)
{
    enter(PANELCONFIG_PAGE);
    banks();
    knob(3);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(PanelConfigNowline, 3);
    EXPECT_EQ(BT_GetOnOff(18), 1);
    for (int v : {0, 5, -1}) {
        knob(v);
        EXPECT_EQ(PanelConfigNowline, 3) << v;
    }
    select(1);
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(PanelConfigNowline, 2);
}

// ---------------------------------------------------------------- MP2 Main/Sub Assign

TEST_F(PanelConfigPages, MainSubButtonsFollowTheRowAndItsMp2Mode)
{
    // With M/E-1 in MP2 and M/E-2 not, the first two rows can take a role and the third cannot.
    // One set of banks thus covers usable and grey role buttons.
    GL_MEConfigType[1] = 3;
    enter(PANELCONFIG_MAINSUB_PAGE);
    EXPECT_EQ(lines(PC + "M/E Assign@").size(), 4u);
    banks();
    tally(PC + "MP2 Main/Sub Assign@Main/Sub Assign@2nd Row", "Main");
    select(1);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    for (int id : {33, 34, 35})
        EXPECT_FALSE(grey(id)) << id;
    // A lit role button sends nothing when pressed again, unlike a lit M/E button, which clears
    // its row. Row 0 has an M/E in MP2 but no role yet, so its press goes out.
    const struct {
        int row;
        std::string value;
        Lines want;
    } cases[] = {
        {1, "Sub", {"put " + PC + "MP2 Main/Sub Assign@Main/Sub Assign@2nd Row#Sub"}},
        {1, "Main", {}},  // lit already
        {3, "Main", {}},  // no M/E
        {0, "Main&Sub", {"put " + PC + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row#Main&Sub"}},
    };
    for (const auto& c : cases) {
        select(c.row);
        Net_TestReset();
        press(LPC + "Main/Sub Assign", c.value);
        EXPECT_EQ(lines("put "), c.want) << c.row << " " << c.value;
    }
    // M/E-2 is not in MP2: "---" grey and its role buttons grey.
    select(2);
    EXPECT_EQ(cells(2, 3), "3rd Row|M/E2|---");
    for (int id : {33, 34, 35})
        EXPECT_TRUE(grey(id)) << id;
    // The row without M/E lights none; the 4th row greys Dual M/E Assign.
    select(3);
    for (int id : {33, 34, 35})
        EXPECT_EQ(BT_GetOnOff(id), 0) << id;
    EXPECT_TRUE(grey(21));
    // The M/E buttons act as on Config.
    select(0);
    Net_TestReset();
    press(LPC + "M/E Assign", "M/E-1");
    EXPECT_EQ(lines("put "), Lines{"put " + PC + "M/E Assign@1st Row#No Assign"});
}

// ---------------------------------------------------------------- setup lock and reach

TEST_F(PanelConfigPages, TheSetupLockGreysEachPagesButtons)
{
    // The usable lists matter as much as the grey ones: a lock must not block buttons such as 38
    // and 51, which jump from Config to other pages.
    const struct {
        PageId page;
        std::vector<int> grey, usable;
    } cases[] = {
        {PANELCONFIG_PAGE, {17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50}, {36, 37, 38, 51, 53, 54}},
        {PANELCONFIG_DSK_PAGE, {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54}, {}},
        {PANELCONFIG_KEYTRANSLINK_PAGE, {49, 50, 51, 52, 54}, {}},
    };
    for (const auto& c : cases)
        lock(c.page);
    for (const auto& c : cases) {
        enter(c.page);
        // Dual M/E Assign, button 21, is grey without an M/E even when nothing is locked. Giving
        // the first row one makes the lock the reason for the grey checked here.
        tally(PC + "M/E Assign@1st Row", "M/E-1");
        tally(KTL + "2", "1");
        select(0);
        for (int id : c.grey)
            EXPECT_TRUE(grey(id)) << std::hex << c.page << std::dec << " " << id;
        for (int id : c.usable)
            EXPECT_FALSE(grey(id)) << std::hex << c.page << std::dec << " " << id;
    }
}

TEST_F(PanelConfigPages, ThePagesAreReachedByPageNumberAndByTheTab)
{
    enter(PANELCONFIG_KEYTRANSLINK_PAGE);
    tally("Page", "7321.01");
    // The page tally is followed by passes of the main loop before the page is compared, here and
    // after each later "Page" tally.
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_DSK_PAGE);
    tally("Page", "7321.11");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_MAINSUB_PAGE);
    tally("Page", "7321.27");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)JSTBINHIBIT_PAGE);
    pagejump::click(h_, 101 + 42, 563);  // the lit bottom tab "Config"
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_PAGE);
    // A fatal assertion inside a helper ends just that helper, so the wrapper is needed to stop
    // the whole test when a jump fails.
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7321.2"));
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_KEYTRANSLINK_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7321"));
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_PAGE);
    tally("Page", "7321.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_PAGE);
    // Config's jumps to the ten-key and Link/Program Button pages, and the hub's to the
    // Transition Module.
    std::vector<PageRecord> rows;
    // The rows of the jumps' target pages must be installed along with Config's own. Each inner
    // loop stops before its group's PAGE_END row, which keeps end marks out of the middle of the
    // joined table.
    for (const PageRecord* group : {PageRows_PanelConfig, PageRows_PnlTenKey, PageRows_PnlProgButton,
                                    PageRows_PnlTransModule, PageRows_EngSetupFrame})
        for (const PageRecord* r = group; r->id != PAGE_END; ++r)
            rows.push_back(*r);
    install(rows);
    enter(PANELCONFIG_PAGE);
    auto tap = [&](int id) {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    };
    ASSERT_NO_FATAL_FAILURE(tap(38));
    EXPECT_EQ(GL_NowPage, 0x73210007u);
    enter(PANELCONFIG_PAGE);
    ASSERT_NO_FATAL_FAILURE(tap(51));
    EXPECT_EQ(GL_NowPage, 0x73210008u);
    // This tap is made on page 0x73210008, reached by the tap before it. Entering Config again
    // first would make id 17 the M/E-1 button instead of a jump.
    ASSERT_NO_FATAL_FAILURE(tap(17));
    EXPECT_EQ(GL_NowPage, 0x73210009u);
}

// ---------------------------------------------------------------- DSK Fader Assign

TEST_F(PanelConfigPages, DskEntryAndLeavingSubscribeTwentyItems)
{
    enter(PANELCONFIG_DSK_PAGE);
    Lines want;
    for (const char* m : {"1st Module", "2nd Module", "3rd Module", "4th Module"})
        for (const char* k : {"Key1", "Key2", "Key3", "Key4"})
            want.push_back("add " + DSK + "Button Assign@" + m + "@" + k);
    for (const char* m : {"1st Module", "2nd Module", "3rd Module", "4th Module"})
        want.push_back("add " + DSK + "Fader Assign@" + m);
    // The filter is the page's whole DSK path, so one extra or repeated subscription would fail
    // this: four modules by four keys give 16 lines, and the four faders make 20.
    EXPECT_EQ(lines(DSK), want);
    EXPECT_EQ(cells(0, 6), "1st Module| | | | | ");
    Net_TestReset();
    CreatePage(PANELCONFIG_PAGE);
    Lines removed = lines("remove " + DSK);
    // The size is asserted fatally because the next lines index the vector up to 19.
    ASSERT_EQ(removed.size(), 20u);
    EXPECT_EQ(removed[0], "remove " + DSK + "Button Assign@1st Module@Key1");
    EXPECT_EQ(removed[19], "remove " + DSK + "Fader Assign@4th Module");
}

TEST_F(PanelConfigPages, DskTalliesFillTheCellsAndTheFaderFollowsItsKey)
{
    enter(PANELCONFIG_DSK_PAGE);
    const std::string b1 = DSK + "Button Assign@1st Module@";
    tally(b1 + "Key1", "M/E-2,Key3");
    tally(b1 + "Key2", "P/P,DSK1");
    EXPECT_EQ(cells(0, 3), "1st Module|M/E2 Key3|P/P DSK1");
    const struct {
        const char* name;
        std::string path, value;
    } ignored[] = {
        {"one field", b1 + "Key1", "M/E-1"},
        {"three fields", b1 + "Key1", "M/E-1,Key1,Key2"},
        {"no such M/E", b1 + "Key1", "ME2,Key1"},
        {"no such module", DSK + "Button Assign@5th Module@Key1", "M/E-1,Key1"},
        {"no such key", b1 + "Key5", "M/E-1,Key1"},
        {"local echo", "LOCAL@" + b1 + "Key1", "M/E-1,Key1"},
    };
    // The cell was filled with a good value first, so a refused tally shows as the old text
    // staying, not as a blank.
    for (const auto& c : ignored) {
        tally(c.path, c.value);
        EXPECT_EQ(cells(0, 2), "1st Module|M/E2 Key3") << c.name;
    }
    // A fader naming a key shows that key's cell: "Key2" reads "P/P DSK1" from the Key2 column. An
    // unknown value blanks the column instead of keeping the old text. "Key1" comes last so that
    // the fader is linked to the key cell changed after the loop.
    const struct {
        const char* fader;
        const char* shown;
    } faders[] = {{"Key2", "P/P DSK1"}, {"All", "All"}, {"Disable", "Disable"}, {"x", " "}, {"Key1", "M/E2 Key3"}};
    for (const auto& f : faders) {
        tally(DSK + "Fader Assign@1st Module", f.fader);
        EXPECT_STREQ(LS_GetData(1, 5, 0), f.shown) << f.fader;
    }
    // The fader column follows a later key tally.
    tally(b1 + "Key1", "M/E-3,Key4");
    EXPECT_STREQ(LS_GetData(1, 5, 0), "M/E3 Key4");
}

TEST_F(PanelConfigPages, DskPressesSendTheThreePutForms)
{
    enter(PANELCONFIG_DSK_PAGE);
    const std::string b2 = DSK + "Button Assign@2nd Module@";
    tally(b2 + "Key3", "M/E-1,DSK2");
    tally(DSK + "Fader Assign@2nd Module", "Key3");
    selectCell(1, 3);
    EXPECT_EQ(BT_GetOnOff(17), 1);  // M/E1
    EXPECT_EQ(BT_GetOnOff(34), 1);  // Key2: DSK2 lights the key of that number
    EXPECT_EQ(BT_GetOnOff(52), 1);  // Fader Key3
    const std::string ld = "LOCAL@" + DSK;
    // An M/E or key press replaces one half of the cell and sends the other half along. The cell
    // holds "M/E-1,DSK2", so choosing M/E-2 sends "M/E-2,Key2", with the DSK named as the key of
    // its number. No tally answers the puts, so the cells stay the same from case to case.
    const struct {
        int row, column;
        std::string path, value;
        Lines want;
    } cases[] = {
        {1, 3, ld + "M/E Select", "M/E-2", {"put " + b2 + "Key3#M/E-2,Key2"}},
        {1, 3, ld + "Key Link Select", "Key4", {"put " + b2 + "Key3#M/E-1,Key4"}},
        {1, 3, ld + "Fader Assign", "All", {"put " + DSK + "Fader Assign@2nd Module#All"}},
        {1, 1, ld + "M/E Select", "P/P", {"put " + b2 + "Key1#P/P,"}},     // an empty cell: no key
        {1, 1, ld + "Key Link Select", "Key2", {"put " + b2 + "Key1#,Key2"}},  // nor M/E
        {1, 1, ld + "M/E Select", "M/E-4", {}},
    };
    for (const auto& c : cases) {
        selectCell(c.row, c.column);
        Net_TestReset();
        press(c.path, c.value);
        EXPECT_EQ(lines("put "), c.want) << c.column << " " << c.path << " " << c.value;
    }
}

TEST_F(PanelConfigPages, TouchingTheFaderColumnKeepsThePreviousCell)
{
    enter(PANELCONFIG_DSK_PAGE);
    selectCell(2, 4);
    EXPECT_EQ(PanConDskNowline, 2);
    EXPECT_EQ(PanConDskNowcell, 4);
    // selectCell() really moves the list's marks to row 0, column 5. The checks after it show that
    // the page puts both back, and the press then still goes to the 3rd module.
    selectCell(0, 5);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(LS_GetSplitSel(1), 4);
    Net_TestReset();
    press("LOCAL@" + DSK + "Fader Assign", "Disable");
    EXPECT_EQ(lines("put "), Lines{"put " + DSK + "Fader Assign@3rd Module#Disable"});
}

// A finger on the DSK list's cell of this row and column (module name 90 px, the four key
// columns 95 px, then the Fader column).
void touchDskCell(int row, int column)
{
    // The list begins at x 100, and the last 10 px put the finger inside the cell: column 4 gives
    // 100 + 90 + 285 + 10 = 485. The added 1 in the y sum skips the header row.
    const int x = 100 + (column == 0 ? 10 : 90 + 95 * (column - 1) + 10);
    const int y = 76 + LS_ROW_H * (row + 1) + 5;
    // Down and up at one point go through the list's own touch handling, so the selected column
    // comes from the list and is not set by the test as selectCell() does.
    SendMessage(MSG_DOWN, x, y, 0, 0);
    SendMessage(MSG_UP, x, y, 0, 0);
}

// The list's selected column is the cell a touch chooses: a touch on a module name takes that
// row's cell in the column selected before, lights its buttons and is where a press goes.
TEST_F(PanelConfigPages, ATouchOnTheModuleNameChoosesItsCellInTheSelectedColumn)
{
    enter(PANELCONFIG_DSK_PAGE);
    // The two Key4 cells hold different M/Es, so the lit button tells which module's cell the page
    // took: 17 for the 3rd module, 19 for the 2nd.
    tally(DSK + "Button Assign@2nd Module@Key4", "M/E-3,Key2");
    tally(DSK + "Button Assign@3rd Module@Key4", "M/E-1,Key1");
    touchDskCell(2, 4);
    EXPECT_EQ(PanConDskNowline, 2);
    EXPECT_EQ(PanConDskNowcell, 4);
    EXPECT_EQ(BT_GetOnOff(17), 1) << "M/E-1 of the 3rd module's Key4";

    touchDskCell(1, 0);
    EXPECT_EQ(PanConDskNowline, 1);
    EXPECT_EQ(PanConDskNowcell, 4);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(LS_GetSplitSel(1), 4);
    EXPECT_EQ(BT_GetOnOff(19), 1) << "M/E-3 of the 2nd module's Key4";
    EXPECT_EQ(BT_GetOnOff(17), 0);
    EXPECT_EQ(BT_GetOnOff(34), 1) << "its Key2";
    Net_TestReset();
    press("LOCAL@" + DSK + "Key Link Select", "Key1");
    EXPECT_EQ(lines("put "), Lines{"put " + DSK + "Button Assign@2nd Module@Key4#M/E-3,Key1"});
    // The Fader column still gives the chosen cell back.
    touchDskCell(3, 5);
    // The finger was on row 3, so staying on row 1 shows that the row is restored as well as the
    // column.
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(PanConDskNowcell, 4);
}

// ---------------------------------------------------------------- Key Trans Link

TEST_F(PanelConfigPages, KeyTransLinkMarksFollowTheHexBits)
{
    // The selection outlives the page, so it is reset here to give the test a known first row.
    KeyTransLinkSelect = 0;
    enter(PANELCONFIG_KEYTRANSLINK_PAGE);
    Lines adds = lines("add " + KTL);
    ASSERT_EQ(adds.size(), 16u);
    EXPECT_EQ(adds[15], "add " + KTL + "16");
    // Rows run four keys to each M/E, so index 4 is M/E-2 Key1 and its tally is named "5". Even
    // the "--" of a row's own key appears only after its first tally.
    EXPECT_EQ(cells(4, 6), "M/E-2|Key1||||");
    EXPECT_EQ(cells(15, 6), "P/P|DSK4||||");
    tally(KTL + "5", "00 ");
    EXPECT_EQ(cells(4, 6), "M/E-2|Key1|--|||");
    select(4);
    EXPECT_TRUE(grey(49));  // its own key
    EXPECT_FALSE(grey(51));
    Net_TestReset();
    press("LOCAL@" + KTL + "Key3", "*");
    // Bit 0 stands for the first key, so Key3 is value 4. The put has no padding, whereas the
    // tallies here may have a leading zero and a trailing space.
    EXPECT_EQ(lines("put "), Lines{"put " + KTL + "5#4"});
    EXPECT_EQ(cells(4, 6), "M/E-2|Key1|--|||");  // not before the echo
    tally(KTL + "5", "04 ");
    EXPECT_EQ(cells(4, 6), "M/E-2|Key1|--||Link|");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    tally(KTL + "5", "F");  // the own key's bit says nothing
    EXPECT_EQ(cells(4, 6), "M/E-2|Key1|--|Link|Link|Link");
    const struct {
        const char* name;
        std::string row, value;
    } ignored[] = {{"row 0", "0", "1"}, {"row 17", "17", "1"}, {"not hex", "5", "G1"},
                   {"more than a byte", "5", "100"}, {"row with more after it", "5x", "1"}, {"empty", "5", ""}};
    for (const auto& c : ignored) {
        tally(KTL + c.row, c.value);
        EXPECT_EQ(cells(4, 6), "M/E-2|Key1|--|Link|Link|Link") << c.name;
    }
    // Upper-case hexadecimal without leading zeros.
    tally(KTL + "2", "9");
    select(1);
    Net_TestReset();
    press("LOCAL@" + KTL + "Key3", "*");
    // The put carries the row's whole mask, not just the pressed key: 9 has the bits of keys 1 and
    // 4, and adding Key3's 4 gives 13, sent as D.
    EXPECT_EQ(lines("put "), Lines{"put " + KTL + "2#D"});
}

TEST_F(PanelConfigPages, KeyTransLinkKeepsTheSelectionAndTheKnobSelects)
{
    KeyTransLinkSelect = 0;
    enter(PANELCONFIG_KEYTRANSLINK_PAGE);
    // Knob value 14 is index 13, P/P DSK2. Its own key is the second one, so button 50 is grey.
    // Value 17 lies beyond the 16 rows and is ignored.
    knob(14);
    EXPECT_EQ(KeyTransLinkSelect, 13);
    EXPECT_EQ(LS_GetNowLine(1), 13);
    EXPECT_TRUE(grey(50));
    knob(17);
    EXPECT_EQ(KeyTransLinkSelect, 13);
    enter(PANELCONFIG_PAGE);
    Lines removed = lines("remove " + KTL);
    EXPECT_EQ(removed.size(), 16u);
    // Entering the page again must bring back the row kept in KeyTransLinkSelect, not the first
    // one.
    enter(PANELCONFIG_KEYTRANSLINK_PAGE);
    EXPECT_EQ(LS_GetNowLine(1), 13);
    EXPECT_EQ(cells(13, 6), "P/P|DSK2||||");
}

}  // namespace
