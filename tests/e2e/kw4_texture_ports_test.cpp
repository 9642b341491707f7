// The texture package page against the real daemon, procsim and the file-access helper's
// stand-in: a USB folder below the test's PANEL_ROOT holds three pictures; the page lists the
// folder's directories and finds the pictures through the daemon's File menu, the operator
// assigns them and makes the package, and the helper's conversions, bmap_usr.lst and
// INSTALL.CFG land in the folder, the two text files equal to golden files byte for byte. A
// conversion or a file write that fails leaves nothing of the package behind.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "draw/pane_internal.h"
#include "e2e/kw4_daemon_fixture.h"
#include "gui/pages/syssetup/texture_fixture.h"
#include "pages/syssetup/install.h"
#include "pages/syssetup/texture_package.h"
#include "util/log.h"

using namespace fxfix;
using namespace kw4road;

namespace {

std::string bmp(uint32_t w, uint32_t h, int bits = 24) { return bmpFile(w, h, bits); }

class Kw4TextureRoad : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(readInstallation());
        // The texture package page beside the fixture's rows.
        for (const PageRecord* r = PageRows_TexturePackage; r->id != PAGE_END; ++r)
            rows_.push_back(*r);
        rows_.insert(rows_.end(), table_.begin(), table_.end());
        Page_SetTable(rows_.data());
        savedNow_ = TexturePkg_Now;
        TexturePkg_Now = [] { return (time_t)1767225600 + 86400 * 40; };  // 10 Feb 2026
        h_.root().write("/mnt/usb/usb1/pics/logo.bmp", bmp(256, 128));
        h_.root().write("/mnt/usb/usb1/pics/sky.bmp", bmp(1024, 512));
        h_.root().write("/mnt/usb/usb1/pics/dot.bmp", bmp(100, 100));
        h_.root().write("/mnt/usb/usb1/top.bmp", bmp(64, 64));
        h_.root().mkdir("/mnt/usb/usb1/empty");
        // Directories whose names could not travel in a File line or a path are not offered.
        h_.root().mkdir("/mnt/usb/usb1/bad,dir");
        h_.root().mkdir("/mnt/usb/usb1/two words");
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        Kw4DaemonTest::TearDown();
        TexturePkg_Now = savedNow_;
    }
    static void local(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "true", 0, 0); }
    // The page open on the pictures folder with its three pictures listed.
    void openPics()
    {
        ASSERT_EQ(CreatePage(0x73160009), 0);
        ASSERT_TRUE(pump([] { return DirListMax == 3 && ListMaxSrc == 1; })) << DirListMax << " " << sentText() << log();
        int pics = 0;
        for (int i = 0; i < DirListMax; ++i)
            if (strcmp(DirList[i], "pics") == 0)
                pics = i + 1;
        ASSERT_GT(pics, 0);
        local("LOCAL@Texture@Dir");
        ASSERT_NE(Pane_GetActiveID(), 0);
        SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), pics, 0, 0);
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        EXPECT_STREQ(DirName, "pics");
        EXPECT_STREQ(DirPath, "/mnt/usb/usb1/pics/");
        ASSERT_TRUE(pump([] { return ListMaxSrc == 3; })) << sentText();
        EXPECT_STREQ(TextureSrc[0].name, "dot.bmp");
        EXPECT_STREQ(TextureSrc[1].name, "logo.bmp");
        EXPECT_STREQ(TextureSrc[2].name, "sky.bmp");
    }
    void assign(int slot, int source)
    {
        SendMessage(LMSG_LISTSEL, 1, slot, 0, 0);
        SendMessage(LMSG_LISTSEL, 2, source, 0, 0);
        local("LOCAL@Texture@Select");
    }
    void makeAndConfirm()
    {
        local("LOCAL@Texture@Package");
        ASSERT_TRUE(pane_top() && pane_top()->title && strcmp(pane_top()->title, "Make Package") == 0);
        // Answered as its Yes key does (the conversion's progress pane opens on top of it).
        const int yesNo = Pane_GetActiveID();
        SendMessage(LMSG_PANEQUIT, yesNo, 1, 0, 0);
        Pane_Quit(yesNo);
    }
    std::string at(const std::string& board) { return ReadFile(h_.root().at(board)); }

    std::vector<PageRecord> rows_;
    TextureInstallation installation_{2};
    time_t (*savedNow_)();
};

