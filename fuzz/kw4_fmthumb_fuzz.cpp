// Frame-memory thumbnail files as kw4 loads them, below a scratch PANEL_ROOT: a stored register
// sensed through the model's status tallies, its thumbnail fetch answered through the file
// engine with the bytes as the ".ZFT" file (64 header bytes, then the picture) or, for a
// cached result, as the bitmap itself, the picture cut out and read by the image loader, made
// small for the new frame memory, and then handed out at both sizes and drawn where the
// frame-memory widgets put it. An 800x600 screen in memory. Every fetch ends (a picture, a
// retry or giving up) and the scratch files of a register go with it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/syspath.h"
#include "fuzz_check.h"
#include "fuzz_link.h"
#include "kw4_fuzz_screen.h"
#include "kw4_fuzz_start.h"

namespace {
enum { REGISTERS = 16 };

void quiet()
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
}

struct Get {
    std::string label;
    int reg;  // 1-based register number
};

// The thumbnail requests queued since the last call.
std::vector<Get> takeGets()
{
    std::vector<Get> out;
    for (const std::string& l : Net_PeekTextQueue()) {
        if (l.find("put File@Frame Memory@Get#L") != 0)
            continue;
        const size_t hash = l.find("#L"), comma = l.find(',', hash), at = l.find("FM_", comma);
        if (comma == std::string::npos || at == std::string::npos)
            continue;
        out.push_back({l.substr(hash + 2, comma - hash - 2), atoi(l.c_str() + at + 3)});
    }
    quiet();
    return out;
}

std::string boardFile(int reg, const char* ext)
{
    char path[64];
    snprintf(path, sizeof path, "/var/tmp/FrameMemory/FM_%04d.%s", reg, ext);
    return path;
}

bool exists(const std::string& board) { return access(PanelPath(board).c_str(), F_OK) == 0; }

// Answers one request: result 0 "OK" with the bytes as the .ZFT file, 1 "Cached" with them as
// the bitmap, 2 a failure.
void answer(const Get& g, int result, const uint8_t* data, size_t n, unsigned job)
{
    if (result == 0)
        fuzz_write_file(PanelPath(boardFile(g.reg, "ZFT")), data, n);
    else if (result == 1)
        fuzz_write_file(PanelPath(boardFile(g.reg, "BMP")), data, n);
    const std::string ack = "L" + g.label + "," + std::to_string(job);
    FileProc(MSG_TALLY, (MsgArg) "File@Frame Memory@Get", (MsgArg)ack.c_str(), 0, 0);
    const char* const kResults[] = {",OK", ",Cached", ",NG(no file)"};
    const std::string done = std::to_string(job) + kResults[result];
    FileProc(MSG_TALLY, (MsgArg) "File@Frame Memory@Status", (MsgArg)done.c_str(), 0, 0);
}

// The pictures of a register at both sizes, where the two frame-memory widgets put them.
void draw(int index)
{
    for (int size = 0; size < 3; ++size) {
        SDL_Surface* t = FMCtrl_GetThumbnail(index, size);
        if (size == 2) {
            check(t == nullptr);
            continue;
        }
        if (!t)
            continue;
        check(t->w > 0 && t->h > 0 && t->pixels);
        TDL_PutS(65 - t->w / 2, 9, t);
        TDL_PutS(700 + (112 - t->w) / 2, 540 + (63 - t->h) / 2, t);
        TDL_PutAS(400 - t->w / 2, 300 - t->h / 2, t, 128);
    }
    check(FMCtrl2_GetThumbnailMulti(index, 1) == FMCtrl_GetThumbnail(index, 1) || SYS_FmemV6 == 0);
}
}  // namespace

// Input: [flags] then parts as fuzz_next_part reads them. Flags: bit 0 the new frame memory,
// bit 1 the RAM-disk mode. A part's kind: bits 0-3 the register (1 to 16), bit 4 a key ("S")
// name, bits 5-6 the result (0 and 3 "OK", 1 cached, 2 a failure), bit 7 the register is
// emptied after its picture. The part's bytes are the file of every request the sense and its
// retries make.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-fmthumb-fuzz");
        mkdir((fuzz_scratch_root_path() + "/var").c_str(), 0755);
        mkdir((fuzz_scratch_root_path() + "/var/tmp").c_str(), 0755);
        kw4_fuzz_screen();
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    Device_Preset();
    strcpy(DEV_Swr[0].name, "SWR1");
    strcpy(DEV_Swr[0].id, "SWR000D001");
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    SYS_FmemV6 = data[0] & 1;
    GL_IsRamDisk = (data[0] >> 1) & 1;
    GL_UnnecessaryThumb = 0;
    GL_FMThumbnailGetAfter = 0;
    FMCtrl_InitClipStillList();
    FMCtrlProc(MSG_TALLY, (MsgArg) "16@Frame Mem@Status@Max Register", (MsgArg) "16", 0, 0);
    quiet();
    size_t pos = 1;
    FuzzPart part;
    unsigned job = 100;
    while (fuzz_next_part(data, size, &pos, &part)) {
        const int reg = part.kind % REGISTERS + 1;
        const int result = (part.kind >> 5 & 3) == 3 ? 0 : part.kind >> 5 & 3;
        char sense[64];
        snprintf(sense, sizeof sense, "%d,1,%cpic%d", reg, part.kind & 0x10 ? 'S' : 'M', reg);
        FMCtrlProc(MSG_TALLY, (MsgArg) "16@Frame Mem@Status@File Name Sense", (MsgArg)sense, 0, 0);
        // The request and its retries (at most six tries), each with the part's bytes.
        for (int round = 0; round < 8; ++round) {
            const std::vector<Get> gets = takeGets();
            if (gets.empty())
                break;
            for (const Get& g : gets) {
                answer(g, result, part.bytes, part.size, job++);
                check(!exists(boardFile(g.reg, "ZFT")));
            }
        }
        check(FMCtrl_ThumbGetting(0) == 0);
        draw(reg - 1);
        if (!SYS_FmemV6 || GL_IsRamDisk)
            check(!exists(boardFile(reg, "BMP")) || result == 1);
        if (part.kind & 0x80) {
            snprintf(sense, sizeof sense, "%d,0,", reg);
            FMCtrlProc(MSG_TALLY, (MsgArg) "16@Frame Mem@Status@File Name Sense", (MsgArg)sense, 0, 0);
            check(FMCtrl_GetThumbnail(reg - 1, 1) == nullptr);
            quiet();
        }
    }
    FMCtrl_ThumbReset();
    FMCtrl_Quit();
    FMCtrl_InitClipStillList();
    FMCtrl_ResetMemory();
    File_Reset();
    quiet();
    for (int r = 1; r <= REGISTERS; ++r) {
        unlink(PanelPath(boardFile(r, "ZFT")).c_str());
        unlink(PanelPath(boardFile(r, "BMP")).c_str());
    }
    SYS_FmemV6 = 0;
    GL_IsRamDisk = 0;
    return 0;
}
