// Global Effect pages drawn whole at 800 x 600 with a few values tallied, compared pixel by
// pixel with reference images checked by eye (KW4_GEFFECT_WRITE_REFERENCE writes them again).
// Each page is reached the way the operator reaches it: by its page-jump number or by a touch
// on its bottom tab.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "draw/window_internal.h"
#include "app/tally.h"
#include "gui/pages/geffect/geffect_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/st_geffect.h"

using namespace wfix;

namespace {

// Draws the Global Effect pages on the test screen and compares each whole picture with a stored
// image. One test walks a table of shots; for each, check() builds the installation again, tallies
// the combine flags, opens the page by its jump number, touches a bottom tab if the row names one,
// and only then sends the row's own tallies. The installation lives in program globals, so the
// fixture copies it before anything changes it and writes the copy back at the end.
constexpr const char* kWrite = "KW4_GEFFECT_WRITE_REFERENCE";

typedef std::vector<std::pair<const char*, const char*>> Tallies;

struct Shot {
    const char* name;
    bool d3, dualLink;
    // Entry k stands for channel 2 + k in the first half and 6 + k in the second, so {1, 0, 1}
    // sets Ch2, Ch4, Ch6 and Ch8.
    int c[3];          // combine flags of channels 2-4 (and 6-8)
    const char* jump;  // page-jump number
    int bottomTab;     // then a touch on this bottom tab (0 none)
    Tallies tallies;
};

// Centre of bottom tab n (86 apart).
int bottomX(int tab) { return 142 + 86 * (tab - 1); }
const int kBottomY = 560;

class GeffectShotTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        // The copy must be taken before check() runs geInstall, which overwrites these globals.
        saved_ = GeInstallation::now();
        install(geffectRows());
        GE_ResetState();
        GE_ForgetPanes();
    }
    void TearDown() override
    {
        // The base class tears down first, while the test's installation still stands; the
        // program's own values come back after that.
        PageObjectTest::TearDown();
        saved_.restore();
        GE_ResetState();
        GE_ForgetPanes();
    }
    void check(const Shot& s)
    {
        // This has to come first: it zeroes the SDI, dual-link and 3D globals, so the values set
        // below would be lost if it ran after them.
        geInstall(8, 8, 2, 2, s.dualLink);
        GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = 1;
        GL_FxuModelDP[0] = GL_FxuModelDP[1] = GL_FxuModelDP[2] = GL_FxuModelDP[3] = 2;
        GL_FxuSdiIFDP[0] = GL_FxuSdiIFDP[1] = 1;
        SYS_MyFxuMax = 2;
        // geInstall has just set the mode to 0, so a 3D shot has to switch it on here, before the
        // page is created.
        SYS_3DMode = s.d3;
        // The title's channel lamps and access lamps belong to no page (an earlier test may
        // leave one lit).
        SYS_FXUReference = SYS_FXUChannel = 0;
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        const char* halves[2] = {"Ch1-Ch4", "Ch5-Ch8"};
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < 3; ++k) {
                char path[64];
                // The channel number is h * 4 + 2 + k: the second half with k = 2 gives 4 + 2 + 2,
                // Ch8.
                snprintf(path, sizeof path, "Global Effect@%s@Combine@Ch%d", halves[h], h * 4 + 2 + k);
                // False is tallied as well as true, so a flag set by an earlier shot is taken
                // back.
                tally(path, s.c[k] ? "true" : "false");
            }
        h_.pass();
        // A page that can't be created ends only this shot: the assertion returns from check(),
        // and the loop in the test goes on with the next row.
        ASSERT_EQ(CreatePage(win_field_page_id(s.jump)), 0) << s.jump;
        h_.pass(2);
        if (s.bottomTab) {
            // Tab 3 is touched at x = 142 + 86 * 2 = 314, tab 7 at 658.
            touch(bottomX(s.bottomTab), kBottomY);
            h_.pass(2);
        }
        // Sent with the page already open, so the picture also depends on the page taking in new
        // values while it is shown.
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/geffect/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    GeInstallation saved_;
};

