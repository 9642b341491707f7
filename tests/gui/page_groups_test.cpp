// The page groups of gui/pages stand side by side: a group includes its own folder, the shared
// folders that no group owns, pages/pagegroups.h and the floors below, never another group's
// files. The shared folders are the set-up kit (pages/setupkit/), the operation-pages kit
// (pages/opkit/) and the calls between groups (pages/groupcalls/, declarations only, each built
// by the group it names); they lean on no group. And the widgets floor's kit is the only way to
// the bank words and the text compare: no page or widget file keeps a copy of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

namespace fs = std::filesystem;

// The folders of gui/pages that no group owns.
const char* const kShared[] = {"setupkit", "opkit", "groupcalls"};

bool isShared(const std::string& folder)
{
    return std::find(std::begin(kShared), std::end(kShared), folder) != std::end(kShared);
}

// The group of a path relative to gui/ ("pages/<group>/..."), "" for what lies in no group.
std::string groupOf(const std::string& path)
{
    static const std::string pages = "pages/";
    if (path.rfind(pages, 0) != 0)
        return "";
    const size_t slash = path.find('/', pages.size());
    return slash == std::string::npos ? "" : path.substr(pages.size(), slash - pages.size());
}

// Why the include (as written, relative to gui/) in file (relative to gui/) crosses from one
// group into another, or "" when it stays within what the file may use.
std::string crossing(const std::string& file, const std::string& include)
{
    const std::string from = groupOf(file), to = groupOf(include);
    if (from.empty() || to.empty() || from == to || isShared(to))
        return "";
    if (isShared(from))
        return "pages/" + from + "/ is shared by the groups and leans on none of them";
    return "a page group includes only its own files and the shared folders (setupkit, opkit, groupcalls)";
}

TEST(PageGroupsTest, NoGroupIncludesAnothersFiles)
{
    const std::vector<SourceInclude> all = source_includes(fs::path(PANEL_SOURCE_DIR) / "gui");
    ASSERT_GT(all.size(), 100u);  // the tree was found
    EXPECT_EQ(backward_includes(all, "gui/", crossing), "");
}

// What a group offers the others is declared in pages/groupcalls/ and built in the group: the
// folder holds headers only, so no group's code hides in a shared folder.
TEST(PageGroupsTest, GroupCallsHoldDeclarationsOnly)
{
    const fs::path calls = fs::path(PANEL_SOURCE_DIR) / "gui/pages/groupcalls";
    ASSERT_TRUE(fs::is_directory(calls));
    std::string built;
    for (const auto& e : fs::recursive_directory_iterator(calls))
        if (e.is_regular_file() && e.path().extension() != ".h")
            built += e.path().filename().string() + "\n";
    EXPECT_EQ(built, "");
}

// The calls between groups declare entries and the flags they hand over; a type of data with a
// body of its own (a model that several groups read) belongs on a floor below the pages, where
// no group has to stand above the one that builds it.
const std::regex kTypeWithBody(R"re(^\s*(typedef\s+)?(struct|class|union|enum)(\s+(class|struct))?(\s+\w+)?\s*(:[^;{]*)?\{)re");

// Every line of the .cpp and .h files under gui/<folder> that why() finds fault with, one
// "gui/<file>:<line>: <why>" line each; skip is a file (relative to gui/) left out.
std::string linesFlagged(const char* folder, const std::function<std::string(const std::string&)>& why,
                         const std::string& skip = "")
{
    const fs::path gui = fs::path(PANEL_SOURCE_DIR) / "gui";
    std::string faults;
    for (const auto& e : fs::recursive_directory_iterator(gui / folder)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string rel = fs::relative(e.path(), gui).generic_string();
        if (rel == skip)
            continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string fault = why(line);
            if (!fault.empty())
                faults += "gui/" + rel + ":" + std::to_string(n) + ": " + fault + "\n";
        }
    }
    return faults;
}

TEST(PageGroupsTest, GroupCallsDefineNoDataTypes)
{
    ASSERT_TRUE(fs::exists(fs::path(PANEL_SOURCE_DIR) / "gui/pages/groupcalls/macro_hooks.h"));  // the tree was found
    EXPECT_EQ(linesFlagged("pages/groupcalls",
                           [](const std::string& line) {
                               return std::regex_search(line, kTypeWithBody) ? line : std::string();
                           }),
              "");
}

