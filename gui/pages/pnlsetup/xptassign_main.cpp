// Main, V/K Pair Assign and Mixer Xpt Assign. Main, V/K Pair Assign: pair n of the main table is crosspoint button n; the page sets its
// video and key source (or one of them, as the daemon's V/K Pair Assign setting says), inserts,
// deletes and inhibits pairs and sets the main table's shift modes. Nothing is kept edited:
// each change is sent at once and shown when the daemon reports it. In dual-link and 3D modes
// the sources that cannot be a pair's are greyed and cannot be set. Mixer Xpt Assign gives each
// pair a mixer crosspoint number and takes the pair page's lines as it does.
#include "pages/pnlsetup/xptassign_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/xptassign.h"
#include "pages/setupkit/xptmodel.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Both stay 0 until the V/K Pair Assign setting is reported. While both are 0, Set, Insert and
// Delete send nothing.
int VideoAssign = 0, KeyAssign = 0;
// The id of the open "Default" question; the page's LMSG_PANEQUIT case checks the closing pane
// against it.
int Main_Default_PaneID = 0;
// A row of the mixer list, counted from 1, not the crosspoint number itself: row 1 is crosspoint
// 0. It is 0 until the Mixer page is first opened.
int MixerXptNoSelect = 0;
const char MixerXptAssignCmd[] = "Engineering Setup@Panel@Xpt Assign@Mixer Xpt Assign";
// The daemon's lines under this path carry the input at the end, as "...@12", so the route for it
// matches by prefix.
const char TriDMode_InputLink_Cmd[] = "Engineering Setup@Switcher@Config@3D Config@Input Link@L/R Input Exchange";
// Bit 0: no source of a dual-link or 3D pair with the other connector pairing; bit 3: none with
// the first connector pairing; bit 2: kept in 3D mode all the same.
const uint8_t LinkB_Table[128] = {
    0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8,  // 1-16
    0, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1,  // 17-32
    9, 9, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8,  // 33-48
    0, 8, 0, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1,  // 49-64
    9, 1, 9, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9,  // 65-80
    0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 0, 1, 0, 1,  // 81-96
    0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2,  // 97-112
    1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  // 113-128
};

namespace {
const char kInhibitCmd[] = "Engineering Setup@Panel@Xpt Assign@Inhibit";
const char kPairAssignSetting[] = "Info@Operation Setup Data@V/K Pair Assign";
// "true" goes out when either page opens and "false" when it closes.
const char kButtonEnable[] = "Engineering Setup@Panel@Xpt Assign@Button Enable";
// These LOCAL paths must stay equal to the button paths in bt_engsetup_panel_xptassign_main up to
// the "#", as kMainButtons finds the handler by them.
const char kVideo[] = "LOCAL@Main@Assign@Video";
const char kKey[] = "LOCAL@Main@Assign@Key";
const char kOverwrite[] = "LOCAL@Main@Editing Xpt Assign@Overwrite";
const char kInsert[] = "LOCAL@Main@Editing Xpt Assign@Insert";
const char kDelete[] = "LOCAL@Main@Editing Xpt Assign@Delete";
const char kDefault[] = "LOCAL@Main@Editing Xpt Assign@Default";
const char kInhibit[] = "LOCAL@Main@Inhibit";
const char kShift[] = "LOCAL@Main@Xpt Shift Mode";
const char kDisplay[] = "LOCAL@Main@Shift Mode";
// Ends in "@" so that an edit's name can follow it directly in a format string.
const char kEdit[] = "Engineering Setup@Panel@Xpt Assign@";
const unsigned kCaptionColour = 0xB4FFC8;
// Sources 1 to 80 are the ones XptMain_TriDPartner can pair.
enum { TRID_INPUTS = 80 };
}  // namespace

