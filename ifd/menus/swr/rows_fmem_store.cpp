// Frame-memory status, clip, folder and external storage rows. Several paths here are no
// subscriptions: "add" and "remove" register the client for the frame-memory notices the
// switcher bridge turns into lines (bridge/notices_fmem.cpp) and fail on purpose, so nothing is
// subscribed; the answers reach the client only as those notices.
#include "menus/swr/rows_fmem_store.h"

#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>

#include "bridge/access.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/swr/hd_fmem_base.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/rows.h"

namespace {

// In the tables below, rows whose cmd1 is 0x08 get kEaSetup and the others kEaFmem, so a new row
// has to sit under a node, or carry a common word, with the matching value.
enum : uint16_t { kEaFmem = 0x14, kEaSetup = 0x20 };
enum { kModule = 2029 };

using swrhd::put_or_set;
using swrhd::gate;
using swrhd::is_read;
// Used by the two handlers that send add and remove to the notice registration first and then
// accept reads; the verbs are spelled out instead of relying on is_read.
bool is_peek(int id) { return id == QLX_CMD_GET || id == QLX_CMD_READ || id == QLX_CMD_INITREAD; }

using fmemhd::begin;
using fmemhd::finish;
using fmemhd::put_name;
using swrhd::append;
// ORs the bit into byte 4, leaving its other bits alone. The node must come from a successful
// begin; callers test for null before they get here.
void write_bit(CmdData_t* node) { node->data[4] |= QLX_WRITEBIT; }

// Early returns in the handlers skip the closing trace, so an ENTER without its EXIT in the log
// usually marks a refused or failed request.
void trace(const char* who, const char* what) { Log_Output(0, kModule, "%s: %s", who, what); }

// A missing field is an empty string and so reads as 0, as does text that does not start with a
// number; "12abc" gives 12.
int num(const std::string& s) { return atoi(s.c_str()); }

// The bare header for the read verbs (and those extra verbs listed), -1 for anything else.
int bare(ClientReqData_t* req, CmdData_t** out, bool ok)
{
    // The verb test comes first, so a refused verb never starts a command. finish runs on the
    // failure path too, with -1.
    if (!ok || !begin(req, out))
        return finish(req, out, -1);
    return finish(req, out, 0);
}

// The last n value bytes a mirror read of one framed read appends; null when it gives none.
const uint8_t* read_value(const uint8_t* framed, int room, CmdString_t* node, uint8_t* rec,
                          int n, int* flag)
{
    // The first two bytes are a big-endian count that leaves itself out: 00 06 stands for a frame
    // of 8 bytes. With less than 2 bytes of room the prefix is not read at all.
    int len = room >= 2 ? (framed[0] << 8 | framed[1]) + 2 : -1;
    // The length is checked against the room before unpacking, so a frame cut short at the end of
    // the block is rejected and not read past its end.
    if (len < 0 || len > room || qlx_dec_pack_qlxcommand(len, framed, rec, node) != 0)
        return nullptr;
    *flag = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    // A negative flag means the mirror has no data; flags of zero and above go back to the caller,
    // which passes them to gate.
    if (*flag < 0)
        return nullptr;
    // The record ends at rec + 3 + rec[2] and the value is its tail: with rec[2] = 20 and n = 16
    // the result is rec + 7. It points into the caller's rec, so it holds only until that buffer
    // is filled again.
    return rec + 3 + rec[2] - n;
}


// Common body of the two status bank decoders: n value bytes become 2n upper-case hex digits
// without separators, so 0A FF reads "0AFF".
int hex_bank(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int n,
             const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    // Cleared up front so that the failure exit and the closed gate both leave an empty string
    // behind.
    if (size > 0) value[0] = 0;
    int flag = 0;
    const uint8_t* d = blk ? read_value(blk->cmd_array, blk->length, node, rec, n, &flag) : nullptr;
    if (!d) {
        Log_Output(3, kModule, "%s: qlx_dec_pack_qlxcommand returns -1, EXIT", who);
        return -1;
    }
    // A closed gate is no error: the result is 0 with an empty value.
    if (!gate(flag)) return 0;
    std::string s;
    char hx[4];
    for (int i = 0; i < n; ++i) {
        snprintf(hx, sizeof hx, "%02X", d[i]);
        s += hx;
    }
    // Text that does not fit is cut. With the terminating zero, 16 bytes need a size of 33 and 128
    // bytes one of 257.
    snprintf(value, (size_t)size, "%s", s.c_str());
    return 0;
}

}  // namespace

