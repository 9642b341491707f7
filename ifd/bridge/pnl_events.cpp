/*
 * Handles panel messages that report events, and keeps two small items, the page text and the
 * channel assignment. panel_event_handler picks the function by aid. File transfer and device
 * operation events pass through event_start, which forwards the message to the helper, and then
 * end in a call through gPnlEventHooks or a status report. The two items carry a BufHead_t: writes
 * and reads are handled in their own functions, the other supported modes go through head_op. Page
 * texts that a new write would overtake are queued in gPageEarlier until the item no longer waits
 * for a subscriber.
 */
#include "bridge/pnl_events.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_timeline.h"
#include "core/bytes.h"
#include "core/daemon.h"
#include "core/editor.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/qumo_link.h"

namespace {
enum {
    kPageModule = 770,
    kOperateModule = 771,
    kFilexferModule = 772,
    kChannelModule = 773,
    kFtpModule = 2168,
};
enum { kPageText = 256, kPanelLogSize = 2048, kPageEarlierMax = 32 };

// These defaults let the handlers call a hook without testing for null. Those that answer for an
// operation return -1, so an event nobody is waiting for comes back as not handled.
int no_status(int) { return -1; }
int no_upload(int, int) { return -1; }
int no_block(int, int, const uint8_t*) { return -1; }
int no_progress(int, int) { return -1; }
int no_registers(const uint8_t*) { return 0; }
void no_rebuild(int) {}

// The order must follow the members of PnlEventHooks; several have the same signature, so a
// swapped pair would still compile.
const PnlEventHooks kNothingInHand = {no_status, no_upload,   no_block,      no_status,
                                      no_progress, no_status, no_registers, no_rebuild};

#pragma pack(push, 1)
struct PageItem {
    BufHead_t h;
    char text[kPageText];
};
#pragma pack(pop)
// Host order: reference local, selected local, reference global, selected global.
struct ChannelItem {
    BufHead_t h;
    uint16_t ref_local, sel_local, ref_global, sel_global;
};
// Holds only the latest text, always terminated; page_keep_earlier saves the one before it when
// needed.
PageItem gPage;
// The page switch texts that came before the item's own while it had not yet reached every
// subscriber, oldest first: a tally pass sends them ahead of the item's text, so a page
// request followed by another page switch within one pass is not lost.
std::vector<std::string> gPageEarlier;
// Both pairs of words share one head, so its flag does not tell whether the reference or the
// selected channel was written.
ChannelItem gChannel;
// Scratch space that each panel log message overwrites, so nothing may keep a pointer into it.
char gPanelLog[kPanelLogSize];

// The count starts at msg[4], so a length of 3 just reaches the action byte msg[6].
int length_of(const uint8_t* msg) { return be16(msg + 2); }

void head_op(int mode, BufHead_t* h, uint8_t* flag)
{
    bufhead_apply(mode > SUB_SENDCOUNT ? -1 : mode, h, flag, SUB_SENDCOUNT);
}

// An event of length `length` for handler fn needs `need` bytes after the count field; false
// after the log line.
bool long_enough(const char* fn, int module, int length, int need)
{
    // need is the index of the last byte read minus 3: a handler that reads up to msg[9] asks for
    // 6, one that reads up to msg[10] asks for 7.
    if (length >= need)
        return true;
    Log_Output(3, module, "%s: message of [%d] bytes too short, [%d] needed.", fn, length, need);
    return false;
}

// Aids 1, 6 and 21 outside mode 6.
int unsupported_mode(const char* fn, int module, int mode)
{
    Log_Output(0, module, "%s: no support for mode = %d.", fn, mode);
    return -1;
}

// The start of aids 1, 6 and 21: mode 6 only, an action byte, and the whole message to the
// file-access helper first, whatever the action. The message's length, or -1.
int event_start(const char* fn, int module, int mode, const uint8_t* msg,
                int (*to_helper)(const uint8_t*))
{
    if (mode != WR_DATA)
        return unsupported_mode(fn, module, mode);
    int length = length_of(msg);
    if (!long_enough(fn, module, length, 3))
        return -1;
    // The helper's result is dropped, so the local handling goes on whatever it returns. A message
    // too short to hold an action byte is not forwarded.
    to_helper(msg);
    return length;
}

int unsupported_action(const char* fn, int module, int action)
{
    Log_Output(0, module, "%s: no support for action parameter = %d.", fn, action);
    return -1;
}

int panel_dec_fileprocessprogress(const uint8_t* msg)
{
    char text[16];
    // Each 16-bit word prints as exactly four digits: bytes 00 0A 01 00 give "000A,0100", nine
    // characters and the terminator. The caller has checked that msg[10] exists.
    snprintf(text, sizeof text, "%04X,%04X", be16(msg + 7), be16(msg + 9));
    send_statusreport(14, 0, text);
    return 0;
}

// Stores the words of one kind; 1 when they changed, 0 when not.
int store_channel(uint16_t* local, uint16_t* global, uint16_t g, uint16_t l)
{
    // The parameters come as global before local, the order in the message, while the pointers
    // come local first. The result decides whether the caller runs the tally hook.
    if (*global == g && *local == l)
        return 0;
    *global = g;
    *local = l;
    return 1;
}
}  // namespace

