// Every file kw4 reads from a medium, the data disk or its set-up folders is opened without
// waiting: a FIFO planted under the file's name is refused at once (read as no file), never a
// reader held in its open, and a link in its place is never read through.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>

#include "base/globals.h"
#include "draw/window.h"
#include "pages/diag/autoexec.h"
#include "pages/fmem/fmem_backup.h"
#include "services/mmregs.h"
#include "pages/pnlsetup/maintenance.h"
#include "services/installer.h"
#include "support/fifo_guard.h"
#include "support/save_faults.h"
#include "support/param_names.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

struct Reader {
    const char* name;
    const char* file;     // board path of the file it reads
    std::string content;  // a file it would take
    // Reads the file; true when it took it as no file (or refused it).
    std::function<bool()> read;
};

// The bytes of a gzip file holding text.
std::string gzipped(const std::string& text)
{
    char tmpl[] = "/tmp/readers-gz.XXXXXX";
    const int fd = mkstemp(tmpl);
    gzFile z = gzdopen(fd, "wb");
    gzwrite(z, text.data(), (unsigned)text.size());
    gzclose(z);
    const std::string bytes = FileBytes(tmpl);
    unlink(tmpl);
    return bytes;
}

void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

const Reader kReaders[] = {
    {"favourites user set", "/mnt/data/TopMenu/user_date1.usa", std::string(TOPMENU_SET_SIZE, 'K'),
     [] {
         static uint8_t set[TOPMENU_SET_SIZE];
         memset(set, 0x5A, sizeof set);
         top_menu_file_load(1, set);
         return set[0] == 0x5A;  // nothing taken from it
     }},
    {"menu macro register", MM_REG_DIR "/mm_reg01.tmp", "Header:New,0,1\nFXU CH:0,1\nEvent:put M/E-1@Key1@Key#On\n",
     [] {
         mm_macro_file_load(0);
         const bool empty = reg_data[0].first == nullptr;
         MM_Register_FreeAll();
         return empty;
     }},
    {"auto execute list", "/mnt/usb/usb1/autoexec.txt", "get Panel@Common@Knob2,1,2\n",
     [] {
         snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb1");
         AutoExec_Reset();
         return menu5555_listinit() == 0;
     }},
    {"frame-memory control table", "/mnt/data/FrameMemory/SWR000D001/restore.DEV_0000.ZFC", std::string(200, 'T'),
     [] {
         static uint8_t image[4 + FMCTRL_RECORD * 8];
         return FmTable_Load("/mnt/data/FrameMemory/SWR000D001/restore.DEV_0000.ZFC", image, sizeof image) == -1;
     }},
    {"panel calibration", "/usr/local/etc/calibration.cfg", "A  : 50 50\nB  : 750 550\nA' : 1 2\nB' : 3 4\n",
     [] { return PnlCalibration_Read() == 0; }},
    {"install.cfg of a package", "/mnt/usb/usb1/install.cfg", "TITLE Menu\nVERSION 1.00\nTARGET MENU\n",
     [] {
         InstallCfg* cfg = parse_cfgfile("/mnt/usb/usb1/install.cfg", 0);
         if (cfg)
             clear_cfg_info(cfg);
         return cfg == nullptr;
     }},
    {"compressed package file", "/mnt/usb/usb1/menu.gz", gzipped("the package\n"),
     [] { return gzip("/mnt/usb/usb1/menu.gz", "/tmp/menu.clf") == -1; }},
};

class ReadersTest : public ::testing::TestWithParam<Reader> {
protected:
    void SetUp() override
    {
        const std::string file = GetParam().file;
        root_.mkdir(file.substr(0, file.rfind('/')));
        root_.mkdir("/tmp");
        root_.mkdir("/var/log2");
        Log_Init("/var/log2/kw4.log", 1000000);
    }
    void TearDown() override
    {
        Log_Init(nullptr, 1000000);
        AutoExec_Reset();
        snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb1");
    }
    TestRoot root_;
};

TEST_P(ReadersTest, AFifoInTheFilesPlaceIsRefusedAtOnce)
{
    const std::string fifo = root_.at(GetParam().file);
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    bool none = false;
    EXPECT_TRUE(ReturnsWithoutBlocking(fifo, [&] { none = GetParam().read(); }));
    EXPECT_TRUE(none);
    EXPECT_FALSE(root_.exists("/tmp/menu.clf"));
}

TEST_P(ReadersTest, ALinkInTheFilesPlaceIsNotReadThrough)
{
    // Taken as a plain file; through a link in its place, not read.
    root_.write(GetParam().file, GetParam().content);
    EXPECT_FALSE(GetParam().read());
    root_.remove("/tmp/menu.clf");
    root_.remove(GetParam().file);
    root_.write("/outside/file", GetParam().content);
    ASSERT_EQ(0, symlink(root_.at("/outside/file").c_str(), root_.at(GetParam().file).c_str()));
    EXPECT_TRUE(GetParam().read());
    EXPECT_FALSE(root_.exists("/tmp/menu.clf"));
}

INSTANTIATE_TEST_SUITE_P(Kw4, ReadersTest, ::testing::ValuesIn(kReaders), NamedParam());

}  // namespace
