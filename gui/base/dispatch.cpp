// SendMessage: the one synchronous, re-entrant channel by which input, tallies, ticks and
// widget events reach the program's code.
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "util/log.h"

// One word of blocked message-type bits per index. A receiver is checked against the word at its
// maskIndex, a page object against the word at its object type, so both share one index space
// below MSGMASK_WORDS.
uint32_t MsgMask[MSGMASK_WORDS];

// Indexed by the low byte of a local message type less one, so the order must follow those
// numbers.
const char* const LMsgStr[28] = {
    "LMSG_LISTSEL",      "LMSG_BTNSEL",       "LMSG_KNOBVAR",      "LMSG_KNOBFVAR",
    "LMSG_PULLDOWNSEL",  "LMSG_SBSEL",        "LMSG_LISTAREASEL",  "LMSG_REGIONSTATUS",
    "LMSG_REGSELCHANGE", "LMSG_SELECTBOX",    "LMSG_PATHSELSEL",   "LMSG_LISTFLASH",
    "LMSG_KNOBUPPER",    "LMSG_KNOBLOWER",    "LMSG_KNOBCREATE",   "LMSG_KNOBDEFAULT",
    "LMSG_FMPAIRCHANGE", "LMSG_FMSELCHANGE",  "LMSG_FMOUTCHANGE",  "LMSG_FMREGSEL",
    "LMSG_FMCTRLCHANGE", "LMSG_PANEBTNSEL",   "LMSG_PANEQUIT",     "LMSG_PANEREGION",
    "LMSG_FILESTATUS",   "LMSG_REGISTER",     "LMSG_FXUREFCHANGE", "LMSG_KNOBDIFF",
};

static DispatchObserver g_observer = nullptr;
static DispatchReceiver g_receivers[DISPATCH_RECEIVERS_MAX];
static int g_receiverCount = 0;
static BinaryTallyProc g_binaryTally = nullptr;

// Receivers are called in the order they were added. A full table or a null proc gives -1 and
// leaves the table unchanged.
int Dispatch_AddReceiver(const DispatchReceiver& receiver)
{
    if (g_receiverCount >= DISPATCH_RECEIVERS_MAX || !receiver.proc)
        return -1;
    g_receivers[g_receiverCount++] = receiver;
    return 0;
}

void Dispatch_ClearReceivers() { g_receiverCount = 0; }

// Copies at most max entries but returns the full count, so a result above max tells the caller
// the list was cut.
int Dispatch_Receivers(DispatchReceiver* out, int max)
{
    for (int i = 0; i < g_receiverCount && i < max; ++i)
        out[i] = g_receivers[i];
    return g_receiverCount;
}

void Dispatch_SetBinaryTally(BinaryTallyProc proc) { g_binaryTally = proc; }

void SendMessage_SetObserver(DispatchObserver observer) { g_observer = observer; }

static inline void observe(const char* stage, int type)
{
    if (g_observer)
        g_observer(stage, type);
}

// Set when message type `type` is masked in mask word `index`. Local messages are never masked.
static bool masked(int index, int type)
{
    // The unsigned compare also makes types with the top bit set, negative as int, count as local.
    if ((unsigned)type >= 0x10000000u)
        return false;
    return (MsgMask[index] & (uint32_t)type) != 0;
}

static bool isPointerMessage(int type)
{
    return type == MSG_DOWN || type == MSG_UP || type == MSG_MOTION || type == MSG_WHEELUP ||
           type == MSG_WHEELDOWN;
}

