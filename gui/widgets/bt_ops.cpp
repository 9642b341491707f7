// Run-time changes of the button set that pages make: captions, groups, states, grey-out and
// cut-off, knob ownership, rebinding of slots and the undecided mark.
#include <cstring>

#include "base/netlink.h"
#include "base/page.h"
#include "util/runner.h"  // qlx_strncpy
#include "widgets/bt.h"
#include "widgets/bt_internal.h"

namespace {
constexpr int kRequestSlot = 7;  // its flag doubles as the page's own disable request

// Enable word and the page's request together; a button that stops being enabled while it
// owns the knob column gives the column up.
void setEnable(ButtonRecord* b, int request, int enable)
{
    // bt_tly_normal disables a button while any flag of slots 1 to 7 is set, so the request stored
    // here outlasts later tallies of the watch paths; the enable word alone would be recomputed
    // without it.
    b->slot[kRequestSlot].cond = request;
    b->enable = enable;
    if (enable != BTE_ENABLED)
        bt_release_knob(b);
}

bool daemonPath(const char* path) { return path[0] && !bt_is_local(path); }

// NORMAL sends remove for the old path and add for the new one; NO_REMOVE sends only the add;
// NO_ADD sends a single read instead of either; SILENT sends nothing.
enum Rebind { REBIND_NORMAL, REBIND_NO_REMOVE, REBIND_NO_ADD, REBIND_SILENT };

int rebind(int id, int slot, const char* text, Rebind how)
{
    ButtonRecord* b = bt_find(id);
    if (!b || slot < 0 || slot >= BT_SLOTS || !text)
        return -1;
    ButtonSlot& s = b->slot[slot];
    // The remove has to go out before the parse below, which replaces the path it names.
    if (how == REBIND_NORMAL && daemonPath(s.path))
        Net_SendCommandFormat("remove %s", s.path);
    bt_parse_command(s, text);
    b->state = BTS_NONE;
    b->dirty = 1;
    b->readonce = how == REBIND_NO_ADD || how == REBIND_SILENT ? 1 : 0;
    if (how != REBIND_SILENT && daemonPath(s.path))
        Net_SendCommandFormat(how == REBIND_NO_ADD ? "read %s" : "add %s", s.path);
    return 0;
}
}  // namespace

// Linear search; with duplicate ids the first button in the table wins.
ButtonRecord* bt_find(int32_t id)
{
    for (int i = 0, n = bt_count(); i < n; ++i)
        if (Button[i].id == id)
            return &Button[i];
    return nullptr;
}

// Keeps the pointer, not a copy, so the text must stay valid while the button uses it. An unknown
// id still returns 0.
int BT_SetCaption(int id, const char* caption)
{
    if (!caption)
        return -1;
    if (ButtonRecord* b = bt_find(id)) {
        b->caption = caption;
        b->dirty = 1;
    }
    return 0;
}

int BT_SetKnobAssign(int id)
{
    // The old owner is marked before NBAssign is overwritten, as its id is lost afterwards.
    bt_mark_dirty(BT.NBAssign);
    BT.NBAssign = id;
    Page_SetKnobAssign(id);
    return 0;
}

int BT_SetKnob(int id, intptr_t knob)
{
    if (ButtonRecord* b = bt_find(id)) {
        b->knob = knob;
        b->dirty = 1;
    }
    return 0;
}

int BT_SetDisable(int id, int disable)
{
    if (ButtonRecord* b = bt_find(id)) {
        setEnable(b, disable, disable ? BTE_DISABLED : BTE_ENABLED);
        b->dirty = 1;
    }
    return 0;
}

int BT_SetAllDisable(int disable)
{
    for (int i = 0, n = bt_count(); i < n; ++i) {
        ButtonRecord* b = &Button[i];
        // setEnable would overwrite the cut-off word and bring a hidden button back.
        if (b->enable == BTE_CUTOFF)
            continue;
        setEnable(b, disable, disable ? BTE_DISABLED : BTE_ENABLED);
        b->dirty = 1;
    }
    return 0;
}

