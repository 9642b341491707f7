// The key-frame regions: the start-up requests byte for byte, the three timeline tallies with
// their bounds, the timeline order, the top-area status and the Time Line page's rows (compared
// with a reference image checked by eye).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "app/status.h"
#include "app/tally.h"
#include "base/timecode.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/pagegroups.h"
#include "widgets/kf.h"
#include "util/log.h"
#include "widgets/nb.h"
#include "widget_fixture.h"

namespace {
using Bytes = std::vector<uint8_t>;

int g_regSelChange = 0;
std::vector<KFRegion*> g_regionStatus;

// Counts selection changes and keeps the region pointers of status messages, which arrive cast
// into ax. Messages reach it because SetUp enters the page that lists it.
int kfRecorder(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_REGSELCHANGE)
        ++g_regSelChange;
    if (type == LMSG_REGIONSTATUS)
        g_regionStatus.push_back((KFRegion*)ax);
    return 0;
}
ProcDef kfRecorderDef = {kfRecorder, nullptr};

const PageId kRecordPage = 0x32110000;

std::string hex(const std::string& bytes)
{
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        snprintf(b, sizeof b, out.empty() ? "%02X" : " %02X", c);
        out += b;
    }
    return out;
}

// Hands the payload straight to KF_Proc without the network. The pointer is good only during the
// call, as callers may pass a temporary.
void binTally(uint32_t value, const Bytes& payload)
{
    KF_Proc(MSG_BINTALLY, (MsgArg)value, (MsgArg)payload.data(), (MsgArg)payload.size(), 0);
}

// A BCD timecode of hh:mm:ss:ff.
void bcd(Bytes& b, int h, int m, int s, int f)
{
    // Tens go into the high nibble and units into the low one: 15 becomes 1 << 4 | 5, which is
    // 0x15. Only 0 to 99 fit.
    auto d = [](int v) { return (uint8_t)((v / 10) << 4 | (v % 10)); };
    b.insert(b.end(), {d(h), d(m), d(s), d(f)});
}

// The fields of one effect tally, with usable defaults. The code is the number sent in tallies,
// not an index of Region: code 1 fills Region[0], but code 16 fills Region[12].
struct Effect {
    int code;
    int effect_no = 12;
    const char* name = "WIPE_A01";
    int count = 0;        // kf_count field
    int firstKf[4] = {1, 0, 0, 0};  // time A: the first key frame
    int lead[4] = {0, 0, 1, 0};     // time B: the lead
    int end[4] = {1, 0, 5, 0};
    int alt[4] = {1, 0, 6, 0};
    int loopStart = 0, loopEnd = 0, loopCount = 0;
    int lock = 0;
    std::vector<int> durations;  // present key frames (bit 15: the "P" mark)
};

// Writes a fixed part of 39 bytes, then two bytes for each duration. The count field comes from
// e.count and not from durations.size(), so a test can announce more or fewer key frames than it
// sends.
Bytes effectPayload(const Effect& e)
{
    Bytes b = {(uint8_t)e.code, (uint8_t)(e.effect_no >> 8), (uint8_t)e.effect_no};
    for (int i = 0; i < 8; ++i)
        b.push_back((uint8_t)e.name[i]);
    b.push_back(e.lock ? 0x02 : 0);
    b.insert(b.end(), {0, 7, 0, 0, (uint8_t)(e.count >> 8), (uint8_t)e.count});
    bcd(b, e.firstKf[0], e.firstKf[1], e.firstKf[2], e.firstKf[3]);
    bcd(b, e.lead[0], e.lead[1], e.lead[2], e.lead[3]);
    bcd(b, e.end[0], e.end[1], e.end[2], e.end[3]);
    bcd(b, e.alt[0], e.alt[1], e.alt[2], e.alt[3]);
    b.insert(b.end(), {(uint8_t)(e.loopStart >> 8), (uint8_t)e.loopStart, (uint8_t)(e.loopEnd >> 8),
                       (uint8_t)e.loopEnd, (uint8_t)e.loopCount});
    // Eleven bits of duration, with the mark in bit 7 of the first byte: 30 | 0x8000 becomes 80 1E
    // and 2047 becomes 07 FF. A larger duration loses its upper bits.
    for (int d : e.durations)
        b.insert(b.end(), {(uint8_t)(((d >> 8) & 0x07) | ((d & 0x8000) ? 0x80 : 0)), (uint8_t)d});
    return b;
}

