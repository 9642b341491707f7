#pragma once
// Object type KF: the key-frame regions. The region store that the daemon's binary timeline
// frames fill (whatever page is shown), the requests that ask for them, the timeline order of
// the regions, the reference region's status in the top area of every page, and the timeline
// object of the Key Frame > Time Line page (ten regions as timeline rows).
#include <cstdint>

#include "base/message.h"
#include "widgets/pc.h"

#define KF_REGIONS 64
#define KF_KEYFRAMES 999
#define KF_TL_ROWS 10
// Codes from here on mark unused regions; region 63 fills empty timeline rows.
#define KF_CODE_UNUSED 240
#define KF_EMPTY_REGION 63

struct KFRegion {
    const char* name;
    int32_t code;
    int32_t effect_no;
    char effect_name[9];  // 8 characters and a terminating zero
    int32_t lock;
    int32_t selected;  // selected on the control panel
    int32_t assigned;  // assigned to the timeline
    int32_t display;   // timeline display mode 0, 1 or 2
    int32_t lead_start, lead, end_time, alt_time;  // frames
    int32_t free_kf, kf_count;
    int32_t loop_start, loop_end, loop_count;
    int32_t loop_on, loop_pass;
    int32_t now_time, now_kf;
    int32_t direction;  // 0 stopped, 1 forward, -1 reverse
    // Key frame m (1 to 999): duration to the next one in frames and its "P" mark.
    int16_t kf_dur[KF_KEYFRAMES + 1];
    uint8_t kf_mark[KF_KEYFRAMES + 1];
    int32_t row_redraw;  // name block and timeline
    int32_t tl_redraw;   // timeline part and the top area
};

extern KFRegion Region[KF_REGIONS];
extern const char* const RegionNameTable[KF_REGIONS];
extern const int RegionCodeTable[KF_REGIONS];
// Region indexes in timeline priority order, 255 for a free place.
extern int RegionPriority[KF_REGIONS];
// The default priority order.
extern const int TlAssign_TBL_List[KF_REGIONS];
// Regions in display order (region 63 where there is none), and the ten shown.
extern KFRegion* tlPriority[KF_REGIONS];
extern KFRegion* tlDisp[KF_TL_ROWS];
// The timeline window in frames.
extern int tlSTime, tlETime, tlSETime_redraw;
// Code of the reference region.
extern int RefRegion;
// First shown place of tlPriority; kept between visits of the Time Line page.
extern int RegionScroll;
// Redraw interval of the timeline rows: 10 ms per shown row whose region is selected.
extern int GL_TimelineDrawInterval;
// The object type 9 definition of the Time Line page.
extern ProcDef kf_tl;

// With a ProcDef: stores it and calls its create (1); 0. With null: its create (0), cleared; 1.
int KF_Create(void* definition, int argument);
// MSG_BINTALLY (value, payload, payload length) goes to KF_TallyProc; every other message to
// the stored proc. 0.
int KF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// The three timeline tallies 0x200AA, 0x1000AA and 0x1100AA (0, also when a short or unknown
// one is dropped); 1 for any other value. Reads never go past length bytes of the payload.
int KF_TallyProc(uint32_t value, const uint8_t* payload, int length);
// Names, codes, an empty order, the start window and every tallied field cleared. 0.
int KF_Init();
// The reference region's status in the page frame's top-right area (press: the milliseconds
// left of the area's press look, 0 released, 777 a forced redraw). 0 when it drew, 1 when not.
int KF_DrawTopArea(int press);

// The region requests of the start-up set: one for every region with a code below 240 and not
// 4 to 7, then the closing request; the multi-program-2 set asks for the sub regions (codes 4 to
// 7) and closes each. Return 0.
int KF_InitCommand();
int KF_InitCommand_MP2();

// Region accessors (index 0 to 63); outside, the value in brackets. Setters return 0.
int KF_IsRegionSelected(int index);           // (0)
int KF_SetRegionAssigned(int index, int flag);  // (-1)
int KF_IsRegionAssigned(int index);           // (0)
int KF_SetRegionDisplay(int index, int mode);   // (-1)
int KF_GetRegionDisplay(int index);           // (2)
// (place 0 to 63, region index) writes the priority table directly; (-1).
int KF_SetRegionPriority(int place, int region);
int KF_GetRegionPriority(int place);          // (255)
const char* KF_GetRegionName(int index);      // (null)
KFRegion* KF_GetRegionStatus(int index);      // (null)
// Rebuilds the order from the assignment, display modes, selection and priority list. 0.
int KF_InitPriority();
// Puts the region at the place (0 to 63), moving the places behind down, drops its other place
// and shows it (display 0); rebuilds the order. 0; -1 for a place or region outside 0 to 63.
int KF_InsertRegionPriority(int place, int region);
// Every region shown, the assigned ones in the default order; rebuilds the order. 0.
int KF_DefaultRegionPriority();
