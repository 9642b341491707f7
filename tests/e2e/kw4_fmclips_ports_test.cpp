// The frame-memory clip and file pages against the real daemon and procsim: procsim holds the
// clips C001 (10 frames, main and sub) and C002 (3 frames) in folder 0; the model builds them from
// the daemon's register tallies. Clip Recall and the M/E-1 clip page recall C001 onto FM1 and
// procsim's switcher cues it there (its first frame shown, start and stop at its ends); Play
// sets the points to frames 2 and 7, plays FM1 to its stop point, cues it back to its start
// and trims C001 to them, procsim's deletes leave the model's
// clip with 6 frames and the trim's recall cues what is left; Move takes C002 into the second
// folder and the list follows the model; Auto Extraction of C002 reaches procsim and its
// progress and post-process notices end on "Extraction was completed.". Every path the pages
// send resolves in the daemon.
#include <sys/stat.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/window_internal.h"
#include "e2e/fmem_walk.h"
#include "e2e/road_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/fmem/fm2_panes.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_clip.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_files.h"
#include "pages/fmem/fm2_folder.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/fmem/fm2_recombine.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "support/procs.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "widgets/fm2.h"

namespace {

using road::sentText;

size_t sentAt(const std::string& text) { return sentText().find(text); }

class Kw4FmClips : public road::RoadTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2Clip_Reset();
        Fm2Files_Reset();
        Fm2Freeze_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        TestRoot& root = h_.root();
        root.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
        root.mkdir("/var/tmp");
        root.mkdir("/.hosts/SWR001D001");
        std::vector<PageRecord> rows;
        for (const PageRecord* g : {PageRows_Fmem2, PageRows_Fmem2Clip, PageRows_Fmem2Files, PageRows_Fmem2Folder,
                                    PageRows_MeMisc, PageRows_Fmem2Recombine})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        // The daemon at its trace level: the tests read the lines it received in its log.
        // My panel's video format, 1080i at 29.97/59.94 (aid 10, command 6: line code 0, rate 1,
        // scan 0); procsim answers its operation mode Single Proc itself.
        std::vector<std::string> seeds = {road::kPanelFormatSeed};
        // Dual Proc (aid 10, command 7: 3): the daemon writes the clip transport to host 128,
        // both switchers of the pair.
        if (dualProc_)
            seeds.push_back("seed panel 00 04 00 05 00 0A 80 07 03");
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, seeds, "LogInitLevel=0\n"));
        // The clips' frames, before the model reads the registers.
        std::string lines;
        for (int f = 1; f <= 10; ++f) {
            char m[64], s[64];
            snprintf(m, sizeof m, "fmem still %d MC001%04d 0\n", 9 + f, f);
            snprintf(s, sizeof s, "fmem still %d SC001%04d 0\n", 19 + f, f);
            lines += std::string(m) + s;
        }
        for (int f = 1; f <= 3; ++f) {
            char m[64];
            snprintf(m, sizeof m, "fmem still %d MC002%04d 0\n", 29 + f, f);
            lines += m;
        }
        // A longer clip, so that a play can be stopped on its way: C003 of 120 frames.
        for (int f = 1; dualProc_ && f <= 120; ++f) {
            char m[64];
            snprintf(m, sizeof m, "fmem still %d MC003%04d 0\n", 39 + f, f);
            lines += m;
        }
        for (std::istringstream in(lines); std::getline(in, lines);)
            ASSERT_NE(control_.send(lines + "\n").find("ok"), std::string::npos) << lines;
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
        Fm2Clip_Reset();
        Fm2Files_Reset();
        Fm2Freeze_Reset();
        Recombine_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        SYS_FmemAncillary = 0;
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    static FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
    static int clipIdx(const char* name)
    {
        for (int c = 0; c < FMCtrl_GetClipNum(); ++c)
            if (!strcmp(FMCtrl_GetClipName(c), name))
                return c;
        return -1;
    }
    static int cardOf(const char* name, int kind)
    {
        FmFileList* l = list();
        for (int i = 0; l && i < l->count; ++i)
            if (l->entries[i]->kind == kind && !strcmp(FM2_GetFileListName(l, i), name))
                return i;
        return -1;
    }
    bool clipsLoaded()
    {
        return pump([] {
            const int c = clipIdx("C001");
            return c >= 0 && FMCtrl_GetClipFrameNum(c, 0) == 10 && FMCtrl_GetClipFrameNum(c, 1) == 10 &&
                   clipIdx("C002") >= 0 && FMCtrl_GetClipFrameNum(clipIdx("C002"), 0) == 3;
        });
    }
    void press(int x, int y)
    {
        touch(x, y);
        h_.pass(20);
    }
    // Opens the page and makes the card of clip `name` current (a touch on the current card
    // shows its other side); its cards start at y `cardsTop`.
    void selectClipCard(PageId page, const char* name, int cardsTop)
    {
        ASSERT_EQ(CreatePage(page), 0);
        h_.pass(5);
        const int i = cardOf(name, 1);
        ASSERT_GE(i, 0);
        if (list()->current != i)
            press(110 + 80 * (i % 5) + 30, cardsTop + 66 * (i / 5) + 20);
        ASSERT_EQ(std::string(FM2_GetFileListName(list(), list()->current)), name);
    }
    void recallC001On(PageId page)
    {
        ASSERT_EQ(CreatePage(page), 0);
        h_.pass(5);
        ASSERT_EQ(GL_NowPage, page);
        const int i = cardOf("C001", 1);
        ASSERT_GE(i, 0);
        if (list()->current != i)  // a touch on the current card shows its other side
            press(110 + 80 * (i % 5) + 30, 327 + 66 * (i / 5) + 20);
        sentText().clear();
        press(640, 480);
        ASSERT_TRUE(pump([] { return sentAt("put Frame Mem@Clip@Recall@FM1#0,MC001\n") != std::string::npos; }))
            << sentText();
        EXPECT_LT(sentAt("put Frame Mem@Clip@Recall@FM1#0,MC001\n"), sentAt("put Macro@Clip Recall@FM1#0,C001\n"));
        EXPECT_TRUE(Eventually(
            [&] { return log().find("put Frame Mem@Clip@Recall@FM1#0,MC001") != std::string::npos; }, kEventWaitMs))
            << "the daemon received the recall";
        // procsim receives the switcher's clip recall (the name bytes "MC001") and the panel's
        // clip recall macro item (aid 17, the name bytes "C001").
        std::string got;
        EXPECT_TRUE(pump([&] {
            got += receivedFor(50);
            bool proc = false, panel = false;
            std::istringstream in(got);
            for (std::string l; std::getline(in, l);) {
                proc = proc || (l.rfind("proc ", 0) == 0 && l.find("4D 43 30 30 31") != std::string::npos &&
                                l.find(" 81 ") == std::string::npos);
                panel = panel || (l.rfind("panel 00 04 ", 0) == 0 && l.find(" 00 11 ") != std::string::npos &&
                                  l.size() >= 11 && l.compare(l.size() - 11, 11, "43 30 30 31") == 0);
            }
            return proc && panel;
        }, kEventWaitMs)) << got;
    }
    // FM1 as kw4 holds it from the switcher's reports: the clip it shows (kw4 names the output
    // after the clip's middle frame, whatever frame the switcher reported), the clip's frame
    // count and the start and stop points.
    // A stop of -1 stands for the clip's last frame, a frame count of 0 for any count.
    static bool fm1Shows(const char* clip, int frames, int start, int stop)
    {
        const Fm2OutInfo* o = FM2_GetOutInfo(0);
        const Fm2ClipStatus* c = FM2_GetClipStatus(0);
        return o && o->clip && c && c->clip >= 0 && !strcmp(FMCtrl_GetClipName(c->clip), clip) && !c->sub &&
               (!frames || o->frames == frames) && o->start == start && o->stop == (stop < 0 ? o->frames - 1 : stop);
    }
    static std::string fm1Text()
    {
        const Fm2OutInfo* o = FM2_GetOutInfo(0);
        const FmOutRecord* r = FM2_GetOutRecord(0);
        const Fm2ClipStatus* c = FM2_GetClipStatus(0);
        if (!o && (!r || !c))
            return "FM1 has no output record";
        if (!o)
            return std::string("FM1 holds ") + r->name + " (" + r->state + "), clip " + std::to_string(c->clip) +
                   ", C001 " + std::to_string(clipIdx("C001")) + " of " +
                   std::to_string(clipIdx("C001") >= 0 ? FMCtrl_GetClipFrameNum(clipIdx("C001"), 0) : 0) + " frames";
        return std::string("FM1 shows ") + o->name + (o->clip ? " (clip)" : "") + ", " + std::to_string(o->frames) +
               " frames, start " + std::to_string(o->start) + ", stop " + std::to_string(o->stop);
    }
    fm2fix::TabMemory tabs_;
    int model_ = 0;  // my switcher's model type, 0 unknown
    bool dualProc_ = false;
};

