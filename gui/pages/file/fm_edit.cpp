// Rename, Delete and Convert of list C.
#include "pages/file/fm_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/file/fm_transfer.h"
#include "pages/file/transfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"

// FMDefaultName, the frame-memory name offered for a rename, is the File Edit pages' (edit.cpp).
// DetailDelete_PaneID, the open delete confirmation, is the File Edit pages' (edit.cpp).

namespace {

// The builders return these codes and their callers turn them into messages: R_NOSPACE comes from
// fm_convert_build, R_MIXED and R_EXISTS from fm_rename_build. A bare -1 means nothing to do or
// refused, and -5 means a path or a list entry could not be made.
enum { LOG_MODULE = 20, R_NOSPACE = -3, R_MIXED = -4, R_EXISTS = -6 };
#define FM_TITLE "File Frame Memory"
#define WAIT1 "KW4WAIT#1"

// The engine gets the address of this pointer and editResult reads it when the job reports, so it
// has to outlive the function that started the job.
XferNode* gList = nullptr;
// fm_rename_build returns only a code, so the folder travels to single_rename_exec through this
// buffer. It is meaningful only right after R_EXISTS.
char gExists[32] = "";  // the folder of the name met by the register rename

FmFileInfo fileInfo(const FmFileEntry& e, int number, int side)
{
    FmFileInfo i{};
    i.number = number;
    i.area = e.area, i.ancillary = e.ancillary, i.pair = e.pair;
    i.group = e.group, i.slot = e.slot, i.switcher = e.switcher;
    // The first character of the stored name gives way to the prefix of the requested side, so one
    // entry can yield both its main and its key file name. The test on e.name[0] keeps the + 1
    // from stepping past the terminator of an empty name.
    snprintf(i.name, sizeof i.name, "%s%s", RegTypeStr[side], e.name[0] ? e.name + 1 : "");
    return i;
}

// Queues one transfer. A null target leaves the destination path empty, which is how
// fm_delete_build queues a removal. On -5 the pairs added earlier are still in the list, so the
// caller has to empty it.
int addPair(XferNode** list, const FmFileInfo& from, const FmFileInfo* to)
{
    char s[XFER_PATH], d[XFER_PATH] = "";
    if (info2name(&from, s, DevC, DirC, 2, sizeof s) != 0)
        return -5;
    if (to && info2name(to, d, DevC, DirC, 2, sizeof d) != 0)
        return -5;
    return File_XferList_Add(list, s, d) == 0 ? 0 : -5;
}

// Entries of a clip: from the first frame on, the run of its clip name in its area.
std::vector<int> frames(const FmList& l, int first)
{
    std::vector<int> out;
    char clip[16], c[16];
    fm_clip_name(l.base[first].name, clip, sizeof clip);
    // Relies on the entries of a clip lying next to each other in base: the first different clip
    // name ends the run. An entry of the same clip in another area is only skipped. With entries
    // 10, 11 and 12 of one clip, and 11 in the other area, the result is 10 and 12.
    for (size_t i = first; i < l.base.size(); i++) {
        if (fm_clip_name(l.base[i].name, c, sizeof c) != 0 || strcmp(c, clip) != 0)
            break;
        if (l.base[i].area == l.base[first].area)
            out.push_back((int)i);
    }
    return out;
}

bool clips() { return fm_filetype() == FMTYPE_CLIP || fm_filetype() == FMTYPE_EXTCLIP; }

// The first visible cell of a row.
const FmCell* firstVisible(const FmRow& r)
{
    for (const FmCell& c : r.cells)
        if (!c.hidden)
            return &c;
    // Null means that every cell of the row is hidden; the register loops then pass over the row.
    return nullptr;
}

// Rows of list C whose items lie in more than one area.
bool mixedAreas(int first, int count)
{
    const FmList& l = fm_list(2);
    // -1 stands for no row compared yet, so the first row cannot conflict and a single row is
    // never mixed.
    int area = -1;
    for (int r = first; r < first + count && r < (int)l.rows.size(); r++) {
        const int a = l.rows[r].area;
        if (area >= 0 && a != area)
            return true;
        area = a;
    }
    return false;
}

void send(const std::vector<std::string>& cmds)
{
    for (const std::string& c : cmds)
        Net_SendCommand(c.c_str());
}

void refreshC()
{
    fm_list_init(2);
    if (FmPageRefresh)
        FmPageRefresh();
}

int editResult(int, int, const char*, const char*)
{
    // The list is read again whatever the outcome, since a job that failed halfway may still have
    // changed files.
    refreshC();
    fm_xferlist_result_display(gList, 0);
    return 0;
}

void renameTyped(const char* text)
{
    // single_rename_exec needs a writable buffer because it hands the name to StrFileName, so the
    // window's text is copied first. A null text becomes an empty name.
    char name[16];
    qlx_strncpy(name, text ? text : "", sizeof name);
    single_rename_exec(name);
}

}  // namespace

