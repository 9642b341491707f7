// Table Button Assign with the real programs: a button of Table2 assigned to a pair on the page
// reaches procsim's panel as the button's word, the echo comes back through the daemon's list
// and fills the row; an inhibit keeps the button's pair, sets bit 15 and greys the row. With the
// daemon's initial read on, the source names procsim holds for both switchers reach the page's
// source list (the set-up target picks the switcher), and the start-up sets' crosspoint rows are
// served, not refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "base/busnames.h"
#include "draw/pane.h"
#include "e2e/road_fixture.h"
#include "gui/pages/page_jump.h"
#include "pages/pagegroups.h"
#include "pages/me/me_fillsource.h"
#include "pages/pnlsetup/xptassign.h"
#include "pages/pnlsetup/xptassign_main.h"
#include "pages/setupkit/xptmodel.h"
#include "widgets/ls.h"
#include "widgets/st.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_XptAssign,
                                     PageRows_XptAssignMain, PageRows_XptAssignSub, PageRows_MeKey,
                                     PageRows_MeFillSource})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4XptAssignRoad : public RoadTest {
protected:
    void SetUp() override { open({}, ""); }
    void open(const std::vector<std::string>& seed, const std::string& ini)
    {
        SubXptTableNo = 1;
        SubXptAssignSelect = 0;
        XptAssignSelect = 1;
        openRoad(rows(), seed, ini);
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        RoadTest::TearDown();
        memset(SubXptAssign, 0, sizeof SubXptAssign);
        memset(XptSource, 0, sizeof XptSource);
        SubXptTableNo = 1;
    }
    // The centre of a button of the work area's grid.
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
};

TEST_F(Kw4XptAssignRoad, AssignAndInhibitReachThePanelAndComeBackToTheRow)
{
    GL_CreatePage = 0x73220001;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73220001u; }));
    knob(1, 2);
    ASSERT_TRUE(pump([] { return strcmp(TableName, "Table2") == 0; }));
    pumpFor(200);  // the table's reads answered
    control_.received();

    knob(3, 40);
    knob(2, 5);
    press(35);  // Set
    const std::string got = control_.receivedUntil("panel 00 04 00 08 00 0A 90 00 02 05 00 28");
    EXPECT_NE(got.find("panel 00 04 00 08 00 0A 90 00 02 05 00 28"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return SubXptAssign[1][5].pair == 40; })) << sentText();
    EXPECT_STREQ(LS_GetData(1, 1, 4), "40");
    EXPECT_EQ(List[0].status[4][0], LST_NORMAL);

    // Button 3 gets pair 7, then its inhibit: the panel sees the pair with bit 15.
    knob(3, 7);
    knob(2, 3);
    press(35);
    ASSERT_TRUE(pump([] { return SubXptAssign[1][3].pair == 7; }));
    press(49);  // Inhibit
    const std::string inh = control_.receivedUntil("panel 00 04 00 08 00 0A 90 00 02 03 80 07");
    EXPECT_NE(inh.find("panel 00 04 00 08 00 0A 90 00 02 03 80 07"), std::string::npos) << inh;
    ASSERT_TRUE(pump([] { return SubXptAssign[1][3].inhibit == 1; }));
    EXPECT_EQ(List[0].status[2][0] & 1, LST_GREY);
}

// Main, V/K Pair Assign by the page-jump pad: pair 5 given source 40 reaches the switcher as its
// pair write, and the echo fills the row unmarked.
TEST_F(Kw4XptAssignRoad, PairSetReachesTheSwitcherAndTheEchoFillsTheRow)
{
    // The start-up set's standing subscriptions of the pair and source lists.
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Source@List");
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Assign");
    Net_SendCommand("put Engineering Setup@System@System Config@Setup Target#3");
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7322.5"));
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73220005u; })) << std::hex << GL_NowPage;
    pumpFor(300);
    if (!VideoAssign) {
        press(33);  // Video: the setting comes back from the daemon
        ASSERT_TRUE(pump([] { return VideoAssign == 1; })) << "the V/K Pair Assign setting\n" << sentText();
    }
    control_.received();
    knob(1, 5);
    knob(3, 40);
    press(35);  // Set
    const std::string got = control_.receivedUntil(" B0 ", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 "), std::string::npos) << got;
    EXPECT_NE(got.find(" B0 "), std::string::npos) << got;
    const int column = VideoAssign ? 2 : 4;
    ASSERT_TRUE(pump([column] {
        const char* c = LS_GetData(1, column, 4);
        return c && strcmp(c, "40") == 0;
    })) << sentText();
    EXPECT_EQ(List[0].status[4][0] & 1, LST_NORMAL);
}

