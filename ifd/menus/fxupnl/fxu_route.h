#pragma once
// Where an effects-unit message goes. Encoders pack their messages with host and channel 0;
// the routing turns the row's routing fields, the system operation mode and the panel's
// reference and selected channels into a host mask (bit 0 unit 1 = host 3 ... bit 3 unit 4 =
// host 6) and a channel mask (bit 0 channel 1 ... bit 7 channel 8), copies each message once per
// host (and per channel when asked) and fills the two bytes. On the way back it picks the unit
// and channel a decoder reads: normally the panel's reference channel.
//
// Routing fields of a request / path node:
//   fxu_chinfo    default channel group: 0 channels 1-4, 1 channels 5-8, else all eight
//   fxu_sendcm    low byte explicit channel mask; 0x100 channel fixed; 0x200 channel chosen
//                 per command; 0x400 the routing chose a unit per command; 0x800 one message
//                 per channel
//   sendhostinfo  0x1000 keep the encoder's host; 0x2000 pair from the set-up target (dual
//                 simul); 0x4000 unit chosen per command; 0x8000 one message per unit
//   hostinfo      low nibble explicit host mask
//
// A chain node holds one effects-unit message from its host byte: [host][8][bc][channel]
// [cmd1][cmd2 hi][cmd2 lo][data...], length 3 + bc.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

// Host mask bits of the four units and the pair values (1 units 1/2, 2 units 3/4, 3 both).
enum { FXU_PAIR_12 = 1, FXU_PAIR_34 = 2, FXU_PAIR_BOTH = 3 };

// Routes every node from `node` on. hostarg: the value some per-command host rules read
// (a uint16_t channel number for cmd1 0x00 cmd2 3-5, an int32_t region number for cmd1 0x68),
// or null; charg: the value some per-command channel rules read (a const char* value text for
// cmd1 0x34 cmd2 0x50, an int32_t for the other rules), or null. The number of nodes from
// `node` on after routing; 0 when nothing was routed (host and channel stay 0).
int fxu_update_cmddata_hostcm(ClientReqData_t* req, CmdData_t* node, const void* hostarg,
                              const void* charg);
// The same on a copy of the request with one message per channel and per unit forced.
int fxu_update_cmddata_hostcm_each(ClientReqData_t* req, CmdData_t* node, const void* hostarg,
                                   const void* charg);

// Host mask of the node's command (may set 0x400 in req->fxu_sendcm); 0, or -1 when the host
// choice ended early (the mask chosen so far stays in *mask).
int fxu_get_real_sendhostid(uint8_t* mask, ClientReqData_t* req, const CmdData_t* node,
                            const void* hostarg);
// The per-command unit in dual-processor mode: 0 with its mask in *mask, -1 when none (-2
// when the request's command id ends the host choice).
int fxu_get_real_sendhostid_dualproc(uint8_t* mask, ClientReqData_t* req, const CmdData_t* node);
// Channel mask of the node's command: 1 when it is a channel group still to be narrowed by the
// panel's selected channel, 0 when final (then the node's channel byte is set at once).
int fxu_get_real_sendcm(uint8_t* mask, const ClientReqData_t* req, CmdData_t* node,
                        const void* charg);
// Host copies and channel bytes of the chain from node on; the number of nodes from node on.
int fxu_create_commands_hostmap(const ClientReqData_t* req, CmdData_t* node, uint8_t mask);
int fxu_create_commands_channelmap(const ClientReqData_t* req, CmdData_t* node, uint8_t mask,
                                   int narrow);
// A copy narrowed to no channel (the panel selected none for its unit) is logged once a path;
// this forgets the paths logged, as a new daemon would.
void fxu_forget_unselected_paths();
// Default channel group of fxu_chinfo: 0 -> 0x0F, 1 -> 0xF0, else 0xFF.
uint8_t fxu_get_defaultch(int chinfo);
// Group host of a host mask (3 to 6, 129 to 139), 0 for mask 0.
uint8_t fxu_mask_to_host(int mask);

// Fits a channel request to the reference / selected channel byte the panel holds for a unit
// (host 3 to 6; low nibble channels 1-4, high nibble 5-8). 0.
int fxu_get_refch(int host, uint8_t* chreq);
int fxu_get_selch(int host, uint8_t* chreq);
// The fitting rule itself: request r against the panel's byte p.
uint8_t fxu_fit_channel(uint8_t p, uint8_t r);
// Host 3 or 4 holding a reference channel inside the request, and that channel (host 3 and
// the request unchanged when neither has one); the _dp form folds it onto the four units in
// dual-processor mode. 0.
int fxu_get_host_and_refch(uint8_t* host, uint8_t* chreq);
int fxu_get_host_and_refch_dp(uint8_t* host, uint8_t* chreq);

// Read side. framed: [u16 count][message]; rebuilds the message into out (BRIDGE_MSG_MAX
// bytes) with the host and channel the decoder reads. 0, -1 for a run too short.
int fxu_dec_pack_fxucommand_refch(int framedlen, const uint8_t* framed, uint8_t* out,
                                  const CmdString_t* node);
// Host and channel a stored message (from its host byte) is read at. 0.
int fxu_get_real_host_refcm(uint8_t* host, uint8_t* ch, const CmdString_t* node,
                            const uint8_t* msg);
// Host when the node gives none: writes msg[0]. 0, or -1 (host unchanged).
int fxu_get_real_refhostid(const CmdString_t* node, uint8_t* msg);
// 0 when the stored host stands (the encoder chose the unit in dual-processor mode), else -1.
int fxu_get_real_refhostid_dualproc(const CmdString_t* node, const uint8_t* msg);
// Reference host and channel for a stored channel s in *ch. 0.
int fxu_get_dec_host_and_refch(uint8_t* host, uint8_t* ch, const CmdString_t* node);
