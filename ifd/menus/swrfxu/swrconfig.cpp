// Handlers and rows of the switcher's configuration items with address bytes of their own:
// M/E Config, M/E Output Assign, the PGM and K-PVW Config background buses, key set-ups, key
// preview modes and the DSK background signals beside them.
#include "menus/swrfxu/swrconfig.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/mirror_hooks.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/modes.h"
#include "menus/swr/header.h"
#include "menus/swr/rows.h"
#include "menus/swr/std.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

using namespace swrhd;

namespace {

// Turns the switcher's configuration rows into set-up messages and turns the replies back into
// text. A row of the tree at the end of the code supplies bank, bus, output or key in num_arg1 and
// num_arg2. For most single items setup_message() places these as address bytes behind cmd1 and
// cmd2, and the standard byte decoder reads the answer. A list row instead sends a chain of single
// reads through list_reads(). Its decoder collects the answers with walk() into a table and sends
// one line per bank or bus that has an item due. The side flags have their own encoders, since
// their messages are laid out differently.
const int kModule = 7;
// kOpeSetup is the cmd1 shared by the items here; the other values are their cmd2. In a message
// cmd1 is byte 4, where the write bit is added, and cmd2 is byte 5, with the address bytes from
// byte 6 on.
enum : uint16_t { kOpeSetup = 0x12, kMeConfig = 0x0A, kMeOutAssign = 0x0B, kBkgdBus = 0x0C, kKeySetup = 0x0D,
                  kKeyPvwMode = 0x0E, kDskBusSignal = 0x0F, kSideFlagsAspect = 0x15, kSideFlagsWidth = 0x16 };
// kAbsoluteMark is a bit inside the cmd2 byte, not a byte of its own: the width item 0x16 becomes
// 0x1E with it.
enum { kSideFlagSources = 128, kScvSideFlagsWidth = 18, kAbsoluteMark = 0x08 };

// One message of the set-up encoder pattern with the given address bytes.
int setup_message(ClientReqData_t* req, CmdData_t** out, const char* who, std::initializer_list<uint8_t> addr)
{
    Trace t(kModule, who);
    // Every item here is a set-up item of the switcher, whichever level of the shared
    // "PGM Config" and "K-PVW Config" levels holds the effect address.
    if (req) {
        req->pid = 3;
        req->ea = 0x20;
    }
    // The rest of the method uses req without a test, so it depends on own_node() giving no node
    // when there is no request.
    CmdData_t* node = own_node(req, out, byte_ids, who);
    if (!node) return -1;
    // The address must stand directly behind cmd2 and before the value: walk() looks for it at
    // byte 6 of the message, and put_byte() below comes after it.
    for (uint8_t b : addr) append(node, b);
    int rc = 0;
    // A put or set carries the value and can fail on its text. An assign only gets the write bit
    // and no value byte, and the other ids go out as plain reads of the address.
    if (put_or_set(req->cmdid))
        rc = put_byte(node, req->value);
    else if (req->cmdid == QLX_CMD_ASSIGN)
        node->data[4] |= QLX_WRITEBIT;
    // This also runs after a failed put_byte(); the caller learns of the failure from the return
    // value alone.
    qlx_update_cmddata_host(req, *out);
    return rc;
}

// These split a packed bus number: "M/E-2 PGM5" is 2 << 8 | 13 = 0x020D, which hi() turns into
// bank 2 and lo() into bus 13.
uint8_t lo(uint16_t v) { return (uint8_t)(v & 0xFF); }
uint8_t hi(uint16_t v) { return (uint8_t)(v >> 8); }

// The text is emptied first, so that whenever the standard decoder writes nothing the caller finds
// an empty string and not the former contents of its buffer.
int empty_then_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    return qlx_dec_byte_std(blk, node, value, size);
}

}  // namespace

int qlx_enc_setup_meconfig(ClientReqData_t* req, CmdData_t** out)
{
    // The address is evaluated before setup_message() can refuse a null request, hence the test of
    // req here and in the encoders below. One byte is enough, the bank: "M/E-2" gives 02.
    return setup_message(req, out, "qlx_enc_setup_meconfig", {lo(req ? req->num_arg1 : 0)});
}

int qlx_enc_setup_meoutputassign(ClientReqData_t* req, CmdData_t** out)
{
    // The bank comes from the parent node and the output from the row below it, so "M/E-3" with
    // "Out5" gives the bytes 03 04.
    return setup_message(req, out, "qlx_enc_setup_meoutputassign",
                         {lo(req ? req->num_arg1 : 0), lo(req ? req->num_arg2 : 0)});
}

