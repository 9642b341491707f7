/*
 * Turns tally text into the shared state that the M/E pages and knob buttons read, and converts
 * hue, saturation and luminance to a screen colour. Both tally functions check the path before
 * they write globals; a rotation tally raises the redraw flag only when the stored state changes,
 * and leaves clearing it to the reader. The colour conversion keeps no state: it works out the
 * three channels, rounds them, judges them legal or not and then packs the bytes.
 */
#include "pages/me/me_hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "util/runner.h"
#include "widgets/pagekit.h"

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
    const int bank = MeBankOf(parts[0]), key = MeKeyOf(parts[1]);
    if (bank < 0 || key < 0)
        return -1;

    int enable, axis;
    // One letter decides here, so any text starting with X or Y enables that axis; the other three
    // values must match whole, and an unknown one leaves the state alone.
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
    // PGM/PST (3) with DSK2 (1) gives 3 * 4 + 1 = 13.
    const int i = bank * 4 + key;
    if (GL_ProcKeyRotationEnable[i] != enable || GL_ProcKeyRotationInfo[i] != axis) {
        GL_ProcKeyRotationEnable[i] = enable;
        GL_ProcKeyRotationInfo[i] = axis;
        GL_ResizerTly_Rotation_up = 1;
    }
    return 0;
}

namespace {
// Chroma factor of saturation 100 % for each standard (0 HD, 1 SD), and the luminance weights.
const double cmax[2] = {1.191317801, 1.067773772};
const double kKr[2] = {0.2126, 0.299}, kKg[2] = {0.7152, 0.587}, kKb[2] = {0.0722, 0.114};

// To hundredths: 0.005 added, the fraction cut toward zero (so -0.0149 still gives 0).
double hundredths(double x)
{
    // Far outside any colour the result is the same; the bound keeps the cut defined.
    x = std::min(std::max(x, -100.0), 100.0);
    return (double)(long)((x + 0.005) * 100) / 100;
}

int byteOf(double x, int top)
{
    const long v = (long)(x * 255);
    return v < 0 ? 0 : v > top ? top : (int)v;
}
}  // namespace

int HSLtoRGB(int format, int* rgb, double hue, double sat, double lum)
{
    if (!std::isfinite(hue) || !std::isfinite(sat) || !std::isfinite(lum)) {
        if (rgb)
            *rgb = 0;
        return -1;
    }
    const int s = format == 1 ? 1 : 0;
    const double kr = kKr[s], kg = kKg[s], kb = kKb[s];
    if (hue >= 180)
        hue -= 360;
    const double a = hue * 3.14159 / 180;
    const double k = cmax[s] * sat / 100, y = lum / 100;
    const double u = k * std::cos(a), v = k * std::sin(a);
    const double r = hundredths(y + (1 - kr) * v);
    const double b = hundredths(y + (1 - kb) * u);
    // Green follows from the luminance, which is the weighted sum of the three channels: what red
    // and blue add is taken off and divided by green's weight.
    const double g = hundredths(y - (kr * (1 - kr) / kg) * v - (kb * (1 - kb) / kg) * u);
    const int legal = (r < 0 || r > 1 || g < 0 || g > 1 || b < 0 || b > 1) ? -1 : 0;
    // Blue stops one short of full scale.
    if (rgb)
        *rgb = byteOf(r, 255) << 16 | byteOf(g, 255) << 8 | byteOf(b, 254);
    return legal;
}

int Me_PstColMixFilTally(const char* path, const char* value)
{
    if (!path || !value || !strstr(path, "@Preset Color Mix Fill") || strncmp(path, "LOCAL", 5) == 0)
        return 0;
    qlx_strncpy(GL_PstColMixFilStr, value, sizeof GL_PstColMixFilStr);
    return 1;
}
