#pragma once
// The page groups' rows, one exported symbol an area file, in the order PageTable holds them:
// subsystem order, the top menu first (the table is searched linearly and the all-page walk
// goes in table order). A new area file adds its line here, at its subsystem's place.
#include "core/page.h"

#define PAGE_GROUPS(X) \
    X(PageRows_TopMenu) \
    X(PageRows_ErrorInfo) \
    X(PageRows_ColorChecker) \
    X(PageRows_MeKey) \
    X(PageRows_MeProcKey) \
    X(PageRows_MeWipe) \
    X(PageRows_MeWipeSS) \
    X(PageRows_KeyFrameTimeline)

#define PAGE_GROUP_DECLARE(rows) extern const PageRecord rows[];
PAGE_GROUPS(PAGE_GROUP_DECLARE)
#undef PAGE_GROUP_DECLARE
