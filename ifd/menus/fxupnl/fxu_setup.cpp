/*
 * Translates between client text and the processor's binary messages for setup items such as GPI
 * actions, monitor outputs, models, textures, channel copies and default durations. An encoder
 * that accepts a request starts a node with its head, appends data bytes, sets the write bit if
 * something is written, and then has fxu_update_cmddata_hostcm finish the addressing; the duration
 * encoder packs host and channel into the head instead. A decoder takes the message from a queued
 * block, uses it as the key into the bridge mirror, and makes text from the answer only when tally
 * mode or the item's flag asks for it. The mirror is the state both directions share, and its keys
 * carry a clear write bit.
 */
#include "menus/fxupnl/fxu_setup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/pnl_header.h"

namespace {

const int kModule = 10;
// Node offsets from the host byte; D is the first data byte.
enum { N_HOST = 0, N_BC = 2, N_CH = 3, N_CMD1 = 4, N_CMD2 = 5, N_D = 7 };
// Eight entries of four fields bound the GPI input action text at 32 numbers.
enum { kGpiEntries = 8, kGpiFields = 4 };

// The ids that send a head without a value. The encoders leave the write bit clear for them.
bool is_read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}
bool is_write_id(int id) { return id == CMD_PUT || id == CMD_SET; }

// Keeps bc and length in step: bc counts the bytes after itself, so a message of length n has bc n
// - 3. Bytes put into data without this function need both raised by hand.
void append(CmdData_t* n, uint8_t b)
{
    n->data[n->length] = b;
    n->data[N_BC] = (uint8_t)(n->data[N_BC] + 1);
    n->length = (uint16_t)(n->length + 1);
}
// The top bit of the first command byte marks a write. The mirror lookups mask it off again, so a
// write and a read of one item give the same key.
void write_bit(CmdData_t* n) { n->data[N_CMD1] = (uint8_t)(n->data[N_CMD1] | 0x80); }

// A new routed-later node with the row's head.
CmdData_t* head_node(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    if (node) fxu_pack_fxuheader_nohostcm(req, node);
    return node;
}

// Whole decimal numbers of a value text separated by commas or blanks, at most max of them;
// false for anything else (a field that is no number, too many fields).
bool decimal_fields(const char* text, std::vector<long>* out, size_t max)
{
    const char* p = text;
    for (;;) {
        while (*p == ',' || *p == ' ') ++p;
        // The end of the text is the only success, and it also comes for an empty text with no
        // fields, so callers check the count themselves. Runs of separators count as one: "1,,2"
        // gives two fields.
        if (!*p) return true;
        char* end = nullptr;
        errno = 0;
        const long v = strtol(p, &end, 10);
        // Refuses a field without digits, one that overflows long, and one with a tail such as
        // "12x".
        if (end == p || errno || (*end && *end != ',' && *end != ' ')) return false;
        if (out->size() == max) return false;
        out->push_back(v);
        p = end;
    }
}

// The first stored message of the block as it was stored (host, channel and index bytes kept),
// read from the mirror into buf (BRIDGE_MSG_MAX bytes). The item's flag, or -1.
int read_stored(ClientReqDataQueue_t* blk, const char* name, uint8_t* buf)
{
    const int len = blk->length;
    // The block begins with a big-endian 16-bit count, followed by the message. Nine bytes are
    // that count and the seven bytes up to the first data byte, and the counted message must lie
    // wholly inside the block.
    if (len < 9 || be16(blk->cmd_array) + 2 > len) return -1;
    const int count = be16(blk->cmd_array);
    if (count < 7 || count > BRIDGE_MSG_MAX) return -1;
    const uint8_t* m = blk->cmd_array + 2;
    // A wrong bc is only logged. The count decides, and bc is rebuilt from it below: a count of 12
    // gives bc 9.
    if (m[N_BC] != count - 3)
        Log_Output(3, kModule, "%s: bc [%d] != length [%d], might be analyzed by another function.",
                   name, m[N_BC], count - 3);
    // Zeroed first so that the bytes behind a short message are defined.
    memset(buf, 0, BRIDGE_MSG_MAX);
    memcpy(buf, m, (size_t)count);
    buf[N_BC] = (uint8_t)(count - 3);
    // The message may have been stored as a write; without its top bit the command names the item
    // itself.
    buf[N_CMD1] &= 0x7F;
    if (buf[N_CH] == 0) return -1;
    return fxu_bridgefunc_bufaccess(RD_DATA, buf);
}

