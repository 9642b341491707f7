// Frame-memory File lists: merging found files into paired entries, clips and type lists, free
// numbers, folder lists; the transfers, rename, delete and convert built from them.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/pages/file/fm_file_fixture.h"
#include "support/procs.h"
#include "util/log.h"
#include "util/syspath.h"

using namespace fmfilefix;

namespace {

// Drives the file lists without a real device: a test stores registers or reports found file
// paths, and compares the rows, transfer nodes or command strings that come out. Lists 0, 1 and 2
// go with DevA, DevB and DevC, so the device is set before its list is filled. Nodes are compared
// as "source > destination", and their numbers are 1-based while register indexes in the setup are
// 0-based. The derived fixtures add helpers and a register hook, and share this one's row format.
// Device, type and selection are globals, so each test sets those it depends on.
class FmLists : public FmFiles {
protected:
    // Rows of list k as "name ext pair anc cells".
    static std::vector<std::string> rowsOf(int k)
    {
        std::vector<std::string> out;
        // Rows carry only what the current file type shows. The figure after the slash counts
        // cells, not files: "SKY P/2" has a cell for each of two switchers, and its pair is marked
        // by P alone.
        for (const FmRow& r : fm_list(k).rows) {
            char t[64];
            snprintf(t, sizeof t, "%s%s%s%s/%d", r.name, r.area ? " Ext" : "", r.pair ? " P" : "",
                     r.ancillary ? " A" : "", (int)r.cells.size());
            out.push_back(t);
        }
        return out;
    }
    static int count(const std::vector<std::string>& v, const std::string& part)
    {
        return (int)std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    }
};

// Each group of paths probes one merging rule. A main and a key of one name pair up, unless one is
// ancillary and the other not (ANC gives two rows), two mains of one name stay two rows, and the
// extended area never joins the normal one.
TEST_F(FmLists, FoundFilesPairAndSortIntoTypeLists)
{
    DevA = FDEV_HDD;
    finds(0, {
                 file("SWR000D001", "MSKY", "FMEM_002"), file("SWR000D001", "SSKY", "FMEM_003"),  // one pair
                 file("SWR000D001", "MDUP", "FMEM_004"), file("SWR000D001", "MDUP", "FMEM_005"),  // two mains
                 file("SWR000D001", "MANC", "FMEM_006", "ZFA"), file("SWR000D001", "SANC", "FMEM_007"),
                 file("SWR000D001", "MSKY", "FMEX_001"),                                          // other area
                 file("SWR000D002", "MSKY", "FMEM_002"),                                          // second switcher
                 file("SWR000D001", "MONE0001", "FMEM_010"),                                       // a lone frame
                 file("SWR000D001", "MRUN0001", "FMEM_011"), file("SWR000D001", "MRUN0003", "FMEM_012"),
                 file("SWR000D001", "MEXT0001", "FMEX_020"), file("SWR000D001", "MEXT0002", "FMEX_021"),
                 file("SWR000D002", "MLATE", "FMEM_030"),                                          // second only
             });
    // Bad input: no letter, unknown switcher, a non-number, no number part.
    for (const std::string& bad : {file("SWR000D001", "XBAD", "FMEM_001"), file("SWR000D009", "MBAD", "FMEM_001"),
                                   file("SWR000D001", "MBAD", "FMEM_0z1"), std::string("/x/SWR000D001/MBAD.ZFM")})
        EXPECT_EQ(-1, fm_find_tly(bad.c_str(), "", 0)) << bad;

    // Closes the list after the four refused paths, so that any of them that had slipped in would
    // show up as an extra row below.
    fm_find_end_tly(0);
    struct Case {
        int type;
        std::vector<std::string> rows;
    } cases[] = {
        {FMTYPE_STILL,
         {"ANC A/1", "ANC/1", "DUP/1", "DUP/1", "LATE/1", "ONE0001/1", "RUN0001/1", "RUN0003/1", "SKY P/2"}},
        {FMTYPE_CLIP, {"RUN/1"}},  // a lone frame makes no clip; frames 1 and 3 make one of two
        {FMTYPE_EXTCLIP, {"EXT Ext/1"}},
        {FMTYPE_ALL,
         {"ANC A/1", "ANC/1", "DUP/1", "DUP/1", "LATE/1", "ONE0001/1", "RUN0001/1", "RUN0003/1", "SKY P/2",
          "EXT0001 Ext/1", "EXT0002 Ext/1", "SKY Ext/1"}},
    };
    for (const Case& c : cases) {
        // fm_set_filetype takes no list, so fm_type_change(0) has to follow before the rows of
        // list 0 are read.
        fm_set_filetype(c.type);
        fm_type_change(0);
        EXPECT_EQ(c.rows, rowsOf(0)) << FileTypeStr[c.type];
    }
    const auto& clips = fm_list(0).types[FMTYPE_CLIP];
    ASSERT_EQ(1u, clips.size());
    // The count is of files present, not of the span of numbers: frames 1 and 3 give 2, not 3.
    EXPECT_EQ(2, clips[0].frames);
    // The second switcher's file of SKY sits beside the first's, not in an entry of its own.
    const FmFileEntry& sky = fm_list(0).base[fm_list(0).types[FMTYPE_STILL][8].entry];
    // Numbers are kept 0-based: FMEM_002 becomes main 1 and FMEM_003 becomes key 2.
    EXPECT_EQ(1, sky.main);
    EXPECT_EQ(2, sky.key);
    ASSERT_TRUE(sky.second);
    EXPECT_EQ(1, sky.second->main);
    // -1 stands for no file: the second switcher has a main for SKY but no key.
    EXPECT_EQ(-1, sky.second->key);
}

}  // namespace

