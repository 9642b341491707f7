// The processed key, wipe and snapshot grid pages drawn whole at 800 x 600 with a few values
// tallied, compared pixel by pixel with reference images checked by eye
// (KW4_ME_WRITE_REFERENCE writes them again).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "gui/page_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_hooks.h"
#include "pages/me/me_key.h"
#include "pages/me/me_prockey.h"
#include "pages/me/me_wipess.h"
#include "services/regcache.h"
#include "widgets/ba.h"
#include "widgets/st.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_ME_WRITE_REFERENCE";

// A list of pairs and not a map: the same path occurs several times in one shot, and the texts
// have to be sent in the order written.
typedef std::vector<std::pair<const char*, const char*>> Tallies;

struct Shot {
    const char* name;
    int model;
    PageId page;
    Tallies tallies;
};

// Every shot runs through check(): set the model, open the page, send its tallies, compare the
// whole screen. Whatever can change a pixel has to be fixed by SetUp, check() or the shot itself,
// or the result would depend on the tests that ran before.
class MeProcKeyWipeShotTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(meGroupRows());
        keep(SYS_RefSwrType, SYS_FmemV6, SYS_MySwrMax, SYS_RefSwrActiveLine, GL_MEConfigType[2], SYS_FXUReference,
             GL_MEAssign, GL_MainSubAssign);
        SYS_FmemV6 = 1;
        SYS_MySwrMax = 1;
        // With SYS_MySwrMax at 1, code 6 greys part of the Resizer Process buttons, so that shot
        // shows both looks.
        SYS_RefSwrActiveLine = 6;
        SYS_FXUReference = 1;
        // M/E-2 runs multi program 2, its panel row on the sub program.
        GL_MEConfigType[2] = 3;
        GL_MEAssign[0] = 2;
        GL_MainSubAssign[0] = 1;
        reset();
    }
    void TearDown() override
    {
        // The arrays that reset() zeroes are not in the keep() list here, so clearing them after
        // the restore loses no kept value.
        leaveThenRestore();
        reset();
    }
    static void reset()
    {
        MeKey_ResetState();
        ProcKey_ResetState();
        WipeSS_ResetState();
        memset(RegEff100, 0, sizeof RegEff100);
        memset(GL_ProcKeyRotationEnable, 0, sizeof GL_ProcKeyRotationEnable);
        memset(GL_ProcKeyRotationInfo, 0, sizeof GL_ProcKeyRotationInfo);
        ST_ForgetRemembered();
    }
    // Shared steps of all shots. The tallies follow the first wait and the image is taken after a
    // second one, so that the redraws they cause are on screen by then.
    void check(const Shot& s)
    {
        SYS_RefSwrType = s.model;
        enter(s.page);
        h_.pass(12, 10);  // past the grids' read delay
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        h_.pass(20, 10);
        // The frame's access lamps show what earlier tests left running: shown off.
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        const std::string ref = std::string("gui/pages/me/data/") + s.name + ".png";
        // EXPECT and not ASSERT: a page that differs is reported by its file name and the shots
        // after it are still compared.
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
};

const char kStatus[] = "M/E-1@Key1@Processed Key@FXU Status";