// Compares the whole name, case included, and without a side prefix, which the register commands
// add separately.
const char* is_stillfile_exist(const char* name)
{
    for (int s = 0; s < FMCtrl_GetStillNum(); s++) {
        const char* n = FMCtrl_GetStillName(s);
        const FmStill* st = FMCtrl_GetStill(s);
        if (n && st && strcmp(n, name) == 0)
            return FMCtrl_GetFolderName2(st->folder);
    }
    return nullptr;
}

const char* is_clipfile_exist(const char* name)
{
    for (int s = 0; s < FMCtrl_GetStillNum(); s++) {
        const char* n = FMCtrl_GetStillName(s);
        const FmStill* st = FMCtrl_GetStill(s);
        if (!n || !st)
            continue;
        char full[20], clip[16];
        // fm_clip_name is used elsewhere on names that carry a side prefix, so one is put in front
        // of the bare still name here. A single matching frame is enough to report the clip.
        snprintf(full, sizeof full, "M%s", n);
        if (fm_clip_name(full, clip, sizeof clip) == 0 && strcmp(clip, name) == 0)
            return FMCtrl_GetFolderName2(st->folder);
    }
    return nullptr;
}

// Only plans the rename: a file device fills list with source and target paths, the registers fill
// cmds with commands, and single_rename_exec starts the work. Switchers that are not taken are
// left out on the file side.
int fm_rename_build(const char* name, XferNode** list, std::vector<std::string>* cmds)
{
    const int taken[2] = {fm_switcher_taken(0), fm_switcher_taken(1)};
    if (!taken[0] && !taken[1])
        return -1;
    int first, count;
    fm_selected_rows(2, &first, &count);
    // Only the first selected clip is renamed. On the registers the frame numbers start at 0 for
    // each clip, so a second clip under the same name would get the same frame names. Cutting the
    // count here also keeps the area check below from refusing a clip because of the rows after
    // it.
    if (clips())
        count = std::min(count, 1);
    if (count <= 0)
        return -1;
    if (mixedAreas(first, count))
        return R_MIXED;
    const FmList& l = fm_list(2);
    char buf[64];
    if (DevC != FDEV_REGISTER) {
        // Row numbers index this type list directly, so it has to be in the same order as the
        // displayed rows.
        const auto& items = l.types[fm_filetype()];
        if (l.base.empty() || items.empty())
            return -1;
        // Each switcher counts for itself, so an entry that one of them lacks leaves no gap in its
        // numbers.
        int seq[2] = {0, 0};
        for (int r = first; r < first + count && r < (int)items.size(); r++) {
            const std::vector<int> entries = clips() ? frames(l, items[r].entry) : std::vector<int>{items[r].entry};
            for (int i : entries) {
                for (int sw = 0; sw < 2; sw++) {
                    const FmFileEntry* e = sw == 0 ? &l.base[i] : l.base[i].second.get();
                    if (!taken[sw] || !e || (e->main < 0 && e->key < 0))
                        continue;
                    const int nums[2] = {e->main, e->key};
                    for (int s = 0; s < 2; s++) {
                        if (nums[s] < 0)
                            continue;
                        const FmFileInfo from = fileInfo(*e, nums[s], s);
                        FmFileInfo to = from;
                        to.switcher &= 0xFF;
                        // A single still takes the typed name whole. Otherwise four characters and
                        // a four-digit number are used: ABCDEF becomes ABCD0000 for the first
                        // entry and ABCD0002 for the third, after the side prefix.
                        if (ListNum == 1 && !clips())
                            snprintf(to.name, sizeof to.name, "%s%s", RegTypeStr[s], name);
                        else
                            snprintf(to.name, sizeof to.name, "%s%.4s%04d", RegTypeStr[s], name, seq[sw]);
                        // One failure drops the whole list, so half a rename is never handed to
                        // the engine.
                        if (int rc = addPair(list, from, &to)) {
                            File_XferList_RemoveAll(list);
                            return rc;
                        }
                    }
                    // Counted after both sides are done, so the main and key files of an entry
                    // share one number.
                    seq[sw]++;
                }
            }
        }
        return *list ? 0 : -1;
    }
    // Register side: one set of commands a row, from its first visible cell.
    const bool one = count == 1 && !clips();
    // Numbered names form a clip, so anything but a single still is checked against clip names
    // instead of still names.
    const char* folder = one ? is_stillfile_exist(name) : is_clipfile_exist(name);
    if (folder) {
        qlx_strncpy(gExists, folder, sizeof gExists);
        return R_EXISTS;
    }
    // Opens the rename sequence that the #0 command after the loop closes. Both depend on the same
    // flag and nothing returns between them, so they stay paired; an added early return would
    // break that.
    if (!one)
        cmds->push_back("put Frame Mem@Clip@Rename Sequence#1");
    int seq = 0;
    for (int r = first; r < first + count && r < (int)l.rows.size(); r++) {
        const FmCell* c = firstVisible(l.rows[r]);
        if (!c)
            continue;
        if (!clips()) {
            const int still = c->info.index;
            const char* old = FMCtrl_GetStillName(still);
            const bool has[2] = {FMCtrl_IsStillMain(still) != 0, FMCtrl_IsStillSub(still) != 0};
            for (int s = 0; s < 2; s++) {
                if (!has[s] || !old)
                    continue;
                if (one)
                    snprintf(buf, sizeof buf, "put Frame Mem@File@Rename Thumbnail@Single#%s%s,%s%s", RegTypeStr[s], old,
                             RegTypeStr[s], name);
                else
                    snprintf(buf, sizeof buf, "put Frame Mem@File@Rename Thumbnail@Single#%s%s,%s%.4s%04d",
                             RegTypeStr[s], old, RegTypeStr[s], name, seq);
                cmds->push_back(buf);
                cmds->push_back(WAIT1);
            }
            // Counts rows with a visible cell, not renamed files, so main and key share the number
            // and a fully hidden row uses none.
            seq++;
        } else {
            const int clip = c->info.index;
            // The main side gives the frame count when the clip has one, otherwise the key side
            // does.
            const int n = FMCtrl_GetClipFrameNum(clip, FMCtrl_IsClipMain(clip) ? 0 : 1);
            for (int f = 0; f < n; f++)
                for (int s = 0; s < 2; s++) {
                    const int id = FMCtrl_GetClipRegId(clip, s, f);
                    const char* old = id >= 0 ? FMCtrl2_GetRegNameMulti(id) : nullptr;
                    if (!old || !old[0])
                        continue;
                    // The old name goes in as the registers return it, without a prefix in front,
                    // unlike the still commands above. The frame index is the new number, so main
                    // and key of a frame match and a missing register leaves a gap.
                    snprintf(buf, sizeof buf, "put Frame Mem@File@Rename Thumbnail@Single#%s,%s%.4s%04d", old,
                             RegTypeStr[s], name, f);
                    cmds->push_back(buf);
                    cmds->push_back(WAIT1);
                }
        }
    }
    if (!one)
        cmds->push_back("put Frame Mem@Clip@Rename Sequence#0");
    return 0;
}

