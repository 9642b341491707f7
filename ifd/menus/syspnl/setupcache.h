#pragma once
// The set-up caches: static tables that mirror what the panel and the switchers report, each
// entry a 3-byte item head followed by its data (numbers in host order), sized for the largest
// installation and indexed by the processors' numbers. Also the head rules the set-up handlers
// share (value items and lists), the multi-line list answer opened by a "KILL" line, and the
// heap list node of the host and connection lists.
#include <cstdint>

#include "bridge/access.h"
#include "core/subscribe.h"
#include "core/tree.h"

// Node of the host list (NetConf): the head as in a BufHead_t, the record it owns, neighbours.
struct ConfQueue_t {
    BufHead_t head;
    void* data;
    ConfQueue_t* prev;
    ConfQueue_t* next;
};

// Appends a zero-filled node at the tail of *list and returns it.
ConfQueue_t* pnl_add_queue(ConfQueue_t** list);
// Frees every node and its record; the largest refcount of the nodes that had a record.
int conf_queue_free(ConfQueue_t** list);

// Head rules of the set-up handlers.
// send count := refcount, need-send set.
void setup_mark(BufHead_t* h);
// Marks setup_mark made so far (never goes back): the decoders that give a value only for a
// marked set-up cache entry wait on it.
uint64_t setup_mark_count();
// Command id 10: refcount + 1 and mark; 11: refcount - 1, never below 0.
void setup_ref_up(BufHead_t* h);
void setup_ref_down(BufHead_t* h);
// The answer of a cache-backed value to command ids other than put and set: 2 and 8 mark, 10
// and 11 count, 3 nothing (0); every other id -1.
int setup_value_enc(BufHead_t* h, int cmdid);
// Decoder gate of a cache-backed value: true when the value is to be sent (TallyMode on or
// need-send set); the send count is then lowered, need-send cleared at 0.
bool setup_value_dec_gate(BufHead_t* h);
// Lowers a send count by one; at 0 or less it stays 0 and need-send is cleared.
void setup_sendcount_down(BufHead_t* h);

// The list answer: "<path>KILL" CR LF, then each entry line "<path><text>" CR LF, to every
// client of the path node in ascending order. The path text ends in "#" as subscribed.
void setup_list_kill(const CmdString_t* node);
void setup_list_line(const CmdString_t* node, const char* text);

// Whole-cache change flags.
extern int32_t IsRtrTblAssignChanged, IsWiringChanged, IsTallyEnableInfoChanged,
    IsTallyCopyInfoChanged, IsParaTallyInfoChanged, IsExtLinkBusAssignChanged,
    IsLinkMatrixAssignChanged, IsLinkXptTableAssignChanged, IsIntLinkBusAssignChanged,
    IsIntLinkTableAssignChanged, IsSerialTallyInfoDCU1_1Changed, IsSerialTallyInfoDCU1_2Changed,
    IsSerialTallyInfoDCU2_1Changed, IsSerialTallyInfoDCU2_2Changed, IsSerialTallyInfoSCU_Changed;

enum {
    SETUP_SWR = 2, SETUP_OUTPORTS = 48, SETUP_XPT_PAIRS = 128, SETUP_XPT_SOURCES = 128,
    SETUP_INTLINK_BUS = 64, SETUP_INTLINK_TABLES = 8, SETUP_TABLE_ENTRIES = 128,
    SETUP_AUX_DELEGATIONS = 128, SETUP_RTR_TABLES = 5, SETUP_TALLY_LEVELS = 8,
    SETUP_TALLY_ADDRS = 1024, SETUP_TALLY_ENABLE = 128, SETUP_DCUS = 2, SETUP_PARA_PORTS = 270,
    SETUP_SERIAL_PORTS = 5, SETUP_EXTLINK_BUS = 64, SETUP_EXTLINK_MATRIX = 8,
    SETUP_EXTLINK_TABLES = 8, SETUP_NAME_SIZE = 32
};
// The empty router and tally address.
enum { SETUP_NO_ADDR = 0xFFFF };

