// File-transfer engine: request queue, background lists and background marks.
#include "services/filexfer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/netlink.h"
#include "draw/pane.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"

namespace {
enum { LOG_FILE_MODULE = 20, KIND_BG_LIST = 130, KIND_DATA_PORT = 199 };

struct FileRequest {
    uint32_t label;
    uint32_t job;
    int32_t kind;
    XferNode** list;
    FileCallback callback;
    FMDataPortCallback portCallback;
    int argument;
    int pane;
    FileRequest* next;
};

FileRequest* QueueRoot = nullptr;
uint32_t LabelID = 0;
XferNode* NullXfer = nullptr;  // the list of every single request; stays empty

uint32_t nextLabel()
{
    if (LabelID == 0)
        LabelID = 1;
    return LabelID++;
}

bool safeInLine(const char* s)
{
    return s && !strpbrk(s, ",\r\n");
}

void freeNodes(XferNode** list)
{
    XferNode* n = *list;
    while (n) {
        XferNode* next = n->next;
        GDL_Free(n);
        n = next;
    }
    *list = nullptr;
}

FileRequest* queueAdd(int kind, XferNode** list)
{
    for (XferNode* n = *list; n; n = n->next)
        if (n->label == 0)
            n->label = nextLabel();
    if (*list)
        for (FileRequest* r = QueueRoot; r; r = r->next)
            if (*r->list && (*r->list)->label == (*list)->label)
                return r;  // a list sent in batches keeps its one request
    FileRequest* r = (FileRequest*)GDL_Calloc(1, sizeof *r);
    if (!r)
        return nullptr;
    r->label = nextLabel();
    r->kind = kind;
    r->list = list;
    FileRequest** link = &QueueRoot;
    while (*link)
        link = &(*link)->next;
    *link = r;
    Log_Output(1, LOG_FILE_MODULE, "file queue is added. (L%u)\n", r->label);
    return r;
}

void queueRemove(FileRequest* req)
{
    for (FileRequest** link = &QueueRoot; *link; link = &(*link)->next) {
        if (*link == req) {
            *link = req->next;
            Log_Output(1, LOG_FILE_MODULE, "file queue is removed. (L%u)\n", req->label);
            if (req->list != &NullXfer)
                freeNodes(req->list);
            GDL_Free(req);
            return;
        }
    }
}

FileRequest* queueFindJob(uint32_t job)
{
    for (FileRequest* r = QueueRoot; r; r = r->next) {
        if (r->job == job)
            return r;
        for (XferNode* n = *r->list; n; n = n->next)
            if (n->job == job)
                return r;
    }
    return nullptr;
}

bool startsWith(const char* s, const char* p) { return strncmp(s, p, strlen(p)) == 0; }

// "L<label>,<job>": false when there is no comma or the label is not a number ("Lx").
bool parseAck(const char* value, uint32_t* label, uint32_t* job)
{
    const char* comma = strchr(value, ',');
    if (value[0] != 'L' || !comma || !isdigit((unsigned char)value[1]))
        return false;
    *label = uint32_t(strtoul(value + 1, nullptr, 10));
    *job = uint32_t(strtoul(comma + 1, nullptr, 10));
    return true;
}

void acknowledge(const char* value)
{
    uint32_t label, job;
    if (!parseAck(value, &label, &job))
        return;
    for (FileRequest* r = QueueRoot; r; r = r->next) {
        if (r->label == label)
            r->job = job;
        for (XferNode* n = *r->list; n; n = n->next)
            if (n->label == label) {
                n->job = job;
                n->state = XFER_ACK;
            }
    }
}

// "%s: %s" of the file name (after the last "/", else the ":") and the result, 120 at most.
void setResult(XferNode* n, const char* result)
{
    const char* name = strrchr(n->source, '/');
    if (!name)
        name = strchr(n->source, ':');
    name = name ? name + 1 : n->source;
    int room = 120 - int(strlen(name));
    if (room < 0)
        room = 0;
    std::string text = std::string(name) + ": " + std::string(result).substr(0, size_t(room));
    qlx_strncpy(n->result, text.c_str(), sizeof n->result);
}

void backgroundStatus(FileRequest* req, uint32_t job, const char* result)
{
    XferNode* node = nullptr;
    for (XferNode* n = *req->list; n && !node; n = n->next)
        if (n->job == job)
            node = n;
    if (!node)
        return;
    node->state = result[0] == 'N' ? XFER_NG : result[0] == 'O' ? XFER_OK : XFER_ERROR;
    setResult(node, result);
    for (XferNode* n = *req->list; n; n = n->next)
        if (n->state < XFER_OK)
            return;
    if (req->callback)
        req->callback(int(req->label), req->argument, nullptr, nullptr);
    SendMessage(LMSG_FILESTATUS, req->kind, req->label, (MsgArg)*req->list, 0);
    queueRemove(req);
}

void statusLine(const char* value)
{
    const char* comma = strchr(value, ',');
    if (!comma)
        return;
    uint32_t job = uint32_t(strtoul(value, nullptr, 10));
    FileRequest* req = queueFindJob(job);
    if (!req)
        return;
    if (req->kind == KIND_BG_LIST)
        backgroundStatus(req, job, comma + 1);
}

void dataPortLine(const char* path, const char* value)
{
    if (value[0] == 'L') {
        acknowledge(value);
        return;
    }
    int levels = 1;
    for (const char* p = path; *p; p++)
        levels += *p == '@';
    const char* comma = strchr(value, ',');
    if (levels != 4 || !comma || strchr(comma + 1, ','))
        return;
    FileRequest* req = queueFindJob(uint32_t(strtoul(value, nullptr, 10)));
    if (!req || req->kind != KIND_DATA_PORT)
        return;
    if (req->portCallback)
        req->portCallback(path, value, req->argument);
    queueRemove(req);
}

void tally(const char* path, const char* value)
{
    if (startsWith(path, "File@Status@FM Data Port Status@")) {
        dataPortLine(path, value);
        return;
    }
    if (!startsWith(path, "File@Transfer@") && !startsWith(path, "File@Access@") &&
        !startsWith(path, "File@Frame Memory@"))
        return;
    if (strstr(path, "@Status"))
        statusLine(value);
    else
        acknowledge(value);
}

XferNode* newNode(XferNode** list, const char* source, const char* destination)
{
    if (!list || !safeInLine(source) || !safeInLine(destination))
        return nullptr;
    XferNode* n = (XferNode*)GDL_Calloc(1, sizeof *n);
    if (!n)
        return nullptr;
    qlx_strncpy(n->source, source, sizeof n->source);
    qlx_strncpy(n->destination, destination, sizeof n->destination);
    n->import_no[0] = n->import_no[1] = 9999;
    XferNode** link = list;
    while (*link)
        link = &(*link)->next;
    *link = n;
    return n;
}

// Background marks: page ids reduced to their top 16 bits and low byte.
const uint32_t kFilePages[13] = {0x71210000, 0x71220000, 0x71230000, 0x71240000, 0x71310000,
                                 0x71320000, 0x71330000, 0x71340000, 0x71410000, 0x71420000,
                                 0x71430000, 0x71510000, 0x71620000};
const uint32_t kHddPages[1] = {0x25620000};

struct Marks {
    const uint32_t* pages;
    int count;
    uint32_t bits;
    int pane;

