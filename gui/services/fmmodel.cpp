// Frame-memory model: data and queries.
#include "services/fmmodel.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "util/alloc.h"
#include "util/runner.h"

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
const FmClip* clipAt(int clip) { return (clip >= 0 && clip < Clip_num) ? &Clip_list[clip] : nullptr; }

const FmemRegRecord* regOfId(int id)
{
    if (id >= 0 && id < SYS_FmemRegMax && FmemReg)
        return &FmemReg[id];
    if (id >= FM_EXT_BASE && id < FM_EXT_BASE + SYS_FmemRegMax && FmemReg2)
        return &FmemReg2[id - FM_EXT_BASE];
    return nullptr;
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
}  // namespace

int FMCtrlProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

int FMCtrl_GetWaitThumbnailAll() { return 0; }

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
        Folder_list[i].id = i;
        Folder_list[i].free = i > 0;
    }
    qlx_strncpy(Folder_list[0].name, "Default.", sizeof Folder_list[0].name);
    Folder_num = 1;
}

// Gives back the two register arrays, and the folder block at the program's end.
void FMCtrl_Quit()
{
    GDL_Free(FmemReg);
    GDL_Free(FmemReg2);
    FmemReg = FmemReg2 = nullptr;
    free(Folder_list);
    Folder_list = nullptr;
    Folder_num = 0;
    SYS_FmemRegMax = 0;  // the queries must not look into the arrays given back
}

int FMCtrl_IsRegStore(int index)
{
    return (FmemReg && index >= 0 && index < SYS_FmemRegMax) ? FmemReg[index].stored : 0;
}

int FMCtrl2_IsRegStore(int index)
{
    return (FmemReg2 && index >= 0 && index < SYS_FmemRegMax) ? FmemReg2[index].stored : 0;
}

const char* FMCtrl_GetRegName(int index)
{
    return (FmemReg && index >= 0 && index < SYS_FmemRegMax) ? FmemReg[index].name : nullptr;
}

int FMCtrl_ExistRegName(const char* name)
{
    for (int i = 0; name && FmemReg && i < SYS_FmemRegMax; i++)
        if (FmemReg[i].stored && strcmp(FmemReg[i].name, name) == 0)
            return 1;
    return 0;
}

int FMCtrl_IsExtendedReg(int id) { return id >= FM_EXT_BASE && id < FM_EXT_BASE + SYS_FmemRegMax; }

int FMCtrl_EmptyRegNo(int start)
{
    if (start < 0)
        start = 0;
    for (int i = start; FmemReg && i < SYS_FmemRegMax; i++)
        if (!FmemReg[i].stored)
            return i;
    return -1;
}

int FMCtrl2_IsExtendedCapacity() { return Extended_Capacity ? 1 : 0; }

SDL_Surface* FMCtrl2_GetThumbnailMulti(int id, int size)
{
    if (size != 0 && size != 1)
        return nullptr;
    const FmemRegRecord* r = nullptr;
    if (id >= 0 && id < SYS_FmemRegMax)
        r = FmemReg ? &FmemReg[id] : nullptr;
    else if (id - FM_EXT_BASE >= 0 && id - FM_EXT_BASE < SYS_FmemRegMax)
        r = FmemReg2 ? &FmemReg2[id - FM_EXT_BASE] : nullptr;
    return r ? r->thumbnail[size] : nullptr;
}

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

int FMCtrl_GetClipNum() { return Clip_num; }

const char* FMCtrl_GetClipName(int clip)
{
    static char buffer[13];
    buffer[0] = '\0';
    const FmClip* c = clipAt(clip);
    if (!c)
        return buffer;
    const FmemRegRecord* r = regOfId(firstFrame(*c));
    if (r)
        FMCtrl_DivClipName(r->name, buffer, nullptr, sizeof buffer, 0);
    return buffer;
}

int FMCtrl_GetClipIdx(const char* regName)
{
    char wanted[13];
    if (FMCtrl_DivClipName(regName, wanted, nullptr, sizeof wanted, 0) != 0)
        return -1;
    for (int i = 0; i < Clip_num; i++)
        if (strcmp(FMCtrl_GetClipName(i), wanted) == 0)
            return i;
    return -1;
}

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

int FMCtrl_GetFolderNum() { return Folder_num; }

const char* FMCtrl_GetFolderName(int slot)
{
    if (!Folder_list || slot < 0 || slot >= FM_FOLDERS)
        return "";
    return Folder_list[slot].name;
}
