// The daemon and procsim as real processes with stand-in plug-in editors on TCP 10003: the
// port follows the panel link, editors get the item set once the initial reads are done and
// every change of a marked item after that, editor messages reach the panel as they are, and
// the panel's event messages take effect.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/pie_peer.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {
using Bytes = std::vector<uint8_t>;

Bytes inner(const Bytes& frame) { return Bytes(frame.begin() + 10, frame.end()); }

bool hasMessage(const std::vector<Bytes>& frames, const Bytes& msg)
{
    for (const Bytes& f : frames)
        if (f.size() > 10 && inner(f) == msg)
            return true;
    return false;
}

class TessindEditor : public ::testing::Test {
protected:
    void start(const std::string& ini)
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", ini);
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs());
        ASSERT_TRUE(control_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(control_.send("wait panel 15000\nwait proc 15000\n", "ok\nok\n"), "ok\nok\n");
    }
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    bool logHas(const std::string& what, int ms = kEventWaitMs)
    {
        return Eventually([&] { return log().find(what) != std::string::npos; }, ms);
    }
    // Two editors connected, each with its first n frames.
    static void connectTwo(PieEditorPeer& a, PieEditorPeer& b, size_t n)
    {
        ASSERT_TRUE(a.connect());
        ASSERT_TRUE(b.connect());
        ASSERT_TRUE(a.waitFrames(n));
        ASSERT_TRUE(b.waitFrames(n));
    }
    // Pumps both until each holds a frame that pred accepts.
    static bool bothGet(PieEditorPeer& a, PieEditorPeer& b,
                        const std::function<bool(const std::vector<Bytes>&)>& pred)
    {
        return Eventually([&] {
            a.pump(20);
            b.pump(20);
            return pred(a.frames()) && pred(b.frames());
        });
    }
    // A text client registered for the status reports.
    Fd reportClient()
    {
        Fd fd(ConnectPort(10001));
        EXPECT_GE(fd.get(), 0);
        SendAll(fd, "put Info@Status Report#true\n");
        return fd;
    }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl control_;
};

const char kPanelDone[] = "pnl_init_read: Panel Initial Read Finished";
const char kSwr1Done[] = "qlx_init_read: Switcher[1] Initial Read Finished";

TEST_F(TessindEditor, AnEditorWaitsForTheInitialReadsThenGetsTheAddressFirst)
{
    start("PieProcDataCnt=1\n");
    PieEditorPeer ed;
    ASSERT_TRUE(ed.connect());
    ASSERT_TRUE(logHas("accept_inet_plug_in_editor: pie_fd[0] == "));
    // Nothing arrives while the reads of the panel and switcher 1 run.
    bool done = false;
    for (int i = 0; i < kInitialReadWaitMs / 20 && !done; ++i) {
        ed.pump(20);
        std::string l = log();
        done = l.find(kPanelDone) != std::string::npos && l.find(kSwr1Done) != std::string::npos;
        if (!done) {
            ASSERT_TRUE(ed.frames().empty()) << "a frame before the initial reads ended";
        }
    }
    ASSERT_TRUE(done) << log();
    const std::string l = log();
    EXPECT_LT(l.find("accept_inet_plug_in_editor: pie_fd[0]"), l.find(kPanelDone))
        << "the editor was there before the reads ended";
    ASSERT_TRUE(ed.waitFrames(3, kEventWaitMs));
    // The panel's address as the initial read got it, in the editor frame, byte for byte.
    EXPECT_EQ(ed.frames()[0], (Bytes{0x00, 0x12, 0x00, 0x04, 0x00, 0x0E, 0xF0, 0x01, 0x00, 0x0A,
                                     0x00, 0x04, 0x00, 0x06, 0x00, 0x09, 10, 1, 0, 1}));
    // Then the video format (bit 15 of its command set) and the first output port of DCU 1.
    EXPECT_EQ(inner(ed.frames()[1]).size(), 11u);
    EXPECT_EQ(inner(ed.frames()[1])[6], 0x80);
    EXPECT_EQ(inner(ed.frames()[1])[7], 0x06);
    EXPECT_EQ(inner(ed.frames()[2]), (Bytes{0, 4, 0, 7, 0, 0x0C, 0xA4, 0x00, 0x00, 0x01, 0x00}));
}

