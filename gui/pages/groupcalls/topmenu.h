#pragma once
// The top menu page (0x00110000, pages/top/) and the titled group frame that the favourites
// pages (pages/macros/) share.

#include "widgets/vf.h"

#define TOPMENU_FIELDS 28

// The top menu's left tabs, shared by the favourites pages.
extern VFDef vf_top_menu[];

// Field index 0 to 27 under the point (ends included), -1 for none (the gaps between fields).
int TopMenu_FieldAt(int x, int y);
// Top menu name of a field ("" for the empty fields), null for an index out of range.
const char* TopMenu_FieldName(int i);
// Ticks left of the highlighted field's lit look (0 none).
int TopMenu_PushRedraw();
// A frame titled in font 3 round the block (top, left, right, bottom), drawn in the colour
// and updated on screen. Callers pass the block widened by 3 on every side.
void Button_Frame_drow(int top, int left, int right, int bottom, const char* title,
                       unsigned colour);
