// The External Bus Link group's adjust pages: Link Matrix Adjust (the shown matrix's windows,
// knobs and set lines), Link Table Adjust (main button names by the link's master bus, link
// sources from the matrix window, Link Source Set and Init Link Table) and Link Bus Adjust (the
// internal bus list's names and grey rows by switcher type, Master Bus Set and Linked Dest Set,
// the list left alone by the answer of a Linked Dest Set), their setup lock, jumps and drawings.
#include "pages/pnlsetup/buslink_adjust.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/busnames.h"
#include "base/globals.h"
#include "gui/pages/pnlsetup/pnlsetup_test.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"

namespace {

const std::string kPath = "Engineering Setup@Panel@Config@External Bus Link";
const std::string kLink = kPath + "@Ext Link Bus Assign";
const std::string kMatrix = kPath + "@Ext Link Matrix Assign";
const std::string kXpt = kPath + "@Ext Link Xpt Table Assign";
using Lines = std::vector<std::string>;

class BusLinkAdjustPages : public PanelSetupPages {
protected:
    void SetUp() override
    {
        PanelSetupPages::SetUp();
        install(pagefix::rowsOf({PageRows_PnlBusLinkAdjust, PageRows_PnlBusLink, PageRows_PnlProgButton,
                                 PageRows_PanelConfig, PageRows_EngSetupFrame}));
        BusNames_Create();
        for (int i = 1; i <= 20; ++i)
            BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, i, ("AUX" + std::to_string(i)).c_str());
        for (int i = 0; i < BUS_ZBUS_MAX; ++i) {
            BusNames_Set(BUS_ZBusSrc, BUS_ZBUS_MAX, i, ("ZSRC" + std::to_string(i + 1)).c_str());
            BusNames_Set(BUS_ZBusDst, BUS_ZBUS_MAX, i, ("ZDST" + std::to_string(i + 1)).c_str());
        }
        for (int i = 0; i < BUS_XPTSRC_MAX; ++i)
            BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, i, ("SRC" + std::to_string(i + 1)).c_str());
        keep(SYS_XptAssignV, SYS_XptAssignK);
        for (int i = 0; i < 128; ++i) {
            SYS_XptAssignV[i] = i;
            SYS_XptAssignK[i] = 127 - i;
        }
    }
    void TearDown() override
    {
        PanelSetupPages::TearDown();
        BusNames_Create();
        memset(Buslink_LinkSt, 0, sizeof Buslink_LinkSt);
        memset(Buslink_Matrix, 0, sizeof Buslink_Matrix);
        memset(Dmatrix, 0, sizeof Dmatrix);
        PanConExtNowline = 0;
        CurrentMatrix1 = 0;
        CurrentMatrix2 = -1;
        CurrentLink1 = CurrentLink2 = CurrentMatrix3 = LinkedDestSet = 0;
    }
    static void link(const std::string& v) { tally(kLink, v); }
    static void matrix(const std::string& v) { tally(kMatrix, v); }
    static void local(const std::string& what) { press("LOCAL@" + kPath + "@" + what, "*"); }
    static Lines pageLines() { return lines(kPath); }
    // The page's subscriptions, without the lines of the page left.
    static Lines adds()
    {
        Lines out;
        for (const std::string& l : pageLines())
            if (l.rfind("add ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // Rows reported while the External Bus Link page stands, kept for the page entered next.
    void reported(std::initializer_list<const char*> links, std::initializer_list<const char*> matrices)
    {
        enter(BUSLINK_PAGE);
        for (const char* m : matrices)
            matrix(m);
        for (const char* l : links)
            link(l);
        Net_TestReset();
    }
    static std::string knobShows(int id)
    {
        const KnobRecord* k = knobOf(id);
        return !k ? "gone" : k->valid ? std::to_string((int)k->value) : "none";
    }
    static int rowStatus(int list, int r) { return List[list - 1].status[r][1]; }
    void answer(const char* key) { EngSetupTest_Answer(h_, key); }
    void setMaster(int entry, const char* name) { BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, entry, name); }

};

// ---------------------------------------------------------------- Link Matrix Adjust

TEST_F(BusLinkAdjustPages, LinkMatrixAdjustFollowsTheShownMatrix)
{
    reported({}, {"3,100,897,4"});
    CurrentMatrix1 = 2;
    enter(BUSLINK_MATRIXADJ_PAGE);
    EXPECT_EQ(adds(), (Lines{"add " + kMatrix}));
    EXPECT_EQ(row(1, 0, 6), "3|100|ZSRC100|897|ZDST897|4");
    EXPECT_EQ(LS_GetNData(2), 897);
    EXPECT_EQ(cell(3, 1, 896), "ZDST897");
    EXPECT_EQ(LS_GetNowLine(2), 99);
    EXPECT_EQ(LS_GetNowLine(3), 896);
    for (auto [id, shows] : {std::pair{1, "3"}, {2, "100"}, {3, "897"}, {4, "4"}})
        EXPECT_EQ(knobShows(id), shows) << id;
    // A matrix not reported: its lists and knobs start from the top, its level from 1.
    turn(1, 6);
    EXPECT_EQ(CurrentMatrix1, 5);
    EXPECT_EQ(LS_GetNowLine(2), 99) << "nothing to follow";
    matrix("6,0,1200,0");
    EXPECT_EQ(row(1, 0, 6), "6| |Undefined| | |-");
    turn(1, 6);
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(knobShows(4), "1");
    Net_TestReset();
    enter(BUSLINK_PAGE);
    EXPECT_EQ(pageLines().front(), "remove " + kMatrix);
}

TEST_F(BusLinkAdjustPages, LinkMatrixAdjustSetsSendTheRowWithTheOneValueChosen)
{
    reported({}, {"2,17,33,3"});
    enter(BUSLINK_MATRIXADJ_PAGE);
    Net_TestReset();
    local("Link Matrix Adjust@Source Set");
    EXPECT_EQ(pageLines(), Lines{}) << "matrix 1 not reported";
    turn(1, 2);
    turn(2, 897);
    turn(3, 5);
    turn(4, 8);
    local("Link Matrix Adjust@Source Set");
    local("Link Matrix Adjust@Destination Set");
    local("Link Matrix Adjust@Level Set");
    EXPECT_EQ(pageLines(), (Lines{"put " + kMatrix + "#2,897,33,3", "put " + kMatrix + "#2,17,5,3",
                                  "put " + kMatrix + "#2,17,33,8"}));
    // A touch on a list row turns its knob; the answer shows on the matrix row.
    touch(2, 40);
    EXPECT_EQ(knobShows(2), "41");
    matrix("2,41,33,3");
    EXPECT_EQ(cell(1, 2, 0), "ZSRC41");
}

// ---------------------------------------------------------------- Link Table Adjust

// The main buttons name their key sources while the link's master bus is a key source bus of an
// M/E or the P/P, else their video sources.
TEST_F(BusLinkAdjustPages, LinkTableNamesTheMainButtonsByTheMasterBus)
{
    const struct {
        const char* bus;
        const char* head;
    } cases[] = {
        {"M/E-1 Key1 Source", "Key"}, {"P/P Key2 Source", "Key"}, {"M/E-3 Key4 Source", "Key"},
        {"Key1 Source", "Video"},     {"M/E-1 Key1", "Video"},     {"M/E-1 Source", "Video"},
        {"AUX1", "Video"},
    };
    for (const auto& c : cases) {
        setMaster(5, c.bus);
        reported({"1,1,5,1,1"}, {});
        enter(BUSLINK_TABLEADJ_PAGE);
        const bool key = std::string(c.head) == "Key";
        EXPECT_STREQ(List[1].header[1], c.head) << c.bus;
        EXPECT_EQ(cell(2, 1, 0), key ? "SRC128" : "SRC1") << c.bus;
        EXPECT_EQ(cell(2, 1, 10), key ? "SRC118" : "SRC11") << c.bus;
    }
    // A link without a master bus names video sources; a bad index or an empty name "Undefined".
    reported({"1,1,0,1,1"}, {});
    SYS_XptAssignV[3] = -1;
    SYS_XptAssignK[4] = 128;
    BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 6, "");
    enter(BUSLINK_TABLEADJ_PAGE);
    EXPECT_STREQ(List[1].header[1], "Video");
    for (int r : {3, 4, 6})
        EXPECT_EQ(cell(2, 1, r), "Undefined") << r;
    EXPECT_EQ(cell(2, 1, 5), "SRC6");
}