namespace {

class FmTransfers : public FmLists {
protected:
    void SetUp() override
    {
        FmLists::SetUp();
        // The hook is a global pointer, set once the base fixture is up and cleared before the
        // base fixture goes down, so no test of another fixture finds it set.
        FmRegisterInitFunc = fmem_register_init;
    }
    void TearDown() override
    {
        FmRegisterInitFunc = nullptr;
        FmLists::TearDown();
    }
    // Destination numbers (1-based, as written) of the nodes whose destination holds part.
    std::vector<int> numbers(const std::string& part)
    {
        std::vector<int> out;
        for (const std::string& n : nodes()) {
            // The part is looked for behind the arrow only, since source paths can hold the same
            // switcher name.
            const std::string d = n.substr(n.find(" > ") + 3);
            if (d.find(part) == std::string::npos)
                continue;
            // Five characters skip ".FMEM" or ".FMEX", and the underscore is stepped over next: in
            // ".FMEM_003.ZFM" atoi starts at "003" and stops at the dot, giving 3. The destination
            // must be a file path, because a register such as "SWR001D001:FMEM_001" has no ".FME"
            // to find.
            const size_t at = d.find(".FME") + 5;
            out.push_back(atoi(d.c_str() + at + (d[at] == '_' ? 1 : 0)));
        }
        // Nodes come in transfer order, mains and keys mixed, so the numbers are sorted before
        // they are compared with a range.
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<int> range(int from, int to)
    {
        std::vector<int> v;
        for (int i = from; i <= to; i++)
            v.push_back(i);
        return v;
    }
};

// Numbers are given out per switcher and per area. 30 frames with main and key make 60 files a
// switcher and 120 in all. The first switcher has 1 and 2 in use and gets 3 to 62, the second has
// none and gets 1 to 60, and the file in the extended area takes no number away.
TEST_F(FmTransfers, SavingAClipOfTwoSwitchersTakesTheLowestFreeNumbersOfEachSide)
{
    for (int f = 0; f < 30; f++) {
        char m[12], s[12];
        snprintf(m, sizeof m, "MWAVE%04d", f + 1);
        snprintf(s, sizeof s, "SWAVE%04d", f + 1);
        store(f, m);
        store(30 + f, s);
    }
    // Mains lie in registers 0 to 29 and keys in 30 to 59, so the key of frame 1 is read from
    // FMEM_031.
    std::vector<int> mains, subs;
    for (int f = 0; f < 30; f++)
        mains.push_back(f), subs.push_back(30 + f);
    clip(mains, subs);
    fm_set_filetype(FMTYPE_CLIP);
    DevA = FDEV_REGISTER;
    DevB = FDEV_HDD;
    fm_list_init(0);
    ASSERT_EQ(1u, fm_list(0).rows.size());
    EXPECT_STREQ("WAVE", fm_list(0).rows[0].name);
    // B already holds numbers 1 and 2 of the first switcher and 1 of its extended area.
    finds(1, {file("SWR000D001", "MOLD", "FMEM_001"), file("SWR000D001", "SOLD", "FMEM_002"),
              file("SWR000D001", "MOLD", "FMEX_001")});
    int skipped = 0;
    // The first argument is the source list and the second the destination; the loads further down
    // swap them.
    ASSERT_EQ(0, fm_transfer_build(0, 1, 1, &list_, &skipped));
    EXPECT_EQ(120u, nodes().size());
    EXPECT_EQ(range(3, 62), numbers("SWR000D001/"));
    EXPECT_EQ(range(1, 60), numbers("SWR000D002/"));
    // Frame 1 of the first switcher: main then key, from the register to its file.
    EXPECT_EQ("SWR001D001:FMEM_001.ZFM > FRAMEMEM/SWR000D001/MWAVE0001.FMEM_003.ZFM", nodes()[0]);
    EXPECT_EQ("SWR001D001:FMEM_031.ZFM > FRAMEMEM/SWR000D001/SWAVE0001.FMEM_004.ZFM", nodes()[1]);
}

// Free numbers need not be adjacent: main and key fill the gaps around 1 and 3.
TEST_F(FmTransfers, StillIntoAFolderUsingOneAndThreeGetsTwoAndFour)
{
    store(0, "MSUN");
    store(1, "SSUN");
    still(0, 1);
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
    DevA = FDEV_REGISTER;
    DevB = FDEV_HDD;
    fm_list_init(0);
    // The folder is chosen before its files are reported, and it also turns the destination from
    // FRAMEMEM into FMEMFOL/F1.
    strcpy(FolB, "F1");
    finds(1, {file("SWR000D001", "MA", "FMEM_001", "ZFM", "F1"), file("SWR000D001", "MB", "FMEM_003", "ZFM", "F1")});
    // The setting changes the extension on both sides but not the numbers: the ZFM files in the
    // folder block 1 and 3 for ZFA files too.
    for (int ancillary : {0, 1}) {
        SYS_FmemAncillary = ancillary;
        int skipped = 0;
        ASSERT_EQ(0, fm_transfer_build(0, 1, 1, &list_, &skipped));
        const char* ext = ancillary ? "ZFA" : "ZFM";
        EXPECT_EQ((std::vector<std::string>{
                      std::string("SWR001D001:FMEM_001.") + ext + " > FMEMFOL/F1/SWR000D001/MSUN.FMEM_002." + ext,
                      std::string("SWR001D001:FMEM_002.") + ext + " > FMEMFOL/F1/SWR000D001/SSUN.FMEM_004." + ext}),
                  nodes());
        // Emptied so that the second round compares its own two nodes only.
        File_XferList_RemoveAll(&list_);
    }
}

TEST_F(FmTransfers, NoSpaceEmptiesTheListAndLoadsSkipNamesInUse)
{
    // With a model of two, files 1 and 2 already use up the numbers, so saving a main and a key
    // must fail as a whole and leave no partial list.
    model(2);
    store(0, "MSUN");
    store(1, "SSUN");
    still(0, 1);
    DevA = FDEV_REGISTER;
    DevB = FDEV_HDD;
    fm_list_init(0);
    finds(1, {file("SWR000D001", "MA", "FMEM_001"), file("SWR000D001", "MB", "FMEM_002")});
    int skipped = 0;
    EXPECT_EQ(-3, fm_transfer_build(0, 1, 1, &list_, &skipped));
    EXPECT_EQ(nullptr, list_);

    // R to L: SUN's main name is in use, its key and MOON load into the first empty registers.
    model(10);
    store(0, "MSUN");
    FMCtrl_InitClipStillList();
    fm_list_init(0);
    fm_set_filetype(FMTYPE_STILL);
    fm_list_clear(1);
    finds(1, {file("SWR000D001", "MSUN", "FMEM_001"), file("SWR000D001", "SSUN", "FMEM_002"),
              file("SWR000D001", "MMOON", "FMEM_003")});
    ListNum = 2;
    ListSelA = 1;  // not the same first row: something to do
    // The skip is per file, not per row: SUN's main is left out and counted while its key still
    // loads. MOON sorts first and gets register 2, the first empty one behind MSUN, and SSUN gets
    // 3.
    ASSERT_EQ(0, fm_transfer_build(1, 0, 0, &list_, &skipped));
    EXPECT_EQ(1, skipped);
    EXPECT_EQ((std::vector<std::string>{"FRAMEMEM/SWR000D001/MMOON.FMEM_003.ZFM > SWR001D001:FMEM_002.ZFM",
                                        "FRAMEMEM/SWR000D001/SSUN.FMEM_002.ZFM > SWR001D001:FMEM_003.ZFM"}),
              nodes());
}

// Load: selected rows of one name skip both; with only the second switcher selected only its
// files load, and a row without a file of the second switcher adds nothing.
TEST_F(FmTransfers, LoadsSkipRowsOfOneNameAndTakeOnlyTheSelectedSwitchers)
{
    DevA = FDEV_REGISTER;
    DevB = FDEV_HDD;
    fm_list_init(0);
    fm_set_filetype(FMTYPE_STILL);
    fm_list_clear(1);
    finds(1, {file("SWR000D001", "MSUN", "FMEM_001"), file("SWR000D001", "MSUN", "FMEM_005"),
              file("SWR000D001", "MMOON", "FMEM_003"), file("SWR000D002", "MMOON", "FMEM_003"),
              file("SWR000D001", "MSTAR", "FMEM_007")});
    ASSERT_EQ((std::vector<std::string>{"MOON/2", "STAR/1", "SUN/1", "SUN/1"}), rowsOf(1));
    ListNum = 4;
    ListSelA = 1;  // not the same first row: something to do
    ListSelB = 0;
    int skipped = 0;
    // Neither of the two SUN rows is loaded, as both would claim the same register name, hence 2
    // skipped. Registers are counted per switcher: MOON goes to 001 on both, and STAR to 002 on
    // the first.
    ASSERT_EQ(0, fm_transfer_build(1, 0, 0, &list_, &skipped));
    EXPECT_EQ(2, skipped);
    EXPECT_EQ((std::vector<std::string>{"FRAMEMEM/SWR000D001/MMOON.FMEM_003.ZFM > SWR001D001:FMEM_001.ZFM",
                                        "FRAMEMEM/SWR000D002/MMOON.FMEM_003.ZFM > SWR002D002:FMEM_001.ZFM",
                                        "FRAMEMEM/SWR000D001/MSTAR.FMEM_007.ZFM > SWR001D001:FMEM_002.ZFM"}),
              nodes());
    File_XferList_RemoveAll(&list_);
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 1)});
    ASSERT_EQ(0, fm_transfer_build(1, 0, 0, &list_, &skipped));
    // The count was 2 before this call, so the build sets it afresh. The SUN rows have no file of
    // the second switcher and do not count as skipped.
    EXPECT_EQ(0, skipped);
    EXPECT_EQ((std::vector<std::string>{"FRAMEMEM/SWR000D002/MMOON.FMEM_003.ZFM > SWR002D002:FMEM_001.ZFM"}), nodes());
}

