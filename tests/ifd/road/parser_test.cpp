// The text command parser against a test area of the tree: verbs, the walk, host prefixes,
// common words, limits, raw bytes and knob assignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {
std::vector<ClientReqData_t> gSeen;

int test_enc(ClientReqData_t* req, CmdData_t** out)
{
    gSeen.push_back(*req);
    if (req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)
        return 0;
    CmdData_t* n = cmddata_append(out);
    const uint8_t msg[] = {0, 4, 0, 4, 0, 0x63, 0, 1};
    memcpy(n->data, msg, sizeof msg);
    n->length = sizeof msg;
    return 0;
}
// A row that builds two messages from one relative step, as the multi-item encoders do.
int step_enc(ClientReqData_t* req, CmdData_t** out)
{
    for (int i = 0; i < 2; ++i) {
        uint16_t w = 0;
        if (client_diff_step16(req->value, &w, "step_enc") != SCV_STEP_OK)
            return -1;
        CmdData_t* n = cmddata_append(out);
        const uint8_t msg[] = {1, 3, 5, 1, 0xE2, 0x92, (uint8_t)(w >> 8), (uint8_t)w};
        memcpy(n->data, msg, sizeof msg);
        n->length = sizeof msg;
    }
    return 1;
}
int fail_enc(ClientReqData_t*, CmdData_t** out)
{
    cmddata_append(out);
    return -1;
}
// Refuses with a line of its own, a survivable one and a serious one.
int noisy_enc(ClientReqData_t* req, CmdData_t**)
{
    Log_Output(LOG_ERROR, 7, "noisy_enc: cannot [%s].", req->arg);
    Log_Output(LOG_SERIOUS, 7, "noisy_enc: serious [%s].", req->arg);
    return -1;
}
// A notice registration: add and remove change the client's bit; put is refused.
uint32_t gNoticeClients = 0;
int notice_enc(ClientReqData_t* req, CmdData_t**)
{
    if (req->cmdid == CMD_ADD || req->cmdid == CMD_REMOVE)
        return client_notice_registration(req, &gNoticeClients);
    return -1;
}