// Only a DISPATCH_TALLY_FIRST receiver can make the result nonzero; a message consumed later
// returns 0, just like one nobody took.
int SendMessage(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    uint32_t t = (uint32_t)type;
    // The range check keeps the name index within 0 to 27: type 0x10000003 has low byte 3 and logs
    // entry 2, LMSG_KNOBVAR.
    if ((t & 0xF0000000u) && (t & 0xFF) >= 1 && (t & 0xFF) <= 28)
        Log_Output(1, 16, "LMSG: %s ax=%d, bx=%d, cx=%d, dx=%d", LMsgStr[(t & 0xFF) - 1], (int)ax,
                   (int)bx, (int)cx, (int)dx);

    // This pass ignores maskIndex, so masking cannot hold a tally back from these receivers.
    if (type == MSG_TALLY) {
        for (int i = 0; i < g_receiverCount; ++i) {
            if (g_receivers[i].kind != DISPATCH_TALLY_FIRST)
                continue;
            observe(g_receivers[i].name, type);
            int r = g_receivers[i].proc(type, ax, bx, cx, dx);
            if (r != 0)
                return r;
        }
    }

    // The count is read again on each turn, so a receiver added by a nested call is still reached
    // in this pass.
    for (int i = 0; i < g_receiverCount; ++i) {
        const DispatchReceiver& r = g_receivers[i];
        if (r.maskIndex > 0 && masked(r.maskIndex, type))
            continue;
        switch (r.kind) {
        case DISPATCH_OBSERVE:
            observe(r.name, type);
            r.proc(type, ax, bx, cx, dx);
            break;
        case DISPATCH_CONSUME:
            observe(r.name, type);
            if (r.proc(type, ax, bx, cx, dx))
                return 0;
            break;
        // A gate is asked about pointer messages only; a nonzero answer keeps them from later
        // receivers and the page objects.
        case DISPATCH_GATE:
            if (isPointerMessage(type) && r.proc(type, ax, bx, cx, dx))
                return 0;
            break;
        case DISPATCH_TALLY_FIRST:
            break;
        }
    }

    // The slot list is read from the current page before each slot: a nested CreatePage
    // makes the loop go on over the new page's objects.
    for (int i = 0; i < 8; ++i) {
        if (!Page)
            break;
        // The first slot without a positive type ends the list, so slots must be filled without
        // gaps.
        int otype = Page->slots[i].type;
        if (otype <= 0)
            break;
        const ObjectFuncs* f = Object_Funcs(otype);
        if (!f || !f->proc)
            continue;
        if (masked(otype, type))
            continue;
        observe("object", otype);
        if (f->proc(type, ax, bx, cx, dx))
            return 0;
    }
    return 0;
}

// Bits add up over calls and are not counted: one UnHackMessage on the index drops them all,
// however many calls set them. Index 0 or below addresses every word.
int HackMessage(int index, uint32_t bits)
{
    if (index <= 0) {
        for (auto& w : MsgMask)
            w |= bits;
    } else if (index < MSGMASK_WORDS) {
        MsgMask[index] |= bits;
    }
    return 0;
}

int UnHackMessage(int index)
{
    if (index <= 0)
        memset(MsgMask, 0, sizeof MsgMask);
    else if (index < MSGMASK_WORDS)
        MsgMask[index] = 0;
    return 0;
}

int ReceiveCommand_Management()
{
    // The cap makes the call return even if lines keep arriving.
    for (int n = 0; n < 129; ++n) {
        char* line = Net_ReceiveCommand();
        if (!line)
            break;
        // Cut in place at the first '#': "a@b#1#2" gives key "a@b" and value "1#2". Without one,
        // value is an empty string, not null. The cut must come before Hash, which then covers the
        // key alone.
        char* value = strchr(line, '#');
        if (value)
            *value++ = 0;
        else
            value = line + strlen(line);
        SendMessage(MSG_TALLY, (MsgArg)line, (MsgArg)value, Hash(line), 0);
    }
    for (int n = 0; n < 257; ++n) {
        unsigned char* frame = Net_ReceiveBinCommand();
        if (!frame)
            break;
        // Timeline frames go straight to the key-frame regions; nothing else is used.
        if (frame[2] != 0x84)
            continue;
        // Length and value are stored low byte first; a length of 13 means 8 payload bytes,
        // starting at offset 7.
        unsigned length = frame[0] | (frame[1] << 8);
        uint32_t value = frame[3] | (frame[4] << 8) | (frame[5] << 16) | ((uint32_t)frame[6] << 24);
        // The daemon's frames have no trailer: the payload is the length less the command and
        // value bytes.
        if (g_binaryTally)
            g_binaryTally(value, frame + 7, (int)length - 5);
    }
    return 0;
}
