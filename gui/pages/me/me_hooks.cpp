#include "pages/me/me_hooks.h"

#include <cmath>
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

int HSLtoRGB(int format, int* rgb, double hue, double sat, double lum)
{
    const double kr = format == 1 ? 0.299 : 0.2126, kb = format == 1 ? 0.114 : 0.0722;
    const double kg = 1 - kr - kb;
    // Colour-difference scales and the chroma of full green (Pb, Pr of R = B = 0, G = 1).
    const double sb = 2 * (1 - kb), sr = 2 * (1 - kr);
    const double full = std::hypot(kg / sb, kg / sr);
    if (hue > 180)
        hue -= 360;
    const double a = hue * M_PI / 180, c = sat / 100 * full, y = lum / 100;
    const double pb = c * std::cos(a), pr = c * std::sin(a);
    double ch[3];
    ch[0] = y + sr * pr;
    ch[2] = y + sb * pb;
    ch[1] = (y - kr * ch[0] - kb * ch[2]) / kg;
    // A channel that still rounds into 0 to 255 is legal: the table colours are given to 0.1.
    const double eps = 0.5 / 255;
    int legal = 0;
    unsigned out = 0;
    for (double v : ch) {
        if (v < -eps || v > 1 + eps)
            legal = -1;
        const double cl = v < 0 ? 0 : v > 1 ? 1 : v;
        out = out << 8 | (unsigned)std::lround(cl * 255);
    }
    if (rgb)
        *rgb = (int)out;
    return legal;
}