    int bitOf(uint32_t page) const
    {
        for (int i = 0; i < count; i++)
            if (pages[i] == (page & 0xFFFF00FFu))
                return i;
        return -1;
    }
    int check(uint32_t page) const
    {
        if (page == 0)
            return bits ? 1 : 0;
        int b = bitOf(page);
        return (b >= 0 && (bits >> b) & 1) ? 1 : 0;
    }
    int set(uint32_t page, int value)
    {
        if (value < 0 || value > 1)
            return -1;
        if (page == 0) {
            bits = uint32_t(value) * 4095;  // "all" leaves bit 12 clear, as the pages expect
            return 0;
        }
        int b = bitOf(page);
        if (b >= 0)
            bits = value ? bits | (1u << b) : bits & ~(1u << b);
        return 0;
    }
    int paneQuit()
    {
        if (pane) {
            Pane_Quit(pane);
            pane = 0;
        }
        return 0;
    }
};

Marks s_file = {kFilePages, 13, 0, 0};
Marks s_hdd = {kHddPages, 1, 0, 0};
}  // namespace

int File_XferList_Add(XferNode** list, const char* source, const char* destination)
{
    return newNode(list, source, destination) ? 0 : -1;
}

int File_XferList_ImportAdd(XferNode** list, const char* source, const char* destination, int extended)
{
    XferNode* n = newNode(list, source, destination);
    if (!n)
        return -1;
    n->extended = extended ? 1 : 0;
    return 0;
}

