/*
 * Decodes the panel's macro messages of aid 17 and keeps the macro attachment list.
 * panel_dec_macroope hands each message to a fixed table of rows, whose decoders get the command
 * word in cmd and the number of bytes behind it in have. Plain settings live in the table's mirror
 * as a BufHead_t followed by the value, attachments in MacroAttachData. Event lines and the run
 * report are passed on at once and not stored; only the line count per register is remembered
 * between event messages.
 */
#include "bridge/pnl_macro.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/pnl_setup_items.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/sendq.h"

// Unsorted list searched from the front, where the first entry with the same five key bytes
// counts. Register byte 0 marks an entry without an attachment.
MacroAttachEntry_t MacroAttachData[MACRO_ATTACH_ENTRIES];
PnlMacroHooks_t gPnlMacroHooks = {};

namespace {

enum { kAllClearModule = 781, kAttachModule = 782, kTextMax = 1200 };

const char* const kEventPath = "Macro@Reg@On Line Edit@Current Work Register Event Data";

constexpr long kHead = (long)sizeof(BufHead_t);

// Event lines already sent for each register.
uint8_t event_last[MACRO_EVENT_REGISTERS];

// An entry with register 0 but need-send still set is not free: reusing it would overwrite a
// detachment the subscribers have yet to be sent.
bool entry_free(const MacroAttachEntry_t& e)
{
    return e.data[MACRO_ATTACH_KEY] == 0 && !(e.h.flag & BUFHEAD_NEEDSEND);
}

int panel_dec_MacroAllClear(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                            uint8_t* flag, int have)
{
    BufHead_t* h = (BufHead_t*)(mirror + rg.offset);
    uint8_t* v = mirror + rg.offset + kHead;
    if (mode == WR_DATA) {
        if (have < 1) {
            Log_Output(3, kAllClearModule, "panel_dec_MacroAllClear: short message.");
            return 0;
        }
        bufhead_mark_written(h);
        *flag = h->flag;
        v[0] = cmd[2];
        // The subscribers stay; every attachment goes and the panel is asked for the list again.
        for (auto& e : MacroAttachData) {
            // With need-send dropped as well, entry_free accepts every entry straight away, and
            // changes still waiting to be sent for the old list are forgotten.
            e.h.flag = 0;
            memset(e.data, 0, sizeof e.data);
            e.spare = 0;
        }
        if (gPnlMacroHooks.reread)
            gPnlMacroHooks.reread();
        Log_Output(0, kAllClearModule,
                   "panel_dec_MacroAllClear: WR_DATA, base = [%p], offset == [0x%08lX], flag == %u, "
                   "refcount = %d, data = 0x%02X.",
                   (void*)mirror, (unsigned long)rg.offset, h->flag, h->refcount, v[0]);
        return 1;
    }
    if (mode == RD_DATA) {
        *flag = h->flag;
        cmd[2] = v[0];
        return 1;
    }
    // Mode 11 and modes above SUB_SENDCOUNT leave the head untouched, yet the value's width is
    // still returned.
    if (mode != 11 && mode <= SUB_SENDCOUNT)
        bufhead_apply(mode, h, flag, SUB_SENDCOUNT);
    return 1;
}

int panel_dec_MacroAttach(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t* flag,
                          int have)
{
    const uint8_t* rec = cmd + 2;
    if (mode == WR_DATA) {
        if (have < MACRO_ATTACH_DATA) {
            Log_Output(3, kAttachModule, "panel_dec_MacroAttach: WR_DATA, short message [%d].", have);
            return 0;
        }
        // Called before the list is changed, so a callback that looks into MacroAttachData still
        // finds the previous attachment.
        if (gPnlMacroHooks.attach_changed)
            gPnlMacroHooks.attach_changed(rec[0]);
        int free_at = -1, target = -1;
        for (int i = 0; i < MACRO_ATTACH_ENTRIES; ++i) {
            const MacroAttachEntry_t& e = MacroAttachData[i];
            if (free_at < 0 && entry_free(e))
                free_at = i;
            if (memcmp(e.data, rec, MACRO_ATTACH_KEY) == 0) {
                // A matching entry without an attachment gives way to the first free one. free_at
                // is never above i here, so a later read, which stops at the first match, finds
                // the new record. With a free entry 3 and a detached match at 8, the write goes to
                // 3.
                target = e.data[MACRO_ATTACH_KEY] == 0 && free_at >= 0 ? free_at : i;
                break;
            }
        }
        // A new key takes the first free entry; with none left the write is refused with -1 and
        // the list stays as it was.
        if (target < 0)
            target = free_at;
        if (target < 0) {
            Log_Output(3, kAttachModule, "panel_dec_MacroAttach: WR_DATA, Error of Buffer Address !");
            return -1;
        }
        MacroAttachEntry_t& e = MacroAttachData[target];
        bufhead_mark_written(&e.h);
        memcpy(e.data, rec, MACRO_ATTACH_DATA);
        *flag = e.h.flag;
        Log_Output(0, kAttachModule,
                   "panel_dec_MacroAttach: WR_DATA, entry [%d], flag == %u, refcount = %d, data = "
                   "[%02X][%02X][%02X][%02X][%02X][%02X][%02X].",
                   target, e.h.flag, e.h.refcount, rec[0], rec[1], rec[2], rec[3], rec[4], rec[5],
                   rec[6]);
        return MACRO_ATTACH_DATA;
    }
    if (mode == RD_DATA) {
        if (have < MACRO_ATTACH_KEY) {
            Log_Output(3, kAttachModule, "panel_dec_MacroAttach: RD_DATA, short message [%d].", have);
            return 0;
        }
        // A hit returns all seven bytes, key included. A miss is no error: the key stays in the
        // message and register and timing read as 0, meaning no attachment.
        for (const auto& e : MacroAttachData)
            if (memcmp(e.data, rec, MACRO_ATTACH_KEY) == 0) {
                *flag = e.h.flag;
                memcpy(cmd + 2, e.data, MACRO_ATTACH_DATA);
                return MACRO_ATTACH_DATA;
            }
        *flag = BUFHEAD_NEEDSEND;
        cmd[2 + MACRO_ATTACH_KEY] = 0;
        cmd[3 + MACRO_ATTACH_KEY] = 0;
        Log_Output(0, kAttachModule, "panel_dec_MacroAttach: RD_DATA, Not Matching!");
        return MACRO_ATTACH_DATA;
    }
    // The key is not looked at here: a head mode applies to all entries, so a subscription covers
    // the whole list.
    if (mode != 11 && mode <= SUB_SENDCOUNT)
        for (auto& e : MacroAttachData)
            bufhead_apply(mode, &e.h, flag, SUB_SENDCOUNT);
    return MACRO_ATTACH_DATA;
}

// After the command word: register (16-bit), part, one unused byte, text length (32-bit), line
// count (16-bit), the text. Only the bytes the message holds are read, whatever the length says.
int panel_dec_macro_eventdata(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t*,
                              int have)
{
    if (mode != WR_DATA)
        return 0;
    if (have < 10) {
        Log_Output(3, kAttachModule, "panel_dec_macro_eventdata: short message [%d].", have);
        return 0;
    }
    int reg = be16(cmd + 2), part = cmd[4];
    // The cast comes before the shift because a 16-bit value would otherwise be promoted to a
    // signed int and could be shifted into its sign bit.
    uint32_t textlen = (uint32_t)be16(cmd + 6) << 16 | be16(cmd + 8);
    int lines = 0;
    char buf[64];
    if (textlen == 0) {
        snprintf(buf, sizeof buf, "%d,0,", reg);
        panel_dec_macro_eventdata_addqueue(buf);
        return 0;
    }
    if (reg >= MACRO_EVENT_REGISTERS)
        return 0;
    // Parts 0 and 1 start the numbering anew and later parts continue it. A part 1 of three lines
    // goes out as 0, 1 and 2 and leaves 3 here; a part 2 of two lines then goes out as 3 and 4.
    if (part == 0 || part == 1)
        event_last[reg] = 0;
    // have counts from the command word's end: the text starts 10 bytes later.
    size_t avail = (size_t)(have - 10);
    lines = be16(cmd + 10);
    const char* text = (const char*)cmd + 12;
    size_t end = textlen < avail ? textlen : avail;
    size_t pos = 0;
    for (int i = 0; i < lines && pos < end; ++i) {
        size_t start = pos;
        while (pos < end && text[pos] != '\r' && text[pos] != '\n')
            ++pos;
        size_t n = pos - start;
        std::string line;
        // Lines of up to 1023 bytes pass. With register and line number in front they stay below
        // kTextMax, so the queueing does not cut them.
        if (n >= MACRO_EVENT_LINE_MAX)
            line = "(This line is too long to display)";
        else
            line.assign(text + start, n);
        std::string out = std::to_string(reg) + "," + std::to_string(event_last[reg] + i) + "," + line;
        panel_dec_macro_eventdata_addqueue(out.c_str());
        // Taking the whole run of CR and LF makes a CR LF pair count as one line end.
        while (pos < end && (text[pos] == '\r' || text[pos] == '\n'))
            ++pos;
    }
    event_last[reg] = (uint8_t)(event_last[reg] + lines);
    return 0;
}

int panel_dec_menumacrorun(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t*,
                           int have)
{
    // The byte is signed: 0xFF is reported as -1.
    if (mode == WR_DATA && have >= 1)
        send_menumacroreport((int8_t)cmd[2]);
    return 0;
}

// The attachment list and the two events keep nothing in the table's mirror.
const PnlRowSpec_t kMacroRows[] = {
    {0x0000, panel_dec_MacroAllClear, 1, 1},
    {0x0002, panel_dec_MacroAttach, 0, 0},
    {0x0003, panel_dec_short, 1, 2},
    {0x0004, panel_dec_byte, 1, 1},
    {0x0005, panel_dec_short, 1, 2},
    {0x0006, panel_dec_long, 1, 4},
    {0x000A, panel_dec_long, 1, 4},
    {0x000C, panel_dec_byte, 1, 1},
    {0x000D, panel_dec_byte, 1, 1},
    {0x000E, panel_dec_macro_eventdata, 0, 0},
    {0x000F, panel_dec_data13, 1, 13},
    {0x0010, panel_dec_menumacrorun, 0, 0},
};
constexpr int kRows = (int)(sizeof kMacroRows / sizeof kMacroRows[0]);
static_assert(kRows == 12, "macro operation rows");

PnlLaidOutTable& table()
{
    // Built on the first call and kept, so dispatch and clear work on the same mirror.
    static PnlLaidOutTable t(kMacroRows, kRows);
    return t;
}

}  // namespace

void panel_dec_macro_eventdata_addqueue(const char* text)
{
    char line[kTextMax + 128];
    int n = snprintf(line, sizeof line, "%s#%.*s\r\n", kEventPath, kTextMax, text);
    if (n < 0)
        return;
    // snprintf returns the length it wanted, not what it wrote; the limit keeps n within the
    // buffer.
    if (n >= (int)sizeof line)
        n = (int)sizeof line - 1;
    for (int cid = 0; cid < 32; ++cid)
        if (MacroEventData_cid & (1u << cid))
            ifd_queue_client_text(cid, line, n);
}

int panel_dec_macroope(int mode, uint8_t* msg)
{
    return table().dispatch(mode, msg);
}

void panel_macro_clear()
{
    table().clear();
    // Unlike the panel's all clear, this zeroes the heads too, so the subscribers' counts go with
    // the attachments.
    memset(MacroAttachData, 0, sizeof MacroAttachData);
    memset(event_last, 0, sizeof event_last);
}
