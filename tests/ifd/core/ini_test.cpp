// Tessind.ini: defaults, parsing rules, clamping, echo lines and bad lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "support/testroot.h"

namespace {
// Loads the settings file with the given content from a temporary root; returns what was echoed.
std::string load(const TestRoot& root, const std::string& content)
{
    root.write(kTessindIniPath, content);
    testing::internal::CaptureStdout();
    load_inifile();
    return testing::internal::GetCapturedStdout();
}
}  // namespace

class IfdIni : public ::testing::Test {
protected:
    void TearDown() override { inifile_set_defaults(&InitInfo); }
    TestRoot root;
};

TEST_F(IfdIni, MissingFileKeepsDefaults)
{
    testing::internal::CaptureStdout();
    load_inifile();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Tessind: could not open INI file [" + root.at(kTessindIniPath) +
                       "], use default value.\n");
    EXPECT_EQ(InitInfo.TallyInit, 1);
    EXPECT_STREQ(InitInfo.TallyInitFilePath, "/mnt/data/tallyinit.dat");
    EXPECT_EQ(InitInfo.InitialRead, 1);
    EXPECT_EQ(InitInfo.LogInitLevel, 2);
    EXPECT_EQ(InitInfo.LogExtLevel, 10);
    EXPECT_EQ(InitInfo.VSendByteCount, 256);
    EXPECT_EQ(InitInfo.ClientRecvSize, 2048);
    EXPECT_STREQ(InitInfo.HostFileWorkPath, "/tmp/hosts");
    EXPECT_STREQ(InitInfo.InitialReadFilePath, "/usr/local/lib/Tessind/initcmd.dat");
    EXPECT_STREQ(InitInfo.QumoPath, "/usr/local/sbin/qumo");
    EXPECT_STREQ(InitInfo.ClientListenAddress, "127.0.0.1");
}

TEST_F(IfdIni, ClientRecvSizeIsClamped)
{
    struct Case {
        const char* value;
        int stored;
        const char* why;  // null: taken and echoed
    } cases[] = {{"0", 2048, "is outside 1 to 16368"},
                 {"20000", 2048, "is outside 1 to 16368"},
                 {"16368", 16368, nullptr},
                 {"1", 1, nullptr},
                 {"-5", 2048, "is outside 1 to 16368"},
                 {"abc", 2048, "is not a number"},
                 {"99999999999", 2048, "is outside 1 to 16368"}};
    for (const Case& c : cases) {
        std::string out = load(root, std::string("ClientRecvSize=") + c.value + "\n");
        EXPECT_EQ(InitInfo.ClientRecvSize, c.stored) << c.value;
        if (!c.why)
            EXPECT_EQ(out, "Tessind: ClientRecvSize = " + std::to_string(c.stored) + ".\n");
        else  // the refusal stands in for the echo and names the stored value
            EXPECT_EQ(out, std::string("Tessind.ini: ClientRecvSize = [") + c.value + "] " + c.why +
                               "; the default 2048 is used.\n");
    }
}

// A value is taken only when it is a whole number (leading and trailing blanks and a sign
// allowed) within the key's range; anything else leaves the default.
TEST_F(IfdIni, IntegerValues)
{
    struct Case {
        const char* value;
        int stored;
    } cases[] = {{"7", 7},         {"  12", 12},   {"\t9", 9},      {"+4", 4},
                 {"12 ", 12},      {"-3", 256},    {"0", 256},      {"5xyz", 256},
                 {"12a", 256},     {"xyz", 256},   {"", 256},       {" ", 256},
                 {"-", 256},       {"1 2", 256},   {"0x10", 256},   {"99999999999", 256},
                 {"2147483647", 2147483647}};
    for (const Case& c : cases) {
        load(root, std::string("VSendByteCount=") + c.value + "\n");
        EXPECT_EQ(InitInfo.VSendByteCount, c.stored) << "[" << c.value << "]";
    }
}

