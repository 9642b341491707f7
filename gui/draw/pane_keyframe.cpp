// The key-frame run control panel: run mode keys, the run key and Close. The keys are the
// page's: it runs the key frames on their LMSG_PANEBTNSEL and sets their selected flags.
#include "draw/pane.h"
#include "draw/pane_internal.h"

namespace {

PaneButton Button_Frame[] = {
    {1, "\n  EFF\nLOOP", 9, 144, 30},
    {2, "STOP\nNEXT\nKF", 9, 210, 30},
    {3, "\nNORM", 9, 144, 95},
    {4, "\n REV", 9, 210, 95},
    {5, "\nNORM\n/ REV", 9, 144, 160},
    {6, "\n FF", 9, 210, 160},
    {7, "\n  RE\nWIND", 9, 177, 225},
    {8, "\n RUN", 10, 158, 285},
    {PANE_BTN_FRAME_CLOSE, "Close", 5, 169, 360},
    {-1, nullptr, 0, 0, 0},
};

int keyframerunctrl_draw(PaneRecord* p)
{
    pane_darkframe(p, 50);
    pane_darkframe_done(p);
    return 0;
}

int keyframerunctrl_proc(PaneRecord* p, int type, MsgArg a, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_TICK)
        choice_tick(p, keyframerunctrl_draw);
    else if (type == LMSG_PANEBTNSEL && a == PANE_BTN_FRAME_CLOSE)
        p->quit = PANE_QUIT_CANCEL;
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_KeyFrameRunCtrl = {keyframerunctrl_draw, keyframerunctrl_proc, nullptr,
                                                nullptr, nullptr};

int KeyFrameRunCtrl_Create()
{
    PaneRecord* p = choice_open(PANE_KEYFRAMERUNCTRL, "", nullptr);
    if (!p)
        return 0;
    p->x = 200;
    p->y = 100;
    p->w = 400;
    p->h = 415;
    button_create(p, Button_Frame);
    return p->id;
}
