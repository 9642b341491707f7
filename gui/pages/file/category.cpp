// The category File pages (Setup, Init, VKMem; Effect; Snapshot; Shotbox, Macro): their fills
// from the register cache, change functions, File Load Lock and page rows, and the group top
// pages shown while a background transfer runs.
#include "pages/file/category.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/device.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/hooks.h"
#include "base/globals.h"
#include "draw/region.h"
#include "pages/file/file_frame.h"
#include "pages/file/transfer.h"
#include "widgets/file_inhibit.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Fills the file lists from the register cache and runs the pages that show them. Tables of
// regions give the cell position of a register, effectRegionDevices and fxuPlaces give its
// devices, and placeOne adds or removes the cells; the fills and the change functions share this
// path, so a change lands on the cell that the fill made. memberCreate sets up the lists for one
// row of FileCategories, and memberProc passes register changes to the matching function and the
// rest to FileDual_Proc. RegionGrp, DevA, DevB and the lock item are shared state that must be set
// before the lists are filled.
char FC_SwrName[8][16];

#define ME_ROWS(col)                                                                                       \
    {"M/E-1", col, 0}, {"M/E-2", col, 1}, {"M/E-3", col, 2}, {"P/P", col, 3}, {"M/E-1 Sub", col, 4},         \
        {"M/E-2 Sub", col, 5}, {"M/E-3 Sub", col, 6}, {"P/P Sub", col, 7}
#define EIGHT(name, col)                                                                                   \
    {name "1", col, 0}, {name "2", col, 1}, {name "3", col, 2}, {name "4", col, 3}, {name "5", col, 4},      \
        {name "6", col, 5}, {name "7", col, 6}, {name "8", col, 7}
#define DEV_ROWS(col)                                                                                      \
    {"Dev1", col, 0}, {"Dev2", col, 1}, {"Dev3", col, 2}, {"Dev4", col, 3}, {"Dev5", col, 4}, {"Dev6", col, 5}, \
        {"Dev7", col, 6}, {"Dev8", col, 7}, {"Dev9", col, 8}, {"Dev10", col, 9}, {"Dev11", col, 10},           \
        {"Dev12", col, 11}
// The row number is the region number passed to the cache: 0 to 15 M/E and User, 16 to 23 FXU, 24
// to 35 Dev, 36 P-Bus, 37 GPI, 38 MACRO, 39 Master. effectRegionDevices tests these limits, so a
// row cannot be moved or inserted on its own.
const FileRegionRow EffectCell[40] = {
    ME_ROWS(0), EIGHT("User", 1), EIGHT("FXU", 2), DEV_ROWS(3), {"P-Bus", 4, 0}, {"GPI", 5, 0}, {"MACRO", 6, 0},
    {"Master", 7, 0},
};
// The first 24 rows match those of EffectCell, which lets both tables share effectRegionDevices;
// 24 is RTR and 25 Master.
const FileRegionRow SnapshotCell[26] = {ME_ROWS(0), EIGHT("User", 1), EIGHT("FXU", 2), {"RTR", 3, 0}, {"Master", 4, 0}};
// Row k stands for region 24 + k of the effect cache, so "P-Bus" in row 12 is region 36. The cell
// columns start again at 0 here, unlike in EffectCell.
const FileRegionRow Effect_ex_Cmd[14] = {DEV_ROWS(0), {"P-Bus", 1, 0}, {"", 0, 0}};
#define ONE_ROW(name, col) {name, col, 0}
const FileRegionRow WipeSSCell[8] = {ONE_ROW("M/E-1", 0),     ONE_ROW("M/E-2", 1),     ONE_ROW("M/E-3", 2),
                                     ONE_ROW("P/P", 3),       ONE_ROW("M/E-1 Sub", 4), ONE_ROW("M/E-2 Sub", 5),
                                     ONE_ROW("M/E-3 Sub", 6), ONE_ROW("P/P Sub", 7)};
const FileRegionRow FXUSSCell[8] = {ONE_ROW("M/E-1", 0),     ONE_ROW("M/E-2", 1),     ONE_ROW("M/E-3", 2),
                                    ONE_ROW("P/P", 3),       ONE_ROW("M/E-1 Sub", 4), ONE_ROW("M/E-2 Sub", 5),
                                    ONE_ROW("M/E-3 Sub", 6), ONE_ROW("P/P Sub", 7)};
#undef ONE_ROW
#define KEYS(bank, col) {bank "@Key1", col, 0}, {bank "@Key2", col, 1}, {bank "@Key3", col, 2}, {bank "@Key4", col, 3}
// Four keys per bank: region 6 is "M/E-2@Key3" and lies at main 1, sub 2.
const FileRegionRow KeySSCell[16] = {KEYS("M/E-1", 0), KEYS("M/E-2", 1), KEYS("M/E-3", 2), KEYS("P/P", 3)};
#undef KEYS
#undef ME_ROWS
#undef EIGHT
#undef DEV_ROWS

