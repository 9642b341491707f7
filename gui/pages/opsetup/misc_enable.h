#pragma once
// The Enable tab of the Misc menu: which ports may drive the switcher and the effects units,
// the plug-in editor's control, and the banks' side flags.
#define MIS_TEXT 64

struct MisPortRow {
    char name[MIS_TEXT];
    char status[MIS_TEXT];
};

// Switcher ports GPI, Remote1 to Remote4.
extern MisPortRow MisPortSwrStatus[5];
// Effects units 1 to 4, rows GPI and Editor.
extern MisPortRow MisPortFxuStatus[4][2];
// Effects units 1 to 4 present.
extern int MisPortFxuInfo[4];
extern const char* const MisRomoteSwiParameter[5];
extern const char* const MisRomoteFxuParameter[2];
extern const char* const SwiDevRomoteParameter[4];
extern const char MisPortSwiPagepath[];
extern const char* const MisPortFxuPagepath[4];
extern const char SwiDevRemotePagepath[];

// The state as at program start (tests).
void MiscEnable_ResetState();
