#pragma once
// The seven effects-unit active indicators: each lights while any item of its group is on in
// the effects unit's reference channel. Registered clients get "true" or "false" whenever one
// changes; the effects bridge re-evaluates an indicator after each write of one of its items.
#include <cstdint>

struct ClientReqData_t;
struct CmdData_t;

enum { FXU_ACTIND_COUNT = 7, FXU_ACTIND_ITEMS = 20 };

// One indicator: the state last sent (-1 none yet, 0 off, 1 on) and its item numbers in scan
// order (an item n is the n-th four-byte item of a channel area), ending at the first 0.
struct FxuActBuf_t {
    int32_t last;
    int32_t items[FXU_ACTIND_ITEMS];
};
extern FxuActBuf_t FxuActBuf[FXU_ACTIND_COUNT];

extern uint32_t ActiveNotice_FXU_Edge_cid;
extern uint32_t ActiveNotice_FXU_VideoModify_cid;
extern uint32_t ActiveNotice_FXU_Freeze_cid;
extern uint32_t ActiveNotice_FXU_NonLinear_cid;
extern uint32_t ActiveNotice_FXU_LightTrail_cid;
extern uint32_t ActiveNotice_FXU_InputOutput_cid;
extern uint32_t ActiveNotice_FXU_EnhancedVideoModify_cid;

// Registration rows: "put"/"set" only (else -1); "true" sets the client's bit and sends the
// indicator's state at once, any other value clears the bit. 0.
int info_enc_vf_fxu_edge(ClientReqData_t* req, CmdData_t** out);
int info_enc_vf_fxu_video_modify(ClientReqData_t* req, CmdData_t** out);
int info_enc_vf_fxu_freeze(ClientReqData_t* req, CmdData_t** out);
int info_enc_vf_fxu_non_linear(ClientReqData_t* req, CmdData_t** out);
int info_enc_vf_fxu_light_trail(ClientReqData_t* req, CmdData_t** out);
int info_enc_vf_fxu_input_output(ClientReqData_t* req, CmdData_t** out);
int info_enc_vf_fxu_enhanced_video_modify(ClientReqData_t* req, CmdData_t** out);

// Evaluators (the bridge's after-write hooks): 0, or -1 without a unit with a reference
// channel.
int fxu_dec_vf_fxu_edge();
int fxu_dec_vf_fxu_video_modify();
int fxu_dec_vf_fxu_freeze();
int fxu_dec_vf_fxu_non_linear();
int fxu_dec_vf_fxu_light_trail();
int fxu_dec_vf_fxu_input_output();
int fxu_dec_vf_fxu_enhanced_video_modify();
// All seven, in the order above. 0.
int fxu_dec_vf_fxu_change_all();

// Last states back to -1 (start-up, tests).
void fxu_actind_reset();
// Hands the evaluators to the effects bridge and the reference channel change.
void fxu_actind_install();
