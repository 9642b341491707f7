// The hosts file and the work hosts file as the daemon reads them, below a scratch PANEL_ROOT:
// the work file read into the host list by a client's read of the Network Config list, or the
// hosts file first copied over it by a Clear; then the tally pass that sends the list. Every
// record's texts must end inside their fields.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/syspath.h"
#include "menus/syspnl/hosts.h"
#include "fuzz_check.h"
#include "tessind_fuzz_start.h"

namespace {
void write_board_file(const char* board, const uint8_t* data, size_t n)
{
    fuzz_write_file(ifd_path(board), data, n);
}
}  // namespace

// Input: [mode][file bytes]. Mode bit 0: the bytes are the hosts file (copied over the work file
// by a Clear), else the work file itself; bit 1: the list is read a second time (the list the
// clients hold is sent again).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-hosts-fuzz");
        const std::string& root = fuzz_scratch_root_path();
        for (const char* d : {"/usr", "/usr/local", "/usr/local/etc", "/usr/local/etc/menuconfig"})
            mkdir((root + d).c_str(), 0755);
        tessind_fuzz_start();
        procstatus_pnl = 129;
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    const int mode = data[0];
    ++data;
    --size;
    if (mode & 1) {
        write_board_file(InitInfo.HostFilePath, data, size);
        process_client_command("put Engineering Setup@System@Network Config@Clear", 1);
    } else {
        write_board_file(InitInfo.HostFileWorkPath, data, size);
    }
    process_client_command("add Engineering Setup@System@Network Config@List", 1);
    if (mode & 2)
        process_client_command("read Engineering Setup@System@Network Config@List", 2);
    for (ConfQueue_t* n = NetConf; n; n = n->next) {
        const HostInfo_t* h = static_cast<const HostInfo_t*>(n->data);
        check(h != nullptr);
        for (const char* t : {h->deviceid, h->hostname, h->cip, h->dip, h->extra})
            check(memchr(t, 0, 16) != nullptr);
        check(h->pid == 3 || h->pid == 4 || h->pid == 8);
    }
    read_tallydata();
    send_client_command(&sock_set);
    process_client_command("remove Engineering Setup@System@Network Config@List", 1);
    remove_all_client_sendqueue(1);
    remove_all_client_sendqueue(2);
    subscribe_forget_client(1);
    subscribe_forget_client(2);
    netconf_clear();
    return 0;
}
