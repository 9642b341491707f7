// The Video Process pages of every bank and its Sub program: a video process toggle and a unity
// button a bus.
#include "pages/me/me_misc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_misc_area.h"
#include "pages/me/me_wipess.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

namespace {
// The buttons and knobs carry "~" paths of their own, so no message needs handling here.
int pc_me_misc_videoproc_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

// Only adapts the finished buttons to the model and bank. Ids 33 to 38 are the three Utility
// buses, two buttons each, as laid out in bt_me_misc_videoproc.
int pc_me_misc_videoproc_create(int on)
{
    if (!on)
        return 1;
    // This model keeps one Utility bus: 33 and 34 get a group name without a number, and the other
    // two buses are cut off. It returns here, so the bank setting below plays no part.
    if (RefSwr_Qlx1444()) {
        BT_SetGroup(33, "@Utility");
        BT_SetGroup(34, "@Utility");
        for (int id = 35; id <= 38; ++id)
            BT_SetCutoff(id, 1);
        return 0;
    }
    // The M/E index of isMP2SettingME: PGM/PST 0, M/E-1 to M/E-3 1 to 3.
    const int bank = me_tree_bank();
    // The tree counts M/E-1 to M/E-3 as 0 to 2 and PGM/PST as 3, so adding one and wrapping at 4
    // gives the other numbering: 0 becomes 1, 3 becomes 0. A bank not set to multi program 2 loses
    // Utility3. A negative bank is outside the tree and changes nothing.
    if (bank >= 0 && isMP2SettingME((bank + 1) % 4) != 1) {
        BT_SetCutoff(37, 1);
        BT_SetCutoff(38, 1);
    }
    return 0;
}
}  // namespace

ProcDef pc_me_misc_videoproc = {pc_me_misc_videoproc_proc, pc_me_misc_videoproc_create};

// ---- Video Process buttons: a video process toggle and a unity button a bus.

namespace {
// The bus name is joined to its neighbours at compile time, so it must be a string literal.
#define VPKNOBS(bus)                                                                                                \
    {                                                                                                               \
        NB_ROW(0x01, "Video Gain", NBF_2DEC, -200, 200, "~@" bus "@Video Process@Video Gain", 0),                   \
            NB_ROW(0x02, "Y Gain", NBF_2DEC, -200, 200, "~@" bus "@Video Process@Y Gain", 0),                       \
            NB_ROW(0x03, "C Gain", NBF_2DEC, -200, 200, "~@" bus "@Video Process@C Gain", 0),                       \
            NB_ROW(0x04, "Hue Delay", NBF_2DEC, -180, 180, "~@" bus "@Video Process@Hue Delay", 0),                 \
            NB_ROW(0x05, "Black Level", NBF_2DEC, -7.31, 109.59, "~@" bus "@Video Process@Black Level", 0), NB_END, \
    }
// The five sets differ only in the bus name inside their paths. The unity1 to unity3 sets belong
// to the Utility1 to Utility3 buses.
KnobDef nb_me_misc_videoproc_bkgda_videoprocess[] = VPKNOBS("Bkgd-A");
KnobDef nb_me_misc_videoproc_bkgdb_videoprocess[] = VPKNOBS("Bkgd-B");
KnobDef nb_me_misc_videoproc_unity1_videoprocess[] = VPKNOBS("Utility1");
KnobDef nb_me_misc_videoproc_unity2_videoprocess[] = VPKNOBS("Utility2");
KnobDef nb_me_misc_videoproc_unity3_videoprocess[] = VPKNOBS("Utility3");
#undef VPKNOBS
}  // namespace

// Takes two ids and the grid places of the same numbers: BUS(17, ...) makes toggle 17 with the
// knobs and Unity 18 beside it. The next bus must therefore start at least two ids on.
#define BUS(id, bus, knob, unity)                                                                                    \
    BT_ROW(id, "Video\nProcess", "@" bus, BTT_TOGGLE, BT_GRID(id), BT_NORMAL, knob, 0, "~@" bus "@Video Process#*"), \
        BT_BUTTON(id + 1, "Unity", "@" bus, BTT_EXECUTE, BT_GRID(id + 1), "~@" bus "@Unity#" unity)
// Unity sends a fixed "true" for the two background buses but carries "*" for the Utility ones.
// Keep the ids when adding a bus, since the create function groups and cuts off by number.
ButtonDef bt_me_misc_videoproc[] = {
    BUS(17, "Bkgd-A", nb_me_misc_videoproc_bkgda_videoprocess, "true"),
    BUS(19, "Bkgd-B", nb_me_misc_videoproc_bkgdb_videoprocess, "true"),
    BUS(33, "Utility1", nb_me_misc_videoproc_unity1_videoprocess, "*"),
    BUS(35, "Utility2", nb_me_misc_videoproc_unity2_videoprocess, "*"),
    BUS(37, "Utility3", nb_me_misc_videoproc_unity3_videoprocess, "*"),
    BT_END,
};
#undef BUS
