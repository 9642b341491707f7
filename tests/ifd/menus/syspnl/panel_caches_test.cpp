// The effect register, set-up image and register-list caches: their layout and the start-up
// clear.
#include "menus/fxupnl/panel_caches.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "menus/syspnl/setupcache.h"

namespace {

// Sizes and offsets are pinned in bytes, so a field added, widened or padded differently fails
// here.
TEST(PanelCaches, Layout)
{
    // Offsets 3 to 11 leave eight bytes for the name, and the duration at 14 ends the 16-byte
    // record.
    EXPECT_EQ(offsetof(EffectRegStatus_t, name), 3u);
    EXPECT_EQ(offsetof(EffectRegStatus_t, nul), 11u);
    EXPECT_EQ(offsetof(EffectRegStatus_t, attr), 12u);
    EXPECT_EQ(offsetof(EffectRegStatus_t, duration), 14u);
    // Region r at r x 6400, register n at n x 16.
    EXPECT_EQ((const uint8_t*)&EffectRegStatus[2][5] - (const uint8_t*)EffectRegStatus,
              2 * 6400 + 5 * 16);
    // 6400 bytes a region at 16 a register make 400 registers, over 129 regions.
    EXPECT_EQ(sizeof EffectRegStatus, 129u * 6400u);
    EXPECT_EQ(sizeof EffectTempDuration[0], 5u);
    EXPECT_EQ(sizeof SRAMSetupSysData, 3968u);
    EXPECT_EQ(sizeof SRAMSetupOpeData, 12288u);
    // Dividing by 4 counts the flags as four-byte values. 3968 / 31 and 12288 / 96 both come to
    // 128, so the flag counts fit one flag per 128 bytes of image.
    EXPECT_EQ(sizeof IsSramSetupSysDataChanged / 4, 31u);
    EXPECT_EQ(sizeof IsSramSetupOpeDataChanged / 4, 96u);
    EXPECT_EQ(sizeof IsEffectRegStatusChanged / 4, 129u);
    // A 3-byte head and 160 entries of 16 bytes, with no padding between or after them.
    EXPECT_EQ(sizeof SramSysHostIP, 3u + 160u * 16u);
    EXPECT_EQ(sizeof SramOpeVersion, 3u + 17u);
    EXPECT_EQ(sizeof SramOpeShortcutName_Select / sizeof SramOpeShortcutName_Select[0][0], 150u);
}

// Looks at raw bytes, so padding inside a record has to be zero as well as its fields.
bool all_zero(const void* p, size_t n)
{
    const uint8_t* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i])
            return false;
    return true;
}

TEST(PanelCaches, StartUpClearsEverything)
{
    // Every table gets a nonzero value first, or the checks after the init would also pass on
    // memory that was never touched. Single writes go mostly to a last element, such as flag 128
    // of 129, where a clear that stops short shows.
    memset(EffectRegStatus, 0x5A, sizeof EffectRegStatus);
    IsEffectRegStatusChanged[128] = 1;
    EffectTempDuration[7].duration = 300;
    memset(SRAMSetupSysData, 0xFF, sizeof SRAMSetupSysData);
    memset(SRAMSetupOpeData, 0xFF, sizeof SRAMSetupOpeData);
    IsSramSetupSysDataChanged[30] = 1;
    IsSramSetupOpeDataChanged[0] = 1;
    SramSysHostIP.ip[159][3] = 9;
    SramSysFM_DataPortDisable[1].v = 1;
    SramOpeErrStatus.h.refcount = 2;
    SramOpeUnnecessaryThumb.v = 4;
    SramOpeTlRegDisp[63].v = 1;
    SramOpeShortcutName_Select[9][14].v[39] = 'x';
    SramOpeInitial_MenuSet.v[7] = '1';
    IsMacroAttachChanged[255] = 1;
    IsMacroAttachChangedAll = IsShotboxRegChangedAll = 1;
    IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 1;

    menu_encdec_init();

    EXPECT_TRUE(all_zero(EffectRegStatus, sizeof EffectRegStatus));
    EXPECT_TRUE(all_zero(IsEffectRegStatusChanged, sizeof IsEffectRegStatusChanged));
    EXPECT_TRUE(all_zero(EffectTempDuration, sizeof EffectTempDuration));
    // Zero, not the 0xFF of a never-written panel memory.
    EXPECT_TRUE(all_zero(SRAMSetupSysData, sizeof SRAMSetupSysData));
    EXPECT_TRUE(all_zero(SRAMSetupOpeData, sizeof SRAMSetupOpeData));
    EXPECT_TRUE(all_zero(IsSramSetupSysDataChanged, sizeof IsSramSetupSysDataChanged));
    EXPECT_TRUE(all_zero(IsSramSetupOpeDataChanged, sizeof IsSramSetupOpeDataChanged));
    EXPECT_TRUE(all_zero(&SramSysHostIP, sizeof SramSysHostIP));
    EXPECT_EQ(SramSysFM_DataPortDisable[1].v, 0);
    EXPECT_EQ(SramOpeErrStatus.h.refcount, 0);
    EXPECT_EQ(SramOpeUnnecessaryThumb.v, 0);
    EXPECT_EQ(SramOpeTlRegDisp[63].v, 0);
    EXPECT_EQ(SramOpeShortcutName_Select[9][14].v[39], 0);
    EXPECT_EQ(SramOpeInitial_MenuSet.v[7], 0);
    EXPECT_TRUE(all_zero(IsMacroAttachChanged, sizeof IsMacroAttachChanged));
    EXPECT_EQ(IsMacroAttachChangedAll, 0);
    EXPECT_EQ(IsShotboxRegChangedAll, 0);
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 0);
    EXPECT_EQ(IsMasterEffectRegChangedAll, 0);
}

}  // namespace

namespace {

// The clear writes only pages that hold data: scattered writes (one register here and there,
// the tables' last bytes) are all cleared again, and a clear of clean tables keeps them zero.
TEST(PanelCaches, ReinitClearsScatteredWrites)
{
    // Starts from clean tables, so that only the writes below are left for the second clear to
    // find, whatever an earlier test stored.
    panel_caches_clear();
    EffectRegStatus[0][0].attr = 1;
    // Byte 64 x 6400 + 200 x 16 + 14 = 412814 of the table, far from both ends and from the other
    // writes.
    EffectRegStatus[64][200].duration = 0x1234;
    strcpy(EffectRegStatus[EFFECTREG_REGIONS - 1][EFFECTREG_REGISTERS - 1].name, "LAST");
    EffectTempDuration[128].duration = 7;
    // The last byte of the image, which a clear working in whole blocks must still reach.
    SRAMSetupOpeData[SRAM_OPE_SIZE - 1] = 0xFF;
    IsMacroAttachChanged[255] = 1;
    panel_caches_clear();
    EXPECT_TRUE(all_zero(EffectRegStatus, sizeof EffectRegStatus));
    EXPECT_TRUE(all_zero(EffectTempDuration, sizeof EffectTempDuration));
    EXPECT_TRUE(all_zero(SRAMSetupOpeData, sizeof SRAMSetupOpeData));
    EXPECT_TRUE(all_zero(IsMacroAttachChanged, sizeof IsMacroAttachChanged));
    // Nothing was written since the last clear, so this one runs over tables that are already
    // zero.
    panel_caches_clear();
    EXPECT_TRUE(all_zero(EffectRegStatus, sizeof EffectRegStatus));
}

}  // namespace
