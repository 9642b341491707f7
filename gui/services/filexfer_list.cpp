// Transfer lists and the step engine: the staging plan, the first line of every node by list
// kind, batches, the follow-up steps on each status line, retries, result texts, progress,
// route lamps and the postponement of thumbnail fetches.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "draw/pane.h"
#include "services/fmdataport.h"
#include "services/filexfer_internal.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"

KW4_HOOK(Xfer_MacroSavedHook, int (*)(const XferNode*));
KW4_HOOK(Xfer_MacroLoadedHook, int (*)(const XferNode*, const char*));
KW4_HOOK(Xfer_MacroDroppedHook, int (*)(int));

int GL_FMThumbnailGetAfter = 0;

using namespace filexfer;

namespace {

const char kJustAMoment[] = "Just a moment, please...";
const char kCantConvert[] = "Can't convert file.";
const char kCantConvertLong[] = "Can't convert file. It is not supported version.";

int ImportCount[2];          // per switcher: the next import counter value
int ImportFmNo[IMPORT_SLOTS];  // slot i: register number for counter value i + 1
char BgShown[XFER_PATH];     // the kept background pane's one-line message
bool MacroCopy = false;      // the copy list being sent writes its ".tmp" sources first

bool has(const char* s, const char* part) { return strstr(s, part) != nullptr; }

bool fmFile(const char* path)
{
    return has(path, ".ZFM") || has(path, ".ZF2") || has(path, ".ZFA") || has(path, ".ZF4") || has(path, ".ZFT");
}

// The device number after the last "D" of a device text, -1 when none.
int numberAfterD(const std::string& device)
{
    const size_t d = device.rfind('D');
    if (d == std::string::npos || d + 1 >= device.size())
        return -1;
    return atoi(device.c_str() + d + 1);
}

// The frame-memory data port of switcher record i is in use.
bool portInUse(int i)
{
    return i >= 0 && i < 2 && GL_FMDataPortStatus[i] == 1 && (GL_FMDataPortDisable[i] & 0x7F) != 0;
}

int swrIndexOfNumber(int number)
{
    for (int i = 0; i < SYS_SwrMax && i < DEV_MAX; i++)
        if (number >= 0 && numberAfterD(DEV_Swr[i].id) == number)
            return i;
    return -1;
}

int lampOf(const char* path)
{
    if (!path)
        return 2;
    const char* cut = strrchr(path, '/');
    if (!cut)
        cut = strrchr(path, ':');
    if (!cut)
        return 2;
    const std::string before(path, cut);
    if (before.find("SWR") != std::string::npos && fmFile(path) && portInUse(swrIndexOfNumber(numberAfterD(before))))
        return 3;
    return 2;
}

// Thumbnail fetches wait while a transfer uses the reference switcher's data port.
void set_thumbnailwait(const char* path)
{
    GL_FMThumbnailGetAfter = 0;
    if (!fmFile(path) && strchr(path, '.'))
        return;
    const char* cut = strrchr(path, '/');
    if (!cut)
        cut = strchr(path, ':');
    const std::string device = cut ? std::string(path, cut) : std::string(path);
    if (device.find("SWR") == std::string::npos || SYS_MySwrMax < 1 || !DEV_MySwr[0])
        return;
    const int ref = int(DEV_MySwr[0] - DEV_Swr);
    if (numberAfterD(device) == numberAfterD(DEV_MySwr[0]->id) && portInUse(ref))
        GL_FMThumbnailGetAfter = 1;
}

void postpone(const char* path)
{
    if (!GL_FMThumbnailGetAfter)
        set_thumbnailwait(path);
}

// Characters that must never reach the helper's command line.
bool rawSafe(const char* s)
{
    for (; *s; s++)
        if ((unsigned char)*s < 0x20 || strchr(" '\"`;&|$<>\\", *s))
            return false;
    return true;
}

bool versionWord(const char* v)
{
    if (!*v)
        return false;
    for (; *v; v++)
        if (!(isalnum((unsigned char)*v) || *v == '.' || *v == '_' || *v == '-'))
            return false;
    return true;
}

// The register data conversion of a destination on one of my switchers: the tool command
// into tool (64 bytes), true when it applies.
bool check_torvelin(const char* destination, char* tool)
{
    static const char* const kVersions[] = {"5.42", "5.43", "5.44", "5.45", "5.46", "5.47", "5.48",
                                            "5.49", "5.5",  "5.6",  "5.7",  "5.8",  "5.9"};
    static const struct {
        const char* kind;
        const char* tool;
    } kTools[] = {
        {".SST", "tq_setup"},   {".SIS", "tq_initstat"}, {".SSS", "tq_snapshot"},
        {".SKF", "tq_keyframe"}, {".SKS", "tq_keyss"},   {".SWS", "tq_wipess"},
        {".SDS", "tq_fxuss"},   {".SKM", "tq_keymem"},   {".SVM", "tq_vprocmem"},
    };
    if (!GL_Torvelin)
        return false;
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; i++) {
        const DeviceRecord* r = DEV_MySwr[i];
        if (!r || strlen(r->id) < 10 || strncmp(destination, r->id, 10) != 0 || r->model_type > 2)
            continue;
        bool known = false;
        for (const char* v : kVersions)
            known = known || strncmp(r->version, v, strlen(v)) == 0;
        // The version travels on the helper's command line as a word of its own.
        if (!known || !versionWord(r->version))
            return false;
        for (const auto& t : kTools)
            if (has(destination, t.kind)) {
                snprintf(tool, 64, "%s %s", t.tool, r->version);
                return true;
            }
        return false;
    }
    return false;
}

