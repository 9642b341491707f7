// Includes of kw4 go one way: pages -> widgets -> draw -> util; core drives the pages only
// through their *_hooks.h headers. The test reads every #include of the source tree.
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

bool isHooksHeader(const std::string& include)
{
    const std::string tail = "_hooks.h";
    return include.size() > tail.size() &&
           include.compare(include.size() - tail.size(), tail.size(), tail) == 0;
}

// The core headers that the drawing layer may use: message types and the dispatcher's entry,
// the settings, and the saver's restart.
const char* const kCoreForDraw[] = {"core/message.h", "core/ini.h", "core/saver.h"};

// Why the include (as written, relative to gui/) is backwards in file (relative to gui/), or ""
// when it is allowed.
std::string backwards(const std::string& file, const std::string& include)
{
    const bool inPages = startsWith(include, "pages/");
    if ((startsWith(file, "widgets/") || startsWith(file, "draw/")) && inPages)
        return "widgets and draw never include pages";
    if (startsWith(file, "draw/") && startsWith(include, "core/")) {
        for (const char* ok : kCoreForDraw)
            if (include == ok)
                return "";
        return "draw uses only the narrow core headers";
    }
    // The manual viewer stands beside draw: it uses only itself and util, and only pages
    // (and main.cpp) reach it.
    if (startsWith(file, "viewer/") && !startsWith(include, "viewer/") && !startsWith(include, "util/") &&
        include.find('/') != std::string::npos)
        return "the viewer uses only itself and util";
    if (startsWith(include, "viewer/") && !startsWith(file, "viewer/") && !startsWith(file, "pages/") &&
        file != "core/main.cpp")
        return "only pages reach the viewer";
    if (startsWith(file, "util/") && include.find('/') != std::string::npos &&
        !startsWith(include, "util/"))
        return "util stands on nothing of the program";
    // main.cpp wires the program together and may take anything.
    if (startsWith(file, "core/") && file != "core/main.cpp" && inPages && !isHooksHeader(include))
        return "core reaches pages only through *_hooks.h";
    if (startsWith(file, "pages/") && isHooksHeader(file) && inPages)
        return "a hooks header declares what core calls and includes no page header";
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
        {"widgets/bt.cpp", "core/page.h", true},
        {"draw/graphics.cpp", "pages/diag/allpage.h", false},
        {"draw/graphics.cpp", "core/log.h", false},
        {"draw/graphics.cpp", "core/runner.h", false},
        {"draw/graphics.cpp", "util/log.h", true},
        {"draw/pane.cpp", "core/saver.h", true},
        {"draw/pane.h", "core/message.h", true},
        {"util/log.cpp", "core/ini.h", false},
        {"util/runner.cpp", "util/syspath.h", true},
        {"core/mainloop.cpp", "pages/macros/mmregs.h", false},
        {"core/mainloop.cpp", "pages/macros/macro_hooks.h", true},
        {"core/main.cpp", "pages/me/keys.h", true},
        {"pages/diag/diag_hooks.h", "pages/diag/allpage.h", false},
        {"pages/diag/allpage.h", "pages/diag/diag_hooks.h", true},
        {"pages/me/keys.cpp", "widgets/rows.h", true},
        {"viewer/page.cpp", "util/syspath.h", true},
        {"viewer/page.cpp", "viewer/prims.h", true},
        {"viewer/page.cpp", "draw/tdl.h", false},
        {"viewer/fonts.cpp", "widgets/pc.h", false},
        {"pages/viewer/pdfviewer.cpp", "viewer/page.h", true},
        {"draw/tdl.cpp", "viewer/prims.h", false},
        {"widgets/pc.cpp", "viewer/page.h", false},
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
