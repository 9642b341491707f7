// The Global Effect status panes: combine texts and codes, light/trail masks, the pictures the
// combiners and outputs choose (each compared with the picture drawn directly), the
// remembering rule, the pane tables, and the full page compared with a reference image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"
#include "widgets/st_fxu.h"
#include "widgets/st_geffect.h"

using namespace wfix;

namespace {

// Checks the Global Effect panes mostly by drawing each picture twice: once through the drawer
// under test, and once through direct calls to the picture functions with arguments worked out by
// hand. The two pixel rectangles must then be equal. The drawers take their input from two places,
// the text slots of a StatusPane and the global combine flags, so a test sets both before it
// draws. The code and mask functions are tested without a screen. The page tests send tallies
// through the real status tables and let a page pass do the drawing. Drawers remember their last
// pane between calls, so the fixture clears that memory around each test.
constexpr uint32_t kBack = 0x45425B;
constexpr const char* kWrite = "KW4_ST_WRITE_REFERENCE";
// Test pages of a group without page remaps.
constexpr PageId P_FULL = 0x32110000, P_SUB = 0x32120000, P_SUB2 = 0x32140000;

// The cast drops the const of the table because the object entry holds a plain void pointer. The
// recorder is the page's second object and the zero entry closes the list.
PageRecord stPage(PageId id, const StatusDef* def)
{
    return {id, {"Misc"}, {{OBJ_ST, (void*)def, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

// The fixture resets tallies, status state and remembered panes, but not the combine flags. Each
// test therefore has to set the SYS_Combine, SYS_CombineCh or SYS_CombineDP entries that its
// drawers read.
class GlobalEffectTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        // P_SUB and P_SUB2 share one table on purpose: the remembering test needs two different
        // pages with the same drawers.
        install({stPage(P_FULL, st_globaleffect_status), stPage(P_SUB, st_globaleffect_ch14),
                 stPage(P_SUB2, st_globaleffect_ch14)});
        ST_ResetState();
        // Without this, a pane drawn by an earlier test could stand in for an empty one, and the
        // first check of the remembering test, which expects -1, would depend on test order.
        GE_ForgetPanes();
        GlobalTally_Reset();
        // Comes before the assignments below, so that it sees the values from before the test.
        keep(GL_FxuModel, SYS_MyFxuMax);
        GL_FxuModel[0] = GL_FxuModel[1] = 0;
        SYS_MyFxuMax = 4;
        TDL_FillRect(0, 0, 799, 599, kBack);
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        ST_ResetState();
        GE_ForgetPanes();
        GlobalTally_Reset();
    }
    // A pane of w x h at (100, 75) with values by slot; slot 0 holds "false" unless given.
    static StatusPane* pane(std::vector<std::pair<int, const char*>> values, int w = 100, int h = 90)
    {
        // There is one static pane, so each call overwrites the one returned before. Use the
        // pointer before calling pane() again, and never hold two panes at once.
        static StatusPane p;
        memset(&p, 0, sizeof p);
        // The right and bottom edges are inclusive: a width of 100 gives x2 = 199 and a width of
        // 400 gives x2 = 499.
        p.id = 1, p.x1 = 100, p.y1 = 75, p.x2 = 100 + w - 1, p.y2 = 75 + h - 1;
        // Gives the pane at least one value. A wholly empty pane makes a drawer fall back on the
        // pane it remembers, which would mix the state of an earlier case into this one.
        strcpy(p.value[0], "false");
        // Runs after the default, so an entry for slot 0 replaces "false". The texts are copied
        // unchecked and must fit a value slot.
        for (auto& v : values)
            strcpy(p.value[v.first], v.second);
        return &p;
    }
    // The drawer's picture equals the frame with its caption and the given picture.
    static void expectDraws(StatusDrawFn drawer, StatusPane* p, const char* caption,
                            const std::function<void(StatusPane*)>& picture, const char* what)
    {
        // Both drawings start from the same background, so pixels left by the first cannot make
        // the second match.
        TDL_FillRect(0, 0, 799, 599, kBack);
        // A failed ASSERT leaves just this helper; the calling test goes on with its next case.
        ASSERT_EQ(drawer(p), 0) << what;
        // Taken before the screen is cleared for the second drawing. The comparison covers the
        // pane's own rectangle, so pixels drawn outside it go unnoticed.
        const auto got = screenRect(p->x1, p->y1, p->x2, p->y2);
        TDL_FillRect(0, 0, 799, 599, kBack);
        // The frame and caption come first and the picture goes over them; the other order could
        // cover part of the picture.
        st_drw_background_areaname(p, 0, caption);
        picture(p);
        EXPECT_TRUE(got == screenRect(p->x1, p->y1, p->x2, p->y2)) << what;
    }
    // Writes as many flags as the list holds, starting at index from, and leaves the others alone:
    // after setCombine({1, 1}) channels 3 and 4 keep their former flags. K is written on every
    // call, at index 2 for the first group and 6 for the second. For example, setCombine({0, 0, 1,
    // 1}, 1, 4) sets SYS_Combine[4] to [7] and SYS_CombineCh[6] = 1.
    static void setCombine(std::vector<int> c, int K = 0, int from = 0)
    {
        for (size_t i = 0; i < c.size(); ++i)
            SYS_Combine[from + i] = c[i];
        SYS_CombineCh[from + 2] = K;
    }

};

TEST(GlobalEffectCodes, CombineTextsAndCodesOfFourChannels)
{
    // The expected codes can be read by nibble: the high one has the bit of the first channel, the
    // low one the bit of the run length. Ch2 + Ch3 + Ch4 starts at channel 2 (bit 2) and is three
    // long (bit 4), giving 0x24. Two pairs start at channels 1 and 3, so 1 | 4 = 5 and length 2
    // give 0x52. With all four flags set, K decides between one group (0x18) and two pairs (0x52).
    // Flags with a gap have no code and read "Off".
    struct Case {
        int c[4], K;
        const char* text;
        int code;
    } cases[] = {
        {{1, 0, 0, 0}, 0, "Ch1", 0x11},
        {{1, 1, 0, 0}, 0, "Ch1 + Ch2", 0x12},
        {{1, 1, 1, 0}, 0, "Ch1 + Ch2 + Ch3", 0x14},
        {{1, 1, 1, 1}, 1, "Ch1 + Ch2 + Ch3 + Ch4", 0x18},
        {{1, 1, 1, 1}, 0, "Ch1 + Ch2 & Ch3 + Ch4", 0x52},
        {{0, 1, 0, 0}, 0, "Ch2", 0x21},
        {{0, 1, 1, 0}, 1, "Ch2 + Ch3", 0x22},
        {{0, 1, 1, 1}, 0, "Ch2 + Ch3 + Ch4", 0x24},
        {{0, 0, 1, 0}, 0, "Ch3", 0x41},
        {{0, 0, 1, 1}, 0, "Ch3 + Ch4", 0x42},
        {{0, 0, 0, 1}, 0, "Ch4", 0x81},
        {{0, 1, 0, 1}, 0, "Off", 0},  // channels 2 and 4 without 3
        {{1, 0, 1, 0}, 0, "Off", 0},
        {{0, 0, 0, 0}, 1, "Off", 0},
    };
    for (const Case& c : cases) {
        // Left unset on purpose of the check: the function has to write the text in every case,
        // also "Off" when the code is 0.
        char text[64];
        EXPECT_EQ(GE_CombineCode4(c.c, c.K, 1, text, sizeof text), c.code) << c.text;
        EXPECT_STREQ(text, c.text);
    }
    const int all[4] = {1, 1, 1, 1};
    char text[64];
    // The first channel number 5 changes the names in the text but not the code, which stays
    // relative to the group: 0x18 and 0x52 as for channels 1 to 4.
    EXPECT_EQ(GE_CombineCode4(all, 1, 5, text, sizeof text), 0x18);
    EXPECT_STREQ(text, "Ch5 + Ch6 + Ch7 + Ch8");
    EXPECT_EQ(GE_CombineCode4(all, 0, 5, text, sizeof text), 0x52);
    EXPECT_STREQ(text, "Ch5 + Ch6 & Ch7 + Ch8");

    // Two channels are always neighbours, so no gap can occur, and no K is needed to tell one
    // group from two pairs.
    struct Two {
        int c1, c2;
        const char* text;
        int code;
    } two[] = {{1, 0, "Ch5", 0x11}, {1, 1, "Ch5 + Ch6", 0x12}, {0, 1, "Ch6", 0x21}, {0, 0, "Off", 0}};
    for (const Two& t : two) {
        EXPECT_EQ(GE_CombineCode2(t.c1, t.c2, 5, text, sizeof text), t.code);
        EXPECT_STREQ(text, t.text);
    }
}

TEST(GlobalEffectCodes, PriorityValuesNameTheirChannelFromTheThirdCharacter)
{
    // Zero means no channel, which cannot clash with a real one because channels count from 1.
    // Texts shorter than three characters, a non-digit and a number beyond the channels all give
    // 0; "Ch99" is not cut down to 9.
    struct Case {
        const char* value;
        int channel;
    } cases[] = {{"Ch2", 2}, {"Ch8", 8}, {"Ch", 0}, {"C", 0}, {"", 0}, {"Chx", 0}, {"Ch99", 0}, {"Ch-1", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GE_PriorityChannel(c.value), c.channel) << c.value;
    EXPECT_EQ(GE_PriorityChannel(nullptr), 0);
}

TEST(GlobalEffectCodes, LightMasksTakeTrailFirstAndWindAlsoInDualProcessorLayouts)
{
    // Slots come in twos: the flag at the even index, its process text right after it. For channel
    // n of four, Trail is at 2(n-1), KF Strobe at 8 + 2(n-1) and Wind at 16 + 2(n-1).
    StatusPane p{};
    // Channel 2 (bit 2) of a four-channel layout: Trail slot 2, KF Strobe 10, Wind 18.
    strcpy(p.value[2], "true");
    strcpy(p.value[10], "true");
    GELightMasks m = GE_LightMasks(&p, 0, 4, 0);
    EXPECT_EQ(m.effect, 2);
    EXPECT_EQ(m.kinds, 0);  // trail only
    strcpy(p.value[18], "true");
    // The wind's "Pre" must not reach the pre mask here, because trail has already been taken for
    // this channel.
    strcpy(p.value[19], "Pre");
    m = GE_LightMasks(&p, 0, 4, 0);
    EXPECT_EQ(m.kinds, 0);  // still trail
    EXPECT_EQ(m.pre, 0);
    // The pair layout checks the wind of every channel: its kind bit is added, the effect bit
    // stays the channel's one bit. Pair 0 of _dp: Trail 0/2, KF 4/6, Wind 8/10.
    StatusPane q{};
    strcpy(q.value[2], "true");
    strcpy(q.value[6], "true");
    strcpy(q.value[10], "true");
    strcpy(q.value[11], "Pre");
    // With the last argument 1, wind is looked at even though trail is on. Strobe in slot 6 still
    // gives way to trail, or kinds would also hold 0x02. Wind of the second channel adds 0x20, and
    // its "Pre" in slot 11 sets pre bit 2.
    m = GE_LightMasks(&q, 0, 2, 1);
    EXPECT_EQ(m.effect, 2);
    EXPECT_EQ(m.kinds, 0x20);
    EXPECT_EQ(m.pre, 2);
    // Strobe and wind alone, each with its own process slot; "pre" is not "Pre".
    StatusPane r{};
    strcpy(r.value[8], "true");
    strcpy(r.value[9], "Pre");
    strcpy(r.value[22], "true");
    strcpy(r.value[23], "pre");
    // In kinds, strobe uses the low nibble and wind the high one. Slot 8 is the strobe of channel
    // 1 (0x01) and slot 22 = 16 + 6 is the wind of channel 4 (0x80), while effect collects both
    // channels as 0x1 | 0x8.
    m = GE_LightMasks(&r, 0, 4, 0);
    EXPECT_EQ(m.effect, 0x1 | 0x8);
    EXPECT_EQ(m.kinds, 0x1 | 0x80);
    EXPECT_EQ(m.pre, 0x1);
    EXPECT_EQ(GE_LightMasks(nullptr, 0, 4, 0).effect, 0);
}

TEST_F(GlobalEffectTest, CombinersDrawTheirGroupsTextsAndMasks)
{
    setCombine({1, 1, 1, 1}, 0);
    // Slot 0 is the trail of channel 1 with process "Pre", and slot 12 = 8 + 4 the strobe of
    // channel 3. That makes effect 0x1 | 0x4 = 0x5, kinds 0x4 for the strobe alone, and pre 0x1.
    StatusPane* p = pane({{0, "true"}, {1, "Pre"}, {12, "true"}}, 400, 180);
    expectDraws(st_drw_globaleffect_combiner1, p, "Ch1-Ch4", [](StatusPane* q) {
        st_drw_center_image_globaleffect_combiner_trail(q, 0, 0x52, 0x5, 0x4, 0x1, "Ch1 + Ch2 & Ch3 + Ch4");
    }, "two pairs");
    setCombine({0, 0, 1, 1}, 1, 4);
    // Slot 6 is the trail of the group's fourth channel, so effect is 0x8. Trail has no bit in
    // kinds, which stays 0.
    p = pane({{6, "true"}}, 400, 180);
    expectDraws(st_drw_globaleffect_combiner2, p, "Ch5-Ch8", [](StatusPane* q) {
        st_drw_center_image_globaleffect_combiner_trail(q, 1, 0x42, 0x8, 0, 0, "Ch7 + Ch8");
    }, "channels 7 and 8");
    // The two-channel layout has shorter blocks: trail from slot 0, strobe from 4, wind from 8.
    // Slot 6 is therefore a strobe here, while in the four-channel layout it is a trail.
    setCombine({1, 1});
    p = pane({{6, "true"}}, 400, 180);  // KF Strobe of channel 2
    expectDraws(st_drw_globaleffect_combiner1_e, p, "Ch1-Ch4", [](StatusPane* q) {
        st_drw_center_image_globaleffect_combiner_trail_e(q, 0x12, 0x2, 0x2, 0, "Ch1 + Ch2");
    }, "two channels");
    // Light masks do not depend on the combine flags: channel 6 alone is combined (0x21), yet the
    // wind of channel 5 still shows as effect 0x1 and kind 0x10.
    setCombine({0, 1}, 0, 4);
    p = pane({{8, "true"}, {9, "Pre"}}, 400, 180);  // Wind of channel 5
    expectDraws(st_drw_globaleffect_combiner2_3D, p, "Ch5-Ch8", [](StatusPane* q) {
        st_drw_center_image_globaleffect_combiner_trail_3D(q, 1, 0x21, 0x1, 0x10, 0x1, "Ch6");
    }, "3D");
    // The first index is the pair. The slots of pair 1 start at 12, so 12 is the trail of its
    // first channel and 22 = 12 + 8 + 2 the wind of its second, giving effect 0x3 and kinds 0x20.
    SYS_CombineDP[0][1] = SYS_CombineDP[1][1] = 1;
    p = pane({{12, "true"}, {22, "true"}}, 400, 180);  // pair 1: trail of its first, wind of its second
    expectDraws(st_drw_globaleffect_combiner1_dp, p, "Ch1-Ch4", [](StatusPane* q) {
        const int codes[2] = {0x12, 0x12}, eff[2] = {0, 0x3}, kinds[2] = {0, 0x20}, pre[2] = {0, 0};
        st_drw_center_image_globaleffect_combiner_trail_st_dp(q, 0, codes, eff, kinds, pre, "Ch1 + Ch2, Ch3 + Ch4");
    }, "pairs");
    // Pairs 2 and 3 belong to the second combiner. A pair that is not combined gets code 0 and is
    // left out of the text, with no comma before the other pair.
    SYS_CombineDP[2][1] = 0, SYS_CombineDP[3][1] = 1;
    p = pane({}, 400, 180);
    expectDraws(st_drw_globaleffect_combiner2_dp, p, "Ch5-Ch8", [](StatusPane* q) {
        const int codes[2] = {0, 0x12}, z[2] = {0, 0};
        st_drw_center_image_globaleffect_combiner_trail_st_dp(q, 2, codes, z, z, z, "Ch7 + Ch8");
    }, "second pair");
}

// One output case: the combine flags of the group, the slots, and the picture expected.
struct OutCase {
    const char* what;
    StatusDrawFn drawer;
    // Goes to setCombine with its default start, so this form serves outputs 1 to 4.
    std::vector<int> combine;  // SYS_Combine of the output's group
    int K;
    std::vector<std::pair<int, const char*>> slots;
    // Draws what is expected on top of the frame and caption that expectDraws has already put
    // there.
    std::function<void(StatusPane*)> picture;
};

// The picture for a mode without a priority order: the mode name in the square, with the channels
// it joins listed under it.
void square(StatusPane* p, const char* mode, const char* list)
{
    st_drw_center_image_square(p, mode, 0);
    st_drw_under_strings(p, list, 0);
}

TEST_F(GlobalEffectTest, OutputsFollowTheirFirstMatchingRow)
{
    // The arguments are layers. The low digit is the channel, 0x80 goes with the Priority1 channel
    // and 0x40 marks a shadowed layer. A plain pair fills the first two places (0x82, 1), while a
    // pair with shadow moves to the middle two (0, 0x82, 0x41, 0).
    auto stack = [](int a, int b, int c, int d) {
        return [=](StatusPane* p) { st_drw_center_image_ch_out_priority(p, 1, a, b, c, d); };
    };
    // Expected where the output's own combine flag is clear.
    auto off = [](int n) { return [=](StatusPane* p) { st_drw_center_image_ch_out_off(p, 1, n); }; };
    // Expected where the channel's flag is set but there is no brick, stack or mode to show, as
    // when it stands alone or another output heads its group.
    auto consumed = [](int n) { return [=](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, n); }; };
    const char* T = "true";
    // Slots of an output: 0 brick; 1 to 3 Auto, Mix, Depth; 4 to 6 priorities 1 to 3; 7 and up the
    // same for a pair, with its priorities in 10 and 11; 12 to 14 shadows; 15 priority 4; 16 and
    // 17 shadows of joined channels. Several cases set two competing slots to fix which row wins:
    // Auto comes before Mix, but a brick with both Auto and Depth reads "Depth". In groups of
    // three or four the shadow slot selects a layer by place: slot 13 with order Ch1, Ch3, Ch2
    // marks Ch3, hence 0x43.
    const std::vector<OutCase> cases = {
        {"1 alone off", st_drw_globaleffect_ch1out, {0, 1, 1, 0}, 0, {}, off(1)},
        {"1 brick of four", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 1, {{0, T}, {2, T}},
         [](StatusPane* p) { st_drw_center_image_ch_out_brick_4ch(p, 1, 0x81, "Mix"); }},
        {"1 brick of three", st_drw_globaleffect_ch1out, {1, 1, 1, 0}, 0, {{0, T}, {1, T}, {3, T}},
         [](StatusPane* p) { st_drw_center_image_ch_out_brick(p, 1, 0x81, "Depth"); }},
        {"1 group 1+2 shadow", st_drw_globaleffect_ch1out, {1, 1, 0, 0}, 0, {{4, "Ch2"}, {5, "Ch1"}, {12, T}},
         stack(0, 0x82, 0x41, 0)},
        {"1 group 1+2", st_drw_globaleffect_ch1out, {1, 1, 0, 0}, 0, {{4, "Ch2"}, {5, "Ch1"}}, stack(0x82, 1, 0, 0)},
        {"1 group 1+2 auto", st_drw_globaleffect_ch1out, {1, 1, 0, 0}, 0, {{1, T}, {2, T}},
         [](StatusPane* p) { square(p, "Auto", "1 2"); }},
        {"1 group 1+2+3 ch2 shadow", st_drw_globaleffect_ch1out, {1, 1, 1, 0}, 0,
         {{4, "Ch1"}, {5, "Ch3"}, {6, "Ch2"}, {13, T}}, stack(0x81, 0x43, 2, 0)},
        {"1 group 1+2+3 ch1 shadow first", st_drw_globaleffect_ch1out, {1, 1, 1, 0}, 0,
         {{4, "Ch1"}, {5, "Ch3"}, {6, "Ch2"}, {12, T}, {13, T}}, stack(0x81, 3, 0x42, 0)},
        {"1 four ch1+ch3 shadow, ch1+ch2", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 1,
         {{4, "Ch1"}, {5, "Ch2"}, {6, "Ch3"}, {15, "Ch4"}, {12, T}, {14, T}, {16, T}}, stack(0x81, 2, 0x43, 0x44)},
        {"1 four ch1+ch3 shadow", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 1,
         {{4, "Ch1"}, {5, "Ch2"}, {6, "Ch3"}, {15, "Ch4"}, {12, T}, {14, T}}, stack(0x81, 0x42, 3, 0x44)},
        {"1 four ch3 shadow", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 1,
         {{4, "Ch3"}, {5, "Ch4"}, {6, "Ch2"}, {15, "Ch1"}, {14, T}}, stack(0x83, 0x44, 2, 1)},
        {"1 four depth", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 1, {{3, T}},
         [](StatusPane* p) { square(p, "Depth", "1 2 3 4"); }},
        {"1 two pairs", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 0, {{10, "Ch2"}, {11, "Ch1"}, {12, T}},
         stack(0, 0x82, 0x41, 0)},
        {"1 two pairs mix", st_drw_globaleffect_ch1out, {1, 1, 1, 1}, 0, {{8, T}, {2, "false"}},
         [](StatusPane* p) { square(p, "Mix", "1 2"); }},
        {"1 alone", st_drw_globaleffect_ch1out, {1, 0, 0, 0}, 0, {}, consumed(1)},
        {"2 off", st_drw_globaleffect_ch2out, {1, 0, 0, 0}, 0, {}, off(2)},
        {"2 brick", st_drw_globaleffect_ch2out, {0, 1, 1, 1}, 0, {{0, T}},
         [](StatusPane* p) { st_drw_center_image_ch_out_brick(p, 1, 0x82, ""); }},
        {"2 brick not fitting", st_drw_globaleffect_ch2out, {0, 1, 1, 0}, 0, {{0, T}}, consumed(2)},
        {"2 behind 1", st_drw_globaleffect_ch2out, {1, 1, 0, 0}, 0, {}, consumed(2)},
        {"2 group 2+3", st_drw_globaleffect_ch2out, {0, 1, 1, 0}, 0, {{4, "Ch3"}, {5, "Ch2"}, {13, T}},
         stack(0, 0x83, 0x42, 0)},
        {"2 group 2+3+4", st_drw_globaleffect_ch2out, {0, 1, 1, 1}, 0,
         {{4, "Ch2"}, {5, "Ch3"}, {6, "Ch4"}, {14, T}}, stack(0x82, 3, 0x44, 0)},
        {"2 alone", st_drw_globaleffect_ch2out, {0, 1, 0, 0}, 0, {}, consumed(2)},
        {"3 off", st_drw_globaleffect_ch3out, {1, 1, 0, 0}, 0, {}, off(3)},
        {"3 brick", st_drw_globaleffect_ch3out, {0, 0, 1, 1}, 0, {{0, T}}, consumed(3)},
        {"3 group 3+4", st_drw_globaleffect_ch3out, {0, 0, 1, 1}, 0, {{4, "Ch4"}, {5, "Ch3"}, {14, T}},
         stack(0, 0x84, 0x43, 0)},
        {"3 heads the second pair", st_drw_globaleffect_ch3out, {1, 1, 1, 1}, 0, {{7, T}},
         [](StatusPane* p) { square(p, "Auto", "3 4"); }},
        {"3 in a group of four", st_drw_globaleffect_ch3out, {1, 1, 1, 1}, 1, {}, consumed(3)},
        {"4 combined", st_drw_globaleffect_ch4out, {0, 0, 1, 1}, 0, {}, consumed(4)},
        {"4 off", st_drw_globaleffect_ch4out, {0, 0, 1, 0}, 0, {}, off(4)},
    };
    for (const OutCase& c : cases) {
        setCombine(c.combine, c.K);
        // The channel number for the caption follows from the drawer's address. Any drawer other
        // than the first three counts as channel 4, so a case for a new drawer needs its own
        // branch here.
        const int n = c.drawer == st_drw_globaleffect_ch1out   ? 1
                      : c.drawer == st_drw_globaleffect_ch2out ? 2
                      : c.drawer == st_drw_globaleffect_ch3out ? 3
                                                               : 4;
        const std::string caption = "Ch" + std::to_string(n) + " Out";
        expectDraws(c.drawer, pane(c.slots), caption.c_str(), c.picture, c.what);
    }
}

TEST_F(GlobalEffectTest, OutputsOfTheSecondGroupAreFourHigher)
{
    const char* T = "true";
    // Slot numbers are the same as in the first group; the channel names in the values and the
    // drawn channels rise by four, so 0x82 and 0x41 become 0x86 and 0x45.
    setCombine({1, 1, 0, 0}, 0, 4);
    expectDraws(st_drw_globaleffect_ch5out, pane({{4, "Ch6"}, {5, "Ch5"}, {12, T}}), "Ch5 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_priority(p, 1, 0, 0x86, 0x45, 0); }, "5 pair");
    setCombine({1, 1, 1, 0}, 0, 4);
    expectDraws(st_drw_globaleffect_ch5out, pane({{0, T}}), "Ch5 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_brick(p, 1, 0x85, ""); }, "5 brick");
    // Still runs with the three flags set for the brick case above.
    expectDraws(st_drw_globaleffect_ch5out, pane({{2, T}}), "Ch5 Out",
                [](StatusPane* p) { square(p, "Mix", "5 6 7"); }, "5 mix");
    setCombine({0, 1, 1, 1}, 0, 4);
    expectDraws(st_drw_globaleffect_ch6out, pane({{4, "Ch7"}, {5, "Ch6"}, {6, "Ch8"}, {14, T}}), "Ch6 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_priority(p, 1, 0x87, 6, 0x48, 0); }, "6");
    // K is 0, so the four channels form two pairs and channel 7 heads the second. The next three
    // cases share these flags, and the brick slot has no effect on a pair.
    setCombine({1, 1, 1, 1}, 0, 4);
    expectDraws(st_drw_globaleffect_ch7out, pane({{10, "Ch8"}, {11, "Ch7"}, {14, T}}), "Ch7 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_priority(p, 1, 0, 0x88, 0x47, 0); }, "7");
    expectDraws(st_drw_globaleffect_ch7out, pane({{0, T}}), "Ch7 Out",
                [](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, 7); }, "7 brick");
    expectDraws(st_drw_globaleffect_ch8out, pane({}), "Ch8 Out",
                [](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, 8); }, "8");
    // Only the second group's flags count.
    setCombine({0, 0, 0, 0}, 0, 4);
    // Fills the first group after the second was cleared. If the drawer read the wrong group,
    // output 6 would find its flag set and not draw the off picture.
    setCombine({1, 1, 1, 1}, 1, 0);
    expectDraws(st_drw_globaleffect_ch6out, pane({}), "Ch6 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_off(p, 1, 6); }, "6 off");
}

TEST_F(GlobalEffectTest, TwoChannelAndPairOutputs)
{
    const char* T = "true";
    // The two-channel outputs have no brick slot and shorter lists: Mix is slot 1, the priorities
    // are 2 and 3, and the shadow is 4.
    setCombine({1, 1});
    expectDraws(st_drw_globaleffect_ch1out_e, pane({{2, "Ch2"}, {3, "Ch1"}, {4, T}}), "Ch1 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_priority(p, 1, 0, 0x82, 0x41, 0); }, "e stack");
    expectDraws(st_drw_globaleffect_ch1out_e, pane({{1, T}}), "Ch1 Out",
                [](StatusPane* p) { square(p, "Mix", "1 2"); }, "e mix");
    expectDraws(st_drw_globaleffect_ch2out_e, pane({}), "Ch2 Out",
                [](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, 2); }, "e 2");
    setCombine({1, 0});
    expectDraws(st_drw_globaleffect_ch1out_e, pane({}), "Ch1 Out",
                [](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, 1); }, "e alone");
    // Pair 3+4: the list is the pair's under every mode.
    SYS_CombineDP[1][0] = SYS_CombineDP[1][1] = 1;
    // The counter is both the slot and the index of the expected name. In the first round "true"
    // replaces the default "false" of slot 0; in the others that default stays and must not count
    // as Auto.
    for (int mode = 0; mode < 3; ++mode) {
        static const char* const kModes[3] = {"Auto", "Mix", "Depth"};
        expectDraws(st_drw_globaleffect_ch3out_dp, pane({{mode, T}}), "Ch3 Out",
                    [&](StatusPane* p) { square(p, kModes[mode], "3 4"); }, kModes[mode]);
    }
    expectDraws(st_drw_globaleffect_ch3out_dp, pane({{3, "Ch4"}, {4, "Ch3"}, {5, T}}), "Ch3 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_priority(p, 1, 0, 0x84, 0x43, 0); }, "dp stack");
    expectDraws(st_drw_globaleffect_ch4out_dp, pane({}), "Ch4 Out",
                [](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, 4); }, "dp second");
    // The pair's first flag is still set and its second is now clear, so channel 3 stands alone
    // rather than being off. Clearing the first flag as well, further down, turns it off.
    SYS_CombineDP[1][1] = 0;
    expectDraws(st_drw_globaleffect_ch3out_dp, pane({}), "Ch3 Out",
                [](StatusPane* p) { st_drw_center_image_ch_combine(p, 1, 3); }, "dp not combined");
    SYS_CombineDP[1][0] = 0;
    expectDraws(st_drw_globaleffect_ch3out_dp, pane({}), "Ch3 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_off(p, 1, 3); }, "dp off");
    expectDraws(st_drw_globaleffect_ch4out_dp, pane({}), "Ch4 Out",
                [](StatusPane* p) { st_drw_center_image_ch_out_off(p, 1, 4); }, "dp second off");
}

TEST_F(GlobalEffectTest, DrawersRememberTheirLastPaneAcrossPages)
{
    StatusPane empty{};
    empty.x1 = 500, empty.y1 = 75, empty.x2 = 599, empty.y2 = 164;
    TDL_FillRect(0, 0, 799, 599, kBack);
    // Has to run before anything else draws output 4 in this test, since a pane with values would
    // be remembered and used here.
    EXPECT_EQ(st_drw_globaleffect_ch4out(&empty), -1);  // nothing yet: nothing drawn
    EXPECT_EQ(screenRect(500, 75, 599, 164), std::vector<uint32_t>(100 * 90, rgb(kBack)));

    setCombine({0, 0, 1, 1});
    enter(P_SUB);
    // One tally fills slot 14 of the output panes. It gives their drawers a pane with a value,
    // which they then remember.
    tally("Global Effect@Ch1-Ch4@Shadow@Ch3 Shadow", "true");  // every output pane names it
    h_.pass();
    // The rectangle is 600 x 180: the 400-wide combiner and, to its right, two columns of 100 and
    // two rows of 90 for the four outputs.
    const auto drawn = screenRect(100, 75, 699, 254);
    // Another page with the same drawers: before its own tallies the panes show the last state.
    enter(P_SUB2);
    // Removes the first page's picture, so that a match below can come from nothing but a new
    // drawing.
    TDL_FillRect(0, 0, 799, 599, kBack);
    // Marks every pane up to the end of the list, so that the pass redraws it although no tally
    // has come in for this page.
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        Status[i].dirty = 1;
    h_.pass();
    EXPECT_TRUE(drawn == screenRect(100, 75, 699, 254));
    // The copy is of the values, not a pointer into the pane that is gone.
    EXPECT_STREQ(Status[1].value[14], "");
}

TEST_F(GlobalEffectTest, TablesFollowTheirSlotLayouts)
{
    // Slot 11 of combiner 1 and the output slots by group.
    EXPECT_STREQ(st_globaleffect_status[0].path[11], "1@FXU@2@Light/Trail@KF Strobe@Combine Process");
    // The number after FXU is the channel's bit, not its number. Slot 23 = 16 + 2 * 3 + 1 is the
    // wind process of the fourth channel, so the path has 8; slot 11 = 8 + 2 + 1 above is the
    // strobe process of the second, with 2.
    EXPECT_STREQ(st_globaleffect_status[1].path[23], "2@FXU@8@Light/Trail@Wind@Combine Process");
    // Four channels with three kinds and two slots each make 24 paths, so index 24 must end the
    // list.
    EXPECT_EQ(st_globaleffect_status[0].path[24], nullptr);
    EXPECT_STREQ(st_globaleffect_status[2].path[0], "Global Effect@Ch1-Ch4@Brick@Brick");
    EXPECT_STREQ(st_globaleffect_status[2].path[7], "Global Effect@Ch1-Ch4@Combiner Priority@Combiner1 Auto");
    EXPECT_STREQ(st_globaleffect_status[4].path[11], "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Priority2");
    EXPECT_STREQ(st_globaleffect_status[8].path[16], "Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow");
    EXPECT_STREQ(st_globaleffect_status[9].path[17], "Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow");
    EXPECT_STREQ(st_globaleffect_status[9].path[15], "Global Effect@Ch5-Ch8@Combiner Priority@Priority4");
    EXPECT_EQ(st_globaleffect_status[9].path[18], nullptr);
    // Pairs: 24 slots, the second pair under bits 4 and 8; the one-pair form has 12.
    EXPECT_STREQ(st_globaleffect_status_dp[0].path[12], "1@FXU@4@Light/Trail@Trail@Trail");
    EXPECT_STREQ(st_globaleffect_status_dp[0].path[23], "1@FXU@8@Light/Trail@Wind@Combine Process");
    EXPECT_EQ(st_globaleffect_status_dp2[1].path[12], nullptr);
    // Inside the second pair's branch the shadow is named after the pair's first channel, so "Ch1
    // Shadow" here stands for channel 3.
    EXPECT_STREQ(st_globaleffect_status_dp[4].path[5], "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow");
    EXPECT_STREQ(st_globaleffect_ch12[1].path[4], "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow");
    EXPECT_STREQ(st_globaleffect_status_3d[1].path[11], "2@FXU@2@Light/Trail@Wind@Combine Process");

    struct Table {
        const StatusDef* rows;
        int count;
        // Row indexes that hold a dummy pane, where the layout has fewer outputs than places.
        std::vector<int> blanks;
    } tables[] = {
        {st_globaleffect_status, 10, {}},         {st_globaleffect_status_e, 10, {4, 5}},
        {st_globaleffect_status_dp, 10, {}},      {st_globaleffect_status_dp2, 10, {8, 9}},
        {st_globaleffect_status_3d, 10, {4, 5, 8, 9}}, {st_globaleffect_ch14, 5, {}},
        {st_globaleffect_ch12, 5, {3, 4}},        {st_globaleffect_ch14_dp, 5, {}},
        {st_globaleffect_status_ch12_3d, 5, {3, 4}}, {st_globaleffect_ch58, 5, {}},
        {st_globaleffect_ch58_dp, 5, {}},         {st_globaleffect_ch56_dp, 5, {3, 4}},
        {st_globaleffect_status_ch56_3d, 5, {3, 4}},
    };
    for (const Table& t : tables) {
        int n = 0;
        // Counts up to the closing row with an id of 0 or less. Dummy rows have a positive id and
        // are counted.
        while (t.rows[n].id > 0)
            ++n;
        EXPECT_EQ(n, t.count);
        for (int i = 0; i < n; ++i) {
            const bool blank = std::find(t.blanks.begin(), t.blanks.end(), i) != t.blanks.end();
            EXPECT_EQ(t.rows[i].id, blank ? STID_DUMMY : 1) << i;
            EXPECT_EQ(t.rows[i].draw == st_drw_status_dummy, blank) << i;
            EXPECT_EQ(t.rows[i].jump, 0);
            // Combiners are 400 x 180, outputs 100 x 90.
            EXPECT_EQ(t.rows[i].x2 - t.rows[i].x1 + 1, i == 0 || (i == 1 && t.count == 10) ? 400 : 100) << i;
        }
    }
    EXPECT_EQ(st_globaleffect_ch58[1].draw, st_drw_globaleffect_ch5out);
    // The outputs start right of the combiner, at 100 + 400 = 500. A page for channels 5 to 8 uses
    // the same places as one for channels 1 to 4.
    EXPECT_EQ(st_globaleffect_ch58[1].x1, 500);
    EXPECT_EQ(st_globaleffect_ch58[1].y1, 75);
}

TEST_F(GlobalEffectTest, FullPageLooksAsChecked)
{
    // Channels 1 and 2 combined with a post trail on channel 3, pre strobe on channel 1 (model
    // 1); channels 5 to 8 as two pairs, the first by mix, the second by priority with a shadow.
    GL_FxuModel[0] = 1;
    setCombine({1, 1, 0, 0}, 0, 0);
    // Four flags with K = 0 make two pairs, so outputs 5 and 7 each head one and read the
    // Combiner1 and Combiner2 paths.
    setCombine({1, 1, 1, 1}, 0, 4);
    // Entering a page starts its panes with empty values, so the tallies have to follow it.
    enter(P_FULL);
    TDL_FillRect(0, 0, 799, 599, kBack);
    // The light paths use channel bits again: 1@FXU@4 is channel 3 and 2@FXU@8 is channel 8.
    // "Post" differs from "Pre", so the trail of channel 3 sets no pre bit.
    const std::vector<std::pair<const char*, const char*>> tallies = {
        {"1@FXU@1@Light/Trail@KF Strobe@KF Strobe", "true"},
        {"1@FXU@1@Light/Trail@KF Strobe@Combine Process", "Pre"},
        {"1@FXU@4@Light/Trail@Trail@Trail", "true"},
        {"1@FXU@4@Light/Trail@Trail@Combine Process", "Post"},
        {"2@FXU@8@Light/Trail@Wind@Wind", "true"},
        {"Global Effect@Ch1-Ch4@Combiner Priority@Priority1", "Ch2"},
        {"Global Effect@Ch1-Ch4@Combiner Priority@Priority2", "Ch1"},
        {"Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow", "true"},
        {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner1 Mix", "true"},
        {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner2 Priority1", "Ch8"},
        {"Global Effect@Ch5-Ch8@Combiner Priority@Combiner2 Priority2", "Ch7"},
    };
    for (auto& t : tallies)
        tally(t.first, t.second);
    h_.pass();
    expectScreenMatches("st_geffect_page", 0, 0, 800, 600, kWrite);
}

}  // namespace