// The handlers call through this table without a null test, so every member must point at a
// function at all times.
PnlEventHooks gPnlEventHooks = kNothingInHand;

void pnl_reset_event_hooks() { gPnlEventHooks = kNothingInHand; }

void panel_events_clear()
{
    // Zeroing the items clears their heads too, so the need-send flag, send count and refcount are
    // gone and page_waiting turns false. The log buffer is left out, since each message fills it
    // afresh.
    memset(&gPage, 0, sizeof gPage);
    gPageEarlier.clear();
    memset(&gChannel, 0, sizeof gChannel);
}

int panel_dec_filexfer(int mode, uint8_t* msg)
{
    static const char fn[] = "panel_dec_filexfer";
    int length = event_start(fn, kFilexferModule, mode, msg, ifd_send_pnl_process_filexfer_to_qum);
    if (length < 0)
        return -1;
    int action = msg[6];
    switch (action) {
    case 1: {
        if (!long_enough(fn, kFilexferModule, length, 4))
            return -1;
        int status = msg[7];
        // The status only chooses the log level; the hook receives it in either case and its
        // result becomes the handler's.
        if (status == 0)
            Log_Output(0, kFilexferModule,
                       "panel_dec_filexfer: FILE DOWNLOAD READY, status = [%d], ENC_FX_Ok.", status);
        else
            Log_Output(3, kFilexferModule,
                       "panel_dec_filexfer: FILE DOWNLOAD READY, error might occur, status = [%d].",
                       status);
        return gPnlEventHooks.filexfer_ready(status);
    }
    case 17:
        if (!long_enough(fn, kFilexferModule, length, 6))
            return -1;
        return gPnlEventHooks.fileupload_ready(msg[7], be16(msg + 8));
    case 19:
        // The block's data is what the message holds after the block number, never more.
        if (!long_enough(fn, kFilexferModule, length, 5))
            return -1;
        // Five counted bytes come before the data, msg[4] to msg[8], so a length of 133 gives 128
        // data bytes from msg[9]. A length of 5 gives an empty block, which still reaches the
        // hook.
        return gPnlEventHooks.fileupload_block(be16(msg + 7), length - 5, msg + 9);
    default:
        return unsupported_action(fn, kFilexferModule, action);
    }
}

