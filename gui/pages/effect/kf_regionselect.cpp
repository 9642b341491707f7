// Key Frame > Region Select, page 0x61170000: the control panel's 10-key region buttons in the
// panel's layout (9444, 3444, or the 9444E Region Sel and Memory Recall areas) with their
// assigned key-frame regions. A touched button shows its regions in the detail area, where the
// operator chooses the reference region and switches regions on or off. The assignments are
// read once a visit; the region selection comes from the key-frame module's status.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/setupmenu.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/kf_pages.h"
#include "pages/setupkit/tenkey_layout.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Shows which key-frame regions belong to each 10-key button and lets the operator act on the
// regions of one of them. Opening the page fixes the layout and sends one read per button; the
// replies return as tallies that fill rows of BtnNo. Touches and status messages mostly just set
// RegBtn_select and the two redraw flags, and the tick does the drawing, so the flags carry work
// from the message handlers to the drawing code. In a row, code and short_name are parallel and
// may have gaps, while compact and enabled are packed to the front. BtnNoSet is the button whose
// row feeds the detail area.
extern KnobDef nb_non[];

// Buttons 49 and 50 choose between the two 9444E areas; pc_keyframe_region_select_create cuts both
// off in the other layouts. The text after '#' is the value that
// pc_keyframe_region_select_workpadsel receives, and only its first letter is tested there.
ButtonDef bt_keyframe_RegionSelect[] = {
    BT_BUTTON(49, "Region Sel\nBtn Area", "Work Pad Module", BTT_SELECT, BT_RECT(112, 448, 196, 513),
              "LOCAL@Key Frame@Region Select@WorkPadSel#Region Sel"),
    BT_BUTTON(50, "Mem Rcl\nBtn Area", "Work Pad Module", BTT_SELECT, BT_RECT(210, 448, 294, 513),
              "LOCAL@Key Frame@Region Select@WorkPadSel#Memory Recall"),
    BT_JUMPTO(54, "Setup>PNL\n10Key Reg Assign", nullptr, BT_RECT(602, 448, 686, 513), "73210007"),
    BT_END,
};

