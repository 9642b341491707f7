#pragma once
// Shared state and helpers of the button module's files (bt*.cpp); not for other modules.
#include <cstdint>

#include "widgets/bt.h"

struct ButtonModuleState {
    int32_t NBAssign;      // id of the knob column's owner, -1 none
    int32_t PushedButton;  // id of the last touched button, -1 after every BT_Create
    int32_t MinX, MinY, MaxX, MaxY;  // bounding box of the set
    int32_t RedrawAll;     // group frames to be redrawn on the next tick
    uint32_t generation;   // grows with every BT_Create: loops stop when a callback rebuilt the set
};
extern ButtonModuleState BT;

// Number of live buttons (up to the end mark).
int bt_count();
// True for a path that stays in the program ("LOCAL" as its first five characters).
bool bt_is_local(const char* path);
// Builds the button's knob set: special_knob for words 0 to 255, else the KnobDef table.
void bt_build_knob(ButtonRecord* b);
// Makes the button the knob owner (remembered in the page record), builds its set unless the
// word is -1, and marks the old owner dirty.
void bt_take_knob(ButtonRecord* b);
// Releases the column when the button owns it and empties it.
void bt_release_knob(ButtonRecord* b);
// Marks every button with this id dirty.
void bt_mark_dirty(int32_t id);
// Fills the slot's path ("~" expanded), defined value and hash from "path#value" (null:
// an empty slot); the tallied value and condition flag are left alone.
void bt_parse_command(ButtonSlot& slot, const char* command);
// First button with this id, null for none.
ButtonRecord* bt_find(int32_t id);

// Drawing pieces shared by the drawers of bt_draw.cpp and bt_special.cpp.
struct SDL_Surface;
// Black on lit faces (on or third look), grey when disabled, else white.
unsigned bt_text_colour(const ButtonRecord* b);
// The toggle face by enable, press and state (third look included).
SDL_Surface* bt_toggle_face(const ButtonRecord* b);
// The execute face; colour, when given, turns black while pressed.
SDL_Surface* bt_execute_face(const ButtonRecord* b, unsigned* colour);
// The face a normal drawer puts up for the button now (null for a type without one), and
// where its caption goes: font, offset from the top, centred or wrapped from the left.
SDL_Surface* bt_face(const ButtonRecord* b, int* font = nullptr, int* offset = nullptr, bool* centred = nullptr);
// The caption wrapped within the face from offset (an icon name through draw_icon).
// The font a caption is drawn in on a face faceWidth pixels wide: the face's font, or the small
// font 1 for a single word (no blank, no line break) that would not fit the face whole in it.
int bt_caption_font(const char* text, int font, int faceWidth);
void bt_draw_caption(ButtonRecord* b, SDL_Surface* face, int offset, int font, unsigned colour);
// Updates the button's rectangle on screen and clears its dirty flag.
void bt_draw_finish(ButtonRecord* b);
// A cut-off button is only background: true when it was drawn so.
bool bt_draw_cutoff(ButtonRecord* b);
