// The switcher's output port rows: the select row by signal name with its initial-read loop,
// and the Assign, Inhibit and Source lists over the cache SwrOutAssign.
#include "menus/swrfxu/swroutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/log.h"
#include "core/parser.h"
#include "menus/fxupnl/rows.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swrfxu/swrconfig.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

using namespace swrhd;

// Gives each signal name that Select accepts its signal number and class, the pair write_port puts
// on the wire. The lookup in qlx_enc_setupoutassign compares names exactly and stops at the null
// name, so the end row has to stay last. A signal number means something only together with its
// class: 0 is AUX1 in class 9, EDITPVW in class 7 and PST in class 8. SWROUT_SIGNAL_ROWS counts
// the rows without the end row, so it changes with the table.
constexpr InputSignal_t val_outputsignal[SWROUT_SIGNAL_ROWS + 1] = {
    {"AUX1", 0, 9}, {"AUX2", 1, 9}, {"AUX3", 2, 9}, {"AUX4", 3, 9}, {"AUX5", 4, 9}, {"AUX6", 5, 9},
    {"AUX7", 6, 9}, {"AUX8", 7, 9}, {"AUX9", 8, 9}, {"AUX10", 9, 9}, {"AUX11", 10, 9}, {"AUX12", 11, 9},
    {"AUX13", 12, 9}, {"AUX14", 13, 9}, {"AUX15", 14, 9}, {"AUX16", 15, 9}, {"AUX17", 16, 9},
    {"AUX18", 17, 9}, {"AUX19", 18, 9}, {"AUX20", 19, 9}, {"AUX21", 20, 9}, {"AUX22", 21, 9},
    {"AUX23", 22, 9}, {"AUX24", 23, 9}, {"AUX25", 24, 9}, {"AUX26", 25, 9}, {"AUX27", 26, 9},
    {"AUX28", 27, 9}, {"AUX29", 28, 9}, {"AUX30", 29, 9}, {"AUX31", 30, 9}, {"AUX32", 31, 9},
    {"AUX33", 32, 9}, {"AUX34", 33, 9}, {"AUX35", 34, 9}, {"AUX36", 35, 9}, {"AUX37", 36, 9},
    {"AUX38", 37, 9}, {"AUX39", 38, 9}, {"AUX40", 39, 9}, {"AUX41", 40, 9}, {"AUX42", 41, 9},
    {"AUX43", 42, 9}, {"AUX44", 43, 9}, {"AUX45", 44, 9}, {"AUX46", 45, 9}, {"AUX47", 46, 9},
    {"AUX48", 47, 9}, {"M/E1PGM", 83, 1}, {"M/E1PVW", 84, 1}, {"M/E1CLN", 85, 1}, {"M/E1KPVW", 86, 1},
    {"M/E2PGM", 91, 1}, {"M/E2PVW", 92, 1}, {"M/E2CLN", 93, 1}, {"M/E2KPVW", 94, 1}, {"M/E3PGM", 99, 1},
    {"M/E3PVW", 100, 1}, {"M/E3CLN", 101, 1}, {"M/E3KPVW", 102, 1}, {"Undefined", 107, 1},
    {"P/P PGM", 108, 1}, {"P/P PVW", 109, 1}, {"P/P CLN", 110, 1}, {"P/P KPVW", 111, 1},
    {"FXU MONV", 124, 1}, {"FXU MONK", 125, 1}, {"EDITPVW", 0, 7}, {"PST", 0, 8},
    {nullptr, -1, -1},
};

