// The register data files the File pages list, as the pages read them: a category File page
// (Setup ... Macro Attachment) opened with its lists on the register side or a disk device,
// the register cache's list lines (register names, existence, locks) filling and changing the
// register side, the find results of a disk list (register data file names) and the directory
// listings of the device, both answered through the file engine, directory changes to a
// listed directory, and the frame-memory file lists' find results merged into their entries,
// type lists and rows. The text link stays down, so every request line stays queued for the
// target to answer. Every row and cell text stays terminated, every cell name may stand in a
// path, and every count stays inside its table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/file/category.h"
#include "pages/file/file_hooks.h"
#include "pages/file/filelist.h"
#include "pages/file/filenames.h"
#include "pages/file/fm_lists.h"
#include "pages/pagegroups.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "widgets/pc.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
// The page procedure of the category page on screen, which the messages reach as the page
// manager would hand them to its objects.
const ProcDef* gPage = nullptr;

int toPage(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d)
{
    if (gPage && (type == LMSG_REGISTER || type == LMSG_FILESTATUS || type == LMSG_PANEREGION))
        gPage->proc(type, a, b, c, d);
    return 0;
}

// The PC slot of a category page's row.
const ProcDef* pageProc(const PageRecord& row)
{
    for (const ObjectSlot& s : row.slots)
        if (s.type == OBJ_PC)
            return static_cast<const ProcDef*>(s.definition);
    return nullptr;
}

void quiet()
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
}

struct Job {
    std::string status;  // the status path of the request's group
    unsigned job;
};

void reply(const std::string& path, const std::string& value)
{
    FileProc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
}

// Acknowledges every queued request (finds, directory listings) with a job id of its own.
void acknowledge(std::vector<Job>* jobs, unsigned* next)
{
    for (const std::string& l : Net_PeekTextQueue()) {
        const size_t sp = l.find(' '), hash = l.find("#L");
        if (sp == std::string::npos || hash == std::string::npos || hash < sp)
            continue;
        const std::string path = l.substr(sp + 1, hash - sp - 1);
        const unsigned label = (unsigned)strtoul(l.c_str() + hash + 2, nullptr, 10);
        jobs->push_back({path.substr(0, path.rfind('@')) + "@Status", (*next)++});
        reply(path, "L" + std::to_string(label) + "," + std::to_string(jobs->back().job));
    }
    quiet();
}

void endJobs(std::vector<Job>* jobs)
{
    for (const Job& j : *jobs)
        reply(j.status, std::to_string(j.job) + ",OK");
    jobs->clear();
}

const char* const kLists[] = {
    "Effect@Effect@Attribute@List@M/E-1", "Effect@Effect@Attribute@List@P/P Sub",
    "Effect@Effect@Attribute@List@FXU1", "Effect@Effect@Attribute@List@FXU6",
    "Effect@Effect@Attribute@List@Dev1", "Effect@Effect@Attribute@List@P-Bus",
    "Effect@Effect@Attribute@List@MACRO", "Snapshot@Snapshot@Attribute@M/E-1@List",
    "Snapshot@Snapshot@Attribute@RTR@List", "Snapshot@Wipe Snapshot@M/E-2@List",
    "Snapshot@FXU Snapshot@P/P@List", "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List",
    "Shotbox@Register@Store/Recall@List", "Macro@Register@List",
};
enum { LISTS = sizeof kLists / sizeof kLists[0] };

// A register list line: the text's path before its first '#' (or, without one, a path of the
// table) and the value after it.
void registerLine(unsigned pick, const std::string& text)
{
    const size_t hash = text.find('#');
    const std::string path = hash == std::string::npos ? kLists[pick % LISTS] : text.substr(0, hash);
    const std::string value = hash == std::string::npos ? text : text.substr(hash + 1);
    RegisterProc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
}

