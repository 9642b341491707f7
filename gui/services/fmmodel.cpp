// Frame-memory model: data and queries.
#include "services/fmmodel.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "util/alloc.h"
#include "util/runner.h"

// One count bounds both FmemReg and FmemReg2, so the two arrays must be resized together before it
// changes.
int SYS_FmemRegMax = 0;
FmemRegRecord* FmemReg = nullptr;
FmemRegRecord* FmemReg2 = nullptr;
FmClip* Clip_list = nullptr;
int Clip_num = 0;
FmStill* Still_list = nullptr;
int Still_num = 0;
FmFolder* Folder_list = nullptr;
int Folder_num = 0;
int Extended_Capacity = 0;

namespace {
// Where the next search for a free default image name starts; it can reach 1000, which the search
// turns back into 1.
int s_nextImageNum = 1;

FmClip* clipAt(int clip) { return (clip >= 0 && clip < Clip_num) ? &Clip_list[clip] : nullptr; }
FmStill* stillAt(int still) { return (still >= 0 && still < Still_num) ? &Still_list[still] : nullptr; }

FmemRegRecord* areaReg(FmemRegRecord* area, int index)
{
    return (area && index >= 0 && index < SYS_FmemRegMax) ? &area[index] : nullptr;
}

// The clip's first main frame, else its first sub frame; -1 without frames.
int firstFrame(const FmClip& c)
{
    if (c.main_num > 0)
        return c.main[0];
    if (c.sub_num > 0)
        return c.sub[0];
    return -1;
}

void freeClips()
{
    for (int i = 0; i < Clip_num; i++) {
        GDL_Free(Clip_list[i].main);
        GDL_Free(Clip_list[i].sub);
    }
    GDL_Free(Clip_list);
    Clip_list = nullptr;
    Clip_num = 0;
}

// Empty registers are skipped because clearing one leaves its old name in the record. The
// comparison is exact and the lowest index wins.
int regIndexIn(FmemRegRecord* area, const char* name)
{
    for (int i = 0; name && area && i < SYS_FmemRegMax; i++)
        if (area[i].stored && strcmp(area[i].name, name) == 0)
            return i;
    return -1;
}

// The search does not wrap: a start past the last register gives -1 even when lower ones are
// empty.
int emptyIn(FmemRegRecord* area, int start)
{
    if (start < 0)
        start = 0;
    for (int i = start; area && i < SYS_FmemRegMax; i++)
        if (!area[i].stored)
            return i;
    return -1;
}

// The main register names the still; the sub one stands in when there is no main register or its
// id is out of range.
const FmemRegRecord* stillReg(const FmStill& s)
{
    const FmemRegRecord* r = s.main >= 0 ? FMCtrl_RegOfId(s.main) : nullptr;
    return r ? r : (s.sub >= 0 ? FMCtrl_RegOfId(s.sub) : nullptr);
}

// Counts of one folder (by position): stills or clips in the normal, extended or both areas.
enum { IN_NORMAL = 1, IN_EXTENDED = 2 };
int stillsOfFolder(int position, int areas)
{
    const FmFolder* f = FMCtrl_GetFolder(position);
    int n = 0;
    for (int i = 0; f && i < Still_num; i++) {
        if (Still_list[i].folder != f->id)
            continue;
        // The area bit is masked before the choice: an extended still gives 2, and 2 & IN_NORMAL
        // is 0, so it is not counted there.
        n += (FMCtrl_IsStillExtended(i) ? IN_EXTENDED : IN_NORMAL) & areas ? 1 : 0;
    }
    return n;
}

int clipsOfFolder(int position, int areas)
{
    // The position just finds the folder; clips are matched by folder id, which stays the same
    // when the slots are sorted.
    const FmFolder* f = FMCtrl_GetFolder(position);
    int n = 0;
    for (int i = 0; f && i < Clip_num; i++) {
        if (Clip_list[i].folder != f->id)
            continue;
        n += (FMCtrl_IsClipExtended(i) ? IN_EXTENDED : IN_NORMAL) & areas ? 1 : 0;
    }
    return n;
}
}  // namespace