// Each refused value: the defaults stay whole, one line on standard output names the key, the
// value and the default, and the same single line reaches the daemon log once it is open.
TEST_F(IfdIni, RefusedValuesKeepTheDefaultWithOneLine)
{
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    const char* lines[] = {
        "InitialRead=yes",             // a switch
        "LogInitLevel=abc",            // not a number
        "ReadTallyDataInterval=99999999",  // would stop every tally pass
        "ReadTallyDataInterval=61",
        "ReadTallyDataInterval=-1",
        "TallyInit=-1",                // negative
        "DebugMode=2",                 // a switch is 0 or 1
        "LogExtLevel=",                // empty
        "LogAddAllModule=1a",          // trailing rubbish
        "InitReadSendCmdPer=101",      // a percentage
        "PieProcDataCnt=0",            // would send no frame
        "AnalogDataPollingWaitVdMax=-3",
        "InitialReadCmdInterval=-20",
        "VSendCount=ten",              // stored though unused: still a number
    };
    InitInfo_t defaults;
    inifile_set_defaults(&defaults);
    for (const char* line : lines) {
        const std::string l = line;
        const std::string key = l.substr(0, l.find('='));
        const std::string value = l.substr(l.find('=') + 1);
        std::string out = load(root, l + "\n");
        EXPECT_EQ(memcmp(&InitInfo, &defaults, sizeof defaults), 0) << line;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_EQ(out.rfind("Tessind.ini: " + key + " = [" + value + "] ", 0), 0u) << out;
        EXPECT_NE(out.find("; the default "), std::string::npos) << out;

        remove(root.at("/var/log2/Tessind.log").c_str());
        log_initialize();
        inifile_log_refusals();
        std::ifstream in(root.at("/var/log2/Tessind.log"));
        std::string logged, text;
        int count = 0;
        while (std::getline(in, text))
            if (text.find("Tessind.ini: ") != std::string::npos) {
                logged = text;
                ++count;
            }
        EXPECT_EQ(count, 1) << line;
        EXPECT_NE(logged.find(out.substr(0, out.size() - 1)), std::string::npos) << logged;
    }
    // The default named is the key's own.
    EXPECT_EQ(load(root, "LogInitLevel=abc\n"),
              "Tessind.ini: LogInitLevel = [abc] is not a number; the default 2 is used.\n");
    EXPECT_EQ(load(root, "ReadTallyDataInterval=99999999\n"),
              "Tessind.ini: ReadTallyDataInterval = [99999999] is outside 0 to 60; the default 1 is "
              "used.\n");
    // A refused value after a good one leaves the default, as the last line names no number.
    load(root, "LogInitLevel=4\nLogInitLevel=x\n");
    EXPECT_EQ(InitInfo.LogInitLevel, 2);
}

// The ends of the ranges are taken.
TEST_F(IfdIni, RangeEndsAreTaken)
{
    std::string out = load(root,
                           "ReadTallyDataInterval=60\nInitReadSendCmdPer=100\nTallyInit=0\n"
                           "LogInitLevel=0\nLogExtLevel=65535\nAnalogDataPollingAdjustCmd=-1\n"
                           "InitialReadCmdInterval=0\n");
    EXPECT_EQ(InitInfo.ReadTallyDataInterval, 60);
    EXPECT_EQ(InitInfo.InitReadSendCmdPer, 100);
    EXPECT_EQ(InitInfo.TallyInit, 0);
    EXPECT_EQ(InitInfo.LogExtLevel, 65535);
    EXPECT_EQ(InitInfo.AnalogDataPollingAdjustCmd, -1);  // 0 or less picks the fallback count
    EXPECT_EQ(out.find("Tessind.ini:"), std::string::npos) << out;
}

// Over every integer key the demo file names: rubbish, an empty value and trailing text keep
// the default with one line each; so does a blank before "=", which makes the line no key.
TEST_F(IfdIni, EveryIntegerKeyRefusesRubbish)
{
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tools/demo/Tessind.ini");
    ASSERT_TRUE(in);
    InitInfo_t defaults;
    inifile_set_defaults(&defaults);
    std::string line;
    int keys = 0;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
            continue;  // a text key
        ++keys;
        for (const std::string& bad : {std::string("abc"), std::string(""), value + "a"}) {
            std::string out = load(root, key + "=" + bad + "\n");
            EXPECT_EQ(memcmp(&InitInfo, &defaults, sizeof defaults), 0) << key << "=" << bad;
            EXPECT_EQ(out, "Tessind.ini: " + key + " = [" + bad + "] is not a number; the default " +
                               value + " is used.\n");
        }
        EXPECT_EQ(load(root, key + " =7\n"),
                  "Tessind.ini: [" + key + " ] = [7] is ignored: a blank around a key is part of "
                  "its name, so the line sets nothing.\n");
        EXPECT_EQ(memcmp(&InitInfo, &defaults, sizeof defaults), 0) << key;
    }
    EXPECT_GT(keys, 20);
}

