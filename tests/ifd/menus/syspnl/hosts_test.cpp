// The hosts file: line rules, loading, the default plan, the data-LAN tool through its
// stand-in, Clear and Default, the list answer and the no-switcher warning.
#include "menus/syspnl/hosts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/menu_hooks.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/install.h"
#include "support/bounded.h"
#include "support/save_faults.h"
#include "support/testroot.h"
#include "syspnl_support.h"

namespace {

// Seconds for the no-switcher warning. The value outlives a test, since SetUp installs the clock
// without setting the time, so a test that moves it must put 1000 back.
long gNow = 1000;
long fake_clock() { return gNow; }

// The code under test keeps its state in globals: the host list NetConf, the panel mirror,
// StatusReport_cid and the client send queues. SetUp and TearDown bring these to a known state,
// and the files live below root_, so root_.at gives the real path of a name such as /tmp/hosts.
class HostsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        pnl_mirror_clear();
        menu_encdec_init();
        root_.mkdir("/tmp");
        root_.mkdir("/usr/local/etc/menuconfig");
        noswitcher_set_clock(fake_clock);
        // HungToolIsKilled lowers this limit to 1, and setting it here keeps that from reaching
        // the next test.
        gRintavTimeoutSec = 60;
    }
    void TearDown() override
    {
        netconf_clear();
        noswitcher_set_clock(nullptr);
        StatusReport_cid = 0;
        pnl_mirror_clear();
        // Lines left in a client's queue would otherwise turn up in the next test's take_lines.
        for (int c = 0; c < 32; ++c)
            remove_all_client_sendqueue(c);
    }
    // A missing work file gives an empty string, the same as an empty one.
    std::string work() const
    {
        std::ifstream in(root_.at("/tmp/hosts"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Host names in list order; an empty result means NetConf is null.
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (ConfQueue_t* n = NetConf; n; n = n->next)
            out.push_back(static_cast<HostInfo_t*>(n->data)->hostname);
        return out;
    }
    static ClientReqData_t request(int cmdid, int cid = 0)
    {
        // Everything else is zero, so a handler that needs the row or the aid, as Define does, has
        // to get them from the test.
        ClientReqData_t r = {};
        r.cmdid = cmdid;
        r.cid = cid;
        return r;
    }
    TestRoot root_;
};

TEST_F(HostsTest, LineRules)
{
    struct Case {
        const char* line;
        int lan;
        int host;
        const char* deviceid;
    } cases[] = {
        {"10.5.2.1 SWR1", 5, 1, "SWR005D001"},
        {"   # 10.5.2.1", 5, 0, nullptr},
        {"", 5, 0, nullptr},
        {"0.5.2.1", 5, 0, nullptr},       // first number 0
        {"10.0.2.1", 0, 0, nullptr},      // control LAN 0
        {"10.5.4.1", 5, 0, nullptr},      // no such kind
        {"10.5.2.0", 5, 0, nullptr},      // unit 0
        {"10.5.2", 5, 0, nullptr},        // too few numbers
        {"10.5.2.1.7", 5, 0, nullptr},    // too many numbers
        {"10.5.2.1x", 5, 0, nullptr},
        {"10..2.1", 5, 0, nullptr},
        {"10.5.2.65537", 5, 0, nullptr},  // over 65535
        {"10.5.2.300", 5, 0, nullptr},    // not an octet
        {"10.133.1.2", 5, 1, "PNL133D002"},  // 133 & 0x7F is control LAN 5
        {"10.6.1.2", 5, 0, nullptr},      // another control LAN
        {"10.6.3.4\r\n", 0, 1, "FXU006D004"},
    };
    for (const Case& c : cases) {
        HostInfo_t h;
        EXPECT_EQ(hostfile_parse_line(c.line, c.lan, &h), c.host) << c.line;
        // The contents of h are not looked at after a refusal, because h starts uninitialised.
        if (c.host) {
            EXPECT_STREQ(h.deviceid, c.deviceid) << c.line;
        }
    }
    HostInfo_t h;
    // For a name-bearing line, cip is the address as written and dip is the same address with 0x80
    // set in the second number: 5 becomes 133. The pid of a switcher is 3, which is not its kind
    // number 2 in the address.
    ASSERT_EQ(hostfile_parse_line("192.5.2.1 SWR1", 5, &h), 1);
    EXPECT_EQ(h.pid, 3);
    EXPECT_EQ(h.hostid, 1);
    EXPECT_STREQ(h.hostname, "SWR1");
    EXPECT_STREQ(h.cip, "192.5.2.1");
    EXPECT_STREQ(h.dip, "192.133.2.1");
    EXPECT_STREQ(h.extra, "");
}

TEST_F(HostsTest, LoadKeepsOnlyValidHostsOfTheLan)
{
    set_panel_address(10, 5, 1, 1);
    std::string longline(16370, '1');
    root_.write("/tmp/hosts", "  # comment\n\n0.5.2.1\n10.5.4.1\n10.5.2.1 SWR1\n" + longline +
                                  "10.5.3.1\n10.5.1.2\n");
    load_hostfile();
    // The line for PNL2 has no name, so the name is built from the kind and the unit.
    EXPECT_EQ(names(), (std::vector<std::string>{"SWR1", "PNL2"}));
    root_.remove("/tmp/hosts");
    // Loading without a file empties the list rather than keeping the old hosts.
    load_hostfile();
    EXPECT_EQ(NetConf, nullptr);
}

TEST_F(HostsTest, TheProcessorLinkMayBeTakenOverFromASwitcherOrEffectsUnitOfTheList)
{
    set_panel_address(10, 5, 1, 1);
    root_.write("/tmp/hosts", "10.5.2.1 SWR1\n10.5.3.1 FXU1\n10.5.1.2 PNL2\n");
    load_hostfile();
    // The hook table is global, so it is saved here and put back for the tests that follow.
    MenuHooks saved = gMenuHooks;
    menus_install_hooks();
    const struct { uint32_t addr; bool known; } kCases[] = {
        {0x0A050201, true}, {0x0A050301, true}, {0x0A050102, false}, {0x0A050202, false}};
    for (const auto& c : kCases)
        EXPECT_EQ(gMenuHooks.processor_address(c.addr), c.known) << std::hex << c.addr;
    gMenuHooks = saved;
    root_.remove("/tmp/hosts");
}

TEST_F(HostsTest, DefaultPlanFromThePanelAddress)
{
    set_panel_address(10, 5, 1, 3);
    // The plan takes the first two numbers from the panel's address. The panel's own unit, 3 here,
    // does not change it: four panels, two switchers and four effects units, counted from 1.
    ASSERT_EQ(set_defaulthostinfo(), 0);
    EXPECT_EQ(work(),
              "10.5.1.1\n10.5.1.2\n10.5.1.3\n10.5.1.4\n10.5.2.1\n10.5.2.2\n"
              "10.5.3.1\n10.5.3.2\n10.5.3.3\n10.5.3.4\n");
    std::vector<std::string> plan = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                     "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
    EXPECT_EQ(names(), plan);
    // The file holds bare addresses, so reading it back must build the same names that the plan
    // put in memory.
    load_hostfile();
    EXPECT_EQ(names(), plan);

    // Bad values change nothing on disk.
    for (auto addr : {std::vector<int>{0, 5, 1, 3}, {255, 5, 1, 3}, {10, 0, 1, 3}}) {
        // The three addresses fail on a first number of 0, a first number of 255 and a control LAN
        // of 0.
        set_panel_address((uint8_t)addr[0], (uint8_t)addr[1], 1, 3);
        EXPECT_EQ(set_defaulthostinfo(), -1);
        // A refused address still empties the list in memory; the file alone is kept.
        EXPECT_EQ(NetConf, nullptr);
        EXPECT_EQ(work().substr(0, 9), "10.5.1.1\n");
    }
}

TEST_F(HostsTest, AutoConfigRunsTheToolWithoutArguments)
{
    root_.installTool("/usr/local/sbin/rintav");
    // The fake tool exits with 0 and prints these lines, which become the work file.
    root_.answer("rintav", 0, "10.5.2.1 SWR1\n10.5.1.1 PNL1\n");
    root_.write("/tmp/hosts", "10.5.1.4\n");
    ClientReqData_t req = request(CMD_SET, 3);
    // The refused SET must not start the tool, and the single entry in calls() below proves it.
    EXPECT_EQ(sys_enc_netconf_exec(&req, nullptr), -1);
    req.cmdid = CMD_PUT;
    EXPECT_EQ(sys_enc_netconf_exec(&req, nullptr), 0);
    EXPECT_EQ(root_.calls(), (std::vector<std::string>{"rintav"}));
    EXPECT_EQ(work(), "10.5.2.1 SWR1\n10.5.1.1 PNL1\n");
    // The run marks the requesting client, number 3, and does not load the new hosts itself.
    EXPECT_EQ(ClientNetConf[3], 1);

    // The client's next list read takes the new hosts and clears its mark.
    req.cmdid = CMD_READ;
    EXPECT_EQ(sys_enc_netconf_list(&req, nullptr), 0);
    EXPECT_EQ(ClientNetConf[3], 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"SWR1", "PNL1"}));

    // A failing tool leaves the work file as it was.
    root_.answer("rintav", 1, "garbage\n");
    // The tool now exits with 1. The put still returns 0, so the unchanged work file is the sign
    // that the output was dropped.
    req.cmdid = CMD_PUT;
    EXPECT_EQ(sys_enc_netconf_exec(&req, nullptr), 0);
    EXPECT_EQ(work(), "10.5.2.1 SWR1\n10.5.1.1 PNL1\n");
}

