#pragma once
// The colour corrector pages' frame and what every section page shares: the menu's tabs (of
// the operation-pages kit, opkit/ccr_tabs.h), the whole-corrector unity question, the section
// unities and the lists of knob values a unity reset changes (read again after it).
#include <initializer_list>

#include "base/message.h"
#include "pages/opkit/ccr_tabs.h"  // vf_ccr, hf_ccr
#include "widgets/pc.h"

// Id of the last whole-corrector unity question; an answer for another pane is ignored.
extern int Ccr_PaneID;

// The corrector of the page on screen ("CCR1" or "CCR2", its second menu name).
const char* Ccr_Name();
// The models with the combined clip page and one mask for both corrections (512, 1024).
bool Ccr_Model9444x();
// CCR2 pages in single-processor dual-link or 3D operation: their restricted buttons grey.
bool Ccr_Restricted();
// Greys (or enables) each button of the list.
void Ccr_Disable(std::initializer_list<int> ids, int disable = 1);

// The re-read lists, one "read" line a knob item, in their order. "ccr" is the corrector's
// name; the clip lists also take the section page that holds the clip items.
void ccr_read_analog_mask(const char* ccr);
void ccr_read_analog_inputprocess(const char* ccr);
void ccr_read_analog_primary(const char* ccr);
void ccr_read_analog_secondary(const char* ccr);
void ccr_read_analog_rgbclip(const char* ccr, const char* section);
void ccr_read_analog_luminanceprocess(const char* ccr);
void ccr_read_analog_output(const char* ccr);
void ccr_read_analog_outer(const char* ccr);
void ccr_read_analog_spot(const char* ccr);
void ccr_read_analog_yuvclip(const char* ccr, const char* section);
// The section page that holds the RGB (rgb true) or YUV clip items: the page on screen when it
// has them, else the clip page of the model.
const char* Ccr_ClipSection(bool rgb);

// One section unity of a page: its LOCAL button path, the unity command ("%s" the corrector,
// a second "%s" the section on screen) and the list read again after the pause.
enum CcrList { CCRL_INPUT, CCRL_PRIMARY, CCRL_SECONDARY, CCRL_RGBCLIP, CCRL_LUMPROC, CCRL_OUTPUT,
               CCRL_OUTER, CCRL_SPOT, CCRL_YUVCLIP, CCRL_NONE };
struct CcrUnity {
    const char* local;  // null ends the list
    const char* command;
    int list;           // CcrList
};
// What the page controllers share for LMSG_BTNSEL and LMSG_PANEQUIT: the whole-corrector
// unity button of the page word opens the question, a yes sends the unity, the pause and every
// re-read list; a section unity sends its command, "KW4WAIT#300" and its list. 1 when the
// message was one of these, else 0.
int Ccr_UnityMessage(const char* word, const CcrUnity* unities, int type, MsgArg ax, MsgArg bx);
