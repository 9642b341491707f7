// The All page's Frame Memory selection: a save numbers each folder's files from 1 per area and
// switcher side; a load lists the folders (DEFAULT and the first 11 by name), searches them one
// after another, refuses duplicate names and "No File", rebuilds the switchers' folders and
// numbers the registers 1, 2, 3 ... in name order; the copy takes both directories.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/pages/file/all_fixture.h"
#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/all_fmem.h"
#include "services/fmmodel.h"
#include "support/screenshot.h"
#include "util/alloc.h"

using namespace allfix;
using namespace regpages;

namespace {

constexpr PageId kAll = 0x71610000;
constexpr const char* kWrite = "KW4_ALLFMEM_WRITE_REFERENCE";

// Drives Frame Memory saves, loads and copies from the operator's key to the queued transfers. A
// test fills the model with store(), still() and folder(), then run() selects the category,
// presses the arrow and answers Yes. A load then stands still until answerLoad() plays the daemon,
// first for the folder listing and then for one find after another. nodeTexts() gives the
// resulting list in a form that can be compared whole.
class AllFmem : public AllPages {
protected:
    void SetUp() override
    {
        AllPages::SetUp();
        kept23_.reset(new regpages::RegionRowsKept({23}));
        // Saved by hand because tests change both: the save test turns ancillary data on, and the
        // copy test sets SYS_FmemV6 to 0 to see button 22 disappear.
        savedV6_ = SYS_FmemV6, savedAnc_ = SYS_FmemAncillary;
        devices(2, 0);
        SYS_FmemV6 = 1;
        SYS_FmemAncillary = 0;
        PaneRegion_InitID(FM_GROUP);
        select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0), PaneRegion_GetGrpID(FM_GROUP, 0, 1)});
        fmfilefix::fmModel(100);
    }
    void TearDown() override
    {
        // A load queued behind its wait is still in the list when the test ends.
        File_XferList_RemoveAll(&FileXferList);
        AllPages::TearDown();
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        SYS_FmemV6 = savedV6_, SYS_FmemAncillary = savedAnc_;
        kept23_.reset();
    }
    static void store(int id, const char* name) { fmfilefix::fmStore(id, name); }
    static void still(int main, int sub, int folder = 0) { fmfilefix::fmStill(main, sub, folder); }
    // Folder_num only ever grows here, to slot + 1 at least, so slots can be filled in any order.
    // The tests start at slot 1, because a still in folder 0 belongs to DEFAULT: folder(1, "NEWS")
    // makes Folder_num at least 2.
    static void folder(int slot, const char* name)
    {
        strcpy(Folder_list[slot].name, name);
        Folder_list[slot].free = 0;
        Folder_num = std::max(Folder_num, slot + 1);
    }
    // Frame Memory selected, the disk on side B, an arrow answered with Yes.
    void run(bool load)
    {
        // A save has the registers on side A and the disk on side B; a load has them the other way
        // round. The key pressed below is "L to R" in both cases, so the sides alone decide the
        // direction.
        sides(load ? FDEV_HDD : FDEV_REGISTER, "SHOW1", load ? FDEV_REGISTER : FDEV_HDD, "SHOW1");
        enter(kAll);
        // Pressed only while the selection is off, so run() can be called again within one test,
        // as the refusal cases do.
        if (!FMEM_SelectOnOff)
            press(ALL_CMD "Category@FRAMEMEM");
        // A failing ASSERT in this helper leaves run() only; the calling test carries on with its
        // next statement.
        ASSERT_EQ(FMEM_SelectOnOff, 1);
        press(ALL_CMD "L to R");
        answer(load ? &AllLoad_PaneID : &AllSave_PaneID, 1);
    }
    // The daemon's answer to a request: its job, the listed or found paths, its end.
    static void reply(const char* verb, int label, int job, const std::vector<std::string>& paths)
    {
        // The first tally ties the request's label to a job number, and the later ones carry the
        // job alone, so the order matters. Label 5 with job 701 and one path gives "L5,701", then
        // "701,<path>,<time>", then "701,OK". An empty path list is a search that found nothing.
        const std::string j = std::to_string(job);
        FileProc(MSG_TALLY, (MsgArg)verb, (MsgArg)("L" + std::to_string(label) + "," + j).c_str(), 0, 0);
        for (const std::string& p : paths)
            FileProc(MSG_TALLY, (MsgArg) "File@Access@Status", (MsgArg)(j + "," + p + ",Thu Dec 15 09:32:43 2026").c_str(),
                     0, 0);
        FileProc(MSG_TALLY, (MsgArg) "File@Access@Status", (MsgArg)(j + ",OK").c_str(), 0, 0);
    }
    // Returns the label of the first queued request for exactly this directory, or -1 when there
    // is none.
    static int labelOf(const char* verb, const std::string& dir)
    {
        for (const std::string& l : lines(std::string(verb) + "#")) {
            // A request reads "<verb>#L<label>,<dir>", with more fields after another comma or
            // none. In "#L12,", at is the '#', so the number starts at at + 2 and is comma - at -
            // 2 = 2 characters long.
            const size_t at = l.find("#L"), comma = l.find(',', at);
            // The directory must end at a comma or at the end of the line, otherwise a search for
            // ".../FMEMFOL/" would also match ".../FMEMFOL/NEWS/".
            if (l.compare(comma + 1, dir.size(), dir) == 0 &&
                (comma + 1 + dir.size() == l.size() || l[comma + 1 + dir.size()] == ','))
                return std::stoi(l.substr(at + 2, comma - at - 2));
        }
        return -1;
    }
    // Paths as the daemon's answers give them; the requests are looked up through hdd() instead.
    static std::string local(const std::string& rest) { return "/mnt/data/user/root/SHOW1/" + rest; }
    // Lists the folders, then answers each folder's find from `files` (folder "" the default).
    void answerLoad(const std::vector<std::string>& listed, std::map<std::string, std::vector<std::string>> files)
    {
        // run(true) has to come first, since it is what queues the listing request answered here.
        const int list = labelOf("File@Access@ListDir", hdd("SHOW1/FMEMFOL/"));
        ASSERT_GT(list, 0);
        std::vector<std::string> dirs;
        for (const std::string& f : listed)
            dirs.push_back(local("FMEMFOL/" + f + "/"));
        reply("File@Access@ListDir", list, 700, dirs);
        searched_.clear();
        // Finishing one find starts the next, so AllFileFindID is read afresh each round and 0
        // ends the loop. The job limit stops it after 59 rounds should the search never finish.
        for (int job = 701; AllFileFindID && job < 760; job++) {
            // Copied before the reply, which moves AllFileFindID on to the next search.
            const int label = AllFileFindID;
            std::string folder;
            // Recovers the searched folder from the request with this label: the text between
            // "SHOW1/" (6 characters) and ",*.*.*", for example "FMEMFOL/a01/". The comma after
            // the label keeps L1 from matching L12.
            for (const std::string& l : lines("File@Access@Find#"))
                if (l.find("#L" + std::to_string(label) + ",") != std::string::npos)
                    folder = l.substr(l.find("SHOW1/") + 6, l.find(",*.*.*") - l.find("SHOW1/") - 6);
            searched_.push_back(folder);
            // For "FMEMFOL/a01/", 12 characters long, this takes 12 - 9 = 3 characters from
            // position 8, giving "a01".
            const std::string key = folder == "FRAMEMEM/" ? "" : folder.substr(8, folder.size() - 9);
            std::vector<std::string> paths;
            // A folder missing from the map gets an empty entry, so its find is still answered and
            // the search can go on.
            for (const std::string& f : files[key])
                paths.push_back(local(folder + f));
            reply("File@Access@Find", label, job, paths);
        }
    }
    static std::vector<std::string> nodeTexts()
    {
        std::vector<std::string> out;
        for (const auto& n : nodes()) {
            std::string s = n.first, d = n.second;
            // Only the disk end carries this prefix, so the same loop serves saves and loads and
            // leaves register names untouched.
            for (std::string* t : {&s, &d})
                if (t->compare(0, hdd("SHOW1/").size(), hdd("SHOW1/")) == 0)
                    t->erase(0, hdd("SHOW1/").size());
            out.push_back(s + " > " + d);
        }
        return out;
    }
    std::vector<std::string> searched_;
    std::unique_ptr<regpages::RegionRowsKept> kept23_;
    int savedV6_ = 0, savedAnc_ = 0;
};

