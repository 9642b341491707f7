// Frame Memory / File / Backup/Restore: the backup folder's names, the table files and their
// translation rules, the folder replay, and the backup and restore run through the transfer
// engine (its daemon answers played by the test) on files below the test root.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_backup.h"
#include "pages/fmem/fm2_pages.h"
#include "services/filexfer.h"
#include "support/procs.h"
#include "util/log.h"
#include "pages/pagegroups.h"
#include "util/syspath.h"

using namespace fm2fix;
namespace fs = std::filesystem;

namespace {

// Exercises the backup in three layers: file and register names, the tables of a backup folder
// with the translation built from them, and whole runs. A translation entry is the number a
// register goes back under, or 0xffff when it stays out. In a run restore_backup_exec or
// restore_restore_exec queues File lines, and the test answers them through reply as the daemon
// would, which moves the run on. These answers copy no bytes, so a test writes the files a
// finished transfer would have left. SetUp and TearDown reset the global state around each run.
constexpr const char* kSwr1 = "SWR000D001";
constexpr const char* kSwr2 = "SWR000D002";

// A control table image: records {index, name, stored}.
struct Rec {
    // Counts from zero, while file names count from one: index 0 belongs to FMEM_001.
    int index;
    std::string name;
    // Only 1 counts as stored; the table tests also use 0 and 2, and both are treated as empty.
    int stored;
};
std::vector<uint8_t> ctrlImage(int n, const std::vector<Rec>& recs)
{
    // Zero-filled, so a record that recs does not name reads as not stored.
    std::vector<uint8_t> img(FmCtrlImageSize(n), 0);
    for (const Rec& r : recs) {
        // Records begin four bytes into the image, FMCTRL_RECORD apart. The index is not checked
        // against n, so the caller must keep it below.
        uint8_t* p = img.data() + 4 + FMCTRL_RECORD * r.index;
        // A name that fills the field gets no terminating NUL; the byte right after it is the
        // stored flag, so a reader has to stop at FMCTRL_NAME.
        memcpy(p, r.name.data(), std::min<size_t>(r.name.size(), FMCTRL_NAME));
        p[FMCTRL_NAME] = (uint8_t)r.stored;
    }
    return img;
}

// A folder table image: folder names (slot 0 first) and register folders {index, folder}.
std::vector<uint8_t> folderImage(const std::vector<std::string>& names, const std::vector<std::pair<int, int>>& regs)
{
    // Zero means folder 0 for a register and an empty name for a folder, so both lists need to
    // give only the rest.
    std::vector<uint8_t> img(FMFOLDER_IMAGE, 0);
    for (size_t f = 0; f < names.size(); ++f)
        memcpy(img.data() + FMFOLDER_NAMES + 8 * f, names[f].data(), std::min<size_t>(names[f].size(), 8));
    for (auto& r : regs)
        img[FMFOLDER_REGS + r.first] = (uint8_t)r.second;
    return img;
}

void writeFile(const std::string& boardPath, const std::vector<uint8_t>& image, bool header = true)
{
    // Turns the board path into its place below the test root. Tables need the header, FMCTRL_HEAD
    // filler bytes ahead of the image; with header false the file holds just the given bytes.
    const std::string at = PanelPath(boardPath);
    fs::create_directories(fs::path(at).parent_path());
    std::ofstream out(at, std::ios::binary | std::ios::trunc);
    if (header)
        out << std::string(FMCTRL_HEAD, 'H');
    out.write((const char*)image.data(), image.size());
}

bool exists(const std::string& boardPath) { return fs::exists(PanelPath(boardPath)); }

std::vector<std::string> filesIn(const std::string& boardDir)
{
    std::vector<std::string> out;
    // With the error code a folder that is not there gives an empty list instead of an exception.
    std::error_code ec;
    for (auto& e : fs::directory_iterator(PanelPath(boardDir), ec))
        out.push_back(e.path().filename().string());
    // Directory order is unspecified, so sort before comparing. In byte order FMEM1000 comes ahead
    // of FMEM_001, as 1 is below the underscore.
    std::sort(out.begin(), out.end());
    return out;
}

bool has(const std::vector<std::string>& lines, const std::string& l)
{
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// ---------------------------------------------------------------- names and rules

TEST(FmBackupNames, PictureNamesParseInBothFormsAndNothingElse)
{
    struct Case {
        const char* name;
        int number;  // 0: refused
        int extended;
    } cases[] = {
        {"FMEM_001.ZFM", 1, 0},   {"FMEX_999.zfa", 999, 1}, {"FMEM1000.ZFM", 1000, 0}, {"FMEX5667.ZFA", 5667, 1},
        {"FMEM_000.ZFM", 0, 0},   {"FMEM0999.ZFM", 0, 0},   {"FMEM_1000.ZFM", 0, 0},   {"FMEM_01.ZFM", 0, 0},
        {"Mabc.FMEM_001.ZFM", 0, 0}, {"FMEM_001.ZFC", 0, 0}, {"FMEM_0a1.ZFM", 0, 0},   {"FMEM_001.ZFMX", 0, 0},
        {"", 0, 0},               {"FMXX_001.ZFM", 0, 0},
    };
    // Up to 999 the number is three digits after an underscore, from 1000 four digits directly
    // after the prefix. FMEM0999 and FMEM_1000 mix the two forms and are refused, while the
    // extension may be in either case.
    for (const Case& c : cases) {
        FmBackupName f{};
        const int r = FmBackup_ParseName(c.name, &f);
        EXPECT_EQ(r == 0, c.number != 0) << c.name;
        if (c.number) {
            EXPECT_EQ(f.number, c.number) << c.name;
            EXPECT_EQ(f.extended, c.extended) << c.name;
        }
    }
    EXPECT_EQ(FmBackup_ParseName(nullptr, nullptr), -1);
    // Every name the backup writes reads back as its own register.
    for (int n = 1; n <= FMCTRL_REGS2; ++n)
        for (int ext = 0; ext < 2; ++ext) {
            // The checks here are ASSERTs, so a broken rule stops at the first name instead of
            // failing again for every register.
            FmBackupName f{};
            const std::string name = FmBackup_FileName(n, ext, ext ? ".ZFA" : ".ZFM");
            ASSERT_EQ(FmBackup_ParseName(name.c_str(), &f), 0) << name;
            ASSERT_EQ(f.number, n);
            ASSERT_EQ(f.extended, ext);
        }
    EXPECT_EQ(FmBackup_FileName(999, 0, ".ZFM"), "FMEM_999.ZFM");
    EXPECT_EQ(FmBackup_FileName(1000, 1, ".ZFA"), "FMEX1000.ZFA");
}

TEST(FmBackupNames, RegisterNamesThatCannotStandInAPathOrAValueAreRefused)
{
    for (const char* bad : {"", "../x", "..", "a/b", "/abc", "a b", "a,b", "a\nb", "a\rb", "a\tb", "\x7f"})
        EXPECT_EQ(FmBackup_NameFitsPath(bad), 0) << bad;
    for (const char* good : {"Mabc", "Sabc_1", "M12345678", "Ma.b"})
        EXPECT_EQ(FmBackup_NameFitsPath(good), 1) << good;
    // The value rule is looser than the path rule: a comma separates fields and a line break ends
    // a command, but a blank may stay, as Logo 1 shows.
    for (const char* bad : {"a,b", "a\nb", "a\rb"})
        EXPECT_EQ(FmBackup_NameFitsValue(bad), 0) << bad;
    EXPECT_EQ(FmBackup_NameFitsValue("Logo 1"), 1);
}

TEST(FmBackupTables, SingleKeepsEveryStoredRecordUnderItsOwnNumber)
{
    const auto img = ctrlImage(8, {{0, "Ma", 1}, {3, "Sb", 1}, {4, "Mc", 0}, {5, "Md", 2}, {7, "Me", 1}});
    // Uninitialised, so the comparison below holds only if the builder writes all eight entries.
    uint32_t trans[8];
    FmRestore_BuildSingle(img.data(), 8, trans, "");
    // Record 4 has flag 0 and record 5 has flag 2: neither counts as stored, so both get 0xffff
    // like the records that were not filled.
    const uint32_t want[8] = {0, 0xffff, 0xffff, 3, 0xffff, 0xffff, 0xffff, 7};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(trans[i], want[i]) << i;
}

TEST(FmBackupTables, DualPutsBackOnlyNamesBothSwitchersHold)
{
    // "Ma" on both (different places), "Mb" on the first only, "Mc" on the second only, and a
    // name of more than nine characters compared on its first nine.
    const auto t1 = ctrlImage(8, {{0, "Ma", 1}, {1, "Mb", 1}, {2, "M12345678X", 1}});
    const auto t2 = ctrlImage(8, {{4, "Ma", 1}, {5, "Mc", 1}, {6, "M12345678Y", 1}, {7, "Mb", 0}});
    uint32_t a[8], b[8];
    FmRestore_BuildDual(t1.data(), t2.data(), 8, a, b);
    EXPECT_EQ(a[0], 0u);
    EXPECT_EQ(a[1], 0xffffu);  // on one switcher only: on neither
    EXPECT_EQ(b[5], 0xffffu);
    EXPECT_EQ(b[4], 0u);       // the second's picture goes under the first's number
    EXPECT_EQ(a[2], 2u);
    EXPECT_EQ(b[6], 2u);
    EXPECT_EQ(b[7], 0xffffu);  // not stored
    // The first switcher's registers keep their number: an entry of a is its own index or 0xffff.
    // Only the second's can move, as Ma does from 4 to 0.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(a[i] == 0xffff || a[i] == (uint32_t)i);
}

TEST(FmBackupTables, AShortFileLeavesTheMissingRecordsEmptyAndNamesEndAtNine)
{
    const std::string p = "/mnt/data/FrameMemory/short/restore.DEV_0000.ZFC";
    // Only two records after the header, the second a name of twelve bytes without its NUL.
    std::vector<uint8_t> img = ctrlImage(2, {{0, "Ma", 1}, {1, "MABCDEFGHIJK", 1}});
    writeFile(p, img);
    // Filled with 0xEE so that records the file is too short to hold read as empty only if the
    // load clears them.
    std::vector<uint8_t> full(FmCtrlImageSize(FMCTRL_REGS2), 0xEE);
    EXPECT_EQ(FmTable_Load(p.c_str(), full.data(), (int)full.size()), 0);
    EXPECT_EQ(FmCtrl_Stored(full.data(), 0), 1);
    EXPECT_EQ(FmCtrl_Name(full.data(), 1), "MABCDEFGH");
    for (int i = 2; i < FMCTRL_REGS2; ++i)
        ASSERT_EQ(FmCtrl_Stored(full.data(), i), 0) << i;
    EXPECT_EQ(FmTable_Load("/mnt/data/FrameMemory/short/none.ZFC", full.data(), (int)full.size()), -1);
    fs::remove_all(PanelPath("/mnt/data/FrameMemory"));
}

TEST(FmBackupTables, FolderReplayRenamesMovesWithPairFlagsAndLeavesOutWhatCannotTravel)
{
    const auto ctrl = ctrlImage(8, {{0, "Mabc", 1}, {1, "Sabc", 1}, {2, "Mxyz", 1}, {3, "Mcom,ma", 1},
                                    {4, "Mfar", 1}, {5, "Mnot", 1}});
    // Registers 0 to 4 go back under their own number; Mnot at 5 is marked as not restored and
    // gets no move.
    uint32_t trans[8] = {0, 1, 2, 3, 4, 0xffff, 0xffff, 0xffff};
    const auto folders = folderImage({"Default.", "ABCDEFGH", "Two", "Bad,name"}, {{0, 1}, {1, 1}, {2, 2}, {4, 12}});
    const std::vector<std::string> lines = FmRestore_FolderReplay(folders.data(), ctrl.data(), 8, trans, 1);
    const std::vector<std::string> want = {
        "put Frame Mem@Folder@Rename#1,ABCDEFGH",  // eight characters, whole
        "put Frame Mem@Folder@Rename#2,Two",
        // folder 3's name holds a comma: left out
        "put Frame Mem@Folder@Rename#4,",  "put Frame Mem@Folder@Rename#5,",  "put Frame Mem@Folder@Rename#6,",
        "put Frame Mem@Folder@Rename#7,",  "put Frame Mem@Folder@Rename#8,",  "put Frame Mem@Folder@Rename#9,",
        "put Frame Mem@Folder@Rename#10,", "put Frame Mem@Folder@Rename#11,",
        "put Frame Mem@Folder@Move Still#1,Mabc,1", "KW4WAIT#1",
        "put Frame Mem@Folder@Move Still#1,Sabc,1", "KW4WAIT#1",
        "put Frame Mem@Folder@Move Still#0,Mxyz,2", "KW4WAIT#1",
        // "Mcom,ma" cannot travel in the value, "Mfar" has folder 12, "Mnot" is not restored
    };
    // Ten renames, folders 1 to 11 without 3, then three moves with a wait line after each. A move
    // carries the pair flag, the name and the folder: Mabc and Sabc are both restored, so each has
    // 1, while the lone Mxyz has 0.
    EXPECT_EQ(lines, want);
    // The extended area gets no renames; without a table image nothing at all.
    EXPECT_EQ(FmRestore_FolderReplay(folders.data(), ctrl.data(), 8, trans, 0).size(), 6u);
    EXPECT_TRUE(FmRestore_FolderReplay(nullptr, ctrl.data(), 8, trans, 1).empty());
}

// ---------------------------------------------------------------- the page's runs

void reply(const std::string& path, const std::string& value)
{
    // Hands the transfer engine's handler a reported value directly, with no link in between.
    // Callers pass temporaries, so the pointers are good only for the length of the call.
    FileProc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
}

class Fm2BackupRun : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FmBackup_Reset();
        File_Reset();
        model_.reset(1200);
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem2Backup; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        Device_Preset();
        strcpy(DEV_Swr[0].id, kSwr1);
        strcpy(DEV_Swr[1].id, kSwr2);
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        // Both switchers are filled in, but only the first takes part until a test raises this to
        // 2.
        SYS_MySwrMax = 1;
        quietLink();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageObjectTest::TearDown();
        FmBackup_Reset();
        File_Reset();
        model_.clear();
        Device_Preset();
        Net_TestReset();
        fs::remove_all(PanelPath("/mnt/data/FrameMemory"));
        fs::remove_all(PanelPath("/mnt/data/FrameMemory.stage"));
    }
    // Plays the daemon: every queued File line gets its job id and the result, OK unless its
    // line names one of fail. The lines seen, in order.
    std::vector<std::string> answer(const std::set<std::string>& fail = {})
    {
        std::vector<std::string> seen;
        int job = 500;
        // Answers can queue further lines, so the queue is read again until a round has nothing to
        // answer. The limit of 30 keeps a run that does not settle from hanging the test.
        for (int round = 0; round < 30; ++round) {
            bool any = false;
            for (const std::string& l : takeLines()) {
                seen.push_back(l);
                const size_t hash = l.find("#L");
                if (l.rfind("put File@", 0) != 0 || hash == std::string::npos)
                    continue;
                // For put File@Access@Find#L1,x the path is File@Access@Find and the label L1.
                const std::string path = l.substr(4, hash - 4);
                const std::string label = l.substr(hash + 1, l.find(',', hash) - hash - 1);
                const std::string id = std::to_string(++job);
                bool ng = false;
                for (const std::string& f : fail)
                    ng = ng || l.find(f) != std::string::npos;
                // Order matters: first the label and job id on the command's own path, then the
                // result under that id on the Status path beside it. The first answer is what ties
                // the id to the queued command.
                reply(path, label + "," + id);
                reply(path.substr(0, path.rfind('@')) + "@Status", id + (ng ? ",NG(failed)" : ",OK"));
                any = true;
            }
            h_.pass();
            if (!any)
                break;
        }
        return seen;
    }
    Model model_;
};

