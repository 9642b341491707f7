// Placeholder until the effects-unit pages lands: the storage of their shared flags.
#include "pages/fxu/fxu_hooks.h"

int GL_LightActive[3] = {0, 0, 0};
