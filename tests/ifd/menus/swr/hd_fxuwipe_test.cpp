// The effects-unit wipe rows of the banks and the keys' transitions through the parser: the
// sub-command group of the key, the per-channel items, the fixed-value commands, the pattern
// modifier, the two-item edge, the phase-2 direction switches and the pattern-limit release rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scale.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_fxuwipe.h"
#include "menus/swr/rows.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Each test feeds command lines or device messages in and compares whole byte messages. In those
// messages the third byte counts the bytes after it: {1, 3, 3, 1, 0x1C, 0x15} has three left.
class SwrFxuWipe : public SwrQueueTest {
protected:
    // Plays the device's side by handing in a write message as if the switcher had reported it,
    // which is how a test gives the mirror a known value.
    void notice(Bytes m)
    {
        // Pads the short literal with zeros to the full message size, so the call gets a whole
        // buffer and not just the listed bytes.
        m.resize(BRIDGE_MSG_MAX);
        // A failed ASSERT leaves only this helper; the calling test runs on, so later mismatches
        // may stem from here.
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // Gives the two data bytes expected for a parameter text at scale scv, high byte first. Using
    // the conversion itself keeps scaled values out of the tables, so these cases check the
    // framing and not the scaling.
    static Bytes word(const char* text, int scv)
    {
        uint16_t w = 0;
        // ASSERT needs a function returning void, so a failed conversion is only recorded here and
        // the bytes are still returned.
        EXPECT_GE(scv_asc2para(&w, text, scv), 0);
        return {(uint8_t)(w >> 8), (uint8_t)w};
    }
    static Bytes cat(Bytes a, const Bytes& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// The high digit of the item byte picks the wipe: 0 for the bank's own, 1 to 4 for its keys, so
// item 5 of Key1 is 0x15 and Key3's pattern is 0x30. Channels go out counted from zero, so channel
// 3 is sent as 2. Patterns and rates are packed as decimal digits: 1234 becomes 0x12, 0x34, and
// 10000, which needs a fifth digit, sends nothing.
TEST_F(SwrFxuWipe, RowsAddressTheirKeysGroupAndChannel)
{
    const std::string key1 = "M/E-1@Key1@Transition@FXU Wipe Adjust@";
    const std::string key2 = "M/E-1@Key2@Transition@FXU Wipe Adjust@";
    const std::string key3 = "M/E-1@Key3@Transition@FXU Wipe Adjust@";
    struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put " + key3 + "Pattern Select@Pattern#21", {{1, 3, 5, 1, 0x9C, 0x30, 0x00, 0x21}}},
        {"put M/E-2@FXU Wipe@Pattern Select@Pattern#1234", {{1, 3, 5, 2, 0x9C, 0x00, 0x12, 0x34}}},
        {"put PGM/PST@DSK2@Transition@FXU Wipe Adjust@Direction#Reverse", {{1, 3, 4, 0, 0x9C, 0x21, 1}}},
        {"put " + key1 + "Normal/Reverse#true", {{1, 3, 4, 1, 0x9C, 0x12, 1}}},
        {"get " + key1 + "Position", {{1, 3, 3, 1, 0x1C, 0x15}}},
        // Per channel: channel in cmd2, the item code after it.
        {"put " + key1 + "Crop Mode@Crop@Top@2#0", {cat({1, 3, 6, 1, 0xAC, 0x11, 9}, word("0", 18))}},
        {"put " + key1 + "Crop Mode@Crop@3#true", {{1, 3, 5, 1, 0x9D, 0x12, 2, 1}}},
        {"put M/E-3 SUB@FXU Wipe@Modify@Size@Size@4#diff3", {{1, 3, 6, 7, 0xA4, 0x03, 8, 0, 3}}},
        {"get " + key2 + "Remove From Begin@Crop Trans@1", {{1, 3, 4, 1, 0x1D, 0x20, 0x80}}},
        {"get " + key2 + "Edge2@Soft Border@Hue@4", {{1, 3, 4, 1, 0x2C, 0x23, 4}}},
        // Fixed values, written only.
        {"put " + key2 + "Crop Mode@4:3 Crop@1#true",
         {{1, 3, 6, 1, 0xAC, 0x20, 9, 0xFF, 0xFF}, {1, 3, 6, 1, 0xAC, 0x20, 10, 0x00, 0x00},
          {1, 3, 6, 1, 0xAC, 0x20, 11, 0x20, 0x00}, {1, 3, 6, 1, 0xAC, 0x20, 12, 0xDF, 0xFF}}},
        {"put " + key2 + "Position@Center#true",
         {{1, 3, 5, 1, 0xAE, 0x26, 0x80, 0x00}, {1, 3, 5, 1, 0xAE, 0x27, 0x80, 0x00}}},
        {"put M/E-1@FXU Wipe@Modify@Position@Center@2#true",
         {{1, 3, 6, 1, 0xAC, 0x01, 6, 0x80, 0x00}, {1, 3, 6, 1, 0xAC, 0x01, 7, 0x80, 0x00}}},
        {"get " + key2 + "Position@Center", {}},
        {"default M/E-1@FXU Wipe@Modify@Position@Center@1", {}},
        // The edge writes both items; a text one table lacks empties its message only.
        {"put M/E-2@FXU Wipe@Edge/Direction@Edge#Soft Border",
         {{1, 3, 4, 2, 0x9C, 3, 1}, {1, 3, 4, 2, 0x9C, 4, 1}}},
        {"put " + key1 + "Edge#Border", {{1, 3, 4, 1, 0x9C, 0x13, 1}, {1, 3, 4, 1, 0x9C, 0x14, 0}}},
        {"put " + key1 + "Edge#Wide", {}},
        // The phase-2 direction: its own value; reads of the bank and the four keys.
        {"put M/E-1@FXU Wipe@Edge/Direction@Direction@Reverse#true", {{1, 3, 4, 1, 0x9C, 1, 1}}},
        {"put M/E-1@FXU Wipe@Edge/Direction@Direction@Normal#true", {{1, 3, 4, 1, 0x9C, 1, 0}}},
        {"put M/E-1@FXU Wipe@Edge/Direction@Direction@Normal/Reverse#true", {{1, 3, 4, 1, 0x9C, 2, 1}}},
        {"get M/E-1@FXU Wipe@Edge/Direction@Direction@Normal",
         {{1, 3, 3, 1, 0x1C, 1}, {1, 3, 3, 1, 0x1C, 17}, {1, 3, 3, 1, 0x1C, 33},
          {1, 3, 3, 1, 0x1C, 49}, {1, 3, 3, 1, 0x1C, 65}}},
        {"put M/E-1@FXU Wipe@Edge/Direction@Pattern Limit#On", {}},
        // The pattern-limit release rate: the common rate item, selector 2, from both pages.
        {"put M/E-1@FXU Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#30",
         {{1, 3, 6, 1, 0x98, 0, 2, 0x00, 0x30}}},
        {"put M/E-2@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#9999",
         {{1, 3, 6, 2, 0x98, 0, 2, 0x99, 0x99}}},
        {"put M/E-2@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#10000", {}},
        {"put M/E-2@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#12a", {}},
        {"put M/E-2@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#-5", {}},
    };
    // An empty list is a check too: the line must queue nothing. EXPECT lets the remaining cases
    // run, and the printed line tells which one failed.
    for (const auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

// The pattern bytes come from the mirror, not from the path: naming 2801 still sends 0x00, 0x00
// until a pattern is reported. The modifier and the channel differ in base: modifier 2 goes out as
// 1, while channel 3 stays 3.
TEST_F(SwrFxuWipe, PatternModifiersCarryTheCurrentPattern)
{
    const Bytes v = word("0", 18);
    // A mirror that never heard of the pattern holds 0.
    process_client_command("put M/E-1@FXU Wipe@PatternModifier@2@2801@3#0", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{cat({1, 3, 9, 1, 0xDF, 0x01, 0x00, 0x00, 0, 3}, v)}));
    // Item 0x00 is the bank's own pattern. This must come after the first check, which relies on
    // the mirror still being empty.
    notice({1, 3, 5, 1, 0x9C, 0x00, 0x28, 0x52});
    process_client_command("put M/E-1@FXU Wipe@PatternModifier@1@2852@4#0", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{cat({1, 3, 9, 1, 0xDF, 0x00, 0x28, 0x52, 0, 4}, v)}));
    // A key's FXU wipe has its own pattern.
    ClientReqData_t req{};
    req.ea = 1;
    // Key id 4 stands for the bank's own wipe, the one reported above; 0 to 3 are the keys.
    req.keyid = 4;
    EXPECT_EQ(qlx_get_current_fxuwipepattern(&req), 0x2852);
    // A valid key with no reported pattern reads 0, which differs from the -1 that refuses an id
    // out of range.
    req.keyid = 0;
    EXPECT_EQ(qlx_get_current_fxuwipepattern(&req), 0);
    req.keyid = 5;
    EXPECT_EQ(qlx_get_current_fxuwipepattern(&req), -1);
}

// Ids run from 0 to 4, so 5 is the first one past the end. Both the result and the chain are
// checked, because an encoder that failed after queuing a message would leave the caller a partial
// chain.
TEST_F(SwrFxuWipe, AKeyIdBeyondTheBankIsRefusedBeforeAnything)
{
    static const CmdArg_t row = SWR_ROW("Pattern", 0, 0x1C, 0, qlx_enc_fxuwipe_wipepattern, nullptr, -1);
    // The list is kept by hand: an encoder missing from it is not covered by this test.
    CmdEncFunc encs[] = {qlx_enc_fxuwipe_wipepattern, qlx_enc_fxuwipe_byte_std,
                         qlx_enc_fxuwipe_short_abscmd1, qlx_enc_fxuwipe_edge,
                         qlx_enc_fxuwipe_ch_byte_std, qlx_enc_fxuwipe_ch_short_std,
                         qlx_enc_fxuwipeposcenter, qlx_enc_fxuwipechancenter,
                         qlx_enc_fxuwipe_43crop, qlx_enc_fxuwipe_ptnmodifier,
                         qlx_enc_fxuwipe_direction_phase2, qlx_enc_fxuwipe_dirmode_phase2};
    // The encoders are called directly, so the one named in the shared row does not decide which
    // runs. Request and chain are made anew each time so that nothing carries over between them.
    for (CmdEncFunc enc : encs) {
        ClientReqData_t req{};
        req.cmdargp = &row;
        req.cmdid = QLX_CMD_PUT;
        req.ea = 1;
        req.keyid = 5;
        snprintf(req.value, sizeof req.value, "1");
        CmdData_t* chain = nullptr;
        EXPECT_EQ(enc(&req, &chain), -1);
        EXPECT_EQ(chain, nullptr);
    }
}

// Reverse and Normal read the same item, 1, with opposite sense: the value 1 shows true for the
// first and false for the second. Normal/Reverse has item 2 to itself.
TEST_F(SwrFxuWipe, PhaseTwoDirectionsReadTheBankOutsideTheMultiProgramModes)
{
    EXPECT_EQ(echoed_line("M/E-1@FXU Wipe@Edge/Direction@Direction@Reverse", {1, 3, 4, 1, 0x9C, 1, 1}, 0),
              "M/E-1@FXU Wipe@Edge/Direction@Direction@Reverse#true\r\n");
    EXPECT_EQ(echoed_line("M/E-1@FXU Wipe@Edge/Direction@Direction@Normal", {1, 3, 4, 1, 0x9C, 1, 1}, 1),
              "M/E-1@FXU Wipe@Edge/Direction@Direction@Normal#false\r\n");
    EXPECT_EQ(echoed_line("M/E-1@FXU Wipe@Edge/Direction@Direction@Normal/Reverse", {1, 3, 4, 1, 0x9C, 2, 0}, 2),
              "M/E-1@FXU Wipe@Edge/Direction@Direction@Normal/Reverse#false\r\n");
    // The packed digits 0x00, 0x21 read back as "21", without leading zeros.
    EXPECT_EQ(echoed_line("M/E-1@Key3@Transition@FXU Wipe Adjust@Pattern Select@Pattern",
                          {1, 3, 5, 1, 0x9C, 0x30, 0x00, 0x21}, 3),
              "M/E-1@Key3@Transition@FXU Wipe Adjust@Pattern Select@Pattern#21\r\n");
}

}  // namespace
