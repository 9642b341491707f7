#include "core/pie_items.h"

#include <cstdio>
#include <cstring>

#include "core/parser.h"
#include "core/util.h"

CmdEncFunc gPieEncoders[PIE_ENC_COUNT];

void pie_reset_encoders() { memset(gPieEncoders, 0, sizeof gPieEncoders); }

namespace {
constexpr PieInquiryRow_t P(uint16_t pattern, uint16_t aid, uint16_t command, uint16_t a,
                            uint16_t b, PieEncoderId enc)
{
    return {PIE_TYPE_PANEL, pattern, aid, command, a, b, 0, {0, 0, 0}, &gPieEncoders[enc]};
}
constexpr PieInquiryRow_t S(uint16_t pattern, uint16_t command, uint16_t a, uint16_t b,
                            uint16_t c, PieEncoderId enc)
{
    return {PIE_TYPE_SWITCHER, pattern, 0x20, command, a, b, c, {0, 0, 0}, &gPieEncoders[enc]};
}
constexpr PieInquiryRow_t kEnd = {PIE_TYPE_END, 0, 0, 0, 0, 0, 0, {0, 0, 0}, nullptr};
}  // namespace

// The loop bounds: (a, b) of the loop the pattern and command choose; num_arg1 of the fixed
// rows follows from the command (pie_make_request).
const PieInquiryRow_t pie_inquity_data[PIE_ROWS] = {
    P(1, 9, 0, 0, 0, PIE_ENC_IPADDR),
    P(2, 10, 6, 0, 0, PIE_ENC_SETUP_VIDEOFORMAT),
    P(4, 12, 0x2400, 1, 270, PIE_ENC_DCU_OUTPUTCONF),
    P(4, 12, 0x2410, 1, 270, PIE_ENC_DCU_OUTPUTCONF),
    P(4, 12, 0x2500, 1, 50, PIE_ENC_DCU_GPIOUTASSIGN),
    P(4, 12, 0x3002, 1, 30, PIE_ENC_DCU_SERIALSCU),
    P(4, 12, 0x3012, 1, 30, PIE_ENC_DCU_SERIALSCU),
    P(4, 12, 0x3000, 1, 30, PIE_ENC_DCU_SERIALTYPE),
    P(4, 12, 0x3010, 1, 30, PIE_ENC_DCU_SERIALTYPE),
    P(4, 12, 0x3001, 1, 30, PIE_ENC_DCU_SERIALNAME),
    P(4, 12, 0x3011, 1, 30, PIE_ENC_DCU_SERIALNAME),
    P(4, 12, 0x3201, 1, 30, PIE_ENC_DCU_SERIALVTRTCSRC),
    P(4, 12, 0x3211, 1, 30, PIE_ENC_DCU_SERIALVTRTCSRC),
    P(4, 12, 0x3302, 1, 30, PIE_ENC_DCU_SERIALDDRZD9PTCSRC),
    P(4, 12, 0x3312, 1, 30, PIE_ENC_DCU_SERIALDDRZD9PTCSRC),
    P(2, 12, 0x300F, 0, 0, PIE_ENC_DCU_SERIALSTATUS),
    P(2, 12, 0x301F, 0, 0, PIE_ENC_DCU_SERIALSTATUS),
    P(4, 10, 0x1031, 0, 59, PIE_ENC_BYTE_STD_WITH_NUMARG1),
    P(4, 10, 0x1032, 0, 59, PIE_ENC_BYTE_STD_WITH_NUMARG1),
    P(4, 10, 0x1033, 0, 59, PIE_ENC_BYTE_STD_WITH_NUMARG1),
    P(2, 10, 0x104D, 0, 0, PIE_ENC_BYTE_STD),
    S(4, 0x35, 1, 128, 0, PIE_ENC_XPTASSIGN_NAME),
    S(5, 0x30, 0, 1, 128, PIE_ENC_SETUPXPTASSIGN),
    P(2, 10, 8, 0, 0, PIE_ENC_PANELASSIGN),
    P(2, 10, 8, 0, 0, PIE_ENC_SWITCHERASSIGN),
    P(2, 11, 0x0E, 0, 0, PIE_ENC_BYTE_STD),
    P(2, 11, 0x0F, 0, 0, PIE_ENC_BYTE_STD),
    P(4, 12, 0x3401, 1, 30, PIE_ENC_DCU_SERIALDDRVDCPTYPE),
    P(4, 12, 0x3411, 1, 30, PIE_ENC_DCU_SERIALDDRVDCPTYPE),
    P(4, 12, 0x3402, 1, 30, PIE_ENC_DCU_SERIALDDRVDCPTCSENSE),
    P(4, 12, 0x3412, 1, 30, PIE_ENC_DCU_SERIALDDRVDCPTCSENSE),
    P(4, 12, 0x3403, 1, 30, PIE_ENC_DCU_SERIALDDRVDCPNAMEMODE),
    P(4, 12, 0x3413, 1, 30, PIE_ENC_DCU_SERIALDDRVDCPNAMEMODE),
    kEnd,
    kEnd,
    kEnd,
};

