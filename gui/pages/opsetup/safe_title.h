#pragma once
// The Misc Safe Title page: the 48 switcher outputs with the safe-title markers the
// engineering set-up gives each, and the operator's safe title on/off of the selected output.
#define SAF_OUTPUTS 48
#define SAF_FIELDS 9
#define SAF_TEXT 64

enum SafField {
    SAF_NUMBER = 0,
    SAF_NAME,
    SAF_SUMMARY,
    SAF_BOX1,
    SAF_BOX2,
    SAF_CROSS,
    SAF_GRID,
    SAF_ONOFF,
    SAF_ENABLE,
};

extern char MisSafStatus[SAF_OUTPUTS][SAF_FIELDS][SAF_TEXT];
extern int MisSafNowline;
extern const char* const MisSafParameter[4];
extern const char MisSafPagepath[];
extern const char SwiOutSafPagepath[];
// The output names that carry link B of another output.
extern const char* const LinkBMisc_Table[];

// The row (output - 1) carries link B in single-processor dual-link or 3D mode; name is the
// output's name from the output list.
bool isLinkB_MiscList(int row, const char* name);
// The row's output is not there on this model.
bool isMiscList_e(int row);
// The summary of the row's markers: "Disable", "All Off" or the markers that are on.
void MisSaf_Summary(int row, char* out, int size);
// The state as at program start (tests).
void SafeTitle_ResetState();
