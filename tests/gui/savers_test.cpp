// Every stored file kw4 rewrites is replaced whole or not at all: with the disk full or a close
// that fails, the saver reports the failure, the file keeps its old bytes and its folder holds no
// leftover private file. None writes through a symbolic link planted for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "draw/window.h"
#include "services/mmregs.h"
#include "base/setuplock.h"
#include "services/dropdirs.h"
#include "services/filexfer.h"
#include "support/save_faults.h"
#include "support/param_names.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

// Where a saver's file lies, which says which planted links it refuses.
enum Where {
    kDiskFolder,  // a folder below the data disk's root: a link for the file or for the folder
    kDiskRoot,    // the data disk's root itself: a link for the file
    kElsewhere,   // off the data disk: a link for the file; a folder link is followed as ever
};

struct Saver {
    const char* name;
    const char* file;    // board path of the stored file
    int failed;          // what the save returns when it fails (these tell no caller)
    const char* logged;  // the text of the line a failure logs
    Where where;
    std::function<int()> save;
};

void PrintTo(const Saver& s, std::ostream* os) { *os << s.name; }

uint8_t UserSet[TOPMENU_SET_SIZE];

// Register 5 in memory, different from any file: a few hundred events.
void fillRegister()
{
    std::string text = "Header:New,0,200\n";
    for (int i = 0; i < 200; i++)
        text += "FXU CH:0,1\nEvent:put M/E-1@Key1@Key#On\n";
    FILE* f = fmemopen(&text[0], text.size(), "r");
    mm_hdd_bk2register_file(f, 4, "");
    fclose(f);
}

XferNode TransferOut()
{
    XferNode node{};
    strcpy(node.source, "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp");
    strcpy(node.destination, "MYHOST:/mnt/usb/MACRO05.MMR");
    return node;
}

const Saver kSavers[] = {
    {"favourites user set", "/mnt/data/TopMenu/user_date2.usa", 0, "not saved", kDiskFolder,
     [] { return top_menu_file_save(2, UserSet); }},
    {"setup operation lock", "/mnt/data/.setuplock", -1, "not saved", kDiskRoot,
     [] {
         SetupLockRecord r;
         memset(&r, 0x5A, sizeof r);
         return SetupLock_Write(r);
     }},
    {"menu macro register", "/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", -1, "not saved", kDiskFolder,
     [] {
         fillRegister();
         return mm_macro_file_save(4);
     }},
    {"menu macro transfer copy", "/var/tmp/MenuMacro/mm_reg05.tmp", -1, "not saved", kElsewhere,
     [] {
         fillRegister();
         const XferNode node = TransferOut();
         return mm_macro_tmpfile_save(&node);
     }},
    {"FTP result", "/tmp/FTPIF/Command/allsave.res", 0, "cannot write", kElsewhere,
     [] {
         return DropDirs_WriteResult("allsave.res", "MENU-MACRO : OK\nTOP-MENU : OK\nSETUP-LOCK : OK\n");
     }},
};

class SaversTest : public ::testing::TestWithParam<Saver> {
protected:
    void SetUp() override
    {
        memset(UserSet, 0xA5, sizeof UserSet);
        const std::string file = GetParam().file;
        old_ = "the file as it was saved before\n";
        root_.write(file, old_);
        folder_ = root_.at(file.substr(0, file.rfind('/')));
        name_ = file.substr(file.rfind('/') + 1);
        root_.mkdir("/var/log2");
        Log_Init("/var/log2/kw4.log", 1000000);
    }
    void TearDown() override
    {
        // A refused save tells the operator in a window: closed here, not left to the next test.
        for (int n = 0; n < 4 && GetWindow(); ++n)
            CloseWindow();
        MM_Register_FreeAll();
        Log_Init(nullptr, 1000000);
    }
    size_t logLines() const
    {
        const std::string log = FileBytes(root_.at("/var/log2/kw4.log"));
        const std::string line = GetParam().logged;
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    }
    // The whole root but the log: equal before and after, nothing was written or left anywhere.
    std::map<std::string, std::string> allButTheLog() const
    {
        auto tree = TreeSnapshot(root_.path());
        tree.erase(tree.lower_bound("var/log2"), tree.lower_bound("var/log3"));
        return tree;
    }
    void expectKept(const char* how)
    {
        EXPECT_EQ(old_, FileBytes(root_.at(GetParam().file))) << how;
        EXPECT_EQ(std::set<std::string>{name_}, FolderNames(folder_)) << how;
    }
    TestRoot root_;
    std::string old_, folder_, name_;
};

TEST_P(SaversTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    const Saver& s = GetParam();
    {
        DiskFullAfter full(16);
        EXPECT_EQ(s.failed, s.save());
    }
    expectKept("disk full");
    {
        SaveFailsAt closing(SaveFile::STEP_CLOSE, EIO);
        EXPECT_EQ(s.failed, s.save());
    }
    expectKept("close failed");
    {
        SaveFailsAt creating(SaveFile::STEP_OPEN, EROFS);
        EXPECT_EQ(s.failed, s.save());
    }
    expectKept("read-only folder");
    // The disk-full line may not fit in the log either; the other two do.
    EXPECT_GE(logLines(), 2u);

    EXPECT_EQ(0, GetParam().save());
    EXPECT_NE(old_, FileBytes(root_.at(GetParam().file)));
    EXPECT_EQ(std::set<std::string>{name_}, FolderNames(folder_));
}

// A link planted for the file or its folder, pointing off the data disk: the save fails as any
// failed save does, logs it once and writes nothing, there or anywhere else.
TEST_P(SaversTest, ALinkPlantedForTheFileOrItsFolderIsRefused)
{
    const Saver& s = GetParam();
    const std::string file = root_.at(s.file);
    const std::string outside = "the file off the data disk\n";
    root_.write("/outside/" + name_, outside);
    struct Plant {
        const char* what;
        std::string place, points;
        bool refused;
    } plants[] = {
        {"the file linked off the disk", file, root_.at("/outside/" + name_), true},
        {"its folder linked off the disk", folder_, root_.at("/outside"), s.where != kElsewhere},
    };
    for (const Plant& p : plants) {
        if (p.place == folder_ && s.where == kDiskRoot)
            continue;  // the disk's root is where the walk starts from
        std::filesystem::remove_all(p.place);
        ASSERT_EQ(0, symlink(p.points.c_str(), p.place.c_str())) << p.what;
        const auto before = allButTheLog();
        const size_t lines = logLines();
        if (p.refused) {
            EXPECT_EQ(s.failed, s.save()) << p.what;
            EXPECT_EQ(before, allButTheLog()) << p.what;
            EXPECT_EQ(lines + 1, logLines()) << p.what;
        } else {
            // Off the data disk a linked folder is where the file goes, as it always was.
            EXPECT_EQ(0, s.save()) << p.what;
            EXPECT_NE(outside, FileBytes(root_.at("/outside/" + name_))) << p.what;
            EXPECT_EQ(std::set<std::string>{name_}, FolderNames(root_.at("/outside"))) << p.what;
            EXPECT_EQ(lines, logLines()) << p.what;
        }
        unlink(p.place.c_str());
        root_.write(s.file, old_);
    }

    EXPECT_EQ(0, s.save());
    EXPECT_NE(old_, FileBytes(file));
    EXPECT_EQ(std::set<std::string>{name_}, FolderNames(folder_));
}

INSTANTIATE_TEST_SUITE_P(Kw4, SaversTest, ::testing::ValuesIn(kSavers), NamedParam());

}  // namespace