TEST_F(Kw4TextureRoad, MakePackageWritesTheTextureFilesListAndInstallFile)
{
    ASSERT_NO_FATAL_FAILURE(openPics());
    assign(0, 1);  // 101 logo.bmp, 2 x 1
    assign(1, 2);  // 102 sky.bmp, 8 x 4
    assign(5, 0);  // 106 dot.bmp, 1 x 1
    EXPECT_EQ(CapacityNum, 64 - 2 - 32 - 1);
    ASSERT_NO_FATAL_FAILURE(makeAndConfirm());
    ASSERT_TRUE(pump([&] { return h_.root().exists("/mnt/usb/usb1/pics/INSTALL.CFG"); })) << sentText() << log();
    for (const char* z : {"logo.zsp", "sky.zsp", "dot.zsp"})
        EXPECT_EQ(at(std::string("/mnt/usb/usb1/pics/") + z).substr(0, 4), "ZSP1") << z;
    EXPECT_EQ(at("/mnt/usb/usb1/pics/bmap_usr.lst"), ReadFile(PANEL_SOURCE_DIR "/tests/e2e/data/texture_bmap_usr.lst"));
    EXPECT_EQ(at("/mnt/usb/usb1/pics/INSTALL.CFG"), ReadFile(PANEL_SOURCE_DIR "/tests/e2e/data/texture_INSTALL.CFG"));
    EXPECT_EQ(Pane_GetActiveID(), 0) << (pane_top() && pane_top()->title ? pane_top()->title : "");
    EXPECT_TRUE(tessind_.running());

    // Coming back to the folder reads the package's list back into the slots.
    ASSERT_EQ(CreatePage(kFilePage), 0);
    ASSERT_NO_FATAL_FAILURE(openPics());
    EXPECT_STREQ(Texture[0].name, "logo.bmp");
    EXPECT_STREQ(Texture[1].name, "sky.bmp");
    EXPECT_STREQ(Texture[5].name, "dot.bmp");
    EXPECT_EQ(CapacityNum, 29);
}

TEST_F(Kw4TextureRoad, AFailedConversionRemovesThePackageAndSaysWhich)
{
    // An old package in the folder, and a picture that turns into no texture file.
    h_.root().write("/mnt/usb/usb1/pics/old.zsp", "old");
    h_.root().write("/mnt/usb/usb1/pics/keep.txt", "keep");
    ASSERT_NO_FATAL_FAILURE(openPics());
    assign(0, 1);
    assign(1, 0);
    h_.root().write("/mnt/usb/usb1/pics/dot.bmp", bmp(100, 100, 32));  // spoilt after it was listed
    ASSERT_NO_FATAL_FAILURE(makeAndConfirm());
    ASSERT_TRUE(pump([&] { return pane_top() && pane_top()->title && strcmp(pane_top()->title, "Making Vector File") == 0; }))
        << sentText() << log();
    EXPECT_STREQ((const char*)pane_top()->data[BOX_TEXT],
                 "Target File: MYHOST:/mnt/usb/usb1/pics/dot.bmp\ndot.bmp: NG([Error] Illegal Format)\n"
                 "This operation is canceled.\n");
    for (const char* gone : {"logo.zsp", "old.zsp", "dot.zsp", "bmap_usr.lst", "INSTALL.CFG"})
        EXPECT_FALSE(h_.root().exists(std::string("/mnt/usb/usb1/pics/") + gone)) << gone;
    EXPECT_EQ(at("/mnt/usb/usb1/pics/keep.txt"), "keep");
    EXPECT_EQ(at("/mnt/usb/usb1/pics/logo.bmp").size(), 60u);
}

