/*
 * Works out whether each group of effects items is on in the reference channel and sends "true" or
 * "false" lines to the clients registered for that group. Registration rows, bridge write hooks
 * and reference channel changes all end in evaluate, which reads the mirrored channel area and
 * sends only when the state differs from the one kept in FxuActBuf. Static initialisation
 * registers the client bitmaps and fills FxuActBuf through fxu_actind_reset. fxu_actind_install
 * must run before writes and channel changes trigger anything by themselves.
 */
#include "menus/info/fxu_actind.h"

#include <cstring>
#include <string>

#include "bridge/access.h"
#include "bridge/fxu_mirror.h"
#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/fxupnl/rows.h"

// Indexed like kIndicators, so entry i holds the state and items of indicator i.
FxuActBuf_t FxuActBuf[FXU_ACTIND_COUNT];

// In each of these bitmaps bit n stands for client n, which limits registration to clients 0 to
// 31.
uint32_t ActiveNotice_FXU_Edge_cid;
uint32_t ActiveNotice_FXU_VideoModify_cid;
uint32_t ActiveNotice_FXU_Freeze_cid;
uint32_t ActiveNotice_FXU_NonLinear_cid;
uint32_t ActiveNotice_FXU_LightTrail_cid;
uint32_t ActiveNotice_FXU_InputOutput_cid;
uint32_t ActiveNotice_FXU_EnhancedVideoModify_cid;

