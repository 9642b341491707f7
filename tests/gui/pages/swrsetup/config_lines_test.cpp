// The Config pages with one configuration line list (PGM Config and K-PVW Config) as one kind:
// each is reached from Config, a locked page keeps every line's buttons unavailable, and on
// model 256 the Utility2 background is shown as Utility while its value stays Utility2, and each
// line set is drawn as its reference picture at 800 x 600.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/kpvwconfig.h"
#include "pages/swrsetup/pgmconfig.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/bt.h"

namespace {

const std::string C = "Engineering Setup@Switcher@Config@";

// One page of the kind: where it is, a bank line that assigns a line's output and that line,
// and what the page shows of them.
struct LinePage {
    const char* name;
    PageId page;
    PageId reachedMask;  // the page a jump reaches, compared under this mask
    int jumpButton;      // on Config
    std::string list;    // the page's list path
    // A locked page: a line, its lit background button, the buttons that must grey, the knobs.
    std::string lockBanks, lockLine;
    int lockLit;
    std::vector<int> lockGrey;
    const char* knobs;
    // Model 256: the background button shown as "Utility", a bank line and a Utility2 line.
    int utilityButton;
    std::string utilityBanks, utilityLine;
    const char* (*firstBackground)();
    // Pictures: the page filled with these bank lines and lines, shot with the given row chosen
    // on the page, on its multi program 2 page (M/E-2 in multi program 2) and on a DSK line.
    const char* picture;
    PageId mp2Page;
    std::vector<std::string> pictureBanks, pictureLines;
    int plainRow, mp2Row, dskRow;
};



const LinePage kPages[] = {
    {"KpvwConfig", SWCNF_KPVW_PAGE, 0xFFFFFFFFu, 51, C + "K-PVW Config@List",
     "P/P,PGM1,K-PVW1,N/A,N/A,N/A,N/A", "DSK K-PVW1,Video,Bkgd3,Link,On,Off,Link", 21,
     {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}, "No (K-PVW)", 21,
     "M/E-1,PGM1,K-PVW1,N/A,N/A,N/A,N/A", "M/E-1 K-PVW1,Video,Utility2,Link,Link,Link,Link",
     [] { return (const char*)SwcnfKpvw[0].background; }, "kpvwconfig", SWCNF_KPVW_PAGE,
     {"M/E-1,PGM1,PVW,K-PVW1,K-PVW2,N/A,N/A", "M/E-2,PGM1,PVW,K-PVW1,N/A,N/A,N/A", "M/E-3,PGM1,PVW,N/A,N/A,N/A,N/A",
      "P/P,PGM1,K-PVW1,PVW,N/A,N/A,N/A"},
     {"M/E-1 K-PVW1,Video,Clean,Link,On,Off,Off", "M/E-1 K-PVW2,Key,Utility2,On,On,Link,Off",
      "M/E-2 K-PVW1,Video,Sub Clean,Link,Link,Link,Link", "M/E-3 K-PVW1,Video,Clean,Off,Off,Off,Off",
      "DSK K-PVW1,Video,Bkgd2,On,Off,On,Off"},
     0, 2, 4},
    // PGM Config serves its multi program 2 id too: the jump may reach either.
    {"PgmConfig", SWCNF_PGM_PAGE, 0xFFFF00FFu, 50, C + "PGM Config@List", "P/P,PGM1,PVW,N/A,N/A,N/A,N/A",
     "DSK PGM1,Bkgd3,Enable,Disable,Enable,Disable", 35, {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54},
     "No (PGM)", 34, "M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A", "M/E-1 PGM1,Utility2,Enable,Enable,Enable,Enable",
     [] { return (const char*)SwcnfPgm[0].background; }, "pgmconfig", SWCNF_PGM_MP2_PAGE,
     {"M/E-1,PGM1,PGM2,PVW,CLEAN,N/A,N/A", "M/E-2,PGM1,PVW,PVW2,N/A,N/A,N/A", "M/E-3,PGM1,PVW,N/A,N/A,N/A,N/A",
      "P/P,PGM1,PGM2,PVW,N/A,N/A,N/A"},
     {"M/E-1 PGM1,Clean,Enable,Enable,Disable,Disable", "M/E-1 PGM2,Utility2,Enable,Disable,Disable,Disable",
      "M/E-1 PGM3,Clean,Enable,Enable,Enable,Enable", "M/E-2 PGM1,Sub Clean,Disable,Enable,Enable,Enable",
      "M/E-3 PGM1,Clean,Enable,Enable,Enable,Enable", "P/P PGM1,Clean,Enable,Enable,Enable,Enable",
      "DSK PGM2,Bkgd2,Enable,Enable,Enable,Enable"},
     2, 5, 1},
};

class SwrConfigLinePage : public SwrConfigTest, public ::testing::WithParamInterface<LinePage> {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrConfig, PageRows_SwrPgmConfig, PageRows_SwrKpvwConfig, PageRows_EngSetupFrame});
    }
    void TearDown() override
    {
        SwcnfKpvw_Line("KILL");
        SwcnfPgm_Kill();
        SwrConfigTest::TearDown();
    }
};

TEST_P(SwrConfigLinePage, IsReachedFromConfig)
{
    const LinePage& p = GetParam();
    enter(SWCNF_PAGE);
    const ButtonRecord* b = FindButton(p.jumpButton);
    ASSERT_NE(b, nullptr);
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(GL_NowPage & p.reachedMask, p.page);
}

TEST_P(SwrConfigLinePage, ALockedPageKeepsEveryLineUnavailable)
{
    const LinePage& p = GetParam();
    lock(p.page);
    enter(p.page);
    banks({p.lockBanks});
    tally(p.list, p.lockLine);
    select(0);
    EXPECT_TRUE(lit(p.lockLit));
    for (int id : p.lockGrey)
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_EQ(knobs(), p.knobs);
}

TEST_P(SwrConfigLinePage, OnModel256Utility2IsShownAsUtility)
{
    const LinePage& p = GetParam();
    SYS_TargetSwrType = 256;
    enter(p.page);
    const ButtonRecord* b = FindButton(p.utilityButton);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->caption, "Utility");
    banks({p.utilityBanks});
    tally(p.list, p.utilityLine);
    EXPECT_STREQ(p.firstBackground(), "Utility");
    select(0);
    EXPECT_TRUE(lit(p.utilityButton));  // its value is still Utility2
}

TEST_P(SwrConfigLinePage, PicturesOfEachSet)
{
    const LinePage& p = GetParam();
    const struct {
        int config;  // of M/E-2
        PageId page;
        int row;
        const char* suffix;
    } shots[] = {{0, p.page, p.plainRow, ""}, {3, p.mp2Page, p.mp2Row, "_mp2"}, {0, p.page, p.dskRow, "_dsk"}};
    for (const auto& s : shots) {
        GL_MEConfigType[2] = s.config;
        enter(s.page);
        banks(p.pictureBanks);
        for (const std::string& l : p.pictureLines)
            tally(p.list, l);
        select(s.row);
        h_.pass(5);
        const std::string name = std::string(p.picture) + s.suffix + ".png";
        EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/" + name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwrConfigLinePage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<LinePage>& i) { return std::string(i.param.name); });

}  // namespace
