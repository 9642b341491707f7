// FXU Wipe menu of every bank and SUB bank: the pattern pages with the pattern modifier, the
// Edge/Direction page and the Modify pages. Tables are written for M/E-1 ("~" paths, ids in
// their 0x116xxxxx form); the register prefix is the bank name, " SUB" added on SUB pages.
#include "pages/me/me_fxuwipe.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "pages/me/me_fxuedit.h"
#include "pages/me/me_fxuedit_rows.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/dw.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Turns button touches, knob moves and register tallies of the wipe pages into commands, lit
// buttons and knob values. A page's create function fixes the register prefix and subscribes; the
// pattern tally that follows sets up the channels and subscribes their items. Most lights wait for
// the tally that answers a command instead of changing on the touch. Edge/Direction keeps one
// FxuEditState, while Modify and its Remove From Begin page share another, so both see the same
// current channel. Knob groups use the same panel knobs, so a group is released before another
// takes them. At the end a small table is expanded into the page rows of every bank.
#define G(id) BT_GRID(id)

// Set to 1 together with the brick flag of the Modify state for patterns 2801 to 2804 and 2811 to
// 2814. Each pattern tally that modify_pattern_tly accepts clears it first; a refused tally leaves
// the old value.
int GL_2CHBrickPtnSel;

// ================================================================ knob sets

KnobDef nb_me_fxuwipe_edgedirection_edge_border[] = FXUEDIT_EDGE_KNOBS();
// The macro puts its argument straight before the colour rows without a separator, so the row
// passed in must bring its own trailing comma. The Border set above passes nothing and therefore
// has no knob 0x02.
KnobDef nb_me_fxuwipe_edgedirection_edge_softborder[] =
    FXUEDIT_EDGE_KNOBS(NB_ROW(0x02, "Inner Soft", NBF_2DEC, 0, 100, "LOCAL@Panel@Common@Knob1", 10), );