TEST(PageGroupsTest, TypeScanTellsBodiesFromDeclarations)
{
    const struct {
        const char* line;
        bool body;
    } cases[] = {
        {"struct MenuMacroEvent {", true},
        {"enum {", true},
        {"enum class Side : uint8_t {", true},
        {"typedef struct {", true},
        {"struct Head { int a; };", true},
        {"struct XferNode;", false},
        {"extern struct Fm2FindState GL_Find;", false},
        {"int MM_set_del_button(int index, int count);", false},
        {"// a struct { in a comment", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::regex_search(c.line, kTypeWithBody), c.body) << c.line;
}

TEST(PageGroupsTest, RulesTellGroupsApart)
{
    const struct {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"pages/pnlsetup/auxassign.cpp", "pages/setupkit/engsetup_frame.h", true},
        {"pages/pnlsetup/auxassign.cpp", "pages/syssetup/engsetup_frame.h", false},
        {"pages/pnlsetup/auxassign.cpp", "pages/pnlsetup/auxassign.h", true},
        {"pages/pnlsetup/auxassign.cpp", "pages/pagegroups.h", true},
        {"pages/pnlsetup/auxassign.cpp", "widgets/pagekit.h", true},
        {"pages/me/me_misc.cpp", "pages/opsetup/opsetup_hooks.h", false},
        {"pages/setupkit/swrsetup_frame.h", "pages/setupkit/engsetup_frame.h", true},
        {"pages/setupkit/engsetup_frame.cpp", "pages/file/file_inhibit.h", false},
        {"pages/setupkit/engsetup_frame.cpp", "widgets/file_inhibit.h", true},
        {"app/wiring.cpp", "pages/syssetup/startup.h", true},
        {"tables/pagetable.cpp", "pages/pagegroups.h", true},
        // The operation-pages kit and the calls between groups, as the set-up kit.
        {"pages/ccr/ccr_frame.cpp", "pages/opkit/me_frame.h", true},
        {"pages/ccr/ccr_frame.cpp", "pages/me/me_frame.h", false},
        {"pages/me/me_fillsource.cpp", "pages/opkits/me_frame.h", false},
        {"pages/me/me_fillsource.cpp", "pages/setupkit/xptmodel.h", true},
        {"pages/me/me_fillsource.cpp", "pages/pnlsetup/xptassign_main.h", false},
        {"pages/setupkit/xptmodel.cpp", "pages/opkit/me_frame.h", true},
        {"pages/opkit/pmr.h", "pages/opkit/pmr_lists.h", true},
        {"pages/opkit/ccr_tabs.cpp", "widgets/rows.h", true},
        {"pages/opkit/effect_region.cpp", "pages/effect/effect_frame.h", false},
        {"tables/tabrules.cpp", "pages/opkit/ccr_tabs.h", true},
        {"pages/file/all.cpp", "pages/groupcalls/macro_hooks.h", true},
        {"pages/file/all.cpp", "pages/macros/mmrecord.h", false},
        {"pages/opkit/me_frame.cpp", "pages/groupcalls/macro_hooks.h", true},
        {"pages/groupcalls/macro_hooks.h", "pages/macros/mmrecord.h", false},
        {"app/wiring.cpp", "pages/groupcalls/fmem_hooks.h", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crossing(c.file, c.include).empty(), c.allowed) << c.file << " -> " << c.include;
}

// ---------------------------------------------------------------- the kit as the only way

// The four bank names in a row of their own (MeBankWords or MeBankNames of base/banks.h).
const std::regex kBankArray(R"re(\{\s*"M/E-1"\s*,\s*"M/E-2"\s*,\s*"M/E-3"\s*,\s*"(P/P|PGM/PST)"\s*\})re");
// A one-line function of two texts (or a message argument and a text) that only compares them
// whole: SameText and IsPath of widgets/pagekit.h.
const std::regex kOwnCompare(
    R"re(^\s*(static\s+)?(inline\s+)?bool\s+\w+\s*\(\s*(const\s+char\s*\*|MsgArg)\s*(\w+)\s*,\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return\s+[^;{}]*\bstrcmp\s*\(\s*(\(const char\s*\*\)\s*)?(\w+)\s*,\s*(\w+)\s*\)\s*==\s*0\s*;\s*\})re");

// What a line of a page or widget file keeps that the kit has: "" for nothing.
std::string ownCopy(const std::string& line)
{
    if (std::regex_search(line, kBankArray))
        return "a bank-name array of its own (MeBankWords / MeBankNames, base/banks.h)";
    std::smatch m;
    if (std::regex_search(line, m, kOwnCompare)) {
        const std::string a = m[4], b = m[5], x = m[7], y = m[8];
        if ((x == a && y == b) || (x == b && y == a))
            return "a text compare of its own (SameText / IsPath, widgets/pagekit.h)";
    }
    return "";
}

TEST(PageKitOnlyTest, NoPageFileKeepsBankNamesOrATextCompareOfItsOwn)
{
    ASSERT_TRUE(fs::exists(fs::path(PANEL_SOURCE_DIR) / "gui/widgets/pagekit.cpp"));  // the tree was found
    std::string faults;
    for (const char* floor : {"pages", "widgets"})
        faults += linesFlagged(floor, ownCopy, "widgets/pagekit.cpp");
    EXPECT_EQ(faults, "");
}

TEST(PageKitOnlyTest, ScanTellsCopiesFromOtherLines)
{
    const struct {
        const char* line;
        bool copy;
    } cases[] = {
        {R"(const char kBanks[4][8] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};)", true},
        {R"(    static const char* const kBanks[4] = {"M/E-1","M/E-2","M/E-3","PGM/PST"};)", true},
        {R"(    {"Region ME1", 1, 4, {"M/E-1", "M/E-2", "M/E-3", "P/P"}},)", true},
        {R"(const char* const AssignStr[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};)", false},
        {R"(const char* const kBuses[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};)", false},
        {R"(const char* const (&SwcnfOutTable)[SWCNF_BANKS] = MeBankWords;)", false},
        {"bool is(const char* a, const char* b) { return strcmp(a, b) == 0; }", true},
        {"static bool same(const char* a, const char* b) { return a && b && strcmp(b, a) == 0; }", true},
        {"bool isPath(MsgArg ax, const char* path) { return ax && strcmp((const char*)ax, path) == 0; }", true},
        {"bool lockedRow(const SsFamily& f, int j) { return strcmp(f.le(1, j), \"L\") == 0; }", false},
        {"bool isKind(const PanelMacroEvent* e, const char* k) { return e && strcmp(e->kind, k) == 0; }", false},
        {"bool begins(const char* s, const char* p) { return strncmp(s, p, strlen(p)) == 0; }", false},
        {"bool fxuOn(int r, int c) { return strcmp(SwiCnfFXU[r].ch[c], \"On\") == 0; }", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ownCopy(c.line).empty(), c.copy) << c.line;
}

}  // namespace