std::vector<std::string> transfers(const std::vector<std::string>& lines)
{
    // Keeps the source and destination and drops the label, whose number depends on what was sent
    // before.
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind("put File@", 0) == 0 && l.find("#L") != std::string::npos)
            out.push_back(l.substr(l.find(',') + 1));
    return out;
}

TEST_F(Fm2BackupRun, BackupWithNoStoredRegisterStillCopiesTheFourTablesOfEverySwitcher)
{
    SYS_MySwrMax = 2;
    ASSERT_EQ(restore_backup_exec(1), 0);
    // Taken without any answer, so the eight copies are expected in the queue together. Both
    // control tables of each switcher come first, then the folder tables, and the destination is
    // the stage, not the backup folder.
    const std::vector<std::string> t = transfers(takeLines());
    const std::vector<std::string> want = {
        "SWR000D001:/DEV_0000.ZFC,MYHOST:/mnt/data/FrameMemory.stage/SWR000D001/restore.DEV_0000.ZFC",
        "SWR000D001:/DEV_0001.ZFC,MYHOST:/mnt/data/FrameMemory.stage/SWR000D001/restore.DEV_0001.ZFC",
        "SWR000D002:/DEV_0000.ZFC,MYHOST:/mnt/data/FrameMemory.stage/SWR000D002/restore.DEV_0000.ZFC",
        "SWR000D002:/DEV_0001.ZFC,MYHOST:/mnt/data/FrameMemory.stage/SWR000D002/restore.DEV_0001.ZFC",
        "SWR000D001:/DEV_0000.ZFF,MYHOST:/mnt/data/FrameMemory.stage/SWR000D001/restore.DEV_0000.ZFF",
        "SWR000D001:/DEV_0001.ZFF,MYHOST:/mnt/data/FrameMemory.stage/SWR000D001/restore.DEV_0001.ZFF",
        "SWR000D002:/DEV_0000.ZFF,MYHOST:/mnt/data/FrameMemory.stage/SWR000D002/restore.DEV_0000.ZFF",
        "SWR000D002:/DEV_0001.ZFF,MYHOST:/mnt/data/FrameMemory.stage/SWR000D002/restore.DEV_0001.ZFF",
    };
    EXPECT_EQ(t, want);
    EXPECT_EQ(restore_backup_exec(2), 1);  // No: nothing
}