int qlx_enc_setup_bkgdbusassign(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_bkgdbusassign",
                         {hi(req ? req->num_arg1 : 0), lo(req ? req->num_arg1 : 0)});
}

int qlx_enc_setup_keypvwmode(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_keypvwmode",
                         {hi(req ? req->num_arg1 : 0), lo(req ? req->num_arg1 : 0)});
}

int qlx_enc_setup_pgm_keysetup(ClientReqData_t* req, CmdData_t** out)
{
    // Bank and bus come packed from the bus row, the key number from the "Key1" to "Key4" node
    // above it. "Key3" with "M/E-1 K-PVW2" gives 01 07 03.
    return setup_message(req, out, "qlx_enc_setup_pgm_keysetup",
                         {hi(req ? req->num_arg1 : 0), lo(req ? req->num_arg1 : 0), lo(req ? req->num_arg2 : 0)});
}

int qlx_dec_setup_bkgdbusassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}
int qlx_dec_setup_keypvwmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}
int qlx_dec_setup_pgm_keysetup(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}
int qlx_dec_setup_dskbussigassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}

// ================================================================ lists

const char* const val_mestring[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};

namespace {

// One read of a list: the item's cmd2 and its address bytes.
struct ListRead {
    uint8_t cmd2;
    uint8_t addr[3];
    // Number of bytes of addr to send. Items with a two-byte address leave the third at 0, and it
    // is not sent.
    int n;
};

// Gate for the list encoders and the list decoders alike: without an own connection they return -1
// and neither send reads nor produce lines.
bool own_connection(const char* who)
{
    if (sys_search_my_connection())
        return true;
    Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
    return false;
}

// The chain of reads of a list, each routed to the switchers as the client's request would be.
int list_reads(ClientReqData_t* req, CmdData_t** out, const char* who, const std::vector<ListRead>& reads)
{
    Trace t(kModule, who);
    if (!req || !own_connection(who))
        return -1;
    // A list can be subscribed, dropped or read, but it has no value to write, so put, set, assign
    // and default are refused before a message exists.
    const int id = req->cmdid;
    if (id != CMD_ADD && id != CMD_REMOVE && id != CMD_READ && id != CMD_INITREAD)
        return -1;
    // Static, so that the row a message was built from still exists after the return. The low four
    // bits of cmd2 choose the slot: 0x0B to 0x0E take 11 to 14, and a repeated read of one item
    // rewrites its slot with the same contents. A new cmd2 must not share its low four bits with
    // one of these; 0x1B would collide with 0x0B.
    static CmdArg_t rows[16];
    for (const ListRead& r : reads) {
        CmdArg_t& row = rows[r.cmd2 & 15];
        row.name = "";
        row.cmd1 = kOpeSetup;
        row.cmd2 = r.cmd2;
        row.scvindex = -1;
        row.dec = qlx_dec_byte_std;  // a read of a row without decoder is refused
        // Row, pid and effect address are changed in a copy, so the caller's request keeps its own
        // list row while the loop runs.
        ClientReqData_t q = *req;
        q.cmdargp = &row;
        q.pid = 3;
        q.ea = 0x20;
        // Each read is built on a head of its own, so that the host update below handles this
        // message and not the ones already chained.
        CmdData_t* sub = nullptr;
        CmdData_t* node = own_node(&q, &sub, byte_ids, who);
        // Only the unfinished read is freed here. Reads linked in earlier rounds stay on out,
        // although the result is -1.
        if (!node) {
            cmddata_free(sub);
            return -1;
        }
        for (int i = 0; i < r.n; ++i) append(node, r.addr[i]);
        qlx_update_cmddata_host(&q, sub);
        // The search for the end starts at out every time. This keeps the reads in the order
        // given, preserves what was on out before, and also holds if sub has become more than one
        // message.
        CmdData_t** tail = out;
        while (*tail) tail = &(*tail)->next;
        *tail = sub;
    }
    return 0;
}

// Bank 0 has two names and shows as "DSK" in DSK mode; banks 1 to 3 keep theirs. The bank indexes
// a table of four without a check, so callers must pass 0 to 3.
const char* bank_name(int bank, bool dsk) { return bank == 0 && dsk ? "DSK" : val_mestring[bank]; }

// A framed read of the block: its item's cmd2 and address bytes, the text it carries and
// whether it is due. walk() hands on only the switcher set-up reads of command 0x12 that decode.
struct ListItem {
    // addr points into the block and is valid only as long as the block is. n counts everything
    // behind cmd2, a value byte included: a message with a count of 9 gives n = 3, two address
    // bytes and one more. Users therefore test for a minimum n, not for an exact one.
    uint8_t cmd2;
    const uint8_t* addr;
    int n;
    char text[16];
    bool due;
};
template <class Fn>
void walk(ClientReqDataQueue_t* blk, CmdString_t* node, Fn fn)
{
    // The block is a row of messages, each behind a 16-bit big-endian count that does not include
    // itself. Counts of 9 and 8 put the messages at 0 and 11 and the end at 21.
    int at = 0;
    while (blk && at + 2 <= blk->length) {
        const int count = be16(blk->cmd_array + at);
        // A count of zero or one that runs past the block ends the walk, because the start of the
        // next message can no longer be known.
        if (count <= 0 || at + 2 + count > blk->length) break;
        const uint8_t* framed = blk->cmd_array + at;
        const uint8_t* m = framed + 2;
        // The position moves on before the filters below, so a message that is passed over cannot
        // hold up the loop.
        at += 2 + count;
        // The length test must come first: the bytes up to m[5] exist only with a count of at
        // least 6, and 7 asks for one address byte as well. The mask removes the write bit, so an
        // echoed write counts like a read.
        if (count < 7 || m[1] != 3 || m[3] != 0x20 || (m[4] & 0x7F) != kOpeSetup) continue;
        ListItem it{m[5], m + 6, count - 6, "", false};
        // The decoder wants the frame with its count, hence count + 2. A negative result drops the
        // item, 0 makes it due, and a positive one delivers the text without making a line due.
        const int rc = qlx_dec_byte_std_setup(count + 2, framed, it.text, node, sizeof it.text);
        if (rc < 0) continue;
        it.due = rc == 0;
        fn(it);
    }
}

// Keeps the columns of a line in place when an item has no text.
std::string field(const char* text) { return text[0] ? text : "--"; }

// Every line goes to the node, but value is overwritten each time and ends up holding the last
// line.
void send_line(CmdString_t* node, char* value, int size, const std::string& line)
{
    setup_list_line(node, line.c_str());
    copy_text(value, line.c_str(), size);
}

}  // namespace

