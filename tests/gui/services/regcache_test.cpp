// Register list cache: list line routing, region masks, subscriptions and change messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "services/regcache.h"
#include "util/alloc.h"

namespace {
// Pushes list lines through RegisterProc as MSG_TALLY messages and reads the outcome back through
// the cache's query functions. Two helpers build the input, and the fixture empties the cache and
// the text queue around each test, then compares the count of allocated blocks. Lines number their
// registers from 1 while the queries take an index from 0, so register 5 is read at index 4. Tests
// that change globals the fixture does not cover, such as the switcher setup or the message
// observer, put them back themselves.
void line(const char* path, const char* value) { RegisterProc(MSG_TALLY, (MsgArg)path, (MsgArg)value, 0, 0); }

// The name is built from the number, so a lookup shows which line landed in a cell: effect(5)
// gives "5,S,Name5,U,a,b".
std::string effect(int number, const char* state = "S", const char* lock = "U")
{
    return std::to_string(number) + "," + state + ",Name" + std::to_string(number) + "," + lock + ",a,b";
}

class RegCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Register_FreeAll();
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        // Taken after both resets, so the count holds nothing left by an earlier test.
        used_ = UsedMemPtr;
    }
    void TearDown() override
    {
        // The cache must be emptied before the comparison, or every line still held would count as
        // a leak.
        Register_FreeAll();
        Net_TestReset();  // queued lines are counted blocks too
        EXPECT_EQ(used_, UsedMemPtr);
    }
    int used_ = 0;
};
}  // namespace

TEST_F(RegCacheTest, EffectLineRouting)
{
    line("Effect@Effect@Attribute@List@M/E-2", effect(5, "S", "L").c_str());
    EXPECT_EQ(1, Register_Exist_Effect(1, 4));
    EXPECT_EQ(1, Register_Lock_Effect(1, 4));
    EXPECT_STREQ("Name5", Register_Name_Effect(1, 4));
    // The line is kept whole beside its parsed fields, so the tally query returns it unchanged.
    EXPECT_EQ(effect(5, "S", "L"), Register_Tally_Effect(1, 4));

    line("Effect@Effect@Attribute@List@Dev10", effect(250).c_str());
    // Device regions follow the others in the same index: Dev10 is region 33, so Dev1 is 24.
    EXPECT_EQ(1, Register_Exist_Effect(33, 249));
    line("Effect@Effect@Attribute@List@M/E-1", effect(150).c_str());  // not an FXU region
    line("Effect@Effect@Attribute@List@FXU6", effect(100).c_str());   // 100 is no register
    line("Effect@Effect@Attribute@List@Nowhere", effect(1).c_str());
    line("Effect@Effect@Attribute@List@M/E-3", "1,S,short");          // too few fields
    // Index 49 is where 150 would land in the block that starts at 101, so this shows the M/E-1
    // line was not folded into the lower registers.
    EXPECT_EQ(nullptr, Register_Tally_Effect(0, 49));
    EXPECT_EQ(nullptr, Register_Tally_Effect(2, 0));

    line("Effect@Effect@Attribute@List@FXU6", effect(150).c_str());
    EXPECT_EQ(1, Register_Exist_Eff100(1, 49));  // FXU5-8 are group 1
    // State "E" marks an empty register: it does not exist, yet its name can still be read.
    line("Effect@Effect@Attribute@List@M/E-1", effect(7, "E").c_str());
    EXPECT_EQ(0, Register_Exist_Effect(0, 6));
    EXPECT_STREQ("Name7", Register_Name_Effect(0, 6));
}

// With the dual link on, FXU units pair up, so FXU6 falls in group (6-1)/2 = 2. Otherwise four
// units share a group and it falls in (6-1)/4 = 1.
TEST_F(RegCacheTest, DualLinkGroupsTheEffectsUnitsByTwo)
{
    DeviceRecord* saved = DEV_MySwr[0];
    int savedMax = SYS_MySwrMax, savedFn = DEV_Swr[0].function[26];
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 2;
    DEV_Swr[0].function[26] = 1;
    // Checks that the settings above really switch the mode on; without it the group numbers below
    // would prove nothing.
    ASSERT_EQ(1, isDualProc_DualLink());
    line("Effect@Effect@Attribute@List@FXU6", effect(150).c_str());
    EXPECT_EQ(1, Register_Exist_Eff100(2, 49));
    EXPECT_EQ(0, Register_Exist_Eff100(1, 49));
    DEV_Swr[0].function[26] = savedFn;
    SYS_MySwrMax = savedMax;
    DEV_MySwr[0] = saved;
}

