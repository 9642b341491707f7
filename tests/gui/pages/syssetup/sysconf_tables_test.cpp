// The system configuration tables: what each tally handler takes into the edited and tally
// copies, what it ignores, and the marking that follows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/device.h"
#include "base/globals.h"
#include "pages/syssetup/sysconf_tables.h"

namespace {

// The handlers get the full path. MODE and FM end in "@" because the panel or switcher name, which
// picks the row, is appended.
const std::string PA = "Engineering Setup@System@System Config@Panel Assign";
const std::string SA = "Engineering Setup@System@System Config@Switcher Assign";
const std::string MODE = "Engineering Setup@System@System Config@System Operation Mode@";
const std::string ZBUS = "Engineering Setup@System@System Config@Z-Bus Remote";
const std::string FM = "Info@System Setup Data@FM Data Port Disable@";

// Calls the tally handlers directly, with no page, list or daemon. The tables are global, so both
// SetUp and TearDown empty them, along with the FM data port flags and the change flag that the
// switcher handler depends on.
class SysConfTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        Device_Preset();
        SysConf_Reset();
        memset(GL_FMDataPortDisable, 0, sizeof GL_FMDataPortDisable);
        SYS_ConfigChange = 0;
    }
    void TearDown() override
    {
        SysConf_Reset();
        memset(GL_FMDataPortDisable, 0, sizeof GL_FMDataPortDisable);
        SYS_ConfigChange = 0;
    }
    // The helpers pass on the handler's result: true when the tally was taken, false when it was
    // ignored.
    static bool panelAssign(const std::string& v) { return SysConfTly_PanelAssign(PA.c_str(), v.c_str()); }
    static bool switcherAssign(const std::string& v) { return SysConfTly_SwitcherAssign(SA.c_str(), v.c_str()); }
    static bool mode(const std::string& pnl, const std::string& v)
    {
        return SysConfTly_OperationMode((MODE + pnl).c_str(), v.c_str());
    }
    static std::string row(const SysConfPnlRow& r)
    {
        // Joins the whole row into one string, so a test also notices a change in a field it was
        // not aimed at. "?" stands in a field nobody has reported yet.
        return std::string(r.name) + "|" + r.sw1 + "|" + r.sw2 + "|" + r.master + "|" + r.mode + "|" + r.remote;
    }
    static std::string row(const SysConfSwrRow& r)
    {
        // Always shows four units. With only two assigned, the last two read "--".
        return std::string(r.name) + "|" + r.fxu[0] + "|" + r.fxu[1] + "|" + r.fxu[2] + "|" + r.fxu[3] + "|" + r.fmport;
    }
};

TEST_F(SysConfTables, PanelAssignNamesTheDevicesAndJoinsTheRoles)
{
    ASSERT_TRUE(panelAssign("1,1,2,true,true,false"));
    EXPECT_EQ(SysConfPnlMax, 1);
    EXPECT_EQ(row(SysConfPnl_tly[0]), "PNL1|SWR1|SWR2|Network, Tally|?|?");
    EXPECT_EQ(row(SysConfPnl[0]), "PNL1|SWR1|SWR2|Network, Tally|?|?");
    // The first panel to arrive becomes the selection, which is -1 as long as there is none.
    EXPECT_EQ(SysConfPnlSelect, 0);
    EXPECT_EQ(SysConf_MarkPnl(), 0);
}

// The GPI master flag is read back like the other two: an edited GPI role loses its mark once
// the daemon reports it.
TEST_F(SysConfTables, GpiMasterIsReadBackAndClearsTheEdit)
{
    ASSERT_TRUE(panelAssign("1,1,0,false,false,false"));
    strcpy(SysConfPnl[0].master, "GPI");
    // The result is 1 as soon as an edited field differs from its tally copy, and 0 when all
    // agree.
    EXPECT_EQ(SysConf_MarkPnl(), 1);
    ASSERT_TRUE(panelAssign("1,1,0,false,false,true"));
    EXPECT_STREQ(SysConfPnl_tly[0].master, "GPI");
    EXPECT_EQ(SysConf_MarkPnl(), 0);
    ASSERT_TRUE(panelAssign("1,1,0,true,true,true"));
    EXPECT_STREQ(SysConfPnl_tly[0].master, "Network, Tally, GPI");
    // The edit equalled the old tally field, so it follows.
    EXPECT_STREQ(SysConfPnl[0].master, "Network, Tally, GPI");
}

