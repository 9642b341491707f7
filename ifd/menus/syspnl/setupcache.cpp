/*
 * Holds the set-up caches and the rules for their item heads. In a head, refcount counts
 * subscribers, sendcount the sends still owed, and the need-send flag says that a send is due;
 * setup_mark raises the last two, and setup_value_dec_gate takes one send off for each value let
 * through. setup_value_enc maps command ids onto these steps. menu_encdec_init has to run before
 * the caches are used, because empty addresses are not zero. ConfQueue_t lists and the text lines
 * of list answers are handled here too.
 */
#include "menus/syspnl/setupcache.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/log.h"
#include "core/net.h"
#include "core/sendq.h"
#include "core/util.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/sysconf.h"

namespace {
const int kCacheModule = 190;
}

int32_t IsRtrTblAssignChanged = 0, IsWiringChanged = 0, IsTallyEnableInfoChanged = 0,
        IsTallyCopyInfoChanged = 0, IsParaTallyInfoChanged = 1, IsExtLinkBusAssignChanged = 0,
        IsLinkMatrixAssignChanged = 0, IsLinkXptTableAssignChanged = 0,
        IsIntLinkBusAssignChanged = 0, IsIntLinkTableAssignChanged = 0,
        IsSerialTallyInfoDCU1_1Changed = 1, IsSerialTallyInfoDCU1_2Changed = 1,
        IsSerialTallyInfoDCU2_1Changed = 1, IsSerialTallyInfoDCU2_2Changed = 1,
        IsSerialTallyInfoSCU_Changed = 1;

BufHead_t SwrOutSrc, XptSrc, AuxBus, ExtBusLinkMasterBus, IntBusLinkMasterBus;
bool SwrOutSrcPortMarked = false;
BufHead_t RtrBus, RtrSrcList;
SwrOutAssign_t SwrOutAssign[SETUP_SWR][SETUP_OUTPORTS];
XptAssign_t XptAssign[SETUP_SWR][SETUP_XPT_PAIRS];
XptSource_t XptSource[SETUP_SWR][SETUP_XPT_SOURCES];
IntLinkBusAssign_t IntLinkBusAssign[SETUP_SWR][SETUP_INTLINK_BUS];
IntLinkTableAssign_t IntLinkTableAssign[SETUP_SWR][SETUP_INTLINK_TABLES][SETUP_TABLE_ENTRIES];
BusAssign_t AuxAssign[SETUP_AUX_DELEGATIONS];
BusAssign_t RtrTblAssign[SETUP_RTR_TABLES][SETUP_TABLE_ENTRIES];
TallyWireInfo_t TallyWireInfo[SETUP_TALLY_LEVELS][SETUP_TALLY_ADDRS];
TallyMatrixName_t TallyMatrixName_src[SETUP_TALLY_ADDRS];
TallyMatrixName_t TallyMatrixName_dst[SETUP_TALLY_ADDRS];
TallyEnableInfo_t TallyEnableInfo[SETUP_TALLY_ENABLE];
TallyCopyInfo_t TallyCopyInfo[SETUP_TALLY_ADDRS];
ParaTallyInfo_t ParaTallyInfo[SETUP_DCUS][SETUP_PARA_PORTS];
SerialTallySrc_t SerialTallySrcAssign[SETUP_SERIAL_PORTS][SETUP_TABLE_ENTRIES];
ExtLink_t ExtLinkBusAssign[SETUP_EXTLINK_BUS];
ExtLink_t ExtLinkMatrixAssign[SETUP_EXTLINK_MATRIX];
ExtLink_t ExtLinkXptTableAssign[SETUP_EXTLINK_TABLES][SETUP_TABLE_ENTRIES];
int32_t SIC_AuxBusNameCount = 0, SIC_RtrSourceNameCount = 0, SIC_RtrDestinationNameCount = 0;

