// The default installation as a freshly set-up board shows it: one video format on every unit
// (System Format), the system phase at 0.00 (Switcher Config), each GPI input fed by a port of
// its own (GPI Input Assign), and the SUB pages of the banks in Multi Program 2 offering the
// Main/Sub switch in their title, the effects-unit pages' first status box the 3D mode the
// panel works in. A page that shows otherwise is a board set up wrong, which
// the operator could not tell from a fault of the system.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>

#include "base/device.h"
#include "draw/graphics.h"
#include "draw/window_internal.h"
#include "e2e/full_road.h"
#include "pages/dcusetup/gpiinassign.h"
#include "pages/me/me_wipess.h"
#include "pages/swrsetup/config.h"
#include "services/fmmodel.h"
#include "support/buttons.h"
#include "widgets/bt.h"
#include "widgets/kf.h"
#include "widgets/ls.h"
#include "widgets/st.h"

using namespace road;

namespace {

class Kw4HealthyBoard : public FullInstallationRoad {
protected:
    // Opens the page of the page-jump number and lets its reads come back.
    void open(const char* number, int settleMs = 1500)
    {
        GL_CreatePage = win_field_page_id(number);
        ASSERT_TRUE(pump([] { return GL_CreatePage == 0; }, kEventWaitMs)) << number;
        pump([] { return false; }, settleMs);
    }
    void touch(int id)
    {
        ButtonRecord* b = FindButton(id);
        ASSERT_TRUE(b) << "button " << id;
        const int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
        Kw4Harness::mouseDown(x, y);
        h_.pass(14, 10);
        Kw4Harness::mouseUp(x, y);
        h_.pass(14, 10);
    }
    // A read of path on the daemon's text port, as another client sends it; returns once that
    // many lines of path came back.
    void readThroughDaemon(const std::string& path, size_t lines)
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        struct Closer {
            int fd;
            ~Closer() { close(fd); }
        } closer{fd};
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(10001);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, (const sockaddr*)&at, sizeof at), 0);
        const std::string line = "read " + path + "\r\n";
        ASSERT_EQ(write(fd, line.data(), line.size()), (ssize_t)line.size());
        std::string got;
        size_t values = 0;
        const bool answered = pump([&] {
            char buf[4096];
            const ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0)
                got.append(buf, (size_t)n);
            for (size_t end; (end = got.find('\n')) != std::string::npos; got.erase(0, end + 1)) {
                std::string l = got.substr(0, end);
                if (!l.empty() && l.back() == '\r')
                    l.pop_back();
                values += l.compare(0, path.size() + 1, path + "#") == 0 ? 1 : 0;
            }
            return values >= lines;
        }, kEventWaitMs);
        ASSERT_TRUE(answered) << path;
    }
    static bool lit(int id)
    {
        const ButtonRecord* b = FindButton(id);
        return b && b->state == BTS_ON;
    }
};

TEST_F(Kw4HealthyBoard, SetUpPagesShowOneFormatAPhaseInRangeAndAPortForEachGpiInput)
{
    // System Format: every unit listed runs the panel's format, in the HD screen aspect.
    ASSERT_NO_FATAL_FAILURE(open("7313"));
    const std::string panel = LS_GetData(1, 1, 0) ? LS_GetData(1, 1, 0) : "";
    EXPECT_FALSE(panel.empty() || panel == "-");
    int units = 0;
    for (int row = 1; row < 11; ++row) {
        const char* device = LS_GetData(1, 0, row);
        const char* format = LS_GetData(1, 1, row);
        if (!device || !*device)
            continue;
        ++units;
        EXPECT_EQ(format ? format : "", panel) << device;
        const char* aspect = LS_GetData(1, 2, row);
        EXPECT_STREQ(aspect ? aspect : "", "16:9") << device;
    }
    EXPECT_EQ(units, 6);  // SWR1, SWR2, FXU1 to FXU4

    // Switcher Config: the system phase at 0.00, the middle of nothing but a set-up's start.
    ASSERT_NO_FATAL_FAILURE(open("7331"));
    EXPECT_STREQ(Swcnf_SystemPhase, "0.00");

    // GPI Input Assign: the inputs fed, each by a port no other input names.
    ASSERT_NO_FATAL_FAILURE(open("7352", 3000));
    std::set<std::pair<int, int>> ports;
    int fed = 0;
    for (const DcuGpiInRecord& r : GPIInput)
        if (r.portNo) {
            ++fed;
            EXPECT_TRUE(ports.insert({r.portDcu, r.portNo}).second) << r.number << " fed by " << r.portText;
        }
    EXPECT_GT(fed, 1);
    EXPECT_STREQ(GPIInput[0].portText, "1-1");
}

