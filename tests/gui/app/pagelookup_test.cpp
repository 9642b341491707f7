// Page lookup: the variant the installation gets, the refused pages and the holding pages of a
// background transfer, as case tables.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/pagelookup.h"
#include "app/saver.h"
#include "app/status.h"
#include "app/tally.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "gui/tables/lookup_support.h"

namespace {

// Rows of the ids the cases name.
const PageId kRows[] = {
    0x33110000, 0x33110100, 0x33110200, 0x42110100, 0x42110300, 0x42110600, 0x42110700, 0x42110800,
    0x21100000, 0x21110000, 0x25110000, 0x71210000, 0x11700000, 0x11760001, 0x11160100, 0x11160200,
    0x11110000, 0x15110000, 0x73130100, 0x73130200, 0x73160108, 0x73160208, 0x73160908, 0x73210024,
    0x32130000, 0x73160005, 0x41110100, 0x41110200, 0x63191000, 0x73330008,
};

// Each test searches a small table made from kRows, whose rows have a title and no objects. The
// outcome therefore depends only on the ids present and on the globals a case sets, which reset()
// brings back to a known state.
class PageLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset();
        for (PageId id : kRows)
            table_.push_back({id, {"Test"}, {{0, nullptr, 0}}, 0});
        // The search walks to PAGE_END, so the terminator has to be the last row.
        table_.push_back({PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0});
        // Handed over only once the vector is complete, because a further push_back could move the
        // rows and leave the lookup with an old address.
        Page_SetTable(table_.data());
    }
    void TearDown() override
    {
        reset();
        // The rows are destroyed with the fixture, so the lookup must not keep pointing at them.
        Page_SetTable(nullptr);
    }
    // Static and separate from SetUp so that the case loop can call it between cases without
    // building the table again.
    static void reset()
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        LookupTest_CleanConfig();
        GL_ScreenSaver_Now = 0;
    }
    // Turns "no row" into 0, which lets a refusal be written as an ordinary expected id.
    static PageId look(PageId id)
    {
        PageRecord* r = SearchPageTable(id);
        return r ? r->id : 0;
    }
    std::vector<PageRecord> table_;
};

// The Install row of this name selected.
void unit(const char* name)
{
    strcpy(Install[0].name, name);
    InstallMax = 1;
    InstallSelect = 0;
}

// The setup is run just before the lookup, on a freshly reset configuration, so a case lists only
// the globals that matter to it.
struct Case {
    const char* what;
    std::function<void()> setup;
    PageId in, out;  // out 0: refused
};

}  // namespace

