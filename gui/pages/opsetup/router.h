#pragma once
// The Router Control pages: the first 64 destination buttons of the panel's aux bus router
// control with their names, protection and routed source, the active level button, and the
// Change Xpt page that makes a crosspoint from a destination and a source button. Everything
// shown arrives as tallies; every change leaves as a text command.
#include <cstdint>

#define RTR_DEST_MAX 128
#define RTR_SRC_MAX 128
#define RTR_TABLES 5
#define RTR_ADDR_MAX 1024
#define RTR_SHOWN 64
#define RTR_NAME 18  // 17 characters and the end

struct RtrDestRecord {
    int32_t table;    // source table 0 to 4
    int32_t address;  // router destination 1 to 1024, 0 none yet
    int32_t inhibit;
    int32_t protect;
};
struct RtrSrcRecord {
    int32_t address;  // router source 1 to 1024, 0 none yet
    int32_t inhibit;
};
struct RtrNamePair {
    char dest[RTR_NAME];
    char src[RTR_NAME];
};
struct RtrListRow {
    char number[4];
    char dest[RTR_NAME];
    char src[RTR_NAME];
    int32_t protect;
};
// A Change Xpt button: top, left, right, bottom.
struct RtrRect {
    int32_t top, left, right, bottom;
};

extern RtrDestRecord RtrAssignDest[RTR_DEST_MAX];
extern RtrSrcRecord RtrAssignSrc[RTR_TABLES][RTR_SRC_MAX];
extern RtrNamePair RtrAssignList_Def[RTR_ADDR_MAX];
extern RtrNamePair RtrAssignList_tally[RTR_SHOWN];
extern char RtrBtnTallySrc[RTR_TABLES][RTR_SRC_MAX][RTR_NAME];
extern RtrListRow RtrDest2Src_NameList[RTR_SHOWN];
extern uint32_t L_aux_assign_level[4];
extern char level_info_ch[4][9];
extern int LblBtnAssignLevel;
extern int st_dest_select, st_dest_sel_class;
extern int st_src_select[RTR_SHOWN], st_src_select_class[RTR_SHOWN];
extern int RouterTblAddFlag[RTR_TABLES];
extern int btn_name_draw_type;
extern int btn_push_draw_btn, btn_push_draw_cnt;
extern int btn_dsp_draw_f, rtr_list_draw_f;
extern const char* const RouterDestLockStr[2];
// 16 destination buttons, then 24 source buttons.
extern const RtrRect RTR_BtnRect[40];

// The caption of a name fitted to a Change Xpt button by the name style (0 eight characters
// in two lines of four, 1 two characters, 2 four characters); "|" is a line break. Writes
// the font to *font (9 for the short forms). out holds at least 12.
void Router_FitName(const char* name, int style, char* out, int* font);
// The state as at program start (tests).
void Router_ResetState();
