// Key-frame path and user program rows through the tree: the curve and hue halves of one path
// byte, the spline parameters, the older one-byte path rows and the user program transition
// modes with their BCD register codes, and their read-back from a unit's notice.
#include "menus/fxupnl/fxu_kframe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ifd/menus/fxupnl/fxu_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

class FxuKeyFrame : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        reference(0x00000001);
        selected(0x00000001);
    }
    static Bytes data(const Bytes& m) { return Bytes(m.begin() + 7, m.end()); }
    static int cmd2Of(const Bytes& m) { return m[5] << 8 | m[6]; }
    // The unit's path byte of a group, as its notice reports it (unit 1, channel 1).
    static void stored(int cmd1, int cmd2, uint8_t b) { unit_notice({3, 8, 5, 1, (uint8_t)(0x80 | cmd1), (uint8_t)(cmd2 >> 8), (uint8_t)cmd2, b}); }
};

const std::string kFx = "Key Frame@Path@FXU Effect@";

TEST_F(FxuKeyFrame, CurveAndHueWriteTheirHalfOfTheStoredByte)
{
    struct {
        std::string line;
        int group;   // cmd2 of the stored byte
        int stored;  // -1: nothing stored
        Bytes want;  // empty: nothing sent
    } cases[] = {
        {"put " + kFx + "Edge@Border@Hue#CCW", 0x8001, 0x04, {0x24}},
        {"put " + kFx + "Edge@Border@Curve#Linear", 0x8001, 0x24, {0x23}},
        {"put " + kFx + "Video Modify@Defocus/Blur@Curve#Linear", 0x8003, 0x24, {0x03}},
        // Corner Pinning has no hue row but keeps the stored high nibble.
        {"put " + kFx + "Corner Pinning@Curve#Step", 0x801D, 0x34, {0x32}},
        {"put " + kFx + "Light@Spot Lighting@Hue#Short", 0x8019, 0x01, {0x41}},
        {"put " + kFx + "All@Hue#CW", 0x80FF, 0x03, {0x13}},
        // A hue over a curve of 6 or more has no half to write: nothing is sent.
        {"put " + kFx + "Edge@Border@Hue#CCW", 0x8001, 0x06, {}},
        {"put " + kFx + "Edge@Border@Hue#CCW", 0x8001, 0x0F, {}},
        // The effects-unit curve table has no Spline.
        {"put " + kFx + "Edge@Border@Curve#Spline", 0x8001, 0x00, {}},
        {"put " + kFx + "Edge@Border@Curve#Bouncy", 0x8001, 0x00, {}},
    };
    for (const auto& c : cases) {
        stored(0x53, c.group, (uint8_t)c.stored);
        std::vector<Bytes> got = send(c.line);
        if (c.want.empty()) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0][4], 0xD3) << c.line;
        EXPECT_EQ(cmd2Of(got[0]), c.group) << c.line;
        EXPECT_EQ(data(got[0]), c.want) << c.line;
    }
}

TEST_F(FxuKeyFrame, PathRowsReadBackTheirHalf)
{
    const struct {
        std::string path;
        int cmd1, cmd2;
        uint8_t b;
        const char* want;
    } cases[] = {
        {kFx + "Edge@Border@Hue", 0x53, 0x8001, 0x24, "CCW"},
        {kFx + "Edge@Border@Curve", 0x53, 0x8001, 0x24, "S-Curve"},
        {"Key Frame@Path@FXU Global Effect@Shadow@Curve", 0x53, 0x800E, 0x13, "Linear"},
        {"Key Frame@Path@FXU 3D Trans Local@Rot X@Curve", 0x43, 0x0070, 0x85, "Spline"},
    };
    for (const auto& c : cases) {
        subscribe_clear_all();
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 0), 0) << c.path;
        queued();
        lines(0);
        stored(c.cmd1, c.cmd2, c.b);
        read_tallydata();
        EXPECT_EQ(lines(0), (std::vector<std::string>{c.path + "#" + c.want + "\r\n"})) << c.path;
    }
}

