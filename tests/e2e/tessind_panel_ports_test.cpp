// The daemon and procsim as real processes: panel rows of the text link reach the panel as
// their bytes, and the panel's echo of a knob write reaches the knob's subscribers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The links, not the initial read, are under test: it would add its own traffic.
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        control_ = connect_port(9811);
        ASSERT_GE(control_, 0);
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(control("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n"), "ok\nok\nok\n");
    }
    void TearDown() override
    {
        if (control_ >= 0) close(control_);
        tessind_.stop();
        sim_.stop();
    }

    static int connect_port(int port) { return ConnectPort(port); }
    static void send_text(int fd, const std::string& s) { SendAll(fd, s); }
    static std::string read_until(int fd, const std::string& want) { return ReadUntil(fd, want); }

    std::string control(const std::string& lines, const std::string& until = "ok\n")
    {
        send_text(control_, lines + "\n");
        return read_until(control_, until);
    }

    // Everything procsim received from the daemon until `want` shows.
    std::string received_until(const std::string& want)
    {
        std::string got;
        Eventually([&] {
            got += control("received", "\n");
            got += ReadFor(control_, 50);
            return got.find(want) != std::string::npos;
        });
        return got;
    }

    int client()
    {
        int fd = connect_port(10001);
        EXPECT_GE(fd, 0);
        return fd;
    }

    TestRoot root_;
    Proc sim_, tessind_;
    int control_ = -1;
};

TEST_F(TessindPanel, KnobPutReachesThePanelAndItsEchoTheSubscriber)
{
    int watcher = client(), writer = client();
    send_text(watcher, "add Panel@Common@Knob2\n");
    EXPECT_NE(received_until("panel 00 04 00 05 00 0B 00 01 02").find("panel 00 04 00 05 00 0B 00 01 02"),
              std::string::npos);
    send_text(writer, "put Panel@Common@Knob2#-5\n");
    std::string got = received_until("panel 00 04 00 07 00 0B 80 01 02 FF FB");
    EXPECT_NE(got.find("panel 00 04 00 07 00 0B 80 01 02 FF FB\n"), std::string::npos) << got;
    EXPECT_EQ(read_until(watcher, "\r\n"), "Panel@Common@Knob2#-5\r\n");
    close(watcher);
    close(writer);
}

TEST_F(TessindPanel, IpAddressIsSentOnlyWhenItParses)
{
    int a = client();
    control("received", "\n");
    send_text(a, "put Panel@IP Address@Menu CPU#10.1.2\nput Panel@IP Address@Menu CPU#256.0.0.1\n"
                 "put Panel@IP Address@Menu CPU#10.1.2.3\n");
    std::string got = received_until("panel 00 04 00 06 00 09 8A 01 02 03");
    EXPECT_NE(got.find("panel 00 04 00 06 00 09 8A 01 02 03\n"), std::string::npos) << got;
    // The refused texts left nothing: the only aid 9 message is the good one.
    EXPECT_EQ(got.find("00 09"), got.rfind("00 09")) << got;
    // The panel reports its new address; a read then gets it back.
    int b = client();
    send_text(b, "get Panel@IP Address@Menu CPU\n");
    EXPECT_EQ(read_until(b, "\r\n"), "Panel@IP Address@Menu CPU#10.1.2.3\r\n");
    close(a);
    close(b);
}

TEST_F(TessindPanel, ReferenceChannelPutIsSentAndKeptForReads)
{
    int a = client(), b = client();
    control("received", "\n");
    send_text(a, "put Info@FXU@RefCH#0C\n");
    std::string got = received_until("panel 00 04 00 07 00 08 81 00 00 00 04");
    EXPECT_NE(got.find("panel 00 04 00 07 00 08 81 00 00 00 04\n"), std::string::npos) << got;
    send_text(b, "get Info@FXU@RefCH\n");
    EXPECT_EQ(read_until(b, "\r\n"), "Info@FXU@RefCH#00000004\r\n");
    close(a);
    close(b);
}

// The key, transition and ten-key rows travel as their bytes; the panel's echo reaches a
// subscriber in the row's own form (the Region Select rows have no read form: echo only).
TEST_F(TessindPanel, KeyAndTenKeyRowsTravelAndTheirEchoesReadBack)
{
    const std::string dsk = "Engineering Setup@Panel@Config@DSK Fader Assign@Button Assign@1st Module@Key3";
    const std::string ten = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@3";
    const std::string dur = "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@DEV1";
    const std::string buttons = "Engineering Setup@Panel@Config@DSK Fader Assign@Button Assign@";
    const std::string fader = "Engineering Setup@Panel@Config@DSK Fader Assign@Fader Assign@";
    const struct {
        std::string path, value, bytes, echo;  // echo "": no subscriber
    } cases[] = {
        {dsk, "M/E-2,Key4", "panel 00 04 00 08 00 0A 90 12 00 02 02 03", dsk + "#M/E-2,Key4"},
        // The other DSK fader modules' key buttons (module, key) and the modules' faders.
        {buttons + "2nd Module@Key1", "M/E-3,Key2", "panel 00 04 00 08 00 0A 90 12 01 00 03 01",
         buttons + "2nd Module@Key1#M/E-3,Key2"},
        {buttons + "3rd Module@Key2", "P/P,Key4", "panel 00 04 00 08 00 0A 90 12 02 01 00 03",
         buttons + "3rd Module@Key2#P/P,Key4"},
        {buttons + "4th Module@Key4", "M/E-1,Key1", "panel 00 04 00 08 00 0A 90 12 03 03 01 00",
         buttons + "4th Module@Key4#M/E-1,Key1"},
        {fader + "2nd Module", "Disable", "panel 00 04 00 06 00 0A 90 1C 01 FF", fader + "2nd Module#Disable"},
        {fader + "4th Module", "Key3", "panel 00 04 00 06 00 0A 90 1C 03 02", fader + "4th Module#Key3"},
        {ten, "USER1,No Assign,FXU2,No Assign", "panel 00 04 00 09 00 0A 90 30 03 04 FF 21 FF",
         ten + "#USER1,No Assign,FXU2,No Assign"},
        {dur, "3601", "panel 00 04 00 09 00 0A 90 21 00 00 02 00 01", dur + "#3601"},
        {"Key Frame@Region Select@Region Enable@FXU2", "true", "panel 00 04 00 06 00 0B 80 16 21 01", ""},
        {"Key Frame@Region Select@Ref Region Set", "USER1", "panel 00 04 00 06 00 0B 80 15 00 04", ""},
    };
    for (const auto& c : cases) {
        int watcher = -1;
        if (!c.echo.empty()) {
            watcher = client();
            send_text(watcher, "add " + c.path + "\n");
        }
        control("received", "\n");
        int writer = client();
        send_text(writer, "put " + c.path + "#" + c.value + "\n");
        std::string got = received_until(c.bytes);
        const bool arrived = got.find(c.bytes + "\n") != std::string::npos;
        EXPECT_TRUE(arrived) << c.path << "\n" << got;
        // A line the daemon refused has no echo to wait for.
        if (watcher >= 0 && arrived) {
            std::string line;
            for (int i = 0; i < 5 && line != c.echo + "\r\n"; ++i)
                line = read_until(watcher, "\r\n");
            EXPECT_EQ(line, c.echo + "\r\n");
        }
        if (watcher >= 0)
            close(watcher);
        close(writer);
    }
}

}  // namespace