int panel_dec_operatedevice(int mode, uint8_t* msg)
{
    static const char fn[] = "panel_dec_operatedevice";
    int length =
        event_start(fn, kOperateModule, mode, msg, ifd_send_pnl_process_operatedevice_to_qum);
    if (length < 0)
        return -1;
    int action = msg[6];
    switch (action) {
    case 1: {
        if (!long_enough(fn, kOperateModule, length, 6))
            return -1;
        // The status is at msg[9] here, two bytes further on than in panel_dec_filexfer.
        int status = msg[9];
        // A status outside this list is logged at level 3 but still passed to the hook, so a
        // waiting operation is told of its end.
        bool ok = status == 0 || status == 1 || status == 16 || status == 17 || status == 18;
        if (ok)
            Log_Output(0, kOperateModule,
                       "panel_dec_operatedevice: FILE DOWNLOAD READY, status = [%d], ENC_FX_Ok.",
                       status);
        else
            Log_Output(3, kOperateModule,
                       "panel_dec_operatedevice: FILE DOWNLOAD READY, unexpected status = [%d], "
                       "ENC_FX_Ok.",
                       status);
        return gPnlEventHooks.operatedevice_finished(status);
    }
    case 2: {
        if (!long_enough(fn, kOperateModule, length, 7))
            return -1;
        // The hook runs before the log line, so its result is held in r until the line is out.
        int r = gPnlEventHooks.operatedevice_status(msg[9], msg[10]);
        Log_Output(0, kOperateModule, "panel_dec_operatedevice: Progress [%d / %d].", msg[9],
                   msg[10]);
        return r;
    }
    case 3:
        if (!long_enough(fn, kOperateModule, length, 7))
            return -1;
        return panel_dec_fileprocessprogress(msg);
    default:
        return unsupported_action(fn, kOperateModule, action);
    }
}

int panel_dec_filexfer_via_ftp(int mode, uint8_t* msg)
{
    static const char fn[] = "panel_dec_filexfer_via_ftp";
    int length = event_start(fn, kFtpModule, mode, msg, ifd_send_pnl_process_file_viaFTP_to_qum);
    if (length < 0)
        return -1;
    // Action 1 is the only one known here. Any other is refused, though event_start has already
    // forwarded the message by then.
    int action = msg[6];
    if (action != 1)
        return unsupported_action(fn, kFtpModule, action);
    if (!long_enough(fn, kFtpModule, length, 4))
        return -1;
    int status = msg[7];
    Log_Output(status != 0 ? 3 : 0, kFtpModule,
               "panel_dec_filexfer_via_ftp: FILEXFER_VIA_FTP_END, status = [%d], ENC_FX_Ok.", status);
    return gPnlEventHooks.filexferviaftp_end(status);
}

int panel_dec_errormessage(int mode, uint8_t* msg)
{
    if (mode != WR_DATA)
        return -1;
    if (!long_enough("panel_dec_errormessage", 0, length_of(msg), 4))
        return -1;
    int code = be16(msg + 6);
    // Code 0 sets the boot mark and is then reported like any other code.
    if (code == 0)
        Pnl2ndboot = 1;  // the panel reports its second boot
    send_statusreport(8, code, nullptr);
    return 0;
}

int panel_dec_panellog(int mode, uint8_t* msg)
{
    if (mode != WR_DATA)
        return -1;
    int length = length_of(msg);
    if (!long_enough("panel_dec_panellog", 0, length, 7))
        return -1;
    // The cast to uint32_t comes before the shift, so a high word of 0x8000 or more does not
    // overflow an int. Words 0x0001 and 0x0302 give 66306.
    long module = (long)((uint32_t)be16(msg + 6) << 16 | be16(msg + 8));
    int level = msg[10];
    // Seven counted bytes, msg[4] to msg[10], come before the text, so a length of 7 means an
    // empty text.
    int n = length - 7;
    // A text longer than the buffer is cut to it.
    if (n > kPanelLogSize - 1)
        n = kPanelLogSize - 1;
    // The text in the message needs no terminator, because exactly n bytes are copied and the zero
    // is added after them; the cut above leaves room for it.
    memcpy(gPanelLog, msg + 11, (size_t)n);
    gPanelLog[n] = '\0';
    // The panel's text is data: never a format.
    Log_Output(level, (int)module, "%s", gPanelLog);
    printf("panel_dec_panellog: level = %d, index = %ld, length = %d, message = [%s].\n", level,
           module, n, gPanelLog);
    return 0;
}