ConfQueue_t* pnl_add_queue(ConfQueue_t** list)
{
    ConfQueue_t* n = static_cast<ConfQueue_t*>(ifd_malloc(sizeof(ConfQueue_t)));
    // The first node needs no linking, since a zero-filled node already has null neighbours.
    if (!*list) {
        *list = n;
        return n;
    }
    ConfQueue_t* last = *list;
    while (last->next)
        last = last->next;
    last->next = n;
    n->prev = last;
    return n;
}

int conf_queue_free(ConfQueue_t** list)
{
    int maxref = 0;
    for (ConfQueue_t* n = *list; n;) {
        // Read before the node is freed, because the loop steps on from it afterwards.
        ConfQueue_t* next = n->next;
        // A node without a record is freed but not counted: refcounts of 3 with a record and 5
        // without one give 3.
        if (n->data && n->head.refcount > maxref)
            maxref = n->head.refcount;
        ifd_free(n->data);
        ifd_free(n);
        n = next;
    }
    *list = nullptr;
    return maxref;
}

namespace {
uint64_t gSetupMarks = 0;
}  // namespace

uint64_t setup_mark_count() { return gSetupMarks; }

void setup_mark(BufHead_t* h)
{
    ++gSetupMarks;
    // The count is overwritten, not added to, so a second mark while sends are still owed starts
    // again from refcount. With no subscribers the flag is raised all the same, and the next pass
    // through the gate clears it.
    h->sendcount = h->refcount;
    h->flag |= BUFHEAD_NEEDSEND;
    bufhead_marked(h);
}

void setup_ref_up(BufHead_t* h)
{
    // Stops at 127 instead of wrapping. The mark comes after the count so that the new subscriber
    // is included: refcount 2 becomes 3, and three sends are owed.
    if (h->refcount < INT8_MAX)
        ++h->refcount;
    setup_mark(h);
}

// Makes no mark and leaves sendcount alone, so sends marked earlier stay owed.
void setup_ref_down(BufHead_t* h)
{
    // Never below 0: an unsubscription the cache never counted must not wrap the count.
    if (h->refcount > 0)
        --h->refcount;
    else
        h->refcount = 0;
}

int setup_value_enc(BufHead_t* h, int cmdid)
{
    switch (cmdid) {
    case 2:
    case 8:
        setup_mark(h);
        return 0;
    case 10:
        setup_ref_up(h);
        return 0;
    case 11:
        setup_ref_down(h);
        return 0;
    case 3:
        return 0;
    default:
        return -1;
    }
}

void setup_sendcount_down(BufHead_t* h)
{
    // From 2, the first call leaves 1 with need-send still set, and the second gives 0 and clears
    // it.
    if (h->sendcount > 1) {
        --h->sendcount;
        return;
    }
    h->sendcount = 0;
    h->flag &= (uint8_t)~BUFHEAD_NEEDSEND;
}

bool setup_value_dec_gate(BufHead_t* h)
{
    // This is more than a test: each true answer uses up one owed send, so call it once per value
    // decoded. With TallyMode on, a value passes even when it is not marked.
    if (!TallyMode && !(h->flag & BUFHEAD_NEEDSEND))
        return false;
    setup_sendcount_down(h);
    return true;
}

namespace {
void queue_to_path(const CmdString_t* node, const char* text)
{
    // A null path gives a line of the text alone.
    std::string line = node->strp ? node->strp : "";
    line += text;
    line += "\r\n";
    // cid is a bit mask with bit c for client c: a cid of 5 queues the line to clients 0 and 2.
    for (int c = 0; c < SENDQ_CLIENTS; ++c)
        if (node->cid & (1u << c))
            ifd_queue_client_text(c, line.c_str(), (int)line.size());
}
}  // namespace

void setup_list_kill(const CmdString_t* node) { queue_to_path(node, "KILL"); }

void setup_list_line(const CmdString_t* node, const char* text) { queue_to_path(node, text); }

