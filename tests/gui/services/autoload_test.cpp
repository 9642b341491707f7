// Power-on auto load from a PWON_LD tree: the answers of a data-exist request, what each
// category search takes and refuses, the panel load, the frame-memory restore and the end of
// the load. The test plays the daemon's Find and ListDir over the tree in the test root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ini.h"
#include "app/page.h"
#include "app/status.h"
#include "gui/services/autoload_fixture.h"
#include "gui/services/fmmodel_fixture.h"
#include "services/autoload.h"
#include "util/log.h"
#include "util/syspath.h"

using namespace fxfix;
namespace fs = std::filesystem;

namespace {

using alfix::kLd;

class AutoLoad : public fmfix::FmFileTest {
protected:
    AutoLoad() : FmFileTest("100") {}
    void SetUp() override
    {
        FmFileTest::SetUp();
        alfix::PrepareAutoLoad();
        h_.root().mkdir(kLd);
        job_ = 500;
    }
    void TearDown() override
    {
        AutoLoad_Reset();
        Err_Clear();
        GL_AutoLoad = 0;
        GL_CreatePage = 0;
        FmFileTest::TearDown();
    }
    void file(const std::string& rel) { h_.root().write(kLd + rel, "data"); }

    // Board paths below a board folder: files, and with dirs the folders too (ending "/").
    std::vector<std::string> walk(const std::string& boardDir, bool dirs)
    {
        std::vector<std::string> out;
        const std::string host = h_.root().at(boardDir);
        if (!fs::is_directory(host))
            return out;
        for (const auto& e : fs::recursive_directory_iterator(host)) {
            std::string board = boardDir + e.path().string().substr(host.size());
            if (board.find("//") != std::string::npos)
                board.replace(board.find("//"), 2, "/");
            if (e.is_directory() && dirs)
                out.push_back(board + "/");
            else if (e.is_regular_file())
                out.push_back(board);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Hands every line sent to handle (true: answered) until no line comes; the others are
    // returned, in order.
    std::vector<std::string> drain(const std::function<bool(const std::string&)>& handle)
    {
        std::vector<std::string> other;
        for (int round = 0; round < 50; round++) {
            const std::vector<std::string> lines = take();
            if (lines.empty())
                break;
            for (const std::string& l : lines)
                if (!handle(l))
                    other.push_back(l);
        }
        return other;
    }
    // Answers every Find and ListDir from the tree; their folders go to finds_.
    std::vector<std::string> serve()
    {
        return drain([this](const std::string& l) {
            const bool find = l.rfind("put File@Access@Find#", 0) == 0;
            if (!find && l.rfind("put File@Access@ListDir#", 0) != 0)
                return false;
            const std::string args = l.substr(l.find('#') + 1);
            std::string dir = args.substr(args.find(',') + 1);
            if (find)
                dir = dir.substr(0, dir.rfind(','));
            finds_.push_back(dir);
            const unsigned job = job_++;
            reply(pathOf(l), "L" + std::to_string(labelOf(l)) + "," + std::to_string(job));
            for (const std::string& p : walk(dir.substr(7), !find))
                reply("File@Access@Status", std::to_string(job) + "," + p + ",Thu Dec 15 09:32:43 2026");
            reply("File@Access@Status", std::to_string(job) + ",OK");
            return true;
        });
    }
    // Answers every transfer-list line with result until the list ends.
    std::vector<std::string> finishTransfers(const std::string& result = "OK")
    {
        return drain([&](const std::string& l) {
            if (l.rfind("put File@", 0) != 0)
                return false;
            answer(l, job_++, result);
            return true;
        });
    }
    std::vector<std::pair<std::string, std::string>> found()
    {
        std::vector<std::pair<std::string, std::string>> v;
        for (int i = 0; i < AutoLoad_FoundCount(); i++)
            v.push_back({AutoLoad_FoundSource(i), AutoLoad_FoundDestination(i)});
        return v;
    }
    static bool has(const std::vector<std::string>& v, const std::string& s) { return std::count(v.begin(), v.end(), s) > 0; }
    std::vector<std::string> finds_;
    unsigned job_ = 500;
};

TEST_F(AutoLoad, AnswersOfADataExistRequest)
{
    EXPECT_EQ(AutoLoad_DataExist("SWR9"), -1);
    EXPECT_EQ(AutoLoad_Start("DCU1"), -1);
    EXPECT_TRUE(take().empty());

    GL_AutoLoad = -1;
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 2);
    EXPECT_TRUE(take().empty());

    GL_AutoLoad = 0;
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 3);
    EXPECT_EQ(take(), std::vector<std::string>{"put Info@Auto Load@Data Exist@SWR1#false"});

