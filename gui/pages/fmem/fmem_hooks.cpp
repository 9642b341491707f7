// Frame-memory page hooks used by the application floor.
#include "pages/groupcalls/fmem_hooks.h"

#include "base/device.h"

// Room for eight characters and the terminator.
char GL_FM_Find_Str[9] = "";
int GL_FM_Find_Indicator = 0;
int GL_FM_Find_Window = 0;
int GL_FM_Find_PaneID = 0;
int32_t GL_Progressbar_Restore_End = 0;

int pc_fmem2_externalhdd_is_disp_menu()
{
    // One listed model is enough. Empty slots are passed over, and with no match the 0 makes
    // Fmem_PageRule fall back to 0x25600000.
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; i++) {
        if (!DEV_MySwr[i])
            continue;
        switch (DEV_MySwr[i]->model_type) {
        case 0: case 16: case 32: case 64: case 128: case 256: case 512: case 1024:
            return 1;
        }
    }
    return 0;
}
