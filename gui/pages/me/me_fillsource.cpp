// Key Signal Select, both layouts. The rows are coloured by the crosspoint row rule; the column
// that does not apply to the chosen target is greyed. Layout A sends a touched row at once;
// layout B only selects and sends on Set Xpt. Inhibited rows are never sent.
#include "pages/me/me_fillsource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/xptmodel.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st.h"
#include "widgets/st_me.h"

// Lets the user choose which pair feeds the fill and the source of one key, on two page layouts
// that share one set of globals. Creation derives the key's paths from the menu path, subscribes
// and draws; KeySelID stays -1 if that fails, and the message handlers then do nothing. Incoming
// lines go through route tables to handlers that record the reported position in FillSoueceOrg and
// move the cursor. A choice is sent as a put followed by a read, so the recorded position comes
// from the answer and not from the press. Recolouring goes from fullPass to columnPass, in that
// order.
int KeySelID = -1;
// keyPaths fills these for the current key, and the route tables match incoming lines against
// them.
char KeyFillCmd[1024], KeySourceCmd[1024], KeySourceModeCmd[1024];
char KeySourceMode[20];
// Last reported position of the fill, index 0, and of the source, index 1. Layout A stores the
// pair, layout B the row of the shown table, where 0 means not known yet.
int FillSoueceOrg[2];
// The first is the row that currentRow last moved to; the second is the row that Set Xpt sends in
// layout B.
int FillSoueceSelect = 1, FillSoueceSelect_sel = 1;
// In layout A, 1 sends the key source as the bare pair and 0 adds the KeySrc word.
int VideoMode = 0;
// The same choice in layout B: 1 is Video, and tgMode reads any other value as Key.
int GL_FillSourceTGAssignMode = 0;
// 0 shows the main table, 1 to XPT_SUBTABLES the sub table of that number.
int XptTableAssignInfo = 0;
// The first stays 1 after entry until a sub table's line has been added. The second asks tickB to
// draw list 2.
int Xpt_Assign_tbl_init_read_f = 0, Xpt_Assign_tbl_draw_f = 0;
char XptSubTableAssignCmd[1024];
// 1 when the last key source line had a second field; list 2 then shows the name of the pair's key
// signal.
int ST_SourceTGAssignDraw = 0;
XptTabAssignRow XptTabAssignList[2];

