// The panel's macro items (aid 17): the attachment list's match and free-entry rules, its all
// clear, the on-line event lines to the registered clients and the forgetting of a closed one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_macro.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/sendq.h"
#include "menus/fxupnl/macro_hooks.h"
#include "menus/fxupnl/panel_caches.h"
#include "pnl_setup_support.h"

using namespace pnltest;

namespace {

// Checks the macro attachment list and the event lines that the bridge sends out for aid 17.
// Attachment writes go through the shared helpers and are checked in MacroAttachData and its
// change flags; event messages are built by hand and checked in the client send queues, where each
// line starts with this path. The list, the flags, the client bitmap and the queues are all
// global, so the fixture resets them around each test.
const char* const kPath = "Macro@Reg@On Line Edit@Current Work Register Event Data#";

class PnlMacro : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_core_items_init();
        fxupnl_macro_hooks_enable(true);
        IsMacroAttachChangedAll = 0;
        memset(IsMacroAttachChanged, 0, sizeof IsMacroAttachChanged);
        MacroEventData_cid = 0;
    }
    void TearDown() override
    {
        fxupnl_macro_hooks_enable(false);
        panel_core_items_init();
        MacroEventData_cid = 0;
        // Event lines and the read request after an all clear stay queued, as nothing sends them
        // here; they are freed so that later tests start with empty queues.
        for (int c = 0; c < 32; ++c) sendq_free_all(&Clientsendqueue[c]);
        sendq_free_all(&Panelsendqueue);
        sendq_free_all(&InitPanelsendqueue);
        IsMacroAttachChangedAll = 0;
        memset(IsMacroAttachChanged, 0, sizeof IsMacroAttachChanged);
    }
    // Copies the lines without taking them off the queue. A test must empty the queue itself
    // before the next check, or the old lines are counted again.
    static std::vector<std::string> lines(int cid)
    {
        std::vector<std::string> out;
        for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            out.emplace_back(n->data, (size_t)n->length);
        return out;
    }
    // Event data: register, part, text (length field as given, -1: the text's own length).
    static void event(int reg, int part, const std::string& text, int lines, long textlen = -1)
    {
        // Larger than a normal record, because one test sends 1500 characters of text, more than
        // the other messages need.
        std::vector<uint8_t> m(BRIDGE_MSG_MAX + 2000, 0);
        uint32_t tl = textlen < 0 ? (uint32_t)text.size() : (uint32_t)textlen;
        const uint8_t head[] = {0, 4, 0, 0, 0, 17, 0x80, 0x0E, (uint8_t)(reg >> 8), (uint8_t)reg,
                                (uint8_t)part, 0, (uint8_t)(tl >> 24), (uint8_t)(tl >> 16),
                                (uint8_t)(tl >> 8), (uint8_t)tl, (uint8_t)(lines >> 8),
                                (uint8_t)lines};
        memcpy(m.data(), head, sizeof head);
        memcpy(m.data() + sizeof head, text.data(), text.size());
        // The message length comes from the real text even when textlen claims something else, so
        // the two can disagree on purpose. The head adds 14 bytes after the first four: 1500
        // characters give 1514, stored as 05 EA.
        size_t len = sizeof head - 4 + text.size();
        m[2] = (uint8_t)(len >> 8);
        m[3] = (uint8_t)len;
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
};

TEST_F(PnlMacro, TheSameKeyTwiceIsOneEntryAndAnUnmatchedReadGivesFlagTwo)
{
    // The first five bytes are the key and the rest is the value. The second write has the same
    // key, so its 6 replaces the 5 in entry 0 and entry 1 stays empty.
    write(17, 2, {3, 0, 1, 0, 2, 5, 1});
    write(17, 2, {3, 0, 1, 0, 2, 6, 2});
    EXPECT_EQ(MacroAttachData[0].data[5], 6);
    EXPECT_EQ(MacroAttachData[1].data[5], 0) << "one entry";
    // Indexed by the first key byte, 3; the flag for the whole list is raised with it.
    EXPECT_EQ(IsMacroAttachChanged[3], 1);
    EXPECT_EQ(IsMacroAttachChangedAll, 1);
    // The record comes back over the key: the value bytes follow it.
    EXPECT_EQ(read(17, 2, {3, 0, 1, 0, 2}), (Bytes{6, 2, 0, 0, 0, 0, 0}));

    auto m = msg(17, 2, {9, 9, 9, 9, 9, 0xAA, 0xBB});
    // Two aid bytes, two item bytes and five key bytes make 9. The AA and BB behind them are
    // outside the message, so the zeros found at offsets 13 and 14 must have been written by the
    // read.
    m[3] = 9;  // the key only
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, m.data()), BUFHEAD_NEEDSEND);
    EXPECT_EQ(m[13], 0);
    EXPECT_EQ(m[14], 0);
}

