// Frame-memory transfers: the transfer list of L to R and R to L and its evaluation.
#include "pages/file/fm_transfer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "pages/file/transfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"

namespace {

enum { LOG_MODULE = 20 };
#define FM_TITLE "File Frame Memory"

int& devOf(int k) { return k == 0 ? DevA : k == 1 ? DevB : DevC; }
const char* dirOf(int k) { return k == 0 ? DirA : k == 1 ? DirB : DirC; }
int selOf(int k) { return k == 0 ? ListSelA : k == 1 ? ListSelB : ListSelC; }

// Every failure code is negative. Of these, start() shows a message only for R_NOSPACE; any other
// nonzero result ends the request without one.
enum Result { R_OK = 0, R_NOSPACE = -3, R_NAME = -5 };

// One transfer being built: the running numbers [side][area] and the destination list.
struct Build {
    int src, dst, l2r;
    XferNode** list;
    // Number at which the next free-number search begins. Files queued earlier are not written
    // yet, so a search from 0 could hand out the same number twice; each queued file therefore
    // moves its run to one past its own number.
    int run[2][2] = {{0, 0}, {0, 0}};
    int skipped = 0;
    // Set by fm_transfer_build before any row is handled; the row functions queue nothing for a
    // side whose flag is 0.
    int taken[2];
    // Forms both path names before touching the list, so a name that cannot be built leaves the
    // list as it was. A failed list insertion is reported as R_NAME too.
    int add(const FmFileInfo& from, int fromDev, const FmFileInfo& to, int toDev, bool ext)
    {
        char s[XFER_PATH], d[XFER_PATH];
        if (info2name(&from, s, fromDev, dirOf(src), src, sizeof s) != 0 ||
            info2name(&to, d, toDev, dirOf(dst), dst, sizeof d) != 0)
            return R_NAME;
        // Only saves pass a value here, their l2r flag; loads and copies pass false and keep both
        // names as built.
        if (ext) {
            change_framemem_ext(s);
            change_framemem_ext(d);
        }
        return File_XferList_Add(list, s, d) == 0 ? R_OK : R_NAME;
    }
};

FmFileInfo regInfo(const FmCell& c, int number, const char* name)
{
    FmFileInfo i = c.info;
    i.number = number;
    qlx_strncpy(i.name, name, sizeof i.name);
    return i;
}

// Save: each visible cell of a register row is one switcher.
int saveRow(Build& b, const FmRow& row)
{
    const int t = fm_filetype();
    for (const FmCell& c : row.cells) {
        if (c.hidden)
            continue;
        const int side = fm_side(c.info.switcher);
        if (!b.taken[side])
            continue;
        std::vector<int> regs;
        std::vector<std::string> names;
        if (t == FMTYPE_CLIP || t == FMTYPE_EXTCLIP) {
            const int clip = c.info.index;
            // The frame count comes from the main part when the clip has one, otherwise from part
            // 1. Both parts are then looked up for each frame, and a missing id or empty name is
            // passed over.
            const int frames = FMCtrl_GetClipFrameNum(clip, FMCtrl_IsClipMain(clip) ? 0 : 1);
            for (int f = 0; f < frames; f++)
                for (int s = 0; s < 2; s++) {
                    const int id = FMCtrl_GetClipRegId(clip, s, f);
                    const char* n = id >= 0 ? FMCtrl2_GetRegNameMulti(id) : nullptr;
                    if (id < 0 || !n || !n[0])
                        continue;
                    regs.push_back(id);
                    // The first character of a clip register's name is replaced by the prefix of
                    // its part, hence n + 1. A still's name below has no such character, so the
                    // prefix goes in front of up to 12 characters of it.
                    names.push_back(std::string(RegTypeStr[s]) + (n + 1));
                }
        } else {
            const int still = c.info.index;
            const bool has[2] = {FMCtrl_IsStillMain(still) != 0, FMCtrl_IsStillSub(still) != 0};
            for (int s = 0; s < 2; s++) {
                const int id = has[s] ? FMCtrl_GetStillRegId(still, s) : -1;
                if (id < 0)
                    continue;
                const char* n = FMCtrl_GetStillName(still);
                regs.push_back(id);
                names.push_back(std::string(RegTypeStr[s]) + std::string(n ? n : "").substr(0, 12));
            }
        }
        for (size_t r = 0; r < regs.size(); r++) {
            const int area = regs[r] >= FM_EXT_BASE ? FM_AREA_EXTENDED : FM_AREA_NORMAL;
            // Extended registers have ids from FM_EXT_BASE upward, but file numbers restart at 0
            // in each area: id FM_EXT_BASE + 3 becomes number 3 of the extended area.
            const int number = regs[r] - (area ? FM_EXT_BASE : 0);
            const int dest = get_regfile_empty(b.dst, b.run[side][area], area, side);
            if (dest < 0)
                return R_NOSPACE;
            FmFileInfo from = regInfo(c, number, names[r].c_str());
            from.area = area;
            FmFileInfo to = from;
            to.number = dest;
            // Only the low byte of the switcher value goes into the destination name: 0x0102
            // becomes 0x02. The source keeps the full value.
            to.switcher &= 0xFF;
            if (int rc = b.add(from, FDEV_REGISTER, to, devOf(b.dst), b.l2r))
                return rc;
            // If the search returned 4, the next file of this side and area is looked for from 5.
            b.run[side][area] = dest + 1;
        }
    }
    return R_OK;
}

// Builds the file description for the main (side 0) or key (side 1) file of an entry. The name's
// first character is swapped for the side's prefix; an empty name is tested first because name + 1
// would lie beyond its terminator.
FmFileInfo fileInfo(const FmFileEntry& e, int number, int side)
{
    FmFileInfo i{};
    i.number = number;
    i.area = e.area, i.ancillary = e.ancillary, i.pair = e.pair;
    i.group = e.group, i.slot = e.slot, i.switcher = e.switcher;
    snprintf(i.name, sizeof i.name, "%s%s", RegTypeStr[side], e.name[0] ? e.name + 1 : "");
    return i;
}

// Load: the files of one entry into the first empty registers of their area.
int loadEntry(Build& b, const FmFileEntry& e0)
{
    // Both switchers start an entry at the same register number, past anything either has used:
    // runs of 5 and 3 both become 5. The search takes no side, so without this the two halves of
    // an entry could drift to different numbers.
    for (int a = 0; a < 2; a++)
        b.run[0][a] = b.run[1][a] = std::max(b.run[0][a], b.run[1][a]);
    for (int sw = 0; sw < 2; sw++) {
        // The second switcher's files hang on the first entry through second, which is null when
        // there are none.
        const FmFileEntry* e = sw == 0 ? &e0 : e0.second.get();
        if (!b.taken[sw] || !e)
            continue;
        const int nums[2] = {e->main, e->key};
        for (int s = 0; s < 2; s++) {
            if (nums[s] < 0)
                continue;
            const FmFileInfo from = fileInfo(*e, nums[s], s);
            // An existing register of that name is not loaded over. Just this file is skipped and
            // counted, so its main or key partner can still load. Names repeated inside the
            // selection are handled earlier, in fm_transfer_build.
            if (FMCtrl2_ExistRegName(from.name)) {
                b.skipped++;
                continue;
            }
            // A reference, so the assignment at the end of the loop advances the stored run for
            // the next file.
            int &run = b.run[sw][e->area];
            const int reg = e->area ? FMCtrl2_EmptyRegNo(run) : FMCtrl_EmptyRegNo(run);
            if (reg < 0)
                return R_NOSPACE;
            FmFileInfo to = from;
            to.number = reg;
            to.switcher &= 0xFF;
            if (int rc = b.add(from, devOf(b.src), to, FDEV_REGISTER, false))
                return rc;
            run = reg + 1;
        }
    }
    return R_OK;
}

// Copy: the files of one entry at the lowest free numbers of the destination list.
int copyEntry(Build& b, const FmFileEntry& e0)
{
    for (int sw = 0; sw < 2; sw++) {
        const FmFileEntry* e = sw == 0 ? &e0 : e0.second.get();
        if (!b.taken[sw] || !e)
            continue;
        const int nums[2] = {e->main, e->key};
        for (int s = 0; s < 2; s++) {
            if (nums[s] < 0)
                continue;
            int& run = b.run[sw][e->area];
            const int dest = get_regfile_empty(b.dst, run, e->area, sw);
            if (dest < 0)
                return R_NOSPACE;
            const FmFileInfo from = fileInfo(*e, nums[s], s);
            FmFileInfo to = from;
            to.number = dest;
            to.switcher &= 0xFF;
            if (int rc = b.add(from, devOf(b.src), to, devOf(b.dst), false))
                return rc;
            run = dest + 1;
        }
    }
    return R_OK;
}

// Entries of one clip: the run of the first frame's clip name in its area.
std::vector<int> clipFrames(const FmList& l, int first)
{
    std::vector<int> out;
    char clip[16], c[16];
    fm_clip_name(l.base[first].name, clip, sizeof clip);
    for (size_t i = first; i < l.base.size(); i++) {
        if (fm_clip_name(l.base[i].name, c, sizeof c) != 0 || strcmp(c, clip) != 0)
            break;
        if (l.base[i].area == l.base[first].area)
            out.push_back((int)i);
    }
    return out;
}

// Entries of the selection that carry name (without letter), per side: above 1 is a duplicate.
bool duplicate(const Build& b, const FmList& l, const std::vector<FmTypeItem>& items, int first, int count,
               const char* name, bool bothAreas)
{
    int n[2] = {0, 0};
    for (int r = first; r < first + count && r < (int)items.size(); r++) {
        const FmFileEntry& e = l.base[items[r].entry];
        if (!bothAreas && e.area != FM_AREA_NORMAL)
            continue;
        if (strcmp(e.name + 1, name) != 0)
            continue;
        if (b.taken[0] && (e.main >= 0 || e.key >= 0))
            n[0]++;
        if (b.taken[1] && e.second)
            n[1]++;
    }
    return n[0] > 1 || n[1] > 1;
}

}  // namespace

