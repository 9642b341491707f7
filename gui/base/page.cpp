// The page on screen, the object types a page is made of and the two navigation histories:
// the state every floor reads. The change of page itself is the application floor's
// (app/page.cpp).
#include "base/page.h"

#include <cstring>

#include "base/hooks.h"

KW4_HOOK(Page_SearchHook, PageRecord* (*)(PageId));

PageRecord* Page = nullptr;
PageId GL_NowPage = 0, GL_PrevPage = 0;
const char* const* GL_NowTree = nullptr;
PageId GL_CreatePage = 0;
int OmoteFlag = 1, OmoteChange = 0;
PageId GL_OmoteNowPage = 0x00110000, GL_OmotePrevPage = 0x00110000;
PageId GL_UraNowPage = 0x00110000, GL_UraPrevPage = 0x00110000;
char NowTopMenu[256] = "";
PageId Omote_History[HISTORY_MAX], Ura_History[HISTORY_MAX];
// Index of the entry navigation stands on and of the newest entry that can still be stepped
// forward to; -1 in both means an empty history.
int Omote_History_NowPtr = -1, Omote_History_MaxPtr = -1;
int Ura_History_NowPtr = -1, Ura_History_MaxPtr = -1;

PageRecord* PageTableRows = nullptr;
static PageRecord* g_programTable = nullptr;

void Page_InstallTable(PageRecord* rows) { PageTableRows = g_programTable = rows; }

void Page_SetTable(PageRecord* rows) { PageTableRows = rows ? rows : g_programTable; }

void Page_AskAgain()
{
    if (!GL_CreatePage && GL_NowPage)
        GL_CreatePage = GL_NowPage;
}

namespace {
// By type, as the composition root registers them.
ObjectFuncs g_objectFuncs[OBJ_TYPE_MAX + 1];

PageId* history(int front) { return front ? Omote_History : Ura_History; }
int& nowPtr(int front) { return front ? Omote_History_NowPtr : Ura_History_NowPtr; }
int& maxPtr(int front) { return front ? Omote_History_MaxPtr : Ura_History_MaxPtr; }
}  // namespace

void Object_Register(int type, const ObjectFuncs& funcs)
{
    // Types start at 1, so element 0 of the array stays unused; a type outside 1..16 is dropped
    // silently.
    if (type >= 1 && type <= OBJ_TYPE_MAX)
        g_objectFuncs[type] = funcs;
}

const ObjectFuncs* Object_Funcs(int type)
{
    if (type < 1 || type > OBJ_TYPE_MAX)
        return nullptr;
    return &g_objectFuncs[type];
}

// Looks for place 1, then 2 and so on up to 16, so a rank of 0 is left out and types sharing a
// rank come in type order. With type 5 ranked 1 and type 3 ranked 2, types becomes {5, 3} and 2 is
// returned. Each type matches one place at most, so 16 entries are enough.
int Object_TypesInOrder(int ObjectFuncs::*rank, int* types)
{
    int n = 0;
    for (int place = 1; place <= OBJ_TYPE_MAX; ++place)
        for (int t = 1; t <= OBJ_TYPE_MAX; ++t)
            if (g_objectFuncs[t].*rank == place)
                types[n++] = t;
    return n;
}

int IsObjetype(int type)
{
    if (!Page)
        return 0;
    for (int i = 0; i < 8 && Page->slots[i].type > 0; ++i)
        if (Page->slots[i].type == type)
            return 1;
    return 0;
}

const PageId Page_NotUserPages[] = {
    0x70460036, 0x55550000, 0x71420002, 0x71420003, 0x71440002, 0x73160010, 0x77770000,
    0x29530000, 0x99000000, 0x63190000, 0x63190001, 0x63190002, 0x63190003, 0x63190004,
    0x63190009, 0x99940000, 0x58270000, 0x99960000, 0x99960001, 0x99960002, 0x99960003,
    0x99960004, 0x99960005, 0x58290000, 0x58290001, 0x99980000, 0x99990000, 0x99995555, 0,
};

int IsUserPages(PageId id)
{
    // The list ends at 0, so id 0 itself is never found in it and counts as a user page.
    for (const PageId* n = Page_NotUserPages; *n; ++n)
        if (*n == id)
            return 0;
    return 1;
}

int32_t Page_GetKnobAssign() { return Page ? Page->knob_assign : 0; }

int Page_SetKnobAssign(int32_t buttonId)
{
    static const PageId kFixed[] = {0x73310007, 0x73320000, 0x73330003, 0x73330004,
                                    0x73350000, 0x73350001, 0x73610001};
    // On these pages the knob assignment stays as the record has it; the return value is 0 either
    // way.
    for (PageId n : kFixed)
        if (n == GL_NowPage)
            return 0;
    if (Page)
        Page->knob_assign = buttonId;
    return 0;
}

void PageHistory_Push(PageId id)
{
    int front = OmoteFlag;
    PageId* h = history(front);
    int& now = nowPtr(front);
    int& max = maxPtr(front);
    // The comparison is with the entry at now, which after a HistoryBack is not the newest;
    // returning here keeps the entries ahead of it reachable.
    if (now >= 0 && h[now] == id)
        return;
    now += 1;
    if (now > HISTORY_MAX - 1) {
        // With 50 entries now would become 50: the oldest entry is shifted out and the new one
        // goes to index 49.
        memmove(h, h + 1, (HISTORY_MAX - 1) * sizeof h[0]);
        now = HISTORY_MAX - 1;
    }
    // A new page cuts off the forward entries: with A, B, C and now on B (1), pushing D puts it at
    // index 2 over C and max becomes 2.
    max = now;
    h[now] = id;
}

int IsTopHistory(int front) { return nowPtr(front) <= 0 ? 1 : 0; }
int IsLastHistory(int front) { return nowPtr(front) >= maxPtr(front) ? 1 : 0; }

int HistoryBack(int front)
{
    if (IsTopHistory(front))
        return -1;
    // A page kept out of the history was never pushed: going back shows the newest entry.
    if (IsUserPages(GL_NowPage))
        nowPtr(front) -= 1;
    // Only asks for the page; the position in the history has already moved.
    GL_CreatePage = history(front)[nowPtr(front)];
    return 0;
}

int HistoryFwd(int front)
{
    if (IsLastHistory(front))
        return -1;
    nowPtr(front) += 1;
    GL_CreatePage = history(front)[nowPtr(front)];
    return 0;
}

PageId GetHistoryBack(int front)
{
    if (IsTopHistory(front))
        return 0;
    // The same choice as HistoryBack makes, without moving. The check above leaves now at 1 or
    // more, so the index cannot go below 0.
    int i = IsUserPages(GL_NowPage) ? nowPtr(front) - 1 : nowPtr(front);
    return history(front)[i];
}

PageId GetHistoryFwd(int front)
{
    if (IsLastHistory(front))
        return 0;
    return history(front)[nowPtr(front) + 1];
}
