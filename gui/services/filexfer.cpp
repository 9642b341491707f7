// File-transfer engine: the request queue, the File menu's line grammar in both directions,
// the single requests, the Cancel of progress panes, the install put and the background marks.
#include "services/filexfer.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/files.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "services/filexfer_internal.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"

namespace filexfer {

// Keeps a queue of file requests, each known first by the label in its outgoing line and then by
// the job id the daemon answers with. The File_Exec functions queue a request and send its line;
// FileProc takes the answers, acknowledge ties labels to jobs, and statusLine finds the request by
// job and passes the text to the handler for its kind. Single requests share the empty NullXfer
// list, while list requests carry nodes with their own labels and jobs. File_LinkLost ends
// whatever can no longer be answered.
FileRequest* QueueRoot = nullptr;
// Its address matters: a request always has a list pointer, so loops over *req->list need no null
// check, and queue_remove knows by this address that there are no nodes to free.
XferNode* NullXfer = nullptr;  // the list of every single request; stays empty

namespace {
// The next label to give out. 0 is never used as a label, because in a node it means "not labelled
// yet".
uint32_t LabelID = 0;
// One buffer for all outgoing lines; the pointer that send_line returns is good only until the
// next line is built.
char FileCmd[FILE_CMD_SIZE];

// Skips 0 on overflow too: after 4294967295 the counter wraps to 0 and the next label is 1.
uint32_t nextLabel()
{
    if (LabelID == 0)
        LabelID = 1;
    return LabelID++;
}

// Clears the caller's pointer as well, which is how the owner of a list sees that it is gone.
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
}  // namespace

// Requests and nodes draw from one counter, so a label names exactly one of them: three new nodes
// after a reset get 1, 2 and 3, and their request gets 4. Nodes labelled earlier keep their
// number, so a list can grow between calls. The request stores the address of the list pointer,
// which must outlive it. Gives null when memory runs out.
FileRequest* queue_add(int kind, XferNode** list)
{
    if (LabelID == 0)
        LabelID = 1;
    for (XferNode* n = *list; n; n = n->next)
        if (n->label == 0)
            n->label = nextLabel();
    // The first node's label identifies the list. An empty list, and so every single request,
    // skips this test and gets a new request.
    if (*list)
        for (FileRequest* r = QueueRoot; r; r = r->next)
            if (*r->list && (*r->list)->label == (*list)->label)
                return r;  // a list sent in batches keeps its one request, label and pane
    FileRequest* r = (FileRequest*)GDL_Calloc(1, sizeof *r);
    if (!r)
        return nullptr;
    r->label = nextLabel();
    r->kind = kind;
    r->list = list;
    // Appended at the end, so walks through the queue meet the oldest request first.
    FileRequest** link = &QueueRoot;
    while (*link)
        link = &(*link)->next;
    *link = r;
    FileCounterUp();
    Log_Output(1, LOG_MODULE, "file queue is added. (L%u)", r->label);
    return r;
}

// Frees the request and, for a list request, all its nodes, and sets the owner's list pointer to
// null. No callback is run. A pointer that is not in the queue is ignored.
void queue_remove(FileRequest* req)
{
    for (FileRequest** link = &QueueRoot; *link; link = &(*link)->next) {
        if (*link == req) {
            *link = req->next;
            FileCounterDown();
            Log_Output(1, LOG_MODULE, "file queue is removed. (L%u)", req->label);
            if (req->list != &NullXfer)
                freeNodes(req->list);
            GDL_Free(req);
            return;
        }
    }
}

// Compares addresses only and never reads through req, so it may be asked about a request that has
// been freed.
bool queue_holds(const FileRequest* req)
{
    for (FileRequest* r = QueueRoot; r; r = r->next)
        if (r == req)
            return true;
    return false;
}

// A line longer than the buffer is cut by vsnprintf, which is why paths are limited by fieldSafe
// beforehand.
const char* send_line(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(FileCmd, sizeof FileCmd, fmt, ap);
    va_end(ap);
    Net_SendCommand(FileCmd);
    return FileCmd;
}

// The state is set before the line goes out, and last_command keeps a copy, because the shared
// buffer is overwritten by the next line.
void send_node(XferNode* n, const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(FileCmd, sizeof FileCmd, fmt, ap);
    va_end(ap);
    n->state = XFER_SENT;
    qlx_strncpy(n->last_command, FileCmd, sizeof n->last_command);
    Net_SendCommand(FileCmd);
}

bool starts(const char* s, const char* prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

// "MYHOST:/tmp/a.tif" gives "a.tif"; without a slash the device prefix is cut, so
// "SWR1:FMEM_001.ZFM" gives "FMEM_001.ZFM". A plain name comes back whole.
const char* file_name(const char* path)
{
    const char* name = strrchr(path, '/');
    if (!name)
        name = strchr(path, ':');
    return name ? name + 1 : path;
}

// The name has priority over the text: with 100 characters of name and 50 of text, the text is cut
// to 20. Both together never exceed 120, plus the two characters between them.
void set_result(XferNode* n, const char* name, const char* text)
{
    enum { ROOM = 120 };
    std::string nm(name), tx(text ? text : "");
    if (nm.size() > ROOM)
        nm.resize(ROOM);
    if (nm.size() + tx.size() > ROOM)
        tx.resize(ROOM - nm.size());
    snprintf(n->result, sizeof n->result, "%s: %s", nm.c_str(), tx.c_str());
}

XferNode* node_of_job(FileRequest* req, uint32_t job)
{
    for (XferNode* n = *req->list; n; n = n->next)
        if (n->job == job)
            return n;
    return nullptr;
}

// Every state from XFER_OK up counts as done, whatever the outcome. Nodes not yet sent appear only
// in the total, so done and inFlight need not add up to it.
int count_nodes(const FileRequest* req, int* done, int* inFlight)
{
    int all = 0, d = 0, f = 0;
    for (XferNode* n = *req->list; n; n = n->next) {
        all++;
        d += n->state >= XFER_OK;
        f += n->state == XFER_SENT || n->state == XFER_ACK;
    }
    if (done)
        *done = d;
    if (inFlight)
        *inFlight = f;
    return all;
}

void reformat_date(const char* date, char* out)
{
    enum { OUT = 32 };
    if (strlen(date) < 24) {
        qlx_strncpy(out, date, OUT);
        return;
    }
    snprintf(out, OUT, "%.3s.%.2s.%.4s %.5s", date + 4, date + 8, date + 20, date + 11);
}

void flush_files()
{
    Log_Output(1, LOG_MODULE, "Sync...");
    qlx_system("/bin/sync");
    qlx_system("/bin/sync");
    Log_Output(1, LOG_MODULE, "...done");
}

}  // namespace filexfer

using namespace filexfer;

namespace {

// A field of a File line: no separator, no line break, and no longer than a node's field
// (the daemon would cut it, and a cut name is another file).
bool fieldSafe(const char* s) { return s && strlen(s) < XFER_PATH && !strpbrk(s, ",\r\n"); }

// A queued single request whose line has been sent: its label.
int single(int kind, FileCallback cb, int arg)
{
    // Queued before anything is sent, since the line has to carry the label given here.
    FileRequest* req = queue_add(kind, &NullXfer);
    if (!req)
        return -1;
    req->callback = cb;
    req->argument = arg;
    return int(req->label);
}

FileRequest* byLabel(uint32_t label)
{
    for (FileRequest* r = QueueRoot; r; r = r->next)
        if (r->label == label)
            return r;
    return nullptr;
}

// Matches the request's own job or that of one of its nodes, so an answer about any file of a list
// leads to the list's request.
FileRequest* byJob(uint32_t job)
{
    for (FileRequest* r = QueueRoot; r; r = r->next)
        if (r->job == job || node_of_job(r, job))
            return r;
    return nullptr;
}

bool isKind(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

bool inRange(int kind, int lo, int hi) { return kind >= lo && kind <= hi; }

// Fields of a value after the job id: the count of comma-separated fields.
int fieldCount(const char* s)
{
    int n = 1;
    for (; *s; s++)
        n += *s == ',';
    return n;
}

// "L<label>,<job>": false when there is no comma or no label number ("Lx").
bool parseAck(const char* value, uint32_t* label, uint32_t* job)
{
    // "L12,345" gives label 12 and job 345. The cancel lines are sent with "Lx", so their
    // acknowledgements end here and touch no request.
    const char* comma = strchr(value, ',');
    if (value[0] != 'L' || !comma || !isdigit((unsigned char)value[1]) || !isdigit((unsigned char)comma[1]))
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
    // The loop tests requests and nodes alike, because the label alone does not tell which of the
    // two it belongs to.
    for (FileRequest* r = QueueRoot; r; r = r->next) {
        if (r->label == label)
            r->job = job;
        for (XferNode* n = *r->list; n; n = n->next)
            if (n->label == label) {
                n->job = job;
                if (n->state < XFER_OK)  // a late acknowledgement never reopens a done node
                    n->state = XFER_ACK;
            }
    }
}

// The one answer of a single request is also its end: callback first, then the message to the
// pages, then removal, so the label is still queued while both are informed.
void singleStatus(FileRequest* req, const char* result)
{
    if (req->callback)
        req->callback(int(req->label), req->argument, result, nullptr);
    SendMessage(LMSG_FILESTATUS, req->kind, req->label, (MsgArg)result, 0);
    // The handlers just run may have taken the request out of the queue themselves, for example
    // through File_Reset.
    if (queue_holds(req))
        queue_remove(req);
}

void findStatus(FileRequest* req, const char* rest)
{
    // The date is the last field and holds no comma: a found name with a comma arrives whole,
    // so that its page refuses it by its name instead of reading a shortened path.
    const char* comma = strrchr(rest, ',');
    // A line with a comma is one hit and leaves the request queued for more. "/tmp/a,b.tif"
    // followed by a comma and a date is split at the last comma only.
    if (comma) {
        std::string path(rest, comma);
        char date[32];
        reformat_date(comma + 1, date);
        if (req->callback)
            req->callback(int(req->label), req->argument, path.c_str(), date);
        SendMessage(LMSG_FILESTATUS, req->kind, req->label, (MsgArg)path.c_str(), (MsgArg)date);
        return;
    }
    // The end line: "OK", or the helper's answer when the find could not run ("NG([Error] Dir
    // Operation)" for a folder that is not there). A find's end carries that answer, so that
    // the page can tell an empty folder from one it could not read.
    const bool failed = req->kind == FREQ_FIND && strncmp(rest, "NG(", 3) == 0;
    // The callback gets a null text for both a good and a failed end; only the message carries the
    // NG text.
    if (req->callback)
        req->callback(int(req->label), req->argument, nullptr, nullptr);
    SendMessage(LMSG_FINDSTATUS, req->kind, req->label, (MsgArg)(failed ? rest : nullptr), 0);
    if (queue_holds(req))
        queue_remove(req);
}

// Seven fields are a hit, any other count ends the search. Unlike findStatus it sends no
// LMSG_FINDSTATUS at the end, so only the callback learns of it.
void findZfmStatus(FileRequest* req, const char* rest)
{
    if (fieldCount(rest) == 7) {
        char line[FILE_CMD_SIZE];
        qlx_strncpy(line, rest, sizeof line);
        char* fields[7];
        SplitVars(line, fields, 7);
        if (req->callback)
            req->callback(int(req->label), req->argument, line, nullptr);
        SendMessage(LMSG_FILESTATUS, req->kind, req->label, (MsgArg)line, 0);
        return;
    }
    if (req->callback)
        req->callback(int(req->label), req->argument, nullptr, nullptr);
    if (queue_holds(req))
        queue_remove(req);
}

void cardStatus(FileRequest* req, const char* rest)
{
    // Lines with six or more fields are followed by others; a shorter one is the last and ends the
    // request.
    const bool last = fieldCount(rest) < 6;
    if (req->textCallback)
        req->textCallback(rest);
    SendMessage(LMSG_FILESTATUS, req->kind, req->label, (MsgArg)rest, 0);
    if (last && queue_holds(req))
        queue_remove(req);
}

// For "345,OK" the request of job 345 gets the text "OK". Answers for jobs no longer queued, such
// as those of a request removed early, are dropped without notice.
void statusLine(const char* value)
{
    const char* comma = strchr(value, ',');
    if (!comma || !isdigit((unsigned char)value[0]))
        return;
    const uint32_t job = uint32_t(strtoul(value, nullptr, 10));
    FileRequest* req = byJob(job);
    if (!req)
        return;
    const char* rest = comma + 1;
    const int k = req->kind;
    // The ranges depend on the numeric order of the FREQ values, so a new kind must be placed with
    // care. The broad list range stands last, so that list kinds with their own handler are picked
    // out before it.
    if (k == FREQ_TRANSFER || inRange(k, FREQ_PUTV3, FREQ_GETCTRL) || inRange(k, FREQ_MKDIR, FREQ_REMOVE))
        singleStatus(req, rest);
    else if (k == FREQ_FIND || k == FREQ_LISTDIR)
        findStatus(req, rest);
    else if (k == FREQ_LISTDIR_LIST)
        dirlist_status(req, job, rest);
    else if (k == FREQ_FINDZFM)
        findZfmStatus(req, rest);
    else if (isKind(k, {FREQ_XFER_LIST_BG, FREQ_FMGET_LIST_BG, FREQ_FMTHUMB_LIST_BG}))
        background_status(req, job, rest);
    else if (k == FREQ_COPYDIR_LIST)
        dircopy_status(req, job, rest);
    else if (k == FREQ_USB_RELOAD || k == FREQ_USB_REFRESH)
        cardStatus(req, rest);
    else if (k >= FREQ_XFER_LIST && k < FREQ_USB_RELOAD)
        list_status(req, job, rest);
}

// Handles both answers on this path: "L5,77" is the acknowledgement of label 5, "77,1" the result
// of job 77.
void dataPortLine(const char* path, const char* value)
{
    if (value[0] == 'L') {
        acknowledge(value);
        return;
    }
    // Counts path levels: "File@Status@FM Data Port Status@SWR1" has 4. Deeper paths and values
    // without exactly two fields are left alone.
    int levels = 1;
    for (const char* p = path; *p; p++)
        levels += *p == '@';
    if (levels != 4 || fieldCount(value) != 2)
        return;
    FileRequest* req = byJob(uint32_t(strtoul(value, nullptr, 10)));
    if (!req || req->kind != FREQ_DATAPORT)
        return;
    if (req->portCallback)
        req->portCallback(path, value, req->argument);
    if (queue_holds(req))
        queue_remove(req);
}

// The first field is the job and the last one the route; only "0" and "1" change the lamp. The
// request stays queued, since this is a progress report and not a result.
void routeLine(const char* value)
{
    if (fieldCount(value) < 3 || !isdigit((unsigned char)value[0]))
        return;
    FileRequest* req = byJob(uint32_t(strtoul(value, nullptr, 10)));
    if (!req)
        return;
    const int k = req->kind;
    if (k == FREQ_TRANSFER || inRange(k, FREQ_PUTV3, FREQ_GETCTRL) ||
        inRange(k, FREQ_XFER_LIST, FREQ_XFER_LIST_BG) || inRange(k, FREQ_FMGET_LIST, FREQ_FMPUT_LIST) ||
        inRange(k, FREQ_IMPORT, FREQ_EXPORT)) {
        // The check for three fields above guarantees a comma, so strrchr cannot return null here.
        const char* route = strrchr(value, ',') + 1;
        if (!strcmp(route, "0"))
            route_lamp(req, 0);
        else if (!strcmp(route, "1"))
            route_lamp(req, 1);
    }
}

// The data port path is tested first because it lies under "File@Status@", which the three general
// prefixes do not cover. For those, a path with "@Status" carries a result and any other an
// acknowledgement.
void tally(const char* path, const char* value)
{
    if (starts(path, "File@Status@FM Data Port Status@")) {
        dataPortLine(path, value);
        return;
    }
    if (!strcmp(path, "FILEXFER@Transfer Route")) {
        routeLine(value);
        return;
    }
    if (!starts(path, "File@Transfer@") && !starts(path, "File@Access@") && !starts(path, "File@Frame Memory@"))
        return;
    if (strstr(path, "@Status"))
        statusLine(value);
    else
        acknowledge(value);
}

// Reached when a progress pane is closed. FileProc passes only pane ids other than 0, so requests
// without a pane cannot match.
void cancelPane(int pane)
{
    FileRequest* req = nullptr;
    for (FileRequest* r = QueueRoot; r && !req; r = r->next)
        if (r->pane == pane)
            req = r;
    if (!req)
        return;
    Log_Output(2, LOG_MODULE, "[Cancel] is selected. (L%u)", req->label);
    for (XferNode* n = *req->list; n; n = n->next) {
        // Only an acknowledged node has a job id that a cancel line can name and is still
        // unfinished.
        if (n->state != XFER_ACK)
            continue;
        if (inRange(req->kind, FREQ_XFER_LIST, 191))
            send_line("put File@Transfer@Cancel#Lx,%u", n->job);
        else if (req->kind >= FREQ_COPY_LIST)
            send_line("put File@Access@Cancel#Lx,%u", n->job);
    }
    req->pane = 0;  // closed already
    list_abort(req, XFER_ERROR, "Canceled");
}

// Ends a request that will never get its answer.
void endLost(FileRequest* req)
{
    // Gives each kind the same ending its normal handler would give, with the link-lost text in
    // place of a result: finds end with a null text, card requests through textCallback, single
    // requests through callback. A data port request is removed without calling its portCallback.
    const int k = req->kind;
    if (k == FREQ_FIND || k == FREQ_LISTDIR || k == FREQ_FINDZFM) {
        if (req->callback)
            req->callback(int(req->label), req->argument, nullptr, nullptr);
        if (k != FREQ_FINDZFM)
            SendMessage(LMSG_FINDSTATUS, k, req->label, 0, 0);
    } else if (k == FREQ_USB_RELOAD || k == FREQ_USB_REFRESH) {
        if (req->textCallback)
            req->textCallback(FILE_TEXT_LINK_LOST);
        SendMessage(LMSG_FILESTATUS, k, req->label, (MsgArg)FILE_TEXT_LINK_LOST, 0);
    } else if (k >= FREQ_LISTDIR_LIST && k < FREQ_USB_RELOAD && k != FREQ_FINDZFM) {
        list_abort(req, XFER_ERROR, FILE_TEXT_LINK_LOST);
        // Returns before the removal below, as the ending of a list request is left to list_abort.
        return;
    } else if (k != FREQ_DATAPORT) {
        if (req->callback)
            req->callback(int(req->label), req->argument, FILE_TEXT_LINK_LOST, nullptr);
        SendMessage(LMSG_FILESTATUS, k, req->label, (MsgArg)FILE_TEXT_LINK_LOST, 0);
    }
    if (queue_holds(req))
        queue_remove(req);
}

// Background marks: page ids reduced to their top 16 bits and low byte.
const uint32_t kFilePages[13] = {0x71210000, 0x71220000, 0x71230000, 0x71240000, 0x71310000,
                                 0x71320000, 0x71330000, 0x71340000, 0x71410000, 0x71420000,
                                 0x71430000, 0x71510000, 0x71620000};
const uint32_t kHddPages[1] = {0x25620000};

// Bit i of bits belongs to pages[i], so the order of a page table fixes the meaning of the bits.
// Page 0 stands for all pages together.
struct Marks {
    const uint32_t* pages;
    int count;
    uint32_t bits;
    int pane;

    // The third hex pair of a page id is ignored: 0x71210500 is masked to 0x71210000 and gives bit
    // 0, while 0x71210001 keeps its low byte and gives -1.
    int bitOf(uint32_t page) const
    {
        for (int i = 0; i < count; i++)
            if (pages[i] == (page & 0xFFFF00FFu))
                return i;
        return -1;
    }
    // For page 0 the answer is 1 as soon as any bit is set; an unknown page counts as not marked.
    int check(uint32_t page) const
    {
        if (page == 0)
            return bits ? 1 : 0;
        int b = bitOf(page);
        return (b >= 0 && (bits >> b) & 1) ? 1 : 0;
    }
    // Only a value other than 0 or 1 is refused with -1. An unknown page changes nothing and still
    // returns 0.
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
    // The id is forgotten after the quit, so a second call does nothing.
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

// Appends at the end, so files are handled in the order they were added. On a bad field or lack of
// memory the list stays as it was. The zeroed label marks the node as new for queue_add.
XferNode* newNode(XferNode** list, const char* source, const char* destination)
{
    if (!list || !fieldSafe(source) || !fieldSafe(destination))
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

// Install put: the loop's result flag and its end flag.
int s_installResult = -1;
// Serves both as the wait condition of File_InstallPut and as its guard against a second wait.
int s_installLoop = 0;

// Any text that does not begin with "OK", or none at all, is a failure. Clearing the loop flag is
// what lets File_InstallPut return.
int installDone(int, int, const char* text, const char*)
{
    s_installResult = text && starts(text, "OK") ? 0 : -1;
    s_installLoop = 0;
    return 0;
}
}  // namespace

// ------------------------------------------------------------------ builders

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

// Removes the first node with both paths equal; further duplicates stay. The result is 0 whether
// or not one was found.
int File_XferList_Remove(XferNode** list, const char* source, const char* destination)
{
    if (!source || !destination)
        return 0;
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

// ------------------------------------------------------------------ single requests

namespace {
// The paths are checked before queueing, so a refused call leaves no request behind that would
// wait for an answer. Returns the label, by which the request can be cancelled, or -1.
int twoPaths(int kind, const char* line, const char* a, const char* b, FileCallback cb, int arg)
{
    if (!fieldSafe(a) || !fieldSafe(b))
        return -1;
    const int label = single(kind, cb, arg);
    if (label > 0)
        send_line(line, label, a, b);
    return label;
}

int onePath(int kind, const char* line, const char* a, FileCallback cb, int arg)
{
    if (!fieldSafe(a))
        return -1;
    const int label = single(kind, cb, arg);
    if (label > 0)
        send_line(line, label, a);
    return label;
}
}  // namespace

// Uses the parameters a, b, cb and arg of the function around it and joins the literals to a
// format: File_ExecFind with label 7 sends "put File@Access@Find#L7," followed by folder and
// pattern.
#define TWO(kind, line) twoPaths(kind, "put " line "#L%d,%s,%s", a, b, cb, arg)
#define ONE(kind, line) onePath(kind, "put " line "#L%d,%s", a, cb, arg)

int File_ExecTransfer(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_TRANSFER, "File@Transfer@Transfer"); }
int File_ExecFmPut(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_PUTV3, "File@Frame Memory@PutV3"); }
int File_ExecFmGet(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_GET, "File@Frame Memory@Get"); }
int File_ExecFmCtrlGet(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_GETCTRL, "File@Frame Memory@GetCtrl"); }
int File_ExecFind(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_FIND, "File@Access@Find"); }
int File_ExecListDir(const char* a, FileCallback cb, int arg) { return ONE(FREQ_LISTDIR, "File@Access@ListDir"); }
int File_ExecMkdir(const char* a, FileCallback cb, int arg) { return ONE(FREQ_MKDIR, "File@Access@Mkdir"); }
int File_ExecCopy(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_COPY, "File@Access@Copy"); }
int File_ExecCopydir(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_COPYDIR, "File@Access@Copydir"); }
int File_ExecRmdir(const char* a, FileCallback cb, int arg) { return ONE(FREQ_RMDIR, "File@Access@Rmdir"); }
int File_ExecMove(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_MOVE, "File@Access@Move"); }
int File_ExecRemove(const char* a, FileCallback cb, int arg) { return ONE(FREQ_REMOVE, "File@Access@Remove"); }
int File_ExecFindZFM(const char* a, const char* b, FileCallback cb, int arg) { return TWO(FREQ_FINDZFM, "File@Access@FindZFM"); }

