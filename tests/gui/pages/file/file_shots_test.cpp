// The category File pages drawn whole at 800 x 600, each reached by its tabs and its page-jump
// number: Setup, Effect 1-99 on both of its region groups, Key Snapshot, and the group top
// that stands in while a background transfer runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "draw/window_internal.h"
#include "gui/pages/file/file_fixture.h"
#include "support/screenshot.h"

using namespace filefix;
using namespace regpages;

namespace {

constexpr const char* kWrite = "KW4_FILE_WRITE_REFERENCE";

class FileShots : public FilePages {
protected:
    void SetUp() override
    {
        FilePages::SetUp();
        deep_.reset(new shot::BoardDepthScreen);
    }
    void TearDown() override
    {
        FilePages::TearDown();
        deep_.reset();
    }
    // The row of a page: it lights its own bottom tab, its left tab opens its group, and the
    // page-jump window reads its number.
    static void reachable(PageId id, int leftTab)
    {
        const PageRecord* row = nullptr;
        for (const PageRecord* r = PageRows_File; r->id != PAGE_END; ++r)
            if (r->id == id)
                row = r;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(litsItsOwnTab(*row)) << std::hex << id;
        bool left = false;
        for (const ObjectSlot& s : row->slots)
            if (s.type == OBJ_VF && s.argument == leftTab)
                for (const VFDef* t = (const VFDef*)s.definition; t->id > 0; ++t)
                    left |= t->id == leftTab && (t->page >> 20) == (id >> 20);
        EXPECT_TRUE(left) << std::hex << id;
        char field[8];
        snprintf(field, sizeof field, "%04X", id >> 16);
        EXPECT_EQ(win_field_page_id(field), id);
    }
    // Draws the page after its finds were answered by fill().
    template <typename Fill>
    void shotOf(PageId id, const char* name, Fill fill)
    {
        enter(id);
        fill();
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(FileShots, CategoryPagesDrawnWhole)
{
    devices(2, 1, 128);
    reg(RegEffect[0][0], "OPENING");
    reg(RegEffect[1][0], "OPENING");
    reg(RegEffect[0][2], "WIPE");
    reg(RegEffect[8][2], "WIPE");
    reg(RegEffect[4][3], "SUBONLY");
    reg(RegKeySS[0][0], "LUMA");
    reg(RegKeySS[5][1], "LINEAR");
    const std::string d = "/mnt/data/user/root/SYSTEM/";

    reachable(0x71110000, 1);
    shotOf(0x71110000, "file_setup", [] {});

    reachable(0x71210000, 2);
    auto effects = [&] {
        found(1, d + "EFFECT/SWR000D001/ME1/OPENING.ME1_001.SKF");
        found(1, d + "EFFECT/SWR000D001/ME2/OPENING.ME2_001.SKF");
        found(1, d + "EFFECT/SWR000D001/USR1/LOGO.USR1_004.SKF");
        pick(1, 2);
        pick(2, 2);
    };
    shotOf(0x71210000, "file_effect_28", effects);
    GL_FxuModel[0] = 5;
    shotOf(0x71210000, "file_effect_7", effects);
    GL_FxuModel[0] = 0;

    reachable(0x71340000, 3);
    shotOf(0x71340000, "file_keyss", [&] { found(1, d + "KSNAP/SWR000D001/ME1/LUMA.ME1_1_01.SKS"); });

    BkgdFileTransfer_Set(0x71210000, 1);
    ASSERT_EQ(CreatePage(0x71310000), 0);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/file/data/file_inhibit.png", 0, 0, 800, 600, kWrite), 0);
    BkgdFileTransfer_Set(0, 0);
}

}  // namespace