void FMCtrl_InitClipStillList()
{
    freeClips();
    GDL_Free(Still_list);
    Still_list = nullptr;
    Still_num = 0;
    // One block for the life of the program (a second call reuses it), kept out of the
    // block count like the other program-lifetime tables and given back by FMCtrl_Quit.
    if (!Folder_list)
        Folder_list = (FmFolder*)malloc(FM_FOLDERS * sizeof(FmFolder));
    if (!Folder_list)
        return;
    memset(Folder_list, 0, FM_FOLDERS * sizeof(FmFolder));
    for (int i = 0; i < FM_FOLDERS; i++) {
        // Each slot starts with its own number as id. Later sorting moves the records, so from
        // then on slot and id can differ.
        Folder_list[i].id = i;
        Folder_list[i].free = i > 0;
    }
    qlx_strncpy(Folder_list[0].name, "Default.", sizeof Folder_list[0].name);
    Folder_num = 1;
}

// Gives back the two register arrays, and the folder block at the program's end.
void FMCtrl_Quit()
{
    // The pictures are reached through the register records, so they must go before the arrays.
    FMCtrl_ThumbReset();
    GDL_Free(FmemReg);
    GDL_Free(FmemReg2);
    FmemReg = FmemReg2 = nullptr;
    free(Folder_list);
    Folder_list = nullptr;
    Folder_num = 0;
    SYS_FmemRegMax = 0;  // the queries must not look into the arrays given back
}

void FMCtrl_ResetMemory() { s_nextImageNum = 1; }

// Normal ids are plain indexes, extended ones start at FM_EXT_BASE. With 1000 registers, id 5
// gives FmemReg[5], 0x4005 gives FmemReg2[5], and 1000 or -1 gives null.
FmemRegRecord* FMCtrl_RegOfId(int id)
{
    if (id >= 0 && id < SYS_FmemRegMax)
        return areaReg(FmemReg, id);
    if (id >= FM_EXT_BASE)
        return areaReg(FmemReg2, id - FM_EXT_BASE);
    return nullptr;
}

int FMCtrl_IsRegStore(int index)
{
    const FmemRegRecord* r = areaReg(FmemReg, index);
    return r ? r->stored : 0;
}

int FMCtrl2_IsRegStore(int index)
{
    const FmemRegRecord* r = areaReg(FmemReg2, index);
    return r ? r->stored : 0;
}

// Whatever is no normal id is tried as an extended one; -1 becomes a negative index there and
// reads as not stored.
int FMCtrl2_IsRegStoreMulti(int id)
{
    if (id >= 0 && id < SYS_FmemRegMax)
        return FMCtrl_IsRegStore(id);
    return FMCtrl2_IsRegStore(id - FM_EXT_BASE);
}

// Does not look at the stored flag: an empty register yields whatever name its record holds, so
// null means out of range or no array.
const char* FMCtrl_GetRegName(int index)
{
    const FmemRegRecord* r = areaReg(FmemReg, index);
    return r ? r->name : nullptr;
}

const char* FMCtrl2_GetRegName(int index)
{
    const FmemRegRecord* r = areaReg(FmemReg2, index);
    return r ? r->name : nullptr;
}

const char* FMCtrl2_GetRegNameMulti(int id)
{
    const char* name = FMCtrl_GetRegName(id);
    return name ? name : FMCtrl2_GetRegName(id - FM_EXT_BASE);
}

int FMCtrl_GetRegIndex(const char* name) { return regIndexIn(FmemReg, name); }

// Both areas are searched side by side, index by index. A name at normal index 7 and extended
// index 3 gives 3 + FM_EXT_BASE; at equal indexes the normal register wins.
int FMCtrl2_GetRegIndex(const char* name)
{
    for (int i = 0; name && i < SYS_FmemRegMax; i++) {
        if (FmemReg && FmemReg[i].stored && strcmp(FmemReg[i].name, name) == 0)
            return i;
        if (FmemReg2 && FmemReg2[i].stored && strcmp(FmemReg2[i].name, name) == 0)
            return i + FM_EXT_BASE;
    }
    return -1;
}

int FMCtrl_ExistRegName(const char* name) { return regIndexIn(FmemReg, name) >= 0 ? 1 : 0; }

int FMCtrl2_ExistRegName(const char* name) { return FMCtrl2_GetRegIndex(name) >= 0 ? 1 : 0; }

