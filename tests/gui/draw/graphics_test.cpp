// Page graphics: every named image loaded from the generated resources, a missing file, the
// wipe pattern icons by listing and by probing, the variant icons and freeing at exit.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/ini.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw_fixture.h"
#include "support/testroot.h"
#include "util/log.h"
#include "util/syspath.h"

using namespace drawtest;

namespace {

const char* const kAllNames[] = {
#define GRAPHIC(surface, file) file,
#define GRAPHIC_AT(array, index, file) file,
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT
};

const std::string kResources = PANEL_RESOURCE_DIR "/graphics";

// A working directory under a private board root, holding graphics/ with links to the
// generated images (some left out) and a hand-made graphics/ptn/.
class GraphicsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        PanelRoot_Reload();
        ASSERT_NE(getcwd(oldCwd_, sizeof oldCwd_), nullptr);
        work_ = root_.at("/work");
        root_.mkdir("/work/graphics/ptn");
        root_.mkdir("/var/tmp");
        ASSERT_EQ(chdir(work_.c_str()), 0);
        snprintf(GL_TempFile, sizeof GL_TempFile, "%s", "/var/tmp/__kw4__.tmp");
    }
    void TearDown() override
    {
        FreeGraphics();
        ASSERT_EQ(chdir(oldCwd_), 0);
        ScreenTest::TearDown();
    }
    void linkImages(const std::vector<std::string>& leaveOut = {})
    {
        for (const char* n : kAllNames) {
            bool skip = false;
            for (auto& l : leaveOut)
                skip |= l == n;
            if (!skip)
                link(kResources + "/" + n + ".png", "graphics/" + std::string(n) + ".png");
        }
    }
    // graphics/ptn/<name> as a copy of a generated icon.
    void icon(const std::string& name, int from = 1)
    {
        link(kResources + "/ptn/" + std::to_string(from) + ".png", "graphics/ptn/" + name);
    }
    static void link(const std::string& from, const std::string& to)
    {
        ASSERT_EQ(symlink(from.c_str(), to.c_str()), 0) << to;
    }
    std::vector<int> loadedPatterns()
    {
        std::vector<int> v;
        for (int n = 0; n < WIPE_PTN_COUNT; ++n)
            if (G_WipePtn[n])
                v.push_back(n);
        return v;
    }

    TestRoot root_;
    std::string work_;
    char oldCwd_[4096];
};

TEST_F(GraphicsTest, EveryNamedImageLoadsInTheDisplayFormat)
{
    linkImages();
    EXPECT_EQ(LoadGraphics(), 0);
    // Renamed surfaces, arrays and the device pictures loaded after the icons.
    for (SDL_Surface* s : {G_BACK_off, G_KF_off, G_TIT_on_short_l, G_KEYFRAME_Run_on, G_PATH_hue[5],
                           G_PATHSEL_curve_off[4], G_Combiner_Chx4, G_Edge_Emboss[7], G_Edge_Soft_Border,
                           G_Lock_Off_Button_Rev, G_Round_List_Rev, G_PULLDOWN_NEXT_dis, G_10K_input,
                           G_BOX_info, G_swr, G_wbt9k}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->format->BytesPerPixel, screen_->format->BytesPerPixel);
    }
    // Geometry the layouts build on: the fixed pattern-selector faces and the tabs.
    EXPECT_EQ(G_PSELm_off->w, 62);
    EXPECT_EQ(G_PSELm_off->h, 48);
    EXPECT_EQ(G_HF_on->h, 65);
    EXPECT_EQ(G_SB_up_off->w, 46);  // scroll arrows fill the 46 x 40 arrow rectangles
    EXPECT_EQ(G_SB_dw_on->h, 40);
    FreeGraphics();
    EXPECT_EQ(G_BACK_off, nullptr);
    EXPECT_EQ(G_PATH_hue[5], nullptr);
    EXPECT_EQ(G_swr, nullptr);
}

TEST_F(GraphicsTest, MissingImageLeavesItsSurfaceNull)
{
    linkImages({"BOX_info"});
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(G_BOX_info, nullptr);
    EXPECT_NE(G_BOX_alert, nullptr);
    EXPECT_NE(G_BOX_fatal, nullptr);
    EXPECT_EQ(TDL_Put(10, 10, G_BOX_info), 1);  // users draw nothing for it
}