const CmdArg_t kLeafRows[] = {
    {"Leaf", CW(CW_NUMARG2, 7), 0x12, 0x34, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {"Other", CW(CW_KEYID, 2) | 0x01000000u, 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {"M/E-1", CW(CW_EA, 1), 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {"Broken", 0, 0, 0, nullptr, fail_enc, nullptr, -1, 0, 0, 0},
    {"Steps", 0, 0, 0, nullptr, step_enc, nullptr, -1, 0, 0, 0},
    {"NoEnc", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    {"Noisy", 0, 0, 0, nullptr, noisy_enc, nullptr, -1, 0, 0, 0},
    {"Notices", 0, 0, 0, nullptr, notice_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
const CmdArg_t kRootRows[] = {
    {"ParserTest", CW(CW_AID, 0x63), 0, 0, kLeafRows, nullptr, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
TreeArea gArea("", kRootRows);
// A second area joins the same root row from elsewhere.
const CmdArg_t kMoreRows[] = {
    {"Joined", 0, 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
TreeArea gMore("ParserTest", kMoreRows);
// A plain level registered first, then the same level with its own handler: the handler stays.
const CmdArg_t kMergedSub[] = {
    {"Below", 0, 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
const CmdArg_t kPlainLevel[] = {
    {"Merged", 0, 0, 0, kMergedSub, nullptr, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
const CmdArg_t kHandlerLevel[] = {
    {"Merged", 0, 0x21, 0x43, kMergedSub, test_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
TreeArea gPlainLevel("ParserTest", kPlainLevel);
TreeArea gHandlerLevel("ParserTest", kHandlerLevel);
// A row and a level of one name under one parent, registered in both orders: the second of
// each pair is refused, as the walk could never reach it.
const CmdArg_t kClashRow[] = {
    {"Clash", 0, 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {"Clash2", 0, 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
const CmdArg_t kClashLevel[] = {
    {"Clash", 0, 0, 0, kMergedSub, nullptr, nullptr, -1, 0, 0, 0},
    {"Clash3", 0, 0, 0, kMergedSub, nullptr, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
const CmdArg_t kClashRowLater[] = {
    {"Clash3", 0, 0, 0, nullptr, test_enc, nullptr, -1, 0, 0, 0},
    {"Clash2", 0, 0, 0, nullptr, fail_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
TreeArea gClashRow("ParserTest", kClashRow);
TreeArea gClashLevel("ParserTest", kClashLevel);
TreeArea gClashRowLater("ParserTest", kClashRowLater);

class Parser : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        initial_panel_sendqueue();
        sendpace_reset();
        subscribe_clear_all();
        ifd_install_hooks();
        procstatus_pnl = 129;
        gSeen.clear();
        parser_forget_refusals();
    }
    void TearDown() override
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
    }
    const ClientReqData_t& last() { return gSeen.back(); }
};

struct WalkCase {
    const char* line;
    int result;
    const char* arg;
    const char* value;
};

TEST_F(Parser, WalkTable)
{
    const WalkCase cases[] = {
        {"add ParserTest@Leaf", 0, "ParserTest@Leaf#", ""},
        {"add ParserTest@Leaf#", 0, "ParserTest@Leaf#", ""},
        {"add ParserTest@@Leaf", 0, "ParserTest@@Leaf#", ""},
        {"put ParserTest@Leaf##5", 0, "ParserTest@Leaf##5", "5"},
        {"put ParserTest@Leaf#a b", 0, "ParserTest@Leaf#a b", "a b"},
        {"get ParserTest@Leaf#5", 0, "ParserTest@Leaf#5#", "5#"},
        {"default ParserTest@Leaf#5", 0, "ParserTest@Leaf#5#", "5#"},
        {"put ParserTest@Leaf", -1, nullptr, nullptr},   // no separator after the last word
        {"add ParserTest@Nothing", -1, nullptr, nullptr},
        {"add Parsertest@Leaf", -1, nullptr, nullptr},   // names are case-sensitive
        {"ADD ParserTest@Leaf", -1, nullptr, nullptr},   // so are verbs
        {"add", -1, nullptr, nullptr},                   // a verb alone
        {"add @ParserTest@Leaf", -1, nullptr, nullptr},
        {"add ParserTest@NoEnc", -1, nullptr, nullptr},
        {"put ParserTest@Broken#1", -1, nullptr, nullptr},
        {"put ParserTest@Joined#1", 0, "ParserTest@Joined#1", "1"},
        {"put ParserTest@Merged#1", 0, "ParserTest@Merged#1", "1"},
        {"put ParserTest@Merged@Below#1", 0, "ParserTest@Merged@Below#1", "1"},
        {"put 32@ParserTest@Leaf#1", 0, "32@ParserTest@Leaf#1", "1"},
        {"login x", 0, nullptr, nullptr},
    };
    for (const WalkCase& c : cases) {
        gSeen.clear();
        EXPECT_EQ(process_client_command(c.line, 0), c.result) << c.line;
        if (c.arg) {
            ASSERT_FALSE(gSeen.empty()) << c.line;
            EXPECT_STREQ(gSeen.front().arg, c.arg) << c.line;
            EXPECT_STREQ(gSeen.front().value, c.value) << c.line;
        } else if (c.result == -1) {
            EXPECT_TRUE(gSeen.empty()) << c.line;
        }
    }
    subscribe_clear_all();
}

TEST_F(Parser, CommonWordsAndHostPrefix)
{
    ASSERT_EQ(process_client_command("put 1@ParserTest@Other#x", 3), 0);
    const ClientReqData_t& r = gSeen.front();
    EXPECT_EQ(r.hostinfo, 1);
    EXPECT_EQ(r.sendhostinfo & 0x8000, 0x8000);
    EXPECT_EQ(r.aid, 0x63);
    EXPECT_EQ(r.keyid, 2);
    EXPECT_EQ(r.fxu_sendcm, 0x100);
    EXPECT_EQ(r.cid, 3);
    EXPECT_EQ(r.cmdid, CMD_PUT);
    ASSERT_EQ(process_client_command("put ParserTest@M/E-1#x", 0), 0);
    EXPECT_EQ(last().pid, 3);
    EXPECT_EQ(last().ea, 1);
    EXPECT_EQ(last().hostinfo, 0);  // the static request is cleared for every line
}

TEST_F(Parser, OverlongPathAndValueAreCut)
{
    std::string v(3000, 'v');
    ASSERT_EQ(process_client_command(("put ParserTest@Leaf#" + v).c_str(), 0), 0);
    EXPECT_EQ(strlen(last().arg), (size_t)REQ_ARG_SIZE - 1);
    EXPECT_EQ(strlen(last().value), (size_t)REQ_VALUE_SIZE - 1);
    std::string p = "add ";
    for (int i = 0; i < 3000; ++i)
        p += "ParserTest@";
    EXPECT_EQ(process_client_command(p.c_str(), 0), -1);
}

TEST_F(Parser, RawBytesAreQueuedAsGiven)
{
    ASSERT_EQ(process_client_command("raw 00 01 02", 0), 0);
    ASSERT_NE(Panelsendqueue.head, nullptr);
    const uint8_t* d = (const uint8_t*)Panelsendqueue.head->data;
    ASSERT_EQ(Panelsendqueue.head->length, 5);
    EXPECT_EQ(d[0], 0x00);
    EXPECT_EQ(d[1], 0x03);
    EXPECT_EQ(d[2], 0x00);
    EXPECT_EQ(d[3], 0x01);
    EXPECT_EQ(d[4], 0x02);
    initial_panel_sendqueue();
    std::string many = "raw";
    for (int i = 0; i < 2000; ++i)
        many += " 100";  // low 8 bits of each word
    ASSERT_EQ(process_client_command(many.c_str(), 0), 0);
    ASSERT_NE(Panelsendqueue.head, nullptr);
    EXPECT_EQ(Panelsendqueue.head->length, RAW_MAX_BYTES + 2);
}

TEST_F(Parser, AssignWrapsAKnobMessage)
{
    ASSERT_EQ(process_client_command("assign Knob2#ParserTest@Leaf#", 0), 0);
    ASSERT_NE(Panelsendqueue.head, nullptr);
    const uint8_t* d = (const uint8_t*)Panelsendqueue.head->data;
    EXPECT_EQ(Panelsendqueue.head->length, 9 + 8);
    EXPECT_EQ(d[3], 4);
    EXPECT_EQ(d[7], 4);
    EXPECT_EQ(d[8], 2);
    EXPECT_EQ(Knobdmb[2].cmdid, CMD_ASSIGN);
    initial_panel_sendqueue();
    memset(&Knobdmb, 0, sizeof Knobdmb);
    ASSERT_EQ(process_client_command("assign TenKey#ParserTest@Leaf#", 0), 0);
    EXPECT_NE(Panelsendqueue.head, nullptr);
    for (const ClientReqData_t& k : Knobdmb)
        EXPECT_EQ(k.cmdid, 0);
    EXPECT_EQ(process_client_command("assign Knob9#ParserTest@Leaf#", 0), -1);
}

// "null" is no path: it binds the knob to nothing. The record goes (nothing re-sends it) and the
// panel gets the knob's assignment without messages, whatever ends the line.
TEST_F(Parser, AssignNullReleasesTheKnob)
{
    const std::vector<uint8_t> released = {0, 7, 0, 4, 0, 3, 0, 4, 2};
    for (const char* line : {"assign Knob2#null", "assign Knob2#null\r\n"}) {
        SCOPED_TRACE(line);
        ASSERT_EQ(process_client_command("assign Knob2#ParserTest@Leaf#", 0), 0);
        ASSERT_EQ(Knobdmb[2].cmdid, CMD_ASSIGN);
        Knobdmb[3] = Knobdmb[2];
        Knobdmb[3].knobid = 3;
        initial_panel_sendqueue();
        size_t encoded = gSeen.size();
        ASSERT_EQ(process_client_command(line, 0), 0);
        EXPECT_EQ(gSeen.size(), encoded);  // no row is asked
        ASSERT_NE(Panelsendqueue.head, nullptr);
        const uint8_t* d = (const uint8_t*)Panelsendqueue.head->data;
        EXPECT_EQ(std::vector<uint8_t>(d, d + Panelsendqueue.head->length), released);
        EXPECT_EQ(Panelsendqueue.head->next, nullptr);
        EXPECT_EQ(Knobdmb[2].cmdid, 0);
        EXPECT_EQ(Knobdmb[2].cmdargp, nullptr);
        EXPECT_EQ(Knobdmb[3].cmdid, CMD_ASSIGN);  // the other knobs keep theirs
        initial_panel_sendqueue();
    }
    memset(&Knobdmb, 0, sizeof Knobdmb);
    ASSERT_EQ(process_client_command("assign TenKey#null", 0), 0);
    ASSERT_NE(Panelsendqueue.head, nullptr);
    EXPECT_EQ(((const uint8_t*)Panelsendqueue.head->data)[8], 5);
    initial_panel_sendqueue();
    // Not a release: an unknown knob, and "null" as part of a longer word.
    EXPECT_EQ(process_client_command("assign Knob9#null", 0), -1);
    EXPECT_EQ(process_client_command("assign Knob1#nullx", 0), -1);
    EXPECT_EQ(process_client_command("assign Knob1#null@Leaf", 0), -1);
    EXPECT_EQ(Panelsendqueue.head, nullptr);
}

// A refused relative step names itself in one log line, however many messages its row builds
// from it, and the next request's refusal gets its own line.
TEST_F(Parser, ARefusedStepIsLoggedOnceARequest)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    auto count = [&](const std::string& text) { return CountInFile(logPath, text); };
    const std::string bad = "step_enc: bad relative value [";
    EXPECT_EQ(process_client_command("put ParserTest@Steps#diff99999", 7), -1);
    EXPECT_EQ(count(bad + "diff99999]."), 1);
    EXPECT_EQ(process_client_command("put ParserTest@Steps#diff\x1b[2J", 7), -1);
    EXPECT_EQ(count(bad + "diff\\x1B[2J]."), 1);
    // The same refused line again is refused quietly, like any line refused before.
    EXPECT_EQ(process_client_command("put ParserTest@Steps#diff99999", 7), -1);
    EXPECT_EQ(count(bad + "diff99999]."), 1);
    EXPECT_EQ(process_client_command("put ParserTest@Steps#diff-8.00", 7), 0);
    EXPECT_EQ(count(bad), 2);
    inifile_set_defaults(&InitInfo);
}

TEST_F(Parser, Tokenizers)
{
    char t1[] = "ab@@#cd";
    char* next;
    EXPECT_EQ(word_abstraction("#@", t1, &next), 0);
    EXPECT_STREQ(t1, "ab");
    EXPECT_STREQ(next, "cd");
    char t2[] = "ab##cd";
    EXPECT_EQ(one_word_abstraction("#@", t2, &next), 1);
    EXPECT_STREQ(next, "#cd");
    char t3[] = "abcd";
    EXPECT_EQ(word_abstraction("#@", t3, &next), -1);
    EXPECT_EQ(*next, '\0');
}

TEST_F(Parser, TreeHasHostPrefixesAndRegisteredRows)
{
    const CmdArg_t* root = Topmenu_tbl();
    EXPECT_STREQ(root[0].name, "0");
    EXPECT_EQ(root[0].sub, root);
    int rows = 0;
    bool info = false;
    for (const CmdArg_t* r = root; r->name; ++r, ++rows)
        info = info || strcmp(r->name, "Info") == 0;
    EXPECT_TRUE(info);
    EXPECT_GT(tree_row_count(), rows);
}
TEST_F(Parser, ANameTakenBelowAParentIsRefusedLater)
{
    const CmdArg_t* level = nullptr;
    for (const CmdArg_t* r = Topmenu_tbl(); r->name && !level; ++r)
        if (strcmp(r->name, "ParserTest") == 0) level = r->sub;
    ASSERT_NE(level, nullptr);
    for (const char* name : {"Clash", "Clash2", "Clash3"}) {
        int n = 0;
        for (const CmdArg_t* r = level; r->name; ++r) n += strcmp(r->name, name) == 0;
        EXPECT_EQ(n, 1) << name;
    }
    EXPECT_EQ(process_client_command("put ParserTest@Clash#1", 0), 0);        // the row
    EXPECT_EQ(process_client_command("put ParserTest@Clash@Below#1", 0), -1);
    EXPECT_EQ(process_client_command("put ParserTest@Clash2#1", 0), 0);       // not fail_enc
    EXPECT_EQ(process_client_command("put ParserTest@Clash3@Below#1", 0), 0); // the level
    EXPECT_EQ(process_client_command("put ParserTest@Clash3#1", 0), -1);
}

// Every refused line leaves one line in the daemon log at its usual level: the client, why, and
// the line cut short with its control bytes written out.
TEST_F(Parser, RefusedLinesAreLoggedOnceWithClientAndLine)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);  // the settings' level (2)
    const std::string logPath = root.at("/var/log2/Tessind.log");
    std::string longLine = "put ParserTest@" + std::string(400, 'x') + "#1";
    struct {
        std::string line;
        const char* why;
        std::string shown;  // what the log line shows of it
    } cases[] = {
        {"BOGUS ParserTest@Leaf#1", "unknown command", "[BOGUS ParserTest@Leaf#1]."},
        {"PUT ParserTest@Leaf#1", "unknown command", "[PUT ParserTest@Leaf#1]."},
        {"add", "unknown command", "[add]."},
        {"put ParserTest@Nowhere#1", "path not walked", "[put ParserTest@Nowhere#1]."},
        {"put ParserTest@Leaf", "path not walked", "[put ParserTest@Leaf]."},
        {"assign Knob9#ParserTest@Leaf#", "path not walked", "[assign Knob9#ParserTest@Leaf#]."},
        {"put ParserTest@Broken#1", "refused by the row", "[put ParserTest@Broken#1]."},
        {"put ParserTest@No\x01\x1b[31m%s%n\\#1", "path not walked",
         "[put ParserTest@No\\x01\\x1B[31m%s%n\\x5C#1]."},
        {"put ParserTest@L\xc3\xa9" "af#1", "path not walked", "[put ParserTest@L\\xC3\\xA9af#1]."},
        {"put ParserTest@Broken#\x1b[2J", "refused by the row", "[put ParserTest@Broken#\\x1B[2J]."},
        {longLine, "path not walked", "[" + longLine.substr(0, 160) + "]...."},
    };
    size_t seen = ReadFile(logPath).size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(process_client_command(c.line.c_str(), 7), -1);
        std::string added = ReadFile(logPath).substr(seen);
        seen += added.size();
        std::string want = std::string("process_client_command: (cid == [7]): ") + c.why + ", line " + c.shown;
        size_t at = added.find(want);
        EXPECT_NE(at, std::string::npos) << added;
        EXPECT_EQ(added.find("line [", at + want.size()), std::string::npos) << "logged twice: " << added;
        for (char ch : added)
            EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << (int)ch;
    }
    // An accepted line leaves no such line.
    EXPECT_EQ(process_client_command("put ParserTest@Leaf#1", 7), 0);
    EXPECT_EQ(ReadFile(logPath).substr(seen).find("(cid == [7])"), std::string::npos);
    inifile_set_defaults(&InitInfo);
}

// A page sends the same lines each time it opens: a path refused once is refused again
// without a word (the walk's, the row's and the dump's lines alike); a serious line still shows,
// and a put's refused value is news each time it differs.
TEST_F(Parser, APathRefusedOnceIsRefusedQuietlyAfterwards)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    const std::vector<std::string> page = {
        "add ParserTest@Nowhere", "remove ParserTest@Nowhere", "read ParserTest@Nowhere#",
        "add ParserTest@Broken",  "remove ParserTest@Broken",  "add ParserTest@Noisy",
        "put ParserTest@Broken#1",
    };
    size_t seen = ReadFile(logPath).size();
    for (const auto& l : page)
        EXPECT_EQ(process_client_command(l.c_str(), 3), -1) << l;
    std::string first = ReadFile(logPath).substr(seen);
    seen += first.size();
    for (const char* shown : {"path not walked, line [add ParserTest@Nowhere]",
                              "refused by the row, line [add ParserTest@Broken]",
                              "refused by the row, line [add ParserTest@Noisy]",
                              "refused by the row, line [put ParserTest@Broken#1]", "data->arg",
                              "noisy_enc: cannot", "noisy_enc: serious"})
        EXPECT_NE(first.find(shown), std::string::npos) << shown << "\n" << first;
    // One line for a path, whichever verb came first.
    EXPECT_EQ(first.find("ParserTest@Nowhere]", first.find("ParserTest@Nowhere]") + 1), std::string::npos)
        << first;
    EXPECT_EQ(first.find("[remove ParserTest@Broken]"), std::string::npos) << first;

    for (int visit = 0; visit < 3; ++visit)
        for (const auto& l : page)
            EXPECT_EQ(process_client_command(l.c_str(), 3), -1) << l;
    std::string again = ReadFile(logPath).substr(seen);
    seen += again.size();
    EXPECT_EQ(again.find("(cid == [3])"), std::string::npos) << again;
    EXPECT_EQ(again.find("data->"), std::string::npos) << again;
    EXPECT_EQ(again.find("noisy_enc: cannot"), std::string::npos) << again;
    size_t serious = 0;
    for (size_t at = again.find("noisy_enc: serious"); at != std::string::npos;
         at = again.find("noisy_enc: serious", at + 1))
        ++serious;
    EXPECT_EQ(serious, 3u) << again;

    EXPECT_EQ(process_client_command("put ParserTest@Broken#2", 3), -1);
    EXPECT_NE(ReadFile(logPath).substr(seen).find("line [put ParserTest@Broken#2]"), std::string::npos);
    // The quiet refusal left the log's other lines alone.
    EXPECT_EQ(process_client_command("BOGUS ParserTest@Leaf#1", 3), -1);
    EXPECT_NE(ReadFile(logPath).substr(seen).find("unknown command"), std::string::npos);
    inifile_set_defaults(&InitInfo);
}

long long gFakeMs = 0;
long long fakeNow() { return gFakeMs; }

// One client sending garbage gets the bucket's lines, then one count a minute; another client's
// refusal still shows at once, and a client whose bucket refilled is heard again.
TEST_F(Parser, AClientFloodingBadLinesIsCountedNotLoggedLineByLine)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    gFakeMs = 1000000;
    parser_set_clock(fakeNow);
    const size_t before = ReadFile(logPath).size();
    const int flood = 3 * kClientRefusalBurst;
    for (int i = 0; i < flood; ++i) {
        const std::string line = (i % 2 ? "put ParserTest@Gone" : "BOGUS ") + std::to_string(i) + "#1";
        EXPECT_EQ(process_client_command(line.c_str(), 9), -1);
    }
    std::string added = ReadFile(logPath).substr(before);
    EXPECT_EQ(Count(added, "(cid == [9]): path not walked") + Count(added, "(cid == [9]): unknown command, line"),
              (size_t)kClientRefusalBurst);
    // Another client is heard.
    EXPECT_EQ(process_client_command("put ParserTest@Broken#7", 7), -1);
    EXPECT_EQ(Count(ReadFile(logPath).substr(before), "(cid == [7]): refused by the row, line [put ParserTest@Broken#7]"), 1u);
    // The count comes once a minute after its first line, not before.
    gFakeMs += 30000;
    parser_flush_client_refusals();
    EXPECT_EQ(Count(ReadFile(logPath).substr(before), "more refused lines"), 0u);
    gFakeMs += 31000;
    parser_flush_client_refusals();
    parser_flush_client_refusals();
    added = ReadFile(logPath).substr(before);
    EXPECT_EQ(Count(added, "process_client_command: (cid == [9]): [" + std::to_string(flood - kClientRefusalBurst) +
                               "] more refused lines not logged in [61] s."),
              1u)
        << added.substr(added.size() > 2000 ? added.size() - 2000 : 0);
    // The whole flood left a bounded log: the bucket's lines and the count.
    EXPECT_LT(added.size(), (size_t)kClientRefusalBurst * 400);
    // A minute refilled part of the bucket: the client is heard again.
    EXPECT_EQ(process_client_command("put ParserTest@Broken#8", 9), -1);
    EXPECT_EQ(Count(ReadFile(logPath).substr(before), "(cid == [9]): refused by the row, line [put ParserTest@Broken#8]"), 1u);
    parser_set_clock(nullptr);
    inifile_set_defaults(&InitInfo);
}

// A row that registers its client for notices answers -1 so that nothing is subscribed or sent:
// the line was served, so it leaves no refusal, each time it comes. What the row refuses still
// shows, and so does a registration of a client id that has no bit.
TEST_F(Parser, ANoticeRegistrationIsNotLoggedAsRefused)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    gNoticeClients = 0;
    const struct {
        const char* line;
        int cid;
        uint32_t clients;  // the bitmap afterwards
        bool refused;
    } cases[] = {
        {"add ParserTest@Notices", 3, 1u << 3, false},
        {"add ParserTest@Notices", 5, 1u << 3 | 1u << 5, false},
        {"add ParserTest@Notices", 5, 1u << 3 | 1u << 5, false},
        {"remove ParserTest@Notices", 3, 1u << 5, false},
        {"put ParserTest@Notices#1", 3, 1u << 5, true},
        {"add ParserTest@Notices", 32, 1u << 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " cid " + std::to_string(c.cid));
        parser_forget_refusals();
        size_t seen = ReadFile(logPath).size();
        EXPECT_EQ(process_client_command(c.line, c.cid), -1);
        EXPECT_EQ(gNoticeClients, c.clients);
        const std::string added = ReadFile(logPath).substr(seen);
        EXPECT_EQ(added.find("refused by the row, line [" + std::string(c.line) + "]") != std::string::npos,
                  c.refused)
            << added;
    }
    gNoticeClients = 0;
    inifile_set_defaults(&InitInfo);
}

}  // namespace
