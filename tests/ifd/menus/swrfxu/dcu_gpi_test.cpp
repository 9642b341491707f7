// The DCU's port configuration and GPI action rows through the parser: a put that the unit
// takes leaves as its panel message on the command of its DCU, one that breaks a rule logs the
// rule's text and sends nothing, and the panel's answers read back as hexadecimal text.
#include "menus/swrfxu/dcu_gpi.h"

#include <gtest/gtest.h>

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

const std::string kEng = "Engineering Setup@";
const std::string kIn1 = kEng + "DCU1@Input Config@", kIn2 = kEng + "DCU2@Input Config@";
const std::string kOut1 = kEng + "DCU1@Output Config@", kOut2 = kEng + "DCU2@Output Config@";
const std::string kGin = kEng + "DCU@GPI Input Assign@", kGout = kEng + "DCU@GPI Output Assign@";
const std::string kFc = kEng + "DCU@FC Format Assign@", kFire = kGout + "Test Fire";

Bytes pnl(int aid, int cmd, bool write, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, (uint8_t)aid, (uint8_t)((write ? 0x80 : 0) | cmd >> 8),
               (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

class DcuGpiRows : public PanelRowsTest {
protected:
    // Each case's line either sends want (aid 12 on cmd) or is refused with text in the log.
    struct Put {
        std::string line;
        int cmd;
        Bytes want;  // the data after the command; empty: refused
        std::string text;
    };
    void check(const std::vector<Put>& cases)
    {
        TestRoot root;
        root.layOutBoard();
        unsetenv("LOGLEVEL");
        ASSERT_EQ(log_initialize(), 0);
        const std::string logPath = root.at("/var/log2/Tessind.log");
        for (const Put& c : cases) {
            SCOPED_TRACE(c.line);
            const size_t seen = ReadFile(logPath).size();
            int r = 0;
            const Msgs got = sent(c.line, &r);
            if (c.want.empty()) {
                EXPECT_EQ(got, Msgs{});
                EXPECT_NE(r, 0);
                EXPECT_NE(ReadFile(logPath).substr(seen).find(c.text + "\n"), std::string::npos);
            } else {
                EXPECT_EQ(got, (Msgs{pnl(12, c.cmd, true, c.want)}));
                EXPECT_EQ(r, 0);
            }
        }
        inifile_set_defaults(&InitInfo);
    }
};

const std::string kInConf = "pnl_enc_dcu_inputconf: ", kOutConf = "pnl_enc_dcu_outputconf: ";
const std::string kGinW = "pnl_enc_dcu_gpiinassign: ", kGoutW = "pnl_enc_dcu_gpioutassign: ",
                  kFcW = "pnl_enc_dcu_fcactionassign: ";

// The port codes a client may set: a GPI 1 to 50 or none, on the command of the row's DCU.
TEST_F(DcuGpiRows, PortConfigurationTakesGpiCodesOnItsDcu)
{
    check({
        {"put " + kIn2 + "7#5", 0x2010, {7, 5}, ""},
        {"put " + kIn1 + "102#0x32", 0x2000, {102, 0x32}, ""},
        {"set " + kIn1 + "1#FF", 0x2000, {1, 0xFF}, ""},
        {"put " + kIn1 + "7#0x80", 0, {}, kInConf + "Can't change Input Assign Type"},
        {"put " + kIn2 + "7#81", 0, {}, kInConf + "Can't change Input Assign Type"},
        {"put " + kIn1 + "7#0x33", 0, {}, kInConf + "Illegal Input Assign Type"},
        {"put " + kIn1 + "7#0", 0, {}, kInConf + "Illegal Input Assign Type"},
        {"put " + kIn1 + "7#7F", 0, {}, kInConf + "Illegal Input Assign Type"},
        {"put " + kIn1 + "7#FE", 0, {}, kInConf + "Illegal Input Assign Type"},
        {"put " + kIn1 + "7#0xZZ", 0, {}, kInConf + "Illegal value [0xZZ]."},
        {"put " + kIn1 + "7#0x", 0, {}, kInConf + "Illegal value [0x]."},
        {"put " + kIn1 + "7#5,6", 0, {}, kInConf + "Illegal value [5,6]."},
        {"put " + kOut1 + "270#1", 0x2400, {1, 0x0E, 1}, ""},
        {"put " + kOut2 + "1#0xFF", 0x2410, {0, 1, 0xFF}, ""},
        {"put " + kOut2 + "55#80", 0, {}, kOutConf + "Can't change Output Assign Type"},
        {"put " + kOut1 + "55#82", 0, {}, kOutConf + "Illegal Output Assign Type"},
    });
}

// Each GPI input rule, in the order the unit applies them.
TEST_F(DcuGpiRows, GpiInputsPassTheRulesOrAreRefusedWithTheirText)
{
    const int c = 0x2100;
    check({
        // [gpi][trigger][target][action][register][region]
        {"put " + kGin + "3#0x02,0x02,0x001D,0x0011,0x0605", c, {3, 2, 2, 0, 0x1D, 0, 0x11, 6, 5}, ""},
        {"put " + kGin + "1#2,0,1,0,110", c, {1, 2, 0, 0, 1, 0, 0, 1, 0x10}, ""},
        {"put " + kGin + "1#2,0,1,0,0", {}, {}, kGinW + "Illegal Region NO.(no level)."},
        {"put " + kGin + "1#2,0,1,1,119", {}, {}, kGinW + "Illegal Region NO.(no level)."},  // region first
        {"put " + kGin + "1#2,0,2,1,430", {}, {}, kGinW + "Register must be 0.(AT)"},
        {"put " + kGin + "1#2,5,1,0,110", {}, {}, kGinW + "Illegal Target Type"},
        {"put " + kGin + "1#1,5,1080,1093,F001", {}, {}, kGinW + "Illegal Target Type"},
        {"put " + kGin + "1#5,0,0,0,0", {}, {}, kGinW + "Illegal Trigger Type"},
        // Level trigger: the region's rule, then the action's.
        {"put " + kGin + "2#1,1,1004,1003,200", c, {2, 1, 1, 0x10, 4, 0x10, 3, 2, 0}, ""},
        {"put " + kGin + "2#1,1,1004,1080,200", {}, {}, kGinW + "Illegal Region No.(VF)"},
        {"put " + kGin + "2#1,0,1080,0,F001", {}, {}, kGinW + "arg1 must be 0.(VF)"},
        {"put " + kGin + "2#1,0,1080,1093,F001", c, {2, 1, 0, 0x10, 0x80, 0x10, 0x93, 0xF0, 1}, ""},
        {"put " + kGin + "2#1,0,1080,1005,F000", {}, {}, kGinW + "Illegal arg2.(VF)"},
        {"put " + kGin + "2#1,0,0,0,1000", {}, {}, kGinW + "FXU Bitmap is 0."},
        {"put " + kGin + "2#1,4,1001,1002,1005", c, {2, 1, 4, 0x10, 1, 0x10, 2, 0x10, 5}, ""},
        {"put " + kGin + "2#1,4,1001,1003,1005", {}, {}, kGinW + "Illegal arg2.(VF)"},
        {"put " + kGin + "2#1,0,1080,1093,0", {}, {}, kGinW + "arg1 and arg2 must be 0.(VF)"},
        {"put " + kGin + "2#1,0,0,5,0", {}, {}, kGinW + "arg1 and arg2 must be 0.(VF)"},
        {"put " + kGin + "2#1,0,0,0,0", c, {2, 1, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"put " + kGin + "2#1,0,0,5,F001", {}, {}, kGinW + "arg2 must be 0.(VF)"},
        {"put " + kGin + "2#1,0,0,0,F001", {}, {}, kGinW + "Illegal Region No.(VF)"},
        {"put " + kGin + "2#1,0,105,0,0", c, {2, 1, 0, 1, 5, 0, 0, 0, 0}, ""},
        {"put " + kGin + "2#1,0,105,1,0", {}, {}, kGinW + "arg2 must be 0."},
        {"put " + kGin + "2#1,0,1006,1005,F001", c, {2, 1, 0, 0x10, 6, 0x10, 5, 0xF0, 1}, ""},
        {"put " + kGin + "2#1,0,1006,1080,F001", {}, {}, kGinW + "Illegal Arg2"},
        {"put " + kGin + "2#1,0,10A,0,F001", {}, {}, kGinW + "Illegal Action NO."},
        {"put " + kGin + "2#1,0,0,0,500", {}, {}, kGinW + "Illegal Region No."},
        // Edge and plain triggers.
        {"put " + kGin + "4#0,1,1D,10,601", {}, {}, kGinW + "Illegal Trigger Type for Aux Override."},
        {"put " + kGin + "4#4,1,1D,0,631", {}, {}, kGinW + "Illegal Trigger Type for Aux Override."},
        {"put " + kGin + "4#3,1,1D,51,631", {}, {}, kGinW + "Illegal Primary Input No.."},
        {"put " + kGin + "4#3,1,1D,50,631", {}, {}, kGinW + "Illegal Region."},
        {"put " + kGin + "4#3,1,1D,50,630", c, {4, 3, 1, 0, 0x1D, 0, 0x50, 6, 0x30}, ""},
        {"put " + kGin + "5#0,0,1C,1,0", {}, {}, kGinW + "Register must be 0."},
        {"put " + kGin + "5#4,0,3,0,1", {}, {}, kGinW + "Region must be 0."},
        {"put " + kGin + "5#0,0,B,1,0", {}, {}, kGinW + "Register No. must be 0."},
        {"put " + kGin + "5#0,0,1B,0,0", {}, {}, kGinW + "Illegal Register No.."},
        {"put " + kGin + "5#0,0,1B,3,1", {}, {}, kGinW + "Region must be 0."},
        {"put " + kGin + "5#0,0,11,2,214", c, {5, 0, 0, 0, 0x11, 0, 2, 2, 0x14}, ""},
        {"put " + kGin + "5#0,0,11,0,210", {}, {}, kGinW + "Illegal Region NO.(no level)."},
        {"put " + kGin + "5#0,0,11,0,214", {}, {}, kGinW + "Illegal Register No.."},
        {"put " + kGin + "5#0,0,27,0,712", c, {5, 0, 0, 0, 0x27, 0, 0, 7, 0x12}, ""},
        {"put " + kGin + "5#0,0,23,1,728", {}, {}, kGinW + "Register No. must be 0."},
        {"put " + kGin + "5#0,0,23,0,712", {}, {}, kGinW + "Illegal Region NO.(no level)."},
        {"put " + kGin + "5#0,0,1E,0,0", {}, {}, kGinW + "Illegal Action NO.(no level)."},
        // Values that do not read, and missing numbers counting as 0.
        {"put " + kGin + "6#0xZZ", {}, {}, kGinW + "Illegal value [0xZZ]."},
        {"put " + kGin + "6#0,0,0,0,0,0", {}, {}, kGinW + "Illegal value [0,0,0,0,0,0]."},
        {"put " + kGin + "6#2 0 1 0", {}, {}, kGinW + "Illegal Region NO.(no level)."},
        {"put " + kGin + "50#0", c, {50, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    });
}

// Each GPI output rule: the pre-check of the plain actions, then the status or pulse rules.
TEST_F(DcuGpiRows, GpiOutputsPassTheRulesOrAreRefusedWithTheirText)
{
    const int c = 0x2500;
    check({
        // [gpi][trigger][target][action][register][width][timing][region]
        {"put " + kGout + "4#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0313", c,
         {4, 2, 1, 0, 0x11, 0, 2, 0, 0x0A, 0, 1, 3, 0x13}, ""},
        {"put " + kGout + "1#2,0,1E,0,3C,2,0", c, {1, 2, 0, 0, 0x1E, 0, 0, 0, 0x3C, 0, 2, 0, 0}, ""},
        {"put " + kGout + "1#2,0,1E,0,3D,2,0", {}, {}, kGoutW + "Illegal Palse Width."},
        {"put " + kGout + "1#3,0,1E,0,0,2,0", {}, {}, kGoutW + "Illegal Palse Width."},
        {"put " + kGout + "1#2,0,1E,0,1,3,0", {}, {}, kGoutW + "Illegal Palse Timing."},
        {"put " + kGout + "1#4,0,1E,0,1,0,0", {}, {}, kGoutW + "PULSE_WIDTH is not 0."},
        {"put " + kGout + "1#0,0,1E,0,0,1,0", {}, {}, kGoutW + "PULSE_TIMING is not 0."},
        {"put " + kGout + "1#0,0,11,0,0,0,310", {}, {}, kGoutW + "Illegal Region NO"},
        {"put " + kGout + "1#0,0,9,0,0,0,0", {}, {}, kGoutW + "Illegal Action No."},
        {"put " + kGout + "1#5,0,9,0,0,0,0", {}, {}, kGoutW + "Illegal Trigger Type"},
        {"put " + kGout + "1#2,5,1E,0,1,0,0", {}, {}, kGoutW + "Illegal Target Type"},
        {"put " + kGout + "1#2,31,1E,0,1,0,0", {}, {}, kGoutW + "Illegal Status No.(Trigger is not level. Target is DCU. )"},
        {"put " + kGout + "1#0,31,0,0,0,0,0", c, {1, 0, 0x31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"put " + kGout + "1#0,31,0,0,0,0,1", {}, {}, kGoutW + "Region must be 0."},
        // Pre-check.
        {"put " + kGout + "2#1,30,18,0,0,0,0", c, {2, 1, 0x30, 0, 0x18, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"put " + kGout + "2#1,30,18,1,0,0,0", {}, {}, kGoutW + "Register must be 0."},
        {"put " + kGout + "2#1,30,419,0,1,0,0", {}, {}, kGoutW + "Palse Width must be 0."},
        {"put " + kGout + "2#0,0,28,0,0,1,0", {}, {}, kGoutW + "Palse Timing must be 0."},
        {"put " + kGout + "2#0,0,28,0,0,0,1", {}, {}, kGoutW + "Region must be 0."},
        {"put " + kGout + "2#1,0,0,0,1,0,0", {}, {}, kGoutW + "Palse Width must be 0."},
        {"put " + kGout + "2#4,0,0,0,1,0,0", {}, {}, kGoutW + "PULSE_WIDTH is not 0."},
        {"put " + kGout + "2#2,0,0,0,0,0,0", {}, {}, kGoutW + "Illegal Palse Width."},
        {"put " + kGout + "2#6,0,0,0,0,0,0", {}, {}, kGoutW + "Illegal Trigger Type"},
        // Status trigger.
        {"put " + kGout + "3#1,30,2,0,0,0,0", {}, {}, kGoutW + "Illegal Status No.(DCU)"},
        {"put " + kGout + "3#1,31,19,0,0,0,0", {}, {}, kGoutW + "Illegal Status No.(DCU)"},
        {"put " + kGout + "3#1,32,0,0,0,0,0", {}, {}, kGoutW + "Illegal Target Type"},
        {"put " + kGout + "3#1,2,2,0,0,0,311", c, {3, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 3, 0x11}, ""},
        {"put " + kGout + "3#1,2,2,0,0,0,310", {}, {}, kGoutW + "Illegal Region No."},
        {"put " + kGout + "3#1,2,2,1,0,0,0", {}, {}, kGoutW + "Register must be 0.(Trigger Type is Status)"},
        {"put " + kGout + "3#1,2,2,0,1,0,0", {}, {}, kGoutW + "Palse Width must be 0.(Trigger Type is Status)"},
        {"put " + kGout + "3#1,2,11,0,0,0,0", {}, {}, kGoutW + "Illegal Region NO.(no level)."},
        {"put " + kGout + "3#1,2,11,0,0,0,418", {}, {}, kGoutW + "Illegal Register No.."},
        {"put " + kGout + "3#1,2,11,1,0,1,418", {}, {}, kGoutW + "Palse Timing must be 0.(Trigger Type is Status)"},
        {"put " + kGout + "3#1,2,1E,0,0,0,0", {}, {}, kGoutW + "Illegal Status No.(SCU)"},
        {"put " + kGout + "3#1,31,2,0,0,0,0", {}, {}, kGoutW + "Illegal Status No.(DCU)"},
        {"put " + kGout + "3#1,0,1E,0,0,0,0,0", {}, {}, kGoutW + "Illegal value [1,0,1E,0,0,0,0,0]."},
    });
}

// The converters' format actions, and the initial files' writers, which send what they get.
TEST_F(DcuGpiRows, FormatActionsAndInitialFileWriters)
{
    check({
        {"put " + kFc + "FC2@50#1082,1080", 0x2101, {50, 1, 0x10, 0x82, 0x10, 0x80}, ""},
        {"put " + kFc + "FC1@1#0,0", 0x2101, {1, 0, 0, 0, 0, 0}, ""},
        {"put " + kFc + "FC1@1#0,1080", {}, {}, kFcW + "arg2 must be 0.(VF)"},
        {"put " + kFc + "FC1@1#1080,0", {}, {}, kFcW + "arg1 must be 0.(VF)"},
        {"put " + kFc + "FC1@1#1080,1084", {}, {}, kFcW + "Illegal arg2.(VF)"},
        {"put " + kFc + "FC1@1#1084,1080", {}, {}, kFcW + "Illegal Action NO."},
        {"put Option@Setup@DCU2@InputConfig#7,80", 0x2010, {7, 0x80}, ""},
        {"put Option@Setup@DCU1@OutputConfig#270,0x33", 0x2400, {1, 0x0E, 0x33}, ""},
        {"set Option@Setup@DCU@InputActionAssign#32,1,5,1080,0,0", 0x2100, {0x32, 1, 5, 0x10, 0x80, 0, 0, 0, 0}, ""},
        {"put Option@Setup@DCU@OutputActionAssign#1,2,0,1E,0,60,2,0", 0x2500,
         {1, 2, 0, 0, 0x1E, 0, 0, 0, 0x3C, 0, 2, 0, 0}, ""},
        {"put Option@Setup@DCU@OutputActionAssign#1,2,0,1E,0,3C,2,0", {}, {}, "Illegal value [1,2,0,1E,0,3C,2,0]."},
    });
}

// The test fire takes a put or set of a decimal GPI output 1 to 50 only.
TEST_F(DcuGpiRows, TestFireSendsItsOutputOnly)
{
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"put " + kFire + "#50", {pnl(11, 0x8005, true, {2, 50})}},
        {"set " + kFire + "#7", {pnl(11, 0x8005, true, {2, 7})}},
        {"put " + kFire + "#51", {}},
        {"put " + kFire + "#0", {}},
        {"put " + kFire + "#0x10", {}},
        {"put " + kFire + "#", {}},
        {"get " + kFire, {}},
        {"assign Knob1#" + kFire + "#", {}},
        {"put Option@Setup@DCU1@InputConfig#", {pnl(12, 0x2000, true, {0, 0})}},
        {"get Option@Setup@DCU1@InputConfig", {}},
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        EXPECT_EQ(r == 0, !c.want.empty()) << c.line;
        subscribe_clear_all();
    }
}

// The ids without a value read the bare keys (assign with the write bit); a port or GPI beyond
// the unit's has no row.
TEST_F(DcuGpiRows, ReadsSendTheKeysOfTheRow)
{
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"get " + kIn2 + "102", {pnl(12, 0x2010, false, {102})}},
        {"read " + kOut2 + "270", {pnl(12, 0x2410, false, {1, 0x0E})}},
        {"add " + kOut1 + "55", {pnl(12, 0x2400, false, {0, 55})}},
        {"get " + kGin + "50", {pnl(12, 0x2100, false, {50})}},
        {"get " + kGout + "1", {pnl(12, 0x2500, false, {1})}},
        {"get " + kFc + "FC2@3", {pnl(12, 0x2101, false, {3, 1})}},
        {"get " + kIn1 + "0", {}},
        {"get " + kIn1 + "103", {}},
        {"get " + kOut1 + "271", {}},
        {"get " + kGin + "51", {}},
        {"get " + kGout + "0", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sent(c.line), c.want) << c.line;
        subscribe_clear_all();
    }
    const CmdArg_t row = {"7", 0, 0x2000, 7, nullptr, pnl_enc_dcu_inputconf, nullptr, -1, 0, 0, 0};
    for (int dcu : {0, 1, 2, 3}) {
        for (int id : {CMD_ASSIGN, CMD_INITREAD, CMD_UNKNOWN, CMD_SUBSCRIBED, CMD_UNSUBSCRIBED, CMD_RAW}) {
            ClientReqData_t req{};
            req.aid = 12;
            req.num_arg1 = (uint16_t)dcu;
            req.cmdargp = &row;
            req.cmdid = id;
            CmdData_t* chain = nullptr;
            const int rc = pnl_enc_dcu_inputconf(&req, &chain);
            const bool served = (dcu == 1 || dcu == 2) && (id == CMD_ASSIGN || id == CMD_INITREAD);
            const Bytes got = chain ? Bytes(chain->data, chain->data + chain->length) : Bytes{};
            EXPECT_EQ(got, served ? pnl(12, dcu == 1 ? 0x2000 : 0x2010, id == CMD_ASSIGN, {7}) : Bytes{})
                << dcu << " " << id;
            EXPECT_EQ(rc, served ? 0 : -1) << dcu << " " << id;
            cmddata_free(chain);
        }
    }
}

// The panel's answer reaches its own path as hexadecimal text; the other DCU's answer of the same
// port, or an answer of another length, gives this path nothing.
TEST_F(DcuGpiRows, AnswersReadBackOnTheirOwnPath)
{
    const struct {
        std::string path;
        int cmd;
        Bytes answer;
        std::string want;  // empty: no line
    } cases[] = {
        {kIn1 + "7", 0x2000, {7, 5}, "0x05"},
        {kIn2 + "7", 0x2010, {7, 0xFF}, "0xFF"},
        {kIn1 + "8", 0x2010, {8, 5}, ""},
        {kOut2 + "270", 0x2410, {1, 0x0E, 0x32}, "0x32"},
        {kGin + "3", 0x2100, {3, 2, 2, 0, 0x1D, 0, 0x11, 6, 5}, "0x02,0x02,0x001d,0x0011,0x0605"},
        {kGin + "4", 0x2100, {4, 2, 2, 0, 0x1D, 0, 0x11, 6}, ""},
        {kGout + "4", 0x2500, {4, 2, 1, 0, 0x11, 0, 2, 0, 0x0A, 0, 1, 3, 0x13},
         "0x02,0x01,0x0011,0x0002,0x000a,0x0001,0x0313"},
        {kFc + "FC2@9", 0x2101, {9, 1, 0x10, 0x82, 0x10, 0x80}, "0x1082,0x1080"},
        {kFc + "FC1@9", 0x2101, {9, 1, 0x10, 0x82, 0x10, 0x80}, ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 4), 0) << c.path;
        TakePanelMessages();
        read_tallydata();
        TakeClientLines(4);
        Bytes m = pnl(12, c.cmd, true, c.answer);
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
        read_tallydata();
        const std::vector<std::string> want =
            c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.path + "#" + c.want + "\r\n"};
        EXPECT_EQ(TakeClientLines(4), want) << c.path;
        process_client_command(("remove " + c.path).c_str(), 4);
        TakePanelMessages();
        subscribe_clear_all();
        pnl_mirror_clear();
    }
}

// Each readable row reads a place of its own: no two paths send one read.
TEST_F(DcuGpiRows, EveryRowReadsItsOwnPlace)
{
    const struct {
        std::string path;
        size_t rows;
    } families[] = {
        {kEng + "DCU1@Input Config", 102},   {kEng + "DCU2@Input Config", 102},
        {kEng + "DCU1@Output Config", 270},  {kEng + "DCU2@Output Config", 270},
        {kEng + "DCU@GPI Input Assign", 50}, {kEng + "DCU@GPI Output Assign", 50 + 1},
        {kEng + "DCU@FC Format Assign", 2 * 50},
    };
    std::map<Bytes, std::string> owner;
    for (const auto& f : families) {
        std::vector<std::string> paths;
        CollectRowPaths(RowTableAt(f.path), f.path + "@", &paths);
        EXPECT_EQ(paths.size(), f.rows) << f.path;
        for (const std::string& p : paths) {
            Msgs m = sent("get " + p);
            subscribe_clear_all();
            if (p == kFire) {
                EXPECT_EQ(m, Msgs{});
                continue;
            }
            ASSERT_EQ(m.size(), 1u) << p;
            auto [it, fresh] = owner.emplace(m[0], p);
            EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
        }
    }
}

}  // namespace
