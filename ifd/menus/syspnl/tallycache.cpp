/*
 * Stores the tally, routing and aux settings that the panel reports into the shared set-up cache
 * arrays. A writer checks its indices first, turns one-based numbers into array indices, stores
 * the fields and then calls setup_mark on the entry's head. Except for the aux assignment, it also
 * sets the global changed flag of the cache concerned. The serial tally writer copies names that
 * the source name writer stored earlier, so the order of those two calls decides which names it
 * picks up. syspnl_tally_hooks_enable puts the message writers into gPnlSetupTally, where the
 * bridge finds them.
 */
#include "menus/syspnl/tallycache.h"

#include <cstring>

#include "bridge/pnl_setup_items.h"
#include "core/log.h"
#include "menus/syspnl/setupcache.h"

namespace {
const int kModule = 190;

// SETUP_NO_ADDR is accepted beside the real addresses, so that an output or start point can be
// stored as unassigned.
bool tally_addr_ok(int a) { return (a >= 1 && a <= SETUP_TALLY_ADDRS) || a == SETUP_NO_ADDR; }
}  // namespace

int sys_dec_auxassigntally(int box, int delegation, uint16_t bus)
{
    if (box < 0 || box > 2 || delegation < 1 || delegation > SETUP_AUX_DELEGATIONS)
        return -1;
    // Drops the inhibit flag before the compare and the store: 0x8005 is kept as bus 5.
    uint16_t b = (uint16_t)(bus & 0x7FFF);
    if (b >= 144)
        Log_Output(3, kModule, "sys_dec_auxassigntally: bus [%d] out of the source table.", b);
    BusAssign_t& e = AuxAssign[delegation - 1];
    e.bus = b;
    setup_mark(&e.h);
    return 0;
}

int sys_dec_rtrtblassigntally(int table, int source, uint16_t bus)
{
    if (table < 0 || table >= SETUP_RTR_TABLES || source < 1 || source > SETUP_TABLE_ENTRIES)
        return -1;
    BusAssign_t& e = RtrTblAssign[table][source - 1];
    e.bus = bus;
    setup_mark(&e.h);
    IsRtrTblAssignChanged = 1;
    return 0;
}

int sys_dec_buslink_extlink_tally(int kind, int index, int a, int b, int c, int d)
{
    ExtLink_t* e = nullptr;
    switch (kind) {
    case 0x5000:
        if (index < 1 || index > SETUP_EXTLINK_MATRIX)
            return -1;
        e = &ExtLinkMatrixAssign[index - 1];
        IsLinkMatrixAssignChanged = 1;
        break;
    case 0x5001:
        if (index < 1 || index > SETUP_EXTLINK_BUS)
            return -1;
        e = &ExtLinkBusAssign[index - 1];
        IsExtLinkBusAssignChanged = 1;
        break;
    // Here a is the pair number and not a stored value, so this case writes v[0] itself and
    // returns before the shared tail, which would store a as data. Index 2, a 10, b 33 sets v[0]
    // of ExtLinkXptTableAssign[1][9] to 33.
    case 0x5002:
        if (index < 1 || index > SETUP_EXTLINK_TABLES || a < 1 || a > SETUP_TABLE_ENTRIES)
            return -1;
        e = &ExtLinkXptTableAssign[index - 1][a - 1];
        e->v[0] = (uint16_t)b;
        setup_mark(&e->h);
        IsLinkXptTableAssignChanged = 1;
        return 0;
    default:
        return -1;
    }
    e->v[0] = (uint16_t)a;
    e->v[1] = (uint16_t)b;
    e->v[2] = (uint16_t)c;
    e->v[3] = (uint16_t)d;
    setup_mark(&e->h);
    return 0;
}

int sys_dec_tally_enable_tally(int kind, int point, int a, int b, int c)
{
    if (point < 0 || point >= SETUP_TALLY_ENABLE)
        return -1;
    TallyEnableInfo_t& e = TallyEnableInfo[point];
    // A refused field leaves the whole entry as it was.
    auto refuse = [](const char* line, int v) {
        Log_Output(0, kModule, line, (unsigned)v);
        return -1;
    };
    // Each kind owns its own fields of the entry: 0 the address and level, 1 the type, 2 the
    // enable, DCU and input. A report of one kind leaves the fields of the others as they were.
    switch (kind) {
    case 0:
        if (!tally_addr_ok(a))
            return refuse("sys_dec_tally_enable_tally: illegal dstaddr = [%u]", a);
        if (b < 0 || b > SETUP_TALLY_LEVELS)
            return refuse("sys_dec_tally_enable_tally: illegal dstlaevel = [%u]", b);
        e.dst_addr = (uint16_t)a;
        e.level = (uint8_t)b;
        break;
    case 1:
        if (a < 0 || a > 16)
            return refuse("sys_dec_tally_enable_tally: illegal tallytype = [%u]", a);
        e.type = (uint8_t)a;
        break;
    case 2:
        if (a < 0 || a >= 3)
            return refuse("sys_dec_tally_enable_tally: illegal tallyenable = [%u]", a);
        if (b < 0 || b >= 3)
            return refuse("sys_dec_tally_enable_tally: illegal dcu = [%u]", b);
        if (c < 0 || c >= 103)
            return refuse("sys_dec_tally_enable_tally: illegal in_port = [%u]", c);
        e.enable = (uint8_t)a;
        e.dcu = (uint8_t)b;
        e.input = (uint8_t)c;
        break;
    default:
        return -1;
    }
    setup_mark(&e.h);
    IsTallyEnableInfoChanged = 1;
    return 0;
}

