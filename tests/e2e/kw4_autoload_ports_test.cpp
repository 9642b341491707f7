// The power-on auto load against the real daemon, procsim and the file-access helper's
// stand-in, from a PWON_LD tree in the test root: the panel's data starts at once, a locked
// category is never searched, the stills of the default folder and of a named folder go to
// consecutive registers with the folder re-created on the switcher, and a still name held by
// two folders drops the frame-memory part alone.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "app/page.h"
#include "app/status.h"
#include "e2e/kw4_daemon_fixture.h"
#include "gui/services/autoload_fixture.h"
#include "services/autoload.h"
#include "services/fmmodel.h"

using namespace fxfix;
using namespace kw4road;

namespace {

using alfix::kLd;

class Kw4AutoLoad : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        // The panel's start and the installation read from it: switcher 1 (SWR001D001) is this
        // panel's and open, so its writes leave the daemon.
        ASSERT_NO_FATAL_FAILURE(readInstallation(setting()));
        savedAutoLoad_ = GL_AutoLoad;
        savedV6_ = SYS_FmemV6;
        snprintf(savedRegist_, sizeof savedRegist_, "%s", GL_RegistDataPath);
        alfix::PrepareAutoLoad();
        h_.root().mkdir(kLd);
        ctl_.received();  // procsim's record starts here
    }
    void TearDown() override
    {
        AutoLoad_Reset();
        Err_Clear();
        GL_AutoLoad = savedAutoLoad_;
        SYS_FmemV6 = savedV6_;
        snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", savedRegist_);
        GL_CreatePage = 0;
        Kw4DaemonTest::TearDown();
    }
    // The installation's kw4.ini line no processor line carries ("" for none).
    virtual std::string setting() { return ""; }
    void file(const std::string& rel, const std::string& content = "data") { h_.root().write(kLd + rel, content); }
    // The daemon's notice of a device asking whether it has data, as the info receivers get it.
    static void askDataExist(const char* device)
    {
        const std::string path = std::string("Info@Auto Load@Data Exist@") + device;
        tally(path.c_str(), "");
    }
    bool answered(const char* device, const char* value)
    {
        const std::string line = std::string("put Info@Auto Load@Data Exist@") + device + "#" + value + "\n";
        return pump([&] { return sentAt(line) != std::string::npos; });
    }
    bool loadEnded(const char* device)
    {
        const std::string line = std::string("put Info@Auto Load@Start@") + device + "#false\n";
        return pump([&] { return sentAt(line) != std::string::npos; });
    }
    std::vector<std::pair<std::string, std::string>> found()
    {
        std::vector<std::pair<std::string, std::string>> v;
        for (int i = 0; i < AutoLoad_FoundCount(); i++)
            v.push_back({AutoLoad_FoundSource(i), AutoLoad_FoundDestination(i)});
        return v;
    }
    // The folders kw4 asked the daemon to search, in order.
    static std::vector<std::string> findFolders()
    {
        std::vector<std::string> out;
        const std::string verb = "put File@Access@Find#L";
        for (size_t at = sentAt(verb); at != std::string::npos; at = sentText().find(verb, at + 1)) {
            const size_t from = sentText().find(',', at) + 1, end = sentText().find('\n', at);
            const std::string args = sentText().substr(from, end - from);
            out.push_back(args.substr(0, args.rfind(',')));
        }
        return out;
    }
    std::string onDevice(const std::string& id, const std::string& name)
    {
        return ReadFile(h_.root().at("/.hosts/" + id + "/" + name));
    }

    int savedAutoLoad_ = 0, savedV6_ = 0;
    char savedRegist_[sizeof GL_RegistDataPath] = "";
};

// Register files the processors take (a refused one would end its transfer in error): a panel
// macro of register 250 and a shotbox register ("ZREG", layout 1, the name, no duration, one
// byte of contents).
const std::string kMacro250 = "PNL 0001PNL_0250.PMREND\nEvent?,MECut,ME?,ME1\n";
const std::string kShotbox1("ZREG\x01\x00" "BOX\0\0\0\0\0" "\0\0" "\0\0\0\x01" "s", 21);

TEST_F(Kw4AutoLoad, PanelDataStartsAtOnce)
{
    file("MACRO/CTRLCPU/END.PNL_0250.PMR", kMacro250);
    file("SHOTBOX/CTRLCPU/BOX.PNL_0001.PSB", kShotbox1);
    file("MACROATC/CTRLCPU/ATC.PNL_0001.PMA", "slot 1");  // only slot 0 is taken
    // The link came up with auto load on: the next tick asks for the panel's data.
    tally("CONNECT@Status", "OK");
    ASSERT_TRUE(answered("PNL", "true")) << sentText() << log();
    ASSERT_TRUE(pump([&] { return sentAt("put Info@Auto Load@Start@PNL#true\n") != std::string::npos; }))
        << "no start request is needed\n" << sentText();
    EXPECT_LT(sentAt("put Info@Auto Load@Data Exist@PNL#true"), sentAt("put Info@Auto Load@Start@PNL#true"));
    ASSERT_TRUE(loadEnded("PNL")) << sentText() << log();
    EXPECT_EQ(onDevice("PNL001D001", "PNL_0250.PMR"), kMacro250) << log();
    EXPECT_EQ(onDevice("PNL001D001", "PNL_0001.PSB"), kShotbox1);
    EXPECT_FALSE(h_.root().exists("/.hosts/PNL001D001/PNL_0001.PMA"));
    EXPECT_EQ(Err_GetMax(), 0);
}

