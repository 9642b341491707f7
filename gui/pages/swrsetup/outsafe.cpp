// Engineering Setup > Switcher > Output > Safe Title.
#include "pages/swrsetup/outsafe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "base/tallyparse.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// SAF carries no trailing "@" while LSAF does, so code that appends an output number to SAF must
// add the separator itself, as leafOf and sendLeaves do.
#define SAF "Engineering Setup@Switcher@Output@Safe Title"
#define LSAF "LOCAL@" SAF "@"
#define K(n) "Panel@Common@Knob" #n

// Indexed from 0, while device paths and the first list column count from 1: output 5 is row 4.
// Opening the page blanks the texts of each record but keeps its knobKind, the knob set last used
// for that output (0 number only, 1 Box1, 2 Box2).
SwiOutSafRecord SwiOutSafStatus[SWROUT_OUTPUTS];
int SwiOutSafNowline = 0, SwiOutSafOldline = 0;
// The text that the latest tally replaced, for whichever output it came: slot 0 safe title, 1
// Box1, 2 Box2.
char SwiOutSafOldst[3][SWROUT_SAFE_TEXT];
// Which knob set is built: 0 none yet, 1 the output number alone, 2 Box1, 3 Box2. A box set is
// therefore box + 1, which the "unless up" helpers compare against.
int SwiOutSafKnobType = 0;
// SwiOutSafBoxSel holds the boxState bits seen by the last boxSelectionRule run, or -1 to force
// the next run to rebuild. SwiOutSafBoxType is the box whose set was built last, 0 for none.
int SwiOutSafBoxSel = -1, SwiOutSafBoxType = 0;

bool isLinkB_OutSafList(int r)
{
    // The range test comes first because r indexes the record table; a row outside it counts as
    // not linked.
    return r >= 0 && r < SWROUT_OUTPUTS && SwrOut_NameLinkB(r, SwiOutSafStatus[r].name, false);
}

// ================================================================ tables

// Box1 and Box2 own the knob column (-1: the page builds their knob sets itself).
ButtonDef bt_engsetup_switcher_output_safetitle[] = {
    BT_BUTTON(33, "Safe Title", nullptr, BTT_TOGGLE, BT_RECT(112, 360, 196, 425), LSAF "Safe Title#*"),
    BT_ROW(34, "Box1", nullptr, BTT_TOGGLE, BT_RECT(210, 360, 294, 425), BT_NORMAL, -1, 0, LSAF "Box1#*"),
    BT_ROW(35, "Box2", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), BT_NORMAL, -1, 0, LSAF "Box2#*"),
    BT_BUTTON(36, "Cross", nullptr, BTT_TOGGLE, BT_RECT(406, 360, 490, 425), LSAF "Cross#*"),
    BT_BUTTON(49, "16:9", "Box1 Adjust", BTT_SELECT, BT_RECT(112, 448, 196, 513), LSAF "Box1 Adjust#16:9"),
    BT_BUTTON(50, "14:9", "Box1 Adjust", BTT_SELECT, BT_RECT(210, 448, 294, 513), LSAF "Box1 Adjust#14:9"),
    BT_BUTTON(51, "4:3", "Box1 Adjust", BTT_SELECT, BT_RECT(308, 448, 392, 513), LSAF "Box1 Adjust#4:3"),
    BT_BUTTON(52, "16:9", "Box2 Adjust", BTT_SELECT, BT_RECT(406, 448, 490, 513), LSAF "Box2 Adjust#16:9"),
    BT_BUTTON(53, "14:9", "Box2 Adjust", BTT_SELECT, BT_RECT(504, 448, 588, 513), LSAF "Box2 Adjust#14:9"),
    BT_BUTTON(54, "4:3", "Box2 Adjust", BTT_SELECT, BT_RECT(602, 448, 686, 513), LSAF "Box2 Adjust#4:3"),
    BT_END,
};
// Ids are reused with other meanings between the two sets: 33 is Safe Title in the set above but
// the 16:9 choice of Box1 here. Code that enables or greys buttons by id must therefore ask
// gridModel() first.
ButtonDef bt_engsetup_switcher_output_safetitle2[] = {
    BT_BUTTON(17, "Safe Title", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), LSAF "Safe Title#*"),
    BT_ROW(18, "Box1", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), BT_NORMAL, -1, 0, LSAF "Box1#*"),
    BT_ROW(19, "Box2", nullptr, BTT_TOGGLE, BT_RECT(308, 272, 392, 337), BT_NORMAL, -1, 0, LSAF "Box2#*"),
    BT_BUTTON(20, "Cross", nullptr, BTT_TOGGLE, BT_RECT(406, 272, 490, 337), LSAF "Cross#*"),
    BT_BUTTON(21, "Grid", nullptr, BTT_TOGGLE, BT_RECT(504, 272, 588, 337), LSAF "Grid#*"),
    BT_BUTTON(33, "16:9", "Box1 Adjust", BTT_SELECT, BT_RECT(112, 360, 196, 425), LSAF "Box1 Adjust#16:9"),
    BT_BUTTON(34, "14:9", "Box1 Adjust", BTT_SELECT, BT_RECT(210, 360, 294, 425), LSAF "Box1 Adjust#14:9"),
    BT_BUTTON(35, "4:3", "Box1 Adjust", BTT_SELECT, BT_RECT(308, 360, 392, 425), LSAF "Box1 Adjust#4:3"),
    BT_BUTTON(36, "16:9", "Box2 Adjust", BTT_SELECT, BT_RECT(406, 360, 490, 425), LSAF "Box2 Adjust#16:9"),
    BT_BUTTON(37, "14:9", "Box2 Adjust", BTT_SELECT, BT_RECT(504, 360, 588, 425), LSAF "Box2 Adjust#14:9"),
    BT_BUTTON(38, "4:3", "Box2 Adjust", BTT_SELECT, BT_RECT(602, 360, 686, 425), LSAF "Box2 Adjust#4:3"),
    BT_BUTTON(49, "16:9", "Grid Adjust", BTT_SELECT, BT_RECT(112, 448, 196, 513), LSAF "Grid Adjust#16:9"),
    BT_BUTTON(50, "4:3", "Grid Adjust", BTT_SELECT, BT_RECT(210, 448, 294, 513), LSAF "Grid Adjust#4:3"),
    BT_BUTTON(51, "80.00%", "Grid Size", BTT_SELECT, BT_RECT(308, 448, 392, 513), LSAF "Grid Size#80.00"),
    BT_BUTTON(52, "85.00%", "Grid Size", BTT_SELECT, BT_RECT(406, 448, 490, 513), LSAF "Grid Size#85.00"),
    BT_BUTTON(53, "90.00%", "Grid Size", BTT_SELECT, BT_RECT(504, 448, 588, 513), LSAF "Grid Size#90.00"),
    BT_BUTTON(54, "100.00%", "Grid Size", BTT_SELECT, BT_RECT(602, 448, 686, 513), LSAF "Grid Size#100.00"),
    BT_END,
};