// Outside tally mode a text is made only for an item whose flag says it still has to be sent.
bool wants_text(int flag) { return TallyMode || (flag & BUFHEAD_NEEDSEND); }

void clear(char* value, int size)
{
    if (value && size > 0) value[0] = '\0';
}

// The decoders' read: the value bytes from the first data byte when a text is to be made and
// the message holds at least minbc after its bc byte; else null with *result the decoder's
// result (-1 when nothing could be read, 0 an empty text).
const uint8_t* read_value(ClientReqDataQueue_t* blk, const char* name, char* value, int size,
                          int minbc, uint8_t* buf, int* result)
{
    // Cleared before anything can fail, so every early return of a decoder leaves an empty text
    // and not the caller's old contents.
    clear(value, size);
    const int flag = read_stored(blk, name, buf);
    *result = flag < 0 ? -1 : 0;
    // A message with bc b ends at offset b + 2 and its data starts at offset 7, so a minbc of 4 +
    // k demands k data bytes. The GPI decoders' 6, for example, stands for two.
    if (flag < 0 || !wants_text(flag) || buf[N_BC] < minbc) return nullptr;
    return buf + N_D;
}

// ---- GPI trigger and output action

int enc_gpi_byte(ClientReqData_t* req, CmdData_t** out, bool action)
{
    // Shared by the trigger and the output action: the first data byte is the number from
    // num_arg2, the second the value. Only writes and the default carry the second.
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    append(node, (uint8_t)req->num_arg2);
    const int id = req->cmdid;
    int result = 0;
    if (is_write_id(id)) {
        char text[REQ_VALUE_SIZE];
        ifd_strncpy(text, req->value, sizeof text);
        // The conversion gets the data shifted by one because the first data byte is already taken
        // by the number. Its result therefore lands at data[length], where the action check below
        // reads it.
        result = fxu_convert_byte_std(node->data + 1, text, FXU_CONV_TOMSG, 0);
        if (result < 0) return -1;
        // An output action may be 0, 1 or 2; a trigger has no such limit.
        if (action && node->data[node->length] >= 3) {
            Log_Output(3, kModule, "fxu_enc_gpioutaction: Illegal Action Type.");
            return -1;
        }
        // The conversion has stored the byte but has not counted it, so bc and length are raised
        // here without append, which would overwrite it.
        node->data[N_BC] = (uint8_t)(node->data[N_BC] + 1);
        node->length = (uint16_t)(node->length + 1);
        write_bit(node);
    } else if (id == CMD_ASSIGN) {
        // An assign goes out as a write that carries the number alone.
        write_bit(node);
    } else if (id == CMD_DEFAULT) {
        // The default uses the next command with the write bit set: a first command byte of 0x20
        // becomes 0xA1.
        node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + 1);
        node->data[N_D] = 0;  // the default of every port
        append(node, 0);
    } else if (!is_read_id(id)) {
        return -1;
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return result;
}

// Reads what enc_gpi_byte lays out, so it needs two data bytes and shifts the buffer by one in the
// same way. A value that can't be converted gives an empty text, not an error.
int dec_gpi_byte(ClientReqDataQueue_t* blk, char* value, int size, const char* name)
{
    uint8_t buf[BRIDGE_MSG_MAX];
    int result;
    if (!read_value(blk, name, value, size, 6, buf, &result)) return result;
    if (fxu_convert_byte_std(buf + 1, value, FXU_CONV_TOTEXT, size) < 0) clear(value, size);
    return 0;
}

// ---- GPI input action list

enum TargetKind { T_NONE, T_ALL, T_UNIT };

// One action of the list: target, action and two arguments as they stood in the text. The encoder
// reuses a single Entry for the whole list, which is how omitted fields inherit.
struct Entry {
    long field[kGpiFields];
    uint8_t stored;  // the target byte as sent
};

