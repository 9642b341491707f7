/*
 * Turns menu writes into transfer jobs between the daemon's host and the panel, and into
 * operate-device messages. A transfer row goes through a value parser, or the older whole-path
 * form, into start(), which resolves the panel side, checks the local path, writes the request
 * file, queues the helper's command and then fills a pending entry with the client's number. A
 * request stopped on that way is answered directly with a refusal line. The handlers for the
 * panel's answers are handed over by pnl_filexfer_install() and just log and return -1.
 */
#include "menus/fxupnl/pnl_filexfer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/pnl_events.h"
#include "core/bytes.h"
#include "core/datapath.h"
#include "core/filemenu.h"
#include "core/log.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/util.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/pnl_datatype.h"
#include "menus/fxupnl/rows.h"

uint8_t transferstatus_pnl = 1;

namespace {

enum { kModule = 874 };
enum { kPanelIdBit = 0x80000000u, kUpload = 16 };
const char kResultHead[] = "FILEXFER@Result#";

bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }

// The refusal of a request that goes no further, as the helper's result line would give it.
void refuse(int cid, const std::string& name, const char* why)
{
    // An empty name is allowed and leaves nothing between the # and the comma, as happens when the
    // value could not be split.
    std::string line = std::string(kResultHead) + name + ",NG(" + why + ")\r\n";
    ifd_queue_client_text(cid, line.c_str(), (int)line.size());
}

// A menu-panel path fit for the request line: inside the data folders the File menu allows, and
// without the line's separators.
bool path_sound(const std::string& path, size_t size)
{
    // The size counts the NUL, so a limit of 128 admits 127 characters. A comma would shift the
    // fields of the request line and a colon would blur where the host ends.
    return !path.empty() && path.size() < size && path.find_first_of(",:") == std::string::npos &&
           datapath_check_local(path.c_str()) == 0;
}

// One request: the file, the helper's start command, the pending entry. upload: the panel is the
// source.
int start(ClientReqData_t* req, int type, int index, const std::string& path, bool upload,
          const char* who)
{
    // The source gets 256 bytes and the destination 128, whichever side the panel is on. For an
    // upload the local path is the destination, so its limit is the smaller one.
    const size_t pathsize = upload ? 128 : 256, namesize = upload ? 256 : 128;
    char host[16] = {}, name[256] = {};
    if (mk_datatype_hostpath(type, index, host, name, sizeof host, namesize) != 0 || !name[0]) {
        Log_Output(3, kModule, "%s: no panel file for data type [0x%04X], index [%d].", who, type,
                   index);
        refuse(req->cid, path, filexfer_result_text(QUMO_RESULT_PATH_INFO));
        return -1;
    }
    // The panel's data-LAN name is known once its address has been read.
    if (!host[0]) {
        Log_Output(3, kModule, "%s: the panel's data-LAN host is not known yet.", who);
        refuse(req->cid, path, filexfer_result_text(QUMO_RESULT_ILLEGAL_HOST));
        return -1;
    }
    if (!path_sound(path, pathsize)) {
        Log_Output(3, kModule, "%s: path refused [%.64s].", who, path.c_str());
        refuse(req->cid, path, filexfer_result_text(QUMO_RESULT_PATH_INFO));
        return -1;
    }
    const uint32_t id = kPanelIdBit | filexfer_next_job_id();
    const std::string mine = std::string(DATAPATH_MYHOST) + ":" + path;
    const std::string panel = std::string(host) + ":" + name;
    char idtext[12];
    // The line carries the id with bit 0 set, while the file name, the queued command and the
    // pending entry take the plain id: 80000010 appears here as 80000011.
    snprintf(idtext, sizeof idtext, "%08lX", (unsigned long)(id | 1));
    // The source pair stands before the destination pair, so an upload puts the panel first and a
    // download puts it second.
    const std::string line =
        std::string(idtext) + "," + (upload ? panel + "," + mine : mine + "," + panel) + "\n";
    printf("create request file (%s)...\n", datapath_reqfile(id).c_str());
    printf("  %s", line.c_str());
    // Without its file the helper would be told to run a request that does not exist.
    if (!filexfer_write_request_file(id, line)) {
        Log_Output(3, kModule, "%s: request [%08lX] not started, no request file.", who,
                   (unsigned long)id);
        refuse(req->cid, path, filexfer_result_text(QUMO_RESULT_NO_REQUEST_FILE));
        return -1;
    }
    filexfer_queue_index_command(QUMO_KIND_TRANSFER, id, 1);
    FileXferReq_t* q = set_filexferreq_point();
    // The entry repeats the source and destination of the request line and holds the id and the
    // client's number together, so that the helper's reply can find its client.
    ifd_strncpy(q->src_host, upload ? host : DATAPATH_MYHOST, sizeof q->src_host);
    ifd_strncpy(q->dst_host, upload ? DATAPATH_MYHOST : host, sizeof q->dst_host);
    ifd_strncpy(q->src_path, upload ? name : path.c_str(), sizeof q->src_path);
    ifd_strncpy(q->dst_path, upload ? path.c_str() : name, sizeof q->dst_path);
    q->kind = QUMO_KIND_TRANSFER;
    q->id = id;
    q->class_ = FILEXFER_CLASS_TRANSFER;
    q->cid = req->cid;
    return 0;
}

