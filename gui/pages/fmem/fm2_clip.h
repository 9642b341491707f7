#pragma once
// The clip pages of the frame memory with folders: Recall (also the M/E Misc Clip Transition
// clip pages), Play with the trim, Record and Ancillary Enable. Other page groups may call the
// trim and recall helpers declared here.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern ButtonDef bt_fmem2_clip_recall[], bt_fmem2_clip_play[], bt_fmem2_clip_record[],
    bt_fmem2_clip_ancillaryenable[];
extern ListDef ls_fmem2_clip_record[];
extern KnobDef nb_fmem2_clip_recall[], nb_fmem2_clip_play[], nb_fmem2_clip_ancillaryenable[];
extern ProcDef pc_fmem2_clip_recall, pc_fmem2_clip_play, pc_fmem2_clip_record, pc_fmem2_clip_ancillaryenable;

// What the trim knows of one output, refreshed from the widget before every test.
struct FmPlayStatus {
    char name[8];  // a clip: "M" or "S" and the clip name; a still: its register name's first 5
    int clip;      // 1 when the output shows a clip
    int play;
    int lock;
};

struct Fm2ClipPlayState {
    int LoopEnable[8];
    int Select, Proc;
    FmPlayStatus FMPlayStatus[8];
    char Trim_Caption[2][16];
};
extern Fm2ClipPlayState Fm2ClipPlay;

struct Fm2ClipRecRecord {
    int boxmask, freeze, ext;
};
struct Fm2ClipRecState {
    Fm2ClipRecRecord ClipRec[2];  // by processor
    int RecordEnable;
    int Clip_onoff, Extclip_onoff;
    char FileName[12];
    int FrameNum;  // 0 "Undefined"; kept between visits
};
extern Fm2ClipRecState Fm2ClipRec;

// The frames a trim keeps, counted from the clip's last stored frame backwards (n = 1 is the
// last): frame n goes when n < tail or n > head. frames is the shown count F, start and stop
// the points (-1 not set), stored the clip's stored frames T of that side, skip the clip-skip
// mode (two stored frames a shown frame).
struct ClipTrimCounts {
    int tail, head;
};
ClipTrimCounts clip_trim_counts(int frames, int start, int stop, int stored, int skip);
// 0 when the points leave something and cut something (0 < d < F - 1), 1 when not.
int clip_trim_points_invalid(int frames, int start, int stop);

// Refreshes Fm2ClipPlay.FMPlayStatus from the widget.
void clip_trim_fmstatus();
// -1 no clip on output i, 1 points not usable, 0 usable.
int clip_trim_invalid(int i);
int clip_trim_play_status(int i);
int clip_trim_lock_status(int i);
// The question's result: 0 ask, -1 points, -2 playing, -3 locked, -999 nothing to trim.
int clip_trim_sel();
// After Yes: the deletions and then the recalls.
void clip_trim_sel_core();

// The recall of the current clip of the recall page.
void clip_recall_btn_sel();
int clip_recall_find_exec(const char* text);

// The room for a recording in frames: the larger free count, halved in pair mode, then
// rounded up to half in clip-skip mode.
int clip_record_room();
void clip_record_duration_core(const char* text);
void clip_record_name_core(const char* text);

// The Record page's steps, which the animation page takes with its own titles and state: the
// name keyboard (its title, the name it opens with, what takes the typed text); a typed name
// made a file name of at most 4 characters (false, said in a box, when nothing is left); that
// name sent as the record name; the duration entry of at most room frames; and Start (record
// 1) or Stop (0) of a recording of frames, refused with a pane when the clips are full.
void clip_record_name_ask(const char* title, const char* name, void (*done)(const char*));
bool clip_record_name_take(const char* text, char (&name)[8]);
void clip_record_name_send(const char* name);
void clip_record_duration_ask(const char* title, int room, void (*done)(const char*));
void clip_record_start(int record, int frames);

// The program-start state of the pages (tests).
void Fm2Clip_Reset();

// The page rows of the clip pages, the eight M/E clip pages included.
extern const PageRecord PageRows_Fmem2Clip[];
