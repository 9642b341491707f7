/*
 * Turns menu text into panel command frames and stored panel records back into text, for key,
 * fader, ten-key, duration, transition and protect items, and hangs the rows that name these items
 * in the menu tree. A row's words set the aid and, where it has them, the two numeric arguments;
 * the encoders use those as key bytes or as a bit mask and put the value bytes behind. The
 * decoders empty the text first and then read the block's record, so an early return shows
 * nothing. All but the key link decoder share one static record buffer, overwritten by the next
 * such read. The ten-key default row picks its layout by a global mode that the Wbt row sets
 * beforehand.
 */
#include "menus/fxupnl/pnl_keyrows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/fxupnl/pnl_devrows.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

// Index 0 to 3 into the default ten-key layouts. It has external linkage, so the reader checks the
// range and takes layout 0 for anything else.
int gl_WBT_Mode = 0;

namespace {

enum { kModule = 1016 };
// A code has a meaning only together with the aid its row sets: 0x0000 goes with aid 2, 0x0007
// with aid 22, 0x0008 with aid 11 and the others with aid 10. Moving a row under another aid
// therefore addresses a different item.
enum : uint16_t {
    kDskFaderCmd = 0x1012, kDskFaderAssignCmd = 0x101C, kCompactKeyCmd = 0x1058, kKeyTransLinkCmd = 0x1009, kKfDurationCmd = 0x1021,
    kNextTransCmd = 0x1023, kTenKeyCmd = 0x1030, kModeStatusCmd = 0x0008, kUnitConfigCmd = 0x0000,
    kProtectStatusCmd = 0x0007
};

// Only these two requests carry a value to convert. For other requests the encoders that build a
// frame leave req->value unread and send zero bytes in the value's place, so the frame keeps its
// full size.
bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }
// Keys travel as one byte, so only the low eight bits of the argument survive. Decoders that
// filter by key cast the node's argument the same way before they compare.
uint8_t k1(const ClientReqData_t* req) { return (uint8_t)req->num_arg1; }
uint8_t k2(const ClientReqData_t* req) { return (uint8_t)req->num_arg2; }

// Keys come first and the n value bytes follow. The stored records have the same order, which is
// why stored() can find the value by counting back from the end.
int frame(ClientReqData_t* req, CmdData_t** out, std::vector<uint8_t> keys, const uint8_t* data, int n)
{
    return pnl_enc_keyed_frame(req, out, keys.data(), (int)keys.size(), data, n);
}

// A node with nothing to send.
void empty_node(CmdData_t** out) { cmddata_append(out); }

// Cuts text that does not fit and always terminates it; a null buffer or a size of 0 is left
// alone.
void set_text(char* value, int size, const std::string& s)
{
    if (value && size > 0)
        snprintf(value, (size_t)size, "%s", s.c_str());
}

// The block's stored item when it is to be sent: its last `width` value bytes at *v and its
// first key byte in *key (-1 without one). 1, 0 nothing to send, -1.
uint8_t gRec[BRIDGE_MSG_MAX];
// On 1, *v points into gRec and is good only until the next call. On 0 or -1 neither *v nor *key
// is set, so callers must leave before they touch them.
int stored(ClientReqDataQueue_t* blk, const char* who, int width, const uint8_t** v, int* key = nullptr)
{
    uint8_t* rec = gRec;
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    // The length field does not count the first four bytes, so a head without keys has length 4
    // and ends at 8. With one key and a two-byte value the length is 7, the end is 11 and the
    // value starts at rec + 9.
    const int end = 4 + be16(rec + 2);
    // TallyMode reads the item whether or not it is marked for sending. The size test keeps the
    // value from reaching back into the eight head bytes.
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || end < 8 + width)
        return 0;
    *v = rec + end - width;
    // This is whatever byte follows the head. In an item without keys that is the value itself, so
    // such a decoder does not ask for the key.
    if (key)
        *key = end > 8 ? rec[8] : -1;
    return 1;
}