// "type,index,path": the type in hexadecimal, the index a decimal number from 0.
bool split_value(const char* v, int* type, int* index, std::string* path)
{
    // For "1A,3,/d/x" the type becomes 0x1A, the index 3 and the path "/d/x". The path is the
    // whole rest of the text, so it may be empty or hold more commas; start() refuses both. The
    // outputs stay untouched when the split fails.
    char* end;
    // strtoul would skip blanks and accept a sign, so the first character is tested beforehand.
    if (!isxdigit((unsigned char)v[0]))
        return false;
    unsigned long t = strtoul(v, &end, 16);
    // Too many digits make strtoul return its largest value, which fails the same range test.
    if (*end != ',' || t > 0xFFFF)
        return false;
    const char* s = end + 1;
    if (!isdigit((unsigned char)s[0]))
        return false;
    long i = strtol(s, &end, 10);
    if (*end != ',' || i > 0xFFFF)
        return false;
    *type = (int)t;
    *index = (int)i;
    *path = end + 1;
    return true;
}

// Shared body of the two start functions. An id other than put or set ends with a log line and -1,
// while a malformed value is also answered to the client.
int start_from_value(ClientReqData_t* req, bool upload, const char* who)
{
    if (!is_write(req->cmdid)) {
        Log_Output(0, kModule, "%s: does not support cmdid = %d.", who, req->cmdid);
        return -1;
    }
    int type, index;
    std::string path;
    if (!split_value(req->value, &type, &index, &path)) {
        Log_Output(3, kModule, "%s: illegal value [%.64s].", who, req->value);
        refuse(req->cid, "", filexfer_result_text(QUMO_RESULT_PACKET_FORMAT));
        return -1;
    }
    return start(req, type, index, path, upload, who);
}

// A request without a tree row counts as command 0.
int row_cmd2(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->cmd2 : 0; }
int row_cmd1(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->cmd1 : 0; }

// Common ending of the answer handlers: whatever status or data came in, the result is a log line
// and -1.
int none_in_hand(const char* who, const char* kind)
{
    Log_Output(0, kModule, "%s: no %s available in Paneltmb.", who, kind);
    return -1;
}

}  // namespace

// The direction comes from num_arg1, which the Download and Upload nodes set to 0 and 16. The node
// list is left alone, because the work goes through the request file.
int pnl_enc_filetransfer(ClientReqData_t* req, CmdData_t**)
{
    if (req->num_arg1 == 0)
        return pnl_enc_filexfer_start(req);
    if (req->num_arg1 == kUpload)
        return pnl_enc_fileupload_start(req);
    return -1;
}

int pnl_enc_filexfer_start(ClientReqData_t* req)
{
    return start_from_value(req, false, "pnl_enc_filexfer_start");
}

int pnl_enc_fileupload_start(ClientReqData_t* req)
{
    return start_from_value(req, true, "pnl_enc_fileupload_start");
}

// The row's cmd2 doubles as the data type, so 0 and 1 are the accepted values. The value is not
// split here: a comma in it is part of the path and gets it refused.
int pnl_enc_filexfer_start_old(ClientReqData_t* req, CmdData_t**)
{
    static const char who[] = "pnl_enc_filexfer_start_old";
    if (!is_write(req->cmdid)) {
        Log_Output(0, kModule, "%s: does not support cmdid = %d.", who, req->cmdid);
        return -1;
    }
    const int type = row_cmd2(req);
    if (type != 0 && type != 1)
        return -1;
    if (req->num_arg1 == kUpload) {
        // Both buffers start empty, so the refusal and the printed line have valid text even if
        // the lookup fills in nothing.
        char host[16] = {}, name[256] = {};
        mk_datatype_hostpath(type, 0, host, name, sizeof host, sizeof name);
        refuse(req->cid, name, "ERROR: ILLEGAL REQUEST");
        printf("%s: illegal request (Upload ManiCPU or CommCPU) [%s:%s].\n", who, host, name);
        return -1;
    }
    return start(req, type, 0, req->value, false, who);
}

// Bit 0 alone is tested in both bytes; other bits have no influence.
int is_panel_transfer_open() { return (transferstatus_pnl & 1) && (procstatus_pnl & 1) ? 1 : 0; }

int pnl_enc_operatedevice_control(ClientReqData_t* req, CmdData_t** out)
{
    static const char who[] = "pnl_enc_operatedevice_control";
    if (!is_write(req->cmdid)) {
        Log_Output(3, kModule, "%s: does not support cmdid = %d.", who, req->cmdid);
        return -1;
    }
    // With the panel closed no node is appended, yet the result is 0, so the caller sees a served
    // request without a message.
    if (!is_panel_transfer_open()) {
        Log_Output(3, kModule, "%s: No Panel Connection.", who);
        printf("%s: No Panel Connection.\n", who);
        return 0;
    }
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = PID_PANEL;
    // Length 5 counts what follows the length field: aid 2, cmd1 1 and cmd2 2 bytes. With the 4
    // bytes before that the node holds 9. "MainCPU Write" gives 00 04 00 05 00 06 00 01 00.
    put_be16(p + 2, 5);
    put_be16(p + 4, 6);
    p[6] = (uint8_t)row_cmd1(req);
    put_be16(p + 7, (uint16_t)row_cmd2(req));
    node->length = 9;
    return 0;
}

