/*
 * Runs the switcher's GPI Input page, its H/L Set page and the GPI Output page. Messages from the
 * switcher arrive as a path and a value; the Take functions parse them into one record per input
 * slot or output port, and the pages draw from those records. Operator choices go back as "put"
 * lines, and the same action tables translate in both directions. How an action message is read
 * depends on the trigger type already held in the record, so trigger types are requested before
 * actions. The input and output pages hand their tables and callbacks to shared page code through
 * family structures, while H/L Set works directly on the input record the list line points at.
 */
#include "pages/swrsetup/gpi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "base/tallyparse.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/gpi_family.h"
#include "pages/setupkit/gpi_hlset.h"
#include "pages/setupkit/gpi_page.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// One record for each port and slot, eight slots to a port, at index (port - 1) * 8 + (slot - 1):
// port 2 slot 3 is entry 10.
SwrGpiInRecord SwrGpiIn[SWRGPI_ENTRIES];
SwrGpiInRecord TmpSwrGpiIn;
// The entry selected on the input page. H/L Set takes its entry from here both when it opens and
// when it closes, so the value must hold while that page is up.
int SwrGpiInNowLine1 = 0;
const KnobDef* SwrGpiInNowKnob = nullptr;
static SwrGpiActCell SwrGpiInAct[SWRGPI_IN_ACTCELLS];
// The High and Low format codes of the converters, two pairs for each entry, reached through
// fcPair. Index 0 of a pair is High and 1 is Low; -1 means nothing has been reported since the
// page opened.
int32_t TrgtSWRFC[SWRGPI_ENTRIES * 2][2];
SwrGpiOutRecord SwrGpiOut[SWRGPI_PORTS];
SwrGpiOutRecord TmpSwrGpiOut;
SwrGpiActCell SwrGpiOutAct[SWRGPI_OUT_ACTCELLS];
// The knob set last created on the output page. outShowKnob compares against it, so it must be
// cleared whenever other knobs may have replaced the set.
const KnobDef* SwrGpiOutNowKnob = nullptr;

// Paths without the LOCAL@ prefix are the switcher's and go into put, add and remove lines. The
// LOCAL@ ones name the panel's own buttons, and hlTally drops them.
#define SWR_GPIIN "Engineering Setup@Switcher@Device Interface@GPI Input"
#define SWR_GPIIN_LOCAL "LOCAL@" SWR_GPIIN
#define SWR_GPIOUT "Engineering Setup@Switcher@Device Interface@GPI Output"
#define SWR_GPIOUT_LOCAL "LOCAL@" SWR_GPIOUT

// The ids 38 and 54 are repeated as plain numbers in inGreyOut and inTallied, which enable and
// disable these two buttons. A changed id has to change there too.
ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput[] = {
    GPI_BANK_BUTTONS("Target", SWR_GPIIN_LOCAL, "Common\n/Setup", "Common/Setup"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), SWR_GPIIN_LOCAL "@Action Set#*"),
    GPI_IN_TRIGGERS(SWR_GPIIN_LOCAL),
    BT_BUTTON(54, "H/L Set", nullptr, BTT_JUMP, BT_GRID(54), SWR_GPIIN_LOCAL "@H/L Set#*"),
    BT_END,
};

ButtonDef bt_engsetup_switcher_deviceinterface_gpioutput[] = {
    GPI_BANK_BUTTONS("Source", SWR_GPIOUT_LOCAL, "Common", "Common"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), SWR_GPIOUT_LOCAL "@Action Set#*"),
    GPI_OUT_TRIGGERS(SWR_GPIOUT_LOCAL),
    BT_BUTTON(54, "Test\nFire", nullptr, BTT_EXECUTE, BT_GRID(54), SWR_GPIOUT_LOCAL "@Test Fire#*"),
    BT_END,
};

GPI_IN_KNOB_SETS(nb_engsetup_switcher_deviceinterface_gpiinput_noreg, nb_engsetup_switcher_deviceinterface_gpiinput_reg,
                 SWRGPI_IN_ACTCELLS, 99);

#define SWR_HL_LOCAL SWR_GPIIN_LOCAL "@H/L Set"
ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset[] = {
    BT_BUTTON(49, "H Set", nullptr, BTT_EXECUTE, BT_GRID(49), SWR_HL_LOCAL "@H Set#*"),
    BT_BUTTON(50, "L Set", nullptr, BTT_EXECUTE, BT_GRID(50), SWR_HL_LOCAL "@L Set#*"),
    BT_END,
};
// Buttons 49 to 52 are common to both converter layouts. hlButtons and hlFcEnable address them by
// number, so the ids must stay consecutive.
#define SWR_HL_FC_BUTTONS                                                                                   \
    BT_BUTTON(49, "H Set", "@Item", BTT_EXECUTE, BT_GRID(49), SWR_HL_LOCAL "@H Set#*"),                    \
        BT_BUTTON(50, "L Set", "@Item", BTT_EXECUTE, BT_GRID(50), SWR_HL_LOCAL "@L Set#*"),                \
        BT_BUTTON(51, "H Set", "@FC Input1-8", BTT_EXECUTE, BT_GRID(51), SWR_HL_LOCAL "@FC1@H Set#*"),     \
        BT_BUTTON(52, "L Set", "@FC Input1-8", BTT_EXECUTE, BT_GRID(52), SWR_HL_LOCAL "@FC1@L Set#*")
ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc[] = {
    SWR_HL_FC_BUTTONS,
    BT_BUTTON(53, "H Set", "@FC Input9-16", BTT_EXECUTE, BT_GRID(53), SWR_HL_LOCAL "@FC2@H Set#*"),
    BT_BUTTON(54, "L Set", "@FC Input9-16", BTT_EXECUTE, BT_GRID(54), SWR_HL_LOCAL "@FC2@L Set#*"),
    BT_END,
};
// The layout for switcher type 256, which shows one converter group and so ends at button 52.
ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e[] = {SWR_HL_FC_BUTTONS, BT_END};
#undef SWR_HL_FC_BUTTONS


// The maximum here is just the list's capacity; hlShow narrows it to the number of items the
// current action really shows.
KnobDef nb_engsetup_switcher_devinterface_gpiinput_hlset[] = {
    NB_ROW(1, "No", NBF_INT, 1, SWRGPI_HL_ITEMS, "Panel@Common@Knob0", 10),
    NB_END,
};

