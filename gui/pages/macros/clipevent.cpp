// Snapshot > Snapshot > Attribute > Clip Event (0x63210002): for the chosen snapshot register
// and frame-memory output, the clip event registered in the output's user region (left) beside
// the clip the output holds now (right); the event and Auto Play are switched, and Set registers
// the output's current clip. The page keeps the outputs' state from its own subscriptions and
// reads the events from the register list cache.
#include "pages/macros/clipevent.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/timecode.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/sspages.h"
#include "services/fmmodel.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// The page's state lives in these globals. Incoming tallies write them and raise redraw flags, and
// tick() then draws whatever is flagged, so a message handler needs to change state and set flags
// rather than draw. This array is indexed by output (0 for FM1) but holds a region number from 1
// to 8, with 0 for an output that belongs to no user region.
int CE_FMUserReg[8];
// Counts from 1, while CE_SubRegin_sel is the same selection counted from 0; fm_btn_draw() derives
// the second from the first.
int CE_Fm_Sel = 1;
// CE_SnapshotRegion indexes SnapshotRegion[], where user region n sits at n + 7, hence the start
// value 8 for User1. The other three are zero-based, and -1 in one of them makes eventShown()
// false.
int CE_SnapshotRegion = 8, CE_Regin_sel = -1, CE_SubRegin_sel = -1, CE_ReginNo_sel = -1;
CeOut CE_Out[8];
CeClipStatus CE_ClipStatus[8];
// CE_LoopEnable has one entry per output, CE_ClipPair one per pair of outputs, so output o belongs
// to pair o / 2: FM5 (o = 4) and FM6 (o = 5) share entry 2.
int CE_LoopEnable[8], CE_ClipPair[4];
// They start raised so that the first tick draws every part of the page.
int CE_Fm_Sel_redraw = 1, CE_Reg_redraw = 1, CE_Opt_List_redraw = 1, CE_Thumbnail_redraw = 1;
char CE_ListText[2][7][48];

