#pragma once
// The File pages in a started kw4: the group's rows installed, my panel, switchers and FXUs
// laid out as the register data file names expect them, the register cache and the File lists
// emptied before and after, and the text link down so that the engine's lines stay queued.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "app/status.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "gui/pages/register_pages.h"
#include "gui/page_fixture.h"
#include "pages/file/category.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"

namespace filefix {

inline std::vector<PageRecord> fileRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* r = PageRows_File; r->id != PAGE_END; ++r)
        rows.push_back(*r);
    return rows;
}

// A record of one of my devices.
inline void myDevice(DeviceRecord* all, DeviceRecord** mine, int i, const char* name, const char* id, int model = 0)
{
    strcpy(all[i].name, name);
    strcpy(all[i].id, id);
    all[i].model_type = model;
    mine[i] = &all[i];
}

class FilePages : public pagefix::PageFixture {
protected:
    // The rows installed; a test may add the pages of another group.
    virtual std::vector<PageRecord> rows() { return fileRows(); }
    void SetUp() override
    {
        install(rows());
        kept_.reset(new regpages::RegionRowsKept({0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 16, 19, 20, 21, 22, 28, 29, 30, 31, 35,
                                                 36, 37, 38}));
        keep(GL_FxuModel[0], GL_AutoLoad, GL_FileLock, GL_RegistDataPath, GL_ImportDataPath);
        for (int& lock : GL_FileLock)
            lock = 0;
        GL_FxuModel[0] = 0;
        GL_AutoLoad = 0;
        strcpy(GL_RegistDataPath, "/mnt/data/");
        strcpy(GL_ImportDataPath, "/mnt/usb/usb1/");
        devices(1, 1);
        reset();
        Net_TestReset();
        Net_TestSetAutoConnect(false);
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageObjectTest::TearDown();
        reset();
        Device_Preset();
        kept_.reset();
        given_.restore();
        Net_TestReset();
    }
    static void reset()
    {
        File_Reset();
        FileXferList = nullptr;
        FileList_Reset();
        Register_FreeAll();
        Register_StatusReport(0);
        BkgdFileTransfer_Set(0, 0);
        Err_Clear();
    }
    // My panel PNL001D001, switchers SWR001D001 .. and FXUs FXU001D001 ..; the first FXU is
    // the first slot, a second one the second slot.
    static void devices(int swr, int fxu, int model = 0)
    {
        Device_Preset();
        SYS_PnlMax = SYS_MyPnlMax = 1;
        myDevice(DEV_Pnl, DEV_MyPnl, 0, "PNL1", "PNL001D001");
        SYS_SwrMax = SYS_MySwrMax = swr;
        for (int i = 0; i < swr; i++) {
            char name[32], id[32];
            snprintf(name, sizeof name, "SWR%d", i + 1);
            snprintf(id, sizeof id, "SWR00%dD00%d", i + 1, i + 1);
            myDevice(DEV_Swr, DEV_MySwr, i, name, id, model);
        }
        SYS_FxuMax = SYS_MyFxuMax = fxu;
        for (int i = 0; i < fxu; i++) {
            char name[32], id[32];
            snprintf(name, sizeof name, "FXU%d", i + 1);
            snprintf(id, sizeof id, "FXU00%dD00%d", i + 1, i + 1);
            myDevice(DEV_Fxu, DEV_MyFxu, i, name, id);
        }
        SYS_MyFxu1 = fxu > 0 ? 0 : -1;
        SYS_MyFxu2 = fxu > 1 ? 1 : -1;
        SYS_MyFxu1S = fxu > 2 ? 2 : -1;
        SYS_MyFxu2S = fxu > 3 ? 3 : -1;
    }
    static void dualLink(bool on)
    {
        if (DEV_MySwr[0])
            DEV_MySwr[0]->function[26] = on ? 1 : 0;
    }
    // An effect, snapshot ... register of the cache.
    static void reg(RegisterEntry& e, const char* name, int locked = 0)
    {
        e.exists = 1;
        e.locked = locked;
        snprintf(e.name, sizeof e.name, "%s", name);
    }
    // The cells of a row as "main/sub/device name" texts; hidden cells end in "-".
    static std::vector<std::string> cells(const FileListRow* rows, int row)
    {
        std::vector<std::string> out;
        for (const FileListCell* c = rows[row].cells; c; c = c->next) {
            char t[64];
            snprintf(t, sizeof t, "%d/%d/%d %s%s%s", c->main, c->sub, c->device, c->name, c->hidden ? "-" : "",
                     c->shadowed ? "~" : "");
            out.push_back(t);
        }
        return out;
    }
    // A find result of list n as its find label delivers it.
    static void found(int n, const std::string& path, const char* date = "Dec.15.2026 09:32")
    {
        const int label = n == 0 ? FileFindIDA : FileFindIDB;
        SendMessage(LMSG_FILESTATUS, FREQ_FIND, label, (MsgArg)path.c_str(), (MsgArg)date);
    }
    static std::vector<std::string> lines(const std::string& marker) { return wfix::queued(marker); }
    static int disabled(int id)
    {
        const ButtonRecord* b = FindButton(id);
        return b ? BT_GetVisible(id) == BTE_DISABLED : -1;
    }
    static std::string hdd(const std::string& rest) { return std::string("MYHOST:/mnt/data/user/root/") + rest; }

    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

}  // namespace filefix
