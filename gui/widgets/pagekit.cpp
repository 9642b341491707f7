#include "widgets/pagekit.h"

#include <cstring>

#include "base/device.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

bool IsPath(MsgArg ax, const char* what) { return SameText((const char*)ax, what); }

bool SameText(const char* a, const char* b) { return a && b && strcmp(a, b) == 0; }

bool IsLocalPath(const char* path, const char* what)
{
    static const char kLocal[] = "LOCAL@";
    return path && strncmp(path, kLocal, sizeof kLocal - 1) == 0 && SameText(path + sizeof kLocal - 1, what);
}

bool IsTrue(const char* value) { return value && value[0] == 't'; }

const char* const MeKeyNames[2][ME_KEYS] = {{"Key1", "Key2", "Key3", "Key4"}, {"DSK1", "DSK2", "DSK3", "DSK4"}};

int MeBankOf(const char* name)
{
    for (int b = 0; b < ME_BANKS; ++b)
        if (strcmp(name, MeBankNames[b]) == 0)
            return b;
    return -1;
}

int MeKeyOf(const char* name)
{
    for (int k = 0; k < ME_KEYS; ++k)
        if (strcmp(name, MeKeyNames[0][k]) == 0 || strcmp(name, MeKeyNames[1][k]) == 0)
            return k;
    return -1;
}

bool MeWalk_Find(const MeWalk& w, int n, MeCell* cell)
{
    MeCell c{};
    for (c.sub = 0; c.sub < w.subs; ++c.sub)
        for (c.bank = 0; c.bank < w.banks; ++c.bank)
            for (c.key = 0; c.key < w.keys; ++c.key)
                for (c.family = 0; c.family < w.families; ++c.family) {
                    c.offset = MeOffset(c.bank, c.key);
                    if (w.keep && !w.keep(c))
                        continue;
                    if (n-- > 0)
                        continue;
                    *cell = c;
                    return true;
                }
    return false;
}

PageRowMaker& PageRowMaker::base(PageId parent, PageId offset)
{
    return parent ? slot(OBJ_BA, &base_sub, (int32_t)(parent + offset)) : slot(OBJ_BA, &base_main, 0);
}

bool RefSwrIs(int models)
{
    const int t = SYS_RefSwrType;
    return t > 0 && (t & (t - 1)) == 0 && (t & models) != 0;
}

namespace {

void setKnob(const ListKnob& k, int row)
{
    if (k.shownOnly)
        NB_SetDispVar(k.knob, row + k.first);
    else
        NB_SetVar(k.knob, row + k.first);
}

}  // namespace

void ListKnob_Show(const ListKnob& k, int row)
{
    LS_SetNowLine(k.list, row);
    setKnob(k, row);
}

int ListKnob_Take(const ListKnob& k, int type, MsgArg ax, MsgArg bx)
{
    if (type == LMSG_LISTSEL && (int)ax == k.list) {
        const int row = (int)bx;
        if (row < 0 || row >= k.rows)
            return -1;
        setKnob(k, k.nowLine ? LS_GetNowLine(k.list) : row);
        return row;
    }
    if (type == LMSG_KNOBVAR && (int)ax == k.knob) {
        const int row = (int)bx - k.first;
        if (row < 0 || row >= k.rows)
            return -1;
        LS_SetNowLine(k.list, row);
        return row;
    }
    return -1;
}

void ListKnob_ShowRows(const ListKnobRow* links, int count)
{
    for (int i = 0; i < count; ++i)
        ListKnob_Show(links[i].link, *links[i].row);
}

int ListKnob_TakeRow(const ListKnobRow* links, int count, int type, MsgArg ax, MsgArg bx)
{
    for (int i = 0; i < count; ++i)
        if (const int row = ListKnob_Take(links[i].link, type, ax, bx); row >= 0) {
            *links[i].row = row;
            return i;
        }
    return -1;
}

int ListKnob_Follow(const ListKnob& k, int type, MsgArg ax, MsgArg bx)
{
    const int row = ListKnob_Take(k, type, ax, bx);
    if (row >= 0)
        ListKnob_Show(k, row);
    return row;
}