TEST_F(Fm2BackupRun, BackupFetchesEachStoredRegisterInItsFormAndReplacesTheOldBackupOnlyWhenWhole)
{
    model_.reg("Ma", 0);           // register 1
    for (int i = 1; i < 999; ++i)  // up to register 1000
        model_.next++;
    // The first register took index 0; skipping 998 more puts this one at index 999, register
    // 1000, the first with a four-digit file name.
    model_.reg("Mz", 0);  // register 1000
    SYS_FmemAncillary = 1;
    const std::string dir = "/mnt/data/FrameMemory/SWR000D001", stage = "/mnt/data/FrameMemory.stage/SWR000D001";
    writeFile(dir + "/FMEM_005.ZFA", {1}, false);  // the old backup
    writeFile(dir + "/restore.DEV_0000.ZFC", {1}, false);
    writeFile(dir + "/notes.txt", {1}, false);  // not a backup file: stays

    // A failed picture keeps the old backup.
    ASSERT_EQ(restore_backup_exec(1), 0);
    std::vector<std::string> lines = answer({"FMEM1000"});
    const std::vector<std::string> t = transfers(lines);
    // Two pictures and four tables. One refused picture is enough to drop the stage and leave the
    // old backup as it was.
    EXPECT_EQ(t.size(), 6u);
    EXPECT_TRUE(has(t, "SWR000D001:FMEM_001.ZFA,MYHOST:" + stage + "/FMEM_001.ZFA"));
    EXPECT_TRUE(has(t, "SWR000D001:FMEM1000.ZFA,MYHOST:" + stage + "/FMEM1000.ZFA"));
    EXPECT_TRUE(exists(dir + "/FMEM_005.ZFA"));
    EXPECT_FALSE(exists(stage));

    // A whole backup replaces it (the daemon's copies are written by the test).
    ASSERT_EQ(restore_backup_exec(1), 0);
    // The copies are placed after the start, because starting sets up the stage folder anew, and
    // before answer, because the last result puts the stage in the backup's place.
    for (const char* f : {"FMEM_001.ZFA", "FMEM1000.ZFA", "restore.DEV_0000.ZFC", "restore.DEV_0001.ZFC",
                          "restore.DEV_0000.ZFF", "restore.DEV_0001.ZFF"})
        writeFile(stage + "/" + f, {2}, false);
    answer();
    // The old FMEM_005 is gone although no new file took its name, while notes.txt survives: only
    // files of the backup are cleared, not the whole folder.
    const std::vector<std::string> want = {"FMEM1000.ZFA",         "FMEM_001.ZFA",         "notes.txt",
                                           "restore.DEV_0000.ZFC", "restore.DEV_0000.ZFF", "restore.DEV_0001.ZFC",
                                           "restore.DEV_0001.ZFF"};
    EXPECT_EQ(filesIn(dir), want);
    EXPECT_FALSE(exists("/mnt/data/FrameMemory.stage"));
    SYS_FmemAncillary = 0;
}

