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

// The read commands of the panel's (0) and an effects unit's (host 3-6) reports; an effects
// unit is asked only when this panel's record names it. 0.
int pnl_read_self_diagnosis(int host);
int fxu_read_self_diagnosis(int host);
int fxu_read_self_diag_ether(int host);

// Switcher bridge decoder of the self-diagnosis reports (write mode only).
int qlx_dec_selfdiagnosis(int mode, uint8_t* base, long offset, uint8_t* val, uint8_t* flag,
                          int avail);

// Hands qlx_dec_selfdiagnosis to the switcher bridge.
void selfdiag_install();
// A text client closed: it leaves every unit's bitmap.
void selfdiag_forget_client(int cid);
