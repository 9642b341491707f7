// The operation set-up state other modules read.
#include "pages/opsetup/opsetup_hooks.h"

#include <cstring>

#include "util/runner.h"


int OpSetup_PstColMixFilTally(const char* path, const char* value)
{
    // A LOCAL path is turned away even when it contains the text, so the last accepted source
    // stays stored.
    if (!path || !value || !strstr(path, "@Preset Color Mix Fill") || strncmp(path, "LOCAL", 5) == 0)
        return 0;
    qlx_strncpy(GL_PstColMixFilStr, value, sizeof GL_PstColMixFilStr);
    return 1;
}