// Links planted on the data disk in place of the backup's folders: the stage folder's link is
// removed as a link (its target keeps its three files) and the backup lands in a folder of its
// own; a linked backup folder is neither emptied nor written into.
TEST_F(Fm2BackupRun, LinksInPlaceOfTheBackupsFoldersAreNeverFollowed)
{
    const std::string outside = PanelPath("/outside"), stage = "/mnt/data/FrameMemory.stage/SWR000D001";
    const std::vector<std::string> three = {"FMEM_001.ZFM", "keep.txt", "restore.DEV_0000.ZFC"};
    for (const std::string& f : three)
        writeFile("/outside/" + f, {9}, false);
    fs::create_directories(PanelPath("/mnt/data/FrameMemory.stage"));
    ASSERT_EQ(symlink(outside.c_str(), PanelPath(stage).c_str()), 0);
    ASSERT_EQ(restore_backup_exec(1), 0);
    EXPECT_EQ(filesIn("/outside"), three);
    // symlink_status does not follow a link, so this holds only when a real folder has taken its
    // place.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(PanelPath(stage))));

    // The backup folder itself a link: the whole stage does not go through it.
    const std::string dir = "/mnt/data/FrameMemory/SWR000D001";
    fs::create_directories(PanelPath("/mnt/data/FrameMemory"));
    ASSERT_EQ(symlink(outside.c_str(), PanelPath(dir).c_str()), 0);
    for (const char* f : {"restore.DEV_0000.ZFC", "restore.DEV_0001.ZFC", "restore.DEV_0000.ZFF", "restore.DEV_0001.ZFF"})
        writeFile(stage + "/" + f, {2}, false);
    answer();
    EXPECT_EQ(filesIn("/outside"), three);
    // The target holds a table of the same name with the byte 9; the stage's copy holds 2, so a
    // write through the link would show.
    EXPECT_EQ(ReadFile(outside + "/restore.DEV_0000.ZFC"), std::string(1, '\x09'));
    EXPECT_FALSE(exists("/mnt/data/FrameMemory.stage"));
    // remove takes away the link itself, not what it points to. The outside folder is not among
    // those TearDown deletes, so it goes here.
    fs::remove(PanelPath(dir));
    fs::remove_all(outside);
}

