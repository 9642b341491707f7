/*
 * Keeps one connection record per panel id and serves the list rows from that table. System-config
 * items arrive in sys_dec_syscon_tally, which finds or creates the record, stores the unit, marks
 * the record's head on a change and passes a copy to the Common Area. Subscriptions and reads of
 * the list rows move counts in SysConfHead, and the three list decoders then turn due records into
 * lines through sys_syscon_list, each with its own line function. The set-up target is a separate
 * single value with a head of its own.
 */
#include "menus/syspnl/sysconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/commonarea.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/setupcache.h"

ConnectionInfo_t SysConf[SYSCONF_MAX];
// Parallel to SysConf: the head in slot i belongs to the record in slot i, so both are filled
// together when SysConfCount grows.
BufHead_t SysConfHead[SYSCONF_MAX];
int SysConfCount = 0;
int32_t gPnlOwnHostId = 0;
uint8_t SetupTarget = 3;
BufHead_t SetupTargetHead;

namespace {
const int kSysConfModule = 191;

// Linear search by panel id. A caller that passes maxref must preset it; it covers the whole table
// only after a miss, and find_or_create uses it only then.
int find_record(int pnlid, int* maxref)
{
    for (int i = 0; i < SysConfCount; ++i) {
        if (SysConf[i].conn_id == pnlid)
            return i;
        if (maxref && SysConfHead[i].refcount > *maxref)
            *maxref = SysConfHead[i].refcount;
    }
    return -1;
}

// Finds or creates the record of a panel; a new record is marked for every subscribed list
// path (the largest refcount of the records passed).
int find_or_create(int pnlid, const char* logline, bool* created)
{
    int maxref = 0;
    int i = find_record(pnlid, &maxref);
    *created = false;
    if (i >= 0)
        return i;
    // Ids already in the table were found above, so a full table refuses new ids only.
    if (SysConfCount >= SYSCONF_MAX)
        return -1;
    Log_Output(3, kSysConfModule, "%s", logline);
    i = SysConfCount++;
    memset(&SysConf[i], 0, sizeof SysConf[i]);
    SysConf[i].conn_id = pnlid;
    // Names are the kind plus the number, such as "PNL3". The device rows in sysformat.cpp compare
    // these strings to pick their device, so the form must stay the same on both sides.
    snprintf(SysConf[i].name[CIN_PANEL], 16, "%s%u", "PNL", (unsigned)pnlid);
    SysConfHead[i].refcount = (int8_t)maxref;
    SysConfHead[i].sendcount = (int8_t)maxref;
    SysConfHead[i].flag = BUFHEAD_NEEDSEND;
    bufhead_marked(&SysConfHead[i]);
    *created = true;
    return i;
}

// Slots are CI_ indexes and names sit one further on, because name[0] is the panel's: CI_FXU1 (2)
// fills name[3]. The name is zeroed in full first, so no bytes of a longer old name are left to
// upset the memcmp in sys_dec_syscon_tally. Unit 0 leaves the name empty.
void set_unit(ConnectionInfo_t* r, int slot, const char* kind, int unit)
{
    r->host_id[slot] = unit;
    memset(r->name[slot + 1], 0, 16);
    if (unit != 0)
        snprintf(r->name[slot + 1], 16, "%s%u", kind, (unsigned)unit);
}

void debug_dump()
{
    printf("## Debug Information: sys_dec_syscon_tally() ##\n");
    for (int i = 0; i < SysConfCount; ++i) {
        const ConnectionInfo_t& r = SysConf[i];
        printf("[%d] conn_id %d SWR1 %d SWR2 %d FXU1 %d FXU2 %d FXU3 %d FXU4 %d [%s]\n", i,
               (int)r.conn_id, (int)r.host_id[0], (int)r.host_id[1], (int)r.host_id[2],
               (int)r.host_id[3], (int)r.host_id[4], (int)r.host_id[5], r.name[CIN_PANEL]);
    }
    fflush(stdout);
}

// Rewrites the record in the Common Area table or appends it there.
void share_record(const ConnectionInfo_t* rec)
{
    if (!CommonArea)
        return;
    int count = CommonArea->conn_count;
    // A count out of range is searched as an empty table, so no slot past the array is read.
    // pnl_add_sysconf tests the count again and then appends nothing.
    if (count < 0 || count > COMMONAREA_CONN_MAX)
        count = 0;
    for (int i = 0; i < count; ++i) {
        int32_t id;
        // The slots are plain bytes, so the id, the record's first field, is copied out.
        memcpy(&id, CommonArea->conn[i], sizeof id);
        if (id == rec->conn_id) {
            int semid = CommonArea->semid;
            if (semaphore_lock(semid) < 0)
                return;
            memcpy(CommonArea->conn[i], rec, sizeof *rec);
            semaphore_unlock(semid);
            return;
        }
    }
    // A panel that finds no free slot there lives on in SysConf alone.
    pnl_add_sysconf(rec);
}

// Panel 1 with switcher 2 gives "PNL1,SWR2,--,--"; without a switcher the line still has four
// fields. A record with id 0 gives no line.
bool panel_line(const ConnectionInfo_t* r, int part, char* text, int size)
{
    if (r->conn_id == 0 || part > 0)
        return false;
    if (r->host_id[CI_SWR1])
        snprintf(text, (size_t)size, "%s%d,%s%d,--,--", "PNL", (int)r->conn_id, "SWR",
                 (int)r->host_id[CI_SWR1]);
    else
        snprintf(text, (size_t)size, "%s%d,--,--,--", "PNL", (int)r->conn_id);
    return true;
}

// Switcher 1 with units 1 and 2 gives "SWR1,FXU1,FXU2,--".
bool switcher_line(const ConnectionInfo_t* r, int part, char* text, int size)
{
    if (part > 0)
        return false;
    sys_switcher_units_text(r->host_id[CI_SWR1], r->host_id[CI_FXU1], r->host_id[CI_FXU2], text,
                            size);
    size_t n = strlen(text);
    snprintf(text + n, (size_t)size - n, ",--");
    return true;
}

bool dcu_line(const ConnectionInfo_t*, int part, char* text, int size)
{
    snprintf(text, (size_t)size, "--,--");
    return part == 0;
}
}  // namespace

