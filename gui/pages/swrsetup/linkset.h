#pragma once
// Engineering Setup > Switcher > Link > M/E Link (0x73360006) and Key Transition Link
// (0x73360007): twin pages that pair a master with a linked partner, a transition on the master
// also made on the partner. One page kind serves both: a list of links, a list of candidates,
// the choice of the side Set changes, Set and Clear (and the M/E links' Transition Only). The
// lists and selections outlive a visit.
#include <cstdint>

#include "base/page.h"

enum {
    SWRLINKSET_ME_PAGE = 0x73360006,
    SWRLINKSET_KEY_PAGE = 0x73360007,
    SWRLINKSET_ME_LINKS = 8,
    SWRLINKSET_KEY_LINKS = 32,
    SWRLINKSET_NONE = 255,
};

struct SwrLinkSetRow {
    char number[4];
    char only[4];  // "On" or empty (M/E links only)
    char master[12];
    char linked[12];
    int32_t onlyValue, masterCode, linkedCode;
};
struct SwrLinkSetSource {
    char number[4];
    char name[12];
    int32_t code;
};

extern SwrLinkSetRow MeLinkList[SWRLINKSET_ME_LINKS];
extern const SwrLinkSetSource MeSrcList[8];
extern int MeLinkSelect, MeSrcSelect, MeSelect;
extern SwrLinkSetRow KeyLinkList[SWRLINKSET_KEY_LINKS];
extern const SwrLinkSetSource KeySrcList[16];
extern int KeyLinkSelect, KeySrcSelect, KeySelect;

extern const PageRecord PageRows_SwrLinkSet[];
