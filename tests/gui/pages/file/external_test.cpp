// The External File page in a started kw4: reached by page jump "7162", its image list kept in
// byte order from two finds, the import naming, duplicate and numbering rules across two
// switchers and clips, the export names of stills and clips, the work folder's removal and the
// import's folder moves and refusals.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/files.h"
#include "app/page.h"
#include "app/pagelookup.h"
#include "draw/window_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/external.h"
#include "support/procs.h"
#include "util/log.h"
#include "util/syspath.h"

using namespace fmfilefix;

namespace {

// Drives the page by messages and direct calls, then checks its lists, the transfer nodes it
// queues and the commands it sends. Most tests enter the page, fill the image list through the
// find messages or xport_find_tly, mark rows, start an import or export and read FileXferList. No
// engine runs the transfers, so a test that needs results writes them into the nodes itself. The
// queue, the node list and the background transfer mark are global, and tests that go through a
// table of cases clear them after each case.
constexpr PageId kPage = 0x71620000;

// Puts each entry on its own line, so a failed count shows the commands that were really sent.
std::string joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& t : v)
        s += t + "\n";
    return s;
}


// Starts each test with two switchers, list A on the registers and list B on the disk, and offers
// helpers to answer the finds, mark rows and read back lists as plain strings.
class ExternalFile : public FmFiles {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = FmFiles::rows();
        for (const PageRecord* p = PageRows_FileXport; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        FmFiles::SetUp();
        Xport_Reset();
        keep(GL_NFS_Mounted);
        devices(2, 0);
        DevA = FDEV_REGISTER;
        DevB = FDEV_HDD;
    }
    void TearDown() override
    {
        Xport_Reset();
        // The clip import test changes this global; 0 keeps clip skip mode out of the tests that
        // follow.
        SYS_RefSwrActiveLine = 0;
        FmFiles::TearDown();
    }
    // The two finds of the image list answered: main images by the first, keys by the second.
    static void images(std::initializer_list<const char*> names, const char* dir = "/mnt/usb/usb1/")
    {
        for (const char* n : names) {
            const std::string p = std::string(dir) + n;
            const bool key = strstr(n, ".SUB") != nullptr;
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, key ? XportFind_ExecID2 : XportFind_ExecID, (MsgArg)p.c_str(),
                        (MsgArg) "Dec.28.2026 08:00");
        }
        // Both ends are sent even when no names are given, so images({}) simply completes the two
        // finds with an empty list.
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, XportFind_ExecID, 0, 0);
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, XportFind_ExecID2, 0, 0);
    }
    static std::vector<std::string> listed()
    {
        std::vector<std::string> out;
        // Follows the links from the head, so comparing the result checks the order as well as the
        // names.
        for (const XportFileRecord* r = XportFiles.head; r; r = r->next)
            out.push_back(r->name);
        return out;
    }
    static void selectImages(std::initializer_list<int> rows)
    {
        // Clears every row first, so the selection is exactly the rows asked for, whatever was
        // marked before.
        for (int r = 0; r < XportFiles.max; r++)
            LS_SetSelected(2, r, 0);
        for (int r : rows)
            LS_SetSelected(2, r, 1);
    }
    // The nodes handed to the engine as "source > destination".
    static std::vector<std::string> handed()
    {
        std::vector<std::string> out;
        // An extended node gets " ext" at its end, so an expected string without it also checks
        // that the flag is off.
        for (const XferNode* n = FileXferList; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination + (n->extended ? " ext" : ""));
        return out;
    }
};

