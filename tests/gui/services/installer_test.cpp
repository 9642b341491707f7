// The installer against the recording stand-ins of the board's tools, with the fake clock.
#include "services/installer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "app/mainloop.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "util/log.h"

namespace {

const char* const kPkg = "/mnt/usb/usb1/pkg";
const std::string kCfg = std::string(kPkg) + "/install.cfg";
const char* const kTitle = "TITLE HNQ9474A system\n";

class InstallTest : public wfix::PageObjectTest {
protected:
    InstallTest() : PageObjectTest(Kw4Harness::defaultIni() + "LogFileName=yes\n") {}
    void SetUp() override
    {
        install({});
        enter(0x00110000);
        for (const char* tool : {"/usr/bin/rpm", "/usr/bin/install", "/bin/cp", "/bin/mount", "/bin/sync", "/bin/sh"})
            h_.root().installTool(tool);
        Err_Clear();
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        GL_Krb045_OsMode = 1;
        GL_Krb045_BootMode = 0;
        GL_InstallWaitLimit = 300;
        install_filelist_array = 0;
        File_Reset();
        FakeClock::onDelay = nullptr;
        unlink(h_.root().at("/platform-argv.log").c_str());
    }
    void TearDown() override
    {
        FakeClock::onDelay = nullptr;
        CloseWindow();
        File_Reset();
        Net_TestReset();
        if (peer_ >= 0)
            close(peer_);
        Err_Clear();
        PageObjectTest::TearDown();
    }
    void cfg(const std::string& text) { h_.root().write(kCfg, text); }
    void file(const std::string& name, const std::string& content = "data")
    {
        h_.root().write(std::string(kPkg) + "/" + name, content);
    }
    void gz(const std::string& name, const std::string& content)
    {
        file(name, "");
        gzFile g = gzopen(h_.root().at(std::string(kPkg) + "/" + name).c_str(), "wb");
        gzwrite(g, content.data(), (unsigned)content.size());
        gzclose(g);
    }
    // Every call with each argument in brackets.
    std::vector<std::string> argvCalls()
    {
        std::vector<std::string> out;
        std::ifstream in(h_.root().at("/platform-argv.log"));
        std::string line;
        while (std::getline(in, line))
            out.push_back(line);
        return out;
    }
    std::vector<std::string> callsOf(const std::string& tool)
    {
        std::vector<std::string> out;
        for (const std::string& c : argvCalls())
            if (c.rfind("[" + tool + "]", 0) == 0)
                out.push_back(c);
        return out;
    }
    std::string log()
    {
        std::ifstream in(h_.root().at("/var/log2/kw4.log"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> errors()
    {
        std::vector<std::string> out;
        for (int i = 0; i < Err_GetMax(); ++i)
            out.push_back(Err_GetText(i));
        return out;
    }
    bool hasError(const std::string& text)
    {
        for (const std::string& e : errors())
            if (e == text)
                return true;
        return false;
    }
    // The text link is one end of a socket pair; the test is the daemon at the other end.
    void attachDaemon()
    {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        Net_TestAttach(NET_TEXT, pair[0]);
        peer_ = pair[1];
        fcntl(peer_, F_SETFL, O_NONBLOCK);
    }
    std::string readPeer()
    {
        char buf[4096];
        ssize_t n;
        while ((n = read(peer_, buf, sizeof buf)) > 0)
            sent_.append(buf, n);
        return sent_;
    }
    void sendPeer(const std::string& text)
    {
        ASSERT_EQ(write(peer_, text.data(), text.size()), (ssize_t)text.size());
    }
    int peer_ = -1;
    std::string sent_;
};

TEST_F(InstallTest, ParsesLinesAsTheFileGivesThem)
{
    cfg("TITLE   HNQ9474B  menu\r\nversion 1.2\r\n\r\nRPM   a.rpm  \n\tTARGET\t0\rexeca echo 1\nWAIT\n   \n");
    InstallCfg* c = parse_cfgfile(kCfg.c_str(), 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->title, "HNQ9474B  menu");
    EXPECT_EQ(c->version, "1.2");
    EXPECT_EQ(c->dir, kPkg);
    EXPECT_EQ(c->keys, (std::vector<std::string>{"RPM", "", "execa", "WAIT"}));
    EXPECT_EQ(c->args, (std::vector<std::string>{"a.rpm", "TARGET 0", "echo 1", ""}));
    EXPECT_EQ(c->lines, (std::vector<int>{4, 5, 6, 7}));
    clear_cfg_info(c);

    // 1023 characters are a line; 1024 are refused, never split into two steps.
    cfg("RPM " + std::string(1019, 'a') + "\n");
    c = parse_cfgfile(kCfg.c_str(), 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->args[0].size(), 1019u);
    clear_cfg_info(c);
    cfg("RPM " + std::string(1020, 'a') + "\nRPM b.rpm\n");
    EXPECT_EQ(parse_cfgfile(kCfg.c_str(), 0), nullptr);

    h_.root().remove(kCfg);
    EXPECT_EQ(parse_cfgfile(kCfg.c_str(), 0), nullptr);
    h_.root().mkdir(kCfg);
    EXPECT_EQ(parse_cfgfile(kCfg.c_str(), 0), nullptr) << "a folder is no install.cfg";
}

TEST_F(InstallTest, ChecksStopBeforeAnyStep)
{
    struct Case {
        const char* name;
        std::string cfg;  // empty: no install.cfg
        bool folder;
        int target;
        int want;
        const char* entry;
    } cases[] = {
        {"missing", "", false, 0, -1, "[Error] \"install.cfg\" is not found."},
        {"folder", "", true, 0, -1, "[Error] \"install.cfg\" is not found."},
        {"target", kTitle, false, 5, -1, "[Error] The install device [5] is invalid."},
        {"package file", std::string(kTitle) + "RPM gone.rpm\nUGA gone.pdf\n", false, 0, -1,
         "[Error] MENU CPU: The following package file is not found."},
        {"empty", "\n", false, 0, -2, "[Error] The model of this panel is HNQ-9474A/B,"},
        {"model", "TITLE HNQ9474 system\nRPM a.rpm\n", false, 3, -2, "    but the selected package is for HNQ-9474."},
        {"too long", std::string(kTitle) + "RPM " + std::string(1100, 'x') + "\n", false, 0, -1,
         "[Error] Can't open \"install.cfg\"."},
    };
    file("a.rpm");
    for (const Case& c : cases) {
        h_.root().remove(kCfg);
        rmdir(h_.root().at(kCfg).c_str());
        if (c.folder)
            h_.root().mkdir(kCfg);
        else if (!c.cfg.empty())
            cfg(c.cfg);
        Err_Clear();
        unlink(h_.root().at("/platform-argv.log").c_str());
        EXPECT_EQ(SystemInstall(kCfg.c_str(), c.target, "SWR000D001"), c.want) << c.name;
        EXPECT_TRUE(hasError(c.entry)) << c.name;
        EXPECT_TRUE(argvCalls().empty()) << c.name << ": no tool ran";
        CloseWindow();
    }
    // Both missing package files are listed.
    cfg(std::string(kTitle) + "RPM gone.rpm\nUGA gone.pdf\n");
    Err_Clear();
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), -1);
    EXPECT_TRUE(hasError("    /mnt/usb/usb1/pkg/gone.rpm"));
    EXPECT_TRUE(hasError("    /mnt/usb/usb1/pkg/gone.pdf"));

    // The missing file's box names the path without its first four parts.
    h_.root().remove(kCfg);
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), -1);
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_EQ(std::string(Install_LastBoxText()),
              "Target: MENU CPU\n\nError code: \nINSTALL_ERR_NOCONFIG\n\nConfig file: \npkg/install.cfg\n\nNo config "
              "file is found.");
    // The parallel form only lists the failure.
    CloseWindow();
    int counter = 0;
    EXPECT_EQ(SystemInstall_for_parallel(kCfg.c_str(), 1, "SWR000D001", nullptr, 0, &counter), -1);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(InstallTest, MenuPanelRunsBothPassesAsArgumentVectors)
{
    cfg(std::string(kTitle) + "RPM   a.rpm  \nUGA guide.pdf\nRCVDA rcv.dat\nEXECA $(config_dir)/post.sh\nTARGET 0\n");
    file("a.rpm");
    file("guide.pdf");
    file("rcv.dat");
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), 0);
    const std::string dir = kPkg;
    EXPECT_EQ(argvCalls(), (std::vector<std::string>{
                               "[/bin/mount] [-o] [rw,remount] [/]",
                               "[/bin/mount] [-o] [rw,remount] [/dev/hda3]",
                               "[/bin/mkdir] [-p] [/mnt/recovery]",
                               "[/bin/mount] [/dev/hdc4] [/mnt/recovery]",
                               "[/usr/bin/rpm] [-U] [--nodeps] [--force] [" + dir + "/a.rpm]",
                               "[/bin/mkdir] [-p] [/mnt/data/doc]",
                               "[/usr/bin/install] [-m] [644] [" + dir + "/guide.pdf] [/mnt/data/doc]",
                               "[/bin/sh] [-c] ['" + dir + "'//post.sh]",
                               "[/usr/bin/rpm] [-U] [--nodeps] [--force] [--prefix] [/mnt/recovery/usr] [" + dir +
                                   "/a.rpm]",
                               "[/bin/cp] [" + dir + "/rcv.dat] [/mnt/recovery/usr/local/zelk/recovery]",
                               "[/bin/sh] [-c] ['" + dir + "'//post.sh]",
                               "[/bin/sync]",
                               "[/bin/sync]",
                           }));
    const std::string l = log();
    EXPECT_NE(l.find("install_menu:: [1] OK: RPM a.rpm"), std::string::npos);
    EXPECT_NE(l.find("install_menu:: RCVDA (line 4)"), std::string::npos);
    EXPECT_NE(l.find("install_menu:: Nothing done (line 6)"), std::string::npos);
    EXPECT_NE(l.find("install_menu:: EXEC '" + dir + "'//post.sh (line 5) (result 0)"), std::string::npos);
    EXPECT_EQ(GetWindow(), 0) << "the progress box closes";
}