TEST_F(TessindEditor, TheWholeSetArrivesAndEndsWithTheLastRow)
{
    start("InitialRead=0\nPieProcDataCnt=100\n");
    PieEditorPeer ed;
    ASSERT_TRUE(ed.connect());
    const Bytes last = {0, 4, 0, 6, 0, 0x0C, 0xB4, 0x13, 30, 0};
    ASSERT_TRUE(Eventually([&] {
        ed.pump(20);
        return hasMessage(ed.frames(), last);
    }, kEventWaitMs)) << ed.frames().size();
    // Every panel row of the set: address, video format, 2 x 270 output ports, 50 GPI outputs,
    // 16 serial rows of 30 ports, 2 serial statuses, 3 x 60 set-up bytes, 3 single bytes.
    EXPECT_GE(ed.frames().size(), 1u + 1 + 540 + 50 + 480 + 2 + 180 + 3);
    for (const Bytes& f : ed.frames()) {
        ASSERT_GE(f.size(), 14u);
        EXPECT_EQ(f[0] << 8 | f[1], (int)f.size() - 2);
        EXPECT_EQ(f[6] << 8 | f[7], 0xF001);
    }
}

TEST_F(TessindEditor, MarkedChangesReachTwoEditorsUntilBothLeave)
{
    start("InitialRead=0\nPieProcDataCnt=1\n");
    PieEditorPeer a, b;
    // Two frames each: the address and the video format, whose item is then marked.
    connectTwo(a, b, 2);
    const Bytes change = {0x00, 0x04, 0x00, 0x07, 0x00, 0x0A, 0x80, 0x06, 0x01, 0x02, 0x03};
    ASSERT_EQ(control_.send("send panel 00 04 00 07 00 0A 80 06 01 02 03\n"), "ok\n");
    ASSERT_TRUE(bothGet(a, b, [&](const std::vector<Bytes>& f) { return hasMessage(f, change); }))
        << a.frames().size() << " " << b.frames().size();
    a.close();
    b.close();
    ASSERT_TRUE(logHas("pie_data_set_inquiry: no editor left, the editor marks are cleared."));
    // No editor now; a new one starts with the item set, not with a forwarded change.
    ASSERT_EQ(control_.send("send panel 00 04 00 07 00 0A 80 06 04 05 06\n"), "ok\n");
    PieEditorPeer c;
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.waitFrames(1));
    EXPECT_EQ(inner(c.frames()[0])[5], 9) << "the address comes first";
}

// A switcher 1 source-name write as procsim sends it (class 0, signal 4 = source 5), and the
// same message as an editor receives it.
std::string nameLine(const char* hex) { return std::string("send proc 01 03 15 20 B5 00 00 04 ") + hex + "\n"; }
Bytes nameMsg(const std::string& name)
{
    Bytes m = {0x01, 0x03, 0x15, 0x20, 0xB5, 0x00, 0x00, 0x04};
    m.resize(24, 0);
    std::copy(name.begin(), name.end(), m.begin() + 8);
    return m;
}
// Index of the first frame carrying msg, or the frame count when none does.
size_t firstAt(const std::vector<Bytes>& frames, const Bytes& msg)
{
    size_t i = 0;
    while (i < frames.size() && !(frames[i].size() > 10 && inner(frames[i]) == msg))
        ++i;
    return i;
}