// These rows carry a register path of their own, where the edge sets name panel knobs. The page
// procedure has no knob branch for button 51 for that reason; it acts on the button touch alone.
KnobDef nb_me_fxuwipe_edgedirection_flatcolor[] = {
    NB_HSL_ROWS(0x01, "~1@Wipe@Edge/Direction@Edge Fill@Matte@"),
    NB_END,
};
// The Modify crop set lists its second layer first; the knobs are those of the key transitions.
KnobDef nb_me_fxuwipe_modify_cropmode_crop[] = {
    NB_ROW(0x11, "Top", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob0", 10),
    NB_ROW(0x12, "Left", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob1", 10),
    NB_ROW(0x13, "Right", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob2", 10),
    NB_ROW(0x14, "Bottom", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob3", 10),
    NB_ROW(0x01, "H", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob0", 10),
    NB_ROW(0x02, "V", NBF_2DEC, 100, -100, "LOCAL@Panel@Common@Knob1", 10),
    NB_ROW(0x03, "All", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob2", 10),
    NB_END,
};

namespace {
// "LOCAL" is a stand-by path. The real one holds the bank prefix, known only at run time, and
// edgedir_rebind puts it on knob 1.
KnobDef nb_me_fxuwipe_edgedirection_ptnlimit[] = {
    NB_ROW(0x01, "Pattern Limit", NBF_2DEC, 0, 100, "LOCAL", 0),
    NB_END,
};
// Bound like the pattern limit knob: without edgedir_rebind(kIndependBtn) knob 1 has no register
// behind it.
KnobDef nb_me_fxuwipe_edgedirection_transrate[] = {
    NB_ROW(0x01, "Transition\nRate", NBF_INT, 0, 999, "LOCAL", 0),
    NB_END,
};
// Size runs to 200, twice the reach of the crop knobs. Its id 0x01 is also used by Position and
// Crop, so a value may be shown here only while the size group is live.
KnobDef nb_me_fxuwipe_modify_size[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 200, "LOCAL@Panel@Common@Knob0", 10),
    NB_END,
};
}  // namespace

// ================================================================ button tables

#define EDGEDIR_COMMON                                                                                       \
    BT_BUTTON(17, "Normal", "Direction", BTT_TOGGLE, G(17), "~@Direction@Normal#*"),                         \
        BT_BUTTON(18, "Normal\n/Reverse", "Direction", BTT_TOGGLE, G(18), "~@Direction@Normal/Reverse#*"),   \
        BT_BUTTON(19, "Reverse", "Direction", BTT_TOGGLE, G(19), "~@Direction@Reverse#*"),                   \
        BT_ROW(20, "Pattern\nLimit", nullptr, BTT_TOGGLE, G(20), BT_NORMAL, nb_me_fxuwipe_edgedirection_ptnlimit, 0, \
               "LOCAL@Edge/Direction@Pattern Limit#*"),                                                      \
        BT_BUTTON(21, "Auto Trans\nRate", "Pattern Limit Release", BTT_SELECT, G(21),                         \
                  "LOCAL@Edge/Direction@Pattern Limit Release#Auto"),                                        \
        BT_ROW(22, "Independ\nTrans Rate", "Pattern Limit Release", BTT_SELECT, G(22), BT_NORMAL,             \
               nb_me_fxuwipe_edgedirection_transrate, 0, "LOCAL@Edge/Direction@Pattern Limit Release#Independ"), \
        BT_ROW(33, "Border", "Edge", BTT_SELECT_CLEAR, G(33), BT_NORMAL, nb_me_fxuwipe_edgedirection_edge_border, 0, \
               "LOCAL@Edge/Direction@Edge#Border"),                                                          \
        BT_ROW(34, "Soft\nBorder", "Edge", BTT_SELECT_CLEAR, G(34), BT_NORMAL,                               \
               nb_me_fxuwipe_edgedirection_edge_softborder, 0, "LOCAL@Edge/Direction@Edge#Soft"),            \
        BT_BUTTON(35, "1st Ch", "Ch Select", BTT_TOGGLE, G(35), "LOCAL@Edge/Direction@Ch Select@1st Ch#*"),  \
        BT_BUTTON(36, "2nd Ch", "Ch Select", BTT_TOGGLE, G(36), "LOCAL@Edge/Direction@Ch Select@2nd Ch#*"),  \
        BT_BUTTON(37, "3rd Ch", "Ch Select", BTT_TOGGLE, G(37), "LOCAL@Edge/Direction@Ch Select@3rd Ch#*")
// Main pages show a jump at place 51 and SUB pages a knob button; kPages picks the table through
// its subTable field. Code that greys or cuts off id 51 therefore meets a different button on
// each.
ButtonDef bt_me_fxuwipe_edgedirection[] = {
    EDGEDIR_COMMON,
    BT_JUMPTO(51, "FXU Bkgd\nMatte\nAdjust", nullptr, G(51), "+11540001"),
    BT_END,
};
ButtonDef bt_me_fxuwipe_edgedirect_sub[] = {
    EDGEDIR_COMMON,
    BT_ROW(51, "Flat Color", nullptr, BTT_KNOB_TARGET, G(51), BT_NORMAL, nb_me_fxuwipe_edgedirection_flatcolor, 0,
           "LOCAL@Edge/Direction@Flat Color"),
    BT_END,
};
#undef EDGEDIR_COMMON

// modify_button compares the state text before "#" as a whole string. A state renamed here must be
// renamed in kCorner, in the FxuEdit_Modify family and in the local() calls too, or its button
// does nothing or never lights.
ButtonDef bt_me_fxuwipe_modify[] = {
    // Knob set 104: the position knobs that fit the pattern of slot 1.
    BT_ROW(17, "Position", "@Position", BTT_TOGGLE, G(17), BT_NORMAL, 104, 0, "LOCAL@Modify@Position@Position#*",
           "~2@Pattern Select@Pattern#"),
    BT_BUTTON(18, "Center", "@Position", BTT_EXECUTE, G(18), "LOCAL@Modify@Position@Center#true"),
    BT_ROW(19, "Size", nullptr, BTT_TOGGLE, G(19), BT_NORMAL, nb_me_fxuwipe_modify_size, 0, "LOCAL@Modify@Size#*"),
    BT_ROW(20, "Crop", "Crop Mode", BTT_TOGGLE, G(20), BT_NORMAL, nb_me_fxuwipe_modify_cropmode_crop, 0,
           "LOCAL@Modify@Crop Mode@Crop#*"),
    BT_BUTTON(21, "4:3 Crop", "Crop Mode", BTT_EXECUTE, G(21), "LOCAL@Modify@Crop Mode@4:3 Crop#*"),
    BT_JUMPTO(22, "Remove\nFrom\nBegin", nullptr, G(22), "+11650001"),
    BT_BUTTON(33, "Top Left", "Position Select", BTT_TOGGLE, G(33), "LOCAL@Modify@Position Select@Top Left#*"),
    BT_BUTTON(34, "Top Right", "Position Select", BTT_TOGGLE, G(34), "LOCAL@Modify@Position Select@Top Right#*"),
    BT_BUTTON(49, "Bottom\nLeft", "Position Select", BTT_TOGGLE, G(49), "LOCAL@Modify@Position Select@Bttm Left#*"),
    BT_BUTTON(50, "Bottom\nRight", "Position Select", BTT_TOGGLE, G(50),
              "LOCAL@Modify@Position Select@Bttm Right#*"),
    BT_BUTTON(35, "1st Ch", "Ch Select", BTT_TOGGLE, G(35), "LOCAL@Modify@Ch Select@1st Ch#*"),
    BT_BUTTON(36, "2nd Ch", "Ch Select", BTT_TOGGLE, G(36), "LOCAL@Modify@Ch Select@2nd Ch#*"),
    BT_BUTTON(37, "3rd Ch", "Ch Select", BTT_TOGGLE, G(37), "LOCAL@Modify@Ch Select@3rd Ch#*"),
    BT_END,
};

// The procedure greys these buttons by number: 17 to 19 for the crop choice, 20 to 22 for the
// release choice. A changed id in the shared macro must be followed there.
ButtonDef bt_me_fxuwipe_modify_removefrombigin[] = FXUEDIT_REMOVE_FROM_BEGIN_BUTTONS;

// ================================================================ shared helpers

namespace {
// The value 2 is what this code takes for a SUB page. It decides the " SUB" prefix and whether the
// Sub Enable tallies count.
bool subPage() { return isNowPageME(0) == 2; }

void bankPrefix(char* out, int size)
{
    // The name is cut to 15 characters before the suffix is added. The longest prefix built from
    // the bank names used here, "PGM/PST SUB", needs 12 bytes with its end mark and so fits both
    // the 16 byte PtnModifierReg and the 24 byte reg.
    char bank[16];
    qlx_strncpy(bank, me_tree_name(0), sizeof bank);
    snprintf(out, size, "%s%s", bank, subPage() ? " SUB" : "");
}

void grey(std::initializer_list<int> ids, int disable = 1)
{
    // Passing 0 as the second argument enables the same buttons again, so one helper serves both
    // directions.
    for (int id : ids)
        BT_SetDisable(id, disable);
}

void local(const char* state, const char* value)
{
    // Twice the command size leaves room for a state and a value that each fill a command buffer.
    // The line goes out as a tally and not as a network command. The Edge/Direction, Modify and
    // Remove From Begin handlers drop LOCAL paths other than panel knobs, so such a line cannot
    // change their state.
    char line[2 * CMD_LINE_SIZE];
    snprintf(line, sizeof line, "%s#%s", state, value);
    SendDummyTally(line);
}

bool inRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// ================================================================ pattern modifier

char PtnModifierReg[16];
// Pattern number as text, because it becomes part of the item paths; empty means no pattern.
// Change it only between modifierSubscriptions("remove") and ("add"), or the old items stay
// subscribed under a number nobody remembers.
char NowPtnNo[8];

// Items of a pattern's modifier, in subscription order; the count.
int modifierItems(const char* pattern, int* items)
{
    const int n = atoi(pattern);
    // The longest list has nine entries, and the callers hand in arrays of exactly nine. A longer
    // list needs larger arrays in hasItem and modifierSubscriptions. Pattern 3601 has no item 7.
    static const int kBrick[] = {0, 1, 2, 3, 4}, kDelay[] = {4}, kRotation[] = {0, 1, 2, 4},
                     k3ch[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
    // An empty NowPtnNo reads as 0, matches no range and gives a count of 0, so the callers then
    // send nothing.
    const int* list = nullptr;
    int count = 0;
    if (inRange(n, 2801, 2804) || inRange(n, 2811, 2814))
        list = kBrick, count = 5;
    else if (inRange(n, 2851, 2854))
        list = kDelay, count = 1;
    else if (inRange(n, 2861, 2864))
        list = kRotation, count = 4;
    else if (n == 3601)
        list = k3ch, count = 9;
    for (int i = 0; i < count; ++i)
        items[i] = list[i];
    return count;
}

// Guards every knob command against items the pattern lacks. With pattern 2852 only item 4 passes,
// so turning knob 1, which is item 0, sends nothing.
bool hasItem(int item)
{
    int items[9];
    const int n = modifierItems(NowPtnNo, items);
    for (int i = 0; i < n; ++i)
        if (items[i] == item)
            return true;
    return false;
}

// Works on the number now in NowPtnNo, so "remove" must run before that number is replaced or
// cleared.
void modifierSubscriptions(const char* verb)
{
    int items[9];
    const int n = modifierItems(NowPtnNo, items);
    for (int i = 0; i < n; ++i)
        Net_SendCommandFormat("%s %s@FXU Wipe@PatternModifier@1@%s@%d", verb, PtnModifierReg, NowPtnNo, items[i]);
}

// The modifier item of knob id (layer in the high nibble).
int modifierItem(int id)
{
    // Places count from 1 and a layer holds five: id 0x03 gives 3 + 0 - 1 = item 2, id 0x12 gives
    // 2 + 5 - 1 = item 6.
    const int layer = (id >> 4) & 0xF, place = id & 0xF;
    // On pattern 3601 the third knob of layer 1 would come out as item 7, which that pattern
    // lacks; it shows item 2 again instead.
    if (layer == 1 && place == 3 && strcmp(NowPtnNo, "3601") == 0)
        return 2;
    return place + 5 * layer - 1;
}

int pc_me_fxuwipe_ptnmodifier_create(int on)
{
    // Leaving removes the items first and clears the number afterwards, since the paths to remove
    // are built from it.
    if (!on) {
        Net_SendCommandFormat("remove %s@FXU Wipe@Pattern Select@Pattern", PtnModifierReg);
        modifierSubscriptions("remove");
        NowPtnNo[0] = 0;
        return 1;
    }
    // Entry subscribes just the pattern. Its first tally fills NowPtnNo and subscribes the items,
    // so until then knob moves send nothing.
    bankPrefix(PtnModifierReg, sizeof PtnModifierReg);
    Net_SendCommandFormat("add %s@FXU Wipe@Pattern Select@Pattern", PtnModifierReg);
    return 0;
}

void ptnmodifier_tally(const char* path, const char* value)
{
    if (strstr(path, "Panel@Common@Knob")) {
        int d;
        const int step = FxuEdit_Step(value, &d);
        // 17 is the length of "Panel@Common@Knob", so the path has to begin with that text. Knob
        // numbers there count from 0: "Panel@Common@Knob2" on layer 1 becomes id 0x13, the form
        // used in the knob tables.
        const int id = (NB_GetLayer() << 4) | (atoi(path + 17) + 1);
        const int item = modifierItem(id);
        // A detent text that reads as 0 sends nothing. Otherwise the step goes out as a relative
        // change: a step of 2 ends the command with "#diff2.00".
        if (d != 0 && NowPtnNo[0] && hasItem(item))
            Net_SendCommandFormat("put %s@FXU Wipe@PatternModifier@1@%s@%d#%s%.2f", PtnModifierReg, NowPtnNo, item,
                                  "diff", (double)step);
    } else if (strstr(path, "Pattern Select")) {
        // Must come before NowPtnNo is overwritten, while the old item paths can still be built.
        modifierSubscriptions("remove");
        // The number becomes part of the item paths: digits only.
        const size_t len = strlen(value);
        // Up to seven digits fit. An empty, longer or mixed value such as "28a1" leaves NowPtnNo
        // empty, and the "add" below then subscribes nothing.
        bool digits = len > 0 && len < sizeof NowPtnNo;
        for (size_t i = 0; digits && i < len; ++i)
            digits = value[i] >= '0' && value[i] <= '9';
        qlx_strncpy(NowPtnNo, digits ? value : "", sizeof NowPtnNo);
        modifierSubscriptions("add");
    } else if (strstr(path, "PatternModifier")) {
        char copy[CMD_LINE_SIZE];
        qlx_strncpy(copy, path, sizeof copy);
        char* parts[7];
        // Takes just six-part paths such as "M/E-1@FXU Wipe@PatternModifier@1@2801@3", with the
        // current pattern in the fifth part and one digit in the last. A late tally of the former
        // pattern is dropped here and cannot move the new pattern's knobs.
        if (SplitCmds(copy, parts, 7) != 6 || strcmp(parts[4], NowPtnNo) != 0 || !parts[5][0] || parts[5][1] ||
            parts[5][0] < '0' || parts[5][0] > '9')
            return;
        const int item = parts[5][0] - '0';
        const double v = atof(value);
        // The reverse of modifierItem: layer 0 shows items 0 to 4 on knobs 1 to 5, the other layer
        // shows items 5, 6, 8 and 9 on 0x11, 0x12, 0x14 and 0x15. An item that is not on the
        // visible layer is not shown.
        if (NB_GetLayer() == 0) {
            if (item <= 4)
                NB_SetVar(item + 1, v);
        } else if (item == 2 && strcmp(NowPtnNo, "3601") == 0) {
            NB_SetVar(0x13, v);
        } else if (item >= 5) {
            NB_SetVar(0x11 + item - 5, v);
        }
    } else if (strstr(path, "FXU Wipe Sub Enable")) {
        if (subPage() && value[0] != 't')
            modifierSubscriptions("remove");
    }
}

int pc_me_fxuwipe_ptnmodifier_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    if (type == MSG_TALLY && ax && bx) {
        // Both texts are copied before use, so the handler works on buffers of its own size limit
        // and not on the message's memory.
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        qlx_strncpy(path, (const char*)ax, sizeof path);
        qlx_strncpy(value, (const char*)bx, sizeof value);
        ptnmodifier_tally(path, value);
    } else if (type == LMSG_KNOBFVAR && cx != 0 && bx && NowPtnNo[0]) {
        // bx points to a double and is sent as an absolute value, where a knob turn goes out as a
        // "diff". The item check is the same for both.
        const int item = modifierItem((int)ax);
        if (hasItem(item))
            Net_SendCommandFormat("put %s@FXU Wipe@PatternModifier@1@%s@%d#%.2f", PtnModifierReg, NowPtnNo, item,
                                  *(const double*)bx);
    } else if (type == LMSG_KNOBDEFAULT && NowPtnNo[0]) {
        const int item = modifierItem((int)ax);
        if (hasItem(item))
            Net_SendCommandFormat("default %s@FXU Wipe@PatternModifier@1@%s@%d", PtnModifierReg, NowPtnNo, item);
    }
    return 0;
}

// ================================================================ Edge/Direction

const FxuEditFamily& ED = FxuEdit_EdgeDir;
// One state serves the page in every bank and SUB bank. Its reg is rewritten on entry, so commands
// for the bank being left must go out before that.
FxuEditState& E() { return FxuEdit_State(FXE_EDGEDIR); }
// Pattern Limit as last tallied. The button sends a value toggled from this, so it must follow the
// tally and not the touch.
int edgedir_ptnlimit;

// These are ids of the button table above and also what BT_GetKnobAssign returns; table and enum
// have to change together.
enum { kPatternLimitBtn = 20, kAutoBtn = 21, kIndependBtn = 22, kBorderBtn = 33, kSoftBtn = 34 };

void edgedir_rebind(int who)
{
    // The path is built from the state's reg, so the prefix must be set first. An owner other than
    // these two leaves the knob as it is, which lets callers pass any assignment, even 0.
    if (who == kPatternLimitBtn) {
        char path[CMD_LINE_SIZE];
        snprintf(path, sizeof path, "%s@FXU Wipe@Edge/Direction@Pattern Limit@Pattern Limit", E().reg);
        NB_SetCommand(1, path);
    } else if (who == kIndependBtn) {
        char path[CMD_LINE_SIZE];
        snprintf(path, sizeof path, "%s@FXU Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate",
                 E().reg);
        NB_SetCommand(1, path);
    }
}

void edgedir_greyAll()
{
    // Button 37 is handled apart, because the create function cuts it off where RefSwr_Qlx1444()
    // holds.
    grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 51});
    if (!RefSwr_Qlx1444())
        BT_SetDisable(37, 1);
}

int pc_me_fxuwipe_edgedirection_create(int on)
{
    FxuEditState& s = E();
    if (!on) {
        Net_SendCommandFormat("remove %s@FXU Wipe@Pattern Select@Pattern", s.reg);
        Net_SendCommandFormat("remove %s@FXU Wipe@Edge/Direction@Pattern Limit", s.reg);
        Net_SendCommandFormat("remove %s@FXU Wipe@Edge/Direction@Pattern Limit Release", s.reg);
        FxuEdit_Release(ED, s);
        // The per-channel edge items are subscribed by the pattern tally, not on entry, so the
        // channel count it stored says how many to remove.
        for (int n = 1; n <= s.ptn; ++n) {
            FxuEdit_Send(ED, s, "remove", "Edge@Border@%d", n);
            FxuEdit_Send(ED, s, "remove", "Edge@Soft Border@%d", n);
        }
        // Cleared so that the next entry starts with both edges off and learns the real state from
        // fresh tallies.
        s.border[0] = s.border[1] = 0;
        memset(s.edgeactive, 0, sizeof s.edgeactive);
        return 1;
    }
    bankPrefix(s.reg, sizeof s.reg);
    // A blocked page is greyed but still subscribes. On a SUB page edgedir_sub_enable later lifts
    // the grey and reads the pattern.
    if (FxuEdit_Blocked())
        edgedir_greyAll();
    Net_SendCommandFormat("add %s@FXU Wipe@Pattern Select@Pattern", s.reg);
    Net_SendCommandFormat("add %s@FXU Wipe@Edge/Direction@Pattern Limit", s.reg);
    Net_SendCommandFormat("add %s@FXU Wipe@Edge/Direction@Pattern Limit Release", s.reg);
    // The knob column may already belong to button 20 or 22 on entry. Its knob still has the bare
    // "LOCAL" path then and needs its register at once.
    edgedir_rebind(BT_GetKnobAssign());
    if (RefSwr_Qlx1444()) {
        BT_SetCutoff(37, 1);
        if (strcmp(me_tree_name(0), "PGM/PST") != 0)
            BT_SetCutoff(51, 1);
        return 0;
    }
    static const struct {
        const char* bank;
        int index;
    } kBanks[] = {{"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"PGM/PST", 0}};
    // The whole prefix is compared, so "M/E-2 SUB" matches no row and a SUB page keeps its button
    // 51 here. On a main page the button goes when isMP2SettingME denies its bank.
    for (const auto& b : kBanks)
        if (strcmp(s.reg, b.bank) == 0 && !isMP2SettingME(b.index))
            BT_SetCutoff(51, 1);
    return 0;
}

int edgedirection_pattern_tly(const char* value)
{
    FxuEditState& s = E();
    // A blocked page or an unreadable pattern returns -1 before anything is changed, so the former
    // channels and subscriptions stay in force.
    if (FxuEdit_Blocked())
        return -1;
    const int count = FxuEdit_PatternChannels(value);
    if (count < 0)
        return -1;
    // Release first: it sends "remove" for the old current channel, which FxuEdit_SetupChannels
    // below replaces with channel 1.
    FxuEdit_Release(ED, s);
    const int n = atoi(value);
    // These two patterns offer no edges. Returning here keeps the earlier channel count, so the
    // edge items subscribed for it are still removed on leaving.
    if (n == 1701 || n == 1702) {
        grey({33, 34, 35, 36});
        local("LOCAL@Edge/Direction@Edge", "false");
        local(ED.localCh[0], "false");
        local(ED.localCh[1], "false");
        if (!RefSwr_Qlx1444()) {
            BT_SetDisable(37, 1);
            local(ED.localCh[2], "false");
        }
        return 0;
    }
    grey({33, 34}, 0);
    // There is no third channel button in this case, so the channel setup is skipped; just the
    // edge buttons have been enabled.
    if (count == 3 && RefSwr_Qlx1444())
        return 0;
    BT_SetDisable(35, 0);
    BT_SetDisable(36, count >= 2 ? 0 : 1);
    local(ED.localCh[0], "true");
    local(ED.localCh[1], count >= 2 ? "true" : "false");
    if (count == 3) {
        BT_SetDisable(37, 0);
        local(ED.localCh[2], "true");
    } else if (!RefSwr_Qlx1444()) {
        BT_SetDisable(37, 1);
        local(ED.localCh[2], "false");
    }
    // The channels must be set up before the items are subscribed, so that the answering tallies
    // find channel 1 current and every channel of the pattern selected.
    FxuEdit_SetupChannels(s, count);
    for (int c = 1; c <= count; ++c) {
        FxuEdit_Send(ED, s, "add", "Edge@Border@%d", c);
        FxuEdit_Send(ED, s, "add", "Edge@Soft Border@%d", c);
    }
    return 0;
}

using routes::CONTAINS;
using routes::PathHandler;

bool edgedir_knob(const char* knob, const char*, const char* value)
{
    // The knob column's owner decides which edge a turn belongs to. For another owner the turn is
    // used up without effect, since those knobs carry their own register path.
    const int k = atoi(knob);
    if (BT_GetKnobAssign() == kBorderBtn)
        FxuEdit_EdgeKnob(ED, E(), 0, k, value);
    else if (BT_GetKnobAssign() == kSoftBtn)
        FxuEdit_EdgeKnob(ED, E(), 1, k, value);
    return true;
}

// An edge item the knobs show; a Border path of no such item is left to the rows below.
bool edgedir_item(const char*, const char* path, const char* value)
{
    const int item = FxuEdit_EdgeItemOf(path);
    if (item < 0)
        return false;
    // Items count from 0 and knob ids from 1: Width, item 0, goes to knob 1 and Hue, item 4, to
    // knob 5.
    NB_SetVar(item + 1, atof(value));
    return true;
}

// A route row holds a plain function with no room for extra data, so the edge kind is fixed at
// compile time: 0 for Border, 1 for Soft Border.
template <int Soft>
bool edgedir_edge(const char*, const char* path, const char* value)
{
    FxuEdit_EdgeTally(ED, E(), path, value, Soft);
    return true;
}

bool edgedir_release_tly(const char*, const char*, const char* value)
{
    // Any other text is dropped but still reported as handled. Returning false would let the
    // shorter "Pattern" rows further down take this path for a pattern number.
    if (strcmp(value, "Auto") != 0 && strcmp(value, "Independ") != 0)
        return true;
    local("LOCAL@Edge/Direction@Pattern Limit Release", value);
    if (strcmp(value, "Independ") == 0 && BT_GetKnobAssign() == kIndependBtn)
        edgedir_rebind(kIndependBtn);
    return true;
}

bool edgedir_limit_tly(const char*, const char*, const char* value)
{
    // Accepts the two exact words, as the value is both shown on the button and kept for the next
    // toggle.
    if (strcmp(value, "true") != 0 && strcmp(value, "false") != 0)
        return true;
    local("LOCAL@Edge/Direction@Pattern Limit", value);
    edgedir_ptnlimit = value[0] == 't';
    return true;
}

// Only the SUB page follows its bank's FXU Wipe Sub Enable.
bool edgedir_sub_enable(const char*, const char*, const char* value)
{
    if (!subPage())
        return false;
    if (value[0] == 't') {
        // The edge and channel buttons are left grey on purpose: which of them apply depends on
        // the pattern, and the read makes edgedirection_pattern_tly decide.
        grey({17, 18, 19, 20, 21, 22, 51}, 0);
        Net_SendCommandFormat("read %s@FXU Wipe@Pattern Select@Pattern", E().reg);
    } else {
        // Released before greying, so that no knob group stays subscribed behind buttons that can
        // no longer end it.
        FxuEdit_Release(ED, E());
        edgedir_greyAll();
    }
    return true;
}

// The Edge/Direction tallies, tried in this order: a text before a shorter one it holds
// ("Pattern Limit Release" and "Pattern Limit@Pattern Limit" before "Pattern Limit", that
// before "Pattern").
const routes::Route<PathHandler> kEdgeDirTallies[] = {
    {"Panel@Common@Knob", CONTAINS, edgedir_knob},
    {"LOCAL", CONTAINS, routes::ignore},
    {"Border@", CONTAINS, edgedir_item},
    {"Edge@Border", CONTAINS, edgedir_edge<0>},
    {"Edge@Soft Border", CONTAINS, edgedir_edge<1>},
    {"Pattern Limit Release", CONTAINS, edgedir_release_tly},
    {"Pattern Limit@Pattern Limit", CONTAINS, routes::ignore},  // the rebound knob shows it
    {"Pattern Limit", CONTAINS, edgedir_limit_tly},
    {"Pattern", CONTAINS, routes::withValue<edgedirection_pattern_tly>},
    {"FXU Wipe Sub Enable", CONTAINS, edgedir_sub_enable},
};

void edgedir_tally(const char* path, const char* value) { routes::dispatch(kEdgeDirTallies, path, path, value); }

// knobOnly non-zero means the touch moves just the knob column: Pattern Limit and Flat Color then
// release the edge group but put no value.
void edgedir_button(const char* path, const char* value, long knobOnly)
{
    FxuEditState& s = E();
    static const char* const kCh[3] = {"Ch Select@1st Ch", "Ch Select@2nd Ch", "Ch Select@3rd Ch"};
    for (int c = 0; c < 3; ++c)
        if (strstr(path, kCh[c])) {
            if (!FxuEdit_ChannelSelect(ED, s, c))
                return;
            // FxuEdit_ChannelSelect leaves the new channel's items to its caller. They are added
            // first, then the owner's knob group is assigned for the new current channel.
            FxuEdit_Send(ED, s, "add", "Edge@Border@%d", s.ch + 1);
            FxuEdit_Send(ED, s, "add", "Edge@Soft Border@%d", s.ch + 1);
            FxuEdit_AssignOwner(ED, s, BT_GetKnobAssign());
            // 0 matches neither branch of edgedir_rebind, so the call does nothing unless the
            // Independ rate knob is in use.
            edgedir_rebind(BT_GetKnobAssign() == kIndependBtn ? kIndependBtn : 0);
            return;
        }
    // The tests run from the longer text to the shorter: "Pattern Limit" is also part of "Pattern
    // Limit Release" and would catch its touches if it came first.
    if (strstr(path, "Edge/Direction@Edge")) {
        FxuEdit_EdgeButton(ED, s, value);
    } else if (strstr(path, "Pattern Limit Release")) {
        if (strcmp(value, "Auto") == 0) {
            // Auto has no knob, so a live edge group keeps the knobs. The button lights when the
            // tally comes back through edgedir_release_tly.
            Net_SendCommandFormat("put %s@FXU Wipe@Edge/Direction@Pattern Limit Release#%s", s.reg, "Auto");
        } else if (strcmp(value, "Independ") == 0) {
            // Independ takes over knob 1, so the edge group must let go first; otherwise its Width
            // tallies would write into the rate knob.
            FxuEdit_Release(ED, s);
            Net_SendCommandFormat("put %s@FXU Wipe@Edge/Direction@Pattern Limit Release#%s", s.reg, "Independ");
            edgedir_rebind(kIndependBtn);
        }
    } else if (strstr(path, "Pattern Limit")) {
        FxuEdit_Release(ED, s);
        if (knobOnly == 0)
            Net_SendCommandFormat("put %s@FXU Wipe@Edge/Direction@Pattern Limit#%s", s.reg,
                                  ToggleBool(edgedir_ptnlimit));
    } else if (strstr(path, "Edge/Direction@Flat Color")) {
        FxuEdit_Release(ED, s);
        if (knobOnly == 0)
            Net_SendCommandFormat("put %s@Wipe@Edge/Direction@Edge Fill#Matte", s.reg);
    }
}

int pc_me_fxuwipe_edgedirection_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    FxuEditState& s = E();
    switch (type) {
    case MSG_TALLY: {
        if (!ax || !bx)
            break;
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        qlx_strncpy(path, (const char*)ax, sizeof path);
        qlx_strncpy(value, (const char*)bx, sizeof value);
        edgedir_tally(path, value);
        break;
    }
    case LMSG_BTNSEL:
        if (ax && bx) {
            char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
            qlx_strncpy(path, (const char*)ax, sizeof path);
            qlx_strncpy(value, (const char*)bx, sizeof value);
            edgedir_button(path, value, (long)cx);
        }
        break;
    case LMSG_KNOBFVAR:
        if (cx == 0 || !bx)
            break;
        // Typed values matter here just for the two edges. FxuEdit_EdgeInput gets the knob id as
        // it comes, counted from 1, while the default call below wants the item and subtracts 1.
        if (BT_GetKnobAssign() == kBorderBtn)
            FxuEdit_EdgeInput(ED, s, 0, (int)ax, *(const double*)bx);
        else if (BT_GetKnobAssign() == kSoftBtn)
            FxuEdit_EdgeInput(ED, s, 1, (int)ax, *(const double*)bx);
        break;
    case LMSG_KNOBCREATE:
        // A newly created knob set starts with the table's "LOCAL" path, so the pattern limit knob
        // is bound here. The Independ knob is bound on its button touch, on entry and on its
        // tally.
        if ((int)ax == kPatternLimitBtn)
            edgedir_rebind(kPatternLimitBtn);
        break;
    case LMSG_KNOBDEFAULT:
        if (BT_GetKnobAssign() == kBorderBtn)
            FxuEdit_EdgeDefault(ED, s, 0, (int)ax - 1);
        else if (BT_GetKnobAssign() == kSoftBtn)
            FxuEdit_EdgeDefault(ED, s, 1, (int)ax - 1);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Modify

const FxuEditFamily& MD = FxuEdit_Modify;
// Shared with the Remove From Begin page, which reads the current channel and count from it and
// sets both again on its own pattern tally.
FxuEditState& M() { return FxuEdit_State(FXE_MODIFY); }

// Ids of the Modify button table; the first, third and fourth are also compared with the knob
// column's owner.
enum { kPositionBtn = 17, kCenterBtn = 18, kSizeBtn = 19, kCropBtn = 20, k43Btn = 21, kRfbBtn = 22 };

// By channel, counted from 0: the last known H and V and which corners they light. The values are
// kept while the position knobs are not live, so the corner buttons can work without them.
ModifyRecord Modify[4];
// Decide whether the next H or V value redraws the corners: -1 nothing known since entry, 1 redraw
// even if the value is unchanged, 0 redraw just on a change.
int modify_posh_select[4], modify_posv_select[4];
// possel and sizesel say whether the pattern offers position and size, and so which items were
// subscribed. common_ch locks the channel buttons. relative allows the two spread knobs and
// releffect says they work right now.
int modify_possel, modify_sizesel, modify_common_ch, modify_relative, modify_releffect;
// Set by a new pattern. The first H and the first V tally after it are not used but start a read
// of that axis for every channel.
int modify_hread, modify_vread;

const char* const kCorner[4] = {"LOCAL@Modify@Position Select@Top Left", "LOCAL@Modify@Position Select@Top Right",
                                "LOCAL@Modify@Position Select@Bttm Left",
                                "LOCAL@Modify@Position Select@Bttm Right"};

void modify_greyAll()
{
    grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50});
    if (!RefSwr_Qlx1444())
        BT_SetDisable(37, 1);
}

void cornersOff()
{
    // Puts out the lights but keeps the corner flags in Modify. modify_corner tests that the
    // position is on before it looks at them, so old flags do no harm.
    for (const char* c : kCorner)
        local(c, "false");
}

// Rule of the relative knobs: the position group is live on a relative pattern with channels 1
// and 2 both selected and positioned.
void modify_relative_rule()
{
    FxuEditState& s = M();
    // Works on the activity flags as they stand, so it has to be run again after each change of
    // the selection, of livePos or of a channel's position.
    modify_releffect = s.livePos && modify_relative && s.chsel[0] && s.chsel[1] && s.posactive[0] &&
                       s.posactive[1];
    if (!modify_releffect) {
        NB_InvalidVar(4);
        NB_InvalidVar(5);
    }
}

void modify_position_select()
{
    FxuEditState& s = M();
    ModifyRecord& r = Modify[s.ch];
    // The axis itself counts for both sides. H -10 and V 20 light Top Left alone, H 0 and V 20
    // light both top corners, and the centre at 0 and 0 lights all four.
    const double h = r.h, v = r.v;
    int* flags[4] = {&r.topleft, &r.topright, &r.bttmleft, &r.bttmright};
    const bool lit[4] = {h <= 0 && v >= 0, h >= 0 && v >= 0, h <= 0 && v <= 0, h >= 0 && v <= 0};
    for (int i = 0; i < 4; ++i) {
        *flags[i] = lit[i] ? 1 : 0;
        local(kCorner[i], lit[i] ? "true" : "false");
    }
}

void positionItems(const char* verb)
{
    FxuEditState& s = M();
    // Covers every channel of the pattern and not just the selected ones, because the spread knobs
    // need the values of channels 1 and 2 together. A brick has no H item.
    for (int n = 1; n <= s.ptn; ++n) {
        if (!s.brick)
            FxuEdit_Send(MD, s, verb, "Position@Position@H@%d", n);
        FxuEdit_Send(MD, s, verb, "Position@Position@V@%d", n);
    }
}

void modify_ch_assign()
{
    FxuEditState& s = M();
    // Run after the pattern or the channel has changed: whoever owns the knob column gets its
    // group back, now for the new current channel.
    const int who = BT_GetKnobAssign();
    if (who == kPositionBtn) {
        for (int n = 0; n < s.ptn && n < 4; ++n)
            if (s.chsel[n] && !s.posactive[n]) {
                FxuEdit_Send(MD, s, "put", "Position@Position@%d#true", n + 1);
                // Noted ahead of the tally, because modify_relative_rule a few lines below already
                // asks whether channels 1 and 2 are positioned.
                s.posactive[n] = 1;
            }
        positionItems("add");
        s.livePos = 1;
        modify_relative_rule();
    } else if (who == kSizeBtn) {
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n] && !s.sizeactive[n])
                FxuEdit_Send(MD, s, "put", "Size@%d#true", n + 1);
        // Unlike position, size subscribes the value of the current channel alone; the other
        // selected channels follow the commands without being shown.
        FxuEdit_Send(MD, s, "add", "Size@Size@%d", s.ch + 1);
        s.liveSize = 1;
    } else if (who == kCropBtn) {
        FxuEdit_AssignCrop(MD, s);
    }
}

void modify_release()
{
    // releffect depends on a live position group, so it must fall with it. Calling FxuEdit_Release
    // directly would leave the spread knobs answering.
    FxuEdit_Release(MD, M());
    modify_releffect = 0;
}

int pc_me_fxuwipe_modify_create(int on)
{
    FxuEditState& s = M();
    if (!on) {
        FxuEdit_LeaveCommon(MD, s);
        // Position and size items were added just for patterns that offer them, so the same two
        // flags decide what is removed. The crop item is added for each channel in either case.
        for (int n = 1; n <= s.ptn; ++n) {
            if (modify_possel)
                FxuEdit_Send(MD, s, "remove", "Position@Position@%d", n);
            if (modify_sizesel)
                FxuEdit_Send(MD, s, "remove", "Size@%d", n);
            FxuEdit_Send(MD, s, "remove", "Crop Mode@Crop@%d", n);
        }
        modify_release();
        return 1;
    }
    bankPrefix(s.reg, sizeof s.reg);
    if (FxuEdit_Blocked())
        modify_greyAll();
    FxuEdit_EnterCommon(MD, s);
    // Makes the first position tally of each channel read its values again and allows no 4:3 crop
    // until FxuEdit_CropMask has run.
    for (int n = 0; n < 4; ++n) {
        modify_posh_select[n] = modify_posv_select[n] = -1;
        s.nextcrop[n] = 0;
    }
    modify_possel = modify_sizesel = modify_relative = modify_releffect = 0;
    if (RefSwr_Qlx1444())
        BT_SetCutoff(37, 1);
    return 0;
}

// kFull offers position, size and crop, kPositionOnly position and crop, kCropOnly crop alone, and
// kOff greys the whole page.
enum PatternClass { kFull, kPositionOnly, kOff, kCropOnly };

PatternClass patternClass(int n)
{
    // Expects the number after FxuEdit_MapPattern, so 7201 arrives as 1201 and is kFull. A number
    // in none of the lists ends as kCropOnly.
    if (inRange(n, 1201, 1208) || inRange(n, 1221, 1224) || n == 1251 || inRange(n, 1901, 1999) || n == 2651 ||
        n == 2652 || inRange(n, 2851, 2854) || inRange(n, 2861, 2864) || inRange(n, 2901, 2999) ||
        inRange(n, 3901, 3999))
        return kFull;
    if (n == 1031 || n == 1381 || n == 1391 || n == 1393 || n == 1394 || n == 1396 || inRange(n, 2801, 2804) ||
        inRange(n, 2811, 2814))
        return kPositionOnly;
    if (n == 1701 || n == 1702)
        return kOff;
    return kCropOnly;
}

int modify_pattern_tly(const char* value)
{
    FxuEditState& s = M();
    if (FxuEdit_Blocked())
        return -1;
    const int count = FxuEdit_PatternChannels(value);
    if (count < 0)
        return -1;
    // Must precede the lines below: the release works from the brick flag, channel and count of
    // the old pattern, which are about to change.
    modify_release();
    GL_2CHBrickPtnSel = s.brick = 0;
    modify_common_ch = 0;
    s.pattern = atoi(value);
    // The state keeps the number as tallied; the mapped one serves the class and range tests here.
    const int n = FxuEdit_MapPattern(s.pattern);
    const PatternClass c = patternClass(n);
    if (c == kOff) {
        modify_greyAll();
        modify_possel = modify_sizesel = 0;
        local("LOCAL@Modify@Position@Position", "false");
        local("LOCAL@Modify@Size", "false");
        local("LOCAL@Modify@Crop Mode@Crop", "false");
        for (const char* ch : MD.localCh)
            local(ch, "false");
        cornersOff();
        return 0;
    }
    const bool pos = c == kFull || c == kPositionOnly, size = c == kFull;
    BT_SetDisable(kPositionBtn, pos ? 0 : 1);
    // Center stays disabled until modify_position_tly reports that the current channel's position
    // is on.
    BT_SetDisable(kCenterBtn, 1);
    BT_SetDisable(kSizeBtn, size ? 0 : 1);
    BT_SetDisable(kCropBtn, 0);
    BT_SetDisable(k43Btn, 1);
    BT_SetDisable(kRfbBtn, 0);
    grey({33, 34, 49, 50}, pos ? 0 : 1);
    modify_possel = pos;
    modify_sizesel = size;
    // A brick moves as one piece: its channel buttons are locked as well, and later code leaves
    // out H.
    if (inRange(n, 2801, 2804) || inRange(n, 2811, 2814))
        GL_2CHBrickPtnSel = s.brick = modify_common_ch = 1;
    if (inRange(n, 2701, 2750) || n == 3601)
        modify_common_ch = 1;
    if (!size)
        local("LOCAL@Modify@Size", "false");
    if (!pos) {
        local("LOCAL@Modify@Position@Position", "false");
        cornersOff();
    }
    if (n == 2651 || n == 2652 || inRange(n, 2901, 2999))
        modify_relative = 1;
    if (count == 3 && RefSwr_Qlx1444())
        return 0;
    // A one-channel pattern enables the first button alone. With more channels the lock decides:
    // on 2801 both buttons are lit but disabled, so every operation goes to both channels.
    BT_SetDisable(35, count == 1 ? 0 : modify_common_ch);
    BT_SetDisable(36, count == 1 ? 1 : modify_common_ch);
    local(MD.localCh[0], "true");
    local(MD.localCh[1], count >= 2 ? "true" : "false");
    if (count == 3) {
        BT_SetDisable(37, modify_common_ch);
        local(MD.localCh[2], "true");
    } else if (!RefSwr_Qlx1444()) {
        BT_SetDisable(37, 1);
        local(MD.localCh[2], "false");
    }
    FxuEdit_SetupChannels(s, count);
    for (int ch = 1; ch <= count; ++ch) {
        // The on/off item is subscribed, but H and V are just read once. They are subscribed by
        // positionItems while the position group is live.
        if (modify_possel) {
            FxuEdit_Send(MD, s, "add", "Position@Position@%d", ch);
            if (!s.brick)
                FxuEdit_Send(MD, s, "read", "Position@Position@H@%d", ch);
            FxuEdit_Send(MD, s, "read", "Position@Position@V@%d", ch);
        }
        if (modify_sizesel)
            FxuEdit_Send(MD, s, "add", "Size@%d", ch);
        FxuEdit_Send(MD, s, "add", "Crop Mode@Crop@%d", ch);
    }
    // Set before modify_ch_assign, whose subscriptions can bring the first H and V tallies.
    modify_hread = modify_vread = 1;
    modify_ch_assign();
    FxuEdit_CropMask(MD, s);
    return 0;
}

void modify_position_tly(const char* path, const char* value)
{
    FxuEditState& s = M();
    // The path must have six parts with the channel last, ending in "Position@Position@2" for
    // channel 2. The seven-part H and V paths are taken by earlier rows.
    const int n = FxuEdit_Channel(path, 6);
    if (n < 0 || FxuEdit_Blocked())
        return;
    const int i = n - 1;
    const bool on = value[0] == 't';
    s.posactive[i] = on ? 1 : 0;
    if (on) {
        // A brick gets no H values, so H counts as settled at once and V alone triggers the next
        // redraw of the corners.
        if (s.brick) {
            if (modify_posv_select[i] == -1)
                FxuEdit_Send(MD, s, "read", "Position@Position@V@%d", n);
            modify_posh_select[i] = 0;
            modify_posv_select[i] = 1;
        } else {
            // Reads the values just the first time since entry; later they are already in Modify
            // or arrive through the subscription.
            if (modify_posh_select[i] == -1 && modify_posv_select[i] == -1) {
                FxuEdit_Send(MD, s, "read", "Position@Position@H@%d", n);
                FxuEdit_Send(MD, s, "read", "Position@Position@V@%d", n);
            }
            modify_posh_select[i] = modify_posv_select[i] = 1;
        }
    } else {
        modify_posh_select[i] = modify_posv_select[i] = 0;
    }
    // The buttons describe the current channel. Tallies of other channels update the flags and
    // nothing on screen but the spread knobs.
    if (i == s.ch) {
        local("LOCAL@Modify@Position@Position", value);
        if (on) {
            BT_SetDisable(kCenterBtn, 0);
            // Position may have been switched on from elsewhere while its button owns the knobs,
            // so the group is made live here without a touch.
            if (!s.livePos && BT_GetKnobAssign() == kPositionBtn) {
                positionItems("add");
                s.livePos = 1;
                modify_relative_rule();
            }
            modify_position_select();
        } else {
            BT_SetDisable(kCenterBtn, 1);
            if (s.livePos)
                modify_release();
            cornersOff();
        }
    }
    // Another channel's position may have changed too, and the spread knobs need both channels 1
    // and 2 positioned.
    if (s.livePos)
        modify_relative_rule();
}

void modify_axis_tly(const char* path, const char* value, int axis)
{
    FxuEditState& s = M();
    const int n = FxuEdit_Channel(path, 7);
    if (n < 0 || FxuEdit_Blocked() || (axis == 0 && s.brick))
        return;
    int& reread = axis == 0 ? modify_hread : modify_vread;
    const char* name = axis == 0 ? "H" : "V";
    // This value is dropped, because the read brings it again together with the other channels.
    // The flag is cleared at once, so the answers are stored and do not start another read.
    if (reread) {
        for (int c = 1; c <= s.ptn; ++c)
            FxuEdit_Send(MD, s, "read", "Position@Position@%s@%d", name, c);
        reread = 0;
        return;
    }
    const int i = n - 1;
    double& stored = axis == 0 ? Modify[i].h : Modify[i].v;
    const double old = stored, v = atof(value);
    stored = v;
    // The spread is channel 2 minus channel 1: -25 and 25 show 50. Commands go to channel 1 first,
    // so the knob waits for channel 2's tally; after channel 1 alone it is written just when the
    // spread is 0.
    if (modify_releffect) {
        const double spread = axis == 0 ? Modify[1].h - Modify[0].h : Modify[1].v - Modify[0].v;
        if (n == 2)
            NB_SetVar(4 + axis, spread);
        else if (spread == 0)
            NB_SetVar(4 + axis, 0);
    }
    if (i != s.ch)
        return;
    if (s.livePos)
        NB_SetVar(1 + axis, v);
    // Not 0 means the corners are due even for an equal value, as after a corner touch; one redraw
    // settles it.
    int& select = axis == 0 ? modify_posh_select[i] : modify_posv_select[i];
    if (select != 0 || old != v)
        modify_position_select();
    select = 0;
}

void modify_corner(int corner)
{
    FxuEditState& s = M();
    const int c = s.ch;
    ModifyRecord& r = Modify[c];
    const int flags[4] = {r.topleft, r.topright, r.bttmleft, r.bttmright};
    // A corner that is already lit is left alone. At H 0 both sides are lit, and there is no sign
    // to turn.
    if (!s.posactive[c] || flags[corner])
        return;
    // Which signs each corner wants: H negative for the left ones, V positive for the top ones.
    const bool wantLeft = corner == 0 || corner == 2, wantTop = corner == 0 || corner == 1;
    // Moving to a corner mirrors the position and keeps its distance. From H 30 and V 20, Bottom
    // Left sends -30 and -20, while Bottom Right changes V alone.
    const bool flipH = wantLeft ? r.h > 0 : r.h < 0, flipV = wantTop ? r.v < 0 : r.v > 0;
    if (flipH) {
        FxuEdit_Send(MD, s, "put", "Position@Position@H@%d#%.2f", c + 1, -r.h);
        modify_posh_select[c] = 1;
    }
    if (flipV) {
        FxuEdit_Send(MD, s, "put", "Position@Position@V@%d#%.2f", c + 1, -r.v);
        modify_posv_select[c] = 1;
    }
    // Without a live group H and V are not subscribed and no tally would bring the new values, so
    // the record and the lights are updated here. With a live group the tally does both.
    if (!s.livePos) {
        if (flipH)
            r.h = -r.h;
        if (flipV)
            r.v = -r.v;
        modify_position_select();
    }
}

void modify_knob(int k, const char* detents)
{
    FxuEditState& s = M();
    int d;
    const int step = FxuEdit_Step(detents, &d);
    if (d == 0)
        return;
    switch (BT_GetKnobAssign()) {
    case kPositionBtn:
        // The two spread knobs move channels 1 and 2 in opposite directions, so a step of 2 widens
        // the spread by 4 and keeps their middle in place.
        if (k == 3 || k == 4) {
            if (!modify_releffect)
                return;
            const char* axis = k == 3 ? "H" : "V";
            FxuEdit_Send(MD, s, "put", "Position@Position@%s@1#%s%.2f", axis, "diff", (double)-step);
            FxuEdit_Send(MD, s, "put", "Position@Position@%s@2#%s%.2f", axis, "diff", (double)step);
        } else if (k == 0 || k == 1) {
            if (k == 0 && s.brick)
                return;
            const char* axis = k == 0 ? "H" : "V";
            // Turns reach the channels that are both selected and positioned; the change is
            // relative, so their distances stay the same.
            for (int n = 0; n < 4; ++n)
                if (s.chsel[n] && s.posactive[n])
                    FxuEdit_Send(MD, s, "put", "Position@Position@%s@%d#%s%.2f", axis, n + 1, "diff", (double)step);
            // Both channels are read again so that the spread is worked out from two fresh values.
            if (modify_releffect) {
                FxuEdit_Send(MD, s, "read", "Position@Position@%s@1", axis);
                FxuEdit_Send(MD, s, "read", "Position@Position@%s@2", axis);
            }
        }
        break;
    case kSizeBtn:
        if (k != 0)
            return;
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n] && s.sizeactive[n])
                FxuEdit_Send(MD, s, "put", "Size@Size@%d#%s%.2f", n + 1, "diff", (double)step);
        break;
    case kCropBtn: FxuEdit_CropKnob(MD, s, k, detents); break;
    default: break;
    }
}

void modify_input(int id, double v)
{
    FxuEditState& s = M();
    switch (BT_GetKnobAssign()) {
    case kPositionBtn:
        // Ids count from 1 here, so the spread knobs are 4 and 5, which modify_knob sees as 3 and
        // 4.
        if (id == 4 || id == 5) {
            // Marks the knob as having no value; otherwise the typed number would stay on a knob
            // that is not in effect.
            if (!modify_releffect) {
                NB_InvalidVar(id);
                return;
            }
            const char* axis = id == 4 ? "H" : "V";
            // Half the spread goes to each side of 0: typing 40 puts -20 to channel 1 and 20 to
            // channel 2, whatever their middle was before.
            FxuEdit_Send(MD, s, "put", "Position@Position@%s@1#%.2f", axis, -v / 2);
            FxuEdit_Send(MD, s, "put", "Position@Position@%s@2#%.2f", axis, v / 2);
        } else if (id == 1 || id == 2) {
            for (int n = 0; n < 4; ++n)
                if (s.chsel[n])
                    FxuEdit_Send(MD, s, "put", "Position@Position@%s@%d#%.2f", id == 1 ? "H" : "V", n + 1, v);
        }
        break;
    case kSizeBtn:
        if (id != 1)
            return;
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n])
                FxuEdit_Send(MD, s, "put", "Size@Size@%d#%.2f", n + 1, v);
        break;
    case kCropBtn: FxuEdit_CropInput(MD, s, id, v); break;
    default: break;
    }
}