// The backup folder of a switcher with its tables.
void backupOf(const char* id, const std::vector<Rec>& recs, const std::vector<std::pair<int, int>>& folders = {})
{
    const std::string dir = std::string("/mnt/data/FrameMemory/") + id;
    writeFile(dir + "/restore.DEV_0000.ZFC", ctrlImage(FMCTRL_REGS2, recs));
    writeFile(dir + "/restore.DEV_0001.ZFC", ctrlImage(FMCTRL_REGS2, {}));
    writeFile(dir + "/restore.DEV_0000.ZFF", folderImage({"Default.", "Logos"}, folders));
    writeFile(dir + "/restore.DEV_0001.ZFF", folderImage({}, {}));
    // Each record gets a picture file, stored or not. It is one byte long, as its content plays no
    // part in the checks.
    for (const Rec& r : recs)
        writeFile(dir + "/" + FmBackup_FileName(r.index + 1, 0, ".ZFM"), {7}, false);
}

std::string at(const char* id, const std::string& base) { return std::string("/mnt/data/FrameMemory/") + id + "/" + base; }

// Answers the restore's search (its line among lines) with the found paths and its end.
void search(const std::vector<std::string>& lines, const std::vector<std::string>& paths)
{
    std::string label;
    // The label is the text between # and the first comma. It is read from the queued line, not
    // assumed, so the answer fits whatever number the search was given.
    for (const std::string& l : lines)
        if (l.rfind("put File@Access@Find#", 0) == 0)
            label = l.substr(l.find('#') + 1, l.find(',') - l.find('#') - 1);
    ASSERT_FALSE(label.empty());
    // Accepts under job 900, then reports one path per status line; the line with OK ends the
    // search, also when paths is empty.
    reply("File@Access@Find", label + ",900");
    for (const std::string& p : paths)
        reply("File@Access@Status", "900," + p + ",Dec.28.2026 09:00");
    reply("File@Access@Status", "900,OK");
}

