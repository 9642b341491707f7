#pragma once
// Engineering Setup > Switcher > Transition > Preset Color Mix (0x73340001): the stroke mode,
// the non-drop keys and the one-time switch of a preset colour mix on each of the eight banks.
// Sub banks share the non-drop keys of their main bank and can be set only while their M/E
// runs multi program 2. The rows keep the last reported values between visits.
#include "base/page.h"
#include "pages/swrsetup/transition.h"

struct SwiTraPreRow {
    char no[SWRTRANS_FIELD];
    char bank[SWRTRANS_FIELD];
    char stroke[SWRTRANS_FIELD];   // "Normal" or "Single" as reported
    char key[4][SWRTRANS_FIELD];   // the key's name ("Key1".. or "DSK1"..) while it is a non-drop key
    char onetime[SWRTRANS_FIELD];  // "Enable" or "Disable"
};
extern SwiTraPreRow SwiTraPreStatus[SWRTRANS_BANKS];

// The name of key n (0 to 3) on a row: "DSK1".. on the P/P banks, "Key1".. on the others.
const char* SwrColorMix_KeyName(int row, int n);

extern const PageRecord PageRows_SwrColorMix[];
