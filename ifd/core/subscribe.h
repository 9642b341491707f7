#pragma once
// Subscriptions: one block for each distinct framed read, one path node under it for each
// distinct path text, with a bitmap of the text clients. The tally pass asks every node's
// decoder for the value once a VD and queues "path#value" CR LF to the node's clients when the
// decoder says it must be sent; on the blocks the analog poll re-reads and for state decoders,
// only to those that do not hold that value already (a re-read that answers what was sent last
// goes only to new subscribers, "get", "read" and writers); the mirrors count the nodes on their
// items.
#include <cstdint>
#include <initializer_list>

#include "core/tree.h"

enum { CDMB_CMD_SIZE = 16368, TALLY_VALUE_SIZE = 512 };

// The fields go widest first, so that a node carries no padding; its path text follows it in the
// same heap block (strp points there).
struct CmdString_t {
    char* strp;        // path text (arg of the creating request)
    CmdEncFunc enc;
    CmdDecFunc dec;
    CmdString_t* next;
    // The node's block, and the next node of the same path text in block order.
    struct ClientReqDataQueue_t* blk;
    CmdString_t* same;
    // What the node's clients hold: the value of its last line (sent_len bytes, 0 before the
    // first; up to 8 kept in the node itself, longer ones in a heap copy), the clients that get
    // the next value even when it is that one again (a new subscription, "get" or "read"), and
    // the count of client writes when that line went.
    union {
        char* sent_heap;
        char sent_in[8];
    };
    uint64_t sent_writes;
    uint32_t cid;      // subscribed text clients
    uint32_t oneshot;  // clients whose subscription ends after one answer
    uint32_t due;
    uint16_t cmd1, cmd2;
    uint16_t num_arg1, num_arg2;
    uint16_t fxu_sendcm, sendhostinfo, hostinfo;
    uint16_t sent_len;
    uint8_t ea;
    uint8_t fxu_chinfo;
    uint8_t keyid;
};

struct BufHead_t;

// A block is as long as its framed read: cmd_array comes last and a block on the list holds
// only `length` bytes of it (room for CDMB_CMD_SIZE is the type's, for blocks made elsewhere).
struct ClientReqDataQueue_t {
    // The fields go widest first, so that a block carries no padding before its read.
    ClientReqDataQueue_t* prev;
    ClientReqDataQueue_t* next;
    CmdString_t* strp;
    // What lets the tally pass pass over a block whose read has not changed: the heads of the
    // items its read reached when it was made (none: not known, the block is always decoded),
    // the mirrors' epoch they belong to, nodes whose
    // decoder is not one that answers only for a marked item, whether a decoder of the block
    // failed the last time it ran, and whether a node may hold a one-shot request (set with every
    // one-shot bit, cleared by the pass once it finds none). The one head of a read that reaches
    // one is kept in the block itself (head1), more in a heap array (heads); nheads says which.
    union {
        BufHead_t* head1;
        BufHead_t** heads;
    };
    // Its place in creation order.
    uint64_t seq;
    // The looked-at blocks, the blocks with a conversion index (for the analog poll) and the
    // blocks with a counted decoder, each linked in list order.
    ClientReqDataQueue_t* lprev;
    ClientReqDataQueue_t* lnext;
    ClientReqDataQueue_t* aprev;
    ClientReqDataQueue_t* anext;
    ClientReqDataQueue_t* cprev;
    ClientReqDataQueue_t* cnext;
    uint32_t cmd_cs;
    uint32_t heads_epoch;
    // The pass that last took it.
    uint32_t stamp;
    uint16_t length;
    int16_t scvindex;
    uint16_t nheads;
    uint16_t ungated;
    // Nodes in all, and those whose decoder is a counted one (its source's count says when it
    // may give something new).
    uint16_t nodes;
    uint16_t counted;
    uint8_t needrefresh;
    uint8_t needread;
    uint8_t dec_failed;
    uint8_t oneshot_maybe;
    // Whether every head's marks are reported to the pass (bufhead_marked; 2: besides, the read
    // is of switcher items alone, each of its messages reaching heads none of the others
    // reaches, so that a line's send count is taken down on the kept heads directly), whether
    // the pass looks at the block on every run, whether it left the list during a pass (freed
    // after it).
    uint8_t reported;
    uint8_t looked;
    uint8_t gone;
    // A counted node joined since the block was last decoded: it is decoded once whatever its
    // sources did.
    uint8_t count_due;
    // On the analog poll's chain, on the counted chain.
    uint8_t analog;
    uint8_t counted_on;
    uint8_t cmd_array[CDMB_CMD_SIZE];
};

