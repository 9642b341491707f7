// The All page (all selected, none, CLR Before Load on, continuous mode) and the two ID copy
// pages drawn whole at 800 x 600, each reached by its tabs and its page-jump number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/files.h"
#include "draw/window_internal.h"
#include "gui/pages/file/all_fixture.h"
#include "support/screenshot.h"

using namespace allfix;
using namespace regpages;

namespace {

constexpr const char* kWrite = "KW4_FILE_WRITE_REFERENCE";

// The screen object is created after the base fixture is set up and released after the base is
// torn down, so it still exists while AllPages cleans up.
class AllShots : public AllPages {
protected:
    void SetUp() override
    {
        AllPages::SetUp();
        deep_.reset(new shot::BoardDepthScreen);
    }
    void TearDown() override
    {
        AllPages::TearDown();
        deep_.reset();
    }
    // The ASSERT on a missing row leaves only this helper, so the calling test goes on to its
    // other pages and shots.
    static void reachable(const PageRecord* rows, PageId id, int leftTab)
    {
        const PageRecord* row = nullptr;
        for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
            if (r->id == id)
                row = r;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(litsItsOwnTab(*row)) << std::hex << id;
        bool left = false;
        // Tabs are compared by the top 12 bits of the page number, so 0x71720000 and 0x71730000
        // both accept a left tab that leads to any 0x717 page.
        for (const ObjectSlot& s : row->slots)
            if (s.type == OBJ_VF && s.argument == leftTab)
                for (const VFDef* t = (const VFDef*)s.definition; t->id > 0; ++t)
                    left |= t->id == leftTab && (t->page >> 20) == (id >> 20);
        EXPECT_TRUE(left) << std::hex << id;
        char field[8];
        // The upper 16 bits become the typed number: 0x71610000 gives "7161", which must convert
        // back to the same id.
        snprintf(field, sizeof field, "%04X", id >> 16);
        EXPECT_EQ(win_field_page_id(field), id);
    }
    // The callable runs only after the page is entered, and five passes follow before the
    // comparison. A mismatch is an EXPECT, so the later shots are still taken.
    template <typename Set>
    void shotOf(PageId id, const char* name, Set set)
    {
        enter(id);
        set();
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(AllShots, AllAndIdCopyPagesDrawnWhole)
{
    reachable(PageRows_FileAll, 0x71610000, 6);
    reachable(PageRows_FileIdCopy, 0x71720000, 7);
    reachable(PageRows_FileIdCopy, 0x71730000, 7);

    sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1");
    shotOf(0x71610000, "file_all_selected", [] {});
    // This button toggles: with every category selected a press clears them, otherwise it selects
    // them all.
    shotOf(0x71610000, "file_all_none", [] { press(ALL_CMD "All Select"); });
    shotOf(0x71610000, "file_all_clr", [] {
        press(ALL_CMD "All Select");
        press(ALL_CMD "CLR Before Load");
        EXPECT_EQ(BT_GetOnOff(8), 1);
        EXPECT_EQ(BT_GetVisible(8), BTE_ENABLED);
    });
    // Set before the page is entered and put back to 0 afterwards, so the copy pages below are not
    // drawn in continuous mode.
    GL_ContinuousLoad = 5000;
    shotOf(0x71610000, "file_all_continuous", [] {});
    GL_ContinuousLoad = 0;

    sides(FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW2");
    const std::string a = "/mnt/data/user/root/SHOW1/";
    // Hand-sent status messages, one for each directory, take the place of the listing's answer.
    shotOf(0x71720000, "file_unitcp", [&] {
        for (const std::string& d : {a + "SETUP/SWR000D001/", a + "EFFECT/FXU000D001/", a + "SETUP/SWR000D002/"})
            SendMessage(LMSG_FILESTATUS, FREQ_LISTDIR_LIST, UnitCpListDirID, (MsgArg)d.c_str(), (MsgArg) "");
        Pane_Quit(Pane_GetActiveID());  // the listing's progress pane: the daemon never answers here
        RefreshScreen();
    });
    shotOf(0x71730000, "file_groupcp", [&] {
        for (const std::string& d : {a + "SETUP/SWR000D001/", a + "KSNAP/SWR002D001/"})
            SendMessage(LMSG_FILESTATUS, FREQ_LISTDIR_LIST, GroupCpListDirID, (MsgArg)d.c_str(), (MsgArg) "");
        Pane_Quit(Pane_GetActiveID());
        RefreshScreen();
    });
}

}  // namespace
