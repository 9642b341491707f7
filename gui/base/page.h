#pragma once
// Pages: the static page table, the change of page and the two navigation histories.
#include <cstdint>

#include "base/message.h"

typedef uint32_t PageId;

enum ObjectType {
    OBJ_BA = 1,   // page frame
    OBJ_BT = 2,   // buttons
    OBJ_HF = 3,   // bottom tab folder
    OBJ_VF = 4,   // left tab folder
    OBJ_NB = 5,   // knob column
    OBJ_PS = 6,   // wipe pattern selector
    OBJ_LS = 7,   // lists
    OBJ_PC = 8,   // page procedure
    OBJ_KF = 9,   // key-frame regions
    OBJ_ST = 10,  // status panes
    OBJ_DW = 11,  // effects-unit wipe pattern selector
    OBJ_FM = 12,  // frame memory
    OBJ_KP = 13,  // key-frame path list
    OBJ_DEBUG = 14,
    OBJ_ERR = 15,
    OBJ_FM2 = 16, // frame memory with folders
};
#define OBJ_TYPE_MAX 16

struct ObjectSlot {
    int32_t type;      // ObjectType; 0 or below ends the slot list
    void* definition;  // the object's definition table
    int32_t argument;  // meaning defined by the object type
};

struct PageRecord {
    PageId id;              // 0xFFFFFFFF ends the table
    const char* names[8];   // menu path, one name a level, null beyond the path
    ObjectSlot slots[8];
    int32_t knob_assign;    // button owning the knob column, kept between visits
};

#define PAGE_END 0xFFFFFFFFu
#define HISTORY_MAX 50

struct TopMenuRow {
    const char* name;
    PageId page;  // the page last shown in this menu
};

// The table and the page on screen.
extern PageRecord PageTable[];
extern PageRecord* Page;
extern PageId GL_NowPage, GL_PrevPage;
extern const char* const* GL_NowTree;
extern PageId GL_CreatePage;
extern int OmoteFlag, OmoteChange;
extern PageId GL_OmoteNowPage, GL_OmotePrevPage, GL_UraNowPage, GL_UraPrevPage;
extern char NowTopMenu[256];
extern PageId Omote_History[HISTORY_MAX], Ura_History[HISTORY_MAX];
extern int Omote_History_NowPtr, Omote_History_MaxPtr, Ura_History_NowPtr, Ura_History_MaxPtr;
extern TopMenuRow TopMenu[28];

// Rows actually searched; PageTable unless a test installs its own table.
extern PageRecord* PageTableRows;
void Page_SetTable(PageRecord* rows);
// Puts the page state back to its start values (tests, and nothing else).
void Page_ResetState();

int CreatePage(PageId id);
int IsObjetype(int type);
int IsUserPages(PageId id);
// The page on screen subscribes again, its knob column and the top menu with it, as a fresh
// CreatePage of its id does (through GL_CreatePage, so after an open window or pane).
void Page_Resubscribe();
int32_t Page_GetKnobAssign();
int Page_SetKnobAssign(int32_t buttonId);
// Row of TopMenu a page belongs to, -1 for none.
int TopMenu_RowOf(PageId id);
// The panel answers kw4's "set TopMenu#<name>" with the same TopMenu tally, which can arrive
// after kw4 has moved on to another menu. TopMenu_NoteSet remembers a name kw4 set; TopMenu_OwnEcho
// says 1 for a tally naming one set within the last two seconds (every one set before it is then
// taken as answered; the name itself stays, as the panel sends it once more for the subscription):
// it is not an operator's choice. TopMenu_ForgetEchoes drops the waiting names (a new daemon, a
// new start).
void TopMenu_NoteSet(const char* name);
int TopMenu_OwnEcho(const char* name);
void TopMenu_ForgetEchoes();

// Histories: front = 1 for Omote_History, 0 for Ura_History.
int IsTopHistory(int front);
int IsLastHistory(int front);
int HistoryBack(int front);
int HistoryFwd(int front);
PageId GetHistoryBack(int front);
PageId GetHistoryFwd(int front);

// The object types: one row a type, from which the creation of a page's slots, the teardown of
// a page and the wheel conversions all take their functions and their order.
typedef int (*ObjectCreateFn)(void* definition, int argument);
// Moves a wheel click (x, y, SDL button 4 or 5) onto a scroll arrow of the object: 1 when the
// point was over the object and moved, else 0.
typedef int (*WheelConv)(int16_t* x, int16_t* y, int button);
struct ObjectFuncs {
    ObjectCreateFn create;  // with a null definition destroys the object's set
    MessageProc proc;
    int teardown;           // place in the teardown of a page, 1 first; 0 takes no part
    int wheel;              // place among the wheel conversions, 1 first; 0 for none
    WheelConv conv;         // the object's wheel conversion, null for none
};
// The row of a type, null for a type that does not exist.
const ObjectFuncs* Object_Funcs(int type);
// The types whose rank (&ObjectFuncs::teardown or &ObjectFuncs::wheel) is set, in rank order,
// into types (OBJ_TYPE_MAX entries at most). Their count.
int Object_TypesInOrder(int ObjectFuncs::*rank, int* types);
