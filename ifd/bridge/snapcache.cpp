/*
 * Decodes snapshot notices from the switcher, the effects units and the router into in-memory
 * register tables, with a parallel table of change cells beside them. A decoder first has take or
 * fxu_take turn the raw bytes into a target and a bounded value count, then picks the region or
 * key-wipe list, writes the record and calls mark. mark sets the change cell and also moves one
 * shared counter, so a reader can compare counts before it scans the tables. Registers are
 * numbered from 1 on the wire and stored at index reg - 1; in duration messages register 0 means
 * the temporary duration. The switcher and effects-unit decoders return 1 even for input they
 * ignore, the router functions return 0.
 */
#include "bridge/snapcache.h"

#include <algorithm>
#include <cstring>

#include "core/util.h"

// Indexed by switcher, region and register - 1. The change table below has the same shape, and a
// write here must mark the cell with the same three indexes.
SnapShotAttrib_t SnapShotAttribInfo[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS];
SSChange_t IsSnapShotAttribChanged[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS];
// Duration sent for register 0. It belongs to a region, not to a register, so it has its own flag
// table instead of an SSChange_t cell.
uint16_t SnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
uint32_t IsSnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
// The key-wipe lists: wipe and effects lists are indexed by ss_wipe_index, key lists by
// ss_key_index. sub_lists is where a region byte and kind are turned into one of these rows.
SSSubAttrib_t WipeSSAttribInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSSubAttrib_t FxuSSAttribInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSSubAttrib_t KeySSAttribInfo[SS_SWITCHERS][SS_KEYS][SS_KEY_REGISTERS];
SSChange_t IsWipeSSAttribChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSChange_t IsFxuSSAttribChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSChange_t IsKeySSAttribChanged[SS_SWITCHERS][SS_KEYS][SS_KEY_REGISTERS];
// Pattern numbers have their own change cells, apart from those of the attributes, so a new number
// does not flag the label or lock of the same register.
uint16_t WipeSSPtnInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
uint16_t FXUWipeSSPtnInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSChange_t IsWipeSSPtnChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSChange_t IsFXUWipeSSPtnChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
SSClipAttrib_t SSClipAttribInfo[SS_SWITCHERS][SS_USERS][SS_FMS][SS_REGISTERS];
SSChange_t IsSSClipAttribChanged[SS_SWITCHERS][SS_USERS][SS_FMS][SS_REGISTERS];
// The kill flags and the recall modes below are cleared by snapcache_init, but none of the
// decoders here writes them.
uint32_t SnapShotKillFlag[SS_SWITCHERS];
uint32_t WipeSSKillFlag[SS_SWITCHERS];
uint32_t FxuSSKillFlag[SS_SWITCHERS];
uint32_t KeySSKillFlag[SS_SWITCHERS];
uint32_t WipeSSPtnKillFlag[SS_SWITCHERS];
uint32_t FXUWipeSSPtnKillFlag[SS_SWITCHERS];
uint32_t KeySSRecallMode[SS_SWITCHERS][4][4];
uint32_t IsKeySSRecallMode[SS_SWITCHERS][4][4];

namespace {
// Moves on with each mark, each temporary duration and each init. It is not set back by
// snapcache_init, so a count saved before a clear still differs afterwards.
uint64_t gChanges = 0;
}

void snapcache_changed() { ++gChanges; }
uint64_t snapcache_changes() { return gChanges; }

// Each table is listed by name, and its size comes from sizeof on the array itself. A new cache
// table has to be added here too, or it keeps its old content through an init.
int snapcache_init()
{
    snapcache_changed();
    ifd_clear_written(SnapShotAttribInfo, sizeof SnapShotAttribInfo);
    ifd_clear_written(IsSnapShotAttribChanged, sizeof IsSnapShotAttribChanged);
    ifd_clear_written(SnapShotTempDuration, sizeof SnapShotTempDuration);
    ifd_clear_written(IsSnapShotTempDuration, sizeof IsSnapShotTempDuration);
    ifd_clear_written(WipeSSAttribInfo, sizeof WipeSSAttribInfo);
    ifd_clear_written(FxuSSAttribInfo, sizeof FxuSSAttribInfo);
    ifd_clear_written(KeySSAttribInfo, sizeof KeySSAttribInfo);
    ifd_clear_written(IsWipeSSAttribChanged, sizeof IsWipeSSAttribChanged);
    ifd_clear_written(IsFxuSSAttribChanged, sizeof IsFxuSSAttribChanged);
    ifd_clear_written(IsKeySSAttribChanged, sizeof IsKeySSAttribChanged);
    ifd_clear_written(WipeSSPtnInfo, sizeof WipeSSPtnInfo);
    ifd_clear_written(FXUWipeSSPtnInfo, sizeof FXUWipeSSPtnInfo);
    ifd_clear_written(IsWipeSSPtnChanged, sizeof IsWipeSSPtnChanged);
    ifd_clear_written(IsFXUWipeSSPtnChanged, sizeof IsFXUWipeSSPtnChanged);
    ifd_clear_written(SSClipAttribInfo, sizeof SSClipAttribInfo);
    ifd_clear_written(IsSSClipAttribChanged, sizeof IsSSClipAttribChanged);
    ifd_clear_written(SnapShotKillFlag, sizeof SnapShotKillFlag);
    ifd_clear_written(WipeSSKillFlag, sizeof WipeSSKillFlag);
    ifd_clear_written(FxuSSKillFlag, sizeof FxuSSKillFlag);
    ifd_clear_written(KeySSKillFlag, sizeof KeySSKillFlag);
    ifd_clear_written(WipeSSPtnKillFlag, sizeof WipeSSPtnKillFlag);
    ifd_clear_written(FXUWipeSSPtnKillFlag, sizeof FXUWipeSSPtnKillFlag);
    ifd_clear_written(KeySSRecallMode, sizeof KeySSRecallMode);
    ifd_clear_written(IsKeySSRecallMode, sizeof IsKeySSRecallMode);
    return 0;
}

