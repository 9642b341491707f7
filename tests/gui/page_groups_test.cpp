// The page groups of gui/pages stand side by side: a group includes its own folder, the shared
// folders that no group owns, pages/pagegroups.h and the floors below, never another group's
// files. The shared folders are the set-up kit (pages/setupkit/), the operation-pages kit
// (pages/opkit/) and the calls between groups (pages/groupcalls/, declarations only, each built
// by the group it names); they lean on no group. And the widgets floor's kit is the only way to
// the bank words and the text compare: no page or widget file keeps a copy of its own, nor
// compares a message argument by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
// "gui/<file>:<line>: <why>" line each; skip holds the files (relative to gui/) left out.
std::string linesFlagged(const char* folder, const std::function<std::string(const std::string&)>& why,
                         const std::vector<std::string>& skip = {})
{
    const fs::path gui = fs::path(PANEL_SOURCE_DIR) / "gui";
    std::string faults;
    for (const auto& e : fs::recursive_directory_iterator(gui / folder)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string rel = fs::relative(e.path(), gui).generic_string();
        if (std::find(skip.begin(), skip.end(), rel) != skip.end())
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

// The four bank texts in a row, with or without a word joined to each ("M/E-1 Sub" ... "P/P Sub"):
// a copy of MeBankWords or MeBankNames of base/banks.h, alone or as the head of a longer table,
// where ME_BANK_WORDS, ME_BANK_WORDS_WITH or ME_BANK_NAMES builds the same table from them.
const std::regex kBankWords(
    R"re("M/E-1([^"]*)"\s*,\s*"M/E-2\1"\s*,\s*"M/E-3\1"\s*,\s*"(P/P|PGM/PST)\1")re");
// A one-line function of two texts (or a message argument and a text) that only compares them
// whole: SameText and IsPath of widgets/pagekit.h.
const std::regex kOwnCompare(
    R"re(^\s*(static\s+)?(inline\s+)?bool\s+\w+\s*\(\s*(const\s+char\s*\*|MsgArg)\s*(\w+)\s*,\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return\s+[^;{}]*\bstrcmp\s*\(\s*(\(const char\s*\*\)\s*)?(\w+)\s*,\s*(\w+)\s*\)\s*==\s*0\s*;\s*\})re");
// A strcmp on a message argument taken as text (a tally's or a button's path, a tally's value):
// IsPath, IsLocalPath and SameText of widgets/pagekit.h read it whole and refuse a null one.
const std::regex kRawArgCompare(
    R"re(\bstrcmp\s*\(\s*((\(\s*const\s+char\s*\*\s*\)|static_cast\s*<\s*const\s+char\s*\*\s*>)|[^;()]*,\s*(\(\s*const\s+char\s*\*\s*\)|static_cast\s*<\s*const\s+char\s*\*\s*>)))re");

// The kit's own file, where the comparing is done.
const std::vector<std::string> kRawArgCompareLeft = {"widgets/pagekit.cpp"};

// A source text with its comments blanked out (line breaks kept, texts in quotes kept), so that
// a scan over it finds code only and tells the line.
std::string codeOf(const std::string& src)
{
    std::string code(src.size(), ' ');
    enum { CODE, TEXT, CHAR, LINE, BLOCK } at = CODE;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i], next = i + 1 < src.size() ? src[i + 1] : '\0';
        if (c == '\n') {
            code[i] = '\n';
            if (at == LINE)
                at = CODE;
            continue;
        }
        switch (at) {
        case CODE:
            if (c == '/' && next == '/')
                at = LINE;
            else if (c == '/' && next == '*')
                at = BLOCK, ++i;
            else {
                code[i] = c;
                at = c == '"' ? TEXT : c == '\'' ? CHAR : CODE;
            }
            break;
        case TEXT:
        case CHAR:
            code[i] = c;
            if (c == '\\' && next != '\n')
                code[++i] = next;
            else if (c == (at == TEXT ? '"' : '\''))
                at = CODE;
            break;
        case LINE: break;
        case BLOCK:
            if (c == '*' && next == '/')
                at = CODE, ++i;
            break;
        }
    }
    return code;
}

// What a line of a page or widget file keeps that the kit has: "" for nothing.
std::string ownCompare(const std::string& line)
{
    std::smatch m;
    if (std::regex_search(line, m, kOwnCompare)) {
        const std::string a = m[4], b = m[5], x = m[7], y = m[8];
        if ((x == a && y == b) || (x == b && y == a))
            return "a text compare of its own (SameText / IsPath, widgets/pagekit.h)";
    }
    return "";
}

std::string rawArgCompare(const std::string& line)
{
    return std::regex_search(line, kRawArgCompare)
               ? "a strcmp on a message argument (IsPath / IsLocalPath / SameText, widgets/pagekit.h)"
               : "";
}

// A page file that still writes the bank texts out with a word joined to each, until its
// page is next reworked.
const std::vector<std::string> kBankCopiesLeft = {};

// Every copy of the bank texts in the code of the .cpp and .h files under gui/<folder>, one
// "gui/<file>:<line>: ..." line each; a copy may run over several lines.
std::string bankCopies(const char* folder)
{
    const fs::path gui = fs::path(PANEL_SOURCE_DIR) / "gui";
    std::string faults;
    for (const auto& e : fs::recursive_directory_iterator(gui / folder)) {
        const std::string ext = e.path().extension().string();
        const std::string rel = fs::relative(e.path(), gui).generic_string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(e.path());
        const std::string code = codeOf({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        for (std::sregex_iterator m(code.begin(), code.end(), kBankWords), end; m != end; ++m) {
            const auto at = code.begin() + m->position();
            faults += "gui/" + rel + ":" +
                      std::to_string(1 + std::count(code.begin(), at, '\n')) +
                      ": a copy of the bank texts (ME_BANK_WORDS / ME_BANK_NAMES, base/banks.h)\n";
        }
    }
    return faults;
}

// The bank texts live in base/banks.h alone: the pages, the widgets, the services, the drawing
// floor and the program's own tables build theirs on its lists.
TEST(PageKitOnlyTest, NoPageFileKeepsBankNamesOrATextCompareOfItsOwn)
{
    ASSERT_TRUE(fs::exists(fs::path(PANEL_SOURCE_DIR) / "gui/widgets/pagekit.cpp"));  // the tree was found
    std::string faults;
    for (const char* floor : {"pages", "widgets"})
        faults += linesFlagged(floor, ownCompare, {"widgets/pagekit.cpp"});
    for (const char* floor : {"pages", "widgets", "services", "draw", "app"})
        faults += bankCopies(floor);
    EXPECT_EQ(faults, "");
}

TEST(PageKitOnlyTest, NoPageFileComparesAMessageArgumentByHand)
{
    ASSERT_TRUE(fs::exists(fs::path(PANEL_SOURCE_DIR) / "gui/widgets/pagekit.cpp"));  // the tree was found
    std::string faults;
    for (const char* floor : {"pages", "widgets"})
        faults += linesFlagged(floor, rawArgCompare, kRawArgCompareLeft);
    EXPECT_EQ(faults, "");
}

TEST(PageKitOnlyTest, ScanTellsCopiesFromOtherLines)
{
    const struct {
        const char* line;
        bool copy;
    } cases[] = {
        {"bool is(const char* a, const char* b) { return strcmp(a, b) == 0; }", true},
        {"static bool same(const char* a, const char* b) { return a && b && strcmp(b, a) == 0; }", true},
        {"bool isPath(MsgArg ax, const char* path) { return ax && strcmp((const char*)ax, path) == 0; }", true},
        {"bool lockedRow(const SsFamily& f, int j) { return strcmp(f.le(1, j), \"L\") == 0; }", false},
        {"bool isKind(const PanelMacroEvent* e, const char* k) { return e && strcmp(e->kind, k) == 0; }", false},
        {"bool begins(const char* s, const char* p) { return strncmp(s, p, strlen(p)) == 0; }", false},
        {"bool fxuOn(int r, int c) { return strcmp(SwiCnfFXU[r].ch[c], \"On\") == 0; }", false},
        // A message argument compared by hand, in either place, by either cast.
        {R"(    if (type == MSG_TALLY && ax && bx && strcmp((const char*)ax, kMaskPattern) == 0) {)", true},
        {R"(        if (ax && !strcmp((const char*)ax, "LOCAL@Frame Mem@Status@Refresh Thumbnail")))", true},
        {R"(    return ax && strcmp((const char *) ax, want) != 0;)", true},
        {R"(    const bool on = strcmp((const char*)bx, "true") == 0;)", true},
        {R"(    if (strcmp(kPath, (const char*)ax) == 0))", true},
        {R"(    if (strcmp(static_cast<const char*>(ax), kPath) == 0))", true},
        {R"(    if (IsPath(ax, kMaskPattern) && SameText((const char*)bx, "true")) {)", false},
        {R"(    if (strcmp(path, kEditor) == 0) {)", false},
        {R"(    if (strncmp((const char*)ax, kPrefix, sizeof kPrefix - 1) == 0))", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ownCompare(c.line).empty() || !rawArgCompare(c.line).empty(), c.copy) << c.line;
}

TEST(PageKitOnlyTest, BankScanFindsEveryCopyAndNoOtherTable)
{
    const struct {
        const char* code;
        bool copy;
    } cases[] = {
        {R"(const char kBanks[4][8] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};)", true},
        {R"(    static const char* const kBanks[4] = {"M/E-1","M/E-2","M/E-3","PGM/PST"};)", true},
        {R"(    {"Region ME1", 1, 4, {"M/E-1", "M/E-2", "M/E-3", "P/P"}},)", true},
        // The longer tables: the banks and an added word, the main banks and their sub banks.
        {R"(const char* const AssignStr[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};)", true},
        {R"(const char Mecmd[5][10] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};)", true},
        {"const char* const SwrTrans_Mecmd[8] = {\"M/E-1\",     \"M/E-2\",     \"M/E-3\",     \"P/P\",\n"
         "                                       \"M/E-1 Sub\", \"M/E-2 Sub\", \"M/E-3 Sub\", \"P/P Sub\"};",
         true},
        {R"(    "RTR", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", "MACRO",)", true},
        {R"(const char* const U[4] = {"M/E-1 Utility 3", "M/E-2 Utility 3", "M/E-3 Utility 3", "P/P Utility 3"};)",
         true},
        {R"x(const char L[4][12] = {"M/E-1(Sub)", "M/E-2(Sub)", "M/E-3(Sub)", "P/P(Sub)"};)x", true},
        {R"(    static const char* const kDefaultMenus[] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST", "Frame Memory"};)",
         true},
        // Other orders, other words, the lists of base/banks.h, and a comment naming the texts.
        {R"(const char* const kBuses[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};)", false},
        {R"(const char* const AssignStrList[5] = {"M/E1", "M/E2", "M/E3", "P/P", " "};)", false},
        {R"(const char* const KeySSCmd[3] = {"M/E-1@Key1", "M/E-1@Key2", "M/E-2@Key1"};)", false},
        {R"(const char* const Cut[4] = {"P/P Cut", "M/E-1 Cut", "M/E-2 Cut", "M/E-3 Cut"};)", false},
        {R"(const char* const (&SwcnfOutTable)[SWCNF_BANKS] = MeBankWords;)", false},
        {R"(const char* const AssignStr[5] = {ME_BANK_WORDS, "No Assign"};)", false},
        {R"(const char InhibitBank[8][12] = {ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub")};)", false},
        {"    char target[14];  // \"M/E-1\", \"M/E-2\", \"M/E-3\", \"P/P\", \"Common/Setup\" or \" \"", false},
        {"    /* \"M/E-1\", \"M/E-2\", \"M/E-3\", \"P/P\" */ int bank;", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::regex_search(codeOf(c.code), kBankWords), c.copy) << c.code;
}

}  // namespace
