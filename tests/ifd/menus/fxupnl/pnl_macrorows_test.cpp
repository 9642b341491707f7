// The panel macro rows through the parser: each line leaves as its aid-17 message, the
// attachment list reaches each subscriber from its cache, the event lines only the clients that
// asked, and the two-number and modify-flag items read back in their forms.
#include "menus/fxupnl/pnl_macrorows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "bridge/pnl_macro.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "menus/fxupnl/macro_hooks.h"
#include "menus/fxupnl/panel_caches.h"
#include "support/proc_queue.h"
#include "sram_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;
using Lines = std::vector<std::string>;

// Runs the macro rows with their hooks switched on. Lines go in through sent for a chosen client,
// panel answers through panel, and the tests pick up each client's text with TakeClientLines.
class PnlMacroRows : public SramFixture {
protected:
    void SetUp() override
    {
        // The base is set up first. The two globals are then cleared, since they outlive a test
        // and a client bit left in MacroEventData_cid would count as a request nobody made.
        SramFixture::SetUp();
        fxupnl_macro_hooks_enable(true);
        MacroEventData_cid = 0;
        Macro_Attachment_List_Notice = 0;
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, the hooks going off before the base fixture is taken down.
        fxupnl_macro_hooks_enable(false);
        MacroEventData_cid = 0;
        Macro_Attachment_List_Notice = 0;
        SramFixture::TearDown();
    }
    // Unlike a bare check of the messages, rc tells a refused line from an accepted one that has
    // nothing to send. It is optional, and cid picks the client that speaks.
    static Msgs sent(const std::string& line, int* rc = nullptr, int cid = 0)
    {
        int r = process_client_command(line.c_str(), cid);
        if (rc)
            *rc = r;
        return TakePanelMessages();
    }
    // A message of the panel's macro operation (aid 17).
    static void panel(int cmd, const Bytes& data)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 0, 0, 17, (uint8_t)(0x80 | cmd >> 8), (uint8_t)cmd};
        memcpy(m + 8, data.data(), data.size());
        // Counts the four bytes of aid and command plus the data: 7 bytes of data give 11.
        m[3] = (uint8_t)(4 + data.size());
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m), 0);
    }
};

TEST_F(PnlMacroRows, LinesBecomeTheirPanelMessages)
{
    const std::string edit = "Macro@Reg@On Line Edit@";
    // Numbers leave as 16-bit values, high byte first: 3,12 becomes 0,3,0,12. Clip names fill
    // exactly four bytes, so ABCDEFGH is cut to ABCD and AB is padded with zeros; spaces around
    // the comma are dropped. FM3 is sent as 2, counted from 0.
    const struct {
        std::string line;
        Msgs want;
        // Kept apart from want because an empty list has two meanings: reading the event data and
        // adding the attachment list send nothing and still succeed.
        bool refused;
    } cases[] = {
        {"put " + edit + "Modify#3,12", {{0, 4, 0, 8, 0, 17, 0x80, 0x08, 0, 3, 0, 12}}, false},
        {"set " + edit + "Delete#1,250", {{0, 4, 0, 8, 0, 17, 0x80, 0x09, 0, 1, 0, 250}}, false},
        {"put " + edit + "Modify#3", {}, true},
        {"put " + edit + "Modify#3,12,5", {}, true},
        {"put " + edit + "Modify#x,1", {}, true},
        {"get " + edit + "Current Macro Register Info", {{0, 4, 0, 4, 0, 17, 0x00, 0x06}}, false},
        {"initread " + edit + "Modify", {}, true},
        {"put " + edit + "Current Work Register Modify Flag#1", {{0, 4, 0, 4, 0, 17, 0x80, 0x0F}}, false},
        {"get " + edit + "Current Work Register Modify Flag", {{0, 4, 0, 4, 0, 17, 0x00, 0x0F}}, false},
        {"put " + edit + "Current Work Register Event Data#5", {{0, 4, 0, 6, 0, 17, 0x00, 0x0E, 0, 5}}, false},
        {"get " + edit + "Current Work Register Event Data", {}, false},
        {"put Macro@Clip Recall@FM3#1,ABCDEFGH",
         {{0, 4, 0, 10, 0, 17, 0x80, 0x11, 2, 1, 'A', 'B', 'C', 'D'}}, false},
        {"put Macro@Clip Recall@FM8#0 , AB", {{0, 4, 0, 10, 0, 17, 0x80, 0x11, 7, 0, 'A', 'B', 0, 0}}, false},
        {"get Macro@Clip Recall@FM1", {{0, 4, 0, 5, 0, 17, 0x00, 0x11, 0}}, false},
        {"put Macro@Clip Recall@FM9#1,A", {}, true},
        {"add Macro@Attachment@List", {}, false},
        {"put Macro@Attachment@List#1", {}, true},
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        EXPECT_EQ(r != 0, c.refused) << c.line;
        // Drops what an add row subscribed, so that each row starts without subscriptions.
        subscribe_clear_all();
    }
}