TEST_F(Kw4AutoLoad, ALockedCategoryIsNotSearched)
{
    // An effect register and a bank snapshot's file (16 bytes of contents), as the switcher
    // takes them.
    const std::string effect5("ZREG\x01\x00" "OPEN\0\0\0\0" "\0\0" "\0\0\0\0", 20);
    const std::string snapshot12 = std::string("ZREG\x01\x00" "NEWS\0\0\0\0" "\0\0" "\0\0\0\x10", 20) +
                                   std::string(16, '\0');
    file("EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF", effect5);
    file("SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS", snapshot12);
    struct Case {
        int lock;
        std::vector<std::string> dest;
    };
    for (const Case& c : {Case{1, {"SWR001D001:ME1_012.SSS"}}, Case{0, {"SWR001D001:ME1_005.SKF", "SWR001D001:ME1_012.SSS"}}}) {
        SCOPED_TRACE(c.lock);
        AutoLoad_Reset();
        sentText().clear();
        GL_FileLock[4] = c.lock;
        askDataExist("SWR1");
        ASSERT_TRUE(answered("SWR1", "true")) << sentText() << log();
        const std::string exists = "proc 01 03 04 20 90 0B 01\n";  // switcher 1: data exist, true
        EXPECT_NE(ctl_.receivedUntil(exists, 5000).find(exists), std::string::npos);
        bool effect = false;
        for (const std::string& d : findFolders())
            effect = effect || d.find("/EFFECT/") != std::string::npos;
        EXPECT_EQ(effect, !c.lock) << sentText();
        std::vector<std::string> dest;
        for (const auto& f : found())
            dest.push_back(f.second);
        EXPECT_EQ(dest, c.dest);
    }
    // The start request of the device side loads what was found.
    tally("Info@Auto Load@Start@SWR1", "");
    ASSERT_TRUE(loadEnded("SWR1")) << sentText() << log();
    EXPECT_EQ(onDevice("SWR001D001", "ME1_012.SSS"), snapshot12) << log();
    EXPECT_EQ(onDevice("SWR001D001", "ME1_005.SKF"), effect5);
    EXPECT_EQ(Err_GetMax(), 0);
}

class Kw4AutoLoadFm : public Kw4AutoLoad {
protected:
    // Switcher 1's function flags: the second frame-memory generation.
    std::string setting() override { return "SWR1Functions=8\n"; }
    void SetUp() override
    {
        Kw4AutoLoad::SetUp();
        if (!HasFatalFailure())
            ASSERT_TRUE(pump([] { return SYS_FmemV6 == 1; })) << "not the second generation";
    }
};

