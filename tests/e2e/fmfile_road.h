#pragma once
// The frame-memory file pages on the real road: kw4 with the daemon, procsim and the file-access
// helper's stand-in. The model comes from procsim (stills LOGO, BARS and the pair PAIR1 in the
// default folder, CREDITS in FOLDER2), whose packed stills lie on the switcher's host; SHOW1 is
// an empty directory of the data disk. For *_ports_test.cpp files only.
#include <dirent.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window_internal.h"
#include "e2e/road_fixture.h"
#include "gui/pages/register_pages.h"
#include "pages/file/all.h"
#include "pages/file/all_fmem.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/fm_lists.h"
#include "pages/file/fm_names.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "support/procs.h"
#include "pages/pagegroups.h"

namespace fmroad {

using road::sentText;

const std::string kShow = "/mnt/data/user/root/SHOW1/";

class FmFileRoad : public road::RoadTest {
protected:
    void SetUp() override
    {
        TestRoot& root = h_.root();
        root.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
        root.mkdir("/var/tmp");
        root.mkdir("/mnt/usb");
        root.mkdir(kShow);
        // The switcher's packed stills of procsim's registers 0, 1, 5, 6 and 130.
        for (auto [n, text] : std::vector<std::pair<int, std::string>>{
                 {1, "logo"}, {2, "bars"}, {6, "pair main"}, {7, "pair key"}, {131, "credits"}}) {
            char name[64];
            snprintf(name, sizeof name, "/.hosts/SWR001D001/FMEM_%03d.ZF2", n);
            root.write(name, text);
        }
        File_Reset();
        FileList_Reset();
        All_Reset();
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_File, PageRows_FileAll, PageRows_FileFmem})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        // The daemon at its trace level: the tests read the lines it received in its log.
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, {}, "LogInitLevel=0\n"));
        strcpy(GL_RegistDataPath, "/mnt/data/");
        SYS_FmemAncillary = 0;
        Net_SendCommand("put Info@Status Report#true");
        Net_SendCommand("add 16@Frame Mem@Status@Max Register");
        for (int b = 0; b <= 2; ++b)
            Net_SendCommandFormat("add 16@Frame Mem@Status@Register Status@%d", b);
        for (int b = 0; b <= 2; ++b)
            Net_SendCommandFormat("add 16@Frame Mem@Status@Folder Status@%d", b);
        Net_SendCommand("add 16@Frame Mem@Status@Folder Name Sense");
        ASSERT_NO_FATAL_FAILURE(readSecondGeneration());
        selectFmGroup();
    }
    void TearDown() override
    {
        road::RoadTest::TearDown();
        FmList_Reset();
        File_Reset();
        FileList_Reset();
        All_Reset();
        FMCtrl_ThumbReset();
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        SYS_FmemV6 = 0;
    }
    // My switcher (SWR1, SWR001D001 in procsim's network list) selected in the frame-memory
    // region group.
    static void selectFmGroup()
    {
        PaneRegion_InitID(FM_GROUP);
        regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
    }
    std::string logPath() { return h_.root().at("/var/log2/Tessind.log"); }
    std::string log() { return ReadRotatedLog(logPath()); }
    std::string file(const std::string& p) { return ReadFile(h_.root().at(p)); }
    // What a transfer that did not end left behind: the files of folder dir, kw4's queues and
    // the daemon log's last lines (for a failure's message).
    std::string transferState(const std::string& dir)
    {
        std::string out = "files in " + dir + ":";
        if (DIR* d = opendir(h_.root().at(dir).c_str())) {
            while (const dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    out += std::string(" ") + e->d_name;
            closedir(d);
        }
        out += "\nkw4: transfer list " + std::string(FileXferList ? "held" : "empty") + ", file queue " +
               std::to_string(File_QueueCount()) + ", background transfer " +
               std::to_string(BkgdFileTransfer_Check(0)) + "\nthe daemon's last log lines:\n";
        // The last 40 lines but the loop's own of each VD and link.
        const std::string l = log();
        std::vector<std::string> kept;
        for (size_t end = l.size(); end > 0 && kept.size() < 40;) {
            const size_t at = l.rfind('\n', end - 1);
            const size_t from = at == std::string::npos ? 0 : at + 1;
            const std::string line = l.substr(from, end - from);
            if (line.find("panel_dec_vd") == std::string::npos &&
                line.find("treat_connect_request") == std::string::npos && !line.empty())
                kept.push_back(line);
            end = at == std::string::npos ? 0 : at;
        }
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            out += *it + "\n";
        return out;
    }
    bool idle(int ms = kEventWaitMs)
    {
        return pump([] { return FileXferList == nullptr && File_QueueCount() == 0 && AllLoadCount == 0 &&
                                AllLoad_DelTimeout == 0 && !AllGettingFolderList; },
                    ms);
    }
    static bool stored(const char* name) { return FMCtrl2_ExistRegName(name) != 0; }
    void arrow(int from, int to, int* pane)
    {
        DevA = from, DevB = to;
        strcpy(DirA, "SHOW1");
        strcpy(DirB, "SHOW1");
        ASSERT_EQ(CreatePage(win_field_page_id("7161")), 0);
        ASSERT_EQ(Page->id, 0x71610000u);
        if (!FMEM_SelectOnOff)
            regpages::btn(ALL_CMD "Category@FRAMEMEM");
        regpages::btn(ALL_CMD "L to R");
        ASSERT_TRUE(pump([&] { return *pane != 0; }));
        const int id = *pane;
        Pane_Quit(id);
        SendMessage(LMSG_PANEQUIT, id, 1, 0, 0);
    }
};

}  // namespace fmroad
