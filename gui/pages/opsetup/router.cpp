// The Router Control pages (Router Control and its Change Xpt sub-page). One module state
// serves both pages, so Change Xpt opens on the destination chosen on Router Control.
#include "pages/opsetup/router.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/opsetup/opsetup_frame.h"
#include "pages/opsetup/opsetup_text.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Destinations, sources and addresses count from 1, the arrays from 0, hence the "- 1" at the
// lookups. An address of 0 means that no assignment has been tallied yet.
RtrDestRecord RtrAssignDest[RTR_DEST_MAX];
RtrSrcRecord RtrAssignSrc[RTR_TABLES][RTR_SRC_MAX];
RtrNamePair RtrAssignList_Def[RTR_ADDR_MAX];
RtrNamePair RtrAssignList_tally[RTR_SHOWN];
char RtrBtnTallySrc[RTR_TABLES][RTR_SRC_MAX][RTR_NAME];
RtrListRow RtrDest2Src_NameList[RTR_SHOWN];
// One bit mask for each of the four level buttons; levelText() turns its low eight bits into the
// text of level_info_ch.
uint32_t L_aux_assign_level[4];
char level_info_ch[4][9];
int LblBtnAssignLevel = 0;
// The selected destination counts from 1; its class, the group of 16 shown on Change Xpt, counts
// from 0. The two are separate, so another group can be looked at without changing the selection.
int st_dest_select = 1, st_dest_sel_class = 0;
// Both are indexed by destination - 1: the routed source (from 1) and the group of 24 sources
// shown for that destination (from 0).
int st_src_select[RTR_SHOWN], st_src_select_class[RTR_SHOWN];
int RouterTblAddFlag[RTR_TABLES];
int btn_name_draw_type = 0;
// The button pressed last (0 to 39, -1 for none) and what is left of the time it is drawn as
// pressed.
int btn_push_draw_btn = -1, btn_push_draw_cnt = 0;
// Redraw requests: tallies and touches set them and the next MSG_TICK serves them, so a burst of
// tallies costs one redraw.
int btn_dsp_draw_f = 0, rtr_list_draw_f = 0;
const char* const RouterDestLockStr[2] = {"", "_CL_Lock"};

#define RTR_ROW(top, bottom)                                                                          \
    {top, 105, 165, bottom}, {top, 180, 240, bottom}, {top, 255, 315, bottom}, {top, 330, 390, bottom}, \
        {top, 405, 465, bottom}, {top, 480, 540, bottom}, {top, 555, 615, bottom}, {top, 630, 690, bottom}
// Buttons 0 to 15 are the destinations (two rows of eight), 16 to 39 the sources (three rows of
// eight). drawButton() and touch() both split at 16 and use these rectangles, so what is drawn and
// what is hit stay the same.
const RtrRect RTR_BtnRect[40] = {RTR_ROW(139, 185), RTR_ROW(207, 253), RTR_ROW(340, 386), RTR_ROW(408, 454),
                                 RTR_ROW(476, 522)};
#undef RTR_ROW