// assign carries the write bit alone.
TEST_F(PnlMacroRows, AssignCarriesTheWriteBitAlone)
{
    // These rows are made by hand because the encoders are called directly below, without the
    // parser; the third field is the low command byte that shows up in the expected message.
    static const CmdArg_t pairRow = {"", 0, 0x0A, 0, nullptr, pnl_enc_short_x2_std, nullptr, -1, 0, 0, 0};
    static const CmdArg_t clipRow = {"", 0, 0x11, 0, nullptr, pnl_enc_macro_cliprecall, nullptr, -1, 0, 0, 0};
    static const CmdArg_t flagRow = {"", 0, 0x0F, 0, nullptr, pnl_enc_macroregflag, nullptr, -1, 0, 0, 0};
    const struct {
        const CmdArg_t* row;
        Bytes want;
    } cases[] = {
        {&pairRow, {0, 4, 0, 4, 0, 17, 0x80, 0x0A}},
        {&clipRow, {0, 4, 0, 5, 0, 17, 0x80, 0x11, 1}},
        {&flagRow, {0, 4, 0, 4, 0, 17, 0x80, 0x0F}},
    };
    for (const auto& c : cases) {
        // Zeroed first, so the encoder sees only the fields set here. Of these, num_arg1 reaches
        // the message just for the clip row, as its one data byte 1; the other two end after the
        // command.
        ClientReqData_t req = {};
        req.cmdargp = c.row;
        req.cmdid = CMD_ASSIGN;
        req.pid = 4;
        req.aid = 17;
        req.num_arg1 = 1;
        CmdData_t* chain = nullptr;
        ASSERT_EQ(c.row->enc(&req, &chain), 0);
        ASSERT_NE(chain, nullptr);
        // The bytes are copied by the length the encoder set, so one byte too many fails as well
        // as a wrong one.
        EXPECT_EQ(Bytes(chain->data, chain->data + chain->length), c.want);
        EXPECT_EQ(chain->next, nullptr);
        // The encoder hands the chain over to its caller, who has to free it.
        cmddata_free(chain);
    }
}

