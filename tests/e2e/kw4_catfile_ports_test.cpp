// The category File pages on the real road: kw4 with the daemon, procsim and the file-access
// helper's stand-in on loopback. A save of effect register 5 with only M/E-1 selected puts the
// register's bytes on the data disk and keeps the other region's old file, a load brings the
// file back into the register and the switcher's register list shows it by the file's name and
// lock, a save after the register changed on the switcher takes it as the switcher holds it
// and loads back whole after a clear, a set-up save puts the version files beside the set-up files,
// a cache name that climbs out of the tree never reaches the stand-in, and an M/E page shows
// the inhibit text while the transfer runs.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "draw/window_internal.h"
#include "e2e/kw4_daemon_fixture.h"
#include "gui/pages/file/file_fixture.h"
#include "support/procs.h"
#include "support/screenshot.h"
#include "services/fmmodel.h"
#include "services/regcache.h"
#include "widgets/ba.h"

using namespace filefix;
using namespace regpages;

namespace {

const std::string kEff = "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/";

class Kw4CatFile : public FilePages {
protected:
    // An M/E page beside the File pages, to be kept out of while a transfer runs.
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = fileRows();
        r.push_back({0x11760001, {"M/E-1", "Misc", "Clip Transition"}, {{OBJ_BA, &base_main, 0}, {0, nullptr, 0}}, 0});
        return r;
    }
    void SetUp() override
    {
        FilePages::SetUp();
        h_.root().mkdir("/mnt/data/user/root/SYSTEM");
        const auto pumper = [&](const std::function<bool()>& c) { return pump(c); };
        // My panel, switcher and effects unit as the daemon reports the installation: the
        // panel's start with effects units 1 and 2 in this panel's system config.
        const auto start = [](SimControl& c) {
            kw4road::panelStart(c);
            ASSERT_EQ(c.send(road::kFxuRoadUnits, road::kFxuRoadUnitsAnswer), road::kFxuRoadUnitsAnswer);
        };
        ASSERT_NO_FATAL_FAILURE(kw4road::openFileRoad(h_.root(), sim_, ctl_, tessind_, saved_, pumper, start));
        ASSERT_NO_FATAL_FAILURE(kw4road::readInstallation(pumper));
        ASSERT_TRUE(pump([] { return SYS_MyFxuMax > 0; })) << "no effects unit of mine";
    }
    void TearDown() override
    {
        kw4road::closeFileRoad(sim_, tessind_, saved_);
        FilePages::TearDown();
        devices_.restore();
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs) { return kw4road::pumpPasses(h_, cond, ms); }
    void pumpFor(int ms) { pump([] { return false; }, ms); }
    // The page by its page-jump number, its lists filled.
    void jump(const char* number)
    {
        ASSERT_EQ(CreatePage(win_field_page_id(number)), 0);
        ASSERT_TRUE(pump([] { return FileFindIDB == 0 || File_QueueCount() == 0; })) << road::sentText();
        pumpFor(100);
    }
    bool transferDone()
    {
        return pump([] { return FileXferList == nullptr && !BkgdFileTransfer_Check(0) && File_QueueCount() == 0; });
    }
    std::string file(const std::string& p) { return ReadFile(h_.root().at(p)); }
    // Register 5 of both M/E banks on the Effect page, taken across by the arrow.
    void moveRegisterFive(const char* arrow)
    {
        jump("7121");
        ASSERT_TRUE(pump([] { return ListB[4].cells != nullptr; }));
        row(1, 4);
        row(2, 4);
        btn(arrow);
        ASSERT_TRUE(transferDone()) << road::sentText() << log();
    }
    // With KW4_TEST_SCREENSHOT_DIR set, the Effect page as it stands, kept under that name.
    void effectPagePicture(const char* name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR")) {
            jump("7121");
            gen::writePng(std::string(dir) + "/" + name + ".png", 800, 600, shot::grab(0, 0, 800, 600));
        }
    }

    road::Process sim_, tessind_;
    SimControl ctl_;
    char saved_[64] = "";
    road::DeviceModelSnapshot devices_ = road::DeviceModelSnapshot::now();
};

