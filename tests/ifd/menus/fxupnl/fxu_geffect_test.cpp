// The Global Effect handlers: combine type and priority order from the units' bytes, the
// messages the combine, priority, mode, brick and group rows send, and what their subscribers
// are told after the units' notices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bridge/fxu_items.h"
#include "ifd/menus/fxupnl/fxu_fixture.h"
#include "menus/fxupnl/fxu_geffect.h"

namespace {

using Bytes = std::vector<uint8_t>;

class FxuGeffect : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        selected(0x00008421);
    }
    // The four channels of unit `host`: combine status and order bytes as the unit reports
    // them. The status reports make the daemon read the order again; that read is dropped.
    void unit(uint8_t host, std::vector<int> status, std::vector<int> order)
    {
        for (int i = 0; i < 4; ++i)
            unit_notice({host, 8, 5, (uint8_t)(1 << i), 0xB2, 0x00, 0x50, (uint8_t)status[i]});
        for (int i = 0; i < 4; ++i)
            unit_notice({host, 8, 5, (uint8_t)(1 << i), 0xB4, 0x00, 0x50, (uint8_t)order[i]});
        queued();
    }
    // Subscribes client 3 to each path (the reads they send are dropped).
    void subscribe(const std::vector<std::string>& paths)
    {
        for (const std::string& p : paths) EXPECT_EQ(process_client_command(("add " + p).c_str(), 3), 0);
        queued();
        lines(3);
    }
    // The lines the tally pass sends client 3, as a set.
    std::set<std::string> tallies()
    {
        read_tallydata();
        std::vector<std::string> got = lines(3);
        return std::set<std::string>(got.begin(), got.end());
    }
};

TEST(FxuCombineOrder, TypesAndPriorityOrders)
{
    struct Case {
        int status[4];
        int order[4];
        int type;
        int prio[4];
    } cases[] = {
        {{0, 1, 1, 0}, {2, 0, 1, 3}, 3, {0, 1, 2, 255}},
        {{0, 1, 0, 1}, {3, 1, 0, 2}, 5, {1, 3, 0, 2}},      // two pairs: each pair in order
        {{0, 1, 0, 0}, {3, 1, 0, 2}, 0, {1, 3, 255, 255}},  // channels 1 and 2 only
        {{0, 0, 1, 0}, {3, 1, 0, 2}, 1, {0, 1, 255, 255}},
        {{0, 0, 0, 1}, {3, 1, 0, 2}, 2, {0, 2, 255, 255}},
        {{0, 0, 1, 1}, {3, 1, 0, 2}, 4, {0, 1, 2, 255}},
        {{0, 1, 1, 1}, {3, 1, 0, 2}, 6, {0, 1, 2, 3}},
        {{0, 0, 0, 0}, {3, 1, 0, 2}, 7, {255, 255, 255, 255}},
        {{1, 1, 0, 0}, {3, 1, 0, 2}, 7, {255, 255, 255, 255}},  // channel 1 never combines upward
        {{0, 2, 0, 0}, {3, 1, 0, 2}, 7, {255, 255, 255, 255}},  // not a status byte
        {{0, 1, 1, 1}, {1, 1, 9, 0}, 6, {0, 1, 9, 255}},        // equal orders are one place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fxu_combine_type_of(c.status), c.type) << c.type;
        int out[4];
        fxu_combine_priority_of(c.type, c.order, out);
        EXPECT_EQ(std::vector<int>(out, out + 4), std::vector<int>(c.prio, c.prio + 4)) << c.type;
    }
}

// What the priority row of `place` shows for the block of the four order reads of `host`.
std::string priority_text(uint8_t host, int place)
{
    ClientReqDataQueue_t* blk = (ClientReqDataQueue_t*)calloc(1, sizeof(ClientReqDataQueue_t));
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t m[] = {0, 7, host, 8, 4, (uint8_t)(1 << i), 0x34, 0x00, 0x50};
        memcpy(blk->cmd_array + n, m, sizeof m);
        n += (int)sizeof m;
    }
    blk->length = (uint16_t)n;
    CmdString_t node = {};
    node.num_arg1 = (uint16_t)place;
    char text[64] = "x";
    const int r = fxu_dec_combiner_priority(blk, &node, text, sizeof text);
    free(blk);
    return r < 0 ? "<failed>" : text;
}

