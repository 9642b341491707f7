// Each kind of key page drawn whole at 800 x 600 with a few values tallied, compared pixel by
// pixel with reference images checked by eye (KW4_ME_WRITE_REFERENCE writes them again).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_key.h"
#include "gui/pages/me/me_key_rows.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/st.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_ME_WRITE_REFERENCE";

typedef std::vector<std::pair<const char*, const char*>> Tallies;

struct Shot {
    const char* name;
    int model;
    PageId page;
    Tallies tallies;
};

// Values of M/E-1 Key1 that most pages show in their buttons and panes.
const Tallies kKey = {
    {"M/E-1@Key1@Type@Key Type", "Chroma"},
    {"M/E-1@Key1@Type@Key Invert", "false"},
    {"M/E-1@Key1@Type@Key Fill", "Matte"},
    {"M/E-1@Key1@Type@Key Source", "Self"},
    {"M/E-1@Key1@Type@Key Type@Chroma@Clip", "25.00"},
    {"M/E-1@Key1@Type@Key Type@Chroma@Gain", "-10.00"},
    {"M/E-1@Key1@Type@Key Type@Chroma@Density", "100.00"},
    {"M/E-1@Key1@Type@Key Type@Chroma@Hue", "120.00"},
    {"M/E-1@Key1@Edge@Edge", "Border"},
    {"M/E-1@Key1@Edge@Edge Fill", "Matte"},
    {"M/E-1@Key1@Edge@8H Mode", "false"},
    {"M/E-1@Key1@Main Mask@Mask Type", "Key Mask"},
    {"M/E-1@Key1@Main Mask@Mask Source", "Box"},
    {"M/E-1@Key1@Video Process@Video Process", "true"},
};

class MeKeyShotTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = meKeyRows();
        // Panes remembered by earlier tests would show in place of a page's missing values.
        ST_ForgetRemembered();
        install(rows);
        MeKey_ResetState();
        keep(SYS_RefSwrType);
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        MeKey_ResetState();
    }
    void check(const Shot& s)
    {
        SYS_RefSwrType = s.model;
        enter(s.page);
        for (const auto& t : kKey)
            tally(t.first, t.second);
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        h_.pass(5);
        // The frame's access lamps show what earlier tests left running: shown off.
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        const std::string ref = std::string("gui/pages/me/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
};

TEST_F(MeKeyShotTest, EachPageKindMatchesItsReference)
{
    const Shot shots[] = {
        {"me_key_type", 0, 0x11110000,
         {{"M/E-1@Key1@Type@Clean Mode@Chroma", "false"}, {"M/E-1@Key1@Type@Key Position@Chroma", "true"}}},
        {"me_key_type_qlx1444", 256, 0x11110000, {{"M/E-1@Key1@Type@Key Type", "Luminance"}}},
        {"me_key_type_crkadj", 0, 0x11110001,
         {{"M/E-1@Key1@Type@Chroma Adjust@Key Active", "true"},
          {"M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark", "false"},
          {"M/E-1@Key1@Type@Chroma Adjust@Color Cancel@Color Cancel", "false"},
          {"M/E-1@Key1@Type@Chroma Adjust@Mix Mode", "Normal Mix"}}},
        {"me_key_type_matteadj", 0, 0x11110002,
         {{"M/E-1@Key1@Type@Matte Adjust@Fill Matte", "Mix Color"},
          {"M/E-1@Key1@Type@Matte Adjust@Mix Pattern", "Edge Pattern"}}},
        {"me_key_edge", 0, 0x11120000,
         {{"M/E-1@Key1@Edge@Soft Edge", "true"}, {"M/E-1@Key1@Edge@Zabton", "false"}}},
        {"me_key_edge2", 64, 0x11120000, {{"M/E-1@Key1@Edge@Zabton", "true"}}},
        {"me_key_edge_matteadj", 0, 0x11120001, {{"M/E-1@Key1@Edge@Matte Adjust@Edge Matte", "Flat Color"}}},
        {"me_key_edge_mixptnsel", 0, 0x11120002, {{"M/E-1@Key1@Edge@Matte Adjust@Mix Ptn Select@Pattern", "3"}}},
        {"me_key_edge_zabtonadj", 0, 0x11120003,
         {{"M/E-1@Key1@Edge@Zabton Adjust@Zabton Pattern", "Mask Pattern"}}},
        {"me_key_edge_keydelaymode", 64, 0x11120004,
         {{"M/E-1@Key1@Edge@Key Drop", "true"}, {"M/E-1@Key1@Edge@Frame Delay", "false"}}},
        {"me_key_mainmask", 0, 0x11130000, {}},
        {"me_key_submask", 0, 0x11140000,
         {{"M/E-1@Key1@Sub Mask@Mask Type", "null"}, {"M/E-1@Key1@Sub Mask@Mask Source", "Wipe"}}},
        {"me_key_videoproc", 0, 0x11170000, {}},
        // The model without Sub Mask and, on Key3, without Edge: their bottom tabs are hidden.
        {"me_key_type_qlx1444_key3", 256, 0x11310000, {}},
    };
    for (const Shot& s : shots)
        check(s);
}

}  // namespace
