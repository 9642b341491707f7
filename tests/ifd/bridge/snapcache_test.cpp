// The snapshot attribute caches as the switchers' and effects units' notices fill them: the
// three ways of naming a region, the region entries with their lists, the crosspoint-hold
// bits, durations, labels, register and lock status, clip events, pattern numbers, and every
// notice that must change nothing.
#include "bridge/snapcache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/fxu_mirror.h"
#include "bridge/swr_mirror.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SnapCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(swr_mirror_init(), 0);
        ASSERT_EQ(fxu_mirror_init(), 0);
        snapcache_init();
    }
    void TearDown() override { snapcache_init(); }
    // A switcher notice: host, 3, bc, 0x21, cmd1, cmd2 and the value bytes (bc from the size).
    static int swr(uint8_t host, uint8_t cmd1, uint8_t cmd2, Bytes v, int bc = -1)
    {
        Bytes m = {host, 3, 0, 0x21, cmd1, cmd2};
        m.insert(m.end(), v.begin(), v.end());
        m[2] = (uint8_t)(bc >= 0 ? bc : (int)m.size() - 3);
        m.resize(BRIDGE_MSG_MAX);
        return qlx_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    static int fxu(uint8_t host, uint8_t chmap, uint8_t table, uint8_t key, Bytes v)
    {
        Bytes m = {host, 8, 0, chmap, 0xE8, table, key};
        m.insert(m.end(), v.begin(), v.end());
        m[2] = (uint8_t)(m.size() - 3);
        m.resize(BRIDGE_MSG_MAX);
        return fxu_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    static const SnapShotAttrib_t& rec(int sw, int rg, int reg) { return SnapShotAttribInfo[sw][rg][reg - 1]; }
    static int changed(int sw, int rg, int reg) { return IsSnapShotAttribChanged[sw][rg][reg - 1].changed; }
    static bool all_quiet()
    {
        static const SnapShotAttrib_t zero = {};
        for (int s = 0; s < SS_SWITCHERS; ++s)
            for (int r = 0; r < SS_REGIONS; ++r)
                for (int g = 0; g < SS_REGISTERS; ++g)
                    if (IsSnapShotAttribChanged[s][r][g].changed ||
                        memcmp(&SnapShotAttribInfo[s][r][g], &zero, sizeof zero) != 0)
                        return false;
        return true;
    }
};

TEST_F(SnapCache, EmptySenseInTheMainFormCoversAllSixteenRegions)
{
    EXPECT_EQ(swr(1, 0x88, 0x00, {0x05, 0x05, 0x00}), 0);
    int stored = 0;
    for (int rg = 0; rg < SS_REGIONS; ++rg) {
        bool bank_or_user = rg < SS_RGN_FXU1 || rg >= SS_RGN_PP_SUB;
        bool want = rg == 0 || rg == 2;
        EXPECT_EQ(rec(0, rg, 5).stored, want ? 1 : 0) << rg;
        EXPECT_EQ(rec(0, rg, 5).empty, bank_or_user && !want ? 1 : 0) << rg;
        EXPECT_EQ(changed(0, rg, 5), bank_or_user ? 1 : 0) << rg;
        stored += rec(0, rg, 5).stored;
    }
    EXPECT_EQ(stored, 2);
    // The same notice again changes no record.
    memset(IsSnapShotAttribChanged, 0, sizeof IsSnapShotAttribChanged);
    swr(1, 0x88, 0x00, {0x05, 0x05, 0x00});
    EXPECT_EQ(changed(0, 0, 5), 0);
}

TEST_F(SnapCache, ADurationOfRegisterZeroIsTheTemporaryDuration)
{
    swr(1, 0x88, 0x08, {0x00, 0x02, 0x00, 0x30});
    EXPECT_EQ(SnapShotTempDuration[0][1], 30);
    EXPECT_EQ(IsSnapShotTempDuration[0][1], 1u);
    EXPECT_TRUE(all_quiet());
    swr(2, 0x88, 0x08, {0x07, 0x43, 0xFF, 0x01, 0x23});  // bit 6: one byte later; switcher 2
    EXPECT_EQ(rec(1, 2, 7).duration, 123);
    swr(1, 0x88, 0x08, {0x07, 0x02, 0x01, 0xA3});  // a BCD digit above 9
    EXPECT_EQ(rec(0, 1, 7).duration, 0);
}

TEST_F(SnapCache, RegionEntriesListsAndCrosspointHold)
{
    // Two dissolve entries.
    swr(1, 0x88, 0x02, {0x04, 0x81, 0x01, 0x03, 0x01});
    EXPECT_EQ(rec(0, 0, 4).dissolve, 1);
    EXPECT_EQ(rec(0, 2, 4).dissolve, 1);
    EXPECT_EQ(changed(0, 0, 4), 1);
    EXPECT_EQ(changed(0, 2, 4), 1);
    // A bank's hold list: A, 1 and U1 on, B off.
    swr(1, 0x88, 0x06, {0x04, 0x42, 0x91, 0x01, 0x92, 0x00, 0x9A, 0x01, 0x13, 0x01});
    const uint8_t want[10] = {1, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(memcmp(rec(0, 1, 4).xpt, want, 10), 0);
    // A user region without list: the whole pattern; a list sets single bits.
    swr(1, 0x88, 0x06, {0x04, 0x07, 0x01});
    const uint8_t on[11] = {3, 0xFF, 0, 0x2F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3};
    EXPECT_EQ(memcmp(rec(0, 6, 4).xpt, on, 11), 0);
    swr(1, 0x88, 0x06, {0x04, 0x47, 0xE2, 0x00, 0xD9, 0x00, 0x2A, 0x00});
    EXPECT_EQ(rec(0, 6, 4).xpt[0], 2);
    EXPECT_EQ(rec(0, 6, 4).xpt[4], 0x7F);  // item 89: bit 7 of h4
    EXPECT_EQ(rec(0, 6, 4).xpt[9], 0xFE);  // item 42: bit 0 of h9
    // An entry whose bit 7 promises more than bc holds stops at the end of the message.
    swr(1, 0x88, 0x04, {0x09, 0x81, 0x01, 0x82});
    EXPECT_EQ(rec(0, 0, 9).autotrans, 1);
    // Register 0 and 100, region codes 0 and 17 change nothing.
    memset(IsSnapShotAttribChanged, 0, sizeof IsSnapShotAttribChanged);
    memset(SnapShotAttribInfo, 0, sizeof SnapShotAttribInfo);
    swr(1, 0x88, 0x02, {0x00, 0x01, 0x01});
    swr(1, 0x88, 0x02, {100, 0x01, 0x01});
    swr(1, 0x88, 0x02, {0x05, 0x00, 0x01});
    swr(1, 0x88, 0x02, {0x05, 0x11, 0x01});
    swr(1, 0x88, 0x03, {0x05, 17, 0x04});
    swr(1, 0x88, 0x00, {100, 0x01, 0x00});
    swr(1, 0x88, 0x00, {0x05, 0x01}, 5);  // bc below the minimum
    EXPECT_TRUE(all_quiet());
}

TEST_F(SnapCache, LabelsAreCutToTheirField)
{
    std::string forty(40, 'x');
    Bytes v = {0x03, 0x00, 0x01};
    v.insert(v.end(), forty.begin(), forty.end());
    swr(1, 0x88, 0x0D, v);
    EXPECT_EQ(std::string(rec(0, 4, 3).label, 32), std::string(32, 'x'));
    EXPECT_EQ(changed(0, 4, 3), 1);
    swr(1, 0x88, 0x0D, {0x03, 0x00, 0x01, 'A', 'B', 0, 0});
    EXPECT_STREQ(rec(0, 4, 3).label, "AB");
    // Key-wipe form: key 2 of M/E-1.
    swr(1, 0xD3, 0x0D, {0x02, 0x42, 0x13, 'K', 'E', 'Y'});
    EXPECT_STREQ(KeySSAttribInfo[0][5][1].label, "KEY");
    EXPECT_EQ(IsKeySSAttribChanged[0][5][1].changed, 1);
}

TEST_F(SnapCache, KeyWipeStatusWithTheSubBit)
{
    Bytes v = {0x21, 0x24, 0x05};  // registers 1 and 3
    v.resize(15, 0);
    swr(1, 0xD3, 0x80, v);
    EXPECT_EQ(WipeSSAttribInfo[0][0][0].stored, 1);
    EXPECT_EQ(WipeSSAttribInfo[0][0][1].empty, 1);
    EXPECT_EQ(WipeSSAttribInfo[0][4][2].stored, 1);
    EXPECT_EQ(IsWipeSSAttribChanged[0][4][2].changed, 1);
    EXPECT_EQ(IsWipeSSAttribChanged[0][1][0].changed, 0);
    // A key kind on bank 5 is ignored, as is a short message.
    Bytes k = {0x05, 0x12, 0xFF};
    k.resize(15, 0xFF);
    swr(1, 0xD3, 0x80, k);
    swr(1, 0xD3, 0x88, {0x01, 0x12, 0xFF});
    for (int i = 0; i < SS_KEYS; ++i)
        for (int r = 0; r < SS_KEY_REGISTERS; ++r) {
            EXPECT_EQ(KeySSAttribInfo[0][i][r].stored, 0);
            EXPECT_EQ(KeySSAttribInfo[0][i][r].lock, 0);
        }
    // Sub lock in the main form (cmd1 0x88) and the key-wipe form.
    swr(1, 0x88, 0x86, {0x04, 0x04, 0x00, 0x02, 0x00});
    EXPECT_EQ(rec(0, 1, 4).lock, 1);
    swr(1, 0xD3, 0x86, {0x02, 0x02, 0x00, 0x03, 0x25});
    EXPECT_EQ(FxuSSAttribInfo[0][2][1].lock, 1);
    swr(1, 0xD3, 0x87, {0x02, 0x02, 0x00, 0x03, 0x25});
    EXPECT_EQ(FxuSSAttribInfo[0][2][1].lock, 0);
}

TEST_F(SnapCache, PatternNumbersAndTheCurrentRegister)
{
    swr(1, 0xD5, 0x00, {0x03, 0x22, 0x24, 0x12, 0x34, 0x00, 0x56});
    EXPECT_EQ(WipeSSPtnInfo[0][1][2], 1234);
    EXPECT_EQ(WipeSSPtnInfo[0][5][2], 56);
    EXPECT_EQ(IsWipeSSPtnChanged[0][5][2].changed, 1);
    swr(1, 0xD6, 0x00, {0x03, 0x02, 0x25, 0x1A, 0x00});  // a BCD digit above 9
    EXPECT_EQ(FXUWipeSSPtnInfo[0][1][2], 0);
    swr(1, 0xD3, 0x0E, {0x04, 0x25, 0x07});
    EXPECT_EQ(IsFXUWipeSSPtnChanged[0][3][6].changed, 1);
    swr(1, 0xD3, 0x0E, {0x04, 0x25, 11});  // register 11: none
    EXPECT_EQ(IsFXUWipeSSPtnChanged[0][3][10 - 1].changed, 0);
}

TEST_F(SnapCache, ClipEventsChangeOnlyWhenTheValueDoes)
{
    // User3, FM2 and FM5 of register 9.
    swr(1, 0x88, 0x10, {0x09, 0x47, 0xEF, 0x01, 0x72, 0x01});
    EXPECT_EQ(SSClipAttribInfo[0][2][1][8].event, 1);
    EXPECT_EQ(SSClipAttribInfo[0][2][4][8].event, 1);
    EXPECT_EQ(IsSSClipAttribChanged[0][2][1][8].changed, 1);
    memset(IsSSClipAttribChanged, 0, sizeof IsSSClipAttribChanged);
    swr(1, 0x88, 0x10, {0x09, 0x47, 0xEF, 0x01, 0x72, 0x01});
    EXPECT_EQ(IsSSClipAttribChanged[0][2][1][8].changed, 0);
    // Without list the value holds for all eight outputs.
    swr(1, 0x88, 0x14, {0x09, 0x05, 0x06, 0x01, 0x2C});
    for (int f = 0; f < SS_FMS; ++f) EXPECT_EQ(SSClipAttribInfo[0][0][f][8].start_tc[2], 0x2C) << f;
    // A user code outside 5-12 ends the message.
    swr(1, 0x88, 0x11, {0x09, 0x04, 0x01});
    for (int u = 0; u < SS_USERS; ++u) EXPECT_EQ(SSClipAttribInfo[0][u][0][8].autoplay, 0);
}

TEST_F(SnapCache, EffectsUnitNoticesNameTheirRegionByHostAndChannel)
{
    EXPECT_GE(fxu(6, 0x04, 0x10, 0x02, {0x05, 0x01}), 0);
    EXPECT_EQ(rec(1, SS_RGN_FXU5 + 2, 5).lock, 1);
    EXPECT_EQ(changed(1, SS_RGN_FXU5 + 2, 5), 1);
    fxu(3, 0x02, 0x00, 0x20, {0x07, 0x03, 0x02, 0x09});
    EXPECT_EQ(rec(0, SS_RGN_FXU1 + 1, 7).xpt[0], 0x02);
    EXPECT_EQ(rec(0, SS_RGN_FXU1 + 1, 7).dissolve, 0x02);
    EXPECT_EQ(rec(0, SS_RGN_FXU1 + 1, 7).gpi, 9);
    fxu(3, 0x01, 0x00, 0x23, {0x00, 0x01, 0x23});
    EXPECT_EQ(SnapShotTempDuration[0][SS_RGN_FXU1], 123);
    fxu(3, 0x01, 0x00, 0x1F, {0x02, 'F', 'X'});
    EXPECT_STREQ(rec(0, SS_RGN_FXU1, 2).label, "FX");
    Bytes bm(13, 0);
    bm[0] = 0x01;
    fxu(5, 0x08, 0x00, 0x40, bm);
    EXPECT_EQ(rec(1, SS_RGN_FXU1 + 3, 1).stored, 1);
    EXPECT_EQ(rec(1, SS_RGN_FXU1 + 3, 2).empty, 1);
    // Channel bitmap 0 names no register.
    memset(IsSnapShotAttribChanged, 0, sizeof IsSnapShotAttribChanged);
    memset(SnapShotAttribInfo, 0, sizeof SnapShotAttribInfo);
    fxu(3, 0x00, 0x10, 0x02, {0x05, 0x01});
    fxu(3, 0x10, 0x10, 0x02, {0x05, 0x01});
    EXPECT_TRUE(all_quiet());
}

TEST_F(SnapCache, RouterRegionWriters)
{
    EXPECT_EQ(pnl_rtr_ss_xpt_attrib(3, 0, 0, 1), 0);
    EXPECT_EQ(rec(0, SS_RGN_RTR, 3).xpt[0], 1);
    EXPECT_EQ(changed(0, SS_RGN_RTR, 3), 1);
    IsSnapShotAttribChanged[0][SS_RGN_RTR][2].changed = 0;
    pnl_rtr_ss_xpt_attrib(3, 0, 0, 1);
    EXPECT_EQ(changed(0, SS_RGN_RTR, 3), 0);
    pnl_rtr_ss_register_status(3, 2);
    EXPECT_EQ(rec(0, SS_RGN_RTR, 3).stored, 1);
    pnl_rtr_ss_lock_attrib(3, 1);
    EXPECT_EQ(rec(0, SS_RGN_RTR, 3).lock, 1);
    pnl_rtr_ss_reg_label(3, "ROUTER-LONGNAME");
    EXPECT_STREQ(rec(0, SS_RGN_RTR, 3).label, "ROUTER-L");
    memset(IsSnapShotAttribChanged, 0, sizeof IsSnapShotAttribChanged);
    pnl_rtr_ss_lock_attrib(0, 1);
    pnl_rtr_ss_register_status(100, 2);
    pnl_rtr_ss_xpt_attrib(5, 0, 128, 1);
    EXPECT_EQ(changed(0, SS_RGN_RTR, 5), 0);
}

}  // namespace
