// The panel items the initial read waits on: the menu panel's address (a message too short for
// it is refused; the data-LAN host of its transfers follows it), the system configuration with
// the initial-read word of its selector, and the set-up memory block with its range checks, its
// piece hook and its head walk over the caches.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_bridge.h"
#include "core/initread.h"
#include "core/qumo_link.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_setupmem.h"

namespace {

// Sends panel messages through panel_bridgefunc_bufaccess and checks what they leave behind: the
// mirrored item, the initial-read words in PnlInitReadInfo, the data-LAN settings and the set-up
// memory images with their cache heads. These are globals, so SetUp resets the mirror and the
// caches, zeroes the words and installs the set-up memory handling, and TearDown puts them back. A
// message carries its length in bytes 2 and 3, counted from the aid in bytes 4 and 5, and a read
// appends its value and raises that length.
class PnlAddrSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_core_items_init();
        // The copy takes the size of saved_, here and in TearDown, so saved_ must have as many
        // words as PnlInitReadInfo.
        memcpy(saved_, PnlInitReadInfo, sizeof saved_);
        // Zero means the word is still awaited; an arriving item turns it to 1, which is what the
        // tests look for.
        for (int32_t& w : PnlInitReadInfo) w = 0;
        panel_caches_clear();
        pnl_setupmem_install();
    }
    void TearDown() override
    {
        memcpy(PnlInitReadInfo, saved_, sizeof saved_);
        // Both hook pointers go back to null, so tests of other suites run without the set-up
        // memory handling.
        gPnlSramTally = nullptr;
        gPnlSramCacheHead = nullptr;
        panel_caches_clear();
        panel_core_items_init();
    }
    int32_t saved_[18];
};

TEST_F(PnlAddrSetup, TheAddressNeedsItsFourBytesAndReleasesTheAddressWait)
{
    // Length 5 is the aid and three address bytes, one short of the four needed. The buffer has
    // room for more, so it is the length field that gets it refused.
    uint8_t shorter[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 9, 10, 1, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, shorter), -1);
    EXPECT_EQ(PnlInitReadInfo[0], 0);
    uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 9, 10, 1, 0, 7};
    EXPECT_GE(panel_bridgefunc_bufaccess(WR_DATA, msg), 0);
    EXPECT_EQ(PnlInitReadInfo[0], 1);
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 2, 0, 9};
    // Reset first, so that a read which marked the word would be noticed below.
    PnlInitReadInfo[0] = 0;
    EXPECT_GE(panel_bridgefunc_bufaccess(RD_DATA, rec), 0);
    EXPECT_EQ(rec[3], 6) << "the length grows by the address";
    EXPECT_EQ((std::vector<uint8_t>(rec + 6, rec + 10)), (std::vector<uint8_t>{10, 1, 0, 7}));
    EXPECT_EQ(PnlInitReadInfo[0], 0) << "a read is not the panel's answer";
}

TEST_F(PnlAddrSetup, TheDataLanHostFollowsEveryAddressThePanelReports)
{
    // The whole structure is saved and put back at the end. The checks in between are non-fatal,
    // so the restore is reached even when one fails.
    const QumoSet_t saved = gQumoSet;
    gQumoSet.datalan_name[0] = 0;
    // The control LAN without its bit 7; a later address (a reconnection) replaces the first.
    const struct { uint8_t addr[4]; const char* host; const char* ip; } kCases[] = {
        {{10, 1, 1, 1}, "PNL001D001", "10.129.1.1"},
        {{10, 0x85, 0, 7}, "PNL005D007", "10.133.1.7"},
        {{10, 2, 3, 200}, "PNL002D200", "10.130.1.200"},
    };
    for (const auto& c : kCases) {
        uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 9, c.addr[0], c.addr[1], c.addr[2], c.addr[3]};
        EXPECT_GE(panel_bridgefunc_bufaccess(WR_DATA, msg), 0);
        EXPECT_STREQ(gQumoSet.datalan_name, c.host);
        EXPECT_STREQ(gQumoSet.datalan_addr, c.ip);
    }
    // Neither a read nor a message too short for the address moves it.
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 2, 0, 9};
    panel_bridgefunc_bufaccess(RD_DATA, rec);
    uint8_t shorter[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 9, 10, 9, 0};
    panel_bridgefunc_bufaccess(WR_DATA, shorter);
    EXPECT_STREQ(gQumoSet.datalan_name, "PNL002D200");
    gQumoSet = saved;
}

