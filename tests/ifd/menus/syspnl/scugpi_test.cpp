// The panel's GPI set-up rows through the parser: a put that passes the rule tables leaves as
// its panel message, one that breaks them logs the rule's text and sends nothing, and the
// panel's answers read back as hexadecimal text on their own path only.
#include "menus/syspnl/scugpi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/log.h"
#include "ifd/menus/fxupnl/pnl_rows_parser.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

const std::string kDevIf = "Engineering Setup@Panel@Device Interface@";
const std::string kIn = kDevIf + "GPI Input@";
const std::string kOut = kDevIf + "GPI Output@";
const std::string kFc = kDevIf + "FC Format Assign@";
const std::string kFire = kOut + "Test Fire";

// Byte 3 counts everything after it, four bytes of aid and command plus the data, so an input
// row's eight data bytes give 12. A write sets 0x80 in the command's high byte: 0x100D leaves as
// 90 0D.
Bytes pnl(int aid, int cmd, bool write, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, (uint8_t)aid, (uint8_t)((write ? 0x80 : 0) | cmd >> 8),
               (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

class ScuGpiRows : public PanelRowsTest {};

// Each put either leaves as its message or is refused with its rule's text in the log.
TEST_F(ScuGpiRows, PutsPassTheRulesOrAreRefusedWithTheirText)
{
    // The log file lies below this root, so it has to be laid out before the log is opened.
    TestRoot root;
    root.layOutBoard();
    // A level set in the caller's environment could keep the refusal texts out of the log.
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    // Each row function puts its own name before the rule's text, so a match also shows which
    // function refused the line.
    const std::string in = "pnl_enc_scu_gpiinassign: ", out = "pnl_enc_scu_gpioutassign: ",
                      fc = "pnl_enc_scu_fcactionassign: ";
    // Numbers are hexadecimal with or without 0x, parted by commas or spaces. The trigger is sent
    // as one byte and the others as two, high byte first, so 2,1D,10,601 on port 4 becomes 04 02
    // 00 1D 00 10 06 01. A line that breaks several rules logs the one checked first: with
    // register 5 and region 119 the region is reported, and only with a valid region does the
    // register come up.
    const struct {
        std::string line;
        // Limits are tried from both sides. With trigger 2 an output's width may reach 3C and 3D
        // is refused, and its timing may reach 2 and 3 is refused. Numbers left off at the end go
        // out as 0, but one too many refuses the line. In the path the converter comes before the
        // port and counts from 1; in the message the port comes first and the converter counts
        // from 0, so FC2@4 starts with 04 01.
        Bytes want;        // the message after the head; empty: refused
        std::string text;  // the refusal's log text
    } cases[] = {
        // Inputs: [port][trigger][action][register][region].
        {"put " + kIn + "3#0,1,0,110", {3, 0, 0, 1, 0, 0, 1, 0x10}, ""},
        {"put " + kIn + "3#0,1,0,119", {}, in + "Illegal Region NO.(no level)."},
        {"put " + kIn + "3#0,1,0,FFFF", {}, in + "Illegal Region NO.(no level)."},
        {"put " + kIn + "3#0,1,5,110", {}, in + "Register must be 0.(AT)"},
        {"put " + kIn + "3#0,1,5,119", {}, in + "Illegal Region NO.(no level)."},  // region first
        {"put " + kIn + "4#2,1D,10,601", {4, 2, 0, 0x1D, 0, 0x10, 6, 1}, ""},
        {"put " + kIn + "4#0x02,0x001D,0x0007,0x0603", {4, 2, 0, 0x1D, 0, 7, 6, 3}, ""},
        {"put " + kIn + "4#2 1d 7 630", {4, 2, 0, 0x1D, 0, 7, 6, 0x30}, ""},
        {"put " + kIn + "4#0,1D,10,601", {}, in + "Illegal Trigger Type for Aux Override."},
        {"put " + kIn + "4#2,1D,51,601", {}, in + "Illegal Primary Input No.."},
        {"put " + kIn + "4#2,1D,0,601", {}, in + "Illegal Primary Input No.."},
        {"put " + kIn + "4#3,1D,50,631", {}, in + "Illegal Region."},
        {"put " + kIn + "2#1,1002,1001", {2, 1, 0x10, 2, 0x10, 1, 0, 0}, ""},
        {"put " + kIn + "2#1,1002,1003", {}, in + "Illegal arg2."},
        {"put " + kIn + "2#1,1080,0,F001", {}, in + "arg1 must be 0.(VF)"},
        {"put " + kIn + "2#1,1080,1093,F001", {2, 1, 0x10, 0x80, 0x10, 0x93, 0xF0, 1}, ""},
        {"put " + kIn + "2#1,1080,1006,F001", {}, in + "Illegal Arg2"},
        {"put " + kIn + "2#1,1006,1005,F001", {2, 1, 0x10, 6, 0x10, 5, 0xF0, 1}, ""},
        {"put " + kIn + "2#1,1080,1093,0", {}, in + "Illegal Region No.(Trigger: Level)"},
        {"put " + kIn + "2#1,1080,1093,F000", {}, in + "Illegal Region No.(VF)"},
        {"put " + kIn + "2#1,0,5,0", {}, in + "arg1 and arg2 must be 0.(VF)"},
        {"put " + kIn + "2#1,0,5,F001", {}, in + "arg2 must be 0.(VF)"},
        {"put " + kIn + "2#1,1001,1002,F001", {}, in + "Region must be 0."},
        {"put " + kIn + "2#1,2,0,F001", {}, in + "Illegal Action NO."},
        {"put " + kIn + "5#4,1F,10,0", {5, 4, 0, 0x1F, 0, 0x10, 0, 0}, ""},
        {"put " + kIn + "5#4,1F,11,0", {}, in + "Illegal Prefs Button."},
        {"put " + kIn + "5#0,C,0,0", {}, in + "Illegal Register No.."},
        {"put " + kIn + "5#0,11,2,214", {5, 0, 0, 0x11, 0, 2, 2, 0x14}, ""},
        {"put " + kIn + "5#0,11,2,210", {}, in + "Illegal Region NO.(no level)."},
        {"put " + kIn + "5#0,25,0,728", {5, 0, 0, 0x25, 0, 0, 7, 0x28}, ""},
        {"put " + kIn + "5#0,25,0,711", {}, in + "Illegal Region NO.(no level)."},
        {"put " + kIn + "5#0,9,1,0", {}, in + "Register No. must be 0."},
        {"put " + kIn + "5#0,1E,0,0", {}, in + "Illegal Action NO.(no level)."},
        {"put " + kIn + "5#5,0,0,0", {}, in + "Illegal Trigger Type"},
        // Values that do not read: no digit, a field too many, a number beyond 16 bits.
        {"put " + kIn + "6#0xZZ", {}, in + "Illegal value [0xZZ]."},
        {"put " + kIn + "6#0x", {}, in + "Illegal value [0x]."},
        {"put " + kIn + "6#0,1,,110", {}, in + "Illegal value [0,1,,110]."},
        {"put " + kIn + "6#0,0,0,0,0", {}, in + "Illegal value [0,0,0,0,0]."},
        {"put " + kIn + "6#0,10001,0,0", {}, in + "Illegal value [0,10001,0,0]."},
        {"put " + kIn + "6#0,1;0,110", {}, in + "Illegal value [0,1;0,110]."},
        // Missing numbers count as 0.
        {"put " + kIn + "7#0", {7, 0, 0, 0, 0, 0, 0, 0}, ""},
        // Outputs: [port][trigger][action][register][width][timing][region].
        {"put " + kOut + "1#2,9,0,3C,2,0", {1, 2, 0, 9, 0, 0, 0, 0x3C, 0, 2, 0, 0}, ""},
        {"put " + kOut + "1#2,9,0,3D,2,0", {}, out + "Illegal Palse Width."},
        {"put " + kOut + "1#3,9,0,0,2,0", {}, out + "Illegal Palse Width."},
        {"put " + kOut + "1#2,9,0,3C,3,0", {}, out + "Illegal Palse Timing."},
        {"put " + kOut + "1#4,9,0,1,0,0", {}, out + "PULSE_WIDTH is not 0."},
        {"put " + kOut + "1#0,9,0,0,1,0", {}, out + "PULSE_TIMING is not 0."},
        {"put " + kOut + "1#2,9,0,3C,2", {1, 2, 0, 9, 0, 0, 0, 0x3C, 0, 2, 0, 0}, ""},
        {"put " + kOut + "1#2,9,0,3C,2,0,0", {}, out + "Illegal value [2,9,0,3C,2,0,0]."},
        {"put " + kOut + "2#1,28,0,0,0,0", {2, 1, 0, 0x28, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"put " + kOut + "2#0,28,0,0,0,0", {}, out + "Illegal Action No."},
        {"put " + kOut + "2#1,28,0,0,1,0", {}, out + "Palse Timing must be 0."},
        {"put " + kOut + "2#1,0,0,0,1,0", {}, out + "Palse Timing must be 0."},
        {"put " + kOut + "2#0,0,1,0,0,0", {}, out + "Register must be 0."},
        {"put " + kOut + "2#6,0,0,0,0,0", {}, out + "Illegal Trigger Type"},
        {"put " + kOut + "3#1,2,0,0,0,311", {3, 1, 0, 2, 0, 0, 0, 0, 0, 0, 3, 0x11}, ""},
        {"put " + kOut + "3#1,2,0,0,0,310", {}, out + "Illegal Region No."},
        {"put " + kOut + "3#1,2,0,1,0,311", {}, out + "Palse Width must be 0.(Trigger Type is Status)"},
        {"put " + kOut + "3#1,11,0,0,0,311", {}, out + "Illegal Register No.(Trigger Type is Status)"},
        {"put " + kOut + "3#1,9,0,0,0,0", {}, out + "Illegal Status No.(SCU)"},
        {"put " + kOut + "3#2,11,4,1,0,418", {3, 2, 0, 0x11, 0, 4, 0, 1, 0, 0, 4, 0x18}, ""},
        {"put " + kOut + "3#2,11,0,1,0,418", {}, out + "Illegal Register No."},
        {"put " + kOut + "3#2,11,4,1,0,430", {}, out + "Illegal Region NO"},
        {"put " + kOut + "3#0,1F,0,0,0,0", {}, out + "Illegal Prefs Button."},
        {"put " + kOut + "3#1,1F,3,0,0,0", {3, 1, 0, 0x1F, 0, 3, 0, 0, 0, 0, 0, 0}, ""},
        // Format converters: [port][FC number][action][second].
        {"put " + kFc + "FC2@4#1087,1080", {4, 1, 0x10, 0x87, 0x10, 0x80}, ""},
        {"put " + kFc + "FC1@8#0x1003,0x1004", {8, 0, 0x10, 3, 0x10, 4}, ""},
        {"put " + kFc + "FC1@1#1084,1080", {}, fc + "Illegal Action NO. = 1084"},
        {"put " + kFc + "FC1@1#1080,0", {}, fc + "Illegal Arg2"},
        {"put " + kFc + "FC1@1#1080,1080,1080", {}, fc + "Illegal value [1080,1080,1080]."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Many cases share one text, so only what is logged after this point may count for the
        // current line.
        const size_t seen = ReadFile(logPath).size();
        int r = 0;
        const Msgs got = sent(c.line, &r);
        if (c.want.empty()) {
            EXPECT_EQ(got, Msgs{});
            // A refusal must show in three ways: no message, a nonzero result and the rule's text
            // in the log.
            EXPECT_NE(r, 0);
            EXPECT_NE(ReadFile(logPath).substr(seen).find(c.text), std::string::npos);
        } else {
            // Inside this branch fc is a flag and hides the log prefix of the same name above. The
            // path alone tells which of the three commands the line must send.
            const bool fc = c.line.find("FC Format") != std::string::npos;
            const bool input = c.line.find("GPI Input") != std::string::npos;
            EXPECT_EQ(got, (Msgs{pnl(10, fc ? 0x105D : input ? 0x100D : 0x100E, true, c.want)}));
            EXPECT_EQ(r, 0);
        }
    }
    // InitInfo is shared by the whole program, so it goes back to its defaults for the tests that
    // follow.
    inifile_set_defaults(&InitInfo);
}

// The test fire takes a put or set of a decimal output 1 to 8 only, and logs nothing else.
TEST_F(ScuGpiRows, TestFireSendsItsOutputOnly)
{
    // Unlike the set-up rows, this one leaves under aid 11 and sends 1 followed by the output. 0
    // and 9 are the first numbers outside the range, and 3x shows that a digit followed by
    // anything else is not taken.
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"put " + kFire + "#8", {pnl(11, 0x0005, true, {1, 8})}},
        {"set " + kFire + "#1", {pnl(11, 0x0005, true, {1, 1})}},
        {"put " + kFire + "#9", {}},
        {"put " + kFire + "#0", {}},
        {"put " + kFire + "#3x", {}},
        {"put " + kFire + "#", {}},
        {"add " + kFire, {}},
        {"get " + kFire, {}},
        {"assign Knob1#" + kFire + "#", {}},
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        // The result has to be 0 exactly when a message is expected, so a line that is dropped
        // quietly with a success code fails too.
        EXPECT_EQ(r == 0, !c.want.empty()) << c.line;
        subscribe_clear_all();
    }
}

// The ids that carry no value: assign the port with the write bit, the reads the bare keys.
TEST_F(ScuGpiRows, OtherCommandIdsSendTheBareKeys)
{
    // Reads carry the port alone, or the port and the converter counted from 0. Ports 0 and 9 and
    // converter FC3 are just outside the tables, so nothing leaves for them.
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"get " + kIn + "5", {pnl(10, 0x100D, false, {5})}},
        {"read " + kOut + "8", {pnl(10, 0x100E, false, {8})}},
        {"add " + kFc + "FC2@3", {pnl(10, 0x105D, false, {3, 1})}},
        {"get " + kIn + "0", {}},
        {"get " + kIn + "9", {}},
        {"get " + kFc + "FC3@1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sent(c.line), c.want) << c.line;
        subscribe_clear_all();
    }
    // Calls the row's function without the parser, so that ids which no client line here produces
    // can be tried. The port is taken from num_arg1.
    ClientReqData_t req{};
    req.aid = 10;
    req.num_arg1 = 6;
    static const CmdArg_t row = {"6", 0, 0x100D, 0, nullptr, pnl_enc_scu_gpiinassign, nullptr, -1, 0, 0, 0};
    req.cmdargp = &row;
    // Of these ids only assign builds a message, the port with the write bit and no values. The
    // others have to return -1 and leave the chain null.
    for (int id : {CMD_ASSIGN, CMD_UNKNOWN, CMD_SUBSCRIBED, CMD_UNSUBSCRIBED, CMD_RAW, CMD_LOGIN}) {
        // Starts from null on each round, so a message left over from the previous id cannot be
        // taken for this one's.
        CmdData_t* chain = nullptr;
        req.cmdid = id;
        const int rc = pnl_enc_scu_gpiinassign(&req, &chain);
        // A null chain is turned into an empty list, which lets one comparison cover both
        // outcomes.
        const Bytes got = chain ? Bytes(chain->data, chain->data + chain->length) : Bytes{};
        EXPECT_EQ(got, id == CMD_ASSIGN ? pnl(10, 0x100D, true, {6}) : Bytes{}) << id;
        EXPECT_EQ(rc, id == CMD_ASSIGN ? 0 : -1) << id;
        cmddata_free(chain);
    }
}

// The panel's answer reaches the subscriber of its own port as hexadecimal text; another
// port's answer of the same command is not this path's.
TEST_F(ScuGpiRows, AnswersReadBackOnTheirOwnPath)
{
    // The keys at the front, port and converter number, are not part of the text. The trigger is
    // written with two digits and the 16-bit numbers with four, in lower case, so 03 02 00 1D 00
    // 10 06 01 on port 3 reads 0x02,0x001d,0x0010,0x0601.
    const struct {
        std::string path;
        int cmd;
        Bytes answer;
        std::string want;
    } cases[] = {
        {kIn + "3", 0x100D, {3, 2, 0, 0x1D, 0, 0x10, 6, 1}, "0x02,0x001d,0x0010,0x0601"},
        {kOut + "8", 0x100E, {8, 2, 0, 9, 0, 0, 0, 0x3C, 0, 2, 0, 0}, "0x02,0x0009,0x0000,0x003c,0x0002,0x0000"},
        {kFc + "FC2@1", 0x105D, {1, 1, 0x10, 0x87, 0x10, 0x80}, "0x1087,0x1080"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 4), 0) << c.path;
        // Clears away the read that the add sent and any line it already gave, so that the later
        // comparison sees the answers alone.
        TakePanelMessages();
        read_tallydata();
        TakeClientLines(4);
        Bytes other = c.answer;
        // Picks a port that differs from the case's own: 2 when that is 1, otherwise 1. The rest
        // of the answer stays the same, so only the port can tell the two apart.
        other[0] = (uint8_t)(other[0] == 1 ? 2 : 1);
        // The other port's answer goes in first. If it were taken for this path, the list below
        // would hold a line too many or the wrong one.
        for (const Bytes& a : {other, c.answer}) {
            Bytes m = pnl(10, c.cmd, true, a);
            // The message is passed in a buffer of full size, filled up with zeros; its own count
            // byte still gives the real length.
            m.resize(BRIDGE_MSG_MAX);
            ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
        }
        read_tallydata();
        EXPECT_EQ(TakeClientLines(4), (std::vector<std::string>{c.path + "#" + c.want + "\r\n"})) << c.path;
        // Unsubscribes the way a client would, then drops whatever this sent, so the next path
        // starts with empty queues.
        process_client_command(("remove " + c.path).c_str(), 4);
        TakePanelMessages();
        subscribe_clear_all();
    }
}