// Returns how many fields were stored; entries of out past that count are left untouched, so
// callers pass fresh strings and can read a missing field as empty. With blanks as separators, "5,
// 2 name here" and max 3 give "5", "2" and "name here". With commas only, "1,,abc" keeps its empty
// middle field.
int fmem_fields(const char* value, bool comma_only, int max, std::string* out)
{
    const char* seps = comma_only ? "," : ", ";
    // Null is treated like an empty value, and both yield one empty field, not zero fields.
    std::string v = value ? value : "";
    size_t e = v.find_first_of("\r\n");
    if (e != std::string::npos) v.resize(e);
    int n = 0;
    size_t i = 0;
    // The test is <= so that a trailing comma still counts in comma mode: "1," leaves i at 2, the
    // size of the string, and gives a second, empty field.
    while (n < max && i <= v.size()) {
        // The last slot takes the rest unsplit, which lets a closing name contain separators.
        if (n == max - 1) {
            out[n++] = v.substr(i);
            break;
        }
        size_t j = v.find_first_of(seps, i);
        if (j == std::string::npos) {
            out[n++] = v.substr(i);
            break;
        }
        out[n++] = v.substr(i, j - i);
        // Comma mode steps over exactly one separator; the other mode skips the whole run, and a
        // run that reaches the end of the text adds no further field.
        i = comma_only ? j + 1 : v.find_first_not_of(seps, j);
        if (i == std::string::npos) break;
    }
    return n;
}

// Serves the three number sense rows, which differ only in cmd2. They are read only: put and set
// end in -1.
int qlx_enc_fmem_storemaxsense(ClientReqData_t* req, CmdData_t** out)
{
    trace("qlx_enc_fmem_storemaxsense", "ENTER");
    int rc = bare(req, out, is_read(req->cmdid));
    trace("qlx_enc_fmem_storemaxsense", "EXIT");
    return rc;
}

// Despite being a sense, this accepts put and set only, because the file number arrives in the
// value. "12" sends just the 16-bit number as a query; three fields as in "12,1,LOGO" add a byte
// and a name field of 9 and turn it into a write.
int qlx_enc_fmem_filenamesense(ClientReqData_t* req, CmdData_t** out)
{
    trace("qlx_enc_fmem_filenamesense", "ENTER");
    CmdData_t* node = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!node) return finish(req, out, -1);
    std::string f[3];
    int n = fmem_fields(req->value, false, 3, f);
    swrhd::append16(node, (uint16_t)num(f[0]));
    // Two fields are handled like one: the second is dropped and the write bit stays clear.
    if (n == 3) {
        append(node, (uint8_t)num(f[1]));
        put_name(node, f[2], 9);
        write_bit(node);
    }
    trace("qlx_enc_fmem_filenamesense", "EXIT");
    return finish(req, out, 0);
}

int qlx_enc_fmem_statusbank(ClientReqData_t* req, CmdData_t** out)
{
    // A bank's bytes are the switcher's to set: the key with the bank is all a request sends.
    CmdData_t* node = is_read(req->cmdid) ? begin(req, out) : nullptr;
    if (!node) return finish(req, out, -1);
    // The bank comes from the row, not from the client's value; the highest one, 173, still fits
    // the byte.
    append(node, (uint8_t)req->num_arg1);
    return finish(req, out, 0);
}

