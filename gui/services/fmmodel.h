#pragma once
// Frame-memory model: the registers of the switcher's frame memory (normal and extended-capacity
// area), the stills, the clips and the twelve folder slots, with the accessors the pages read.
//
// Built here: the data, start-up and program end, and the register, clip and folder queries.
// Left for the data-services issue: filling the model from the daemon's status tallies in
// FMCtrlProc (register count, register status and name sense, folder status and names, move
// still, extended capacity, ancillary flag), the still/clip list upkeep, the thumbnails and
// the drop-folder automation. Until then the model stays as start-up leaves it: no registers,
// no stills, no clips, the default folder only.
#include <SDL.h>

#include <cstdint>

#include "core/message.h"

enum {
    FM_EXT_BASE = 0x4000,  // register id of the first extended-capacity register
    FM_FOLDERS = 12,
};

struct FmemRegRecord {
    int32_t stored;
    char name[12];  // at most 9 characters used
    SDL_Surface* thumbnail[2];  // 0 full, 1 small; owned by the model
    int32_t fetch_label;
    int32_t postponed;
    int32_t retry;
    int32_t folder;
    int32_t mark;
};

struct FmStill {
    int32_t main, sub;  // register ids, -1 when none
    int32_t folder;
};

struct FmClip {
    int32_t* main;  // heap array of register ids, by frame number
    int32_t main_num, main_cur;
    int32_t* sub;
    int32_t sub_num, sub_cur;
    int32_t folder;
    int32_t ancillary;  // 1 on, 0 off, 255 until reported
};

struct FmFolder {
    char name[9];
    int32_t id;
    uint8_t free;
};

extern int SYS_FmemRegMax;
extern FmemRegRecord* FmemReg;   // SYS_FmemRegMax records, null before the first count
extern FmemRegRecord* FmemReg2;  // the extended area, same size
extern FmClip* Clip_list;
extern int Clip_num;
extern FmStill* Still_list;
extern int Still_num;
extern FmFolder* Folder_list;  // FM_FOLDERS slots, one heap block
extern int Folder_num;
extern int Extended_Capacity;

// Message hook of the frame-memory control. Always 0.
int FMCtrlProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Empties the clip and still lists and sets up the folder slots (slot 0 "Default.").
void FMCtrl_InitClipStillList();
// Fetches the thumbnails that waited for a transfer on the data port. Thumbnail fetches are
// not built yet, so none waits: 0.
int FMCtrl_GetWaitThumbnailAll();
// Gives back both register arrays; the register count becomes 0.
void FMCtrl_Quit();

int FMCtrl_IsRegStore(int index);
int FMCtrl2_IsRegStore(int index);
const char* FMCtrl_GetRegName(int index);
int FMCtrl_ExistRegName(const char* name);
int FMCtrl_IsExtendedReg(int id);
// First empty register of the normal area at or after start; -1 when none.
int FMCtrl_EmptyRegNo(int start);
int FMCtrl2_IsExtendedCapacity();
SDL_Surface* FMCtrl2_GetThumbnailMulti(int id, int size);

// 0 and the clip name and 4-digit frame number of a clip frame name ("M"/"S", clip, digits);
// -1 and empty texts otherwise. Null outputs are skipped; both are cut to their sizes.
int FMCtrl_DivClipName(const char* name, char* clip, char* frame, int clipSize, int frameSize);

int FMCtrl_GetClipNum();
int FMCtrl_GetClipIdx(const char* regName);
const char* FMCtrl_GetClipName(int clip);
int FMCtrl_GetClipFrameNum(int clip, int side);
int FMCtrl_GetClipFrameIdx(int clip, int side);
int FMCtrl_GetClipRegId(int clip, int side, int frame);
int FMCtrl_IsClipMain(int clip);
int FMCtrl_IsClipPair(int clip);
int FMCtrl_IsClipExtended(int clip);
int FMCtrl_GetClipAncillary(int clip);

int FMCtrl_GetFolderNum();
const char* FMCtrl_GetFolderName(int slot);