namespace {

#define RMS "Engineering Setup@Panel@Aux Assign@RTR Mode Set@"
const char kDestAssign[] = RMS "Assign";
const char kSrcAssign[] = RMS "Source Table Assign@Table Assign@Assign";
const char kTableSet[] = RMS "TableSet";
const char kLevelAssign[] = RMS "Level Button Assign@Level Assign";
#undef RMS
const char kNameMode[] = "Engineering Setup@Panel@Operation@Name Display Mode";
#define RC "Router@Router Control@"
const char kXpt[] = RC "Xpt Select@";
const char kDestName[] = RC "Dest Name@";
const char kSrcName[] = RC "Src Name@";
const char kBtnName[] = RC "Src Btn Name@TBL ";
const char kLevel[] = RC "Level";
const char kProtect[] = RC "Protect Status";
#undef RC
// The level buttons listen to this path. It has to match the text in the LEVEL macro below, or a
// press is not recognised and the lit button does not follow the level.
const char kLocalLevel[] = "LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level";

const unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x787878, kStrip = 0x100E18;

enum Page { kControl, kEdit };

// A decimal field of a tally within [min, max]; else false.
bool number(const char* s, int min, int max, int* out)
{
    // -1 is the failure mark, so min must not be negative. On failure *out keeps its old value.
    const int v = OpSetup_Decimal(s, nullptr, min, max);
    if (v < 0)
        return false;
    *out = v;
    return true;
}

// The number that follows the prefix, within [min, max]; -1 when the path is not one of them.
int after(const char* path, const char* prefix, int min, int max)
{
    // Everything behind the prefix has to be digits, so a longer path that merely starts the same
    // way gives -1.
    const size_t n = strlen(prefix);
    int v;
    if (strncmp(path, prefix, n) != 0 || !number(path + n, min, max, &v))
        return -1;
    return v;
}

void keepName(char* out, const char* value) { qlx_strncpy(out, value ? value : "", RTR_NAME); }

void presetDefaults()
{
    // Address 1 gets "OUT|0001" and "IN|0001". These stand in wherever no name has been reported
    // for an assigned address.
    for (int a = 0; a < RTR_ADDR_MAX; ++a) {
        snprintf(RtrAssignList_Def[a].dest, RTR_NAME, "OUT|%04d", a + 1);
        snprintf(RtrAssignList_Def[a].src, RTR_NAME, "IN|%04d", a + 1);
    }
}

void levelText(int i)
{
    // Bit k shows as the digit k + 1, a clear bit as "-": a mask of 0x05 gives "1-3-----".
    for (int k = 0; k < 8; ++k)
        level_info_ch[i][k] = (L_aux_assign_level[i] >> k) & 1 ? (char)('1' + k) : '-';
    level_info_ch[i][8] = 0;
    LS_SetData(2, 1, i, level_info_ch[i]);
    LS_SetStatus(2, 1, i, LST_NORMAL);
}

const char* destName(int d)
{
    // A reported name wins. Without one the default name of the assigned address is used (address
    // 5 gives "OUT|0005"), and without an address the text is empty.
    const char* reported = d <= RTR_SHOWN ? RtrAssignList_tally[d - 1].dest : "";
    if (*reported)
        return reported;
    const int a = RtrAssignDest[d - 1].address;
    return a >= 1 && a <= RTR_ADDR_MAX ? RtrAssignList_Def[a - 1].dest : "";
}

const char* srcBtnName(int table, int s)
{
    // Same order of choice as destName(). The tallied names of a table are kept after its removal,
    // so they show at once when the table comes back.
    if (*RtrBtnTallySrc[table][s - 1])
        return RtrBtnTallySrc[table][s - 1];
    const int a = RtrAssignSrc[table][s - 1].address;
    return a >= 1 && a <= RTR_ADDR_MAX ? RtrAssignList_Def[a - 1].src : "";
}

int tableOf(int d) { return RtrAssignDest[d - 1].table; }

void removeTables();

// At most one table's 128 names are subscribed: the old one's go before the new one's come.
void router_src_tbl_assign()
{
    const int t = tableOf(st_dest_select);
    // Destinations that share a table need no new subscription, so moving between them sends
    // nothing.
    if (RouterTblAddFlag[t])
        return;
    removeTables();
    for (int n = 1; n <= RTR_SRC_MAX; ++n)
        Net_SendCommandFormat("add %s%d@%d", kBtnName, t + 1, n);
    RouterTblAddFlag[t] = 1;
}

void removeTables()
{
    // Only tables flagged as subscribed are removed, so a call with none subscribed does nothing.
    for (int o = 0; o < RTR_TABLES; ++o) {
        if (!RouterTblAddFlag[o])
            continue;
        for (int n = 1; n <= RTR_SRC_MAX; ++n)
            Net_SendCommandFormat("remove %s%d@%d", kBtnName, o + 1, n);
        RouterTblAddFlag[o] = 0;
    }
}

// ---------------------------------------------------------------- tallies

// Splits a copy of the value into exactly `want` decimal fields within their ranges.
bool fields(const char* value, int want, const int (*range)[2], int* out)
{
    char copy[CMD_LINE_SIZE];
    qlx_strncpy(copy, value, sizeof copy);
    char* f[8];
    const int n = SplitVars(copy, f, 8);
    if (n < want)
        return false;
    for (int i = 0; i < want; ++i) {
        // A negative lower bound marks a "true"/"false" field; any word other than "true" counts
        // as false.
        if (range[i][0] < 0) {  // a "true"/"false" field
            out[i] = strcmp(f[i], "true") == 0;
            continue;
        }
        // Fields before the bad one are already in out by now, so callers may use out only after a
        // true result.
        if (!number(f[i], range[i][0], range[i][1], &out[i]))
            return false;
    }
    return true;
}

void protectStatus(const char* value)
{
    // The length and all the digits are checked before the first flag is written, so a malformed
    // value leaves the old flags whole.
    if (strlen(value) != 16)
        return;
    for (int i = 0; i < 16; ++i)
        if (!isxdigit((unsigned char)value[i]))
            return;
    // Four groups of four hex digits, highest destinations first. "0000000000000005" has bits 0
    // and 2 set in its last group, which protects destinations 1 and 3 and frees the other 62.
    for (int g = 0; g < 4; ++g) {
        char group[5] = {value[4 * g], value[4 * g + 1], value[4 * g + 2], value[4 * g + 3], 0};
        const unsigned bits = (unsigned)strtoul(group, nullptr, 16);
        const int first = 16 * (3 - g);  // the last group holds destinations 1 to 16
        for (int k = 0; k < 16; ++k)
            RtrAssignDest[first + k].protect = (bits >> k) & 1;
    }
}

// A tally of either page; returns 1 when it asks for a redraw.
int router_tally(Page page, const char* path, const char* value)
{
    int v[4];
    // Fixed paths are compared whole, numbered ones by prefix further down. A value that fails its
    // range check changes nothing, since the numbers are used as array indexes.
    if (strcmp(path, kDestAssign) == 0) {
        static const int r[3][2] = {{1, RTR_DEST_MAX}, {1, RTR_ADDR_MAX}, {-1, 0}};
        if (!fields(value, 3, r, v))
            return 0;
        RtrAssignDest[v[0] - 1].address = v[1];
        RtrAssignDest[v[0] - 1].inhibit = v[2];
        return 1;
    }
    if (strcmp(path, kSrcAssign) == 0) {
        // The table number counts from 0 in this tally but from 1 in the TableSet tally below,
        // which is why only that one subtracts 1 from it.
        static const int r[4][2] = {{0, RTR_TABLES - 1}, {1, RTR_SRC_MAX}, {1, RTR_ADDR_MAX}, {-1, 0}};
        if (!fields(value, 4, r, v))
            return 0;
        RtrAssignSrc[v[0]][v[1] - 1].address = v[2];
        RtrAssignSrc[v[0]][v[1] - 1].inhibit = v[3];
        return 1;
    }
    if (strcmp(path, kTableSet) == 0) {
        static const int r[2][2] = {{1, RTR_DEST_MAX}, {1, RTR_TABLES}};
        if (!fields(value, 2, r, v))
            return 0;
        RtrAssignDest[v[0] - 1].table = v[1] - 1;
        // Change Xpt shows the names of the selected destination's table.
        if (page == kEdit && v[0] == st_dest_select)
            router_src_tbl_assign();
        return 1;
    }
    if (strcmp(path, kLevelAssign) == 0) {
        static const int r[2][2] = {{1, 4}, {0, 0xFFFFFF}};
        if (page != kControl || !fields(value, 2, r, v))
            return 0;
        L_aux_assign_level[v[0] - 1] = (uint32_t)v[1];
        // The row is written straight to list 2, so no redraw of the destination list is asked
        // for.
        levelText(v[0] - 1);
        return 0;
    }
    if (strcmp(path, kNameMode) == 0) {
        if (page != kEdit)
            return 0;
        // Only the first character decides: "4" gives style 2, "2" style 1 and anything else style
        // 0 of Router_FitName().
        btn_name_draw_type = value[0] == '4' ? 2 : value[0] == '2' ? 1 : 0;
        return 1;
    }
    if (strcmp(path, kLevel) == 0) {
        int l;
        if (number(value, 0, 3, &l)) {
            LblBtnAssignLevel = l;
            // The accepted level is repeated as a LOCAL tally for the level buttons.
            // OpSetup_TallyCopy() refuses LOCAL paths, so the repeat does not come back into this
            // function.
            char line[CMD_LINE_SIZE];
            snprintf(line, sizeof line, "%s#%d", kLocalLevel, l);
            SendDummyTally(line);
        }
        return page == kEdit;
    }
    if (strcmp(path, kProtect) == 0) {
        protectStatus(value);
        return 1;
    }
    int n;
    if ((n = after(path, kDestName, 1, RTR_SHOWN)) > 0) {
        keepName(RtrAssignList_tally[n - 1].dest, value);
        return 1;
    }
    if ((n = after(path, kSrcName, 1, RTR_SHOWN)) > 0) {
        if (page == kControl)
            keepName(RtrAssignList_tally[n - 1].src, value);
        return 1;
    }
    if ((n = after(path, kXpt, 1, RTR_SHOWN)) > 0) {
        int s;
        // Only the routed source changes, not the class, so a crosspoint made elsewhere does not
        // move the group of sources being looked at.
        if (number(value, 1, RTR_SRC_MAX, &s))
            st_src_select[n - 1] = s;
        return 1;
    }
    if (strncmp(path, kBtnName, sizeof kBtnName - 1) == 0) {
        // The rest of the path is a table digit, "@" and a source number: "3@57" stores the name
        // in [2][56].
        const char* p = path + sizeof kBtnName - 1;
        if (page != kEdit || p[0] < '1' || p[0] > '5' || p[1] != '@')
            return 0;
        if ((n = after(p + 1, "@", 1, RTR_SRC_MAX)) > 0)
            keepName(RtrBtnTallySrc[p[0] - '1'][n - 1], value);
        return 1;
    }
    return 0;
}

int tallyCopy(Page page, MsgArg ax, MsgArg bx)
{
    char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
    return OpSetup_TallyCopy((const void*)ax, (const void*)bx, path, value) ? router_tally(page, path, value) : 0;
}

// ---------------------------------------------------------------- Router Control

void subscribeControl(const char* verb)
{
    // The same list serves "add" and "remove", so whatever is subscribed on entry is dropped on
    // leaving; a new path belongs in this one place.
    for (const char* p : {kSrcAssign, kTableSet, kLevelAssign, kDestAssign})
        Net_SendCommandFormat("%s %s", verb, p);
    for (int n = 1; n <= RTR_SHOWN; ++n) {
        Net_SendCommandFormat("%s %s%d", verb, kXpt, n);
        Net_SendCommandFormat("%s %s%d", verb, kDestName, n);
        Net_SendCommandFormat("%s %s%d", verb, kSrcName, n);
    }
    Net_SendCommandFormat("%s %s", verb, kLevel);
    Net_SendCommandFormat("%s %s", verb, kProtect);
}

void drawList()
{
    // List rows count from 0 and destinations from 1. The knob takes the destination number
    // itself, while the list cursor takes that number less 1.
    for (int d = 1; d <= RTR_SHOWN; ++d) {
        RtrListRow& r = RtrDest2Src_NameList[d - 1];
        snprintf(r.number, sizeof r.number, "%d", d);
        keepName(r.dest, destName(d));
        keepName(r.src, RtrAssignList_tally[d - 1].src);
        r.protect = RtrAssignDest[d - 1].protect;
        LS_SetData(1, 0, d - 1, r.number);
        LS_SetData(1, 1, d - 1, RouterDestLockStr[r.protect ? 1 : 0]);
        LS_SetData(1, 2, d - 1, r.dest);
        LS_SetData(1, 3, d - 1, r.src);
        LS_SetHStatus(1, d - 1, RtrAssignDest[d - 1].inhibit ? LST_GREY : LST_NORMAL);
    }
    LS_SetNData(1, RTR_SHOWN);
    NB_SetVar(1, st_dest_select);
    LS_SetNowLine(1, st_dest_select - 1);
    LS_RedrawData(1);
}

int pc_router_routercontrol_create(int on)
{
    // Leaving only ends the subscriptions. The selection and the tallied names stay for Change Xpt
    // and for the next visit.
    if (!on) {
        subscribeControl("remove");
        return 1;
    }
    subscribeControl("add");
    presetDefaults();
    char line[CMD_LINE_SIZE];
    // Lights the button of the last known level before the daemon has answered.
    snprintf(line, sizeof line, "%s#%d", kLocalLevel, LblBtnAssignLevel);
    SendDummyTally(line);
    static const char* const kNo[4] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        LS_SetData(2, 0, i, kNo[i]);
        levelText(i);
    }
    LS_SetNData(2, 4);
    drawList();
    return 0;
}