TEST_F(Fm2BackupRun, RestoreClearsSearchesPutsBackUnderItsNumbersAndReplaysTheFolders)
{
    backupOf(kSwr1, {{0, "Mabc", 1}, {1, "Sabc", 1}, {2, "Mlone", 1}, {999, "Mbig", 1}}, {{0, 1}, {1, 1}, {999, 1}});
    ASSERT_EQ(restore_restore_exec(1), 0);
    std::vector<std::string> lines = takeLines();
    std::vector<std::string> start = {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
                                      "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false",
                                      "put Frame Mem@File@Delete Thumbnail@All#true"};
    for (int f = 1; f < 12; ++f)
        start.push_back("put Frame Mem@Folder@Delete#" + std::to_string(f));
    // Checked first, since the slice and the index below would otherwise read past the end.
    ASSERT_GE(lines.size(), start.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + start.size()), start);
    EXPECT_EQ(lines[start.size()], "put File@Access@Find#L1,MYHOST:/mnt/data/FrameMemory/,*.ZF?");

    std::vector<std::string> paths;
    // The control table matches the search pattern *.ZF? too, so it is among the results, and no
    // put is expected for it.
    for (const char* f : {"FMEM_001.ZFM", "FMEM_002.ZFM", "FMEM_003.ZFM", "FMEM1000.ZFM", "restore.DEV_0000.ZFC"})
        paths.push_back(at(kSwr1, f));
    const std::string dir = "/mnt/data/FrameMemory/SWR000D001";
    search(lines, paths);
    lines = answer();
    std::vector<std::string> puts;
    for (const std::string& l : lines)
        if (l.find("#L") != std::string::npos && l.find("MYHOST:" + dir + "/") != std::string::npos)
            puts.push_back(l.substr(l.find(',') + 1));
    const std::vector<std::string> wantPuts = {
        "MYHOST:" + dir + "/Mabc.FMEM_001.ZFM,SWR000D001:FMEM_001.ZFM",
        "MYHOST:" + dir + "/Sabc.FMEM_002.ZFM,SWR000D001:FMEM_002.ZFM",
        "MYHOST:" + dir + "/Mlone.FMEM_003.ZFM,SWR000D001:FMEM_003.ZFM",
        "MYHOST:" + dir + "/Mbig.FMEM1000.ZFM,SWR000D001:FMEM1000.ZFM",
    };
    EXPECT_EQ(puts, wantPuts);
    // The local copies go once the put has ended; the backup stays.
    EXPECT_FALSE(exists(dir + "/Mabc.FMEM_001.ZFM"));
    EXPECT_TRUE(exists(dir + "/FMEM_001.ZFM"));
    EXPECT_TRUE(has(lines, "put Frame Mem@Folder@Rename#1,Logos"));
    EXPECT_TRUE(has(lines, "put Frame Mem@Folder@Move Still#1,Mabc,1"));
    EXPECT_TRUE(has(lines, "put Frame Mem@Folder@Move Still#1,Sabc,1"));
    EXPECT_TRUE(has(lines, "put Frame Mem@Folder@Move Still#0,Mlone,0"));
    EXPECT_TRUE(has(lines, "put Frame Mem@Folder@Move Still#0,Mbig,1"));
}

