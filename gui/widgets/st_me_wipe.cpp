// Status drawers of the M/E wipe pages.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/st_draw.h"
#include "widgets/st_me.h"

namespace {

// on and off are not opposites: a value such as "null" satisfies neither. Lines greyed with
// off(...) therefore stay normal until the value is "false", while a line greyed with !on(...)
// needs "true" to look normal.
bool on(const char* value) { return SameText(value, "true"); }
bool off(const char* value) { return SameText(value, "false"); }
bool model256() { return RefSwr_Qlx1444(); }

// Page tests: the bank digit is masked out, so main and SUB pages of every bank match.
enum : uint32_t {
    PAGE_PATTERN_MIX = 0x10520000,
    PAGE_EDGE_DIRECTION = 0x10540000,
    PAGE_MAIN_MODIFY = 0x10550000,
    PAGE_SUB_MODIFY = 0x10560000,
};
// The mask drops bits 24 to 27 and the low 16 bits: 0x12550003 becomes 0x10550000 and so matches
// PAGE_MAIN_MODIFY. The result is 1 or 0 because the drawers hand it on as the highlight value.
int onPage(uint32_t page) { return (GL_NowPage & 0xF0FF0000u) == page ? 1 : 0; }

// The remembering step. An early model stop happens after the choice between the pane and
// the copy but before the copy is refreshed, so that model never refreshes it.
StatusPane* pick(StatusPane* pane, StatusMemory* memory, bool earlyStop)
{
    if (!is_tally(pane) && !memory->init_flag)
        return nullptr;
    if (earlyStop && model256())
        return nullptr;
    return st_remember(pane, memory);
}

// This is a macro because the static has to belong to the drawer that expands it: each drawer gets
// its own zero-initialised memory, shared by every pane it draws. It also declares p, which the
// rest of the drawer uses in place of pane, and it may return, so it comes before any drawing.
#define REMEMBER(pane, early)                              \
    static StatusMemory memory;                            \
    StatusPane* p = pick(pane, &memory, early);            \
    if (!p)                                                \
        return -1

// The pattern icon rule: the icon of 1 to 3999 when loaded, and the value as under-string.
int patternIcon(StatusPane* p, const char* value)
{
    st_drw_bmpimage_strings(p, st_me_pattern_icon(value), nullptr);
    char text[16];
    qlx_strncpy(text, value, sizeof text);
    return st_drw_under_strings(p, text, 0);
}

// Caption of the panes that name themselves "Main ..." on main pages; null off the M/E pages.
const char* mainCaption(const char* main, const char* sub)
{
    // The callers skip the area name on null, so off these pages the pane has no caption but still
    // shows its contents.
    switch (isNowPageME(0)) {
    case 1: return main;
    case 2: return sub;
    default: return nullptr;
    }
}

int position(StatusPane* p, int hl)
{
    const int h = std::clamp(st_me_number(p->value[1]), -200, 200);
    const int v = std::clamp(st_me_number(p->value[2]), -200, 200);
    st_drw_center_image_wipe_position(p, h, v);
    if (on(p->value[3]))
        st_drw_under_strings(p, "Auto Center", 0);
    // The grey comes last because it goes over what the pane already shows, the image and the
    // under-string.
    if (off(p->value[0]))
        st_drw_recoats_grayout(p, hl);
    return 0;
}

// Rotation, aspect, multi and (lines 4) pairing.
int modify(StatusPane* p, int hl, int lines)
{
    StatusItemList l{};
    l.count = lines, l.highlighted = hl;
    const char* rot = p->value[0];
    if (SameText(rot, "Angle"))
        l.label[0] = "Rot Angle";
    else if (SameText(rot, "Speed"))
        l.label[0] = "Rot Speed";
    else if (SameText(rot, "Magnitude"))
        l.label[0] = "Rot Mag";
    else
        l.label[0] = "Rotation", l.grey[0] = 1;
    l.label[1] = "Aspect", l.grey[1] = off(p->value[1]);
    l.label[2] = "Multi", l.grey[2] = off(p->value[2]);
    if (lines > 3) {
        const char* pair = p->value[3];
        if (SameText(pair, "H"))
            l.label[3] = "Pairing : H";
        else if (SameText(pair, "V"))
            l.label[3] = "Pairing : V";
        else
            l.label[3] = "Pairing :  ", l.grey[3] = 1;
    }
    return st_drw_status_strings(p, &l);
}

const char kTwentyBlanks[] = "                    ";

// Modulation marks, spring, spiral.
int modify2(StatusPane* p, int hl)
{
    StatusItemList l{};
    l.count = 4, l.highlighted = hl;
    // mod is declared outside the branch because label[0] points into it until
    // st_drw_status_strings has run. Marks that are off take two blanks so that the others keep
    // their place: h and f give "Mod : H   F", eleven characters like every other combination.
    char mod[32];
    const bool h = on(p->value[0]), v = on(p->value[1]), f = on(p->value[2]);
    if (h || v || f) {
        snprintf(mod, sizeof mod, "Mod :%s%s%s", h ? " H" : "  ", v ? " V" : "  ", f ? " F" : "  ");
        mod[15] = 0;
        l.label[0] = mod;
    } else {
        l.label[0] = "Modulation", l.grey[0] = 1;
    }
    l.label[1] = "Spring", l.grey[1] = off(p->value[3]);
    l.label[2] = "Spiral", l.grey[2] = off(p->value[4]);
    l.label[3] = kTwentyBlanks;
    return st_drw_status_strings(p, &l);
}

}  // namespace