TEST_F(FxuKeyFrame, ThreeDimensionalGroupsSplinesAndOlderRows)
{
    struct {
        std::string line;
        int cmd1, cmd2;
        Bytes want;  // empty: nothing sent
    } cases[] = {
        {"put Key Frame@Path@FXU 3D Trans Local@All@Curve#Spline", 0xC3, 0x80FC, {0x05}},
        {"put Key Frame@Path@FXU 3D Trans Local@Size@Curve#Step", 0xC3, 0x0028, {0x02}},
        {"put Key Frame@Path@FXU 3D Trans Global@Loc Z@Curve#Off", 0xC3, 0x0058, {0x01}},
        {"put Key Frame@Path@FXU 3D Trans Local@All@Curve@Spline@Bias#0", 0xC8, 0x80FE, {}},
        {"default Key Frame@Path@FXU 3D Trans Local@All@Curve@Spline@Cont", 0xCA, 0x80FF, {0x00}},
        {"put Key Frame@Path@Effect@Border@Hue#Long", 0xD3, 0x8101, {51}},
        {"put Key Frame@Path@Effect@Border@Curve#Linear", 0xD3, 0x8001, {3}},
        {"put Key Frame@Path@Effect@Border@Curve@Knob#S-Curve", 0xD3, 0x8001, {4}},
        {"put Key Frame@Path@All@Hue@Curve#CW", 0xD3, 0x81FF, {19}},
        {"put Key Frame@Path@3D Trans Local@Rot Y@Curve#Step", 0xC3, 0x0074, {2}},
        {"put Key Frame@Path@FXU Effect@In/Out@All@Xpt#Disable", 0xB2, 0x0000, {1}},
        {"put Key Frame@Path@Effect@Border@Curve#CCW", 0, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> got = send(c.line);
        if (c.cmd1 == 0) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0][4], c.cmd1) << c.line;
        EXPECT_EQ(cmd2Of(got[0]), c.cmd2) << c.line;
        if (!c.want.empty()) {
            EXPECT_EQ(data(got[0]), c.want) << c.line;
        }
    }
    // A spline value is a 16-bit write on the group's parameter.
    std::vector<Bytes> got = send("put Key Frame@Path@3D Trans Local@Size XYZ@Size@Curve@Spline@Tens#0");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][4], 0xC8);
    EXPECT_EQ(cmd2Of(got[0]), 0x0029);
    EXPECT_EQ(data(got[0]).size(), 2u);
    // Groups without a spline have no Spline level.
    EXPECT_TRUE(send("put Key Frame@Path@FXU 3D Trans Local@Rot X@Curve@Spline@Tens#0").empty());
}

TEST_F(FxuKeyFrame, UserProgramModeCarriesTheRegisterCode)
{
    const std::string tm = "Key Frame@FXU User PGM@Transition Mode@";
    struct {
        std::string line;
        int cmd1;
        Bytes want;  // cmd1 0: nothing sent
    } cases[] = {
        {"put " + tm + "150#2", 0xF0, {0x19, 0x50, 0x02}},
        {"put " + tm + "230#5", 0xF0, {0x29, 0x30, 0x05}},
        {"put " + tm + "101#8", 0xF0, {0x19, 0x01, 0x08}},
        {"put " + tm + "299#0", 0xF0, {0x29, 0x99, 0x00}},
        {"get " + tm + "150", 0x70, {0x19, 0x50}},
        {"add " + tm + "212", 0x70, {0x29, 0x12}},
        {"default " + tm + "150", 0xF1, {0x00, 0x50, 0x00}},
        {"put " + tm + "150#x", 0, {}},
        {"put " + tm + "150#9", 0, {}},
        {"put " + tm + "150#-1", 0, {}},
        {"put " + tm + "100#1", 0, {}},
        {"put " + tm + "200#1", 0, {}},
        {"put " + tm + "300#1", 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> got = send(c.line);
        if (!c.cmd1) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        // Both units of the pair keep the user programs: one message each, channel 1.
        ASSERT_EQ(got.size(), 2u) << c.line;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i][0], 3 + i) << c.line;
            EXPECT_EQ(got[i][3], 1) << c.line;
            EXPECT_EQ(got[i][4], c.cmd1) << c.line;
            EXPECT_EQ(cmd2Of(got[i]), 0x0C) << c.line;
            EXPECT_EQ(data(got[i]), c.want) << c.line;
        }
    }
    // The tally shows the mode of its own register only.
    const std::string path = tm + "150";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    queued();
    lines(0);
    unit_notice({3, 8, 7, 1, 0xF0, 0x00, 0x0C, 0x19, 0x51, 0x03});
    read_tallydata();
    for (const std::string& l : lines(0))
        EXPECT_EQ(l, path + "#\r\n");
    unit_notice({3, 8, 7, 1, 0xF0, 0x00, 0x0C, 0x19, 0x50, 0x04});
    read_tallydata();
    EXPECT_EQ(lines(0), (std::vector<std::string>{path + "#4\r\n"}));
}

