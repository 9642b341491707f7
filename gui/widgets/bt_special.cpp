// The special button callbacks, in the order pages know them: transport drawers, the third
// look, tabs, key priority, bank-relative jumps, the combined enable rules and the favourite
// colours.
#include "widgets/bt_special.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/banks.h"
#include "base/device.h"
#include "widgets/frameservices.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/bt_internal.h"

namespace {
constexpr unsigned kBlack = 0x000000, kGrey = 0x808080, kWhite = 0xFFFFFF;

int pressShift(const ButtonRecord* b) { return b->press != 0 ? 1 : 0; }

bool flag(const ButtonRecord* b, int slot) { return b->slot[slot].cond != 0; }

bool beginsT(const char* text) { return text[0] == 't'; }

// The first menu name of the page on screen, "" for none.
const char* firstMenuName()
{
    return GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
}

// Enable rules never bring back a hidden button; they only grey or ungrey.
void setDisabled(ButtonRecord* b, bool disabled)
{
    if (b->enable != BTE_CUTOFF)
        b->enable = disabled ? BTE_DISABLED : BTE_ENABLED;
    b->dirty = 1;
}

// The execute look, its caption and one icon; no icon for a null image.
void drawTransport(ButtonRecord* b, SDL_Surface* icon, int dx, int dy)
{
    unsigned colour = bt_text_colour(b);
    SDL_Surface* face = bt_execute_face(b, &colour);
    TDL_PutS(b->x1, b->y1, face);
    bt_draw_caption(b, face, 12, 3, colour);
    if (icon)
        TDL_PutS(b->x1 + dx, b->y1 + dy, icon);
    bt_draw_finish(b);
}

struct IconAt {
    int id;
    SDL_Surface** icon;
    int dx, dy;
};

int drawTransportById(ButtonRecord* b, const IconAt* icons, int n)
{
    if (bt_draw_cutoff(b))
        return 0;
    for (int i = 0; i < n; ++i)
        if (icons[i].id == b->id) {
            drawTransport(b, *icons[i].icon, icons[i].dx, icons[i].dy);
            return 0;
        }
    drawTransport(b, nullptr, 0, 0);
    return 0;
}
}  // namespace

// ---------------------------------------------------------------- transport and third look

int bt_drw_clip_playrec(ButtonRecord* b)
{
    static const IconAt icons[] = {
        {51, &G_icon_rew, 30, 48}, {52, &G_icon_play, 38, 48},
        {53, &G_icon_ff, 34, 48},  {54, &G_icon_stop, 35, 49},
    };
    return drawTransportById(b, icons, 4);
}

int bt_drw_clip_record(ButtonRecord* b)
{
    // Recording that cannot start shows its greyed icon.
    const IconAt icons[] = {
        {49, b->enable == BTE_DISABLED ? &G_icon_record2 : &G_icon_record, 35, 48},
        {50, &G_icon_stop, 35, 49},
    };
    return drawTransportById(b, icons, 2);
}

int bt_drw_menu_macro_playrec(ButtonRecord* b)
{
    static const IconAt icons[] = {
        {49, &G_icon_rew, 30, 48}, {50, &G_icon_play, 38, 48}, {51, &G_icon_stop, 35, 49},
    };
    return drawTransportById(b, icons, 3);
}

int bt_drw_zbus_remote(ButtonRecord* b)
{
    if (bt_draw_cutoff(b))
        return 0;
    SDL_Surface* face = bt_toggle_face(b);
    TDL_PutS(b->x1, b->y1, face);
    bt_draw_caption(b, face, 12, 3, bt_text_colour(b));
    // The remote side may disagree with what the operator chose, greyed or not.
    const int m = pressShift(b);
    if (b->undecided)
        TDL_SymbolS(b->x1 + 15 + m, b->y1 + 50 + m, "Undecided", 1, 0xFFFF00);
    bt_draw_finish(b);
    return 0;
}

