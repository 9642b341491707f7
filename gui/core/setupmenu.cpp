// Placeholder until the setup menu table lands.
#include "core/setupmenu.h"

int setupmenu_init() { return 0; }
