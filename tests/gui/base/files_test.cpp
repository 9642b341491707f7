// Counted files and the USB lamp, the USB mount points and the SCSI scan, the choice of the
// import folder, the NFS share, the hardware clock stamp and the touch beeper, all against a
// temporary board root with the stand-in tools.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/files.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "app/status.h"
#include "pages/file/file_hooks.h"
#include "draw/tdl.h"
#include "support/fifo_guard.h"
#include "support/screenshot.h"
#include "support/testroot.h"
#include "gui/app/tool_root.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"

namespace {

const char kOneHost[] =
    "Attached devices:\n"
    "Host: scsi0 Channel: 00 Id: 00 Lun: 00\n"
    "  Vendor: SanDisk  Model: Cruzer Blade     Rev: 1.00\n"
    "  Type:   Direct-Access                    ANSI  SCSI revision: 06\n";

std::string hosts(int n, int first = 0)
{
    std::string s = first ? "" : "Attached devices:\n";
    for (int i = first; i < first + n; ++i)
        s += "Host: scsi" + std::to_string(i) + " Channel: 00 Id: 00 Lun: 0" + std::to_string(i % 8) +
             "\n  Vendor: V" + std::to_string(i) + "   Model: M" + std::to_string(i) + "     Rev: 1.00\n";
    return s;
}

// A screen the access lamps draw on, the program's own given back afterwards.
class LampScreen {
public:
    LampScreen() : old_(Screen)
    {
        s_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        TDL_Init(s_);
    }
    ~LampScreen()
    {
        if (old_) {
            TDL_Init(old_);
        } else {
            TDL_Quit();
            Screen = nullptr;
        }
        SDL_FreeSurface(s_);
    }
    uint32_t lamp() const { return shot::at(s_, 75, 18); }

private:
    SDL_Surface* old_;
    SDL_Surface* s_;
};

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        Status_Reset();
        GL_USB_AutoScan = 1;
        qlx_strncpy(GL_NFS_Server, "192.168.0.1", sizeof GL_NFS_Server);
        qlx_strncpy(GL_NFS_MountPoint, "/qlxfiles", sizeof GL_NFS_MountPoint);
        qlx_strncpy(GL_NFS_MountOption, "retrans=5,soft,tcp", sizeof GL_NFS_MountOption);
        GL_NFS_Mounted = 0;
        FileCounter = 0;
        used_ = UsedMemPtr;
    }
    void TearDown() override
    {
        EXPECT_EQ(used_, UsedMemPtr);
        Net_TestReset();
        Status_Reset();
        GL_USB_AutoScan = 0;
        GL_NFS_Mounted = 0;
        GL_TouchBuzz = 0;
        FileCounter = 0;
        FileDevices_Reset();
    }
    std::string read(const std::string& boardPath) const { return root_.read(boardPath); }
    std::vector<std::string> argvCalls() const
    {
        std::vector<std::string> out;
        std::istringstream in(read("/platform-argv.log"));
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    bool called(const std::string& argv) const
    {
        for (const auto& c : argvCalls())
            if (c == argv)
                return true;
        return false;
    }
    bool calledTool(const std::string& tool) const
    {
        for (const auto& c : argvCalls())
            if (c.rfind("[" + tool + "]", 0) == 0)
                return true;
        return false;
    }
    std::string log() const { return root_.log(); }

    ToolRoot root_{"/bin/mkdir", "/bin/umount", "/bin/mount", "/bin/ping", "/usr/sbin/rpcinfo", "/sbin/hwclock",
                   "/bin/sync"};
    int used_ = 0;
};

}  // namespace

// ------------------------------------------------------------------ counted files

