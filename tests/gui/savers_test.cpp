// Every stored file kw4 rewrites is replaced whole or not at all: with the disk full or a close
// that fails, the saver reports the failure, the file keeps its old bytes and its folder holds no
// leftover private file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "draw/window.h"
#include "pages/macros/mmregs.h"
#include "base/setuplock.h"
#include "services/filexfer.h"
#include "support/save_faults.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

struct Saver {
    const char* name;
    const char* file;  // board path of the stored file
    int failed;        // what the save returns when it fails (the favourites tell no caller)
    bool logs;         // a failure is logged (else its caller reports it)
    std::function<int()> save;
};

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
    {"favourites user set", "/mnt/data/TopMenu/user_date2.usa", 0, true,
     [] { return top_menu_file_save(2, UserSet); }},
    {"setup operation lock", "/mnt/data/.setuplock", -1, false,
     [] {
         SetupLockRecord r;
         memset(&r, 0x5A, sizeof r);
         return SetupLock_Write(r);
     }},
    {"menu macro register", "/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", -1, true,
     [] {
         fillRegister();
         return mm_macro_file_save(4);
     }},
    {"menu macro transfer copy", "/var/tmp/MenuMacro/mm_reg05.tmp", -1, true,
     [] {
         fillRegister();
         const XferNode node = TransferOut();
         return mm_macro_tmpfile_save(&node);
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
        MM_Register_FreeAll();
        Log_Init(nullptr, 1000000);
    }
    size_t logLines() const
    {
        const std::string log = FileBytes(root_.at("/var/log2/kw4.log"));
        size_t n = 0;
        for (size_t at = log.find("not saved"); at != std::string::npos; at = log.find("not saved", at + 1))
            ++n;
        return n;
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
    EXPECT_GE(logLines(), s.logs ? 2u : 0u);

    EXPECT_EQ(0, GetParam().save());
    EXPECT_NE(old_, FileBytes(root_.at(GetParam().file)));
    EXPECT_EQ(std::set<std::string>{name_}, FolderNames(folder_));
}

INSTANTIATE_TEST_SUITE_P(Kw4, SaversTest, ::testing::ValuesIn(kSavers),
                         [](const ::testing::TestParamInfo<Saver>& i) {
                             std::string n;
                             for (const char* c = i.param.name; *c; ++c)
                                 if (isalnum((unsigned char)*c))
                                     n += *c;
                             return n;
                         });

}  // namespace
