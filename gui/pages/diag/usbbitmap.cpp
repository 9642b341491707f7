// The USB test picture pages.
#include "pages/diag/usbbitmap.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/files.h"
#include "base/globals.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "util/syspath.h"
#include "widgets/rows.h"

namespace {

SDL_Surface* s_picture = nullptr;  // kept until the page is left

ButtonDef bt_usb_bmp[] = {
    BT_JUMPTO(19, "BMP\nDisplay", "", BT_RECT(308, 272, 392, 337), "99930001"),
    BT_END,
};

ProcDef pc_usb_bmpdisp = {pc_usb_bmpdisp_proc, pc_usb_bmpdisp_create};

void freePicture()
{
    if (s_picture)
        SDL_FreeSurface(s_picture);
    s_picture = nullptr;
}

}  // namespace

int pc_usb_bmpdisp_create(int flag)
{
    if (!flag) {
        freePicture();
        SDL_ShowCursor(SDL_ENABLE);
        return 1;
    }
    SDL_ShowCursor(SDL_DISABLE);
    Usb_Auto_Scan();
    // The import path is at most 63 characters here, as the board's folder names are.
    char path[96];
    snprintf(path, sizeof path, "%.63s/video_test.bmp", GL_ImportDataPath);
    freePicture();
    s_picture = TDL_LoadPicture(PanelPath(path).c_str(), PICTURE_BMP, 24);
    // Black first: a picture smaller than the screen must not leave the last page around it.
    TDL_FillRectS(0, 0, 799, 599, 0x000000);
    if (s_picture)
        TDL_PutS(0, 0, s_picture);
    return 0;
}

int pc_usb_bmpdisp_proc(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_DOWN)
        GL_CreatePage = PAGE_USBBITMAP;
    return 0;
}

int UsbBitmap_Loaded() { return s_picture != nullptr; }

// Out of the menus and the histories: reached by page jump only.
const PageRecord PageRows_DiagUsbBitmap[] = {
    PAGE_ROW(PAGE_USBBITMAP, PAGE_NAMES("USB Bitmap Display"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_usb_bmp))),
    PAGE_ROW(PAGE_USBBITMAP_DISPLAY, PAGE_NAMES("USB Bitmap Display", "Display"),
             PAGE_SLOTS(PAGE_PC(pc_usb_bmpdisp))),
    PAGE_ROWS_END,
};
