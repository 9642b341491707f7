// Includes of kw4 go one way: pages -> widgets -> draw -> util; core drives the pages only
// through their *_hooks.h headers. The test reads every #include of the source tree.
#include <gtest/gtest.h>

#include <filesystem>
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(backwards(c.file, c.include).empty(), c.allowed) << c.file << " -> " << c.include;
}