namespace {

// The position in this table is the index into CE_ClipPair, and the texts are also the last part
// of the pair paths, so order and spelling both matter.
const char* const CE_FMOutPrm[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
const char* const kLeftLabel[7] = {"Clip Mode", "Folder Name", "Clip Name", "Start/Stop", "Duration", "Loop",
                                   "Auto Play"};
const char* const kRightLabel[7] = {"Clip Mode", "Folder Name", "Clip Name", "Start/Stop", "Duration", "Loop", ""};
// The region number follows this prefix directly, without a separator.
const char kAssign[] = "Engineering Setup@Switcher@Config@User1-8 Config@User";

// The length is 1 rather than 0 without a clip, so the clamp in pointTally() gives frame 0 and not
// -1, which would read as undefined.
void resetStatus(int o) { CE_ClipStatus[o] = CeClipStatus{-1, 1, -1, -1}; }

void allRedraw() { CE_Fm_Sel_redraw = CE_Reg_redraw = CE_Opt_List_redraw = CE_Thumbnail_redraw = 1; }

// The output that holds the points and loop of output o: the first of its pair in pair mode.
int pointsOf(int o) { return CE_ClipPair[o / 2] && o % 2 ? o - 1 : o; }

// The output number (1 to 8) that ends path after prefix; -1 for anything else.
int outputOf(const char* path, const char* prefix)
{
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -1;
    const int v = ss_number(path + n);
    // Limiting the result here lets tally() use n - 1 as an array index without another check.
    return v >= 1 && v <= 8 ? v : -1;
}

// The first byte of the value selects the kind. With the top bit set it is a clip, and the lower
// seven bits are the first character of the clip's name: 0xD3 stands for a clip whose name starts
// with 'S' (0x53). One of the four letters in the table gives a kind without a name, and anything
// else is a still's name.
void thumbnailTally(int o, const char* value)
{
    char v[12];
    qlx_strncpy(v, value, sizeof v);
    CeOut& out = CE_Out[o];
    static const struct {
        char c;
        const char* kind;
    } kKinds[] = {{'B', "Blk"}, {'E', "Com"}, {'F', "Frz"}, {'T', "Thr"}};
    // The old clip's index, length and points go before the new value is read, so nothing of the
    // previous clip survives when the output changes to something that is not a clip.
    resetStatus(o);
    out.name[0] = 0;
    snprintf(out.kind, sizeof out.kind, "Fil");
    // This compares the byte with its top bit still in place, so a clip whose name starts with 'B'
    // arrives as 0xC2 and is not mistaken for "Blk".
    for (auto& k : kKinds)
        if (v[0] == k.c)
            snprintf(out.kind, sizeof out.kind, "%s", k.kind);
    if ((unsigned char)v[0] & 0x80) {
        v[0] = (char)((unsigned char)v[0] & 0x7F);
        snprintf(out.kind, sizeof out.kind, "Clp");
        qlx_strncpy(out.name, v, sizeof out.name);
        CeClipStatus& s = CE_ClipStatus[o];
        s.index = FMCtrl_GetClipIdx(out.name);
        // A clip the model does not know keeps index -1 and length 1, and CE_FM2_GetOutInfo() then
        // reports nothing for this output.
        if (s.index >= 0) {
            const int frames = FMCtrl_GetClipFrameNum(s.index, out.name[0] == 'S' ? 1 : 0);
            // With clip skip on, the length is halved and rounded up: 7 frames count as 4.
            // CE_FM_Get_Sel_FM() applies the same rule, so both lists show comparable durations.
            s.frames = isClipSkip() ? (frames + 1) / 2 : frames;
        }
    } else if (strcmp(out.kind, "Fil") == 0) {
        qlx_strncpy(out.name, v, sizeof out.name);
    }
    CE_Thumbnail_redraw = CE_Opt_List_redraw = 1;
}

// "Start TC" / "Stop TC" values: mode 4 sets the point, 0 clears it, anything else leaves it.
void pointTally(int o, bool stop, const char* value)
{
    char copy[64];
    char* f[3];
    qlx_strncpy(copy, value, sizeof copy);
    // A value with fewer than three fields changes nothing and keeps the point as it was.
    if (SplitVars(copy, f, 3) < 3)
        return;
    const int mode = ss_number(f[1]);
    CeClipStatus& s = CE_ClipStatus[o];
    int& point = stop ? s.stop : s.start;
    if (mode == 4) {
        point = atoi(f[2]);
        // A stop point lies inside the clip: with 100 frames, a stop of 100 becomes 99. The length
        // comes from thumbnailTally(), so while no clip is known and the length is 1, a stop of
        // 250 becomes 0.
        if (stop && point >= s.frames)
            point = s.frames - 1;
    } else if (mode == 0) {
        point = -1;
    }
    CE_Opt_List_redraw = 1;
}

// Routes one incoming value by its path, stores it and flags the parts of the page that show it.
// The branches compare whole prefixes, so a path that matches none of them is ignored.
void tally(const char* path, const char* value)
{
    int n;
    if (!value)
        return;
    if ((n = outputOf(path, kAssign)) >= 1) {
        char copy[512];
        char* f[69];
        qlx_strncpy(copy, value, sizeof copy);
        // An empty value leaves the known assignments alone.
        if (!copy[0])
            return;
        const int count = SplitVars(copy, f, 69);
        // The value lists all the members of region n, so its former outputs are released first;
        // otherwise an output taken off the list would stay assigned. Outputs of other regions are
        // not touched.
        for (int o = 0; o < 8; ++o)
            if (CE_FMUserReg[o] == n)
                CE_FMUserReg[o] = 0;
        for (int i = 0; i < count; ++i) {
            const int code = ss_number(f[i]);
            // Codes 110 to 117 are outputs FM1 to FM8: code 112 in the list of region 3 sets
            // CE_FMUserReg[2] to 3. Other codes in the list are skipped.
            if (code >= 110 && code <= 117)
                CE_FMUserReg[code - 110] = n;
        }
        // The selected output may have lost its region, and the title names that region, so both
        // are worked out again on the next tick.
        CE_Fm_Sel_redraw = CE_Reg_redraw = 1;
    } else if ((n = outputOf(path, "Frame Mem@Recall@Recall Thumbnail@FM")) >= 1) {
        thumbnailTally(n - 1, value);
    } else if ((n = outputOf(path, "Frame Mem@Clip@Loop@FM")) >= 1) {
        char copy[64];
        char* f[2];
        qlx_strncpy(copy, value, sizeof copy);
        // The setting is the second field, so a value with a single field is ignored.
        if (SplitVars(copy, f, 2) >= 2) {
            CE_LoopEnable[n - 1] = atoi(f[1]);
            CE_Thumbnail_redraw = CE_Opt_List_redraw = 1;
        }
    } else if ((n = outputOf(path, "Frame Mem@Clip@Start TC@FM")) >= 1) {
        pointTally(n - 1, false, value);
    } else if ((n = outputOf(path, "Frame Mem@Clip@Stop TC@FM")) >= 1) {
        pointTally(n - 1, true, value);
    } else if (strncmp(path, "Frame Mem@Clip@Pair@", 20) == 0) {
        // 20 is the length of the prefix just compared; the remainder must equal one of the pair
        // names. A value starting with 't' turns the pair on, any other turns it off.
        for (int p = 0; p < 4; ++p)
            if (strcmp(path + 20, CE_FMOutPrm[p]) == 0)
                CE_ClipPair[p] = value[0] == 't';
    }
}

// The verb is "add" when the page opens and "remove" when it closes. One list serves both, so a
// path added here is also given up on leaving.
void subscriptions(const char* verb)
{
    for (int n = 1; n <= 8; ++n)
        Net_SendCommandFormat("%s %s%d", verb, kAssign, n);
    Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@Select", verb);
    for (int n = 1; n <= 8; ++n) {
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Recall@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Loop@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Start TC@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Stop TC@FM%d", verb, n);
    }
    for (const char* p : CE_FMOutPrm)
        Net_SendCommandFormat("%s Frame Mem@Clip@Pair@%s", verb, p);
}

// ---- texts

void pointText(int frames, char* out, size_t size)
{
    // A negative count marks an undefined point; 0 is a real point, the first frame.
    if (frames < 0)
        snprintf(out, size, "Undefined");
    else
        snprintf(out, size, "01:%s", Frame2TC(frames, 3));
}

// Start and stop joined by six blanks, seven when one is undefined, eight when both are.
void tc_to_str(int start, int stop, char* out, size_t size)
{
    char a[24], b[24];
    pointText(start, a, sizeof a);
    pointText(stop, b, sizeof b);
    const int gap = 6 + (start < 0) + (stop < 0);
    std::string t = std::string(a) + std::string((size_t)gap, ' ') + b;
    qlx_strncpy(out, t.c_str(), size);
}

// A still's name is shown without its first character, and a clip's as FMCtrl_DivClipName() splits
// it, or whole (cut to 12 characters) when the split fails. A leading 'S' adds "(S)" and a pair
// adds "P": the still "S012" in pair mode reads "012 (S)  P".
void nameText(const CeClipInfo& c, char* out, size_t size)
{
    char clip[13];
    if (c.clip) {
        if (FMCtrl_DivClipName(c.name, clip, nullptr, sizeof clip, 0) < 0)
            qlx_strncpy(clip, c.name, sizeof clip);
    } else {
        qlx_strncpy(clip, c.name[0] ? c.name + 1 : "", sizeof clip);
    }
    snprintf(out, size, c.name[0] == 'S' ? "%s (S)%s" : "%s%s", clip, c.pair ? "  P" : "");
}

// Fills one column of CE_ListText and skips the rows that do not apply: the clip mode without
// extended capacity, the points of a still, Auto Play on the right side. Those rows stay blank
// because list_neme_draw() clears both columns first.
void describe(int side, const CeClipInfo& c, int loop, int autoPlay)
{
    char (*t)[48] = CE_ListText[side];
    if (FMCtrl2_IsExtendedCapacity())
        snprintf(t[0], 48, "%s", c.clip && FMCtrl_IsClipExtended(c.index) ? "Extended" : "Common");
    // A clip the model cannot return leaves the folder row empty.
    FmClip* clip = c.clip ? FMCtrl_GetClip(c.index) : nullptr;
    char folder[9] = "";
    if (clip)
        qlx_strncpy(folder, FMCtrl_GetFolderName2(clip->folder), sizeof folder);
    else if (!c.clip)
        qlx_strncpy(folder, FMCtrl_GetStillFolderName(c.name) ? FMCtrl_GetStillFolderName(c.name) : "", sizeof folder);
    snprintf(t[1], 48, "%s", folder);
    nameText(c, t[2], 48);
    if (c.clip)
        tc_to_str(c.start, c.stop, t[3], 48);
    if (c.clip)
        snprintf(t[4], 48, "00:%s", Frame2TC(c.frames, 3));
    else
        snprintf(t[4], 48, "Still");
    snprintf(t[5], 48, "%s", loop ? "On" : "Off");
    if (side == 0)
        snprintf(t[6], 48, "%s", autoPlay ? "On" : "Off");
}

// Guards the event lookups and commands: each of the three indexes has to be zero or more before
// it goes to a ClipEvent_Tally_ function or into a path.
bool eventShown() { return CE_Fm_Sel > 0 && CE_Regin_sel >= 0 && CE_SubRegin_sel >= 0 && CE_ReginNo_sel >= 0; }

// Null when no register is shown; callers also treat an empty name as no event.
const char* registeredName()
{
    return eventShown() ? ClipEvent_Tally_Name(CE_Regin_sel, CE_SubRegin_sel, CE_ReginNo_sel) : nullptr;
}

// Builds both columns from scratch, the right one from the output's state and the left one from
// the register cache, then sets the buttons to match and hands the texts to the lists.
void list_neme_draw()
{
    memset(CE_ListText, 0, sizeof CE_ListText);
    CeClipInfo now;
    const int o = CE_Fm_Sel - 1;
    // In pair mode the loop setting is read from the first output of the pair, as the points are;
    // a still has no loop.
    if (o >= 0 && CE_FM2_GetOutInfo(o, &now))
        describe(1, now, now.clip ? CE_LoopEnable[pointsOf(o)] : 0, 0);
    const char* name = registeredName();
    if (!name || !name[0]) {
        // These are the paths of toggle buttons 49 and 50, so both go off and are disabled while
        // no event is registered.
        SendDummyTally("LOCAL@Snapshot@Attribute@Frame Memory@Auto Play", "false");
        SendDummyTally("LOCAL@Snapshot@Attribute@Frame Memory@Clip Event", "false");
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    } else {
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 0);
        const int u = CE_Regin_sel, out = CE_SubRegin_sel, r = CE_ReginNo_sel;
        CeClipInfo reg;
        if (CE_FM_Get_Sel_FM(name, &reg)) {
            // CE_FM_Get_Sel_FM() describes the clip itself and leaves both points undefined; the
            // registered points are filled in here.
            reg.start = ClipEvent_Tally_Start_TC(u, out, r);
            reg.stop = ClipEvent_Tally_Stop_TC(u, out, r);
            describe(0, reg, ClipEvent_Tally_Loop(u, out, r), ClipEvent_Tally_AutoPlay(u, out, r));
        } else {
            // A clip that is gone keeps its name; nothing else is known of it.
            qlx_strncpy(CE_ListText[0][2], name, sizeof CE_ListText[0][2]);
            snprintf(CE_ListText[0][4], 48, "--:--:--:--");
            snprintf(CE_ListText[0][5], 48, "%s", ClipEvent_Tally_Loop(u, out, r) ? "On" : "Off");
            snprintf(CE_ListText[0][6], 48, "%s", ClipEvent_Tally_AutoPlay(u, out, r) ? "On" : "Off");
        }
        SendDummyTally("LOCAL@Snapshot@Attribute@Frame Memory@Auto Play", Bool(ClipEvent_Tally_AutoPlay(u, out, r)));
        SendDummyTally("LOCAL@Snapshot@Attribute@Frame Memory@Clip Event", Bool(ClipEvent_Tally_Event(u, out, r)));
    }
    // The same test as in ce_exec_set(): there is something to register only while the output
    // holds a clip.
    BT_SetDisable(52, o >= 0 && strcmp(CE_Out[o].kind, "Clp") == 0 ? 0 : 1);
    // Row 0 is the clip mode, which is blanked without extended capacity; the other rows keep
    // their places.
    const int first = FMCtrl2_IsExtendedCapacity() ? 0 : 1;
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, 7);
        for (int r = 0; r < 7; ++r) {
            LS_SetData(list, 0, r, r >= first ? (list == 1 ? kLeftLabel[r] : kRightLabel[r]) : "");
            LS_SetData(list, 1, r, r >= first ? CE_ListText[list - 1][r] : "");
        }
        LS_RedrawData(list);
    }
    CE_Opt_List_redraw = 0;
}

