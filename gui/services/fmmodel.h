#pragma once
// Frame-memory model: the registers of the switcher's frame memory (normal and extended-capacity
// area), the stills, the clips and the twelve folder slots, with the accessors the pages read.
//
// The model is filled only from the daemon's status tallies (FMCtrlProc, fmmodel_tally.cpp);
// the thumbnails are fmthumb.cpp's, the drop folders dropdirs.cpp's (driven by the same hook).
#include <SDL.h>

#include <cstdint>

#include "base/message.h"

enum {
    FM_EXT_BASE = 0x4000,  // register id of the first extended-capacity register
    FM_FOLDERS = 12,
    FM_REG_LIMIT = 0x4000,  // more registers per area would make normal ids reach the extended ones
    FM_LOG = 22,            // log module
};

struct FmemRegRecord {
    int32_t stored;
    char name[12];  // at most 9 characters used
    SDL_Surface* thumbnail;  // full picture, or the reduced one with the new frame memory; owned here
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

// Message hook of the frame-memory control: the status tallies and, on ticks, the drop
// folders. Always 0.
int FMCtrlProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Empties the clip and still lists and sets up the folder slots (slot 0 "Default.").
void FMCtrl_InitClipStillList();
// Gives back both register arrays (and their pictures); the register count becomes 0.
void FMCtrl_Quit();
// The start-up state of what the model remembers between calls (the default image number;
// tests).
void FMCtrl_ResetMemory();

// ---- Registers (index: of one area; id: index, or index + FM_EXT_BASE for the extended area)
int FMCtrl_IsRegStore(int index);
int FMCtrl2_IsRegStore(int index);
int FMCtrl2_IsRegStoreMulti(int id);
const char* FMCtrl_GetRegName(int index);
const char* FMCtrl2_GetRegName(int index);
const char* FMCtrl2_GetRegNameMulti(int id);
int FMCtrl_GetRegIndex(const char* name);
int FMCtrl2_GetRegIndex(const char* name);
int FMCtrl_ExistRegName(const char* name);
int FMCtrl2_ExistRegName(const char* name);
// First empty register of the area at or after start; -1 when none.
int FMCtrl_EmptyRegNo(int start);
int FMCtrl2_EmptyRegNo(int start);
int FMCtrl_GetDefaultImageNum();
int FMCtrl_GetRegFolderId(int id);
int FMCtrl_IsExtendedReg(int id);
int FMCtrl2_IsExtendedCapacity();
// The record of a register id of either area, null outside both.
FmemRegRecord* FMCtrl_RegOfId(int id);

// 0 and the clip name and 4-digit frame number of a clip frame name ("M"/"S", clip, digits);
// -1 and empty texts otherwise. Null outputs are skipped; both are cut to their sizes.
int FMCtrl_DivClipName(const char* name, char* clip, char* frame, int clipSize, int frameSize);

// ---- Clips
int FMCtrl_GetClipNum();
int FMCtrl_GetClipNum2();
const char* FMCtrl_GetClipName(int clip);
int FMCtrl_IsExistClip(const char* clipName);
int FMCtrl_GetClipIdx(const char* regName);
int FMCtrl_GetClipFirstRegId(const char* sideAndName);
int FMCtrl_IsClipPair(int clip);
int FMCtrl_IsClipMain(int clip);
int FMCtrl_GetClipRegId(int clip, int side, int frame);
int FMCtrl_GetClipMidRegId(int clip, int side);
int FMCtrl_GetClipMidRegId2(int clip, int side);
int FMCtrl_MoveClipFrame(int clip, int side, int frame);
int FMCtrl_GetClipFrameNum(int clip, int side);
int FMCtrl_GetClipFrameIdx(int clip, int side);
FmClip* FMCtrl_GetClip(int clip);
int FMCtrl_IsClipExtended(int clip);
int FMCtrl_GetClipAncillary(int clip);

// ---- Stills
int FMCtrl_GetStillNum();
const char* FMCtrl_GetStillName(int still);
int FMCtrl_IsStillPair(int still);
int FMCtrl_IsStillMain(int still);
int FMCtrl_IsStillSub(int still);
int FMCtrl_GetStillRegId(int still, int side);
int FMCtrl_GetStillIdx(const char* regName);
FmStill* FMCtrl_GetStill(int still);
int FMCtrl_IsStillExtended(int still);
int FMCtrl_GetStillAncillary(int still);
const char* FMCtrl_GetStillFolderName(const char* stillName);

// ---- Folders (slot: 0 to 11; position: among the used folders)
int FMCtrl_GetFolderNum();
int FMCtrl_GetFolderId(int slot);
int FMCtrl_GetIsFolderId(int position);
int FMCtrl_GetFolderIdx(int folderId);
int FMCtrl_GetIsFolderIdx(int folderId);
const char* FMCtrl_GetFolderName(int slot);
const char* FMCtrl_GetFolderName2(int folderId);
FmFolder* FMCtrl_GetFolder(int position);
int FMCtrl_GetFolderStillNum(int position);
int FMCtrl_GetFolderClipNum(int position);
int FMCtrl_GetFolderExtClipNum(int position);
int FMCtrl_GetFolderAllStillNum(int position);
int FMCtrl_ExistFolderName(const char* name);

// ---- Thumbnails (fmthumb.cpp). Size 0 full, 1 reduced; the caller never frees the result.
SDL_Surface* FMCtrl_GetThumbnail(int index, int size);
SDL_Surface* FMCtrl2_GetThumbnail(int index, int size);
SDL_Surface* FMCtrl2_GetThumbnailMulti(int id, int size);
int FMCtrl_DeleteThumbnail(int index);
int FMCtrl2_DeleteThumbnail(int index);
int FMCtrl_RefreshThumbnailAll();
// Starts the fetches that were postponed, best class first.
int FMCtrl_GetWaitThumbnailAll();
// Fetches one register's picture: 0 started, 1 postponed, -1 refused (no switcher, range).
int FMCtrl_ThumbnailGet(int index);
int FMCtrl2_ThumbnailGet(int index);
// Fetches in flight in the normal and the extended area.
int FMCtrl_ThumbGetting(int area);
// Drops every picture and forgets the fetches in flight (program end, tests).
void FMCtrl_ThumbReset();

// The register count changed: the frame-memory objects drop their output selection (the
// second generation's or the first's, as SYS_FmemV6 says).
extern void (*FMCtrl_OutputsClearedHook)();