TEST_F(MeProcKeyWipeShotTest, EachPageKindMatchesItsReference)
{
    // 49 is also the pattern number that the grid below gives to snapshot 7.
    RegEff100[0][49] = {1, 0, "CIRCLE", nullptr};
    // Each snapshot takes two texts joined by its leading number: List gives the name, Pattern
    // Attribute the pattern. "3,Star,L" and "3,21" both describe snapshot 3, and the last entry
    // makes 21 the current main pattern too.
    const Tallies grid = {
        {"Snapshot@Wipe Snapshot@M/E-1@List", "1,Box,U"},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute", "1,1"},
        {"Snapshot@Wipe Snapshot@M/E-1@List", "3,Star,L"},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute", "3,21"},
        {"Snapshot@Wipe Snapshot@M/E-1@List", "7,Diamond,U"},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute", "7,49"},
        {"M/E-1@Wipe@Main Pattern@Pattern", "21"},
    };
    // Built like the wipe grid, with the display mode set first. The current pattern, 1950, is the
    // one snapshot 2 holds.
    const Tallies fxuGrid = {
        {"Engineering Setup@Panel@Operation@Work Pad Mode@Wipe/FXU Display", "Pattern"},
        {"Snapshot@FXU Snapshot@M/E-1@List", "1,Wave,U"},
        {"Snapshot@FXU Snapshot@M/E-1@Pattern Attribute", "1,1001"},
        {"Snapshot@FXU Snapshot@M/E-1@List", "2,Mine,U"},
        {"Snapshot@FXU Snapshot@M/E-1@Pattern Attribute", "2,1950"},
        {"Snapshot@FXU Snapshot@M/E-1@List", "5,Gone,U"},
        {"Snapshot@FXU Snapshot@M/E-1@Pattern Attribute", "5,1951"},
        {"Snapshot@FXU Snapshot@M/E-1@List", "10,Other,U"},
        {"Snapshot@FXU Snapshot@M/E-1@Pattern Attribute", "10,7002"},
        {"M/E-1@FXU Wipe@Pattern Select@Pattern", "1950"},
    };
    Tallies names = grid;
    // Goes in at the front, so the display mode is in force before the first list text arrives.
    names.insert(names.begin(), {"Engineering Setup@Panel@Operation@Work Pad Mode@Wipe/FXU Display", "Register Name"});
    // Snapshot 9 gets a name but no pattern text.
    names.push_back({"Snapshot@Wipe Snapshot@M/E-1@List", "9,Sixsix,U"});
    // check() does not call reset() between shots, so the order counts: me_wipess sets no display
    // mode and stands before me_wipess_names, which sets Register Name, while me_fxuwipess sets
    // its own. In the first shot channel 2 is the page's own key and channels 3 and 8 are other
    // keys'. Its last tally comes from Key2, the partner of Key1, and greys Resizer.
    const Shot shots[] = {
        {"me_prockey", 1024, 0x11150000,
         {{kStatus, "FF1012FFFFFFFF20"},
          {"M/E-1@Key1@Processed Key@Resizer", "true"},
          {"M/E-1@Key2@Processed Key@Rszr Combine", "true"}}},
        {"me_prockey_qlx1444", 256, 0x11150000,
         {{kStatus, "10FFFFFFFFFFFFFF"}, {"M/E-1@Key1@Processed Key@Resizer", "true"}}},
        {"me_prockey_resproc", 1024, 0x11150003,
         {{"M/E-1@Key1@Processed Key@Resizer", "true"},
          {"M/E-1@Key1@Processed Key@Resizer Process@Filter Mode", "Mode2"}}},
        {"me_wipe_edgedir", 64, 0x11540000,
         {{"M/E-1@Wipe@Edge/Direction@Edge", "Soft Border"},
          {"M/E-1@Wipe@Edge/Direction@Edge Fill", "Matte"},
          {"M/E-1@Wipe@Main Pattern@Pattern", "3"}}},
        // M/E-2's row runs the sub program: its main page is greyed, the SUB page is not.
        {"me_wipe_edgedir_forbidden", 64, 0x12540000, {{"M/E-2@Wipe@Edge/Direction@Edge", "Border"}}},
        {"me_wipe_edgedir_sub", 64, 0x16540000,
         {{"M/E-2 SUB@Wipe@Edge/Direction@Edge", "Soft"},
          {"M/E-2 SUB@Wipe@Edge/Direction@Direction@Normal", "true"}}},
        {"me_wipe_mainmodify", 64, 0x11550000,
         {{"M/E-1@Wipe@Main Modify@Multi", "true"}, {"M/E-1@Wipe@Main Modify@Spiral", "true"}}},
        {"me_wipess", 64, 0x11570000, grid},
        {"me_wipess_names", 64, 0x11570000, names},
        {"me_fxuwipess", 64, 0x11670000, fxuGrid},
    };
    for (const Shot& s : shots)
        check(s);
}

}  // namespace
