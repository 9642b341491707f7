#pragma once
// Status drawers of the M/E pages: the key set (type, parameters, edge, masks, video process,
// fill, source, processed key, transitions, priority), the wipe sets (patterns, positions,
// direction, pattern mix, modifiers, edge) and the misc and clip-transition sets, with their
// pane tables.
//
// Every drawer takes the live pane and returns 0, or -1 when it drew nothing or only the frame.
// The key, wipe and misc drawers remember the last pane they drew (one copy a drawer) and show
// it while a pane of the same paths has no value yet (a page of another bank or key shows
// nothing until its own values come); the clip-transition drawers draw from the pane's own
// values every time.
#include <SDL.h>

#include "widgets/st.h"

// ---- Pane tables (slot order as each drawer reads it).
extern const StatusDef st_me_key[];             // the key pages, 13 rows (two exclusive)
extern const StatusDef st_me_wipe[];            // the wipe pages, 12 panes
extern const StatusDef st_me_wipe_sub[];        // the SUB wipe pages, 5 panes
extern const StatusDef st_me_misc[];            // the Misc pages, 5 panes
extern const StatusDef st_me_misc_sub[];        // the SUB Misc Transition pages, 1 pane
extern const StatusDef st_me_misc_cliptrans[];  // the Clip Transition page, 3 panes
// The panes GL_ST_area_update_draw can mark; row 0 the dual-link processed-key pane.
extern const StatusSelCheck st_tbl_sel_check[];

// Registers the clip-transition touch drawers and the redraw table with the pane module. 0.
int ST_MeDrawers_Install();

// ---- Key pages.
int st_drw_me_key_type1(StatusPane* pane);
int st_drw_me_key_type2(StatusPane* pane);
int st_drw_me_key_edge(StatusPane* pane);
int st_drw_me_key_mainmask(StatusPane* pane);
int st_drw_me_key_submask(StatusPane* pane);
int st_drw_me_key_videoproc(StatusPane* pane);
int st_drw_me_key_type_keyfill(StatusPane* pane);
int st_drw_me_key_type_source(StatusPane* pane);
int st_drw_me_key_prockey(StatusPane* pane);
int st_drw_me_key_prockey_dpdl(StatusPane* pane);
int st_drw_me_key_ontrans(StatusPane* pane);
int st_drw_me_key_offtrans(StatusPane* pane);
int st_drw_me_key_priority(StatusPane* pane);

// ---- Wipe pages.
int st_drw_me_wipe_main_pattern(StatusPane* pane);
int st_drw_me_wipe_main_position(StatusPane* pane);
int st_drw_me_wipe_direction(StatusPane* pane);
int st_drw_me_wipe_pattern_mix(StatusPane* pane);
int st_drw_me_wipe_sub_pattern(StatusPane* pane);
int st_drw_me_wipe_sub_position(StatusPane* pane);
int st_drw_me_wipe_main_modify(StatusPane* pane);
int st_drw_me_wipe_sub_modify(StatusPane* pane);
int st_drw_me_wipe_mp2sub_modify(StatusPane* pane);
int st_drw_me_wipe_main_modify_2(StatusPane* pane);
int st_drw_me_wipe_sub_modify_2(StatusPane* pane);
int st_drw_me_wipe_edge(StatusPane* pane);
int st_drw_me_wipe_edge_2(StatusPane* pane);

// ---- Misc and clip-transition pages.
int st_drw_me_misc_transition(StatusPane* pane);
int st_drw_me_misc_video_proc(StatusPane* pane);
int st_drw_me_misc_key_priority(StatusPane* pane);
int st_drw_me_misc_next_key_priority(StatusPane* pane);
int st_drw_me_misc_key_assign(StatusPane* pane);
int st_drw_me_misc_cliptrans_bkgd(StatusPane* pane);
int st_drw_me_misc_cliptrans_clip(StatusPane* pane);
int st_drw_me_misc_cliptrans_indicator(StatusPane* pane);
// Thirteen lines of `width` pixels from (x, y) down, grey 150 to 90 and back. The last result.
int st_drw_me_misc_cliptrans_bar(int x, int y, int width);

// ---- Shared by the drawer groups.

// A transition rate of `rate` (decimal frames) as "[ss:ff]" when timecode is set and the frame
// rate is known, else "[%3s]" of the text. Writes at most size bytes.
void st_me_rate_text(char* out, int size, const char* rate, int timecode);
// The wipe pattern icon of a decimal pattern value: 1 to 3999 and loaded, else null.
SDL_Surface* st_me_pattern_icon(const char* value);
// The name of crosspoint button n (1 to 128) through the video (or key) assignment; null for
// a button out of range or an assignment without a name.
const char* st_me_xpt_name(int n, int key);
// The value's leading decimal number (0 for none, clamped to the int range).
int st_me_number(const char* value);
// The four priority rows "1" to "4" of a value of four positions (keys 1 to 4, the first size
// characters read), "Key1" to "Key4" in the rows their positions name; the row of shownKey
// (1 to 4, 0 none) inverted. -1 when the value does not have four fields.
int st_me_priority_rows(StatusPane* pane, int highlighted, const char* value, int size, int shownKey);

// The remembering step of a drawer: p is the pane to draw from (the pane, or the copy of the
// last one drawn of the same paths while the pane has no value yet); returns -1 when there is
// nothing of the pane's own items to draw.
#define ST_ME_REMEMBER(pane)                        \
    static StatusMemory st_me_memory;               \
    StatusPane* p = st_remember(pane, &st_me_memory); \
    if (!p)                                         \
        return -1
