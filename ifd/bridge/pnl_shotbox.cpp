// Shotbox and multi-selection snapshot registers (see pnl_shotbox.h). The items live in a
// mirror of their own, laid out as the dispatch tables' regions say; every item is a head and
// its value. The decoders get the message from its command word: shotbox [cmd][register, 16-bit]
// [value], multi-selection [cmd][kind][register, 16-bit][value].
#include "bridge/pnl_shotbox.h"

#include <cstring>

#include "bridge/access.h"
#include "core/log.h"
#include "core/util.h"

// Change marks of the three register lists: an accepted write in register_value sets the mark of
// its list to 1, and panel_shotbox_clear puts them back to 0. A write of the multi-selection
// current register leaves them alone.
int32_t IsShotboxRegChangedAll = 0;
int32_t IsMasterSnapshotRegChangedAll = 0;
int32_t IsMasterEffectRegChangedAll = 0;

namespace {
// Steps with the marks but is not reset by panel_shotbox_clear, so two readings can be compared to
// learn of writes in between even after a mark went back to 0.
uint64_t gRegisterWrites = 0;

constexpr long kHead = (long)sizeof(BufHead_t);
// Distance from one item to the next: the head plus the bytes kept.
constexpr long item(long width) { return kHead + width; }

// Shotbox registers 0 to 99 (0 unused), then the option bytes and the current register.
constexpr long kSbLabel = 0;
// A region starts where the one before it ends. Slot 0 is laid out too, so sb_dec can multiply by
// the register number without subtracting 1.
constexpr long kSbAttr = kSbLabel + 100 * item(SHOTBOX_LABEL + 1);
constexpr long kSbContents = kSbAttr + 100 * item(1);
constexpr long kSbOption3 = kSbContents + 100 * item(SHOTBOX_CONTENTS);
constexpr long kSbOption4 = kSbOption3 + item(1);
constexpr long kSbOption5 = kSbOption4 + item(1);
constexpr long kSbCurrent = kSbOption5 + item(1);
constexpr long kSbSize = kSbCurrent + item(2);
// Multi-selection registers, one block a kind.
constexpr long kMsLabel = 0;
constexpr long kMsAttr = kMsLabel + MS_REGISTERS * item(SHOTBOX_LABEL + 1);
constexpr long kMsContents = kMsAttr + MS_REGISTERS * item(1);
constexpr long kMsCurrent = kMsContents + MS_REGISTERS * item(MS_CONTENTS);
// Size of one kind's block. The row offsets below are those of kind 0; the decoders add kind *
// kMsKind to reach the same region of kind 1.
constexpr long kMsKind = kMsCurrent + item(2);
constexpr long kMsSize = 2 * kMsKind;

uint8_t ShotboxBuf[kSbSize];
uint8_t MsSnapshotBuf[kMsSize];

// The offsets here and the strides the decoders take from their Form must agree: the label region
// is cut in items of head + 9 bytes, just as item(stored) gives in sb_dec.
const PnlTblRow_t Pnltbl_Shotbox[] = {
    {0x0000, panel_dec_sblabel, {kSbLabel, 100}},
    {0x0001, panel_dec_sbbyte, {kSbAttr, 100}},
    {0x0002, panel_dec_sbcontents, {kSbContents, 100}},
    {0x0003, panel_dec_byte, {kSbOption3, 1}},
    {0x0004, panel_dec_byte, {kSbOption4, 1}},
    {0x0005, panel_dec_byte, {kSbOption5, 1}},
    {0x0006, panel_dec_short, {kSbCurrent, 1}},
};
// The row count is written again as a plain number in the dispatch call, so a changed table stops
// the build here until both are adapted.
static_assert(sizeof Pnltbl_Shotbox / sizeof Pnltbl_Shotbox[0] == 7, "shotbox rows");

const PnlTblRow_t Pnltbl_MS_SnapShot[] = {
    {0x0000, panel_dec_mslabel, {kMsLabel, MS_REGISTERS}},
    {0x0001, panel_dec_msbyte, {kMsAttr, MS_REGISTERS}},
    {0x0003, panel_dec_mscontents, {kMsContents, MS_REGISTERS}},
    {0x0006, panel_dec_msshort, {kMsCurrent, 1}},
};
static_assert(sizeof Pnltbl_MS_SnapShot / sizeof Pnltbl_MS_SnapShot[0] == 4, "ms rows");

// What sets one register decoder apart from another. width is what a message carries and what is
// returned, while stored gives the stride in the mirror; for a label they are 8 and 9.
struct Form {
    const char* name;
    int module;
    long width;   // value bytes
    long stored;  // bytes an item keeps (a label keeps its terminator)
};

// The bytes are unsigned, so the result runs from 0 to 65535 and ms_dec needs to test the upper
// bound only.
int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

// One register value: index bytes checked by the caller; at is the value in the message,
// sent the bytes the message carries for it (shorter values are zero-filled, longer cut).
int register_value(const Form& f, int mode, uint8_t* itemp, uint8_t* at, int sent,
                   uint8_t* flag, int32_t* mark)
{
    BufHead_t* h = (BufHead_t*)itemp;
    uint8_t* data = itemp + kHead;
    if (mode == WR_DATA) {
        if (sent < 0)
            sent = 0;
        // Clearing the stored bytes first leaves no tail of a longer old value: 3 characters over
        // an 8-character label end in zeros. At most 8 are copied, so the ninth byte stays 0.
        memset(data, 0, (size_t)f.stored);
        memcpy(data, at, (size_t)(sent < f.width ? sent : f.width));
        // Has to come before the flag is copied out, so that the caller gets the flag as it stands
        // after the write.
        bufhead_mark_written(h);
        // No write of these registers goes on to the plug-in editors.
        *flag = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);
        *mark = 1;
        ++gRegisterWrites;
        Log_Output(0, f.module, "%s: WR_DATA, flag == %u, refcount = %d", f.name, h->flag,
                   h->refcount);
        return (int)f.width;
    }
    if (mode == RD_DATA) {
        // The value goes into the message buffer behind the index bytes, so that buffer needs room
        // for the full width, 136 bytes for shotbox contents.
        memcpy(at, data, (size_t)f.width);
        *flag = h->flag;
        return (int)f.width;
    }
    bufhead_apply(mode, h, flag, RD_PIEINQUIRY);
    return 0;
}