TEST_F(AllFmem, SaveNumbersEachFolderFromOnePerAreaAndSide)
{
    folder(1, "NEWS");
    // Ids count from 0 and file numbers from 1, so id 4 is read from FMEM_005, and FM_EXT_BASE + 2
    // from FMEX_003. The saved numbers start afresh: in NEWS, ids 9 and 20 become FMEM_001 and
    // FMEM_002, while the extended one is FMEX_001.
    store(4, "MSUN"), store(5, "SSUN"), store(9, "MMOON"), store(FM_EXT_BASE + 2, "MSTAR"), store(20, "MRAIN");
    still(4, 5);                   // DEFAULT: main and key
    still(9, -1, 1);               // NEWS
    still(FM_EXT_BASE + 2, -1, 1);  // NEWS, extended area
    still(20, -1, 1);              // NEWS
    run(false);
    // The target's two directories go before anything is saved.
    const auto removed = lines("File@Access@Rmdir#");
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_NE(removed[0].find(hdd("SHOW1/FRAMEMEM/")), std::string::npos);
    EXPECT_NE(removed[1].find(hdd("SHOW1/FMEMFOL/")), std::string::npos);
    // Five stored images, each saved for both switcher sides.
    EXPECT_EQ(nodes().size(), 10u);  // the list runs
    // The list as the save builds it (the engine packs register names as it runs them).
    AllPages::reset();
    ASSERT_EQ(all_framemem_save(), 0);
    EXPECT_EQ(nodeTexts(), (std::vector<std::string>{
                               "SWR001D001:FMEM_005.ZFM > FRAMEMEM/SWR000D001/MSUN.FMEM_001.ZFM",
                               "SWR002D002:FMEM_005.ZFM > FRAMEMEM/SWR000D002/MSUN.FMEM_001.ZFM",
                               "SWR001D001:FMEM_006.ZFM > FRAMEMEM/SWR000D001/SSUN.FMEM_002.ZFM",
                               "SWR002D002:FMEM_006.ZFM > FRAMEMEM/SWR000D002/SSUN.FMEM_002.ZFM",
                               "SWR001D001:FMEM_010.ZFM > FMEMFOL/NEWS/SWR000D001/MMOON.FMEM_001.ZFM",
                               "SWR002D002:FMEM_010.ZFM > FMEMFOL/NEWS/SWR000D002/MMOON.FMEM_001.ZFM",
                               "SWR001D001:FMEX_003.ZFM > FMEMFOL/NEWS/SWR000D001/MSTAR.FMEX_001.ZFM",
                               "SWR002D002:FMEX_003.ZFM > FMEMFOL/NEWS/SWR000D002/MSTAR.FMEX_001.ZFM",
                               "SWR001D001:FMEM_021.ZFM > FMEMFOL/NEWS/SWR000D001/MRAIN.FMEM_002.ZFM",
                               "SWR002D002:FMEM_021.ZFM > FMEMFOL/NEWS/SWR000D002/MRAIN.FMEM_002.ZFM",
                           }));
    // Emptied so that the count of 10 below belongs to the second save alone.
    File_XferList_RemoveAll(&FileXferList);
    // With ancillary data both ends name ".ZFA".
    SYS_FmemAncillary = 1;
    ASSERT_EQ(all_framemem_save(), 0);
    ASSERT_EQ(nodes().size(), 10u);
    for (const auto& n : nodes())
        EXPECT_TRUE(n.first.substr(n.first.size() - 4) == ".ZFA" && n.second.substr(n.second.size() - 4) == ".ZFA")
            << n.first << " > " << n.second;
    File_XferList_RemoveAll(&FileXferList);
}

