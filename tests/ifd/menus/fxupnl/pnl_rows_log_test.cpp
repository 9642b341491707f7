// Every panel row of the menu tree read at each value its levels allow, then two seconds of
// tally passes: a decoder that cannot decode a value says so once, never once a pass.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pnl_rows_fixture.h"
#include "../../core/daemon_fixture.h"
#include "bridge/pnl_items.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "core/wiring.h"

namespace {

// The processors' own areas (millions of paths of the effects units and the switcher's banks):
// no panel row lives under them; nor under the daemon's own options, whose rows act on the
// daemon (its log among them) when read, nor under the parser tests' own rows.
bool skipped(const std::string& path)
{
    static const char* const kProcessorRoots[] = {
        "ParserTest", "Option", "FXU", "Global Effect", "PGM/PST", "P/P", "M/E-1", "M/E-2", "M/E-3", "PGM/PST SUB",
        "M/E-1 SUB", "M/E-2 SUB", "M/E-3 SUB", "PGM/PST BOTH", "M/E-1 BOTH", "M/E-2 BOTH",
        "M/E-3 BOTH", "Engineering Setup@Switcher", "Engineering Setup@FXU"};
    for (const char* r : kProcessorRoots)
        if (path == r)
            return true;
    return false;
}

// Every full path of the tree (a row without a sub-table ends one), with the table that holds
// its last level: the paths of one row's values share it.
void walk(const CmdArg_t* table, const std::string& prefix, int depth,
          const std::function<void(const std::string&, const CmdArg_t*)>& leaf)
{
    if (depth > 16)
        return;
    for (const CmdArg_t* r = table; r->name; ++r) {
        const std::string path = prefix.empty() ? r->name : prefix + "@" + r->name;
        if (skipped(path))
            continue;
        if (!r->sub)
            leaf(path, table);
        else if (r->sub != Topmenu_tbl())  // a host prefix leads back to the root
            walk(r->sub, path, depth + 1, leaf);
    }
}

class PnlRowsLog : public IfdDaemonTest {
protected:
    void SetUp() override
    {
        IfdDaemonTest::SetUp();
        Log_SetAllModule(1);  // every decoder's module in the log
        Log_ForgetSaidOnce();
        InitInfo.ReadTallyDataInterval = 1;
        PanelRowsReset();
        tree_build();
    }
    void TearDown() override { PanelRowsClear(); }
    size_t logLines() const
    {
        std::ifstream in(root.at("/var/log2/Tessind.log"));
        size_t n = 0;
        for (std::string l; std::getline(in, l);)
            ++n;
        return n;
    }
    std::string logTail(size_t from) const
    {
        std::ifstream in(root.at("/var/log2/Tessind.log"));
        std::string out;
        size_t n = 0;
        for (std::string l; std::getline(in, l); ++n)
            if (n >= from && out.size() < 600)
                out += l + "\n";
        return out;
    }
};

TEST_F(PnlRowsLog, EveryValueOfEveryPanelRowIsDecodedOrSaidOnce)
{
    // The panel's paths, row by row: a read of the path goes to the panel link.
    std::map<const CmdArg_t*, std::vector<std::string>> rows;
    std::vector<const CmdArg_t*> order;
    int cid = 3;
    walk(Topmenu_tbl(), "", 0, [&](const std::string& path, const CmdArg_t* table) {
        initial_panel_sendqueue();
        process_client_command(("read " + path).c_str(), cid);
        const bool panel = Panelsendqueue.head != nullptr;
        subscribe_clear_all();
        initial_panel_sendqueue();
        remove_all_client_sendqueue(cid);
        if (!panel)
            return;
        if (!rows.count(table))
            order.push_back(table);
        rows[table].push_back(path);
    });
    ASSERT_GT(order.size(), 50u);
    ASSERT_EQ(log_get_loglevel(), InitInfo.LogInitLevel);
    ASSERT_EQ(TallyMode, 0);
    size_t paths = 0;
    for (const CmdArg_t* t : order) {
        const std::vector<std::string>& values = rows[t];
        paths += values.size();
        for (const std::string& p : values)
            process_client_command(("read " + p).c_str(), cid);
        initial_panel_sendqueue();
        const size_t before = logLines();
        for (int vd = 0; vd < 120; ++vd) {  // two seconds of VDs
            ++gPnl_VdCount;
            read_tallydata();
        }
        const size_t added = logLines() - before;
        EXPECT_LE(added, 1u) << values.front() << " (" << values.size() << " values):\n" << logTail(before);
        subscribe_clear_all();
        remove_all_client_sendqueue(cid);
    }
    EXPECT_GT(paths, order.size());
    RecordProperty("panel_paths", (int)paths);
}

}  // namespace
