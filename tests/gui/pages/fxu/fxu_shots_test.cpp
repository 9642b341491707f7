// FXU pages drawn whole at 800 x 600 with a few values tallied, compared pixel by pixel with
// reference images checked by eye (KW4_FXU_WRITE_REFERENCE writes them again). Each page is
// reached the way the operator reaches it: by its tabs (a touch) or by its page-jump number.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "widgets/ba.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "gui/widgets/widget_fixture.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_FXU_WRITE_REFERENCE";

typedef std::vector<std::pair<const char*, const char*>> Tallies;

struct Shot {
    const char* name;
    int model, line;
    const char* jump;  // page-jump field, or null: reached by touches
    std::vector<std::pair<int, int>> touches;  // from the Status page
    Tallies tallies;
    int press;  // a button touched last (0 none), to show its knobs
};

// The X, Y, Z pane's values and the mode status that picks its view (another mode first, so
// that the view is built again whatever an earlier test left).
const Tallies kStatus = {
    {"FXU@Status@3D Param@Mode Status@Reference", "31,1,0"},
    {"FXU@Status@3D Param@Mode Status@Reference", "71,1,0"},
    {"FXU@Status@3D Param@Local@Target Location@X", "1.25"},
    {"FXU@Status@3D Param@Local@Target Location@Y", "-0.50"},
    {"FXU@Status@3D Param@Local@Target Location@Z", "0.00"},
    {"FXU@Status@3D Param@Global@Target Location@X", "-2.00"},
    {"FXU@Status@3D Param@Global@Target Location@Y", "0.75"},
    {"FXU@Status@3D Param@Global@Target Location@Z", "1.00"},
};

class FxuShotTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        saved_ = FxuInstallation::now();
        install(fxuRows());
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        saved_.restore();
    }
    void check(const Shot& s)
    {
        fxuReference(0x01, s.model, 0, s.line);
        GL_FxuSdiIF[0] = 1;
        // The title's access lamps belong to no page (an earlier test may leave one lit).
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        enter(0x41000000);
        if (s.jump) {
            ASSERT_EQ(CreatePage(win_field_page_id(s.jump)), 0) << s.jump;
        }
        for (const auto& t : s.touches) {
            touch(t.first, t.second);
            h_.pass(2);
        }
        for (const auto& t : kStatus)
            tally(t.first, t.second);
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        if (s.press) {
            touch(154 + 98 * ((s.press - 1) % 16), 216 + 88 * ((s.press - 1) / 16));
            h_.pass(2);
        }
        h_.pass(5);
        const std::string ref = std::string("gui/pages/fxu/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    FxuInstallation saved_;
};

// Centres of the left tabs (65 pixels apart from the top) and of the bottom tabs (86 apart).
const int kLeftX = 40;
int leftY(int tab) { return 105 + 65 * (tab - 1); }
int bottomX(int tab) { return 142 + 86 * (tab - 1); }
const int kBottomY = 560;

TEST_F(FxuShotTest, EachPageKindMatchesItsReference)
{
    const Shot shots[] = {
        {"fxu_status", 1, 4, "4100", {}, {{"FXU@Status@3D Param@Local@Size@X :-)", "1.00"}}, 0},
        {"fxu_edge_bordercrop", 0, 4, "4111", {}, {{"FXU@Edge@Border/Crop@Border", "true"},
                                                   {"FXU@Edge@Border/Crop@Invert/Crop Process", "Crop"}}, 0},
        {"fxu_edge_bordercrop2", 2, 4, nullptr, {{kLeftX, leftY(1)}},
         {{"FXU@Edge@Border/Crop@Border", "true"}, {"FXU@Edge@Border/Crop@Border Fill", "Mix Color"}}, 0},
        {"fxu_vidmod_defocusblur2", 2, 4, nullptr, {{kLeftX, leftY(2)}},
         {{"FXU@Video Modify@Defocus/Blur@Defocus Mode", "Video"}}, 17},
        {"fxu_vidmod_mask", 1, 4, nullptr, {{kLeftX, leftY(2)}, {bottomX(7), kBottomY}},
         {{"FXU@Video Modify@Mask@Mask@Effect Gp1", "true"}}, 0},
        {"fxu_freeze", 1, 3, nullptr, {{kLeftX, leftY(3)}}, {{"FXU@Freeze@Freeze@Freeze@Hard Freeze", "true"},
                                                           {"FXU@Freeze@Freeze@Freeze Timing", "Frame"}}, 0},
        {"fxu_inout_process_model4", 4, 4, "4163", {}, {{"FXU@Input/Output@Process@Filter Mode", "Mode2"}}, 0},
        {"fxu_inout_process_model2", 2, 4, nullptr, {{kLeftX, leftY(6)}, {bottomX(3), kBottomY}},
         {{"FXU@Input/Output@Process@Filter Mode", "Mode2"}}, 0},
    };
    for (const Shot& s : shots)
        check(s);
}

}  // namespace