TEST_F(InstallTest, MountsFollowTheBoardState)
{
    cfg(std::string(kTitle) + "RPM a.rpm\nRCVDA r.dat\n");
    file("a.rpm");
    file("r.dat");
    const std::string dir = kPkg;
    // Old kernel: one remount, no recovery copies.
    GL_Krb045_OsMode = 0;
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), 0);
    EXPECT_EQ(argvCalls(), (std::vector<std::string>{"[/bin/mount] [-o] [rw,remount] [/dev/hda3]",
                                                     "[/usr/bin/rpm] [-U] [--nodeps] [--force] [" + dir + "/a.rpm]",
                                                     "[/bin/sync]", "[/bin/sync]"}));
    EXPECT_NE(log().find("install_menu:: RPM - Nothing done (line 2)"), std::string::npos);
    // Recovery boot: the normal partitions are the second copy.
    unlink(h_.root().at("/platform-argv.log").c_str());
    GL_Krb045_OsMode = 1;
    GL_Krb045_BootMode = 1;
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), 0);
    const auto calls = argvCalls();
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[3], "[/bin/mount] [/dev/hda3] [/mnt/normal2]");
    EXPECT_EQ(calls[5], "[/usr/bin/rpm] [-U] [--nodeps] [--force] [--prefix] [/mnt/normal2/usr] [" + dir + "/a.rpm]");
    EXPECT_EQ(calls[6], "[/bin/cp] [" + dir + "/r.dat] [/usr/local/zelk/recovery]");
    // Normal boot whose recovery partition would not mount: no recovery copies.
    unlink(h_.root().at("/platform-argv.log").c_str());
    GL_Krb045_BootMode = 0;
    h_.root().answer("mount", 1);
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), 0);
    EXPECT_EQ(callsOf("/usr/bin/rpm").size(), 1u);
    EXPECT_TRUE(callsOf("/bin/cp").empty());
}