#pragma pack(push, 1)
// name: the signal's name in the output signal table, "" for a signal it does not hold.
struct SwrOutAssign_t { BufHead_t h; uint8_t cls; uint16_t signal; char name[256]; };
struct XptAssign_t { BufHead_t h; uint16_t video_src; uint8_t video_cls; uint16_t key_src; uint8_t key_cls; };
struct XptSource_t { BufHead_t h; char name[17]; uint8_t color; };
// master, slave: 0 none, else 1 + the place in the master bus list; table: 0 none, else 1 to 8.
struct IntLinkBusAssign_t { BufHead_t h; uint8_t master, slave, table; };
struct IntLinkTableAssign_t { BufHead_t h; uint16_t entry; uint16_t value; };
struct BusAssign_t { BufHead_t h; uint16_t bus; };
struct TallyWireInfo_t { BufHead_t h; uint8_t dst_level; uint16_t dst_addr; };
struct TallyMatrixName_t { BufHead_t h; char name[SETUP_NAME_SIZE]; };
struct TallyEnableInfo_t { BufHead_t h; uint8_t level; uint16_t dst_addr; uint8_t type, enable, dcu, input; };
struct TallyCopyInfo_t { BufHead_t h; uint16_t to; uint16_t from; };
struct ParaTallyInfo_t { BufHead_t h; uint32_t address; uint8_t level, cls, type; };
struct SerialTallySrc_t { BufHead_t h; uint32_t source; char name[SETUP_NAME_SIZE]; };
struct ExtLink_t { BufHead_t h; uint16_t v[5]; };
#pragma pack(pop)

extern BufHead_t SwrOutSrc, XptSrc, AuxBus, ExtBusLinkMasterBus, IntBusLinkMasterBus;
// SwrOutSrc was marked by a port's assignment reported since its table was last sent: the
// table goes out again, and the banks' output names with it (they replace the table's names).
extern bool SwrOutSrcPortMarked;
// The router name lists' item (destinations and sources share it) and the router source A-list's.
extern BufHead_t RtrBus, RtrSrcList;
extern SwrOutAssign_t SwrOutAssign[SETUP_SWR][SETUP_OUTPORTS];
extern XptAssign_t XptAssign[SETUP_SWR][SETUP_XPT_PAIRS];
extern XptSource_t XptSource[SETUP_SWR][SETUP_XPT_SOURCES];
extern IntLinkBusAssign_t IntLinkBusAssign[SETUP_SWR][SETUP_INTLINK_BUS];
extern IntLinkTableAssign_t IntLinkTableAssign[SETUP_SWR][SETUP_INTLINK_TABLES][SETUP_TABLE_ENTRIES];
extern BusAssign_t AuxAssign[SETUP_AUX_DELEGATIONS];
extern BusAssign_t RtrTblAssign[SETUP_RTR_TABLES][SETUP_TABLE_ENTRIES];
// Index = source address - 1 (entries 1 to 1024).
extern TallyWireInfo_t TallyWireInfo[SETUP_TALLY_LEVELS][SETUP_TALLY_ADDRS];
extern TallyMatrixName_t TallyMatrixName_src[SETUP_TALLY_ADDRS];
extern TallyMatrixName_t TallyMatrixName_dst[SETUP_TALLY_ADDRS];
extern TallyEnableInfo_t TallyEnableInfo[SETUP_TALLY_ENABLE];
extern TallyCopyInfo_t TallyCopyInfo[SETUP_TALLY_ADDRS];
extern ParaTallyInfo_t ParaTallyInfo[SETUP_DCUS][SETUP_PARA_PORTS];
extern SerialTallySrc_t SerialTallySrcAssign[SETUP_SERIAL_PORTS][SETUP_TABLE_ENTRIES];
extern ExtLink_t ExtLinkBusAssign[SETUP_EXTLINK_BUS];
extern ExtLink_t ExtLinkMatrixAssign[SETUP_EXTLINK_MATRIX];
extern ExtLink_t ExtLinkXptTableAssign[SETUP_EXTLINK_TABLES][SETUP_TABLE_ENTRIES];
// Resume positions of the paged aux-bus and router name lists.
extern int32_t SIC_AuxBusNameCount, SIC_RtrSourceNameCount, SIC_RtrDestinationNameCount;

// Clears and presets every set-up cache; run once at start-up.
void menu_encdec_init();