TEST_F(AllFmem, LoadSearchesDefaultAndTheFirstElevenFoldersAndNumbersByName)
{
    folder(1, "OLD1");
    folder(2, "OLD2");
    run(true);
    EXPECT_EQ(AllGettingFolderList, 1);
    // 13 folders in any order and case, and entries that cannot be a switcher's folder.
    std::vector<std::string> listed = {"m13", "L12", "k11", "J10", "i09", "H08", "g07",
                                       "F06", "e05", "D04", "c03", "B02", "a01",
                                       "../../x", "ABCDEFGHIJKLMNOPQRST", "NINECHARS", "a#b"};
    // Ignoring case, L12 and m13 sort twelfth and thirteenth, so MLAMBDA must not turn up among
    // the transfers. "../../x" and "a#b" would sort ahead of a01 and push real folders out if they
    // were counted.
    answerLoad(listed, {{"", {"SWR000D001/MZED.FMEM_007.ZFM", "SWR000D001/SZED.FMEM_008.ZFM",
                              "SWR000D002/MZED.FMEM_003.ZFM"}},
                        {"a01", {"SWR000D001/MBETA.FMEM_040.ZFM", "SWR000D001/MALPHA.FMEX_009.ZFM"}},
                        {"k11", {"SWR000D001/MKAPPA.FMEM_002.ZFM"}},
                        {"L12", {"SWR000D001/MLAMBDA.FMEM_001.ZFM"}}});
    std::vector<std::string> want = {"FRAMEMEM/"};
    for (const char* f : {"a01", "B02", "c03", "D04", "e05", "F06", "g07", "H08", "i09", "J10", "k11"})
        want.push_back(std::string("FMEMFOL/") + f + "/");
    EXPECT_EQ(searched_, want);
    // The folders cleared and made again in list order.
    EXPECT_EQ(lines("Frame Mem@File@Delete Thumbnail@All#true").size(), 1u);
    EXPECT_EQ(lines("Frame Mem@Folder@Delete#"),
              (std::vector<std::string>{"put Frame Mem@Folder@Delete#1", "put Frame Mem@Folder@Delete#2"}));
    const auto renames = lines("Frame Mem@Folder@Rename#");
    ASSERT_EQ(renames.size(), 11u);
    EXPECT_EQ(renames.front(), "put Frame Mem@Folder@Rename#1,a01");
    EXPECT_EQ(renames.back(), "put Frame Mem@Folder@Rename#11,k11");
    // Registers 1, 2, 3 ... per area and side in name order, main before key.
    EXPECT_EQ(nodeTexts(), (std::vector<std::string>{
                               "FMEMFOL/a01/SWR000D001/MALPHA.FMEX_009.ZFM > SWR001D001:FMEX_001.ZFM",
                               "FMEMFOL/a01/SWR000D001/MBETA.FMEM_040.ZFM > SWR001D001:FMEM_001.ZFM",
                               "FMEMFOL/k11/SWR000D001/MKAPPA.FMEM_002.ZFM > SWR001D001:FMEM_002.ZFM",
                               "FRAMEMEM/SWR000D001/MZED.FMEM_007.ZFM > SWR001D001:FMEM_003.ZFM",
                               "FRAMEMEM/SWR000D001/SZED.FMEM_008.ZFM > SWR001D001:FMEM_004.ZFM",
                               "FRAMEMEM/SWR000D002/MZED.FMEM_003.ZFM > SWR002D002:FMEM_001.ZFM",
                           }));
    EXPECT_EQ(AllLoad_DelTimeout, 5000);  // the wait before the list
    // The loaded stills go into their folders when the list has run.
    EXPECT_EQ(FMEMAllLoad, 1);
}

