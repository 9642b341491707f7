// The ordinary select and tally callbacks of the buttons, and their next-version variant.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/page.h"
#include "util/log.h"
#include "widgets/bt.h"
#include "widgets/bt_internal.h"
#include "widgets/bt_knob.h"

// A table typo must not turn into a jump to some other page or cancel a jump already requested.
bool BT_ParsePageId(const char* value, uint32_t* id, bool* relative)
{
    *relative = value[0] == '+';
    const char* p = value + (*relative ? 1 : 0);
    size_t n = strlen(p);
    if (n == 0 || n > 8)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (!isxdigit((unsigned char)p[i]))
            return false;
    *id = (uint32_t)strtoul(p, nullptr, 16);
    return true;
}

static void jump(ButtonRecord* b)
{
    uint32_t id;
    bool relative;
    if (!BT_ParsePageId(b->slot[0].value, &id, &relative)) {
        Log_Output(5, 5, "Bad page id [%s] on button %d", b->slot[0].value, b->id);
        return;
    }
    if (relative)
        AddPageOffset(&id);
    GL_CreatePage = id;
}

int bt_sel_normal(ButtonRecord* b)
{
    switch (b->type) {
    case BTT_EXECUTE:
    case BTT_TAB:
    case BTT_PULLDOWN:
    case BTT_PULLDOWN_WIDE:
    case BTT_TRANSFER_RIGHT:
    case BTT_TRANSFER_LEFT:
        // The pressed look reaches the screen before the command leaves.
        SendMessage(MSG_TICK, 0, 0, 0, 0);
        break;
    default: break;
    }
    const char* path = b->slot[0].path;
    const char* value = b->slot[0].value;
    if (bt_is_local(path))
        return 1;  // BT_Proc posts LMSG_BTNSEL
    switch (b->type) {
    case BTT_JUMP:
    case BTT_TENKEY:
    case BTT_KEYBOARD:
    case BTT_POPUP: jump(b); return 0;
    default: break;
    }
    if (!path[0])
        return 0;  // nothing to put a value on
    switch (b->type) {
    case BTT_TOGGLE:
    case BTT_EXECUTE_STATE:
        Net_SendCommandFormat(b->state == BTS_ON ? "put %s#false" : "put %s#true", path);
        break;
    case BTT_SELECT: Net_SendCommandFormat("put %s#%s", path, value); break;
    case BTT_SELECT_CLEAR:
        if (b->state == BTS_ON)
            Net_SendCommandFormat("put %s#null", path);
        else
            Net_SendCommandFormat("put %s#%s", path, value);
        break;
    case BTT_EXECUTE: Net_SendCommandFormat("put %s#true", path); break;
    default: break;  // knob targets, tabs, pull-downs, transfers, find: the page acts
    }
    return 0;
}

static bool isSelectFamily(int type)
{
    return type == BTT_TOGGLE || type == BTT_SELECT || type == BTT_SELECT_CLEAR;
}

static void slot0(ButtonRecord* b, const char* value)
{
    switch (b->type) {
    case BTT_TOGGLE:
    case BTT_EXECUTE_STATE:
    case BTT_PULLDOWN:
    case BTT_PULLDOWN_WIDE:
    case BTT_TRANSFER_RIGHT:
    case BTT_TRANSFER_LEFT: b->state = strcmp(value, "true") == 0 ? BTS_ON : BTS_OFF; break;
    case BTT_SELECT:
    case BTT_SELECT_CLEAR:
        b->state = strcmp(value, b->slot[0].value) == 0 ? BTS_ON : BTS_OFF;
        break;
    default: break;  // execute, jumps, knob targets, tabs, find: no state
    }
    if (isSelectFamily(b->type)) {
        if (b->state == BTS_ON && b->knob != 0 && BT.PushedButton == b->id && BT.NBAssign < 0)
            bt_take_knob(b);
        else if (b->state == BTS_OFF)
            bt_release_knob(b);
    }
    b->dirty = 1;
}

int bt_tly_normal(ButtonRecord* b, int slot, const char* path, const char* value)
{
    (void)path;
    if (slot == 0) {
        slot0(b, value);
        return 0;
    }
    int disabled = 0;
    for (int s = 1; s < BT_SLOTS; ++s)
        if (b->slot[s].cond)
            disabled = 1;
    const int enable = disabled ? BTE_DISABLED : BTE_ENABLED;
    if (b->enable != enable) {
        b->enable = enable;
        b->dirty = 1;
        if (enable == BTE_DISABLED)
            bt_release_knob(b);
    }
    // The knob set follows its watch paths while the button owns the column.
    if (b->knob >= 0 && b->knob <= 255 && BT.NBAssign == b->id && !b->slot[slot].value[0] &&
        b->knob != 45 && b->knob != 55 && b->knob != 59)
        special_knob(b);
    return 1;
}

int bt_sel_normal_nextver(ButtonRecord* b)
{
    if (GL_NextVersion > 1)
        bt_sel_normal(b);
    return 0;
}
