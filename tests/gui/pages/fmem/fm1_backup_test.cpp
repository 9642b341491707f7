// Frame Memory / File / Backup / Restore of the first generation: the control table read from
// the data disk (short files, names that may not become file names), the single and dual
// translation rules, the backup list and its staged replace of the old backup, and a restore
// from the files a search finds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "gui/pages/fmem/fm1_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "services/filexfer.h"
#include "support/testroot.h"
#include "util/log.h"

using namespace fmfix;

namespace {

constexpr PageId kBackupPage = 0x21450000;
constexpr uint32_t kNo = 0xffff;

// A control table image: 48 header bytes, a word, then the records given (the rest empty),
// cut to size bytes when size is not 0.
std::string table(std::vector<std::pair<int, std::string>> stored, size_t size = 0)
{
    std::string t(48 + fm1::CTRL_IMAGE, '\0');
    for (auto& [index, name] : stored) {
        memcpy(&t[48 + 4 + 13 * index], name.data(), name.size());
        t[48 + 4 + 13 * index + 12] = 1;
    }
    if (size)
        t.resize(size);
    return t;
}

class Fm1Backup : public fm1fix::Fm1PageTest {
protected:
    void SetUp() override
    {
        Fm1PageTest::SetUp();
        File_Reset();
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        snprintf(DEV_Swr[1].name, sizeof DEV_Swr[1].name, "SWR2");
        snprintf(DEV_Swr[1].id, sizeof DEV_Swr[1].id, "SWR002D001");
        Fm1Backup_Reset();
    }
    void TearDown() override
    {
        File_Reset();  // the engine lets go of the page's list first
        Fm1Backup_Reset();
        Fm1PageTest::TearDown();
    }
    static std::vector<std::string> sent(const char* marker)
    {
        std::vector<std::string> out;
        for (const std::string& l : takeLines())
            if (l.find(marker) != std::string::npos)
                out.push_back(l);
        return out;
    }
    void confirm(const char* button)
    {
        btn(button);
        ASSERT_NE(Pane_GetActiveID(), 0);
        SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    }
    // Every transfer the engine asks for answered with the result (the last one with `last`), until
    // it asks for nothing more; `taken` are lines already taken from the link.
    static void answerAll(const char* result, const char* last = nullptr, const std::vector<std::string>& taken = {})
    {
        unsigned job = 500;
        std::vector<std::string> pending;
        for (const std::string& l : taken)
            if (l.rfind("put File@", 0) == 0 && l.find("#L") != std::string::npos)
                pending.push_back(l);
        for (int round = 0; round < 50; ++round) {
            for (const std::string& l : takeLines())
                if (l.rfind("put File@", 0) == 0 && l.find("#L") != std::string::npos)
                    pending.push_back(l);
            if (pending.empty())
                return;
            const std::string l = pending.front();
            pending.erase(pending.begin());
            const size_t at = l.find("#L");
            const std::string label = l.substr(at + 2, l.find(',', at) - at - 2);
            const std::string path = l.substr(4, at - 4);
            const std::string r = last && pending.empty() ? last : result;
            tally(path.c_str(), ("L" + label + "," + std::to_string(++job)).c_str());
            tally((path.substr(0, path.rfind('@')) + "@Status").c_str(), (std::to_string(job) + "," + r).c_str());
        }
    }
    // The harness's own board root: a second one would outlive it and leave PANEL_ROOT behind.
    TestRoot& root() { return h_.root(); }
};

TEST_F(Fm1Backup, ControlTableReadsShortFilesAndEndsEveryName)
{
    fm1::FmCtrlRecord1 t[fm1::CTRL_RECORDS];
    EXPECT_EQ(fm1::ReadControlTable("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC", t), -1) << "missing";
    // One byte short of the full image: the last record loses its stored flag, nothing else.
    root().write("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC",
                table({{0, "Mimage001"}, {1023, "Slast"}}, 48 + fm1::CTRL_IMAGE - 1));
    ASSERT_EQ(fm1::ReadControlTable("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC", t), 0);
    EXPECT_STREQ(t[0].name, "Mimage001");
    EXPECT_EQ(t[0].stored, 1);
    EXPECT_STREQ(t[1023].name, "Slast");
    EXPECT_EQ(t[1023].stored, 0);
    // A file of 13315 bytes in all: records 0..1019 are whole, the rest empty, and it is logged.
    root().write("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC",
                table({{1019, "Mlast1019"}, {1021, "Mgone"}}, 13315));
    ASSERT_EQ(fm1::ReadControlTable("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC", t), 0);
    EXPECT_EQ(t[1019].stored, 1);
    EXPECT_EQ(t[1021].stored, 0);
    EXPECT_STREQ(t[1021].name, "");
    if (Log_GetFileName()[0]) {
        EXPECT_NE(fm2fix::logText().find("holds 13267 of 13316 bytes"), std::string::npos);
    }
    // A name filling its whole field still ends inside it.
    root().write("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC", table({{5, "Mabcdefghijkl"}}));
    ASSERT_EQ(fm1::ReadControlTable("/mnt/data/FrameMemory/SWR001D001/restore.DEV_0000.ZFC", t), 0);
    EXPECT_EQ(strlen(t[5].name), 11u);
}

TEST_F(Fm1Backup, OnlyCleanRegisterNamesBecomeFileNames)
{
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"Mimage001", true}, {"Slogo", true},  {"Mmy_pic", true}, {"M", false},       {"Ximage", false},
        {"M../etc", false},  {"Ma/b", false},  {"Ma b", false},   {"Mabcdefghi", false}, {"Ma\tb", false},
        {"", false},         {"M-x", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fm1::RestorableName(c.name), c.ok) << c.name;
}