TEST_F(Kw4CatFile, SaveLoadAndTheOtherRegionsFile)
{
    // My switcher of the second frame-memory generation, so that the clip transition pages are
    // offered below.
    const auto pumper = [&](const std::function<bool()>& c) { return pump(c); };
    ASSERT_NO_FATAL_FAILURE(kw4road::readSecondGeneration(pumper));
    ASSERT_TRUE(pump([] { return SYS_MyFxuMax > 0; })) << "no effects unit of mine";
    TestRoot& root = h_.root();
    root.write("/.hosts/SWR001D001/ME1_005.SKF", "register me1");
    root.write("/.hosts/SWR001D001/ME2_005.SKF", "register me2");
    root.write(kEff + "ME2/OLD.ME2_005.SKF", "old me2 file");
    reg(RegEffect[0][4], "OPEN");
    reg(RegEffect[1][4], "OPEN");
    select(28, {257});  // M/E-1 alone in the region pane
    jump("7121");
    ASSERT_EQ(Page->id, 0x71210000u);
    ASSERT_TRUE(pump([] { return ListB[4].cells != nullptr; })) << road::sentText();
    row(1, 4);
    row(2, 4);

    btn(FILE_CMD "L to R");
    // While the transfer runs, the M/E Misc Clip Transition page shows its bank's top with the
    // inhibit text.
    ASSERT_EQ(BkgdFileTransfer_Check(0x71210000), 1);
    ASSERT_EQ(CreatePage(0x11760001), 0);
    h_.pass(3);
    EXPECT_EQ(Page->id, 0x11700000u);
    int white = 0;
    for (int y = 100; y < 140; y++)
        for (int x = 120; x < 460; x++)
            white += wfix::screen(x, y) == 0xFFFFFF;
    EXPECT_GT(white, 200);
    ASSERT_TRUE(transferDone()) << road::sentText() << log();
    EXPECT_EQ(file(kEff + "ME1/OPEN.ME1_005.SKF"), "register me1");
    EXPECT_EQ(file(kEff + "ME2/OLD.ME2_005.SKF"), "old me2 file");
    EXPECT_EQ(Err_GetMax(), 0);

    // Load: the edited file replaces the register file, and the switcher's register list
    // shows the register by the file's name and lock, as the list line the daemon sends on.
    Net_SendCommand("add Effect@Effect@Attribute@List@M/E-1");
    ASSERT_TRUE(pump([] { return Register_Tally_Effect(0, 98) != nullptr; })) << road::sentText();
    EXPECT_EQ(Register_Exist_Effect(0, 4), 0);
    // The switcher's register file: "ZREG", layout 1, locked, the name, no duration, three
    // bytes of contents.
    const std::string edited("ZREG\x01\x01" "EDITED\0\0" "\0\0" "\0\0\0\x03" "abc", 23);
    root.write(kEff + "ME1/OPEN.ME1_005.SKF", edited);
    ASSERT_NO_FATAL_FAILURE(moveRegisterFive(FILE_CMD "R to L"));
    EXPECT_EQ(file("/.hosts/SWR001D001/ME1_005.SKF"), edited);
    EXPECT_EQ(file("/.hosts/SWR001D001/ME2_005.SKF"), "register me2");
    ASSERT_TRUE(pump([] { return Register_Exist_Effect(0, 4) == 1; })) << log();
    EXPECT_STREQ(Register_Name_Effect(0, 4), "EDITED");
    EXPECT_EQ(Register_Lock_Effect(0, 4), 1);
    EXPECT_STREQ(Register_Tally_Effect(0, 4), "5,,EDITED,L,,0");
    ASSERT_NO_FATAL_FAILURE(effectPagePicture("catfile_loaded"));

    // Save, clear and load again: the save takes the register as the switcher holds it now
    // (renamed, locked, effect dissolve, a duration), written by the switcher as its file when
    // asked, not the file the last load left on its side.
    ASSERT_EQ(ctl_.send("effect store 1 5 SAVED 83 40"), "ok\n");
    ASSERT_TRUE(pump([] { return Register_Name_Effect(0, 4) && std::string(Register_Name_Effect(0, 4)) == "SAVED"; }))
        << log();
    ASSERT_NO_FATAL_FAILURE(moveRegisterFive(FILE_CMD "L to R"));
    const std::string saved("ZREG\x01\x81" "SAVED\0\0\0" "\0\x28" "\0\0\0\0", 20);
    EXPECT_EQ(file(kEff + "ME1/SAVED.ME1_005.SKF"), saved);
    EXPECT_EQ(file("/.hosts/SWR001D001/ME1_005.SKF"), saved);

    // Cleared on the switcher, the register leaves the list; the load brings it back whole.
    ASSERT_EQ(ctl_.send("effect store 1 5 SAVED 00"), "ok\n");
    ASSERT_TRUE(pump([] { return Register_Exist_Effect(0, 4) == 0; })) << log();
    root.write("/.hosts/SWR001D001/ME1_005.SKF", "stale");
    ASSERT_NO_FATAL_FAILURE(moveRegisterFive(FILE_CMD "R to L"));
    EXPECT_EQ(file("/.hosts/SWR001D001/ME1_005.SKF"), saved);
    ASSERT_TRUE(pump([] { return Register_Exist_Effect(0, 4) == 1; })) << log();
    EXPECT_STREQ(Register_Name_Effect(0, 4), "SAVED");
    EXPECT_EQ(Register_Lock_Effect(0, 4), 1);
    ASSERT_NO_FATAL_FAILURE(effectPagePicture("catfile_saved_loaded"));
}