// Twelve bytes in all. A flags value of 0x01 means forward, 0x11 reverse and 0 stopped. In loop,
// 0x80 is the on bit and the pass stands below it, so 0x83 is loop on, pass 3.
Bytes runPayload(int code, int h, int m, int s, int f, int kf, int flags, int loop)
{
    Bytes b = {(uint8_t)code, 0, 0};
    bcd(b, h, m, s, f);
    b.insert(b.end(), {(uint8_t)(kf >> 8), (uint8_t)kf, (uint8_t)flags, 0, (uint8_t)loop});
    return b;
}

class KeyFrameTest : public wfix::PageObjectTest {
protected:
    // kRecordPage is entered at the end, after reset(), so that what the tallies post reaches
    // kfRecorder. The Time Line page is installed too, but tests that need it enter it themselves.
    void SetUp() override
    {
        std::vector<PageRecord> rows = {PageRows_KeyFrameTimeline[0]};
        rows.push_back({kRecordPage, {"Misc"}, {{OBJ_PC, &kfRecorderDef, 0}, {0, nullptr, 0}}, 0});
        install(rows);
        reset();
        enter(kRecordPage);
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        reset();
    }
    static void reset()
    {
        SYS_FrameRate = 30;
        GL_TimelineDisplayPriority = 0;
        GL_MenuMacro_Edit = 0;
        GL_AllPageDisplayMode = 0;
        RegionScroll = 0;
        KF_Init();
        g_regSelChange = 0;
        g_regionStatus.clear();
    }
    // Gives region numbers in the order of tlPriority. Places without a region hold the address of
    // the empty one and are skipped; subtracting the array start turns a pointer into its index.
    static std::vector<int> listed()
    {
        std::vector<int> out;
        for (KFRegion* r : tlPriority)
            if (r != &Region[KF_EMPTY_REGION])
                out.push_back((int)(r - Region));
        return out;
    }
    // Adds to the regions already assigned and takes none away. The order is built once, after the
    // loop, so the regions of one call count as arriving together.
    static void assign(std::initializer_list<int> regions)
    {
        for (int r : regions)
            KF_SetRegionAssigned(r, 1);
        KF_InitPriority();
    }
};

}  // namespace

TEST_F(KeyFrameTest, StartUpRequestsByteForByte)
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    KF_InitCommand();
    auto frames = Net_PeekBinQueue();
    ASSERT_EQ(frames.size(), 45u);  // 48 named regions less the four sub regions, and the close
    // The first two bytes count the rest of the frame, low byte first: a 13-byte request starts
    // with 0B 00, the 9-byte close with 07 00. The region's code stands at byte 8.
    EXPECT_EQ(hex(frames.front()), "0B 00 04 AA 00 82 00 01 01 01 00 FF FF");
    EXPECT_EQ(hex(frames[3]), "0B 00 04 AA 00 82 00 01 00 01 00 FF FF");  // P/P, code 0
    EXPECT_EQ(hex(frames[43]), "0B 00 04 AA 00 82 00 01 45 01 00 FF FF");  // MACRO, code 69
    EXPECT_EQ(hex(frames.back()), "07 00 04 AA 00 81 00 FF FF");
    // Codes 4 to 7 are the sub regions, left to KF_InitCommand_MP2. The size is tested first
    // because only the 13-byte requests carry a code at byte 8.
    for (const std::string& f : frames)
        for (int sub : {4, 5, 6, 7})
            EXPECT_FALSE(f.size() == 13 && (unsigned char)f[8] == sub) << hex(f);

    // The queue is emptied so that the eight frames below come from the second command alone:
    // requests for codes 5, 6, 7 and 4, then a close for each in the same order.
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    KF_InitCommand_MP2();
    frames = Net_PeekBinQueue();
    ASSERT_EQ(frames.size(), 8u);
    const char* want[8] = {
        "0B 00 04 AA 00 82 00 01 05 01 00 FF FF", "0B 00 04 AA 00 82 00 01 06 01 00 FF FF",
        "0B 00 04 AA 00 82 00 01 07 01 00 FF FF", "0B 00 04 AA 00 82 00 01 04 01 00 FF FF",
        "08 00 04 AA 00 81 00 05 FF FF",          "08 00 04 AA 00 81 00 06 FF FF",
        "08 00 04 AA 00 81 00 07 FF FF",          "08 00 04 AA 00 81 00 04 FF FF",
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(hex(frames[i]), want[i]) << i;
}