int qlx_enc_setup_meoutputassign_list(ClientReqData_t* req, CmdData_t** out)
{
    // 4 banks with 6 outputs make 24 reads.
    std::vector<ListRead> reads;
    for (uint8_t bank = 0; bank < 4; ++bank)
        for (uint8_t o = 0; o < 6; ++o) reads.push_back({kMeOutAssign, {bank, o, 0}, 2});
    return list_reads(req, out, "qlx_enc_setup_meoutputassign_list", reads);
}

int qlx_enc_setup_pgmconfig_list(ClientReqData_t* req, CmdData_t** out)
{
    // 16 background reads and 64 key reads, 80 in all. PGM5 and PGM6, buses 13 and 14, have rows
    // of their own but are not part of the list.
    std::vector<ListRead> reads;
    for (uint8_t bank = 0; bank < 4; ++bank)
        for (uint8_t bus = 0; bus < 4; ++bus) reads.push_back({kBkgdBus, {bank, bus, 0}, 2});
    for (uint8_t bank = 0; bank < 4; ++bank)
        for (uint8_t bus = 0; bus < 4; ++bus)
            for (uint8_t key = 1; key <= 4; ++key) reads.push_back({kKeySetup, {bank, bus, key}, 3});
    return list_reads(req, out, "qlx_enc_setup_pgmconfig_list", reads);
}

int qlx_enc_setup_kpvwconfig_list(ClientReqData_t* req, CmdData_t** out)
{
    // 8 modes, 8 backgrounds and 32 keys make 48 reads. Only buses 6 and 7 are asked for, so
    // K-PVW3, bus 8, does not appear in the list.
    std::vector<ListRead> reads;
    for (uint8_t cmd2 : {(uint8_t)kKeyPvwMode, (uint8_t)kBkgdBus})
        for (uint8_t bank = 0; bank < 4; ++bank)
            for (uint8_t bus = 6; bus <= 7; ++bus) reads.push_back({cmd2, {bank, bus, 0}, 2});
    for (uint8_t bank = 0; bank < 4; ++bank)
        for (uint8_t bus = 6; bus <= 7; ++bus)
            for (uint8_t key = 1; key <= 4; ++key) reads.push_back({kKeySetup, {bank, bus, key}, 3});
    return list_reads(req, out, "qlx_enc_setup_kpvwconfig_list", reads);
}

