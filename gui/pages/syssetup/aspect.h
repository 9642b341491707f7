#pragma once
// Engineering Setup > System > Format > Aspect (0x73130001) and its two sub-pages Switcher
// Aspect (0x73130002) and FXU Aspect (0x73130003): the screen aspect (16:9 or 4:3) of every
// section of my switchers and every channel of my effects units. The three pages share three
// tables, each with an edited and a tally copy, and show all three lists; each edits through
// its own list. Only the Aspect page clears and executes.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum : PageId { ASPECT_PAGE = 0x73130001, SWRASPECT_PAGE = 0x73130002, FXUASPECT_PAGE = 0x73130003 };

enum { ALINE_ROWS = 4, SWRASPECT_ROWS = 4, FXUASPECT_ROWS = 8 };
// The lists: the lines, the switcher sections and the effects-unit channels.
enum { ASPECT_LIST_LINE = 2, ASPECT_LIST_SWR = 3, ASPECT_LIST_FXU = 4 };

// A switcher with the names of its four effects units (in its assignment's order; "--" for an
// empty place) and the aspect of the whole line ("16:9", "4:3", "Independ"; "-" not known).
struct AspectLineEntry {
    char swr[16];
    char fxu[4][16];
    char aspect[16];
};
// M/E-1, M/E-2, M/E-3, P/P and User.
struct SwitcherAspectEntry {
    char name[16];
    char aspect[5][8];
};
// CH1 to CH4.
struct FxuAspectEntry {
    char name[16];
    char ch[4][8];
};

extern AspectLineEntry ALine[ALINE_ROWS], ALine_tly[ALINE_ROWS];
extern SwitcherAspectEntry SwrAspect[SWRASPECT_ROWS], SwrAspect_tly[SWRASPECT_ROWS];
extern FxuAspectEntry FxuAspect[FXUASPECT_ROWS], FxuAspect_tly[FXUASPECT_ROWS];
extern int ALineMax, ALineSelect, ALine_Chg;
extern int SwrAspectMax, SwrAspectSelect, SwrAspect_Chg;
extern int FxuAspectMax, FxuAspectSelect, FxuAspect_Chg;

// The tables made anew from my devices (the lines from the switchers' assignments; switcher and
// unit rows keep their values by name), then the line aspects completed.
void aline_create();
void swraspect_create();
void fxuaspect_create();
// The two tallies (six and five comma fields), callable without a page on screen.
void swraspect_list_tly(const char* value);
void fxuaspect_list_tly(const char* value);
// Each line's aspect from its switcher's sections and its units' channels: "Independ" when
// they differ, else the switcher's M/E-1.
void aline_aspect_complete();
// My effects unit of this name has model type 32 (it runs two channels); has its
// dual-processor flag set. 0 for a name none of my units has.
int isHNQ9264E(const char* name);
int isDualProc_DualLink_FXU2(const char* name);
// A unit of mine named so runs two channels only (model type 32, or the installation in
// 1080p 3G).
bool aspect_two_channel(const char* name);
// The tables, counts, selections and change flags emptied (tests, start).
void Aspect_Reset();

extern ListDef ls_engsetup_system_format_aline[], ls_engsetup_system_format_aline_4fxu[];
extern ListDef ls_engsetup_system_format_switcher[], ls_engsetup_system_format_switcher_4fxu[];
extern ListDef ls_engsetup_system_format_fxu[], ls_engsetup_system_format_fxu_4fxu[];
extern ButtonDef bt_engsetup_system_format_aline[], bt_engsetup_system_format_switcher[],
    bt_engsetup_system_format_fxu[];
extern KnobDef nb_engsetup_system_format_aline[], nb_engsetup_system_format_switcher[],
    nb_engsetup_system_format_fxu[];
extern ProcDef pc_engsetup_system_format_aline, pc_engsetup_system_format_switcher, pc_engsetup_system_format_fxu;
// (Their page rows stand with the Format pages' rows, PageRows_Format.)

