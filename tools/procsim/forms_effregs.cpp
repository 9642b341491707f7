/*
 * Carries out the panel's effect register commands on one in-memory store that lasts as long as
 * the process. EffectRegForm decodes a message, reads registers as copies through get and writes
 * them back through put, which sends a notice when the content differs. EffectRegLoad takes the
 * same route through put, while the control line's store writes directly. A deleted register stays
 * in the map as a blank entry, so bit 0 of the attribute, not presence in the map, tells whether
 * it is stored.
 */
#include "forms_effregs.h"

#include "forms_timeline.h"

#include <cstring>
#include <map>
#include <sstream>
#include <utility>

namespace {
const int kAid = 0x1000;

struct Reg {
    uint8_t name[8] = {};
    uint8_t attr = 0;  // bit 0 stored, bit 1 locked, bit 7 effect dissolve
    uint16_t duration = 0;
    Bytes body;  // a panel macro's entry lines (the macro region only)
    // Includes the body, so a macro whose lines alone changed is still reported, although the
    // notice carries no lines. All eight name bytes count, so a shorter name must be padded with
    // zeros to compare equal.
    bool operator==(const Reg& o) const
    {
        return memcmp(name, o.name, 8) == 0 && attr == o.attr && duration == o.duration && body == o.body;
    }
};
struct EffectStore {
    std::map<std::pair<int, int>, Reg> regs;  // (region, register)
    std::map<int, uint16_t> durations;
};
EffectStore& store()
{
    static EffectStore s;
    return s;
}

// Registers a region keeps, as the panel counts them.
int registers(int region)
{
    // The count is an exclusive bound: region 16 takes registers 0 to 399.
    if ((region >= 16 && region <= 23) || (region >= 32 && region <= 39))
        return 400;
    if ((region >= 48 && region <= 59) || region == 64 || region == 68)
        return 251;
    return 100;
}

Bytes message(int id, const Bytes& data) { return TimelineMessage(id, data); }

void notice(ItemSink& out, int region, int reg)
{
    const Reg& r = store().regs[{region, reg}];
    // region, number, name, attribute, duration
    Bytes d(14, 0);
    d[0] = (uint8_t)region;
    d[1] = (uint8_t)(reg >> 8);
    d[2] = (uint8_t)reg;
    memcpy(d.data() + 3, r.name, 8);
    d[11] = r.attr;
    // High byte first: a duration of 300 goes out as 0x01, 0x2C.
    d[12] = (uint8_t)(r.duration >> 8);
    d[13] = (uint8_t)r.duration;
    out.sendItem(LinkId::Panel, message(32, d));
}

// Sets a register and reports it when it changed.
void put(ItemSink& out, int region, int reg, const Reg& now)
{
    if (region > 128 || reg < 0 || reg >= registers(region))
        return;
    // Creates a blank entry for a register not yet in the map, so writing a blank to it compares
    // equal and sends nothing.
    Reg& r = store().regs[{region, reg}];
    if (r == now)
        return;
    r = now;
    notice(out, region, reg);
}

// Returns a copy and adds no entry; an absent register reads as blank.
Reg get(int region, int reg)
{
    auto it = store().regs.find({region, reg});
    return it == store().regs.end() ? Reg{} : it->second;
}

int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

// Copy, move and swap of a block (flag 1: the destination keeps its name).
void transfer(ItemSink& out, int op, const uint8_t* d)
{
    const int src = d[0], first = be16(d + 1), last = be16(d + 3), dst = d[5], to = be16(d + 6);
    const bool keepName = d[8] == 1;
    // Both ends are included: first 10, last 12 and to 20 pair 10 with 20, 11 with 21 and 12 with
    // 22.
    for (int i = 0; first + i <= last; ++i) {
        // Both sides are copied before either is written, since a swap needs the old content of
        // each.
        const Reg a = get(src, first + i), b = get(dst, to + i);
        Reg na = a;
        if (keepName)
            memcpy(na.name, b.name, 8);
        if (op == 0xA4) {
            Reg nb = b;
            if (keepName)
                memcpy(nb.name, a.name, 8);
            put(out, src, first + i, nb);
        } else if (op == 0xA1) {
            // The source is blanked before the destination is written, so a register moved onto
            // itself keeps its content.
            put(out, src, first + i, Reg{});
        }
        put(out, dst, to + i, na);
    }
}
}  // namespace