TEST_F(FilesTest, OpenAndCloseCountAndDriveTheUsbLamp)
{
    LampScreen screen;
    root_.write("/mnt/usb/usb1/a.txt", "x");
    EXPECT_EQ(1, FileExist("/mnt/usb/usb1/a.txt"));
    EXPECT_EQ(0, FileExist("/mnt/usb/usb1/none.txt"));
    EXPECT_EQ(0, FileExist(nullptr));

    FILE* a = FileOpen("/mnt/usb/usb1/a.txt", "r");
    ASSERT_NE(nullptr, a);
    FILE* b = FileOpen("/mnt/usb/usb1/a.txt", "r");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(2, FileCounter);
    EXPECT_EQ(0xFF0000u, screen.lamp());
    EXPECT_EQ(nullptr, FileOpen("/mnt/usb/usb1/none.txt", "r"));  // a failed open counts back
    EXPECT_EQ(2, FileCounter);
    FileClose(a);
    EXPECT_EQ(0xFF0000u, screen.lamp());
    FileClose(b);
    EXPECT_EQ(0, FileCounter);
    EXPECT_NE(0xFF0000u, screen.lamp());

    // More closes than opens: the count stays at 0 and the lamp off.
    FileCounterDown();
    FileCounterDown();
    EXPECT_EQ(0, FileCounter);
    EXPECT_NE(0xFF0000u, screen.lamp());
    EXPECT_EQ(EOF, FileClose(nullptr));
    FileCounterUp();
    EXPECT_EQ(1, FileCounter);
    EXPECT_EQ(0xFF0000u, screen.lamp());
    FileCounterDown();
    EXPECT_EQ(0, FileCounter);

    const std::string l = log();
    for (const char* line : {"FileOpen: /mnt/usb/usb1/a.txt", "FileOpen: Successed", "FileOpen: Error!!!",
                             "FileClose...", "FileOpen(): FileCounter = 2", "FileClose(): FileCounter = 0",
                             "FileCounterUp(): FileCounter = 1", "FileCounterDown(): FileCounter = 0"})
        EXPECT_NE(l.find(line), std::string::npos) << line;
}

// A FIFO or a link planted on a medium: reads neither wait on the FIFO nor follow the link, a
// refusal is logged and counted back; writes never truncate or extend what a link names.
TEST_F(FilesTest, FifosAndLinksOnAMediumAreRefused)
{
    root_.write("/outside/victim", "secret\n");
    root_.mkdir("/mnt/usb/usb1");
    const std::string fifo = root_.at("/mnt/usb/usb1/fifo.txt");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, symlink(root_.at("/outside/victim").c_str(), root_.at("/mnt/usb/usb1/link.txt").c_str()));
    int exists = -1;
    EXPECT_TRUE(ReturnsWithoutBlocking(fifo, [&] { exists = FileExist("/mnt/usb/usb1/fifo.txt"); }));
    EXPECT_EQ(0, exists);
    FILE* f = nullptr;
    EXPECT_TRUE(ReturnsWithoutBlocking(fifo, [&] { f = FileOpen("/mnt/usb/usb1/fifo.txt", "r"); }));
    EXPECT_EQ(nullptr, f);
    if (f)
        FileClose(f);
    EXPECT_EQ(0, FileExist("/mnt/usb/usb1/link.txt"));
    for (const char* mode : {"r", "rb", "w", "a"})
        EXPECT_EQ(nullptr, FileOpen("/mnt/usb/usb1/link.txt", mode)) << mode;
    EXPECT_EQ(0, FileCounter);
    EXPECT_EQ("secret\n", read("/outside/victim"));
    EXPECT_NE(log().find("FileOpen: /mnt/usb/usb1/link.txt refused"), std::string::npos) << log();

    // Plain files are written as the mode says: from the start, or at the end.
    root_.write("/mnt/usb/usb1/plain.txt", "old old\n");
    FILE* w = FileOpen("/mnt/usb/usb1/plain.txt", "w");
    ASSERT_NE(nullptr, w);
    fputs("new\n", w);
    FileClose(w);
    FILE* a = FileOpen("/mnt/usb/usb1/plain.txt", "a");
    ASSERT_NE(nullptr, a);
    fputs("more\n", a);
    FileClose(a);
    EXPECT_EQ("new\nmore\n", read("/mnt/usb/usb1/plain.txt"));
    EXPECT_EQ(0, FileCounter);
}