int pnl_process_filexfer_ready(int)
{
    return none_in_hand("pnl_process_filexfer_ready", "PIP_FILEXFER");
}

int pnl_process_fileupload_ready(int, int)
{
    return none_in_hand("pnl_process_fileupload_ready", "PIP_FILEXFER");
}

// The data pointer is not read, so the block may be shorter than the length says.
int pnl_process_fileupload_block(int, int, const uint8_t*)
{
    return none_in_hand("pnl_process_fileupload_block", "PIP_FILEXFER");
}

int pnl_process_operatedevice_finished(int)
{
    return none_in_hand("pnl_process_operatedevice_finished", "PIP_OPERATE_DEVICE");
}

int pnl_process_operatedevice_status(int, int)
{
    return none_in_hand("pnl_process_operatedevice_status", "PIP_OPERATE_DEVICE");
}

int pnl_process_filexferviaftp_end(int)
{
    return none_in_hand("pnl_process_filexferviaftp_end", "PIP_FILEXFER");
}

// The daemon holds no panel transfer of its own and no queue of waiting ones: the helper runs
// every step, so a reconnection has nothing to drop.
int pnl_remove_all_paneltmb()
{
    Log_Output(0, kModule, "pnl_remove_all_paneltmb: not necessary to delete Paneltmb, Empty, EXIT.");
    return 0;
}

// Leaves exactly bit 0 set, which opens panel transfers again and drops other bits.
int pnl_remove_all_ftrmq()
{
    transferstatus_pnl = 0;
    transferstatus_pnl = 1;
    return 0;
}

// The handlers can be called through the hooks only after this has run.
void pnl_filexfer_install()
{
    gPnlEventHooks.filexfer_ready = pnl_process_filexfer_ready;
    gPnlEventHooks.fileupload_ready = pnl_process_fileupload_ready;
    gPnlEventHooks.fileupload_block = pnl_process_fileupload_block;
    gPnlEventHooks.operatedevice_finished = pnl_process_operatedevice_finished;
    gPnlEventHooks.operatedevice_status = pnl_process_operatedevice_status;
    gPnlEventHooks.filexferviaftp_end = pnl_process_filexferviaftp_end;
}

namespace {

// The test rows of the panel upload steps.
int test_fileuploadready(ClientReqData_t* req, CmdData_t**)
{
    // The value gives the size, with status 0; text without digits counts as 0. The -1 result
    // reports that the row has nothing to send.
    pnl_process_fileupload_ready(0, (int)strtol(req->value, nullptr, 10));
    return -1;
}

int test_fileuploadblock(ClientReqData_t* req, CmdData_t**)
{
    // Ten zero bytes back the length of 10 passed along; the value supplies the block number.
    static const uint8_t block[10] = {};
    pnl_process_fileupload_block((int)strtol(req->value, nullptr, 10), 10, block);
    return -1;
}

// In the first two rows cmd2 is the data type of a transfer. The other three switch to aid 6,
// where cmd2 goes out in the message.
const CmdArg_t kControlPanelRows[] = {
    MENU_LEAF("MainCPU", 0, 0, 0, pnl_enc_filexfer_start_old, nullptr),
    MENU_LEAF("CommCPU", 0, 0, 1, pnl_enc_filexfer_start_old, nullptr),
    MENU_LEAF("MainCPU Write", CW(CW_AID, 6), 0, 0x0100, pnl_enc_operatedevice_control, nullptr),
    MENU_LEAF("CommCPU Install", CW(CW_AID, 6), 0, 0x0200, pnl_enc_operatedevice_control, nullptr),
    MENU_LEAF("Reboot", CW(CW_AID, 6), 0, 0x0000, pnl_enc_operatedevice_control, nullptr),
    CMDARG_END,
};
const CmdArg_t kDirectionRows[] = {
    MENU_ROW("ControlPanel", CW(CW_AID, 1), 0, 0, kControlPanelRows, pnl_enc_filetransfer, nullptr, -1),
    CMDARG_END,
};
// Both directions share one subtree and differ in num_arg1 alone, so an encoder below must look at
// it to tell download from upload.
const CmdArg_t kFileRows[] = {
    MENU_NODE("Download", CW(CW_NUMARG1, 0), kDirectionRows),
    MENU_NODE("Upload", CW(CW_NUMARG1, kUpload), kDirectionRows),
    MENU_LEAF("Upload Ready", 0, 0, 0, test_fileuploadready, nullptr),
    MENU_LEAF("Upload Block", 0, 0, 0, test_fileuploadblock, nullptr),
    CMDARG_END,
};

TreeArea gPanelFileArea("File", kFileRows);

}  // namespace
