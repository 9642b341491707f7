// The All page's Frame Memory selection: save, load and copy of all frame-memory stills with
// their folders. The files of the default folder lie in "FRAMEMEM", those of a folder in
// "FMEMFOL/<folder>".
#include "pages/file/all_fmem.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "pages/file/all.h"
#include "pages/file/filelist.h"
#include "pages/file/fm_names.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "services/regname.h"
#include "util/log.h"
#include "util/runner.h"

// Puts the source and target paths of frame-memory stills and their folders into FileXferList for
// a save, a load or a copy. Save and copy do this in one call, while a load runs as a chain of
// callbacks: the folder listing ends in the find of the default folder, the end of one find starts
// that of the next folder, and the last end checks the merged list, rebuilds the switchers'
// folders and queues the files. FolderList, FindFolder and AllLoadCount carry the chain from step
// to step, and gLoad collects the found files of all folders.
int AllFileFindID = 0;
int AllGettingFolderList = 0;
int FindFolder = 0;

namespace {

// FOLDERS_LOADED counts the default folder in row 0, which leaves room for 11 named folders.
enum { LOG_MODULE = 20, FOLDERS_LOADED = 12, SWR_FOLDER_NAME = 8 };

FmList gLoad;               // ListBase
std::string gFMFolderPath;  // the FMEMFOL directory listed ("MYHOST:" cut)
std::string gFindDir;       // the directory of the running find ("MYHOST:" cut)
// The model's folder slot of each FolderList row of a save.
int gSlotOf[FOLDER_LIST_MAX];

bool diskDevice(int dev) { return dev >= FDEV_HDD && dev <= FDEV_NETWORK; }
// Drops the leading type letter. An empty name is returned as it is, so the pointer does not move
// past its end.
const char* bare(const char* name) { return name[0] ? name + 1 : name; }

const char* folderOf(int position)
{
    // A position outside FolderList is not refused: it becomes the default folder, as position 0
    // does.
    return position > 0 && position < FolderListMax ? FolderList[position].name : "DEFAULT";
}

// The directory of a folder on dev / dir, "MYHOST:" included: "FRAMEMEM/" or "FMEMFOL/<f>/".
int folderDir(int dev, const char* dir, int position, char* buffer, int size)
{
    buffer[0] = 0;
    if (!diskDevice(dev) || !FileName_ComponentOk(dir))
        return -1;
    char sub[40];
    if (fm_subdir(folderOf(position), sub, sizeof sub) != 0)
        return -1;
    snprintf(buffer, size, "%s%s/%s/", FileName_Root(dev), dir, sub);
    return 0;
}

// A folder listed on a disk becomes a folder of the switchers: a name the frame memory holds
// (at most 8 characters) that travels in "put Frame Mem@Folder@Rename#%d,%s" as one field.
bool switcherFolderName(const char* name)
{
    return FileName_ComponentOk(name) && strlen(name) <= SWR_FOLDER_NAME && !strpbrk(name, "#@,\"");
}

int startFind(int position)
{
    char dir[XFER_PATH];
    if (folderDir(AllDev, AllDir, position, dir, sizeof dir) != 0)
        return -1;
    // Kept without the host part because all_fmem_find_tly compares it with the start of each
    // reported path. It is set before the find starts, so the first result already has the right
    // directory to match.
    gFindDir = strchr(dir, ':') ? strchr(dir, ':') + 1 : dir;
    const int label = File_ExecFind(dir, "*.*.*", nullptr, 0);
    AllFileFindID = label > 0 ? label : 0;
    return AllFileFindID ? 0 : -1;
}

// Both refusals come before rebuildFolders, so the switchers' folders are still untouched. With
// AllLoadCount at 0, a later call of all_fmem_find_end_tly returns at once.
void refuse(const char* text)
{
    Pane_SetQuitFlag(AllLoadCount_PaneID);
    AllLoadCount = 0;
    AllFileFindID = 0;
    PaneMessage_Create("All Load", 2, text);
}

// Comparing neighbours is enough for the entries themselves because the list is sorted by the name
// without its letter. The list spans the folders, so two entries of the same name from different
// folders count as duplicates.
bool duplicates()
{
    const auto& b = gLoad.base;
    for (size_t i = 1; i < b.size(); i++) {
        if (strcmp(bare(b[i - 1].name), bare(b[i].name)) == 0)
            return true;
        if (SYS_MySwrMax >= 2 && b[i - 1].second && b[i].second &&
            strcmp(bare(b[i - 1].second->name), bare(b[i].second->name)) == 0)
            return true;
    }
    return false;
}

void rebuildFolders()
{
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    // Starts at slot 1: the default folder in slot 0 is kept.
    for (int slot = 1; slot < FMCtrl_GetFolderNum(); slot++)
        Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", FMCtrl_GetFolderId(slot));
    const int top = FolderListMax < FOLDERS_LOADED ? FolderListMax : FOLDERS_LOADED;
    // The row in FolderList becomes the folder number on the switcher. The load entries carry the
    // same row as their folder, so the rows must keep their order from the listing up to here.
    for (int i = 1; i < top; i++)
        Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", i, FolderList[i].name);
}

// The file of record r (side 0 the entry's own, 1 its second-switcher record) into registers
// numbered on from run[area][side].
void queueRecord(const FmFileEntry& r, int side, int run[2][2])
{
    // Main and key draw from one counter: a pair met at 0 takes registers 0 and 1, and a single
    // file after it takes 2. A negative number means that the record has no such part.
    const int nums[2] = {r.main, r.key};
    for (int s = 0; s < 2; s++) {
        if (nums[s] < 0)
            continue;
        FmFileInfo from{};
        from.number = nums[s];
        from.area = r.area, from.ancillary = r.ancillary;
        from.group = r.group, from.slot = r.slot, from.switcher = r.switcher;
        snprintf(from.name, sizeof from.name, "%s%.11s", RegTypeStr[s], bare(r.name));
        FmFileInfo to = from;
        // The number is taken before the paths are made, so a file that is left out leaves a gap
        // in the registers.
        to.number = run[r.area ? 1 : 0][side]++;
        to.switcher = r.switcher & 0xFF;
        char source[XFER_PATH], target[XFER_PATH];
        if (info2name_folder(&from, source, AllDev, AllDir, folderOf(r.folder), sizeof source) != 0 ||
            info2name_folder(&to, target, FDEV_REGISTER, "", nullptr, sizeof target) != 0) {
            Log_Output(2, LOG_MODULE, "All Load: \"%s\" left out", from.name);
            continue;
        }
        File_XferList_Add(&FileXferList, source, target);
    }
}

}  // namespace