int BT_SetCutoffEx(int id, int cutoff)
{
    if (ButtonRecord* b = bt_find(id)) {
        // Cut-off shares the slot-7 request with BT_SetDisable, so a cutoff of 0 also lifts an
        // earlier disable.
        setEnable(b, cutoff, cutoff ? BTE_CUTOFF : BTE_ENABLED);
        b->dirty = 1;
    }
    return 0;
}

int BT_SetCutoff(int id, int cutoff)
{
    BT_SetCutoffEx(id, cutoff);
    BT.RedrawAll = 1;  // the group frames follow the visible buttons
    return 0;
}

int BT_SetGroup(int id, const char* group)
{
    if (ButtonRecord* b = bt_find(id))
        b->group = group;
    BT.RedrawAll = 1;
    return 0;
}

int BT_GetOnOff(int id)
{
    const ButtonRecord* b = bt_find(id);
    return b && b->state == BTS_ON ? 1 : 0;
}

int BT_GetStatus(int id)
{
    const ButtonRecord* b = bt_find(id);
    return b ? b->state : -1;
}

// Returns the enable word itself, so a greyed and a cut-off button give different values; -1 means
// no such button.
int BT_GetVisible(int id)
{
    const ButtonRecord* b = bt_find(id);
    return b ? b->enable : -1;
}

// Changes only the state shown here; no command is sent, and a later slot-0 tally may replace it.
int BT_SetStatus(int id, int state)
{
    ButtonRecord* b = bt_find(id);
    if (!b)
        return -1;
    b->state = state;
    b->dirty = 1;
    return 0;
}

// Shows a requested value ahead of its tally: "p#2" is split at the first # and fed as value "2"
// to each button whose slot-0 path is "p".
int BT_UndecidedRequest(const char* text, int mark)
{
    static char buffer[BT_TEXT_SIZE];
    if (!text)
        return -1;
    qlx_strncpy(buffer, text, sizeof buffer);
    char* hash = strchr(buffer, '#');
    if (!hash)
        return -1;
    *hash = 0;
    const char* path = buffer;
    const char* value = hash + 1;
    const uint32_t gen = BT.generation;
    for (int i = 0; i < bt_count() && gen == BT.generation; ++i) {
        ButtonRecord* b = &Button[i];
        if (!b->slot[0].path[0] || strcmp(b->slot[0].path, path) != 0)
            continue;
        if (b->tally)
            b->tally(b, 0, path, value);
        // The callback may have changed the button set, and then b must not be touched again.
        if (gen != BT.generation)
            break;
        const bool select = b->type == BTT_SELECT || b->type == BTT_SELECT_CLEAR;
        // For "p#2", select buttons with values 1, 2 and 3 get 0, mark and 0; other types on the
        // path all take the mark.
        b->undecided = select && strcmp(b->slot[0].value, value) != 0 ? 0 : mark;
        b->dirty = 1;
    }
    return 0;
}

int BT_SetCommand(int id, int slot, const char* text) { return rebind(id, slot, text, REBIND_NORMAL); }
int BT_SetCommand_NoRemove(int id, int slot, const char* text)
{
    return rebind(id, slot, text, REBIND_NO_REMOVE);
}
int BT_SetCommand_NoAdd(int id, int slot, const char* text) { return rebind(id, slot, text, REBIND_NO_ADD); }
int BT_SetCommand_NoRead(int id, int slot, const char* text) { return rebind(id, slot, text, REBIND_SILENT); }

// The callbacks and the state stay as they were; only the type they switch on changes.
int BT_SetType(int id, int type)
{
    if (ButtonRecord* b = bt_find(id)) {
        b->type = type;
        b->dirty = 1;
    }
    return 0;
}

int BT_SetPosition(int id, int x1, int y1, int x2, int y2)
{
    if (ButtonRecord* b = bt_find(id)) {
        b->x1 = x1;
        b->y1 = y1;
        b->x2 = x2;
        b->y2 = y2;
        b->dirty = 1;
    }
    return 0;
}