TEST_F(InstallTest, FailedToolIsTriedThreeTimesThenStops)
{
    cfg(std::string(kTitle) + "RPM a.rpm\nRPM b.rpm\n");
    file("a.rpm");
    file("b.rpm");
    h_.root().answer("rpm", 1);
    std::vector<uint32_t> delays;
    FakeClock::onDelay = [&](uint32_t ms) { delays.push_back(ms); };
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), -1);
    EXPECT_EQ(delays, (std::vector<uint32_t>{5000, 5000}));
    EXPECT_EQ(callsOf("/usr/bin/rpm").size(), 3u) << "b.rpm is not tried";
    EXPECT_TRUE(callsOf("/bin/sync").empty()) << "no sync after a failure";
    const std::string l = log();
    for (int t = 1; t <= 3; ++t)
        EXPECT_NE(l.find("install_menu:: [1] RETRY: RPM a.rpm (" + std::to_string(t) + ")"), std::string::npos);
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    // The box as the operator sees it, for a look by eye.
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/install_error.png", 420, 320, shot::grab(190, 130, 420, 320));
    EXPECT_EQ(std::string(Install_LastBoxText()),
              "Target: MENU CPU\n\nError code:\nINSTALL_RPM_ERROR\n\nProgram file:\na.rpm");
    EXPECT_EQ(errors(), (std::vector<std::string>{"[Error] Install failure (RPM) : code = [256]", "    a.rpm",
                                                  "    Please check the file on your memory card, and try again."}));
}