// ---- drawing

int buttonX(int n) { return 115 + 64 * (n - 1); }

// Repairs the selection before drawing: if the selected output has no region any more, the
// lowest-numbered one that has takes over, or 0 if there is none. With regions on FM3 and FM6
// only, a selection of FM1 moves to FM3.
void fm_btn_draw()
{
    const int before = CE_Fm_Sel;
    if (CE_Fm_Sel < 1 || CE_Fm_Sel > 8 || !CE_FMUserReg[CE_Fm_Sel - 1]) {
        CE_Fm_Sel = 0;
        for (int n = 1; n <= 8 && !CE_Fm_Sel; ++n)
            if (CE_FMUserReg[n - 1])
                CE_Fm_Sel = n;
    }
    for (int n = 1; n <= 8; ++n) {
        const int x = buttonX(n);
        char caption[4];
        snprintf(caption, sizeof caption, "FM%d", n);
        if (CE_FMUserReg[n - 1]) {
            const bool sel = n == CE_Fm_Sel;
            TDL_Put(x, 120, sel ? G_PSELm_on : G_PSELm_off);
            TDL_Symbol(x + 17, 135, caption, 5, sel ? 0x000000 : 0xFFFFFF);
        } else {
            TDL_FillRect(x, 120, x + 60, 166, 0x100E18);
            TDL_FillRect(x + 1, 121, x + 59, 165, 0x4D4D4D);
            TDL_Symbol(x + 17, 135, caption, 5, 0xB4B4B4);
        }
        // A bar under every output with an event at the shown register in any user region.
        if (CE_Fm_Sel && CE_ReginNo_sel >= 0) {
            bool any = false;
            // One region with an event is enough, so the search stops at the first hit.
            for (int u = 0; u < 8 && !any; ++u)
                any = ClipEvent_Tally_Event(u, n - 1, CE_ReginNo_sel) != 0;
            if (any)
                for (int k = 0; k < 3; ++k)
                    TDL_LineH(x + 10, 166 - 8 + k, 40, 0xE48B1B);
        }
    }
    TDL_UpdateRect(115, 120, buttonX(8) + 60, 166);
    CE_SubRegin_sel = CE_Fm_Sel ? CE_Fm_Sel - 1 : -1;
    // A changed selection affects everything below the buttons, and tick() handles those flags
    // later in the same pass.
    if (before != CE_Fm_Sel)
        CE_Reg_redraw = CE_Opt_List_redraw = CE_Thumbnail_redraw = 1;
    CE_Fm_Sel_redraw = 0;
}