// Key Signal Select from M/E-1 Key1's Type page: Signal Select opens the key's page, a fill row
// set reaches the switcher as the key's fill and the echo selects the row.
TEST_F(Kw4XptAssignRoad, KeyFillSetFromTheTypePageReachesTheSwitcher)
{
    GL_CreatePage = 0x11110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11110000u; }));
    pumpFor(200);
    GL_FillSourceAssignMode = 0;
    press(51);  // Signal Select
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11110003u; })) << std::hex << GL_NowPage;
    pumpFor(300);
    control_.received();
    SendMessage(LMSG_LISTSEL, 1, 6, 0, 0);  // pair 7
    press(51);                              // Set Xpt
    const std::string got = control_.receivedUntil("proc 01 ", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 "), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return FillSoueceOrg[0] == 7 && LS_GetNowLine(1) == 6; }))
        << FillSoueceOrg[0] << " " << sentText();
}

// Src Name/LCD Color: a name typed for source 3 on the page's keyboard reaches the switcher as
// the source's name item, and the switcher's answer shows the name in the page's list. The page
// subscribes nothing itself: the answer comes back as a line of the source list, which the
// start-up set keeps subscribed.
TEST_F(Kw4XptAssignRoad, ASourceNameTypedOnThePageReachesTheSwitcherAndTheListShowsIt)
{
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Source@List");  // standing, from the start-up set
    Net_SendCommand("put Engineering Setup@System@System Config@Setup Target#1");
    GL_CreatePage = 0x73220006;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73220006u; })) << std::hex << GL_NowPage;
    pumpFor(300);  // the source list read answered
    knob(1, 3);
    ASSERT_EQ(XptSourceSelect, 3);
    control_.received();

    press(49);  // Source Name
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    for (size_t i = strlen(Window_Input()); i > 0; --i)
        Kw4Harness::key(SDLK_BACKSPACE);
    pressKey(512);  // Caps Lock
    for (const char* c = "vtr1"; *c; ++c)
        Kw4Harness::key((SDLKey)*c);
    h_.pass(30, 10);
    pressKey(512);
    ASSERT_STREQ(Window_Input(), "VTR1");
    Kw4Harness::key(SDLK_RETURN);
    h_.pass(30, 10);
    ASSERT_EQ(GetWindow(), 0);

    // Source 3 is primary input 3: class 0, signal 2, then the name in 16 bytes.
    const std::string item = "proc 01 03 15 20 B5 00 00 02 56 54 52 31 00";
    const std::string got = control_.receivedUntil(item, kEventWaitMs);
    EXPECT_NE(got.find(item), std::string::npos) << got << sentText();
    ASSERT_TRUE(pump([] {
        const char* c = LS_GetData(1, 2, 2);
        return strcmp(XptSource[3].name, "VTR1") == 0 && c && strcmp(c, "VTR1") == 0;
    })) << XptSource[3].name << "\n" << sentText();
}

// The switcher's (class, signal) of crosspoint source n (1 to 128): the 80 primary inputs, then
// the internal signals in the order of the source rows.
std::pair<int, int> sourceSignal(int n)
{
    static const int kInternal[48] = {193, 194, 107, 82,  114, 115, 116, 117, 118, 119, 120, 121,
                                      122, 123, 124, 125, 83,  84,  85,  86,  87,  88,  80,  81,
                                      91,  92,  93,  94,  95,  96,  89,  90,  99,  100, 101, 102,
                                      103, 104, 97,  98,  108, 109, 110, 111, 112, 113, 105, 106};
    return n <= 80 ? std::make_pair(0, n - 1) : std::make_pair(1, kInternal[n - 81]);
}