// Shotbox [register][value]: registers 1 to 99.
int sb_dec(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
           uint8_t* flag, int have)
{
    if (have < 2) {
        Log_Output(3, f.module, "%s: message too short [%d].", f.name, have);
        return 0;
    }
    int reg = be16(cmd + 2);
    if (reg < 1 || reg > SHOTBOX_REGISTERS) {
        Log_Output(3, f.module, "%s: illegal register number = [%d].", f.name, reg);
        return 0;
    }
    // Labels and contents may arrive with no bytes at all and are then stored as zeros; a one-byte
    // attribute may not.
    if (mode == WR_DATA && f.width == 1 && have < 3)
        return 0;  // an attribute write without its byte
    // Register 5 lies five strides into its region. The range check above has to come first, as
    // nothing later bounds this address.
    uint8_t* itemp = mirror + rg.offset + reg * item(f.stored);
    return register_value(f, mode, itemp, cmd + 4, have - 2, flag, &IsShotboxRegChangedAll);
}

bool ms_kind_ok(const char* name, int module, int kind)
{
    if (kind <= 1)
        return true;
    Log_Output(3, module, "%s: illegal SorE value = [%d].", name, kind);
    return false;
}

// Multi-selection [kind][register][value]: kind 0 or 1, registers 0 to 99.
int ms_dec(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
           uint8_t* flag, int have)
{
    if (have < 3) {
        Log_Output(3, f.module, "%s: message too short [%d].", f.name, have);
        return 0;
    }
    int kind = cmd[2];
    if (!ms_kind_ok(f.name, f.module, kind))
        return 0;
    int reg = be16(cmd + 3);
    // The log line shows the register one higher than its index: index 0 appears as 1.
    if (log_get_loglevel() <= 0)
        Log_Output(0, f.module, "%s: kind = [%d], register = [%d].", f.name, kind, reg + 1);
    if (reg >= MS_REGISTERS) {
        Log_Output(3, f.module,
                   "%s: illegal register number = [%d] > MAX_MS_SNAPSHOT_REGNUM or 0.", f.name,
                   reg);
        return 0;
    }
    if (mode == WR_DATA && f.width == 1 && have < 4)
        return 0;
    // Kind 1, register 5 gives kMsKind + rg.offset + 5 strides; kind and register are both checked
    // by now.
    uint8_t* itemp = mirror + kind * kMsKind + rg.offset + reg * item(f.stored);
    return register_value(f, mode, itemp, cmd + 5, have - 3, flag,
                          kind == 0 ? &IsMasterSnapshotRegChangedAll
                                    : &IsMasterEffectRegChangedAll);
}