TEST_F(Kw4AutoLoadFm, StillsOfTheDefaultAndTheNewsFolderGoToRegistersOneToFive)
{
    file("FRAMEMEM/SWR000D001/MCITY.FMEM_007.ZFM", "city");
    file("FRAMEMEM/SWR000D001/MAIR.FMEM_002.ZFM", "air");
    file("FRAMEMEM/SWR000D001/MBAY.FMEM_040.ZFM", "bay");
    file("FMEMFOL/News/SWR000D001/MWAR.FMEM_003.ZFM", "war");
    file("FMEMFOL/News/SWR000D001/MVOTE.FMEM_009.ZFM", "vote");
    file("FMEMFOL/News/SWR000D002/MWAR.FMEM_003.ZFM", "other switcher");
    file("FMEMFOL/News/SWR000D001/NOTES.TXT", "not a still");
    askDataExist("SWR1");
    ASSERT_TRUE(answered("SWR1", "true")) << sentText() << log();
    const size_t thumbs = sentAt("put Frame Mem@File@Delete Thumbnail@All#true\n");
    const size_t rename = sentAt("put Frame Mem@Folder@Rename#1,News\n");
    ASSERT_NE(thumbs, std::string::npos) << sentText();
    ASSERT_NE(rename, std::string::npos) << sentText();
    EXPECT_LT(thumbs, rename);
    EXPECT_LT(rename, sentAt("put Info@Auto Load@Data Exist@SWR1#true"));
    EXPECT_EQ(sentCount("put Frame Mem@Folder@Rename#"), 1);
    const std::string d = "MYHOST:" + kLd + "FRAMEMEM/SWR000D001/", n = "MYHOST:" + kLd + "FMEMFOL/News/SWR000D001/";
    const std::vector<std::pair<std::string, std::string>> nodes = {
        {d + "MAIR.FMEM_002.ZFM", "SWR001D001:FMEM_001.ZFM"},  {d + "MBAY.FMEM_040.ZFM", "SWR001D001:FMEM_002.ZFM"},
        {d + "MCITY.FMEM_007.ZFM", "SWR001D001:FMEM_003.ZFM"}, {n + "MVOTE.FMEM_009.ZFM", "SWR001D001:FMEM_004.ZFM"},
        {n + "MWAR.FMEM_003.ZFM", "SWR001D001:FMEM_005.ZFM"},
    };
    EXPECT_EQ(found(), nodes);
    // The daemon took the rename as a folder write to switcher 1: folder 1, "News" zero-filled.
    const std::string rename1 = "proc 01 03 0C 14 83 20 01 4E 65 77 73 00 00 00 00\n";
    const std::string toSwitcher = ctl_.receivedUntil(rename1, kEventWaitMs);
    EXPECT_NE(toSwitcher.find(rename1), std::string::npos) << toSwitcher << log();

    tally("Info@Auto Load@Start@SWR1", "");
    ASSERT_TRUE(loadEnded("SWR1")) << sentText() << log();
    // The switcher keeps its stills compressed: each went through a staging copy, now gone.
    EXPECT_EQ(onDevice("SWR001D001", "FMEM_001.ZF2"), "air") << log();
    EXPECT_EQ(onDevice("SWR001D001", "FMEM_002.ZF2"), "bay");
    EXPECT_EQ(onDevice("SWR001D001", "FMEM_003.ZF2"), "city");
    EXPECT_EQ(onDevice("SWR001D001", "FMEM_004.ZF2"), "vote");
    EXPECT_EQ(onDevice("SWR001D001", "FMEM_005.ZF2"), "war");
    EXPECT_FALSE(h_.root().exists("/.hosts/SWR001D001/FMEM_006.ZF2"));
    EXPECT_EQ(sentCount("put File@Frame Memory@Compress#"), 5);
    const std::string staging = h_.root().at("/var/tmp/FMXfer/SWR001D001");
    EXPECT_TRUE(!std::filesystem::exists(staging) || std::filesystem::is_empty(staging));
    // The News stills are moved into folder 1 after the load; the default ones stay.
    EXPECT_NE(sentAt("put 16@Frame Mem@Folder@Move Still#0,MVOTE,1\n"), std::string::npos) << sentText();
    EXPECT_NE(sentAt("put 16@Frame Mem@Folder@Move Still#0,MWAR,1\n"), std::string::npos);
    EXPECT_EQ(sentAt("Move Still#0,MAIR"), std::string::npos);
    // Both moves reach switcher 1 as folder writes: folder 0, the still name zero-filled, folder 1.
    std::string moves;
    for (const char* want : {"proc 01 03 0E 14 83 22 00 4D 56 4F 54 45 00 00 00 00 01\n",
                             "proc 01 03 0E 14 83 22 00 4D 57 41 52 00 00 00 00 00 01\n"}) {
        if (moves.find(want) == std::string::npos)
            moves += ctl_.receivedUntil(want, kEventWaitMs);
        EXPECT_NE(moves.find(want), std::string::npos) << want << moves;
    }
    EXPECT_EQ(Err_GetMax(), 0);
}

TEST_F(Kw4AutoLoadFm, OneStillNameInTwoFoldersDropsOnlyTheFrameMemoryPart)
{
    file("FMEMFOL/Alpha/SWR000D001/MSKY.FMEM_001.ZFM", "sky 1");
    file("FMEMFOL/beta/SWR000D001/MSKY.FMEM_002.ZFM", "sky 2");
    file("FMEMFOL/beta/SWR000D001/SSKY.FMEM_003.ZFM", "sky 2 sub");
    file("SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS", "snapshot 12");
    askDataExist("SWR1");
    ASSERT_TRUE(answered("SWR1", "true")) << sentText() << log();
    const std::string base = "MYHOST:" + kLd;
    const std::vector<std::string> folders = findFolders();
    for (const std::string& want : {base + "FRAMEMEM/SWR000D001/", base + "FMEMFOL/Alpha/SWR000D001/",
                                    base + "FMEMFOL/beta/SWR000D001/"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), want), folders.end()) << want << "\n" << sentText();
    EXPECT_EQ(sentAt("put Frame Mem@File@Delete Thumbnail@All"), std::string::npos);
    EXPECT_EQ(sentAt("put Frame Mem@Folder@"), std::string::npos);
    ASSERT_EQ(found(), (std::vector<std::pair<std::string, std::string>>{
                           {base + "SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS", "SWR001D001:ME1_012.SSS"}}));
    tally("Info@Auto Load@Start@SWR1", "");
    ASSERT_TRUE(loadEnded("SWR1")) << sentText() << log();
    EXPECT_EQ(onDevice("SWR001D001", "ME1_012.SSS"), "snapshot 12") << log();
    EXPECT_FALSE(h_.root().exists("/.hosts/SWR001D001/FMEM_001.ZF2"));
    EXPECT_EQ(sentAt("put File@Frame Memory@"), std::string::npos);
}

}  // namespace
