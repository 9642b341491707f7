#pragma once
// The drawing routines the status pane draw functions share: the frame and name of a pane, a
// text or image in its centre, a text under it, lists of texts and of label and value rows,
// the grey-out overlay, and the centre pictures (square, mask box, wipe position, effects-unit
// channel cards and bricks, the combiner diagrams of the global effect panes).
//
// Coordinates are relative to the pane's rectangle. They draw with the draw-only TDL functions
// and never update the screen (st_drw_update_status aside); texts are white in font 3, or in
// font 1 while s_font is set, unless a routine says otherwise. Null texts draw nothing.
#include <SDL.h>

#include <cstdint>

#include "widgets/st.h"

#define ST_COL_FRAME 0x100E18u
#define ST_COL_INNER 0x4D4D4Du
#define ST_COL_HIGHLIGHT 0xE48B1Bu
#define ST_COL_TEXT 0xFFFFFFu
#define ST_COL_INVERTED 0x000000u
#define ST_COL_SHADOW 0x808080u

// The list handed to the list routines; the caller fills it (all zero to start).
struct StatusItemList {
    int32_t count;           // rows, 0 to 4
    const char* label[4];    // texts of st_drw_status_strings, labels of the value routines
    const char* value[4];    // values of the value routines
    int32_t inverted[4];     // 1: black on white
    int32_t grey[4];         // 1: covered with the grey-out overlay
    int32_t highlighted;     // 1: the pane is highlighted (overlay colour)
    int32_t value_left;      // out: screen x where the value column starts
    int32_t value_right;     // out: screen x where it ends
};

// The font of pane texts and its pad (8 for font 3, 6 for font 1).
int st_font();
int st_font_pad();
// (bgc_red << 16) | (bgc_green << 8) | bgc_blue.
unsigned st_highlight_colour();

// Outer frame, inner frame (orange when highlighted), fill (highlight colour or black) and
// the name at (7, 7) in font 3. 0.
int st_drw_background_areaname(StatusPane* pane, int highlighted, const char* name);
// The name alone at (7, 7), font 3. 0.
int st_drw_areaname_strings(StatusPane* pane, const char* name);
// An image (or null) at (20 + dbpost_x, 20 + dbpost_y) and a text (or null) centred in the
// central square, on two lines from 13 characters. 0.
int st_drw_bmpimage_strings(StatusPane* pane, SDL_Surface* image, const char* text);
// One or two centred lines across the pane at mid height. 0.
int st_drw_status_strings_wide(StatusPane* pane, const char* text, int inverted);
// One centred line under the central square. 0.
int st_drw_under_strings(StatusPane* pane, const char* text, int inverted);
// Up to four left-aligned rows of list->label. 0; -1 for a null list.
int st_drw_status_strings(StatusPane* pane, StatusItemList* list);
// Up to four rows label "=" value; writes the value column into the list. 0; -1 for null.
int st_drw_status_values(StatusPane* pane, StatusItemList* list);
// As st_drw_status_values with ":" and the values at a fixed pitch of 7 pixels.
int st_drw_status_values_keyAssign(StatusPane* pane, StatusItemList* list);
// The grey-out overlay below the name, or over the lower part only. 0.
int st_drw_recoats_grayout(StatusPane* pane, int highlighted);
int st_drw_recoats_grayout_under_strings(StatusPane* pane, int highlighted);
// Updates the pane's rectangle (for drawers that update by themselves). 0.
int st_drw_update_status(StatusPane* pane);

// Splits a pane text for two lines: from 13 characters at the first blank among the
// characters 1 to 8 (the blank dropped), else after the fourth character; each line at most
// 15 characters. honourLF: a line break splits first, whatever the length. 1 with two lines
// (first, second filled), 0 for one line (first holds the text, cut to 15 when honourLF).
int st_split_lines(const char* text, int honourLF, char first[16], char second[16]);

// Two lines centred between x1 + 49 -/+ (the wider line + 4) / 2, kept inside the central
// square, at y1 + 33 and below. 0.
int st_drw_square_two_lines(StatusPane* pane, const char* first, const char* second, unsigned colour);

// ---- Centre pictures.

// The central square (26, 26)-(73, 61), outlined or filled (inverted), with a text on one or
// two lines ("\n" splits first). 0.
int st_drw_center_image_square(StatusPane* pane, const char* text, int inverted);
// A box inside the square by percent of its half sizes (top > bottom, right > left, -100 to
// 100), white, or in the highlight colour when inverted. 0.
int st_drw_center_image_effect_mainmask_box(StatusPane* pane, int inverted, double top,
                                            double left, double right, double bottom);
// The wipe position cross, x and y from -200 to 200. 0.
int st_drw_center_image_wipe_position(StatusPane* pane, int x, int y);
// One outlined channel card, and the same under the grey-out overlay. 0.
int st_drw_center_image_ch_out_off(StatusPane* pane, int highlighted, int channel);
int st_drw_center_image_ch_combine(StatusPane* pane, int highlighted, int channel);
// Card codes: bits 0 to 3 the channel (0: no card), bit 7 the top card (filled white), bit 6 a
// shadow card (filled grey); others are outlines. Three cards, or four when the fourth has a
// channel, the first in front. 0.
int st_drw_center_image_ch_out_priority(StatusPane* pane, int highlighted, int first, int second,
                                        int third, int fourth);
// A brick of three channels from the code's channel (top, front, right faces). 0.
int st_drw_center_image_ch_out_brick(StatusPane* pane, int highlighted, int code, const char* text);
// A smaller brick and a fourth card, with a text under the brick. 0.
int st_drw_center_image_ch_out_brick_4ch(StatusPane* pane, int highlighted, int code,
                                         const char* text);
// Combiner diagrams of the global effect panes. flags: bits 4 to 7 a combiner starting at
// row 0 to 3, bits 0 to 3 its span of 1 to 4 rows; trail mask bit k a trail on row k, kinds
// bit k "KF Strb", bit k + 4 "Wind"; pre mask bit k the trail before the combiner. 0; -1 for
// a group out of range.
int st_drw_center_image_globaleffect_combiner_trail(StatusPane* pane, int group, int flags,
                                                    int trail, int kinds, int pre, const char* text);
int st_drw_center_image_globaleffect_combiner_trail_e(StatusPane* pane, int flags, int trail,
                                                      int kinds, int unused, const char* text);
// group 0 (channels 1 to 4) or 2 (5 to 8), each array one word per processor pair.
int st_drw_center_image_globaleffect_combiner_trail_st_dp(StatusPane* pane, int group,
                                                          const int flags[2], const int trail[2],
                                                          const int kinds[2], const int pre[2],
                                                          const char* text);
int st_drw_center_image_globaleffect_combiner_trail_3D(StatusPane* pane, int group, int flags,
                                                       int trail, int kinds, int pre,
                                                       const char* text);