#define P "Global Effect@Ch1-Ch4@Combiner Priority@"
TEST_F(FxuGeffect, PriorityRowsShowTheChannelOfEachPlace)
{
    unit(3, {0, 1, 1, 0}, {2, 0, 1, 3});
    unit(4, {0, 1, 0, 0}, {1, 0, 3, 3});
    TallyMode = 1;
    struct {
        uint8_t host;
        int place;
        const char* text;
    } cases[] = {
        {3, 1, "Ch2"}, {3, 2, "Ch3"}, {3, 3, "Ch1"}, {3, 4, ""},  // no fourth place
        {3, 0, ""},    {3, 5, ""},                                // no such row
        {4, 1, "Ch6"}, {4, 2, "Ch5"}, {4, 3, ""},                 // the pair's second unit: 5 to 8
    };
    for (auto& c : cases) EXPECT_EQ(priority_text(c.host, c.place), c.text) << (int)c.host << " " << c.place;
}

TEST_F(FxuGeffect, APrioritySubscriberFollowsTheUnitsOrder)
{
    subscribe({P "Priority1"});
    unit(3, {0, 1, 1, 0}, {2, 0, 1, 3});
    EXPECT_EQ(tallies(), (std::set<std::string>{P "Priority1#Ch2\r\n"}));
    unit_notice({3, 8, 5, 0x04, 0xB4, 0x00, 0x50, 0});
    unit_notice({3, 8, 5, 0x02, 0xB4, 0x00, 0x50, 2});
    EXPECT_EQ(tallies(), (std::set<std::string>{P "Priority1#Ch3\r\n"}));
}

TEST_F(FxuGeffect, PriorityPutWritesThePlacesOrderIntoThatChannelOnly)
{
    unit(3, {0, 1, 1, 0}, {2, 0, 1, 3});
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combiner Priority@Priority2#Ch3"),
              (std::vector<Bytes>{{3, 8, 5, 0x04, 0xB4, 0x00, 0x50, 1}}));
    unit(4, {0, 1, 1, 0}, {2, 0, 1, 3});
    EXPECT_EQ(send("put Global Effect@Ch5-Ch8@Combiner Priority@Priority1#Ch5"),
              (std::vector<Bytes>{{4, 8, 5, 0x01, 0xB4, 0x00, 0x50, 0}}));
    // Reads ask each of the four channels.
    EXPECT_EQ(send("get Global Effect@Ch1-Ch4@Combiner Priority@Priority1").size(), 4u);
}

TEST_F(FxuGeffect, PriorityTextsThatNameNoChannelSendNothing)
{
    unit(3, {0, 1, 1, 0}, {2, 0, 1, 3});
    for (const char* v : {"Ch0", "Ch9", "ch1", "", "Ch1x", "Ch10"})
        EXPECT_TRUE(send(std::string("put Global Effect@Ch1-Ch4@Combiner Priority@Priority1#") + v).empty()) << v;
}

// Units that combine no channels, as they start: every place holds 255, the order of no place.
// A priority touch writes that order into its channel, and the row then shows that channel.
TEST_F(FxuGeffect, APlaceTheGroupingLacksWritesTheOrderOfNoPlaceAndShowsIt)
{
    unit(3, {0, 0, 0, 0}, {0, 1, 2, 3});
    subscribe({P "Priority1"});
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combiner Priority@Priority1#Ch1"),
              (std::vector<Bytes>{{3, 8, 5, 0x01, 0xB4, 0x00, 0x50, 255}}));
    unit_notice({3, 8, 5, 0x01, 0xB4, 0x00, 0x50, 255});  // the unit's echo
    EXPECT_EQ(tallies(), (std::set<std::string>{P "Priority1#Ch1\r\n"}));
    // A grouping of three has no fourth place: the same order.
    unit(3, {0, 1, 1, 0}, {2, 0, 1, 3});
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combiner Priority@Priority4#Ch4"),
              (std::vector<Bytes>{{3, 8, 5, 0x08, 0xB4, 0x00, 0x50, 255}}));
}

