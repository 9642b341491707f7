#pragma once
// State of the Animation Record page, kept between visits as the tallies leave it.

struct Fm2AnimationRec {
    int boxmask;  // box mask on
    int enable;   // freeze enable on
};

struct Fm2AnimationState {
    Fm2AnimationRec rec[2];  // by processor
    int RecordEnable;        // the current processor's freeze enable on, the mask processor's box mask off
    int AnmFrameNum;         // duration in frames, 0 "Undefined" (as long as there is room)
    char AnmFileName[12];
    int local_clip_filename_draw;
};
extern Fm2AnimationState Fm2Animation;

// Frames the free registers hold for a recording (halved in pair mode, and again in clip
// skip mode, rounding up).
int animation_room();
// 1 when the room is too small to record at all: Record and Stop stay disabled.
int animation_room_blocked();
// The duration window's answer: a timecode, or "T" and a change of the current duration.
void animation_duration_sel_core(const char* text);
void Fm2Animation_Reset();

// State of the Create Key Frame page.
#include <cstdint>
struct Fm2CreateKfState {
    uint32_t FMUserReg[8];  // user region (1..8) of FM1..FM8, 0 none
    int KFRegNo;            // key-frame register, 0..98
    int KFClipMode;         // 0 create, 1 append
    char KFName[12];        // register name of the chosen animation
    int KFTotal;            // its frames, doubled in pair mode
    int KFClipCnt;
    int Create_PaneID, CreateKF_PaneID;
};
extern Fm2CreateKfState Fm2CreateKf;
void Fm2CreateKf_Reset();