TEST_F(HostsTest, HungToolIsKilled)
{
    root_.installTool("/usr/local/sbin/rintav");
    // The tool is set to take 30 seconds, well past the limit of 1 second below, so exec_rintav
    // has to give up on it and leave the old work file in place.
    root_.write("/.standin/rintav", "0 30\n10.5.2.1\n");
    root_.write("/tmp/hosts", "10.5.1.4\n");
    gRintavTimeoutSec = 1;
    exec_rintav();
    EXPECT_EQ(work(), "10.5.1.4\n");
}

TEST_F(HostsTest, ClearAndDefaultCopyTheirFiles)
{
    // Each of the three files holds a different address, so the content of the work file tells
    // which one was copied.
    root_.write("/usr/local/etc/menuconfig/hosts", "10.5.2.2\n");
    root_.write("/usr/local/etc/hosts.default", "10.5.3.3\n");
    root_.write("/tmp/hosts", "10.5.1.1\n");
    load_hostfile();
    ClientReqData_t req = request(CMD_PUT);
    EXPECT_EQ(sys_enc_netconf_clear(&req, nullptr), 0);
    EXPECT_EQ(work(), "10.5.2.2\n");
    // PNL1 comes from the load before the Clear; the copied file would give SWR2.
    EXPECT_EQ(names(), (std::vector<std::string>{"PNL1"}));  // not reloaded
    EXPECT_EQ(sys_enc_netconf_default(&req, nullptr), 0);
    EXPECT_EQ(work(), "10.5.3.3\n");
    req.cmdid = CMD_SET;
    EXPECT_EQ(sys_enc_netconf_clear(&req, nullptr), -1);
    EXPECT_EQ(sys_enc_netconf_default(&req, nullptr), -1);
    root_.remove("/usr/local/etc/hosts.default");
    req.cmdid = CMD_PUT;
    EXPECT_EQ(sys_enc_netconf_default(&req, nullptr), 0);  // logged, the work file kept
    EXPECT_EQ(work(), "10.5.3.3\n");
}