int pc_router_routercontrol_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (rtr_list_draw_f) {
            rtr_list_draw_f = 0;
            drawList();
        }
        break;
    case MSG_TALLY:
        if (tallyCopy(kControl, ax, bx))
            rtr_list_draw_f = 1;
        break;
    case LMSG_LISTSEL:
        // ax is the list and bx the row from 0. List 2 only shows the levels, so its selections
        // are ignored.
        if (ax == 1 && bx >= 0 && bx < RTR_SHOWN) {
            st_dest_select = (int)bx + 1;
            NB_SetVar(1, st_dest_select);
        }
        break;
    case LMSG_BTNSEL: {
        int l;
        // The press is only a request: LblBtnAssignLevel changes when the daemon's Level tally
        // arrives in router_tally().
        if (bx && IsPath(ax, kLocalLevel) && number((const char*)bx, 0, 3, &l))
            Net_SendCommandFormat("put %s#%d", kLevel, l);
        break;
    }
    case LMSG_KNOBVAR:
        // The counterpart of the list selection: the knob moves the list cursor, as the list moves
        // the knob, so both show the same destination.
        if (ax == 1 && bx >= 1 && bx <= RTR_SHOWN) {
            st_dest_select = (int)bx;
            LS_SetNowLine(1, st_dest_select - 1);
            LS_RedrawData(1);
        }
        break;
    default: break;
    }
    return 0;
}

