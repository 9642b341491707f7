// Router matrix, external tally boxes, tally group and Execute Load of the control panel (aid 12).
#include "menus/swrfxu/router.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/pnl_items.h"
#include "common/boardfs.h"
#include "common/savefile.h"
#include "core/bytes.h"
#include "core/datapath.h"
#include "core/ini.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/syspath.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/sysconf.h"

// Tally group texts and their panel codes, closed by the null entry. The codes follow no order,
// and some texts stand for two codes: 11 and 176 both read back as "Gp5-8".
const ValEntry_t val_tallygroupassign[] = {
    {"Gp0", 0}, {"Gp1-4", 1}, {"Gp1-3", 2}, {"Gp1-2", 3}, {"Gp1", 4}, {"Gp2-4", 5}, {"Gp2-3", 6},
    {"Gp2", 7}, {"Gp3-4", 8}, {"Gp3", 9}, {"Gp4", 10}, {"Gp5-8", 11}, {"Gp5-7", 32}, {"Gp5-6", 48},
    {"Gp5", 64}, {"Gp6-8", 80}, {"Gp6-7", 96}, {"Gp6", 112}, {"Gp7-8", 128}, {"Gp7", 144},
    {"Gp8", 160}, {"Gp5-8", 176}, {"Gp5-7", 12}, {"Gp5-6", 13}, {"Gp5", 14}, {"Gp6-8", 15},
    {"Gp6-7", 16}, {"Gp6", 17}, {"Gp7-8", 18}, {"Gp7", 19}, {"Gp8", 20}, {"Gp1-45-8", 177},
    {"Gp1-45-7", 33}, {"Gp1-45-6", 49}, {"Gp1-45", 65}, {"Gp1-46-8", 81}, {"Gp1-46-7", 97},
    {"Gp1-46", 113}, {"Gp1-47-8", 129}, {"Gp1-47", 145}, {"Gp1-48", 161}, {"Gp1-35-8", 178},
    {"Gp1-35-7", 34}, {"Gp1-35-6", 50}, {"Gp1-35", 66}, {"Gp1-36-8", 82}, {"Gp1-36-7", 98},
    {"Gp1-36", 114}, {"Gp1-37-8", 130}, {"Gp1-37", 146}, {"Gp1-38", 162}, {"Gp1-25-8", 179},
    {"Gp1-25-7", 35}, {"Gp1-25-6", 51}, {"Gp1-25", 67}, {"Gp1-26-8", 83}, {"Gp1-26-7", 99},
    {"Gp1-26", 115}, {"Gp1-27-8", 131}, {"Gp1-27", 147}, {"Gp1-28", 163}, {"Gp15-8", 180},
    {"Gp15-7", 36}, {"Gp15-6", 52}, {"Gp15", 68}, {"Gp16-8", 84}, {"Gp16-7", 100}, {"Gp16", 116},
    {"Gp17-8", 132}, {"Gp17", 148}, {"Gp18", 164}, {"Gp2-45-8", 181}, {"Gp2-45-7", 37},
    {"Gp2-45-6", 53}, {"Gp2-45", 69}, {"Gp2-46-8", 85}, {"Gp2-46-7", 101}, {"Gp2-46", 117},
    {"Gp2-47-8", 133}, {"Gp2-47", 149}, {"Gp2-48", 165}, {"Gp2-35-8", 182}, {"Gp2-35-7", 38},
    {"Gp2-35-6", 54}, {"Gp2-35", 70}, {"Gp2-36-8", 86}, {"Gp2-36-7", 102}, {"Gp2-36", 118},
    {"Gp2-37-8", 134}, {"Gp2-37", 150}, {"Gp2-38", 166}, {"Gp25-8", 183}, {"Gp25-7", 39},
    {"Gp25-6", 55}, {"Gp25", 71}, {"Gp26-8", 87}, {"Gp26-7", 103}, {"Gp26", 119}, {"Gp27-8", 135},
    {"Gp27", 151}, {"Gp28", 167}, {"Gp3-45-8", 184}, {"Gp3-45-7", 40}, {"Gp3-45-6", 56},
    {"Gp3-45", 72}, {"Gp3-46-8", 88}, {"Gp3-46-7", 104}, {"Gp3-46", 120}, {"Gp3-47-8", 136},
    {"Gp3-47", 152}, {"Gp3-48", 168}, {"Gp35-8", 185}, {"Gp35-7", 41}, {"Gp35-6", 57}, {"Gp35", 73},
    {"Gp36-8", 89}, {"Gp36-7", 105}, {"Gp36", 121}, {"Gp37-8", 137}, {"Gp37", 153}, {"Gp38", 169},
    {"Gp45-8", 186}, {"Gp45-7", 42}, {"Gp45-6", 58}, {"Gp45", 74}, {"Gp46-8", 90}, {"Gp46-7", 106},
    {"Gp46", 122}, {"Gp47-8", 138}, {"Gp47", 154}, {"Gp48", 170}, {nullptr, 0},
};