const Form kSbLabelForm = {"panel_dec_sblabel", 811, SHOTBOX_LABEL, SHOTBOX_LABEL + 1};
const Form kSbByteForm = {"panel_dec_sbbyte", 812, 1, 1};
const Form kSbContentsForm = {"panel_dec_sbcontents", 813, SHOTBOX_CONTENTS, SHOTBOX_CONTENTS};
const Form kMsLabelForm = {"panel_dec_mslabel", 1493, SHOTBOX_LABEL, SHOTBOX_LABEL + 1};
const Form kMsByteForm = {"panel_dec_msbyte", 1494, 1, 1};
const Form kMsContentsForm = {"panel_dec_mscontents", 1495, MS_CONTENTS, MS_CONTENTS};

}  // namespace

int panel_dec_sblabel(int m, uint8_t* b, const PnlRegion_t& r, uint8_t* c, uint8_t* f, int h)
{
    return sb_dec(kSbLabelForm, m, b, r, c, f, h);
}
int panel_dec_sbbyte(int m, uint8_t* b, const PnlRegion_t& r, uint8_t* c, uint8_t* f, int h)
{
    return sb_dec(kSbByteForm, m, b, r, c, f, h);
}
int panel_dec_sbcontents(int m, uint8_t* b, const PnlRegion_t& r, uint8_t* c, uint8_t* f, int h)
{
    return sb_dec(kSbContentsForm, m, b, r, c, f, h);
}
int panel_dec_mslabel(int m, uint8_t* b, const PnlRegion_t& r, uint8_t* c, uint8_t* f, int h)
{
    return ms_dec(kMsLabelForm, m, b, r, c, f, h);
}
int panel_dec_msbyte(int m, uint8_t* b, const PnlRegion_t& r, uint8_t* c, uint8_t* f, int h)
{
    return ms_dec(kMsByteForm, m, b, r, c, f, h);
}
int panel_dec_mscontents(int m, uint8_t* b, const PnlRegion_t& r, uint8_t* c, uint8_t* f, int h)
{
    return ms_dec(kMsContentsForm, m, b, r, c, f, h);
}

// The current register of each kind, 16-bit, kept in host order.
int panel_dec_msshort(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                      uint8_t* flag, int have)
{
    if (have < 1)
        return 0;
    int kind = cmd[2];
    if (!ms_kind_ok("panel_dec_msshort", 1496, kind))
        return 0;
    BufHead_t* h = (BufHead_t*)(mirror + kind * kMsKind + rg.offset);
    uint8_t* data = (uint8_t*)h + kHead;
    if (mode == WR_DATA) {
        // Kind byte plus the two bytes of the number.
        if (have < 3)
            return 0;
        uint16_t v = (uint16_t)be16(cmd + 3);
        // Copied bytewise because the item may sit at an odd address. The read below gives the
        // same host-order bytes back without swapping them.
        memcpy(data, &v, 2);
        bufhead_mark_written(h);
        *flag = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);
        return 2;
    }
    if (mode == RD_DATA) {
        memcpy(cmd + 3, data, 2);
        *flag = h->flag;
        return 2;
    }
    bufhead_apply(mode, h, flag, RD_PIEINQUIRY);
    return 0;
}

int panel_dec_shotbox_msg(int mode, uint8_t* msg)
{
    return panel_table_dispatch(mode, msg, Pnltbl_Shotbox, 7, ShotboxBuf);
}

int panel_dec_ms_snapshot_msg(int mode, uint8_t* msg)
{
    return panel_table_dispatch(mode, msg, Pnltbl_MS_SnapShot, 4, MsSnapshotBuf);
}

uint64_t panel_register_writes() { return gRegisterWrites; }

// The marks fall together with the registers, so no list is still reported as changed after a
// clear.
void panel_shotbox_clear()
{
    memset(ShotboxBuf, 0, sizeof ShotboxBuf);
    ifd_clear_written(MsSnapshotBuf, sizeof MsSnapshotBuf);
    IsShotboxRegChangedAll = IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 0;
}