int fm_switcher_taken(int slot)
{
    const int id = PaneRegion_GetGrpID(FM_GROUP, 0, slot);
    return id > 0 && PaneRegion_IsSelected(FM_GROUP, id) ? 1 : 0;
}

// The selection is a window of ListNum rows from the list's selected row, cut at the end: with
// ListNum 5, 8 rows and first 6, count is 2. A start beyond the end gives 0, not a negative count.
int fm_selected_rows(int k, int* first, int* count)
{
    const int rows = (int)fm_list(k).rows.size();
    *first = selOf(k);
    *count = std::max(0, std::min(ListNum, rows - *first));
    return 0;
}

// Returns 0 on success, even if every row was skipped and the list stayed empty; -1 when the
// request is refused before any work; or a Result code, in which case the list has been emptied.
int fm_transfer_build(int src, int dst, int l2r, XferNode** list, int* skipped)
{
    *skipped = 0;
    const int sdev = devOf(src), ddev = devOf(dst);
    // Refuses a transfer onto itself. The same folder on both sides is still accepted when the
    // selected rows differ.
    if (sdev == ddev && strcmp(dirOf(src), dirOf(dst)) == 0 && strcmp(fm_folder(src), fm_folder(dst)) == 0 &&
        selOf(src) == selOf(dst))
        return -1;
    const FmList& s = fm_list(src);
    const auto& items = s.types[fm_filetype()];
    // Saves read the register rows directly, so only file sources need entries of the current
    // type.
    if (sdev != FDEV_REGISTER && (s.base.empty() || items.empty()))
        return -1;
    Build b{src, dst, l2r, list};
    b.taken[0] = fm_switcher_taken(0), b.taken[1] = fm_switcher_taken(1);
    if (!b.taken[0] && !b.taken[1])
        return -1;
    int first, count;
    fm_selected_rows(src, &first, &count);
    const bool clips = fm_filetype() == FMTYPE_CLIP || fm_filetype() == FMTYPE_EXTCLIP;
    int rc = R_OK;
    for (int r = first; r < first + count && rc == R_OK; r++) {
        if (sdev == FDEV_REGISTER) {
            rc = saveRow(b, s.rows[r]);
            continue;
        }
        // count was cut to the number of display rows, and the typed items can be fewer.
        if (r >= (int)items.size())
            break;
        const FmTypeItem& it = items[r];
        const FmFileEntry& e = s.base[it.entry];
        // A clip row names just its first frame, so it is expanded to all frames; other types
        // stand for one entry.
        const std::vector<int> entries = clips ? clipFrames(s, it.entry) : std::vector<int>{it.entry};
        if (ddev == FDEV_REGISTER) {
            bool dup;
            if (clips) {
                // The first frame's name met twice among the selected clips.
                int n = 0;
                for (int q = first; q < first + count && q < (int)items.size(); q++)
                    n += strcmp(s.base[items[q].entry].name, e.name) == 0 ? 1 : 0;
                dup = n > 1;
            } else {
                dup = duplicate(b, s, items, first, count, e.name + 1, fm_filetype() == FMTYPE_ALL);
            }
            // Every row sharing the name is dropped, not just the later ones: two equal rows add 2
            // to skipped and neither loads. The remaining rows go on.
            if (dup) {
                b.skipped++;
                continue;
            }
            for (int i : entries)
                if ((rc = loadEntry(b, s.base[i])) != R_OK)
                    break;
        } else {
            for (int i : entries) {
                // Before each frame of a left-to-right clip copy, side 1 takes over side 0's
                // position in the normal area: runs of 8 and 3 become 8 and 8. The extended area
                // keeps separate runs.
                if (clips && l2r)
                    b.run[1][FM_AREA_NORMAL] = b.run[0][FM_AREA_NORMAL];
                if ((rc = copyEntry(b, s.base[i])) != R_OK)
                    break;
            }
        }
    }
    *skipped = b.skipped;
    // All or nothing: rows queued before the failure are discarded, so no partial transfer starts.
    if (rc != R_OK) {
        File_XferList_RemoveAll(list);
        return rc;
    }
    return 0;
}

