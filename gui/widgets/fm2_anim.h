#pragma once
// The animation list of the frame-memory widget: the stills of a folder grouped into
// animations (names sharing their first five characters, the characters after them numbering
// the frames), one line an animation, with its current frame and the main/sub selection.
#include <cstdint>

struct Fm2AniFrame {
    int32_t frame;  // frame number
    int32_t still;  // still index in the model
};

struct Fm2AniLine {
    int32_t frames;
    int32_t current;  // index into frame
    uint8_t main_selected, sub_selected;
    uint8_t main_pressed, sub_pressed;  // ms left, 0 to 150
    uint8_t redraw;
    Fm2AniFrame* frame;  // heap, frames entries, in still order
};

extern Fm2AniLine* Ani;
extern int Ani_max, Ani_topline, Ani_lineID, Ani_redrawall;

// Rebuilds the list for a folder; the result of applying the selection to line 0 (0, or -1
// without lines).
int FM2_AnimationSetData(int folderId);
void FM2_AnimationDestoryData();
// A step text: 0 or more the next frame of the current line, negative the previous one. -1
// without lines or at the end.
int FM2_AnimationViewSel(const char* step);
// The current line's first frame numbered at least frame becomes current; -1 without lines.
int FM2_AnimationViewInput(int frame);
int FM2_GetAniMax(int line);
int FM2_GetAniSelect();
int FM2_SetAniSelect(int line, int side, int value);
// Applies the selection to the current line after a pair change (old, new pair state).
int ani_set(int oldPair, int newPair);
