// The page frame and the tab folders on a test menu area: drawing (screenshot), history
// buttons, tab touches and their remembered pages, Default Recall, the setup lock button and
// its failure path, the error popup's title, overflow and configuration hiding of the tabs.
#include <sys/stat.h>

#include <cstdlib>

#include "base/device.h"
#include "base/setupmenu.h"
#include "frame_pages.h"
#include "util/log.h"
#include "widgets/hf.h"
#include "widgets/vf.h"

using namespace wfix;

namespace {

class FrameTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        // No device in error and no popup: the title leads to the menu's top page.
        GL_ErrorPopup_On = GL_ErrorExist = 0;
        install(framepages::rows());
    }
    void TearDown() override
    {
        GL_ErrorPopup_On = GL_ErrorExist = 0;
        SYS_RefSwrType = 0;
        BA_SetDefaultButton(0);
        HF_SetRules(nullptr);
        PageObjectTest::TearDown();
    }
    // Touch, then ticks until the press has run out.
    void press(int x, int y)
    {
        GL_CreatePage = 0;
        touch(x, y);
        for (int i = 0; i < 20; ++i)
            SendMessage(MSG_TICK, 10, 0, 0, 0);
    }
    void shot(const char* name)
    {
        const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR");
        if (dir) {
            ASSERT_EQ(SDL_SaveBMP(Screen, (std::string(dir) + "/" + name).c_str()), 0);
        }
    }
};

}  // namespace

TEST_F(FrameTest, FrameAndTabsAreDrawn)
{
    enter(0x11110000);
    enter(0x11120000);
    tally("M/E-1@Key1@Edge@Edge Type", "Border");
    h_.pass(2);
    shot("frame_tabs.bmp");
    EXPECT_EQ(screen(400, 300), rgb(0x100E18));  // work area
    EXPECT_EQ(screen(97, 300), rgb(0x000000));   // its dark edge
    EXPECT_EQ(screen(702, 300), rgb(0x646464));  // its light edge
    EXPECT_EQ(screen(2, 300), rgb(0x45425B));    // frame background
    EXPECT_EQ(screen(60, 18), rgb(0x323049));    // HDD lamp off
    // The lit bottom tab (Edge, id 2) shows its indicator lines.
    EXPECT_EQ(screen(86 * 2 + 14 + 30, 584), rgb(0xE48B1B));
    EXPECT_EQ(screen(86 * 2 + 14 + 30, 585), rgb(0xC86E05));
    EXPECT_NE(screen(86 * 1 + 14 + 30, 584), rgb(0xE48B1B));
    BA_SetHDDAccess(1);
    EXPECT_EQ(screen(60, 18), rgb(0xFF0000));
    BA_SetHDDAccess(0);
}

