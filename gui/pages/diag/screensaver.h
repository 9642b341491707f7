#pragma once
// Page 5829.1 "Screen Saver Setup": the screen saver's pattern, speed and picture time, the ten
// source names it shows and the folder of its pictures, and a preview. The settings are kept
// here and read by the screen saver; nothing is stored in a file or sent to the daemon.
#include "base/message.h"

#define PAGE_SCREENSAVER_SETUP 0x58290001u

// Settings (the set-up page writes them, the screen saver reads them).
extern int GL_ScreenSaverPTN_Mode;        // pattern 0 to 17; 0 the classic picture
extern int GL_ScreenSaverVariable_speed;  // 0 to 9: the fade step of the image patterns
extern int GL_ScreenSaverPath_Time;       // seconds an image stays
extern char GL_Scr_disp_name[10][64];     // names the patterns show (not always terminated)
extern char GL_Scr_disp_ImagePath[64];    // board folder of the images SSrc_<n>.<ext>
extern int GL_SSver_PVW;                  // 1: start at once as a preview (cleared by the saver)

// Page state: the selected source row; 1 when the path box is redrawn on the next tick.
extern int src_select_idx, ssrc_disp_draw_f;

int pc_screen_saver_setup_create(int flag);
int pc_screen_saver_setup_proc(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);
// The keyboard windows' results: the selected source name and the picture folder. An empty
// text stores one blank; a longer one is cut to 63 characters.
void src_rename_set_exec(const char* text);
void src_imagepath_set_exec(const char* text);
// Draws and updates the path box. 0.
int Scr_disp_ImagePath_Redraw();
// Page state back to its start (tests; the settings belong to the saver's reset).
void ScreenSaverSetup_Reset();
