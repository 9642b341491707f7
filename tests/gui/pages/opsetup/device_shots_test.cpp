// The Device pages on their real rows: reached by the page-jump window and their tabs, and
// drawn at 800x600 as the stored pictures (checked by eye) show them, with a few tallies in.
#include <string>

#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/opsetup/device_pages.h"
#include "pages/opsetup/device_ddr_cueup.h"
#include "pages/opsetup/device_ddr_filelist.h"
#include "pages/opsetup/device_ddr_timeline.h"
#include "pages/opsetup/device_frame.h"
#include "pages/opsetup/device_gpi_timeline.h"
#include "pages/opsetup/device_pbus_timeline.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"

namespace {

// Fixture for both tests: it clears the module state of the Device pages, installs their row
// groups and leaves the state clear again afterwards. A test enters a page, feeds it values as
// tallies and then either checks GL_NowPage or hands a picture name to expectPicture.
class DeviceShotsTest : public devfix::DevicePageTest {
protected:
    void SetUp() override
    {
        GpiTL_ResetState();
        PbusTL_ResetState();
        Vtr_ResetState();
        VtrTimeline_ResetState();
        installGroups({PageRows_DeviceGpiTimeline, PageRows_DevicePbusTimeline, PageRows_DeviceDdrCueup,
                       PageRows_DeviceDdrTimeline, PageRows_DeviceDdrFileList});
        DdrFile_ResetState();
        SelectDevNo = 0;
        // The three access settings are put to 0 before each test, so a picture cannot depend on
        // what an earlier test left there.
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    void TearDown() override
    {
        // The base teardown comes first, while the page modules still hold the state the test gave
        // them; the resets follow, so the next test finds them empty.
        DevicePageTest::TearDown();
        GpiTL_ResetState();
        PbusTL_ResetState();
        Vtr_ResetState();
        VtrTimeline_ResetState();
        DdrFile_ResetState();
        SelectDevNo = 0;
    }
    void expectPicture(const char* name)
    {
        // Three passes let the tallied values reach the screen before the pixels are read. The
        // name is the bare file stem: "device_gpi_rwact" is compared with
        // data/device_gpi_rwact.png, and 0 means a match.
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/opsetup/data/") + name + ".png", 0, 0, 800, 600,
                                             "KW4_DEVICE_WRITE_REFERENCE"),
                  0)
            << name;
    }
};

TEST_F(DeviceShotsTest, EveryPageIsReachedByThePageJumpAndItsTabs)
{
    // The digits typed are the upper half of the page id, so "5331" must open 0x53310000.
    const struct {
        const char* digits;
        PageId page;
    } jumps[] = {{"5311", 0x53110000}, {"5321", 0x53210000}, {"5331", 0x53310000}, {"5332", 0x53320000}, {"5333", 0x53330000}};
    for (const auto& j : jumps) {
        ASSERT_EQ(effwin::jump(h_, j.digits), 0);
        EXPECT_EQ(GL_NowPage, j.page) << j.digits;
    }
    // The tab tables end at the first entry whose id is not positive. The tabs' target pages are
    // opened directly through CreatePage, not by touching the tab.
    for (const VFDef* t = vf_device; t->id > 0; ++t) {
        EXPECT_EQ(CreatePage(t->page), 0) << std::hex << t->page;
        EXPECT_EQ(GL_NowPage, t->page);
    }
    for (const HFDef* tabs : {hf_device_gpitl, hf_device_pbustl, hf_device_vtr})
        for (const HFDef* t = tabs; t->id > 0; ++t) {
            EXPECT_EQ(CreatePage(t->page), 0) << std::hex << t->page;
            EXPECT_EQ(GL_NowPage, t->page);
        }
    // The Rewind Action twins through their jump buttons.
    for (PageId main : {0x53110000u, 0x53210000u, 0x53320000u}) {
        enter(main);
        // The jump button has id 53 on the 0x53320000 page and 52 on the two other main pages.
        const int jumpButton = main == 0x53320000u ? 53 : 52;
        const ButtonRecord* b = nullptr;
        for (const ButtonRecord* r = Button; r->id > 0; ++r)
            if (r->id == jumpButton)
                b = r;
        // Stops the test when the page has no such button, since the next line reads its corners.
        ASSERT_NE(b, nullptr);
        // The touch lands in the middle of the button, wherever the rows place it; the release is
        // sent separately, and five passes then let the page change happen.
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        SendMessage(MSG_UP, 0, 0, 0, 0);
        h_.pass(5);
        // A twin's id is its main page's plus one: 0x53110000 leads to 0x53110001.
        EXPECT_EQ(GL_NowPage, main + 1);
    }
}

