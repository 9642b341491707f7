// The key-frame path list: rows of parameter groups with their path types and spline values.
#include "widgets/kp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/runner.h"

// Builds rows from a page's table, subscribes their daemon paths and paints the rows in view.
// KP_Create fills KFPath for the reference model; after that KP_Proc drives the list: a tally
// stores a value and flags its row, and the next tick paints flagged rows. A type chosen in the
// selection window is just sent as a put command, so a cell changes when a tally brings the value.
// Topline turns a list index into a screen place, and Nowline is the row that the knobs and the
// type choices act on.
KFPathRecord KFPath[KP_ROWS_MAX + 1];
int KFPathMax = 0, Topline = 0, Nowline = -1, KnobCreated = 0, IsScrollbar = 0;
const char* const XptTypeStr[2] = {"Enable", "Disable"};
const char* const HueTypeStr[6] = {"Off", "Step", "CW", "CCW", "Long", "Short"};
const char* const CurveTypeStr[5] = {"Off", "Step", "Linear", "S-Curve", "Spline"};
// The daemon's curve rows scale these from -4 to 4.
KnobDef nb_kf_path_curve_spline[] = {
    {1, "Tens", NBF_2DEC, -4, 4, "", 0},
    {2, "Bias", NBF_2DEC, -4, 4, "", 0},
    {3, "Cont", NBF_2DEC, -4, 4, "", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {
const unsigned kWhite = 0xFFFFFF, kCyan = 0x00FFFF, kOrange = 0xE48B1B, kEmptyCell = 0x05080C;
const int kPressMs = 150;

// Takes the place on the screen, not the list index: place 0 starts at 120 and place 8 at 480,
// ending at 524.
int rowTop(int r) { return 120 + 45 * r; }

// The model entry of the reference effects-unit group: -1 when no unit is the reference.
int referenceModel()
{
    // The low four bits win when both groups are set: 0x11 and 0x01 give entry 0, 0x10 gives entry
    // 1.
    const int ref = SYS_FXUReference & 0xFF;
    if (ref & 0x0F)
        return GL_FxuModel[0];
    if (ref & 0xF0)
        return GL_FxuModel[1];
    return -1;
}

// True drops the row. "%" and "|" are opposites, so a table can hold two alternative records of
// which one survives for any model.
bool filteredOut(char mark, int model)
{
    switch (mark) {
    case '!': return model == 0 || model == 4 || model == 5;
    case '#': return model == 0;
    case '%': return model == 5;
    case '|': return model != 5;
    default: return false;
    }
}

// Must list the same characters as filteredOut; a mark missing here would filter the row but stay
// visible in its caption.
bool isFilter(char c) { return c == '!' || c == '#' || c == '%' || c == '|'; }

// "add"/"remove" lines of a row's paths.
void subscribe(const KFPathRecord& k, const char* verb)
{
    // The prefix was resolved when the list was built, so "remove" names the same paths that "add"
    // did.
    if (k.has_xpt)
        Net_SendCommandFormat("%s %sXpt", verb, k.prefix);
    if (k.has_hue)
        Net_SendCommandFormat("%s %sHue", verb, k.prefix);
    if (k.has_curve)
        for (const char* p : {"Curve", "Curve@Spline@Tens", "Curve@Spline@Bias", "Curve@Spline@Cont"})
            Net_SendCommandFormat("%s %s%s", verb, k.prefix, p);
}

void drawHeader()
{
    TDL_FillRectS(99, 75, 650, 114, 0x003241);
    const struct {
        int x;
        const char* text;
    } titles[] = {{150, "Xpt"}, {240, "Hue"}, {325, "Curve"}, {390, "Tens"}, {440, "Bias"}, {490, "Cont"}};
    for (const auto& t : titles)
        TDL_SymbolS(t.x, 90, t.text, 4, kWhite);
    TDL_UpdateRect(99, 75, 650, 114);
}

void edges(int x1, int y1, int x2, int y2, unsigned topLeft, unsigned bottomRight)
{
    // The second pair is drawn last and so owns the two shared corners, top right and bottom left.
    TDL_LineHS(x1, y1, x2 - x1 + 1, topLeft);
    TDL_LineVS(x1, y1, y2 - y1 + 1, topLeft);
    TDL_LineHS(x1, y2, x2 - x1 + 1, bottomRight);
    TDL_LineVS(x2, y1, y2 - y1 + 1, bottomRight);
}

// A type cell: the image of the index, the empty cell for none, darkened when told.
void drawCell(int x, int y0, SDL_Surface* const* images, int count, int index, bool dark)
{
    // An index of -1, one beyond the table and a null image all end in the empty cell.
    if (index >= 0 && index < count && images[index])
        TDL_PutS(x, y0 + 4, images[index]);
    else
        TDL_FillRectS(x, y0 + 4, x + 47, y0 + 39, kEmptyCell);
    // Blends over what was just drawn, so it has to come after the image.
    if (dark)
        TDL_FillRectAS(x, y0 + 4, x + 47, y0 + 39, 0x000000, 180);
}

void drawRow(int i)
{
    KFPathRecord& k = KFPath[i];
    const int r = i - Topline;
    // A row out of view returns with its redraw flag still set, so a tally that arrives while it
    // is scrolled away is painted once it shows.
    if (r < 0 || r >= KP_VISIBLE || i >= KFPathMax)
        return;
    const int y0 = rowTop(r);
    const bool current = i == Nowline;
    if (k.jump_page && !k.pushed) {
        TDL_FillRectS(4, y0 + 2, 92, y0 + 43, 0x45425B);
        edges(4, y0 + 2, 92, y0 + 43, 0x786C7B, 0x141221);
    } else {
        TDL_FillRectS(4, y0 + 2, 92, y0 + 43, k.pushed ? 0xB4BEC8 : 0x323049);
        edges(4, y0 + 2, 92, y0 + 43, 0x1E1C35, 0x645871);
    }
    // Lines shrinking from 6 pixels to 1 on both sides of y0 + 33 form a triangle. In row 0 the
    // right ends stay fixed and it points left; in the others the left ends do and it points
    // right.
    if (k.jump_page)
        for (int j = 0; j <= 5; ++j) {
            const int x = i == 0 ? 82 + j : 82;
            const unsigned c = i == 0 ? kOrange : kWhite;
            TDL_LineHS(x, y0 + 33 - j, 6 - j, c);
            TDL_LineHS(x, y0 + 33 + j, 6 - j, c);
        }
    const unsigned captionColour = k.pushed ? 0x000000 : current ? kCyan : i == 0 ? kOrange : kWhite;
    TDL_SymbolS(10, y0 + 11, k.caption, 3, captionColour);
    TDL_FillRectS(99, y0, 650, y0 + 44, current ? 0x001446 : (r % 2) ? 0x100E18 : 0x000000);
    // Darkening follows the curve type: "Off" (0) dims the crosspoint, "Off" or "Step" (1) dims
    // the hue. An untallied curve (-1) dims neither.
    if (k.has_xpt)
        drawCell(140, y0, G_PATH_xpt, 2, k.xpt, k.curve == 0);
    if (k.has_hue)
        drawCell(230, y0, G_PATH_hue, 6, k.hue, k.curve == 0 || k.curve == 1);
    if (k.has_curve) {
        drawCell(320, y0, G_PATH_curve, 5, k.curve, false);
        // Index 4 is "Spline" in CurveTypeStr. With another curve type the three numbers stay
        // stored but are not shown.
        if (k.curve == 4) {
            char text[32];
            const double values[3] = {k.tens, k.bias, k.cont};
            for (int v = 0; v < 3; ++v) {
                snprintf(text, sizeof text, "%5.2f", values[v]);
                TDL_SymbolS(390 + 50 * v, y0 + 18, text, 5, current ? kCyan : kWhite);
            }
        }
    }
    TDL_UpdateRect(0, y0, 650, y0 + 44);
    k.redraw = 0;
}

void redrawAll()
{
    for (int i = 0; i < KFPathMax; ++i)
        KFPath[i].redraw = 1;
}

// The knob column for the row: blank for a row without spline knobs, else the three knobs
// bound to its paths.
void selectBody(int i)
{
    // The old row is flagged before Nowline moves; otherwise it would keep its highlight.
    if (Nowline >= 0 && Nowline < KFPathMax)
        KFPath[Nowline].redraw = 1;
    Nowline = i;
    KFPathRecord& k = KFPath[i];
    k.redraw = 1;
    if (k.variant != 0) {
        NB_CreateBlank();
        // The blank column has replaced the knobs, so the next spline row must create them again.
        KnobCreated = 0;
    } else {
        // Going from one spline row to another keeps the knobs and just binds them to new paths.
        if (!KnobCreated) {
            NB_Create_NoAdd(nb_kf_path_curve_spline, "Spline\nCurve");
            KnobCreated = 1;
        }
        const char* names[3] = {"Tens", "Bias", "Cont"};
        const double values[3] = {k.tens, k.bias, k.cont};
        for (int n = 0; n < 3; ++n) {
            // Knob numbers 1 to 3 follow the order of nb_kf_path_curve_spline, so this name list
            // must keep that order too.
            const std::string path = std::string(k.prefix) + "Curve@Spline@" + names[n];
            NB_SetCommand_NoAdd(n + 1, path.c_str());
            NB_SetVar(n + 1, values[n]);
        }
    }
    RefreshScreen();
}

void touch(int x, int y)
{
    for (int r = 0; r < KP_VISIBLE; ++r) {
        const int i = Topline + r, y0 = rowTop(r);
        // Rows touch without gap or overlap (y0 to y0 + 44, the next from y0 + 45), so one row at
        // most matches and the loop can return after it.
        if (i >= KFPathMax || y < y0 || y > y0 + 44)
            continue;
        KFPathRecord& k = KFPath[i];
        // The window opens below the row while there is room, else above: place 4 gives 345, place
        // 5 would give 390 and gets 195.
        const int wy = 45 * r + 165 > 350 ? 45 * r - 30 : 45 * r + 165;
        if (x >= 4 && x <= 92 && k.jump_page) {
            GL_CreatePage = k.jump_page;
            k.pushed = 1;
            // Painted here instead of flagged, since the delay follows within the same call.
            drawRow(i);
            Kw4_Delay(kPressMs);  // so that the pressed look shows before the page goes
        }
        // Runs before a window opens, because pathSelected applies the answer to Nowline.
        if (x >= 100 && x <= 629)
            selectBody(i);
        if (x >= 140 && x <= 187 && k.has_xpt)
            CreateWindow(WIN_KFSELECT, "Xpt Type", 160, wy, 0, k.xpt);
        if (x >= 230 && x <= 277 && k.has_hue)
            CreateWindow(WIN_KFSELECT, "Hue Type", 250, wy, 1, k.hue - 2);
        // Variants 0 to 3 become window kinds 2 to 5, all of which pathSelected treats as curve.
        if (x >= 320 && x <= 367 && k.has_curve)
            CreateWindow(WIN_KFSELECT, "Curve Type", 340, wy, k.variant + 2, k.curve);
        return;
    }
}

int indexIn(const char* const* table, int count, const char* value)
{
    for (int n = 0; n < count; ++n)
        if (strcmp(table[n], value) == 0)
            return n;
    return -1;
}

// All rows are tried, so rows sharing a prefix are all updated. The rest of the path must match
// exactly: a prefix that merely begins another row's path leaves an unknown rest and the row is
// skipped.
void tally(const char* path, const char* value)
{
    if (!path || !value)
        return;
    for (int i = 0; i < KFPathMax; ++i) {
        KFPathRecord& k = KFPath[i];
        const size_t n = strlen(k.prefix);
        if (strncmp(path, k.prefix, n) != 0)
            continue;
        const char* rest = path + n;
        if (!strcmp(rest, "Xpt"))
            k.xpt = indexIn(XptTypeStr, 2, value);
        else if (!strcmp(rest, "Hue"))
            k.hue = indexIn(HueTypeStr, 6, value);
        else if (!strcmp(rest, "Curve"))
            k.curve = indexIn(CurveTypeStr, 5, value);
        else if (!strcmp(rest, "Curve@Spline@Tens"))
            k.tens = strtod(value, nullptr);
        else if (!strcmp(rest, "Curve@Spline@Bias"))
            k.bias = strtod(value, nullptr);
        else if (!strcmp(rest, "Curve@Spline@Cont"))
            k.cont = strtod(value, nullptr);
        else
            continue;
        k.redraw = 1;
    }
}

void pathSelected(int kind, int index)
{
    if (Nowline < 0 || Nowline >= KFPathMax)
        return;
    const KFPathRecord& k = KFPath[Nowline];
    // Each curve variant reads the index against the full table, so index 2 means "Linear"
    // whichever choices were offered.
    const char* const* table = kind == 0 ? XptTypeStr : kind == 1 ? HueTypeStr : CurveTypeStr;
    const int count = kind == 0 ? 2 : kind == 1 ? 6 : 5;
    const char* what = kind == 0 ? "Xpt" : kind == 1 ? "Hue" : "Curve";
    if (index < 0 || index >= count)
        return;
    // For example, kind 1 with index 2 sends "put", the row's prefix and "Hue#CW". The record is
    // left alone until the tally.
    Net_SendCommandFormat("put %s%s#%s", k.prefix, what, table[index]);
}

void scroll(int kind, int value)
{
    // Kind 0 brings the given row to the middle: value 20 gives Topline 16, the fifth of the
    // places 16 to 24. Other kinds add the value as a step.
    if (kind == 0)
        Topline = value - 4;
    else
        Topline += value;
    // The upper limit comes first: with 5 rows it gives -4, which the next test lifts to 0.
    if (Topline > KFPathMax - KP_VISIBLE)
        Topline = KFPathMax - KP_VISIBLE;
    if (Topline < 0)
        Topline = 0;
    SB_SetPosition(0, Topline, KP_VISIBLE, KFPathMax);
    redrawAll();
}
}  // namespace

int KP_Create(void* definition, int)
{
    if (!definition) {
        // Has to run before KFPathMax is cleared, which bounds the loop.
        for (int i = 0; i < KFPathMax; ++i)
            subscribe(KFPath[i], "remove");
        KFPathMax = 0;
        KFPath[0].caption = nullptr;
        Nowline = -1;
        IsScrollbar = 0;  // CreatePage closes the bar itself
        return 1;
    }
    // Emptied before the model is looked up, so a return without a reference leaves no rows to
    // paint, touch or tally.
    IsScrollbar = 0;
    KFPathMax = 0;
    KFPath[0].caption = nullptr;
    const int model = referenceModel();
    if (model < 0)
        return 0;
    int n = 0;
    // Stops at KP_ROWS_MAX records; the array has one place more for the null caption that ends
    // the list.
    for (const KFPathDef* d = static_cast<const KFPathDef*>(definition); d->caption && n < KP_ROWS_MAX; ++d) {
        const char mark = d->caption[0];
        if (filteredOut(mark, model))
            continue;
        KFPathRecord& k = KFPath[n++];
        // Points into the table's text, so the definition must outlive the list.
        k.caption = isFilter(mark) ? d->caption + 1 : d->caption;
        k.has_xpt = d->has_xpt;
        k.has_hue = d->has_hue;
        k.has_curve = d->has_curve;
        k.variant = d->variant;
        k.jump_page = d->jump_page;
        DecodeCommand(k.prefix, d->prefix ? d->prefix : "", sizeof k.prefix);
        k.xpt = k.hue = k.curve = -1;
        k.tens = k.bias = k.cont = 0;
        k.redraw = 1;
        k.pushed = 0;
    }
    KFPath[n].caption = nullptr;
    KFPathMax = n;
    Topline = 0;
    Nowline = -1;
    KnobCreated = 0;
    drawHeader();
    CreateScrollBar(0, 653, 75, 450);
    IsScrollbar = 1;
    SB_SetPosition(0, Topline, KP_VISIBLE, KFPathMax);
    // Subscribed last, when rows, header and bar are complete for the tallies that follow.
    for (int i = 0; i < KFPathMax; ++i)
        subscribe(KFPath[i], "add");
    return 0;
}

int KP_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        for (int i = 0; i < KFPathMax; ++i)
            if (KFPath[i].redraw)
                drawRow(i);
        break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    case LMSG_SBSEL: scroll((int)ax, (int)cx); break;
    case LMSG_PATHSELSEL: pathSelected((int)ax, (int)bx); break;
    // The rows were filtered for the former reference's model, so the page is asked for again
    // instead of being patched.
    case LMSG_FXUREFCHANGE: Page_AskAgain(); break;
    default: break;
    }
    return 0;
}

// Moves a wheel event onto a scroll bar arrow, where it can be handled like a touch.
int KP_ConvPosForWheel(int16_t* x, int16_t* y, int button)
{
    if (!IsScrollbar || !x || !y)
        return 0;
    const ScrollBarRecord s = SB_GetInfo(0);
    const int right = s.dw_x2 > s.up_x2 ? s.dw_x2 : s.up_x2;
    // Starting at 100 leaves the row heads out.
    if (*x < 100 || *x > right || *y < s.up_y1 || *y > s.dw_y2)
        return 0;
    *x = (int16_t)s.up_x1;
    *y = (int16_t)(button == 4 ? s.up_y1 : s.dw_y2);
    return 1;
}