namespace {

bool model5() { return GL_FxuModel[0] == 5; }
bool dualLink() { return isDualProc_DualLink() != 0; }

// ---------------------------------------------------------------- devices of a region
typedef std::vector<int> Devices;

// Stops at 8 switchers even if SYS_MySwrMax is higher, the same limit as the rows of FC_SwrName.
Devices switchers()
{
    Devices d;
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        d.push_back(i);
    return d;
}

// A negative slot number stands for an FXU that is not there and is dropped, so the result may be
// empty and then no cell is placed.
Devices slots(std::initializer_list<int> fxus)
{
    Devices d;
    for (int f : fxus)
        if (f >= 0)
            d.push_back(f);
    return d;
}

// The devices of an effect or snapshot region: switchers, the FXU mapping, or the panel.
Devices effectRegionDevices(int r)
{
    // Regions 0 to 15 exist on each switcher, so one register gives a cell per switcher.
    if (r < 16)
        return switchers();
    if (r < 24) {
        // With dual link two FXU regions in turn belong to one slot: 16 and 17 to SYS_MyFxu1, 18
        // and 19 to SYS_MyFxu2, 20 and 21 to SYS_MyFxu1S, 22 and 23 to SYS_MyFxu2S.
        if (dualLink()) {
            if (r < 18)
                return slots({SYS_MyFxu1});
            if (r < 20)
                return slots({SYS_MyFxu2});
            if (r < 22)
                return slots({SYS_MyFxu1S});
            return slots({SYS_MyFxu2S});
        }
        // Without dual link four regions belong to a slot and its S partner together, so region 17
        // gives a cell on both SYS_MyFxu1 and SYS_MyFxu1S.
        return r < 20 ? slots({SYS_MyFxu1, SYS_MyFxu1S}) : slots({SYS_MyFxu2, SYS_MyFxu2S});
    }
    // The remaining regions are placed once, as device 0.
    return {0};
}

// What a register of the cache is: name, lock and existence by (row, index).
struct CacheKind {
    // The row given to these functions is the cache's region or group number, which can differ
    // from the cell's main and sub.
    char* (*name)(int, int);
    int (*lock)(int, int);  // null: no lock
    int (*exist)(int, int);
};

// Adds the cells of one register (or removes them when it does not exist) in list n.
void placeOne(int n, const FileRegionRow& cell, int index, const Devices& devices, const CacheKind& k, int row)
{
    RegisterFileInfo info{};
    info.index = index;
    info.main = cell.main;
    info.sub = cell.sub;
    qlx_strncpy(info.name, k.name(row, index), sizeof info.name);
    info.lock = k.lock ? k.lock(row, index) : 0;
    // Asked once, then applied to each device, so the cells of one register appear and vanish
    // together on all its devices. Any answer other than 1 removes them.
    const int exists = k.exist(row, index);
    for (int d : devices) {
        info.device = d;
        if (exists == 1)
            cell_add(n, &info, "");
        else
            cell_remove(n, &info);
    }
}

// The same for the lists on Register (A and B).
void placeOnRegisterLists(const FileRegionRow& cell, int index, const Devices& devices, const CacheKind& k, int row)
{
    // On a File Edit page only its list C is shown and kept current.
    if (GL_NowPage & 1) {
        // List 2 is list C. The return below it keeps lists A and B out of reach while an Edit
        // page is shown.
        if (DevC == FDEV_REGISTER)
            placeOne(2, cell, index, devices, k, row);
        return;
    }
    // No else between the two tests: both lists may show Register at once, and then both are
    // updated.
    if (DevA == FDEV_REGISTER)
        placeOne(0, cell, index, devices, k, row);
    if (DevB == FDEV_REGISTER)
        placeOne(1, cell, index, devices, k, row);
}

// The effect kinds have no lock function, so placeOne gives their cells lock 0.
const CacheKind kEffect{Register_Name_Effect, nullptr, Register_Exist_Effect};
const CacheKind kSnapshot{Register_Name_Snapshot, Register_Lock_Snapshot, Register_Exist_Snapshot};
const CacheKind kWipeSS{Register_Name_WipeSS, Register_Lock_WipeSS, Register_Exist_WipeSS};
const CacheKind kFXUSS{Register_Name_FXUSS, Register_Lock_FXUSS, Register_Exist_FXUSS};
const CacheKind kKeySS{Register_Name_KeySS, Register_Lock_KeySS, Register_Exist_KeySS};
const CacheKind kShotbox{Register_Name_Shotbox, Register_Lock_Shotbox, Register_Exist_Shotbox};
const CacheKind kMacro{Register_Name_Macro, Register_Lock_Macro, Register_Exist_Macro};
const CacheKind kEff100{Register_Name_Eff100, nullptr, Register_Exist_Eff100};
const CacheKind kEff200{Register_Name_Eff200, nullptr, Register_Exist_Eff200};
const CacheKind kEff300{Register_Name_Eff300, nullptr, Register_Exist_Eff300};

// A whole table of regions over the registers 0 .. count - 1.
void fillTable(int n, const FileRegionRow* cells, int rows, int count, const CacheKind& k,
               Devices (*devices)(int r))
{
    // Ends at the row count or at the first row without a name, whichever comes first. The row
    // number r goes both to the device function and to the cache.
    for (int r = 0; r < rows && cells[r].name && cells[r].name[0]; r++) {
        const Devices d = devices(r);
        for (int i = 0; i < count; i++)
            placeOne(n, cells[r], i, d, k, r);
    }
}

Devices switcherDevices(int) { return switchers(); }
Devices panelDevice(int) { return {0}; }

// The FXU channel groups of the User FXU Wipe ranges: (group, row, slot) placements.
struct FxuPlace {
    // group is the row asked in the cache, row becomes the sub column of the cell, and fxu is the
    // device.
    int group, row, fxu;
};
std::vector<FxuPlace> fxuPlaces()
{
    std::vector<FxuPlace> p;
    // With dual link each of the four slots has its own group and row. Otherwise a slot and its S
    // partner share one, so a register of group 0 is shown on both SYS_MyFxu1 and SYS_MyFxu1S.
    if (dualLink()) {
        const int slot[4] = {SYS_MyFxu1, SYS_MyFxu2, SYS_MyFxu1S, SYS_MyFxu2S};
        for (int g = 0; g < 4; g++)
            p.push_back({g, g, slot[g]});
    } else {
        p.push_back({0, 0, SYS_MyFxu1});
        p.push_back({0, 0, SYS_MyFxu1S});
        p.push_back({1, 1, SYS_MyFxu2});
        p.push_back({1, 1, SYS_MyFxu2S});
    }
    return p;
}

int effxxx_register_init(int n, const CacheKind& k)
{
    for (const FxuPlace& p : fxuPlaces()) {
        // fxuPlaces lists slots that are not there as well, so they are sorted out here.
        if (p.fxu < 0)
            continue;
        const FileRegionRow cell{"", 0, p.row};
        for (int i = 0; i < 99; i++)
            placeOne(n, cell, i, {p.fxu}, k, p.group);
    }
    return 0;
}

int effxxx_register_tly(int g, int i, const CacheKind& k)
{
    // The same 99 registers as effxxx_register_init, counted from 0 to 98.
    if (i < 0 || i > 98 || g < 0)
        return -1;
    if (dualLink()) {
        const int slot[4] = {SYS_MyFxu1, SYS_MyFxu2, SYS_MyFxu1S, SYS_MyFxu2S};
        // Groups above 3 share the last row, but the cache is still asked for the group as
        // reported.
        const int row = g > 3 ? 3 : g;
        if (slot[row] >= 0)
            placeOnRegisterLists({"", 0, row}, i, {slot[row]}, k, g);
        return 0;
    }
    // Without dual link there are two rows: group 0 goes to the first and any other group to the
    // second.
    const int row = g == 0 ? 0 : 1;
    placeOnRegisterLists({"", 0, row}, i, slots(row == 0 ? std::initializer_list<int>{SYS_MyFxu1, SYS_MyFxu1S}
                                                          : std::initializer_list<int>{SYS_MyFxu2, SYS_MyFxu2S}),
                         k, g);
    return 0;
}

// One cell that is always there: the set-up kinds and the macro attachment.
void addFixed(int n, int main, int sub, int device, const char* name)
{
    // No look at the cache: the cell is added without an existence test, and index and lock stay
    // 0.
    RegisterFileInfo info{};
    info.main = main;
    info.sub = sub;
    info.device = device;
    qlx_strncpy(info.name, name, sizeof info.name);
    cell_add(n, &info, "");
}

bool hasFormatConverter(int d)
{
    // A number past the switchers in use or an empty device record counts as no converter, so
    // callers may pass any number from 0 up.
    const DeviceRecord* r = d < SYS_MySwrMax ? DEV_MySwr[d] : nullptr;
    return r && (r->model_type == 64 || r->model_type == 128 || r->model_type == 256);
}

}  // namespace