int sys_syscon_list(CmdString_t* node, char* text, int size, SysConfLineFunc fmt)
{
    if (SysConfCount == 0) {
        text[0] = '\0';
        return -1;
    }
    bool pending = false;
    char line[TALLY_VALUE_SIZE];
    // A due record counts only if its line function yields a part 0. This pass runs before the
    // kill, so when nothing is due the client's list is left alone.
    for (int i = 0; i < SysConfCount && !pending; ++i)
        pending = SysConfHead[i].sendcount > 0 && fmt(&SysConf[i], 0, line, sizeof line);
    if (!pending) {
        text[0] = '\0';
        return 1;
    }
    setup_list_kill(node);
    for (int i = 0; i < SysConfCount; ++i) {
        for (int part = 0; fmt(&SysConf[i], part, line, sizeof line); ++part) {
            setup_list_line(node, line);
            // The lines go out through setup_list_line; text just ends up holding the last one.
            ifd_strncpy(text, line, (size_t)size);
        }
        if (SysConfHead[i].sendcount > 0)
            setup_sendcount_down(&SysConfHead[i]);
    }
    return 1;
}

// An absent unit keeps its place: switcher 1 with f1 0 and f2 4 gives "SWR1,--,FXU4".
void sys_switcher_units_text(int swr, int f1, int f2, char* text, int size)
{
    if (!swr)
        snprintf(text, (size_t)size, "--,--,--");
    else if (f1 && f2)
        snprintf(text, (size_t)size, "%s%d,%s%d,%s%d", "SWR", swr, "FXU", f1, "FXU", f2);
    else if (f1)
        snprintf(text, (size_t)size, "%s%d,%s%d,--", "SWR", swr, "FXU", f1);
    else if (f2)
        snprintf(text, (size_t)size, "%s%d,--,%s%d", "SWR", swr, "FXU", f2);
    else
        snprintf(text, (size_t)size, "%s%d,--,--", "SWR", swr);
}

