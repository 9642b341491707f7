// The File Edit pages and the Directory page drawn whole at 800 x 600, each reached by its
// category page's "File Edit" button (or its tab) and by its page-jump number: Effect 1-99,
// User FXU Wipe in dual-link mode, Snapshot and Setup with a locked register, and Directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "draw/window_internal.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/category_edit.h"
#include "pages/file/directory.h"
#include "support/screenshot.h"

using namespace filefix;
using namespace regpages;

namespace {

constexpr const char* kWrite = "KW4_FILE_WRITE_REFERENCE";

class FileEditShots : public FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = fileRows();
        for (const PageRecord* p = PageRows_FileEdit; p->id != PAGE_END; ++p)
            r.push_back(*p);
        for (const PageRecord* p = PageRows_FileDirectory; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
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
    // The page-jump window reads the page's number.
    static void jumpable(PageId id)
    {
        char field[12];
        if (id & 0xFFFF)
            snprintf(field, sizeof field, "%04X.%02X", id >> 16, id & 0xFF);
        else
            snprintf(field, sizeof field, "%04X", id >> 16);
        EXPECT_EQ(win_field_page_id(field), id) << field;
    }
    // The dual list page's "File Edit" button under list A opens the File Edit page.
    void byButton(PageId dual)
    {
        enter(dual);
        EXPECT_EQ(disabled(7), 0) << std::hex << dual;
        dual_detailA_sel();
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, dual | 1) << std::hex << dual;
        jumpable(dual | 1);
    }
    void shot(const char* name, int row)
    {
        if (row >= 0)
            single_list_sel(row);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(FileEditShots, FileEditAndDirectoryPagesDrawnWhole)
{
    devices(2, 4, 128);
    reg(RegEffect[0][6], "SEVEN", 1);
    reg(RegEffect[5][6], "SEVEN", 1);
    reg(RegEffect[8][6], "SEVEN", 1);
    reg(RegEffect[17][6], "SEVEN", 1);
    reg(RegEffect[32][6], "SEVEN", 1);
    reg(RegEffect[35][6], "SEVEN", 1);
    reg(RegEffect[0][2], "WIPE");
    byButton(0x71210000);
    shot("edit_effect", 6);

    dualLink(true);
    reg(RegEff200[0][0], "CURL");
    reg(RegEff200[1][0], "CURL");
    reg(RegEff200[3][1], "FOLD");
    byButton(0x71230000);
    EXPECT_EQ(RegionGrp, 37);
    shot("edit_eff200_dual", 0);
    dualLink(false);

    reg(RegSnapshot[0][3], "SCENE", 1);
    reg(RegSnapshot[1][3], "SCENE", 1);
    reg(RegSnapshot[4][3], "SCENE", 1);
    reg(RegSnapshot[9][3], "SCENE", 1);
    reg(RegSnapshot[24][3], "SCENE", 1);
    byButton(0x71310000);
    shot("edit_snapshot", 3);

    byButton(0x71110000);
    shot("edit_setup", 0);

    // Directory: the Configure tab, and the page-jump number.
    enter(0x71110000);
    jumpable(0x71710000);
    DevA = FDEV_HDD;
    const std::string root = FileName_Root(FDEV_HDD);
    FileDirList_Result(FDEV_HDD, root.c_str(), nullptr, nullptr);  // the category page's listing ends
    enter(0x71710000);
    ASSERT_EQ(DirGetRequest, 0);
    for (const char* d : {"SHOW1", "NEWS", "Concert"})
        FileDirList_Result(FDEV_HDD, root.c_str(), (root + d + "/").c_str(), "Dec.15.2026 09:32");
    FileDirList_Result(FDEV_HDD, root.c_str(), nullptr, nullptr);
    dir_listupdate();
    dir_list_sel(2);
    shot("directory", -1);
}

}  // namespace