TEST_F(InstallTest, PackageCommandKeepsOddDirectoryInOneWord)
{
    const std::string dir = "/mnt/usb/usb1/my pkg;'x";
    h_.root().write(dir + "/install.cfg", std::string(kTitle) + "EXECA sh $(config_dir)run.sh\n");
    EXPECT_EQ(SystemInstall((dir + "/install.cfg").c_str(), 0, ""), 0);
    const auto sh = callsOf("/bin/sh");
    ASSERT_EQ(sh.size(), 2u);
    EXPECT_EQ(sh[0], "[/bin/sh] [-c] [sh '/mnt/usb/usb1/my pkg;'\\''x'/run.sh]");
    // A line that would have to be cut is not run.
    cfg(std::string(kTitle) + "EXECA echo " + std::string(300, 'y') + "\n");
    unlink(h_.root().at("/platform-argv.log").c_str());
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 0, ""), 0);
    EXPECT_TRUE(callsOf("/bin/sh").empty());
    EXPECT_NE(log().find("(result -1)"), std::string::npos);
}

TEST_F(InstallTest, CompressedCopiesAreMadeSafelyAndRemoved)
{
    gz("fw.gz", std::string(10000, 'f'));
    char out[128];
    ASSERT_EQ(get_uncompressed_filename("sub/fw.gz", out, sizeof out), 0);
    EXPECT_STREQ(out, "/tmp/fw.gz.clf");
    ASSERT_EQ(get_uncompressed_filename("fw.gz", out, sizeof out), 0);
    EXPECT_STREQ(out, "/tmp/fw.gz.clf");
    EXPECT_EQ(is_compressed("a.GZ"), 1);
    EXPECT_EQ(is_compressed("a.tgz"), 0);
    EXPECT_EQ(is_compressed("gz"), 0);

    const std::string src = std::string(kPkg) + "/fw.gz";
    h_.root().mkdir("/tmp");
    ASSERT_EQ(gzip(src.c_str(), "/tmp/fw.gz.clf"), 0);
    struct stat st;
    ASSERT_EQ(stat(h_.root().at("/tmp/fw.gz.clf").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 10000);
    // Already there (a foreign file, a planted link): refused, left alone.
    EXPECT_EQ(gzip(src.c_str(), "/tmp/fw.gz.clf"), -1);
    h_.root().remove("/tmp/fw.gz.clf");
    ASSERT_EQ(symlink(h_.root().at("/tmp/target").c_str(), h_.root().at("/tmp/fw.gz.clf").c_str()), 0);
    EXPECT_EQ(gzip(src.c_str(), "/tmp/fw.gz.clf"), -1);
    EXPECT_FALSE(h_.root().exists("/tmp/target"));
    h_.root().remove("/tmp/fw.gz.clf");

    // Not gzip data, or cut short: nothing left behind.
    file("plain.gz", "not gzip data at all");
    std::string whole;
    {
        gz("cut.gz", std::string(50000, 'c') + std::string(50000, 'd'));
        std::ifstream in(h_.root().at(std::string(kPkg) + "/cut.gz"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        whole = s.str();
    }
    file("cut.gz", whole.substr(0, whole.size() / 2));
    for (const char* name : {"plain.gz", "cut.gz"}) {
        EXPECT_EQ(gzip((std::string(kPkg) + "/" + name).c_str(), "/tmp/x.clf"), -1) << name;
        EXPECT_FALSE(h_.root().exists("/tmp/x.clf")) << name;
    }

    // In a run: the error word, and no copy left.
    cfg("PUT cut.gz /usr/local/bin/x\n");
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 1, "SWR000D001"), -1);
    EXPECT_EQ(std::string(Install_LastBoxText()),
              "Target: SWR\n\nError code:\nINSTALL_UNCOMPRESS_ERROR\n\nProgram file:\ncut.gz");
    EXPECT_FALSE(h_.root().exists("/var/tmp/cut.gz.clf"));
    EXPECT_NE(log().find("get_uncompressed_filename:: gzip error."), std::string::npos);
}

TEST_F(InstallTest, ProcessorPutsGoThroughTheFileEngineAndSkipFailures)
{
    cfg("PUT a.dat /usr/local/zelk/a.dat\nWAIT\nPUT fw.gz /usr/local/zelk/fw.bin\n");
    file("a.dat");
    gz("fw.gz", "firmware");
    std::vector<std::string> sent;
    // The daemon: the first put fails, the second is fine; the uncompressed copy exists while
    // its put runs.
    bool copySeen = false;
    FakeClock::onDelay = [&](uint32_t) {
        for (std::string l : Net_PeekTextQueue()) {
            l.pop_back();
            if (l.find("File@Transfer") == std::string::npos)
                continue;
            sent.push_back(l);
            const unsigned label = (unsigned)atoi(l.c_str() + l.find("#L") + 2);
            copySeen = copySeen || h_.root().exists("/var/tmp/fw.gz.clf");
            const std::string result = sent.size() == 1 ? "NG(No Space)" : "OK";
            const std::string r = "File@Transfer@Transfer#L" + std::to_string(label) + "," + std::to_string(label + 40) +
                                  "\r\nFile@Transfer@Status#" + std::to_string(label + 40) + "," + result + "\r\n";
            Net_TestReset();
            Net_TestSetAutoConnect(false);
            Net_TestFeed(NET_TEXT, r.data(), r.size());
        }
    };
    h_.root().mkdir("/var/tmp");
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 1, "SWR000D001"), 0);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "put File@Transfer@Transfer#L1,MYHOST:/mnt/usb/usb1/pkg/a.dat,SWR000D001:/usr/local/zelk/a.dat",
                        "put File@Transfer@Transfer#L2,MYHOST:/var/tmp/fw.gz.clf,SWR000D001:/usr/local/zelk/fw.bin"}));
    EXPECT_TRUE(copySeen);
    EXPECT_FALSE(h_.root().exists("/var/tmp/fw.gz.clf"));
    EXPECT_EQ(errors(), (std::vector<std::string>{"Install, SWR(SWR000D001), zelk/a.dat, File is skipped."}));
    EXPECT_NE(log().find("install_proc:: target = SWR, file = a.dat, file is skipped."), std::string::npos);
}

