#pragma once
// File-transfer engine: every file job of the menu program is a labelled line on the daemon's
// File menu. Requests wait in a queue until their acknowledgement (label and job id) and
// status lines come back; transfer lists run node by node through staging copies,
// conversions and retries, with a progress pane, and end with one callback and one
// LMSG_FILESTATUS for the page that asked.
//
// A list belongs to the caller until it is handed to a list operation; from then on the engine
// writes its nodes and frees them when the request ends (the caller's head becomes null after
// the callback and LMSG_FILESTATUS, which may still read the results). The caller must keep
// its head variable in place until then.
//
// Values travel inside comma-separated fields of one line: a path that holds a comma or a line
// break is refused (nothing queued), and a path over its field size is refused, never cut.
#include <cstdint>

#include "base/message.h"

enum XferState {
    XFER_NEW = 0,
    XFER_SENT = 1,
    XFER_ACK = 2,    // the job id is known; only such nodes get a Cancel line
    XFER_OK = 128,
    XFER_NG = 129,
    XFER_ERROR = 130,  // error, cancelled, or not possible
};

// What follows the OK of a node's current command.
enum XferStep {
    XSTEP_LAST = 0,
    XSTEP_TO_CARD = 1,      // destination on the card: fetched to a staging file, then copied
    XSTEP_FROM_CARD = 2,    // source on the card: copied to a staging file, then sent
    XSTEP_PUT_STAGED = 3,
    XSTEP_UNCOMPRESS = 4,
    XSTEP_REMOVE_STAGED = 9,
    XSTEP_IMPORT_CONVERT = 101,
    XSTEP_IMPORT_PUT1 = 102,
    XSTEP_IMPORT_PUT2 = 103,
    XSTEP_IMPORT_CLEAN = 104,
    XSTEP_EXPORT_UNCOMPRESS = 111,
    XSTEP_EXPORT_REMOVE_PACKED = 112,
    XSTEP_EXPORT_CONVERT = 113,
    XSTEP_EXPORT_REMOVE_STILL = 114,
    XSTEP_REGISTER_CONVERT = 201,
};

// The kind of a request; also the first argument of LMSG_FILESTATUS.
enum FileRequestKind {
    FREQ_TRANSFER = 0,
    FREQ_PUTV3 = 32,
    FREQ_GET = 33,
    FREQ_GETCTRL = 34,
    FREQ_FIND = 64,  // Find and Find2
    FREQ_LISTDIR = 65,
    FREQ_MKDIR = 66,
    FREQ_COPY = 67,
    FREQ_COPYDIR = 68,
    FREQ_RMDIR = 69,
    FREQ_MOVE = 70,
    FREQ_REMOVE = 71,
    FREQ_LISTDIR_LIST = 72,
    FREQ_FINDZFM = 73,
    FREQ_XFER_LIST = 128,
    FREQ_XFER_LIST_AUTOLOAD = 129,
    FREQ_XFER_LIST_BG = 130,
    FREQ_FMGET_LIST = 160,
    FREQ_FMGET_LIST_BG = 161,
    FREQ_FMPUT_LIST = 162,
    FREQ_FMTHUMB_LIST_BG = 163,
    FREQ_ZFM2TIF = 164,
    FREQ_TIF2ZFM = 165,
    FREQ_ZFM2BMP = 166,
    FREQ_BMP2ZFM = 167,
    FREQ_ZFM2TGA = 168,
    FREQ_TGA2ZFM = 169,
    FREQ_FIELD_INVERT = 170,
    FREQ_IMPORT = 171,
    FREQ_IMPORT_AUTOLOAD = 172,
    FREQ_EXPORT = 173,
    FREQ_COPY_LIST = 192,
    FREQ_MOVE_LIST = 193,
    FREQ_REMOVE_LIST = 194,
    FREQ_COPYDIR_LIST = 195,
    FREQ_VECTOR_LIST = 196,
    FREQ_USB_RELOAD = 197,
    FREQ_USB_REFRESH = 198,
    FREQ_DATAPORT = 199,
};

enum { XFER_PATH = 128, XFER_COMMAND = 256, FILE_CMD_SIZE = 1024, IMPORT_SLOTS = 5662 };