TEST_F(KeyFrameTest, SelectionTallySelectsGlobalRegionsAndPostsOnlyOnChange)
{
    assign({0, 14, 22});
    // Byte 0 is the code of the reference region; bytes 1 to 6 are a bit map, low bit first. 0x02
    // in byte 1 is bit 1, the code of M/E-1. 0x04 in byte 3 is bit 2 * 8 + 2 = 18, the code of
    // FXU3, which is Region[14].
    binTally(0x200AA, {18, 0x02, 0, 0x04, 0, 0, 0});  // reference FXU3, M/E-1 and FXU3 selected
    EXPECT_EQ(RefRegion, 18);
    EXPECT_EQ(KF_IsRegionSelected(0), 1);
    EXPECT_EQ(KF_IsRegionSelected(14), 1);
    EXPECT_EQ(KF_IsRegionSelected(22), 1);  // "FXU3 GLB" goes with "FXU3"
    EXPECT_EQ(KF_IsRegionSelected(3), 0);
    EXPECT_EQ(g_regSelChange, 1);
    EXPECT_EQ(GL_TimelineDrawInterval, 30);

    GL_TimelineDrawInterval = -1;
    binTally(0x200AA, {18, 0x02, 0, 0x04, 0, 0, 0});
    EXPECT_EQ(g_regSelChange, 1);
    EXPECT_EQ(GL_TimelineDrawInterval, 30);  // set anew all the same

    // Every bit to its region.
    binTally(0x200AA, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(KF_IsRegionSelected(i), 1) << i;
    for (int i = 48; i < 64; ++i)
        EXPECT_EQ(KF_IsRegionSelected(i), 0) << i;
    EXPECT_EQ(g_regSelChange, 2);
}

TEST_F(KeyFrameTest, RunningAndEffectTalliesFillTheirRegion)
{
    binTally(0x1000AA, runPayload(16, 1, 0, 2, 3, 4, 0x11, 0x83));
    const KFRegion& fxu1 = Region[12];
    EXPECT_EQ(fxu1.now_time, TC2Frame("01:00:02:03"));
    EXPECT_EQ(fxu1.now_kf, 4);
    EXPECT_EQ(fxu1.direction, -1);
    EXPECT_EQ(fxu1.loop_on, 1);
    EXPECT_EQ(fxu1.loop_pass, 3);
    ASSERT_EQ(g_regionStatus.size(), 1u);
    EXPECT_EQ(g_regionStatus[0], &Region[12]);
    // Time, direction and loop change here but the key frame does not, so no second status message
    // is expected.
    binTally(0x1000AA, runPayload(16, 1, 0, 2, 4, 4, 0x01, 0));
    EXPECT_EQ(fxu1.direction, 1);
    EXPECT_EQ(g_regionStatus.size(), 1u);  // the key frame stayed

    Effect e;
    e.code = 1;
    e.count = 3;
    e.lock = 1;
    e.loopStart = 1;
    e.loopEnd = 0x8002;  // bit 15 is not part of it
    e.loopCount = 5;
    e.durations = {30 | 0x8000, 2047, 0};
    binTally(0x1100AA, effectPayload(e));
    const KFRegion& me1 = Region[0];
    EXPECT_EQ(me1.effect_no, 12);
    EXPECT_STREQ(me1.effect_name, "WIPE_A01");
    EXPECT_EQ(me1.lock, 1);
    EXPECT_EQ(me1.free_kf, 7);
    EXPECT_EQ(me1.kf_count, 3);
    EXPECT_EQ(me1.lead, TC2Frame("00:00:01:00"));
    // The lead starts one lead before the first key frame: 01:00:00:00 less one second is
    // 00:59:59:00.
    EXPECT_EQ(me1.lead_start, TC2Frame("01:00:00:00") - TC2Frame("00:00:01:00"));
    EXPECT_EQ(me1.end_time, TC2Frame("01:00:05:00"));
    EXPECT_EQ(me1.alt_time, TC2Frame("01:00:06:00"));
    EXPECT_EQ(me1.loop_start, 1);
    EXPECT_EQ(me1.loop_end, 2);
    EXPECT_EQ(me1.loop_count, 5);
    EXPECT_EQ(me1.kf_dur[1], 30);
    EXPECT_EQ(me1.kf_mark[1], 1);
    EXPECT_EQ(me1.kf_dur[2], 2047);
    EXPECT_EQ(me1.kf_mark[2], 0);
    ASSERT_EQ(g_regionStatus.size(), 2u);
    EXPECT_EQ(g_regionStatus[1], &Region[0]);
    binTally(0x1100AA, effectPayload(e));
    EXPECT_EQ(g_regionStatus.size(), 2u);  // nothing of the two changed
}

TEST_F(KeyFrameTest, BadTalliesChangeNothingOrStayInsideThePayload)
{
    Effect e;
    e.code = 1;
    e.count = 2;
    e.durations = {10, 20};
    binTally(0x1100AA, effectPayload(e));
    binTally(0x200AA, {1, 0x02, 0, 0, 0, 0, 0});
    // A byte copy of the whole store, taken after two good tallies, shows a stray write into any
    // region. RefRegion lies outside the array and is compared on its own.
    std::vector<uint8_t> before((const uint8_t*)Region, (const uint8_t*)Region + sizeof Region);
    const int ref = RefRegion;
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(memcmp(before.data(), Region, sizeof Region), 0) << what;
        EXPECT_EQ(RefRegion, ref) << what;
    };
    binTally(0x1000AA, runPayload(24, 1, 0, 0, 0, 9, 1, 0));  // no region has code 24
    e.code = 24;
    binTally(0x1100AA, effectPayload(e));
    unchanged("code 24");
    binTally(0x1000AA, runPayload(240, 1, 0, 0, 0, 9, 1, 0));  // unused regions take no tally
    e.code = 240;
    binTally(0x1100AA, effectPayload(e));
    e.code = 254;
    binTally(0x1100AA, effectPayload(e));
    unchanged("codes 240 and 254");
    // Payloads shorter than their fixed part are dropped.
    const Bytes three = {1, 2, 3}, twenty(20, 1);
    // Three bytes are too few for each of the three tallies. Twenty are too few for the effect
    // tally with its 39 fixed bytes, but enough for the 12 of the run tally.
    binTally(0x200AA, three);
    binTally(0x1000AA, three);
    binTally(0x1100AA, three);
    binTally(0x1100AA, twenty);
    unchanged("short payloads");
    // The result tells whether the value was known: 1 for an unknown one, 0 for the selection
    // tally even when its payload is null and nothing is taken from it.
    EXPECT_EQ(KF_TallyProc(0x300AA, twenty.data(), 20), 1);
    EXPECT_EQ(KF_TallyProc(0x200AA, nullptr, 7), 0);
    unchanged("unknown value");

    // A run payload of 20 bytes is long enough: the extra bytes are not used.
    binTally(0x1000AA, twenty);
    EXPECT_EQ(Region[0].now_kf, 0x0101);
}