namespace {

// These values index both kIndicators and FxuActBuf, so their order must match the rows of
// kIndicators.
enum { kEdge, kVideoModify, kFreeze, kNonLinear, kLightTrail, kInputOutput, kEnhanced };

int evaluate(int which);
// The bridge's hooks return nothing.
template <int W>
void after_write()
{
    evaluate(W);
}

struct Indicator {
    const char* head;
    uint32_t* cid;
    // Entries not listed are zero-filled, and that first 0 ends the scan. A list must therefore
    // not contain item 0 before its end.
    int items[FXU_ACTIND_ITEMS];
    const char* hook;
    int (*eval)();
    BridgeHookFunc hook_fn;
};
const Indicator kIndicators[FXU_ACTIND_COUNT] = {
    {"Info@Active Indicator@FXU@Edge", &ActiveNotice_FXU_Edge_cid,
     {60, 63, 155, 160, 166, 170, 179, 193}, "fxu_dec_vf_fxu_edge", fxu_dec_vf_fxu_edge, after_write<kEdge>},
    {"Info@Active Indicator@FXU@Video Modify", &ActiveNotice_FXU_VideoModify_cid,
     {91, 90, 89, 94, 95, 99, 100, 101, 97, 102, 162, 163}, "fxu_dec_vf_fxu_video_modify",
     fxu_dec_vf_fxu_video_modify, after_write<kVideoModify>},
    {"Info@Active Indicator@FXU@Freeze", &ActiveNotice_FXU_Freeze_cid, {72, 73, 74},
     "fxu_dec_vf_fxu_freeze", fxu_dec_vf_fxu_freeze, after_write<kFreeze>},
    {"Info@Active Indicator@FXU@Non-Linear", &ActiveNotice_FXU_NonLinear_cid, {137, 195},
     "fxu_dec_vf_fxu_non_linear", fxu_dec_vf_fxu_non_linear, after_write<kNonLinear>},
    {"Info@Active Indicator@FXU@Light/Trail", &ActiveNotice_FXU_LightTrail_cid,
     {121, 77, 80, 83, 122, 188}, "fxu_dec_vf_fxu_light_trail", fxu_dec_vf_fxu_light_trail, after_write<kLightTrail>},
    {"Info@Active Indicator@FXU@Input/Output", &ActiveNotice_FXU_InputOutput_cid, {59, 39, 48},
     "fxu_dec_vf_fxu_input_output", fxu_dec_vf_fxu_input_output, after_write<kInputOutput>},
    {"Info@Active Indicator@FXU@Enhanced Video Modify", &ActiveNotice_FXU_EnhancedVideoModify_cid,
     {68, 70, 75, 76, 157}, "fxu_dec_vf_fxu_enhanced_video_modify",
     fxu_dec_vf_fxu_enhanced_video_modify, after_write<kEnhanced>},
};

// A client that goes must not leave its bits to the next client in its slot.
const bool kBitmapsKnown = [] {
    for (const Indicator& i : kIndicators) ifd_register_client_bitmap(i.cid);
    // Without this, last would start at 0, which means "off already sent", and the item lists
    // would be empty. kIndicators is defined above, so it is ready when this runs.
    fxu_actind_reset();
    return true;
}();

// The first unit (host 3, then 4) whose panel reference channel is set, with that raw bitmap;
// 0 when none. The request fitting of the menu rows would fold channels 5-8 onto 1-4.
int reference_unit(uint8_t* chmap)
{
    for (int host = 3; host <= 4; ++host) {
        // Cleared for each host, so a call that writes nothing counts as no reference channel.
        uint8_t p = 0;
        panel_bridgefunc_get_fxurefch(host, &p);
        if (p) {
            *chmap = p;
            return host;
        }
    }
    *chmap = 0;
    return 0;
}

int evaluate(int which)
{
    uint8_t chmap = 0;
    int host = reference_unit(&chmap);
    // Leaves last untouched, so the next successful call still compares with the state really
    // sent. A nonzero chmap is also what makes the bit search below end.
    if (!host || !chmap)
        return -1;
    // The lowest set bit wins: bitmap 0x0C gives channel 2.
    int ch = 0;
    while (!(chmap & (1u << ch))) ++ch;
    // Hosts 3 and 4 use mirror buffers 0 and 1, in which the channel areas follow each other at
    // FXU_CH_SIZE steps.
    const uint8_t* area = FxuBuf[host - 3] + (long)ch * FXU_CH_SIZE;
    FxuActBuf_t& b = FxuActBuf[which];
    int on = 0;
    for (int k = 0; k < FXU_ACTIND_ITEMS && b.items[k] > 0; ++k) {
        // Item 60 lies 240 bytes past the area's header. Only the first byte of its four is
        // tested, and an item starting beyond the channel area counts as off.
        long at = (long)b.items[k] * 4 + (long)sizeof(BufHead_t);
        if (at < FXU_CH_SIZE && area[at] != 0) {
            on = 1;
            break;
        }
    }
    // A write that does not change the group's result sends nothing. After a reset last is -1,
    // which differs from both 0 and 1, so the first result goes out.
    if (on == b.last)
        return 0;
    b.last = on;
    const Indicator& ind = kIndicators[which];
    // A line looks like "Info@Active Indicator@FXU@Edge#true", ended by CR and LF.
    std::string line = std::string(ind.head) + (on ? "#true\r\n" : "#false\r\n");
    for (int cid = 0; cid < 32; ++cid)
        if (*ind.cid & (1u << cid))
            ifd_queue_client_text(cid, line.data(), (int)line.size());
    return 0;
}

int register_client(int which, ClientReqData_t* req)
{
    if (!req || (req->cmdid != CMD_PUT && req->cmdid != CMD_SET))
        return -1;
    // Must come before the shift, which is undefined for a negative count or one above 31. Such a
    // client gets 0 but is not registered.
    if (req->cid < 0 || req->cid > 31)
        return 0;
    uint32_t bit = 1u << req->cid;
    uint32_t* cid = kIndicators[which].cid;
    if (strcmp(req->value, "true") != 0) {
        *cid &= ~bit;
        return 0;
    }
    *cid |= bit;
    // Forces the line to every registered client, the older ones included.
    FxuActBuf[which].last = -1;
    // The result is ignored: without a reference channel the client stays registered and gets its
    // first line from a later evaluation that finds one.
    evaluate(which);
    return 0;
}

void (*gPrevChannelChange)(int flag) = nullptr;

// A new reference channel (flag 1) shows another channel's effects.
void on_channel_change(int flag)
{
    // The handler that was installed before keeps working and runs first, whatever the flag.
    if (gPrevChannelChange)
        gPrevChannelChange(flag);
    if (flag)
        fxu_dec_vf_fxu_change_all();
}

// The row names complete the same paths as the head strings in kIndicators, so a client registers
// on the path it later receives. The rows have no decoder.
const CmdArg_t kIndicatorRows[] = {
    MENU_LEAF("Edge", 0, 0, 0, info_enc_vf_fxu_edge, nullptr),
    MENU_LEAF("Video Modify", 0, 0, 0, info_enc_vf_fxu_video_modify, nullptr),
    MENU_LEAF("Freeze", 0, 0, 0, info_enc_vf_fxu_freeze, nullptr),
    MENU_LEAF("Non-Linear", 0, 0, 0, info_enc_vf_fxu_non_linear, nullptr),
    MENU_LEAF("Light/Trail", 0, 0, 0, info_enc_vf_fxu_light_trail, nullptr),
    MENU_LEAF("Input/Output", 0, 0, 0, info_enc_vf_fxu_input_output, nullptr),
    MENU_LEAF("Enhanced Video Modify", 0, 0, 0, info_enc_vf_fxu_enhanced_video_modify, nullptr),
    CMDARG_END,
};
TreeArea gActiveIndicatorArea("Info@Active Indicator@FXU", kIndicatorRows);

}  // namespace

