// The effects-unit set-up pages with the real programs: procsim plays effects units 1 and 2 of
// model 2. The page-jump number "7343.01" opens Monitor Output: output 3 set to Ch4 Key reaches
// unit 1 as its monitor-select word and the echo shows on the output's row. "7341" opens Input:
// Unity at 4:3 for FXU2 reaches unit 2 as its four crop words and their echoes show on FXU2's
// row. "7344.04" opens FXU2 GPI Input: entry 1 of port 1 set to Ch6 Freeze on a rising edge
// reaches unit 2 as the port's item (Ch6 is the unit's second channel) and the echo shows on the
// entry's row. Then the installation turns dual-processor with dual link: "7344.101" opens FXU1's
// dual-link page, and entry 1 of port 1 set to Ch2 Freeze reaches unit 1 as its port item and
// shows its echo. Leaving removes the pages' subscriptions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/window_internal.h"
#include "e2e/fxu_road.h"
#include "pages/fxusetup/fxu_gpi.h"
#include "pages/fxusetup/fxu_setup.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "support/buttons.h"
#include "widgets/ls.h"

using namespace road;

namespace {

class Kw4FxuSetupRoad : public FxuRoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_FxuSetup, PageRows_FxuGpi})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        resetPages();
        openFxuRoad(rows, {}, 2);
    }
    void TearDown() override
    {
        FxuRoadTest::TearDown();
        resetPages();
    }
    // The pages' state outlives them: every run starts from none.
    static void resetPages()
    {
        for (FxuMonSelRow& m : MonSel) m.output[0] = 0;
        for (int g = 0; g < FXUSETUP_GROUPS; ++g) InputKnobSel[g] = InputKnob[g] = InputAspect[g] = 0;
        InputSysPhaseSel = 0;
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

const std::string kMon = "Engineering Setup@FXU@Output@Monitor Output@FXU1";

TEST_F(Kw4FxuSetupRoad, MonitorOutputSetAndCropUnityReachTheUnitsAndTheirEchoesShow)
{
    GL_CreatePage = win_field_page_id("7343.01");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73430001u && sent("add " + kMon); })) << sentText();
    // Output 3 (list 1, third row), then its choice Ch4 Key (list 2, fourth row).
    touch(150, 151);
    ASSERT_TRUE(pump([] { return monselid == 2; }));
    touch(420, 173);
    ASSERT_TRUE(pump([] { return monoutid == 3; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(35));
    ASSERT_TRUE(pump([] { return sent("put " + kMon + "#2,1,3"); })) << sentText();
    const std::string got = control_.receivedUntil("82 00 0A 02 01 03\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 07 01 82 00 0A 02 01 03\n"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(MonSel[2].output, "Ch4 Key") == 0; })) << MonSel[2].output;
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Ch4 Key");


    const std::string crop = "Engineering Setup@FXU@Input@FXU2 Initial Crop@4:3@All@";
    GL_CreatePage = win_field_page_id("7341");
    ASSERT_TRUE(pump([&] { return GL_NowPage == 0x73410000u && sent("add " + crop + "Bottom"); })) << sentText();
    ASSERT_NO_FATAL_FAILURE(touchButton(53));
    ASSERT_TRUE(pump([] { return InputAspect[1] == 1; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(51));
    ASSERT_TRUE(pump([&] { return sent("put " + crop + "Unity#true"); })) << sentText();
    // Bottom is the last of the four words (its value DC 00).
    const std::string words = control_.receivedUntil("00 01 00 80 DC 00\n", kEventWaitMs);
    EXPECT_NE(words.find("proc 04 08 0A "), std::string::npos) << words;
    for (const char* v : {"D0 00\n", "2F FF\n", "23 FF\n"}) EXPECT_NE(words.find(std::string("00 01 00 80 ") + v), std::string::npos) << v << words;
    // The cells, cleared on entry, show the echoes of the four writes.
    EXPECT_TRUE(pump([] { return Input[1].top[0] && Input[1].left[0] && Input[1].right[0] && Input[1].bottom[0]; }))
        << Input[1].top << "|" << Input[1].left << "|" << Input[1].right << "|" << Input[1].bottom;

    const std::string gpi = "Engineering Setup@FXU@Device Interface@FXU2 GPI Input@";
    GL_CreatePage = win_field_page_id("7344.04");
    ASSERT_TRUE(pump([&] { return GL_NowPage == 0x73440004u && sent("add " + gpi + "Action Type@8"); })) << sentText();
    ASSERT_NO_FATAL_FAILURE(touchButton(49));  // _RISING
    ASSERT_NO_FATAL_FAILURE(touchButton(34));  // Ch6: its first action is Freeze
    ASSERT_TRUE(pump([] { return TmpFxuGpiIn.action && strcmp(TmpFxuGpiIn.action->name, "Freeze") == 0; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(38));
    ASSERT_TRUE(pump([&] { return sent("put " + gpi + "Trigger Type@1#Rising Edge"); })) << sentText();
    std::string port = "0x02,0x07,0x00,0x00";
    for (int f = 4; f < 32; ++f) port += ",0x00";
    ASSERT_TRUE(pump([&] { return sent("put " + gpi + "Action Type@1#" + port); })) << sentText();
    // Port 1 with the unit's second channel (22) and Freeze (07), the seven others empty.
    const std::string item = control_.receivedUntil("01 22 07 00 00 00 00 00 00", kEventWaitMs);
    EXPECT_NE(item.find("proc 04 "), std::string::npos) << item;
    EXPECT_TRUE(pump([] { return strcmp(FxuGpiIn[0].actionText, "Ch6 Freeze") == 0; })) << FxuGpiIn[0].actionText;
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Ch6 Freeze");

    // The installation turns dual-processor with dual link: the panel reports the mode (procsim
    // answers its reads the same way) and switcher 1 the 3G dual-link function. "7344.101" opens
    // FXU1's dual-link page; entry 1 of port 1 set to Ch2 Freeze reaches unit 1 as its port item.
    ASSERT_EQ(control_.send("seed panel 00 04 00 05 00 0A 80 07 03\nsend panel 00 04 00 05 00 0A 80 07 03", "ok\nok\n"),
              "ok\nok\n");
    ASSERT_NO_FATAL_FAILURE(installationSetting("SWR1Functions=31\n"));
    ASSERT_TRUE(readInstallation([] { return isDualProc_DualLink() && SYS_MyFxuMax > 0; }))
        << "dual link " << isDualProc_DualLink() << ", units of mine " << SYS_MyFxuMax;
    const std::string dp = "Engineering Setup@FXU@Device Interface@FXU1 GPI Input@";
    GL_CreatePage = win_field_page_id("7344.101");
    ASSERT_TRUE(pump([&] { return GL_NowPage == 0x73440101u && sent("add " + dp + "Action Type@8"); })) << sentText();
    ASSERT_NO_FATAL_FAILURE(touchButton(49));  // _RISING
    ASSERT_NO_FATAL_FAILURE(touchButton(34));  // Ch2
    ASSERT_TRUE(pump([] { return TmpFxuGpiIn.action && strcmp(TmpFxuGpiIn.action->name, "Freeze") == 0; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(38));
    ASSERT_TRUE(pump([&] { return sent("put " + dp + "Action Type@1#" + port); })) << sentText();
    const std::string item1 = control_.receivedUntil("01 22 07 00 00 00 00 00 00", kEventWaitMs);
    EXPECT_NE(item1.find("proc 03 "), std::string::npos) << item1;
    EXPECT_TRUE(pump([] { return strcmp(FxuGpiIn[0].actionText, "Ch2 Freeze") == 0; })) << FxuGpiIn[0].actionText;
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Ch2 Freeze");

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    // The removes leave over the next passes: until every add has its remove. The models are
    // the installation's reads, kept for the program's life.
    const auto mine = [](const std::string& p) {
        return p.find("Engineering Setup@FXU@") != std::string::npos && p.find("@FXU@Model@") == std::string::npos;
    };
    EXPECT_TRUE(pump([&] { return unbalancedSubscriptions(mine).empty(); })) << unbalancedSubscriptions(mine);
}

}  // namespace