TEST_F(BusLinkAdjustPages, LinkTableShowsTheWindowSourceEachButtonSelects)
{
    reported({"4,2,3,1,2"}, {"2,897,1,1"});
    PanConExtNowline = 3;
    enter(BUSLINK_TABLEADJ_PAGE);
    EXPECT_EQ(adds(), (Lines{"add " + kLink, "add " + kMatrix, "add " + kXpt}));
    EXPECT_EQ(CurrentMatrix2, 1);
    EXPECT_EQ(row(1, 0, 5), "4|AUX3|2|1|ZDST1");
    EXPECT_EQ(row(2, 0, 4), "1|SRC1| |Undefined") << "nothing reported";
    EXPECT_EQ(row(3, 127, 3), "128|1024|ZSRC1024");
    for (const char* v : {"2,5,128", "2,6,1", "3,7,1", "2,129,1", "2,0,1", "2,8", "x,8,1", "2,9,129"})
        tally(kXpt, v);
    EXPECT_EQ(row(2, 4, 4), "5|SRC5|1024|ZSRC1024");
    EXPECT_EQ(row(2, 5, 4), "6|SRC6|897|ZSRC897");
    EXPECT_EQ(row(2, 6, 4), "7|SRC7| |Undefined") << "another matrix";
    EXPECT_EQ(row(2, 8, 4), "9|SRC9| |Undefined") << "beyond the window";
    // The matrix moves: the link sources follow; the link moves to matrix 0: none.
    matrix("2,1,1,1");
    EXPECT_EQ(cell(2, 2, 4), "128");
    EXPECT_EQ(cell(3, 2, 0), "ZSRC1");
    link("4,0,3,1,0");
    EXPECT_EQ(CurrentMatrix2, -1);
    EXPECT_EQ(row(2, 4, 4), "5|SRC5| |Undefined");
    EXPECT_EQ(row(3, 0, 3), "1| |Undefined");
    // Another link's tally changes nothing here.
    link("5,2,3,1,2");
    EXPECT_EQ(CurrentMatrix2, -1);
}