// ---------------------------------------------------------------- fills

int setup_register_init(int n)
{
    for (int d = 0; d < SYS_MySwrMax && d < 8; d++) {
        addFixed(n, 0, d, d, "SETUP");
        if (hasFormatConverter(d) && !dualLink()) {
            // The converter's sub follows those of the switchers, while the device stays that of
            // its switcher: with two switchers, switcher 0 has its converter at sub 2 and switcher
            // 1 at sub 3.
            addFixed(n, 0, SYS_MySwrMax + d, d, "SETUP");
            // 13 characters, "FC" and the end mark fill the 16 bytes exactly.
            snprintf(FC_SwrName[d], sizeof FC_SwrName[d], "%.13sFC", DEV_MySwr[d]->name);
        }
    }
    for (int f = 0; f < SYS_MyFxuMax && f < 8; f++)
        addFixed(n, 1, f, f, "SETUP");
    // Columns 2 to 7 get a cell just where the region group has one. This reads RegionGrp, which
    // must therefore already be the group of the page being filled.
    for (int m = 2; m < 8; m++)
        for (int s = 0; s < 12; s++)
            if (PaneRegion_GetGrpID(RegionGrp, m, s) != 0)
                addFixed(n, m, s, 0, "SETUP");
    return 0;
}

int initstat_register_init(int n)
{
    for (int d = 0; d < SYS_MySwrMax && d < 8; d++)
        addFixed(n, 0, d, d, "INITSTAT");
    for (int f = 0; f < SYS_MyFxuMax && f < 8; f++)
        addFixed(n, 1, f, f, "INITSTAT");
    addFixed(n, 2, 0, 0, "INITSTAT");
    return 0;
}