// A tree removed never descends through a link: a link in its place or inside goes as the link.
TEST_F(FilesTest, RemoveTreeNeverDescendsThroughALink)
{
    for (const char* f : {"/outside/a", "/outside/b", "/outside/c"})
        root_.write(f, "kept");
    root_.write("/mnt/usb/usb1/tree/sub/x", "x");
    ASSERT_EQ(0, symlink(root_.at("/outside").c_str(), root_.at("/mnt/usb/usb1/tree/sub/out").c_str()));
    ASSERT_EQ(0, symlink(root_.at("/outside").c_str(), root_.at("/mnt/usb/usb1/link").c_str()));
    EXPECT_EQ(0, RemoveTree("/mnt/usb/usb1/tree"));
    EXPECT_EQ(0, RemoveTree("/mnt/usb/usb1/link"));
    EXPECT_FALSE(root_.exists("/mnt/usb/usb1/tree"));
    struct stat st;
    EXPECT_NE(0, lstat(root_.at("/mnt/usb/usb1/link").c_str(), &st));
    for (const char* f : {"/outside/a", "/outside/b", "/outside/c"})
        EXPECT_EQ("kept", read(f)) << f;
    EXPECT_EQ(0, RemoveTree("/mnt/usb/usb1/none"));
    EXPECT_EQ(-1, RemoveTree(""));
}

TEST_F(FilesTest, UsbSyncFlushesTwiceThroughTheBoardTool)
{
    UsbSync();
    int syncs = 0;
    for (const auto& c : root_.calls())
        syncs += c == "/bin/sync";
    EXPECT_EQ(2, syncs);
    EXPECT_NE(log().find("Sync..."), std::string::npos);
    EXPECT_NE(log().find("...done"), std::string::npos);
}

// ------------------------------------------------------------------ USB media

TEST_F(FilesTest, MountPointsFromTheUsableLinesOfAutoMisc)
{
    std::string misc = "# removable media\n\n usb9 -fstype=auto :/dev/sdz\nusb1 -fstype=vfat :/dev/sda1\n"
                       "../etc -fstype=auto :/dev/sdb\nsub/dir -fstype=auto :/dev/sdc\n" +
                       std::string(30, 'k') + " -fstype=auto :/dev/sdd\n\tdos0 -fstype=auto :/dev/sde\n";
    for (int i = 0; i < 40; ++i)
        misc += "m" + std::to_string(i) + "\t-fstype=auto\t:/dev/sd" + char('a' + i % 26) + "\n";
    root_.write("/etc/auto.misc", misc);
    USBMountPointInfo* t = GetUSBMountPointInfo();
    EXPECT_STREQ("/mnt/usb/usb1", t[0].mount_point);
    EXPECT_STREQ("/mnt/usb/m0", t[1].mount_point);
    EXPECT_STREQ("/mnt/usb/m30", t[31].mount_point);  // 32 at most
    EXPECT_EQ(0, t[0].total);
    EXPECT_EQ(0, t[0].device[0]);
    EXPECT_EQ(68u, sizeof(USBMountPointInfo));

    // Cleared on every call.
    root_.write("/etc/auto.misc", "only -fstype=auto :/dev/sda\n");
    t = GetUSBMountPointInfo();
    EXPECT_STREQ("/mnt/usb/only", t[0].mount_point);
    EXPECT_EQ(0, t[1].mount_point[0]);
    root_.remove("/etc/auto.misc");
    EXPECT_EQ(0, GetUSBMountPointInfo()[0].mount_point[0]);
}