struct XferNode {
    char source[XFER_PATH];
    char destination[XFER_PATH];
    char work[XFER_PATH];  // staging or converted file; an import's two outputs joined by ","
    uint32_t label;
    uint32_t job;
    int32_t state;           // XferState
    char result[XFER_PATH];  // "file: result"
    int32_t step;            // XferStep
    char last_command[XFER_COMMAND];  // sent again by a retry
    int32_t retry;
    int32_t import_no[2];  // register numbers of the two imported stills, 9999 none
    int32_t extended;      // 1: imported stills go to the extended-capacity area
    XferNode* next;
};

// (label, argument, text, extra); what text and extra are depends on the request.
typedef int (*FileCallback)(int label, int argument, const char* text, const char* extra);
// Data-port answer: (reply path, reply value, argument).
typedef int (*FMDataPortCallback)(const char* path, const char* value, int argument);
// Memory-card reload and refresh: every status line.
typedef int (*FileTextCallback)(const char* text);

// The texts a page sees when the engine ends a request itself.
#define FILE_TEXT_LINK_LOST "NG(Link to the daemon lost)"

// ---- Transfer-list builders (all 0, or -1 and nothing changed).
// Appends a new node at the end of the list; -1 for a null list or text, a text of more than
// 127 characters, or one holding a comma or a line break.
int File_XferList_Add(XferNode** list, const char* source, const char* destination);
int File_XferList_ImportAdd(XferNode** list, const char* source, const char* destination, int extended);
// Unlinks and frees the first node with both texts equal; no such node: nothing.
int File_XferList_Remove(XferNode** list, const char* source, const char* destination);
// Frees every node; the head becomes null.
int File_XferList_RemoveAll(XferNode** list);

// ---- Single requests: the label; -1 (nothing queued) for a field the line cannot carry.
int File_ExecTransfer(const char* source, const char* destination, FileCallback cb, int arg);
int File_ExecFmPut(const char* local, const char* swrFile, FileCallback cb, int arg);
int File_ExecFmGet(const char* swrFile, const char* local, FileCallback cb, int arg);
int File_ExecFmCtrlGet(const char* swrFile, const char* local, FileCallback cb, int arg);
// Entries: callback (label, arg, path, "Dec.15.2026 09:32") and LMSG_FILESTATUS; the end:
// callback (label, arg, null, null) and LMSG_FINDSTATUS (kind, label, answer, 0), the answer
// the helper's "NG(...)" when the find failed, else null.
int File_ExecFind(const char* dir, const char* pattern, FileCallback cb, int arg);
int File_ExecFind2(const char* dir, int number, const char* pattern, FileCallback cb, int arg);
int File_ExecListDir(const char* dir, FileCallback cb, int arg);
int File_ExecMkdir(const char* dir, FileCallback cb, int arg);
int File_ExecCopy(const char* source, const char* destination, FileCallback cb, int arg);
int File_ExecCopydir(const char* source, const char* destination, FileCallback cb, int arg);
int File_ExecRmdir(const char* dir, FileCallback cb, int arg);
int File_ExecMove(const char* source, const char* destination, FileCallback cb, int arg);
int File_ExecRemove(const char* path, FileCallback cb, int arg);
// Entries: callback (label, arg, first of the seven fields split in place, null).
int File_ExecFindZFM(const char* dir, const char* pattern, FileCallback cb, int arg);
int File_ExecUSBReload(XferNode** list, FileTextCallback cb, int arg);
int File_ExecUSBRefresh(XferNode** list, FileTextCallback cb, int arg);
// Removes that reload request without sending anything; a later answer is dropped. 0.
int File_ExecUSBReload_cancel(int label);
// Asks for a switcher's frame-memory data port status and writes the line at once.
int File_StatusFMDataPort(const char* swrName, FMDataPortCallback cb, int arg);
// Asks the daemon to stop the request's job; the daemon's status line ends it. 0.
int File_CancelTransfer(int label);