TEST_F(IfdIni, LinesThatAreIgnored)
{
    std::string out = load(root,
                           "# LogInitLevel=0\n"
                           "LogInitLevel =0\n"
                           " TallyInit=0\n"
                           "loginitlevel=0\n"
                           "LogInitLevel\n"
                           "UnknownKey=3\n"
                           "\n");
    // A known key behind blanks is said (it is the one slip that looks right); the rest is quiet.
    EXPECT_EQ(out,
              "Tessind.ini: [LogInitLevel ] = [0] is ignored: a blank around a key is part of its "
              "name, so the line sets nothing.\n"
              "Tessind.ini: [ TallyInit] = [0] is ignored: a blank around a key is part of its "
              "name, so the line sets nothing.\n");
    EXPECT_EQ(InitInfo.LogInitLevel, 2);
    EXPECT_EQ(InitInfo.TallyInit, 1);
}

TEST_F(IfdIni, LineEndsAndEchoLabels)
{
    std::string out = load(root,
                           "TallyInitFilePath=/mnt/data/t.dat\r\n"
                           "TallyInitFileUsbDefaultPath=/mnt/usb/usb2/\r\n"
                           "TallyInitFileUsbPath=t.dat\n"
                           "AuxInitFileUsbPath=a.dat\n"
                           "HostFileWorkPath=/tmp/h\n"
                           "InitialRead=0");  // last line without LF
    EXPECT_STREQ(InitInfo.TallyInitFilePath, "/mnt/data/t.dat");
    EXPECT_EQ(InitInfo.InitialRead, 0);
    EXPECT_EQ(out,
              "Tessind: TallyInitFilePath = /mnt/data/t.dat.\n"
              "Tessind: TallyInitUsbDefaultPath = /mnt/usb/usb2/.\n"
              "Tessind: TallyInitUsbFilePath = t.dat.\n"
              "Tessind: AuxInitUsbFilePath = a.dat.\n"
              "Tessind: HostWorkFilePath = /tmp/h.\n"
              "Tessind: InitialRead = 0.\n");
}

TEST_F(IfdIni, OverLongLines)
{
    // A long comment whose tail looks like a setting: the tail is not a line of its own.
    std::string comment = "#" + std::string(600, 'c') + "LogInitLevel=0\n";
    // A long text value is cut to 511 characters.
    std::string value(700, 'v');
    std::string out = load(root, comment + "HostFilePath=" + value + "\nDebugMode=1\n");
    EXPECT_EQ(InitInfo.LogInitLevel, 2);
    EXPECT_EQ(strlen(InitInfo.HostFilePath), 511u - strlen("HostFilePath="));
    EXPECT_EQ(InitInfo.DebugMode, 1);
}

TEST_F(IfdIni, UnusedKeysAreStored)
{
    std::string out = load(root, "VSendCount=9\nAnalogDataPollingInterval=4\n");
    EXPECT_EQ(InitInfo.VSendCount, 9);
    EXPECT_EQ(InitInfo.AnalogDataPollingInterval, 4);
    EXPECT_EQ(out, "Tessind: VSendCount = 9.\nTessind: AnalogDataPollingInterval = 4.\n");
}

TEST_F(IfdIni, ClientListenAddress)
{
    EXPECT_EQ(inifile_client_listen_addr(), 0x7F000001u);
    load(root, "ClientListenAddress=0.0.0.0\n");
    EXPECT_EQ(inifile_client_listen_addr(), 0u);
    load(root, "ClientListenAddress=10.1.2.3\n");
    EXPECT_EQ(inifile_client_listen_addr(), 0x0A010203u);
    load(root, "ClientListenAddress=not-an-address\n");
    EXPECT_EQ(inifile_client_listen_addr(), 0x7F000001u);  // a bad value stays on loopback
}