bool EffectRegForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len < 8 || msg[0] != 0 || (msg[4] << 8 | msg[5]) != kAid)
        return false;
    const int op = msg[6];
    const size_t n = len - 7;  // data bytes
    const uint8_t* d = msg + 7;
    // Applies fn to registers first to last of region d[0], cut off at the region's size. It reads
    // d[0] to d[4], so callers check for at least five data bytes first.
    auto span = [&](auto fn) {
        for (int reg = be16(d + 1); reg <= be16(d + 3) && reg < registers(d[0]); ++reg) {
            Reg r = get(d[0], reg);
            fn(r);
            put(out, d[0], reg, r);
        }
    };
    switch (op) {
    case 0x86:
        // A known command with too little data is still claimed, with no change and no reply.
        if (n < 3)
            return true;
        store().durations[d[0]] = (uint16_t)be16(d + 1);
        out.sendItem(LinkId::Panel, message(6, {d[0], d[1], d[2]}));
        return true;
    case 0xA0: case 0xA1: case 0xA4:
        if (n >= 9)
            transfer(out, op, d);
        return true;
    case 0xA3:
        if (n >= 6) {
            Reg a = get(d[0], be16(d + 1));
            const Reg b = get(d[3], be16(d + 4));
            // A destination already stored keeps its own name; attribute, duration and body come
            // from the source either way.
            if (b.attr & 1)
                memcpy(a.name, b.name, 8);
            put(out, d[3], be16(d + 4), a);
        }
        return true;
    case 0xA2:
        if (n >= 5)
            span([](Reg& r) { r = Reg{}; });
        return true;
    case 0xA5:
        if (n >= 6)
            span([&](Reg& r) { r.attr = (uint8_t)(d[5] ? r.attr | 0x02 : r.attr & ~0x02); });
        return true;
    case 0xA7:
        if (n >= 7)
            span([&](Reg& r) {
                // One word holds both settings: 0x801E turns dissolve on with duration 30, 0x001E
                // turns it off with the same duration.
                const int w = be16(d + 5);
                r.attr = (uint8_t)(w & 0x8000 ? r.attr | 0x80 : r.attr & ~0x80);
                r.duration = (uint16_t)(w & 0x7FFF);
            });
        return true;
    case 0xA6:
        if (n >= 11) {
            Reg r = get(d[0], be16(d + 1));
            memcpy(r.name, d + 3, 8);
            put(out, d[0], be16(d + 1), r);
        }
        return true;
    default: return false;
    }
}

bool EffectRegLoad(int region, int reg, const uint8_t name[8], uint8_t attr, uint16_t duration, ItemSink& out,
                   const Bytes* body)
{
    if (region < 0 || region > 128 || reg < 0 || reg >= registers(region))
        return false;
    Reg r;
    memcpy(r.name, name, 8);
    r.attr = attr;
    r.duration = duration;
    if (body)
        r.body = *body;
    // Reloading identical content sends no notice but still returns true.
    put(out, region, reg, r);
    return true;
}

bool EffectRegHeld(int region, int reg, uint8_t name[8], uint8_t* attr, uint16_t* duration, Bytes* body)
{
    auto it = store().regs.find({region, reg});
    // On false the caller's outputs are left untouched.
    if (it == store().regs.end() || !(it->second.attr & 1))
        return false;
    memcpy(name, it->second.name, 8);
    *attr = it->second.attr;
    *duration = it->second.duration;
    if (body)
        *body = it->second.body;
    return true;
}

void EffectRegReport(ItemSink& out)
{
    for (const auto& [key, reg] : store().regs)
        if (reg.attr & 1)
            notice(out, key.first, key.second);
}

std::string EffectRegControl(const std::string& rest, ItemSink& out)
{
    std::istringstream in(rest);
    std::string verb;
    in >> verb;
    if (verb == "clear") {
        store() = EffectStore{};
        return "ok\n";
    }
    int region = -1, reg = -1;
    std::string name;
    if (verb != "store" || !(in >> region >> reg >> name))
        return "error usage: effect store <region> <register> <name> [<attribute> [<duration>]] | effect clear\n";
    if (region < 0 || region > 128 || reg < 0 || reg >= registers(region))
        return "error no such register\n";
    std::string attrText;
    unsigned duration = 0;
    Reg r;
    r.attr = 0x01;
    if (in >> attrText) {
        r.attr = (uint8_t)std::stoul(attrText, nullptr, 16);
        in >> duration;
    }
    r.duration = (uint16_t)duration;
    memcpy(r.name, name.data(), name.size() < 8 ? name.size() : 8);
    // Bypasses put, so the notice goes out even when the register already held the same content.
    store().regs[{region, reg}] = r;
    notice(out, region, reg);
    return "ok\n";
}