namespace {

const char KeyFillCmdStr[4][4] = {"K1F", "K2F", "K3F", "K4F"};
const char KeySourceCmdStr[4][4] = {"K1S", "K2S", "K3S", "K4S"};
const char kInhibitCmd[] = "Engineering Setup@Panel@Xpt Assign@Inhibit";
const char kTableAssignCmd[] = "Engineering Setup@Panel@Xpt Assign@Table Assign";
const char kAssignA[] = "LOCAL@FillSource@Assign";  // layout A: the target; layout B: the signal
const char kTarget[] = "LOCAL@FillSource@Target";
const char kVideo[] = "LOCAL@FillSource@Video";
const char kKeySource[] = "LOCAL@FillSource@Key Source";
const char kSetXpt[] = "LOCAL@FillSource@Set Xpt";
// FILL and SOURCE are also the indexes into FillSoueceOrg and the line numbers of list 2.
enum { FILL = 0, SOURCE = 1, REREAD_MS = 1000 };

// Each create function sets this before anything else, on entry and on leaving, because subscribe
// and unsubscribe choose their inhibit line by it.
bool layoutB = false;
uint32_t lastReread = 0;
bool rereadOnce = false;

int target() { return GL_FillSourceAssignMode == SOURCE ? SOURCE : FILL; }
int tgMode() { return GL_FillSourceTGAssignMode == 1 ? 1 : 0; }
bool mode(const char* m) { return strcmp(KeySourceMode, m) == 0; }
bool known() { return KeySelID >= 0; }
// A source number outside 0 to 128 falls back to entry 0, which keeps the name lookups inside that
// range.
int clampSource(int s) { return s >= 0 && s <= 128 ? s : 0; }
const char* videoName(int pair) { return XptSource[clampSource(XptAssign[pair].video)].name; }
const char* keyName(int pair) { return XptSource[clampSource(XptAssign[pair].key)].name; }
bool secondLayer(int n) { return Xpt_RowStatus(n, false) & 4; }

// The key and its three paths from the page's menu path; false when it names no key.
bool keyPaths()
{
    // Reset first, so a failed lookup leaves the page inert instead of tied to the previous key.
    KeySelID = -1;
    const char* bank = me_tree_name(0);
    const char* key = me_tree_name(1);
    const int k = MeKeyOf(key);
    if (MeBankOf(bank) < 0 || k < 0)
        return false;
    KeySelID = k;
    snprintf(KeyFillCmd, sizeof KeyFillCmd, "%s@Status@Xpt Assign@%s", bank, KeyFillCmdStr[k]);
    snprintf(KeySourceCmd, sizeof KeySourceCmd, "%s@Status@Xpt Assign@%s", bank, KeySourceCmdStr[k]);
    snprintf(KeySourceModeCmd, sizeof KeySourceModeCmd, "%s@%s@Type@Key Source", bank, key);
    return true;
}

// ---------------------------------------------------------------- colouring

void fullPass()
{
    // Works out the status of all 128 rows and enables both signal headers, which undoes an
    // earlier columnPass. That is why callers run it before greying a column.
    for (int n = 1; n <= 128; ++n)
        LS_SetHStatus(1, n - 1, Xpt_RowStatus(n, XptAssign[n].inhibit || Xpt_PairMarked(n)));
    LS_HeaderDisable(1, 2, 0);
    LS_HeaderDisable(1, 3, 0);
    LS_RedrawData(1);
}

void columnPass(int c)
{
    // The greyed column still tells second-layer rows from the others: they get status 5, the rest
    // 1.
    for (int n = 1; n <= 128; ++n)
        LS_SetStatus(1, c, n - 1, secondLayer(n) ? 5 : 1);
    LS_HeaderDisable(1, c, 1);
    LS_RedrawData(1);
}

void rowPass(int n)
{
    // The row status covers the greyed column as well, so the grey has to be put back afterwards.
    LS_SetHStatus(1, n - 1, Xpt_RowStatus(n, XptAssign[n].inhibit || Xpt_PairMarked(n)));
    if (target() == SOURCE)
        columnPass(tgMode() == 0 ? 2 : 3);
    else if (mode("Split") || mode("Self"))
        LS_SetStatus(1, 3, n - 1, secondLayer(n) ? 5 : 1);
    LS_RedrawData(1);
}

void currentRow(int row)
{
    // Drops positions that are not known yet, such as the 0 that layout B starts with, so callers
    // may pass FillSoueceOrg unchecked.
    if (row < 1 || row > 128)
        return;
    FillSoueceSelect = row;
    NB_SetVar(1, row);
    LS_SetNowLine(1, row - 1);
    LS_RedrawData(1);
}

// ---------------------------------------------------------------- common lines

void subscribe()
{
    XptAssignSet = 0;
    // An empty mode makes the first mode line count as a change; both mode handlers ignore a line
    // that repeats the known mode.
    KeySourceMode[0] = '\0';
    Xpt_SetShiftBtn();
    // Each add here has its remove in unsubscribe; the plain reads need none.
    Net_SendCommandFormat("add %s", XptSideFlagsCmd);
    Net_SendCommandFormat("add %s", XptShiftModeCmd);
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("read %s", XptOutputAssignCmd);
    // Layout B does not add the main inhibit line here, as a sub table may supply the inhibits
    // instead.
    if (!layoutB)
        Net_SendCommandFormat("add %s", kInhibitCmd);
    Net_SendCommandFormat("add %s", KeySourceModeCmd);
    Net_SendCommandFormat("add %s", KeyFillCmd);
    Net_SendCommandFormat("add %s", KeySourceCmd);
    for (int n = 1; n <= 128; ++n) {
        snprintf(XptAssign[n].number, sizeof XptAssign[n].number, "%d", n);
        LS_SetData(1, 0, n - 1, XptAssign[n].number);
    }
    LS_SetNData(1, 128);
}

void unsubscribe()
{
    Net_SendCommandFormat("remove %s", XptSideFlagsCmd);
    if (!layoutB)
        Net_SendCommandFormat("remove %s", kInhibitCmd);
    Net_SendCommandFormat("remove %s", XptShiftModeCmd);
    Net_SendCommandFormat("remove %s", KeyFillCmd);
    Net_SendCommandFormat("remove %s", KeySourceCmd);
    Net_SendCommandFormat("remove %s", KeySourceModeCmd);
}

void shiftLine(const char* value)
{
    char m[32];
    if (!Xpt_ShiftFields(value, "Main", m, sizeof m))
        return;
    // Any word other than Off counts as shifted and is stored as 255.
    XptShiftMode_XptShiftMode = strcmp(m, "Off") == 0 ? 0 : 255;
    // The inhibits are asked for again after each usable shift line, so the row colours can
    // follow.
    Net_SendCommandFormat("read %s", kInhibitCmd);
}

// "pair" or "pair,word": the pair 1 to 128, or -1; the field count into fields.
int keyPair(const char* value, int* fields)
{
    char buf[64];
    char* f[3];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    // The limit of 3 lets a surplus field be noticed and refused. "12,KeySrc" gives pair 12 with
    // two fields, "12" gives pair 12 with one.
    const int n = SplitVars(buf, f, 3);
    if (n != 1 && n != 2)
        return -1;
    *fields = n;
    return Xpt_Number(f[0], 1, 128);
}

int inhibitLine(const char* value)
{
    const int p = Xpt_InhibitTally(value);
    if (p < 0)
        return -1;
    rowPass(p);
    return p;
}

void sendFill(int p)
{
    // The read makes the device report the fill again; the handler of that line, not this
    // function, updates FillSoueceOrg.
    Net_SendCommandFormat("put %s#%d", KeyFillCmd, p);
    Net_SendCommandFormat("read %s", KeyFillCmd);
}

void sendSource(int p, bool video)
{
    // Pair 12 goes out as "12" for its video signal and as "12,KeySrc" for its key signal. The
    // handlers of the source line tell the two apart by the field count.
    if (video)
        Net_SendCommandFormat("put %s#%d", KeySourceCmd, p);
    else
        Net_SendCommandFormat("put %s#%d,KeySrc", KeySourceCmd, p);
    Net_SendCommandFormat("read %s", KeySourceCmd);
}

void sourceLine(const char* value)
{
    if (Xpt_SourceTally(value, 1, false) >= 0)
        LS_RedrawData(1);
}

void outputAssignLine(const char* value)
{
    if (Xpt_OutputAssignTally(value) >= 0)
        fullPass();
}

// The key source mode buttons send the mode they name.
void keySourcePressed(const char* mode)
{
    // KeySourceMode is left alone on purpose: the mode handlers skip a line equal to it, so
    // setting it here would swallow the answer and the recolouring.
    if (mode)
        Net_SendCommandFormat("put %s#%s", KeySourceModeCmd, mode);
}

// Drops the pair that inhibitLine returns, to fit the withValue wrapper.
void inhibitValue(const char* value) { inhibitLine(value); }

using routes::EXACT;
using routes::call;
using routes::withValue;
using Routes = routes::Route<routes::ValueHandler>;

// The lines both layouts take alike: the shift and side flag lines, which change no row, and
// the source and output assign lines, which do.
const Routes kModeLines[] = {
    {XptShiftModeCmd, EXACT, withValue<shiftLine>},
    {XptSideFlagsCmd, EXACT, withValue<Xpt_SideFlagsTally>},
};
// Separate from the mode lines because in layout B a line taken here also requests a new drawing
// of list 2.
const Routes kSourceLines[] = {
    {XptSourceCmd, EXACT, withValue<sourceLine>},
    {XptOutputAssignCmd, EXACT, withValue<outputAssignLine>},
};

// ================================================================ layout A

void fillRowA(int p)
{
    // Column 0, the row number, is written once by subscribe. List lines count from 0 and pairs
    // from 1.
    LS_SetData(1, 1, p - 1, XptAssign[p].number);
    LS_SetData(1, 2, p - 1, videoName(p));
    LS_SetData(1, 3, p - 1, keyName(p));
}

// A touch on row p, or the row a button applies again.
void applyA(int p)
{
    if (p < 1 || p > 128)
        return;
    // The cursor moves even to an inhibited row; only the sending below is held back.
    currentRow(p);
    FillSoueceSelect_sel = p;
    if (XptAssign[p].inhibit)
        return;
    // Self and Auto Select send the fill whatever the target is. Split sends to the chosen target,
    // and while the mode is still empty nothing goes out.
    if (mode("Self") || mode("Auto Select"))
        sendFill(p);
    else if (mode("Split"))
        target() == SOURCE ? sendSource(p, VideoMode != 0) : sendFill(p);
}

void modeLineA(const char* v)
{
    if (!v || strcmp(v, KeySourceMode) == 0)
        return;
    snprintf(KeySourceMode, sizeof KeySourceMode, "%s", v);
    // Removes the grey of the previous mode before the new one is applied.
    fullPass();
    // Outside Split the cursor follows the fill, even if Source is still the stored target.
    int row = FillSoueceOrg[FILL];
    if (mode("Split")) {
        // In Split the column of the other target is greyed, and Video is enabled for the source
        // alone.
        columnPass(target() == SOURCE ? 2 : 3);
        BT_SetDisable(51, target() == SOURCE ? 0 : 1);
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 0);
        row = FillSoueceOrg[target()];
    } else {
        // Self greys the Source column, while Auto Select leaves both columns active.
        if (mode("Self"))
            columnPass(3);
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
    }
    currentRow(row);
    SendDummyTally(kKeySource, KeySourceMode);
    FillSoueceSelect_sel = FillSoueceSelect;
}