TEST_F(DeviceShotsTest, PagesMatchTheirReferences)
{
    // Must stay in scope until the last picture: the pages are drawn and compared while it lives.
    shot::BoardDepthScreen deep;
    enter(0x53110000);
    // The number after the last @ is the row. The three rows carry SCU, DCU and OFF, so one
    // picture covers all three values.
    tally("Device@GPI Timeline@GPI Output Assign@1", "SCU,3");
    tally("Device@GPI Timeline@GPI Output Assign@2", "DCU,12");
    tally("Device@GPI Timeline@GPI Output Assign@3", "OFF,0");
    choose(2, 2);
    expectPicture("device_gpi_timeline");
    enter(0x53110001);
    tally("Device@GPI Timeline@Rewind Action@Set@8", "DCU,50");
    expectPicture("device_gpi_rwact");

    enter(0x53210000);
    // The path holds this panel's number, so it is built at run time; with SYS_MyPnl at 1 it ends
    // in "P-Bus@1@0@Name Set".
    const std::string name = "Engineering Setup@DCU@Serial Port Assign@P-Bus@" + std::to_string(SYS_MyPnl) + "@0@Name Set";
    tally(name.c_str(), "DDR-A");
    tally("Device@P-BUS Timeline@Action Assign@0@1", "Store,12");
    tally("Device@P-BUS Timeline@Action Assign@0@2", "Trigger,3");
    tally("Engineering Setup@Panel@Device Interface@P-Bus Control", "Timeline");
    choose(2, 1);
    expectPicture("device_pbus_timeline");
    enter(0x53210001);
    // The same setting was "Timeline" for the main page's picture; the twin is drawn with
    // "Trigger", hence the picture's name.
    tally("Engineering Setup@Panel@Device Interface@P-Bus Control", "Trigger");
    expectPicture("device_pbus_rwact_trigger");

    enter(0x53310000);
    tally("Device@DDR/VTR@Cueup&Play@Current Status@1", "Rec");
    tally("Device@DDR/VTR@Cueup&Play@Current Time@1", "00102015");
    tally("Device@DDR/VTR@Cueup&Play@Start TC@1", "00001000");
    // A stop time of all F beside an ordinary start time puts both kinds of value into one
    // picture.
    tally("Device@DDR/VTR@Cueup&Play@Stop TC@1", "FFFFFFFF");
    tally("Device@DDR/VTR@Cueup&Play@Delay@1", "1510");
    tally("Device@DDR/VTR@Cueup&Play@Mode@1", "Loop");
    tally("Device@DDR/VTR@Cueup&Play@Current Status@2", "Play");
    expectPicture("device_ddr_cueup");

    enter(0x53320000);
    tally("Engineering Setup@DCU1@Serial Port Assign@Name Set@3", "DDR-A");
    tally("Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@2@Device Assign", "0");
    tally("Device@DDR/VTR@Timeline@Start TC@1", "00001000");
    tally("Device@DDR/VTR@Timeline@Stop TC@1", "00002000");
    tally("Device@DDR/VTR@Timeline@Action@1", "Start");
    tally("Device@DDR/VTR@Timeline@Current File@1", "clip001");
    // The status arrives on the Cueup&Play path although the timeline page is the one open.
    tally("Device@DDR/VTR@Cueup&Play@Current Status@1", "Rec");
    tally("Device@DDR/VTR@Timeline@Action@2", "Cueup");
    expectPicture("device_ddr_timeline");
    enter(0x53320001);
    tally("Device@DDR/VTR@Cueup&Play@Speed@1", "80012C");
    tally("Device@DDR/VTR@Timeline@Rewind@Action@1", "Start");
    tally("Device@DDR/VTR@Cueup&Play@Mode@1", "Grayout_Loop");
    expectPicture("device_ddr_timeline_rwact");

    enter(0x53330000);
    const std::string a = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
    // The joined string is a temporary that lives until the end of the statement, so its c_str()
    // is valid only for the duration of this call.
    tally((a + "2@Device Assign").c_str(), "0");
    tally((a + "2@Same File List Set").c_str(), "0");
    tally("Engineering Setup@DCU1@Serial Port Assign@DDR ZD9P@3@DDR Type", "Recorder");
    tally("Engineering Setup@DCU1@Serial Port Assign@Device Type Set@3", "DDR ZD9P");
    tally("Engineering Setup@DCU2@Serial Port Assign@Device Type Set@30", "VTR");
    tally("Device@DDR/VTR@File List@File Name@1", "clip002");
    // The update is pressed before any notice arrives. Each notice then starts with its own number
    // and the total, so "1,7,..." is the first file of seven.
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    tally("Device@DDR/VTR@File List@Notice Info@1", "1,7,20071225,14300000,00102015,clip001");
    tally("Device@DDR/VTR@File List@Notice Info@1", "2,7,20260101,00050000,00001000,clip002");
    // The third entry has all F in the three fields before its name. The first picture is taken
    // here, with three of seven files in and the list still being fetched.
    tally("Device@DDR/VTR@File List@Notice Info@1", "3,7,FFFFFFFF,FFFFFFFF,FFFFFFFF,#cue");
    expectPicture("device_ddr_filelist_fetching");
    // Files 4 to 7 complete the list on the page that is still open; entry 4 reads
    // "4,7,20071225,14300000,00102015,file4".
    for (int i = 4; i <= 7; ++i)
        tally("Device@DDR/VTR@File List@Notice Info@1",
              (std::to_string(i) + ",7,20071225,14300000,00102015,file" + std::to_string(i)).c_str());
    // The completion tally comes after the seventh notice, so the second picture shows the
    // finished list.
    tally("Device@DDR/VTR@File List@Notice Complet@1", "0");
    expectPicture("device_ddr_filelist");
}

}  // namespace