// Derives the region and register indexes from the selected output. An output in user region 3
// gives CE_SnapshotRegion 10 and CE_Regin_sel 2.
void title_neme_draw()
{
    TDL_FillRect(200, 80, 500, 100, 0x100E18);
    // Without a selected output this stays -1, which switches off the event lookups through
    // eventShown().
    CE_Regin_sel = -1;
    if (CE_Fm_Sel) {
        const int user = CE_FMUserReg[CE_Fm_Sel - 1];
        CE_SnapshotRegion = user + 7;
        CE_Regin_sel = user ? user - 1 : -1;
        // The register choice is kept in SnapshotList, not in this page, so it is fetched again
        // each time the title is drawn.
        CE_ReginNo_sel = SnapshotList.ListSel1;
        char t[48];
        snprintf(t, sizeof t, "%s   #%d ", SnapshotRegion[CE_SnapshotRegion].caption, CE_ReginNo_sel + 1);
        TDL_Symbol(340, 85, t, 8, 0xFFFFFF);
    }
    TDL_UpdateRect(200, 80, 500, 100);
    CE_Reg_redraw = 0;
}

// Draws the picture centred in its box, or a black field when c is null, has no index or has no
// thumbnail. A clip is represented by its middle frame: number 50 of 100.
void thumbnailBox(int x, int y, const CeClipInfo* c)
{
    TDL_FillRect(x, y, x + 116, y + 67, 0x45425B);
    SDL_Surface* s = nullptr;
    if (c && c->index >= 0)
        s = FMCtrl2_GetThumbnailMulti(c->clip ? FMCtrl_GetClipRegId(c->index, c->name[0] == 'S', c->frames / 2)
                                              : FMCtrl_GetStillRegId(c->index, c->name[0] == 'S'),
                                      1);
    if (s)
        TDL_Put(x + 58 - s->w / 2, y + 33 - s->h / 2, s);
    else
        TDL_FillRect(x + 2, y + 2, x + 112, y + 63, 0x000000);
    TDL_UpdateRect(x, y, x + 116, y + 67);
}