void targetA(const char* v)
{
    const int t = v && strcmp(v, "Source") == 0 ? SOURCE : v && strcmp(v, "Fill") == 0 ? FILL : -1;
    // Pressing the current target again changes nothing and, above all, sends nothing.
    if (t < 0 || t == target())
        return;
    fullPass();
    if (t == FILL) {
        columnPass(3);
        BT_SetDisable(51, 1);
    } else {
        columnPass(2);
        BT_SetDisable(51, mode("Split") ? 0 : 1);
    }
    // Set before applyA, which reads the target to decide what to send.
    GL_FillSourceAssignMode = t;
    SendDummyTally(kAssignA, t == SOURCE ? "Source" : "Fill");
    // Moves to the new target's last reported pair and, unless it is inhibited, sends it again.
    // Pair 0 is ignored.
    applyA(FillSoueceOrg[t]);
}

int fillsource_create(int on)
{
    layoutB = false;
    // When the key was not recognised on entry, nothing was added and there is nothing to remove.
    if (!on) {
        if (known())
            unsubscribe();
        return 1;
    }
    if (!keyPaths())
        return 0;
    // Brings any nonzero value to 1, so the toggle and the comparisons see two values only.
    VideoMode = VideoMode ? 1 : 0;
    subscribe();
    for (int p = 1; p <= 128; ++p)
        fillRowA(p);
    // No column is greyed yet, because subscribe has emptied the mode; modeLineA does that when
    // the mode line arrives.
    fullPass();
    SendDummyTally(kAssignA, target() == SOURCE ? "Source" : "Fill");
    SendDummyTally(kVideo, VideoMode ? "true" : "false");
    currentRow(FillSoueceSelect);
    return 0;
}