// A FIFO in place of the stored hosts file (or the factory file) never holds the daemon on
// Clear (Default): refused with a line, the work file kept.
TEST_F(HostsTest, AFifoInPlaceOfTheStoredFileIsRefusedOnClear)
{
    root_.layOutBoard();
    // The refusal is checked by its log line, so the log must be open before the handlers run.
    ASSERT_EQ(log_initialize(), 0);
    root_.write("/tmp/hosts", "10.5.1.1\n");
    const struct {
        const char* stored;
        int (*enc)(ClientReqData_t*, CmdData_t**);
    } cases[] = {{"/usr/local/etc/menuconfig/hosts", sys_enc_netconf_clear},
                 {"/usr/local/etc/hosts.default", sys_enc_netconf_default}};
    for (const auto& k : cases) {
        // mkfifo fails if the name already exists.
        root_.remove(k.stored);
        ASSERT_EQ(mkfifo(root_.at(k.stored).c_str(), 0600), 0) << k.stored;
        // Opening a FIFO to read normally waits for a writer, and there is none here. The time
        // limit turns such a wait into a failure instead of a stalled test run.
        EXPECT_TRUE(ReturnsWithin(10, [&] {
            ClientReqData_t req = request(CMD_PUT);
            k.enc(&req, nullptr);
        })) << k.stored;
        EXPECT_EQ(work(), "10.5.1.1\n");
        // The log grows over both rounds, so the path in the expected line is what ties it to the
        // current round.
        const std::string log = FileBytes(root_.at("/var/log2/Tessind.log"));
        EXPECT_NE(log.find(std::string("hostfile: could not read [") + k.stored + "], not a plain file, errno [" +
                           std::to_string(EINVAL) + "]."),
                  std::string::npos)
            << log;
    }
}

