// Switcher mode queries, the self-diagnosis read list, operation hours and board configuration.
#include "menus/swr/modes.h"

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
#include "menus/swr/header.h"
#include "menus/syspnl/sysconf.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The mode travels as the last byte of a panel bridge message, and the 5 in its fourth byte
// matches the five bytes that follow. A failed ASSERT here leaves only this helper, so the calling
// test would go on in the old mode.
void set_panel_mode(int mode)
{
    uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)mode};
    ASSERT_GE(pnl_access(WR_DATA, msg), 0);
}

// swr: bit 0 switcher 1 assigned (number 1), bit 1 switcher 2 (number 2).
void set_connection(int swr)
{
    // The init has to come first: it leaves no connection record, as the end of
    // InfoRowsSendToTheNamedSwitcher relies on, so calling it after the lines below would drop
    // what they set.
    menu_encdec_init();
    gPnlOwnHostId = 9;
    SysConfCount = 1;
    // The record's id equals gPnlOwnHostId, which ties the one record to this panel.
    SysConf[0].conn_id = 9;
    // A zero marks an unassigned switcher: swr 3 gives {1, 2}, swr 1 gives {1, 0}.
    SysConf[0].host_id[0] = (swr & 1) ? 1 : 0;
    SysConf[0].host_id[1] = (swr & 2) ? 2 : 0;
}

// Tests change the mode and the connection without restoring them, which works because SetUp sets
// both again before each test.
class SwrModes : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        set_panel_mode(3);  // dual processors: both switchers take messages
        set_connection(3);
    }
};

TEST_F(SwrModes, ModeQueriesFollowThePanelMode)
{
    const struct {
        int mode, dualproc, single3g;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 1}};
    for (auto& c : cases) {
        set_panel_mode(c.mode);
        EXPECT_EQ(is_swr_dualprocmode(), c.dualproc) << c.mode;
        EXPECT_EQ(is_swr_singleproc3g(), c.single3g) << c.mode;
    }
}

TEST_F(SwrModes, FormatReadersTakeTheMirrorsBytes)
{
    // The first byte names the switcher and the third counts the bytes after it. Only switcher 2
    // gets a format, so the reader returns 4 for it and 0 for switcher 1.
    uint8_t fmt[BRIDGE_MSG_MAX] = {2, 3, 6, 0x20, 0x90, 6, 4, 0, 0};  // a 3-byte item
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, fmt), 0);
    EXPECT_EQ(qlx_read_videoformat(2), 4);
    EXPECT_EQ(qlx_read_videoformat(1), 0);
    // The item's last two bytes are an index and its value: index 2 reads back 1, while index 3
    // was not written and reads 0.
    uint8_t asp[BRIDGE_MSG_MAX] = {1, 3, 5, 0x20, 0x90, 7, 2, 1};
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, asp), 0);
    EXPECT_EQ(qlx_read_aspect(1, 2), 1);
    EXPECT_EQ(qlx_read_aspect(1, 3), 0);
}

TEST_F(SwrModes, SelfDiagnosisQueuesTheReadList)
{
    swr_read_self_diagnosis(2);
    std::vector<Bytes> q = queued();
    ASSERT_EQ(q.size(), 161u);
    // Each request carries 0x1B, the read form of the 0x9B used by the writes below. Group 0x0A,
    // the board configuration, must stay out of this list.
    for (const Bytes& m : q) {
        EXPECT_EQ(m[0], 2);
        EXPECT_EQ(m[3], 0x20);
        EXPECT_EQ(m[4], 0x1B);
        EXPECT_NE(m[5], 0x0A);
    }
    EXPECT_EQ(q.front(), (Bytes{2, 3, 4, 0x20, 0x1B, 0, 0}));
    swr_read_self_diag_ether(1);
    // queued() empties the queue as it returns it, so the count of 4 covers the second call alone.
    q = queued();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[3], (Bytes{1, 3, 4, 0x20, 0x1B, 0x0B, 4}));
}

TEST_F(SwrModes, InfoRowsSendToTheNamedSwitcher)
{
    // Operation hours take a unit and a hex count, split by a space or a comma: "3 1F4" becomes
    // unit 3 and 00 00 01 F4, and "2,10" gives 0x10, not ten. Empty text writes zeros, but a
    // non-hex text sends nothing. A board value is at most eight hex digits, so nine are refused.
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Info@Self Diagnosis Notice@SWR2@Set@PSU Operation Hours#3 1F4",
         {{2, 3, 9, 0x20, 0x9B, 3, 3, 0, 0, 0, 1, 0xF4}}},
        {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#2,10",
         {{1, 3, 9, 0x20, 0x9B, 4, 2, 0, 0, 0, 0, 0x10}}},
        {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#", 
         {{1, 3, 9, 0x20, 0x9B, 4, 0, 0, 0, 0, 0, 0}}},
        {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#x", {}},
        {"put Info@Board Config@Board Exist Set@SWR2@Auto Scan#80000001",
         {{2, 3, 8, 0x20, 0x9B, 0x0A, 1, 0x80, 0, 0, 1}}},
        {"get Info@Board Config@Board Exist Set@SWR1@EEPROM", {{1, 3, 4, 0x20, 0x1B, 0x0A, 0}}},
        {"put Info@Board Config@Board Exist Set@SWR1@EEPROM#123456789", {}},
        {"put Info@Board Config@Board Exist Set@SWR1@EEPROM#zz", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
    // With switcher 2 unassigned, a well-formed line for it must queue nothing.
    set_connection(1);
    process_client_command("put Info@Board Config@Board Exist Set@SWR2@EEPROM#1", 0);
    EXPECT_TRUE(queued().empty());
    menu_encdec_init();  // no connection record
    process_client_command("put Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#1 1", 0);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SwrModes, BoardConfigReadsBackAsEightDigits)
{
    // Client 6 has to subscribe before the echo arrives, since read_tallydata queues lines for
    // subscribers. The read that the subscription itself sends is then discarded.
    ASSERT_EQ(process_client_command("add Info@Board Config@Board Exist Set@SWR1@EEPROM", 6), 0);
    queued();
    Bytes echo = {1, 3, 8, 0x20, 0x9B, 0x0A, 0, 0x80, 0, 0, 1};
    echo.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, echo.data()), 0);
    read_tallydata();
    ASSERT_NE(Clientsendqueue[6].head, nullptr);
    EXPECT_EQ(std::string(Clientsendqueue[6].head->data, (size_t)Clientsendqueue[6].head->length),
              "Info@Board Config@Board Exist Set@SWR1@EEPROM#80000001\r\n");
}

}  // namespace