// List 1 has the same six columns as list 1 of the Mixer page, so fillPairRow and mixerTally can
// write to whichever page is open.
ListDef ls_engsetup_panel_xptassign_main[] = {
    LS_ROW(1, 6, 10, 100, 94, LS_COLS("V/K", "Video", "Src#", "Key", "Src#", "Mixer Xpt"),
           LS_COLS(33, 91, 33, 91, 33, 64), LS_COLS(1, 1, 1, 1, 1, 999), 0, 1, 0, 94, 336, 0),
    LS_ROW(2, 2, 10, 524, 94, LS_COLS("Src#", "Source Name"), LS_COLS(33, 91), LS_COLS(1, 999), 0, 1, 0, 94, 336, 0),
    LS_END,
};
ButtonDef bt_engsetup_panel_xptassign_main[] = {
    BT_BUTTON(33, "Video", "Assign", BTT_TOGGLE, BT_GRID(33), "LOCAL@Main@Assign@Video#*"),
    BT_BUTTON(34, "Key", "Assign", BTT_TOGGLE, BT_GRID(34), "LOCAL@Main@Assign@Key#*"),
    XPT_TABLE_EDIT_BUTTONS("Main", "@Xpt Assign"),
    BT_END,
};
// The source knob is number 3 although the source list is number 2; selectSource and the proc rely
// on this numbering.
KnobDef nb_engsetup_panel_xptassign_main[] = {
    NB_ROW(1, "V/K Pair No", NBF_INT, 1, 128, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Source No", NBF_INT, 1, 128, "Panel@Common@Knob2", 10),
    NB_END,
};

// Gives the second source of the 3D pair that starts at a, or -1. With connector pairing 1 the
// partner is mostly the next number (1 gives 2, 18 gives 19), except at the ends of two blocks,
// where 17 gives 34 and 51 gives 68. With the other pairing the partner is 17 further on for 1 to
// 68 (1 gives 18) and the next number for 69 to 80.
int XptMain_TriDPartner(int a)
{
    if (SYS_ConnectorPair == 1) {
        const bool odd = a % 2 == 1;
        if (odd && ((a >= 1 && a <= 16) || (a >= 35 && a <= 50) || (a >= 69 && a <= 80)))
            return a + 1;
        if (!odd && ((a >= 18 && a <= 33) || (a >= 52 && a <= 67)))
            return a + 1;
        if (a == 17)
            return 34;
        if (a == 51)
            return 68;
        // The second source of a pair, such as 2 or 34, and anything above 80 end here.
        return -1;
    }
    if (a >= 1 && a <= 68)
        return a + 17;
    if (a >= 69 && a <= 80)
        return a + 1;
    return -1;
}

// Tells whether the current link mode keeps source s out of a pair. It reads LinkB_Mask, which
// sourceBar sets; with a mask of 0 nothing is barred.
bool XptMain_SourceBarred(int s)
{
    // The table has 128 entries starting at source 1, so numbers outside that must not reach the
    // index below; they count as not barred.
    if (s < 1 || s > 128)
        return false;
    const uint8_t b = LinkB_Table[s - 1];
    if (!(b & LinkB_Mask))
        return false;
    // Source 85 holds 5 (bits 0 and 2): mask 1 bars it in dual link, but with 3D mode on bit 2
    // lets it through.
    return !(SYS_3DMode == 1 && (b & 4));
}

namespace {

// The selection is a global shared with other pages, so it is checked on each read; out of range
// it counts as pair 1. This keeps the XptAssign index and the numbers sent to the daemon within 1
// to 128.
int pairSelected() { return XptAssignSelect >= 1 && XptAssignSelect <= 128 ? XptAssignSelect : 1; }
int sourceSelected() { return XptSourceSelect >= 1 && XptSourceSelect <= 128 ? XptSourceSelect : 1; }
// Unlike a selection, an assigned source may be 0, which shows the name held in XptSource[0];
// numbers out of range fall back to that entry too.
int clampSource(int s) { return s >= 0 && s <= 128 ? s : 0; }
bool dualLink() { return SYS_RefPnlActiveLine == 6 && isSingleProc_DualLink(); }

// Writes pair p (1 to 128) into list row p - 1. The source names come from XptSource, the number
// texts from the pair. Nothing is redrawn here; the caller does that once its changes are
// complete.
void fillPairRow(int p)
{
    XptAssignEntry& a = XptAssign[p];
    const int v = clampSource(a.video), k = clampSource(a.key);
    const char* cells[6] = {a.number, XptSource[v].name, a.videoText, XptSource[k].name, a.keyText, a.mixerText};
    for (int c = 0; c < 6; ++c)
        LS_SetData(1, c, p - 1, cells[c]);
}

// An inhibited pair and a marked pair get the same flag, so clearing the inhibit of a marked pair
// does not change its row status.
void pairStatus(int p) { LS_SetHStatus(1, p - 1, Xpt_RowStatus(p, XptAssign[p].inhibit || Xpt_PairMarked(p))); }

// Greys Set, Insert and Delete for the current source and pair. Must run after any change of
// XptAssignSelect, XptSourceSelect or LinkB_Mask.
void buttonState()
{
    if (EngSetup_Locked())
        return;
    // Set and Insert first follow the source alone. The pair test comes second because it may grey
    // Insert again: on pair 121 with an allowed source, the reverse order would leave Insert
    // enabled.
    EngSetup_Disable({35, 36}, XptMain_SourceBarred(sourceSelected()) ? 1 : 0);
    // Pairs 121 to 128 can be overwritten but not inserted at or deleted. For lower pairs Insert
    // is left as the source decided.
    if (pairSelected() > 120)
        EngSetup_Disable({36, 37}, 1);
    else
        EngSetup_Disable({37}, 0);
}

// Shows the 3D partner of the selected source beside the "Source" caption, or blanks the field. It
// draws straight to the screen, so it stays silent while the screen saver is on.
void exchangeField()
{
    if (GL_ScreenSaver_Now)
        return;
    const XptSourceEntry& e = XptSource[sourceSelected()];
    if (SYS_3DMode == 1 && e.exchangeMark == 1) {
        const int p = XptMain_TriDPartner(sourceSelected());
        if (p == -1)
            return;
        // The longest partner number has two digits, so the text takes 15 characters and its
        // terminator.
        char text[17];
        snprintf(text, sizeof text, "3D Exchange= %d", p);
        TDL_FillRectS(578, 76, 700, 92, 0x000000);
        TDL_SymbolWS(582, 78, 116, text, 3, 0xFFFFFF);
    } else {
        TDL_FillRectS(578, 76, 700, 92, 0x100E18);
        // The field overlaps the last 12 pixels of the black "Source" caption box (524 to 590), so
        // that strip is painted black again after the blanking.
        TDL_FillRectS(578, 76, 590, 92, 0x000000);
    }
    TDL_UpdateRect(578, 76, 700, 92);
}

void drawCaptions()
{
    TDL_FillRectS(100, 76, 260, 92, 0x000000);
    TDL_FillRectS(524, 76, 590, 92, 0x000000);
    TDL_SymbolWS(104, 78, 150, "Main, V/K Pair Assign", 3, kCaptionColour);
    TDL_SymbolWS(528, 78, 100, "Source", 3, kCaptionColour);
    if (G_hidariya)
        TDL_PutS(495, 208, G_hidariya);
}

void lightInhibit() { EngSetup_Light(kInhibit, XptAssign[pairSelected()].inhibit ? "true" : "false"); }

// Makes p the selected pair for both pages and brings knob, list, Inhibit light and buttons into
// line. With fromList set the list already stands on the row and is not moved. Numbers outside 1
// to 128 leave the selection as it was.
void selectPair(int p, bool fromList)
{
    if (p < 1 || p > 128)
        return;
    // Must be stored before the calls below, since lightInhibit and buttonState read it through
    // pairSelected.
    XptAssignSelect = p;
    NB_SetVar(1, p);
    if (!fromList) {
        LS_SetNowLine(1, p - 1);
        LS_RedrawData(1);
    }
    lightInhibit();
    buttonState();
}

// The same for the source list and knob 3. The 3D field and the buttons both depend on the source,
// so they are refreshed after the selection is stored.
void selectSource(int s, bool fromList)
{
    if (s < 1 || s > 128)
        return;
    XptSourceSelect = s;
    NB_SetVar(3, s);
    if (!fromList) {
        LS_SetNowLine(2, s - 1);
        LS_RedrawData(2);
    }
    exchangeField();
    buttonState();
}

// Greys the sources the link mode bars; announces the mode's name for the FXU monitor source.
void sourceBar()
{
    // Starting from 0 lets sources greyed under an earlier mode become available again. Dual link
    // is tested first and so wins over 3D mode. This runs when the page is opened.
    LinkB_Mask = 0;
    if (dualLink())
        LinkB_Mask = 1;
    else if (SYS_3DMode == 1)
        LinkB_Mask = SYS_ConnectorPair == 1 ? 8 : 1;
    for (int s = 1; s <= 128; ++s)
        LS_SetHStatus(2, s - 1, XptMain_SourceBarred(s) ? 1 : 0);
    if (LinkB_Mask)
        Net_SendCommandFormat("put %sSource@Name#95,FXU|MON", kEdit);
    LS_RedrawData(2);
}

void sourceTally(const char* value)
{
    const int n = Xpt_SourceTally(value, 1, false);
    if (n < 0)
        return;
    XptSourceEntry& e = XptSource[n];
    // List 2 holds sources only on the Main page (5). On the Mixer page (10) it holds mixer
    // numbers, which a source line must not overwrite.
    if (XptAssignMenu == 5) {
        LS_SetData(2, 0, n - 1, e.number);
        LS_SetData(2, 1, n - 1, e.name);
        LS_RedrawData(2);
    }
    // In 3D mode an input (name starting "IN", number up to 80) gets mark 0, "no exchange known",
    // and other sources -1. This also wipes a mark of 1, so a source line arriving after an input
    // link line hides the exchange until the link is reported again.
    if (SYS_3DMode == 1)
        e.exchangeMark = strncmp(e.name, "IN", 2) == 0 && n <= TRID_INPUTS ? 0 : -1;
    LS_RedrawData(1);
}

// Shows a reported pair assignment; this is where the result of Set, Insert or Delete becomes
// visible.
void assignTally(const char* value)
{
    const int p = Xpt_AssignTally(value);
    if (p < 0)
        return;
    fillPairRow(p);
    // Row states follow assignments only once Set has been pressed since the Main page was opened.
    // An inhibited pair that is not marked keeps the state it has.
    if (XptAssignSet == 1) {
        if (Xpt_PairMarked(p))
            LS_SetHStatus(1, p - 1, Xpt_RowStatus(p, true));
        else if (!XptAssign[p].inhibit)
            LS_SetHStatus(1, p - 1, Xpt_RowStatus(p, false));
    }
    LS_RedrawData(1);
}

// "pair,word": the pair's inhibit is "true" exactly. The pair, or -1.
int inhibitTally(const char* value)
{
    const int p = Xpt_InhibitTally(value);
    if (p < 0)
        return -1;
    pairStatus(p);
    LS_RedrawData(1);
    // The Inhibit button speaks for one pair, so it changes only if the report is about the
    // selected pair and the list stands on that row too.
    if (p == pairSelected() && LS_GetNowLine(1) == p - 1)
        lightInhibit();
    return p;
}

// Takes "pair,mixer" with exactly two fields. "5,12" shows 12 in row 4, "5,-1" blanks the cell,
// and "5,", "5,12x" or "5,256" are dropped without touching the pair.
void mixerTally(const char* value)
{
    char buf[64];
    char* f[3];
    // Split in a local copy, as the value is const; a null value becomes an empty string and fails
    // the field count.
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    if (SplitVars(buf, f, 3) != 2)
        return;
    char* end = nullptr;
    const long m = strtol(f[1], &end, 10);
    const int p = Xpt_Number(f[0], 1, 128);
    if (p < 0 || !f[1][0] || *end || m > 255)
        return;
    XptAssignEntry& a = XptAssign[p];
    // Any negative number is stored as -1, "no mixer crosspoint". 0 is a real crosspoint.
    a.mixer = m < 0 ? -1 : (int)m;
    if (m < 0)
        a.mixerText[0] = '\0';
    else
        snprintf(a.mixerText, sizeof a.mixerText, "%d", (int)m);
    LS_SetData(1, 5, p - 1, a.mixerText);
    LS_RedrawData(1);
}

void shiftTally(const char* value, bool xptShift)
{
    // A plain read is enough here, because the page already subscribed to this path when it was
    // created.
    if (XptAssign_ShiftTally(value, xptShift, "Main", kDisplay, kShift))
        Net_SendCommandFormat("read %s", kInhibitCmd);
}

// A line under the 3D input link path: "@input" follows it.
bool exchangeTally(const char* input, const char* value)
{
    // A line with no usable input number is dropped but still reported as handled.
    if (input[0] != '@')
        return true;
    const int a = Xpt_Number(input + 1, 1, TRID_INPUTS);
    if (a < 0)
        return true;
    // Only the exact word "true" marks an exchange. If source 5 is selected in 3D mode, the field
    // then reads "3D Exchange= 6" with connector pairing 1 and "3D Exchange= 22" with the other.
    XptSource[a].exchangeMark = value && strcmp(value, "true") == 0 ? 1 : 0;
    if (a == sourceSelected())
        exchangeField();
    return true;
}

// 1 means both, 2 key only, 3 video only. A null value counts as 1 and any other number as 3, so
// after a report at least one of the two flags is set.
void pairAssignSetting(const char* value)
{
    const int v = value ? atoi(value) : 1;
    VideoAssign = v == 2 ? 0 : 1;
    KeyAssign = v == 2 || v == 3 ? 1 : 0;
    EngSetup_Light(kVideo, VideoAssign ? "true" : "false");
    EngSetup_Light(kKey, KeyAssign ? "true" : "false");
}

void outputAssignTally(const char* value)
{
    if (Xpt_OutputAssignTally(value) < 0)
        return;
    // The check covers the two pages of this group, whose list 1 shows the pairs; all 128 row
    // states are worked out again from the new output assignment.
    if (XptAssignMenu == 5 || XptAssignMenu == 10)
        for (int p = 1; p <= 128; ++p)
            pairStatus(p);
    LS_RedrawData(2);
    LS_RedrawData(1);
}

// The command always carries both sources, so the half that is not being assigned is sent back
// with its last reported value. With pair 5 at video 10 and key 20 and source 33 chosen, both
// flags send 5,33,33, video alone 5,33,20 and key alone 5,10,33. XptAssign itself changes when the
// daemon answers.
void set()
{
    XptAssignSet = 1;
    const int p = pairSelected(), s = sourceSelected(), v = XptAssign[p].video, k = XptAssign[p].key;
    if (VideoAssign && KeyAssign)
        Net_SendCommandFormat("put %s#%d,%d,%d", XptAssignCmd, p, s, s);
    else if (VideoAssign)
        Net_SendCommandFormat("put %s#%d,%d,%d", XptAssignCmd, p, s, k);
    else if (KeyAssign)
        Net_SendCommandFormat("put %s#%d,%d,%d", XptAssignCmd, p, v, s);
}

// Builds its values as set does, but the edit's name says which half moves: VK, V or K. When video
// takes part a second command inserts at the same position in the main button table; a key-only
// insert leaves that table alone.
void insert()
{
    const int p = pairSelected(), s = sourceSelected(), v = XptAssign[p].video, k = XptAssign[p].key;
    if (VideoAssign) {
        Net_SendCommandFormat("put %sInsert %s#%d,%d,%d", kEdit, KeyAssign ? "VK" : "V", p, s, KeyAssign ? s : k);
        Net_SendCommandFormat("put %sInsert@Main@Assign#%d,%d", kEdit, p, p);
    } else if (KeyAssign) {
        Net_SendCommandFormat("put %sInsert K#%d,%d,%d", kEdit, p, v, s);
    }
}

// Mirrors insert: the main button table loses its entry only when video takes part.
void deletePair()
{
    const int p = pairSelected();
    if (VideoAssign) {
        Net_SendCommandFormat("put %sDelete %s#%d", kEdit, KeyAssign ? "VK" : "V", p);
        Net_SendCommandFormat("put %sDelete@Main@Assign#%d,%d", kEdit, p, p);
    } else if (KeyAssign) {
        Net_SendCommandFormat("put %sDelete K#%d", kEdit, p);
    }
}

// Sends the verb once for each of the 80 inputs, as each has its own path. Outside 3D mode nothing
// is sent.
void trid(const char* verb)
{
    if (SYS_3DMode == 1)
        for (int a = 1; a <= TRID_INPUTS; ++a)
            Net_SendCommandFormat("%s %s@%d", verb, TriDMode_InputLink_Cmd, a);
}

// Opens the page (on set, returns 0) or closes it (returns 1). Each path subscribed with "add"
// when opening has its "remove" in the closing part; those fetched with "read" need none. Keep the
// two parts matched when adding a path.
int xptassign_main_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", XptSideFlagsCmd);
        Net_SendCommandFormat("remove %s", kInhibitCmd);
        Net_SendCommandFormat("remove %s", XptShiftModeCmd);
        Net_SendCommandFormat("remove %s", DisplayShiftModeCmd);
        Net_SendCommandFormat("remove %s", MixerXptAssignCmd);
        Net_SendCommandFormat("put %s#false", kButtonEnable);
        // Hands the pair selected here to the sub table's selection.
        SubXptAssignSelect = pairSelected();
        trid("remove");
        return 1;
    }
    XptAssignSet = 0;
    // Tells the shared tally handlers which page owns list 2, so it is set before anything is
    // requested.
    XptAssignMenu = 5;
    Xpt_SetShiftBtn();
    Net_SendCommandFormat("add %s", XptSideFlagsCmd);
    Net_SendCommandFormat("add %s", XptShiftModeCmd);
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("read %s", XptOutputAssignCmd);
    Net_SendCommandFormat("add %s", DisplayShiftModeCmd);
    Net_SendCommandFormat("add %s", MixerXptAssignCmd);
    Net_SendCommandFormat("put %s#true", kButtonEnable);
    Net_SendCommandFormat("add %s", kInhibitCmd);
    trid("add");
    // Fills both lists from what is already known, so the page has content before the daemon's
    // answers arrive and update it row by row.
    for (int n = 1; n <= 128; ++n) {
        snprintf(XptAssign[n].number, sizeof XptAssign[n].number, "%d", n);
        snprintf(XptSource[n].number, sizeof XptSource[n].number, "%d", n);
        fillPairRow(n);
        pairStatus(n);
        LS_SetData(2, 0, n - 1, XptSource[n].number);
        LS_SetData(2, 1, n - 1, XptSource[n].name);
    }
    LS_SetNData(1, 128);
    LS_SetNData(2, 128);
    NB_SetMinMax(1, 1, 128);
    drawCaptions();
    // Writes the checked selections back, so the plain "- 1" below cannot give a negative row.
    XptAssignSelect = pairSelected();
    XptSourceSelect = sourceSelected();
    LS_SetNowLine(1, XptAssignSelect - 1);
    LS_SetNowLine(2, XptSourceSelect - 1);
    NB_SetVar(1, XptAssignSelect);
    NB_SetVar(3, XptSourceSelect);
    // Comes after drawCaptions, whose "Source" box covers part of this field.
    exchangeField();
    Net_SendCommandFormat("read %s", kPairAssignSetting);
    // Sets LinkB_Mask, so it must come before buttonState, which would otherwise judge the source
    // by the mask of an earlier visit.
    sourceBar();
    lightInhibit();
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    buttonState();
    return 0;
}