// Maps the low five bits of a region code to a region index; the upper bits are flags of the
// message and are dropped. Codes 1-12 give 0-11 and 13-16 give 21-24, so 0x8E (code 14) gives 22.
// Code 0 and codes above 16 give -1.
int ss_region_of_code(int code)
{
    code &= 0x1F;
    if (code >= 1 && code <= 12)
        return code - 1;
    if (code >= 13 && code <= 16)
        return code + 8;
    return -1;
}

// The bitmap orders regions differently from the region codes: bits 0-3 are regions 0-3, bits 4-7
// the four from SS_RGN_PP_SUB, bits 8-15 the eight from SS_RGN_USER1. Bits 0-15 therefore all have
// a region, which lets sense use the result unchecked.
int ss_region_of_bitmap_bit(int b)
{
    if (b < 0 || b > 15)
        return -1;
    if (b < 4)
        return b;
    if (b < 8)
        return SS_RGN_PP_SUB + b - 4;
    return SS_RGN_USER1 + b - 8;
}

// Takes the lowest set bit only, with a as the low byte. For a = 0 and b = 0x06 the word is
// 0x0600, bit 9 is found and the result is SS_RGN_USER1 + 1. An empty bitmap gives -1.
int ss_region_of_bitmap(uint8_t a, uint8_t b)
{
    unsigned bits = (unsigned)a | (unsigned)b << 8;
    for (int i = 0; i < 16; ++i)
        if (bits & (1u << i))
            return ss_region_of_bitmap_bit(i);
    return -1;
}

// Codes 1-4 give rows 0-3 and codes 13-16 give rows 4-7, so the second row of a pair lies 4 above
// the first. sub_lists relies on that distance.
int ss_wipe_index(int region_byte)
{
    int b = region_byte & 0x1F;
    if (b >= 1 && b <= 4)
        return b - 1;
    if (b >= 13 && b <= 16)
        return b - 9;
    return -1;
}

// Four key kinds for each of four banks, 16 rows. Region byte 3 with kind 0x14 gives (3 - 1) * 4 +
// 2 = 10. Bit 7 of the kind is ignored.
int ss_key_index(int region_byte, int kind)
{
    int b = region_byte & 0x1F;
    kind &= 0x7F;
    if (b < 1 || b > 4 || kind < 0x12 || kind > 0x15)
        return -1;
    return (b - 1) * 4 + (kind - 0x12);
}

namespace {

// The one way a change cell is raised here: it keeps the cell and the counter in step. Setting the
// cell alone would leave a reader that watches snapcache_changes unaware of it.
void mark(SSChange_t& c)
{
    c.changed = SS_CHANGED_NOTICE;
    snapcache_changed();
}

// A switcher notice: host, 3, bc, 0x21, cmd1, cmd2, value bytes. n is the number of value bytes
// the message really holds (bc and the bytes that arrived agree on it).
struct Notice {
    int sw;
    int cmd1;
    int bc;
    const uint8_t* v;
    int n;
};

// Reads the header backwards from val, so val must have at least six readable bytes before it.
// Gives false for modes other than WR_DATA, a null val or a negative value count; the decoders
// then leave the tables alone.
bool take(int mode, const uint8_t* val, int avail, Notice* m)
{
    if (mode != WR_DATA || !val)
        return false;
    // Host 1 is switcher 0; any other host counts as switcher 1.
    m->sw = val[-6] == 1 ? 0 : 1;
    m->cmd1 = val[-2];
    m->bc = val[-4];
    m->v = val;
    // bc also counts 0x21, cmd1 and cmd2, hence the 3. The smaller of the two counts wins, so with
    // bc = 9 and 4 bytes arrived, n is 4 and later checks against n stay within the received data.
    m->n = std::min(avail, m->bc - 3);
    return m->n >= 0;
}

bool keywipe(const Notice& m) { return m.cmd1 == 0xD3; }

// The lists of a key-wipe region byte and kind: one, or two with bit 5 (the Sub bank too).
struct SubList {
    SSSubAttrib_t* recs;
    SSChange_t* chg;
    uint16_t* ptn;
    SSChange_t* ptnchg;
    int count;
};

// Fills out with the lists a message addresses and returns how many; 0 for an unknown kind or
// region, so the callers' loops simply do nothing. Key lists have null ptn and ptnchg, so code
// that uses those must first limit kind to 0x24 or 0x25.
int sub_lists(int sw, int region_byte, int kind, SubList out[2])
{
    kind &= 0x7F;
    if (kind >= 0x12 && kind <= 0x15) {
        int k = ss_key_index(region_byte, kind);
        if (k < 0)
            return 0;
        out[0] = {KeySSAttribInfo[sw][k], IsKeySSAttribChanged[sw][k], nullptr, nullptr,
                  SS_KEY_REGISTERS};
        return 1;
    }
    if (kind != 0x24 && kind != 0x25)
        return 0;
    int w = ss_wipe_index(region_byte);
    if (w < 0)
        return 0;
    // Region byte 0x22 has code 2, so w = 1, and with bit 5 set both rows 1 and 5 are addressed. A
    // code of 13-16 is already in the upper half, where w + 4 would leave the table, so bit 5 is
    // ignored there.
    int idx[2] = {w, w + 4};
    int count = (region_byte & 0x20) && w < 4 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        int x = idx[i];
        if (kind == 0x24)
            out[i] = {WipeSSAttribInfo[sw][x], IsWipeSSAttribChanged[sw][x], WipeSSPtnInfo[sw][x],
                      IsWipeSSPtnChanged[sw][x], SS_WIPE_REGISTERS};
        else
            out[i] = {FxuSSAttribInfo[sw][x], IsFxuSSAttribChanged[sw][x], FXUWipeSSPtnInfo[sw][x],
                      IsFXUWipeSSPtnChanged[sw][x], SS_WIPE_REGISTERS};
    }
    return count;
}