int panel_dec_piecmd(int mode, uint8_t* msg)
{
    if (mode != WR_DATA)
        return -1;
    return read_pie_command(msg);
}

namespace {
// Whether the item's text has still to reach a subscriber.
bool page_waiting() { return (gPage.h.flag & BUFHEAD_NEEDSEND) && gPage.h.sendcount > 0; }

// Before a new text takes the item: the one there goes with those before it when a subscriber
// still has to get it, else they have all gone.
void page_keep_earlier()
{
    if (!page_waiting()) {
        gPageEarlier.clear();
        return;
    }
    // At most 32 texts are kept. When the list is full the oldest gives way, so the newest page
    // requests survive and the order stays the same.
    if (gPageEarlier.size() >= (size_t)kPageEarlierMax) {
        Log_Output(3, kPageModule, "panel_dec_pageswitch: WR_DATA, [%zu] texts not yet sent, [%s] dropped.",
                   gPageEarlier.size(), gPageEarlier.front().c_str());
        gPageEarlier.erase(gPageEarlier.begin());
    }
    gPageEarlier.emplace_back(gPage.text);
}
}  // namespace

int panel_dec_pageswitch(int mode, uint8_t* msg)
{
    int length = length_of(msg);
    uint8_t flag = 0;
    if (mode == WR_DATA) {
        // Two counted bytes, msg[4] and msg[5], come before the text at msg[6].
        int n = length - 2;
        // 255 bytes is the longest text that leaves room for the terminator. A refused write
        // leaves the old text, its head and the queue as they were.
        if (n >= kPageText) {
            Log_Output(3, kPageModule, "panel_dec_pageswitch: WR_DATA, text of [%d] bytes refused.",
                       n);
            return -1;
        }
        // Must come first: it judges by the head as the old text left it, and it copies the old
        // text out of the buffer that memcpy overwrites below.
        page_keep_earlier();
        bufhead_mark_written(&gPage.h);
        memcpy(gPage.text, msg + 6, (size_t)n);
        gPage.text[n] = '\0';
        Log_Output(0, kPageModule, "panel_dec_pageswitch: WR_DATA, flag == %u, refcount = %d, data = [%s].",
                   gPage.h.flag, gPage.h.refcount, gPage.text);
        return gPage.h.flag;
    }
    if (mode == RD_DATA) {
        int n = (int)strnlen(gPage.text, kPageText - 1);
        memcpy(msg + 6, gPage.text, (size_t)n);
        msg[6 + n] = 0;
        // The terminator is written but not counted: a request of length 2 with the text "ABC"
        // comes back with length 5, which ends at the C.
        put_be16(msg + 2, (uint16_t)(length + n));
        Log_Output(0, kPageModule, "panel_dec_pageswitch: RD_DATA, flag == %u, refcount = %d, data = [%s].",
                   gPage.h.flag, gPage.h.refcount, gPage.text);
        return gPage.h.flag;
    }
    // These modes are answered with 0 and leave both the head and the queue alone.
    if (mode > SUB_SENDCOUNT || mode == 11)
        return 0;
    head_op(mode, &gPage.h, &flag);
    // Sent to every subscriber (the pass's last SUB_SENDCOUNT), or no longer to be sent.
    if (!page_waiting())
        gPageEarlier.clear();
    return flag;
}

// To be asked before a head access that ends the waiting, since that access empties the queue.
int panel_pageswitch_earlier_count() { return (int)gPageEarlier.size(); }

