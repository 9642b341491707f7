// The switcher Link tab: reached by its tab and page number, its four jumps, and every jump's
// target either a page of the table or one listed as not built yet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/colormix.h"
#include "pages/swrsetup/gpilink.h"
#include "pages/swrsetup/ibuslink.h"
#include "pages/swrsetup/link.h"
#include "pages/swrsetup/linkset.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/swrsetup/transition.h"
#include "pages/swrsetup/trcurve.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/hf.h"

namespace {

// The first two tests walk constant tab and button tables that end at a zero id, turn each entry
// into a page id and check that id against page rows. The fixture installs the three row groups
// those pages need before each test, so enter can open them. The last test uses no fixture: it has
// PageTable_Assemble build the whole table and searches the result.
class SwrLinkTab : public SwrConfigTest {
protected:
    void SetUp() override { installGroups({PageRows_SwrLink, PageRows_SwrTransition, PageRows_EngSetupFrame}); }
};

TEST_F(SwrLinkTab, TheSwitcherTabsOpenTheirPages)
{
    const struct {
        int tab;
        PageId page;
    } cases[] = {{4, SWRTRANS_PAGE}, {6, SWRLINK_PAGE}};
    for (const auto& c : cases) {
        // Starting at 0 for each case makes a tab that is absent from the table fail, where a
        // value left from the previous case could hide it.
        PageId got = 0;
        for (const HFDef* h = hf_engsetup_switcher; h->id; ++h)
            if (h->id == c.tab) got = h->page;
        EXPECT_EQ(got, c.page) << c.tab;
        enter(c.page);
        EXPECT_EQ(GL_NowPage, c.page);
    }
}

TEST_F(SwrLinkTab, EveryJumpReachesABuiltPageOrOneListedAsNotBuilt)
{
    const ButtonDef* tables[] = {bt_engsetup_switcher_link, bt_engsetup_switcher_transition,
                                 bt_engsetup_switcher_link_ibuslink, bt_engsetup_switcher_link_gpilink};
    int jumps = 0;
    for (const ButtonDef* t : tables)
        for (const ButtonDef* b = t; b->id; ++b) {
            if (b->type != BTT_JUMP) continue;
            // The target is text in the jump's first command: one leading character is skipped and
            // the rest is read as hexadecimal, so 73360004 after that character gives 0x73360004.
            const PageId target = (PageId)strtoul(b->command[0] + 1, nullptr, 16);
            bool listed = false;
            for (const PageId* n = PageTable_NotYetBuilt; *n; ++n) listed = listed || *n == target;
            bool built = false;
            for (const PageRecord* g : {PageRows_SwrLink, PageRows_SwrTransition, PageRows_SwrLinkSet, PageRows_SwrIBusLink,
                                      PageRows_SwrTransCurve, PageRows_SwrColorMix, PageRows_SwrGpiLink})
                for (const PageRecord* r = g; r->id != PAGE_END; ++r) built = built || r->id == target;
            // Exactly one of the two must hold. A target in neither place fails, and so does a
            // page that gained its row but is still in the not-built list.
            EXPECT_TRUE(listed != built) << std::hex << target;
            ++jumps;
        }
    // The fixed count keeps the loops from passing on empty tables; adding or removing a jump in
    // these four tables has to change it.
    EXPECT_EQ(jumps, 9);
}

TEST(SwrLinkTabTable, EveryTransitionAndLinkPageIsInTheAssembledTableUnderItsTab)
{
    PageId bad = 0;
    const int rows = PageTable_Assemble(&bad);
    // ASSERT, because the search below runs up to rows; bad is printed to name the page at fault.
    ASSERT_GE(rows, 1) << std::hex << bad;
    const struct {
        PageId id;
        const char* tab;
        const char* name;
    } cases[] = {
        {0x73340000, "Transition", "Transition"},        {0x73340001, "Transition", "Preset Color Mix"},
        {0x73340002, "Transition", "Transition Curve"},  {0x73360000, "Link", "Link"},
        {0x73360001, "Link", "Internal Bus Link"},       {0x73360002, "Link", "Link Bus Select"},
        {0x73360003, "Link", "Link Table Select"},       {0x73360004, "Link", "GPI Link"},
        {0x73360005, "Link", "GPI Link Adjust"},         {0x73360006, "Link", "M/E Link"},
        {0x73360007, "Link", "Key Transition Link"},
    };
    for (const auto& c : cases) {
        const PageRecord* found = nullptr;
        for (int i = 0; i < rows && !found; ++i)
            if (PageTable[i].id == c.id) found = &PageTable[i];
        ASSERT_NE(found, nullptr) << std::hex << c.id;
        EXPECT_STREQ(found->names[2], c.tab) << std::hex << c.id;
        const char* last = nullptr;
        // The last non-null name is the page's own title. On a tab's top page it is names[2]
        // itself, as with Link under Link.
        for (const char* n : found->names)
            if (n) last = n;
        EXPECT_STREQ(last, c.name) << std::hex << c.id;
    }
}

}  // namespace