TEST_F(SysConfTables, AnEditSurvivesTalliesUntilTheDaemonAgrees)
{
    ASSERT_TRUE(panelAssign("1,1,0,false,false,false"));
    // From here the edit differs from the tally copy ("--"). A report overwrites an edited field
    // only where the two were equal, so the repeated tally leaves "SWR2" alone.
    strcpy(SysConfPnl[0].sw2, "SWR2");
    ASSERT_TRUE(panelAssign("1,1,0,false,false,false"));  // the same value again
    EXPECT_STREQ(SysConfPnl[0].sw2, "SWR2");
    EXPECT_EQ(SysConf_MarkPnl(), 1);
    ASSERT_TRUE(panelAssign("1,1,2,false,false,false"));
    EXPECT_EQ(SysConf_MarkPnl(), 0);
}

TEST_F(SysConfTables, MalformedPanelAssignChangesNothing)
{
    // Covers five and seven fields, no text, and names in place of numbers. Panel 0 is refused,
    // and so is 256, which is 0 modulo 256.
    for (const char* v : {"1,1,2,true,true", "1,1,2,true,true,false,x", "", "PNL1,1,2,true,true,false",
                          "1,SWR1,2,true,true,false", "0,1,2,true,true,false", "256,1,1,false,false,false"}) {
        EXPECT_FALSE(panelAssign(v)) << v;
        EXPECT_EQ(SysConfPnlMax, 0) << v;
    }
    EXPECT_EQ(SysConfPnlSelect, -1);
}

TEST_F(SysConfTables, DeviceNumbersAreTakenModulo256)
{
    // 300 - 256 = 44, -1 + 256 = 255 and 258 - 256 = 2.
    ASSERT_TRUE(panelAssign("300,-1,258,false,false,false"));
    EXPECT_EQ(row(SysConfPnl_tly[0]), "PNL44|SWR255|SWR2||?|?");
}