int FMCtrl_EmptyRegNo(int start) { return emptyIn(FmemReg, start); }

int FMCtrl2_EmptyRegNo(int start) { return emptyIn(FmemReg2, start); }

// Looks for a number whose main and sub names are both free in the normal area. From 998, with 998
// and 999 taken and 1 free, it returns 1 and starts at 2 next time. The names end in a letter and
// three digits, so FMCtrl_DivClipName does not take them for clip frames.
int FMCtrl_GetDefaultImageNum()
{
    int n = s_nextImageNum;
    for (int tries = 0; tries < 999; tries++, n++) {
        if (n >= 1000 || n < 1)
            n = 1;
        char main[12], sub[12];
        snprintf(main, sizeof main, "Mimage%03d", n);
        snprintf(sub, sizeof sub, "Simage%03d", n);
        if (!FMCtrl_ExistRegName(main) && !FMCtrl_ExistRegName(sub))
            break;
    }
    if (n >= 1000 || n < 1)
        n = 1;  // every number taken: the first one again
    s_nextImageNum = n + 1;
    return n;
}

int FMCtrl_GetRegFolderId(int id)
{
    const FmemRegRecord* r = FMCtrl_RegOfId(id);
    return r ? r->folder : -1;
}

int FMCtrl_IsExtendedReg(int id) { return id >= FM_EXT_BASE && id < FM_EXT_BASE + SYS_FmemRegMax; }

int FMCtrl2_IsExtendedCapacity() { return Extended_Capacity ? 1 : 0; }

// Splits off the last four digits and the side letter: "MABCD0012" has 9 characters, giving clip
// "ABCD" and frame "0012". At least six characters are needed, so the clip part is not empty on
// success.
int FMCtrl_DivClipName(const char* name, char* clip, char* frame, int clipSize, int frameSize)
{
    if (clip && clipSize > 0)
        clip[0] = '\0';
    if (frame && frameSize > 0)
        frame[0] = '\0';
    size_t n = name ? strlen(name) : 0;
    if (n <= 5 || (name[0] != 'M' && name[0] != 'S'))
        return -1;
    for (size_t i = n - 4; i < n; i++)
        if (!isdigit((unsigned char)name[i]))
            return -1;
    if (clip && clipSize > 0) {
        size_t len = n - 5;
        if (len > size_t(clipSize - 1))
            len = size_t(clipSize - 1);  // never past the caller's buffer
        memcpy(clip, name + 1, len);
        clip[len] = '\0';
    }
    if (frame && frameSize > 0)
        qlx_strncpy(frame, name + n - 4, unsigned(frameSize));
    return 0;
}

// ---------------------------------------------------------------- clips

int FMCtrl_GetClipNum() { return Clip_num; }

int FMCtrl_GetClipNum2()
{
    int n = 0;
    for (int i = 0; i < Clip_num; i++)
        n += FMCtrl_IsClipPair(i) ? 2 : 1;
    return n;
}

// A clip stores no name of its own; it is read from its first frame's register. The static buffer
// is refilled by the next call, so copy the text to keep it.
const char* FMCtrl_GetClipName(int clip)
{
    static char buffer[13];
    buffer[0] = '\0';
    const FmClip* c = clipAt(clip);
    if (!c)
        return buffer;
    const FmemRegRecord* r = FMCtrl_RegOfId(firstFrame(*c));
    if (r)
        FMCtrl_DivClipName(r->name, buffer, nullptr, sizeof buffer, 0);
    return buffer;
}

// Pass a text of your own, not the result of FMCtrl_GetClipName: that buffer is rewritten at each
// step of the loop.
int FMCtrl_IsExistClip(const char* clipName)
{
    for (int i = 0; clipName && i < Clip_num; i++)
        if (strcmp(FMCtrl_GetClipName(i), clipName) == 0)
            return i;
    return -1;
}

int FMCtrl_GetClipIdx(const char* regName)
{
    char wanted[13];
    if (FMCtrl_DivClipName(regName, wanted, nullptr, sizeof wanted, 0) != 0)
        return -1;
    return FMCtrl_IsExistClip(wanted);
}