TEST_F(Kw4TextureRoad, AFileThatCannotBeWrittenRemovesThePackage)
{
    // A folder in the place of the file makes its write fail.
    struct {
        const char* blocked;
        const char* title;
        const char* text;
        const char* removed;
    } cases[] = {
        {"bmap_usr.lst", "Making List File", "Target File: bmap_usr.lst\nWrite Error\nThis operation is canceled.\n",
         "INSTALL.CFG"},
        {"INSTALL.CFG", "Making INSTALL.CFG", "Target File: INSTALL.CFG\nWrite Error\nThis operation is canceled.\n",
         "bmap_usr.lst"},
    };
    for (const auto& c : cases) {
        const std::string dir = "/mnt/usb/usb1/pics/";
        h_.root().mkdir(dir + c.blocked);
        ASSERT_EQ(CreatePage(kFilePage), 0);
        ASSERT_NO_FATAL_FAILURE(openPics());
        assign(0, 1);
        ASSERT_NO_FATAL_FAILURE(makeAndConfirm());
        ASSERT_TRUE(pump([&] { return pane_top() && pane_top()->title && strcmp(pane_top()->title, c.title) == 0; }))
            << c.blocked << sentText() << log();
        EXPECT_STREQ((const char*)pane_top()->data[BOX_TEXT], c.text);
        EXPECT_FALSE(h_.root().exists(dir + "logo.zsp")) << c.blocked;
        EXPECT_FALSE(h_.root().exists(dir + c.removed)) << c.blocked;
        EXPECT_EQ(at(dir + "logo.bmp").size(), 60u);
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        rmdir(h_.root().at(dir + c.blocked).c_str());
    }
}

// A link the medium holds in place of the list or the install file (to a file elsewhere, to a
// folder, or to nothing) is never written through: its target stays byte for byte, the
// package is removed as for any failed write, and kw4.log says so in one line.
TEST_F(Kw4TextureRoad, ALinkInTheFilesPlaceIsNeverWrittenThrough)
{
    const std::string dir = "/mnt/usb/usb1/pics/";
    h_.root().write("/etc/victim", "secret\n");
    h_.root().mkdir("/etc/victimdir");
    struct {
        const char* name;
        const char* target;  // board path the link names
        const char* title;
    } cases[] = {
        {"bmap_usr.lst", "/etc/victim", "Making List File"},
        {"bmap_usr.lst", "/etc/victimdir", "Making List File"},
        {"bmap_usr.lst", "/etc/nothing", "Making List File"},
        {"INSTALL.CFG", "/etc/victim", "Making INSTALL.CFG"},
    };
    const std::string kw4Log = h_.root().at("/var/log2/kw4.log");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.target);
        ASSERT_EQ(symlink(h_.root().at(c.target).c_str(), h_.root().at(dir + c.name).c_str()), 0);
        Log_Init("/var/log2/kw4.log", 1000000);
        const size_t before = ReadFile(kw4Log).size();
        ASSERT_EQ(CreatePage(kFilePage), 0);
        ASSERT_NO_FATAL_FAILURE(openPics());
        assign(0, 1);
        ASSERT_NO_FATAL_FAILURE(makeAndConfirm());
        ASSERT_TRUE(pump([&] { return pane_top() && pane_top()->title && strcmp(pane_top()->title, c.title) == 0; }))
            << sentText() << log();
        EXPECT_EQ(at("/etc/victim"), "secret\n");
        struct stat st;
        EXPECT_TRUE(stat(h_.root().at("/etc/victimdir").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        EXPECT_FALSE(h_.root().exists("/etc/victimdir/" + std::string(c.name)));
        EXPECT_FALSE(h_.root().exists("/etc/nothing"));
        EXPECT_FALSE(h_.root().exists(dir + "logo.zsp"));
        EXPECT_EQ(lstat(h_.root().at(dir + c.name).c_str(), &st), -1);  // the package and the link are gone
        const std::string said = ReadFile(kw4Log).substr(before);
        const std::string line = "Texture Package: [" + dir + c.name + "] is a link; nothing written through it";
        EXPECT_EQ(Count(said, line), 1u) << said;
        Log_Init(nullptr, 1000000);
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        unlink(h_.root().at(dir + c.name).c_str());
    }
}

}  // namespace
