// Rename and Delete of the File Edit page.
#include "pages/file/edit.h"

#include <cstdio>
#include <cstring>

#include "base/netlink.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window.h"
#include "pages/file/filelist.h"
#include "pages/file/transfer.h"
#include "pages/groupcalls/macro_hooks.h"
#include "services/filexfer.h"
#include "services/mmregs.h"
#include "util/log.h"
#include "util/runner.h"

// Renames and deletes the register data behind the rows selected in list C, either as files on a
// disk device or as registers of the running system. The sel functions branch on DevC: for a disk
// they work on FileXferList and the transfer engine, for FDEV_REGISTER they turn the region
// selection into a bit mask and send a text command. Control runs from sel through a keyboard or
// yes/no window to exec, and for files on to a result callback that refreshes the page. Renames
// and register deletes read RegionGrp, ListSelC and ListNum again at exec time, while a file
// delete fixes its list before the question is asked.
int DetailDelete_PaneID = 0;
// MSBackup and FMDefaultName carry the two parts of a frame-memory name from openFileKeyboard to
// renameFiles, so a frame-memory rename relies on the keyboard having been opened for that row
// first.
char MSBackup = 'M';
char FMDefaultName[16] = "";

namespace {

// The limits count typed characters. The frame-memory limit leaves out the leading letter kept in
// MSBackup, so a full name is 1 + 10 = 11 characters.
enum { LOG_MODULE = 20, NAME_LIMIT = 8, FMEM_NAME_LIMIT = 10, FMEM_GROUP = 23 };

// Register command families of the region groups.
enum Family { F_NONE, F_EFFECT, F_UFW, F_SNAPSHOT, F_WIPESS, F_FXUSS, F_KEYSS };

// The family picks both the mask builder and the command text. A group not listed here, such as
// FMEM_GROUP, gives F_NONE, and the register rename and delete then return -1.
Family familyOf(int group)
{
    switch (group) {
    case 4: case 7: case 28: case 35: return F_EFFECT;
    case 8: case 9: case 36: case 10: case 11: case 37: case 12: case 38: return F_UFW;
    case 13: case 16: case 29: return F_SNAPSHOT;
    case 17: case 30: return F_WIPESS;
    case 18: case 31: return F_FXUSS;
    case 19: return F_KEYSS;
    default: return F_NONE;
    }
}

// Register numbers of the User FXU Wipe ranges start at 101, 201 and 301.
int numberOffset(int group)
{
    // Added to the one-based row number: row index 4 of group 10 is register 4 + 1 + 200 = 205.
    switch (group) {
    case 8: case 9: case 36: return 100;
    case 10: case 11: case 37: return 200;
    case 12: case 38: return 300;
    default: return 0;
    }
}

// Calls f(id) for every region id of the group that the region pane has selected.
template <typename F>
void forSelected(int group, F f)
{
    for (int col = 0; col < REGION_GRP_COLUMNS; col++)
        for (int row = 0; row < REGION_GRP_ENTRIES; row++) {
            // An id of 0 is an unused place in the grid and is passed over; zero or negative
            // answers from PaneRegion_IsSelected count as not selected.
            const int id = PaneRegion_GetGrpID(group, col, row);
            if (id != 0 && PaneRegion_IsSelected(group, id) > 0)
                f(id);
        }
}

// Both ends are included, so after a match id - lo is a valid shift or table index from 0 to hi -
// lo.
bool in(int id, int lo, int hi) { return id >= lo && id <= hi; }

// Bits of one region of an effect register (high word << 32 | low word).
uint64_t effectBits(int id)
{
    // Entry i sets bits 12 + i and 20 + i: id 290 takes entry 2, 0x00404000, which is bits 14 and
    // 22.
    static const uint32_t fxu[8] = {0x00101000, 0x00202000, 0x00404000, 0x00808000,
                                    0x01010000, 0x02020000, 0x04040000, 0x08080000};
    // Each entry joins two neighbouring fxu entries: dual[0] is fxu[0] | fxu[1]. Ids 1024 and 1025
    // join four in the same way.
    static const uint32_t dual[4] = {0x00303000, 0x00C0C000, 0x03030000, 0x0C0C0000};
    // The value is widened before the shift, because shifting a 32-bit value by 32 is undefined.
    auto high = [](uint32_t v) { return (uint64_t)v << 32; };
    if (in(id, 256, 259)) return 1u << (id - 256);
    if (in(id, 260, 263)) return high(0x2000u << (id - 260));
    if (in(id, 272, 279)) return 0x10u << (id - 272);
    if (in(id, 288, 295)) return fxu[id - 288];
    // The unsigned literal matters: id 307 reaches bit 31, and a signed value would spread its
    // sign into the high word when widened to 64 bits.
    if (in(id, 304, 307)) return 0x10000000u << (id - 304);
    if (in(id, 308, 315)) return high(1u << (id - 308));
    if (id == 320) return high(0x100);
    if (id == 336) return high(0x200);
    if (id == 368) return high(0x20000);
    // Bit 63 is a flag for the master timeline. The exec functions strip it from the mask and send
    // a command of its own for it.
    if (id == 384) return high(0x80000000u);
    if (id == 1024) return 0x00F0F000;
    if (id == 1025) return 0x0F0F0000;
    if (in(id, 1792, 1795)) return dual[id - 1792];
    return 0;
}

// The ids are those of effectBits but 260 to 263 land elsewhere, on bits 21 to 24, so the two
// masks cannot be exchanged.
uint32_t meBits(int id)
{
    if (in(id, 256, 259)) return 1u << (id - 256);
    if (in(id, 260, 263)) return 0x200000u << (id - 260);
    return 0;
}

// The ranges take separate bits: 4 to 11, 12 to 19, 20 and 31 here, 0 to 3 and 21 to 24 from
// meBits. Bit 31 is the master snapshot flag, split off before sending.
uint32_t snapshotBits(int id)
{
    if (in(id, 272, 279)) return 0x10u << (id - 272);
    if (in(id, 288, 295)) return 0x1000u << (id - 288);
    if (id == 352) return 0x100000;
    if (id == 384) return 0x80000000u;
    return meBits(id);
}

uint32_t keyBits(int id)
{
    // Ids come in banks of 16 with four used in each, packed to four bits a bank. Id 34 is in bank
    // 2 (33 to 36) and gives bit 4 * 2 + 1 = 9, or 0x200.
    for (int bank = 0; bank < 4; bank++)
        if (in(id, 16 * bank + 1, 16 * bank + 4))
            return 1u << (4 * bank + id - 16 * bank - 1);
    return 0;
}

// Register numbers of the selection: the first row's, and the last of ListNum rows.
int firstNumber() { return ListSelC + 1 + numberOffset(RegionGrp); }
// The last number is included in the range: ListSelC 4 and ListNum 3 in group 8 give 105 to 107.
int lastNumber() { return firstNumber() + ListNum - 1; }

// The index is the list row counted from 0, not the register number of firstNumber(). Fields not
// set here stay zero.
RegisterFileInfo infoOf(const FileListCell* c, int row)
{
    RegisterFileInfo info{};
    info.index = row;
    info.main = c->main;
    info.sub = c->sub;
    info.device = c->device;
    info.lock = c->lock;
    qlx_strncpy(info.name, c->name, sizeof info.name);
    return info;
}

// Lets the File Edit page and its menu-macro twin share the list builders, with info2name or
// mm_info2name passed in. A return of 0 means the path was written.
typedef int (*NameFn)(const RegisterFileInfo*, char*, int, const char*, int);

// The delete list of the ListNum selected rows: every cell that is not hidden.
void buildDeleteList(NameFn name)
{
    // Three bounds hold at once: the selected range, the rows in use and the size of ListC, so a
    // range reaching past the end is cut to the rows that exist.
    for (int r = ListSelC; r < ListSelC + ListNum && r < ListMaxC && r < FILE_LIST_ROWS; r++)
        for (const FileListCell* c = ListC[r].cells; c; c = c->next) {
            if (c->hidden)
                continue;
            const RegisterFileInfo info = infoOf(c, r);
            char path[XFER_PATH * 2];
            // A cell for which no path can be built is left out and the rest of the selection
            // still goes.
            if (name(&info, path, DevC, DirC, sizeof path) != 0 || !path[0])
                continue;
            if (File_XferList_Add(&FileXferList, path, "") < 0)
                Log_Output(2, LOG_MODULE, "delete skipped: %.120s", path);
        }
}

// The question is asked only when something was queued. The list then waits in FileXferList for
// single_delete_exec, which starts it or empties it.
int openDeletePane()
{
    if (!FileXferList)
        return -1;
    DetailDelete_PaneID = PaneYesNo_Create("Delete", 1,
                                           "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
    return 0;
}

// The files of the first selected row moved to the new name.
int renameFiles(const char* typed, NameFn name, bool menuMacro)
{
    // Returns 0 when the move was started, -2 when a frame-memory name was left unchanged, and -1
    // when the name was refused, nothing was queued or the engine did not take the list.
    std::string clean;
    const bool fmem = RegionGrp == FMEM_GROUP;
    if (!FileEdit_CleanName(typed, fmem ? FMEM_NAME_LIMIT : NAME_LIMIT, 1, clean))
        return -1;
    if (fmem && clean == FMDefaultName)
        return -2;
    // The row is checked again here, since the list may have changed while the keyboard was open.
    if (ListSelC < 0 || ListSelC >= ListMaxC)
        return -1;
    for (const FileListCell* c = ListC[ListSelC].cells; c; c = c->next) {
        if (c->hidden)
            continue;
        // Both names start from the same cell, so the paths differ only by the device and name set
        // below.
        RegisterFileInfo from = infoOf(c, ListSelC), to = from;
        // A file of a full-id directory moves into the "000"-form directory.
        to.device = from.device & 0xFF;
        if (fmem) {
            // The kept letter goes back in front before the conversion to the display form that
            // the info holds: MSBackup 'S' and "SKY1" make "SSKY1".
            char fname[40];
            snprintf(fname, sizeof fname, "%c%s", MSBackup, clean.c_str());
            qlx_strncpy(to.name, fname2dispname(fname), sizeof to.name);
        } else {
            if (clean == c->name)
                continue;
            qlx_strncpy(to.name, clean.c_str(), sizeof to.name);
        }
        char oldPath[XFER_PATH * 2], newPath[XFER_PATH * 2];
        if (name(&from, oldPath, DevC, DirC, sizeof oldPath) != 0 || name(&to, newPath, DevC, DirC, sizeof newPath) != 0)
            continue;
        // The check is on whole paths, after both were built, so a file is not queued to be moved
        // onto itself.
        if (strcmp(oldPath, newPath) == 0)
            continue;
        File_XferList_Add(&FileXferList, oldPath, newPath);
    }
    if (!FileXferList)
        return -1;
    if (menuMacro)
        FromToC_Redraw = 1;
    // When the start fails no result callback is relied on to clean up, so the list is emptied
    // here. Entries left in FileXferList would go out with the next request, because the builders
    // append to it.
    if (File_ExecMoveList(&FileXferList, single_rename_result, 0) < 0) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return 0;
}

// These adapters fit the exec functions to the callback types of the windows; the three rename
// ones drop the return code.
void renameDone(const char* name) { single_rename_exec(name); }
void mmRenameDone(const char* name) { mm_single_rename_exec(name); }
void regRenameDone(const char* name) { single_rename_reg_exec(name); }
int regDeleteYes(MsgArg) { return single_delete_reg_exec(); }

void openFileKeyboard(void (*done)(const char*))
{
    if (ListSelC < 0 || ListSelC >= ListMaxC)
        return;
    char text[32];
    int limit = NAME_LIMIT;
    qlx_strncpy(text, ListC[ListSelC].name, sizeof text);
    if (RegionGrp == FMEM_GROUP) {
        // The file keeps its "M" or "S"; the rest is what the operator edits.
        const char* fname = dispname2fname(ListC[ListSelC].name);
        // The file name is split into its first letter and the rest: "MLOGO" gives 'M' and "LOGO".
        // An empty name falls back to 'M' with an empty default.
        MSBackup = fname[0] ? fname[0] : 'M';
        qlx_strncpy(FMDefaultName, fname[0] ? fname + 1 : "", FMEM_NAME_LIMIT + 1);
        qlx_strncpy(text, FMDefaultName, sizeof text);
        limit = FMEM_NAME_LIMIT;
    }
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)text, (MsgArg)done, limit, 0);
}

