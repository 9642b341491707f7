#pragma once
// Object type PS: the wipe pattern selector. The switcher's wipe patterns in seven layers of
// 24 (or 25) icons with layer buttons below the grid; a touch sends "put <path>#<pattern>",
// the tally lights the pattern, shows its layer and puts its knob table into the knob column.
#include <SDL.h>

#include <cstdint>

#include "base/message.h"
#include "widgets/nb.h"

#define PS_LAYERS 7
#define PS_PLACES 25
#define PS_PATH_SIZE 1024
// The argument that makes the selector offer 25 patterns a layer.
#define PS_ARG_25 4116
// `knobs` value standing for the effects-unit mask tables chosen by signal format and aspect.
#define PS_KNOBS_FXU_MASK ((const KnobDef*)1)

// Definition record (one record, not a table).
struct PtnSelectDef {
    int32_t layers;          // 0: no layer buttons
    const char* path;        // expanded with DecodeCommand
    const KnobDef* knobs;    // for patterns without a table of their own; null: blank column
    const char* knob_title;  // column title for `knobs`
};

// The live selector.
struct PtnSelectRecord {
    int32_t layers;  // -1 while no selector is up
    char path[PS_PATH_SIZE];
    const KnobDef* knobs;
    const char* knob_title;
};

struct WipePatternEntry {
    int32_t pattern;        // 0: an empty place
    const KnobDef* knobs;   // the pattern's own knob table, or null
    SDL_Surface* icon;      // graphics/ptn/<pattern>.png, loaded once a run
};

// Module state, as the selector keeps it between messages.
struct PsState {
    int32_t MaxPattern;  // 24, or 25 with PS_ARG_25
    int32_t Layer;       // shown layer
    int32_t Select;      // tallied pattern, -1 after creation
    int32_t Layer_redraw, Select_redraw;
    int32_t Select_pushed[PS_PLACES];  // milliseconds left of each place's press look
    int32_t IsInit;                    // icons loaded
};

extern PtnSelectRecord PtnSelect;
extern WipePatternEntry WipePattern[PS_LAYERS][PS_PLACES];
extern const char* const LayerName[PS_LAYERS];
extern PsState PS_State;

// Knob tables of the patterns that carry their own.
extern KnobDef nb_me_wipe_ptn49[], nb_me_wipe_mosaic1[], nb_me_wipe_mosaic3[];
extern KnobDef nb_me_wipe_random273[], nb_me_wipe_dust274[];
// The effects-unit mask tables: SD 4:3, SD 16:9, HD 4:3, HD 16:9.
extern KnobDef nb_fxu_videomodify_mask_ptnsel1[], nb_fxu_videomodify_mask_ptnsel2[];
extern KnobDef nb_fxu_videomodify_mask_ptnsel3[], nb_fxu_videomodify_mask_ptnsel4[];

// With a PtnSelectDef: sets the selector up and subscribes its path; 0. With null: takes the
// selector down (its path unsubscribed when one was up); -1.
int PS_Create(void* definition, int argument);
// MSG_TICK, MSG_DOWN, MSG_TALLY; 0 always.
int PS_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// Geometry of place i and of layer button i (top left corners).
int PS_PlaceX(int i);
int PS_PlaceY(int i);
int PS_LayerX(int i);
int PS_LayerY(int i);