const std::vector<FmFileEntry>& ListBase() { return gLoad.base; }
int ListBaseMax() { return (int)gLoad.base.size(); }

int all_fmem_free()
{
    gLoad = FmList{};
    return 0;
}

int all_fmem_get_folderlist_reg()
{
    memset(FolderList, 0, sizeof FolderList);
    qlx_strncpy(FolderList[0].name, "DEFAULT", sizeof FolderList[0].name);
    gSlotOf[0] = 0;
    FolderListMax = 1;
    for (int slot = 1; slot < FMCtrl_GetFolderNum() && FolderListMax < FOLDER_LIST_MAX; slot++) {
        const char* name = FMCtrl_GetFolderName(slot);
        // The name becomes a directory of the disk.
        if (!name || !FileName_ComponentOk(name)) {
            Log_Output(2, LOG_MODULE, "All Save: folder \"%.20s\" left out", name ? name : "");
            continue;
        }
        // Rows and slots drift apart once a name is refused: with slots 1, 2, 3 and slot 2 left
        // out, row 2 stands for slot 3. The save needs this to get from a row back to the folder
        // id.
        gSlotOf[FolderListMax] = slot;
        qlx_strncpy(FolderList[FolderListMax++].name, name, sizeof FolderList[0].name);
    }
    return 0;
}

