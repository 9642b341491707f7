// Rows whose decoders once ran on every tally pass (they read their host from the connection
// record, poll a change mark of their own, or stand values in): each gives every client the same
// bytes as a pass that decodes every block, and a quiet pass calls no decoder of theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "ifd/menus/syspnl/syspnl_support.h"
#include "bridge/fxu_mirror.h"
#include "core/log.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;

void panel_write(int aid, int cmd, const Bytes& rest)
{
    uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, (uint8_t)aid,
                                 (uint8_t)(0x80 | cmd >> 8), (uint8_t)cmd};
    memcpy(m + 8, rest.data(), rest.size());
    ASSERT_GE(pnl_access(WR_DATA, m), 0);
}

void switcher_write(int host, int arg2, int v)
{
    Bytes m = {(uint8_t)host, 3, 8, 0x20, 0x9B, 0x0A, (uint8_t)arg2, 0x80, 0, 0, (uint8_t)v};
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
}

void unit_write(int host, int v)
{
    Bytes m = {(uint8_t)host, 8, 6, 1, 0xF0, 0x00, 0x36, (uint8_t)(v >> 8), (uint8_t)v};
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(fxu_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
}

struct QuietRow {
    std::string path;
    std::function<void(int)> change;  // the row's source takes value v
    bool debug = false;                // DebugMode: values stood in on every pass
};

const std::string kBoard = "Info@Board Config@Board Exist Set@";
const std::string kAssign = "Engineering Setup@System@System Config@";

std::vector<QuietRow> quiet_rows()
{
    std::vector<QuietRow> rows;
    for (int sw : {1, 2})
        for (int arg2 : {0, 1})
            rows.push_back({"SWR" + std::to_string(sw) + (arg2 ? "@Auto Scan" : "@EEPROM"),
                            [sw, arg2](int v) { switcher_write(sw, arg2, v); }});
    rows.push_back({"FXU1", [](int v) { unit_write(3, 0x100 + v); }});
    rows.push_back({"FXU2", [](int v) { unit_write(4, 0x200 + v); }});
    rows.push_back({"Info@Xpt Button Count", [](int v) {
                        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 11, 0x00, 0x18, (uint8_t)(20 + v)};
                        ASSERT_GE(pnl_access(WR_DATA, m), 0);
                    }});
    rows.push_back({"Panel Assign", [](int v) { panel_write(10, 8, {1, 1, (uint8_t)v}); }});
    rows.push_back({"Switcher Assign", [](int v) { panel_write(10, 8, {1, 17, (uint8_t)v}); }});
    rows.push_back({"Panel Assign", [](int) { panel_write(10, 10, {1}); }, true});
    rows.push_back({"Switcher Assign", [](int v) { panel_write(10, 8, {1, 18, (uint8_t)v}); }, true});
    rows.push_back({"Snapshot@Master Snapshot@Store/Recall@List",
                    [](int v) { panel_write(15, 0, {0, 0, (uint8_t)v, 'M', 'S'}); }});
    rows.push_back({"Effect@Master Timeline@Store/Recall@List",
                    [](int v) { panel_write(15, 1, {1, 0, (uint8_t)v, 1}); }});
    rows.push_back({"Shotbox@Register@Store/Recall@List",
                    [](int v) { panel_write(13, 0, {0, (uint8_t)v, 'S', 'B'}); }});
    // An empty path is no setting: it is not sent, and not decoded again until it changes.
    rows.push_back({"Info@Operation Setup Data@Import Path", [](int v) {
                        const std::string path = v % 2 ? "" : "/mnt/usb/p" + std::to_string(v);
                        process_client_command(
                            ("put Info@Operation Setup Data@Import Path#" + path).c_str(), 7);
                    }});
    // The list's source is its own head: a client's get raises its sends.
    rows.push_back({"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List", [](int) {
                        process_client_command(
                            "get Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List", 7);
                    }});
    for (QuietRow& r : rows) {
        std::string p = r.path;
        if (p.rfind("SWR", 0) == 0 || p.rfind("FXU", 0) == 0)
            p = kBoard + p;
        else if (p.find('@') == std::string::npos)
            p = kAssign + p;
        r.path = p;
    }
    return rows;
}

const std::vector<QuietRow>& rows()
{
    static const std::vector<QuietRow> r = quiet_rows();
    return r;
}