// Ends the file operations and the menu-macro register paths. The register exec functions in this
// file send their command without calling it.
void refresh()
{
    list_init(2);
    single_init();
}

}  // namespace

// A result of 0 means that no selected region has a bit. Ids 257 and 288 give 0x2 | 0x00101000 =
// 0x00101002.
uint64_t FileEdit_EffectMask(int group)
{
    uint64_t m = 0;
    forSelected(group, [&](int id) { m |= effectBits(id); });
    return m;
}

uint32_t FileEdit_SnapshotMask(int group)
{
    uint32_t m = 0;
    forSelected(group, [&](int id) { m |= snapshotBits(id); });
    return m;
}

uint32_t FileEdit_WipeSSMask(int group)
{
    uint32_t m = 0;
    forSelected(group, [&](int id) { m |= meBits(id); });
    return m;
}

uint32_t FileEdit_KeySSMask(int group)
{
    uint32_t m = 0;
    forSelected(group, [&](int id) { m |= keyBits(id); });
    return m;
}

int FileEdit_HasRegisterCommands(int group) { return familyOf(group) != F_NONE; }

// Control characters are looked for in the text as typed, emptiness in the converted text, and
// length in the trimmed text before conversion. A null name counts as empty.
bool FileEdit_CleanName(const char* typed, int limit, int file, std::string& out)
{
    std::string t = typed ? typed : "";
    bool control = false;
    // The cast keeps bytes from 0x80 up from comparing as negative, which would refuse them as
    // control characters.
    for (char ch : t)
        if ((unsigned char)ch < 0x20 || ch == 0x7F)
            control = true;
    // Blanks around the name are the keyboard's, not the operator's.
    const size_t first = t.find_first_not_of(' ');
    // Only the outer blanks go: "  CAM 1 " becomes "CAM 1". An all-blank name is handled apart
    // because there is no first position to cut from.
    t = first == std::string::npos ? "" : t.substr(first, t.find_last_not_of(' ') - first + 1);
    char text[32];
    // The buffer may not hold all of a long name, which is why the length test below uses t and
    // not text.
    qlx_strncpy(text, t.c_str(), sizeof text);
    if (file)
        StrFileName(text);
    else
        StrRegName(text);
    const char* message = nullptr;
    if (control)
        message = "The name holds a control character.";
    else if (!text[0])
        message = "Empty...";
    else if ((int)t.size() > limit)
        message = "The name is too long.";
    if (message) {
        PaneMessage_Create("Invalid Name", 2, message);
        return false;
    }
    // Written only on success, so a refused name leaves the caller's string as it was.
    out = text;
    return true;
}