bool mmPair(const XferNode* n)
{
    return (has(n->source, ".tmp") && has(n->destination, ".MMR")) ||
           (has(n->source, ".MMR") && has(n->destination, ".tmp"));
}

// A node whose computed path does not fit its field cannot run: it ends as an error.
bool setWork(XferNode* n, const std::string& work)
{
    if (work.size() >= sizeof n->work) {
        n->state = XFER_ERROR;
        set_result(n, file_name(n->source), "[Error] Path too long");
        return false;
    }
    qlx_strncpy(n->work, work.c_str(), sizeof n->work);
    return true;
}

void staging_plan(XferNode* list)
{
    char tool[64];
    for (XferNode* n = list; n; n = n->next) {
        if (n->state != XFER_NEW || mmPair(n))
            continue;
        if (starts(n->destination, "MYHOST:/mnt/usb/")) {
            if (setWork(n, std::string("MYHOST:/var/tmp/") + (n->destination + 16)))
                n->step = XSTEP_TO_CARD;
        } else if (starts(n->source, "MYHOST:") && check_torvelin(n->destination, tool) &&
                   strlen(n->source) >= 16 && rawSafe(n->source + 7) &&
                   rawSafe((std::string("/var/tmp/") + (n->source + 16)).c_str())) {
            if (setWork(n, std::string("MYHOST:/var/tmp/") + (n->source + 16)))
                n->step = XSTEP_REGISTER_CONVERT;
        } else if (starts(n->source, "MYHOST:/mnt/usb/")) {
            if (setWork(n, std::string("MYHOST:/var/tmp/") + (n->source + 16)))
                n->step = XSTEP_FROM_CARD;
        }
    }
}

// The text before a path's ":".
std::string deviceOf(const char* path)
{
    const char* colon = strchr(path, ':');
    return colon ? std::string(path, colon) : std::string(path);
}

std::string lastPart(const char* path) { return file_name(path); }

// The last four characters become the compressed kind.
void packedExt(char* path, bool clip)
{
    const size_t n = strlen(path);
    if (n >= 4)
        memcpy(path + n - 4, clip ? ".ZF4" : ".ZF2", 4);
}

bool isList(int kind) { return kind == FREQ_LISTDIR_LIST || (kind >= FREQ_XFER_LIST && kind < FREQ_USB_RELOAD); }

bool bgRuns() { return BkgdFileTransfer_Check(0) != 0; }

// Opens the request's pane on its first call: 0 % with the waiting text, the route lamp from
// path, and the kept copy when a background transfer runs.
void openPane(FileRequest* req, const char* title, const char* lampPath)
{
    if (req->pane || !title)
        return;
    req->pane = PaneProgress_Create(title, "", 1);
    PaneProgress_SetProg(req->pane, 0, kJustAMoment);
    if (lampPath)
        File_SetDefaultRouteLamp(lampPath, req->pane);
    if (bgRuns()) {
        PaneProgress_RestoreInit(title, "");
        PaneProgress_RestoreSetProg(0, kJustAMoment);
        if (lampPath)
            File_RestoreSetDefaultRouteLamp(lampPath, req->pane);
        BkgdFileTransfer_SetPaneID(req->pane);
    }
}

XferNode* firstNew(XferNode* list)
{
    for (XferNode* n = list; n; n = n->next)
        if (n->state == XFER_NEW)
            return n;
    return nullptr;
}

FileRequest* begin(int kind, XferNode** list, FileCallback cb, int arg)
{
    if (!list || !*list)
        return nullptr;
    FileRequest* req = queue_add(kind, list);
    if (req) {
        req->callback = cb;
        req->argument = arg;
    }
    return req;
}

void appendPane(FileRequest* req, const char* text)
{
    std::string t = std::string(text) + "\n";
    if (req->pane)
        Pane_AppendMessage(req->pane, t.c_str());
    if (bgRuns())
        PaneProgress_RestoreAppendMessage(t.c_str());
}

void showProgress(FileRequest* req, const char* text)
{
    int done = 0;
    const int all = count_nodes(req, &done, nullptr);
    const int percent = all ? done * 100 / all : 0;
    qlx_strncpy(req->shown, text, sizeof req->shown);
    if (req->pane && !(bgRuns() && !BkgdFileTransfer_Check(GL_NowPage)))
        PaneProgress_SetProg(req->pane, percent, req->shown);
    if (bgRuns()) {
        qlx_strncpy(BgShown, text, sizeof BgShown);
        PaneProgress_RestoreSetProg(percent, BgShown);
    }
}

bool thumbKind(int kind)
{
    return kind == FREQ_XFER_LIST || kind == FREQ_XFER_LIST_AUTOLOAD || kind == FREQ_FMGET_LIST ||
           kind == FREQ_FMPUT_LIST || kind == FREQ_IMPORT || kind == FREQ_IMPORT_AUTOLOAD || kind == FREQ_EXPORT;
}

// The end of a list: flush, callback, message, pane closed, request removed.
void finish(FileRequest* req, bool withCallback, bool sync)
{
    if (sync)
        flush_files();
    const int kind = req->kind;
    if (withCallback) {
        if (req->callback)
            req->callback(int(req->label), req->argument, nullptr, nullptr);
        SendMessage(LMSG_FILESTATUS, kind, req->label, (MsgArg)*req->list, 0);
    }
    if (!queue_holds(req))
        return;
    if (req->pane)
        Pane_Quit(req->pane);
    queue_remove(req);
    release_thumbnails(kind);
}

// ---------------------------------------------------------------- the first lines