// The Box1, Box2 and Grid columns show the adjust ratio, not the on/off state, which appears only
// on the buttons. The column order here and in the wider list must match the cells array in
// showRow.
ListDef ls_engsetup_switcher_output_safetitle[] = {
    LS_ROW(1, 8, 11, 100, 76, LS_COLS("Out No", "Output", "Box1", "(Size)", "Box2", "(Size)", "(Lum)", "Cross"),
           LS_COLS(60, 140, 60, 50, 60, 50, 70, 50), LS_COLS(999), 0, 1, 0, 76, 270, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_safetitle2[] = {
    LS_ROW(1, 10, 7, 100, 76,
           LS_COLS("Out No", "Output", "Box1", "(Size)", "Box2", "(Size)", "(Lum)", "Cross", "Grid", "(Size)"),
           LS_COLS(55, 95, 50, 50, 50, 50, 50, 55, 50, 50), LS_COLS(999), 0, 1, 0, 76, 190, 0),
    LS_END,
};

KnobDef nb_engsetup_switcher_output_safetitle[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_END,
};
// Knob 2 is Box Size in both box sets, so its id alone does not tell which box is being turned;
// knobValue settles that from the record's knobKind.
KnobDef nb_engsetup_switcher_output_safetitle_box1[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_ROW(2, "Box Size", NBF_2DEC, 50, 100, K(1), 7),
    NB_END,
};
KnobDef nb_engsetup_switcher_output_safetitle_box2[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_ROW(2, "Box Size", NBF_2DEC, 50, 100, K(1), 7),
    NB_ROW(3, "Luminance", NBF_2DEC, 0, 100, K(2), 7),
    NB_END,
};

namespace {

// The values index kLeafText, and the three grid leaves must stay last: leaves() uses kGrid itself
// as the count for a model without the grid, giving 9 leaves instead of 12.
enum Leaf {
    kSafeTitle,
    kBox1,
    kBox1Adjust,
    kBox1Size,
    kBox2,
    kBox2Adjust,
    kBox2Size,
    kBox2Lum,
    kCross,
    kGrid,
    kGridAdjust,
    kGridSize,
    kLeaves
};
// In the order of the reads and subscriptions; the grid leaves only on the grid models.
const char* const kLeafText[kLeaves] = {"@Safe Title", "@Box1",     "@Box1 Adjust",    "@Box1@Box Size",
                                        "@Box2",       "@Box2 Adjust", "@Box2@Box Size", "@Box2@Luminance",
                                        "@Cross",      "@Grid",     "@Grid Adjust",    "@Grid Size"};
// A single space marks a value not yet reported. It is compared as text in several places, so a
// record must be reset with this and not with an empty string.
const char kBlank[] = " ";

// Models 64 to 1024 have the grid and the second button and list set.
bool gridModel()
{
    for (int t : {64, 128, 256, 512, 1024})
        if (SYS_TargetSwrType == t)
            return true;
    return false;
}
int leaves() { return gridModel() ? kLeaves : kGrid; }
bool validRow(int r) { return r >= 0 && r < SWROUT_OUTPUTS; }
const ListKnob kOutputLink = {1, 1, SWROUT_OUTPUTS, true};
bool locked() { return EngSetup_Locked(); }
// Looser than isTrue: any text starting with "t" passes. A blank or empty value fails both tests.
bool begins_t(const char* s) { return s[0] == 't'; }
bool isTrue(const char* s) { return strcmp(s, "true") == 0; }
bool offRow(int r) { return isLinkB_OutSafList(r) || isOutputList_e(r); }
int box1Id() { return gridModel() ? 18 : 34; }
int box2Id() { return gridModel() ? 19 : 35; }

// Falls back to the first record when the now line is out of range, so callers can use the
// reference without a check.
SwiOutSafRecord& now() { return SwiOutSafStatus[validRow(SwiOutSafNowline) ? SwiOutSafNowline : 0]; }

// Maps a leaf to its text buffer so that tallies, toggles and blanking can share one path.
// Anything not listed lands on gridSize, so a new leaf needs its own case.
char* field(SwiOutSafRecord& o, int leaf)
{
    switch (leaf) {
    case kSafeTitle: return o.safeTitle;
    case kBox1: return o.box1;
    case kBox1Adjust: return o.box1Adjust;
    case kBox1Size: return o.box1Size;
    case kBox2: return o.box2;
    case kBox2Adjust: return o.box2Adjust;
    case kBox2Size: return o.box2Size;
    case kBox2Lum: return o.box2Lum;
    case kCross: return o.cross;
    case kGrid: return o.grid;
    case kGridAdjust: return o.gridAdjust;
    default: return o.gridSize;
    }
}

// A null value is stored as empty text, which differs from kBlank and so does not read as "not yet
// reported".
void store(char* to, const char* value) { qlx_strncpy(to, value ? value : "", SWROUT_SAFE_TEXT); }
void storeCross(char* to, const char* value)
{
    // The cross is kept as its list text, "On" or "Off", rather than the device's "true" or
    // "false". Code that tests o.cross must compare with "On"; any other reported text becomes
    // blank.
    store(to, value && strcmp(value, "true") == 0 ? "On" : value && strcmp(value, "false") == 0 ? "Off" : kBlank);
}

// ---------------------------------------------------------------- list

// A row is greyed for a B link, an output the model lacks, or a safe title reported off.
bool rowGrey(int r)
{
    const char* st = SwiOutSafStatus[r].safeTitle;
    // A blank safe title leaves the row normal, so rows don't start out grey while the replies to
    // the opening reads are still coming in.
    return offRow(r) || (strcmp(st, kBlank) != 0 && !isTrue(st));
}

void showRow(int r)
{
    SwiOutSafRecord& o = SwiOutSafStatus[r];
    const char* cells[] = {o.number,  o.name,    o.box1Adjust, o.box1Size, o.box2Adjust,
                           o.box2Size, o.box2Lum, o.cross,      o.gridAdjust, o.gridSize};
    const int columns = gridModel() ? 10 : 8;
    for (int c = 0; c < columns; ++c) LS_SetData(1, c, r, cells[c]);
    // The grey state is worked out again on each call because it depends on the name and the safe
    // title, which tallies can change.
    LS_SetHStatus(1, r, rowGrey(r) ? LST_GREY : LST_NORMAL);
}

// Takes one row of the "@List" reply: the output number from 1, the name, then the cells in column
// order. The field count depends on the model, and a failed split or a number outside the table
// drops the whole tally before anything is stored.
void listTally(const char* value)
{
    const int count = gridModel() ? 10 : 8;
    EngSetupFields f(value, count);
    int n = 0;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &n) || n < 1 || n > SWROUT_OUTPUTS) return;
    const int r = n - 1;
    SwiOutSafRecord& o = SwiOutSafStatus[r];
    // The name is stored before showRow runs, since the B link test behind the grey state reads
    // it.
    SwrOut_TakeName(r, o.name, sizeof o.name, f.at(1), false);
    store(o.box1Adjust, f.at(2));
    store(o.box1Size, f.at(3));
    store(o.box2Adjust, f.at(4));
    store(o.box2Size, f.at(5));
    store(o.box2Lum, f.at(6));
    storeCross(o.cross, f.at(7));
    if (count == 10) {
        store(o.gridAdjust, f.at(8));
        store(o.gridSize, f.at(9));
    }
    showRow(r);
    LS_RedrawData(1);
}

// ---------------------------------------------------------------- buttons

void enableIds(std::initializer_list<int> ids, bool enable)
{
    // Does nothing while the setup is locked, so a tally arriving later cannot enable buttons that
    // lockButtons has greyed.
    if (!locked()) EngSetup_Disable(ids, enable ? 0 : 1);
}
void box1Adjust(bool on)
{
    if (gridModel())
        enableIds({33, 34, 35}, on);
    else
        enableIds({49, 50, 51}, on);
}
void box2Adjust(bool on)
{
    if (gridModel())
        enableIds({36, 37, 38}, on);
    else
        enableIds({52, 53, 54}, on);
}
void gridAdjust(bool on)
{
    if (gridModel()) enableIds({49, 50, 51, 52, 53, 54}, on);
}
// Greys everything that depends on the safe title but leaves the Safe Title button itself (17 or
// 33) alone, so that it can be switched on again.
void overlayOff()
{
    if (gridModel())
        enableIds({18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}, false);
    else
        enableIds({34, 35, 36, 49, 50, 51, 52, 53, 54}, false);
}
void boxesOn()
{
    if (gridModel())
        enableIds({18, 19, 20, 21}, true);
    else
        enableIds({34, 35, 36}, true);
}
void dualLinkGreyOut()
{
    // Applies when dual link is on, for model 256, or in 3D mode 1. It has to run after lightLeaf,
    // which may just have enabled buttons that an unusable output must keep grey.
    if (locked() || !(SwrOut_DualLinkState() || SYS_TargetSwrType == 256 || SYS_3DMode == 1)) return;
    if (offRow(SwiOutSafNowline))
        enableIds({17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}, false);
    else
        enableIds({17}, true);
}

void light(const char* leaf, const char* value)
{
    char path[128];
    snprintf(path, sizeof path, LSAF "%s", leaf);
    EngSetup_Light(path, value);
}
// Lights the button whose text equals the value. A value outside the set, a blank one included,
// makes no call at all.
void lightChoice(const char* leaf, const char* value, std::initializer_list<const char*> set)
{
    for (const char* v : set)
        if (strcmp(v, value) == 0) light(leaf, v);
}

// The buttons of one leaf from the now output's record.
void lightLeaf(int leaf)
{
    SwiOutSafRecord& o = now();
    switch (leaf) {
    case kSafeTitle:
        // Here a blank counts as off, unlike in rowGrey: the overlay buttons stay grey until the
        // device has reported "true".
        if (!isTrue(o.safeTitle)) {
            light("Safe Title", "false");
            overlayOff();
        } else {
            light("Safe Title", "true");
            boxesOn();
            box1Adjust(isTrue(o.box1));
            box2Adjust(isTrue(o.box2));
            gridAdjust(isTrue(o.grid));
        }
        break;
    case kBox1:
    case kBox2:
    case kGrid: {
        const char* v = field(o, leaf);
        void (*adjust)(bool) = leaf == kBox1 ? box1Adjust : leaf == kBox2 ? box2Adjust : gridAdjust;
        // The + 1 skips the leading "@", as LSAF already ends with one.
        light(kLeafText[leaf] + 1, isTrue(v) ? "true" : "false");
        // The adjust choices need both the box (or grid) and the safe title on. With Box1 "true"
        // but the safe title "false", the Box1 lamp is lit while its ratios stay grey.
        adjust(isTrue(v) && isTrue(o.safeTitle));
        break;
    }
    case kCross: light("Cross", strcmp(o.cross, "On") == 0 ? "true" : "false"); break;
    case kBox1Adjust: lightChoice("Box1 Adjust", o.box1Adjust, {"16:9", "14:9", "4:3"}); break;
    case kBox2Adjust: lightChoice("Box2 Adjust", o.box2Adjust, {"16:9", "14:9", "4:3"}); break;
    case kGridAdjust: lightChoice("Grid Adjust", o.gridAdjust, {"16:9", "4:3"}); break;
    case kGridSize: lightChoice("Grid Size", o.gridSize, {"80.00", "85.00", "90.00", "100.00"}); break;
    default: break;
    }
}

// Every button from the now output: the boxes and cross before the safe title, whose grey-out
// has the last word.
void lightAll()
{
    for (int leaf : {kBox1, kBox2, kCross, kBox1Adjust, kBox2Adjust}) lightLeaf(leaf);
    if (gridModel())
        for (int leaf : {kGrid, kGridAdjust, kGridSize}) lightLeaf(leaf);
    lightLeaf(kSafeTitle);
    dualLinkGreyOut();
}

void lockButtons()
{
    if (!locked()) return;
    // These ids cover the whole smaller set; the grid set also has 17 to 21, 37 and 38, added on
    // the next line.
    EngSetup_Disable({33, 34, 35, 36, 49, 50, 51, 52, 53, 54}, 1);
    if (gridModel()) EngSetup_Disable({17, 18, 19, 20, 21, 37, 38}, 1);
}

// ---------------------------------------------------------------- knob sets

void showKnobValues()
{
    SwiOutSafRecord& o = now();
    // Both the record's knobKind and the set actually built must name the same box, otherwise knob
    // 2 would show the size of the wrong box. Blank values are skipped, as atof would turn them
    // into 0.
    if (o.knobKind == 1 && SwiOutSafKnobType == 2 && strcmp(o.box1Size, kBlank) != 0)
        NB_SetDispVar(2, atof(o.box1Size));
    if (o.knobKind == 2 && SwiOutSafKnobType == 3) {
        if (strcmp(o.box2Size, kBlank) != 0) NB_SetDispVar(2, atof(o.box2Size));
        if (strcmp(o.box2Lum, kBlank) != 0) NB_SetDispVar(3, atof(o.box2Lum));
    }
}

void numberSet()
{
    // Releases the knob column from the Box1 or Box2 button before the number set is built.
    BT_SetKnobAssign(-1);
    NB_Create(nb_engsetup_switcher_output_safetitle, "");
    // Takes the line from the list when that is valid, so this call can move the now output. The
    // record is looked up after it for that reason, and its knobKind is cleared to match the new
    // set.
    SwiOutSafNowline = validRow(LS_GetNowLine(1)) ? LS_GetNowLine(1) : SwiOutSafNowline;
    now().knobKind = 0;
    NB_SetDispVar(1, SwiOutSafNowline + 1);
    SwiOutSafKnobType = 1;
}
void boxSet(int box)
{
    NB_Create(box == 1 ? nb_engsetup_switcher_output_safetitle_box1 : nb_engsetup_switcher_output_safetitle_box2,
              box == 1 ? "Box1" : "Box2");
    SwiOutSafRecord& o = now();
    // The kind and the set type must both be in place before showKnobValues runs, since it shows
    // nothing unless they agree.
    o.knobKind = box;
    SwiOutSafBoxType = box;
    BT_SetKnobAssign(box == 1 ? box1Id() : box2Id());
    NB_SetDispVar(1, SwiOutSafNowline + 1);
    SwiOutSafKnobType = box + 1;
    showKnobValues();
}
void numberUnlessUp()
{
    if (SwiOutSafKnobType != 1) numberSet();
}
// The Box1 (Box2) set unless it is up; when it is up and its button owns the column, the
// values follow the now output.
void boxUnlessUp(int box)
{
    if (SwiOutSafKnobType != box + 1)
        boxSet(box);
    else if (BT_GetKnobAssign() == (box == 1 ? box1Id() : box2Id()))
        showKnobValues();
}

// Bit 1 for Box1 and bit 2 for Box2, the same numbers that name the boxes, so a result can be
// masked directly with SwiOutSafBoxType.
int boxState()
{
    SwiOutSafRecord& o = now();
    return (begins_t(o.box1) ? 1 : 0) | (begins_t(o.box2) ? 2 : 0);
}
void boxSelectionRule()
{
    const int b = boxState();
    // Skips the rebuild when the boxes are unchanged since the last run and the box whose set was
    // built last is off. For example, with Box2 alone on, b is 2; if Box1's set was the last, 2 &
    // 1 is 0 and the knobs stay as they are.
    if (b == SwiOutSafBoxSel && SwiOutSafBoxType != 0 && (b & SwiOutSafBoxType) == 0) return;
    numberSet();
    SwiOutSafBoxSel = b;
}

// ---------------------------------------------------------------- subscriptions

// The output (1 to 48) whose leaves are subscribed, 0 none: every add has one remove.
int g_added = 0;

// Sends one command per leaf, such as "add Engineering Setup@Switcher@Output@Safe Title@5@Box1
// Adjust" for output 5.
void sendLeaves(const char* verb, int n)
{
    for (int leaf = 0; leaf < leaves(); ++leaf) Net_SendCommandFormat("%s %s@%d%s", verb, SAF, n, kLeafText[leaf]);
}
void unsubscribe()
{
    if (g_added) sendLeaves("remove", g_added);
    g_added = 0;
}
void subscribe(int n)
{
    // The old output is removed first, while g_added still holds its number.
    unsubscribe();
    sendLeaves("add", n);
    g_added = n;
}

// ---------------------------------------------------------------- choosing an output

void choose(int r)
{
    if (!validRow(r)) return;
    // Read before the now line moves, because now() will then return the new output's record.
    const int prevKind = now().knobKind;
    SwiOutSafOldline = SwiOutSafNowline;
    SwiOutSafNowline = r;
    subscribe(r + 1);
    SwiOutSafRecord& o = now();
    const int k = o.knobKind;
    // Set when a box set is about to be built rather than already up. It has to be worked out
    // before boxUnlessUp, which changes SwiOutSafKnobType.
    bool boxBuilt = false;
    // For an output with no remembered knob set: Box1 wins when both boxes are on, then Box2, and
    // otherwise the number set.
    auto box1Case = [&] {
        if (isTrue(o.box1)) {
            boxBuilt = SwiOutSafKnobType != 2;
            boxUnlessUp(1);
        } else if (isTrue(o.box2)) {
            boxBuilt = SwiOutSafKnobType != 3;
            boxUnlessUp(2);
        } else {
            numberUnlessUp();
        }
    };
    // Box knobs make no sense on a locked page, an unusable output or one whose safe title is off
    // or unreported, so these get the output number alone.
    if (locked() || offRow(r) || !begins_t(o.safeTitle)) {
        numberUnlessUp();
    } else if (!begins_t(o.box1) && !begins_t(o.box2)) {
        numberSet();
        SwiOutSafBoxSel = -1;
        SwiOutSafBoxType = 0;
    } else if (k == 1) {
        // When the previous output used the same box set, nothing is rebuilt and showKnobValues
        // below moves the values over. Going from output 3 to output 7, both of kind 1, changes
        // just the numbers shown.
        if (prevKind != 1) {
            boxBuilt = SwiOutSafKnobType != 2;
            boxUnlessUp(1);
        }
    } else if (k == 2) {
        if (prevKind != 2) {
            boxBuilt = SwiOutSafKnobType != 3;
            boxUnlessUp(2);
        }
    } else {
        box1Case();
    }
    // Makes the next boxSelectionRule rebuild, as -1 matches no boxState result.
    if (boxBuilt) SwiOutSafBoxSel = -1;
    showKnobValues();
    lightAll();
}

// ---------------------------------------------------------------- tallies

// "<pagepath>@<n><leaf>" exactly: the leaf, the row in *row; -1 for another path.
int leafOf(const char* path, int* row)
{
    // Up to three digits are read so that a longer number is rejected instead of being cut short:
    // "48@Box1" gives row 47 and kBox1, while "100@Box1" reaches len 3 and returns -1.
    const char* p = tallyparse::after(path, SAF "@");
    if (!p) return -1;
    int n = 0, len = 0;
    while (len < 3 && p[len] >= '0' && p[len] <= '9') n = n * 10 + (p[len++] - '0');
    if (len == 0 || len > 2 || n < 1 || n > SWROUT_OUTPUTS) return -1;
    for (int leaf = 0; leaf < kLeaves; ++leaf)
        if (SameText(p + len, kLeafText[leaf])) {
            *row = n - 1;
            return leaf;
        }
    return -1;
}

// A Box1 (box 1) or Box2 switched on or off for the now output.
void boxSwitched(int box, const char* old)
{
    SwiOutSafRecord& o = now();
    const char* v = box == 1 ? o.box1 : o.box2;
    const int other = box == 1 ? 2 : 1;
    if (offRow(SwiOutSafNowline)) {
        if (box == 1)
            boxSelectionRule();
        else
            numberUnlessUp();
    } else if (!begins_t(o.safeTitle)) {
        numberUnlessUp();
    } else if (isTrue(o.safeTitle) && strcmp(v, old) != 0) {
        // Switching a box off keeps the other box's knobs if they were in use, and otherwise falls
        // back to the number set. A change from "false" to "true" brings up the box's own set. A
        // first report (old is blank) does so only if this box was the one last used, so opening
        // the page does not pull up knobs nobody asked for.
        if (!isTrue(v)) {
            if (o.knobKind == other)
                boxUnlessUp(other);
            else
                numberUnlessUp();
        } else if (strcmp(old, kBlank) != 0) {
            boxUnlessUp(box);
        } else if (o.knobKind == box) {
            boxUnlessUp(box);
        } else if (o.knobKind == 0) {
            numberUnlessUp();
        }
    }
}

void leafTally(int r, int leaf, const char* value)
{
    SwiOutSafRecord& o = SwiOutSafStatus[r];
    char old[SWROUT_SAFE_TEXT];
    // Copied before the store overwrites the field, since boxSwitched needs to compare the two.
    qlx_strncpy(old, field(o, leaf), sizeof old);
    if (leaf == kCross)
        storeCross(o.cross, value);
    else
        store(field(o, leaf), value);
    if (leaf == kSafeTitle) qlx_strncpy(SwiOutSafOldst[0], old, sizeof old);
    if (leaf == kBox1) qlx_strncpy(SwiOutSafOldst[1], old, sizeof old);
    if (leaf == kBox2) qlx_strncpy(SwiOutSafOldst[2], old, sizeof old);
    showRow(r);
    LS_RedrawData(1);
    // Rows other than the now output need no more than their list line; the buttons and knobs
    // belong to the now output.
    if (r != SwiOutSafNowline) return;
    lightLeaf(leaf);
    dualLinkGreyOut();
    if ((leaf == kBox1 || leaf == kBox2) && !locked())
        boxSwitched(leaf == kBox1 ? 1 : 2, old);
    else if (leaf == kSafeTitle && !begins_t(o.safeTitle))
        boxSelectionRule();
    showKnobValues();
}

// ---------------------------------------------------------------- puts

void toggle(int leaf, const char* onText)
{
    // Sends the opposite of the stored state and leaves the record alone; the row and lamp change
    // when the tally comes back. A blank value differs from onText, so the first press sends
    // "true". onText is "On" for the cross because of how storeCross keeps it.
    const int n = SwiOutSafNowline + 1;
    Net_SendCommandFormat("put %s@%d%s#%s", SAF, n, kLeafText[leaf],
                          strcmp(field(now(), leaf), onText) != 0 ? "true" : "false");
}

void boxButton(int box)
{
    SwiOutSafRecord& o = now();
    // A press has three outcomes: a box that is off is switched on, a box that is on and owns the
    // knobs is switched off, and a box that is on without them just brings up its knob set, with
    // nothing sent.
    if (!isTrue(box == 1 ? o.box1 : o.box2) || o.knobKind == box)
        toggle(box == 1 ? kBox1 : kBox2, "true");
    else
        boxUnlessUp(box);
    SwiOutSafBoxSel = -1;
}

void safeTitleButton() { toggle(kSafeTitle, "true"); }
void crossButton() { toggle(kCross, "On"); }
void gridButton()
{
    if (gridModel())
        toggle(kGrid, "true");
}
// An adjust button hands its value on to the line's item of its own name.
bool adjust(const char*, const char* leaf, const char* value)
{
    if (value)
        Net_SendCommandFormat("put %s@%d@%s#%s", SAF, SwiOutSafNowline + 1, leaf, value);
    return true;
}
// The grid's only on a model that has it.
bool gridAdjust(const char* rest, const char* leaf, const char* value)
{
    return !gridModel() || adjust(rest, leaf, value);
}

// The buttons by what follows the page's LOCAL prefix.
using routes::call;
using routes::callWith;
using routes::EXACT;
// The match must be exact because some leaves are prefixes of others, such as "Box1" and "Box1
// Adjust".
const routes::Route<routes::PathHandler> kButtons[] = {
    {"Safe Title", EXACT, call<safeTitleButton>},
    {"Box1", EXACT, callWith<boxButton, 1>},
    {"Box2", EXACT, callWith<boxButton, 2>},
    {"Cross", EXACT, call<crossButton>},
    {"Grid", EXACT, call<gridButton>},
    {"Box1 Adjust", EXACT, adjust},
    {"Box2 Adjust", EXACT, adjust},
    {"Grid Adjust", EXACT, gridAdjust},
    {"Grid Size", EXACT, gridAdjust},
};

void press(const char* path, const char* value)
{
    if (const char* leaf = tallyparse::after(path, LSAF))
        routes::dispatch(kButtons, leaf, leaf, value);
}

void knobValue(int id, double v)
{
    SwiOutSafRecord& o = now();
    const int n = SwiOutSafNowline + 1;
    if (id == 2) {
        // With no kind remembered, the button that owns the knob column decides which box is
        // meant; if neither box button does, the turn is dropped.
        if (o.knobKind != 1 && o.knobKind != 2) {
            if (BT_GetKnobAssign() == box1Id())
                o.knobKind = 1;
            else if (BT_GetKnobAssign() == box2Id())
                o.knobKind = 2;
            else
                return;
        }
        // Two decimals are sent: 87.5 on output 5 with Box1's set becomes "put Engineering
        // Setup@Switcher@Output@Safe Title@5@Box1@Box Size#87.50".
        Net_SendCommandFormat("put %s@%d%s#%.2f", SAF, n, kLeafText[o.knobKind == 1 ? kBox1Size : kBox2Size], v);
    } else if (id == 3) {
        Net_SendCommandFormat("put %s@%d%s#%.2f", SAF, n, kLeafText[kBox2Lum], v);
    }
}

// ---------------------------------------------------------------- page

int safe_create(int on)
{
    // Closing drops the subscription here, so each add sent by choose or by opening the page has
    // its remove.
    if (!on) {
        unsubscribe();
        return 1;
    }
    LS_Create(gridModel() ? ls_engsetup_switcher_output_safetitle2 : ls_engsetup_switcher_output_safetitle, 0);
    BT_Create(gridModel() ? bt_engsetup_switcher_output_safetitle2 : bt_engsetup_switcher_output_safetitle, 0);
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        SwiOutSafRecord& o = SwiOutSafStatus[r];
        const int kind = o.knobKind;
        snprintf(o.number, sizeof o.number, "%d", r + 1);
        // Old values are blanked before the reads go out, so the page shows what the device
        // reports now and not what an earlier visit left.
        for (int leaf = 0; leaf < kLeaves; ++leaf) store(field(o, leaf), kBlank);
        store(o.name, kBlank);
        o.knobKind = kind;
    }
    Net_SendCommandFormat("read %s@List", SAF);
    // One read per leaf for each output: 9, or 12 on a grid model, on top of the list read.
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) sendLeaves("read", r + 1);
    LinkB_Mask = 1;
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) showRow(r);
    LS_SetNData(1, SWROUT_OUTPUTS);
    // Starts on the output shared through SwitcherOutputNowline, or on the first when that is out
    // of range.
    SwiOutSafNowline = SwiOutSafOldline = validRow(SwitcherOutputNowline) ? SwitcherOutputNowline : 0;
    NB_SetMinMax(1, 1, SWROUT_OUTPUTS);
    ListKnob_Show(kOutputLink, SwiOutSafNowline);
    // 0 matches no built set, so the first call that wants one will build it.
    SwiOutSafKnobType = 0;
    g_added = 0;
    subscribe(SwiOutSafNowline + 1);
    lightAll();
    // Comes after lightAll so that the locked state has the last word on which buttons are grey.
    lockButtons();
    LS_RedrawData(1);
    return 0;
}