int keymem_register_init(int n)
{
    for (int d = 0; d < SYS_MySwrMax && d < 8; d++)
        addFixed(n, 0, d, d, "KEYMEM");
    return 0;
}

int vprocmem_register_init(int n)
{
    for (int d = 0; d < SYS_MySwrMax && d < 8; d++)
        addFixed(n, 0, d, d, "VPROCMEM");
    return 0;
}

int effect_register_init(int n)
{
    fillTable(n, EffectCell, 40, 99, kEffect, effectRegionDevices);
    return 0;
}

int eff100_register_init(int n) { return effxxx_register_init(n, kEff100); }
int eff200_register_init(int n) { return effxxx_register_init(n, kEff200); }
int eff300_register_init(int n) { return effxxx_register_init(n, kEff300); }

int effect_ex_register_init(int n)
{
    // The 13 rows are the 12 Dev rows and "P-Bus"; the empty last row is not reached. The regions
    // 24 to 36 are those that effect_ex_register_tly accepts.
    for (int k = 0; k < 13; k++)
        for (int i = 0; i < 250; i++)
            placeOne(n, Effect_ex_Cmd[k], i, {0}, kEffect, 24 + k);
    return 0;
}

int snapshot_register_init(int n)
{
    fillTable(n, SnapshotCell, 26, 99, kSnapshot, effectRegionDevices);
    return 0;
}

int wipess_register_init(int n)
{
    fillTable(n, WipeSSCell, 8, 10, kWipeSS, switcherDevices);
    return 0;
}

int fxuss_register_init(int n)
{
    fillTable(n, FXUSSCell, 8, 10, kFXUSS, switcherDevices);
    return 0;
}

int keyss_register_init(int n)
{
    fillTable(n, KeySSCell, 16, 4, kKeySS, switcherDevices);
    return 0;
}

namespace {
// Shotbox and macro registers have one region, so their change functions pass region 0 whatever
// the notice says.
const FileRegionRow kPanelRegion[1] = {{"PNL", 0, 0}};
}  // namespace

int shotbox_register_init(int n)
{
    fillTable(n, kPanelRegion, 1, 99, kShotbox, panelDevice);
    return 0;
}

int macro_register_init(int n)
{
    fillTable(n, kPanelRegion, 1, 250, kMacro, panelDevice);
    return 0;
}

int macroatc_register_init(int n)
{
    addFixed(n, 0, 0, 0, "MACROATC");
    return 0;
}

// ---------------------------------------------------------------- change functions

namespace {
// One register's notice for region r of a table of rows regions over count registers: -1 for
// a region or register outside it.
int notice(const FileRegionRow* cells, int rows, int count, int r, int i, const Devices& devices, const CacheKind& k)
{
    // Checked before cells[r] is read. Register 99 of a table with 99 registers is already
    // outside, since the count starts at 0.
    if (r < 0 || r >= rows || i < 0 || i >= count)
        return -1;
    placeOnRegisterLists(cells[r], i, devices, k, r);
    return 0;
}
}  // namespace


// The devices are worked out before notice checks r. That does no harm, because
// effectRegionDevices reads no table and returns a list for any number.
int effect_register_tly(int r, int i) { return notice(EffectCell, 40, 250, r, i, effectRegionDevices(r), kEffect); }

int eff100_register_tly(int g, int i) { return effxxx_register_tly(g, i, kEff100); }
int eff200_register_tly(int g, int i) { return effxxx_register_tly(g, i, kEff200); }
int eff300_register_tly(int g, int i) { return effxxx_register_tly(g, i, kEff300); }

