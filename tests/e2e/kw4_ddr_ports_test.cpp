// The DDR/VTR pages with real programs: procsim plays a disk recorder on DCU1 port 3 as DEV1
// with seven files. The File List page, opened by page jump, fetches the list with its
// percentage and loads a file into the recorder; a start time code set on the Cueup&Play page
// reaches the panel and comes back as the page's text; the panel's page request for the
// Timeline page opens it on DEV7 once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tally.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "e2e/road_fixture.h"
#include "pages/opsetup/device_ddr_cueup.h"
#include "pages/opsetup/device_ddr_filelist.h"
#include "pages/opsetup/device_ddr_timeline.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

const char* const kFiles[] = {"OPENING", "NEWS_A", "NEWS_B", "WEATHER", "SPORTS", "ADVERT", "CLOSING"};

class Kw4DdrRoad : public RoadTest {
protected:
    void SetUp() override
    {
        reset();
        std::vector<PageRecord> rows;
        for (const PageRecord* g : {PageRows_DeviceDdrCueup, PageRows_DeviceDdrTimeline, PageRows_DeviceDdrFileList,
                                    PageRows_DeviceGpiTimeline, PageRows_DevicePbusTimeline})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        openRoad(rows, {});
        std::string files = "ddr files 1";
        for (const char* f : kFiles)
            files += std::string(" ") + f;
        // DEV1 is a ZD9P recorder on DCU1 port 3 (port index 2), its own file-list group.
        ASSERT_EQ(control_.send("ddr port 1 3 1 3\n" + files, "ok\nok\n"), "ok\nok\n");
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        if (GetWindow())
            CloseWindow();
        RoadTest::TearDown();
        reset();
    }
    static void reset()
    {
        DdrFile_ResetState();
        Vtr_ResetState();
        VtrTimeline_ResetState();
        SelectDevNo = 0;
        GL_DeviceNo = -1;
    }
    static void press(const char* path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg)value, 0, 0);
    }
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "";
    }
    // Everything procsim received until the hex text shows (ms at most).
    std::string receivedWith(const std::string& hex, int ms = kEventWaitMs)
    {
        std::string got;
        pump([&] {
            got += receivedFor(20);
            return got.find(hex) != std::string::npos;
        }, ms);
        return got;
    }
    static std::string hex(const std::string& text)
    {
        std::string out;
        char b[4];
        for (unsigned char c : text) {
            snprintf(b, sizeof b, " %02X", c);
            out += b;
        }
        return out;
    }
};

TEST_F(Kw4DdrRoad, TheFileListIsFetchedWithItsPercentageAndAFileIsLoaded)
{
    ASSERT_EQ(CreatePage(win_field_page_id("5333")), 0);
    ASSERT_EQ(GL_NowPage, 0x53330000u);
    // The device is chosen once the ports have all reported: DEV1, a ZD9P with a file list.
    ASSERT_TRUE(pump([] { return DDREnable[0] == 1 && BT_GetVisible(49) == BTE_ENABLED; }, kEventWaitMs))
        << "Tessind:\n" << tessind_.output();
    EXPECT_EQ(DevTypeID, 2);
    EXPECT_EQ(cell(1, 0, 0), "Current");
    receivedFor(50);

    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    ASSERT_TRUE(pump([] { return sent("put Device@DDR/VTR@File List@File List Update@1#true"); }));
    const int pane = PaneProcID;
    ASSERT_NE(pane, 0);
    // The percentage climbs with the files received while the pane is up.
    std::vector<int> seen;
    ASSERT_TRUE(pump([&] {
        if (PaneProcID && (seen.empty() || seen.back() != FileSum))
            seen.push_back(FileSum);
        return UpdateExecFlag == 0;
    }, kEventWaitMs)) << "Tessind:\n" << tessind_.output();
    EXPECT_GE(seen.size(), 3u) << "the fetch showed no progress between its notices";
    EXPECT_EQ(PaneProcID, 0);  // the complete notice closed the pane
    ASSERT_EQ(FileListMax[SameID], 7);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(cell(2, 0, r), std::to_string(r + 1));
        EXPECT_EQ(cell(2, 1, r), kFiles[r]);
        EXPECT_EQ(cell(2, 2, r), "00:00:" + std::to_string(11 + r) + ":00");
    }
    EXPECT_EQ(cell(2, 3, 1), "Dec.02.2026 09:02");
    EXPECT_EQ(BT_GetVisible(54), BTE_ENABLED);

    // Load row 2: procsim gets the open demand with the name, and the loaded file shows.
    LS_SetNowLine(2, 1);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    press("LOCAL@Device@DDR/VTR@File List@Load");
    const std::string load = "panel 00 04 00 1E 00 0E A3 05 00 00" + hex("NEWS_A");
    const std::string got = receivedWith(load);
    EXPECT_NE(got.find(load), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return cell(1, 1, 0) == "NEWS_A"; }, kEventWaitMs)) << cell(1, 1, 0);
}

