/*
 * Holds the snapshot registers of the switchers and effects units in one map and speaks for those
 * processors. SnapshotForm sorts a message by its host kind and second byte into switcherForm or
 * effectsForm, which decode it, read or change the register and hand the result to Notices.
 * Answers to reads use the write form of the command, the same as change notices. With a null sink
 * the state still changes but nothing is sent. SnapshotLoad and SnapshotHeld work on the same
 * registers for files, reaching them through a SnapshotRef instead of message bytes.
 */
#include "forms_snapshot.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A default-constructed Reg is the empty state, and deleting a register means assigning one. Since
// lookups create entries, stored, not presence in the map, tells whether a register is held.
struct Reg {
    std::string label;
    bool stored = false, lock = false;
    uint8_t dissolve = 0, autotrans = 0, gpi = 0;
    int duration = 0;
    uint8_t hold[11] = {};
    int pattern = 0;  // wipe and effects-unit wipe snapshots: the stored pattern number
};

// Registers by owner: "s/<switcher>/<region>" bank and user snapshots (region numbers 1-25 of
// the menus), "k/<switcher>/<item>/<bank>" wipe, effects-unit wipe and key snapshots,
// "f/<unit host>/<channel>" the effects units' registers. Register 0 holds the temporary
// duration.
std::map<std::string, std::map<int, Reg>>& regs()
{
    static std::map<std::string, std::map<int, Reg>> r;
    return r;
}
// The current register of each wipe and effects-unit wipe snapshot owner ("k/..." keys).
std::map<std::string, int>& currentOf()
{
    static std::map<std::string, int> r;
    return r;
}
// Last register stored and last one recalled for each bank or user region, kept apart by a suffix
// on the mainKey: "/0" for store, "/16" for recall.
std::map<std::string, int>& lastStore()
{
    static std::map<std::string, int> r;
    return r;
}

std::string mainKey(int sw, int region) { return "s/" + std::to_string(sw) + "/" + std::to_string(region); }
std::string subKey(int sw, int item, int bank)
{
    return "k/" + std::to_string(sw) + "/" + std::to_string(item) + "/" + std::to_string(bank);
}
std::string fxuKey(int host, int ch) { return "f/" + std::to_string(host) + "/" + std::to_string(ch); }

// Messages name a region either by this code or by a bitmap. Codes 1 to 12 are the region itself
// and 13 to 16 stand for 22 to 25, so 14 gives 23. Masking to five bits drops flags such as the
// 0x40 added in answers; 0 means no region.
int regionOfCode(int c)
{
    c &= 0x1F;
    if (c >= 1 && c <= 12) return c;
    if (c >= 13 && c <= 16) return c + 9;
    return 0;
}
// Inverse of regionOfCode for the regions it yields: 23 goes back to 14.
int codeOfRegion(int r) { return r <= 12 ? r : r - 9; }
// Bitmap order differs from region order: bits 0 to 3 are regions 1 to 4, bits 4 to 7 regions 22
// to 25, bits 8 to 15 regions 5 to 12. Bit 5 is thus region 23 and bit 9 region 6.
int regionOfBit(int b) { return b < 4 ? b + 1 : b < 8 ? 22 + b - 4 : 5 + b - 8; }
// The first byte holds bits 0 to 7. When several bits are set, the lowest alone counts; an empty
// bitmap gives 0, which callers treat as no region.
int regionOfBitmap(uint8_t a, uint8_t b)
{
    unsigned bits = a | b << 8;
    for (int i = 0; i < 16; ++i)
        if (bits & (1u << i)) return regionOfBit(i);
    return 0;
}
// Inverse of regionOfBitmap with a single bit set: region 23 gives a = 0x20, b = 0. A region with
// no bit leaves both bytes zero.
void bitmapOf(int r, uint8_t& a, uint8_t& b)
{
    a = b = 0;
    if (r >= 1 && r <= 4) a = (uint8_t)(1 << (r - 1));
    else if (r >= 5 && r <= 12) b = (uint8_t)(1 << (r - 5));
    else if (r >= 22 && r <= 25) a = (uint8_t)(0x10 << (r - 22));
}
// Highest register number of a sub-item; stores, recalls, range commands and bitmaps are limited
// by it.
int subCount(int item) { return item == 0x24 || item == 0x25 ? 10 : 4; }