// ---------------------------------------------------------------- Change Xpt

void subscribeEdit(const char* verb)
{
    // Router Control's source names and level masks are left out; source button names are
    // subscribed separately, one table at a time, by router_src_tbl_assign().
    for (const char* p : {kNameMode, kTableSet, kSrcAssign, kDestAssign, kLevel})
        Net_SendCommandFormat("%s %s", verb, p);
    for (int n = 1; n <= RTR_SHOWN; ++n) {
        Net_SendCommandFormat("%s %s%d", verb, kXpt, n);
        Net_SendCommandFormat("%s %s%d", verb, kDestName, n);
    }
    Net_SendCommandFormat("%s %s", verb, kProtect);
}

int srcClass() { return st_src_select_class[st_dest_select - 1]; }

void classButton(int x, int y, const char* caption, bool lit)
{
    TDL_Put(x, y, lit ? G_PD_p1o1 : G_PD_p1o0);
    TDL_SymbolC(x, y, x + 89, y + 45, caption, 3, lit ? kBlack : kWhite);
}

void drawClasses()
{
    static const char* const kDest[4] = {" 1-16", "17-32", "33-48", "49-64"};
    static const char* const kSrc[6] = {" 1-24", "25-48", "49-72", "73-96", "97-120", "121-128"};
    // touch() holds these positions as numbers of its own (x from 306 + 100 * k for a button drawn
    // at 305 + 100 * k), so a move has to be made in both.
    for (int k = 0; k < 4; ++k)
        classButton(305 + 100 * k, 80, kDest[k], k == st_dest_sel_class);
    for (int k = 0; k < 6; ++k)
        classButton(105 + 100 * k, 280, kSrc[k], k == srcClass());
}

