// The External File page drawn whole at 800x600 under each file type, with stills or clips on
// the left and pictures on the right, compared with references checked by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/pages/file/fm_file_fixture.h"
#include "draw/pane_internal.h"
#include "pages/file/external.h"
#include "support/screenshot.h"

using namespace fmfilefix;

namespace {

// Answers the page's two finds by hand and compares what is then drawn with stored pictures. The
// fixture fills the registers, stills and clips behind the left list. Each test then enters the
// page, answers the finds of the right list, lets a few passes run and compares the whole screen.
// One test answers with images under every file type, the other with a failure for both finds.
constexpr const char* kWrite = "KW4_EXTFILE_WRITE_REFERENCE";

class ExternalFileShots : public FmFiles {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = FmFiles::rows();
        // Stops at the PAGE_END record without copying it, so no end mark gets in among the joined
        // rows.
        for (const PageRecord* p = PageRows_FileXport; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        FmFiles::SetUp();
        Xport_Reset();
        deep_.reset(new shot::BoardDepthScreen);
        Extended_Capacity = 1;
        store(0, "MCITY");
        store(1, "SCITY");
        store(2, "MHARBOUR");
        // Register 1 is the key of the still in register 0; -1 gives MHARBOUR no key.
        still(0, 1);
        still(2, -1);
        for (int f = 0; f < 3; f++) {
            store(10 + f, ("MWAVE000" + std::to_string(f + 1)).c_str());
            store(FM_EXT_BASE + f, ("MFLY000" + std::to_string(f + 1)).c_str());
        }
        clip({10, 11, 12}, {});
        clip({FM_EXT_BASE, FM_EXT_BASE + 1, FM_EXT_BASE + 2}, {});
        store(FM_EXT_BASE + 5, "MCLOUD");
        still(FM_EXT_BASE + 5, -1);
    }
    void TearDown() override
    {
        Xport_Reset();
        FmFiles::TearDown();
        deep_.reset();
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(ExternalFileShots, PageUnderEachTypeMatchesItsReference)
{
    const char* shots[] = {"extfile_still", "extfile_clip", "extfile_extclip", "extfile_all"};
    // t is both the file type and the index into shots, so the names must stay in the order of the
    // type numbers.
    for (int t = 0; t < 4; t++) {
        SCOPED_TRACE(shots[t]);
        fm_set_filetype(t);
        enter(0x71620000);
        for (const char* n : {"CITY.TIF", "CITY.TIF.SUB", "HARBOUR.TIF", "SKY.TIF"}) {
            const std::string p = std::string("/mnt/usb/usb1/") + n;
            // Results with .SUB carry the label of the second find, the others that of the first.
            const bool key = strstr(n, ".SUB") != nullptr;
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, key ? XportFind_ExecID2 : XportFind_ExecID, (MsgArg)p.c_str(),
                        (MsgArg) "Dec.28.2026 08:00");
        }
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, XportFind_ExecID, 0, 0);
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, XportFind_ExecID2, 0, 0);
        EXPECT_EQ(fm_filetype(), t) << "All stays in force without a button";
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + shots[t] + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

// The card's folder is gone: each find of the right list is answered with the helper's
// failure. The page stays whole with an empty right list and names the failure.
TEST_F(ExternalFileShots, MissingCardFolderLeavesTheListEmptyAndSaysWhy)
{
    Net_TestReset();
    enter(0x71620000);
    const std::vector<std::string> finds = wfix::queued("@Find2#L");
    ASSERT_EQ(finds.size(), 2u);
    const int queued = File_QueueCount();
    int job = 90;
    for (const std::string& f : finds) {
        // Skips the four characters of "put " and splits at the '#'. For "put
        // File@Access@Find2#L5,..." the path is "File@Access@Find2" and the label begins with
        // "L5"; the answer to it is then "L5,91", and the failure is reported under job 91.
        const std::string path = f.substr(4, f.find('#') - 4), label = f.substr(f.find('#') + 1);
        tally(path.c_str(), (label.substr(0, label.find(',')) + "," + std::to_string(++job)).c_str());
        tally("File@Access@Status", (std::to_string(job) + ",NG([Error] Dir Operation)").c_str());
    }
    EXPECT_EQ(File_QueueCount(), queued - 2) << "both finds ended";
    EXPECT_EQ(XportFinedEndCounter, 2);
    EXPECT_EQ(XportFiles.max, 0);
    // One message for the two finds: the folder and the helper's answer.
    const int pane = Pane_GetActiveID();
    int kind = 0, percent = 0;
    const char *title = nullptr, *text = nullptr;
    ASSERT_TRUE(Pane_Describe(pane, &kind, &title, &text, &percent));
    EXPECT_EQ(kind, PANE_MESSAGE);
    EXPECT_STREQ(title, "External File");
    EXPECT_STREQ(text, "/mnt/usb/usb1/: NG([Error] Dir Operation)");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/file/data/extfile_nofolder.png", 0, 0, 800, 600, kWrite), 0);
    // Closing this pane must leave none active, which shows that the second failure opened no
    // message of its own.
    Pane_Quit(pane);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

}  // namespace
