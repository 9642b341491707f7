// The Frame Memory File pages in a started kw4: reached by the "Frame\nMemory" tab and page
// jump "7151" while the second frame-memory generation runs, filled from the model and from
// finds, the type selector, the folder notices, and both pages drawn whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/page.h"
#include "app/pagelookup.h"
#include "draw/window_internal.h"
#include "gui/pages/file/fm_file_fixture.h"
#include "support/screenshot.h"

using namespace fmfilefix;

namespace {

constexpr const char* kWrite = "KW4_FMFILE_WRITE_REFERENCE";

class FmPages : public FmFiles {
protected:
    void SetUp() override
    {
        FmFiles::SetUp();
        deep_.reset(new shot::BoardDepthScreen);
        // Three stills (one in folder 1), one clip of three frames, two folders.
        store(0, "MSUN");
        store(1, "SSUN");
        store(2, "MMOON");
        store(3, "MSTAR");
        for (int f = 0; f < 3; f++) {
            char m[12];
            snprintf(m, sizeof m, "MWAVE%04d", f + 1);
            store(10 + f, m);
        }
        still(0, 1);
        still(2, -1);
        still(3, -1, 1);
        clip({10, 11, 12}, {});
        strcpy(Folder_list[1].name, "NEWS");
        Folder_list[1].free = 0;
        strcpy(Folder_list[2].name, "SPORT");
        Folder_list[2].free = 0;
        Folder_num = 3;
        DevA = FDEV_REGISTER;
        DevB = FDEV_HDD;
        strcpy(DevStrA, "Register");
        strcpy(DevStrB, "HDD");
    }
    void TearDown() override
    {
        FmFiles::TearDown();
        deep_.reset();
    }
    // The find of list B answered as the page receives it.
    static void answerB(std::initializer_list<std::string> paths)
    {
        for (const std::string& p : paths)
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, FileFindIDB, (MsgArg)p.c_str(), (MsgArg) "Dec.15.2026 09:32");
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, FileFindIDB, 0, 0);
    }
    static std::vector<std::string> names(int k)
    {
        std::vector<std::string> out;
        for (const FmRow& r : fm_list(k).rows)
            out.push_back(r.name);
        return out;
    }
    void shot(const char* name)
    {
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(FmPages, ReachedByTabAndPageJumpAndFilledFromModelAndFind)
{
    // The tab's and the page-jump window's id is served by the second generation's page.
    const PageRecord* row = SearchPageTable(win_field_page_id("7151"));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(0x71510200u, row->id);
    ASSERT_NE(nullptr, SearchPageTable(0x71510001));
    EXPECT_EQ(0x71510201u, SearchPageTable(0x71510001)->id);
    enter(0x71510000);
    EXPECT_NE(nullptr, FmPageRefresh);  // this page's controller runs
    EXPECT_EQ((std::vector<std::string>{"SUN", "MOON"}), names(0));
    ASSERT_NE(0, FileFindIDB);
    answerB({file("SWR000D001", "MSUN", "FMEM_001"), file("SWR000D001", "SSUN", "FMEM_002"),
             file("SWR000D002", "MSUN", "FMEM_001")});
    EXPECT_EQ((std::vector<std::string>{"SUN"}), names(1));
    // A stale label reaches no list.
    const std::string late = file("SWR000D001", "MLATE", "FMEM_009");
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, FileFindIDB + 100, (MsgArg)late.c_str(), (MsgArg) "");
    SendMessage(LMSG_FINDSTATUS, FREQ_FIND, FileFindIDB + 100, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"SUN"}), names(1));

    // Clip; Ext Clip and All are refused without the extended area.
    touch(334 + 69 + 10, 140);
    EXPECT_EQ(FMTYPE_CLIP, fm_filetype());
    EXPECT_EQ((std::vector<std::string>{"WAVE"}), names(0));
    EXPECT_EQ(-1, fmem_filetype_sel(FMTYPE_EXTCLIP));
    EXPECT_EQ(-1, fmem_filetype_sel(FMTYPE_CLIP));
    EXPECT_EQ(FMTYPE_CLIP, fm_filetype());

    // A thumbnail arriving changes no list; a register change and a folder notice do.
    EXPECT_EQ(0, fmem_filetype_sel(FMTYPE_STILL));
    store(4, "MRAIN");
    still(4, -1);
    SendMessage(LMSG_FMCTRLCHANGE, 4, 1, 0, 0);
    EXPECT_EQ(2u, names(0).size());
    SendMessage(LMSG_FMCTRLCHANGE, 4, 0, 0, 0);
    EXPECT_EQ(3u, names(0).size());
    strcpy(FolA, "NEWS");
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"STAR"}), names(0));
}

TEST_F(FmPages, ExtClipFallsBackToStillWithoutTheExtendedArea)
{
    Extended_Capacity = 1;
    fm_set_filetype(FMTYPE_ALL);
    enter(0x71510200);
    EXPECT_EQ(265, FileTypeX);
    EXPECT_EQ(FMTYPE_ALL, fm_filetype());
    Extended_Capacity = 0;
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(FMTYPE_STILL, fm_filetype());
    EXPECT_EQ(334, FileTypeX);
}

TEST_F(FmPages, PagesMatchTheirReferences)
{
    Extended_Capacity = 1;
    store(FM_EXT_BASE + 0, "MCLOUD");
    still(FM_EXT_BASE + 0, -1);
    const auto hdd = {file("SWR000D001", "MSUN", "FMEM_001"), file("SWR000D001", "SSUN", "FMEM_002"),
                      file("SWR000D001", "MRUN0001", "FMEM_003"), file("SWR000D001", "MRUN0002", "FMEM_004"),
                      file("SWR000D001", "MFLY0001", "FMEX_001"), file("SWR000D001", "MFLY0002", "FMEX_002"),
                      file("SWR000D001", "MANC", "FMEM_005", "ZFA")};
    const char* shots[] = {"fmfile_still", "fmfile_clip", "fmfile_extclip", "fmfile_all"};
    for (int t = 0; t < 4; t++) {
        fm_set_filetype(t);
        enter(0x71510000);
        answerB(hdd);
        shot(shots[t]);
    }
    // File Edit of list B under Clip: the convert button shows.
    fm_set_filetype(FMTYPE_CLIP);
    enter(0x71510000);
    answerB(hdd);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@File@Single@Detail B", 0, 0, 0);
    h_.pass(3);
    EXPECT_EQ(0x71510001u, GL_NowPage);
    SendMessage(LMSG_FINDSTATUS, FREQ_FIND, 0, 0, 0);
    for (const std::string& p : hdd)
        SendMessage(LMSG_FILESTATUS, FREQ_FIND, FileFindIDC, (MsgArg)p.c_str(), (MsgArg) "Dec.15.2026 09:32");
    SendMessage(LMSG_FINDSTATUS, FREQ_FIND, FileFindIDC, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"RUN"}), names(2));
    int back = 1;
    EXPECT_EQ(1, fm_convert_shown(&back));
    EXPECT_EQ(0, back);
    shot("fmfile_edit_clip");
}

}  // namespace
