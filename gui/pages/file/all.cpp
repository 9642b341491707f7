// The All page: whole data categories saved, loaded and copied at once, with CLR Before Load,
// continuous mode and the drop-folder All Save and All Load of the FTP area.
#include "pages/file/all.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/globals.h"
#include "services/fmdataport.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/file/all_fmem.h"
#include "pages/file/category.h"
#include "pages/file/file_frame.h"
#include "pages/file/transfer.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/pagegroups.h"
#include "services/dropdirs.h"
#include "services/mmregs.h"
#include "services/regcache.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Moves whole categories of registers between the panel, disk devices and the drop folder. A save
// or copy removes the target directories, queues one node per file or directory in FileXferList
// and starts the list. A load first starts one find per category; each path found adds a node,
// each finished find lowers AllLoadCount, and the last one leads to the transfer. A load from the
// page then waits in loadWait, while a drop load starts its list directly and ends in a result
// file. FileXferList and RegionGrp are shared by these operations, so a new one is refused while a
// list exists.
enum { LOG_MODULE = 20, FIND_PATH_MAX = 255, ALL_GROUP = 41 };

// AllDev and AllDir serve saves and loads; the A and B pairs are the source and target of a copy.
// direction() fills them from the page's choice before the question is asked.
int AllDev = FDEV_HDD, AllDevA = FDEV_HDD, AllDevB = FDEV_HDD;
char AllDir[16] = "SYSTEM", AllDirA[16] = "SYSTEM", AllDirB[16] = "SYSTEM";
// ALLSelectOnOff is worked out by all_buttons() from the table. All_ClearBeforeLoad_Tmp keeps the
// operator's choice while a drop load runs with clearing switched off.
int ALLSelectOnOff = 1, FMEM_SelectOnOff = 0, All_ClearBeforeLoad = 0, All_ClearBeforeLoad_Tmp = 0;
// An id of 0 means that the question is not open; paneQuit compares the closing pane with these.
int AllSave_PaneID = 0, AllLoad_PaneID = 0, AllCopy_PaneID = 0, AllLoadCount_PaneID = 0;
// AllLoad_DelTimeout is the remaining wait in milliseconds, with 0 for no wait. AllLoad_Deleting
// is 1 while the processors are busy and the time stands still.
int AllLoad_DelTimeout = 0, AllLoad_Deleting = 0;

// The row number is the category's identity: kGroupOf, kClear, gFindDir, GL_FileLock and the
// ALL_CATEGORY lines use the same index, so a new row needs its place in each of them. The name is
// also the directory that removeCategory deletes.
AllCategory AllTbl[ALL_CATEGORIES + 1] = {
    {"SETUP", 1, all_setup_save, all_setup_load, all_setup_copy},
    {"INITSTAT", 1, all_initstat_save, all_initstat_load, all_initstat_copy},
    {"KEYMEM", 1, all_keymem_save, all_keymem_load, all_keymem_copy},
    {"VPROCMEM", 1, all_vprocmem_save, all_vprocmem_load, all_vprocmem_copy},
    {"EFFECT", 1, all_effect_save, all_effect_load, all_effect_copy},
    {"SNAPSHOT", 1, all_snapshot_save, all_snapshot_load, all_snapshot_copy},
    {"WSNAP", 1, all_wipess_save, all_wipess_load, all_wipess_copy},
    {"DSNAP", 1, all_fxuss_save, all_fxuss_load, all_fxuss_copy},
    {"KSNAP", 1, all_keyss_save, all_keyss_load, all_keyss_copy},
    {"SHOTBOX", 1, all_shotbox_save, all_shotbox_load, all_shotbox_copy},
    {"MACRO", 1, all_macro_save, all_macro_load, all_macro_copy},
    {"MACROATC", 1, all_macroatc_save, all_macroatc_load, all_macroatc_copy},
    {"MENUMACRO", 1, all_m_macro_save, all_m_macro_load, all_m_macro_copy},
    {nullptr, 0, nullptr, nullptr, nullptr},
};
const int AllButtonId[ALL_CATEGORIES] = {17, 18, 19, 20, 33, 34, 35, 36, 37, 49, 50, 51, 52};