// Index 0 is the oldest text. The pointer leads into the queue itself, so it is good only until a
// page write, a head access or panel_events_clear changes the queue.
const char* panel_pageswitch_earlier(int i)
{
    return i >= 0 && i < (int)gPageEarlier.size() ? gPageEarlier[(size_t)i].c_str() : nullptr;
}

int panel_dec_fxuchannelinfo(int mode, uint8_t* msg)
{
    int length = length_of(msg);
    // The kind byte msg[6] is read in every mode, so this check comes before any mode is looked
    // at.
    if (length <= 2) {
        Log_Output(0, kChannelModule, "panel_dec_fxuchannelinfo: Illegal BC = [%u].", (unsigned)length);
        return -1;
    }
    // The low seven bits give the kind and the top bit marks a setting: 0x81 is a setting for kind
    // 1, 0x80 one for kind 0.
    int kind = msg[6] & 0x7F;
    bool setting = (msg[6] & 0x80) != 0;
    uint8_t flag = 0;
    if (mode == WR_DATA) {
        // Both channel words must be there.
        if (length <= 6) {
            Log_Output(0, kChannelModule, "panel_dec_fxuchannelinfo: Illegal BC = [%u].",
                       (unsigned)length);
            return -1;
        }
        // The global word comes first in the message. The second word ends at msg[10], which is
        // why a length of at least 7 was required.
        uint16_t g = be16(msg + 7), l = be16(msg + 9);
        if (kind == 1) {
            if (!setting)
                Log_Output(3, kChannelModule,
                           "panel_dec_fxuchannelinfo: ENC_CA_RefChannel, does not support Query.");
            // The head is marked on this write even when the words are the same as before; only
            // the tally hook depends on a change.
            bufhead_mark_written(&gChannel.h);
            if (store_channel(&gChannel.ref_local, &gChannel.ref_global, g, l))
                gPnlEventHooks.fxuch_assign_tally(1);
            else if (log_get_loglevel() <= 0)
                printf("RefCH: was NOT CHANGED.\n");
        } else if (kind == 0) {
            // Without the top bit nothing is stored, and the flag goes back as it stands.
            if (!setting) {
                Log_Output(3, kChannelModule,
                           "panel_dec_fxuchannelinfo: ENC_CA_SelChannel, does not support Query.");
                return gChannel.h.flag;
            }
            bufhead_mark_written(&gChannel.h);
            if (store_channel(&gChannel.sel_local, &gChannel.sel_global, g, l))
                gPnlEventHooks.fxuch_assign_tally(0);
            else if (log_get_loglevel() <= 0)
                printf("SelCH: was NOT CHANGED.\n");
        }
        return gChannel.h.flag;
    }
    if (mode == RD_DATA) {
        // A read of an unknown kind is refused, while a write of one changes nothing and returns
        // the flag.
        if (kind > 1)
            return -1;
        uint16_t g = kind ? gChannel.ref_global : gChannel.sel_global;
        uint16_t l = kind ? gChannel.ref_local : gChannel.sel_local;
        put_be16(msg + 7, g);
        put_be16(msg + 9, l);
        // The length covers both words written.
        put_be16(msg + 2, (uint16_t)(7));
        return gChannel.h.flag;
    }
    if (mode > SUB_SENDCOUNT || mode == 11)
        return 0;
    head_op(mode, &gChannel.h, &flag);
    return flag;
}

// An aid without an event handler gives null, so the caller has to test the result before calling
// it.
PnlEventFunc panel_event_handler(int aid)
{
    switch (aid) {
    case 1: return panel_dec_filexfer;
    case 5: return panel_dec_pageswitch;
    case 6: return panel_dec_operatedevice;
    case 7: return panel_dec_errormessage;
    case 8: return panel_dec_fxuchannelinfo;
    case 16: return panel_dec_panellog;
    case 21: return panel_dec_filexfer_via_ftp;
    case 0x1000: return panel_dec_timeline;
    case 0xF000: return panel_dec_piecmd;
    default: return nullptr;
    }
}
