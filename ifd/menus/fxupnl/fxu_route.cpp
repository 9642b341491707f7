/*
 * Decides which effects unit and which channels a panel message is addressed to, and writes both
 * into its host and channel bytes. For sending, fxu_update_cmddata_hostcm takes an encoded node
 * list, derives a unit mask and then a channel mask from the request's flag words and the first
 * node's command, and copies nodes per unit before it sets channels. For reading,
 * fxu_dec_pack_fxucommand_refch copies a stored message and replaces its host and channel. Both
 * directions turn the connected pair into unit masks through the same small tables; bit 0 of a
 * mask is host 3 and bit 3 is host 6.
 */
#include "menus/fxupnl/fxu_route.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/syspnl/sysconf.h"

namespace {

const int kModule = 10;

// Node offsets from the host byte.
enum { N_HOST = 0, N_PID = 1, N_BC = 2, N_CH = 3, N_CMD1 = 4, N_CMD2 = 5 };

// The top bit is dropped, so 0x82 matches the same table rows as 0x02.
int cmd1_of(const uint8_t* m) { return m[N_CMD1] & 0x7F; }
int cmd2_of(const uint8_t* m) { return be16(m + N_CMD2); }

// Both ends are included.
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// ADD and REMOVE count as reads here, so per_command_channel gives them the read mask as well.
bool is_read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}
bool is_write_id(int id) { return id == CMD_PUT || id == CMD_SET || id == CMD_DEFAULT; }
// The ids a unit-addressed set-up command (cmd1 0x0D-0x0F) may carry.
bool is_unit_cmd_id(int id) { return is_read_id(id) || is_write_id(id) || id == CMD_ASSIGN; }

// Copied with memcpy because the pointer is untyped and may be unaligned; the caller must supply
// two bytes in native order.
uint16_t arg16(const void* p)
{
    uint16_t v;
    memcpy(&v, p, sizeof v);
    return v;
}
// As arg16, but four bytes must be readable, so the width has to match what the command's caller
// passes.
int32_t arg32(const void* p)
{
    int32_t v;
    memcpy(&v, p, sizeof v);
    return v;
}

// The connection pair value of this panel: bit 0 FXU1 assigned, bit 1 FXU3; -1 without a record.
int connection_pair(const char* fn)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", fn);
        return -1;
    }
    // A record with neither unit assigned gives 0, which is not an error: the mask tables then
    // return 0 and no unit is chosen from the pair.
    return (c->host_id[CI_FXU1] ? 1 : 0) | (c->host_id[CI_FXU3] ? 2 : 0);
}

// Pair 1 is hosts 3 and 4, pair 2 is hosts 5 and 6, and pair 3 is both. The first units are
// therefore 1 (host 3), 4 (host 5) or 5 (hosts 3 and 5 together).
int first_unit_mask(int pair) { return pair == 1 ? 1 : pair == 2 ? 4 : pair == 3 ? 5 : 0; }
int second_unit_mask(int pair) { return pair == 1 ? 2 : pair == 2 ? 8 : pair == 3 ? 10 : 0; }
int both_units_mask(int pair) { return pair == 1 ? 3 : pair == 2 ? 12 : pair == 3 ? 15 : 0; }

// Whether a command with the per-command unit flag goes to the second unit of its pair.
// *stop is set when the request's id ends the host choice.
bool wants_second_unit(const ClientReqData_t* req, int c1, int c2, const void* hostarg, bool* stop)
{
    *stop = false;
    const int a1 = req->num_arg1;
    // The argument's type depends on the command: 16 bits here, 32 bits for cmd1 0x68 below. A
    // null argument means the first unit.
    if (c1 == 0x00 && in(c2, 3, 5)) return hostarg && arg16(hostarg) > 4;
    if (in(c1, 0x02, 0x03)) {
        if (in(c2, 0x00, 0x03) || in(c2, 0x09, 0x0B) || in(c2, 0x10, 0x11) || in(c2, 0x18, 0x19))
            return a1 == 4;
        // Values 5 and up belong to the second unit; per_command_channel subtracts the same
        // offset, so the two must change together. For example 6 is the second unit's channel bit
        // 1.
        if (c2 == 0x0C) return a1 > 4;
        return false;
    }
    if (in(c1, 0x05, 0x07)) return (in(c2, 0x00, 0x02) || c2 == 0x10) && a1 == 4;
    if (in(c1, 0x0D, 0x0F) && in(c2, 0x00, 0x07)) {
        // Ids outside the unit command set end the choice instead of falling back to the first
        // unit.
        if (!is_unit_cmd_id(req->cmdid)) {
            *stop = true;
            return false;
        }
        return a1 == 4;
    }
    if (in(c1, 0x12, 0x13)) return in(c2, 0xA0, 0xA3) && a1 == 4;
    if (in(c1, 0x32, 0x33)) {
        // Values 0 to 3 are the first unit's channels and 4 to 7 the second's, matching the shift
        // in per_command_channel.
        if (c2 == 0x50) return in(a1, 4, 7);
        return (c2 == 0x18 || in(c2, 0xB0, 0xB8)) && req->ea == 1;
    }
    if (in(c1, 0x34, 0x35))
        return (c2 == 0x20 || c2 == 0x21 || c2 == 0x50 || c2 == 0x51 || in(c2, 0xB0, 0xB3)) &&
               req->ea == 1;
    if (in(c1, 0x50, 0x52))
        return (in(c2, 0x20, 0x22) || c2 == 0x60 || c2 == 0x61 || in(c2, 0xB0, 0xBB) ||
                c2 == 0x220 || c2 == 0x221) &&
               req->ea == 1;
    if (in(c1, 0x58, 0x5A)) return in(c2, 0x08, 0x0B) && req->ea == 1;
    if (c1 == 0x68)
        return (in(c2, 0x10, 0x15) || in(c2, 0x20, 0x24) || c2 == 0x40 || c2 == 0x41) && hostarg &&
               arg32(hostarg) > 16;
    if (c1 == 0x70) {
        if (c2 == 0x05 || c2 == 0x23 || c2 == 0x24) return a1 == 4;
        if (in(c2, 0x10, 0x12)) return req->ea == 1;
    }
    return false;
}

