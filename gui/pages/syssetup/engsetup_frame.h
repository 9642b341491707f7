#pragma once
// The engineering set-up frame lives in the set-up kit; this name stays only for the files that
// still include it by its old place (listed as such in tests/gui/page_groups_test.cpp).
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"  // the rows the old header declared (PageRows_EngSetupFrame)