TEST_F(ExternalFile, ReachedByPageJumpWithFindsAtTheCardsTopAndAFolderRow)
{
    // The four digits typed for the jump are the upper half of the page id: "7162" leads to
    // 0x71620000.
    const PageRecord* row = SearchPageTable(win_field_page_id("7162"));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(kPage, row->id);
    enter(kPage);
    EXPECT_EQ(GL_NowPage, kPage);
    EXPECT_EQ(DevB, FDEV_HDD) << "list B keeps off the registers";
    // Both finds in the card's top directory with the number 1, then a listing of it.
    const auto finds = lines("File@Access@Find2#");
    ASSERT_EQ(finds.size(), 2u) << joined(lines("put File@"));
    EXPECT_NE(finds[0].find(",MYHOST:/mnt/usb/usb1/,1,*.TIF"), std::string::npos) << finds[0];
    EXPECT_NE(finds[1].find(",MYHOST:/mnt/usb/usb1/,1,*.TIF.SUB"), std::string::npos) << finds[1];
    EXPECT_EQ(DirListMCMax, 1);
    EXPECT_STREQ(DirListMC[0].name, "/(root)");
    // A sub-directory is searched with the plain find; another kind takes its patterns.
    strcpy(XportDirB, "SHOW");
    XportType = 3;
    // Drops the commands sent on entry, so the two lines found below come from the new
    // xport_listB_init alone.
    Net_TestReset();
    xport_listB_init();
    const auto sub = lines("File@Access@Find#");
    ASSERT_EQ(sub.size(), 2u);
    EXPECT_NE(sub[0].find(",MYHOST:/mnt/usb/usb1/SHOW/,*.PNG"), std::string::npos) << sub[0];
    EXPECT_NE(sub[1].find(",*.PNG.SUB"), std::string::npos) << sub[1];
}

TEST_F(ExternalFile, ImageListStaysInByteOrderAsTheFindsInterleave)
{
    enter(kPage);
    // The key B.TIF.SUB comes in before B.TIF and under the other label, yet both finds fill one
    // list and the shorter name must end up in front of it.
    images({"b.TIF", "B.TIF.SUB", "a.TIF", "B.TIF", "b.TIF", "C.TIF"});
    // Byte order: capitals first; a name met twice goes behind its twin.
    EXPECT_EQ(listed(), (std::vector<std::string>{"B.TIF", "B.TIF.SUB", "C.TIF", "a.TIF", "b.TIF", "b.TIF"}));
    EXPECT_EQ(XportFiles.max, 6);
    for (int r = 0; r < XportFiles.max; r++)
        EXPECT_STREQ(LS_GetData(2, 0, r), xport_list_record(&XportFiles, r)->name) << r;
    // Bad results are dropped with their codes.
    EXPECT_EQ(xport_find_tly(nullptr, ""), -1);
    EXPECT_EQ(xport_find_tly("NOSLASH.TIF", ""), -2);
    EXPECT_EQ(XportFiles.max, 6);
    // A stale label reaches no list.
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, XportFind_ExecID + 50, (MsgArg) "/mnt/usb/usb1/Z.TIF", (MsgArg) "");
    EXPECT_EQ(XportFiles.max, 6);
    // The knob takes the rows; its value follows the current row.
    EXPECT_EQ(xport_knobB_sel(6), 0);
    EXPECT_EQ(xport_knobB_sel(7), -1);
    EXPECT_EQ(xport_listB_sel(6), -1);
}

TEST_F(ExternalFile, DirectoryListingKeepsRootFirstAndSortsWithoutCase)
{
    enter(kPage);
    struct Case {
        const char* path;
        int rc;
    };
    const Case cases[] = {
        {"/mnt/usb/usb1/show/", 0},    {"/mnt/usb/usb1/Alpha/", 0}, {"/mnt/usb/usb1/beta/", 0},
        {"/mnt/usb/usb1/FILE.TIF", -1},  // a file
        {"/mnt/usb/usb1/a/b/", -1},      // deeper than one level
        {"/mnt/usb/usb1/", -1},          // the top itself
        {"/var/nfs/user/root/x/", -1},   // another top
        {"/mnt/usb/usb1/../", -1},       // cannot stand in a path
    };
    for (const Case& c : cases)
        EXPECT_EQ(xport_get_dirlist_mc_result(0, 0, c.path, "d"), c.rc) << c.path;
    // The root entry is there before any result, so the three accepted folders make four.
    ASSERT_EQ(DirListMCMax, 4);
    const char* want[] = {"/(root)", "Alpha", "beta", "show"};
    for (int i = 0; i < 4; i++)
        EXPECT_STREQ(DirListMC[i].name, want[i]);
    // Full: a name whose place is past the end is dropped, an earlier one pushes the last off.
    for (int i = 4; i < DIRLIST_MC_MAX; i++) {
        char p[64];
        snprintf(p, sizeof p, "/mnt/usb/usb1/t%03d/", i);
        xport_get_dirlist_mc_result(0, 0, p, "");
    }
    EXPECT_EQ(DirListMCMax, DIRLIST_MC_MAX);
    EXPECT_EQ(xport_get_dirlist_mc_result(0, 0, "/mnt/usb/usb1/zzz/", ""), -1);
    EXPECT_EQ(xport_get_dirlist_mc_result(0, 0, "/mnt/usb/usb1/aaa/", ""), 0);
    EXPECT_EQ(DirListMCMax, DIRLIST_MC_MAX);
    // Without case "aaa" sorts before "Alpha" and takes index 1, right behind the root. The last
    // name added, t119, falls off the end and leaves t118 in the last place.
    EXPECT_STREQ(DirListMC[1].name, "aaa");
    EXPECT_STREQ(DirListMC[DIRLIST_MC_MAX - 1].name, "t118");
    // The end of the listing frees the device for the next one.
    EXPECT_EQ(xport_get_dirlist_mc(), -1);
    // A null path marks the end of the listing. Until it arrives a new request is refused with -1,
    // as the call before shows.
    xport_get_dirlist_mc_result(0, 0, nullptr, nullptr);
    EXPECT_EQ(xport_get_dirlist_mc(), 0);
}