// ---------------------------------------------------------------- rename

int single_rename_sel()
{
    if (DevC == FDEV_REGISTER)
        return single_rename_reg();
    openFileKeyboard(renameDone);
    return 0;
}

int single_rename_exec(const char* name) { return renameFiles(name, info2name, false); }

int single_rename_reg()
{
    const Family f = familyOf(RegionGrp);
    if (f == F_NONE)
        return -1;
    bool any = false;
    // The mask is tested rather than the number of selected regions, since a region without a bit
    // gives the command nothing to act on. With an empty mask no keyboard opens.
    switch (f) {
    case F_EFFECT: case F_UFW: any = FileEdit_EffectMask(RegionGrp) != 0; break;
    case F_SNAPSHOT: any = FileEdit_SnapshotMask(RegionGrp) != 0; break;
    case F_WIPESS: case F_FXUSS: any = FileEdit_WipeSSMask(RegionGrp) != 0; break;
    case F_KEYSS: any = FileEdit_KeySSMask(RegionGrp) != 0; break;
    default: break;
    }
    if (!any || ListSelC < 0 || ListSelC >= ListMaxC)
        return 0;
    char text[32];
    qlx_strncpy(text, ListC[ListSelC].name, sizeof text);
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)text, (MsgArg)regRenameDone, NAME_LIMIT, 0);
    return 0;
}

