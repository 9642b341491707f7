#pragma once
// The External Bus Link page group: the panel's 64 links from a master bus to a destination of
// an external router's link matrix, the 8 link matrices (windows of 128 Z-Bus sources and
// destinations) and the name tables the pages show. The pages keep no edited copy: each set
// button sends the whole reported row with the one value chosen, and the tables change when the
// daemon's tally comes back. The only pending edit is the matrix of the External Bus Link page's
// current link, chosen with knob 2 and marked yellow until its tally arrives.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    BUSLINK_TEXT = 64,          // width of every text field, NUL included
    BUSLINK_MASTERS = 128,
    BUSLINK_ZBUS = 1024,
    BUSLINK_LINKS = 64,
    BUSLINK_LINK_FIELDS = 5,    // link, matrix, master bus, linked destination, fifth field
    BUSLINK_MATRICES = 8,
    BUSLINK_MATRIX_FIELDS = 4,  // matrix, source start, destination start, level
    BUSLINK_WINDOW = 128,       // sources and destinations of a matrix window
    BUSLINK_START_MAX = 897,    // a window ends at 1024 at most
    BUSLINK_PAGE = 0x73210003,
    BUSLINK_MATRIXADJ_PAGE = 0x73210004,
    BUSLINK_BUSADJ_PAGE = 0x73210006,
};

// A row of a name table: its number text and its name.
struct BuslinkName {
    char no[BUSLINK_TEXT];
    char name[BUSLINK_TEXT];
};

extern BuslinkName Buslink_MasterBusName[BUSLINK_MASTERS];
extern BuslinkName Buslink_SrcName[BUSLINK_ZBUS];
extern BuslinkName Buslink_DstName[BUSLINK_ZBUS];
extern char Buslink_LinkSt[BUSLINK_LINKS][BUSLINK_LINK_FIELDS][BUSLINK_TEXT];
extern char Buslink_Matrix[BUSLINK_MATRICES][BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT];
// The last reported matrix of each link: what the pending edit is compared with.
extern char Dmatrix[BUSLINK_LINKS][BUSLINK_TEXT];
// The current link of the External Bus Link list (0 to 63), shared by the group's pages.
extern int PanConExtNowline;
extern const char PanConExtPagepath[];

// ---- What every page of the group shares.
// The name tables from the bus-name tables, and each link row's number (done on each entry).
void buslink_set_busname();
void buslink_init1();
// The name of the master bus whose number text is given: "Undefined" for 0; null for another
// number or a text that does not begin with a digit.
const char* buslink_get_masterbusname(const char* text);
// The number text or the name of the Z-Bus source (destination) at window position pos of
// matrix matrix (both texts); null when either text or the matrix's start does not hold one.
const char* buslink_get_srcno(const char* pos, const char* matrix);
const char* buslink_get_srcname(const char* pos, const char* matrix);
const char* buslink_get_dstno(const char* pos, const char* matrix);
const char* buslink_get_dstname(const char* pos, const char* matrix);
// The number a text holds when it begins with a digit and is above 0, else 0.
int buslink_cmdvar_rangechk(const char* text);
// Link row link shown in list row row of a five-column link list; matrix row matrix in row 0
// of the six-column matrix list.
void buslink_link_listdisp(int list, int link, int row);
void buslink_matrix_listdisp(int list, int matrix);
// A link (matrix) row tally stored: the link (matrix) number 1 to 64 (1 to 8), 0 when the tally
// is another item, has another field count or a number out of range.
int buslink_link_tally(const char* path, const char* value);
int buslink_matrix_tally(const char* path, const char* value);
// Tallies no page of the group looks at: the local buttons' and the knobs'.
bool buslink_ignored(const char* path);

extern ListDef ls_engsetup_panel_config_extbuslink[];
extern ButtonDef bt_engsetup_panel_config_extbuslink[];
extern KnobDef nb_engsetup_panel_config_extbuslink[];
extern KnobDef nb_engsetup_panel_config_extbuslink2[];
extern ProcDef pc_engsetup_panel_config_extbuslink;
