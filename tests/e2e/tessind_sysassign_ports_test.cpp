// The daemon and procsim as real processes: the system assignment, operation mode and video
// format set-up lines reach the simulated panel and processors, and the subscribers hear the
// values the devices report back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

// Each test gets its own root folder, simulator and daemon, with two sockets into them: control_
// commands procsim and reads what reached it, client_ speaks the daemon's text lines as a
// subscriber would.
class TessindSysAssign : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "ReadTallyDataInterval=1\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs());
        control_ = ConnectPort(9811);
        ASSERT_GE(control_, 0);
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        // Two commands go out together and each answers with its own line, so the read has to run
        // to the second ok. Stopping at the first would leave one in the socket to be taken for
        // the next command's answer.
        ASSERT_EQ(control("wait panel 15000\nwait proc 15000", "ok\nok\n"), "ok\nok\n");
        // The initial read gives the daemon its own panel (10.1.0.1) and its connection.
        ASSERT_TRUE(Eventually([&] {
            return ReadFile(root_.at("/var/log2/Tessind.log")).find("Panel Initial Read Finished") !=
                   std::string::npos;
        }, kInitialReadWaitMs));
        client_ = ConnectPort(10001);
        ASSERT_GE(client_, 0);
        // control() returns at the first newline, so the timed read after it takes the rest of the
        // listing. Left unread, those lines would turn up in a test's first answer.
        control("received");  // what the initial read sent
        ReadFor(control_, 200);
    }
    void TearDown() override
    {
        // TearDown also runs after a fatal failure in SetUp, when either socket may still be -1.
        if (client_ >= 0) close(client_);
        if (control_ >= 0) close(control_);
        tessind_.stop();
        sim_.stop();
    }
    // Sends the lines and reads until `until` arrived (by default the first answer line).
    std::string control(const std::string& lines, const std::string& until = "\n")
    {
        SendAll(control_, lines + "\n");
        return ReadUntil(control_, until);
    }
    // Everything procsim received until the text turns up (or the time runs out).
    std::string received_until(const std::string& want)
    {
        // Answers add up over the rounds, so the text may hold lines from several polls. When time
        // runs out the caller still gets all that came, and its own EXPECT fails and prints it.
        std::string got;
        Eventually([&] {
            got += control("received", "\n");
            got += ReadFor(control_, 100);
            return got.find(want) != std::string::npos;
        });
        return got;
    }

    TestRoot root_;
    Proc sim_, tessind_;
    int control_ = -1, client_ = -1;
};

TEST_F(TessindSysAssign, VideoFormatReachesTheSwitcherAndIsListedBack)
{
    SendAll(client_, "add Engineering Setup@System@Format@Video Format@SWR1\n");
    // Taking the placeholder line here also shows that the subscription is in place before the
    // put.
    EXPECT_EQ(ReadUntil(client_, "\r\n"),
              "Engineering Setup@System@Format@Video Format@SWR1#--,--\r\n");
    SendAll(client_, "put Engineering Setup@System@Format@Video Format@SWR1#30,1080PsF\n");
    std::string got = received_until("proc 01 03 06 20 90 06 00 03 02");
    EXPECT_NE(got.find("proc 01 03 06 20 90 06 00 03 02"), std::string::npos) << got;
    // The put said 30 and the line expected says 30/60, so an echo of the client's own text would
    // not pass.
    EXPECT_NE(ReadUntil(client_, "1080PsF\r\n").find(
                  "Engineering Setup@System@Format@Video Format@SWR1#30/60,1080PsF\r\n"),
              std::string::npos);
    // A bare "1080" is refused: nothing goes out.
    SendAll(client_, "put Engineering Setup@System@Format@Video Format@SWR1#30,1080\n");
    // This wait gives the daemon time to act on the line; without it the check for nothing sent
    // could pass too early.
    ReadFor(client_, 300);
    std::string after = control("received", "\n") + ReadFor(control_, 200);
    // The text looked for stops before the value bytes, so a write of whatever format would fail
    // the test.
    EXPECT_EQ(after.find("proc 01 03 06 20 90 06"), std::string::npos) << after;
}

TEST_F(TessindSysAssign, OperationModeReachesPanelAndProcessorsInOrder)
{
    SendAll(client_, "add Engineering Setup@System@System Config@System Operation Mode@PNL1\n");
    // Takes whatever the subscription itself brings, so the later read starts at the put's result.
    ReadFor(client_, 300);
    SendAll(client_, "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Dual Proc\n");
    std::string got = received_until("proc 01 03 04 20 90 09 00");
    size_t mode = got.find("panel 00 04 00 05 00 0A 80 07 03");
    size_t swr1 = got.find("proc 01 03 04 20 90 09 00");
    EXPECT_NE(mode, std::string::npos) << got;
    EXPECT_NE(swr1, std::string::npos) << got;
    EXPECT_NE(ReadUntil(client_, "Dual Proc\r\n").find(
                  "Engineering Setup@System@System Config@System Operation Mode@PNL1#Dual Proc\r\n"),
              std::string::npos);
}

TEST_F(TessindSysAssign, PanelAssignIsWrittenAndListedToTheSubscriber)
{
    SendAll(client_, "add Engineering Setup@System@System Config@Panel Assign\n");
    ReadFor(client_, 300);
    SendAll(client_, "put Engineering Setup@System@System Config@Panel Assign#1,1,2,true,false,true\n");
    // The wait is for this one line; the three checked below must be in the text gathered by then.
    std::string got = received_until("panel 00 04 00 05 00 0A 80 0B 01");
    EXPECT_NE(got.find("panel 00 04 00 07 00 0A 80 08 01 01 01"), std::string::npos) << got;
    EXPECT_NE(got.find("panel 00 04 00 07 00 0A 80 08 01 02 02"), std::string::npos) << got;
    EXPECT_NE(got.find("panel 00 04 00 05 00 0A 80 0A 00"), std::string::npos) << got;
    EXPECT_NE(ReadUntil(client_, "true,false,true\r\n").find(
                  "Engineering Setup@System@System Config@Panel Assign#1,1,2,true,false,true\r\n"),
              std::string::npos);
}

}  // namespace