std::string sourceName(int swr, int n)
{
    char name[17];
    snprintf(name, sizeof name, "SW%d SRC %03d", swr, n);
    return name;
}

// procsim's store: switcher 2 in use (Dual Simul) and a name for every source of both switchers
// (the name item: ea 0x20, cmd1 0x35 with the write bit, cmd2 the class, the signal, 16 bytes).
std::vector<std::string> nameSeeds()
{
    std::vector<std::string> out = {"seed panel 00 04 00 05 00 0A 80 07 02"};
    for (int swr = 1; swr <= 2; ++swr)
        for (int n = 1; n <= 128; ++n) {
            const auto sig = sourceSignal(n);
            char line[160];
            int at = snprintf(line, sizeof line, "seed proc %02X 03 15 20 B5 %02X %02X %02X", swr, sig.first,
                              sig.second >> 8, sig.second & 0xFF);
            const std::string name = sourceName(swr, n);
            for (int i = 0; i < 16; ++i)
                at += snprintf(line + at, sizeof line - at, " %02X",
                               i < (int)name.size() ? (unsigned char)name[i] : 0);
            out.push_back(line);
        }
    return out;
}

class Kw4XptAssignInitRead : public Kw4XptAssignRoad {
protected:
    void SetUp() override { open(nameSeeds(), "InitialRead=1\nTallyInit=0\nAuxInit=0\n"); }
    void TearDown() override
    {
        Kw4XptAssignRoad::TearDown();
        memset(XptSource, 0, sizeof XptSource);
        for (int i = 0; i < BUS_XPTSRC_MAX; ++i)
            BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, i, "");
    }
    // Sources 1 to 128 of the page's list named as switcher swr names them.
    static bool listNames(int swr)
    {
        for (int n = 1; n <= 128; ++n)
            if (sourceName(swr, n) != XptSource[n].name)
                return false;
        return true;
    }
};

TEST_F(Kw4XptAssignInitRead, TheInitialReadNamesEverySourceOfBothSwitchersAndTheStartUpRowsAreServed)
{
    for (const char* swr : {"Switcher[1]", "Switcher[2]"})
        ASSERT_TRUE(Eventually([&] { return daemonLog().find(std::string("qlx_init_read: ") + swr + " Initial Read Finished") !=
                                            std::string::npos; }, 30000))
            << swr << "\n" << daemonLog();

    // The start-up sets: the crosspoint rows are answered, none refused; the standing source
    // list names the bus sources.
    std::string text;
    EXPECT_EQ(startUpRefusals("Engineering Setup@Panel@Xpt Assign@No Such Item", "@Xpt Assign@", &text), "");
    EXPECT_EQ(text.find("no setup target is set"), std::string::npos) << text;
    EXPECT_TRUE(pump([] { return BUS_XptSrc[127] && sourceName(1, 128) == BUS_XptSrc[127]; }))
        << (BUS_XptSrc[127] ? BUS_XptSrc[127] : "(none)");
    EXPECT_STREQ(BUS_XptSrc[0], sourceName(1, 1).c_str());

    // Page 7322.01 by its number on the page-jump pad (typed as the page box shows it,
    // "7322.1"): its list holds switcher 1's names (set-up target 3); with the target on
    // switcher 2 a read of the list gives switcher 2's.
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7322.1"));
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73220001u; }))
        << std::hex << GL_NowPage << " " << GL_CreatePage << " window " << GetWindow() << " refused "
        << Window_Refused() << " input " << (Window_Input() ? Window_Input() : "");
    EXPECT_TRUE(pump([] { return listNames(1); })) << XptSource[1].name << " / " << XptSource[128].name;
    Net_SendCommand("put Engineering Setup@System@System Config@Setup Target#2");
    Net_SendCommand("read Engineering Setup@Panel@Xpt Assign@Source@List");
    EXPECT_TRUE(pump([] { return listNames(2); })) << XptSource[1].name << " / " << XptSource[128].name;
}

}  // namespace