TEST_F(HostsTest, TheWorkFileIsReplacedWholeKeepingItsModeAndNeverThroughALink)
{
    root_.write("/tmp/hosts", "10.5.1.1\n");
    // Set explicitly, so the check of the mode does not depend on the umask of whoever runs the
    // test.
    chmod(root_.at("/tmp/hosts").c_str(), 0644);
    EXPECT_EQ(0, hostfile_replace_work("10.5.1.2\n", 9));
    struct stat st;
    ASSERT_EQ(0, stat(root_.at("/tmp/hosts").c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 07777) << "the resolver of every user reads it";
    {
        // The disk is full after 4 of the 9 bytes. The old text must survive complete, so the new
        // text cannot be written straight over the work file. The inner block ends the fault
        // before the next step.
        DiskFullAfter full(4);
        EXPECT_EQ(-1, hostfile_replace_work("10.5.1.3\n", 9));
    }
    EXPECT_EQ(work(), "10.5.1.2\n");

    root_.write("/usr/local/etc/elsewhere", "kept\n");
    root_.remove("/tmp/hosts");
    // The work file's name now leads to another file. Replacing it must put a plain file in place
    // of the link and leave the link's target as it was.
    ASSERT_EQ(0, symlink(root_.at("/usr/local/etc/elsewhere").c_str(), root_.at("/tmp/hosts").c_str()));
    EXPECT_EQ(0, hostfile_replace_work("10.5.1.4\n", 9));
    EXPECT_EQ(work(), "10.5.1.4\n");
    EXPECT_EQ(FileBytes(root_.at("/usr/local/etc/elsewhere")), "kept\n");
}

// The default plan is written each time the panel reports its address (every return of its
// link): the loop must not wait for the disk to take it.
TEST_F(HostsTest, TheWorkFileIsWrittenWithoutWaitingForTheDisk)
{
    // Static because the lambda below captures nothing and so could not reach an ordinary local.
    // It is zeroed separately, since the initial value would not come back if the test ran twice
    // in one process.
    static int syncs;
    syncs = 0;
    // Counts each sync and makes it fail with EIO; 0 lets every other step go ahead.
    SaveFile::fault = [](SaveFile::Step step) { return step == SaveFile::STEP_SYNC ? (++syncs, EIO) : 0; };
    set_panel_address(10, 5, 1, 3);
    EXPECT_EQ(set_defaulthostinfo(), 0);
    EXPECT_EQ(0, hostfile_replace_work("10.5.1.2\n", 9));
    // The fault is global, so it is taken off before the checks.
    SaveFile::fault = nullptr;
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(work(), "10.5.1.2\n");
}

TEST_F(HostsTest, ListAnswerAndNoSwitcherWarning)
{
    const char* path = "Engineering Setup@System@Network Config@List";
    // Clients are given as bits: the node has client 1 subscribed, and client 4 takes the status
    // reports. The warning must go to client 4 and the list to client 1.
    PathNode node(path, 1u << 1);
    StatusReport_cid = 1u << 4;
    // One panel and one effects unit but no switcher, which is the condition for the warning.
    root_.write("/tmp/hosts", "10.5.1.1\n10.5.3.2\n");
    ClientReqData_t req = request(CMD_ADD);
    ASSERT_EQ(sys_enc_netconf_list(&req, nullptr), 0);
    req.cmdid = CMD_SUBSCRIBED;
    ASSERT_EQ(sys_enc_netconf_list(&req, nullptr), 0);
    char text[512];
    ASSERT_EQ(sys_dec_netconf_list(nullptr, &node.node, text, sizeof text), 1);
    const std::string p = std::string(path) + "#";
    // The decoder queues the lines itself. KILL comes first, then one line per host with device
    // id, name, cip, dip and extra; extra is empty here, hence the comma at the end.
    EXPECT_EQ(take_lines(1),
              (std::vector<std::string>{p + "KILL\r\n",
                                        p + "PNL005D001,PNL1,10.5.1.1,10.133.1.1,\r\n",
                                        p + "FXU005D002,FXU2,10.5.3.2,10.133.3.2,\r\n"}));
    EXPECT_EQ(take_lines(4), (std::vector<std::string>{"WARNING@No Switcher#true\r\n"}));
    // The first decode used up the client's mark, so this one succeeds with empty text and queues
    // nothing.
    EXPECT_EQ(sys_dec_netconf_list(nullptr, &node.node, text, sizeof text), 1);
    EXPECT_STREQ(text, "");
    EXPECT_TRUE(take_lines(1).empty());

    // Sent again within 15 s: no second warning; after more than 15 s: one.
    for (long at : {1010L, 1015L, 1016L}) {
        // The first warning went out at 1000. At 1015 exactly 15 seconds have passed and it is
        // still held back; at 1016 it is sent. The three list lines come every time, because each
        // read marks the client anew.
        gNow = at;
        req.cmdid = CMD_READ;
        sys_enc_netconf_list(&req, nullptr);
        sys_dec_netconf_list(nullptr, &node.node, text, sizeof text);
        EXPECT_EQ(take_lines(1).size(), 3u);
        EXPECT_EQ(take_lines(4).size(), at == 1016 ? 1u : 0u) << at;
    }
    // The clock value is shared, so the next test must find the starting time again.
    gNow = 1000;

    req.cmdid = CMD_GET;
    EXPECT_EQ(sys_enc_netconf_list(&req, nullptr), -1);
    netconf_clear();
    // Without a list the decoder reports -1, unlike the 1 it gives for a list with nothing new to
    // send.
    EXPECT_EQ(sys_dec_netconf_list(nullptr, &node.node, text, sizeof text), -1);
}

// Through the tally pass: the list rows are decoded only after the list or its marks changed;
// a quiet pass calls none of their decoders, an empty list included, and a new list reaches
// each subscriber once.
TEST_F(HostsTest, QuietPassesCallNoListDecoder)
{
    // With no interval, read_tallydata calls made right after each other each do a full pass.
    InitInfo.ReadTallyDataInterval = 0;
    subscribe_clear_all();
    const std::string path = "Engineering Setup@System@Network Config@List";
    const std::string p = path + "#";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);  // no hosts file: no list
    read_tallydata();
    // The counter is taken after the first pass, which may still decode the fresh subscription; it
    // is the passes after it that must add nothing.
    uint64_t calls = tally_decoder_calls();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    EXPECT_TRUE(take_lines(1).empty());
    ASSERT_EQ(process_client_command(("remove " + path).c_str(), 1), 0);

    root_.write("/tmp/hosts", "10.5.1.1\n10.5.2.1\n");
    const std::vector<std::string> list = {p + "KILL\r\n", p + "PNL005D001,PNL1,10.5.1.1,10.133.1.1,\r\n",
                                           p + "SWR005D001,SWR1,10.5.2.1,10.133.2.1,\r\n"};
    for (int cid : {1, 2})
        ASSERT_EQ(process_client_command(("add " + path).c_str(), cid), 0);
    read_tallydata();
    for (int cid : {1, 2})
        EXPECT_EQ(take_lines(cid), list) << cid;
    // Two passes follow, so a decoder that runs on every second pass would be noticed too.
    calls = tally_decoder_calls();
    read_tallydata();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    EXPECT_TRUE(take_lines(1).empty());

    // The file read again (as a removal does): the list once more to each subscriber, once.
    load_hostfile();
    read_tallydata();
    for (int cid : {1, 2})
        EXPECT_EQ(take_lines(cid), list) << cid;
    calls = tally_decoder_calls();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    // Both clients are unsubscribed as well as drained, because subscriptions are global and would
    // reach into later tests.
    for (int cid : {1, 2}) {
        EXPECT_TRUE(take_lines(cid).empty()) << cid;
        process_client_command(("remove " + path).c_str(), cid);
    }
    subscribe_clear_all();
}

