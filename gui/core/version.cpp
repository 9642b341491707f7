// Placeholder until the version information lands.
#include "core/version.h"

int GetMenuDetailInfo() { return 0; }
