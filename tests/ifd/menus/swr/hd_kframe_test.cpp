// The key-frame path rows through the parser: the shared hue/curve byte merged with the current
// one, the parameter's curve table, the crosspoint byte, the spline values, and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scale.h"
#include "core/util.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_kframe.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs put and get lines through the parser, and one encoder directly, and compares the messages
// they produce byte by byte. path_byte() first stores a byte in the bridge cache; a put then
// replaces its own half of that byte and has to send the other half unchanged. In each message the
// third byte counts the bytes after it, and a write has 0x80 set in the fifth. The last test goes
// the other way: an echoed message has to come back as one text line for its subscriber.
class SwrKeyFrame : public SwrQueueTest {
protected:
    // The message is padded to BRIDGE_MSG_MAX because the cache call gets a bare pointer and no
    // length. A failed ASSERT_GE only leaves this helper; the calling test runs on.
    void path_byte(int cmd1, int aid, int param, int b)
    {
        Bytes m = {1, 3, 5, 0x21, (uint8_t)(0x80 | cmd1), (uint8_t)aid, (uint8_t)param, (uint8_t)b};
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
};

// In the rows below 0x20 with Spline (5) gives 0x25, 0x03 with CCW (2 in the high half) gives
// 0x23, and 0x45 with S-Curve (4) gives 0x44. Xpt travels under 0x43, so the 0x20 stored under
// 0x41 does not get into its 0x01. A step of -2 goes out as the 16-bit value 0xFFFE, high byte
// first.
TEST_F(SwrKeyFrame, PathTypesMergeIntoTheSharedByte)
{
    struct {
        int current;  // byte under 0x41 before the line (-1: none written)
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {0x20, "put Key Frame@Path@P/P@All@Curve#Spline", {{1, 3, 5, 0x21, 0xC1, 1, 255, 0x25}}},
        {0x03, "put Key Frame@Path@M/E-1@Key1@Proc@Hue#CCW", {{1, 3, 5, 0x21, 0xC1, 2, 18, 0x23}}},
        {0x45, "put Key Frame@Path@User8@Key4@Fill@Curve#S-Curve", {{1, 3, 5, 0x21, 0xC1, 12, 149, 0x44}}},
        {0x20, "put Key Frame@Path@M/E-2@Key2@Source@Xpt#Disable", {{1, 3, 5, 0x21, 0xC3, 3, 142, 0x01}}},
        {-1, "get Key Frame@Path@M/E-3@All@Hue", {{1, 3, 4, 0x21, 0x41, 4, 255}}},
        // Spline only where the parameter's table has it.
        {0x20, "put Key Frame@Path@P/P@Key1@Fill@Curve#Spline", {}},
        {0x20, "put Key Frame@Path@P/P@All@Hue#Sideways", {}},
        // Spline values: the absolute mark in cmd1, steps without it.
        {-1, "put Key Frame@Path@M/E-1@Wipe@Curve@Spline@Bias#diff-2",
         {{1, 3, 7, 0x21, 0xE1, 2, 102, 2, 0xFF, 0xFE}}},
        {-1, "get Key Frame@Path@M/E-1@Wipe@Curve@Spline@Cont", {{1, 3, 5, 0x21, 0x69, 2, 102, 3}}},
        {-1, "put Key Frame@Path@M/E-1@Wipe@Curve@Spline@Tens#diff", {}},
    };
    for (const auto& c : cases) {
        // With -1 the bytes of earlier rows stay in the cache; those rows send no shared byte, so
        // the leftovers cannot change their result.
        if (c.current >= 0) {
            // The line's region and parameter hold the current byte.
            for (int aid = 1; aid <= 12; ++aid)
                for (int p : {255, 18, 149, 142, 137}) path_byte(0x41, aid, p, c.current);
        }
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrKeyFrame, AbsoluteSplineValuesAreScaled)
{
    uint16_t w = 0;
    // The expected word comes from the same converter and scale number (65), so the test pins the
    // 0x08 mark, the item number and the byte order, not the scaling itself.
    ASSERT_GE(scv_asc2para(&w, "1", 65), 0);
    process_client_command("put Key Frame@Path@P/P@All@Curve@Spline@Tens#1", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 7, 0x21, 0xE9, 1, 255, 1, (uint8_t)(w >> 8), (uint8_t)w}}));
}

TEST_F(SwrKeyFrame, WholeByteParametersAndRegionsOutOfRange)
{
    // Parameter 96 takes the whole byte (its table has no hue half).
    static const CmdArg_t row = {"Curve", 0, 0x41, 0, nullptr, qlx_enc_byte_keyframe_path, nullptr, -1, 0, 0, 0};
    struct {
        int aid, param, half;
        const char* value;
        int rc;
        Bytes sent;
    } cases[] = {
        {2, 96, 3, "Step", 0, {1, 3, 5, 0x21, 0xC1, 2, 96, 0x02}},
        {2, 96, 3, "Spline", -1, {}},
        {0, 255, 3, "Step", -1, {}},
        {17, 255, 3, "Step", -1, {}},
        {2, 255, 1, "Step", -1, {}},
    };
    for (const auto& c : cases) {
        // With 0x30 already stored, the expected 0x02 shows that Step replaces the byte here; a
        // merge would give 0x32.
        path_byte(0x41, 2, 96, 0x30);
        ClientReqData_t req{};
        req.cmdargp = &row;
        req.cmdid = QLX_CMD_PUT;
        req.aid = (uint16_t)c.aid;
        req.num_arg1 = (uint16_t)c.param;
        req.num_arg2 = (uint16_t)c.half;
        snprintf(req.value, sizeof req.value, "%s", c.value);
        CmdData_t* chain = nullptr;
        EXPECT_EQ(qlx_enc_byte_keyframe_path(&req, &chain), c.rc) << c.aid << " " << c.value;
        if (c.rc == 0) {
            ASSERT_NE(chain, nullptr);
            EXPECT_EQ(Bytes(chain->data, chain->data + chain->length), c.sent);
        } else {
            // Only region 0 has to leave the chain empty. Other refusals may leave a node behind,
            // which the loop below frees.
            EXPECT_TRUE(chain == nullptr || c.aid != 0) << "nothing for a bad region";
        }
        while (chain) {
            CmdData_t* n = chain->next;
            ifd_free(chain);
            chain = n;
        }
    }
}

TEST_F(SwrKeyFrame, StoredBytesReadAsTheirHalf)
{
    struct {
        const char* path;
        Bytes echo;
        const char* line;
    } cases[] = {
        {"Key Frame@Path@M/E-1@All@Hue", {1, 3, 5, 0x21, 0xC1, 2, 255, 0x90},
         "Key Frame@Path@M/E-1@All@Hue#CW\r\n"},
        {"Key Frame@Path@M/E-1@All@Curve", {1, 3, 5, 0x21, 0xC1, 2, 255, 0x95},
         "Key Frame@Path@M/E-1@All@Curve#Spline\r\n"},
        {"Key Frame@Path@M/E-1@All@Xpt", {1, 3, 5, 0x21, 0xC3, 2, 255, 0x01},
         "Key Frame@Path@M/E-1@All@Xpt#Disable\r\n"},
    };
    // Hue and Curve listen to the same stored byte, so each path gets its own client number and
    // one subscriber's line is not taken for another's.
    int cid = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), c.line) << c.path;
        ++cid;
    }
}

}  // namespace
