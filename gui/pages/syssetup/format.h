#pragma once
// Engineering Setup > System > Format (0x73130100): the system signal format, the reference
// input of every switcher and effects unit of my installation, and the 3D mode. The table keeps
// an edited and a tally copy of one row a device; Execute sends the video format of every
// device (the installation restarts) or only the references.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// The variant with format converters (0x73130200) is shown where a switcher of mine has them.
enum : PageId { FORMAT_PAGE = 0x73130100, FORMAT2_PAGE = 0x73130200 };

enum { FORMAT_ROWS = 16 };

// One device row; every field NUL-terminated text, "-" while not reported.
struct FormatEntry {
    char device[16];
    char rate[16];
    char line[16];
    char aspect[16];  // empty for panels, "Independ" when the sections differ
    char reference[24];
    char signal[16];
    char fc1[16];
    char fc2[16];
};
extern FormatEntry Format[FORMAT_ROWS], Format_tly[FORMAT_ROWS];
extern int FormatMax, FormatSelect;
// What Execute does: 0 nothing, 1 a signal format differs, 2 only converter formats differ,
// 3 only references differ.
extern int Format_Chg;
extern char VideoFormatPNLCmd[64];
extern int Popup_PaneID;

// Names by code: the rates and active lines of the table, the signal formats by popup position.
extern const char* const RateInfo[5];
extern const char* const AlineInfo[6];
extern const char* const SignalInfo[16];
extern const char* const SignalInfo_9444X[16];

// The signal format of a rate and a line ("-" for a pair without one).
const char* Format_SignalOf(const char* rate, const char* line);
// Position of a signal name in SignalInfo / SignalInfo_9444X, -1 when none.
int format_get_formatid(const char* signal);
int format_get_formatid_9444x(const char* signal);

// The table rebuilt from my devices (a device keeps its row's values when it moves). 0.
int format_init();
// The tallies of the page (the page's handlers, callable without the page on screen).
void format_videoformat_tly(const char* device, const char* value);
void format_reference_tly(const char* device, const char* value);
void format_swraspect_tly(const char* value);
void format_fxuaspect_tly(const char* value);
// The edited copy after a signal-format choice (popup button id 1 to 14; others ignored).
void format_signalformat_change(int id);
// Converter formats: a signal name to its line, frequency and scan codes (255 each for a name
// without codes); codes to a name (" " for codes without one; a static buffer); two names to six
// codes; the nine codes of both converters and the signal format as "%d,...".
void format2_set_param(const char* name, int codes[3]);
const char* format2_get_fcformat(int line, int freq, int scan);
void format2_set_fcformat(const char* fc1, const char* fc2, int codes[6]);
void format2_set_fcsignalformat(const char* fc1, const char* fc2, const char* signal, char* out, int size);
// A switcher's converter tally (six codes).
void format2_fcformat_tly(const char* device, const char* value);
// The converter page's signal-format choice: the converters held to what the new format allows,
// then the rows as format_signalformat_change.
void format2_signalformat_change(int id);
// Table, selection and change flag emptied (tests, start).
void Format_Reset();

// The signal-change Execute's wait: 300 queue writes 9 ms apart.
enum { FORMAT_EXEC_STEPS = 300, FORMAT_EXEC_DELAY_MS = 9, FORMAT_REF_DELAY_MS = 1000 };

extern ListDef ls_engsetup_system_format[];
extern ButtonDef bt_engsetup_system_format[];
extern KnobDef nb_engsetup_system_format[];
extern ProcDef pc_engsetup_system_format;
extern ListDef ls_engsetup_system_format2[];
extern ButtonDef bt_engsetup_system_format2[];
extern ProcDef pc_engsetup_system_format2;

extern const PageRecord PageRows_Format[];