// Unit of a dual-processor value text "a" or "a,b" (channel numbers).
int unit_of_channels(const char* text, bool two)
{
    int a = 0, b = 0;
    const char* comma = strchr(text, ',');
    a = atoi(text);
    // Both numbers must pass a limit to reach units 3 and 4: "7,8" gives 4, "5,6" gives 3, "3,4"
    // gives 2 and "1,2" gives 1. Without a comma the second number is 0, which ends at unit 1.
    if (two) {
        b = comma ? atoi(comma + 1) : 0;
        if (a > 6 && b > 6) return 4;
        if (a > 4 && b > 4) return 3;
        if (a < 3 || b < 3) return 1;
        return 2;
    }
    if (a > 6) return 4;
    if (a > 4) return 3;
    if (a < 3) return 1;
    return 2;
}

// Maps 3 to 6 onto units 1 to 4; 0 means no unit, which the dual-processor routine turns into -1.
int unit_of_arg1(int a1) { return in(a1, 3, 6) ? a1 - 2 : 0; }
int unit_of_ea(int ea) { return in(ea, 2, 5) ? ea - 1 : 0; }

// Commands that may be read from the second unit of a pair.
bool reads_second_unit(int c1, int c2)
{
    // Reading has no request arguments to look at, so this only says whether the command can
    // belong to a second unit; fxu_get_real_refhostid also needs the 0x400 mark.
    if (c1 == 0x00) return in(c2, 3, 5);
    if (in(c1, 0x02, 0x03))
        return in(c2, 0x00, 0x03) || in(c2, 0x09, 0x0C) || in(c2, 0x10, 0x11) || in(c2, 0x18, 0x19);
    if (in(c1, 0x05, 0x07)) return in(c2, 0x00, 0x02) || c2 == 0x10;
    if (in(c1, 0x0D, 0x0F)) return in(c2, 0x00, 0x07);
    if (in(c1, 0x12, 0x13)) return in(c2, 0xA0, 0xA3);
    if (in(c1, 0x32, 0x33)) return c2 == 0x18 || c2 == 0x50 || in(c2, 0xB0, 0xB8);
    if (in(c1, 0x34, 0x35))
        return c2 == 0x20 || c2 == 0x21 || c2 == 0x50 || c2 == 0x51 || in(c2, 0xB0, 0xB3);
    if (in(c1, 0x50, 0x52))
        return in(c2, 0x20, 0x22) || c2 == 0x60 || c2 == 0x61 || in(c2, 0xB0, 0xBB);
    if (in(c1, 0x58, 0x5A)) return in(c2, 0x08, 0x0B);
    if (c1 == 0x68) return in(c2, 0x10, 0x15) || in(c2, 0x1F, 0x24) || c2 == 0x40 || c2 == 0x41;
    if (c1 == 0x70) return c2 == 0x05 || in(c2, 0x10, 0x12) || c2 == 0x23 || c2 == 0x24;
    return false;
}

// Channels a stored message is read at when the row chose them per command.
bool reads_stored_channel(int c1, int c2)
{
    if (c1 == 0x00) return c2 == 0x81;
    if (in(c1, 0x12, 0x13)) return in(c2, 0xA0, 0xA3);
    if (in(c1, 0x32, 0x33)) return c2 == 0x18 || in(c2, 0xB0, 0xB8);
    if (in(c1, 0x34, 0x35))
        return c2 == 0x20 || c2 == 0x21 || c2 == 0x50 || c2 == 0x51 || in(c2, 0xB0, 0xB3);
    if (in(c1, 0x50, 0x52))
        return in(c2, 0x20, 0x22) || c2 == 0x60 || c2 == 0x61 || in(c2, 0xB0, 0xBB);
    if (in(c1, 0x58, 0x5A)) return in(c2, 0x08, 0x0B);
    return false;
}