TEST_F(TessindEditor, MarkedSwitcherChangesReachTwoEditorsUntilBothLeave)
{
    start("InitialRead=0\nPieProcDataCnt=100\n");
    ASSERT_EQ(control_.send(nameLine("43 61 6D 20 35 00 00 00 00 00 00 00 00 00 00 00")), "ok\n");
    PieEditorPeer a, b;
    ASSERT_TRUE(a.connect());
    ASSERT_TRUE(b.connect());
    // The switcher rows of the set: source 5's name in its write form, without its terminator,
    // and every crosspoint pair.
    const Bytes readForm = {0x01, 0x03, 0x0A, 0x20, 0xB5, 0x00, 0x00, 0x04, 'C', 'a', 'm', ' ', '5'};
    auto pairFrames = [](const std::vector<Bytes>& f) {
        return std::count_if(f.begin(), f.end(), [](const Bytes& x) {
            return x.size() == 26 && x[11] == 3 && x[13] == 0x20 && x[14] == 0xB0;
        });
    };
    ASSERT_TRUE(bothGet(a, b, [&](const std::vector<Bytes>& f) {
        return hasMessage(f, readForm) && pairFrames(f) == 128;
    })) << a.frames().size() << " " << b.frames().size();

    // A change reaches both editors, each with its own copy; the same name again does not.
    const Bytes renamed = nameMsg("Camera 5");
    ASSERT_EQ(control_.send(nameLine("43 61 6D 65 72 61 20 35 00 00 00 00 00 00 00 00")), "ok\n");
    ASSERT_TRUE(bothGet(a, b, [&](const std::vector<Bytes>& f) { return hasMessage(f, renamed); }));
    ASSERT_EQ(control_.send(nameLine("43 61 6D 65 72 61 20 35 00 00 00 00 00 00 00 00")), "ok\n");
    // A crosspoint pair change behind it: once it is there, the repeated name was handled.
    const Bytes reassigned = {0x01, 0x03, 0x0D, 0x20, 0xB0, 0x00, 0x00, 0x03,
                              0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x09};
    ASSERT_EQ(control_.send("send proc 01 03 0D 20 B0 00 00 03 00 01 00 00 00 05 00 09\n"), "ok\n");
    ASSERT_TRUE(bothGet(a, b, [&](const std::vector<Bytes>& f) { return hasMessage(f, reassigned); }));
    EXPECT_EQ(std::count(a.frames().begin(), a.frames().end(),
                         a.frames()[firstAt(a.frames(), renamed)]), 1)
        << "an unchanged name is not forwarded";

    a.close();
    b.close();
    ASSERT_TRUE(logHas("pie_data_set_inquiry: no editor left, the editor marks are cleared."));
    // A new editor starts its set from the top; a change sent before its set reaches the name
    // is not forwarded to it, the marks having gone with the two others.
    PieEditorPeer c;
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.waitFrames(1));
    const Bytes again = nameMsg("Camera 6");
    ASSERT_EQ(control_.send(nameLine("43 61 6D 65 72 61 20 36 00 00 00 00 00 00 00 00")), "ok\n");
    ASSERT_TRUE(Eventually([&] {
        c.pump(20);
        return pairFrames(c.frames()) == 128;
    }, kEventWaitMs)) << c.frames().size();
    const size_t own = std::min(firstAt(c.frames(), {0x01, 0x03, 0x0D, 0x20, 0xB5, 0x00, 0x00,
                                                      0x04, 'C', 'a', 'm', 'e', 'r', 'a', ' ', '6'}),
                                firstAt(c.frames(), {0x01, 0x03, 0x0D, 0x20, 0xB5, 0x00, 0x00,
                                                      0x04, 'C', 'a', 'm', 'e', 'r', 'a', ' ', '5'}));
    ASSERT_LT(own, c.frames().size()) << "the set carries the name";
    EXPECT_GE(firstAt(c.frames(), again), own) << "forwarded before the set had marked it again";
}

TEST_F(TessindEditor, DropPanelClosesTheEditorsAndThePortRestoreOpensIt)
{
    start("InitialRead=0\n");
    PieEditorPeer a, b;
    connectTwo(a, b, 1);
    ASSERT_EQ(control_.send("drop panel\n"), "ok\n");
    EXPECT_TRUE(a.closedWithin(3000));
    EXPECT_TRUE(b.closedWithin(3000));
    ASSERT_TRUE(logHas("pie_data_set_inquiry: no editor left, the editor marks are cleared."));
    EXPECT_LT(ConnectPort(10003, 5), 0) << "the port is closed with the panel link";
    ASSERT_EQ(control_.send("restore panel\nwait panel 15000\nwait proc 15000\n", "ok\nok\nok\n"),
              "ok\nok\nok\n");
    PieEditorPeer c;
    EXPECT_TRUE(c.connect());
    EXPECT_TRUE(c.waitFrames(1));
}

TEST_F(TessindEditor, EditorMessagesReachThePanelUnchangedAndLongOnesAreRefused)
{
    start("InitialRead=0\n");
    PieEditorPeer ed;
    ASSERT_TRUE(ed.connect());
    control_.received();
    ed.sendMessage({0x00, 0x04, 0x00, 0x04, 0xF0, 0x00, 0x12, 0x34});
    std::string got = control_.receivedUntil("panel 00 04 00 04 F0 00 12 34");
    EXPECT_NE(got.find("panel 00 04 00 04 F0 00 12 34\n"), std::string::npos) << got;
    // Too long, empty, and a message in two pieces: the connection stays.
    Bytes big(2055, 0x11);
    big[0] = 0;
    big[1] = 4;
    ed.sendMessage(big);
    ed.sendRaw({0x00, 0x00});
    ed.sendMessage({0x7E});
    ed.sendRaw({0x00, 0x05, 0x00, 0x04});
    usleep(100 * 1000);
    ed.sendRaw({0x00, 0x01, 0x56});
    got = control_.receivedUntil("panel 00 04 00 01 56");
    EXPECT_NE(got.find("panel 00 04 00 01 56\n"), std::string::npos) << got;
    EXPECT_EQ(got.find("panel 00 04 11 11"), std::string::npos) << "the long one is not sent";
    EXPECT_NE(got.find("panel 7E\n"), std::string::npos) << "one byte passes as it is: " << got;
    EXPECT_TRUE(logHas("process_pie_command: message of [2055] bytes too long, dropped."));
    EXPECT_FALSE(ed.closedWithin(200));
}