// Loading puts stills in registers; a finished load then has to move them into the chosen register
// folder, here FolderID 1. Only nodes that ended with XFER_OK get a move.
TEST_F(FmTransfers, LoadsIntoAFolderMoveEachStillThere)
{
    strcpy(Folder_list[1].name, "F1");
    Folder_list[1].free = 0;
    Folder_num = 2;
    FolderID = 1;
    File_XferList_Add(&list_, "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D002/MSUN.FMEM_001.ZFM",
                      "SWR002D002:FMEM_001.ZFM");
    File_XferList_Add(&list_, "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MSUN.FMEM_001.ZFM",
                      "SWR001D001:FMEM_001.ZFM");
    File_XferList_Add(&list_, "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/SBAD.FMEM_002.ZFM",
                      "SWR001D001:FMEM_002.ZFM");
    int i = 0;
    // Nodes keep the order they were added in, so the third, SBAD, is the one that failed, and it
    // carries the error text set below.
    for (XferNode* n = list_; n; n = n->next, i++)
        n->state = i < 2 ? XFER_OK : XFER_NG;
    snprintf(list_->next->next->result, sizeof list_->next->next->result, "SBAD: refused");
    EXPECT_EQ(1, fm_xferlist_result_display(list_, 1));
    // One command for each loaded still, in node order: the second switcher's was added first and
    // is sent first. The last parameter is FolderID, and SBAD does not appear.
    EXPECT_EQ((std::vector<std::string>{"put 32@Frame Mem@Folder@Move Still#0,MSUN,1",
                                        "put 16@Frame Mem@Folder@Move Still#0,MSUN,1"}),
              lines("Move Still"));
    // Both are global state that outlives the test, so they are put back here.
    Err_Clear();
    GL_CreatePage = 0;
}