// Asks for all folders at once, one command for each of the numbers 0 to 11, whatever the verb.
// qlx_dec_fmem_foldernamesense walks the resulting run of frames.
int qlx_enc_fmem_foldernamesense(ClientReqData_t* req, CmdData_t** out)
{
    trace("qlx_enc_fmem_foldernamesense", "ENTER");
    for (int folder = 0; folder < 12; ++folder) {
        CmdData_t* node = begin(req, out);
        // A failure at any folder ends the whole request with -1 instead of going on with a
        // partial list.
        if (!node) return finish(req, out, -1);
        append(node, (uint8_t)folder);
    }
    trace("qlx_enc_fmem_foldernamesense", "EXIT");
    return finish(req, out, 0);
}

int qlx_enc_fmem_fieldinvert(ClientReqData_t* req, CmdData_t** out)
{
    // Tested before begin, so no switcher command is built for these two verbs.
    if (req->cmdid == QLX_CMD_ADD || req->cmdid == QLX_CMD_REMOVE)
        return client_notice_registration(req, &FMemFieldInvert_cid);
    CmdData_t* node = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!node) return finish(req, out, -1);
    // Three zero bytes precede the 17 value bytes, which makes 20 data bytes in all.
    append(node, 0), append(node, 0), append(node, 0);
    const char* v = req->value;
    size_t len = strnlen(v, REQ_VALUE_SIZE);
    // The value is read as 34 hex digits, two to a byte. Short input is filled up with zeros, so
    // the data length stays the same.
    for (size_t i = 0; i < 17; ++i) {
        int b = 0;
        // A character that is no hex digit counts as 0 but keeps its place: "3G" gives 0x30 and a
        // lone "A" gives 0xA0.
        for (size_t k = 2 * i; k < 2 * i + 2; ++k) {
            int c = k < len && isxdigit((unsigned char)v[k])
                        ? (isdigit((unsigned char)v[k]) ? v[k] - '0' : (toupper(v[k]) - 'A' + 10))
                        : 0;
            b = b * 16 + c;
        }
        append(node, (uint8_t)b);
    }
    write_bit(node);
    return finish(req, out, 0);
}

// The value is a number and a name. Splitting at blanks is harmless here because the name comes
// last and takes the rest, blanks included.
int qlx_enc_fmem_clipdelete(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_or_set(req->cmdid)) return bare(req, out, is_read(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    std::string f[2];
    fmem_fields(req->value, false, 2, f);
    // Any non-zero number sets bit 7, so "1" and "2" send the same byte.
    append(node, num(f[0]) ? 0x80 : 0);
    put_name(node, f[1], 6);
    write_bit(node);
    return finish(req, out, 0);
}

// Takes a number and two names. The split is at commas only, since the first name stands in the
// middle and may hold blanks: "0,CLIP A,CLIP B" gives 0, "CLIP A" and "CLIP B".
int qlx_enc_fmem_cliprename(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_or_set(req->cmdid)) return bare(req, out, is_read(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    std::string f[3];
    fmem_fields(req->value, true, 3, f);
    append(node, num(f[0]) ? 0x80 : 0);
    put_name(node, f[1], 6);
    put_name(node, f[2], 6);
    write_bit(node);
    return finish(req, out, 0);
}

// The number of fields picks the kind of command: a flag and a name go out without the write bit,
// while a third field adds its byte and the write bit.
int qlx_enc_fmem_ancillaryplaybackenable(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid == QLX_CMD_ADD || req->cmdid == QLX_CMD_REMOVE)
        return client_notice_registration(req, &FMemAncillaryPlaybackEnable_cid);
    if (!put_or_set(req->cmdid)) return bare(req, out, is_peek(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    std::string f[3];
    int n = fmem_fields(req->value, true, 3, f);
    append(node, num(f[0]) ? 0x80 : 0);
    put_name(node, f[1], 5);
    if (n == 3) {
        append(node, (uint8_t)num(f[2]));
        write_bit(node);
    }
    return finish(req, out, 0);
}

// Put and set send one byte but leave the write bit clear, unlike most handlers here; the read
// verbs and assign send the bare header.
int qlx_enc_fmem_internaltable(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_or_set(req->cmdid))
        return bare(req, out, is_read(req->cmdid) || req->cmdid == QLX_CMD_ASSIGN);
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    append(node, (uint8_t)atoi(req->value));
    return finish(req, out, 0);
}

int qlx_enc_fmem_autoextract(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid == QLX_CMD_ADD || req->cmdid == QLX_CMD_REMOVE)
        return client_notice_registration(req, &FMemAutoExtract_cid);
    CmdData_t* node = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!node) return finish(req, out, -1);
    // Start (0x30) carries a name field of 5; Cancel (0x31) goes out without data and ignores the
    // value.
    if (req->cmdargp->cmd2 == 0x30) put_name(node, req->value, 5);
    write_bit(node);
    return finish(req, out, 0);
}