// Both switchers run as one pair (Dual Proc), as in the default installation.
class Kw4FmClipsDualProc : public Kw4FmClips {
protected:
    Kw4FmClipsDualProc() { dualProc_ = true; }
};

// My switcher of a model with ancillary playback.
class Kw4FmClipsModel16 : public Kw4FmClips {
protected:
    Kw4FmClipsModel16() { model_ = 16; }
};

TEST_F(Kw4FmClips, RecallTrimAndMoveGoThroughTheDaemonAndTheModelFollows)
{
    ASSERT_TRUE(clipsLoaded()) << sentText();
    ASSERT_NO_FATAL_FAILURE(recallC001On(0x25210000));

    // procsim's switcher cues the recalled clip: FM1 shows its first frame, the start and stop
    // points take in the whole clip (frames 0 and 9).
    EXPECT_TRUE(pump([] { return fm1Shows("C001", 10, 0, 9); }, kEventWaitMs)) << fm1Text();

    // Play: the page's subscriptions find FM1 as the switcher reports it. The start and stop
    // points set to frames 2 and 7 as the clip time-code pane's entries set them, through the
    // daemon to the switcher and back; Trim and Yes.
    ASSERT_EQ(CreatePage(0x25220000), 0);
    h_.pass(5);
    ASSERT_TRUE(pump([] { return fm1Shows("C001", 10, 0, 9); }, kEventWaitMs)) << fm1Text();
    ASSERT_EQ(FM2_ClipStartSet(0, 2), 0);
    ASSERT_EQ(FM2_ClipStopSet(0, 7), 0);
    ASSERT_TRUE(pump([] { return fm1Shows("C001", 10, 2, 7); }, kEventWaitMs)) << fm1Text();
    // Play runs FM1 from its position frame by frame to the stop point, where the switcher
    // reports the play off; Cue takes it back to the start point.
    const Fm2ClipStatus* fm1 = FM2_GetClipStatus(0);
    ASSERT_EQ(fm1->out_time, 0);
    press(448, 480);  // Play
    ASSERT_TRUE(pump([&] { return fm1->play == 1; }, kEventWaitMs)) << "the play's echo";
    ASSERT_TRUE(pump([&] { return fm1->play == 0; }, kEventWaitMs)) << "played to its end";
    EXPECT_EQ(fm1->out_time, 7);
    press(252, 480);  // Cue
    ASSERT_TRUE(pump([&] { return fm1->out_time == 2; }, kEventWaitMs)) << fm1->out_time;
    sentText().clear();
    EXPECT_EQ(clip_trim_sel(), 0);
    CloseWindow();
    clip_trim_sel_core();
    ASSERT_TRUE(pump([] { return sentAt("put Frame Mem@Clip@Recall@FM1#0,MC001\n") != std::string::npos; }, kEventWaitMs))
        << sentText();
    std::vector<std::string> deletes;
    std::istringstream in(sentText());
    for (std::string l; std::getline(in, l);)
        if (l.rfind("put Frame Mem@File@Delete Thumbnail@Single#", 0) == 0)
            deletes.push_back(l.substr(l.size() - 4));
    EXPECT_EQ(deletes, (std::vector<std::string>{"0010", "0009", "0002", "0001"}));
    EXPECT_TRUE(pump([] {
        const int c = clipIdx("C001");
        return c >= 0 && FMCtrl_GetClipFrameNum(c, 0) == 6;
    }, kEventWaitMs)) << "procsim's notices shrink the clip";
    EXPECT_EQ(FMCtrl_GetClipFrameNum(clipIdx("C001"), 1), 10) << "the sub side is not on FM1";
    // The trim's recall cues what is left of the clip: frames 3 to 8, now 0 to 5.
    EXPECT_TRUE(pump([] { return fm1Shows("C001", 6, 0, 5); }, kEventWaitMs)) << fm1Text();

    // Move: C002 into the second folder.
    ASSERT_NO_FATAL_FAILURE(selectClipCard(0x25440000, "C002", 150));
    press(115 + 70 + 10, 320 + 10);  // the destination's second folder
    ASSERT_EQ(Fm2FileSel.Folder_id_to, FMCtrl_GetIsFolderId(1));
    sentText().clear();
    press(640, 480);
    ASSERT_TRUE(pump([] { return sentAt("put Frame Mem@Folder@Move Clip#0,MC002,") != std::string::npos; }))
        << sentText();
    const int to = Fm2FileSel.Folder_id_to;
    EXPECT_TRUE(pump([&] { return FMCtrl_GetClip(clipIdx("C002"))->folder == to; }, kEventWaitMs))
        << "procsim's folder bytes";
    EXPECT_TRUE(pump([&] { return cardOf("C002", 1) < 0; }, kEventWaitMs)) << "the list follows the model";
    EXPECT_TRUE(pump([&] {
        FmFileList* d = Fm2FileSel.File_area_to ? Fm2FileSel.File_area_to->list : nullptr;
        for (int k = 0; d && k < d->count; ++k)
            if (d->entries[k]->kind == 1 && !strcmp(FM2_GetFileListName(d, k), "C002"))
                return true;
        return false;
    }, kEventWaitMs)) << "and the destination shows it";
}

