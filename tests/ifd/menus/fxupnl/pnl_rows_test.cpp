// The standard panel rows through the parser: each path's line leaves as its panel message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pnl_rows_fixture.h"
#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A page switch message (aid 5, no command word) carrying text.
Bytes text_message(const std::string& text)
{
    // The length word counts what follows it: two bytes of aid plus the text. "TopMenu#1" has 9
    // characters, so n is 11 and the whole message is 4 + 11 = 15 bytes. It is stored high byte
    // first, as the parser's own messages are.
    const int n = 2 + (int)text.size();
    Bytes m(6 + text.size());
    m[2] = (uint8_t)(n >> 8);
    m[3] = (uint8_t)n;
    m[1] = 4;
    m[5] = 5;
    memcpy(m.data() + 6, text.data(), text.size());
    return m;
}

class PnlRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;  // every pass is a tally pass
        PanelRowsReset();
    }
    void TearDown() override
    {
        // Subscriptions and send queues are global, so whatever a test leaves behind would turn up
        // in the next test's expectations.
        subscribe_clear_all();
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
    }
    // The messages queued for the panel (counts stripped), then the queue emptied.
    std::vector<Bytes> queued()
    {
        std::vector<Bytes> out;
        // One node may hold several messages, each behind a two-byte count, high byte first. A
        // 9-byte message takes 11 bytes in the node, so pos moves on by 2 + c to reach the next
        // count.
        for (SendQueueNode* n = Panelsendqueue.head; n; n = n->next) {
            const uint8_t* d = (const uint8_t*)n->data;
            for (int pos = 0; pos + 2 <= n->length;) {
                int c = d[pos] << 8 | d[pos + 1];
                out.emplace_back(d + pos + 2, d + pos + 2 + c);
                pos += 2 + c;
            }
        }
        initial_panel_sendqueue();
        return out;
    }
};

TEST_F(PnlRows, LinesBecomeTheirPanelMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Panel@Common@Knob2#-5", {{0, 4, 0, 7, 0, 0x0B, 0x80, 0x01, 0x02, 0xFF, 0xFB}}},
        {"put Panel@Common@Knob0#0x7FFF", {{0, 4, 0, 7, 0, 0x0B, 0x80, 0x01, 0x00, 0x7F, 0xFF}}},
        {"get Panel@Common@Knob4", {{0, 4, 0, 5, 0, 0x0B, 0x00, 0x01, 0x04}}},
        {"put Panel@IP Address@Menu CPU#10.1.2.3", {{0, 4, 0, 6, 0, 9, 0x8A, 1, 2, 3}}},
        {"put Info@IP Address@Menu CPU#192.168.0.9", {{0, 4, 0, 6, 0, 9, 0xC0, 168, 0, 9}}},
        {"put Panel@IP Address@Menu CPU#10.1.2", {}},
        {"put Panel@IP Address@Menu CPU#1.2.3.4.5", {}},
        {"put Panel@IP Address@Menu CPU#256.0.0.1", {}},
        {"put Info@FXU@RefCH#0C", {{0, 4, 0, 7, 0, 8, 0x81, 0, 0, 0, 4}}},
        {"get Info@FXU@SelCH", {{0, 4, 0, 3, 0, 8, 0x00}}},
        {"put TopMenu#1", {{0, 4, 0, 11, 0, 5, 'T', 'o', 'p', 'M', 'e', 'n', 'u', '#', '1'}}},
        {"put TopMenu@SubMenuSite#true", {text_message("TopMenu@SubMenuSite#true")}},
        {"put TopMenu@SubMenuSite#false", {text_message("TopMenu@SubMenuSite#false")}},
        {"set TopMenu#M/E-1", {text_message("TopMenu#M/E-1")}},
        {"put Engineering Setup@System@Install@Version@Comm0App#A1",
         {{0, 4, 0, 8, 0, 0x0B, 0x80, 0x03, 0x02, 'A', '1', 0}}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

// The page switch subscription has no path of its own ("add TopMenu" clears it): the panel's
// text is the whole line, so a report of the menu site comes back as the panel wrote it.
TEST_F(PnlRows, PageSwitchSubscriberGetsThePanelsLine)
{
    ASSERT_EQ(process_client_command("add TopMenu", 4), 0);
    // Subscribing asks the panel for the page with a bare aid. Checking it also empties the queue.
    EXPECT_EQ(queued(), (std::vector<Bytes>{{0, 4, 0, 2, 0, 5}}));
    for (const char* line : {"TopMenu#SubMenuSite", "TopMenu#M/E-2"}) {
        Bytes m = text_message(line);
        // pnl_access gets a pointer and no size, so the buffer is padded to a full message; the
        // length word still tells where the text ends.
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
        read_tallydata();
        ASSERT_NE(Clientsendqueue[4].head, nullptr) << line;
        EXPECT_EQ(std::string(Clientsendqueue[4].head->data, (size_t)Clientsendqueue[4].head->length),
                  std::string(line) + "\r\n");
        // Both reports are checked at the queue's head, so the first must be gone before the
        // second arrives.
        remove_all_client_sendqueue(4);
    }
}

TEST_F(PnlRows, KnobSubscriberGetsTheReportedValue)
{
    ASSERT_EQ(process_client_command("add Panel@Common@Knob3", 5), 0);
    // The read message that the subscription sent is dropped here.
    queued();
    // Knob 3 with value 0x002A, which the client must read as 42.
    const Bytes report = {0, 4, 0, 7, 0, 0x0B, 0x80, 0x01, 0x03, 0x00, 0x2A};
    Bytes m = report;
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    read_tallydata();
    ASSERT_NE(Clientsendqueue[5].head, nullptr);
    EXPECT_EQ(std::string(Clientsendqueue[5].head->data, (size_t)Clientsendqueue[5].head->length),
              "Panel@Common@Knob3#42\r\n");
}

}  // namespace
