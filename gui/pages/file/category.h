#pragma once
// The category File pages: one dual list page a data category, each with its region group,
// its register fill from the register cache, its register change function and its File Load
// Lock item.
#include <cstdint>
#include <vector>

#include "base/message.h"
#include "pages/file/filelist.h"

struct FileRegionRow {
    const char* name;
    int32_t main, sub;  // region column and row of the category's region group
};
// DEV/PBUS effect regions: row k stands for the register cache's effect region 24 + k.
extern const FileRegionRow Effect_ex_Cmd[14];
// The cells of the cache's region indexes (names from the cache's own tables).
extern const FileRegionRow EffectCell[40], SnapshotCell[26], WipeSSCell[8], FXUSSCell[8], KeySSCell[16];

// Switcher name and "FC" of each of my switchers with a format converter (set-up page).
extern char FC_SwrName[8][16];

// A list on HDD in the power-on load directory goes to "SYSTEM" (dir and the device's last
// directory dirHdd), for the categories that are not loaded at power-on. 0.
int FileDir_LeavePowerOn(int dev, char* dir, char* dirHdd);

// Greys the arrow that would load into the registers while File Load Lock item is set. 0.
int load_btn_grayout(int item);

// Fills and change functions of the members (list n: 0 A, 1 B, 2 C). 0; a change function -1
// for a region it does not serve.
int setup_register_init(int n);
int initstat_register_init(int n);
int keymem_register_init(int n);
int vprocmem_register_init(int n);
int effect_register_init(int n);
int eff100_register_init(int n);
int eff200_register_init(int n);
int eff300_register_init(int n);
int effect_ex_register_init(int n);
int snapshot_register_init(int n);
int wipess_register_init(int n);
int fxuss_register_init(int n);
int keyss_register_init(int n);
int shotbox_register_init(int n);
int macro_register_init(int n);
int macroatc_register_init(int n);
int effect_register_tly(int region, int index);
int eff100_register_tly(int group, int index);
int eff200_register_tly(int group, int index);
int eff300_register_tly(int group, int index);
int effect_ex_register_tly(int region, int index);
int snapshot_register_tly(int region, int index);
int wipess_register_tly(int region, int index);
int fxuss_register_tly(int region, int index);
int keyss_register_tly(int region, int index);
int shotbox_register_tly(int region, int index);
int macro_register_tly(int region, int index);

// What the All page shares with the category pages: the devices of an effect or snapshot
// region (switchers, the FXU mapping, or the panel), the FXU channel placements of the User
// FXU Wipe ranges (cache row, region row, FXU), the format converter of a switcher and the
// region groups of the effect kinds for the FXU model and the dual-link mode in force.
std::vector<int> FileRegion_EffectDevices(int region);
struct FileFxuPlace {
    int group, row, fxu;
};
std::vector<FileFxuPlace> FileRegion_FxuPlaces();
int FileRegion_HasFormatConverter(int swr);
int FileGroup_Effect();
int FileGroup_Eff100();
int FileGroup_Eff200();
int FileGroup_Eff300();
int FileGroup_Snapshot();

// The dual list page's mapping of a category page (range captions on the tick, lists, knobs,
// ALL, the device and directory pull-downs, File Edit, the arrows, the region pane and the
// finds), for the pages whose register side or arrows are their own: a2b and b2a are the
// arrows, regrey (may be null) runs after a device or directory change; refill (may be null),
// where a page fills its lists itself, takes the place of the list set-up and regrey. 0.
struct FileDualOps {
    int (*a2b)();
    int (*b2a)();
    void (*regrey)();
    void (*refill)(int list) = nullptr;
};
int FileDual_Proc(const FileDualOps& ops, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// The File categories, in page order: X(name, page, menu, left tab, tab folder, tab, title,
// has a File Edit page). The dual list page is pc_file_<name> on `page`, its File Edit page
// pc_file_<name>_detail on page | 1.
#define FILE_SETUP_MENU "Setup, Init, VKMem"
#define FILE_SHOTBOX_MENU "Shotbox, Macro"
#define FILE_CATEGORIES(X)                                                                             \
    X(setup, 0x71110000, FILE_SETUP_MENU, 1, hf_file_setup, 1, "Setup", 1)                             \
    X(initstat, 0x71120000, FILE_SETUP_MENU, 1, hf_file_setup, 2, "Initial Status", 1)                 \
    X(keymem, 0x71130000, FILE_SETUP_MENU, 1, hf_file_setup, 3, "Key Memory", 1)                       \
    X(vprocmem, 0x71140000, FILE_SETUP_MENU, 1, hf_file_setup, 4, "Video Proc Mem", 1)                 \
    X(effect, 0x71210000, "Effect", 2, hf_file_effect, 1, "Effect 1-99", 1)                            \
    X(eff100, 0x71220000, "Effect", 2, hf_file_effect, 2, "User FXU Wipe 101-199", 1)                  \
    X(eff200, 0x71230000, "Effect", 2, hf_file_effect, 3, "User FXU Wipe 201-299", 1)                  \
    X(eff300, 0x71240000, "Effect", 2, hf_file_effect, 4, "User FXU Wipe 301-399", 1)                  \
    X(effect_ex, 0x71250000, "Effect", 2, hf_file_effect, 5, "DEV/PBUS Effect 1-250", 1)               \
    X(snapshot, 0x71310000, "Snapshot", 3, hf_file_snapshot, 1, "Snapshot", 1)                         \
    X(wipess, 0x71320000, "Snapshot", 3, hf_file_snapshot, 2, "Wipe Snapshot", 1)                      \
    X(fxuss, 0x71330000, "Snapshot", 3, hf_file_snapshot, 3, "FXU Snapshot", 1)                        \
    X(keyss, 0x71340000, "Snapshot", 3, hf_file_snapshot, 4, "Key Snapshot", 1)                        \
    X(shotbox, 0x71410000, FILE_SHOTBOX_MENU, 4, hf_file_shotbox, 1, "Shotbox", 1)                     \
    X(macro, 0x71420000, FILE_SHOTBOX_MENU, 4, hf_file_shotbox, 2, "Macro", 0)                         \
    X(macroatc, 0x71430000, FILE_SHOTBOX_MENU, 4, hf_file_shotbox, 3, "Macro Attachment", 1)

#define FILE_CATEGORY_ENUM(name, ...) FILE_CAT_##name,
enum FileCategory { FILE_CATEGORIES(FILE_CATEGORY_ENUM) FILE_CAT_COUNT };
#undef FILE_CATEGORY_ENUM

// What a category's page does on create: the register list with its status reports, a plain
// list, or a set-up list that leaves the power-on load directory.
enum FileSteps { STEPS_REGISTER, STEPS_LIST, STEPS_SETUP };

// What the dual list and File Edit pages of a category share.
struct FileCategoryRow {
    int (*group)();      // its region group
    RegisterInitFn fill; // its register fill
    int kind;            // its LMSG_REGISTER kind, -1 none
    int lock;            // its File Load Lock item
    FileSteps steps;
    bool defaultSelection;  // the region pane starts with its default selection
};
extern const FileCategoryRow FileCategories[FILE_CAT_COUNT];
