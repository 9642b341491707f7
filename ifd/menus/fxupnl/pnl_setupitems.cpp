/*
 * Turns client requests for the panel's set-up settings into panel read and write messages, and
 * turns the cached settings back into text for the clients. The rows at the end tie each path name
 * to an encoder, which runs on a request, and a decoder, which reads the cache. Operation writes
 * go to the message, the operation image and the cache together; system writes queue the message
 * and a read-back and leave the cache alone. Decoders give a value only for an item whose head is
 * marked to be sent, or in a tally pass. The region and shortcut lists queue their lines to the
 * clients themselves.
 */
#include "menus/fxupnl/pnl_setupitems.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_setupimage.h"
#include "menus/fxupnl/rows.h"

namespace {

enum { kModule = 873 };

// Operation image offsets.
enum {
    // Byte positions within the operation image, to which ope() adds the system part's size for a
    // message. Tables sit back to back in places: ten group names of 25 bytes run from 895 to
    // 1145, and ten groups of fifteen 40-byte shortcuts from 1145 to 7145. A changed entry size or
    // count therefore moves into the next item.
    kScrnSvr = 0, kImportPath = 4, kTouchBuzz = 260, kTlDispPriority = 261, kErrStatus = 262,
    kTlPriority = 400, kTlRegDisp = 464, kAutoLoad = 528, kVkPair = 529, kColor = 530,
    kDirectRecall = 894, kGroupName = 895, kShortcut = 1145, kKeyCode = 7145, kMenuSet = 7166,
    kUsbAutoScan = 7174, kMouseWheel = 7175, kMouseSlider = 7176, kRegName = 7177, kThumb = 7178
};
// System image offsets.
enum {
    // These are already message offsets, because the system image comes first in the combined
    // range. Bytes 641 and 642 belong to the two data port settings, reached as kFileAutoConvert
    // plus the SWR number.
    kFileAutoConvert = 640, kNfsEnable = 643, kNfsServer = 644, kFileLoadLock = 661,
    kNfsMountPoint = 666, kNfsMountOption = 698
};
// Both codes are exactly 20 characters, so the 21-byte key code field always ends in a NUL.
const char* const kKeyCodeUsa = "USAUSAUSAUSAUSAUSAID";
const char* const kKeyCodeExt = "Memory Extension ID1";

bool is_read(int cmdid)
{
    // Adding or removing a subscription is encoded exactly like a plain read: the panel is asked
    // for the current bytes.
    return cmdid == CMD_ADD || cmdid == CMD_REMOVE || cmdid == CMD_READ || cmdid == CMD_INITREAD;
}
bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }

// [aid][cmd][offset][size][bytes] at the combined offset: a write when bytes is given.
void item_msg(const ClientReqData_t* req, CmdData_t** out, int offset, int size,
              const uint8_t* bytes)
{
    // The header is packed before anything else is set, since the write flag is or-ed into a byte
    // of it and the length is put over its own field.
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    uint8_t* p = node->data;
    put_be16(p + 8, (uint16_t)offset);
    put_be16(p + 10, (uint16_t)size);
    int n = bytes ? size : 0;
    if (bytes) {
        p[6] |= 0x80;
        memcpy(p + 12, bytes, (size_t)size);
    }
    // The length field leaves out the first four bytes of the message, while the node's length
    // counts them all. A one-byte write has 9 in the field and 13 in the node; a read has 8 and
    // 12.
    put_be16(p + 2, (uint16_t)(8 + n));
    node->length = (uint16_t)(12 + n);
}

// Operation offsets become combined offsets here, and the image copies in SRAMSetupOpeData use the
// bare offset. Mixing the two would address the wrong image.
int ope(int offset) { return SRAM_SYS_SIZE + offset; }

// The leading decimal number of a text, 0 when it has none.
long number(const char* s) { return strtol(s, nullptr, 10); }

// A tally pass sees every item whatever its mark; otherwise the item must be flagged as still to
// be sent.
bool qualifies(const BufHead_t& h) { return TallyMode || (h.flag & BUFHEAD_NEEDSEND); }
// The counted items: to be sent and not yet sent by every path that reads them.
bool qualifies_counted(const BufHead_t& h)
{
    return TallyMode || ((h.flag & BUFHEAD_NEEDSEND) && h.sendcount > 0);
}
void count_down(BufHead_t& h)
{
    // A count of 3 becomes 2 and the item stays marked; a count of 1 becomes 0 and the mark goes
    // with it, so the item no longer qualifies outside a tally pass.
    if (h.sendcount - 1 <= 0) {
        h.sendcount = 0;
        h.flag &= (uint8_t)~BUFHEAD_NEEDSEND;
    } else {
        --h.sendcount;
    }
}

int put_value(char* value, int size, const char* text)
{
    // A null buffer or a size of zero or less writes nothing. A longer text is cut so that its NUL
    // still fits. The result is 0 in every case, so decoders can return it directly.
    if (value && size > 0)
        snprintf(value, (size_t)size, "%s", text);
    return 0;
}
int empty(char* value, int size) { return put_value(value, size, ""); }

// A text into a zeroed field, cut at the field's size.
void pad(uint8_t* field, size_t size, const char* text)
{
    // The rest of the field is left as it was, so the caller must pass it zeroed. A text that
    // fills the field leaves no NUL, which is why fields are read back through field_text().
    memcpy(field, text, strnlen(text, size));
}

// A text field's characters up to its first NUL (at most the field).
std::string field_text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// ---------------------------------------------------------------- one-value operation items