// Transfer list (kind 128): staged stills in batches, everything else at once.
void sendTransferList(FileRequest* req)
{
    const int limit = GL_IsRamDisk ? 1 : 8;
    int staged = 0;
    bool converting = false;
    for (XferNode* n = *req->list; n; n = n->next) {
        if (n->state != XFER_NEW)
            continue;
        postpone(n->source);
        if (has(n->source, ".ZFM") || has(n->source, ".ZFA")) {
            const bool mine = starts(n->source, "MYHOST:");
            if (!SYS_FmemV6) {
                if (n->step == XSTEP_TO_CARD) {
                    send_node(n, "put File@Frame Memory@Get#L%u,%s,%s", n->label, n->source, n->work);
                } else if (n->step == XSTEP_FROM_CARD) {
                    n->step = XSTEP_PUT_STAGED;
                    send_node(n, "put File@Access@Copy#L%u,%s,%s", n->label, n->source, n->work);
                } else if (!mine) {
                    send_node(n, "put File@Frame Memory@Get#L%u,%s,%s", n->label, n->source, n->destination);
                } else {
                    send_node(n, "put File@Frame Memory@PutV3#L%u,%s,%s", n->label, n->source, n->destination);
                }
            } else if (n->step == XSTEP_TO_CARD || (n->step == XSTEP_LAST && !mine)) {
                packedExt(n->source, has(n->source, ".ZFA"));
                if (!setWork(n, "MYHOST:/var/tmp/FMXfer/" + deviceOf(n->source) + "/" + lastPart(n->destination)))
                    continue;
                n->step = XSTEP_UNCOMPRESS;
                send_node(n, "put File@Frame Memory@Get#L%u,%s,%s", n->label, n->source, n->work);
            } else {
                packedExt(n->destination, has(n->destination, ".ZFA"));
                if (!setWork(n, "MYHOST:/var/tmp/FMXfer/" + deviceOf(n->destination) + "/" + lastPart(n->source)))
                    continue;
                n->step = XSTEP_PUT_STAGED;
                send_node(n, "put File@Frame Memory@Compress#L%u,%s,%s", n->label, n->source, n->work);
            }
            if (n->step > 0 && ++staged >= limit)
                break;
        } else if (mmPair(n)) {
            if (has(n->source, ".tmp"))
                KW4_CALL(Xfer_MacroSavedHook, 0, n);
            send_node(n, "put File@Access@Copy#L%u,%s,%s", n->label, n->source, n->destination);
        } else if (n->step == XSTEP_TO_CARD) {
            send_node(n, "put File@Transfer@Transfer#L%u,%s,%s", n->label, n->source, n->work);
        } else if (n->step == XSTEP_FROM_CARD) {
            send_node(n, "put File@Access@Copy#L%u,%s,%s", n->label, n->source, n->work);
        } else if (n->step == XSTEP_REGISTER_CONVERT) {
            char tool[64];
            check_torvelin(n->destination, tool);
            send_node(n, "put File@Access@Raw#L%u,MYHOST:/usr/local/sbin/%s %s %s", n->label, tool, n->source + 7,
                      n->work + 7);
            converting = true;
        } else {
            send_node(n, "put File@Transfer@Transfer#L%u,%s,%s", n->label, n->source, n->destination);
        }
    }
    if (converting && req->pane)
        Pane_AppendMessage(req->pane, "File Converting...\n");
}

// The kinds whose every new node gets one line at once.
void sendAll(FileRequest* req, bool thumbs, bool fromDestination)
{
    const int k = req->kind;
    for (XferNode* n = *req->list; n; n = n->next) {
        if (n->state != XFER_NEW)
            continue;
        if (thumbs)
            postpone(fromDestination ? n->destination : n->source);
        const char* s = n->source;
        const char* d = n->destination;
        const uint32_t l = n->label;
        switch (k) {
        case FREQ_XFER_LIST_BG: send_node(n, "put File@Transfer@Transfer#L%u,%s,%s", l, s, d); break;
        case FREQ_FMGET_LIST:
            if (n->step != XSTEP_TO_CARD)
                n->step = XSTEP_LAST;  // a Get has no other staging
            send_node(n, "put File@Frame Memory@Get#L%u,%s,%s", l, s, n->step == XSTEP_TO_CARD ? n->work : d);
            break;
        case FREQ_FMGET_LIST_BG: send_node(n, "put File@Frame Memory@Get#L%u,%s,%s", l, s, d); break;
        case FREQ_FMPUT_LIST:
            if (n->step == XSTEP_FROM_CARD) {
                n->step = XSTEP_PUT_STAGED;
                send_node(n, "put File@Access@Copy#L%u,%s,%s", l, s, n->work);
            } else {
                n->step = XSTEP_LAST;  // a put has no other staging
                send_node(n, "put File@Frame Memory@PutV3#L%u,%s,%s", l, s, d);
            }
            break;
        case FREQ_FMTHUMB_LIST_BG: send_node(n, "put File@Frame Memory@Make Thumbnail#L%u,%s,%s", l, s, d); break;
        case FREQ_ZFM2TIF: send_node(n, "put File@Frame Memory@ZFM2TIF#L%u,%s,%s", l, s, d); break;
        case FREQ_TIF2ZFM: send_node(n, "put File@Frame Memory@TIF2ZFM#L%u,%s,%s", l, s, d); break;
        case FREQ_ZFM2BMP: send_node(n, "put File@Frame Memory@ZFM2BMP#L%u,%s,%s", l, s, d); break;
        case FREQ_BMP2ZFM: send_node(n, "put File@Frame Memory@BMP2ZFM#L%u,%s,%s", l, s, d); break;
        case FREQ_ZFM2TGA: send_node(n, "put File@Frame Memory@ZFM2TGA#L%u,%s,%s", l, s, d); break;
        case FREQ_TGA2ZFM: send_node(n, "put File@Frame Memory@TGA2ZFM#L%u,%s,%s", l, s, d); break;
        case FREQ_FIELD_INVERT: send_node(n, "put File@Frame Memory@FieldInvert#L%u,%s", l, s); break;
        case FREQ_COPY_LIST:
            if (MacroCopy && has(s, ".tmp"))
                KW4_CALL(Xfer_MacroSavedHook, 0, n);
            send_node(n, "put File@Access@Copy#L%u,%s,%s", l, s, d);
            break;
        case FREQ_MOVE_LIST: send_node(n, "put File@Access@Move#L%u,%s,%s", l, s, d); break;
        case FREQ_REMOVE_LIST: send_node(n, "put File@Access@Remove#L%u,%s", l, s); break;
        case FREQ_COPYDIR_LIST: send_node(n, "put File@Access@Copydir#L%u,%s,%s", l, s, d); break;
        case FREQ_LISTDIR_LIST: send_node(n, "put File@Access@ListDir#L%u,%s", l, s); break;
        case FREQ_VECTOR_LIST: send_node(n, "put File@Access@MakeVector#L%u,%s,%s", l, s, d); break;
        default: break;
        }
    }
}

