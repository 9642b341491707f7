// Wipe Snapshot and FXU Wipe Snapshot grids of every bank and its SUB bank. Both pages keep
// their bank's ten registers themselves from the daemon's list and attribute lines; the FXU page
// reads the user FXU wipe register names from the register list cache.
#include "pages/me/me_wipess.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_wipe.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs two snapshot grids, wipe and FXU wipe, on common code that takes a Grid and its fxu flag.
// Entry builds the bank's paths, clears the registers and asks for the list; incoming lines fill
// the records and set redraw, and the next tick paints. Store and Delete only arm a mode, which
// the next register touch carries out as a command with the bank's region bitmap. The 100 ms read
// delay keeps the first answers from lighting a register. Register numbers and screen places
// differ, and WIPEFXU_BTN_TO_REG converts both ways.
const WipeSSRegion FXUWipeSSRegion[] = {
    {0x2, 0x101, "M/E-1", "M/E-1"},
    {0x4, 0x102, "M/E-2", "M/E-2"},
    {0x8, 0x103, "M/E-3", "M/E-3"},
    {0x1, 0x100, "P/P", "P/P"},
    {0x400000, 0x105, "M/E-1 Sub", "M/E-1 Sub"},
    {0x800000, 0x106, "M/E-2 Sub", "M/E-2 Sub"},
    {0x1000000, 0x107, "M/E-3 Sub", "M/E-3 Sub"},
    {0x200000, 0x104, "P/P Sub", "P/P Sub"},
    {-1, 0, nullptr, nullptr},
};

// Looks the name up by exact, case-sensitive match; a null or unknown name gives 0. The commands
// send the result in hex, so "M/E-1 Sub" goes out as 400000.
int wipess_region_bitmap(const char* name)
{
    for (const WipeSSRegion* r = FXUWipeSSRegion; name && r->bitmap != -1; ++r)
        if (strcmp(r->name, name) == 0)
            return r->bitmap;
    return 0;
}

// Each entry reads top, left, right, bottom. The first place is 71 wide (262 to 333) and 74 high
// (87 to 161); columns are 95 apart and rows 90. Places 0 to 9 are registers, 10 is the pattern
// number entry and 11 has no function.
const WipeSSRect WipeFXURegPos[12] = {
    {87, 262, 333, 161},  {87, 357, 428, 161},  {87, 452, 523, 161},
    {177, 262, 333, 251}, {177, 357, 428, 251}, {177, 452, 523, 251},
    {267, 262, 333, 341}, {267, 357, 428, 341}, {267, 452, 523, 341},
    {357, 262, 333, 431}, {357, 357, 428, 431}, {357, 452, 523, 431},
};
// Same field order and face size as the places above: 138 to 209 across, 121 to 195 down.
const WipeSSRect WipeCurPos = {121, 138, 209, 195};
// Place to register, laid out like a number pad with 7, 8, 9 on top. The table is its own inverse,
// which listLine and attributeLine depend on: place 0 holds register 7, and entry 6 (register 7)
// is 1, which is place 0 again. A new order has to keep that property.
const int WIPEFXU_BTN_TO_REG[10] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 10};

// ================================================================ button tables

#define G(id) BT_GRID(id)
// The LOCAL@ paths are lit by localStates, so the reg text has to equal the regName built by
// buildNames, including the " Sub" ending. Otherwise the buttons would not follow the armed state.
#define WIPESS(reg, fxuPage)                                                                          \
    {                                                                                                 \
        BT_BUTTON(49, "Store", nullptr, BTT_TOGGLE, G(49), "LOCAL@" reg "@Wipe@WipeSS@Store#*"),       \
            BT_BUTTON(51, "Delete", nullptr, BTT_TOGGLE, G(51), "LOCAL@" reg "@Wipe@WipeSS@Delete#*"), \
            BT_JUMPTO(54, "FXU Wipe\nSnapshot", nullptr, G(54), fxuPage), BT_END,                    \
    }