TEST_F(Fm1Backup, TranslationKeepsNumbersOrMatchesNamesAcrossSwitchers)
{
    static fm1::FmCtrlRecord1 t1[fm1::CTRL_RECORDS], t2[fm1::CTRL_RECORDS];
    memset(t1, 0, sizeof t1);
    memset(t2, 0, sizeof t2);
    auto put = [](fm1::FmCtrlRecord1* t, int i, const char* n) {
        snprintf(t[i].name, sizeof t[i].name, "%s", n);
        t[i].stored = 1;
    };
    put(t1, 0, "Ma");
    put(t1, 3, "Mb");
    put(t1, 7, "Monly1");
    put(t2, 1, "Mb");
    put(t2, 2, "Ma");
    put(t2, 9, "Monly2");
    t2[4] = {"Ma", 2};  // not stored: never a match
    static uint32_t db1[fm1::CTRL_RECORDS], db2[fm1::CTRL_RECORDS];
    std::fill(db1, db1 + fm1::CTRL_RECORDS, kNo);
    fm1::BuildTransSingle(t1, db1);
    EXPECT_EQ(db1[0], 0u);
    EXPECT_EQ(db1[3], 3u);
    EXPECT_EQ(db1[7], 7u);
    EXPECT_EQ(db1[1], kNo);
    std::fill(db1, db1 + fm1::CTRL_RECORDS, kNo);
    std::fill(db2, db2 + fm1::CTRL_RECORDS, kNo);
    fm1::BuildTransDual(t1, t2, db1, db2);
    EXPECT_EQ(db1[0], 0u);
    EXPECT_EQ(db1[3], 3u);
    EXPECT_EQ(db1[7], kNo) << "the second switcher lacks it";
    EXPECT_EQ(db2[1], 3u) << "the second's Mb goes to the first's number";
    EXPECT_EQ(db2[2], 0u);
    EXPECT_EQ(db2[9], kNo);
    EXPECT_EQ(db2[4], kNo);
    // Invariant: every restored entry of the second switcher lands on a register the first restores.
    for (int i = 0; i < fm1::CTRL_RECORDS; ++i)
        if (db2[i] != kNo) {
            EXPECT_NE(db1[db2[i]], kNo) << i;
        }
}

TEST_F(Fm1Backup, BackupKeepsTheOldFilesUntilTheNewOnesArrived)
{
    model_.reg("Mimg", 0);   // index 0
    model_.reg("Simg", 0);   // index 1
    root().write("/mnt/data/FrameMemory/SWR001D001/FMEM_001.ZFM", "old");
    root().write("/mnt/data/FrameMemory/SWR001D001/FMEM_003.ZFM", "stale");
    show(kBackupPage);
    confirm("LOCAL@Frame Mem@File@Restore@Backup");
    EXPECT_TRUE(root().exists("/mnt/data/FrameMemory/SWR001D001/FMEM_003.ZFM")) << "nothing goes before the copies arrive";
    const std::vector<std::string> lines = sent("put File@");
    ASSERT_FALSE(lines.empty());
    std::string all;
    for (auto& l : lines)
        all += l + "\n";
    EXPECT_NE(all.find("SWR001D001:FMEM_001.ZFM,MYHOST:/mnt/data/FrameMemory/SWR001D001/FMEM_001.ZFM"), std::string::npos) << all;
    EXPECT_NE(all.find("SWR001D001:FMEM_002.ZFM,MYHOST:/mnt/data/FrameMemory/SWR001D001/FMEM_002.ZFM"), std::string::npos) << all;
    EXPECT_EQ(all.find("FMEM_003"), std::string::npos) << all;
    // A second run waits for the first.
    confirm("LOCAL@Frame Mem@File@Restore@Backup");
    EXPECT_TRUE(sent("put File@").empty());
}

TEST_F(Fm1Backup, TheOldBackupsOtherFilesGoOnlyOnceEveryCopyArrived)
{
    const std::string dir = "/mnt/data/FrameMemory/SWR001D001";
    for (const char* last : {"NG(no room)", "OK"}) {
        model_.reset(64);
        model_.reg("Mimg", 0);
        root().write(dir + "/FMEM_001.ZFM", "old");
        root().write(dir + "/FMEM_003.ZFM", "stale");
        show(kBackupPage);
        confirm("LOCAL@Frame Mem@File@Restore@Backup");
        answerAll("OK", last);
        EXPECT_EQ(File_QueueCount(), 0) << last;
        EXPECT_TRUE(root().exists(dir + "/FMEM_001.ZFM")) << last;
        EXPECT_EQ(root().exists(dir + "/FMEM_003.ZFM"), std::string(last) != "OK") << last;
    }
}