TEST_F(GraphicsTest, ListedIconsLoadByTheirNumber)
{
    root_.installTool("/usr/bin/find");
    // The stand-in find lists the folder; names that are no icon number are skipped.
    for (const char* n : {"0.png", "7.png", "3999.png", "4000.png", "12.png", "1101e.png", "readme.txt",
                          "abc.png", "-5.png"})
        icon(n);
    ASSERT_EQ(mkdir("graphics/ptn/sub", 0755), 0);
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(loadedPatterns(), (std::vector<int>{0, 7, 12, 3999}));
    // The tool gets the board path of its output file, never a path of this machine.
    bool ran = false;
    for (auto& line : root_.calls())
        ran |= line == "/usr/bin/find graphics/ptn/ -fprintf /var/tmp/__kw4__.tmp %P\\n";
    EXPECT_TRUE(ran);
}

TEST_F(GraphicsTest, WithoutTheListingEveryNumberIsTried)
{
    // No find below the root: the command fails and the loader probes 0 to 3999.
    for (const char* n : {"0.png", "7.png", "3999.png", "4000.png", "readme.txt"})
        icon(n);
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(loadedPatterns(), (std::vector<int>{0, 7, 3999}));
}

TEST_F(GraphicsTest, WithoutAScratchFileTheListingIsSkippedAndLoggedOnce)
{
    // No private scratch folder could be made: the setting is empty.
    root_.installTool("/usr/bin/find");
    root_.installTool("/bin/mkdir");
    root_.mkdir("/var/log2");
    root_.mkdir("/mnt/data/log");
    GL_TempFile[0] = 0;
    linkImages();
    for (const char* n : {"0.png", "7.png", "3999.png", "4000.png", "readme.txt", "1101e.png"})
        icon(n);
    Log_Init("/var/log2/kw4.log", 1000000);
    root_.remove("/var/log2/kw4.log");  // only this load's lines
    // Whatever level and module switch an earlier test left, this load's line is written.
    const int level = Log_GetLevel(), sw = get_modulesw(12);
    Log_SetLevel(0);
    set_modulesw(12, 1);
    EXPECT_EQ(LoadGraphics(), 0);
    Log_SetLevel(level);
    set_modulesw(12, sw);
    Log_Init(nullptr, 1000000);
    EXPECT_EQ(loadedPatterns(), (std::vector<int>{0, 7, 3999}));
    for (auto& line : root_.calls())
        EXPECT_EQ(line.find("find"), std::string::npos) << line;
    std::ifstream in(root_.at("/var/log2/kw4.log"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    // Every named image is there: the one line is the skipped listing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("icon listing"), std::string::npos) << lines[0];
}

TEST_F(GraphicsTest, VariantIconsReplaceThePlainOnes)
{
    for (const char* n : {"1101.png", "1102.png"})
        icon(n);
    icon("1102e.png", 5);  // another shape
    EXPECT_EQ(LoadGraphics(), 0);
    ASSERT_NE(G_WipePtn[1101], nullptr);
    ASSERT_NE(G_WipePtn[1102], nullptr);
    Uint32 plain = rawPixel(G_WipePtn[1102], 10, 10);
    EXPECT_EQ(LoadFxuWipePtn_QLX1444(), 0);
    EXPECT_EQ(G_WipePtn[1101], nullptr);  // no variant: the plain icon is gone as well
    ASSERT_NE(G_WipePtn[1102], nullptr);
    EXPECT_NE(rawPixel(G_WipePtn[1102], 10, 10), plain);
}

TEST_F(GraphicsTest, LoadGFileNamesTheFileBelowGraphics)
{
    linkImages();
    SDL_Surface* s = LoadGFile("BOX_info");
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
    EXPECT_EQ(LoadGFile("no_such_image"), nullptr);
}

TEST(GeneratedGraphics, EveryNameAndVariantHasAFile)
{
    struct stat st;
    for (const char* n : kAllNames)
        EXPECT_EQ(stat((kResources + "/" + n + ".png").c_str(), &st), 0) << n;
    for (int n : {1, 24, 49, 100, 222, 274, 304, 661, 1101, 2652, 3601})
        EXPECT_EQ(stat((kResources + "/ptn/" + std::to_string(n) + ".png").c_str(), &st), 0) << n;
    for (int n : {1101, 1135, 2605, 2652})
        EXPECT_EQ(stat((kResources + "/ptn/" + std::to_string(n) + "e.png").c_str(), &st), 0) << n;
}

}  // namespace
