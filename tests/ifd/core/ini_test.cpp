// Tessind.ini: defaults, parsing rules, clamping, echo lines and bad lines.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "core/ini.h"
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
    } cases[] = {{"0", 2048}, {"20000", 2048}, {"16368", 16368}, {"1", 1}, {"-5", 2048},
                 {"abc", 2048}, {"99999999999", 2048}};
    for (const Case& c : cases) {
        std::string out = load(root, std::string("ClientRecvSize=") + c.value + "\n");
        EXPECT_EQ(InitInfo.ClientRecvSize, c.stored) << c.value;
        EXPECT_EQ(out, "Tessind: ClientRecvSize = " + std::to_string(c.stored) + ".\n") << c.value;
    }
}

TEST_F(IfdIni, IntegerValues)
{
    struct Case {
        const char* value;
        int stored;
    } cases[] = {{"7", 7},   {"  12", 12},  {"-3", -3},        {"+4", 4},
                 {"5xyz", 5}, {"xyz", 0},    {"", 0},          {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        load(root, std::string("VSendByteCount=") + c.value + "\n");
        EXPECT_EQ(InitInfo.VSendByteCount, c.stored) << "[" << c.value << "]";
    }
}

TEST_F(IfdIni, LinesThatAreIgnored)
{
    std::string out = load(root,
                           "# LogInitLevel=0\n"
                           "LogInitLevel =0\n"
                           "loginitlevel=0\n"
                           "LogInitLevel\n"
                           "UnknownKey=3\n"
                           "\n");
    EXPECT_EQ(out, "");
    EXPECT_EQ(InitInfo.LogInitLevel, 2);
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
