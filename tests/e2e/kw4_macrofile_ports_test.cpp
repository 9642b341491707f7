// The Macro File Edit and Menu Macro File pages on the real road: kw4 with the daemon, procsim
// and the file-access helper's stand-in on loopback. Menu macros 1-3 saved to HDD SHOW1 put the
// exchange files' bytes into three .MMR files and come back into the emptied registers; macro 5
// of SHOW1 edited off line and stored into 9 lands in SHOW1 as macro 9 under the stored name;
// a link planted at the edit file's place is never written through.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "e2e/kw4_daemon_fixture.h"
#include "gui/pages/file/macrofile_fixture.h"
#include "support/procs.h"

using namespace macrofix;
using namespace regpages;

namespace {

const std::string kShow1 = "/mnt/data/user/root/SHOW1/";

class Kw4MacroFile : public MacroFilePages {
protected:
    void SetUp() override
    {
        MacroFilePages::SetUp();
        h_.root().mkdir("/mnt/data/user/root/SYSTEM");
        h_.root().mkdir(kShow1);
        const auto pumper = [&](const std::function<bool()>& c) { return pump(c); };
        ASSERT_NO_FATAL_FAILURE(kw4road::openFileRoad(h_.root(), sim_, ctl_, tessind_, saved_, pumper, kw4road::panelStart));
        // My panel and switcher as the daemon reports the installation.
        ASSERT_NO_FATAL_FAILURE(kw4road::readInstallation(pumper));
    }
    void TearDown() override
    {
        kw4road::closeFileRoad(sim_, tessind_, saved_);
        MacroFilePages::TearDown();
        devices_.restore();
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs) { return kw4road::pumpPasses(h_, cond, ms); }
    void pumpFor(int ms) { pump([] { return false; }, ms); }
    std::string file(const std::string& p) { return ReadFile(h_.root().at(p)); }
    bool listsDone()
    {
        return pump([] { return File_QueueCount() == 0; });
    }
    bool transferDone() { return pump([] { return FileXferList == nullptr && File_QueueCount() == 0; }); }
    // The page shown with its lists on the given devices and SHOW1.
    void show(PageId id, int a, int b)
    {
        DevA = a;
        DevB = b;
        DevC = b;
        for (char* d : {DirA, DirB, DirC, DirA_HDD, DirB_HDD, DirC_HDD})
            snprintf(d, 16, "SHOW1");
        ASSERT_EQ(CreatePage(id), 0);
        // procsim echoes kw4's "set TopMenu#File"; that must be through before the test goes on.
        pumpFor(600);
        ASSERT_TRUE(listsDone()) << road::sentText();
    }

