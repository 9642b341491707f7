// The bottom tab folder, and what both tab folders share.
#include "widgets/hf.h"

#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/tabs.h"

// Splits one tab command into the path to watch and the value that lights the tab: "...@YUV
// Clip#true" gives value "true" and, through DecodeCommand, the path from the text before the '#'.
// Both outputs need TAB_TEXT_SIZE bytes. A null command leaves both empty, and an empty path marks
// an unused slot in the other loops.
void tab_parse_command(const char* command, char* path, char* value)
{
    path[0] = value[0] = 0;
    if (!command)
        return;
    char text[TAB_TEXT_SIZE];
    qlx_strncpy(text, command, sizeof text);
    char* v = FindVarPointer(text);
    // Cutting at the '#' keeps the value out of the path. The v > text test stops v[-1] from
    // reading in front of the buffer.
    if (v > text && v[-1] == '#')
        v[-1] = 0;
    DecodeCommand(path, text, TAB_TEXT_SIZE);
    qlx_strncpy(value, v, TAB_TEXT_SIZE);
}

bool tab_page_name_is(int level, const char* text)
{
    // The tree and its entry are tested first, so the answer is false while either is null; level
    // itself is not checked.
    return GL_NowTree && GL_NowTree[level] && strcmp(GL_NowTree[level], text) == 0;
}