// The first argument is the knob id that outKnobValues, outKnobSet and outKnobOther use. A knob
// keeps its id in every set, so Reg No is 5 even where Pulse Width and Timing are absent.
#define KNOB_PORT NB_ROW(1, "Port", NBF_INT, 1, SWRGPI_PORTS, "Panel@Common@Knob0", 10)
#define KNOB_ACTION NB_ROW(2, "Action", NBF_INT, 1, SWRGPI_OUT_ACTCELLS, "Panel@Common@Knob1", 10)
#define KNOB_WIDTH NB_ROW(3, "Pulse Width", NBF_INT, 1, 60, "Panel@Common@Knob2", 10)
// Positions 1 and 2 are F1 and F2, and position 3 is the "-" timing, which the record and the
// switcher hold as 0.
#define KNOB_TIMING NB_ROW(4, "Timing", NBF_INT, 1, 3, "Panel@Common@Knob3", 10)
#define KNOB_REG NB_ROW(5, "Reg No", NBF_INT, 1, 99, "Panel@Common@Knob4", 10)
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st[] = {KNOB_PORT, KNOB_ACTION, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st_reg[] = {KNOB_PORT, KNOB_ACTION, KNOB_REG, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_noreg[] = {KNOB_PORT, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING,
                                                                   NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_reg[] = {KNOB_PORT, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING,
                                                                 KNOB_REG, NB_END};
// The sets for the _ANY trigger leave out Pulse Width, because outSend sends a width for _RISING
// and _FALLING alone.
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg[] = {KNOB_PORT, KNOB_ACTION, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_reg[] = {KNOB_PORT, KNOB_ACTION, KNOB_TIMING, KNOB_REG,
                                                                     NB_END};
#undef KNOB_PORT
#undef KNOB_ACTION
#undef KNOB_WIDTH
#undef KNOB_TIMING
#undef KNOB_REG

namespace {

bool locked() { return EngSetup_Locked(); }

// The place of the row whose text field is s among the five of a page's triggers or targets.
template <typename Row>
int indexOf(const Row (&rows)[5], const char* const Row::*field, const char* s)
{
    // The first match wins, and the returned place is meaningful: several functions test for place
    // 1 to pick the level or status table.
    for (int i = 0; i < 5; ++i)
        if (SameText(s, rows[i].*field))
            return i;
    return -1;
}

int showActList(SwrGpiActCell* cells, int max, GpiInputAction* table) { return SwrGpi_ShowActList(cells, max, table); }

// "<port>@<slot>" in decimal.
bool portAndSlot(const char* rest, int* p, int* n)
{
    // Each number is limited to seven digits to fit its buffer. The length sum then refuses
    // anything left over: "12@3" gives 2 + 1 + 1 = 4 and passes, while "12@3x" is 5 long and
    // fails.
    char pbuf[8] = "", sbuf[8] = "";
    return rest && sscanf(rest, "%7[0-9]@%7[0-9]", pbuf, sbuf) == 2 && strlen(pbuf) + strlen(sbuf) + 1 == strlen(rest) &&
           tallyparse::number(pbuf, 10, p) && tallyparse::number(sbuf, 10, n);
}

// An action value: exactly four decimal words.
bool fourWords(const char* value, int* w)
{
    EngSetupFields f(value, 4);
    if (!f.ok)
        return false;
    // On a bad word the earlier ones have already been written to w, so a caller must not use w
    // after false.
    for (int i = 0; i < 4; ++i)
        if (!tallyparse::number(f.at(i), 10, &w[i]))
            return false;
    return true;
}

// ================================================================ GPI Input

const char kInRoot[] = SWR_GPIIN;

const SwrGpiTrigger (&kInTriggers)[5] = SwrGpiInTriggers;
// The two action tables of one target: level serves the Level trigger, edge serves the other four.
struct InTarget {
    const char* name;
    GpiInputAction* edge;
    GpiInputAction* level;
};
// The order is relied on by number: places 0 to 2 are M/E-1 to M/E-3, 3 is P/P and 4 is
// Common/Setup. The bank arithmetic in inTallyTable and the loop in inTableFlags depend on it.
const InTarget kInTargets[5] = {
    {"M/E-1", IN_SWR_ME1_notLevel, IN_SWR_ME1_Level}, {"M/E-2", IN_SWR_ME2_notLevel, IN_SWR_ME2_Level},
    {"M/E-3", IN_SWR_ME3_notLevel, IN_SWR_ME3_Level}, {"P/P", IN_SWR_PP_notLevel, IN_SWR_PP_Level},
    {"Common/Setup", IN_SWR_CMN_notLevel, IN_SWR_CMN_Level},
};
enum { kInPP = 3, kInCommon = 4 };
// Codes of the level actions and their High/Low values.
enum { kFormat = 21, kAspect16x9 = 22, kAspect4x3 = 23, kLevelEnable = 24, kSideFlags = 28, kAspect = 999,
       kEnable = 101, kDisable = 102 };

int inTriggerOf(const char* local) { return SwrGpiIn_TriggerOf(local); }
int inTargetOf(const char* name) { return indexOf(kInTargets, &InTarget::name, name); }

int SwrGpiInNowLine2 = 0, SwrGpiInActNum = 0;

GpiInputAction* inTableFor(const char* target, const char* trigger)
{
    // Either name being unknown gives null, so a half-filled selection has no action list.
    const int g = inTargetOf(target), t = inTriggerOf(trigger);
    if (g < 0 || t < 0)
        return nullptr;
    return t == 1 ? kInTargets[g].level : kInTargets[g].edge;
}

// The table an action tally names with the record's trigger.
GpiInputAction* inTallyTable(const char* trigger, int code, int w2, int w3)
{
    // The action message does not carry its trigger, and the same words can belong to different
    // tables. Without a known trigger in the record nothing can be resolved, not even code 0.
    const int t = inTriggerOf(trigger);
    if (t < 0)
        return nullptr;
    // Turns a one-bit bank mask into a place in kInTargets: 1 is P/P, 2 M/E-1, 4 M/E-2 and 8
    // M/E-3. Zero or several bits give -1.
    auto bit = [](int w) { return w == 1 ? kInPP : w == 2 ? 0 : w == 4 ? 1 : w == 8 ? 2 : -1; };
    // True when exactly one of the low eight bits is set.
    const bool bitw3 = w3 == 1 || w3 == 2 || w3 == 4 || w3 == 8 || w3 == 16 || w3 == 32 || w3 == 64 || w3 == 128;
    if (code == 0)
        return IN_SWR_NoAct;
    if (t != 1) {
        // These codes carry a bank number rather than a mask, and 4 to 7 repeat the banks of 0 to
        // 3. With w2 = 6 the bank is M/E-2, the same as for 2.
        if (code >= 1 && code <= 7) {
            const int b = w2 == 0 || w2 == 4 ? kInPP : w2 == 1 || w2 == 5 ? 0 : w2 == 2 || w2 == 6 ? 1 : w2 == 3 || w2 == 7 ? 2 : -1;
            return b < 0 ? nullptr : kInTargets[b].edge;
        }
        if ((code >= 10 && code <= 12) || (code >= 29 && code <= 33))
            return IN_SWR_CMN_notLevel;
        // Here w2 is a mask whose bank bit may sit in the low or the high four bits: 32 / 16 = 2
        // gives M/E-1, just as 2 does. With w2 zero the action belongs to Common/Setup, provided
        // w3 has a single bit.
        if ((code >= 13 && code <= 18) || code == 25) {
            const int b = w2 >= 16 ? bit(w2 / 16) : bit(w2);
            if (w2 == 0 && bitw3)
                return IN_SWR_CMN_notLevel;
            return b < 0 ? nullptr : kInTargets[b].edge;
        }
        return nullptr;
    }
    if (code == kFormat)
        return IN_SWR_CMN_Level;
    // For this code w2 is the polarity, 0 or 1, not a bank, so the target is Common/Setup in both
    // cases.
    if (code == kLevelEnable)
        return w2 == 0 || w2 == 1 ? IN_SWR_CMN_Level : nullptr;
    if (code == kSideFlags) {
        // Side flags use a bank number again: 0 is P/P and 1 to 3 are the M/E banks, so 2 becomes
        // place 1, M/E-2.
        const int b = w2 == 0 ? kInPP : w2 >= 1 && w2 <= 3 ? w2 - 1 : -1;
        return b < 0 ? nullptr : kInTargets[b].level;
    }
    if (code == kAspect) {
        // 255 in w2 marks the Common/Setup aspect action and has to be tested before the mask,
        // where it would match no bank.
        if (w2 == 255 && (w3 == 1 || w3 == 255))
            return IN_SWR_CMN_Level;
        const int b = bit(w2);
        return b < 0 ? nullptr : kInTargets[b].level;
    }
    return nullptr;
}

// Finds the table row for a message, walking up to the end mark of code -1; a null table gives
// null. Format carries its High and Low codes in w2 and w3, and code 24 carries its polarity in
// w2, so those words cannot be compared with a row's target and regkind.
GpiInputAction* inTallyRow(GpiInputAction* table, int code, int w2, int w3)
{
    for (GpiInputAction* r = table; r && r->code != -1; ++r) {
        if (r->code == code && (int)r->target == w2 && (int)r->regkind == w3)
            return r;
        // An aspect message with w3 = 1 is accepted for a row of the same target whatever that
        // row's regkind, as long as the row is shown on this switcher.
        if (code == kAspect && (int)r->target == w2 && ((int)r->regkind == w3 || w3 == 1) && r->shown == 1)
            return r;
        if (code == kLevelEnable && r->code == kLevelEnable && r->shown == 1 && w2 < 2)
            return r;
        if (code == kFormat && r->shown == 1)
            return r;
    }
    return nullptr;
}

// Works back from a table to its target by comparing addresses. A table that belongs to no target,
// or null, gives a single blank, which inTargetOf does not recognise.
const char* inTargetText(const GpiInputAction* table)
{
    for (const InTarget& g : kInTargets)
        if (table && (table == g.edge || table == g.level))
            return g.name;
    return " ";
}

// Keeps Action Set in step with the selected action. Types 512 and 1024 always allow it; on
// another type with dual link it is disabled while Format is selected. In the remaining cases the
// button is left as it was, and on a locked page too.
void inGreyOut()
{
    if (locked())
        return;
    if (SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024) {
        BT_SetDisable(38, 0);
    } else if (isDualProc_DualLink()) {
        const int n = SwrGpiInNowLine2;
        // The line is checked against the number of filled cells before the cell's row is read.
        const bool format = n >= 0 && n < SwrGpiInActNum && SameText(SwrGpiInAct[n].row->name, "Format");
        BT_SetDisable(38, format ? 1 : 0);
    }
}

bool inTrigTally(const char* path, const char* value, int* entry)
{
    // The port comes back counted from 1, with 0 meaning not accepted. The entry reported is the
    // first of the port's eight, so port 3 gives 16.
    const int p = SwrGpiIn_TakeTrigger(SwrGpiIn, SWR_GPIIN, path, value);
    if (p)
        *entry = (p - 1) * 8;
    return p != 0;
}

bool inActTally(const char* path, const char* value, int* entry)
{
    int p = 0, n = 0;
    // The seven fields are the four of the page path, "Action Type", the port and the slot.
    if (SwrGpi_PathFields(path) != 7 || !portAndSlot(tallyparse::after(path, SWR_GPIIN "@Action Type@"), &p, &n))
        return false;
    int w[4];
    // The ranges are checked before any record is touched, so a refused message changes nothing.
    if (!fourWords(value, w) || p < 1 || p > SWRGPI_PORTS || n < 1 || n > 8)
        return false;
    // Remembers which of 22 and 23 came in before both become 999, because that is what tells High
    // from Low further down.
    int aspect = 0;
    if (w[0] == kAspect16x9 || w[0] == kAspect4x3) {
        aspect = w[0];
        w[0] = kAspect;
    }
    // With no action the other words mean nothing; clearing them keeps stray values out of the row
    // search, the name and the register.
    if (w[0] == 0)
        w[1] = w[2] = w[3] = 0;
    *entry = (p - 1) * 8 + (n - 1);
    SwrGpiInRecord& r = SwrGpiIn[*entry];
    // Each step feeds the next: the record's trigger selects the table, the table limits the row
    // search and gives the target, and target, row and register make up the displayed name.
    r.table = inTallyTable(r.trigger, w[0], w[1], w[2]);
    r.action = inTallyRow(r.table, w[0], w[1], w[2]);
    r.reg = w[3];
    snprintf(r.target, sizeof r.target, "%s", r.table == IN_SWR_NoAct ? " " : inTargetText(r.table));
    SwrGpi_ActionName(r.actionText, sizeof r.actionText, r.target, r.action, r.reg);
    // For Format the second and third words are the codes of the High and Low formats.
    if (w[0] == kFormat) {
        r.high = SwrGpiHL_Entry(IN_SWR_HL_Format, w[1], true);
        r.low = SwrGpiHL_Entry(IN_SWR_HL_Format, w[2], true);
    } else if (w[0] == kAspect) {
        if (!r.action) {
            r.high = r.low = nullptr;
        } else if (aspect) {
            // The message names the High aspect and Low is the other one: 22 means High 16:9 and
            // Low 4:3, and 23 the reverse.
            r.high = SwrGpiHL_Entry(IN_SWR_HL_Aspect, aspect, false);
            r.low = SwrGpiHL_Entry(IN_SWR_HL_Aspect, aspect == kAspect16x9 ? kAspect4x3 : kAspect16x9, false);
        }
    } else if (w[0] == kLevelEnable) {
        // Polarity 0 is High Enable with Low Disable, and 1 swaps them. Any other value leaves
        // both sides empty.
        r.high = w[1] == 0 ? SwrGpiHL_Entry(IN_SWR_HL_Set, kEnable, false)
                 : w[1] == 1 ? SwrGpiHL_Entry(IN_SWR_HL_Set, kDisable, false) : nullptr;
        r.low = w[1] == 0 ? SwrGpiHL_Entry(IN_SWR_HL_Set, kDisable, false)
                : w[1] == 1 ? SwrGpiHL_Entry(IN_SWR_HL_Set, kEnable, false) : nullptr;
    }
    return true;
}

// The lines of Action Set once its checks pass: the port's trigger and the entry's action, a
// level action with its High and Low in the words.
void inSend(const SwrGpiInRecord& t, int trig)
{
    // The caller must have made sure that the record has an action and that trig is a valid place
    // in kInTriggers; neither is tested here.
    const GpiInputAction* a = t.action;
    int w[4] = {a->code, (int)a->target, (int)a->regkind, t.reg};
    const int port = atoi(t.port), no = atoi(t.number);
    if (trig == 1) {
        Net_SendCommandFormat("put %s@Trigger Type@%d#%s", kInRoot, port, "Level");
        // Level actions are sent without a register, whatever the record holds.
        w[3] = 0;
        switch (a->code) {
        case 0: break;
        case kFormat:
            // High and Low count as a pair: if either is missing, both go out as code 4.
            w[1] = t.high && t.low ? t.high->code : 4;
            w[2] = t.high && t.low ? t.low->code : 4;
            break;
        case kLevelEnable:
            // Polarity 0 needs High Enable together with Low Disable; every other combination,
            // including a missing side, is sent as 1.
            w[1] = t.high && t.low && t.high->code == kEnable && t.low->code == kDisable ? 0 : 1;
            w[2] = 0;
            break;
        case kSideFlags: break;
        // One code carries the whole pair, so only High is looked at. The target and regkind words
        // stay as taken from the row.
        case kAspect: w[0] = t.high ? t.high->code : kAspect16x9; break;
        default: return;
        }
    } else {
        Net_SendCommandFormat("put %s@Trigger Type@%d#%s", kInRoot, port, kInTriggers[trig].wire);
    }
    Net_SendCommandFormat("put %s@Action Type@%d@%d#%d,%d,%d,%d", kInRoot, port, no, w[0], w[1], w[2], w[3]);
}

// Chooses which of the three H/L Set pages opens. The converter pages are for a Format entry on
// types 64, 128 and 256 outside 3D mode 1; type 256 gets the variant with one converter group.
// Everything else gets the plain page.
void inHLSet()
{
    const int type = SYS_TargetSwrType;
    const int line = LS_GetNowLine(1);
    const bool format = line >= 0 && line < SWRGPI_ENTRIES && SameText(SwrGpiIn[line].actionText, "Format");
    if ((type == 64 || type == 128 || type == 256) && format && SYS_3DMode != 1)
        GL_CreatePage = type == 256 ? SWRGPI_HL_PAGE_FC_E : SWRGPI_HL_PAGE_FC;
    else
        GL_CreatePage = SWRGPI_HL_PAGE;
}

// Called with a verb such as "add" or "remove", so both cover exactly the same paths. Triggers
// come first because inActTally resolves an action with the trigger already stored.
void inSubscriptions(const char* verb)
{
    for (int p = 1; p <= SWRGPI_PORTS; ++p)
        Net_SendCommandFormat("%s %s@Trigger Type@%d", verb, kInRoot, p);
    for (int p = 1; p <= SWRGPI_PORTS; ++p)
        for (int n = 1; n <= 8; ++n)
            Net_SendCommandFormat("%s %s@Action Type@%d@%d", verb, kInRoot, p, n);
}

// Adapts the action tables to the switcher type by setting their shown flags, which inTallyRow
// also reads for its looser matches. The loop stops before Common/Setup. Side Flags rows follow
// the type, and the edge rows beginning with "Sub " are hidden on every type.
void inTableFlags()
{
    const int type = SYS_TargetSwrType;
    const bool sideFlags = type == 16 || type == 32 || type == 64 || type == 128 || type == 512 || type == 1024;
    for (int g = 0; g < 4; ++g) {
        for (GpiInputAction* r = kInTargets[g].level; r->code != -1; ++r)
            if (strstr(r->name, "Side Flags"))
                r->shown = sideFlags ? 1 : 0;
        for (GpiInputAction* r = kInTargets[g].edge; r->code != -1; ++r)
            if (strncmp(r->name, "Sub ", 4) == 0)
                r->shown = 0;
    }
}

bool inTake(const char* path, const char* value, int* first, int* count, bool* trigger)
{
    // A trigger type concerns a whole port, so it reports eight entries, while an action reports
    // one.
    if (!SwrGpiIn_Take(path, value, first, trigger))
        return false;
    *count = *trigger ? 8 : 1;
    return true;
}

// Declared ahead because inTallied needs the family, and the family in turn holds a pointer to
// inTallied.
extern const GpiInFamily kInFamily;

// A trigger type marks its port's entries with No Operation; the Action Set state follows the
// tally before the edited entry reloads, and H/L Set the trigger reported.
void inTallied(int first, int count, bool affected, bool trigger, const char* value)
{
    // The loop runs for trigger messages alone: one for port 2 marks rows 8 to 15.
    for (int i = first; trigger && i < first + count; ++i)
        LS_SetStatus(1, 2, i, SameText(value, "No Operation") ? 1 : 0);
    inGreyOut();
    if (affected) {
        GpiIn_Load(kInFamily, SwrGpiInNowLine1);
        // High and Low values have a meaning for the Level trigger only, so H/L Set is closed for
        // the others.
        if (trigger)
            BT_SetDisable(54, SameText(value, "Level") ? 0 : 1);
    }
}

const char* inRootText() { return kInRoot; }
const char* inLocalText() { return SWR_GPIIN_LOCAL; }

// The members are filled by position, so the order here must follow the declaration of
// GpiInFamily. The lambdas capture nothing, which lets them serve as plain function pointers.
const GpiInFamily kInFamily = {
    SwrGpiIn, &TmpSwrGpiIn, SWRGPI_PORTS, SwrGpiInAct, SWRGPI_IN_ACTCELLS, &SwrGpiInActNum, &SwrGpiInNowLine2,
    [] { return &SwrGpiInNowLine1; }, SWRGPI_IN_ACTCELLS - 2, nb_engsetup_switcher_deviceinterface_gpiinput_noreg,
    nb_engsetup_switcher_deviceinterface_gpiinput_reg, &SwrGpiInNowKnob, 99, inRootText, inLocalText, GPI_MATCH_PATH,
    inRootText, [](const char* name) { return inTargetOf(name) >= 0; }, inTableFor, inTake, inSend, inGreyOut,
    inSubscriptions, inTableFlags, nullptr, inTallied, nullptr, {"@H/L Set", GPI_MATCH_PATH, [](const char*) { inHLSet(); }},
    false, false, false, true, false};

int inProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiIn_Proc(kInFamily, type, ax, bx); }
int inCreate(int on) { return GpiIn_Create(kInFamily, on); }

// ================================================================ GPI Input H/L Set

const char kHLLocal[] = SWR_GPIIN_LOCAL "@H/L Set";
const char kFcRoot[] = "Engineering Setup@Switcher@Device Interface@FC Format Assign";
const char kFcSignalFormat[] = "read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format";
const char kUnset[] = " ----- ";
// Row 0 is the switcher itself and rows 1 and 2 are the converter groups, so a group number is
// also its row number in lists 2 and 3.
const char* const kHLRowNames[3] = {"SWR", "FC Input1-8", "FC Input9-16"};
enum { kFrameDelay = 20 };

// Points into SwrGpiIn itself, not at the edit copy, and subtracting SwrGpiIn from it gives the
// entry number. It is null while the page is closed or has no usable entry.
SwrGpiInRecord* TrgtSwrGpiIn = nullptr;
SwrGpiHLCell SwrGpiInHLList4[SWRGPI_HL_ITEMS];
// The number of items in list 4, its selected line, and the action code the list was last built
// for.
int SwrGpiInHLActNum = 0, hlLine4 = 0, hlCode = 0;
// Tells which variant is open. Both share hlProc and its callbacks, so the create function must
// set this before anything else runs.
bool hlFc = false;
GpiHLHeader SwrH_L_header[2] = {{150, 100, 133, 237}, {250, 100, 133, 337}};
int SwrH_L_hight = 64;
// Asks hlTick for one redraw of the header boxes after the row labels have been written.
bool SwrHLDraw = false;

bool type256() { return SYS_TargetSwrType == 256; }
// True where Frame Delay can be used: a second converter board on one of these types. Type 256 is
// not among them, which is why hlFcEnable may address buttons up to 54.
bool fcDelayType()
{
    const int t = SYS_TargetSwrType;
    return isFCBoardExist(2) && (t == 64 || t == 128 || t == 512 || t == 1024);
}
bool hlLine() { return SwrGpiInNowLine1 >= 0 && SwrGpiInNowLine1 < SWRGPI_ENTRIES; }
// The actions that have High and Low items to choose from. Side flags are a level action too, but
// their values are fixed.
bool levelCode(int c) { return c == kFormat || c == kAspect || c == kLevelEnable; }
// The two groups of an entry lie next to each other: entry 10 has its group 1 pair at 20 and its
// group 2 pair at 21.
int32_t* fcPair(int entry, int group) { return TrgtSWRFC[entry * 2 + group - 1]; }

// The Format items whose showing follows the switcher.
const SwrGpiHLRule kHLFormatRules[] = {
    {"480i/59.94", SWRGPI_HL_NOT_SMALL},    {"576i/50", SWRGPI_HL_NOT_SMALL},       {"1080PsF/25", SWRGPI_HL_NOT_SMALL},
    {"1080PsF/29.97", SWRGPI_HL_NOT_SMALL}, {"1080i/60", SWRGPI_HL_NOT_SMALL},      {"1080PsF/24", SWRGPI_HL_NOT_SMALL},
    {"1080PsF/30", SWRGPI_HL_NOT_SMALL},    {"1080P/50", SWRGPI_HL_ALWAYS},         {"1080P/59.94", SWRGPI_HL_ALWAYS},
    {"Frame Delay", SWRGPI_HL_WITH_FC2},    {nullptr, SWRGPI_HL_ALWAYS},
};
const SwrGpiHLTables kHLTables = {kFormat, kAspect, kLevelEnable, IN_SWR_HL_Format,
                                  IN_SWR_HL_Aspect, IN_SWR_HL_Set, kHLFormatRules};

GpiFormatEntry* hlTable(int code) { return SwrGpiHL_Table(kHLTables, code); }

void hlButtons(bool on)
{
    // The last button depends on the layout: 50 on the plain page, 52 for type 256 and 54 on the
    // full converter page. A locked page keeps them disabled whatever is asked.
    const int last = hlFc ? (type256() ? 52 : 54) : 50;
    for (int id = 49; id <= last; ++id)
        BT_SetDisable(id, on && !locked() ? 0 : 1);
}

void hlList23()
{
    // A list with no items means the action has no High and Low, so the cells are left alone.
    if (!SwrGpiInHLActNum || !TrgtSwrGpiIn)
        return;
    SwrGpiHL_ShowCells(TrgtSwrGpiIn->high, TrgtSwrGpiIn->low);
}

void hlFcRows()
{
    if (!TrgtSwrGpiIn)
        return;
    const int entry = (int)(TrgtSwrGpiIn - SwrGpiIn);
    for (int g = 1; g <= (type256() ? 1 : 2); ++g) {
        const int32_t* pair = fcPair(entry, g);
        const GpiFormatEntry* e[2] = {nullptr, nullptr};
        // Codes outside 0 to 11, including the initial -1, have no format name here and show as
        // dashes.
        for (int k = 0; k < 2; ++k)
            if (pair[k] >= 0 && pair[k] <= 11)
                e[k] = SwrGpiHL_Entry(IN_SWR_HL_Format, pair[k], false);
        // A second pass is needed because the mark on either cell depends on both entries. Status
        // 2 is given when both are known and equal, that is, when High and Low would make no
        // difference.
        for (int k = 0; k < 2; ++k) {
            LS_SetData(2 + k, 1, g, e[k] ? e[k]->name : kUnset);
            LS_SetStatus(2 + k, 1, g, e[k] && e[0] && e[1] && pair[0] == pair[1] ? 2 : 0);
        }
    }
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// Marks the label column, where hlFcRows marks the value column. It reads the entry without a
// test, so the callers must have one set.
void hlFcMarks()
{
    if (locked()) {
        hlButtons(false);
        return;
    }
    const int entry = (int)(TrgtSwrGpiIn - SwrGpiIn);
    for (int g = 1; g <= (type256() ? 1 : 2); ++g) {
        const int32_t* pair = fcPair(entry, g);
        for (int k = 0; k < 2; ++k)
            LS_SetStatus(2 + k, 0, g, pair[0] == pair[1] ? 2 : 0);
    }
}

void hlRowLabels()
{
    const int rows = type256() ? 2 : 3;
    for (int l = 2; l <= 3; ++l) {
        for (int r = 0; r < rows; ++r)
            LS_SetData(l, 0, r, kHLRowNames[r]);
        LS_SetNData(l, rows);
    }
    // The new labels call for the boxes to be redrawn, which hlTick does on its next run.
    SwrHLDraw = true;
}

void hlSelect4(int r)
{
    hlLine4 = r;
    SwrGpiHL_SelectItem(r, SwrGpiInHLActNum);
}

// The entry again: list 1, the item list of its action, the buttons, the knob and the values.
void hlShow(bool keepLine)
{
    SwrGpiInRecord& t = *TrgtSwrGpiIn;
    SwrGpiHL_ShowEntry(t);
    // An entry that has lost its action is treated as code 0.
    const int code = t.action ? t.action->code : 0;
    if (hlFc) {
        hlRowLabels();
    } else {
        LS_SetData(2, 0, 0, "H");
        LS_SetData(3, 0, 0, "L");
        LS_SetNData(2, 1);
        LS_SetNData(3, 1);
    }
    GpiFormatEntry* table = hlTable(code);
    // The item count has to be set before the steps below: the knob range, the line selection and
    // hlList23 all rely on it.
    SwrGpiInHLActNum = SwrGpiHL_ShowItems(SwrGpiInHLList4, SWRGPI_HL_ITEMS, table);
    if (table)
        NB_Create((void*)nb_engsetup_switcher_devinterface_gpiinput_hlset, "");
    else
        NB_CreateBlank();
    hlButtons(true);
    // With an empty list the range would run from 1 to 0, so it is left untouched.
    if (SwrGpiInHLActNum)
        NB_SetMinMax(1, 1, SwrGpiInHLActNum);
    // The line survives a refresh only while the action is the same, since another action brings
    // other items. The comparison must come before hlCode takes the new code.
    hlSelect4(keepLine && code == hlCode ? hlLine4 : 0);
    hlCode = code;
    hlList23();
}

void hlClear()
{
    SwrGpiHL_ClearLists();
    SwrGpiInHLActNum = 0;
    hlButtons(false);
    NB_CreateBlank();
}

// Sends the four action words for the shown entry, whose port and slot are kept as text. The entry
// must be set.
void hlPut(int a, int b, int c, int d)
{
    Net_SendCommandFormat("put %s@Action Type@%s@%s#%d,%d,%d,%d", kInRoot, TrgtSwrGpiIn->port, TrgtSwrGpiIn->number,
                          a, b, c, d);
}

// The item of list 4's line, or null when the line, the entry or its action is missing.
GpiFormatEntry* hlItem()
{
    if (!TrgtSwrGpiIn || !TrgtSwrGpiIn->action || hlLine4 < 0 || hlLine4 >= SwrGpiInHLActNum)
        return nullptr;
    return SwrGpiInHLList4[hlLine4].item;
}

void hlSet(bool high)
{
    GpiFormatEntry* e = hlItem();
    if (!e)
        return;
    SwrGpiInRecord& t = *TrgtSwrGpiIn;
    const GpiInputAction* a = t.action;
    switch (a->code) {
    // Format is stored in the record and shown at once, and a side not chosen yet is sent as code
    // 4. The other two actions leave the record alone until the switcher reports the change.
    case kFormat:
        (high ? t.high : t.low) = e;
        hlPut(kFormat, t.high ? t.high->code : 4, t.low ? t.low->code : 4, 0);
        hlList23();
        break;
    case kAspect:
        // One code expresses both sides, so setting one side also decides the other. L Set on 16:9
        // sends 23, meaning High 4:3 and Low 16:9; L Set on 4:3 sends 22.
        hlPut((high ? e->code == kAspect16x9 : e->code == kAspect4x3) ? kAspect16x9 : kAspect4x3, (int)a->target,
              (int)a->regkind, 0);
        break;
    // High Disable and Low Enable are the same polarity, 1; the opposite choices send 0. This
    // mirrors how inActTally reads the word.
    case kLevelEnable: hlPut(kLevelEnable, (high ? e->code == kDisable : e->code == kEnable) ? 1 : 0, 0, 0); break;
    default: break;
    }
}

void hlFcEnable(int r)
{
    // Besides a valid item, both switcher formats must be known, because the Frame Delay case
    // below reads their codes.
    if (locked() || !fcDelayType() || !TrgtSwrGpiIn || !TrgtSwrGpiIn->high || !TrgtSwrGpiIn->low || r < 0 ||
        r >= SwrGpiInHLActNum || !SwrGpiInHLList4[r].item)
        return;
    if (SwrGpiInHLList4[r].item->code == kFrameDelay) {
        // Frame Delay can be assigned to the second converter group alone, and there only on a
        // side whose switcher format has code 3 or 4.
        for (int id = 49; id <= 52; ++id)
            BT_SetDisable(id, 1);
        const auto near = [](const GpiFormatEntry* e) { return e->code == 3 || e->code == 4; };
        BT_SetDisable(53, near(TrgtSwrGpiIn->high) ? 0 : 1);
        BT_SetDisable(54, near(TrgtSwrGpiIn->low) ? 0 : 1);
    } else {
        for (int id = 49; id <= 54; ++id)
            BT_SetDisable(id, 0);
    }
}

void hlFcSet(const char* path)
{
    // The side is taken from the button path. A path with neither side skips the setting and goes
    // straight to the signal format request at the end.
    const bool h = strstr(path, "@H Set") != nullptr, l = strstr(path, "@L Set") != nullptr;
    GpiFormatEntry* e = h || l ? hlItem() : nullptr;
    if (e) {
        const int group = strstr(path, "@FC2") && !strstr(path, "@FC1") ? 2 : 1;
        int32_t* pair = fcPair((int)(TrgtSwrGpiIn - SwrGpiIn), group);
        int code = e->code;
        const GpiFormatEntry* mine = h ? TrgtSwrGpiIn->high : TrgtSwrGpiIn->low;
        // Frame Delay is not sent as 20 to group 2: it becomes the switcher's own format on that
        // side, so with High at code 3 the H Set button sends 3.
        if (group == 2 && fcDelayType() && code == kFrameDelay && mine && (mine->code == 3 || mine->code == 4))
            code = mine->code;
        // The side not being set must still be sent, and an unknown one goes out as 4. H Set with
        // code 7 while Low is -1 sends "7,4", but the stored Low stays -1 until the switcher
        // reports it.
        const auto orFour = [](int32_t c) { return c > 11 || c < 0 ? 4 : c; };
        pair[h ? 0 : 1] = code;
        Net_SendCommandFormat("put %s@FC%d@%s@%s#%d,%d", kFcRoot, group, TrgtSwrGpiIn->port, TrgtSwrGpiIn->number,
                              h ? code : orFour(pair[0]), h ? orFour(pair[1]) : code);
        hlFcRows();
    } else if (h || l) {
        return;
    }
    if (fcDelayType() || !(h || l))
        Net_SendCommandFormat("%s", kFcSignalFormat);
}

// "Engineering Setup@Switcher@Device Interface@FC Format Assign@FC<g>@<p>@<n>".
bool hlFcTally(const char* path, const char* value)
{
    // From here the path holds just five characters, as in "2@3@5": the group at offset 0, the
    // port at 2 and the slot at 4. The length test means single digits only.
    const size_t base = strlen(kFcRoot) + 3;  // the 63 characters up to "FC"
    if (strncmp(path, kFcRoot, strlen(kFcRoot)) != 0 || strncmp(path + strlen(kFcRoot), "@FC", 3) != 0 ||
        strlen(path) != base + 5 || path[base + 1] != '@' || path[base + 3] != '@')
        return false;
    const int g = path[base] - '0', p = path[base + 2] - '0', n = path[base + 4] - '0';
    EngSetupFields f(value, 2);
    int hi = 0, lo = 0;
    // The path belongs to this page, so the answer is true even when a number is out of range or
    // the value is malformed; nothing is stored then.
    if (g < 1 || g > 2 || p < 1 || p > 8 || n < 1 || n > 8 || !f.ok || !tallyparse::number(f.at(0), 10, &hi) ||
        !tallyparse::number(f.at(1), 10, &lo))
        return true;
    const int entry = (p - 1) * 8 + (n - 1);
    fcPair(entry, g)[0] = hi;
    fcPair(entry, g)[1] = lo;
    // Pairs of other entries are stored as well, but the rows are redrawn for the shown entry
    // alone.
    if (TrgtSwrGpiIn && entry == TrgtSwrGpiIn - SwrGpiIn)
        hlFcRows();
    return true;
}

void hlSubscriptions(const char* verb)
{
    Net_SendCommandFormat("%s %s@Trigger Type@%s", verb, kInRoot, TrgtSwrGpiIn->port);
    Net_SendCommandFormat("%s %s@Action Type@%s@%s", verb, kInRoot, TrgtSwrGpiIn->port, TrgtSwrGpiIn->number);
}
// Covers 2 groups of 8 ports with 8 slots, 128 paths, not just the shown entry.
void hlFcSubscriptions(const char* verb)
{
    for (int g = 1; g <= 2; ++g)
        for (int p = 1; p <= 8; ++p)
            for (int n = 1; n <= 8; ++n)
                Net_SendCommandFormat("%s %s@FC%d@%d@%d", verb, kFcRoot, g, p, n);
}

int hlCreateWith(int on, bool fc)
{
    hlFc = fc;
    if (!on) {
        if (hlLine()) {
            // The entry is looked up again because hlSubscriptions takes the port and slot from
            // it. The selected line must therefore be the one the page was opened with, or the
            // wrong paths would be removed.
            TrgtSwrGpiIn = &SwrGpiIn[SwrGpiInNowLine1];
            hlSubscriptions("remove");
            if (fc)
                hlFcSubscriptions("remove");
        }
        TrgtSwrGpiIn = nullptr;
        return 1;
    }
    // The buttons stay disabled until hlShow finds something to set, which also covers the early
    // returns below.
    for (int id = 49; id <= (fc ? 54 : 50); ++id)
        BT_SetDisable(id, 1);
    TrgtSwrGpiIn = nullptr;
    SwrGpiInHLActNum = 0;
    hlLine4 = 0;
    if (!hlLine())
        return 0;
    if (fc) {
        // Type 256 has one row fewer, so both boxes are 22 lower in height. Both cases are written
        // out because the values persist from one visit to the next.
        SwrH_L_header[0].bottom = type256() ? 215 : 237;
        SwrH_L_header[1].bottom = type256() ? 315 : 337;
        SwrH_L_hight = type256() ? 42 : 64;
    }
    SwrGpiInRecord& t = SwrGpiIn[SwrGpiInNowLine1];
    if (!t.action)
        return 0;
    TrgtSwrGpiIn = &t;
    const int code = t.action->code;
    hlCode = code;
    if (fc) {
        GpiHL_DrawBoxes(SwrH_L_header, SwrH_L_hight);
        hlShow(false);
        hlFcMarks();
    } else if (levelCode(code)) {
        hlShow(false);
    } else {
        LS_SetData(1, 0, 0, t.port);
        LS_SetData(1, 1, 0, t.number);
        LS_SetData(1, 2, 0, t.actionText);
        LS_SetNData(1, 1);
        // Side flags have fixed values, High Off and Low On. hlShow is not called for them, so the
        // H Set and L Set buttons remain disabled.
        if (code == kSideFlags) {
            LS_SetData(2, 0, 0, "H");
            LS_SetData(2, 1, 0, "Off");
            LS_SetData(3, 0, 0, "L");
            LS_SetData(3, 1, 0, "On");
            LS_SetNData(2, 1);
            LS_SetNData(3, 1);
        }
    }
    hlSubscriptions("add");
    if (fc) {
        hlFcSubscriptions("add");
        // Values from an earlier visit are dropped, and the rows show dashes until the switcher
        // reports the pairs again.
        for (auto& pair : TrgtSWRFC)
            pair[0] = pair[1] = -1;
        hlFcRows();
    }
    return 0;
}
int hlCreate(int on) { return hlCreateWith(on, false); }
int hlFcCreate(int on) { return hlCreateWith(on, true); }

void hlTally(const char* path, const char* value)
{
    // Side flags show fixed text and an entry without an action shows nothing, so neither needs
    // updating.
    if (!TrgtSwrGpiIn || !TrgtSwrGpiIn->action || TrgtSwrGpiIn->action->code == kSideFlags)
        return;
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    // The converter assignments lie beside GPI Input in the path tree, so the converter page has
    // to accept the wider root.
    if (!strstr(path, hlFc ? "Engineering Setup@Switcher@Device Interface" : kInRoot))
        return;
    int entry = -1;
    bool trigger = false;
    // This updates the record whichever entry the message names; the test below then decides
    // whether the page must change. A trigger message concerns the whole port, so entries 8 and 10
    // count as the same one there.
    if (SwrGpiIn_Take(path, value, &entry, &trigger)) {
        const int mine = (int)(TrgtSwrGpiIn - SwrGpiIn);
        if (trigger ? entry / 8 != mine / 8 : entry != mine)
            return;
        // The action is read again because the call above may just have replaced it or set it to
        // null.
        const GpiInputAction* a = TrgtSwrGpiIn->action;
        if (!a) {
            hlClear();
            return;
        }
        if (levelCode(a->code)) {
            hlShow(true);
            if (hlFc) {
                GpiHL_DrawBoxes(SwrH_L_header, SwrH_L_hight);
                hlFcMarks();
                hlFcRows();
            }
        } else {
            hlClear();
        }
        return;
    }
    if (hlFc)
        hlFcTally(path, value);
}

void hlTick()
{
    if (hlFc && SwrHLDraw) {
        GpiHL_UpdateBoxes(SwrH_L_header);
        SwrHLDraw = false;
    }
}

void hlListTouched(int list, int row)
{
    if (list == 4 && row >= 0 && row < SwrGpiInHLActNum) {
        hlLine4 = row;
        // The knob counts from 1 while the list counts from 0.
        NB_SetVar(1, hlLine4 + 1);
        if (hlFc)
            hlFcEnable(hlLine4);
    }
}

void hlKnobTurned(int v)
{
    if (v >= 1 && v <= SwrGpiInHLActNum) {
        hlSelect4(v - 1);
        if (hlFc)
            hlFcEnable(hlLine4);
    }
}

bool hlNoEntry() { return !TrgtSwrGpiIn; }
// A format converter's H Set or L Set: the plain page has none.
void hlFcButton(const char* path)
{
    if (hlFc)
        hlFcSet(path);
}
void hlHigh(const char*) { hlSet(true); }
void hlLow(const char*) { hlSet(false); }

// The plain and converter buttons cannot be confused: a converter path has "@FC1" or "@FC2"
// between "@H/L Set" and "@H Set", so it does not contain "@H/L Set@H Set".
const GpiHLKind kHLPage = {kHLLocal, nullptr, hlTick, hlTally, hlListTouched, hlKnobTurned, nullptr, hlNoEntry,
                           {{"@FC1@", GPI_MATCH_BEGINS, hlFcButton},
                            {"@FC2@", GPI_MATCH_BEGINS, hlFcButton},
                            {"@H/L Set@H Set", GPI_MATCH_HOLDS, hlHigh},
                            {"@H/L Set@L Set", GPI_MATCH_HOLDS, hlLow}}};

int hlProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiHL_Proc(kHLPage, type, ax, bx); }

// ================================================================ GPI Output

const char kOutRoot[] = SWR_GPIOUT;
const char kOutSource[] = SWR_GPIOUT_LOCAL "@Source";
const char kOutTrigger[] = SWR_GPIOUT_LOCAL "@Trigger Type";
const char* const kTimingText[3] = {"-", "F1", "F2"};

struct OutTrigger {
    const char* local;
    const char* wire;
};
// The local text is both the button name and what the record stores; the wire text is what the
// switcher sends and expects. Place 1, Status, selects the status tables.
const OutTrigger kOutTriggers[5] = {
    {"NOP", "No Operation"}, {"Status", "Tally"}, {"_RISING", "Positive Pulse"},
    {"_FALLING", "Negative Pulse"}, {"_ANY", "Toggle"},
};
struct OutSource {
    const char* name;
    GpiInputAction* edge;
    GpiInputAction* status;
};
// The order matters as on the input side. Common has no edge actions, so its edge entry is the
// shared no-action table, which outSourceText must take into account.
const OutSource kOutSources[5] = {
    {"M/E-1", OUT_SWR_ME1_notStatus, OUT_SWR_ME1_Status}, {"M/E-2", OUT_SWR_ME2_notStatus, OUT_SWR_ME2_Status},
    {"M/E-3", OUT_SWR_ME3_notStatus, OUT_SWR_ME3_Status}, {"P/P", OUT_SWR_PP_notStatus, OUT_SWR_PP_Status},
    {"Common", OUT_SWR_NoAct, OUT_SWR_CMN_Status},
};

int outTriggerOf(const char* local) { return indexOf(kOutTriggers, &OutTrigger::local, local); }
int outSourceOf(const char* name) { return indexOf(kOutSources, &OutSource::name, name); }
// The three triggers that have a timing; the narrower edge below covers the two that also have a
// width.
bool pulse(const char* trigger)
{
    return SameText(trigger, "_RISING") || SameText(trigger, "_FALLING") || SameText(trigger, "_ANY");
}
bool edge(const char* trigger) { return SameText(trigger, "_RISING") || SameText(trigger, "_FALLING"); }

// The table of a source for a trigger: none when either is not one of the page's.
GpiInputAction* outTableFor(const char* source, const char* trigger)
{
    const int s = outSourceOf(source), t = outTriggerOf(trigger);
    if (s < 0 || t < 0)
        return nullptr;
    return t == 1 ? kOutSources[s].status : kOutSources[s].edge;
}

// The table an action tally names with the record's trigger.
GpiInputAction* outTallyTable(const char* trigger, int code, int word2)
{
    const int t = outTriggerOf(trigger);
    if (t < 0)
        return nullptr;
    // Two ways of naming a bank are in use: bank takes a number, 0 for P/P and 1 to 3 for the M/E
    // banks, while bit takes a one-bit mask. Word 2 is therefore M/E-2 to the first and M/E-1 to
    // the second.
    auto bank = [](int w, bool status) -> GpiInputAction* {
        const int s = w == 0 ? 3 : w >= 1 && w <= 3 ? w - 1 : -1;
        return s < 0 ? nullptr : status ? kOutSources[s].status : kOutSources[s].edge;
    };
    auto bit = [](int w) -> GpiInputAction* {
        const int s = w == 1 ? 3 : w == 2 ? 0 : w == 4 ? 1 : w == 8 ? 2 : -1;
        return s < 0 ? nullptr : kOutSources[s].edge;
    };
    if (code == 0)
        return OUT_SWR_NoAct;
    // The status trigger has its own codes, so it must be handled before the ranges below.
    if (t == 1) {
        if (code == 8)
            return bank(word2, true);
        return (code == 19 || code == 20) && word2 == 0 ? OUT_SWR_CMN_Status : nullptr;
    }
    if (code >= 1 && code <= 5)
        return bank(word2, false);
    if (code == 6 || code == 7)
        return word2 == 0 ? OUT_SWR_PP_notStatus : nullptr;
    if (code >= 14 && code <= 18)
        return bit(word2);
    return nullptr;
}

const char* outSourceText(const GpiInputAction* table)
{
    for (const OutSource& s : kOutSources)
        if (table && table != OUT_SWR_NoAct && (table == s.edge || table == s.status))
            return s.name;
    return " ";
}

// An output without a report: no pulse width and the timing unknown.
void resetOut(SwrGpiOutRecord& r)
{
    // Both values make outNeeds ask for the setting: a width of 0 and a timing above 2 count as
    // missing.
    snprintf(r.width, sizeof r.width, "0");
    r.timing = 255;
}

int SwrGpiOutNowLine2 = 0, SwrGpiOutActNum = 0;

void outRow(int i)
{
    const SwrGpiOutRecord& r = SwrGpiOut[i];
    LS_SetData(1, 0, i, r.port);
    LS_SetData(1, 1, i, r.actionText);
    const bool known = outTriggerOf(r.trigger) >= 0;
    LS_SetData(1, 2, i, known ? r.trigger : " ");
    // The timing is checked against the three texts before it is used as an index, since 255 means
    // unknown.
    LS_SetData(1, 3, i, known && pulse(r.trigger) && r.timing >= 0 && r.timing <= 2 ? kTimingText[r.timing] : " ");
    LS_SetData(1, 4, i, known && edge(r.trigger) ? r.width : " ");
    LS_SetStatus(1, 1, i, SameText(r.trigger, "NOP") ? 1 : 0);
}

void outLight()
{
    EngSetup_Light(kOutSource, TmpSwrGpiOut.source);
    EngSetup_Light(kOutTrigger, TmpSwrGpiOut.trigger);
}

void outShowKnob(const KnobDef* set)
{
    // Creating a set again would be needless work on every refresh, so it is done only when the
    // set changes.
    if (set != SwrGpiOutNowKnob) {
        NB_Create((void*)set, "");
        SwrGpiOutNowKnob = set;
    }
}

void outKnobSet(int n)
{
    if (n > SWRGPI_OUT_ACTCELLS - 1)
        return;
    if (!locked()) {
        // A line outside the filled cells gives no row, and the full set without Reg No is shown.
        const GpiInputAction* row = n >= 0 && n < SwrGpiOutActNum ? SwrGpiOutAct[n].row : nullptr;
        const bool reg = SwrGpi_RegMax(row) > 0;
        const char* t = TmpSwrGpiOut.trigger;
        if (!row)
            outShowKnob(nb_engsetup_switcher_deviceinterface_gpioutput_noreg);
        else if (edge(t))
            outShowKnob(reg ? nb_engsetup_switcher_deviceinterface_gpioutput_reg
                            : nb_engsetup_switcher_deviceinterface_gpioutput_noreg);
        else if (SameText(t, "_ANY"))
            outShowKnob(reg ? nb_engsetup_switcher_deviceinterface_gpioutput_any_reg
                            : nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg);
        else
            outShowKnob(SameText(t, "NOP") && reg ? nb_engsetup_switcher_deviceinterface_gpioutput_st_reg
                                            : nb_engsetup_switcher_deviceinterface_gpioutput_st);
        // The register limit belongs to the selected action, and it can only be set once the set
        // with knob 5 has been created.
        if (reg)
            NB_SetMinMax(5, 1, SwrGpi_RegMax(row));
    }
    // An empty list still gets the range 1 to 1.
    NB_SetMinMax(2, 1, SwrGpiOutActNum > 0 ? SwrGpiOutActNum : 1);
}

int outNowLine1() { return LS_GetNowLine(1); }

void outKnobValues()
{
    const int line = outNowLine1();
    NB_SetVar(1, line + 1);
    SwrGpiOutNowLine2 >= 0 ? NB_SetVar(2, SwrGpiOutNowLine2 + 1) : NB_InvalidVar(2);
    // A locked page shows the port and action alone, so the remaining knobs are not touched.
    if (locked())
        return;
    const int width = atoi(TmpSwrGpiOut.width);
    width > 0 ? NB_SetVar(3, width) : NB_InvalidVar(3);
    // The reverse of outKnobOther: timing 0 sits at knob position 3, and anything beyond 2, such
    // as 255, leaves the knob without a value.
    const int t = TmpSwrGpiOut.timing;
    if (t == 1 || t == 2)
        NB_SetVar(4, t);
    else if (t == 0)
        NB_SetVar(4, 3);
    else
        NB_InvalidVar(4);
    const int reg = TmpSwrGpiOut.reg;
    reg >= 1 && reg <= 99 ? NB_SetVar(5, reg) : NB_InvalidVar(5);
}

bool outTrigTally(const char* path, const char* value, int* port)
{
    if (SwrGpi_PathFields(path) != 6)
        return false;
    const int p = SwrGpi_NumberAfter(path, SWR_GPIOUT "@Trigger Type@");
    // The value is the trigger text, then the width and timing in hex: "Positive Pulse,0x0A,0x01"
    // gives _RISING, width 10 and timing F1.
    EngSetupFields f(value, 3);
    if (p < 1 || p > SWRGPI_PORTS || !f.ok)
        return false;
    long width = 0, timing = 0;
    if (!GpiAction_ParseHex(f.at(1), &width) || !GpiAction_ParseHex(f.at(2), &timing))
        return false;
    SwrGpiOutRecord& r = SwrGpiOut[p - 1];
    // A trigger text that matches none of the five leaves the stored trigger unchanged.
    for (const OutTrigger& t : kOutTriggers)
        if (SameText(f.at(0), t.wire))
            snprintf(r.trigger, sizeof r.trigger, "%s", t.local);
    if (width == 0)
        snprintf(r.width, sizeof r.width, " ");
    else
        snprintf(r.width, sizeof r.width, "%ld", width & 0xFF);
    r.timing = (int32_t)(timing & 0xFF);
    *port = p - 1;
    return true;
}

bool outActTally(const char* path, const char* value, int* port)
{
    int p = 0, slot = 0, w[4];
    if (SwrGpi_PathFields(path) != 7 || !portAndSlot(tallyparse::after(path, SWR_GPIOUT "@Action Type@"), &p, &slot) ||
        !fourWords(value, w) || p < 1 || p > SWRGPI_PORTS || slot < 1 || slot > 8)
        return false;
    // Without an action the remaining words are cleared, so they cannot spoil the row search.
    if (w[0] == 0)
        w[1] = w[2] = w[3] = 0;
    SwrGpiOutRecord& r = SwrGpiOut[p - 1];
    r.table = outTallyTable(r.trigger, w[0], w[1]);
    r.action = nullptr;
    // The row must match all three words and be shown on this switcher; otherwise the port keeps a
    // table but no action.
    for (GpiInputAction* a = r.table; a && a->code != -1; ++a)
        if (a->code == w[0] && (int)a->target == w[1] && (int)a->regkind == w[2] && a->shown == 1) {
            r.action = a;
            break;
        }
    r.reg = w[3];
    snprintf(r.source, sizeof r.source, "%s", outSourceText(r.table));
    SwrGpi_ActionName(r.actionText, sizeof r.actionText, r.source, r.action, r.reg);
    *port = p - 1;
    return true;
}

// What Action Set misses: the source and trigger, a pulse's width and timing, the register.
void outNeeds(const SwrGpiOutRecord& t, char* missing, int size)
{
    if (outSourceOf(t.source) < 0)
        GpiAction_Need(missing, size, "Target");
    if (outTriggerOf(t.trigger) < 0)
        GpiAction_Need(missing, size, "Trigger Type");
    if (edge(t.trigger) && atoi(t.width) == 0)
        GpiAction_Need(missing, size, "Pulse Width");
    // The reset value 255 and any other timing above 2 count as not chosen, whereas 0 is a valid
    // choice.
    if (pulse(t.trigger) && (t.timing > 2 || t.timing < 0))
        GpiAction_Need(missing, size, "Pulse Timing");
    if (t.action && SwrGpi_RegMax(t.action) && t.reg == 0)
        GpiAction_Need(missing, size, "Reg No");
}

void outSend(const SwrGpiOutRecord& t)
{
    // The caller must have checked that the trigger is known and the action is set, since both are
    // used below without a test. Width and timing that do not apply to the trigger go out as 0:
    // Status is sent as "Tally,0x00,0x00".
    const int width = edge(t.trigger) ? atoi(t.width) : 0, timing = pulse(t.trigger) ? t.timing : 0;
    Net_SendCommandFormat("put %s@Trigger Type@%s#%s,0x%02X,0x%02X", kOutRoot, t.port,
                          kOutTriggers[outTriggerOf(t.trigger)].wire, (unsigned)width & 0xFF, (unsigned)timing & 0xFF);
    Net_SendCommandFormat("put %s@Action Type@%s@%d#%d,%d,%d,%d", kOutRoot, t.port, 1, t.action->code,
                          (int)t.action->target, (int)t.action->regkind, t.reg);
}

// Knobs 3 to 5: the pulse width, the timing and the register.
void outKnobOther(int id, int v)
{
    switch (id) {
    // A negative value becomes 0, and the remainder keeps the text to three digits.
    case 3: snprintf(TmpSwrGpiOut.width, sizeof TmpSwrGpiOut.width, "%d", v < 0 ? 0 : v % 1000); break;
    // Knob position 3 stores timing 0, and a value outside 1 to 3 keeps the old timing.
    case 4: TmpSwrGpiOut.timing = v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 0 : TmpSwrGpiOut.timing; break;
    case 5: TmpSwrGpiOut.reg = v; break;
    default: break;
    }
}

void outSubscriptions(const char* verb)
{
    for (int p = 1; p <= SWRGPI_PORTS; ++p)
        Net_SendCommandFormat("%s %s@Trigger Type@%d", verb, kOutRoot, p);
    // An output has one action, so slot 1 is the only one subscribed, the same slot outSend
    // writes.
    for (int p = 1; p <= SWRGPI_PORTS; ++p)
        Net_SendCommandFormat("%s %s@Action Type@%d@%d", verb, kOutRoot, p, 1);
}

void outOpening()
{
    // The remembered set is cleared first, or outShowKnob would skip the creation when the last
    // visit ended with this same set.
    SwrGpiOutNowKnob = nullptr;
    outShowKnob(nb_engsetup_switcher_deviceinterface_gpioutput_st);
}

void outKnobs()
{
    // The set must come first, as the values and the ranges belong to the knobs it creates.
    outKnobSet(SwrGpiOutNowLine2);
    outKnobValues();
}

bool outTake(const char* path, const char* value, int* port) { return SwrGpiOut_Take(path, value, port); }
const char* outRootText() { return kOutRoot; }
const char* outLocalText() { return SWR_GPIOUT_LOCAL; }

// Filled by position in the order of GpiOutFamily. Test Fire sends the selected port, the list
// line plus one, with nothing after the "#".
const GpiOutFamily<SwrGpiOutRecord> kOutFamily = {
    SwrGpiOut, &TmpSwrGpiOut, SWRGPI_PORTS, SWRGPI_PORTS, SwrGpiOutAct, SWRGPI_OUT_ACTCELLS, &SwrGpiOutActNum,
    &SwrGpiOutNowLine2, outRootText, outLocalText, GPI_MATCH_PATH, outRootText,
    [](const char* b) { return outSourceOf(b) >= 0; }, [](const char* b) { return outTriggerOf(b) >= 0; },
    outTableFor, outTake, resetOut, outRow, outLight, outKnobs, outKnobOther, outNeeds, outSend, outSubscriptions,
    outOpening,
    {"@Test Fire", GPI_MATCH_PATH,
     [](const char*) { Net_SendCommandFormat("put %s@Test Fire@%d#", kOutRoot, outNowLine1() + 1); }},
    false, false};

int outCreate(int on) { return GpiOut_Create(kOutFamily, on); }
int outProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiOut_Proc(kOutFamily, type, ax, bx); }

}  // namespace

// The single entry point for input messages, shared by the input page and H/L Set. On false the
// entry is not valid; trigger is set as soon as both texts are present.
bool SwrGpiIn_Take(const char* path, const char* value, int* entry, bool* trigger)
{
    if (!path || !value)
        return false;
    *trigger = tallyparse::begins(path, SWR_GPIIN "@Trigger Type@");
    if (*trigger)
        return inTrigTally(path, value, entry);
    if (tallyparse::begins(path, SWR_GPIIN "@Action Type@"))
        return inActTally(path, value, entry);
    return false;
}

bool SwrGpiOut_Take(const char* path, const char* value, int* port)
{
    if (!path || !value)
        return false;
    if (tallyparse::begins(path, SWR_GPIOUT "@Trigger Type@"))
        return outTrigTally(path, value, port);
    if (tallyparse::begins(path, SWR_GPIOUT "@Action Type@"))
        return outActTally(path, value, port);
    return false;
}

ProcDef pc_engsetup_switcher_deviceinterface_gpiinput = {inProc, inCreate};
ProcDef pc_engsetup_switcher_deviceinterface_gpiinput_hlset = {hlProc, hlCreate};
// Shares hlProc with the plain page; the create function is what switches the converter behaviour
// on.
ProcDef pc_engsetup_switcher_deviceinterface_gpiinput_hlset_fc = {hlProc, hlFcCreate};
ProcDef pc_engsetup_switcher_deviceinterface_gpioutput = {outProc, outCreate};

// The three H/L Set rows carry the same page name and differ by id, which inHLSet chooses. Their
// static knob set is empty because the knobs depend on the action and are created while the page
// runs.
const PageRecord PageRows_SwrGpi[] = {
    PAGE_GROUP_ROW(SWRGPI_INPUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "GPI Input"),
                   ENGSETUP_SWITCHER_SUB(0x73370000, 7), PAGE_LS(ls_engsetup_switcher_deviceinterface_gpiinput),
                   PAGE_BT(bt_engsetup_switcher_deviceinterface_gpiinput), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_deviceinterface_gpiinput)),
#define SWR_HL_ROW(id, ls, bt, pc)                                                                          \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "GPI Input", "H/L Set"), \
                   ENGSETUP_SWITCHER_SUB(SWRGPI_INPUT_PAGE, 7), PAGE_LS(ls), PAGE_BT(bt), PAGE_NB(nb_non), PAGE_PC(pc))
    SWR_HL_ROW(SWRGPI_HL_PAGE, ls_engsetup_switcher_deviceinterface_gpiinput_hlset,
               bt_engsetup_switcher_deviceinterface_gpiinput_hlset, pc_engsetup_switcher_deviceinterface_gpiinput_hlset),
    SWR_HL_ROW(SWRGPI_HL_PAGE_FC, ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc,
               bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc,
               pc_engsetup_switcher_deviceinterface_gpiinput_hlset_fc),
    SWR_HL_ROW(SWRGPI_HL_PAGE_FC_E, ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e,
               bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e,
               pc_engsetup_switcher_deviceinterface_gpiinput_hlset_fc),
#undef SWR_HL_ROW
    PAGE_GROUP_ROW(SWRGPI_OUTPUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "GPI Output"),
                   ENGSETUP_SWITCHER_SUB(0x73370000, 7), PAGE_LS(ls_engsetup_switcher_deviceinterface_gpioutput),
                   PAGE_BT(bt_engsetup_switcher_deviceinterface_gpioutput), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_deviceinterface_gpioutput)),
    PAGE_ROWS_END,
};