void syspnl_sysconf_init()
{
    ifd_clear_written(SysConf, sizeof SysConf);
    ifd_clear_written(SysConfHead, sizeof SysConfHead);
    SysConfCount = 0;
    gPnlOwnHostId = 0;
    SetupTarget = 3;
    memset(&SetupTargetHead, 0, sizeof SetupTargetHead);
    netconf_clear();
}

// A non-zero gPnlOwnHostId wins over the mirror; 0x101 would compare as 1.
int sys_own_hostid()
{
    if (gPnlOwnHostId != 0)
        return gPnlOwnHostId & 0xFF;
    return pnl_read_myhostid() & 0xFF;
}

int sys_search_my_connection_index()
{
    int own = sys_own_hostid();
    for (int i = 0; i < SysConfCount; ++i)
        if ((SysConf[i].conn_id & 0xFF) == own) {
            Log_Output(0, kSysConfModule, "sys_search_my_connection: Found my connection info, [%p].",
                       (void*)&SysConf[i]);
            return i;
        }
    Log_Output(3, kSysConfModule, "sys_search_my_connection: Could not found connection info.");
    return -1;
}

// The pointer goes into SysConf itself, so later tallies change what it shows.
const ConnectionInfo_t* sys_search_my_connection()
{
    int i = sys_search_my_connection_index();
    return i < 0 ? nullptr : &SysConf[i];
}

int create_syscon_tbl(int pnlid)
{
    if (pnlid < 0 || pnlid > 255) {
        Log_Output(3, kSysConfModule, "create_syscon_tbl: invalid panel id [%d].", pnlid);
        return -1;
    }
    bool created;
    // The table has a slot for each id that passes the range test, so the result needs no check
    // here.
    find_or_create(pnlid, "create_syscon_tbl: create connection info.", &created);
    return 0;
}

int sys_dec_syscon_tally(int pnlid, int devid, int unit)
{
    if (pnlid < 0 || pnlid > 255 || unit < 0 || unit > 255) {
        Log_Output(3, kSysConfModule, "sys_dec_syscon_tally: invalid panel [%d] or unit [%d].",
                   pnlid, unit);
        return -1;
    }
    bool created;
    int i = find_or_create(pnlid, "sys_dec_syscon_tally: Could not found connection info.",
                           &created);
    if (i < 0)
        return -1;
    ConnectionInfo_t* r = &SysConf[i];
    // Kept for the comparison after the switch: a tally that repeats the known unit does not mark
    // the record again, and a record just created is marked already.
    ConnectionInfo_t before = *r;
    switch (devid) {
    case 1: set_unit(r, CI_SWR1, "SWR", unit); break;
    case 2:
        set_unit(r, CI_SWR2, "SWR", unit);
        // Taking switcher 2 away empties FXU3 and FXU4 as well; a non-zero unit leaves them as
        // they are.
        if (unit == 0) {
            set_unit(r, CI_FXU3, "FXU", 0);
            set_unit(r, CI_FXU4, "FXU", 0);
        }
        break;
    case 17: set_unit(r, CI_FXU1, "FXU", unit); break;
    case 18: set_unit(r, CI_FXU2, "FXU", unit); break;
    case 19: set_unit(r, CI_FXU3, "FXU", unit); break;
    case 20: set_unit(r, CI_FXU4, "FXU", unit); break;
    // An unknown device stores nothing and skips sharing, though the panel's record may have been
    // created above.
    default: return 0;
    }
    // A record whose units changed goes out again, so the lists never show a stale row.
    if (!created && memcmp(&before, r, sizeof before) != 0)
        setup_mark(&SysConfHead[i]);
    // Shared even when nothing changed, so a copy that failed earlier is made up for by the next
    // tally.
    share_record(r);
    debug_dump();
    return 0;
}

uint8_t* pnl_add_sysconf(const ConnectionInfo_t* rec)
{
    if (!CommonArea || !rec)
        return nullptr;
    int count = CommonArea->conn_count;
    if (count < 0 || count >= COMMONAREA_CONN_MAX)
        return nullptr;
    int semid = CommonArea->semid;
    if (semaphore_lock(semid) < 0)
        return nullptr;
    uint8_t* slot = CommonArea->conn[count];
    memcpy(slot, rec, sizeof *rec);
    // Raised after the copy and under the semaphore, so that the count does not cover a slot still
    // being filled.
    CommonArea->conn_count = count + 1;
    semaphore_unlock(semid);
    return slot;
}