void modify_default(int index)
{
    FxuEditState& s = M();
    switch (BT_GetKnobAssign()) {
    case kPositionBtn:
        // The index counts from 0, as the caller has subtracted 1 from the knob id. The spread has
        // no register of its own, so its default resets channels 1 and 2.
        if (index == 3 || index == 4) {
            if (!modify_releffect)
                return;
            const char* axis = index == 3 ? "H" : "V";
            FxuEdit_Send(MD, s, "default", "Position@Position@%s@1", axis);
            FxuEdit_Send(MD, s, "default", "Position@Position@%s@2", axis);
        } else if (index == 0 || index == 1) {
            for (int n = 0; n < 4; ++n)
                if (s.chsel[n] && s.posactive[n])
                    FxuEdit_Send(MD, s, "default", "Position@Position@%s@%d", index == 0 ? "H" : "V", n + 1);
        }
        break;
    case kSizeBtn:
        if (index != 0)
            return;
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n] && s.sizeactive[n])
                FxuEdit_Send(MD, s, "default", "Size@Size@%d", n + 1);
        break;
    case kCropBtn: FxuEdit_CropDefault(MD, s, index); break;
    default: break;
    }
}

void modify_button(const char* path)
{
    FxuEditState& s = M();
    for (int c = 0; c < 3; ++c)
        if (strcmp(path, MD.localCh[c]) == 0) {
            if (!FxuEdit_ChannelSelect(MD, s, c))
                return;
            // Switched off until modify_ch_assign works out the rule again for the new selection.
            modify_releffect = 0;
            if (modify_possel)
                FxuEdit_Send(MD, s, "add", "Position@Position@%d", s.ch + 1);
            if (modify_sizesel)
                FxuEdit_Send(MD, s, "add", "Size@%d", s.ch + 1);
            FxuEdit_Send(MD, s, "add", "Crop Mode@Crop@%d", s.ch + 1);
            // The lights are drawn from the stored values at once, since the new channel's H and V
            // may not be tallied again.
            if (modify_possel && s.posactive[s.ch])
                modify_position_select();
            modify_ch_assign();
            FxuEdit_CropMask(MD, s);
            return;
        }
    for (int i = 0; i < 4; ++i)
        if (strcmp(path, kCorner[i]) == 0) {
            modify_corner(i);
            return;
        }
    if (strcmp(path, "LOCAL@Modify@Position@Center") == 0) {
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n] && s.posactive[n]) {
                FxuEdit_Send(MD, s, "put", "Position@Center@%d#true", n + 1);
                // No H or V subscription reports the move while the group is not live, so the
                // record is set to 0 by hand. The redraw below then lights all four corners if the
                // current channel was centred.
                if (!s.livePos)
                    Modify[n].h = Modify[n].v = 0;
            }
        if (!s.livePos)
            modify_position_select();
    } else if (strcmp(path, MD.local43) == 0) {
        FxuEdit_Crop43Button(MD, s);
    } else if (strcmp(path, MD.localCrop) == 0) {
        FxuEdit_CropButton(MD, s);
        // The crop group takes over the panel knobs, so the spread knobs must stop answering.
        modify_releffect = 0;
    } else if (strcmp(path, "LOCAL@Modify@Position@Position") == 0) {
        // A second touch switches the position off for the selected channels and gives up the
        // knobs. The activity flags are left to the tallies.
        if (s.livePos) {
            for (int n = 0; n < s.ptn && n < 4; ++n)
                if (s.chsel[n])
                    FxuEdit_Send(MD, s, "put", "Position@Position@%d#false", n + 1);
            positionItems("remove");
            s.livePos = 0;
            modify_releffect = 0;
            return;
        }
        modify_release();
        // With the current channel on, just the selected channels still off are switched on. With
        // it off, each selected channel gets the command, even one noted as on, so that they end
        // up alike.
        const bool currentOn = s.posactive[s.ch] != 0;
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n] && (!currentOn || !s.posactive[n]))
                FxuEdit_Send(MD, s, "put", "Position@Position@%d#true", n + 1);
        positionItems("add");
        s.livePos = 1;
        modify_relative_rule();
    } else if (strcmp(path, "LOCAL@Modify@Size") == 0) {
        // Same scheme as position: a touch on the live group switches size off, otherwise other
        // groups are released first and the selected channels are brought on.
        if (s.liveSize) {
            for (int n = 0; n < 4; ++n)
                if (s.chsel[n])
                    FxuEdit_Send(MD, s, "put", "Size@%d#false", n + 1);
            FxuEdit_Send(MD, s, "remove", "Size@Size@%d", s.ch + 1);
            s.liveSize = 0;
            return;
        }
        modify_release();
        const bool currentOn = s.sizeactive[s.ch] != 0;
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n] && (!currentOn || !s.sizeactive[n]))
                FxuEdit_Send(MD, s, "put", "Size@%d#true", n + 1);
        FxuEdit_Send(MD, s, "add", "Size@Size@%d", s.ch + 1);
        s.liveSize = 1;
    }
}

