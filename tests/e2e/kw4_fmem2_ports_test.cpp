// The frame-memory pages with folders against the real daemon, procsim and the file-access
// helper's stand-in: the model is built from the daemon's register count, register status and
// name tallies and fetches its thumbnails through the stand-in. The Still Recall page shows the
// stills of folder 0 as cards and recalls one onto FM2; the Freeze/Store page freezes FM1 and
// stores the picture under a typed name, which procsim adds to its stills.
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/tally.h"
#include "draw/window_internal.h"
#include "e2e/fmem_walk.h"
#include "e2e/road_fixture.h"
#include "services/filexfer.h"
#include "support/procs.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_common.h"
#include "draw/pane.h"
#include "pages/fmem/fm2_animation.h"
#include "pages/fmem/fm2_fieldinvert.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "widgets/fm2.h"

namespace {

using road::sentText;

size_t sentAt(const std::string& text) { return sentText().find(text); }

constexpr PageId kRecall = 0x25110000, kFreeze = 0x25120000;

class Kw4Fmem2 : public road::RoadTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2Freeze_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        // The file-access helper's stand-in, which the daemon starts, and the switcher's
        // thumbnail files of procsim's registers 0, 1, 5 and 6.
        TestRoot& root = h_.root();
        root.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
        root.mkdir("/var/tmp");
        root.mkdir("/.hosts/SWR001D001");
        for (int n : {1, 2, 6, 7})
            thumbnail(n);
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem2; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        // The daemon at its trace level: the tests read the lines it received in its log.
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, {}, "LogInitLevel=0\n"));
        if (model_) {
            ASSERT_NO_FATAL_FAILURE(readSwitcherModel(model_, "SWR1Functions=8\n"));
            ASSERT_EQ(SYS_FmemV6, 1) << "not the second generation";
        } else {
            ASSERT_NO_FATAL_FAILURE(readSecondGeneration());
        }
        fmwalk::startModel();
    }
    void TearDown() override
    {
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        road::RoadTest::TearDown();
        File_Reset();
        FMCtrl_ThumbReset();
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        FM2_ResetState();
        Fm2Freeze_Reset();
        Fm2FieldInvert_Reset();
        Fm2CreateKf_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        GL_FreezeStore = GL_FreezeStore_Exec = 0;
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    // A thumbnail file as the switcher keeps it: 64 header bytes and a bitmap.
    void thumbnail(int n)
    {
        SDL_Surface* s = SDL_CreateRGBSurface(0, 8, 6, 24, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40 * n, 200, 90));
        const std::string bmp = h_.root().at("/thumb.bmp");
        SDL_SaveBMP(s, bmp.c_str());
        SDL_FreeSurface(s);
        char name[64];
        snprintf(name, sizeof name, "/.hosts/SWR001D001/FMEM_%03d.ZFT", n);
        h_.root().write(name, std::string(64, 'H') + ReadFile(bmp));
        unlink(bmp.c_str());
    }
    static FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
    // The model lists the still of this register name.
    static bool stored(const char* name) { return FMCtrl2_ExistRegName(name) != 0; }
    fm2fix::TabMemory tabs_;
    int model_ = 0;  // my switcher's model type, 0 unknown
};

// My switcher of a model whose frame memory has the field invert page.
class Kw4Fmem2Model1 : public Kw4Fmem2 {
protected:
    Kw4Fmem2Model1() { model_ = 1; }
};