int st_drw_me_wipe_main_pattern(StatusPane* pane)
{
    REMEMBER(pane, false);
    if (const char* caption = mainCaption("Main Pattern", "Pattern"))
        st_drw_background_areaname(p, 0, caption);
    return patternIcon(p, p->value[0]);
}

int st_drw_me_wipe_main_position(StatusPane* pane)
{
    REMEMBER(pane, false);
    const int hl = onPage(PAGE_MAIN_MODIFY);
    if (const char* caption = mainCaption("Main Position", "Position"))
        st_drw_background_areaname(p, hl, caption);
    return position(p, hl);
}

int st_drw_me_wipe_direction(StatusPane* pane)
{
    REMEMBER(pane, false);
    const int hl = onPage(PAGE_EDGE_DIRECTION);
    st_drw_background_areaname(p, hl, "Direction");
    StatusItemList l{};
    l.count = 3, l.highlighted = hl;
    // The two values must disagree to name a direction: "true" with "false" is Normal, "false"
    // with "true" is Reverse. In any other case label[0] stays null.
    if (on(p->value[0]) && off(p->value[1]))
        l.label[0] = "Normal";
    else if (off(p->value[0]) && on(p->value[1]))
        l.label[0] = "Reverse";
    l.label[1] = "Norm/Rev", l.grey[1] = off(p->value[2]);
    l.label[2] = "Pattern Limit", l.grey[2] = off(p->value[3]);
    return st_drw_status_strings(p, &l);
}

int st_drw_me_wipe_pattern_mix(StatusPane* pane)
{
    REMEMBER(pane, false);
    // This stop comes after REMEMBER has refreshed the copy, unlike the early stop inside pick:
    // nothing is drawn on this model, yet the memory follows the tallies.
    if (model256())
        return -1;
    const int hl = onPage(PAGE_PATTERN_MIX);
    st_drw_background_areaname(p, hl, "Pattern Mix");
    StatusItemList l{};
    l.count = 3, l.highlighted = hl;
    const char* mix = p->value[0];
    // The label points at the pane's own text, not at a copy, so p must stay unchanged until the
    // strings are drawn. Any other value greys both this line and the link line; the dust line
    // follows its own value.
    if (SameText(mix, "+ Nam") || SameText(mix, "- Nam") || SameText(mix, "Morphing") || SameText(mix, "Mix")) {
        l.label[0] = mix;
    } else {
        l.label[0] = "Mix";
        l.grey[0] = l.grey[2] = 1;
    }
    l.label[1] = "Dust Mix", l.grey[1] = !on(p->value[1]);
    const char* link = p->value[2];
    l.label[2] = SameText(link, "Full") ? "Full Link" : SameText(link, "Semi") ? "Semi Link" : nullptr;
    return st_drw_status_strings(p, &l);
}

int st_drw_me_wipe_sub_pattern(StatusPane* pane)
{
    REMEMBER(pane, false);
    if (model256())
        return -1;
    st_drw_background_areaname(p, 0, "Sub Pattern");
    patternIcon(p, p->value[0]);
    if (SameText(p->value[1], "null"))
        st_drw_recoats_grayout(p, 0);
    return 0;
}

int st_drw_me_wipe_sub_position(StatusPane* pane)
{
    REMEMBER(pane, true);
    const int hl = onPage(PAGE_SUB_MODIFY);
    st_drw_background_areaname(p, hl, "Sub Position");
    return position(p, hl);
}

int st_drw_me_wipe_main_modify(StatusPane* pane)
{
    REMEMBER(pane, false);
    const int hl = onPage(PAGE_MAIN_MODIFY);
    st_drw_background_areaname(p, hl, "Main Mod");
    return modify(p, hl, model256() ? 3 : 4);
}

int st_drw_me_wipe_sub_modify(StatusPane* pane)
{
    REMEMBER(pane, true);
    const int hl = onPage(PAGE_SUB_MODIFY);
    st_drw_background_areaname(p, hl, "Sub Mod");
    return modify(p, hl, 4);
}