void pairInhibitTally(const char* value) { inhibitTally(value); }

// Button numbers count from 0 and pairs from 1: button 0 selects pair 1, button 127 pair 128. The
// list is moved too, since the choice did not come from it.
void buttonNoTally(const char* value)
{
    const int n = Xpt_Number(value, 0, 127);
    if (n >= 0)
        selectPair(n + 1, false);
}

void xptShiftTally(const char* value) { shiftTally(value, true); }
void displayShiftTally(const char* value) { shiftTally(value, false); }

using routes::EXACT;
using routes::PREFIX;
using routes::call;
using routes::withValue;

// The pair, source, inhibit, output-assign, Button No and mixer lines, which the Mixer page
// takes as this page does.
const routes::Route<routes::ValueHandler> kPairLines[] = {
    {XptAssignCmd, EXACT, withValue<assignTally>},
    {XptSourceCmd, EXACT, withValue<sourceTally>},
    {kInhibitCmd, EXACT, withValue<pairInhibitTally>},
    {XptOutputAssignCmd, EXACT, withValue<outputAssignTally>},
    {XptButtonNoCmd, EXACT, withValue<buttonNoTally>},
    {MixerXptAssignCmd, EXACT, withValue<mixerTally>},
};
// Tried only for lines that kPairLines did not take. The Mixer page does not use this table.
const routes::Route<routes::ValueHandler> kMainLines[] = {
    {XptShiftModeCmd, EXACT, withValue<xptShiftTally>},
    {XptSideFlagsCmd, EXACT, withValue<Xpt_SideFlagsTally>},
    {DisplayShiftModeCmd, EXACT, withValue<displayShiftTally>},
    {TriDMode_InputLink_Cmd, PREFIX, exchangeTally},
    {kPairAssignSetting, EXACT, withValue<pairAssignSetting>},
};

