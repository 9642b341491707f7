// Drop folders and FTP command files: folder set-up, the checks, the file rules, the lines
// after a load, the removal of the dropped files, and what is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "gui/services/fmmodel_fixture.h"
#include "app/status.h"
#include "pages/file/all.h"
#include "pages/file/transfer.h"
#include "services/mmregs.h"
#include "services/dropdirs.h"
#include "services/fmmodel.h"
#include "support/procs.h"
#include "support/save_faults.h"

using namespace fxfix;

namespace {

class DropDirs : public fmfix::FmFileTest {
protected:
    DropDirs() : FmFileTest("100") {}
    void SetUp() override
    {
        FmFileTest::SetUp();
        for (const char* tool : {"/bin/mkdir", "/bin/chmod", "/usr/sbin/tirvask"})
            h_.root().installTool(tool);
        DropDirs_Reset();
        DropDirs_Tick(10);  // the folders are made and their times taken
        take();
    }
    void TearDown() override
    {
        DropDirs_Reset();
        MM_Register_FreeAll();
        File_Reset();
        FileXferList = nullptr;
        All_Reset();
        memset(GL_FileLock, 0, sizeof GL_FileLock);
        FmFileTest::TearDown();
    }
    // Answers every queued transfer of the running list with OK until the list has ended: the
    // number of nodes answered.
    int endTransfers(unsigned job)
    {
        int answered = 0;
        for (int round = 0; round < 50 && FileXferList; round++) {
            for (const std::string& l : take())
                if (l.find("put File@Transfer@Transfer#") == 0) {
                    answer(l, job++, "OK");
                    answered++;
                }
            h_.pass();
        }
        return answered;
    }
    std::vector<std::string> resultLines(const char* name)
    {
        std::vector<std::string> out;
        std::string text = ReadFile(h_.root().at(std::string("/tmp/FTPIF/Command/") + name));
        size_t at = 0;
        while (at < text.size()) {
            const size_t nl = text.find('\n', at);
            out.push_back(text.substr(at, nl - at));
            at = nl == std::string::npos ? text.size() : nl + 1;
        }
        return out;
    }
    // A file dropped into a folder, in a later instant than the last look.
    void drop(const std::string& boardPath, const std::string& content = "data")
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        h_.root().write(boardPath, content);
    }
    // One full check period.
    static void second() { DropDirs_Tick(1000); }
    // The Find line of the last check, answered with these entries and its end.
    void findAnswers(const std::vector<std::string>& lines, const std::vector<std::string>& entries, unsigned job = 50)
    {
        auto it = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("put File@Access@Find#") == 0; });
        ASSERT_NE(it, lines.end());
        reply(pathOf(*it), "L" + std::to_string(labelOf(*it)) + "," + std::to_string(job));
        for (const std::string& e : entries)
            reply(statusOf(*it), std::to_string(job) + "," + e + ",Thu Dec 15 09:32:43 2026");
        reply(statusOf(*it), std::to_string(job) + ",OK");
    }
    static std::vector<std::string> puts(const std::vector<std::string>& lines, const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.compare(0, prefix.size(), prefix) == 0)
                out.push_back(l);
        return out;
    }
    // Every node of the running list ends with this result.
    void endList(const std::vector<std::string>& lines, const std::string& verbPath, unsigned job, const std::string& result)
    {
        for (const std::string& l : lines)
            if (l.compare(0, verbPath.size(), verbPath) == 0)
                answer(l, job++, result);
    }
};

TEST_F(DropDirs, FoldersAreMadeThroughTheRunnerWithoutRecursiveModes)
{
    const auto calls = h_.root().calls();
    auto has = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); };
    EXPECT_TRUE(has("/bin/mkdir -p /tmp/FMLoad/NoRecall"));
    EXPECT_TRUE(has("/bin/mkdir -p /tmp/FMLoad/FM8"));
    EXPECT_TRUE(has("/bin/mkdir -p /tmp/FTPIF/Command"));
    EXPECT_TRUE(has("/bin/chmod 777 /tmp/FMLoad/FM3"));
    EXPECT_TRUE(has("/bin/chmod 777 /tmp/FTPIF"));
    for (const std::string& c : calls)
        EXPECT_EQ(std::string::npos, c.find("-R")) << c;
}