    // While a search runs another request is refused and nothing is sent.
    GL_AutoLoad = 1;
    file("SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS");
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::vector<std::string> asked = take();
    EXPECT_EQ(asked.size(), 9u);  // one Find a category
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 1);
    EXPECT_TRUE(take().empty());
    for (const std::string& l : asked)  // put the lines back for serve()
        Net_SendCommandFormat("%s", l.c_str());
    EXPECT_TRUE(has(serve(), "put Info@Auto Load@Data Exist@SWR1#true"));
    // Found and not started: "true" at once, no new search.
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 4);
    EXPECT_EQ(take(), std::vector<std::string>{"put Info@Auto Load@Data Exist@SWR1#true"});
    // Another pane on screen: busy.
    const int other = PaneMessage_Create("Other", 0, "text");
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 1);
    Pane_Quit(other);
    EXPECT_TRUE(take().empty());
    // Nothing stored for the second switcher: "false".
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 0);
    EXPECT_TRUE(has(serve(), "put Info@Auto Load@Data Exist@SWR2#false"));
    if (Log_GetFileName()[0]) {
        std::ifstream in(PanelPath(Log_GetFileName()));
        std::stringstream b;
        b << in.rdbuf();
        const std::string log = b.str();
        for (const char* line : {"AutoLoad_DataExist(SWR1) called.", "but, waiting for GL_AutoLoad tally...",
                                 "but, finding now...", "but, already data exist..."})
            EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

TEST_F(AutoLoad, TakesOnlyFilesThatFitTheSchemeTheDeviceAndTheRange)
{
    file("EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF");     // effect 5
    file("EFFECT/SWR000D001/ME2/open.me2_099.skf");     // effect 99, any case
    file("EFFECT/SWR000D001/ME1/LATE.ME1_100.SKF");     // above 99
    file("EFFECT/SWR000D001/ME1/ZERO.ME1_000.SKF");     // below 1
    file("EFFECT/SWR000D001/ME1/NOTE.txt");             // not the scheme
    file("EFFECT/SWR000D001/ME1/BAD.ME1-005.SKF");      // no "_"
    file("EFFECT/SWR000D001/CH1/FX.CH1_0005.DKF");      // an FXU file in the switcher folder
    file("EFFECT/SWR000D002/ME1/OTHER.ME1_005.SKF");    // the other switcher's
    file("WSNAP/SWR000D001/ME1/W.ME1_010.SWS");         // wipe snapshot 10
    file("WSNAP/SWR000D001/ME1/W2.ME1_011.SWS");        // above 10
    file("KSNAP/SWR000D001/ME2/KEY4.ME2_4_03.SKS");
    file("MACRO/CTRLCPU/END.PNL_0250.PMR");             // the panel's
    file("FRAMEMEM/SWR000D001/MCITY.FMEM_001.ZFM");     // frame memory 1 of 100
    file("FRAMEMEM/SWR000D001/MFAR.FMEM_101.ZFM");      // above 100
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::vector<std::string> sent = serve();
    EXPECT_EQ(sent, std::vector<std::string>{"put Info@Auto Load@Data Exist@SWR1#true"});
    const auto f = found();
    const std::vector<std::pair<std::string, std::string>> want = {
        {"MYHOST:" + kLd + "EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF", "SWR000D001:ME1_005.SKF"},
        {"MYHOST:" + kLd + "EFFECT/SWR000D001/ME2/open.me2_099.skf", "SWR000D001:ME2_099.SKF"},
        {"MYHOST:" + kLd + "WSNAP/SWR000D001/ME1/W.ME1_010.SWS", "SWR000D001:ME1_010.SWS"},
        {"MYHOST:" + kLd + "KSNAP/SWR000D001/ME2/KEY4.ME2_4_03.SKS", "SWR000D001:ME2_4_03.SKS"},
        {"MYHOST:" + kLd + "FRAMEMEM/SWR000D001/MCITY.FMEM_001.ZFM", "SWR000D001:FMEM_001.ZFM"},
    };
    EXPECT_EQ(f, want);
    EXPECT_EQ(GL_CreatePage, 0u);  // a switcher's load waits for its start request
}

TEST_F(AutoLoad, LockedCategoryIsNotSearched)
{
    GL_FileLock[4] = 1;
    file("EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF");
    file("SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS");
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
    serve();
    for (const std::string& d : finds_)
        EXPECT_EQ(d.find("/EFFECT/"), std::string::npos) << d;
    ASSERT_EQ(AutoLoad_FoundCount(), 1);
    EXPECT_STREQ(AutoLoad_FoundDestination(0), "SWR000D001:ME1_012.SSS");
}

TEST_F(AutoLoad, PanelDataStartsAtOnceAndEnds)
{
    file("MACRO/CTRLCPU/END.PNL_0250.PMR");
    file("SHOTBOX/CTRLCPU/BOX.PNL_0001.PSB");
    file("MACROATC/CTRLCPU/ATC.PNL_0001.PMA");  // slot 1: only slot 0 is taken
    EXPECT_EQ(AutoLoad_DataExist("PNL"), 0);
    const std::vector<std::string> sent = serve();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "put Info@Auto Load@Data Exist@PNL#true");
    EXPECT_EQ(sent[1], "put Info@Auto Load@Start@PNL#true");
    // The five-line pane is up, the transfer runs behind it.
    int kind = 0, percent = 0;
    const char *title = nullptr, *text = nullptr;
    ASSERT_TRUE(Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, &percent));
    EXPECT_STREQ(title, "Power ON Auto Load");
    EXPECT_STREQ(text, "Auto load process started.\nTo display the file progress, see File menu.\n\n"
                       "Operation in some menus are inhibited\nduring auto load.");
    EXPECT_EQ(AutoLoad_FoundCount(), 0);
    int transfers = 0;
    for (const std::string& l : sent)
        if (l.rfind("put File@", 0) == 0) {
            transfers++;
            EXPECT_NE(l.find("CTRLCPU"), std::string::npos) << l;
        }
    EXPECT_EQ(transfers, 2);
    for (const std::string& l : sent)  // put the transfer lines back
        if (l.rfind("put File@", 0) == 0)
            Net_SendCommandFormat("%s", l.c_str());
    const std::vector<std::string> end = finishTransfers("OK");
    EXPECT_TRUE(has(end, "put Info@Auto Load@Start@PNL#false"));
    EXPECT_EQ(Err_GetMax(), 0);
    EXPECT_NE(GL_CreatePage, 0x99000000u);
}

