/*
 * Turns GPI input records and the action and High/Low tables into list rows, texts and knob
 * ranges, and takes port trigger tallies back into the records. The functions hold no state
 * between calls: the caller owns the records, the cell arrays and the pointer to the current knob
 * set, and the cells point into the tables rather than copy them. SwrGpi_ActList fills the cells
 * that SwrGpi_ActPosition searches. On the High/Low side SwrGpiHL_Table has to run before
 * SwrGpiHL_ShowItems or an allowed-only SwrGpiHL_Entry, because it rewrites the flags both of them
 * read.
 */
#include "pages/setupkit/gpi_unit.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/tallyparse.h"
#include "pages/setupkit/gpi_page.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"
#include "widgets/rows.h"

// The lists of the switcher's GPI pages, which the effects units' GPI pages show too.
ListDef ls_engsetup_switcher_deviceinterface_gpiinput[] = {
    LS_ROW(1, 4, 11, 100, 76, LS_COLS("Port", "No", "Action", "Trigger"), LS_COLS(45, 25, 195, 60), LS_COLS(2, 1, 999),
           0, 1, 0, 76, 340, 0),
    LS_ROW(2, 2, 11, 473, 76, LS_COLS("No", "Action"), LS_COLS(23, 157), LS_COLS(999), 0, 1, 0, 76, 340, 0),
    LS_END,
};

#define SWR_HL_ENTRY \
    LS_ROW(1, 3, 1, 100, 76, LS_COLS("Port", "No", "Action"), LS_COLS(45, 35, 215), LS_COLS(999), 0, 1, 1, 0, 0, 0)