// Frames and sends the outgoing messages. The null check sits here, so the forms run the same way
// for a seed as for a live message.
class Notices {
public:
    Notices(LinkId l, ItemSink* o) : link_(l), out_(o) {}
    void swr(int sw, int cmd1, int cmd2, const Bytes& data)
    {
        if (!out_) return;
        // The third byte counts what follows it: 0x21, the two command bytes and the data.
        Bytes m = {(uint8_t)sw, 3, (uint8_t)(3 + data.size()), 0x21, (uint8_t)cmd1, (uint8_t)cmd2};
        m.insert(m.end(), data.begin(), data.end());
        out_->sendItem(link_, m);
    }
    void fxu(int host, int ch, int table, int key, const Bytes& data)
    {
        if (!out_) return;
        // The count covers the channel mask, 0xE8, table, key and data. The channel index goes out
        // as a bit, so index 2 becomes 0x04.
        Bytes m = {(uint8_t)host, 8, (uint8_t)(4 + data.size()), (uint8_t)(1 << ch), 0xE8, (uint8_t)table, (uint8_t)key};
        m.insert(m.end(), data.begin(), data.end());
        out_->sendItem(link_, m);
    }

private:
    LinkId link_;
    ItemSink* out_;
};

Bytes labelBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes with(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
// Ends at the first NUL or after n bytes, so a padded name is held without its padding.
std::string nameOf(const uint8_t* p, size_t n)
{
    size_t l = 0;
    while (l < n && p[l]) ++l;
    return std::string((const char*)p, l);
}
// Three decimal digits in two bytes, hundreds alone in the first: 125 becomes 0x01 0x25, and
// fromBcd3 turns that back into 125.
Bytes bcd3(int d) { return {(uint8_t)(d / 100), (uint8_t)((d / 10 % 10) << 4 | d % 10)}; }
int fromBcd3(uint8_t h, uint8_t tu) { return (h & 15) * 100 + (tu >> 4) * 10 + (tu & 15); }

// Every notice of a bank or user register: label, stored, lock and attributes.
void mainRegisterNotices(Notices& n, int sw, int region, int r)
{
    Reg& g = regs()[mainKey(sw, region)][r];
    uint8_t a, b;
    bitmapOf(region, a, b);
    const int code = codeOfRegion(region);
    n.swr(sw, 0x88, 0x0D, with({(uint8_t)r, a, b}, labelBytes(g.label)));
    // Empty sense names every region that holds the register.
    uint8_t ba = 0, bb = 0;
    // Checks all sixteen regions, since one notice covers the register's state in each of them.
    // Register 5 stored in regions 1 and 23 gives ba = 0x21. Using find keeps the scan from
    // creating owners for regions never touched.
    for (int i = 0; i < 16; ++i) {
        int rg = regionOfBit(i);
        auto it = regs().find(mainKey(sw, rg));
        if (it != regs().end() && it->second.count(r) && it->second[r].stored) {
            if (i < 8) ba |= (uint8_t)(1 << i);
            else bb |= (uint8_t)(1 << (i - 8));
        }
    }
    n.swr(sw, 0x88, 0x00, {(uint8_t)r, ba, bb});
    // The lock state is told by the command itself, 0x86 locked or 0x87 unlocked, over a range
    // that here starts and ends at r.
    n.swr(sw, 0x88, g.lock ? 0x86 : 0x87, {(uint8_t)r, (uint8_t)r, 0, a, b});
    n.swr(sw, 0x88, 0x02, {(uint8_t)r, (uint8_t)code, g.dissolve});
    n.swr(sw, 0x88, 0x03, {(uint8_t)r, (uint8_t)code, g.gpi});
    n.swr(sw, 0x88, 0x08, with({(uint8_t)r, (uint8_t)code}, bcd3(g.duration)));
}

// Counterpart of mainRegisterNotices for sub-items. Each owner has its own stored flag here, so no
// scan over other regions is needed.
void subRegisterNotices(Notices& n, int sw, int item, int bank, int r)
{
    Reg& g = regs()[subKey(sw, item, bank)][r];
    const uint8_t rc = (uint8_t)(bank | 0x40);
    n.swr(sw, 0xD3, 0x0D, with({(uint8_t)r, rc, (uint8_t)item}, labelBytes(g.label)));
    n.swr(sw, 0xD3, 0x00, {(uint8_t)r, rc, (uint8_t)item, (uint8_t)(g.stored ? 1 : 0)});
    n.swr(sw, 0xD3, g.lock ? 0x86 : 0x87, {(uint8_t)r, (uint8_t)r, 0, rc, (uint8_t)item});
}

Bytes bitmap(std::map<int, Reg>& regsOf, int count, bool lock)
{
    // Thirteen bytes hold registers 1 to 99, register 1 in bit 0 of the first byte; register 10 is
    // bit 1 of the second. The size stays 13 for a smaller count, with the rest zero.
    Bytes bm(13, 0);
    for (int r = 1; r <= count; ++r) {
        auto it = regsOf.find(r);
        if (it != regsOf.end() && (lock ? it->second.lock : it->second.stored))
            bm[(r - 1) / 8] |= (uint8_t)(1 << ((r - 1) % 8));
    }
    return bm;
}

// Copy (0), move (1) or swap (2) of a register.
void transfer(std::map<int, Reg>& from, int src, std::map<int, Reg>& to, int dst, int how)
{
    // Both registers are copied before either is written, so a swap works even when from and to
    // are the same map. The whole Reg travels, lock and stored flag included, so copying an empty
    // register empties the destination.
    Reg s = from[src], d = to[dst];
    to[dst] = s;
    if (how == 1) from[src] = Reg();
    if (how == 2) from[src] = d;
}

void holdPairs(Reg& g, const uint8_t* p, size_t n)
{
    static const uint8_t kCodes[10] = {0x11, 0x12, 0x1A, 0x1C, 0x1E, 0x20, 0x13, 0x14, 0x66, 0x15};
    // Pairs of code and value, where bit 7 of the code says that another pair follows. 0x91 5 0x12
    // 7 sets hold[0] to 5 and hold[1] to 7, then stops. Unknown codes are skipped, and entries not
    // named keep their value.
    for (size_t i = 0; i + 1 < n; i += 2) {
        int sub = p[i] & 0x7F;
        for (int k = 0; k < 10; ++k)
            if (kCodes[k] == sub) g.hold[k] = p[i + 1];
        if (!(p[i] & 0x80)) break;
    }
}

// Returns whether the message belongs to the snapshot registers, not whether it changed something:
// a known command that is too short or names no region is still taken.
bool switcherForm(const uint8_t* m, size_t len, Notices& n)
{
    if (len < 6 || m[3] != 0x21) return false;
    const int cmd1 = m[4], cmd2 = m[5];
    const uint8_t* d = m + 6;
    const size_t dn = len - 6;
    // Host byte 128 addresses both switchers, so the command is carried out and answered once for
    // each.
    std::vector<int> sws = m[0] == 128 ? std::vector<int>{1, 2} : std::vector<int>{m[0]};
    bool handled = false;
    for (int sw : sws) {
        if (cmd1 == 0x08 || cmd1 == 0x88) {
            handled = true;
            const bool write = cmd1 == 0x88;
            int region = 0, reg = dn > 0 ? d[0] : 0;
            switch (cmd2) {
            case 0x02: case 0x03: case 0x04: case 0x06: case 0x08: {
                if (dn < 2) break;
                region = regionOfCode(d[1]);
                if (!region) break;
                // A read creates the entry too, but leaves it unstored, so it shows in no stored
                // bitmap. Register 0 is let through because it carries the temporary duration.
                Reg& g = regs()[mainKey(sw, region)][reg];
                const int code = codeOfRegion(region);
                if (write) {
                    if (cmd2 == 0x02 && dn >= 3) g.dissolve = d[2];
                    if (cmd2 == 0x03 && dn >= 3) g.gpi = d[2];
                    if (cmd2 == 0x04 && dn >= 4) g.autotrans = d[3];
                    if (cmd2 == 0x06) holdPairs(g, d + 2, dn - 2);
                    if (cmd2 == 0x08 && dn >= 4) g.duration = fromBcd3(d[2], d[3]);
                    // A write is confirmed by echoing its data as received, not by rebuilding it
                    // from the register.
                    n.swr(sw, 0x88, cmd2, Bytes(d, d + dn));
                } else if (cmd2 == 0x02) {
                    n.swr(sw, 0x88, 0x02, {(uint8_t)reg, (uint8_t)code, g.dissolve});
                } else if (cmd2 == 0x03) {
                    n.swr(sw, 0x88, 0x03, {(uint8_t)reg, (uint8_t)code, g.gpi});
                } else if (cmd2 == 0x04) {
                    n.swr(sw, 0x88, 0x04, {(uint8_t)reg, (uint8_t)code, g.autotrans});
                } else if (cmd2 == 0x08) {
                    n.swr(sw, 0x88, 0x08, with({(uint8_t)reg, (uint8_t)code}, bcd3(g.duration)));
                } else if (region <= 4 || region >= 22) {
                    static const uint8_t kCodes[10] = {0x11, 0x12, 0x1A, 0x1C, 0x1E, 0x20, 0x13, 0x14, 0x66, 0x15};
                    Bytes a = {(uint8_t)reg, (uint8_t)(code | 0x40)};
                    // Writes the pairs in the form holdPairs reads: nine codes with bit 7 set and
                    // the last without it, which ends the list.
                    for (int k = 0; k < 10; ++k) {
                        a.push_back((uint8_t)(kCodes[k] | (k < 9 ? 0x80 : 0)));
                        a.push_back(g.hold[k]);
                    }
                    n.swr(sw, 0x88, 0x06, a);
                }
                break;
            }
            case 0x0D:
                if (dn < 3) break;
                region = regionOfBitmap(d[1], d[2]);
                if (!region) break;
                if (write) {
                    // Labels are cut to 8 characters. Naming a register does not mark it stored.
                    regs()[mainKey(sw, region)][reg].label = nameOf(d + 3, dn - 3 < 8 ? dn - 3 : 8);
                    n.swr(sw, 0x88, 0x0D, Bytes(d, d + dn));
                } else {
                    n.swr(sw, 0x88, 0x0D, with({(uint8_t)reg, d[1], d[2]},
                                               labelBytes(regs()[mainKey(sw, region)][reg].label)));
                }
                break;
            case 0x80: case 0x88:
                if (dn < 2 || write) break;
                // Region bytes come first in this request, as no register is named. 0x80 asks for
                // the stored bitmap and 0x88 for the locked one.
                region = regionOfBitmap(d[0], d[1]);
                if (region)
                    n.swr(sw, 0x88, cmd2, with({d[0], d[1]}, bitmap(regs()[mainKey(sw, region)], 99, cmd2 == 0x88)));
                break;
            case 0x81: case 0x86: case 0x87:
                if (!write || dn < 5) break;
                region = regionOfBitmap(d[3], d[4]);
                // Testing region in the condition makes a request without a region do nothing. The
                // range is cut to 1 to 99: first 0 and last 200 handles 1 to 99.
                for (int r = d[0]; region && r <= d[1] && r <= 99; ++r) {
                    if (r < 1) continue;
                    Reg& g = regs()[mainKey(sw, region)][r];
                    // Resets everything including label and lock; the notices that follow then
                    // report an empty, unlocked register.
                    if (cmd2 == 0x81) g = Reg();
                    else g.lock = cmd2 == 0x86;
                    mainRegisterNotices(n, sw, region, r);
                }
                break;
            case 0x82: case 0x83: case 0x84: {
                if (!write || dn < 8) break;
                int rs = regionOfBitmap(d[3], d[4]), rd = regionOfBitmap(d[5], d[6]);
                if (!rs || !rd) break;
                // Commands 0x82, 0x83 and 0x84 become transfer's 0, 1 and 2. Both registers are
                // reported afterwards, the source even after a copy that left it as it was.
                transfer(regs()[mainKey(sw, rs)], d[0], regs()[mainKey(sw, rd)], d[1], cmd2 - 0x82);
                mainRegisterNotices(n, sw, rs, d[0]);
                mainRegisterNotices(n, sw, rd, d[1]);
                break;
            }
            // Only here can a 0x08 or 0x88 command be declined: numbers outside the clip events
            // return false, leaving the message to the caller.
            default: handled = cmd2 >= 0x10 && cmd2 <= 0x15; break;  // clip events: no register here
            }
            continue;
        }
        if (cmd1 == 0x80 || cmd1 == 0x90 || cmd1 == 0x00 || cmd1 == 0x10) {
            // Store and recall of the bank and user snapshots: [register][A][B]; reads [A][B].
            handled = true;
            // Bit 4 separates recall (16) from store (0). It goes into the lastStore key and back
            // into the answer's command byte.
            const int base = cmd1 & 0x10;
            if (cmd1 & 0x80) {
                if (dn < 2) continue;
                int region = regionOfBitmap(d[0], d[1]);
                if (!region || cmd2 < 1 || cmd2 > 99) continue;
                lastStore()[mainKey(sw, region) + "/" + std::to_string(base)] = cmd2;
                // Only a store marks the register stored and sends its notices. A recall is just
                // remembered and echoed, even for an empty register.
                if (!base) {
                    regs()[mainKey(sw, region)][cmd2].stored = true;
                    mainRegisterNotices(n, sw, region, cmd2);
                }
                n.swr(sw, 0x80 | base, cmd2, {d[0], d[1]});
            } else if (dn >= 1) {
                // In a read the register's place, cmd2, carries the first bitmap byte. The answer
                // puts the last register there instead, or 0 when none was stored or recalled.
                int region = regionOfBitmap((uint8_t)cmd2, d[0]);
                n.swr(sw, 0x80 | base, lastStore()[mainKey(sw, region) + "/" + std::to_string(base)],
                      {(uint8_t)cmd2, d[0]});
            }
            continue;
        }
        if ((cmd1 & 0x7F) == 0x55 || (cmd1 & 0x7F) == 0x56) {
            // Pattern numbers of the wipe (0x55) and effects-unit wipe (0x56) snapshots:
            // [register][region code][item], then the number in four BCD digits when written.
            handled = true;
            if (cmd2 != 0x00 || dn < 3) continue;
            // Both commands use the same owners; the item byte keeps their registers apart.
            Reg& g = regs()[subKey(sw, d[2] & 0x7F, d[1] & 0x1F)][d[0]];
            if (cmd1 & 0x80) {
                // 0x12 0x34 is read as 1234. A write without both number bytes is echoed but
                // leaves the held number alone.
                if (dn >= 5)
                    g.pattern = (d[3] >> 4) * 1000 + (d[3] & 0x0F) * 100 + (d[4] >> 4) * 10 + (d[4] & 0x0F);
                n.swr(sw, cmd1, 0x00, Bytes(d, d + dn));
            } else {
                const Bytes bcd = {(uint8_t)((g.pattern / 1000 % 10) << 4 | g.pattern / 100 % 10),
                                   (uint8_t)((g.pattern / 10 % 10) << 4 | g.pattern % 10)};
                // Setting bit 7 turns the read command 0x55 or 0x56 into its write form, 0xD5 or
                // 0xD6, for the answer.
                n.swr(sw, cmd1 | 0x80, 0x00, with({d[0], d[1], d[2]}, bcd));
            }
            continue;
        }
        if (cmd1 == 0x53 || cmd1 == 0xD3 || cmd1 == 0xD0 || cmd1 == 0xD1 || cmd1 == 0x51) {
            handled = true;
            const bool write = cmd1 == 0xD3;
            if (cmd1 == 0xD0 || cmd1 == 0xD1) {
                // Store and recall: the register stands in cmd2's place.
                if (dn < 2) continue;
                int bank = d[0] & 0x1F, item = d[1] & 0x7F;
                // 0xD0 stores and 0xD1 recalls. Both make the register current below, but only a
                // store changes it; numbers above the item's count do neither.
                if (cmd1 == 0xD0 && cmd2 >= 1 && cmd2 <= subCount(item)) {
                    regs()[subKey(sw, item, bank)][cmd2].stored = true;
                    subRegisterNotices(n, sw, item, bank, cmd2);
                }
                if (cmd2 >= 1 && cmd2 <= subCount(item))
                    currentOf()[subKey(sw, item, bank)] = cmd2;
                continue;
            }
            // Taken without an answer.
            if (cmd1 == 0x51) continue;
            // Strips the flag bits of both bytes, so that a region sent as 0x41 or as 0x01 leads
            // to the same owner.
            auto target = [&](uint8_t rc, uint8_t item) { return subKey(sw, item & 0x7F, rc & 0x1F); };
            switch (cmd2) {
            case 0x0E:
                // The current register: [region code][item], then the register when written.
                if (dn < 2) break;
                // A write is kept without an echo. A read gets an answer only when a current
                // register is known; count avoids creating an entry of 0.
                if (write && dn >= 3)
                    currentOf()[target(d[0], d[1])] = d[2];
                else if (!write && currentOf().count(target(d[0], d[1])))
                    n.swr(sw, 0xD3, 0x0E, {d[0], d[1], (uint8_t)currentOf()[target(d[0], d[1])]});
                break;
            case 0x0D:
                if (dn < 3) break;
                if (write) {
                    regs()[target(d[1], d[2])][d[0]].label = nameOf(d + 3, dn - 3 < 8 ? dn - 3 : 8);
                    n.swr(sw, 0xD3, 0x0D, Bytes(d, d + dn));
                } else {
                    n.swr(sw, 0xD3, 0x0D, with({d[0], d[1], d[2]}, labelBytes(regs()[target(d[1], d[2])][d[0]].label)));
                }
                break;
            case 0x80: case 0x88:
                if (dn < 2 || write) break;
                // Echoes the region and item bytes unmasked, so the asker gets them back as it
                // sent them.
                n.swr(sw, 0xD3, cmd2, with({d[0], d[1]}, bitmap(regs()[target(d[0], d[1])], subCount(d[1] & 0x7F), cmd2 == 0x88)));
                break;
            case 0x81: case 0x86: case 0x87:
                if (!write || dn < 5) break;
                // The upper limit depends on the item in the message: last 99 for item 0x24 ends
                // at register 10.
                for (int r = d[0]; r <= d[1] && r <= subCount(d[4] & 0x7F); ++r) {
                    if (r < 1) continue;
                    Reg& g = regs()[target(d[3], d[4])][r];
                    if (cmd2 == 0x81) g = Reg();
                    else g.lock = cmd2 == 0x86;
                    subRegisterNotices(n, sw, d[4] & 0x7F, d[3] & 0x1F, r);
                }
                break;
            case 0x82: case 0x83: case 0x84:
                if (!write || dn < 8) break;
                // Source and destination may differ in region and item; each is reported under its
                // own.
                transfer(regs()[target(d[3], d[4])], d[0], regs()[target(d[5], d[6])], d[1], cmd2 - 0x82);
                subRegisterNotices(n, sw, d[4] & 0x7F, d[3] & 0x1F, d[0]);
                subRegisterNotices(n, sw, d[6] & 0x7F, d[5] & 0x1F, d[1]);
                break;
            default: break;
            }
            continue;
        }
    }
    return handled;
}

// Reports label, stored flag and lock in table 0x10, while answers to reads go out in table 0.
// Duration and the other attributes are not part of it, and their writes send a notice of their
// own.
void fxuRegisterNotices(Notices& n, int host, int ch, int r)
{
    Reg& g = regs()[fxuKey(host, ch)][r];
    n.fxu(host, ch, 0x10, 0x30, with({(uint8_t)r}, labelBytes(g.label)));
    n.fxu(host, ch, 0x10, 0x01, {(uint8_t)r, (uint8_t)(g.stored ? 1 : 0)});
    n.fxu(host, ch, 0x10, 0x02, {(uint8_t)r, (uint8_t)(g.lock ? 1 : 0)});
}

bool effectsForm(const uint8_t* m, size_t len, Notices& n)
{
    // Masking bit 7 lets both the read command 0x68 and the write command 0xE8 through; only table
    // 0 is handled here.
    if (len < 7 || (m[4] & 0x7F) != 0x68 || m[5] != 0x00) return false;
    const int host = m[0];
    if (host < 3 || host > 6) return true;
    int ch = -1;
    // The lowest channel bit picks the one channel the message acts on; a mask without bits 0 to 3
    // is taken and ignored.
    for (int i = 0; i < 4; ++i)
        if (m[3] & (1 << i)) { ch = i; break; }
    if (ch < 0) return true;
    const bool write = (m[4] & 0x80) != 0;
    const int key = m[6];
    const uint8_t* d = m + 7;
    const size_t dn = len - 7;
    // This reference stays valid while regs() gains further owners below, because std::map does
    // not move its elements.
    auto& regsOf = regs()[fxuKey(host, ch)];
    const uint8_t chbit = (uint8_t)(1 << ch);
    if (!write) {
        int r = dn ? d[0] : 0;
        Reg& g = regsOf[r];
        switch (key) {
        // Hold and dissolve are answered as the channel's own bit, not as the held byte: any
        // nonzero value on channel index 1 goes out as 0x02.
        case 0x20: n.fxu(host, ch, 0, 0x20, {(uint8_t)r, (uint8_t)(g.hold[0] ? chbit : 0), (uint8_t)(g.dissolve ? chbit : 0), g.gpi}); break;
        case 0x21: n.fxu(host, ch, 0, 0x21, {(uint8_t)r, (uint8_t)(g.hold[0] ? chbit : 0)}); break;
        case 0x22: n.fxu(host, ch, 0, 0x22, {(uint8_t)r, (uint8_t)(g.dissolve ? chbit : 0)}); break;
        case 0x23: n.fxu(host, ch, 0, 0x23, with({(uint8_t)r}, bcd3(g.duration))); break;
        case 0x1F: n.fxu(host, ch, 0, 0x1F, with({(uint8_t)r}, labelBytes(g.label))); break;
        case 0x40: case 0x41: n.fxu(host, ch, 0, key, bitmap(regsOf, 99, key == 0x41)); break;
        default: break;
        }
        return true;
    }
    switch (key) {
    case 0x1F:
        if (dn < 1) break;
        regsOf[d[0]].label = nameOf(d + 1, dn - 1 < 8 ? dn - 1 : 8);
        fxuRegisterNotices(n, host, ch, d[0]);
        break;
    case 0x12: case 0x13: case 0x14:
        // The length test stands in the loop condition, so a message without both ends of the
        // range changes nothing. Register 0 is skipped and 99 is the last.
        for (int r = dn >= 2 ? d[0] : 1; dn >= 2 && r <= d[1] && r <= 99; ++r) {
            if (r < 1) continue;
            if (key == 0x12) regsOf[r] = Reg();
            else regsOf[r].lock = key == 0x13;
            fxuRegisterNotices(n, host, ch, r);
        }
        break;
    case 0x10: case 0x11: case 0x15: {
        if (dn < 5) break;
        // The destination defaults to the source channel when the mask is empty. With several bits
        // the highest wins, unlike the source channel: 0x06 selects index 2.
        int dch = ch;
        for (int i = 0; i < 4; ++i)
            if (d[2] & (1 << i)) dch = i;
        auto& dst = regs()[fxuKey(host, dch)];
        // Keys 0x10, 0x11 and 0x15 are copy, move and swap, turned into transfer's 0, 1 and 2.
        transfer(regsOf, d[0], dst, d[1], key == 0x10 ? 0 : key == 0x11 ? 1 : 2);
        fxuRegisterNotices(n, host, ch, d[0]);
        fxuRegisterNotices(n, host, dch, d[1]);
        break;
    }
    case 0x21: case 0x22: case 0x24:
        if (dn < 2) break;
        // Effects registers use only the first hold byte, as a single flag.
        if (key == 0x21) regsOf[d[0]].hold[0] = d[1];
        if (key == 0x22) regsOf[d[0]].dissolve = d[1];
        if (key == 0x24) regsOf[d[0]].gpi = d[1];
        n.fxu(host, ch, 0, key, {d[0], d[1]});
        break;
    case 0x23:
        if (dn < 3) break;
        regsOf[d[0]].duration = fromBcd3(d[1], d[2]);
        // A changed duration is reported in table 0x10 under key 0x42, not under the key it was
        // written with.
        n.fxu(host, ch, 0x10, 0x42, {d[0], d[1], d[2]});
        break;
    default: break;
    }
    return true;
}

}  // namespace