int safe_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* a = (const char*)ax;
        const char* b = (const char*)bx;
        // Paths under LOCAL and Panel@Common are the page's own lamps and knobs, not reports about
        // an output, and are left out here.
        if (!a || !b || strstr(a, "LOCAL") || strstr(a, "Panel@Common")) break;
        int r = -1;
        if (SameText(a, SAF "@List")) {
            listTally(b);
        } else {
            const int leaf = leafOf(a, &r);
            // Grid leaves are ignored on a model without the grid, whose list and buttons have no
            // place for them.
            if (leaf >= 0 && (leaf < kGrid || gridModel())) leafTally(r, leaf, b);
        }
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // List selection and the output number knob both arrive here and are turned into one row,
        // so either way of picking an output goes through choose. A negative row means there is
        // nothing to choose.
        if (const int r = ListKnob_Take(kOutputLink, type, ax, bx); r >= 0) choose(r);
        break;
    case LMSG_KNOBFVAR:
        // For this message bx points to a double, so it is checked before being read.
        if (bx) knobValue((int)ax, *(const double*)bx);
        break;
    case LMSG_BTNSEL:
        if (ax) press((const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output_safetitle = {safe_proc, safe_create};

// The list and buttons are given as empty tables because safe_create picks the real ones by model;
// the number knob set is the same for all models and can be named here.
const PageRecord PageRows_SwrOutSafe[] = {
    PAGE_GROUP_ROW(SWROUT_SAFE_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Output", "Safe Title"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_PAGE, 3), PAGE_LS(ls_non), PAGE_BT(bt_non),
                   PAGE_NB(nb_engsetup_switcher_output_safetitle), PAGE_PC(pc_engsetup_switcher_output_safetitle)),
    PAGE_ROWS_END,
};