TEST_F(HostsTest, DefineMessage)
{
    // The row supplies the command number, 13, and the request supplies the aid, 10.
    CmdArg_t row = {};
    row.name = "Define";
    row.cmd1 = 13;
    ClientReqData_t req = request(CMD_PUT);
    req.cmdargp = &row;
    req.aid = 10;
    CmdData_t* chain = nullptr;
    ASSERT_EQ(sys_enc_netconf_define(&req, &chain), 0);
    ASSERT_NE(chain, nullptr);
    // The second pair of bytes is the length of what follows: two for the aid, two for the command
    // and one for the data byte, 5 in all. The 0x80 marks a write. The read below has neither the
    // mark nor the data byte, so its length is 4.
    EXPECT_EQ(std::vector<uint8_t>(chain->data, chain->data + chain->length),
              (std::vector<uint8_t>{0, 4, 0, 5, 0, 10, 0x80, 13, 0}));
    // The chain belongs to the caller, so it is freed and reset before the next call fills it.
    cmddata_free(chain);
    chain = nullptr;
    req.cmdid = CMD_READ;
    ASSERT_EQ(sys_enc_netconf_define(&req, &chain), 0);
    EXPECT_EQ(std::vector<uint8_t>(chain->data, chain->data + chain->length),
              (std::vector<uint8_t>{0, 4, 0, 4, 0, 10, 0, 13}));
    cmddata_free(chain);
    chain = nullptr;
    req.cmdid = CMD_RAW;
    EXPECT_EQ(sys_enc_netconf_define(&req, &chain), -1);
}

}  // namespace