// Works on the translated byte, not the number in the text, so the checks are the same with one or
// two processors.
TargetKind kind_of(uint8_t stored)
{
    return stored == 0x00 ? T_NONE : stored == 0xFF ? T_ALL : T_UNIT;
}

// Target number of the text to its byte; -1 for a number no target has.
int target_byte(long t)
{
    const bool dual = is_fxu_dualprocmode() != 0;
    switch (t) {
    case 0x00: return 0x00;
    case 0xFF: return 0xFF;
    case 1: return 0x11;
    case 2: return 0x22;
    // With dual processors units 4 and 8 share the bytes of 1 and 2, since each pair numbers its
    // own units. The byte alone no longer tells the pair; the decoder recovers it from the host.
    case 4: return dual ? 0x11 : 0x44;
    case 8: return dual ? 0x22 : 0x88;
    default: return -1;
    }
}

// The checks of one entry; null when it is accepted, else the refusal's text.
const char* check_entry(const Entry& e)
{
    // Every action has its own rule for the target. Cases that leave the switch by break have no
    // use for arguments and fall to the common test that both are zero; the others return by
    // themselves.
    const long action = e.field[1], a1 = e.field[2], a2 = e.field[3];
    const TargetKind k = kind_of(e.stored);
    const char* arg1Zero = "fxu_enc_gpiinaction: arg1 must be 0.";
    const char* arg2Zero = "fxu_enc_gpiinaction: arg2 must be 0.";
    if (action > 12 || action < 0) return "fxu_enc_gpiinaction: Illegal Action Type.";
    switch (action) {
    case 0:
        if (k != T_NONE) return "fxu_enc_gpiinaction: Illegal Target for NOP.";
        break;
    // These actions need a unit and a number from 1 to 999, which is why the encoder gives that
    // number two bytes.
    case 1: case 2: case 3:
        if (k != T_UNIT) return "fxu_enc_gpiinaction: Illegal Target.";
        if (a1 < 1 || a1 > 999) return "fxu_enc_gpiinaction: Illegal SS or EFF No.";
        return nullptr;  // the second argument is read and not used
    // Never for a single unit. For all units both arguments must be below 14; with no target they
    // must be zero.
    case 8:
        if (k == T_UNIT) return "fxu_enc_gpiinaction: Illegal Target for VF.";
        if (k == T_ALL) {
            if (a1 >= 14) return "fxu_enc_gpiinaction: Illegal Video Format(arg1).";
            if (a2 >= 14) return "fxu_enc_gpiinaction: Illegal Video Format(arg2).";
            return nullptr;
        }
        break;
    case 9: case 10:
        if (k == T_NONE) return "fxu_enc_gpiinaction: Illegal Target.";
        break;
    // For all units the first argument is a 0 or 1 switch and the second must be zero. With no
    // target both must be zero.
    case 11:
        if (k == T_UNIT) return "fxu_enc_gpiinaction: Illegal Target for Level Enable.";
        if (k == T_ALL) {
            if (a1 != 0 && a1 != 1) return "fxu_enc_gpiinaction: Invalid Leve Enable value.";
            return a2 != 0 ? arg2Zero : nullptr;
        }
        break;
    default:  // 4 to 7 and 12
        if (k != T_UNIT) return "fxu_enc_gpiinaction: Illegal Target.";
        break;
    }
    if (a1 != 0) return arg1Zero;
    if (a2 != 0) return arg2Zero;
    return nullptr;
}

// Hexadecimal fields of the value ("0x" allowed); false for a field that is no hexadecimal
// number of 16 bits or for more fields than eight entries hold (logged).
bool hex_fields(const char* text, std::vector<long>* out)
{
    // Every field is read in base 16 with or without the prefix, so "10" means sixteen and the
    // largest number of actions 1 to 3, 999, is written "3e7".
    const char* p = text;
    for (;;) {
        while (*p == ',' || *p == ' ') ++p;
        if (!*p) return true;
        char* end = nullptr;
        errno = 0;
        const long v = strtol(p, &end, 16);
        if (end == p || errno || v < 0 || v > 0xFFFF || (*end && *end != ',' && *end != ' ')) {
            Log_Output(3, kModule, "fxu_enc_gpiinaction: Illegal field in [%s].", text);
            return false;
        }
        // Tested after the field has been parsed, so 32 fields with trailing separators pass and
        // the 33rd number is refused.
        if (out->size() == (size_t)kGpiEntries * kGpiFields) {
            Log_Output(3, kModule, "fxu_enc_gpiinaction: more than %d entries.", kGpiEntries);
            return false;
        }
        out->push_back(v);
        p = end;
    }
}

