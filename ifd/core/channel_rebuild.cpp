#include "core/channel_rebuild.h"

#include <cstring>

#include "core/parser.h"
#include "core/sendpace.h"
#include "core/subscribe.h"

namespace {
// A framed read whose first message goes to an effects unit by channel (its second byte 8).
bool by_channel(const ClientReqDataQueue_t* b) { return b->length >= 4 && b->cmd_array[3] == 8; }

// The block's read made again by its first node's encoder, as when it was subscribed; the new
// read goes to the processors at once, so the clients get the item of the new channel. The
// effects-unit mirror counts a read's references on its item at every unit and channel alike,
// so the old and the new read hold the same heads: the references held stand as they were, and
// giving them up and taking them again only indexes the new read's heads for the tally pass.
void rebuild(ClientReqDataQueue_t* b)
{
    const CmdString_t* n = b->strp;
    if (!n || !n->enc)
        return;
    static uint8_t framed[CDMB_CMD_SIZE];
    ClientReqData_t req;
    CmdArg_t row;
    memset(&req, 0, sizeof req);
    memset(&row, 0, sizeof row);
    row.enc = n->enc;
    row.dec = n->dec;
    row.cmd1 = n->cmd1;
    row.cmd2 = n->cmd2;
    row.scvindex = b->scvindex;
    req.cmdargp = &row;
    req.cmdid = CMD_ADD;
    strncpy(req.arg, n->strp, sizeof req.arg - 1);
    req.num_arg1 = n->num_arg1;
    req.num_arg2 = n->num_arg2;
    req.keyid = n->keyid;
    req.ea = n->ea;
    req.fxu_chinfo = n->fxu_chinfo;
    req.fxu_sendcm = n->fxu_sendcm;
    req.sendhostinfo = n->sendhostinfo;
    req.hostinfo = n->hostinfo;
    CmdData_t* chain = nullptr;
    if (create_command(&req, &chain) != -1) {
        int total = 0;
        create_readwrite_command(chain, &total, framed, sizeof framed);
        if (subscribe_replace_read(b, total, framed) == 0)
            add_to_sendqueue(total, framed, SENDQUE_MODE_NORMAL);
    }
    cmddata_free(chain);
}
}  // namespace

void notify_fxuch_assign_tally(int flag)
{
    if (flag == 0) {
        for (ClientReqDataQueue_t* b = Clientdmb; b;) {
            ClientReqDataQueue_t* next = b->next;
            if (by_channel(b))
                rebuild(b);
            b = next;
        }
    }
    for (ClientReqData_t& k : Knobdmb)
        if (k.cmdid == CMD_ASSIGN && k.cmdargp) {
            ClientReqData_t again = k;
            encode_command(&again);
        }
}