void pairLineA(const char* value)
{
    const int p = Xpt_AssignTally(value);
    if (p > 0) {
        fillRowA(p);
        LS_RedrawData(1);
    }
}

void fillLineA(const char* value)
{
    int fields = 0;
    const int p = keyPair(value, &fields);
    if (p < 0)
        return;
    // Recorded even when the source is on show, so that a later change of target finds the right
    // row.
    FillSoueceOrg[FILL] = p;
    // While Split shows the source, a fill line must not move the cursor.
    if (target() == SOURCE && mode("Split"))
        return;
    if (p != FillSoueceSelect)
        currentRow(p);
    FillSoueceSelect_sel = FillSoueceSelect;
}

// A one-field key source in Split turns Video on.
void sourceLineA(const char* value)
{
    int fields = 0;
    const int p = keyPair(value, &fields);
    if (p < 0)
        return;
    FillSoueceOrg[SOURCE] = p;
    // Outside Split the cursor belongs to the fill, so a source line is only recorded.
    if (!(target() == SOURCE && mode("Split")))
        return;
    // One field means that the source uses the pair's video signal, so the button is brought into
    // line. Two fields leave it as it is.
    if (fields == 1 && VideoMode == 0) {
        VideoMode = 1;
        SendDummyTally(kVideo, "true");
    }
    if (p != FillSoueceSelect)
        currentRow(p);
    FillSoueceSelect_sel = FillSoueceSelect;
}

void videoPressedA()
{
    VideoMode = VideoMode ? 0 : 1;
    SendDummyTally(kVideo, VideoMode ? "true" : "false");
    // Applies the last reported pair again, so the source goes out at once in its new form, with
    // or without KeySrc.
    applyA(FillSoueceOrg[target()]);
}

const Routes kLinesA[] = {
    {XptAssignCmd, EXACT, withValue<pairLineA>},
    {kInhibitCmd, EXACT, withValue<inhibitValue>},
    {KeyFillCmd, EXACT, withValue<fillLineA>},
    {KeySourceCmd, EXACT, withValue<sourceLineA>},
    {KeySourceModeCmd, EXACT, withValue<modeLineA>},
};
// The button's text after # reaches withValue handlers as the value; the Video button needs none
// and uses call.
const Routes kButtonsA[] = {
    {kAssignA, EXACT, withValue<targetA>},
    {kVideo, EXACT, call<videoPressedA>},
    {kKeySource, EXACT, withValue<keySourcePressed>},
};

int fillsource_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!known())
        return 0;
    const char* v = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        // The shared lines are tried first, and layout A's own table sees only what they did not
        // take.
        if (!routes::dispatchArg(kModeLines, ax, v) && !routes::dispatchArg(kSourceLines, ax, v))
            routes::dispatchArg(kLinesA, ax, v);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            applyA((int)bx + 1);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= 128) {
            // Turning the knob only moves the cursor; nothing is sent until a touch or a button
            // applies a pair.
            FillSoueceSelect = FillSoueceSelect_sel = (int)bx;
            LS_SetNowLine(1, (int)bx - 1);
            LS_RedrawData(1);
        }
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kButtonsA, ax, v); break;
    default: break;
    }
    return 0;
}

// ================================================================ layout B

// The row (button) of the shown table that holds pair p: with a sub table the first button
// holding it, found true; else the pair itself.
int rowOfPair(int p, bool* found)
{
    *found = true;
    if (XptTableAssignInfo >= 1 && XptTableAssignInfo <= XPT_SUBTABLES) {
        // If buttons 5 and 9 both hold pair 20, the result for 20 is row 5.
        for (int b = 1; b <= 128; ++b)
            if (SubXptAssign[XptTableAssignInfo - 1][b].pair == p)
                return b;
        *found = false;
    }
    // Reached with the main table, where row and pair are the same number, or with found false,
    // where the caller must not record the result as a button.
    return p;
}

void fillRowB(int b)
{
    if (XptTableAssignInfo >= 1 && XptTableAssignInfo <= XPT_SUBTABLES) {
        SubXptAssignEntry& e = SubXptAssign[XptTableAssignInfo - 1][b];
        // A button without a usable pair keeps its own texts but gets blank signal names, instead
        // of the names of entry 0.
        const int p = e.pair >= 1 && e.pair <= 128 ? e.pair : 0;
        LS_SetData(1, 0, b - 1, e.buttonText);
        LS_SetData(1, 1, b - 1, e.pairText);
        LS_SetData(1, 2, b - 1, p ? videoName(p) : "");
        LS_SetData(1, 3, b - 1, p ? keyName(p) : "");
    } else {
        LS_SetData(1, 0, b - 1, NumStr(b));
        LS_SetData(1, 1, b - 1, XptAssign[b].number);
        LS_SetData(1, 2, b - 1, videoName(b));
        LS_SetData(1, 3, b - 1, keyName(b));
    }
}