int File_XferList_Remove(XferNode** list, const char* source, const char* destination)
{
    for (XferNode** link = list; link && *link; link = &(*link)->next) {
        XferNode* n = *link;
        if (strcmp(n->source, source) == 0 && strcmp(n->destination, destination) == 0) {
            *link = n->next;
            GDL_Free(n);
            break;
        }
    }
    return 0;
}

int File_XferList_RemoveAll(XferNode** list)
{
    if (list)
        freeNodes(list);
    return 0;
}

int File_ExecTransferList_BG(XferNode** list, FileCallback callback, int argument)
{
    if (!list || !*list)
        return -1;
    FileRequest* req = queueAdd(KIND_BG_LIST, list);
    if (!req)
        return -1;
    req->callback = callback;
    req->argument = argument;
    for (XferNode* n = *list; n; n = n->next) {
        if (n->state != XFER_NEW)
            continue;
        n->state = XFER_SENT;
        std::string line = "put File@Transfer@Transfer#L" + std::to_string(n->label) + "," +
                           n->source + "," + n->destination;
        qlx_strncpy(n->last_command, line.c_str(), sizeof n->last_command);
        Net_SendCommand(line.c_str());
    }
    return int(req->label);
}

int File_StatusFMDataPort(const char* swrName, FMDataPortCallback callback, int argument)
{
    // The name is a path level of the line: it must not add a level or end the path.
    if (!swrName || !*swrName || strpbrk(swrName, "@#,\r\n"))
        return -1;
    FileRequest* req = queueAdd(KIND_DATA_PORT, &NullXfer);
    if (!req)
        return -1;
    req->portCallback = callback;
    req->argument = argument;
    Net_SendCommandFormat("put File@Status@FM Data Port Status@%s#L%u", swrName, req->label);
    Net_SendCommandQueue();
    return int(req->label);
}

int FileProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx)
        tally((const char*)ax, (const char*)bx);
    return 0;
}

int BkgdFileTransfer_Check(uint32_t page) { return s_file.check(page); }
int BkgdFileTransfer_Set(uint32_t page, int value) { return s_file.set(page, value); }
int BkgdFileTransfer_SetPaneID(int pane) { s_file.pane = pane; return 0; }
int BkgdFileTransfer_PaneQuit() { return s_file.paneQuit(); }
int BkgdHDDTransfer_Check(uint32_t page) { return s_hdd.check(page); }
int BkgdHDDTransfer_Set(uint32_t page, int value) { return s_hdd.set(page, value); }
int BkgdHDDTransfer_SetPaneID(int pane) { s_hdd.pane = pane; return 0; }
int BkgdHDDTransfer_PaneQuit() { return s_hdd.paneQuit(); }

int File_QueueCount()
{
    int n = 0;
    for (FileRequest* r = QueueRoot; r; r = r->next)
        n++;
    return n;
}

void File_Reset()
{
    while (QueueRoot)
        queueRemove(QueueRoot);
    LabelID = 0;
    s_file.bits = s_hdd.bits = 0;
    s_file.pane = s_hdd.pane = 0;
}
