#pragma once
// The plug-in editors' item set: the set-up items of the panel and the switchers whose values
// every editor gets when it connects and whose changes are forwarded to every editor from then
// on. Each row names the menu encoder that reads its item; the encoders belong to the menu
// areas, which fill gPieEncoders at start-up (core reaches them only through this table).
#include <cstdint>

#include "core/tree.h"

enum PieEncoderId {
    PIE_ENC_IPADDR,
    PIE_ENC_SETUP_VIDEOFORMAT,
    PIE_ENC_DCU_OUTPUTCONF,
    PIE_ENC_DCU_GPIOUTASSIGN,
    PIE_ENC_DCU_SERIALSCU,
    PIE_ENC_DCU_SERIALTYPE,
    PIE_ENC_DCU_SERIALNAME,
    PIE_ENC_DCU_SERIALVTRTCSRC,
    PIE_ENC_DCU_SERIALDDRZD9PTCSRC,
    PIE_ENC_DCU_SERIALSTATUS,
    PIE_ENC_BYTE_STD_WITH_NUMARG1,
    PIE_ENC_BYTE_STD,
    PIE_ENC_XPTASSIGN_NAME,
    PIE_ENC_SETUPXPTASSIGN,
    PIE_ENC_PANELASSIGN,
    PIE_ENC_SWITCHERASSIGN,
    PIE_ENC_DCU_SERIALDDRVDCPTYPE,
    PIE_ENC_DCU_SERIALDDRVDCPTCSENSE,
    PIE_ENC_DCU_SERIALDDRVDCPNAMEMODE,
    PIE_ENC_COUNT
};
// Filled by the menu areas; an empty slot reads nothing (its row sends no frame).
extern CmdEncFunc gPieEncoders[PIE_ENC_COUNT];
void pie_reset_encoders();

enum { PIE_TYPE_SWITCHER = 3, PIE_TYPE_PANEL = 4, PIE_TYPE_END = -1 };
enum { PIE_ROWS = 36 };

struct PieInquiryRow_t {
    int32_t type;      // PIE_TYPE_*
    uint16_t pattern;  // how the row expands into requests
    uint16_t aid;      // panel aid, or the switcher address byte
    uint16_t command;  // cmd1 of the requests
    uint16_t a, b, c;  // loop bounds by pattern
    uint16_t reserved[3];
    const CmdEncFunc* encoder;  // slot of gPieEncoders
};
static_assert(sizeof(PieInquiryRow_t) == 32, "item set row layout");

// The rows in order, ended by the first row of type PIE_TYPE_END (34 rows and the end).
extern const PieInquiryRow_t pie_inquity_data[PIE_ROWS];

// A request of a row: a zero-filled request for the verb initread with a row of its own.
struct PieRequest {
    CmdArg_t row;
    ClientReqData_t req;
};
// The loop values of a row, first to last (both included); a row without loop has one value, 0.
int pie_loop_first(const PieInquiryRow_t& r);
int pie_loop_last(const PieInquiryRow_t& r);
// Fills out with the request of loop value v of the row, for editor slot `slot` (the client).
void pie_make_request(const PieInquiryRow_t& r, int v, int slot, PieRequest* out);
