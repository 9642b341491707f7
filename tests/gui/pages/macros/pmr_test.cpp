// The panel macro file: the reader's line, comma and header rules, the bad files it refuses,
// the writer's header and line ends, and a refused or failed write keeping the old file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "pages/opkit/pmr.h"
#include "support/save_faults.h"
#include "support/testroot.h"

namespace {

struct Read {
    PmrList list;
    int n = 0;
    explicit Read(const std::string& text) { n = read_macro_text(text.data(), long(text.size()), list); }
    ~Read() { pmr_free(list); }
    const PanelMacroEvent* at(int i) const
    {
        const PanelMacroEvent* e = list.head;
        while (e && i--)
            e = e->next;
        return e;
    }
};

const char* kHeader = "PNL 0001PNL_0007.PMRMyMacro";

std::string file(const std::string& body, const char* eol = "\n") { return kHeader + std::string(eol) + body; }

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PmrSplitWord, RunsOfSeparatorsAreOneAndTheCutCharacterIsReported)
{
    struct Case {
        const char* seps;
        const char* text;
        int result;
        const char* field;
        const char* rest;
    } cases[] = {
        {",", "a,b", 1, "a", "b"},
        {",", "a,,,b", 1, "a", "b"},
        {",;", "a;,b", 0, "a", "b"},
        {",", "abc", -1, "abc", ""},
        {",", ",x", 1, "", "x"},
        {",", "a,", 1, "a", ""},
    };
    for (const Case& c : cases) {
        char buf[32];
        strcpy(buf, c.text);
        char* rest = nullptr;
        EXPECT_EQ(c.result, split_word(c.seps, buf, &rest)) << c.text;
        EXPECT_STREQ(c.field, buf) << c.text;
        EXPECT_STREQ(c.rest, rest) << c.text;
    }
}