// Needs both the host's kind and the second byte to match, 3 for a switcher or 8 for an effects
// unit; other messages return false untouched. The five-byte minimum covers the bytes read here,
// and each form checks its own longer minimum.
bool SnapshotForm(LinkId link, const uint8_t* msg, size_t len, ItemSink* out)
{
    if (len < 5) return false;
    Notices n(link, out);
    HostKind kind = KindOfHost(msg[0]);
    if (kind == HostKind::Switcher && msg[1] == 3)
        return switcherForm(msg, len, n);
    if (kind == HostKind::Effects && msg[1] == 8)
        return effectsForm(msg, len, n);
    return false;
}

namespace {

// The bank field changes meaning with the kind: region number for Main, bank for Sub, channel
// index for the effects units.
std::string keyOf(const SnapshotRef& r)
{
    switch (r.kind) {
    case SnapshotRef::Main: return mainKey(r.host, r.bank);
    case SnapshotRef::Sub: return subKey(r.host, r.item, r.bank);
    default: return fxuKey(r.host, r.bank);
    }
}

}  // namespace

void SnapshotLoad(const SnapshotRef& r, const uint8_t name[8], bool locked, uint16_t duration,
                  const Bytes& body, ItemSink& out)
{
    Reg& g = regs()[keyOf(r)][r.reg];
    // Starts from an empty register, so attributes of the old one do not linger when the body is
    // not of the expected size.
    g = Reg();
    g.label = nameOf(name, 8);
    g.stored = true;
    g.lock = locked;
    g.duration = duration;
    // Five attribute bytes, then the 11 hold bytes. Any other size is ignored as a whole, yet the
    // register still counts as stored with its name, lock and duration.
    if (body.size() == SNAPSHOT_BODY) {
        g.dissolve = body[0];
        g.autotrans = body[1];
        g.gpi = body[2];
        // High byte first: 0x01 0x2C is pattern 300.
        g.pattern = body[3] << 8 | body[4];
        memcpy(g.hold, body.data() + 5, sizeof g.hold);
    }
    // A load has no incoming message whose link could be answered, so the notices go out on the
    // processor link.
    Notices n(LinkId::Proc, &out);
    switch (r.kind) {
    case SnapshotRef::Main: mainRegisterNotices(n, r.host, r.bank, r.reg); break;
    case SnapshotRef::Sub: subRegisterNotices(n, r.host, r.item, r.bank, r.reg); break;
    case SnapshotRef::Fxu: fxuRegisterNotices(n, r.host, r.bank, r.reg); break;
    }
}

