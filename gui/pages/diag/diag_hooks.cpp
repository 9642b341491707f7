// The debug object of the engineering menu page; the page itself lands with the service pages.
#include "pages/diag/diag_hooks.h"

int Debug_Create() { return 0; }
int Debug_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