TEST_F(FxuGeffect, OrderBytesAboveThreeAreSortedLikeAnyOther)
{
    unit(3, {0, 1, 1, 1}, {7, 200, 4, 255});
    TallyMode = 1;
    EXPECT_EQ(priority_text(3, 1), "Ch3");
    EXPECT_EQ(priority_text(3, 2), "Ch1");
    EXPECT_EQ(priority_text(3, 3), "Ch2");
    // The fourth place is 255, the order of no place, which channel 4 holds.
    EXPECT_EQ(priority_text(3, 4), "Ch4");
}

TEST_F(FxuGeffect, CombinerModesSendTheirCodesAndShowOnlyTheirOwn)
{
    struct {
        const char* line;
        Bytes msg;
    } cases[] = {
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Auto#true", {3, 8, 5, 0x0F, 0xB4, 0x00, 0x51, 2}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Auto#false", {3, 8, 5, 0x0F, 0xB4, 0x00, 0x51, 0}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Mix#true", {3, 8, 5, 0x0F, 0xB4, 0x00, 0x51, 1}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Depth#true", {3, 8, 5, 0x0F, 0xB4, 0x00, 0x51, 3}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Combiner1 Mix#true", {3, 8, 5, 0x03, 0xB4, 0x00, 0x51, 1}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Depth#true", {3, 8, 5, 0x0C, 0xB4, 0x00, 0x51, 3}},
        {"put Global Effect@Ch5-Ch8@Combiner Priority@Combiner2 Auto#true", {4, 8, 5, 0x0C, 0xB4, 0x00, 0x51, 2}},
    };
    for (auto& c : cases) EXPECT_EQ(send(c.line), (std::vector<Bytes>{c.msg})) << c.line;
    for (const char* v : {"on", "TRUE", "1", ""})
        EXPECT_TRUE(send(std::string("put Global Effect@Ch1-Ch4@Combiner Priority@Auto#") + v).empty()) << v;

    unit_notice({3, 8, 5, 0x0F, 0xB4, 0x00, 0x51, 1});
    for (auto [row, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Auto", "false"}, {"Mix", "true"}, {"Depth", "false"}}) {
        subscribe({P + row});
        TallyMode = 1;  // the answer a new subscriber gets
        EXPECT_EQ(tallies(), (std::set<std::string>{P + row + "#" + shown + "\r\n"})) << row;
        TallyMode = 0;
        process_client_command(("remove " + std::string(P) + row).c_str(), 3);
        queued();
    }
}

TEST_F(FxuGeffect, CombineRowsAddressTheirChannel)
{
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combine@Ch2#true"),
              (std::vector<Bytes>{{3, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1}}));
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combine@CH4#false"),
              (std::vector<Bytes>{{3, 8, 5, 0x08, 0xB2, 0x00, 0x50, 0}}));
    // Channels 5 to 8 are the second unit's 1 to 4, by either half's name.
    EXPECT_EQ(send("put Global Effect@Ch5-Ch8@Combine@Ch6#true"),
              (std::vector<Bytes>{{4, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1}}));
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combine@Ch6#true"),
              (std::vector<Bytes>{{4, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1}}));

    // A unit's report reaches the row of its own channel only.
    subscribe({"Global Effect@Ch5-Ch8@Combine@Ch6"});
    unit_notice({4, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1});
    queued();
    EXPECT_EQ(tallies(), (std::set<std::string>{"Global Effect@Ch5-Ch8@Combine@Ch6#true\r\n"}));
    unit_notice({3, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1});
    queued();
    EXPECT_TRUE(tallies().empty());
}

