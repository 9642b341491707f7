#pragma once
// What a page request passes before its page is built: each group has a rule for its own pages
// (a page it cannot show in the present set-up asks for another), and the composition root adds
// them at start. The rules run in the order added, each on what the one before gave.
#include "base/page.h"

using PageRule = PageId (*)(PageId id);

// Adds a rule after those added before; a rule already there is not added again.
void PageRules_Add(PageRule rule);
// id after every rule.
PageId PageRules_Apply(PageId id);
