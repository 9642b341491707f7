// The knob column: building it from a KnobDef table, subscriptions and panel knob assigns,
// layers, drawing, touch, drag, wheel and panel knob steps, and the operations pages call.
#include "widgets/nb.h"

#include <SDL.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/timecode.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"

// The column is the run of records from index 0 up to the first id that is 0 or negative, which
// count() looks for anew on each call. The extra record past NB_MAX leaves room for that end mark
// when the column is full.
KnobRecord Knob[NB_MAX + 1] = {{-1, nullptr, 0, 0, 0, 0, 0, {0}, 0, 0, 0, 0, 0, 0, nullptr}};
// Value text of the knob last opened for number input: selected() fills it before the window opens
// or changes, and NB_SetSelect empties it.
char GL_KnobSetVar[256];

KnobDef nb_non[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};  // one NB_END row
// Set to 1 while panelTally posts its value messages, so a receiver can tell a turn of a panel
// knob from a change made with the mouse.
int GL_MM_Knob_Protcol = 0;

namespace {

const char kPanelKnob[] = "Panel@Common@Knob";
const char kPanelCommon[] = "Panel@Common@";
constexpr int kMod = 6;  // log module of the knob column

constexpr int kX1 = 706, kY1 = 73, kX2 = 799, kY2 = 545;
constexpr int kSliderX = 714, kSliderW = 80;
constexpr unsigned kGround = 0x006464, kCyan = 0x00FFFF;

struct LayerPair {
    const void* table;
    int layer;
};

// State of the one column on screen. Layer counts from 0 and LayerN is the highest layer in use,
// so LayerN 0 means a single layer. DragSelect holds a place (1 to 5, 0 for no drag), while Select
// holds a full knob id.
struct State {
    int Layer = 0, LayerN = 0;
    int Select = 0;
    int DragSelect = 0;
    char Title[NB_TITLE_SIZE] = "";
    int Title_redraw = 0;
    int Title_pushed = 0;
    int RedrawAll = 0;
    int MinX = 0, MinY = 0, MaxX = -1, MaxY = -1;  // nothing to touch before the first column
    // One-shot flags. NoAdd makes the next NB_Create skip its subscriptions; NoRemove makes the
    // next takeDown skip the matching removes.
    int NoAdd = 0, NoRemove = 0;
    uint32_t before_up = 0, before_down = 0;
    // Remembers which layer a table was left on, keyed by the table's address. LayerMemMax is the
    // slot the next new table overwrites, going round; LayerMemSelect is the slot of the current
    // table, -1 before there is one.
    LayerPair LayerMem[NB_LAYER_MEM] = {};
    int LayerMemMax = 0;
    int LayerMemSelect = -1;
} S;

const KnobDef kNbNon[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

int count()
{
    int n = 0;
    while (n < NB_MAX && Knob[n].id > 0)
        ++n;
    return n;
}

bool starts(const char* s, const char* prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }
bool isPanelKnob(const char* path) { return starts(path, kPanelKnob); }
bool isLocal(const char* path) { return starts(path, "LOCAL"); }
bool isLocalAt(const char* path) { return starts(path, "LOCAL@"); }

// The path the daemon hears of (subscription and panel assign), null for none: empty and
// "LOCAL" paths stay here, a "LOCAL@" path stands for the part after it.
const char* daemonPath(const KnobRecord& k)
{
    // The "LOCAL@" test has to come before the "LOCAL" test, because the shorter prefix matches
    // these paths too. "LOCAL@Panel@Common@Knob1" gives "Panel@Common@Knob1"; a bare "LOCAL@"
    // gives null.
    if (isLocalAt(k.path))
        return k.path[6] ? k.path + 6 : nullptr;
    if (!k.path[0] || isLocal(k.path))
        return nullptr;
    return k.path;
}

// The path a tally of this knob carries.
const char* tallyPath(const KnobRecord& k) { return isLocalAt(k.path) ? k.path + 6 : k.path; }

// A knob id packs the place in its low four bits and the layer above them: id 0x23 is place 3 on
// layer 2, the third layer.
int placeOf(const KnobRecord& k) { return k.id & 0xF; }
int layerOf(const KnobRecord& k) { return k.id >> 4; }
// Only places 1 to 5 exist on screen and on the panel.
bool placeValid(const KnobRecord& k) { return placeOf(k) >= 1 && placeOf(k) <= 5 && layerOf(k) <= 15; }
bool shownLayer(const KnobRecord& k) { return placeValid(k) && layerOf(k) == S.Layer; }
// Top pixel row of a place: 127 for place 1, then 82 rows further for each next place, up to 455
// for place 5.
int placeY(int p) { return 82 * p + 45; }

KnobRecord* find(int id)
{
    if (id <= 0)
        return nullptr;
    for (int i = 0, n = count(); i < n; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

KnobRecord* findShown(int place) { return find(S.Layer << 4 | place); }

// A range may run backwards, with min greater than max, so code that needs the numeric ends goes
// through lo() and hi() rather than reading min and max.
double lo(const KnobRecord& k) { return k.min < k.max ? k.min : k.max; }
double hi(const KnobRecord& k) { return k.min < k.max ? k.max : k.min; }
double clampRange(const KnobRecord& k, double v)
{
    if (v < lo(k))
        return lo(k);
    if (v > hi(k))
        return hi(k);
    return v;
}

// Halves away from zero, kept inside int (a wild value must not overflow the conversion).
int roundInt(double v)
{
    // NaN and infinity give 0, as converting them to int is undefined.
    if (!std::isfinite(v))
        return 0;
    v = std::round(v);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}
int truncInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= (double)INT_MAX)
        return INT_MAX;
    if (v <= (double)INT_MIN)
        return INT_MIN;
    return (int)v;
}

// A number a tally carries, false for a text that is not one.
bool parseNumber(const char* text, double* out)
{
    char* end = nullptr;
    const double v = strtod(text, &end);
    // Text after a leading number is ignored, so "12 x" reads as 12, while an empty text or "x"
    // fails.
    if (end == text || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// Panel knobs are numbered from 0 and places from 1, so place 1 is sent as Knob0. A knob with an
// invalid place sends nothing.
void sendAssign(const KnobRecord& k, const char* path)
{
    if (placeValid(k))
        Net_SendCommandFormat("assign Knob%X#%s", placeOf(k) - 1, path);
}

// Works on the layer S.Layer names at the time of the call, so it has to run before S.Layer or the
// records change; knobassign_add runs after.
void knobassign_remove()
{
    for (int i = 0, n = count(); i < n; ++i)
        if (shownLayer(Knob[i]) && daemonPath(Knob[i]))
            sendAssign(Knob[i], "null");
}

void knobassign_add()
{
    for (int i = 0, n = count(); i < n; ++i)
        if (shownLayer(Knob[i]))
            if (const char* p = daemonPath(Knob[i]))
                sendAssign(Knob[i], p);
}

// Subscriptions cover the knobs of all layers, unlike the panel assigns, so hidden knobs go on
// receiving their tallies and show current values when their layer comes up.
void cmd_remove()
{
    for (int i = 0, n = count(); i < n; ++i)
        if (const char* p = daemonPath(Knob[i]))
            Net_SendCommandFormat("remove %s", p);
}

void cmd_add()
{
    for (int i = 0, n = count(); i < n; ++i)
        if (const char* p = daemonPath(Knob[i]))
            Net_SendCommandFormat("add %s", p);
}


void fill(KnobRecord& k, const KnobDef& d, const char* title)
{
    k.id = d.id;
    k.caption = d.caption;
    k.format = d.format;
    k.min = d.min;
    k.max = d.max;
    k.knob_scale = d.knob_scale;
    k.redraw = 1;
    DecodeCommandWithVar(k.path, d.path ? d.path : "", title, sizeof k.path);
    // The hash is taken over the path as a tally carries it, without "LOCAL@". tally() compares
    // hashes first, so any change of path must renew it.
    k.hash = Hash(tallyPath(k));
    k.value = k.shown = 0;
    k.valid = k.editing = k.hold_ms = 0;
    k.text = nullptr;
    // LayerN only grows here; NB_Create sets it to 0 before it fills a new column.
    if (placeValid(k) && layerOf(k) > S.LayerN)
        S.LayerN = layerOf(k);
}

void post(int type, MsgArg a, MsgArg b, MsgArg c) { SendMessage(type, a, b, c, 0); }

// Posts a value the page owns: the rounded value and a pointer to it.
void postVar(const KnobRecord& k, double* v, int local)
{
    post(LMSG_KNOBVAR, k.id, roundInt(*v), local);
    post(LMSG_KNOBFVAR, k.id, (MsgArg)v, local);
}

// ---------------------------------------------------------------- value texts

// As NB_VarText, except that a timecode knob's range ends are plain frame counts.
bool var2str2(int format, double v, char* buf, int size)
{
    if (format == NBF_TIMECODE) {
        snprintf(buf, size, "%d", roundInt(v));
        return true;
    }
    return NB_VarText(format, v, buf, size);
}

// While a knob is being edited, value is the target that further steps build on and shown is what
// the screen displays. Otherwise value serves for both.
double shownValue(const KnobRecord& k) { return k.editing ? k.shown : k.value; }

void valueText(const KnobRecord& k, char* buf, int size)
{
    // A timecode knob whose range starts below zero shows the text the page gave through
    // NB_SetStrVar, if there is one; the number is then not formatted.
    if (k.format == NBF_TIMECODE && k.min < 0 && k.text)
        qlx_strncpy(buf, k.text, size);
    else
        NB_VarText(k.format, shownValue(k), buf, size);
}

// ---------------------------------------------------------------- drawing

int sliderPos(const KnobRecord& k, double v)
{
    // Without a range the division below would be by zero.
    if (k.max == k.min)
        return 0;
    // Also works for a range that runs backwards: min 100, max -100 and v 50 give -50 / -200 =
    // 0.25, which is pixel 20 of 80.
    double f = (v - k.min) / (k.max - k.min);
    if (!(f > 0))  // NaN too
        f = 0;
    if (f > 1)
        f = 1;
    return (int)std::lround(kSliderW * f);
}

void drawKnob(const KnobRecord& k)
{
    const int Y = placeY(placeOf(k));
    TDL_PutS(kX1, Y, S.Select == k.id ? G_NB_on : G_NB_off);
    if (k.caption)
        TDL_SymbolS(720, Y + 10, k.caption, 3, 0xFFFFFF);
    TDL_FillRectS(kSliderX, Y + 35, kSliderX + kSliderW, Y + 44, kGround);
    char text[64];
    valueText(k, text, sizeof text);
    TDL_SymbolS(790 - TDL_GetSymbolWidth(text, 7), Y + 50, text, 7, k.valid ? 0x78FFFF : 0x3C7878);
    if (k.valid && k.max != k.min) {
        double v = shownValue(k);
        // An integer knob's mark is placed by the rounded value, so that it agrees with the number
        // printed below it.
        if (k.format == NBF_INT)
            v = roundInt(v);
        const int o = sliderPos(k, v);
        // Draws a glow on both sides of the mark. It starts at distance 2 because the mark itself
        // is three pixels wide, and fades from 0x92 to 0x92 - 46 = 0x64, the level of the slider's
        // ground. Lines that would fall outside the slider are left out.
        for (int i = 2; i <= 25; ++i) {
            const unsigned gg = 0x92 - 2 * (i - 2);
            const unsigned c = gg << 8 | gg;
            if (o - i >= 0)
                TDL_LineVS(kSliderX + o - i, Y + 35, 10, c);
            if (o + i <= kSliderW)
                TDL_LineVS(kSliderX + o + i, Y + 35, 10, c);
        }
        TDL_LineVS(kSliderX + o, Y + 35, 10, kCyan);
        if (o > 0)
            TDL_LineVS(kSliderX + o - 1, Y + 35, 10, kCyan);
        if (o < kSliderW)
            TDL_LineVS(kSliderX + o + 1, Y + 35, 10, kCyan);
    }
    // The drag lines lie just above and below the slider, on rows 34 and 45. They vanish when the
    // knob is redrawn after the drag, since the background picture is painted first.
    if (S.DragSelect == placeOf(k)) {
        TDL_LineHS(kSliderX, Y + 34, kSliderW, kCyan);
        TDL_LineHS(kSliderX, Y + 45, kSliderW, kCyan);
    }
    TDL_UpdateRect(kX1, Y, kX2, Y + 79);
}

void drawTitle()
{
    if (S.LayerN > 0) {
        TDL_PutS(kX1, kY1, S.Title_pushed > 0 ? G_NBS_on : G_NBS_off);
        char n[32];
        snprintf(n, sizeof n, "%d/%d", S.Layer + 1, S.LayerN + 1);
        TDL_SymbolS(766, 104, n, 5, 0xC8C8C8);
    } else {
        TDL_PutS(kX1, kY1, G_NBS_blank);
    }
    TDL_SymbolS(713, 83, S.Title, 4, 0xFFFFFF);
    TDL_UpdateRect(kX1, kY1, kX2, 126);
}

// Does the painting that other code has asked for through the redraw flags, and runs down the
// timers by the elapsed milliseconds. The blanking has to come before the knobs, or it would wipe
// them.
void tick(int elapsed)
{
    if (S.RedrawAll) {
        for (int p = 0; p < 5; ++p)
            TDL_PutS(kX1, 127 + 82 * p, G_NB_blank);
        TDL_UpdateRect(kX1, 127, kX2, 127 + 82 * 5 - 1);
        // Every knob, not only the first five: the shown layer may be a later one.
        for (int i = 0, n = count(); i < n; ++i)
            Knob[i].redraw = 1;
        S.RedrawAll = 0;
    }
    for (int i = 0, n = count(); i < n; ++i) {
        KnobRecord& k = Knob[i];
        // The hold time ends an edit. The knob then takes over what was last shown, which a tally
        // may have updated meanwhile, so a value the daemon refused or limited does not stay as
        // the base for the next step.
        if (k.editing && k.hold_ms > 0) {
            k.hold_ms -= elapsed;
            if (k.hold_ms <= 0) {
                k.hold_ms = 0;
                k.value = k.shown;
                k.editing = 0;
                k.redraw = 1;
            }
        }
        if (k.redraw) {
            if (shownLayer(k))
                drawKnob(k);
            // The flag is cleared for hidden knobs too, so a change of layer must set RedrawAll to
            // have the new layer painted.
            k.redraw = 0;
        }
    }
    if (S.Title_pushed > 0) {
        S.Title_pushed -= elapsed;
        if (S.Title_pushed <= 0) {
            S.Title_pushed = 0;
            S.Title_redraw = 1;
        }
    }
    if (S.Title_redraw) {
        drawTitle();
        S.Title_redraw = 0;
    }
}

// ---------------------------------------------------------------- layers and selection

void title_select()
{
    if (S.LayerN <= 0)
        return;
    // The order matters: the old layer's panel assigns are released while S.Layer still names it,
    // and the new ones are taken after the change.
    knobassign_remove();
    // Goes round: with LayerN 2 the layers follow as 0, 1, 2, 0.
    S.Layer = S.Layer >= S.LayerN ? 0 : S.Layer + 1;
    S.Title_redraw = 1;
    S.Title_pushed = NB_TITLE_PRESS_MS;
    knobassign_add();
    S.RedrawAll = 1;
    if (S.LayerMemSelect >= 0)
        S.LayerMem[S.LayerMemSelect].layer = S.Layer;
    post(LMSG_KNOBLAYER, S.Layer, 0, 0);
}

void requestDefault(const KnobRecord& k, bool withRead)
{
    // The default of a panel knob belongs to the page, which is told by message. Matching anywhere
    // in the path also catches the "LOCAL@" form.
    if (strstr(k.path, kPanelCommon)) {
        post(LMSG_KNOBDEFAULT, k.id, 0, 0);
        return;
    }
    const char* p = daemonPath(k);
    if (!p)
        return;
    Net_SendCommandFormat("default %s", p);
    if (withRead)
        Net_SendCommandFormat("read %s", p);
}

// Handles a touch on a place of the shown layer. Returns -1 if no knob is there, 1 if the touch
// was used up as a request for the default, and 0 once the number input window has been opened or
// changed.
int selected(int place)
{
    KnobRecord* k = findShown(place);
    if (KnobRecord* old = find(S.Select))
        old->redraw = 1;
    if (!k)
        return -1;
    // An armed default button is spent on this one touch and then switched off.
    if (BA_IsDefaultButton()) {
        requestDefault(*k, false);
        BA_SetDefaultButton(0);
        return 1;
    }
    // A knob still counts as selected only while its window is open.
    const bool change = S.Select != 0 && GetWindow() != 0;
    // Must follow the computation of change, which asks whether some knob was selected before this
    // touch.
    S.Select = k->id;
    k->redraw = 1;
    valueText(*k, GL_KnobSetVar, sizeof GL_KnobSetVar);
    char minText[16] = "", maxText[16] = "", current[16] = "";
    var2str2(k->format, k->min, minText, sizeof minText);
    var2str2(k->format, k->max, maxText, sizeof maxText);
    // For timecode knobs the window gets mode 2, and range ends and current value as plain frame
    // counts.
    const int mode = k->format == NBF_TIMECODE ? 2 : 0;
    if (!change) {
        if (k->format == NBF_TIMECODE)
            var2str2(k->format, shownValue(*k), current, sizeof current);
        CreateWindow(WIN_NUMINPUT2, k->caption, (MsgArg)minText, (MsgArg)maxText, mode,
                     (MsgArg)(k->format == NBF_TIMECODE ? current : nullptr));
    } else {
        printf("**ischange**\n");
        ChangeWindow(k->caption, minText, maxText, mode, nullptr);
    }
    return 0;
}

// The knob place whose rows hold y (127 + 82 (p - 1) to 208 + 82 (p - 1)), 0 for none.
int placeAt(int y)
{
    for (int p = 1; p <= 5; ++p)
        if (y >= 127 + 82 * (p - 1) && y <= 208 + 82 * (p - 1))
            return p;
    return 0;
}

void nb_select(int x, int y, int button)
{
    // Button 3 does the opposite of the other buttons. With GL_MouseSliderControl off it drags and
    // the others open the number window; with it on, the others drag and button 3 opens the
    // window. An armed default button keeps the others from dragging.
    const bool slider = (button == 3 && !GL_MouseSliderControl) ||
                        (button != 3 && GL_MouseSliderControl && !BA_IsDefaultButton());
    if (slider) {
        const int p = x <= 799 ? placeAt(y) : 0;
        KnobRecord* k = p ? findShown(p) : nullptr;
        if (!k)
            return;
        S.DragSelect = p;
        k->redraw = 1;
        // Puts the pointer on the slider mark, so that the drag starts from the present value
        // instead of jumping to where the touch fell. Row 167 is 40 rows below the top of place 1,
        // within the slider.
        SDL_WarpMouse((Uint16)(kSliderX + sliderPos(*k, k->value)), (Uint16)(82 * (p - 1) + 167));
        return;
    }
    // The lower bound is needed because integer division rounds towards zero: y 126 would give -1
    // / 82 + 1 = 1 and a touch on the title would select place 1. The last row, 534, gives 407 /
    // 82 + 1 = 5.
    if (y > 126 && y <= 534)
        selected((y - 127) / 82 + 1);
}

void touchDown(int x, int y, int button)
{
    if (x < S.MinX || x > S.MaxX || y < S.MinY || y > S.MaxY)
        return;
    // Button 2 asks for the default of the knob under the pointer at once, without the default
    // button, and reads the value back.
    if (button == 2) {
        const int p = x >= kX1 && x < 800 ? placeAt(y) : 0;
        if (KnobRecord* k = p ? findShown(p) : nullptr)
            requestDefault(*k, true);
        return;
    }
    if (button != 3 && x >= kX1 && x < 793 && y > 73 && y < 121) {
        title_select();
        return;
    }
    nb_select(x, y, button);
}

// ---------------------------------------------------------------- local changes

bool pageUnder(uint32_t page, uint32_t mask) { return (GL_NowPage & mask) == page; }

// The crop values of the Border/Crop pages kept on their side of zero.
double holdCrop(const KnobRecord& k, double v)
{
    // The mask 0xF00FFFFF leaves out the second and third hex digits of the page number, so
    // 0x1AB50002 counts as 0x10050002. Other pages, LOCAL paths and panel knobs pass their value
    // through unchanged.
    if (!(pageUnder(0x10050002, 0xF00FFFFF) || GL_NowPage == 0x41110000) || isLocal(k.path) || isPanelKnob(k.path))
        return v;
    // H and All stay at or below zero and V at or above it: 3 for H becomes 0, and so does -3 for
    // V.
    if ((strstr(k.path, "@Border/Crop@Crop@H") || strstr(k.path, "@Border/Crop@Crop@All")) && v > 0)
        return 0;
    if (strstr(k.path, "@Border/Crop@Crop@V") && v < 0)
        return 0;
    return v;
}

// A change made here (wheel or slider); `heldCrop`: wheel down and slider keep the crop
// values of the Border/Crop pages on their side of zero.
void applyLocal(KnobRecord& k, double v, bool heldCrop)
{
    // A panel knob has no daemon value behind it, so the new value is stored at once and the page
    // is told; no command is sent.
    if (isPanelKnob(k.path)) {
        k.value = v;
        k.valid = 1;
        if (k.editing)
            k.hold_ms = NB_HOLD_MS;
        k.redraw = 1;
        postVar(k, &v, 1);
        return;
    }
    // Nothing is stored for a LOCAL knob; it is the page that gets the value.
    if (isLocal(k.path)) {
        const bool wipePage = pageUnder(0x10060003, 0xF00FFFFF) || pageUnder(0x10650000, 0xF0FFFFFF);
        const char* c = k.caption ? k.caption : "";
        // For these knobs LMSG_KNOBVAR carries the address of the double in place of the rounded
        // number, and a last argument of 0 instead of 1. A receiver on these pages has to read it
        // that way.
        if (wipePage && (((strcmp(c, "H") == 0 || strcmp(c, "All") == 0) && k.min == -100) ||
                         (strcmp(c, "V") == 0 && k.min == 100)))
            post(LMSG_KNOBVAR, k.id, (MsgArg)&v, 0);
        else
            postVar(k, &v, 1);
        return;
    }
    if (heldCrop)
        v = holdCrop(k, v);
    char text[64];
    if (!NB_VarText(k.format, v, text, sizeof text))
        return;  // no text to send for a format this column does not know
    if (k.path[0]) {
        Net_SendCommandFormat("put %s#%s", k.path, text);
        Net_SendCommandFormat("read %s", k.path);
    }
    // The first change of an edit freezes the display at the old value. Going from 10 to 12, value
    // becomes 12 at once, so quick further steps build on 12, while the screen shows 10 until the
    // tally brings 12 into shown.
    if (!k.editing) {
        k.shown = k.value;
        k.editing = 1;
    }
    // Every further change restarts the hold time, so the edit lasts until the knob has been left
    // alone for NB_HOLD_MS.
    k.hold_ms = NB_HOLD_MS;
    k.value = v;
    k.valid = 1;
    k.redraw = 1;
}

// A knob without a range has no place to step to.
bool canStep(const KnobRecord& k) { return k.max != k.min; }

// The smallest change the value text of a format shows; 0 for a format without a text.
double stepUnit(int format)
{
    switch (format) {
    case NBF_1DEC: return 0.1;
    case NBF_2DEC: return 0.01;
    case NBF_4DEC: return 0.0001;
    case NBF_INT:
    case NBF_TIMECODE: return 1;
    default: return 0;
    }
}

// v on the grid of the shown digits (halves away from zero), so that what is written is what
// the knob goes on from; never -0.
double onGrid(double v, double unit)
{
    if (!std::isfinite(v))
        return v;
    // Dividing by a whole number gives the double closest to the decimal: 0.30000000000000004 with
    // unit 0.1 becomes 3 / 10 = 0.3. Adding 0.0 turns -0 into 0, which would otherwise print with
    // a minus sign.
    const double per = std::round(1 / unit);  // whole steps per unit of value
    return std::round(v * per) / per + 0.0;
}

// Compares two values as the knob would print them, so a difference below the last shown digit
// counts as none.
bool sameText(const KnobRecord& k, double a, double b)
{
    char ta[64], tb[64];
    NB_VarText(k.format, a, ta, sizeof ta);
    NB_VarText(k.format, b, tb, sizeof tb);
    return strcmp(ta, tb) == 0;
}

void wheel(bool up, int x, int y)
{
    if (x < kX1 || x >= 800 || y <= 126 || y >= 535)
        return;
    const int p = (y - 127) / 82 + 1;
    KnobRecord* k = findShown(p);
    if (!k)
        return;
    Log_Output(1, kMod, up ? "wheelup(%d) called." : "wheeldown(%d) called.", p - 1);
    // Up and down keep separate times, so the first click after a change of direction is measured
    // from the last click the same way.
    uint32_t& before = up ? S.before_up : S.before_down;
    uint32_t t = Kw4_GetTicks();
    // Keeps dt at 1 or more, as two clicks can fall into the same millisecond and the step is
    // divided by dt.
    if (t <= before)
        t = before + 1;
    const double dt = (double)(t - before);
    before = t;
    if (!canStep(*k))
        return;
    const double unit = stepUnit(k->format);
    if (unit == 0)
        return;  // a format the column cannot write
    double step;
    if (k->format == NBF_INT || k->format == NBF_TIMECODE) {
        // Whole-number formats move by exactly 1 whatever the speed, and down raises the value
        // even when the range runs backwards.
        step = up ? -1 : 1;
    } else {
        // The spacing sets the size, but a detent never moves less than the value's last
        // shown digit: a slow turn that only moved past digits the text drops would write the
        // value the item already holds.
        step = (10 / dt) * (up ? k->min - k->max : k->max - k->min) / 100;
        if (std::fabs(step) < unit)
            step = step < 0 ? -unit : unit;
    }
    // Clamping comes after rounding, so a range end that is not on the grid can still be reached
    // and is never passed.
    const double v = clampRange(*k, onGrid(k->value + step, unit));
    // A daemon item at the end it is turned towards gets the put of that end and a read, and
    // the echo shows it there. A value the page keeps (a panel knob or a LOCAL knob) stays
    // without a word: a page that selects by the knob's number takes the same number again for
    // a second touch on the entry (Still Recall pairs or unpairs the selected file).
    if ((isPanelKnob(k->path) || isLocal(k->path)) && sameText(*k, v, k->value))
        return;
    applyLocal(*k, v, !up);
}

void motion(int x, int left, int right)
{
    if (!S.DragSelect)
        return;
    if (!(GL_MouseSliderControl ? left : right))
        return;
    KnobRecord* k = findShown(S.DragSelect);
    if (!k)
        return;
    Log_Output(1, kMod, "drag(%d) called.", x);
    if (!canStep(*k))
        return;
    // Linear over the slider's 80 pixels: x 754 is the middle, which for -100 to 100 gives 0.
    // Positions beyond either end are clamped below, so the pointer may leave the slider during a
    // drag.
    const double v = k->min + (k->max - k->min) * (x - kSliderX) / kSliderW;
    applyLocal(*k, clampRange(*k, v), true);
}

void touchUp()
{
    if (!S.DragSelect)
        return;
    if (KnobRecord* k = findShown(S.DragSelect))
        k->redraw = 1;
    S.DragSelect = 0;
}

// ---------------------------------------------------------------- tallies

void panelTally(KnobRecord& k, double detents)
{
    // A scale of 0 marks a panel knob that does not step; the test also guards the division below.
    if (k.knob_scale == 0 || !canStep(k))
        return;  // shows its value, never steps
    const int before = roundInt(k.value);
    // The scale is the number of detents per unit of value: 3 detents at scale 4 add 0.75. The
    // fraction is kept, so slow turns add up.
    k.value += detents / k.knob_scale;
    // Past the min end or the max end, whichever way the knob runs.
    const bool rising = k.min <= k.max;
    // A turn past an end stops there and tells the page which end was hit. For a range that runs
    // backwards min is the larger number, so both comparisons turn round.
    if (rising ? k.value < k.min : k.value > k.min) {
        k.value = k.min;
        post(LMSG_KNOBLOWER, k.id, truncInt(k.min), 0);
    } else if (rising ? k.value > k.max : k.value < k.max) {
        k.value = k.max;
        post(LMSG_KNOBUPPER, k.id, truncInt(k.max), 0);
    }
    GL_MM_Knob_Protcol = 1;
    // The whole-number message goes out only when the rounded value changes: 1.2 to 1.4 sends
    // none, 1.4 to 1.6 sends 2. The message with the exact value follows on every turn.
    if (roundInt(k.value) != before)
        post(LMSG_KNOBVAR, k.id, roundInt(k.value), 0);
    post(LMSG_KNOBFVAR, k.id, (MsgArg)&k.value, 0);
    if (k.editing)
        k.hold_ms = NB_HOLD_MS;
    GL_MM_Knob_Protcol = 0;
}

void tally(const char* path, const char* value, int hash)
{
    if (!path || !value)
        return;
    for (int i = 0; i < count(); ++i) {
        KnobRecord& k = Knob[i];
        // The hash is a quick filter and the text comparison decides. The loop does not stop at a
        // match, since several knobs may carry the same path.
        if (k.hash != hash || !k.path[0] || strcmp(tallyPath(k), path) != 0)
            continue;
        double v;
        if (!parseNumber(value, &v))
            continue;  // not a number: the knob keeps what it shows
        // A "LOCAL@" knob passes the movement on to the page and leaves its own value alone. The
        // count is multiplied by the scale here, where panelTally divides: 3 detents at scale 4
        // post 12.
        if (isLocalAt(k.path)) {
            if (isPanelKnob(path) && shownLayer(k)) {
                double diff = v * k.knob_scale;
                post(LMSG_KNOBDIFF, k.id, (MsgArg)&diff, 0);
            }
            continue;
        }
        if (isPanelKnob(path)) {
            // Panel turns are ignored while a window or pane is open, and for knobs on hidden
            // layers.
            if (!shownLayer(k) || GetWindow() || Pane_GetActiveID())
                continue;
            // A panel tally carries a movement to be added; the other tallies below carry the
            // value itself.
            panelTally(k, v);
        } else if (k.editing) {
            // During an edit the daemon's value goes to the display alone, so a late echo does not
            // pull back the target of the steps in progress.
            k.shown = v;
        } else {
            k.value = v;
        }
        k.valid = 1;
        k.redraw = 1;
    }
}

// Takes the column down: panel assigns released, subscriptions dropped (unless the last
// column was read only).
void takeDown()
{
    // Both calls read the old records and the old S.Layer, so takeDown has to run before a new
    // table is filled in.
    knobassign_remove();
    if (S.NoRemove)
        S.NoRemove = 0;
    else
        cmd_remove();
}

// Sends a value as given, without clamping. For a daemon item nothing is stored here; the knob
// changes when the tally comes back.
int sendValue(KnobRecord& k, double v)
{
    if (isPanelKnob(k.path)) {
        k.value = v;
        k.valid = 1;
        k.redraw = 1;
        postVar(k, &v, 1);
    } else if (isLocal(k.path)) {
        postVar(k, &v, 1);
    } else if (k.path[0]) {
        char text[64];
        if (NB_VarText(k.format, v, text, sizeof text)) {
            std::string line = "put ";
            line.append(k.path, strnlen(k.path, 1024)).append("#").append(text);
            Net_SendCommand(line.c_str());
        }
    }
    return 0;
}

// Rebinding: releases the old binding (removeOld: its subscription too) and takes the new
// path; the new one is subscribed ("add") or read once.
int rebind(int id, const char* path, bool readOnly)
{
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    if (const char* old = daemonPath(*k)) {
        if (!readOnly)
            Net_SendCommandFormat("remove %s", old);
        sendAssign(*k, "null");
    }
    k->redraw = 1;
    DecodeCommand(k->path, path ? path : "", sizeof k->path);
    k->hash = Hash(tallyPath(*k));
    // The old item's value means nothing for the new path, so the knob is shown dim until a value
    // arrives for it.
    k->value = k->shown = 0;
    k->valid = 0;
    if (const char* p = daemonPath(*k)) {
        sendAssign(*k, p);
        Net_SendCommandFormat(readOnly ? "read %s" : "add %s", p);
    }
    // The flag holds for the whole column: the next takeDown sends no remove commands at all.
    if (readOnly)
        S.NoRemove = 1;
    return 0;
}

// Takes knob i out of the column: subscription and assign dropped, place blanked.
void popAt(int i)
{
    // This reference names a slot in the table, so everything that uses the knob has to be done
    // before memmove puts the next record there.
    KnobRecord& k = Knob[i];
    if (k.path[0] && !isLocal(k.path)) {
        Net_SendCommandFormat("remove %s", k.path);
        if (shownLayer(k))
            sendAssign(k, "null");
    }
    if (shownLayer(k))
        TDL_Put(kX1, placeY(placeOf(k)), G_NB_blank);
    const int n = count();
    // Moves the records after i and the end mark: with n 5 and i 2, the three records 3, 4 and 5
    // go down to 2, 3 and 4.
    memmove(&Knob[i], &Knob[i + 1], sizeof(KnobRecord) * (n - i));  // the end mark comes along
    Knob[n - 1].id = -1;
}

bool sameCaption(const char* a, const char* b)
{
    return (!a && !b) || (a && b && strcmp(a, b) == 0);
}

}  // namespace

// ---------------------------------------------------------------- entry points

bool NB_VarText(int format, double v, char* buf, int size)
{
    // The default case writes a terminator even when there is no text, so at least one byte is
    // needed.
    if (size <= 0)
        return false;
    switch (format) {
    case NBF_1DEC: snprintf(buf, size, "%.1f", v); return true;
    case NBF_2DEC: snprintf(buf, size, "%.2f", v); return true;
    case NBF_4DEC: snprintf(buf, size, "%.4f", v); return true;
    case NBF_INT: snprintf(buf, size, "%d", roundInt(v)); return true;
    // Frames are cut off where integers are rounded: 2.7 is frame 2 here but "3" as NBF_INT.
    case NBF_TIMECODE: snprintf(buf, size, "%s", Frame2TC(truncInt(v), 3)); return true;
    default: buf[0] = 0; return false;
    }
}

int NB_Create(void* table, const char* title)
{
    takeDown();
    // A null or -1 table leaves the column without knobs and returns 1, with title, layer and
    // touch area as they were. An empty table such as nb_non goes the full way and paints a blank
    // column.
    if (!table || table == (void*)-1) {
        Knob[0].id = -1;
        return 1;
    }
    if (!title)
        title = "";
    S.LayerN = 0;
    const KnobDef* d = static_cast<const KnobDef*>(table);
    int n = 0;
    for (; d->id > 0; ++d) {
        // Knobs beyond NB_MAX are logged and dropped; the ones already filled stay in use.
        if (n == NB_MAX) {
            Log_Output(9, kMod, "Buffer overflow for NB Objects!!\n");
            break;
        }
        fill(Knob[n++], *d, title);
    }
    Knob[n].id = -1;

    S.Select = 0;
    S.Layer = 0;
    S.DragSelect = 0;
    // Only tables with more than one layer take a memory slot. A known table opens on the layer it
    // was left on, a new one on layer 0 in the slot used longest ago.
    if (S.LayerN > 0) {
        int i = 0;
        while (i < NB_LAYER_MEM && (!S.LayerMem[i].table || S.LayerMem[i].table != table))
            ++i;
        if (i < NB_LAYER_MEM) {
            // The remembered layer may be higher than the table now reaches, in which case layer 0
            // is used.
            S.Layer = S.LayerMem[i].layer <= S.LayerN ? S.LayerMem[i].layer : 0;
        } else {
            i = S.LayerMemMax;
            S.LayerMem[i] = {table, 0};
            S.LayerMemMax = (S.LayerMemMax + 1) % NB_LAYER_MEM;
        }
        S.LayerMemSelect = i;
    }

    qlx_strncpy(S.Title, title, sizeof S.Title);
    S.Title_redraw = 1;
    S.RedrawAll = 1;
    S.MinX = kX1;
    S.MinY = kY1;
    S.MaxX = kX2;
    S.MaxY = kY2;
    if (S.NoAdd) {
        // What was not subscribed must not be removed either, so the skip is handed on to the next
        // takeDown.
        S.NoRemove = 1;
        S.NoAdd = 0;
    } else {
        cmd_add();
    }
    // Needs the final S.Layer, and runs even for a column without subscriptions so that the panel
    // knobs work there too.
    knobassign_add();
    post(LMSG_KNOBCREATE, BT_GetKnobAssign(), (MsgArg)S.Title, 0);
    return 0;
}

int NB_CreateFromSlot(void* table, int) { return NB_Create(table, nullptr); }

int NB_Create_NoAdd(void* table, const char* title)
{
    S.NoAdd = 1;
    const int r = NB_Create(table, title);
    // NB_Create returns early for a null or -1 table without using up the flag; left set, it would
    // cost the next column its subscriptions.
    S.NoAdd = 0;
    return r;
}

int NB_CreateBlank() { return NB_Create((void*)kNbNon, ""); }

int NB_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    switch (type) {
    case MSG_TICK: tick((int)ax); break;
    case MSG_DOWN: touchDown((int)ax, (int)bx, (int)cx); break;
    case MSG_UP: touchUp(); break;
    // The y of a motion is not passed on: once a drag has begun, only x counts.
    case MSG_MOTION: motion((int)ax, (int)cx, (int)dx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx, (int)cx); break;
    case MSG_WHEELUP: wheel(true, (int)ax, (int)bx); break;
    case MSG_WHEELDOWN: wheel(false, (int)ax, (int)bx); break;
    default: break;
    }
    return 0;
}

// The id is not checked. 0 or an id no knob has leaves nothing selected, and NB_SendValue then
// returns -1.
int NB_SetSelect(int id)
{
    if (KnobRecord* old = find(S.Select))
        old->redraw = 1;
    S.Select = id;
    GL_KnobSetVar[0] = 0;
    return 0;
}

int NB_SendValue(double v)
{
    KnobRecord* k = find(S.Select);
    return k ? sendValue(*k, v) : -1;
}

int NB_SendValue2(int id, double v)
{
    // Selects the knob just for the length of the send, so the touch selection and its highlight
    // stay as they are.
    const int keep = S.Select;
    S.Select = id;
    const int r = NB_SendValue(v);
    S.Select = keep;
    return r;
}

int NB_SendTrimValue(double difference)
{
    KnobRecord* k = find(S.Select);
    // Builds on the stored value and keeps the result in range: 95 plus 10 in a range of 0 to 100
    // sends 100.
    return k ? sendValue(*k, clampRange(*k, k->value + difference)) : -1;
}

int NB_AddMinMax(int id, double min, double max)
{
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    // Widens the range and never narrows it, in the direction it already runs: 0 to 100 with -20
    // and 50 becomes -20 to 100, and 100 to -100 with 120 and -50 becomes 120 to -100.
    if (k->min <= k->max) {
        k->min = std::fmin(k->min, min);
        k->max = std::fmax(k->max, max);
    } else {
        k->min = std::fmax(k->min, min);
        k->max = std::fmin(k->max, max);
    }
    k->redraw = 1;
    return 0;
}

int NB_SetMinMax(int id, double min, double max)
{
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    // The present value is not clamped to the new range; the slider mark just stops at the end.
    k->min = min;
    k->max = max;
    k->redraw = 1;
    return 0;
}

int NB_SetVar(int id, double v)
{
    Log_Output(1, kMod, "NB_SetVar(%d, %f) called", id, v);
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    // Both are set, so the new value shows at once and survives the end of an edit in progress.
    k->value = k->shown = v;
    k->valid = 1;
    k->redraw = 1;
    return 0;
}

int NB_SetStrVar(int id, const char* text)
{
    Log_Output(1, kMod, "NB_SetStrVar(%d, %s) called", id, text ? text : "");
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    // The pointer is kept, not the text, so the page must keep the string alive as long as the
    // knob may be drawn.
    k->text = text;
    k->valid = 1;
    k->redraw = 1;
    return 0;
}

int NB_SetDispVar(int id, double v)
{
    Log_Output(1, kMod, "NB_SetDispVar(%d, %f) called", id, v);
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    k->shown = v;
    // Outside an edit this starts one, with the hold time running. During an edit only the display
    // changes, and neither the target nor the remaining time is touched.
    if (!k->editing) {
        k->value = v;
        k->editing = 1;
        k->hold_ms = NB_HOLD_MS;
    }
    k->valid = 1;
    k->redraw = 1;
    return 0;
}

int NB_SetCaption(int id, const char* caption)
{
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    k->caption = caption;
    k->redraw = 1;
    return 0;
}

int NB_InvalidVar(int id)
{
    KnobRecord* k = find(id);
    if (!k)
        return -1;
    k->value = 0;
    k->valid = 0;
    k->redraw = 1;
    return 0;
}

int NB_SetCommand(int id, const char* path) { return rebind(id, path, false); }
int NB_SetCommand_NoAdd(int id, const char* path) { return rebind(id, path, true); }

int NB_PushTable(const KnobDef* d)
{
    Log_Output(3, kMod, "NB_PushTable(%d) called.", d ? d->id : 0);
    const int n = count();
    if (!d || d->id <= 0 || n >= NB_MAX)
        return -1;
    KnobRecord& k = Knob[n];
    fill(k, *d, S.Title);
    // Puts the end mark behind the new knob; with the column at NB_MAX - 1 knobs it lands in the
    // extra last record.
    Knob[n + 1].id = -1;
    if (!k.path[0] || isLocal(k.path))
        return 0;
    Net_SendCommandFormat("add %s", k.path);
    if (shownLayer(k))
        sendAssign(k, k.path);
    return 0;
}

int NB_PushTable2(const KnobDef* d)
{
    Log_Output(3, kMod, "NB_PushTable2(%d) called.", d ? d->id : 0);
    if (!d)
        return -1;
    // Refuses a knob whose id and caption are both in the column already. The same id with another
    // caption is let through.
    for (int i = 0, n = count(); i < n; ++i)
        if (Knob[i].id == d->id && sameCaption(Knob[i].caption, d->caption))
            return -1;
    return NB_PushTable(d);
}

int NB_PopTable()
{
    Log_Output(3, kMod, "NB_PopTable() called.");
    const int n = count();
    if (n == 0)
        return -1;
    popAt(n - 1);
    return 0;
}

int NB_PopTable2(const KnobDef* d)
{
    Log_Output(3, kMod, "NB_PopTable2() called.");
    if (!d)
        return -1;
    int at = -1;
    for (int i = 0, n = count(); i < n; ++i)
        if (Knob[i].id == d->id && sameCaption(Knob[i].caption, d->caption))
            at = i;
    if (at < 0)
        return -1;
    popAt(at);
    return 0;
}

int NB_GetLayer() { return S.Layer; }

int NB_GetKnob_info(const char* caption, char* path, double* value, int size)
{
    if (!caption)
        return -1;
    // The first knob with this caption wins. path and value may each be null if not wanted, and
    // the value is the one on screen, which during an edit differs from the target.
    for (int i = 0, n = count(); i < n; ++i) {
        const KnobRecord& k = Knob[i];
        if (!k.caption || strcmp(k.caption, caption) != 0)
            continue;
        if (path && size > 0)
            qlx_strncpy(path, k.path, size);
        if (value)
            *value = shownValue(k);
        return k.id;
    }
    return -1;
}

// Points into the column's own buffer, which the next NB_Create overwrites; copy it to keep it.
const char* NB_GetTitle() { return S.Title; }
