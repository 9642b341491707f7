// The processed-key rows through the parser: the channel selection from the allocation bytes,
// override, monitor channels, external processed key, the status text and the FM feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_pkey.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Checks how processed-key lines turn into messages of address 0x28 and how that address's
// messages read back as text. alloc() fills the cache with one byte per channel; a selection put
// then works out the key's whole new channel list from those bytes and sends the list, not just
// the change. Each allocation byte holds an on-air mark in 0x80, the M/E number in the rest of the
// high half and a key code in the low half. The remaining tests cover the status text, the key
// codes and the read direction.
class SwrProcKey : public SwrQueueTest {
protected:
    // The eight bytes plus address and command make the count byte 10, so a vector of another size
    // would not match the header.
    void alloc(const Bytes& eight)
    {
        Bytes m = {1, 3, 10, 0x28, 0xA0};
        m.insert(m.end(), eight.begin(), eight.end());
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
};

// A sent list is the M/E and key index, then a count, then up to four channel numbers from zero
// with F in the free places. Channels 3 and 5 of M/E-2 Key1 give 0x20, 0x22, 0x4F, 0xF0: count 2,
// channels 2 and 4. An override adds 0x80 to the first byte. In the DSK1 row channels 1 to 4 fill
// all four places, so neither 5 nor 8 is listed.
TEST_F(SwrProcKey, ChannelSelectionListsTheKeysChannels)
{
    struct {
        Bytes alloc;
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // M/E-2 Key1 (code 6) owns channel 5 and takes free channel 3.
        {{0, 0, 0, 0, 0x26, 0, 0, 0}, "put M/E-2@Key1@Processed Key@FXU Select@FXU3#true",
         {{1, 3, 6, 0x28, 0xA2, 0x20, 0x22, 0x4F, 0xF0}}},
        // Its last channel deselected.
        {{0, 0, 0, 0, 0x26, 0, 0, 0}, "put M/E-2@Key1@Processed Key@FXU Select@FXU5#false",
         {{1, 3, 6, 0x28, 0xA2, 0x20, 0x0F, 0xFF, 0xF0}}},
        // Another key's channel: a plain select leaves it, an override takes it.
        {{0x17, 0, 0, 0, 0, 0, 0, 0}, "put M/E-1@Key4@Processed Key@FXU Select@FXU1#true",
         {{1, 3, 6, 0x28, 0xA2, 0x13, 0x0F, 0xFF, 0xF0}}},
        {{0x17, 0, 0, 0, 0, 0, 0, 0}, "put M/E-1@Key4@Processed Key@Override@FXU1#true",
         {{1, 3, 6, 0x28, 0xA2, 0x93, 0x10, 0xFF, 0xF0}}},
        // An on-air channel of the key still counts as its own.
        {{0x86, 0x06, 0x06, 0x06, 0x06, 0, 0, 0}, "put PGM/PST@DSK1@Processed Key@FXU Select@FXU8#true",
         {{1, 3, 6, 0x28, 0xA2, 0x00, 0x40, 0x12, 0x30}}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, "get M/E-1@Key1@Processed Key@FXU Select@FXU1", {}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, "put M/E-1 BOTH@Key1@Processed Key@FXU Select@FXU1#true", {}},
        // Monitor channels 1 to 8 only.
        {{}, "put M/E-1@Key1@Processed Key@Monitor#3", {{1, 3, 4, 0x28, 0xA3, 0x52, 0xD2}}},
        {{}, "put M/E-1@Key1@Processed Key@Monitor#0", {}},
        {{}, "put M/E-1@Key1@Processed Key@Monitor#9", {}},
        {{}, "get M/E-1@Key1@Processed Key@Monitor", {{1, 3, 2, 0x28, 0x23}}},
        {{}, "put M/E-3@Key2@Processed Key@Ext Proc Key#true", {{1, 3, 4, 0x28, 0xA8, 3, 1}}},
        {{}, "put M/E-3@Key2@Processed Key@FM Feed#true", {{1, 3, 4, 0x28, 0xA9, 3, 1}}},
        {{}, "put M/E-3@Key2@Processed Key@FM Feed#false", {{1, 3, 4, 0x28, 0xA9, 0xFF, 1}}},
        {{}, "get M/E-3@Key2@Processed Key@FXU Status", {{1, 3, 2, 0x28, 0x20}}},
        {{}, "put M/E-3@Key2@Processed Key@FXU Status#1", {}},
    };
    for (const auto& c : cases) {
        // Rows with an empty allocation keep the bytes of the row before; their messages do not
        // depend on them.
        if (!c.alloc.empty()) alloc(c.alloc);
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrProcKey, StatusTextAndKeyCodes)
{
    struct {
        Bytes alloc;
        const char* text;
    } cases[] = {
        {{0x97, 0, 0, 0, 0, 0, 0, 0}, "11FFFFFFFFFFFFFF_1"},
        {{0x01, 0x12, 0x33, 0x04, 0x75, 0x8A, 0x0B, 0x8F}, "081031027309FFFF_160"},
    };
    // Each channel becomes two characters, M/E digit and key digit, or FF when there is no key to
    // show. After the underscore comes the on-air mask in decimal: 0x8A and 0x8F are channels 6
    // and 8, so 32 + 128 = 160.
    for (const auto& c : cases) {
        char text[64];
        qlx_fxul_status_text(c.alloc.data(), text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    int codes[] = {6, 7, 8, 9, 2, 3, 4, 5, 1, -1, -1};
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(qlx_fxul_keycode(k), codes[k]) << k;
    EXPECT_EQ(qlx_fxul_keycode(-1), -1);
}

TEST_F(SwrProcKey, ReadsOfTheLinkItems)
{
    EXPECT_EQ(echoed_line("M/E-1@Key1@Processed Key@FXU Status", {1, 3, 10, 0x28, 0xA0, 0x97, 0, 0, 0, 0, 0, 0, 0}, 0),
              "M/E-1@Key1@Processed Key@FXU Status#11FFFFFFFFFFFFFF_1\r\n");
    // Channels travel counted from zero, so the low half 4 reads as 5.
    EXPECT_EQ(echoed_line("M/E-1@Key1@Processed Key@Monitor", {1, 3, 4, 0x28, 0xA3, 0x54, 0xD4}, 1),
              "M/E-1@Key1@Processed Key@Monitor#5\r\n");
    EXPECT_EQ(echoed_line("M/E-3@Key2@Processed Key@Ext Proc Key", {1, 3, 4, 0x28, 0xA8, 3, 1}, 2),
              "M/E-3@Key2@Processed Key@Ext Proc Key#true\r\n");
    EXPECT_EQ(echoed_line("M/E-3@Key2@Processed Key@FM Feed", {1, 3, 4, 0x28, 0xA9, 3, 1}, 3),
              "M/E-3@Key2@Processed Key@FM Feed#true\r\n");
    // The same message that gives true for M/E-3 gives false here, because it names the one key
    // that has the feed.
    EXPECT_EQ(echoed_line("M/E-2@Key2@Processed Key@FM Feed", {1, 3, 4, 0x28, 0xA9, 3, 1}, 4),
              "M/E-2@Key2@Processed Key@FM Feed#false\r\n");
}

}  // namespace