TEST_F(PageLookup, VariantsRefusalsAndHoldingPages)
{
    // Returns a function that is run later, when its case comes up, so it holds copies of the list
    // and the flag. Channel c is index c - 1: combine({2, 3}, true) sets SYS_Combine at 1 and 2
    // and the flag at 2, and 0x42110000 becomes 0x42110300.
    auto combine = [](std::vector<int> channels, bool flag3) {
        return [channels, flag3] {
            for (int c : channels)
                SYS_Combine[c - 1] = 1;
            SYS_CombineCh[2] = flag3 ? 1 : 0;
        };
    };
    // A page expected as 0 does have a row in kRows, so the 0 comes from a refusal and not from a
    // missing row. A new case needs its expected page there as well, or the exact search at the
    // end gives 0 for it.
    const Case cases[] = {
        {"status page, not-MP2 switcher", [] { SYS_RefSwrType = 0x100; }, 0x33110000, 0x33110200},
        {"status page, other switchers", [] { SYS_RefSwrType = 1; }, 0x33110000, 0x33110100},
        {"channels 2 and 3 combined", combine({2, 3}, true), 0x42110000, 0x42110300},
        {"four channels, flag of channel 3", combine({1, 2, 3, 4}, true), 0x42110000, 0x42110700},
        {"four channels, no flag", combine({1, 2, 3, 4}, false), 0x42110000, 0x42110600},
        {"no combination", [] {}, 0x42110000, 0x42110100},
        {"paired effects unit", [] { GL_FxuModel[0] = 5; }, 0x42110000, 0x42110800},
        {"holding page asked for directly", [] {}, 0x21100000, 0},
        {"holding pages of every group", [] {}, 0x11700000, 0},
        {"background transfer elsewhere", [] { BkgdFileTransfer_Set(0x71210000, 1); }, 0x21110000, 0x21100000},
        {"the page that runs the transfer", [] { BkgdFileTransfer_Set(0x71210000, 1); }, 0x71210000, 0x71210000},
        {"clip transition while a transfer runs", [] { BkgdFileTransfer_Set(0x71210000, 1); SYS_FmemV6 = 1; }, 0x11760001, 0x11700000},
        {"clip transition, old frame memory", [] {}, 0x11760001, 0},
        {"key transition set", [] { SYS_KeyTransitionME1 = 1; }, 0x11160000, 0x11160200},
        {"key transition clear", [] {}, 0x11160000, 0x11160100},
        {"SUB page without multi program 2", [] {}, 0x15110000, 0},
        {"SUB page with multi program 2", [] { GL_MEConfigType[1] = 3; }, 0x15110000, 0x15110000},
        {"simultaneous operation", [] { SYS_Simul = 1; }, 0x11110000, 0},
        {"M/E-1 inhibited", [] { SYS_MEOperation[0] = 2; }, 0x11110000, 0},
        // Unit Config by the selected Install row alone: a switcher's row whatever the switcher
        // offers, the menu panel's with the File Auto Convert targets, else the frame alone.
        {"unit config of no unit", [] {}, 0x73160008, 0x73160908},
        {"unit config of an effects unit", [] { unit("FXU1"); }, 0x73160008, 0x73160908},
        {"unit config of the menu, other target", [] { unit("Menu"); SYS_TargetSwrType = 0x100; }, 0x73160108, 0x73160908},
        {"unit config of the menu, target 1", [] { unit("Menu"); SYS_TargetSwrType = 1; }, 0x73160008, 0x73160208},
        {"unit config of the menu, target 2", [] { unit("Menu"); SYS_TargetSwrType = 2; }, 0x73160108, 0x73160208},
        {"unit config of a switcher not installed", [] { unit("SWR2"); }, 0x73160008, 0x73160108},
        {"unit config of a switcher with nothing to set", [] {
             // Static because DEV_MySwr keeps its address after this setup has returned, and the
             // lookup runs only then.
             static DeviceRecord swr;
             memset(&swr, 0, sizeof swr);
             strcpy(swr.name, "SWR1");
             swr.model_type = 512;  // no CCR configuration, frame-memory data or ancillary
             DEV_MySwr[0] = &swr;
             SYS_MySwrMax = 1;
             unit("SWR1"); }, 0x73160008, 0x73160108},
        {"extension panel page, other panel", [] { SYS_RefPnlType = 8; }, 0x73210024, 0},
        {"extension panel page, its panel", [] { SYS_RefPnlType = 0x200; }, 0x73210024, 0x73210024},
        {"wipe page of a small switcher", [] { SYS_RefSwrType = 2; }, 0x32130000, 0},
        {"re-entry assign, other target", [] { SYS_TargetSwrType = 1; }, 0x73330008, 0},
        {"re-entry assign, its target", [] { SYS_TargetSwrType = 0x100; }, 0x73330008, 0x73330008},
        {"effects unit of model 1 or 2", [] { GL_FxuModel[0] = 2; }, 0x41110000, 0x41110200},
        {"effects unit of another model", [] { GL_FxuModel[0] = 3; }, 0x41110000, 0x41110100},
        {"single maintenance page", [] {}, 0x63190003, 0x63191000},
        {"system set-up without a large switcher", [] { SYS_RefSwrType = 0x100; }, 0x73130000, 0x73130100},
    };
    for (const Case& c : cases) {
        // Without this a setting would reach into the following cases; a simultaneous operation,
        // for example, would still be on for the inhibited M/E-1.
        reset();
        c.setup();
        EXPECT_EQ(look(c.in), c.out) << c.what << std::hex << " 0x" << c.in;
    }
}