void menu_encdec_init()
{
    // The paged name lists start again from their first entry.
    SIC_AuxBusNameCount = 0;
    SIC_RtrSourceNameCount = 0;
    SIC_RtrDestinationNameCount = 0;
    Log_Output(0, kCacheModule, "menu_encdec_init: ENTER");
    memset(&SwrOutSrc, 0, sizeof SwrOutSrc);
    SwrOutSrcPortMarked = false;
    memset(&XptSrc, 0, sizeof XptSrc);
    memset(&AuxBus, 0, sizeof AuxBus);
    memset(&RtrBus, 0, sizeof RtrBus);
    memset(&RtrSrcList, 0, sizeof RtrSrcList);
    memset(&ExtBusLinkMasterBus, 0, sizeof ExtBusLinkMasterBus);
    memset(&IntBusLinkMasterBus, 0, sizeof IntBusLinkMasterBus);
    ifd_clear_written(SwrOutAssign, sizeof SwrOutAssign);
    ifd_clear_written(XptAssign, sizeof XptAssign);
    ifd_clear_written(XptSource, sizeof XptSource);
    ifd_clear_written(IntLinkBusAssign, sizeof IntLinkBusAssign);
    ifd_clear_written(IntLinkTableAssign, sizeof IntLinkTableAssign);
    ifd_clear_written(AuxAssign, sizeof AuxAssign);
    ifd_clear_written(RtrTblAssign, sizeof RtrTblAssign);
    ifd_clear_written(TallyWireInfo, sizeof TallyWireInfo);
    ifd_clear_written(TallyMatrixName_src, sizeof TallyMatrixName_src);
    ifd_clear_written(TallyMatrixName_dst, sizeof TallyMatrixName_dst);
    ifd_clear_written(TallyEnableInfo, sizeof TallyEnableInfo);
    ifd_clear_written(TallyCopyInfo, sizeof TallyCopyInfo);
    ifd_clear_written(ParaTallyInfo, sizeof ParaTallyInfo);
    ifd_clear_written(SerialTallySrcAssign, sizeof SerialTallySrcAssign);
    ifd_clear_written(ExtLinkBusAssign, sizeof ExtLinkBusAssign);
    ifd_clear_written(ExtLinkMatrixAssign, sizeof ExtLinkMatrixAssign);
    ifd_clear_written(ExtLinkXptTableAssign, sizeof ExtLinkXptTableAssign);
    ifd_clear_written(ClientNetConf, sizeof ClientNetConf);
    syspnl_sysconf_init();

    // The presets must follow the clearing above, which leaves addresses at 0, while the empty
    // address is SETUP_NO_ADDR.
    for (auto& level : TallyWireInfo)
        for (auto& e : level)
            e.dst_addr = SETUP_NO_ADDR;
    for (int i = 0; i < SETUP_TALLY_ADDRS; ++i) {
        int n = i + 1;
        // Element 0 gets IN001 and OUT001, element 998 IN999 and OUT999. From element 999 on, both
        // names are the bare number, 1000 to 1024.
        if (n <= 999) {
            snprintf(TallyMatrixName_src[i].name, SETUP_NAME_SIZE, "IN%03d", n);
            snprintf(TallyMatrixName_dst[i].name, SETUP_NAME_SIZE, "OUT%03d", n);
        } else {
            snprintf(TallyMatrixName_src[i].name, SETUP_NAME_SIZE, "%04d", n);
            snprintf(TallyMatrixName_dst[i].name, SETUP_NAME_SIZE, "%04d", n);
        }
    }
    for (auto& e : TallyEnableInfo)
        e.dst_addr = SETUP_NO_ADDR;
    for (auto& e : TallyCopyInfo) {
        e.to = SETUP_NO_ADDR;
        e.from = SETUP_NO_ADDR;
    }
    // The address is 32 bits wide here, and so is the source in the next loop, but empty is still
    // 0xFFFF and not all ones: compare with SETUP_NO_ADDR.
    for (auto& dcu : ParaTallyInfo)
        for (auto& e : dcu)
            e.address = SETUP_NO_ADDR;
    for (auto& port : SerialTallySrcAssign)
        for (auto& e : port)
            e.source = SETUP_NO_ADDR;
    panel_caches_clear();  // the register caches, the set-up images and the list change flags
    Log_Output(0, kCacheModule, "menu_encdec_init: EXIT");
}