// ---------------------------------------------------------------- tabs

#define PD_EFFECT_REGION                                                                    \
    {ME_BANK_WORDS, "", "User1", "User2", "User3", "User4", "RTR", "FXU1", "FXU2", "FXU3", "FXU4", \
     "", "FXU5", "FXU6", "FXU7", "FXU8", "", "P-Bus", "", "Dev1", "Dev2", ""}
#define PD_REGION_ALL                                                                       \
    {ME_BANK_WORDS, "", "User1", "User2", "User3", "User4", "RTR", "FXU1", "FXU2", "FXU3", "FXU4", \
     "", "FXU5", "FXU6", "FXU7", "FXU8", ""}
#define PD_DIRECTORY {"System", "", "", "", "", "", "", ""}
#define PD_ME_BANKS {MeBankWords[0], MeBankWords[1], MeBankWords[2], MeBankWords[3]}

const PullDownRow PullDown[PULLDOWN_ROWS] = {
    {"Storage L", 1, 2, {"HDD", "Memory\nCard"}},
    {"Storage R", 1, 2, {"HDD", "Memory\nCard"}},
    {"Directory L", 1, 8, PD_DIRECTORY},
    {"Directory R", 1, 8, PD_DIRECTORY},
    {"Effect Region1", 5, 5, PD_EFFECT_REGION},
    {"Effect Region2", 5, 5, PD_EFFECT_REGION},
    {"Region All1", 5, 4, PD_REGION_ALL},
    {"Region All2", 5, 4, PD_REGION_ALL},
    {"Region ME1", 1, 4, PD_ME_BANKS},
    {"Region ME2", 1, 4, PD_ME_BANKS},
    {"Key All1", 1, 4, {"Key1", "Key2", "Key3", "Key4"}},
    {"Key All2", 1, 4, {"Key1", "Key2", "Key3", "Key4"}},
};