const Tallies kPriorities = {
    {"Global Effect@Ch1-Ch4@Combiner Priority@Priority1", "Ch2"},
    {"Global Effect@Ch1-Ch4@Combiner Priority@Priority2", "Ch1"},
    {"Global Effect@Ch1-Ch4@Combiner Priority@Auto", "false"},
    {"Global Effect@Ch1-Ch4@Combiner Priority@Mix", "true"},
    {"Global Effect@Ch1-Ch4@Combiner Priority@Depth", "false"},
    {"Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow", "true"},
};

// What the Status panes draw from: light/trail before and after the combiners, priorities and
// shadows of both halves.
const Tallies kStatus = {
    {"1@FXU@1@Light/Trail@KF Strobe@KF Strobe", "true"},
    {"1@FXU@1@Light/Trail@KF Strobe@Combine Process", "Pre"},
    {"1@FXU@4@Light/Trail@Trail@Trail", "true"},
    {"1@FXU@4@Light/Trail@Trail@Combine Process", "Post"},
    {"2@FXU@1@Light/Trail@Trail@Trail", "false"},
    {"2@FXU@8@Light/Trail@Wind@Wind", "true"},
    {"Global Effect@Ch1-Ch4@Combiner Priority@Priority1", "Ch2"},
    {"Global Effect@Ch1-Ch4@Combiner Priority@Priority2", "Ch1"},
    {"Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow", "true"},
    {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner1 Mix", "true"},
    {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner2 Priority1", "Ch8"},
    {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner2 Priority2", "Ch7"},
    {"Global Effect@Ch5-Ch8@Brick@Brick", "false"},
    {"Global Effect@Ch1-Ch2@Combiner Priority@Auto", "true"},
    {"Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow", "true"},
};

// The fixture is set up once for the whole table, so between two rows only what check() sets is
// renewed.
TEST_F(GeffectShotTest, EachPageKindMatchesItsReference)
{
    const Shot shots[] = {
        {"geffect_status", false, false, {1, 0, 1}, "4200", 0, kStatus},
        {"geffect_status_dp", false, true, {1, 0, 1}, "4200", 0, kStatus},
        {"geffect_status_3d", true, false, {1, 0, 0}, "4200", 0, kStatus},
        {"geffect_combiner_ch12", false, false, {1, 0, 0}, "4211", 0, kPriorities},
        {"geffect_combiner_ch123", false, false, {1, 1, 0}, "4211", 0,
         {{"Global Effect@Ch1-Ch4@Combiner Priority@Priority3", "Ch3"},
          {"Global Effect@Ch1-Ch4@Combiner Priority@Auto", "true"},
          {"Global Effect@Ch1-Ch4@Combiner Priority@Depth", "false"}}},
        {"geffect_combiner_pairs_ch58", false, false, {1, 0, 1}, "4221", 0,
         {{"Global Effect@Ch5-Ch8@Combiner Priority@Combiner1 Priority1", "Ch6"},
          {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner2 Mix", "true"}}},
        {"geffect_brick_ch58", false, false, {0, 1, 1}, "4222", 0,
         {{"Global Effect@Ch5-Ch8@Brick@Brick", "true"}, {"Global Effect@Ch5-Ch8@Brick@Side H", "Crop"}}},
        {"geffect_shadow", false, false, {1, 1, 0}, "4211", 3,
         {{"Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow", "true"},
          {"Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source", "Flat Color"},
          {"Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow", "true"}}},
        {"geffect_combinegp", false, false, {0, 0, 0}, "4211", 7,
         {{"Global Effect@Ch1-Ch4@Combine Gp Select@Available", "13"},
          {"Global Effect@Ch1-Ch4@Combine Gp Select@Set", "4"}}},
    };
    for (const Shot& s : shots)
        check(s);
}

}  // namespace
