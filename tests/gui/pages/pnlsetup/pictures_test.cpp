// The panel Config group's pages at 800 x 600, stored as references and checked by eye.
#include "gui/pages/pnlsetup/pnlsetup_test.h"

#include "support/screenshot.h"

namespace {

// Draws the panel configuration, module and inhibit pages with fixed data and compares each whole
// screen with a stored PNG. Each picture follows one order: set the globals, enter the page, feed
// tallies and touches, run five passes, then compare. The tests build on the PanelSetupPages
// fixture, which installs the page groups and starts both switcher types at 64 and the M/E
// configuration types at 0. Tally paths extend the prefix below, with "@" between levels.
const std::string PC = "Engineering Setup@Panel@Config@";

// Returns the number of differing pixels, so 0 is a match. Unlike the fixture's drawnLike, it runs
// no passes itself: callers must call h_.pass first. The name includes its extension, and setting
// the named environment variable writes the reference anew.
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/pnlsetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_PNLSETUP_WRITE_REFERENCE");
}

using PanelSetupPictures = PanelSetupPages;

TEST_F(PanelSetupPictures, ConfigPagesAndTheirSubPages)
{
    SYS_PnlMFFP = 1;
    GL_MEConfigType[1] = 3;  // M/E-1 in MP2, M/E-2 not: its row greys the role
    // Replayed after entering each of the first two pages, so both pictures rest on the same bank
    // assignments.
    auto banks = [] {
        tally(PC + "M/E Operation@M/E-1", "Enable");
        tally(PC + "M/E Operation@M/E-2", "Inhibit");
        tally(PC + "M/E Assign@1st Row", "M/E-1");
        tally(PC + "M/E Assign@2nd Row", "M/E-1");
        tally(PC + "M/E Assign@3rd Row", "M/E-2");
        tally(PC + "M/E Assign@4th Row", "No Assign");
        tally(PC + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row", "Main");
        tally(PC + "MP2 Main/Sub Assign@Main/Sub Assign@2nd Row", "Sub");
        tally(PC + "MP2 Main/Sub Assign@Main/Sub Assign@3rd Row", "Main&Sub");
    };
    enter(PANELCONFIG_PAGE);
    banks();
    select(1);
    h_.pass(5);
    EXPECT_EQ(picture("config.png"), 0);

    enter(PANELCONFIG_MAINSUB_PAGE);
    banks();
    select(2);
    h_.pass(5);
    EXPECT_EQ(picture("mainsubassign.png"), 0);

    enter(PANELCONFIG_DSK_PAGE);
    const std::string dsk = PC + "DSK Fader Assign@";
    tally(dsk + "Button Assign@1st Module@Key1", "M/E-1,Key1");
    tally(dsk + "Button Assign@1st Module@Key2", "M/E-2,Key3");
    tally(dsk + "Button Assign@2nd Module@Key1", "P/P,DSK1");
    tally(dsk + "Fader Assign@1st Module", "Key2");
    tally(dsk + "Fader Assign@2nd Module", "All");
    tally(dsk + "Fader Assign@3rd Module", "Disable");
    LS_SetSplitSel(1, 2);
    select(0, 2);
    h_.pass(5);
    EXPECT_EQ(picture("dskfaderassign.png"), 0);

    // Set before entering, so the page is built with this selection already in place.
    KeyTransLinkSelect = 4;
    enter(PANELCONFIG_KEYTRANSLINK_PAGE);
    const std::string ktl = PC + "Key Trans Link@Key Select@";
    tally(ktl + "1", "6");
    tally(ktl + "5", "4");
    tally(ktl + "13", "F");
    h_.pass(5);
    EXPECT_EQ(picture("keytranslink.png"), 0);
}

TEST_F(PanelSetupPictures, ModulePages)
{
    SYS_PnlMFFP = 1;
    GL_MEConfigType[1] = 3;
    enter(XPTMODULE_PAGE);
    const std::string xpt = PC + "Program Button@Xpt Module@Macro@";
    tally(xpt + "1", "Main/Sub");
    tally(xpt + "2", "Pre Mcro/Post Mcro");
    tally(xpt + "0", "Inhibit Set");
    h_.pass(5);
    EXPECT_EQ(picture("xptmodule.png"), 0);

    enter(WORKPADMODULE_PAGE);
    tally(PC + "Program Button@Work Pad Module@UNDO Button Assign@0", "MACRO");
    h_.pass(5);
    EXPECT_EQ(picture("workpadmodule.png"), 0);

    // Replaces the panel type only for the last picture; the two module pages above are drawn with
    // the type they started with.
    SYS_RefPnlType = 0x200;
    enter(EXTENSIONPANEL_PAGE);
    tally(PC + "Program Button@Extension Panel@Port1", "M/E1");
    tally(PC + "Program Button@Extension Panel@Port2", "M/E3");
    h_.pass(5);
    EXPECT_EQ(picture("extensionpanel.png"), 0);
}

TEST_F(PanelSetupPictures, OperationInhibitPages)
{
    enter(OPERATIONINHIBIT_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("operationinhibit.png"), 0);

    const std::string mei = PC + "M/E Operation Inhibit@";
    enter(MEOPERATIONINHIBIT_PAGE);
    tally(mei + "M/E-1@Key1", "true");
    tally(mei + "M/E-2 Sub@Key3", "true");
    tally(mei + "P/P@Util2 Bus", "true");
    select(1);
    h_.pass(5);
    EXPECT_EQ(picture("meoperationinhibit.png"), 0);

    // Only the target type changes here; the reference type stays at the fixture's 64 until the
    // joystick page below. Entering the page again builds it for the new type, and a separate PNG
    // holds that result.
    SYS_TargetSwrType = 256;
    enter(MEOPERATIONINHIBIT_PAGE);
    tally(mei + "M/E-1@Util1 Bus", "true");
    h_.pass(5);
    EXPECT_EQ(picture("meoperationinhibit_256.png"), 0);
    enter(OPERATIONINHIBIT_PAGE);

    SYS_RefSwrType = 256;
    InhibitJoyTrackListSel = 1;
    enter(JSTBINHIBIT_PAGE);
    tally(PC + "FXU Ch Inhibit@FXU2", "true");
    tally(PC + "FXU Ch Inhibit@FXU6", "true");
    h_.pass(5);
    EXPECT_EQ(picture("jstbmodule.png"), 0);
}

}  // namespace
