// Page 7777, the display test page for the look of the status panes.
#include "pages/diag/colorchecker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"

int bgcen = 0, inven = 0, gryen = 0;
SDL_Surface *tst_bmp = nullptr, *tst_bmp_pattern1 = nullptr, *tst_bmp_pattern2 = nullptr,
            *tst_bmp_pattern3 = nullptr;

namespace {

const char kBgColor[] = "LOCAL@Background Color";
const char kInvert[] = "LOCAL@Display Invert";
const char kGrayout[] = "LOCAL@Display Grayout";
const char kSmallFont[] = "LOCAL@Display Small Font";
const char kSymbols[] = "-/#@nX&$%=0123456789A";

void redrawAllPanes()
{
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        Status[i].dirty = 1;
}

void handBack(const char* path, int on)
{
    char line[96];
    snprintf(line, sizeof line, "%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

int flip(int& flag, const char* path)
{
    flag = !flag;
    handBack(path, flag);
    redrawAllPanes();
    return 0;
}

// An image that does not load leaves the one held as it was.
void loadInto(SDL_Surface*& slot, const char* name)
{
    if (SDL_Surface* s = LoadGFile(name)) {
        if (slot)
            SDL_FreeSurface(slot);
        slot = s;
    }
}

void freeImages()
{
    for (SDL_Surface** s : {&tst_bmp, &tst_bmp_pattern1, &tst_bmp_pattern2, &tst_bmp_pattern3}) {
        if (*s)
            SDL_FreeSurface(*s);
        *s = nullptr;
    }
}

// Loaded again at every create, on entering and on leaving the page alike.
void loadImages()
{
    static bool freedAtExit = false;
    if (!freedAtExit) {
        freedAtExit = true;
        atexit(freeImages);
    }
    loadInto(tst_bmp, "tst_image");
    char name[32];
    const int patterns[3] = {1, 1005, 1101};
    SDL_Surface** slots[3] = {&tst_bmp_pattern1, &tst_bmp_pattern2, &tst_bmp_pattern3};
    for (int k = 0; k < 3; ++k) {
        snprintf(name, sizeof name, "ptn/%d", patterns[k]);
        loadInto(*slots[k], name);
    }
}

// Frame and caption in the test look; after the content, the grey-out and the update.
void begin(StatusPane* p, const char* caption) { st_drw_background_areaname(p, bgcen, caption); }
int finish(StatusPane* p)
{
    if (gryen == 1)
        st_drw_recoats_grayout(p, bgcen);
    return st_drw_update_status(p);
}

int bmpPane(StatusPane* p, SDL_Surface* image)
{
    begin(p, "TEST");
    st_drw_bmpimage_strings(p, image, nullptr);
    st_drw_under_strings(p, "BMP Image", inven);
    return finish(p);
}

std::string symbols(const char* kind) { return std::string("Symbol") + kind + kSymbols; }

ButtonDef bt_bg_colorchecker[] = {
    BT_BUTTON(17, "BG Color", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), "LOCAL@Background Color#*"),
    BT_BUTTON(18, "Invert", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), "LOCAL@Display Invert#*"),
    BT_BUTTON(19, "Grayout", nullptr, BTT_TOGGLE, BT_RECT(308, 272, 392, 337), "LOCAL@Display Grayout#*"),
    BT_BUTTON(21, "Font 12B", nullptr, BTT_TOGGLE, BT_RECT(504, 272, 588, 337), "LOCAL@Display Small Font#*"),
    BT_END,
};

KnobDef nb_bg_colorchecker[] = {
    NB_ROW(0x01, "RED", NBF_INT, 0, 255, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "GREEN", NBF_INT, 0, 255, "Panel@Common@Knob1", 10),
    NB_ROW(0x03, "BLUE", NBF_INT, 0, 255, "Panel@Common@Knob2", 10),
    NB_ROW(0x04, "Grayout\n Ratio", NBF_INT, 0, 255, "Panel@Common@Knob3", 10),
    NB_ROW(0x11, "BMP Pos\n offset X", NBF_INT, -10, 10, "Panel@Common@Knob0", 10),
    NB_ROW(0x12, "BMP Pos\n offset Y", NBF_INT, -10, 10, "Panel@Common@Knob1", 10),
    NB_END,
};

#define TEST_PANE(id, x1, y1, draw) ST_ROW(id, ST_RECT(x1, y1, x1 + 99, y1 + 89), draw, 0, nullptr)

StatusDef st_bg_colorchecker[] = {
    TEST_PANE(1, 100, 75, st_drw_status_image),
    TEST_PANE(1, 200, 75, st_drw_status_string_type),
    TEST_PANE(1, 300, 75, st_drw_status_value_type),
    TEST_PANE(1, 400, 75, st_drw_put_bmp_ptn1),
    TEST_PANE(1, 500, 75, st_drw_put_bmp_ptn2),
    TEST_PANE(1, 600, 75, st_drw_put_bmp_ptn3),
    TEST_PANE(1, 100, 165, st_drw_status_bmp),
    TEST_PANE(STID_DUMMY, 200, 165, st_drw_status_string_type_wide),
    TEST_PANE(STID_DUMMY, 300, 165, st_drw_test_1),
    TEST_PANE(STID_DUMMY, 400, 165, st_drw_test_2),
    TEST_PANE(STID_DUMMY, 500, 165, st_drw_test_3),
    TEST_PANE(STID_DUMMY, 600, 165, st_drw_test_4),
    ST_END,
};

ProcDef pc_bg_colorchecker = {pc_bg_colorchecker_proc, pc_bg_colorchecker_create};

}  // namespace