TEST_F(FilesTest, ScsiScanOfBadAndLargeFiles)
{
    struct Case {
        std::string scsi;
        int hosts;
    } cases[] = {
        {"", 0},
        {"Attached devices:\n  Vendor: X  Model: Y  Rev: 1\n", 0},  // no "Host: "
        {"Host: scsi Channel: 00 Id: 00 Lun: 00\n  Vendor: X  Model: Y\n", 0},  // no number
        {"Host: scsiX Channel: 00\n", 0},
        {kOneHost, 1},
        {hosts(100), 100},
    };
    for (const auto& c : cases) {
        root_.write("/proc/scsi/scsi", c.scsi);
        UsbScanNode* list = nullptr;
        EXPECT_EQ(c.hosts, analyze_scsifile(&list)) << c.scsi.substr(0, 60);
        int n = 0;
        for (UsbScanNode* p = list; p; p = p->next)
            n++;
        EXPECT_EQ(c.hosts, n);
        clear_usblist(&list);
        EXPECT_EQ(nullptr, list);
    }

    root_.write("/proc/scsi/scsi", kOneHost + hosts(3, 1));
    root_.write("/proc/scsi/usb-storage-1/1", "   Host scsi1: usb-storage\n     Attached: No\n");
    UsbScanNode* list = nullptr;
    ASSERT_EQ(4, analyze_scsifile(&list));
    EXPECT_EQ(0, list->host);
    EXPECT_STREQ("SanDisk", list->vendor);
    EXPECT_STREQ("Cruzer Blade", list->model);  // trailing blanks removed
    EXPECT_EQ(1, list->attached);               // no usb-storage entry: attached
    EXPECT_EQ(0, list->next->attached);         // "Attached: No"
    EXPECT_EQ(3, list->next->next->next->lun);
    EXPECT_EQ(1, analyze_scsifile(&list) > 0);  // the old list is given back first
    clear_usblist(&list);
}