const char* busWord()
{
    // The word by which the table assign line names this page's bank; empty if the menu path names
    // none.
    const int bank = MeBankOf(me_tree_name(0));
    return bank >= 0 ? MeBankWords[bank] : "";
}

void tableAssignLine(const char* value)
{
    char buf[64];
    char* f[3];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    // The line must have two fields, the bank's word and the table; lines for other banks are
    // ignored here.
    if (SplitVars(buf, f, 3) != 2 || strcmp(f[0], busWord()) != 0)
        return;
    if (strncmp(f[1], "Sub", 3) == 0) {
        // Accepts both "Sub 2" and "Sub2" as table 2; a number outside the range leaves the shown
        // table as it was.
        const int t = Xpt_Number(f[1][3] == ' ' ? f[1] + 4 : f[1] + 3, 1, XPT_SUBTABLES);
        if (t < 0)
            return;
        XptTableAssignInfo = t;
        // create sets the flag, and clearing it also tells the leaving code that a sub table's
        // line was added. The rows are then filled one by one by subTableLine.
        if (Xpt_Assign_tbl_init_read_f) {
            Xpt_Assign_tbl_init_read_f = 0;
            snprintf(XptSubTableAssignCmd, sizeof XptSubTableAssignCmd,
                     "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign/Inhibit", t);
            Net_SendCommandFormat("add %s", XptSubTableAssignCmd);
        }
    } else {
        XptTableAssignInfo = 0;
        // The main table needs no line of its own, so all rows can be filled from the pair model
        // at once.
        for (int n = 1; n <= 128; ++n)
            fillRowB(n);
        LS_RedrawData(1);
    }
    // The recorded positions are rows of the previous table, so both signals are read again to
    // find their rows in this one.
    Net_SendCommandFormat("read %s", KeyFillCmd);
    Net_SendCommandFormat("read %s", KeySourceCmd);
}

void targetB(const char* v)
{
    const int t = v && strcmp(v, "Source") == 0 ? SOURCE : v && strcmp(v, "Fill") == 0 ? FILL : -1;
    if (t < 0 || t == target())
        return;
    if (t == FILL) {
        SendDummyTally(kAssignA, "Video");
        fullPass();
        // For the fill the Key column does not apply, except in Auto Select, where both columns
        // stay active.
        if (!mode("Auto Select"))
            columnPass(3);
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    } else {
        // The Video or Key choice made earlier for the source is shown again; the fill had shown
        // Video without changing the stored choice.
        SendDummyTally(kAssignA, tgMode() ? "Video" : "Key");
        fullPass();
        columnPass(tgMode() ? 3 : 2);
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 0);
    }
    GL_FillSourceAssignMode = t;
    // Set Xpt must start from the new target's row, otherwise it would send the row chosen for the
    // other one.
    FillSoueceSelect_sel = FillSoueceOrg[t];
    currentRow(FillSoueceOrg[t]);
    SendDummyTally(kTarget, t == SOURCE ? "Source" : "Fill");
}

void assignB(const char* v)
{
    const int m = v && strcmp(v, "Video") == 0 ? 1 : v && strcmp(v, "Key") == 0 ? 0 : -1;
    if (m < 0 || m == tgMode())
        return;
    GL_FillSourceTGAssignMode = m;
    fullPass();
    // Greys the signal that was not chosen: column 3, Key, for Video and column 2, Video, for Key.
    // This choice concerns the source; its buttons are disabled for the fill.
    columnPass(m ? 3 : 2);
    SendDummyTally(kAssignA, v);
}

void setXpt()
{
    // A row, not yet a pair: with a sub table the two can differ.
    const int s = FillSoueceSelect_sel;
    if (s < 1 || s > 128)
        return;
    const bool sub = XptTableAssignInfo >= 1 && XptTableAssignInfo <= XPT_SUBTABLES;
    // The inhibit is looked up by button number, taken from the row's button text. Text that is no
    // number from 1 to 128 ends the call.
    const int button = sub ? Xpt_Number(SubXptAssign[XptTableAssignInfo - 1][s].buttonText, 1, 128) : s;
    if (button < 1 || XptAssign[button].inhibit)
        return;
    // Row 5 of a sub table whose button holds pair 20 sends 20, not 5.
    const int p = sub ? SubXptAssign[XptTableAssignInfo - 1][s].pair : s;
    if (p < 1 || p > 128)
        return;
    if (target() == SOURCE)
        sendSource(p, tgMode() == 1);
    else
        sendFill(p);
}

