#pragma once
// What the register page tests share: the region pane rows' selections kept and put back, a
// selection set by region ids, and the live knob records of the page on screen (the presses,
// turns and row touches are the page fixture's).
#include <initializer_list>
#include <vector>

#include "base/message.h"
#include "app/page.h"
#include "tables/pagetable.h"
#include "widgets/hf.h"
#include "draw/region.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "support/buttons.h"

namespace regpages {

// Keeps the states of the rows' region buttons and puts them back when it goes.
class RegionRowsKept {
public:
    explicit RegionRowsKept(std::initializer_list<int> rows) : rows_(rows)
    {
        for (int row : rows_) {
            std::vector<int> s;
            for (RegionCell* c = RegionBtn[row].btn; c->id >= 0; ++c)
                s.push_back(c->state);
            saved_.push_back(s);
        }
    }
    ~RegionRowsKept()
    {
        for (size_t i = 0; i < rows_.size(); ++i) {
            size_t k = 0;
            for (RegionCell* c = RegionBtn[rows_[i]].btn; c->id >= 0; ++c)
                c->state = saved_[i][k++];
        }
    }
    RegionRowsKept(const RegionRowsKept&) = delete;
    RegionRowsKept& operator=(const RegionRowsKept&) = delete;

private:
    std::vector<int> rows_;
    std::vector<std::vector<int>> saved_;
};

// Selects exactly the regions with these ids in the row, the first as the reference.
inline void select(int row, std::initializer_list<int> ids)
{
    for (RegionCell* c = RegionBtn[row].btn; c->id >= 0; ++c) {
        c->state = 0;
        int n = 0;
        for (int id : ids) {
            if (c->id == id)
                c->state = n == 0 ? 2 : 1;
            ++n;
        }
    }
}

// A button pressed, a knob turned, a row touched, for the roads that drive the real programs
// without a page fixture (the page tests have theirs on PageFixture).
inline void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "", 0, 0); }
inline void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
inline void row(int list, int r) { SendMessage(LMSG_LISTSEL, list, r, 0, 0); }

inline const KnobRecord* knobRec(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

// The page's row names a bottom tab set in which the tab it lights opens the page; false also
// for a row without bottom tabs.
inline bool litsItsOwnTab(const PageRecord& r)
{
    const HFDef* tabs = nullptr;
    int lit = -1;
    for (const ObjectSlot& slot : r.slots)
        if (slot.type == OBJ_HF) {
            tabs = (const HFDef*)slot.definition;
            lit = slot.argument;
        }
    for (const HFDef* t = tabs; t && t->id > 0; ++t)
        if (t->page == r.id && t->id == lit)
            return true;
    return false;
}

// The id is on PageTable_NotYetBuilt.
inline bool notYetBuilt(PageId id)
{
    for (const PageId* p = PageTable_NotYetBuilt; *p; ++p)
        if (*p == id)
            return true;
    return false;
}

}  // namespace regpages