void caption(const RtrRect& r, const char* name, unsigned colour)
{
    // Router_FitName() writes at most 10 characters: four, a line break, four and the closing 0.
    char text[12];
    int font;
    Router_FitName(name, btn_name_draw_type, text, &font);
    TDL_SymbolCS_PRO(r.left, r.top, r.right, r.bottom, text, font, colour);
}

void drawButton(int i)
{
    const RtrRect& r = RTR_BtnRect[i];
    // The strip and the area, with the images' last row and column, and above a destination
    // the lock's place (below the title's letters), so that nothing of the class shown before
    // stays.
    TDL_FillRect(r.left, r.top - (i < 16 ? 18 : 14), r.right + 1, r.bottom + 1, kStrip);
    const bool pressed = btn_push_draw_btn == i && btn_push_draw_cnt > 0;
    const RtrDestRecord& sel = RtrAssignDest[st_dest_select - 1];
    char no[12];
    if (i < 16) {
        // Class 2 and button 3 give 16 * 2 + 3 + 1 = destination 36.
        const int d = 16 * st_dest_sel_class + i + 1;
        snprintf(no, sizeof no, "%2d", d);
        TDL_SymbolC(r.left, r.top - 14, r.right, r.top, no, 3, kWhite);
        const RtrDestRecord& dest = RtrAssignDest[d - 1];
        if (dest.protect)
            TDL_Put(r.left, r.top - 18, G_Lock_On_Button_Bk);
        SDL_Surface* img;
        unsigned colour = kBlack;
        // The order sets the priority: an inhibited destination stays grey even when pressed, and
        // a press hides the selection mark until it runs out.
        if (dest.inhibit)
            img = d == st_dest_select ? G_PSELm_an_dis : G_PSELm_dis, colour = kGrey;
        else if (pressed)
            img = G_PSELm_on;
        else if (d == st_dest_select)
            img = G_PSELm_off_an;
        else
            img = G_PSELm_off, colour = kWhite;
        TDL_Put(r.left, r.top, img);
        caption(r, destName(d), colour);
        return;
    }
    // The last class is not full: in class 5 button 23 is source 128 and button 24 would be 129.
    // The places from there on stay blank, already cleared by the fill above.
    const int s = 24 * srcClass() + (i - 16) + 1;
    if (s > RTR_SRC_MAX)
        return;
    snprintf(no, sizeof no, "%3d", s);
    TDL_SymbolC(r.left, r.top - 14, r.right, r.top, no, 3, kWhite);
    const int t = sel.table;
    const RtrSrcRecord& src = RtrAssignSrc[t][s - 1];
    const int routed = st_src_select[st_dest_select - 1];
    SDL_Surface* img;
    unsigned colour = kBlack;
    // A destination that is inhibited or protected greys all its sources, without a mark on the
    // routed one. An inhibited source alone keeps that mark.
    if (sel.inhibit || sel.protect)
        img = G_PSELm_dis, colour = kGrey;
    else if (src.inhibit)
        img = s == routed ? G_PSELm_an_dis : G_PSELm_dis, colour = kGrey;
    else if (pressed)
        img = G_PSELm_on;
    else if (s == routed)
        img = G_PSELm_off_an;
    else
        img = G_PSELm_off, colour = kWhite;
    TDL_Put(r.left, r.top, img);
    caption(r, srcBtnName(t, s), colour);
}

