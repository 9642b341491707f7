// procsim's key-frame timelines, with the test playing the daemon on free ports: region
// requests are answered from the store the control lines fill (empty values otherwise), the
// closing request with the selection, and any timeline message can be sent.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;
using ProcsimTimeline = ProcsimForms;

// A panel timeline message of id with data.
Bytes timeline(int id, const Bytes& data)
{
    const size_t count = data.size() + 3;
    Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, 0x10, 0x00, (uint8_t)id};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

Bytes effect(int code, int effectNo)
{
    Bytes b(39, 0);
    b[0] = (uint8_t)code;
    b[2] = (uint8_t)effectNo;
    for (int i = 3; i < 11; ++i)
        b[i] = 'E';
    return b;
}
}  // namespace

TEST_F(ProcsimTimeline, RegionRequestsAreAnsweredFromTheStore)
{
    Bytes stored = effect(1, 42);
    std::string line = "timeline store 11";
    for (uint8_t b : stored) {
        char t[4];
        snprintf(t, sizeof t, " %02X", b);
        line += t;
    }
    ASSERT_EQ(control(line), "ok");
    ASSERT_EQ(control("timeline store 10 01 00 00 01 00 00 05 00 02 01 00 00"), "ok");
    ASSERT_EQ(control("timeline store 02 01 02 00 00 00 00 00"), "ok");

    send_item(panel_, timeline(0x82, {1, 1, 1, 0}));
    EXPECT_EQ(next_item(panel_), timeline(0x11, stored));
    EXPECT_EQ(next_item(panel_), timeline(0x10, {1, 0, 0, 1, 0, 0, 5, 0, 2, 1, 0, 0}));

    // A region with nothing stored answers its code and empty values.
    send_item(panel_, timeline(0x82, {1, 16, 1, 0}));
    Bytes empty(39, 0);
    empty[0] = 16;
    for (int i = 3; i < 11; ++i)
        empty[i] = '-';
    EXPECT_EQ(next_item(panel_), timeline(0x11, empty));
    Bytes run(12, 0);
    run[0] = 16;
    EXPECT_EQ(next_item(panel_), timeline(0x10, run));

    // The closing request, with or without a sub region, gets the selection.
    send_item(panel_, timeline(0x81, {}));
    EXPECT_EQ(next_item(panel_), timeline(0x02, {1, 2, 0, 0, 0, 0, 0}));
    send_item(panel_, timeline(0x81, {5}));
    EXPECT_EQ(next_item(panel_), timeline(0x02, {1, 2, 0, 0, 0, 0, 0}));
    // Other timeline ids are taken without an answer (and never echoed as writes).
    send_item(panel_, timeline(0x86, {1, 2}));
    EXPECT_EQ(next_item(panel_, 300), Bytes{});
}

TEST_F(ProcsimTimeline, ControlLinesSendAnyTimelineAndRefuseBadOnes)
{
    ASSERT_EQ(control("timeline send 10 01 00 00 01 00 00 07 00 03 01 00 81"), "ok");
    EXPECT_EQ(next_item(panel_), timeline(0x10, {1, 0, 0, 1, 0, 0, 7, 0, 3, 1, 0, 0x81}));
    ASSERT_EQ(control("timeline send 44"), "ok");
    EXPECT_EQ(next_item(panel_), timeline(0x44, {}));
    for (const char* bad : {"timeline", "timeline store 33 01", "timeline store 10", "timeline send",
                            "timeline send 1000 01", "timeline send 10 0G", "timeline run"})
        EXPECT_EQ(control(bad).rfind("error ", 0), 0u) << bad;
    ASSERT_EQ(control("timeline store 02 07 00 00 00 00 00 00"), "ok");
    ASSERT_EQ(control("timeline clear"), "ok");
    send_item(panel_, timeline(0x81, {}));
    EXPECT_EQ(next_item(panel_), timeline(0x02, Bytes(7, 0)));
}