namespace {

// The second switcher and each further box repeat their commands 16 higher: "Enable" of box 3 is
// 0x200 + 32 + 5 = 0x225.
enum {
    kModule = 1114, kTallyAid = 12, kCmdMatrix = 0x100, kCmdBox = 0x200, kCmdNameGroup = 0x300,
    kCmdXpt = 0x400, kCmdGroup = 0x1001, kCmdZBus = 0x1002, kCmdCombine = 0x1003, kBoxes = 4,
    kPathMax = 255
};

// Verbs that neither write nor read: -1.
bool no_verb(int cmdid)
{
    // Relies on the order of the CMD_ values: a verb added between CMD_ADD and CMD_INITREAD counts
    // as valid unless it is named here.
    return cmdid < CMD_ADD || cmdid > CMD_INITREAD || cmdid == CMD_UNKNOWN || cmdid == CMD_SUBSCRIBED ||
           cmdid == CMD_UNSUBSCRIBED;
}

// A whole decimal number 0 to max, nothing after it.
bool number_upto(const std::string& t, unsigned long max, unsigned long* out)
{
    // Ten digits can still exceed a 32-bit unsigned long; strtoul then gives the largest value,
    // which fails against the limits used here.
    if (t.empty() || t.size() > 10)
        return false;
    // Tested before converting, because strtoul would skip blanks and accept a sign, turning "-1"
    // into a huge number.
    for (char c : t)
        if (!isdigit((unsigned char)c))
            return false;
    *out = strtoul(t.c_str(), nullptr, 10);
    // *out is already written when the number is too large, so callers may use it only after true.
    return *out <= max;
}

// One value of a byte or 16-bit writer: put and set the decimal value (a value that is not one,
// or is too large, leaves nothing sent: -1), assign the bare write head, the reads the head.
// A matrix address: a number, the range of the router the switcher takes ("889-1024", as
// the Router page's knobs send it), whose first address is the one written, or "Undefined",
// the Router page's text for no address (65535).
bool matrix_address(const std::string& t, unsigned long* out)
{
    if (t == "Undefined") {
        *out = 0xFFFF;
        return true;
    }
    const size_t dash = t.find('-');
    if (dash == std::string::npos)
        return number_upto(t, 0xFFFF, out);
    unsigned long last = 0;
    // Both ends must be numbers in rising order: "889-1024" gives 889, "1024-889" is refused. A
    // text starting with the dash has an empty first part and fails too.
    return number_upto(t.substr(0, dash), 0xFFFF, out) && number_upto(t.substr(dash + 1), 0xFFFF, &last) &&
           last >= *out;
}

// Shared by the items with one numeric value; wide picks two big-endian bytes instead of one. A
// put of "300" sends 01 2C when wide and gives -1 when not, as 300 is above 255.
int item_message(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, bool wide)
{
    if (!req || !out || no_verb(req->cmdid))
        return -1;
    if (req->cmdid == CMD_ASSIGN) {
        setup_panel_msg(req, out, cmd, nullptr, 0, true);
        return 0;
    }
    // With the non-verbs and assign gone, whatever is not a put or set is a read.
    if (!setup_put_id(req->cmdid)) {
        setup_panel_msg(req, out, cmd, nullptr, 0, false);
        return 0;
    }
    unsigned long v;
    // Tested before a message is built, so a refused value leaves the chain as it was.
    if (!number_upto(req->value, wide ? 0xFFFF : 0xFF, &v))
        return -1;
    uint8_t d[2];
    if (wide)
        put_be16(d, (uint16_t)v);
    else
        d[0] = (uint8_t)v;
    setup_panel_msg(req, out, cmd, d, wide ? 2 : 1, true);
    return 0;
}

// The -1 for a missing request lies outside the box range the callers test, so they need no null
// check of their own.
int box_index(const ClientReqData_t* req) { return req ? req->num_arg1 : -1; }

// The command word of the request's row. The 0 for a null request goes no further, since
// item_message() refuses that request.
uint16_t row_cmd(const ClientReqData_t* req) { return req && req->cmdargp ? req->cmdargp->cmd1 : 0; }

// The value of the block's first read as the mirror holds it; the flag, or -1 after who's line.
int block_value(ClientReqDataQueue_t* blk, bool wide, unsigned* v, const char* who)
{
    // Shared by all calls; the value is taken out before returning, so two calls must not overlap.
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    // The read was a bare head (length 4): the value follows it.
    if (wide) {
        // Copied in the machine's own byte order, because the mirror keeps words that way; be16()
        // is for fields of the message itself.
        uint16_t w;
        memcpy(&w, rec + 8, 2);
        *v = w;
    } else {
        *v = rec[8];
    }
    return flag;
}

// In TallyMode every value read is shown, otherwise only one whose flag asks for sending.
bool due(int flag) { return TallyMode || (flag & BUFHEAD_NEEDSEND); }

}  // namespace

