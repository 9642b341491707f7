// Pictures kw4 loads from a medium, below a scratch PANEL_ROOT: the USB bitmap page's
// video_test.bmp shown full screen (its create and its end, the picture drawn at 0,0 over a
// black screen), and the screen saver's pictures, read as the format their names give (BMP or
// JPEG), converted, drawn in and off the screen, made small and faded in. An 800x600 screen in
// memory. Every picture either loads into a surface of the screen's format or is none.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL.h>

#include "base/files.h"
#include "base/globals.h"
#include "draw/tdl.h"
#include "pages/diag/usbbitmap.h"
#include "util/syspath.h"
#include "fuzz_check.h"
#include "kw4_fuzz_screen.h"
#include "kw4_fuzz_start.h"

namespace {
std::string gFolder;

void drawn(SDL_Surface* s, int x, int y, int alpha)
{
    check(s->w > 0 && s->h > 0 && s->pixels);
    check(s->format->BytesPerPixel == Screen->format->BytesPerPixel);
    TDL_PutS(x, y, s);
    TDL_PutAS(400 - s->w / 2, 300 - s->h / 2, s, alpha);
    if (SDL_Surface* small = TDL_CreateSmallSurface(s)) {
        TDL_PutS(x, y + 300, small);
        SDL_FreeSurface(small);
    }
}
}  // namespace

// Input: [what][x][y][alpha][bytes]. what bit 0: the saver's picture (bit 1 then its name says
// JPEG), else the USB page's bitmap.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-mediapictures-fuzz");
        gFolder = fuzz_scratch_root_path() + "/mnt/usb/usb1";
        for (const char* d : {"/mnt", "/mnt/usb", "/mnt/usb/usb1"})
            mkdir((fuzz_scratch_root_path() + d).c_str(), 0755);
        kw4_fuzz_screen();
        return true;
    }();
    (void)ready;
    if (size < 4)
        return 0;
    const int x = (int8_t)data[1] * 8, y = (int8_t)data[2] * 6, alpha = data[3];
    if (data[0] & 1) {
        const bool jpeg = data[0] & 2;
        const std::string path = gFolder + (jpeg ? "/SSrc_1.jpg" : "/SSrc_1.bmp");
        fuzz_write_file(path, data + 4, size - 4);
        const char* why = nullptr;
        SDL_Surface* s = TDL_ReadPicture(path.c_str(), jpeg ? PICTURE_JPG : PICTURE_BMP, &why);
        check(!s || !why);
        if (s) {
            drawn(s, x, y, alpha);
            SDL_FreeSurface(s);
        }
        unlink(path.c_str());
        return 0;
    }
    const std::string path = gFolder + "/video_test.bmp";
    fuzz_write_file(path, data + 4, size - 4);
    GL_USB_AutoScan = 0;  // the import path as set: no device probes
    snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb1");
    check(pc_usb_bmpdisp_create(1) == 0);
    check(pc_usb_bmpdisp_create(0) == 1);
    unlink(path.c_str());
    return 0;
}