// The Video and Key assign buttons turn their part of the V/K Pair Assign setting on or off
// (one of the two stays on): 1 both, 2 key only, 3 video only.
void videoPressed()
{
    Net_SendCommandFormat("put %s#%d", kPairAssignSetting, VideoAssign ? 2 : KeyAssign ? 3 : 1);
}
void keyPressed() { Net_SendCommandFormat("put %s#%d", kPairAssignSetting, KeyAssign ? 1 : VideoAssign ? 3 : 2); }
// Only asks the question. The recall is sent from the LMSG_PANEQUIT case once the pane is answered
// with yes.
void defaultPressed()
{
    Main_Default_PaneID = PaneYesNo_Create("Default", 1, "Are you sure you want to Default the Button Table?");
}
// Works from the last reported state and leaves it unchanged; row and light follow when the daemon
// reports the inhibit.
void inhibitPressed()
{
    Net_SendCommandFormat("put %s#%d,%s", kInhibitCmd, pairSelected(), ToggleBool(XptAssign[pairSelected()].inhibit));
}
// The shift mode buttons send the mode they name for the main table.
template <const char* Cmd>
void shiftPressed(const char* mode)
{
    // The command is a template argument because the route table takes handlers that receive
    // nothing but the value; this way one body serves both shift modes.
    Xpt_PutShiftMode(Cmd, "Main", mode);
}

