// procsim's disk recorders, with the test playing the daemon on free ports: a file-list fetch is
// answered with its notices at the panel's pace, Load, New File and Unload report the device's
// current file, Cancel stops a fetch, a port is set up as the set-up pages would, and the
// panel's page request carries its device.
#include <cstring>

#include "procsim_fixture.h"

namespace {
using psfix::Bytes;

class ProcsimDdr : public psfix::ProcsimForms {
protected:
    struct Seen {
        Bytes item;
        int ticksBefore;
    };
    // The next item that is not a VD tick within ms, and how many ticks came before it.
    static Seen nextNotice(int fd, int ms = 2000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        int ticks = 0;
        while (std::chrono::steady_clock::now() < until) {
            Bytes m = next_item(fd, ms);
            if (!isTick(m))
                return {m, ticks};
            ++ticks;
        }
        return {{}, ticks};
    }
    static bool isTick(const Bytes& m) { return m.size() == 9 && m[5] == 0x0B && m[6] == 0x80 && m[7] == 0; }
};

// The device message of command cmd with the write bit and the data after the command.
Bytes device(int cmd, const Bytes& data)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + data.size()), 0, 14, (uint8_t)(0x80 | cmd >> 8), (uint8_t)cmd};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

Bytes name24(const std::string& s)
{
    Bytes b(24, 0);
    memcpy(b.data(), s.data(), s.size());
    return b;
}

Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ProcsimDdr, AFetchListsTheFilesAtThePanelsPace)
{
    ASSERT_EQ(control("ddr files 3 CLIP_A CLIP_B #CUE"), "ok");
    ASSERT_EQ(control("tick on"), "ok");
    send_item(panel_, device(0x2300, {2}));
    std::vector<Seen> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(nextNotice(panel_));
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].item, device(0x2302, {2, 0}));
    const char* names[] = {"CLIP_A", "CLIP_B", "#CUE"};
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(got[n].item, device(0x2303, cat({2, 0, (uint8_t)n, 0, 3, 0x20, 0x26, 0x12, (uint8_t)n, 0x09,
                                                   (uint8_t)n, 0, 0, 0, 0, (uint8_t)(0x10 + n), 0},
                                                  name24(names[n - 1]))))
            << n;
    EXPECT_EQ(got[4].item, device(0x2304, {2, 0}));
    // The panel paces them on its beat: the daemon's tally pass sees each one.
    for (const Seen& s : got)
        EXPECT_GE(s.ticksBefore, 1);
    // Nothing more, and the demand itself is not echoed.
    control("tick off");
    EXPECT_EQ(nextNotice(panel_, 300).item, Bytes{});

    // A device without files answers a start and a complete notice only.
    control("tick on");
    send_item(panel_, device(0x2300, {4}));
    EXPECT_EQ(nextNotice(panel_).item, device(0x2302, {4, 0}));
    EXPECT_EQ(nextNotice(panel_).item, device(0x2304, {4, 0}));
}

TEST_F(ProcsimDdr, LoadNewFileAndUnloadReportTheCurrentFile)
{
    control("ddr files 1 ONE TWO");
    send_item(panel_, device(0x2305, cat({0, 0}, name24("TWO"))));
    EXPECT_EQ(next_item(panel_), device(0x2307, cat({0}, name24("TWO"))));
    send_item(panel_, device(0x2305, cat({0, 1}, name24("src001"))));
    EXPECT_EQ(next_item(panel_), device(0x2307, cat({0}, name24("src001"))));
    send_item(panel_, device(0x2308, {0}));
    EXPECT_EQ(next_item(panel_), device(0x2307, cat({0}, name24(""))));
    // The new file is the list's last.
    control("tick on");
    send_item(panel_, device(0x2300, {0}));
    std::vector<Bytes> infos;
    for (Seen s = nextNotice(panel_); !s.item.empty() && s.item[7] != 0x04; s = nextNotice(panel_))
        if (s.item[7] == 0x03)
            infos.push_back(s.item);
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(Bytes(infos[2].begin() + 25, infos[2].end()), name24("src001"));
    EXPECT_EQ(infos[2][12], 3);  // the total
}

