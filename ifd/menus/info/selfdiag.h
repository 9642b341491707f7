#pragma once
// Self-diagnosis reports of the panel, the switchers and the effects units as text lines for
// the clients that registered per unit (unit 0 the panel, 1-2 the switchers, 3-6 the effects
// units, as this panel's connection record numbers them).
#include <cstddef>
#include <cstdint>

struct ClientReqData_t;
struct CmdData_t;

extern uint32_t SelfDiagnosis_cid[7];

// The value text of a report of notice type `type` (d: the report bytes, len of them) into
// out (size bytes); its length, or 0 (nothing written) for a type it does not know, a report
// shorter than the type reads, or a status byte that its table does not list.
int message2data_convert(int type, const uint8_t* d, int len, char* out, size_t size);

// Formats one notice of `type` from host (0 the panel, 1-2 switchers, 3-6 effects units) and
// queues it to the unit's registered clients. 0, or -1 without a connection record.
int send_selfdiagnosis(int type, int host, const uint8_t* d, int len);

// Registration rows (num_arg1 the unit): "true" registers and asks the unit for its report.
int info_enc_self_diagnosis(ClientReqData_t* req, CmdData_t** out);
// "true" asks the unit for its Ethernet report; nothing is registered.
int info_enc_self_diag_ether(ClientReqData_t* req, CmdData_t** out);

// Groups of the panel's item inquiry (aid 11, cmd 0x1B).
enum {
    PNL_SD_FAN_SPEED = 1, PNL_SD_BOARD_TEMP, PNL_SD_PSU_HOURS, PNL_SD_FAN_HOURS, PNL_SD_BOARD_FUNC,
    PNL_SD_PSU_STATUS, PNL_SD_REFERENCE, PNL_SD_BOARD_STATUS
};

// Queues the panel's whole report inquiry, host in every message: 36 three-byte and 15
// two-byte item inquiries, then the Ethernet inquiry of ports 1 and 2. 0.
int pnl_read_self_diagnosis(int host);
// Queues an effects unit's (host 3-6) report reads, or only its Ethernet read. -1 without a
// connection record; 0, nothing queued, when the record does not name the unit.
int fxu_read_self_diagnosis(int host);
int fxu_read_self_diag_ether(int host);

// "index,hours" or "index hours", both hexadecimal (an empty text is 0, 0; a missing count 0).
// False for anything else or an index above 0xFF.
bool selfdiag_split_hours(const char* value, uint32_t* index, uint32_t* hours);
// Operation-hour rows. The panel's (aid 11, cmd 0x1B, cmd2 3 PSU / 4 fan): reads for add to
// read, a preset for put/set, the read with the write bit for assign. An effects unit's
// (num_arg1 & 0xF) - 2, cmd1 0x70, cmd2 0x17 PSU / 0x18 fan): a preset for put/set only.
int pnl_selfdiag_enc_operation_hours(ClientReqData_t* req, CmdData_t** out);
int fxu_selfdiag_enc_operation_hours(ClientReqData_t* req, CmdData_t** out);

// Switcher bridge decoder of the self-diagnosis reports (write mode only).
int qlx_dec_selfdiagnosis(int mode, uint8_t* base, long offset, uint8_t* val, uint8_t* flag,
                          int avail);

// Hands qlx_dec_selfdiagnosis to the switcher bridge.
void selfdiag_install();
// A text client closed: it leaves every unit's bitmap.
void selfdiag_forget_client(int cid);