ButtonDef bt_me_wipe_wipess_me1[] = WIPESS("M/E-1", "11670000");
ButtonDef bt_me_wipe_wipess_me2[] = WIPESS("M/E-2", "12670000");
ButtonDef bt_me_wipe_wipess_me3[] = WIPESS("M/E-3", "13670000");
ButtonDef bt_me_wipe_wipess_pp[] = WIPESS("P/P", "14670000");
ButtonDef bt_me_wipe_wipess_sub_me1[] = WIPESS("M/E-1 Sub", "15670000");
ButtonDef bt_me_wipe_wipess_sub_me2[] = WIPESS("M/E-2 Sub", "16670000");
ButtonDef bt_me_wipe_wipess_sub_me3[] = WIPESS("M/E-3 Sub", "17670000");
ButtonDef bt_me_wipe_wipess_sub_pp[] = WIPESS("P/P Sub", "18670000");
#undef WIPESS
// These paths name no bank, so the eight tables differ only in the page that button 54 jumps to.
#define FXUSS(wipePage)                                                                               \
    {                                                                                                 \
        BT_BUTTON(49, "Store", nullptr, BTT_TOGGLE, G(49), "LOCAL@FXU Wipe Snapshot@Store#*"),         \
            BT_BUTTON(51, "Delete", nullptr, BTT_TOGGLE, G(51), "LOCAL@FXU Wipe Snapshot@Delete#*"),   \
            BT_JUMPTO(54, "Wipe\nSnapshot", nullptr, G(54), wipePage), BT_END,                        \
    }
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_me1[] = FXUSS("11570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_me2[] = FXUSS("12570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_me3[] = FXUSS("13570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_pp[] = FXUSS("14570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_sub_me1[] = FXUSS("15570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_sub_me2[] = FXUSS("16570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_sub_me3[] = FXUSS("17570000");
ButtonDef bt_me_fxuwipe_fxuwipesnapshot_sub_pp[] = FXUSS("18570000");
#undef FXUSS
#undef G

// ================================================================ page state

int WipeFXU_Name_Display = 0;
// Milliseconds left until Current Register is read. While it is above 0, attribute lines don't
// move the lit register. Both grids share it, and each entry starts it again.
int WipeFXU_ReadDelay = 0;

namespace {

const unsigned kFrame = 0x949294, kBox = 0x100e18, kDimNumber = 0x787878, kWhite = 0xFFFFFF;
const unsigned kLit[2] = {0xe48b1b, 0xc07216};
// A touched face stays shifted for 150 ms; the current register is asked for 100 ms after entry.
const int kPressMs = 150, kReadDelayMs = 100;
const char kDisplayCmd[] = "Engineering Setup@Panel@Operation@Work Pad Mode@Wipe/FXU Display";

// Everything one grid needs between messages. The paths are built on entry and kept, since tallies
// are compared with them and leaving has to remove the same ones.
struct Grid {
    WipeSSState s;
    char attrPath[256], listPath[256], curRegPath[256];
    bool fxu;
};
// Index 0 is the wipe grid and 1 the FXU grid. All banks share them, which works because entry
// rebuilds the paths and clears the registers.
Grid Grids[2];
Grid* Now = nullptr;  // the grid on screen

// True when the page may be looked at but not operated: painting then dims the places and touches
// are ignored. The second rule concerns the FXU grid alone, on a SUB page with SYS_DWSubEnable at
// 0.
bool forbidden(const Grid& g)
{
    if (me_wipe_mainsub_forbidden())
        return true;
    return g.fxu && isNowPageME(0) == 2 && SYS_DWSubEnable == 0;
}

// The face of place i, pressed looks moved 2 pixels right and down.
WipeSSRect faceOf(const Grid& g, int i)
{
    // Works on a copy, so the shift changes neither the table nor the touch area.
    WipeSSRect r = WipeFXURegPos[i];
    if (g.s.rec[i].timer > 0) {
        r.left += 2, r.right += 2, r.top += 2, r.bottom += 2;
    }
    return r;
}

// The icon of a pattern: on the FXU grid the patterns 7001 to 7999 show their 1001 to 1999
// twin. Null when there is none loaded.
SDL_Surface* iconOf(int n, bool fxu)
{
    // For example 7012 becomes 1012. On the wipe grid 7012 stays as it is and ends up without an
    // icon.
    if (fxu && n >= 7001 && n <= 7999)
        n = 1000 + n % 1000;
    return n >= 1 && n <= 3999 ? G_WipePtn[n] : nullptr;
}

// The name text of a register face: one or two characters in font 9, three or four in font 7,
// five or more as four above the rest.
void drawName(const WipeSSRect& r, const char* name)
{
    // An empty name draws nothing, so the face keeps its background.
    const size_t n = strlen(name);
    if (n == 0)
        return;
    if (n <= 4) {
        TDL_SymbolC(r.left, r.top, r.right, r.bottom, name, n <= 2 ? 9 : 7, kWhite);
        return;
    }
    char first[5];
    memcpy(first, name, 4);
    first[4] = 0;
    char rest[5];
    // Takes four more characters at most, so "ABCDEFGHIJ" shows as ABCD over EFGH.
    qlx_strncpy(rest, name + 4, sizeof rest);
    TDL_SymbolC(r.left, r.top + 18, r.right, r.top + 36, first, 7, kWhite);
    TDL_SymbolC(r.left, r.top + 36, r.right, r.bottom - 18, rest, 7, kWhite);
}

// The user FXU wipe register a pattern names (1901 to 1999, 2901 to 2999, 3901 to 3999): its
// range (0 to 2) and index; false for another pattern.
bool userRegister(int n, int* range, int* index)
{
    // Pattern 2950 gives range 1 and index 49. The three ranges don't overlap, and for any other
    // pattern the outputs are left untouched.
    for (int k = 0; k < 3; ++k)
        if (n >= 1901 + 1000 * k && n <= 1999 + 1000 * k) {
            *range = k;
            *index = n - (1901 + 1000 * k);
            return true;
        }
    return false;
}

// Draws one FXU register with its number. With an icon that is all; otherwise a framed box stands
// in, holding the name when the pattern is a user register.
void drawFxuPicture(const WipeSSRect& f, int pattern, bool dim)
{
    char num[16];
    snprintf(num, sizeof num, "%d", pattern);
    int range = 0, index = 0;
    // A user register has no picture of its own (whatever icon files lie in its number range),
    // as on the effects-unit pattern selector.
    const bool user = userRegister(pattern, &range, &index);
    SDL_Surface* icon = user ? nullptr : iconOf(pattern, true);
    if (icon) {
        TDL_Put(f.left + 5, f.top + 3, icon);
        TDL_Symbol(f.left + 19, f.top + 54, num, 5, kWhite);
        return;
    }
    // No picture: a box with the user register's name, dimmed when the register is gone.
    TDL_FillRect(f.left + 4, f.top + 4, f.left + 65, f.top + 47, 0);
    TDL_Rect(f.left + 4, f.top + 4, f.left + 65, f.top + 47, kWhite);
    bool exists = false;
    if (user) {
        // The names are kept per FXU group, so the same pattern number can show a different name
        // when the FXU reference changes.
        const int group = getFxuCh();
        const char* name = range == 0   ? Register_Name_Eff100(group, index)
                           : range == 1 ? Register_Name_Eff200(group, index)
                                        : Register_Name_Eff300(group, index);
        // Only an answer of exactly 1 counts as present.
        exists = (range == 0   ? Register_Exist_Eff100(group, index)
                  : range == 1 ? Register_Exist_Eff200(group, index)
                               : Register_Exist_Eff300(group, index)) == 1;
        if (name && name[0]) {
            char shown[12];
            qlx_strncpy(shown, name, sizeof shown);
            TDL_SymbolC(f.left + 5, f.top + 5, f.left + 64, f.top + 46, shown, 3, kWhite);
        }
    }
    // Also reached by a pattern that is no user register and has no icon: exists is still false,
    // so its box and number are dimmed as well. The tint follows the page, to match the cover laid
    // over a forbidden grid.
    if (!exists)
        TDL_FillRectA(f.left + 4, f.top + 4, f.left + 65, f.top + 47, dim ? kBox : 0, 128);
    TDL_Symbol(f.left + 19, f.top + 54, num, 5, exists ? kWhite : kDimNumber);
}

// The grids judge this differently. A wipe register is empty by its status letter; an FXU register
// by its pattern, so it counts as empty from entry (-1) until its attribute line arrives.
bool emptyRecord(const Grid& g, const WipeRegInfo& r)
{
    return g.fxu ? r.pattern < 1 : r.status[0] == 'E';
}

// Sends the Store and Delete states as local tallies, so the two buttons show what storeOn and
// deleteOn hold. Call it after each change of these flags.
void localStates(const Grid& g)
{
    char line[CMD_LINE_SIZE];
    if (g.fxu) {
        snprintf(line, sizeof line, "LOCAL@FXU Wipe Snapshot@Store#%s", Bool(g.s.storeOn));
        SendDummyTally(line);
        snprintf(line, sizeof line, "LOCAL@FXU Wipe Snapshot@Delete#%s", Bool(g.s.deleteOn));
        SendDummyTally(line);
    } else {
        snprintf(line, sizeof line, "LOCAL@%s@Wipe@WipeSS@Store#%s", g.s.regName, Bool(g.s.storeOn));
        SendDummyTally(line);
        snprintf(line, sizeof line, "LOCAL@%s@Wipe@WipeSS@Delete#%s", g.s.regName, Bool(g.s.deleteOn));
        SendDummyTally(line);
    }
}

// Paints all ten registers and then disarms Store and Delete. That makes them one-shot: a store
// touch requests a redraw, and the redraw ends the mode. After a delete, the list or attribute
// line that follows does the same.
void wipess_recallbtn_draw(Grid& g)
{
    const bool dim = forbidden(g);
    bool anyUsed = false;
    for (int i = 0; i < 10; ++i) {
        const WipeSSRect& p = WipeFXURegPos[i];
        const WipeRegInfo& r = g.s.rec[i];
        // Clears 4 pixels beyond the face, enough to wipe out a pressed face that was drawn 2
        // pixels right and down.
        TDL_FillRect(p.left, p.top, p.right + 4, p.bottom + 4, kFrame);
        const WipeSSRect f = faceOf(g, i);
        // An empty register's face stays black, lit or not.
        const bool empty = emptyRecord(g, r);
        // The bool picks the colour: 0 for the wipe grid, 1 for the FXU grid.
        TDL_FillRect(f.left, f.top, f.right, f.bottom, g.s.select == i && !empty ? kLit[g.fxu] : 0);
        if (!empty)
            anyUsed = true;
        if (!g.fxu && r.status[0] == 'E') {
            // an empty register: the face stays as it is
        } else if (WipeFXU_Name_Display) {
            drawName(f, r.name);
        } else if (r.pattern >= 1) {
            if (g.fxu) {
                drawFxuPicture(f, r.pattern, dim);
            } else {
                if (SDL_Surface* icon = iconOf(r.pattern, false))
                    TDL_Put(f.left + 5, f.top + 3, icon);
                char num[16];
                snprintf(num, sizeof num, "%3d", r.pattern);
                TDL_SymbolC(f.left, f.top + 56, f.right, f.bottom, num, 5, kWhite);
            }
        }
        // The cover goes on last, over face, picture and text, and takes in the same margin as the
        // clearing above.
        if (dim)
            TDL_FillRectA(p.left, p.top, p.right + 4, p.bottom + 4, kBox, 200);
    }
    TDL_UpdateRect(WipeFXURegPos[0].left, WipeFXURegPos[0].top, WipeFXURegPos[11].right + 4,
                   WipeFXURegPos[11].bottom + 4);
    // Delete is offered only when at least one register is in use and the page may be operated.
    BT_SetDisable(51, dim || !anyUsed ? 1 : 0);
    g.s.redraw = 0;
    g.s.storeOn = g.s.deleteOn = 0;
    localStates(g);
}

// Shows the pattern now selected on the bank in the panel at the left, separately from the
// register grid and its redraw flag.
void currentPatternDraw(const Grid& g)
{
    const int n = g.s.curPtn;
    const WipeSSRect& b = WipeCurPos;
    // Leaves before anything is erased, so an unusable number keeps the last picture. 0, the value
    // set on entry, counts as nothing to show.
    if (n < 1 || n > (g.fxu ? 9999 : 4000))
        return;
    TDL_FillRect(b.left, b.top, b.right, b.bottom, kBox);
    int range, index;
    // User registers get no icon, as in the grid. range and index are only needed for the call and
    // aren't read.
    if (SDL_Surface* icon = g.fxu && userRegister(n, &range, &index) ? nullptr : iconOf(n, g.fxu))
        TDL_Put(b.left + 5, b.top + 4, icon);
    char num[16];
    snprintf(num, sizeof num, g.fxu ? "%4d" : "%3d", n);
    TDL_SymbolC(b.left, b.top + 60, b.right, b.bottom, num, 5, kWhite);
    if (forbidden(g))
        TDL_FillRectA(b.left, b.top, b.right, b.bottom, kBox, 200);
    TDL_UpdateRect(b.left, b.top, b.right, b.bottom);
}

// Paints the fixed parts once on entry: a white panel with the box 5 pixels inside it, the back
// plates, the pattern entry button and ten black faces. Later painting touches only the faces and
// the current pattern.
void background()
{
    const WipeSSRect& b = WipeCurPos;
    TDL_FillRect(b.left - 27, b.top - 31, b.left + 103, b.top + 89, 0xFFFFFFFFu);
    TDL_FillRect(b.left - 22, b.top - 26, b.left + 98, b.top + 84, kBox);
    TDL_SymbolC(b.left - 22, b.top - 26, b.left + 98, b.top, "Current Pattern No", 3, 0xffff);
    TDL_FillRect(b.left, b.top, b.right, b.bottom, 0);
    // All twelve places get a back plate, including the last one, which has no function.
    for (int i = 0; i < 12; ++i)
        TDL_Put(WipeFXURegPos[i].left - 10, WipeFXURegPos[i].top - 7, G_wipe_back);
    const WipeSSRect& p = WipeFXURegPos[10];
    TDL_Put(p.left, p.top, G_wipe_pattern_sel);
    TDL_Symbol(p.left + 8, p.top + 15, "Pattern", 3, kWhite);
    TDL_Symbol(p.left + 8, p.top + 30, "No", 3, kWhite);
    for (int i = 0; i < 10; ++i)
        TDL_FillRect(WipeFXURegPos[i].left, WipeFXURegPos[i].top, WipeFXURegPos[i].right, WipeFXURegPos[i].bottom, 0);
    TDL_UpdateRect(b.left - 27, b.top - 31, WipeFXURegPos[11].right + 4, WipeFXURegPos[11].bottom + 4);
}

// ---- entry and leaving.

void buildNames(Grid& g)
{
    // Two spellings are in use: register names end in " Sub", pattern paths in " SUB". For the SUB
    // page of M/E-2 the list path is Snapshot@Wipe Snapshot@M/E-2 Sub@List, while the pattern path
    // starts with M/E-2 SUB@Wipe.
    const bool sub = isNowPageME(0) == 2;
    const char* bank = me_tree_name(0);
    // The menu calls this bank PGM/PST, but the region table and the button paths know it as P/P.
    const bool pp = strcmp(bank, "PGM/PST") == 0;
    snprintf(g.s.regName, sizeof g.s.regName, "%s%s", pp ? "P/P" : bank, sub ? " Sub" : "");
    const char* kind = g.fxu ? "FXU Snapshot" : "Wipe Snapshot";
    if (g.fxu)
        snprintf(g.s.ptnSelPath, sizeof g.s.ptnSelPath, sub ? "%s SUB@FXU Wipe@Pattern Select@Pattern"
                                                            : "%s@FXU Wipe@Pattern Select@Pattern",
                 bank);
    else if (sub)
        snprintf(g.s.ptnSelPath, sizeof g.s.ptnSelPath, "%s SUB@Wipe@Main Pattern@Pattern", bank);
    else
        snprintf(g.s.ptnSelPath, sizeof g.s.ptnSelPath, "%s@Wipe@Main Pattern@Pattern", g.s.regName);
    snprintf(g.attrPath, sizeof g.attrPath, "Snapshot@%s@%s@Pattern Attribute", kind, g.s.regName);
    snprintf(g.listPath, sizeof g.listPath, "Snapshot@%s@%s@List", kind, g.s.regName);
    snprintf(g.curRegPath, sizeof g.curRegPath, "Snapshot@%s@%s@Current Register", kind, g.s.regName);
}

int gridCreate(Grid& g, int on)
{
    // Leaving, the next page's path is already in place: the entry's paths are removed.
    if (!on) {
        Net_SendCommandFormat("remove %s", g.attrPath);
        Net_SendCommandFormat("remove %s", g.s.ptnSelPath);
        // Cleared only if this grid is still the current one, so leaving late can't drop a grid
        // that was entered in the meantime.
        if (Now == &g)
            Now = nullptr;
        return 1;
    }
    buildNames(g);
    Now = &g;
    background();
    for (int i = 0; i < 10; ++i) {
        WipeRegInfo& r = g.s.rec[i];
        r.reg = WIPEFXU_BTN_TO_REG[i];
        r.name[0] = 0;
        // The FXU grid keeps the status letters of its last visit until new list lines come; there
        // the letter only decides whether a register is locked.
        if (!g.fxu || !r.status[0])
            qlx_strncpy(r.status, "E", sizeof r.status);
        // -1 means not reported yet: nothing is drawn for it and a recall puts no pattern.
        r.pattern = -1;
        r.timer = 0;
    }
    g.s.select = -1;
    g.s.storeOn = g.s.deleteOn = 0;
    g.s.curPtn = 0;
    // Set before the requests go out, so their answers find the delay running and don't light a
    // register.
    WipeFXU_ReadDelay = kReadDelayMs;
    Net_SendCommandFormat("add %s", g.attrPath);
    Net_SendCommandFormat("add %s", g.s.ptnSelPath);
    Net_SendCommandFormat("read %s", g.listPath);
    Net_SendCommandFormat("read %s", kDisplayCmd);
    // No register is known to be in use yet; painting enables Delete once one is.
    BT_SetDisable(51, 1);
    // Store is disabled here, Delete already is. The grid is still filled and painted, just
    // dimmed.
    if (forbidden(g)) {
        BT_SetDisable(49, 1);
        TDL_PushScreen(100, 70, 531, 371);
        TDL_FillRectA(109, 79, 629, 440, kBox, 200);
        TDL_UpdateRect(100, 70, 630, 440);
    }
    g.s.redraw = 1;
    return 0;
}

// ---- touches.

void sendPattern(const Grid& g, int pattern)
{
    Net_SendCommandFormat("put %s#%d", g.s.ptnSelPath, pattern);
}

// Does one of three things with register r.reg: recall when nothing is armed, otherwise delete or
// store. On the M/E-1 wipe grid, place 0 is register 7 and the bitmap is 2, so a recall sends "put
// Snapshot@Wipe Snapshot@Recall#2,7".
void registerTouch(Grid& g, int i)
{
    WipeRegInfo& r = g.s.rec[i];
    const char* kind = g.fxu ? "FXU Snapshot" : "Wipe Snapshot";
    const int bitmap = wipess_region_bitmap(g.s.regName);
    const bool empty = emptyRecord(g, r);
    const bool locked = r.status[0] == 'L';
    if (!g.s.storeOn && !g.s.deleteOn) {
        if (empty)
            return;
        Net_SendCommandFormat("put Snapshot@%s@Recall#%x,%d", kind, bitmap, r.reg);
        // A register whose pattern has not been reported has nothing to put.
        if (r.pattern >= 1)
            sendPattern(g, r.pattern);
        r.timer = kPressMs;
        g.s.redraw = 1;
    } else if (g.s.deleteOn) {
        // Touching an empty register deletes nothing and leaves Delete armed, so another one can
        // be touched. A locked register cancels the mode instead.
        if (empty)
            return;
        if (locked) {
            g.s.deleteOn = 0;
            localStates(g);
            return;
        }
        // The register number goes out twice. The face isn't changed here; it follows the lines
        // that come back.
        Net_SendCommandFormat("put Snapshot@%s@Delete#%x,%d,%d", kind, bitmap, r.reg, r.reg);
    } else {
        // An empty register is a valid target for Store; only a locked one is refused, and that
        // cancels the mode.
        if (locked) {
            g.s.storeOn = 0;
            localStates(g);
            return;
        }
        Net_SendCommandFormat("put Snapshot@%s@Store#%x,%d", kind, bitmap, r.reg);
        r.timer = kPressMs;
        g.s.redraw = 1;
    }
}

// Called by the number window, possibly after the page was left: Now is null then and nothing is
// sent. The value arrives as a double and is cut to a whole number.
void patternEntered(double* v)
{
    if (Now && v)
        sendPattern(*Now, (int)*v);
}

void patternEntry(Grid& g)
{
    TDL_UpdateScreen();
    // The limits are passed as text: 1001 to 9999 on the FXU grid, 1 to 999 on the wipe grid. The
    // callback gets no grid, which is why it goes through Now.
    CreateWindow(WIN_NUMINPUT, "Pattern", (MsgArg)(g.fxu ? "1001" : "1"), (MsgArg)(g.fxu ? "9999" : "999"), 0,
                 (MsgArg)&patternEntered);
}

// ---- tallies.

// A whole decimal number; false for anything else.
bool wholeNumber(const char* text, long* n)
{
    if (!text || !text[0])
        return false;
    char* end;
    // strtol sets errno on overflow but doesn't clear it on success, so an old error would
    // otherwise spoil a good number.
    errno = 0;
    *n = strtol(text, &end, 10);
    // The whole text has to be used up: "12" passes, "12a" fails. n may have been written even
    // when the result is false.
    return !*end && errno == 0;
}

// Splits a comma list in place into at most max fields; the count, or max + 1 for more.
int fields(char* text, char** out, int max)
{
    // The fields point into text, whose commas become end marks, so callers pass a copy. With max
    // 3, "7,ABC,L" gives 3 and "7,A,B,L" gives 4. Empty text counts as one empty field.
    int n = 0;
    for (char* p = text;; ++n) {
        if (n >= max)
            return max + 1;
        out[n] = p;
        char* comma = strchr(p, ',');
        if (!comma)
            return n + 1;
        *comma = 0;
        p = comma + 1;
    }
}

// Takes a line of register, name and status. "7,abc,L" goes to place 0 as name ABC with status L,
// which locks it. A line with another number of fields, or a register outside 1 to 10, is dropped
// whole.
void listLine(Grid& g, const char* value)
{
    char copy[CMD_LINE_SIZE];
    qlx_strncpy(copy, value, sizeof copy);
    char* f[3];
    long reg;
    if (fields(copy, f, 3) != 3 || !wholeNumber(f[0], &reg) || reg < 1 || reg > 10)
        return;
    WipeRegInfo& r = g.s.rec[WIPEFXU_BTN_TO_REG[reg - 1] - 1];
    size_t k = 0;
    // At most 11 characters are kept. The cast is needed because toupper is undefined for negative
    // char values.
    for (; k < 11 && f[1][k]; ++k)
        r.name[k] = (char)toupper((unsigned char)f[1][k]);
    r.name[k] = 0;
    r.status[0] = f[2][0];
    r.status[1] = 0;
    // The wipe register is gone, so its old pattern is dropped too. On the FXU grid the pattern
    // comes from attribute lines alone.
    if (!g.fxu && r.status[0] == 'E')
        r.pattern = 0;
    g.s.redraw = 1;
}

// Takes a line of register and pattern: "1,123" stores 123 at place 6, because register 1 sits in
// the third row of the grid.
void attributeLine(Grid& g, const char* value)
{
    char copy[CMD_LINE_SIZE];
    qlx_strncpy(copy, value, sizeof copy);
    char* f[2];
    long reg, pattern;
    if (fields(copy, f, 2) != 2 || !wholeNumber(f[0], &reg) || !wholeNumber(f[1], &pattern) || reg < 1 || reg > 10)
        return;
    if (!g.fxu && (pattern < 0 || pattern > 4000))
        return;
    // Negative patterns are let through on the FXU grid, where anything below 1 marks the register
    // as empty.
    if (g.fxu && (pattern < -99999999 || pattern > 99999999))
        return;
    const int slot = WIPEFXU_BTN_TO_REG[reg - 1] - 1;
    g.s.rec[slot].pattern = (int)pattern;
    // Lines that answer the entry's reads store their pattern but light nothing.
    if (WipeFXU_ReadDelay <= 0 && !(g.fxu && pattern <= 0))
        g.s.select = slot;
    g.s.redraw = 1;
}

// Sorts a tally by its exact path. Register lines only change the records and ask for a redraw;
// the current pattern is drawn at once.
void gridTally(Grid& g, const char* path, const char* value)
{
    // Nothing may be drawn over the screen saver, and the tally is dropped rather than kept for
    // later.
    if (GL_ScreenSaver_Now)
        return;
    long n;
    if (strcmp(path, g.s.ptnSelPath) == 0) {
        if (wholeNumber(value, &n) && (g.fxu ? (n >= -99999999 && n <= 99999999) : (n >= 1 && n <= 4000))) {
            g.s.curPtn = (int)n;
            currentPatternDraw(g);
        }
    } else if (strcmp(path, kDisplayCmd) == 0) {
        // An unknown value keeps the display mode as it was, though the grid is still repainted.
        if (strcmp(value, "Pattern") == 0)
            WipeFXU_Name_Display = 0;
        else if (strcmp(value, "Register Name") == 0)
            WipeFXU_Name_Display = 1;
        g.s.redraw = 1;
    } else if (strcmp(path, g.attrPath) == 0) {
        attributeLine(g, value);
    } else if (strcmp(path, g.listPath) == 0) {
        listLine(g, value);
    }
}

int gridProc(Grid& g, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TICK: {
        const int elapsed = (int)(long)ax;
        // Painting comes before the timers, so a face released in this tick is drawn unshifted in
        // the next one. With ticks of 50 ms a press runs 150, 100, 50, 0 and then asks for the
        // redraw.
        if (g.s.redraw)
            wipess_recallbtn_draw(g);
        for (WipeRegInfo& r : g.s.rec) {
            if (r.timer <= 0)
                continue;
            // An elapsed time of 0 or less counts as none, so a timer can't grow.
            r.timer -= elapsed > 0 ? elapsed : 0;
            if (r.timer <= 0) {
                r.timer = 0;
                g.s.redraw = 1;
            }
        }
        // Runs once per entry. The delay is at 0 before the read goes out, so an attribute line
        // that follows it may light its register.
        if (WipeFXU_ReadDelay > 0 && elapsed > 0) {
            WipeFXU_ReadDelay -= elapsed;
            if (WipeFXU_ReadDelay <= 0) {
                WipeFXU_ReadDelay = 0;
                Net_SendCommandFormat("read %s", g.curRegPath);
            }
        }
        break;
    }
    case MSG_DOWN: {
        if (BA_IsDefaultButton() || forbidden(g))
            break;
        const int x = (int)(long)ax, y = (int)(long)bx;
        for (int i = 0; i < 12; ++i) {
            const WipeSSRect& p = WipeFXURegPos[i];
            // Left and top belong to the place, right and bottom don't. The resting position is
            // tested, not the shifted face, so a press doesn't move the target.
            if (x < p.left || x >= p.right || y < p.top || y >= p.bottom)
                continue;
            if (i < 10)
                registerTouch(g, i);
            else if (i == 10)
                patternEntry(g);
            break;
        }
        break;
    }
    case MSG_TALLY:
        if (ax && bx) {
            char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
            qlx_strncpy(path, (const char*)ax, sizeof path);
            qlx_strncpy(value, (const char*)bx, sizeof value);
            gridTally(g, path, value);
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char* path = (const char*)ax;
            if (strstr(path, "Store")) {
                // Touching the same button again disarms it, and arming one disarms the other, so
                // at most one mode is on.
                g.s.storeOn = !g.s.storeOn;
                if (g.s.storeOn)
                    g.s.deleteOn = 0;
            } else if (strstr(path, "Delete")) {
                g.s.deleteOn = !g.s.deleteOn;
                if (g.s.deleteOn)
                    g.s.storeOn = 0;
            }
            // Both states go out even when one changed, which also turns off the light of the
            // button that was just disarmed.
            localStates(g);
        }
        break;
    default: break;
    }
    return 0;
}

Grid& wipeGrid()
{
    // The flag is set on each access because Grids starts out zeroed and no other place sets it.
    Grids[0].fxu = false;
    return Grids[0];
}
Grid& fxuGrid()
{
    Grids[1].fxu = true;
    return Grids[1];
}

int pc_me_wipe_wipess_create(int on) { return gridCreate(wipeGrid(), on); }
int pc_me_wipe_wipess_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return gridProc(wipeGrid(), type, ax, bx); }
int pc_me_fxuwipe_fxuwipesnapshot_create(int on) { return gridCreate(fxuGrid(), on); }
int pc_me_fxuwipe_fxuwipesnapshot_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return gridProc(fxuGrid(), type, ax, bx);
}

}  // namespace

