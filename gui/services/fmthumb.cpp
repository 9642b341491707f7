// Frame-memory thumbnails: fetched from the reference switcher as ".ZFT" files through the
// file engine, at most 30 at a time, postponed while the data port is busy and picked so that
// the middle frame of each clip and the main stills come first.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/device.h"
#include "base/globals.h"
#include "draw/tdl.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/syspath.h"

namespace {

enum { IN_FLIGHT_MAX = 30, RETRY_MAX = 5, ZFT_HEADER = 64, CLASSES = 5 };

int s_getting[2];
SDL_Surface* s_full[2];     // the last full-size picture handed out per area
SDL_Surface* s_reduced[2];  // the last reduced picture handed out per area

FmemRegRecord* areaArray(int area) { return area ? FmemReg2 : FmemReg; }

FmemRegRecord* rec(int area, int index)
{
    FmemRegRecord* a = areaArray(area);
    return (a && index >= 0 && index < SYS_FmemRegMax) ? &a[index] : nullptr;
}

int total() { return s_getting[0] + s_getting[1]; }

std::string bitmapPath(int area, int index)
{
    char path[64];
    snprintf(path, sizeof path, "/var/tmp/FrameMemory/%s_%04d.BMP", area ? "FX" : "FM", index + 1);
    return path;
}

// The board path of the local copy; the engine gets it with "MYHOST:" in front.
std::string localPath(int area, int index)
{
    char path[64];
    snprintf(path, sizeof path, "/var/tmp/FrameMemory/%s_%04d.ZFT", area ? "FX" : "FM", index + 1);
    return path;
}

std::string switcherFile(int area, int index)
{
    const int n = index + 1;
    const char* kind = area ? "FMEX" : "FMEM";
    char file[64];
    if (n <= 999 || !SYS_FmemV6)
        snprintf(file, sizeof file, "%s:%s_%03d.ZFT", DEV_MySwr[0]->id, kind, n);
    else
        snprintf(file, sizeof file, "%s:%s%04d.ZFT", DEV_MySwr[0]->id, kind, n);
    return file;
}

void removeBoardFile(const std::string& path) { board_remove(PanelPath(path)); }

// The picture a thumbnail file holds: everything from byte 64 on (the header is not read).
// False when the file cannot be read.
bool zftPicture(const std::string& zft, std::string* picture)
{
    if (board_read_file(PanelPath(zft), picture, PICTURE_FILE_MAX + ZFT_HEADER) != 0)
        return false;
    picture->erase(0, std::min(picture->size(), size_t(ZFT_HEADER)));
    return true;
}

int fetch(int area, int index);

int arrive(int area, int label, int index, const char* result)
{
    s_getting[area]--;
    Log_Output(1, FM_LOG, area ? "--ThumbGetting2 (A) = %d" : "--ThumbGetting (A) = %d", s_getting[area]);
    if (s_getting[area] < 0)
        s_getting[area] = 0;
    if (s_getting[area] == 0)
        FMCtrl_GetWaitThumbnailAll();
    FmemRegRecord* r = rec(area, index);
    if (!r)
        return 0;
    const std::string zft = localPath(area, index), bmp = bitmapPath(area, index);
    if (r->fetch_label != label) {
        Log_Output(1, FM_LOG, "...but, not find filelabel...");
        removeBoardFile(zft);
        return 0;
    }
    r->fetch_label = 0;
    // The picture is the bitmap after the thumbnail's header ("O"), or the bitmap already
    // here ("C"); the bitmap file is kept for the full-size picture.
    std::string bytes;
    bool ok = false;
    if (result && result[0] == 'O')
        ok = zftPicture(zft, &bytes) &&
             save_file_replace(PanelPath(bmp), bytes.data(), bytes.size(), SaveFile::kNoSync) == 0;
    else if (result && result[0] == 'C')
        ok = board_read_file(PanelPath(bmp), &bytes, PICTURE_FILE_MAX) == 0;
    const char* why = nullptr;
    SDL_Surface* picture = ok ? TDL_PictureFromBytes(bytes, PICTURE_BMP, &why) : nullptr;
    if (ok && !picture) {
        // Not a bitmap: the old picture goes all the same (the still changed) and the register
        // draws none; one line for the still, not one for each of its retries.
        if (r->retry == 0)
            Log_Output(5, FM_LOG, "thumbnail %s refused: %s", switcherFile(area, index).c_str(), why);
        if (r->thumbnail) {
            SDL_FreeSurface(r->thumbnail);
            r->thumbnail = nullptr;
            SendMessage(LMSG_FMCTRLCHANGE, area ? index + FM_EXT_BASE : index, 1, area, 0);
        }
    }
    if (picture) {
        if (r->thumbnail)
            SDL_FreeSurface(r->thumbnail);
        r->thumbnail = picture;
        if (SYS_FmemV6) {
            r->thumbnail = TDL_CreateSmallSurface(picture);
            SDL_FreeSurface(picture);
        }
        if (!SYS_FmemV6 || GL_IsRamDisk)
            removeBoardFile(bmp);
        r->retry = 0;
        removeBoardFile(zft);
        SendMessage(LMSG_FMCTRLCHANGE, area ? index + FM_EXT_BASE : index, 1, area, 0);
        return 0;
    }
    if ((result && result[0] == 'O') || (ok && !picture))
        removeBoardFile(bmp);  // what was cut out, or kept, is no picture
    if (++r->retry > RETRY_MAX) {
        Log_Output(9, FM_LOG, "### GIVE UP THUMBNAIL ###");
    } else {
        Log_Output(1, FM_LOG, "retry thumbnail get... (%d times)", r->retry);
        fetch(area, index);
    }
    removeBoardFile(zft);
    return 0;
}

int arriveNormal(int label, int index, const char* result, const char*) { return arrive(0, label, index, result); }
int arriveExtended(int label, int index, const char* result, const char*) { return arrive(1, label, index, result); }

int fetch(int area, int index)
{
    FmemRegRecord* r = rec(area, index);
    if (SYS_MySwrMax < 1 || !DEV_MySwr[0] || !r)
        return -1;
    if (total() >= IN_FLIGHT_MAX || GL_UnnecessaryThumb || GL_FMThumbnailGetAfter == 1) {
        r->postponed = 1;
        return 1;
    }
    const std::string local = PanelPath("/var/tmp/FrameMemory");
    if (board_mkdir(local) != 0)
        Log_Output(5, FM_LOG, "cannot make %s", local.c_str());
    const int label = File_ExecFmGet(switcherFile(area, index).c_str(), ("MYHOST:" + localPath(area, index)).c_str(),
                                     area ? arriveExtended : arriveNormal, index);
    if (label <= 0)
        return -1;
    r->postponed = 0;
    r->fetch_label = label;
    s_getting[area]++;
    Log_Output(1, FM_LOG, area ? "++ThumbGetting2 = %d" : "++ThumbGetting = %d", s_getting[area]);
    return 0;
}

int drop(int area, int index)
{
    Log_Output(1, FM_LOG, area ? "FMCtrl2_DeleteThumbnail(%d) called" : "FMCtrl_DeleteThumbnail(%d) called", index);
    FmemRegRecord* r = rec(area, index);
    if (!r)
        return -1;
    r->postponed = 0;
    r->retry = 0;
    if (r->fetch_label) {
        File_CancelTransfer(r->fetch_label);
        r->fetch_label = 0;
    }
    if (r->thumbnail) {
        SDL_FreeSurface(r->thumbnail);
        r->thumbnail = nullptr;
    }
    if (SYS_FmemV6) {
        const std::string bmp = bitmapPath(area, index);
        struct stat st;
        if (board_lstat(PanelPath(bmp), &st) == 0) {
            Log_Output(1, FM_LOG, "remove %s", bmp.c_str());
            removeBoardFile(bmp);
        }
    }
    return 0;
}

SDL_Surface* picture(int area, int index, int size)
{
    FmemRegRecord* r = rec(area, index);
    if (!r || !r->thumbnail || (size != 0 && size != 1))
        return nullptr;
    if (size == 0) {
        if (!SYS_FmemV6 || GL_IsRamDisk)
            return r->thumbnail;
        SDL_Surface* full = TDL_ReadPicture(PanelPath(bitmapPath(area, index)).c_str(), PICTURE_BMP, nullptr);
        if (s_full[area])
            SDL_FreeSurface(s_full[area]);
        s_full[area] = full;
        return full;
    }
    if (SYS_FmemV6)
        return r->thumbnail;
    SDL_Surface* small = TDL_CreateSmallSurface(r->thumbnail);
    if (s_reduced[area])
        SDL_FreeSurface(s_reduced[area]);
    s_reduced[area] = small;
    return small;
}

// Class of a postponed register: 0/2 the middle frame of its clip (main/sub), 1/3 a main/sub
// still, 4 any other clip frame.
void classify(int area, int index, std::vector<int> classes[CLASSES][2])
{
    FmemRegRecord* r = rec(area, index);
    const int id = area ? index + FM_EXT_BASE : index;
    const bool main = r->name[0] == 'M';
    const int clip = FMCtrl_GetClipIdx(r->name);
    bool frame = false;
    for (int side = 0; clip >= 0 && side < 2 && !frame; side++)
        for (int f = 0; f < FMCtrl_GetClipFrameNum(clip, side); f++)
            frame = frame || FMCtrl_GetClipRegId(clip, side, f) == id;
    auto put = [&](int cls, int i) {
        if (classes[cls][area].size() < IN_FLIGHT_MAX)
            classes[cls][area].push_back(i);
    };
    if (!frame) {
        put(main ? 1 : 3, index);
        return;
    }
    const int mid = FMCtrl_GetClipMidRegId(clip, main ? 0 : 1);
    const int midIndex = area ? mid - FM_EXT_BASE : mid;
    FmemRegRecord* m = (mid >= 0 && (mid >= FM_EXT_BASE) == (area == 1)) ? rec(area, midIndex) : nullptr;
    if (m && m->postponed && !m->mark) {
        m->mark = 1;
        put(main ? 0 : 2, midIndex);
    }
    if (!r->mark)
        put(4, index);
}

}  // namespace

