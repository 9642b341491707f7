// The standard switcher rows through the parser: each line queues its switcher message, refused
// values queue nothing, and a subscriber gets the mirror's value as its word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/syspnl/sysconf.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrRows : public SwrQueueTest {};

TEST_F(SwrRows, LinesQueueTheirSwitcherMessages)
{
    // The fourth byte is the bank and the fifth selects the key, four apart: Key1 is 0xE2, so Key3
    // is 0xE2 + 2 * 4 = 0xEA. Words must match exactly, which is why both "chroma" and the bare
    // number 4 are refused although Chroma is sent as 4.
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put M/E-1@Key1@Type@Key Type#Chroma", {{1, 3, 4, 1, 0xE2, 5, 4}}},
        {"put M/E-2@Key3@Type@Key Type#Wipe Pattern", {{1, 3, 4, 2, 0xEA, 5, 136}}},
        {"put PGM/PST@DSK4@Type@Key Type#Linear", {{1, 3, 4, 0, 0xEE, 5, 2}}},
        {"put M/E-3 SUB@Key2@Type@Key Type#Luminance", {{1, 3, 4, 7, 0xE6, 5, 1}}},
        {"get M/E-1@Key1@Type@Key Type", {{1, 3, 3, 1, 0x62, 5}}},
        {"put M/E-1@Key4@Type@Key Source#Auto Select", {{1, 3, 4, 1, 0xEE, 1, 8}}},
        {"put P/P@Key2@Type@Key Source#Split", {{1, 3, 4, 0, 0xE6, 1, 1}}},
        {"put M/E-2@Key2@Type@Chroma Adjust@Mix Mode#Additive Mix", {{1, 3, 4, 2, 0xD1, 11, 1}}},
        {"put M/E-2@Key2@Type@Chroma Adjust@Mix Mode#Soft", {}},
        {"put M/E-1@Key1@Type@Key Type#chroma", {}},
        {"put M/E-1@Key1@Type@Key Type#4", {}},
        {"put Engineering Setup@Switcher@Config@Editor IF#TRZ-6444",
         {{1, 3, 4, 0x20, 0x92, 27, 1}}},
        {"put Engineering Setup@Switcher@Config@Logical M/E Assign#case3",
         {{1, 3, 4, 0x20, 0x91, 1, 3}}},
        {"put Engineering Setup@Switcher@Config@Switching Timing#Field 2",
         {{1, 3, 4, 0x20, 0x91, 0, 2}}},
        {"put Engineering Setup@Switcher@Config@Switching Timing#", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        // queued() also empties the queue, so each line is compared with its own messages alone.
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrRows, SubscriberGetsTheKeyTypeWord)
{
    ASSERT_EQ(process_client_command("add M/E-1@Key2@Type@Key Type", 4), 0);
    // The result is dropped: this clears the switcher queue after the subscription, and the checks
    // below look at client 4's queue.
    queued();
    Bytes echo = {1, 3, 4, 1, 0xE6, 5, 5};
    // The mirror is handed a buffer of the full message size, while the count byte still says 4.
    echo.resize(BRIDGE_MSG_MAX);
    // Stores value 5 for bank 1, Key2 (0xE6) as a switcher echo would; the tally pass then turns
    // the stored value into client 4's line.
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, echo.data()), 0);
    read_tallydata();
    // This has to be an ASSERT, since the next statement dereferences the head.
    ASSERT_NE(Clientsendqueue[4].head, nullptr);
    EXPECT_EQ(std::string(Clientsendqueue[4].head->data, (size_t)Clientsendqueue[4].head->length),
              "M/E-1@Key2@Type@Key Type#Color Vector\r\n");
}

}  // namespace
