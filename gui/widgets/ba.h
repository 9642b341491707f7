#pragma once
// Object type BA: the page frame every page shares. Background, the sunken work area, the top
// bar (Page button with the page number and the access lamps, title bar with the menu path,
// Back and Fwd, the Main/Sub switch of M/E pages, the top-right area) and the two bottom
// corners (Default Recall or Lock Item Select, Prev or Parent). Three variants: normal,
// key-frame timeline and File, chosen by the page's BaseDef.
#include <cstdint>

#include "base/message.h"

// One frame record (a single record, not a table).
struct BaseDef {
    int32_t kind;       // 1 main, 2 sub, 3 key-frame timeline, 4 File main, 5 File sub
    int32_t prev_mode;  // 1: "Prev" goes to the previous page; 2: "Parent" to the parent page
    int32_t reserved[7];
    int (*create)(int parent);  // draws the frame; called with the slot argument
    MessageProc proc;           // the frame's message handler
};

// The five frames; the slot argument of a sub page is its parent page id (0 on main pages).
extern BaseDef base_main, base_sub, base_kf_tl, base_file_main, base_file_sub;

// Null clears the stored functions (1). Otherwise stores the record, turns Default Recall off
// and draws the frame with the argument (0).
int BA_Create(void* definition, int argument);
// The stored frame's handler (MSG_TICK, MSG_DOWN and the frame's local messages); 0 always.
int BA_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

int ba_create_normal(int parent);
int ba_proc_normal(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int ba_create_kf_tl(int parent);
int ba_proc_kf_tl(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int ba_create_file(int parent);
int ba_proc_file(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// Default Recall: while on, buttons, bottom tabs and pattern selectors ignore touches and the
// left tabs send "default" lines. Switching requests the button's redraw. 0.
int BA_SetDefaultButton(int on);
int BA_IsDefaultButton();
// The Page button's pushed look (the page-jump window holds it while open). 0.
int BA_SetPagebtn(int on);
// Access lamps: set the flag and draw the lamp at once. 0.
int BA_SetUsbAccess(int on);
int BA_SetFtpAccess(int on);
int BA_SetHDDAccess(int on);
// Both lamps with screen update; only the lit ones without update (a page being redrawn). 0.
int BA_AccessDraw();
int BA_AccessDraw_s();
// Requests the title bar's redraw on the next tick. 0.
int BA_RedrawTitle();
// "ERROR" in the title bar at once while the error popup is on. 0.
int BA_DrawError();
// The register-category group of the File pages' region area; requests its redraw. 0.
int BA_SetRegionGrp(int group);
// Requests the menu macro area's redraw where the recording editor shows it. 0.
int BA_RedrawMenuMacro();
// Writes the locked marks of the set-up menu to the lock file; when that
// fails, the error list says so and the error information page is requested. 0 or -1.
int lockitemselect_save();

// Press look of every frame button, in milliseconds.
#define BA_PRESS_MS 150

// Set while the error popup is up (the screen saver stays off meanwhile); the number of status
// entries in error. Written by the self-diagnosis.
extern int GL_ErrorPopup_On;
extern int GL_ErrorExist;