TEST_F(FilesTest, ImportFolderChoice)
{
    struct Case {
        const char* name;
        std::string scsi;
        std::vector<std::string> devices, folders;
        const char* before;
        int scanOn;
        int result;
        const char* after;
    } cases[] = {
        {"dos folder", kOneHost, {"/dev/sda"}, {"/mnt/usb/dos0"}, "/mnt/usb/usb1", 1, 1, "/mnt/usb/dos0/"},
        {"already the import path", kOneHost, {"/dev/sda"}, {"/mnt/usb/dos0"}, "/mnt/usb/dos0/", 1, 0, "/mnt/usb/dos0/"},
        {"scan off", kOneHost, {"/dev/sda"}, {"/mnt/usb/dos0"}, "/mnt/usb/usb1", 0, 0, "/mnt/usb/usb1"},
        {"partition folder", kOneHost, {"/dev/sda", "/dev/sda1"}, {"/mnt/usb/usb0"}, "/mnt/usb/usb1", 1, 1, "/mnt/usb/usb0/"},
        {"no medium", kOneHost, {}, {"/mnt/usb/dos0"}, "/mnt/usb/usb1", 1, 0, "/mnt/usb/usb1"},
        {"no folder", kOneHost, {"/dev/sda"}, {}, "/mnt/usb/usb1", 1, 0, "/mnt/usb/usb1"},
        {"second medium", hosts(2), {"/dev/sdb"}, {"/mnt/usb/dos1"}, "/mnt/usb/usb1", 1, 1, "/mnt/usb/dos1/"},
        {"current among several", hosts(2), {"/dev/sda", "/dev/sdb"}, {"/mnt/usb/dos0", "/mnt/usb/dos1"},
         "/mnt/usb/dos1/", 1, 0, "/mnt/usb/dos1/"},
        {"no scsi file", "", {"/dev/sda"}, {"/mnt/usb/dos0"}, "/mnt/usb/usb1", 1, 0, "/mnt/usb/usb1"},
    };
    for (const auto& c : cases) {
        TestRoot root;
        root.mkdir("/var/log2");
        if (!c.scsi.empty())
            root.write("/proc/scsi/scsi", c.scsi);
        for (const auto& d : c.devices)
            root.write(d, "");
        for (const auto& f : c.folders)
            root.mkdir(f);
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        qlx_strncpy(GL_ImportDataPath, c.before, sizeof GL_ImportDataPath);
        GL_USB_AutoScan = c.scanOn;
        EXPECT_EQ(c.result, Usb_Auto_Scan()) << c.name;
        EXPECT_STREQ(c.after, GL_ImportDataPath) << c.name;
        std::vector<std::string> want;
        if (c.result)
            want.push_back(std::string("put Info@Operation Setup Data@Import Path#") + c.after + "\n");
        EXPECT_EQ(want, Net_PeekTextQueue()) << c.name;
        std::ifstream in(root.at("/var/log2/kw4.log"));
        const std::string l((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(c.result == 1, l.find(std::string("Usb_Auto_Scan() GL_ImportDataPath=") + c.after) != std::string::npos)
            << c.name;
    }
}

// ------------------------------------------------------------------ NFS share

TEST_F(FilesTest, NfsValuesReachTheToolsAsOneArgumentEach)
{
    qlx_strncpy(GL_NFS_Server, "a b", sizeof GL_NFS_Server);
    root_.answer("rpcinfo", 0, "   100000    2   udp    111  portmapper\n   100003    3   udp   2049  nfs\n");
    EXPECT_EQ(0, NFS_Mount());
    EXPECT_EQ(1, GL_NFS_Mounted);
    EXPECT_TRUE(called("[/bin/mkdir] [-p] [/var/nfs]"));
    EXPECT_TRUE(called("[/bin/umount] [/var/nfs]"));
    EXPECT_TRUE(called(IsKRB045() == 1 ? "[/bin/ping] [-c] [1] [-w] [3] [a b]" : "[/bin/ping] [-c] [1] [a b]"));
    EXPECT_TRUE(called("[/usr/sbin/rpcinfo] [-p] [a b]"));
    EXPECT_TRUE(called("[/bin/mount] [-t] [nfs] [a b:/qlxfiles] [/var/nfs] [-o] [retrans=5,soft,tcp,nosuid,nodev]"))
        << read("/platform-argv.log");
    EXPECT_NE(log().find("NFS Mount: /bin/mount -t nfs a b:/qlxfiles /var/nfs -o retrans=5,soft,tcp,nosuid,nodev"),
              std::string::npos);
    EXPECT_NE(log().find("NFS Mount: --> 0"), std::string::npos);

    // A separator of a shell line is only a character of the one argument.
    root_.remove("/platform-argv.log");
    qlx_strncpy(GL_NFS_Server, "srv;rm", sizeof GL_NFS_Server);
    EXPECT_EQ(0, NFS_Mount());
    EXPECT_TRUE(called("[/bin/mount] [-t] [nfs] [srv;rm:/qlxfiles] [/var/nfs] [-o] [retrans=5,soft,tcp,nosuid,nodev]"));
}

TEST_F(FilesTest, NfsServerThatDoesNotQualify)
{
    struct Case {
        const char* name;
        int pingExit;
        const char* rpcinfo;
        bool rpcinfoRuns;
    } cases[] = {
        {"no nfs over udp", 0, "   100003    3   tcp   2049  nfs\n   100000    2   udp    111  portmapper\n", true},
        {"no output", 0, "", true},
        {"no answer to ping", 1, "   100003    3   udp   2049  nfs\n", false},
    };
    for (const auto& c : cases) {
        root_.remove("/platform-argv.log");
        root_.answer("ping", c.pingExit);
        root_.answer("rpcinfo", 0, c.rpcinfo);
        GL_NFS_Mounted = 1;
        EXPECT_EQ(-1, NFS_Mount()) << c.name;
        EXPECT_EQ(0, GL_NFS_Mounted) << c.name;
        EXPECT_EQ(c.rpcinfoRuns, calledTool("/usr/sbin/rpcinfo")) << c.name;
        EXPECT_FALSE(calledTool("/bin/mount")) << c.name;
    }
}

TEST_F(FilesTest, UnsafeNfsSettingsRunNothing)
{
    struct Case {
        const char *server, *point, *options;
    } cases[] = {
        {"-oX", "/qlxfiles", "retrans=5,soft,tcp"},
        {"srv\x01", "/qlxfiles", "retrans=5,soft,tcp"},
        {"", "/qlxfiles", "retrans=5,soft,tcp"},
        {"srv", "-x", "retrans=5,soft,tcp"},
        {"srv", "/q\nx", "retrans=5,soft,tcp"},
        {"srv", "/qlxfiles", "suid,exec"},
        {"srv", "/qlxfiles", "soft,"},
        {"srv", "/qlxfiles", "retrans=abc"},
        {"srv", "/qlxfiles", "-o"},
    };
    for (const auto& c : cases) {
        qlx_strncpy(GL_NFS_Server, c.server, sizeof GL_NFS_Server);
        qlx_strncpy(GL_NFS_MountPoint, c.point, sizeof GL_NFS_MountPoint);
        qlx_strncpy(GL_NFS_MountOption, c.options, sizeof GL_NFS_MountOption);
        GL_NFS_Mounted = 1;
        EXPECT_EQ(-1, NFS_Mount()) << c.server << " " << c.point << " " << c.options;
        EXPECT_EQ(0, GL_NFS_Mounted);
    }
    EXPECT_TRUE(root_.calls().empty());
    EXPECT_NE(log().find("NFS Mount: options [suid,exec] refused"), std::string::npos);

    char out[64];
    EXPECT_EQ(1, NFS_MountOptions("", out, sizeof out));
    EXPECT_STREQ("nosuid,nodev", out);
    EXPECT_EQ(1, NFS_MountOptions("hard,nosuid,timeo=600", out, sizeof out));
    EXPECT_STREQ("hard,nosuid,timeo=600,nodev", out);
}

TEST_F(FilesTest, UnmountResetsTheFilePagesDevices)
{
    GL_NFS_Mounted = 1;
    DevA = DevB = DevC = 3;
    qlx_strncpy(DevStrB, "Network", sizeof DevStrB);
    qlx_strncpy(DirC_Net, "SHARE", sizeof DirC_Net);
    qlx_strncpy(DirA, "USER1", sizeof DirA);
    root_.answer("umount", 1);
    EXPECT_NE(0, NFS_UnMount());  // its status, whatever it is
    EXPECT_EQ(0, GL_NFS_Mounted);
    EXPECT_EQ(std::vector<std::string>{"/bin/umount /var/nfs"}, root_.calls());
    EXPECT_EQ(0, DevA);
    EXPECT_EQ(1, DevB);
    EXPECT_EQ(0, DevC);
    EXPECT_STREQ("HDD", DevStrB);
    EXPECT_STREQ("SYSTEM", DirC_Net);
    EXPECT_STREQ("SYSTEM", DirA);
    EXPECT_NE(log().find("NFS Unmount: /bin/umount /var/nfs"), std::string::npos);
}

// ------------------------------------------------------------------ clock and beeper

TEST_F(FilesTest, HardwareClockLineInTheLog)
{
    root_.answer("hwclock", 0, "Sun 27 Dec 2026 01:42:16 AM UTC  -0.829704 seconds\nsecond line\n");
    EXPECT_EQ(0, HW_Clock_Stamp());
    EXPECT_NE(log().find("][ 14] HW CLOCK = Sun 27 Dec 2026 01:42:16 AM UTC  -0.829704 seconds\n"),
              std::string::npos)
        << log();
    EXPECT_EQ(std::vector<std::string>{"/sbin/hwclock --show"}, root_.calls());
    EXPECT_FALSE(root_.exists(GL_TempFile));  // the scratch file goes again

    // Level 10: hidden at a higher log level.
    Log_SetLevel(11);
    root_.remove("/var/log2/kw4.log");
    HW_Clock_Stamp();
    EXPECT_EQ(log().find("HW CLOCK"), std::string::npos);

    GL_TempFile[0] = 0;  // no private scratch file: nothing runs
    root_.remove("/platform-calls.log");
    EXPECT_EQ(-1, HW_Clock_Stamp());
    EXPECT_TRUE(root_.calls().empty());
}

TEST_F(FilesTest, TouchBeepFollowsTheSetting)
{
    root_.write("/dev/ttyS1", "");
    GL_TouchBuzz = 1;
    EXPECT_EQ(0, SetTouchBeep());
    EXPECT_EQ("\rGO7\r", read("/dev/ttyS1"));
    GL_TouchBuzz = 0;
    EXPECT_EQ(0, SetTouchBeep());
    EXPECT_EQ("\rGO6\r", read("/dev/ttyS1"));

    root_.remove("/dev/ttyS1");
    EXPECT_EQ(-1, SetTouchBeep());  // the device went: logged once
    EXPECT_EQ(-1, SetTouchBeep());
    const std::string l = log();
    const size_t first = l.find("SetTouchBeep: cannot open /dev/ttyS1");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(l.find("SetTouchBeep", first + 1), std::string::npos);
}
