#pragma once
// The change of page: the page manager's CreatePage with its tab, substitution and top-menu
// steps, and the top-menu rows.
#include "base/page.h"

extern TopMenuRow TopMenu[28];
// The program's page table (gui/tables).
extern PageRecord PageTable[];

int CreatePage(PageId id);
// Puts the page state back to its start values (tests, and nothing else).
void Page_ResetState();
// The page on screen subscribes again, its knob column and the top menu with it, as a fresh
// CreatePage of its id does (through GL_CreatePage, so after an open window or pane).
void Page_Resubscribe();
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