TEST_F(Kw4HealthyBoard, TheSubPagesOfAMultiProgramBankOfferTheMainSubSwitchAndShowItsPattern)
{
    for (const char* number : {"1557", "1554"}) {
        SCOPED_TRACE(number);
        ASSERT_NO_FATAL_FAILURE(open(number));
        EXPECT_EQ(isNowPageME(0), 2);
        EXPECT_EQ(MainSubAssign_StatusCheck(), 2);
        EXPECT_EQ(MainSubBtn_EnableCheck(), 1);
    }
    // The SUB bank's wipe holds a pattern, shown in the Wipe Snapshot page's current box.
    ASSERT_NO_FATAL_FAILURE(open("1557"));
    EXPECT_TRUE(pump([] { return WipeSS_State(0).curPtn == 1; }, kEventWaitMs)) << WipeSS_State(0).curPtn;
}

TEST_F(Kw4HealthyBoard, TheWipeSnapshotPagesShowAPictureOfEveryStoredRegister)
{
    // The wipe snapshot grids of P/P, M/E-1 and their SUB banks, and the effects-unit wipe
    // snapshot grids of M/E-1 and its SUB bank: each holds registers, and every register in
    // use is named and reports a pattern that has a picture, so no used place is drawn black.
    const struct {
        const char* number;
        const char* kind;
        const char* bank;
        int fxu;
    } kPages[] = {{"1157", "Wipe Snapshot", "M/E-1", 0},     {"1557", "Wipe Snapshot", "M/E-1 Sub", 0},
                  {"1457", "Wipe Snapshot", "P/P", 0},       {"1857", "Wipe Snapshot", "P/P Sub", 0},
                  {"1167", "FXU Snapshot", "M/E-1", 1},      {"1567", "FXU Snapshot", "M/E-1 Sub", 1}};
    // The pages subscribe the patterns the daemon holds. The daemon's initial read, which the
    // road leaves out, is what reads the registers and their patterns from the switcher: each
    // page's own list read reports which registers are in use, then the patterns are read as
    // the initial read reads them (the daemon answers with the ten it holds and asks the
    // switcher), and each page is opened again once the switcher's answers are in.
    for (const auto& p : kPages)
        ASSERT_NO_FATAL_FAILURE(open(p.number));
    ASSERT_NO_FATAL_FAILURE(open("7313", 0));  // off the grids: the daemon answers the reader
    for (const auto& p : kPages)
        ASSERT_NO_FATAL_FAILURE(readThroughDaemon(std::string("Snapshot@") + p.kind + "@" + p.bank + "@Pattern Attribute", 10));
    pump([] { return false; }, 1000);
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.number);
        ASSERT_NO_FATAL_FAILURE(open(p.number));
        const WipeSSState& s = WipeSS_State(p.fxu);
        auto used = [](const WipeRegInfo& r) { return r.status[0] != 'E'; };
        auto reported = [&] {
            int n = 0;
            for (const WipeRegInfo& r : s.rec) {
                if (!used(r))
                    continue;
                if (r.pattern < 1)
                    return false;
                ++n;
            }
            return n > 0;
        };
        auto shown = [&] {
            std::string t;
            for (const WipeRegInfo& r : s.rec)
                t += " " + std::to_string(r.reg) + ":" + r.status + "," + r.name + "," + std::to_string(r.pattern);
            return t;
        };
        ASSERT_TRUE(pump(reported, kEventWaitMs)) << shown();
        for (const WipeRegInfo& r : s.rec) {
            if (!used(r))
                continue;
            SCOPED_TRACE(r.reg);
            EXPECT_NE(r.name[0], 0);
            ASSERT_LT(r.pattern, WIPE_PTN_COUNT);
            EXPECT_TRUE(G_WipePtn[r.pattern]) << r.pattern;
        }
    }
}