int sys_dec_tally_wiresetup_tally(int src, int level, uint16_t dst_addr, uint8_t dst_level)
{
    if (src < 0 || src >= SETUP_TALLY_ADDRS || level < 0 || level >= SETUP_TALLY_LEVELS)
        return -1;
    // The level is the first index and the source the second, the reverse of the parameter order.
    TallyWireInfo_t& e = TallyWireInfo[level][src];
    e.dst_addr = dst_addr;
    e.dst_level = dst_level;
    setup_mark(&e.h);
    IsWiringChanged = 1;
    return 0;
}

int sys_dec_tally_copy_tally(int set, uint16_t from, uint16_t to)
{
    if (set < 0 || set >= SETUP_TALLY_ADDRS)
        return -1;
    TallyCopyInfo_t& e = TallyCopyInfo[set];
    e.from = from;
    e.to = to;
    setup_mark(&e.h);
    IsTallyCopyInfoChanged = 1;
    return 0;
}

namespace {
int name_tally(TallyMatrixName_t* names, int index, const char* name)
{
    if (index < 0 || index >= SETUP_TALLY_ADDRS || !name)
        return -1;
    TallyMatrixName_t& e = names[index];
    // Clearing the whole field first removes the tail of a longer old name. As strncpy gets one
    // byte less than the size, the last byte stays zero and the name is always terminated.
    memset(e.name, 0, sizeof e.name);
    strncpy(e.name, name, sizeof e.name - 1);
    setup_mark(&e.h);
    IsWiringChanged = 1;
    return 0;
}
}  // namespace

int sys_dec_tally_srcname_tally(int index, const char* name) { return name_tally(TallyMatrixName_src, index, name); }
int sys_dec_tally_dstname_tally(int index, const char* name) { return name_tally(TallyMatrixName_dst, index, name); }

int sys_dec_paratally_tally(int kind, int dcu, int port, int a, int b, int c)
{
    if (dcu < 0 || dcu >= SETUP_DCUS || port < 0 || port >= SETUP_PARA_PORTS)
        return -1;
    ParaTallyInfo_t& e = ParaTallyInfo[dcu][port];
    // Address, level and class arrive together, the type in a message of its own, so each branch
    // leaves the other's fields alone.
    if (kind == 0x1400) {
        if (!tally_addr_ok(a))
            return -1;
        e.address = (uint32_t)a;
        e.level = (uint8_t)b;
        e.cls = (uint8_t)c;
    } else if (kind == 0x1401) {
        if (a < 0 || a > 16)
            return -1;
        e.type = (uint8_t)a;
    } else {
        return -1;
    }
    setup_mark(&e.h);
    IsParaTallyInfoChanged = 1;
    return 0;
}

int sys_dec_serialtallysrc_tally(int port, const uint16_t* addrs)
{
    // Indexed by port, so the order must match the port numbers: port 0 is DCU1_1 and port 4 is
    // the SCU.
    static int32_t* const kChanged[SETUP_SERIAL_PORTS] = {
        &IsSerialTallyInfoDCU1_1Changed, &IsSerialTallyInfoDCU1_2Changed,
        &IsSerialTallyInfoDCU2_1Changed, &IsSerialTallyInfoDCU2_2Changed,
        &IsSerialTallyInfoSCU_Changed};
    if (port < 0 || port >= SETUP_SERIAL_PORTS || !addrs)
        return -1;
    // The port's whole table is rewritten and every entry marked, even where the address is
    // unchanged, so addrs must hold SETUP_TABLE_ENTRIES values.
    for (int i = 0; i < SETUP_TABLE_ENTRIES; ++i) {
        SerialTallySrc_t& e = SerialTallySrcAssign[port][i];
        e.source = addrs[i];
        // An address outside 1 to SETUP_TALLY_ADDRS keeps this empty name. Address 5 takes the
        // name in TallyMatrixName_src[4]; it is a copy, so a later rename shows here only after
        // the port is stored again.
        memset(e.name, 0, sizeof e.name);
        if (addrs[i] >= 1 && addrs[i] <= SETUP_TALLY_ADDRS)
            memcpy(e.name, TallyMatrixName_src[addrs[i] - 1].name, sizeof e.name - 1);
        setup_mark(&e.h);
    }
    *kChanged[port] = 1;
    return 0;
}

void syspnl_tally_hooks_enable(bool on)
{
    // Assigning an empty table clears every hook at once, including those that this function does
    // not set.
    if (!on) {
        gPnlSetupTally = {};
        return;
    }
    gPnlSetupTally.auxassign = sys_dec_auxassigntally;
    gPnlSetupTally.rtrtblassign = sys_dec_rtrtblassigntally;
    gPnlSetupTally.buslink_extlink = sys_dec_buslink_extlink_tally;
    gPnlSetupTally.tally_enable = sys_dec_tally_enable_tally;
    gPnlSetupTally.tally_wiresetup = sys_dec_tally_wiresetup_tally;
    gPnlSetupTally.tally_copy = sys_dec_tally_copy_tally;
    gPnlSetupTally.paratally = sys_dec_paratally_tally;
    gPnlSetupTally.serialtallysrc = sys_dec_serialtallysrc_tally;
}
