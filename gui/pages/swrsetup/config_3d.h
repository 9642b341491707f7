#pragma once
// Engineering Setup > Switcher > Config > 3D Config: 3D Input Link (0x73310010) pairs each of
// the 80 inputs with its right-eye partner and swaps the eyes; 3D FM Output Link (0x73310012)
// links the frame-memory outputs FM1 to FM4 with FM5 to FM8. Both work on a block of rows kept
// between visits; outside 3D mode every row is grey.
#include <cstdint>

#include "base/page.h"

enum {
    SW3D_INPUT_PAGE = 0x73310010,
    SW3D_FMOUT_PAGE = 0x73310012,
    SW3D_LINKS = 80,
    SW3D_FMOUTS = 8,
};

// One link of a pairing table: the left and the right input of link n.
struct SwiTriDCnfPair {
    int32_t link;
    char lname[20];
    int32_t lin;
    char rname[20];
    int32_t rin;
    int32_t partner;  // the input is the right eye of another link
};
// Link off, link on in normal connector mode, link on in connector pair mode.
extern SwiTriDCnfPair SwiTriDCnf_InputLink_OffTBL[SW3D_LINKS + 1];
extern SwiTriDCnfPair SwiTriDCnf_InputLink_OnTBL[SW3D_LINKS + 1];
extern SwiTriDCnfPair SwiTriDCnf_InputLink_On_1_2Mode_TBL[SW3D_LINKS + 1];

// What the list shows of each link. Grey bit 0: not available in normal connector mode; bit 1:
// not available in connector pair mode.
struct SwiTriDCnfListRow {
    int32_t link;
    char lname[17];
    char lnum[3];
    char rname[17];
    char rnum[3];
    int32_t linked;
    int32_t exchange;
    int32_t shown;
    uint8_t grey;
};
extern SwiTriDCnfListRow SwiTriDCnf_InputLink_ListTBL[SW3D_LINKS + 1];
extern int SwiTriDCnf_InputLink_MAX, SwiTriDCnf_GrayOut;
extern int SwiTriDCnf_InputLink_ListSel, SwiTriDCnf_InputLink_ListNum;

struct SwiTriDCnfFmOutRow {
    int32_t link;
    char left[4];
    char right[4];
    int32_t state;  // 0 off, 1 on, 2 not linkable
    int32_t greyed;
};
extern SwiTriDCnfFmOutRow SwiTriDCnfFmOutLinkTbl[SW3D_FMOUTS];
extern int SwiTriDCnf_FmOutLink_ListSel, SwiTriDCnf_FmOutLink_ListNum;

// The pairing tables made from their rules (names "IN1" to "IN80").
void SwiTriDCnf_BuildTables();

extern const PageRecord PageRows_Swr3DLink[];