namespace {

// Kept at file level because the list must outlive start() and the completion callbacks receive no
// pointer to it.
XferNode* gList = nullptr;
int gLoad = 0;

// Rereads the lists, destination first, then refreshes the page if a hook is set. The result
// display must come before the background flag is cleared, because it tests that flag to decide
// whether to ask again.
int afterTransfer(int first, int second, int load)
{
    fm_list_init(first);
    fm_list_init(second);
    if (FmPageRefresh)
        FmPageRefresh();
    fm_xferlist_result_display(gList, load);
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
    return 0;
}

int a2bResult(int, int, const char*, const char*) { return afterTransfer(1, 0, gLoad); }
int b2aResult(int, int, const char*, const char*) { return afterTransfer(0, 1, gLoad); }

int start(int src, int dst, int l2r)
{
    XferNode* list = nullptr;
    int skipped = 0;
    const int rc = fm_transfer_build(src, dst, l2r, &list, &skipped);
    if (rc == R_NOSPACE) {
        PaneMessage_Create(FM_TITLE, 2, "No Space");
        return -1;
    }
    if (rc != 0)
        return -1;
    // Shown even when other files remain to be transferred; if nothing remains, the next test ends
    // the request.
    if (skipped)
        PaneMessage_Create(FM_TITLE, 2,
                           "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading that "
                           "will cause duplicate\n    register name.");
    if (!list)
        return -1;
    gList = list;
    // Must be set before the transfer is launched, as the callback reads it.
    gLoad = devOf(dst) == FDEV_REGISTER;
    FileCallback cb = l2r ? a2bResult : b2aResult;
    // Transfers that touch the registers are marked as background work for the current page;
    // file-to-file copies use the copy routine and leave that mark alone.
    if (devOf(src) == FDEV_REGISTER || devOf(dst) == FDEV_REGISTER) {
        BkgdFileTransfer_Set(GL_NowPage, 1);
        File_ExecTransferList(&gList, cb, 0);
    } else {
        File_ExecCopyList(&gList, cb, 0);
    }
    return 0;
}

}  // namespace