// ================================================================ Execute Load

int32_t gExecLoadPid = 0;

// Tells whether the replay started last by Execute Load still runs, and forgets its pid once it
// has ended.
bool execload_client_runs()
{
    if (gExecLoadPid <= 0)
        return false;
    // Taken here or by the daemon's reaper: either way it is over.
    if (waitpid(gExecLoadPid, nullptr, WNOHANG) != 0) {
        // waitpid gives 0 only while the child runs. Its pid (just ended) and -1 (no longer a
        // child to wait for) both lead here, and clearing the number keeps later calls from asking
        // about a pid the system may have given away again.
        gExecLoadPid = 0;
        return false;
    }
    return true;
}

// Joins folder and file name and returns the path only if it lies below /mnt/usb; an empty string
// means refused and logged. The value "true" stands for the configured default folder.
// "/mnt/usb/show" with file "a.txt" gives "/mnt/usb/show/a.txt".
std::string execload_source_path(const char* value, const char* file, const char* who)
{
    std::string dir = value ? value : "";
    if (dir == "true")
        dir = InitInfo.TallyInitFileUsbDefaultPath;
    // An empty folder gets no slash: the path is then the file name alone, which passes only if it
    // starts with /mnt/usb/ itself.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    const std::string path = dir + file;
    // The nine characters include the closing slash, so a folder such as "/mnt/usb2/" does not
    // match.
    bool bad = path.size() > (size_t)kPathMax || path.compare(0, 9, "/mnt/usb/") != 0;
    for (unsigned char c : path)
        bad = bad || c < 0x20 || c == 0x7F;
    // Looks for ".." as a whole path part: "/mnt/usb/../x" is refused, "/mnt/usb/a..b" is not. The
    // index at - 1 stays in range because a path that gets here starts with "/mnt/usb/".
    for (size_t at = 0; !bad && (at = path.find("..", at)) != std::string::npos; at += 2)
        bad = path[at - 1] == '/' && (at + 2 == path.size() || path[at + 2] == '/');
    // Asked only once the text itself has passed; any result but 0 refuses the path.
    if (!bad)
        bad = datapath_resolves_inside(ifd_path(path), ifd_path("/mnt/usb")) != 0;
    if (bad) {
        // The folder is cut to 300 characters here, as its length may be the very reason for the
        // refusal.
        Log_Output(3, kModule, "%s: refused load folder [%.*s].", who, 300, value ? value : "");
        return "";
    }
    return path;
}

// Copies src over dst. A failed read or write shows only in the log: the result is 0 either way,
// so a caller cannot tell from it whether the copy exists.
int backup_initfile(const char* src, const char* dst)
{
    std::string data;
    const int rerr = board_read_file(ifd_path(src), &data);
    if (rerr != 0) {
        Log_Output(3, kModule, "backup_initfile: could not read [%s], errno %d.", src, rerr);
        return 0;
    }
    const int err = save_file_replace(ifd_path(dst), data.data(), data.size(), SaveFile::kOwnerOnly);
    if (err != 0)
        Log_Output(3, kModule, "backup_initfile: could not write [%s], errno %d.", dst, err);
    return 0;
}

