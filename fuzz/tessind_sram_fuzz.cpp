// The panel's set-up memory image as the daemon builds it from its caches and the work hosts
// file, and as it takes the panel's answers back: the system image's host table (the hosts
// round trip), its settings and the operation image, below a scratch PANEL_ROOT. Nothing may
// read or write outside the image or a message, every host record's texts end inside their
// fields, and no host of the work file that the panel's table cannot hold is ever dropped from
// the file, whatever the panel answers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/syspath.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_setupimage.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/setupcache.h"
#include "fuzz_check.h"
#include "tessind_fuzz_start.h"

namespace {
uint8_t gMsg[BRIDGE_MSG_MAX + 0x200];

// One panel answer of the set-up memory (aid 18) at the combined offset, as the bridge takes it.
void answer(int offset, const uint8_t* bytes, size_t size)
{
    memset(gMsg, 0, sizeof gMsg);
    gMsg[1] = 4;
    gMsg[2] = (uint8_t)((8 + size) >> 8);
    gMsg[3] = (uint8_t)(8 + size);
    gMsg[5] = 18;
    gMsg[8] = (uint8_t)(offset >> 8);
    gMsg[9] = (uint8_t)offset;
    gMsg[10] = (uint8_t)(size >> 8);
    gMsg[11] = (uint8_t)size;
    memcpy(gMsg + 12, bytes, size);
    // What follows the message is not the message's: a decoder must not read it as a value.
    memset(gMsg + 12 + size, 0xA5, sizeof gMsg - 12 - size);
    panel_bridgefunc_bufaccess(WR_DATA, gMsg);
}

using Host = std::array<uint8_t, 4>;

// The hosts of the work file, and those of them the panel's table cannot hold (as the table
// is built from it).
void file_hosts(std::set<Host>* all, std::set<Host>* others)
{
    PanelHostTable table;
    table.lan = pnl_read_ctrllanid();
    hostfile_each_line("fuzz", [&](const char* line) {
        HostInfo_t h;
        Host e;
        if (hostfile_parse_line(line + strspn(line, " \t"), 0, &h, "fuzz", e.data()) != 1)
            return;
        all->insert(e);
        if (table.take(e.data()))
            others->insert(e);
    });
}
}  // namespace

// Input: [mode][work file length][work file bytes][answers...], each answer [offset high]
// [offset low][size][size bytes]. Mode bit 0: the system image is first built from the caches
// and the work file, sent, and echoed whole by the panel; bit 1: the panel's address is
// 255.255 (none yet) in place of 10.1; bit 2: the answers' offsets are the operation image's.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-sram-fuzz");
        tessind_fuzz_start();
        return true;
    }();
    (void)ready;
    if (size < 2)
        return 0;
    const int mode = data[0];
    size_t n = data[1];
    data += 2;
    size -= 2;
    if (n > size)
        n = size;
    initial_panel_sendqueue();
    sendpace_reset();
    subscribe_clear_all();
    pnl_mirror_clear();
    panel_core_items_init();
    menu_encdec_init();
    pnl_setupmem_install();
    panel_caches_clear();
    procstatus_pnl = 129;
    SramSysHostEcho.awaited = 0;
    const uint8_t a = mode & 2 ? 255 : 10, b = mode & 2 ? 255 : 1;
    uint8_t address[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 9, a, b, 0, 1};
    panel_bridgefunc_bufaccess(WR_DATA, address);
    fuzz_write_file(ifd_path(InitInfo.HostFileWorkPath), data, n);
    data += n;
    size -= n;
    std::set<Host> before, kept;
    file_hosts(&before, &kept);

    if (mode & 1) {
        pnl_update_sramsysdata(1);
        uint8_t image[SRAM_SYS_SIZE];
        memcpy(image, SRAMSetupSysData, sizeof image);
        for (int at = 0; at < SRAM_SYS_SIZE; at += SRAM_BLOCK)
            answer(at, image + at, SRAM_BLOCK);
    }
    const int base = mode & 4 ? SRAM_SYS_SIZE : 0;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const int offset = base + (data[pos] << 8 | data[pos + 1]);
        size_t len = data[pos + 2];
        pos += 3;
        if (len > size - pos)
            len = size - pos;
        answer(offset, data + pos, len);
        pos += len;
    }

    std::set<Host> after, unused;
    file_hosts(&after, &unused);
    for (const auto& e : kept)
        check(after.count(e) == 1);
    // The panel's echo of what it was sent, and nothing else: every host stays on file.
    if ((mode & 1) && size < 3)
        check(after == before);
    for (ConfQueue_t* q = NetConf; q; q = q->next) {
        const HostInfo_t* h = static_cast<const HostInfo_t*>(q->data);
        check(h != nullptr);
        for (const char* t : {h->deviceid, h->hostname, h->cip, h->dip, h->extra})
            check(memchr(t, 0, 16) != nullptr);
    }
    read_tallydata();
    initial_panel_sendqueue();
    netconf_clear();
    return 0;
}