namespace {

// The path ends in "@" so that the button number follows directly. The same text builds the reads
// and recognises the tallies, and sizeof kSetPath - 1 is the offset of the number.
const char kSetPath[] = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
const unsigned kBackground = 0x100E18, kGrey = 0x787878, kRed = 0xFF0000, kGreen = 0x00FF00,
               kOrange = 0xE48B1B, kWhite = 0xFFFFFF, kBlack = 0x000000, kLines = 0xB4B4B4;

// Detail area: entry 0 the shown button's copy, 1-4 Ref Region Select, 5-8 Region Select.
const BtnRect KF_RegBtnRect[9] = {
    {94, 528, 574, 140},  {203, 439, 485, 250}, {203, 497, 543, 250}, {203, 555, 601, 250}, {203, 613, 659, 250},
    {313, 439, 485, 359}, {313, 497, 543, 359}, {313, 555, 601, 359}, {313, 613, 659, 359},
};
const BtnRect KF_RegBtnRect_9444E_MemRcl[9] = {
    {94, 521, 577, 150},  {213, 422, 478, 269}, {213, 486, 542, 269}, {213, 550, 606, 269}, {213, 614, 672, 269},
    {319, 422, 478, 375}, {319, 486, 542, 375}, {319, 550, 606, 375}, {319, 614, 672, 375},
};

// {10-key code, key-frame code}.
struct IdPair {
    int tk, kf;
};
// The key-frame codes are unique, so a lookup by kf has one answer. Some 10-key codes, such as 32,
// stand in two rows, and a lookup by tk returns the earlier row (32 gives 16), so the order of the
// rows matters. The last row maps the empty mark 255 to itself.
const IdPair id_change_tbl[49] = {
    {0, 0},     {1, 1},     {2, 2},     {3, 3},     {4, 8},     {5, 9},     {6, 10},    {7, 11},    {8, 12},
    {9, 13},    {10, 14},   {11, 15},   {32, 16},   {33, 17},   {34, 18},   {35, 19},   {36, 20},   {37, 21},
    {38, 22},   {39, 23},   {32, 32},   {33, 33},   {34, 34},   {35, 35},   {36, 36},   {37, 37},   {38, 38},
    {39, 39},   {96, 48},   {97, 49},   {98, 50},   {99, 51},   {100, 52},  {101, 53},  {102, 54},  {103, 55},
    {104, 56},  {105, 57},  {106, 58},  {107, 59},  {64, 64},   {65, 65},   {67, 66},   {12, 4},    {13, 5},
    {14, 6},    {15, 7},    {69, 69},   {255, 255},
};

// WorkPadSel is 0 for the Region Sel area and 1 for Memory Recall. RegBtnMax has to be set again
// from layout_max whenever the layout or the area changes, because the drawing and touch loops run
// up to it.
int WorkPadSel = 0, RegBtnMax = 22;
// BtnNoSet is the index of the button shown now. The other two remember the last touched button of
// each 9444E area, so that switching areas or reopening the page returns to it.
int BtnNoSet = 0, BtnNoSet_RegSel = 0, BtnNoSet_MemRcl = 0;
// RegBtn_select holds a 10-key index below RegBtnMax, or 24 to 27 for a reference button, or 28 to
// 31 for a region button of the detail area. RefRegion_bk is the reference last drawn; setting it
// to -1 makes the next tick see a change.
int RegBtn_select = 0, RegBtn_redraw = 0, RegBtn_Allredraw = 0, RefRegion_bk = -1;

// True only for the 9444E Memory Recall area, which has larger buttons and its own images, offsets
// and daemon numbers.
bool memrcl() { return GL_WBT_Mode == 2 && WorkPadSel == 1; }
const BtnRect* rects()
{
    switch (GL_WBT_Mode) {
    case 1: return RegBtnRect_3444;
    case 2: return WorkPadSel ? RegBtnRect_9444E_MemRcl : RegBtnRect_9444E_RegSel;
    default: return RegBtnRect;
    }
}
const BtnRect* detail() { return memrcl() ? KF_RegBtnRect_9444E_MemRcl : KF_RegBtnRect; }
// These counts must agree with the table that rects() returns for the same mode and area, since
// the loops index that table up to this count.
int layout_max()
{
    switch (GL_WBT_Mode) {
    case 1: return 12;
    case 2: return WorkPadSel ? 15 : 7;
    default: return 22;
    }
}
// Daemon number of button row i.
int daemon_number(int i) { return memrcl() ? i + 8 : i + 1; }

SDL_Surface* img_on() { return memrcl() ? G_PSELs_workpad_on : G_PSELs_on; }
SDL_Surface* img_off() { return memrcl() ? G_PSELs_workpad_off : G_PSELs_off; }
SDL_Surface* img_gr() { return memrcl() ? G_PSELs_workpad_off_gr : G_PSELs_off_gr; }
SDL_Surface* img_an() { return memrcl() ? G_PSELs_workpad_off_an : G_PSELs_off_an; }

// An image that is null is skipped, leaving whatever was drawn at that place.
void put(int x, int y, SDL_Surface* s)
{
    if (s)
        TDL_PutS(x, y, s);
}

const char* layout_value()
{
    switch (GL_WBT_Mode) {
    case 1: return "true";
    case 2: return WorkPadSel ? "9444EMemRcl" : "9444ERegSel";
    default: return "false";
    }
}

// Copies the used codes to the front in their order and fills the rest with 255. For example code
// {255, 3, 255, 8} gives compact {3, 8, 255, 255}. The detail buttons rely on this, because button
// j reads entry j - 1.
void pack_compact(BtnNoRow& row)
{
    int k = 0;
    for (int j = 0; j < 4; ++j)
        if (row.code[j] != 255)
            row.compact[k++] = row.code[j];
    while (k < 4)
        row.compact[k++] = 255;
}

}  // namespace

// Direction 1 turns a 10-key code into a key-frame code, and any other direction does the reverse:
// (1, 4) gives 8 and (0, 8) gives 4. A value without a row gives -1, which callers must tell apart
// from a real code.
int kf_reg2tk_id_change(int direction, int value)
{
    for (const IdPair& p : id_change_tbl)
        if (direction == 1 ? p.tk == value : p.kf == value)
            return direction == 1 ? p.kf : p.tk;
    return -1;
}