TEST_F(DropDirs, APngOnFm3IsImportedRecalledAndRemoved)
{
    reply("16@Frame Mem@Status@File Name Sense", "1,1,Mused");  // register 1 is taken
    take();
    drop("/tmp/FMLoad/FM3/Logo.png");
    second();
    auto lines = take();
    ASSERT_EQ(1u, puts(lines, "put File@Access@Find#").size());
    EXPECT_NE(std::string::npos, puts(lines, "put File@Access@Find#")[0].find(",MYHOST:/tmp/FMLoad/FM3,*.*"));
    findAnswers(lines, {"/tmp/FMLoad/FM3/Logo.png"});
    EXPECT_TRUE(take().empty()) << "the load waits 2000 ms";
    DropDirs_Tick(1990);
    EXPECT_TRUE(take().empty());
    DropDirs_Tick(10);
    lines = take();
    auto convert = puts(lines, "put File@Frame Memory@PNG2ZFM#");
    ASSERT_EQ(1u, convert.size());
    EXPECT_NE(std::string::npos, convert[0].find(",MYHOST:/tmp/FMLoad/FM3/Logo.png,"));
    EXPECT_EQ(1, File_ImportCounter(1));
    endList(lines, "put File@Frame Memory@PNG2ZFM#", 60, "NG(no converter)");
    lines = take();
    EXPECT_EQ(puts(lines, "put Frame Mem@Recall"),
              (std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4",
                                        "put Frame Mem@Recall@Recall Thumbnail@FM3#MLogo"}));
    EXPECT_FALSE(h_.root().exists("/tmp/FMLoad/FM3/Logo.png"));
    EXPECT_EQ(0, DropDirs_Busy());
}

TEST_F(DropDirs, AZfaInNoRecallGoesToTheGraphicsFolder)
{
    reply("16@Frame Mem@Status@Folder Name Sense", "1,News");
    take();
    drop("/tmp/FMLoad/NoRecall/Bug.ZFA");
    second();
    auto lines = take();
    findAnswers(lines, {"MYHOST:/tmp/FMLoad/NoRecall/Bug.ZFA"});
    EXPECT_EQ(take(), (std::vector<std::string>{"put Frame Mem@Folder@Rename#2,Graphics"}));
    DropDirs_Tick(2000);
    lines = take();
    auto xfer = puts(lines, "put File@Frame Memory@Compress#");
    ASSERT_EQ(1u, xfer.size());
    EXPECT_NE(std::string::npos, xfer[0].find(",MYHOST:/tmp/FMLoad/NoRecall/Bug.ZFA,"));
    endList(lines, "put File@Frame Memory@Compress#", 70, "NG(full)");
    lines = take();
    EXPECT_EQ(puts(lines, "put Frame Mem@Folder@Move"), (std::vector<std::string>{"put Frame Mem@Folder@Move Still#0,Bug,2"}));
    EXPECT_FALSE(h_.root().exists("/tmp/FMLoad/NoRecall/Bug.ZFA"));
}

TEST_F(DropDirs, FilesPresentAtStartWaitForAChange)
{
    DropDirs_Reset();
    h_.root().write("/tmp/FMLoad/FM1/old.png", "x");
    DropDirs_Tick(10);
    take();
    second();
    second();
    EXPECT_TRUE(puts(take(), "put File@Access@Find#").empty());
    EXPECT_TRUE(h_.root().exists("/tmp/FMLoad/FM1/old.png"));
}

TEST_F(DropDirs, OneFolderPerCheckAndEmptyOrBadDropsLoadNothing)
{
    drop("/tmp/FMLoad/FM1/a,b.png");
    drop("/tmp/FMLoad/FM2/x.png");
    second();
    auto lines = take();
    auto finds = puts(lines, "put File@Access@Find#");
    ASSERT_EQ(1u, finds.size());
    EXPECT_NE(std::string::npos, finds[0].find("/tmp/FMLoad/FM1,"));
    const std::string longName = "/tmp/FMLoad/FM1/" + std::string(200, 'n') + ".png";
    findAnswers(lines, {"/tmp/FMLoad/FM1/a,b.png", "/tmp/FMLoad/FM1/../FM2/x.png", longName,
                        "/tmp/FMLoad/FM1/line\nbreak.png", "/tmp/FMLoad/FM1/missing.png"});
    EXPECT_EQ(0, DropDirs_Busy()) << "nothing usable: no load";
    EXPECT_TRUE(h_.root().exists("/tmp/FMLoad/FM2/x.png"));
    second();
    finds = puts(take(), "put File@Access@Find#");
    ASSERT_EQ(1u, finds.size());
    EXPECT_NE(std::string::npos, finds[0].find("/tmp/FMLoad/FM2,"));
}