// Adds nothing of its own; it only groups the rename, convert and delete tests, which work on list
// 2 and DevC.
class FmEdit : public FmTransfers {};

TEST_F(FmEdit, ThreeStillsRenamedGetNumberedNamesMainAndKey)
{
    DevC = FDEV_HDD;
    finds(2, {file("SWR000D001", "MA", "FMEM_001"), file("SWR000D001", "SA", "FMEM_002"),
              file("SWR000D001", "MB", "FMEM_003"), file("SWR000D001", "SB", "FMEM_004"),
              file("SWR000D001", "MC", "FMEM_005"), file("SWR000D001", "SC", "FMEM_006")});
    ListNum = 3;
    std::vector<std::string> cmds;
    // Several stills cannot share one name, so a four-digit count from 0000 is appended per row.
    // Main and key of a row get the same count, and the M or S in front and the file number stay
    // as they were.
    ASSERT_EQ(0, fm_rename_build("ABCD", &list_, &cmds));
    EXPECT_EQ((std::vector<std::string>{
                  "FRAMEMEM/SWR000D001/MA.FMEM_001.ZFM > FRAMEMEM/SWR000D001/MABCD0000.FMEM_001.ZFM",
                  "FRAMEMEM/SWR000D001/SA.FMEM_002.ZFM > FRAMEMEM/SWR000D001/SABCD0000.FMEM_002.ZFM",
                  "FRAMEMEM/SWR000D001/MB.FMEM_003.ZFM > FRAMEMEM/SWR000D001/MABCD0001.FMEM_003.ZFM",
                  "FRAMEMEM/SWR000D001/SB.FMEM_004.ZFM > FRAMEMEM/SWR000D001/SABCD0001.FMEM_004.ZFM",
                  "FRAMEMEM/SWR000D001/MC.FMEM_005.ZFM > FRAMEMEM/SWR000D001/MABCD0002.FMEM_005.ZFM",
                  "FRAMEMEM/SWR000D001/SC.FMEM_006.ZFM > FRAMEMEM/SWR000D001/SABCD0002.FMEM_006.ZFM"}),
              nodes());
    // File renames travel as transfer nodes; command strings are what the register tests below get
    // instead.
    EXPECT_TRUE(cmds.empty());
}