    road::Process sim_, tessind_;
    SimControl ctl_;
    char saved_[64] = "";
    road::DeviceModelSnapshot devices_ = road::DeviceModelSnapshot::now();
};

TEST_F(Kw4MacroFile, MenuMacrosSavedToHddAndLoadedBack)
{
    for (int n = 1; n <= 3; n++)
        menuMacro(n, ("MACRO" + std::to_string(n)).c_str());
    ASSERT_NO_FATAL_FAILURE(show(kMenuMacro, FDEV_REGISTER, FDEV_HDD));
    ASSERT_EQ(Page->id, kMenuMacro);
    row(1, 0);
    row(2, 0);
    knob(3, 3);
    ASSERT_EQ(ListNum, 3);
    btn(FILE_CMD "L to R");
    ASSERT_TRUE(transferDone()) << road::sentText() << log();
    pumpFor(300);
    const std::string dir = kShow1 + "MENUMACRO/CTRLCPU/";
    for (int n = 1; n <= 3; n++) {
        char name[64], tmp[64];
        snprintf(name, sizeof name, "MACRO%d.GUI_%04d.MMR", n, n);
        snprintf(tmp, sizeof tmp, "/var/tmp/MenuMacro/mm_reg%02d.tmp", n);
        const std::string saved = file(dir + name);
        EXPECT_FALSE(saved.empty()) << name << "\n" << log();
        EXPECT_NE(saved.find("Test@Menu" + std::to_string(n)), std::string::npos) << saved;
        // The engine removed the exchange file after the copy: written again, it is the same.
        XferNode node{};
        snprintf(node.source, sizeof node.source, "MYHOST:%s", tmp);
        ASSERT_EQ(0, mm_macro_tmpfile_save(&node));
        EXPECT_EQ(saved, file(tmp)) << name;
    }
    EXPECT_EQ(Err_GetMax(), 0);

    // Emptied, then loaded back from the files.
    for (int i = 0; i < 3; i++)
        mm_register_default(i);
    ASSERT_NO_FATAL_FAILURE(show(kMenuMacro, FDEV_REGISTER, FDEV_HDD));
    ASSERT_TRUE(pump([] { return ListB[2].cells != nullptr; })) << road::sentText();
    EXPECT_EQ(nullptr, ListA[0].cells);
    row(1, 0);
    row(2, 0);
    knob(3, 3);
    btn(FILE_CMD "R to L");
    ASSERT_TRUE(transferDone()) << road::sentText() << log();
    pumpFor(300);
    for (int n = 1; n <= 3; n++) {
        EXPECT_STREQ(("MACRO" + std::to_string(n)).c_str(), reg_data[n - 1].name);
        ASSERT_NE(nullptr, reg_data[n - 1].first) << n;
        EXPECT_NE(nullptr, strstr(reg_data[n - 1].first->text, ("Test@Menu" + std::to_string(n)).c_str()));
        EXPECT_STREQ(("MACRO" + std::to_string(n)).c_str(), ListA[n - 1].name);
    }
}

TEST_F(Kw4MacroFile, OffLineEditFromHddStoredIntoAnotherRegister)
{
    const std::string dir = kShow1 + "MACRO/CTRLCPU/";
    h_.root().write(dir + "FIVE.PNL_0005.PMR", "PNL 0001PNL_0005.PMRFIVE\nEvent?,MECut,ME?,ME1\n");
    h_.root().write(dir + "NINE.PNL_0009.PMR", "PNL 0001PNL_0009.PMRNINE\nEvent?,MECut,ME?,ME3\n");
    ASSERT_NO_FATAL_FAILURE(show(kMacroEdit, FDEV_REGISTER, FDEV_HDD));
    ASSERT_EQ(Page->id, kMacroEdit);
    ASSERT_TRUE(pump([] { return ListC[4].cells != nullptr; })) << road::sentText();
    row(1, 4);
    btn("LOCAL@File@Macro@Detail@Off Line Edit");
    ASSERT_TRUE(pump([] { return GL_NowPage == kOffline; })) << road::sentText() << log();
    EXPECT_EQ(1, MacroOffline_isHDDorMC);
    EXPECT_EQ(1, MacroOffline_Entries());
    // Stored into register 9: the editor goes back to this page, which writes the file back.
    GL_PrevPage = kMacroEdit;
    macro_offline_store_sel(9);
    ASSERT_TRUE(pump([&] { return h_.root().exists(dir + "MCRO9.PNL_0009.PMR"); })) << road::sentText() << log();
    ASSERT_TRUE(pump([&] { return !h_.root().exists(MacroEditFile); })) << log();
    EXPECT_EQ("PNL 0001PNL_0009.PMRMCRO9\nEvent?,MECut,ME?,ME1\n", file(dir + "MCRO9.PNL_0009.PMR"));
    EXPECT_EQ("PNL 0001PNL_0005.PMRFIVE\nEvent?,MECut,ME?,ME1\n", file(dir + "FIVE.PNL_0005.PMR"));
    EXPECT_FALSE(h_.root().exists(dir + "NINE.PNL_0009.PMR"));  // slot 9 holds the stored macro only
    EXPECT_EQ(kMacroEdit, GL_NowPage);
    ASSERT_TRUE(pump([] { return ListC[8].cells != nullptr; })) << road::sentText();
    EXPECT_STREQ("MCRO9", ListC[8].name);
}

TEST_F(Kw4MacroFile, NothingIsWrittenThroughALinkAtTheEditFile)
{
    const std::string victim = "/var/tmp/victim.txt";
    h_.root().write(victim, "keep me");
    h_.root().mkdir(MacroEditDir);
    chmod(h_.root().at(MacroEditDir).c_str(), 0700);
    ASSERT_EQ(0, symlink(h_.root().at(victim).c_str(), h_.root().at(MacroEditFile).c_str()));
    GL_Macro_Offline_MacroRegNo = 4;
    snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO5");
    road::sentText().clear();
    ASSERT_NO_FATAL_FAILURE(show(kMacroEdit, FDEV_REGISTER, FDEV_REGISTER));
    pumpFor(500);
    EXPECT_EQ(road::sentText().find("MacroEdit.PMR"), std::string::npos) << road::sentText();
    EXPECT_FALSE(h_.root().exists("/.hosts/PNL001D001/PNL_0005.PMR"));
    EXPECT_EQ("keep me", file(victim));

    // Planted again before an Off Line Edit of a panel register: the copy lands in a file of our
    // own, the link's target untouched.
    ASSERT_EQ(0, symlink(h_.root().at(victim).c_str(), h_.root().at(MacroEditFile).c_str()));
    macro(6, "SIX");
    h_.root().write("/.hosts/PNL001D001/PNL_0006.PMR", "PNL 0001PNL_0006.PMRSIX\nEvent?,MECut,ME?,ME2\n");
    ASSERT_NO_FATAL_FAILURE(show(kMacroEdit, FDEV_REGISTER, FDEV_REGISTER));
    row(1, 5);
    btn("LOCAL@File@Macro@Detail@Off Line Edit");
    ASSERT_TRUE(pump([] { return GL_NowPage == kOffline; })) << road::sentText() << log();
    EXPECT_EQ("keep me", file(victim));
    struct stat st;
    ASSERT_EQ(0, lstat(h_.root().at(MacroEditFile).c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ("PNL 0001PNL_0006.PMRSIX\nEvent?,MECut,ME?,ME2\n", file(MacroEditFile));
}

}  // namespace