// Each of the 198 user program rows reads its own register: no two paths send one read.
TEST_F(FxuKeyFrame, EveryUserProgramRowReadsItsOwnRegister)
{
    std::set<Bytes> seen;
    int rows = 0;
    for (int reg = 100; reg <= 300; ++reg) {
        std::vector<Bytes> got = send("get Key Frame@FXU User PGM@Transition Mode@" + std::to_string(reg));
        if (reg == 100 || reg == 200 || reg == 300) {
            EXPECT_TRUE(got.empty()) << reg;
            continue;
        }
        ASSERT_FALSE(got.empty()) << reg;
        ++rows;
        EXPECT_TRUE(seen.insert(got[0]).second) << reg;
        const uint8_t want[2] = {got[0][7], got[0][8]};
        EXPECT_EQ(fxu_bcd4_value(want), (reg < 200 ? 1900 : 2900) + reg % 100) << reg;
    }
    EXPECT_EQ(rows, 198);
}

TEST(FxuBcd, FourDigitsBothWays)
{
    const struct {
        int n;
        uint8_t hi, lo;
    } cases[] = {{1950, 0x19, 0x50}, {2999, 0x29, 0x99}, {0, 0, 0}, {7, 0x00, 0x07}};
    for (const auto& c : cases) {
        uint8_t b[2];
        fxu_bcd4(c.n, b);
        EXPECT_EQ(b[0], c.hi);
        EXPECT_EQ(b[1], c.lo);
        EXPECT_EQ(fxu_bcd4_value(b), c.n);
    }
    const uint8_t bad[2] = {0x1A, 0x00};
    EXPECT_EQ(fxu_bcd4_value(bad), -1);
}

}  // namespace

namespace {

// The pattern-modify items carry the keyer's current effects-wipe pattern ahead of the value.
TEST_F(FxuKeyFrame, PatternModifyItemsCarryTheCurrentPattern)
{
    static const CmdArg_t byteRow = {"B", 0, 0x62, 0x00, nullptr, fxu_enc_patternmodify_byte, nullptr, -1, 0, 0, 0};
    static const CmdArg_t posRow = {"P", 0, 0x65, 0x00, nullptr, fxu_enc_fxuwipeposcenter, nullptr, -1, 0, 0, 0};
    ASSERT_EQ(qlx_bridgefunc_init(), 0);  // an empty switcher mirror
    ClientReqData_t req{};
    req.ea = 1;
    req.keyid = 4;
    req.cmdid = CMD_PUT;
    req.cmdargp = &byteRow;
    snprintf(req.value, sizeof req.value, "true");
    CmdData_t* chain = nullptr;
    // A keyer beyond the bank has no pattern: nothing.
    req.keyid = 5;
    EXPECT_EQ(fxu_enc_patternmodify_byte(&req, &chain), -1);
    for (CmdData_t* n = chain; n; n = n->next)
        EXPECT_EQ(n->length, 0);
    cmddata_free(chain);
    req.keyid = 4;
    Bytes notice = {1, 3, 5, 1, 0x9C, 0x00, 0x28, 0x52};
    notice.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, notice.data()), 0);
    chain = nullptr;
    ASSERT_EQ(fxu_enc_patternmodify_byte(&req, &chain), 0);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(Bytes(chain->data + 4, chain->data + chain->length), (Bytes{0xE2, 0x00, 0x00, 0x00, 0x28, 0x52, 0x03, 0x01}));
    cmddata_free(chain);
    req.cmdargp = &posRow;
    chain = nullptr;
    ASSERT_EQ(fxu_enc_fxuwipeposcenter(&req, &chain), 0);
    std::vector<Bytes> got;
    for (CmdData_t* n = chain; n; n = n->next)
        if (n->length)
            got.push_back(Bytes(n->data + 4, n->data + n->length));
    cmddata_free(chain);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got.front(), (Bytes{0xE5, 0x00, 0x00, 0x00, 0x28, 0x52, 0x03, 0x00, 0x00}));
    EXPECT_EQ(got.back(), (Bytes{0xE5, 0x00, 0x01, 0x00, 0x28, 0x52, 0x03, 0x00, 0x00}));
    req.cmdid = CMD_GET;
    chain = nullptr;
    EXPECT_EQ(fxu_enc_fxuwipeposcenter(&req, &chain), -1);
    cmddata_free(chain);
    qlx_bridgefunc_init();  // later tests find the mirror empty again
}

}  // namespace