// The names offered by the Source list, in the numbering that an Assign put uses. EDITPVW and PST
// stand here as 70 and 71 of class 9, and sys_enc_swroutassign turns them back into classes 7 and
// 8. The "Out 1" to "Out 6" rows of each bank must keep consecutive numbers, because
// sys_dec_swroutsource renames them by counting up from the bank's first signal.
constexpr InputSignal_t val_outputsignal_new[SWROUT_SIGNAL_NEW_ROWS + 1] = {
    {"AUX1", 0, 9}, {"AUX2", 1, 9}, {"AUX3", 2, 9}, {"AUX4", 3, 9}, {"AUX5", 4, 9}, {"AUX6", 5, 9},
    {"AUX7", 6, 9}, {"AUX8", 7, 9}, {"AUX9", 8, 9}, {"AUX10", 9, 9}, {"AUX11", 10, 9}, {"AUX12", 11, 9},
    {"AUX13", 12, 9}, {"AUX14", 13, 9}, {"AUX15", 14, 9}, {"AUX16", 15, 9}, {"AUX17", 16, 9},
    {"AUX18", 17, 9}, {"AUX19", 18, 9}, {"AUX20", 19, 9}, {"AUX21", 20, 9}, {"AUX22", 21, 9},
    {"AUX23", 22, 9}, {"AUX24", 23, 9}, {"AUX25", 24, 9}, {"AUX26", 25, 9}, {"AUX27", 26, 9},
    {"AUX28", 27, 9}, {"AUX29", 28, 9}, {"AUX30", 29, 9}, {"AUX31", 30, 9}, {"AUX32", 31, 9},
    {"AUX33", 32, 9}, {"AUX34", 33, 9}, {"AUX35", 34, 9}, {"AUX36", 35, 9}, {"AUX37", 36, 9},
    {"AUX38", 37, 9}, {"AUX39", 38, 9}, {"AUX40", 39, 9}, {"AUX41", 40, 9}, {"AUX42", 41, 9},
    {"AUX43", 42, 9}, {"AUX44", 43, 9}, {"AUX45", 44, 9}, {"AUX46", 45, 9}, {"AUX47", 46, 9},
    {"AUX48", 47, 9}, {"EDITPVW", 70, 9}, {"PST", 71, 9}, {"Undefined", 107, 1},
    {"Color Bkgd 2", 82, 1}, {"Frame Memory 1", 114, 1}, {"Frame Memory 2", 115, 1},
    {"Frame Memory 3", 116, 1}, {"Frame Memory 4", 117, 1}, {"Frame Memory 5", 118, 1},
    {"Frame Memory 6", 119, 1}, {"Frame Memory 7", 120, 1}, {"Frame Memory 8", 121, 1},
    {"Color Corrector 1", 122, 1}, {"Color Corrector 2", 123, 1}, {"FXU Monitor Video", 124, 1},
    {"FXU Monitor Key", 125, 1}, {"M/E-1 Out 1", 83, 1}, {"M/E-1 Out 2", 84, 1}, {"M/E-1 Out 3", 85, 1},
    {"M/E-1 Out 4", 86, 1}, {"M/E-1 Out 5", 87, 1}, {"M/E-1 Out 6", 88, 1}, {"M/E-1 Proc Video", 80, 1},
    {"M/E-1 Proc Key", 81, 1}, {"M/E-2 Out 1", 91, 1}, {"M/E-2 Out 2", 92, 1}, {"M/E-2 Out 3", 93, 1},
    {"M/E-2 Out 4", 94, 1}, {"M/E-2 Out 5", 95, 1}, {"M/E-2 Out 6", 96, 1}, {"M/E-2 Proc Video", 89, 1},
    {"M/E-2 Proc Key", 90, 1}, {"M/E-3 Out 1", 99, 1}, {"M/E-3 Out 2", 100, 1}, {"M/E-3 Out 3", 101, 1},
    {"M/E-3 Out 4", 102, 1}, {"M/E-3 Out 5", 103, 1}, {"M/E-3 Out 6", 104, 1},
    {"M/E-3 Proc Video", 97, 1}, {"M/E-3 Proc Key", 98, 1}, {"P/P Out 1", 108, 1},
    {"P/P Out 2", 109, 1}, {"P/P Out 3", 110, 1}, {"P/P Out 4", 111, 1}, {"P/P Out 5", 112, 1},
    {"P/P Out 6", 113, 1}, {"P/P Proc Video", 105, 1}, {"P/P Proc Key", 106, 1},
    {nullptr, -1, -1},
};