TEST_F(BusLinkAdjustPages, LinkTableSetsNeedAReportedMatrix)
{
    reported({"1,3,1,1,3"}, {});
    enter(BUSLINK_TABLEADJ_PAGE);
    Net_TestReset();
    local("Link Matrix Adjust@Link Table Adjust@Link Source Set");
    local("Link Matrix Adjust@Link Table Adjust@Init Link Table");
    EXPECT_EQ(pageLines(), Lines{});
    EXPECT_FALSE(GetWindow());
    matrix("3,1,1,1");
    turn(1, 10);
    touch(3, 20);
    EXPECT_EQ(knobShows(2), "21");
    local("Link Matrix Adjust@Link Table Adjust@Link Source Set");
    EXPECT_EQ(pageLines(), (Lines{"put " + kXpt + "#3,10,21"}));
    // Init Link Table asks first: No sends nothing, Yes clears the matrix's table.
    Net_TestReset();
    local("Link Matrix Adjust@Link Table Adjust@Init Link Table");
    ASSERT_TRUE(GetWindow());
    answer("No");
    EXPECT_EQ(pageLines(), Lines{});
    local("Link Matrix Adjust@Link Table Adjust@Init Link Table");
    answer("Yes");
    EXPECT_EQ(pageLines(), (Lines{"put " + kXpt + " Clear#3"}));
}

// ---------------------------------------------------------------- Link Bus Adjust