TEST_F(PnlAddrSetup, SystemConfigStoresTheHostAndMarksItsSelectorsWord)
{
    // Selectors 1 and 2 mark words 1 and 2, while 17 to 20 mark words 3 to 6.
    const struct { uint8_t sel; int word; } kCases[] = {{1, 1}, {2, 2}, {17, 3}, {18, 4}, {19, 5}, {20, 6}};
    for (const auto& c : kCases) {
        // Bytes 8 to 10 are the panel, the selector and the host. The read below stops after the
        // selector, with length 6, and gets the host appended at byte 10.
        uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 7, 0, 10, 0x80, 8, 2, c.sel, 3};
        EXPECT_GE(panel_bridgefunc_bufaccess(WR_DATA, msg), 0) << (int)c.sel;
        EXPECT_EQ(PnlInitReadInfo[c.word], 1) << (int)c.sel;
        uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 10, 0, 8, 2, c.sel};
        EXPECT_GE(panel_bridgefunc_bufaccess(RD_DATA, rec), 0);
        EXPECT_EQ(rec[10], 3);
        EXPECT_EQ(rec[3], 7);
    }
    uint8_t bad[BRIDGE_MSG_MAX] = {0, 4, 0, 7, 0, 10, 0x80, 8, 2, 3, 3};
    for (int32_t& w : PnlInitReadInfo) w = 0;
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, bad), 0) << "selector 3: the untouched flag";
    for (int32_t w : PnlInitReadInfo) EXPECT_EQ(w, 0);
    // The same message as the accepted ones except for panel 9 in place of 2.
    uint8_t far[BRIDGE_MSG_MAX] = {0, 4, 0, 7, 0, 10, 0x80, 8, 9, 1, 3};
    PnlInitReadInfo[1] = 0;
    panel_bridgefunc_bufaccess(WR_DATA, far);
    EXPECT_EQ(PnlInitReadInfo[1], 0) << "a panel the mirror does not hold touches nothing";
}

// An aid-18 message: [offset][size][data].
std::vector<uint8_t> sram(int mode_write, int off, int size, int data = -1)
{
    // Without data the message still names its range by offset and size, which is what reads and
    // head operations need.
    int n = data < 0 ? 0 : size;
    std::vector<uint8_t> m(BRIDGE_MSG_MAX, 0);
    // The 8 fixed bytes are aid, command, offset and size, two bytes each.
    int len = 8 + n;
    m[1] = 4;
    m[2] = (uint8_t)(len >> 8);
    m[3] = (uint8_t)len;
    m[5] = 18;
    m[6] = mode_write ? 0x80 : 0;
    m[8] = (uint8_t)(off >> 8);
    m[9] = (uint8_t)off;
    m[10] = (uint8_t)(size >> 8);
    m[11] = (uint8_t)size;
    // Counts up from data, so a byte stored at the wrong place has the wrong value.
    for (int i = 0; i < n; ++i) m[12 + i] = (uint8_t)(data + i);
    return m;
}

