#include "menus/info/selfdiag.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "bridge/access.h"
#include "bridge/swr_mirror.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/tree.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/swr/modes.h"
#include "menus/syspnl/sysconf.h"

uint32_t SelfDiagnosis_cid[7];

namespace {

enum { kModule = 2043, kPanelAid = 11, kPanelSelfDiag = 0x1B, kPanelEther = 0x1C, kFxuIf = 0x70 };

const char* const kUnitNames[7] = {"PNL", "SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};

struct Code {
    int v;
    const char* text;
};
const Code kStatusA[] = {{0, "OK"}, {0x80, "NG"}, {0xFF, "EMPTY"}, {-1, nullptr}};
const Code kStatusB[] = {{0, "OK"}, {0xFE, "NG(Min)"}, {0xFF, "NG(Max)"}, {-1, nullptr}};
const Code kStatusC[] = {{0, "OK"}, {0xFF, "NG"}, {0x80, "EMPTY(OK)"}, {0x8F, "EMPTY(NG)"},
                         {-1, nullptr}};
const Code kStatusD[] = {{0, "OK"}, {0x80, "EMPTY"}, {0xFF, "NG"}, {-1, nullptr}};
const Code kPort[] = {{0, "SCU"}, {1, "DCU1"}, {2, "DCU2"}, {-1, nullptr}};
const Code kFxuName[] = {{1, "FXU1"}, {2, "FXU2"}, {3, "FXU3"}, {4, "FXU4"}, {-1, nullptr}};
const Code kSwrName[] = {{1, "QLX1"}, {2, "QLX2"}, {-1, nullptr}};
const Code kDcuName[] = {{1, "DCU1"}, {2, "DCU2"}, {-1, nullptr}};

const char* lookup(const Code* t, uint8_t v)
{
    for (; t->text; ++t)
        if (t->v == v)
            return t->text;
    return nullptr;
}
const char* okng(uint8_t v) { return v == 0 ? "OK" : "NG"; }
// A port outside the table leaves its field empty rather than dropping the notice.
const char* port(uint8_t v)
{
    const char* p = lookup(kPort, v);
    return p ? p : "";
}
int sb(uint8_t v) { return (int8_t)v; }
unsigned w16(const uint8_t* p) { return (unsigned)p[0] << 8 | p[1]; }
unsigned long w32(const uint8_t* p)
{
    return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}

struct Kind {
    int type;
    char unit;  // 'S' switcher, 'F' effects unit, 'P' panel
    int need;   // report bytes the value reads
    const char* header;
};
const Kind kKinds[] = {
    {1, 'S', 4, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#"},
    {2, 'S', 4, "INFORMATION@SWR Self Diagnosis Notice@Fan Speed#"},
    {3, 'S', 4, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board Temperature#"},
    {4, 'S', 6, "INFORMATION@SWR Self Diagnosis Notice@PSU Operation Hours#"},
    {5, 'S', 6, "INFORMATION@SWR Self Diagnosis Notice@Fan Operation Hours#"},
    {6, 'S', 3, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board Function#"},
    {7, 'S', 5, "INFORMATION@SWR Self Diagnosis Notice@PSU Status#"},
    {8, 'S', 3, "INFORMATION@SWR Self Diagnosis Notice@Reference Status#"},
    {9, 'S', 1, "INFORMATION@SWR Self Diagnosis Notice@Board Status#"},
    {11, 'F', 3, "INFORMATION@FXU Self Diagnosis Notice@Utility Status#"},
    {12, 'P', 6, "INFORMATION@PNL Self Diagnosis Notice@Fan Speed#"},
    {13, 'P', 7, "INFORMATION@PNL Self Diagnosis Notice@PSU Status#"},
    {14, 'P', 5, "INFORMATION@PNL Self Diagnosis Notice@Reference Status#"},
    {15, 'P', 3, "INFORMATION@PNL Self Diagnosis Notice@Board Status#"},
    {17, 'S', 3, "INFORMATION@SWR Self Diagnosis Notice@Ethernet Status#"},
    {18, 'F', 3, "INFORMATION@FXU Self Diagnosis Notice@Ethernet Status#"},
    {19, 'P', 3, "INFORMATION@PNL Self Diagnosis Notice@Ethernet Status#"},
    {20, 'F', 4, "INFORMATION@FXU Self Diagnosis Notice@Board Temperature#"},
    {21, 'F', 6, "INFORMATION@FXU Self Diagnosis Notice@PSU Operation Hours#"},
    {22, 'F', 6, "INFORMATION@FXU Self Diagnosis Notice@FAN Operation Hours#"},
    {23, 'F', 3, "INFORMATION@FXU Self Diagnosis Notice@Board Func Tally#"},
    {24, 'F', 4, "INFORMATION@FXU Self Diagnosis Notice@Board Func Tally#"},
    {25, 'F', 6, "INFORMATION@FXU Self Diagnosis Notice@Board Func Tally#"},
    {26, 'P', 6, "INFORMATION@PNL Self Diagnosis Notice@Board Temperature#"},
    {27, 'P', 8, "INFORMATION@PNL Self Diagnosis Notice@PSU Operation Hours#"},
    {28, 'P', 8, "INFORMATION@PNL Self Diagnosis Notice@FAN Operation Hours#"},
    {29, 'P', 3, "INFORMATION@PNL Self Diagnosis Notice@Circuit Board Function#"},
    {30, 'S', 2, "INFORMATION@SWR Self Diagnosis Notice@CheckSum Status#"},
    {31, 'S', 3, "INFORMATION@SWR Self Diagnosis Notice@PSU Temperature Status#"},
};

const Kind* kind_of(int type)
{
    for (const Kind& k : kKinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

int put(char* out, size_t size, const char* f, ...) __attribute__((format(printf, 3, 4)));
int put(char* out, size_t size, const char* f, ...)
{
    va_list ap;
    va_start(ap, f);
    int n = vsnprintf(out, size, f, ap);
    va_end(ap);
    if (n < 0)
        return 0;
    return n < (int)size ? n : (int)size - 1;
}

bool put_and_registered(ClientReqData_t* req)
{
    return req && (req->cmdid == CMD_PUT || req->cmdid == CMD_SET);
}

// One panel inquiry (aid 11), framed: [u16 count][host][4][u16 length][aid][cmd][data].
void queue_panel_inquiry(int host, int command, std::initializer_list<uint8_t> data)
{
    uint8_t framed[16] = {0, 0, (uint8_t)host, 0x04, 0, 0, 0x00, kPanelAid,
                          (uint8_t)(command >> 8), (uint8_t)command};
    int n = 10;
    for (uint8_t b : data)
        framed[n++] = b;
    put_be16(framed, (uint16_t)(n - 2));
    put_be16(framed + 4, (uint16_t)(n - 6));
    add_to_sendqueue(n, framed, SENDQUE_MODE_NORMAL);
}

// One effects-unit read on channel 1, framed: [u16 count][host][8][bc][1][0x70][cmd2][data].
void queue_fxu_read(int host, int item, std::initializer_list<uint8_t> data = {})
{
    uint8_t framed[16] = {0, 0, (uint8_t)host, 0x08, 0, 0x01, kFxuIf, 0x00, (uint8_t)item};
    int n = 9;
    for (uint8_t b : data)
        framed[n++] = b;
    put_be16(framed, (uint16_t)(n - 2));
    framed[4] = (uint8_t)(n - 5);
    add_to_sendqueue(n, framed, SENDQUE_MODE_NORMAL);
}

// The Ethernet selector x of effects unit e: 1 for units 1 and 2 and in Single Proc 3G mode,
// else 2. -1 without a connection record; 0 when the record does not name the host's unit.
int fxu_ether_selector(int host, const char* who)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        return -1;
    }
    if (host < 3 || host > 6)
        return 0;
    int e = c->host_id[CI_FXU1 + host - 3];
    if (e < 1 || e > 4)
        return 0;
    return e == 1 || e == 2 || is_fxu_singleproc3g() ? 1 : 2;
}

// Asks the unit of index `unit` for its report (ether: its Ethernet report).
void request_report(int unit, bool ether)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c)
        return;
    if (unit == 0) {
        if (!ether)
            pnl_read_self_diagnosis(0);
    } else if (unit == 1 || unit == 2) {
        int host = unit == c->host_id[CI_SWR1] ? 1 : unit == c->host_id[CI_SWR2] ? 2 : 0;
        if (host)
            ether ? swr_read_self_diag_ether(host) : swr_read_self_diagnosis(host);
    } else {
        for (int k = 0; k < 4; ++k)
            if (c->host_id[CI_FXU1 + k] + 2 == unit)
                ether ? fxu_read_self_diag_ether(3 + k) : fxu_read_self_diagnosis(3 + k);
    }
}

}  // namespace

int message2data_convert(int type, const uint8_t* d, int len, char* out, size_t size)
{
    const Kind* k = kind_of(type);
    if (!k || !d || !out || size == 0 || len < k->need)
        return 0;
    const char* s = nullptr;
    // Status fields: a byte that its table does not list gives no notice.
    auto status = [&](const Code* t, uint8_t v) { return (s = lookup(t, v)) != nullptr; };
    switch (type) {
    case 1:
        return status(kStatusA, d[1]) ? put(out, size, "%d,%s,%04X", sb(d[0]), s, w16(d + 2)) : 0;
    case 2:
        return status(kStatusB, d[1]) ? put(out, size, "%02X,%s,%04X", d[0], s, w16(d + 2)) : 0;
    case 3: return put(out, size, "%d,%s,%04X", sb(d[0]), okng(d[1]), w16(d + 2));
    case 4:
        return status(kStatusC, d[1]) ? put(out, size, "%d,%s,%08lX", sb(d[0]), s, w32(d + 2))
                                      : 0;
    case 5: return put(out, size, "%02X,%s,%08lX", d[0], okng(d[1]), w32(d + 2));
    case 6: return put(out, size, "%d,%04X", sb(d[0]), w16(d + 1));
    case 7:
        return put(out, size, "%d,%s,%s,%s,%s", sb(d[0]), okng(d[1]), okng(d[2]), okng(d[3]),
                   okng(d[4]));
    case 8: return put(out, size, "%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]));
    case 9: return put(out, size, "%s", okng(d[0]));
    case 11: return put(out, size, "%02X,%02X,%02X", d[0], d[1], d[2]);
    case 12:
        return status(kStatusB, d[3])
                   ? put(out, size, "%s,%02X,%s,%04X", port(d[0]), d[2], s, w16(d + 4))
                   : 0;
    case 13:
        return put(out, size, "%s,%02X,%s,%s,%s,%s", port(d[0]), d[2], okng(d[3]), okng(d[4]),
                   okng(d[5]), okng(d[6]));
    case 14:
        return put(out, size, "%s,%s,%s,%s", port(d[0]), okng(d[2]), okng(d[3]), okng(d[4]));
    case 15: return put(out, size, "%s,%s", port(d[0]), okng(d[2]));
    case 17: return status(kFxuName, d[0]) ? put(out, size, "%s,%04X", s, w16(d + 1)) : 0;
    case 18: return status(kSwrName, d[0]) ? put(out, size, "%s,%04X", s, w16(d + 1)) : 0;
    case 19: return status(kDcuName, d[0]) ? put(out, size, "%s,%04X", s, w16(d + 1)) : 0;
    case 20:
        return status(kStatusD, d[1]) ? put(out, size, "%d,%s,%04X", sb(d[0]), s, w16(d + 2)) : 0;
    case 21:
        return status(kStatusD, d[1]) ? put(out, size, "%d,%s,%08lX", sb(d[0]), s, w32(d + 2))
                                      : 0;
    case 22:
        return status(kStatusD, d[1]) ? put(out, size, "%02X,%s,%08lX", d[0], s, w32(d + 2)) : 0;
    case 23: return put(out, size, "%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]));
    case 24:
        return put(out, size, "%s,%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]), okng(d[3]));
    case 25:
        return put(out, size, "%s,%s,%s,%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]),
                   okng(d[3]), okng(d[4]), okng(d[5]));
    case 26:
        return put(out, size, "%s,%d,%s,%04X", port(d[0]), sb(d[2]), okng(d[3]), w16(d + 4));
    case 27:
        return put(out, size, "%s,%d,%s,%08lX", port(d[0]), sb(d[2]), okng(d[3]), w32(d + 4));
    case 28:
        return put(out, size, "%s,%02X,%s,%08lX", port(d[0]), d[2], okng(d[3]), w32(d + 4));
    case 29: {
        // d2 widened with its sign to 16 bits, its two bytes exchanged.
        unsigned v = (uint16_t)(int16_t)(int8_t)d[2];
        return put(out, size, "%s,%d,%04X", port(d[0]), 0, ((v & 0xFF) << 8) | (v >> 8));
    }
    case 30: return put(out, size, "%d,%s", d[0], okng(d[1]));
    case 31: return put(out, size, "%d,%s,%s", sb(d[0]), okng(d[1]), okng(d[2]));
    default: return 0;
    }
}

int send_selfdiagnosis(int type, int host, const uint8_t* d, int len)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "send_selfdiagnosis: sys_search_my_connection error.");
        return -1;
    }
    const Kind* k = kind_of(type);
    if (!k)
        return 0;
    int unit = -1;
    if (host == 0)
        unit = 0;
    else if (host == 1 || host == 2)
        unit = c->host_id[host == 1 ? CI_SWR1 : CI_SWR2];
    else if (host >= 3 && host <= 6 && c->host_id[CI_FXU1 + host - 3] != 0)
        unit = c->host_id[CI_FXU1 + host - 3] + (k->unit == 'F' ? 2 : 0);
    // A processor the record does not assign (host id 0) or an index outside the seven units
    // has no clients to tell.
    if (unit < 0 || unit > 6 || (host != 0 && unit == 0)) {
        Log_Output(3, kModule, "send_selfdiagnosis: no unit for host [%d], type [%d].", host,
                   type);
        return 0;
    }
    char value[256];
    if (message2data_convert(type, d, len, value, sizeof value) <= 0)
        return 0;
    char line[512];
    int n = k->unit == 'P' ? snprintf(line, sizeof line, "%s%s\r\n", k->header, value)
                           : snprintf(line, sizeof line, "%s%s,%s\r\n", k->header,
                                      kUnitNames[unit], value);
    if (n <= 0 || n >= (int)sizeof line)
        return 0;
    for (int cid = 0; cid < 32; ++cid)
        if (SelfDiagnosis_cid[unit] & (1u << cid))
            ifd_queue_client_text(cid, line, n);
    return 0;
}

int info_enc_self_diagnosis(ClientReqData_t* req, CmdData_t**)
{
    if (!put_and_registered(req) || req->num_arg1 > 6 || req->cid < 0 || req->cid > 31)
        return -1;
    uint32_t bit = 1u << req->cid;
    if (strcmp(req->value, "true") != 0) {
        SelfDiagnosis_cid[req->num_arg1] &= ~bit;
        return 0;
    }
    SelfDiagnosis_cid[req->num_arg1] |= bit;
    request_report(req->num_arg1, false);
    return 0;
}

int info_enc_self_diag_ether(ClientReqData_t* req, CmdData_t**)
{
    if (!put_and_registered(req) || req->num_arg1 > 6)
        return -1;
    if (strcmp(req->value, "true") == 0)
        request_report(req->num_arg1, true);
    return 0;
}

int pnl_read_self_diagnosis(int host)
{
    auto item = [host](int index, int group, int sub) {
        if (sub < 0)
            queue_panel_inquiry(host, kPanelSelfDiag, {(uint8_t)index, (uint8_t)group});
        else
            queue_panel_inquiry(host, kPanelSelfDiag,
                                {(uint8_t)index, (uint8_t)group, (uint8_t)sub});
    };
    // Each sub-item for the three indexes in turn.
    auto per_sub = [&](int group, std::initializer_list<int> subs) {
        for (int sub : subs)
            for (int index = 0; index < 3; ++index)
                item(index, group, sub);
    };
    // Each index with its sub-items.
    auto per_index = [&](int group, int first, int last) {
        for (int index = 0; index < 3; ++index)
            for (int sub = first; sub <= last; ++sub)
                item(index, group, sub);
    };
    per_sub(PNL_SD_FAN_SPEED, {1, 17});
    per_index(PNL_SD_BOARD_TEMP, 0, 3);
    per_index(PNL_SD_PSU_HOURS, 1, 2);
    per_sub(PNL_SD_FAN_HOURS, {1, 17});
    per_sub(PNL_SD_PSU_STATUS, {1, 2});
    per_sub(PNL_SD_BOARD_FUNC, {-1});
    per_sub(PNL_SD_REFERENCE, {-1, -1});
    per_sub(PNL_SD_BOARD_STATUS, {-1, -1});
    for (uint8_t port = 1; port <= 2; ++port)
        queue_panel_inquiry(host, kPanelEther, {port});
    return 0;
}

int fxu_read_self_diagnosis(int host)
{
    int x = fxu_ether_selector(host, "fxu_read_self_diagnosis");
    if (x <= 0)
        return x;
    queue_fxu_read(host, 0x14);
    queue_fxu_read(host, 0x15, {(uint8_t)x});
    for (uint8_t d = 0; d <= 5; ++d)
        queue_fxu_read(host, 0x16, {d});
    queue_fxu_read(host, 0x17, {1});
    queue_fxu_read(host, 0x17, {2});
    queue_fxu_read(host, 0x18, {1});
    queue_fxu_read(host, 0x18, {0x11});
    queue_fxu_read(host, 0x37);
    return 0;
}

int fxu_read_self_diag_ether(int host)
{
    int x = fxu_ether_selector(host, "fxu_read_self_diag_ether");
    if (x <= 0)
        return x;
    queue_fxu_read(host, 0x15, {(uint8_t)x});
    return 0;
}

bool selfdiag_split_hours(const char* value, uint32_t* index, uint32_t* hours)
{
    *index = *hours = 0;
    if (!value || !*value)
        return true;
    char buf[REQ_VALUE_SIZE];
    snprintf(buf, sizeof buf, "%s", value);
    char* rest = buf + strcspn(buf, ", ");
    if (*rest)
        *rest++ = 0;
    rest += strspn(rest, ", ");
    auto hex = [](const char* t, uint32_t* v) {
        if (!*t || !isxdigit((unsigned char)*t))
            return false;
        errno = 0;
        char* end = nullptr;
        unsigned long long n = strtoull(t, &end, 16);
        if (errno || *end || n > 0xFFFFFFFFULL)
            return false;
        *v = (uint32_t)n;
        return true;
    };
    return hex(buf, index) && *index <= 0xFF && (!*rest || hex(rest, hours));
}

int pnl_selfdiag_enc_operation_hours(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || req->cmdid < CMD_ADD || req->cmdid > CMD_READ)
        return -1;
    uint32_t index = 0, hours = 0;
    bool preset = req->cmdid == CMD_PUT || req->cmdid == CMD_SET;
    if (preset && !selfdiag_split_hours(req->value, &index, &hours)) {
        Log_Output(3, kModule, "pnl_selfdiag_enc_operation_hours: bad value [%s].", req->value);
        return -1;
    }
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    const uint8_t head[] = {0x00, 0x04, 0x00, 0x06, 0x00, kPanelAid, 0x00, kPanelSelfDiag,
                            0x00, (uint8_t)req->cmdargp->cmd2};
    memcpy(p, head, sizeof head);
    node->length = sizeof head;
    if (preset) {
        p[10] = (uint8_t)index;
        p[11] = 0;
        put_be32(p + 12, hours);
        put_be16(p + 2, 12);
        node->length = 16;
    }
    if (preset || req->cmdid == CMD_ASSIGN)
        p[6] |= 0x80;
    return 0;
}

int fxu_selfdiag_enc_operation_hours(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "fxu_selfdiag_enc_operation_hours";
    Log_Output(0, kModule, "%s: ENTER", who);
    if (!req || !out || !req->cmdargp)
        return -1;
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        return -1;
    }
    int n = (req->num_arg1 & 0x0F) - 2;
    int host = sys_fxu_host_of_unit(c, n);
    if (!host) {
        Log_Output(3, kModule, "%s: target FXU%d is not available.", who, n);
        return -1;
    }
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    Log_Output(0, kModule, "%s: value = [%s].", who, req->value);
    uint32_t index = 0, hours = 0;
    if (!selfdiag_split_hours(req->value, &index, &hours)) {
        Log_Output(3, kModule, "%s: bad value [%s].", who, req->value);
        return -1;
    }
    CmdData_t* node = cmddata_append(out);
    if (fxu_pack_fxuheader_with_host_cm(req, node, host - 2, 0x01) < 0)
        return -1;
    uint8_t* p = node->data;
    p[7] = (uint8_t)index;
    p[8] = 0;
    put_be32(p + 9, hours);
    p[2] = (uint8_t)(p[2] + 6);
    p[4] |= 0x80;
    node->length = 13;
    return 0;
}

int qlx_dec_selfdiagnosis(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA)
        return -1;
    if (!val)
        return 0;
    int host = val[-6];
    if (host == 0x80 && base != QlxBuf[0])
        return 0;  // one notice for a message to both switchers
    int sub = val[-1], type = 0;
    if (sub >= 0 && sub <= 8)
        type = sub + 1;
    else if (sub == 11)
        type = 17;
    else if (sub == 12)
        type = 30;
    else if (sub == 13)
        type = 31;
    if (type)
        send_selfdiagnosis(type, host, val, avail);
    return 0;
}

void selfdiag_install() { swr_mirror_set_decoder("qlx_dec_selfdiagnosis", qlx_dec_selfdiagnosis); }

void selfdiag_forget_client(int cid)
{
    if (cid < 0 || cid > 31)
        return;
    for (uint32_t& m : SelfDiagnosis_cid)
        m &= ~(1u << cid);
}