// Starts the replay of an initial file and adds no message, hence the unnamed chain argument.
// Verbs other than put and set give -1; an unknown file number, a refused folder or a load still
// running gives 0 with nothing started.
int commandsetup_enc_execload(ClientReqData_t* req, CmdData_t**)
{
    if (!req || no_verb(req->cmdid))
        return -1;
    if (!setup_put_id(req->cmdid)) {
        Log_Output(3, kModule, "commandsetup_enc_execload: only PUT/SET are available.");
        return -1;
    }
    const char* file;
    const char* copy;
    // The number comes from the row: 0 under "Tally Load", 1 under "Aux Load".
    if (req->num_arg1 == 0) {
        Log_Output(1, kModule, "commandsetup_enc_execload: call initial_read to send TALLY initial data.");
        file = InitInfo.TallyInitFileUsbPath;
        copy = InitInfo.TallyInitFilePath;
    } else if (req->num_arg1 == 1) {
        Log_Output(1, kModule, "commandsetup_enc_execload: call initial_read to send AUX initial data.");
        file = InitInfo.AuxInitFileUsbPath;
        copy = InitInfo.AuxInitFilePath;
    } else {
        Log_Output(3, kModule, "commandsetup_enc_execload: not supported file, num_arg1 = %d.", req->num_arg1);
        return 0;
    }
    const std::string src = execload_source_path(req->value, file, "commandsetup_enc_execload");
    if (src.empty())
        return 0;
    // One replay at a time: two would interleave their writes to the panel.
    if (execload_client_runs()) {
        Log_Output(3, kModule, "commandsetup_enc_execload: a load still replays (pid %d), refused.",
                   (int)gExecLoadPid);
        return 0;
    }
    // Only a replay that started is tracked and copied. Its pid is kept in gExecLoadPid, which is
    // what execload_client_runs() checks before the next load.
    if (initial_read(src.c_str(), 1, 0) == 0) {
        gExecLoadPid = gInitReadClientPid;
        backup_initfile(src.c_str(), copy);
    }
    return 0;
}

// ================================================================ router matrix

int sys_enc_tally_matrix(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    // Needed for put and set as well: without a connection entry nothing is sent at all.
    const ConnectionInfo_t* me = sys_search_my_connection();
    if (!me) {
        Log_Output(3, kModule, "sys_enc_tally_matrix: sys_search_my_connection error.");
        return -1;
    }
    if (setup_put_id(req->cmdid)) {
        // "SWRn,<src width>x<dst width>,<src addr>,<dst addr>,<level>"
        std::string f[6];
        // Counts the fields found. "SWR1,8x4,1,Undefined,2" fills f with "SWR1", "8", "4", "1",
        // "Undefined" and "2".
        int n = 0;
        for (const char* p = req->value; *p && n < 6;) {
            // A run of commas and blanks is one separator, so a field left empty is not stored;
            // the count then ends at 5 and the line is refused.
            while (*p == ',' || *p == ' ')
                ++p;
            if (!*p)
                break;
            // An x ends a field only while the source width is read; in the other fields it stays
            // part of the text.
            const char* e = p + strcspn(p, n == 1 ? ", x" : ", ");
            f[n++].assign(p, (size_t)(e - p));
            p = e;
            if (n == 2 && *p == 'x')
                ++p;
        }
        const int sw = f[0] == "SWR1" ? 1 : f[0] == "SWR2" ? 2 : 0;
        unsigned long v[5];
        if (!sw || n != 6)
            return -1;
        // The first two are widths and must be plain numbers; the two addresses may also be a
        // range or "Undefined".
        for (int i = 0; i < 4; ++i)
            if (!(i < 2 ? number_upto(f[1 + i], 0xFFFF, &v[i]) : matrix_address(f[1 + i], &v[i])))
                return -1;
        if (!number_upto(f[5], 0xFF, &v[4]))
            return -1;
        // All six fields have passed by now, so the five messages go out together or not at all.
        // SWR2 starts at 0x110.
        const uint16_t base = (uint16_t)(kCmdMatrix + 16 * (sw - 1));
        const uint8_t level = (uint8_t)v[4];
        // The level goes first, as one byte on the base command; the four words follow on base + 1
        // to base + 4, which puts SWR2's destination address on 0x114.
        setup_panel_msg(req, out, base, &level, 1, true);
        for (int i = 0; i < 4; ++i) {
            uint8_t d[2];
            put_be16(d, (uint16_t)v[i]);
            setup_panel_msg(req, out, (uint16_t)(base + 1 + i), d, 2, true);
        }
        return 0;
    }
    // Assign is turned away with the non-verbs, which leaves the reads.
    if (req->cmdid == CMD_ASSIGN || no_verb(req->cmdid))
        return -1;
    if (!me->host_id[CI_SWR1] && !me->host_id[CI_SWR2])
        return -1;
    // Asks for all ten items even when only one switcher is there; the decoder leaves out the line
    // of a missing one.
    for (int sw = 0; sw < 2; ++sw)
        for (int i = 0; i < 5; ++i)
            setup_panel_msg(req, out, (uint16_t)(kCmdMatrix + 16 * sw + i), nullptr, 0, false);
    return 0;
}