// List 2's two rows; false when one cannot be shown yet.
bool drawTabList()
{
    bool whole = true;
    const bool sub = XptTableAssignInfo >= 1 && XptTableAssignInfo <= XPT_SUBTABLES;
    for (int r = 0; r < 2; ++r) {
        XptTabAssignRow& row = XptTabAssignList[r];
        // The row is cleared first, so a signal that is not known shows blank fields instead of
        // old ones.
        memset(&row, 0, sizeof row);
        // The recorded position is a row, so a sub table has to be asked for its pair.
        const int b = FillSoueceOrg[r];
        const bool keySignal = r == 1 && ST_SourceTGAssignDraw == 1;
        int p = 0;
        const char* name = nullptr;
        if (b >= 1 && b <= 128) {
            if (sub) {
                const SubXptAssignEntry& e = SubXptAssign[XptTableAssignInfo - 1][b];
                p = e.pair >= 1 && e.pair <= 128 ? e.pair : 0;
                if (p) {
                    snprintf(row.button, sizeof row.button, "%s", e.buttonText);
                    snprintf(row.pair, sizeof row.pair, "%s", e.pairText);
                    name = keySignal ? keyName(p) : videoName(p);
                }
            } else {
                p = b;
                snprintf(row.button, sizeof row.button, "%d", b);
                snprintf(row.pair, sizeof row.pair, "%d", b);
                name = st_me_xpt_name(p, keySignal ? 1 : 0);
            }
        }
        // The other line is still drawn when one is missing; the false result makes tickB try
        // again.
        if (!p) {
            whole = false;
        } else {
            snprintf(row.name, sizeof row.name, "%s", name ? name : "");
        }
        LS_SetData(2, 1, r, row.button);
        LS_SetData(2, 2, r, row.pair);
        LS_SetData(2, 3, r, row.name);
    }
    LS_RedrawData(2);
    return whole;
}

void tickB()
{
    if (!Xpt_Assign_tbl_draw_f)
        return;
    // Cleared before drawing and set again at the end only if a line was incomplete, so a complete
    // list is not redrawn on each tick.
    Xpt_Assign_tbl_draw_f = 0;
    if (drawTabList())
        return;
    // Not both known yet: ask again, at most once a second.
    const uint32_t now = Kw4_GetTicks();
    // The first request goes out without waiting. The unsigned difference stays right when the
    // tick counter wraps around.
    if (!rereadOnce || now - lastReread >= REREAD_MS) {
        rereadOnce = true;
        lastReread = now;
        Net_SendCommandFormat("read %s", KeyFillCmd);
        Net_SendCommandFormat("read %s", KeySourceCmd);
    }
    Xpt_Assign_tbl_draw_f = 1;
}

void keyLineB(int which, const char* v)
{
    int fields = 0;
    // Cleared before the line is parsed, so a line that cannot be used does not leave the key
    // signal marked.
    if (which == SOURCE)
        ST_SourceTGAssignDraw = 0;
    const int p = keyPair(v, &fields);
    if (p < 0)
        return;
    bool found = true;
    // A pair that no button of the sub table holds leaves the recorded position unchanged.
    const int row = rowOfPair(p, &found);
    if (found)
        FillSoueceOrg[which] = row;
    if (which == SOURCE && fields == 2)
        ST_SourceTGAssignDraw = 1;
    // The cursor follows the source only with Source as target in Split; in the other cases it
    // follows the fill.
    if (target() == SOURCE && mode("Split")) {
        if (which == FILL)
            return;
    } else if (which == SOURCE) {
        return;
    }
    if (which == SOURCE && fields == 1 && VideoMode == 0) {
        VideoMode = 1;
        SendDummyTally(kVideo, "true");
    }
    if (row != FillSoueceSelect)
        currentRow(row);
}

void modeLineB(const char* v)
{
    if (!v || strcmp(v, KeySourceMode) == 0)
        return;
    snprintf(KeySourceMode, sizeof KeySourceMode, "%s", v);
    // With Source as the target the greyed column depends on the Video or Key choice, not on the
    // mode, so no recolouring is needed.
    if (target() == FILL) {
        fullPass();
        if (mode("Split") || mode("Self"))
            columnPass(3);
        currentRow(FillSoueceOrg[FILL]);
    }
    NB_SetVar(1, FillSoueceSelect);
    SendDummyTally(kKeySource, KeySourceMode);
}