int single_rename_reg_exec(const char* typed)
{
    std::string name;
    if (!FileEdit_CleanName(typed, NAME_LIMIT, 0, name))
        return -1;
    // The group is read once, after the typing, so that family and mask agree. Only the first
    // selected row is renamed.
    const int group = RegionGrp, number = firstNumber();
    const char* n = name.c_str();
    switch (familyOf(group)) {
    case F_EFFECT:
    case F_UFW: {
        const uint64_t m = FileEdit_EffectMask(group);
        const uint32_t high = (uint32_t)(m >> 32), low = (uint32_t)m;
        // The master timeline takes the register number alone, with no mask.
        if (high & 0x80000000u)
            Net_SendCommandFormat("put Effect@Master Timeline@Rename#%d,%s", number, n);
        // Both halves are padded to eight digits so the high digits keep their place. Ids 384, 320
        // and 272 together send 0000010000000010, the flag bit removed.
        Net_SendCommandFormat("put Effect@Effect@Rename@Rename#%08X%08X,%d,%s", high & 0x7FFFFFFFu, low, number, n);
        return 0;
    }
    case F_SNAPSHOT: {
        const uint32_t m = FileEdit_SnapshotMask(group);
        if (m & 0x80000000u)
            Net_SendCommandFormat("put Snapshot@Master Snapshot@Rename#%d,%s", number, n);
        Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", m & 0x7FFFFFFFu, number, n);
        return 0;
    }
    case F_WIPESS:
        Net_SendCommandFormat("put Snapshot@Wipe Snapshot@Rename#%X,%d,%s", FileEdit_WipeSSMask(group), number, n);
        return 0;
    case F_FXUSS:
        Net_SendCommandFormat("put Snapshot@FXU Snapshot@Rename#%X,%d,%s", FileEdit_WipeSSMask(group), number, n);
        return 0;
    case F_KEYSS:
        Net_SendCommandFormat("put Snapshot@Key Snapshot@Rename#%X,%d,%s", FileEdit_KeySSMask(group), number, n);
        return 0;
    default: return -1;
    }
}