TEST_F(ProcsimDdr, ACancelDropsTheNoticesNotSentYet)
{
    control("ddr files 2 A B C D E F G H");
    send_item(panel_, device(0x2300, {1}));
    send_item(panel_, device(0x2301, {1}));
    control("status");  // both demands are taken before the beat starts
    control("tick on");
    EXPECT_EQ(nextNotice(panel_, 400).item, Bytes{});
}

TEST_F(ProcsimDdr, APortIsSetUpAndAnUnsetPortReadsNoAssign)
{
    ASSERT_EQ(control("ddr port 1 3 5 3"), "ok");
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 12, 0xB0, 0x00, 3, 3}));
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 10, 0x90, 0x31, 2, 4}));
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 10, 0x90, 0x32, 2, 4}));
    // The daemon's reads find the set-up port and the defaults of the others.
    const struct {
        Bytes read;
        uint8_t value;
    } reads[] = {
        {{0, 4, 0, 5, 0, 12, 0x30, 0x00, 3}, 3},    {{0, 4, 0, 5, 0, 10, 0x10, 0x31, 2}, 4},
        {{0, 4, 0, 5, 0, 12, 0x30, 0x10, 30}, 0},   {{0, 4, 0, 5, 0, 12, 0x30, 0x02, 7}, 0},
        {{0, 4, 0, 5, 0, 10, 0x10, 0x31, 59}, 255}, {{0, 4, 0, 5, 0, 10, 0x10, 0x32, 0}, 255},
    };
    for (const auto& r : reads) {
        send_item(panel_, r.read);
        Bytes want = r.read;
        want.push_back(r.value);
        want[3] = 6;
        EXPECT_EQ(next_item(panel_), want);
    }
    // A recorder's DDR type goes with its device type: ZD9P's own item, VDCP's on DCU2.
    ASSERT_EQ(control("ddr port 1 4 6 3 2"), "ok");
    for (int i = 0; i < 3; ++i)
        next_item(panel_);
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 12, 0xB3, 0x01, 4, 2}));
    ASSERT_EQ(control("ddr port 2 5 7 4 1"), "ok");
    for (int i = 0; i < 3; ++i)
        next_item(panel_);
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 12, 0xB4, 0x11, 5, 1}));
    // A port outside 1 to 30 is not a port: no answer.
    send_item(panel_, {0, 4, 0, 5, 0, 12, 0x30, 0x00, 31});
    EXPECT_EQ(next_item(panel_, 300), Bytes{});
}

TEST_F(ProcsimDdr, ThePageRequestCarriesItsDevice)
{
    ASSERT_EQ(control("ddr page 5332 7"), "ok");
    const std::string text = "Page#5332,D07";
    Bytes want = {0, 4, 0, (uint8_t)(text.size() + 2), 0, 5};
    want.insert(want.end(), text.begin(), text.end());
    EXPECT_EQ(next_item(panel_), want);
    ASSERT_EQ(control("ddr page 5333 12"), "ok");
    EXPECT_EQ(Bytes(next_item(panel_)).back(), 'C');
}

TEST_F(ProcsimDdr, BadLinesAreRefused)
{
    for (const char* bad : {"ddr", "ddr files", "ddr files 0 A", "ddr files 13 A", "ddr files x A",
                            "ddr files 1 ABCDEFGHIJKLMNOPQRSTUVWXY", "ddr port 3 1 1 3", "ddr port 1 31 1 3",
                            "ddr port 1 1 13 3", "ddr port 1 1 1 256", "ddr port 1 1 1", "ddr port 1 1 1 2 2",
                            "ddr port 1 1 1 3 256", "ddr page 5332 0",
                            "ddr page 53;2 1", "ddr page 5332", "ddr clear now"})
        EXPECT_EQ(control(bad).rfind("error", 0), 0u) << bad;
    EXPECT_EQ(next_item(panel_, 200), Bytes{});
}

}  // namespace
