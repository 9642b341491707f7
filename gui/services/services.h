#pragma once
// The data services as the application floor reaches them: message hooks, start/stop calls and the
// accessors of the register cache, the file-transfer engine, the frame-memory model and the
// power-on auto load.
#include "services/autoload.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "services/regcache.h"
