#include "pages/me/me_hooks.h"

#include <cstdio>
#include <cstring>

#include "core/cmdtext.h"

int GL_ProcKeyRotationEnable[16];
int GL_ProcKeyRotationInfo[16];
int GL_ResizerTly_Rotation_up = 0;

int GL_ProcKey_Rotation(const char* path, const char* value)
{
    if (!path || !value)
        return -1;
    char copy[1024];
    snprintf(copy, sizeof copy, "%s", path);
    char* parts[4];
    if (SplitCmds(copy, parts, 4) < 4)
        return -1;
    static const char* const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
    int bank = -1;
    for (int b = 0; b < 4; ++b)
        if (strcmp(parts[0], kBanks[b]) == 0)
            bank = b;
    int key = -1;
    const char* k = parts[1];
    if ((strncmp(k, "Key", 3) == 0 || strncmp(k, "DSK", 3) == 0) && k[3] >= '1' && k[3] <= '4' && !k[4])
        key = k[3] - '1';
    if (bank < 0 || key < 0)
        return -1;

    int enable, axis;
    if (value[0] == 'X') {
        enable = 1, axis = 1;
    } else if (value[0] == 'Y') {
        enable = 1, axis = 2;
    } else if (strcmp(value, "Disable X") == 0) {
        enable = 0, axis = 1;
    } else if (strcmp(value, "Disable Y") == 0) {
        enable = 0, axis = 2;
    } else if (strcmp(value, "Not Select") == 0) {
        enable = 0, axis = 0;
    } else {
        return 0;
    }
    const int i = bank * 4 + key;
    if (GL_ProcKeyRotationEnable[i] != enable || GL_ProcKeyRotationInfo[i] != axis) {
        GL_ProcKeyRotationEnable[i] = enable;
        GL_ProcKeyRotationInfo[i] = axis;
        GL_ResizerTly_Rotation_up = 1;
    }
    return 0;
}
