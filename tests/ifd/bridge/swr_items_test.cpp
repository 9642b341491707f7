// Indexed and special switcher item decoders, called directly on a small mirror area.
#include "bridge/swr_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bridge/access.h"

namespace {

class SwrItems : public ::testing::Test {
protected:
    void SetUp() override { memset(area_, 0, sizeof area_); }
    // Runs one decoder on the area with the value bytes v (room for the read behind them).
    int run(BridgeDecFunc d, int mode, std::vector<uint8_t> v, int avail = -1)
    {
        memset(val_, 0, sizeof val_);
        std::copy(v.begin(), v.end(), val_ + 2);  // v may be empty
        flag_ = 0;
        if (avail < 0)
            avail = mode == RD_DATA ? 200 : (int)v.size();
        return d(mode, area_, 0, val_ + 2, &flag_, avail);
    }
    const uint8_t* value() const { return val_ + 2; }
    bool untouched() const
    {
        for (uint8_t b : area_)
            if (b)
                return false;
        return true;
    }

    uint8_t area_[16384];
    uint8_t val_[512];
    uint8_t flag_ = 0;
};

TEST_F(SwrItems, RegisterStatusBanksAndReverseOrder)
{
    std::vector<uint8_t> wr = {130};
    for (int i = 1; i <= 16; ++i)
        wr.push_back((uint8_t)i);
    EXPECT_EQ(run(qlx_dec_fmemregisterstatus, WR_DATA, wr), 16);
    EXPECT_EQ(area_[47 * 19 + 3], 16);  // bank 130 is bank 47, stored reversed
    EXPECT_EQ(area_[47 * 19 + 3 + 15], 1);
    EXPECT_EQ(run(qlx_dec_fmemregisterstatus, RD_DATA, {130}), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(value()[1 + i], 16 - i);
    memset(area_, 0, sizeof area_);
    for (uint8_t bad : {45, 127, 173, 255}) {
        wr[0] = bad;
        EXPECT_EQ(run(qlx_dec_fmemregisterstatus, WR_DATA, wr), -1) << (int)bad;
    }
    EXPECT_TRUE(untouched());
}

TEST_F(SwrItems, IndexesOutsideTheirRunsTouchNothing)
{
    struct Case { BridgeDecFunc d; std::vector<uint8_t> v; };
    const Case cases[] = {
        {qlx_dec_byte_with_numarg1, {SWR_RUN_NUMARG1, 1}},
        {qlx_dec_byte_with_input, {SWR_RUN_INPUTS, 1}},
        {qlx_dec_short_with_output, {SWR_RUN_OUTPUTS, 1, 2}},
        {qlx_dec_meoutputassign, {0, SWR_RUN_OUT, 1}},
        {qlx_dec_fxuchassign, {4, 0, 1}},
        {qlx_dec_fxuchassign, {0, 8, 1}},
        {qlx_dec_byte_vproc, {11, 0, 1}},
        {qlx_dec_short_vproc, {0, 64, 1, 2}},
        {qlx_dec_remoteassign, {5, 1}},
        {qlx_dec_auxcontrol, {0, 49, 1}},
        {qlx_dec_fmem_outselect, {8, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
        {qlx_dec_fmemfoldernamesense, {12, 1, 2, 3, 4, 5, 6, 7, 8}},
        {qlx_dec_hdddirectoryname, {16, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {qlx_dec_sideflags_width, {4, 0, 1, 2}},
        {qlx_dec_regionconfig, {0, 'x'}},
        {qlx_dec_regionconfig, {SWR_RUN_REGIONS + 1, 'x'}},
        {qlx_dec_sideflagsaspect, {0, 0, 1, 5}},
        {qlx_dec_sideflagsaspect, {0, 129, 1, 5}},
        {qlx_dec_gpi_linkmasterevent, {0}},
        {qlx_dec_ptnmodifier, {0x28, 0x05, 0, 1, 0, 9}},
        {qlx_dec_ptnmodifier, {0x28, 0x01, 0, 5, 0, 9}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.d, WR_DATA, c.v), -1);
        EXPECT_TRUE(untouched());
    }
    // Messages too short for their index bytes.
    EXPECT_EQ(run(qlx_dec_meoutputassign, WR_DATA, {0}), -1);
    EXPECT_EQ(run(qlx_dec_short_with_numarg1, WR_DATA, {0, 1}), -1);
    EXPECT_TRUE(untouched());
}

TEST_F(SwrItems, IndexedItemsLandAtTheirStride)
{
    struct Case { BridgeDecFunc d; std::vector<uint8_t> v; long at; };
    const Case cases[] = {
        {qlx_dec_byte_with_numarg1, {3, 0x11}, 3 * 4 + 3},
        {qlx_dec_byte_with_input, {79, 0x11}, 79 * 4 + 3},
        {qlx_dec_short_with_output, {48, 0x22, 0x11}, 48 * 5 + 3},  // 0x2211 in host order
        {qlx_dec_meoutputassign, {1, 2, 0x11}, 24 + 2 * 4 + 3},
        {qlx_dec_pgmpvwkeysetup, {1, 2, 3, 0x11}, 300 + 40 + 12 + 3},
        {qlx_dec_byte_vproc, {2, 3, 0x11}, 2 * 2432 + 3 * 38 + 3},
        {qlx_dec_auxcontrol, {4, 48, 0x11}, 4 * 196 + 48 * 4 + 3},
        {qlx_dec_wipesoftedgedefault, {0, 2, 0x22, 0x11}, 2 * 5 + 3},  // 0x2211 in host order
        {qlx_dec_GpiInTrriger, {0x40, 0x11}, 7 * 4 + 3},
        {qlx_dec_GpiInOutAction, {0x01, 8, 0x11, 2, 3, 4}, 1 * 63 + 8 * 7 + 3},
        {qlx_dec_gpi_linkmasterdelay, {0x0C, 0x00, 0x11}, 2 * 5 + 3},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_GT(run(c.d, WR_DATA, c.v), 0);
        if (c.d == qlx_dec_wipesoftedgedefault) {
            uint16_t x;
            memcpy(&x, area_ + c.at, 2);
            EXPECT_EQ(x, 0x2211);
        } else {
            EXPECT_EQ(area_[c.at], 0x11);
        }
        EXPECT_EQ(area_[c.at - 1] & BUFHEAD_NEEDSEND, BUFHEAD_NEEDSEND);  // head flag
    }
}

TEST_F(SwrItems, SoftEdgeMarkerFormIsIgnored)
{
    EXPECT_EQ(run(qlx_dec_wipesoftedgedefault, WR_DATA, {0x80, 1, 2, 3}), 0);
    EXPECT_TRUE(untouched());
}

TEST_F(SwrItems, GpiPortBitmapNeedsExactlyOneBit)
{
    EXPECT_EQ(run(qlx_dec_GpiInTrriger, WR_DATA, {0x03, 9}), 0);
    EXPECT_EQ(run(qlx_dec_GpiOutTrriger, WR_DATA, {0x00, 1, 2, 3}), 0);
    EXPECT_EQ(run(qlx_dec_GpiInOutAction, WR_DATA, {0x01, 9, 1, 2, 3, 4}), 0);
    EXPECT_EQ(run(qlx_dec_FCInOutAction, WR_DATA, {0x01, 1, 2, 7, 7}), 0);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(run(qlx_dec_GpiInTrriger, WR_DATA, {0x40, 9}), 1);
    EXPECT_EQ(area_[7 * 4 + 3], 9);
}

TEST_F(SwrItems, SideFlagAspectCountIsCut)
{
    std::vector<uint8_t> v = {0, 120, 20};
    for (int i = 0; i < 20; ++i)
        v.push_back((uint8_t)(i + 1));
    EXPECT_EQ(run(qlx_dec_sideflagsaspect, WR_DATA, v), 9);
    EXPECT_EQ(area_[119 * 4 + 3], 1);
    EXPECT_EQ(area_[127 * 4 + 3], 9);
    EXPECT_EQ(run(qlx_dec_sideflagsaspect, RD_DATA, {0, 126, 5}), 3);
    EXPECT_EQ(value()[3], 7);
    EXPECT_EQ(value()[5], 9);
}

TEST_F(SwrItems, RegionConfigAndModelNameTexts)
{
    EXPECT_EQ(run(qlx_dec_regionconfig, RD_DATA, {2}), 1);  // empty text: one 0 byte
    EXPECT_EQ(value()[1], 0);
    EXPECT_EQ(run(qlx_dec_regionconfig, WR_DATA, {2, 'A', 'B', 'C'}), 3);
    EXPECT_EQ(run(qlx_dec_regionconfig, RD_DATA, {2}), 3);
    EXPECT_EQ(memcmp(value() + 1, "ABC", 3), 0);
    std::vector<uint8_t> longtext(200, 'x');
    EXPECT_EQ(run(qlx_dec_modelname, WR_DATA, longtext), 79);
    EXPECT_EQ(run(qlx_dec_modelname, RD_DATA, {}), 79);
    EXPECT_EQ(value()[79], 0);
}

TEST_F(SwrItems, StoreRecallByRegionBitmap)
{
    EXPECT_EQ(run(qlx_dec_ssstorerecall, WR_DATA, {7, 0x00, 0x05}), 1);
    EXPECT_EQ(area_[0 * 4 + 3], 7);
    EXPECT_EQ(area_[2 * 4 + 3], 7);
    EXPECT_EQ(area_[1 * 4 + 3], 0);
    EXPECT_EQ(run(qlx_dec_ssstorerecall, RD_DATA, {0x00, 0x06}), 1);
    EXPECT_EQ(value()[2], 0);
    EXPECT_EQ(value()[3], 7);
}

TEST_F(SwrItems, CountsWorkOnIndexedItems)
{
    EXPECT_EQ(run(qlx_dec_bustoggle, ADD_REFCOUNT, {2}), 1);
    EXPECT_EQ((int8_t)area_[2 * 4], 1);
    EXPECT_EQ(run(qlx_dec_bustoggle, SUB_REFCOUNT, {2}), 1);
    EXPECT_EQ(run(qlx_dec_bustoggle, SUB_REFCOUNT, {2}), 1);
    EXPECT_EQ((int8_t)area_[2 * 4], 0);
    // Modes above 12 leave the item alone.
    EXPECT_EQ(run(qlx_dec_bustoggle, WR_PIEINQUIRY_ON, {2}), -1);
    EXPECT_TRUE(untouched());
}

}  // namespace