int info_enc_vf_fxu_edge(ClientReqData_t* req, CmdData_t**) { return register_client(kEdge, req); }
int info_enc_vf_fxu_video_modify(ClientReqData_t* req, CmdData_t**)
{
    return register_client(kVideoModify, req);
}
int info_enc_vf_fxu_freeze(ClientReqData_t* req, CmdData_t**) { return register_client(kFreeze, req); }
int info_enc_vf_fxu_non_linear(ClientReqData_t* req, CmdData_t**)
{
    return register_client(kNonLinear, req);
}
int info_enc_vf_fxu_light_trail(ClientReqData_t* req, CmdData_t**)
{
    return register_client(kLightTrail, req);
}
int info_enc_vf_fxu_input_output(ClientReqData_t* req, CmdData_t**)
{
    return register_client(kInputOutput, req);
}
int info_enc_vf_fxu_enhanced_video_modify(ClientReqData_t* req, CmdData_t**)
{
    return register_client(kEnhanced, req);
}

int fxu_dec_vf_fxu_edge() { return evaluate(kEdge); }
int fxu_dec_vf_fxu_video_modify() { return evaluate(kVideoModify); }
int fxu_dec_vf_fxu_freeze() { return evaluate(kFreeze); }
int fxu_dec_vf_fxu_non_linear() { return evaluate(kNonLinear); }
int fxu_dec_vf_fxu_light_trail() { return evaluate(kLightTrail); }
int fxu_dec_vf_fxu_input_output() { return evaluate(kInputOutput); }
int fxu_dec_vf_fxu_enhanced_video_modify() { return evaluate(kEnhanced); }

int fxu_dec_vf_fxu_change_all()
{
    // Each evaluator looks up the reference channel itself and sends only on a change; a -1 from
    // one does not stop the rest.
    for (const Indicator& i : kIndicators) i.eval();
    return 0;
}

void fxu_actind_reset()
{
    for (int i = 0; i < FXU_ACTIND_COUNT; ++i) {
        FxuActBuf[i].last = -1;
        // The item lists are copied along with the reset because evaluate scans the copy in
        // FxuActBuf, not kIndicators.
        memcpy(FxuActBuf[i].items, kIndicators[i].items, sizeof FxuActBuf[i].items);
    }
}

void fxu_actind_install()
{
    for (const Indicator& i : kIndicators) fxu_mirror_set_hook(i.hook, i.hook_fn);
    // Guards against a second call: saving on_channel_change as its own predecessor would make it
    // call itself without end.
    if (gPnlEventHooks.fxuch_assign_tally != on_channel_change) {
        gPrevChannelChange = gPnlEventHooks.fxuch_assign_tally;
        gPnlEventHooks.fxuch_assign_tally = on_channel_change;
    }
}