TEST_F(Fm2BackupRun, TwoSwitchersPutBackOnlyNamesOnBothUnderTheFirstSwitchersNumbers)
{
    SYS_MySwrMax = 2;
    backupOf(kSwr1, {{0, "Mabc", 1}, {1, "Mone", 1}});
    backupOf(kSwr2, {{4, "Mabc", 1}, {5, "Mtwo", 1}});
    ASSERT_EQ(restore_restore_exec(1), 0);
    search(takeLines(), {at(kSwr1, "FMEM_001.ZFM"), at(kSwr1, "FMEM_002.ZFM"), at(kSwr2, "FMEM_005.ZFM"),
                         at(kSwr2, "FMEM_006.ZFM")});
    const std::vector<std::string> lines = takeLines();
    std::vector<std::string> dests;
    for (const std::string& l : lines)
        if (l.find("#L") != std::string::npos && l.find("MYHOST:/mnt/data/FrameMemory/SWR") != std::string::npos)
            dests.push_back(l.substr(l.rfind(',') + 1));
    // Mabc is register 5 on the second switcher but goes back as 001, its number on the first.
    // Mone and Mtwo exist on one side each and are left out.
    EXPECT_EQ(dests, (std::vector<std::string>{"SWR000D001:FMEM_001.ZFM", "SWR000D002:FMEM_001.ZFM"}));
}