enum Form {
    // The form decides both directions: how enc_ope() makes bytes from the request text and how
    // dec_ope() makes text from the cached bytes.
    kWord,     // 32-bit little-endian decimal
    kDecimal,  // a byte as a decimal number
    kDigit,    // first character minus "0"
    kNames,    // names[0] writes 0, any other text 1; read: 0 names[0], non-zero names[1]
    kStrict,   // as kNames, but a read of a value other than 0 or 1 gives nothing
    kText      // NUL-padded text of the item's size
};

// One row describes a whole setting. The head and value point into the same cache record, and
// value must have room for size bytes, because ope_write() copies that many. The names are read
// for kNames and kStrict alone; other forms leave them null.
struct OpeItem {
    int offset, size;
    Form form;
    BufHead_t* head;
    void* value;
    const char* names[2];
};

const OpeItem kScrnSvrItem = {kScrnSvr, 4, kWord, &SramOpeScrnSvr.h, &SramOpeScrnSvr.v, {}};
const OpeItem kImportPathItem = {kImportPath, 256, kText, &SramOpeImportPath.h, SramOpeImportPath.v, {}};
const OpeItem kTouchBuzzItem = {kTouchBuzz, 1, kDecimal, &SramOpeTouchBuzz.h, &SramOpeTouchBuzz.v, {}};
const OpeItem kTlDispItem = {kTlDispPriority, 1, kDecimal, &SramOpeTlDispPriority.h,
                             &SramOpeTlDispPriority.v, {}};
const OpeItem kErrStatusItem = {kErrStatus, 1, kDecimal, &SramOpeErrStatus.h, &SramOpeErrStatus.v, {}};
const OpeItem kAutoLoadItem = {kAutoLoad, 1, kStrict, &SramOpeAutoLoad.h, &SramOpeAutoLoad.v,
                               {"false", "true"}};
const OpeItem kVkPairItem = {kVkPair, 1, kDigit, &SramOpeVK_PairAssign.h, &SramOpeVK_PairAssign.v, {}};
const OpeItem kDirectRecallItem = {kDirectRecall, 1, kNames, &SramOpeFM_DirectRecall.h,
                                   &SramOpeFM_DirectRecall.v, {"false", "true"}};
const OpeItem kMenuSetItem = {kMenuSet, 8, kText, &SramOpeInitial_MenuSet.h, SramOpeInitial_MenuSet.v, {}};
const OpeItem kUsbScanItem = {kUsbAutoScan, 1, kNames, &SramOpeUsb_Auto_Scan.h,
                              &SramOpeUsb_Auto_Scan.v, {"false", "true"}};
const OpeItem kMouseWheelItem = {kMouseWheel, 1, kNames, &SramOpeMouseWheelDirection.h,
                                 &SramOpeMouseWheelDirection.v,
                                 {"Scrl Down Clockwise", "Scrl Up Clockwise"}};
const OpeItem kMouseSliderItem = {kMouseSlider, 1, kNames, &SramOpeMouseSliderControl.h,
                                  &SramOpeMouseSliderControl.v, {"Right Button", "Left Button"}};
const OpeItem kRegNameItem = {kRegName, 1, kDecimal, &SramOpeRegNameDisPlay.h,
                              &SramOpeRegNameDisPlay.v, {}};
const OpeItem kThumbItem = {kThumb, 1, kDecimal, &SramOpeUnnecessaryThumb.h,
                            &SramOpeUnnecessaryThumb.v, {}};

// Reads and writes go in pieces of at most 128 bytes (the import path is two).
void ope_msgs(const ClientReqData_t* req, CmdData_t** out, int offset, int size, const uint8_t* bytes)
{
    // A null bytes pointer makes each piece a read. The 256-byte import path at offset 4 goes as
    // 128 bytes at 4 and 128 at 132, each moved into the operation range by ope().
    for (int at = 0; at < size; at += SRAM_BLOCK) {
        int n = size - at < SRAM_BLOCK ? size - at : SRAM_BLOCK;
        item_msg(req, out, ope(offset + at), n, bytes ? bytes + at : nullptr);
    }
}

// A read of an operation item queued (0), a write to follow (1), or another id (-1).
int read_or_write(const ClientReqData_t* req, CmdData_t** out, int offset, int size)
{
    // Callers go on only when the result is 1. For a read the message is already queued, so they
    // must return the 0 at once and never look at the request's value.
    if (is_read(req->cmdid)) {
        ope_msgs(req, out, offset, size, nullptr);
        return 0;
    }
    return is_write(req->cmdid) ? 1 : -1;
}

// The write-through: the message, the image bytes and the cache item in one step.
void ope_write(const ClientReqData_t* req, CmdData_t** out, int offset, const uint8_t* bytes,
               int size, void* cache, BufHead_t* head)
{
    // No read-back is asked for here, so the image and the cache must take the new bytes now to
    // agree with what was sent. The bytes, the image range and the cache field must each hold size
    // bytes.
    ope_msgs(req, out, offset, size, bytes);
    memcpy(SRAMSetupOpeData + offset, bytes, (size_t)size);
    memcpy(cache, bytes, (size_t)size);
    bufhead_mark_written(head);
}