TEST_F(AutoLoad, FailedTransfersGoToTheErrorList)
{
    file("MACRO/CTRLCPU/END.PNL_0250.PMR");
    EXPECT_EQ(AutoLoad_DataExist("PNL"), 0);
    for (const std::string& l : serve())
        if (l.rfind("put File@", 0) == 0)
            Net_SendCommandFormat("%s", l.c_str());
    const std::vector<std::string> end = finishTransfers("NG(No Space)");
    EXPECT_TRUE(has(end, "put Info@Auto Load@Start@PNL#false"));
    EXPECT_GE(Err_GetMax(), 1);
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
}

class AutoLoadFm : public AutoLoad {
protected:
    void SetUp() override
    {
        AutoLoad::SetUp();
        SYS_FmemV6 = 1;
    }
};

TEST_F(AutoLoadFm, StillsOfTheDefaultAndANamedFolderGoToConsecutiveRegisters)
{
    file("FRAMEMEM/SWR000D001/MCITY.FMEM_007.ZFM");
    file("FRAMEMEM/SWR000D001/MAIR.FMEM_002.ZFM");
    file("FRAMEMEM/SWR000D001/MBAY.FMEM_040.ZFM");
    file("FMEMFOL/News/SWR000D001/MWAR.FMEM_003.ZFM");
    file("FMEMFOL/News/SWR000D001/MVOTE.FMEM_009.ZFM");
    file("FMEMFOL/News/SWR000D001/MODD.FMEX_001.ZFM");  // no extended area here
    file("FMEMFOL/News/SWR000D002/MWAR.FMEM_003.ZFM");  // the other switcher's
    file("FMEMFOL/News/SWR000D001/NOTES.TXT");
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::vector<std::string> sent = serve();
    const std::vector<std::string> want = {
        "put Frame Mem@File@Delete Thumbnail@All#true",
        "put Frame Mem@Folder@Rename#1,News",
        "put Info@Auto Load@Data Exist@SWR1#true",
    };
    EXPECT_EQ(sent, want);
    const std::string d = "MYHOST:" + kLd + "FRAMEMEM/SWR000D001/", n = "MYHOST:" + kLd + "FMEMFOL/News/SWR000D001/";
    const std::vector<std::pair<std::string, std::string>> nodes = {
        {d + "MAIR.FMEM_002.ZFM", "SWR000D001:FMEM_001.ZFM"},
        {d + "MBAY.FMEM_040.ZFM", "SWR000D001:FMEM_002.ZFM"},
        {d + "MCITY.FMEM_007.ZFM", "SWR000D001:FMEM_003.ZFM"},
        {n + "MVOTE.FMEM_009.ZFM", "SWR000D001:FMEM_004.ZFM"},
        {n + "MWAR.FMEM_003.ZFM", "SWR000D001:FMEM_005.ZFM"},
    };
    EXPECT_EQ(found(), nodes);

    // The load ends OK: the News stills are moved into folder 1 on the first switcher.
    EXPECT_EQ(AutoLoad_Start("SWR1"), 0);
    const std::vector<std::string> end = finishTransfers("OK");
    EXPECT_TRUE(has(end, "put Info@Auto Load@Start@SWR1#true"));
    EXPECT_TRUE(has(end, "put Info@Auto Load@Start@SWR1#false"));
    EXPECT_TRUE(has(end, "put 16@Frame Mem@Folder@Move Still#0,MVOTE,1"));
    EXPECT_TRUE(has(end, "put 16@Frame Mem@Folder@Move Still#0,MWAR,1"));
    EXPECT_FALSE(has(end, "put 16@Frame Mem@Folder@Move Still#0,MAIR,1"));
}