TEST_F(InstallTest, ParallelPutsAreRecorded)
{
    cfg("PUT a.dat MAIN\nPUT b.dat /usr/b.dat\nCPUT c.dat MAIN\n");
    file("a.dat");
    file("b.dat");
    file("c.dat");
    int counter = 0;
    EXPECT_EQ(SystemInstall_for_parallel(kCfg.c_str(), 3, "PNL000D001", nullptr, 0, &counter), -1)
        << "a panel package without the model word";
    cfg("TITLE HNQ9474A\nPUT a.dat MAIN\nPUT b.dat /usr/b.dat\nCPUT c.dat MAIN\n");
    EXPECT_EQ(SystemInstall_for_parallel(kCfg.c_str(), 3, "PNL000D001", nullptr, 0, &counter), 2);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(install_filelist_array, 2);
    EXPECT_STREQ(install_filelist_src[1], "MYHOST:/mnt/usb/usb1/pkg/b.dat");
    EXPECT_EQ(wfix::queued("Transfer"),
              (std::vector<std::string>{
                  "put File@Transfer@Transfer#L" + std::to_string(install_filelist_label[0]) +
                      ",MYHOST:/mnt/usb/usb1/pkg/a.dat,PNL000D001:SMA_0000.CLF",
                  "put File@Transfer@Transfer#L" + std::to_string(install_filelist_label[1]) +
                      ",MYHOST:/mnt/usb/usb1/pkg/b.dat,PNL000D001:/usr/b.dat"}));
}

