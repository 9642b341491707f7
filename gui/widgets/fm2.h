#pragma once
// Object type FM2: frame memory with folders.
//
// One widget state per program: the eight outputs FM1..FM8 as the tallies report them, the
// selected output and the pair states, the clip positions. A page holding an object of type 16
// shows the output pane (two PROC panes, four output-select buttons, the pair button), the clip
// timecode pane, and hosts the thumbnail file areas and the folder areas (fm2_files.cpp,
// fm2_folders.cpp). Outputs are 0..7 here (FM1 = 0) and 1..8 in menu paths.
#include <cstdint>

#include "base/message.h"
#include "widgets/fm.h"

// ---- definition record: eight flags, 0 off.
enum {
    FM2F_OUTPANE = 0,   // PROC panes, select buttons, pair button
    FM2F_TOPBAND = 1,   // output pane 70 px lower, band for page buttons
    FM2F_PAIRBTN = 2,   // pair button; the pair follows the clip pair of the selected pair
    FM2F_RESERVED = 3,
    FM2F_CLIPPANE = 4,  // clip timecode pane
    FM2F_FILEAREA = 5,  // thumbnail file areas
    FM2F_ANIMLIST = 6,  // animation list
    FM2F_FIELDSEL = 7,  // field select
};
struct Fmem2Def {
    int32_t flag[8];
};
extern Fmem2Def fm_fmem2_still_recall, fm_fmem2_still_freeze, fm_fmem2_still_composite,
    fm_fmem2_still_composite_inputadj, fm_fmem2_still_animationrecord, fm_fmem2_still_createkeyframe,
    fm_fmem2_still_fieldinvert, fm_fmem2_clip_recall, fm_fmem2_clip_play, fm_fmem2_clip_record,
    fm_fmem2_clip_ancillaryenable, fm_fmem2_repositionlock_reposition, fm_fmem2_repositionlock_lock,
    fm_fmem2_file_pairrecombination, fm_fmem2_file_move, fm_fmem2_file_delete, fm_fmem2_file_rename,
    fm_fmem2_externaldev_ddr, fm_non;

typedef FmOutRecord Fm2OutRecord;

struct Fm2ClipStatus {
    int32_t clip;      // model clip index, -1 none
    int32_t out_time;  // current frame, 0-based
    int32_t frames;    // shown frame count, at least 1 (halved in clip-skip mode)
    int32_t sub;       // 1: the output plays the sub side
    int32_t start, stop;  // -1 undefined
    int32_t play;
};

struct Fm2OutInfo {
    char name[12];
    int32_t pair, clip, frames, start, stop, extended, ancillary, play, lock;
};

// ---- entry points (CreatePage, SendMessage, main).
// A definition creates (0); null destroys (1; a second destroy sends nothing).
int FM2_Create(void* definition, int argument);
// Never consumes: 0.
int FM2_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// 1 and the point moved onto a file area's scroll arrow when over an area; else 0.
int FM2_ConvPosForWheel(int16_t* x, int16_t* y, int button);
void FM2_Init();

// ---- state for pages and other modules.
int FM2_GetSelect();
int FM2_IsPair();
int FM2_IsFMPair(int output);
// The output's record when it shows a still, else null.
Fm2OutRecord* FM2_GetOutFilename(int output);
// A static record filled for an output showing a still or a clip the model knows; else null.
Fm2OutInfo* FM2_GetOutInfo(int output);
// Every output's name empty and its status "Blk"; reposition and lock stay.
void FM2_ClearOutSelect();
FmOutRecord* FM2_GetOutRecord(int output);
// Row 0/1 of the selected pair: send the new start, stop or current frame. 0, -1 refused.
int FM2_ClipStartSet(int row, int frame);
int FM2_ClipStopSet(int row, int frame);
int FM2_ClipCurrentSet(int row, int frame);
int FM2_PairBtDisable(int flag);
int FM2_IsPlay();
int FM2_IsProcDual(int output);
// The clip state of an output, null outside 0..7 (tests and the pages).
const Fm2ClipStatus* FM2_GetClipStatus(int output);
// Program-start state of the widget (tests).
void FM2_ResetState();

// Base of the default still name, "image000" at program start.
extern char DefaultFname[12];
// The next free default still name: the base's numeric tail counted up until no stored
// register of the normal area has that name; when every name is taken, the base itself
// (logged). Valid until the next call.
const char* FM2_GetDefaultFname();

// ---- file lists and file areas.
struct FmFileEntry {
    int32_t id;  // still or clip index in the model
    uint8_t kind;  // 0 still, 1 clip
    uint8_t selected;
    uint8_t pressed;  // ms left, 0..150
    uint8_t redraw;
    uint8_t sub;  // the card shows its sub side (field select: the side it stands for)
};
struct FmFileList {
    FmFileEntry** entries;
    int32_t count;    // shown: the first count entries
    int32_t current;  // -1 none
    int32_t redraw_all;
    int32_t total;
};
struct FmFileArea {
    FmFileList* list;
    int32_t sb, sb_x, sb_y, sb_h;
    int32_t columns, rows, left, top;
    int32_t card_w, card_h, pitch_x, pitch_y;
    int32_t pic_w, pic_h, pic_x, pic_y;
    int32_t name_x, name_y, pair_x, pair_y, frame;
    int32_t cells, top_index;
};
enum { FM2_FILE_AREAS = 2, FM2_FOLDER_AREAS = 2, FM2_PRESS_MS = 150 };
extern FmFileArea* File_area[FM2_FILE_AREAS];
extern int File_area_num;

