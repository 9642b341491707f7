// The All page's Frame Memory selection on the real road: Save to SHOW1 writes procsim's stills
// to FRAMEMEM and FMEMFOL/FOLDER2 numbered from 1 per folder; Load back sends the delete-all and
// the folder commands, puts the stills into registers 1, 2, 3 ... in name order and moves
// CREDITS into the folder made again.
#include "e2e/fmfile_road.h"

namespace {

using namespace fmroad;
using Kw4AllFmem = FmFileRoad;

TEST_F(Kw4AllFmem, SaveToShowOneAndLoadItBack)
{
    ASSERT_TRUE(pump([] { return stored("MLOGO") && stored("MBARS") && stored("SPAIR1") && stored("MCREDITS"); },
                     kEventWaitMs))
        << sentText();
    ASSERT_NO_FATAL_FAILURE(arrow(FDEV_REGISTER, FDEV_HDD, &AllSave_PaneID));
    ASSERT_TRUE(idle()) << sentText() << log();
    // In the model's order (BARS, LOGO, PAIR1), main before key.
    EXPECT_EQ(file(kShow + "FRAMEMEM/SWR000D001/MBARS.FMEM_001.ZFM"), "bars");
    EXPECT_EQ(file(kShow + "FRAMEMEM/SWR000D001/MLOGO.FMEM_002.ZFM"), "logo");
    EXPECT_EQ(file(kShow + "FRAMEMEM/SWR000D001/MPAIR1.FMEM_003.ZFM"), "pair main");
    EXPECT_EQ(file(kShow + "FRAMEMEM/SWR000D001/SPAIR1.FMEM_004.ZFM"), "pair key");
    EXPECT_EQ(file(kShow + "FMEMFOL/FOLDER2/SWR000D001/MCREDITS.FMEM_001.ZFM"), "credits");

    // Load back: registers numbered in name order; the folders rebuilt; CREDITS moved.
    for (int n : {1, 2, 6, 7, 131})
        h_.root().remove("/.hosts/SWR001D001/FMEM_" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") +
                         std::to_string(n) + ".ZF2");
    const LogMark before(logPath());
    selectFmGroup();
    ASSERT_NO_FATAL_FAILURE(arrow(FDEV_HDD, FDEV_REGISTER, &AllLoad_PaneID));
    ASSERT_TRUE(idle(40000)) << sentText() << log();
    EXPECT_EQ(file("/.hosts/SWR001D001/FMEM_001.ZF2"), "bars");
    EXPECT_EQ(file("/.hosts/SWR001D001/FMEM_002.ZF2"), "credits");
    EXPECT_EQ(file("/.hosts/SWR001D001/FMEM_003.ZF2"), "logo");
    EXPECT_EQ(file("/.hosts/SWR001D001/FMEM_004.ZF2"), "pair main");
    EXPECT_EQ(file("/.hosts/SWR001D001/FMEM_005.ZF2"), "pair key");
    // The move is the load's last line: the daemon may log it a moment after kw4 sent it.
    std::string l;
    EXPECT_TRUE(Eventually([&] {
        l = before.since();
        return l.find("Frame Mem@Folder@Move Still#0,MCREDITS,1") != std::string::npos;
    }, kEventWaitMs));
    const size_t deleteAll = l.find("Frame Mem@File@Delete Thumbnail@All");
    const size_t rename = l.find("Frame Mem@Folder@Rename#1,FOLDER2");
    const size_t move = l.find("Frame Mem@Folder@Move Still#0,MCREDITS,1");
    ASSERT_NE(deleteAll, std::string::npos) << l;
    ASSERT_NE(rename, std::string::npos) << l;
    ASSERT_NE(move, std::string::npos) << sentText();
    EXPECT_LT(deleteAll, rename);
    EXPECT_LT(rename, move);
    EXPECT_EQ(l.find("line [put Frame Mem@"), std::string::npos) << "the daemon refused a line\n" << l;
    EXPECT_TRUE(pump([] { return FMCtrl_GetFolderName(1) && !strcmp(FMCtrl_GetFolderName(1), "FOLDER2"); }, kEventWaitMs))
        << "procsim's folder 1 made again";
}

}  // namespace