int fm_dual_a2b_sel() { return start(0, 1, 1); }
int fm_dual_b2a_sel() { return start(1, 0, 0); }

// Returns 1 when at least one transfer failed, otherwise 0. After a load with a folder selected,
// each successful file also has its still moved into that folder.
int fm_xferlist_result_display(XferNode* list, int load)
{
    Err_Clear();
    for (const XferNode* n = list; n; n = n->next) {
        if (n->state == XFER_NG) {
            Err_Add("%s", n->result);
        } else if (n->state == XFER_OK && load && FolderID > 0) {
            const char* file = strrchr(n->source, '/');
            // The character before the last slash is read below, so a path whose only slash is its
            // first character is passed over.
            if (!file || file == n->source)
                continue;
            std::string name = file + 1;
            // Cuts at the first dot; without one the whole name stays. A source ending in "1/AB.x"
            // gives name AB and digit 1.
            name = name.substr(0, name.find('.'));
            // The same checks as any name that goes into a command line.
            if (!FileName_ComponentOk(name.c_str())) {
                Log_Output(2, LOG_MODULE, "frame-memory folder move of \"%.40s\" skipped", name.c_str());
                continue;
            }
            const char digit = file[-1];
            for (int s = 0; s < SYS_MySwrMax && s < DEV_MAX; s++) {
                const DeviceRecord* r = DEV_MySwr[s];
                // With digit 1 this matches the device named SWR1. The command's leading number
                // follows the table position: index 0 gives 16, index 1 gives 32.
                char want[8] = {'S', 'W', 'R', digit, 0};
                if (r && strcmp(r->name, want) == 0)
                    Net_SendCommandFormat("put %d@Frame Mem@Folder@Move Still#0,%s,%d", (s + 1) * 16, name.c_str(),
                                          FMCtrl_GetFolderId(FolderID));
            }
        }
    }
    if (Err_GetMax() > 0) {
        GL_CreatePage = 0x99000000;
        return 1;
    }
    if (BkgdFileTransfer_Check(0))
        Page_AskAgain();
    return 0;
}
