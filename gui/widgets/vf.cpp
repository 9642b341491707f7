// The left tab folder.
#include "widgets/vf.h"

#include <cstring>

#include "base/device.h"
#include "widgets/frameservices.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/hooks.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"
#include "widgets/tabs.h"

namespace {
// One live tab. caption and page point into the caller's definition table, so that table must stay
// in place and writable as long as the set lives. The records are packed from index 0, and an id
// of zero or less ends them.
struct VFRecord {
    int32_t id;
    const char* caption;
    uint32_t* page;  // the definition's page word, which remembers the sub-page
    char path[TAB_TEXT_SIZE];
    char value[TAB_TEXT_SIZE];
    int32_t lit, dirty, visible;
};

VFRecord VF[VF_MAX + 1] = {{-1, nullptr, nullptr, {}, {}, 0, 0, 0}};
int s_lit = 0, s_layer = 0;
uint32_t s_pages[7];  // the pages of the seven positions of the current layer, 0 for none
const VFTableRule* s_programRules = nullptr;
const VFTableRule* s_rules = nullptr;

int count()
{
    int n = 0;
    while (n < VF_MAX && VF[n].id > 0)
        ++n;
    return n;
}

// Tables are matched by address, the first entry winning. 0 is no VFHideRule, so an unlisted table
// hides nothing.
int ruleOf(const VFDef* table)
{
    for (const VFTableRule* r = s_rules; r && r->table; ++r)
        if (r->table == table)
            return r->rule;
    return 0;
}

// pos counts records from 1 in table order, whereas VF_SetDisplay looks for an id. A position
// beyond the set is ignored, so a rule can name a tab that a table does not have.
void hidePosition(int pos)
{
    if (pos >= 1 && pos <= count()) {
        VF[pos - 1].visible = 0;
        VF[pos - 1].dirty = 1;
    }
}

void hideByConfiguration(int rule, int n)
{
    switch (rule) {
    case VFR_CCR:
        if (n == 4)
            VF_SetDisplay(RefSwr_9444X() ? 3 : 5, 0);
        break;
    case VFR_FXU:
        if (n == 7 && isDevFxuOnly(1))
            hidePosition(7);
        break;
    case VFR_FMEM2:
        if (is1080P_3G())
            hidePosition(5);
        if (!Frame_ExternalHddMenu())
            hidePosition(6);
        break;
    case VFR_COPY:
        if (!RefSwrIs(SWR_QLX9444G | SWR_QLX9444GSF | SWR_QLX1444))
            hidePosition(2);
        break;
    case VFR_COLORBKGD:
        if (RefSwr_Qlx1444())
            hidePosition(2);
        break;
    case VFR_EFFECT:
        if (GL_FxuModel[0] == 5)
            hidePosition(5);
        break;
    case VFR_GLOBALEFFECT:
        if (GL_FxuModel[0] == 5 && SYS_MyFxuMax <= 1)
            hidePosition(2);
        break;
    case VFR_PP:
        if (RefSwr_Qlx1444()) {
            hidePosition(3);
            hidePosition(4);
        }
        break;
    default: break;
    }
}

void drawTab(int index, bool update)
{
    VFRecord& t = VF[index];
    // Row 1 starts at 73 and row 7 at 463, the same grid that touch divides by. The layer bits are
    // masked off, so tabs of different layers share the rows.
    const int y = 65 * (t.id & 0xF) + 8;
    if (!t.visible) {
        TDL_PutS(3, y, G_VF_blank);
    } else {
        const bool on = t.id == s_lit;
        const unsigned colour = on ? 0x000000 : 0xFFFFFF;
        TDL_PutS(3, y, on ? G_VF_on : G_VF_off);
        // With model 5 the four-channel caption is shown as two channels, and the -1 in the switch
        // below keeps main and sub labels off that tab.
        const bool pair = GL_FxuModel[0] == 5 && t.caption && strcmp(t.caption, "Ch1 - Ch4") == 0;
        if (t.caption)
            TDL_SymbolS(11, y + 8, pair ? "Ch1 - Ch2" : t.caption, 3, colour);
        switch (pair ? -1 : keyassign_str_get(index)) {
        case 1: TDL_SymbolS(11, y + 45, "Main", 3, 0x00DDD4); break;
        case 2: TDL_SymbolS(11, y + 45, "Sub", 3, 0xE48B1B); break;
        case 3:
            TDL_SymbolS(11, y + 45, "Main", 3, 0x00DDD4);
            TDL_SymbolS(44, y + 45, "/", 3, colour);
            TDL_SymbolS(51, y + 45, "Sub", 3, 0xE48B1B);
            break;
        default: break;
        }
        if (t.lit) {
            TDL_LineHS(11, y + 53, 77, 0xE48B1B);
            TDL_LineHS(11, y + 54, 77, 0xC86E05);
            TDL_LineHS(11, y + 55, 77, 0xE48B1B);
        }
    }
    if (update)
        TDL_UpdateRect(3, y, 93, 528);
    t.dirty = 0;
}

void drawFolder()
{
    for (int p = 0; p < 7; ++p) {
        const VFRecord& r = VF[p];
        // s_pages is a snapshot indexed like VF: touch opens what the page words held when the
        // folder was drawn. All rows are blanked here because a layer may have fewer tabs than the
        // one drawn before.
        s_pages[p] = (p < count() && r.id > 0 && ((r.id >> 4) & 0xF) == s_layer && r.page) ? *r.page : 0;
        TDL_PutS(3, 73 + 65 * p, G_VF_blank);
    }
    for (int i = 0, n = count(); i < n; ++i)
        if (((VF[i].id >> 4) & 0xF) == s_layer)
            drawTab(i, false);
}

void touch(int x, int y)
{
    if (x < 3 || x > 93 || y < 73 || y > 527)
        return;
    // Rows count from 1: y 140 gives 67 / 65 + 1 = 2, the tab drawn from 138 on.
    int row = (y - 73) / 65 + 1;
    if (row > 7)
        row = 7;
    const int n = count();
    int i = 0;
    while (i < n && VF[i].id != row)
        ++i;
    if (i > 14) {
        Log_Output(9, 2, "Buffer overflow for VF Objects!!");
        return;
    }
    if (i > 6)
        i = 6;
    const uint32_t page = s_pages[i];
    // The default command does not end the touch: unless the check below stops it, the page is
    // opened as well.
    if (BA_IsDefaultButton()) {
        if (PageRecord* r = page ? KW4_CALL(Page_SearchHook, nullptr, page) : nullptr) {
            Net_SendCommandFormat("default %s@%s", r->names[0] ? r->names[0] : "",
                                  r->names[1] ? r->names[1] : "");
            const int owner = BT_GetKnobAssign();
            if ((r->id & 0xF0FF0000u) == 0x10640000u && (owner == 33 || owner == 34))
                BT_SetKnobAssign(-1);
        }
    }
    if (!page || i >= n || !VF[i].visible)
        return;
    // The model without edge pages opens a key's first page in place of a remembered Edge page.
    if (RefSwr_Qlx1444() && (i == 2 || i == 3) && (page & 0xF00F0000u) == 0x10020000u)
        GL_CreatePage = (page & ~0x000F0000u) | 0x00010000u;
    else
        GL_CreatePage = page;
}

void tally(const char* path, const char* value)
{
    // Tabs may share a path with different values, so the loop runs through the whole set: a tally
    // lights the tab whose value it carries and darkens the others. Drawing is left to the next
    // MSG_TICK.
    for (int i = 0, n = count(); i < n; ++i)
        if (VF[i].path[0] && strcmp(VF[i].path, path) == 0) {
            VF[i].lit = strcmp(VF[i].value, value) == 0 ? 1 : 0;
            VF[i].dirty = 1;
        }
    // The main/sub labels follow the switcher's configuration lists.
    if (strcmp(path, "Engineering Setup@Switcher@Config@M/E Output Assign@List") == 0 ||
        strcmp(path, "Engineering Setup@Switcher@Config@PGM Config@List") == 0)
        for (int i = 0, n = count(); i < n; ++i)
            VF[i].dirty = 1;
}

void destroy()
{
    // The commands go out before the ids are cleared, because count() finds the set by its ids.
    for (int i = 0, n = count(); i < n; ++i)
        if (VF[i].path[0])
            Net_SendCommandFormat("put %s#false", VF[i].path);
    VF[0].id = -1;
    for (int i = 1; i <= VF_MAX; ++i)
        VF[i].id = 0;
    memset(s_pages, 0, sizeof s_pages);
}
}  // namespace