namespace {
constexpr int kPaths = 32;

// Live state of one tab. path, value and lit share the index j, and the first record whose id is
// not positive ends the set.
struct HFRecord {
    int32_t id;
    const char* caption;
    uint32_t page;
    char path[kPaths][TAB_TEXT_SIZE];
    char value[kPaths][TAB_TEXT_SIZE];
    uint8_t lit[kPaths];
    int32_t dirty, visible;
};

// One record more than HF_MAX leaves room for the end mark behind a full set. The -1 makes the
// folder empty before the first HF_Create.
HFRecord HF[HF_MAX + 1] = {{-1, nullptr, 0, {}, {}, {}, 0, 0}};
int s_lit = 0;
bool s_small = false;
// Keeps the installed list, so that HF_SetRules(nullptr) can go back to it.
const HFTableRule* s_programRules = nullptr;
const HFTableRule* s_rules = nullptr;

int count()
{
    int n = 0;
    while (n < HF_MAX && HF[n].id > 0)
        ++n;
    return n;
}

// Compares table addresses, not contents. A table that is not listed gets 0, which no HFR_ rule
// uses, so none of its tabs are hidden.
int ruleOf(const HFDef* table)
{
    for (const HFTableRule* r = s_rules; r && r->table; ++r)
        if (r->table == table)
            return r->rule;
    return 0;
}

// Must run while the old records still count, before HF[0].id is reset; otherwise their paths
// would stay added.
void removePaths()
{
    for (int i = 0, n = count(); i < n; ++i)
        for (int j = 0; j < kPaths; ++j)
            if (HF[i].path[j][0])
                Net_SendCommandFormat("remove %s", HF[i].path[j]);
}

// The record at a position of the table (1 from the left) leaves the folder.
void hidePosition(int pos)
{
    // Positions follow the order of the table, while HF_SetDisplay goes by id. Positions outside
    // the set are ignored.
    if (pos >= 1 && pos <= count()) {
        HF[pos - 1].visible = 0;
        HF[pos - 1].dirty = 1;
    }
}

void hidePositions(std::initializer_list<int> positions)
{
    for (int p : positions)
        hidePosition(p);
}

bool dualLink() { return isDualProc_DualLink() || isSingleProc_DualLink(); }

// Before the record with id 7 of the colour corrector tabs is read, its indicators follow the
// model: the models with an RGB clip watch both clips on that tab.
void rewriteCcr(HFDef* table)
{
    // Writes into the caller's table, so the change outlives this folder. Both branches therefore
    // set both commands; without the null, an RGB path from an earlier call would remain.
    for (HFDef* d = table; d->id > 0; ++d) {
        if (d->id != 7)
            continue;
        if (RefSwr_9444X()) {
            d->command[0] = "~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true";
            d->command[1] = "~2@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true";
        } else {
            d->command[0] = "~2@YUV Clip@YUV Clip@YUV Clip#true";
            d->command[1] = nullptr;
        }
        return;
    }
}

// Runs after all records are filled and before the folder is drawn, since it works on the visible
// flags. The tests on n apply a rule only to a table with the expected number of tabs.
void hideByConfiguration(int rule, int n)
{
    const bool fxu8 = isDevFxu(8), fxu1 = isDevFxu(1), fxu32 = isDevFxu(32);
    switch (rule) {
    case HFR_CCR:
        // Tab 7 then watches both clips, as rewriteCcr set it up, so its caption names both and
        // tab 4 leaves.
        if (n == 7 && RefSwr_9444X()) {
            HF_SetDisplay(4, 0);
            for (int i = 0; i < n; ++i)
                if (HF[i].id == 7)
                    HF[i].caption = "YUV Clip /\nRGB Clip";
        } else if (n == 7) {
            for (int i = 0; i < n; ++i)
                if (HF[i].id == 7)
                    HF[i].caption = "YUV Clip";
        }
        break;
    case HFR_FXU_EDGE:
        if (n != 7)
            break;
        if (isDevFxuOnly(8) || isDevFxuOnly(1) || (fxu8 && fxu1))
            hidePositions({3, 4, 5, 6, 7});
        else if (isDevFxuOnly(32) || (fxu32 && (fxu8 || fxu1)))
            hidePositions({3, 4, 6, 7});
        break;
    case HFR_FXU_VIDEOMODIFY:
        if (n == 5 && isDevFxuOnly(1))
            hidePosition(5);
        break;
    case HFR_FXU_NONLINEAR:
        if (n == 2 && isDevFxuOnly(1) && !isDevFxuOnly(32))
            hidePosition(2);
        break;
    case HFR_FXU_LIGHTTRAIL:
        if (n == 6 && (isDevFxuOnly(8) || isDevFxuOnly(1) || isDevFxuOnly(32) ||
                       (SYS_MyFxuMax == 2 && !isDevFxu(4) && !isDevFxu(2))))
            hidePositions({5, 6});
        break;
    case HFR_FXU_ENHANCEDVIDEOMODIFY:
        if (n != 4)
            break;
        if (isDevFxuOnly(8) || isDevFxuOnly(32))
            hidePosition(3);
        else if (isDevFxuOnly(1))
            hidePositions({1, 2, 3, 4});
        else if ((fxu8 && fxu32) || (fxu1 && (fxu8 || fxu32)))
            hidePosition(3);
        break;
    case HFR_FMEM2_STILL: {
        // Without a switcher record the line condition counts as met, and testing for null first
        // keeps active_line from being read through it. Tab 7 stays only for a listed model with
        // this condition met, no SYS_FmemAncillary and no dual link.
        const bool line = SYS_MySwrMax <= 0 || !DEV_MySwr[0] || DEV_MySwr[0]->active_line > 3;
        if (!(RefSwrIs(SWR_QLX9444 | SWR_QLX9444SF | SWR_QLX9444A | SWR_QLX9444ASF | SWR_QLX9444G | SWR_QLX9444GSF) && line) || SYS_FmemAncillary || dualLink())
            HF_SetDisplay(7, 0);
        break;
    }
    case HFR_FMEM2_CLIP:
        if (!Is_ancillary_enable(SYS_RefSwrType))
            HF_SetDisplay(5, 0);
        break;
    case HFR_FMEM2_FILE:
        if (RefSwrIs(SWR_QLX1444 | SWR_QLX9444X | SWR_QLX9444XSF) || dualLink())
            HF_SetDisplay(7, 0);
        break;
    case HFR_ME_MISC:
    case HFR_ME_MISC_SUB:
        if (!Is_clip_transition_enable())
            HF_SetDisplay(6, 0);
        // Both M/E rules share the test above, but only HFR_ME_MISC can lose tab 5.
        if (rule == HFR_ME_MISC && !IsMP2Available())
            HF_SetDisplay(5, 0);
        break;
    case HFR_ME_KEY:
        if (RefSwr_Qlx1444()) {
            hidePosition(4);
            // Bits 20 to 23 of the page: 0x61300000 gives 3, so tab 2 goes as well as tab 4.
            const uint32_t key = (GL_NowPage >> 20) & 0xF;
            if (key == 3 || key == 4)
                hidePosition(2);
        }
        break;
    case HFR_ME_WIPE:
        if (RefSwr_Qlx1444())
            hidePositions({2, 3, 6});
        break;
    case HFR_ME_FXUWIPE:
        if (RefSwr_Qlx1444()) {
            hidePosition(3);
            if (((GL_NowPage >> 24) & 0xF) == 4)
                hidePosition(2);
        }
        break;
    case HFR_FILE_EFFECT:
        if (GL_FxuModel[0] == 5)
            hidePosition(4);
        break;
    case HFR_GLOBALEFFECT_CH14:
    case HFR_GLOBALEFFECT_CH58:
        if (!isDevFxu(8) && !isDevFxu(4))
            HF_SetDisplay(6, 0);
        break;
    case HFR_FILE_FMEM:
        if (!SYS_FmemV6)
            hidePosition(2);
        break;
    default: break;
    }
}

int tabTop() { return s_small ? 556 : 531; }

void drawTab(HFRecord& t, bool update)
{
    // Id 1 starts at x 100 and id 7 at 616, the same slots that drawFolder blanks. Each is 86
    // wide, so neighbours do not overlap.
    const int x = 86 * t.id + 14, y = tabTop();
    if (!t.visible) {
        TDL_PutS(x, y, s_small ? G_HFS_blank : G_HF_blank);
    } else {
        const bool on = t.id == s_lit;
        TDL_PutS(x, y, on ? (s_small ? G_HFS_on : G_HF_on) : (s_small ? G_HFS_off : G_HF_off));
        if (t.caption)
            TDL_SymbolS(x + 8, y + 8, t.caption, 3, on ? 0x000000 : 0xFFFFFF);
        bool lit = false;
        // One matching path is enough to light the tab.
        for (int j = 0; j < kPaths; ++j)
            lit = lit || t.lit[j];
        if (lit) {
            TDL_LineHS(x + 8, 584, 70, 0xE48B1B);
            TDL_LineHS(x + 8, 585, 70, 0xC86E05);
            TDL_LineHS(x + 8, 586, 70, 0xE48B1B);
        }
    }
    // HF_Create draws without this update; on ticks only the changed tab's rectangle goes out.
    if (update)
        TDL_UpdateRect(x, y, x + 85, 599);
    t.dirty = 0;
}

void drawFolder()
{
    // All seven slots are blanked first, because a table may have fewer tabs or skip ids.
    for (int k = 0; k < 7; ++k)
        TDL_PutS(100 + 86 * k, tabTop(), s_small ? G_HFS_blank : G_HF_blank);
    for (int i = 0, n = count(); i < n; ++i)
        drawTab(HF[i], false);
}

void touch(int x, int y)
{
    if (BA_IsDefaultButton() || x < 100 || x > 700 || y < 531 || y > 595)
        return;
    // x 185 gives column 0 and x 186 column 1; the tab's id is the column plus one.
    int column = (x - 100) / 86;
    if (column > 6)
        column = 6;
    for (int i = 0, n = count(); i < n; ++i)
        if (HF[i].id == column + 1) {
            // A touch only requests the page through GL_CreatePage. A hidden tab takes the touch
            // without effect.
            if (HF[i].visible)
                GL_CreatePage = HF[i].page;
            return;
        }
}

void tally(const char* path, const char* value)
{
    // Several tabs may watch the same path, so the search does not stop at the first match. A
    // value other than the awaited one clears the slot, and the drawing waits for the next tick.
    for (int i = 0, n = count(); i < n; ++i)
        for (int j = 0; j < kPaths; ++j)
            if (HF[i].path[j][0] && strcmp(HF[i].path[j], path) == 0) {
                HF[i].lit[j] = strcmp(HF[i].value[j], value) == 0 ? 1 : 0;
                HF[i].dirty = 1;
            }
}
}  // namespace