// A node copy inserted right behind n; null when memory ran out.
CmdData_t* insert_copy(CmdData_t* n)
{
    CmdData_t* c = (CmdData_t*)ifd_malloc(sizeof(CmdData_t));
    if (!c) return nullptr;
    c->length = n->length;
    // The whole data array is copied, not just length bytes, so the copy has the same host,
    // channel and payload until the caller changes it.
    memcpy(c->data, n->data, sizeof c->data);
    c->next = n->next;
    n->next = c;
    return c;
}

int count_from(const CmdData_t* n)
{
    int k = 0;
    for (; n; n = n->next) k++;
    return k;
}

// The first unit (host 3 to 6) of a unit or group host; 3 for any other.
int first_unit_host(int host)
{
    // Searches fxu_mask_to_host backwards and takes the lowest bit: 130 is mask 10, whose lowest
    // bit is 1, so the result is host 4. The search starts at 1 because __builtin_ctz is undefined
    // for 0.
    for (int mask = 1; mask < 16; mask++)
        if (fxu_mask_to_host(mask) == host) return 3 + __builtin_ctz((unsigned)mask);
    return 3;
}

// The unit whose selected channel narrows a node's channel group.
int selch_host(int host)
{
    // The group hosts 129 and 130 take their selection from host 3 or 4. In the dual modes hosts 5
    // and 6 also look there, so 6 becomes 4.
    if (host == 129) return 3;
    if (host == 130) return 4;
    if ((host == 5 || host == 6) && (is_pnl_dualsimulmode() || is_fxu_dualprocmode()))
        return host - 2;
    return host;
}

// Channel mask of a per-command row (fxu_sendcm 0x200 without a low byte). False when the
// command is not one of them.
bool per_command_channel(const ClientReqData_t* req, int c1, int c2, const void* charg,
                         uint8_t group, uint8_t* mask, int* flag)
{
    const int a1 = req->num_arg1;
    *flag = 0;
    // The channel is num_arg1 plus the argument, as a bit number: 1 and 2 give bit 3, mask 0x08. A
    // sum outside 0 to 7 gives mask 0, which stops fxu_update_cmddata_hostcm before any copy is
    // made. Without an argument the group is used and left to be narrowed.
    auto shifted = [&](void) {
        if (!charg) {
            *mask = group;
            *flag = 1;
            return;
        }
        int s = a1 + arg32(charg);
        *mask = (s >= 0 && s < 8) ? (uint8_t)(1u << s) : 0;
    };
    // Below 1 no channel is named, so the group is narrowed later. 1 to 4 are bits 0 to 3, and
    // from 5 the count starts again at bit 0 because the unit has already changed.
    if (c1 == 0x02 && c2 == 0x0C) {
        if (a1 < 1) {
            *mask = group;
            *flag = 1;
        } else {
            *mask = (uint8_t)(a1 < 5 ? 1u << (a1 - 1) : (a1 - 5 < 8 ? 1u << (a1 - 5) : 0));
        }
        return true;
    }
    if (in(c1, 0x12, 0x13) && in(c2, 0xA0, 0xA3)) {
        *mask = (uint8_t)(1u << (c2 - 0xA0));
        return true;
    }
    if (in(c1, 0x32, 0x33)) {
        if (c2 == 0x50) {
            // Reads and writes name one channel through num_arg1, with 4 to 7 folded back to bits
            // 0 to 3. Other ids fall back to the narrowed group.
            if (is_read_id(req->cmdid) || is_write_id(req->cmdid)) {
                if (a1 <= 3) *mask = (uint8_t)(1u << a1);
                else if (a1 <= 7) *mask = (uint8_t)(1u << (a1 - 4));
                else *mask = group;
            } else {
                *mask = group;
                *flag = 1;
            }
            return true;
        }
        if (c2 == 0x18) {
            *mask = (uint8_t)a1;
            return true;
        }
        if (in(c2, 0xB0, 0xB8)) {
            shifted();
            return true;
        }
        return false;
    }
    if (in(c1, 0x34, 0x35)) {
        if (c2 == 0x50) {
            if (is_read_id(req->cmdid)) {
                *mask = 0x0F;
                return true;
            }
            // For writes the argument is text, not a number, and must be terminated. "Ch6" has
            // index 5, and 5 & 3 gives bit 1, mask 0x02; the unit is not taken from the name but
            // from ea.
            if (is_write_id(req->cmdid) && charg) {
                const char* t = (const char*)charg;
                static const char* const kNames[8] = {"Ch1", "Ch2", "Ch3", "Ch4",
                                                      "Ch5", "Ch6", "Ch7", "Ch8"};
                for (int i = 0; i < 8; i++)
                    if (strcmp(t, kNames[i]) == 0) {
                        *mask = (uint8_t)(1u << (i & 3));
                        return true;
                    }
                // An unknown name is logged and then handled like a missing one, by the group
                // below.
                Log_Output(0, kModule, "fxu_get_real_sendcm: illegal channel specified, [%s]. EXIT", t);
            }
            // No usable channel: the group, narrowed by the panel's selected channel.
            *mask = group;
            *flag = 1;
            return true;
        }
        if (c2 == 0x20 || c2 == 0x21 || c2 == 0x51) {
            *mask = (uint8_t)a1;
            return true;
        }
        if (in(c2, 0xB0, 0xB3)) {
            shifted();
            return true;
        }
        return false;
    }
    if (in(c1, 0x50, 0x52)) {
        if (in(c2, 0x20, 0x22) || c2 == 0x220 || c2 == 0x221) {
            *mask = (uint8_t)a1;
            return true;
        }
        if (c2 == 0x60 || c2 == 0x61) {
            if (!charg) {
                *mask = (uint8_t)a1;
                return true;
            }
            // Arguments 0 to 2 name one channel, 3 to 6 a set from which num_arg1 picks a member:
            // argument 5 with num_arg1 2 gives 8. A pair outside the table uses the whole group,
            // and since flag stays 0 the panel's selection does not narrow it.
            int t = arg32(charg);
            int m = 0;
            switch (t) {
            case 0: m = 2; break;
            case 1: m = 4; break;
            case 2: m = 8; break;
            case 3: m = a1 == 1 ? 2 : a1 == 2 ? 4 : 0; break;
            case 4: m = a1 == 1 ? 4 : a1 == 2 ? 8 : 0; break;
            case 5: m = a1 == 1 ? 2 : a1 == 2 ? 8 : 0; break;
            case 6: m = a1 == 1 ? 2 : a1 == 2 ? 4 : a1 == 3 ? 8 : 0; break;
            default: break;
            }
            *mask = m ? (uint8_t)m : group;
            return true;
        }
        if (in(c2, 0xB0, 0xBB)) {
            shifted();
            return true;
        }
        return false;
    }
    if (in(c1, 0x58, 0x5A) && in(c2, 0x08, 0x0B)) {
        *mask = (uint8_t)a1;
        return true;
    }
    if (c1 == 0x68 && (in(c2, 0x10, 0x15) || in(c2, 0x1F, 0x24) || c2 == 0x40 || c2 == 0x41)) {
        if (!charg) {
            *mask = group;
            *flag = 1;
            return true;
        }
        // From 13 on, every four values run through the channels, and the bit is set in both
        // halves: 18 gives k = 1 and mask 0x22. Smaller values give mask 0, so the caller stops
        // without expanding the list.
        int v = arg32(charg);
        if (v >= 13) {
            int k = (v - 13) % 4;
            *mask = (uint8_t)((1u << k) | (0x10u << k));
        } else {
            *mask = 0;
        }
        return true;
    }
    return false;
}

}  // namespace