namespace {

// ---------------------------------------------------------------- state of a load

// Names of the drop load that were refused, for its result file.
std::vector<std::string> gRefused;
// Set while a drop-folder load (AllDev 5) searches: its finds end in the result callback.
bool gDropLoad = false;
// Makes loadWait ignore one tick after the countdown has been set.
bool gWaitFresh = false;
// Set from the start of a drop list to its end callback, which the engine may call again.
bool gDropSaveList = false, gDropLoadList = false;
// Room for 31 marks and the end mark, which is the limit that showCount keeps to.
char gProgress[32];

bool model5() { return GL_FxuModel[0] == 5; }
bool dualLink() { return isDualProc_DualLink() != 0; }
// Accepts the devices from FDEV_HDD to FDEV_NETWORK. The drop folder is checked separately by the
// functions that allow it.
bool diskDevice(int dev) { return dev >= FDEV_HDD && dev <= FDEV_NETWORK; }

void flush()
{
    // The removals must leave before the transfers are queued behind them.
    for (int i = 0; i < 100; i++) {
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
}

// The removal of a category directory of a device. Every component is one checked name under
// the device's root and the path ends in "/", so a removal never reaches a parent.
bool removeCategory(int dev, const char* dir, const char* category)
{
    char path[XFER_PATH];
    if (FileName_DirPath(dev, dir, category, path, sizeof path) != 0)
        return false;
    return File_ExecRmdir(path, nullptr, 0) > 0;
}

// ---------------------------------------------------------------- saves

RegisterFileInfo record(int index, int main, int sub, int device, const char* name)
{
    // Fields not named here are zero, and a null name becomes an empty text.
    RegisterFileInfo info{};
    info.index = index;
    info.main = main;
    info.sub = sub;
    info.device = device;
    qlx_strncpy(info.name, name ? name : "", sizeof info.name);
    return info;
}

// Pairs the name and existence lookups of one kind of register, so that saveTable and saveFxuRange
// work for every kind. Both functions take the region first and the register second.
struct CacheNames {
    char* (*name)(int, int);
    int (*exist)(int, int);
};
const CacheNames cEffect{Register_Name_Effect, Register_Exist_Effect};
const CacheNames cEff100{Register_Name_Eff100, Register_Exist_Eff100};
const CacheNames cEff200{Register_Name_Eff200, Register_Exist_Eff200};
const CacheNames cEff300{Register_Name_Eff300, Register_Exist_Eff300};
const CacheNames cSnapshot{Register_Name_Snapshot, Register_Exist_Snapshot};
const CacheNames cWipeSS{Register_Name_WipeSS, Register_Exist_WipeSS};
const CacheNames cFXUSS{Register_Name_FXUSS, Register_Exist_FXUSS};
const CacheNames cKeySS{Register_Name_KeySS, Register_Exist_KeySS};
const CacheNames cShotbox{Register_Name_Shotbox, Register_Exist_Shotbox};
const CacheNames cMacro{Register_Name_Macro, Register_Exist_Macro};

// The device numbers of the present switchers, at most eight.
std::vector<int> switchers()
{
    std::vector<int> d;
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        d.push_back(i);
    return d;
}

// Every existing register of a region table over registers first .. last, once a device.
void saveTable(const FileRegionRow* cells, int rows, int first, int last, const CacheNames& k,
               std::vector<int> (*devices)(int region))
{
    // Adds one node for each existing register and each device of its region: a register of a
    // region with two devices gives two nodes. The caller sets RegionGrp beforehand, because
    // all_save_addxfer reads it.
    for (int r = 0; r < rows; r++) {
        const std::vector<int> devs = devices(r);
        for (int i = first; i <= last; i++) {
            if (k.exist(r, i) != 1)
                continue;
            for (int d : devs) {
                const RegisterFileInfo info = record(i, cells[r].main, cells[r].sub, d, k.name(r, i));
                all_save_addxfer(&info);
            }
        }
    }
}

std::vector<int> onSwitchers(int) { return switchers(); }
// Registers kept in the panel are saved once, as device 0.
std::vector<int> onPanel(int) { return {0}; }

void saveFxuRange(const CacheNames& k)
{
    for (const FileFxuPlace& p : FileRegion_FxuPlaces()) {
        // A place with a negative FXU number is not present and gives no nodes.
        if (p.fxu < 0)
            continue;
        for (int i = 0; i < 99; i++)
            if (k.exist(p.group, i) == 1) {
                // The lookup goes by the place's group, but the file is described by its row and
                // its FXU number.
                const RegisterFileInfo info = record(i, 0, p.row, p.fxu, k.name(p.group, i));
                all_save_addxfer(&info);
            }
    }
}

// A table of one row lets the panel-wide registers go through saveTable as well.
const FileRegionRow kPanelCell[1] = {{"PNL", 0, 0}};

// ---------------------------------------------------------------- loads

// One parse of a found path: its group and the register indexes it accepts.
struct Parse {
    // Both ends of the index range belong to it.
    int group, first, last;
};

// The parses of a category for the FXU model and link mode in force.
std::vector<Parse> parsesOf(int category)
{
    // The ranges mirror what the save functions write. Effects need several parses because their
    // files belong to different groups, and registers 99 to 249 have a group of their own.
    switch (category) {
    case 0: return {{0, 0, 0}};
    case 1: return {{1, 0, 0}};
    case 2: return {{2, 0, 0}};
    case 3: return {{3, 0, 0}};
    case 4: {
        std::vector<Parse> p = {{FileGroup_Effect(), 0, 98}, {35, 99, 249}, {FileGroup_Eff100(), 0, 98},
                                {FileGroup_Eff200(), 0, 98}};
        // The same condition guards the save, so on this model the last group is neither written
        // nor read.
        if (!model5())
            p.push_back({FileGroup_Eff300(), 0, 98});
        return p;
    }
    case 5: return {{FileGroup_Snapshot(), 0, 98}};
    case 6: return {{30, 0, 9}};
    case 7: return {{31, 0, 9}};
    case 8: return {{19, 0, 3}};
    case 9: return {{20, 0, 98}};
    case 10: return {{21, 0, 249}};
    case 11: return {{22, 0, 0}};
    case 12: return {{33, 0, 98}};
    default: return {};
    }
}

// The values -1 and -2 are no groups; they mark the two categories whose group has to be asked for
// when it is needed.
const int kGroupOf[ALL_CATEGORIES] = {0, 1, 2, 3, -1, -2, 30, 31, 19, 20, 21, 22, 33};
int groupOf(int category)
{
    const int g = kGroupOf[category];
    return g == -1 ? FileGroup_Effect() : g == -2 ? FileGroup_Snapshot() : g;
}

// A null entry means that CLR Before Load sends no command for the category. Menu Macro, the last
// row, is also null here but is cleared by its own call in findTly.
const char* const kClear[ALL_CATEGORIES] = {
    nullptr, nullptr, nullptr, nullptr,
    "put Register@All Delete@Effect@MP2#true",
    "put Register@All Delete@Snapshot@MP2#true",
    "put Register@All Delete@Wipe Snapshot@MP2#true",
    "put Register@All Delete@FXU Wipe Snapshot@MP2#true",
    "put Register@All Delete@Key Snapshot#true",
    "put Register@All Delete@Shotbox#true",
    "put Register@All Delete@Macro#true",
    nullptr, nullptr,
};

// The find directory of each running find, so that a found path is taken only below it.
std::string gFindDir[ALL_CATEGORIES];

// Each refusal is logged, and in a drop load it is also kept for the result file.
void refuseFound(const char* path, const char* why)
{
    Log_Output(3, LOG_MODULE, "All Load: %s skipped (%s)", path, why);
    if (AllDev == FDEV_FTP) {
        std::string shown(path);
        // Line breaks become '?' and long paths are cut after 200 characters, so that one refusal
        // stays one line of the result file.
        for (char& c : shown)
            if (c == '\n' || c == '\r')
                c = '?';
        if (shown.size() > 200)
            shown = shown.substr(0, 200) + "...";
        gRefused.push_back(shown + ": skipped (" + why + ")");
    }
}

// A found path goes into a node only as one clean path below the directory searched.
bool foundOk(int category, const char* path)
{
    const std::string& dir = gFindDir[category];
    // These characters are refused before anything else, so the later tests see a path of a single
    // line.
    if (strchr(path, ',') || strchr(path, '\n') || strchr(path, '\r')) {
        refuseFound(path, "name");
        return false;
    }
    if (strstr(path, "/../") || strstr(path, "/./") || strstr(path, "//")) {
        refuseFound(path, "path");
        return false;
    }
    // The stored directory starts with the seven characters of "MYHOST:", which a found path does
    // not have, so the comparison skips them. For "MYHOST:/a/b/" a path has to begin with "/a/b/".
    // A directory shorter than eight characters has nothing left to compare and is refused.
    if (dir.size() < 8 || strncmp(path, dir.c_str() + 7, dir.size() - 7) != 0) {
        refuseFound(path, "outside");
        return false;
    }
    const char* base = strrchr(path, '/');
    if (base && strncmp(base + 1, "..", 2) == 0) {
        refuseFound(path, "name");
        return false;
    }
    // loadNode puts the seven characters of "MYHOST:" in front, and the result must still fit into
    // XFER_PATH with its end mark.
    if (strlen(path) + 7 > XFER_PATH - 1) {
        refuseFound(path, "too long");
        return false;
    }
    return true;
}

void loadFound(int category, const char* path)
{
    if (!foundOk(category, path))
        return;
    // The path is tried against each parse of the category, and the index range decides between
    // them: an effect with index 120 fits only the range 99 to 249. A path that no parse accepts
    // adds no node and is not reported.
    for (const Parse& p : parsesOf(category)) {
        // Each attempt gets a fresh copy, because name2info_grp takes a buffer it may write to.
        char copy[FIND_PATH_MAX + 1];
        qlx_strncpy(copy, path, sizeof copy);
        RegisterFileInfo info{};
        if (name2info_grp(copy, &info, p.group) != 0 || info.index < p.first || info.index > p.last)
            continue;
        // RegionGrp is switched to the parse's group while the node is built, and put back so that
        // the next parse and the other running finds are not affected.
        const int saved = RegionGrp;
        RegionGrp = p.group;
        if (category == 12)
            mm_all_load_addxfer(&info, path);
        else
            all_load_addxfer(&info, path);
        RegionGrp = saved;
    }
}

// The find calls this once per path and a last time with null. The last call clears the category
// if CLR Before Load is on and then counts the find as finished. The transfer starts later, so the
// clearing commands go out before the new data.
int findTly(int category, const char* path)
{
    if (path) {
        loadFound(category, path);
        return 0;
    }
    if (All_ClearBeforeLoad) {
        if (kClear[category])
            Net_SendCommand(kClear[category]);
        else if (category == 12)
            MM_Register_Data_All_Delete();
    }
    all_load_countdown();
    return 0;
}

int loadCategory(int category, FileCallback cb)
{
    // The group has to be set first, because all_load_setfindcmd takes the category's directory
    // name from RegionGrp.
    RegionGrp = groupOf(category);
    if (category == 0)
        PaneRegion_InitID(0);
    char dir[XFER_PATH];
    if (all_load_setfindcmd(dir, sizeof dir) != 0 || !dir[0])
        return -1;
    // Stored before the find starts, since foundOk checks the paths of that find against it.
    gFindDir[category] = dir;
    return File_ExecFind(dir, "*.*.*", cb, category) > 0 ? 0 : -1;
}

void showCount()
{
    // One mark stands for one find still running, limited to 31 so that the end mark fits into
    // gProgress.
    int n = AllLoadCount < 31 ? AllLoadCount : 31;
    if (n < 0)
        n = 0;
    memset(gProgress, '#', n);
    gProgress[n] = 0;
    PaneProgress_SetProg(AllLoadCount_PaneID, 0, gProgress);
}

void openLoadProgress() { all_load_progress_open(); }

// Starts the finds of every category chosen: the count of finds that started.
int startLoads(bool every)
{
    // Only finds that really started are counted, because only those report an end. A category
    // whose find fails to start would otherwise keep the countdown from reaching zero.
    AllLoadCount = 0;
    for (int i = 0; i < ALL_CATEGORIES; i++) {
        if (!every && !AllTbl[i].selected)
            continue;
        // This check is for the drop load only. A load from the page has its locked categories
        // taken out by all_file_load_lock beforehand.
        if (every && GL_FileLock[i]) {
            // A drop load keeps to the File Load Lock: the category is named in the result.
            gRefused.push_back(std::string(AllTbl[i].name) + ": skipped (File Load Lock)");
            continue;
        }
        if (AllTbl[i].load() == 0)
            AllLoadCount++;
    }
    return AllLoadCount;
}

// ---------------------------------------------------------------- the drop-folder results

std::string resultText()
{
    // Gives one line per node, in list order, with the result text stored in the node.
    std::string text;
    for (const XferNode* n = FileXferList; n; n = n->next)
        text += std::string(n->result) + "\n";
    return text;
}

void dropLoadEnd(const std::string& text)
{
    // The refused names follow the transfer results. The Import directory is removed only after
    // the result file has been written, and the operator's CLR Before Load setting is then
    // restored.
    std::string all = text;
    for (const std::string& r : gRefused)
        all += r + "\n";
    gRefused.clear();
    DropDirs_WriteResult("allload.res", all.c_str());
    File_ExecRmdir("MYHOST:/tmp/FTPIF/Import", nullptr, 0);
    All_ClearBeforeLoad = All_ClearBeforeLoad_Tmp;
}

// A load counts as running from its first find until the wait is over, and also while folder lists
// are being fetched. FileXferList alone would not show this, since it may still be empty during
// the finds.
bool loadSearching() { return AllLoadCount > 0 || AllLoad_DelTimeout > 0 || AllGettingFolderList; }

// End of a list of the page: the failures go to the error list, continuous mode goes on.
int allResult(int, int, const char* text, const char*)
{
    // A null text marks the end of the list; other calls report single nodes and are ignored here.
    if (!text)
        xferlist_result_display();
    return 0;
}

}  // namespace

// The pane's id is kept so that showCount can update it and the end of the wait can close it.
int all_load_progress_open()
{
    Log_Output(5, LOG_MODULE, "+ AllLoadCount = %d", AllLoadCount);
    AllLoadCount_PaneID = PaneProgress_Create("Load", "Preparing...", 0);
    showCount();
    return 0;
}

// ---------------------------------------------------------------- nodes

int all_save_addxfer(const RegisterFileInfo* info)
{
    // Returns -1 if the register side has no name, and -2 if the file side has none or the node
    // cannot be added. The save functions do not look at the result, so such a register is left
    // out and the rest goes on.
    char source[XFER_PATH], destination[XFER_PATH];
    if (info2name(info, source, FDEV_REGISTER, "", sizeof source) != 0)
        return -1;
    if (info2name(info, destination, AllDev, AllDir, sizeof destination) != 0)
        return -2;
    if (File_XferList_Add(&FileXferList, source, destination) != 0)
        return -2;
    // Group 0 is Setup; its nodes bring the version files along.
    if (RegionGrp == 0)
        FileXfer_AddVersionFiles(source, destination);
    return 0;
}

int mm_all_save_addxfer(const RegisterFileInfo* info)
{
    char source[XFER_PATH], destination[XFER_PATH];
    if (mm_info2name(info, source, FDEV_REGISTER, "", sizeof source) != 0)
        return -1;
    if (mm_info2name(info, destination, AllDev, AllDir, sizeof destination) != 0)
        return -2;
    return File_XferList_Add(&FileXferList, source, destination) == 0 ? 0 : -2;
}

namespace {
// Builds a node from a found file to its register. The function that names the register is passed
// in, since menu macros have their own.
int loadNode(const RegisterFileInfo* found, const char* path,
             int (*name)(const RegisterFileInfo*, char*, int, const char*, int))
{
    RegisterFileInfo info = *found;
    // Works on a copy, so that cutting the device number to its low byte does not change the
    // caller's record.
    info.device &= 0xFF;
    char destination[XFER_PATH];
    if (name(&info, destination, FDEV_REGISTER, "", sizeof destination) != 0)
        return -1;
    const std::string source = std::string("MYHOST:") + path;
    return File_XferList_Add(&FileXferList, source.c_str(), destination) == 0 ? 0 : -1;
}
}  // namespace

int all_load_addxfer(const RegisterFileInfo* info, const char* found) { return loadNode(info, found, info2name); }
int mm_all_load_addxfer(const RegisterFileInfo* info, const char* found)
{
    return loadNode(info, found, mm_info2name);
}

int all_load_setfindcmd(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    // The buffer is emptied before the checks, so a caller that gets -1 finds an empty text and no
    // old path.
    buffer[0] = 0;
    if (!diskDevice(AllDev) && AllDev != FDEV_FTP)
        return -1;
    return FileName_DirPath(AllDev, AllDir, PaneRegion_GetGrpCategoryStr(RegionGrp), buffer, size) == 0 ? 0 : -1;
}

int all_copy_setsrccmd(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    buffer[0] = 0;
    // The drop folder is no source for a copy; only disk devices are.
    if (!diskDevice(AllDevA))
        return -1;
    return FileName_DirPath(AllDevA, AllDirA, PaneRegion_GetGrpCategoryStr(RegionGrp), buffer, size) == 0 ? 0 : -1;
}

int all_copy_setdstcmd(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    buffer[0] = 0;
    // The directory name is checked here because the path is put together directly below, without
    // FileName_DirPath.
    if (!diskDevice(AllDevB) || !FileName_ComponentOk(AllDirB))
        return -1;
    // The target is the directory above the category: the source already ends in the category's
    // name, and removeCategory has deleted that name under the target.
    snprintf(buffer, size, "%s%s/", FileName_Root(AllDevB), AllDirB);
    return 0;
}

// ---------------------------------------------------------------- the categories

int all_setup_save()
{
    RegionGrp = 0;
    // The region ids of group 0 must be set up before PaneRegion_GetGrpID is asked about them
    // further down.
    PaneRegion_InitID(0);
    for (int n = 0; n < SYS_MySwrMax && n < 8; n++) {
        RegisterFileInfo info = record(0, 0, n, n, "SETUP");
        all_save_addxfer(&info);
        // A built-in format converter gets a second file whose sub number follows those of the
        // switchers. With two switchers, the converters of 0 and 1 are 2 and 3. Its name must be
        // in FC_SwrName before the node is built.
        if (FileRegion_HasFormatConverter(n) && !dualLink()) {
            snprintf(FC_SwrName[n], sizeof FC_SwrName[n], "%.13sFC", DEV_MySwr[n]->name);
            info = record(0, 0, SYS_MySwrMax + n, n, "SETUP");
            all_save_addxfer(&info);
        }
    }
    for (int n = 0; n < SYS_MyFxuMax && n < 8; n++) {
        const RegisterFileInfo info = record(0, 1, n, n, "SETUP");
        all_save_addxfer(&info);
    }
    // The other Setup parts are found by trying main numbers 2 to 7 with sub numbers 0 to 11; an
    // id of 0 means that there is no such part.
    for (int m = 2; m < 8; m++)
        for (int s = 0; s < 12; s++)
            if (PaneRegion_GetGrpID(0, m, s) != 0) {
                const RegisterFileInfo info = record(0, m, s, 0, "SETUP");
                all_save_addxfer(&info);
            }
    return 0;
}

int all_initstat_save()
{
    // Main number 0 stands for switchers, 1 for FXUs and 2 for the panel, which has a single file.
    RegionGrp = 1;
    for (int n = 0; n < SYS_MySwrMax && n < 8; n++) {
        const RegisterFileInfo info = record(0, 0, n, n, "INITSTAT");
        all_save_addxfer(&info);
    }
    for (int n = 0; n < SYS_MyFxuMax && n < 8; n++) {
        const RegisterFileInfo info = record(0, 1, n, n, "INITSTAT");
        all_save_addxfer(&info);
    }
    const RegisterFileInfo panel = record(0, 2, 0, 0, "INITSTAT");
    all_save_addxfer(&panel);
    return 0;
}

namespace {
// Here the sub number stays 0 and only the device changes, unlike Setup and Initial Status, where
// both carry the unit's number.
int saveSwitcherMemory(int group, const char* name)
{
    RegionGrp = group;
    for (int n = 0; n < SYS_MySwrMax && n < 8; n++) {
        const RegisterFileInfo info = record(0, 0, 0, n, name);
        all_save_addxfer(&info);
    }
    return 0;
}
}  // namespace

int all_keymem_save() { return saveSwitcherMemory(2, "KEYMEM"); }
int all_vprocmem_save() { return saveSwitcherMemory(3, "VPROCMEM"); }

int all_effect_save()
{
    RegionGrp = FileGroup_Effect();
    // The first 99 registers of all 40 rows are saved once for each device of the region.
    saveTable(EffectCell, 40, 0, 98, cEffect, FileRegion_EffectDevices);
    // Registers 99 to 249 exist for 13 rows from row 24 on and are saved from the panel only.
    // saveTable counts its rows from 0, so the two small functions add 24 again for the lookup:
    // row 0 of this call asks for region 24.
    saveTable(EffectCell + 24, 13, 99, 249, CacheNames{[](int r, int i) { return Register_Name_Effect(r + 24, i); },
                                                       [](int r, int i) { return Register_Exist_Effect(r + 24, i); }},
              onPanel);
    // RegionGrp is set anew before each range, as the nodes are built with the group in force at
    // that moment.
    RegionGrp = FileGroup_Eff100();
    saveFxuRange(cEff100);
    RegionGrp = FileGroup_Eff200();
    saveFxuRange(cEff200);
    if (!model5()) {
        RegionGrp = FileGroup_Eff300();
        saveFxuRange(cEff300);
    }
    return 0;
}

int all_snapshot_save()
{
    RegionGrp = FileGroup_Snapshot();
    saveTable(SnapshotCell, 26, 0, 98, cSnapshot, FileRegion_EffectDevices);
    return 0;
}

int all_wipess_save()
{
    RegionGrp = 30;
    saveTable(WipeSSCell, 8, 0, 9, cWipeSS, onSwitchers);
    // Each of the 8 rows is saved for all present switchers, registers 0 to 9.
    return 0;
}

int all_fxuss_save()
{
    RegionGrp = 31;
    saveTable(FXUSSCell, 8, 0, 9, cFXUSS, onSwitchers);
    return 0;
}

int all_keyss_save()
{
    RegionGrp = 19;
    saveTable(KeySSCell, 16, 0, 3, cKeySS, onSwitchers);
    return 0;
}

int all_shotbox_save()
{
    RegionGrp = 20;
    saveTable(kPanelCell, 1, 0, 98, cShotbox, onPanel);
    return 0;
}

int all_macro_save()
{
    RegionGrp = 21;
    saveTable(kPanelCell, 1, 0, 249, cMacro, onPanel);
    return 0;
}

int all_macroatc_save()
{
    RegionGrp = 22;
    // The attachments are one file as a whole, so there is no register loop and no existence
    // check.
    const RegisterFileInfo info = record(0, 0, 0, 0, "MACROATC");
    all_save_addxfer(&info);
    return 0;
}

int all_m_macro_save()
{
    RegionGrp = 33;
    for (int i = 0; i < MM_REGISTERS; i++) {
        // Empty menu macros are passed over. The others need the menu macro's own naming and so
        // cannot use saveTable.
        if (mm_regster_tbl[i].empty)
            continue;
        const RegisterFileInfo info = record(i, 0, 0, 0, mm_regster_tbl[i].name);
        mm_all_save_addxfer(&info);
    }
    return 0;
}

// Produces the find callback, the load and the copy of one category; the save functions are
// written out above. A copy adds one node for the whole category directory, not one per register.
// If either path cannot be built it adds none and still returns 0.
#define ALL_CATEGORY(n, index)                                                                            \
    int all_##n##_tly(int, int, const char* path, const char*) { return findTly(index, path); }            \
    int all_##n##_load() { return loadCategory(index, all_##n##_tly); }                                    \
    int all_##n##_copy()                                                                                   \
    {                                                                                                      \
        RegionGrp = groupOf(index);                                                                        \
        if (index == 0)                                                                                    \
            PaneRegion_InitID(0);                                                                          \
        char source[XFER_PATH], target[XFER_PATH];                                                         \
        if (all_copy_setsrccmd(source, sizeof source) != 0 || all_copy_setdstcmd(target, sizeof target) != 0) \
            return 0;                                                                                      \
        File_XferList_Add(&FileXferList, source, target);                                                  \
        return 0;                                                                                          \
    }
// The number has to be the row of the same category in AllTbl, since the callbacks use it for the
// clearing command, the parses and the find directory.
ALL_CATEGORY(setup, 0)
ALL_CATEGORY(initstat, 1)
ALL_CATEGORY(keymem, 2)
ALL_CATEGORY(vprocmem, 3)
ALL_CATEGORY(effect, 4)
ALL_CATEGORY(snapshot, 5)
ALL_CATEGORY(wipess, 6)
ALL_CATEGORY(fxuss, 7)
ALL_CATEGORY(keyss, 8)
ALL_CATEGORY(shotbox, 9)
ALL_CATEGORY(macro, 10)
ALL_CATEGORY(macroatc, 11)
ALL_CATEGORY(m_macro, 12)
#undef ALL_CATEGORY

// ---------------------------------------------------------------- operations

int all_save_exec(int answer)
{
    // Only the answer 1 starts the save. The continuous mode passes 1 itself, without a question.
    if (answer != 1)
        return -1;
    if (GL_ContinuousLoad)
        AutoSave = 1;
    RefreshScreen();
    // A list that still exists belongs to a running transfer, so nothing may be added to it or
    // removed from disk now.
    if (!diskDevice(AllDev) || FileXferList)
        return -1;
    // Frame memory and the other categories exclude each other: with FMEM_SelectOnOff set, the
    // loops below skip all categories.
    if (FMEM_SelectOnOff) {
        removeCategory(AllDev, AllDir, "FRAMEMEM");
        removeCategory(AllDev, AllDir, "FMEMFOL");
    }
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && !FMEM_SelectOnOff)
            removeCategory(AllDev, AllDir, AllTbl[i].name);
    // The order is remove, flush, then queue. Otherwise a removal could be carried out after the
    // new files had been written to the same directory.
    flush();
    if (FMEM_SelectOnOff)
        all_framemem_save();
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && !FMEM_SelectOnOff)
            AllTbl[i].save();
    // The category saves have each left their own group in RegionGrp, so the page's group is put
    // back before the list starts.
    RegionGrp = ALL_GROUP;
    // If the list cannot be started, it is freed here. A list left behind would block each later
    // operation, since they all test FileXferList. A save without any register leaves the list
    // empty and returns 0.
    if (FileXferList && File_ExecTransferList(&FileXferList, allResult, 0) < 0) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return 0;
}