// Splits at commas into exactly `count` words.
bool words(const char* value, int count, std::vector<std::string>* out)
{
    // Blanks are kept and empty words count: "a,,b" gives three words, the second empty, and an
    // empty text gives one empty word.
    out->clear();
    std::string s(value);
    size_t pos = 0;
    for (;;) {
        const size_t c = s.find(',', pos);
        out->push_back(s.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
        if (c == std::string::npos)
            break;
        pos = c + 1;
    }
    return (int)out->size() == count;
}

// The (aid, command) table of a multi-byte item; null when there is none.
const ValEntry_t* table_of(const ClientReqData_t* req)
{
    // Without a row the lookup falls back to command 0. A conversion that is a plain number has a
    // null table, so callers see it the same way as no conversion.
    const PnlByteConv_t* c = pnl_byte_conversion(req->aid, req->cmdargp ? req->cmdargp->cmd1 : 0);
    return c ? c->table : nullptr;
}

// Words through the item's table, one byte each; put and set with a word that does not convert
// send nothing (0, the node emptied).
int enc_words(ClientReqData_t* req, CmdData_t** out, int count)
{
    // Four bytes is the most that any caller asks for; a larger count needs a larger array.
    uint8_t d[4] = {};
    if (is_write(req->cmdid)) {
        const ValEntry_t* t = table_of(req);
        std::vector<std::string> w;
        if (!t || !words(req->value, count, &w)) {
            Log_Output(3, kModule, "pnl_enc_words: illegal value [%s].", req->value);
            empty_node(out);
            return 0;
        }
        // The frame is built only after the last word has converted, so a bad word never sends
        // half of a value.
        for (int i = 0; i < count; ++i) {
            const int32_t n = valentry_find_text(t, w[i].c_str());
            if (n < 0) {
                Log_Output(3, kModule, "pnl_enc_words: could not found [%s].", w[i].c_str());
                empty_node(out);
                return 0;
            }
            d[i] = (uint8_t)n;
        }
    }
    return frame(req, out, {k1(req)}, d, count);
}

// Reverse of enc_words: gives `count` table texts joined by commas. An item without a table gives
// an empty text and 0, not an error.
int dec_words(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int count, const char* who)
{
    set_text(value, size, "");
    const uint8_t* v;
    int key;
    const int r = stored(blk, who, count, &v, &key);
    if (r <= 0)
        return r;
    // The block may hold the record of another key; the text then stays empty. Without a node, any
    // key is accepted.
    if (node && key != (uint8_t)node->num_arg1)
        return 0;
    // The aid and command come from the record stored() has just left in gRec, so nothing may
    // refill that buffer in between. The mask drops the command's top bit, which the conversion
    // lookup does not take.
    const PnlByteConv_t* c = pnl_byte_conversion(be16(gRec + 4), be16(gRec + 6) & 0x7FFF);
    if (!c || !c->table)
        return 0;
    std::string s;
    for (int i = 0; i < count; ++i) {
        // A number missing from the table becomes an empty word and its comma stays, so the later
        // words keep their places. Texts are cut at 16 characters.
        const char* t = valentry_find_num(c->table, v[i]);
        char word[17];
        snprintf(word, sizeof word, "%s", t ? t : "");
        if (i)
            s += ",";
        s += word;
    }
    set_text(value, size, s);
    return 0;
}

// The position in these lists is the byte on the wire, so their order must not change: "M/E-2" is
// 2 and "Key3" is 2.
const char* const kDskBanks[] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
const char* const kDskKeys[] = {"Key1", "Key2", "Key3", "Key4"};

int index_of(const std::string& w, const char* const* list, int n)
{
    for (int i = 0; i < n; ++i)
        if (w == list[i])
            return i;
    return -1;
}

// Takes one or two hex digits with or without 0x: "7", "1F" and "0x1f" pass, "123" fails. A lone
// "0x" keeps its prefix, because nothing follows it, and then fails on the x. *b is written only
// on success.
bool hex_byte(const std::string& s, uint8_t* b)
{
    std::string t = s;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t = t.substr(2);
    if (t.empty() || t.size() > 2)
        return false;
    for (char ch : t)
        if (!isxdigit((unsigned char)ch))
            return false;
    *b = (uint8_t)strtoul(t.c_str(), nullptr, 16);
    return true;
}

// The whole text must be a number: "12a" and an empty text fail. strtol lets a sign and leading
// blanks through and holds an overflow at the limits of long, so callers must check the range
// themselves.
bool decimal(const char* s, long* v)
{
    if (!s || !*s)
        return false;
    char* end = nullptr;
    *v = strtol(s, &end, 10);
    return *end == '\0';
}

}  // namespace

