#pragma once
// The page kit: the small pieces that the page files of gui/pages share, so that a page is
// written by its family table, these helpers and the row macros of widgets/rows.h alone.
// For the value texts "true" and "false" use Bool and ToggleBool of base/cmdtext.h.
#include "base/banks.h"
#include "base/message.h"
#include "base/page.h"

// ---- Messages.
// 1 when the message argument ax is the path (or button) text what; 0 for a null argument.
bool IsPath(MsgArg ax, const char* what);
// 1 when the texts a and b are the same; 0 when either is null.
bool SameText(const char* a, const char* b);
// 1 when path (or the message argument) is a page's own button path "LOCAL@" followed by the
// text what (written without the prefix); 0 for a null path or a null what.
bool IsLocalPath(const char* path, const char* what);
inline bool IsLocalPath(MsgArg ax, const char* what) { return IsLocalPath((const char*)ax, what); }
// 1 when a tally value reads as true (its first character 't'); 0 for null.
bool IsTrue(const char* value);

// ---- A list and the knob that names its row: the knob shows row + first (row + 1 unless the
// link says otherwise), turning it moves the list's row, touching a row sets the knob.
struct ListKnob
{
    int list, knob;
    int rows;          // the rows the link takes: 0 to rows - 1
    bool shownOnly;    // the knob is given its shown value only (NB_SetDispVar)
    int first = 1;     // the knob's number for row 0 (0 where the knob counts from 0)
    // A touched row sets the knob to the list's current row: on a list of several chosen rows
    // a touch need not move it.
    bool nowLine = false;
};
// Shows row on the list and the knob (its shown value on a shownOnly link).
void ListKnob_Show(const ListKnob& k, int row);
// A touched row (LMSG_LISTSEL of the list) or a turned knob (LMSG_KNOBVAR of the knob): the row
// chosen, the other side already following; -1 for any other message or a row out of range.
int ListKnob_Take(const ListKnob& k, int type, MsgArg ax, MsgArg bx);
// The links of a page that keep their rows in the page's state, one a link.
struct ListKnobRow
{
    ListKnob link;
    int* row;
};
// Shows each link's kept row.
void ListKnob_ShowRows(const ListKnobRow* links, int count);
// The link that takes the message (as ListKnob_Take), its row kept: the link's index, -1 for none.
int ListKnob_TakeRow(const ListKnobRow* links, int count, int type, MsgArg ax, MsgArg bx);
template <int N>
void ListKnob_ShowRows(const ListKnobRow (&links)[N]) { ListKnob_ShowRows(links, N); }
template <int N>
int ListKnob_TakeRow(const ListKnobRow (&links)[N], int type, MsgArg ax, MsgArg bx)
{
    return ListKnob_TakeRow(links, N, type, ax, bx);
}
// As ListKnob_Take, with both sides shown again whichever chose: the list centred on the row,
// the knob on its number (so a turn right after a touch does not show the touched row).
int ListKnob_Follow(const ListKnob& k, int type, MsgArg ax, MsgArg bx);

// ---- Banks and keys of the M/E groups (the bank names in base/banks.h). Bank 0 to 3 is M/E-1,
// M/E-2, M/E-3, PGM/PST; a page of bank b, key k sits b * 0x1000000 + k * 0x100000 above its
// M/E-1 / Key1 id, and a SUB bank's page 0x4000000 above its main bank's.
// The key names of a bank: "Key1" to "Key4", on PGM/PST "DSK1" to "DSK4".
extern const char* const MeKeyNames[2][ME_KEYS];
inline const char* MeKeyName(int bank, int key) { return MeKeyNames[bank == 3][key]; }
// The bank (0 to 3) of a bank name, the key (0 to 3) of "Key1" to "Key4" or "DSK1" to "DSK4";
// -1 for any other text.
int MeBankOf(const char* name);
int MeKeyOf(const char* name);
inline PageId MeOffset(int bank, int key) { return (PageId)bank * 0x1000000 + (PageId)key * 0x100000; }
enum : PageId
{
    ME_SUB_OFFSET = 0x4000000
};

// ---- Row generators: family x bank x key. A group's rows walk SUB (outermost), bank, key and
// family (innermost); the cells that keep refuses are passed over. MeWalk_Find gives the n-th
// cell kept, false past the last.
struct MeCell
{
    int sub, bank, key, family;
    PageId offset;  // MeOffset(bank, key); the SUB offset is the caller's
};
struct MeWalk
{
    int subs, banks, keys, families;
    bool (*keep)(const MeCell& cell);  // null keeps every cell
};
bool MeWalk_Find(const MeWalk& walk, int n, MeCell* cell);

// Fills one page row slot by slot; done() ends the slot list.
class PageRowMaker
{
public:
    explicit PageRowMaker(PageId id) { row_.id = id; }
    // The next name of the menu path (null leaves the place empty).
    PageRowMaker& name(const char* text)
    {
        row_.names[names_++] = text;
        return *this;
    }
    PageRowMaker& names(const char* const* texts, int count)
    {
        for (int i = 0; i < count; ++i)
            name(texts[i]);
        return *this;
    }
    PageRowMaker& slot(int32_t type, const void* table, int32_t argument = 0)
    {
        row_.slots[slots_++] = {type, const_cast<void*>(table), argument};
        return *this;
    }
    // The base: the sub-page base returning to parent + offset, or the main base for parent 0.
    PageRowMaker& base(PageId parent, PageId offset);
    PageRecord done()
    {
        row_.slots[slots_] = {0, nullptr, 0};
        return row_;
    }

private:
    PageRecord row_{};
    int names_ = 0, slots_ = 0;
};

// ---- The reference switcher's model (SYS_RefSwrType, one bit a model).
enum SwrModel
{
    SWR_QLX9444 = 1,
    SWR_QLX9444SF = 2,
    SWR_TRZ3444 = 4,
    SWR_TRZ3444SF = 8,
    SWR_QLX9444A = 16,
    SWR_QLX9444ASF = 32,
    SWR_QLX9444G = 64,
    SWR_QLX9444GSF = 128,
    SWR_QLX1444 = 256,
    SWR_QLX9444X = 512,
    SWR_QLX9444XSF = 1024,
};
// The models of the G and X lines, main and SF.
enum { SWR_9444G_X = SWR_QLX9444G | SWR_QLX9444GSF | SWR_QLX9444X | SWR_QLX9444XSF };
// 1 when the reference switcher is one of the models of the mask.
bool RefSwrIs(int models);
inline bool RefSwr_Qlx1444() { return RefSwrIs(SWR_QLX1444); }
inline bool RefSwr_9444X() { return RefSwrIs(SWR_QLX9444X | SWR_QLX9444XSF); }