int effect_ex_register_tly(int r, int i)
{
    if (r < 24 || r > 36 || i < 0 || i >= 250)
        return -1;
    // The table starts at region 24, so region 36 reads row 12, while the cache is still asked
    // with r itself.
    placeOnRegisterLists(Effect_ex_Cmd[r - 24], i, {0}, kEffect, r);
    return 0;
}

int snapshot_register_tly(int r, int i) { return notice(SnapshotCell, 26, 99, r, i, effectRegionDevices(r), kSnapshot); }
int wipess_register_tly(int r, int i) { return notice(WipeSSCell, 8, 10, r, i, switchers(), kWipeSS); }
int fxuss_register_tly(int r, int i) { return notice(FXUSSCell, 8, 10, r, i, switchers(), kFXUSS); }
int keyss_register_tly(int r, int i) { return notice(KeySSCell, 16, 4, r, i, switchers(), kKeySS); }

// The shotbox and macro notices name no region: the panel's one cell.
int shotbox_register_tly(int, int i) { return notice(kPanelRegion, 1, 99, 0, i, {0}, kShotbox); }
int macro_register_tly(int, int i) { return notice(kPanelRegion, 1, 250, 0, i, {0}, kMacro); }

int FileDir_LeavePowerOn(int dev, char* dir, char* dirHdd)
{
    // Moves a list off "PWON_LD" on the HDD; other devices keep their directory. Both buffers must
    // hold 16 bytes, and both change together so that the remembered HDD directory does not bring
    // the old one back.
    if (dev == FDEV_HDD && strcmp(dir, "PWON_LD") == 0) {
        qlx_strncpy(dir, "SYSTEM", 16);
        qlx_strncpy(dirHdd, "SYSTEM", 16);
    }
    return 0;
}

int load_btn_grayout(int item)
{
    // An item outside 0 to 12, such as the -1 that memberCreate leaves behind, counts as not
    // locked and frees both arrows.
    const bool locked = item >= 0 && item < 13 && GL_FileLock[item];
    int a2b = 0, b2a = 0;
    // A lock stops transfers into the registers, so the arrow pointing at the Register list is
    // greyed: with Register in A that is B to A. With Register on both sides the first test wins
    // and A to B stays usable.
    if (locked && DevA == FDEV_REGISTER)
        b2a = 1;
    else if (locked && DevB == FDEV_REGISTER)
        a2b = 1;
    BT_SetDisable(5, a2b);
    BT_SetDisable(6, b2a);
    return 0;
}

// ---------------------------------------------------------------- the members

namespace {

// Functions and not constants, because the group depends on the FXU model and the dual link at the
// time the page opens.
int gEffect() { return model5() ? 7 : 28; }
// Dual link is tested first and so wins over the FXU model: with both, the group is 36 and not 9.
int gEff100() { return dualLink() ? 36 : model5() ? 9 : 8; }
int gEff200() { return dualLink() ? 37 : model5() ? 11 : 10; }
int gEff300() { return dualLink() ? 38 : 12; }
int gSnapshot() { return model5() ? 16 : 29; }
// Wraps a fixed number in a function, so that it fits the same table column as gEffect and the
// others that choose their group.
template <int G>
int fixedGroup() { return G; }

// The dual list page's register change function of each category (null: none).
int (*const kRegisterTally[FILE_CAT_COUNT])(int, int) = {
    nullptr,           nullptr,           nullptr,              nullptr,
    effect_register_tly, eff100_register_tly, eff200_register_tly, eff300_register_tly,
    effect_ex_register_tly, snapshot_register_tly, wipess_register_tly, fxuss_register_tly,
    keyss_register_tly, shotbox_register_tly, macro_register_tly,  nullptr,
};

}  // namespace

// Rows are found by FILE_CAT number, and kRegisterTally is read with the same number, so both
// tables must keep the same order. The first number is the kind compared with a register notice,
// -1 where no notice applies; the second is the index into GL_FileLock, which several effect
// categories share.
const FileCategoryRow FileCategories[FILE_CAT_COUNT] = {
    {fixedGroup<0>, setup_register_init, -1, 0, STEPS_SETUP, false},
    {fixedGroup<1>, initstat_register_init, -1, 1, STEPS_SETUP, false},
    {fixedGroup<2>, keymem_register_init, -1, 2, STEPS_SETUP, false},
    {fixedGroup<3>, vprocmem_register_init, -1, 3, STEPS_SETUP, false},
    {gEffect, effect_register_init, 0, 4, STEPS_REGISTER, true},
    {gEff100, eff100_register_init, 1, 4, STEPS_REGISTER, false},
    {gEff200, eff200_register_init, 2, 4, STEPS_REGISTER, false},
    {gEff300, eff300_register_init, 3, 4, STEPS_REGISTER, false},
    {fixedGroup<35>, effect_ex_register_init, 0, 4, STEPS_REGISTER, false},
    {gSnapshot, snapshot_register_init, 4, 5, STEPS_REGISTER, true},
    {fixedGroup<30>, wipess_register_init, 5, 6, STEPS_REGISTER, false},
    {fixedGroup<31>, fxuss_register_init, 6, 7, STEPS_REGISTER, false},
    {fixedGroup<19>, keyss_register_init, 7, 8, STEPS_REGISTER, false},
    {fixedGroup<20>, shotbox_register_init, 8, 9, STEPS_REGISTER, false},
    {fixedGroup<21>, macro_register_init, 9, 10, STEPS_REGISTER, false},
    {fixedGroup<22>, macroatc_register_init, -1, 11, STEPS_LIST, false},
};

