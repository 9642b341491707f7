// The FXU Status page's table of the eight effects-unit channels (which bank and key or DSK
// takes each, and whether as a processed key or for an FXU wipe transition), and the empty
// filler pane of the effects-unit and global effect tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/device.h"
#include "base/globals.h"
#include "draw/tdl.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"
#include "widgets/st_fxu.h"

namespace {

// Builds and paints a table of eight channel rows. Slot 0 holds a report with the source of each
// channel, the slots after it hold transition types. A pane drawer waits until the slots it needs
// are filled, describes their numbering in a Layout, lets fillItems turn them into 32 texts (four
// columns of eight, null for nothing) and passes those to st_drw_status_fxu_status_list. The path
// tables, the Offsets and the slot counts describe one numbering and must change together.
const char* const fxu_bank_str[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
const char* const fxu_subbank_str[4] = {"P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub"};
// Indexed by position in kKeyChars; the two dashed entries stand for the bank's own and its SUB
// transition, which have no key.
const char* const fxu_key_str[6] = {"Key1", "Key2", "Key3", "Key4", "---", "---"};
const char* const fxu_Pkey_str[6] = {"DSK1", "DSK2", "DSK3", "DSK4", "---", "---"};
// Compared with the slot texts and also shown in the table, so rewording it would stop wipes from
// being recognised.
const char type_str[] = "FXU Wipe";
const char kProcessedKey[] = "Processed Key";
// A character's position is the key index: '2' gives 2 (Key3), '8' gives 4, '9' gives 5.
const char kKeyChars[] = "012389";  // keys 1 to 4, the bank's own transition, its SUB transition

// First ON and OFF transition type slots of each bank (P/P, M/E-1, M/E-2, M/E-3).
struct Offsets {
    int on[4], off[4];
};
// Slots 1 to 4 hold the banks' transitions, so key types start at 5. M/E-2 Key3 is 13 + 2 = 15 for
// ON and 29 + 2 = 31 for OFF.
const Offsets set_offset = {{5, 9, 13, 17}, {21, 25, 29, 33}};
// With two DSK slots in place of four, M/E-1 starts 2 slots earlier for ON and 4 earlier for OFF.
const Offsets set_offset_pp = {{5, 7, 11, 15}, {19, 21, 25, 29}};

int keyTransitionFlag(int bank)
{
    switch (bank) {
    case 0: return SYS_KeyTransitionPP;
    case 1: return SYS_KeyTransitionME1;
    case 2: return SYS_KeyTransitionME2;
    default: return SYS_KeyTransitionME3;
    }
}

bool isFxuWipe(const StatusPane* p, int slot) { return slot >= 0 && slot < ST_PATHS && strcmp(p->value[slot], type_str) == 0; }

// The channels marked by the report: the number from character 17 on. A report that ends
// before character 17 marks none.
long reportMarks(const char* report)
{
    // The number is a bit mask: "5" marks channels 1 and 3. Text that is not a number gives 0.
    return strlen(report) > 17 ? strtol(report + 17, nullptr, 10) : 0;
}

struct Layout {
    const Offsets* offsets;
    bool mp2;           // SUB transitions and banks in multi program 2 mode
    bool noDsk34;       // P/P has DSK1 and DSK2 only
    // Zero-based and inclusive; -1 to -1 matches no channel.
    int skipFrom, skipTo;  // channels drawn free whatever the report says (-1: none)
};

// Fills the 32 items of the table from the report and the transition types.
void fillItems(const StatusPane* p, const Layout& l, const char* items[32])
{
    for (int i = 0; i < 32; ++i)
        items[i] = nullptr;
    const char* report = p->value[0];
    const size_t len = strlen(report);
    const long marks = reportMarks(report);
    for (int c = 0; c < 8; ++c) {
        if (c >= l.skipFrom && c <= l.skipTo)
            continue;
        if (marks & (1L << c))
            items[c] = "";
        // The default type, replaced below when a wipe is found. It does not show on a free row,
        // since the painter stops before the texts there.
        items[24 + c] = kProcessedKey;
        // A report shorter than the channel's pair leaves the channel free.
        if ((size_t)(2 * c + 1) >= len)
            continue;
        const char B = report[2 * c], K = report[2 * c + 1];
        if (B < '0' || B > '3')
            continue;
        const int f = B - '0';
        items[8 + c] = fxu_bank_str[f];
        // strchr would match a null character at the terminator and give index 6, past the six key
        // names.
        const char* at = K ? strchr(kKeyChars, K) : nullptr;
        int key = at ? (int)(at - kKeyChars) : -1;
        if (key == 5 && !l.mp2)
            key = -1;
        // Keys 3 and 4 have no slots here: 5 + 2 would read slot 7, which belongs to M/E-1 Key1.
        if (f == 0 && l.noDsk34 && (key == 2 || key == 3))
            key = -1;
        // In this mode an unrecognised key character also selects the SUB bank name, then without
        // a key text.
        if (l.mp2 && (key < 0 || key == 5))
            items[8 + c] = fxu_subbank_str[f];
        if (key >= 0)
            items[16 + c] = f == 0 ? fxu_Pkey_str[key] : fxu_key_str[key];
        if (key >= 0 && key <= 3) {
            // The OFF type counts only while the bank's key transition flag is 1; otherwise the ON
            // type decides alone.
            if (isFxuWipe(p, l.offsets->on[f] + key) ||
                (keyTransitionFlag(f) == 1 && isFxuWipe(p, l.offsets->off[f] + key)))
                items[24 + c] = type_str;
        } else if (key == 4) {
            if (isFxuWipe(p, 1 + f))
                items[24 + c] = type_str;
        } else if (key == 5) {
            // Reached in multi program 2 mode alone, as key 5 is dropped above otherwise; that
            // mode's table has the slots 37 to 40.
            if (isFxuWipe(p, 37 + f))
                items[24 + c] = type_str;
        }
    }
}

bool slotsPresent(const StatusPane* p, int n)
{
    for (int k = 0; k < n; ++k)
        if (!p->value[k][0])
            return false;
    return true;
}

struct RowLook {
    unsigned fill, number, sepDark, sepLight, top, bottom;
};
const RowLook kMarked = {0xFF5A6E, 0x000000, 0xC8323C, 0xFF8CA0, 0xFF6E82, 0xE6465A};
const RowLook kTaken = {0x00C8F0, 0x000000, 0x006E96, 0x32F0FF, 0x14DCF0, 0x00A0D2};
const RowLook kFree = {0x005A6E, 0xFFFFFF, 0x003246, 0x328CA0, 0x146E82, 0x00465A};

#define TRANSITION(bank) bank "@Misc@Transition@Transition Type"
#define KEY_TYPES(bank, onoff)                                                       \
    bank "@Key1@Transition@" onoff " Transition Type", bank "@Key2@Transition@" onoff " Transition Type", \
        bank "@Key3@Transition@" onoff " Transition Type", bank "@Key4@Transition@" onoff " Transition Type"
#define DSK_TYPE(n, onoff) "PGM/PST@DSK" n "@Transition@" onoff " Transition Type"
#define REPORT_AND_TRANSITIONS                                                                 \
    "M/E-1@Key1@Processed Key@FXU Status", TRANSITION("PGM/PST"), TRANSITION("M/E-1"),         \
        TRANSITION("M/E-2"), TRANSITION("M/E-3")
#define TYPES_37(onoff)                                                                        \
    DSK_TYPE("1", onoff), DSK_TYPE("2", onoff), DSK_TYPE("3", onoff), DSK_TYPE("4", onoff),    \
        KEY_TYPES("M/E-1", onoff), KEY_TYPES("M/E-2", onoff), KEY_TYPES("M/E-3", onoff)
#define TYPES_33(onoff)                                                                        \
    DSK_TYPE("1", onoff), DSK_TYPE("2", onoff), KEY_TYPES("M/E-1", onoff), KEY_TYPES("M/E-2", onoff), \
        KEY_TYPES("M/E-3", onoff)

}  // namespace

const StatusDef st_status_fxu_status[] = {
    ST_ROW(1, ST_RECT(200, 165, 600, 391), st_drw_status_fxu_status, 0, REPORT_AND_TRANSITIONS,
           TYPES_37("ON"), TYPES_37("OFF")),
    ST_END,
};
const StatusDef st_status_fxu_status_pp[] = {
    ST_ROW(1, ST_RECT(200, 165, 600, 391), st_drw_status_fxu_status, 0, REPORT_AND_TRANSITIONS,
           TYPES_33("ON"), TYPES_33("OFF")),
    ST_END,
};
// The SUB paths come last, at 37 to 40, so set_offset stays valid for this table as well.
const StatusDef st_status_fxu_status_mp2[] = {
    ST_ROW(1, ST_RECT(192, 165, 618, 391), st_drw_status_fxu_status_mp2, 0, REPORT_AND_TRANSITIONS,
           TYPES_37("ON"), TYPES_37("OFF"), TRANSITION("PGM/PST SUB"), TRANSITION("M/E-1 SUB"),
           TRANSITION("M/E-2 SUB"), TRANSITION("M/E-3 SUB")),
    ST_END,
};

int st_drw_status_fxu_status(StatusPane* p)
{
    const bool pp = RefSwr_Qlx1444();
    if (!slotsPresent(p, pp ? 33 : 37))
        return 0;
    // The effects unit of model 5 in group 1 has no channels 3 and 4.
    const bool model5 = GL_FxuModel[0] == 5;
    const Layout l = {pp ? &set_offset_pp : &set_offset, false, pp, model5 ? 2 : -1, model5 ? 3 : -1};
    const char* items[32];
    fillItems(p, l, items);
    return st_drw_status_fxu_status_list(0, p, items);
}

int st_drw_status_fxu_status_mp2(StatusPane* p)
{
    if (!slotsPresent(p, 37))
        return 0;
    // A SUB slot is required just for banks whose setting is 1; an empty one elsewhere simply does
    // not equal the wipe text.
    for (int m = 0; m < 4; ++m)
        if (isMP2SettingME(m) == 1 && !p->value[37 + m][0])
            return 0;
    const Layout l = {&set_offset, true, false, -1, -1};
    const char* items[32];
    fillItems(p, l, items);
    return st_drw_status_fxu_status_list(1, p, items);
}

int st_drw_status_fxu_status_list(int mode, StatusPane* p, const char* const* items)
{
    if (!items)
        return -1;
    static const int kWidths[2][4] = {{60, 80, 80, 180}, {60, 120, 80, 160}};
    static const char* const kHeaders[4] = {"FXU", "Bank", "Key", "Type"};
    const int* w = kWidths[mode ? 1 : 0];
    const int x = p->x1, y = p->y1, W = w[0] + w[1] + w[2] + w[3];
    int start[4];
    for (int k = 0, at = x; k < 4; at += w[k], ++k)
        start[k] = at;
    constexpr int kFont = 8;
    TDL_FillRectS(x, y, x + W, y + 25, 0x003241);
    for (int k = 1; k < 4; ++k) {
        TDL_LineVS(start[k] - 2, y, 26, 0x00141E);
        TDL_LineVS(start[k] - 1, y, 26, 0x00465A);
    }
    for (int k = 0; k < 4; ++k)
        TDL_SymbolS(start[k] + 4, y + 4, kHeaders[k], kFont, 0xB4FFC8);
    for (int r = 0; r < 8; ++r) {
        // The header takes 26 pixels and a row 25, so the eighth row ends at y + 225.
        const int o = y + 26 + 25 * r;
        const bool taken = items[8 + r] != nullptr;
        const RowLook& look = !taken ? kFree : items[r] ? kMarked : kTaken;
        // Leaves o and o + 24 for the edge lines, which are drawn after the separators so that
        // they run across them.
        TDL_FillRectS(x, o + 1, x + W, o + 23, look.fill);
        char number[16];
        snprintf(number, sizeof number, "  %d  ", r + 1);
        TDL_SymbolS(x + 4, o + 4, number, kFont, look.number);
        for (int k = 1; k < 4; ++k) {
            TDL_LineVS(start[k] - 2, o, 25, look.sepDark);
            TDL_LineVS(start[k] - 1, o, 25, look.sepLight);
        }
        TDL_LineHS(x, o, W + 1, look.top);
        TDL_LineHS(x, o + 24, W + 1, look.bottom);
        if (!taken)
            continue;
        // Column 0 of items holds marks, not texts, so the loop starts at 1.
        for (int k = 1; k < 4; ++k)
            if (const char* t = items[8 * k + r])
                TDL_SymbolS(start[k] + 4, o + 4, t, kFont, 0x000000);
    }
    return 0;
}

int st_drw_status_dummy(StatusPane* p)
{
    // The null name leaves the title out. The update has to follow because the drawing calls do
    // not reach the screen by themselves.
    st_drw_background_areaname(p, 0, nullptr);
    return st_drw_update_status(p);
}
