// The Light/Trail and Spot Lighting pages drawn whole at 800 x 600 with a few values tallied,
// compared pixel by pixel with reference images checked by eye (KW4_FXU_WRITE_REFERENCE writes
// them again). Each page is reached by its tabs (touches) or by its page-jump number.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/fxu/fxu_lighttrail.h"
#include "widgets/ba.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_FXU_WRITE_REFERENCE";
const std::string SL = "FXU@Light/Trail@Spot Lighting@";
const std::string TPS = SL + "Texture Ptn Select@";

// Path and value pairs, kept in a vector because check() sends them in the order written.
typedef std::vector<std::pair<std::string, std::string>> Tallies;

struct Shot {
    const char* name;
    int model, line;
    const char* jump;                          // page-jump field, or null: reached by touches
    std::vector<std::pair<int, int>> touches;  // from the Status page, or after the jump
    Tallies tallies;
};

// Tabs count from 1: leftY(5) is 365, bottomX(2) is 228 and bottomX(6) is 572.
int leftY(int tab) { return 105 + 65 * (tab - 1); }
int bottomX(int tab) { return 142 + 86 * (tab - 1); }
// Button ids count from 1, sixteen to a row: id 49 is the first of the fourth row, at 154, 480.
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }
const int kLeftX = 40, kBottomY = 560;

class LightTrailShotTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        // Taken before install and before a test sets a model, so that restore() in TearDown puts
        // back what was there earlier.
        saved_ = FxuInstallation::now();
        install(fxuRows());
        memset(GL_LightActive, 0, sizeof GL_LightActive);
        TextureFileType = 0;
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        saved_.restore();
        memset(GL_LightActive, 0, sizeof GL_LightActive);
        TextureFileType = 0;
    }
    // An ASSERT that fails here leaves only this function, so the shots after it are still
    // compared.
    void check(const Shot& s)
    {
        fxuReference(0x01, s.model, 0, s.line);
        GL_FxuSdiIF[0] = 1;
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        enter(0x41000000);
        if (s.jump) {
            ASSERT_EQ(CreatePage(win_field_page_id(s.jump)), 0) << s.jump;
            h_.pass(2);
        }
        // Touches run after the jump when there is one, otherwise from the Status page. The passes
        // after each let the page it opens come up before the next touch lands.
        for (const auto& t : s.touches) {
            touch(t.first, t.second);
            h_.pass(1);
            h_.pass(1, 200);
        }
        tally("FXU@Status@3D Param@Mode Status@Reference", "31,1,0");
        tally("FXU@Status@3D Param@Mode Status@Reference", "71,1,0");
        for (const auto& t : s.tallies)
            tally(t.first.c_str(), t.second.c_str());
        h_.pass(5);
        const std::string ref = std::string("gui/pages/fxu/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    FxuInstallation saved_;
};

TEST_F(LightTrailShotTest, EachPageKindMatchesItsReference)
{
    // The existence value of the last shot marks user patterns 1, 3 and 64: its first byte 05 has
    // bits 0 and 2 set, its eighth byte 80 has bit 7. Those are the three rows given names, and
    // Set 103 picks the third, Brick Wall.
    const Shot shots[] = {
        {"lighttrail_trail_model5", 5, 4, nullptr, {{kLeftX, leftY(5)}, {bottomX(2), kBottomY}},
         {{"FXU@Light/Trail@Trail@Trail", "true"}, {"FXU@Light/Trail@Trail@Trail Source", "Flat Color"}}},
        {"lighttrail_trail_model0", 0, 3, "4152", {},
         {{"FXU@Light/Trail@Trail@Trail", "true"}, {"FXU@Light/Trail@Trail@Priority", "Over"}}},
        {"spotlight_model2", 2, 4, nullptr, {{kLeftX, leftY(5)}, {bottomX(6), kBottomY}},
         {{SL + "Spot Lighting", "true"}, {SL + "Surface Select", "Texture"}, {SL + "Light 2@Light 2", "true"}}},
        {"spotlight_textureptnsel", 1, 4, "4156.01", {{cx(49), cy(49)}},
         {{TPS + "Exist@FXU1", "0500000000000080"}, {TPS + "Name@FXU1@1", "Marble"},
          {TPS + "Name@FXU1@3", "Brick Wall"}, {TPS + "Name@FXU1@64", "Last one"}, {TPS + "Set", "103"}}},
    };
    for (const Shot& s : shots)
        check(s);
}

}  // namespace
