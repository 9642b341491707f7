// procsim's effects units answer the daemon's self-diagnosis reads as a healthy unit: each
// answer is the read with the unit's report appended and its byte count grown by it, in the
// form the daemon's decoder takes apart. Reads of another form get no default answer, and a
// stored item is answered from the store.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

using ProcsimUnitDiag = ProcsimForms;

Bytes read(uint8_t host, uint8_t item, Bytes key = {})
{
    Bytes m = {host, 0x08, 0, 0x01, 0x70, 0x00, item};
    m.insert(m.end(), key.begin(), key.end());
    m[2] = static_cast<uint8_t>(m.size() - 3);
    return m;
}

TEST_F(ProcsimUnitDiag, EachReadGetsTheHealthyReportInTheDecodersForm)
{
    const struct Case {
        uint8_t host, item;
        Bytes key, value;
    } cases[] = {
        {3, 0x14, {}, {0, 0, 0}},                    // utility status: fans, PSUs clear
        {4, 0x15, {2}, {0, 0}},                      // Ethernet: x echoed, link word
        {3, 0x16, {5}, {0, 0x00, 0x28}},             // board 5 OK, 40 degrees
        {6, 0x17, {2}, {0, 0, 0, 0x27, 0x10}},       // PSU 2 OK, 10000 h
        {5, 0x18, {0x11}, {0, 0, 0, 0x27, 0x10}},    // fan 11 OK, 10000 h
        {3, 0x37, {}, {0, 0, 0, 0, 0, 0}},           // six boards' function
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "host " << int(c.host) << " item " << std::hex << int(c.item));
        const Bytes r = read(c.host, c.item, c.key);
        send_item(proc_, r);
        const Bytes got = next_item(proc_);
        Bytes want = r;
        want.insert(want.end(), c.value.begin(), c.value.end());
        want[2] = static_cast<uint8_t>(want.size() - 3);
        EXPECT_EQ(got, want);
        // The decoder reads the value's length from the count: channel map, cmd1, two key
        // bytes and the value after the item.
        ASSERT_GE(got.size(), 7u);
        EXPECT_EQ(got[2] - 4u, got.size() - 7);
    }
}

TEST_F(ProcsimUnitDiag, OtherFormsAreNotAnsweredAndAStoredItemWins)
{
    const Bytes probe = read(3, 0x14);
    const Bytes probeAnswer = {3, 0x08, 7, 0x01, 0x70, 0x00, 0x14, 0, 0, 0};
    // Each odd read first, then the probe: the probe's answer is the next item.
    for (const Bytes& odd : {read(3, 0x14, {1}), read(3, 0x16), read(3, 0x19, {0}), read(7, 0x16, {0}),
                             Bytes{3, 0x08, 9, 0x01, 0x70, 0x00, 0x16, 0}}) {
        SCOPED_TRACE(odd.size());
        send_item(proc_, odd);
        send_item(proc_, probe);
        EXPECT_EQ(next_item(proc_), probeAnswer);
    }
    // Once a temperature is written, a read gets it from the store.
    send_item(proc_, read(3, 0x16, {1}));
    EXPECT_EQ(next_item(proc_).size(), 11u) << "the default first";
    const Bytes write = {3, 0x08, 8, 0x01, 0xF0, 0x00, 0x16, 1, 0xFF, 0x00, 0x5A};
    send_item(proc_, write);
    next_item(proc_);  // its change notice
    send_item(proc_, read(3, 0x16, {1}));
    const Bytes got = next_item(proc_);
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[8], 0xFF);
    EXPECT_EQ(got[10], 0x5A);
}

// The panel's own self-diagnosis answers as a healthy panel: its board function report (group
// 5) of the SCU and both DCUs (index 0 to 2) holds no fault bit, which the Error Status page
// would list as a board error.
TEST_F(ProcsimUnitDiag, ThePanelsBoardsReportNoFunctionFault)
{
    for (uint8_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(int(index));
        send_item(panel_, {0, 4, 0, 6, 0, 0x0B, 0x00, 0x1B, index, 5});
        EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 0x0B, 0x00, 0x1B, index, 5, 0}));
    }
}

}  // namespace