void sendAutoLoad(FileRequest* req)
{
    const int limit = GL_IsRamDisk ? 1 : 8;
    int sent = 0;
    for (XferNode* n = *req->list; n && sent < limit; n = n->next) {
        if (n->state != XFER_NEW)
            continue;
        postpone(n->source);
        const bool clip = has(n->source, ".ZFA");
        packedExt(n->destination, clip);
        char name[XFER_PATH];
        qlx_strncpy(name, file_name(n->source), sizeof name);
        packedExt(name, clip);
        if (!setWork(n, "MYHOST:/var/tmp/FMXfer/" + deviceOf(n->destination) + "/" + name))
            continue;
        n->step = XSTEP_PUT_STAGED;
        send_node(n, "put File@Frame Memory@Compress#L%u,%s,%s", n->label, n->source, n->work);
        sent++;
    }
}

// The still name of an image file: its first 8 characters up to the first ".", made a
// register name.
std::string stillName(const char* path)
{
    char name[9];
    qlx_strncpy(name, file_name(path), sizeof name);
    name[strcspn(name, ".")] = '\0';
    StrRegName(name);
    return name;
}

const DeviceRecord* mySwitcher(const char* id)
{
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; i++)
        if (DEV_MySwr[i] && DEV_MySwr[i]->id[0] && strcmp(DEV_MySwr[i]->id, id) == 0)
            return DEV_MySwr[i];
    return nullptr;
}

int videoFormatCode(const DeviceRecord* r)
{
    switch (r->active_line) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 6: return r->frame_rate == 25 ? 5 : 6;
    default: return 3;
    }
}

const char* imageFormat(const char* s)
{
    static const struct {
        const char* ext[3];
        const char* word;
    } kFormats[] = {
        {{".TIF", ".Tif", ".tif"}, "TIF"},
        {{".BMP", ".Bmp", ".bmp"}, "BMP"},
        {{".TGA", ".Tga", ".tga"}, "TGA"},
        {{".PNG", ".Png", ".png"}, "PNG"},
    };
    for (const auto& f : kFormats)
        for (const char* e : f.ext)
            if (has(s, e))
                return f.word;
    return nullptr;
}

void sendImport(FileRequest* req)
{
    const int window = GL_IsRamDisk ? 1 : 4;
    int inFlight = 0;
    count_nodes(req, nullptr, &inFlight);
    for (XferNode* n = *req->list; n && inFlight < window; n = n->next) {
        if (n->state != XFER_NEW)
            continue;
        postpone(n->destination);
        n->state = XFER_SENT;
        const char* format = imageFormat(n->source);
        const DeviceRecord* swr = mySwitcher(n->destination);
        if (!format || !swr ||
            !(starts(n->source, "MYHOST:/mnt/usb/") || starts(n->source, "MYHOST:/var/nfs/user/") ||
              (req->kind == FREQ_IMPORT_AUTOLOAD && starts(n->source, "MYHOST:/tmp/FMLoad/")))) {
            n->state = XFER_ERROR;
            continue;
        }
        const std::string name = stillName(n->source);
        const char* ext = SYS_FmemV6 ? "ZF2" : "ZFM";
        const std::string at = std::string("MYHOST:/var/tmp/XPORT/") + n->destination + "/";
        const std::string m = at + "M" + name + ".FMEM_001." + ext;
        const std::string s = at + "S" + name + ".FMEM_002." + ext;
        const bool subFirst = has(file_name(n->source), ".SUB");
        if (!setWork(n, subFirst ? s + "," + m : m + "," + s))
            continue;
        n->step = XSTEP_IMPORT_CONVERT;
        send_node(n,
                  SYS_FmemV6 ? "put File@Frame Memory@%s2ZFM with Compress#L%u,%s,%s,%d,0,0"
                             : "put File@Frame Memory@%s2ZFM#L%u,%s,%s,%d,0,0",
                  format, n->label, n->source, n->work, videoFormatCode(swr));
        inFlight++;
    }
}