// Holds for 0 to 99, one decimal digit per half byte: 59 becomes 9 + 16 * 5 = 0x59. From 100 on
// the upper half is no longer a decimal digit.
uint8_t pnl_bintobcd(int n) { return (uint8_t)(n % 10 + 16 * (n / 10)); }
// 0x59 gives 9 + 10 * 5 = 59. The digits are not checked here, so the caller must refuse halves
// above 9 first.
int pnl_bcdtobin(uint8_t b) { return (b & 0x0F) + 10 * (b >> 4); }

// "M/E-2,Key3" is sent as the bytes 2, 2 behind the module and button keys. The names must match
// exactly, case included, and a second comma makes the key name unknown. Unlike enc_words, an
// illegal value returns -1.
int pnl_enc_dskfaderbtnassign(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[2] = {};
    if (is_write(req->cmdid)) {
        const char* comma = strchr(req->value, ',');
        const std::string bank(req->value, comma ? (size_t)(comma - req->value) : strlen(req->value));
        const int b = index_of(bank, kDskBanks, 4), k = comma ? index_of(comma + 1, kDskKeys, 4) : -1;
        if (b < 0 || k < 0) {
            Log_Output(3, kModule, "pnl_enc_dskfaderbtnassign: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
        d[0] = (uint8_t)b;
        d[1] = (uint8_t)k;
    }
    return frame(req, out, {k1(req), k2(req)}, d, 2);
}

int pnl_dec_dskfaderbtnassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_dskfaderbtnassign", 2, &v);
    if (r <= 0)
        return r;
    // The bridge keeps the pair as one 16-bit number in host order: bank high, key low.
    uint16_t pair;
    // Copying into a uint16_t makes the split follow the host's byte order. Bank 2 with key 1 is
    // 0x0201, which a little-endian host holds as 01 02, so v[0] must not be taken for the bank.
    memcpy(&pair, v, 2);
    const int bank = pair >> 8, key = pair & 0xFF;
    // Also guards the two name lists, which have four entries each.
    if (bank > 3 || key > 3)
        return 0;
    set_text(value, size, std::string(kDskBanks[bank]) + "," + kDskKeys[key]);
    return 0;
}

int pnl_enc_ky_assign_data2_with_numarg1(ClientReqData_t* req, CmdData_t** out) { return enc_words(req, out, 2); }
int pnl_dec_ky_assign_data2_with_numarg1(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_words(blk, node, value, size, 2, "pnl_dec_ky_assign_data2_with_numarg1");
}

// Sends the characters themselves, not hex digits: "AB" goes out as 41 42 and six zero bytes. Text
// past eight characters is dropped, and a text of eight or more has no terminator in the frame.
int pnl_enc_data8_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[8] = {};
    if (is_write(req->cmdid))
        memcpy(d, req->value, strnlen(req->value, sizeof d));
    return frame(req, out, {k1(req)}, d, 8);
}