int enc_ope(ClientReqData_t* req, CmdData_t** out, const OpeItem& it)
{
    // Reads and unknown ids end here, so the conversion below sees the text of a put or set only.
    if (int r = read_or_write(req, out, it.offset, it.size); r != 1)
        return r;
    // Sized for the largest item, the import path, and zeroed so that a shorter text comes out
    // NUL-padded.
    uint8_t bytes[256] = {};
    const char* v = req->value;
    switch (it.form) {
    case kWord: {
        // The value 600 is 0x258 and goes out as 58 02 00 00, lowest byte first.
        uint32_t w = (uint32_t)number(v);
        for (int i = 0; i < 4; ++i)
            bytes[i] = (uint8_t)(w >> (8 * i));
        break;
    }
    case kDecimal: bytes[0] = (uint8_t)number(v); break;
    case kDigit: bytes[0] = (uint8_t)(v[0] - '0'); break;
    case kNames:
    // Writing compares with the first name only: for Auto Load "false" gives 0, and "true" or any
    // other text gives 1.
    case kStrict: bytes[0] = strcmp(v, it.names[0]) == 0 ? 0 : 1; break;
    case kText: pad(bytes, (size_t)it.size, v); break;
    }
    // The word cache is in host order; the image and the message little-endian.
    if (it.form == kWord) {
        ope_msgs(req, out, it.offset, 4, bytes);
        memcpy(SRAMSetupOpeData + it.offset, bytes, 4);
        // The cached word may sit unaligned in its packed record.
        const int32_t word = (int32_t)(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | (uint32_t)bytes[3] << 24);
        memcpy(it.value, &word, sizeof word);
        bufhead_mark_written(it.head);
        return 0;
    }
    ope_write(req, out, it.offset, bytes, it.size, it.value, it.head);
    return 0;
}

int dec_ope(char* value, int size, const OpeItem& it)
{
    if (!qualifies(*it.head))
        return empty(value, size);
    // Room for the longest item, 256 characters of path, and its NUL.
    char text[300];
    const uint8_t b = *(const uint8_t*)it.value;
    switch (it.form) {
    case kWord: snprintf(text, sizeof text, "%ld", (long)*(const int32_t*)it.value); break;
    case kDecimal:
    case kDigit: snprintf(text, sizeof text, "%d", b); break;
    case kNames: snprintf(text, sizeof text, "%s", it.names[b != 0]); break;
    // A cached byte of 7 gives an empty text here, where kNames would give its second name.
    case kStrict: snprintf(text, sizeof text, "%s", b <= 1 ? it.names[b] : ""); break;
    case kText:
        snprintf(text, sizeof text, "%s", field_text((const char*)it.value, (size_t)it.size).c_str());
        break;
    }
    // An empty text sends no line, so nothing else counts its mark down.
    if (!text[0] && !TallyMode)
        count_down(*it.head);
    return put_value(value, size, text);
}

// ---------------------------------------------------------------- system items

// The write and its read-back; the cache waits for the panel's answer.
int enc_sys(ClientReqData_t* req, CmdData_t** out, int offset, int size, const uint8_t* bytes)
{
    // A read needs no bytes, and any that were passed are ignored. A caller may therefore convert
    // the value before it knows whether the request is a read.
    if (is_read(req->cmdid)) {
        item_msg(req, out, offset, size, nullptr);
        return 0;
    }
    if (!is_write(req->cmdid) || !bytes)
        return -1;
    // The read is queued after the write so that the answer reports what the panel then holds.
    // That answer, not the request, refreshes the cache.
    item_msg(req, out, offset, size, bytes);
    item_msg(req, out, offset, size, nullptr);
    return 0;
}

// The NFS texts: the first size-1 characters, NUL-padded; a text that is no sound setting (a
// share path or option list the menu program could not use) is refused, nothing written.
int enc_nfs_text(ClientReqData_t* req, CmdData_t** out, int offset, int size, const char* who)
{
    // Large enough for the longest of the three NFS fields, 32 bytes. For a read b stays null and
    // the value is not looked at.
    uint8_t bytes[32] = {};
    const uint8_t* b = nullptr;
    if (is_write(req->cmdid)) {
        // The last byte stays zero, so the 17-byte server field takes at most 16 characters. The
        // check below runs on this cut text, which is what would be sent, not on the raw request.
        pad(bytes, (size_t)size - 1, req->value);
        if (!pnl_sram_nfs_text_sound(offset, (const char*)bytes, (size_t)size)) {
            Log_Output(3, kModule, "%s: unsound setting [%.40s] refused.", who, req->value);
            return -1;
        }
        b = bytes;
    }
    return enc_sys(req, out, offset, size, b);
}

int dec_nfs_text(char* value, int size, const BufHead_t& h, const char* field, int fsize,
                 const char* dflt)
{
    // An unmarked item gives an empty text, not the default; the default stands in only for a
    // marked field whose contents cannot be used.
    if (!qualifies(h))
        return empty(value, size);
    // With a 17-byte field, a length of 17 means that no NUL was found and the text is taken as
    // unusable, as is an empty one. The loop then demands printable ASCII, and stops at the first
    // character that is not.
    size_t n = strnlen(field, (size_t)fsize);
    bool ok = n > 0 && n < (size_t)fsize;
    for (size_t i = 0; ok && i < n; ++i)
        ok = (unsigned char)field[i] >= 0x20 && (unsigned char)field[i] <= 0x7E;
    // The temporary string lives until put_value() has returned, so its pointer stays good for the
    // copy.
    return put_value(value, size, ok ? std::string(field, n).c_str() : dflt);
}

int dec_byte(char* value, int size, const SramByte_t& item)
{
    if (!qualifies(item.h))
        return empty(value, size);
    char text[8];
    snprintf(text, sizeof text, "%d", item.v);
    return put_value(value, size, text);
}

// ---------------------------------------------------------------- lists

struct RegionList {
    // Where the table starts in the operation image; region n has the one byte at offset + n - 1.
    // The items array runs in the same order, and the two messages are format strings that take
    // one int each.
    int offset;
    SramByte_t* items;
    int below;  // values below this, or 255
    const char* who;
    const char* no_msg;
    const char* value_msg;
};
const RegionList kPriority = {kTlPriority, SramOpeTlPriority, 64, "pnl_enc_sramope_tlpriority",
                              "pnl_enc_sramope_tlpriority: illegal priority no. [%d]",
                              "pnl_enc_sramope_tlpriority: illegal region priority value. [%d]"};