TEST_F(InstallTest, ControlPanelDownloadFollowsProgressAndResult)
{
    cfg(std::string(kTitle) + "CPUT fw.gz COMM\nCPUT x.bin\nCPUT x.bin OTHER\nWAIT\n");
    gz("fw.gz", "firmware");
    file("x.bin");
    h_.root().mkdir("/var/tmp");
    attachDaemon();
    int step = 0;
    bool copySeen = false;
    FakeClock::onDelay = [&](uint32_t) {
        const std::string s = readPeer();
        if (step == 0 && s.find("put File@Download@ControlPanel#0001,0,/var/tmp/fw.gz.clf\n") != std::string::npos) {
            copySeen = h_.root().exists("/var/tmp/fw.gz.clf");
            sendPeer("FILEXFER@Progress#/var/tmp/fw.gz.clf,T50%\r\nFILEXFER@Result#bad\r\n"
                     "FILEXFER@Result#/tmp/other.clf,NG(x)\r\nfilexfer@progress#/var/tmp/fw.gz.clf,W10%\r\n");
            step = 1;
        } else if (step == 1) {
            EXPECT_EQ(std::string(Install_LastProgressText()),
                      "Target: CTRL CPU\n\nProgram file:\nfw.gz\n\nWriting 10%\n[1/4]");
            sendPeer("FILEXFER@Result#/var/tmp/fw.gz.clf,OK\r\n");
            step = 2;
        }
    };
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 3, ""), 0);
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(copySeen);
    EXPECT_FALSE(h_.root().exists("/var/tmp/fw.gz.clf"));
    EXPECT_EQ(readPeer().find("ControlPanel#0000"), std::string::npos) << "unknown words send nothing";
    const std::string l = log();
    EXPECT_NE(l.find("install_ctrl:: CPUT rest is too small.(x.bin)"), std::string::npos);
    EXPECT_NE(l.find("install_ctrl:: illegal packet = FILEXFER@Result#bad"), std::string::npos);
    EXPECT_NE(l.find("install_ctrl:: unlink /var/tmp/fw.gz.clf"), std::string::npos);
    EXPECT_NE(l.find("install_ctrl:: result = OK"), std::string::npos);
}