// Tells whether a region cannot be used in the present system set-up. A null name counts as
// usable. The names with a line break are the two-line spellings used on button faces, so both
// spellings have to be listed.
int is_grayout_region(const char* name)
{
    if (!name)
        return 0;
    // The M/E names are compared by their beginning, so anything that follows the number still
    // matches.
    auto starts = [name](const char* s) { return strncmp(name, s, strlen(s)) == 0; };
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        if (starts("M/E3") || starts("M/E\n  3"))
            return 1;
        if (RefSwrIs(SWR_QLX9444ASF | SWR_QLX9444GSF) &&
            (starts("M/E1") || starts("M/E\n  1") || starts("M/E2") || starts("M/E\n  2")))
            return 1;
    }
    // The FXU names are compared whole, unlike the M/E names above.
    if (isSingleProc_DualLink_FXU() || SYS_3DMode == 1)
        for (const char* f : {"FXU3", "FXU4", "FXU7", "FXU8", "FXU\n   3", "FXU\n   4", "FXU\n   7", "FXU\n   8"})
            if (strcmp(name, f) == 0)
                return 1;
    return GL_WBT_Mode == 2 && strcmp(name, "MSTR") == 0;
}

// Rebuilds the enabled flags of all 22 rows from the key-frame module. Each packed code is looked
// up by converting the listed regions to 10-key codes until one agrees, and that region's
// selection state becomes the flag.
int select_info_set()
{
    for (int i = 0; i < 22; ++i) {
        BtnNoRow& row = BtnNo[i];
        // reset_rows leaves 255 in these flags; from here on they hold 0 or 1.
        memset(row.enabled, 0, sizeof row.enabled);
        int k = 0;
        for (int j = 0; j < 4; ++j) {
            const int code = row.compact[j];
            if (code == 255)
                continue;
            for (int t = 0; t < KF_REGIONS; ++t) {
                const int r = TlAssign_TBL_List[t];
                if (kf_reg2tk_id_change(0, RegionCodeTable[r]) == code) {
                    row.enabled[k++] = KF_IsRegionSelected(r) ? 1 : 0;
                    break;
                }
            }
        }
    }
    return 0;
}

// The reference has priority: a button with the reference region among its codes is green even if
// other regions of it are selected. Otherwise one selected region is enough for orange, and a
// button with none is white.
unsigned pc_button_draw_color_get(int i)
{
    const BtnNoRow& row = BtnNo[i];
    const int ref = kf_reg2tk_id_change(0, RefRegion);
    // Without the test for 255, a reference that converts to the empty mark would match the unused
    // slots of a row and turn the button green.
    if (ref >= 0 && ref != 255)
        for (int j = 0; j < 4; ++j)
            if (row.compact[j] == ref)
                return kGreen;
    for (int j = 0; j < 4; ++j)
        if (row.enabled[j] == 1)
            return kOrange;
    return kWhite;
}

// Reports a button whose regions are only partly selected. With count 3, two selected regions give
// 1, while none or all three give 0. It refreshes the flags of all rows first, so calling it also
// changes BtnNo.
int Button_Discord_check(int i)
{
    select_info_set();
    const BtnNoRow& row = BtnNo[i];
    int k = 0;
    for (int j = 0; j < 4; ++j)
        k += row.compact[j] != 255 && row.enabled[j] == 1;
    return k != 0 && k != row.count;
}