namespace {

using Member = FileCategoryRow;
const Member* const kMembers = FileCategories;

int gShownLock = -1;  // the lock flag the arrows were greyed for

void grey(const Member& m)
{
    load_btn_grayout(m.lock);
    // Remembered so that the tick greys the arrows again just when the flag has changed, not on
    // each pass.
    gShownLock = GL_FileLock[m.lock];
    // The File Edit pages come with their own pages; until one is there its button stays grey.
    const bool edit = KW4_CALL(Page_SearchHook, nullptr, GL_NowPage | 1) != nullptr;
    BT_SetDisable(7, !edit);
    BT_SetDisable(8, !edit);
}

int memberCreate(int idx, int on)
{
    const Member& m = kMembers[idx];
    if (!on) {
        // Leaving empties both lists, ends the reports that opening switched on for register
        // categories, and clears the lock item.
        cell_removeall(0);
        cell_removeall(1);
        if (m.steps == STEPS_REGISTER)
            Register_StatusReport(0);
        FileLoadLockItem = -1;
        return 1;
    }
    if (m.steps == STEPS_SETUP) {
        // Has to come before list_init, so that the lists open on the replaced directory.
        FileDir_LeavePowerOn(DevA, DirA, DirA_HDD);
        FileDir_LeavePowerOn(DevB, DirB, DirB_HDD);
    }
    if (m.steps == STEPS_REGISTER)
        Register_StatusReport(1);
    // Must come before the steps below: the default selection and the button area take this value,
    // and setup_register_init reads RegionGrp itself.
    RegionGrp = m.group();
    if (m.defaultSelection)
        PaneRegion_SetDefaultSelected(RegionGrp);
    // The fill and the lock item are in place before list_init opens the two lists.
    RegisterInitFunc = m.fill;
    FileLoadLockItem = m.lock;
    BA_SetRegionGrp(RegionGrp);
    list_init(0);
    list_init(1);
    dual_init();
    // Comes after the lists are set up, since the arrows depend on DevA and DevB.
    grey(m);
    if (m.steps == STEPS_REGISTER)
        bkgdfiletransfer_progressbar_restore();
    return 0;
}


// FileDual_Proc calls regrey without arguments, so the number of the page has to be kept here for
// greyCurrent.
int gCurrent = 0;  // the member on screen
void greyCurrent() { grey(kMembers[gCurrent]); }

int memberProc(int idx, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    const Member& m = kMembers[idx];
    // Set before any call of FileDual_Proc, which may call greyCurrent.
    gCurrent = idx;
    switch (type) {
    case MSG_TICK:
        FileDual_Proc({dual_a2b_sel, dual_b2a_sel, greyCurrent}, type, ax, bx, cx, dx);
        // A lock that arrives while the page is shown greys the load arrow at once.
        if (GL_FileLock[m.lock] != gShownLock)
            grey(m);
        break;
    case LMSG_REGISTER:
        // ax is the kind of register, bx its region or group and cx its index. Notices of another
        // kind are dropped, as the same numbers would mean other cells there. Effect and Effect_ex
        // share kind 0 and differ by the region range they accept.
        if (kRegisterTally[idx] && (int)ax == m.kind)
            kRegisterTally[idx]((int)bx, (int)cx);
        break;
    default: return FileDual_Proc({dual_a2b_sel, dual_b2a_sel, greyCurrent}, type, ax, bx, cx, dx);
    }
    return 0;
}

// Goes through ops, so a page that shares these buttons can start a transfer of its own.
bool a2b(const char*, const FileDualOps& ops)
{
    ops.a2b();
    return true;
}
bool b2a(const char*, const FileDualOps& ops)
{
    ops.b2a();
    return true;
}

using routes::EXACT;
using routes::call;
// The buttons of the two lists, the arrows through the page's own transfers.
const routes::Route<bool (*)(const char* rest, const FileDualOps& ops)> kDualButtons[] = {
    FILE_DUAL_PICK_ROUTES(FILE_CMD),
    {FILE_CMD "Detail A", EXACT, call<dual_detailA_sel>},
    {FILE_CMD "Detail B", EXACT, call<dual_detailB_sel>},
    {FILE_CMD "L to R", EXACT, a2b},
    {FILE_CMD "R to L", EXACT, b2a},
};

}  // namespace

