#pragma once
// kw4 in this process on one of the demo installations, the default one (`full`) unless the
// test names another, as `make run` starts it: procsim playing tools/demo/<name>.script, the
// daemon with the demo's settings (without the processors' initial read, whose traffic only
// slows a test down), and kw4 through its own start-up up to its first page, with the whole
// page table. A gtest fixture over support/installation_road.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/page.h"
#include "pages/pagegroups.h"
#include "support/installation_road.h"

namespace road {

class FullInstallationRoad : public ::testing::Test {
protected:
    explicit FullInstallationRoad(const std::string& name = "full") : road_(name) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(road_.start()); }
    void TearDown() override { road_.stop(); }
    // Runs kw4 passes until cond holds or ms of real time passed.
    bool pump(const std::function<bool()>& cond, int ms) { return road_.pump(cond, ms); }

    InstallationRoad road_;
    Kw4Harness& h_ = road_.harness();
    Process& sim_ = road_.sim();
    Process& tessind_ = road_.daemon();  // kw4 has a global named Proc
    SimControl& ctl_ = road_.control();
};

// The page groups in PageTable's order, each with its rows.
struct PageGroup {
    const char* name;  // the rows' name without "PageRows_"
    const PageRecord* rows;
};
inline const std::vector<PageGroup>& PageGroups()
{
#define ROAD_GROUP(rows) {#rows + 9, rows},
    static const std::vector<PageGroup> all = {PAGE_GROUPS(ROAD_GROUP)};
#undef ROAD_GROUP
    return all;
}

// The pages of the page groups that installation name serves and the default installation
// does not: the groups its road opens (`page <group>`) that tools/demo/full.road refuses.
inline std::set<PageId> PagesOnlyServedBy(const std::string& name)
{
    auto groups = [](const std::string& road, const std::string& verb) {
        std::set<std::string> out;
        std::ifstream in(std::string(PANEL_SOURCE_DIR "/tools/demo/") + road + ".road");
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string v, g;
            if (words >> v >> g && v == verb)
                out.insert(g);
        }
        return out;
    };
    const std::set<std::string> served = groups(name, "page"), refused = groups("full", "refuse");
    std::set<PageId> pages;
    for (const PageGroup& g : PageGroups())
        if (served.count(g.name) && refused.count(g.name))
            for (const PageRecord* r = g.rows; r->id != PAGE_END; ++r)
                pages.insert(r->id);
    return pages;
}

// The walks of the whole page table run in this many shards, each its own test with its own
// programs, side by side: one walk of every page takes minutes, a shard about one.
constexpr int kWalkShards = 8;

// The pages of shard `shard` of `shards`: whole page groups, each shard about as many pages as
// the next. The groups go largest first, each to the shard with the fewest pages so far (the
// first such shard on a tie), so that the shards stay the same from run to run.
inline std::set<PageId> WalkShard(int shard, int shards)
{
    const std::vector<PageGroup>& groups = PageGroups();
    std::vector<size_t> sizes, order;
    for (const PageGroup& g : groups) {
        size_t n = 0;
        while (g.rows[n].id != PAGE_END)
            ++n;
        order.push_back(sizes.size());
        sizes.push_back(n);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    std::vector<size_t> load(shards > 0 ? shards : 0);
    std::set<PageId> pages;
    for (size_t g : order) {
        if (load.empty())
            break;
        const size_t to = std::min_element(load.begin(), load.end()) - load.begin();
        load[to] += sizes[g];
        if ((int)to == shard)
            for (const PageRecord* r = groups[g].rows; r->id != PAGE_END; ++r)
                pages.insert(r->id);
    }
    return pages;
}

// Opens the page of row *id for a walk over only (every page when it is empty): true when kw4
// shows it and the walk has not been on it yet. A row of only that the page lookup sends on to
// another page of only (a variant by model or set-up target) is walked as that page (*id
// becomes it); with every page walked, each row stands for itself.
inline bool OpenForWalk(PageId* id, const std::set<PageId>& only, std::set<PageId>* walked)
{
    if (CreatePage(*id) != 0)
        return false;
    if (GL_NowPage != *id) {
        if (only.empty() || !only.count(GL_NowPage))
            return false;
        *id = GL_NowPage;
    }
    return walked->insert(*id).second;
}

}  // namespace road