// "3,NEWS" sends folder byte 3 and a name field of 8. The name is the last field, so it may
// contain commas.
int qlx_enc_fmem_folderrename(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_or_set(req->cmdid)) return bare(req, out, is_read(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    std::string f[2];
    fmem_fields(req->value, true, 2, f);
    append(node, (uint8_t)num(f[0]));
    put_name(node, f[1], 8);
    write_bit(node);
    return finish(req, out, 0);
}

int qlx_enc_fmem_folderdelete(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_or_set(req->cmdid)) return bare(req, out, is_read(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    append(node, (uint8_t)atoi(req->value));
    write_bit(node);
    return finish(req, out, 0);
}

// Sends the flag byte, a name field of 9 and a number byte. It differs from the clip variant in
// that wider name and in registering the client for notices.
int qlx_enc_fmem_foldermovestill(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid == QLX_CMD_ADD || req->cmdid == QLX_CMD_REMOVE)
        return client_notice_registration(req, &FMemFolderMoveStill_cid);
    if (!put_or_set(req->cmdid)) return bare(req, out, is_peek(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    std::string f[3];
    fmem_fields(req->value, true, 3, f);
    append(node, num(f[0]) ? 0x80 : 0);
    put_name(node, f[1], 9);
    append(node, (uint8_t)num(f[2]));
    write_bit(node);
    return finish(req, out, 0);
}

// Same layout as the still variant with a name field of 5, but without a notice registration for
// add and remove.
int qlx_enc_fmem_foldermoveclip(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_or_set(req->cmdid)) return bare(req, out, is_read(req->cmdid));
    CmdData_t* node = begin(req, out);
    if (!node) return finish(req, out, -1);
    std::string f[3];
    fmem_fields(req->value, true, 3, f);
    append(node, num(f[0]) ? 0x80 : 0);
    put_name(node, f[1], 5);
    append(node, (uint8_t)num(f[2]));
    write_bit(node);
    return finish(req, out, 0);
}

int qlx_enc_fmem_hddevent(ClientReqData_t* req, CmdData_t** out)
{
    trace("qlx_enc_fmem_hddevent", "ENTER");
    if (req->cmdid == QLX_CMD_ADD || req->cmdid == QLX_CMD_REMOVE)
        return client_notice_registration(req, &FMemHDDEvent_cid);
    CmdData_t* node = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!node) return finish(req, out, -1);
    int cmd2 = req->cmdargp->cmd2;
    // The two format commands, 0x1E and 0x2E, carry no data; the others, the cancels included,
    // send the value as one byte.
    if (cmd2 != 0x1E && cmd2 != 0x2E) append(node, (uint8_t)atoi(req->value));
    write_bit(node);
    trace("qlx_enc_fmem_hddevent", "EXIT");
    return finish(req, out, 0);
}

int qlx_enc_fmem_vtrevent(ClientReqData_t* req, CmdData_t** out)
{
    // The DDR/VTR notices share the auto-extract registrations.
    if (req->cmdid == QLX_CMD_ADD || req->cmdid == QLX_CMD_REMOVE)
        return client_notice_registration(req, &FMemAutoExtract_cid);
    CmdData_t* node = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!node) return finish(req, out, -1);
    int cmd2 = req->cmdargp->cmd2;
    // Only the two starting commands carry data; their cancels, 0x41 and 0x43, are just the header
    // with the write bit.
    if (cmd2 == 0x40 || cmd2 == 0x42) {
        size_t len = strnlen(req->value, REQ_VALUE_SIZE);
        // Reads three one-digit fields at the fixed places 0, 2 and 4: "1,2,3" gives 1, 2, 3. The
        // separators are not looked at, so a two-digit field shifts the rest: "12,3" gives 1, 0,
        // 0.
        for (size_t i = 0; i <= 4; i += 2) {
            // A missing or non-digit character reads as 0.
            char c = i < len ? req->value[i] : '0';
            append(node, (uint8_t)(isdigit((unsigned char)c) ? c - '0' : 0));
        }
    }
    write_bit(node);
    return finish(req, out, 0);
}