namespace {
// Searches the NetConf list for the unit. Entries without data are passed over, and an empty list
// gives false.
bool switcher_present(int unit)
{
    for (const ConfQueue_t* q = NetConf; q; q = q->next) {
        const HostInfo_t* h = (const HostInfo_t*)q->data;
        if (h && h->pid == 3 && h->hostid == unit)
            return true;
    }
    return false;
}
}  // namespace

// Collects the reads of a block into one line per switcher. The result is 1 on every path; with no
// block or nothing to show the text is just empty.
int sys_dec_tally_matrix(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    ifd_strncpy(value, "", (size_t)size);
    if (!blk)
        return 1;
    unsigned field[2][5] = {};
    // In TallyMode both lines are due from the start. Otherwise one flagged item is enough to send
    // its switcher's whole line, unflagged fields included.
    bool changed[2] = {TallyMode != 0, TallyMode != 0};
    static uint8_t rec[BRIDGE_MSG_MAX];
    for (int at = 0; at + 2 <= blk->length;) {
        // The stored length does not count its own two bytes, hence + 2. A command under 8 bytes
        // or reaching past the block's end stops the walk, so each round moves at least 8 bytes
        // on.
        const int n = be16(blk->cmd_array + at) + 2;
        if (n < 8 || at + n > blk->length || pnl_dec_pack_pnlcommand(n, blk->cmd_array + at, rec) != 0)
            break;
        at += n;
        // The write bit is masked off before the command is split: 0x113 - 0x100 is 19, which
        // gives sw 1 and item 3, the source address of SWR2.
        const int cmd = be16(rec + 6) & 0x7FFF;
        const int sw = (cmd - kCmdMatrix) / 16, item = (cmd - kCmdMatrix) % 16;
        // The test on cmd itself is needed because division rounds towards zero: 0xF8 would give
        // sw 0 and a negative item, and the other two tests would let it pass.
        if (cmd < kCmdMatrix || sw > 1 || item > 4)
            continue;
        // An item that cannot be read keeps its 0 in the line and does not stop the others.
        const int flag = pnl_access(RD_DATA, rec);
        if (flag < 0)
            continue;
        if (item == 0) {
            field[sw][0] = rec[8];
        } else {
            // Widths and addresses are words in the machine's byte order; only the level is a
            // single byte.
            uint16_t w;
            memcpy(&w, rec + 8, 2);
            field[sw][item] = w;
        }
        changed[sw] = changed[sw] || (flag & BUFHEAD_NEEDSEND);
        // Done for each item read, flagged or not, and after its flag has been taken.
        pnl_access(SUB_SENDCOUNT, rec);
    }
    for (int sw = 0; sw < 2; ++sw) {
        if (!changed[sw] || !switcher_present(sw + 1))
            continue;
        char line[64];
        snprintf(line, sizeof line, "SWR%d,%ux%u,%u,%u,%u", sw + 1, field[sw][1], field[sw][2], field[sw][3],
                 field[sw][4], field[sw][0]);
        if (node)
            setup_list_line(node, line);
        // The node gets each line that is due, but value holds just one: when both switchers are
        // due, SWR2's line replaces SWR1's.
        ifd_strncpy(value, line, (size_t)size);
    }
    return 1;
}