// 0 selects the lower four channels, 1 the upper four, and other values all eight. fxu_fit_channel
// later uses the occupied halves to place the panel's channel.
uint8_t fxu_get_defaultch(int chinfo) { return chinfo == 0 ? 0x0F : chinfo == 1 ? 0xF0 : 0xFF; }

// Single bits give the plain hosts 3 to 6 and sets give a group host: 5 gives 129 and 15 gives
// 139. first_unit_host searches this table by value, so the entries must stay distinct.
uint8_t fxu_mask_to_host(int mask)
{
    static const uint8_t kG[16] = {0,   3,   4,   131, 5,   129, 133, 135,
                                   6,   134, 130, 136, 132, 137, 138, 139};
    return kG[mask & 0x0F];
}

// Moves the panel's channel p into the half or halves that r occupies. With r 0x0F, p 0x20 becomes
// 0x02; with r 0xFF, p 0x02 becomes 0x22. When p is empty, a request for one half gives 0, meaning
// no channel, but a request for both halves returns r unchanged.
uint8_t fxu_fit_channel(uint8_t p, uint8_t r)
{
    const uint8_t plo = p & 0x0F, phi = p & 0xF0;
    const bool rlo = (r & 0x0F) != 0, rhi = (r & 0xF0) != 0;
    if (rlo && !rhi) return plo ? plo : (uint8_t)(phi >> 4);
    if (rhi && !rlo) return phi ? phi : (uint8_t)(plo << 4);
    if (!r) return 0;
    if (plo && phi) return p;
    if (plo) return (uint8_t)(plo | (plo << 4));
    if (phi) return (uint8_t)(phi | (phi >> 4));
    return r;
}

int fxu_get_refch(int host, uint8_t* chreq)
{
    // Starts at 0 so that a bridge call which writes nothing counts as no reference channel.
    uint8_t p = 0;
    panel_bridgefunc_get_fxurefch(host, &p);
    *chreq = fxu_fit_channel(p, *chreq);
    return 0;
}