int is_singlesimulmode(int swrhost)
{
    if (swrhost != 1 && swrhost != 2)
        return 0;
    uint8_t rec[BRIDGE_MSG_MAX] = {(uint8_t)swrhost, 3, 3, 0x20, 0x10, 0x09};
    // The answer comes back in the same buffer. A length byte still at 3 means that no value was
    // added, so rec[6] would not be one.
    if (qlx_bridgefunc_bufaccess(RD_DATA, rec) < 0 || rec[2] == 3)
        return 0;
    return rec[6] == 1 ? 1 : 0;
}

int sys_read_setuptarget(int* out)
{
    if (out)
        *out = SetupTarget;
    return SetupTarget;
}

// Values outside 0 to 3, such as 4 or -1, become 0.
void sys_set_setuptarget(int value) { SetupTarget = (uint8_t)(value >= 0 && value <= 3 ? value : 0); }

// Builds no message, since the rows are answered from SysConf: the commands just move the heads
// that the three list paths share. CMD_REMOVE is accepted without touching a count.
int sys_enc_syscon(ClientReqData_t* req, CmdData_t**)
{
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_READ:
        for (int i = 0; i < SysConfCount; ++i)
            setup_mark(&SysConfHead[i]);
        return 0;
    case CMD_SUBSCRIBED:
        for (int i = 0; i < SysConfCount; ++i)
            setup_ref_up(&SysConfHead[i]);
        return 0;
    case CMD_UNSUBSCRIBED:
        for (int i = 0; i < SysConfCount; ++i)
            setup_ref_down(&SysConfHead[i]);
        return 0;
    case CMD_REMOVE:
        return 0;
    default:
        return -1;
    }
}

int sys_dec_syscon_panel(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return sys_syscon_list(node, text, size, panel_line);
}

int sys_dec_syscon_switcher(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return sys_syscon_list(node, text, size, switcher_line);
}

int sys_dec_syscon_dcu(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return sys_syscon_list(node, text, size, dcu_line);
}

int sys_enc_setuptarget(ClientReqData_t* req, CmdData_t**)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return setup_value_enc(&SetupTargetHead, req->cmdid);
    char* end = nullptr;
    const char* v = req->value;
    while (*v == ' ')
        ++v;
    unsigned long n = strtoul(v, &end, 16);
    // The value is hexadecimal and may end in a blank or line end: "2\r\n" is 2, "2x" is refused.
    // The minus sign needs its own test because strtoul accepts it and wraps the number.
    if (end == v || (*end && *end != ' ' && *end != '\r' && *end != '\n') || *v == '-') {
        Log_Output(3, kSysConfModule, "sys_enc_setuptarget: invalid value [%s].", req->value);
        return -1;
    }
    // Tested before the cast, which would turn 0x102 into 2.
    SetupTarget = (uint8_t)(n > 3 ? 0 : n);
    setup_mark(&SetupTargetHead);
    return 0;
}

// Gives 1 with an empty text while the gate is closed, else 0 with the value.
int sys_dec_setuptarget(ClientReqDataQueue_t*, CmdString_t*, char* text, int size)
{
    if (!setup_value_dec_gate(&SetupTargetHead)) {
        text[0] = '\0';
        return 1;
    }
    snprintf(text, (size_t)size, "%d", (int)SetupTarget);
    return 0;
}

// With FXU1 to FXU4 holding 3, 4, 1, 2, unit 1 is found at k = 2 and gives host 5. The range test
// keeps n = 0 from matching an unassigned slot.
int sys_fxu_host_of_unit(const ConnectionInfo_t* c, int n)
{
    if (!c || n < 1 || n > 4)
        return 0;
    for (int k = 0; k < 4; ++k)
        if (c->host_id[CI_FXU1 + k] == n)
            return 3 + k;
    return 0;
}

namespace {
// The set-up target row gives its value only after setup_mark raised its head.
TallyCountedDecoders gSetupTargetCounted(setup_mark_count, {sys_dec_setuptarget});
}  // namespace
