/*
 * Runs the GPI Input, H/L Set and GPI Output setup pages of four FXU units. A page's create
 * function first calls FxuGpi_SetUnit, which aims the net paths, channel names and remembered list
 * line at its unit; the handlers that run afterwards rely on that shared context. Tallies enter
 * through FxuGpiIn_Take and FxuGpiOut_Take and are decoded into records, while inSend and outSend
 * turn records back into put commands. kInFamily and kOutFamily hand these functions to the common
 * GPI page code. H/L Set works directly on the input record whose line was last selected and sends
 * its whole port again.
 */
#include "pages/fxusetup/fxu_gpi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/gpi_family.h"
#include "pages/setupkit/gpi_hlset.h"
#include "pages/setupkit/gpi_page.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Eight consecutive records a port: port p, action n sits at (p - 1) * 8 + (n - 1), so port 2,
// action 3 is index 10. The four units share this array, so what it holds belongs to the unit
// whose tallies were taken last.
SwrGpiInRecord FxuGpiIn[FXUGPI_ENTRIES];
SwrGpiInRecord TmpFxuGpiIn;
// The selected line of list 1, kept apart for each unit so that it survives a move to another
// unit's page; FxuGpi_SetUnit picks the one in use.
int FxuGpiInNowLineFxu[FXUGPI_UNITS] = {0, 0, 0, 0};
char FxuGpiInPagepath[128] = "";
const KnobDef* FxuGpiInNowKnob = nullptr;
// Tallies fill only the first record; FxuGpiOut_Take turns down port numbers other than 1.
FxuGpiOutRecord FxuGpiOut[FXUGPI_PORTS];
FxuGpiOutRecord TmpFxuGpiOut;
char FxuGpiOutPagepath[256] = "";

// The buttons' paths must spell the same text that FxuGpi_SetUnit formats at run time. FXU_IN(1)
// gives "LOCAL@Engineering Setup@FXU@Device Interface@FXU1 GPI Input", so the unit has to reach
// the macro as a plain digit.
#define FXU_DI "Engineering Setup@FXU@Device Interface@FXU"
#define FXU_IN(u) "LOCAL@" FXU_DI #u " GPI Input"

// ================================================================ GPI Input tables

#define IN_TARGET(id, u, name) BT_BUTTON(id, name, "Target", BTT_SELECT, BT_GRID(id), FXU_IN(u) "@Target#" name)
// Closes a button table with Action Set, the triggers and the jump to H/L Set, BT_END included, so
// nothing may follow it in a table. inGreyOut and inChosen address buttons 38 and 54 by these ids.
#define IN_TRIGGERS(u, hl)                                                                       \
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), FXU_IN(u) "@Action Set#*"),  \
        GPI_IN_TRIGGERS(FXU_IN(u)), BT_JUMPTO(54, "H/L Set", nullptr, BT_GRID(54), hl), BT_END
#define IN_FIVE(u, a, b, c, d, hl)                                                       \
    IN_TARGET(33, u, a), IN_TARGET(34, u, b), IN_TARGET(35, u, c), IN_TARGET(36, u, d), \
        IN_TARGET(37, u, "Proc"), IN_TRIGGERS(u, hl)
// Here "Proc" sits on button 35, not 37 as in the five-target layout. Code that cuts off buttons
// by id, such as inType256Targets, must therefore know which layout is up.
#define IN_THREE(u, a, b, hl) \
    IN_TARGET(33, u, a), IN_TARGET(34, u, b), IN_TARGET(35, u, "Proc"), IN_TRIGGERS(u, hl)