// ================================================================ external boxes

int pnl_enc_byte_externalbox(ClientReqData_t* req, CmdData_t** out)
{
    const int box = box_index(req);
    // A box out of range sends nothing and is no failure here, whereas pnl_enc_short_externalbox()
    // answers -1.
    if (box < 0 || box >= kBoxes)
        return 0;
    // The row holds the command of the first box; num_arg1 1 moves "Src Width" from 0x201 to
    // 0x211.
    const uint16_t cmd = (uint16_t)(row_cmd(req) + 16 * box);
    // An empty chain when the standard encoder refuses the value.
    if (pnl_enc_byte_multiple_cmd(req, out, &cmd, 1) < 0)
    {
        // The pointer is cleared along with the chain, because the caller gets 0 and would
        // otherwise go on to use freed nodes.
        cmddata_free(*out);
        *out = nullptr;
    }
    return 0;
}

int pnl_enc_short_externalbox(ClientReqData_t* req, CmdData_t** out)
{
    const int box = box_index(req);
    if (box < 0 || box >= kBoxes)
        return -1;
    return item_message(req, out, (uint16_t)(row_cmd(req) + 16 * box), true);
}

int pnl_dec_short_externalbox(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    ifd_strncpy(value, "", (size_t)size);
    unsigned v;
    const int flag = block_value(blk, true, &v, "pnl_dec_short_externalbox");
    if (flag < 0)
        return -1;
    // A value that is not due leaves the text empty and still gives 0.
    if (due(flag))
        snprintf(value, (size_t)size, "%u", v);
    return 0;
}

// ================================================================ tally group

int sys_enc_tally_groupassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || no_verb(req->cmdid))
        return -1;
    // Reads and assign carry no text, so the plain byte writer serves them.
    if (!setup_put_id(req->cmdid))
        return item_message(req, out, kCmdGroup, false);
    // Table codes run from 0 to 186: a negative result is free to mean "not found", and any code
    // fits the one byte sent.
    const int32_t code = valentry_find_text(val_tallygroupassign, req->value);
    if (code < 0) {
        Log_Output(3, kModule, "sys_enc_tally_groupassign: could not found [%.*s].", 64, req->value);
        return -1;
    }
    const uint8_t d = (uint8_t)code;
    setup_panel_msg(req, out, kCmdGroup, &d, 1, true);
    return 0;
}

int sys_dec_tally_groupassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    ifd_strncpy(value, "", (size_t)size);
    unsigned v;
    const int flag = block_value(blk, false, &v, "sys_dec_tally_groupassign");
    if (flag < 0)
        return -1;
    if (!due(flag))
        return 0;
    const char* t = valentry_find_num(val_tallygroupassign, (int32_t)v);
    // A code the table lacks, 21 for instance, is logged and gives -1. This is reached only for a
    // value that is due.
    if (!t) {
        Log_Output(3, kModule, "sys_dec_tally_groupassign: could not found [0x%02X].", v);
        return -1;
    }
    ifd_strncpy(value, t, (size_t)size);
    return 0;
}

// ================================================================ "Option@Setup" writers

int commandsetup_enc_tally_byte(ClientReqData_t* req, CmdData_t** out)
{
    // Uses the row's command as it stands: the option rows already contain the box offset, so
    // num_arg1 plays no part.
    return item_message(req, out, row_cmd(req), false);
}

int commandsetup_enc_tally_short(ClientReqData_t* req, CmdData_t** out)
{
    return item_message(req, out, row_cmd(req), true);
}

int commandsetup_enc_rtr_xptcontrol(ClientReqData_t* req, CmdData_t** out)
{
    // Put and set only; reads and assign give -1.
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    const int sw = req->num_arg1;
    if (sw < 0 || sw > 1)
        return -1;
    const int32_t state = valentry_find_text(val_onoff_reverse, req->value);
    if (state < 0)
        return 0;  // a state not known sends nothing
    // Two bytes go out: the number from num_arg2, 1 to 138 by the rows below, then the state's
    // code.
    const uint8_t d[2] = {(uint8_t)req->num_arg2, (uint8_t)state};
    // The second switcher answers to 0x410.
    setup_panel_msg(req, out, (uint16_t)(kCmdXpt + 16 * sw), d, 2, true);
    return 0;
}

