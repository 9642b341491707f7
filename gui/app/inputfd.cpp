// Kept apart from the loop: the X headers SDL_syswm.h brings define names such as Bool.
#include "app/inputfd.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

int Input_WaitFd(bool* watched)
{
    *watched = false;
    char name[32] = "";
    if (!SDL_VideoDriverName(name, sizeof name))
        return -1;
    if (strcmp(name, "dummy") == 0) {
        *watched = true;
        return -1;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (strcmp(name, "x11") == 0) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
            *watched = true;
            return ConnectionNumber(info.info.x11.display);
        }
    }
#endif
    return -1;
}
