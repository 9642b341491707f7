// The page frame: drawing of the shared frame, its press looks on ticks and its touch areas.
#include "widgets/ba.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/device.h"
#include "widgets/frameservices.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/setupmenu.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "widgets/fm.h"
#include "widgets/fm2.h"
#include "widgets/kf.h"
#include "widgets/pagekit.h"

// BA_Create copies the chosen record into Base, so editing one of these globals affects the frame
// only from the next BA_Create with it. A main and its sub record share their functions and differ
// here only in kind.
BaseDef base_main = {1, 1, {0}, ba_create_normal, ba_proc_normal};
BaseDef base_sub = {2, 1, {0}, ba_create_normal, ba_proc_normal};
BaseDef base_kf_tl = {3, 1, {0}, ba_create_kf_tl, ba_proc_kf_tl};
BaseDef base_file_main = {4, 1, {0}, ba_create_file, ba_proc_file};
BaseDef base_file_sub = {5, 1, {0}, ba_create_file, ba_proc_file};

int GL_ErrorPopup_On = 0;
int GL_ErrorExist = 0;

namespace {
constexpr unsigned kFrame = 0x45425B, kWork = 0x100E18, kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr unsigned kOrange = 0xE48B1B, kCyan = 0x00DDD4, kGreen = 0x00FF50, kDim = 0x323049;
constexpr unsigned kLampOff = 0x323049, kGreyText = 0x787878;
constexpr PageId kViewer = 0x99995555, kMacroEditor = 0x71440002, kLockPage = 0x73170001;

// Each create and proc pair passes the same value through the shared code below. A frame drawn as
// one variant must get its messages as that variant, because drawing and touch areas both depend
// on it.
enum Variant { NORMAL, KF_TL, FILE_FRAME };

BaseDef Base;
// True from a BA_Create with a record until one with null; BA_DrawError paints nothing while it is
// false.
bool g_live = false;
int ParentPage = 0;
// Milliseconds of press look left for each button; above 0 the drawers pick the pushed image.
// touch() sets them to BA_PRESS_MS and ends() counts them down.
int Title_pushed, MainSub_pushed, Prev_pushed, Back_pushed, Fwd_pushed, KF_pushed, Region_pushed,
    MM_pushed, MM_Default_Pos_pushed, SetupLock_pushed;
// Requests for drawing, set by touches, ended presses and the BA_ calls. drawPending() serves them
// on the next tick, so several requests for one button between two ticks cost one drawing.
int Pagebtn_redraw, Title_redraw, MainSub_redraw, Prev_redraw, Back_redraw, Fwd_redraw,
    Region_redraw, MM_redraw, MenuMacro_redraw, MM_Default_Pos_redraw, Default_redraw,
    SetupLock_redraw;
// MainSub_enable is set by drawTitle() and read by touch(), so the touch areas follow the title
// width last drawn. MainSub_mode is set by drawMainSub() and read when the press ends.
int Pagebtn, Default, Default_enable, SetupLock_enable, MainSub_enable, MainSub_mode;
int UsbAccess, FtpAccess, HDDAccess, RegionGrp, RegionPaneID;

// Gives null when there is no menu tree or i is 8 or more, so callers must test the result before
// using it as text. The index counts from 0: name(0) is the top menu.
const char* name(int i) { return GL_NowTree && i < 8 ? GL_NowTree[i] : nullptr; }
bool nameIs(int i, const char* text) { return name(i) && strcmp(name(i), text) == 0; }
bool recording() { return Frame_MenuMacroEdit() == 1; }

// "%04X", "%04X.%X" with the lowest byte when the low 16 bits are not 0; "Viewer" for the
// manual viewer where the caller allows it.
std::string pageText(PageId id, bool viewer)
{
    char buf[16];
    if (viewer && id == kViewer)
        return "Viewer";
    // The test covers 16 bits but only the low 8 are printed. 0x71440102 gives "7144.2", and
    // 0x71440000 gives "7144".
    if (id & 0xFFFF)
        snprintf(buf, sizeof buf, "%04X.%X", id >> 16, id & 0xFF);
    else
        snprintf(buf, sizeof buf, "%04X", id >> 16);
    return buf;
}

// All four edges count as inside, matching the inclusive corner coordinates the areas are drawn
// with.
bool inBox(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// ---------------------------------------------------------------- drawers
void drawUsbLamp(bool update)
{
    // On the manual viewer this lamp is not painted at all; the HDD lamp has no such exception.
    if (GL_NowPage == kViewer)
        return;
    // One lamp serves two sources, and USB wins: with both active it is red, with FTP alone green.
    // Idle, it goes black under the screen saver instead of dim.
    unsigned c = UsbAccess ? 0xFF0000 : FtpAccess ? 0x00FF00 : GL_ScreenSaver_Now ? kBlack : kLampOff;
    TDL_FillRectS(70, 13, 80, 23, c);
    if (update)
        TDL_UpdateRect(70, 13, 80, 23);
}

void drawHddLamp(bool update)
{
    unsigned c = HDDAccess ? 0xFF0000 : GL_ScreenSaver_Now ? kBlack : kLampOff;
    TDL_FillRectS(55, 13, 65, 23, c);
    if (update)
        TDL_UpdateRect(55, 13, 65, 23);
}

void drawPageButton()
{
    TDL_PutS(3, 6, Pagebtn ? G_PG_on : G_PG_off);
    TDL_SymbolS(8, 12, "Page", 2, kWhite);
    char buf[16];
    snprintf(buf, sizeof buf, "%04X", GL_NowPage >> 16);
    TDL_SymbolS(12, 33, buf, 9, kWhite);
    if (GL_NowPage & 0xFFFF) {
        snprintf(buf, sizeof buf, ".%X", GL_NowPage & 0xFF);
        TDL_SymbolS(58, 36, buf, 7, kWhite);
    }
    TDL_UpdateRect(3, 6, 88, 63);
    // Both lamps lie inside the button's rectangle (x 55 to 80 within 3 to 88), so they are
    // painted again after its image. Drawing them earlier would let the image cover them.
    drawUsbLamp(true);
    drawHddLamp(true);
    Pagebtn_redraw = 0;
}

bool mainSubOffered() { return MainSubBtn_EnableCheck() && MainSubAssign_StatusCheck() == 2; }

// Appends part to a title line: "> " before the first part, " > " between parts.
void appendPart(std::string& line, const char* part)
{
    // A missing tree level is skipped, so it leaves no separator without a name.
    if (!part)
        return;
    line += line.empty() ? "> " : " > ";
    line += part;
}

// Picks which tree levels make up the lower title line, by menu. The variables count from 1 while
// name() counts from 0, so n4 is name(3). An empty result makes drawTitle() move the first line
// down.
std::string secondLine()
{
    std::string line;
    const char *n3 = name(2), *n4 = name(3), *n5 = name(4), *n6 = name(5), *n7 = name(6);
    // The special menus start the line at a deeper level; drawTitle() puts their group name at the
    // right of the first line instead. Its conditions repeat these and must be changed together
    // with them.
    if (nameIs(6, "Link Table Adjust")) {
        appendPart(line, n6);
        appendPart(line, n7);
    } else if ((nameIs(3, "Link/Program Button") || nameIs(3, "RTR Mode Setting")) && n5) {
        appendPart(line, n5);
        appendPart(line, n6);
    } else if (n3 && strcmp(n3, "Edge") == 0 && nameIs(3, "Matte Adjust")) {
        // Keeps the third hex digit of the page number: 0x11350000 gives 0x00300000, which takes
        // the Edge Pattern wording if RefSwr_Qlx1444() also agrees.
        const uint32_t key = GL_NowPage & 0x00F00000;
        if (RefSwr_Qlx1444() && (key == 0x00300000 || key == 0x00400000)) {
            appendPart(line, "Edge Pattern Adjust");
            if (nameIs(4, "Mix Ptn Select"))
                appendPart(line, "Pattern Select");
        } else {
            appendPart(line, n4);
            appendPart(line, n5);
        }
    } else if (nameIs(4, "Simple P/P Re-Entry Assign")) {
        appendPart(line, n5);
    } else if (nameIs(4, "FXU SDI I/F")) {
        // With switcher type 256 the line starts directly at the interface name, without its
        // parent level.
        if (SYS_TargetSwrType != 256)
            appendPart(line, n4);
        appendPart(line, n5);
    } else {
        appendPart(line, n4);
        appendPart(line, n5);
    }
    return line;
}

// Builds the upper title line from the second and third tree levels, replacing some names by page
// number. Unlike appendPart(), its helper puts no "> " before the first part.
std::string firstLine()
{
    std::string line;
    const uint32_t top16 = GL_NowPage >> 16;
    auto add = [&line](const char* part) {
        if (!part)
            return;
        if (!line.empty())
            line += " > ";
        line += part;
    };
    const char* n2 = name(1);
    // Matches pages 0x42100000 to 0x421FFFFF. Only the shown text is replaced; the menu tree
    // itself stays as it is.
    if (n2 && (GL_NowPage >> 20) == 0x421 && GL_FxuModel[0] == 5)
        n2 = "Ch1 - Ch2";
    add(n2);
    const char* n3 = name(2);
    // The fixed word is used only on the page without a suffix: 0x15510000 shows "Pattern", while
    // 0x15510001 keeps its name from the tree.
    if (n3 && (top16 == 0x1551 || top16 == 0x1651 || top16 == 0x1751 || top16 == 0x1851) &&
        (GL_NowPage & 0xFFFF) == 0)
        n3 = "Pattern";
    if (n3 && (top16 == 0x1555 || top16 == 0x1655 || top16 == 0x1755 || top16 == 0x1855) &&
        (GL_NowPage & 0xFFFF) == 0)
        n3 = "Modify";
    add(n3);
    if (GL_NowPage == 0x73330008)
        add(name(3));
    return line;
}

unsigned storeColour(int free)
{
    // A pair needs two free places. With one free the number is green for a single store and red
    // for a pair; with none it is red in both cases.
    const bool pair = SYS_FmemV6 ? FM2_IsPair() : FM_IsPair();
    return free >= (pair ? 2 : 1) ? kGreen : 0xFF0000;
}

// Draws the title and also decides whether the Main/Sub switch exists. It must therefore run
// before MainSub_enable is read, both in createFrame() and for later touches.
void drawTitle(Variant v)
{
    const bool pushed = Title_pushed > 0;
    const bool front = OmoteFlag == 1;
    // Only the normal frame gives up the right end of the title bar to the Main/Sub switch.
    const bool shortForm = v == NORMAL && mainSubOffered();
    SDL_Surface* image;
    if (shortForm)
        image = front ? (pushed ? G_TIT_on_short_l : G_TIT_off_short_l)
                      : (pushed ? G_TIT_sub_on_short_l : G_TIT_sub_off_short_l);
    else
        image = front ? (pushed ? G_TIT_on : G_TIT_off) : (pushed ? G_TIT_sub_on : G_TIT_sub_off);
    TDL_PutS(89, 6, image);
    const unsigned text = front ? kWhite : kBlack;
    const unsigned second = front ? kOrange : 0x800019;

    if (name(0))
        TDL_SymbolS(97, 11, name(0), 9, text);
    const std::string line2 = secondLine();
    if (!line2.empty())
        TDL_SymbolS(99, 46, line2.c_str(), 4, second);
    // A lone first line sits 5 pixels lower, at 37 instead of 32, to fill the space of the absent
    // second line.
    const int y1 = line2.empty() ? 37 : 32;
    const std::string line1 = firstLine();
    if (!line1.empty())
        TDL_SymbolS(99, y1, line1.c_str(), 4, text);
    if (nameIs(6, "Link Table Adjust"))
        TDL_SymbolS(216, y1, "> External Bus Link", 4, second);
    else if (nameIs(3, "Link/Program Button") && name(4))
        TDL_SymbolS(216, y1, "> Link/Program Button", 4, second);
    else if (nameIs(3, "RTR Mode Setting") && name(4))
        TDL_SymbolS(240, y1, "> RTR Mode Setting", 4, second);

    if (nameIs(0, "FXU") || nameIs(0, "Global Effect")) {
        // Both menus that reach this point have a name, so its first letter is enough to tell
        // "Global Effect" from "FXU".
        const bool pairOnly = GL_FxuModel[0] == 5 && name(0)[0] == 'G';
        // In the pair-only case one unit shows just 1 and 2; with more units, 3 and 4 are skipped
        // and 1, 2, 5, 6, 7 and 8 appear.
        const int last = pairOnly && SYS_MyFxuMax <= 1 ? 2 : 8;
        for (int i = 1; i <= last; ++i) {
            if (pairOnly && (i == 3 || i == 4))
                continue;
            // Channel 3, for example, is bit 4 and is drawn at x 273. The reference colour is
            // tested first, so a channel that is both reference and selected shows green.
            const int bit = 1 << (i - 1);
            const unsigned c = bit == SYS_FXUReference ? kGreen : (SYS_FXUChannel & bit) ? kOrange : kDim;
            char num[4];
            snprintf(num, sizeof num, "%d", i);
            TDL_SymbolS(225 + 16 * i, 11, num, 9, c);
        }
    }
    if (nameIs(0, "Frame Memory")) {
        TDL_SymbolS(250, 17, "Auto Store", 4, SYS_AutoStore ? kGreen : kDim);
        char num[16];
        snprintf(num, sizeof num, "%d", SYS_StoreFree);
        TDL_SymbolS(325, 13, num, 8, storeColour(SYS_StoreFree));
        if (SYS_FmemV6 && FMCtrl2_IsExtendedCapacity()) {
            TDL_SymbolS(298, 42, "Ext", 4, text);
            snprintf(num, sizeof num, "%d", SYS_StoreFree2);
            TDL_SymbolS(325, 38, num, 8, storeColour(SYS_StoreFree2));
        }
    }
    // Painted after the title texts so that it lies over them.
    if (GL_ErrorPopup_On)
        TDL_SymbolS(109, 25, "ERROR", 9, 0xFF4B4B);
    if (shortForm) {
        // The update stops at 298 because the switch starts at 299 and is drawn and updated by
        // drawMainSub().
        TDL_UpdateRect(89, 6, 298, 63);
        MainSub_enable = 1;
    } else {
        TDL_UpdateRect(89, 6, 373, 63);
        MainSub_enable = 0;
    }
    Title_redraw = 0;
}

void drawMainSub()
{
    MainSub_mode = isNowPageME(0) == 1 ? 1 : 0;
    const bool pushed = MainSub_pushed > 0;
    // While pressed, the switch already shows the side it will change to. MainSub_mode keeps the
    // present side, since tick() needs it to work out the target page.
    const int shown = pushed ? !MainSub_mode : MainSub_mode;
    TDL_PutS(299, 6, pushed ? G_TIT_on_short_r : G_TIT_off_short_r);
    if (shown) {
        TDL_SymbolS(302, 30, "Main", 7, kCyan);
        TDL_SymbolS(341, 30, "/", 7, kWhite);
        TDL_SymbolS(346, 33, "Sub", 2, kGreyText);
    } else {
        TDL_SymbolS(303, 33, "Main", 2, kGreyText);
        TDL_SymbolS(332, 30, "/", 7, kWhite);
        TDL_SymbolS(337, 30, "Sub", 7, kOrange);
    }
    TDL_UpdateRect(299, 6, 370, 69);
    MainSub_redraw = 0;
}

// Back (fwd false) or Fwd: the history button with the page it would open.
void drawHistory(bool fwd)
{
    const int x1 = fwd ? 441 : 374, x2 = fwd ? 507 : 440, ix = fwd ? 446 : 389;
    TDL_FillRectS(x1, 6, x2, 63, kFrame);
    // At either end of the history the disabled image is drawn without a page number, so no target
    // is asked for.
    const bool end = fwd ? IsLastHistory(OmoteFlag) : IsTopHistory(OmoteFlag);
    const bool pushed = (fwd ? Fwd_pushed : Back_pushed) > 0;
    if (end) {
        TDL_PutS(ix, 6, fwd ? G_NEXT_dis : G_BACK_dis);
    } else {
        TDL_PutS(ix, 6, fwd ? (pushed ? G_NEXT_on : G_NEXT_off) : (pushed ? G_BACK_on : G_BACK_off));
        const PageId target = fwd ? GetHistoryFwd(OmoteFlag) : GetHistoryBack(OmoteFlag);
        const std::string text = pageText(target, true);
        // A number with a suffix is wider and starts 6 pixels further left. "Viewer" also takes
        // this position, as the low half of its page number is not 0.
        const int x = (target & 0xFFFF) ? (fwd ? 445 : 388) : (fwd ? 451 : 394);
        TDL_SymbolS(x, 52, text.c_str(), 4, kWhite);
    }
    TDL_UpdateRect(x1, 6, x2, 63);
    (fwd ? Fwd_redraw : Back_redraw) = 0;
}

void drawPrev()
{
    const bool pushed = Prev_pushed > 0;
    // While a menu macro is recorded this corner becomes the insert button, except on the macro
    // editor page, where it stays Prev or Parent. tick() tests the same condition when the press
    // ends.
    if (recording() && GL_NowPage != kMacroEditor) {
        // With automatic storing the face has no pressed look, because a press inserts nothing
        // then.
        if (Frame_MenuMacroAutoStore()) {
            TDL_PutS(710, 547, G_MMCR_AutoIns_off);
            TDL_SymbolS(714, 556, "Menu Macro\nAuto Insert", 3, kBlack);
        } else if (pushed) {
            TDL_PutS(710, 547, G_MMCR_Ins_on);
            TDL_SymbolS(716, 558, "Menu Macro\nInsert After", 3, kWhite);
        } else {
            TDL_PutS(710, 547, G_MMCR_Ins_off);
            TDL_SymbolS(714, 556, "Menu Macro\nInsert After", 3, kWhite);
        }
    } else {
        TDL_PutS(710, 547, pushed ? G_PRV_on : G_PRV_off);
        const int m = pushed ? 1 : 0;
        const bool parent = Base.prev_mode == 2;
        TDL_SymbolS(720 + m, 555 + m, parent ? "Parent" : "Prev", 4, parent ? kOrange : kWhite);
        const PageId below = parent ? (PageId)ParentPage : GL_PrevPage;
        // A target of 0 means there is no page to name, so only the word is drawn.
        if (below)
            TDL_SymbolS(740 + m, 575 + m, pageText(below, !parent).c_str(), 2, kWhite);
    }
    TDL_UpdateRect(710, 547, 790, 599);
    Prev_redraw = 0;
}

// The bottom-left face with its text: lit (pushed or on) text one pixel down and right.
void bottomLeft(SDL_Surface* face, const char* text, bool lit, unsigned colour)
{
    TDL_PutS(4, 531, face);
    if (text)
        TDL_SymbolS(lit ? 16 : 15, lit ? 546 : 545, text, 3, colour);
}

void drawDefault()
{
    if (Default)
        bottomLeft(G_NBA_on, "Default\nRecall", true, kBlack);
    else
        bottomLeft(G_NBA_off, "Default\nRecall", false, kWhite);
    TDL_UpdateRect(4, 531, 87, 595);
    Default_redraw = 0;
}

void drawSetupLock()
{
    // The range test comes first, so SetupMenu is never read with an id outside the table.
    const bool locked = SetupLock_id >= 0 && SetupLock_id < SetupMenu_Max && SetupMenu[SetupLock_id].locked;
    const bool pushed = SetupLock_pushed > 0;
    static const char* const kText = "Lock Item\nSelect";
    // While SetupLock.enabled is set, the face carries no text, only a lock image if the item is
    // locked. touch() does not toggle the lock in this state.
    if (SetupLock.enabled) {
        bottomLeft(G_NBA_off, nullptr, false, kWhite);
        if (locked)
            TDL_PutS(35, 555, G_Lock_On_Button);
    } else if (locked) {
        if (pushed) {
            bottomLeft(G_NBA_Off_Rev, kText, true, kBlack);
        } else {
            bottomLeft(G_NBA_On_Rev, kText, false, kBlack);
            TDL_PutS(55, 565, G_Lock_Off_Button_Rev);
        }
    } else if (pushed) {
        bottomLeft(G_NBA_on, kText, true, kWhite);
        TDL_PutS(56, 566, G_Lock_Off_Button_Rev);
    } else {
        bottomLeft(G_NBA_off, kText, false, kWhite);
    }
    TDL_UpdateRect(4, 531, 87, 595);
    SetupLock_redraw = 0;
}

void drawMacroEditButton()
{
    // Cleared before the early return, so that a request made on the editor page does not stay
    // pending.
    MM_Default_Pos_redraw = 0;
    if (GL_NowPage == kMacroEditor)
        return;
    if (MM_Default_Pos_pushed > 0)
        bottomLeft(G_NBA_on, "Menu\nMacro\nEdit", true, kBlack);
    else
        bottomLeft(G_NBA_off, "Menu\nMacro\nEdit", false, kWhite);
    TDL_UpdateRect(4, 531, 87, 595);
}

void drawMacroArea()
{
    TDL_FillRectS(508, 6, 574, 63, kFrame);
    if (GL_NowPage == kMacroEditor) {
        TDL_PutS(508, 6, G_KF_off_short_l);
        TDL_SymbolS(523, 16, "Menu\nMacro\nEdit", 3, kGreyText);
    } else if (MM_pushed > 0) {
        TDL_PutS(508, 6, G_KF_on_short_l);
        TDL_SymbolS(523, 16, "Menu\nMacro\nEdit", 3, kBlack);
    } else {
        TDL_PutS(508, 6, G_KF_off_short_l);
        TDL_SymbolS(523, 16, "Menu\nMacro\nEdit", 3, kWhite);
    }
    Frame_MenuMacroDraw();
    TDL_UpdateRect(508, 6, 797, 63);
    MM_redraw = MenuMacro_redraw = 0;
}

// The File pages' register regions: the names of the group's columns, lit by their selection.
void drawRegion()
{
    Region_redraw = 0;
    // Here the top-right area is left alone: the macro editor shows the macro area in it, and in
    // all-page mode its touches go to Frame_AllPageSelect().
    if ((recording() && GL_NowPage == kMacroEditor) || GL_AllPageDisplayMode)
        return;
    // Shifts grid and names by one pixel while pressed, so they move together with the pushed
    // face.
    const int f = Region_pushed > 0 ? 1 : 0;
    TDL_PutS(508, 6, f ? G_KF_on : G_KF_off);
    TDL_LineHS(510 + f, 34 + f, 283, 0x323246);
    for (int x : {565, 622, 679, 736})
        TDL_LineVS(x + f, 8 + f, 54, 0x323246);
    for (int i = 0; i < 8; ++i) {
        const char* name = PaneRegion_GetGrpName(RegionGrp, i);
        if (!name || !name[0])
            continue;
        const int state = PaneRegion_GetGrpState(RegionGrp, i);
        const unsigned colour = state == 0 ? 0x282832 : state == 2 ? kCyan : kWhite;
        // Positions run along two rows of five columns, 57 pixels apart. Position 7 is column 2 of
        // the second row: x 520 + 114 = 634, y 15 + 28 = 43.
        const int p = PaneRegion_GetGrpPos(RegionGrp, i);
        // The sub names of the multi-program wipe and effects-unit snapshots are longer.
        const bool small = (RegionGrp == 30 || RegionGrp == 31) && p >= 5;
        TDL_SymbolS((small ? 512 : 520) + (p % 5) * 57 + f, 15 + (p / 5) * 28 + f, name, small ? 3 : 5,
                    colour);
    }
    TDL_UpdateRect(508, 6, 797, 65);
}

// Three buttons share this corner, and the first one offered wins: Default Recall, then Lock Item
// Select, then Menu Macro Edit. touch() and drawPending() follow the same priority.
void drawBottomLeft()
{
    if (Default_enable)
        drawDefault();
    else if (SetupLock_enable)
        drawSetupLock();
    else if (recording())
        drawMacroEditButton();
}

// Which bottom-left button the page offers, and the lock row of a set-up page.
void chooseBottomLeft()
{
    Default_enable = SetupLock_enable = 0;
    const PageId id = GL_NowPage;
    static const char* const kDefaultMenus[] = {ME_BANK_NAMES, "Frame Memory", "Color Bkgd", "Aux",
                                                "CCR", "FXU", "Global Effect", "Key Frame"};
    bool defaultMenu = false;
    for (const char* m : kDefaultMenus)
        defaultMenu = defaultMenu || nameIs(0, m);
    if (defaultMenu) {
        const PageId noVariant = id & 0xFFFF00FFu;
        // Pages 0x6113 with a low byte from 0x17 to 0x20 get neither button, like the pages for
        // which isNowPageME() gives 2.
        const bool subKfPath = (id >> 16) == 0x6113 && (noVariant & 0xFF) >= 0x17 && (noVariant & 0xFF) <= 0x20;
        if (id == 0x11750000 || id == 0x12750000 || id == 0x13750000 || id == 0x14750000) {
            if (IsSetupLock(0x73310002))
                SetupLock_enable = 1;
            else
                Default_enable = 1;
        } else if (isNowPageME(id) == 2 || subKfPath) {
            // neither
        } else {
            Default_enable = 1;
        }
    } else if (nameIs(0, "Engineering Setup") && id != kLockPage) {
        // A configuration variant is locked with its page.
        const int k = SetupMenu_EntryOf(id);
        // A negative index means the page has no set-up entry; such pages, and entries that cannot
        // be locked, leave the corner without a lock button.
        if (k >= 0 && SetupMenu[k].lockable) {
            SetupLock_id = k;
            SetupLock_enable = 1;
        }
    }
}

void drawBackground()
{
    // The fill covers the whole 800 by 600 screen, so this must come before every other part of
    // the frame. The border is two pixels deep, dark at top and left and lighter at bottom and
    // right, which makes the work area look sunken.
    TDL_FillRectS(0, 0, 799, 599, kFrame);
    TDL_FillRectS(97, 73, 702, 526, kWork);
    TDL_LineVS(97, 73, 454, kBlack);
    TDL_LineVS(98, 73, 454, kBlack);
    TDL_LineHS(97, 73, 606, kBlack);
    TDL_LineHS(97, 74, 606, kBlack);
    TDL_LineVS(702, 74, 453, 0x646464);
    TDL_LineVS(701, 75, 451, 0x505050);
    TDL_LineHS(98, 526, 605, 0x646464);
    TDL_LineHS(99, 525, 603, 0x505050);
}

// Default, Default_redraw and SetupLock_redraw are not touched here; BA_Create() resets them. The
// access flags are left as they are, so a lamp stays lit across a page change.
void clearState()
{
    Title_pushed = MainSub_pushed = Prev_pushed = Back_pushed = Fwd_pushed = KF_pushed = 0;
    Region_pushed = MM_pushed = MM_Default_Pos_pushed = SetupLock_pushed = 0;
    Pagebtn_redraw = Title_redraw = MainSub_redraw = Prev_redraw = Back_redraw = Fwd_redraw = 0;
    Region_redraw = MM_redraw = MenuMacro_redraw = MM_Default_Pos_redraw = 0;
}

int createFrame(Variant v, int parent)
{
    // Stored before any drawing, because drawPrev() prints this page number in Parent mode.
    ParentPage = parent;
    clearState();
    Default_enable = SetupLock_enable = 0;
    if (v == FILE_FRAME) {
        RegionPaneID = 0;
        PaneRegion_InitID(RegionGrp);
    }
    drawBackground();
    Pagebtn = 0;
    drawPageButton();
    drawTitle(v);
    drawHistory(false);
    drawHistory(true);
    if (v == NORMAL) {
        // Valid only after drawTitle() above, which has just set the flag for this page.
        if (MainSub_enable)
            drawMainSub();
        chooseBottomLeft();
        drawBottomLeft();
    } else if (recording()) {
        drawMacroEditButton();
    }
    drawPrev();
    if (v == FILE_FRAME) {
        // On the macro editor during recording drawRegion() returns without painting, and the
        // macro area takes the space.
        drawRegion();
        if (recording() && GL_NowPage == kMacroEditor)
            drawMacroArea();
    } else {
        KF_DrawTopArea(777);
        // Drawn after the key-frame area, so that the macro button stays on top where the two
        // overlap.
        if (v == NORMAL && recording())
            drawMacroArea();
    }
    return 0;
}

// ---------------------------------------------------------------- ticks
void drawPending(Variant v)
{
    if (Pagebtn_redraw)
        drawPageButton();
    if (Title_redraw)
        drawTitle(v);
    if (MainSub_redraw && v == NORMAL && MainSub_enable)
        drawMainSub();
    MainSub_redraw = 0;
    if (Back_redraw)
        drawHistory(false);
    if (Fwd_redraw)
        drawHistory(true);
    if (Prev_redraw)
        drawPrev();
    if (Default_redraw && Default_enable)
        drawDefault();
    if (SetupLock_redraw && SetupLock_enable)
        drawSetupLock();
    // Without the two enable tests this would paint over a Default Recall or Lock Item Select
    // button in the same corner.
    if (MM_Default_Pos_redraw && recording() && !Default_enable && !SetupLock_enable)
        drawMacroEditButton();
    if ((MM_redraw || MenuMacro_redraw) && recording())
        drawMacroArea();
    if (Region_redraw && v == FILE_FRAME)
        drawRegion();
    Default_redraw = SetupLock_redraw = MM_Default_Pos_redraw = MM_redraw = MenuMacro_redraw = 0;
    Region_redraw = 0;
}

// Counts a press down; true once when it ends (its released look is then requested).
bool ends(int& pushed, int& redraw, int elapsed)
{
    if (pushed <= 0)
        return false;
    pushed -= elapsed;
    if (pushed > 0)
        return false;
    pushed = 0;
    redraw = 1;
    return true;
}

void titleAction()
{
    // During an error popup the title leads to an error page, chosen by whether errors exist.
    // Otherwise it leads to the top of the menu: 0x11750000 gives 0x11000000.
    if (GL_ErrorPopup_On)
        GL_CreatePage = GL_ErrorExist ? 0x74110000 : 0x74120000;
    else
        GL_CreatePage = GL_NowPage & 0xFF000000u;
}

// Drawing comes before counting, so a new press is shown at least once even if this tick is longer
// than the press time. Released looks requested by ends() appear on the following tick.
void tick(Variant v, int elapsed)
{
    drawPending(v);
    if (ends(Title_pushed, Title_redraw, elapsed))
        titleAction();
    if (ends(MainSub_pushed, MainSub_redraw, elapsed))
        GL_CreatePage = MainSub_mode ? GL_NowPage + 0x4000000 : GL_NowPage - 0x4000000;
    if (ends(Prev_pushed, Prev_redraw, elapsed)) {
        if (recording() && GL_NowPage != kMacroEditor) {
            // With automatic storing the press inserts nothing, but the macro area is still
            // redrawn.
            if (!Frame_MenuMacroAutoStore())
                Frame_MenuMacroInsert();
            MM_redraw = 1;
        } else {
            GL_CreatePage = Base.prev_mode == 2 ? (PageId)ParentPage : GL_PrevPage;
        }
    }
    if (ends(Back_pushed, Back_redraw, elapsed))
        HistoryBack(OmoteFlag);
    if (ends(Fwd_pushed, Fwd_redraw, elapsed))
        HistoryFwd(OmoteFlag);
    ends(MM_pushed, MM_redraw, elapsed);
    if (ends(MM_Default_Pos_pushed, MM_Default_Pos_redraw, elapsed) && recording() && !Default_enable &&
        !SetupLock_enable)
        GL_CreatePage = 0x71440102;
    // ends() needs a flag to set, but the key-frame area has no request of its own:
    // KF_DrawTopArea() below runs on every tick of the normal and timeline frames.
    int unused = 0;
    ends(SetupLock_pushed, SetupLock_redraw, elapsed);
    if (v == FILE_FRAME) {
        if (ends(Region_pushed, Region_redraw, elapsed))
            RegionPaneID = PaneRegion_Create(RegionGrp, 0);
        return;
    }
    // The timeline frame counts the press down too, for its look, but only the normal frame opens
    // a page.
    if (ends(KF_pushed, unused, elapsed) && v == NORMAL)
        GL_CreatePage = 0x61110000;
    KF_DrawTopArea(KF_pushed);
}

// ---------------------------------------------------------------- touches
void press(int& pushed, int& redraw)
{
    pushed = BA_PRESS_MS;
    redraw = 1;
}

// The areas are tested one after another, and a hit ends the search even when the touch is
// refused. Most buttons only start a press here; their action follows in tick().
void touch(Variant v, int x, int y)
{
    const bool normal = v == NORMAL;
    const bool refused = normal && Default;  // Default Recall holds the normal frame's buttons
    if (inBox(x, y, 3, 6, 88, 63)) {
        if (refused)
            return;
        // Has no countdown: the pushed look stays until BA_SetPagebtn() or a new frame clears it.
        // It is drawn at once, not on the next tick.
        Pagebtn = 1;
        drawPageButton();
        CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
        return;
    }
    if (inBox(x, y, 4, 531, 87, 595)) {
        // Not held back by refused, since this button is also the way to turn Default Recall off
        // again.
        if (normal && Default_enable) {
            Default = !Default;
            Default_redraw = 1;
        } else if (normal && SetupLock_enable) {
            if (!SetupLock.enabled && SetupLock_id >= 0 && SetupLock_id < SetupMenu_Max) {
                SetupLock_pushed = BA_PRESS_MS;
                // The lock changes on touch and is saved at once; the timer only runs the pressed
                // look.
                SetupMenu[SetupLock_id].locked = !SetupMenu[SetupLock_id].locked;
                lockitemselect_save();
            }
            SetupLock_redraw = 1;
        } else if (recording() && (v != FILE_FRAME || GL_NowPage != kMacroEditor)) {
            press(MM_Default_Pos_pushed, MM_Default_Pos_redraw);
        }
        return;
    }
    if (y >= 6 && y <= 63) {
        // Without the Main/Sub switch the title's touch area reaches to 373, as its long image
        // does; with it the area ends at 298.
        const int titleEnd = normal && MainSub_enable ? 298 : 373;
        if (x >= 89 && x <= titleEnd) {
            if (!refused)
                press(Title_pushed, Title_redraw);
            return;
        }
        if (normal && MainSub_enable && x >= 299 && x <= 370) {
            press(MainSub_pushed, MainSub_redraw);
            return;
        }
        if (x >= 374 && x <= 440) {
            // Tests Default itself instead of refused, so Back and Fwd are held in all three
            // variants.
            if (!Default)
                press(Back_pushed, Back_redraw);
            return;
        }
        if (x >= 441 && x <= 507) {
            if (!Default)
                press(Fwd_pushed, Fwd_redraw);
            return;
        }
    }
    if (inBox(x, y, 710, 547, 790, 599)) {
        if (!refused)
            press(Prev_pushed, Prev_redraw);
        return;
    }
    if (inBox(x, y, 508, 6, 794, 63)) {
        if (refused)
            return;
        const bool macroBox = recording() && inBox(x, y, 513, 6, 571, 64);
        int unused = 0;
        // The page is requested on the touch itself; the countdown of MM_pushed only returns the
        // button to its normal look.
        auto macroPress = [] {
            press(MM_pushed, MM_redraw);
            GL_CreatePage = 0x71440102;
        };
        // The area's own press, or the all-page test's buttons while the test walks.
        auto areaPress = [x, y](int& pushed, int& redraw) {
            if (GL_AllPageDisplayMode)
                Frame_AllPageSelect(x, y);
            else
                press(pushed, redraw);
        };
        switch (v) {
        case NORMAL:
            if (GL_NowPage == 0x58290000) {
                GL_AllPageDisplayMode = 1;
                Frame_AllPageSelect(x, y);
            }
            if (macroBox)
                macroPress();
            else
                areaPress(KF_pushed, unused);
            break;
        case KF_TL: areaPress(KF_pushed, unused); break;
        case FILE_FRAME:
            if (recording() && GL_NowPage == kMacroEditor) {
                if (macroBox)
                    macroPress();
            } else {
                areaPress(Region_pushed, Region_redraw);
            }
            break;
        }
    }
}

int frameProc(Variant v, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TICK: tick(v, (int)ax); break;
    case MSG_DOWN: touch(v, (int)ax, (int)bx); break;
    case LMSG_FMPAIRCHANGE:
        if (v == NORMAL)
            Title_redraw = 1;
        break;
    case LMSG_PANEQUIT:
        // The id is 0 until a region pane has been opened, and the test for it keeps a quit
        // message with id 0 from matching. Quits of other panes are ignored.
        if (v == FILE_FRAME && RegionPaneID && ax == RegionPaneID) {
            Region_redraw = 1;
            SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
        }
        break;
    default: break;
    }
    return 0;
}
}  // namespace