bool modify_knob_tly(const char* knob, const char*, const char* value)
{
    modify_knob(atoi(knob), value);
    return true;
}

template <int Axis>
bool modify_axis(const char*, const char* path, const char* value)
{
    modify_axis_tly(path, value, Axis);
    return true;
}

bool modify_size_knob_tly(const char*, const char*, const char* value)
{
    // Knob 1 also belongs to the position and crop sets, so a late size value must not be written
    // once the group is no longer live.
    if (M().liveSize)
        NB_SetVar(1, atof(value));
    return true;
}

bool modify_size_tly(const char*, const char* path, const char* value)
{
    FxuEditState& s = M();
    const int n = FxuEdit_Channel(path, 5);
    // Takes five-part paths, the channel being last. The longer "Size@Size" values go to the row
    // before and never get here.
    if (n < 0)
        return true;
    const bool on = value[0] == 't';
    s.sizeactive[n - 1] = on ? 1 : 0;
    if (n - 1 != s.ch)
        return true;
    local("LOCAL@Modify@Size", value);
    // Follows changes made elsewhere: on makes the group live if the size button owns the knobs,
    // off releases it.
    if (on && !s.liveSize && BT_GetKnobAssign() == kSizeBtn) {
        FxuEdit_Send(MD, s, "add", "Size@Size@%d", s.ch + 1);
        s.liveSize = 1;
    } else if (!on && s.liveSize) {
        modify_release();
    }
    return true;
}