int fxu_get_selch(int host, uint8_t* chreq)
{
    uint8_t p = 0;
    panel_bridgefunc_get_fxuselch(host, &p);
    *chreq = fxu_fit_channel(p, *chreq);
    return 0;
}

int fxu_get_host_and_refch(uint8_t* host, uint8_t* chreq)
{
    for (int h = 3; h <= 4; h++) {
        // Each host is tried with a copy, so a miss on host 3 does not clear the request before
        // host 4 is tried. If both miss, host 3 is returned with the channel byte untouched.
        uint8_t c = *chreq;
        fxu_get_refch(h, &c);
        if (c) {
            *host = (uint8_t)h;
            *chreq = c;
            return 0;
        }
    }
    *host = 3;
    return 0;
}

int fxu_get_host_and_refch_dp(uint8_t* host, uint8_t* chreq)
{
    fxu_get_host_and_refch(host, chreq);
    if (!is_fxu_dualprocmode()) return 0;
    // The panel's byte of unit 1 covers hosts 3 and 4, the byte of unit 2 hosts 5 and 6.
    uint8_t ref = 0;
    // Reads the raw byte again, because the fitted channel has lost the bit positions that tell
    // the two hosts apart.
    panel_bridgefunc_get_fxurefch(*host, &ref);
    if (*host == 3) {
        if (ref & 0x33) *chreq = ref & 0x03;
        // This test comes second and so wins when both hosts have bits set. A byte of 0x08 selects
        // host 4 with channel 0x02.
        if (ref & 0xCC) {
            *host = 4;
            *chreq = (ref >> 2) & 0x03;
        }
    } else {
        if (ref & 0x33) {
            *host = 5;
            *chreq = (ref >> 4) & 0x03;
        }
        if (ref & 0xCC) {
            *host = 6;
            *chreq = (ref >> 6) & 0x03;
        }
    }
    return 0;
}

// Returns 0 with a single-unit mask, -1 when the command has no dual-processor unit and the caller
// should go on with the pair rules, and -2 when the command id is not allowed.
int fxu_get_real_sendhostid_dualproc(uint8_t* mask, ClientReqData_t* req, const CmdData_t* node)
{
    const uint8_t* m = node->data;
    if (!(req->sendhostinfo & 0x4000) || fxu_protcol_gui_change_check(m) != 0) return -1;
    // Set before the unit is known, so the mark stays on the request even when the result is -1 or
    // -2.
    req->fxu_sendcm |= 0x400;
    const int c1 = cmd1_of(m), c2 = cmd2_of(m), a1 = req->num_arg1;
    int u = 0;
    if (c1 == 0x00 && (c2 == 0x03 || c2 == 0x04)) u = unit_of_channels(req->value, true);
    else if (c1 == 0x00 && c2 == 0x05) u = unit_of_channels(req->value, false);
    else if (in(c1, 0x02, 0x03) && c2 == 0x0A) u = unit_of_arg1(a1);
    else if (in(c1, 0x02, 0x03)) u = a1 == 4 ? 2 : a1 == 5 ? 3 : a1 == 6 ? 4 : 1;
    else if (in(c1, 0x05, 0x07)) u = unit_of_arg1(a1);
    else if (in(c1, 0x0D, 0x0F)) {
        if (!is_unit_cmd_id(req->cmdid)) return -2;
        u = unit_of_arg1(a1);
    } else if (c1 == 0x70 && (c2 == 0x05 || c2 == 0x23 || c2 == 0x24)) u = unit_of_arg1(a1);
    else u = unit_of_ea(req->ea);  // 0x32-0x35, 0x50-0x5A, 0x70 0x10-0x12
    if (!u) return -1;
    *mask = (uint8_t)(1u << (u - 1));
    return 0;
}