namespace {

// Reads code and not compact, because short_name has the same gaps as code. A row without an
// assignment gives an empty text.
const char* first_short(const BtnNoRow& row)
{
    for (int j = 0; j < 4; ++j)
        if (row.code[j] != 255)
            return row.short_name[j];
    return "";
}

// A 10-key button at r with the on or off image, its name, colour and strike lines.
void draw_button(const BtnRect& r, int i, bool shown)
{
    put(r.x1, r.y1, shown ? img_on() : img_off());
    const char* name = first_short(BtnNo[i]);
    const bool out = is_grayout_region(name);
    TDL_SymbolCS(r.x1 + 1, r.y1 - 1, r.x2 - 2, r.y2 - 1, name, 3, out ? kGrey : pc_button_draw_color_get(i));
    // A partly selected button gets three one-pixel lines stacked upwards near its lower edge.
    // Their start and length depend on the image size, and a greyed button gets them in grey.
    if (Button_Discord_check(i))
        for (int k = 0; k < 3; ++k) {
            if (memrcl())
                TDL_LineHS(r.x1 + 12, r.y2 - 11 - k, 32, out ? kGrey : kRed);
            else
                TDL_LineHS(r.x1 + 8, r.y2 - 6 - k, 30, out ? kGrey : kRed);
        }
}

// The frame starts 16 pixels above the face so that it also encloses the caption. Drawing it in
// the background colour erases it.
void frame(const BtnRect& r, unsigned colour)
{
    const int span = memrcl() ? 59 : 49;
    TDL_RectS(r.x1 - 3, r.y1 - 16, r.x1 + span, r.y1 + span, colour);
}
void update_frame(const BtnRect& r)
{
    const int span = memrcl() ? 59 : 49;
    TDL_UpdateRect(r.x1 - 3, r.y1 - 16, r.x1 + span + 1, r.y1 + span + 1);
}

void all_buttons()
{
    const BtnRect* t = rects();
    for (int i = 0; i < RegBtnMax; ++i)
        draw_button(t[i], i, i == BtnNoSet);
    TDL_UpdateRect(110, 90, 390, 450);
}

void captions() { RegBtnSel_assign_disp(WorkPadSel); }

// A detail frame with its title in the gap of its top edge.
void detail_frame(const BtnRect& a, const BtnRect& b, int gap, const char* title, int tx1, int tx2)
{
    // The order matters: the rectangle is drawn first, then a piece of its top edge is blanked,
    // then the title goes into the gap. With the smaller buttons the reference frame runs from
    // 429, 193 to 669, 260, and the gap from 437, 188 to 569, 198 cuts the edge at y 193.
    const bool m = memrcl();
    TDL_RectS(a.x1 - 10, a.y1 - (m ? 12 : 10), b.x2 + 10, b.y2 + (m ? 8 : 10), kWhite);
    TDL_FillRectS(a.x1 - 2, a.y1 - (m ? 18 : 15), a.x1 + gap, a.y1 - (m ? 8 : 5), kBackground);
    TDL_SymbolCS(a.x1 - tx1, a.y1 - (m ? 23 : 20), a.x2 + tx2, a.y2 - (m ? 56 : 46), title, 5, kWhite);
}

// Draws the fixed parts and the captions only. The region names and their colours follow from the
// tick, once the redraw flags are set.
void first_drawing()
{
    const BtnRect* t = rects();
    for (int i = 0; i < RegBtnMax; ++i) {
        put(t[i].x1, t[i].y1, img_off());
        RegBtnSel_caption(t[i], BtnNo[i]);
    }
    // The index may come from a visit with a larger layout: button 20 exists among 22 but not
    // among 12, so it falls back to the first one.
    if (BtnNoSet < 0 || BtnNoSet >= RegBtnMax)
        BtnNoSet = 0;
    put(t[BtnNoSet].x1, t[BtnNoSet].y1, img_on());
    frame(t[BtnNoSet], kWhite);
    // The outline of the detail area has a pointer towards the shown button's copy. Its top edge
    // is drawn in two parts, from 400 for 135 pixels and from 566 for 126, to leave room for the
    // pointer's foot.
    if (memrcl()) {
        TDL_LineS(550, 150, 564, 170, kLines);
        TDL_LineS(550, 150, 536, 170, kLines);
        TDL_LineHS(400, 170, 135, kLines);
        TDL_LineHS(566, 170, 126, kLines);
        TDL_LineVS(400, 170, 235, kLines);
        TDL_LineVS(692, 170, 235, kLines);
        TDL_LineHS(400, 405, 292, kLines);
    } else {
        TDL_LineS(550, 140, 564, 160, kLines);
        TDL_LineS(550, 140, 536, 160, kLines);
        TDL_LineHS(410, 160, 125, kLines);
        TDL_LineHS(566, 160, 126, kLines);
        TDL_LineVS(410, 160, 219, kLines);
        TDL_LineVS(692, 160, 219, kLines);
        TDL_LineHS(410, 379, 282, kLines);
    }
    const BtnRect* d = detail();
    detail_frame(d[1], d[4], 130, " Ref Region Select ", 35, 115);
    detail_frame(d[5], d[8], 110, " Region Select ", 40, 100);
    TDL_UpdateRect(100, 74, 700, 440);
}

void detail_text(const BtnRect& r, const char* name, unsigned colour)
{
    TDL_SymbolCS(r.x1 + 1, r.y1 - 1, r.x2 - 2, r.y2 - 1, name, 3, colour);
}

void detail_draw()
{
    // Recorded before drawing, so that the comparison in tick() fires once for a change of
    // reference and not on each tick.
    RefRegion_bk = RefRegion;
    const int n = BtnNoSet;
    BtnNoRow& row = BtnNo[n];
    pack_compact(row);
    // The names are packed in the same order as compact, so names, compact and enabled can share
    // one index below.
    const char* names[4] = {"", "", "", ""};
    int k = 0;
    for (int j = 0; j < 4; ++j)
        if (row.code[j] != 255)
            names[k++] = row.short_name[j];
    const BtnRect* d = detail();
    const int ref = kf_reg2tk_id_change(0, RefRegion);
    put(d[0].x1, d[0].y1, img_off());
    detail_text(d[0], first_short(row), is_grayout_region(first_short(row)) ? kGrey : pc_button_draw_color_get(n));
    RegBtnSel_caption(d[0], row);
    for (int j = 1; j <= 4; ++j) {
        const BtnRect& r = d[j];
        // Buttons beyond the number of assigned regions are painted over, which also removes those
        // of a previously shown button with more regions.
        if (j > row.count) {
            TDL_FillRectS(r.x1, r.y1, r.x2, r.y2, kBackground);
            continue;
        }
        const char* name = names[j - 1];
        // The off and greyed cases come first, so the reference look appears only on a region that
        // is selected and usable.
        if (row.enabled[j - 1] != 1 || is_grayout_region(name)) {
            put(r.x1, r.y1, img_off());
            detail_text(r, name, kGrey);
        } else if (row.compact[j - 1] == ref) {
            put(r.x1, r.y1, img_gr());
            detail_text(r, name, kBlack);
        } else {
            put(r.x1, r.y1, img_off());
            detail_text(r, name, kWhite);
        }
    }
    // The lower four buttons show the same regions as on or off, so button 5 belongs to entry 0
    // and button 8 to entry 3.
    for (int j = 5; j <= 8; ++j) {
        const BtnRect& r = d[j];
        if (j - 4 > row.count) {
            TDL_FillRectS(r.x1, r.y1, r.x2, r.y2, kBackground);
            continue;
        }
        const char* name = names[j - 5];
        if (is_grayout_region(name)) {
            put(r.x1, r.y1, img_off());
            detail_text(r, name, kGrey);
        } else if (row.enabled[j - 5] == 1) {
            put(r.x1, r.y1, img_an());
            detail_text(r, name, kBackground);
        } else {
            put(r.x1, r.y1, img_off());
            detail_text(r, name, kWhite);
        }
    }
    TDL_UpdateRect(400, 74, 700, 440);
}

// The touch redraw: a 10-key touch moves the shown button and its frame, a detail touch
// redraws that button and then every 10-key button.
void touch_redraw()
{
    const BtnRect* t = rects();
    if (RegBtn_select >= 0 && RegBtn_select < RegBtnMax) {
        const BtnRect& old = t[BtnNoSet];
        const BtnRect& now = t[RegBtn_select];
        // The old button is drawn before the new one. When both are the same, as after a tally,
        // the last drawing wins and the button ends up shown with its white frame.
        draw_button(old, BtnNoSet, false);
        frame(old, kBackground);
        draw_button(now, RegBtn_select, true);
        frame(now, kWhite);
        update_frame(old);
        update_frame(now);
        BtnNoSet = RegBtn_select;
    } else if (RegBtn_select >= 28 && RegBtn_select <= 31) {
        const int j = RegBtn_select - 23;  // 5 to 8
        const BtnNoRow& row = BtnNo[BtnNoSet];
        const BtnRect* d = detail();
        const char* name = "";
        // Counts only used slots, since k++ runs just when the code is not 255. With code {255, 3,
        // 255, 8}, button 6 looks for position 1 and gets the name in slot 3.
        for (int e = 0, k = 0; e < 4; ++e)
            if (row.code[e] != 255 && k++ == j - 5)
                name = row.short_name[e];
        const bool out = is_grayout_region(name), on = row.enabled[j - 5] == 1;
        put(d[j].x1, d[j].y1, on ? img_an() : img_off());
        detail_text(d[j], name, out ? kGrey : on ? kBlack : kWhite);
        // The reference button above shows the same region, so its text changes too: white when
        // the region is on, grey when it cannot be chosen as reference.
        detail_text(d[j - 4], name, on && !out ? kWhite : kGrey);
        TDL_UpdateRect(400, 74, 700, 440);
        all_buttons();
    }
    RegBtn_redraw = 0;
}

// Empties the rows of the present layout. The 255 in code and compact marks an unused slot, and
// 255 in enabled counts as not selected because the readers compare with 1.
void reset_rows()
{
    for (int i = 0; i < RegBtnMax && i < 23; ++i) {
        BtnNoRow& row = BtnNo[i];
        snprintf(row.label, sizeof row.label, "%d", i + 1);
        for (int j = 0; j < 4; ++j) {
            row.short_name[j][0] = '\0';
            row.code[j] = 255;
            row.slot_mark[j] = 0;
            row.compact[j] = 255;
            row.enabled[j] = 255;
        }
        row.kf_word = 0;
    }
}

// Sends one read for each button of the present area; the answers are taken by
// pc_keyframe_region_select_tly.
void read_area()
{
    for (int i = 0; i < RegBtnMax; ++i)
        Net_SendCommandFormat("read %s%d", kSetPath, daemon_number(i));
    Net_SendBinCommand(5, 0x200AA, nullptr, 0);
}

void set_layout()
{
    // The mode is set first because layout_max() and layout_value() both read it. The function
    // runs on closing the page as well, since create calls it before looking at its argument.
    GL_WBT_Mode = system_type_cheak_10key();
    Def_Tbl_seting();
    RegBtnMax = layout_max();
    Net_SendCommandFormat("put Engineering Setup@Panel@Config@10 Key Region Assign@Wbt#%s", layout_value());
}

void workpad_tally()
{
    SendDummyTally("LOCAL@Key Frame@Region Select@WorkPadSel", WorkPadSel ? "Memory Recall" : "Region Sel");
}

int pc_keyframe_region_select_create(int on)
{
    set_layout();
    if (!on)
        return 1;
    read_area();
    reset_rows();
    if (GL_WBT_Mode == 2)
        BtnNoSet = WorkPadSel ? BtnNoSet_MemRcl : BtnNoSet_RegSel;
    RegBtn_select = BtnNoSet;
    RegBtn_redraw = RegBtn_Allredraw = 0;
    RefRegion_bk = -1;  // the detail area is drawn on the first tick
    first_drawing();
    if (GL_WBT_Mode == 2) {
        workpad_tally();
    } else {
        BT_SetCutoff(49, 1);
        BT_SetCutoff(50, 1);
    }
    return 0;
}

void pc_keyframe_region_select_workpadsel(const char* value)
{
    if (GL_WBT_Mode != 2 || !value)
        return;
    // "Region Sel" starts with R and gives 0; any other text gives 1.
    WorkPadSel = value[0] == 'R' ? 0 : 1;
    RegBtnMax = layout_max();
    workpad_tally();
    // The two areas differ in number, size and place of their buttons, so the old area is cleared
    // before the new one is drawn.
    TDL_FillRectS(107, 74, 692, 432, kBackground);
    read_area();
    reset_rows();
    BtnNoSet = RegBtn_select = WorkPadSel ? BtnNoSet_MemRcl : BtnNoSet_RegSel;
    first_drawing();
    RefRegion_bk = -1;
}

// An assignment tally: four region names, entry by entry.
void pc_keyframe_region_select_tly(const char* path, const char* value)
{
    // The number has to fill the rest of the path: a path without digits, or with text after them,
    // is dropped.
    char* end = nullptr;
    long n = strtol(path + sizeof kSetPath - 1, &end, 10);
    if (end == path + sizeof kSetPath - 1 || *end || !value)
        return;
    // In Memory Recall, daemon number 8 becomes button 1. Numbers of the other area fall outside 1
    // to RegBtnMax and are ignored by the test below.
    if (memrcl())
        n -= 7;
    if (n < 1 || n > RegBtnMax)
        return;
    BtnNoRow& row = BtnNo[n - 1];
    if (!RegBtn_ApplyAssignment(row, value, nullptr, false))
        return;
    // Codes of an earlier assignment do not stay behind the new ones.
    pack_compact(row);
    RegBtn_redraw = 1;
}

// The detail buttons act on the regions of the shown button.
void detail_touch(int j)
{
    BtnNoRow& row = BtnNo[BtnNoSet];
    const int m = row.count;
    if (m == 0)
        return;
    if (j <= 4) {
        // Only a region that is already selected can become the reference.
        if (j > m || row.enabled[j - 1] != 1)
            return;
        RegBtn_select = j + 23;
        const RegNameRow* r = RegName_byCode(row.compact[j - 1]);
        if (r && !is_grayout_region(r->name))
            Net_SendCommandFormat("put Key Frame@Region Select@Ref Region Set#%s", r->name);
    } else {
        if (j - 4 > m)
            return;
        RegBtn_select = j + 23;
        const RegNameRow* r = RegName_byCode(row.compact[j - 5]);
        // Sends the opposite of the shown state and leaves the local flag alone. The flag is read
        // back from the key-frame module when LMSG_REGSELCHANGE calls select_info_set.
        if (r && !is_grayout_region(r->name))
            Net_SendCommandFormat("put Key Frame@Region Select@Region Enable@%s#%s", r->name,
                                  row.enabled[j - 5] == 1 ? "false" : "true");
    }
    RegBtn_redraw = 1;
}

void touch(int x, int y)
{
    if (IsSetupLock(GL_NowPage))
        return;
    const BtnRect* t = rects();
    // The right and lower edges do not belong to a button, so touching areas that share an edge
    // never overlap.
    for (int i = 0; i < RegBtnMax; ++i)
        if (x >= t[i].x1 && x < t[i].x2 && y >= t[i].y1 && y < t[i].y2) {
            RegBtn_select = i;
            RegBtn_redraw = 1;
            if (GL_WBT_Mode == 2)
                (WorkPadSel ? BtnNoSet_MemRcl : BtnNoSet_RegSel) = i;
            return;
        }
    const BtnRect* d = detail();
    // Starts at 1 because entry 0 is only a picture of the shown button and takes no touch.
    for (int j = 1; j <= 8; ++j)
        if (x >= d[j].x1 && x < d[j].x2 && y >= d[j].y1 && y < d[j].y2) {
            detail_touch(j);
            return;
        }
}

void tick()
{
    // touch_redraw clears this flag itself. detail_draw comes after it because BtnNoSet may just
    // have moved to another row.
    if (RegBtn_redraw) {
        touch_redraw();
        captions();
        detail_draw();
    }
    if (RegBtn_Allredraw) {
        all_buttons();
        RegBtn_Allredraw = 0;
    }
    // A new reference changes the colours of the 10-key buttons as well. The detail area is drawn
    // now, and both flags make the next tick redraw the rest.
    if (RefRegion != RefRegion_bk) {
        detail_draw();
        RegBtn_redraw = RegBtn_Allredraw = 1;
    }
}

int pc_keyframe_region_select_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: tick(); return 0;
    case MSG_DOWN: touch((int)ax, (int)bx); return 0;
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        // Assignment tallies are dropped while the screen saver is on, so nothing is drawn over it
        // from here.
        if (GL_ScreenSaver_Now || !path || strncmp(path, kSetPath, sizeof kSetPath - 1) != 0)
            return 0;
        pc_keyframe_region_select_tly(path, (const char*)bx);
        RegBtn_Allredraw = 1;
        return 0;
    }
    case LMSG_BTNSEL:
        if (IsLocalPath(ax, "Key Frame@Region Select@WorkPadSel"))
            pc_keyframe_region_select_workpadsel((const char*)bx);
        return 0;
    case LMSG_REGSELCHANGE:
        select_info_set();
        RegBtn_redraw = RegBtn_Allredraw = 1;
        return 0;
    default: return 0;
    }
}

}  // namespace

ProcDef pc_keyframe_region_select = {pc_keyframe_region_select_proc, pc_keyframe_region_select_create};

int kf_regionselect_shown() { return BtnNoSet; }
int kf_regionselect_max() { return RegBtnMax; }
// Puts the state back to its start values. BtnNo becomes zero here, not 255; the empty marks are
// set by reset_rows when the page is next opened.
void kf_regionselect_reset()
{
    WorkPadSel = BtnNoSet = BtnNoSet_RegSel = BtnNoSet_MemRcl = RegBtn_select = 0;
    RegBtn_redraw = RegBtn_Allredraw = 0;
    RegBtnMax = 22;
    RefRegion_bk = -1;
    memset(BtnNo, 0, sizeof BtnNo);
}

const PageRecord PageRows_KeyFrameRegionSelect[] = {
    PAGE_ROW(0x61170000, PAGE_NAMES("Key Frame", "Region Select"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_HF, hf_kf, 7),
                        PAGE_SLOT(OBJ_BT, bt_keyframe_RegionSelect, 0), PAGE_SLOT(OBJ_NB, nb_non, 0),
                        PAGE_SLOT(OBJ_PC, &pc_keyframe_region_select, 0))),
    PAGE_ROWS_END,
};