TEST_F(FmEdit, RenamingAClipRenumbersItsFramesFromZero)
{
    DevC = FDEV_HDD;
    fm_set_filetype(FMTYPE_CLIP);
    finds(2, {file("SWR000D001", "MRUN0001", "FMEM_001"), file("SWR000D001", "MRUN0003", "FMEM_002")});
    std::vector<std::string> cmds;
    // The gap closes: frames 0001 and 0003 become 0000 and 0001, while the file numbers 001 and
    // 002 stay.
    ASSERT_EQ(0, fm_rename_build("JUMP", &list_, &cmds));
    EXPECT_EQ((std::vector<std::string>{
                  "FRAMEMEM/SWR000D001/MRUN0001.FMEM_001.ZFM > FRAMEMEM/SWR000D001/MJUMP0000.FMEM_001.ZFM",
                  "FRAMEMEM/SWR000D001/MRUN0003.FMEM_002.ZFM > FRAMEMEM/SWR000D001/MJUMP0001.FMEM_002.ZFM"}),
              nodes());
}

TEST_F(FmEdit, ConvertingAClipIntoAnEmptyExtendedArea)
{
    DevC = FDEV_HDD;
    fm_set_filetype(FMTYPE_CLIP);
    std::vector<std::string> paths;
    for (int f = 1; f <= 10; f++) {
        char name[16], num[16];
        snprintf(name, sizeof name, "MRUN%04d", f);
        snprintf(num, sizeof num, "FMEM_%03d", f);
        paths.push_back(file("SWR000D001", name, num));
    }
    for (const std::string& p : paths)
        fm_find_tly(p.c_str(), "", 2);
    fm_find_end_tly(2);
    // Converting changes the area in the number part, FMEM to FMEX, and keeps the frame names.
    // With no extended file present, the ten frames get 1 to 10.
    ASSERT_EQ(0, fm_convert_build(&list_));
    EXPECT_EQ(range(1, 10), numbers(".FMEX_"));
    EXPECT_EQ(10u, nodes().size());
    EXPECT_EQ("FRAMEMEM/SWR000D001/MRUN0001.FMEM_001.ZFM > FRAMEMEM/SWR000D001/MRUN0001.FMEX_001.ZFM", nodes()[0]);
    // Still and All have nothing to convert; a register list neither.
    File_XferList_RemoveAll(&list_);
    fm_set_filetype(FMTYPE_STILL);
    EXPECT_EQ(-1, fm_convert_build(&list_));
}