TEST_F(TessindEditor, TheThirtySecondEditorIsRefused)
{
    start("InitialRead=0\n");
    std::vector<PieEditorPeer> eds(32);
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(eds[(size_t)i].connect()) << i;
    ASSERT_TRUE(logHas("accept_inet_plug_in_editor: pie_fd[30] == "));
    ASSERT_TRUE(eds[31].connect());
    EXPECT_TRUE(eds[31].closedWithin(3000));
    // The others stay, and a freed slot is taken again (the lowest free one).
    eds[4].close();
    ASSERT_TRUE(logHas("pie_fd[4] == [")) << "the daemon let the slot go";
    PieEditorPeer again;
    ASSERT_TRUE(again.connect());
    EXPECT_TRUE(logHas("accept_inet_plug_in_editor: pie_fd[4] == "));
    EXPECT_FALSE(again.closedWithin(200));
    EXPECT_FALSE(eds[0].closedWithin(50));
}

TEST_F(TessindEditor, APanelMessageForEditorsReachesEachEditor)
{
    start("InitialRead=0\nPieProcDataCnt=1\n");
    PieEditorPeer a, b;
    connectTwo(a, b, 1);
    ASSERT_EQ(control_.send("send panel 00 04 00 04 F0 00 AB CD\n"), "ok\n");
    const Bytes want = {0x00, 0x08, 0x00, 0x04, 0x00, 0x04, 0xF0, 0x00, 0xAB, 0xCD};
    EXPECT_TRUE(bothGet(a, b, [&](const std::vector<Bytes>& f) {
        return std::find(f.begin(), f.end(), want) != f.end();
    }));
}

TEST_F(TessindEditor, PanelEventsFromTheLink)
{
    start("InitialRead=0\nControlNetGateway=10.1.0.254\n");
    Fd reports = reportClient();
    // Raw bytes after the registration: once the panel has them, the registration is in place.
    control_.received();
    SendAll(reports, "raw 00 01 02\n");
    ASSERT_NE(control_.receivedUntil("panel 00 01 02\n").find("panel 00 01 02\n"), std::string::npos);
    ASSERT_EQ(control_.send("send panel 00 04 00 04 00 07 00 00\n"
                            "send panel 00 04 00 04 00 07 00 05\n"
                            "send panel 00 04 00 07 00 06 03 00 12 00 FF\n",
                            "ok\nok\nok\n"),
              "ok\nok\nok\n");
    std::string lines = ReadUntil(reports, "0012,00FF\r\n", kEventWaitMs);
    EXPECT_NE(lines.find("WARNING@Panel Error Status#0000\r\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("WARNING@Panel Error Status#0005\r\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("INFORMATION@PNL File Process Progress#0012,00FF\r\n"), std::string::npos)
        << lines;
    // The address: too short refused; whole, stored and the network configured.
    ASSERT_EQ(control_.send("send panel 00 04 00 05 00 09 0A 01 00\n"
                            "send panel 00 04 00 06 00 09 0A 01 00 09\n",
                            "ok\nok\n"),
              "ok\nok\n");
    auto network = [&] {
        std::vector<std::string> out;
        for (const std::string& c : root_.calls())
            if (c.rfind("ifconfig ", 0) == 0 || c.rfind("route ", 0) == 0)
                out.push_back(c);
        return out;
    };
    EXPECT_TRUE(Eventually([&] { return network().size() >= 2; }));
    EXPECT_EQ(network(), (std::vector<std::string>{
                             "ifconfig eth1 10.1.0.9 broadcast 10.1.0.255 netmask 255.255.255.0",
                             "route add default gw 10.1.0.254"}));
}
}  // namespace