// The pair's switchers take the clip transport written to both (host 128) as each switcher does:
// the recall cues C003 on FM1, Play runs its current time code on frame by frame, Stop holds it
// where it is, and a second Play runs it to the clip's end, where the play goes off.
TEST_F(Kw4FmClipsDualProc, RecallPlayStopAndPlayToTheEnd)
{
    ASSERT_TRUE(clipsLoaded()) << sentText();
    ASSERT_TRUE(pump([] { return clipIdx("C003") >= 0 && FMCtrl_GetClipFrameNum(clipIdx("C003"), 0) == 120; }));
    ASSERT_NO_FATAL_FAILURE(selectClipCard(0x25210000, "C003", 327));
    std::string got;
    press(640, 480);  // Recall
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find("proc 80 03 09 14 C0 00 4D 43 30 30 33") != std::string::npos;
    }, kEventWaitMs)) << "the recall goes to both switchers:\n" << got;
    ASSERT_TRUE(pump([] { return fm1Shows("C003", 120, 0, 119); }, kEventWaitMs)) << fm1Text();

    ASSERT_EQ(CreatePage(0x25220000), 0);
    h_.pass(5);
    ASSERT_TRUE(pump([] { return fm1Shows("C003", 120, 0, 119); }, kEventWaitMs)) << fm1Text();
    const Fm2ClipStatus* fm1 = FM2_GetClipStatus(0);
    ASSERT_EQ(fm1->out_time, 0);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/clip_2522_cued.png", 800, 600, shot::grab(0, 0, 800, 600));
    press(448, 480);  // Play
    ASSERT_TRUE(pump([&] { return fm1->play == 1 && fm1->out_time >= 10; }, kEventWaitMs)) << fm1->out_time;
    EXPECT_LT(fm1->out_time, 119);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/clip_2522_playing.png", 800, 600, shot::grab(0, 0, 800, 600));
    press(644, 480);  // Stop
    ASSERT_TRUE(pump([&] { return fm1->play == 0; }, kEventWaitMs)) << "the stop's echo";
    pumpFor(300);
    const int held = fm1->out_time;
    EXPECT_GT(held, 10);
    EXPECT_LT(held, 119) << "stopped before the end";
    pumpFor(500);
    EXPECT_EQ(fm1->out_time, held) << "Stop holds the time code";
    press(448, 480);  // Play on from there
    ASSERT_TRUE(pump([&] { return fm1->play == 1; }, kEventWaitMs)) << "the play's echo";
    ASSERT_TRUE(pump([&] { return fm1->play == 0; }, kEventWaitMs)) << "played to its end";
    EXPECT_EQ(fm1->out_time, 119);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/clip_2522_ended.png", 800, 600, shot::grab(0, 0, 800, 600));
}