TEST_F(BusLinkAdjustPages, LinkBusInternalBusesOnType256)
{
    SYS_TargetSwrType = 256;
    const struct {
        int entry;
        const char* name;
        const char* shown;
        bool grey;
    } cases[] = {
        {1, "M/E-1 Utility 1", "M/E-1 Utility", false},
        {52, "P/P Utility 1", "P/P Utility", false},
        {53, "M/E-2 Utility 1", "M/E-2 Utility 1", false},  // beyond the first 52 rows
        {2, "M/E-1 Utility 2", "M/E-1 Utility 2", true},
        {54, "P/P Utility 2", "P/P Utility 2", false},  // beyond the first 53 rows
        {60, "FXU Utility", "FXU Utility", true},
        {3, "M/E-1 Sub Program", "", false},
        {4, "P/P Sub Preset", "", false},
        {5, "M/E-1 Key1 Source", "M/E-1 Key1 Source", false},
    };
    for (const auto& c : cases)
        setMaster(c.entry, c.name);
    enter(BUSLINK_BUSADJ_PAGE);
    for (const auto& c : cases) {
        EXPECT_EQ(cell(2, 1, c.entry - 1), c.shown) << c.name;
        EXPECT_EQ(InternalBusGrayoutInf[c.entry - 1], c.grey ? 1 : 0) << c.name;
        EXPECT_EQ(rowStatus(2, c.entry - 1), c.grey ? LST_GREY : LST_NORMAL) << c.name;
    }
    // Master Bus Set is grey while a grey row is the one chosen.
    touch(2, 1);
    EXPECT_TRUE(grey(49));
    turn(2, 1);
    EXPECT_FALSE(grey(49));
}

TEST_F(BusLinkAdjustPages, LinkBusGreysByTheMultiProgram2Mode)
{
    SYS_RefSwrType = SYS_TargetSwrType = 64;
    const char* const names[] = {"M/E-2 Sub Program", "M/E-2 Sub Preset", "M/E-2 Utility 2", "P/P Sub Program",
                                 "P/P Utility 2", "M/E-2 Utility 1"};
    for (int i = 0; i < 6; ++i)
        setMaster(i + 1, names[i]);
    for (int mp2 : {0, 1}) {
        GL_MEConfigType[2] = mp2 ? 3 : 0;
        enter(BUSLINK_BUSADJ_PAGE);
        const int want[] = {!mp2, !mp2, mp2, 1, 0, 0};  // the P/P is never in the mode here
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(InternalBusGrayoutInf[i], want[i]) << names[i] << " mp2 " << mp2;
        EXPECT_EQ(cell(2, 1, 0), names[0]);
    }
}

