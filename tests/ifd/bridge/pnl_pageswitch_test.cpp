// The page switch item through the parser and the tally pass: every text the panel writes
// reaches the subscribers, in order, however many come within one pass.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../menus/fxupnl/pnl_rows_fixture.h"
#include "bridge/pnl_events.h"
#include "core/ini.h"
#include "core/parser.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

class PnlPageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 1;  // a tally pass once a VD
        PanelRowsReset();
    }
    void TearDown() override
    {
        PanelRowsClear();
        inifile_set_defaults(&InitInfo);
    }
    // The panel writes a page switch text (aid 5, no command word).
    static void panelWrites(const std::string& text)
    {
        Bytes m(BRIDGE_MSG_MAX);
        const int n = 2 + (int)text.size();
        m[1] = 4;
        m[2] = (uint8_t)(n >> 8);
        m[3] = (uint8_t)n;
        m[5] = 5;
        memcpy(m.data() + 6, text.data(), text.size());
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0) << text;
    }
    // One VD: the pass, and a second wake-up in it that is no pass.
    static void vd()
    {
        ++gPnl_VdCount;
        read_tallydata();
        read_tallydata();
    }
    // The lines queued for a client (CR LF stripped), then its queue emptied.
    static Lines taken(int cid)
    {
        Lines got;
        for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            got.emplace_back(n->data, (size_t)n->length - 2);
        remove_all_client_sendqueue(cid);
        return got;
    }
};

// The panel's request between two answers to kw4's own "set TopMenu", all within one VD: the
// next pass sends all three, in order, to each subscribed path (a second path on the item
// included); a text after that pass goes alone, and a read gives the last one.
TEST_F(PnlPageSwitch, TextsWithinOneVdAllReachTheSubscribersInOrderInTheNextPass)
{
    ASSERT_EQ(process_client_command("add TopMenu", 4), 0);
    const Lines sent = {"TopMenu#Top", "Page#9999.5555", "TopMenu#Top"};
    for (int subscribers : {1, 2}) {
        if (subscribers == 2)
            ASSERT_EQ(process_client_command("add TopMenu@SubMenuSite", 6), 0);
        vd();
        taken(4);
        taken(6);
        for (const std::string& line : sent)
            ASSERT_NO_FATAL_FAILURE(panelWrites(line));
        vd();
        EXPECT_EQ(taken(4), sent) << subscribers;
        if (subscribers == 2)
            EXPECT_EQ(taken(6), sent);
        ASSERT_NO_FATAL_FAILURE(panelWrites("TopMenu#Misc"));
        vd();
        vd();
        EXPECT_EQ(taken(4), Lines{"TopMenu#Misc"}) << subscribers;
        if (subscribers == 2)
            EXPECT_EQ(taken(6), Lines{"TopMenu#Misc"});
        EXPECT_EQ(panel_pageswitch_earlier_count(), 0);
    }
}

// Texts that wait for a pass (a pass is due once a VD) stay in order across wake-ups, and with
// no subscriber nothing waits at all.
TEST_F(PnlPageSwitch, NothingWaitsWithoutASubscriberAndWaitingTextsKeepTheirOrder)
{
    for (const char* t : {"TopMenu#Top", "Page#1111", "TopMenu#M/E-1"})
        ASSERT_NO_FATAL_FAILURE(panelWrites(t));
    EXPECT_EQ(panel_pageswitch_earlier_count(), 0);

    ASSERT_EQ(process_client_command("add TopMenu", 4), 0);
    vd();
    taken(4);
    ASSERT_NO_FATAL_FAILURE(panelWrites("Page#1111"));
    read_tallydata();  // same VD: no pass
    ASSERT_NO_FATAL_FAILURE(panelWrites("Page#2222"));
    read_tallydata();
    ASSERT_NO_FATAL_FAILURE(panelWrites("Page#2222"));
    EXPECT_TRUE(taken(4).empty());
    vd();
    EXPECT_EQ(taken(4), (Lines{"Page#1111", "Page#2222", "Page#2222"}));
}

}  // namespace