void sendExport(FileRequest* req)
{
    const int limit = GL_IsRamDisk ? 1 : 8;
    int sent = 0;
    for (XferNode* n = *req->list; n && sent < limit; n = n->next) {
        if (n->state != XFER_NEW)
            continue;
        postpone(n->source);
        if (SYS_FmemV6)
            if (char* z = strstr(n->source, ".ZFM"))
                memcpy(z, ".ZF2", 4);
        const std::string name = stillName(n->destination);
        char work[XFER_PATH];
        snprintf(work, sizeof work, "MYHOST:/var/tmp/%s%s.FMEM_000.%s", has(file_name(n->destination), ".SUB") ? "S" : "M",
                 name.c_str(), SYS_FmemV6 ? "ZF2" : "ZFM");
        if (!setWork(n, work))
            continue;
        n->step = SYS_FmemV6 ? XSTEP_EXPORT_UNCOMPRESS : XSTEP_EXPORT_CONVERT;
        send_node(n, "put File@Frame Memory@Get#L%u,%s,%s", n->label, n->source, n->work);
        sent++;
    }
}

// A list kind with a pane title and a plain first line for each node.
int plainList(int kind, const char* title, int withCancel, XferNode** list, FileCallback cb, int arg)
{
    FileRequest* req = begin(kind, list, cb, arg);
    if (!req)
        return -1;
    if (!req->pane && title) {
        req->pane = PaneProgress_Create(title, "", withCancel);
        PaneProgress_SetProg(req->pane, 0, kJustAMoment);
    }
    sendAll(req, false, false);
    return int(req->label);
}

// ---------------------------------------------------------------- follow-up steps

// The two converter outputs of an import, each with "MYHOST:".
std::string output(const XferNode* n, int which)
{
    const char* comma = strchr(n->work, ',');
    if (!comma)
        return which == 0 ? n->work : "";
    return which == 0 ? std::string(n->work, comma) : std::string(comma + 1);
}

bool outputExists(const std::string& out) { return out.size() > 7 && FileExist(out.c_str() + 7); }

// Register numbers of the outputs that exist, counted on the destination switcher.
void numberOutputs(XferNode* n)
{
    const int swr = n->destination[9] == '2' ? 1 : 0;
    for (int i = 0; i < 2; i++) {
        n->import_no[i] = 9999;
        if (!outputExists(output(n, i)))
            continue;
        const int value = ImportCount[swr]++;
        if (value >= 1 && value <= IMPORT_SLOTS)
            n->import_no[i] = ImportFmNo[value - 1];
    }
}

bool putOutput(XferNode* n, int which)
{
    const std::string out = output(n, which);
    const int no = n->import_no[which];
    if (!outputExists(out) || no <= 0)
        return false;
    const char* ext = "ZFM";
    if (SYS_FmemV6)
        ext = has(out.c_str(), ".ZFA") ? "ZF4" : "ZF2";
    const char* form;
    if (!SYS_FmemV6)
        form = "put File@Frame Memory@PutV3#L%u,%s,%s:FMEM_%03d.%s";
    else if (n->extended)
        form = no > 999 ? "put File@Frame Memory@PutV3#L%u,%s,%s:FMEX%04d.%s" : "put File@Frame Memory@PutV3#L%u,%s,%s:FMEX_%03d.%s";
    else
        form = no > 999 ? "put File@Frame Memory@PutV3#L%u,%s,%s:FMEM%04d.%s" : "put File@Frame Memory@PutV3#L%u,%s,%s:FMEM_%03d.%s";
    send_node(n, form, n->label, out.c_str(), n->destination, no, ext);
    return true;
}

bool removeOutput(XferNode* n, int which, bool labelled)
{
    const std::string out = output(n, which);
    if (!outputExists(out))
        return false;
    if (labelled)
        send_node(n, "put File@Access@Remove#L%u,%s", n->label, out.c_str());
    else
        send_line("put File@Access@Remove#Lx,%s", out.c_str());
    return true;
}

void exportConvert(XferNode* n)
{
    const char* to = has(n->destination, ".TIF")   ? "ZFM2TIF"
                     : has(n->destination, ".BMP") ? "ZFM2BMP"
                     : has(n->destination, ".PNG") ? "ZFM2PNG"
                                                   : "ZFM2TGA";
    send_node(n, "put File@Frame Memory@%s#L%u,%s,%s", to, n->label, n->work, n->destination);
}