int VF_Create(void* definition, int argument)
{
    // The old set is switched off before the new one is switched on, so a path that is in both
    // ends up with #true.
    destroy();
    if (!definition)
        return 1;
    VFDef* table = static_cast<VFDef*>(definition);
    for (int i = 0; i <= VF_MAX; ++i)
        VF[i].id = 0;
    int n = 0;
    for (VFDef* d = table; d->id > 0; ++d) {
        if (n == VF_MAX) {
            Log_Output(9, 2, "Buffer overflow for VF Objects!!");
            break;
        }
        VFRecord& t = VF[n++];
        t.id = d->id;
        t.caption = d->caption;
        // Through this pointer drawFolder reads the page word that may be rewritten just below.
        // Only the upper half is kept there: 0x11320004 on screen is remembered as 0x11320000.
        t.page = &d->page;
        // The table remembers the sub-page last shown under its tab.
        if (d->id == argument)
            d->page = GL_NowPage & 0xFFFF0000u;
        tab_parse_command(d->command, t.path, t.value);
        if (t.path[0])
            Net_SendCommandFormat("put %s#true", t.path);
        t.lit = 0;
        t.dirty = t.visible = 1;
    }
    VF[n].id = 0;
    s_lit = argument;
    s_layer = (argument >> 4) & 0xF;
    // Hiding needs the finished set and must precede drawFolder, which then shows the hidden tabs
    // blank at once.
    hideByConfiguration(ruleOf(table), n);
    drawFolder();
    return 0;
}

