#pragma once
// The base of the panel row tests that send client lines and take the panel messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/parser.h"
#include "pnl_rows_fixture.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "support/proc_queue.h"

// A test of panel rows through the parser: the daemon as PanelRowsReset leaves it, tally mode
// off, nothing left queued afterwards.
class PanelRowsTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;
    using Msgs = std::vector<Bytes>;
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        PanelRowsReset();
        TallyMode = 0;
        // The refused paths and the clients' log buckets as a new daemon has them.
        parser_forget_refusals();
    }
    void TearDown() override
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        pnl_mirror_clear();
        procstatus_pnl = 0;
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
    }
    // The panel messages one client line sends; *rc the parser's result.
    Msgs sent(const std::string& line, int* rc = nullptr, int cid = 0)
    {
        int r = process_client_command(line.c_str(), cid);
        if (rc) *rc = r;
        return TakePanelMessages();
    }

    // A line, the panel messages it sends, and whether the parser finds no row for it.
    struct LineCase {
        std::string line;
        Msgs want;
        bool refused;
    };
    template <size_t N>
    void expectLines(const LineCase (&cases)[N])
    {
        for (const auto& c : cases) {
            int r = 0;
            EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
            if (c.refused) {
                EXPECT_NE(r, 0) << c.line;
            }
            subscribe_clear_all();
        }
    }

    // The panel reports a message; the lines the clients of cid receive.
    std::vector<std::string> report(Bytes m, int cid)
    {
        m.resize(BRIDGE_MSG_MAX);
        EXPECT_GE(pnl_access(WR_DATA, m.data()), 0);
        read_tallydata();
        return TakeClientLines(cid);
    }

    // A panel report reaches the subscriber of path (client 4) as "<path>#<want>" and not the
    // subscriber of the neighbouring other (client 5).
    struct ReportCase {
        std::string path, other;
        Bytes report;
        std::string want;
    };
    template <size_t N>
    void expectReports(const ReportCase (&cases)[N])
    {
        for (const auto& c : cases) {
            ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 4), 0) << c.path;
            ASSERT_EQ(process_client_command(("add " + c.other).c_str(), 5), 0) << c.other;
            TakePanelMessages();
            TakeClientLines(4);
            TakeClientLines(5);
            EXPECT_EQ(report(c.report, 4), (std::vector<std::string>{c.path + "#" + c.want + "\r\n"})) << c.path;
            EXPECT_TRUE(TakeClientLines(5).empty()) << c.other;
            subscribe_clear_all();
            pnl_mirror_clear();
            remove_all_client_sendqueue(4);
            remove_all_client_sendqueue(5);
        }
    }

    // Each of mine reads one place of its own; of the neighbours that read one item, none reads
    // a place of mine.
    void expectOwnPlaces(const std::vector<std::string>& mine, const std::vector<std::string>& neighbours)
    {
        std::map<Bytes, std::string> owner;
        for (const std::string& p : mine) {
            Msgs m = sent("get " + p);
            subscribe_clear_all();
            ASSERT_EQ(m.size(), 1u) << p;
            auto [it, fresh] = owner.emplace(m[0], p);
            EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
        }
        for (const std::string& p : neighbours) {
            if (std::find(mine.begin(), mine.end(), p) != mine.end()) continue;
            Msgs m = sent("get " + p);
            subscribe_clear_all();
            if (m.size() != 1u) continue;
            auto it = owner.find(m[0]);
            EXPECT_TRUE(it == owner.end()) << p << " reads the place of " << it->second;
        }
    }
};
