#pragma once
// Pages: the page records, the page on screen, the object types and the two navigation
// histories. The change of page is the application floor's (app/page.h).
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
extern PageRecord* Page;
extern PageId GL_NowPage, GL_PrevPage;
extern const char* const* GL_NowTree;
extern PageId GL_CreatePage;
// The page on screen is made again on a coming pass (a change under it: a setting, a folder, an
// effects unit), unless another page is asked for already: that one is made from the new state
// anyway, and the operator's request for it is not lost. Nothing while no page is on screen.
void Page_AskAgain();
extern int OmoteFlag, OmoteChange;
extern PageId GL_OmoteNowPage, GL_OmotePrevPage, GL_UraNowPage, GL_UraPrevPage;
extern char NowTopMenu[256];
extern PageId Omote_History[HISTORY_MAX], Ura_History[HISTORY_MAX];
extern int Omote_History_NowPtr, Omote_History_MaxPtr, Ura_History_NowPtr, Ura_History_MaxPtr;

// Rows actually searched: the program's table, which the composition root installs, unless a
// test installs its own (null puts the program's table back).
extern PageRecord* PageTableRows;
void Page_InstallTable(PageRecord* rows);
void Page_SetTable(PageRecord* rows);

int IsObjetype(int type);
int IsUserPages(PageId id);
// The pages IsUserPages keeps out of the histories, 0 at the end.
extern const PageId Page_NotUserPages[];
int32_t Page_GetKnobAssign();
int Page_SetKnobAssign(int32_t buttonId);

// Histories: front = 1 for Omote_History, 0 for Ura_History. PageHistory_Push adds a page to
// the history of the side shown (a page equal to the newest entry is not added again).
void PageHistory_Push(PageId id);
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
// The page manager's search of the table (SearchPageTable: the remaps and refusals of the
// installation, the screen saver ended), for the floors below it; null answers no page.
extern PageRecord* (*Page_SearchHook)(PageId id);

// The composition root registers every type's row at start.
void Object_Register(int type, const ObjectFuncs& funcs);
// The row of a type (all null until registered), null for a type that does not exist.
const ObjectFuncs* Object_Funcs(int type);
// The types whose rank (&ObjectFuncs::teardown or &ObjectFuncs::wheel) is set, in rank order,
// into types (OBJ_TYPE_MAX entries at most). Their count.
int Object_TypesInOrder(int ObjectFuncs::*rank, int* types);