TEST_F(Kw4CatFile, SetupSavePutsTheVersionFilesBeside)
{
    TestRoot& root = h_.root();
    root.write("/.hosts/PNL001D001/PNL_0000.PST", "panel setup");
    root.write("/.hosts/PNL001D001/VERSION.SCU", "panel version");
    root.write("/.hosts/SWR001D001/DEV_0000.SST", "switcher setup");
    root.write("/.hosts/SWR001D001/VERSION.DAT", "switcher version");
    // My first effects unit as the daemon's network list names it, and its group-neutral folder
    // on the data disk.
    ASSERT_TRUE(DEV_MyFxu[0]);
    const std::string fxu = DEV_MyFxu[0]->id, fxuFolder = fxu.substr(0, 3) + "000" + fxu.substr(6);
    root.write("/.hosts/" + fxu + "/DEV_0000.DST", "fxu setup");
    root.write("/.hosts/" + fxu + "/VERSION.DAT", "fxu version");
    root.write("/var/tmp/version2/MENU", "menu version");
    jump("7111");
    ASSERT_EQ(Page->id, 0x71110000u);
    // The panel, the switcher and the effects unit chosen on the page's region pane.
    select(0, {512, 896, 1152});
    btn(FILE_CMD "L to R");
    ASSERT_TRUE(transferDone()) << road::sentText() << log();
    pumpFor(300);
    const std::string s = "/mnt/data/user/root/SYSTEM/SETUP/";
    EXPECT_EQ(file(s + "CTRLCPU/SETUP.PNL_0000.PST"), "panel setup");
    EXPECT_EQ(file(s + "CTRLCPU/VERSION.PNL"), "panel version");
    EXPECT_EQ(file(s + "SWR000D001/SETUP.DEV_0000.SST"), "switcher setup");
    EXPECT_EQ(file(s + "SWR000D001/VERSION.SWR"), "switcher version");
    EXPECT_EQ(file(s + fxuFolder + "/VERSION.FXU"), "fxu version");
}

TEST_F(Kw4CatFile, ACacheNameOutOfTheTreeNeverReachesTheHelper)
{
    reg(RegEffect[0][6], "../../etc");
    jump("7121");
    row(1, 6);
    row(2, 6);
    const size_t before = road::sentText().size();
    btn(FILE_CMD "L to R");
    pumpFor(500);
    const std::string after = road::sentText().substr(before);
    EXPECT_EQ(after.find("File@Transfer@"), std::string::npos) << after;
    EXPECT_EQ(after.find("etc"), std::string::npos) << after;
    EXPECT_EQ(FileXferList, nullptr);
    const std::string qlog = ReadFile(h_.root().at("/qumo.log"));
    EXPECT_EQ(qlog.find("etc"), std::string::npos);
    EXPECT_EQ(log().find("../"), std::string::npos);
}

}  // namespace