// ================================================================ rows

namespace {
constexpr uint16_t kPanelRead = 0x01;
#define LEAF(name, cmd1, enc, dec) MENU_LEAF_READ(name, 0, cmd1, 0, enc, dec, kPanelRead)

// One table for all boxes, with the first box's commands; the encoders add 16 per box from
// num_arg1. Only the two addresses are words.
const CmdArg_t kBoxRows[] = {
    LEAF("Level", kCmdBox + 0, pnl_enc_byte_externalbox, pnl_dec_byte_std),
    LEAF("Src Width", kCmdBox + 1, pnl_enc_byte_externalbox, pnl_dec_byte_std),
    LEAF("Dst Width", kCmdBox + 2, pnl_enc_byte_externalbox, pnl_dec_byte_std),
    LEAF("Src Addr", kCmdBox + 3, pnl_enc_short_externalbox, pnl_dec_short_externalbox),
    LEAF("Dst Addr", kCmdBox + 4, pnl_enc_short_externalbox, pnl_dec_short_externalbox),
    LEAF("Enable", kCmdBox + 5, pnl_enc_byte_externalbox, pnl_dec_byte_std),
    CMDARG_END,
};
// The names count from 1, num_arg1 from 0.
#define BOX(name, b) MENU_NODE(name, CW(CW_NUMARG1, b), kBoxRows)
// The boxes by number and by the names the External Box Assign page writes below it.
const CmdArg_t kBoxAssignRows[] = {
    BOX("1", 0), BOX("2", 1), BOX("3", 2), BOX("4", 3),
    BOX("External Box 1", 0), BOX("External Box 2", 1), BOX("External Box 3", 2), BOX("External Box 4", 3),
    CMDARG_END,
};

// The two load rows have neither command nor decoder, as they only start a replay. The boxes
// appear both here and one level down, with the same rows behind them.
const CmdArg_t kRouterRows[] = {
    LEAF("Matrix", kCmdMatrix, sys_enc_tally_matrix, sys_dec_tally_matrix),
    MENU_LEAF("Tally Load", CW(CW_NUMARG1, 0), 0, 0, commandsetup_enc_execload, nullptr),
    MENU_LEAF("Aux Load", CW(CW_NUMARG1, 1), 0, 0, commandsetup_enc_execload, nullptr),
    MENU_NODE("External Box Assign", 0, kBoxAssignRows),
    BOX("External Box 1", 0), BOX("External Box 2", 1), BOX("External Box 3", 2), BOX("External Box 4", 3),
    LEAF("Name Grop Assign", kCmdNameGroup, pnl_enc_byte_std, pnl_dec_byte_std),
    CMDARG_END,
};
#undef BOX
const CmdArg_t kGroupTallyRows[] = {
    LEAF("Tally Group", kCmdGroup, sys_enc_tally_groupassign, sys_dec_tally_groupassign),
    LEAF("Z-Bus Tally", kCmdZBus, pnl_enc_byte_std, pnl_dec_byte_std),
    CMDARG_END,
};
const CmdArg_t kRouterTallyRows[] = {
    MENU_NODE("Router", CW(CW_AID, kTallyAid), kRouterRows),
    MENU_NODE("Group Tally", CW(CW_AID, kTallyAid), kGroupTallyRows),
    CMDARG_END,
};
#undef LEAF

// These rows have no decoder: they write, and nothing is turned back into text.
#define OPT(name, cmd1, enc, mask) MENU_LEAF_READ(name, 0, cmd1, 0, enc, nullptr, mask)
// The switcher's widths are words, as sys_enc_tally_matrix() sends them, while the box widths
// below are bytes.
const CmdArg_t kOptSwr1Rows[] = {
    OPT("Level", kCmdMatrix + 0, commandsetup_enc_tally_byte, 0),
    OPT("SrcWidth", kCmdMatrix + 1, commandsetup_enc_tally_short, 0),
    OPT("DstWidth", kCmdMatrix + 2, commandsetup_enc_tally_short, 0),
    OPT("SrcAddr", kCmdMatrix + 3, commandsetup_enc_tally_short, 0),
    OPT("DstAddr", kCmdMatrix + 4, commandsetup_enc_tally_short, 0),
    CMDARG_END,
};
// The box offset is built into each command, so the ExtBox nodes set no argument: BOXOPT(3) puts
// "Enable" on 0x200 + 48 + 5 = 0x235.
#define BOXOPT(b)                                                                              \
    {OPT("Level", kCmdBox + 16 * b + 0, commandsetup_enc_tally_byte, kPanelRead),             \
     OPT("SrcWidth", kCmdBox + 16 * b + 1, commandsetup_enc_tally_byte, kPanelRead),          \
     OPT("DstWidth", kCmdBox + 16 * b + 2, commandsetup_enc_tally_byte, kPanelRead),          \
     OPT("SrcAddr", kCmdBox + 16 * b + 3, commandsetup_enc_tally_short, kPanelRead),          \
     OPT("DstAddr", kCmdBox + 16 * b + 4, commandsetup_enc_tally_short, kPanelRead),          \
     OPT("Enable", kCmdBox + 16 * b + 5, commandsetup_enc_tally_byte, kPanelRead), CMDARG_END}
const CmdArg_t kOptBox1Rows[] = BOXOPT(0);
const CmdArg_t kOptBox2Rows[] = BOXOPT(1);
const CmdArg_t kOptBox3Rows[] = BOXOPT(2);
const CmdArg_t kOptBox4Rows[] = BOXOPT(3);
#undef BOXOPT
// "GrpAssign" takes the code as a decimal number, "11" for instance, where the "Tally Group" row
// takes the text "Gp5-8".
const CmdArg_t kOptTallyRows[] = {
    MENU_NODE("Swr1", CW(CW_NUMARG1, 1), kOptSwr1Rows),
    MENU_NODE("ExtBox1", 0, kOptBox1Rows),
    MENU_NODE("ExtBox2", 0, kOptBox2Rows),
    MENU_NODE("ExtBox3", 0, kOptBox3Rows),
    MENU_NODE("ExtBox4", 0, kOptBox4Rows),
    OPT("GrpAssign", kCmdGroup, commandsetup_enc_tally_byte, kPanelRead),
    OPT("GrpCombine", kCmdCombine, commandsetup_enc_tally_byte, kPanelRead),
    CMDARG_END,
};
// All 138 rows share one command; the row number travels in num_arg2 and becomes the first data
// byte.
constexpr auto kXptRows = menu_numbered<138>(
    1, CW_NUMARG2, 0, MENU_LEAF(nullptr, 0, kCmdXpt, 0, commandsetup_enc_rtr_xptcontrol, nullptr));
const CmdArg_t kXptNodeRows[] = {MENU_NODE("Xpt Control", 0, kXptRows.data()), CMDARG_END};
// Either spelling opens the same rows. num_arg1 counts from 0 here, as the encoder expects, unlike
// the 1 set by "Swr1" in kOptTallyRows, which the writers there do not read.
const CmdArg_t kOptRouterRows[] = {
    MENU_NODE("Swr1", CW(CW_NUMARG1, 0), kXptNodeRows),
    MENU_NODE("Swr2", CW(CW_NUMARG1, 1), kXptNodeRows),
    MENU_NODE("SWR1", CW(CW_NUMARG1, 0), kXptNodeRows),
    MENU_NODE("SWR2", CW(CW_NUMARG1, 1), kXptNodeRows),
    CMDARG_END,
};
#undef OPT
const CmdArg_t kOptSetupRows[] = {
    MENU_NODE("Tally", CW(CW_AID, kTallyAid), kOptTallyRows),
    MENU_NODE("Router", CW(CW_AID, kTallyAid), kOptRouterRows),
    CMDARG_END,
};

TreeArea gRouterSetupArea("Engineering Setup@Router/Tally", kRouterTallyRows);
// A second way to the same panel items: command 0x100, the first switcher's level, is written both
// from here and through the "Matrix" row.
TreeArea gRouterOptionArea("Option@Setup", kOptSetupRows);
}  // namespace