// Each readable row reads a place of its own: no two paths send one read.
TEST_F(ScuGpiRows, EveryRowReadsItsOwnPlace)
{
    // 8 + 9 + 16 rows make 33 paths, of which 32 send a read.
    const struct {
        std::string path;
        size_t rows;
    } families[] = {
        {kDevIf + "GPI Input", 8},
        {kDevIf + "GPI Output", 8 + 1},  // + Test Fire, which reads nothing
        {kDevIf + "FC Format Assign", 2 * 8},
    };
    // One map serves all three families, so a row that reads the place of another family's row is
    // found as well.
    std::map<Bytes, std::string> owner;
    for (const auto& f : families) {
        std::vector<std::string> paths;
        CollectRowPaths(RowTableAt(f.path), f.path + "@", &paths);
        EXPECT_EQ(paths.size(), f.rows) << f.path;
        for (const std::string& p : paths) {
            Msgs m = sent("get " + p);
            subscribe_clear_all();
            // This row is listed with the outputs but can only be written, so its get must send
            // nothing and has no place to enter.
            if (p == kFire) {
                EXPECT_EQ(m, Msgs{});
                continue;
            }
            ASSERT_EQ(m.size(), 1u) << p;
            // A read that is already in the map is not entered again; the iterator then points to
            // the path that had it first.
            auto [it, fresh] = owner.emplace(m[0], p);
            EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
        }
    }
}

}  // namespace

namespace {

// Every rule a check can name has a refusal text of this family.
TEST(ScuGpiRuleTexts, EveryRuleHasItsText)
{
    // The entry for no broken rule is an empty string rather than null, so it can be printed like
    // the others.
    EXPECT_STREQ(scu_gpi_rule_texts[GPI_OK], "");
    // GPI_RULES ends the numbering and is not a rule itself. A rule added before it needs a text
    // in the table at its own position.
    for (int r = GPI_OK + 1; r < GPI_RULES; ++r) {
        // Stops at a null entry, because strlen on the next line must not be given one.
        ASSERT_NE(scu_gpi_rule_texts[r], nullptr) << r;
        EXPECT_GT(strlen(scu_gpi_rule_texts[r]), 0u) << r;
    }
}

}  // namespace