// The page rows at the end choose between these tables. The _dp ones carry two channels a unit, so
// FXU2 then starts at Ch3 and not at Ch5.
ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpiinput[] = {IN_FIVE(1, "Ch1", "Ch2", "Ch3", "Ch4", "73440002")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpiinput_dp[] = {IN_THREE(1, "Ch1", "Ch2", "73440002")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpiinput[] = {IN_FIVE(2, "Ch5", "Ch6", "Ch7", "Ch8", "73440005")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpiinput_dp[] = {IN_THREE(2, "Ch3", "Ch4", "73440005")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu3gpiinput[] = {IN_THREE(3, "Ch5", "Ch6", "73440008")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu4gpiinput[] = {IN_THREE(4, "Ch7", "Ch8", "73440011")};
#undef IN_THREE
#undef IN_FIVE
#undef IN_TRIGGERS
#undef IN_TARGET

// Two knob sets, without and with a register knob. Both go into kInFamily, which repeats the cell
// count and the 399 given here, so the two places have to change together.
GPI_IN_KNOB_SETS(nb_engsetup_fxu_deviceinterface_gpiinput_noreg, nb_engsetup_fxu_deviceinterface_gpiinput_reg,
                 FXUGPI_IN_ACTCELLS, 399);

namespace {

bool locked() { return EngSetup_Locked(); }

// A hexadecimal field ("0x" allowed) of at most 16 bits.
bool hexField(const char* s, int* out)
{
    // Parsed as a long first, so that a value too large is refused and not cut down: "0xFFFF"
    // passes, "0x10000" fails. On failure *out keeps its old value.
    long v = 0;
    if (!GpiAction_ParseHex(s, &v) || v < 0 || v > 0xFFFF)
        return false;
    *out = (int)v;
    return true;
}

// ---------------------------------------------------------------- unit context

int g_unit = 1;                  // 1 to 4
// Filled by FxuGpi_SetUnit. Each entry holds six characters and the end mark. Slots 0 to 3 have
// the order of the target ids 1, 2, 4 and 8, which FxuGpi_TargetId and FxuGpi_TargetName depend
// on.
char Source_str[6][7];           // the four channels, "Proc" and "false"
int* FxuGpiInNowLine1p = &FxuGpiInNowLineFxu[0];

std::string inRoot() { return FxuGpiInPagepath; }
std::string inLocal() { return std::string("LOCAL@") + FxuGpiInPagepath; }

// The index is relative to the unit in use, so one name can give different answers: "Ch5" is 0 on
// unit 3 and -1 on unit 1. "Proc" and "false" are no channels and give -1.
int channelOf(const char* name)
{
    for (int i = 0; i < 4; ++i)
        if (SameText(name, Source_str[i]))
            return i;
    return -1;
}
bool unitTarget(const char* name) { return channelOf(name) >= 0 || SameText(name, "Proc"); }

// ---------------------------------------------------------------- triggers and tables

const SwrGpiTrigger (&kInTriggers)[5] = SwrGpiInTriggers;
int inTriggerOf(const char* local) { return SwrGpiIn_TriggerOf(local); }
bool level(const char* trigger) { return SameText(trigger, "_LEVEL"); }

// Action ids of the unit's level actions and their values.
enum { kFormat = 8, kLevelEnable = 11, kAspect = 16, kAspect16x9 = 9, kAspect4x3 = 10, kEnable = 241,
       kDisable = 240, kProcId = 255 };

// The table an action tally names with the record's trigger and the group's target id.
GpiInputAction* inTallyTable(const char* trigger, int code, int target)
{
    // Index 1 is the trigger that leads to the level tables; the other known triggers share the
    // notLevel table. An unknown trigger has no table at all.
    const int t = inTriggerOf(trigger);
    if (t < 0)
        return nullptr;
    // No action is accepted before the target is looked at, because groupOf sends it with target
    // 0.
    if (code == 0)
        return IN_FXU_NoAct;
    // Without the level trigger the target isn't checked here; only the code decides.
    if (t != 1)
        return (code >= 1 && code <= 7) || code == 12 ? IN_FXU_CH_notLevel : nullptr;
    // By now decodeGroup has folded the two aspect codes 9 and 10 into 16, so testing for kAspect
    // covers both.
    if (code != kFormat && code != kLevelEnable && code != kAspect)
        return nullptr;
    if (target == 1 || target == 2 || target == 4 || target == 8)
        return IN_FXU_CH_Level;
    return target == kProcId ? IN_FXU_PROC_Level : nullptr;
}

// The table of a target and trigger button pair.
GpiInputAction* inTableFor(const char* target, const char* trigger)
{
    const int t = inTriggerOf(trigger);
    if (t < 0)
        return nullptr;
    // Unlike inTallyTable this has no action code to go by, only the two buttons, so "Proc"
    // without the level trigger is left with the table of no action.
    if (channelOf(target) >= 0)
        return t == 1 ? IN_FXU_CH_Level : IN_FXU_CH_notLevel;
    if (SameText(target, "Proc"))
        return t == 1 ? IN_FXU_PROC_Level : IN_FXU_NoAct;
    return nullptr;
}

// The table ends at a row with code -1. A null table, an unknown code and a code whose rows are
// not shown all give nullptr, which callers treat as a record without an action.
GpiInputAction* firstRow(GpiInputAction* table, int code)
{
    for (GpiInputAction* r = table; r && r->code != -1; ++r)
        if (r->code == code && r->shown == 1)
            return r;
    return nullptr;
}

// The text a record shows: a channel's name and a blank before the action, none for "Proc".
void actionText(SwrGpiInRecord& r)
{
    SwrGpi_ActionName(r.actionText, sizeof r.actionText, channelOf(r.target) >= 0 ? r.target : nullptr, r.action,
                      r.reg);
}

// One group of four fields into a record.
void decodeGroup(SwrGpiInRecord& r, const int* g)
{
    // The four fields are target, action code and two values. For example 0x01,0x0B,0x00,0x00 is
    // the unit's first channel, action 11 (level enable), with value 0, which makes High the
    // enable item 241 and Low the disable item 240.
    const int target = g[0];
    int code = g[1], w3 = g[2], w4 = g[3];
    // Only codes 1 to 3 carry a register, in the third field; with other codes that field means
    // something else or nothing.
    const int reg = code >= 1 && code <= 3 ? w3 : 0;
    int aspect = 0;
    // The unit has one code for each aspect direction, while the action table has a single row,
    // 16. Code 9 becomes row 16 with 16x9 on High and 4x3 on Low; code 10 is the reverse. The
    // received code is kept in aspect to tell them apart below.
    if (code == kAspect16x9 || code == kAspect4x3) {
        aspect = code;
        code = kAspect;
    }
    if (code == 0)
        w3 = w4 = 0;
    // The table depends on r.trigger, so the record's trigger must be up to date before its
    // actions are decoded.
    r.table = inTallyTable(r.trigger, code, target);
    r.action = firstRow(r.table, code);
    r.reg = reg;
    snprintf(r.target, sizeof r.target, "%s", FxuGpi_TargetName(target));
    actionText(r);
    // Codes other than these three leave high and low as they were. That does not reach the wire,
    // since groupOf reads the pair only for the same three codes.
    if (code == kFormat) {
        r.high = SwrGpiHL_Entry(IN_FXU_HL_Format, w3, true);
        r.low = SwrGpiHL_Entry(IN_FXU_HL_Format, w4, true);
    } else if (code == kAspect && aspect) {
        const bool wide = aspect == kAspect16x9;
        r.high = r.action ? SwrGpiHL_Entry(IN_FXU_HL_Aspect, wide ? kAspect16x9 : kAspect4x3, false) : nullptr;
        r.low = r.action ? SwrGpiHL_Entry(IN_FXU_HL_Aspect, wide ? kAspect4x3 : kAspect16x9, false) : nullptr;
    } else if (code == kLevelEnable) {
        // One field stands for the pair: 0 is enable on High and disable on Low, 1 the opposite.
        // Other values leave both sides empty. groupOf folds the pair back in the same way.
        r.high = w3 == 0 ? SwrGpiHL_Entry(IN_FXU_HL_GPILevel, kEnable, false)
                 : w3 == 1 ? SwrGpiHL_Entry(IN_FXU_HL_GPILevel, kDisable, false) : nullptr;
        r.low = w3 == 0 ? SwrGpiHL_Entry(IN_FXU_HL_GPILevel, kDisable, false)
                : w3 == 1 ? SwrGpiHL_Entry(IN_FXU_HL_GPILevel, kEnable, false) : nullptr;
    }
}

// A result of 0 means the line was not taken; *port is then left alone.
bool inTrigTally(const char* path, const char* value, int* port)
{
    const int p = SwrGpiIn_TakeTrigger(FxuGpiIn, FxuGpiInPagepath, path, value);
    if (p)
        *port = p;
    return p != 0;
}

// Exactly n hexadecimal fields split at commas into out.
bool hexFields(const char* value, int n, int* out)
{
    std::string field;
    int k = 0;
    for (const char* c = value;; ++c) {
        // A comma or the end of the text closes a field, so the last field goes through the same
        // checks as the others.
        if (*c && *c != ',') {
            field += *c;
            continue;
        }
        // The test of k comes before the write and keeps a value with too many fields from running
        // past out. With n = 2, a third field arrives with k == 2 and the whole value is refused.
        if (k == n || !hexField(field.c_str(), &out[k]))
            return false;
        ++k;
        field.clear();
        if (!*c)
            return k == n;
    }
}

bool inActTally(const char* path, const char* value, int* port)
{
    // A port's action path has six parts split at "@": Engineering Setup, FXU, Device Interface,
    // the unit's page, Action Type and the port number.
    if (SwrGpi_PathFields(path) != 6)
        return false;
    const int p = SwrGpi_NumberAfter(path, (inRoot() + "@Action Type@").c_str());
    int g[FXUGPI_FIELDS];
    // The whole value is parsed before the first record changes, so a line that is short, long or
    // not hexadecimal leaves all eight records as they were.
    if (p < 1 || p > FXUGPI_PORTS || !hexFields(value, FXUGPI_FIELDS, g))
        return false;
    // Four fields belong to one action: action 3 (n = 2) starts at field 8.
    for (int n = 0; n < 8; ++n)
        decodeGroup(FxuGpiIn[(p - 1) * 8 + n], g + 4 * n);
    *port = p;
    return true;
}

// A record's group of four fields; wide writes a register in four digits.
std::string groupOf(const SwrGpiInRecord& r, bool wide)
{
    // A record without an action goes out as four zeros. Otherwise this undoes decodeGroup: on
    // unit 1, Ch2 with Format, High code 3 and Low code 5 gives 0x02,0x08,0x03,0x05.
    int g[4] = {0, 0, 0, 0};
    const GpiInputAction* a = r.action;
    if (a) {
        g[0] = FxuGpi_TargetId(r.target);
        g[1] = a->code;
        switch (a->code) {
        case 1: case 2: case 3: g[2] = r.reg; break;
        case kFormat:
            // With only one side chosen, both values stay 0 and no half pair is sent.
            if (r.high && r.low) {
                g[2] = r.high->code;
                g[3] = r.low->code;
            }
            break;
        // Row 16 exists only in the table; on the wire the High item's own code, 9 or 10, takes
        // its place and implies the Low one. Without a High item 16x9 is sent.
        case kAspect: g[1] = r.high ? r.high->code : kAspect16x9; break;
        case kLevelEnable:
            g[2] = r.high && r.low && r.high->code == kEnable && r.low->code == kDisable ? 0 : 1;
            break;
        case 0: g[0] = 0; break;  // the unit takes no target for no action
        default: break;
        }
    }
    char out[48];
    // The digits are a minimum width, so the narrow form cuts nothing off: register 300 is 0x012C
    // when wide and 0x12C otherwise, and hexField reads both as the same number.
    snprintf(out, sizeof out, wide && a && a->code >= 1 && a->code <= 3 ? "0x%02X,0x%02X,0x%04X,0x%02X"
                                                                        : "0x%02X,0x%02X,0x%02X,0x%02X",
             g[0], g[1], g[2], g[3]);
    return out;
}

// The lines of Action Set once its checks pass: the port's trigger and all its actions.
void inSend(const SwrGpiInRecord& t, int trig)
{
    // The trigger goes out ahead of the actions, the order in which they make sense, since the
    // meaning of an action code depends on the trigger. The second line carries all eight groups
    // because the port is set as a whole.
    const int port = atoi(t.port);
    Net_SendCommandFormat("put %s@Trigger Type@%d#%s", FxuGpiInPagepath, port, kInTriggers[trig].wire);
    Net_SendCommandFormat("put %s@Action Type@%d#%s", FxuGpiInPagepath, port, FxuGpiIn_PortFields(t).c_str());
}

// ---------------------------------------------------------------- GPI Input page

SwrGpiActCell FxuGpiInAct[FXUGPI_IN_ACTCELLS];
int FxuGpiInNowLine2 = 0, FxuGpiInActNum = 0;

void inGreyOut()
{
    // The selected line can lie outside the list, for instance when the list is empty; row is then
    // null and nothing is greyed or freed.
    const GpiInputAction* row = FxuGpiInNowLine2 >= 0 && FxuGpiInNowLine2 < FxuGpiInActNum ? FxuGpiInAct[FxuGpiInNowLine2].row : nullptr;
    if (locked() || !isDualProc_DualLink() || !row)
        return;
    const bool format =
        SameText(TmpFxuGpiIn.target, "Proc") && level(TmpFxuGpiIn.trigger) && SameText(row->name, "Format");
    // Action Set is blocked for one case only: Format on "Proc" with the level trigger while the
    // system runs 1080P 3G. The early return above leaves the button's state to whoever set it
    // last.
    BT_SetDisable(38, format && is1080P_3G() ? 1 : 0);
}

int nowLine1() { return *FxuGpiInNowLine1p; }

void inSubscriptions(const char* verb)
{
    // The verb is "add" or "remove". Both must run under the same unit, since the paths come from
    // FxuGpiInPagepath at the moment of the call.
    for (const char* item : {"Trigger Type", "Action Type"})
        for (int p = 1; p <= FXUGPI_PORTS; ++p)
            Net_SendCommandFormat("%s %s@%s@%d", verb, FxuGpiInPagepath, item, p);
}

// Type 256 switchers drive two channels of FXU1 and FXU2: the third and fourth go.
void inType256Targets(int unit)
{
    // The unit and dual link tests limit this to the five-target tables. In a three-target table
    // button 35 is "Proc" and would be cut off by mistake.
    if (SYS_TargetSwrType != 256 || unit > 2 || isDualProc_DualLink())
        return;
    // Once the two channel buttons are gone, "Proc" is moved from its grid place to the position
    // given here.
    BT_SetCutoff(35, 1);
    BT_SetCutoff(36, 1);
    BT_SetPosition(37, 308, 360, 392, 425);
}

// Units above the first are told their GPI is on.
void inOpened()
{
    inType256Targets(g_unit);
    if (g_unit > 1)
        Net_SendCommandFormat("put %s@GPI Enable#true", FxuGpiInPagepath);
}

// Turns the port into the range of records to refresh: port 2 gives first 8 and count 8. A trigger
// tally also refreshes all eight, because the actions of a port share its trigger.
bool inTake(const char* path, const char* value, int* first, int* count, bool* trigger)
{
    int port = 0;
    if (!FxuGpiIn_Take(path, value, &port, trigger))
        return false;
    *first = (port - 1) * 8;
    *count = 8;
    return true;
}

// A Target or Trigger Type button: H/L Set follows the trigger, Action Set the pair.
void inChosen()
{
    // High and Low values exist only for level actions, so H/L Set is open with the level trigger
    // alone.
    BT_SetDisable(54, level(TmpFxuGpiIn.trigger) ? 0 : 1);
    inGreyOut();
}

const char* inRootText() { return FxuGpiInPagepath; }
// The text lives in one static buffer that the next call overwrites, so after a change of unit it
// has to be fetched again.
const char* inLocalText()
{
    static char text[160];
    snprintf(text, sizeof text, "LOCAL@%s", FxuGpiInPagepath);
    return text;
}

// Connects this page to the common GPI Input code. The fields go by position, so an entry put in
// or left out shifts all that follow. The selected line is handed over through a function because
// FxuGpi_SetUnit re-aims the pointer; a copy taken here would stay with one unit.
const GpiInFamily kInFamily = {
    FxuGpiIn, &TmpFxuGpiIn, FXUGPI_PORTS, FxuGpiInAct, FXUGPI_IN_ACTCELLS, &FxuGpiInActNum, &FxuGpiInNowLine2,
    [] { return FxuGpiInNowLine1p; }, FXUGPI_IN_ACTCELLS - 1, nb_engsetup_fxu_deviceinterface_gpiinput_noreg,
    nb_engsetup_fxu_deviceinterface_gpiinput_reg, &FxuGpiInNowKnob, 399, inRootText, inLocalText, GPI_MATCH_BEGINS,
    nullptr, unitTarget, inTableFor, inTake, inSend, inGreyOut, inSubscriptions, nullptr, inOpened, nullptr, inChosen,
    {nullptr, GPI_MATCH_PATH, nullptr}, true, true, true, false, true};

// The unit is set before opening and before closing alike, so that subscriptions are removed from
// the same paths they were added to and inOpened sees the right g_unit.
int inCreateUnit(int unit, int on)
{
    FxuGpi_SetUnit(unit);
    return GpiIn_Create(kInFamily, on);
}

// Serves the four units; which one is meant follows from the last FxuGpi_SetUnit, not from the
// arguments.
int inProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiIn_Proc(kInFamily, type, ax, bx); }

int fxu1InCreate(int on) { return inCreateUnit(1, on); }
int fxu2InCreate(int on) { return inCreateUnit(2, on); }
int fxu3InCreate(int on) { return inCreateUnit(3, on); }
int fxu4InCreate(int on) { return inCreateUnit(4, on); }

}  // namespace

// Switches the whole unit context at once: paths, channel names and selected line. A number
// outside 1 to FXUGPI_UNITS returns false and leaves the former unit in place.
bool FxuGpi_SetUnit(int unit)
{
    if (unit < 1 || unit > FXUGPI_UNITS)
        return false;
    g_unit = unit;
    snprintf(FxuGpiInPagepath, sizeof FxuGpiInPagepath, FXU_DI "%d GPI Input", unit);
    snprintf(FxuGpiOutPagepath, sizeof FxuGpiOutPagepath, FXU_DI "%d GPI Output", unit);
    // Names count from Ch1 or from Ch5, and the place in that row of four decides the target id.
    // FXU4 counts from Ch5 like FXU3, so its Ch7 and Ch8 are slots 2 and 3 and get ids 4 and 8.
    // With dual link FXU2 counts from Ch1, and its Ch3 and Ch4 get 4 and 8 too.
    const int first = unit == 1 || (unit == 2 && isDualProc_DualLink()) ? 1 : 5;
    for (int i = 0; i < 4; ++i)
        snprintf(Source_str[i], sizeof Source_str[i], "Ch%d", first + i);
    snprintf(Source_str[4], sizeof Source_str[4], "Proc");
    snprintf(Source_str[5], sizeof Source_str[5], "false");
    FxuGpiInNowLine1p = &FxuGpiInNowLineFxu[unit - 1];
    return true;
}

// Channels are one bit each, "Proc" is 255, and a name foreign to the current unit gives 0.
int FxuGpi_TargetId(const char* name)
{
    static const int kIds[4] = {1, 2, 4, 8};
    const int c = channelOf(name);
    return c >= 0 ? kIds[c] : SameText(name, "Proc") ? kProcId : 0;
}

// Channel and "Proc" names point into Source_str and change with the next FxuGpi_SetUnit, so keep
// a copy, as decodeGroup does. An unknown id gives a blank, which matches no target button.
const char* FxuGpi_TargetName(int id)
{
    switch (id) {
    case 1: return Source_str[0];
    case 2: return Source_str[1];
    case 4: return Source_str[2];
    case 8: return Source_str[3];
    case kProcId: return Source_str[4];
    default: return " ";
    }
}

// Takes a line only if it lies under the current unit's input path. *trigger is written for every
// non-null pair, even when the line is refused; *port is meaningful only on true.
bool FxuGpiIn_Take(const char* path, const char* value, int* port, bool* trigger)
{
    if (!path || !value)
        return false;
    *trigger = tallyparse::begins(path, (inRoot() + "@Trigger Type@").c_str());
    if (*trigger)
        return inTrigTally(path, value, port);
    if (tallyparse::begins(path, (inRoot() + "@Action Type@").c_str()))
        return inActTally(path, value, port);
    return false;
}

// Builds the value of a port's Action Type line: eight groups, the edited record in its own place
// and the stored ones around it. Port and number are text counted from 1; out of range they give
// an empty string.
std::string FxuGpiIn_PortFields(const SwrGpiInRecord& edited)
{
    const int port = atoi(edited.port), no = atoi(edited.number);
    if (port < 1 || port > FXUGPI_PORTS || no < 1 || no > 8)
        return "";
    const SwrGpiInRecord& stored = FxuGpiIn[(port - 1) * 8 + (no - 1)];
    // A port has one trigger for its eight actions, and level and other triggers use different
    // action tables. When the edit crosses that border, the seven other actions would no longer
    // fit and go out as zeros. Moving between two triggers that are both not level keeps them.
    const bool zeros = level(edited.trigger) != level(stored.trigger);
    std::string out;
    for (int n = 1; n <= 8; ++n) {
        if (n > 1)
            out += ",";
        if (n == no)
            out += groupOf(edited, true);
        else
            out += zeros ? "0x00,0x00,0x00,0x00" : groupOf(FxuGpiIn[(port - 1) * 8 + (n - 1)], false);
    }
    return out;
}

// The units share one message handler and differ only in the create function that selects the
// unit.
ProcDef pc_engsetup_fxu_deviceinterface_fxu1gpiinput = {inProc, fxu1InCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu2gpiinput = {inProc, fxu2InCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu3gpiinput = {inProc, fxu3InCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu4gpiinput = {inProc, fxu4InCreate};

// ================================================================ GPI Input H/L Set

#define FXU_HL "LOCAL@Engineering Setup@FXU@Device Interface@GPI Input@H/L Set"
// These paths name no unit, so one table serves all four pages; kHLPage finds the buttons by the
// "@H/L Set@..." part of the path.
ButtonDef bt_engsetup_fxu_deviceinterface_gpiinput_hlset[] = {
    BT_BUTTON(49, "H Set", nullptr, BTT_EXECUTE, BT_GRID(49), FXU_HL "@H Set#*"),
    BT_BUTTON(50, "L Set", nullptr, BTT_EXECUTE, BT_GRID(50), FXU_HL "@L Set#*"),
    BT_END,
};
#undef FXU_HL
// The upper limit here is the largest list; hlShow narrows it to the number of items really shown.
KnobDef nb_engsetup_fxu_devinterface_gpiinput_hlset[] = {
    NB_ROW(1, "No", NBF_INT, 1, FXUGPI_HL_ITEMS, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// Points into FxuGpiIn and owns nothing. It is null while the page is closed or the selected line
// has no action, and handlers test it before use. Because it is the stored record itself, a tally
// changes what it shows without any copying.
SwrGpiInRecord* TrgtFxuGpiIn = nullptr;
SwrGpiHLCell FxuGpiInHLList4[FXUGPI_HL_ITEMS];
int FxuGpiInHLActNum = 0, hlLine4 = 0;
// The action last put up. hlShow compares it with the current one to tell whether the selected
// item still belongs to the same list.
const GpiInputAction* hlShownRow = nullptr;

bool hlLevel(const GpiInputAction* a) { return a && (a->code == kFormat || a->code == kAspect || a->code == kLevelEnable); }

// The Format items whose showing follows the switcher.
const SwrGpiHLRule kHLFormatRules[] = {
    {"480i/59.94", SWRGPI_HL_NOT_SMALL},   {"576i/50", SWRGPI_HL_NOT_SMALL},      {"1080sF/25", SWRGPI_HL_NOT_SMALL},
    {"1080sF/29.97", SWRGPI_HL_NOT_SMALL}, {"1080i/60", SWRGPI_HL_NOT_SMALL},     {"1080sF/24", SWRGPI_HL_NOT_SMALL},
    {"1080sF/30", SWRGPI_HL_NOT_SMALL},    {"1080P/50", SWRGPI_HL_ALWAYS},        {"1080P/59.94", SWRGPI_HL_ALWAYS},
    {nullptr, SWRGPI_HL_ALWAYS},
};
const SwrGpiHLTables kHLTables = {kFormat, kAspect, kLevelEnable, IN_FXU_HL_Format,
                                  IN_FXU_HL_Aspect, IN_FXU_HL_GPILevel, kHLFormatRules};

GpiFormatEntry* hlTable(int code) { return SwrGpiHL_Table(kHLTables, code); }

// With on set, the lock still keeps both buttons disabled.
void hlButtons(bool on)
{
    BT_SetDisable(49, on && !locked() ? 0 : 1);
    BT_SetDisable(50, on && !locked() ? 0 : 1);
}

void hlCells()
{
    const GpiFormatEntry* h = TrgtFxuGpiIn->high;
    const GpiFormatEntry* l = TrgtFxuGpiIn->low;
    LS_SetData(2, 0, 0, "H");
    LS_SetData(3, 0, 0, "L");
    LS_SetNData(2, 1);
    LS_SetNData(3, 1);
    SwrGpiHL_ShowCells(h, l);
}

void hlEntryRow() { SwrGpiHL_ShowEntry(*TrgtFxuGpiIn); }

void hlSelect4(int r)
{
    hlLine4 = r;
    SwrGpiHL_SelectItem(r, FxuGpiInHLActNum);
}

// The entry's level action: the item list, the buttons, the knob and the High and Low cells.
void hlShow(bool keepLine)
{
    // Needs a target record with a level action; the callers check this with hlLevel first.
    hlEntryRow();
    GpiFormatEntry* table = hlTable(TrgtFxuGpiIn->action->code);
    FxuGpiInHLActNum = SwrGpiHL_ShowItems(FxuGpiInHLList4, FXUGPI_HL_ITEMS, table);
    NB_Create((void*)nb_engsetup_fxu_devinterface_gpiinput_hlset, "");
    // The range never falls below one, even when the list has no items.
    NB_SetMinMax(1, 1, FxuGpiInHLActNum > 0 ? FxuGpiInHLActNum : 1);
    hlButtons(true);
    // A tally keeps the selected item only while the action is the same and the line still exists;
    // otherwise the selection returns to the first item. hlShownRow must be updated after this
    // test, or the comparison would hold every time.
    hlSelect4(keepLine && hlShownRow == TrgtFxuGpiIn->action && hlLine4 < FxuGpiInHLActNum ? hlLine4 : 0);
    hlShownRow = TrgtFxuGpiIn->action;
    hlCells();
}

void hlClear()
{
    SwrGpiHL_ClearLists();
    // A count of 0 also switches off hlSet, hlListTouched and hlKnobTurned, which all check the
    // line against it.
    FxuGpiInHLActNum = 0;
    hlButtons(false);
    NB_CreateBlank();
}

GpiFormatEntry* hlByCode(GpiFormatEntry* table, int code) { return SwrGpiHL_Entry(table, code, false); }

// H Set or L Set: the record takes the item by its action's kind, then the port goes out.
void hlSet(bool high)
{
    if (!TrgtFxuGpiIn || !TrgtFxuGpiIn->action || hlLine4 < 0 || hlLine4 >= FxuGpiInHLActNum ||
        !FxuGpiInHLList4[hlLine4].item)
        return;
    SwrGpiInRecord& t = *TrgtFxuGpiIn;
    GpiFormatEntry* e = FxuGpiInHLList4[hlLine4].item;
    switch (t.action->code) {
    // Format is the one kind whose High and Low are chosen independently, so only the pressed side
    // changes.
    case kFormat: (high ? t.high : t.low) = e; break;
    case kAspect:
        if (e->code != kAspect16x9 && e->code != kAspect4x3)
            return;
        // Either button settles the direction: H Set with 16x9 puts 16x9 on High, and L Set with
        // 16x9 puts 4x3 on High. Comparing with high covers all four cases, and groupOf needs only
        // the High item.
        t.high = hlByCode(IN_FXU_HL_Aspect, (e->code == kAspect16x9) == high ? kAspect16x9 : kAspect4x3);
        break;
    case kLevelEnable: {
        if (e->code != kDisable && e->code != kEnable)
            return;
        // The two sides are always opposites. L Set with the disable item gives false == false...
        // turned round: the item is disable, high is false, so disableHigh is false and High
        // becomes enable, Low disable.
        const bool disableHigh = (e->code == kDisable) == high;
        t.high = hlByCode(IN_FXU_HL_GPILevel, disableHigh ? kDisable : kEnable);
        t.low = hlByCode(IN_FXU_HL_GPILevel, disableHigh ? kEnable : kDisable);
        break;
    }
    default: return;
    }
    hlCells();
    // Sends through the same Action Set route as the input page. The record is the stored one, so
    // its trigger equals the stored trigger and FxuGpiIn_PortFields keeps the port's other seven
    // actions.
    GpiIn_ActionSet(kInFamily, t);
}

// Covers the target record's port only, so TrgtFxuGpiIn must be set: subscribe after setting it
// and unsubscribe before clearing it.
void hlSubscriptions(const char* verb)
{
    Net_SendCommandFormat("%s %s@Trigger Type@%s", verb, FxuGpiInPagepath, TrgtFxuGpiIn->port);
    Net_SendCommandFormat("%s %s@Action Type@%s", verb, FxuGpiInPagepath, TrgtFxuGpiIn->port);
}

int hlCreateUnit(int unit, int on)
{
    FxuGpi_SetUnit(unit);
    if (!on) {
        // A page that opened without a record never subscribed, so there is nothing to remove.
        if (TrgtFxuGpiIn)
            hlSubscriptions("remove");
        TrgtFxuGpiIn = nullptr;
        return 1;
    }
    BT_SetDisable(49, 1);
    BT_SetDisable(50, 1);
    TrgtFxuGpiIn = nullptr;
    FxuGpiInHLActNum = 0;
    hlLine4 = 0;
    // The line comes from the input page of the same unit. Out of range gives -1; a line without
    // an action gives 1 and leaves the buttons disabled and the page without subscriptions.
    const int line = nowLine1();
    if (line < 0 || line >= FXUGPI_ENTRIES)
        return -1;
    SwrGpiInRecord& t = FxuGpiIn[line];
    if (!t.action)
        return 1;
    TrgtFxuGpiIn = &t;
    hlShownRow = t.action;
    if (hlLevel(t.action))
        hlShow(false);
    else
        hlEntryRow();
    hlSubscriptions("add");
    return 0;
}

void hlTally(const char* path, const char* value)
{
    // Panel and LOCAL lines are left to others; only lines that hold this unit's input path go on.
    if (!TrgtFxuGpiIn || !path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common") ||
        !strstr(path, FxuGpiInPagepath))
        return;
    int port = 0;
    bool trigger = false;
    // The records are refreshed before the port is compared, so the checks below already see the
    // new action. It can have become empty or of another kind since the page opened.
    if (!FxuGpiIn_Take(path, value, &port, &trigger) || port != atoi(TrgtFxuGpiIn->port))
        return;
    if (!TrgtFxuGpiIn->action) {
        LS_SetData(1, 2, 0, " ");
        LS_RedrawData(1);
        hlClear();
        return;
    }
    if (hlLevel(TrgtFxuGpiIn->action)) {
        hlShow(true);
    } else {
        hlEntryRow();
        hlClear();
    }
}

void hlListTouched(int list, int row)
{
    // Only list 4 holds the items. List rows count from 0 and the knob from 1, so row 2 sets the
    // knob to 3; hlKnobTurned goes the other way.
    if (list == 4 && row >= 0 && row < FxuGpiInHLActNum) {
        hlLine4 = row;
        NB_SetVar(1, hlLine4 + 1);
    }
}

void hlKnobTurned(int v)
{
    if (v >= 1 && v <= FxuGpiInHLActNum)
        hlSelect4(v - 1);
}

void hlHigh(const char*) { hlSet(true); }
void hlLow(const char*) { hlSet(false); }

const GpiHLKind kHLPage = {nullptr, nullptr, nullptr, hlTally, hlListTouched, hlKnobTurned, nullptr, nullptr,
                           {{"@H/L Set@H Set", GPI_MATCH_HOLDS, hlHigh}, {"@H/L Set@L Set", GPI_MATCH_HOLDS, hlLow}}};

int hlProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiHL_Proc(kHLPage, type, ax, bx); }

int fxu1HLCreate(int on) { return hlCreateUnit(1, on); }
int fxu2HLCreate(int on) { return hlCreateUnit(2, on); }
int fxu3HLCreate(int on) { return hlCreateUnit(3, on); }
int fxu4HLCreate(int on) { return hlCreateUnit(4, on); }

}  // namespace

ProcDef pc_engsetup_fxu_deviceinterface_fxu1gpiinput_hlset = {hlProc, fxu1HLCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu2gpiinput_hlset = {hlProc, fxu2HLCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu3gpiinput_hlset = {hlProc, fxu3HLCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu4gpiinput_hlset = {hlProc, fxu4HLCreate};

// ================================================================ GPI Output

#define FXU_OUT(u) "LOCAL@" FXU_DI #u " GPI Output"
// The nextver handlers go on the buttons the page has no action table for: the channels, the pulse
// triggers and Test Fire. "Proc", Status, No Operation and Action Set are ordinary buttons.
#define BT_NEXTVER bt_sel_normal_nextver, bt_drw_normal_nextver, bt_tly_normal
#define OUT_CH(id, u, name) \
    BT_ROW(id, name, "Source", BTT_SELECT, BT_GRID(id), BT_NEXTVER, 0, 0, FXU_OUT(u) "@Source#" name)
#define OUT_PROC(id, u) BT_BUTTON(id, "Proc", "Source", BTT_SELECT, BT_GRID(id), FXU_OUT(u) "@Source#Proc")
#define OUT_PULSE(id, caption, u, value) \
    BT_ROW(id, caption, "Trigger Type", BTT_SELECT, BT_GRID(id), BT_NEXTVER, 0, 0, FXU_OUT(u) "@Trigger Type#" value)
#define OUT_REST(u)                                                                                             \
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), FXU_OUT(u) "@Action Set"),                  \
        OUT_PULSE(49, "_RISING", u, "_RISING"), OUT_PULSE(50, "_FALLING", u, "_FALLING"),             \
        OUT_PULSE(51, "_ANY", u, "_ANY"),                                                                  \
        BT_BUTTON(52, "Status", "Trigger Type", BTT_SELECT, BT_GRID(52), FXU_OUT(u) "@Trigger Type#Status"),    \
        BT_BUTTON(53, "No\nOperation", "Trigger Type", BTT_SELECT, BT_GRID(53), FXU_OUT(u) "@Trigger Type#NOP"), \
        BT_ROW(54, "Test Fire", nullptr, BTT_EXECUTE, BT_GRID(54), BT_NEXTVER, 0, 0, FXU_OUT(u) "@Test Fire#*"), BT_END
#define OUT_FIVE(u, a, b, c, d) \
    OUT_CH(33, u, a), OUT_CH(34, u, b), OUT_CH(35, u, c), OUT_CH(36, u, d), OUT_PROC(37, u), OUT_REST(u)
// As on the input page, "Proc" moves to button 35 when there are two channels.
#define OUT_THREE(u, a, b) OUT_CH(33, u, a), OUT_CH(34, u, b), OUT_PROC(35, u), OUT_REST(u)

ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpioutput[] = {OUT_FIVE(1, "Ch1", "Ch2", "Ch3", "Ch4")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpioutput_dp[] = {OUT_THREE(1, "Ch1", "Ch2")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpioutput[] = {OUT_FIVE(2, "Ch5", "Ch6", "Ch7", "Ch8")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpioutput_dp[] = {OUT_THREE(2, "Ch3", "Ch4")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu3gpioutput[] = {OUT_THREE(3, "Ch5", "Ch6")};
ButtonDef bt_engsetup_fxu_deviceinterface_fxu4gpioutput[] = {OUT_THREE(4, "Ch7", "Ch8")};
#undef OUT_THREE
#undef OUT_FIVE
#undef OUT_REST
#undef OUT_PULSE
#undef OUT_PROC
#undef OUT_CH
#undef BT_NEXTVER

// Set up for the three lines of the Status table; outKnob lowers the limit to 1 for other tables.
KnobDef nb_engsetup_fxu_deviceinterface_gpioutput[] = {
    NB_ROW(2, "Action", NBF_INT, 1, 3, "Panel@Common@Knob1", 10),
    NB_END,
};

namespace {

SwrGpiActCell FxuGpiOutAct[FXUGPI_OUT_ACTCELLS];
int FxuGpiOutNowLine2 = 0, FxuGpiOutActNum = 0;

std::string outRoot() { return FxuGpiOutPagepath; }
std::string outLocal() { return std::string("LOCAL@") + FxuGpiOutPagepath; }
// The two triggers the output page works with. Other text, the pulse names included, shows as
// blank and lights no button.
bool outTrigger(const char* t) { return SameText(t, "NOP") || SameText(t, "Status"); }

// The table of a trigger for an action code from a tally.
GpiInputAction* outTallyTable(const char* trigger, int code)
{
    // Code 0 is no action under either trigger, whereas codes 1 and 2 mean something only with
    // Status.
    if (code == 0 && outTrigger(trigger))
        return OUT_FXU_NoAct;
    return SameText(trigger, "Status") && (code == 1 || code == 2) ? OUT_FXU_PROC_Status : nullptr;
}
// The table of the source and trigger buttons.
GpiInputAction* outTableFor(const char* source, const char* trigger)
{
    if (!SameText(source, "Proc"))
        return nullptr;
    return SameText(trigger, "NOP") ? OUT_FXU_NoAct : SameText(trigger, "Status") ? OUT_FXU_PROC_Status : nullptr;
}

void outRow(int i)
{
    const FxuGpiOutRecord& r = FxuGpiOut[i];
    LS_SetData(1, 0, i, r.port);
    LS_SetData(1, 1, i, r.actionText);
    LS_SetData(1, 2, i, outTrigger(r.trigger) ? r.trigger : " ");
    LS_SetData(1, 3, i, " ");
    LS_SetData(1, 4, i, " ");
    // With "NOP" the action cell of the first output is greyed. The other rows keep the state
    // outOpening gave them.
    if (i == 0)
        LS_SetStatus(1, 1, i, SameText(r.trigger, "NOP") ? 1 : 0);
}

void outLight()
{
    const FxuGpiOutRecord& t = TmpFxuGpiOut;
    bool known = false;
    // The source must be one of the unit's names. "false" is in the table too but is no source; it
    // is the value sent when no button of the group should light.
    for (const auto& s : Source_str)
        known = known || (SameText(t.source, s) && !SameText(s, "false"));
    EngSetup_Light((outLocal() + "@Source").c_str(), known ? t.source : "false");
    EngSetup_Light((outLocal() + "@Trigger Type").c_str(), outTrigger(t.trigger) ? t.trigger : "false");
}

void outKnob()
{
    NB_SetMinMax(2, 1, TmpFxuGpiOut.table == OUT_FXU_PROC_Status ? 3 : 1);
    NB_SetVar(2, FxuGpiOutNowLine2 + 1);
}

bool outTrigTally(const char* value)
{
    // The unit says "No Operation" where the records and buttons say "NOP"; outSend translates
    // back. Any other word leaves the trigger as it was, yet the line still counts as taken.
    EngSetupFields f(value, 1);
    if (!f.ok)
        return false;
    if (SameText(f.at(0), "No Operation"))
        snprintf(FxuGpiOut[0].trigger, sizeof FxuGpiOut[0].trigger, "NOP");
    else if (SameText(f.at(0), "Status"))
        snprintf(FxuGpiOut[0].trigger, sizeof FxuGpiOut[0].trigger, "Status");
    return true;
}

bool outActTally(const char* value)
{
    EngSetupFields f(value, 1);
    int code = 0;
    if (!f.ok || !hexField(f.at(0), &code))
        return false;
    FxuGpiOutRecord& r = FxuGpiOut[0];
    // The code is read against the trigger already in the record: code 1 after "Status" finds its
    // row, while after "NOP" it has no table and shows a blank.
    r.table = outTallyTable(r.trigger, code);
    r.action = firstRow(r.table, code);
    // The tally names no source, so it is derived from the table: a Status action belongs to
    // "Proc", and no action leaves the source blank.
    snprintf(r.source, sizeof r.source, "%s", r.table == OUT_FXU_PROC_Status ? "Proc" : " ");
    snprintf(r.actionText, sizeof r.actionText, "%s", r.action ? r.action->name : " ");
    return true;
}

void outNeeds(const FxuGpiOutRecord& t, char* missing, int size)
{
    if (!SameText(t.source, "Proc"))
        GpiAction_Need(missing, size, "Source");
    if (!outTrigger(t.trigger))
        GpiAction_Need(missing, size, "Trigger Type");
}

// Needs a record with an action and a trigger that passed outTrigger, since anything but "NOP"
// goes out as "Status". The code is cut to one byte and written as two digits, for example 0x02.
void outSend(const FxuGpiOutRecord& t)
{
    Net_SendCommandFormat("put %s@Trigger Type@%s#%s", FxuGpiOutPagepath, t.port,
                          SameText(t.trigger, "NOP") ? "No Operation" : "Status");
    Net_SendCommandFormat("put %s@Action Type@%s#0x%02X", FxuGpiOutPagepath, t.port, (unsigned)t.action->code & 0xFF);
}

void outSubscriptions(const char* verb)
{
    Net_SendCommandFormat("%s %s@Trigger Type@%d", verb, FxuGpiOutPagepath, 1);
    Net_SendCommandFormat("%s %s@Action Type@%d", verb, FxuGpiOutPagepath, 1);
}

// The outputs past the first are the later version's: greyed on list 1.
void outOpening()
{
    for (int i = 1; i < FXUGPI_PORTS; ++i)
        for (int c = 0; c < 3; ++c)
            LS_SetStatus(1, c, i, 1);
    NB_Create((void*)nb_engsetup_fxu_deviceinterface_gpioutput, "");
}

// Only the first output is taken, so the port index is always 0.
bool outTake(const char* path, const char* value, int* port)
{
    *port = 0;
    return FxuGpiOut_Take(path, value);
}

const char* outRootText() { return FxuGpiOutPagepath; }
const char* outLocalText()
{
    static char text[300];
    snprintf(text, sizeof text, "LOCAL@%s", FxuGpiOutPagepath);
    return text;
}

// The output counterpart of kInFamily, also filled by position. Its source test accepts "Proc"
// alone, in line with outTableFor, which has no table for a channel.
const GpiOutFamily<FxuGpiOutRecord> kOutFamily = {
    FxuGpiOut, &TmpFxuGpiOut, FXUGPI_PORTS, 1, FxuGpiOutAct, FXUGPI_OUT_ACTCELLS, &FxuGpiOutActNum,
    &FxuGpiOutNowLine2, outRootText, outLocalText, GPI_MATCH_BEGINS, nullptr,
    [](const char* b) { return SameText(b, "Proc"); }, outTrigger, outTableFor, outTake, nullptr, outRow, outLight,
    outKnob, nullptr, outNeeds, outSend, outSubscriptions, outOpening, {nullptr, GPI_MATCH_PATH, nullptr}, true, true};

// As with the input pages, the unit has to be set first so that the paths used by GpiOut_Create
// are those of this page.
int outCreateUnit(int unit, int on)
{
    FxuGpi_SetUnit(unit);
    return GpiOut_Create(kOutFamily, on);
}

int outProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiOut_Proc(kOutFamily, type, ax, bx); }

int fxu1OutCreate(int on) { return outCreateUnit(1, on); }
int fxu2OutCreate(int on) { return outCreateUnit(2, on); }
int fxu3OutCreate(int on) { return outCreateUnit(3, on); }
int fxu4OutCreate(int on) { return outCreateUnit(4, on); }

}  // namespace

// Checks the path for six parts and for port 1 under the current unit's output path; everything
// else returns false and leaves the record untouched.
bool FxuGpiOut_Take(const char* path, const char* value)
{
    if (!path || !value || SwrGpi_PathFields(path) != 6)
        return false;
    if (SwrGpi_NumberAfter(path, (outRoot() + "@Trigger Type@").c_str()) == 1)
        return outTrigTally(value);
    if (SwrGpi_NumberAfter(path, (outRoot() + "@Action Type@").c_str()) == 1)
        return outActTally(value);
    return false;
}

ProcDef pc_engsetup_fxu_deviceinterface_fxu1gpioutput = {outProc, fxu1OutCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu2gpioutput = {outProc, fxu2OutCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu3gpioutput = {outProc, fxu3OutCreate};
ProcDef pc_engsetup_fxu_deviceinterface_fxu4gpioutput = {outProc, fxu4OutCreate};

// ================================================================ page rows

#define NAMES(...) PAGE_NAMES("Engineering Setup", "FXU", "Device Interface", __VA_ARGS__)
#define IN_ROW(id, u, bt, pc)                                                                                   \
    PAGE_GROUP_ROW(id, NAMES("FXU" #u " GPI Input"), ENGSETUP_FXU_SUB(0x73440000, 4),                           \
                   PAGE_LS(ls_engsetup_switcher_deviceinterface_gpiinput), PAGE_BT(bt), PAGE_NB(nb_non), PAGE_PC(pc))
// The frame's parent is the unit's input page, from which H/L Set is reached.
#define HL_ROW(id, u, parent, pc)                                                                              \
    PAGE_GROUP_ROW(id, NAMES("FXU" #u " GPI Input", "H/L Set"), ENGSETUP_FXU_SUB(parent, 4),                    \
                   PAGE_LS(ls_engsetup_switcher_deviceinterface_gpiinput_hlset),                                \
                   PAGE_BT(bt_engsetup_fxu_deviceinterface_gpiinput_hlset), PAGE_NB(nb_non), PAGE_PC(pc))
// The frame is an argument here because FXU2's output rows use ENGSETUP_FXU_MAIN while the other
// units' use ENGSETUP_FXU_SUB.
#define OUT_ROW(id, u, frame, bt, pc)                                                                           \
    PAGE_GROUP_ROW(id, NAMES("FXU" #u " GPI Output"), frame, PAGE_LS(ls_engsetup_switcher_deviceinterface_gpioutput), \
                   PAGE_BT(bt), PAGE_NB(nb_non), PAGE_PC(pc))
// The _DP rows differ from the plain ones in id and button table only. They reuse the same
// handlers, because FxuGpi_SetUnit and inType256Targets ask for dual link themselves. H/L Set
// needs no _DP row, as both input tables of a unit jump to the same page.
const PageRecord PageRows_FxuGpi[] = {
    IN_ROW(FXUGPI_IN_FXU1, 1, bt_engsetup_fxu_deviceinterface_fxu1gpiinput, pc_engsetup_fxu_deviceinterface_fxu1gpiinput),
    HL_ROW(FXUGPI_HL_FXU1, 1, FXUGPI_IN_FXU1, pc_engsetup_fxu_deviceinterface_fxu1gpiinput_hlset),
    OUT_ROW(FXUGPI_OUT_FXU1, 1, ENGSETUP_FXU_SUB(0x73440000, 4), bt_engsetup_fxu_deviceinterface_fxu1gpioutput,
            pc_engsetup_fxu_deviceinterface_fxu1gpioutput),
    IN_ROW(FXUGPI_IN_FXU2, 2, bt_engsetup_fxu_deviceinterface_fxu2gpiinput, pc_engsetup_fxu_deviceinterface_fxu2gpiinput),
    HL_ROW(FXUGPI_HL_FXU2, 2, FXUGPI_IN_FXU2, pc_engsetup_fxu_deviceinterface_fxu2gpiinput_hlset),
    OUT_ROW(FXUGPI_OUT_FXU2, 2, ENGSETUP_FXU_MAIN(4), bt_engsetup_fxu_deviceinterface_fxu2gpioutput,
            pc_engsetup_fxu_deviceinterface_fxu2gpioutput),
    IN_ROW(FXUGPI_IN_FXU3, 3, bt_engsetup_fxu_deviceinterface_fxu3gpiinput, pc_engsetup_fxu_deviceinterface_fxu3gpiinput),
    HL_ROW(FXUGPI_HL_FXU3, 3, FXUGPI_IN_FXU3, pc_engsetup_fxu_deviceinterface_fxu3gpiinput_hlset),
    OUT_ROW(FXUGPI_OUT_FXU3, 3, ENGSETUP_FXU_SUB(0x73440000, 4), bt_engsetup_fxu_deviceinterface_fxu3gpioutput,
            pc_engsetup_fxu_deviceinterface_fxu3gpioutput),
    IN_ROW(FXUGPI_IN_FXU4, 4, bt_engsetup_fxu_deviceinterface_fxu4gpiinput, pc_engsetup_fxu_deviceinterface_fxu4gpiinput),
    HL_ROW(FXUGPI_HL_FXU4, 4, FXUGPI_IN_FXU4, pc_engsetup_fxu_deviceinterface_fxu4gpiinput_hlset),
    OUT_ROW(FXUGPI_OUT_FXU4, 4, ENGSETUP_FXU_SUB(0x73440000, 4), bt_engsetup_fxu_deviceinterface_fxu4gpioutput,
            pc_engsetup_fxu_deviceinterface_fxu4gpioutput),
    IN_ROW(FXUGPI_IN_FXU1_DP, 1, bt_engsetup_fxu_deviceinterface_fxu1gpiinput_dp,
           pc_engsetup_fxu_deviceinterface_fxu1gpiinput),
    IN_ROW(FXUGPI_IN_FXU2_DP, 2, bt_engsetup_fxu_deviceinterface_fxu2gpiinput_dp,
           pc_engsetup_fxu_deviceinterface_fxu2gpiinput),
    OUT_ROW(FXUGPI_OUT_FXU1_DP, 1, ENGSETUP_FXU_SUB(0x73440000, 4), bt_engsetup_fxu_deviceinterface_fxu1gpioutput_dp,
            pc_engsetup_fxu_deviceinterface_fxu1gpioutput),
    OUT_ROW(FXUGPI_OUT_FXU2_DP, 2, ENGSETUP_FXU_MAIN(4), bt_engsetup_fxu_deviceinterface_fxu2gpioutput_dp,
            pc_engsetup_fxu_deviceinterface_fxu2gpioutput),
    PAGE_ROWS_END,
};
#undef OUT_ROW
#undef HL_ROW
#undef IN_ROW
#undef NAMES