// A bad address setting is refused as a bad number is, one line for each bad value: the
// listening address keeps its default, a bad address of "ProcessorPeers" is left out of the list.
TEST_F(IfdIni, BadAddressesAreRefusedOneLineEach)
{
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    const std::string listen = "Tessind.ini: ClientListenAddress = [";
    const std::string refusedListen = "] is not an IPv4 address; the default 127.0.0.1 is used.\n";
    const std::string peer = "Tessind.ini: ProcessorPeers = [";
    const std::string leftOut = "] is not an IPv4 address; it is left out.\n";
    struct Case {
        const char* line;
        std::string out;
        const char* listen;
        const char* peers;
    } cases[] = {
        {"ClientListenAddress=10.1.2.3", "Tessind: ClientListenAddress = 10.1.2.3.\n", "10.1.2.3", ""},
        {"ClientListenAddress=0.0.0.0", "Tessind: ClientListenAddress = 0.0.0.0.\n", "0.0.0.0", ""},
        {"ClientListenAddress=not-an-address", listen + "not-an-address" + refusedListen, "127.0.0.1", ""},
        {"ClientListenAddress=10.1.2", listen + "10.1.2" + refusedListen, "127.0.0.1", ""},
        {"ClientListenAddress=10.1.2.3 ", listen + "10.1.2.3 " + refusedListen, "127.0.0.1", ""},
        {"ClientListenAddress=", listen + refusedListen, "127.0.0.1", ""},
        {"ProcessorPeers=10.0.0.5, bad,,192.168.1.300 127.0.0.2",
         peer + "bad" + leftOut + peer + "192.168.1.300" + leftOut +
             "Tessind: ProcessorPeers = 10.0.0.5,127.0.0.2.\n",
         "127.0.0.1", "10.0.0.5,127.0.0.2"},
        {"ProcessorPeers=switcher-1", peer + "switcher-1" + leftOut + "Tessind: ProcessorPeers = .\n",
         "127.0.0.1", ""},
        {"ProcessorPeers=", "Tessind: ProcessorPeers = .\n", "127.0.0.1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(root, std::string(c.line) + "\n"), c.out) << c.line;
        EXPECT_STREQ(InitInfo.ClientListenAddress, c.listen) << c.line;
        EXPECT_STREQ(InitInfo.ProcessorPeers, c.peers) << c.line;
    }

    // The same lines reach the daemon log once it is open, one for each bad value.
    const std::string out =
        load(root, "ClientListenAddress=nowhere\nProcessorPeers=10.0.0.5,x,y\nLogInitLevel=z\n");
    remove(root.at("/var/log2/Tessind.log").c_str());
    log_initialize();
    inifile_log_refusals();
    std::ifstream in(root.at("/var/log2/Tessind.log"));
    std::vector<std::string> logged;
    for (std::string text; std::getline(in, text);)
        if (text.find("Tessind.ini: ") != std::string::npos)
            logged.push_back(text.substr(text.find("Tessind.ini: ")));
    EXPECT_EQ(logged, (std::vector<std::string>{
                          listen + "nowhere" + refusedListen.substr(0, refusedListen.size() - 1),
                          peer + "x" + leftOut.substr(0, leftOut.size() - 1),
                          peer + "y" + leftOut.substr(0, leftOut.size() - 1),
                          "Tessind.ini: LogInitLevel = [z] is not a number; the default 2 is used."}))
        << out;
}

// The demo's settings file: every line is a comment, blank, or a key the daemon knows, and the
// values it sets are the daemon's defaults (the demo runs as a fresh board would).
TEST_F(IfdIni, DemoSettingsFileNamesKnownKeysWithDefaults)
{
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tools/demo/Tessind.ini");
    ASSERT_TRUE(in);
    InitInfo_t defaults;
    inifile_set_defaults(&defaults);
    InitInfo_t demo;
    inifile_set_defaults(&demo);
    std::string line;
    int settings = 0;
    testing::internal::CaptureStdout();
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        EXPECT_EQ(inifile_apply_line(&demo, line.c_str()), 1) << line;
        ++settings;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_GT(settings, 20);
    EXPECT_EQ(memcmp(&demo, &defaults, sizeof demo), 0);
}

TEST(IniProcessorPeers, AListOfAddressesSeparatedByCommasAndBlanks)
{
    InitInfo_t saved = InitInfo;
    inifile_set_defaults(&InitInfo);
    EXPECT_FALSE(inifile_processor_peer(0x7F000002)) << "empty by default";
    ASSERT_EQ(inifile_apply_line(&InitInfo, "ProcessorPeers=10.0.0.5, 127.0.0.2,bad,,192.168.1.300"), 1);
    EXPECT_TRUE(inifile_processor_peer(0x0A000005));
    EXPECT_TRUE(inifile_processor_peer(0x7F000002));
    EXPECT_FALSE(inifile_processor_peer(0x7F000001));
    EXPECT_FALSE(inifile_processor_peer(0xC0A8012C));
    InitInfo = saved;
}