// Writes the whole 32-byte field, so nothing of a longer old label remains behind a shorter one. n
// is clamped to 0-32: a negative length clears the label, and a full 32-byte text gets no
// terminator from here.
void set_label(char* field, const uint8_t* text, int n)
{
    if (n < 0)
        n = 0;
    if (n > 32)
        n = 32;
    char tmp[32] = {};
    memcpy(tmp, text, (size_t)n);
    memcpy(field, tmp, 32);
    if (n < 32)
        field[n] = '\0';
}

// Stored/empty (what = 0) or lock (what = 1) of a register of a key-wipe list.
void sub_flag(SSSubAttrib_t& r, int what, bool on)
{
    // stored and empty are kept as opposites once a notice has arrived. Before that both can be 0,
    // which means the state is not known yet.
    if (what == 0) {
        r.stored = on ? 1 : 0;
        r.empty = on ? 0 : 1;
    } else {
        r.lock = on ? 1 : 0;
    }
}

// Returns whether the record changed, so that callers can skip the mark for a repeated notice.
// Both stored and empty are compared: on a zeroed record the first "empty" report leaves stored at
// 0 and is seen only through empty going to 1.
bool bank_flag(SnapShotAttrib_t& r, int what, bool on)
{
    SnapShotAttrib_t old = r;
    if (what == 0) {
        r.stored = on ? 1 : 0;
        r.empty = on ? 0 : 1;
        return old.stored != r.stored || old.empty != r.empty;
    }
    r.lock = on ? 1 : 0;
    return old.lock != r.lock;
}

// Empty sense (what 0) and lock attribute (what 1).
int sense(int mode, const uint8_t* val, int avail, int what)
{
    Notice m;
    if (!take(mode, val, avail, &m))
        return 1;
    int reg = m.n > 0 ? m.v[0] : 0;
    if (reg < 1)
        return 1;
    // Key-wipe layout: register, region byte, kind, flag. These records are marked even when the
    // flag is unchanged.
    if (keywipe(m)) {
        if (m.bc <= 6 || m.n < 4)
            return 1;
        SubList l[2];
        int c = sub_lists(m.sw, m.v[1], m.v[2], l);
        for (int i = 0; i < c; ++i) {
            if (reg > l[i].count)
                continue;
            sub_flag(l[i].recs[reg - 1], what, m.v[3] != 0);
            mark(l[i].chg[reg - 1]);
        }
        return 1;
    }
    if (m.bc <= 5 || m.n < 3 || reg > SS_REGISTERS)
        return 1;
    // Bank layout: register, then a 16-bit region map. The map is a full picture, so a clear bit
    // is written as well as a set one: 0x0003 with what 0 makes the register stored in regions 0
    // and 1 and empty in the other 14.
    unsigned bits = (unsigned)m.v[1] | (unsigned)m.v[2] << 8;
    for (int b = 0; b < 16; ++b) {
        int rg = ss_region_of_bitmap_bit(b);
        if (bank_flag(SnapShotAttribInfo[m.sw][rg][reg - 1], what, (bits >> b) & 1))
            mark(IsSnapShotAttribChanged[m.sw][rg][reg - 1]);
    }
    return 1;
}

// Chooses which record field region_entries writes; the entry format is the same for the three.
enum EntryKind { kDissolve, kAutoTrans, kXptHold };

bool bank_region(int rg) { return rg <= 3 || rg >= SS_RGN_PP_SUB; }
bool user_region(int rg) { return rg >= SS_RGN_USER1 && rg < SS_RGN_FXU1; }