namespace {

// Both write codes already contain the write bit 0x80: 0xB3 is the read code 0x33 with that bit
// set. kUndefined is the class 1 number of the "Undefined" rows in both name tables, and the
// inhibit handlers depend on that match.
enum { kModule = 7, kReadPort = 0x33, kWriteClass1 = 0xB3, kWriteClassed = 0xB4, kUndefined = 107 };

// One switcher message of the output items: cmd1 (write bit included) and the data after it.
// route: through the switcher host routing; else the host the header packer chose stays.
bool port_msg(ClientReqData_t* req, CmdData_t** out, uint8_t cmd1, const uint8_t* data, int n, bool route)
{
    // The command codes go into copies of the row and the request, so the caller's request and the
    // constant menu row stay as they are. Whatever codes the menu row holds are replaced here.
    CmdArg_t row = *req->cmdargp;
    row.cmd1 = cmd1 & 0x7F;
    row.cmd2 = 0;
    ClientReqData_t q = *req;
    q.cmdargp = &row;
    q.pid = 3;
    q.ea = 0x20;
    q.keyid = 0;
    CmdData_t* node = add_node(out);
    if (!node || qlx_enc_pack_qlxheader_nocmd2(&q, node) != 0)
        return false;
    // The header is packed with the low seven bits of cmd1, and the write bit is put back into the
    // command byte afterwards. For 0xB3 the packer sees 0x33 and the byte ends as 0xB3; a read
    // with 0x33 adds nothing.
    node->data[4] |= cmd1 & 0x80;
    for (int i = 0; i < n; ++i)
        append(node, data[i]);
    // Routing comes after the data bytes are appended, since it may copy the message for another
    // host and a copy made earlier would lack them.
    if (route)
        qlx_update_cmddata_host(&q, node);
    return true;
}

// A port 1 to 48 as the wire's port byte; the others are refused with a log line.
bool port_byte(const char* who, long port, uint8_t* byte)
{
    // The wire counts ports from 0, so port 1 becomes 0 and port 48 becomes 47. On a refusal *byte
    // is left untouched, and callers must stop there.
    if (port < 1 || port > SWROUT_PORTS) {
        Log_Output(3, kModule, "%s: invalid outport [%ld].", who, port);
        return false;
    }
    *byte = (uint8_t)(port - 1);
    return true;
}

// Writes one port: class 1 in the short form, the edit preview, the preset bus and the aux buses
// with the class byte.
int write_port(ClientReqData_t* req, CmdData_t** out, uint8_t port, int cls, int signal, bool route)
{
    // Class 1 is implied by its command code and leaves out the class byte. M/E1PGM on port 5 goes
    // out as 0xB3 with data 4, 83; AUX3 on port 5 as 0xB4 with data 4, 9, 2.
    if (cls == 1) {
        const uint8_t d[2] = {port, (uint8_t)signal};
        return port_msg(req, out, kWriteClass1 | 0x80, d, 2, route) ? 0 : -1;
    }
    const uint8_t d[3] = {port, (uint8_t)cls, (uint8_t)signal};
    return port_msg(req, out, kWriteClassed | 0x80, d, 3, route) ? 0 : -1;
}

// The head rules of the cache-backed lists over every port of both switchers.
int cache_reads(int id)
{
    // These requests are answered from the cache alone and queue no message. Remove is accepted
    // but changes nothing; ids outside this set return -1.
    if (id != CMD_ADD && id != CMD_READ && id != CMD_REMOVE && id != CMD_SUBSCRIBED && id != CMD_UNSUBSCRIBED)
        return -1;
    // Both switchers are handled whatever the set-up target is; the choice of switcher is made
    // later, in port_lines. Assign and Inhibit use the same header of each port, so a mark set
    // through one list makes the port due for the other as well.
    for (auto& swr : SwrOutAssign)
        for (SwrOutAssign_t& o : swr) {
            if (id == CMD_SUBSCRIBED)
                setup_ref_up(&o.h);
            else if (id == CMD_UNSUBSCRIBED)
                setup_ref_down(&o.h);
            else if (id != CMD_REMOVE)
                setup_mark(&o.h);
        }
    return 0;
}

// The fields of "a,b,c" or "a b c"; the count found (at most max).
int fields(const char* value, char f[][32], int max)
{
    // Runs of commas and blanks count as one separator, so "5,,2" gives two fields and an empty
    // field cannot be expressed. A field longer than 31 characters is cut. Callers pass a max one
    // above the count they need, so that a surplus field shows up as a wrong count.
    int n = 0;
    const char* p = value ? value : "";
    while (*p && n < max) {
        p += strspn(p, ", ");
        const size_t len = strcspn(p, ", ");
        if (len == 0)
            break;
        snprintf(f[n++], 32, "%.*s", (int)len, p);
        p += len;
    }
    return n;
}

// True when the whole text is one decimal number: "12" passes, while "12x" and an empty text fail.
// *v is written even on failure, so the result has to be checked before the value is used.
bool number(const char* text, long* v)
{
    char* end = nullptr;
    *v = strtol(text, &end, 10);
    return end != text && *end == 0;
}

// The list lines of the set-up target's switcher: line(port entry, text) for every port due.
template <class Fn>
int port_lines(CmdString_t* node, char* value, int size, const char* who, Fn line)
{
    // The value is emptied first, so a call that finds no port due leaves no old line behind.
    copy_text(value, "", size);
    const int target = sys_read_setuptarget(nullptr);
    // Bit 0 of the target selects switcher index 0 and bit 1 index 1. With both set (target 3) the
    // first switcher supplies the lines.
    const int swr = target & 1 ? 0 : target & 2 ? 1 : -1;
    // Leaving here touches no send count, so the ports that are due remain due for a later call.
    if (swr < 0) {
        Log_Report(REPORT_STDOUT, 3, kModule, "%s: no setup target is set.", who);
        return -1;
    }
    char text[64] = "";
    for (int p = 0; p < SWROUT_PORTS; ++p) {
        SwrOutAssign_t& o = SwrOutAssign[swr][p];
        if (o.h.sendcount == 0)
            continue;
        // Each due port adds its line to the node's list and also overwrites value, which
        // therefore ends with the last line sent. The send count is lowered after the line has
        // been handed over.
        line(p + 1, o, text, (int)sizeof text);
        setup_list_line(node, text);
        copy_text(value, text, size);
        setup_sendcount_down(&o.h);
    }
    return 1;
}

}  // namespace