// Every attached entry once to each subscriber; then only what changed, once.
TEST_F(PnlMacroRows, AttachmentListReachesEachSubscriberOnce)
{
    // The data is the block, two button numbers of two bytes each with the high byte first, the
    // register and the timing: 0x00, 0x10 is 16.
    panel(0x0002, {1, 0x00, 0x10, 0x00, 0x20, 5, 0});    // block 1, buttons 16/32, register 5, Pre
    panel(0x0002, {2, 0x01, 0x00, 0x00, 0x00, 9, 7});    // timing 7: none of the names
    panel(0x0002, {3, 0x00, 0x01, 0x00, 0x02, 0, 1});    // no register: not attached
    const std::string path = "Macro@Attachment@List";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);
    EXPECT_TRUE(TakePanelMessages().empty()) << "the list comes from the cache";
    read_tallydata();
    // Block 3 has register 0 and so is missing; block 2 stays in the list although its timing has
    // no name, shown as dashes.
    const Lines all = {path + "#1,16,32,5,Pre\r\n", path + "#2,256,0,9,----\r\n"};
    EXPECT_EQ(TakeClientLines(1), all);
    // A second pass with nothing new must stay silent, or each pass would send the whole list
    // again.
    read_tallydata();
    EXPECT_TRUE(TakeClientLines(1).empty());

    // A client that joins later still gets the full list, although client 1 has already had it:
    // what was sent is tracked for each subscriber.
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 2), 0);
    read_tallydata();
    EXPECT_EQ(TakeClientLines(2), all);
    // Empties client 1's queue, so that the check after the change sees nothing older.
    TakeClientLines(1);

    // Only the register and the timing of block 1 change, so block 2 must not be sent again.
    panel(0x0002, {1, 0x00, 0x10, 0x00, 0x20, 6, 1});
    read_tallydata();
    for (int cid : {1, 2})
        EXPECT_EQ(TakeClientLines(cid), Lines{path + "#1,16,32,6,Post\r\n"}) << cid;
    read_tallydata();
    EXPECT_TRUE(TakeClientLines(1).empty());
    EXPECT_TRUE(TakeClientLines(2).empty());
}

// The event lines go to the clients that asked for them, and to no other.
TEST_F(PnlMacroRows, EventLinesReachOnlyTheClientsThatAsked)
{
    const std::string path = "Macro@Reg@On Line Edit@Current Work Register Event Data";
    // The add returns an error code and still has its effect: the client is noted as a bit in
    // MacroEventData_cid, here 1 << 3 = 8, and not in the subscription list.
    EXPECT_NE(process_client_command(("add " + path).c_str(), 3), 0) << "no subscription";
    EXPECT_EQ(MacroEventData_cid, 1u << 3);
    // register 4, part 1, text of 6 bytes in one line
    panel(0x000E, {0, 4, 1, 0, 0, 0, 0, 6, 0, 1, 'K', 'E', 'Y', ' ', 'O', 'N'});
    // The line is there without a read_tallydata pass: the event goes out as the panel's message
    // is handled.
    EXPECT_EQ(TakeClientLines(3), Lines{path + "#4,0,KEY ON\r\n"});
    EXPECT_TRUE(TakeClientLines(4).empty());
    // The remove returns nonzero in the same way, yet clears the client's bit.
    EXPECT_NE(process_client_command(("remove " + path).c_str(), 3), 0);
    EXPECT_EQ(MacroEventData_cid, 0u);
}

// The two numbers and the modify flags read back from the panel's answers.
TEST_F(PnlMacroRows, StoredAnswersReadBackInTheirForms)
{
    const std::string info = "Macro@Reg@On Line Edit@Current Macro Register Info";
    const std::string flags = "Macro@Reg@On Line Edit@Current Work Register Modify Flag";
    ASSERT_EQ(process_client_command(("add " + info).c_str(), 5), 0);
    ASSERT_EQ(process_client_command(("add " + flags).c_str(), 5), 0);
    TakePanelMessages();
    // This pass and the take after it clear away what the fresh subscriptions produce by
    // themselves, leaving only the answers below for the check.
    read_tallydata();
    TakeClientLines(5);
    panel(0x0006, {0, 3, 0, 12});
    // 13 bytes hold 104 flags, the lowest bit first: 0x80 in byte 12 is flag 12 * 8 + 7 = 103, the
    // last character of the text.
    Bytes bits(13, 0);
    bits[0] = 0x05;   // flags 0 and 2
    bits[12] = 0x80;  // flag 103
    panel(0x000F, bits);
    read_tallydata();
    std::string want(104, '0');
    want[0] = want[2] = want[103] = '1';
    Lines got = TakeClientLines(5);
    // Both items come out of one pass, in the order they were added; the count is checked first
    // because got is indexed below.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], info + "#3,12\r\n");
    EXPECT_EQ(got[1], flags + "#" + want + "\r\n");
}

}  // namespace