int swrconfig_meoutputs(ClientReqDataQueue_t* blk, CmdString_t* node, char text[4][6][16], bool marked[4])
{
    // Both tables are cleared here, so callers may pass them uninitialised, and a null or empty
    // block gives empty texts with no bank marked.
    for (int bank = 0; bank < 4; ++bank) {
        marked[bank] = false;
        for (int o = 0; o < 6; ++o) text[bank][o][0] = 0;
    }
    walk(blk, node, [&](const ListItem& it) {
        // Bank and output come from the message and index the tables, so they are checked before
        // use.
        if (it.cmd2 != kMeOutAssign || it.n < 2 || it.addr[0] > 3 || it.addr[1] > 5) return;
        copy_text(text[it.addr[0]][it.addr[1]], it.text, 16);
        // The mark is sticky: one due output is enough for the bank, and a later item that is not
        // due must not take it back.
        marked[it.addr[0]] = marked[it.addr[0]] || it.due;
    });
    return 0;
}

int qlx_dec_setup_meoutputassign_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    if (!own_connection("qlx_dec_setup_meoutputassign_list")) return -1;
    char text[4][6][16];
    bool marked[4];
    swrconfig_meoutputs(blk, node, text, marked);
    for (int bank = 0; bank < 4; ++bank) {
        // A marked bank is sent with all six outputs, including those that were not due. If output
        // 1 alone has a text, say 5, the line of bank 2 reads "M/E-2,5,--,--,--,--,--".
        if (!marked[bank]) continue;
        std::string line = val_mestring[bank];
        for (int o = 0; o < 6; ++o) line += "," + field(text[bank][o]);
        send_line(node, value, size, line);
    }
    // The result is 1 whether or not a line was sent; -1 is kept for the missing connection.
    return 1;
}

namespace {

// The PGM (buses 0 to 3) and K-PVW (6 and 7) lists: per bank and bus the mode (K-PVW only), the
// background and the four keys.
int output_config_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, bool kpvw,
                       const char* who)
{
    copy_text(value, "", size);
    if (!own_connection(who)) return -1;
    // first is the bus address that becomes index 0: with K-PVW, address 7 is index 1 and gets the
    // name "K-PVW2".
    const int first = kpvw ? 6 : 0, buses = kpvw ? 2 : 4;
    char text[4][4][6][16] = {};  // bank, bus, {mode, bkgd, key1..4}
    bool marked[4][4] = {};
    walk(blk, node, [&](const ListItem& it) {
        // PGM and K-PVW items share cmd2 values, so the bus range is what keeps the items of one
        // list out of the other. It also bounds the indexes used below.
        if (it.n < 2 || it.addr[0] > 3 || it.addr[1] < first || it.addr[1] >= first + buses) return;
        const int bank = it.addr[0], bus = it.addr[1] - first;
        int slot;
        if (it.cmd2 == kKeyPvwMode && kpvw)
            slot = 0;
        else if (it.cmd2 == kBkgdBus)
            slot = 1;
        else if (it.cmd2 == kKeySetup && it.n >= 3 && it.addr[2] >= 1 && it.addr[2] <= 4)
            slot = 1 + it.addr[2];
        else
            return;
        // Key k lands in slot 1 + k, so key 4 fills the last slot, 5. Items that are not due are
        // stored too, since a line always shows the whole bus.
        copy_text(text[bank][bus][slot], it.text, 16);
        marked[bank][bus] = marked[bank][bus] || it.due;
    });
    // Asked once per pass, so that all lines of one pass name bank 0 the same way.
    const bool dsk = is_meconfig_dskmode(0) != 0;
    static const char* const kPgm[4] = {"PGM1", "PGM2", "PGM3", "PGM4"};
    static const char* const kKpvw[2] = {"K-PVW1", "K-PVW2"};
    for (int bank = 0; bank < 4; ++bank)
        for (int bus = 0; bus < buses; ++bus) {
            if (!marked[bank][bus]) continue;
            std::string line = std::string(bank_name(bank, dsk)) + " " + (kpvw ? kKpvw[bus] : kPgm[bus]);
            // PGM lines start at slot 1 and have five fields after the name; K-PVW lines start
            // with the mode and have six.
            for (int slot = kpvw ? 0 : 1; slot < 6; ++slot) line += "," + field(text[bank][bus][slot]);
            send_line(node, value, size, line);
        }
    return 1;
}

}  // namespace

int qlx_dec_setup_pgmconfig_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return output_config_list(blk, node, value, size, false, "qlx_dec_setup_pgmconfig_list");
}

int qlx_dec_setup_kpvwconfig_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return output_config_list(blk, node, value, size, true, "qlx_dec_setup_kpvwconfig_list");
}

// ================================================================ side flags

namespace {

// Takes the place of byte_ids as the filter of own_node() for the aspect. It depends on the
// numeric order of the ids between CMD_ADD and CMD_INITREAD.
bool aspect_ids(int id) { return id >= CMD_ADD && id <= CMD_INITREAD && id != CMD_UNKNOWN && id != CMD_SUBSCRIBED && id != CMD_UNSUBSCRIBED; }

}  // namespace

