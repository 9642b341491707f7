#pragma once
// Paced panel and processor queues: items for host 0 go on the panel link, for hosts 1 to 6
// and 128 to 130 on the processor link. They leave only when the panel's VD count moved since
// the last write pass, within a byte budget a VD shared between the normal and the
// initial-read queue; a half-written message is always finished before anything else goes out
// on its link.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/sendq.h"

struct SOCK_SET;

// Queue modes of add_to_sendqueue.
enum { SENDQUE_MODE_NORMAL = 0, SENDQUE_MODE_NORMAL1 = 1, SENDQUE_MODE_INITREAD = 2,
       SENDQUE_MODE_FORCE = 3 };
// Send states: nothing half written, the normal head, the initial-read head.
enum { SENDINFO_NONE = 0, SENDINFO_NORMAL = 1, SENDINFO_INIT = 2 };
// A link whose queues hold more than this many bytes is not taking its traffic: further items
// are refused (logged) instead of growing the daemon's memory.
enum { LINK_SENDQ_MAX_BYTES = 4 << 20 };

struct VD_Info_t {
    uint32_t last_vd;      // VD count at the last write pass
    int32_t vd_sendsize;   // byte budget a VD
    uint32_t now_vd;       // VD count of the current pass
};
extern VD_Info_t VD_Info;
extern int PanelSendInfo, ProcSendInfo;
extern char* Procsendcmd_top;
extern char* InitProcsendcmd_top;
// Processor status bytes (bit 0 open) as the panel reports them.
extern uint8_t procstatus_qlx[2];
extern uint8_t procstatus_fxu[4];
// The panel's VD count (counted by the panel bridge).
extern uint32_t gPnl_VdCount;

// Queues each framed item (16-bit big-endian count, message; first byte the host); 0, or -1 at
// the first item with an illegal host (the items before it stay queued).
int add_to_sendqueue(int total, const uint8_t* items, int mode);
// add_to_sendqueue in the normal mode for the analog poll's periodic re-reads. At log level 2
// their writes are not dumped one by one (the same reads come round every few VDs for as long
// as a page shows a knob, and filled the log while nothing changed): each link writes one line
// a minute with the number of re-reads it sent. At level 1 or lower they are dumped as any.
int add_reread_to_sendqueue(int total, const uint8_t* items);
// A read made ready once for the poll's re-reads: each framed item as add_to_sendqueue would
// queue it (routed, the channel rewrite done), so that a VD's re-read only copies its bytes.
struct RereadItem {
    uint16_t at;       // where the item lies in the read
    uint16_t size;     // its framed bytes there
    uint32_t out;      // where its queued bytes lie in the plan's bytes
    uint16_t out_len;  // their count; 0: the rewrite drops the item
    uint8_t host;
    bool own;          // they are the read's own bytes at `at` (the rewrite changed nothing)
};
struct RereadPlan {
    std::vector<RereadItem> items;
    std::vector<uint8_t> bytes;
};
// Appends the items of a read of total bytes to plan; the illegal host that ends it, or -1.
int sendpace_plan_reread(int total, const uint8_t* items, RereadPlan* plan);
// Queues the items [first, first + n) of plan, made from `read`, as add_reread_to_sendqueue
// queues that read (illegal_host as sendpace_plan_reread gave it): the status of each link and
// processor as it stands now, and in the link's own node while it is the queue's last one, so
// that an idle VD's re-read allocates nothing.
int sendpace_queue_planned(const uint8_t* read, const RereadPlan& plan, size_t first, size_t n,
                           int illegal_host);
// The clock of the re-read counts (monotonic milliseconds); null restores the real one.
void sendpace_set_clock(long long (*now)());

// Appends one framed item (count included, size bytes) to the panel's normal queue as it is:
// no host routing, no status check, no rewrite (the plug-in editors' pass-through). 0, or -1 for
// an empty item or a full queue (logged).
int sendpace_queue_panel_raw(const uint8_t* item, int size);
// The channel rewrite of one framed item in place; *len is updated. 0 keep, -1 drop.
int create_real_senddata(int* len, uint8_t* item);

// The paced writes of one pass: notes the VD count, writes panel then processor queues and
// remembers the count. Called first by the write pass.
int send_paced_links(SOCK_SET* ss);
int send_panel_command(SOCK_SET* ss);
int send_proc_command(SOCK_SET* ss);
// Sets the budget a VD (256 while an initial read runs, "VSendByteCount" otherwise).
void sendpace_set_budget(int bytes);
// Bytes queued on the panel or processor link (both queues).
long sendpace_panel_bytes();
long sendpace_proc_bytes();

// Drops one host's messages from the processor queues, never touching a half-written head.
void remove_proc_sendqueue_hostspcfy(int host);
void remove_proc_initsendqueue_hostspcfy(int host);
// Resets the send states and top pointers (after the link queues were dropped); the VD count as
// it stands counts as seen.
void sendpace_reset();