// ---------------------------------------------------------------- the page procedure

int pc_bg_colorchecker_create(int)
{
    loadImages();
    handBack(kBgColor, bgcen);
    handBack(kInvert, inven);
    handBack(kGrayout, gryen);
    handBack(kSmallFont, s_font);
    NB_SetVar(0x01, bgc_red);
    NB_SetVar(0x02, bgc_green);
    NB_SetVar(0x03, bgc_blue);
    NB_SetVar(0x04, gry_rat);
    NB_SetVar(0x11, dbpost_x);
    NB_SetVar(0x12, dbpost_y);
    return 0;
}

int pc_bg_colorchecker_proc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && a) {
        const char* path = (const char*)a;
        if (strcmp(path, kBgColor) == 0)
            background_color_sel();
        else if (strcmp(path, kInvert) == 0)
            display_invert_sel();
        else if (strcmp(path, kGrayout) == 0)
            display_grayout_sel();
        else if (strcmp(path, kSmallFont) == 0)
            display_msall_font_sel();
        return 0;
    }
    if (type == LMSG_KNOBVAR) {
        int* target = nullptr;
        switch ((int)a) {
        case 0x01: target = &bgc_red; break;
        case 0x02: target = &bgc_green; break;
        case 0x03: target = &bgc_blue; break;
        case 0x04: target = &gry_rat; break;
        case 0x11: target = &dbpost_x; break;
        case 0x12: target = &dbpost_y; break;
        default: break;
        }
        if (target) {
            *target = (int)b;
            redrawAllPanes();
        }
    }
    return 0;
}

int background_color_sel() { return flip(bgcen, kBgColor); }
int display_invert_sel() { return flip(inven, kInvert); }
int display_grayout_sel() { return flip(gryen, kGrayout); }
int display_msall_font_sel() { return flip(s_font, kSmallFont); }

void ColorChecker_Reset()
{
    bgcen = inven = gryen = 0;
    s_font = 0;
    bgc_red = bgc_green = bgc_blue = 0;
    gry_rat = 200;
    dbpost_x = dbpost_y = 0;
}

// ---------------------------------------------------------------- the test drawers

int st_drw_status_image(StatusPane* p)
{
    begin(p, "TEST");
    st_drw_center_image_square(p, "Nomal", inven);
    st_drw_under_strings(p, "Nomal", inven);
    return finish(p);
}

int st_drw_status_string_type(StatusPane* p)
{
    begin(p, "TEST str_st");
    StatusItemList l{};
    l.count = 4;
    l.label[0] = "String-1", l.label[1] = "String-2", l.label[2] = "String-3", l.label[3] = "String-4";
    l.inverted[0] = l.inverted[2] = inven;
    l.highlighted = bgcen;
    st_drw_status_strings(p, &l);
    return finish(p);
}

int st_drw_status_value_type(StatusPane* p)
{
    begin(p, "TEST str_val");
    char values[4][16];
    const int numbers[4] = {bgc_red, bgc_green, bgc_blue, gry_rat};
    StatusItemList l{};
    l.count = 4;
    l.label[0] = " R ", l.label[1] = " G ", l.label[2] = " B ", l.label[3] = "Gry";
    for (int k = 0; k < 4; ++k) {
        snprintf(values[k], sizeof values[k], "%d.00", numbers[k]);
        l.value[k] = values[k];
    }
    l.inverted[0] = l.inverted[2] = inven;
    l.highlighted = bgcen;
    st_drw_status_values(p, &l);
    return finish(p);
}

int st_drw_put_bmp_ptn1(StatusPane* p) { return bmpPane(p, tst_bmp_pattern1); }
int st_drw_put_bmp_ptn2(StatusPane* p) { return bmpPane(p, tst_bmp_pattern2); }
int st_drw_put_bmp_ptn3(StatusPane* p) { return bmpPane(p, tst_bmp_pattern3); }
int st_drw_status_bmp(StatusPane* p) { return bmpPane(p, tst_bmp); }

int st_drw_status_string_type_wide(StatusPane* p)
{
    begin(p, "TEST str_wide");
    st_drw_status_strings_wide(p, "Status Strings", inven);
    return finish(p);
}