int fm_single_rename_sel()
{
    const FmList& l = fm_list(2);
    int first, count;
    fm_selected_rows(2, &first, &count);
    if (count <= 0 || first >= (int)l.rows.size())
        return -1;
    // Clips skip this check because only the first selected one is renamed.
    if (!clips() && mixedAreas(first, count)) {
        PaneMessage_Create("Rename", 2,
                           "This operation is inhibited because of the\nillegal combination in the selected files.");
        return -1;
    }
    const FmRow& row = l.rows[first];
    int limit = 8;
    // Kept beyond this call: single_rename_exec compares the typed name with it to detect an
    // unchanged name.
    qlx_strncpy(FMDefaultName, row.name, sizeof FMDefaultName);
    if (clips() || count > 1) {
        // A numbered name has room for four typed characters, as fm_rename_build adds four digits
        // to reach eight.
        FMDefaultName[4] = 0;
        limit = 4;
    } else if (DevC == FDEV_REGISTER && (isDualProc_DualLink() || isSingleProc_DualLink())) {
        limit = 7;
    }
    // Static because the window receives its address and stays open after this function returns.
    // It is separate from FMDefaultName so that typing does not change the name compared against.
    static char typed[16];
    qlx_strncpy(typed, FMDefaultName, sizeof typed);
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)typed, (MsgArg)&renameTyped, limit, 0);
    return 0;
}

