// The page on screen, the change of page and the two navigation histories.
#include "app/page.h"

#include <chrono>
#include <cstring>

#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/pagerules.h"
#include "app/pagelookup.h"
#include "draw/scrollbar.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "widgets/vf.h"
#include "util/syspath.h"
#include "widgets/bt.h"
#include "base/cmdtext.h"


static const TopMenuRow kTopMenuStart[28] = {
    {"M/E-1", 0x11110000},         {"M/E-2", 0x12110000},      {"M/E-3", 0x13110000},
    {"PGM/PST", 0x14110000},       {"Frame Memory", 0x21110000}, {"Color Bkgd", 0x22100000},
    {"Aux/Mon", 0x23110000},       {"CCR", 0x24110000},        {"Copy/Swap", 0x31110000},
    {"Misc", 0x32110000},          {"Status", 0x33110000},     {"FXU", 0x41110000},
    {"Global Effect", 0x42110000}, {"Router", 0x51110000},     {"SP", 0x52110000},
    {"Device", 0x53210000},        {"Macro", 0x54120000},      {"Key Frame", 0x61110000},
    {"Effect", 0x62110000},        {"Snapshot", 0x63110000},   {"Shotbox", 0x64110000},
    {"File", 0x71110000},          {"User Setup", 0x72110000}, {"Engineering Setup", 0x73110000},
    {"Setup", 0x73110000},         {"Diag", 0x74110000},       {"Top", 0x00110000},
    {nullptr, 0},
};
TopMenuRow TopMenu[28];


void Page_ResetState()
{
    Page = nullptr;
    GL_NowPage = GL_PrevPage = 0;
    GL_NowTree = nullptr;
    GL_CreatePage = 0;
    OmoteFlag = 1;
    OmoteChange = 0;
    GL_OmoteNowPage = GL_OmotePrevPage = GL_UraNowPage = GL_UraPrevPage = 0x00110000;
    NowTopMenu[0] = 0;
    TopMenu_ForgetEchoes();
    memset(Omote_History, 0, sizeof Omote_History);
    memset(Ura_History, 0, sizeof Ura_History);
    Omote_History_NowPtr = Omote_History_MaxPtr = Ura_History_NowPtr = Ura_History_MaxPtr = -1;
    memcpy(TopMenu, kTopMenuStart, sizeof TopMenu);
}

namespace {
// Runs before main: TopMenu starts as its table.
struct TopMenuInit {
    TopMenuInit() { memcpy(TopMenu, kTopMenuStart, sizeof TopMenu); }
} g_topMenuInit;
}  // namespace

int TopMenu_RowOf(PageId id)
{
    uint32_t group = id >> 24;
    // A row is matched by the group it ships with: its remembered page may lie in another
    // group (the previous page, after a page kept out of the history).
    for (int r = 0; kTopMenuStart[r].name; ++r) {
        uint32_t rowGroup = kTopMenuStart[r].page >> 24;
        if (r <= 3) {
            uint32_t base = kTopMenuStart[r].page >> 28;  // the first digit of the row's page
            if (group == ((base << 4) + r + 1) || group == ((base << 4) + r + 5))
                return r;
        } else if (r == 4) {
            if (group == 0x21 || group == 0x25)
                return r;
        } else if (group == rowGroup) {
            return r;
        }
    }
    return -1;
}

// Bits 19 to 16 of 0xF ask for the tab last used in the page's left tab folder.
static PageId resolveTabDigit(PageId id)
{
    if (((id >> 16) & 0xF) != 0xF)
        return id;
    const PageId mask = ~(PageId)0x000F0000;
    for (PageRecord* r = PageTableRows; r->id != PAGE_END; ++r) {
        if ((r->id & mask) != (id & mask))
            continue;
        for (int s = 0; s < 8 && r->slots[s].type > 0; ++s) {
            if (r->slots[s].type != OBJ_VF)
                continue;
            const VFDef* tabs = static_cast<const VFDef*>(r->slots[s].definition);
            for (int k = 0; tabs && k < 15 && tabs[k].id > 0; ++k)
                if (tabs[k].id == r->slots[s].argument)
                    return (id & mask) | (tabs[k].page & 0x000F0000);
            return id;
        }
        return id;
    }
    return id;
}

namespace {
// The top-menu names kw4 set and the panel has not answered yet, oldest first. The wait is
// the link's, so it runs on the real clock.
struct SetName {
    char name[32];
    std::chrono::steady_clock::time_point at;
};
const std::chrono::milliseconds kEchoWait(2000);
SetName g_setNames[8];
int g_setCount = 0;

void dropSetNames(int n)
{
    if (n <= 0)
        return;
    if (n > g_setCount)
        n = g_setCount;
    memmove(g_setNames, g_setNames + n, sizeof g_setNames[0] * (size_t)(g_setCount - n));
    g_setCount -= n;
}
}  // namespace

void TopMenu_NoteSet(const char* name)
{
    if (!name)
        return;
    if (g_setCount == (int)(sizeof g_setNames / sizeof g_setNames[0]))
        dropSetNames(1);
    SetName& s = g_setNames[g_setCount++];
    snprintf(s.name, sizeof s.name, "%s", name);
    s.at = std::chrono::steady_clock::now();
}