TEST_F(FmEdit, DeletingARegisterClipWaitsForItsFrames)
{
    // The expected waits fit ten per frame with a floor of 100, plus one: 30 frames give 301 and
    // 12 give 121, while 5 would give 51 and are raised to 101.
    struct Case {
        int frames;
        const char* wait;
    } cases[] = {{5, "KW4WAIT#101"}, {30, "KW4WAIT#301"}, {12, "KW4WAIT#121"}};
    for (const Case& c : cases) {
        // A new model each round, so frames of a longer clip cannot remain in the next one.
        model(100);
        std::vector<int> mains;
        for (int f = 0; f < c.frames; f++) {
            char m[12];
            snprintf(m, sizeof m, "MTAKE%04d", f + 1);
            store(f, m);
            mains.push_back(f);
        }
        clip(mains, {});
        fm_set_filetype(FMTYPE_CLIP);
        DevC = FDEV_REGISTER;
        fm_list_init(2);
        ASSERT_EQ(1u, fm_list(2).rows.size());
        std::vector<std::string> cmds;
        XferNode* none = nullptr;
        // One command deletes the whole clip whatever its length; only the wait behind it grows
        // with the frames.
        ASSERT_EQ(0, fm_delete_build(&none, &cmds));
        EXPECT_EQ((std::vector<std::string>{"put Frame Mem@Clip@Delete#0,MTAKE", c.wait}), cmds) << c.frames;
    }
}

TEST_F(FmEdit, RegisterRenameOfAStillSendsThumbnailRenames)
{
    store(0, "MSUN");
    store(1, "SSUN");
    still(0, 1);
    DevC = FDEV_REGISTER;
    fm_list_init(2);
    std::vector<std::string> cmds;
    XferNode* none = nullptr;
    // Main and key are renamed by separate commands, each followed by its own wait. Building only
    // fills cmds and leaves the registers alone, which is why SUN is still in use for the refusal
    // below.
    ASSERT_EQ(0, fm_rename_build("MOON", &none, &cmds));
    EXPECT_EQ((std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#MSUN,MMOON", "KW4WAIT#1",
                                        "put Frame Mem@File@Rename Thumbnail@Single#SSUN,SMOON", "KW4WAIT#1"}),
              cmds);
    cmds.clear();
    EXPECT_EQ(-6, fm_rename_build("SUN", &none, &cmds));  // the name of an existing still
}

TEST_F(FmLists, FolderListsKeepDefaultAndThirtyNineSortedNames)
{
    DirListEntry list[FOLDER_LIST_MAX];
    int n = 0;
    fm_folder_reset(list, &n);
    // Inserted from F59 down to F00, so every name sorts ahead of those before it. Once the list
    // is full the last name has to drop out each time, which leaves F00 to F38 behind "DEFAULT".
    for (int i = 59; i >= 0; i--) {
        char name[16];
        snprintf(name, sizeof name, "F%02d", i);
        fm_folder_insert(list, &n, name, "Dec.15.2026 09:32");
    }
    // A slash would lead out of the folder root and a comma separates the paths in a request, so
    // neither name may enter the list, nor change its count.
    EXPECT_EQ(-1, fm_folder_insert(list, &n, "../x", ""));
    EXPECT_EQ(-1, fm_folder_insert(list, &n, "a,b", ""));
    ASSERT_EQ(FOLDER_LIST_MAX, n);
    EXPECT_STREQ("DEFAULT", list[0].name);
    EXPECT_STREQ("F00", list[1].name);
    EXPECT_STREQ("F38", list[39].name);
    // The log is checked only when a log file is in use.
    if (Log_GetFileName()[0])
        EXPECT_NE(std::string::npos, ReadRotatedLog(PanelPath(Log_GetFileName())).find("\"../x\" skipped"));

    // A device or directory change puts the folder back to DEFAULT.
    DevA = FDEV_HDD;
    strcpy(DirA, "SYSTEM");
    DevA_OLD = FDEV_HDD;
    strcpy(DirA_OLD, "SYSTEM");
    strcpy(FolA, "F01");
    // Device and directory equal their _OLD copies, so the chosen folder is kept.
    fm_folder_follow(0);
    EXPECT_STREQ("F01", FolA);
    strcpy(DirA, "SHOW1");
    // DirA now differs from DirA_OLD, and F01 need not exist under SHOW1.
    fm_folder_follow(0);
    EXPECT_STREQ("DEFAULT", FolA);
}

}  // namespace