// Walks the stills once per folder row, so the stills of a folder left out of FolderList are not
// saved.
int all_framemem_save()
{
    if (!diskDevice(AllDev))
        return -1;
    RegionGrp = FM_GROUP;
    PaneRegion_InitID(FM_GROUP);
    all_fmem_get_folderlist_reg();
    for (int f = 0; f < FolderListMax; f++) {
        const int id = FMCtrl_GetFolderId(gSlotOf[f]);
        // Declared inside the folder loop, so the file numbers start again in each folder.
        int run[2][2] = {{0, 0}, {0, 0}};  // [area][first switcher or another]
        for (int s = 0; s < FMCtrl_GetStillNum(); s++) {
            const FmStill* st = FMCtrl_GetStill(s);
            if (!st || st->folder != id)
                continue;
            const int area = FMCtrl_IsStillExtended(s) ? 1 : 0;
            const bool has[2] = {FMCtrl_IsStillMain(s) != 0, FMCtrl_IsStillSub(s) != 0};
            for (int side = 0; side < 2; side++) {
                if (!has[side])
                    continue;
                int r = FMCtrl_GetStillRegId(s, side);
                if (r > 0x3FFF)
                    r -= FM_EXT_BASE;
                if (r < 0)
                    continue;
                for (int n = 0; n < SYS_MySwrMax && n < 12; n++) {
                    FmFileInfo info{};
                    info.index = s, info.area = area, info.pair = (int16_t)FMCtrl_IsStillPair(s);
                    info.number = r, info.group = 0, info.slot = n, info.switcher = n;
                    snprintf(info.name, sizeof info.name, "%s%s", RegTypeStr[side], FMCtrl_GetStillName(s));
                    char reg[XFER_PATH], file[XFER_PATH];
                    if (info2name_folder(&info, reg, FDEV_REGISTER, "", nullptr, sizeof reg) != 0)
                        continue;
                    // From here info.number is the number for the file name, no longer the
                    // register, whose path is already made. With two switchers a still with main
                    // and sub gets 0 and 1 on both, because switcher 0 has its own counter; any
                    // further switchers share the other one.
                    info.number = run[area][n == 0 ? 0 : 1]++;
                    if (info2name_folder(&info, file, AllDev, AllDir, FolderList[f].name, sizeof file) != 0)
                        continue;
                    change_framemem_ext(reg);
                    change_framemem_ext(file);
                    File_XferList_Add(&FileXferList, reg, file);
                }
            }
        }
    }
    return 0;
}

int all_get_folderlist()
{
    if (AllGettingFolderList || !diskDevice(AllDev) || !FileName_ComponentOk(AllDir))
        return -1;
    fm_folder_reset(FolderList, &FolderListMax);
    char path[XFER_PATH];
    snprintf(path, sizeof path, "%s%s/FMEMFOL/", FileName_Root(AllDev), AllDir);
    gFMFolderPath = strchr(path, ':') ? strchr(path, ':') + 1 : path;
    if (File_ExecListDir(path, all_get_folderlist_result, 0) < 0)
        return -1;
    // Set after the listing has started, so a failed start does not block the next load. The
    // callback ignores results while this is 0.
    AllGettingFolderList = 1;
    return 0;
}

int all_get_folderlist_result(int, int, const char* path, const char* date)
{
    if (!AllGettingFolderList)
        return -1;
    if (path) {
        const size_t n = gFMFolderPath.size();
        if (strncmp(path, gFMFolderPath.c_str(), n) != 0)
            return -1;
        std::string name(path + n);
        // Directories end in a slash and plain files do not. "NEWS/" becomes "NEWS", while a
        // deeper "NEWS/A/" still holds a slash after the cut and is left out.
        if (name.size() < 2 || name.back() != '/')
            return -1;
        name.pop_back();
        if (name.find('/') != std::string::npos || !switcherFolderName(name.c_str())) {
            Log_Output(2, LOG_MODULE, "All Load: folder \"%.40s\" left out", name.c_str());
            return -1;
        }
        char d[20];
        qlx_strncpy(d, date ? date : "", sizeof d);
        return fm_folder_insert(FolderList, &FolderListMax, name.c_str(), d);
    }
    AllGettingFolderList = 0;
    // One count per folder to search, the default one included: three named folders give 4, and 20
    // are cut to 12.
    AllLoadCount = FolderListMax < FOLDERS_LOADED ? FolderListMax : FOLDERS_LOADED;
    FindFolder = 0;
    if (startFind(0) != 0) {
        AllLoadCount = 0;
        return -1;
    }
    if (AllLoadCount > 0)
        all_load_progress_open();
    return 0;
}