TEST_F(Kw4HealthyBoard, TheEffectsUnitPagesShowTheModeThePanelWorksIn)
{
    // FXU Edge Border/Crop: its first status box shows the reference's 3D mode (an empty cell
    // while the panel reports none).
    ASSERT_NO_FATAL_FAILURE(open("4111"));
    EXPECT_EQ(StatusRefModule, 0);
    EXPECT_NE(TrnModeStatus[0][0], 0);
    EXPECT_NE(TrnModeStatus[0][1], 0);
}

TEST_F(Kw4HealthyBoard, ACombinersPriorityRowsEachLightTheirOwnChannel)
{
    // Channels 1 and 2 combined, in that order: Priority1 shows Ch1 (17), Priority2 Ch2 (34).
    ASSERT_NO_FATAL_FAILURE(open("4211", 2500));
    EXPECT_TRUE(pump([] { return lit(17) && lit(34); }, kEventWaitMs));
    EXPECT_FALSE(lit(18));
    EXPECT_FALSE(lit(33));
    // Ch2 first: the order turns, each row still lights one channel, the other row's the other.
    ASSERT_NO_FATAL_FAILURE(touch(18));
    EXPECT_TRUE(pump([] { return lit(18) && lit(33); }, kEventWaitMs));
    EXPECT_FALSE(lit(17));
    EXPECT_FALSE(lit(34));
}

TEST_F(Kw4HealthyBoard, TheKeyFrameTimeLineShowsTheEffectARegionRuns)
{
    // M/E-1 runs effect 1, OPENING, of two key frames: the Time Line page has it to draw.
    ASSERT_NO_FATAL_FAILURE(open("6111", 2500));
    auto running = [] {
        for (const KFRegion& r : Region)
            if (r.code == 1)
                return r.effect_no == 1 && r.kf_count == 2 && strcmp(r.effect_name, "OPENING") == 0;
        return false;
    };
    EXPECT_TRUE(pump(running, kEventWaitMs));
    EXPECT_EQ(KF_IsRegionSelected(0), 1);
}

TEST_F(Kw4HealthyBoard, RouterControlsLevelButtonsEachSwitchALevel)
{
    // Level buttons 1 to 4 switch router levels 1 to 4.
    ASSERT_NO_FATAL_FAILURE(open("5111", 2500));
    static const char* const kLevels[4] = {"1-------", "-2------", "--3-----", "---4----"};
    for (int row = 0; row < 4; ++row) {
        const char* shown = LS_GetData(2, 1, row);
        EXPECT_STREQ(shown ? shown : "", kLevels[row]) << "level button " << row + 1;
    }
}

// The board's files: the road lays out the file-access helper as make run does, so files of
// the units reach kw4.
class Kw4HealthyBoardFiles : public Kw4HealthyBoard {};

TEST_F(Kw4HealthyBoardFiles, TheStillsOfTheFrameMemoryShowTheirPictures)
{
    // Still Recall: each stored still's thumbnail is fetched from the switcher and shown, none
    // left black for want of a file.
    ASSERT_NO_FATAL_FAILURE(open("2511", 2500));
    auto pictures = [] {
        int stored = 0, shown = 0;
        for (int i = 0; FmemReg && i < SYS_FmemRegMax; ++i)
            if (FmemReg[i].stored) {
                ++stored;
                shown += FMCtrl2_GetThumbnailMulti(i, 1) ? 1 : 0;
            }
        return stored > 0 && shown == stored;
    };
    EXPECT_TRUE(pump(pictures, kEventWaitMs));
}

}  // namespace
