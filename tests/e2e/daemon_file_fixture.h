#pragma once
// kw4's file engine in-process against the real daemon, procsim and the file-access helper's
// stand-in, all on loopback in the test's root.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "core/ini.h"
#include "core/netlink.h"
#include "gui/services/filexfer_fixture.h"
#include "support/procs.h"

namespace fxfix {

// kw4's page objects own a global named Proc; the process handle is reached by its class name.
using Process = class Proc;

class DaemonFileTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        TestRoot& root = h_.root();
        root.write("/usr/local/lib/Tessind/Tessind.ini", "LogInitLevel=0\nInitialRead=0\n");
        root.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
        root.mkdir("/mnt/usb");
        root.mkdir("/var/tmp");
        sim_ = Process(root.path(), "procsim", {"--no-tick"});
        ASSERT_TRUE(ctl_.open());
        tessind_ = Process(root.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n", 32000), "ok\nok\nok\n");
        ASSERT_TRUE(Eventually([&] { return log().find("index channel open") != std::string::npos; }, 10000))
            << log();
        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        Net_TestReset();
        linksReset();
        ASSERT_TRUE(pump([] { return SockFD1 > 0 && SockFD2 > 0; })) << "kw4 did not link to the daemon";
    }
    void TearDown() override
    {
        File_Reset();
        Net_TestReset();
        if (saved_[0])
            strcpy(GL_ServerAddress, saved_);
        tessind_.stop();
        sim_.stop();
        FileTest::TearDown();
    }
    // Called after the links' seams went back to their defaults, before kw4 links up.
    virtual void linksReset() {}
    std::string log() { return ReadFile(h_.root().at("/var/log2/Tessind.log")); }
    // kw4 passes (10 ms of its clock each) until cond holds or ms of real time passed.
    bool pump(const std::function<bool()>& cond, int ms = 20000)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            h_.pass();
            if (cond())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return cond();
    }

    Process sim_, tessind_;
    SimControl ctl_;
    char saved_[sizeof GL_ServerAddress] = "";
};

}  // namespace fxfix
