#pragma once
// The switcher Config tab's sub-pages: User1-8 Config (0x73310004), Logical M/E Assign
// (0x73310005), FXU Config (0x73310006, two channels on model 256: 0x73310106), Side Flags
// (0x73310007), Switching Timing (0x73310008) and the 3D Config menu (0x73310009).
#include <cstdint>

#include "base/page.h"

enum {
    SWUSER_PAGE = 0x73310004,
    SWLOGME_PAGE = 0x73310005,
    SWFXU_PAGE = 0x73310006,
    SWFXU_E_PAGE = 0x73310106,
    SWSIDE_PAGE = 0x73310007,
    SWTIMING_PAGE = 0x73310008,
    SW3D_PAGE = 0x73310009,
    SWUSER_REGIONS = 69,
    SWSIDE_PAIRS = 128,
};

// ---- User1-8 Config
struct SwiUserConfRegion {
    char name[64];
    uint16_t code;
    uint16_t hidden;
};
// The region table (69 rows and the end row) and the two frame-memory processor codes that
// both stand for its "Frame Memory Proc" row.
extern const SwiUserConfRegion Swiuserconfregioninf[SWUSER_REGIONS + 1];
extern const SwiUserConfRegion Swiuserconfregion_fmem[3];
extern const char Userlist[9][10];
extern const char Userlcmd[9][10];
struct SwiUserConfRow {
    char no[64];
    char region[64];
    char user[64];
    uint16_t code;
};
// The edited copy and the tally copy; rows in use SwiUserConfRegionMax.
extern SwiUserConfRow SwiUserConf[SWUSER_REGIONS + 1];
extern SwiUserConfRow SwiUserConf_tly[SWUSER_REGIONS + 1];
extern int SwiUserConfRegionMax, SwiUserConfNowline;

// ---- Logical M/E Assign
struct LogicalMeAssignRow {
    char physical[16];
    char logical[10];
};
extern LogicalMeAssignRow LogicalMeAssignStatus[4];

// ---- FXU Config
struct SwiCnfFXURow {
    char bank[6];
    char ch[8][3];
};
extern SwiCnfFXURow SwiCnfFXU[4];
extern int SwiCnfChMax, SwiCnfFXUNowline;

// ---- Side Flags: aspect of each V/K pair; the selected block is kept between visits.
extern char SideFlags[SWSIDE_PAIRS][8];
extern int SideFlags_ListSel, SideFlags_ListNum;

extern const PageRecord PageRows_SwrConfigSub[];
