// The key transition and FXU Wipe pages drawn whole at 800 x 600 with a few values tallied,
// compared pixel by pixel with reference images checked by eye (KW4_ME_WRITE_REFERENCE writes
// them again).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/pages/me/me_fxuwipe_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_fxuwipe.h"
#include "pages/me/me_key.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_ME_WRITE_REFERENCE";

typedef std::vector<std::pair<const char*, const char*>> Tallies;

struct Shot {
    const char* name;
    PageId page;
    Tallies tallies;
};

class FxuWipeShotTest : public FxuWipePageTest {
protected:
    void SetUp() override
    {
        FxuWipePageTest::SetUp();
        SYS_DWSubEnable = 1;
        GL_MEConfigType[1] = 3;  // M/E-1 in multi program 2: its SUB pages exist
        // The staged start-up ends first: what it asks of the file engine never comes back here.
        h_.finishStartup();
        File_Reset();
    }
    void check(const Shot& s)
    {
        enter(s.page);
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        h_.pass(5);
        // A file request queued meanwhile (nothing answers it here) lights the access lamp:
        // the picture is of the page alone.
        File_Reset();
        BA_SetUsbAccess(0);
        const std::string ref = std::string("gui/pages/me/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
};

TEST_F(FxuWipeShotTest, EachPageKindMatchesItsReference)
{
    const char* const fwa = "M/E-1@Key1@Transition@FXU Wipe Adjust@";
    const std::string pattern = std::string(fwa) + "Pattern Select@Pattern";
    const std::string crop1 = std::string(fwa) + "Crop Mode@Crop@1";
    const std::string border1 = std::string(fwa) + "Edge2@Border@1";
    const std::string soft1 = std::string(fwa) + "Edge2@Soft Border@1";
    const std::string rfb = std::string(fwa) + "Remove From Begin@Crop Trans@1";
    const std::string rfbAfter = std::string(fwa) + "Remove From Begin@Crop After Trans@1";
    const Shot shots[] = {
        {"me_key_trans_same", 0x11160100,
         {{"M/E-1@Key1@Transition@ON Transition Type", "FXU Wipe"}, {"M/E-1@Key1@Transition@Blink", "Key Blink"}}},
        {"me_key_trans_independ", 0x11160200,
         {{"M/E-1@Key1@Transition@ON Transition Type", "Mix"},
          {"M/E-1@Key1@Transition@OFF Transition Type", "Wipe"}}},
        {"me_key_trans_fxuwipeadj_1ch", 0x11160003,
         {{pattern.c_str(), "1201"},
          {"M/E-1@Key1@Transition@FXU Wipe Adjust@Direction", "Normal"},
          {crop1.c_str(), "true"},
          {border1.c_str(), "true"},
          {soft1.c_str(), "false"}}},
        {"me_key_trans_fxuwipeadj_2ch", 0x11160003, {{pattern.c_str(), "2701"}, {crop1.c_str(), "false"}}},
        {"me_key_trans_removefrombigin", 0x11160007,
         {{pattern.c_str(), "2701"}, {rfb.c_str(), "Last 5p"}, {rfbAfter.c_str(), "Off"}}},
        {"me_fxuwipe_2ch", 0x11620000, {{"M/E-1@FXU Wipe@Pattern Select@Pattern", "2861"}}},
        {"me_fxuwipe_edgedirection", 0x11640000,
         {{"M/E-1@FXU Wipe@Pattern Select@Pattern", "2851"},
          {"M/E-1@FXU Wipe@Edge/Direction@Pattern Limit", "true"},
          {"M/E-1@FXU Wipe@Edge/Direction@Pattern Limit Release", "Independ"}}},
        {"me_fxuwipe_edgedirection_sub", 0x15640000,
         {{"M/E-1 SUB@FXU Wipe@Pattern Select@Pattern", "3601"},
          {"M/E-1 SUB@FXU Wipe@Edge/Direction@Pattern Limit Release", "Auto"}}},
        {"me_fxuwipe_modify", 0x11650000,
         {{"M/E-1@FXU Wipe@Pattern Select@Pattern", "2905"},
          {"M/E-1@FXU Wipe@Modify@Position@Position@1", "true"},
          {"M/E-1@FXU Wipe@Modify@Size@1", "true"}}},
    };
    for (const Shot& s : shots)
        check(s);
}

}  // namespace
