// Engineering Setup > FXU: Input, TBC Center, Output, Monitor Output and Device Interface, each
// with its dual-processor variant.
#include "pages/fxusetup/fxu_setup.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs the setup pages of the FXU units: input crop and phase, TBC centering, output clips,
// monitor routing and the editor ports. A page's create function fills its lists, greys what the
// unit's model rules out and subscribes to paths. Its proc function turns button presses into
// "put" or "default" commands and copies incoming tallies into file-level tables, from which the
// lists are filled. Paths beginning with LOCAL are handled by the page itself, and SendDummyTally
// uses them to light buttons. Where both processor variants share code, create first sets a
// pointer to the variant's Groups, which the helpers then read, so create has to run before them.
#define FXU "Engineering Setup@FXU"
#define FIN FXU "@Input"
#define LFIN "LOCAL@" FIN
#define TBC FIN "@TBC Center"
#define FOUT FXU "@Output"
#define MONOUT FOUT "@Monitor Output"
#define LMON "LOCAL@Monitor Output"
#define FDEV FXU "@Device Interface"
// The argument is turned into text as it stands, so K(0) gives "Panel@Common@Knob0". Pass a
// literal number, because the name of a macro or variable would end up in the path unexpanded.
#define K(n) "Panel@Common@Knob" #n

namespace {

const unsigned kWhite = 0xFFFFFF;

bool locked() { return EngSetup_Locked(); }

// The groups a page serves: FXU1 and FXU2 with a flag each, or FXU1 to FXU4 sharing a flag a
// processor.
struct Groups {
    bool dp;
    int count() const { return dp ? 4 : 2; }
    int model(int g) const { return dp ? GL_FxuModelDP[g] : GL_FxuModel[g]; }
    // In dual mode two neighbouring groups share a flag: g / 2 sends groups 0 and 1 to flag 0,
    // groups 2 and 3 to flag 1. In single mode the flag is indexed by the group itself. The index
    // is not checked, so g must stay below count().
    int sdi(int g) const { return dp ? GL_FxuSdiIFDP[g / 2] : GL_FxuSdiIF[g]; }
};
const Groups kSingle{false};
const Groups kDual{true};

// Models 2 and 4 pass when the interface flag is set; another model code fails whatever the flag
// says.
bool sdiModel(int m, int s) { return (m == 2 || m == 4) && s; }

// The group a path names: prefix, one digit 1 to count, then exactly rest; 0-based, -1 when
// the path is another.
int groupOf(const char* path, const char* prefix, int count, const char* rest)
{
    // A null path counts as no match, so callers may hand over a message argument without testing
    // it first.
    if (!path) return -1;
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0) return -1;
    // One character is read as the number, so counts above 9 would not work here. With prefix
    // "...@FXU", count 2 and rest " Phase", "...@FXU2 Phase" gives 1, while "...@FXU3 Phase" gives
    // -1. If the path ends right after the prefix, d is negative and the test returns before the
    // text behind the digit is read.
    const int d = path[n] - '0';
    if (d < 1 || d > count || !SameText(path + n + 1, rest)) return -1;
    return d - 1;
}

}  // namespace

// ================================================================ Input

int32_t InputKnobSel[FXUSETUP_GROUPS];
// The crop knob set now up for a group: 0 none, 1 for 16:9, 2 for 4:3. InputKnobSel holds the set
// that is wanted, in the same code, and update() brings this one into line with it. The value -1
// matches no wanted set and is written to force update() to build the knobs again.
int32_t InputKnob[FXUSETUP_GROUPS];
// 0 stands for 16:9 and 1 for 4:3, the order of kAspect. The matching crop knob set is this value
// plus 1.
int32_t InputAspect[FXUSETUP_GROUPS];
// 1 while the System Phase knobs hold the knob column. The crop state of the groups is kept
// meanwhile, and update() clears the flag once a crop set takes the column back.
int32_t InputSysPhaseSel = 0;
FxuInputRow Input[FXUSETUP_GROUPS];
FxuInputPhaseRow InputSysPhase[FXUSETUP_GROUPS];

// v limits the vertical edges, Top and Bottom, and h the horizontal ones, Left and Right. The rows
// must keep the order of kEdge, since update() binds knob e + 1 to kEdge[e]; swapping two rows
// would make a knob move the wrong edge.
#define CROP_KNOBS(v, h)                                   \
    {                                                      \
        NB_ROW(1, "Top", NBF_2DEC, -(v), v, "LOCAL", 50),  \
            NB_ROW(2, "Left", NBF_2DEC, -(h), h, "LOCAL", 50), \
            NB_ROW(3, "Right", NBF_2DEC, -(h), h, "LOCAL", 50), \
            NB_ROW(4, "Bottom", NBF_2DEC, -(v), v, "LOCAL", 50), NB_END \
    }
KnobDef nb_engsetup_fxu_input_initcropHD[] = CROP_KNOBS(9, 16);
KnobDef nb_engsetup_fxu_input_initcropSD[] = CROP_KNOBS(3, 4);
#undef CROP_KNOBS
// The knob number is also the unit number in the caption, and bindPhase() counts on that when it
// gives knob g + 1 the path of group g.
#define PHASE_KNOB(n) NB_ROW(n, "FXU" #n " Phase", NBF_2DEC, -32, 96, "LOCAL", 10)
KnobDef nb_engsetup_fxu_input_systemphase[] = {PHASE_KNOB(1), PHASE_KNOB(2), NB_END};
KnobDef nb_engsetup_fxu_input_systemphase_dp[] = {PHASE_KNOB(1), PHASE_KNOB(2), PHASE_KNOB(3), PHASE_KNOB(4), NB_END};
#undef PHASE_KNOB

ListDef ls_engsetup_fxu_input[] = {
    LS_ROW(1, 5, 2, 100, 76, LS_COLS("", "Top", "Left", "Right", "Bottom"), LS_COLS(80, 80, 80, 80, 80),
           LS_COLS(999), 0, 1, 1, 76, 140, 0),
    LS_ROW(2, 2, 2, 100, 162, LS_COLS("", "System Phase"), LS_COLS(80, 100), LS_COLS(999), 0, 1, 1, 162, 226, 0),
    LS_END,
};