#undef TWO
#undef ONE

// Queued as FREQ_FIND, so hits and end arrive just as for File_ExecFind; only the line differs by
// its number field.
int File_ExecFind2(const char* dir, int number, const char* pattern, FileCallback cb, int arg)
{
    if (!fieldSafe(dir) || !fieldSafe(pattern))
        return -1;
    const int label = single(FREQ_FIND, cb, arg);
    if (label > 0)
        send_line("put File@Access@Find2#L%d,%s,%d,%s", label, dir, number, pattern);
    return label;
}

namespace {
// A list passed in belongs to the request from then on: queue_remove frees its nodes and clears
// the caller's pointer. Without a list the shared empty one is used.
int cardRequest(int kind, const char* line, XferNode** list, FileTextCallback cb, int arg)
{
    FileRequest* req = queue_add(kind, list ? list : &NullXfer);
    if (!req)
        return -1;
    req->textCallback = cb;
    req->argument = arg;
    send_line(line, req->label);
    return int(req->label);
}
}  // namespace

int File_ExecUSBReload(XferNode** list, FileTextCallback cb, int arg)
{
    return cardRequest(FREQ_USB_RELOAD, "put File@Access@USB Storage Reload#L%u,", list, cb, arg);
}

int File_ExecUSBRefresh(XferNode** list, FileTextCallback cb, int arg)
{
    return cardRequest(FREQ_USB_REFRESH, "put File@Access@USB Storage Refresh#L%u,", list, cb, arg);
}

