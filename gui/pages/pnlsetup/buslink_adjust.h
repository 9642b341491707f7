#pragma once
// The three adjust pages of the External Bus Link group: Link Matrix Adjust (a matrix's source
// and destination windows and its level), Link Table Adjust (which window source each main
// crosspoint button of the current link's matrix selects) and Link Bus Adjust (the current
// link's master bus and linked destination). Like the External Bus Link page they keep no
// edited copy: each set sends the last reported row with the one value chosen.
#include <cstdint>

#include "pages/pnlsetup/buslink.h"

enum {
    BUSLINK_TABLEADJ_PAGE = 0x73210005,
    BUSLINK_XPT = 128,          // main crosspoint buttons of a link table
    BUSLINK_NO_TEXT = 4,        // "1" .. "128"
};

// The main crosspoint sources by button: number text and name.
extern BuslinkName Buslink_Xptsrc[BUSLINK_XPT];
// The link table of the shown matrix by main button: the button's number text, its video and
// key source rows of Buslink_Xptsrc, and the window position (1 to 128) it selects as text.
struct BuslinkXptAssign {
    char no[BUSLINK_TEXT];
    int32_t video;
    int32_t key;
    char link[BUSLINK_TEXT];
};
extern BuslinkXptAssign Buslink_Xptassign[BUSLINK_XPT];

// Link Matrix Adjust: the matrix shown (0 to 7) and the level Level Set sends.
extern int CurrentMatrix1, TmpMatrixLevel1;
// Link Table Adjust: its link and the matrix index of that link (-1 until one is read).
extern int CurrentLink1, CurrentMatrix2;
// Link Bus Adjust: its link, its matrix index, and whether a Linked Dest Set waits for its
// answer (the answer then leaves the internal bus list where it is).
extern int CurrentLink2, CurrentMatrix3, LinkedDestSet;
// The internal bus rows greyed on the Link Bus Adjust page: Master Bus Set is refused for them.
extern int InternalBusGrayoutInf[BUSLINK_MASTERS];
extern int PanConExtLinNowline2, PanConExtLinNowline3;

extern ProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj;
extern ProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj;
extern ProcDef pc_engsetup_panel_config_extbuslink_linkbusadj;
