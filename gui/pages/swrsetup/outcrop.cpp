// Engineering Setup > Switcher > Output > 4:3 Crop.
#include "pages/swrsetup/outcrop.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Lists the outputs with their signals and switches the 4:3 crop of the chosen one. The signal
// names come from the tables and tally functions shared with the Output page, while the crop
// states are kept here in OutCrop. The list and knob 1 move OutCropSelect together, and refresh()
// sets the button by that row. A press sends the opposite of the stored state, and the row changes
// when the tally returns.
#define OUT "Engineering Setup@Switcher@Output"
#define CROP OUT "@4:3 Crop"
#define K(n) "Panel@Common@Knob" #n

char OutCrop[SWROUT_OUTPUTS][4];
int OutCropSelect = 0;

// ================================================================ tables

ButtonDef bt_engsetup_switcher_output_crop[] = {
    BT_BUTTON(49, "4:3 Crop", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), "LOCAL@" CROP "@4:3 Crop#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_output_crop[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Out#", "Output", "4:3 Crop"), LS_COLS(60, 150, 340), LS_COLS(999), 0, 1, 0,
           76, 430, 0),
    LS_END,
};
KnobDef nb_engsetup_switcher_output_crop[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_END,
};

namespace {

const char kButtonPath[] = "LOCAL@" CROP "@4:3 Crop";
const char kCropPrefix[] = CROP "@";
const char kSourcePath[] = OUT "@Source";
const char kAssignPath[] = OUT "@Assign";

// Holds the paths added on entry so that leaving can remove the same ones.
EngSetupSubs g_subs;

bool validRow(int r) { return r >= 0 && r < SWROUT_OUTPUTS; }
// List 1 and knob 1 choose the output.
const ListKnob kOutputLink = {1, 1, SWROUT_OUTPUTS, false};
bool cropOn(int r) { return strcmp(OutCrop[r], "ON") == 0; }

// The lamp is set even on a locked page; the disabling is skipped there. The button is greyed by
// row in 3D mode, or on type 256 with a dual link; in other states it is left as it was.
void refresh()
{
    EngSetup_Light(kButtonPath, cropOn(OutCropSelect) ? "true" : "false");
    if (EngSetup_Locked())
        return;
    if (SwrOut_DualLinkState() && (SYS_TargetSwrType == 256 || SYS_3DMode == 1))
        BT_SetDisable(49, isLinkB_AssignList(OutCropSelect) || isOutputList_e(OutCropSelect) ? 1 : 0);
}

// "…@4:3 Crop@<n>@…": the output is the number up to the next "@".
void cropTally(const char* path, const char* value)
{
    // For a path ending in "@4:3 Crop@7@4:3 Crop" the text between the marks is "7", which is row
    // 6.
    const char* p = tallyparse::after(path, kCropPrefix);
    const char* at = p ? strchr(p, '@') : nullptr;
    // Two digits at most: digits[] has room for two and the terminator, so a longer number must be
    // refused before the copy.
    if (!at || at == p || at - p > 2)
        return;
    char digits[3] = {};
    memcpy(digits, p, (size_t)(at - p));
    int n = 0;
    if (!tallyparse::number(digits, 10, &n) || n < 1 || n > SWROUT_OUTPUTS)
        return;
    const int r = n - 1;
    // The first letter decides: "true" gives "ON", while "false", an empty or a null value gives
    // "".
    qlx_strncpy(OutCrop[r], value && value[0] == 't' ? "ON" : "", sizeof OutCrop[r]);
    LS_RedrawData(1);
    if (r == OutCropSelect)
        refresh();
}

void choose(int r)
{
    if (!validRow(r))
        return;
    OutCropSelect = r;
    refresh();
}

int crop_create(int on)
{
    if (!on) {
        g_subs.removeAll();
        return 1;
    }
    for (int n = 1; n <= SWROUT_OUTPUTS; ++n)
        g_subs.add("%s%d@4:3 Crop", kCropPrefix, n);
    // The false leaves out the format-converter paths, which this page does not handle.
    SwrOut_AddSignalPaths(g_subs, false);
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        OutAssignRow& o = OutAssign[r];
        snprintf(o.label, sizeof o.label, "%d", r + 1);
        // "0" stands until the assignment tally brings the real source number.
        qlx_strncpy(o.number, "0", sizeof o.number);
        OutCrop[r][0] = 0;
        LS_SetData(1, 0, r, o.label);
        // cropTally later writes into this same buffer and then asks for a redraw, without another
        // LS_SetData.
        LS_SetData(1, 2, r, OutCrop[r]);
    }
    LS_SetNData(1, SWROUT_OUTPUTS);
    // Starts the shared source tables afresh; the tallies of the paths added above fill them
    // again.
    OutSourceMax[0] = OutSourceMax[1] = 0;
    // Opens on the output last chosen on the Output page, or on the first row if that is out of
    // range.
    OutCropSelect = validRow(SwitcherOutputNowline) ? SwitcherOutputNowline : 0;
    NB_SetMinMax(1, 1, SWROUT_OUTPUTS);
    ListKnob_Show(kOutputLink, OutCropSelect);
    LinkB_Mask = 1;
    LS_RedrawData(1);
    refresh();
    EngSetup_LockButtons({49});
    return 0;
}

int crop_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* a = (const char*)ax;
        if (!a)
            break;
        if (strcmp(a, kSourcePath) == 0)
            SwrOut_SourceTally((const char*)bx);
        else if (strcmp(a, kAssignPath) == 0)
            SwrOut_AssignTally((const char*)bx, true, true);
        else
            cropTally(a, (const char*)bx);
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int row = ListKnob_Take(kOutputLink, type, ax, bx); row >= 0)
            choose(row);
        break;
    case LMSG_BTNSEL:
        // With row 6 at "ON" this sends "false" for output 7. OutCrop is not touched, so a second
        // press before the tally sends the same command again.
        if (IsPath(ax, kButtonPath))
            Net_SendCommandFormat("put %s%d@4:3 Crop#%s", kCropPrefix, OutCropSelect + 1,
                                  cropOn(OutCropSelect) ? "false" : "true");
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output_crop = {crop_proc, crop_create};

const PageRecord PageRows_SwrOutCrop[] = {
    PAGE_GROUP_ROW(SWROUT_CROP_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Output", "4:3 Crop"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_PAGE, 3), PAGE_LS(ls_engsetup_switcher_output_crop),
                   PAGE_BT(bt_engsetup_switcher_output_crop), PAGE_NB(nb_engsetup_switcher_output_crop),
                   PAGE_PC(pc_engsetup_switcher_output_crop)),
    PAGE_ROWS_END,
};