// Also ends the menu-macro file renames, since renameFiles passes it for both pages.
int single_rename_result(int, int, const char* text, const char*)
{
    if (text)
        return 0;  // a node's progress, not the end
    refresh();
    xferlist_result_display();
    return 0;
}

// ---------------------------------------------------------------- delete

int single_delete_sel()
{
    if (DevC == FDEV_REGISTER)
        return single_delete_reg();
    // The list is built before the question, so a later change of selection does not alter what a
    // yes deletes.
    buildDeleteList(info2name);
    return openDeletePane();
}

int single_delete_exec(int answer)
{
    DetailDelete_PaneID = 0;
    // Anything but yes must empty the list, or the files turned down here would join the next
    // delete.
    if (answer != 1) {
        File_XferList_RemoveAll(&FileXferList);
        return 0;
    }
    if (File_ExecRemoveList(&FileXferList, single_delete_result, 0) < 0) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return 0;
}

int single_delete_result(int, int, const char* text, const char*)
{
    if (text)
        return 0;
    refresh();
    xferlist_result_display();
    return 0;
}

int single_delete_reg()
{
    const int group = RegionGrp;
    uint64_t m = 0;
    switch (familyOf(group)) {
    case F_EFFECT: case F_UFW: m = FileEdit_EffectMask(group); break;
    case F_SNAPSHOT: m = FileEdit_SnapshotMask(group); break;
    case F_WIPESS: case F_FXUSS: m = FileEdit_WipeSSMask(group); break;
    case F_KEYSS: m = FileEdit_KeySSMask(group); break;
    default: return -1;
    }
    if (!m)
        return 0;
    // Only the question is opened here. The mask and range are worked out again in
    // single_delete_reg_exec when yes comes back.
    CreateWindow(WIN_MBOXYESNO, "Delete", 1, (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                 (MsgArg)regDeleteYes, 0);
    return 0;
}

int single_delete_reg_exec()
{
    const int group = RegionGrp, first = firstNumber(), last = lastNumber();
    switch (familyOf(group)) {
    case F_EFFECT:
    case F_UFW: {
        const uint64_t m = FileEdit_EffectMask(group);
        const uint32_t high = (uint32_t)(m >> 32), low = (uint32_t)m;
        // The selection may have been cleared since the question, and then nothing is sent.
        if (!m)
            return -1;
        if (high & 0x80000000u)
            Net_SendCommandFormat("put Effect@Master Timeline@Delete#%d,%d", first, last);
        Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%08X%08X,%d,%d", high & 0x7FFFFFFFu, low, first, last);
        return 0;
    }
    case F_SNAPSHOT: {
        const uint32_t m = FileEdit_SnapshotMask(group);
        if (!m)
            return -1;
        if (m & 0x80000000u)
            Net_SendCommandFormat("put Snapshot@Master Snapshot@Delete#%d,%d", first, last);
        Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%X,%d,%d", m & 0x7FFFFFFFu, first, last);
        return 0;
    }
    case F_WIPESS:
        Net_SendCommandFormat("put Snapshot@Wipe Snapshot@Delete#%X,%d,%d", FileEdit_WipeSSMask(group), first, last);
        return 0;
    case F_FXUSS:
        Net_SendCommandFormat("put Snapshot@FXU Snapshot@Delete#%X,%d,%d", FileEdit_WipeSSMask(group), first, last);
        return 0;
    case F_KEYSS:
        Net_SendCommandFormat("put Snapshot@Key Snapshot@Delete#%X,%d,%d", FileEdit_KeySSMask(group), first, last);
        return 0;
    default: return -1;
    }
}

// ---------------------------------------------------------------- the menu-macro page

int mm_single_rename_sel()
{
    // On the registers there is no keyboard or question: the hook gets the row index and the page
    // is refreshed at once.
    if (DevC == FDEV_REGISTER) {
        MM_set_rename_button(ListSelC);
        return mm_register_rename_result();
    }
    openFileKeyboard(mmRenameDone);
    return 0;
}

int mm_single_rename_exec(const char* name) { return renameFiles(name, mm_info2name, true); }

int mm_single_delete_sel()
{
    if (DevC == FDEV_REGISTER) {
        MM_set_del_button(ListSelC, ListNum);
        return mm_register_remove_result();
    }
    buildDeleteList(mm_info2name);
    return openDeletePane();
}

int mm_register_rename_result()
{
    refresh();
    Page_AskAgain();
    return 0;
}

int mm_register_remove_result() { return mm_register_rename_result(); }