int all_load_exec(int answer)
{
    if (answer != 1)
        return -1;
    if (GL_ContinuousLoad)
        AutoLoad = 1;
    // Also refused during the search or the wait of an earlier load, when the list may still be
    // empty.
    if (!diskDevice(AllDev) || FileXferList || loadSearching())
        return -1;
    AllLoadCount = 0;
    // Frame memory has its own way of loading and does not use the category finds.
    if (FMEM_SelectOnOff) {
        all_fmem_free();
        FindFolder = 0;
        return all_framemem_load();
    }
    gDropLoad = false;
    // Only starts the searches and returns. The transfer follows from all_load_countdown and
    // loadWait after the last search has ended.
    startLoads(false);
    RegionGrp = ALL_GROUP;
    if (AllLoadCount > 0)
        openLoadProgress();
    return 0;
}

int all_copy_exec(int answer)
{
    if (answer != 1)
        return -1;
    RefreshScreen();
    // Both sides have to be disk devices; the panel's registers go through save and load instead.
    if (!diskDevice(AllDevB) || !diskDevice(AllDevA) || FileXferList)
        return -1;
    if (FMEM_SelectOnOff) {
        removeCategory(AllDevB, AllDirB, "FRAMEMEM");
        removeCategory(AllDevB, AllDirB, "FMEMFOL");
    }
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && !FMEM_SelectOnOff)
            removeCategory(AllDevB, AllDirB, AllTbl[i].name);
    // As in the save, the removals must be out before the copies are queued.
    flush();
    if (FMEM_SelectOnOff)
        all_framemem_copy();
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && !FMEM_SelectOnOff)
            AllTbl[i].copy();
    RegionGrp = ALL_GROUP;
    if (FileXferList && File_ExecCopydirList(&FileXferList, allResult, 0) < 0) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return 0;
}