// Reads, assign and writes share the same start, partition and then directory, and only a write
// adds the name.
int qlx_enc_fmem_hdddirectoryname(ClientReqData_t* req, CmdData_t** out)
{
    trace("qlx_enc_fmem_hdddirectoryname", "ENTER");
    bool write = put_or_set(req->cmdid);
    CmdData_t* node = write || is_read(req->cmdid) || req->cmdid == QLX_CMD_ASSIGN
                          ? begin(req, out)
                          : nullptr;
    if (!node) return finish(req, out, -1);
    append(node, (uint8_t)req->num_arg1);
    append(node, (uint8_t)req->num_arg2);
    if (write) put_name(node, req->value, 8, ' ');
    // Assign sets the write bit too, though it sends no name.
    if (write || req->cmdid == QLX_CMD_ASSIGN) write_bit(node);
    trace("qlx_enc_fmem_hdddirectoryname", "EXIT");
    return finish(req, out, 0);
}

int qlx_dec_fmem_hddname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    if (size > 0) value[0] = 0;
    int flag = 0;
    const uint8_t* d = blk ? read_value(blk->cmd_array, blk->length, node, rec, 8, &flag) : nullptr;
    if (!d) {
        Log_Output(3, kModule, "qlx_dec_fmem_hddname: qlx_dec_pack_qlxcommand returns -1, EXIT");
        return -1;
    }
    if (!gate(flag)) return 0;
    // The code is printed as a signed byte, so 0x81 becomes "-127,".
    if (d[0] & 0x80) {
        snprintf(value, (size_t)size, "%d,", (int)(int8_t)d[0]);
    } else {
        // Trailing blanks and zero bytes are padding and are dropped; a name of nothing else gives
        // "0,". The eight bytes have no terminator, hence the explicit length in the format.
        int n = 8;
        while (n > 0 && (d[n - 1] == ' ' || d[n - 1] == 0)) --n;
        snprintf(value, (size_t)size, "0,%.*s", n, (const char*)d);
    }
    // Hands on the mirror's flag, where the other decoders of this file return 0.
    return flag;
}

int qlx_dec_fmem_registerstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size)
{
    return hex_bank(blk, node, value, size, 16, "qlx_dec_fmem_registerstatus");
}

int qlx_dec_fmem_folderstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size)
{
    return hex_bank(blk, node, value, size, 128, "qlx_dec_fmem_folderstatus");
}

// The status banks answer only while their item is marked: the tally pass may pass over them.
static TallyGatedDecoders gStatusGated({qlx_dec_fmem_registerstatus, qlx_dec_fmem_folderstatus});