TEST_F(Kw4Fmem2, TheModelIsBuiltFromTheDaemonAndFetchesItsThumbnails)
{
    ASSERT_TRUE(pump([] { return SYS_FmemRegMax == 200; })) << "register count\n" << sentText() << log();
    ASSERT_TRUE(pump([] { return stored("MLOGO") && stored("MBARS") && stored("MPAIR1") && stored("SPAIR1"); }))
        << sentText();
    EXPECT_EQ(FMCtrl_GetRegIndex("MLOGO"), 0);
    EXPECT_EQ(FMCtrl_GetRegIndex("SPAIR1"), 6);
    EXPECT_TRUE(FMCtrl_IsStillPair(FMCtrl_GetStillIdx("MPAIR1")));
    EXPECT_TRUE(pump([] { return stored("MCREDITS"); })) << "register 130, of bank 1";
    EXPECT_EQ(SYS_StoreFree, 195);
    for (int index : {0, 1, 5, 6})
        EXPECT_TRUE(pump([&] { return FMCtrl_GetThumbnail(index, 0) != nullptr; }, kEventWaitMs))
            << "thumbnail of register " << index << "\n" << log();
}

TEST_F(Kw4Fmem2, AStillTouchedAndRecalledReachesProcsimAndItsEchoNamesThePane)
{
    ASSERT_TRUE(pump([] { return stored("MLOGO") && stored("MBARS") && stored("SPAIR1"); })) << sentText();
    ASSERT_EQ(CreatePage(win_field_page_id("2511")), 0);
    h_.pass(5);
    ASSERT_EQ(GL_NowPage, kRecall);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->count, 3) << "BARS, LOGO and PAIR1 of folder 0";

    touch(110 + 132 + 20, 150 + 20);  // PROC2: FM2
    h_.pass(20);
    ASSERT_EQ(FM2_GetSelect(), 1);
    int cell = -1;
    for (int i = 0; i < list()->count; ++i)
        if (!strcmp(FM2_GetFileListName(list(), i), "LOGO"))
            cell = i;
    ASSERT_GE(cell, 0);
    touch(110 + 80 * cell + 30, 327 + 20);
    h_.pass(20);
    sentText().clear();
    touch(640, 480);  // Recall
    ASSERT_TRUE(pump([] { return sentAt("put Frame Mem@Recall@Recall Thumbnail@FM2#MLOGO\n") != std::string::npos; }))
        << sentText();
    EXPECT_TRUE(Eventually(
        [&] { return log().find("put Frame Mem@Recall@Recall Thumbnail@FM2#MLOGO") != std::string::npos; }, kEventWaitMs))
        << "the daemon received the recall";
    EXPECT_TRUE(pump([] { return !strcmp(FM2_GetOutRecord(1)->name, "MLOGO"); }, kEventWaitMs))
        << "the PROC2 pane shows the name from the echo; it shows \"" << FM2_GetOutRecord(1)->name << "\"";

    // The Pair button goes to the daemon; its echo turns the pair on, the list keeps the pair
    // and the recall goes to FM1 with the main name.
    touch(640, 200);
    ASSERT_TRUE(pump([] { return FM2_IsPair() == 1; }, kEventWaitMs)) << sentText();
    h_.pass(20);
    ASSERT_EQ(list()->count, 1);
    sentText().clear();
    touch(640, 480);
    EXPECT_TRUE(pump([] { return sentAt("put Frame Mem@Recall@Recall Thumbnail@FM1#MPAIR1\n") != std::string::npos; }))
        << sentText();

    // Direct Recall asks the operation set-up data; the page changes only on its tally.
    sentText().clear();
    touch(640, 410);
    ASSERT_TRUE(pump([] { return sentAt("put Info@Operation Setup Data@Direct Recall#true\n") != std::string::npos; }))
        << sentText();
}

