/*
 * Checks a GPI input or output setting against fixed combinations of trigger, action, register,
 * pulse and region, and reads the hexadecimal fields such a setting is written in. gpi_input_rule
 * sends the level trigger to level_input and the other known triggers to edge_input.
 * gpi_output_rule first runs output_precheck, then goes on to status_output or pulse_output. The
 * first test that fails decides the returned rule, so reordering tests changes which refusal is
 * reported. The checks keep no state between calls.
 */
#include "menus/gpi_rules.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

namespace {

enum : unsigned {
    // kTimings is an exclusive limit, so timings 0 to 2 pass, while kMaxSource, kMaxPrefs and
    // kMaxWidth are themselves still accepted.
    kLevel = 1, kRising = 2, kFalling = 3, kAny = 4, kLastTrigger = 4,
    kSystem = 0xF001, kSimulA = 0x1001, kSimulB = 0x1002, kEnableHigh = 0x1005, kEnableLow = 0x1006,
    kAuxOverride = 0x1D, kPrefs = 0x1F, kMaxSource = 0x50, kMaxPrefs = 0x10, kMaxWidth = 60, kTimings = 3
};

bool in(unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; }
bool one_of(unsigned v, std::initializer_list<unsigned> set)
{
    for (unsigned s : set)
        if (v == s)
            return true;
    return false;
}

GpiRule level_input(const GpiInputPut& p)
{
    if (p.region != 0 && p.region != kSystem)
        return GPI_IN_LEVEL_REGION_VF;
    // Region 0 lets through just action 0 and the two simul codes, so the enable and format tests
    // further down are reached with the system region alone.
    if (p.region == 0) {
        if (!one_of(p.action, {0, kSimulA, kSimulB}))
            return GPI_IN_LEVEL_REGION;
        if (p.action == 0 && p.reg != 0)
            return GPI_IN_LEVEL_ARGS_ZERO;
    }
    if (p.action == 0)
        return p.reg == 0 ? GPI_OK : GPI_IN_LEVEL_ARG2_ZERO;
    // The register may be either simul code, not just the action's own. It is tested before the
    // region, so 0x1001 with register 0x1002 at region 0xF001 fails with GPI_REGION_ZERO.
    if (p.action == kSimulA || p.action == kSimulB) {
        if (p.reg != kSimulA && p.reg != kSimulB)
            return GPI_IN_LEVEL_SIMUL_ARG2;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    if (p.action == kEnableHigh || p.action == kEnableLow)
        return p.reg == kEnableHigh || p.reg == kEnableLow ? GPI_OK : GPI_IN_LEVEL_ARG2;
    // Action and register may be different format codes: 0x1080 with 0x1087 passes, with 0 it
    // gives GPI_IN_LEVEL_ARG1_ZERO and with 0x1084 GPI_IN_LEVEL_ARG2.
    if (gpi_format_code(p.action)) {
        if (p.reg == 0)
            return GPI_IN_LEVEL_ARG1_ZERO;
        return gpi_format_code(p.reg) ? GPI_OK : GPI_IN_LEVEL_ARG2;
    }
    return GPI_IN_LEVEL_ACTION;
}

// An edge action's register rule, then its region rule; where the region has a set of its own
// it is tested first.
GpiRule edge_input(const GpiInputPut& p)
{
    const unsigned a = p.action;
    if (one_of(a, {0, 3, 4, 0x1C})) {
        if (p.reg != 0)
            return GPI_REGISTER_ZERO;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    if (a == 1 || a == 2) {
        if (p.region != 0 && !gpi_bank_region(p.region))
            return GPI_IN_REGION_NOLEVEL;
        return p.reg == 0 ? GPI_OK : GPI_IN_REGISTER_ZERO_AT;
    }
    if (one_of(a, {9, 0xA, 0xB})) {
        if (p.reg != 0)
            return GPI_REGISTER_NO_ZERO;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    if (one_of(a, {0xC, 0xD, 0x10, 0x14, 0x17, 0x1A, 0x1B})) {
        if (p.reg == 0)
            return GPI_IN_REGISTER;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    if (a == 0x11) {
        if (!gpi_keyed_region(p.region))
            return GPI_IN_REGION_NOLEVEL;
        return p.reg != 0 ? GPI_OK : GPI_IN_REGISTER;
    }
    if (a == kAuxOverride) {
        if (!in(p.reg, 1, kMaxSource))
            return GPI_IN_PRIMARY_INPUT;
        // Triggers 0 and 4 also reach this function, so the two edges have to be tested for here.
        if (p.trigger != kRising && p.trigger != kFalling)
            return GPI_IN_AUX_TRIGGER;
        return in(p.region, 0x601, 0x630) ? GPI_OK : GPI_IN_AUX_REGION;
    }
    if (a == kPrefs) {
        if (!in(p.reg, 1, kMaxPrefs))
            return GPI_PREFS;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    if (one_of(a, {0x20, 0x21, 0x22, 0x26, 0x27}) || in(a, 0x23, 0x25)) {
        // The region set depends on the action: 0x24 at region 0x711 is refused, while 0x26 there
        // passes with register 0.
        const bool fm = in(a, 0x23, 0x25) ? in(p.region, 0x721, 0x728) : p.region == 0x711 || p.region == 0x712;
        if (!fm)
            return GPI_IN_REGION_NOLEVEL;
        return p.reg == 0 ? GPI_OK : GPI_REGISTER_NO_ZERO;
    }
    return GPI_IN_ACTION_NOLEVEL;
}

// The pulse of an output trigger: none on 0 (and on the status trigger), a timing only on 4, a
// width of 1 to 60 and a timing on the edges.
GpiRule pulse(const GpiOutputPut& p)
{
    if (p.trigger == 0 || p.trigger == kLevel) {
        if (p.width != 0)
            return GPI_OUT_WIDTH_NOT_ZERO;
        return p.timing == 0 ? GPI_OK : GPI_OUT_TIMING_NOT_ZERO;
    }
    if (p.trigger == kAny) {
        if (p.width != 0)
            return GPI_OUT_WIDTH_NOT_ZERO;
        return p.timing < kTimings ? GPI_OK : GPI_OUT_TIMING;
    }
    // Both callers leave just triggers 2 and 3 for this point. Width 60 with timing 2 passes;
    // width 0 or 61 gives GPI_OUT_WIDTH before the timing is looked at.
    if (!in(p.width, 1, kMaxWidth))
        return GPI_OUT_WIDTH;
    return p.timing < kTimings ? GPI_OK : GPI_OUT_TIMING;
}

GpiRule all_zero(const GpiOutputPut& p)
{
    if (p.reg != 0)
        return GPI_REGISTER_ZERO;
    if (p.width != 0)
        return GPI_OUT_WIDTH_ZERO;
    if (p.timing != 0)
        return GPI_OUT_TIMING_ZERO;
    return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
}

GpiRule output_precheck(const GpiOutputPut& p)
{
    const unsigned a = p.action;
    if (a == kPrefs) {
        if (!in(p.reg, 1, kMaxPrefs))
            return GPI_PREFS;
        // The register has had its own range test, so a copy with register 0 lets all_zero judge
        // the remaining fields.
        GpiOutputPut rest = p;
        rest.reg = 0;
        return all_zero(rest);
    }
    if (a == 0) {
        if (p.reg != 0)
            return GPI_REGISTER_ZERO;
        // Action 0 still needs a valid pulse on triggers 2 to 4: trigger 2 with width 0 gives
        // GPI_OUT_WIDTH. The triggers without a pulse are tested here because pulse would report
        // the other pair of rules for them.
        GpiRule r = GPI_OK;
        if (p.trigger == 0 || p.trigger == kLevel)
            r = p.width != 0 ? GPI_OUT_WIDTH_ZERO : p.timing != 0 ? GPI_OUT_TIMING_ZERO : GPI_OK;
        else if (p.trigger <= kLastTrigger)
            r = pulse(p);
        else
            r = GPI_TRIGGER;
        if (r != GPI_OK)
            return r;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    // Passing here is not final: status_output takes these actions, but pulse_output answers them
    // with GPI_OUT_ACTION.
    if (one_of(a, {0x18, 0x19, 0x28, 0x418, 0x419}))
        return all_zero(p);
    return GPI_OK;
}

GpiRule status_output(const GpiOutputPut& p)
{
    const unsigned a = p.action;
    if (one_of(a, {0, 0x18, 0x19, kPrefs, 0x28, 0x418, 0x419})) {
        if (p.width != 0)
            return GPI_OUT_STATUS_WIDTH;
        return p.timing == 0 ? GPI_OK : GPI_OUT_STATUS_TIMING;
    }
    if (a != 2 && a != 0x11)
        return GPI_OUT_STATUS_ACTION;
    // Both remaining actions need a keyed region, but each reports its own rule. Action 2 at
    // region 0x111 then passes with register, width and timing 0, action 0x11 with a nonzero
    // register.
    if (!gpi_keyed_region(p.region))
        return a == 2 ? GPI_OUT_STATUS_REGION : GPI_OUT_KEYED_REGION;
    if (a == 2 && p.reg != 0)
        return GPI_OUT_STATUS_REGISTER_ZERO;
    if (a == 0x11 && p.reg == 0)
        return GPI_OUT_STATUS_REGISTER;
    if (p.width != 0)
        return GPI_OUT_STATUS_WIDTH_ZERO;
    return p.timing == 0 ? GPI_OK : GPI_OUT_STATUS_TIMING_ZERO;
}

GpiRule pulse_output(const GpiOutputPut& p)
{
    const unsigned a = p.action;
    // output_precheck has already tested the register, pulse and region of action 0.
    if (a == 0)
        return GPI_OK;
    if (a == 9) {
        if (p.reg != 0)
            return GPI_REGISTER_NO_ZERO;
        const GpiRule r = pulse(p);
        if (r != GPI_OK)
            return r;
        return p.region == 0 ? GPI_OK : GPI_REGION_ZERO;
    }
    if (a == 0x11) {
        if (!gpi_keyed_region(p.region))
            return GPI_OUT_KEYED_REGION;
        if (p.reg == 0)
            return GPI_OUT_REGISTER;
        return pulse(p);
    }
    return GPI_OUT_ACTION;
}

}  // namespace

bool gpi_format_code(unsigned c)
{
    return c == 0x1003 || c == 0x1004 || in(c, 0x1080, 0x1083) || in(c, 0x1087, 0x108B) || in(c, 0x108F, 0x1093);
}

bool gpi_keyed_region(unsigned r)
{
    // The high part is the bank, the low byte the place in it: 0x111 to 0x118 pass for bank 1,
    // while 0x119 and 0x511 fail. The bank is not masked, so 0x10111 fails as well.
    const unsigned bank = r >> 8, low = r & 0xFF;
    return in(bank, 1, 4) && in(low, 0x11, 0x18);
}

bool gpi_bank_region(unsigned r)
{
    const unsigned bank = r >> 8, low = r & 0xFF;
    return in(bank, 1, 4) && (in(low, 0x10, 0x18) || low == 0x30);
}

GpiRule gpi_input_rule(const GpiInputPut& p)
{
    if (p.trigger == kLevel)
        return level_input(p);
    if (p.trigger > kLastTrigger)
        return GPI_TRIGGER;
    return edge_input(p);
}

GpiRule gpi_output_rule(const GpiOutputPut& p)
{
    // This runs before the trigger is range-checked, so action 0x18 with a register and trigger 9
    // reports GPI_REGISTER_ZERO, not GPI_TRIGGER.
    const GpiRule pre = output_precheck(p);
    if (pre != GPI_OK)
        return pre;
    if (p.trigger == kLevel)
        return status_output(p);
    if (p.trigger > kLastTrigger)
        return GPI_TRIGGER;
    return pulse_output(p);
}

bool gpi_hex_fields(const char* value, unsigned* out, int count)
{
    // Clearing first gives missing fields their 0, and a null or blank value succeeds with all
    // zeros. After a failure the fields already read stay in out, so "12,zz" leaves 0x12 in
    // out[0].
    for (int i = 0; i < count; ++i)
        out[i] = 0;
    const char* p = value ? value : "";
    for (int i = 0;; ++i) {
        while (*p == ' ')
            ++p;
        if (!*p)
            return true;
        // Tested only once another character is found, so a trailing comma or blank after the last
        // field is accepted. It also keeps out[i] within the array.
        if (i == count)
            return false;  // more fields than the item has
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
            p += 2;
        unsigned v = 0;
        int digits = 0;
        for (; isxdigit((unsigned char)*p); ++p, ++digits) {
            v = v * 16 + (unsigned)(isdigit((unsigned char)*p) ? *p - '0' : (tolower((unsigned char)*p) - 'a' + 10));
            // Testing after each digit keeps v from wrapping on long input, while any number of
            // leading zeros is still fine.
            if (v > 0xFFFF)
                return false;
        }
        if (digits == 0)
            return false;  // "0x" alone, or no digit at all
        out[i] = v;
        const char* after = p;
        // One comma with blanks around it is a single separator. In "1,,2" the second comma starts
        // a field without digits and fails; "12G" fails below because nothing separates the G.
        while (*p == ' ')
            ++p;
        if (*p == ',')
            ++p;
        else if (*p && p == after)
            return false;  // a character that is neither a digit nor a separator
    }
}
