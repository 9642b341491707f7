// Frame-memory widget, first generation: the object, the outputs and processors from the
// tallies, the register list of main/sub pairs and the animation list built from it, and the
// accessors the frame-memory pages read. Drawing and touches live in fm_panes.cpp.
#include "widgets/fm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "base/tallyparse.h"
#include "draw/scrollbar.h"
#include "services/fmmodel.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/fm_internal.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"


// Turns network tallies and the register model into the tables the frame-memory pages draw and
// read: outputs, processors, register pairs and animation lines, with selection, pair mode and
// redraw flags in Fm. FM_Create copies the definition's flags, subscribes and builds the lists,
// after which FM_Proc routes messages and sends tallies through kTallies. The register list is
// sorted into neighbouring main and sub positions, and the animation lines are cut from it, so it
// has to be built first. A model change merely sets rebuild_pending; the list accessors, ticks and
// touches rebuild before they read, which makes earlier indexes and frame pointers stale.
FmemDef fm_fmem_recall_thumbnail = {{1, 1, 0, 1, 0, 0}};
FmemDef fm_fmem_recall_list = {{1, 0, 0, 1, 0, 0}};
FmemDef fm_fmem_recall_fieldinvert = {{0, 0, 0, 0, 0, 1}};
FmemDef fm_fmem_edit_freeze = {{1, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_edit_composite = {{1, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_edit_composite_inputadj = {{1, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_reposlock_repos = {{1, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_reposlock_lock = {{1, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_file_delthumb = {{0, 0, 1, 0, 0, 0}};
FmemDef fm_fmem_file_renamethumb = {{0, 0, 1, 0, 0, 0}};
FmemDef fm_fmem_file_dellist = {{0, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_file_renamelist = {{0, 0, 0, 0, 0, 0}};
FmemDef fm_file = {{0, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_animation_record = {{1, 0, 0, 0, 0, 0}};
FmemDef fm_fmem_animation_createkeyframe = {{1, 0, 0, 1, 1, 0}};

int FISelID = -1;
char FIRegName[12];

FmState Fm;
FmOutRecord FmOut[FM_OUTPUTS];
FmProcRecord FmProc[2];
FmRegEntry FmReg[FM_REG_POSITIONS];
// Has one line more than FM_ANI_LINES, because buildAniList puts a blank line behind the last real
// one even when all lines are taken.
FmAniLine FmAni[FM_ANI_LINES + 1];

namespace {

// Values of the Select tally. The index p stands for the zero-based outputs 2p and 2p + 1.
const char kPairNames[4][8] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};


// The create's subscriptions in their order; "read" restates them but the Select path.
void subscriptions(const char* verb)
{
    const bool read = !strcmp(verb, "read");
    if (!read)
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@Select", verb);
    for (int n = 1; n <= 8; ++n) {
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Lock@Lock@FM%d", verb, n);
    }
    Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Mask Link", verb);
    for (int p = 1; p <= 2; ++p)
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Box Mask@PROC%d", verb, p);
    for (int p = 1; p <= 2; ++p) {
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Frgd Color@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Bkgd Black@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Edit Enable@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Animation@Record@Record@PROC%d", verb, p);
    }
}

void setState(FmOutRecord& o, const char* s) { qlx_strncpy(o.state, s, sizeof o.state); }

// The first letter of the value decides the state. The four letter states leave the old name in
// place, so a name counts only while the state is Fil.
void outputTally(int n, const char* v)
{
    const int k = n - 1;
    // In pair mode a main output's tally is applied to its sub partner first. The call goes one
    // level deep, since n + 1 has an odd k and fails this test.
    if (Fm.pair && !(k & 1))
        outputTally(n + 1, v);
    FmOutRecord& o = FmOut[k];
    switch (v[0]) {
    case 'B': setState(o, "Blk"); break;
    case 'E': setState(o, "Com"); break;
    case 'F': setState(o, "Frz"); break;
    case 'T': setState(o, "Thr"); break;
    default:
        // An empty value names no register: the output shows nothing it could recall.
        if (!v[0]) {
            setState(o, "Blk");
            o.name[0] = 0;
            break;
        }
        setState(o, "Fil");
        // The partner received the main register's name, so its letter is exchanged: M0012 on
        // output 3 shows as S0012 on output 4.
        if (Fm.pair && (k & 1))
            snprintf(o.name, sizeof o.name, "S%s", v + 1);
        else
            qlx_strncpy(o.name, v, sizeof o.name);
        break;
    }
    SendMessage(LMSG_FMOUTCHANGE, k, (MsgArg)v, 0, 0);
    // The processors show the selected pair. With select 2, outputs 2 and 3 redraw, each on the
    // side given by its lowest bit.
    if (k == Fm.select || k == (Fm.select ^ 1))
        Fm.proc_redraw[k & 1] = 1;
}

void updateRecordReady(int p)
{
    // With mask link on, the first processor's box mask counts for both; otherwise the mask on the
    // selected output's side does. A set mask holds the ready flag off.
    const int mask = Fm.mask_link ? Fm.box_mask[0] : Fm.box_mask[Fm.select & 1];
    FmProc[p].record_ready = FmProc[p].freeze_enable && !mask;
}

void pairTally(const char* v)
{
    const int pair = IsTrue(v);
    const bool changed = pair != Fm.pair;
    if (changed) {
        Fm.pair = pair;
        // Pair mode changes the register list only under this filter, which drops registers
        // without a partner; elsewhere the lists can stay.
        if (fm_flag(FMF_PAIRFILTER))
            fm_buildLists();
        SendMessage(LMSG_FMPAIRCHANGE, Fm.pair, 0, 0, 0);
        Fm.proc_redraw[0] = Fm.proc_redraw[1] = 1;
        // The mirroring onto partners happens as tallies arrive, so the values are asked for again
        // to be spread, or separated, under the new mode.
        subscriptions("read");
    }
    // Comes after any rebuild, because that sets the current line back to the first one and the
    // report must name the line now current.
    if (fm_flag(FMF_ANIMLIST) && Fm.ani_max > 0)
        fm_aniReport(changed);
}

void selectTally(const char* v)
{
    const int old = Fm.select;
    // Changes the pair and keeps the side: with select 3, FM5&6 gives 2 * 2 + 1 = 5. An unknown
    // value leaves the selection as it is.
    for (int p = 0; p < 4; ++p)
        if (!strcmp(v, kPairNames[p]))
            Fm.select = 2 * p + (Fm.select & 1);
    if (Fm.select != old) {
        SendMessage(LMSG_FMSELCHANGE, Fm.select, 0, 0, 0);
        Fm.proc_redraw[0] = Fm.proc_redraw[1] = 1;
    }
    // Passes the value on to the local path even when nothing changed. FM_Proc handles the other
    // direction, from a button on that local path to the network.
    SendDummyTally("LOCAL@Frame Mem@Recall@Recall Thumbnail@Select", v);
}

// Mirrors a per-output flag onto the partner in pair mode.
template <typename F>
void perOutput(int n, F set)
{
    set(n - 1);
    // The number counts from one, so set(n) is the partner: 3 writes indexes 2 and 3, while 4
    // writes index 3 alone.
    if (Fm.pair && (n & 1))
        set(n);
}

// Mirrors a per-processor flag of processor 1 onto processor 2 in pair mode.
template <typename F>
void perProc(int n, F set)
{
    // In pair mode number 1 covers indexes 0 and 1; number 2 still sets just its own.
    for (int p = n - 1; p <= (Fm.pair && n == 1 ? 1 : n - 1); ++p)
        set(p);
}

using routes::EXACT;
using routes::PREFIX;
using routes::numbered;
using Handler = bool (*)(const char* rest, const char* v);

// The frame-memory tallies, in the order they are tested.
const routes::Route<Handler> kTallies[] = {
    {"Frame Mem@Recall@Recall Thumbnail@FM", PREFIX, [](const char* r, const char* v) {
         // A zero from numbered skips the update, so the handler does not index the outputs with
         // it.
         if (int n = numbered(r, 8))
             outputTally(n, v);
         return true;
     }},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@FM", PREFIX, [](const char* r, const char* v) {
         // Reposition is off when the value begins with n. Any other value, an empty one included,
         // switches it on.
         if (int n = numbered(r, 8))
             perOutput(n, [&](int k) { FmOut[k].reposition = v[0] != 'n'; });
         Fm.repos_redraw = 1;
         return true;
     }},
    {"Frame Mem@Reposition/Lock@Lock@Lock@FM", PREFIX, [](const char* r, const char* v) {
         if (int n = numbered(r, 8))
             perOutput(n, [&](int k) { FmOut[k].lock = IsTrue(v); });
         Fm.lock_redraw = 1;
         return true;
     }},
    {"Frame Mem@Edit@Composite@Frgd Color@PROC", PREFIX, [](const char* r, const char* v) {
         if (int n = numbered(r, 2)) {
             // The foreground is set for the named processor alone, whereas the background below
             // is mirrored in pair mode. The size 4 holds three letters and the end mark.
             qlx_strncpy(FmProc[n - 1].foreground, IsTrue(v) ? "Col" : "FMS", 4);
             Fm.proc_redraw[n - 1] = 1;
         }
         return true;
     }},
    {"Frame Mem@Edit@Composite@Bkgd Black@PROC", PREFIX, [](const char* r, const char* v) {
         if (int n = numbered(r, 2))
             perProc(n, [&](int p) {
                 qlx_strncpy(FmProc[p].background, IsTrue(v) ? "Blk" : "Stl", 4);
                 Fm.proc_redraw[p] = 1;
             });
         return true;
     }},
    {"Frame Mem@Edit@Freeze@Box Mask@PROC", PREFIX, [](const char* r, const char* v) {
         if (int n = numbered(r, 2))
             Fm.box_mask[n - 1] = IsTrue(v);
         return true;
     }},
    {"Frame Mem@Edit@Freeze@Freeze Enable@PROC", PREFIX, [](const char* r, const char* v) {
         if (int n = numbered(r, 2))
             perProc(n, [&](int p) {
                 // The flag must be stored before updateRecordReady, which reads it.
                 FmProc[p].freeze_enable = IsTrue(v);
                 updateRecordReady(p);
                 Fm.enable_redraw[p] = 1;
             });
         return true;
     }},
    {"Frame Mem@Edit@Composite@Edit Enable@PROC", PREFIX, [](const char* r, const char* v) {
         if (int n = numbered(r, 2))
             perProc(n, [&](int p) {
                 FmProc[p].edit_enable = IsTrue(v);
                 Fm.enable_redraw[p] = 1;
             });
         return true;
     }},
    {"Frame Mem@Recall@Recall Thumbnail@Pair", EXACT, [](const char*, const char* v) {
         pairTally(v);
         return true;
     }},
    {"Frame Mem@Recall@Recall Thumbnail@Select", EXACT, [](const char*, const char* v) {
         selectTally(v);
         return true;
     }},
    {"Frame Mem@Edit@Freeze@Mask Link", EXACT, [](const char*, const char* v) {
         Fm.mask_link = IsTrue(v);
         return true;
     }},
    {"Frame Mem@Animation@Record@Record@PROC", PREFIX, [](const char* r, const char* v) {
         const int n = numbered(r, 2);
         if (!n)
             return false;
         tallyparse::Fields f(v, 4);
         // Only a value of three fields whose second is 1 marks a recording; others are accepted
         // without a change.
         if (f.n != 3 || strcmp(f.f[1], "1"))
             return true;
         // The processor number picks the side within the selected pair: with select 5 and
         // processor 1 the output is 4 + 0 = 4. The Rec state stands until an output tally or a
         // clear replaces it.
         setState(FmOut[(Fm.select & ~1) + n - 1], "Rec");
         Fm.proc_redraw[n - 1] = 1;
         return true;
     }},
};

void tally(const char* path, const char* v) { routes::dispatch(kTallies, path, v); }

// The register list from the model: one position per stored register, a placeholder for the
// missing side of a lone one, sorted by the name after its letter, main before sub.
void buildRegList()
{
    int max = SYS_FmemRegMax;
    if (max > FM_REG_MAX) {
        // Two positions a register: more than this would overrun the list.
        Log_Output(3, FM_LOG, "FM: register count %d above %d; the rest is not listed", max, FM_REG_MAX);
        max = FM_REG_MAX;
    }
    Fm.reg_max = 0;
    auto append = [](int reg, const char* name) {
        // Writes only the register number and name. Mark, press and redraw belong to the position
        // and are not reset by a rebuild.
        FmRegEntry& e = FmReg[Fm.reg_max++];
        e.reg = reg;
        qlx_strncpy(e.name, name, sizeof e.name);
    };
    for (int r = 0; r < max && FmemReg; ++r) {
        if (!FMCtrl_IsRegStore(r))
            continue;
        const char* name = FMCtrl_GetRegName(r);
        if (!name || !name[0])
            continue;
        char m[16], s[16];
        snprintf(m, sizeof m, "M%.11s", name + 1);
        snprintf(s, sizeof s, "S%.11s", name + 1);
        // When both sides are stored, this turn adds just the register at hand and the partner is
        // added on its own turn. Adding both here would list each pair twice. A lone register is
        // dropped under the pair filter in pair mode; otherwise the absent side gets number -1,
        // which keeps mains on even positions.
        if (FMCtrl_ExistRegName(m) && FMCtrl_ExistRegName(s))
            append(r, name);
        else if (fm_flag(FMF_PAIRFILTER) && Fm.pair)
            continue;
        else if (name[0] == 'M') {
            append(r, name);
            append(-1, s);
        } else {
            append(-1, m);
            append(r, name);
        }
    }
    // A small sort record, so that sorting exchanges number and name and leaves the other fields
    // of FmReg where they are.
    struct Key {
        int reg;
        char name[12];
    };
    Key keys[FM_REG_POSITIONS];
    for (int i = 0; i < Fm.reg_max; ++i) {
        keys[i].reg = FmReg[i].reg;
        memcpy(keys[i].name, FmReg[i].name, sizeof keys[i].name);
    }
    // By the stem, then M before S: the same order as the pairwise exchanges, in n log n.
    std::stable_sort(keys, keys + Fm.reg_max, [](const Key& a, const Key& b) {
        const int c = strcmp(a.name + 1, b.name + 1);
        return c != 0 ? c < 0 : (unsigned char)a.name[0] < (unsigned char)b.name[0];
    });
    for (int i = 0; i < Fm.reg_max; ++i) {
        FmReg[i].reg = keys[i].reg;
        memcpy(FmReg[i].name, keys[i].name, sizeof FmReg[i].name);
    }
}

void freeAniList()
{
    // Includes the extra blank line. Zeroing each line after the free keeps the next call from
    // freeing the same frames again.
    for (int l = 0; l <= FM_ANI_LINES; ++l) {
        GDL_Free(FmAni[l].frames);
        memset(&FmAni[l], 0, sizeof FmAni[l]);
    }
    Fm.ani_max = 0;
}

// Makes one animation line from the FmReg positions start up to, but not including, end. Two
// positions form a frame, so 4 to 10 gives three frames. Groups beyond FM_ANI_LINES are left out.
void closeGroup(int start, int end, const char* name)
{
    if (Fm.ani_max >= FM_ANI_LINES)
        return;
    FmAniLine& line = FmAni[Fm.ani_max++];
    const int count = (end - start) / 2;
    line.frames = (FmAniFrame*)GDL_Calloc(count, sizeof(FmAniFrame));
    line.count = count;
    line.current = 0;
    qlx_strncpy(line.name, name, sizeof line.name);
    // Names of up to five characters carry no frame number, and all their frames get 0.
    const bool numbered = strlen(name) > 5;
    for (int f = 0; f < count; ++f) {
        const FmRegEntry& m = FmReg[start + 2 * f];
        const FmRegEntry& s = FmReg[start + 2 * f + 1];
        FmAniFrame& fr = line.frames[f];
        fr.main_reg = m.reg;
        fr.sub_reg = s.reg;
        qlx_strncpy(fr.main_name, m.name, sizeof fr.main_name);
        qlx_strncpy(fr.sub_name, s.name, sizeof fr.sub_name);
        if (!numbered) {
            fr.number = 0;
            continue;
        }
        const int len = (int)strlen(m.name);
        // The side letter and five characters of stem come first, and the number starts at
        // position 6: MTITLE007 gives 7. A name that ends before that gives 0.
        const int num = len > 6 ? atoi(m.name + 6) : 0;
        // The first frame falls back to 0 when its number is outside 0 to 999. Later ones continue
        // from the frame before when theirs is zero or out of range, so 5 followed by an unusable
        // number becomes 5, 6.
        if (f == 0)
            fr.number = num < 0 || num > 999 ? 0 : num;
        else
            fr.number = num == 0 || num < 0 || num > 999 ? line.frames[f - 1].number + 1 : num;
    }
}

void buildAniList()
{
    // The old frames must go before new lines are filled in, as closeGroup overwrites the
    // pointers. This also sets ani_max to 0.
    freeAniList();
    // With no registers there is no blank line either; the knobs and the bar get empty ranges and
    // buttons 33 and 49 are disabled.
    if (Fm.reg_max == 0) {
        Fm.ani_topline = Fm.ani_lineid = 0;
        NB_SetMinMax(1, 1, 1);
        NB_SetVar(1, 1);
        SB_SetPosition(0, 0, 2, 0);
        NB_SetMinMax(3, 0, 0);
        NB_SetVar(3, 0);
        BT_SetDisable(33, 1);
        BT_SetDisable(49, 1);
        return;
    }
    int start = 0;
    char group[12];
    qlx_strncpy(group, FmReg[0].name, sizeof group);
    // Steps over the mains on the even positions and compares each with the name that opened the
    // group.
    for (int i = 2; i + 1 < Fm.reg_max + 1; i += 2) {
        const char* main = FmReg[i].name;
        const size_t gl = strlen(group), ml = strlen(main);
        // The five characters after the letter must agree, and the names must be equally long or
        // both carry a number. MTITLE9 and MTITLE10 join, while MTITLE and MTITLE1 stay apart.
        const bool joins = strncmp(main + 1, group + 1, 5) == 0 && (gl == ml || (gl > 6 && ml > 6));
        if (!joins) {
            closeGroup(start, i, group);
            start = i;
            qlx_strncpy(group, main, sizeof group);
        }
    }
    // The loop closes a group when the next one begins, so the last group has to be closed here.
    closeGroup(start, Fm.reg_max, group);
    // The blank line takes the number of the last real frame and has -1 for both registers, which
    // fm_aniReport recognises as a line without a main. It is not counted in ani_max.
    FmAniLine& blank = FmAni[Fm.ani_max];
    blank.frames = (FmAniFrame*)GDL_Calloc(1, sizeof(FmAniFrame));
    blank.count = 1;
    const FmAniLine& last = FmAni[Fm.ani_max - 1];
    blank.frames[0].number = last.count ? last.frames[last.count - 1].number : 0;
    blank.frames[0].main_reg = blank.frames[0].sub_reg = -1;
    Fm.ani_topline = Fm.ani_lineid = 0;
    NB_SetMinMax(1, 1, std::max(Fm.ani_max, 1));
    NB_SetVar(1, 1);
    SB_SetPosition(0, 0, 2, Fm.ani_max);
    fm_aniKnob3(0);
    BT_SetDisable(33, 0);
    BT_SetDisable(49, 0);
}

}  // namespace

int fm_flag(int f) { return Fm.def.flag[f]; }

bool fm_regPane() { return fm_flag(FMF_RECALLTHUMB) || fm_flag(FMF_FILETHUMB) || fm_flag(FMF_FIELDTHUMB); }

// The recall thumbnail page has room for two rows of four positions, the other pages for three.
int fm_visibleRows() { return fm_flag(FMF_RECALLTHUMB) ? 2 : 3; }

void fm_clampTopline()
{
    // With 30 positions and three rows, last is 29 / 4 - 2 = 5, so the top position may reach 20.
    // Short lists make it negative, and the second test brings that back to 0.
    const int last = (Fm.reg_max - 1) / 4 - (fm_visibleRows() - 1);
    if (Fm.reg_topline > last * 4)
        Fm.reg_topline = last * 4;
    if (Fm.reg_topline < 0)
        Fm.reg_topline = 0;
}

void fm_setRegScroll()
{
    SB_SetPosition(0, Fm.reg_topline / 4, fm_visibleRows(), (Fm.reg_max - 1) / 4 + 1);
    // The knob counts top rows from one. For 30 positions and three rows it runs from 1 to 6,
    // matching the rows 0 to 5 that fm_clampTopline allows.
    NB_SetMinMax(1, 1, std::max((Fm.reg_max - 1) / 4 - (fm_visibleRows() - 2), 1));
    NB_SetVar(1, Fm.reg_topline / 4 + 1);
}

void fm_aniKnob3(int line)
{
    const FmAniLine& l = FmAni[line];
    // An unused line has no frames to read, so the knob keeps its range.
    if (l.count <= 0)
        return;
    NB_SetMinMax(3, l.frames[0].number, l.frames[l.count - 1].number);
    NB_SetVar(3, l.frames[l.current].number);
}

void fm_aniReport(bool pairChanged)
{
    const int line = Fm.ani_lineid;
    FmAniLine& l = FmAni[line];
    if (l.count <= 0)
        return;
    // Without a main register the sub side is marked and its name reported, with 1 as the side.
    // This also covers the blank line, whose name is empty.
    if (l.frames[l.current].main_reg < 0) {
        l.sub_mark = 1;
        l.redraw = 1;
        SendMessage(LMSG_FMREGSEL, line, 1, (MsgArg)l.frames[0].sub_name, 0);
        return;
    }
    // After a pair change the main marks stay as they are and only the report is sent. Otherwise
    // the main side is marked, together with the sub side in pair mode.
    if (!pairChanged) {
        l.main_mark = 1;
        if (Fm.pair)
            l.sub_mark = 1;
        l.redraw = 1;
    }
    SendMessage(LMSG_FMREGSEL, line, 0, (MsgArg)l.name, 0);
}

void fm_buildLists()
{
    // Cleared before the work, so an accessor called during the build would not start a second
    // one.
    Fm.rebuild_pending = 0;
    buildRegList();
    if (fm_flag(FMF_RECALLTHUMB) || fm_flag(FMF_FILETHUMB) || fm_flag(FMF_FIELDTHUMB)) {
        fm_clampTopline();
        fm_setRegScroll();
    }
    if (fm_flag(FMF_ANIMLIST))
        buildAniList();
    Fm.reg_redrawall = 1;
    Fm.proc_redraw[0] = Fm.proc_redraw[1] = 1;
}

// A model change only marks the lists: the next read or tick rebuilds them once.
void fm_ensureBuilt()
{
    if (Fm.rebuild_pending)
        fm_buildLists();
}

// Frees the frames and puts all tables back to their starting values without sending anything.
// Since it also clears wake_up, a later close would send no removes; close the widget first if its
// subscriptions must end.
void FM_ResetState()
{
    freeAniList();
    memset(&Fm, 0, sizeof Fm);
    memset(FmReg, 0, sizeof FmReg);
    FmOut_Clear(FmOut);
    // FmOut_Clear resets names and states only, so these two flags need their own reset.
    for (auto& o : FmOut)
        o.reposition = o.lock = 0;
    for (auto& p : FmProc) {
        memset(&p, 0, sizeof p);
        qlx_strncpy(p.foreground, "FMS", 4);
        qlx_strncpy(p.background, "Blk", 4);
    }
    FISelID = -1;
    FIRegName[0] = 0;
}

int FM_Create(void* definition, int)
{
    if (!definition) {
        // A second close does nothing, so the removes go out once for each opening.
        if (!Fm.wake_up)
            return 1;
        Fm.wake_up = 0;
        Fm.scrollbar = 0;
        subscriptions("remove");
        return 1;
    }
    Fm.scrollbar = 0;
    // The flags are copied before anything asks fm_flag, which the choice of scroll bar and the
    // list building below rely on.
    memcpy(&Fm.def, definition, sizeof Fm.def);
    subscriptions("add");
    Fm.wake_up = 1;
    for (int p = 0; p < 2; ++p) {
        Fm.proc_pushed[p] = 0;
        Fm.proc_redraw[p] = Fm.enable_redraw[p] = 1;
    }
    Fm.repos_redraw = Fm.lock_redraw = 1;
    // The bar is created before fm_buildLists, which sets its position. Pages with none of these
    // four flags have no bar, and FM_Proc then ignores bar messages.
    if (fm_flag(FMF_RECALLTHUMB) || fm_flag(FMF_ANIMLIST)) {
        CreateScrollBar(0, 645, 282, 208);
        Fm.scrollbar = 1;
    } else if (fm_flag(FMF_FILETHUMB) || fm_flag(FMF_FIELDTHUMB)) {
        CreateScrollBar(0, 645, 82, 318);
        Fm.scrollbar = 1;
    }
    Fm.reg_max = Fm.reg_topline = Fm.ani_topline = 0;
    fm_buildLists();
    // Marks survive a rebuild by position, so a newly opened page has to clear those of the page
    // before it.
    for (auto& e : FmReg)
        e.mark = e.press = 0;
    if (fm_flag(FMF_OUTPANE))
        fm_drawBand();
    return 0;
}

int FM_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    // A model change that arrives while the widget is closed is dropped here without harm, because
    // FM_Create builds the lists anew.
    if (!Fm.wake_up)
        return 0;
    switch (type) {
    case MSG_TICK:
        fm_ensureBuilt();
        fm_tick((int)ax);
        break;
    case MSG_DOWN:
        fm_ensureBuilt();
        fm_down((int)ax, (int)bx);
        break;
    case MSG_TALLY:
        // The handlers read the first character of the value directly, so a null path or value
        // must not reach them.
        if (ax && bx)
            tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (bx && IsPath(ax, "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select"))
            Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#%s", (const char*)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            fm_ensureBuilt();
            // The knob counts from one and fm_scrollTo from zero.
            fm_scrollTo((int)bx - 1);
        }
        break;
    case LMSG_SBSEL:
        if ((int)bx == 0 && Fm.scrollbar) {
            fm_ensureBuilt();
            // The current top in rows: the animation list already counts lines, while the register
            // list counts positions, four to a row. Kind 0 brings an absolute position counted
            // from one; other kinds are added to this top.
            const int top = fm_flag(FMF_ANIMLIST) ? Fm.ani_topline : Fm.reg_topline / 4;
            fm_scrollTo((int)ax == 0 ? (int)cx - 1 : top + (int)cx);
        }
        break;
    case LMSG_FMCTRLCHANGE:
        Fm.rebuild_pending = 1;
        break;
    default:
        break;
    }
    return 0;
}

int FM_IsPair() { return Fm.pair; }
int FM_GetSelect() { return Fm.select; }

const char* FM_GetOutFilename(int k)
{
    // Asks for the Fil state because outputTally leaves the last name in the record when an output
    // changes to another state.
    return k >= 0 && k < FM_OUTPUTS && !strcmp(FmOut[k].state, "Fil") ? FmOut[k].name : nullptr;
}

void FM_ClearOutSelect() { FmOut_Clear(FmOut); }

FmOutRecord* FM_GetOutRecord(int output) { return output >= 0 && output < FM_OUTPUTS ? &FmOut[output] : nullptr; }

const FmProcRecord* FM_GetProcRecord(int proc) { return proc == 0 || proc == 1 ? &FmProc[proc] : nullptr; }

// Works on any array of FM_OUTPUTS records and keeps their reposition and lock flags.
void FmOut_Clear(FmOutRecord* records)
{
    for (int i = 0; i < FM_OUTPUTS; i++) {
        memset(records[i].name, 0, sizeof records[i].name);
        memcpy(records[i].state, "Blk", 4);
    }
}

int FM_GetRegMax()
{
    fm_ensureBuilt();
    return Fm.reg_max;
}

int FM_GetRegID(int i)
{
    fm_ensureBuilt();
    // -1 is a valid answer for the placeholder of an absent side; -999 means that the position is
    // outside the list.
    return i >= 0 && i < Fm.reg_max ? FmReg[i].reg : -999;
}

const char* FM_GetRegFilename(int i)
{
    fm_ensureBuilt();
    // A placeholder gives null here because no such register is stored. FM_GetRegName does return
    // its made-up name, for display.
    return i >= 0 && i < Fm.reg_max && FmReg[i].reg >= 0 ? FmReg[i].name : nullptr;
}

const char* FM_GetRegName(int i)
{
    fm_ensureBuilt();
    return i >= 0 && i < Fm.reg_max ? FmReg[i].name : nullptr;
}

int FM_GetRegSelect(int i)
{
    fm_ensureBuilt();
    return i >= 0 && i < Fm.reg_max && FmReg[i].reg >= 0 ? FmReg[i].mark : 0;
}

int FM_SetRegSelect(int i, int v)
{
    fm_ensureBuilt();
    // A negative index sets the mark on every position, including those past reg_max, and asks for
    // one full redraw instead of many single ones.
    if (i < 0) {
        for (auto& e : FmReg)
            e.mark = v;
        Fm.reg_redrawall = 1;
        return 0;
    }
    if (i >= Fm.reg_max)
        return -1;
    FmReg[i].mark = v;
    FmReg[i].redraw = 1;
    return 0;
}

void FM_SetRegFIRedraw() { Fm.reg_redrawall = 1; }

int FM_GetAniSelect()
{
    fm_ensureBuilt();
    // Returns the first line with a mark on either side; the blank line is not searched.
    for (int l = 0; l < Fm.ani_max; ++l)
        if (FmAni[l].main_mark || FmAni[l].sub_mark)
            return l;
    return -1;
}

int FM_SetAniSelect(int line, int side, int v)
{
    fm_ensureBuilt();
    if (line < 0 || line >= Fm.ani_max)
        return -1;
    FmAniLine& l = FmAni[line];
    // Zero clears both sides whatever side was given. Otherwise side 0 is the main, 1 the sub and
    // any other value both.
    if (!v)
        l.main_mark = l.sub_mark = 0;
    else if (side == 0)
        l.main_mark = v;
    else if (side == 1)
        l.sub_mark = v;
    else
        l.main_mark = l.sub_mark = v;
    l.redraw = 1;
    return 0;
}

int FM_GetAniMax(int line)
{
    fm_ensureBuilt();
    // Accepts ani_max itself, the blank line, which has one frame. With an empty list that line is
    // zeroed and gives 0.
    return line >= 0 && line <= Fm.ani_max ? FmAni[line].count : 0;
}

int FM_AnimationViewSel(int step)
{
    fm_ensureBuilt();
    if (Fm.ani_max <= 0)
        return -1;
    FmAniLine& l = FmAni[Fm.ani_lineid];
    // Moves by one frame whatever the size of the step, and a step of 0 counts as forward. At
    // either end nothing changes and the result is -1.
    const int next = l.current + (step < 0 ? -1 : 1);
    if (next < 0 || next >= l.count)
        return -1;
    l.current = next;
    NB_SetVar(3, l.frames[next].number);
    l.redraw = 1;
    return 0;
}

int FM_AnimationViewInput(int n)
{
    fm_ensureBuilt();
    if (Fm.ani_max <= 0)
        return -1;
    FmAniLine& l = FmAni[Fm.ani_lineid];
    int f = 0;
    // Stops at the first frame whose number reaches n, or at the last frame. With frames 3, 5 and
    // 9, an input of 6 selects 9, and so does 20.
    while (f < l.count - 1 && l.frames[f].number < n)
        ++f;
    l.current = f;
    NB_SetVar(3, l.frames[f].number);
    l.redraw = 1;
    return 0;
}

int FM_GetAniLines()
{
    fm_ensureBuilt();
    return Fm.ani_max;
}

const FmAniLine* FM_GetAniLine(int line)
{
    fm_ensureBuilt();
    // The line and its frames belong to this module and are freed at the next rebuild, so callers
    // must not keep the pointer across a model change.
    return line >= 0 && line <= Fm.ani_max && FmAni[line].frames ? &FmAni[line] : nullptr;
}

// Does not rebuild first, so after a model change it gives the old line until something else has
// brought the lists up to date.
int FM_GetAniLineID() { return Fm.ani_lineid; }