// The combine rows are passed over until a unit reports one of their channels: a quiet pass
// calls no decoder, a report reaches each subscriber of its row once in the pass after it (the
// other rows, whose reads count on the same item of every channel, send nothing), and the next
// pass is quiet again.
TEST_F(FxuGeffect, CombineRowsAreDecodedOnlyAfterAReport)
{
    const std::vector<std::string> rows = {"Global Effect@Ch1-Ch4@Combine@Ch2", "Global Effect@Ch5-Ch8@Combine@Ch6",
                                           "Global Effect@Ch1-Ch4@Combine@CH4"};
    subscribe(rows);
    for (const std::string& p : rows) EXPECT_EQ(process_client_command(("add " + p).c_str(), 5), 0);
    queued();
    read_tallydata();
    lines(3);
    lines(5);
    uint64_t calls = tally_decoder_calls();
    read_tallydata();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    struct {
        Bytes report;
        std::string line;
    } cases[] = {
        {{3, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1}, rows[0] + "#true\r\n"},
        {{4, 8, 5, 0x02, 0xB2, 0x00, 0x50, 1}, rows[1] + "#true\r\n"},
        {{3, 8, 5, 0x08, 0xB2, 0x00, 0x50, 1}, rows[2] + "#true\r\n"},
        {{3, 8, 5, 0x08, 0xB2, 0x00, 0x50, 0}, rows[2] + "#false\r\n"},
    };
    for (const auto& c : cases) {
        unit_notice(c.report);
        queued();
        read_tallydata();
        for (int cid : {3, 5}) EXPECT_EQ(lines(cid), std::vector<std::string>{c.line}) << cid;
        for (int pass = 0; pass < 3; ++pass) {
            calls = tally_decoder_calls();
            read_tallydata();
            EXPECT_EQ(tally_decoder_calls(), calls) << c.line << " pass " << pass;
            for (int cid : {3, 5}) EXPECT_TRUE(lines(cid).empty()) << c.line << " " << cid;
        }
    }
}

// A mode row and a channel's item row are passed over until their unit reports their item: the
// report gives one line, the passes around it call no decoder.
TEST_F(FxuGeffect, ModeAndItemRowsAreDecodedOnlyAfterAReport)
{
    const std::string mode = "Global Effect@Ch1-Ch4@Combiner Priority@Combiner1 Auto";
    const std::string shadow = "Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow";
    subscribe({mode, shadow});
    read_tallydata();
    lines(3);
    struct {
        Bytes report;
        std::string line;
    } cases[] = {
        {{3, 8, 5, 0x03, 0xB4, 0x00, 0x51, 2}, mode + "#true\r\n"},
        {{3, 8, 5, 0x03, 0xB4, 0x00, 0x51, 1}, mode + "#false\r\n"},
        {{3, 8, 5, 0x02, 0xB2, 0x00, 0x18, 1}, shadow + "#true\r\n"},
    };
    for (const auto& c : cases) {
        uint64_t calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << c.line;
        unit_notice(c.report);
        queued();
        read_tallydata();
        EXPECT_EQ(lines(3), std::vector<std::string>{c.line});
        calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << c.line;
        EXPECT_TRUE(lines(3).empty());
    }
}

// A priority row reads the order item of each of its channels: it is passed over until the unit
// reports one of them.
TEST_F(FxuGeffect, PriorityRowsAreDecodedOnlyAfterAnOrderReport)
{
    unit(3, {0, 1, 1, 1}, {0, 1, 2, 3});
    const std::string row = "Global Effect@Ch1-Ch4@Combiner Priority@Priority1";
    subscribe({row});
    read_tallydata();
    lines(3);
    for (uint8_t first : {2, 0}) {
        uint64_t calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << (int)first;
        unit_notice({3, 8, 5, 0x01, 0xB4, 0x00, 0x50, first});
        unit_notice({3, 8, 5, 0x04, 0xB4, 0x00, 0x50, (uint8_t)(2 - first)});
        queued();
        read_tallydata();
        // Channels 1 and 3 swap their places: the first place is the channel of order 0.
        EXPECT_EQ(lines(3), std::vector<std::string>{row + (first ? "#Ch3\r\n" : "#Ch1\r\n")});
        calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << (int)first;
    }
}