TEST_F(PnlMacro, TheThousandAndFirstKeyFindsNoRoom)
{
    // The loop index forms the first two key bytes, so each write needs an entry of its own and
    // the list ends up full.
    for (int i = 0; i < MACRO_ATTACH_ENTRIES; ++i)
        ASSERT_GE(write(17, 2, {i >> 8, i & 0xFF, 0, 0, 0, 1, 0}), 0) << i;
    // A new key on a full list returns 0 and must not overwrite an entry. The loop never produced
    // a first byte of 0xFF for a list of this size, so finding one would mean that the key was
    // stored.
    EXPECT_EQ(write(17, 2, {0xFF, 0xFF, 0, 0, 0, 1, 0}), 0) << "no free entry: flag untouched";
    for (const auto& e : MacroAttachData) ASSERT_NE(e.data[0], 0xFF) << "not stored";
}

TEST_F(PnlMacro, AllClearEmptiesTheListKeepsTheCountsAndAsksAgain)
{
    write(17, 2, {1, 0, 1, 0, 1, 4, 0});
    // Set by hand: the reference count belongs to the readers of the entry, so the clear has to
    // leave it while it wipes the data and the flag.
    MacroAttachData[0].h.refcount = 2;
    // The two panel queues are counted together, so the check holds whichever of them takes the
    // request.
    int before = Panelsendqueue.nodes + InitPanelsendqueue.nodes;
    uint8_t status = procstatus_pnl;
    procstatus_pnl = 1;  // the panel link is open
    write(17, 0, {1});
    procstatus_pnl = status;
    EXPECT_EQ(MacroAttachData[0].data[5], 0);
    EXPECT_EQ(MacroAttachData[0].h.flag, 0);
    EXPECT_EQ(MacroAttachData[0].h.refcount, 2);
    EXPECT_EQ(Panelsendqueue.nodes + InitPanelsendqueue.nodes, before + 1) << "one read of aid 17";
    EXPECT_EQ(read(17, 0, {}), Bytes{1});
}

TEST_F(PnlMacro, EventLinesGoToTheRegisteredClientsAndNumberOn)
{
    event(3, 0, "", 0);
    EXPECT_TRUE(lines(5).empty()) << "no client registered";
    // Bits 5 and 7 register two clients, and each gets its own copy of the line. An event without
    // text still gives one line, number 0 with nothing after the comma.
    MacroEventData_cid = 1u << 5 | 1u << 7;
    event(3, 0, "", 0);
    EXPECT_EQ(lines(5), std::vector<std::string>{std::string(kPath) + "3,0,\r\n"});
    EXPECT_EQ(lines(7).size(), 1u);
    remove_all_client_sendqueue(5);
    remove_all_client_sendqueue(7);

    event(4, 0, "A\r\nB", 2);
    event(4, 2, "C", 1);
    EXPECT_EQ(lines(5), (std::vector<std::string>{std::string(kPath) + "4,0,A\r\n",
                                                  std::string(kPath) + "4,1,B\r\n",
                                                  std::string(kPath) + "4,2,C\r\n"}));
    remove_all_client_sendqueue(5);
    remove_all_client_sendqueue(7);

    // A line that is too long is replaced by a notice, not cut. It is number 0 although the part
    // byte is 1: numbering follows the lines sent for the register, not the part.
    event(6, 1, std::string(1500, 'x'), 1);
    EXPECT_EQ(lines(5), std::vector<std::string>{std::string(kPath) + "6,0,(This line is too long to display)\r\n"});
    remove_all_client_sendqueue(5);
    remove_all_client_sendqueue(7);

    event(100, 0, "X", 1);
    EXPECT_TRUE(lines(5).empty()) << "register 100";
    // The length field claims 100000 bytes but the message holds five. Going by the field would
    // read far past the record.
    event(8, 0, "SHORT", 1, 100000);
    EXPECT_EQ(lines(5), std::vector<std::string>{std::string(kPath) + "8,0,SHORT\r\n"})
        << "only the bytes the message holds";
}

TEST_F(PnlMacro, AClosedClientLeavesTheEventBitmap)
{
    // If the bit stayed set, a later client given number 9 would receive event lines it never
    // registered for.
    MacroEventData_cid = 1u << 9;
    notices_forget_client(9);
    EXPECT_EQ(MacroEventData_cid, 0u);
}

}  // namespace