TEST_F(RegCacheTest, OtherListForms)
{
    // Snapshot lines carry the name straight after the number, unlike effect and macro lines,
    // where the state comes second. User3 is region 10.
    line("Snapshot@Snapshot@Attribute@User3@List", "12,Shot,L,x,x,x,x");
    EXPECT_EQ(1, Register_Exist_Snapshot(10, 11));
    EXPECT_EQ(1, Register_Lock_Snapshot(10, 11));
    EXPECT_STREQ("Shot", Register_Name_Snapshot(10, 11));
    line("Snapshot@Wipe Snapshot@P/P Sub@List", "10,W,E");
    EXPECT_EQ(0, Register_Exist_WipeSS(7, 9));
    EXPECT_STREQ("W", Register_Name_WipeSS(7, 9));
    line("Snapshot@FXU Snapshot@M/E-1@List", "11,W,S");  // 1 to 10 only
    EXPECT_EQ(nullptr, Register_Tally_FXUSS(0, 9));
    // Key snapshots have four regions to a bank: M/E-2 Key3 is 1*4 + 2 = 6.
    line("Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List", "4,K,S");
    EXPECT_EQ(1, Register_Exist_KeySS(6, 3));
    line("Macro@Register@List", "250,S,Mac,L");
    EXPECT_EQ(1, Register_Lock_Macro(0, 249));
    EXPECT_STREQ("Mac", Register_Name_Macro(0, 249));

    // A shotbox line whose 40 layer fields are empty: no register, name and line kept.
    std::string shot = "3,Box,L,x" + std::string(40, ',');
    line("Shotbox@Register@Store/Recall@List", shot.c_str());
    EXPECT_EQ(0, Register_Exist_Shotbox(0, 2));
    EXPECT_EQ(1, Register_Lock_Shotbox(0, 2));
    EXPECT_STREQ("Box", Register_Name_Shotbox(0, 2));
    EXPECT_EQ(shot, Register_Tally_Shotbox(0, 2));
}

TEST_F(RegCacheTest, ClipEventLine)
{
    // User2, FM3 and register 7 become the indexes 1, 2 and 6. The three switches are event, auto
    // play and loop, in that order, followed by the name and the start and stop values.
    line("Snapshot@Snapshot@Clip Event@User2@List", "FM3,7,ON,OFF,ON,Clip A,100,251");
    EXPECT_EQ(1, ClipEvent_Tally_Event(1, 2, 6));
    EXPECT_EQ(0, ClipEvent_Tally_AutoPlay(1, 2, 6));
    EXPECT_EQ(1, ClipEvent_Tally_Loop(1, 2, 6));
    EXPECT_STREQ("Clip A", ClipEvent_Tally_Name(1, 2, 6));
    EXPECT_EQ(100, ClipEvent_Tally_Start_TC(1, 2, 6));
    EXPECT_EQ(251, ClipEvent_Tally_Stop_TC(1, 2, 6));
}

TEST_F(RegCacheTest, EffectRegionMask)
{
    line("Effect@Effect@Attribute@List@M/E-2", effect(5).c_str());
    line("Effect@Effect@Attribute@List@Dev10", effect(5).c_str());
    uint8_t mask[8];
    EXPECT_EQ(1, Register_Exist_Effect_AllRegion(4, mask));
    // One bit stands for each region, lowest bit first: M/E-2 is region 1, bit 1 of byte 0, and
    // Dev10 is region 33 = 4*8 + 1, bit 1 of byte 4.
    const uint8_t want[8] = {0x02, 0, 0, 0, 0x02, 0, 0, 0};
    EXPECT_EQ(0, memcmp(want, mask, 8));
    EXPECT_EQ(1, Register_Exist_Effect_EX_AllRegion(4, mask));
    // No region holds register 6, so the result is 0; it tells whether at least one region has the
    // register.
    EXPECT_EQ(0, Register_Exist_Effect_AllRegion(5, mask));
    uint8_t m7[7];
    line("Effect@Effect@Attribute@List@FXU2", effect(201).c_str());
    // Effects from 201 up have a block of their own, so 201 is index 0 there. FXU2 is in group 0,
    // which gives bit 0.
    EXPECT_EQ(1, Register_Exist_Eff200_AllRegion(0, m7));
    EXPECT_EQ(1, m7[0]);
}

namespace {
// Kept at file level because the observer is a plain function without state of its own; the test
// must clear it before counting.
int g_reports;
void countReports(const char* stage, int type)
{
    // The observer may be told of other stages and message types, so both are compared before
    // counting.
    if (std::string(stage) == "RegisterProc" && type == LMSG_REGISTER)
        g_reports++;
}
}  // namespace

// Four valid or refused lines surround the switch, and only register 2 arrives while reports are
// on and is accepted, hence the count of 1.
TEST_F(RegCacheTest, ChangeMessagesOnlyWhileSwitchedOn)
{
    g_reports = 0;
    SendMessage_SetObserver(countReports);
    line("Macro@Register@List", "1,S,Mac,U");
    Register_StatusReport(1);
    line("Macro@Register@List", "2,S,Mac,U");
    line("Macro@Register@List", "0,S,Mac,U");  // refused: no message
    Register_StatusReport(0);
    line("Macro@Register@List", "3,S,Mac,U");
    // Taken off before the checks, so later tests do not call the counter.
    SendMessage_SetObserver(nullptr);
    EXPECT_EQ(1, g_reports);
    EXPECT_EQ(1, Register_Exist_Macro(0, 2));  // tables update with reports off
}