TEST_F(AutoLoadFm, OneStillNameInTwoFoldersDropsOnlyTheFrameMemoryPart)
{
    file("FMEMFOL/Alpha/SWR000D001/MSKY.FMEM_001.ZFM");
    file("FMEMFOL/beta/SWR000D001/MSKY.FMEM_002.ZFM");
    file("FMEMFOL/beta/SWR000D001/SSKY.FMEM_003.ZFM");
    file("SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS");
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::vector<std::string> sent = serve();
    EXPECT_EQ(sent, std::vector<std::string>{"put Info@Auto Load@Data Exist@SWR1#true"});
    // Both folders were searched, in case-free order after the default one.
    const std::string base = "MYHOST:" + kLd;
    EXPECT_TRUE(has(finds_, base + "FRAMEMEM/SWR000D001/"));
    EXPECT_TRUE(has(finds_, base + "FMEMFOL/Alpha/SWR000D001/"));
    EXPECT_TRUE(has(finds_, base + "FMEMFOL/beta/SWR000D001/"));
    ASSERT_EQ(AutoLoad_FoundCount(), 1);
    EXPECT_STREQ(AutoLoad_FoundDestination(0), "SWR000D001:ME1_012.SSS");
}

TEST_F(AutoLoadFm, AFolderNameThatCannotTravelInALineIsSkipped)
{
    file("FMEMFOL/a,b/SWR000D001/MSKY.FMEM_001.ZFM");
    file("FMEMFOL/Good/SWR000D001/MSEA.FMEM_001.ZFM");
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::vector<std::string> sent = serve();
    EXPECT_TRUE(has(sent, "put Frame Mem@Folder@Rename#1,Good"));
    for (const std::string& d : finds_)
        EXPECT_EQ(d.find("a,b"), std::string::npos) << d;
    ASSERT_EQ(AutoLoad_FoundCount(), 1);
    EXPECT_STREQ(AutoLoad_FoundDestination(0), "SWR000D001:FMEM_001.ZFM");
}

}  // namespace