int TopMenu_OwnEcho(const char* name)
{
    if (!name)
        return 0;
    const auto now = std::chrono::steady_clock::now();
    int expired = 0;
    while (expired < g_setCount && now - g_setNames[expired].at > kEchoWait)
        ++expired;
    dropSetNames(expired);
    // The panel answers a set and then, for the subscription that follows it, the same name
    // again: the name answered stays ours until it times out or a later one is answered.
    for (int i = 0; i < g_setCount; ++i)
        if (strcmp(g_setNames[i].name, name) == 0) {
            dropSetNames(i);
            return 1;
        }
    return 0;
}

void TopMenu_ForgetEchoes() { g_setCount = 0; }

static void sendTopMenu(PageRecord* row, PageId id)
{
    const char* top = row->names[0] ? row->names[0] : "";
    if (strcmp(top, NowTopMenu) == 0)
        return;
    int r = TopMenu_RowOf(id);
    if (id == 0x99995555) {
        Net_SendCommand("set TopMenu#Diag");
        TopMenu_NoteSet("Diag");
    }
    if (r >= 0) {
        Net_SendCommandFormat("set TopMenu#%s", TopMenu[r].name);
        TopMenu_NoteSet(TopMenu[r].name);
        static const char* const kFormat[] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                              "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
        static const char* const kReference[] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
        for (const char* d : kFormat)
            Net_SendCommandFormat("read Engineering Setup@System@Format@Video Format@%s", d);
        for (const char* d : kReference)
            Net_SendCommandFormat("read Engineering Setup@System@Format@Reference@%s", d);
        Net_SendCommand("add TopMenu");
    }
    snprintf(NowTopMenu, sizeof NowTopMenu, "%s", top);
}

int CreatePage(PageId id)
{
    Log_Output(5, 16, "***** CreatePage(%Xh) Called *****", id);

    // An unsaved edit of the off-line macro editor asks the operator first; the editor
    // requests the page again itself.
    if (GL_NowPage == 0x71420003 && GL_Macro_Offline_Store) {
        SendMessage(LMSG_PAGECHANGEREQ, (MsgArg)id, 0, 0, 0);
        return 0;
    }

    id = resolveTabDigit(id);
    id = PageRules_Apply(id);

    PageRecord* row = SearchPageTable(id);
    if (!row) {
        Log_Output(5, 16, "Can't find ID: %Xh", id);
        return -1;
    }

    Page = row;
    if (id != GL_NowPage && IsUserPages(GL_NowPage))
        GL_PrevPage = GL_NowPage;
    GL_NowPage = id;

    const bool user = IsUserPages(id) != 0;
    if (OmoteChange) {
        OmoteChange = 0;
        if (OmoteFlag) {
            GL_PrevPage = GL_OmotePrevPage;
            Log_Output(5, 16, "Turn to Omote Page: %Xh", id);
        } else {
            GL_PrevPage = GL_UraPrevPage;
            Log_Output(5, 16, "Turn to Ura Page: %Xh", id);
        }
    } else if (OmoteFlag) {
        GL_OmotePrevPage = GL_OmoteNowPage;
        if (user) {
            GL_OmoteNowPage = id;
            Log_Output(5, 16, "Add Omote Page: %Xh", id);
        }
    } else {
        GL_UraPrevPage = GL_UraNowPage;
        if (user) {
            GL_UraNowPage = id;
            Log_Output(5, 16, "Add Ura Page: %Xh", id);
        }
    }

    Net_SendCommandFormat("put TopMenu@SubMenuSite#%s", ToggleBool(OmoteFlag));
    GL_NowTree = row->names;
    if (user)
        PageHistory_Push(id);
    sendTopMenu(row, id);

    int r = TopMenu_RowOf(id);
    if (r >= 0)
        TopMenu[r].page = user ? id : GL_PrevPage;

    // Tear down: every module, always, in the order of the type table.
    int order[OBJ_TYPE_MAX];
    const int modules = Object_TypesInOrder(&ObjectFuncs::teardown, order);
    for (int i = 0; i < modules; ++i)
        Object_Funcs(order[i])->create(nullptr, 0);
    CloseWindow();
    CloseScrollBarAll();

    for (int s = 0; s < 8; ++s) {
        const ObjectSlot& slot = row->slots[s];
        if (slot.type <= 0)
            break;
        const ObjectFuncs* f = Object_Funcs(slot.type);
        if (!f || !f->create)
            continue;
        // A knob owner restored by the buttons wins over the page's own knob table.
        if (slot.type == OBJ_NB && BT_GetKnobAssign() >= 1)
            continue;
        f->create(slot.definition, slot.argument);
    }

    RefreshScreen();
    return 0;
}

void Page_Resubscribe()
{
    // A new daemon has not been told the top menu either.
    NowTopMenu[0] = 0;
    TopMenu_ForgetEchoes();
    // The off-line macro editor with an unsaved edit would ask the operator whether to leave
    // it: the edit is kept and the page's own subscriptions are not sent again.
    if (GL_NowPage == 0x71420003 && GL_Macro_Offline_Store) {
        Log_Output(5, 16, "Page %Xh not created again: an unsaved edit", GL_NowPage);
        return;
    }
    // A page already asked for subscribes as it comes.
    Page_AskAgain();
}