TEST_F(BusLinkAdjustPages, LinkBusSetsAndTheAnswerOfALinkedDestSet)
{
    reported({"3,2,5,7,2", "4,2,9,1,2"}, {"2,1,100,1"});
    PanConExtNowline = 2;
    enter(BUSLINK_BUSADJ_PAGE);
    EXPECT_EQ(adds(), (Lines{"add " + kLink, "add " + kMatrix}));
    EXPECT_EQ(row(1, 0, 5), "3|AUX5|2|106|ZDST106");
    EXPECT_EQ(LS_GetNowLine(2), 4);
    EXPECT_EQ(LS_GetNowLine(3), 6);
    EXPECT_EQ(row(3, 6, 3), "7|106|ZDST106");
    for (auto [id, shows] : {std::pair{1, "3"}, {2, "5"}, {3, "7"}})
        EXPECT_EQ(knobShows(id), shows) << id;
    Net_TestReset();
    turn(2, 8);
    local("Link Bus Adjust@Master Bus Set");
    touch(3, 10);
    local("Link Bus Adjust@Linked Dest Set");
    EXPECT_EQ(pageLines(), (Lines{"put " + kLink + "#3,2,8,7,2", "put " + kLink + "#3,2,5,11,2"}));
    // The answer of the Linked Dest Set leaves the internal bus list on row 8; the next moves it.
    turn(2, 12);
    link("3,2,5,11,2");
    EXPECT_EQ(LS_GetNowLine(2), 11);
    link("3,2,5,11,2");
    EXPECT_EQ(LS_GetNowLine(2), 4);
    // With no row chosen the set sends 0; an empty bus name sends nothing.
    Net_TestReset();
    LS_SetNowLine(2, -1);
    LS_SetNowLine(3, -1);
    local("Link Bus Adjust@Master Bus Set");
    local("Link Bus Adjust@Linked Dest Set");
    touch(2, 100);
    local("Link Bus Adjust@Master Bus Set");
    EXPECT_EQ(pageLines(), (Lines{"put " + kLink + "#3,2,0,11,2", "put " + kLink + "#3,2,5,0,2"}));
    // Knob 1 takes another link with its bus and destination.
    turn(1, 4);
    EXPECT_EQ(CurrentLink2, 3);
    EXPECT_EQ(LS_GetNowLine(2), 8);
    EXPECT_EQ(LS_GetNowLine(3), 0);
    EXPECT_EQ(knobShows(3), "1");
    EXPECT_EQ(row(1, 0, 5), "4|AUX9|2|100|ZDST100");
    // A link without a matrix: its destination list is empty, its sets send nothing.
    turn(1, 10);
    EXPECT_EQ(row(3, 0, 3), "1| |Undefined");
    Net_TestReset();
    local("Link Bus Adjust@Master Bus Set");
    EXPECT_EQ(pageLines(), Lines{}) << "link 10 not reported";
}

// ---------------------------------------------------------------- all three

TEST_F(BusLinkAdjustPages, SetupLockGreysTheSetButtonsOnly)
{
    expectLocked({
        {BUSLINK_MATRIXADJ_PAGE, {49, 50, 51}, {53}},
        {BUSLINK_TABLEADJ_PAGE, {49, 54}, {}},
        {BUSLINK_BUSADJ_PAGE, {49, 50}, {}},
    });
    lock(BUSLINK_MATRIXADJ_PAGE);
    enter(BUSLINK_MATRIXADJ_PAGE);
    EXPECT_EQ(knobShows(4), "gone");
    EXPECT_NE(knobShows(3), "gone");
}

TEST_F(BusLinkAdjustPages, ThePagesJumpToEachOther)
{
    expectJumps({
        {BUSLINK_PAGE, 50, BUSLINK_MATRIXADJ_PAGE},
        {BUSLINK_PAGE, 52, BUSLINK_BUSADJ_PAGE},
        {BUSLINK_MATRIXADJ_PAGE, 53, BUSLINK_TABLEADJ_PAGE},
    });
}

// The three pages drawn whole, checked by eye.
TEST_F(BusLinkAdjustPages, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    setMaster(3, "M/E-1 Key1 Source");
    setMaster(4, "M/E-1 Utility 2");
    reported({"1,2,3,6,2"}, {"1,1,1,1", "2,897,100,3"});
    PanConExtNowline = 0;
    CurrentMatrix1 = 1;
    enter(BUSLINK_MATRIXADJ_PAGE);
    touch(2, 899 - 897 + 4);
    EXPECT_EQ(drawnLike("buslink_matrixadj", "KW4_BUSLINK_WRITE_REFERENCE"), 0);
    enter(BUSLINK_TABLEADJ_PAGE);
    for (const char* v : {"2,1,128", "2,2,1", "2,3,64"})
        tally(kXpt, v);
    SYS_XptAssignK[4] = -1;
    EXPECT_EQ(drawnLike("buslink_tableadj", "KW4_BUSLINK_WRITE_REFERENCE"), 0);
    SYS_TargetSwrType = 256;
    GL_MEConfigType[1] = 3;
    enter(BUSLINK_BUSADJ_PAGE);
    touch(2, 3);
    EXPECT_EQ(drawnLike("buslink_busadj", "KW4_BUSLINK_WRITE_REFERENCE"), 0);
}

}  // namespace