// The side letter picks the frame list, the rest names the clip. A clip without frames on that
// side gives -1 even when the other side has some.
int FMCtrl_GetClipFirstRegId(const char* sideAndName)
{
    if (!sideAndName || (sideAndName[0] != 'M' && sideAndName[0] != 'S'))
        return -1;
    const FmClip* c = clipAt(FMCtrl_IsExistClip(sideAndName + 1));
    if (!c)
        return -1;
    if (sideAndName[0] == 'M')
        return c->main_num > 0 ? c->main[0] : -1;
    return c->sub_num > 0 ? c->sub[0] : -1;
}

// Side 0 is main, 1 is sub. Zero for a bad clip or side is what lets the functions below index
// Clip_list after testing this count.
int FMCtrl_GetClipFrameNum(int clip, int side)
{
    const FmClip* c = clipAt(clip);
    if (!c || (side != 0 && side != 1))
        return 0;
    return side == 0 ? c->main_num : c->sub_num;
}

int FMCtrl_GetClipFrameIdx(int clip, int side)
{
    if (FMCtrl_GetClipFrameNum(clip, side) == 0)
        return -1;
    return side == 0 ? Clip_list[clip].main_cur : Clip_list[clip].sub_cur;
}

int FMCtrl_GetClipRegId(int clip, int side, int frame)
{
    if (frame < 0 || frame >= FMCtrl_GetClipFrameNum(clip, side))
        return -1;
    return side == 0 ? Clip_list[clip].main[frame] : Clip_list[clip].sub[frame];
}

// Five frames give index 2, four also 2, one gives 0. With no frames index 0 is out of range, so
// the result is -1.
int FMCtrl_GetClipMidRegId(int clip, int side)
{
    return FMCtrl_GetClipRegId(clip, side, FMCtrl_GetClipFrameNum(clip, side) / 2);
}

// An index into the extended area for an extended clip; for a normal clip or a missing frame the
// result is negative.
int FMCtrl_GetClipMidRegId2(int clip, int side) { return FMCtrl_GetClipMidRegId(clip, side) - FM_EXT_BASE; }

int FMCtrl_MoveClipFrame(int clip, int side, int frame)
{
    if (frame < 0 || frame >= FMCtrl_GetClipFrameNum(clip, side))
        return -1;
    (side == 0 ? Clip_list[clip].main_cur : Clip_list[clip].sub_cur) = frame;
    return 0;
}

FmClip* FMCtrl_GetClip(int clip) { return clipAt(clip); }

int FMCtrl_IsClipMain(int clip)
{
    const FmClip* c = clipAt(clip);
    return (c && c->main_num > 0) ? 1 : 0;
}

int FMCtrl_IsClipPair(int clip)
{
    const FmClip* c = clipAt(clip);
    return (c && c->main_num > 0 && c->sub_num > 0) ? 1 : 0;
}

int FMCtrl_IsClipExtended(int clip)
{
    const FmClip* c = clipAt(clip);
    return (c && FMCtrl_IsExtendedReg(firstFrame(*c))) ? 1 : 0;
}

int FMCtrl_GetClipAncillary(int clip)
{
    const FmClip* c = clipAt(clip);
    return c ? c->ancillary : -1;
}

// ---------------------------------------------------------------- stills

int FMCtrl_GetStillNum() { return Still_num; }

// Without the side letter, so the main and sub register of a still share one name. The pointer
// leads into the register record and follows its changes.
const char* FMCtrl_GetStillName(int still)
{
    const FmStill* s = stillAt(still);
    const FmemRegRecord* r = s ? stillReg(*s) : nullptr;
    return (r && r->name[0]) ? r->name + 1 : "";
}

int FMCtrl_IsStillPair(int still)
{
    const FmStill* s = stillAt(still);
    return (s && s->main >= 0 && s->sub >= 0) ? 1 : 0;
}

int FMCtrl_IsStillMain(int still)
{
    const FmStill* s = stillAt(still);
    return (s && s->main >= 0) ? 1 : 0;
}

int FMCtrl_IsStillSub(int still)
{
    const FmStill* s = stillAt(still);
    return (s && s->sub >= 0) ? 1 : 0;
}

int FMCtrl_GetStillRegId(int still, int side)
{
    const FmStill* s = stillAt(still);
    if (!s || (side != 0 && side != 1))
        return -1;
    return side == 0 ? s->main : s->sub;
}