// Only forgets the request: nothing is sent to the daemon and no callback is run. Answers that
// still come find no request and are dropped by statusLine.
int File_ExecUSBReload_cancel(int label)
{
    if (FileRequest* req = byLabel(uint32_t(label)))
        queue_remove(req);
    return 0;
}

int File_StatusFMDataPort(const char* swrName, FMDataPortCallback callback, int argument)
{
    // The name is a path level of the line: it must not add a level or end the path.
    if (!swrName || !*swrName || strpbrk(swrName, "@#,\r\n"))
        return -1;
    FileRequest* req = queue_add(FREQ_DATAPORT, &NullXfer);
    if (!req)
        return -1;
    req->portCallback = callback;
    req->argument = argument;
    send_line("put File@Status@FM Data Port Status@%s#L%u", swrName, req->label);
    Net_SendCommandQueue();
    return int(req->label);
}

int File_CancelTransfer(int label)
{
    Log_Output(1, LOG_MODULE, "File_CancelTransfer(%d) called.", label);
    FileRequest* req = byLabel(uint32_t(label));
    // Until the daemon has acknowledged the request there is no job to name, and nothing is sent.
    // The request itself stays queued and ends with its normal status line.
    if (req && req->job)
        send_line("put File@Transfer@Cancel#Lx,%u", req->job);
    return 0;
}