// ---- Monitor output

// The monitor item of output n behind a copy of the message m (from its host byte).
void monitor_item(const uint8_t* m, int n, uint8_t* buf)
{
    // Only the seven head bytes of m are used, so the caller's message needs no data of its own.
    // The output number is the single data byte, hence bc 5.
    memset(buf, 0, BRIDGE_MSG_MAX);
    memcpy(buf, m, N_D);
    buf[N_BC] = 5;
    buf[N_CMD1] &= 0x7F;
    buf[N_D] = (uint8_t)n;
}

// ---- Copy, swap and undo

// A channel 1-8 within its unit (dual processors: within its pair of the unit).
int unit_channel(int c)
{
    // With dual processors channels 1 to 8 become 1, 2, 1, 2 and so on, so 7 gives 1. Otherwise 5
    // to 8 become 1 to 4, so 7 gives 3.
    if (is_fxu_dualprocmode()) return (c - 1) % 2 + 1;
    return c > 4 ? c - 4 : c;
}

// Two decimal digits in one byte, 45 as 0x45. Hundreds are dropped: 123 gives 0x23.
uint8_t bcd(long v) { return (uint8_t)((v / 10 % 10) << 4 | v % 10); }

}  // namespace

// Trigger and output action share one layout and differ in the limit on the value.
int fxu_enc_gpitrigger(ClientReqData_t* req, CmdData_t** out) { return enc_gpi_byte(req, out, false); }
int fxu_enc_gpioutaction(ClientReqData_t* req, CmdData_t** out) { return enc_gpi_byte(req, out, true); }
int fxu_dec_gpitrigger(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_gpi_byte(blk, value, size, "fxu_dec_gpitrigger");
}
int fxu_dec_gpioutaction(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_gpi_byte(blk, value, size, "fxu_dec_gpioutaction");
}