void thumbnail_list_draw()
{
    CeClipInfo reg, now;
    const char* name = registeredName();
    // reg is filled only when the lookup is reached and succeeds; the conditional passes null
    // otherwise, so an unset description is never read.
    thumbnailBox(100, 170, name && name[0] && CE_FM_Get_Sel_FM(name, &reg) ? &reg : nullptr);
    thumbnailBox(438, 170, CE_Fm_Sel && CE_FM2_GetOutInfo(CE_Fm_Sel - 1, &now) ? &now : nullptr);
    TDL_FillRect(219, 220, 319, 236, 0x100E18);
    if (CE_Fm_Sel) {
        char t[48];
        snprintf(t, sizeof t, "%s   #%d ", SnapshotRegion[CE_SnapshotRegion].caption, SnapshotList.ListSel1 + 1);
        TDL_Symbol(221, 222, t, 6, 0xFFFFFF);
    }
    TDL_UpdateRect(219, 220, 319, 236);
    CE_Thumbnail_redraw = 0;
}

// Drawn once when the page opens; the redraw flags do not cover these parts.
void staticDraw()
{
    TDL_Rect(105, 112, buttonX(8) + 70, 172, 0x3C5096);
    TDL_FillRect(110, 104, 300, 118, 0x231E28);
    TDL_Symbol(114, 105, "Frame Memory Select    ", 2, 0xFFFFFF);
    if (G_hidariya)
        TDL_Put(385, 310, G_hidariya);
    TDL_Symbol(557, 220, "Current", 6, 0xFFFFFF);
    TDL_UpdateRect(100, 100, 700, 240);
}