// Only the SUB page follows its bank's FXU Wipe Sub Enable.
bool modify_sub_enable(const char*, const char*, const char* value)
{
    if (!subPage())
        return true;
    if (value[0] == 't') {
        // Nothing is enabled directly: which buttons apply depends on the pattern, and
        // modify_pattern_tly sets them when the answer comes.
        Net_SendCommandFormat("read %s@FXU Wipe@Pattern Select@Pattern", M().reg);
    } else {
        modify_release();
        modify_greyAll();
    }
    return true;
}

bool modify_aspect(const char*, const char*, const char* value)
{
    FxuEdit_AspectTally(M(), value);
    return true;
}

bool modify_status(const char*, const char*, const char* value)
{
    // The status is stored before the mask is worked out, because the 4:3 rule is decided from the
    // stored status.
    FxuEdit_StatusTally(M(), value);
    FxuEdit_CropMask(MD, M());
    return true;
}

// The Modify tallies, tried in this order: a text before a shorter one it holds
// ("Position@H" and "Position@V" before "Position", "Size@Size" before "Size", the crop edges
// before "Crop Mode@Crop").
const routes::Route<PathHandler> kModifyTallies[] = {
    {"Panel@Common@Knob", CONTAINS, modify_knob_tly},
    {"LOCAL", CONTAINS, routes::ignore},
    {"Position@H", CONTAINS, modify_axis<0>},
    {"Position@V", CONTAINS, modify_axis<1>},
    {"Position", CONTAINS, routes::withPath<modify_position_tly>},
    {"Size@Size", CONTAINS, modify_size_knob_tly},
    {"Size", CONTAINS, modify_size_tly},
    {"Crop Mode@Crop@", CONTAINS, FxuEdit_CropEdgeRow<FXE_MODIFY>},
    {"Crop Mode@Crop", CONTAINS, FxuEdit_CropRow<FxuEdit_Modify, FXE_MODIFY>},
    {"Pattern", CONTAINS, routes::withValue<modify_pattern_tly>},
    {"FXU Wipe Sub Enable", CONTAINS, modify_sub_enable},
    {"FXU Aspect", CONTAINS, modify_aspect},
    {"FXU Status", CONTAINS, modify_status},
};

