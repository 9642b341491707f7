// The switcher Output Safe Title and 4:3 Crop pages with the real programs: procsim's crop of
// output 3 lights the crop button, touching it writes the crop off for output index 2 and the
// echo clears the row; on Safe Title, Box1 of output 5 touched writes Box1 on and its echo
// brings the Box1 knob set; on Simple P/P Re-Entry Assign, Set for output 3 with primary input 12
// writes the re-entry of output index 2 and the echo shows in its row, the row assignable because
// procsim's output 3 carries a P/P bank output; a Re-Entry Assign page entered before the daemon's
// initial read of switcher 1 takes the ports and bank names the read brings. Leaving gives back
// every subscription.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/outcrop.h"
#include "pages/swrsetup/outfcassign.h"
#include "pages/swrsetup/outreentry.h"
#include "pages/swrsetup/outsafe.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups :
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrOutput, PageRows_SwrOutCrop, PageRows_SwrOutSafe,
          PageRows_SwrOutReEntry, PageRows_SwrOutFcAssign})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrOutOverlayRoad : public RoadTest {
protected:
    void SetUp() override
    {
        for (SwiOutSafRecord& o : SwiOutSafStatus) o.knobKind = 0;
        // Output 3's crop on; output 5's safe title on with Box1 off.
        openRoad(rows(), {"seed proc 01 03 05 20 91 0F 02 01", "seed proc 01 03 05 20 82 00 04 01",
                          "seed proc 01 03 05 20 82 01 04 00"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    void leave(const char* leafPart)
    {
        GL_CreatePage = 0x00110000;
        ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
        pumpFor(300);  // the removes go out with the next passes
        EXPECT_EQ(unbalancedSubscriptions([&](const std::string& p) { return p.find(leafPart) != std::string::npos; }),
                  "");
    }
    // How often the daemon logged switcher 1's initial read `what` ("Start" or "Finished").
    size_t reads(const char* what) { return Count(daemonLog(), std::string("Switcher[1] Initial Read ") + what); }
    // Until switcher 1's initial reads are over (the start runs one, and another when the panel's
    // start reports the switcher again).
    void waitReadsOver()
    {
        ASSERT_TRUE(Eventually([&] { return reads("Start") > 0 && reads("Finished") == reads("Start"); }, 30000))
            << daemonLog();
    }
    static std::string knobs()
    {
        std::string s;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            s += std::string(i ? "|" : "") + (Knob[i].caption ? Knob[i].caption : "");
        return s;
    }
};

TEST_F(Kw4SwrOutOverlayRoad, TheCropButtonWritesTheChosenOutputAndItsEchoClearsTheRow)
{
    SwitcherOutputNowline = 2;
    GL_CreatePage = SWROUT_CROP_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_CROP_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(OutCrop[2], "ON") == 0 && BT_GetOnOff(49) == 1; })) << sentText();
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(49));
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Output@4:3 Crop@3@4:3 Crop#false"); }))
        << sentText();
    const std::string write = "proc 01 03 05 20 91 0F 02 00\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return OutCrop[2][0] == 0 && BT_GetOnOff(49) == 0; })) << OutCrop[2];
    leave("@4:3 Crop@");
}

TEST_F(Kw4SwrOutOverlayRoad, Box1TouchedWritesItAndItsEchoBringsTheBox1Knobs)
{
    SwitcherOutputNowline = 4;
    GL_CreatePage = SWROUT_SAFE_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_SAFE_PAGE; }));
    ASSERT_TRUE(pump([] {
        return strcmp(SwiOutSafStatus[4].safeTitle, "true") == 0 && strcmp(SwiOutSafStatus[4].box1, "false") == 0;
    })) << SwiOutSafStatus[4].safeTitle << "|" << SwiOutSafStatus[4].box1 << "\n" << sentText();
    EXPECT_EQ(knobs(), "Output No");
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(34));
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Output@Safe Title@5@Box1#true"); }))
        << sentText();
    const std::string write = "proc 01 03 05 20 82 01 04 01\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return knobs() == "Output No|Box Size"; })) << knobs();
    EXPECT_EQ(BT_GetOnOff(34), 1);
    leave("@Safe Title@");
}

