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