void modify_tally(const char* path, const char* value) { routes::dispatch(kModifyTallies, path, path, value); }

int pc_me_fxuwipe_modify_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    FxuEditState& s = M();
    switch (type) {
    case MSG_TALLY: {
        // When the screen aspect has changed, the page has been requested again, so the tally is
        // left for the rebuilt page. The check runs after the null tests and before any state is
        // touched.
        if (!ax || !bx || FxuEdit_ScreenAspectChanged())
            break;
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        qlx_strncpy(path, (const char*)ax, sizeof path);
        qlx_strncpy(value, (const char*)bx, sizeof value);
        modify_tally(path, value);
        break;
    }
    case LMSG_BTNSEL:
        if (ax) {
            char path[CMD_LINE_SIZE];
            qlx_strncpy(path, (const char*)ax, sizeof path);
            modify_button(path);
        }
        break;
    case LMSG_KNOBVAR:
        // Knob values with cx 0 matter for crop alone; the typed ones, with cx not 0, go to
        // modify_input below.
        if (cx == 0 && bx && BT_GetKnobAssign() == kCropBtn)
            FxuEdit_CropWheel(MD, s, (int)ax, *(const double*)bx);
        break;
    case LMSG_KNOBFVAR:
        if (cx != 0 && bx)
            modify_input((int)ax, *(const double*)bx);
        break;
    case LMSG_KNOBDEFAULT: modify_default((int)ax - 1); break;
    case LMSG_FXUREFCHANGE: Page_AskAgain(); break;
    default: break;
    }
    return 0;
}