// One set of files on the card, the rows marked for import and the expected outcome. The row
// numbers refer to the sorted list, not to the order in files.
struct ImportCase {
    const char* what;
    std::vector<const char*> files;
    std::vector<int> selected;
    // Empty where a duplicate holds back the whole import, including files whose own names are
    // free, such as TOWN.TIF beside CITY.TIF.
    std::vector<std::string> nodes;  // file names imported, in order
    int dups;
};

TEST_F(ExternalFile, ImportNamesDuplicatesAndRefusals)
{
    // The leading M belongs to the register name of a main image, so CITY.TIF would become MCITY
    // and clash with this one.
    store(5, "MCITY");  // a stored register already named MCITY
    // Names are compared by their first eight characters: ABCDEFGHIJ and ABCDEFGHXY both shorten
    // to ABCDEFGH. An image and its .SUB key share those eight but are no duplicates, since one is
    // stored with a leading M and the other with S. The source in a node keeps the full file name.
    const ImportCase cases[] = {
        {"image and its key", {"ABCDEFGHIJ.TIF", "ABCDEFGHIJ.TIF.SUB"}, {0, 1},
         {"ABCDEFGHIJ.TIF", "ABCDEFGHIJ.TIF.SUB"}, 0},
        {"first 8 characters agree", {"ABCDEFGHIJ.TIF", "ABCDEFGHXY.TIF"}, {0, 1}, {}, 1},
        {"a stored register has the name", {"CITY.TIF", "TOWN.TIF"}, {0, 1}, {}, 1},
        {"three of one name", {"SAME0001.TIF", "SAME0001X.TIF", "SAME0001Y.TIF"}, {0, 1, 2}, {}, 2},
        {"a key without its main", {"KEYONLY.TIF.SUB"}, {0}, {"KEYONLY.TIF.SUB"}, 0},
        {"forty characters", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.TIF"}, {0},
         {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.TIF"}, 0},
        {"only the selected rows", {"ONE.TIF", "TWO.TIF"}, {1}, {"TWO.TIF"}, 0},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One selected switcher means one node for each imported file; with two, every file would
        // appear twice.
        regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
        enter(kPage);
        images({});
        for (const char* f : c.files)
            xport_find_tly((std::string("/mnt/usb/usb1/") + f).c_str(), "");
        selectImages({});
        for (int r : c.selected)
            LS_SetSelected(2, r, 1);
        ASSERT_EQ(xport_import_sel(), 0);
        ASSERT_NE(XportImport_PaneID, 0);
        // xport_import_sel has so far opened a pane; the import itself goes on when that pane's
        // quit message brings the answer 1.
        SendMessage(LMSG_PANEQUIT, XportImport_PaneID, 1, 0, 0);
        std::vector<std::string> want;
        for (const std::string& n : c.nodes)
            want.push_back("MYHOST:/mnt/usb/usb1/" + n + " > SWR001D001");
        EXPECT_EQ(handed(), want);
        if (c.dups) {
            EXPECT_NE(Pane_GetActiveID(), 0) << "the duplicate message";
            // A duplicate must stop the import before the background transfer is marked as
            // running.
            EXPECT_EQ(BkgdFileTransfer_Check(0), 0);
        }
        // Closing one pane may bring up another, so this repeats until none is active. The queue,
        // nodes and transfer mark are then cleared by hand, because nothing here finishes the
        // transfer and the next case must start without them.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        File_Reset();
        FileXferList = nullptr;
        BkgdFileTransfer_Set(0, 0);
    }
}

TEST_F(ExternalFile, NamesThatCannotTravelAreListedAsRefusedAndNothingIsQueued)
{
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
    enter(kPage);
    // These names do enter the list; they are refused later, at import. In the second one the file
    // name itself is fine and the ".." stands in its path.
    for (const char* p : {"/mnt/usb/usb1/a,b.TIF", "/mnt/usb/usb1/../x.TIF", "/mnt/usb/usb1/c\nd.TIF"})
        xport_find_tly(p, "");
    selectImages({0, 1, 2});
    // Zeroed before the import so that the page number found afterwards can only come from it.
    GL_CreatePage = 0;
    EXPECT_EQ(xport_import_exec(1), -1);
    EXPECT_EQ(FileXferList, nullptr);
    EXPECT_EQ(Err_GetMax(), 3);
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
    GL_CreatePage = 0;
    EXPECT_EQ(xport_name_ok("CITY.TIF"), 1);
    // Two dots in a row are refused even within a name, as in "x..TIF", and so are an empty name,
    // a comma and control characters.
    for (const char* bad : {"", "a,b.TIF", "..", "x..TIF", "a\rb.TIF", "a\x7f.TIF"})
        EXPECT_EQ(xport_name_ok(bad), 0) << bad;
}

TEST_F(ExternalFile, TwoSwitchersShareOneRegisterPairAFileAndAFullAreaGives9998)
{
    // Storing registers 0 and 2 leaves a gap at 1, so the first pair cannot be two neighbours and
    // the search has to step over a stored register.
    store(0, "MUSED");
    store(2, "MUSED2");
    enter(kPage);
    xport_find_tly("/mnt/usb/usb1/CITY.TIF", "");
    xport_find_tly("/mnt/usb/usb1/TOWN.TIF", "");
    selectImages({0, 1});
    ASSERT_EQ(xport_import_exec(1), 0);
    // The nodes run file by file, and within a file switcher by switcher.
    EXPECT_EQ(handed(), (std::vector<std::string>{
                            "MYHOST:/mnt/usb/usb1/CITY.TIF > SWR001D001", "MYHOST:/mnt/usb/usb1/CITY.TIF > SWR002D002",
                            "MYHOST:/mnt/usb/usb1/TOWN.TIF > SWR001D001", "MYHOST:/mnt/usb/usb1/TOWN.TIF > SWR002D002"}));
    // One pair a file: registers 1 and 3 (0 and 2 are stored), then 4 and 5 (written + 1).
    EXPECT_EQ(File_ImportRegNo(0), 2);
    EXPECT_EQ(File_ImportRegNo(1), 4);
    EXPECT_EQ(File_ImportRegNo(2), 5);
    EXPECT_EQ(File_ImportRegNo(3), 6);
    // Slots go by file, two to each, and not by switcher: two files fill slots 0 to 3. The empty
    // slot 4 reads 0, which cannot be mistaken for register 0 because numbers are written one
    // higher.
    EXPECT_EQ(File_ImportRegNo(4), 0);
    EXPECT_EQ(File_ImportCounter(1), 1);
    EXPECT_EQ(BkgdFileTransfer_Check(kPage), 1);

    // With every register stored the slots get 9998 (written 9999), logged.
    File_Reset();
    FileXferList = nullptr;
    BkgdFileTransfer_Set(0, 0);
    // The stored flag alone makes a register count as taken; no names are needed.
    for (int i = 0; i < 100; i++)
        FmemReg[i].stored = 1;
    ASSERT_EQ(xport_import_exec(1), 0);
    EXPECT_EQ(File_ImportRegNo(0), XPORT_NOREG + 1);
    EXPECT_EQ(File_ImportRegNo(3), XPORT_NOREG + 1);
    // Checked only when a log file is named. The log gives the number itself, 9998, while the slot
    // holds it one higher.
    if (Log_GetFileName()[0])
        EXPECT_NE(ReadRotatedLog(PanelPath(Log_GetFileName())).find("register 9998 given to slot 3"),
                  std::string::npos);
}

TEST_F(ExternalFile, ClipImportNeedsEnoughFilesForTheSkipMode)
{
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
    struct Case {
        int activeLine;  // 3: the switcher works in clip skip mode
        int files;
        bool starts;
    };
    for (const Case& c : {Case{0, 3, true}, Case{3, 3, false}, Case{3, 4, true}, Case{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.activeLine) + " / " + std::to_string(c.files));
        SYS_RefSwrActiveLine = c.activeLine;
        // Set before entering, so that the page comes up for clips and the import counts the
        // images as frames.
        fm_set_filetype(FMTYPE_CLIP);
        enter(kPage);
        for (int i = 0; i < c.files; i++)
            xport_find_tly(("/mnt/usb/usb1/RUN" + std::to_string(i) + ".TIF").c_str(), "");
        // Asks for four rows even where fewer files are listed. With three files in skip mode the
        // import must still be refused, so the missing row may not count as a frame.
        selectImages({0, 1, 2, 3});
        EXPECT_EQ(xport_import_exec(1), c.starts ? 0 : -1);
        EXPECT_EQ(FileXferList != nullptr, c.starts);
        if (!c.starts)
            EXPECT_NE(Pane_GetActiveID(), 0) << "the clip message";
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        File_Reset();
        FileXferList = nullptr;
        BkgdFileTransfer_Set(0, 0);
    }
}

TEST_F(ExternalFile, ImportResultMovesTheStillsIntoTheFolderAndListsFailures)
{
    // Makes NEWS the second folder in use. The pull-down counts from 1, so item 2 is index 1 and
    // item 3 is past the end.
    strcpy(Folder_list[1].name, "NEWS");
    Folder_list[1].free = 0;
    Folder_num = 2;
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
    enter(kPage);
    EXPECT_EQ(xport_folA_change(3), -1);
    ASSERT_EQ(xport_folA_change(2), 0);  // the folder pull-down's second item
    EXPECT_STREQ(FolA, "NEWS");
    ASSERT_GE(FolderID, 1);
    xport_find_tly("/mnt/usb/usb1/ABCDEFGHIJ.TIF", "");
    xport_find_tly("/mnt/usb/usb1/ABCDEFGHIJ.TIF.SUB", "");
    xport_find_tly("/mnt/usb/usb1/BAD.TIF", "");
    selectImages({0, 1, 2});
    ASSERT_EQ(xport_import_exec(1), 0);
    int i = 0;
    for (XferNode* n = FileXferList; n; n = n->next, i++) {
        // Stands in for the engine: the image and its key, first in byte order, succeed, and
        // BAD.TIF fails with a text of its own.
        n->state = i < 2 ? XFER_OK : XFER_NG;
        if (i == 2)
            snprintf(n->result, sizeof n->result, "BAD.TIF: NG(Format)");
    }
    Net_TestReset();
    GL_CreatePage = 0;
    xport_import_result3(0, 0, "", nullptr);
    // The command carries the folder's id, which is looked up from its index rather than taken to
    // be the same number.
    const std::string folder = std::to_string(FMCtrl_GetFolderId(FolderID));
    // Each successful node sends two moves, for the S and the M name, both cut to eight
    // characters: ABCDEFGHIJ gives SABCDEFGH and MABCDEFGH. The image and its key make four lines,
    // and the failed BAD.TIF makes none.
    EXPECT_EQ(lines("Move Still#"),
              (std::vector<std::string>{"put Frame Mem@Folder@Move Still#0,SABCDEFGH," + folder,
                                        "put Frame Mem@Folder@Move Still#0,MABCDEFGH," + folder,
                                        "put Frame Mem@Folder@Move Still#0,SABCDEFGH," + folder,
                                        "put Frame Mem@Folder@Move Still#0,MABCDEFGH," + folder}));
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
    GL_CreatePage = 0;
}

TEST_F(ExternalFile, ExportNamesStillsAndClipFramesForTheReferenceSwitcher)
{
    store(0, "MCITY");
    store(1, "SCITY");
    still(0, 1);
    for (int f = 0; f < 2; f++)
        store(10 + f, ("MWAVE000" + std::to_string(f + 1)).c_str());
    clip({10, 11}, {});
    // Two switchers are selected, yet every expected source below is on SWR001D001: an export
    // reads from the reference switcher alone.
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0), PaneRegion_GetGrpID(FM_GROUP, 0, 1)});
    struct Case {
        const char* what;
        int type, dev;
        const char* dir;
        std::vector<std::string> nodes;
    };
    // File numbers are one above the register: register 0 is FMEM_001 and clip frame 10 is
    // FMEM_011. The target name drops the leading M or S, and a key gets .SUB after the type. The
    // root entry adds no folder to the path.
    const Case cases[] = {
        {"still to the card", FMTYPE_STILL, 768, "/(root)",
         {"SWR001D001:FMEM_001.ZFM > MYHOST:/mnt/usb/usb1/CITY.TIF",
          "SWR001D001:FMEM_002.ZFM > MYHOST:/mnt/usb/usb1/CITY.TIF.SUB"}},
        {"still to a card folder", FMTYPE_STILL, 768, "PICS",
         {"SWR001D001:FMEM_001.ZFM > MYHOST:/mnt/usb/usb1/PICS/CITY.TIF",
          "SWR001D001:FMEM_002.ZFM > MYHOST:/mnt/usb/usb1/PICS/CITY.TIF.SUB"}},
        {"still to the share", FMTYPE_STILL, 1024, "/(root)",
         {"SWR001D001:FMEM_001.ZFM > MYHOST:/var/nfs/user/root/CITY.TIF",
          "SWR001D001:FMEM_002.ZFM > MYHOST:/var/nfs/user/root/CITY.TIF.SUB"}},
        {"clip with main frames only", FMTYPE_CLIP, 768, "/(root)",
         {"SWR001D001:FMEM_011.ZFM > MYHOST:/mnt/usb/usb1/WAVE0001.TIF",
          "SWR001D001:FMEM_012.ZFM > MYHOST:/mnt/usb/usb1/WAVE0002.TIF"}},
    };
    GL_NFS_Mounted = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fm_set_filetype(c.type);
        enter(kPage);
        xport_devB_change(c.dev);
        // Must follow the change of device, which puts that device's own last directory into
        // XportDirB and would overwrite a name set earlier.
        strcpy(XportDirB, c.dir);
        // A still with its key, or a clip with both its frames, takes a single row of list A.
        ASSERT_EQ(ListMaxA, 1);
        LS_SetFromN(1, 0, 1, 0);
        ASSERT_EQ(xport_export_sel(), 0);
        std::vector<std::string> got;
        for (const XferNode* n = FileXferList; n; n = n->next) {
            std::string s = n->source;
            const size_t z = s.find(".ZF2");  // the engine asks for the compressed still
            if (z != std::string::npos)
                s.replace(z, 4, ".ZFM");
            got.push_back(s + " > " + n->destination);
        }
        EXPECT_EQ(got, c.nodes);
        File_Reset();
        FileXferList = nullptr;
        BkgdFileTransfer_Set(0, 0);
    }
    // No switcher in the reference state: nothing is queued.
    fm_set_filetype(FMTYPE_STILL);
    enter(kPage);
    // The button table ends at a negative id. State 2 marks the reference switcher; lowering it to
    // 1 leaves the export without a source.
    for (RegionCell* c = RegionBtn[FM_GROUP].btn; c->id >= 0; ++c)
        if (c->state == 2)
            c->state = 1;
    LS_SetFromN(1, 0, 1, 0);
    EXPECT_EQ(xport_export_sel(), -1);
    EXPECT_EQ(FileXferList, nullptr);
}