void checkList(int n)
{
    const FileListRow* rows = FileList_Rows(n);
    for (int r = 0; r < FILE_LIST_ROWS; ++r) {
        const FileListRow& row = rows[r];
        terminated(row.name), terminated(row.date);
        int cells = 0;
        for (const FileListCell* c = row.cells; c; c = c->next, ++cells) {
            check(cells < 4096);
            terminated(c->name), terminated(c->date);
            check(FileName_ComponentOk(c->name, 1));
            check(c->hidden == 0 || c->hidden == 1);
            check(c->shadowed == 0 || c->shadowed == 1);
        }
        check(existnum(&row) <= cells);
    }
}

void checkDirs()
{
    const struct {
        const DirListEntry* e;
        int count, max;
    } lists[] = {{DirListHDD, DirListHDDMax, DIRLIST_HDD_MAX}, {DirListMC, DirListMCMax, DIRLIST_MC_MAX},
                 {DirListNet, DirListNetMax, DIRLIST_NET_MAX}, {FolderList, FolderListMax, FOLDER_LIST_MAX}};
    for (const auto& l : lists) {
        check(l.count >= 0 && l.count <= l.max);
        for (int i = 0; i < l.count; ++i) {
            terminated(l.e[i].name), terminated(l.e[i].date);
            check(FileName_ComponentOk(l.e[i].name));
        }
    }
    for (const char* d : {DirA, DirB, DirC, DirA_HDD, DirB_HDD, DirA_MC, DirB_MC, DirA_Net, DirB_Net})
        check(memchr(d, 0, 16) != nullptr && FileName_ComponentOk(d));
}

void checkFm(int k)
{
    const FmList& l = fm_list(k);
    for (const FmFileEntry& e : l.base) {
        terminated(e.name), terminated(e.date);
        if (e.second)
            terminated(e.second->name), terminated(e.second->date);
    }
    check(l.rows.size() <= FILE_LIST_ROWS);
    for (const FmRow& r : l.rows) {
        terminated(r.name), terminated(r.date);
        for (const FmCell& c : r.cells)
            terminated(c.info.name), terminated(c.date);
        check(fm_existnum(r) <= (int)r.cells.size());
    }
}

void reset()
{
    gPage = nullptr;
    File_Reset();
    FileList_Reset();
    Register_FreeAll();
    Register_StatusReport(0);
    for (int k = 0; k <= FM_FIND_LIST; ++k)
        fm_list_clear(k);
    fm_set_filetype(FMTYPE_STILL);
    quiet();
}

// My panel PNL001D001, switchers SWR001D001 .. and effects units FXU001D001 .., as the register
// data file names expect them.
void devices(int swr, int fxu, bool dual)
{
    Device_Preset();
    SYS_PnlMax = SYS_MyPnlMax = 1;
    auto mine = [](DeviceRecord* all, DeviceRecord** my, int i, const char* kind) {
        snprintf(all[i].name, sizeof all[i].name, "%s%d", kind, i + 1);
        snprintf(all[i].id, sizeof all[i].id, "%s00%dD00%d", kind, i + 1, i + 1);
        my[i] = &all[i];
    };
    mine(DEV_Pnl, DEV_MyPnl, 0, "PNL");
    SYS_SwrMax = SYS_MySwrMax = swr;
    for (int i = 0; i < swr; ++i)
        mine(DEV_Swr, DEV_MySwr, i, "SWR");
    SYS_FxuMax = SYS_MyFxuMax = fxu;
    for (int i = 0; i < fxu; ++i)
        mine(DEV_Fxu, DEV_MyFxu, i, "FXU");
    SYS_MyFxu1 = fxu > 0 ? 0 : -1;
    SYS_MyFxu2 = fxu > 1 ? 1 : -1;
    SYS_MyFxu1S = fxu > 2 ? 2 : -1;
    SYS_MyFxu2S = fxu > 3 ? 3 : -1;
    DEV_MySwr[0]->function[26] = dual ? 1 : 0;
}

// The lines of the input, one a line.
std::vector<std::string> lines(const uint8_t* data, size_t size)
{
    std::vector<std::string> out;
    const std::string text((const char*)data, size);
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos)
            nl = text.size();
        out.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return out;
}
}  // namespace