// Sets the hold state of a whole region from one value. Bank regions hold one byte per crosspoint,
// ten in all; user regions hold single bits in 11 bytes, so "on" needs a fixed mask. Regions of
// neither group are left as they are.
void xpt_all(SnapShotAttrib_t& r, int rg, int value)
{
    if (bank_region(rg)) {
        memset(r.xpt, value, 10);
    } else if (user_region(rg)) {
        static const uint8_t kOn[11] = {3, 0xFF, 0, 0x2F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3};
        if (value)
            memcpy(r.xpt, kOn, sizeof kOn);
        else
            memset(r.xpt, 0, 11);
    }
}

// Sets one crosspoint. Bit 7 of sub is the "more pairs" flag of the message and is removed first;
// a code that is not known for the region changes nothing.
void xpt_pair(SnapShotAttrib_t& r, int rg, int sub, int value)
{
    sub &= 0x7F;
    if (bank_region(rg)) {
        // The position of a code in this table is the index of its byte in xpt, so 0x1A goes to
        // xpt[2]. Reordering the table would move the stored data.
        static const uint8_t kCodes[10] = {0x11, 0x12, 0x1A, 0x1C, 0x1E, 0x20, 0x13, 0x14, 0x66, 0x15};
        for (int i = 0; i < 10; ++i)
            if (kCodes[i] == sub)
                r.xpt[i] = (uint8_t)value;
        return;
    }
    if (!user_region(rg))
        return;
    uint8_t* byte = nullptr;
    int bit = 0;
    if (sub >= 0x62 && sub <= 0x63) {
        byte = &r.xpt[0];
        bit = sub - 0x62;
    } else if (sub >= 0x64 && sub <= 0x65) {
        byte = &r.xpt[10];
        bit = sub - 0x64;
    } else if (sub >= 0x5A && sub <= 0x61) {
        byte = &r.xpt[1];
        bit = sub - 0x5A;
    } else if (sub >= 0x2A && sub <= 0x59) {
        // The 48 codes fill bytes 9 down to 4, lowest code first. Code 0x35 gives n = 11, so byte
        // 9 - 1 = 8 and bit 3.
        int n = sub - 0x2A;
        byte = &r.xpt[9 - n / 8];
        bit = n % 8;
    }
    if (!byte)
        return;
    if (value)
        *byte = (uint8_t)(*byte | 1u << bit);
    else
        *byte = (uint8_t)(*byte & ~(1u << bit));
}

// Dissolve, auto transition and crosspoint hold: region entries after the register byte.
int region_entries(int mode, const uint8_t* val, int avail, EntryKind kind)
{
    Notice m;
    if (!take(mode, val, avail, &m) || m.n < 1)
        return 1;
    int reg = m.v[0];
    if (reg < 1 || reg > SS_REGISTERS)
        return 1;
    int p = 1;
    // An entry needs its code byte and at least one more. In the code, bits 0-4 are the region,
    // bit 6 says that (sub, value) pairs follow instead of one value, and bit 7 that another entry
    // comes after this one.
    while (m.n - p > 1) {
        int code = m.v[p];
        int rg = ss_region_of_code(code);
        // The length of an entry with a bad code can't be relied on, so parsing stops here;
        // entries already applied stay.
        if ((code & 0x1F) == 0 || (code & 0x1F) > 16 || rg < 0)
            break;
        SnapShotAttrib_t& r = SnapShotAttribInfo[m.sw][rg][reg - 1];
        int q = p + 1;
        if (!(code & 0x40)) {
            int value = m.v[q++];
            if (kind == kDissolve)
                r.dissolve = (uint8_t)value;
            else if (kind == kAutoTrans)
                r.autotrans = (uint8_t)value;
            else
                xpt_all(r, rg, value);
        } else {
            // Pairs are merged with OR. Values 5, 0x41, 0x91, 1, 0x12, 2 mean register 5, region
            // 0: 0x91 carries bit 7, so a second pair follows, and the dissolve byte becomes 1 | 2
            // = 3. Crosspoint pairs are instead written one by one.
            uint8_t acc = 0;
            bool first = true;
            while (q + 2 <= m.n) {
                int sub = m.v[q], value = m.v[q + 1];
                q += 2;
                if (kind == kXptHold)
                    xpt_pair(r, rg, sub, value);
                else
                    acc = first ? (uint8_t)value : (uint8_t)(acc | value);
                first = false;
                if (!(sub & 0x80))
                    break;
            }
            // Without a single complete pair, dissolve is set to 0 but autotrans keeps its old
            // value.
            if (kind == kDissolve)
                r.dissolve = acc;
            else if (kind == kAutoTrans && !first)
                r.autotrans = acc;
        }
        mark(IsSnapShotAttribChanged[m.sw][rg][reg - 1]);
        if (!(code & 0x80))
            break;
        p = q;
    }
    return 1;
}

// 0-999 from the low nibble of d0 and both nibbles of d1; -1 for a digit above 9.
int bcd3(uint8_t d0, uint8_t d1)
{
    int h = d0 & 15, t = d1 >> 4, u = d1 & 15;
    if (h > 9 || t > 9 || u > 9)
        return -1;
    return h * 100 + t * 10 + u;
}