int qlx_enc_sideflags_aspect(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_sideflags_aspect";
    Trace t(kModule, kWho);
    if (req) {
        req->pid = 3;
        req->ea = 0x20;
    }
    // The value of a put is "source,aspect", such as "12,4:3". For other ids comma stays null and
    // the value is not looked at.
    const char* comma = req && put_or_set(req->cmdid) ? strchr(req->value, ',') : nullptr;
    long source = 0;
    if (req && put_or_set(req->cmdid)) {
        // The array is zeroed and at most 7 characters are copied, so the number always ends in a
        // null. A longer one is not copied at all, and the test below then sees an empty number.
        char number[8] = "";
        if (comma && comma - req->value < (int)sizeof number)
            memcpy(number, req->value, (size_t)(comma - req->value));
        // The switcher keeps the aspect of sources 1 to 128 only.
        if (!comma || !plain_number(number, &source) || source < 1 || source > kSideFlagSources) {
            // Refused before own_node() is called, so a wrong source number leaves no message
            // behind.
            Log_Output(3, kModule, "%s: illegal source number, [%s].", kWho, req->value);
            return -1;
        }
    }
    CmdData_t* node = own_node(req, out, aspect_ids, kWho);
    if (!node) return -1;
    if (put_or_set(req->cmdid)) {
        // Source, the constant 01 and the value follow each other as in the address the decoder
        // looks up. Exactly "16:9" writes 0 and other text writes 1, which the decoder shows as
        // "4:3".
        append16(node, (uint16_t)source);
        append(node, 0x01);
        append(node, strcmp(comma + 1, "16:9") == 0 ? 0 : 1);
        node->data[4] |= QLX_WRITEBIT;
    } else {
        // These ids take no source from the request: the address bytes are fixed, and the decoder
        // then goes through the sources one by one.
        if (req->cmdid == QLX_CMD_ASSIGN) node->data[4] |= QLX_WRITEBIT;
        for (uint8_t b : {0x00, 0x01, 0x80}) append(node, b);
    }
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_dec_sideflags_aspect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    // The buffers are shared between calls and keep their old contents, which is why plain is
    // cleared before it is filled.
    static uint8_t rec[BRIDGE_MSG_MAX], item[BRIDGE_MSG_MAX], plain[BRIDGE_MSG_MAX];
    if (framed_repack(blk, node, 0, rec) != 0) return -1;
    for (int s = 1; s <= kSideFlagSources; ++s) {
        // The address without protocol header: effect address, cmd1, cmd2, the source with its
        // high byte first, and 01. Source 12 gives 20 12 15 00 0C 01.
        const uint8_t addr[6] = {0x20, kOpeSetup, kSideFlagsAspect, (uint8_t)(s >> 8), (uint8_t)s, 0x01};
        int flag = 0;
        // Sources without a stored item, or whose flag does not pass the gate, give neither a line
        // nor a send count.
        if (read_item(rec[0], addr, 6, item, &flag) < 1 || !gate(flag)) continue;
        char line[16];
        snprintf(line, sizeof line, "%d,%s", s, tail8(item) ? "4:3" : "16:9");
        send_line(node, value, size, line);
        // The same address goes to the bridge once for each line sent. The 6 in byte 2 is the
        // number of address bytes that follow from byte 3.
        memset(plain, 0, sizeof plain);
        plain[0] = rec[0];
        plain[1] = QLX_PROTOCOL;
        plain[2] = 6;
        memcpy(plain + 3, addr, 6);
        qlx_bridgefunc_bufaccess(SUB_SENDCOUNT, plain);
    }
    return 1;
}

