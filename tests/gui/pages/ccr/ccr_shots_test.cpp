// The colour corrector pages, the Key Assign page and the HSL test page drawn whole at 800 x 600
// with values tallied, compared pixel by pixel with reference images checked by eye
// (KW4_CCR_WRITE_REFERENCE writes them again), and each reached by its tabs and by the
// page-jump window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/page_jump.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_misc_keyassign.h"
#include "pages/pagegroups.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_CCR_WRITE_REFERENCE";
typedef std::vector<std::pair<const char*, const char*>> Tallies;

class CcrShotTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* groups : {PageRows_Ccr, PageRows_MeMiscKeyAssign, PageRows_HslTest})
            for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        KeyAssign_ResetState();
        keep(SYS_RefSwrType);
        SYS_RefSwrType = 1;
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        PageFixture::TearDown();
        KeyAssign_ResetState();
        Status_Reset();  // the Key Assign shot sets M/E-2 to multi program 2
    }
    void check(const char* name, int model, PageId page, const Tallies& tallies)
    {
        SYS_RefSwrType = model;
        enter(page);
        for (const auto& t : tallies)
            tally(t.first, t.second);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/ccr/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    void click(int x, int y) { pagejump::click(h_, x, y); }
    void jump(const char* digits) { pagejump::jump(h_, digits); }
};

const Tallies kCcr1Input = {
    {"CCR@CCR1@Input Process@CCR@CCR", "true"},
    {"CCR@CCR1@Input Process@Input Process@Input Process", "true"},
};

TEST_F(CcrShotTest, PagesMatchTheirReferences)
{
    check("ccr_inputprocess", 1, 0x24110000, kCcr1Input);
    const Tallies primary = {
        {"CCR@CCR1@Primary CCR@CCR@CCR", "true"},
        {"CCR@CCR1@Primary CCR@Primary CCR@Primary CCR", "true"},
        {"CCR@CCR1@Primary CCR@Primary Mask", "Mask 1"},
        {"CCR@CCR1@Primary CCR@Mask", "true"},
        {"CCR@CCR1@Primary CCR@Mask Invert", "false"},
    };
    check("ccr_primaryccr", 1, 0x24120000, primary);
    check("ccr_primaryccr_9444x", 1024, 0x24120000, primary);
    check("ccr_spotccroutput", 1, 0x24160000,
          {{"CCR@CCR1@Spot CCR/Output@CCR@CCR", "true"},
           {"CCR@CCR1@Spot CCR/Output@Out Proc@Out Proc", "true"},
           {"CCR@CCR1@Spot CCR/Output@Spot CCR@Spot CCR", "false"},
           {"CCR@CCR1@Spot CCR/Output@Spot Mask", "null"}});
    const char* pgm = "Engineering Setup@Switcher@Config@PGM Config@List";
    const Tallies keyAssign = {
        {"Engineering Setup@Switcher@Config@Recall M/E Config", "true"},
        {"Engineering Setup@Switcher@Config@M/E Config@M/E-2", "Multi Program 2"},
        {"Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-1,PGM1,X,X,X,X,X"},
        {"Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-2,PGM2,PGM1,X,X,X,X"},
        {pgm, "M/E-1 PGM1,Utility3,Enable,Enable,Enable,Enable"},
        {pgm, "M/E-2 PGM1,Utility2,Enable,Disable,Enable,Disable"},
        {pgm, "M/E-2 PGM2,Program,Disable,Enable,Enable,Enable"},
    };
    // The mode tally builds the page again; the lines come after it.
    SYS_RefSwrType = 1;
    enter(0x12750000);
    for (const auto& t : keyAssign)
        tally(t.first, t.second);
    h_.pass(3);
    check("me_misc_keyassign", 1, 0x12750000, keyAssign);
    check("hsl_to_rgb", 1, 0x29530000,
          {{"Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance", "50"},
           {"Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation", "50"},
           {"Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue", "0"}});
}

TEST_F(CcrShotTest, PagesAreReachedByTheirTabsAndThePageJumpWindow)
{
    enter(0x24110000);
    click(48, 170);  // left tab 2 "CCR2"
    EXPECT_EQ(GL_NowPage, 0x24210000u);
    // Bottom tabs, 86 apart from x 101: 2 "Primary CCR", 7 "YUV Clip".
    click(101 + 86 + 42, 563);
    EXPECT_EQ(GL_NowPage, 0x24220000u);
    click(101 + 6 * 86 + 42, 563);
    EXPECT_EQ(GL_NowPage, 0x24270000u);

    const struct {
        const char* digits;
        PageId page;
    } jumps[] = {{"2411", 0x24110000}, {"2421", 0x24210000}, {"1175", 0x11750000}};
    for (const auto& j : jumps) {
        enter(0x00110000);
        jump(j.digits);
        EXPECT_EQ(GL_NowPage, j.page) << j.digits;
    }
    // The service page's number is refused twice in one opening before it opens.
    enter(0x00110000);
    jump("2953");
    EXPECT_NE(GL_NowPage, 0x29530000u);
    jump("2953");
    jump("2953");
    EXPECT_EQ(GL_NowPage, 0x29530000u);
}

// A hidden tab leaves the strip's background: the bottom tab at position n (from 1) and the left
// tab at position n (from the top) are sampled inside their face.
TEST_F(CcrShotTest, TabsFollowTheInstallation)
{
    auto bottomShown = [](int n) { return screen(101 + 86 * (n - 1) + 42, 545) != screen(96, 545); };
    // Left tab 7 is empty on these pages: a hidden tab looks like it.
    auto leftShown = [](int n) { return screen(60, 73 + 65 * (n - 1) + 8) != screen(60, 73 + 65 * 6 + 8); };
    const int savedV6 = SYS_FmemV6;
    SYS_FmemV6 = 0;
    enter(0x24110000);
    h_.pass(2);
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(bottomShown(n)) << n;
    EXPECT_TRUE(leftShown(3));  // "Copy/Swap" of the first kind
    SYS_RefSwrType = 1024;
    enter(0x24110000);
    h_.pass(2);
    EXPECT_FALSE(bottomShown(4));  // "RGB Clip" lives on the combined clip page
    EXPECT_TRUE(bottomShown(7));
    EXPECT_FALSE(leftShown(3));
    EXPECT_TRUE(leftShown(5));
    // Key Assign's Misc tabs: Clip Transition only with clip transitions.
    SYS_RefSwrType = 1;
    enter(0x11750000);
    h_.pass(2);
    EXPECT_TRUE(bottomShown(5));
    EXPECT_FALSE(bottomShown(6));
    SYS_FmemV6 = 1;
    enter(0x11750000);
    h_.pass(2);
    EXPECT_TRUE(bottomShown(6));
    SYS_FmemV6 = savedV6;
}

}  // namespace
