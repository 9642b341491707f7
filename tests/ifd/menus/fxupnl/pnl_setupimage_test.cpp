// The panel's set-up images: the defaults a blank panel gets, the images rebuilt from the
// caches, the refresh of the caches from what the panel sends, and the host table.
#include "menus/fxupnl/pnl_setupimage.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/net.h"
#include "core/ini.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/log.h"
#include "core/wiring.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/setupcache.h"
#include "support/proc_queue.h"
#include "support/procs.h"
#include "support/testroot.h"
#include "sram_fixture.h"


namespace {

using Bytes = std::vector<uint8_t>;

class PnlSetupImage : public SramFixture {
protected:
    // The panel's own address (aid 9, command 0).
    static void panel_address(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 9, a, b, c, d};
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m), 0);
    }
    static std::vector<Bytes> queued() { return TakePanelMessages(); }
    // A whole-image request as the initial read makes it.
    static int image_request(bool sys, int cmdid, int num_arg1)
    {
        static CmdArg_t row;
        row = CmdArg_t{"", 0, 0, 0, nullptr,
                       sys ? pnl_enc_sramsetupdata_sys : pnl_enc_sramsetupdata_ope, nullptr,
                       0, 0, 0, 0};
        ClientReqData_t req = {};
        req.cmdargp = &row;
        req.cmdid = cmdid;
        req.pid = 4;
        req.aid = 18;
        req.num_arg1 = (uint16_t)num_arg1;
        return encode_command(&req);
    }
    // The whole image answered block by block.
    static void answer_image(bool sys, const Bytes& image)
    {
        int base = sys ? 0 : SRAM_SYS_SIZE;
        for (size_t at = 0; at < image.size(); at += SRAM_BLOCK)
            answer(base + (int)at, image.data() + at, SRAM_BLOCK);
    }
    std::string work() const
    {
        std::ifstream in(root_.at("/tmp/hosts"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static Bytes sys_image() { return Bytes(SRAMSetupSysData, SRAMSetupSysData + SRAM_SYS_SIZE); }
    static Bytes ope_image() { return Bytes(SRAMSetupOpeData, SRAMSetupOpeData + SRAM_OPE_SIZE); }
    // The image bytes a block write carries, the writes in order.
    static Bytes written(const std::vector<Bytes>& msgs, int base, int blocks)
    {
        Bytes out;
        for (int b = 0; b < blocks; ++b) {
            const Bytes& m = msgs.at((size_t)b);
            EXPECT_EQ(m.size(), 12u + SRAM_BLOCK);
            EXPECT_EQ(m[5], 18);
            EXPECT_EQ(m[6], 0x80) << "a write";
            EXPECT_EQ(m[8] << 8 | m[9], base + b * SRAM_BLOCK);
            out.insert(out.end(), m.begin() + 12, m.end());
        }
        return out;
    }
};

std::string text(const Bytes& image, int offset, int size)
{
    std::string s((const char*)image.data() + offset, (size_t)size);
    return s.substr(0, s.find('\0'));
}

// A blank panel at its initial read gets the operation image then the system image, every
// default in place, and its host plan in the table and the work hosts file.
TEST_F(PnlSetupImage, BlankPanelGetsEveryDefault)
{
    panel_address(10, 5, 1, 2);
    ASSERT_EQ(image_request(false, CMD_PUT, 0), 0);
    ASSERT_EQ(image_request(true, CMD_PUT, 0), 0);
    std::vector<Bytes> msgs = queued();
    ASSERT_EQ(msgs.size(), 96u + 31u);
    Bytes ope = written(msgs, SRAM_SYS_SIZE, 96);
    Bytes sys = written(std::vector<Bytes>(msgs.begin() + 96, msgs.end()), 0, 31);
    EXPECT_EQ(ope, ope_image());
    EXPECT_EQ(sys, sys_image());

    struct {
        int offset, size;
        const char* want;
    } texts[] = {
        {4, 256, "/mnt/usb/usb1/"},      {384, 16, "V300R3_4"},
        {530, 26, "D,0.0,0.0,0.0"},      {530 + 11 * 26, 26, "D,0.0,0.0,0.0"},
        {895, 25, "\r\n"},               {895 + 9 * 25, 25, "\r\n"},
        {1145, 40, "0,0,0,\r\n"},        {1145 + 9 * 600 + 14 * 40, 40, "0,0,0,\r\n"},
        {7145, 21, "USAUSAUSAUSAUSAUSAID"}, {7166, 8, "00110000"},
    };
    for (auto& t : texts)
        EXPECT_EQ(text(ope, t.offset, t.size), t.want) << t.offset;
    EXPECT_EQ(ope[0] | ope[1] << 8 | ope[2] << 16 | ope[3] << 24, 1200);
    struct {
        int offset, value;
    } bytes[] = {{260, 1}, {261, 0}, {262, 1}, {263, 0xFF}, {383, 0xFF}, {400, 0xFF},
                 {527, 0xFF}, {528, 0}, {529, 1}, {530 + 12 * 26, 0xFF}, {894, 0},
                 {7165, 0},  {7174, 0}, {7178, 0}, {7179, 0xFF}, {12287, 0xFF}};
    for (auto& b : bytes)
        EXPECT_EQ(ope[(size_t)b.offset], b.value) << b.offset;
    EXPECT_EQ(ope[384 + 8], 0) << "the version's terminator";

    EXPECT_EQ(sys[640], 1);
    EXPECT_EQ(sys[641], 0);
    EXPECT_EQ(sys[642], 0);
    EXPECT_EQ(sys[643], 0);
    EXPECT_EQ(text(sys, 644, 17), kSramNfsServerDefault);
    EXPECT_EQ(Bytes(sys.begin() + 661, sys.begin() + 666), (Bytes{0, 0, 0, 0, 0xFF}));
    EXPECT_EQ(text(sys, 666, 32), "/qlxfiles");
    EXPECT_EQ(text(sys, 698, 32), "retrans=5,soft,tcp");
    EXPECT_EQ(sys[730], 0xFF);

    const char* plan[] = {"10.5.1.1", "10.5.1.2", "10.5.1.3", "10.5.1.4", "10.5.2.1",
                          "10.5.2.2", "10.5.3.1", "10.5.3.2", "10.5.3.3", "10.5.3.4"};
    std::string lines;
    for (int i = 0; i < 10; ++i) {
        char got[20];
        snprintf(got, sizeof got, "%u.%u.%u.%u", sys[4 * i], sys[4 * i + 1], sys[4 * i + 2],
                 sys[4 * i + 3]);
        EXPECT_EQ(std::string(got), plan[i]);
        EXPECT_EQ(int(SramSysHostIP.ip[i][2]), sys[4 * i + 2]);
        lines += std::string(plan[i]) + "\n";
    }
    EXPECT_EQ(Bytes(sys.begin() + 40, sys.begin() + 44), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(work(), lines);
    int hosts = 0;
    for (ConfQueue_t* n = NetConf; n; n = n->next)
        ++hosts;
    EXPECT_EQ(hosts, 10) << "the network table is rebuilt from the file";

    // The caches hold the defaults, the version excepted: it keeps what the panel reported.
    EXPECT_EQ(int(SramOpeScrnSvr.v), 1200);
    EXPECT_STREQ(SramOpeColor_Select[11].v, "D,0.0,0.0,0.0");
    EXPECT_EQ(int(SramOpeTlPriority[63].v), 0xFF);
    EXPECT_STREQ(SramOpeVersion.v, "");
    EXPECT_STREQ(SramSysNFS_MountOption.v, "retrans=5,soft,tcp");
    EXPECT_NE(SramOpeKeyCode.h.flag & BUFHEAD_NEEDSEND, 0) << "marked changed";
}

// The images rebuilt from the caches are the images the caches came from.
TEST_F(PnlSetupImage, ImagesFromTheCachesRoundTrip)
{
    panel_address(10, 5, 1, 2);
    ASSERT_EQ(pnl_create_init_data_ope(), 0);
    Bytes ope = ope_image();
    memcpy(SramOpeVersion.v, "V300R3_4", 9);  // as the panel reports it
    ASSERT_EQ(pnl_create_send_data_ope(), 0);
    EXPECT_EQ(ope_image(), ope);

    ASSERT_EQ(pnl_create_init_data_sys(), 729);
    Bytes sys = sys_image();
    ASSERT_EQ(pnl_create_send_data_sys(), 0);
    EXPECT_EQ(sys_image(), sys);

    // The answers of the panel holding those images give the caches back in full.
    panel_caches_clear();
    answer_image(false, ope);
    answer_image(true, sys);
    EXPECT_EQ(queued(), std::vector<Bytes>{}) << "nothing blank, nothing written back";
    ASSERT_EQ(pnl_create_send_data_ope(), 0);
    EXPECT_EQ(ope_image(), ope);
}

// The host plan of the panel's own address; what cannot be planned is not sent.
TEST_F(PnlSetupImage, HostPlanFromThePanelAddress)
{
    struct {
        uint8_t a, b;
        int rc;
        int entries;            // table entries before the end mark
        const char* file;       // the work file afterwards
    } cases[] = {
        {255, 255, 729, 3, ""},                  // no address: one entry a kind, no lines
        {10, 127, -1, 0, "10.1.1.1\n"},          // control LAN out of range for panels
        {255, 5, -1, 0, "10.1.1.1\n"},           // no network
        {10, 126, 729, 10, nullptr},
    };
    for (auto& c : cases) {
        panel_address(c.a, c.b, 1, 2);  // (an address may set the hosts up by itself)
        root_.write("/tmp/hosts", "10.1.1.1\n");
        initial_panel_sendqueue();
        int rc = image_request(true, CMD_PUT, 0);
        std::vector<Bytes> msgs = queued();
        EXPECT_EQ(msgs.size(), c.rc < 0 ? 0u : 31u) << (int)c.a << "." << (int)c.b;
        if (c.rc < 0) {
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(work(), c.file);
            continue;
        }
        EXPECT_EQ(pnl_create_init_data_sys(), c.rc);
        int n = 0;
        while (n < SRAM_HOSTS && !(SRAMSetupSysData[4 * n] == 0xFF && SRAMSetupSysData[4 * n + 1] == 0xFF &&
                                   SRAMSetupSysData[4 * n + 2] == 0xFF))
            ++n;
        EXPECT_EQ(n, c.entries);
        if (c.file) {
            EXPECT_EQ(work(), c.file);
        }
    }
    // No address: 255.255.1.1, 255.255.2.1, 255.255.3.1.
    panel_address(255, 255, 255, 255);
    ASSERT_EQ(pnl_create_init_data_sys(), 729);
    EXPECT_EQ(Bytes(SRAMSetupSysData, SRAMSetupSysData + 16),
              (Bytes{255, 255, 1, 1, 255, 255, 2, 1, 255, 255, 3, 1, 255, 255, 255, 255}));
}

// An image from the caches needs the work hosts file: without it nothing is sent.
TEST_F(PnlSetupImage, SystemImageNeedsTheHostsFile)
{
    ASSERT_EQ(image_request(true, CMD_PUT, 1), -1);
    EXPECT_EQ(queued(), std::vector<Bytes>{});

    root_.write("/tmp/hosts", "# plan\n 10.5.1.1\n0.5.1.2\n10.5.4.1\n10.0.1.1\n10.5.1.0\n"
                              "10.5.3.1\n");
    SramSysNFS_Enable.v = 1;
    ASSERT_EQ(image_request(true, CMD_PUT, 1), 0);
    Bytes sys = written(queued(), 0, 31);
    EXPECT_EQ(Bytes(sys.begin(), sys.begin() + 12),
              (Bytes{10, 5, 1, 1, 10, 5, 3, 1, 0xFF, 0xFF, 0xFF, 0xFF}))
        << "comment and invalid lines are skipped";
    EXPECT_EQ(sys[643], 1);
}

// Blank system settings take their default and are written back with a read-back and the
// network define; the data-port pair moves the offset on, a block at 640 refreshes one item.
TEST_F(PnlSetupImage, BlankSystemSettingsAreWrittenBack)
{
    SRAMSetupSysData[0] = 10;  // the image is no longer blank
    const uint8_t ff[2] = {0xFF, 0xFF};
    answer(641, ff, 2);
    std::vector<Bytes> msgs = queued();
    ASSERT_EQ(msgs.size(), 6u) << "a write, a read-back and a define for each switcher";
    EXPECT_EQ(msgs[0], (Bytes{0, 4, 0, 9, 0, 18, 0x80, 0, 0x02, 0x81, 0, 1, 0}));
    EXPECT_EQ(msgs[1], (Bytes{0, 4, 0, 8, 0, 18, 0, 0, 0x02, 0x81, 0, 1}));
    EXPECT_EQ(msgs[2], (Bytes{0, 4, 0, 5, 0, 10, 0x80, 13, 0}));
    EXPECT_EQ(msgs[3][9], 0x82);
    EXPECT_NE(SramSysFM_DataPortDisable[1].h.flag & BUFHEAD_NEEDSEND, 0);

    const uint8_t set[2] = {0x81, 0x01};
    answer(641, set, 2);
    EXPECT_EQ(queued(), std::vector<Bytes>{});
    EXPECT_EQ(int(SramSysFM_DataPortDisable[0].v), 0x81);
    EXPECT_EQ(int(SramSysFM_DataPortDisable[1].v), 0x01);

    Bytes block(128, 0xFF);
    block[0] = 3;
    block[3] = 1;
    SramSysNFS_Enable.v = 7;
    answer(640, block.data(), 128);
    EXPECT_EQ(int(SramSysFileAutoConvert.v), 3);
    EXPECT_EQ(int(SramSysNFS_Enable.v), 7) << "items from 643 on come with their own reads";
    EXPECT_EQ(queued(), std::vector<Bytes>{});

    const uint8_t lock[4] = {0x0A, 0x0B, 0x0C, 0xFF};
    answer(661, lock, 4);
    EXPECT_EQ(Bytes(SramSysFileLoadLock.v, SramSysFileLoadLock.v + 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(queued().size(), 3u);
}

// NFS texts from the panel are taken only when they are sound settings.
TEST_F(PnlSetupImage, NfsTextsMustBeSound)
{
    SRAMSetupSysData[0] = 10;
    struct {
        int offset, size;
        const char* value;
        const char* cached;
        const char* cache;
    } cases[] = {
        {644, 17, "10.0.0.7", "10.0.0.7", SramSysNFS_Server.v},
        {644, 17, "10.0.0.7;rm", "192.168.0.1", SramSysNFS_Server.v},
        {644, 17, "10.0.0\x01", "192.168.0.1", SramSysNFS_Server.v},
        {644, 17, "10.0.0.256", "192.168.0.1", SramSysNFS_Server.v},
        {666, 32, "/share/a", "/share/a", SramSysNFS_MountPoint.v},
        {666, 32, "/share/../etc", "/qlxfiles", SramSysNFS_MountPoint.v},
        {666, 32, "share", "/qlxfiles", SramSysNFS_MountPoint.v},
        {698, 32, "soft,timeo=30,tcp", "soft,timeo=30,tcp", SramSysNFS_MountOption.v},
        {698, 32, "soft,exec", "retrans=5,soft,tcp", SramSysNFS_MountOption.v},
        {698, 32, "soft,,tcp", "retrans=5,soft,tcp", SramSysNFS_MountOption.v},
        {698, 32, "", "retrans=5,soft,tcp", SramSysNFS_MountOption.v},
    };
    for (auto& c : cases) {
        uint8_t field[32] = {};
        memcpy(field, c.value, std::min(strlen(c.value), sizeof field));
        answer(c.offset, field, c.size);
        EXPECT_STREQ(c.cache, c.cached) << c.value;
        EXPECT_EQ(queued(), std::vector<Bytes>{}) << "an unsound text is not written back";
    }
}

// The host table of a received range becomes the work hosts file; an illegal entry stops the
// walk with the legal entries before it on file and the network table left alone.
TEST_F(PnlSetupImage, HostTableRewritesTheWorkFile)
{
    Bytes block(128, 0xFF);
    const uint8_t hosts[] = {10, 5, 1, 1, 10, 5, 2, 1};
    memcpy(block.data(), hosts, sizeof hosts);
    answer(0, block.data(), 128);
    EXPECT_EQ(work(), "10.5.1.1\n10.5.2.1\n");
    EXPECT_EQ(int(SramSysHostIP.ip[1][2]), 2);
    EXPECT_EQ(int(SramSysHostIP.ip[2][0]), 0);

    for (auto bad : {Bytes{255, 5, 3, 1}, Bytes{10, 128, 3, 1}}) {
        memcpy(block.data() + 8, bad.data(), 4);
        answer(0, block.data(), 128);
        EXPECT_EQ(work(), "10.5.1.1\n10.5.2.1\n");
    }
    EXPECT_EQ(pnl_set_sramsysdata(730, 1), -1);
}

// The table sent from the work hosts file holds only the hosts the panel's reader takes, under
// the line rules of the host list; every host left out is named in the log.
TEST_F(PnlSetupImage, ImageCarriesOnlyHostsThePanelTakes)
{
    root_.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    panel_address(10, 1, 0, 1);
    std::string file = "10.1.1.1\n"
                       "255.1.1.2\n"         // first number 255
                       "10.129.3.1\n"        // second number 128 or more, of this LAN all the same
                       "10.2.2.1\n"          // another control LAN
                       "10.1.2.1x\n"         // glued to the fourth number
                       "10.1.2.256\n"        // above 255
                       " # 10.1.3.3\n" +
                       std::string(20000, ' ') + "10.1.3.2\n" +  // one over-long line
                       "\t10.1.2.1 SWR1\n";
    for (int n = 1; n <= 160; ++n)
        file += "10.1.3." + std::to_string(n) + "\n";  // 159 fit after the two above
    root_.write("/tmp/hosts", file);
    ASSERT_EQ(pnl_create_send_data_sys(), 0);
    EXPECT_EQ(Bytes(SRAMSetupSysData, SRAMSetupSysData + 12),
              (Bytes{10, 1, 1, 1, 10, 1, 2, 1, 10, 1, 3, 1}));
    EXPECT_EQ(Bytes(SRAMSetupSysData + 636, SRAMSetupSysData + 640), (Bytes{10, 1, 3, 158}));
    const std::string log = ReadFile(root_.at("/var/log2/Tessind.log"));
    for (const char* left : {"[255.1.1.2] left out of the panel's table, first number 255",
                             "[10.129.3.1] left out of the panel's table, second number 128 or more",
                             "[10.2.2.1] left out of the panel's table, another control LAN",
                             "[10.1.3.159] left out of the panel's table, the table is full",
                             "[10.1.3.160] left out of the panel's table, the table is full"})
        EXPECT_NE(log.find(left), std::string::npos) << left << "\n" << log;
    EXPECT_NE(log.find("pnl_create_send_data_sys: line over"), std::string::npos);
}

// Network Auto Config finds nine hosts, three of which the panel's table cannot hold; the list
// read sends the table to the panel and the panel echoes it. No host is lost: the work file
// keeps all nine, the list holds every host of the panel's control LAN and says of the three
// why the panel does not hold them. A table the panel reports later (no echo awaited) replaces
// the hosts it can hold and keeps the others.
TEST_F(PnlSetupImage, AutoConfigHostsSurviveThePanelsEcho)
{
    root_.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    panel_address(10, 1, 0, 1);
    root_.installTool("/usr/local/sbin/rintav");
    const std::string found = "10.1.1.1\n255.1.1.4\n10.1.1.2\n10.129.2.2\n10.1.2.1\n10.2.2.1\n"
                              "10.1.3.1\n10.129.3.3\n10.1.3.2\n";
    root_.answer("rintav", 0, found);
    ClientReqData_t req = {};
    req.cmdid = CMD_PUT;
    req.cid = 3;
    ASSERT_EQ(sys_enc_netconf_exec(&req, nullptr), 0);
    req.cmdid = CMD_READ;
    ASSERT_EQ(sys_enc_netconf_list(&req, nullptr), 0);
    Bytes sent = written(queued(), 0, 31);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 24),
              (Bytes{10, 1, 1, 1, 10, 1, 1, 2, 10, 1, 2, 1, 10, 1, 3, 1, 10, 1, 3, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
    answer_image(true, sent);
    EXPECT_EQ(work(), found);
    const auto listed = [] {
        std::vector<std::string> out;
        for (ConfQueue_t* n = NetConf; n; n = n->next) {
            const HostInfo_t* h = static_cast<HostInfo_t*>(n->data);
            out.push_back(std::string(h->cip) + (h->extra[0] ? std::string(" ") + h->extra : ""));
        }
        return out;
    };
    const std::vector<std::string> all = {"10.1.1.1", "255.1.1.4 unsent: 1st 255", "10.1.1.2",
                                          "10.129.2.2 unsent: 2nd>127", "10.1.2.1", "10.1.3.1",
                                          "10.129.3.3 unsent: 2nd>127", "10.1.3.2"};
    EXPECT_EQ(listed(), all);
    const std::string log = ReadFile(root_.at("/var/log2/Tessind.log"));
    for (const char* left : {"[255.1.1.4] left out", "[10.129.2.2] left out", "[10.129.3.3] left out",
                             "[10.2.2.1] left out"})
        EXPECT_NE(log.find(left), std::string::npos) << left << "\n" << log;
    EXPECT_EQ(log.find("Illegal Host Info."), std::string::npos) << log;

    // The panel's own table later, one host changed on the panel: it replaces the five, and the
    // hosts it cannot hold stay behind them.
    Bytes later = sent;
    later[19] = 9;  // 10.1.3.2 -> 10.1.3.9
    answer_image(true, later);
    EXPECT_EQ(work(), "10.1.1.1\n10.1.1.2\n10.1.2.1\n10.1.3.1\n10.1.3.9\n"
                      "255.1.1.4\n10.129.2.2\n10.2.2.1\n10.129.3.3\n");
    EXPECT_EQ(listed(), (std::vector<std::string>{"10.1.1.1", "10.1.1.2", "10.1.2.1", "10.1.3.1", "10.1.3.9",
                                                  "255.1.1.4 unsent: 1st 255", "10.129.2.2 unsent: 2nd>127",
                                                  "10.129.3.3 unsent: 2nd>127"}));
}

// An echo of a table sent from the work hosts file that holds fewer hosts than were sent (an
// entry the panel's reader refuses, or the table ended early) never rewrites the work file; the
// answer that reaches the table's end ends the wait, and later answers are taken as they come.
TEST_F(PnlSetupImage, AShortEchoKeepsTheWorkFile)
{
    panel_address(10, 5, 1, 2);
    const std::string hosts = "10.5.1.1\n10.5.2.1\n10.5.3.1\n10.5.3.2\n";
    struct {
        Bytes entry2;  // what the echo holds in place of the third host
        const char* file;
    } cases[] = {
        {{255, 5, 3, 1}, nullptr},
        {{10, 133, 3, 1}, nullptr},
        {{0xFF, 0xFF, 0xFF, 0xFF}, nullptr},
        {{10, 5, 3, 1}, "10.5.1.1\n10.5.2.1\n10.5.3.1\n10.5.3.2\n"},
    };
    for (auto& c : cases) {
        root_.write("/tmp/hosts", hosts);
        ASSERT_EQ(pnl_update_sramsysdata(1), 0);
        Bytes echo = written(queued(), 0, 31);
        memcpy(echo.data() + 8, c.entry2.data(), 4);
        answer_image(true, echo);
        EXPECT_EQ(work(), c.file ? c.file : hosts) << int(c.entry2[0]) << "." << int(c.entry2[1]);
    }
    // No echo awaited: a table with a refused entry leaves the hosts before it on file.
    Bytes block(SRAMSetupSysData, SRAMSetupSysData + 128);
    const uint8_t refused[4] = {255, 5, 3, 1};
    memcpy(block.data() + 8, refused, 4);
    answer(0, block.data(), 128);
    EXPECT_EQ(work(), "10.5.1.1\n10.5.2.1\n");
}

// A panel holding another layout loses its region settings and is told the daemon's version.
TEST_F(PnlSetupImage, VersionMismatchResetsTheRegions)
{
    ASSERT_EQ(pnl_create_init_data_ope(), 0);
    memcpy(SramOpeVersion.v, "V300R3_4", 9);
    Bytes block(SRAMSetupOpeData + 384, SRAMSetupOpeData + 512);
    memcpy(block.data(), "V200R1_0", 8);
    for (int r = 0; r < 64; ++r)
        block[16 + (size_t)r] = (uint8_t)r;  // priorities 0 to 63
    for (int r = 0; r < 48; ++r)
        block[80 + (size_t)r] = (uint8_t)(r % 3);  // the displays this block holds
    answer(SRAM_SYS_SIZE + 384, block.data(), 128);
    for (int r = 0; r < 64; ++r) {
        EXPECT_EQ(int(SramOpeTlPriority[r].v), 0xFF);
        EXPECT_EQ(int(SramOpeTlRegDisp[r].v), 0xFF);
    }
    std::vector<Bytes> msgs = queued();
    ASSERT_EQ(msgs.size(), 1u);
    Bytes want = {0, 4, 0, 24, 0, 18, 0x80, 0, 0x11, 0x00, 0, 16};
    const char v[16] = "V300R3_4";
    want.insert(want.end(), v, v + 16);
    EXPECT_EQ(msgs[0], want);
    EXPECT_STREQ(SramOpeVersion.v, "V300R3_4");

    // With the version right the regions are taken: out-of-range values become none.
    memcpy(block.data(), "V300R3_4", 9);
    block[16 + 4] = 64;
    block[80 + 6] = 3;
    answer(SRAM_SYS_SIZE + 384, block.data(), 128);
    EXPECT_EQ(queued(), std::vector<Bytes>{});
    EXPECT_EQ(int(SramOpeTlPriority[3].v), 3);
    EXPECT_EQ(int(SramOpeTlPriority[4].v), 0xFF);
    EXPECT_EQ(int(SramOpeTlRegDisp[5].v), 5 % 3);
    EXPECT_EQ(int(SramOpeTlRegDisp[6].v), 0xFF);
}

// Blank operation settings take their defaults; entries are taken by the range holding their
// last byte; colours must start with D, H or S.
TEST_F(PnlSetupImage, OperationRefreshRules)
{
    memcpy(SramOpeVersion.v, "V300R3_4", 9);
    Bytes blank(SRAM_OPE_SIZE, 0xFF);
    memcpy(blank.data() + 384, "V300R3_4", 9);
    memcpy(blank.data() + 530, "H,1,2,3", 8);
    memcpy(blank.data() + 556, "X,1,2,3", 8);
    answer_image(false, blank);
    EXPECT_EQ(queued(), std::vector<Bytes>{});
    EXPECT_EQ(int(SramOpeScrnSvr.v), 1200);
    EXPECT_STREQ(SramOpeImportPath.v, "/mnt/usb/usb1/");
    EXPECT_EQ(int(SramOpeTouchBuzz.v), 1);
    EXPECT_EQ(int(SramOpeVK_PairAssign.v), 1);
    EXPECT_EQ(int(SramOpeUnnecessaryThumb.v), 0);
    EXPECT_STREQ(SramOpeColor_Select[0].v, "H,1,2,3");
    EXPECT_STREQ(SramOpeColor_Select[1].v, "D,0.0,0.0,0.0");
    EXPECT_STREQ(SramOpeGroupName_Select[9].v, "\r\n");
    EXPECT_STREQ(SramOpeShortcutName_Select[9][14].v, "0,0,0,\r\n");
    EXPECT_STREQ(SramOpeKeyCode.v, "USAUSAUSAUSAUSAUSAID");

    // Group name 5 (895 + 100) split over two answers: only the one holding its last byte.
    SramOpeGroupName_Select[4].h.flag = 0;
    memcpy(SRAMSetupOpeData + 995, "Cams", 5);
    EXPECT_EQ(pnl_set_sramopedata(995, 10), 0);
    EXPECT_EQ(SramOpeGroupName_Select[4].h.flag & BUFHEAD_NEEDSEND, 0);
    EXPECT_EQ(pnl_set_sramopedata(1005, 15), 0);
    EXPECT_STREQ(SramOpeGroupName_Select[4].v, "Cams");
    EXPECT_EQ(pnl_set_sramopedata(7179, 1), 0) << "beyond the last item: logged only";
}

}  // namespace

namespace {

// The whole-image requests others make: the file-access helper's re-read (its command 52) and
// the system rewrite from the caches after a network auto configuration.
TEST_F(PnlSetupImage, WholeImageRequestsOfOthers)
{
    ASSERT_NE(gQumoHooks.update_sramopedata, nullptr);
    EXPECT_EQ(gQumoHooks.update_sramopedata(), 0);
    std::vector<Bytes> msgs = QueuedMessages(InitPanelsendqueue);  // an initial read's queue
    std::vector<Bytes> normal = queued();
    msgs.insert(msgs.end(), normal.begin(), normal.end());
    ASSERT_EQ(msgs.size(), 96u);
    for (int b = 0; b < 96; ++b) {
        const Bytes& m = msgs[(size_t)b];
        EXPECT_EQ(m, (Bytes{0, 4, 0, 8, 0, 18, 0, 0, (uint8_t)((SRAM_SYS_SIZE + 128 * b) >> 8),
                            (uint8_t)(SRAM_SYS_SIZE + 128 * b), 0, 128}))
            << b;
    }

    root_.write("/tmp/hosts", "10.5.1.1\n");
    SramSysNFS_Enable.v = 1;
    EXPECT_EQ(pnl_update_sramsysdata(1), 0);
    Bytes sys = written(queued(), 0, 31);
    EXPECT_EQ(Bytes(sys.begin(), sys.begin() + 8), (Bytes{10, 5, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(sys[643], 1);
}

}  // namespace