TEST_F(Kw4Fmem2, AFrozenPictureStoredUnderATypedNameBecomesAStill)
{
    ASSERT_TRUE(pump([] { return stored("MLOGO") && SYS_StoreFree > 0; })) << sentText();
    ASSERT_EQ(effwin::jump(h_, "2512"), 0);
    ASSERT_EQ(GL_NowPage, kFreeze);
    ASSERT_EQ(FM2_GetSelect(), 0);
    // Freeze Enable, then Frame: each waits for its echo through the daemon.
    touch(150, 300);
    ASSERT_TRUE(pump([] { return Fm2Freeze.Freeze[0].enable == 1; }, kEventWaitMs)) << sentText();
    h_.pass(20);
    ASSERT_EQ(BT_GetVisible(49), BTE_ENABLED) << "Frame; switchers " << SYS_MySwrMax;
    touch(150, 480);
    ASSERT_TRUE(pump([] { return Fm2Freeze.Freeze[0].freeze == 1; }, kEventWaitMs)) << sentText();
    h_.pass(20);
    ASSERT_EQ(BT_GetVisible(53), BTE_ENABLED) << "Store";
    const std::string next = FM2_GetDefaultFname();
    control_.receivedUntil("\n\n", 50);
    sentText().clear();
    touch(540, 480);  // Store
    h_.pass(3);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_STREQ(Window_Input(), next.c_str()) << "the default name";
    effwin::type("my pic");
    ASSERT_TRUE(pump([] { return sentAt("put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0\n") != std::string::npos; }))
        << sentText();
    EXPECT_LT(sentAt("put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic\n"), sentAt("KW4WAIT#1\n"));
    EXPECT_LT(sentAt("put Frame Mem@File@Delete Thumbnail@Single#Smy_pic\n"),
              sentAt("put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0\n"));
    // procsim keeps the still (name bytes "Mmy_pic") and the model lists it from the notices.
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += control_.receivedUntil("\n\n", 20);
        return got.find("4D 6D 79 5F 70 69 63") != std::string::npos;
    })) << got;
    EXPECT_TRUE(pump([] { return stored("Mmy_pic"); }, kEventWaitMs)) << sentText();
    EXPECT_EQ(FM2_GetDefaultFname(), next) << "the typed name takes no default number";
}

TEST_F(Kw4Fmem2Model1, FieldInvertOfTwoStillsRunsThroughProcsimUntilThePaneCloses)
{
    // The whole model first: the touches below find the stills by their places in the list.
    ASSERT_TRUE(pump([] { return stored("MLOGO") && stored("MBARS") && stored("MCREDITS") && stored("MPAIR1"); }))
        << sentText();
    // On an HD line.
    ASSERT_NO_FATAL_FAILURE(setVideoFormat("SWR1", "29.97/59.94,1080i", 4));
    ASSERT_EQ(effwin::jump(h_, "2517"), 0);
    ASSERT_EQ(GL_NowPage, 0x25170000u);
    // The field list holds every still of the normal area, main side first: BARS (register 1),
    // CREDITS (130, folder 2), LOGO, PAIR1.
    // A slow run may still be filling the list: touch only once it holds the stills, and each
    // touch is seen to mark its still before the next.
    auto entry = [](int i) -> FmFileEntry* {
        FmFileList* l = Fm2Page.File_area ? Fm2Page.File_area->list : nullptr;
        return l && i < l->count ? l->entries[i] : nullptr;
    };
    ASSERT_TRUE(pump([&] { return entry(3) != nullptr; })) << sentText();
    h_.pass(20);
    touch(114 + 30, 150 + 20);  // BARS, main
    ASSERT_TRUE(pump([&] { return entry(0) && entry(0)->selected; })) << "BARS marked";
    touch(114 + 84 * 2 + 30, 150 + 20);  // CREDITS, main
    ASSERT_TRUE(pump([&] { return entry(2) && entry(2)->selected; })) << "CREDITS marked";
    h_.pass(20);
    sentText().clear();
    touch(150, 480);  // Field Invert
    const std::string bank0 = "put Frame Mem@Recall@Field Invert#0002" + std::string(30, '0') + "\n";
    const std::string bank1 = "put Frame Mem@Recall@Field Invert#0104" + std::string(30, '0') + "\n";
    ASSERT_TRUE(pump([&] { return sentAt(bank0) != std::string::npos; })) << sentText();
    ASSERT_NE(Pane_GetActiveID(), 0) << "the progress pane";
    EXPECT_TRUE(pump([] { return GL_RegBankSel == 0 && Pane_GetActiveID() == 0; }, kEventWaitMs))
        << "procsim's steps and ends close the run; banks left " << GL_RegBankSel;
    EXPECT_LT(sentAt(bank0), sentAt(bank1)) << "bank 1 after bank 0's end\n" << sentText();
    EXPECT_EQ(Fm2FieldInvert.progress, 3) << "a step a register and one between the banks";
}