const PullDownRow* bt_find_pulldown(const char* name)
{
    if (!name)
        return nullptr;
    for (const PullDownRow& row : PullDown)
        if (strcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}

static int openPullDownWindow(const PullDownRow* row, const char* current)
{
    return CreateWindow(WIN_SELECT, row->name, row->columns, row->rows, (MsgArg)row->items,
                        (MsgArg)current);
}

int (*bt_open_pulldown)(const PullDownRow* row, const char* current) = openPullDownWindow;

int bt_sel_tab(ButtonRecord* b)
{
    // The pressed look reaches the screen before the list covers it.
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    // LOCAL paths match no row: BT_Proc posts LMSG_BTNSEL for them.
    if (const PullDownRow* row = bt_find_pulldown(b->slot[0].path))
        bt_open_pulldown(row, b->caption);
    return 0;
}

int bt_drw_tab(ButtonRecord* b)
{
    if (bt_draw_cutoff(b))
        return 0;
    const int m = pressShift(b);
    SDL_Surface* face = b->enable == BTE_DISABLED ? G_TAB_dis : m ? G_TAB_p1 : G_TAB_p0;
    TDL_PutS(b->x1, b->y1, face);
    if (b->caption)
        TDL_SymbolWS(b->x1 + 10 + m, b->y1 + 10 + m, 83, b->caption, 4, kWhite);
    bt_draw_finish(b);
    return 0;
}

int bt_tly_tab(ButtonRecord*, int, const char*, const char*) { return 0; }

// ---------------------------------------------------------------- key priority

namespace {
// Key and priority of a key priority button; false for an id outside the 4 x 4 grid.
bool keyOf(const ButtonRecord* b, int* key, int* priority)
{
    *key = b->id & 0x0F;
    *priority = b->id >> 4;
    return b->id > 0 && b->id <= 0xFF && *key >= 1 && *key <= 4 && *priority >= 1 && *priority <= 4;
}
}  // namespace

void bt_keypriority_move(const int shown[4], int key, int priority, int out[4])
{
    int order[4] = {-1, -1, -1, -1};
    bool placed[5] = {false, false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const int k = shown[i];
        if (k >= 1 && k <= 4 && !placed[k]) {
            order[i] = k;
            placed[k] = true;
        }
    }
    // Before the first tally (or after a partial one) some keys have no place: they take the
    // free places in key order, so the line sent always names every priority once.
    for (int k = 1, i = 0; k <= 4; ++k) {
        if (placed[k])
            continue;
        while (order[i] != -1)
            ++i;
        order[i] = k;
    }
    int c = 0;
    while (c < 4 && order[c] != key)
        ++c;
    if (c == 4)
        c = 0;  // a key outside 1 to 4: nothing to move
    const int to = priority - 1;
    if (key >= 1 && key <= 4 && to >= 0 && to <= 3) {
        if (to < c)
            memmove(order + to + 1, order + to, sizeof(int) * (c - to));
        else if (to > c)
            memmove(order + c, order + c + 1, sizeof(int) * (to - c));
        order[to] = key;
    }
    for (int i = 0; i < 4; ++i)
        out[order[i] - 1] = i + 1;
}

int bt_sel_keypriority(ButtonRecord* b)
{
    int key, priority;
    if (!keyOf(b, &key, &priority) || !b->slot[0].path[0])
        return 0;
    int shown[4] = {-1, -1, -1, -1};
    for (int i = 0, n = bt_count(); i < n; ++i) {
        const ButtonRecord& o = Button[i];
        int k, p;
        if (o.select == bt_sel_keypriority && o.state == BTS_ON && keyOf(&o, &k, &p) &&
            strcmp(o.slot[0].path, b->slot[0].path) == 0)
            shown[p - 1] = k;
    }
    int out[4];
    bt_keypriority_move(shown, key, priority, out);
    // The buttons follow when the tally comes back.
    Net_SendCommandFormat("put %s#%d,%d,%d,%d", b->slot[0].path, out[0], out[1], out[2], out[3]);
    return 0;
}

int bt_drw_keypriority(ButtonRecord* b)
{
    const bool on = b->state == BTS_ON;
    const int m = pressShift(b);
    SDL_Surface* face;
    if (b->enable != BTE_ENABLED)
        face = on ? G_TGL_o1_dis : G_TGL_o0_dis;
    else
        face = m ? (on ? G_TGL_p1o1 : G_TGL_p1o0) : (on ? G_TGL_p0o1 : G_TGL_p0o0);
    TDL_PutS(b->x1, b->y1, face);
    char text[8] = "";
    if (b->caption)
        qlx_strncpy(text, b->caption, sizeof text);
    // The keys of the PGM/PST bank are its downstream keys.
    if (strcmp(firstMenuName(), "PGM/PST") == 0 && strlen(text) >= 3)
        memcpy(text, "DSK", 3);
    const unsigned colour = on ? kBlack : b->enable == BTE_DISABLED ? kGrey : kWhite;
    TDL_SymbolS(b->x1 + 10 + m, b->y1 + 12 + m, text, 3, colour);
    bt_draw_finish(b);
    return 0;
}

int bt_tly_keypriority(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (slot != 0)
        return bt_tly_normal(b, slot, path, value);
    if (strlen(value) != 7)
        return -1;
    int key, priority;
    if (!keyOf(b, &key, &priority))
        return 0;
    const int state = value[2 * key - 2] == '0' + priority ? BTS_ON : BTS_OFF;
    if (b->state != state) {
        b->state = state;
        b->dirty = 1;
    }
    return 0;
}

// ---------------------------------------------------------------- bank-relative jumps

int bt_sel_jmptokeypriority(ButtonRecord* b)
{
    uint32_t id;
    bool relative;
    if (!BT_ParsePageId(b->slot[0].value, &id, &relative) || relative) {
        Log_Output(5, 5, "Bad page id [%s] on button %d", b->slot[0].value, b->id);
        return 0;
    }
    const char* bank = firstMenuName();
    if (strcmp(bank, "M/E-2") == 0)
        id += 0x1000000;
    else if (strcmp(bank, "M/E-3") == 0)
        id += 0x2000000;
    else if (strcmp(bank, "PGM/PST") == 0)
        id += 0x3000000;
    GL_CreatePage = id;
    return 0;
}

int bt_sel_submask_ptnsel(ButtonRecord* b) { return bt_sel_jmptokeypriority(b); }

// ---------------------------------------------------------------- enable rules

namespace {
bool inSlots(int slot, int from, int to) { return slot >= from && slot <= to; }

// The group of the effects-unit reference channel: 2 when only its high nibble is set, else 1.
int referenceGroup()
{
    return (SYS_FXUReference & 0x0F) == 0 && (SYS_FXUReference & 0xF0) != 0 ? 2 : 1;
}

// A decimal pattern number, the 7000 range counting as the 1000 range; false for any text
// that is not a whole number.
bool patternNumber(const char* text, long* n)
{
    if (!text[0] || !(text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9')))
        return false;
    char* end;
    errno = 0;
    const long v = strtol(text, &end, 10);
    if (*end || errno == ERANGE)
        return false;
    *n = v > 7000 ? v - 6000 : v;
    return true;
}

struct Span {
    long from, to;
};

bool inSpans(long n, const Span* spans, int count)
{
    for (int i = 0; i < count; ++i)
        if (n >= spans[i].from && n <= spans[i].to)
            return true;
    return false;
}

// Patterns outside the set have no such parameter: grey, flag 1 set, knobs handed back.
int fxuWipeRule(ButtonRecord* b, int slot, const char* path, const char* value, const Span* spans,
                int count)
{
    if (!inSlots(slot, 1, 2))
        return bt_tly_normal(b, slot, path, value);
    long n;
    const bool has = patternNumber(b->slot[1].tally, &n) && inSpans(n, spans, count);
    if (!has)
        bt_release_knob(b);
    b->slot[1].cond = has ? 0 : 1;
    setDisabled(b, !has);
    return 0;
}
}  // namespace

int bt_tly_keydrop(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (!inSlots(slot, 1, 7))
        return bt_tly_normal(b, slot, path, value);
    setDisabled(b, flag(b, 1) || (flag(b, 2) && flag(b, 3)) || flag(b, 4));
    return 0;
}

int bt_tly_edgeadj(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (!inSlots(slot, 1, 7))
        return bt_tly_normal(b, slot, path, value);
    setDisabled(b, flag(b, 1) && (flag(b, 2) || flag(b, 3)) && (flag(b, 4) || flag(b, 5)));
    return 0;
}

// The graphic and freeze buttons watch slots 1 to 3 only: their slot-7 flag is the page's own
// disable request (BT_SetDisable), which no tally may lift.
static bool pageGreyed(const ButtonRecord* b) { return b->slot[BT_SLOTS - 1].cond != 0; }

int bt_tly_graphic(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (!inSlots(slot, 1, 7))
        return bt_tly_normal(b, slot, path, value);
    setDisabled(b, (flag(b, 1) && flag(b, 2)) || pageGreyed(b));
    return 0;
}

int bt_tly_freeze(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (!inSlots(slot, 1, 7))
        return bt_tly_normal(b, slot, path, value);
    bool disabled = beginsT(b->slot[3].tally);
    if (!disabled) {
        // Freeze is missing on some effects-unit models in some active-line modes.
        const int g = referenceGroup();
        const int model = GL_FxuModel[g - 1];
        const int line = SYS_RefFxuActiveLine[g - 1];
        disabled = ((model == 0 || model == 2) && (line == 3 || line == 5)) ||
                   (model == 4 && (line == 3 || line == 5 || line == 6));
    }
    setDisabled(b, disabled || pageGreyed(b));
    return 0;
}

int bt_tly_edge(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (!inSlots(slot, 1, 2))
        return bt_tly_normal(b, slot, path, value);
    const bool chroma = beginsT(b->slot[1].tally) && strcmp(b->slot[2].tally, "Chroma") == 0;
    b->slot[1].cond = chroma ? 1 : 0;
    setDisabled(b, chroma);
    return 0;
}

int bt_tly_fxuwipe_trans(ButtonRecord* b, int slot, const char* path, const char* value)
{
    static const Span spans[] = {{1031, 1031}, {1201, 1208}, {1221, 1224}, {1251, 1251},
                                 {1381, 1381}, {1391, 1391}, {1393, 1394}, {1396, 1396},
                                 {1901, 1999}};
    return fxuWipeRule(b, slot, path, value, spans, sizeof spans / sizeof spans[0]);
}

int bt_tly_fxuwipe_size(ButtonRecord* b, int slot, const char* path, const char* value)
{
    static const Span spans[] = {{1201, 1208}, {1221, 1224}, {1251, 1251}, {1901, 1999}};
    return fxuWipeRule(b, slot, path, value, spans, sizeof spans / sizeof spans[0]);
}

int bt_tly_trans_fxuwipeadj(ButtonRecord* b, int, const char*, const char*)
{
    setDisabled(b, flag(b, 1) && flag(b, 2));
    return 0;
}

int bt_tly_globaleffect_shadow_source(ButtonRecord* b, int slot, const char* path,
                                      const char* value)
{
    if (!inSlots(slot, 1, 2))
        return bt_tly_normal(b, slot, path, value);
    // With channels 1 to 4 combined the source needs both conditions to be lost.
    const bool all = SYS_CombineCh[1] && SYS_CombineCh[2] && SYS_CombineCh[3];
    setDisabled(b, all ? flag(b, 1) && flag(b, 2) : flag(b, 1));
    return 0;
}

int bt_tly_lightptnbar(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (!inSlots(slot, 1, 7))
        return bt_tly_normal(b, slot, path, value);
    setDisabled(b, !(beginsT(b->slot[1].tally) && strcmp(b->slot[2].tally, "null") == 0));
    return 0;
}

// ---------------------------------------------------------------- favourite colours

int bt_drw_color_select(ButtonRecord* b)
{
    if (bt_draw_cutoff(b))
        return 0;
    if (b->type != BTT_JUMP) {
        b->dirty = 0;  // not a favourites button: nothing of ours to draw
        return 0;
    }
    static SDL_Surface** const colours[8][2] = {
        {&G_OKINI_1_p0, &G_OKINI_1_p1}, {&G_OKINI_2_p0, &G_OKINI_2_p1},
        {&G_OKINI_3_p0, &G_OKINI_3_p1}, {&G_OKINI_4_p0, &G_OKINI_4_p1},
        {&G_OKINI_5_p0, &G_OKINI_5_p1}, {&G_OKINI_6_p0, &G_OKINI_6_p1},
        {&G_OKINI_7_p0, &G_OKINI_7_p1}, {&G_OKINI_8_p0, &G_OKINI_8_p1},
    };
    const int c = Frame_FavouriteColour(b->id);
    const int m = pressShift(b);
    SDL_Surface* face;
    if (b->enable == BTE_DISABLED)
        face = c == 8 ? G_EXE_dis : G_JMP_dis;
    else if (c >= 0 && c <= 7)
        face = *colours[c][m];
    else if (c == 8)
        face = m ? G_EXE_p0o1 : G_EXE_p0o0;
    else
        face = m ? G_JMP_p1 : G_JMP_p0;  // a colour no image has: the plain jump look
    TDL_PutS(b->x1, b->y1, face);
    bt_draw_caption(b, face, 12, 3, bt_text_colour(b));
    bt_draw_finish(b);
    return 0;
}