void drawButtons()
{
    drawClasses();
    for (int i = 0; i < 40; ++i)
        drawButton(i);
}

void drawFixed()
{
    TDL_Symbol(110, 110, "Destination Select", 3, kWhite);
    TDL_Symbol(110, 265, "Source Select", 3, kWhite);
    static const unsigned kSep[6] = {0xB4B4B4, 0xB4B4B4, kWhite, kWhite, 0xB4B4B4, 0xB4B4B4};
    for (int k = 0; k < 6; ++k)
        TDL_LineH(100, 255 + k, 590, kSep[k]);
    TDL_FillRect(110, 85, 290, 100, 0x45425B);
    TDL_Symbol(112, 87, "Level Button No :", 5, 0x00DDD4);
    static const char* const kLevels[4] = {"Level 1", "Level 2", "Level 3", "Level 4"};
    // The mask keeps the index within the four captions.
    TDL_Symbol(240, 87, kLevels[LblBtnAssignLevel & 3], 5, kWhite);
}

int pc_router_routercontrol_edit_create(int on)
{
    if (!on) {
        subscribeEdit("remove");
        removeTables();
        return 1;
    }
    subscribeEdit("add");
    // Cleared first, since a flag still set would make router_src_tbl_assign() return without
    // subscribing the table.
    for (int& f : RouterTblAddFlag)
        f = 0;
    router_src_tbl_assign();
    btn_push_draw_btn = -1;
    btn_push_draw_cnt = 0;
    presetDefaults();
    // Opens on the groups that hold the selection: destination 20 gives (20 - 1) / 16 = 1, shown
    // as 17-32, and a routed source 30 gives (30 - 1) / 24 = 1, shown as 25-48.
    st_dest_sel_class = (st_dest_select - 1) / 16;
    st_src_select_class[st_dest_select - 1] = (st_src_select[st_dest_select - 1] - 1) / 24;
    drawButtons();
    drawFixed();
    // Everything has just been drawn, so a request left from before is dropped.
    btn_dsp_draw_f = 0;
    return 0;
}

// The edges do not count: a button from 105 to 165 answers to x from 106 to 164.
bool hit(const RtrRect& r, int x, int y) { return r.left < x && x < r.right && r.top < y && y < r.bottom; }