// A write sends the whole list: the number from num_arg2 and eight entries of four bytes, however
// few fields the text has. Reads and the other admitted ids send the number alone.
int fxu_enc_gpiinaction(ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    // Relies on the order of the command ids: the range from CMD_ADD to CMD_INITREAD is admitted
    // except for the band from CMD_UNKNOWN to CMD_UNSUBSCRIBED.
    if (id < CMD_ADD || id > CMD_INITREAD || (id >= CMD_UNKNOWN && id <= CMD_UNSUBSCRIBED))
        return -1;
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    append(node, (uint8_t)req->num_arg2);
    if (id == CMD_ASSIGN) write_bit(node);
    if (is_write_id(id)) {
        std::vector<long> f;
        if (!hex_fields(req->value, &f)) return -1;
        // Declared outside the loop so that values carry over. "1,1,3e7" fills the first entry and
        // the other seven repeat it; an empty text gives eight entries of zeros.
        Entry e = {{0, 0, 0, 0}, 0};
        for (int i = 0; i < kGpiEntries; ++i) {
            for (int k = 0; k < kGpiFields; ++k) {
                const size_t at = (size_t)(i * kGpiFields + k);
                if (at >= f.size()) continue;  // the previous entry's value stands
                e.field[k] = f[at];
                // The target is translated only when the text names one. An inherited target keeps
                // the byte found earlier.
                if (k == 0) {
                    const int b = target_byte(f[at]);
                    if (b < 0) {
                        Log_Output(3, kModule, "fxu_enc_gpiinaction: Illegal Target.");
                        return -1;
                    }
                    e.stored = (uint8_t)b;
                }
            }
            // Checked after inheritance, so an entry with few fields can be refused for a value it
            // took from the one before.
            if (const char* why = check_entry(e)) {
                Log_Output(3, kModule, "%s", why);
                return -1;
            }
            append(node, e.stored);
            append(node, (uint8_t)e.field[1]);
            // Actions 1 to 3 send the first argument as 16 bits, high byte first, in place of both
            // arguments: 999 goes out as 03 E7. The entry stays four bytes long either way, so the
            // decoder can step evenly.
            if (e.field[1] >= 1 && e.field[1] <= 3) {
                append(node, (uint8_t)(e.field[2] >> 8));
                append(node, (uint8_t)e.field[2]);
            } else {
                append(node, (uint8_t)e.field[2]);
                append(node, (uint8_t)e.field[3]);
            }
        }
        write_bit(node);
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return 0;
}

int fxu_dec_gpiinaction(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX];
    int result;
    // 5 + 32 is one byte for the leading number and four for each of the eight entries. A shorter
    // answer gives an empty text.
    if (!read_value(blk, "fxu_dec_gpiinaction", value, size, 5 + kGpiEntries * 4, buf, &result))
        return result;
    const bool dual = is_fxu_dualprocmode() != 0;
    const int host = buf[N_HOST];
    // Hosts 4 and 6 are the second of their pair. There, with dual processors, byte 0x22 reads
    // back as unit 8 and not 2, which reverses target_byte.
    const bool second = host == 4 || host == 6;
    std::string text;
    // The text is gathered apart from value, so an illegal target in a late entry leaves value
    // empty and not half a list.
    for (int i = 0; i < kGpiEntries; ++i) {
        const uint8_t* e = buf + N_D + 1 + 4 * i;
        int t = e[0];
        // Both forms of a unit are accepted, the doubled digit that the encoder sends and the
        // plain number.
        switch (t) {
        case 0x00: case 0xFF: break;
        case 0x11: case 1: t = dual ? (second ? 4 : 1) : 1; break;
        case 0x22: case 2: t = dual ? (second ? 8 : 2) : 2; break;
        case 0x44: case 4: case 0x88: case 8:
            if (dual) return 0;  // a pair has no third or fourth unit
            t = t == 0x44 || t == 4 ? 4 : 8;
            break;
        default:
            Log_Output(3, kModule, "fxu_dec_gpiinaction: Illegal Target.");
            return 0;
        }
        char one[48];
        if (e[1] >= 1 && e[1] <= 3)
        {
            uint16_t number;  // the mirror keeps the register number in host order
            memcpy(&number, e + 2, sizeof number);
            snprintf(one, sizeof one, "0x%02x,0x%02x,0x%04x,0x%02x", t, e[1], number, 0);
        }
        else
            snprintf(one, sizeof one, "0x%02x,0x%02x,0x%02x,0x%02x", t, e[1], e[2], e[3]);
        if (i) text += ",";
        text += one;
    }
    if (value && size > 0) snprintf(value, (size_t)size, "%s", text.c_str());
    return 0;
}