int File_InstallPut(const char* local, const char* remote, const char* deviceId)
{
    // One wait at a time: a handler run inside the wait must not start a second one.
    if (!local || !remote || !deviceId || s_installLoop)
        return -1;
    char src[XFER_PATH], dst[XFER_PATH];
    // A path that would be cut is refused, because the shortened name would be a different file.
    if (snprintf(src, sizeof src, "MYHOST:%s", local) >= (int)sizeof src ||
        snprintf(dst, sizeof dst, "%s:%s", deviceId, remote) >= (int)sizeof dst)
        return -1;
    // Set to failure before the start, so a wait broken off by File_Reset, which runs no callback,
    // returns -1.
    s_installResult = -1;
    s_installLoop = 1;
    const int label = File_ExecTransfer(src, dst, installDone, 0);
    if (label < 0) {
        s_installLoop = 0;
        return -1;
    }
    uint32_t before = Kw4_GetTicks();
    // Blocks the caller but keeps receiving and sending, since the awaited status comes in through
    // these calls. The loop ends when installDone runs, on a status line or through File_LinkLost,
    // or when File_Reset clears the flag.
    while (s_installLoop) {
        // Each round takes at least 10 ms: after 4 ms of work it sleeps 6, after 10 or more not at
        // all. The unsigned difference stays right when the tick counter wraps.
        const uint32_t spent = Kw4_GetTicks() - before;
        if (spent < 10)
            Kw4_Delay(10 - spent);
        before = Kw4_GetTicks();
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
    }
    return s_installResult;
}