int ba_create_normal(int parent) { return createFrame(NORMAL, parent); }
int ba_create_kf_tl(int parent) { return createFrame(KF_TL, parent); }
int ba_create_file(int parent) { return createFrame(FILE_FRAME, parent); }
int ba_proc_normal(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return frameProc(NORMAL, type, ax, bx); }
int ba_proc_kf_tl(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return frameProc(KF_TL, type, ax, bx); }
int ba_proc_file(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return frameProc(FILE_FRAME, type, ax, bx); }

int BA_Create(void* definition, int argument)
{
    if (!definition) {
        Base.create = nullptr;
        Base.proc = nullptr;
        g_live = false;
        return 1;
    }
    // Base must be filled and Default cleared before create runs, because the drawers read
    // prev_mode and Default.
    Base = *static_cast<const BaseDef*>(definition);
    g_live = true;
    Default = 0;
    Default_redraw = SetupLock_redraw = 0;
    if (Base.create)
        Base.create(argument);
    return 0;
}

int BA_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // After BA_Create() with null there is no handler, and messages are dropped without effect.
    if (Base.proc)
        Base.proc(type, ax, bx, cx, dx);
    return 0;
}

int BA_SetDefaultButton(int on)
{
    Default = on ? 1 : 0;
    // Only a request: the next tick draws it if the page offers Default Recall and drops it
    // otherwise.
    Default_redraw = 1;
    return 0;
}