// FC Output Assign on switcher 1 of model type 64 (its model code from kw4.ini) with its
// format-converter board in: the daemon's initial read takes the output ports from procsim, FC
// Outputs 1 and 2 sit on outputs 15 and 16 (offsets 0 and 1), outputs 15 to 22 carry AUX5 to
// AUX12 and outputs 39 and 40 AUX39 and AUX40.
std::vector<std::string> fcSeeds()
{
    std::vector<std::string> out = {"seed proc 01 03 05 20 9A 04 10 00", "seed proc 01 03 05 20 9A 04 11 01",
                                    "seed proc 01 03 05 20 B4 26 09 26", "seed proc 01 03 05 20 B4 27 09 27"};
    char line[48];
    for (int port = 14; port <= 21; ++port) {
        snprintf(line, sizeof line, "seed proc 01 03 05 20 B4 %02X 09 %02X", port, port - 10);
        out.push_back(line);
    }
    return out;
}

class Kw4SwrOutFcAssignRoad : public Kw4SwrOutOverlayRoad {
protected:
    void SetUp() override
    {
        // The output tables outlive the pages: what an earlier road left is dropped.
        for (OutAssignRow& o : OutAssign) {
            strcpy(o.number, "0");
            o.cls = 0;
        }
        OutSourceMax[0] = OutSourceMax[1] = 0;
        openRoad(rows(), fcSeeds(), "InitialRead=1\nTallyInit=0\nAuxInit=0\n");
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(64));
        InitialCommand1();
    }
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(none)";
    }
    static std::string fcRows()
    {
        std::string s;
        for (int r = 0; r < SWROUT_FC_OUTPUTS; ++r)
            s += cell(1, 0, r) + "," + cell(1, 1, r) + "," + cell(1, 2, r) + "|";
        return s;
    }
    static std::string choiceRows()
    {
        std::string s;
        for (int r = 0; r < SWROUT_FC_CHOICES; ++r)
            s += cell(2, 0, r) + "," + cell(2, 1, r) + "|";
        return s;
    }
};

TEST_F(Kw4SwrOutFcAssignRoad, TheConverterOutputsShowTheirOutputsNamesAndOutNumbers17To22MovesThePair)
{
    // Through Output Assign, entered as soon as kw4 knows the switcher's model, whether or not the
    // daemon's initial read is over: its lists take the ports the read brings.
    ASSERT_NO_FATAL_FAILURE(readBoards({10}, [] { return GL_FCBoard[0] == 1; }));
    SwitcherOutputNowline = 0;
    OutClass = 0;
    GL_CreatePage = SWROUT_ASSIGN_PAGE;
    ASSERT_TRUE(pump([] { return (GL_NowPage & 0xFFFF00FFu) == SWROUT_ASSIGN_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] {
        return OutAssign[38].cls == 1 && strcmp(OutAssign[38].number, "38") == 0 && OutAssign[14].cls == 1 &&
               strcmp(OutAssign[14].number, "4") == 0;
    })) << OutAssign[14].number << "," << OutAssign[38].number << "\n" << sentText();
    GL_CreatePage = SWROUT_FCASSIGN_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_FCASSIGN_PAGE; })) << std::hex << GL_NowPage;
    const std::string pair = "1,15,AUX5|2,16,AUX6|3,39,AUX39|4,40,AUX40|";
    const std::string choices = "17,AUX7|18,AUX8|19,AUX9|20,AUX10|21,AUX11|22,AUX12|";
    ASSERT_TRUE(pump([&] { return fcRows() == pair && choiceRows() == choices; })) << fcRows() << "\n"
                                                                                 << choiceRows() << "\n"
                                                                                 << sentText();
    EXPECT_EQ(FCOutAssign, 0);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    // Out# 17-22 puts FC Outputs 1 and 2 on outputs 17 and 18 (offsets 2 and 3); the echoes
    // bring the rows.
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(50));
    const std::string write = "proc 01 03 05 20 9A 04 11 03\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 05 20 9A 04 10 02\n"), std::string::npos) << got;
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return fcRows() == "1,17,AUX7|2,18,AUX8|3,39,AUX39|4,40,AUX40|" && FCOutAssign == 1; }))
        << fcRows() << " " << FCOutAssign;
    EXPECT_EQ(BT_GetOnOff(50), 1);
    leave("@Output Assign@");
}

// Simple P/P Re-Entry Assign on a switcher of model type 256 (its model code from kw4.ini): the
// daemon's initial read takes the output ports from procsim, and output 3 carries P/P Out 1, which
// the P/P bank's output assignment names PGM1, so the row may be assigned; its re-entry is No
// Assign.
class Kw4SwrOutReEntryRoad : public Kw4SwrOutOverlayRoad {
protected:
    void SetUp() override
    {
        openRoad(rows(),
                 {"seed proc 01 03 06 20 92 0B 00 00 00", "seed proc 01 03 04 20 B3 02 6C",
                  "seed proc 01 03 04 20 BE 02 00"},
                 "InitialRead=1\nTallyInit=0\nAuxInit=0\n");
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(256));
        InitialCommand1();
    }
};