TEST_F(ExternalFile, TheWorkFolderGoesWithoutFollowingALink)
{
    namespace fs = std::filesystem;
    const std::string work = PanelPath("/mnt/data/XPORT"), outside = PanelPath("/mnt/keep");
    fs::create_directories(work + "/SWR001D001");
    { FILE* f = fopen((work + "/SWR001D001/MOLD.FMEM_001.ZF2").c_str(), "w"); fclose(f); }
    EXPECT_EQ(xport_remove_workdir(), 0);
    EXPECT_FALSE(fs::exists(work));
    // XPORT as a link to a folder outside: the link goes, what it names stays.
    fs::create_directories(outside);
    { FILE* f = fopen((outside + "/precious").c_str(), "w"); fclose(f); }
    // Works only because the first removal has taken the real folder away; a link cannot be
    // created over an existing one.
    fs::create_directory_symlink(outside, work);
    EXPECT_EQ(xport_remove_workdir(), 0);
    // symlink_status looks at the link itself. A plain exists(work) would follow it and so could
    // not tell whether a link had been left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
    EXPECT_TRUE(fs::exists(outside + "/precious"));
    fs::remove_all(outside);
    // Nothing there is no fault.
    EXPECT_EQ(xport_remove_workdir(), 0);
}

TEST_F(ExternalFile, AllStaysInForceAndTheTypeButtonsSelectOnlyStillClipAndExtClip)
{
    Extended_Capacity = 1;
    fm_set_filetype(FMTYPE_ALL);
    enter(kPage);
    EXPECT_EQ(fm_filetype(), FMTYPE_ALL);
    EXPECT_EQ(FileTypeX, 100);
    // All can be in force on entry, but it cannot be chosen from the page.
    EXPECT_EQ(xport_filetype_sel(FMTYPE_ALL), -1);
    // Buttons are 69 wide steps from FileTypeX, so x = 179 + 10 - 10 + 10 = 189 falls in the
    // second one, Clip. Three steps on, 317 lies past the third button.
    touch(100 + 69 + 10, 90);
    EXPECT_EQ(fm_filetype(), FMTYPE_CLIP);
    touch(100 + 69 * 3 + 10, 90);  // where All would be: nothing
    EXPECT_EQ(fm_filetype(), FMTYPE_CLIP);
    EXPECT_EQ(xport_type_change(0), -1);
    // The pull-down counts from 1, so item 2 sets type 1 and item 0 is refused.
    EXPECT_EQ(xport_type_change(2), 0);
    EXPECT_EQ(XportType, 1);
    EXPECT_EQ(xport_devB_change(512), -1);
    EXPECT_EQ(xport_devB_change(1024), 0);
    EXPECT_EQ(XportDevB, FDEV_NETWORK);
    // Each device keeps its own last directory.
    DirListNetMax = 2;
    strcpy(DirListNet[1].name, "NEWS");
    EXPECT_EQ(xport_dirB_change(2), 0);
    EXPECT_STREQ(XportDirB_Net, "NEWS");
    EXPECT_EQ(xport_dirB_change(3), -1);
    EXPECT_EQ(xport_devB_change(768), 0);
    EXPECT_STREQ(XportDirB, "/(root)");
    EXPECT_EQ(xport_devB_change(1024), 0);
    EXPECT_STREQ(XportDirB, "NEWS");
}