TEST_F(FxuGeffect, ACombineReportReadsTheUnitsOrderAgain)
{
    unit_notice({5, 8, 5, 0x04, 0xB2, 0x00, 0x50, 1});
    EXPECT_EQ(queued(), (std::vector<Bytes>{{5, 8, 4, 0x0F, 0x34, 0x00, 0x50}}));
    // Only the four units have a grouping: a report naming a fifth is dropped (logged).
    EXPECT_EQ(fxu_dec_combinestatus_tally(7), 0);
    EXPECT_TRUE(queued().empty());
}

TEST_F(FxuGeffect, BrickFollowsTheGroupsSecondChannel)
{
    // Channel 2 not combined: the brick starts on channel 2.
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Brick@Brick#true"),
              (std::vector<Bytes>{{3, 8, 5, 0x02, 0xB2, 0x00, 0xB0, 1}}));
    unit(3, {0, 1, 1, 0}, {0, 1, 2, 3});
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Brick@Brick#true"),
              (std::vector<Bytes>{{3, 8, 5, 0x01, 0xB2, 0x00, 0xB0, 1}}));
}

TEST_F(FxuGeffect, BrickCropSetsBothOppositeEdges)
{
    unit(3, {0, 1, 1, 0}, {0, 1, 2, 3});
    std::vector<Bytes> got = send("put Global Effect@Ch1-Ch4@Brick@Side H@Crop@H#0");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0][6], 0xB4);
    EXPECT_EQ(got[1][6], 0xB5);
    const int a = got[0][7] << 8 | got[0][8], b = got[1][7] << 8 | got[1][8];
    EXPECT_EQ(a ^ b, 0xFFFF);
    // Every crop pair: the row's item and the next, complementary.
    for (auto [path, id] : std::vector<std::pair<std::string, int>>{
             {"Side H@Crop@V", 0xB6}, {"Side V@Crop@H", 0xB8}, {"Side V@Crop@V", 0xBA}}) {
        got = send("put Global Effect@Ch1-Ch4@Brick@" + path + "#0");
        ASSERT_EQ(got.size(), 2u) << path;
        EXPECT_EQ(got[0][6], id) << path;
        EXPECT_EQ(got[1][6], id + 1) << path;
        EXPECT_EQ((got[0][7] << 8 | got[0][8]) ^ (got[1][7] << 8 | got[1][8]), 0xFFFF) << path;
    }
}

TEST_F(FxuGeffect, BrickCropComplementOfAConvertedValue)
{
    // A converted value of 0x1000 (a step of 4096 raw units): 0x1000 on the row's item, 0xEFFF
    // on its opposite edge.
    std::vector<Bytes> got = send("put Global Effect@Ch1-Ch4@Brick@Side H@Crop@H#diff4096");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Bytes{3, 8, 6, 0x02, 0xD1, 0x00, 0xB4, 0x10, 0x00}));
    EXPECT_EQ(got[1], (Bytes{3, 8, 6, 0x02, 0xD1, 0x00, 0xB5, 0xEF, 0xFF}));
    // An absolute value: 1 is 0x03FF on this item.
    got = send("put Global Effect@Ch1-Ch4@Brick@Side V@Crop@V#1");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Bytes{3, 8, 6, 0x02, 0xD0, 0x00, 0xBA, 0x03, 0xFF}));
    EXPECT_EQ(got[1], (Bytes{3, 8, 6, 0x02, 0xD0, 0x00, 0xBB, 0xFC, 0x00}));
}

