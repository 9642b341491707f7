// Effects-unit active indicators: evaluation from the mirror, registration, the bridge's
// after-write hooks, the reference channel change and a closing client.
#include "menus/info/fxu_actind.h"

#include <gtest/gtest.h>

#include "core/net.h"
#include "ifd/menus/fxupnl/fxu_fixture.h"

namespace {

const char kFreeze[] = "Info@Active Indicator@FXU@Freeze";

class FxuActInd : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        clear_bits();
        fxu_actind_reset();
    }
    void TearDown() override
    {
        clear_bits();
        fxu_actind_reset();
        FxuQueueTest::TearDown();
    }
    static void clear_bits()
    {
        for (uint32_t* b : bits()) *b = 0;
    }
    static std::vector<uint32_t*> bits()
    {
        return {&ActiveNotice_FXU_Edge_cid,        &ActiveNotice_FXU_VideoModify_cid,
                &ActiveNotice_FXU_Freeze_cid,      &ActiveNotice_FXU_NonLinear_cid,
                &ActiveNotice_FXU_LightTrail_cid,  &ActiveNotice_FXU_InputOutput_cid,
                &ActiveNotice_FXU_EnhancedVideoModify_cid};
    }
    // A unit-1 write of a byte item of the PB table (id 0) on the channels of chmap.
    static void pb_write(uint8_t chmap, uint8_t key, uint8_t v)
    {
        unit_notice({3, 8, 5, chmap, 0x32, 0x00, key, v});
    }
    static uint8_t item_byte(int unit, int ch, int item)
    {
        return FxuBuf[unit][(long)ch * FXU_CH_SIZE + item * 4 + 3];
    }
};

TEST_F(FxuActInd, ItemListsNameTheHookedRowsOfTheirIndicator)
{
    // Freeze's three items are the PB keys 0x31-0x33 (offsets 288-296).
    EXPECT_EQ(FxuActBuf[2].items[0], 72);
    EXPECT_EQ(FxuActBuf[2].items[2], 74);
    EXPECT_EQ(FxuActBuf[2].items[3], 0);
    EXPECT_EQ(FxuActBuf[1].items[11], 163);
    for (const FxuActBuf_t& b : FxuActBuf) EXPECT_EQ(b.last, -1);
    pb_write(0x01, 0x33, 1);
    EXPECT_EQ(item_byte(0, 0, 74), 1);
}

TEST_F(FxuActInd, NoReferenceChannelSendsNothing)
{
    EXPECT_EQ(fxu_dec_vf_fxu_freeze(), -1);
    process_client_command((std::string("put ") + kFreeze + "#true").c_str(), 3);
    EXPECT_EQ(ActiveNotice_FXU_Freeze_cid, 1u << 3);
    EXPECT_TRUE(lines(3).empty());
    EXPECT_TRUE(queued().empty());
}

TEST_F(FxuActInd, AChangeIsSentOnceAndAfterEachWriteOfAnItem)
{
    reference(0x00000001);  // unit 1, channel 1 (the change has evaluated all seven)
    ActiveNotice_FXU_Edge_cid = 1u << 2;
    fxu_actind_reset();
    EXPECT_EQ(fxu_dec_vf_fxu_edge(), 0);
    EXPECT_EQ(fxu_dec_vf_fxu_edge(), 0);
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Info@Active Indicator@FXU@Edge#false\r\n"}));
    // The edge item at 240 on channels 1 and 2: the hook runs for each, one line for the change.
    pb_write(0x03, 0x12, 1);
    EXPECT_EQ(item_byte(0, 1, 60), 1);
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Info@Active Indicator@FXU@Edge#true\r\n"}));
    // A write on another channel does not change the reference channel's state.
    pb_write(0x04, 0x12, 0);
    EXPECT_TRUE(lines(2).empty());
    pb_write(0x01, 0x12, 0);
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Info@Active Indicator@FXU@Edge#false\r\n"}));
    // An item of another indicator leaves this one alone.
    pb_write(0x01, 0x31, 1);
    EXPECT_TRUE(lines(2).empty());
}

TEST_F(FxuActInd, ASecondClientMakesEveryClientReceiveTheStateAgain)
{
    reference(0x00000001);
    pb_write(0x01, 0x32, 7);
    const std::string put = std::string("put ") + kFreeze + "#true";
    const std::string on = std::string(kFreeze) + "#true\r\n";
    ASSERT_EQ(process_client_command(put.c_str(), 1), 0);
    EXPECT_EQ(lines(1), (std::vector<std::string>{on}));
    process_client_command((std::string("set ") + kFreeze + "#true").c_str(), 4);
    EXPECT_EQ(lines(1), (std::vector<std::string>{on}));
    EXPECT_EQ(lines(4), (std::vector<std::string>{on}));
    // Another value clears the bit; other verbs leave it.
    process_client_command((std::string("add ") + kFreeze + "#false").c_str(), 4);
    EXPECT_EQ(ActiveNotice_FXU_Freeze_cid, (1u << 1) | (1u << 4));
    process_client_command((std::string("put ") + kFreeze + "#false").c_str(), 4);
    EXPECT_EQ(ActiveNotice_FXU_Freeze_cid, 1u << 1);
    EXPECT_TRUE(lines(1).empty());
    EXPECT_TRUE(queued().empty());
}

TEST_F(FxuActInd, AReferenceChannelChangeReEvaluatesAll)
{
    reference(0x00000001);
    // Channel 6 of unit 2: Non-Linear (PB id 0 key 0xA0) and Input/Output (US 0x80) on.
    unit_notice({4, 8, 5, 0x20, 0x32, 0x00, 0xA0, 1});
    unit_notice({4, 8, 5, 0x20, 0x12, 0x00, 0x80, 1});
    ActiveNotice_FXU_NonLinear_cid = ActiveNotice_FXU_InputOutput_cid = 1u << 5;
    ActiveNotice_FXU_Edge_cid = 1u << 6;
    fxu_dec_vf_fxu_change_all();
    lines(5);
    lines(6);
    reference(0x00200000);  // unit 2, channel 6
    EXPECT_EQ(lines(5), (std::vector<std::string>{"Info@Active Indicator@FXU@Non-Linear#true\r\n",
                                                  "Info@Active Indicator@FXU@Input/Output#true\r\n"}));
    EXPECT_TRUE(lines(6).empty());  // edge stays off
    // The same reference again is no change.
    reference(0x00200000);
    EXPECT_TRUE(lines(5).empty());
}

TEST_F(FxuActInd, AClosedClientLeavesEveryIndicator)
{
    for (uint32_t* b : bits()) *b = 0x30;
    subscribe_forget_client(4);
    for (uint32_t* b : bits()) EXPECT_EQ(*b, 0x20u);
}

}  // namespace