TEST_F(ExternalFile, TheFirstGenerationHasNoFolderButtonAndTypeStill)
{
    SYS_FmemV6 = 0;
    // Type and folder are set to other values first, so the checks below show that entry itself
    // puts them back to Still and DEFAULT.
    fm_set_filetype(FMTYPE_CLIP);
    strcpy(FolA, "NEWS");
    enter(kPage);
    EXPECT_EQ(fm_filetype(), FMTYPE_STILL);
    EXPECT_STREQ(FolA, "DEFAULT");
    EXPECT_EQ(BT_GetVisible(4), BTE_CUTOFF);
    EXPECT_EQ(disabled(3), 1) << "the directory of list A";
    EXPECT_EQ(disabled(7), 0) << "Export";
}

// Dual-link operation of two switchers (or 1080p 3G) greys Export on entry; Import stays.
TEST_F(ExternalFile, DualLinkOperationGreysExportOnly)
{
    struct Case {
        int swrs;
        bool dual;
        int exportDisabled;
    } cases[] = {{2, true, 1}, {2, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        // Switcher count and link mode are set before entering, since the buttons are greyed on
        // entry. The last case shows that dual link with a single switcher leaves Export usable.
        devices(c.swrs, 0);
        dualLink(c.dual);
        enter(kPage);
        EXPECT_EQ(disabled(7), c.exportDisabled) << c.swrs << " switchers, dual link " << c.dual;
        EXPECT_EQ(disabled(8), 0) << "Import";
        dualLink(false);
    }
}

}  // namespace