// ---- List requests: the request's label (the same for every batch of one list); -1 and
// nothing queued for an empty list.
int File_ExecTransferList(XferNode** list, FileCallback cb, int arg);
int File_ExecTransferList_AutoLoad(XferNode** list, FileCallback cb, int arg);
int File_ExecTransferList_BG(XferNode** list, FileCallback cb, int arg);
int File_ExecFmGetList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmGetList_BG(XferNode** list, FileCallback cb, int arg);
int File_ExecFmPutList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmMkThumbList_BG(XferNode** list, FileCallback cb, int arg);
int File_ExecFmZFM2TIFList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmTIF2ZFMList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmZFM2BMPList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmBMP2ZFMList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmZFM2TGAList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmTGA2ZFMList(XferNode** list, FileCallback cb, int arg);
int File_ExecFieldInvert(XferNode** list, FileCallback cb, int arg);
int File_ExecFmImportList(XferNode** list, FileCallback cb, int arg);
int File_ExecFmImportList_AutoLoad(XferNode** list, FileCallback cb, int arg);
int File_ExecFmExportList(XferNode** list, FileCallback cb, int arg);
int File_ExecCopyList(XferNode** list, FileCallback cb, int arg);
// Copy list whose ".tmp" sources are first written from their menu macro register; the pane
// is titled "Transfer" when transfer is non-zero, else "Copy".
int MM_File_ExecCopyList(int transfer, XferNode** list, FileCallback cb, int arg);
int File_ExecMoveList(XferNode** list, FileCallback cb, int arg);
int File_ExecRemoveList(XferNode** list, FileCallback cb, int arg);
int File_ExecCopydirList(XferNode** list, FileCallback cb, int arg);
int File_ExecListDirList(XferNode** list, FileCallback cb, int arg);
int File_ExecMakeVector(XferNode** list, FileCallback cb, int arg);

// ---- Image import numbering.
// Both switchers' import counters become n. 0.
int File_ExecFmImportStartRegNoSet(int n);
// Counter value index + 1 imports to register number regNo + 1. -1 for an index outside
// 0..5661, else 0.
int File_ExecFmImportRegNoSet(int regNo, int index);
// The import counter of switcher 1 or 2 (tests, the import pages).
int File_ImportCounter(int swr);
// The register number given to an import slot (as File_ExecFmImportRegNoSet stored it, the
// number + 1; 0 unset), 0 outside the slots (tests, the import pages).
int File_ImportRegNo(int index);

// Sends one Transfer from "MYHOST:<local>" to "<device>:<remote>" and runs a receive-and-send
// loop of its own until it ends: 0 for a result beginning "OK", else -1 (also when the link to
// the daemon is lost, a name is too long for its field, or another install put is waiting).
int File_InstallPut(const char* local, const char* remote, const char* deviceId);

// ---- Route lamp of a progress pane (3: frame-memory data port in use, else 2). 0.
int File_SetDefaultRouteLamp(const char* path, int pane);
int File_RestoreSetDefaultRouteLamp(const char* path, int pane);

// ---- Background marks of the File pages (page 0: any / all) and their kept pane.
int BkgdFileTransfer_Check(uint32_t page);
int BkgdFileTransfer_Set(uint32_t page, int value);
int BkgdFileTransfer_SetPaneID(int pane);
int BkgdFileTransfer_PaneQuit();
// Every request showing the remembered pane takes the new one. 0.
int BkgdFileTransfer_ReplacePaneID(int pane);
// The same for the external-disk transfer of page 0x25620000.
int BkgdHDDTransfer_Check(uint32_t page);
int BkgdHDDTransfer_Set(uint32_t page, int value);
int BkgdHDDTransfer_SetPaneID(int pane);
int BkgdHDDTransfer_PaneQuit();

// 1 while thumbnail fetches wait for a transfer that uses the reference switcher's data port.
extern int GL_FMThumbnailGetAfter;

// Message hook: File menu replies and the Cancel of progress panes. Always 0.
int FileProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// The text link to the daemon was lost: its jobs will never answer, so every request ends now
// with a failure for its page (texts FILE_TEXT_LINK_LOST).
void File_LinkLost();

// Requests still waiting for the daemon (tests, the log).
int File_QueueCount();
// Drops every request, mark and import number; labels start again at 1 (tests).
void File_Reset();

// The menu macro registers travel as files: before a transfer the register named by a node's
// source is written to its file (mm_macro_tmpfile_save), after one the file named by the
// destination is loaded into its register (mm_macro_tmpfile_load: non-zero when it cannot
// be), and a dropped register's file removed (mm_macro_tmpfile_del).
extern int (*Xfer_MacroSavedHook)(const XferNode* node);
extern int (*Xfer_MacroLoadedHook)(const XferNode* node, const char* destination);
extern int (*Xfer_MacroDroppedHook)(int index);