// The switcher's user configuration names the user region of each frame-memory output: user 2
// holds FM1 and FM2 (codes 110 and 111), so Create Key Frame on FM1 asks to create.
TEST_F(Kw4Fmem2, CreateKeyFrameLearnsTheUserRegionsFromTheSwitcher)
{
    ASSERT_EQ(control_.send("seed proc 01 03 06 20 91 60 06 6E 6F"), "ok\n");
    ASSERT_TRUE(pump([] { return stored("MLOGO"); })) << sentText();
    ASSERT_EQ(CreatePage(0x25150000), 0);
    ASSERT_TRUE(pump([] { return Fm2CreateKf.FMUserReg[0] == 2 && Fm2CreateKf.FMUserReg[1] == 2; }))
        << sentText() << log();
    for (int k = 2; k < 8; ++k)
        EXPECT_EQ(Fm2CreateKf.FMUserReg[k], 0u) << k;
}

// Every button of the freeze, composite, animation record, create key frame, field invert,
// reposition and lock pages touched (greyed ones too): each line they send, and each knob path
// they bind, resolves in the daemon.
TEST_F(Kw4Fmem2Model1, EveryPathThePagesSendIsServedByTheDaemon)
{
    ASSERT_TRUE(pump([] { return stored("MLOGO"); })) << sentText();
    // On an HD line.
    ASSERT_NO_FATAL_FAILURE(setVideoFormat("SWR1", "29.97/59.94,1080i", 4));
    for (PageId page : {0x25120000u, 0x25130000u, 0x25130001u, 0x25130002u, 0x25140000u, 0x25150000u, 0x25170000u,
                        0x25310000u, 0x25320000u}) {
        ASSERT_EQ(CreatePage(page), 0) << std::hex << page;
        h_.pass(3);
        ASSERT_NO_FATAL_FAILURE(fmwalk::touchEveryButton(h_, page));
    }
    ASSERT_EQ(CreatePage(0x25110000), 0);
    const std::string marker = "read Frame Mem@Edit@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sentAt(marker + "\n") != std::string::npos; }, kEventWaitMs));
    std::string all;
    ASSERT_TRUE(Eventually([&] {
        all = log();
        return all.find("No Such Item") != std::string::npos;
    }, 60000));
    // The field invert row only registers the client for its notices and says so with a
    // refusal (the field invert road test shows the notices arrive): not counted. The user
    // region configuration the Create Key Frame page reads is counted too.
    const std::string refused = fmwalk::refusedLines(
        all, {"Frame Mem@", "Engineering Setup@Switcher@Config@User1-8 Config@"},
        {"No Such Item", "add Frame Mem@Recall@Field Invert]", "remove Frame Mem@Recall@Field Invert]"});
    EXPECT_EQ(refused, "");
    for (const char* want : {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#", "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true",
                             "put Frame Mem@Edit@Freeze@StoreV3#Mwalk,0,0", "put Frame Mem@Edit@Composite@Type@PROC1#",
                             "put Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1#",
                             "put Frame Mem@Reposition/Lock@Lock@Lock@FM1#", "add Frame Mem@Edit@Composite@Pattern Adjust@Multi",
                             "put Frame Mem@Clip@Rec Name@PROC1#0,Mwalk", "put Frame Mem@Clip@Rec@PROC1#0,0,1,",
                             "add Engineering Setup@Switcher@Config@User1-8 Config@User8",
                             "add Frame Mem@Animation@Create Key Frame@Clip Data@FM8"})
        EXPECT_NE(sentText().find(want), std::string::npos) << want;
}

}  // namespace
