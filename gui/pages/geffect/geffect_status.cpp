// The Global Effect Status pages: the combiners and channel outputs of both halves, one variant
// for the single-unit model, dual-processor operation (four and two units) and 3D mode.
#include "pages/geffect/geffect_frame.h"

#define STATUS(id, st)                                                                                       \
    {                                                                                                        \
        id, PAGE_NAMES("Global Effect", "Status"),                                                           \
            PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_globaleffect, 0), PAGE_ST(st), \
                       PAGE_NB(nb_non)),                                                                     \
            0                                                                                                \
    }
const PageRecord PageRows_GeffectStatus[] = {
    STATUS(0x42000000, st_globaleffect_status),
    STATUS(0x42000100, st_globaleffect_status_e),
    STATUS(0x42000200, st_globaleffect_status_dp),
    STATUS(0x42000300, st_globaleffect_status_dp2),
    STATUS(0x42000400, st_globaleffect_status_3d),
    PAGE_ROWS_END,
};
#undef STATUS
