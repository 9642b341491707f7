// Buttons: building the set, subscriptions, touches, tallies, ticks and knob ownership.
#include "widgets/bt.h"

#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt_internal.h"
#include "widgets/bt_knob.h"
#include "widgets/nb.h"
#include "widgets/pathlist.h"

// Holds the page's live button set and runs it from three messages. BT_Create turns a definition
// table into records, gathers their common touch bounds and subscribes their paths; BT_Proc then
// hands ticks to drawing and the press countdown, touches to the select callbacks and tallies to
// the matching slots. Drawing is deferred: code sets dirty and a tick calls the draw callback. A
// callback may replace the set, so the message loops compare BT.generation with its value at the
// start and stop once it differs.
ButtonRecord Button[BT_MAX + 1];
ButtonModuleState BT = {-1, -1, 0xFFFF, 0xFFFF, 0, 0, 0, 0};

int bt_count()
{
    int n = 0;
    while (n < BT_MAX && Button[n].id > 0)
        ++n;
    return n;
}

bool bt_is_local(const char* path) { return strncmp(path, "LOCAL", 5) == 0; }

void bt_mark_dirty(int32_t id)
{
    for (int i = 0, n = bt_count(); i < n; ++i)
        if (Button[i].id == id)
            Button[i].dirty = 1;
}

void bt_build_knob(ButtonRecord* b)
{
    if (b->knob >= 0 && b->knob <= 255)
        special_knob(b);
    else
        NB_Create((void*)b->knob, b->caption);
}

void bt_take_knob(ButtonRecord* b)
{
    const int32_t old = BT.NBAssign;
    BT.NBAssign = b->id;
    Page_SetKnobAssign(b->id);
    if (b->knob != -1)
        bt_build_knob(b);
    // Repaints the former owner without its owner look. With no former owner old is -1, which
    // matches nothing because counted ids are above 0.
    bt_mark_dirty(old);
}

void bt_release_knob(ButtonRecord* b)
{
    if (BT.NBAssign != b->id)
        return;
    BT.NBAssign = -1;
    Page_SetKnobAssign(-1);
    NB_CreateBlank();
}

int BT_GetKnobAssign() { return BT.NBAssign; }

void bt_parse_command(ButtonSlot& slot, const char* command)
{
    if (!command) {
        slot.path[0] = slot.value[0] = 0;
        slot.hash = -1;
        return;
    }
    char text[BT_TEXT_SIZE];
    qlx_strncpy(text, command, sizeof text);
    char* value = FindVarPointer(text);
    // Splits on a local copy, since the "#" is overwritten: "a/b#true" leaves "a/b" as the path
    // text and "true" as the value. The value > text test keeps value[-1] inside the buffer.
    if (value > text && value[-1] == '#')
        value[-1] = 0;
    DecodeCommand(slot.path, text, sizeof slot.path);
    qlx_strncpy(slot.value, value, sizeof slot.value);
    // Hashes the decoded path, not the raw command text, because tally() compares against the
    // decoded path.
    slot.hash = Hash(slot.path);
}

// ---------------------------------------------------------------- subscriptions

namespace {
// Paths already handled in one pass of cmd_add or cmd_remove: 32 buttons of 8 slots.
typedef PathList<BT_MAX * BT_SLOTS> ButtonPaths;

bool subscribable(const ButtonRecord& b, int s)
{
    const char* p = b.slot[s].path;
    return b.type != BTT_TAB && p[0] && !bt_is_local(p);
}

void cmd_add()
{
    ButtonPaths done;
    for (int i = 0, n = bt_count(); i < n; ++i) {
        const ButtonRecord& b = Button[i];
        for (int s = 0; s < BT_SLOTS; ++s) {
            if (!subscribable(b, s))
                continue;
            const char* p = b.slot[s].path;
            // Read-once paths are requested per slot without the duplicate check and get no "add";
            // cmd_remove skips these buttons for the same reason.
            if (b.readonce) {
                Net_SendCommandFormat("read %s", p);
                continue;
            }
            if (done.seen(p))
                continue;
            done.put(p);
            // Resizer items exist only on the new frame-memory generation.
            if ((strstr(p, "Resizer") || strstr(p, "Rszr")) && !SYS_FmemV6)
                continue;
            Net_SendCommandFormat("add %s", p);
        }
    }
}

void cmd_remove()
{
    ButtonPaths done;
    for (int i = 0, n = bt_count(); i < n; ++i) {
        const ButtonRecord& b = Button[i];
        if (b.readonce)
            continue;
        for (int s = 0; s < BT_SLOTS; ++s) {
            if (!subscribable(b, s))
                continue;
            const char* p = b.slot[s].path;
            if (done.seen(p))
                continue;
            done.put(p);
            Net_SendCommandFormat("remove %s", p);
        }
    }
}

void setSlot(ButtonSlot& slot, const char* command)
{
    // Records are reused from one set to the next, so the last tally and the condition flag must
    // be cleared or they would carry over to the new button.
    slot.tally[0] = 0;
    slot.cond = 0;
    bt_parse_command(slot, command);
}

void build(ButtonRecord& b, const ButtonDef& d)
{
    b.id = d.id;
    b.caption = d.caption;
    b.group = d.group;
    b.type = d.type;
    b.x1 = d.x1;
    b.y1 = d.y1;
    b.x2 = d.x2;
    b.y2 = d.y2;
    b.dirty = 1;
    b.press = 0;
    b.state = BTS_NONE;
    b.enable = BTE_ENABLED;
    b.select = d.select;
    b.draw = d.draw;
    b.tally = d.tally;
    for (int s = 0; s < BT_SLOTS; ++s)
        setSlot(b.slot[s], d.command[s]);
    b.knob = d.knob;
    b.undecided = 0;
    b.readonce = d.readonce;
}
}  // namespace

