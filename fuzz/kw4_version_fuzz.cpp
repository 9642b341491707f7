// kw4's version files as the version information reads them, below a scratch PANEL_ROOT: the
// version texts of a system tree (menu program, conversion tools, plug-in editor and its date,
// the kernel line) read for the running system, the recovery partition and the restore
// archives into buffers of any size, and the devices' version files fetched over the
// background transfer list and read back into the device records. Every text must end inside
// its buffer.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/version.h"
#include "base/device.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "services/filexfer.h"
#include "util/syspath.h"
#include "fuzz_check.h"
#include "fuzz_link.h"
#include "kw4_fuzz_start.h"

namespace {
void checkText(const char* buf, int size)
{
    check(memchr(buf, 0, (size_t)size) != nullptr);
}

void mkdirs(const std::string& board)
{
    std::string at;
    size_t from = 1;
    while (from <= board.size()) {
        size_t slash = board.find('/', from);
        if (slash == std::string::npos)
            slash = board.size();
        at = board.substr(0, slash);
        mkdir(PanelPath(at).c_str(), 0755);
        from = slash + 1;
    }
}

void write_board(const std::string& board, const uint8_t* data, size_t n)
{
    mkdirs(board.substr(0, board.rfind('/')));
    fuzz_write_file(PanelPath(board), data, n);
}

void remove_board(const std::string& board) { unlink(PanelPath(board).c_str()); }

const char* const kRoots[] = {"/", "/var/recovery/", "/var/tmp/", "/var/normal2/"};
const char* const kTreeFiles[] = {"usr/local/etc/VERSION", "usr/local/etc/VERSION_TQ",
                                  "usr/local/lib/qadrun/VERSION", "usr/local/lib/qadrun/DATE",
                                  "proc/version"};
enum { TREE_FILES = sizeof kTreeFiles / sizeof kTreeFiles[0] };

// Parts: kind % 5 the file of the tree, kind / 5 % 4 the tree. Then every tree read with
// buffer sizes from the first byte.
void system_trees(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const int small = 1 + data[0] % 80;
    size_t pos = 1;
    FuzzPart part;
    std::vector<std::string> written;
    while (fuzz_next_part(data, size, &pos, &part)) {
        const std::string board = std::string(kRoots[part.kind / TREE_FILES % 4]) + kTreeFiles[part.kind % TREE_FILES];
        write_board(board, part.bytes, part.size);
        written.push_back(board);
        // The date line as the texts shorten it, from the raw bytes.
        std::string date((const char*)part.bytes, part.size);
        date = date.substr(0, strnlen(date.c_str(), date.size()));
        std::vector<char> d(date.begin(), date.end());
        d.push_back(0);
        const size_t before = strlen(d.data());
        ShortenVersionDate(d.data());
        check(strlen(d.data()) <= before);
    }
    for (int size : {small, (int)MENU_DETAIL_SIZE}) {
        std::vector<char> menu(size), conv(size), editor(size);
        for (const char* root : kRoots) {
            std::fill(menu.begin(), menu.end(), 'x');
            std::fill(conv.begin(), conv.end(), 'x');
            std::fill(editor.begin(), editor.end(), 'x');
            currentinformation_recovery(root, menu.data(), conv.data(), editor.data(), size, size, size);
            checkText(menu.data(), size), checkText(conv.data(), size), checkText(editor.data(), size);
            currentinformation_restore(root, menu.data(), conv.data(), editor.data(), size, size, size);
            checkText(menu.data(), size), checkText(conv.data(), size), checkText(editor.data(), size);
            std::fill(menu.begin(), menu.end(), 'x');
            const int r = GetProcVersion(root, menu.data(), size);
            checkText(menu.data(), size);
            check(r == 0 || (r == -1 && menu[0] == 0));
        }
        std::fill(editor.begin(), editor.end(), 'x');
        currentinformation_pie(editor.data(), size);
        checkText(editor.data(), size);
    }
    for (const std::string& b : written)
        remove_board(b);
}

// The version fetch: my panel, switchers and effects units (names and ids from the input,
// kind 8 and 9 parts), their version files (kinds 0 to 7, by device in queue order) and each
// transfer's result (bit n of the first byte: transfer n failed).
void device_versions(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const unsigned failed = data[0];
    Device_Preset();
    SYS_SwrMax = 2;
    SYS_FxuMax = 2;
    strcpy(DEV_Swr[1].name, "SWR2"), strcpy(DEV_Swr[1].id, "SWR002D001");
    strcpy(DEV_Fxu[1].name, "FXU2"), strcpy(DEV_Fxu[1].id, "FXU002D001");
    std::vector<std::string> files(8);
    size_t pos = 1;
    FuzzPart part;
    int named = 0;
    while (fuzz_next_part(data, size, &pos, &part)) {
        const int k = part.kind % 10;
        if (k < 8) {
            files[k].assign((const char*)part.bytes, part.size);
        } else if (named < 4) {
            // A record's name or id as the device data left it: 16 bytes, ended or not.
            DeviceRecord& r = named < 2 ? DEV_Swr[1] : DEV_Fxu[1];
            char* field = k == 8 ? r.name : r.id;
            memset(field, 0, 16);
            memcpy(field, part.bytes, part.size < 16 ? part.size : 16);
            ++named;
        }
    }
    for (DeviceRecord* t : {DEV_Pnl, DEV_Swr, DEV_Fxu})
        for (int i = 0; i < 2; ++i)
            memset(t[i].version, 'v', sizeof t[i].version - 1), t[i].version[sizeof t[i].version - 1] = 0;
    mkdirs("/var/tmp/version2");
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    check(Get_DeviceVersion() == 0);
    unsigned job = 100;
    std::vector<std::pair<unsigned, bool>> jobs;
    int n = 0;
    for (std::string l : Net_PeekTextQueue()) {
        // "put File@Transfer@Transfer#L<label>,<source>,MYHOST:<destination>"
        const size_t hash = l.find("#L"), comma = l.find(',', hash), host = l.find(",MYHOST:");
        if (hash == std::string::npos || comma == std::string::npos || host == std::string::npos)
            continue;
        std::string destination = l.substr(host + 8);
        while (!destination.empty() && destination.back() == '\n')
            destination.pop_back();
        const std::string& content = files[n % files.size()];
        write_board(destination, (const uint8_t*)content.data(), content.size());
        const std::string label = l.substr(hash + 2, comma - hash - 2);
        const std::string value = "L" + label + "," + std::to_string(job);
        FileProc(MSG_TALLY, (MsgArg) "File@Transfer@Transfer", (MsgArg)value.c_str(), 0, 0);
        jobs.push_back({job++, ((failed >> n) & 1) != 0});
        ++n;
    }
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    for (const auto& j : jobs) {
        const std::string value = std::to_string(j.first) + (j.second ? ",NG(no file)" : ",OK");
        FileProc(MSG_TALLY, (MsgArg) "File@Transfer@Status", (MsgArg)value.c_str(), 0, 0);
    }
    for (DeviceRecord* t : {DEV_Pnl, DEV_Swr, DEV_Fxu})
        for (int i = 0; i < DEV_MAX; ++i) {
            check(memchr(t[i].version, 0, sizeof t[i].version) != nullptr);
            check(memchr(t[i].name, 0, sizeof t[i].name) != nullptr || i == 1);
        }
    File_Reset();
    check(DeviceVersion_Running() == 0);
    Net_TestReset();
    Net_TestSetAutoConnect(false);
}
}  // namespace

// Input: [family][bytes]; family even the system trees, odd the devices' version files. Parts
// as fuzz_next_part reads them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-version-fuzz");
        GL_TempFile[0] = 0;  // no date script: nothing is run
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    if (data[0] & 1)
        device_versions(data + 1, size - 1);
    else
        system_trees(data + 1, size - 1);
    return 0;
}
