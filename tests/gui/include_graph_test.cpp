// kw4 stands in floors and includes go down only: util, base, draw (the viewer beside it),
// services, widgets, pages, tables, app. The test reads every #include of the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The floor of a path relative to gui/ (its first folder), bottom 0; -1 for what is no floor
// (a system or library header, or a file of the same folder named without one).
int floorOf(const std::string& path)
{
    static const char* const kFloors[][2] = {
        {"util/", "0"},     {"base/", "1"},  {"draw/", "2"},   {"viewer/", "2"}, {"services/", "3"},
        {"widgets/", "4"},  {"pages/", "5"}, {"tables/", "6"}, {"app/", "7"},
    };
    for (const auto& f : kFloors)
        if (startsWith(path, f[0]))
            return f[1][0] - '0';
    return -1;
}

// Why the include (as written, relative to gui/) is backwards in file (relative to gui/), or ""
// when it is allowed.
std::string backwards(const std::string& file, const std::string& include)
{
    const int from = floorOf(file), to = floorOf(include);
    if (from < 0 || to < 0)
        return "";
    if (to > from)
        return "a floor includes only its own floor and the floors below";
    // The manual viewer stands beside draw: it uses only itself and util, and draw none of it.
    if (startsWith(file, "viewer/") && !startsWith(include, "viewer/") && !startsWith(include, "util/"))
        return "the viewer uses only itself and util";
    if (startsWith(include, "viewer/") && !startsWith(file, "viewer/") && !startsWith(file, "pages/") &&
        !startsWith(file, "app/"))
        return "only the pages and the application floor reach the viewer";
    return "";
}

}  // namespace

TEST(IncludeGraphTest, NoSourceFileIncludesBackwards)
{
    const std::vector<SourceInclude> all = source_includes(fs::path(PANEL_SOURCE_DIR) / "gui");
    ASSERT_GT(all.size(), 100u);  // the tree was found
    EXPECT_EQ(backward_includes(all, "gui/", backwards), "");
}

TEST(IncludeGraphTest, RulesTellBackwardsFromForwards)
{
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"widgets/bt_draw.cpp", "pages/fxu/fxu_hooks.h", false},
        {"widgets/bt.cpp", "base/page.h", true},
        {"widgets/bt.cpp", "app/page.h", false},
        {"widgets/fm2.cpp", "services/fmmodel.h", true},
        {"services/fmmodel_tally.cpp", "widgets/fm2.h", false},
        {"draw/graphics.cpp", "pages/diag/allpage.h", false},
        {"draw/graphics.cpp", "app/status.h", false},
        {"draw/graphics.cpp", "base/globals.h", true},
        {"draw/graphics.cpp", "util/log.h", true},
        {"draw/pane.cpp", "base/hooks.h", true},
        {"base/netlink.cpp", "pages/groupcalls/macro_hooks.h", false},
        {"base/netlink.cpp", "services/filexfer.h", false},
        {"base/dispatch.cpp", "draw/pane.h", false},
        {"util/log.cpp", "base/ini.h", false},
        {"util/runner.cpp", "util/syspath.h", true},
        {"app/mainloop.cpp", "services/mmregs.h", true},
        {"services/mmregs.cpp", "pages/macros/mmrecord.h", false},
        {"services/mmregs.cpp", "pages/groupcalls/macro_hooks.h", false},
        {"app/wiring.cpp", "widgets/bt.h", true},
        {"pages/me/keys.cpp", "widgets/rows.h", true},
        {"pages/me/keys.cpp", "tables/pagetable.h", false},
        {"pages/me/keys.cpp", "pages/pagegroups.h", true},
        {"tables/pagetable.cpp", "pages/pagegroups.h", true},
        {"viewer/page.cpp", "util/syspath.h", true},
        {"viewer/page.cpp", "viewer/prims.h", true},
        {"viewer/page.cpp", "draw/tdl.h", false},
        {"viewer/fonts.cpp", "base/ini.h", false},
        {"pages/viewer/pdfviewer.cpp", "viewer/page.h", true},
        {"draw/tdl.cpp", "viewer/prims.h", false},
        {"widgets/pc.cpp", "viewer/page.h", false},
        {"app/mainloop.cpp", "viewer/page.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backwards(c.file, c.include).empty(), c.allowed) << c.file << " -> " << c.include;
}

// The PDF library's headers come in through one adapter file, so the rest of the viewer
// (and of the program) stays in the viewer's own fixed-point terms.
TEST(IncludeGraphTest, OnlyTheViewerAdapterIncludesThePdfLibrary)
{
    namespace fs = std::filesystem;
    const std::regex lib(R"(^\s*#\s*include\s*[<"](poppler/|goo/|fofi/|splash/)[^>"]*[>"])");
    std::vector<std::string> users;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(PANEL_SOURCE_DIR) / "gui")) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line))
            if (std::regex_search(line, lib)) {
                users.push_back(fs::relative(e.path(), fs::path(PANEL_SOURCE_DIR) / "gui").generic_string());
                break;
            }
    }
    EXPECT_EQ(users, std::vector<std::string>{"viewer/pdflib.cpp"});
}