// The order matters: fm_btn_draw() fixes the selection and may raise the other three flags, and
// title_neme_draw() sets the region and register that the list and thumbnails look up. Run the
// other way round, they would show the previous selection.
void tick()
{
    if (CE_Fm_Sel_redraw)
        fm_btn_draw();
    if (CE_Reg_redraw)
        title_neme_draw();
    if (CE_Opt_List_redraw)
        list_neme_draw();
    if (CE_Thumbnail_redraw)
        thumbnail_list_draw();
}

// ---- operations

void command(const char* item, const char* value)
{
    // Turns the zero-based indexes into the numbers of the path: region 1, output 2 and register 4
    // with item "Loop" give "User2@FM3@Loop#5,On". Callers check eventShown() first, since an
    // index of -1 would produce number 0.
    Net_SendCommandFormat("put Snapshot@Snapshot@Clip Event@User%d@FM%d@%s#%d,%s", CE_Regin_sel + 1, CE_SubRegin_sel + 1,
                          item, CE_ReginNo_sel + 1, value);
}

const char* onOff(bool b) { return b ? "On" : "Off"; }

// Registers the output's clip as six separate commands. The start and stop points are sent only as
// On or Off, not as frame numbers, and together with the loop come from the output pointsOf()
// names: for FM4 in pair mode, from FM3.
void ce_exec_set()
{
    const int o = CE_Fm_Sel - 1;
    if (!eventShown() || strcmp(CE_Out[o].kind, "Clp") != 0)
        return;
    const int p = pointsOf(o);
    command("Name", CE_Out[o].name);
    command("Event", "On");
    command("AutoPlay", onOff(BT_GetOnOff(50)));
    command("Loop", onOff(CE_LoopEnable[p] != 0));
    command("StartTc", onOff(CE_ClipStatus[p].start >= 0));
    command("StopTc", onOff(CE_ClipStatus[p].stop >= 0));
    allRedraw();
}