// The switcher runs the extraction; the page follows its remaining percent through both stages.
TEST_F(Kw4FmClips, AutoExtractionOfAPlainClipRunsToCompletion)
{
    ASSERT_TRUE(clipsLoaded()) << sentText();
    fm2panes::PlainConfig plain;
    ASSERT_NO_FATAL_FAILURE(readMyPanel(1));
    ASSERT_EQ(CreatePage(0x25420000), 0);
    // The page reads my panel's operation mode and then its format: a single-processor 1080i
    // installation, as procsim answers them.
    ASSERT_TRUE(pump([] { return AutoExtract_isDualSimul == 0 && AutoExtract_isSupportFormat == 1; }))
        << "dual simul " << AutoExtract_isDualSimul << ", format supported " << AutoExtract_isSupportFormat << "\n"
        << sentText();
    EXPECT_TRUE(sent("read Engineering Setup@System@System Config@System Operation Mode@PNL1"));
    EXPECT_TRUE(sent("read Engineering Setup@System@Format@Video Format@PNL1"));
    const int i = cardOf("C002", 1);
    ASSERT_GE(i, 0);
    if (list()->current != i)
        press(110 + 80 * (i % 5) + 30, 198 + 66 * (i / 5) + 20);
    ASSERT_EQ(std::string(FM2_GetFileListName(list(), list()->current)), "C002");
    ASSERT_FALSE(fm2panes::disabled(54)) << "a plain clip can be extracted";
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@Clip@AutoExtract@Start", 0, 0, 0);
    ASSERT_EQ(fm2panes::top().title, "Extraction");
    sentText().clear();
    ASSERT_TRUE(fm2panes::answer(1));
    ASSERT_TRUE(pump([] { return sentAt("put 16@Frame Mem@Clip@Auto Extract@Start#MC002\n") != std::string::npos; }))
        << sentText();
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find("20 88 30 4D 43 30 30 32") != std::string::npos;
    }, kEventWaitMs)) << "procsim receives the start with the clip's name bytes:\n" << got;
    EXPECT_TRUE(pump([] { return fm2panes::top().text == "Extraction was completed."; }, kEventWaitMs))
        << "shows: " << fm2panes::top().text;
    EXPECT_TRUE(fm2panes::answer(1));
    EXPECT_EQ(Pane_GetActiveID(), 0) << "no error after the result";
}