TEST_F(Kw4DdrRoad, AStartTimeCodeReachesThePanelAndTheEchoShows)
{
    ASSERT_EQ(CreatePage(0x53310000), 0);
    ASSERT_TRUE(pump([] { return sent("add Device@DDR/VTR@Cueup&Play@Start TC@12"); }));
    receivedFor(50);
    press("LOCAL@Device@VTR@VTR@Timecode Set@Start TC");
    h_.pass(20, 10);
    ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
    for (char c : std::string("1000"))  // 00:00:10:00
        ASSERT_NO_FATAL_FAILURE(pressKey(16 + (c - '0')));
    ASSERT_NO_FATAL_FAILURE(pressKey(32));
    ASSERT_TRUE(pump([] { return sent("put Device@DDR/VTR@Cueup&Play@Start TC@1#1000"); }));
    // The BCD word after device 0 and event 0.
    const std::string word = "panel 00 04 00 0B 00 0E 92 00 00 00 00 00 00 10 00";
    const std::string got = receivedWith(word);
    EXPECT_NE(got.find(word), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return std::string(Vtr[0].start) == "00:00:10:00"; }, kEventWaitMs)) << Vtr[0].start;
    EXPECT_EQ(cell(1, 4, 0), "00:00:10:00");
}

TEST_F(Kw4DdrRoad, ThePanelsPageRequestOpensTheTimelineOnItsDeviceOnce)
{
    if (!sent("add TopMenu"))
        Net_SendCommand("add TopMenu");
    ASSERT_EQ(CreatePage(0x53310000), 0);
    pumpFor(200);
    ASSERT_EQ(control_.send("ddr page 5332 7"), "ok\n");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x53320000u; }, kEventWaitMs)) << std::hex << GL_NowPage;
    EXPECT_EQ(VtrTimelineSelect, 6);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(GL_DeviceNo, -1);
    // The operator picks DEV3; the next openings keep to it.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    ASSERT_EQ(CreatePage(0x53330000), 0);
    ASSERT_EQ(CreatePage(0x53320000), 0);
    EXPECT_EQ(VtrTimelineSelect, 2);
    EXPECT_EQ(LS_GetNowLine(1), 2);
}

}  // namespace

namespace {

// DEV1 as a ZD9P recorder: New File makes the file on it (a full stop sent as "_") and it is
// current; Unload empties it; closing the fetch's pane cancels the fetch at the recorder.
TEST_F(Kw4DdrRoad, ARecorderMakesAFileUnloadsAndCancelsAFetch)
{
    ASSERT_EQ(control_.send("ddr port 1 3 1 3 2"), "ok\n");
    ASSERT_EQ(CreatePage(0x53330000), 0);
    ASSERT_TRUE(pump([] { return DDROpType == 1 && BT_GetVisible(50) == BTE_ENABLED; }, kEventWaitMs))
        << "Tessind:\n" << tessind_.output();
    receivedFor(50);

    press("LOCAL@Device@DDR/VTR@File List@New File");
    h_.pass(20, 10);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    WindowProc(MSG_KEY, 12, 0, 0, 0);  // Clear
    for (const char* p = "take.2"; *p; ++p)
        WindowProc(MSG_KEY, *p, 0, 0, 0);
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    ASSERT_TRUE(pump([] { return sent("put Device@DDR/VTR@File List@New File@1#take_2"); }));
    const std::string make = "panel 00 04 00 1E 00 0E A3 05 00 01" + hex("take_2");
    std::string got = receivedWith(make);
    EXPECT_NE(got.find(make), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return cell(1, 1, 0) == "take_2"; }, kEventWaitMs)) << cell(1, 1, 0);

    press("LOCAL@Device@DDR/VTR@File List@Load");  // captioned Unload on a recorder
    ASSERT_TRUE(pump([] { return sent("put Device@DDR/VTR@File List@Unload@1#true"); }));
    got = receivedWith("panel 00 04 00 05 00 0E A3 08 00");
    EXPECT_NE(got.find("panel 00 04 00 05 00 0E A3 08 00"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return cell(1, 1, 0) == " "; }, kEventWaitMs)) << "[" << cell(1, 1, 0) << "]";

    // The operator closes the progress pane after the first file: the recorder is told, and
    // the fetch never completes.
    ASSERT_GE(observer("Device@DDR/VTR@File List@Notice Complet@1"), 0);
    press("LOCAL@Device@DDR/VTR@File List@File List Update");
    ASSERT_TRUE(pump([] { return FileSum >= 1; }, kEventWaitMs));
    const int pane = PaneProcID;
    ASSERT_NE(pane, 0);
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    EXPECT_EQ(UpdateExecFlag, 0);
    ASSERT_TRUE(pump([] { return sent("put Device@DDR/VTR@File List@Cancel@1#true"); }));
    got = receivedWith("panel 00 04 00 05 00 0E A3 01 00");
    EXPECT_NE(got.find("panel 00 04 00 05 00 0E A3 01 00"), std::string::npos) << got;
    const std::string complete = "Device@DDR/VTR@File List@Notice Complet@1#0";
    bool completed = false;
    pump([&] {
        for (const std::string& l : linesUntil(complete, 20))
            completed = completed || l == complete;
        return completed;
    }, 1500);
    EXPECT_FALSE(completed);
}

}  // namespace