TEST_F(AllFmem, DuplicateNamesAndNoFileRefuseBeforeAnythingIsDeleted)
{
    // Names clash across folders and across the two areas. The same name on both switcher sides is
    // no clash, as MZED in the load test shows. The last case has nothing loadable: one name is
    // not a still's, the other names a switcher that is not there.
    struct Case {
        std::map<std::string, std::vector<std::string>> files;
        const char* message;
    } cases[] = {
        {{{"", {"SWR000D001/MSUN.FMEM_001.ZFM"}}, {"NEWS", {"SWR000D001/MSUN.FMEM_001.ZFM"}}},
         "Some requests are skipped.\n    Loading that will cause duplicate\n    file name."},
        // The main in one folder, the key in the other: not one still.
        {{{"", {"SWR000D001/MSUN.FMEM_001.ZFM"}}, {"NEWS", {"SWR000D001/SSUN.FMEM_002.ZFM"}}},
         "Some requests are skipped.\n    Loading that will cause duplicate\n    file name."},
        {{{"", {"SWR000D001/MSUN.FMEM_001.ZFM"}}, {"NEWS", {"SWR000D001/MSUN.FMEX_001.ZFM"}}},
         "Some requests are skipped.\n    Loading that will cause duplicate\n    file name."},
        {{{"", {"SWR000D001/NOTAFILE.TXT", "SWR009D009/MSUN.FMEM_001.ZFM"}}}, "No File"},
    };
    for (const Case& c : cases) {
        AllPages::reset();
        Net_TestReset();
        AllFmem_Reset();
        run(true);
        answerLoad({"NEWS"}, c.files);
        int kind = 0, percent = 0;
        const char *title = nullptr, *text = nullptr;
        ASSERT_TRUE(Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, &percent));
        EXPECT_STREQ(title, "All Load");
        EXPECT_STREQ(text, c.message);
        // No folder or thumbnail command may have gone out, so the refusal leaves the switchers'
        // present stills alone.
        EXPECT_TRUE(lines("Frame Mem@").empty());
        EXPECT_TRUE(nodes().empty());
        EXPECT_EQ(AllLoadCount, 0);
        EXPECT_EQ(AllLoad_DelTimeout, 0);
        // Closes every open pane, so that the next case describes its own message and not this
        // one's.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        enter(0x00110000);
    }
}