int HF_Create(void* definition, int argument)
{
    removePaths();
    HF[0].id = -1;
    if (!definition)
        return 1;
    HFDef* table = static_cast<HFDef*>(definition);
    const int rule = ruleOf(table);
    int n = 0;
    for (HFDef* d = table; d->id > 0; ++d) {
        // Tabs beyond HF_MAX are logged and dropped; those already built stay in use.
        if (n == HF_MAX) {
            Log_Output(9, 3, "Buffer overflow for HF Objects!!\n");
            break;
        }
        // Has to come before this entry's commands are parsed below, or the record would take the
        // old paths.
        if (rule == HFR_CCR && d->id == 7)
            rewriteCcr(table);
        HFRecord& t = HF[n];
        t.id = d->id;
        t.caption = d->caption;
        t.page = d->page;
        // Shifts the record's copy; the table keeps its M/E-1 page and can be used again.
        AddPageOffset(&t.page);
        for (int j = 0; j < kPaths; ++j) {
            tab_parse_command(d->command[j], t.path[j], t.value[j]);
            if (t.path[j][0])
                Net_SendCommandFormat("add %s", t.path[j]);
        }
        // The tab stays unlit until a tally brings a matching value.
        memset(t.lit, 0, sizeof t.lit);
        t.dirty = t.visible = 1;
        HF[++n].id = 0;
    }
    HF[n].id = 0;
    s_lit = argument;
    // Set before drawFolder, which takes the tab height and pictures from it.
    s_small = tab_page_name_is(1, "Time Line");
    hideByConfiguration(rule, n);
    drawFolder();
    return 0;
}

int HF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // Tallies only mark tabs, so many of them between two ticks cost one drawing per tab.
        for (int i = 0, n = count(); i < n; ++i)
            if (HF[i].dirty)
                drawTab(HF[i], true);
        break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

int HF_SetDisplay(int id, int shown)
{
    for (int i = 0, n = count(); i < n; ++i)
        if (HF[i].id == id) {
            HF[i].visible = shown ? 1 : 0;
            HF[i].dirty = 1;
        }
    return 0;
}

// Replaces a list set by HF_SetRules too. Only the pointer is kept, so the list must stay alive.
void HF_InstallRules(const HFTableRule* rules) { s_rules = s_programRules = rules; }
void HF_SetRules(const HFTableRule* rules) { s_rules = rules ? rules : s_programRules; }
