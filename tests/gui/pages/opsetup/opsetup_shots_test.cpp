// The Router, Aux and Misc pages drawn whole at 800 x 600 with values tallied, compared pixel by
// pixel with reference images checked by eye (KW4_OPSETUP_WRITE_REFERENCE writes them again),
// and each reached by its tabs and by the page-jump window.
#include <string>
#include <utility>
#include <vector>

#include "draw/window.h"
#include "gui/pages/opsetup/opsetup_fixture.h"
#include "gui/pages/page_jump.h"
#include "support/screenshot.h"

using namespace opfix;

namespace {

// Passed to each comparison in these tests. The Device pictures use a different name, so either
// set can be written again without touching the other.
constexpr const char* kWrite = "KW4_OPSETUP_WRITE_REFERENCE";
// Pairs of path and value, sent in list order; a path may appear twice, and the later value is
// then the one the picture shows.
typedef std::vector<std::pair<std::string, std::string>> Tallies;

class OpSetupShots : public OpSetupTest {
protected:
    void TearDown() override
    {
        // A test that stops midway can leave the page-jump window open; it is closed before the
        // base teardown leaves the page and resets the modules.
        if (GetWindow())
            CloseWindow();
        OpSetupTest::TearDown();
    }
    // Enters the page afresh and sends the whole list each time, so a caller passes the full state
    // for every picture and not just what changed since the last one.
    void check(const char* name, PageId page, const Tallies& tallies)
    {
        enter(page);
        for (const auto& t : tallies)
            tally(t.first.c_str(), t.second.c_str());
        // Five passes draw the tallied values before the screen is compared.
        h_.pass(5);
        const std::string ref = std::string("gui/pages/opsetup/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    void click(int x, int y) { pagejump::click(h_, x, y); }
    void jump(const char* digits) { pagejump::jump(h_, digits); }
};

// A macro rather than a constant, because the compiler joins it with the literal that follows: RMS
// "Assign" is one string.
#define RMS "Engineering Setup@Panel@Aux Assign@RTR Mode Set@"

// Eight destinations and sources assigned, names for some, one destination protected and one
// inhibited, level 2 active.
Tallies routerState()
{
    Tallies t;
    // Destination d is given number d + 10, and only the sixth carries "true": its value is
    // "6,16,true".
    for (int d = 1; d <= 20; ++d)
        t.push_back({RMS "Assign", std::to_string(d) + "," + std::to_string(d + 10) + "," + (d == 6 ? "true" : "false")});
    // The same for the sources in table 0, with 100 added: source 7 gives "0,7,107,true".
    for (int s = 1; s <= 24; ++s)
        t.push_back({RMS "Source Table Assign@Table Assign@Assign",
                     "0," + std::to_string(s) + "," + std::to_string(s + 100) + "," + (s == 7 ? "true" : "false")});
    t.push_back({"Router@Router Control@Dest Name@1", "CAM|ONE"});
    t.push_back({"Router@Router Control@Dest Name@2", "STUDIO B"});
    t.push_back({"Router@Router Control@Src Name@1", "VTR 3"});
    t.push_back({"Router@Router Control@Src Name@2", "CAM 5"});
    t.push_back({"Router@Router Control@Xpt Select@1", "5"});
    // Just one bit of the mask is set, so one destination shows as protected.
    t.push_back({"Router@Router Control@Protect Status", "0000000000000004"});
    t.push_back({RMS "Level Button Assign@Level Assign", "1,5"});
    t.push_back({RMS "Level Button Assign@Level Assign", "2,255"});
    t.push_back({RMS "Level Button Assign@Level Assign", "3,128"});
    // The level counts from 0 here, so "1" makes level 2 the active one.
    t.push_back({"Router@Router Control@Level", "1"});
    return t;
}

TEST_F(OpSetupShots, RouterPagesMatchTheirReferences)
{
    const Tallies state = routerState();
    check("router_control", 0x51110000, state);
    // A copy that grows from picture to picture: first two button names, then the display mode
    // that shows the same names in the other style.
    Tallies names = state;
    names.push_back({"Router@Router Control@Src Btn Name@TBL 1@2", "KEY|FILL"});
    names.push_back({"Router@Router Control@Src Btn Name@TBL 1@3", "AB"});
    check("router_changexpt", 0x51110001, names);
    names.push_back({"Engineering Setup@Panel@Operation@Name Display Mode", "2 chars"});
    check("router_changexpt_style1", 0x51110001, names);
    // Destinations 49-64 and sources 121-128: eight source positions, the rest empty.
    click(650, 100);
    click(650, 300);
    h_.pass(3);
    // Compared directly, because check would enter the page again and the picture must show what
    // the two clicks selected.
    EXPECT_EQ(shot::compareWithReference("gui/pages/opsetup/data/router_changexpt_121.png", 0, 0, 800, 600, kWrite), 0);
}

TEST_F(OpSetupShots, AuxBusMatchesItsReferenceWithTheProcessOnAndOff)
{
    Tallies t;
    // Sixteen buses in one list path, the bus number leading each value: "3,x,AUX 3,0.00,...".
    for (int b = 1; b <= 16; ++b)
        t.push_back({"Aux/Mon@Aux Bus@List", std::to_string(b) + ",x,AUX " + std::to_string(b) +
                                                 ",0.00,0.00,0.00,0.00,0.00"});
    for (int b : {1, 3, 4})
        t.push_back({"Aux/Mon@Aux Bus@" + std::to_string(b) + "@Video Process", "true"});
    t.push_back({"Aux/Mon@Aux Bus@1@Video Gain", "12.50"});
    t.push_back({"Aux/Mon@Aux Bus@1@Black Level", "-7.31"});
    check("aux_bus_on", 0x23110000, t);
    // Follows the earlier "true" for bus 1 in the list and so overrides it. The gain and black
    // level are still sent, and buses 3 and 4 keep their process on.
    t.push_back({"Aux/Mon@Aux Bus@1@Video Process", "false"});
    check("aux_bus_off", 0x23110000, t);
}

TEST_F(OpSetupShots, MiscPagesMatchTheirReferences)
{
    const std::string swr = "Misc@Enable@Port Enable@Switcher@", rem = "Engineering Setup@Switcher@Device Interface@Remote Assign@";
    units({1, 2});
    check("misc_portenable", 0x32110000,
          {{swr + "GPI", "Enable"}, {swr + "Remote1", "Disable"}, {swr + "Remote2", "Enable"},
           {rem + "REMOTE1", "VTR"}, {rem + "REMOTE2", "Editor"},
           {"Misc@Enable@Port Enable@FXU@FXU1@GPI", "Enable"}, {"Misc@Enable@Port Enable@FXU@FXU2@Editor", "Disable"}});
    // The model is set before check enters the page. Its two remotes are then tallied under their
    // real numbers, 3 and 4.
    SYS_RefSwrType = 256;
    check("misc_portenable_256", 0x32110000,
          {{swr + "GPI", "Enable"}, {swr + "Remote3", "Enable"}, {rem + "REMOTE3", "Edit A"}, {rem + "REMOTE4", "Edit B"}});
    SYS_RefSwrType = 32;
    // Stays in force until the teardown, so the ordinary Port Enable pictures come first; the
    // Plug-In Editor and Side Flags pictures below are drawn in dual link too.
    dualProcDualLink();
    units({1, 3});
    check("misc_portenable_dual_link", 0x32110000,
          {{swr + "GPI", "Enable"}, {"Misc@Enable@Port Enable@FXU@FXU3@GPI", "Enable"}});
    check("misc_pie", 0x32120000, {{"Misc@Enable@Plug-In Editor@Editor Enable", "true"}});
    check("misc_sideflags", 0x32130000, {{"Misc@Enable@Side Flags@M/E-1@Bkgd A", "true"}});
}

TEST_F(OpSetupShots, SafeTitleMatchesItsReference)
{
    SYS_RefSwrType = 256;
    Tallies t;
    const char* eng = "Engineering Setup@Switcher@Output@Safe Title@";
    // Each output gets its own mix of settings. Output 6, for example, has Box1 off, Cross on
    // because 6 divides by 3, and Grid off.
    for (int n = 1; n <= 15; ++n) {
        const std::string o = std::to_string(n);
        t.push_back({std::string(eng) + "List", o + ",Output " + o + ",a,b,c,d,e,false"});
        t.push_back({eng + o + "@Safe Title", n == 4 ? "false" : "true"});
        t.push_back({eng + o + "@Box1", n % 2 ? "true" : "false"});
        t.push_back({eng + o + "@Cross", n % 3 ? "false" : "true"});
        t.push_back({eng + o + "@Grid", n == 5 ? "true" : "false"});
        // A second on/off state under the Misc path, separate from the Engineering Setup one
        // above: on for outputs 1 to 7, off from 8.
        t.push_back({"Misc@Safe Title@" + o + "@Safe Title", n < 8 ? "true" : "false"});
    }
    check("misc_safetitle", 0x32210000, t);
}

TEST_F(OpSetupShots, PagesAreReachedByTheirTabsAndThePageJumpWindow)
{
    enter(0x32110000);
    // Bottom tabs are 86 pixels apart from x = 101, and 42 reaches about the middle of one: tab 2
    // is clicked at x = 229, tab 3 at 315.
    click(101 + 86 + 42, 563);  // bottom tab 2 "Plug-In Editor"
    EXPECT_EQ(GL_NowPage, 0x32120000u);
    click(101 + 2 * 86 + 42, 563);  // 3 "Side Flags"
    EXPECT_EQ(GL_NowPage, 0x32130000u);
    click(48, 170);  // left tab 2 "Safe Title"
    EXPECT_EQ(GL_NowPage, 0x32210000u);
    click(48, 105);  // left tab 1 "Enable", which remembers its last sub-page
    EXPECT_EQ(GL_NowPage, 0x32130000u);
    enter(0x51110000);
    click(154, 480);  // "Change Xpt"
    EXPECT_EQ(GL_NowPage, 0x51110001u);
    click(101 + 42, 563);  // bottom tab 1 back to Router Control
    EXPECT_EQ(GL_NowPage, 0x51110000u);

    const struct {
        const char* digits;
        PageId page;
    } jumps[] = {{"5111", 0x51110000}, {"2311", 0x23110000}, {"3211", 0x32110000},
                 {"3212", 0x32120000}, {"3213", 0x32130000}, {"3221", 0x32210000}};
    for (const auto& j : jumps) {
        // Each jump starts from a page outside the table, so a jump that does nothing cannot pass
        // on the page left by the one before.
        enter(0x00110000);
        jump(j.digits);
        EXPECT_EQ(GL_NowPage, j.page) << j.digits;
    }
}

}  // namespace