int fxu_get_real_sendhostid(uint8_t* mask, ClientReqData_t* req, const CmdData_t* node,
                            const void* hostarg)
{
    const uint8_t* m = node->data;
    // Only rows with a 0x100 or 0x200 channel rule are tried as dual-processor commands.
    if (is_fxu_dualprocmode() && (req->fxu_sendcm & 0x300)) {
        int r = fxu_get_real_sendhostid_dualproc(mask, req, node);
        if (r == -2) return -1;
        if (r == 0) {
            // A unit mask fixed by the row beats the computed one, here and at the end of the
            // function.
            if (req->hostinfo & 0x0F) *mask = (uint8_t)(req->hostinfo & 0x0F);
            return 0;
        }
    }
    int pair;
    switch (req->sendhostinfo & 0x3000) {
    case 0x1000:
        // The mask is left as the caller set it. fxu_update_cmddata_hostcm starts it at 0, so it
        // returns early and the list keeps its encoded channel bytes too.
        return 0;  // the message keeps the host its encoder wrote
    case 0x2000:
        if (is_pnl_dualsimulmode()) {
            pair = sys_read_setuptarget(nullptr);
        } else {
            *mask = 1;
            pair = 1;
        }
        break;
    default:
        if (is_pnl_dualsimulmode()) {
            pair = connection_pair("fxu_get_real_sendhostid");
            if (pair < 0) {
                *mask = 1;
                pair = 1;
            }
        } else {
            *mask = 1;
            pair = 1;
        }
        break;
    }
    bool second = false;
    if (req->sendhostinfo & 0x4000) {
        bool stop = false;
        second = wants_second_unit(req, cmd1_of(m), cmd2_of(m), hostarg, &stop);
        if (stop) return -1;
        // Records that the second unit was chosen; fxu_get_real_refhostid tests the same bit on
        // the stored node when it picks the unit to read.
        if (second) req->fxu_sendcm |= 0x400;
    }
    // Pair 0 leaves the mask unchanged, so with no unit assigned the caller's 0 remains unless
    // hostinfo supplies one.
    if (pair) *mask = (uint8_t)(second ? second_unit_mask(pair) : first_unit_mask(pair));
    if (req->hostinfo & 0x0F) *mask = (uint8_t)(req->hostinfo & 0x0F);
    return 0;
}

// Returns 1 when the mask is only a group that the panel's selected channel must still narrow, and
// 0 when it is settled; the caller passes this on as narrow. An explicit low byte in fxu_sendcm
// always beats the group and the per-command rules.
int fxu_get_real_sendcm(uint8_t* mask, const ClientReqData_t* req, CmdData_t* node,
                        const void* charg)
{
    const uint8_t group = fxu_get_defaultch(req->fxu_chinfo);
    const uint8_t low = (uint8_t)(req->fxu_sendcm & 0xFF);
    int flag = 0;
    switch (req->fxu_sendcm & 0x300) {
    case 0x100:
        *mask = low ? low : 1;
        break;
    case 0x200:
        if (low) {
            *mask = low;
        } else if (!per_command_channel(req, cmd1_of(node->data), cmd2_of(node->data), charg,
                                        group, mask, &flag)) {
            *mask = group;
            flag = 1;
        }
        break;
    default:
        if (low) {
            *mask = low;
        } else {
            *mask = group;
            flag = 1;
        }
        break;
    }
    // Only a settled mask goes into the node here; a group waits for
    // fxu_create_commands_channelmap, which knows each copy's host.
    if (!flag) node->data[N_CH] = *mask;
    return flag;
}

namespace {
// Paths whose copy for a unit went without a channel because the panel had reported no selected
// channel for it: such a copy never leaves (a message at channel 0 is not sent), and each path
// says so once.
enum { kUnselectedKept = 1024 };
std::unordered_set<std::string> gUnselected;

void note_unselected(const ClientReqData_t* req, int host)
{
    // The path is cut at the first '#', so requests that differ only after it share one log entry.
    std::string path(req->arg, strcspn(req->arg, "#"));
    // At the limit new paths are no longer stored or logged, which bounds both memory and log
    // output.
    if (gUnselected.count(path) || gUnselected.size() >= kUnselectedKept) return;
    gUnselected.insert(path);
    Log_Output(LOG_ERROR, kModule,
               "fxu_create_commands_channelmap: [%s]: the panel has selected no channel of unit [%d], "
               "its message is not sent.",
               path.c_str(), host - 2);
}
}  // namespace

// After this call a path that still lacks a channel is logged once more.
void fxu_forget_unselected_paths() { gUnselected.clear(); }

int fxu_create_commands_hostmap(const ClientReqData_t* req, CmdData_t* node, uint8_t mask)
{
    const int low = mask & 0x0F;
    // Partner copies are made only when neither the row's 0x4000 flag nor hostinfo chooses a unit.
    const bool partners = !(req->sendhostinfo & 0x4000) && req->hostinfo == 0;
    for (CmdData_t* n = node; n;) {
        // Taken before any insertion, so the loop moves to the next original node and does not
        // expand its own copies again.
        CmdData_t* after = n->next;  // copies go between n and the next original node
        CmdData_t* at = n;
        bool first = true;
        auto place = [&](int host) {
            // The first host reuses the original node, and later ones get a copy behind the last
            // one placed, which keeps the order. When memory runs out that host is left out.
            if (!first) {
                CmdData_t* c = insert_copy(at);
                if (!c) return;
                at = c;
            }
            at->data[N_HOST] = (uint8_t)host;
            first = false;
        };
        // With 0x8000 each unit bit gets a message of its own: mask 5 gives hosts 3 and 5 instead
        // of the group host 129.
        if (req->sendhostinfo & 0x8000) {
            for (int b = 0; b < 4; b++)
                if (low & (1 << b)) place(3 + b);
        } else {
            for (int k = low; k > 0;) {
                if (k >= 10) { place(130); k -= 10; }
                else if (k >= 8) { place(6); k -= 8; }
                else if (k >= 5) { place(129); k -= 5; }
                else if (k >= 4) { place(5); k -= 4; }
                else if (k >= 2) { place(4); k -= 2; }
                else { place(3); k -= 1; }
            }
        }
        if (partners) {
            // A command without a unit of its own goes to both units of each pair.
            for (CmdData_t* p = n; p != after; p = p->next) {
                int h = p->data[N_HOST];
                // Host 3 gains 4, 5 gains 6 and group 129 gains 130, so a single connected pair
                // starting at host 3 is sent as two messages.
                int partner = h == 3 ? 4 : h == 5 ? 6 : h == 129 ? 130 : 0;
                if (!partner) continue;
                CmdData_t* c = insert_copy(p);
                if (!c) break;
                c->data[N_HOST] = (uint8_t)partner;
                // Steps onto the new copy so that the loop continues with the node after it.
                p = c;
            }
        }
        n = after;
    }
    return count_from(node);
}