class QuietRowsPass : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        start();
    }
    void TearDown() override
    {
        InitInfo.DebugMode = 0;
        log_set_loglevel(gLevel);
        SwrQueueTest::TearDown();
        for (uint8_t& s : procstatus_fxu)
            s = 0;
        fxu_bridgefunc_init();
    }
    // Both switchers and the first two effects units on this panel (panel 1), dual processors.
    void start()
    {
        ASSERT_EQ(swr_start_state(), 0);
        fxu_bridgefunc_init();
        ASSERT_EQ(fxu_mirror_init(), 0);
        for (uint8_t& s : procstatus_fxu)
            s = 1;
        set_own_panel({1, 2, 1, 2, 0, 0}, 3);
        for (int c = 0; c < 32; ++c)
            remove_all_client_sendqueue(c);
    }
    static void drain(std::vector<std::string>& got)
    {
        TakeProcMessages();
        for (int c = 0; c < 32; ++c) {
            for (const SendQueueNode* n = Clientsendqueue[c].head; n; n = n->next)
                got[(size_t)c].append(n->data, (size_t)n->length);
            got[(size_t)c] += "|";
            remove_all_client_sendqueue(c);
        }
    }
    // Two subscribers, the source's changes, a get, a new subscriber and a remove; passes that
    // decode every block when everyBlock. What each client got, pass by pass.
    std::vector<std::string> run(const QuietRow& r, bool everyBlock)
    {
        start();
        InitInfo.DebugMode = r.debug;
        std::vector<std::string> got(32);
        // A get some rows refuse: what they answer then is the same either way.
        auto cmd = [&](const std::string& verb, int cid) {
            const int rc = process_client_command((verb + " " + r.path).c_str(), cid);
            EXPECT_TRUE(rc == 0 || verb == "get") << verb;
            TakeProcMessages();
        };
        auto pass = [&](int n) {
            for (int i = 0; i < n; ++i) {
                log_set_loglevel(everyBlock ? LOG_TRACE : gLevel);
                read_tallydata();
                log_set_loglevel(gLevel);
                drain(got);
            }
        };
        cmd("add", 0);
        cmd("add", 5);
        pass(2);
        r.change(1);
        pass(3);
        cmd("get", 5);
        pass(2);
        cmd("add", 9);
        r.change(2);
        r.change(3);
        pass(3);
        cmd("remove", 0);
        r.change(4);
        pass(2);
        subscribe_clear_all();
        return got;
    }
    const int gLevel = log_get_loglevel();
};

TEST_F(QuietRowsPass, EveryClientGetsTheBytesOfAPassOverEveryBlock)
{
    for (const QuietRow& r : rows()) {
        const std::string name = r.path + (r.debug ? " (DebugMode)" : "");
        const std::vector<std::string> quiet = run(r, false), all = run(r, true);
        size_t lines = 0;
        for (int c = 0; c < 32; ++c) {
            EXPECT_EQ(quiet[(size_t)c], all[(size_t)c]) << name << ", client " << c;
            lines += (size_t)std::count(all[(size_t)c].begin(), all[(size_t)c].end(), '\n');
        }
        EXPECT_GT(lines, 0u) << name << ": the changes reach no one";
    }
}

TEST_F(QuietRowsPass, AQuietPassCallsNoDecoderOfTheirs)
{
    for (const QuietRow& r : rows()) {
        if (r.debug)
            continue;
        start();
        ASSERT_EQ(process_client_command(("add " + r.path).c_str(), 0), 0) << r.path;
        r.change(1);
        // Until the change's sends are counted down.
        for (int p = 0; p < 4; ++p) {
            read_tallydata();
            TakeProcMessages();
            remove_all_client_sendqueue(0);
        }
        const uint64_t calls = tally_decoder_calls();
        read_tallydata();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << r.path;
        subscribe_clear_all();
    }
}

// In DebugMode the assign rows stand a unit in on every pass, as before.
TEST_F(QuietRowsPass, DebugModeAssignRowsAnswerEveryPass)
{
    InitInfo.DebugMode = 1;
    const std::string path = kAssign + "Panel Assign";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    TakeProcMessages();
    for (int p = 0; p < 3; ++p) {
        remove_all_client_sendqueue(0);
        read_tallydata();
        EXPECT_EQ(take_lines(0), (std::vector<std::string>{path + "#1,1,2,false,false,false\r\n"}))
            << "pass " << p;
    }
    subscribe_clear_all();
}

}  // namespace