TEST_F(FrameTest, TabsRequestTheirPagesAndTheLeftTabRemembersItsSubPage)
{
    enter(0x11120000);  // Key1 > Edge: the Key1 tab now remembers 0x11120000
    press(100 + 86 * 2 + 20, 560);
    EXPECT_EQ(GL_CreatePage, 0x11130000u);
    press(40, 73 + 65 + 20);  // Key2
    EXPECT_EQ(GL_CreatePage, 0x11210000u);
    enter(0x11210000);
    press(100 + 86 + 20, 560);  // Edge, made relative to Key2
    EXPECT_EQ(GL_CreatePage, 0x11220000u);
    press(40, 73 + 20);  // back to Key1: its remembered page
    EXPECT_EQ(GL_CreatePage, 0x11120000u);
    press(40, 73 + 65 * 3 + 20);  // a row without a tab
    EXPECT_EQ(GL_CreatePage, 0u);
    press(100 + 86 * 4 + 20, 560);  // a column without a tab
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(FrameTest, BackAndNextFollowTheHistory)
{
    enter(0x11110000);
    enter(0x11120000);
    enter(0x11130000);
    press(400, 30);
    EXPECT_EQ(GL_CreatePage, 0x11120000u);
    enter(GL_CreatePage);
    press(470, 30);
    EXPECT_EQ(GL_CreatePage, 0x11130000u);
    press(750, 570);  // Prev: the previous page
    EXPECT_EQ(GL_CreatePage, GL_PrevPage);
    press(200, 30);  // title: the top page of the menu
    EXPECT_EQ(GL_CreatePage, 0x11000000u);
    GL_ErrorPopup_On = 1;
    press(200, 30);
    EXPECT_EQ(GL_CreatePage, 0x74120000u);
    GL_ErrorExist = 3;
    press(200, 30);
    EXPECT_EQ(GL_CreatePage, 0x74110000u);
}

TEST_F(FrameTest, DefaultRecallHoldsTheButtonsAndMakesLeftTabsSendDefault)
{
    enter(0x11110000);
    press(40, 560);
    EXPECT_EQ(BA_IsDefaultButton(), 1);
    press(100 + 86 + 20, 560);  // bottom tabs ignore touches
    EXPECT_EQ(GL_CreatePage, 0u);
    press(400, 30);  // and so does Back
    EXPECT_EQ(GL_CreatePage, 0u);
    Net_TestReset();
    press(40, 73 + 65 + 20);
    EXPECT_EQ(queued("default "), (std::vector<std::string>{"default M/E-1@Key2"}));
    EXPECT_EQ(GL_CreatePage, 0x11210000u);
    enter(0x11210000);
    EXPECT_EQ(BA_IsDefaultButton(), 0);  // every new frame starts with it off
}

TEST_F(FrameTest, LockItemSelectWritesTheLockFileAndReportsAFailure)
{
    SetupLock.enabled = 0;
    enter(0x73110000);
    int row = -1;
    for (int k = 0; k < SetupMenu_Max; ++k)
        if (SetupMenu[k].id == 0x73110000)
            row = k;
    ASSERT_GE(row, 0);
    press(40, 560);
    EXPECT_EQ(SetupMenu[row].locked, 1);
    SetupLockRecord back;
    ASSERT_EQ(SetupLock_Read(&back), 0);
    EXPECT_EQ(back.count, 1);
    EXPECT_EQ(back.locked[0], 0x73110000u);
    EXPECT_EQ(GL_CreatePage, 0u);

    // While the lock is on the button changes nothing.
    SetupLock.enabled = 1;
    press(40, 560);
    EXPECT_EQ(SetupMenu[row].locked, 1);
    SetupLock.enabled = 0;

    // A lock file that cannot be written: the error list says so.
    h_.root().remove("/mnt/data/.setuplock");
    h_.root().mkdir("/mnt/data/.setuplock");
    press(40, 560);
    EXPECT_EQ(SetupMenu[row].locked, 0);  // the mark in memory changed all the same
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_STREQ(Err_GetText(0), "ERROR: Setup lock information has not been stored in HDD.");
    rmdir(h_.root().at("/mnt/data/.setuplock").c_str());
    SetupLock.enabled = 1;
}

TEST_F(FrameTest, SharedBottomTabPathIsAddedAndRemovedEachTime)
{
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x11110000), 0);
    // Type watches the path twice, Main Mask once: every one is added, repeats included.
    EXPECT_EQ(queued("add M/E-1@Key1@Type@Key Type").size(), 3u);
    EXPECT_EQ(queued("put M/E-1@Key2@Active#true").size(), 1u);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x73110000), 0);
    EXPECT_EQ(queued("remove M/E-1@Key1@Type@Key Type").size(), 3u);
    EXPECT_EQ(queued("put M/E-1@Key2@Active#false").size(), 1u);
}

TEST_F(FrameTest, BottomTabLightsWhenEitherOfItsPathsHasItsValue)
{
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Linear");
    h_.pass();
    EXPECT_EQ(screen(86 * 1 + 14 + 30, 585), rgb(0xC86E05));  // Type watches Chroma and Linear
    EXPECT_NE(screen(86 * 3 + 14 + 30, 585), rgb(0xC86E05));  // Main Mask only Chroma
}

TEST_F(FrameTest, TabsOverTheirMaximaAreLeftOut)
{
    static HFDef many[11];
    static VFDef left[17];
    for (int i = 0; i < 10; ++i)
        many[i] = HF_ROW(i % 7 + 1, "Tab", 0x11110000, "Test@Many#x");
    many[10] = HF_END;
    for (int i = 0; i < 16; ++i)
        left[i] = VF_ROW(i % 7 + 1, "Tab", 0x11110000, "Test@Left#true");
    left[16] = VF_END;
    enter(0x73110000);
    Net_TestReset();
    HF_Create(many, 1);
    VF_Create(left, 1);
    EXPECT_EQ(queued("add Test@Many").size(), 8u);
    EXPECT_EQ(queued("put Test@Left#true").size(), 15u);
    HF_Create(nullptr, 0);
    VF_Create(nullptr, 0);
    EXPECT_EQ(queued("remove Test@Many").size(), 8u);
    EXPECT_EQ(queued("put Test@Left#false").size(), 15u);
}

TEST_F(FrameTest, ConfigurationHidesTabs)
{
    // As the wipe tabs: on the model without pattern mix the tabs at positions 2, 3 and 6 go.
    static const HFTableRule rules[] = {{framepages::hf_test(), HFR_ME_WIPE}, {nullptr, 0}};
    HF_SetRules(rules);
    SYS_RefSwrType = 256;
    enter(0x11110000);
    press(100 + 86 + 20, 560);  // Edge, second in the table
    EXPECT_EQ(GL_CreatePage, 0u);
    press(100 + 20, 560);  // Type stays
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    SYS_RefSwrType = 0;
    enter(0x11110000);
    press(100 + 86 + 20, 560);
    EXPECT_EQ(GL_CreatePage, 0x11120000u);
}