// Decoders that give a value only while the item of their block's first read message carries
// the need-send mark (or TallyMode is set), and change nothing otherwise: a block whose nodes
// all have one is skipped by the tally pass while none of its items is marked. A decoder that
// answers without a mark while a setting says so names it (`answers_unmarked`): its nodes made
// meanwhile are decoded on every pass.
void tally_register_gated_decoder(CmdDecFunc dec, bool (*answers_unmarked)() = nullptr);
struct TallyGatedDecoders {
    TallyGatedDecoders(std::initializer_list<CmdDecFunc> decs,
                       bool (*answers_unmarked)() = nullptr);
};
// Decoders whose value is a state that a pass may give again unchanged (not an event such as a
// knob's detents or a page request): a node of such a decoder, like every node of a block the
// analog poll re-reads, sends a value again only to the clients that do not hold it.
void tally_register_state_decoder(CmdDecFunc dec);
struct TallyStateDecoders {
    TallyStateDecoders(std::initializer_list<CmdDecFunc> decs);
};
// Decoders that read no mirror item but a source of their own whose writers count every change
// (`count` moves with each one, never back): the pass decodes a block whose nodes all have a gated
// or a counted decoder only when one of its items is marked or a count moved since the last pass.
using TallySourceCount = uint64_t (*)();
void tally_register_counted_decoder(CmdDecFunc dec, TallySourceCount count);
struct TallyCountedDecoders {
    TallyCountedDecoders(TallySourceCount count, std::initializer_list<CmdDecFunc> decs);
};

extern ClientReqDataQueue_t* Clientdmb;
extern int Clientdmb_analogcnt;
extern int TallyMode;

int add_to_cdmb(const ClientReqData_t* req, int len, const uint8_t* framed);
int remove_from_cdmb(const ClientReqData_t* req, int len, const uint8_t* framed);
int read_tallydata();
int read_analogdata();
int add_refcount_to_tallybuf(int len, const uint8_t* framed);
int sub_refcount_from_tallybuf(int len, const uint8_t* framed);
int sub_sendcount_from_tallybuf(int len, const uint8_t* framed);
int calculate_cs(int len, const uint8_t* bytes, uint32_t* sum);
int show_cdmb_info();

// Notice bitmaps (bit n = text client n) that later layers keep; a closing client's bit is
// cleared in every registered bitmap, so nothing passes to the next client in its slot.
void ifd_register_client_bitmap(uint32_t* bitmap);
// Everything the daemon keeps for a text client that closed: subscriptions, one-shot requests,
// registered notice bits.
void subscribe_forget_client(int cid);
// Gives a block another framed read in its place in the list (its nodes and clients stay): the
// items of the old read lose the nodes' references and those of the new read gain them. The
// block pointer is void afterwards (the block is made again at the new read's size). -1 during
// a tally pass or for a read that does not fit.
int subscribe_replace_read(ClientReqDataQueue_t* b, int len, const uint8_t* framed);
// A text client wrote to a processor ("put", "set", "assign", a default): it may show what it
// entered, so the next value of each of its nodes reaches it even when the others hold it.
void subscribe_client_wrote(int cid);
// Drops every block (tests).
void subscribe_clear_all();
int subscribe_block_count();
// Decoder calls of every tally pass so far (tests and benches: what a quiet pass costs).
uint64_t tally_decoder_calls();