#define SWR_HL_ITEMS \
    LS_ROW(4, 2, 11, 403, 76, LS_COLS("No", "Item"), LS_COLS(35, 210), LS_COLS(999), 0, 1, 1, 76, 340, 0)
ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset[] = {
    SWR_HL_ENTRY,
    LS_ROW(2, 2, 1, 100, 150, LS_COLS("", "Item"), LS_COLS(35, 260), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(3, 2, 1, 100, 224, LS_COLS("", "Item"), LS_COLS(35, 260), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    SWR_HL_ITEMS,
    LS_END,
};
#define SWR_HL_FC_LIST(id, rows, y) \
    LS_ROW(id, 2, rows, 135, y, LS_COLS("Item", ""), LS_COLS(130, 130), LS_COLS(999), 0, 1, 1, 0, 0, 0)
ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc[] = {
    SWR_HL_ENTRY, SWR_HL_FC_LIST(2, 3, 150), SWR_HL_FC_LIST(3, 3, 250), SWR_HL_ITEMS, LS_END,
};
// Differs from the layout above only in giving lists 2 and 3 two rows instead of three; the list
// ids stay the same, so code that addresses lists by id works with either.
ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e[] = {
    SWR_HL_ENTRY, SWR_HL_FC_LIST(2, 2, 150), SWR_HL_FC_LIST(3, 2, 250), SWR_HL_ITEMS, LS_END,
};
#undef SWR_HL_ENTRY
#undef SWR_HL_ITEMS
#undef SWR_HL_FC_LIST

ListDef ls_engsetup_switcher_deviceinterface_gpioutput[] = {
    LS_ROW(1, 5, 8, 100, 76, LS_COLS("Port", "Action", "Trigger", "", ""), LS_COLS(70, 170, 56, 22, 22),
           LS_COLS(999), 0, 1, 0, 76, 273, 0),
    LS_ROW(2, 2, 11, 488, 76, LS_COLS("No", "Action"), LS_COLS(25, 140), LS_COLS(999), 0, 1, 0, 76, 340, 0),
    LS_END,
};

int SwrGpi_RegMax(const GpiInputAction* row)
{
    if (!row)
        return 0;
    // The 0 doubles as the test for "takes no number" in SwrGpi_ActionName and SwrGpiIn_KnobSet,
    // so a new kind of number must be added here before either handles it.
    return row->aux == 2 ? 4 : row->aux == 1 || row->aux == 5 ? 99 : row->aux == 6 ? 399 : 0;
}

void SwrGpi_ActionName(char* out, int size, const char* source, const GpiInputAction* row, int reg)
{
    if (!row) {
        snprintf(out, (size_t)size, " ");
        return;
    }
    // Six characters are compared, so "Common/Setup" counts as common; the " " that SwrGpiIn_Reset
    // leaves in a record's target gives no prefix either.
    const bool common = !source || strncmp(source, "Common", 6) == 0 || strcmp(source, " ") == 0;
    char prefix[16] = "";
    if (!common)
        snprintf(prefix, sizeof prefix, "%s ", source);
    const char* q = strchr(row->name, '?');
    if (!SwrGpi_RegMax(row)) {
        snprintf(out, (size_t)size, "%s%s", prefix, row->name);
    } else if (!q) {
        snprintf(out, (size_t)size, " ");
    } else {
        // The precision copies the name up to the "?": source "M/E-2", row "K1 SS ? Rcl" and reg 3
        // give "M/E-2 K1 SS 3 Rcl". The register is not checked against SwrGpi_RegMax here.
        snprintf(out, (size_t)size, "%s%.*s%d%s", prefix, (int)(q - row->name), row->name, reg, q + 1);
    }
}

int SwrGpi_ActList(SwrGpiActCell* cells, int max, GpiInputAction* table)
{
    // All max cells are numbered and emptied, not just those filled below, so no row of a former
    // table stays behind the count. The modulo keeps the number to the three digits the cell has
    // room for.
    for (int i = 0; i < max; ++i) {
        snprintf(cells[i].number, sizeof cells[i].number, "%d", (i + 1) % 1000);
        cells[i].row = nullptr;
    }
    int n = 0;
    // Hidden rows use up no number: shown, hidden, shown gives cells 1 and 2. A null table gives
    // 0.
    for (GpiInputAction* r = table; r && r->code != -1 && n < max; ++r)
        if (r->shown == 1)
            cells[n++].row = r;
    return n;
}

int SwrGpi_ActPosition(const SwrGpiActCell* cells, int count, const GpiInputAction* row)
{
    if (!row)
        return -1;
    // Compares contents, not pointers, so a row from another table can match. The words are needed
    // because codes repeat: "K1 Cut" and "K2 Cut" are both code 3 and differ in regkind, 0 and 1.
    for (int i = 0; i < count; ++i)
        if (cells[i].row && cells[i].row->code == row->code && cells[i].row->target == row->target &&
            cells[i].row->regkind == row->regkind)
            return i;
    return -1;
}

void SwrGpiIn_KnobSet(const GpiInputAction* row, int count, const KnobDef* noreg, const KnobDef* reg,
                      const KnobDef** now)
{
    const int max = SwrGpi_RegMax(row);
    const bool withReg = !EngSetup_Locked() && max > 0;
    const KnobDef* set = withReg ? reg : noreg;
    // *now must name the set last created, or the creation is wrongly skipped or repeated.
    if (set != *now) {
        NB_Create((void*)set, "");
        *now = set;
    }
    // Ranges are set on each call, since they can change while the set stays: going from a key
    // snapshot row to a snapshot row moves knob 4's limit from 4 to 99 on the same set.
    NB_SetMinMax(3, 1, count > 0 ? count : 1);
    if (withReg)
        NB_SetMinMax(4, 1, max);
}

const SwrGpiTrigger SwrGpiInTriggers[5] = {
    {"NOP", "No Operation"}, {"_LEVEL", "Level"}, {"_RISING", "Rising Edge"},
    {"_FALLING", "Falling Edge"}, {"_ANY", "Any Edge"},
};

// Null, " " and unknown names all give -1, which SwrGpiIn_ShowRow uses to leave the trigger cell
// blank.
int SwrGpiIn_TriggerOf(const char* local)
{
    for (int i = 0; local && i < 5; ++i)
        if (strcmp(local, SwrGpiInTriggers[i].local) == 0)
            return i;
    return -1;
}

int SwrGpi_PathFields(const char* path)
{
    int n = 1;
    for (const char* p = path; *p; ++p)
        n += *p == '@';
    return n;
}

int SwrGpi_NumberAfter(const char* path, const char* prefix)
{
    const char* rest = tallyparse::after(path, prefix);
    int v = -1;
    return rest && tallyparse::number(rest, 10, &v) ? v : -1;
}

int SwrGpiIn_TakeTrigger(SwrGpiInRecord* entries, const char* root, const char* path, const char* value)
{
    // "@Trigger Type@<port>" adds two fields, so root must itself have four; deeper paths are
    // turned away here.
    if (SwrGpi_PathFields(path) != 6)
        return 0;
    const int p = SwrGpi_NumberAfter(path, (std::string(root) + "@Trigger Type@").c_str());
    if (p < 1 || p > GPI_UNIT_PORTS)
        return 0;
    // The trigger belongs to the port but is kept in each of its entries: port 3 writes entries 16
    // to 23, so entries must hold all 64.
    for (const SwrGpiTrigger& t : SwrGpiInTriggers)
        if (value && strcmp(value, t.wire) == 0)
            for (int i = 0; i < 8; ++i)
                snprintf(entries[(p - 1) * 8 + i].trigger, sizeof entries[0].trigger, "%s", t.local);
    return p;
}

int SwrGpi_ShowActList(SwrGpiActCell* cells, int max, GpiInputAction* table)
{
    // Cleared first so that a shorter table leaves no lines of the longer one before it.
    LS_ClearData(2);
    const int n = SwrGpi_ActList(cells, max, table);
    for (int i = 0; i < n; ++i) {
        LS_SetData(2, 0, i, cells[i].number);
        LS_SetData(2, 1, i, cells[i].row->name);
    }
    LS_SetNData(2, n);
    return n;
}

void SwrGpiIn_Reset(SwrGpiInRecord& r, int i)
{
    r = SwrGpiInRecord{};
    // Entry 19 becomes port 3, No 4. The modulo bounds the port text to two digits, which is what
    // the field holds.
    snprintf(r.port, sizeof r.port, "%d", i / 8 % 10 + 1);
    snprintf(r.number, sizeof r.number, "%d", i % 8 + 1);
    snprintf(r.trigger, sizeof r.trigger, " ");
    snprintf(r.target, sizeof r.target, " ");
    snprintf(r.actionText, sizeof r.actionText, " ");
}

void SwrGpiIn_ShowRow(const SwrGpiInRecord& r, int i)
{
    // Port and trigger are common to eight rows, so they appear on the first one only, while the
    // status below is set on every row of a NOP port.
    const bool first = i % 8 == 0;
    LS_SetData(1, 0, i, first ? r.port : " ");
    LS_SetData(1, 1, i, r.number);
    LS_SetData(1, 2, i, r.actionText);
    LS_SetData(1, 3, i, first && SwrGpiIn_TriggerOf(r.trigger) >= 0 ? r.trigger : " ");
    LS_SetStatus(1, 2, i, strcmp(r.trigger, "NOP") == 0 ? 1 : 0);
}

void SwrGpiHL_ShowCells(const GpiFormatEntry* high, const GpiFormatEntry* low)
{
    LS_SetData(2, 1, 0, high ? high->name : " ");
    LS_SetData(3, 1, 0, low ? low->name : " ");
    // The test for null keeps two empty cells from counting as the same entry. Pointers are
    // compared, so both must come from the same table.
    const int red = high && high == low ? 2 : 0;
    LS_SetStatus(2, 1, 0, red);
    LS_SetStatus(3, 1, 0, red);
    LS_RedrawData(2);
    LS_RedrawData(3);
}

void SwrGpiHL_ShowEntry(const SwrGpiInRecord& r)
{
    LS_SetData(1, 0, 0, r.port);
    LS_SetData(1, 1, 0, r.number);
    LS_SetData(1, 2, 0, r.actionText);
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

int SwrGpiHL_ShowItems(SwrGpiHLCell* cells, int max, GpiFormatEntry* table)
{
    LS_ClearData(4);
    int n = 0;
    for (GpiFormatEntry* e = table; e && e->code != -1 && n < max; ++e)
        if (e->allowed == 1) {
            // Cells past the count keep their old contents, unlike in SwrGpi_ActList, so callers
            // must go by the returned count.
            SwrGpiHLCell& c = cells[n];
            snprintf(c.number, sizeof c.number, "%d", (n + 1) % 100);
            c.item = e;
            LS_SetData(4, 0, n, c.number);
            LS_SetData(4, 1, n, e->name);
            ++n;
        }
    LS_SetNData(4, n);
    return n;
}

void SwrGpiHL_SelectItem(int r, int count)
{
    GpiPage_SelectRow(4, r);
    // List rows count from 0 and the knob from 1.
    if (count)
        NB_SetVar(1, r + 1);
}

void SwrGpiHL_ClearLists()
{
    for (int l = 2; l <= 4; ++l) {
        LS_ClearData(l);
        LS_SetNData(l, 0);
    }
}

GpiFormatEntry* SwrGpiHL_Entry(GpiFormatEntry* table, int code, bool allowedOnly)
{
    // Needs a table, so a null from SwrGpiHL_Table must be caught before the call. The end row is
    // not matched: looking for code -1 gives null.
    for (GpiFormatEntry* e = table; e->code != -1; ++e)
        if (e->code == code && (!allowedOnly || e->allowed == 1))
            return e;
    return nullptr;
}

GpiFormatEntry* SwrGpiHL_Table(const SwrGpiHLTables& tables, int code)
{
    if (code == tables.formatCode) {
        const int t = SYS_TargetSwrType;
        const bool small = t == 512 || t == 1024;
        // The flags are worked out anew at each call and stay in the table. On type 512 a
        // SWRGPI_HL_NOT_SMALL item becomes 0; on type 64 a SWRGPI_HL_WITH_FC2 item becomes 1 if
        // the second converter board exists.
        for (GpiFormatEntry* e = tables.format; e->code != -1; ++e)
            for (const SwrGpiHLRule* r = tables.formatRules; r && r->name; ++r) {
                // The match is exact, case included: a rule for "720P/50" does not touch an item
                // spelled "720p/50".
                if (strcmp(e->name, r->name) != 0)
                    continue;
                switch (r->when) {
                case SWRGPI_HL_NOT_SMALL: e->allowed = small ? 0 : 1; break;
                case SWRGPI_HL_ALWAYS: e->allowed = 1; break;
                case SWRGPI_HL_WITH_FC2: e->allowed = (t == 64 || t == 128) && isFCBoardExist(2) ? 1 : 0; break;
                }
            }
        return tables.format;
    }
    return code == tables.aspectCode ? tables.aspect : code == tables.levelEnableCode ? tables.levelEnable : nullptr;
}
