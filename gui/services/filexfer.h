#pragma once
// File-transfer engine: requests on the daemon's File menu, the caller-owned transfer lists
// and the background-transfer marks of the File and frame-memory pages.
//
// Built here: the transfer-list builders, the request queue with its labels and the
// acknowledgement of requests, the background list (File_ExecTransferList_BG), the data-port
// status request and the background marks. Left for the data-services issue: every other
// request kind (single transfers, finds, the pane-driven lists with staging, conversion,
// import/export, retries), the Cancel path of progress panes and the route lamps.
#include <cstdint>

#include "core/message.h"

enum XferState {
    XFER_NEW = 0,
    XFER_SENT = 1,
    XFER_ACK = 2,
    XFER_OK = 128,
    XFER_NG = 129,
    XFER_ERROR = 130,
};

enum { XFER_PATH = 128 };

struct XferNode {
    char source[XFER_PATH];
    char destination[XFER_PATH];
    char work[XFER_PATH];
    uint32_t label;
    uint32_t job;
    int32_t state;
    char result[XFER_PATH];
    int32_t step;
    char last_command[256];
    int32_t retry;
    int32_t import_no[2];
    int32_t extended;
    XferNode* next;
};

// (label, argument, text, extra); what text and extra are depends on the request.
typedef int (*FileCallback)(int label, int argument, const char* text, const char* extra);
// Data-port answer: (reply path, reply value, argument).
typedef int (*FMDataPortCallback)(const char* path, const char* value, int argument);

// Appends a new node (texts cut to 127 characters) at the end of the list. 0; -1 (nothing
// appended) for a path holding a line break or a comma, which would break the request line.
int File_XferList_Add(XferNode** list, const char* source, const char* destination);
int File_XferList_ImportAdd(XferNode** list, const char* source, const char* destination, int extended);
// Unlinks and frees the first node with both texts equal. 0.
int File_XferList_Remove(XferNode** list, const char* source, const char* destination);
// Frees every node; the head becomes null. 0.
int File_XferList_RemoveAll(XferNode** list);

// Runs a list in the background, no pane: one Transfer line per new node at once; when every
// node has ended, callback (label, argument), LMSG_FILESTATUS (130, label, list head, 0), and
// the nodes are freed (the caller's head becomes null). The request's label; -1 when empty.
int File_ExecTransferList_BG(XferNode** list, FileCallback callback, int argument);
// Asks the daemon for a switcher's frame-memory data port status and writes the line at once;
// the answer calls callback (path, value, argument). The label; -1 for an unusable name.
int File_StatusFMDataPort(const char* swrName, FMDataPortCallback callback, int argument);

// Message hook: File menu replies. Always 0.
int FileProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// Background marks of the File pages (page 0: any / all).
int BkgdFileTransfer_Check(uint32_t page);
int BkgdFileTransfer_Set(uint32_t page, int value);
int BkgdFileTransfer_SetPaneID(int pane);
int BkgdFileTransfer_PaneQuit();
// The same for the external-disk transfer of page 0x25620000.
int BkgdHDDTransfer_Check(uint32_t page);
int BkgdHDDTransfer_Set(uint32_t page, int value);
int BkgdHDDTransfer_SetPaneID(int pane);
int BkgdHDDTransfer_PaneQuit();

// Requests still waiting for the daemon (tests, the log).
int File_QueueCount();
// Drops every request and mark, labels start again at 1 (tests).
void File_Reset();