int BA_IsDefaultButton() { return Default; }

int BA_SetPagebtn(int on)
{
    Pagebtn = on ? 1 : 0;
    Pagebtn_redraw = 1;
    return 0;
}

int BA_SetUsbAccess(int on)
{
    UsbAccess = on ? 1 : 0;
    // Drawn at once and not through a request, so the lamp changes even while no ticks arrive.
    drawUsbLamp(true);
    return 0;
}

int BA_SetFtpAccess(int on)
{
    FtpAccess = on ? 1 : 0;
    drawUsbLamp(true);
    return 0;
}

int BA_SetHDDAccess(int on)
{
    HDDAccess = on ? 1 : 0;
    drawHddLamp(true);
    return 0;
}

int BA_AccessDraw()
{
    drawUsbLamp(true);
    drawHddLamp(true);
    return 0;
}

int BA_AccessDraw_s()
{
    if (UsbAccess || FtpAccess)
        drawUsbLamp(false);
    if (HDDAccess)
        drawHddLamp(false);
    return 0;
}

int BA_RedrawTitle()
{
    Title_redraw = 1;
    return 0;
}

int BA_DrawError()
{
    if (!GL_ErrorPopup_On || !g_live)
        return 0;
    // No TDL_UpdateRect() follows, unlike after the TDL_SymbolS() texts of the drawers.
    TDL_Symbol(109, 25, "ERROR", 9, 0xFF4B4B);
    return 0;
}

int BA_SetRegionGrp(int group)
{
    RegionGrp = group;
    // The region ids are set up for the new group before the redraw, which reads names, states and
    // positions by group.
    PaneRegion_InitID(group);
    Region_redraw = 1;
    return 0;
}

int BA_RedrawMenuMacro()
{
    if (!recording())
        return 0;
    const PageId id = GL_NowPage;
    const bool fileMenu = id >= 0x71000000 && id <= 0x71FFFFFF;
    // Page 0x61110000 and the 0x71 pages are left out, except the macro editor: 0x71100000
    // requests nothing, 0x71440002 does.
    if ((id != 0x61110000 && !fileMenu) || id == 0x54330000 || id == 0x54360000 || id == kMacroEditor)
        MenuMacro_redraw = 1;
    return 0;
}

int lockitemselect_save()
{
    if (SetupMenu_SaveLock() == 0)
        return 0;
    // Clearing first leaves this message as the only entry of the error list when the error page
    // opens.
    Err_Clear();
    Err_Add("%s", "ERROR: Setup lock information has not been stored in HDD.");
    GL_CreatePage = 0x99000000;
    return -1;
}
