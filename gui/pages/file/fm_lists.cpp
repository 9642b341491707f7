// The frame-memory File lists: entries merged from find results, type lists, rows and cells,
// free file numbers and the folder lists.
#include "pages/file/fm_lists.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/device.h"
#include "base/message.h"
#include "base/ini.h"
#include "base/globals.h"
#include "draw/region.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"

// Turns found file names into the rows of lists A, B and C and of the find list. Files are merged
// into base, sorted by name without its first letter; the end of the find derives the type lists,
// which hold indexes into base, and fm_type_change makes rows of cells from the type in use. Base
// must therefore not change between building the types and building the rows. Folder lists are
// kept beside this, one per list and disk device, filled by listings told apart by label. Lists on
// the registers start no find: their folders come from the model and the rest is left to a hook.
int FileType[FMTYPE_COUNT] = {1, 0, 0, 0};
const char FileTypeStr[FMTYPE_COUNT][9] = {"Still", "Clip", "Ext Clip", "All"};
const char* const PairStr[2] = {"", "P"};
const char* const ExtStr[2] = {"", "Ext"};
const char* const AncillaryStr[2] = {"", "A"};

char FolA[16] = "DEFAULT", FolB[16] = "DEFAULT", FolC[16] = "DEFAULT";
int DevA_OLD = -1, DevB_OLD = -1, DevC_OLD = -1;
char DirA_OLD[16] = "", DirB_OLD[16] = "", DirC_OLD[16] = "";
int FolderID = 0;

namespace {

enum { LOG_MODULE = 20 };

// Lists A, B, C and the Sort/Find list (FM_FIND_LIST), which merges and groups alike.
FmList Lists[4];
DirListEntry FolListHDD[3][FOLDER_LIST_MAX], FolListMC[3][FOLDER_LIST_MAX], FolListNet[3][FOLDER_LIST_MAX];
int FolListHDDMax[3], FolListMCMax[3], FolListNetMax[3];
DirListEntry FolListREG[16];
int FolListREGMax = 0;

// The find list has a base and types but no device or directory. devOf and its like take any k but
// 0 and 1 for list C, so k must pass kOk before they are used.
int kOk(int k) { return k >= 0 && k <= 2; }
int kAny(int k) { return k >= 0 && k <= FM_FIND_LIST; }
int& devOf(int k) { return k == 0 ? DevA : k == 1 ? DevB : DevC; }
char* dirOf(int k) { return k == 0 ? DirA : k == 1 ? DirB : DirC; }
int& devOld(int k) { return k == 0 ? DevA_OLD : k == 1 ? DevB_OLD : DevC_OLD; }
char* dirOld(int k) { return k == 0 ? DirA_OLD : k == 1 ? DirB_OLD : DirC_OLD; }

// The register name without its letter.
const char* bare(const char* name) { return name[0] ? name + 1 : name; }

// A number of -1 says that this half is absent; main and key both -1 mean that the entry holds no
// file of its switcher.
void takeWhole(FmFileEntry& e, const FmFileInfo& f, const char* date)
{
    e.main = f.name[0] == 'M' ? f.number : -1;
    e.key = f.name[0] == 'S' ? f.number : -1;
    e.area = f.area;
    e.pair = 0;
    e.ancillary = f.ancillary;
    e.group = f.group, e.slot = f.slot, e.switcher = f.switcher;
    qlx_strncpy(e.name, f.name, sizeof e.name);
    qlx_strncpy(e.date, date ? date : "", sizeof e.date);
}

// 1 when e took file f (one of the two rules of a merge).
bool merge(FmFileEntry& e, const FmFileInfo& f, const char* date)
{
    if (e.main < 0 && e.key < 0) {
        takeWhole(e, f, date);
        return true;
    }
    // The other letter completes the entry. An M file with number 12 gives main 12, key -1; an S
    // file of the same area and ancillary state with number 40 then gives main 12, key 40, pair 1,
    // while the first file's name and date stay. A paired entry takes no more, so fm_merge looks
    // further.
    if (e.name[0] != f.name[0] && e.area == f.area && e.ancillary == f.ancillary && !e.pair) {
        (f.name[0] == 'M' ? e.main : e.key) = f.number;
        e.pair = 1;
        return true;
    }
    return false;
}

bool visible(const FmFileInfo& i)
{
    const int id = PaneRegion_GetGrpID(FM_GROUP, i.group, i.slot);
    return id > 0 && PaneRegion_IsSelected(FM_GROUP, id);
}

}  // namespace