TEST_F(FxuGeffect, CombineGroupSelectTakesDecimalBytes)
{
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combine Gp Select@Reset#2"),
              (std::vector<Bytes>{{3, 8, 5, 0x01, 0xF0, 0x00, 0x11, 2}}));
    EXPECT_EQ(send("put Global Effect@Ch5-Ch8@Combine Gp Select@Set#32"),
              (std::vector<Bytes>{{4, 8, 5, 0x01, 0xF0, 0x00, 0x10, 32}}));
    for (const char* v : {"abc", "-1", "256", "", "1.5", "0x10"})
        EXPECT_TRUE(send(std::string("put Global Effect@Ch1-Ch4@Combine Gp Select@Set#") + v).empty()) << v;
    subscribe({"Global Effect@Ch1-Ch4@Combine Gp Select@Available"});
    unit_notice({3, 8, 5, 0x01, 0xF0, 0x00, 0x12, 5});
    EXPECT_EQ(tallies(), (std::set<std::string>{"Global Effect@Ch1-Ch4@Combine Gp Select@Available#5\r\n"}));
}

TEST_F(FxuGeffect, SharedTableRowsCarryTheirRowsHandlers)
{
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow#true"),
              (std::vector<Bytes>{{3, 8, 5, 0x02, 0xB2, 0x00, 0x18, 1}}));
    EXPECT_EQ(send("put Global Effect@Ch5-Ch8@Shadow@Ch7 Shadow#true"),
              (std::vector<Bytes>{{4, 8, 5, 0x04, 0xB2, 0x00, 0x18, 1}}));
}

TEST_F(FxuGeffect, MixRatioFollowsTheGroupsType)
{
    unit(3, {0, 1, 0, 1}, {0, 1, 2, 3});  // two pairs: Mix1 is channel 2, Mix2 channel 4
    EXPECT_EQ(send("put Global Effect@Ch1-Ch4@Combiner Priority@Mix@Ch1 Ratio#diff1").size(), 1u);
    std::vector<Bytes> got = send("put Global Effect@Ch1-Ch4@Combiner Priority@Combiner1 Mix@Mix1#diff1");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][3], 0x02);
    got = send("put Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Mix@Mix2#diff1");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][3], 0x08);
}

// The brick's overlaps and a shadow's density scale 0 to 100 over the unit's word (as every
// density of the effects units): a subscriber gets the value the unit reports, and an absolute
// value is taken. Without a scaling the daemon had no text for them: a read never answered.
TEST_F(FxuGeffect, BrickOverlapsAndShadowDensityShowTheUnitsValue)
{
    for (const char* path : {"Global Effect@Ch1-Ch4@Brick@Brick@Front Over Lap",
                             "Global Effect@Ch1-Ch4@Brick@Brick@Side H Over Lap",
                             "Global Effect@Ch1-Ch4@Brick@Brick@Side V Over Lap",
                             "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow@Density",
                             "Global Effect@Ch5-Ch8@Shadow@Ch2 Shadow@Density"}) {
        const std::vector<Bytes> read = send(std::string("add ") + path, 3);
        ASSERT_EQ(read.size(), 1u) << path;
        ASSERT_EQ(read[0].size(), 7u) << path;
        lines(3);
        // The unit's report of the item read: 0x4000 of 0x7FFF.
        Bytes report = read[0];
        report[2] = 6;
        report[4] |= 0x80;
        report.push_back(0x40);
        report.push_back(0x00);
        unit_notice(report);
        queued();
        read_tallydata();
        EXPECT_EQ(lines(3), std::vector<std::string>{std::string(path) + "#50.00\r\n"}) << path;
        const std::vector<Bytes> put = send(std::string("put ") + path + "#25");
        ASSERT_EQ(put.size(), 1u) << path;
        EXPECT_EQ(Bytes(put[0].end() - 2, put[0].end()), (Bytes{0x20, 0x00})) << path;
    }
}

#undef P

}  // namespace