// ================================================================ select

int qlx_enc_setupoutassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_setupoutassign";
    if (!req || !out || !req->cmdargp)
        return -1;
    // Put and set write a port by signal name; the other accepted requests become a read of the
    // port named in the value.
    const int id = req->cmdid;
    if (id == CMD_PUT || id == CMD_SET) {
        // "(Output:<port>,<name>)"
        const char* colon = strchr(req->value, ':');
        // Each search starts after the previous mark, so the three marks must come in this order.
        // The text before the colon is not compared.
        const char* comma = colon ? strchr(colon + 1, ',') : nullptr;
        const char* close = comma ? strchr(comma + 1, ')') : nullptr;
        char portText[16] = "", name[64] = "";
        // Both parts are copied only if they fit with their terminator. For "(Output:5,M/E1PGM)"
        // they become "5" and "M/E1PGM". Otherwise both stay empty, and as no row has an empty
        // name the request is refused below as an unknown signal.
        if (close && comma - colon - 1 < (int)sizeof portText && close - comma - 1 < (int)sizeof name) {
            snprintf(portText, sizeof portText, "%.*s", (int)(comma - colon - 1), colon + 1);
            snprintf(name, sizeof name, "%.*s", (int)(close - comma - 1), comma + 1);
        }
        const InputSignal_t* row = nullptr;
        for (const InputSignal_t* r = val_outputsignal; r->text && close; ++r)
            if (strcmp(r->text, name) == 0) {
                row = r;
                break;
            }
        if (!row) {
            Log_Output(3, kModule, "%s: illega signal source name == [%s].", kWho, name);
            return -1;
        }
        // The name has been resolved by now, so a request with both a bad name and a bad port logs
        // just the name.
        long port = 0;
        uint8_t byte = 0;
        if (!number(portText, &port) || !port_byte(kWho, port, &byte))
            return -1;
        return write_port(req, out, byte, row->cls, row->signal, true);
    }
    if (id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ || id == CMD_INITREAD) {
        uint8_t byte = 0;
        // Text that is not a number converts to 0, which port_byte refuses and logs.
        if (!port_byte(kWho, strtol(req->value, nullptr, 10), &byte))
            return -1;
        // Set after the port check, so a refused request does not start a loop over the 48 ports.
        if (id == CMD_INITREAD)
            gInitReadLoop = SWROUT_PORTS;
        return port_msg(req, out, kReadPort, &byte, 1, true) ? 0 : -1;
    }
    Log_Output(3, kModule, "%s: only PUT/ADD/REMOVE are available.", kWho);
    return -1;
}

// ================================================================ assign, inhibit

