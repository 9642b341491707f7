// The hidden service page 2953 "HSL to RGB": Color Bkgd 1's flat matte converted to screen
// colours with both standards while the operator turns its three knobs; leaving the page puts
// back the colour it had when the page was entered.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/me/me_hooks.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/rows.h"

#define FLAT "Color Bkgd@Color Bkgd1@Matte@Flat Color@"
namespace {
KnobDef nb_colbkgd[] = {
    NB_HSL_ROWS(0x01, FLAT),
    NB_END,
};
// Component order: luminance, saturation, hue.
const char* const kPaths[3] = {FLAT "Luminance", FLAT "Saturation", FLAT "Hue"};

double bkgdcol[3];     // as last reported
double bkgdcolbak[3];  // the first value reported after entry
int bkgdcolent[3];     // a first value has arrived
int col, col2;         // HD and SD results, 0xRRGGBB
int ret_hd, ret_sd;
int drwColBkgd;

// A whole finite number, else false (the value is ignored).
bool number(const char* text, double* out)
{
    char* end = nullptr;
    const double v = strtod(text, &end);
    if (end == text || *end || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

void tally(const char* path, const char* value)
{
    for (int c = 0; c < 3; ++c) {
        if (strcmp(path, kPaths[c]) != 0)
            continue;
        double v;
        if (!number(value, &v))
            return;
        // The first value always draws: the fields start blank, whatever it is.
        const bool first = !bkgdcolent[c];
        if (first) {
            bkgdcolbak[c] = v;
            bkgdcolent[c] = 1;
        }
        if (first || v != bkgdcol[c]) {
            bkgdcol[c] = v;
            ret_hd = HSLtoRGB(0, &col, bkgdcol[2], bkgdcol[1], bkgdcol[0]);
            ret_sd = HSLtoRGB(1, &col2, bkgdcol[2], bkgdcol[1], bkgdcol[0]);
            drwColBkgd = 1;
        }
        return;
    }
}

void drawResult(int x, const char* standard, int rgb, int ret)
{
    char text[64];
    snprintf(text, sizeof text, "RGB(%s) %02x, %02x, %02x%s", standard, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF,
             rgb & 0xFF, ret == -1 ? " - Illegal Color" : "");
    TDL_FillRect(x, 394, x + 250, 406, 0x100e18);
    TDL_SymbolW(x, 394, 250, text, 3, 0xffffff);
}

void draw()
{
    TDL_FillRect(110, 90, 400, 390, (unsigned)col);
    TDL_FillRect(410, 90, 690, 390, (unsigned)col2);
    drawResult(114, "HD", col, ret_hd);
    drawResult(414, "SD", col2, ret_sd);
    TDL_UpdateRect(110, 90, 690, 406);
}

int pc_colbkgd_create(int on)
{
    if (on) {
        memset(bkgdcol, 0, sizeof bkgdcol);
        memset(bkgdcolent, 0, sizeof bkgdcolent);
        drwColBkgd = 0;
        return 0;
    }
    for (int c = 0; c < 3; ++c)
        if (bkgdcolent[c])
            Net_SendCommandFormat("put %s#%.2f", kPaths[c], bkgdcolbak[c]);
    memset(bkgdcolent, 0, sizeof bkgdcolent);
    return 1;
}

int pc_colbkgd_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx) {
        tally((const char*)ax, (const char*)bx);
    } else if (type == MSG_TICK && drwColBkgd) {
        draw();
        drwColBkgd = 0;
    }
    return 0;
}
}  // namespace
#undef FLAT

ButtonDef bt_colbkgd[] = {
    BT_ROW(49, "HSL\n   to\n    RGB", nullptr, BTT_KNOB_TARGET, BT_RECT(112, 448, 196, 513), BT_NORMAL, nb_colbkgd,
           0, nullptr),
    BT_END,
};

ProcDef pc_colbkgd = {pc_colbkgd_proc, pc_colbkgd_create};

const PageRecord PageRows_HslTest[] = {
    PAGE_ROW(0x29530000, PAGE_NAMES("HSL to RGB"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_BT, bt_colbkgd, 0),
                        PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, &pc_colbkgd, 0))),
    PAGE_ROWS_END,
};
