// Engineering Setup > Switcher > Transition > Transition Curve.
#include "pages/swrsetup/trcurve.h"

#include <cstdio>
#include <cstring>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/rows.h"

// Shows the fader curve of one bank and sets it on all four. The create step subscribes to the
// first bank, a tally fills its slot in SwiTraTraStatus and buttons() updates light and list. A
// press sends four put commands and stores nothing, so the shown value changes with the next
// tally.
#define TRC "Engineering Setup@Switcher@Transition@Transition Curve"

char SwiTraTraStatus[4][64];

ListDef ls_engsetup_switcher_transition_transitioncurve[] = {
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(160, 160), LS_COLS(999), 0, 1, 1, 76, 120, 0),
    LS_END,
};
ButtonDef bt_engsetup_switcher_transition_transitioncurve[] = {
    BT_BUTTON(17, "Normal", "Fader Curve", BTT_SELECT, BT_GRID(17), "LOCAL@" TRC "@Fader Curve#Normal"),
    BT_BUTTON(18, "Adv Tally\nMode", "Fader Curve", BTT_SELECT, BT_GRID(18), "LOCAL@" TRC "@Fader Curve#Adv Tally Mode"),
    BT_END,
};

namespace {


void buttons()
{
    const char* v = SwiTraTraStatus[0];
    // Other values, such as the blank before the first tally, light nothing new but still appear
    // in the list.
    if (strcmp(v, "Normal") == 0 || strcmp(v, "Adv Tally Mode") == 0) EngSetup_Light("LOCAL@" TRC "@Fader Curve", v);
    LS_SetData(1, 1, 0, SwiTraTraStatus[0]);
    LS_RedrawData(1);
}

int trcurve_create(int on)
{
    // Only M/E-1 is shown, and only it is subscribed: leaving removes what was added.
    if (!on) {
        Net_SendCommandFormat("remove %s@Fader Curve@%s", TRC, MeBankWords[0]);
        return 1;
    }
    // The old values are blanked on each entry, so a curve from an earlier visit is not taken for
    // the current one.
    for (char* f : SwiTraTraStatus) qlx_strncpy(f, " ", sizeof SwiTraTraStatus[0]);
    LS_SetData(1, 0, 0, "Fader Curve");
    LS_SetData(1, 1, 0, SwiTraTraStatus[0]);
    Net_SendCommandFormat("add %s@Fader Curve@%s", TRC, MeBankWords[0]);
    buttons();
    EngSetup_LockButtons({17, 18});
    return 0;
}

int trcurve_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!ax) return 0;
    const char* path = (const char*)ax;
    const char* value = bx ? (const char*)bx : "";
    if (type == MSG_TALLY) {
        // The page's own LOCAL paths and tallies of other pages are dropped.
        if (strstr(path, "LOCAL") || !strstr(path, TRC) || !strstr(path, "@Fader Curve@")) return 0;
        const char* bank = strstr(path, "@Fader Curve@") + strlen("@Fader Curve@");
        // The bank must match to its end, so "M/E-1 Sub" is not stored as M/E-1.
        for (int b = 0; b < 4; ++b)
            if (strcmp(bank, MeBankWords[b]) == 0) {
                qlx_strncpy(SwiTraTraStatus[b], value, sizeof SwiTraTraStatus[b]);
                buttons();
            }
    } else if (type == LMSG_BTNSEL && strcmp(path, "LOCAL@" TRC "@Fader Curve") == 0) {
        // One press gives one command per bank, which keeps the four curves alike although a
        // single one is displayed.
        for (const char* bank : MeBankWords) Net_SendCommandFormat("put %s@Fader Curve@%s#%s", TRC, bank, value);
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_transition_transitioncurve = {trcurve_proc, trcurve_create};

const PageRecord PageRows_SwrTransCurve[] = {
    PAGE_GROUP_ROW(SWRTRCURVE_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Transition", "Transition Curve"),
                   ENGSETUP_SWITCHER_MAIN(4), PAGE_LS(ls_engsetup_switcher_transition_transitioncurve),
                   PAGE_BT(bt_engsetup_switcher_transition_transitioncurve), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_transition_transitioncurve)),
    PAGE_ROWS_END,
};