TEST_F(KeyFrameTest, KeyFrameCountIsBoundAndOnlyPresentKeyFramesAreRead)
{
    // count is what the tally announces, present is how many durations follow and stored is the
    // count kept. With 1200 announced and 5 sent, 999 is stored and key frames 6 to 999 must read
    // 0.
    struct Case {
        int count;
        int present;
        int stored;
    } cases[] = {{0, 3, 0}, {1, 3, 1}, {1200, 5, 999}, {65535, 0, 999}, {999, 497, 999}};
    for (const Case& c : cases) {
        Effect e;
        e.code = 2;
        e.count = c.count;
        for (int m = 0; m < c.present; ++m)
            e.durations.push_back(m + 1);
        // Key frames are numbered from 1, so this is the slot just behind the last duration sent:
        // key frame 6 when 5 are present. The tally has to clear it.
        Region[1].kf_dur[c.present + 1] = 77;  // left from before: must not stay
        binTally(0x1100AA, effectPayload(e));
        EXPECT_EQ(Region[1].kf_count, c.stored) << c.count;
        const int read = c.present < c.stored ? c.present : c.stored;
        for (int m = 1; m <= read; ++m)
            ASSERT_EQ(Region[1].kf_dur[m], m) << c.count << " kf " << m;
        for (int m = read + 1; m <= 999; ++m)
            ASSERT_EQ(Region[1].kf_dur[m], 0) << c.count << " kf " << m;
    }
}