// The OK of a node's command: the next command of its chain, or the node stays OK.
void followUp(XferNode* n)
{
    for (;;) {
        switch (n->step) {
        case XSTEP_TO_CARD:
            n->step = XSTEP_REMOVE_STAGED;
            send_node(n, "put File@Access@Copy#L%u,%s,%s", n->label, n->work, n->destination);
            return;
        case XSTEP_FROM_CARD:
        case XSTEP_REGISTER_CONVERT:
            n->step = XSTEP_REMOVE_STAGED;
            send_node(n, "put File@Transfer@Transfer#L%u,%s,%s", n->label, n->work, n->destination);
            return;
        case XSTEP_PUT_STAGED:
            n->step = XSTEP_REMOVE_STAGED;
            send_node(n, "put File@Frame Memory@PutV3#L%u,%s,%s", n->label, n->work, n->destination);
            return;
        case XSTEP_UNCOMPRESS:
            n->step = XSTEP_REMOVE_STAGED;
            send_node(n, "put File@Frame Memory@Uncompress#L%u,%s,%s", n->label, n->work, n->destination);
            return;
        case XSTEP_REMOVE_STAGED:
            n->step = XSTEP_LAST;
            send_node(n, "put File@Access@Remove#L%u,%s", n->label, n->work);
            return;
        case XSTEP_IMPORT_CONVERT:
            numberOutputs(n);
            n->step = XSTEP_IMPORT_PUT1;
            if (putOutput(n, 0))
                return;
            break;  // nothing to put: on to the next step at once
        case XSTEP_IMPORT_PUT1:
            n->step = XSTEP_IMPORT_PUT2;
            if (putOutput(n, 1))
                return;
            break;
        case XSTEP_IMPORT_PUT2:
            n->step = XSTEP_IMPORT_CLEAN;
            if (removeOutput(n, 0, true))
                return;
            break;
        case XSTEP_IMPORT_CLEAN:
            n->step = XSTEP_LAST;
            removeOutput(n, 1, true);
            return;
        case XSTEP_EXPORT_UNCOMPRESS: {
            n->step = XSTEP_EXPORT_REMOVE_PACKED;
            char plain[XFER_PATH];
            qlx_strncpy(plain, n->work, sizeof plain);
            const size_t len = strlen(plain);
            if (len >= 4)
                memcpy(plain + len - 4, ".ZFM", 4);
            send_node(n, "put File@Frame Memory@Uncompress#L%u,%s,%s", n->label, n->work, plain);
            return;
        }
        case XSTEP_EXPORT_REMOVE_PACKED: {
            n->step = XSTEP_EXPORT_CONVERT;
            send_node(n, "put File@Access@Remove#L%u,%s", n->label, n->work);
            const size_t len = strlen(n->work);
            if (len >= 4)
                memcpy(n->work + len - 4, ".ZFM", 4);
            return;
        }
        case XSTEP_EXPORT_CONVERT:
            n->step = XSTEP_EXPORT_REMOVE_STILL;
            exportConvert(n);
            return;
        case XSTEP_EXPORT_REMOVE_STILL:
            n->step = XSTEP_LAST;
            send_node(n, "put File@Access@Remove#L%u,%s", n->label, n->work);
            return;
        default:
            return;
        }
    }
}

// The register number of a menu macro file: the two digits after "mm_reg", 0 when none.
int macroNumber(const XferNode* n)
{
    const char* tmp = has(n->source, ".tmp") ? n->source : n->destination;
    const char* at = strstr(tmp, "mm_reg");
    if (!at || !isdigit((unsigned char)at[6]) || !isdigit((unsigned char)at[7]))
        return 0;
    return (at[6] - '0') * 10 + (at[7] - '0');
}

void macroFiles(FileRequest* req, XferNode* n)
{
    if ((req->kind != FREQ_XFER_LIST && req->kind != FREQ_COPY_LIST) || n->state != XFER_OK || !mmPair(n))
        return;
    if (has(n->source, ".MMR") && KW4_CALL(Xfer_MacroLoadedHook, 0, n, n->destination) != 0) {
        n->state = XFER_NG;
        snprintf(n->result, sizeof n->result, "%.90s:NG([Error] Transfer Result)", file_name(n->source));
    }
    if (const int no = macroNumber(n))
        KW4_CALL(Xfer_MacroDroppedHook, 0, no - 1);
}

// The next batch of a list whose nodes are not all sent yet.
void nextBatch(FileRequest* req)
{
    XferNode** list = req->list;
    FileCallback cb = req->callback;
    const int arg = req->argument;
    switch (req->kind) {
    case FREQ_IMPORT: File_ExecFmImportList(list, cb, arg); break;
    case FREQ_IMPORT_AUTOLOAD: File_ExecFmImportList_AutoLoad(list, cb, arg); break;
    case FREQ_EXPORT: File_ExecFmExportList(list, cb, arg); break;
    case FREQ_XFER_LIST_AUTOLOAD: File_ExecTransferList_AutoLoad(list, cb, arg); break;
    default: File_ExecTransferList(list, cb, arg); break;
    }
}

// Ends the list when every node is done, else starts its next batch when it may.
void advance(FileRequest* req, bool importSlotFreed)
{
    int done = 0, inFlight = 0;
    const int all = count_nodes(req, &done, &inFlight);
    if (done == all) {
        finish(req, true, true);
        return;
    }
    if ((inFlight == 0 || importSlotFreed) && firstNew(*req->list))
        nextBatch(req);
}

int resultState(const char* result) { return result[0] == 'N' ? XFER_NG : result[0] == 'O' ? XFER_OK : XFER_ERROR; }

bool allDone(const FileRequest* req)
{
    int done = 0;
    return count_nodes(req, &done, nullptr) == done;
}

// An ended node on the panes: its failure in the text, the percent with the message.
void showEnded(FileRequest* req, const XferNode* n, const char* message)
{
    if (n->state == XFER_NG)
        appendPane(req, n->result);
    showProgress(req, message);
}

}  // namespace

// ---------------------------------------------------------------- status handlers