void touch(int x, int y)
{
    for (int i = 0; i < 40; ++i) {
        if (!hit(RTR_BtnRect[i], x, y))
            continue;
        if (i < 16) {
            const int d = 16 * st_dest_sel_class + i + 1;
            // An inhibited destination cannot be selected. The press is still noted below, but
            // drawButton() shows such a button grey all the same.
            if (!RtrAssignDest[d - 1].inhibit) {
                st_dest_select = d;
                // The source group jumps to the new destination's routed source (source 50 gives
                // class 2, 49-72), and its table's names replace the old ones.
                st_src_select_class[d - 1] = (st_src_select[d - 1] - 1) / 24;
                router_src_tbl_assign();
            }
        } else {
            const int s = 24 * srcClass() + (i - 16) + 1;
            const RtrDestRecord& sel = RtrAssignDest[st_dest_select - 1];
            // A protected destination is drawn as refused: it refuses the crosspoint too.
            if (s <= RTR_SRC_MAX && !sel.inhibit && !sel.protect && !RtrAssignSrc[sel.table][s - 1].inhibit)
                Net_SendCommandFormat("put %s%d#%d", kXpt, st_dest_select, s);
        }
        btn_push_draw_btn = i;
        // Counted down by the ax of each MSG_TICK; when it runs out the button is redrawn as not
        // pressed.
        btn_push_draw_cnt = 150;
        btn_dsp_draw_f = 1;
        break;
    }
    for (int k = 0; k < 4; ++k)
        if (306 + 100 * k <= x && x <= 394 + 100 * k && 81 <= y && y <= 119) {
            st_dest_sel_class = k;
            btn_dsp_draw_f = 1;
        }
    for (int k = 0; k < 6; ++k)
        if (106 + 100 * k <= x && x <= 194 + 100 * k && 281 <= y && y <= 319) {
            // Kept for the selected destination only, so other destinations keep their own group.
            st_src_select_class[st_dest_select - 1] = k;
            btn_dsp_draw_f = 1;
        }
}

int pc_router_routercontrol_edit_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // Drawing comes before the countdown, so a press is shown at least once even if a single
        // tick uses up all 150. The redraw that ends it follows on the next tick.
        if (btn_dsp_draw_f) {
            btn_dsp_draw_f = 0;
            drawButtons();
            TDL_UpdateRect(100, 75, 700, 525);
        }
        if (btn_push_draw_cnt > 0) {
            btn_push_draw_cnt -= (int)ax;
            if (btn_push_draw_cnt <= 0) {
                btn_push_draw_cnt = 0;
                btn_dsp_draw_f = 1;
            }
        }
        break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case MSG_TALLY:
        // The result is not needed: on this page any tally leads to a redraw at the next tick.
        tallyCopy(kEdit, ax, bx);
        btn_dsp_draw_f = 1;
        break;
    default: break;
    }
    return 0;
}

}  // namespace

void Router_FitName(const char* name, int style, char* out, int* font)
{
    // Names are 17 characters at most; the conversion writes as many as it reads.
    char name17[RTR_NAME], text[RTR_NAME];
    // A null name is treated as an empty one.
    qlx_strncpy(name17, name ? name : "", sizeof name17);
    conv_bar_to_ret(0, name17, text);
    int o = 0, i = 0;
    // Stops at a line break or at the end of the text and leaves i there, so the caller can see
    // what is left.
    auto copyUpTo = [&](int count) {
        for (int k = 0; k < count && text[i] && text[i] != '\n'; ++k)
            out[o++] = text[i++];
    };
    *font = 3;
    if (style == 1) {
        // Two characters are few enough for font 9; the other styles use it only for names of at
        // most two characters.
        copyUpTo(2);
        *font = 9;
    } else if (style == 2) {
        copyUpTo(4);
    } else {
        // Two lines of up to four characters: "CAMERA12" becomes "CAME" over "RA12". A break
        // already in the name is skipped before the new one is written, so there are never two in
        // a row.
        copyUpTo(4);
        if (text[i]) {
            if (text[i] == '\n')
                ++i;
            out[o++] = '\n';
            copyUpTo(4);
        }
        if (strlen(text) <= 2)
            *font = 9;
    }
    out[o] = 0;
}