TEST_F(SysConfTables, AFifthPanelIsIgnored)
{
    for (int p = 1; p <= 4; ++p)
        ASSERT_TRUE(panelAssign(std::to_string(p) + ",1,0,false,false,false"));
    EXPECT_FALSE(panelAssign("5,1,0,false,false,false"));
    // A mode can add a row as well, so it has to respect the same limit of four.
    EXPECT_FALSE(mode("PNL5", "Dual Proc"));
    EXPECT_EQ(SysConfPnlMax, 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(std::string(SysConfPnl_tly[r].name), "PNL" + std::to_string(r + 1));
    // A known panel still updates.
    EXPECT_TRUE(panelAssign("4,2,0,false,false,false"));
    EXPECT_STREQ(SysConfPnl_tly[3].sw1, "SWR2");
}

TEST_F(SysConfTables, AModeForAnUnknownPanelAddsARowThatALaterAssignFills)
{
    // The mode may arrive before the panel's assignment. It then makes the row itself, and "3G" is
    // dropped from the stored text.
    ASSERT_TRUE(mode("PNL3", "Single Proc 3G"));
    EXPECT_EQ(row(SysConfPnl[0]), "PNL3|?|?|?|Single Proc|?");
    EXPECT_EQ(row(SysConfPnl_tly[0]), "PNL3|?|?|?|Single Proc|?");
    // The row is found by its name, PNL3, and not by the panel number as an index. It stays row 0
    // and keeps its mode.
    ASSERT_TRUE(panelAssign("3,2,1,false,true,false"));
    EXPECT_EQ(row(SysConfPnl[0]), "PNL3|SWR2|SWR1|Tally|Single Proc|?");
    EXPECT_EQ(SysConf_MarkPnl(), 0);
    // Names that cannot be a panel row are ignored.
    EXPECT_FALSE(mode("", "Dual Proc"));
    EXPECT_FALSE(mode("A-name-far-too-long", "Dual Proc"));
    EXPECT_EQ(SysConfPnlMax, 1);
}

TEST_F(SysConfTables, RemoteStatusGoesToEveryPanelCutToFiveCharacters)
{
    ASSERT_TRUE(panelAssign("1,1,0,false,false,false"));
    ASSERT_TRUE(panelAssign("2,1,0,false,false,false"));
    strcpy(SysConfPnl[1].remote, "Mode2");
    // Only "Mode1" is kept of the longer text. PNL1's edited field followed because it still
    // equalled its tally copy, unlike PNL2's.
    ASSERT_TRUE(SysConfTly_ZBusRemote(ZBUS.c_str(), "Mode1xyz"));
    EXPECT_STREQ(SysConfPnl_tly[0].remote, "Mode1");
    EXPECT_STREQ(SysConfPnl[0].remote, "Mode1");
    EXPECT_STREQ(SysConfPnl[1].remote, "Mode2");  // the edit stays
}

TEST_F(SysConfTables, SwitcherAssignTakesTwoOrFourUnits)
{
    ASSERT_TRUE(switcherAssign("1,1,2"));
    ASSERT_TRUE(switcherAssign("2,3,4,1,2"));
    EXPECT_EQ(row(SysConfSwr_tly[0]), "SWR1|FXU1|FXU2|--|--|--");
    EXPECT_EQ(row(SysConfSwr_tly[1]), "SWR2|FXU3|FXU4|FXU1|FXU2|--");
    EXPECT_EQ(row(SysConfSwr[1]), row(SysConfSwr_tly[1]));
    // Only two or four units are accepted, so one, three and five fail, as do a switcher that is
    // no number and switcher 0.
    for (const char* v : {"1,1", "1,1,2,3", "1,1,2,3,4,5", "x,1,2", "0,1,2"})
        EXPECT_FALSE(switcherAssign(v)) << v;
    // A third switcher row is ignored.
    EXPECT_FALSE(switcherAssign("3,1,2"));
    EXPECT_EQ(SysConfSwrMax, 2);
}

TEST_F(SysConfTables, InTheFourUnitLayoutOnlySwitcherOneKeepsFourUnits)
{
    // Set by hand, as no page entry works it out here. The same tally for SWR2 gave four units in
    // the test above; now its last two, FXU1 and FXU2, are dropped.
    SysConf9444X = 1;
    ASSERT_TRUE(switcherAssign("1,1,2,3,4"));
    ASSERT_TRUE(switcherAssign("2,3,4,1,2"));
    EXPECT_EQ(row(SysConfSwr_tly[0]), "SWR1|FXU1|FXU2|FXU3|FXU4|--");
    EXPECT_EQ(row(SysConfSwr_tly[1]), "SWR2|FXU3|FXU4|--|--|--");
}

TEST_F(SysConfTables, SwitcherEditsSurviveWhileAnAssignPageWasEntered)
{
    ASSERT_TRUE(switcherAssign("1,1,2"));
    strcpy(SysConfSwr[0].fxu[1], "--");
    // With the flag at 1, the tally copy takes FXU3 while the differing edit "--" stays.
    SYS_ConfigChange = 1;
    ASSERT_TRUE(switcherAssign("1,1,3"));
    EXPECT_STREQ(SysConfSwr_tly[0].fxu[1], "FXU3");
    EXPECT_STREQ(SysConfSwr[0].fxu[1], "--");
    // A new row is taken whole even then.
    ASSERT_TRUE(switcherAssign("2,3,4"));
    EXPECT_EQ(row(SysConfSwr[1]), "SWR2|FXU3|FXU4|--|--|--");
    // With the flag at 0 the edit is replaced although it differs. Switcher rows thus depend on
    // this flag, where panel rows protect their edits without it.
    SYS_ConfigChange = 0;
    ASSERT_TRUE(switcherAssign("1,1,3"));
    EXPECT_STREQ(SysConfSwr[0].fxu[1], "FXU3");
}

TEST_F(SysConfTables, FmDataPortFlagsAndTheChangeFlag)
{
    // Index 1 belongs to SWR2. The flag is set before the row exists, and the row picks it up when
    // its assignment arrives.
    GL_FMDataPortDisable[1] = 0x81;  // switcher 2: low bits set
    ASSERT_TRUE(switcherAssign("1,1,2"));
    ASSERT_TRUE(switcherAssign("2,3,4"));
    EXPECT_STREQ(SysConfSwr_tly[0].fmport, "--");
    EXPECT_STREQ(SysConfSwr_tly[1].fmport, "Enable");
    // The first of the two numbers decides: 1 gives "Enable", 0 gives "--". Values with one or
    // three fields are refused and change nothing.
    ASSERT_TRUE(SysConfTly_FMDataPort((FM + "SWR1").c_str(), "1,1"));
    EXPECT_STREQ(SysConfSwr_tly[0].fmport, "Enable");
    EXPECT_FALSE(SysConfTly_FMDataPort((FM + "SWR1").c_str(), "0"));
    EXPECT_FALSE(SysConfTly_FMDataPort((FM + "SWR1").c_str(), "0,1,2"));
    EXPECT_STREQ(SysConfSwr_tly[0].fmport, "Enable");
    ASSERT_TRUE(SysConfTly_FMDataPort((FM + "SWR2").c_str(), "0,1"));
    EXPECT_STREQ(SysConfSwr_tly[1].fmport, "--");
    // The edit enables a port the tallies show off.
    strcpy(SysConfSwr[0].fmport, "--");
    strcpy(SysConfSwr[1].fmport, "Enable");
    // Marking also works out SysConf_FMDataPortChg, which is 1 here because SWR2's port is on only
    // in the edit.
    EXPECT_EQ(SysConf_MarkSwr(), 1);
    EXPECT_EQ(SysConf_FMDataPortChg, 1);
    SysConf_Clear();
    EXPECT_EQ(SysConf_FMDataPortChg, 0);
    EXPECT_EQ(row(SysConfSwr[1]), row(SysConfSwr_tly[1]));
}

TEST_F(SysConfTables, ClearTakesEveryFieldFromTheTallyCopy)
{
    ASSERT_TRUE(panelAssign("1,1,2,true,false,false"));
    ASSERT_TRUE(mode("PNL1", "Dual Proc"));
    ASSERT_TRUE(switcherAssign("1,1,2"));
    strcpy(SysConfPnl[0].mode, "Single Simul");
    strcpy(SysConfPnl[0].master, "");
    strcpy(SysConfSwr[0].fxu[0], "FXU3");
    // Imitates a row added by editing: one switcher is reported, and a second name stands in the
    // row after it. Clear has to drop the count and the name.
    SysConfSwrNext = 1;
    strcpy(SysConfSwr[1].name, "SWR2");
    EXPECT_EQ(SysConf_MarkPnl(), 1);
    SysConf_Clear();
    EXPECT_EQ(row(SysConfPnl[0]), row(SysConfPnl_tly[0]));
    EXPECT_EQ(row(SysConfSwr[0]), row(SysConfSwr_tly[0]));
    EXPECT_EQ(SysConfSwrNext, 0);
    EXPECT_STREQ(SysConfSwr[1].name, "");
    EXPECT_EQ(SysConf_MarkPnl(), 0);
    EXPECT_EQ(SysConf_MarkSwr(), 0);
}

TEST_F(SysConfTables, FourUnitLayoutFollowsTheModelAndMyPanel)
{
    // Models 512 and 1024 qualify, but only with no 2nd switcher on my panel; {512, 2} gives 0.
    struct Case {
        int model, sub, want;
    } cases[] = {{512, 0, 1}, {1024, 0, 1}, {512, 2, 0}, {256, 0, 0}, {64, 0, 0}};
    // This fixture does not save the model, so the test puts it back itself. The loop therefore
    // uses EXPECT, which does not leave early.
    const int model = SYS_RefSwrType;
    for (const Case& c : cases) {
        SYS_RefSwrType = c.model;
        SYS_PnlAssign[SYS_MyPnl][1] = c.sub;
        EXPECT_EQ(sysconf_is_9444x(), c.want) << c.model << " " << c.sub;
    }
    SYS_RefSwrType = model;
    SYS_PnlAssign[SYS_MyPnl][1] = 0;
}

}  // namespace
