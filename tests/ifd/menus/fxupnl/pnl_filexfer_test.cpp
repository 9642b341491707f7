// Control-panel file transfers through the parser: request files in the private job folder,
// the helper's start commands, the pending entries, the refusals with their NG lines, the
// operate-device messages and the relayed answers.
#include "menus/fxupnl/pnl_filexfer.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "core/datapath.h"
#include "core/filemenu.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/tree.h"
#include "core/wiring.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/pnl_datatype.h"
#include "support/procs.h"
#include "support/proc_queue.h"
#include "support/testroot.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes index_bytes()
{
    Bytes out;
    for (QumoSendBlock* b = qumo_indxcmd_sendbuf.top; b; b = b->next)
        out.insert(out.end(), b->data, b->data + b->used);
    return out;
}

std::string hex8(uint32_t v)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", v);
    return b;
}

// What a client was told, in one text.
std::string said(int cid)
{
    std::string all;
    for (const std::string& l : TakeClientLines(cid))
        all += l;
    return all;
}

std::vector<FileXferReq_t> pending()
{
    std::vector<FileXferReq_t> out;
    for (FileXferReq_t* r = filequeue_top; r; r = r->next)
        out.push_back(*r);
    return out;
}

class PnlFileXfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        for (const char* d : {"/mnt/data", "/mnt/usb", "/var/tmp"})
            root_.mkdir(d);
        memcpy(saved_, gQumoSet.datalan_name, sizeof saved_);
        tree_build();
        initial_panel_sendqueue();
        sendpace_reset();
        ifd_install_hooks();
        reset();
        snprintf(gQumoSet.datalan_name, sizeof gQumoSet.datalan_name, "PNL005D002");
        procstatus_pnl = 129;
    }
    void TearDown() override
    {
        reset();
        memcpy(gQumoSet.datalan_name, saved_, sizeof saved_);
        initial_panel_sendqueue();
        procstatus_pnl = 0;
        transferstatus_pnl = 1;
    }
    void reset()
    {
        filexfer_reset();
        ifd_qumo_reset();
        for (int cid = 0; cid < 32; ++cid)
            remove_all_client_sendqueue(cid);
    }
    std::string request_file(uint32_t id) const
    {
        return ReadFile(root_.at("/var/tmp/.qumo/" + hex8(id) + ".req"));
    }
    TestRoot root_;
    char saved_[sizeof gQumoSet.datalan_name];
};

// Download and upload requests: the line, the start command, the pending entry; two requests in a
// row have ids two apart and odd first fields.
TEST_F(PnlFileXfer, RequestsAreWrittenStartedAndKept)
{
    ASSERT_EQ(process_client_command("put File@Download@ControlPanel#0001,0,/mnt/data/fw.clf", 3), 0) << said(3);
    ASSERT_EQ(process_client_command("put File@Download@ControlPanel#2000,7,/mnt/usb/setup.psb", 3), 0) << said(3);
    ASSERT_EQ(process_client_command("set File@Upload@ControlPanel#2116,12,/mnt/data/tl.ptl", 4), 0) << said(4);
    std::vector<FileXferReq_t> p = pending();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].id - p[0].id, 2u);
    EXPECT_EQ(p[2].id - p[1].id, 2u);
    for (const FileXferReq_t& r : p) {
        EXPECT_EQ(r.id >> 31, 1u) << "a panel request";
        EXPECT_EQ((r.id >> 16) & 0x7FFF, (uint32_t)getpid() & 0x7FFF);
        EXPECT_EQ(r.kind, QUMO_KIND_TRANSFER);
        EXPECT_EQ(r.class_, FILEXFER_CLASS_TRANSFER);
    }
    char host[16], name[128];
    ASSERT_EQ(mk_datatype_hostpath(1, 0, host, name, sizeof host, sizeof name), 0);
    EXPECT_EQ(request_file(p[0].id),
              hex8(p[0].id | 1) + ",MYHOST:/mnt/data/fw.clf," + host + ":" + name + "\n");
    EXPECT_EQ(request_file(p[1].id),
              hex8(p[1].id | 1) + ",MYHOST:/mnt/usb/setup.psb," + host + ":PNL_0007.PSB\n");
    EXPECT_EQ(request_file(p[2].id),
              hex8(p[2].id | 1) + "," + host + ":DV7_0012.PTL,MYHOST:/mnt/data/tl.ptl\n");
    EXPECT_STREQ(p[2].src_host, host);
    EXPECT_STREQ(p[2].src_path, "DV7_0012.PTL");
    EXPECT_STREQ(p[2].dst_host, "MYHOST");
    EXPECT_STREQ(p[2].dst_path, "/mnt/data/tl.ptl");
    EXPECT_EQ(p[2].cid, 4);
    EXPECT_EQ(analyze_filexfer_direction(&p[2]), 2);

    Bytes want;
    for (const FileXferReq_t& r : p) {
        Bytes m = {0x00, 0x0C, ifd_qumo_srcid, 0x40, 0x02, 0xF0, 0x00, 0x00, 0x00};
        for (int s = 24; s >= 0; s -= 8)
            m.push_back((uint8_t)(r.id >> s));
        m.push_back(1);
        want.insert(want.end(), m.begin(), m.end());
    }
    EXPECT_EQ(index_bytes(), want);
    EXPECT_TRUE(TakePanelMessages().empty()) << "nothing for the panel itself";
}