int fillsource_new_create(int on)
{
    layoutB = true;
    if (!on) {
        // Removed before the key is checked, because entry adds this line before it knows whether
        // the menu path names a key.
        Net_SendCommandFormat("remove %s", kTableAssignCmd);
        if (!known())
            return 1;
        unsubscribe();
        // The cleared flag shows that a sub table's line was added. Its path is built again from
        // the table number before the remove.
        if (XptTableAssignInfo >= 1 && XptTableAssignInfo <= XPT_SUBTABLES && !Xpt_Assign_tbl_init_read_f) {
            snprintf(XptSubTableAssignCmd, sizeof XptSubTableAssignCmd,
                     "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign/Inhibit", XptTableAssignInfo);
            Net_SendCommandFormat("remove %s", XptSubTableAssignCmd);
        } else {
            Net_SendCommandFormat("remove %s", kInhibitCmd);
        }
        return 1;
    }
    Net_SendCommandFormat("add %s", kTableAssignCmd);
    if (!keyPaths())
        return 0;
    XptTableAssignInfo = 0;
    // Both main and sub table lines write these inhibits, so marks from an earlier table must not
    // carry over.
    for (int n = 0; n <= 128; ++n)
        XptAssign[n].inhibit = 0;
    // Zero marks both positions as unknown, which keeps tickB asking until the lines arrive.
    FillSoueceOrg[0] = FillSoueceOrg[1] = 0;
    memset(XptTabAssignList, 0, sizeof XptTabAssignList);
    ST_SourceTGAssignDraw = 0;
    rereadOnce = false;
    FillSoueceSelect_sel = FillSoueceSelect;
    subscribe();
    fullPass();
    // With the fill as target no column is greyed yet; modeLineB does it once the mode is known.
    if (target() == SOURCE) {
        SendDummyTally(kTarget, "Source");
        SendDummyTally(kAssignA, tgMode() ? "Video" : "Key");
        columnPass(tgMode() ? 3 : 2);
    } else {
        SendDummyTally(kTarget, "Fill");
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        SendDummyTally(kAssignA, "Video");
    }
    if (G_hidariya)
        TDL_PutS(320, 200, G_hidariya);
    LS_SetData(2, 0, 0, "Fill");
    LS_SetData(2, 0, 1, "Source");
    LS_SetNData(2, 2);
    Xpt_Assign_tbl_init_read_f = 1;
    currentRow(FillSoueceSelect);
    return 0;
}

bool subTable() { return XptTableAssignInfo >= 1 && XptTableAssignInfo <= XPT_SUBTABLES; }

// Only updates the pair model; fillsource_new_proc then requests a new drawing of list 2.
void pairLineB(const char* value) { Xpt_AssignTally(value); }

// The main table's inhibits, while no sub table is shown.
bool inhibitLineB(const char*, const char* value)
{
    // A sub table brings its own inhibits, and a main table line would overwrite them. The false
    // result reports the line as not taken.
    if (subTable())
        return false;
    inhibitLine(value);
    return true;
}

// The line of the sub table shown: its buttons' inhibits are the pairs'.
bool subTableLine(const char*, const char* value)
{
    if (!subTable() || !XptSubTableAssignCmd[0])
        return false;
    const int b = Xpt_SubTableTally(XptTableAssignInfo, value);
    if (b > 0) {
        // Copied over because the colouring passes and setXpt look for inhibits in XptAssign, here
        // indexed by button.
        XptAssign[b].inhibit = SubXptAssign[XptTableAssignInfo - 1][b].inhibit;
        fillRowB(b);
        rowPass(b);
    }
    return true;
}

void fillLineB(const char* value) { keyLineB(FILL, value); }
void sourceLineB(const char* value) { keyLineB(SOURCE, value); }

// The lines that change a row of the table, which is then drawn anew.
const Routes kLinesB[] = {
    {kTableAssignCmd, EXACT, withValue<tableAssignLine>},
    {XptAssignCmd, EXACT, withValue<pairLineB>},
    {kInhibitCmd, EXACT, inhibitLineB},
    {XptSubTableAssignCmd, EXACT, subTableLine},
    {KeyFillCmd, EXACT, withValue<fillLineB>},
    {KeySourceCmd, EXACT, withValue<sourceLineB>},
    {KeySourceModeCmd, EXACT, withValue<modeLineB>},
};
const Routes kButtonsB[] = {
    {kTarget, EXACT, withValue<targetB>},
    {kAssignA, EXACT, withValue<assignB>},
    {kSetXpt, EXACT, call<setXpt>},
    {kKeySource, EXACT, withValue<keySourcePressed>},
};

int fillsource_new_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!known())
        return 0;
    const char* v = (const char*)bx;
    switch (type) {
    case MSG_TICK: tickB(); break;
    case MSG_TALLY:
        // The mode lines are tried first and request no drawing of list 2; a line taken by one of
        // the other two tables does.
        if (!routes::dispatchArg(kModeLines, ax, v) &&
            (routes::dispatchArg(kSourceLines, ax, v) || routes::dispatchArg(kLinesB, ax, v)))
            Xpt_Assign_tbl_draw_f = 1;
        break;
    case LMSG_LISTSEL:
        // A touch only selects the row and takes the knob along; Set Xpt sends it later.
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < 128) {
            FillSoueceSelect_sel = (int)bx + 1;
            NB_SetVar(1, FillSoueceSelect_sel);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= 128) {
            // The knob selects in the same way and moves the list's line to match.
            FillSoueceSelect_sel = (int)bx;
            LS_SetNowLine(1, (int)bx - 1);
            LS_RedrawData(1);
        }
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kButtonsB, ax, v); break;
    default: break;
    }
    return 0;
}

// ================================================================ rows

#define KEY_SOURCE_BUTTONS                                                                                    \
    BT_BUTTON(52, "Self", "Key Source", BTT_SELECT, BT_GRID(52), "LOCAL@FillSource@Key Source#Self"),         \
        BT_BUTTON(53, "Auto\nSelect", "Key Source", BTT_SELECT, BT_GRID(53),                                  \
                  "LOCAL@FillSource@Key Source#Auto Select"),                                                 \
        BT_BUTTON(54, "Split", "Key Source", BTT_SELECT, BT_GRID(54), "LOCAL@FillSource@Key Source#Split")