// Shows the eight bytes as 16 hex digits without blanks, whatever key the item has. The unit
// configuration and the router's protect status both use it.
int pnl_dec_data8(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_data8", 8, &v);
    if (r <= 0)
        return r;
    char t[24];
    snprintf(t, sizeof t, "%02X%02X%02X%02X%02X%02X%02X%02X", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    set_text(value, size, t);
    return 0;
}

int pnl_enc_keytranslink(ClientReqData_t* req, CmdData_t** out)
{
    const int n = req->num_arg1;
    // Larger numbers would index past the four bank bytes.
    if (n >= 16) {
        empty_node(out);
        return -1;
    }
    // Four keys to a bank, with the last group under bank byte 0: number 6 becomes bank 2, key 2,
    // and number 13 becomes bank 0, key 1.
    static const uint8_t kBankByte[4] = {1, 2, 3, 0};
    uint8_t d = 0;
    if (is_write(req->cmdid) && !hex_byte(req->value, &d)) {
        Log_Output(3, kModule, "pnl_enc_keytranslink: illegal value [%s].", req->value);
        empty_node(out);
        return -1;
    }
    return frame(req, out, {kBankByte[n / 4], (uint8_t)(n & 3)}, &d, 1);
}

// Needs both key bytes, so it reads the record into a buffer of its own instead of going through
// stored(), with the same send test.
int pnl_dec_keytranslink(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int flag = pnl_dec_read_record(blk, rec, "pnl_dec_keytranslink");
    if (flag < 0)
        return -1;
    const int end = 4 + be16(rec + 2);
    // Eight head bytes, two keys and one value byte make 11.
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || end < 11)
        return 0;
    // Inverse of the encoder's bank bytes and must change with them: bank 2, key 2 gives 4 + 2 =
    // 6, and bank 0, key 1 gives 12 + 1 = 13.
    static const int kBase[4] = {12, 0, 4, 8};
    const int bank = rec[8], key = rec[9];
    if (bank > 3)
        return -1;
    if (!node || kBase[bank] + key != node->num_arg1)
        return 0;
    char t[8];
    snprintf(t, sizeof t, "%02X ", rec[end - 1]);
    set_text(value, size, t);
    return 0;
}