// A request that cannot go on sends nothing to the helper, keeps nothing pending, and tells the
// client with an NG line.
TEST_F(PnlFileXfer, RefusalsSendNothingAndSayWhy)
{
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {"put File@Download@ControlPanel#2000,7", "NG("},  // no path
        {"put File@Download@ControlPanel#zz,7,/mnt/data/x", "NG("},
        {"put File@Download@ControlPanel#2000,-1,/mnt/data/a", "NG("},
        {"put File@Download@ControlPanel#2000,7,/etc/passwd", "NG("},
        {"put File@Download@ControlPanel#2000,7,/mnt/data/../etc/passwd", "NG("},
        {"put File@Download@ControlPanel#2000,7,/mnt/data/a:b", "NG("},
        {"put File@Download@ControlPanel#2000,7,/mnt/data/a,b", "NG("},
        {"put File@Download@ControlPanel#2000,7,/mnt/data/a\tb", "NG("},
        {"put File@Download@ControlPanel#1003,1,/mnt/data/a", "NG("},  // a type without a file
        {"put File@Upload@ControlPanel#2116,12,/mnt/data/" + std::string(130, 'u'), "NG("},
        {"put File@Upload@ControlPanel@MainCPU#/mnt/data/a", "NG(ERROR: ILLEGAL REQUEST)"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(process_client_command(c.line.c_str(), 5), 0) << c.line;
        std::vector<std::string> lines = TakeClientLines(5);
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].rfind("FILEXFER@Result#", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
        EXPECT_TRUE(index_bytes().empty()) << c.line;
        EXPECT_TRUE(pending().empty()) << c.line;
    }
    // Verbs other than put and set are no requests at all.
    for (const char* verb : {"get", "read", "assign", "add"}) {
        std::string line = std::string(verb) + " File@Download@ControlPanel#2000,7,/mnt/data/a";
        EXPECT_NE(process_client_command(line.c_str(), 5), 0) << line;
        EXPECT_NE(process_client_command((std::string(verb) + " File@Download@ControlPanel@Reboot").c_str(), 5), 0);
    }
    EXPECT_TRUE(index_bytes().empty());
    EXPECT_TRUE(TakePanelMessages().empty());

    // Before the panel's address is read its data-LAN host is not known.
    gQumoSet.datalan_name[0] = 0;
    EXPECT_NE(process_client_command("put File@Download@ControlPanel#2000,7,/mnt/data/a", 5), 0);
    ASSERT_EQ(TakeClientLines(5).size(), 1u);
    EXPECT_TRUE(index_bytes().empty());
    snprintf(gQumoSet.datalan_name, sizeof gQumoSet.datalan_name, "PNL005D002");

    // Without its private folder no request file can be made.
    root_.write("/var/tmp/.qumo", "not a folder");
    EXPECT_NE(process_client_command("put File@Download@ControlPanel#2000,7,/mnt/data/a", 5), 0);
    std::vector<std::string> lines = TakeClientLines(5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "FILEXFER@Result#/mnt/data/a,NG(" +
                            std::string(filexfer_result_text(QUMO_RESULT_NO_REQUEST_FILE)) + ")\r\n");
    EXPECT_TRUE(index_bytes().empty());
    EXPECT_TRUE(pending().empty());
}

