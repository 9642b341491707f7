#pragma once
// The daemon's File menu: "put" or "set" on the File@Transfer, File@Access, File@Frame Memory
// and File@Status paths is acknowledged at once with a job id, written as a request file,
// handed to the file-access helper as an index command and kept pending; the helper's replies
// become the job's status lines. Paths on this host are checked first (core/datapath.h); a job
// that fails the check is answered with its NG line and goes no further.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bytes.h"

struct SOCK_SET;
struct ClientReqData_t;
struct CmdData_t;

// Kinds of helper commands that this file names.
enum : uint32_t {
    QUMO_KIND_TRANSFER = 0xF0000000,
    QUMO_KIND_CANCEL = 0xF0000001,
    QUMO_KIND_PROGRESS = 0xF0000002,
    QUMO_KIND_ROUTE = 0xF000002D,
    QUMO_KIND_PORTSTATUS = 0xF000002E,
};
enum { QUMO_INDEXCMD_SIZE = 14, QUMO_INDEXREPLY_SIZE = 15 };
enum { FILEXFER_CLASS_TRANSFER = 1, FILEXFER_CLASS_ACCESS = 2, FILEXFER_CLASS_FMEM = 3,
       FILEXFER_CLASS_STATUS = 4 };
// The longest status-file line the daemon reads as one line (characters before its line end);
// a longer line, or one holding a control character, is dropped whole, never cut into two.
enum : size_t { QUMO_STATUS_LINE_MAX = 255 };
// A refused line's text for a log line: control characters and "\\" as \\xNN, at most max
// characters of it.
inline std::string filexfer_printable(const std::string& line, size_t max = 64)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < line.size() && i < max; ++i) {
        const unsigned char c = (unsigned char)line[i];
        if (c < 0x20 || c == 0x7F || c == '\\')
            out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else
            out += (char)c;
    }
    return out;
}
// Result codes the daemon gives itself for a job it refuses.
enum { QUMO_RESULT_PACKET_FORMAT = 2, QUMO_RESULT_NO_REQUEST_FILE = 4,
       QUMO_RESULT_ILLEGAL_HOST = 5, QUMO_RESULT_PATH_INFO = 14 };

// Count, ids, command 2, kind (or reply code) and id field of an index command (14 bytes) or
// reply (15 bytes); the caller sets the bytes from 13 on.
inline void qumo_index_head(uint8_t* m, int total, int src, int dst, uint32_t code,
                            uint32_t idfield)
{
    put_be16(m, (uint16_t)(total - 2));
    m[2] = (uint8_t)src;
    m[3] = (uint8_t)dst;
    m[4] = 2;
    put_be32(m + 5, code);
    put_be32(m + 9, idfield);
}

// One pending request (zero-filled when made).
struct FileXferReq_t {
    FileXferReq_t* prev;
    FileXferReq_t* next;
    char src_host[16];  // or the single path's host
    char dst_host[16];  // Find: the pattern
    char src_path[256];
    char dst_path[128];
    char arg[256];
    uint32_t kind;
    uint32_t id;
    uint32_t reserved;
    int32_t class_;
    int32_t cid;
};

extern FileXferReq_t* filequeue_top;
// The job counter: 15 bits, so that twice it never reaches the pid part of an id.
extern uint16_t Unique_ID_Num;

// The row encoder of every File row but the test row (dispatch by the row's cmd1).
int filexfer_enc_transfer(ClientReqData_t* req, CmdData_t** out);
int filexfer_enc_transfer_tmp(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_transfer(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_transfercancel(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_list(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_copy(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_find(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_importimagecvt(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_exportimagecvt(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_fieldinvert(ClientReqData_t* req, CmdData_t** out);
int ifd_qumo_enc_status(ClientReqData_t* req, CmdData_t** out);

// The line header of a request's reply (reply may be null) into dst; 0, or -1 (null dst or
// req, or a kind without header).
int ifd_qumo_get_replyheader_str(const FileXferReq_t* req, const uint8_t* reply, char* dst,
                                 size_t size);
// The first pending request with exactly this id, or null.
FileXferReq_t* ifd_qumo_search_queue(FileXferReq_t* top, uint32_t id);
// A new zero-filled request appended to filequeue_top.
FileXferReq_t* set_filexferreq_point();
// 1 put (MYHOST to another host), 2 get (another host to MYHOST), else 0.
int analyze_filexfer_direction(const FileXferReq_t* req);
// One index reply of the helper; 0.
int ifd_analyze_qumo_indxcmd_command(int len, const uint8_t* msg, SOCK_SET* ss);
// The lines of a reply for its request; 0.
int ifd_conv_qumo_replycmd(const FileXferReq_t* req, const uint8_t* reply, SOCK_SET* ss);
// The text of a result code ("Undefined" when the table has none).
const char* filexfer_result_text(int code);

// What the panel transfer starts share with the File menu: the next id of the job counter
// (process id << 16 | counter * 2; 0 and ids still pending skipped), the request file of an id
// created exclusively in the private folder (false, logged, when it cannot be), and the index
// command that has the helper run it.
uint32_t filexfer_next_job_id();
bool filexfer_write_request_file(uint32_t id, const std::string& line);
void filexfer_queue_index_command(uint32_t kind, uint32_t idfield, int flag);

// Empties the pending list and resets both counters (start-up, tests).
void filexfer_reset();