namespace filexfer {

void list_status(FileRequest* req, uint32_t job, const char* result)
{
    XferNode* n = node_of_job(req, job);
    if (!n)
        return;
    if (result[0] == 'O') {
        n->state = XFER_OK;
        followUp(n);
    } else if (result[0] == 'N') {
        if (n->step == XSTEP_REGISTER_CONVERT) {
            n->step = XSTEP_LAST;
            send_node(n, "put File@Transfer@Transfer#L%u,%s,%s", n->label, n->source, n->destination);
            set_result(n, file_name(n->source), kCantConvert);
            appendPane(req, n->result);
        } else if (has(result, ".)") && n->retry < 3) {
            n->retry++;
            Log_Output(2, LOG_MODULE, "Retry FileXfer (%d times...)", n->retry);
            n->state = XFER_SENT;
            Net_SendCommand(n->last_command);
            return;
        } else {
            n->state = XFER_NG;
            if (n->step == XSTEP_REMOVE_STAGED)
                send_line("put File@Access@Remove#Lx,%s", n->work);
            if (n->step == XSTEP_IMPORT_PUT1 || n->step == XSTEP_IMPORT_PUT2) {
                removeOutput(n, 0, false);
                removeOutput(n, 1, false);
            }
        }
    } else {
        n->state = XFER_ERROR;
        if (n->step == XSTEP_REMOVE_STAGED)
            send_line("put File@Access@Remove#Lx,%s", n->work);
    }

    set_result(n, file_name(n->source), has(n->result, kCantConvert) ? kCantConvertLong : result);
    if (req->kind == FREQ_IMPORT && n->step != XSTEP_LAST) {
        const std::string part = " [" + std::to_string(n->step - XSTEP_IMPORT_CONVERT) + "/3]";
        qlx_strncat(n->result, part.c_str(), sizeof n->result);
    }
    macroFiles(req, n);
    showEnded(req, n, n->result);
    const bool importSlot = (req->kind == FREQ_IMPORT || req->kind == FREQ_IMPORT_AUTOLOAD) && n->state == XFER_OK;
    advance(req, importSlot);
}


void background_status(FileRequest* req, uint32_t job, const char* result)
{
    XferNode* n = node_of_job(req, job);
    if (!n)
        return;
    n->state = resultState(result);
    set_result(n, file_name(n->source), result);
    if (allDone(req))
        finish(req, true, false);
}

void dircopy_status(FileRequest* req, uint32_t job, const char* result)
{
    XferNode* n = node_of_job(req, job);
    if (!n)
        return;
    n->state = resultState(result);
    // The folder: the last level before the source's final "/".
    std::string src = n->source;
    const size_t slash = src.rfind('/');
    std::string dir = slash == std::string::npos ? src : src.substr(0, slash);
    const size_t cut = dir.find_last_of("/:");
    if (cut != std::string::npos)
        dir = dir.substr(cut + 1);
    set_result(n, dir.c_str(), result);
    showEnded(req, n, n->result);
    if (allDone(req))
        finish(req, true, true);
}

void dirlist_status(FileRequest* req, uint32_t job, const char* result)
{
    XferNode* n = node_of_job(req, job);
    if (!n)
        return;
    // The date is last and holds no comma: a name may hold one.
    if (const char* comma = strrchr(result, ',')) {
        const std::string path(result, comma);
        char date[32];
        reformat_date(comma + 1, date);
        SendMessage(LMSG_FILESTATUS, req->kind, req->label, (MsgArg)path.c_str(), (MsgArg)date);
        return;
    }
    n->state = resultState(result);
    set_result(n, file_name(n->source), result);
    showEnded(req, n, "");
    if (queue_holds(req) && allDone(req))
        finish(req, false, false);
}

void list_abort(FileRequest* req, int state, const char* text)
{
    for (XferNode* n = *req->list; n; n = n->next)
        if (n->state < XFER_OK) {
            n->state = state;
            set_result(n, file_name(n->source), text);
        }
    finish(req, true, true);
}

void release_thumbnails(int kind)
{
    if (!thumbKind(kind) || !GL_FMThumbnailGetAfter)
        return;
    GL_FMThumbnailGetAfter = 0;
    FMCtrl_GetWaitThumbnailAll();
}

void route_lamp(FileRequest* req, int route)
{
    if (!req->pane)
        return;
    const int lamp = route == 0 ? 2 : 3;
    PaneProgress_SetRouteLamp(req->pane, lamp);
    if (bgRuns())
        PaneProgress_RestoreSetRouteLamp(req->pane, lamp);
}

void list_sweep()
{
    // A list whose last nodes could not be sent at all (refused locally) has no status line
    // to end it; the next tick does, after the page has its label.
    for (FileRequest* r = QueueRoot; r;) {
        FileRequest* next = r->next;
        int done = 0;
        if (isList(r->kind) && *r->list && count_nodes(r, &done, nullptr) == done) {
            finish(r, r->kind != FREQ_LISTDIR_LIST, false);
            return;  // callbacks may have changed the queue: the rest waits for the next tick
        }
        r = next;
    }
}

void engine_reset()
{
    memset(ImportCount, 0, sizeof ImportCount);
    memset(ImportFmNo, 0, sizeof ImportFmNo);
    BgShown[0] = '\0';
    GL_FMThumbnailGetAfter = 0;
}

}  // namespace filexfer

// ---------------------------------------------------------------- list operations

namespace {
// The lists that run the staging plan first: a "Transfer" pane with the lamp of the first new
// node's source (its destination for a get list).
int stagedList(int kind, XferNode** list, FileCallback cb, int arg)
{
    if (!list || !*list)
        return -1;
    staging_plan(*list);
    FileRequest* req = begin(kind, list, cb, arg);
    if (!req)
        return -1;
    if (XferNode* first = firstNew(*list))
        openPane(req, "Transfer", kind == FREQ_FMGET_LIST ? first->destination : first->source);
    if (kind == FREQ_XFER_LIST)
        sendTransferList(req);
    else
        sendAll(req, true, kind == FREQ_FMPUT_LIST);
    return int(req->label);
}
}  // namespace

int File_ExecTransferList(XferNode** list, FileCallback cb, int arg) { return stagedList(FREQ_XFER_LIST, list, cb, arg); }

int File_ExecTransferList_AutoLoad(XferNode** list, FileCallback cb, int arg)
{
    FileRequest* req = begin(FREQ_XFER_LIST_AUTOLOAD, list, cb, arg);
    if (!req)
        return -1;
    sendAutoLoad(req);
    return int(req->label);
}