int FMCtrl_ThumbnailGet(int index) { return fetch(0, index); }
int FMCtrl2_ThumbnailGet(int index) { return fetch(1, index); }
int FMCtrl_ThumbGetting(int area) { return s_getting[area ? 1 : 0]; }

SDL_Surface* FMCtrl_GetThumbnail(int index, int size) { return picture(0, index, size); }
SDL_Surface* FMCtrl2_GetThumbnail(int index, int size) { return picture(1, index, size); }

SDL_Surface* FMCtrl2_GetThumbnailMulti(int id, int size)
{
    if (id >= 0 && id < SYS_FmemRegMax)
        return picture(0, id, size);
    return picture(1, id - FM_EXT_BASE, size);
}

int FMCtrl_DeleteThumbnail(int index) { return drop(0, index); }
int FMCtrl2_DeleteThumbnail(int index) { return drop(1, index); }

int FMCtrl_RefreshThumbnailAll()
{
    for (int area = 0; area < 2; area++) {
        for (int i = 0; i < SYS_FmemRegMax && areaArray(area); i++) {
            drop(area, i);
            SendMessage(LMSG_FMCTRLCHANGE, area ? i + FM_EXT_BASE : i, 1, area, 0);
            if (rec(area, i) && rec(area, i)->stored)
                fetch(area, i);
        }
    }
    return 0;
}