FmList& fm_list(int k) { return Lists[kAny(k) ? k : 0]; }
char* fm_folder_buf(int k) { return k == 1 ? FolB : k == 2 ? FolC : FolA; }
const char* fm_folder(int k) { return fm_folder_buf(k); }

int fm_filetype()
{
    for (int t = 0; t < FMTYPE_COUNT; t++)
        if (FileType[t])
            return t;
    return FMTYPE_STILL;
}

// The type is common to the lists, so after a change a list's rows are stale until fm_type_change
// or fm_list_type_init rebuilds them.
int fm_set_filetype(int t)
{
    if (t < 0 || t >= FMTYPE_COUNT)
        return -1;
    for (int i = 0; i < FMTYPE_COUNT; i++)
        FileType[i] = i == t;
    return 0;
}

// The three levels go together: types index base and rows are made from both, so clearing base
// alone would leave indexes without entries.
int fm_list_clear(int k)
{
    if (!kAny(k))
        return -1;
    FmList& l = Lists[k];
    l.base.clear();
    for (auto& t : l.types)
        t.clear();
    l.rows.clear();
    return 0;
}

int fm_clip_name(const char* name, char* clip, int size)
{
    clip[0] = 0;
    return name ? FMCtrl_DivClipName(name, clip, nullptr, size, 0) : -1;
}

int fm_find_tly(const char* path, const char* date, int k)
{
    if (!kAny(k))
        return -1;
    return fm_merge_path(Lists[k], path, date, 0);
}

int fm_merge_path(FmList& l, const char* path, const char* date, int folder)
{
    if (!path)
        return -1;
    char buf[XFER_PATH * 2];
    qlx_strncpy(buf, path, sizeof buf);
    FmFileInfo f;
    if (name2info(buf, &f) != 0)
        return -1;
    if (fm_merge(l, f, date, folder) != 0) {
        Log_Output(2, LOG_MODULE, "frame-memory list: no memory for \"%s\"", f.name);
        return -1;
    }
    return 0;
}

