// Includes of Tessind go one way: menus -> bridge -> core. Core knows lines, links and queues and
// reaches the mirrors and the menu areas only through its own hook tables (core/net.h,
// core/mirror_hooks.h, core/menu_hooks.h), which the start-up fills; the bridge keeps the mirrors
// and never includes a menu area. The test reads every #include of the daemon's source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The files that wire the layers together and may take anything: the program's main and the
// start-up wiring.
const char* const kWiring[] = {"core/main.cpp", "core/wiring.cpp"};

bool isWiring(const std::string& file)
{
    for (const char* w : kWiring)
        if (file == w)
            return true;
    return false;
}

// The parser only parses lines: it hands client lines to the rows and never reaches a mirror or
// a menu area's answer.
bool isParser(const std::string& file) { return startsWith(file, "core/parser."); }

// Why the include (as written, relative to ifd/) is backwards in file (relative to ifd/), or ""
// when it is allowed.
std::string backwards(const std::string& file, const std::string& include)
{
    if (isWiring(file))
        return "";
    const bool inCore = startsWith(include, "core/");
    // A header of the daemon; common/ is beneath both programs, under every layer.
    const bool ours = include.find('/') != std::string::npos && !startsWith(include, "common/");
    if (startsWith(file, "core/") && ours && !inCore)
        return "core includes only core (the bridge and the menus answer through hook tables)";
    if (startsWith(file, "bridge/") && startsWith(include, "menus/"))
        return "the bridge keeps the mirrors and never includes a menu area";
    if (isParser(file) && (include == "core/mirror_hooks.h" || include == "core/menu_hooks.h"))
        return "the parser only parses lines";
    return "";
}

}  // namespace

TEST(IfdIncludeGraphTest, NoSourceFileIncludesBackwards)
{
    const std::vector<SourceInclude> all = source_includes(fs::path(PANEL_SOURCE_DIR) / "ifd");
    ASSERT_GT(all.size(), 100u);  // the tree was found
    EXPECT_EQ(backward_includes(all, "ifd/", backwards), "");
}

TEST(IfdIncludeGraphTest, WiringFilesExist)
{
    // An exemption for a file that is gone would let its name be taken by anything.
    for (const char* w : kWiring)
        EXPECT_TRUE(fs::exists(fs::path(PANEL_SOURCE_DIR) / "ifd" / w)) << w;
}

TEST(IfdIncludeGraphTest, RulesTellBackwardsFromForwards)
{
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"core/net.cpp", "menus/fxupnl/headers.h", false},
        {"core/initread.cpp", "menus/syspnl/sysconf.h", false},
        {"core/sendpace.cpp", "menus/fxupnl/fxu_dualproc.h", false},
        {"core/subscribe.cpp", "bridge/access.h", false},
        {"core/parser.cpp", "bridge/pnl_bridge.h", false},
        {"core/daemon.h", "bridge/access.h", false},
        {"core/subscribe.cpp", "core/mirror_hooks.h", true},
        {"core/net.cpp", "core/menu_hooks.h", true},
        {"core/parser.cpp", "core/mirror_hooks.h", false},
        {"core/parser.cpp", "core/menu_hooks.h", false},
        {"core/parser.cpp", "core/net.h", true},
        {"core/wiring.cpp", "menus/install.h", true},
        {"core/wiring.cpp", "bridge/link_hooks.h", true},
        {"core/main.cpp", "menus/syspnl/initloop.h", true},
        {"bridge/pnl_bridge.cpp", "menus/syspnl/pnl_hooks.h", false},
        {"bridge/swr_items.cpp", "menus/fxupnl/pnl_header.h", false},
        {"bridge/pnl_items.cpp", "core/bytes.h", true},
        {"bridge/link_hooks.cpp", "core/net.h", true},
        {"menus/install.cpp", "bridge/pnl_items.h", true},
        {"menus/swr/header.cpp", "core/subscribe.h", true},
        {"menus/fxupnl/pnl_header.h", "menus/fxupnl/headers.h", true},
        {"core/ini.cpp", "common/ini_number.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backwards(c.file, c.include).empty(), c.allowed) << c.file << " -> " << c.include;
}

// What both programs compile stands on nothing of either.
TEST(IfdIncludeGraphTest, CommonStandsOnNothingOfEitherProgram)
{
    const std::vector<SourceInclude> all = source_includes(fs::path(PANEL_SOURCE_DIR) / "common");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(backward_includes(all, "common/",
                                [](const std::string&, const std::string& include) {
                                    return include.find('/') != std::string::npos &&
                                                   !startsWith(include, "common/")
                                               ? "common includes only common"
                                               : "";
                                }),
              "");
}