// The variant follows the installed device records, not SYS_RefSwrType: a record of type 0x100
// gives 0x73130200 below, while the last case above sets only the reference type to 0x100 and gets
// 0x73130100.
TEST_F(PageLookup, ConfigurationSwitcherDecidesTheSetupVariant)
{
    static DeviceRecord swr, swr2;
    memset(&swr, 0, sizeof swr);
    memset(&swr2, 0, sizeof swr2);
    swr.model_type = 0x40;
    DEV_MySwr[0] = &swr;
    SYS_MySwrMax = 1;
    EXPECT_EQ(look(0x73130000), 0x73130200u);
    swr.model_type = 1;
    EXPECT_EQ(look(0x73130000), 0x73130100u);
    // Two switchers: one of type 64, 128 or 256 is enough, whichever it is and whatever the
    // other is.
    const struct {
        int first, second;
        PageId out;
    } pairs[] = {
        {1, 0x40, 0x73130200}, {1, 0x80, 0x73130200}, {0x100, 2, 0x73130200},
        {4, 0x100, 0x73130200}, {0x80, 0x40, 0x73130200}, {1, 2, 0x73130100}, {8, 0, 0x73130100},
    };
    DEV_MySwr[1] = &swr2;
    SYS_MySwrMax = 2;
    for (const auto& c : pairs) {
        // The lookup reads the types through the pointers already in DEV_MySwr, so changing the
        // records in place is enough for the next pair.
        swr.model_type = c.first;
        swr2.model_type = c.second;
        EXPECT_EQ(look(0x73130000), c.out) << std::hex << c.first << " " << c.second;
    }
    // Back to one switcher, so that the last check depends on the first record alone.
    DEV_MySwr[1] = nullptr;
    SYS_MySwrMax = 1;
    swr.model_type = 1;
    // A larger installation keeps the maintenance pages of their own.
    swr.model_type = 0x40;
    // With no switcher the same id became 0x63191000, which has a row. Here it must not;
    // 0x63190003 has no row in kRows, so the result is 0.
    EXPECT_EQ(look(0x63190003), 0u);
}

TEST_F(PageLookup, TheLastStageIsAnExactSearch)
{
    // 0x42110200 (channels 1 to 3 combined) is a page number that exists, not that variant.
    SYS_Combine[0] = SYS_Combine[1] = SYS_Combine[2] = 1;
    // kRows has 0x42110100 and other variants of this page but not 0x42110200, and the search does
    // not fall back to one of them.
    EXPECT_EQ(SearchPageTable(0x42110000), nullptr);
    // Shows that the variant was chosen and that the null above comes from the missing row.
    EXPECT_EQ(PageLookup_Remap(0x42110000), 0x42110200u);
}

TEST_F(PageLookup, ErrorPageEndsTheSaverEvenWhenRefused)
{
    // Only the flag is set, no saver is started; the lookup itself has to clear it.
    GL_ScreenSaver_Now = 1;
    // There is no row for the error page in this table, so the flag must be cleared whether or not
    // the search finds one.
    EXPECT_EQ(SearchPageTable(0x99000000), nullptr);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
}

TEST_F(PageLookup, AllPageDisplayLooksUpExactly)
{
    GL_AllPageDisplayMode = 1;
    // In the normal lookup this type turns 0x33110000 into 0x33110200, so getting the same id back
    // shows that the variant stage was passed over.
    SYS_RefSwrType = 0x100;
    EXPECT_EQ(look(0x33110000), 0x33110000u);  // no variant chosen
    EXPECT_EQ(look(0x21100000), 0x21100000u);  // holding pages too
    // This id has a row in kRows, so 0 here is a refusal.
    EXPECT_EQ(look(0x73160005), 0u);           // the pages the walk must not open
    // The same page is refused when the search for this mode is called directly.
    EXPECT_EQ(SearchPageTable_Free_ALL(7, 0x73160005), nullptr);
}