int BT_Create(void* definition, int)
{
    // Must run before anything is overwritten, because it finds the old paths in the records still
    // in Button. On the first call the zeroed array counts as empty and nothing is sent.
    cmd_remove();
    BT.NBAssign = -1;
    BT.generation++;
    if (!definition) {
        Button[0].id = -1;
        return 1;
    }

    // Inverted start values let the first button set all four bounds. If the table is empty they
    // stay inverted, and touch() rejects every ordinary screen position.
    BT.MinX = BT.MinY = 0xFFFF;
    BT.MaxX = BT.MaxY = 0;
    const ButtonDef* d = static_cast<const ButtonDef*>(definition);
    int n = 0;
    for (; d->id > 0; ++d) {
        // Tested before the write, so a 33rd definition is dropped and Button[32] stays free for
        // the end mark.
        if (n == BT_MAX) {
            Log_Output(9, 5, "Buffer overflow for BT Objects!!\n");
            break;
        }
        ButtonRecord& b = Button[n++];
        build(b, *d);
        if (b.x1 < BT.MinX)
            BT.MinX = b.x1;
        if (b.y1 < BT.MinY)
            BT.MinY = b.y1;
        if (b.x2 > BT.MaxX)
            BT.MaxX = b.x2;
        if (b.y2 > BT.MaxY)
            BT.MaxY = b.y2;
        // The owner remembered for this page gets its knob set back at once.
        if (Page_GetKnobAssign() == b.id) {
            BT.NBAssign = b.id;
            bt_build_knob(&b);
        }
    }
    // The end mark has to be in place before redraw_all and cmd_add, which both rely on bt_count;
    // without it, records left from a longer previous set would still count.
    Button[n].id = -1;
    BT.PushedButton = -1;
    redraw_all(0);
    cmd_add();
    return 0;
}

// ---------------------------------------------------------------- messages

static void tick(int elapsed)
{
    const uint32_t gen = BT.generation;
    for (int i = 0; i < bt_count() && gen == BT.generation; ++i) {
        ButtonRecord& b = Button[i];
        if (b.dirty) {
            if (b.draw)
                b.draw(&b);
            else
                b.dirty = 0;
        }
        // Counts down after drawing, so the released look appears on the next tick. With 150 ms
        // and ticks of 60 the value runs 90, 30, then -30, which is set to 0 and marks the button
        // dirty.
        if (b.press != 0) {
            b.press -= elapsed;
            if (b.press <= 0) {
                b.press = 0;
                b.dirty = 1;  // drawn once more, released
            }
        }
    }
    if (BT.RedrawAll) {
        redraw_all(1);
        BT.RedrawAll = 0;
    }
}

static void touch(int x, int y)
{
    if (x < BT.MinX || x > BT.MaxX || y < BT.MinY || y > BT.MaxY)
        return;
    if (BA_IsDefaultButton())
        return;
    const uint32_t gen = BT.generation;
    // Every hit reacts: overlapping enabled buttons are all selected.
    for (int i = 0; i < bt_count() && gen == BT.generation; ++i) {
        ButtonRecord& b = Button[i];
        if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2 || b.enable != BTE_ENABLED)
            continue;
        BT.PushedButton = b.id;
        b.dirty = 1;
        bool held = false;  // an execute button touched again while its look still runs
        // A held execute button keeps its running countdown instead of restarting it. Its select
        // callback is still called, but a LOCAL path sends no second LMSG_BTNSEL.
        if (b.type == BTT_EXECUTE && b.press > 0)
            held = true;
        else if (b.type == BTT_EXECUTE && GL_NowPage == BT_PAGE_LONG_EXEC)
            b.press = BT_PRESS_EXEC_LONG_MS;
        else
            b.press = BT_PRESS_MS;

        // A lit knob button of someone else's column only takes the column over.
        const int knobOnly = b.knob != 0 && b.state == BTS_ON && BT.NBAssign != b.id;
        if (!knobOnly && b.select)
            b.select(&b);
        // After select has replaced the set, b refers to a record that may already hold another
        // button, so nothing more may be done with it.
        if (gen != BT.generation)
            break;
        if (b.knob != 0)
            bt_take_knob(&b);
        if (bt_is_local(b.slot[0].path) && !held)
            SendMessage(LMSG_BTNSEL, (MsgArg)b.slot[0].path, (MsgArg)b.slot[0].value, knobOnly, 0);
    }
}

static void tally(const char* path, const char* value, int hash)
{
    if (!path || !value)
        return;
    const uint32_t gen = BT.generation;
    for (int i = 0; i < bt_count() && gen == BT.generation; ++i) {
        ButtonRecord& b = Button[i];
        if (b.enable == BTE_CUTOFF)
            continue;
        for (int s = 0; s < BT_SLOTS && gen == BT.generation; ++s) {
            ButtonSlot& slot = b.slot[s];
            // Empty slots (page jumps have no path) never match.
            if (slot.hash != hash || !slot.path[0] || strcmp(slot.path, path) != 0)
                continue;
            qlx_strncpy(slot.tally, value, sizeof slot.tally);
            // Slots without a defined value, such as watch paths "path#", keep their condition
            // flag as it was.
            if (slot.value[0])
                slot.cond = IsDisableCondition(slot.value, slot.tally);
            if (b.tally)
                b.tally(&b, s, slot.path, slot.tally);
        }
    }
}

int BT_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK: tick((int)ax); break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx, (int)cx); break;
    default: break;
    }
    return 0;
}