// Four digits, both nibbles of both bytes: 0x12, 0x34 gives 1234. A nibble above 9 gives -1.
int bcd4(uint8_t d0, uint8_t d1)
{
    int a = d0 >> 4, b = d0 & 15, c = d1 >> 4, d = d1 & 15;
    if (a > 9 || b > 9 || c > 9 || d > 9)
        return -1;
    return a * 1000 + b * 100 + c * 10 + d;
}

// Register status (what 0) and lock status (what 1): a 13-byte register bitmap.
int status_bitmap(int mode, const uint8_t* val, int avail, int what)
{
    Notice m;
    // Two selector bytes and 13 bitmap bytes make 15 values, or bc = 18 with the three command
    // bytes. The 13 bytes cover 104 registers, which is the limit for the register counts looped
    // over below.
    if (!take(mode, val, avail, &m) || m.bc <= 17 || m.n < 15)
        return 1;
    const uint8_t* bm = m.v + 2;
    // Bit r of the map is register r + 1, lowest bit first: register 11 is bit 2 of bm[1].
    auto bit = [bm](int r) { return (bm[r / 8] >> (r % 8)) & 1; };
    if (keywipe(m)) {
        SubList l[2];
        int c = sub_lists(m.sw, m.v[0], m.v[1], l);
        for (int i = 0; i < c; ++i)
            for (int r = 0; r < l[i].count; ++r) {
                // sub_flag doesn't report a change, so the record is compared with a copy. A
                // status list covers all registers, and marking each one would flag a whole list
                // for a single difference.
                SSSubAttrib_t old = l[i].recs[r];
                sub_flag(l[i].recs[r], what, bit(r));
                if (memcmp(&old, &l[i].recs[r], sizeof old) != 0)
                    mark(l[i].chg[r]);
            }
        return 1;
    }
    // Only the lowest set bit counts: a status message describes one region, unlike the map in
    // sense.
    int rg = ss_region_of_bitmap(m.v[0], m.v[1]);
    if (rg < 0)
        return 1;
    for (int r = 0; r < SS_REGISTERS; ++r)
        if (bank_flag(SnapShotAttribInfo[m.sw][rg][r], what, bit(r)))
            mark(IsSnapShotAttribChanged[m.sw][rg][r]);
    return 1;
}

// The clip attribute decoders: field 0 event, 1 auto play, 2 loop, 3 name, 4 start, 5 stop.
int clip_field(int mode, const uint8_t* val, int avail, int field)
{
    Notice m;
    if (!take(mode, val, avail, &m) || m.n < 1)
        return 1;
    int reg = m.v[0];
    if (reg < 1 || reg > SS_REGISTERS)
        return 1;
    // Bytes per value, indexed by field. The width also drives the parsing, so it must match both
    // the message and the member that put selects.
    static const int kWidth[6] = {1, 1, 1, 32, 3, 3};
    const int w = kWidth[field];
    auto put = [&](int user, int fm, const uint8_t* value) {
        SSClipAttrib_t& c = SSClipAttribInfo[m.sw][user][fm][reg - 1];
        uint8_t* dst = field == 0   ? &c.event
                       : field == 1 ? &c.autoplay
                       : field == 2 ? &c.loop
                       : field == 3 ? (uint8_t*)c.name
                       : field == 4 ? c.start_tc
                                    : c.stop_tc;
        // Zero-filled so that a short name is compared and stored with clean padding; bytes sent
        // after its first zero can't cause a false change.
        uint8_t now[32] = {};
        if (field == 3) {
            // NUL-padded: the name ends at its first zero.
            size_t len = strnlen((const char*)value, 32);
            memcpy(now, value, len);
        } else {
            memcpy(now, value, (size_t)w);
        }
        if (memcmp(dst, now, (size_t)w) != 0) {
            memcpy(dst, now, (size_t)w);
            mark(IsSSClipAttribChanged[m.sw][user][fm][reg - 1]);
        }
    };
    int p = 1;
    // User byte: bits 0-4 hold codes 5-12 for users 0-7, bit 6 says values are given per FM, bit 7
    // that another user follows.
    while (p < m.n) {
        int ub = m.v[p];
        int code = ub & 0x1F;
        if (code < 5 || code > 12)
            break;
        int user = code - 5;
        int q = p + 1;
        // One value for the user's whole set of FMs. It ends the message, whatever bit 7 says.
        if (!(ub & 0x40)) {
            if (q + w > m.n)
                break;
            for (int fm = 0; fm < SS_FMS; ++fm)
                put(user, fm, m.v + q);
            break;
        }
        bool more = true;
        // Each item is a selector and w value bytes. Selector 0xEF gives FM 0x6F - 0x6E = 1, and
        // its bit 7 announces another item. An FM out of range is skipped, but its bytes are still
        // stepped over so the next item is read from the right place.
        while (more && q + 1 + w <= m.n) {
            int oc = m.v[q];
            more = (oc & 0x80) != 0;
            int fm = (oc & 0x7F) - 0x6E;
            if (fm >= 0 && fm < SS_FMS)
                put(user, fm, m.v + q + 1);
            q += 1 + w;
        }
        if (!(ub & 0x80))
            break;
        p = q;
    }
    return 1;
}