int FileDual_Proc(const FileDualOps& ops, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // Shared by pages with two lists: what differs between them comes in through ops. In the list
    // and knob messages 1 stands for list A and 2 for list B, while the functions with a list
    // argument count from 0.
    switch (type) {
    case MSG_TICK:
        if (FromToA_Redraw)
            dual_fromtoA_redraw();
        if (FromToB_Redraw)
            dual_fromtoB_redraw();
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            dual_listA_sel((int)bx);
        else if (ax == 2)
            dual_listB_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            dual_knob_listA((int)bx);
        else if (ax == 2)
            dual_knob_listB((int)bx);
        else if (ax == 3)
            dual_knob_num((int)bx);
        break;
    case LMSG_LISTFLASH:
        // Turns 1 and 2 into list 0 and 1; other values are ignored.
        if (ax == 1 || ax == 2)
            dual_list_all((int)ax - 1);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kDualButtons, ax, ops); break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, reason = (int)bx;
        // rc starts at -1, so a pane that belongs to neither list leads to no refill.
        int list = -1, rc = -1;
        // The test for a nonzero pane is needed because 0 also marks a closed pane: a message with
        // pane 0 would otherwise match it. The id is cleared after the change function has run, so
        // a second quit of the same pane does nothing.
        if (pane && pane == DevA_PaneID)
            rc = dual_devA_change(reason), list = 0, DevA_PaneID = 0;
        else if (pane && pane == DevB_PaneID)
            rc = dual_devB_change(reason), list = 1, DevB_PaneID = 0;
        else if (pane && pane == DirA_PaneID)
            rc = dual_dirA_change(reason), list = 0, DirA_PaneID = 0;
        else if (pane && pane == DirB_PaneID)
            rc = dual_dirB_change(reason), list = 1, DirB_PaneID = 0;
        // A result of 0 means that the device or directory has changed. A page with its own refill
        // does the whole job there, so neither list_init nor regrey runs for it.
        if (list >= 0 && rc == 0 && ops.refill) {
            ops.refill(list);
        } else if (list >= 0 && rc == 0) {
            list_init(list);
            dual_init();
            // A new device may put Register on the other side, which changes the arrow that a lock
            // greys.
            if (ops.regrey)
                ops.regrey();
        }
        break;
    }
    case LMSG_PANEREGION:
        // The region selection is common to both lists, so both are set again.
        list_setalldata(0);
        list_setalldata(1);
        break;
    case LMSG_FILESTATUS:
        // A result belongs to a list by its find number. Zero is ruled out first, as it would
        // match a list that has no find running. A result of an older find matches neither and is
        // dropped.
        if (ax == FREQ_FIND && bx && (int)bx == FileFindIDA)
            find_tly((const char*)cx, (const char*)dx, 0);
        else if (ax == FREQ_FIND && bx && (int)bx == FileFindIDB)
            find_tly((const char*)cx, (const char*)dx, 1);
        break;
    default: break;
    }
    return 0;
}

// The page table needs functions without a category argument, so each category gets its own pair
// with the number built in.
#define FILE_MEMBER(name, idx)                                                                         \
    int pc_file_##name##_create(int on) { return memberCreate(idx, on); }                              \
    int pc_file_##name##_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)                   \
    {                                                                                                  \
        return memberProc(idx, type, ax, bx, cx, dx);                                                  \
    }                                                                                                  \
    ProcDef pc_file_##name = {pc_file_##name##_proc, pc_file_##name##_create};
#define FILE_MEMBER_OF(name, ...) FILE_MEMBER(name, FILE_CAT_##name)
// The same list makes the page rows in PageRows_File. A category added to it also needs its row in
// FileCategories and its entry in kRegisterTally, at the position of its FILE_CAT number.
FILE_CATEGORIES(FILE_MEMBER_OF)
#undef FILE_MEMBER_OF
#undef FILE_MEMBER

// ---------------------------------------------------------------- shared with the All page

std::vector<int> FileRegion_EffectDevices(int region) { return effectRegionDevices(region); }
// Copies into the public type, because FxuPlace is private to this file. Slots that are not there
// stay in the result with a negative number, so the caller has to skip them.
std::vector<FileFxuPlace> FileRegion_FxuPlaces()
{
    std::vector<FileFxuPlace> out;
    for (const FxuPlace& p : fxuPlaces())
        out.push_back({p.group, p.row, p.fxu});
    return out;
}
int FileRegion_HasFormatConverter(int swr) { return hasFormatConverter(swr) ? 1 : 0; }
// These ask again on each call, so the All page gets the same group as the category page under the
// current FXU model and dual link.
int FileGroup_Effect() { return gEffect(); }
int FileGroup_Eff100() { return gEff100(); }
int FileGroup_Eff200() { return gEff200(); }
int FileGroup_Eff300() { return gEff300(); }
int FileGroup_Snapshot() { return gSnapshot(); }

