#pragma once
// kw4 in this process on one of the demo installations, the default one (`full`) unless the
// test names another, as `make run` starts it: procsim playing tools/demo/<name>.script, the
// daemon with the demo's settings (without the processors' initial read, whose traffic only
// slows a test down), and kw4 through its own start-up up to its first page, with the whole
// page table. A gtest fixture over support/installation_road.h.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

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
    struct Group {
        const char* name;
        const PageRecord* rows;
    };
#define ROAD_GROUP(rows) {#rows + 9, rows},
    const Group all[] = {PAGE_GROUPS(ROAD_GROUP)};
#undef ROAD_GROUP
    std::set<PageId> pages;
    for (const Group& g : all)
        if (served.count(g.name) && refused.count(g.name))
            for (const PageRecord* r = g.rows; r->id != PAGE_END; ++r)
                pages.insert(r->id);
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