// Ids 49 and 50 choose the target in this layout, whereas layout B uses them for the signal. The
// handlers enable and disable buttons by these numbers.
ButtonDef bt_me_key_fillsource[] = {
    BT_JUMPTO(22, "Return", nullptr, BT_GRID(22), "+11110000"),
    BT_BUTTON(49, "Fill", "Target", BTT_SELECT, BT_GRID(49), "LOCAL@FillSource@Assign#Fill"),
    BT_BUTTON(50, "Source", "Target", BTT_SELECT, BT_GRID(50), "LOCAL@FillSource@Assign#Source"),
    BT_BUTTON(51, "Video", nullptr, BTT_TOGGLE, BT_GRID(51), "LOCAL@FillSource@Video#*"),
    KEY_SOURCE_BUTTONS,
    BT_END,
};
// Columns 2 and 3 show the pair's video and key source names, the positions that fillRowA writes
// and columnPass greys.
ListDef ls_me_key_fillsource[] = {
    LS_ROW(1, 4, 15, 100, 76, LS_COLS("No", "V/K", "Fill", "Source"), LS_COLS(50, 50, 120, 120),
           LS_COLS(1, 1, 1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
KnobDef nb_me_key_fillsource[] = {
    NB_ROW(1, "No", NBF_INT, 1, 128, "Panel@Common@Knob0", 10),
    NB_END,
};
ButtonDef bt_me_key_fillsource_new[] = {
    BT_BUTTON(33, "Fill", "Target", BTT_SELECT, BT_GRID(33), "LOCAL@FillSource@Target#Fill"),
    BT_BUTTON(34, "Source", "Target", BTT_SELECT, BT_GRID(34), "LOCAL@FillSource@Target#Source"),
    BT_BUTTON(49, "Video", "Assign", BTT_SELECT, BT_GRID(49), "LOCAL@FillSource@Assign#Video"),
    BT_BUTTON(50, "Key", "Assign", BTT_SELECT, BT_GRID(50), "LOCAL@FillSource@Assign#Key"),
    BT_BUTTON(51, "Set Xpt", nullptr, BTT_EXECUTE, BT_GRID(51), "LOCAL@FillSource@Set Xpt#*"),
    KEY_SOURCE_BUTTONS,
    BT_END,
};
// List 1 is the table to choose from. List 2 has two fixed lines, Fill and Source, which show what
// is assigned now.
ListDef ls_me_key_fillsource_new[] = {
    LS_ROW(1, 4, 10, 370, 76, LS_COLS("Btn", "V/K", "Video", "Key"), LS_COLS(35, 35, 100, 100), LS_COLS(1, 1, 1, 999),
           0, 1, 0, 76, 318, 0),
    LS_ROW(2, 4, 2, 100, 170, LS_COLS("", "Btn", "V/K", "Name"), LS_COLS(50, 35, 35, 90), LS_COLS(1, 1, 1, 999), 0,
           1, 1, 170, 236, 0),
    LS_END,
};

// Row n: layout n / 16 (0 A, 1 B), bank n / 4 % 4, key n % 4.
PageRecord fillSourceRow(int n)
{
    // An index past the last key page yields the end marker, which the final element of
    // PageRows_MeFillSource relies on.
    if (n < 0 || n >= 2 * ME_BANKS * ME_KEYS)
        return PAGE_ROWS_END;
    const bool b = n >= ME_BANKS * ME_KEYS;
    // With four banks of four keys, n = 22 is layout B, bank 22 / 4 % 4 = 1 and key 22 % 4 = 2.
    const int bank = n / ME_KEYS % ME_BANKS, key = n % ME_KEYS;
    const PageId offset = MeOffset(bank, key);
    PageRowMaker r((b ? 0x11110003 : 0x11100000) + offset);
    r.name(MeBankNames[bank]).name(MeKeyName(bank, key));
    if (b)
        r.name("Type");
    r.name("Signal Select");
    r.base(b ? 0x11110000 : 0, offset).slot(OBJ_VF, me_frame_vf(bank), key + 1).slot(OBJ_HF, hf_me_key, 1);
    r.slot(OBJ_LS, b ? ls_me_key_fillsource_new : ls_me_key_fillsource);
    r.slot(OBJ_BT, b ? bt_me_key_fillsource_new : bt_me_key_fillsource);
    r.slot(OBJ_NB, nb_me_key_fillsource);
    r.slot(OBJ_PC, b ? &pc_me_key_fillsource_new : &pc_me_key_fillsource);
    return r.done();
}

}  // namespace

// Defined outside the unnamed namespace, as other code refers to these names, while the functions
// they point to stay local.
ProcDef pc_me_key_fillsource = {fillsource_proc, fillsource_create};
ProcDef pc_me_key_fillsource_new = {fillsource_new_proc, fillsource_new_create};

// Rows 0 to 15 are layout A, rows 16 to 31 layout B, and row 32 is the end marker.
const PageRecord PageRows_MeFillSource[] = {PAGE_ROWS16(fillSourceRow, 0), PAGE_ROWS16(fillSourceRow, 16),
                                            fillSourceRow(32)};
