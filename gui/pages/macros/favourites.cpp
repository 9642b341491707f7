// Favourites shortcut data: the mirror of the panel's operation set-up data.
#include "pages/macros/favourites.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/netlink.h"
#include "base/page.h"
#include "services/mmregs.h"
#include "util/runner.h"

// Written by shortcut_menu_data_tally(); the functions that change a button only send a "put"
// line, and the new content appears when its tally comes back. A value of 0 marks an empty button
// whatever the other fields hold.
ShortcutButton util_pages[FAV_GROUPS][FAV_BUTTONS];
char unit_group_name[FAV_GROUPS][25];
int unit_groups_idx;
int page_select_idx;
int shortcut_redraw;

namespace {
const char kGroupPath[] = "Info@Operation Setup Data@Group Name@";
const char kButtonPath[] = "Info@Operation Setup Data@Shortcut Name@";

// An index out of range falls back to the first entry, so the arrays can be indexed without
// further checks.
int currentGroup() { return (unit_groups_idx >= 0 && unit_groups_idx < FAV_GROUPS) ? unit_groups_idx : 0; }
int selectedButton() { return (page_select_idx >= 0 && page_select_idx < FAV_BUTTONS) ? page_select_idx : 0; }

// A name travels as the last field of a comma-separated line: no line break may end the line
// early and no comma may add a field.
std::string lineSafe(const char* name)
{
    std::string s(name ? name : "");
    if (s.size() > FAV_NAME_MAX)
        s.resize(FAV_NAME_MAX);
    for (char& c : s)
        if (c == ',' || c == '\n' || c == '\r')
            c = ' ';
    return s;
}

// Page 0x00210000 gives "0021", page 0x00230001 gives "0023. 1" (the sub-page is padded with a
// blank), and macro value 0x12 gives "MMCR 12". At most seven characters fit beside the
// terminator.
void setLabel(ShortcutButton& b)
{
    if (b.kind == FAV_KIND_MACRO)
        snprintf(b.label, sizeof b.label, "MMCR %x", b.value & 0xFF);
    else if (b.value & 0xFF)
        snprintf(b.label, sizeof b.label, "%04X.%2X", (b.value >> 16) & 0xFFFF, b.value & 0xFF);
    else
        snprintf(b.label, sizeof b.label, "%04X", (b.value >> 16) & 0xFFFF);
}

void sendGroupName(int group, const char* name)
{
    Net_SendCommandFormat("put %s%d#,%s", kGroupPath, group + 1, lineSafe(name).c_str());
}

// The fields after '#' are those shortcut_menu_data_tally() expects, in the same order: button 2
// with page 0x00210000 is sent as "2,0,00210000,0," and the name.
void sendButton(int group, int button, int kind, uint32_t value, int colour, const char* name)
{
    Net_SendCommandFormat("put %s%d#%d,%d,%08lX,%d,%s", kButtonPath, group + 1, button + 1, kind,
                          (unsigned long)value, colour, lineSafe(name).c_str());
}

// A group without a name gets its default name before one of its buttons is written.
void ensureGroupName(int group)
{
    if (unit_group_name[group][0] == '\0') {
        char name[32];
        snprintf(name, sizeof name, "Group Name|#%d", group + 1);
        sendGroupName(group, name);
    }
}

// Deepest non-empty name of the last row that matches; empty when the first name is.
bool rowName(uint32_t page, bool variantCleared, char* buffer, int size)
{
    // The search does not stop at a match, because a later row with the same id takes precedence.
    // With variantCleared, bits 8 to 15 of the row's id are ignored, so row 0x12340500 matches
    // page 0x12340000.
    const PageRecord* hit = nullptr;
    for (const PageRecord* r = PageTableRows; r->id != PAGE_END; r++) {
        uint32_t id = variantCleared ? (r->id & ~0xFF00u) : r->id;
        if (id == page)
            hit = r;
    }
    if (!hit)
        return false;
    buffer[0] = '\0';
    // An empty first name still counts as found, which keeps page_to_name() from trying the second
    // search.
    if (!hit->names[0] || !hit->names[0][0])
        return true;
    const char* name = "";
    for (int i = 0; i < 8 && hit->names[i]; i++)
        if (hit->names[i][0])
            name = hit->names[i];
    qlx_strncpy(buffer, name, unsigned(size));
    return true;
}
}  // namespace

int shortcut_menu_group_name_tally(int group, const char* value)
{
    if (group < 1 || group > FAV_GROUPS || !value)
        return -1;
    qlx_strncpy(unit_group_name[group - 1], value, sizeof unit_group_name[0]);
    return 0;
}