TEST_F(AllFmem, NoSecondLoadOrDropCommandWhileTheFolderListingOrTheSearchRuns)
{
    run(true);
    ASSERT_EQ(AllGettingFolderList, 1);
    EXPECT_EQ(AllLoad(), -1);
    EXPECT_EQ(AllSave(), -1);
    EXPECT_EQ(all_load_exec(1), -1);
    // The refused calls must not have queued a second listing.
    EXPECT_EQ(lines("SHOW1/FMEMFOL/").size(), 1u);
    const int list = labelOf("File@Access@ListDir", hdd("SHOW1/FMEMFOL/"));
    reply("File@Access@ListDir", list, 700, {local("FMEMFOL/NEWS/")});
    // The end of the listing starts the search, and FRAMEMEM/ is searched first. That is why the
    // NEWS path below is turned away although NEWS was listed.
    ASSERT_NE(AllFileFindID, 0);
    EXPECT_EQ(AllLoad(), -1);
    // A found path outside the folder searched, or deeper, is not taken.
    EXPECT_EQ(all_fmem_find_tly(local("FMEMFOL/NEWS/SWR000D001/MSUN.FMEM_001.ZFM").c_str()), -1);
    EXPECT_EQ(all_fmem_find_tly(local("FRAMEMEM/x/SWR000D001/MSUN.FMEM_001.ZFM").c_str()), -1);
    EXPECT_EQ(all_fmem_find_tly(local("FRAMEMEM/SWR000D001/MSUN.FMEM_001.ZFM").c_str()), 0);
}

TEST_F(AllFmem, CopyTakesBothDirectoriesAndTheButtonNeedsTheSecondGeneration)
{
    // With a file device on both sides the same arrow asks for a copy, so the answer goes to the
    // copy pane.
    sides(FDEV_HDD, "SHOW1", FDEV_MEMCARD, "SHOW2");
    enter(kAll);
    EXPECT_NE(BT_GetVisible(22), BTE_CUTOFF);
    press(ALL_CMD "Category@FRAMEMEM");
    press(ALL_CMD "L to R");
    answer(&AllCopy_PaneID, 1);
    const auto removed = lines("File@Access@Rmdir#");
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_NE(removed[0].find("MYHOST:/mnt/usb/usb1/SHOW2/FRAMEMEM/"), std::string::npos);
    EXPECT_NE(removed[1].find("MYHOST:/mnt/usb/usb1/SHOW2/FMEMFOL/"), std::string::npos);
    // Each directory travels as one transfer, not file by file. The destination is the parent
    // SHOW2/, not the directory of the same name.
    EXPECT_EQ(nodes(), (std::vector<std::pair<std::string, std::string>>{
                           {hdd("SHOW1/FRAMEMEM/"), "MYHOST:/mnt/usb/usb1/SHOW2/"},
                           {hdd("SHOW1/FMEMFOL/"), "MYHOST:/mnt/usb/usb1/SHOW2/"}}));
    File_Reset();
    FileXferList = nullptr;
    SYS_FmemV6 = 0;
    // The page is left and entered again so that the button is judged on a page opened with the
    // new setting.
    enter(0x00110000);
    enter(kAll);
    EXPECT_EQ(BT_GetVisible(22), BTE_CUTOFF);
}

TEST_F(AllFmem, PageWithFrameMemorySelectedMatchesItsReference)
{
    // Declared before the page is entered and alive until the test ends, so it spans both the
    // drawing and the comparison.
    shot::BoardDepthScreen deep;
    sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1");
    enter(kAll);
    press(ALL_CMD "Category@FRAMEMEM");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/file/data/file_all_fmem.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