int all_load_countdown()
{
    // Each find that started calls this once at its end. Until the count reaches 0 only the
    // progress is updated, so with three finds the third call goes on to the transfer.
    AllLoadCount--;
    Log_Output(5, LOG_MODULE, "+ AllLoadCount = %d", AllLoadCount);
    if (AllLoadCount > 0) {
        showCount();
        return 0;
    }
    AllLoadCount = 0;
    // A drop load does not wait, because AllLoad has switched CLR Before Load off.
    if (gDropLoad) {
        gDropLoad = false;
        Pane_SetQuitFlag(AllLoadCount_PaneID);
        // Set before the list is started, so that allload_result accepts the end of this list. It
        // is taken back if there is nothing to start or the start fails.
        gDropLoadList = FileXferList != nullptr;
        if (!FileXferList || File_ExecTransferList(&FileXferList, allload_result, 0) < 0) {
            gDropLoadList = false;
            File_XferList_RemoveAll(&FileXferList);
            // Nothing to load: the result names what was refused; an empty Import is kept.
            if (!gRefused.empty())
                dropLoadEnd("");
            else
                All_ClearBeforeLoad = All_ClearBeforeLoad_Tmp;
        }
        return 0;
    }
    AllLoad_Deleting = 0;
    // With CLR Before Load the wait is 5000 ms. Without it the value 1 lets the next tick of a
    // millisecond or more start the transfer, so both cases take the same path.
    AllLoad_DelTimeout = All_ClearBeforeLoad ? 5000 : 1;
    // The tick that follows counts time from before the last find ended: the clear wait
    // starts counting on the tick after it.
    gWaitFresh = All_ClearBeforeLoad != 0;
    return 0;
}