// Builds one list from all frames of the block, in the form "0,<name>,1,<name>". A block without
// any frame gives an empty list and 0.
int qlx_dec_fmem_foldernamesense(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    if (size > 0) value[0] = 0;
    if (!blk) return -1;
    std::string s;
    // A new round needs at least the two bytes of the length prefix; a single leftover byte ends
    // the loop quietly.
    for (int pos = 0; pos + 2 <= blk->length;) {
        const uint8_t* framed = blk->cmd_array + pos;
        int len = (framed[0] << 8 | framed[1]) + 2;
        int flag = 0;
        const uint8_t* d = read_value(framed, blk->length - pos, node, rec, 8, &flag);
        // One bad frame discards the names gathered so far: value stays empty and the result is
        // -1.
        if (!d) {
            Log_Output(3, kModule, "qlx_dec_fmem_foldernamesense: qlx_dec_pack_qlxcommand returns -1, EXIT");
            return -1;
        }
        // A folder whose gate is closed is left out while the rest are still listed, so clients
        // must go by the number and not by the position.
        if (gate(flag)) {
            char head[8];
            // The byte just before the eight name bytes is the folder number the request put
            // there.
            snprintf(head, sizeof head, "%d,", d[-1]);
            if (!s.empty()) s += ",";
            s += head;
            char name[9];
            s += ifd_list_name(name, sizeof name, (const char*)d, 8, kModule,
                               "qlx_dec_fmem_foldernamesense");
        }
        // len includes the prefix, and read_value has already checked that it fits, so pos cannot
        // pass the end of the block.
        pos += len;
    }
    snprintf(value, (size_t)size, "%s", s.c_str());
    return 0;
}

// ---- rows -------------------------------------------------------------------------------------

