#include "core/filemenu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "core/bytes.h"
#include "core/datapath.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/sendq.h"
#include "core/syspath.h"
#include "core/util.h"

FileXferReq_t* filequeue_top = nullptr;
uint16_t Unique_ID_Num = 0;

namespace {
enum { kFileModule = 63 };

enum Form : uint8_t { FORM_NONE, FORM_TWO, FORM_TWO_ARG, FORM_ONE, FORM_FIND };
enum Group : uint8_t { GROUP_PLAIN, GROUP_LIST, GROUP_REFRESH, GROUP_PORT };
enum Enc : uint8_t { ENC_TRANSFER, ENC_CANCEL, ENC_LIST, ENC_COPY, ENC_FIND, ENC_IMPORT,
                     ENC_EXPORT, ENC_FIELDINVERT, ENC_STATUS };

// What each operation of the File rows is, by the row's cmd1.
struct JobRow {
    uint16_t cmd1;
    Enc enc;
    uint32_t kind;
    int8_t cls;
    Form form;
    Group group;
};
const JobRow kJobs[] = {
    {1, ENC_TRANSFER, 0xF0000000, 1, FORM_TWO, GROUP_PLAIN},
    {2, ENC_CANCEL, 0xF0000001, 1, FORM_NONE, GROUP_PLAIN},
    {3, ENC_LIST, 0xF0000003, 2, FORM_ONE, GROUP_LIST},
    {4, ENC_LIST, 0xF0000004, 2, FORM_ONE, GROUP_LIST},
    {5, ENC_LIST, 0xF0000005, 2, FORM_ONE, GROUP_LIST},
    {6, ENC_LIST, 0xF0000007, 2, FORM_ONE, GROUP_PLAIN},
    {7, ENC_COPY, 0xF000000A, 2, FORM_TWO, GROUP_PLAIN},
    {8, ENC_LIST, 0xF0000008, 2, FORM_ONE, GROUP_PLAIN},
    {9, ENC_COPY, 0xF000000B, 2, FORM_TWO, GROUP_PLAIN},
    {10, ENC_LIST, 0xF0000009, 2, FORM_ONE, GROUP_PLAIN},
    {11, ENC_COPY, 0xF000000C, 2, FORM_TWO, GROUP_PLAIN},
    {14, ENC_FIND, 0xF0000006, 2, FORM_FIND, GROUP_LIST},
    {16, ENC_LIST, 0xF000000D, 2, FORM_ONE, GROUP_LIST},
    {31, ENC_COPY, 0xF0000014, 2, FORM_TWO, GROUP_PLAIN},
    {32, ENC_FIND, 0xF0000021, 2, FORM_FIND, GROUP_LIST},
    {34, ENC_LIST, 0xF0000024, 2, FORM_ONE, GROUP_PLAIN},
    {35, ENC_LIST, 0xF0000025, 2, FORM_ONE, GROUP_REFRESH},
    {43, ENC_FIND, 0xF0000032, 2, FORM_FIND, GROUP_LIST},
    {19, ENC_TRANSFER, 0xF0000016, 3, FORM_TWO, GROUP_PLAIN},
    {30, ENC_TRANSFER, 0xF000000F, 3, FORM_TWO, GROUP_PLAIN},
    {22, ENC_IMPORT, 0xF0000019, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {23, ENC_EXPORT, 0xF000001A, 3, FORM_TWO, GROUP_PLAIN},
    {24, ENC_IMPORT, 0xF000001B, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {25, ENC_EXPORT, 0xF000001C, 3, FORM_TWO, GROUP_PLAIN},
    {26, ENC_IMPORT, 0xF000001D, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {27, ENC_EXPORT, 0xF000001E, 3, FORM_TWO, GROUP_PLAIN},
    {28, ENC_IMPORT, 0xF000002F, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {29, ENC_EXPORT, 0xF0000030, 3, FORM_TWO, GROUP_PLAIN},
    {33, ENC_FIELDINVERT, 0xF0000022, 3, FORM_ONE, GROUP_PLAIN},
    {36, ENC_EXPORT, 0xF0000026, 3, FORM_TWO, GROUP_PLAIN},
    {37, ENC_EXPORT, 0xF0000027, 3, FORM_TWO, GROUP_PLAIN},
    {38, ENC_IMPORT, 0xF0000028, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {39, ENC_IMPORT, 0xF0000029, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {40, ENC_IMPORT, 0xF000002A, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {41, ENC_IMPORT, 0xF0000031, 3, FORM_TWO_ARG, GROUP_PLAIN},
    {42, ENC_STATUS, 0xF000002E, 4, FORM_NONE, GROUP_PORT},
};
const uint16_t kRawCmd1 = 16;
const uint16_t kFind2Cmd1 = 43;
const uint16_t kUsbReloadCmd1 = 34, kUsbRefreshCmd1 = 35;
const uint16_t kCopydirCmd1 = 7, kRmdirCmd1 = 8, kMoveCmd1 = 11;

const char* const kClassHeader[] = {nullptr, "File@Transfer@Status#", "File@Access@Status#",
                                    "File@Frame Memory@Status#",
                                    "File@Status@FM Data Port Status"};

struct ResultRow {
    int code;
    const char* text;
};
enum { RESULT_TABLE_ROWS = 49 };
const ResultRow ResultTable[RESULT_TABLE_ROWS] = {
    {0, "OK"},
    {1, "Canceled"},
    {2, "[Error] Packet Format"},
    {3, "[Error] No Request"},
    {4, "[Error] No Request File"},
    {5, "[Error] Illegal Host"},
    {6, "[Error] Not Supported"},
    {7, "[Error] USB Access"},
    {8, "[Error] Get File System Info"},
    {9, "[Error] No Space"},
    {10, "[Error] Copy Result"},
    {11, "[Error] Remove Result"},
    {12, "[Error] Move Result"},
    {13, "[Error] Make Dir Result"},
    {14, "[Error] Path Info"},
    {15, "[Error] Dir Operation"},
    {16, "[Error] Command Result"},
    {17, "[Error] Transfer Result"},
    {18, "[Error] Source File Name"},
    {19, "[Error] Source File Open"},
    {20, "[Error] Source File Read"},
    {21, "[Error] Destination File Name"},
    {22, "[Error] Destination File Open"},
    {23, "[Error] Destination File Read"},
    {24, "[Error] Destination File Write"},
    {25, "[Error] Illegal Format"},
    {26, "[Error] Server Not Respond"},
    {27, "[Error] Edit Header"},
    {28, "[Error] Local File Access"},
    {29, "[Error] FTP Connect"},
    {30, "[Error] FTP Busy"},
    {31, "[Error] FTP Access"},
    {32, "[Error] FTP No Result"},
    {33, "[Error] FTP Put Command"},
    {34, "[Error] FTP Delete"},
    {35, "[Error] FTP Delete Command"},
    {36, "[Error] FTP Delete Result"},
    {37, "[Error] Control Table No Space"},
    {38, "[Error] Control Table Same Name"},
    {39, "[Error] No Queue"},
    {40, "[Error] Resize BMP"},
    {41, "[Error] Make Vector"},
    {42, "[Error] Uncompress"},
    {43, "[Error] Transfer Result."},
    {44, "[Error] Server Not Respond."},
    {45, "[Error] Compress"},
    {255, "Undefined"},
};

// The counter of the test row (nothing reaches the helper from it).
uint16_t gTestCounter = 0;

const JobRow* job_by_cmd1(int cmd1)
{
    for (const JobRow& r : kJobs)
        if (r.cmd1 == cmd1)
            return &r;
    return nullptr;
}

const JobRow* job_by_kind(uint32_t kind)
{
    for (const JobRow& r : kJobs)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

uint32_t be32(const uint8_t* p) { return (uint32_t)be16(p) << 16 | be16(p + 2); }

uint32_t make_id(uint16_t counter)
{
    return (uint32_t)(getpid() & 0x7FFF) << 16 | (uint32_t)counter * 2;
}

// The next job id. The counter wraps within 15 bits (skipping 0 and ids still pending), so
// the pid part of an id never changes and two pending jobs never share an id.
uint32_t next_job_id()
{
    for (int tries = 0; tries < 0x8000; ++tries) {
        Unique_ID_Num = (uint16_t)((Unique_ID_Num + 1) & 0x7FFF);
        if (Unique_ID_Num != 0 && !ifd_qumo_search_queue(filequeue_top, make_id(Unique_ID_Num)))
            break;
    }
    return make_id(Unique_ID_Num);
}

void queue_line(int cid, const std::string& line) { ifd_queue_client_text(cid, line.c_str(), (int)line.size()); }

void queue_to_reporters(const std::string& line)
{
    for (int cid = 0; cid < 32; ++cid)
        if (StatusReport_cid & (1u << cid))
            queue_line(cid, line);
}

std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    int n = vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    if (n < 0)
        return "";
    return std::string(buf, (size_t)(n < (int)sizeof buf ? n : (int)sizeof buf - 1));
}

// The menu path of a request (up to "#").
std::string request_path(const ClientReqData_t* req)
{
    const char* hash = strchr(req->arg, '#');
    return std::string(req->arg, hash ? (size_t)(hash - req->arg) : strlen(req->arg));
}

// Cuts the label (the first comma-separated word) off the value.
const char* cut_label(const char* value, std::string* label)
{
    const char* comma = strchr(value, ',');
    *label = std::string(value, comma ? (size_t)(comma - value) : strlen(value));
    return comma ? comma + 1 : value + strlen(value);
}

// The field up to sep (or the end when sep_optional); false when the separator is missing.
bool take_field(const char** p, char sep, bool sep_optional, std::string* out)
{
    const char* e = strchr(*p, sep);
    if (!e && !sep_optional)
        return false;
    if (!e)
        e = *p + strlen(*p);
    *out = std::string(*p, (size_t)(e - *p));
    *p = *e ? e + 1 : e;
    return true;
}

bool has_control(const std::string& s)
{
    for (char c : s)
        if ((unsigned char)c < 0x20 || c == 0x7F)
            return true;
    return false;
}

// One host:path of a job: host word, and a path fit for that host within size - 1
// characters. 0, or the result code of the refusal.
int check_place(const std::string& host, const std::string& path, size_t size, bool convert)
{
    if (datapath_check_host(host.c_str()) != 0)
        return QUMO_RESULT_ILLEGAL_HOST;
    if (path.empty() || path.size() >= size)
        return QUMO_RESULT_PATH_INFO;
    bool mine = host == DATAPATH_MYHOST;
    if (convert) {
        std::vector<std::string> argv;
        return mine && datapath_split_convert(path.c_str(), &argv) == 0 ? 0
                                                                        : QUMO_RESULT_PATH_INFO;
    }
    int ok = mine ? datapath_check_local(path.c_str()) : datapath_check_remote(path.c_str());
    return ok == 0 ? 0 : QUMO_RESULT_PATH_INFO;
}

// Whether the folder on this host is a data folder itself or holds one: such a place is never
// removed, moved, or copied as a folder (moving /var/tmp would take the job folder away,
// moving /mnt/usb would empty every medium).
bool holds_data_folder(const std::string& path)
{
    const std::string at = ifd_path(path);
    for (int i = 0; i < kDataRootCount; ++i)
        if (datapath_resolves_inside(ifd_path(kDataRoots[i]), at) == 0)
            return true;
    return false;
}

// The "/"-separated levels of a path on another host, without empty and "." levels.
std::string plain_levels(const std::string& path)
{
    std::string out, level;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') {
            level += path[i];
            continue;
        }
        if (!level.empty() && level != ".")
            out += "/" + level;
        level.clear();
    }
    return out;
}

// Whether a folder job's destination lies inside its source folder (or is it): the copy would
// copy itself again at every level.
bool inside_source(const std::string& h1, const std::string& p1, const std::string& h2,
                   const std::string& p2)
{
    if (h1 != h2)
        return false;
    if (h1 == DATAPATH_MYHOST) {
        struct stat st;
        return stat(ifd_path(p1).c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
               datapath_resolves_inside(ifd_path(p2), ifd_path(p1)) == 0;
    }
    // Another host's files are not seen from here: a destination below the source can only be
    // below a folder.
    const std::string src = plain_levels(p1), dst = plain_levels(p2);
    return dst.size() > src.size() && dst.compare(0, src.size(), src) == 0 && dst[src.size()] == '/';
}

// Parses the value after the label into the request; 0, or the result code of the refusal.
int parse_fields(const JobRow& row, const char* p, FileXferReq_t* r)
{
    std::string h1, p1, h2, p2, extra;
    // The USB storage reload and refresh concern the board's own media: the menu program sends
    // no place after the label, and the request carries none.
    if ((row.cmd1 == kUsbReloadCmd1 || row.cmd1 == kUsbRefreshCmd1) && !*p)
        return 0;
    if (!take_field(&p, ':', false, &h1) || !take_field(&p, ',', true, &p1))
        return QUMO_RESULT_PACKET_FORMAT;
    int bad = check_place(h1, p1, sizeof r->src_path, row.cmd1 == kRawCmd1);
    if (bad)
        return bad;
    const bool folderJob = row.cmd1 == kCopydirCmd1 || row.cmd1 == kMoveCmd1 || row.cmd1 == kRmdirCmd1;
    if (folderJob && h1 == DATAPATH_MYHOST && holds_data_folder(p1))
        return QUMO_RESULT_PATH_INFO;
    ifd_strncpy(r->src_host, h1.c_str(), sizeof r->src_host);
    ifd_strncpy(r->src_path, p1.c_str(), sizeof r->src_path);
    if (row.form == FORM_FIND) {
        // Find2 carries a number before its pattern: it travels on to the helper in arg.
        if (row.cmd1 == kFind2Cmd1) {
            std::string number;
            take_field(&p, ',', true, &number);
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
                return QUMO_RESULT_PACKET_FORMAT;
            ifd_strncpy(r->arg, number.c_str(), sizeof r->arg);
        }
        // The pattern is cut to its field, as the helper expects it.
        take_field(&p, ',', true, &extra);
        if (extra.empty() || has_control(extra))
            return QUMO_RESULT_PACKET_FORMAT;
        ifd_strncpy(r->dst_host, extra.c_str(), sizeof r->dst_host);
        return 0;
    }
    if (row.form != FORM_TWO && row.form != FORM_TWO_ARG)
        return 0;
    if (!take_field(&p, ':', false, &h2) || !take_field(&p, ',', true, &p2))
        return QUMO_RESULT_PACKET_FORMAT;
    if ((bad = check_place(h2, p2, sizeof r->dst_path, false)) != 0)
        return bad;
    if (folderJob && inside_source(h1, p1, h2, p2))
        return QUMO_RESULT_PATH_INFO;
    ifd_strncpy(r->dst_host, h2.c_str(), sizeof r->dst_host);
    ifd_strncpy(r->dst_path, p2.c_str(), sizeof r->dst_path);
    if (row.form == FORM_TWO_ARG) {
        take_field(&p, ',', true, &extra);
        if (has_control(extra))
            return QUMO_RESULT_PACKET_FORMAT;
        ifd_strncpy(r->arg, extra.c_str(), sizeof r->arg);
    }
    return 0;
}

std::string request_line(const JobRow& row, const FileXferReq_t* r)
{
    unsigned long id1 = (unsigned long)(r->id | 1);
    switch (row.form) {
    case FORM_TWO:
        return fmt("%08lX,%s:%s,%s:%s\n", id1, r->src_host, r->src_path, r->dst_host, r->dst_path);
    case FORM_TWO_ARG:
        return fmt("%08lX,%s:%s,%s:%s,%s\n", id1, r->src_host, r->src_path, r->dst_host,
                   r->dst_path, r->arg);
    case FORM_ONE:
        return fmt("%08lX,%s:%s\n", id1, r->src_host, r->src_path);
    case FORM_FIND:
        if (row.cmd1 == kFind2Cmd1)
            return fmt("%08lX,%s:%s,%s,%s\n", id1, r->src_host, r->src_path, r->arg, r->dst_host);
        return fmt("%08lX,%s:%s,%s\n", id1, r->src_host, r->src_path, r->dst_host);
    default:
        return "";
    }
}

// Made whole in the private folder and renamed into place: whatever lies under the name (left
// by an earlier daemon with the same pid, or planted) is replaced, never written through.
bool write_request_file(uint32_t id, const std::string& line)
{
    if (datapath_jobdir().empty())
        return false;
    std::string path = datapath_reqfile(id);
    const int err = save_file_replace(path, line.data(), line.size(),
                                      SaveFile::kNoSync | SaveFile::kOwnerOnly | SaveFile::kReplaceLink);
    if (err) {
        Log_Output(3, kFileModule, "write_request_file: [%s] not created, errno [%d].",
                   path.c_str(), err);
        return false;
    }
    return true;
}

void queue_index_command(uint32_t kind, uint32_t idfield, int flag)
{
    uint8_t m[QUMO_INDEXCMD_SIZE];
    qumo_index_head(m, sizeof m, ifd_qumo_srcid, QUMO_ID_MAIN, kind, idfield);
    m[13] = (uint8_t)flag;
    ifd_add_to_qumo_indxcmd_sendbuf(m, sizeof m);
}

// The final line of a job that goes no further, as the helper's reply would give it.
void refuse_job(const JobRow& row, uint32_t id, int cid, int code)
{
    FileXferReq_t r;
    memset(&r, 0, sizeof r);
    r.kind = row.kind;
    r.id = id;
    r.class_ = row.cls;
    r.cid = cid;
    uint8_t reply[QUMO_INDEXREPLY_SIZE] = {0};
    qumo_index_head(reply, sizeof reply, QUMO_ID_MAIN, QUMO_ID_DAEMON, row.kind, id | 1);
    reply[14] = (uint8_t)code;
    ifd_conv_qumo_replycmd(&r, reply, nullptr);
}

// Steps 1 to 3 of every File command: verb, counter and label, id, acknowledgement. The row
// of the command, or null (nothing acknowledged).
const JobRow* begin_job(ClientReqData_t* req, Enc enc, uint32_t* id, const char** rest)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return nullptr;
    *id = next_job_id();
    std::string label;
    *rest = cut_label(req->value, &label);
    const JobRow* row = req->cmdargp ? job_by_cmd1(req->cmdargp->cmd1) : nullptr;
    if (!row || row->enc != enc)
        return nullptr;
    queue_line(req->cid, fmt("%s#%s,%lu\r\n", request_path(req).c_str(), label.c_str(),
                             (unsigned long)*id));
    return row;
}

int enc_job(ClientReqData_t* req, Enc enc)
{
    uint32_t id;
    const char* rest;
    const JobRow* row = begin_job(req, enc, &id, &rest);
    if (!row)
        return -1;
    FileXferReq_t r;
    memset(&r, 0, sizeof r);
    r.id = id;
    int bad = parse_fields(*row, rest, &r);
    if (!bad && !write_request_file(id, request_line(*row, &r)))
        bad = QUMO_RESULT_NO_REQUEST_FILE;
    if (bad) {
        Log_Output(3, kFileModule, "%s: job [%lu] refused (%s): [%s].", request_path(req).c_str(),
                   (unsigned long)id, filexfer_result_text(bad), rest);
        refuse_job(*row, id, req->cid, bad);
        return -1;
    }
    queue_index_command(row->kind, id, 1);
    FileXferReq_t* q = set_filexferreq_point();
    FileXferReq_t* prev = q->prev;
    *q = r;
    q->prev = prev;
    q->next = nullptr;
    q->kind = row->kind;
    q->class_ = row->cls;
    q->cid = req->cid;
    return 0;
}

void unlink_request(FileXferReq_t* r)
{
    if (r->prev)
        r->prev->next = r->next;
    else
        filequeue_top = r->next;
    if (r->next)
        r->next->prev = r->prev;
    ifd_free(r);
}

// Reads one line of the status file into out (line end dropped): false at the end. A line longer
// than QUMO_STATUS_LINE_MAX is read to its end and *cut set: it is no entry of its own.
bool read_status_line(FILE* f, std::string* out, bool* cut)
{
    out->clear();
    *cut = false;
    int c = getc(f);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = getc(f)) {
        if (out->size() <= QUMO_STATUS_LINE_MAX)
            out->push_back((char)c);
        else
            *cut = true;
    }
    while (!out->empty() && out->back() == '\r')
        out->pop_back();
    if (out->size() > QUMO_STATUS_LINE_MAX)
        *cut = true;
    return true;
}

// The status file's lines (line ends dropped, empty lines skipped); the file is removed. A line
// that cannot be one whole entry (too long, or holding a control character, which a client
// would read as a line break) is dropped and logged, never passed on cut into two.
std::vector<std::string> read_status_file(uint32_t idfield)
{
    std::vector<std::string> lines;
    std::string path = datapath_statusfile(idfield);
    // Non-blocking and plain files only: a FIFO under the name never holds the daemon.
    if (FILE* f = board_fopen_read(path)) {
        std::string line;
        bool cut = false;
        while (read_status_line(f, &line, &cut)) {
            if (cut || has_control(line)) {
                Log_Output(3, kFileModule, "read_status_file: [%s] line dropped (%s): [%s].", path.c_str(),
                           cut ? "longer than a line" : "control character", filexfer_printable(line).c_str());
                continue;
            }
            if (!line.empty())
                lines.push_back(line);
        }
        fclose(f);
    }
    board_remove(path);
    return lines;
}
}  // namespace

uint32_t filexfer_next_job_id() { return next_job_id(); }

bool filexfer_write_request_file(uint32_t id, const std::string& line)
{
    return write_request_file(id, line);
}

void filexfer_queue_index_command(uint32_t kind, uint32_t idfield, int flag)
{
    queue_index_command(kind, idfield, flag);
}

const char* filexfer_result_text(int code)
{
    for (int i = 0; i < RESULT_TABLE_ROWS; ++i)
        if (ResultTable[i].text && ResultTable[i].code == code)
            return ResultTable[i].text;
    return "Undefined";
}

void filexfer_reset()
{
    while (filequeue_top) {
        FileXferReq_t* n = filequeue_top->next;
        ifd_free(filequeue_top);
        filequeue_top = n;
    }
    Unique_ID_Num = 0;
    gTestCounter = 0;
}

FileXferReq_t* ifd_qumo_search_queue(FileXferReq_t* top, uint32_t id)
{
    for (FileXferReq_t* r = top; r; r = r->next)
        if (r->id == id)
            return r;
    return nullptr;
}

FileXferReq_t* set_filexferreq_point()
{
    FileXferReq_t* r = static_cast<FileXferReq_t*>(ifd_malloc(sizeof(FileXferReq_t)));
    FileXferReq_t* last = filequeue_top;
    while (last && last->next)
        last = last->next;
    if (last) {
        last->next = r;
        r->prev = last;
    } else {
        filequeue_top = r;
    }
    return r;
}

int analyze_filexfer_direction(const FileXferReq_t* req)
{
    bool src = strcmp(req->src_host, DATAPATH_MYHOST) == 0;
    bool dst = strcmp(req->dst_host, DATAPATH_MYHOST) == 0;
    if (src && !dst)
        return 1;
    if (dst && !src)
        return 2;
    Log_Output(1, kFileModule, "analyze_filexfer_direction: no direction [%s] to [%s].",
               req->src_host, req->dst_host);
    return 0;
}

int ifd_qumo_get_replyheader_str(const FileXferReq_t* req, const uint8_t* reply, char* dst,
                                 size_t size)
{
    if (!dst || !req || size == 0)
        return -1;
    const char* h = nullptr;
    uint32_t code = reply ? be32(reply + 5) : 0;
    if (reply && code == QUMO_KIND_PROGRESS)
        h = "FILEXFER@Progress#";
    else if (reply && code == QUMO_KIND_ROUTE)
        h = "FILEXFER@Transfer Route#";
    else if ((int32_t)req->id < 0)
        h = "FILEXFER@Result#";
    else if (const JobRow* row = job_by_kind(req->kind))
        h = kClassHeader[row->cls];
    if (!h)
        return -1;
    ifd_strncpy(dst, h, size);
    return 0;
}

int ifd_conv_qumo_replycmd(const FileXferReq_t* req, const uint8_t* reply, SOCK_SET*)
{
    char head[64];
    if (ifd_qumo_get_replyheader_str(req, reply, head, sizeof head) != 0)
        return 0;
    uint32_t code = be32(reply + 5);
    int b13 = reply[13], res = reply[14];
    bool streamed = code == QUMO_KIND_PROGRESS || code == QUMO_KIND_ROUTE;
    bool panel = (int32_t)req->id < 0;
    std::string name;
    if (streamed || panel) {
        int dir = analyze_filexfer_direction(req);
        if (dir == 0)
            return 0;
        name = dir == 1 ? req->src_path : req->dst_path;
    } else {
        name = fmt("%lu", (unsigned long)req->id);
    }
    std::vector<std::string> lines;
    const char* h = head;
    const char* n = name.c_str();
    if (code == QUMO_KIND_PROGRESS) {
        lines.push_back(fmt("%s%s,%d/%d\r\n", h, n, b13, res));
    } else if (code == QUMO_KIND_ROUTE) {
        lines.push_back(fmt("%s%u,%s,%d\r\n", h, (unsigned)req->id, n, res));
    } else {
        const JobRow* row = job_by_kind(req->kind);
        Group group = row ? row->group : GROUP_PLAIN;
        const char* why = filexfer_result_text(res);
        switch (group) {
        case GROUP_PORT:
            // The port-status path of the switcher that byte 13 names.
            lines.push_back(fmt("%s@SWR%d#%s,%d\r\n", h, b13, n, res));
            break;
        case GROUP_LIST:
        case GROUP_REFRESH:
            if (res == 0) {
                if (b13 != 0)
                    for (const std::string& l : read_status_file(be32(reply + 9)))
                        lines.push_back(fmt("%s%s,%s\r\n", h, n, l.c_str()));
                lines.push_back(fmt("%s%s,%s\r\n", h, n, "OK"));
            } else if (res == 1 && group == GROUP_REFRESH) {
                lines.push_back(fmt("%s%s,%s\r\n", h, n, "Canceled"));
            } else {
                lines.push_back(fmt("%s%s,%s(%s)\r\n", h, n, "NG", res == 1 ? "" : why));
            }
            break;
        default:
            if (res == 0)
                lines.push_back(fmt("%s%s,%s\r\n", h, n, "OK"));
            else if (res == 1)
                lines.push_back(fmt("%s%s,%s\r\n", h, n, "Canceled"));
            else
                lines.push_back(fmt("%s%s,%s(%s)\r\n", h, n, "NG", why));
            break;
        }
    }
    for (const std::string& l : lines) {
        if (streamed || panel)
            queue_to_reporters(l);
        else
            queue_line(req->cid, l);
    }
    return 0;
}

int ifd_analyze_qumo_indxcmd_command(int len, const uint8_t* msg, SOCK_SET* ss)
{
    if (len + 2 < QUMO_INDEXREPLY_SIZE) {
        Log_Output(3, kFileModule, "ifd_analyze_qumo_indxcmd_command: short reply [%d].", len);
        return 0;
    }
    ifd_qumo_srcid = msg[3];
    if (!filequeue_top)
        return 0;
    uint32_t idfield = be32(msg + 9);
    if (!(idfield & 1) && msg[14] == 0)
        return 0;
    FileXferReq_t* req = ifd_qumo_search_queue(filequeue_top, idfield & ~1u);
    if (!req)
        return 0;
    ifd_conv_qumo_replycmd(req, msg, ss);
    uint32_t code = be32(msg + 5);
    if (code == QUMO_KIND_PROGRESS || code == QUMO_KIND_ROUTE)
        return 0;
    board_remove(datapath_reqfile(req->id));
    unlink_request(req);
    return 0;
}

int filexfer_enc_transfer(ClientReqData_t* req, CmdData_t** out)
{
    const JobRow* row = req->cmdargp ? job_by_cmd1(req->cmdargp->cmd1) : nullptr;
    if (!row)
        return -1;
    switch (row->enc) {
    case ENC_TRANSFER: return ifd_qumo_enc_transfer(req, out);
    case ENC_CANCEL: return ifd_qumo_enc_transfercancel(req, out);
    case ENC_LIST: return ifd_qumo_enc_list(req, out);
    case ENC_COPY: return ifd_qumo_enc_copy(req, out);
    case ENC_FIND: return ifd_qumo_enc_find(req, out);
    case ENC_IMPORT: return ifd_qumo_enc_importimagecvt(req, out);
    case ENC_EXPORT: return ifd_qumo_enc_exportimagecvt(req, out);
    case ENC_FIELDINVERT: return ifd_qumo_enc_fieldinvert(req, out);
    case ENC_STATUS: return ifd_qumo_enc_status(req, out);
    }
    return -1;
}

int ifd_qumo_enc_transfer(ClientReqData_t* req, CmdData_t**) { return enc_job(req, ENC_TRANSFER); }
int ifd_qumo_enc_list(ClientReqData_t* req, CmdData_t**) { return enc_job(req, ENC_LIST); }
int ifd_qumo_enc_copy(ClientReqData_t* req, CmdData_t**) { return enc_job(req, ENC_COPY); }
int ifd_qumo_enc_find(ClientReqData_t* req, CmdData_t**) { return enc_job(req, ENC_FIND); }
int ifd_qumo_enc_importimagecvt(ClientReqData_t* req, CmdData_t**)
{
    return enc_job(req, ENC_IMPORT);
}
int ifd_qumo_enc_exportimagecvt(ClientReqData_t* req, CmdData_t**)
{
    return enc_job(req, ENC_EXPORT);
}
int ifd_qumo_enc_fieldinvert(ClientReqData_t* req, CmdData_t**)
{
    return enc_job(req, ENC_FIELDINVERT);
}

int ifd_qumo_enc_transfercancel(ClientReqData_t* req, CmdData_t**)
{
    uint32_t id;
    const char* rest;
    const JobRow* row = begin_job(req, ENC_CANCEL, &id, &rest);
    if (!row)
        return -1;
    unsigned long target = strtoul(rest, nullptr, 10);
    FileXferReq_t* job = ifd_qumo_search_queue(filequeue_top, (uint32_t)target);
    if (!job) {
        // Answered as a status line of the cancel's own id (no request of the client has it).
        queue_line(req->cid, fmt("%s%lu,NG(ACK_NO [%lu] NOT EXIST)\r\n", kClassHeader[row->cls],
                                 (unsigned long)id, target));
        return -1;
    }
    queue_index_command(QUMO_KIND_CANCEL, job->id | 1, 0);
    char head[64];
    if (ifd_qumo_get_replyheader_str(job, nullptr, head, sizeof head) == 0)
        queue_line(req->cid, fmt("%s%lu,OK\r\n", head, (unsigned long)id));
    return 0;
}

int ifd_qumo_enc_status(ClientReqData_t* req, CmdData_t**)
{
    uint32_t id;
    const char* rest;
    const JobRow* row = begin_job(req, ENC_STATUS, &id, &rest);
    if (!row)
        return -1;
    queue_index_command(row->kind, id | 1, req->num_arg1);
    FileXferReq_t* q = set_filexferreq_point();
    q->kind = row->kind;
    q->id = id;
    q->class_ = row->cls;
    q->cid = req->cid;
    return 0;
}

int filexfer_enc_transfer_tmp(ClientReqData_t* req, CmdData_t**)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    const char* label = req->value;
    static const char kSeps[] = ":,:,";
    for (const char* s = kSeps; *s && *label; ++s) {
        const char* at = strchr(label, *s);
        label = at ? at + 1 : label + strlen(label);
    }
    unsigned n = gTestCounter++;
    queue_line(req->cid, fmt("%s#%s,%u\r\n", request_path(req).c_str(), label, n));
    queue_line(req->cid, fmt("File@Transfer@Status#%u,OK\r\n", n));
    return 0;
}

namespace {
#define FILE_ROW(name, cmd1) MENU_LEAF(name, 0, cmd1, 0, filexfer_enc_transfer, nullptr)

const CmdArg_t kTransferRows[] = {
    FILE_ROW("Transfer", 1),
    FILE_ROW("Cancel", 2),
    MENU_LEAF("Transfer_test", 0, 0, 0, filexfer_enc_transfer_tmp, nullptr),
    CMDARG_END,
};
const CmdArg_t kAccessRows[] = {
    FILE_ROW("List", 3),
    FILE_ROW("ListDir", 4),
    FILE_ROW("ListFile", 5),
    FILE_ROW("Mkdir", 6),
    FILE_ROW("Copydir", 7),
    FILE_ROW("Rmdir", 8),
    FILE_ROW("Copy", 9),
    FILE_ROW("Remove", 10),
    FILE_ROW("Move", 11),
    FILE_ROW("Chmod", 12),
    FILE_ROW("Format", 13),
    FILE_ROW("Find", 14),
    FILE_ROW("Check Free Space", 15),
    FILE_ROW("Raw", 16),
    FILE_ROW("MakeVector", 31),
    FILE_ROW("FindZFM", 32),
    FILE_ROW("USB Storage Reload", 34),
    FILE_ROW("USB Storage Refresh", 35),
    FILE_ROW("Find2", 43),
    CMDARG_END,
};
const CmdArg_t kFrameMemoryRows[] = {
    FILE_ROW("Make Thumbnail", 17),
    FILE_ROW("Put", 18),
    FILE_ROW("Get", 19),
    FILE_ROW("PutCtrl", 20),
    FILE_ROW("GetCtrl", 21),
    FILE_ROW("PutV3", 30),
    FILE_ROW("TIF2ZFM", 22),
    FILE_ROW("ZFM2TIF", 23),
    FILE_ROW("BMP2ZFM", 24),
    FILE_ROW("ZFM2BMP", 25),
    FILE_ROW("TGA2ZFM", 26),
    FILE_ROW("ZFM2TGA", 27),
    FILE_ROW("PNG2ZFM", 28),
    FILE_ROW("ZFM2PNG", 29),
    FILE_ROW("FieldInvert", 33),
    FILE_ROW("Compress", 36),
    FILE_ROW("Uncompress", 37),
    FILE_ROW("TIF2ZFM with Compress", 38),
    FILE_ROW("BMP2ZFM with Compress", 39),
    FILE_ROW("TGA2ZFM with Compress", 40),
    FILE_ROW("PNG2ZFM with Compress", 41),
    CMDARG_END,
};
const CmdArg_t kPortStatusRows[] = {
    MENU_LEAF("SWR1", CW(CW_NUMARG1, 1), 42, 0, filexfer_enc_transfer, nullptr),
    MENU_LEAF("SWR2", CW(CW_NUMARG1, 2), 42, 0, filexfer_enc_transfer, nullptr),
    CMDARG_END,
};
const CmdArg_t kStatusRows[] = {
    MENU_NODE("FM Data Port Status", 0, kPortStatusRows),
    CMDARG_END,
};
const CmdArg_t kFileMenuRows[] = {
    MENU_NODE("Transfer", 0, kTransferRows),
    MENU_NODE("Access", 0, kAccessRows),
    MENU_NODE("Frame Memory", 0, kFrameMemoryRows),
    MENU_NODE("Status", 0, kStatusRows),
    CMDARG_END,
};
#undef FILE_ROW

TreeArea gFileMenuArea("File", kFileMenuRows);
}  // namespace