namespace {
// The wait before a load's list: at least 5000 ms after the last find with CLR Before Load,
// and never before the processors have been quiet for 3000 ms.
void loadWait(int elapsed)
{
    // Zero means that no load is waiting, which is the usual case on a tick.
    if (AllLoad_DelTimeout == 0)
        return;
    if (gWaitFresh) {
        gWaitFresh = false;
        return;
    }
    if (!AllLoad_Deleting) {
        // When the processors become busy, the remaining time is dropped and the function only
        // watches for them to become quiet. Then 3000 ms are counted from the start. If they get
        // busy again during that time, the same happens once more.
        if (GL_FileProcessing) {
            AllLoad_Deleting = 1;
            AllLoad_DelTimeout = 3000;
            return;
        }
        AllLoad_DelTimeout -= elapsed;
        if (AllLoad_DelTimeout > 0)
            return;
        // Set to 0 before the list is started, which also ends loadSearching(). The progress pane
        // closes here even when the finds gave no node at all.
        AllLoad_DelTimeout = 0;
        Pane_SetQuitFlag(AllLoadCount_PaneID);
        if (FileXferList && File_ExecTransferList(&FileXferList, allResult, 0) < 0)
            File_XferList_RemoveAll(&FileXferList);
        return;
    }
    if (!GL_FileProcessing) {
        AllLoad_Deleting = 0;
        AllLoad_DelTimeout = 3000;
    }
}
}  // namespace