// Base stays sorted by bare name, with entries of equal bare name side by side. The file joins the
// first of them that takes it, and gets a new entry when none does. Files of the second switcher
// go into the entry's second part, so a still that both switchers have is one entry.
int fm_merge(FmList& l, const FmFileInfo& f, const char* date, int folder)
{
    const bool first = fm_side(f.switcher) == 0;
    try {
        for (size_t i = 0; i < l.base.size(); i++) {
            FmFileEntry& e = l.base[i];
            if (strcmp(bare(e.name), bare(f.name)) != 0)
                continue;
            // Files of two folders never make one still.
            if (e.folder == folder) {
                if (first) {
                    if (merge(e, f, date))
                        return 0;
                } else {
                    if (!e.second) {
                        e.second.reset(new FmFileEntry{-1, -1, 0, 0, 0, 0, 0, 0, "", "", nullptr});
                        e.second->folder = folder;
                    }
                    if (merge(*e.second, f, date))
                        return 0;
                }
            }
            if (i + 1 >= l.base.size() || strcmp(bare(l.base[i + 1].name), bare(f.name)) != 0)
                break;
        }
        FmFileEntry n{-1, -1, 0, 0, 0, 0, 0, 0, "", "", nullptr};
        n.folder = folder;
        if (first) {
            takeWhole(n, f, date);
        } else {
            // An entry only the second switcher has: its own main and key stay -1, but it carries
            // the file's name, area and group, so that sorting, clips and type lists treat it like
            // the others.
            n.second.reset(new FmFileEntry{-1, -1, 0, 0, 0, 0, 0, 0, "", "", nullptr});
            n.second->folder = folder;
            takeWhole(*n.second, f, date);
            n.area = f.area, n.ancillary = f.ancillary;
            n.group = f.group, n.slot = f.slot, n.switcher = f.switcher;
            qlx_strncpy(n.name, f.name, sizeof n.name);
        }
        // Inserted before the first greater name, thus behind its equals. The indexes of later
        // entries move up by one, which is why the type lists are rebuilt when the find ends.
        auto at = std::find_if(l.base.begin(), l.base.end(),
                               [&](const FmFileEntry& e) { return strcmp(bare(e.name), bare(f.name)) > 0; });
        l.base.insert(at, std::move(n));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

namespace {

// Clips of one area: runs of entries with one clip name, two frames at least.
void buildClips(FmList& l, int area, int kind, std::vector<FmTypeItem>& out)
{
    // A run becomes one item: its first index, its count of different frames and the kind. Entries
    // 0 to 3 holding clip X frame 1, X frame 1 again as a key, X frame 2 and clip Y frame 1 give
    // {0, 2, kind}; Y with its single frame is dropped.
    char clip[16], cur[16] = "";
    int first = -1, frames = 0;
    const char* last = "";
    auto close = [&]() {
        if (first >= 0 && frames >= 2)
            out.push_back({first, frames, kind});
        first = -1, frames = 0;
    };
    for (size_t i = 0; i < l.base.size(); i++) {
        const FmFileEntry& e = l.base[i];
        // Entries of the other area are passed over without ending the run, as both areas lie
        // mixed in one sort order.
        if (e.area != area)
            continue;
        if (fm_clip_name(e.name, clip, sizeof clip) != 0) {
            close();
            continue;
        }
        if (first >= 0 && strcmp(clip, cur) == 0) {
            // One frame once: a main-only and a key-only entry of a frame count as one.
            if (strcmp(bare(e.name), last) != 0)
                frames++;
            last = bare(e.name);
            continue;
        }
        close();
        first = (int)i, frames = 1;
        qlx_strncpy(cur, clip, sizeof cur);
        last = bare(e.name);
    }
    close();
}

}  // namespace

// Gives -1 when nothing was found, but also when files were found and none is of the type in use,
// as the result of fm_type_change is passed on.
int fm_find_end_tly(int k)
{
    if (!kAny(k))
        return -1;
    FmList& l = Lists[k];
    for (auto& t : l.types)
        t.clear();
    if (l.base.empty()) {
        l.rows.clear();
        return -1;
    }
    try {
        buildClips(l, FM_AREA_NORMAL, FM_KIND_CLIP, l.types[FMTYPE_CLIP]);
        buildClips(l, FM_AREA_EXTENDED, FM_KIND_EXTCLIP, l.types[FMTYPE_EXTCLIP]);
        for (size_t i = 0; i < l.base.size(); i++)
            if (l.base[i].area == FM_AREA_NORMAL)
                l.types[FMTYPE_STILL].push_back({(int)i, 1, FM_KIND_STILL});
        // The normal area followed by the extended one, not base order: with areas normal,
        // extended, normal at entries 0, 1, 2, Still holds 0, 2 and All holds 0, 2, 1.
        l.types[FMTYPE_ALL] = l.types[FMTYPE_STILL];
        for (size_t i = 0; i < l.base.size(); i++)
            if (l.base[i].area == FM_AREA_EXTENDED)
                l.types[FMTYPE_ALL].push_back({(int)i, 1, FM_KIND_STILL});
    } catch (const std::bad_alloc&) {
        Log_Output(2, LOG_MODULE, "frame-memory list %d: no memory for its type lists", k);
    }
    return fm_type_change(k);
}

// The row takes its texts from the first visible cell; with none visible, name and date are empty.
// Visibility is read from the region selection at this moment, so a changed selection needs
// another call.
int fm_row_setdata(FmRow& row)
{
    row.name[0] = row.date[0] = 0;
    bool named = false;
    for (FmCell& c : row.cells) {
        c.hidden = visible(c.info) ? 0 : 1;
        if (!c.hidden && !named) {
            named = true;
            qlx_strncpy(row.name, c.info.name, sizeof row.name);
            qlx_strncpy(row.date, c.date, sizeof row.date);
            row.kind = c.info.kind, row.pair = c.info.pair;
            row.ancillary = c.info.ancillary, row.area = c.info.area;
        }
    }
    return 0;
}

int fm_existnum(const FmRow& row)
{
    int n = 0;
    for (const FmCell& c : row.cells)
        n += c.hidden ? 0 : 1;
    return n;
}

int fm_cell_add(int k, int row, const FmFileInfo* info, const char* date)
{
    if (!kAny(k) || !info)
        return -1;
    FmList& l = Lists[k];
    if (row < 0 || row > (int)l.rows.size() || row >= FILE_LIST_ROWS)
        return -1;
    // Tested before a row is appended, so a file without a region leaves no empty row behind.
    if (PaneRegion_GetGrpID(FM_GROUP, info->group, info->slot) <= 0)
        return -2;
    if (row == (int)l.rows.size())
        l.rows.push_back(FmRow{"", "", 0, 0, 0, 0, {}});
    FmCell c{*info, "", 0};
    qlx_strncpy(c.date, date ? date : "", sizeof c.date);
    l.rows[row].cells.push_back(c);
    fm_row_setdata(l.rows[row]);
    return 0;
}

int fm_type_change(int k)
{
    if (!kAny(k))
        return -1;
    FmList& l = Lists[k];
    l.rows.clear();
    const auto& items = l.types[fm_filetype()];
    // The lists hold FILE_LIST_ROWS rows: the items beyond are not shown.
    for (size_t r = 0; r < items.size() && r < FILE_LIST_ROWS; r++) {
        const FmTypeItem& it = items[r];
        const FmFileEntry& e = l.base[it.entry];
        char shown[16];
        if (it.kind == FM_KIND_STILL)
            qlx_strncpy(shown, bare(e.name), sizeof shown);
        else
            fm_clip_name(e.name, shown, sizeof shown);
        auto add = [&](const FmFileEntry& f) {
            FmFileInfo i{};
            i.number = f.main >= 0 ? f.main : f.key;
            i.index = it.entry;
            i.area = f.area, i.kind = (int16_t)it.kind, i.pair = f.pair, i.ancillary = f.ancillary;
            i.group = f.group, i.slot = f.slot, i.switcher = f.switcher;
            qlx_strncpy(i.name, shown, sizeof i.name);
            fm_cell_add(k, (int)r, &i, f.date);
        };
        // The row is made even if no cell gets into it. Otherwise a file without a region would
        // leave the row count behind r, and fm_cell_add would refuse the rows after it.
        if ((int)l.rows.size() == (int)r)
            l.rows.push_back(FmRow{"", "", 0, 0, 0, 0, {}});
        if (e.main >= 0 || e.key >= 0)
            add(e);
        if (e.second)
            add(*e.second);
    }
    return l.rows.empty() ? -1 : 0;
}

// The lowest unused number from start on for one area and switcher; a main or a key of that number
// makes it used. With 0, 1 and 3 taken and start 0 the answer is 2. It knows just the files in the
// list's base, so the find must have ended.
int get_regfile_empty(int k, int start, int area, int side)
{
    if (!kOk(k) || start < 0)
        return -1;
    const FmList& l = Lists[k];
    for (int n = start; n < SYS_FmemRegMax; n++) {
        bool used = false;
        for (const FmFileEntry& e : l.base) {
            const FmFileEntry* f = side == 0 ? &e : e.second.get();
            if (side == 0 && e.main < 0 && e.key < 0)
                continue;  // an entry only the second switcher has
            if (f && f->area == area && (f->main == n || f->key == n)) {
                used = true;
                break;
            }
        }
        if (!used)
            return n;
    }
    return -1;
}

// ---------------------------------------------------------------- folders

int fm_folder_reset(DirListEntry* list, int* count)
{
    memset(list, 0, sizeof(DirListEntry) * FOLDER_LIST_MAX);
    qlx_strncpy(list[0].name, "DEFAULT", sizeof list[0].name);
    *count = 1;
    return 0;
}

int fm_folder_insert(DirListEntry* list, int* count, const char* name, const char* date)
{
    // A folder name goes into paths and the folder move command as one name.
    if (!name || !FileName_ComponentOk(name)) {
        Log_Output(2, LOG_MODULE, "frame-memory folder \"%.40s\" skipped", name ? name : "(null)");
        return -1;
    }
    // Sorted behind "DEFAULT", ignoring case. Inserting "B" into DEFAULT, A, C stops at 2, moves C
    // to 3 and makes the count 4. In a full list the last folder drops out, or the new one is
    // refused if it would come last.
    int at = 1;
    while (at < *count && strcasecmp(list[at].name, name) <= 0)
        at++;
    if (at >= FOLDER_LIST_MAX)
        return -1;
    const int last = std::min(*count, FOLDER_LIST_MAX - 1);
    for (int i = last; i > at; i--)
        list[i] = list[i - 1];
    qlx_strncpy(list[at].name, name, sizeof list[at].name);
    qlx_strncpy(list[at].date, date ? date : "", 20);
    *count = std::min(*count + 1, (int)FOLDER_LIST_MAX);
    return 0;
}

DirListEntry* fm_follist(int k, int** count) { return fm_follist_dev(k, devOf(kOk(k) ? k : 0), count); }

DirListEntry* fm_follist_dev(int k, int d, int** count)
{
    const int i = kOk(k) ? k : 0;
    switch (d) {
    case FDEV_HDD: *count = &FolListHDDMax[i]; return FolListHDD[i];
    case FDEV_MEMCARD: *count = &FolListMCMax[i]; return FolListMC[i];
    case FDEV_NETWORK: *count = &FolListNetMax[i]; return FolListNet[i];
    default: *count = &FolListREGMax; return FolListREG;
    }
}

int get_follist_reg(int k)
{
    memset(FolListREG, 0, sizeof FolListREG);
    qlx_strncpy(FolListREG[0].name, "DEFAULT", sizeof FolListREG[0].name);
    FolListREGMax = 1;
    const int n = FMCtrl_GetFolderNum();
    // At most 11 folders follow the default one. A skipped name closes up the list, so a position
    // need not be the model's folder number: with folder 2 skipped, folder 3 stands at position 2.
    // fm_register_num therefore searches the model by name.
    for (int s = 1; s < n && s < 12; s++) {
        const char* name = FMCtrl_GetFolderName(s);
        // The folder name becomes a path component and a command argument.
        if (!name || !FileName_ComponentOk(name)) {
            Log_Output(2, LOG_MODULE, "frame-memory folder \"%.40s\" skipped", name ? name : "(null)");
            continue;
        }
        qlx_strncpy(FolListREG[FolListREGMax++].name, name, 16);
    }
    if (kOk(k)) {
        devOld(k) = FDEV_REGISTER;
        qlx_strncpy(dirOld(k), "SYSTEM", 16);
    }
    return 0;
}

int fm_register_num(int k, int* folder, int* count)
{
    *folder = 0, *count = 0;
    if (!kOk(k))
        return -1;
    const int n = FMCtrl_GetFolderNum();
    if (n <= 0)
        return 0;
    char* fol = fm_folder_buf(k);
    int pos = 0;
    // Finds the chosen folder's number in the model. A folder that is not there turns the list
    // back to "DEFAULT", changing FolA, FolB or FolC itself.
    if (!fm_is_default_folder(fol)) {
        pos = -1;
        for (int p = 1; p < n && pos < 0; p++) {
            const FmFolder* f = FMCtrl_GetFolder(p);
            if (f && strcasecmp(f->name, fol) == 0)
                pos = p;
        }
        if (pos < 0) {
            qlx_strncpy(fol, "DEFAULT", 16);
            pos = 0;
        }
    }
    *folder = pos;
    switch (fm_filetype()) {
    case FMTYPE_STILL: *count = FMCtrl_GetFolderStillNum(pos); break;
    case FMTYPE_CLIP: *count = FMCtrl_GetFolderClipNum(pos); break;
    case FMTYPE_EXTCLIP: *count = FMCtrl_GetFolderExtClipNum(pos); break;
    default: *count = FMCtrl_GetFolderAllStillNum(pos); break;
    }
    return 0;
}

namespace {
// A listed path "<root><name>/" into list.
int followResult(DirListEntry* list, int* count, const char* root, const char* path, const char* date)
{
    // Takes direct subfolders only. After the root, "ABC/" gives the folder "ABC"; "ABC" without
    // the slash, "ABC/X/" and the bare root give -1.
    const size_t n = strlen(root);
    if (strncmp(path, root, n) != 0)
        return -1;
    std::string rest(path + n);
    if (rest.empty() || rest.back() != '/')
        return -1;
    rest.pop_back();
    if (rest.empty() || rest.find('/') != std::string::npos)
        return -1;
    char d[20];
    qlx_strncpy(d, date ? date : "", sizeof d);
    return fm_folder_insert(list, count, rest.c_str(), d);
}
}  // namespace

int fm_follist_result(int k, const char* root, const char* path, const char* date)
{
    if (!kOk(k) || !path)
        return -1;
    int* count;
    DirListEntry* list = fm_follist(k, &count);
    return followResult(list, count, root, path, date);
}

int fm_folder_follow(int k)
{
    if (!kOk(k))
        return -1;
    const int dev = devOf(k);
    // The directory counts for disks but not for the registers. The old values are just read here
    // and written when the list is filled, so this must run before the filling.
    const bool same = dev == devOld(k) && (dev == FDEV_REGISTER || strcmp(dirOf(k), dirOld(k)) == 0);
    if (!same)
        qlx_strncpy(fm_folder_buf(k), "DEFAULT", 16);
    return 0;
}

int FmList_Reset()
{
    fm_list_clear(FM_FIND_LIST);
    for (int k = 0; k < 3; k++) {
        fm_list_clear(k);
        qlx_strncpy(fm_folder_buf(k), "DEFAULT", 16);
        devOld(k) = -1;
        dirOld(k)[0] = 0;
        fm_folder_reset(FolListHDD[k], &FolListHDDMax[k]);
        fm_folder_reset(FolListMC[k], &FolListMCMax[k]);
        fm_folder_reset(FolListNet[k], &FolListNetMax[k]);
    }
    memset(FolListREG, 0, sizeof FolListREG);
    FolListREGMax = 0;
    FolderID = 0;
    fm_set_filetype(FMTYPE_STILL);
    return 0;
}

// ---------------------------------------------------------------- filling

FmRegisterInitFn FmRegisterInitFunc = nullptr;
int FmFolListID[3] = {0, 0, 0};

namespace {
char* dirHddOf(int k) { return k == 0 ? DirA_HDD : k == 1 ? DirB_HDD : DirC_HDD; }
int& findOf(int k) { return k == 0 ? FileFindIDA : k == 1 ? FileFindIDB : FileFindIDC; }

// The root below which list k's running folder listing reports its folders ("MYHOST:" cut).
std::string FolListRoot[3];
int FolListDev[3];

// Empties list k's folder list of dev and lists dir's folders into it. 0; -1 not started.
int startFolList(int k, int dev, const char* dir)
{
    int* count;
    DirListEntry* list = fm_follist_dev(k, dev, &count);
    fm_folder_reset(list, count);
    // Forgetting the old label makes late results of a listing still under way match no list. This
    // and the reset come before the name check, so a refused directory leaves "DEFAULT" alone in
    // an idle list.
    FmFolListID[k] = 0;
    if (!FileName_ComponentOk(dir))
        return -1;
    char path[XFER_PATH];
    snprintf(path, sizeof path, "%s%s/FMEMFOL/", FileName_Root(dev), dir);
    // followResult compares paths with this root from their first character, so it must have their
    // form, without the host.
    const char* colon = strchr(path, ':');
    FolListRoot[k] = colon ? colon + 1 : path;
    FolListDev[k] = dev;
    const int label = File_ExecListDir(path, nullptr, 0);
    FmFolListID[k] = label > 0 ? label : 0;
    return FmFolListID[k] ? 0 : -1;
}

int fillRegister(int k)
{
    int folder = 0, count = 0;
    // Comes first, because it may turn a missing folder back to "DEFAULT". The hook gets the
    // folder as an argument; FolderID still has its former value while it runs.
    fm_register_num(k, &folder, &count);
    get_follist_reg(k);
    if (FmRegisterInitFunc)
        FmRegisterInitFunc(k, folder);
    FolderID = folder;
    return 0;
}
}  // namespace

int fm_find_dir(int k, char* out, int size) { return fm_find_dir_folder(k, fm_folder(k), out, size); }

int fm_find_dir_folder(int k, const char* folder, char* out, int size)
{
    out[0] = 0;
    if (!kOk(k))
        return -1;
    const int dev = devOf(k);
    if (dev < FDEV_HDD || dev > FDEV_PANEL)
        return -1;
    if (!FileName_ComponentOk(dirOf(k)))
        return -1;
    char sub[40];
    // For the panel the region group's category name takes the place of the folder.
    if (dev == FDEV_PANEL)
        snprintf(sub, sizeof sub, "%s", PaneRegion_GetGrpCategoryStr(FM_GROUP));
    else if (fm_subdir(folder, sub, sizeof sub) != 0)
        return -1;
    snprintf(out, size, "%s%s/%s/", FileName_Root(dev), dirOf(k), sub);
    return 0;
}

// Returns before a disk list has any files: they come by fm_find_tly, and the rows with
// fm_find_end_tly. A result of 0 does not say that the find was started; the list's find label, 0
// then, does.
int fm_list_init(int k)
{
    if (!kOk(k))
        return -1;
    int& dev = devOf(k);
    if (dev == FDEV_HDD && !GL_AutoLoad && strcmp(dirOf(k), "PWON_LD") == 0) {
        qlx_strncpy(dirOf(k), "SYSTEM", 16);
        qlx_strncpy(dirHddOf(k), "SYSTEM", 16);
    }
    fm_folder_follow(k);
    fm_list_clear(k);
    findOf(k) = 0;
    if (dev == FDEV_REGISTER)
        return fillRegister(k);
    char dir[XFER_PATH];
    if (fm_find_dir(k, dir, sizeof dir) == 0) {
        const int label = File_ExecFind(dir, "*.*.*", nullptr, 0);
        findOf(k) = label > 0 ? label : 0;
    }
    if (dev != FDEV_PANEL) {
        if (dev == FDEV_HDD)
            get_dirlist_hdd();
        else if (dev == FDEV_MEMCARD)
            get_dirlist_mc();
        else
            get_dirlist_net();
        startFolList(k, dev, dirOf(k));
        devOld(k) = dev;
        qlx_strncpy(dirOld(k), dirOf(k), 16);
    }
    return 0;
}

int get_follist(int k, int dev, const char* dir)
{
    // Refused while list k's listing runs; fm_list_init instead drops the running one and starts
    // its own.
    if (!kOk(k) || dev < FDEV_HDD || dev > FDEV_NETWORK || FmFolListID[k])
        return -1;
    return startFolList(k, dev, dir);
}

int fm_follist_busy(int k) { return kOk(k) && FmFolListID[k] ? 1 : 0; }

int fm_follist_tly(int type, int label, const char* path, const char* date)
{
    int k = 0;
    // Idle lists have label 0, so a message with label 0 must not match them. -1 tells the caller
    // that the message belongs to none of these listings.
    while (k < 3 && (!label || label != FmFolListID[k]))
        k++;
    if (k >= 3)
        return -1;
    if (type == LMSG_FINDSTATUS || !path) {
        FmFolListID[k] = 0;
        return k;
    }
    // The rows go to the list of the device the listing was started for.
    int* count;
    DirListEntry* list = fm_follist_dev(k, FolListDev[k], &count);
    followResult(list, count, FolListRoot[k].c_str(), path, date);
    return k;
}

int fm_list_type_init(int k)
{
    if (!kOk(k))
        return -1;
    // For a changed file type: a disk list keeps its base and type lists, and no new find is
    // started.
    Lists[k].rows.clear();
    if (devOf(k) == FDEV_REGISTER)
        return fillRegister(k);
    fm_type_change(k);
    return 0;
}
int (*FmPageRefresh)() = nullptr;