TEST_F(Kw4SwrOutReEntryRoad, ReEntrySetWritesTheOutputsPrimaryAndItsEchoShowsInTheRow)
{
    // The initial read's pane takes every touch until the read is over, as it does an operator's.
    ASSERT_NO_FATAL_FAILURE(waitReadsOver());
    OutAssignSelect = 2;
    GL_CreatePage = SWROUT_REENTRY_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_REENTRY_PAGE; }));
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Output@ReEntryAssign@23"); })) << sentText();
    EXPECT_EQ(ReEntryAssignSelect, 2);
    ASSERT_TRUE(pump([] { return OutAssignEnable[2] == 1 && FindButton(51) && FindButton(51)->enable == BTE_ENABLED; }))
        << (LS_GetData(1, 1, 2) ? LS_GetData(1, 1, 2) : "(none)") << "\n" << sentText();
    EXPECT_STREQ(LS_GetData(1, 1, 2), "P/P PGM1");
    EXPECT_TRUE(pump([] { return LS_GetData(1, 2, 2) && std::string(LS_GetData(1, 2, 2)) == "No Assign"; }))
        << (LS_GetData(1, 2, 2) ? LS_GetData(1, 2, 2) : "(none)");
    EXPECT_EQ(ReEntryAssignClear[2], 0);
    // Primary 12 chosen by touch in the source list (its thirteenth row).
    tap(520, 108 + 12 * 22);
    ASSERT_TRUE(pump([] { return LS_GetSelected(2) == 12; })) << LS_GetSelected(2);
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(51));  // Set
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Output@ReEntryAssign@2#12"); })) << sentText();
    const std::string write = "proc 01 03 04 20 BE 02 0C\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return LS_GetData(1, 2, 2) && std::string(LS_GetData(1, 2, 2)) == "Primary 12"; }))
        << (LS_GetData(1, 2, 2) ? LS_GetData(1, 2, 2) : "(none)");
    EXPECT_EQ(ReEntryAssignClear[2], 1);
    leave("@ReEntryAssign@");
}

// Switcher 1 closes, procsim moves output 3 meanwhile and the page is entered; switcher 1 opening
// again runs the daemon's initial read, whose port answers reach the page: output 3 on M/E-1 Out 1
// shows the M/E-1 bank's name PGM1 for it and stays greyed; back on P/P Out 1 it shows the P/P
// bank's name PGM1 and becomes assignable (the source table the port answers bring again is
// followed by the banks' names).
TEST_F(Kw4SwrOutReEntryRoad, APageEnteredBeforeTheInitialReadTakesThePortsTheReadBrings)
{
    ASSERT_NO_FATAL_FAILURE(waitReadsOver());
    OutAssignSelect = 2;
    const struct {
        const char* signal;
        const char* name;
        int assignable;
    } kCases[] = {{"53", "M/E-1 PGM1", 0}, {"6C", "P/P PGM1", 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(control_.send(std::string("send panel 00 04 00 06 00 0B 80 02 01 80\nseed proc 01 03 04 20 B3 02 ") +
                                    c.signal,
                                "ok\nok\n"),
                  "ok\nok\n");
        GL_CreatePage = SWROUT_REENTRY_PAGE;
        ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_REENTRY_PAGE; }));
        ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Output@ReEntryAssign@23"); }));
        pumpFor(300);
        const size_t finished = reads("Finished");
        ASSERT_EQ(control_.send("send panel 00 04 00 06 00 0B 80 02 01 81"), "ok\n");
        ASSERT_TRUE(pump([&] { return reads("Finished") > finished; }, 30000)) << daemonLog();
        EXPECT_TRUE(pump([&] {
            return LS_GetData(1, 1, 2) && std::string(LS_GetData(1, 1, 2)) == c.name &&
                   OutAssignEnable[2] == c.assignable;
        })) << (LS_GetData(1, 1, 2) ? LS_GetData(1, 1, 2) : "(none)") << " " << (int)OutAssignEnable[2];
        pumpFor(300);  // what the read's last answers bring
        EXPECT_STREQ(LS_GetData(1, 1, 2), c.name);
        EXPECT_EQ(OutAssignEnable[2], c.assignable);
        leave("@ReEntryAssign@");
    }
}

}  // namespace
