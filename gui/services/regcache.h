#pragma once
// Register list cache: the last list line of every effect, snapshot, shotbox and macro register,
// subscribed once at start-up so that pages need not subscribe to the lists themselves.
#include <cstdint>

#include "base/message.h"

struct RegisterEntry {
    int32_t exists;  // 1 when the register holds data
    int32_t locked;  // 1 when locked
    char name[12];   // at most 11 characters
    char* tally;     // heap copy of the last whole list value; null until one arrived
};

struct ClipEventEntry {
    int32_t event, auto_play, loop;
    char clip_name[32];
    int32_t start, stop;  // frames
};

extern RegisterEntry RegEffect[40][250];
extern RegisterEntry RegEff100[4][99], RegEff200[4][99], RegEff300[4][99];
extern RegisterEntry RegSnapshot[26][99];
extern RegisterEntry RegWipeSS[8][10], RegFXUSS[8][10];
extern RegisterEntry RegKeySS[16][4];
extern RegisterEntry RegShotbox[1][99];
extern RegisterEntry RegMacro[1][250];
extern ClipEventEntry SSClipEvent[8][8][99];

// Region words, the index is the table row.
extern const char* const EffectCmd[40];
extern const char* const SnapshotCmd[26];
extern const char* const WipeSSCmd[8];
extern const char* const FXUSSCmd[8];
extern const char* const KeySSCmd[16];
extern const char* const ClipEventCmd[8];

// Subscriptions of the lists (Net_SendCommand). Return 0.
int Register_InitCommand();
int Register_InitCommand_MP2();
int Register_InitCommand_FmemV6();
int Register_DeathCommand();
// LMSG_REGISTER on every accepted line: on (non-zero) or off. Returns 0.
int Register_StatusReport(int flag);

// Message hook: takes the list lines of MSG_TALLY. Always 0.
int RegisterProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// Accessors (row, register index); the caller keeps both inside the table.
#define REGISTER_ACCESSORS(Kind)                  \
    int Register_Exist_##Kind(int row, int index); \
    int Register_Lock_##Kind(int row, int index);  \
    char* Register_Name_##Kind(int row, int index); \
    char* Register_Tally_##Kind(int row, int index);
REGISTER_ACCESSORS(Effect)
REGISTER_ACCESSORS(Eff100)
REGISTER_ACCESSORS(Eff200)
REGISTER_ACCESSORS(Eff300)
REGISTER_ACCESSORS(Snapshot)
REGISTER_ACCESSORS(WipeSS)
REGISTER_ACCESSORS(FXUSS)
REGISTER_ACCESSORS(KeySS)
REGISTER_ACCESSORS(Shotbox)
REGISTER_ACCESSORS(Macro)
#undef REGISTER_ACCESSORS

// Clip event table (user 0-7, output 0-7, register index 0-98).
int ClipEvent_Tally_Event(int user, int output, int index);
int ClipEvent_Tally_AutoPlay(int user, int output, int index);
int ClipEvent_Tally_Loop(int user, int output, int index);
char* ClipEvent_Tally_Name(int user, int output, int index);
// Frames, halved when clips skip fields and the value is above 0.
int ClipEvent_Tally_Start_TC(int user, int output, int index);
int ClipEvent_Tally_Stop_TC(int user, int output, int index);

// Region masks of one register (see regcache.cpp). 1 when any region holds it.
int Register_Exist_Effect_AllRegion(int index, uint8_t mask[8]);
int Register_Exist_Effect_EX_AllRegion(int index, uint8_t mask[8]);
int Register_Exist_Eff100_AllRegion(int index, uint8_t mask[7]);
int Register_Exist_Eff200_AllRegion(int index, uint8_t mask[7]);
int Register_Exist_Eff300_AllRegion(int index, uint8_t mask[7]);

// Gives back every stored list line and empties the tables (program end, tests).
void Register_FreeAll();