bool isButton(MsgArg ax, const char* last)
{
    char want[80];
    snprintf(want, sizeof want, "LOCAL@Snapshot@Attribute@Frame Memory@%s", last);
    return IsPath(ax, want);
}

// The new state is the opposite of what the register cache holds, not of how the button looks.
// Nothing is stored here; the page follows when the cache reports the change.
void buttonSel(MsgArg ax)
{
    if (!eventShown())
        return;
    const int u = CE_Regin_sel, o = CE_SubRegin_sel, r = CE_ReginNo_sel;
    if (isButton(ax, "Clip Event"))
        command("Event", ClipEvent_Tally_Event(u, o, r) ? "Off" : "On");
    else if (isButton(ax, "Auto Play"))
        command("AutoPlay", ClipEvent_Tally_AutoPlay(u, o, r) ? "Off" : "On");
    else if (isButton(ax, "Set"))
        ce_exec_set();
}

void touch(int x, int y)
{
    // The edges do not count: FM1 reacts from x 116 to 174 and y 121 to 165. An output without a
    // region cannot be selected.
    for (int n = 1; n <= 8; ++n)
        if (x > buttonX(n) && x < buttonX(n) + 60 && y > 120 && y < 166 && CE_FMUserReg[n - 1]) {
            CE_Fm_Sel = n;
            CE_Regin_sel = CE_FMUserReg[n - 1] - 1;
            CE_SnapshotRegion = CE_FMUserReg[n - 1] + 7;
            CE_ReginNo_sel = SnapshotList.ListSel1;
            // Needed because fm_btn_draw() raises the other flags only when it changes the
            // selection itself, and here it is already changed.
            allRedraw();
            return;
        }
}

int ceCreate(int on)
{
    if (!on) {
        Register_StatusReport(0);
        subscriptions("remove");
        return 0;
    }
    // Opening goes through the registrations first, then draws the fixed parts and runs one tick
    // at once, so the page is complete without waiting for the next message.
    Register_StatusReport(1);
    subscriptions("add");
    NB_SetVar(1, SnapshotList.ListSel1 + 1);
    staticDraw();
    allRedraw();
    tick();
    return 0;
}

int ceProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    switch (type) {
    case MSG_TICK: tick(); break;
    case MSG_TALLY:
        if (ax)
            tally((const char*)ax, (const char*)bx);
        break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case LMSG_BTNSEL: buttonSel(ax); break;
    case LMSG_KNOBVAR:
        // The knob counts registers from 1 and the stored indexes from 0; a position outside the
        // list is ignored.
        if (ax == 1 && bx >= 1 && bx <= SS_REGS) {
            SnapshotList.ListSel1 = (int)bx - 1;
            CE_ReginNo_sel = (int)bx - 1;
            allRedraw();
        }
        break;
    case LMSG_FMCTRLCHANGE:
    case LMSG_FMFOLDERCHANGE: CE_Opt_List_redraw = 1; break;
    case LMSG_REGISTER:
        if (ax == 10) {
            // The bars under the buttons look at all user regions, so any register change redraws
            // them, while the list and thumbnails are redrawn only for the register on show.
            CE_Fm_Sel_redraw = 1;
            if (bx == CE_Regin_sel && cx == CE_SubRegin_sel && dx == CE_ReginNo_sel)
                CE_Opt_List_redraw = CE_Thumbnail_redraw = 1;
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// The index and length are the output's own, but the points come from the output that holds them
// for the pair. An output of another kind, or with a clip or still the model does not know, gives
// false, with info cleared apart from the name and pair.
bool CE_FM2_GetOutInfo(int o, CeClipInfo* info)
{
    if (o < 0 || o > 7)
        return false;
    const CeOut& out = CE_Out[o];
    *info = CeClipInfo{};
    qlx_strncpy(info->name, out.name, sizeof info->name);
    info->pair = CE_ClipPair[o / 2];
    if (strcmp(out.kind, "Clp") == 0 && CE_ClipStatus[o].index >= 0) {
        const int p = pointsOf(o);
        info->clip = 1;
        info->index = CE_ClipStatus[o].index;
        info->frames = CE_ClipStatus[o].frames;
        info->start = CE_ClipStatus[p].start;
        info->stop = CE_ClipStatus[p].stop;
        return true;
    }
    // The index is stored as part of the test, so a still the model does not know falls through to
    // false.
    if (strcmp(out.kind, "Fil") == 0 && (info->index = FMCtrl_GetStillIdx(out.name)) >= 0) {
        info->frames = 1;
        info->start = info->stop = -1;
        return true;
    }
    return false;
}

// A null or unknown name gives false and a cleared info. The points are left undefined for the
// caller to fill in.
bool CE_FM_Get_Sel_FM(const char* name, CeClipInfo* info)
{
    *info = CeClipInfo{};
    const int idx = name ? FMCtrl_GetClipIdx(name) : -1;
    if (idx < 0)
        return false;
    qlx_strncpy(info->name, name, sizeof info->name);
    info->clip = 1;
    info->index = idx;
    info->pair = FMCtrl_IsClipPair(idx);
    const int frames = FMCtrl_GetClipFrameNum(idx, name[0] == 'S' ? 1 : 0);
    info->frames = isClipSkip() ? (frames + 1) / 2 : frames;
    info->start = info->stop = -1;
    return true;
}

void CE_ResetState()
{
    memset(CE_FMUserReg, 0, sizeof CE_FMUserReg);
    CE_Fm_Sel = 1;
    CE_SnapshotRegion = 8;
    CE_Regin_sel = CE_SubRegin_sel = CE_ReginNo_sel = -1;
    memset(CE_Out, 0, sizeof CE_Out);
    // Zeroed memory would mean clip 0 with both points at frame 0, so the status entries need
    // their own start values.
    for (int o = 0; o < 8; ++o)
        resetStatus(o);
    memset(CE_LoopEnable, 0, sizeof CE_LoopEnable);
    memset(CE_ClipPair, 0, sizeof CE_ClipPair);
    allRedraw();
}

namespace {
// Puts the non-zero start values in place before the program's main code runs. It must stay below
// the globals it sets, since objects in one source file are initialised from top to bottom.
struct StartState {
    StartState() { CE_ResetState(); }
} gStart;
}  // namespace

#define CE_LIST(id, x) \
    LS_ROW(id, 2, 7, x, 240, LS_COLS("Item", "Setting"), LS_COLS(90, 170), LS_COLS(1, 999), 0, 1, 1, 120, 402, 0)
ListDef ls_snapshot_snapshot_attribute_clip_evrnt[] = {CE_LIST(1, 100), CE_LIST(2, 438), LS_END};
#undef CE_LIST
#define CE_FM "LOCAL@Snapshot@Attribute@Frame Memory@"
// The paths of buttons 49, 50 and 52 are repeated in isButton(), and the first two also in the
// local tallies of list_neme_draw(); a change here has to be made there too.
ButtonDef bt_snapshot_snapshot_attribute_clip_evrnt[] = {
    BT_BUTTON(49, "Clip Event", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), CE_FM "Clip Event#*"),
    BT_BUTTON(50, "Auto Play", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), CE_FM "Auto Play#*"),
    BT_BUTTON(52, "Set", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), CE_FM "Set#*"),
    BT_JUMPTO(54, "Frame Mem\n>Clip>Play", nullptr, BT_RECT(602, 448, 686, 513), "25220000"),
    BT_END,
};
#undef CE_FM
KnobDef nb_snapshot_snapshot_attribute_clip_evrnt[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_END,
};
ProcDef pc_snapshot_snapshot_attribute_clip_evrnt = {ceProc, ceCreate};

const PageRecord PageRows_SnapshotClipEvent[] = {
    PAGE_LIST_ROW(0x63210002, PAGE_NAMES("Snapshot", "Snapshot", "Attribute", "Clip Event"),
                  PAGE_FRAME(base_sub, 0x63210000, vf_snapshot, 2, hf_snapshot_snapshot, 1),
                  ls_snapshot_snapshot_attribute_clip_evrnt, bt_snapshot_snapshot_attribute_clip_evrnt,
                  nb_snapshot_snapshot_attribute_clip_evrnt, pc_snapshot_snapshot_attribute_clip_evrnt),
    PAGE_ROWS_END,
};