TEST_F(Kw4FmClips, TheMeOneClipPageRecallsWithTheMeTabs)
{
    ASSERT_TRUE(clipsLoaded()) << sentText();
    ASSERT_NO_FATAL_FAILURE(recallC001On(0x11760001));
}

// Every button of the clip, file and folder pages touched (greyed ones too): each line they
// send resolves in the daemon.
TEST_F(Kw4FmClipsModel16, EveryPathThePagesSendIsServedByTheDaemon)
{
    ASSERT_TRUE(clipsLoaded()) << sentText();
    // The unit configuration tells of ancillary playback.
    ASSERT_NO_FATAL_FAILURE(readUnitConfig(4));
    // Before each page's walk the switcher holds C001 on FM1 with the start point at frame 2:
    // the recall (procsim cues the clip, its points at its ends) and the start's put go through
    // the daemon, each waited for in turn (the start's echo comes after the recall's reports).
    // The Play page's Trim (start 2, the switcher's stop at the clip's end) takes frames 1 and 2
    // off and the model follows procsim's deletes: later pages find C001 from frame 3 on (the
    // Rename page's first frame is MC0010003). From the Delete page's walk on C001 is on its way
    // out and the lines go without a wait, as the walks before them had them. Only what the
    // walks send is looked for below.
    std::string walked;
    bool held = true;
    for (PageId page : {0x25210000u, 0x25220000u, 0x25230000u, 0x25250000u, 0x25440000u, 0x25450000u, 0x25460000u,
                        0x25510000u, 0x11760001u}) {
        ASSERT_EQ(CreatePage(page), 0) << std::hex << page;
        h_.pass(3);
        Net_SendCommand("put Frame Mem@Clip@Recall@FM1#0,MC001");
        if (held)
            ASSERT_TRUE(pump([] { return fm1Shows("C001", 0, 0, -1); }, kEventWaitMs))
                << std::hex << page << " " << fm1Text();
        Net_SendCommand("put Frame Mem@Clip@Start TC@FM1#0,4,2");
        if (held)
            ASSERT_TRUE(pump([] { return fm1Shows("C001", 0, 2, -1); }, kEventWaitMs))
                << std::hex << page << " " << fm1Text();
        h_.pass(2);
        const size_t from = sentText().size();
        ASSERT_NO_FATAL_FAILURE(fmwalk::touchEveryButton(h_, page, {BTT_JUMP, BTT_FIND}));
        walked += sentText().substr(from);
        held = held && page != 0x25450000u;
    }
    ASSERT_EQ(CreatePage(0x25110000), 0);
    const std::string marker = "read Frame Mem@Edit@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sentAt(marker + "\n") != std::string::npos; }, 60000));
    std::string all;
    ASSERT_TRUE(Eventually([&] {
        all = log();
        return all.find("No Such Item") != std::string::npos;
    }, 60000));
    const std::string refused = fmwalk::refusedLines(all, {"Frame Mem@", "Macro@"}, {"No Such Item"});
    EXPECT_EQ(refused, "");
    for (const char* want :
         {"put Frame Mem@Clip@Recall@FM1#0,MC001", "put Frame Mem@Clip@Start TC@FM1#0,6", "put Frame Mem@Clip@Stop TC@FM1#0,0",
          "put Frame Mem@Clip@Out Time@FM1#0,2", "put Frame Mem@Clip@Play@FM1#0,1", "put Frame Mem@Clip@Loop@FM1#0,",
          "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#", "put Frame Mem@Clip@Rec Name@PROC1#0,Mwalk",
          "put Frame Mem@Clip@Ancillary Playback Enable#", "put Frame Mem@Clip@Delete#1,MC001",
          "put Frame Mem@Clip@Rename Sequence#1", "put Frame Mem@File@Rename Thumbnail@Single#MC0010003,Mwalk0000",
          "put Frame Mem@Folder@Rename#"})
        EXPECT_NE(walked.find(want), std::string::npos) << want;
}

}  // namespace