void Router_ResetState()
{
    memset(RtrAssignDest, 0, sizeof RtrAssignDest);
    memset(RtrAssignSrc, 0, sizeof RtrAssignSrc);
    memset(RtrAssignList_tally, 0, sizeof RtrAssignList_tally);
    memset(RtrBtnTallySrc, 0, sizeof RtrBtnTallySrc);
    memset(RtrDest2Src_NameList, 0, sizeof RtrDest2Src_NameList);
    memset(L_aux_assign_level, 0, sizeof L_aux_assign_level);
    memset(level_info_ch, 0, sizeof level_info_ch);
    presetDefaults();
    LblBtnAssignLevel = 0;
    st_dest_select = 1;
    st_dest_sel_class = 0;
    // Sources start at 1, not 0, so that they are valid source numbers and (source - 1) / 24 gives
    // the first class.
    for (int d = 0; d < RTR_SHOWN; ++d)
        st_src_select[d] = 1, st_src_select_class[d] = 0;
    memset(RouterTblAddFlag, 0, sizeof RouterTblAddFlag);
    btn_name_draw_type = 0;
    btn_push_draw_btn = -1;
    btn_push_draw_cnt = 0;
    btn_dsp_draw_f = rtr_list_draw_f = 0;
}

// ================================================================ tables and rows

namespace {
// Runs the reset at program start, so the default names and the starting sources are in place
// before a page is opened.
struct RouterStart {
    RouterStart() { Router_ResetState(); }
} gRouterStart;
}  // namespace

// The column order is the one drawList() and levelText() write by index, so moving a column here
// means changing the index there too.
ListDef ls_router_routercontrol[] = {
    LS_ROW(1, 4, 15, 100, 76, LS_COLS("Dest Btn #", " Protect", "Dest Name", "Src Name"), LS_COLS(70, 60, 120, 120),
           LS_COLS(999), 0, 1, 0, 76, 428, 0),
    LS_ROW(2, 2, 4, 530, 76, LS_COLS("Lvl Btn #", "Level Assign"), LS_COLS(70, 90), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

// n is the level from 0 while the caption counts from 1: "Level 1" sends 0, which LMSG_BTNSEL
// receives as its value.
#define LEVEL(id, x, caption, n)                                                                \
    BT_BUTTON(id, caption, "Level Button No", BTT_SELECT, BT_RECT(x, 448, x + 84, 513),        \
              "LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level#" #n)
ButtonDef bt_router_routercontrol[] = {
    BT_JUMPTO(49, "Change\nXpt", nullptr, BT_RECT(112, 448, 196, 513), "51110001"),
    LEVEL(51, 308, "Level 1", 0), LEVEL(52, 406, "Level 2", 1), LEVEL(53, 504, "Level 3", 2),
    LEVEL(54, 602, "Level 4", 3),
    BT_END,
};
#undef LEVEL

// The range matches the destinations of the list, and the id 1 is the one used by NB_SetVar() and
// tested in LMSG_KNOBVAR.
KnobDef nb_router_routercontrol[] = {
    NB_ROW(1, "Dest Btn No", NBF_INT, 1, 64, "Panel@Common@Knob0", 15),
    NB_END,
};

ProcDef pc_router_routercontrol = {pc_router_routercontrol_proc, pc_router_routercontrol_create};
ProcDef pc_router_routercontrol_edit = {pc_router_routercontrol_edit_proc, pc_router_routercontrol_edit_create};

// The second row's code, 0x51110001, is the target written as text in the "Change Xpt" button, so
// the two have to change together.
const PageRecord PageRows_RouterControl[] = {
    PAGE_LIST_ROW(0x51110000, PAGE_NAMES("Router", "Router Control", "Router Control"),
                  PAGE_MAIN_FRAME(vf_router, 1, hf_router_routercontrol, 1), ls_router_routercontrol,
                  bt_router_routercontrol, nb_router_routercontrol, pc_router_routercontrol),
    PAGE_GROUP_ROW(0x51110001, PAGE_NAMES("Router", "Router Control", "Router Control", "Change Xpt"),
                   PAGE_FRAME(base_main, 0x51110000, vf_router, 1, hf_router_routercontrol, 1), PAGE_NB(nb_non),
                   PAGE_PC(pc_router_routercontrol_edit)),
    PAGE_ROWS_END,
};