const RegionList kDisplay = {kTlRegDisp, SramOpeTlRegDisp, 3, "pnl_enc_sramope_tlregdisplay",
                             "pnl_enc_sramope_tlregdisplay: illegal region no. [%d]",
                             "pnl_enc_sramope_tlregdisplay: illegal region display value. [%d]"};

int enc_regions(ClientReqData_t* req, CmdData_t** out, const RegionList& l)
{
    // A read fetches the whole table whatever the value says, whereas a write changes the byte of
    // one region.
    if (int r = read_or_write(req, out, l.offset, SRAM_TL_REGIONS); r != 1)
        return r;
    // The value is "region,value": "3,1" sets region 3 to 1, which is the byte at the list's
    // offset plus 2. Without a comma the value is 0.
    const char* comma = strchr(req->value, ',');
    int n = (int)number(req->value);
    uint8_t v = comma ? (uint8_t)number(comma + 1) : 0;
    // Region numbers count from 1. The test must come before the index and offset are formed, as
    // both use n - 1.
    if (n < 1 || n > SRAM_TL_REGIONS) {
        Log_Output(3, kModule, l.no_msg, n);
        return -1;
    }
    // 255 is accepted in both lists beside the ordinary range, which is 0 to 63 for priorities and
    // 0 to 2 for the display.
    if (v >= l.below && v != 255) {
        Log_Output(3, kModule, l.value_msg, v);
        return -1;
    }
    SramByte_t& item = l.items[n - 1];
    ope_write(req, out, l.offset + n - 1, &v, 1, &item.v, &item.h);
    return 0;
}

// A line of the node's path text and the value to each of its clients.
void queue_to_clients(const CmdString_t* node, const char* text)
{
    // A node without path text counts as an empty prefix. The text is put straight after the path,
    // so any separator must already be part of the path text.
    std::string line = std::string(node->strp ? node->strp : "") + text + "\r\n";
    // The node's cid is a bit mask with one bit per client: a mask of 5 sends the line to clients
    // 0 and 2. Bits 0 to 30 are looked at.
    for (int c = 0; c <= 30; ++c)
        if (node->cid & (1u << c))
            ifd_queue_client_text(c, line.c_str(), (int)line.size());
}

int dec_regions(CmdString_t* node, char* value, int size, SramByte_t* items)
{
    // The value buffer stays empty because the lines go out through queue_to_clients(). Without a
    // node there are no clients to send to, and nothing is counted down.
    empty(value, size);
    if (!node)
        return 1;
    for (int r = 0; r < SRAM_TL_REGIONS; ++r) {
        SramByte_t& it = items[r];
        if (!qualifies_counted(it.h))
            continue;
        char text[16];
        // Region numbers are shown from 1, and a space follows the comma: the fifth item holding 2
        // is sent as "5, 2".
        snprintf(text, sizeof text, "%d, %d", r + 1, it.v);
        queue_to_clients(node, text);
        // The lines bypass the returned value, so the mark has to be taken down here; otherwise
        // the same entry would be sent on each later pass.
        count_down(it.h);
    }
    return 1;
}

// Color, group and shortcut entries, counted once per path: with the core counting each value
// it sends, the decoders only ask.
template <typename Item>
Item* numbered(Item* items, int count, int n)
{
    // Entry numbers start at 1, so 0, or 13 among twelve colours, gives null and the caller stops
    // before it forms an offset.
    return n >= 1 && n <= count ? &items[n - 1] : nullptr;
}