const routes::Route<routes::ValueHandler> kMainButtons[] = {
    {kVideo, EXACT, call<videoPressed>},
    {kKey, EXACT, call<keyPressed>},
    {kOverwrite, EXACT, call<set>},
    {kInsert, EXACT, call<insert>},
    {kDelete, EXACT, call<deletePair>},
    {kDefault, EXACT, call<defaultPressed>},
    {kInhibit, EXACT, call<inhibitPressed>},
    {kShift, EXACT, withValue<shiftPressed<XptShiftModeCmd>>},
    {kDisplay, EXACT, withValue<shiftPressed<DisplayShiftModeCmd>>},
};

// ax and bx change meaning with the message: path and text for tallies and buttons, control number
// and position for lists and knobs. List positions count from 0 and get 1 added; knob values
// already count from 1.
int xptassign_main_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* v = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (!routes::dispatchArg(kPairLines, ax, v))
            routes::dispatchArg(kMainLines, ax, v);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectPair((int)bx + 1, true);
        else if ((int)ax == 2)
            selectSource((int)bx + 1, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectPair((int)bx, false);
        else if ((int)ax == 3)
            selectSource((int)bx, false);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kMainButtons, ax, v); break;
    case LMSG_PANEQUIT:
        // Other panes closing, or any answer but yes, send nothing. A yes recalls the main table
        // and the sub tables together.
        if (EngSetup_PaneYes(ax, bx, &Main_Default_PaneID)) {
            Net_SendCommandFormat("put %sMain Default Recall#true", kEdit);
            Net_SendCommandFormat("put %sSub Default Recall#0", kEdit);
        }
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Mixer Xpt Assign