// A client that subscribed while the list was empty (no hosts file yet, or one whose every line
// is refused) is still a subscriber: the list that is built later, from the file or from the
// panel's address, reaches it once; after it unsubscribed, a new list reaches nobody.
TEST_F(HostsTest, AListBuiltAfterAnEmptyOneReachesItsSubscribers)
{
    InitInfo.ReadTallyDataInterval = 0;
    subscribe_clear_all();
    const std::string path = "Engineering Setup@System@Network Config@List";
    const std::string p = path + "#";
    struct Case {
        const char* name;
        const char* before;  // the work file at subscription; null: none
        // A plain function pointer, so the builders below may not capture anything.
        void (*build)(TestRoot&);
        std::vector<std::string> list;
    };
    const std::vector<std::string> plan = {
        p + "KILL\r\n",
        p + "PNL005D001,PNL1,10.5.1.1,10.133.1.1,\r\n",
        p + "PNL005D002,PNL2,10.5.1.2,10.133.1.2,\r\n",
        p + "PNL005D003,PNL3,10.5.1.3,10.133.1.3,\r\n",
        p + "PNL005D004,PNL4,10.5.1.4,10.133.1.4,\r\n",
        p + "SWR005D001,SWR1,10.5.2.1,10.133.2.1,\r\n",
        p + "SWR005D002,SWR2,10.5.2.2,10.133.2.2,\r\n",
        p + "FXU005D001,FXU1,10.5.3.1,10.133.3.1,\r\n",
        p + "FXU005D002,FXU2,10.5.3.2,10.133.3.2,\r\n",
        p + "FXU005D003,FXU3,10.5.3.3,10.133.3.3,\r\n",
        p + "FXU005D004,FXU4,10.5.3.4,10.133.3.4,\r\n"};
    const std::vector<std::string> two = {p + "KILL\r\n",
                                          p + "PNL005D001,PNL1,10.5.1.1,10.133.1.1,\r\n",
                                          p + "SWR005D001,SWR1,10.5.2.1,10.133.2.1,\r\n"};
    // Writing the file is not enough: the list changes when load_hostfile reads it.
    auto fromFile = [](TestRoot& r) {
        r.write("/tmp/hosts", "10.5.1.1\n10.5.2.1\n");
        load_hostfile();
    };
    // Uses the panel address set at the start of each round. A failed assertion leaves just this
    // lambda, and the test goes on to the list checks.
    auto fromAddress = [](TestRoot&) { ASSERT_EQ(set_defaulthostinfo(), 0); };
    const Case kCases[] = {
        {"no file, then a file", nullptr, fromFile, two},
        {"refused lines, then a file", "0.0.0.0\n0.0.0.0\n", fromFile, two},
        {"no file, then the address plan", nullptr, fromAddress, plan},
        {"refused lines, then the address plan", "0.0.0.0\n", fromAddress, plan},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        set_panel_address(10, 5, 1, 1);
        if (c.before)
            root_.write("/tmp/hosts", c.before);
        else
            root_.remove("/tmp/hosts");
        for (int cid : {1, 2})
            ASSERT_EQ(process_client_command(("add " + path).c_str(), cid), 0);
        read_tallydata();
        ASSERT_EQ(NetConf, nullptr);
        for (int cid : {1, 2})
            EXPECT_TRUE(take_lines(cid).empty()) << cid;

        c.build(root_);
        read_tallydata();
        for (int cid : {1, 2})
            EXPECT_EQ(take_lines(cid), c.list) << cid;
        // A second pass without a change must not repeat the list.
        read_tallydata();
        for (int cid : {1, 2})
            EXPECT_TRUE(take_lines(cid).empty()) << cid;

        for (int cid : {1, 2})
            ASSERT_EQ(process_client_command(("remove " + path).c_str(), cid), 0);
        // Empties both queues, so whatever is found after the next build was caused by that build.
        take_lines(1), take_lines(2);
        // The same list is built again with nobody subscribed, which shows that the remove also
        // ended the interest kept from the empty list.
        c.build(root_);
        read_tallydata();
        for (int cid : {1, 2})
            EXPECT_TRUE(take_lines(cid).empty()) << cid;
        netconf_clear();
    }
    subscribe_clear_all();
}