int all_framemem_load()
{
    RegionGrp = FM_GROUP;
    PaneRegion_InitID(FM_GROUP);
    return all_get_folderlist();
}

int all_fmem_find_tly(const char* path)
{
    // An empty gFindDir would match any path, so it is refused first.
    if (!path || gFindDir.empty() || strncmp(path, gFindDir.c_str(), gFindDir.size()) != 0)
        return -1;
    // The file itself lies in a switcher directory right below the folder searched.
    const char* rest = path + gFindDir.size();
    // Exactly one slash may follow the searched directory: "x/file" passes, "file" and "x/y/file"
    // do not.
    const char* slash = strchr(rest, '/');
    if (!slash || strchr(slash + 1, '/'))
        return -1;
    return fm_merge_path(gLoad, path, "", FindFolder);
}

int all_fmem_find_end_tly()
{
    AllFileFindID = 0;
    if (AllLoadCount <= 0)
        return -1;
    // The next folder whose find starts; a folder that cannot be searched counts as done.
    while (AllLoadCount > 1) {
        // The loop relies on this to lower AllLoadCount. One count goes with one step of
        // FindFolder, so the two must move together.
        all_load_countdown();
        FindFolder++;
        if (startFind(FindFolder) == 0)
            return 0;
    }
    if (gLoad.base.empty()) {
        refuse("No File");
        return -1;
    }
    if (gLoad.base.size() >= 2 && duplicates()) {
        refuse("Some requests are skipped.\n    Loading that will cause duplicate\n    file name.");
        return -1;
    }
    // Comes after the checks, since it deletes folders on the switchers, and before the files that
    // go into the new folders are queued.
    rebuildFolders();
    // Unlike the counters of the save, these run on across the folders.
    int run[2][2] = {{0, 0}, {0, 0}};
    for (const FmFileEntry& e : gLoad.base) {
        queueRecord(e, 0, run);
        if (SYS_MySwrMax >= 2 && e.second)
            queueRecord(*e.second, 1, run);
    }
    all_load_countdown();  // the last: the wait before the list is armed
    return 0;
}

int all_fmem_setfoldercmd(char* buffer, int folder, int size)
{
    return folderDir(AllDev, AllDir, folder, buffer, size);
}

int all_fmem_copy_setsrccmd(char* buffer, int size)
{
    buffer[0] = 0;
    if (!diskDevice(AllDevA) || !FileName_ComponentOk(AllDirA))
        return -1;
    snprintf(buffer, size, "%s%s/FMEMFOL/", FileName_Root(AllDevA), AllDirA);
    return 0;
}

int all_fmem_copy_setdstcmd(char* buffer, int size) { return all_copy_setdstcmd(buffer, size); }

int all_framemem_copy()
{
    // Must be set first, because the all_copy_set functions make their paths for the category of
    // RegionGrp.
    RegionGrp = FM_GROUP;
    char source[XFER_PATH], target[XFER_PATH];
    if (all_copy_setdstcmd(target, sizeof target) != 0)
        return -1;
    // The default folder and the FMEMFOL tree are two separate nodes to the same target. A source
    // that gives no path is skipped and the result is still 0.
    if (all_copy_setsrccmd(source, sizeof source) == 0)
        File_XferList_Add(&FileXferList, source, target);
    if (all_fmem_copy_setsrccmd(source, sizeof source) == 0)
        File_XferList_Add(&FileXferList, source, target);
    return 0;
}

int AllFmem_Reset()
{
    gLoad = FmList{};
    AllFileFindID = AllGettingFolderList = FindFolder = 0;
    gFMFolderPath.clear();
    gFindDir.clear();
    return 0;
}
