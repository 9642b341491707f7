#pragma once
// Shared by the request queue (filexfer.cpp) and the step engine (filexfer_list.cpp).
#include <cstdint>

#include "services/filexfer.h"

namespace filexfer {

enum { LOG_MODULE = 20 };

struct FileRequest {
    uint32_t label;
    uint32_t job;
    int32_t kind;  // FileRequestKind
    XferNode** list;
    FileCallback callback;
    FMDataPortCallback portCallback;
    FileTextCallback textCallback;
    int argument;
    int pane;
    char shown[XFER_PATH];  // the pane's one-line message (the pane keeps the pointer)
    FileRequest* next;
};

extern FileRequest* QueueRoot;
extern XferNode* NullXfer;

// The request of the list (the existing one for a next batch, with its label), or a new one.
FileRequest* queue_add(int kind, XferNode** list);
// Ends the request: frees its nodes (the caller's head becomes null), unlinks and frees it.
void queue_remove(FileRequest* req);
// True while req is still queued (callbacks may have ended it).
bool queue_holds(const FileRequest* req);

// Formats a File line into the one command buffer (cut at 1023 characters) and queues it.
const char* send_line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same for a node: labelled with the node's label, kept as its last command, state 1.
void send_node(XferNode* n, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

bool starts(const char* s, const char* prefix);
// The file name of a path: after its last "/", else after its ":".
const char* file_name(const char* path);
// "name: text" with name and text together at most 120 characters.
void set_result(XferNode* n, const char* name, const char* text);
// The node of a job id in the request's list, or null.
XferNode* node_of_job(FileRequest* req, uint32_t job);
int count_nodes(const FileRequest* req, int* done, int* inFlight);
// "Thu Dec 15 09:32:43 2026" -> "Dec.15.2026 09:32" into out (32 bytes); other texts as
// they are (cut).
void reformat_date(const char* date, char* out);
// sync twice, logged.
void flush_files();

// The step engine's status handlers (the text after the job id's comma).
void list_status(FileRequest* req, uint32_t job, const char* result);
void background_status(FileRequest* req, uint32_t job, const char* result);
void dircopy_status(FileRequest* req, uint32_t job, const char* result);
void dirlist_status(FileRequest* req, uint32_t job, const char* result);
// Ends a list request now: every node not done takes state and text, then the list's end.
void list_abort(FileRequest* req, int state, const char* text);
// The end of a list whose kind holds back thumbnail fetches: they are released.
void release_thumbnails(int kind);
// Shows the route lamp of a transfer route line on the request's panes.
void route_lamp(FileRequest* req, int route);

// Once a tick: ends a list whose nodes are all done without a status line to end it.
void list_sweep();
void engine_reset();

}  // namespace filexfer
