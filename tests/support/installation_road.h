#pragma once
// kw4 in this process on the real daemon, which talks to procsim playing one of the demo
// installations (tools/demo/<name>.script): procsim's store is filled by the script's lines
// before the daemon starts, the rest of the script is played once the daemon's links are up,
// then kw4 starts on the daemon as on the board, with the daemon's file-access helper laid out.
// The daemon runs with the demo's settings but
// without the processors' initial read, whose traffic would only slow a walk down.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/page.h"
#include "app/startup.h"
#include "base/device.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "support/kw4harness.h"
#include "support/procs.h"

namespace road {

// The script's lines that procsim carries out (blank and comment lines left out).
inline std::vector<std::string> InstallationLines(const std::string& name)
{
    std::vector<std::string> lines;
    std::ifstream script(std::string(PANEL_SOURCE_DIR "/tools/demo/") + name + ".script");
    for (std::string l; std::getline(script, l);) {
        const size_t at = l.find_first_not_of(" \t");
        if (at != std::string::npos && l[at] != '#')
            lines.push_back(l);
    }
    return lines;
}

class InstallationRoad {
public:
    explicit InstallationRoad(const std::string& name)
        : name_(name),
          h_(Kw4Harness::defaultIni() + ReadFileIfAny(PANEL_SOURCE_DIR "/tools/demo/" + name + ".kw4.ini"))
    {
    }
    ~InstallationRoad() { stop(); }

    // Starts procsim (board VD), the daemon and kw4 up to its first page. Call through
    // ASSERT_NO_FATAL_FAILURE.
    void start()
    {
        TestRoot& root = h_.root();
        std::string ini = ReadFile(PANEL_SOURCE_DIR "/tools/demo/Tessind.ini");
        const size_t at = ini.find("\nInitialRead=1");
        ASSERT_NE(at, std::string::npos);
        ini[at + 13] = '0';
        root.write("/usr/local/lib/Tessind/Tessind.ini", ini);
        // The file-access helper the daemon starts, laid out as make run lays it out: without it
        // no listing of a file page is ever answered.
        root.mkdir("/usr/local/sbin");
        root.mkdir("/var/tmp");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
        const std::vector<std::string> lines = InstallationLines(name_);
        ASSERT_FALSE(lines.empty()) << name_;
        sim_ = Process(root.path(), "procsim", RoadSimArgs({}, kBoardTickMs));
        ASSERT_TRUE(ctl_.open());
        size_t i = 0;
        for (; i < lines.size() && lines[i].rfind("wait", 0) != 0; ++i)
            ASSERT_EQ(ctl_.send(lines[i], "\n").compare(0, 2, "ok"), 0) << lines[i];
        tessind_ = Process(root.path(), "Tessind", {"127.0.0.1"});
        for (; i < lines.size(); ++i)
            ASSERT_EQ(ctl_.send(lines[i], "\n", 32000).compare(0, 2, "ok"), 0)
                << lines[i] << "\nprocsim:\n" << sim_.output() << "Tessind:\n" << tessind_.output();
        // kw4 starts on the running daemon as on the board: what its start queues for the
        // daemon (its start-up sets first, then the staged start's) goes out as its links come
        // up, and it knows its switchers before a test begins.
        strcpy(saved_, GL_ServerAddress);
        Net_TestReset();
        h_.start("127.0.0.1");
        Net_TestSetWriter(recordingWriter);
        sentText().clear();
        ASSERT_TRUE(pump([] { return GL_InitProgress == 0 && SockFD1 > 0 && SockFD2 > 0; }, 30000))
            << "kw4 did not start on the daemon: progress " << GL_InitProgress << ", links " << SockFD1 << " "
            << SockFD2 << "\n" << tessind_.output();
        ASSERT_TRUE(pump([] { return SYS_MySwrMax > 0; }, 30000))
            << "kw4 knows none of its switchers\n" << tessind_.output();
        // What the start sends once it knows its units (the formats of every unit, its device
        // reports' follow-ups) goes out before a test begins: the links are quiet for half a
        // second.
        quiet(Net_Activity, 500, 30000);
        h_.pass(20, 10);
        started_ = true;
    }
    void stop()
    {
        if (started_) {
            CreatePage(0x00110000);
            Net_TestReset();
            strcpy(GL_ServerAddress, saved_);
            started_ = false;
        }
        tessind_.stop();
        sim_.stop();
    }
    // Passes (five a round, a millisecond apart) until cond holds or ms have gone.
    bool pump(const std::function<bool()>& cond, int ms)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            for (int n = 0; n < 5; ++n)
                h_.pass();
            if (cond())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cond();
    }
    // Passes until moved() has kept its value for quietMs, or ms have gone.
    bool quiet(const std::function<uint32_t()>& moved, int quietMs, int ms)
    {
        uint32_t seen = moved();
        auto since = std::chrono::steady_clock::now();
        return pump([&] {
            const auto now = std::chrono::steady_clock::now();
            if (moved() != seen) {
                seen = moved();
                since = now;
            }
            return now - since >= std::chrono::milliseconds(quietMs);
        }, ms);
    }
    // Windows and panes closed; the page shown again when something left it.
    void backTo(PageId id)
    {
        for (int n = 0; n < 4 && GetWindow(); ++n) {
            CloseWindow();
            h_.pass();
        }
        while (int p = Pane_GetActiveID())
            Pane_Quit(p);
        if (GL_NowPage != id) {
            CreatePage(id);
            h_.pass(2);
        }
    }

    Kw4Harness& harness() { return h_; }
    SimControl& control() { return ctl_; }
    Process& daemon() { return tessind_; }
    Process& sim() { return sim_; }

private:
    static std::string ReadFileIfAny(const std::string& path)
    {
        std::ifstream in(path);
        return in ? ReadFile(path) : "";
    }

    std::string name_;
    Kw4Harness h_;
    Process sim_, tessind_;
    SimControl ctl_;
    char saved_[sizeof GL_ServerAddress] = "";
    bool started_ = false;
};

}  // namespace road