int VF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        for (int i = 0, n = count(); i < n; ++i)
            if (VF[i].dirty && ((VF[i].id >> 4) & 0xF) == s_layer)
                drawTab(i, true);
        break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

int VF_SetDisplay(int id, int shown)
{
    for (int i = 0, n = count(); i < n; ++i)
        if (VF[i].id == id) {
            VF[i].visible = shown ? 1 : 0;
            VF[i].dirty = 1;
        }
    return 0;
}

int keyassign_str_get(int index)
{
    if (index < 0 || index >= count() || !VF[index].caption || !VF[index].page)
        return -1;
    const char* c = VF[index].caption;
    int key = -1;
    // Only "Key1" to "Key4" and "DSK1" to "DSK4" pass; the test of c[4] turns away longer captions
    // such as "Key12".
    if ((strncmp(c, "Key", 3) == 0 || strncmp(c, "DSK", 3) == 0) && c[3] >= '1' && c[3] <= '4' && !c[4])
        key = c[3] - '1';
    const uint32_t top = *VF[index].page >> 24;
    if (key < 0 || top < 0x11 || top > 0x14)
        return -1;
    // Page banks 0x11 to 0x14 become M/E 1, 2, 3 and 0. "Key3" with page 0x12320000 gives bank 1,
    // M/E 2, key 2 and table entry 1 * 4 + 2 = 6.
    const int bank = (int)top - 0x11;
    const int me = bank < 3 ? bank + 1 : 0;
    if (isMP2SettingME(me) != 1)
        return -1;
    // The signed char turns a stored 255 into -1, for which drawTab draws no label.
    return (signed char)GL_SwConfKeyAssign[bank * 4 + key];
}

void VF_InstallRules(const VFTableRule* rules) { s_rules = s_programRules = rules; }
void VF_SetRules(const VFTableRule* rules) { s_rules = rules ? rules : s_programRules; }