// Input: [page][devices][flags] then lines. Page: the category page (0 to 15 in the File
// group's order; bit 4 its File Edit page, list C). Devices: bits 0-1 list A's, bits 2-3 list
// B's (Register, HDD, Memory Card, Network). Flags: bit 0 the power-on auto load, bit 1 dual
// link, bit 2 effects-unit model 5, bits 3-4 switchers less one, bits 5-7 effects units.
// A line: its first byte picks what the rest is (its low two bits) and where it goes:
//   0 a register list line ("path#value" or, without "#", the value of a list of the table);
//   1 a reply to the pending request the byte's upper bits pick: a found file or a listed
//     directory ("path,date"), or with the bytes "." the end of that request;
//   2 a directory change of list A or B to the listed directory the next byte picks;
//   3 a frame-memory find result ("path,date") into list (byte >> 2) % 4.
// A line of the single byte 0xFF ends every pending request and reopens the page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-filelists-fuzz");
        Dispatch_AddReceiver({"file page", DISPATCH_OBSERVE, toPage, 0});
        strcpy(GL_RegistDataPath, "/mnt/data/");
        strcpy(GL_ImportDataPath, "/mnt/usb/usb1/");
        return true;
    }();
    (void)ready;
    if (size < 3)
        return 0;
    reset();
    const int flags = data[2];
    devices(1 + (flags >> 3 & 3), flags >> 5 & 7 ? 1 + (flags >> 5 & 3) : 0, flags & 2);
    GL_AutoLoad = flags & 1;
    GL_FxuModel[0] = flags & 4 ? 5 : 0;
    memset(GL_FileLock, 0, sizeof GL_FileLock);
    const PageRecord& row = PageRows_File[data[0] % 16];
    const bool edit = data[0] & 0x10;
    GL_NowPage = edit ? row.id | 1 : row.id;
    DevA = data[1] & 3;
    DevB = data[1] >> 2 & 3;
    DevC = edit ? DevA : 0;
    const ProcDef* page = pageProc(row);
    check(page && page->create && page->proc);
    const std::vector<std::string> all = lines(data + 3, size - 3);
    // The cache lines before the first reply fill the register side as the page opens.
    size_t first = 0;
    while (first < all.size() && !all[first].empty() && (all[first][0] & 3) == 0) {
        registerLine((unsigned char)all[first][0] >> 2, all[first].substr(1));
        ++first;
    }
    gPage = page;
    page->create(1);
    if (edit)
        list_init(2);
    std::vector<Job> jobs;
    unsigned next = 100;
    acknowledge(&jobs, &next);
    for (size_t i = first; i < all.size(); ++i) {
        const std::string& line = all[i];
        if (line.empty())
            continue;
        const unsigned pick = (unsigned char)line[0] >> 2;
        const std::string rest = line.substr(1);
        if (line.size() == 1 && (unsigned char)line[0] == 0xFF) {
            endJobs(&jobs);
            page->create(0);
            page->create(1);
            acknowledge(&jobs, &next);
            continue;
        }
        switch (line[0] & 3) {
        case 0: registerLine(pick, rest); break;
        case 1:
            if (!jobs.empty()) {
                const Job& j = jobs[pick % jobs.size()];
                reply(j.status, std::to_string(j.job) + "," + (rest == "." ? "OK" : rest));
            }
            break;
        case 2: {
            const int list = pick & 1;
            const int id = rest.empty() ? 1 : (unsigned char)rest[0];
            if ((list == 0 ? dual_dirA_change(id) : dual_dirB_change(id)) == 0)
                list_init(list);
            acknowledge(&jobs, &next);
            break;
        }
        default: fm_find_tly(rest.c_str(), "Dec.15.2026 09:32", pick % 4); break;
        }
        checkDirs();
    }
    endJobs(&jobs);
    for (int n = 0; n < 3; ++n) {
        list_setalldata(n);
        checkList(n);
    }
    for (int k = 0; k <= FM_FIND_LIST; ++k) {
        fm_find_end_tly(k);
        for (int t = 0; t < FMTYPE_COUNT; ++t) {
            fm_set_filetype(t);
            fm_type_change(k);
            checkFm(k);
        }
    }
    checkDirs();
    page->create(0);
    reset();
    return 0;
}