TEST_F(DropDirs, LinksAreNeitherLoadedNorRemoved)
{
    h_.root().write("/etc/secret.png", "keep");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(0, symlink(h_.root().at("/etc/secret.png").c_str(), h_.root().at("/tmp/FMLoad/FM4/s.png").c_str()));
    second();
    auto lines = take();
    findAnswers(lines, {"/tmp/FMLoad/FM4/s.png"});
    DropDirs_Tick(2000);
    EXPECT_TRUE(puts(take(), "put File@Frame Memory@").empty());
    EXPECT_TRUE(h_.root().exists("/etc/secret.png"));
    EXPECT_EQ(0, access(h_.root().at("/tmp/FMLoad/FM4/s.png").c_str(), F_OK));
}

TEST_F(DropDirs, APlantedFolderLinkIsRefused)
{
    DropDirs_Reset();
    const std::string fm5 = h_.root().at("/tmp/FMLoad/FM5");
    ASSERT_EQ(0, rmdir(fm5.c_str()));
    h_.root().mkdir("/elsewhere");
    ASSERT_EQ(0, symlink(h_.root().at("/elsewhere").c_str(), fm5.c_str()));
    h_.root().remove("/platform-calls.log");
    DropDirs_Tick(10);
    EXPECT_FALSE(h_.root().calls().empty());
    for (const std::string& c : h_.root().calls())
        EXPECT_NE("/bin/chmod 777 /tmp/FMLoad/FM5", c);
    drop("/elsewhere/x.png");
    second();
    EXPECT_TRUE(puts(take(), "put File@Access@Find#").empty());
}

TEST_F(DropDirs, MakeLogWritesItsResult)
{
    h_.root().write("/tmp/FTPIF/Command/makelog.cmd", "");
    second();
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/makelog.cmd"));
    EXPECT_EQ("OK\n", ReadFile(h_.root().at("/tmp/FTPIF/Command/makelog.res")));
    h_.root().answer("tirvask", 1);
    h_.root().write("/tmp/FTPIF/Command/makelog.cmd", "");
    second();
    EXPECT_EQ("Error\n", ReadFile(h_.root().at("/tmp/FTPIF/Command/makelog.res")));
    const auto calls = h_.root().calls();
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "/usr/sbin/tirvask /tmp/FTPIF/Export/log/"));
}

TEST_F(DropDirs, AResultThatCannotBeWrittenLeavesTheOldOneWhole)
{
    h_.root().write("/tmp/FTPIF/Command/makelog.res", "OK\n");
    h_.root().answer("tirvask", 1);
    h_.root().write("/tmp/FTPIF/Command/makelog.cmd", "");
    {
        SaveFailsAt closing(SaveFile::STEP_CLOSE, ENOSPC);
        second();
    }
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/makelog.cmd"));
    EXPECT_EQ("OK\n", ReadFile(h_.root().at("/tmp/FTPIF/Command/makelog.res")));
    EXPECT_EQ(std::set<std::string>{"makelog.res"}, FolderNames(h_.root().at("/tmp/FTPIF/Command")));
}

TEST_F(DropDirs, AResultFileNeverFollowsALink)
{
    h_.root().write("/etc/passwd", "root\n");
    ASSERT_EQ(0, symlink(h_.root().at("/etc/passwd").c_str(), h_.root().at("/tmp/FTPIF/Command/makelog.res").c_str()));
    h_.root().write("/tmp/FTPIF/Command/makelog.cmd", "");
    second();
    EXPECT_EQ("root\n", ReadFile(h_.root().at("/etc/passwd")));
}

// A command waits in its file while a File list exists, and is accepted once it is gone.
TEST_F(DropDirs, AllSaveAndAllLoadWaitWhileAFileListExists)
{
    ASSERT_EQ(File_XferList_Add(&FileXferList, "MYHOST:/mnt/data/a", "SWR000D001:a"), 0);
    h_.root().write("/tmp/FTPIF/Command/allsave.cmd", "");
    h_.root().write("/tmp/FTPIF/Command/allload.cmd", "");
    second();
    second();
    EXPECT_TRUE(h_.root().exists("/tmp/FTPIF/Command/allsave.cmd"));
    EXPECT_TRUE(h_.root().exists("/tmp/FTPIF/Command/allload.cmd"));
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allsave.res"));
    File_XferList_RemoveAll(&FileXferList);
    second();
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allsave.cmd"));
    // The save's list now runs: the load waits for it.
    EXPECT_TRUE(h_.root().exists("/tmp/FTPIF/Command/allload.cmd"));
}