FmFileList* FM2_CreateFileList();
void FM2_InitFileListFolder(FmFileList* list, int type, int x, int folderId);
void FM2_InitFileList(FmFileList* list, int type);
void FM2_FieldInitFileList(FmFileList* list);
void FM2_DestoryFileList(FmFileList* list);
void FM2_SetFileListSelect(FmFileList* list, int index, int value, int flag);
int FM2_SetFileListSelect2(FmFileList* list, int index, int value, int flag);
void FM2_SetFileListSelectAll(FmFileList* list, int value, int flag);
void FM2_SetFileListSelectPul(FmFileList* list, int start, int n);
void FM2_ChangeFileListPairMode(FmFileList* list, int flag);
int FM2_IsFileListPair(FmFileList* list, int index);
int FM2_IsFileListMain(FmFileList* list, int index);
void FM2_ChangeFileListPair(FmFileList* list, int index);
void FM2_SetFileListPair(FmFileList* list, int index, int value);
void FM2_SetFileListPairAll(FmFileList* list, int value);
const char* FM2_GetFileListName(FmFileList* list, int index);
const char* FM2_GetFileListName2(FmFileList* list, int index);
int FM2_GetFileListRegId(FmFileList* list, int index, int side);
void FM2_GetFileListRegName(FmFileList* list, int index, const char** mainName, const char** subName);
const char* FM2_GetFileListSelectedRegName(FmFileList* list);
const char* FM2_GetFileListSelectedRegNameMain(FmFileList* list);
void FM2_MoveFileListFrame(FmFileList* list, int index, int frame);
void FM2_MoveSelectedFileListFrame(FmFileList* list, int frame);
int FM2_GetFileListFrameNum(FmFileList* list, int index);
int FM2_GetFileListFrameNo(FmFileList* list, int index);
int FM2_IsFileListPlay(FmFileList* list, int index);

FmFileArea* FM2_CreateFileArea();
int FM2_DispFileArea(FmFileArea* area);
void FM2_DestoryFileAreaALL();
void FM2_MoveFileArea(FmFileArea* area, int index);
void FM2_MoveFileAreaLast(FmFileArea* area, int index);
void FM2_MoveFileAreaPage(FmFileArea* area, int row);
int FM2_MoveFileAreaName(FmFileArea* area, const char* name, int kind, int keepTop);
void FM2_MoveFileAreaProc(FmFileArea* area);
void FM2_SetFileAreaProc(FmFileArea* area);
void FM2_DispFileAreaRegId(FmFileArea* area, int regId);
void FM2_DispFileAreaClip(FmFileArea* area, int clip);
int FM2_GetFileAreaThumbLeft(FmFileArea* area, int cell);
int FM2_GetFileAreaThumbTop(FmFileArea* area, int cell);

// ---- folder areas, find.
struct FmFolderArea {
    int32_t x, y;
    int32_t selected;  // slot of the selected folder
    int32_t first;     // slot on the first button: 0 or 7
    int32_t more_pressed;
    uint8_t redraw;
    int32_t width, height, pitch, more_x;
    int32_t marked;  // slot with the amber mark, -1 none
};
extern FmFolderArea* Folder_area[FM2_FOLDER_AREAS];
extern int Folder_area_num;

// A third area is refused: null.
FmFolderArea* FM2_CreateFolderArea(int y, int folderId);
void FM2_DestoryFolderAreaALL();
int FM2_SetFolderAreaSelect(FmFolderArea* area, int folderId);
int FM2_SetFolderAreaAmber(FmFolderArea* area, int folderId);
// The find across the folders: the hit's folder id (the area may hold a new list), or -1.
int FM2_FildFileList(FmFileArea* area, int start, int type, int folderId, int pair, const char* text,
                     int forward, int exactFirst);

// ---- inside the widget (fm2*.cpp).
int fm2_flag(int f);
void fm2_files_tick(int ms);
void fm2_files_down(int x, int y);
void fm2_files_sbsel(int part, int bar, int value);
void fm2_field_tick(int ms);
void fm2_field_down(int x, int y);
void fm2_field_sbsel(int part, int value);
void fm2_folders_tick(int ms);
void fm2_folders_down(int x, int y);
// The animation list (fm2_anim.cpp), drawn in the first file area: a touch returns 0 when it
// chose a picture, -1 when it hit no line, -2 on a side the still has no register for.
void fm2_anim_tick(int ms);
int fm2_anim_down(int x, int y);
void fm2_anim_knob(int knob, int value);
void fm2_anim_sbsel(int part, int bar, int value);
void fm2_anim_modelchange(int regId);