// ---------------------------------------------------------------- page rows

#define FILE_DUAL_ROW(pc, id, menu, vfTab, hf, hfTab, name, edit)                                          \
    PAGE_LIST_ROW(id, PAGE_NAMES("File", menu, name), PAGE_FRAME(base_file_main, 0, vf_file, vfTab, hf, hfTab), \
        ls_file_dual, bt_file_dual, nb_file_dual, pc_file_##pc),

// Starts with one row per category, made from the list that also makes the page functions, so each
// row finds its pc_file_ entry. The end row must stay last.
const PageRecord PageRows_File[] = {
    FILE_CATEGORIES(FILE_DUAL_ROW)

    // The group top pages while a transfer runs: the M/E groups' Misc pages and the
    // frame-memory top pages, then those of the other groups.
    FILE_INHIBIT_ROW(0x11700000, "M/E-1", "Misc"),
    FILE_INHIBIT_ROW(0x12700000, "M/E-2", "Misc"),
    FILE_INHIBIT_ROW(0x13700000, "M/E-3", "Misc"),
    FILE_INHIBIT_ROW(0x14700000, "PGM/PST", "Misc"),
    FILE_INHIBIT_ROW(0x15700000, "M/E-1", "Misc"),
    FILE_INHIBIT_ROW(0x16700000, "M/E-2", "Misc"),
    FILE_INHIBIT_ROW(0x17700000, "M/E-3", "Misc"),
    FILE_INHIBIT_ROW(0x18700000, "PGM/PST", "Misc"),
    FILE_INHIBIT_ROW(0x21100000, "Frame Memory", "Recall"),
    FILE_INHIBIT_ROW(0x21200000, "Frame Memory", "Edit"),
    FILE_INHIBIT_ROW(0x21300000, "Frame Memory", "Reposition / Lock"),
    FILE_INHIBIT_ROW(0x21400000, "Frame Memory", "File"),
    FILE_INHIBIT_ROW(0x21500000, "Frame Memory", "Animation"),
    FILE_INHIBIT_ROW(0x21600001, "Frame Memory", "External HDD"),
    FILE_INHIBIT_ROW(0x25100000, "Frame Memory", "Still"),
    FILE_INHIBIT_ROW(0x25200000, "Frame Memory", "Clip"),
    FILE_INHIBIT_ROW(0x25300000, "Frame Memory", "Reposition/Lock"),
    FILE_INHIBIT_ROW(0x25400000, "Frame Memory", "File"),
    FILE_INHIBIT_ROW(0x25500000, "Frame Memory", "Folder"),
    FILE_INHIBIT_ROW(0x25600001, "Frame Memory", "External Device"),
    FILE_INHIBIT_ROW(0x31100000, "Copy/Swap"),
    FILE_INHIBIT_ROW(0x54100000, "Macro", "Register"),
    FILE_INHIBIT_ROW(0x54200000, "Macro", "Attachment"),
    FILE_INHIBIT_ROW(0x54300000, "Macro", "Menu Macro Register"),
    FILE_INHIBIT_ROW(0x54400000, "Macro", "Timeline"),
    FILE_INHIBIT_ROW(0x63100000, "Snapshot", "Master Snapshot"),
    FILE_INHIBIT_ROW(0x63200000, "Snapshot", "Snapshot"),
    FILE_INHIBIT_ROW(0x63300000, "Snapshot", "Wipe Snapshot"),
    FILE_INHIBIT_ROW(0x63400000, "Snapshot", "FXU Snapshot"),
    FILE_INHIBIT_ROW(0x63500000, "Snapshot", "Key Snapshot"),
    FILE_INHIBIT_ROW(0x64100000, "Shotbox", "Register"),
    FILE_INHIBIT_ROW(0x71100000, "File", FILE_SETUP_MENU),
    FILE_INHIBIT_ROW(0x71200000, "File", "Effect"),
    FILE_INHIBIT_ROW(0x71300000, "File", "Snapshot"),
    FILE_INHIBIT_ROW(0x71400000, "File", FILE_SHOTBOX_MENU),
    FILE_INHIBIT_ROW(0x71500000, "File", "Frame Memory"),
    FILE_INHIBIT_ROW(0x71600000, "File", "All, External File"),
    FILE_INHIBIT_ROW(0x71700000, "File", "Configure"),
    FILE_INHIBIT_ROW(0x74100000, "Diag", "Error Info"),
    FILE_INHIBIT_ROW(0x74200000, "Diag", "Online Manual"),
    FILE_INHIBIT_ROW(0x74300000, "Diag", "System Info"),
    PAGE_ROWS_END,
};
#undef FILE_DUAL_ROW