// The old rows: MainCPU and CommCPU choose data types 0 and 1, the whole value is the path.
TEST_F(PnlFileXfer, OldRowsTakeTheWholeValueAsThePath)
{
    ASSERT_EQ(process_client_command("put File@Download@ControlPanel@CommCPU#/mnt/data/c.clf", 2), 0) << said(2);
    std::vector<FileXferReq_t> p = pending();
    ASSERT_EQ(p.size(), 1u);
    char host[16], name[128];
    ASSERT_EQ(mk_datatype_hostpath(1, 0, host, name, sizeof host, sizeof name), 0);
    EXPECT_STREQ(p[0].dst_path, name);
    EXPECT_STREQ(p[0].src_path, "/mnt/data/c.clf");
}

// Operate device: nothing while the panel link is down, the message once it is up.
TEST_F(PnlFileXfer, OperateDeviceNeedsTheLink)
{
    const std::string base = "put File@Download@ControlPanel@";
    procstatus_pnl = 0;
    EXPECT_EQ(process_client_command((base + "Reboot#true").c_str(), 1), 0);
    EXPECT_TRUE(TakePanelMessages().empty());
    procstatus_pnl = 129;
    transferstatus_pnl = 0;
    EXPECT_EQ(process_client_command((base + "Reboot#true").c_str(), 1), 0);
    EXPECT_TRUE(TakePanelMessages().empty());
    transferstatus_pnl = 1;
    const struct {
        const char* row;
        Bytes want;
    } cases[] = {
        {"Reboot", {0, 4, 0, 5, 0, 6, 0, 0, 0}},
        {"MainCPU Write", {0, 4, 0, 5, 0, 6, 0, 1, 0}},
        {"CommCPU Install", {0, 4, 0, 5, 0, 6, 0, 2, 0}},
    };
    for (const auto& c : cases)
        for (const char* dir : {"put File@Download@ControlPanel@", "set File@Upload@ControlPanel@"}) {
            EXPECT_EQ(process_client_command((std::string(dir) + c.row + "#true").c_str(), 1), 0);
            EXPECT_EQ(TakePanelMessages(), std::vector<Bytes>{c.want}) << dir << c.row;
        }
}

// The panel's answers are relayed to the helper and end here with a log line: the daemon holds
// no transfer of its own. A reconnection leaves the transfers allowed.
TEST_F(PnlFileXfer, AnswersEndWithNothingInHand)
{
    pnl_filexfer_install();
    EXPECT_EQ(gPnlEventHooks.filexfer_ready, pnl_process_filexfer_ready);
    EXPECT_EQ(gPnlEventHooks.operatedevice_status, pnl_process_operatedevice_status);
    const uint8_t block[4] = {1, 2, 3, 4};
    EXPECT_EQ(pnl_process_filexfer_ready(0), -1);
    EXPECT_EQ(pnl_process_fileupload_ready(0, 100), -1);
    EXPECT_EQ(pnl_process_fileupload_block(1, 4, block), -1);
    EXPECT_EQ(pnl_process_operatedevice_finished(0), -1);
    EXPECT_EQ(pnl_process_operatedevice_status(1, 2), -1);
    EXPECT_EQ(pnl_process_filexferviaftp_end(0), -1);
    EXPECT_NE(process_client_command("put File@Upload Ready#100", 1), 0);
    EXPECT_NE(process_client_command("put File@Upload Block#3", 1), 0);
    transferstatus_pnl = 1;
    EXPECT_EQ(pnl_remove_all_paneltmb(), 0);
    EXPECT_EQ(pnl_remove_all_ftrmq(), 0);
    EXPECT_EQ(transferstatus_pnl, 1);
    EXPECT_EQ(is_panel_transfer_open(), 1);
    procstatus_pnl = 128;
    EXPECT_EQ(is_panel_transfer_open(), 0);
}

}  // namespace