TEST_F(KeyFrameTest, TimecodesFollowTheBcdRule)
{
    Bytes run = runPayload(1, 0, 0, 0, 0, 0, 0, 0);
    struct Case {
        uint8_t tc[4];
        const char* text;
    } cases[] = {
        {{0x01, 0x02, 0x03, 0x04}, "01:02:03:04"},
        {{0x81, 0x00, 0x00, 0x05}, "-01:00:00:05"},
        {{0xC1, 0x80, 0x80, 0xC5}, "-01:00:00:05"},  // bits above the masks are not time
        {{0x0A, 0x5F, 0x3C, 0x2B}, "0A:5F:3C:2B"},   // nibbles above 9 as the text reads them
    };
    for (const Case& c : cases) {
        memcpy(run.data() + 3, c.tc, 4);
        binTally(0x1000AA, run);
        EXPECT_EQ(Region[0].now_time, TC2Frame(c.text)) << c.text;
    }
}

TEST_F(KeyFrameTest, OrderFollowsAssignmentDisplayAndPriorityMode)
{
    assign({3, 0, 12, 42});
    // Regions that arrive together stand in index order in front.
    EXPECT_EQ(listed(), (std::vector<int>{0, 3, 12, 42}));
    EXPECT_EQ(KF_GetRegionPriority(0), 0);
    EXPECT_EQ(KF_GetRegionPriority(4), 255);
    assign({5});
    EXPECT_EQ(listed(), (std::vector<int>{5, 0, 3, 12, 42}));

    // Display mode 1 keeps its place but is not listed; mode 2 gives the place up.
    KF_SetRegionDisplay(3, 1);
    KF_SetRegionDisplay(12, 2);
    KF_InitPriority();
    EXPECT_EQ(listed(), (std::vector<int>{5, 0, 42}));
    // The places are 5, 0, 3, 42: region 3 is not listed but still holds place 2, which leaves 42
    // at place 3.
    EXPECT_EQ(KF_GetRegionPriority(2), 3);
    EXPECT_EQ(KF_GetRegionPriority(3), 42);

    // With the priority mode on: selected ones first, in priority order, then the others.
    GL_TimelineDisplayPriority = 1;
    // Region 3 still has display mode 1, yet this order lists it among the others. Region 12,
    // which gave up its place, stays out.
    binTally(0x200AA, {0, 0x00, 0, 0, 0, 0, 0x40});  // RTR selected
    EXPECT_EQ(listed(), (std::vector<int>{42, 5, 0, 3}));
    // Fewer than ten: the other rows show the empty region.
    EXPECT_EQ(tlDisp[4], &Region[KF_EMPTY_REGION]);
    EXPECT_EQ(tlDisp[9], &Region[KF_EMPTY_REGION]);

    // Unassigned regions leave the order.
    KF_SetRegionAssigned(5, 0);
    KF_InitPriority();
    EXPECT_EQ(listed(), (std::vector<int>{42, 0, 3}));
}