const char kMixerSet[] = "LOCAL@Mixer Xpt Assign@Overwrite";
const char kMixerInsert[] = "LOCAL@Mixer Xpt Assign@Insert";
const char kMixerDelete[] = "LOCAL@Mixer Xpt Assign@Delete";
const char kMixerClear[] = "LOCAL@Mixer Xpt Assign@Clear";
// One row for each crosspoint 0 to 255, the range mixerTally accepts; knob 3 of this page must
// keep the same upper limit.
enum { MIXER_ROWS = 256 };

// The mixer number chosen set for the selected pair with the edit (0 overwrite, 1 insert,
// 2 delete), or the pair's mixer cleared.
template <int Edit>
void mixerEdit()
{
    // The list row becomes a crosspoint number by taking off 1: pair 5 with row 13 and Insert
    // sends "5,12,1".
    Net_SendCommandFormat("put %s#%d,%d,%d", MixerXptAssignCmd, pairSelected(), MixerXptNoSelect - 1, Edit);
}
// -1 is the value mixerTally shows as an empty cell.
void mixerClear() { Net_SendCommandFormat("put %s#%d,-1,0", MixerXptAssignCmd, pairSelected()); }

const routes::Route<routes::ValueHandler> kMixerButtons[] = {
    {kMixerSet, EXACT, call<mixerEdit<0>>},
    {kMixerInsert, EXACT, call<mixerEdit<1>>},
    {kMixerDelete, EXACT, call<mixerEdit<2>>},
    {kMixerClear, EXACT, call<mixerClear>},
};