int fxu_create_commands_channelmap(const ClientReqData_t* req, CmdData_t* node, uint8_t mask,
                                   int narrow)
{
    for (CmdData_t* n = node; n;) {
        CmdData_t* after = n->next;
        uint8_t m = mask;
        if (narrow) {
            // Each unit has its own selected channel, so narrowing needs the final host byte of
            // the node. Mask 0x0F with a selection of 0x04 becomes 0x04.
            fxu_get_selch(selch_host(n->data[N_HOST]), &m);
            if (!m && mask) note_unselected(req, selch_host(n->data[N_HOST]));
        }
        if (req->fxu_sendcm & 0x800) {
            CmdData_t* at = n;
            bool first = true;
            for (int b = 0; b < 4; b++) {
                // With 0x800 set, the lower four channel bits are sent one per message: 0x05
                // becomes a message for 0x01 and one for 0x04.
                if (!(m & (1 << b))) continue;
                if (!first) {
                    CmdData_t* c = insert_copy(at);
                    if (!c) break;
                    at = c;
                }
                at->data[N_CH] = (uint8_t)(1 << b);
                first = false;
            }
        } else {
            n->data[N_CH] = m;
        }
        n = after;
    }
    return count_from(node);
}

// Returns the number of nodes in the expanded list, or 0 when there is no list, no unit or no
// channel. The first node's command decides both masks for the whole list, so its nodes must share
// one routing rule.
int fxu_update_cmddata_hostcm(ClientReqData_t* req, CmdData_t* node, const void* hostarg,
                              const void* charg)
{
    if (!node || !req) return 0;
    uint8_t hmask = 0;
    fxu_get_real_sendhostid(&hmask, req, node, hostarg);
    if (!hmask) return 0;
    uint8_t cmask = 0;
    int narrow = fxu_get_real_sendcm(&cmask, req, node, charg);
    if (!cmask) return 0;
    // Hosts come before channels: the channel step reads each node's host byte and must also reach
    // the copies made here.
    fxu_create_commands_hostmap(req, node, hmask);
    fxu_create_commands_channelmap(req, node, cmask, narrow);
    return count_from(node);
}

int fxu_update_cmddata_hostcm_each(ClientReqData_t* req, CmdData_t* node, const void* hostarg,
                                   const void* charg)
{
    if (!req) return 0;
    // Works on a copy so that the split flags, and a 0x400 mark set on the way, do not stay on the
    // caller's request.
    ClientReqData_t copy = *req;
    copy.fxu_sendcm |= 0x800;
    copy.sendhostinfo |= 0x8000;
    return fxu_update_cmddata_hostcm(&copy, node, hostarg, charg);
}

// Returns 0 when the stored host should be kept, because the message was sent to a unit chosen by
// the command; -1 sends the caller to the pair rules.
int fxu_get_real_refhostid_dualproc(const CmdString_t* node, const uint8_t* msg)
{
    if ((node->sendhostinfo & 0x4000) && fxu_protcol_gui_change_check(msg) == 0 &&
        (node->fxu_sendcm & 0x400))
        return 0;
    return -1;
}