TEST_F(RegCacheTest, SubscriptionSets)
{
    Register_InitCommand();
    std::vector<std::string> q = Net_PeekTextQueue();
    // The sum is 84 lines, written as its parts so that a change in one set is easy to place. The
    // assertion also guards front() and back() against an empty queue.
    ASSERT_EQ(35u + 1 + 21 + 1 + 4 + 4 + 16 + 1 + 1, q.size());
    EXPECT_EQ("add Effect@Effect@Attribute@List@M/E-1\n", q.front());
    EXPECT_EQ("add Macro@Register@List\n", q.back());
    for (const std::string& s : q)
        EXPECT_EQ(std::string::npos, s.find("Sub")) << s;

    // Each command is counted from an empty queue, with auto connect switched off again after the
    // reset as in SetUp.
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    Register_InitCommand_MP2();
    EXPECT_EQ(16u, Net_PeekTextQueue().size());

    Net_TestReset();
    Net_TestSetAutoConnect(false);
    Register_DeathCommand();
    q = Net_PeekTextQueue();
    // One removal pass covers more than Register_InitCommand adds: its 84 lines, then 16 and 8
    // more.
    ASSERT_EQ(84u + 16 + 8, q.size());
    EXPECT_EQ("remove Snapshot@Snapshot@Clip Event@User8@List\n", q.back());
}

// A lenient number parser would read "3x", " 3" or "3.0" as 3, so the checks look at index 2,
// where such a line would land. The last clip line has a good register but a bad start value, and
// it too is dropped whole.
TEST_F(RegCacheTest, RegisterNumbersMustBeWholeDecimalFields)
{
    struct Case {
        const char* path;
        const char* value;
    } dropped[] = {
        {"Effect@Effect@Attribute@List@M/E-1", "3x,S,Bad,U,a,b"},
        {"Effect@Effect@Attribute@List@M/E-1", " 3,S,Bad,U,a,b"},
        {"Effect@Effect@Attribute@List@M/E-1", ",S,Bad,U,a,b"},
        {"Effect@Effect@Attribute@List@Dev1", "-3,S,Bad,U,a,b"},
        {"Snapshot@Snapshot@Attribute@M/E-1@List", "3.0,Bad,S,a,b,c,d"},
        {"Snapshot@Wipe Snapshot@M/E-1@List", "3+,Bad,S"},
        {"Snapshot@Snapshot@Clip Event@User1@List", "FM1,3x,ON,ON,ON,Clip,1,2"},
        {"Snapshot@Snapshot@Clip Event@User1@List", "FM1,3,ON,ON,ON,Clip,1x,2"},
    };
    for (const Case& c : dropped)
        line(c.path, c.value);
    EXPECT_EQ(nullptr, Register_Tally_Effect(0, 2));
    EXPECT_EQ(nullptr, Register_Tally_Effect(24, 2));
    EXPECT_EQ(nullptr, Register_Tally_Snapshot(0, 2));
    EXPECT_EQ(nullptr, Register_Tally_WipeSS(0, 2));
    // An empty clip event cell answers with an empty name, whereas the tally queries above return
    // null.
    EXPECT_STREQ("", ClipEvent_Tally_Name(0, 0, 2));
    // A leading zero is still a whole decimal field: "03" is register 3.
    line("Effect@Effect@Attribute@List@M/E-1", "03,S,Good,U,a,b");
    EXPECT_STREQ("Good", Register_Name_Effect(0, 2));
}

// The line is stored once and read in both modes, so the halving happens on reading and the stored
// value stays 101. Integer division drops the odd frame: 101 / 2 = 50.
TEST_F(RegCacheTest, ClipSkipModeHalvesTheFrames)
{
    line("Snapshot@Snapshot@Clip Event@User1@List", "FM1,1,ON,ON,ON,Clip,101,0");
    const int saved = SYS_RefSwrActiveLine;
    SYS_RefSwrActiveLine = 4;
    EXPECT_EQ(0, isClipSkip());
    EXPECT_EQ(101, ClipEvent_Tally_Start_TC(0, 0, 0));
    SYS_RefSwrActiveLine = 3;  // 720p skips clip fields
    EXPECT_EQ(1, isClipSkip());
    EXPECT_EQ(50, ClipEvent_Tally_Start_TC(0, 0, 0));
    EXPECT_EQ(0, ClipEvent_Tally_Stop_TC(0, 0, 0));
    SYS_RefSwrActiveLine = saved;
}