int fxu_enc_monitor_select(ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    if (is_write_id(id)) {
        std::vector<long> f;
        // Exactly three numbers: an output from 0 to 3 and two values that fit a byte each.
        if (!decimal_fields(req->value, &f, 3) || f.size() != 3 || f[0] < 0 || f[0] > 3 ||
            f[1] < 0 || f[1] > 255 || f[2] < 0 || f[2] > 255) {
            Log_Output(3, kModule, "fxu_enc_monitor_select: Illegal value [%s].", req->value);
            return -1;
        }
        for (long v : f) append(node, (uint8_t)v);
        write_bit(node);
    } else if (id == CMD_SUBSCRIBED || id == CMD_UNSUBSCRIBED) {
        // The addressing step comes first here because it yields the number of nodes the request
        // spans. The walk stops at that number, even if the chain goes on.
        const int n = fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
        int k = 0;
        for (CmdData_t* p = node; p && k < n; p = p->next, ++k)
            for (int o = 0; o < 4; ++o) {
                uint8_t buf[BRIDGE_MSG_MAX];
                monitor_item(p->data, o, buf);
                fxu_bridgefunc_bufaccess(id == CMD_SUBSCRIBED ? ADD_REFCOUNT : SUB_REFCOUNT, buf);
            }
        return 0;
    } else if (fxu_enc_head_forms(id, node, 0, 1) < 0) {
        return -1;
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return 0;
}

// Unlike the other decoders, this one turns one block into up to four lines. It queues them to the
// clients itself and leaves value empty.
int fxu_dec_monitor_select(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    clear(value, size);
    const int len = blk->length;
    if (len < 9 || be16(blk->cmd_array) + 2 > len || be16(blk->cmd_array) < 7) return -1;
    const uint8_t* m = blk->cmd_array + 2;
    for (int o = 0; o < 4; ++o) {
        uint8_t buf[BRIDGE_MSG_MAX];
        monitor_item(m, o, buf);
        uint8_t probe[BRIDGE_MSG_MAX];
        // The read puts its answer into buf, so the key is kept aside for the send count call that
        // follows.
        memcpy(probe, buf, sizeof probe);
        const int flag = fxu_bridgefunc_bufaccess(RD_DATA, buf);
        if (flag < 0) return -1;
        // An output with nothing to send, or with fewer than three data bytes, is passed over; the
        // remaining outputs are still handled.
        if (!wants_text(flag) || buf[N_BC] < 7) continue;
        char text[32];
        snprintf(text, sizeof text, "%d,%d,%d", o, buf[N_D + 2], buf[N_D + 1]);
        // The send count goes down even when there is no node to address a line to.
        fxu_bridgefunc_bufaccess(SUB_SENDCOUNT, probe);
        if (!node || !node->strp) continue;
        const std::string line = std::string(node->strp) + text + "\r\n";
        // cid is a bit mask of clients: 0x5 sends the line to clients 0 and 2.
        for (int c = 0; c < 32; ++c)
            if (node->cid & (1u << c)) ifd_queue_client_text(c, line.c_str(), (int)line.size());
    }
    return 1;
}

int fxu_enc_model(ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    if (is_write_id(id)) {
        std::vector<long> f;
        // Signed and unsigned 32-bit notations are both accepted, so -1 and 4294967295 give the
        // same four bytes FF FF FF FF.
        if (!decimal_fields(req->value, &f, 1) || f.size() != 1 || f[0] < INT32_MIN ||
            f[0] > (long)UINT32_MAX) {
            Log_Output(3, kModule, "fxu_enc_model: Illegal value [%s].", req->value);
            return -1;
        }
        const uint32_t v = (uint32_t)f[0];
        // High byte first: 258 goes out as 00 00 01 02.
        for (int s = 24; s >= 0; s -= 8) append(node, (uint8_t)(v >> s));
        write_bit(node);
    } else if (fxu_enc_head_forms(id, node, 0, 2) < 0) {
        return -1;
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return 0;
}

// The model number of the Model item that blk reads and the unit's host, for its decoders:
// false when the item gives no text (result holds the decoder's result then).
static bool stored_model(ClientReqDataQueue_t* blk, const char* name, char* value, int size, int32_t* model,
                         int* host, int* result)
{
    uint8_t buf[BRIDGE_MSG_MAX];
    // Bc 8 stands for the four bytes of the number. When this fails, value is already empty and
    // result is what the decoder returns.
    if (!read_value(blk, name, value, size, 8, buf, result)) return false;
    memcpy(model, buf + N_D, sizeof *model);  // the mirror keeps the number in host order
    *host = buf[N_HOST];
    return true;
}

int fxu_dec_model(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    int32_t model;
    int host, result;
    if (!stored_model(blk, "fxu_dec_model", value, size, &model, &host, &result)) return result;
    const long n = model;
    if (value && size > 0) snprintf(value, (size_t)size, "%ld", n);
    return 0;
}

// The model codes of the effects-unit models 0 to 5, as the units name themselves.
static const char* const kFxuModelCodes[] = {"JOR9444", "YPHG3264", "JOR3444", "HNQ5264", "JOR9444A", "HNQ9264E"};

int fxu_enc_modelcode(ClientReqData_t* req, CmdData_t** out)
{
    // Writes and the default are stopped here; other ids go to the model encoder, because the code
    // is derived from the stored model number.
    if (is_write_id(req->cmdid) || req->cmdid == CMD_DEFAULT) {
        Log_Output(3, kModule, "fxu_enc_modelcode: a unit's model code is its own, [%s] is not written.", req->arg);
        return -1;
    }
    return fxu_enc_model(req, out);
}

int fxu_dec_modelcode(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    int32_t model;
    int host, result;
    if (!stored_model(blk, "fxu_dec_modelcode", value, size, &model, &host, &result)) return result;
    const int unit = host - 2;  // effects units 1 to 4 are hosts 3 to 6
    // Guards the table index and the unit number. Model 2 on host 4 gives "FXU2,JOR3444"; a pair
    // outside the ranges is logged and leaves the text empty.
    if (model < 0 || model >= (int32_t)(sizeof kFxuModelCodes / sizeof *kFxuModelCodes) || unit < 1 || unit > 4) {
        Log_Output(3, kModule, "fxu_dec_modelcode: no model code for model [%d] of host [%d].", (int)model, host);
        return 0;
    }
    if (value && size > 0) snprintf(value, (size_t)size, "FXU%d,%s", unit, kFxuModelCodes[model]);
    return 0;
}

// Refuses every request before a node is made, so nothing is sent.
int fxu_enc_modelcode_unreported(ClientReqData_t* req, CmdData_t**)
{
    Log_Output(3, kModule,
               "fxu_enc_modelcode_unreported: no processor item carries the model code of a panel or a "
               "switcher, [%s] is refused.",
               req->arg);
    return -1;
}

int fxu_enc_textureexist(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_read_id(req->cmdid)) return -1;
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return 0;
}

int fxu_enc_texturename(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_read_id(req->cmdid)) return -1;
    // Tested before a node is made and before the number is narrowed to a byte.
    if (req->num_arg2 < 1 || req->num_arg2 > 64) {
        Log_Output(3, kModule, "fxu_enc_texturename: Illegal pattern [%d].", req->num_arg2);
        return -1;
    }
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    append(node, (uint8_t)req->num_arg2);
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return 0;
}