int sys_enc_swroutassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_swroutassign";
    if (!req || !out || !req->cmdargp)
        return -1;
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return cache_reads(req->cmdid);
    char f[4][32];
    long port = 0, signal = -1, cls = 0;
    // The array has room for a fourth field, so "5,2,9,1" is counted as four and refused instead
    // of losing its last field unnoticed.
    if (fields(req->value, f, 4) != 3 || !number(f[0], &port) || !number(f[1], &signal) || !number(f[2], &cls)) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    uint8_t byte = 0;
    if (!port_byte(kWho, port, &byte))
        return -1;
    // Translates the Source list's numbering into the wire's. "5,70,9" becomes class 7, signal 0
    // and is written as 0xB4 with data 4, 7, 0; "5,71,9" differs in carrying class 8. This has to
    // precede the class check and the write, which work on the translated pair.
    if (cls == 9 && (signal == 70 || signal == 71)) {
        cls = signal == 70 ? 7 : 8;
        signal = 0;
    }
    // The signal has to fit the single data byte it is sent in; it is not looked up in the name
    // tables.
    if ((cls != 1 && cls != 7 && cls != 8 && cls != 9) || signal < 0 || signal > 255) {
        Log_Output(3, kModule, "%s: illegal signal, outport = [%ld], class = [%ld], signal_num = [%ld].", kWho, port,
                   cls, signal);
        return -1;
    }
    return write_port(req, out, byte, (int)cls, (int)signal, true);
}

// Lists each due port in the field order a put takes, so port 5 carrying signal 2 of class 9 reads
// "5,2,9".
int sys_dec_swroutassign(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    return port_lines(node, value, size, "sys_dec_swroutassign", [](int port, const SwrOutAssign_t& o, char* t, int n) {
        snprintf(t, (size_t)n, "%d,%d,%d", port, (int)o.signal, (int)o.cls);
    });
}

// Inhibit has no state of its own: it is a port write of one particular signal, and the list
// derives "true" or "false" from the cached assignment. Only the exact word "true" sends a
// message; any other second field succeeds without sending one.
int sys_enc_swroutinhibit(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_swroutinhibit";
    if (!req || !out || !req->cmdargp)
        return -1;
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return cache_reads(req->cmdid);
    char f[3][32];
    long port = 0;
    if (fields(req->value, f, 3) != 2 || !number(f[0], &port)) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    uint8_t byte = 0;
    if (!port_byte(kWho, port, &byte))
        return -1;
    // Inhibiting puts the "Undefined" signal on the port; lifting it is the next assignment.
    if (strcmp(f[1], "true") != 0)
        return 0;
    // "5,true" goes out as 0xB3 with data 4, 107. Unlike Assign, this write skips the switcher
    // host routing and keeps the host chosen by the header packer.
    return write_port(req, out, byte, 1, kUndefined, false);
}

// Both class and signal are tested, because 107 stands for "Undefined" in class 1 only. This is
// the counterpart of what the inhibit put writes.
int sys_dec_swroutinhibit(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    return port_lines(node, value, size, "sys_dec_swroutinhibit", [](int port, const SwrOutAssign_t& o, char* t, int n) {
        snprintf(t, (size_t)n, "%d,%s", port, o.cls == 1 && o.signal == kUndefined ? "true" : "false");
    });
}

// ================================================================ source

int sys_enc_swroutsource(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    // Add and read mark the name table as due and also request the M/E output assignments, since
    // the decoder combines the two. Remove passes on the request without marking the table. The
    // subscription notices just move the reference count, and a put is refused because this list
    // cannot be written.
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_READ: setup_mark(&SwrOutSrc); return qlx_enc_setup_meoutputassign_list(req, out);
    case CMD_REMOVE: return qlx_enc_setup_meoutputassign_list(req, out);
    case CMD_SUBSCRIBED: setup_ref_up(&SwrOutSrc); return 0;
    case CMD_UNSUBSCRIBED: setup_ref_down(&SwrOutSrc); return 0;
    default: return -1;
    }
}