namespace {

#define FM_ROW(name, cmd1, cmd2, enc, dec) SWR_ROW(name, 0, cmd1, cmd2, enc, dec, -1)


// Banks "0" to "45" and "128" to "173", the bank in num_arg1.
template <CmdDecFunc Dec, uint16_t Cmd2>
constexpr std::array<CmdArg_t, 93> bank_rows()
{
    // One entry more than the 92 banks: the last stays zero-initialized and closes the list, as
    // SWR_END does in the tables written by hand.
    std::array<CmdArg_t, 93> rows{};
    CmdArg_t proto = SWR_ROW("", 0, 0x00, Cmd2, qlx_enc_fmem_statusbank, Dec, -1);
    for (int i = 0; i < 92; ++i) {
        // Index 45 is bank 45, index 46 jumps to 128 and index 91 reaches 173.
        int bank = i < 46 ? i : 128 + i - 46;
        rows[i] = proto;
        rows[i].name = valentry_number_text(bank);
        rows[i].common = CW(CW_NUMARG1, (uint32_t)bank);
    }
    return rows;
}
// Kept as named objects because the nodes in kStatusRows store pointers to their data.
constexpr auto kRegisterStatusRows = bank_rows<qlx_dec_fmem_registerstatus, 0x80>();
constexpr auto kFolderStatusRows = bank_rows<qlx_dec_fmem_folderstatus, 0x90>();

// File Name Sense has no decoder; its handler takes no read verbs either.
const CmdArg_t kStatusRows[] = {
    FM_ROW("Max Register", 0x01, 0x84, qlx_enc_fmem_storemaxsense, qlx_dec_byte_std),
    FM_ROW("Store Number Sense", 0x01, 0x83, qlx_enc_fmem_storemaxsense, qlx_dec_byte_std),
    FM_ROW("Store Number2 Sense", 0x01, 0x85, qlx_enc_fmem_storemaxsense, qlx_dec_byte_std),
    FM_ROW("File Name Sense", 0x00, 0x81, qlx_enc_fmem_filenamesense, nullptr),
    SWR_NODE("Register Status", 0, kRegisterStatusRows.data()),
    SWR_NODE("Folder Status", 0, kFolderStatusRows.data()),
    FM_ROW("Folder Name Sense", 0x00, 0x91, qlx_enc_fmem_foldernamesense,
           qlx_dec_fmem_foldernamesense),
    SWR_END,
};

// The Recall node above sets no common word, so the row brings its own CW_EA.
const CmdArg_t kRecallRows[] = {
    SWR_ROW("Field Invert", CW(CW_EA, kEaSetup), 0x08, 0x20, qlx_enc_fmem_fieldinvert, nullptr,
            -1),
    SWR_END,
};

const CmdArg_t kAutoExtractRows[] = {
    FM_ROW("Start", 0x08, 0x30, qlx_enc_fmem_autoextract, nullptr),
    FM_ROW("Cancel", 0x08, 0x31, qlx_enc_fmem_autoextract, nullptr),
    SWR_END,
};

// Auto Extract sets CW_EA again because its commands belong to kEaSetup, while the Clip node above
// gives kEaFmem.
const CmdArg_t kClipRows[] = {
    FM_ROW("Delete", 0x03, 0x11, qlx_enc_fmem_clipdelete, nullptr),
    FM_ROW("Rename", 0x03, 0x10, qlx_enc_fmem_cliprename, nullptr),
    FM_ROW("Ancillary Playback Enable", 0x03, 0x14, qlx_enc_fmem_ancillaryplaybackenable,
           nullptr),
    FM_ROW("Internal Table", 0x00, 0x08, qlx_enc_fmem_internaltable, nullptr),
    SWR_NODE("Auto Extract", CW(CW_EA, kEaSetup), kAutoExtractRows),
    SWR_END,
};

const CmdArg_t kFolderRows[] = {
    FM_ROW("Rename", 0x03, 0x20, qlx_enc_fmem_folderrename, nullptr),
    FM_ROW("Delete", 0x03, 0x21, qlx_enc_fmem_folderdelete, nullptr),
    FM_ROW("Move Still", 0x03, 0x22, qlx_enc_fmem_foldermovestill, nullptr),
    FM_ROW("Move Clip", 0x03, 0x23, qlx_enc_fmem_foldermoveclip, nullptr),
    SWR_END,
};

// One directory, "1", is offered below each partition; it supplies the second byte of the
// directory name command.
const CmdArg_t kDirectoryRows[] = {
    SWR_ROW("1", CW(CW_NUMARG2, 1), 0x08, 0x17, qlx_enc_fmem_hdddirectoryname,
            qlx_dec_fmem_hddname, -1),
    SWR_END,
};
// The fifteen partitions share the one directory table; what sets them apart is num_arg1, the
// first byte the handler sends.
constexpr auto kPartitionRows =
    swr_indexed<15>(kSwrNumberNames, 1, 0, SWR_NODE("", 0, kDirectoryRows));

// qlx_enc_fmem_hddevent decides by cmd2 whether a data byte follows, so a new row without data
// also needs its code in that test.
const CmdArg_t kHddRows[] = {
    SWR_NODE("Directory Name", 0, kPartitionRows.data()),
    FM_ROW("Restore", 0x08, 0x1A, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("Restore Append", 0x08, 0x2A, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("Restore Cancel", 0x08, 0x1B, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("Backup", 0x08, 0x1C, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("Backup Append", 0x08, 0x2C, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("Backup Cancel", 0x08, 0x1D, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("Format", 0x08, 0x1E, qlx_enc_fmem_hddevent, nullptr),
    FM_ROW("15 Partition Format", 0x08, 0x2E, qlx_enc_fmem_hddevent, nullptr),
    SWR_END,
};

// The codes 0x40 and 0x42 are the ones qlx_enc_fmem_vtrevent gives three data bytes; changing them
// here means changing them there.
const CmdArg_t kDeviceRows[] = {
    FM_ROW("Backup to DDR/VTR", 0x08, 0x40, qlx_enc_fmem_vtrevent, nullptr),
    FM_ROW("Backup to DDR/VTR Cancel", 0x08, 0x41, qlx_enc_fmem_vtrevent, nullptr),
    FM_ROW("Restore from DDR/VTR", 0x08, 0x42, qlx_enc_fmem_vtrevent, nullptr),
    FM_ROW("Restore from DDR/VTR Cancel", 0x08, 0x43, qlx_enc_fmem_vtrevent, nullptr),
    SWR_END,
};

const CmdArg_t kFmemRows[] = {
    SWR_NODE("Status", CW(CW_EA, kEaFmem), kStatusRows),
    SWR_NODE("Recall", 0, kRecallRows),
    SWR_NODE("Clip", CW(CW_EA, kEaFmem), kClipRows),
    SWR_NODE("Folder", CW(CW_EA, kEaFmem), kFolderRows),
    SWR_NODE("External HDD", CW(CW_EA, kEaSetup), kHddRows),
    SWR_NODE("External Device", CW(CW_EA, kEaSetup), kDeviceRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Frame Mem", 0, kFmemRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrFmemStoreArea("", kRootRows);