// The side letter is skipped, not compared: a main and a sub name find the same still.
int FMCtrl_GetStillIdx(const char* regName)
{
    if (!regName || !regName[0])
        return -1;
    for (int i = 0; i < Still_num; i++)
        if (strcmp(FMCtrl_GetStillName(i), regName + 1) == 0)
            return i;
    return -1;
}

FmStill* FMCtrl_GetStill(int still) { return stillAt(still); }

int FMCtrl_IsStillExtended(int still)
{
    const FmStill* s = stillAt(still);
    return (s && (FMCtrl_IsExtendedReg(s->main) || FMCtrl_IsExtendedReg(s->sub))) ? 1 : 0;
}

// A still that is a clip frame takes the flag of its clip. Still "ABCD0012" becomes "MABCD0012",
// whose clip is "ABCD"; the M just completes the form, as the clip lookup ignores the side.
int FMCtrl_GetStillAncillary(int still)
{
    if (!stillAt(still))
        return -1;
    char name[10] = "M";
    qlx_strncat(name, FMCtrl_GetStillName(still), sizeof name);  // "M" and 8 characters
    if (FMCtrl_DivClipName(name, nullptr, nullptr, 0, 0) != 0)
        return -1;
    return FMCtrl_GetClipAncillary(FMCtrl_GetClipIdx(name));
}

// Null means no such still; an empty text means that its folder has no name or no slot.
const char* FMCtrl_GetStillFolderName(const char* stillName)
{
    for (int i = 0; stillName && i < Still_num; i++)
        if (strcmp(FMCtrl_GetStillName(i), stillName) == 0)
            return FMCtrl_GetFolderName2(Still_list[i].folder);
    return nullptr;
}

// ---------------------------------------------------------------- folders

int FMCtrl_GetFolderNum() { return Folder_num; }

int FMCtrl_GetFolderId(int slot)
{
    if (!Folder_list || slot < 0 || slot >= FM_FOLDERS)
        return -1;
    return Folder_list[slot].id;
}

int FMCtrl_GetIsFolderId(int position)
{
    const FmFolder* f = FMCtrl_GetFolder(position);
    return f ? f->id : -1;
}

// Searches unnamed slots too, so an id can be found before its name has arrived.
int FMCtrl_GetFolderIdx(int folderId)
{
    for (int i = 0; Folder_list && i < FM_FOLDERS; i++)
        if (Folder_list[i].id == folderId)
            return i;
    return -1;
}

int FMCtrl_GetIsFolderIdx(int folderId)
{
    for (int p = 0; p < Folder_num; p++)
        if (FMCtrl_GetIsFolderId(p) == folderId)
            return p;
    return -1;
}

const char* FMCtrl_GetFolderName(int slot)
{
    if (!Folder_list || slot < 0 || slot >= FM_FOLDERS)
        return "";
    return Folder_list[slot].name;
}

const char* FMCtrl_GetFolderName2(int folderId)
{
    int slot = FMCtrl_GetFolderIdx(folderId);
    return slot < 0 ? "" : Folder_list[slot].name;
}

// The used folders are the slots with a name; the sort keeps them in front of the empty ones.
FmFolder* FMCtrl_GetFolder(int position)
{
    if (!Folder_list || position < 0 || position >= Folder_num || position >= FM_FOLDERS)
        return nullptr;
    return &Folder_list[position];
}

int FMCtrl_GetFolderStillNum(int position) { return stillsOfFolder(position, IN_NORMAL); }
int FMCtrl_GetFolderAllStillNum(int position) { return stillsOfFolder(position, IN_NORMAL | IN_EXTENDED); }
int FMCtrl_GetFolderClipNum(int position) { return clipsOfFolder(position, IN_NORMAL); }
int FMCtrl_GetFolderExtClipNum(int position) { return clipsOfFolder(position, IN_EXTENDED); }

// Folder names are compared with StrICmp, unlike the exact strcmp for registers, stills and clips.
int FMCtrl_ExistFolderName(const char* name)
{
    for (int p = 0; name && p < Folder_num; p++) {
        const FmFolder* f = FMCtrl_GetFolder(p);
        if (f && f->name[0] && StrICmp(f->name, name) == 0)
            return 1;
    }
    return 0;
}