int fxu_get_real_refhostid(const CmdString_t* node, uint8_t* msg)
{
    if (is_fxu_dualprocmode() && (node->fxu_sendcm & 0x300) &&
        fxu_get_real_refhostid_dualproc(node, msg) == 0)
        return 0;
    int mask = 0;
    switch (node->sendhostinfo & 0x3000) {
    case 0x1000:
        // Accepts the four plain hosts and the groups 129 and 130, which come back unchanged;
        // other hosts give -1.
        switch (msg[N_HOST]) {
        case 3: mask = 1; break;
        case 4: mask = 2; break;
        case 5: mask = 4; break;
        case 6: mask = 8; break;
        case 129: mask = 5; break;
        case 130: mask = 10; break;
        default: return -1;
        }
        msg[N_HOST] = fxu_mask_to_host(mask);
        return 0;
    case 0x2000: {
        int pair = is_pnl_dualsimulmode() ? sys_read_setuptarget(nullptr) : 1;
        mask = pair;
        break;
    }
    default:
        if (is_pnl_dualsimulmode()) {
            mask = connection_pair("fxu_get_real_refhostid");
            if (mask < 0) return -1;
        } else {
            mask = 1;
        }
        break;
    }
    // Up to here mask holds the pair value of 0 to 3; below it becomes a unit mask.
    const int pair = mask;
    if (node->sendhostinfo & 0x4000)
        mask = (reads_second_unit(cmd1_of(msg), cmd2_of(msg)) && (node->fxu_sendcm & 0x400))
                   ? second_unit_mask(pair)
                   : first_unit_mask(pair);
    else
        mask = both_units_mask(pair);
    // Mask 0, from a pair with no units, keeps the stored host. Pair 1 without the 0x4000 flag
    // gives mask 3 and so host 131.
    if (mask) msg[N_HOST] = fxu_mask_to_host(mask);
    return 0;
}

int fxu_get_dec_host_and_refch(uint8_t* host, uint8_t* ch, const CmdString_t* node)
{
    if (node->hostinfo & 0x0F) {
        // A group host reads its first unit, whose reference channel the panel holds; without
        // one the stored channel stays, as for the plain rows.
        uint8_t c = *ch;
        // The stored channel is passed in as the request, so its half decides where the reference
        // channel is placed.
        fxu_get_refch(first_unit_host(*host), &c);
        if (c) *ch = c;
        return 0;
    }
    for (int h = 3; h <= 4; h++) {
        uint8_t c = *ch;
        fxu_get_refch(h, &c);
        if (c) {
            *host = (uint8_t)h;
            *ch = c;
            return 0;
        }
    }
    *host = 3;
    return 0;
}

int fxu_get_real_host_refcm(uint8_t* host, uint8_t* ch, const CmdString_t* node,
                            const uint8_t* msg)
{
    uint8_t work[8];
    // Works on a copy of the seven header bytes, because fxu_get_real_refhostid changes the host
    // in place and msg must stay as stored.
    memcpy(work, msg, 7);
    if ((node->hostinfo & 0x0F) == 0) fxu_get_real_refhostid(node, work);
    else work[N_HOST] = fxu_mask_to_host(node->hostinfo & 0x0F);
    *host = work[N_HOST];
    const uint8_t s = msg[N_CH];
    const uint8_t low = (uint8_t)(node->fxu_sendcm & 0xFF);
    const int c1 = cmd1_of(msg), c2 = cmd2_of(msg);
    uint8_t c = 0;
    switch (node->fxu_sendcm & 0x300) {
    case 0x100:
        c = 1;
        break;
    case 0x200:
        if (low) {
            c = low;
        } else if (in(c1, 0x32, 0x33) && c2 == 0x50) {
            *ch = s;
            // The stored channel is final here, even when it is 0, so the reference channel lookup
            // below is skipped.
            return 0;
        } else if (c1 == 0x68 &&
                   (in(c2, 0x10, 0x15) || in(c2, 0x1F, 0x24) || c2 == 0x40 || c2 == 0x41)) {
            *ch = 0;
            // These commands are read at channel 0, which must return directly because 0 would
            // otherwise start the lookup below.
            return 0;
        } else if (reads_stored_channel(c1, c2)) {
            c = s;
        }
        break;
    default:
        c = low;
        break;
    }
    // No channel has been settled, so the panel's reference channel is used. For a row without a
    // fixed unit this also replaces the host found above with 3 or 4.
    if (!c) {
        c = s;
        fxu_get_dec_host_and_refch(host, &c, node);
    }
    *ch = c;
    return 0;
}

int fxu_dec_pack_fxucommand_refch(int framedlen, const uint8_t* framed, uint8_t* out,
                                  const CmdString_t* node)
{
    // The two leading frame bytes are not part of the message. Seven bytes is the shortest length
    // that still holds host to cmd2, which the routing reads without further checks.
    const int count = framedlen - 2;
    if (count < 7 || count > BRIDGE_MSG_MAX) return -1;
    const uint8_t* m = framed + 2;
    // The count byte covers what follows it, so a 10-byte message should hold 7. A mismatch is
    // only logged and the message is still used.
    if (m[N_BC] != count - 3)
        Log_Output(3, kModule,
                   "fxu_dec_pack_fxucommand_refch: bc [%d] != length [%d], might be analyzed by another function.",
                   m[N_BC], count - 3);
    // out must have room for count bytes, up to BRIDGE_MSG_MAX. The host and channel are replaced
    // only in this copy, and the framed message stays as received.
    memcpy(out, m, (size_t)count);
    uint8_t host = m[N_HOST], ch = m[N_CH];
    fxu_get_real_host_refcm(&host, &ch, node, m);
    out[N_HOST] = host;
    out[N_CH] = ch;
    return 0;
}