// Counterpart of selectSource for this page's list 2 and knob 3. No buttons are refreshed, as none
// of them depends on the mixer number.
void selectMixer(int n, bool fromList)
{
    if (n < 1 || n > MIXER_ROWS)
        return;
    MixerXptNoSelect = n;
    NB_SetVar(3, n);
    if (!fromList) {
        LS_SetNowLine(2, n - 1);
        LS_RedrawData(2);
    }
}

// Opens and closes like xptassign_main_create, but subscribes only to the inhibit and mixer paths,
// so only those two are removed on closing.
int mixer_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kInhibitCmd);
        Net_SendCommandFormat("remove %s", MixerXptAssignCmd);
        Net_SendCommandFormat("put %s#false", kButtonEnable);
        SubXptAssignSelect = pairSelected();
        return 1;
    }
    // Keeps sourceTally from writing source names over the mixer numbers in list 2.
    XptAssignMenu = 10;
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("add %s", kInhibitCmd);
    Net_SendCommandFormat("read %s", XptOutputAssignCmd);
    Net_SendCommandFormat("add %s", MixerXptAssignCmd);
    Net_SendCommandFormat("put %s#true", kButtonEnable);
    const int s = Xpt_SetShiftBtn();
    for (int n = 1; n <= 128; ++n) {
        snprintf(XptAssign[n].number, sizeof XptAssign[n].number, "%d", n);
        fillPairRow(n);
        // Marks the s - 1 pairs starting at s: if s were 17, pairs 17 to 32 would get state 4.
        // With s at 1 no pair is marked. Later inhibit or output lines replace these states
        // through pairStatus.
        LS_SetHStatus(1, n - 1, n >= s && n <= 2 * s - 2 ? 4 : 0);
    }
    LS_SetNData(1, 128);
    for (int j = 0; j < MIXER_ROWS; ++j) {
        // The first column is the row number the knob shows, the second the crosspoint it stands
        // for, one lower.
        LS_SetData(2, 0, j, NumStr(j + 1));
        LS_SetData(2, 1, j, NumStr(j));
    }
    LS_SetNData(2, MIXER_ROWS);
    XptAssignSelect = pairSelected();
    // Covers the first opening, when the selection is still 0 and would give row -1 below and a
    // crosspoint of -1 when Set is pressed.
    if (MixerXptNoSelect < 1 || MixerXptNoSelect > MIXER_ROWS)
        MixerXptNoSelect = 1;
    LS_SetNowLine(1, XptAssignSelect - 1);
    LS_SetNowLine(2, MixerXptNoSelect - 1);
    TDL_FillRectS(100, 76, 260, 92, 0x000000);
    TDL_FillRectS(550, 76, 600, 92, 0x000000);
    TDL_SymbolWS(104, 78, 150, "Mixer Xpt Assign", 3, kCaptionColour);
    TDL_SymbolWS(554, 78, 100, "Mixer", 3, kCaptionColour);
    if (G_hidariya)
        TDL_PutS(518, 208, G_hidariya);
    NB_SetVar(1, XptAssignSelect);
    NB_SetVar(3, MixerXptNoSelect);
    EngSetup_LockButtons({35, 36, 37, 38});
    // The same limit as in buttonState: no Insert or Delete on pairs 121 to 128.
    if (!EngSetup_Locked())
        EngSetup_Disable({36, 37}, XptAssignSelect > 120 ? 1 : 0);
    return 0;
}