bool SnapshotHeld(const SnapshotRef& r, uint8_t name[8], bool* locked, uint16_t* duration, Bytes* body)
{
    // Both lookups use find, so asking for a register creates neither an owner nor an entry. On
    // false the outputs keep what they had.
    auto owner = regs().find(keyOf(r));
    if (owner == regs().end())
        return false;
    auto it = owner->second.find(r.reg);
    if (it == owner->second.end() || !it->second.stored)
        return false;
    const Reg& g = it->second;
    // Zeroed first, so a name shorter than 8 characters comes back NUL-padded.
    memset(name, 0, 8);
    memcpy(name, g.label.data(), g.label.size() < 8 ? g.label.size() : 8);
    *locked = g.lock;
    *duration = (uint16_t)g.duration;
    // Fills the same layout that SnapshotLoad takes apart, so a saved body loads back unchanged;
    // the two must be altered together.
    body->assign(SNAPSHOT_BODY, 0);
    (*body)[0] = g.dissolve;
    (*body)[1] = g.autotrans;
    (*body)[2] = g.gpi;
    (*body)[3] = (uint8_t)(g.pattern >> 8);
    (*body)[4] = (uint8_t)g.pattern;
    memcpy(body->data() + 5, g.hold, sizeof g.hold);
    return true;
}