int FMCtrl_GetWaitThumbnailAll()
{
    for (int area = 0; area < 2; area++)
        for (int i = 0; i < SYS_FmemRegMax && areaArray(area); i++)
            areaArray(area)[i].mark = 0;
    std::vector<int> classes[CLASSES][2];
    for (int i = 0; i < SYS_FmemRegMax; i++)
        for (int area = 0; area < 2; area++)
            if (rec(area, i) && rec(area, i)->postponed)
                classify(area, i, classes);
    for (int cls = 0; cls < CLASSES; cls++) {
        if (classes[cls][0].empty() && classes[cls][1].empty())
            continue;
        for (int area = 0; area < 2; area++)
            for (int index : classes[cls][area]) {
                if (total() > IN_FLIGHT_MAX - 1)
                    return 0;
                rec(area, index)->postponed = 0;
                fetch(area, index);
            }
        break;  // the other classes wait for the next run
    }
    return 0;
}

void FMCtrl_ThumbReset()
{
    for (int area = 0; area < 2; area++) {
        for (int i = 0; i < SYS_FmemRegMax && areaArray(area); i++) {
            FmemRegRecord& r = areaArray(area)[i];
            if (r.thumbnail)
                SDL_FreeSurface(r.thumbnail);
            r.thumbnail = nullptr;
            r.fetch_label = 0;
            r.postponed = 0;
            r.retry = 0;
        }
        if (s_full[area])
            SDL_FreeSurface(s_full[area]);
        if (s_reduced[area])
            SDL_FreeSurface(s_reduced[area]);
        s_full[area] = s_reduced[area] = nullptr;
        s_getting[area] = 0;
    }
}