// Effects-unit notice target: host 3-6, the lowest channel bit of bits 0-3.
struct FxuTarget {
    int sw, rg, ch, reg, bc;
    const uint8_t* v;
    int n;
};

// The effects-unit counterpart of take. Its header has a channel map between bc and the command
// bytes, so it reaches back seven bytes from val, and 4 rather than 3 is taken off bc.
bool fxu_take(int mode, const uint8_t* val, int avail, FxuTarget* t)
{
    if (mode != WR_DATA || !val)
        return false;
    int host = val[-7], chmap = val[-4];
    if (host < 3 || host > 6)
        return false;
    int ch = -1;
    for (int i = 0; i < 4; ++i)
        if (chmap & (1 << i)) {
            ch = i;
            break;
        }
    if (ch < 0)
        return false;
    // Hosts 3 and 4 belong to switcher 0, 5 and 6 to switcher 1; the odd host of a pair has the
    // regions from SS_RGN_FXU1, the even one those from SS_RGN_FXU5. Host 6 with channel map 0x0C
    // gives switcher 1, channel 2, region SS_RGN_FXU5 + 2.
    t->sw = host <= 4 ? 0 : 1;
    t->rg = (host == 3 || host == 5 ? SS_RGN_FXU1 : SS_RGN_FXU5) + ch;
    t->ch = ch;
    t->bc = val[-5];
    t->v = val;
    t->n = std::min(avail, t->bc - 4);
    return t->n >= 0;
}

// reg must already be checked against SS_REGISTERS. An invalid BCD value leaves the old duration
// and raises no change.
void fxu_duration(const FxuTarget& t, int reg, uint8_t d0, uint8_t d1)
{
    int d = bcd3(d0, d1);
    if (d < 0)
        return;
    if (reg == 0) {
        SnapShotTempDuration[t.sw][t.rg] = (uint16_t)d;
        IsSnapShotTempDuration[t.sw][t.rg] = 1;
        snapcache_changed();
        return;
    }
    SnapShotAttribInfo[t.sw][t.rg][reg - 1].duration = (uint16_t)d;
    mark(IsSnapShotAttribChanged[t.sw][t.rg][reg - 1]);
}

// One register field of an effects-unit notice (attribute and tally keys alike).
void fxu_field(const FxuTarget& t, int key, bool tally)
{
    if (t.n < 1)
        return;
    int reg = t.v[0];
    if (reg > SS_REGISTERS)
        return;
    const uint8_t chbit = (uint8_t)(1u << t.ch);
    const uint8_t* v = t.v;
    // Duration is handled before the reg < 1 check because it alone accepts register 0.
    if ((tally ? key == 0x42 : key == 0x23)) {
        if (t.n >= 3)
            fxu_duration(t, reg, v[1], v[2]);
        return;
    }
    if (reg < 1)
        return;
    // From here reg is 1 or more. A message too short for its key returns before the mark, and an
    // unknown key clears wrote, so neither raises a change.
    SnapShotAttrib_t& r = SnapShotAttribInfo[t.sw][t.rg][reg - 1];
    bool wrote = true;
    if (!tally) {
        switch (key) {
        case 0x1F: set_label(r.label, v + 1, std::min(t.bc - 5, t.n - 1)); break;
        case 0x20:
            if (t.n < 4) return;
            // The attribute keys send a map of channels, of which only this channel's bit is kept,
            // in place: channel 2 stores 4, not 1. The tally keys below store their byte whole, so
            // readers should test for nonzero.
            r.xpt[0] = v[1] & chbit;
            r.dissolve = v[2] & chbit;
            r.gpi = v[3];
            break;
        case 0x21: if (t.n < 2) return; r.xpt[0] = v[1] & chbit; break;
        case 0x22: if (t.n < 2) return; r.dissolve = v[1] & chbit; break;
        case 0x24: if (t.n < 2) return; r.gpi = v[1]; break;
        default: wrote = false; break;
        }
    } else {
        switch (key) {
        case 0x01: if (t.n < 2) return; bank_flag(r, 0, v[1] != 0); break;
        case 0x02: if (t.n < 2) return; bank_flag(r, 1, v[1] != 0); break;
        case 0x30: set_label(r.label, v + 1, std::min(t.bc - 5, t.n - 1)); break;
        case 0x40: if (t.n < 2) return; r.xpt[0] = v[1]; break;
        case 0x41: if (t.n < 2) return; r.dissolve = v[1]; break;
        default: wrote = false; break;  // 0x43: no effect
        }
    }
    if (wrote)
        mark(IsSnapShotAttribChanged[t.sw][t.rg][reg - 1]);
}

}  // namespace

// Raises the pattern change cells without touching the stored numbers. The arguments come from
// outside the notice parser, so switcher and register are checked here. Key kinds are refused
// because their lists have no pattern cells.
void ss_raise_pattern_changed(int sw, int region_byte, int kind, int reg)
{
    if (sw < 0 || sw >= SS_SWITCHERS || reg < 1 || reg > SS_WIPE_REGISTERS)
        return;
    kind &= 0x7F;
    if (kind != 0x24 && kind != 0x25)
        return;
    SubList l[2];
    int c = sub_lists(sw, region_byte, kind, l);
    for (int i = 0; i < c; ++i)
        mark(l[i].ptnchg[reg - 1]);
}