// One group's row of five: Initial Crop, Unity, 16:9, 4:3 and Matte Illeg Col Limit, from id on.
#define INPUT_GROUP(id, n, y, crop, aspect)                                                                \
    BT_ROW(id, "Initial\nCrop", crop, BTT_TOGGLE, BT_RECT(210, y, 294, (y) + 65), BT_NORMAL, nb_non, 0,      \
           LFIN "@FXU" #n " Initial Crop#*"),                                                              \
        BT_BUTTON((id) + 1, "Unity", crop, BTT_EXECUTE, BT_RECT(308, y, 392, (y) + 65), LFIN "@FXU" #n " Unity#*"), \
        BT_BUTTON((id) + 2, "16:9", aspect, BTT_SELECT, BT_RECT(406, y, 490, (y) + 65), LFIN "@FXU" #n " Aspect#16:9"), \
        BT_BUTTON((id) + 3, "4:3", aspect, BTT_SELECT, BT_RECT(504, y, 588, (y) + 65), LFIN "@FXU" #n " Aspect#4:3"), \
        BT_BUTTON((id) + 4, "Matte Illeg\nCol Limit", nullptr, BTT_TOGGLE, BT_RECT(602, y, 686, (y) + 65),  \
                  "~@FXU" #n " Matte Illegal Color Limit#*")
// INPUT_GROUP numbers its five buttons upward from the id it is given, so group 1 has 34 to 38 and
// group 2 has 50 to 54. The first id has to agree with cropId in kInput, and the whole range with
// the lock list in input_enter().
ButtonDef bt_engsetup_fxu_input[] = {
    BT_ROW(17, "System\nPhase", nullptr, BTT_KNOB_TARGET, BT_RECT(112, 257, 196, 322), BT_NORMAL,
           nb_engsetup_fxu_input_systemphase, 0, "LOCAL@System Phase"),
    BT_JUMPTO(18, "TBC Center", nullptr, BT_RECT(210, 257, 294, 322), "73410001"),
    INPUT_GROUP(34, 1, 349, "Crop", "Aspect"),
    INPUT_GROUP(50, 2, 448, "#Crop", "#Aspect"),
    BT_END,
};
// The blank at the end of "Crop " and "Aspect " is what tells the group strings of FXU3 and FXU4
// from those of FXU1 and FXU2. Trimming it would give two units the same group name.
ButtonDef bt_engsetup_fxu_input_dp[] = {
    BT_ROW(1, "System\nPhase", nullptr, BTT_KNOB_TARGET, BT_RECT(112, 96, 196, 161), BT_NORMAL,
           nb_engsetup_fxu_input_systemphase_dp, 0, "LOCAL@System Phase"),
    BT_JUMPTO(7, "TBC Center", nullptr, BT_RECT(210, 96, 294, 161), "73410001"),
    INPUT_GROUP(2, 1, 184, "Crop", "Aspect"),
    INPUT_GROUP(18, 2, 272, "#Crop", "#Aspect"),
    INPUT_GROUP(34, 3, 360, "Crop ", "Aspect "),
    INPUT_GROUP(50, 4, 448, "#Crop ", "#Aspect "),
    BT_END,
};
#undef INPUT_GROUP

namespace {

// This order is shared by the knob rows, the list columns and edgeCell(), so it can only be
// changed in all of them together.
const char* const kEdge[4] = {"Top", "Left", "Right", "Bottom"};
const char* const kFxuName[FXUSETUP_GROUPS] = {"FXU1", "FXU2", "FXU3", "FXU4"};
const char* const kAspect[2] = {"16:9", "4:3"};

// What differs between the two Input pages, so that the code below serves both. Loops over cropId
// stop at groups.count(); the zeros in the single-processor entry are just fillers and not button
// ids.
struct InputVariant {
    const Groups& groups;
    int cropId[FXUSETUP_GROUPS];  // the Initial Crop button of each group; the others follow it
    int phaseId;
    int tbcId;
    KnobDef* phaseKnobs;
};
const InputVariant kInput{kSingle, {34, 50, 0, 0}, 17, 18, nb_engsetup_fxu_input_systemphase};
const InputVariant kInputDp{kDual, {2, 18, 34, 50}, 1, 7, nb_engsetup_fxu_input_systemphase_dp};
// Set on entry to the variant being shown. The helpers take the group count, the button ids and
// the knob table from here, not from a parameter.
const InputVariant* g_in = &kInput;
EngSetupSubs g_inSubs;

char* edgeCell(int g, int e)
{
    FxuInputRow& r = Input[g];
    // Maps an index of kEdge to its field; anything other than 0 to 2 gives the bottom edge. The
    // result points into the table itself, so writing through it changes the stored row.
    return e == 0 ? r.top : e == 1 ? r.left : e == 2 ? r.right : r.bottom;
}

// Subscribes to the four crop edges of one aspect, for example "...@FXU1 Initial
// Crop@16:9@All@Top" for group 0 and aspect 0.
void addEdges(int g, int aspect)
{
    for (const char* e : kEdge) g_inSubs.add(FIN "@FXU%d Initial Crop@%s@All@%s", g + 1, kAspect[aspect], e);
}

void lightCrop(int g, bool on)
{
    char path[96];
    snprintf(path, sizeof path, LFIN "@FXU%d Initial Crop", g + 1);
    SendDummyTally(path, Bool(on));
}

void lightAspect(int g)
{
    char path[96];
    snprintf(path, sizeof path, LFIN "@FXU%d Aspect", g + 1);
    SendDummyTally(path, kAspect[InputAspect[g] ? 1 : 0]);
}

void bindPhase()
{
    char path[96];
    for (int g = 0; g < g_in->groups.count(); ++g) {
        // Paths number the units from 1 while the code counts from 0. The phase knobs have to be
        // in the column at this point, as NB_SetCommand addresses them by knob number alone.
        snprintf(path, sizeof path, FIN "@System Phase@FXU%d Phase", g + 1);
        NB_SetCommand(g + 1, path);
    }
    // From here on update() leaves the column to the phase knobs until a crop set is wanted.
    InputSysPhaseSel = 1;
}

// Brings button light, knob owner and knob column in line with InputKnobSel for one group. Callers
// change the wanted set, or set InputKnob to -1 to force a rebuild, and then call this.
void update(int g)
{
    const int n = g_in->groups.count();
    // With the phase knobs up the work is done even if wanted and shown set agree, because the
    // column then holds other knobs than InputKnob says.
    if (InputKnobSel[g] != InputKnob[g] || InputSysPhaseSel) {
        InputKnob[g] = InputKnobSel[g];
        lightCrop(g, InputKnobSel[g] != 0);
        // The column goes to the lit Initial Crop button of this group's side (FXU1/FXU3 or
        // FXU2/FXU4), the first of them whose set is up.
        for (int j = g % 2; j < n; j += 2)
            if (InputKnob[j] > 0) {
                BT_SetKnobAssign(g_in->cropId[j]);
                break;
            }
        // A crop set wanted takes the column back from the phase knobs; without one the
        // phase knobs stay.
        if (InputKnobSel[g] == 1)
            NB_Create(nb_engsetup_fxu_input_initcropHD, "Initial Crop\n16:9");
        else if (InputKnobSel[g] == 2)
            NB_Create(nb_engsetup_fxu_input_initcropSD, "Initial Crop\n4:3");
        else if (!InputSysPhaseSel)
            NB_CreateBlank();
    }
    // The phase flag is dropped after the choice above, which still needs its old value to decide
    // whether the column may be blanked.
    if (InputKnob[g] != 0 && InputKnobSel[g] != 0) InputSysPhaseSel = 0;
    // The knobs are bound again on every call with a set up, even when nothing was rebuilt. Set 2
    // for FXU1 binds knob 1 to "...@FXU1 Initial Crop@4:3@All@Top", knob 2 to Left and so on.
    if (InputKnob[g] == 1 || InputKnob[g] == 2) {
        char path[128];
        for (int e = 0; e < 4; ++e) {
            snprintf(path, sizeof path, FIN "@FXU%d Initial Crop@%s@All@%s", g + 1, kAspect[InputKnob[g] - 1],
                     kEdge[e]);
            NB_SetCommand(e + 1, path);
        }
    }
}

// Toggles a group's crop knobs, with one special case: if the set was chosen earlier but the phase
// knobs now cover it, the press brings the set back and does not switch it off.
void pressCrop(int g)
{
    const int n = g_in->groups.count();
    if (InputKnob[g] != 0) {
        // Example with set 1 chosen and the phase knobs up: InputKnob becomes -1, update() sees it
        // differ from the wanted 1, builds the 16:9 knobs and clears the phase flag. A second
        // press finds the flag clear, so the wanted set becomes 0 and the column goes blank.
        if (InputSysPhaseSel)
            InputKnob[g] = -1;
        else
            InputKnobSel[g] = 0;
    } else {
        InputKnobSel[g] = InputAspect[g] ? 2 : 1;
        // The groups share a single knob column, so opening one group's set closes those of the
        // others. Wanted and shown value are cleared together, otherwise a later update() of such
        // a group would see a difference and act on it.
        for (int j = 0; j < n; ++j) {
            if (j == g || InputKnob[j] == 0) continue;
            lightCrop(j, false);
            InputKnob[j] = InputKnobSel[j] = 0;
        }
    }
    update(g);
}

void pressAspect(int g, const char* v)
{
    InputAspect[g] = SameText(v, "16:9") ? 0 : 1;
    // A set that is up follows the new aspect: 16:9 gives set 1, 4:3 gives set 2. Since that
    // usually differs from InputKnob, update() swaps the knob table and binds it to the paths of
    // the new aspect.
    if (InputKnob[g] != 0) InputKnobSel[g] = InputAspect[g] + 1;
    lightAspect(g);
    // Without a crop set up no knob is bound to the new aspect's edges, so they are subscribed to
    // here.
    if (InputKnob[g] == 0) addEdges(g, InputAspect[g]);
    update(g);
}

void pressUnity(int g)
{
    // Unity acts on the aspect now shown for the group and leaves the other one alone. No crop
    // value is changed locally; the edges are subscribed to again and the list takes its numbers
    // from their tallies.
    Net_SendCommandFormat("put " FIN "@FXU%d Initial Crop@%s@All@Unity#true", g + 1, kAspect[InputAspect[g]]);
    addEdges(g, InputAspect[g]);
}

void showInput(int g)
{
    LS_SetData(1, 0, g, Input[g].name);
    for (int e = 0; e < 4; ++e) LS_SetData(1, e + 1, g, edgeCell(g, e));
    LS_SetData(2, 0, g, InputSysPhase[g].name);
    LS_SetData(2, 1, g, InputSysPhase[g].phase);
}

// Crop edges of the aspect shown and the phases; another aspect, edge or group only redraws.
void inputTally(const char* path, const char* value)
{
    // Two passes are enough, since tallies reach this function on the single-processor page alone,
    // which has FXU1 and FXU2.
    for (int g = 0; g < 2; ++g) {
        char prefix[96];
        snprintf(prefix, sizeof prefix, FIN "@FXU%d Initial Crop@%s@All@", g + 1, kAspect[InputAspect[g]]);
        const size_t n = strlen(prefix);
        if (strncmp(path, prefix, n) == 0) {
            for (int e = 0; e < 4; ++e)
                if (SameText(path + n, kEdge[e])) {
                    // The size of top bounds the copy for whichever edge is hit, so the other
                    // three edge buffers must not be made smaller than it.
                    qlx_strncpy(edgeCell(g, e), value, sizeof Input[g].top);
                    showInput(g);
                }
            LS_RedrawData(1);
            return;
        }
        // Adjacent literals are joined before sizeof is applied, so this is the length of the
        // whole prefix without its closing zero. The loop has to go on after the redraw: a tally
        // for FXU2 lands here in the first pass and finds its own prefix in the second.
        if (strncmp(path, FIN "@FXU", sizeof FIN "@FXU" - 1) == 0 && strstr(path, " Initial Crop@")) {
            LS_RedrawData(1);
            continue;
        }
    }
    // A crop path that reached this point gives -1 and ends the function; only the phase paths of
    // the two units go further.
    const int g = groupOf(path, FIN "@System Phase@FXU", 2, " Phase");
    if (g < 0) return;
    qlx_strncpy(InputSysPhase[g].phase, value, sizeof InputSysPhase[g].phase);
    showInput(g);
    LS_RedrawData(2);
}

bool tbcModel(int m) { return m == 2 || m == 4; }

bool tbcUsable()
{
    // On the dual-processor page each flag covers two units, so one unit of model 2 or 4 on a
    // processor with its flag set is enough. For example, models 0, 4 with the first flag set make
    // the page usable.
    if (g_in->groups.dp)
        return ((tbcModel(GL_FxuModelDP[0]) || tbcModel(GL_FxuModelDP[1])) && GL_FxuSdiIFDP[0]) ||
               ((tbcModel(GL_FxuModelDP[2]) || tbcModel(GL_FxuModelDP[3])) && GL_FxuSdiIFDP[1]);
    // With single flags the test is made unit by unit, and the 1080P 3G format rules the page out
    // whatever the models are.
    return (sdiModel(GL_FxuModel[0], GL_FxuSdiIF[0]) || sdiModel(GL_FxuModel[1], GL_FxuSdiIF[1])) && !is1080P_3G_FXU();
}

void drawInputFrames()
{
    if (!g_in->groups.dp) {
        for (int g = 0; g < 2; ++g) {
            // Gives frames from 328 to 420 for FXU1 and from 427 to 519 for FXU2, around the
            // button rows at 349 and 448. Moving a button row means moving its frame as well.
            const int y1 = 328 + 99 * g, y2 = y1 + 92;
            TDL_RectS(112, y1, 690, y2, kWhite);
            TDL_SymbolCS(112, y1, 196, y2, Input[g].name, 5, kWhite);
        }
        return;
    }
    for (int g = 0; g < 4; ++g) TDL_SymbolCS(112, 163 + 88 * g, 196, 255 + 88 * g, kFxuName[g], 5, kWhite);
}

int input_enter(const InputVariant& v)
{
    // Must come before the helpers called below, which read the variant through this pointer.
    g_in = &v;
    const int n = v.groups.count();
    for (int g = 0; g < n; ++g) {
        // Both aspects are subscribed to, whichever is shown, but inputTally() stores the edges of
        // the shown one alone. The cells are cleared below, so an edge stays blank until its tally
        // arrives.
        addEdges(g, 0);
        addEdges(g, 1);
        qlx_strncpy(Input[g].name, kFxuName[g], sizeof Input[g].name);
        for (int e = 0; e < 4; ++e) edgeCell(g, e)[0] = 0;
    }
    for (int g = 0; g < n; ++g) lightAspect(g);
    for (int g = 0; g < n; ++g) {
        g_inSubs.add(FIN "@System Phase@FXU%d Phase", g + 1);
        qlx_strncpy(InputSysPhase[g].name, kFxuName[g], sizeof InputSysPhase[g].name);
        InputSysPhase[g].phase[0] = 0;
    }
    // The dual-processor page has no lists, so there are no rows to size or fill.
    if (!v.groups.dp) {
        LS_SetNData(1, 2);
        LS_SetNData(2, 2);
        for (int g = 0; g < 2; ++g) showInput(g);
    }
    drawInputFrames();
    // The knob state outlives a visit to another page, so the column is rebuilt here from what was
    // remembered.
    if (InputSysPhaseSel) {
        // The phase knobs come back with the System Phase button as owner.
        BT_SetKnobAssign(v.phaseId);
        NB_Create(v.phaseKnobs, "System\nPhase");
        bindPhase();
        for (int g = 0; g < n; ++g) lightCrop(g, InputKnob[g] != 0);
    } else {
        for (int g = 0; g < n; ++g)
            if (InputKnob[g] > 0) {
                // The column has to be built anew although the remembered set has not changed; -1
                // makes update() see a difference. One group is enough, as pressCrop() leaves at
                // most one with a set.
                InputKnob[g] = -1;
                update(g);
                break;
            }
    }
    BT_SetDisable(v.tbcId, tbcUsable() ? 0 : 1);
    if (v.groups.dp)
        EngSetup_LockButtons({1, 2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54});
    else
        EngSetup_LockButtons({17, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54});
    return 0;
}

int input_proc(const InputVariant& v, int type, MsgArg ax, MsgArg bx)
{
    const int n = v.groups.count();
    if (type == MSG_TALLY && !v.groups.dp) {
        const char* a = (const char*)ax;
        const char* b = (const char*)bx;
        // LOCAL tallies are the page's own button lights, sent by lightCrop() and lightAspect(),
        // and carry nothing for the lists.
        if (a && b && strncmp(a, "LOCAL", 5) != 0) inputTally(a, b);
        return 0;
    }
    if (type != LMSG_BTNSEL || !ax) return 0;
    const char* path = (const char*)ax;
    const char* value = (const char*)bx;
    int g;
    if (SameText(path, "LOCAL@System Phase"))
        bindPhase();
    else if ((g = groupOf(path, LFIN "@FXU", n, " Initial Crop")) >= 0)
        pressCrop(g);
    else if ((g = groupOf(path, LFIN "@FXU", n, " Unity")) >= 0)
        pressUnity(g);
    else if ((g = groupOf(path, LFIN "@FXU", n, " Aspect")) >= 0)
        pressAspect(g, value);
    return 0;
}

// Entering gives 0. Leaving drops the subscriptions and gives 1, through the comma operator.
int input_create(int on) { return on ? input_enter(kInput) : (g_inSubs.removeAll(), 1); }
int input_dp_create(int on) { return on ? input_enter(kInputDp) : (g_inSubs.removeAll(), 1); }
int input_procfn(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return input_proc(kInput, type, ax, bx); }
int input_dp_procfn(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return input_proc(kInputDp, type, ax, bx); }

}  // namespace

ProcDef pc_engsetup_fxu_input = {input_procfn, input_create};
ProcDef pc_engsetup_fxu_input_dp = {input_dp_procfn, input_dp_create};

// ================================================================ TBC Center

FxuTbcGroupRow tbccenter_ls_fxu[2] = {{"FXU1 (Ch1-Ch4)", " "}, {"FXU2 (Ch5-Ch8)", " "}};
FxuTbcChannelRow tbccenter_ls_ch[8] = {{"1", "Ch1", " "}, {"2", "Ch2", " "}, {"3", "Ch3", " "}, {"4", "Ch4", " "},
                                       {"5", "Ch5", " "}, {"6", "Ch6", " "}, {"7", "Ch7", " "}, {"8", "Ch8", " "}};
FxuTbcGroupRow tbccenter_ls_fxu_dp[4] = {
    {"FXU1 (Ch1-Ch2)", " "}, {"FXU2 (Ch3-Ch4)", " "}, {"FXU3 (Ch5-Ch6)", " "}, {"FXU4 (Ch7-Ch8)", " "}};
int32_t tbccenter_fxu_grayed[2];
int32_t tbccenter_ch_grayed[2];
int32_t tbccenter_fxu_dp_grayed[4];

// The three values the page knows. Tallies with another text are ignored, and a button press with
// another value sends nothing.
bool FxuSetup_TbcValid(const char* v)
{
    return SameText(v, "0H") || SameText(v, "0.5H") || SameText(v, "1H");
}

ListDef ls_engsetup_fxu_input_tbccenter[] = {
    LS_ROW(1, 2, 2, 100, 83, LS_COLS("Video/Key", "TBC Center"), LS_COLS(120, 100), LS_COLS(999), 0, 1, 0, 83, 150, 0),
    LS_ROW(2, 3, 8, 100, 180, LS_COLS("No", "External Video", "TBC Center"), LS_COLS(50, 100, 100), LS_COLS(999), 0, 1,
           0, 180, 420, 0),
    LS_END,
};
// For the case where FXU1 is not shown: one group row and four channel rows. tbc_create() picks
// between this table and the one above, which is why the page record itself names no list.
ListDef ls_engsetup_fxu_input_tbccenter_e[] = {
    LS_ROW(1, 2, 1, 100, 83, LS_COLS("Video/Key", "TBC Center"), LS_COLS(120, 100), LS_COLS(999), 0, 1, 1, 83, 150, 0),
    LS_ROW(2, 3, 4, 100, 180, LS_COLS("No", "External Video", "TBC Center"), LS_COLS(50, 100, 100), LS_COLS(999), 0, 1,
           0, 180, 420, 0),
    LS_END,
};
ListDef ls_engsetup_fxu_input_tbccenter_dp[] = {
    LS_ROW(1, 2, 4, 100, 76, LS_COLS("Video/Key", "TBC Center"), LS_COLS(120, 100), LS_COLS(999), 0, 1, 0, 76, 200, 0),
    LS_END,
};
KnobDef nb_engsetup_fxu_input_tbccenter[] = {
    NB_ROW(1, "No", NBF_INT, 1, 8, K(0), 10),
    NB_END,
};

// The caption doubles as the value behind the "#", so it must be one of the texts
// FxuSetup_TbcValid() accepts. Rewording a button would also change what it sends.
#define TBC_BUTTON(id, caption, group, x, path) \
    BT_BUTTON(id, caption, group, BTT_SELECT, BT_RECT(x, 448, (x) + 84, 513), path "#" caption)
ButtonDef bt_engsetup_fxu_input_tbccenter[] = {
    TBC_BUTTON(49, "0H", "Video/Key", 112, "LOCAL@" TBC "@Video/Key"),
    TBC_BUTTON(50, "0.5H", "Video/Key", 210, "LOCAL@" TBC "@Video/Key"),
    TBC_BUTTON(51, "1H", "Video/Key", 308, "LOCAL@" TBC "@Video/Key"),
    TBC_BUTTON(52, "0H", "External Video", 406, "LOCAL@" TBC "@External Video"),
    TBC_BUTTON(53, "0.5H", "External Video", 504, "LOCAL@" TBC "@External Video"),
    TBC_BUTTON(54, "1H", "External Video", 602, "LOCAL@" TBC "@External Video"),
    BT_END,
};
ButtonDef bt_engsetup_fxu_input_tbccenter_dp[] = {
    TBC_BUTTON(49, "0H", "Video/Key", 112, "LOCAL@TBC Center@Video/Key"),
    TBC_BUTTON(50, "0.5H", "Video/Key", 210, "LOCAL@TBC Center@Video/Key"),
    TBC_BUTTON(51, "1H", "Video/Key", 308, "LOCAL@TBC Center@Video/Key"),
    BT_END,
};
#undef TBC_BUTTON

namespace {

EngSetupSubs g_tbcSubs;

// With model code 5 in the first group only FXU2 and its channels 5 to 8 are shown.
bool tbcE() { return GL_FxuModel[0] == 5; }
int tbcFirstGroup() { return tbcE() ? 1 : 0; }
// Offset from a list row to a channel index. With FXU1 hidden, row 2 is index 6, that is Ch7;
// otherwise it is index 2, Ch3.
int tbcFirstChannel() { return tbcE() ? 4 : 0; }
int tbcGroups() { return 2 - tbcFirstGroup(); }
int tbcChannels() { return 8 - tbcFirstChannel(); }
// The channel list and the knob that names its row.
ListKnob channelLink() { return {2, 1, tbcChannels(), true}; }

// A group's video/key and its channels' external video; greyed rows cannot be set.
bool vkGreyed(int m, int s) { return m == 0 || m == 1 || ((m == 2 || m == 4) && !s); }
// Differs from vkGreyed() in model 4, whose external video is grey even with the flag set. With
// model 2 both follow the flag, and with codes 0 and 1 both are grey.
bool evGreyed(int m, int s) { return m == 0 || m == 1 || m == 4 || (m == 2 && !s); }

// A stored value that is not valid, such as the initial " ", is sent as " ", which matches none of
// the three captions.
void lightTbc(const char* path, const char* value) { SendDummyTally(path, FxuSetup_TbcValid(value) ? value : " "); }

void tbcShow()
{
    static const char* const kNo[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (int r = 0; r < tbcGroups(); ++r) {
        LS_SetData(1, 0, r, tbccenter_ls_fxu[tbcFirstGroup() + r].name);
        LS_SetData(1, 1, r, tbccenter_ls_fxu[tbcFirstGroup() + r].value);
    }
    for (int r = 0; r < tbcChannels(); ++r) {
        const FxuTbcChannelRow& c = tbccenter_ls_ch[tbcFirstChannel() + r];
        // The numbers count rows and not channels, so that they agree with the knob, which runs
        // from 1 to tbcChannels(). With FXU1 hidden, row 1 therefore shows "1" beside "Ch5".
        LS_SetData(2, 0, r, kNo[r]);
        LS_SetData(2, 1, r, c.name);
        LS_SetData(2, 2, r, c.value);
    }
}

void tbcSelectGroup(int r)
{
    const int k = r + tbcFirstGroup();
    if (k < 0 || k > 1) return;
    lightTbc("LOCAL@" TBC "@Video/Key", tbccenter_ls_fxu[k].value);
    // On a locked setup the disable state is left alone, so that choosing a row cannot open the
    // buttons again.
    if (!locked()) EngSetup_Disable({49, 50, 51}, tbccenter_fxu_grayed[k]);
}

// Channel row r chosen, the list and the knob already on it.
void tbcSelectChannel(int r)
{
    const int c = r + tbcFirstChannel();
    lightTbc("LOCAL@" TBC "@External Video", tbccenter_ls_ch[c].value);
    // Four channels belong to a unit, so c / 4 finds the grey flag: Ch6 has index 5 and uses the
    // flag of FXU2.
    if (!locked()) EngSetup_Disable({52, 53, 54}, tbccenter_ch_grayed[c / 4]);
}

int tbc_create(int on)
{
    if (!on) {
        g_tbcSubs.removeAll();
        return 1;
    }
    // The list must exist before the row counts, texts and grey states below are set on it.
    LS_Create(tbcE() ? ls_engsetup_fxu_input_tbccenter_e : ls_engsetup_fxu_input_tbccenter, 0);
    NB_SetMinMax(1, 1, tbcChannels());
    LS_SetNData(1, tbcGroups());
    LS_SetNData(2, tbcChannels());
    tbcShow();
    // The grey flags are worked out before tbcSelectGroup() and tbcSelectChannel() run at the end,
    // as both take the button state from them. Channel rows are counted from the first shown unit,
    // hence 4 * r + c and not 4 * k + c.
    for (int r = 0; r < tbcGroups(); ++r) {
        const int k = tbcFirstGroup() + r, m = GL_FxuModel[k], s = GL_FxuSdiIF[k];
        tbccenter_fxu_grayed[k] = vkGreyed(m, s);
        LS_SetHStatus(1, r, tbccenter_fxu_grayed[k] ? LST_GREY : LST_NORMAL);
        tbccenter_ch_grayed[k] = evGreyed(m, s);
        for (int c = 0; c < 4; ++c) LS_SetHStatus(2, 4 * r + c, tbccenter_ch_grayed[k] ? LST_GREY : LST_NORMAL);
    }
    for (int k = tbcFirstGroup(); k < 2; ++k) g_tbcSubs.add(TBC "@Video/Key@FXU%d#", k + 1);
    for (int c = tbcFirstChannel(); c < 8; ++c) g_tbcSubs.add(TBC "@External Video@Ch%d#", c + 1);
    LS_SetNowLine(1, 0);
    ListKnob_Show(channelLink(), 0);
    tbcSelectGroup(0);
    tbcSelectChannel(0);
    EngSetup_LockButtons({49, 50, 51, 52, 53, 54});
    return 0;
}

void tbcTally(const char* path, const char* value)
{
    if (!FxuSetup_TbcValid(value)) return;
    int g = groupOf(path, TBC "@Video/Key@FXU", 2, "");
    // A path that is no Video/Key path gives -1 and falls through to the channels. So does FXU1
    // while it is hidden, and it matches nothing there either.
    if (g >= tbcFirstGroup()) {
        qlx_strncpy(tbccenter_ls_fxu[g].value, value, sizeof tbccenter_ls_fxu[g].value);
        tbcShow();
        LS_RedrawData(1);
        // The buttons show the chosen row, so a tally for another unit changes the list but not
        // the lights. With one unit shown there is no choice to compare with.
        if (tbcE() || g == LS_GetNowLine(1) + tbcFirstGroup()) lightTbc("LOCAL@" TBC "@Video/Key", value);
        return;
    }
    const char* p = TBC "@External Video@Ch";
    // Adding 1 turns "no match" into 0, so the test below drops foreign paths and hidden channels
    // together: with FXU1 hidden the lowest channel accepted is 5.
    const int d = groupOf(path, p, 8, "") + 1;
    if (d < tbcFirstChannel() + 1) return;
    qlx_strncpy(tbccenter_ls_ch[d - 1].value, value, sizeof tbccenter_ls_ch[0].value);
    tbcShow();
    LS_RedrawData(2);
    if (d - 1 == LS_GetNowLine(2) + tbcFirstChannel()) lightTbc("LOCAL@" TBC "@External Video", value);
}

int tbc_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && strncmp((const char*)ax, "LOCAL", 5) != 0) tbcTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (type == LMSG_LISTSEL && (int)ax == 1) tbcSelectGroup((int)bx);
        if (const int row = ListKnob_Follow(channelLink(), type, ax, bx); row >= 0) tbcSelectChannel(row);
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        if (!path || !FxuSetup_TbcValid(value)) break;
        if (SameText(path, "LOCAL@" TBC "@Video/Key")) {
            // The list line is turned into the unit number used in the path. The stored value is
            // not touched here; the list changes when the tally for the new value arrives.
            const int n = tbcE() ? 2 : LS_GetNowLine(1) + 1;
            if (n >= 1 && n <= 2) Net_SendCommandFormat("put " TBC "@Video/Key@FXU%d#%s", n, value);
        } else if (SameText(path, "LOCAL@" TBC "@External Video")) {
            // Example with FXU1 hidden and the third row chosen: 2 + 1 + 4 = 7, so the command
            // goes to "...@External Video@Ch7".
            const int c = LS_GetNowLine(2) + 1 + tbcFirstChannel();
            if (c >= 1 && c <= 8) Net_SendCommandFormat("put " TBC "@External Video@Ch%d#%s", c, value);
        }
        break;
    }
    default: break;
    }
    return 0;
}

void tbcDpSelect(int r)
{
    if (r < 0 || r > 3) return;
    lightTbc("LOCAL@TBC Center@Video/Key", tbccenter_ls_fxu_dp[r].value);
    if (!locked()) EngSetup_Disable({49, 50, 51}, tbccenter_fxu_dp_grayed[r]);
}

int tbc_dp_create(int on)
{
    if (!on) {
        g_tbcSubs.removeAll();
        return 1;
    }
    LS_SetNData(1, 4);
    for (int j = 0; j < 4; ++j) {
        LS_SetData(1, 0, j, tbccenter_ls_fxu_dp[j].name);
        LS_SetData(1, 1, j, tbccenter_ls_fxu_dp[j].value);
        // Neighbouring units share an interface flag here, so changing one flag can grey both
        // units of a processor.
        tbccenter_fxu_dp_grayed[j] = vkGreyed(kDual.model(j), kDual.sdi(j));
        LS_SetHStatus(1, j, tbccenter_fxu_dp_grayed[j] ? LST_GREY : LST_NORMAL);
        g_tbcSubs.add(TBC "@Video/Key@FXU%d#", j + 1);
    }
    LS_SetNowLine(1, 0);
    tbcDpSelect(0);
    EngSetup_LockButtons({49, 50, 51});
    return 0;
}

int tbc_dp_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* a = (const char*)ax;
    const char* b = (const char*)bx;
    switch (type) {
    case MSG_TALLY: {
        const int j = groupOf(a, TBC "@Video/Key@FXU", 4, "");
        if (j < 0 || !FxuSetup_TbcValid(b)) break;
        qlx_strncpy(tbccenter_ls_fxu_dp[j].value, b, sizeof tbccenter_ls_fxu_dp[j].value);
        LS_SetData(1, 1, j, tbccenter_ls_fxu_dp[j].value);
        LS_RedrawData(1);
        // Buttons follow the chosen unit alone; a tally for another one updates its row and
        // nothing else.
        if (j == LS_GetNowLine(1)) lightTbc("LOCAL@TBC Center@Video/Key", b);
        break;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1) tbcDpSelect((int)bx);
        break;
    case LMSG_BTNSEL: {
        const int n = LS_GetNowLine(1) + 1;
        if (SameText(a, "LOCAL@TBC Center@Video/Key") && FxuSetup_TbcValid(b) && n >= 1 && n <= 4)
            Net_SendCommandFormat("put " TBC "@Video/Key@FXU%d#%s", n, b);
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_fxu_input_tbccenter = {tbc_proc, tbc_create};
ProcDef pc_engsetup_fxu_input_tbccenter_dp = {tbc_dp_proc, tbc_dp_create};

// ================================================================ Output

char FxuOutputClip[FXUSETUP_GROUPS][3][12];

// The unit number is part of the knob paths, so each unit needs a table of its own, and CLIP_PAIR
// picks it by pasting the same number onto the table's name.
#define CLIP_KNOBS(n)                                                                           \
    {                                                                                           \
        NB_ROW(1, "White Clip", NBF_2DEC, 90, 109.02, "~@FXU" #n " Video Clip@White Clip", 50), \
            NB_ROW(2, "Dark Clip", NBF_2DEC, -6.85, 10, "~@FXU" #n " Video Clip@Dark Clip", 50), \
            NB_ROW(3, "Chroma Clip", NBF_2DEC, 90, 113.17, "~@FXU" #n " Video Clip@Chroma Clip", 50), NB_END \
    }
KnobDef nb_engsetup_fxu_output_clipadjust1[] = CLIP_KNOBS(1);
KnobDef nb_engsetup_fxu_output_clipadjust2[] = CLIP_KNOBS(2);
KnobDef nb_engsetup_fxu_output_clipadjust3[] = CLIP_KNOBS(3);
KnobDef nb_engsetup_fxu_output_clipadjust4[] = CLIP_KNOBS(4);
#undef CLIP_KNOBS

#define OUTPUT_LIST(rows)                                                                                           \
    {                                                                                                               \
        LS_ROW(1, 4, rows, 100, 76, LS_COLS("", "White Clip", "Dark Clip", "Chroma Clip"), LS_COLS(120, 90, 90, 90), \
               LS_COLS(999), 0, 1, 1, 76, 200, 0),                                                                  \
            LS_END                                                                                                  \
    }
ListDef ls_engsetup_fxu_output[] = OUTPUT_LIST(2);
ListDef ls_engsetup_fxu_output_e[] = OUTPUT_LIST(1);
ListDef ls_engsetup_fxu_output_dp[] = OUTPUT_LIST(4);
#undef OUTPUT_LIST

#define CLIP_PAIR(id, n, group, x, y)                                                                       \
    BT_ROW(id, "Clip Adjust", group, BTT_KNOB_TARGET, BT_RECT(x, y, (x) + 84, (y) + 65), BT_NORMAL,          \
           nb_engsetup_fxu_output_clipadjust##n, 0, nullptr),                                               \
        BT_BUTTON((id) + 1, "Default", group, BTT_EXECUTE, BT_RECT((x) + 98, y, (x) + 182, (y) + 65),       \
                  "LOCAL@FXU" #n "@Default#*")
ButtonDef bt_engsetup_fxu_output[] = {
    CLIP_PAIR(17, 1, "FXU1(Ch1-Ch4)", 112, 272),
    CLIP_PAIR(19, 2, "FXU2(Ch5-Ch8)", 308, 272),
    BT_JUMPTO(33, "Monitor\nOutput", nullptr, BT_RECT(112, 360, 196, 425), "73430001"),
    BT_END,
};
ButtonDef bt_engsetup_fxu_output_dp[] = {
    CLIP_PAIR(17, 1, "FXU1(Ch1-Ch2)", 112, 272),
    CLIP_PAIR(19, 2, "FXU2(Ch3-Ch4)", 308, 272),
    CLIP_PAIR(33, 3, "FXU3(Ch5-Ch6)", 112, 360),
    CLIP_PAIR(35, 4, "FXU4(Ch7-Ch8)", 308, 360),
    BT_JUMPTO(49, "Monitor\nOutput", nullptr, BT_RECT(112, 448, 196, 513), "73430001"),
    BT_END,
};
#undef CLIP_PAIR

namespace {

const char* const kClip[3] = {"White Clip", "Dark Clip", "Chroma Clip"};
// First button id of a unit's Clip Adjust and Default pair; Default is always the next id. The
// last two entries apply to the dual-processor page alone, where id 33 is a clip button and not
// the Monitor Output jump.
const int kClipPair[FXUSETUP_GROUPS] = {17, 19, 33, 35};
const char* const kOutputRow[2][FXUSETUP_GROUPS] = {
    {"FXU1 (Ch1-Ch4)", "FXU2 (Ch5-Ch8)", "", ""},
    {"FXU1 (Ch1-Ch2)", "FXU2 (Ch3-Ch4)", "FXU3 (Ch5-Ch6)", "FXU4 (Ch7-Ch8)"},
};

const Groups* g_out = &kSingle;
EngSetupSubs g_outSubs;

// The first group the list shows: FXU2 alone with model code 5 in the first group.
int outFirst() { return !g_out->dp && GL_FxuModel[0] == 5 ? 1 : 0; }

void outShow(int g)
{
    const int r = g - outFirst();
    // Tallies for a hidden FXU1 still update FxuOutputClip, but there is no row to draw, so the
    // function stops here.
    if (r < 0 || g >= g_out->count()) return;
    LS_SetData(1, 0, r, kOutputRow[g_out->dp][g]);
    for (int k = 0; k < 3; ++k) LS_SetData(1, k + 1, r, FxuOutputClip[g][k]);
}

void outGroupState(int g)
{
    const int m = g_out->model(g), s = g_out->sdi(g);
    const bool usable = sdiModel(m, s);
    // The row may be missing while the buttons still exist, so the list alone is guarded against a
    // negative row.
    if (g - outFirst() >= 0) LS_SetHStatus(1, g - outFirst(), usable ? LST_NORMAL : LST_GREY);
    BT_SetDisable(kClipPair[g], usable ? 0 : 1);
    BT_SetDisable(kClipPair[g] + 1, usable ? 0 : 1);
}

int output_enter(const Groups& groups)
{
    g_out = &groups;
    const int n = groups.count();
    const bool e = outFirst() == 1;
    // The single-processor table depends on the unit models, so it is created here. The
    // dual-processor one is fixed in the page record.
    if (!groups.dp) LS_Create(e ? ls_engsetup_fxu_output_e : ls_engsetup_fxu_output, 0);
    LS_SetNData(1, n - outFirst());
    for (int g = outFirst(); g < n; ++g) outShow(g);
    const int monitorId = groups.dp ? 49 : 33;
    if (groups.dp || SYS_TargetSwrType != 256) {
        bool monitor = false;
        for (int g = 0; g < n; ++g) {
            const int m = groups.model(g), s = groups.sdi(g);
            // One suitable unit is enough to open the Monitor Output page: model 2 in any case,
            // model 4 with its interface flag or on switcher type 512.
            monitor = monitor || m == 2 || (m == 4 && (s || SYS_TargetSwrType == 512));
            outGroupState(g);
        }
        BT_SetDisable(monitorId, monitor ? 0 : 1);
    } else if (!(GL_FxuModel[0] == 5 && (GL_FxuModel[1] == 2 || (GL_FxuModel[1] == 4 && GL_FxuSdiIF[1])))) {
        LS_SetHStatus(1, 0, LST_GREY);
        EngSetup_Disable({19, 20, 33}, 1);
    }
    for (int g = outFirst(); g < n; ++g)
        for (const char* leaf : kClip) g_outSubs.add(FOUT "@FXU%d Video Clip@%s", g + 1, leaf);
    if (groups.dp) {
        EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36});
    } else if (locked()) {
        EngSetup_LockButtons({17, 18, 19, 20});
    } else if (e) {
        BT_SetCutoff(17, 1);
        BT_SetCutoff(18, 1);
        // With FXU1 hidden its two buttons are cut off and the pair of FXU2 moves from x 308 and
        // 406 to 112 and 210, the places that became free.
        BT_SetPosition(19, 112, 272, 196, 337);
        BT_SetPosition(20, 210, 272, 294, 337);
    }
    return 0;
}

int output_proc(int type, MsgArg ax, MsgArg bx)
{
    const char* a = (const char*)ax;
    const int n = g_out->count();
    if (type == MSG_TALLY && a && bx) {
        // The clip name lies behind the unit number, so the path is tried with each of the three
        // endings. "...@FXU2 Video Clip@Dark Clip" fits in the second pass and goes to
        // FxuOutputClip[1][1].
        for (int k = 0; k < 3; ++k) {
            char rest[32];
            snprintf(rest, sizeof rest, " Video Clip@%s", kClip[k]);
            const int g = groupOf(a, FOUT "@FXU", n, rest);
            if (g < 0) continue;
            qlx_strncpy(FxuOutputClip[g][k], (const char*)bx, sizeof FxuOutputClip[g][k]);
            outShow(g);
            LS_RedrawData(1);
            break;
        }
    } else if (type == LMSG_BTNSEL && a) {
        const int g = groupOf(a, "LOCAL@FXU", n, "@Default");
        // One press sends three commands, one for each clip value. The table is left as it is
        // until the tallies bring the new values.
        if (g >= 0)
            for (const char* leaf : kClip) Net_SendCommandFormat("default " FOUT "@FXU%d Video Clip@%s", g + 1, leaf);
    }
    return 0;
}

int output_create(int on) { return on ? output_enter(kSingle) : (g_outSubs.removeAll(), 1); }
int output_dp_create(int on) { return on ? output_enter(kDual) : (g_outSubs.removeAll(), 1); }
int output_procfn(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return output_proc(type, ax, bx); }

}  // namespace

ProcDef pc_engsetup_fxu_output = {output_procfn, output_create};
ProcDef pc_engsetup_fxu_output_dp = {output_procfn, output_dp_create};

// ================================================================ Monitor Output

int32_t fxuselid = 0;
// Chosen output (monselid) and chosen row of the source list (monoutid), both counted from 0, as
// is the unit in fxuselid. They belong together: the row has a meaning only within the choice
// group of the output.
int32_t monselid = 0;
int32_t monoutid = 0;
FxuMonSelRow MonSel[4] = {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}};
// Each entry gives the row number, the kind and channel sent to the unit, and the text shown. The
// first index is the result of choiceGroup(). Text and numbers must stay in step, because
// monTally() searches by numbers and monSelectOutput() by text.
const FxuMonOutChoice MonOutCmd[2][4] = {
    {{"1", 4, 0, "Ch1 Video"}, {"2", 1, 0, "Ch1 Key"}, {"3", 4, 1, "Ch2 Video"}, {"4", 1, 1, "Ch2 Key"}},
    {{"1", 4, 2, "Ch3 Video"}, {"2", 1, 2, "Ch3 Key"}, {"3", 4, 3, "Ch4 Video"}, {"4", 1, 3, "Ch4 Key"}},
};

ListDef ls_engsetup_fxu_output_monitoroutput[] = {
    LS_ROW(1, 2, 4, 100, 76, LS_COLS("Moni Out#", "Output"), LS_COLS(75, 130), LS_COLS(999), 0, 1, 1, 76, 200, 0),
    LS_ROW(2, 2, 4, 360, 76, LS_COLS("No", "Output"), LS_COLS(26, 130), LS_COLS(999), 0, 1, 1, 76, 200, 0),
    LS_END,
};
#define MON_SELECT(id, caption, x, v) \
    BT_BUTTON(id, caption, "Select", BTT_SELECT, BT_RECT(x, 360, (x) + 84, 425), LMON "@Select#" v)
// The select buttons must have consecutive ids from 33 in unit order, since monitor_enter()
// disables 33 + g. The Set button's id is repeated in setId().
ButtonDef bt_engsetup_fxu_output_monitoroutput[] = {
    MON_SELECT(33, "FXU1", 112, "0"),
    MON_SELECT(34, "FXU2", 210, "1"),
    BT_BUTTON(35, "Set", nullptr, BTT_EXECUTE, BT_RECT(308, 360, 392, 425), LMON "@Set#*"),
    BT_END,
};
ButtonDef bt_engsetup_fxu_output_monitoroutput_dp[] = {
    MON_SELECT(33, "FXU1", 112, "0"),
    MON_SELECT(34, "FXU2", 210, "1"),
    MON_SELECT(35, "FXU3", 308, "2"),
    MON_SELECT(36, "FXU4", 406, "3"),
    BT_BUTTON(37, "Set", nullptr, BTT_EXECUTE, BT_RECT(504, 360, 588, 425), LMON "@Set#*"),
    BT_END,
};
#undef MON_SELECT

namespace {

const Groups* g_mon = &kSingle;
EngSetupSubs g_monSubs;

int setId() { return g_mon->dp ? 37 : 35; }
bool dualLink() { return isDualProc_DualLink() || isSingleProc_DualLink(); }
// Outside dual link outputs 1 and 2 offer channels 1 and 2, outputs 3 and 4 channels 3 and 4;
// the dual-processor page, shown in dual link only, offers channels 1 and 2 everywhere.
int choiceGroup(int output) { return g_mon->dp || dualLink() ? 0 : (output / 2) & 1; }

// Codes 0, 1 and 5 offer no monitor selection. Model 4 without its interface flag does so on
// switcher type 512 alone.
bool monSelectable(int g)
{
    const int m = g_mon->model(g), s = g_mon->sdi(g);
    return m != 0 && m != 1 && m != 5 && !(m == 4 && !s && SYS_TargetSwrType != 512);
}

void monShowChoices(int cg)
{
    for (int r = 0; r < 4; ++r) {
        LS_SetData(2, 0, r, MonOutCmd[cg][r].number);
        LS_SetData(2, 1, r, MonOutCmd[cg][r].text);
    }
    LS_RedrawData(2);
}

void monShowOutputs()
{
    for (int r = 0; r < 4; ++r) {
        LS_SetData(1, 0, r, MonSel[r].number);
        LS_SetData(1, 1, r, MonSel[r].output);
    }
    LS_RedrawData(1);
}

// The reasons are tried in order and the first that holds decides: dual link greys the second and
// fourth output, 3D mode the last two, and active line code 6 of the chosen unit the second and
// fourth again. As the last one depends on fxuselid, this is called again when the unit changes.
void monGreyRows()
{
    int grey[4] = {0, 0, 0, 0};
    if (g_mon->dp || dualLink())
        grey[1] = grey[3] = 1;
    else if (SYS_3DMode == 1)
        grey[2] = grey[3] = 1;
    else if (SYS_RefFxuActiveLine[fxuselid] == 6)
        grey[1] = grey[3] = 1;
    for (int r = 0; r < 4; ++r) LS_SetHStatus(1, r, grey[r] ? LST_GREY : LST_NORMAL);
}

void monSetButton()
{
    if (locked()) return;
    const int S = setId();
    int off = 0;
    if (SYS_3DMode == 1)
        off = monselid == 2 || monselid == 3;
    else if (monselid == 1 || monselid == 3)
        off = g_mon->dp || isSingleProc_DualLink();
    // Comes last because it overrides the choice made for the output: a unit that cannot be
    // selected keeps Set disabled for all four outputs.
    if (!monSelectable(fxuselid)) off = 1;
    BT_SetDisable(S, off);
}

void monLightGroup()
{
    char v[12];
    // The index is sent as a number from 0, the same text the select buttons carry behind their
    // "#".
    snprintf(v, sizeof v, "%d", fxuselid);
    SendDummyTally(LMON "@Select", v);
}

int monitor_enter(const Groups& groups)
{
    g_mon = &groups;
    fxuselid = monselid = monoutid = 0;
    const int n = groups.count();
    for (int g = 0; g < n; ++g) g_monSubs.add(MONOUT "@FXU%d", g + 1);
    for (FxuMonSelRow& r : MonSel) r.output[0] = 0;
    LS_SetNData(1, 4);
    LS_SetNData(2, 4);
    monShowOutputs();
    monShowChoices(0);
    LS_SetNowLine(1, 0);
    LS_SetNowLine(2, 0);
    TDL_PutS(318, 130, G_hidariya);
    bool first = true;
    for (int g = 0; g < n; ++g) {
        const bool ok = monSelectable(g);
        BT_SetDisable(33 + g, ok ? 0 : 1);
        // The first selectable unit is the one shown at the start. If there is none, fxuselid
        // stays 0 and monSetButton() disables Set. The three calls after the loop all read
        // fxuselid and so have to follow it.
        if (ok && first) {
            fxuselid = g;
            first = false;
        }
    }
    monLightGroup();
    monGreyRows();
    monSetButton();
    if (groups.dp)
        EngSetup_LockButtons({33, 34, 35, 36, 37});
    else
        EngSetup_LockButtons({33, 34, 35});
    return 0;
}

void monTally(const char* path, const char* value)
{
    const int g = groupOf(path, MONOUT "@FXU", g_mon->count(), "");
    // MonSel holds the outputs of one unit at a time, so tallies of the other units are dropped.
    if (g < 0 || g != fxuselid) return;
    EngSetupFields f(value, 3);
    // The value is output, kind and channel. "2,4,3" outside dual link means the third output,
    // choice group 1, kind 4 and channel 3, which is found in row 2 as "Ch4 Video". In dual link
    // the group is 0, which has no channel 3, and nothing changes.
    int out = -1, kind = -1, ch = -1;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &out) || !tallyparse::number(f.at(1), 10, &kind) ||
        !tallyparse::number(f.at(2), 10, &ch))
        return;
    if (out < 0 || out > 3 || (kind != 1 && kind != 4) || ch < 0 || ch > 3) return;
    const int cg = choiceGroup(out);
    for (int c = 0; c < 4; ++c) {
        if (MonOutCmd[cg][c].kind != kind || MonOutCmd[cg][c].channel != ch) continue;
        qlx_strncpy(MonSel[out].output, MonOutCmd[cg][c].text, sizeof MonSel[out].output);
        monShowOutputs();
        // The source list shows the choice of the selected output, so its line moves for that
        // output alone.
        if (out == monselid) {
            monoutid = c;
            LS_SetNowLine(2, c);
        }
        return;
    }
    // Kind and channel the output does not offer: text and choice stay as they were.
}

void monSelectGroup(const char* v)
{
    int g = -1;
    // Pressing the unit already shown does nothing, which keeps its output texts; the steps below
    // would clear them.
    if (!v || !tallyparse::number(v, 10, &g) || g < 0 || g >= g_mon->count() || g == fxuselid) return;
    fxuselid = g;
    monLightGroup();
    monselid = monoutid = 0;
    // The texts of the old unit are cleared and the tallies of this one were dropped while another
    // was shown, so the path is subscribed to again.
    g_monSubs.add(MONOUT "@FXU%d", g + 1);
    for (FxuMonSelRow& r : MonSel) r.output[0] = 0;
    monShowOutputs();
    monShowChoices(0);
    LS_SetNowLine(1, 0);
    LS_SetNowLine(2, 0);
    monGreyRows();
    monSetButton();
}

void monSelectOutput(int r)
{
    if (r < 0 || r > 3) return;
    monselid = r;
    const int cg = choiceGroup(r);
    monShowChoices(cg);
    LS_SetNowLine(1, r);
    // Starts from the row with the output's own number, which stays if the text is still blank or
    // not among the choices. Example outside dual link: the fourth output with "Ch3 Key" uses
    // group 1 and finds row 1; without a text it stays on row 3.
    monoutid = r;
    for (int c = 0; c < 4; ++c)
        if (SameText(MonOutCmd[cg][c].text, MonSel[r].output)) monoutid = c;
    LS_SetNowLine(2, monoutid);
    monSetButton();
}

int monitor_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* a = (const char*)ax;
    switch (type) {
    case MSG_TALLY:
        if (a && bx) monTally(a, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1) monSelectOutput((int)bx);
        // Choosing a source only moves the line. Nothing goes to the unit until Set is pressed.
        if ((int)ax == 2 && (int)bx >= 0 && (int)bx <= 3) {
            monoutid = (int)bx;
            LS_SetNowLine(2, monoutid);
        }
        break;
    case LMSG_BTNSEL:
        if (!a) break;
        if (SameText(a, LMON "@Select")) monSelectGroup((const char*)bx);
        if (SameText(a, LMON "@Set") && monoutid >= 0 && monoutid <= 3 && monselid >= 0 && monselid <= 3) {
            const FxuMonOutChoice& c = MonOutCmd[choiceGroup(monselid)][monoutid];
            // Sent in the field order that monTally() reads. FXU2 with its third output and source
            // row 1, outside dual link, gives "...@FXU2#2,1,2".
            Net_SendCommandFormat("put " MONOUT "@FXU%d#%d,%d,%d", fxuselid + 1, monselid, c.kind, c.channel);
        }
        break;
    default: break;
    }
    return 0;
}

int monitor_create(int on) { return on ? monitor_enter(kSingle) : (g_monSubs.removeAll(), 1); }
int monitor_dp_create(int on) { return on ? monitor_enter(kDual) : (g_monSubs.removeAll(), 1); }

}  // namespace

ProcDef pc_engsetup_fxu_output_monitoroutput = {monitor_proc, monitor_create};
ProcDef pc_engsetup_fxu_output_monitoroutput_dp = {monitor_proc, monitor_dp_create};

// ================================================================ Device Interface

char FxuDeviceProtocol[2][4];

ListDef ls_engsetup_fxu_deviceinterface[] = {
    LS_ROW(1, 2, 2, 100, 76, LS_COLS("Port", "Protocol"), LS_COLS(100, 250), LS_COLS(999), 0, 1, 1, 76, 140, 0),
    LS_END,
};

// One group's protocol and port-setting buttons from id on, at y, starting at x with a 98 step.
#define DEV_SELECT(id, caption, n, item, x, y)                                                       \
    BT_BUTTON(id, caption, "FXU" #n " " item, BTT_SELECT, BT_RECT(x, y, (x) + 84, (y) + 65),         \
              "~@FXU" #n " " item "#" caption)
// Takes four ids from id on; the dual-processor page puts its two GPI jumps directly behind them,
// such as 5 and 6 after 1 to 4.
#define DEV_GROUP(id, n, y)                                                                            \
    DEV_SELECT(id, "FXU", n, "Editor Protocol", 112, y), DEV_SELECT((id) + 1, "VTR", n, "Editor Protocol", 210, y), \
        DEV_SELECT((id) + 2, "Common", n, "Editor Port Setting", 308, y),                             \
        DEV_SELECT((id) + 3, "Independ", n, "Editor Port Setting", 406, y)
#define DEV_JUMP(id, caption, x, y, page) BT_JUMPTO(id, caption, nullptr, BT_RECT(x, y, (x) + 84, (y) + 65), page)
ButtonDef bt_engsetup_fxu_deviceinterface[] = {
    DEV_GROUP(17, 1, 272),
    DEV_GROUP(33, 2, 360),
    DEV_JUMP(49, "FXU1 GPI\nInput", 112, 448, "73440001"),
    DEV_JUMP(50, "FXU1 GPI\nOutput", 210, 448, "73440003"),
    DEV_JUMP(51, "FXU2 GPI\nInput", 308, 448, "73440004"),
    DEV_JUMP(52, "FXU2 GPI\nOutput", 406, 448, "73440006"),
    BT_END,
};
ButtonDef bt_engsetup_fxu_deviceinterface_dp[] = {
    DEV_GROUP(1, 1, 184),
    DEV_JUMP(5, "FXU1 GPI\nInput", 504, 184, "73440001"),
    DEV_JUMP(6, "FXU1 GPI\nOutput", 602, 184, "73440003"),
    DEV_GROUP(17, 2, 272),
    DEV_JUMP(21, "FXU2 GPI\nInput", 504, 272, "73440004"),
    DEV_JUMP(22, "FXU2 GPI\nOutput", 602, 272, "73440006"),
    DEV_GROUP(33, 3, 360),
    DEV_JUMP(37, "FXU3 GPI\nInput", 504, 360, "73440007"),
    DEV_JUMP(38, "FXU3 GPI\nOutput", 602, 360, "73440009"),
    DEV_GROUP(49, 4, 448),
    DEV_JUMP(53, "FXU4 GPI\nInput", 504, 448, "73440010"),
    DEV_JUMP(54, "FXU4 GPI\nOutput", 602, 448, "73440012"),
    BT_END,
};
#undef DEV_JUMP
#undef DEV_GROUP
#undef DEV_SELECT

namespace {

int device_create(int on)
{
    if (!on) return 1;
    static const char* const kRow[2] = {"FXU1 Editor", "FXU2 Editor"};
    LS_SetNData(1, 2);
    for (int r = 0; r < 2; ++r) {
        LS_SetData(1, 0, r, kRow[r]);
        // The last protocol received is kept between visits, so the list has it at once on return.
        LS_SetData(1, 1, r, FxuDeviceProtocol[r]);
    }
    // The jumps 49 to 52 are left out of the lock list, which names the protocol and port-setting
    // buttons alone.
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36});
    // On switcher type 256 the jump to FXU1's GPI Output page is cut off.
    if (SYS_TargetSwrType == 256) BT_SetCutoff(50, 1);
    return 0;
}

int device_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type != MSG_TALLY || !bx) return 0;
    const int g = groupOf((const char*)ax, FDEV "@FXU", 2, " Editor Protocol");
    if (g < 0) return 0;
    // The buffer holds three letters and the closing zero, enough for "FXU" and "VTR", the two
    // values the protocol buttons offer.
    qlx_strncpy(FxuDeviceProtocol[g], (const char*)bx, sizeof FxuDeviceProtocol[g]);
    LS_SetData(1, 1, g, FxuDeviceProtocol[g]);
    LS_RedrawData(1);
    return 0;
}

int device_dp_create(int on)
{
    // The ids differ from the single-processor page: 49 to 52 are FXU4's protocol and port buttons
    // here, not jumps, and so belong in the lock list.
    if (on) EngSetup_LockButtons({1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52});
    return on ? 0 : 1;
}
// The dual-processor page has no list to keep up to date, so its messages need no handling here.
int device_dp_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

}  // namespace

ProcDef pc_engsetup_fxu_deviceinterface = {device_proc, device_create};
ProcDef pc_engsetup_fxu_deviceinterface_dp = {device_dp_proc, device_dp_create};

// ================================================================ page rows

#define NAMES(...) PAGE_NAMES("Engineering Setup", "FXU", __VA_ARGS__)
// Each page has a single- and a dual-processor record, whose ids differ by 0x100. ls_non marks
// pages whose create function makes the list itself; giving such a record a fixed list would
// bypass the choice by unit model. Both Monitor Output records share one list table, as four
// outputs and four sources are shown either way.
const PageRecord PageRows_FxuSetup[] = {
    PAGE_GROUP_ROW(0x73410000, NAMES("Input"), ENGSETUP_FXU_MAIN(1), PAGE_BT(bt_engsetup_fxu_input), PAGE_NB(nb_non),
                   PAGE_LS(ls_engsetup_fxu_input), PAGE_PC(pc_engsetup_fxu_input)),
    PAGE_GROUP_ROW(0x73410100, NAMES("Input"), ENGSETUP_FXU_MAIN(1), PAGE_BT(bt_engsetup_fxu_input_dp),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_fxu_input_dp)),
    PAGE_GROUP_ROW(0x73410001, NAMES("Input", "TBC Center"), ENGSETUP_FXU_SUB(0x73410000, 1),
                   PAGE_BT(bt_engsetup_fxu_input_tbccenter), PAGE_NB(nb_engsetup_fxu_input_tbccenter),
                   PAGE_LS(ls_non), PAGE_PC(pc_engsetup_fxu_input_tbccenter)),
    PAGE_GROUP_ROW(0x73410101, NAMES("Input", "TBC Center"), ENGSETUP_FXU_SUB(0x73410000, 1),
                   PAGE_LS(ls_engsetup_fxu_input_tbccenter_dp), PAGE_BT(bt_engsetup_fxu_input_tbccenter_dp),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_fxu_input_tbccenter_dp)),
    PAGE_GROUP_ROW(0x73430000, NAMES("Output"), ENGSETUP_FXU_MAIN(3), PAGE_BT(bt_engsetup_fxu_output), PAGE_NB(nb_non),
                   PAGE_LS(ls_non), PAGE_PC(pc_engsetup_fxu_output)),
    PAGE_GROUP_ROW(0x73430100, NAMES("Output"), ENGSETUP_FXU_MAIN(3), PAGE_LS(ls_engsetup_fxu_output_dp),
                   PAGE_BT(bt_engsetup_fxu_output_dp), PAGE_NB(nb_non), PAGE_PC(pc_engsetup_fxu_output_dp)),
    PAGE_GROUP_ROW(0x73430001, NAMES("Output", "Monitor Output"), ENGSETUP_FXU_SUB(0x73430000, 3),
                   PAGE_BT(bt_engsetup_fxu_output_monitoroutput), PAGE_NB(nb_non),
                   PAGE_LS(ls_engsetup_fxu_output_monitoroutput), PAGE_PC(pc_engsetup_fxu_output_monitoroutput)),
    PAGE_GROUP_ROW(0x73430101, NAMES("Output", "Monitor Output"), ENGSETUP_FXU_SUB(0x73430000, 3),
                   PAGE_BT(bt_engsetup_fxu_output_monitoroutput_dp), PAGE_NB(nb_non),
                   PAGE_LS(ls_engsetup_fxu_output_monitoroutput), PAGE_PC(pc_engsetup_fxu_output_monitoroutput_dp)),
    PAGE_GROUP_ROW(0x73440000, NAMES("Device Interface"), ENGSETUP_FXU_MAIN(4),
                   PAGE_BT(bt_engsetup_fxu_deviceinterface), PAGE_NB(nb_non), PAGE_LS(ls_engsetup_fxu_deviceinterface),
                   PAGE_PC(pc_engsetup_fxu_deviceinterface)),
    PAGE_GROUP_ROW(0x73440100, NAMES("Device Interface"), ENGSETUP_FXU_MAIN(4),
                   PAGE_BT(bt_engsetup_fxu_deviceinterface_dp), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_fxu_deviceinterface_dp)),
    PAGE_ROWS_END,
};
#undef NAMES