int single_rename_exec(char* name)
{
    if (!name)
        return -1;
    // Runs before the empty and unchanged tests, so both judge the name that will really be used.
    StrFileName(name);
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return -1;
    }
    if (strcmp(name, FMDefaultName) == 0)
        return -2;
    XferNode* list = nullptr;
    std::vector<std::string> cmds;
    const int rc = fm_rename_build(name, &list, &cmds);
    if (rc == R_EXISTS) {
        char text[160];
        snprintf(text, sizeof text, "This name is already existing in\n\"%s\" folder.\nPlease enter other name.", gExists);
        PaneMessage_Create("Invalid Name", 2, text);
        return -1;
    }
    if (rc == R_MIXED) {
        PaneMessage_Create("Rename", 2,
                           "This operation is inhibited because of the\nillegal combination in the selected files.");
        return -1;
    }
    // With neither switcher taken there is nothing to rename, which counts as done; any other
    // failure is reported as -1.
    if (rc != 0)
        return rc == -1 && !fm_switcher_taken(0) && !fm_switcher_taken(1) ? 0 : -1;
    if (DevC == FDEV_REGISTER) {
        send(cmds);
        return 0;
    }
    gList = list;
    File_ExecMoveList(&gList, editResult, 0);
    return 0;
}

// Follows the same split as fm_rename_build, but without its area check and with all selected rows
// included, clips too.
int fm_delete_build(XferNode** list, std::vector<std::string>* cmds)
{
    const int taken[2] = {fm_switcher_taken(0), fm_switcher_taken(1)};
    if (!taken[0] && !taken[1])
        return -1;
    int first, count;
    fm_selected_rows(2, &first, &count);
    if (count <= 0)
        return -1;
    const FmList& l = fm_list(2);
    char buf[64];
    if (DevC != FDEV_REGISTER) {
        const auto& items = l.types[fm_filetype()];
        if (l.base.empty() || items.empty())
            return -1;
        for (int r = first; r < first + count && r < (int)items.size(); r++) {
            // The kind of the item decides here, not the displayed type, so a list that mixes
            // stills and clips deletes one entry for the former and the whole run for the latter.
            const std::vector<int> entries = items[r].kind == FM_KIND_STILL ? std::vector<int>{items[r].entry}
                                                                            : frames(l, items[r].entry);
            for (int i : entries)
                for (int sw = 0; sw < 2; sw++) {
                    const FmFileEntry* e = sw == 0 ? &l.base[i] : l.base[i].second.get();
                    if (!taken[sw] || !e)
                        continue;
                    const int nums[2] = {e->main, e->key};
                    for (int s = 0; s < 2; s++)
                        if (nums[s] >= 0 && addPair(list, fileInfo(*e, nums[s], s), nullptr) != 0) {
                            File_XferList_RemoveAll(list);
                            return -5;
                        }
                }
        }
        return *list ? 0 : -1;
    }
    for (int r = first; r < first + count && r < (int)l.rows.size(); r++) {
        const FmCell* c = firstVisible(l.rows[r]);
        if (!c)
            continue;
        if (c->info.kind == FM_KIND_STILL) {
            const int still = c->info.index;
            const char* n = FMCtrl_GetStillName(still);
            const bool has[2] = {FMCtrl_IsStillMain(still) != 0, FMCtrl_IsStillSub(still) != 0};
            for (int s = 0; s < 2; s++)
                if (has[s] && n) {
                    snprintf(buf, sizeof buf, "put Frame Mem@File@Delete Thumbnail@Single#%s%s", RegTypeStr[s], n);
                    cmds->push_back(buf);
                    cmds->push_back(WAIT1);
                }
        } else {
            const int clip = c->info.index;
            const char* n = FMCtrl_GetClipName(clip);
            const int mainFrames = FMCtrl_GetClipFrameNum(clip, 0), keyFrames = FMCtrl_GetClipFrameNum(clip, 1);
            // A clip with frames on both sides is removed by one command with #1 and the M name;
            // with one side only, #0 and that side's letter are sent.
            if (mainFrames > 0 && keyFrames > 0)
                snprintf(buf, sizeof buf, "put Frame Mem@Clip@Delete#1,M%s", n ? n : "");
            else
                snprintf(buf, sizeof buf, "put Frame Mem@Clip@Delete#0,%s%s", mainFrames > 0 ? "M" : "S", n ? n : "");
            cmds->push_back(buf);
            // The switcher needs about 10 ms a frame to drop a clip, 100 ms at least.
            snprintf(buf, sizeof buf, "KW4WAIT#%d", 10 * std::max(std::max(mainFrames, keyFrames), 10) + 1);
            cmds->push_back(buf);
        }
    }
    return 0;
}