int qlx_dec_ss_empty_sense(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return sense(mode, val, avail, 0);
}

int qlx_dec_ss_lock_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return sense(mode, val, avail, 1);
}

int qlx_dec_ss_dissolve_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return region_entries(mode, val, avail, kDissolve);
}

int qlx_dec_ss_at_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return region_entries(mode, val, avail, kAutoTrans);
}

int qlx_dec_ss_xpt_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return region_entries(mode, val, avail, kXptHold);
}

int qlx_dec_ss_gpi_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, val, avail, &m) || m.n < 2)
        return 1;
    int reg = m.v[0], rg = ss_region_of_code(m.v[1]);
    if (reg < 1 || reg > SS_REGISTERS || rg < 0)
        return 1;
    // A message with bc = 5 ends after the region code and means no GPI, so 0 is stored rather
    // than the old value kept.
    SnapShotAttribInfo[m.sw][rg][reg - 1].gpi = m.bc == 6 && m.n >= 3 ? m.v[2] : 0;
    mark(IsSnapShotAttribChanged[m.sw][rg][reg - 1]);
    return 1;
}

int qlx_dec_ss_duration_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, val, avail, &m) || m.bc <= 6 || m.n < 4)
        return 1;
    int reg = m.v[0], code = m.v[1];
    int rg = ss_region_of_code(code);
    // With bit 6 set, an extra byte stands between the region code and the BCD digits. Values 0,
    // 0x43, x, 0x01, 0x20 give region 2 and duration 120; register 0 makes it the temporary one.
    int at = code & 0x40 ? 3 : 2;
    if (rg < 0 || reg > SS_REGISTERS || at + 2 > m.n)
        return 1;
    int d = bcd3(m.v[at], m.v[at + 1]);
    if (d < 0)
        return 1;
    if (reg == 0) {
        SnapShotTempDuration[m.sw][rg] = (uint16_t)d;
        IsSnapShotTempDuration[m.sw][rg] = 1;
        snapcache_changed();
        return 1;
    }
    SnapShotAttribInfo[m.sw][rg][reg - 1].duration = (uint16_t)d;
    mark(IsSnapShotAttribChanged[m.sw][rg][reg - 1]);
    return 1;
}

int qlx_dec_ss_reg_label(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, val, avail, &m) || m.n < 3)
        return 1;
    int reg = m.v[0];
    // The 6 covers the three command bytes, the register and two selector bytes. A message without
    // text gives a length of 0, which clears the label.
    int len = std::min(m.bc - 6, m.n - 3);
    if (reg < 1)
        return 1;
    if (keywipe(m)) {
        SubList l[2];
        int c = sub_lists(m.sw, m.v[1], m.v[2], l);
        for (int i = 0; i < c; ++i) {
            if (reg > l[i].count)
                continue;
            set_label(l[i].recs[reg - 1].label, m.v + 3, len);
            mark(l[i].chg[reg - 1]);
        }
        return 1;
    }
    int rg = ss_region_of_bitmap(m.v[1], m.v[2]);
    if (rg < 0 || reg > SS_REGISTERS)
        return 1;
    set_label(SnapShotAttribInfo[m.sw][rg][reg - 1].label, m.v + 3, len);
    mark(IsSnapShotAttribChanged[m.sw][rg][reg - 1]);
    return 1;
}

int qlx_dec_ss_register_status(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return status_bitmap(mode, val, avail, 0);
}

int qlx_dec_ss_lock_status(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return status_bitmap(mode, val, avail, 1);
}

int qlx_dec_ss_sub_lock_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, val, avail, &m) || m.bc <= 7 || m.n < 5)
        return 1;
    int reg = m.v[0];
    // The pattern-number commands carry cmd2 one higher.
    int cmd2 = (m.cmd1 & 0x7F) == 0x55 || (m.cmd1 & 0x7F) == 0x56 ? val[-1] - 1 : val[-1];
    // For cmd1 0xD5 and 0xD6 a cmd2 of 0x87 is lowered to 0x86 and locks. Any other resulting
    // value unlocks.
    bool lock = cmd2 == 0x86;
    if (reg < 1)
        return 1;
    // The target is in values 3 and 4: a region bitmap for cmd1 0x88, otherwise a region byte and
    // kind for sub_lists.
    if (m.cmd1 == 0x88) {
        int rg = ss_region_of_bitmap(m.v[3], m.v[4]);
        if (rg < 0 || reg > SS_REGISTERS)
            return 1;
        SnapShotAttribInfo[m.sw][rg][reg - 1].lock = lock;
        mark(IsSnapShotAttribChanged[m.sw][rg][reg - 1]);
        return 1;
    }
    SubList l[2];
    int c = sub_lists(m.sw, m.v[3], m.v[4], l);
    for (int i = 0; i < c; ++i) {
        if (reg > l[i].count)
            continue;
        l[i].recs[reg - 1].lock = lock;
        mark(l[i].chg[reg - 1]);
    }
    return 1;
}