int st_drw_test_1(StatusPane* p)
{
    begin(p, "Test_1");
    const int x = p->x1, y = p->y1;
    TDL_FillRectS(x + 10, y + 43, x + 88, y + 64, 0x000000);
    for (int k = 0; k < 3; ++k)
        TDL_RectS(x + 10, y + 20 + 23 * k, x + 89, y + 42 + 23 * k, 0xFFFFFF);
    TDL_SymbolWS(x + 10, y + 20, 79, symbols("WS").c_str(), 1, 0xFF0000);
    TDL_SymbolBS(x + 10, y + 43, 79, 22, symbols("BS").c_str(), 1, 0x00FF00, 0);
    TDL_SymbolCS(x + 10, y + 66, x + 89, y + 88, symbols("CS").c_str(), 1, 0x0000FF);
    return finish(p);
}

int st_drw_test_2(StatusPane* p)
{
    begin(p, "Test_2");
    const int x = p->x1, y = p->y1;
    const char text[] = "Size_or_Line";
    TDL_FillRectS(x + 10, y + 20, x + 89, y + 32, 0xE48B1B);
    TDL_SymbolS(x + 10, y + 20, text, 3, 0xFFFFFF);
    const uint32_t size = TDL_GetSymbolSize(text, 3);
    char line[64];
    snprintf(line, sizeof line, "Size = %d / %d", (int)(size >> 16), (int)(size & 0xFFFF));
    TDL_SymbolS(x + 20, y + 45, line, 1, 0xFFFFFF);
    snprintf(line, sizeof line, "Line = %d", TDL_GetSymbolLine(50, text, 3));
    TDL_SymbolS(x + 20, y + 65, line, 1, 0xFFFFFF);
    snprintf(line, sizeof line, "width = %d", 50);
    TDL_SymbolS(x + 20, y + 77, line, 1, 0xFFFFFF);
    return finish(p);
}

int st_drw_test_3(StatusPane* p)
{
    begin(p, "Test_3");
    const int x = p->x1, y = p->y1;
    TDL_RectS(x + 26, y + 26, x + 74, y + 74, 0xFFFFFF);
    TDL_LineHS(x + 28, y + 28, 44, 0xFF0000);
    TDL_LineVS(x + 28, y + 28, 44, 0xFF0000);
    TDL_LineHS(x + 28, y + 72, 44, 0xFF0000);
    TDL_LineVS(x + 72, y + 28, 44, 0xFF0000);
    TDL_LineS(x + 50, y + 28, x + 50, y + 72, 0x00FF00);
    TDL_LineS(x + 28, y + 50, x + 72, y + 50, 0x00FF00);
    TDL_LineS(x + 28, y + 28, x + 72, y + 72, 0x0000FF);
    TDL_LineS(x + 28, y + 72, x + 72, y + 28, 0x0000FF);
    // Fans: from each x of the span, one line down and one line up to the span's far end.
    const struct {
        int from, to;
        unsigned colour;
    } fans[4] = {{28, 39, 0xFFFFFF}, {39, 50, 0x000000}, {50, 61, 0xFFFFFF}, {61, 72, 0x000000}};
    for (const auto& f : fans)
        for (int fx = f.from; fx <= f.to; ++fx) {
            TDL_LineS(x + fx, y + 28, x + f.to, y + 72, f.colour);
            TDL_LineS(x + fx, y + 72, x + f.to, y + 28, f.colour);
        }
    TDL_LineS(x + 28, y + 28, x + 72, y + 50, 0xE48B1B);
    TDL_LineS(x + 28, y + 50, x + 72, y + 72, 0xE48B1B);
    TDL_LineS(x + 28, y + 50, x + 72, y + 28, 0xE48B1B);
    TDL_LineS(x + 28, y + 72, x + 72, y + 50, 0xE48B1B);
    return finish(p);
}

int st_drw_test_4(StatusPane* p)
{
    begin(p, "Test_4");
    const int x = p->x1, y = p->y1;
    TDL_FillRectS(x + 10, y + 25, x + 88, std::min(y + 89, p->y2 - 3), 0x000000);
    TDL_SymbolBS(x + 10, y + 25, 79, 65, symbols("BS").c_str(), 1, 0xFFFFFF, 0);
    return finish(p);
}

// Out of the menus and the histories: reached by page jump or the service page list.
const PageRecord PageRows_ColorChecker[] = {
    PAGE_ROW(PAGE_COLORCHECKER, PAGE_NAMES("Background Color Checker"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_BT, bt_bg_colorchecker, 0),
                        PAGE_SLOT(OBJ_NB, nb_bg_colorchecker, 0), PAGE_SLOT(OBJ_ST, st_bg_colorchecker, 0),
                        PAGE_SLOT(OBJ_PC, &pc_bg_colorchecker, 0))),
    PAGE_ROWS_END,
};