// These pairs give each page its own grid; everything behind them is shared.
ProcDef pc_me_wipe_wipess = {pc_me_wipe_wipess_proc, pc_me_wipe_wipess_create};
ProcDef pc_me_fxuwipe_fxuwipesnapshot = {pc_me_fxuwipe_fxuwipesnapshot_proc, pc_me_fxuwipe_fxuwipesnapshot_create};

// Any value but 0 picks the FXU grid. The reference is to the live state, so it changes with later
// messages.
const WipeSSState& WipeSS_State(int fxu) { return Grids[fxu ? 1 : 0].s; }

// Clears the states but leaves the built paths, which the next entry writes again.
void WipeSS_ResetState()
{
    for (Grid& g : Grids)
        g.s = WipeSSState{};
    Now = nullptr;
    WipeFXU_Name_Display = 0;
    WipeFXU_ReadDelay = 0;
}

// Gives 1 only when the low four bits are 0 and something above them is set: 0x10 gives 1, while
// 0x12, 0x02 and 0 give 0.
int getFxuCh() { return (SYS_FXUReference & 0x0F) == 0 && SYS_FXUReference > 15 ? 1 : 0; }

// ================================================================ page rows

namespace {
// Indexed by the bank part of the page id, so the order has to stay M/E-1, M/E-2, M/E-3, P/P and
// then the same for SUB. A swap would give a page another bank's Store and Delete paths.
ButtonDef* const kWipeTables[8] = {bt_me_wipe_wipess_me1,     bt_me_wipe_wipess_me2,     bt_me_wipe_wipess_me3,
                                   bt_me_wipe_wipess_pp,      bt_me_wipe_wipess_sub_me1, bt_me_wipe_wipess_sub_me2,
                                   bt_me_wipe_wipess_sub_me3, bt_me_wipe_wipess_sub_pp};
ButtonDef* const kFxuTables[8] = {bt_me_fxuwipe_fxuwipesnapshot_me1,     bt_me_fxuwipe_fxuwipesnapshot_me2,
                                  bt_me_fxuwipe_fxuwipesnapshot_me3,     bt_me_fxuwipe_fxuwipesnapshot_pp,
                                  bt_me_fxuwipe_fxuwipesnapshot_sub_me1, bt_me_fxuwipe_fxuwipesnapshot_sub_me2,
                                  bt_me_fxuwipe_fxuwipesnapshot_sub_me3, bt_me_fxuwipe_fxuwipesnapshot_sub_pp};

// Row n: kind n / 8 (0 wipe, 1 FXU wipe), bank byte n % 8 (0x11 to 0x18).
PageRecord gridRow(int n)
{
    if (n >= 16)
        return PAGE_ROWS_END;
    const bool fxu = n >= 8;
    const int b = n % 8, bank = b % 4;
    const bool sub = b >= 4;
    PageRecord r{};
    // Row 13 is kind 1 with b = 5, so its id is 0x16670000, the page that M/E-2 Sub's wipe table
    // jumps to.
    r.id = (PageId)(0x11 + b) << 24 | (fxu ? 0x670000u : 0x570000u);
    // SUB pages use the name of their main bank, so buildNames has to add the SUB part itself.
    r.names[0] = MeBankNames[bank];
    r.names[1] = fxu ? "FXU Wipe" : "Wipe";
    r.names[2] = fxu ? "FXU Wipe Snapshot" : "Wipe Snapshot";
    int s = 0;
    r.slots[s++] = {OBJ_BA, &base_main, 0};
    r.slots[s++] = {OBJ_VF, me_frame_vf(bank), fxu ? 6 : 5};
    // The FXU test comes first: its main and SUB pages share one bottom frame, while the wipe
    // pages have two.
    r.slots[s++] = {OBJ_HF, fxu ? hf_me_fxuwipe : sub ? hf_me_wipe_sub : hf_me_wipe, 7};
    r.slots[s++] = {OBJ_BT, (fxu ? kFxuTables : kWipeTables)[b], 0};
    r.slots[s++] = {OBJ_NB, nb_non, 0};
    r.slots[s++] = {OBJ_PC, fxu ? &pc_me_fxuwipe_fxuwipesnapshot : &pc_me_wipe_wipess, 0};
    // The list of slots ends with a zero entry, and s already stands on that place.
    r.slots[s] = {0, nullptr, 0};
    return r;
}
}  // namespace

// 16 rows and the end mark.
const PageRecord PageRows_MeWipeSS[] = {PAGE_ROWS4(gridRow, 0), PAGE_ROWS4(gridRow, 4), PAGE_ROWS4(gridRow, 8),
                                        PAGE_ROWS4(gridRow, 12), gridRow(16)};