// ---------------------------------------------------------------- the drop folder

int AllSave()
{
    // A drop save must not mix its nodes into a list that is running or being collected.
    if (FileXferList || loadSearching())
        return -1;
    // Overwrites the device and directory of the page's last save or load; direction() sets them
    // again before the next one.
    AllDev = FDEV_FTP;
    qlx_strncpy(AllDir, "Export", sizeof AllDir);
    File_ExecRmdir("MYHOST:/tmp/FTPIF/Export", nullptr, 0);
    flush();
    mm_register_data_disp_tbl_set();
    // Saves all categories whatever is selected on the page. Frame memory is not among them.
    for (int i = 0; i < ALL_CATEGORIES; i++)
        AllTbl[i].save();
    RegionGrp = ALL_GROUP;
    // Has to be set before the list starts, since allsave_result ignores an end that arrives while
    // it is false.
    gDropSaveList = FileXferList != nullptr;
    if (FileXferList && File_ExecTransferList(&FileXferList, allsave_result, 0) < 0) {
        gDropSaveList = false;
        File_XferList_RemoveAll(&FileXferList);
    }
    return 0;
}

int AllLoad()
{
    if (FileXferList || loadSearching())
        return -1;
    AllDev = FDEV_FTP;
    qlx_strncpy(AllDir, "Import", sizeof AllDir);
    // The operator's setting is put aside and clearing is switched off for the drop load. Each way
    // out restores it: dropLoadEnd, the countdown without a list, or the branch below.
    All_ClearBeforeLoad_Tmp = All_ClearBeforeLoad;
    All_ClearBeforeLoad = 0;
    mm_register_data_disp_tbl_set();
    gRefused.clear();
    // Set before the finds start, so that the countdown takes the drop branch when the last of
    // them ends.
    gDropLoad = true;
    startLoads(true);
    RegionGrp = ALL_GROUP;
    if (AllLoadCount > 0) {
        openLoadProgress();
    } else {
        // No find could be started, so no countdown will follow and the end has to be handled
        // here. The result file is written only if there is a refusal to report.
        gDropLoad = false;
        if (!gRefused.empty())
            dropLoadEnd("");
        else
            All_ClearBeforeLoad = All_ClearBeforeLoad_Tmp;
    }
    return 0;
}

int allsave_result(int, int, const char* text, const char*)
{
    if (text || !gDropSaveList)
        return 0;  // a node's progress, or the list's end told again
    gDropSaveList = false;
    DropDirs_WriteResult("allsave.res", resultText().c_str());
    return 0;
}

int allload_result(int, int, const char* text, const char*)
{
    // A text is the progress of one node. The flag lets the end through only once, so a repeated
    // end does not write a second result over the first.
    if (text || !gDropLoadList)
        return 0;
    gDropLoadList = false;
    dropLoadEnd(resultText());
    return 0;
}

// ---------------------------------------------------------------- the page's buttons

int all_buttons()
{
    // The All Select state is derived from the table on each call: one category off is enough to
    // clear it. The tallies then bring the button faces into line with the variables.
    int all = 1;
    for (int i = 0; i < ALL_CATEGORIES; i++) {
        SendDummyTally((std::string(ALL_CMD "Category@") + AllTbl[i].name).c_str(),
                       AllTbl[i].selected ? "true" : "false");
        if (!AllTbl[i].selected)
            all = 0;
    }
    ALLSelectOnOff = all;
    SendDummyTally(ALL_CMD "All Select", ALLSelectOnOff ? "true" : "false");
    SendDummyTally(ALL_CMD "CLR Before Load", All_ClearBeforeLoad ? "true" : "false");
    SendDummyTally(ALL_CMD "Category@FRAMEMEM", FMEM_SelectOnOff ? "true" : "false");
    return 0;
}

// Flips the category of that name. Choosing an ordinary category also leaves frame memory mode and
// frees the CLR Before Load button, whose setting stays as it was.
int all_category_sel(const char* name)
{
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (name && strcmp(AllTbl[i].name, name) == 0)
            AllTbl[i].selected = !AllTbl[i].selected;
    FMEM_SelectOnOff = 0;
    BT_SetDisable(8, 0);
    return all_buttons();
}

// Frame memory is chosen alone: it clears the other categories, turns CLR Before Load on and
// disables its button. Switching it off again does not bring the earlier categories back.
int fmem_category_sel()
{
    if (FMEM_SelectOnOff) {
        FMEM_SelectOnOff = 0;
        BT_SetDisable(8, 0);
    } else {
        FMEM_SelectOnOff = 1;
        All_ClearBeforeLoad = 1;
        BT_SetDisable(8, 1);
        for (int i = 0; i < ALL_CATEGORIES; i++)
            AllTbl[i].selected = 0;
    }
    return all_buttons();
}

int all_selectbtn_sel()
{
    // If all are selected they are all switched off; otherwise, even with only one missing, they
    // are all switched on.
    const int to = ALLSelectOnOff ? 0 : 1;
    for (int i = 0; i < ALL_CATEGORIES; i++)
        AllTbl[i].selected = to;
    FMEM_SelectOnOff = 0;
    BT_SetDisable(8, 0);
    return all_buttons();
}

int all_clearbeforeload_sel()
{
    All_ClearBeforeLoad = !All_ClearBeforeLoad;
    return all_buttons();
}

// Shows a message if a selected category is locked, takes the locked ones out and returns 1, so
// the caller stops. The operator then has to start the load again with what is left. Without a
// locked choice it returns 0 and changes nothing.
int all_file_load_lock()
{
    bool locked = false;
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && GL_FileLock[i])
            locked = true;
    if (!locked)
        return 0;
    CreateWindow(WIN_MBOX, "Load", 2,
                 (MsgArg) "The categories set on the \"File Load Lock\n(Menu 7317.2)\" cannot be loaded.\nThe categories "
                          "set as \"Lock\" will not be\nselected.\nPlease confirm the categories again and load.",
                 0, 0);
    // all_category_sel flips the state, so it is called only for rows that are still selected;
    // otherwise it would switch a locked category on.
    for (int i = 0; i < ALL_CATEGORIES; i++)
        if (AllTbl[i].selected && GL_FileLock[i])
            all_category_sel(AllTbl[i].name);
    return 1;
}

int all_save_sel()
{
    // Only opens the question. The answer arrives as LMSG_PANEQUIT, and paneQuit passes it to
    // all_save_exec.
    AllSave_PaneID = PaneYesNo_Create("All Save", 1,
                                      "This operation will cause the contents of \ntarget directory will be cleared "
                                      "before saving\nfiles.\n\n\nContinue?");
    return 0;
}

int all_load_sel()
{
    AllLoad_PaneID = PaneYesNo_Create("All Load", 1, "Are you sure?");
    return 0;
}

int all_copy_sel()
{
    // The copy removes the target's categories before it reads the source, so with equal sides the
    // data would be gone before it was copied.
    if (AllDevA == AllDevB && strcmp(AllDirA, AllDirB) == 0) {
        PaneMessage_Create("Error", 2,
                           "\"Source\" and \"Target\" are the same directory.\n\nPlease change the \"Source\" or the "
                           "\"Target\"\ndirectory.");
        return -1;
    }
    AllCopy_PaneID = PaneYesNo_Create("All Copy", 1,
                                      "This operation will cause the contents of \ntarget directory will be cleared "
                                      "before copying\nfiles.\n\n\nContinue?");
    return 0;
}

