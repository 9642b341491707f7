// The page groups' own files as kw4 reads them, below a scratch PANEL_ROOT: a menu macro
// register file into its register (and written back), a favourites key set file of the top
// menu, the favourites shortcut data as its tallies carry it, and the set-up lock file. Every
// text read must end inside its field and every count stay inside its table.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "draw/window.h"
#include "pages/macros/favourites.h"
#include "services/mmregs.h"
#include "base/setuplock.h"
#include "util/syspath.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
void write_board_file(const char* board, const uint8_t* data, size_t n)
{
    fuzz_write_file(PanelPath(board), data, n);
}

void macro_file(int index, const uint8_t* data, size_t n)
{
    char board[64];
    snprintf(board, sizeof board, MM_REG_DIR "/mm_reg%02d.tmp", index + 1);
    write_board_file(board, data, n);
    mm_macro_file_load(index);
    const MenuMacroRegister& r = reg_data[index];
    check(memchr(r.name, 0, sizeof r.name) != nullptr);
    for (const MenuMacroEvent* e = r.first; e; e = e->next)
        check(e->text != nullptr || e->length == 0);
    char name[32];
    MM_macro_data_name(index + 1, name, sizeof name);
    check(memchr(name, 0, sizeof name) != nullptr);
    mm_current_protcol_sum(index + 1);
    // Written back as the program saves it.
    static FILE* sink = fopen("/dev/null", "w");
    mm_register2hdd_bk_file(sink, index);
    MM_Register_FreeAll();
}

void favourites_file(int n, const uint8_t* data, size_t size)
{
    char board[64];
    snprintf(board, sizeof board, "/mnt/data/TopMenu/user_date%d.usa", n);
    write_board_file(board, data, size);
    static uint8_t set[TOPMENU_SET_SIZE];
    memset(set, 0, sizeof set);
    top_menu_file_load(n, set);
    for (int s = 0; s < TOPMENU_SLOTS; ++s)
        check(memchr(set + s * TOPMENU_SLOT_SIZE, 0, TOPMENU_SLOT_SIZE) != nullptr);
}

// Tally values, one a line: the first character picks the group ('0' to '9', else the group
// name), the rest is the value.
void favourites_tallies(const uint8_t* data, size_t size)
{
    std::string text((const char*)data, size);
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        at = nl == std::string::npos ? text.size() : nl + 1;
        if (line.empty())
            continue;
        const char* value = line.c_str() + 1;
        if (line[0] >= '0' && line[0] <= '9')
            shortcut_menu_data_tally(line[0] - '0' + 1, value);
        else
            shortcut_menu_group_name_tally((unsigned char)line[0] % 12, value);
    }
    for (int g = 0; g < FAV_GROUPS; ++g) {
        check(memchr(unit_group_name[g], 0, sizeof unit_group_name[g]) != nullptr);
        for (int b = 0; b < FAV_BUTTONS; ++b) {
            const ShortcutButton& s = util_pages[g][b];
            check(memchr(s.label, 0, sizeof s.label) != nullptr);
            check(memchr(s.name, 0, sizeof s.name) != nullptr);
        }
    }
    for (int b = 1; b <= FAV_BUTTONS; ++b)
        get_now_btn_color(b);
    add_faverite_set_data_area();
    Favourites_Reset();
}

void setup_lock(const uint8_t* data, size_t n)
{
    write_board_file(SETUPLOCK_FILE, data, n);
    SetupLockRecord r;
    memset(&r, 0xA5, sizeof r);
    // A cut-off file counts as a missing one: refused, the record untouched.
    if (n < SETUPLOCK_FILE_SIZE) {
        check(SetupLock_Read(&r) == -1);
        check(r.enabled == (int32_t)0xA5A5A5A5);
        return;
    }
    check(SetupLock_Read(&r) == 0);
    check(memchr(r.code, 0, sizeof r.code) != nullptr);
    check(r.count >= 0 && r.count <= SETUPLOCK_PAGES);
    check(SetupLock_UsedCount(r) == r.count);
}
}  // namespace

// Input: [family][file bytes]; family 0 a macro register file (the next byte the register), 1 a
// favourites key set file (set 1 to 5), 2 favourites tallies, 3 the set-up lock file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-pagefiles-fuzz");
        for (const char* d : {"/mnt", "/mnt/data", "/mnt/data/TopMenu", MM_REG_DIR})
            mkdir((fuzz_scratch_root_path() + d).c_str(), 0755);
        return true;
    }();
    (void)ready;
    if (size < 2)
        return 0;
    const int family = data[0] % 4;
    const int pick = data[1];
    switch (family) {
    case 0: macro_file(pick % MM_REGISTERS, data + 2, size - 2); break;
    case 1: favourites_file(pick % 5 + 1, data + 2, size - 2); break;
    case 2: favourites_tallies(data + 1, size - 1); break;
    default: setup_lock(data + 1, size - 1); break;
    }
    return 0;
}
