#include "core/timeline.h"

#include <cstring>

#include "core/log.h"
#include "core/sendpace.h"
#include "core/sendq.h"

uint32_t Bindmb[BINDMB_IDS];

namespace {
enum {
    kDispatchModule = 53,
    kTimelineModule = 54,
    kAddModule = 55,
    kRemoveModule = 56,
    kCreateModule = 57,
    kReadModule = 69,
};
enum { kWorkSize = 1152, kClientFrameMax = TIMELINE_MSG_DATA_MAX + 7 };
const int kPanelAid = 0x1000;

uint8_t gTimelineWork[kWorkSize];
uint8_t gClientFrame[kClientFrameMax];

int count_of(const uint8_t* frame) { return frame[0] | frame[1] << 8; }
}  // namespace

int process_bin_command(const uint8_t* frame, int cid)
{
    Log_Output(0, kDispatchModule, "process_bin_command: ENTER");
    int count = count_of(frame);
    if (count <= 4) {
        Log_Output(3, kDispatchModule, "process_bin_command: Illegal BC = [0x%02X].", count);
        // Without the timeline id (byte 5) there is nothing to act on, and nothing to read.
        if (count < 4)
            return -1;
    }
    if (count != 5) {
        count -= 2;
        const uint8_t* trailer = frame + 2 + count;
        if (trailer[0] == 0xFF && trailer[1] == 0xFF)
            Log_Output(3, kDispatchModule, "process_bin_command: Trailer is 0xFFFF, correct packet.");
        else
            Log_Output(3, kDispatchModule,
                       "process_bin_command: Trailer is NOT 0xFFFF, might be illegal packet, "
                       "though IGNORE.");
    }
    int command = frame[2];
    int r;
    if (command <= 5 || command == 128 || command == 132) {
        if (frame[3] == 0xAA) {
            r = process_timeline_command(frame, count, cid);
        } else {
            Log_Output(3, kDispatchModule, "process_bin_command: Not Supported id1 = [0x%02X].",
                       frame[3]);
            r = -1;
        }
    } else {
        Log_Output(3, kDispatchModule, "process_bin_command: Not Supported command = [0x%02X].",
                   command);
        r = -1;
    }
    Log_Output(0, kDispatchModule, "process_bin_command: EXIT");
    return r;
}

int process_timeline_command(const uint8_t* frame, int count, int cid)
{
    switch (frame[2]) {
    case 0:
    case 4: return create_timeline_command(frame, count);
    case 1: return add_to_bindmb(frame, cid);
    case 2: return remove_from_bindmb(frame, cid);
    default:
        Log_Output(3, kTimelineModule, "process_timeline_command: Not Supported command = [0x%02X].",
                   frame[2]);
        return -1;
    }
}

int add_to_bindmb(const uint8_t* frame, int cid)
{
    if (cid < 0 || cid >= 32) {
        Log_Output(3, kAddModule, "add_to_bindmb: Illegal cid = 0x%02X].", cid);
        return -1;
    }
    Bindmb[frame[5]] |= 1u << cid;
    return 0;
}

int remove_from_bindmb(const uint8_t* frame, int cid)
{
    if (cid < 0 || cid >= 32) {
        Log_Output(3, kRemoveModule, "remove_from_bindmb: Illegal cid = 0x%02X].", cid);
        return -1;
    }
    Bindmb[frame[5]] &= ~(1u << cid);
    return 0;
}

int create_timeline_command(const uint8_t* frame, int count)
{
    if (count < 5) {
        Log_Output(3, kCreateModule,
                   "create_timeline_command: Illegal be has been specified, bc = %d.", count);
        return -1;
    }
    int data = count - 5;
    if (data > TIMELINE_CMD_DATA_MAX) {
        // The work buffer holds 1152 bytes: a longer command is refused, never written past it.
        Log_Output(3, kCreateModule,
                   "create_timeline_command: data of [%d] bytes exceeds [%d], dropped.", data,
                   TIMELINE_CMD_DATA_MAX);
        return -1;
    }
    int len = data == 0 ? 9 : count + 4;
    uint8_t* w = gTimelineWork;
    w[0] = (uint8_t)((len - 2) >> 8);
    w[1] = (uint8_t)(len - 2);
    w[2] = 0;
    w[3] = 4;
    w[4] = (uint8_t)((len - 6) >> 8);
    w[5] = (uint8_t)(len - 6);
    w[6] = (uint8_t)(kPanelAid >> 8);
    w[7] = (uint8_t)kPanelAid;
    w[8] = frame[5];
    memcpy(w + 9, frame + 7, (size_t)data);
    return add_to_sendqueue(len, w, SENDQUE_MODE_NORMAL);
}

int read_timeline_command(const uint8_t* msg, int len)
{
    // msg: protocol, count (2), aid (2), id, data.
    if (len < 6) {
        Log_Output(3, kReadModule, "read_timeline_command: message of [%d] bytes too short.", len);
        return -1;
    }
    int id = msg[5];
    if (Bindmb[id] == 0) {
        Log_Output(0, kReadModule, "read_timeline_command: no client needs cmd[0x%02X].", id);
        return 0;
    }
    int data = (msg[1] << 8 | msg[2]) - 3;
    if (data > TIMELINE_MSG_DATA_MAX) {
        Log_Output(3, kReadModule, "read_timeline_command: illegal data length = %d.", data);
        return -1;
    }
    if (data < 0 || data > len - 6) {
        Log_Output(3, kReadModule, "read_timeline_command: illegal data length = %d.", data);
        return -1;
    }
    uint8_t* f = gClientFrame;
    f[0] = (uint8_t)(data + 5);
    f[1] = (uint8_t)((data + 5) >> 8);
    f[2] = 0x84;
    f[3] = 0xAA;
    f[4] = 0;
    f[5] = (uint8_t)id;
    f[6] = 0;
    memcpy(f + 7, msg + 6, (size_t)data);
    for (int cid = 0; cid < 32; ++cid)
        if (Bindmb[id] & (1u << cid))
            ifd_queue_binclient_bytes(cid, f, data + 7);
    return 0;
}

void timeline_forget_client(int cid)
{
    if (cid < 0 || cid >= 32)
        return;
    for (uint32_t& bits : Bindmb)
        bits &= ~(1u << cid);
}

void timeline_reset() { memset(Bindmb, 0, sizeof Bindmb); }