namespace {
// One direction: from side `from` to side `to` (0 A, 1 B).
int direction(int fromDev, const char* fromDir, int toDev, const char* toDir)
{
    // The lock concerns loads only, so it is checked when the target is the panel's registers,
    // before any setting is changed.
    if (toDev == FDEV_REGISTER && all_file_load_lock() == 1)
        return -1;
    FMEMAllLoad = 0;
    // The two devices decide the operation: Register to HDD is a save, HDD to Network a copy, and
    // HDD to Register a load. Each branch stores the sides in the variables that its operation
    // reads later.
    if (fromDev == FDEV_REGISTER) {
        AllDev = toDev;
        qlx_strncpy(AllDir, toDir, sizeof AllDir);
        return all_save_sel();
    }
    if (toDev != FDEV_REGISTER) {
        AllDevA = fromDev;
        qlx_strncpy(AllDirA, fromDir, sizeof AllDirA);
        AllDevB = toDev;
        qlx_strncpy(AllDirB, toDir, sizeof AllDirB);
        return all_copy_sel();
    }
    if (FMEM_SelectOnOff)
        FMEMAllLoad = 1;
    AllDev = fromDev;
    qlx_strncpy(AllDir, fromDir, sizeof AllDir);
    return all_load_sel();
}

void pwonReset(int dev, char* dir, char* hdd)
{
    // Comparing eight bytes includes the end mark, so only the exact name "PWON_LD" is replaced
    // and not a longer one that begins with it. The remembered HDD directory is changed together
    // with the current one.
    if (dev == FDEV_HDD && memcmp(dir, "PWON_LD", 8) == 0) {
        qlx_strncpy(dir, "SYSTEM", 16);
        qlx_strncpy(hdd, "SYSTEM", 16);
    }
}

void fetchDirList(int dev)
{
    if (dev == FDEV_HDD)
        get_dirlist_hdd();
    else if (dev == FDEV_MEMCARD)
        get_dirlist_mc();
    else if (dev == FDEV_NETWORK)
        get_dirlist_net();
}

void captions()
{
    // Registers have no directory, so the directory button of that side is disabled.
    BT_SetDisable(2, DevA == FDEV_REGISTER);
    BT_SetDisable(4, DevB == FDEV_REGISTER);
    BT_SetCaption(1, DevStrA);
    BT_SetCaption(2, DirA);
    BT_SetCaption(3, DevStrB);
    BT_SetCaption(4, DirB);
}
}  // namespace

int all_dual_a2b_sel() { return direction(DevA, DirA, DevB, DirB); }
int all_dual_b2a_sel() { return direction(DevB, DirB, DevA, DirA); }

int all_init()
{
    captions();
    fetchDirList(DevA);
    // With the same device on both sides one fetch of the list is enough.
    if (DevB != DevA)
        fetchDirList(DevB);
    return 0;
}

int all_dual_init()
{
    captions();
    // The captions follow the same rule as direction(): the arrow that starts at Register saves,
    // the one that ends there loads, and without Register both copy.
    const char *a2b = "Copy", *b2a = "Copy";
    if (DevA == FDEV_REGISTER)
        a2b = "Save", b2a = "Load";
    else if (DevB == FDEV_REGISTER)
        a2b = "Load", b2a = "Save";
    BT_SetCaption(5, a2b);
    BT_SetCaption(6, b2a);
    return 0;
}

int all_device_init(int side)
{
    if (side != 0 && side != 1)
        return -1;
    // Side 0 is A and side 1 is B; a device outside the known range is refused before its list is
    // fetched.
    const int dev = side ? DevB : DevA;
    if (dev < FDEV_REGISTER || dev > FDEV_NETWORK)
        return -1;
    if (GL_AutoLoad == 0)
        pwonReset(dev, side ? DirB : DirA, side ? DirB_HDD : DirA_HDD);
    fetchDirList(dev);
    return 0;
}

// ---------------------------------------------------------------- the page

namespace {

int allCreate(int on)
{
    if (!on) {
        // Leaving the page releases what the frame memory search has collected.
        all_fmem_free();
        return 1;
    }
    pwonReset(DevA, DirA, DirA_HDD);
    pwonReset(DevB, DirB, DirB_HDD);
    Get_FMDataPortStatus();
    // A frame memory choice outlives the page, so its disabled button has to be restored. In the
    // other case CLR Before Load starts switched off on each visit.
    if (FMEM_SelectOnOff) {
        BT_SetDisable(8, 1);
    } else {
        All_ClearBeforeLoad = 0;
        RegionGrp = ALL_GROUP;
    }
    all_init();
    all_dual_init();
    all_buttons();
    TDL_SymbolS(110, 120, "Device", 3, 0xFFFFFF);
    TDL_SymbolS(210, 120, "Directory", 3, 0xFFFFFF);
    TDL_SymbolS(406, 120, "Device", 3, 0xFFFFFF);
    TDL_SymbolS(506, 120, "Directory", 3, 0xFFFFFF);
    TDL_LineHS(199, 156, 11, 0xFFFFFF);
    TDL_LineHS(495, 156, 11, 0xFFFFFF);
    // The frame-memory stills with their folders are the second generation's.
    BT_SetCutoffEx(22, SYS_FmemV6 ? 0 : 1);
    mm_register_data_disp_tbl_set();
    // Requests left from an earlier visit are dropped, so the continuous mode cannot start an
    // operation by itself right after opening.
    AutoLoad = AutoLoadRequest = AutoSave = AutoSaveRequest = 0;
    if (GL_ContinuousLoad)
        TDL_SymbolS(280, 230, "))) Continuous (((", 9, 0xFF0000);
    TDL_UpdateRect(100, 70, 800, 600);
    return 0;
}

void continuous(int elapsed)
{
    // A request is a time in milliseconds that runs down with the ticks; 0 means none. It is set
    // to 0 before the operation starts, so a request made during the operation is kept.
    if (AutoLoadRequest > 0) {
        AutoLoadRequest -= elapsed;
        if (AutoLoadRequest <= 0) {
            AutoLoadRequest = 0;
            RefreshScreen();
            all_load_exec(1);
        }
    }
    if (AutoSaveRequest > 0) {
        AutoSaveRequest -= elapsed;
        if (AutoSaveRequest <= 0) {
            AutoSaveRequest = 0;
            RefreshScreen();
            all_save_exec(1);
        }
    }
}

void paneQuit(int pane, int answer)
{
    // Ids of panes that are not open are 0, so a quit for pane 0 would match the first of them.
    if (!pane)
        return;
    if (pane == DevA_PaneID) {
        DevA_PaneID = 0;
        // After a change of device or directory the side is set up again, and the captions of both
        // arrows are renewed because the pair may now mean another operation.
        dual_devA_change(answer);
        all_device_init(0);
        all_dual_init();
    } else if (pane == DevB_PaneID) {
        DevB_PaneID = 0;
        dual_devB_change(answer);
        all_device_init(1);
        all_dual_init();
    } else if (pane == DirA_PaneID) {
        DirA_PaneID = 0;
        dual_dirA_change(answer);
        all_device_init(0);
        all_dual_init();
    } else if (pane == DirB_PaneID) {
        DirB_PaneID = 0;
        dual_dirB_change(answer);
        all_device_init(1);
        all_dual_init();
    } else if (pane == AllSave_PaneID) {
        AllSave_PaneID = 0;
        all_save_exec(answer);
    } else if (pane == AllLoad_PaneID) {
        AllLoad_PaneID = 0;
        all_load_exec(answer);
    } else if (pane == AllCopy_PaneID) {
        AllCopy_PaneID = 0;
        all_copy_exec(answer);
    }
}

bool category(const char* name)
{
    all_category_sel(name);
    return true;
}

using routes::EXACT;
using routes::PREFIX;
using routes::call;
// The page's buttons; the frame memory's category before the other categories.
const routes::Route<bool (*)(const char* rest)> kButtons[] = {
    {ALL_CMD "Category@FRAMEMEM", EXACT, call<fmem_category_sel>},
    {ALL_CMD "Category@", PREFIX, category},
    {ALL_CMD "All Select", EXACT, call<all_selectbtn_sel>},
    {ALL_CMD "CLR Before Load", EXACT, call<all_clearbeforeload_sel>},
    FILE_DUAL_PICK_ROUTES(ALL_CMD),
    {ALL_CMD "L to R", EXACT, call<all_dual_a2b_sel>},
    {ALL_CMD "R to L", EXACT, call<all_dual_b2a_sel>},
};

int allProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case LMSG_FILESTATUS:
        // Only answers to the frame memory find that is running are taken. An id of 0 means that
        // no such find is under way.
        if (ax == FREQ_FIND && AllFileFindID && (int)bx == AllFileFindID)
            all_fmem_find_tly((const char*)cx);
        break;
    case LMSG_FINDSTATUS:
        if (ax == FREQ_FIND && AllFileFindID && (int)bx == AllFileFindID)
            all_fmem_find_end_tly();
        break;
    // Two clocks are used: the page tick drives the continuous mode and the pane tick drives the
    // wait of a load.
    case MSG_TICK: continuous((int)ax); break;
    case MSG_PANETICK: loadWait((int)ax); break;
    case LMSG_BTNSEL: routes::dispatchArg(kButtons, ax); break;
    case LMSG_PANEQUIT: paneQuit((int)ax, (int)bx); break;
    default: break;
    }
    return 0;
}