int fxu_dec_textureexist(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX];
    int result;
    // Eight data bytes become sixteen hexadecimal digits, and text holds one more for the NUL.
    // Each step writes two digits and a NUL that the next step overwrites.
    if (!read_value(blk, "fxu_dec_textureexist", value, size, 4 + 8, buf, &result)) return result;
    char text[17];
    for (int i = 0; i < 8; ++i) snprintf(text + 2 * i, 3, "%02x", buf[N_D + i]);
    if (value && size > 0) snprintf(value, (size_t)size, "%s", text);
    return 0;
}

int fxu_dec_texturename(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX];
    int result;
    if (!read_value(blk, "fxu_dec_texturename", value, size, 6, buf, &result)) return result;
    // The name ends at its NUL or at the end of what the mirror gave back.
    const int avail = buf[N_BC] + 3 - (N_D + 1);
    // The name starts behind the pattern number. With bc 12 the message ends at offset 14, which
    // leaves seven bytes from offset 8.
    const char* name = (const char*)buf + N_D + 1;
    // The length is limited explicitly because a name that fills the message has no NUL.
    if (value && size > 0) snprintf(value, (size_t)size, "%.*s", (int)strnlen(name, (size_t)avail), name);
    return 0;
}

int fxu_enc_sptlgt_copyswap(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    int result = -1;
    if (is_write_id(req->cmdid)) {
        std::vector<long> f;
        // Both numbers must be present and fit a byte. Only this path turns the result into
        // success.
        if (decimal_fields(req->value, &f, 2) && f.size() == 2 && f[0] >= 0 && f[0] <= 255 &&
            f[1] >= 0 && f[1] <= 255) {
            append(node, (uint8_t)f[0]);
            append(node, (uint8_t)f[1]);
            write_bit(node);
            result = 0;
        } else {
            Log_Output(3, kModule, "fxu_enc_sptlgt_copyswap: Illegal value [%s].", req->value);
        }
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return result;
}

int fxu_enc_sptlgt_undo(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write_id(req->cmdid)) return -1;
    CmdData_t* node = head_node(req, out);
    if (!node) return -1;
    // The command is complete without data; the write bit alone triggers it.
    write_bit(node);
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return 0;
}