namespace {
bool has_loop(const PieInquiryRow_t& r) { return r.pattern == 4 || r.pattern == 5; }

// The cmd2 loop of the DCU output rows.
bool cmd2_loop(const PieInquiryRow_t& r)
{
    return r.type == PIE_TYPE_PANEL && r.aid == 12 &&
           (r.command == 0x2400 || r.command == 0x2410 || r.command == 0x2500);
}

// num_arg1 of a row that does not loop over it: the DCU (1 or 2) its command selects, 1 for the
// panel assignment row.
uint16_t fixed_numarg1(const PieInquiryRow_t& r)
{
    if (r.type != PIE_TYPE_PANEL)
        return 0;
    if (r.aid == 10 && r.command == 8)
        return r.encoder == &gPieEncoders[PIE_ENC_PANELASSIGN] ? 1 : 0;
    if (r.aid != 12 || r.command == 0x2500)
        return 0;
    // The second-lowest hexadecimal digit selects the DCU: 0 DCU 1, 1 DCU 2.
    return ((r.command >> 4) & 0xF) == 1 ? 2 : 1;
}
}  // namespace

int pie_loop_first(const PieInquiryRow_t& r)
{
    if (!has_loop(r))
        return 0;
    return r.pattern == 5 ? r.b : r.a;
}

int pie_loop_last(const PieInquiryRow_t& r)
{
    if (!has_loop(r))
        return 0;
    return r.pattern == 5 ? r.c : r.b;
}

void pie_make_request(const PieInquiryRow_t& r, int v, int slot, PieRequest* out)
{
    memset(out, 0, sizeof *out);
    out->row.name = "pie";
    out->row.cmd1 = r.command;
    out->row.enc = r.encoder ? *r.encoder : nullptr;
    out->row.scvindex = -1;
    ClientReqData_t* q = &out->req;
    q->cmdargp = &out->row;
    q->cmdid = CMD_INITREAD;
    q->cid = slot;
    q->pid = (uint8_t)r.type;
    ifd_strncpy(q->arg, "pie#", sizeof q->arg);
    if (r.type == PIE_TYPE_SWITCHER) {
        q->ea = (uint8_t)r.aid;
        q->sendhostinfo |= 0x2000;  // routed by the set-up target
        if (r.pattern == 5)
            out->row.cmd2 = r.a;
        if (has_loop(r))
            snprintf(q->value, sizeof q->value, "%d", v);
        return;
    }
    q->aid = r.aid;
    q->num_arg1 = fixed_numarg1(r);
    if (!has_loop(r))
        return;
    if (r.aid == 10)
        q->num_arg1 = (uint16_t)v;
    else if (cmd2_loop(r))
        out->row.cmd2 = (uint16_t)v;
    else
        q->num_arg2 = (uint16_t)v;
}