int fm_single_delete_sel()
{
    if (fm_list(2).rows.empty())
        return -1;
    // The builder appends, so whatever an earlier question left in the shared list has to go
    // first.
    File_XferList_RemoveAll(&FileXferList);
    if (!fm_switcher_taken(0) && !fm_switcher_taken(1))
        return 0;
    // On a file device the files are fixed now, before the question is asked. Register commands
    // are built only after the answer, from the selection at that moment.
    if (DevC != FDEV_REGISTER) {
        std::vector<std::string> none;
        if (fm_delete_build(&FileXferList, &none) != 0)
            return -1;
    }
    DetailDelete_PaneID = PaneYesNo_Create(
        "Delete", 1, "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
    return 0;
}

int fm_single_delete_exec(int answer)
{
    // Cleared for either answer, as the question is over in both cases.
    DetailDelete_PaneID = 0;
    if (answer != 1) {
        File_XferList_RemoveAll(&FileXferList);
        return 0;
    }
    if (DevC == FDEV_REGISTER) {
        std::vector<std::string> cmds;
        XferNode* none = nullptr;
        if (fm_delete_build(&none, &cmds) != 0)
            return -1;
        send(cmds);
        return 0;
    }
    // The nodes change owner. With FileXferList null, a new delete request that empties it cannot
    // touch the list the engine is working on.
    gList = FileXferList;
    FileXferList = nullptr;
    File_ExecRemoveList(&gList, editResult, 0);
    return 0;
}

// Plans a move of each frame into the other area under the same name but a new number. Works on
// file devices with a clip type displayed; everything else is refused with -1.
int fm_convert_build(XferNode** list)
{
    if (DevC == FDEV_REGISTER || !clips())
        return -1;
    const FmList& l = fm_list(2);
    const auto& items = l.types[fm_filetype()];
    if (items.empty())
        return -1;
    const int taken[2] = {fm_switcher_taken(0), fm_switcher_taken(1)};
    if (!taken[0] && !taken[1])
        return -1;
    int first, count;
    fm_selected_rows(2, &first, &count);
    int run[2] = {0, 0};
    for (int r = first; r < first + count && r < (int)items.size(); r++) {
        run[1] = run[0];
        for (int i : frames(l, items[r].entry))
            for (int sw = 0; sw < 2; sw++) {
                const FmFileEntry* e = sw == 0 ? &l.base[i] : l.base[i].second.get();
                if (!taken[sw] || !e)
                    continue;
                const int nums[2] = {e->main, e->key};
                for (int s = 0; s < 2; s++) {
                    if (nums[s] < 0)
                        continue;
                    // An extended entry goes to the normal area, and an entry of any other area
                    // goes to the extended one.
                    const int other = e->area == FM_AREA_EXTENDED ? FM_AREA_NORMAL : FM_AREA_EXTENDED;
                    const int n = get_regfile_empty(2, run[sw], other, sw);
                    if (n < 0) {
                        // The moves already planned are dropped as well, so a clip that does not
                        // fit is not converted in part.
                        File_XferList_RemoveAll(list);
                        return R_NOSPACE;
                    }
                    const FmFileInfo from = fileInfo(*e, nums[s], s);
                    FmFileInfo to = from;
                    to.number = n, to.area = other, to.switcher &= 0xFF;
                    if (addPair(list, from, &to) != 0) {
                        File_XferList_RemoveAll(list);
                        return -5;
                    }
                    // The number just chosen is still free on the device because nothing has moved
                    // yet. The next search therefore starts behind it: after 12 it starts at 13,
                    // or two frames would get the same target.
                    run[sw] = n + 1;
                }
            }
    }
    return *list ? 0 : -1;
}

int single_convert_sel()
{
    XferNode* list = nullptr;
    const int rc = fm_convert_build(&list);
    // Only the lack of free numbers gets a message; the other failures return -1 silently.
    if (rc == R_NOSPACE) {
        PaneMessage_Create(FM_TITLE, 2, "No Space");
        return -1;
    }
    if (rc != 0)
        return -1;
    // Stored before the engine starts, since both the engine and editResult work through gList.
    gList = list;
    File_ExecMoveList(&gList, editResult, 0);
    return 0;
}

int fm_convert_shown(int* extToNormal)
{
    *extToNormal = 0;
    if (DevC == FDEV_REGISTER)
        return 0;
    const int t = fm_filetype();
    // Going to the extended area needs that capacity and is not offered in single-processor dual
    // link; the way back below has neither condition.
    if (t == FMTYPE_CLIP)
        return FMCtrl2_IsExtendedCapacity() && !isSingleProc_DualLink() ? 1 : 0;
    if (t == FMTYPE_EXTCLIP) {
        *extToNormal = 1;
        return 1;
    }
    return 0;
}
