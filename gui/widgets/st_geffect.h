#pragma once
// Status drawers and pane tables of the Global Effect pages: a combiner pane per group of four
// effects-unit channels (which channels form a combine group, which carry a trail, key-frame
// strobe or wind before or after the combiner) and one pane per channel output (the channel
// alone, consumed by its combine group, a brick, or the group's priority). Variants for the
// two-channel effects unit (_e), dual-processor operation (_dp) and 3D mode (_3D).
//
// Every drawer remembers the last pane it drew and shows it on a page of the same paths until
// that page's first tally arrives; each returns 0, or -1 while it has neither values nor a
// remembered pane of its paths.
#include "widgets/st.h"

// ---- Pane tables (the page remaps pick one of them).
extern const StatusDef st_globaleffect_status[];          // 0x42000000
extern const StatusDef st_globaleffect_status_e[];        // 0x42000100
extern const StatusDef st_globaleffect_status_dp[];       // 0x42000200
extern const StatusDef st_globaleffect_status_dp2[];      // 0x42000300
extern const StatusDef st_globaleffect_status_3d[];       // 0x42000400
extern const StatusDef st_globaleffect_ch14[];            // Ch1-Ch4 sub-pages
extern const StatusDef st_globaleffect_ch12[];
extern const StatusDef st_globaleffect_ch14_dp[];
extern const StatusDef st_globaleffect_status_ch12_3d[];
extern const StatusDef st_globaleffect_ch58[];            // Ch5-Ch8 sub-pages
extern const StatusDef st_globaleffect_ch58_dp[];
extern const StatusDef st_globaleffect_ch56_dp[];
extern const StatusDef st_globaleffect_status_ch56_3d[];

// ---- Combiners.
int st_drw_globaleffect_combiner1(StatusPane* pane);
int st_drw_globaleffect_combiner2(StatusPane* pane);
int st_drw_globaleffect_combiner1_e(StatusPane* pane);
int st_drw_globaleffect_combiner1_dp(StatusPane* pane);
int st_drw_globaleffect_combiner2_dp(StatusPane* pane);
int st_drw_globaleffect_combiner1_3D(StatusPane* pane);
int st_drw_globaleffect_combiner2_3D(StatusPane* pane);

// ---- Channel outputs.
int st_drw_globaleffect_ch1out(StatusPane* pane);
int st_drw_globaleffect_ch2out(StatusPane* pane);
int st_drw_globaleffect_ch3out(StatusPane* pane);
int st_drw_globaleffect_ch4out(StatusPane* pane);
int st_drw_globaleffect_ch5out(StatusPane* pane);
int st_drw_globaleffect_ch6out(StatusPane* pane);
int st_drw_globaleffect_ch7out(StatusPane* pane);
int st_drw_globaleffect_ch8out(StatusPane* pane);
int st_drw_globaleffect_ch1out_e(StatusPane* pane);
int st_drw_globaleffect_ch2out_e(StatusPane* pane);
int st_drw_globaleffect_ch1out_dp(StatusPane* pane);
int st_drw_globaleffect_ch2out_dp(StatusPane* pane);
int st_drw_globaleffect_ch3out_dp(StatusPane* pane);
int st_drw_globaleffect_ch4out_dp(StatusPane* pane);
int st_drw_globaleffect_ch5out_dp(StatusPane* pane);
int st_drw_globaleffect_ch6out_dp(StatusPane* pane);
int st_drw_globaleffect_ch7out_dp(StatusPane* pane);
int st_drw_globaleffect_ch8out_dp(StatusPane* pane);

// ---- What the drawers work out, for their tests.

// Combine text and image code of a group of four channels from its SYS_Combine flags c[0..3]
// and its link K (SYS_CombineCh[2] or [6]); first is 1 or 5. The code's high nibble holds the
// first channel of each combine group, the low nibble the group size; two pairs give 0x52.
int GE_CombineCode4(const int c[4], int K, int first, char* text, int size);
// The same for two channels.
int GE_CombineCode2(int c1, int c2, int first, char* text, int size);

// The light/trail masks of `channels` channels whose Trail, KF Strobe and Wind slots (each
// followed by its Combine Process slot) start at base, base + 2 channels, base + 4 channels.
// Channel i gets bit 1 << i. windAlways: the wind check is made also after a trail or strobe.
struct GELightMasks {
    int effect, kinds, pre;
};
GELightMasks GE_LightMasks(const StatusPane* pane, int base, int channels, int windAlways);

// A priority value's channel: its number from the third character on; 0 when there is none.
int GE_PriorityChannel(const char* value);

// Forgets every remembered pane (tests).
void GE_ForgetPanes();