TEST_F(Fm2BackupRun, BadFoundFilesAndBadNamesAreSkippedAndNothingIsWrittenOutsideTheFolder)
{
    Log_Init("/var/log2/fmbackup.log", 4000000);
    backupOf(kSwr1, {{0, "../x", 1}, {1, "Mok", 1}, {2, "Ma b", 1}});
    ASSERT_EQ(restore_restore_exec(1), 0);
    search(takeLines(), {
                            at(kSwr1, "FMEM_001.ZFM"),      // name "../x"
                            at(kSwr1, "FMEM_003.ZFM"),      // name with a blank
                            at(kSwr1, "FMEM_000.ZFM"),      // no register 0
                            at(kSwr1, "FMEM_004.ZFM"),      // not stored
                            at("SWR999D999", "FMEM_002.ZFM"),  // not one of my switchers
                            "/mnt/data/FrameMemory.stage/SWR000D001/FMEM_002.ZFM",
                            "FMEM_002.ZFM",
                            "/mnt/data/FrameMemory/SWR000D001/a,b/FMEM_002.ZFM",
                            at(kSwr1, "FMEM_002.ZFM"),
                        });
    // Joined to the switcher's folder, ../x.FMEM_001.ZFM would land exactly here, one level up.
    EXPECT_FALSE(exists("/mnt/data/FrameMemory/x.FMEM_001.ZFM"));
    EXPECT_EQ(filesIn("/mnt/data/FrameMemory"), (std::vector<std::string>{"SWR000D001"}));
    EXPECT_NE(ReadRotatedLog(PanelPath(Log_GetFileName())).find("register name refused"), std::string::npos);
    int puts = 0;
    for (const std::string& l : takeLines())
        puts += l.find("#L") != std::string::npos && l.find("MYHOST:/mnt/data/FrameMemory/") != std::string::npos &&
                l.find("Mok.FMEM_002.ZFM,SWR000D001:FMEM_002.ZFM") != std::string::npos;
    // Five of the found paths end in FMEM_002.ZFM; only the one directly in a known switcher's
    // folder may lead to a put.
    EXPECT_EQ(puts, 1);
    Log_Init(nullptr, 1000000);
}

TEST_F(Fm2BackupRun, RestoreWithoutItsControlTableClearsNothing)
{
    ASSERT_EQ(restore_restore_exec(1), -1);
    // The tables have to be read before anything is cleared: without them the registers on the
    // switcher must survive.
    for (const std::string& l : takeLines())
        EXPECT_EQ(l.find("Delete"), std::string::npos) << l;
    const char* title = nullptr;
    const char* text = nullptr;
    int kind = 0, percent = 0;
    ASSERT_TRUE(Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, &percent));
    EXPECT_STREQ(title, "Restore");
    SYS_MySwrMax = 0;
    EXPECT_EQ(restore_restore_exec(1), -1);
}

TEST_F(Fm2BackupRun, ASearchFindingNoPictureReplaysTheFoldersAtOnce)
{
    backupOf(kSwr1, {}, {});
    ASSERT_EQ(restore_restore_exec(1), 0);
    const int wait = Pane_GetActiveID();
    EXPECT_NE(wait, 0);
    search(takeLines(), {});
    // The end of the search closes the waiting pane by itself, as there is no transfer to wait
    // for.
    EXPECT_EQ(Pane_Exist(wait), 0);
    EXPECT_TRUE(has(takeLines(), "put Frame Mem@Folder@Rename#1,Logos"));
}

TEST_F(Fm2BackupRun, FirstGenerationTablesFollowTheSameRulesOnOneTable)
{
    SYS_MySwrMax = 2;
    writeFile("/mnt/data/FrameMemory/SWR000D001/restore.DEV_0000.ZFC", ctrlImage(FMCTRL_REGS1, {{0, "Ma", 1}, {1, "Mb", 1}}));
    writeFile("/mnt/data/FrameMemory/SWR000D002/restore.DEV_0000.ZFC", ctrlImage(FMCTRL_REGS1, {{3, "Ma", 1}}));
    std::vector<uint32_t> a(FMCTRL_REGS1), b(FMCTRL_REGS1);
    std::vector<uint8_t> t1(FmCtrlImageSize(FMCTRL_REGS1)), t2(FmCtrlImageSize(FMCTRL_REGS1));
    ASSERT_EQ(FmRestore1_CreateDB(a.data(), b.data(), t1.data(), t2.data()), 0);
    EXPECT_EQ(a[0], 0u);
    EXPECT_EQ(a[1], 0xffffu);
    EXPECT_EQ(b[3], 0u);
    // With one switcher nothing has to match: Mb, dropped above, now keeps its own number 1.
    SYS_MySwrMax = 1;
    ASSERT_EQ(FmRestore1_CreateDB(a.data(), b.data(), t1.data(), t2.data()), 0);
    EXPECT_EQ(a[1], 1u);
    // Without the first switcher's table the call fails instead of returning an empty translation.
    fs::remove_all(PanelPath("/mnt/data/FrameMemory/SWR000D001"));
    EXPECT_EQ(FmRestore1_CreateDB(a.data(), b.data(), t1.data(), t2.data()), -1);
}

}  // namespace
