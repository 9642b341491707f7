// Every Copy/Swap page drawn whole at 800 x 600 (the Matte and FXU pages also with model 256 and
// in dual link), compared pixel by pixel with reference images checked by eye
// (KW4_COPYSWAP_WRITE_REFERENCE writes them again); and each reached by its tabs and by the
// page-jump window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "draw/window.h"
#include "gui/pages/opsetup/copyswap_fixture.h"
#include "gui/pages/page_jump.h"

using namespace csfix;

namespace {

constexpr const char* kWrite = "KW4_COPYSWAP_WRITE_REFERENCE";

class CopySwapShotTest : public CopySwapTest {
protected:
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        CopySwapTest::TearDown();
    }
    // The page opened with the configuration, rows chosen by setup, drawn and compared.
    void check(const char* name, PageId page, const std::function<void()>& setup = nullptr)
    {
        enter(page);
        if (setup)
            setup();
        h_.pass(5);
        const std::string ref = std::string("gui/pages/opsetup/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    void click(int x, int y) { pagejump::click(h_, x, y); }
    void jump(const char* digits) { pagejump::jump(h_, digits); }
};

TEST_F(CopySwapShotTest, PagesMatchTheirReferences)
{
    SYS_RefSwrType = 128;
    check("copy_me", 0x31110000, [] {
        pick(1, 0);
        pick(2, 1);
    });
    check("copy_key", 0x31120000, [] {
        pick(1, 10);
        pick(2, 13);
    });
    check("copy_wipe", 0x31130000);
    check("copy_wipe_mp2", 0x31130100);
    check("copy_fxuwipe", 0x31140000);
    check("copy_matte", 0x31150000, [] {
        pick(1, 2);
        pick(2, 30);
    });
    check("copy_color", 0x31160000, [] { turn(2, 41); });
    check("copy_fxu", 0x31170000, [] {
        pick(1, 0);
        pick(2, 3);
    });
    check("copy_fc", 0x31210000, [] {
        for (int n = 1; n <= 16; ++n)
            tally("Engineering Setup@Panel@Xpt Assign@Source@List",
                  (std::to_string(n) + ",X,Source " + std::to_string(n) + ",1").c_str());
        tally("Copy/Swap@Format Converter@Format@SWR1", "a,b,c,a,b,c");
        turn(1, 3);
        turn(2, 9);
        turn(3, 4);
    });
    check("copy_ccr", 0x24310000);
    SYS_RefSwrType = 1024;
    check("copy_ccr_9444x", 0x24510000);

    // Model 256: the third and fourth keys' edge fills grey, two FXU channels.
    SYS_RefSwrType = 256;
    check("copy_matte_256", 0x31150000, [] {
        pick(1, 6);
        pick(2, 8);
    });
    check("copy_fxu_256", 0x31170000);
    // Dual link: M/E-3 cannot be copied; the FXU pairs stay apart.
    SYS_RefSwrType = 128;
    SYS_RefSwrActiveLine = 6;
    check("copy_matte_duallink", 0x31150000, [] {
        turn(1, 19);  // "M/E-3 Wipe Border", brought into view
        pick(2, 1);
    });
    SYS_RefSwrActiveLine = 4;
    DEV_Fxu[0].function[129] = 1;
    check("copy_fxu_duallink", 0x31170000, [] {
        pick(1, 1);
        pick(2, 2);
    });
}

TEST_F(CopySwapShotTest, PagesAreReachedByTheirTabsAndThePageJumpWindow)
{
    SYS_RefSwrType = 128;
    enter(0x31110000);
    // Bottom tabs, 86 apart from x 101.
    const PageId bottom[7] = {0x31110000, 0x31120000, 0x31130000, 0x31140000, 0x31150000, 0x31160000, 0x31170000};
    for (int n = 7; n >= 1; --n) {
        click(101 + (n - 1) * 86 + 42, 563);
        EXPECT_EQ(GL_NowPage, bottom[n - 1]) << n;
    }
    click(48, 170);  // left tab 2 "Copy"
    EXPECT_EQ(GL_NowPage, 0x31210000u);
    click(48, 105);  // left tab 1 "Copy/Swap"
    EXPECT_EQ(GL_NowPage, 0x31110000u);

    const struct {
        const char* digits;
        PageId page;
    } jumps[] = {{"3111", 0x31110000}, {"3112", 0x31120000}, {"3113", 0x31130000}, {"3114", 0x31140000},
                 {"3115", 0x31150000}, {"3116", 0x31160000}, {"3117", 0x31170000}, {"3121", 0x31210000},
                 {"2431", 0x24310000}, {"2451", 0x24510000}};
    for (const auto& j : jumps) {
        SYS_RefSwrType = j.page == 0x24510000 ? 1024 : 128;  // each corrector tab has its models
        enter(0x00110000);
        jump(j.digits);
        EXPECT_EQ(GL_NowPage, j.page) << j.digits;
    }
    // Other models have no converter copy page.
    SYS_RefSwrType = 1;
    enter(0x00110000);
    jump("3121");
    EXPECT_NE(GL_NowPage, 0x31210000u);
}

// The "Copy" left tab shows only for the models with converters; the CCR Copy/Swap tab by model.
TEST_F(CopySwapShotTest, LeftTabsFollowTheModel)
{
    auto leftShown = [](int n) { return screen(60, 73 + 65 * (n - 1) + 8) != screen(60, 73 + 65 * 6 + 8); };
    for (int model : {1, 64, 128, 256, 512}) {
        SYS_RefSwrType = model;
        enter(0x31110000);
        h_.pass(2);
        EXPECT_EQ(leftShown(2), model == 64 || model == 128 || model == 256) << model;
        EXPECT_TRUE(leftShown(1)) << model;
    }
}

}  // namespace