// Sends the fixed name table when it is due, then lines that reuse the signal numbers of the M/E
// and P/P outputs with their current names. A later line replaces the table's name for the same
// number, so the table has to go first.
int sys_dec_swroutsource(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    char line[64];
    // The table sent again for a port's report names the banks' outputs as the table does: the
    // bank lines follow it whether or not their items changed, else the table's names would stay.
    bool renames = false;
    if (SwrOutSrc.sendcount != 0) {
        // Taken before the count is lowered, because the flag may be cleared just below. The flag
        // lasts until the count reaches 0, so every outstanding send of the table is followed by
        // the bank lines.
        renames = SwrOutSrcPortMarked;
        for (const InputSignal_t* r = val_outputsignal_new; r->text; ++r) {
            snprintf(line, sizeof line, "%d,%s,%d", r->signal, r->text, r->cls);
            setup_list_line(node, line);
            copy_text(value, line, size);
        }
        setup_sendcount_down(&SwrOutSrc);
        if (SwrOutSrc.sendcount == 0)
            SwrOutSrcPortMarked = false;
    }
    if (!sys_search_my_connection()) {
        Log_Output(3, kModule, "sys_dec_swroutsource: sys_search_my_connection error.");
        return -1;
    }
    char text[4][6][16];
    bool marked[4];
    // Neither array is initialised here: the loop below relies on this call to fill the texts and
    // marks of all four banks.
    swrconfig_meoutputs(blk, node, text, marked);
    // Number of each bank's "Out 1", in bank order P/P, M/E-1, M/E-2, M/E-3. The same index
    // selects the bank in text, marked and val_mestring, so the orders have to agree. Output index
    // 2 of bank 1 gives 83 + 2 = 85, the table's "M/E-1 Out 3".
    static const int kFirstSignal[4] = {108, 83, 91, 99};
    for (int bank = 0; bank < 4; ++bank) {
        if (!marked[bank] && !renames)
            continue;
        for (int o = 0; o < 6; ++o) {
            // An output without text gets no line, so the name already sent for its number stays.
            if (!text[bank][o][0])
                continue;
            // "N/A" is not shown as a name; the line falls back to the numbered form, "Out 3" for
            // output index 2.
            if (strcmp(text[bank][o], "N/A") == 0)
                snprintf(line, sizeof line, "%d,%s Out %d,1", kFirstSignal[bank] + o, val_mestring[bank], o + 1);
            else
                snprintf(line, sizeof line, "%d,%s %s,1", kFirstSignal[bank] + o, val_mestring[bank], text[bank][o]);
            setup_list_line(node, line);
            copy_text(value, line, size);
        }
    }
    return 1;
}

// ================================================================ rows

namespace {

const uint32_t kSetup = CW(CW_EA, 0x20) | 0x20000000u;  // routed to the set-up target
// Read from switchers 1 and 2 at the initial read, one index counted from 1.
const uint16_t kSwitcherLoop = 0x586;

// Select has no decoder. Its encoder goes through port_msg, which sets its own command codes, so
// those in this row do not reach the wire.
const CmdArg_t kSelectRows[] = {
    MENU_LEAF_READ("Select", kSetup, 0x34, 0xB3, qlx_enc_setupoutassign, nullptr, kSwitcherLoop),
    CMDARG_END,
};
const CmdArg_t kSelectSwitcher[] = {
    MENU_NODE("Output", 0, kSelectRows),
    CMDARG_END,
};
const CmdArg_t kSelectSetup[] = {
    MENU_NODE("Switcher", 0, kSelectSwitcher),
    CMDARG_END,
};
const CmdArg_t kSelectRoot[] = {
    MENU_NODE("Setup", 0, kSelectSetup),
    CMDARG_END,
};

// Assign and Inhibit carry zero codes because their reads stay in the cache and their writes get
// their codes in write_port.
const CmdArg_t kOutputRows[] = {
    MENU_LEAF("Assign", kSetup, 0, 0, sys_enc_swroutassign, sys_dec_swroutassign),
    MENU_LEAF("Source", kSetup, 0x12, 0x0B, sys_enc_swroutsource, sys_dec_swroutsource),
    MENU_LEAF("Inhibit", kSetup, 0, 0, sys_enc_swroutinhibit, sys_dec_swroutinhibit),
    CMDARG_END,
};
const CmdArg_t kSwitcherRows[] = {
    MENU_NODE("Output", 0, kOutputRows),
    CMDARG_END,
};

}  // namespace

// Mounted with an empty path, so the nested tables above spell out Setup@Switcher@Output@Select
// themselves.
TreeArea gSwrOutSelectArea("", kSelectRoot);
// Here the mount path supplies the upper levels, and the tables start at "Output".
TreeArea gSwrOutputArea("Engineering Setup@Switcher", kSwitcherRows);
