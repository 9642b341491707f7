// The message pane (title, icon, scrollable text, OK) and the yes/no pane (Yes, No).
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"

namespace {

// These ids are matched by the switch in message_proc: 1 closes, 2 scrolls up and 3 scrolls down.
PaneButton Button_Message[] = {
    {1, "OK", 0, 153, 247},
    {2, nullptr, 1, 337, 66},
    {3, nullptr, 2, 337, 199},
    {-1, nullptr, 0, 0, 0},
};

// Here 2 is No and the scroll keys move to 3 and 4, so this table works only with yesno_proc.
PaneButton Button_YesNo[] = {
    {1, "Yes", 0, 97, 247},
    {2, "No", 0, 210, 247},
    {3, nullptr, 1, 337, 66},
    {4, nullptr, 2, 337, 199},
    {-1, nullptr, 0, 0, 0},
};

// Any value other than 1 or 2, negative ones included, shows the info icon.
SDL_Surface* iconOf(MsgArg icon)
{
    switch (icon) {
    case 1: return G_BOX_alert;
    case 2: return G_BOX_fatal;
    default: return G_BOX_info;
    }
}

int message_draw(PaneRecord* p)
{
    // The frame has to come first because it contains the well that the text is drawn into;
    // box_frame_done then updates the box and clears the redraw flag.
    box_frame(p, 65, iconOf(p->data[BOX_ICON]));
    box_text_draw(p);
    box_frame_done(p);
    return 0;
}

// Tick of both kinds: draw what is due, then close when asked.
void tick(PaneRecord* p)
{
    if (p->redraw)
        message_draw(p);
    if (p->quit)
        pane_close(p);
}

int message_proc(PaneRecord* p, int type, MsgArg a, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        tick(p);
    } else if (type == LMSG_PANEBTNSEL) {
        switch (a) {
        // Only sets the reason; the pane stays open until the next tick closes it and reports 1.
        case 1: p->quit = 1; break;
        case 2: box_scroll(p, -1); break;
        case 3: box_scroll(p, +1); break;
        default: break;
        }
    }
    return 0;
}

int yesno_proc(PaneRecord* p, int type, MsgArg a, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        tick(p);
    } else if (type == LMSG_PANEBTNSEL) {
        switch (a) {
        case 1: p->quit = 1; break;
        // No reports 2, which keeps it distinct from the 0 that a cancel reports.
        case 2: p->quit = 2; break;
        case 3: box_scroll(p, -1); break;
        case 4: box_scroll(p, +1); break;
        default: break;
        }
    }
    return 0;
}

int open(int kind, const char* title, int icon, const char* text, PaneButton* buttons)
{
    PaneRecord* p = box_open(kind, title);
    if (!p)
        return 0;
    p->data[BOX_ICON] = icon;
    // The pane keeps its own copy, which box_quit frees, so the caller may drop the text after
    // this call. The title is not copied and must outlive the pane.
    p->data[BOX_TEXT] = (MsgArg)box_copy(text);
    p->data[BOX_FIRST] = 0;
    // Counts the copy rather than the argument, so a null text is measured as an empty one.
    p->data[BOX_LINES] = box_lines((const char*)p->data[BOX_TEXT]);
    button_create(p, buttons);
    return p->id;
}

}  // namespace

const PaneKindProcs PaneKind_Message = {message_draw, message_proc, box_quit, nullptr, nullptr};
const PaneKindProcs PaneKind_YesNo = {message_draw, yesno_proc, box_quit, nullptr, nullptr};

int PaneMessage_Create(const char* title, int icon, const char* text)
{
    return open(PANE_MESSAGE, title, icon, text, Button_Message);
}

int PaneYesNo_Create(const char* title, int icon, const char* text)
{
    return open(PANE_YESNO, title, icon, text, Button_YesNo);
}
