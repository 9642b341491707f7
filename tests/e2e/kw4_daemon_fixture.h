#pragma once
// kw4 in this process linked to the real daemon, procsim and the file-access helper's stand-in
// on loopback; what kw4 writes to the daemon is recorded. For *_ports_test.cpp files only.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "base/ini.h"
#include "base/netlink.h"
#include "e2e/road_fixture.h"
#include "gui/services/filexfer_fixture.h"
#include "services/fmmodel.h"
#include "support/procs.h"

namespace kw4road {

using namespace fxfix;

using road::Process;
using road::recordingWriter;
using road::sentText;

// The daemon, procsim and the helper's stand-in (installed below the root) started on root, the
// daemon's index channel open; kw4 then linked to the daemon on loopback with what it writes
// recorded, the old server address kept in saved; pump runs kw4 passes until its condition holds.
// `start` plays what the installation reports before kw4 links (the panel's start), as the
// program meets it.
inline void openFileRoad(TestRoot& root, Process& sim, SimControl& ctl, Process& tessind, char* saved,
                         const std::function<bool(const std::function<bool()>&)>& pump,
                         const std::function<void(SimControl&)>& start = nullptr)
{
    root.mkdir("/usr/local/sbin");
    ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
    root.mkdir("/mnt/usb");
    root.mkdir("/var/tmp");
    ASSERT_NO_FATAL_FAILURE(road::startRoad(root, sim, ctl, tessind, "LogInitLevel=0\n"));
    const std::string logPath = root.at("/var/log2/Tessind.log");
    ASSERT_TRUE(Eventually([&] { return ReadFile(logPath).find("index channel open") != std::string::npos; }))
        << ReadFile(logPath);
    if (start)
        ASSERT_NO_FATAL_FAILURE(start(ctl));
    strcpy(saved, GL_ServerAddress);
    strcpy(GL_ServerAddress, "127.0.0.1");
    Net_TestReset();
    Net_TestSetWriter(recordingWriter);
    sentText().clear();
    ASSERT_TRUE(pump([] { return SockFD1 > 0 && SockFD2 > 0; })) << "kw4 did not link to the daemon";
}

// The link and the programs of openFileRoad ended, the server address put back.
inline void closeFileRoad(Process& sim, Process& tessind, char* saved)
{
    File_Reset();
    Net_TestReset();
    if (saved[0])
        strcpy(GL_ServerAddress, saved);
    tessind.stop();
    sim.stop();
}

// kw4 passes (10 ms of its clock each) until cond holds or ms of real time passed.
inline bool pumpPasses(Kw4Harness& h, const std::function<bool()>& cond, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        h.pass();
        if (cond())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

// The panel's start (switcher 1 this panel's and open), for openFileRoad's `start`.
inline void panelStart(SimControl& ctl) { ASSERT_NO_FATAL_FAILURE(road::playPanelStart(ctl)); }

// The installation as the program reads it, in place of a fixture's device model (the road
// opened with the panel's start played): kw4's start-up reads through the daemon; passes until
// my switcher (SWR1, SWR001D001 in procsim's network list) is known. `setting` is a kw4.ini line
// of the installation that no processor line carries. The fixture takes the device model before
// (road::DeviceModelSnapshot) and puts it back after.
inline void readInstallation(const std::function<bool(const std::function<bool()>&)>& pump,
                             const std::string& setting = "")
{
    if (setting.empty())
        Device_Preset();
    else
        ASSERT_NO_FATAL_FAILURE(road::installationSetting(setting));
    road::sendInstallationReads();
    ASSERT_TRUE(pump([] { return SYS_MySwrMax > 0 && DEV_MySwr[0] && DEV_MySwr[0]->id[0]; }))
        << "no switcher of mine: " << SYS_SwrMax << " switchers, my panel " << SYS_MyPnl << " assigned "
        << SYS_PnlAssign[SYS_MyPnl][0] << "\n" << sentText();
}

// My switcher with the second frame-memory generation (switcher 1's function flags).
inline void readSecondGeneration(const std::function<bool(const std::function<bool()>&)>& pump)
{
    ASSERT_NO_FATAL_FAILURE(readInstallation(pump, "SWR1Functions=8\n"));
    ASSERT_TRUE(pump([] { return SYS_FmemV6 == 1; })) << "not the second generation";
}

class Kw4DaemonTest : public FileTest {
protected:
    void SetUp() override
    {
        devices_ = road::DeviceModelSnapshot::now();
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(openFileRoad(h_.root(), sim_, ctl_, tessind_, saved_, pumper(), panelStart));
    }
    void TearDown() override
    {
        closeFileRoad(sim_, tessind_, saved_);
        FileTest::TearDown();
        // The frame-memory registers the daemon's start reported go with this run: a later test
        // in the process would find them and its own start's register count unchanged.
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        devices_.restore();
    }
    // The installation read from the daemon (kw4road::readInstallation).
    void readInstallation(const std::string& setting = "")
    {
        ASSERT_NO_FATAL_FAILURE(kw4road::readInstallation(pumper(), setting));
    }
    void readSecondGeneration() { ASSERT_NO_FATAL_FAILURE(kw4road::readSecondGeneration(pumper())); }
    std::function<bool(const std::function<bool()>&)> pumper()
    {
        return [&](const std::function<bool()>& c) { return pump(c); };
    }
    // The device id of my first switcher, as the daemon's network list names it.
    static std::string mySwitcher() { return DEV_MySwr[0] ? DEV_MySwr[0]->id : ""; }
    std::string log() { return ReadFile(h_.root().at("/var/log2/Tessind.log")); }
    // kw4 passes (10 ms of its clock each) until cond holds or ms of real time passed.
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs) { return pumpPasses(h_, cond, ms); }
    bool ended() { return !msgsOf(LMSG_FILESTATUS).empty(); }
    // Where a line first shows in what kw4 wrote, npos when it never did.
    static size_t sentAt(const std::string& text) { return sentText().find(text); }
    static int sentCount(const std::string& text)
    {
        int n = 0;
        for (size_t at = sentText().find(text); at != std::string::npos; at = sentText().find(text, at + 1))
            n++;
        return n;
    }

    Process sim_, tessind_;
    SimControl ctl_;
    char saved_[sizeof GL_ServerAddress] = "";
    road::DeviceModelSnapshot devices_;
};

}  // namespace kw4road