// ---- Modify's Remove From Begin.

void modify_rfb_hide21()
{
    // Run after each change of button 21's grey state in the procedure below, so that the cut-off
    // has the last word.
    if (RefSwrIs(SWR_QLX9444))
        BT_SetCutoff(21, 1);
}

int pc_me_fxuwipe_modify_removefrombigin_create(int on)
{
    FxuEditState& s = M();
    if (!on) {
        Net_SendCommandFormat("remove %s@FXU Wipe@Pattern Select@Pattern", s.reg);
        // Uses the channel count of the state shared with the Modify page; it must still be the
        // one the items were added for.
        FxuEdit_RemoveFromBeginItems(MD, s, "remove", s.ptn);
        return 1;
    }
    bankPrefix(s.reg, sizeof s.reg);
    if (FxuEdit_Blocked())
        grey({17, 18, 19, 20, 21, 22});
    // Button 21 is taken away in this case, and button 22 gets a fixed rectangle in place of its
    // grid position.
    if (!SYS_FmemV6) {
        BT_SetCutoff(21, 1);
        BT_SetPosition(22, 504, 272, 588, 337);
    }
    Net_SendCommandFormat("add %s@FXU Wipe@Pattern Select@Pattern", s.reg);
    return 0;
}

int pc_me_fxuwipe_modify_removefrombigin_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    FxuEditState& s = M();
    // Only these two carry texts.
    if ((type != MSG_TALLY && type != LMSG_BTNSEL) || !ax || !bx)
        return 0;
    char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
    qlx_strncpy(path, (const char*)ax, sizeof path);
    qlx_strncpy(value, (const char*)bx, sizeof value);
    if (type == MSG_TALLY && !strstr(path, "LOCAL")) {
        if (strstr(path, "@Crop Trans")) {
            // Each channel of the pattern is subscribed, but the buttons show the current one. The
            // tally counts channels from 1 and the state from 0.
            if (!FxuEdit_Blocked() && FxuEdit_Channel(path, 6) == s.ch + 1) {
                local("LOCAL@Crop Trans", value);
                // The release choices 20 to 22 make sense here just with a crop transition of
                // "Last 5p"; any other value greys them.
                grey({20, 21, 22}, strcmp(value, "Last 5p") == 0 ? 0 : 1);
                modify_rfb_hide21();
            }
        } else if (strstr(path, "@Crop After Trans")) {
            if (FxuEdit_Channel(path, 6) == s.ch + 1)
                local("LOCAL@Crop After Trans", value);
        } else if (strstr(path, "Pattern Select@Pattern")) {
            if (FxuEdit_Blocked())
                return 0;
            const int count = FxuEdit_PatternChannels(value);
            if (count < 0)
                return 0;
            const int n = atoi(value);
            if (n == 1701 || n == 1702) {
                grey({17, 18, 19, 20, 21, 22});
                modify_rfb_hide21();
                return 0;
            }
            // Buttons 20 to 22 are left as they are: the crop transition tallies subscribed below
            // decide about them.
            grey({17, 18, 19}, 0);
            // Selects every channel of the pattern, so a later touch is put to all of them, and
            // makes channel 1 the one shown.
            FxuEdit_SetupChannels(s, count);
            FxuEdit_RemoveFromBeginItems(MD, s, "add", count);
        } else if (strstr(path, "FXU Wipe Sub Enable") && subPage()) {
            if (value[0] == 't')
                Net_SendCommandFormat("read %s@FXU Wipe@Pattern Select@Pattern", s.reg);
            else
                grey({17, 18, 19, 20, 21, 22});
            modify_rfb_hide21();
        }
    } else if (type == LMSG_BTNSEL) {
        FxuEdit_RemoveFromBeginTouch(MD, s, path, value);
    }
    return 0;
}
}  // namespace