// Uses the shared pair lines and selectPair, so a pair chosen here is still selected on the Main
// page. List 2 and knob 3 go to the mixer number instead of the source.
int mixer_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: routes::dispatchArg(kPairLines, ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectPair((int)bx + 1, true);
        else if ((int)ax == 2)
            selectMixer((int)bx + 1, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectPair((int)bx, false);
        else if ((int)ax == 3)
            selectMixer((int)bx, false);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kMixerButtons, ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

}  // namespace

ListDef ls_engsetup_panel_xptassign_mixerxptassign[] = {
    LS_ROW(1, 6, 10, 100, 94, LS_COLS("V/K", "Video", "Src#", "Key", "Src#", "Mixer Xpt"),
           LS_COLS(33, 100, 33, 100, 33, 65), LS_COLS(1, 1, 1, 1, 1, 999), 0, 1, 0, 94, 336, 0),
    LS_ROW(2, 2, 10, 550, 94, LS_COLS("No", "Mixer Xpt"), LS_COLS(33, 65), LS_COLS(1, 999), 0, 1, 0, 94, 336, 0),
    LS_END,
};
// The jump target is the page id of the Main page written as text; it must match the 0x73220005
// row in PageRows_XptAssignMain.
ButtonDef bt_engsetup_panel_xptassign_mixerxptassign[] = {
    BT_JUMPTO(33, "Main,\nV/K Pair\nAssign", nullptr, BT_GRID(33), "73220005"),
    BT_BUTTON(35, "Set", "@Mixer Xpt Assign", BTT_EXECUTE, BT_GRID(35), "LOCAL@Mixer Xpt Assign@Overwrite#*"),
    BT_BUTTON(36, "Insert", "@Mixer Xpt Assign", BTT_EXECUTE, BT_GRID(36), "LOCAL@Mixer Xpt Assign@Insert#*"),
    BT_BUTTON(37, "Delete", "@Mixer Xpt Assign", BTT_EXECUTE, BT_GRID(37), "LOCAL@Mixer Xpt Assign@Delete#*"),
    BT_BUTTON(38, "Clear", "@Mixer Xpt Assign", BTT_EXECUTE, BT_GRID(38), "LOCAL@Mixer Xpt Assign@Clear#*"),
    BT_END,
};
// Knob 3 runs over list rows 1 to 256, not over crosspoint numbers 0 to 255.
KnobDef nb_engsetup_panel_xptassign_mixerxptassign[] = {
    NB_ROW(1, "V/K Pair No", NBF_INT, 1, 128, "Panel@Common@Knob0", 10),
    NB_ROW(3, "No", NBF_INT, 1, 256, "Panel@Common@Knob2", 10),
    NB_END,
};

ProcDef pc_engsetup_panel_xptassign_mixerxptassign = {mixer_proc, mixer_create};
ProcDef pc_engsetup_panel_xptassign_main = {xptassign_main_proc, xptassign_main_create};

// Ties each page id to its lists, buttons, knobs and procs. Both pages hang under the same parent,
// 0x73220000, and the end row closes the table.
const PageRecord PageRows_XptAssignMain[] = {
    PAGE_GROUP_ROW(0x73220005, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Main,V/K Pair Assign"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_LS(ls_engsetup_panel_xptassign_main),
                   PAGE_BT(bt_engsetup_panel_xptassign_main), PAGE_NB(nb_engsetup_panel_xptassign_main),
                   PAGE_PC(pc_engsetup_panel_xptassign_main)),
    PAGE_GROUP_ROW(0x73220011, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Mixer Xpt Assign"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_LS(ls_engsetup_panel_xptassign_mixerxptassign),
                   PAGE_BT(bt_engsetup_panel_xptassign_mixerxptassign),
                   PAGE_NB(nb_engsetup_panel_xptassign_mixerxptassign),
                   PAGE_PC(pc_engsetup_panel_xptassign_mixerxptassign)),
    PAGE_ROWS_END,
};
