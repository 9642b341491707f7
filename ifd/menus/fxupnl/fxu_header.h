#pragma once
// Effects-unit messages (FxuHeader_t, see headers.h): the three head packers, the conversions
// between value texts and message bytes, the small effects-mirror reads those conversions
// consult, and the walkers of stored runs of framed messages.
//
// "Message" means the bytes of an effects-unit message handed over as a pointer to its protocol
// byte: [8][bc][channel][cmd1][cmd2 hi][cmd2 lo][data...]; bc counts the bytes after itself.
// Converters write after the current data (at bc + 2) and leave bc and the node length to the
// caller; on the read side they take the value from the last 1, 2 or 4 bytes.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/fxupnl/fxu_values.h"
#include "menus/fxupnl/headers.h"

enum { FXU_CONV_TOMSG = 1, FXU_CONV_TOTEXT = 2 };

// Head with host 3 (routed by fxu_get_real_hostid), channel from fxu_chinfo (0 -> 0x0F,
// 1 -> 0xF0, else 0xFF), cmd1/cmd2 of the row, at the node's end; node length + 7. 0.
int fxu_pack_fxuheader(const ClientReqData_t* req, CmdData_t* node);
// Head for an explicit unit (host = unit + 2) and channel byte. 0.
int fxu_pack_fxuheader_with_host_cm(const ClientReqData_t* req, CmdData_t* node, int unit,
                                    uint8_t chmap);
// Head with host and channel left 0 for the routing to fill. 0.
int fxu_pack_fxuheader_nohostcm(const ClientReqData_t* req, CmdData_t* node);
// Host of a fxu_pack_fxuheader message by its command group and the system mode; 0, or -1
// (host 3) without a connection record in dual simul mode. msg points at the host byte.
int fxu_get_real_hostid(uint8_t* host, const uint8_t* msg);

// Value table of a byte item (cmd1 without the write bit, cmd2), or null.
const ValEntry_t* fxu_byte_table(int cmd1, int cmd2);
// Byte through the item's table; 0, or -1 when no table applies or the value is not in it.
int fxu_convert_byte_std(uint8_t* msg, char* text, int dir, int size);
// 16-bit value through the scaling (id chosen by the item); 0, 1 after a relative step
// ("diff" and a number, its whole part a signed 16-bit step) stored, -1 for a "diff" without a
// usable number or a text that is no number inside the id's range.
int fxu_convert_short_std(uint8_t* msg, char* text, int dir, int scvid, int host, int size);
// 32-bit value (IEEE single, scaled on SD units for the 3D items); 0, 1 after a relative step,
// -1 for a "diff" without a usable number.
int fxu_convert_long_std(uint8_t* msg, char* text, int dir, int host, int size);
// Knob number byte (names only for the spot-light pattern); 0, or -1 for a text that is neither
// a name nor a number of 0 to 255.
int fxu_convert_byte_knob(uint8_t* msg, char* text, int dir, int size);
// Key-frame path type byte of the request's value; 0 or -1.
int fxu_enc_convert_kfPath(uint8_t* msg, const ClientReqData_t* req);
// Key-frame path type text of the last byte; num_arg2 2 (the hue path) selects the angle path
// table. 0 or -1 (empty text).
int fxu_dec_convert_kfPath_arg2(uint8_t* msg, char* text, int num_arg2, int size);
// The same with num_arg2 of the subscription's path node.
int fxu_dec_convert_kfPath(uint8_t* msg, char* text, const CmdString_t* node, int size);

// Mirror reads (first data byte of the item at the reference unit and channel, 0 when the
// mirror holds nothing).
int fxu_read_data1(uint8_t* msg);
int fxu_read_nonlinearmode();
int fxu_read_ripplemode();
int fxu_read_splitmode();
int fxu_read_videoformat(int chreq);
int fxu_read_aspect(int host, int chreq);
int fxu_read_kfPathType(const uint8_t* msg, int host);
int fxu_read_data1_noconv_cm(const uint8_t* msg, int host);

// Stored runs of [u16 big-endian count][message] (messages from the host byte).
int fxu_skip_command_nohostcm(const uint8_t* run, int runlen, const uint8_t** out);
int fxu_skip_to_nextcommand(const uint8_t* framed, int left, const uint8_t** out);
int fxu_dec_pack_fxucommand(int framedlen, const uint8_t* framed, uint8_t* out);
int fxu_get_cmddata_end(CmdData_t** node);
