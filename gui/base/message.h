#pragma once
// Messages of the menu program and the dispatcher that delivers them.
// A message is a type and four arguments; the arguments are pointer-sized because texts and
// records travel in them (they stay owned by the sender).
#include <cstdint>

typedef intptr_t MsgArg;

enum MessageType {
    MSG_TICK = 1,
    MSG_DOWN = 2,
    MSG_UP = 4,
    MSG_TALLY = 8,
    MSG_MOTION = 16,
    MSG_KEY = 32,
    MSG_BINTALLY = 128,
    MSG_PANETICK = 256,
    MSG_WHEELUP = 512,
    MSG_WHEELDOWN = 1024,
};

enum LocalMessageType {
    LMSG_LISTSEL = 0x10000001,
    LMSG_BTNSEL = 0x10000002,
    LMSG_KNOBVAR = 0x10000003,
    LMSG_KNOBFVAR = 0x10000004,
    LMSG_PULLDOWNSEL = 0x10000005,
    LMSG_SBSEL = 0x10000006,
    LMSG_LISTAREASEL = 0x10000007,
    LMSG_REGIONSTATUS = 0x10000008,
    LMSG_REGSELCHANGE = 0x10000009,
    LMSG_SELECTBOX = 0x1000000A,
    LMSG_PATHSELSEL = 0x1000000B,
    LMSG_LISTFLASH = 0x1000000C,
    LMSG_KNOBUPPER = 0x1000000D,
    LMSG_KNOBLOWER = 0x1000000E,
    LMSG_KNOBCREATE = 0x1000000F,
    LMSG_KNOBDEFAULT = 0x10000010,
    LMSG_FMPAIRCHANGE = 0x10000011,
    LMSG_FMSELCHANGE = 0x10000012,
    LMSG_FMOUTCHANGE = 0x10000013,
    LMSG_FMREGSEL = 0x10000014,
    LMSG_FMCTRLCHANGE = 0x10000015,
    LMSG_PANEBTNSEL = 0x10000016,
    LMSG_PANEQUIT = 0x10000017,
    LMSG_PANEREGION = 0x10000018,
    LMSG_FILESTATUS = 0x10000019,
    LMSG_REGISTER = 0x1000001A,
    LMSG_FXUREFCHANGE = 0x1000001B,
    LMSG_KNOBDIFF = 0x1000001C,
    LMSG_PAGECHANGEREQ = 0x1000001D,
    LMSG_FINDSTATUS = 0x1000001E,
    LMSG_KNOBLAYER = 0x1000001F,
    LMSG_FMFOLDERCHANGE = 0x10000020,
    LMSG_ERRORSTATUS = 0x10000021,
};

// The procedure of an object type, a pane, the window or a hook: non-zero consumes.
typedef int (*MessageProc)(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

#define MSGMASK_WORDS 17
extern uint32_t MsgMask[MSGMASK_WORDS];
extern const char* const LMsgStr[28];

// Delivers one message synchronously in the fixed order; re-entrant.
// Returns 1 or -1 when a global tally handler consumed it, else 0.
int SendMessage(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// ORs bits into the mask word of an object type (index 0 or below: all words). Returns 0.
int HackMessage(int index, uint32_t bits);
// Clears the mask word of an object type (index 0 or below: all words). Returns 0.
int UnHackMessage(int index);
// Once a pass: up to 129 text lines and 257 binary frames from the daemon.
int ReceiveCommand_Management();

// The receivers SendMessage walks before the page's objects, in the order they are added (the
// composition root adds them at start, tests may add their own). What a receiver's answer does:
enum DispatchKind {
    DISPATCH_TALLY_FIRST,  // MSG_TALLY only: a non-zero answer ends the dispatch and is returned
    DISPATCH_OBSERVE,      // every message; the answer is ignored
    DISPATCH_CONSUME,      // every message; a non-zero answer ends the dispatch (0 returned)
    DISPATCH_GATE,         // pointer messages only: a non-zero answer keeps them from the page
};
struct DispatchReceiver {
    const char* name;  // the stage name the observer sees
    DispatchKind kind;
    MessageProc proc;
    int maskIndex;     // MsgMask word that keeps the receiver from a message type; 0 for none
};
// Adds a receiver at the end of the chain (at most DISPATCH_RECEIVERS_MAX). Returns 0, -1 when
// the chain is full.
enum { DISPATCH_RECEIVERS_MAX = 16 };
int Dispatch_AddReceiver(const DispatchReceiver& receiver);
// Empties the chain.
void Dispatch_ClearReceivers();
// The receivers in order (count returned, at most max copied).
int Dispatch_Receivers(DispatchReceiver* out, int max);
// Where ReceiveCommand_Management delivers the timeline frames of the binary link (value, the
// frame's payload, its length); null drops them.
typedef int (*BinaryTallyProc)(uint32_t value, const unsigned char* payload, int length);
void Dispatch_SetBinaryTally(BinaryTallyProc proc);

// Test seam: when set, called at every stage the dispatcher visits (name of the stage or the
// slot's object type as text) before the stage runs.
typedef void (*DispatchObserver)(const char* stage, int type);
void SendMessage_SetObserver(DispatchObserver observer);
