// Names in the daemon's list lines through kw4's register-list and frame-memory decoders: every
// row stays under its own number whatever its name holds, and a line kw4 cannot read is logged,
// once a list and kind of fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/message.h"
#include "base/netlink.h"
#include "services/linefault.h"
#include "services/regcache.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

void line(const char* path, const std::string& value)
{
    RegisterProc(MSG_TALLY, (MsgArg)path, (MsgArg)value.c_str(), 0, 0);
}

// Names as the daemon sends them (a "," or a control character comes as "?"; "#" and "@" as
// they are) and, last, one with a raw comma as no daemon sends it.
const std::vector<std::string> kSent = {"plain", "a?b", "a#b", "m@e", "?tab", "#@?"};

class ListNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Register_FreeAll();
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        ListLine_ForgetRefusals();
        root_.mkdir("/var/log2");
        Log_SetLevel(0);
        Log_Init("/var/log2/kw4.log", 1000000);
        root_.remove("/var/log2/kw4.log");
    }
    void TearDown() override
    {
        Log_Init(nullptr, 1000000);
        Register_FreeAll();
        Net_TestReset();
        ListLine_ForgetRefusals();
    }
    std::string log() const
    {
        std::ifstream in(root_.at("/var/log2/kw4.log"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    TestRoot root_;
};

// Each list: its path, the line of register n named name, the name kw4 holds for n, its last
// register, and whether a raw comma leaves a field kw4 checks unreadable (the line is dropped).
struct List {
    const char* path;
    std::function<std::string(int, const std::string&)> make;
    std::function<const char*(int)> name;
    int max = 99;
    bool rawCommaDropped = false;
};

const List kLists[] = {
    {"Effect@Effect@Attribute@List@M/E-2",
     [](int n, const std::string& s) { return std::to_string(n) + ",," + s + ",L,,0"; },
     [](int n) { return (const char*)Register_Name_Effect(1, n - 1); }},
    {"Effect@Master Timeline@Store/Recall@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",,L" + std::string(38, ','); },
     [](int n) { return (const char*)Register_Name_Effect(39, n - 1); }},
    {"Snapshot@Master Snapshot@Store/Recall@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",,L" + std::string(25, ','); },
     [](int n) { return (const char*)Register_Name_Snapshot(25, n - 1); }},
    {"Shotbox@Register@Store/Recall@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",L,AR,1" + std::string(39, ','); },
     [](int n) { return (const char*)Register_Name_Shotbox(0, n - 1); }},
    {"Macro@Register@List",
     [](int n, const std::string& s) { return std::to_string(n) + ",," + s + ",L"; },
     [](int n) { return (const char*)Register_Name_Macro(0, n - 1); }},
    {"Snapshot@Snapshot@Attribute@User3@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",L,x,x,x,x"; },
     [](int n) { return (const char*)Register_Name_Snapshot(10, n - 1); }},
    {"Snapshot@Wipe Snapshot@P/P Sub@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",S"; },
     [](int n) { return (const char*)Register_Name_WipeSS(7, n - 1); }},
    {"Snapshot@FXU Snapshot@M/E-1@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",S"; },
     [](int n) { return (const char*)Register_Name_FXUSS(0, n - 1); }},
    {"Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List",
     [](int n, const std::string& s) { return std::to_string(n) + "," + s + ",S"; },
     [](int n) { return (const char*)Register_Name_KeySS(6, n - 1); }, 4},
    {"Snapshot@Snapshot@Clip Event@User2@List",
     [](int n, const std::string& s) { return "FM3," + std::to_string(n) + ",ON,OFF,ON," + s + ",100,251"; },
     [](int n) { return (const char*)ClipEvent_Tally_Name(1, 2, n - 1); }, 99, true},
};

TEST_F(ListNamesTest, EveryNameStaysUnderItsOwnNumberInEveryList)
{
    for (const List& l : kLists) {
        const int n = std::min(l.max, (int)kSent.size());
        for (int i = 0; i < n; ++i)
            line(l.path, l.make(i + 1, kSent[(size_t)i]));
        for (int i = 0; i < n; ++i) {
            const char* got = l.name(i + 1);
            ASSERT_NE(got, nullptr) << l.path << " " << i + 1;
            EXPECT_EQ(std::string(got), kSent[(size_t)i]) << l.path << " register " << i + 1;
        }
    }
    EXPECT_EQ(log().find("passed over (said once)"), std::string::npos) << log();
    // A raw comma, which no daemon sends: register 1 keeps its own number (its name cut at the
    // comma) or its line is dropped with a word; register 2 is untouched either way.
    for (const List& l : kLists) {
        line(l.path, l.make(1, "x,y"));
        EXPECT_EQ(std::string(l.name(1)), l.rawCommaDropped ? kSent[0] : "x") << l.path;
        EXPECT_EQ(std::string(l.name(2)), kSent[1]) << l.path;
    }
    const std::string text = log();
    EXPECT_EQ(count(text, "passed over (said once)"), 1) << text;
    EXPECT_NE(text.find("Snapshot clip event list: a line without its start and stop frames"),
              std::string::npos) << text;
}

// Lines that are no list row: each list logs each kind of fault once, however often it comes.
TEST_F(ListNamesTest, ALineThatCannotBeReadIsLoggedOnceAListAndFault)
{
    for (int pass = 0; pass < 3; ++pass) {
        line("Effect@Effect@Attribute@List@M/E-2", "1,,short");  // too few fields
        line("Effect@Effect@Attribute@List@M/E-2", "x1,,a,L,,0");  // no register number
        line("Effect@Effect@Attribute@List@Nowhere", "1,,a,L,,0");
        line("Macro@Register@List", "251,,a,L");
        line("Macro@Register@List", "252,,b,L");  // the same fault again
        line("Snapshot@Wipe Snapshot@Nowhere@List", "1,a,S");
        line("Snapshot@Snapshot@Clip Event@User2@List", "FM9,1,ON,OFF,ON,a,100,251");
    }
    const std::string text = log();
    EXPECT_EQ(count(text, "Effect register list: a line with too few fields is passed over"), 1) << text;
    EXPECT_EQ(count(text, "Effect register list: a line without a register number"), 1) << text;
    EXPECT_EQ(count(text, "Effect register list: a line of a region kw4 does not know"), 1) << text;
    EXPECT_EQ(count(text, "Macro register list: a line with a register number out of range"), 1) << text;
    EXPECT_EQ(count(text, "Wipe snapshot list: a line of a region kw4 does not know"), 1) << text;
    EXPECT_EQ(count(text, "Snapshot clip event list: a line of an output kw4 does not know"), 1) << text;
    EXPECT_NE(text.find("passed over (said once): 251,,a,L"), std::string::npos) << text;
    EXPECT_EQ(count(text, "passed over (said once)"), 6) << text;
}

}  // namespace