int fxu_enc_copyswap(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write_id(req->cmdid)) return -1;
    // num_arg1 0, 1 or 2 selects command 3, 4 or 5. Any other value is refused below, before a
    // node is made.
    const int cmd2 = 3 + req->num_arg1;
    std::vector<long> f;
    if (!decimal_fields(req->value, &f, 2) || f.empty()) {
        Log_Output(3, kModule, "fxu_enc_copyswap: Illegal value [%s].", req->value);
        return -1;
    }
    const long src = f[0], dst = f.size() > 1 ? f[1] : 0;
    // Commands 3 and 4 need a second channel. For 5 a second number in the text is ignored.
    const bool twoChannels = cmd2 == 3 || cmd2 == 4;
    if (cmd2 < 3 || cmd2 > 5 || src < 1 || src > 8 || (twoChannels && (dst < 1 || dst > 8))) {
        Log_Output(3, kModule, "fxu_enc_copyswap: Illegal channel in [%s].", req->value);
        return -1;
    }
    const int s = unit_channel((int)src), d = twoChannels ? unit_channel((int)dst) : 0;
    // The addressing step gets the source channel as given, 1 to 8, since the reduced number no
    // longer tells the unit.
    const uint16_t hostarg = (uint16_t)src;
    // Two messages per request, the first with channel bits in the low half of the mask, the
    // second in the high half. Without dual processors, channels 6 and 7 become 2 and 3: command 3
    // sends 02 04 and then 20 40, command 4 sends 06 and then 60.
    for (int i = 0; i < 2; ++i) {
        CmdData_t* node = head_node(req, out);
        if (!node) return -1;
        put_be16(node->data + N_CMD2, (uint16_t)cmd2);
        const uint8_t sm = (uint8_t)(1u << (s - 1 + 4 * i));
        const uint8_t dm = d ? (uint8_t)(1u << (d - 1 + 4 * i)) : 0;
        if (cmd2 == 3) {
            append(node, sm);
            append(node, dm);
        } else if (cmd2 == 4) {
            append(node, (uint8_t)(sm | dm));
        } else {
            append(node, sm);
        }
        write_bit(node);
        fxu_update_cmddata_hostcm(req, node, &hostarg, nullptr);
    }
    return 0;
}

// Writes one duration to every item in ids, one node each. The value is checked before the first
// node is made, so a bad text adds none.
int fxu_enc_defkfduration(ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    const int id = req->cmdid;
    if (!is_write_id(id) && !is_read_id(id) && id != CMD_DEFAULT) return -1;
    long frames = 0;
    if (is_write_id(id)) {
        std::vector<long> f;
        if (!decimal_fields(req->value, &f, 1) || f.size() != 1 || f[0] < 0) {
            Log_Output(3, kModule, "fxu_enc_defkfduration: Illegal value [%s].", req->value);
            return -1;
        }
        frames = f[0];
    }
    const long r = pnl_read_framerate();
    for (int i = 0; i < count; ++i) {
        CmdData_t* node = cmddata_append(out);
        if (!node) return -1;
        // Host and channel are packed here, which is why no addressing step follows as in the
        // other encoders.
        fxu_pack_fxuheader_with_host_cm(req, node, req->num_arg1, 0x01);
        put_be16(node->data + N_CMD2, (uint16_t)ids[i]);
        if (is_write_id(id)) {
            // The frame count is split into frames, seconds, minutes and hours, lowest first. At
            // 30 frames a second 3725 gives 5 frames, 4 seconds and 2 minutes, sent as 05 04 02
            // 00.
            append(node, bcd(frames % r));
            append(node, bcd(frames / r % 60));
            append(node, bcd(frames / (60 * r) % 60));
            append(node, bcd(frames / (3600 * r)));
            write_bit(node);
        } else if (fxu_enc_head_forms(id, node, 0, 2) < 0) {
            return -1;
        }
    }
    return 0;
}

// The model answers only for its block's marked item.
static TallyGatedDecoders gModelGated({fxu_dec_model, fxu_dec_modelcode});