TEST_F(DropDirs, AllSaveEmptiesExportAndWritesOneResultLineANode)
{
    h_.root().write("/tmp/FTPIF/Command/allsave.cmd", "");
    second();
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allsave.cmd"));
    const std::vector<std::string> sent = Net_PeekTextQueue();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].substr(0, sent[0].find('#')), "put File@Access@Rmdir");
    EXPECT_NE(sent[0].find(",MYHOST:/tmp/FTPIF/Export\n"), std::string::npos);
    int nodes = 0;
    for (const XferNode* n = FileXferList; n; n = n->next) {
        EXPECT_EQ(std::string(n->destination).rfind("MYHOST:/tmp/FTPIF/Export/", 0), 0u) << n->destination;
        nodes++;
    }
    ASSERT_GT(nodes, 0);
    EXPECT_EQ(endTransfers(600), nodes);
    const std::vector<std::string> res = resultLines("allsave.res");
    EXPECT_EQ((int)res.size(), nodes);
    for (const std::string& l : res)
        EXPECT_NE(l.find("OK"), std::string::npos) << l;
}

// A drop load keeps to File Load Lock and to names that can stand in a transfer line: what it
// refuses is named in the result; it deletes no register, puts CLR Before Load back and
// removes Import.
TEST_F(DropDirs, AllLoadNamesWhatItRefusedAndRemovesImport)
{
    SYS_PnlMax = SYS_MyPnlMax = 1;
    strcpy(DEV_Pnl[0].name, "PNL1");
    strcpy(DEV_Pnl[0].id, "PNL001D001");
    DEV_MyPnl[0] = &DEV_Pnl[0];
    All_ClearBeforeLoad = 1;
    GL_FileLock[9] = 1;  // SHOTBOX
    h_.root().write("/tmp/FTPIF/Command/allload.cmd", "");
    second();
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allload.cmd"));
    EXPECT_EQ(All_ClearBeforeLoad, 0);
    const std::vector<std::string> lines = take();
    std::vector<std::string> finds = puts(lines, "put File@Access@Find#");
    ASSERT_EQ(finds.size(), (size_t)ALL_CATEGORIES - 1);
    // A second command while the finds run is refused and stays.
    h_.root().write("/tmp/FTPIF/Command/allsave.cmd", "");
    second();
    EXPECT_TRUE(h_.root().exists("/tmp/FTPIF/Command/allsave.cmd"));
    unlink(h_.root().at("/tmp/FTPIF/Command/allsave.cmd").c_str());
    unsigned job = 700;
    for (const std::string& f : finds) {
        std::vector<std::string> entries;
        if (f.find(",MYHOST:/tmp/FTPIF/Import/MACRO/,") != std::string::npos)
            entries = {"/tmp/FTPIF/Import/MACRO/CTRLCPU/a,b.PNL_001.PMR", "/tmp/FTPIF/Import/MACRO/CTRLCPU/../x.PNL_003.PMR",
                       "/tmp/FTPIF/Import/MACRO/CTRLCPU/GOOD.PNL_002.PMR"};
        findAnswers({f}, entries, job++);
    }
    for (const std::string& l : Net_PeekTextQueue())
        EXPECT_EQ(l.find("Register@All Delete@"), std::string::npos) << l;
    ASSERT_NE(FileXferList, nullptr);
    EXPECT_STREQ(FileXferList->source, "MYHOST:/tmp/FTPIF/Import/MACRO/CTRLCPU/GOOD.PNL_002.PMR");
    EXPECT_EQ(FileXferList->next, nullptr);
    EXPECT_EQ(endTransfers(800), 1);
    const std::vector<std::string> res = resultLines("allload.res");
    ASSERT_EQ(res.size(), 4u);
    EXPECT_NE(res[0].find("OK"), std::string::npos);
    auto named = [&](const std::string& what) {
        return std::any_of(res.begin(), res.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(named("SHOTBOX: skipped (File Load Lock)"));
    EXPECT_TRUE(named("a,b.PNL_001.PMR: skipped"));
    EXPECT_TRUE(named("/../x.PNL_003.PMR: skipped"));
    EXPECT_EQ(puts(take(), "put File@Access@Rmdir#").size(), 1u);
    EXPECT_EQ(All_ClearBeforeLoad, 1);
}

// Every category locked: nothing is searched, the result names them at once, and never
// through a link planted in its place.
TEST_F(DropDirs, AllLoadResultNeverFollowsAPlantedLink)
{
    for (int i = 0; i < ALL_CATEGORIES; i++)
        GL_FileLock[i] = 1;
    h_.root().write("/etc/passwd", "root\n");
    ASSERT_EQ(0, symlink(h_.root().at("/etc/passwd").c_str(), h_.root().at("/tmp/FTPIF/Command/allload.res").c_str()));
    h_.root().write("/tmp/FTPIF/Command/allload.cmd", "");
    second();
    EXPECT_TRUE(puts(take(), "put File@Access@Find#").empty());
    EXPECT_EQ("root\n", ReadFile(h_.root().at("/etc/passwd")));
    unlink(h_.root().at("/tmp/FTPIF/Command/allload.res").c_str());
    h_.root().write("/tmp/FTPIF/Command/allload.cmd", "");
    second();
    EXPECT_EQ(resultLines("allload.res").size(), (size_t)ALL_CATEGORIES);
}

TEST_F(DropDirs, AnImportWithoutFilesWritesNoResultAndKeepsImport)
{
    All_ClearBeforeLoad = 1;
    h_.root().write("/tmp/FTPIF/Command/allload.cmd", "");
    second();
    unsigned job = 900;
    for (const std::string& f : puts(take(), "put File@Access@Find#"))
        findAnswers({f}, {}, job++);
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allload.res"));
    EXPECT_TRUE(puts(take(), "put File@Access@Rmdir#").empty());
    EXPECT_EQ(All_ClearBeforeLoad, 1);  // put back all the same
}

// Only a regular file of the panel's user is a command.
TEST_F(DropDirs, CommandFilesThatAreLinksOrFoldersAreNoCommands)
{
    ASSERT_EQ(0, symlink(h_.root().at("/etc/passwd").c_str(), h_.root().at("/tmp/FTPIF/Command/allsave.cmd").c_str()));
    h_.root().mkdir("/tmp/FTPIF/Command/allload.cmd");
    second();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(FileXferList, nullptr);
    struct stat st;
    EXPECT_EQ(lstat(h_.root().at("/tmp/FTPIF/Command/allsave.cmd").c_str(), &st), 0);
}

TEST_F(DropDirs, AllClearSendsTheDeletesAndTimesOut)
{
    h_.root().write("/mnt/data/Menu_Macro_tmp/mm_reg02.tmp", "Header:Two, 0, 1\nFXU CH:0,1\nEvent:put Macro@Run#1\n");
    ASSERT_EQ(0, mm_macro_file_load(1));
    ASSERT_EQ(0, MM_macro_data_enpty(2));
    h_.root().write("/tmp/FTPIF/Command/allclear.cmd", "");
    second();
    EXPECT_EQ(1, MM_macro_data_enpty(2)) << "the menu macro registers are emptied too";
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "put Register@All Delete@Effect@MP2#true", "put Register@All Delete@Snapshot@MP2#true",
                          "put Register@All Delete@Wipe Snapshot@MP2#true",
                          "put Register@All Delete@FXU Wipe Snapshot@MP2#true",
                          "put Register@All Delete@Key Snapshot#true", "put Register@All Delete@Shotbox#true",
                          "put Register@All Delete@Macro#true"}));
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allclear.cmd"));
    // A second one waits while the first times out.
    h_.root().write("/tmp/FTPIF/Command/allclear.cmd", "");
    GL_FileProcessing = 1;
    second();  // the timer waits for the file processing
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(h_.root().exists("/tmp/FTPIF/Command/allclear.cmd"));
    for (int i = 0; i < 10; i++)
        second();
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allclear.res"));
    GL_FileProcessing = 0;
    DropDirs_Tick(10);   // processing ended: 3000 ms from now
    DropDirs_Tick(2900);
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/allclear.res"));
    DropDirs_Tick(100);
    EXPECT_EQ("OK\n", ReadFile(h_.root().at("/tmp/FTPIF/Command/allclear.res")));
    take();
    second();  // the waiting command file starts the next all-clear
    EXPECT_EQ(7u, take().size());
}

}  // namespace