ProcDef pc_me_fxuwipe_ptnmodifier = {pc_me_fxuwipe_ptnmodifier_proc, pc_me_fxuwipe_ptnmodifier_create};
ProcDef pc_me_fxuwipe_edgedirection = {pc_me_fxuwipe_edgedirection_proc, pc_me_fxuwipe_edgedirection_create};
ProcDef pc_me_fxuwipe_modify = {pc_me_fxuwipe_modify_proc, pc_me_fxuwipe_modify_create};
ProcDef pc_me_fxuwipe_modify_removefrombigin = {pc_me_fxuwipe_modify_removefrombigin_proc,
                                                pc_me_fxuwipe_modify_removefrombigin_create};

const char* FxuWipe_NowPtnNo() { return NowPtnNo; }
// Channels count from 0. A number outside 0 to 3 gives the first record, so the reference is valid
// for any argument.
const ModifyRecord& FxuWipe_Modify(int channel) { return Modify[channel >= 0 && channel < 4 ? channel : 0]; }

// Puts the page variables back to their start values without sending commands for them.
// FxuEdit_ResetAll also covers the key transition copy, which other pages use.
void FxuWipe_ResetState()
{
    PtnModifierReg[0] = NowPtnNo[0] = 0;
    edgedir_ptnlimit = 0;
    memset(Modify, 0, sizeof Modify);
    for (int n = 0; n < 4; ++n)
        modify_posh_select[n] = modify_posv_select[n] = -1;
    modify_possel = modify_sizesel = modify_common_ch = modify_relative = modify_releffect = 0;
    modify_hread = modify_vread = 0;
    GL_2CHBrickPtnSel = 0;
    FxuEdit_ResetAll();
}

// ================================================================ page rows

namespace {
// One line stands for the same page in several banks; the ids are those of the first bank, and
// bank and SUB offsets are added when a row is built.
struct FxuWipePage {
    PageId id;
    const char* names[2];  // below bank and "FXU Wipe"
    int tab;               // lit bottom tab
    PageId parent;
    int kind;              // 0 buttons, 1 FXU wipe selector
    void* table;
    void* subTable;        // the SUB page's table; null: the same
    ProcDef* proc;
    int where;             // 0 main and SUB, 1 main only, 2 PGM/PST main only
};
// The order here is the order of the rows within a bank. A new line, or a changed where, alters
// the number of rows, and the array below must be extended to match.
const FxuWipePage kPages[] = {
    {0x11610000, {"1ch"}, 1, 0, 1, &dw_me_fxuwipe_1ch, nullptr, nullptr, 0},
    {0x11610100, {"1ch"}, 1, 0, 1, &dw_me_fxuwipe_1ch_e, nullptr, nullptr, 1},
    {0x11610200, {"1ch"}, 1, 0, 1, &dw_me_fxuwipe_1ch_e_pp, nullptr, nullptr, 2},
    {0x11620000, {"2ch"}, 2, 0, 1, &dw_me_fxuwipe_2ch, nullptr, &pc_me_fxuwipe_ptnmodifier, 0},
    {0x11620100, {"2ch"}, 2, 0, 1, &dw_me_fxuwipe_2ch_e, nullptr, &pc_me_fxuwipe_ptnmodifier, 1},
    {0x11630000, {"3ch"}, 3, 0, 1, &dw_me_fxuwipe_3ch, nullptr, &pc_me_fxuwipe_ptnmodifier, 0},
    {0x11640000, {"Edge/Direction"}, 4, 0, 0, bt_me_fxuwipe_edgedirection, bt_me_fxuwipe_edgedirect_sub,
     &pc_me_fxuwipe_edgedirection, 0},
    {0x11650000, {"Modify"}, 5, 0, 0, bt_me_fxuwipe_modify, nullptr, &pc_me_fxuwipe_modify, 0},
    {0x11650001, {"Modify", "Remove From Begin"}, 5, 0x11650000, 0, bt_me_fxuwipe_modify_removefrombigin, nullptr,
     &pc_me_fxuwipe_modify_removefrombigin, 0},
};
constexpr int kPageCount = sizeof kPages / sizeof kPages[0];

// Row n: the main pages of the four banks, then their SUB pages; an end row past the last.
PageRecord fxuWipePageRow(int n)
{
    MeCell c;
    if (!MeWalk_Find({2, ME_BANKS, 1, kPageCount,
                      [](const MeCell& c) {
                          // True leaves the page out. Bank index 3 is PGM/PST here, so where 2
                          // keeps a page for that bank's main side alone.
                          const int where = kPages[c.family].where;
                          return !((where == 1 && c.sub) || (where == 2 && (c.sub || c.bank != 3)));
                      }},
                     n, &c))
        return PAGE_ROWS_END;
    const FxuWipePage& p = kPages[c.family];
    // The same offset is applied to the page and its parent, so Remove From Begin of a SUB bank
    // leads back to the Modify page of that SUB bank.
    const PageId offset = c.offset + (c.sub ? ME_SUB_OFFSET : 0);
    PageRowMaker r(p.id + offset);
    r.name(MeBankNames[c.bank]).name("FXU Wipe").names(p.names, 2);
    r.base(p.parent, offset).slot(OBJ_VF, me_frame_vf(c.bank), 6).slot(OBJ_HF, hf_me_fxuwipe, p.tab);
    if (p.kind == 1)
        r.slot(OBJ_DW, p.table);
    else
        r.slot(OBJ_BT, c.sub && p.subTable ? p.subTable : p.table);
    r.slot(OBJ_NB, nb_non);
    // The 1ch pages have no procedure and get no such slot; 2ch and 3ch use the pattern
    // modifier's.
    if (p.proc)
        r.slot(OBJ_PC, p.proc);
    return r.done();
}
}  // namespace

// Eight main pages a bank and PGM/PST's own 1ch page, six SUB pages a bank, and the end mark.
const PageRecord PageRows_MeFxuWipe[] = {PAGE_ROWS16(fxuWipePageRow, 0),
                                         PAGE_ROWS16(fxuWipePageRow, 16),
                                         PAGE_ROWS16(fxuWipePageRow, 32),
                                         PAGE_ROWS4(fxuWipePageRow, 48),
                                         PAGE_ROWS4(fxuWipePageRow, 52),
                                         fxuWipePageRow(56),
                                         fxuWipePageRow(57)};
// 32 + 1 + 24 pages and the end mark make 58 rows, numbered 0 to 57. The check counts array
// entries and not what they hold, so a kPages change needs both the array and this sum adjusted.
static_assert(sizeof PageRows_MeFxuWipe / sizeof PageRows_MeFxuWipe[0] == 4 * 8 + 1 + 4 * 6 + 1,
              "every FXU Wipe page of every bank and SUB bank and the end mark");
