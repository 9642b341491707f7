#pragma once
// kw4 in this process on the default installation, as `make run` starts it: procsim playing
// tools/demo/full.script, the daemon with the demo's settings (without the processors' initial
// read, whose traffic only slows a test down), and kw4 through its own start-up up to its
// first page, with the whole page table.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/page.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "e2e/road_fixture.h"
#include "support/kw4harness.h"
#include "support/procs.h"

namespace road {

class FullInstallationRoad : public ::testing::Test {
protected:
    FullInstallationRoad() : h_(Kw4Harness::defaultIni() + ReadFile(PANEL_SOURCE_DIR "/tools/demo/full.kw4.ini")) {}
    void SetUp() override
    {
        TestRoot& root = h_.root();
        std::string ini = ReadFile(PANEL_SOURCE_DIR "/tools/demo/Tessind.ini");
        const size_t at = ini.find("\nInitialRead=1");
        ASSERT_NE(at, std::string::npos);
        ini[at + 13] = '0';
        root.write("/usr/local/lib/Tessind/Tessind.ini", ini);
        // The installation's lines through procsim's control link: its store is filled before
        // the daemon starts, the rest is played once the daemon's links are up.
        std::vector<std::string> lines;
        std::ifstream script(PANEL_SOURCE_DIR "/tools/demo/full.script");
        for (std::string l; std::getline(script, l);)
            if (l.find_first_not_of(" \t") != std::string::npos && l[l.find_first_not_of(" \t")] != '#')
                lines.push_back(l);
        ASSERT_FALSE(lines.empty());
        // The board's VD: a faster one let a put to an effects unit arrive while the daemon knew
        // no unit to route it to (refused once in a fresh clone's run).
        sim_ = Process(root.path(), "procsim", RoadSimArgs({}, kBoardTickMs));
        ASSERT_TRUE(ctl_.open());
        size_t i = 0;
        for (; i < lines.size() && lines[i].rfind("wait", 0) != 0; ++i)
            ASSERT_EQ(ctl_.send(lines[i], "\n").compare(0, 2, "ok"), 0) << lines[i];
        tessind_ = Process(root.path(), "Tessind", {"127.0.0.1"});
        for (; i < lines.size(); ++i)
            ASSERT_EQ(ctl_.send(lines[i], "\n", 32000).compare(0, 2, "ok"), 0)
                << lines[i] << "\nprocsim:\n" << sim_.output() << "Tessind:\n" << tessind_.output();

        h_.start();
        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        Net_TestReset();
        Net_TestSetWriter(recordingWriter);
        sentText().clear();
        // kw4's own start-up: its staged reads of the daemon, up to the first page.
        ASSERT_TRUE(pump([] { return GL_InitProgress == 0 && SockFD1 > 0 && SockFD2 > 0; }, 30000))
            << "kw4 did not start on the daemon: progress " << GL_InitProgress << ", links " << SockFD1 << " "
            << SockFD2 << "\n" << tessind_.output();
        h_.pass(20, 10);
    }
    void TearDown() override
    {
        CreatePage(0x00110000);
        Net_TestReset();
        if (saved_[0])
            strcpy(GL_ServerAddress, saved_);
        tessind_.stop();
        sim_.stop();
    }
    // Runs kw4 passes until cond holds or ms of real time passed.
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

    Kw4Harness h_;
    Process sim_, tessind_;  // kw4 has a global named Proc
    SimControl ctl_;
    char saved_[sizeof GL_ServerAddress] = "";
};

}  // namespace road
