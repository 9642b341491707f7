// The daemon and procsim as real processes: the panel's VD messages clock the tally, and a
// client registered for the notices hears of the links' state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A tally pass only every third VD: the VD count is what lets a changed value out.
        // The initial read runs only where its notices are under test.
        root_.layOutBoard();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        bool initread = name.find("InitialRead") != std::string::npos;
        root_.write("/usr/local/lib/Tessind/Tessind.ini",
                    std::string("ReadTallyDataInterval=3\n") + (initread ? "" : "InitialRead=0\n"));
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        control_ = ConnectPort(9811);
        ASSERT_GE(control_, 0);
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(control("wait panel 15000\nwait proc 15000", "ok\nok\n"), "ok\nok\n");
    }
    void TearDown() override
    {
        if (control_ >= 0) close(control_);
        tessind_.stop();
        sim_.stop();
    }

    std::string control(const std::string& lines, const std::string& until = "ok\n")
    {
        SendAll(control_, lines + "\n");
        return ReadUntil(control_, until);
    }
    void vd(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(control("send panel 00 04 00 05 00 0B 80 00 0" + std::to_string(i)), "ok\n");
    }

    TestRoot root_;
    Proc sim_, tessind_;
    int control_ = -1;
};

TEST_F(TessindNotices, ThreeVdMessagesLetAChangedValueOut)
{
    int watcher = ConnectPort(10001);
    ASSERT_GE(watcher, 0);
    SendAll(watcher, "add Panel@Common@Knob2\n");
    vd(3);  // one pass for the subscription's own read
    ReadFor(watcher, 300);
    ASSERT_EQ(control("send panel 00 04 00 07 00 0B 80 01 02 FF FB"), "ok\n");
    vd(2);
    EXPECT_EQ(ReadFor(watcher, 400), "") << "two VDs are not yet the tally's interval";
    vd(1);
    EXPECT_EQ(ReadUntil(watcher, "\r\n"), "Panel@Common@Knob2#-5\r\n");
    close(watcher);
}

TEST_F(TessindNotices, InitialReadAndConnectionNoticesReachTheRegisteredClient)
{
    // Text clients are taken once the panel has answered its address; the read then runs to
    // its end against procsim (its queues go out on the VD tick).
    ASSERT_EQ(control("tick on"), "ok\n");
    ASSERT_TRUE(Eventually([&] {
        return ReadFile(root_.at("/var/log2/Tessind.log")).find("Panel Initial Read Finished") !=
               std::string::npos;
    }, kInitialReadWaitMs));
    int c = ConnectPort(10001), other = ConnectPort(10001);
    ASSERT_GE(c, 0);
    ASSERT_GE(other, 0);
    SendAll(c, "put Info@Initial Read Status#true\n");
    // Registering reports every unit's state; a processor read still running reports "start"
    // and later its "end". Every unit ends at "end".
    std::string got;
    auto last_states = [&] {
        std::map<int, std::string> last;
        size_t at = 0;
        const std::string head = "Info@Initial Read Status#";
        while ((at = got.find(head, at)) != std::string::npos) {
            at += head.size();
            size_t comma = got.find(',', at), end = got.find("\r\n", at);
            if (comma == std::string::npos || end == std::string::npos)
                break;
            last[atoi(got.substr(at, comma - at).c_str())] = got.substr(comma + 1, end - comma - 1);
        }
        return last;
    };
    ASSERT_TRUE(Eventually([&] {
        got += ReadFor(c, 50);
        std::map<int, std::string> last = last_states();
        if (last.size() != 7)
            return false;
        for (const auto& u : last)
            if (u.second != "end")
                return false;
        return true;
    }, kEventWaitMs)) << got;
    // The panel's read has run to its end, so its unit reports "end" from the first line on.
    EXPECT_EQ(got.rfind("Info@Initial Read Status#0,end\r\n", 0), 0u) << got;
    SendAll(c, "put Info@Status Report#true\n");
    ReadFor(c, 200);
    ASSERT_EQ(control("drop panel"), "ok\n");
    got = ReadUntil(c, "#6,end\r\n");
    EXPECT_NE(got.find("CONNECT@Status#NG\r\n"), std::string::npos) << got;
    EXPECT_NE(got.find("Info@Initial Read Status#0,end\r\n"), std::string::npos) << got;
    EXPECT_NE(got.find("Info@Initial Read Status#6,end\r\n"), std::string::npos) << got;
    EXPECT_EQ(ReadFor(other, 200), "") << "a client that did not register hears nothing";
    close(c);
    close(other);
}

}  // namespace
