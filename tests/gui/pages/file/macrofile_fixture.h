#pragma once
// The Macro File Edit, Menu Macro, first-generation Frame Memory and File Name Data File pages in
// a started kw4: the File fixture with those pages, the macro editors they open and the Menu
// Macro Edit page installed, the editors' hand-over and the recorder's registers emptied before
// and after.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/category_edit.h"
#include "pages/file/edit.h"
#include "pages/file/fmem1.h"
#include "pages/file/macro_edit.h"
#include "pages/file/menu_macro.h"
#include "pages/groupcalls/macro_hooks.h"
#include "services/mmregs.h"
#include "pages/macros/mmrecord.h"
#include "pages/macros/pmacro.h"
#include "pages/opkit/pmr.h"
#include "services/fmmodel.h"
#include "util/alloc.h"

namespace macrofix {

using Lines = std::vector<std::string>;

inline std::vector<PageRecord> pageRows()
{
    std::vector<PageRecord> rows = filefix::fileRows();
    for (const PageRecord* g : {PageRows_FileEdit, PageRows_FileMacroEdit, PageRows_FileMenuMacro, PageRows_FileFmem1,
                                PageRows_FileFmem, PageRows_MacroOffline, PageRows_MacroOnline, PageRows_MenuMacroEdit})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            rows.push_back(*r);
    return rows;
}

constexpr PageId kMacroEdit = 0x71420001, kOnline = 0x71420002, kOffline = 0x71420003, kMenuMacro = 0x71440000,
                 kMenuMacroEdit = 0x71440001, kFmem = 0x71510100, kFmemEdit = 0x71510101, kFname = 0x71530000,
                 kFnameEdit = 0x71530001;

class MacroFilePages : public filefix::FilePages {
protected:
    std::vector<PageRecord> rows() override { return pageRows(); }
    void SetUp() override
    {
        FilePages::SetUp();
        handOverReset();
        MM_Register_Data_All_Clear();
        GL_MenuMacro_Edit = 0;
        GL_MenuMacro_Current_No = 0;
        SYS_FmemV6 = 0;
    }
    void TearDown() override
    {
        FilePages::TearDown();
        handOverReset();
        MM_Register_Data_All_Clear();
        GL_MenuMacro_Edit = 0;
        GL_MenuMacro_Current_No = 0;
        register_list1 = 1;
        FMCtrl_ResetMemory();
        SYS_FmemV6 = 0;
        memset(Fnamedata_name, 0, sizeof Fnamedata_name);
    }
    static void handOverReset()
    {
        MacroPages_Reset();
        GL_Macro_Online_TrueOrFalse = 0;
        GL_Macro_Online_EditModeEnable = 0;
        GL_Macro_Online_MacroRegNo = 0;
        GL_Macro_Offline_Store = 0;
        filemacro::StoreError_PaneID = 0;
        f_is_register = 0;
    }
    // A panel macro register of the cache (1-based).
    static void macro(int number, const char* name, int locked = 0) { reg(RegMacro[0][number - 1], name, locked); }
    // A menu macro register of the recorder (1-based) with one event of one command.
    static void menuMacro(int number, const char* name, int locked = 0)
    {
        mm_register_release(number - 1);
        MenuMacroEvent* ev = (MenuMacroEvent*)GDL_Calloc(1, sizeof *ev);
        const std::string cmd = "put Test@Menu" + std::to_string(number) + "#1\n";
        ev->text = (char*)GDL_Malloc(cmd.size() + 1);
        std::copy(cmd.c_str(), cmd.c_str() + cmd.size() + 1, ev->text);
        ev->length = uint16_t(cmd.size() + 1);
        ev->count = 1;
        reg_data[number - 1].first = ev;
        reg_data[number - 1].count = 1;
        reg_data[number - 1].lock = uint8_t(locked);
        snprintf(reg_data[number - 1].name, sizeof reg_data[number - 1].name, "%s", name);
    }
    // The File Edit page of a category with list C on dev (and directory dir).
    void open(PageId id, int dev = FDEV_REGISTER, const char* dir = "SYSTEM")
    {
        DevC = dev;
        snprintf(DevStrC, sizeof DevStrC, "%s", dev == FDEV_REGISTER ? "Register" : "HDD");
        snprintf(DirC, sizeof DirC, "%s", dir);
        snprintf(DirC_HDD, sizeof DirC_HDD, "%s", dir);
        enter(id);
    }
    static void foundC(const std::string& path, const char* date = "Dec.15.2026 09:32")
    {
        SendMessage(LMSG_FILESTATUS, FREQ_FIND, FileFindIDC, (MsgArg)path.c_str(), (MsgArg)date);
    }
    // The daemon's acknowledgement and result of a queued file line.
    static void answer(const std::string& line, unsigned job, const std::string& result)
    {
        const size_t sp = line.find(' '), hash = line.find('#'), at = line.find("#L");
        const std::string path = line.substr(sp + 1, hash - sp - 1);
        const unsigned label = unsigned(strtoul(line.c_str() + at + 2, nullptr, 10));
        tally(path.c_str(), ("L" + std::to_string(label) + "," + std::to_string(job)).c_str());
        const std::string status = path.substr(0, path.rfind('@')) + "@Status";
        tally(status.c_str(), (std::to_string(job) + "," + result).c_str());
    }
    std::string slurp(const std::string& boardPath)
    {
        std::ifstream in(h_.root().at(boardPath), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A macro edit file as the off-line editor leaves it after a store.
    void editFile(const std::string& text)
    {
        h_.root().mkdir(MacroEditDir);
        chmod(h_.root().at(MacroEditDir).c_str(), 0700);
        h_.root().write(MacroEditFile, text);
    }
    bool editFileThere()
    {
        struct stat st;
        return lstat(h_.root().at(MacroEditFile).c_str(), &st) == 0;
    }
    // Closes every pane, answering each with reason.
    void closePanes(int reason = 0)
    {
        for (int i = 0; i < 4 && Pane_GetActiveID(); i++) {
            const int id = Pane_GetActiveID();
            Pane_Quit(id);
            SendMessage(LMSG_PANEQUIT, id, reason, 0, 0);
            h_.pass(2);
        }
    }
};

}  // namespace macrofix