TEST_F(InstallTest, PacketFormatIsSkippedOnlyForMain)
{
    struct Case {
        const char* word;
        int want;
    } cases[] = {{"MAIN", 0}, {"COMM", -1}};
    file("x.bin");
    for (const Case& c : cases) {
        cfg(std::string(kTitle) + "CPUT x.bin " + c.word + "\nCPUT x.bin MAIN\n");
        attachDaemon();
        sent_.clear();
        int results = 0;
        FakeClock::onDelay = [&](uint32_t) {
            const std::string s = readPeer();
            size_t n = 0;
            for (size_t at = 0; (at = s.find("ControlPanel#", at)) != std::string::npos; ++at)
                ++n;
            if ((int)n > results) {
                sendPeer("FILEXFER@Result#/mnt/usb/usb1/pkg/x.bin,NG(Packet Format)\r\n");
                ++results;
            }
        };
        EXPECT_EQ(SystemInstall(kCfg.c_str(), 3, ""), c.want) << c.word;
        EXPECT_EQ(results, c.want == 0 ? 2 : 1) << c.word;
        if (c.want) {
            EXPECT_EQ(std::string(Install_LastBoxText()),
                      "Target: CTRL CPU\n\nError code:\nPacket Format\n\nProgram file:\nx.bin");
        }
        CloseWindow();
        close(peer_);
        peer_ = -1;
    }
}

TEST_F(InstallTest, PanelWaitEndsOnSilenceAndOnLostLink)
{
    cfg(std::string(kTitle) + "CPUT fw.gz MAIN\n");
    gz("fw.gz", "firmware");
    h_.root().mkdir("/var/tmp");
    GL_InstallWaitLimit = 60;
    attachDaemon();
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 3, ""), -1);
    EXPECT_GE(FakeClock::now, 60000u);
    EXPECT_EQ(std::string(Install_LastBoxText()),
              "Target: CTRL CPU\n\nError code:\nINSTALL_TIMEOUT_ERROR\n\nProgram file:\nfw.gz");
    EXPECT_TRUE(hasError("    fw.gz"));
    EXPECT_FALSE(h_.root().exists("/var/tmp/fw.gz.clf"));
    EXPECT_EQ(CloseWindow(), 0);
    EXPECT_EQ(GetWindow(), 0) << "closed, the page is usable again";

    Err_Clear();
    FakeClock::onDelay = [&](uint32_t) {
        if (peer_ >= 0 && readPeer().find("ControlPanel") != std::string::npos) {
            close(peer_);
            peer_ = -1;
        }
    };
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 3, ""), -1);
    EXPECT_EQ(std::string(Install_LastBoxText()),
              "Target: CTRL CPU\n\nError code:\nINSTALL_LINK_ERROR\n\nProgram file:\nfw.gz");
    EXPECT_TRUE(hasError("[Error] Install failure (CPUT) : the link to the daemon was lost."));
    EXPECT_FALSE(h_.root().exists("/var/tmp/fw.gz.clf"));
}

TEST_F(InstallTest, RebootWaitsThenAwaitsTheLastFile)
{
    cfg(std::string(kTitle) + "CPUT x.bin MAIN\nREBOOT\n");
    file("x.bin");
    attachDaemon();
    int results = 0;
    uint32_t rebootAt = 0;
    FakeClock::onDelay = [&](uint32_t ms) {
        const std::string s = readPeer();
        if (ms == 40000)
            rebootAt = FakeClock::now;
        const bool cput = s.find("ControlPanel#0000") != std::string::npos;
        const bool reboot = s.find("put File@Download@ControlPanel@Reboot#true\n") != std::string::npos;
        if ((cput && results == 0) || (reboot && rebootAt && results == 1)) {
            sendPeer("FILEXFER@Result#/mnt/usb/usb1/pkg/x.bin,OK\r\n");
            ++results;
        }
    };
    EXPECT_EQ(SystemInstall(kCfg.c_str(), 3, ""), 0);
    EXPECT_EQ(results, 2);
    EXPECT_NE(rebootAt, 0u);
}

}  // namespace