TEST(PmrRead, EntryLinesAsTheFileGivesThem)
{
    struct Case {
        const char* line;
        int entries;
        const char* kind;
        const char* symbol;
        const char* values[4];
    } cases[] = {
        {"Event?,MECut,ME?,ME1", 1, "Event", "MECut", {"ME1", "", "", ""}},
        {"Event?,MECut,,ME?,ME1", 1, "Event", "MECut", {"ME1", "", "", ""}},
        {"Event?,MEXpt,ME?,ME2", 1, "Event", "MEXpt", {"ME2", "-", "-", "-"}},
        {"Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,12,VideoKey?,Video", 1, "Event", "MEXpt", {"ME1", "A", "12", "Video"}},
        {"Continue?,MEXpt,ME?,ME3", 1, "Continue", "MEXpt", {"ME3", "-", "-", "-"}},
        // The names are not compared: the position decides.
        {"Event?,MEXpt,X?,ME2,Y?,B", 1, "Event", "MEXpt", {"ME2", "B", "-", "-"}},
        // A field beginning with a blank ends the parameters; extra fields are ignored.
        {"Event?,MEXpt,ME?,ME2, MEBus?,A", 1, "Event", "MEXpt", {"ME2", "-", "-", "-"}},
        {"Event?,MECut,ME?,ME1,Extra?,1", 1, "Event", "MECut", {"ME1", "", "", ""}},
        {"Event?,PatternLimit,ME?,PP,Status?,On", 1, "Event", "PatternLimit", {"PP", "ToOff", "", ""}},
        {"Event?,PatternLimit,ME?,PP,Status?,Off", 1, "Event", "PatternLimit", {"PP", "ToOn", "", ""}},
        {"Event?,PatternLimit,ME?,PP,Status?,Any", 1, "Event", "PatternLimit", {"PP", "Any", "", ""}},
        {"#?,first,second", 1, "#", "", {"first", "", "", ""}},
        {"#?,abcdefghijklmnopqrst", 1, "#", "", {"abcdefghijklmnop", "", "", ""}},
        // An unknown symbol is kept without parameters (the writer refuses it).
        {"Event?,Blink,ME?,ME1", 1, "Event", "Blink", {"", "", "", ""}},
        {"Event?,MECut,", 1, "Event", "MECut", {"-", "", "", ""}},
        // Skipped lines: a symbol with nothing behind it, another first field, no comma.
        {"Event?,MECut", 0, nullptr, nullptr, {}},
        {"Snapshot,Region?,ME1", 0, nullptr, nullptr, {}},
        {"Event?", 0, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        Read r(file(c.line));
        ASSERT_EQ(c.entries, r.n) << c.line;
        if (!c.entries)
            continue;
        EXPECT_STREQ(c.kind, r.at(0)->kind) << c.line;
        EXPECT_STREQ(c.symbol, r.at(0)->symbol) << c.line;
        for (int p = 0; p < 4; p++)
            EXPECT_STREQ(c.values[p], r.at(0)->values[p]) << c.line << " value " << p;
    }
}

TEST(PmrRead, LongValuesAreCutTo128Characters)
{
    const std::string v(300, 'x');
    Read r(file("Event?,MECut,ME?," + v));
    ASSERT_EQ(1, r.n);
    EXPECT_EQ(std::string(128, 'x'), r.at(0)->values[0]);
}

TEST(PmrRead, BadFilesAreRefusedOrReadAsFarAsTheyGo)
{
    struct Case {
        std::string text;
        int result;
    } cases[] = {
        {"", -1},
        {std::string(1024, 'a') + "\n", -1},
        {file("Event?,MECut,ME?," + std::string(1010, 'x')), -1},
        {"PNL_0007.PMR\nEvent?,MECut,ME?,ME1\n", -1},
        {"\n\n" + std::string(kHeader) + "\n", 0},
        {kHeader, 0},
        {"\n\n\n", -1},
        {file(std::string(1023 - 17, 'x').insert(0, "Event?,MECut,ME?,")), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, Read(c.text).n) << c.text.substr(0, 40);
    // 1030 entries: 1024 kept, and the dropped ones counted for the operator.
    std::string many;
    for (int i = 0; i < 1030; i++)
        many += "Event?,MECut,ME?,ME1\n";
    Read r(file(many));
    EXPECT_EQ(1024, r.n);
    EXPECT_EQ(1024, r.list.count);
    EXPECT_EQ(6, MacroFileDropped);
}

TEST(PmrRead, HeaderIsCheckedByItsFixedColumns)
{
    struct Case {
        const char* line;
        int result;
    } cases[] = {
        {"PNL 0001PNL_0007.PMRMyMacro", 0},
        {"PNL 0001PNL_0007.PMR", 0},
        {"PNLx9999PNL_abcd.PMR", 0},
        {"PNL 0001PNL_0007.PM", -1},
        {"PNL_0007.PMR", -1},
        {"pnl 0001PNL_0007.PMR", -1},
        {"PNL 0001PNLx0007.PMR", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, check_macrofilename(c.line)) << c.line;
}

TEST(PmrRead, LineEndIsDecidedAtTheFirstCut)
{
    struct Case {
        std::string text;
        int kind;
    } cases[] = {
        {file("Event?,MECut,ME?,ME1\n", "\n"), 0},
        {file("Event?,MECut,ME?,ME1\r", "\r"), 1},
        {file("Event?,MECut,ME?,ME1\r\n", "\r\n"), 2},
        // Both occur somewhere: CR LF wins.
        {file("Event?,MECut,ME?,ME1\rEvent?,MECut,ME?,ME2\n", "\n"), 2},
        {kHeader, -1},
    };
    for (const Case& c : cases) {
        Read r(c.text);
        EXPECT_EQ(c.kind, OsType) << c.text;
    }
}

TEST(PmrSymbols, TableInvariants)
{
    for (int i = 0; i < PMR_SYMBOLS; i++) {
        const int n = get_param_count(EVNT[i]);
        EXPECT_GE(n, 1) << EVNT[i];
        for (int p = 0; p < n; p++) {
            EXPECT_STREQ(EVNT[i], SymbolParamTable[i][p].symbol);
            ASSERT_NE(nullptr, SymbolParamTable[i][p].list) << EVNT[i] << p;
            // Every list has a header row and an end mark.
            const PmrWord* w = SymbolParamTable[i][p].list;
            EXPECT_EQ(0, w[0].number);
            int k = 1;
            for (; w[k].number != -1 && k < 200; k++)
                EXPECT_EQ(k, w[k].number);
            EXPECT_GT(k, 1) << EVNT[i] << p;
        }
    }
    // Continuable and not continuable are the 41 symbols once each.
    int seen = 0;
    for (const char* s : Continue)
        seen += pmr_symbol_row(s) >= 0;
    for (const char* s : Continue_Gray)
        seen += pmr_symbol_row(s) >= 0;
    EXPECT_EQ(41, seen);
    for (const char* s : Continue)
        for (const char* g : Continue_Gray)
            EXPECT_STRNE(s, g);
    EXPECT_EQ(8, get_param_count("NextTransition"));
    EXPECT_EQ(-1, get_param_count("Nothing"));
    EXPECT_EQ(-1, get_param_count(""));
}

TEST(PmrSymbols, BindingFollowsTheSwitcherType)
{
    auto auxWords = [] {
        int n = 0;
        for (const PmrWord* w = SymbolParamTable[pmr_symbol_row("AuxXpt")][0].list + 1; w->number != -1; ++w)
            n++;
        return n;
    };
    pmr_bind_lists(512);
    EXPECT_EQ(87, auxWords());
    pmr_bind_lists(1024);
    EXPECT_EQ(87, auxWords());
    pmr_bind_lists(0);
    EXPECT_EQ(95, auxWords());
    EXPECT_EQ(PMR_ME_MP2, SymbolParamTable[pmr_symbol_row("MECut")][0].list);
    EXPECT_EQ(PMR_ME, SymbolParamTable[pmr_symbol_row("KeyCut")][0].list);
    EXPECT_EQ(PMR_Device, SymbolParamTable[pmr_symbol_row("FMLoop")][0].list);
    EXPECT_EQ(PMR_Region, SymbolParamTable[pmr_symbol_row("TimelineDirectionNormal")][0].list);
    EXPECT_EQ(PMR_Region_MP2, SymbolParamTable[pmr_symbol_row("TimelineDirectionReverse")][0].list);
    EXPECT_EQ(PMR_Region_TL_MP2, SymbolParamTable[pmr_symbol_row("TimelineRecall")][0].list);
}

class PmrWrite : public ::testing::Test {
protected:
    void SetUp() override { root_.mkdir(MacroEditDir); }
    void TearDown() override { pmr_free(list_); }
    std::string readBack(const std::string& text, int store, int from)
    {
        root_.write(MacroEditFile, text);
        int fd = pmr_open_work_file();
        EXPECT_GE(fd, 0);
        EXPECT_GE(read_macro_file(fd, list_), 0);
        close(fd);
        EXPECT_EQ(0, event_store_listA_process(list_, store, from));
        return slurp(root_.at(MacroEditFile));
    }
    TestRoot root_;
    PmrList list_;
};

TEST_F(PmrWrite, KeepsTheLineEndItWasReadWith)
{
    struct Case {
        const char* eol;
    } cases[] = {{"\r\n"}, {"\r"}, {"\n"}};
    for (const Case& c : cases) {
        const std::string in = file(std::string("Event?,MECut,ME?,ME1") + c.eol + "#?,note" + c.eol, c.eol);
        EXPECT_EQ(in, readBack(in, 6, 6));
    }
    // A new register's file is LF.
    ASSERT_EQ(0, pmr_create_new_file(5));
    EXPECT_EQ("PNL 0001PNL_0005.PMRMCRO5\n", slurp(root_.at(MacroEditFile)));
}

// A disk that fills up keeps the old work file whole, for a new register and a store alike, and
// leaves no part of the new one behind.
TEST_F(PmrWrite, AFullDiskKeepsTheOldWorkFile)
{
    const std::string in = file("Event?,MECut,ME?,ME1\n");
    root_.write(MacroEditFile, in);
    int fd = pmr_open_work_file();
    ASSERT_EQ(1, read_macro_file(fd, list_));
    close(fd);
    {
        DiskFullAfter full(16);
        EXPECT_EQ(-1, pmr_create_new_file(5));
        EXPECT_EQ(-1, event_store_listA_process(list_, 6, 6));
    }
    EXPECT_EQ(in, slurp(root_.at(MacroEditFile)));
    EXPECT_EQ(std::set<std::string>{"MacroEdit.PMR"}, FolderNames(root_.at(MacroEditDir))) << "no private file left";
}

TEST_F(PmrWrite, MissingValuesAreWrittenAndStableFromTheSecondWrite)
{
    const std::string first = readBack(file("Event?,MEXpt,ME?,ME2\n"), 6, 6);
    EXPECT_EQ(file("Event?,MEXpt,ME?,ME2,MEBus?,-,Xpt?,-,VideoKey?,-\n"), first);
    EXPECT_EQ(first, readBack(first, 6, 6));
}

TEST_F(PmrWrite, AnotherRegisterGetsItsOwnHeader)
{
    const std::string out = readBack(file("Event?,MECut,ME?,ME1\n"), 11, 6);
    EXPECT_EQ("PNL 0001PNL_0012.PMRMCRO12\nEvent?,MECut,ME?,ME1\n", out);
    EXPECT_EQ("0012", out.substr(12, 4));
}

TEST_F(PmrWrite, RefusedWriteKeepsTheOldFile)
{
    const std::string in = file("Event?,MECut,ME?,ME1\nEvent?,Blink,ME?,ME1\n");
    root_.write(MacroEditFile, in);
    int fd = pmr_open_work_file();
    ASSERT_EQ(2, read_macro_file(fd, list_));
    close(fd);
    EXPECT_EQ(-1, event_store_listA_process(list_, 6, 6));
    EXPECT_EQ(in, slurp(root_.at(MacroEditFile)));
    // An entry without a kind, and an empty list, are refused the same way.
    strcpy(list_.head->next->symbol, "MECut");
    list_.head->next->kind[0] = '\0';
    EXPECT_EQ(-1, event_store_listA_process(list_, 6, 6));
    PmrList empty;
    EXPECT_EQ(-1, event_store_listA_process(empty, 6, 6));
    EXPECT_EQ(in, slurp(root_.at(MacroEditFile)));
    // Without the work file nothing is written.
    root_.remove(MacroEditFile);
    list_.head->next->kind[0] = 'E';
    strcpy(list_.head->next->kind, "Event");
    EXPECT_EQ(-1, event_store_listA_process(list_, 6, 6));
    EXPECT_FALSE(root_.exists(MacroEditFile));
}

TEST_F(PmrWrite, WorkFolderIsOursAndLinksAreNotFollowed)
{
    struct stat st;
    root_.remove(MacroEditDir);
    ASSERT_EQ(0, pmr_work_dir());
    ASSERT_EQ(0, lstat(root_.at(MacroEditDir).c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    chmod(root_.at(MacroEditDir).c_str(), 0777);
    ASSERT_EQ(0, pmr_work_dir());
    ASSERT_EQ(0, lstat(root_.at(MacroEditDir).c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    // A link in place of the work file is not opened.
    root_.write("/tmp/elsewhere.PMR", std::string(kHeader) + "\n");
    ASSERT_EQ(0, symlink(root_.at("/tmp/elsewhere.PMR").c_str(), root_.at(MacroEditFile).c_str()));
    EXPECT_EQ(-1, pmr_open_work_file());
    // A link in place of the folder is refused.
    root_.remove(MacroEditFile);
    rmdir(root_.at(MacroEditDir).c_str());
    root_.mkdir("/tmp/other");
    ASSERT_EQ(0, symlink(root_.at("/tmp/other").c_str(), root_.at(MacroEditDir).c_str()));
    EXPECT_EQ(-1, pmr_work_dir());
    unlink(root_.at(MacroEditDir).c_str());
}

}  // namespace