int st_drw_me_wipe_mp2sub_modify(StatusPane* pane)
{
    REMEMBER(pane, false);
    const uint32_t now = GL_NowPage;
    // Whole page words are compared because onPage ignores the bank and would also light this pane
    // on 0x11550000. The low 16 bits count too, so 0x15550001 does not highlight it.
    const int hl = now == 0x15550000u || now == 0x16550000u || now == 0x17550000u || now == 0x18550000u;
    st_drw_background_areaname(p, hl, "Modify");
    return modify(p, hl, 3);
}

int st_drw_me_wipe_main_modify_2(StatusPane* pane)
{
    REMEMBER(pane, true);
    const int hl = onPage(PAGE_MAIN_MODIFY);
    st_drw_background_areaname(p, hl, nullptr);
    return modify2(p, hl);
}

int st_drw_me_wipe_sub_modify_2(StatusPane* pane)
{
    REMEMBER(pane, true);
    const int hl = onPage(PAGE_SUB_MODIFY);
    st_drw_background_areaname(p, hl, nullptr);
    return modify2(p, hl);
}

int st_drw_me_wipe_edge(StatusPane* pane)
{
    REMEMBER(pane, false);
    const int hl = onPage(PAGE_EDGE_DIRECTION);
    st_drw_background_areaname(p, hl, "Edge");
    const char* edge = p->value[0];
    SDL_Surface* icon = G_Edge_Off;
    // edgeOff keeps the outcome of the comparison for the end of the drawer, where an edge of no
    // listed kind greys "Split" even if the split value itself is not "false".
    bool edgeOff = false;
    if (SameText(edge, "Soft Border"))
        icon = G_Edge_Soft_Border;
    else if (SameText(edge, "Soft"))
        icon = G_Edge_Soft;
    else if (SameText(edge, "Border"))
        icon = G_Edge_Border_2;
    else
        edgeOff = true;
    st_drw_bmpimage_strings(p, icon, nullptr);
    if (model256())
        return 0;
    st_drw_under_strings(p, "Split", 0);
    if (off(p->value[1]) || edgeOff)
        st_drw_recoats_grayout_under_strings(p, hl);
    return 0;
}

int st_drw_me_wipe_edge_2(StatusPane* pane)
{
    REMEMBER(pane, false);
    const int hl = onPage(PAGE_EDGE_DIRECTION);
    st_drw_background_areaname(p, hl, nullptr);
    char line[3][32] = {"", "", ""};
    snprintf(line[2], sizeof line[2], "%s", kTwentyBlanks);
    const char* fill = p->value[1];
    if (SameText(fill, "Utility2 Bus")) {
        snprintf(line[0], sizeof line[0], "%s", model256() ? "Util : " : "Util 2 : ");
        // The bus number sits in a different value on each model and must be 1 to 128 to be used
        // for the name lookup. Otherwise the drawer leaves with the area name drawn but no
        // strings.
        const int n = st_me_number(p->value[model256() ? 4 : 3]);
        if (n < 1 || n > 128)
            return -1;
        char name[16];
        const char* src = st_me_xpt_name(n, 0);
        qlx_strncpy(name, src ? src : "", sizeof name);
        // The search starts at the fifth character, so the first part keeps at least four, and the
        // length test keeps that start inside the text. "CAM 1 STUDIO" is split at its second
        // blank into "CAM 1" and "STUDIO". Names of up to eight characters stay on one line even
        // with a blank.
        const char* blank = strlen(name) > 4 ? strchr(name + 4, ' ') : nullptr;
        if (strlen(name) <= 8) {
            snprintf(line[1], sizeof line[1], "%s", name);
        } else if (blank) {
            // Two lines, indented under the label.
            snprintf(line[1], sizeof line[1], "    %.*s", (int)(blank - name), name);
            snprintf(line[2], sizeof line[2], "        %s", blank + 1);
            // The cut at 15 counts the indent: at most eleven characters of the first part and
            // seven of the second remain.
            line[1][15] = line[2][15] = 0;
        } else {
            // A long name without a blank to split at: its first 15 characters on one line.
            snprintf(line[1], sizeof line[1], "%s", name);
        }
    } else if (SameText(fill, "Matte")) {
        const char* m = p->value[2];
        if (SameText(m, "Flat Color") || SameText(m, "Mix Color"))
            qlx_strncpy(line[0], m, sizeof line[0]);
    }
    StatusItemList l{};
    l.count = 3, l.highlighted = hl;
    for (int k = 0; k < 3; ++k)
        l.label[k] = line[k];
    st_drw_status_strings(p, &l);
    if (SameText(p->value[0], "null"))
        st_drw_recoats_grayout(p, hl);
    return 0;
}