TEST_F(PnlAddrSetup, SetupMemoryPiecesLandInTheirImageWithinTheBlock)
{
    // Offset 3968 is where the operation part starts, so this piece lands at index 0 of
    // SRAMSetupOpeData.
    auto w = sram(1, 3968, 4, 0x11);
    EXPECT_GE(panel_bridgefunc_bufaccess(WR_DATA, w.data()), 0);
    EXPECT_EQ(SRAMSetupOpeData[0], 0x11);
    EXPECT_EQ(SRAMSetupOpeData[3], 0x14);
    EXPECT_EQ(IsSramSetupOpeDataChanged[0], 1);
    EXPECT_TRUE(pnl_sram_arrived(0));
    EXPECT_FALSE(pnl_sram_arrived(1));
    auto refused = sram(1, 16250, 10, 1);
    auto taken = sram(1, 16246, 10, 1);
    // The refused piece goes first, since the accepted one sets the same changed flag. 16250 + 10
    // ends at 16260, past the block; 16246 + 10 ends at 16256 and still fits.
    panel_bridgefunc_bufaccess(WR_DATA, refused.data());
    EXPECT_EQ(IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS - 1], 0);
    panel_bridgefunc_bufaccess(WR_DATA, taken.data());
    EXPECT_EQ(IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS - 1], 1);
    auto v = sram(1, 3968 + 384, 16, 0x40);
    panel_bridgefunc_bufaccess(WR_DATA, v.data());
    auto rd = sram(0, 3968 + 384, 16);
    panel_bridgefunc_bufaccess(RD_DATA, rd.data());
    EXPECT_EQ(rd[3], 8 + 16) << "a read of 16 bytes raises the length by 16";
    EXPECT_EQ(rd[12], 0x40);
    // Data starts at byte 12, so byte 27 is the sixteenth: 0x40 + 15.
    EXPECT_EQ(rd[27], 0x4F);
}

TEST_F(PnlAddrSetup, HeadOperationsCountOnTheSettingCachesTheRangeCovers)
{
    // Covers operation offsets 4 to 259. The screen saver and touch buzzer settings lie outside
    // and must not be counted.
    auto path = sram(0, 3968 + 4, 256);
    panel_bridgefunc_bufaccess(ADD_REFCOUNT, path.data());
    EXPECT_EQ(SramOpeImportPath.h.refcount, 1);
    EXPECT_EQ(SramOpeScrnSvr.h.refcount, 0);
    EXPECT_EQ(SramOpeTouchBuzz.h.refcount, 0);
    auto hosts = sram(0, 0, 10);
    panel_bridgefunc_bufaccess(ADD_REFCOUNT, hosts.data());
    EXPECT_EQ(SramSysHostIP.h.refcount, 1);
    EXPECT_EQ(SramSysFileAutoConvert.h.refcount, 0);
    auto bad = sram(0, 800, 4);
    panel_bridgefunc_bufaccess(ADD_REFCOUNT, bad.data());
    // Still 1 from the request before; a second count would make it 2.
    EXPECT_EQ(SramSysHostIP.h.refcount, 1) << "system offset 800 is refused";
}

TEST_F(PnlAddrSetup, TheCacheWalkStopsAtSystemOffset665AndPassesOverTheUnusedOperationBytes)
{
    // Ten bytes from 660 reach 669, so the mount point is inside the requested range and stays
    // uncounted only because the walk ends before it.
    auto sys = sram(0, 660, 10);  // NFS server (to 660), file-load lock (661-664), 665, mount point
    EXPECT_EQ(panel_bridgefunc_bufaccess(ADD_REFCOUNT, sys.data()), 0);
    EXPECT_EQ(SramSysNFS_Server.h.refcount, 1);
    EXPECT_EQ(SramSysFileLoadLock.h.refcount, 1);
    EXPECT_EQ(SramSysNFS_MountPoint.h.refcount, 0) << "offset 665 ends the walk";

    // Covers operation offsets 262 to 391. The version starts at 384, beyond the unused bytes, so
    // its count shows that the walk crossed them.
    auto ope = sram(0, 3968 + 262, 130);  // error status, 263-383 unused, version
    EXPECT_EQ(panel_bridgefunc_bufaccess(ADD_REFCOUNT, ope.data()), 0);
    EXPECT_EQ(SramOpeErrStatus.h.refcount, 1);
    EXPECT_EQ(SramOpeVersion.h.refcount, 1) << "the walk goes on past the unused bytes";
    EXPECT_EQ(SramOpeTlDispPriority.h.refcount, 0);
}

}  // namespace
