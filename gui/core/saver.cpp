// Placeholder until the screen saver lands.
#include "core/saver.h"

int GL_ScreenSaver_Now = 0;

int ScreenSaver(int) { return 0; }
int EndScreenSaver()
{
    if (!GL_ScreenSaver_Now)
        return 0;
    GL_ScreenSaver_Now = 0;
    return 1;
}