// A colour as the palette writes it: kind D, H or S and three numbers.
bool colour_sound(const char* v)
{
    // strchr() also finds the terminating NUL of "DHS", so an empty text passes the first test and
    // needs the second. That one also keeps v[1] from being read beyond the text.
    if (!strchr("DHS", v[0]) || v[0] == 0 || v[1] != ',')
        return false;
    const char* s = v + 2;
    for (int k = 0; k < 3; ++k) {
        char* end;
        strtod(s, &end);
        // A number must be present, the first two must end at a comma and the third at the end of
        // the text. "H,120,50,75" passes; "H,120,50" fails, because its second number ends at the
        // NUL.
        if (end == s || (k < 2 ? *end != ',' : *end != 0))
            return false;
        s = end + 1;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- operation items

#define OPE_PAIR(suffix, item)                                                         \
    int pnl_enc_sramope_##suffix(ClientReqData_t* req, CmdData_t** out)                \
    {                                                                                  \
        return enc_ope(req, out, item);                                                \
    }                                                                                  \
    int pnl_dec_sramope_##suffix(ClientReqDataQueue_t*, CmdString_t*, char* v, int n)  \
    {                                                                                  \
        return dec_ope(v, n, item);                                                    \
    }

// Each line defines an encoder and a decoder that hand one table item to enc_ope() and dec_ope().
// The import path is left out and written by hand below, as it checks the text before a write and
// treats a blank field as no setting.
OPE_PAIR(scrnsvr, kScrnSvrItem)
OPE_PAIR(touchbuzz, kTouchBuzzItem)
OPE_PAIR(tldisppriority, kTlDispItem)
OPE_PAIR(errorstatus, kErrStatusItem)
OPE_PAIR(autoload, kAutoLoadItem)
OPE_PAIR(vk_pair_assign, kVkPairItem)
OPE_PAIR(direct_recall, kDirectRecallItem)
OPE_PAIR(initial_menu_set, kMenuSetItem)
OPE_PAIR(usb_auto_scan, kUsbScanItem)
OPE_PAIR(mouse_wheel_direction, kMouseWheelItem)
OPE_PAIR(mouse_slider_control, kMouseSliderItem)
OPE_PAIR(regname_display, kRegNameItem)
OPE_PAIR(unnecessarythumb, kThumbItem)
#undef OPE_PAIR

int pnl_enc_sramope_importpath(ClientReqData_t* req, CmdData_t** out)
{
    // A folder, as the NFS mount point is checked: absolute, printable, never climbing out.
    if (is_write(req->cmdid)) {
        // Two dots are refused wherever they stand, so a name such as "/a..b" is turned down too.
        // Reads skip this check, since their value is no path to be stored.
        const char* v = req->value;
        bool sound = v[0] == '/' && !strstr(v, "..");
        for (const char* c = v; sound && *c; ++c)
            sound = (unsigned char)*c >= 0x20 && (unsigned char)*c <= 0x7E;
        if (!sound) {
            Log_Output(3, kModule, "pnl_enc_sramope_importpath: unsound path [%.40s] refused.", v);
            return -1;
        }
    }
    return enc_ope(req, out, kImportPathItem);
}

int pnl_dec_sramope_importpath(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    // Only a path: an empty field is no setting. Its mark is taken down as a sent value's would
    // be, so that the pass does not decode it again until the field changes.
    if (!qualifies(SramOpeImportPath.h))
        return empty(value, size);
    if (SramOpeImportPath.v[0] == 0) {
        // The flag is tested first because a tally pass also gets here with unmarked items, whose
        // count must not be touched.
        if (SramOpeImportPath.h.flag & BUFHEAD_NEEDSEND)
            count_down(SramOpeImportPath.h);
        return empty(value, size);
    }
    return dec_ope(value, size, kImportPathItem);
}

int pnl_dec_sramope_version(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    if (!qualifies(SramOpeVersion.h))
        return empty(value, size);
    std::string v = field_text(SramOpeVersion.v, 16);
    // A blank version is given as the word "null" rather than as an empty text, so a marked item
    // has something to send.
    return put_value(value, size, v.empty() ? "null" : v.c_str());
}

int pnl_enc_sramope_color_select_dat(ClientReqData_t* req, CmdData_t** out)
{
    SramColor_t* c = numbered(SramOpeColor_Select, 12, req->num_arg1);
    if (!c)
        return -1;
    // Entries are 26 bytes apart: colour 3 is at 530 + 52 = 582.
    const int at = kColor + 26 * (req->num_arg1 - 1);
    // Reads leave before the colour check; their value need not be a colour, and the check would
    // refuse them.
    if (int r = read_or_write(req, out, at, 26); r != 1)
        return r;
    // The refresh takes only these colours; another would leave the panel and the cache apart.
    if (!colour_sound(req->value)) {
        Log_Output(3, kModule, "pnl_enc_sramope_color_select_dat: illegal colour [%.40s].",
                   req->value);
        return -1;
    }
    uint8_t bytes[26] = {};
    pad(bytes, sizeof bytes, req->value);
    ope_write(req, out, at, bytes, 26, c->v, &c->h);
    return 0;
}

int pnl_dec_sramope_color_select_dat(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    SramColor_t* c = node ? numbered(SramOpeColor_Select, 12, node->num_arg1) : nullptr;
    if (!c || !qualifies_counted(c->h))
        return empty(value, size);
    return put_value(value, size, field_text(c->v, 26).c_str());
}

int pnl_enc_sramope_GroupName_select_dat(ClientReqData_t* req, CmdData_t** out)
{
    SramGroupName_t* g = numbered(SramOpeGroupName_Select, 10, req->num_arg1);
    if (!g)
        return -1;
    const int at = kGroupName + 25 * (req->num_arg1 - 1);
    if (int r = read_or_write(req, out, at, 25); r != 1)
        return r;
    // The menu program sends "," before the name.
    uint8_t bytes[25] = {};
    // The first character is skipped whatever it is, so ",News" stores "News". An empty value
    // leaves the field all zero, which blanks the name; the test also keeps the text from being
    // read past its NUL.
    if (req->value[0])
        pad(bytes, sizeof bytes, req->value + 1);
    ope_write(req, out, at, bytes, 25, g->v, &g->h);
    return 0;
}

int pnl_dec_sramope_GroupName_select_dat(ClientReqDataQueue_t*, CmdString_t* node, char* value,
                                         int size)
{
    SramGroupName_t* g = node ? numbered(SramOpeGroupName_Select, 10, node->num_arg1) : nullptr;
    if (!g || !qualifies_counted(g->h))
        return empty(value, size);
    // The group name brings its own line end, unlike the colour above.
    return put_value(value, size, (field_text(g->v, 25) + "\r\n").c_str());
}

int pnl_enc_sramope_keycode(ClientReqData_t* req, CmdData_t** out)
{
    if (int r = read_or_write(req, out, kKeyCode, 21); r != 1)
        return r;
    const int at = ope(kKeyCode);
    uint8_t bytes[21] = {};
    // "false" selects the standard code and any other value the extension code. Padding at most 20
    // characters keeps byte 21 zero, which the comparison in the decoder relies on.
    pad(bytes, 20, strcmp(req->value, "false") == 0 ? kKeyCodeUsa : kKeyCodeExt);
    item_msg(req, out, at, 21, bytes);
    item_msg(req, out, at, 21, nullptr);
    // Until the panel answers, the panel is taken to hold the standard code.
    uint8_t usa[21] = {};
    memcpy(usa, kKeyCodeUsa, 20);
    // ope_write() cannot be used here, because the image and cache take the standard code while
    // the message carries the one asked for. After a request for "true" the decoder gives "false"
    // until the read-back refreshes the cache.
    memcpy(SRAMSetupOpeData + kKeyCode, usa, 21);
    memcpy(SramOpeKeyCode.v, usa, 21);
    bufhead_mark_written(&SramOpeKeyCode.h);
    return 0;
}

int pnl_dec_sramope_keycode(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    if (!qualifies_counted(SramOpeKeyCode.h))
        return empty(value, size);
    // All 21 bytes are compared, including the final NUL, so only the exact extension code gives
    // "true" and a blank field gives "false".
    return put_value(value, size,
                     memcmp(SramOpeKeyCode.v, kKeyCodeExt, 21) == 0 ? "true" : "false");
}

int pnl_enc_sramope_tlpriority(ClientReqData_t* req, CmdData_t** out)
{
    return enc_regions(req, out, kPriority);
}

int pnl_enc_sramope_tlregdisplay(ClientReqData_t* req, CmdData_t** out)
{
    return enc_regions(req, out, kDisplay);
}

int pnl_dec_sramope_tlpriority(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    return dec_regions(node, value, size, SramOpeTlPriority);
}

int pnl_dec_sramope_tlregdisplay(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    return dec_regions(node, value, size, SramOpeTlRegDisp);
}

int pnl_enc_sramope_ShotCut_select_dat(ClientReqData_t* req, CmdData_t** out)
{
    const int g = req->num_arg1;
    // The offset is worked out from g, so the range is tested first: group 11 would start at 1145
    // + 6000 = 7145, which is the key code.
    if (g < 1 || g > 10)
        return -1;
    // A group takes 600 bytes, fifteen entries of 40. Shortcut 3 of group 2 is at 1145 + 600 + 80
    // = 1825.
    const int base = kShortcut + (g - 1) * 600;
    if (is_read(req->cmdid)) {
        // The group is read as fifteen messages, one per entry, so that each answer covers exactly
        // one whole shortcut name.
        for (int s = 0; s < 15; ++s)
            item_msg(req, out, ope(base + 40 * s), 40, nullptr);
        return 0;
    }
    if (!is_write(req->cmdid))
        return -1;
    const char* comma = strchr(req->value, ',');
    int s = (int)number(req->value);
    // A shortcut number of 16 would land on the first entry of the next group, so it is refused
    // before the offset is used.
    if (s < 1 || s > 15) {
        Log_Output(3, kModule, "pnl_enc_sramope_ShotCut_select_dat: illegal shortcut no. [%d]", s);
        return -1;
    }
    uint8_t bytes[40] = {};
    // The name is everything after the first comma, further commas included: "3,A,B" stores "A,B"
    // in shortcut 3. A value with a number and no comma blanks the entry.
    if (comma)
        pad(bytes, sizeof bytes, comma + 1);
    SramShortcutName_t& e = SramOpeShortcutName_Select[g - 1][s - 1];
    ope_write(req, out, base + 40 * (s - 1), bytes, 40, e.v, &e.h);
    return 0;
}

int pnl_dec_sramope_ShotCut_select_dat(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    empty(value, size);
    if (!node || node->num_arg1 < 1 || node->num_arg1 > 10)
        return 0;
    for (int s = 0; s < 15; ++s) {
        SramShortcutName_t& e = SramOpeShortcutName_Select[node->num_arg1 - 1][s];
        if (!qualifies_counted(e.h))
            continue;
        char text[64];
        // The longest line, "15," and 40 characters, fits the buffer with its NUL. The node's path
        // names the group, so the line itself carries only the shortcut number.
        snprintf(text, sizeof text, "%d,%s", s + 1, field_text(e.v, 40).c_str());
        queue_to_clients(node, text);
        // As in the region lists, the line is queued here and not returned, so this is where its
        // mark is counted down.
        count_down(e.h);
    }
    return 0;
}

// ---------------------------------------------------------------- system items

int pnl_enc_sramsys_file_autoconvert(ClientReqData_t* req, CmdData_t** out)
{
    // The value is converted for reads as well, which does no harm: enc_sys() drops the byte when
    // the request is a read.
    uint8_t b = (uint8_t)number(req->value);
    return enc_sys(req, out, kFileAutoConvert, 1, &b);
}

int pnl_enc_sramsys_nfs_enable(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t b = (uint8_t)number(req->value);
    return enc_sys(req, out, kNfsEnable, 1, &b);
}

int pnl_enc_sramsys_fm_dataport_disable(ClientReqData_t* req, CmdData_t** out)
{
    const int swr = req->num_arg1;
    // The SWR number is added straight to an offset, so other numbers must be stopped here: 0
    // would reach the auto convert byte at 640 and 3 the NFS enable byte at 643.
    if (swr != 1 && swr != 2)
        return -1;
    // Reads must not go through the parsing below, which would refuse a request that has no "a,b"
    // value. An id that is neither read nor write gets -1 from enc_sys().
    if (!is_write(req->cmdid))
        return enc_sys(req, out, kFileAutoConvert + swr, 1, nullptr);
    const char* s = req->value;
    char* end;
    long a = strtol(s, &end, 10);
    bool ok = end != s && *end == ',';
    long b = ok ? strtol(end + 1, &end, 10) : -1;
    // Both parts must be 0 or 1. A missing comma sets b to -1 and is refused by the first test,
    // with nothing queued.
    if (!ok || (a != 0 && a != 1) || (b != 0 && b != 1)) {
        Log_Output(3, kModule, "pnl_enc_sramsys_fm_dataport_disable: illegal value [%.40s].", s);
        return -1;
    }
    // Two settings share the byte, the first in bit 0 and the second in bit 7: "0,1" becomes 128
    // and "1,1" becomes 129. The decoder takes them apart again.
    uint8_t v = (uint8_t)(a + 128 * b);
    return enc_sys(req, out, kFileAutoConvert + swr, 1, &v);
}

int pnl_enc_sramsys_nfs_server(ClientReqData_t* req, CmdData_t** out)
{
    // 17 is the full field size; enc_nfs_text() keeps the last byte for the NUL. The decoder must
    // be given the same size, since it tells an unterminated text by it.
    return enc_nfs_text(req, out, kNfsServer, 17, "pnl_enc_sramsys_nfs_server");
}

int pnl_enc_sramsys_nfs_mountpoint(ClientReqData_t* req, CmdData_t** out)
{
    return enc_nfs_text(req, out, kNfsMountPoint, 32, "pnl_enc_sramsys_nfs_mountpoint");
}

int pnl_enc_sramsys_nfs_mountoption(ClientReqData_t* req, CmdData_t** out)
{
    return enc_nfs_text(req, out, kNfsMountOption, 32, "pnl_enc_sramsys_nfs_mountoption");
}

int pnl_enc_sramsys_file_load_lock(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return enc_sys(req, out, kFileLoadLock, 4, nullptr);
    const char* v = req->value;
    uint8_t b[4];
    // Exactly eight hex digits are required, with no prefix or blanks. The array b is filled only
    // after this has passed, so a refused value never reaches the panel.
    bool ok = strlen(v) == 8;
    for (int i = 0; ok && i < 8; ++i)
        ok = isxdigit((unsigned char)v[i]) != 0;
    if (!ok) {
        Log_Output(3, kModule, "pnl_enc_sramsys_file_load_lock: illegal value [%.40s].", v);
        return -1;
    }
    for (int i = 0; i < 4; ++i) {
        // Digits are taken in pairs from the left: "00FF12A0" becomes the bytes 00 FF 12 A0, in
        // the order the decoder prints them.
        char pair[3] = {v[2 * i], v[2 * i + 1], 0};
        b[i] = (uint8_t)strtoul(pair, nullptr, 16);
    }
    return enc_sys(req, out, kFileLoadLock, 4, b);
}

int pnl_dec_sramsys_file_autoconvert(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    return dec_byte(value, size, SramSysFileAutoConvert);
}

int pnl_dec_sramsys_nfs_enable(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    return dec_byte(value, size, SramSysNFS_Enable);
}

int pnl_dec_sramsys_fm_dataport_disable(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (!node || (node->num_arg1 != 1 && node->num_arg1 != 2))
        return empty(value, size);
    const SramByte_t& it = SramSysFM_DataPortDisable[node->num_arg1 - 1];
    if (!qualifies(it.h))
        return empty(value, size);
    char text[16];
    // The reverse of the encoder's packing: a byte of 129 gives "1,1" and 128 gives "0,1".
    snprintf(text, sizeof text, "%d,%d", it.v & 0x7F, it.v >> 7);
    return put_value(value, size, text);
}

int pnl_dec_sramsys_nfs_server(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    return dec_nfs_text(value, size, SramSysNFS_Server.h, SramSysNFS_Server.v, 17,
                        kSramNfsServerDefault);
}

int pnl_dec_sramsys_nfs_mountpoint(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    return dec_nfs_text(value, size, SramSysNFS_MountPoint.h, SramSysNFS_MountPoint.v, 32,
                        kSramNfsMountPointDefault);
}

int pnl_dec_sramsys_nfs_mountoption(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    return dec_nfs_text(value, size, SramSysNFS_MountOption.h, SramSysNFS_MountOption.v, 32,
                        kSramNfsMountOptionDefault);
}

int pnl_dec_sramsys_file_load_lock(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    if (!qualifies(SramSysFileLoadLock.h))
        return empty(value, size);
    const uint8_t* b = SramSysFileLoadLock.v;
    char text[12];
    // Each byte is printed as two digits so that leading zeros stay and the result is always eight
    // characters, the length the encoder demands. Lower-case digits from a client come back in
    // upper case.
    snprintf(text, sizeof text, "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
    return put_value(value, size, text);
}

// The rows of one item each: a setting, not an event.
#define SETUP_ONE_ITEM_DECODERS                                                                    \
    pnl_dec_sramope_scrnsvr, pnl_dec_sramope_touchbuzz, pnl_dec_sramope_tldisppriority,            \
        pnl_dec_sramope_errorstatus, pnl_dec_sramope_autoload, pnl_dec_sramope_vk_pair_assign,     \
        pnl_dec_sramope_direct_recall, pnl_dec_sramope_initial_menu_set,                           \
        pnl_dec_sramope_usb_auto_scan, pnl_dec_sramope_mouse_wheel_direction,                      \
        pnl_dec_sramope_mouse_slider_control, pnl_dec_sramope_regname_display,                     \
        pnl_dec_sramope_unnecessarythumb, pnl_dec_sramope_importpath, pnl_dec_sramope_version,     \
        pnl_dec_sramope_keycode, pnl_dec_sramsys_file_autoconvert, pnl_dec_sramsys_nfs_enable,     \
        pnl_dec_sramsys_fm_dataport_disable, pnl_dec_sramsys_nfs_server,                           \
        pnl_dec_sramsys_nfs_mountpoint, pnl_dec_sramsys_nfs_mountoption,                           \
        pnl_dec_sramsys_file_load_lock

// The one-item decoders give a value only while their item is marked, and the item is the one
// their block's read reaches: the tally pass leaves their blocks alone while it is not. The
// region and shortcut lists read many items, each one their block's read reaches, and send only
// the marked ones: they are passed over alike while none is marked.
static TallyGatedDecoders gSetupItemsGated({
    pnl_dec_sramope_tlpriority, pnl_dec_sramope_tlregdisplay, pnl_dec_sramope_ShotCut_select_dat,
    pnl_dec_sramope_color_select_dat, pnl_dec_sramope_GroupName_select_dat,
    SETUP_ONE_ITEM_DECODERS});

// A one-item row's answer that brings its value again (a read another client's subscription
// asked for) goes only to the clients that do not hold it. The region and shortcut lists send
// their marked entries themselves, each once.
static TallyStateDecoders gSetupItemsState({SETUP_ONE_ITEM_DECODERS});
#undef SETUP_ONE_ITEM_DECODERS

// ---------------------------------------------------------------- rows

namespace {


// The leaf's name and its num_arg1 are the same number. The encoder finds it in the request and
// the decoder in the node, so one pair of functions serves all twelve colours.
#define COLOR(n) PNL_PAIR(#n, CW(CW_NUMARG1, n), 0, 0, sramope_color_select_dat)
const CmdArg_t kColorRows[] = {
    COLOR(1), COLOR(2), COLOR(3), COLOR(4), COLOR(5), COLOR(6),
    COLOR(7), COLOR(8), COLOR(9), COLOR(10), COLOR(11), COLOR(12), CMDARG_END,
};
#undef COLOR
#define GROUP(n) PNL_PAIR(#n, CW(CW_NUMARG1, n), 0, 0, sramope_GroupName_select_dat)
const CmdArg_t kGroupRows[] = {
    GROUP(1), GROUP(2), GROUP(3), GROUP(4), GROUP(5),
    GROUP(6), GROUP(7), GROUP(8), GROUP(9), GROUP(10), CMDARG_END,
};
#undef GROUP
// Here the number is the group; the shortcut within it travels in the value, as in "3,name".
#define SHORTCUT(n) PNL_PAIR(#n, CW(CW_NUMARG1, n), 0, 0, sramope_ShotCut_select_dat)
const CmdArg_t kShortcutRows[] = {
    SHORTCUT(1), SHORTCUT(2), SHORTCUT(3), SHORTCUT(4), SHORTCUT(5),
    SHORTCUT(6), SHORTCUT(7), SHORTCUT(8), SHORTCUT(9), SHORTCUT(10), CMDARG_END,
};
#undef SHORTCUT

// The names are the path texts by which clients address a setting, such as "Info@Operation Setup
// Data@Version", so changing one changes the interface. The version's encoder is declared with the
// image functions, and only its decoder is defined here.
const CmdArg_t kOpeRows[] = {
    PNL_PAIR("Screen Saver", 0, 0, 0, sramope_scrnsvr),
    PNL_PAIR("Import Path", 0, 0, 0, sramope_importpath),
    PNL_PAIR("Touch Buzz", 0, 0, 0, sramope_touchbuzz),
    PNL_PAIR("Timeline Display Priority", 0, 0, 0, sramope_tldisppriority),
    PNL_PAIR("Error Status", 0, 0, 0, sramope_errorstatus),
    PNL_PAIR("Version", 0, 0, 0, sramope_version),
    PNL_PAIR("Timeline Region Priority", 0, 0, 0, sramope_tlpriority),
    PNL_PAIR("Timeline Region Display", 0, 0, 0, sramope_tlregdisplay),
    PNL_PAIR("Auto Load", 0, 0, 0, sramope_autoload),
    PNL_PAIR("V/K Pair Assign", 0, 0, 0, sramope_vk_pair_assign),
    MENU_NODE("Color Select", 0, kColorRows),
    PNL_PAIR("Direct Recall", 0, 0, 0, sramope_direct_recall),
    MENU_NODE("Group Name", 0, kGroupRows),
    MENU_NODE("Shortcut Name", 0, kShortcutRows),
    PNL_PAIR("SRAM Map KeyCode", 0, 0, 0, sramope_keycode),
    PNL_PAIR("Initial Menu Set", 0, 0, 0, sramope_initial_menu_set),
    PNL_PAIR("Usb Auto Scan", 0, 0, 0, sramope_usb_auto_scan),
    PNL_PAIR("Mouse Wheel Direction", 0, 0, 0, sramope_mouse_wheel_direction),
    PNL_PAIR("Mouse Slider Control", 0, 0, 0, sramope_mouse_slider_control),
    PNL_PAIR("Reg Name Display", 0, 0, 0, sramope_regname_display),
    PNL_PAIR("Unnecessary Thumbnail", 0, 0, 0, sramope_unnecessarythumb),
    CMDARG_END,
};

// The number picks the byte at 640 plus 1 or 2 when encoding and the cache entry when decoding; no
// other value is accepted by either.
const CmdArg_t kDataPortRows[] = {
    PNL_PAIR("SWR1", CW(CW_NUMARG1, 1), 0, 0, sramsys_fm_dataport_disable),
    PNL_PAIR("SWR2", CW(CW_NUMARG1, 2), 0, 0, sramsys_fm_dataport_disable),
    CMDARG_END,
};

const CmdArg_t kSysRows[] = {
    PNL_PAIR("File Auto Convert", 0, 0, 0, sramsys_file_autoconvert),
    MENU_NODE("FM Data Port Disable", 0, kDataPortRows),
    PNL_PAIR("NFS Enable", 0, 0, 0, sramsys_nfs_enable),
    PNL_PAIR("NFS Server", 0, 0, 0, sramsys_nfs_server),
    PNL_PAIR("NFS Mount Point", 0, 0, 0, sramsys_nfs_mountpoint),
    PNL_PAIR("NFS Mount Option", 0, 0, 0, sramsys_nfs_mountoption),
    PNL_PAIR("File Load Lock", 0, 0, 0, sramsys_file_load_lock),
    CMDARG_END,
};

// The aid sits on the two set-up nodes: the numbered leaves carry their entry number.
const CmdArg_t kInfoRows[] = {
    MENU_NODE("Operation Setup Data", CW(CW_AID, 18), kOpeRows),
    MENU_NODE("System Setup Data", CW(CW_AID, 18), kSysRows),
    CMDARG_END,
};

// A static object, so its constructor runs at program start and hands over the "Info" rows without
// a call from elsewhere.
TreeArea gPanelSetupItemsArea("Info", kInfoRows);

}  // namespace