// ------------------------------------------------------------------ the hook

int FileProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // A tally without path or value is ignored, because the parsers below read both strings
    // without a null check.
    if (type == MSG_TALLY && ax && bx)
        tally((const char*)ax, (const char*)bx);
    else if (type == LMSG_PANEQUIT && ax)
        cancelPane(int(ax));
    else if (type == MSG_TICK)
        list_sweep();
    return 0;
}

void File_LinkLost()
{
    // The queue is copied first, because ending a request unlinks and frees it. The check in the
    // loop below passes over those that an earlier callback has already removed.
    std::vector<FileRequest*> open;
    for (FileRequest* r = QueueRoot; r; r = r->next)
        open.push_back(r);
    if (!open.empty())
        Log_Output(3, LOG_MODULE, "link to the daemon lost: %d file requests end", int(open.size()));
    // Callbacks may start new requests; those wait for the link to come back.
    for (FileRequest* r : open)
        if (queue_holds(r))
            endLost(r);
}

// ------------------------------------------------------------------ background marks

int BkgdFileTransfer_Check(uint32_t page) { return s_file.check(page); }
int BkgdFileTransfer_Set(uint32_t page, int value) { return s_file.set(page, value); }
int BkgdFileTransfer_SetPaneID(int pane) { s_file.pane = pane; return 0; }
int BkgdFileTransfer_PaneQuit() { return s_file.paneQuit(); }
// Moves requests from the stored background pane to a new one but leaves the stored id as it is.
// It must therefore be called before BkgdFileTransfer_SetPaneID, or the old id is no longer known.
int BkgdFileTransfer_ReplacePaneID(int pane)
{
    for (FileRequest* r = QueueRoot; r; r = r->next)
        if (s_file.pane && r->pane == s_file.pane)
            r->pane = pane;
    return 0;
}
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

// Drops all requests without callbacks or messages, frees their lists and starts the labels at 1
// again. The stored pane ids are forgotten, not closed, and a running File_InstallPut is released.
void File_Reset()
{
    while (QueueRoot)
        queue_remove(QueueRoot);
    LabelID = 0;
    s_file.bits = s_hdd.bits = 0;
    s_file.pane = s_hdd.pane = 0;
    s_installLoop = 0;
    engine_reset();
}