// Turns a frame count into BCD hours, minutes, seconds and frames at the panel's present frame
// rate. At 30 frames a second 111702 is 1 h 2 min 3 s and 12 frames, sent as 01 02 03 12 in hex.
int pnl_enc_kfduration(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[4] = {};
    if (is_write(req->cmdid)) {
        long n;
        if (!decimal(req->value, &n) || n < 0) {
            Log_Output(3, kModule, "pnl_enc_kfduration: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
        const long r = pnl_read_framerate();
        const long h = n / (r * 3600);
        // BCD has room for two digits of hours. The test comes before the narrowing to int and
        // also catches a number that strtol held at its upper limit.
        if (h > 99) {
            Log_Output(3, kModule, "pnl_enc_kfduration: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
        d[0] = pnl_bintobcd((int)h);
        d[1] = pnl_bintobcd((int)(n / (r * 60) % 60));
        d[2] = pnl_bintobcd((int)(n / r % 60));
        d[3] = pnl_bintobcd((int)(n % r));
    }
    return frame(req, out, {k1(req)}, d, 4);
}

int pnl_dec_kfduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    int key;
    const int r = stored(blk, "pnl_dec_kfduration", 4, &v, &key);
    if (r <= 0)
        return r;
    if (!node || key != (uint8_t)node->num_arg1)
        return 0;
    // Keeps only the digit bits; the flag bits above them would otherwise count as part of the
    // tens digit.
    const uint8_t h = v[0] & 0x7F, m = v[1] & 0x7F, s = v[2] & 0x7F, f = v[3] & 0x3F;
    // A digit above 9 is no time at all: show nothing rather than a wrong count.
    for (uint8_t b : {h, m, s, f})
        if ((b & 0x0F) > 9 || (b >> 4) > 9) {
            Log_Output(3, kModule, "pnl_dec_kfduration: illegal BCD [%02X %02X %02X %02X].", v[0], v[1], v[2], v[3]);
            return 0;
        }
    // The total uses the rate at the time of reading, so the same stored bytes show another count
    // once the rate changes.
    const int rate = pnl_read_framerate();
    int frames = pnl_bcdtobin(f);
    // Holds the frames below one full second: 29 stored frames read at a rate of 25 count as 24.
    if (frames > rate - 1)
        frames = rate - 1;
    const long total = (long)rate * (pnl_bcdtobin(h) * 3600L + pnl_bcdtobin(m) * 60L + pnl_bcdtobin(s)) + frames;
    set_text(value, size, std::to_string(total));
    return 0;
}

// The six rows share one byte, so a write takes the present byte from the panel mirror and changes
// only its own bit. With 0x05 stored, "true" for mask 0x02 sends 0x07 and "false" for mask 0x04
// sends 0x01. Any text other than "true" clears the bit.
int pnl_enc_nexttransall(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d = 0;
    if (is_write(req->cmdid)) {
        d = (uint8_t)pnl_read_nexttrans();
        const uint8_t bit = (uint8_t)req->num_arg1;
        d = strcmp(req->value, "true") == 0 ? (uint8_t)(d | bit) : (uint8_t)(d & ~bit);
    }
    return frame(req, out, {}, &d, 1);
}

int pnl_dec_nexttransall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_nexttransall", 1, &v);
    if (r <= 0)
        return r;
    // num_arg1 is a mask here, not a key, so one stored byte answers for all six rows. Without a
    // node the text is "false".
    set_text(value, size, node && (v[0] & node->num_arg1) ? "true" : "false");
    return 0;
}

int pnl_enc_10keybuttonassign(ClientReqData_t* req, CmdData_t** out) { return enc_words(req, out, 4); }
int pnl_dec_10keybuttonassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_words(blk, node, value, size, 4, "pnl_dec_10keybuttonassign");
}

// Fills the buttons of the chosen layout, one frame for each button with a single region byte. It
// stops at the first frame that fails. A request that is not a write returns -1 and leaves *out
// alone.
int pnl_enc_10keybutton_default(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;
    // Region codes in button order. They match the codes of the Region Select rows further down,
    // for instance 128 for MASTER and 69 for MACRO.
    static const uint8_t k9444[] = {1, 2, 3, 0, 255, 4, 5, 6, 7, 67, 32, 33, 34, 35, 96, 36, 37, 38, 39, 97, 64, 65};
    static const uint8_t k3444[] = {1, 0, 4, 5, 32, 33, 34, 35, 64, 65, 255, 255};
    static const uint8_t kRegSel[] = {32, 33, 1, 2, 0, 7, 96};
    static const uint8_t kMemRcl[] = {1, 0, 128, 4, 5, 6, 8, 9, 10, 11, 69, 97, 64, 65, 67};
    struct Layout {
        const uint8_t* regions;
        int count, first;
    };
    // Table, number of entries, first button. The counts are written by hand and must match the
    // arrays. The last layout starts at button 8, so its 15 entries cover 8 to 22 and its third
    // entry, 128, goes to button 10.
    static const Layout kLayouts[4] = {{k9444, 22, 1}, {k3444, 12, 1}, {kRegSel, 7, 1}, {kMemRcl, 15, 8}};
    const Layout& l = kLayouts[gl_WBT_Mode >= 0 && gl_WBT_Mode <= 3 ? gl_WBT_Mode : 0];
    for (int i = 0; i < l.count; ++i) {
        const uint8_t region = l.regions[i];
        if (frame(req, out, {(uint8_t)(l.first + i)}, &region, 1) < 0)
            return -1;
    }
    return 0;
}

// Sends nothing and only stores the layout for a later Default, so it must be set before that row
// is used. An unknown text keeps the mode as it was.
int pnl_enc_10keybutton_wbt(ClientReqData_t* req, CmdData_t**)
{
    // The position is the mode number and must follow the order of kLayouts.
    static const char* const kModes[] = {"false", "true", "9444ERegSel", "9444EMemRcl"};
    if (is_write(req->cmdid))
        for (int m = 0; m < 4; ++m)
            if (strcmp(req->value, kModes[m]) == 0)
                gl_WBT_Mode = m;
    return 0;
}

// Takes three hex bytes such as "0x1f,2,a0". The decoder's text has the same form and can be
// written back as it stands.
int pnl_enc_3dtran_mode_status(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[3] = {};
    if (is_write(req->cmdid)) {
        std::vector<std::string> w;
        if (!words(req->value, 3, &w) || !hex_byte(w[0], &d[0]) || !hex_byte(w[1], &d[1]) || !hex_byte(w[2], &d[2])) {
            Log_Output(3, kModule, "pnl_enc_3dtran_mode_status: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
    }
    return frame(req, out, {k1(req)}, d, 3);
}

int pnl_dec_3dtran_mode_status(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_3dtran_mode_status", 3, &v);
    if (r <= 0)
        return r;
    char t[32];
    snprintf(t, sizeof t, "0x%02x,0x%02x,0x%02x", v[0], v[1], v[2]);
    set_text(value, size, t);
    return 0;
}

// Each reads its block's record and gives a value only while the record's item is marked: the
// tally pass leaves their blocks alone while nothing they read changed.
static TallyGatedDecoders gKeyRowsGated({pnl_dec_dskfaderbtnassign, pnl_dec_ky_assign_data2_with_numarg1,
                                         pnl_dec_data8, pnl_dec_keytranslink, pnl_dec_kfduration,
                                         pnl_dec_nexttransall, pnl_dec_10keybuttonassign,
                                         pnl_dec_3dtran_mode_status});

// ============================================================================ rows

namespace {

// Each key has two names, "Key1" and "1", that lead to the same second key byte.
#define DSK_ROW(name, k) PNL_PAIR(name, CW(CW_NUMARG2, k), kDskFaderCmd, 0, dskfaderbtnassign)
const CmdArg_t kDskRows[] = {
    DSK_ROW("Key1", 0), DSK_ROW("1", 0), DSK_ROW("Key2", 1), DSK_ROW("2", 1),
    DSK_ROW("Key3", 2), DSK_ROW("3", 2), DSK_ROW("Key4", 3), DSK_ROW("4", 3),
    CMDARG_END,
};
#undef DSK_ROW
// The four DSK fader modules: the module is the first key of the key button's item (the panel
// keeps module x 4 + key) and the index of its fader's item.
#define DSK_MODULES(row)                                                                      \
    row("1st Module", 0), row("2nd Module", 1), row("3rd Module", 2), row("4th Module", 3), \
        CMDARG_END
#define DSK_BUTTONS(name, m) MENU_NODE(name, CW(CW_NUMARG1, m), kDskRows)
#define DSK_FADER(name, m) \
    MENU_LEAF(name, CW(CW_NUMARG1, m), kDskFaderAssignCmd, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std)
const CmdArg_t kDskModule[] = {DSK_MODULES(DSK_BUTTONS)};
const CmdArg_t kDskFader[] = {DSK_MODULES(DSK_FADER)};
#undef DSK_FADER
#undef DSK_BUTTONS
#undef DSK_MODULES
const CmdArg_t kDskAssign[] = {
    MENU_NODE("Button Assign", 0, kDskModule),
    MENU_NODE("Fader Assign", 0, kDskFader),
    CMDARG_END,
};

// The module's keys by their code: seven rows of four, and FF.
#define MODULE_ROW(hh) PNL_PAIR(#hh, CW(CW_NUMARG1, 0x##hh), kCompactKeyCmd, 0, ky_assign_data2_with_numarg1)
#define MODULE_LINE(r) MODULE_ROW(r##0), MODULE_ROW(r##1), MODULE_ROW(r##2), MODULE_ROW(r##3)
const CmdArg_t kModuleRows[] = {
    MODULE_LINE(0), MODULE_LINE(1), MODULE_LINE(2), MODULE_LINE(3), MODULE_LINE(4), MODULE_LINE(5), MODULE_LINE(6),
    MODULE_ROW(FF), CMDARG_END,
};
#undef MODULE_LINE
#undef MODULE_ROW

constexpr auto kUnitRows = menu_numbered<8>(
    0, CW_NUMARG1, 0, MENU_LEAF("", 0, kUnitConfigCmd, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8));
// The compact key units' configuration is a board item (aid 2) among the aid 10 rows.
const CmdArg_t kCompactKeyRows[] = {
    MENU_NODE("Module Assign", 0, kModuleRows),
    MENU_NODE("KY Unit Config", CW(CW_AID, 2), kUnitRows.data()),
    CMDARG_END,
};

// The shift of -1 turns rows 1 to 16 into the numbers 0 to 15 that the link encoder accepts.
constexpr auto kLinkRows = menu_numbered<16>(1, CW_NUMARG1, -1, PNL_PAIR("", 0, kKeyTransLinkCmd, 0, keytranslink));
const CmdArg_t kLinkSelect[] = {MENU_NODE("Key Select", 0, kLinkRows.data()), CMDARG_END};

// No shift here: the button number itself is the key, the same numbering the default layouts use.
constexpr auto kTenKeySet = menu_numbered<22>(1, CW_NUMARG1, 0, PNL_PAIR("", 0, kTenKeyCmd, 0, 10keybuttonassign));
const CmdArg_t kTenKeyRows[] = {
    MENU_NODE("Set", 0, kTenKeySet.data()),
    MENU_LEAF("Default", 0, kTenKeyCmd, 0, pnl_enc_10keybutton_default, nullptr),
    MENU_LEAF("Wbt", 0, kTenKeyCmd, 0, pnl_enc_10keybutton_wbt, nullptr),
    CMDARG_END,
};

const CmdArg_t kConfigRows[] = {
    MENU_NODE("DSK Fader Assign", CW(CW_AID, 10), kDskAssign),
    MENU_NODE("Compact Key Module Assign", CW(CW_AID, 10), kCompactKeyRows),
    MENU_NODE("Key Trans Link", CW(CW_AID, 10), kLinkSelect),
    MENU_NODE("10 Key Region Assign", CW(CW_AID, 10), kTenKeyRows),
    CMDARG_END,
};

#define DURATION_ROW(name, n) PNL_PAIR(name, CW(CW_NUMARG1, n), kKfDurationCmd, 0, kfduration)
const CmdArg_t kDurationRows[] = {
    DURATION_ROW("DEV1", 0), DURATION_ROW("DEV2", 1), DURATION_ROW("DEV3", 2), DURATION_ROW("DEV4", 3),
    DURATION_ROW("DEV5", 4), DURATION_ROW("DEV6", 5), DURATION_ROW("DEV7", 6), DURATION_ROW("DEV8", 7),
    DURATION_ROW("DEV9", 8), DURATION_ROW("DEV10", 9), DURATION_ROW("DEV11", 10), DURATION_ROW("DEV12", 11),
    DURATION_ROW("P-Bus", 12), DURATION_ROW("GPI", 13), DURATION_ROW("MACRO", 14),
    CMDARG_END,
};
#undef DURATION_ROW
const CmdArg_t kEffectMode[] = {MENU_NODE("Default KF Duration", 0, kDurationRows), CMDARG_END};

// Puts the bit's mask in the first argument, not its index: "Key Priority" is 1 << 5 = 32.
#define NEXT_ROW(name, i) PNL_PAIR(name, CW(CW_NUMARG1, 1u << (i)), kNextTransCmd, 0, nexttransall)
const CmdArg_t kNextRows[] = {
    NEXT_ROW("Bkgd", 0), NEXT_ROW("Key1", 1), NEXT_ROW("Key2", 2), NEXT_ROW("Key3", 3),
    NEXT_ROW("Key4", 4), NEXT_ROW("Key Priority", 5), CMDARG_END,
};
#undef NEXT_ROW
const CmdArg_t kCustomButton[] = {MENU_NODE("Next Trans All", 0, kNextRows), CMDARG_END};

const CmdArg_t kOperationRows[] = {
    MENU_NODE("Effect Mode", CW(CW_AID, 10), kEffectMode),
    MENU_NODE("Custom Button", CW(CW_AID, 10), kCustomButton),
    CMDARG_END,
};

const CmdArg_t kReferenceRows[] = {
    PNL_PAIR("Reference", CW(CW_NUMARG1, 0), kModeStatusCmd, 0, 3dtran_mode_status),
    CMDARG_END,
};
const CmdArg_t kModeStatusRows[] = {MENU_NODE("Mode Status", CW(CW_AID, 11), kReferenceRows), CMDARG_END};

// Key Frame@Region Select: the region's ten-key code as the index of its enable flag.
#define ENABLE_ROW(name, code) \
    MENU_LEAF(name, CW(CW_NUMARG1, code), PNL_CMD_KF_REGION_ENABLE, 0, pnl_enc_byte_std_with_numarg1, nullptr)
// USER1 to USER8 take codes 4 to 11 and FXU1 to FXU8 take 32 to 39. A ninth USER row would collide
// with "P/P SUB" at 12.
#define USER_FXU_ROWS(n) ENABLE_ROW("USER" #n, 3 + (n)), ENABLE_ROW("FXU" #n, 31 + (n))
// Each SUB code is its main region's code plus 12. The rows have an encoder but no decoder, so
// they give no text back.
const CmdArg_t kEnableRows[] = {
    ENABLE_ROW("M/E1", 1), ENABLE_ROW("M/E1 SUB", 13), ENABLE_ROW("M/E2", 2), ENABLE_ROW("M/E2 SUB", 14),
    ENABLE_ROW("M/E3", 3), ENABLE_ROW("M/E3 SUB", 15), ENABLE_ROW("P/P", 0), ENABLE_ROW("P/P SUB", 12),
    ENABLE_ROW("P-BUS", 64), ENABLE_ROW("GPI", 65), ENABLE_ROW("RTR", 67), ENABLE_ROW("MACRO", 69),
    ENABLE_ROW("MASTER", 128),
    USER_FXU_ROWS(1), USER_FXU_ROWS(2), USER_FXU_ROWS(3), USER_FXU_ROWS(4),
    USER_FXU_ROWS(5), USER_FXU_ROWS(6), USER_FXU_ROWS(7), USER_FXU_ROWS(8),
    ENABLE_ROW("DEV1", 96), ENABLE_ROW("DEV2", 97), ENABLE_ROW("DEV3", 98), ENABLE_ROW("DEV4", 99),
    ENABLE_ROW("DEV5", 100), ENABLE_ROW("DEV6", 101), ENABLE_ROW("DEV7", 102), ENABLE_ROW("DEV8", 103),
    ENABLE_ROW("DEV9", 104), ENABLE_ROW("DEV10", 105), ENABLE_ROW("DEV11", 106), ENABLE_ROW("DEV12", 107),
    CMDARG_END,
};
#undef USER_FXU_ROWS
#undef ENABLE_ROW
const CmdArg_t kRegionSelect[] = {
    MENU_NODE("Region Enable", 0, kEnableRows),
    MENU_LEAF("Ref Region Set", CW(CW_NUMARG1, 0), PNL_CMD_KF_REF_REGION, 0, pnl_enc_byte_std_with_numarg1, nullptr),
    CMDARG_END,
};
const CmdArg_t kRegionSelectRows[] = {MENU_NODE("Region Select", CW(CW_AID, 11), kRegionSelect), CMDARG_END};

// Router@Router Control@Protect Status: eight bytes of the router's protect state (aid 22 from
// the Router Control level, index 0).
const CmdArg_t kProtectStatus[] = {
    MENU_LEAF("Protect Status", CW(CW_NUMARG1, 0), kProtectStatusCmd, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    CMDARG_END,
};
const CmdArg_t kProtectRows[] = {MENU_NODE("Router Control", CW(CW_AID, 22), kProtectStatus), CMDARG_END};

}  // namespace

static TreeArea gPanelProtectStatusArea("Router", kProtectRows);
// The rows continue the path given here: "Key Trans Link", "Key Select", "5" beneath it gives
// number 4, which the encoder sends as bank 2, key 0.
static TreeArea gPanelKeyConfigArea("Engineering Setup@Panel@Config", kConfigRows);
static TreeArea gPanelKeyOperationArea("Engineering Setup@Panel@Operation", kOperationRows);
static TreeArea gPanelModeStatusArea("FXU@Status@3D Param", kModeStatusRows);
static TreeArea gPanelRegionSelectArea("Key Frame", kRegionSelectRows);