TEST_F(KeyFrameTest, InsertAndDefaultPriority)
{
    assign({0, 1, 2, 3});  // order 0 1 2 3
    KF_SetRegionDisplay(2, 1);
    EXPECT_EQ(KF_InsertRegionPriority(0, 2), 0);
    EXPECT_EQ(KF_GetRegionDisplay(2), 0);
    EXPECT_EQ(listed(), (std::vector<int>{2, 0, 1, 3}));
    // Place 3 is counted in the old order 2 0 1 3. Region 0 goes in before region 3, giving 2 0 1
    // 0 3; when its old place closes up, it ends at place 2.
    EXPECT_EQ(KF_InsertRegionPriority(3, 0), 0);  // its old place goes
    EXPECT_EQ(listed(), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(KF_GetRegionPriority(4), 255);
    // The place is checked (and the region).
    for (int bad : {-1, 64, 1000}) {
        EXPECT_EQ(KF_InsertRegionPriority(bad, 1), -1) << bad;
        EXPECT_EQ(KF_InsertRegionPriority(0, bad), -1) << bad;
    }
    EXPECT_EQ(listed(), (std::vector<int>{2, 1, 0, 3}));

    assign({43, 47});
    KF_SetRegionDisplay(1, 2);
    // The default order is not plain index order: 43, M/E-1 Sub, comes directly behind region 0,
    // M/E-1. Region 1 is shown again.
    KF_DefaultRegionPriority();
    EXPECT_EQ(KF_GetRegionDisplay(1), 0);
    EXPECT_EQ(listed(), (std::vector<int>{0, 43, 1, 2, 3, 47}));
}

TEST_F(KeyFrameTest, AccessorsAnswerOutsideTheirRange)
{
    // The nearest numbers outside the 64 regions. Setters answer -1; getters answer as for a
    // region that is not there, with display mode 2, priority 255 or a null pointer.
    for (int bad : {-1, 64}) {
        EXPECT_EQ(KF_IsRegionSelected(bad), 0);
        EXPECT_EQ(KF_SetRegionAssigned(bad, 1), -1);
        EXPECT_EQ(KF_IsRegionAssigned(bad), 0);
        EXPECT_EQ(KF_SetRegionDisplay(bad, 1), -1);
        EXPECT_EQ(KF_GetRegionDisplay(bad), 2);
        EXPECT_EQ(KF_SetRegionPriority(bad, 1), -1);
        EXPECT_EQ(KF_GetRegionPriority(bad), 255);
        EXPECT_EQ(KF_GetRegionName(bad), nullptr);
        EXPECT_EQ(KF_GetRegionStatus(bad), nullptr);
    }
    EXPECT_STREQ(KF_GetRegionName(43), "M/E-1 Sub");
    EXPECT_STREQ(KF_GetRegionName(63), "");
    EXPECT_EQ(KF_GetRegionStatus(47)->code, 69);
    EXPECT_STREQ(Region[5].effect_name, "--------");
    EXPECT_EQ(tlSTime, TC2Frame("01:00:00:00"));
    EXPECT_EQ(tlETime, TC2Frame("01:00:10:00"));
}

TEST_F(KeyFrameTest, TopAreaShowsTheReferenceRegionButNeverRtr)
{
    Effect e;
    e.code = 1;
    e.effect_no = 11;
    binTally(0x1100AA, effectPayload(e));
    e.code = 66;
    e.effect_no = 66;
    binTally(0x1100AA, effectPayload(e));
    e.code = 65;
    e.effect_no = 65;
    binTally(0x1100AA, effectPayload(e));
    auto shot = [] {
        std::vector<uint32_t> px;
        for (int y = 6; y <= 65; ++y)
            for (int x = 508; x <= 797; ++x)
                px.push_back(wfix::screen(x, y));
        return px;
    };
    RefRegion = 1;
    // The result is 0 when the area was drawn and 1 when it was not. 777 asks for a draw even if
    // nothing is new.
    EXPECT_EQ(KF_DrawTopArea(777), 0);
    const auto me1 = shot();
    RefRegion = 66;
    EXPECT_EQ(KF_DrawTopArea(777), 0);
    EXPECT_EQ(shot(), me1);  // "RTR" is never shown: M/E-1 stands in
    RefRegion = 65;
    EXPECT_EQ(KF_DrawTopArea(777), 0);
    EXPECT_NE(shot(), me1);

    // Nothing new: nothing drawn; a press or a tally draws.
    EXPECT_EQ(KF_DrawTopArea(0), 1);
    // The order of these calls matters: 150 draws, 140 does not, and the 0 after them draws once
    // more although no tally has come.
    EXPECT_EQ(KF_DrawTopArea(150), 0);
    EXPECT_EQ(KF_DrawTopArea(140), 1);
    EXPECT_EQ(KF_DrawTopArea(0), 0);
    binTally(0x1000AA, runPayload(65, 1, 0, 0, 0, 1, 1, 0));
    EXPECT_EQ(KF_DrawTopArea(0), 0);
    EXPECT_EQ(KF_DrawTopArea(0), 1);  // the redraw marks were cleared

    // While a menu macro is edited: only on the key-frame and File pages outside the listed ones.
    GL_MenuMacro_Edit = 1;
    struct Case {
        PageId page;
        int result;
    } cases[] = {{0x32110000, 1}, {0x61110000, 0}, {0x71110000, 0}, {0x61130000, 1},
                 {0x71440002, 1}, {0x61170000, 1}};
    // GL_NowPage is changed below without entering a page, so it has to be put back to the page
    // that is really open.
    const PageId saved = GL_NowPage;
    for (const Case& c : cases) {
        GL_NowPage = c.page;
        EXPECT_EQ(KF_DrawTopArea(777), c.result) << std::hex << c.page;
    }
    GL_NowPage = saved;
    GL_MenuMacro_Edit = 0;
    GL_AllPageDisplayMode = 1;
    EXPECT_EQ(KF_DrawTopArea(777), 1);
    GL_AllPageDisplayMode = 0;
}

TEST_F(KeyFrameTest, TopAreaLooksAsChecked)
{
    Effect e;
    e.code = 34;  // FXU3 GLB
    e.effect_no = 123;
    e.name = "KEY_FLIP";
    e.count = 12;
    binTally(0x1100AA, effectPayload(e));
    binTally(0x1000AA, runPayload(34, 1, 0, 3, 15, 7, 1, 0));
    binTally(0x200AA, {34, 0, 0, 0, 0, 0, 0});
    KF_DrawTopArea(777);
    wfix::expectScreenMatches("kf_toparea", 508, 6, 290, 60, "KW4_KF_WRITE_REFERENCE");
}

namespace {
// Finds the knob by its id and not by its place in the table. The result is null when there is
// none, so the test asserts it before the first use.
const KnobRecord* knob1()
{
    for (const KnobRecord& k : Knob)
        if (k.id == 1)
            return &k;
    return nullptr;
}
}  // namespace

TEST_F(KeyFrameTest, TimeLineKnobScrollsThroughTheListedRegions)
{
    // Fifteen regions on ten rows leave 15 - 10 = 5 steps for the knob.
    assign({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    enter(0x61110000);
    ASSERT_NE(knob1(), nullptr);
    EXPECT_EQ(knob1()->max, 5);
    // 7 is past the end and is held at 5, so rows 0 to 9 show places 5 to 14. The knob record must
    // take the held value too.
    SendMessage(LMSG_KNOBVAR, 1, 7, 1, 0);
    EXPECT_EQ(RegionScroll, 5);
    EXPECT_EQ(tlDisp[0], tlPriority[5]);
    EXPECT_EQ(tlDisp[9], tlPriority[14]);
    EXPECT_EQ(knob1()->value, 5);
    SendMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
    EXPECT_EQ(tlDisp[0], tlPriority[2]);

    // The place is kept between visits, lowered into a smaller range.
    enter(kRecordPage);
    EXPECT_EQ(RegionScroll, 2);
    // Four regions go, which leaves 11 and a knob range of 1. The order is not rebuilt by hand
    // here: once the page is entered, the new range must hold and the scroll must drop from 2 to
    // 1.
    KF_SetRegionAssigned(14, 0);
    KF_SetRegionAssigned(13, 0);
    KF_SetRegionAssigned(12, 0);
    KF_SetRegionAssigned(11, 0);
    enter(0x61110000);
    EXPECT_EQ(knob1()->max, 1);
    EXPECT_EQ(RegionScroll, 1);
    EXPECT_EQ(tlDisp[0], &Region[1]);
}

TEST_F(KeyFrameTest, EmptyWindowPutsEveryTimeAtItsStart)
{
    assign({0});
    // Region 0 gets no effect tally and so has no key frames, which makes the window run from 0 to
    // 0. The marker then belongs at position 0, although the region stopped at three seconds.
    binTally(0x1000AA, runPayload(1, 0, 0, 3, 0, 1, 0, 0));  // stopped at 00:00:03:00
    enter(0x61110000);
    h_.pass(3);
    EXPECT_EQ(tlSTime, 0);
    EXPECT_EQ(tlETime, 0);
    // The stopped marker at position 0: yellow lines from x 149 (the axis line covers x 150).
    for (int x : {149, 151})
        EXPECT_EQ(wfix::screen(x, 76 + 20), wfix::rgb(0xFFFF00)) << x;
    EXPECT_NE(wfix::screen(152, 76 + 20), wfix::rgb(0xFFFF00));
}

TEST_F(KeyFrameTest, TimeLineRowsLookAsChecked)
{
    assign({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Window 01:00:00:00 to 01:00:10:00 (300 frames on 500 pixels).
    Effect me1;
    // Thirty frames make 50 pixels, and a duration is the way to the next key frame. The 30, 60, 0
    // and 45 frames below put the five key frames at 0, 50, 150, 150 and 225 pixels from the
    // window's start.
    me1.code = 1;
    me1.effect_no = 5;
    me1.name = "MIX_0005";
    me1.count = 5;
    me1.loopStart = 2;
    me1.loopEnd = 4;
    me1.loopCount = 3;
    me1.end[2] = 10;
    me1.durations = {30, 60 | 0x8000, 0, 45, 0};
    binTally(0x1100AA, effectPayload(me1));
    binTally(0x1000AA, runPayload(1, 1, 0, 3, 0, 2, 0x01, 0x81));  // running forward, loop on

    Effect me2;
    me2.code = 2;
    me2.effect_no = 17;
    me2.count = 3;
    me2.firstKf[2] = 2;
    me2.durations = {90, 30, 0};
    binTally(0x1100AA, effectPayload(me2));
    binTally(0x1000AA, runPayload(2, 1, 0, 4, 0, 2, 0, 0));  // stopped

    Effect me3;
    me3.code = 3;
    me3.lock = 1;
    me3.count = 4;
    me3.firstKf[2] = 3;
    me3.loopStart = 1;
    me3.loopEnd = 3;
    me3.loopCount = 0;  // endless
    me3.durations = {0, 0, 60, 0};  // three stacked on the third
    binTally(0x1100AA, effectPayload(me3));
    binTally(0x1000AA, runPayload(3, 1, 0, 6, 0, 3, 0x11, 0x80));  // reverse

    Effect pp;
    pp.code = 0;
    pp.count = 2;
    // Eight seconds in is pixel 400. The 150 frames to the second key frame lead to pixel 650,
    // beyond the 500 of the window.
    pp.firstKf[2] = 8;
    pp.durations = {150, 0};  // runs past the window's end
    binTally(0x1100AA, effectPayload(pp));

    binTally(0x200AA, {2, 0x03, 0x02, 0, 0, 0, 0});  // reference M/E-2; P/P, M/E-1, USER2 selected
    enter(0x61110000);
    h_.pass(5, 20);
    wfix::expectScreenMatches("kf_timeline", 0, 70, 704, 482, "KW4_KF_WRITE_REFERENCE");
}

namespace {
// The length is sent low byte first and covers the byte 0x84, the four value bytes and the
// payload, but not itself: a payload of 7 gives a length of 12 and a frame of 14 bytes.
std::string daemonFrame(uint32_t value, const Bytes& payload)
{
    const int length = (int)payload.size() + 5;
    std::string f = {(char)(length & 0xFF), (char)(length >> 8), (char)0x84, (char)(value & 0xFF),
                     (char)((value >> 8) & 0xFF), (char)((value >> 16) & 0xFF), (char)(value >> 24)};
    f.append(payload.begin(), payload.end());
    return f;
}
}  // namespace

TEST_F(KeyFrameTest, DaemonFramesReachTheStoreWithTheirWholePayload)
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    // The log goes to a file the test can read back; the usual log is set again at the end.
    Log_Init("/var/log2/kw4.log", 1000000);
    // A daemon frame has no trailer: its 7-byte payload is all there.
    const std::string sel = daemonFrame(0x200AA, {16, 0, 0, 0x01, 0, 0, 0});
    Net_TestFeed(NET_BIN, sel.data(), sel.size());
    ReceiveCommand_Management();
    EXPECT_EQ(RefRegion, 16);
    EXPECT_EQ(KF_IsRegionSelected(12), 1);

    // A panel message of 1100 data bytes is too long: it goes with what is pending, in two
    // reads, and the frame behind it is taken.
    Effect e;
    e.code = 1;
    // 530 durations of two bytes and the 39 fixed bytes make 1099. The byte added below brings the
    // payload to 1100, and the 7 bytes in front of it make the frame 1107.
    e.count = 530;
    e.durations.assign(530, 3);
    Bytes data = effectPayload(e);
    data.push_back(0);
    const std::string big = daemonFrame(0x1100AA, data);
    ASSERT_EQ(big.size(), 1107u);
    const std::string after = daemonFrame(0x200AA, {2, 0, 0, 0, 0, 0, 0});
    // The first read ends inside the long frame. Its other 507 bytes come with the next feed,
    // directly ahead of a good selection tally, so the reader must drop exactly the long frame to
    // find the good one.
    Net_TestFeed(NET_BIN, big.data(), 600);
    ReceiveCommand_Management();
    const std::string rest = big.substr(600) + after;
    Net_TestFeed(NET_BIN, rest.data(), rest.size());
    ReceiveCommand_Management();
    EXPECT_EQ(RefRegion, 2);
    EXPECT_EQ(Region[0].kf_count, 0);
    std::ifstream in(h_.root().at("/var/log2/kw4.log"));
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("ERROR: Wrong BC"), std::string::npos);
    Log_Init(GL_LogFileName, 1000000);
    Net_TestReset();
}