int shortcut_menu_data_tally(int group, const char* value)
{
    if (group < 1 || group > FAV_GROUPS || !value)
        return -1;
    // Split by hand so that empty fields are kept: an empty name still makes five fields. A comma
    // inside the name would make six and the line would be refused, which is why lineSafe() blanks
    // commas.
    std::vector<std::string> f(1);
    for (const char* p = value; *p; p++) {
        if (*p == ',')
            f.emplace_back();
        else
            f.back() += *p;
    }
    if (f.size() != 5)
        return -1;
    int button = atoi(f[0].c_str());
    if (button < 1 || button > FAV_BUTTONS)
        return -1;
    ShortcutButton& b = util_pages[group - 1][button - 1];
    uint32_t v = uint32_t(strtoul(f[2].c_str(), nullptr, 16));
    // Clearing comes before the value is tested, so a value of 0 empties the button, name and
    // colour included.
    memset(&b, 0, sizeof b);
    if (v == 0)
        return 0;
    b.kind = atoi(f[1].c_str());
    b.value = v;
    b.colour = atoi(f[3].c_str());
    qlx_strncpy(b.name, f[4].c_str(), sizeof b.name);
    setLabel(b);
    return 0;
}

int add_faverite_set_data_area()
{
    int n = 0;
    for (const ShortcutButton& b : util_pages[currentGroup()])
        n += b.value == 0;
    return n;
}

// Sends to the first empty button and stops; a full group sends nothing. The mirror is unchanged
// until the tally arrives.
int add_favorite_put_shortcut_set()
{
    int g = currentGroup();
    for (int i = 0; i < FAV_BUTTONS; i++) {
        if (util_pages[g][i].value == 0) {
            char name[32];
            page_to_name(GL_NowPage, name, sizeof name);
            ensureGroupName(g);
            sendButton(g, i, FAV_KIND_PAGE, GL_NowPage, 0, name);
            break;
        }
    }
    shortcut_redraw = 1;
    return 0;
}

// Writes the selected button of the current group, keeping the name it already has.
static void writeSelected(int kind, uint32_t value, int colour, const char* fallbackName)
{
    int g = currentGroup(), i = selectedButton();
    const ShortcutButton& b = util_pages[g][i];
    ensureGroupName(g);
    sendButton(g, i, kind, value, colour, b.name[0] ? b.name : fallbackName);
}

int edit_put_shortcut_page_set(uint32_t page)
{
    const ShortcutButton& b = util_pages[currentGroup()][selectedButton()];
    char name[32];
    page_to_name(page, name, sizeof name);
    // A button already in use keeps its colour when its page is replaced; an empty one starts with
    // colour 0.
    writeSelected(FAV_KIND_PAGE, page, b.value ? b.colour : 0, name);
    return 0;
}

int edit_put_shortcut_macro_set(uint32_t macro)
{
    char name[32];
    // The two hexadecimal digits are read as decimal: 0x42 is macro 42.
    MM_macro_data_name(int((macro >> 4) & 0xF) * 10 + int(macro & 0xF), name, sizeof name);
    writeSelected(FAV_KIND_MACRO, macro, 0, name);
    return 0;
}

int get_now_btn_color(int button)
{
    if (button < 1 || button > FAV_BUTTONS)
        return 0;
    const ShortcutButton& b = util_pages[currentGroup()][button - 1];
    if (b.value == 0)
        return 0;
    if (b.kind == FAV_KIND_MACRO)
        return 8;
    return b.colour;
}

char* page_to_name(uint32_t page, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return buffer;
    // The name is limited to 24 characters even when the caller's buffer is larger.
    unsigned room = unsigned(size) < FAV_NAME_MAX + 1 ? unsigned(size) : FAV_NAME_MAX + 1;
    switch (GL_NowPage) {
    case 0x15510000: case 0x16510000: case 0x17510000: case 0x18510000:
        qlx_strncpy(buffer, "Pattern", room);
        return buffer;
    case 0x15550000: case 0x16550000: case 0x17550000: case 0x18550000:
        qlx_strncpy(buffer, "Modify", room);
        return buffer;
    }
    // The exact id is tried first, and the search that ignores the variant digits only when that
    // finds no row.
    if (!rowName(page, false, buffer, int(room)) && !rowName(page, true, buffer, int(room)))
        buffer[0] = '\0';
    return buffer;
}

void Favourites_Reset()
{
    memset(util_pages, 0, sizeof util_pages);
    memset(unit_group_name, 0, sizeof unit_group_name);
    unit_groups_idx = 0;
    page_select_idx = 0;
    shortcut_redraw = 0;
}