int qlx_dec_ss_pattern_no(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, val, avail, &m) || (m.cmd1 != 0xD5 && m.cmd1 != 0xD6))
        return 1;
    if (m.bc <= 7 || m.n < 5)
        return 1;
    int reg = m.v[0], rb = m.v[1], kind = m.v[2] & 0x7F;
    if (reg < 1 || reg > SS_WIPE_REGISTERS || (kind != 0x24 && kind != 0x25))
        return 1;
    // Bit 5 asks for two numbers, one per list, so two more value bytes must be present.
    if ((rb & 0x20) && (m.bc <= 9 || m.n < 7))
        return 1;
    SubList l[2];
    int c = sub_lists(m.sw, rb, kind, l);
    for (int i = 0; i < c; ++i) {
        // List 0 reads values 3 and 4, list 1 values 5 and 6. A bad BCD number skips its own list
        // only.
        int p = bcd4(m.v[3 + 2 * i], m.v[4 + 2 * i]);
        if (p < 0)
            continue;
        l[i].ptn[reg - 1] = (uint16_t)p;
        mark(l[i].ptnchg[reg - 1]);
    }
    return 1;
}

int qlx_dec_ss_clip_event_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return clip_field(mode, val, avail, 0);
}
int qlx_dec_ss_autoplay_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return clip_field(mode, val, avail, 1);
}
int qlx_dec_ss_loop_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return clip_field(mode, val, avail, 2);
}
int qlx_dec_ss_name_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return clip_field(mode, val, avail, 3);
}
int qlx_dec_ss_start_tc_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return clip_field(mode, val, avail, 4);
}
int qlx_dec_ss_stop_tc_attrib(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    return clip_field(mode, val, avail, 5);
}

int fxu_dec_ss_attribute(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    FxuTarget t;
    if (fxu_take(mode, val, avail, &t))
        fxu_field(t, val[-1], false);
    return 1;
}

int fxu_dec_ss_tally(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    FxuTarget t;
    if (fxu_take(mode, val, avail, &t))
        fxu_field(t, val[-1], true);
    return 1;
}

int fxu_dec_ss_list(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    FxuTarget t;
    if (!fxu_take(mode, val, avail, &t) || t.n < 13)
        return 1;
    // Here the bitmap starts at the first value byte, with no selector before it, since the header
    // already names the region. Each register is marked, changed or not.
    const int what = val[-1] == 0x41 ? 1 : 0;
    for (int r = 0; r < SS_REGISTERS; ++r) {
        bank_flag(SnapShotAttribInfo[t.sw][t.rg][r], what, (t.v[r / 8] >> (r % 8)) & 1);
        mark(IsSnapShotAttribChanged[t.sw][t.rg][r]);
    }
    return 1;
}

// Router snapshots exist once and are kept under switcher 0. dest is the index into xpt, one byte
// per destination.
int pnl_rtr_ss_xpt_attrib(int reg, int, int dest, int value)
{
    if (reg < 1 || reg > SS_REGISTERS || dest < 0 || dest > 127)
        return 0;
    SnapShotAttrib_t& r = SnapShotAttribInfo[0][SS_RGN_RTR][reg - 1];
    // Compared after the cut to 8 bits; a value above 255 would otherwise differ from its stored
    // byte each time and raise a change on every repeat.
    if (r.xpt[dest] != (uint8_t)value) {
        r.xpt[dest] = (uint8_t)value;
        mark(IsSnapShotAttribChanged[0][SS_RGN_RTR][reg - 1]);
    }
    return 0;
}

// Uses bit 0 of the status; pnl_rtr_ss_register_status uses bit 1 of its own. A status of 3 given
// to both means stored and locked.
int pnl_rtr_ss_lock_attrib(int reg, int status)
{
    if (reg < 1 || reg > SS_REGISTERS)
        return 0;
    if (bank_flag(SnapShotAttribInfo[0][SS_RGN_RTR][reg - 1], 1, status & 1))
        mark(IsSnapShotAttribChanged[0][SS_RGN_RTR][reg - 1]);
    return 0;
}

int pnl_rtr_ss_register_status(int reg, int status)
{
    if (reg < 1 || reg > SS_REGISTERS)
        return 0;
    if (bank_flag(SnapShotAttribInfo[0][SS_RGN_RTR][reg - 1], 0, (status & 2) != 0))
        mark(IsSnapShotAttribChanged[0][SS_RGN_RTR][reg - 1]);
    return 0;
}

int pnl_rtr_ss_reg_label(int reg, const char* text)
{
    if (reg < 1 || reg > SS_REGISTERS || !text)
        return 0;
    SnapShotAttrib_t& r = SnapShotAttribInfo[0][SS_RGN_RTR][reg - 1];
    // Takes at most 8 characters into a zeroed 32-byte buffer, so the name is always terminated
    // and the whole field can be compared and replaced at once.
    char name[32] = {};
    strncpy(name, text, 8);
    if (memcmp(r.label, name, sizeof name) != 0) {
        memcpy(r.label, name, sizeof name);
        mark(IsSnapShotAttribChanged[0][SS_RGN_RTR][reg - 1]);
    }
    return 0;
}