int File_ExecTransferList_BG(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_XFER_LIST_BG, nullptr, 0, list, cb, arg); }

int File_ExecFmGetList(XferNode** list, FileCallback cb, int arg) { return stagedList(FREQ_FMGET_LIST, list, cb, arg); }

int File_ExecFmGetList_BG(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_FMGET_LIST_BG, nullptr, 0, list, cb, arg); }

int File_ExecFmPutList(XferNode** list, FileCallback cb, int arg) { return stagedList(FREQ_FMPUT_LIST, list, cb, arg); }

int File_ExecFmMkThumbList_BG(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_FMTHUMB_LIST_BG, nullptr, 0, list, cb, arg); }
int File_ExecFmZFM2TIFList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_ZFM2TIF, "Export", 1, list, cb, arg); }
int File_ExecFmTIF2ZFMList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_TIF2ZFM, "Import", 1, list, cb, arg); }
int File_ExecFmZFM2BMPList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_ZFM2BMP, "Export", 1, list, cb, arg); }
int File_ExecFmBMP2ZFMList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_BMP2ZFM, "Import", 1, list, cb, arg); }
int File_ExecFmZFM2TGAList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_ZFM2TGA, "Export", 1, list, cb, arg); }
int File_ExecFmTGA2ZFMList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_TGA2ZFM, "Import", 1, list, cb, arg); }
int File_ExecFieldInvert(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_FIELD_INVERT, "Field Invert", 1, list, cb, arg); }

namespace {
int importList(int kind, XferNode** list, FileCallback cb, int arg)
{
    FileRequest* req = begin(kind, list, cb, arg);
    if (!req)
        return -1;
    if (kind == FREQ_IMPORT && !req->pane) {
        req->pane = PaneProgress_Create("Import", "", 1);
        PaneProgress_SetProg(req->pane, 0, kJustAMoment);
        const XferNode* first = firstNew(*list);
        const int lamp = first && mySwitcher(first->destination) &&
                                 portInUse(swrIndexOfNumber(numberAfterD(first->destination)))
                             ? 3
                             : 2;
        PaneProgress_SetRouteLamp(req->pane, lamp);
        if (bgRuns()) {
            PaneProgress_RestoreInit("Import", "");
            PaneProgress_RestoreSetProg(0, kJustAMoment);
            PaneProgress_RestoreSetRouteLamp(req->pane, lamp);
            BkgdFileTransfer_SetPaneID(req->pane);
        }
    }
    sendImport(req);
    return int(req->label);
}
}  // namespace

int File_ExecFmImportList(XferNode** list, FileCallback cb, int arg) { return importList(FREQ_IMPORT, list, cb, arg); }
int File_ExecFmImportList_AutoLoad(XferNode** list, FileCallback cb, int arg) { return importList(FREQ_IMPORT_AUTOLOAD, list, cb, arg); }

int File_ExecFmExportList(XferNode** list, FileCallback cb, int arg)
{
    FileRequest* req = begin(FREQ_EXPORT, list, cb, arg);
    if (!req)
        return -1;
    if (XferNode* first = firstNew(*list))
        openPane(req, "Export", first->source);
    sendExport(req);
    return int(req->label);
}

int File_ExecCopyList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_COPY_LIST, "Copy", 1, list, cb, arg); }
int MM_File_ExecCopyList(int transfer, XferNode** list, FileCallback cb, int arg)
{
    MacroCopy = true;
    const int label = plainList(FREQ_COPY_LIST, transfer ? "Transfer" : "Copy", 1, list, cb, arg);
    MacroCopy = false;
    return label;
}
int File_ExecMoveList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_MOVE_LIST, "Rename", 1, list, cb, arg); }
int File_ExecRemoveList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_REMOVE_LIST, "Delete", 1, list, cb, arg); }
int File_ExecCopydirList(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_COPYDIR_LIST, "Copy", 1, list, cb, arg); }
int File_ExecMakeVector(XferNode** list, FileCallback cb, int arg) { return plainList(FREQ_VECTOR_LIST, "Make Vector File", 1, list, cb, arg); }

int File_ExecListDirList(XferNode** list, FileCallback cb, int arg)
{
    FileRequest* req = begin(FREQ_LISTDIR_LIST, list, cb, arg);
    if (!req)
        return -1;
    if (!req->pane) {
        req->pane = PaneProgress_Create("Scanning Directory", kJustAMoment, 0);
        PaneProgress_SetProg(req->pane, 0, "");
    }
    sendAll(req, false, false);
    return int(req->label);
}

int File_ExecFmImportStartRegNoSet(int n)
{
    ImportCount[0] = ImportCount[1] = n;
    return 0;
}

int File_ExecFmImportRegNoSet(int regNo, int index)
{
    if (index < 0 || index >= IMPORT_SLOTS)
        return -1;
    ImportFmNo[index] = regNo + 1;
    return 0;
}

int File_ImportCounter(int swr) { return swr == 2 ? ImportCount[1] : ImportCount[0]; }
int File_ImportRegNo(int index) { return index >= 0 && index < IMPORT_SLOTS ? ImportFmNo[index] : 0; }

int File_SetDefaultRouteLamp(const char* path, int pane)
{
    PaneProgress_SetRouteLamp(pane, lampOf(path));
    return 0;
}

int File_RestoreSetDefaultRouteLamp(const char* path, int pane)
{
    PaneProgress_RestoreSetRouteLamp(pane, lampOf(path));
    return 0;
}