// The backup folder a link to an outside folder: the old backup's other files are not removed
// through it.
TEST_F(Fm1Backup, TheOldBackupsFilesAreNeverRemovedThroughAFolderLink)
{
    model_.reg("Mimg", 0);
    root().write("/outside/FMEM_003.ZFM", "not the backup's");
    root().mkdir("/mnt/data/FrameMemory");
    ASSERT_EQ(symlink(root().at("/outside").c_str(), root().at("/mnt/data/FrameMemory/SWR001D001").c_str()), 0);
    show(kBackupPage);
    confirm("LOCAL@Frame Mem@File@Restore@Backup");
    answerAll("OK");
    EXPECT_EQ(File_QueueCount(), 0);
    EXPECT_EQ(ReadFile(root().at("/outside/FMEM_003.ZFM")), "not the backup's");
    unlink(root().at("/mnt/data/FrameMemory/SWR001D001").c_str());
}

TEST_F(Fm1Backup, RestoreCopiesFoundFilesUnderTheirNamesAndSkipsTheRest)
{
    const std::string dir = "/mnt/data/FrameMemory/SWR001D001";
    root().write(dir + "/restore.DEV_0000.ZFC", table({{0, "Mimage001"}, {1, "Simage001"}, {4, "M../x"}, {999, "Mbig"}}));
    for (const char* f : {"FMEM_001.ZFM", "FMEM_002.ZFM", "FMEM_003.ZFM", "FMEM_005.ZFM", "FMEM_1000.ZFM"})
        root().write(dir + "/" + f, std::string("pic ") + f);
    show(kBackupPage);
    confirm("LOCAL@Frame Mem@File@Restore@Restore");
    const std::vector<std::string> lines = takeLines();
    std::string find;
    std::vector<std::string> starts;
    for (auto& l : lines) {
        if (l.rfind("put File@Access@Find#", 0) == 0)
            find = l;
        else if (l.find("Freeze Enable") != std::string::npos || l.find("Delete Thumbnail") != std::string::npos)
            starts.push_back(l);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
                                                "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false",
                                                "put Frame Mem@File@Delete Thumbnail@All#true"}));
    ASSERT_FALSE(find.empty());
    const std::string label = find.substr(strlen("put File@Access@Find#"), find.find(',') - strlen("put File@Access@Find#"));
    EXPECT_NE(find.find(",MYHOST:/mnt/data/FrameMemory/,*.ZFM"), std::string::npos) << find;
    tally("File@Access@Find", (label + ",77").c_str());
    for (const char* f : {"FMEM_001.ZFM", "FMEM_002.ZFM", "FMEM_003.ZFM", "FMEM_005.ZFM", "FMEM_1000.ZFM", "notes.ZFM"})
        tally("File@Access@Status", ("77," + dir + "/" + f + ",Thu Dec 15 09:32:43 2026").c_str());
    tally("File@Access@Status", "77,/mnt/data/FrameMemory/SWR009D001/FMEM_001.ZFM,Thu Dec 15 09:32:43 2026");
    tally("File@Access@Status", "77,OK");
    EXPECT_TRUE(root().exists(dir + "/Mimage001.FMEM_001.ZFM"));
    EXPECT_TRUE(root().exists(dir + "/Simage001.FMEM_002.ZFM"));
    EXPECT_FALSE(root().exists(dir + "/M../x.FMEM_005.ZFM"));
    // Register 1000 is named with four digits: it goes back as itself, not as register 100.
    EXPECT_TRUE(root().exists(dir + "/Mbig.FMEM_1000.ZFM"));
    std::string all;
    const std::vector<std::string> puts = takeLines();
    for (auto& l : puts)
        all += l + "\n";
    EXPECT_NE(all.find("MYHOST:" + dir + "/Mimage001.FMEM_001.ZFM"), std::string::npos) << all;
    EXPECT_NE(all.find("SWR001D001:FMEM_001.ZFM"), std::string::npos) << all;
    EXPECT_NE(all.find("SWR001D001:FMEM_1000.ZFM"), std::string::npos) << all;
    EXPECT_EQ(all.find("FMEM_100.ZFM"), std::string::npos) << all;
    EXPECT_EQ(all.find("FMEM_003"), std::string::npos) << "not stored in the table: " << all;
    EXPECT_EQ(all.find("FMEM_005"), std::string::npos) << "a name that is no file name: " << all;
    EXPECT_EQ(all.find("SWR009"), std::string::npos) << "not my switcher: " << all;
    // Once the put has ended the copies go; the backup stays as it was.
    answerAll("OK", nullptr, puts);
    h_.pass();
    EXPECT_FALSE(root().exists(dir + "/Mimage001.FMEM_001.ZFM"));
    EXPECT_FALSE(root().exists(dir + "/Mbig.FMEM_1000.ZFM"));
    EXPECT_EQ(ReadFile(root().at(dir + "/FMEM_001.ZFM")), "pic FMEM_001.ZFM");
}

}  // namespace
