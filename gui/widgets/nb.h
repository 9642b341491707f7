#pragma once
// Object type NB: the knob column at the right edge of the page.
//
// Up to ten knobs from a KnobDef table, five shown at a time in layers of five that the
// column title steps through. A knob shows the tallied value of its path and changes it by
// wheel, slider drag, the knob input window or the panel's physical knobs; the knobs of the
// shown layer are assigned to the panel's knobs with "assign Knob<n>#<path>".
#include <cstdint>

#include "base/message.h"

#define NB_MAX 10
#define NB_PATH_SIZE 1024
#define NB_TITLE_SIZE 256
#define NB_HOLD_MS 500           // a local change is shown this long before the tally returns
#define NB_TITLE_PRESS_MS 150
#define NB_LAYER_MEM 256

// Value formats of a knob.
enum KnobFormat {
    NBF_1DEC = 1,
    NBF_2DEC = 2,
    NBF_4DEC = 4,
    NBF_INT = 16,
    NBF_TIMECODE = 32,  // a frame count shown as timecode
};

// One record of an nb_ table; the table ends at the first record whose id is 0 or below.
struct KnobDef {
    int32_t id;           // layer in bits 4 to 7, place 1 to 5 in bits 0 to 3
    const char* caption;  // may hold "\n" for two lines
    int32_t format;       // KnobFormat
    double min;           // value at the slider's left end (may be above max: reversed)
    double max;           // value at the right end
    // "~" for the page's menu path, "$" for the column title; "" for none.
    // "Panel@Common@Knob<n>": the value lives here and the page gets it as LMSG_KNOBVAR;
    // "LOCAL@<panel knob path>": detents reach the page as LMSG_KNOBDIFF; "LOCAL...": the
    // page owns the value; any other path is the daemon's.
    const char* path;
    double knob_scale;  // panel detents per unit of value (panel knob paths)
};

struct KnobRecord {
    int32_t id;
    const char* caption;
    int32_t format;
    double min, max, knob_scale;
    int32_t redraw;
    char path[NB_PATH_SIZE];  // decoded
    int32_t hash;             // of the path, or of the part after "LOCAL@"
    double value;             // working value: the next step starts from it
    int32_t valid;            // a value is known
    double shown;             // shown while a local change is held
    int32_t editing;          // a local change is held
    int32_t hold_ms;          // left of the hold
    const char* text;         // shown in place of a timecode (format 32 with min below 0)
};

// The live column: up to ten knobs and the end mark (id 0 or below).
// The empty knob column of a page that creates its knobs itself.
extern KnobDef nb_non[];
extern KnobRecord Knob[NB_MAX + 1];

// Value text of the selected knob, for the knob input window.
extern char GL_KnobSetVar[256];
// 1 while a panel knob turn is handed to the page (the menu macro recorder skips meanwhile).
extern int GL_MM_Knob_Protcol;

// Replaces the column with the table's knobs ("$" in their paths stands for the title, null
// gives ""). Null or -1 only takes the old column down and returns 1; else 0.
int NB_Create(void* table, const char* title);
// The page table's create function: a slot's integer carries no title, so the column gets none.
int NB_CreateFromSlot(void* table, int argument);
// MSG_TICK, MSG_DOWN, MSG_UP, MSG_MOTION, MSG_TALLY, MSG_WHEELUP, MSG_WHEELDOWN; 0 always.
int NB_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// NB_Create without "add" lines; the next NB_Create then sends no "remove" lines.
int NB_Create_NoAdd(void* table, const char* title);
// The empty column with an empty title.
int NB_CreateBlank();

// Operations by full knob id: -1 (nothing changed) for an id that no live knob has, else 0.
int NB_SetSelect(int id);  // 0: none selected; always 0
int NB_SendValue(double value);              // the selected knob; -1 when none
int NB_SendValue2(int id, double value);
int NB_SendTrimValue(double difference);     // value + difference, within the range
int NB_AddMinMax(int id, double min, double max);
int NB_SetMinMax(int id, double min, double max);
int NB_SetVar(int id, double value);
int NB_SetStrVar(int id, const char* text);  // the pointer is kept
int NB_SetDispVar(int id, double value);
int NB_SetCaption(int id, const char* caption);  // the pointer is kept
int NB_InvalidVar(int id);
int NB_SetCommand(int id, const char* path);
int NB_SetCommand_NoAdd(int id, const char* path);
int NB_PushTable(const KnobDef* record);   // -1 when ten knobs are live
int NB_PopTable();                         // -1 when no knob is live
int NB_PushTable2(const KnobDef* record);  // -1 also when that id and caption are live
int NB_PopTable2(const KnobDef* record);   // -1 when no live knob has that id and caption
int NB_GetLayer();
// First knob captioned so: its path (size bytes at most) and shown value; its id, -1 when none.
int NB_GetKnob_info(const char* caption, char* path, double* value, int size);
const char* NB_GetTitle();

// Value text as the column shows it; false (buffer emptied) for a format it does not know.
bool NB_VarText(int format, double value, char* buffer, int size);