int qlx_enc_sideflags_width(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_sideflags_width";
    Trace t(kModule, kWho);
    if (req) {
        req->pid = 3;
        req->ea = 0x20;
    }
    CmdData_t* node = own_node(req, out, short_ids, kWho);
    if (!node) return -1;
    // Bank, then side: 1 left, 2 right, 4 both. "M/E2" with "Right" gives 02 02.
    append(node, lo(req->num_arg1));
    append(node, lo(req->num_arg2));
    int rc = 0;
    const int id = req->cmdid;
    if (put_or_set(id)) {
        // The result of put_short() decides about the mark and is also returned, so a relative
        // step leaves this encoder with 1, not 0.
        rc = put_short(node, req->value, kScvSideFlagsWidth);
        if (rc == 0) node->data[5] |= kAbsoluteMark;  // a "diff" step (1) goes as a relative one
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        // Write bit and mark are set before qlx_wrap_defaultrecall(), which receives the message
        // with its command bytes complete.
        node->data[4] |= QLX_WRITEBIT;
        node->data[5] |= kAbsoluteMark;
        if (qlx_wrap_defaultrecall(node) != 0) rc = -1;
    } else {
        node->data[5] |= kAbsoluteMark;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

namespace {

const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;
// Read from switchers 1 and 2 at the initial read.
const uint16_t kBothSwitchers = 0x6;

// Adds the set-up target, cmd1 and the initial read from both switchers, so a row names only its
// own argument, cmd2 and handlers.
#define CONFIG_ROW(name, common, cmd2, enc, dec) \
    SWR_ROW_READ(name, (common) | SWR_TO_SETUPTARGET, kOpeSetup, cmd2, enc, dec, -1, kBothSwitchers)

// ---- M/E Config: bank 1 to 3, the P/P bank 0 under both its names.
#define MECONFIG(name, bank) \
    CONFIG_ROW(name, CW(CW_NUMARG1, bank), kMeConfig, qlx_enc_setup_meconfig, qlx_dec_byte_std)
const CmdArg_t kMeConfigRows[] = {
    MECONFIG("M/E-1", 1), MECONFIG("M/E-2", 2), MECONFIG("M/E-3", 3), MECONFIG("PGM/PST", 0), MECONFIG("P/P", 0),
    SWR_END,
};

// ---- M/E Output Assign: Out1 to Out6 of a bank, output 0 to 5.
#define OUTASSIGN(name, out) \
    CONFIG_ROW(name, CW(CW_NUMARG2, out), kMeOutAssign, qlx_enc_setup_meoutputassign, qlx_dec_byte_std)
// One table serves all banks: the rows hold just the output, and the node above adds the bank.
const CmdArg_t kOutRows[] = {
    OUTASSIGN("Out1", 0), OUTASSIGN("Out2", 1), OUTASSIGN("Out3", 2),
    OUTASSIGN("Out4", 3), OUTASSIGN("Out5", 4), OUTASSIGN("Out6", 5),
    SWR_END,
};
// cmd2 and mask differ between the lists. The PGM and K-PVW lists pass 0 for both: list_reads()
// sets the cmd2 of each read itself, and the lists take no part in the initial read.
#define LIST_ROW(cmd2, enc, dec, mask) SWR_ROW_READ("List", SWR_TO_SETUPTARGET, kOpeSetup, cmd2, enc, dec, -1, mask)
const CmdArg_t kMeOutAssignRows[] = {
    SWR_NODE("M/E-1", CW(CW_NUMARG1, 1), kOutRows),
    SWR_NODE("M/E-2", CW(CW_NUMARG1, 2), kOutRows),
    SWR_NODE("M/E-3", CW(CW_NUMARG1, 3), kOutRows),
    SWR_NODE("PGM/PST", CW(CW_NUMARG1, 0), kOutRows),
    SWR_NODE("P/P", CW(CW_NUMARG1, 0), kOutRows),
    LIST_ROW(kMeOutAssign, qlx_enc_setup_meoutputassign_list, qlx_dec_setup_meoutputassign_list, kBothSwitchers),
    SWR_END,
};

// ---- Bus names: high byte the bank, low byte the bus. The P/P and DSK names of one bus address
// one item. The background table spells the P/P bank's third key preview "P/P K-PVW3", the key
// and mode tables "P/P-3 K-PVW3".
#define BUS(name, value, cmd2, enc, dec) CONFIG_ROW(name, CW(CW_NUMARG1, value), cmd2, enc, dec)
// The bus numbers have a gap: PGM1 to PGM4 are 0 to 3, but PGM5 and PGM6 are 13 and 14. The name
// is joined from adjacent string literals, so me must be a literal.
#define ME_BUSES(me, n, cmd2, enc, dec)                                                        \
    BUS(me " PGM1", (n) << 8 | 0, cmd2, enc, dec), BUS(me " PGM2", (n) << 8 | 1, cmd2, enc, dec),     \
        BUS(me " PGM3", (n) << 8 | 2, cmd2, enc, dec), BUS(me " PGM4", (n) << 8 | 3, cmd2, enc, dec), \
        BUS(me " PGM5", (n) << 8 | 13, cmd2, enc, dec), BUS(me " PGM6", (n) << 8 | 14, cmd2, enc, dec)
#define ME_KPVWS(me, n, cmd2, enc, dec)                                                             \
    BUS(me " K-PVW1", (n) << 8 | 6, cmd2, enc, dec), BUS(me " K-PVW2", (n) << 8 | 7, cmd2, enc, dec), \
        BUS(me " K-PVW3", (n) << 8 | 8, cmd2, enc, dec)
// The bank is 0, so the value is the bus number alone. PP_KPVWS is defined further down, which
// works because a macro is expanded where it is used.
#define PP_BUSES(kpvw3, cmd2, enc, dec)                                                                   \
    BUS("P/P PGM1", 0, cmd2, enc, dec), BUS("P/P PGM2", 1, cmd2, enc, dec), BUS("P/P PGM3", 2, cmd2, enc, dec), \
        BUS("P/P PGM4", 3, cmd2, enc, dec), BUS("P/P-3 PGM5", 13, cmd2, enc, dec),                         \
        BUS("P/P-3 PGM6", 14, cmd2, enc, dec), BUS("DSK PGM1", 0, cmd2, enc, dec),                         \
        BUS("DSK PGM2", 1, cmd2, enc, dec), BUS("DSK PGM3", 2, cmd2, enc, dec),                            \
        BUS("DSK PGM4", 3, cmd2, enc, dec), BUS("DSK PGM5", 13, cmd2, enc, dec),                           \
        BUS("DSK PGM6", 14, cmd2, enc, dec), PP_KPVWS(kpvw3, cmd2, enc, dec)
#define PP_KPVWS(kpvw3, cmd2, enc, dec)                                                      \
    BUS("DSK K-PVW1", 6, cmd2, enc, dec), BUS("DSK K-PVW2", 7, cmd2, enc, dec),              \
        BUS("DSK K-PVW3", 8, cmd2, enc, dec), BUS("P/P K-PVW1", 6, cmd2, enc, dec),          \
        BUS("P/P K-PVW2", 7, cmd2, enc, dec), BUS(kpvw3, 8, cmd2, enc, dec)
// Gives 45 rows: 9 for each M/E bank and 18 for bank 0 under its two names.
#define ALL_BUSES(kpvw3, cmd2, enc, dec)                                                     \
    ME_BUSES("M/E-1", 1, cmd2, enc, dec), ME_KPVWS("M/E-1", 1, cmd2, enc, dec),              \
        ME_BUSES("M/E-2", 2, cmd2, enc, dec), ME_KPVWS("M/E-2", 2, cmd2, enc, dec),          \
        ME_BUSES("M/E-3", 3, cmd2, enc, dec), ME_KPVWS("M/E-3", 3, cmd2, enc, dec),          \
        PP_BUSES(kpvw3, cmd2, enc, dec)

// Background signals of the DSK bank's program and key preview outputs ("Bkgd1" to "Bkgd4"
// below each of "Bkgd@Bkgd1" to "Bkgd@Bkgd4"): the item takes a first index, 0 below every
// parent, and the background (num_arg2) as address bytes.
#define DSK_SIGNAL(name, bkgd) \
    CONFIG_ROW(name, CW(CW_NUMARG2, bkgd), kDskBusSignal, qlx_enc_byte_std_with_numarg12, qlx_dec_setup_dskbussigassign)
const CmdArg_t kDskSignalRows[] = {
    DSK_SIGNAL("Bkgd1", 0), DSK_SIGNAL("Bkgd2", 1), DSK_SIGNAL("Bkgd3", 2), DSK_SIGNAL("Bkgd4", 3),
    SWR_END,
};
#undef DSK_SIGNAL

const CmdArg_t kBkgdBusRows[] = {
    ALL_BUSES("P/P K-PVW3", kBkgdBus, qlx_enc_setup_bkgdbusassign, qlx_dec_setup_bkgdbusassign),
    SWR_NODE("Bkgd1", 0, kDskSignalRows),
    SWR_NODE("Bkgd2", 0, kDskSignalRows),
    SWR_NODE("Bkgd3", 0, kDskSignalRows),
    SWR_NODE("Bkgd4", 0, kDskSignalRows),
    SWR_END,
};
// The rows carry bank and bus only; the same table hangs below "Key1" to "Key4", and the node
// supplies the key number.
const CmdArg_t kKeyBusRows[] = {
    ALL_BUSES("P/P-3 K-PVW3", kKeySetup, qlx_enc_setup_pgm_keysetup, qlx_dec_setup_pgm_keysetup),
    SWR_END,
};
// Only key preview buses have a mode, so there are no PGM rows here.
const CmdArg_t kModeBusRows[] = {
    ME_KPVWS("M/E-1", 1, kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    ME_KPVWS("M/E-2", 2, kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    ME_KPVWS("M/E-3", 3, kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    PP_KPVWS("P/P-3 K-PVW3", kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    SWR_END,
};

// Below "PGM Config" and "K-PVW Config" alike.
const CmdArg_t kOutputConfigRows[] = {
    SWR_NODE("Bkgd", kSetup, kBkgdBusRows),
    SWR_NODE("Key1", CW(CW_NUMARG2, 1) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_NODE("Key2", CW(CW_NUMARG2, 2) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_NODE("Key3", CW(CW_NUMARG2, 3) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_NODE("Key4", CW(CW_NUMARG2, 4) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_END,
};
const CmdArg_t kPgmConfigRows[] = {
    LIST_ROW(0, qlx_enc_setup_pgmconfig_list, qlx_dec_setup_pgmconfig_list, 0),
    SWR_END,
};
const CmdArg_t kKpvwConfigRows[] = {
    SWR_NODE("Mode", kSetup, kModeBusRows),
    LIST_ROW(0, qlx_enc_setup_kpvwconfig_list, qlx_dec_setup_kpvwconfig_list, 0),
    SWR_END,
};

// ---- Side Flags: the aspect of every source, the side widths of the banks (the rows right
// below "Width" address the P/P bank).
const CmdArg_t kSideWidthRows[] = {
    SWR_ROW("Left", CW(CW_NUMARG2, 1) | SWR_TO_SETUPTARGET, kOpeSetup, kSideFlagsWidth, qlx_enc_sideflags_width,
            qlx_dec_short_std, kScvSideFlagsWidth),
    SWR_ROW("Right", CW(CW_NUMARG2, 2) | SWR_TO_SETUPTARGET, kOpeSetup, kSideFlagsWidth, qlx_enc_sideflags_width,
            qlx_dec_short_std, kScvSideFlagsWidth),
    SWR_ROW("All", CW(CW_NUMARG2, 4) | SWR_TO_SETUPTARGET, kOpeSetup, kSideFlagsWidth, qlx_enc_sideflags_width,
            qlx_dec_short_std, kScvSideFlagsWidth),
    SWR_END,
};
// These names have no hyphen, unlike "M/E-1" in the other tables.
const CmdArg_t kSideWidthBankRows[] = {
    SWR_NODE("P/P", CW(CW_NUMARG1, 0), kSideWidthRows),
    SWR_NODE("M/E1", CW(CW_NUMARG1, 1), kSideWidthRows),
    SWR_NODE("M/E2", CW(CW_NUMARG1, 2), kSideWidthRows),
    SWR_NODE("M/E3", CW(CW_NUMARG1, 3), kSideWidthRows),
    SWR_END,
};
// "Width" stands here twice, once with the sides directly below it for bank 0 and once with the
// banks in between, so both "Width@Left" and "Width@P/P@Left" reach the same item.
const CmdArg_t kSideFlagsRows[] = {
    CONFIG_ROW("Aspect", 0, kSideFlagsAspect, qlx_enc_sideflags_aspect, qlx_dec_sideflags_aspect),
    SWR_NODE("Width", CW(CW_NUMARG1, 0) | SWR_TO_SETUPTARGET, kSideWidthRows),
    SWR_NODE("Width", 0, kSideWidthBankRows),
    SWR_END,
};

// "PGM Config" and "K-PVW Config" appear twice so that both share kOutputConfigRows and still add
// rows of their own. They carry no effect address, and neither do the key nodes below them;
// setup_message() fills it in.
const CmdArg_t kConfigRows[] = {
    SWR_NODE("M/E Config", kSetup, kMeConfigRows),
    SWR_NODE("M/E Output Assign", kSetup, kMeOutAssignRows),
    SWR_NODE("PGM Config", 0, kOutputConfigRows),
    SWR_NODE("PGM Config", 0, kPgmConfigRows),
    SWR_NODE("K-PVW Config", 0, kOutputConfigRows),
    SWR_NODE("K-PVW Config", 0, kKpvwConfigRows),
    SWR_NODE("Side Flags", 0, kSideFlagsRows),
    SWR_END,
};
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Config", 0, kConfigRows),
    SWR_END,
};

// The set-up rows and their lists give a line only for an item the switcher reported (marked),
// and read nothing else that could give one: the pass skips their blocks while none is marked.
const TallyGatedDecoders kSwrConfigGated{
    qlx_dec_setup_meoutputassign_list, qlx_dec_setup_pgmconfig_list, qlx_dec_setup_kpvwconfig_list,
    qlx_dec_setup_bkgdbusassign, qlx_dec_setup_keypvwmode, qlx_dec_setup_pgm_keysetup,
    qlx_dec_setup_dskbussigassign};

}  // namespace

// Hangs the rows below this path. "Config@PGM Config@Key2@M/E-1 PGM3" under it reaches
// qlx_enc_setup_pgm_keysetup() with the address 01 02 02.
TreeArea gSwrConfigArea("Engineering Setup@Switcher", kSwitcherRows);