// Three rows of 65-pixel faces between the arrows and the bottom tabs; each touch area is its face.
#define CAT_BTN(id, caption, name, x, y) \
    BT_BUTTON(id, caption, "Category", BTT_TOGGLE, BT_RECT(x, y, x + 94, y + 64), ALL_CMD "Category@" name "#*")
// Some numbers are used directly in the code above: 1 to 4 for the device and directory captions,
// 5 and 6 for the captions of the arrows, 8 for CLR Before Load and 22 for frame memory. The
// category ids agree with AllButtonId.
ButtonDef bt_file_all[] = {
    BT_BUTTON(1, "Register", nullptr, BTT_PULLDOWN, BT_RECT(110, 140, 199, 179), ALL_CMD "Device A#*"),
    BT_BUTTON(2, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(210, 140, 340, 179), ALL_CMD "Dir A#*"),
    BT_BUTTON(3, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(406, 140, 495, 179), ALL_CMD "Device B#*"),
    BT_BUTTON(4, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(506, 140, 636, 179), ALL_CMD "Dir B#*"),
    BT_BUTTON(5, "Save", nullptr, BTT_TRANSFER_RIGHT, BT_RECT(250, 256, 340, 320), ALL_CMD "L to R#*"),
    BT_BUTTON(6, "Load", nullptr, BTT_TRANSFER_LEFT, BT_RECT(406, 256, 496, 320), ALL_CMD "R to L#*"),
    BT_BUTTON(7, "All Select", nullptr, BTT_TOGGLE, BT_RECT(616, 332, 699, 396), ALL_CMD "All Select#*"),
    BT_BUTTON(8, "CLR Before\nLoad", nullptr, BTT_TOGGLE, BT_RECT(616, 462, 699, 526), ALL_CMD "CLR Before Load#*"),
    CAT_BTN(17, "Setup", "SETUP", 110, 332),
    CAT_BTN(18, "Initial\nStatus", "INITSTAT", 210, 332),
    CAT_BTN(19, "Key\nMemory", "KEYMEM", 310, 332),
    CAT_BTN(20, "Video Proc\nMemory", "VPROCMEM", 410, 332),
    CAT_BTN(22, "Frame\nMemory", "FRAMEMEM", 510, 332),
    CAT_BTN(33, "Effect", "EFFECT", 110, 397),
    CAT_BTN(34, "Snapshot", "SNAPSHOT", 210, 397),
    CAT_BTN(35, "Wipe\nSnapshot", "WSNAP", 310, 397),
    CAT_BTN(36, "FXU\nSnapshot", "DSNAP", 410, 397),
    CAT_BTN(37, "Key\nSnapshot", "KSNAP", 510, 397),
    CAT_BTN(49, "Shotbox", "SHOTBOX", 110, 462),
    CAT_BTN(50, "Macro", "MACRO", 210, 462),
    CAT_BTN(51, "Macro\nAttachment", "MACROATC", 310, 462),
    CAT_BTN(52, "Menu\nMacro", "MENUMACRO", 410, 462),
    BT_END,
};
#undef CAT_BTN

}  // namespace

// The knob set without knobs of the page frames.
extern KnobDef nb_non[];

int pc_file_all_create(int on) { return allCreate(on); }
int pc_file_all_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx) { return allProc(type, ax, bx, cx, dx); }
ProcDef pc_file_all = {pc_file_all_proc, pc_file_all_create};

// Brings the variables of the page back to their start values, with all categories selected and
// ALLSelectOnOff set to match. The flags of the drop folder are cleared too, so an end reported
// after this writes no result file.
int All_Reset()
{
    AllDev = AllDevA = AllDevB = FDEV_HDD;
    for (char* d : {AllDir, AllDirA, AllDirB})
        qlx_strncpy(d, "SYSTEM", 16);
    for (int i = 0; i < ALL_CATEGORIES; i++)
        AllTbl[i].selected = 1;
    ALLSelectOnOff = 1;
    FMEM_SelectOnOff = All_ClearBeforeLoad = All_ClearBeforeLoad_Tmp = 0;
    AllSave_PaneID = AllLoad_PaneID = AllCopy_PaneID = AllLoadCount_PaneID = 0;
    AllLoadCount = AllLoad_DelTimeout = AllLoad_Deleting = 0;
    AutoLoad = AutoSave = AutoLoadRequest = AutoSaveRequest = 0;
    FMEMAllLoad = 0;
    AllFmem_Reset();
    gRefused.clear();
    gDropLoad = gDropSaveList = gDropLoadList = gWaitFresh = false;
    return 0;
}

const PageRecord PageRows_FileAll[] = {
    PAGE_GROUP_ROW(0x71610000, PAGE_NAMES("File", "All, External File", "All"),
                   PAGE_MAIN_FRAME(vf_file, 6, hf_file_all, 1), PAGE_BT(bt_file_all), PAGE_NB(nb_non),
                   PAGE_PC(pc_file_all)),
    PAGE_ROWS_END,
};
