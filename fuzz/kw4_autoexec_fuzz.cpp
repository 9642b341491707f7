// The Auto Execute file as the page reads it, below a scratch PANEL_ROOT: autoexec.txt on the
// import medium loaded into the list, then a few entries sent. Every entry is a command that
// fits one line of the daemon link without a control character, with two decimal waits in
// order; the count stays inside the table, and every line sent is one line.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/globals.h"
#include "base/netlink.h"
#include "pages/diag/autoexec.h"
#include "util/syspath.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
const char kMedium[] = "/mnt/usb/usb1";

bool start()
{
    kw4_fuzz_start("kw4_autoexec_fuzz");
    for (const char* d : {"/mnt", "/mnt/usb", kMedium})
        mkdir(PanelPath(d).c_str(), 0755);
    snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", kMedium);
    return true;
}

void checkEntry(const Menu5555Entry& e)
{
    terminated(e.line);
    terminated(e.wait1_s);
    terminated(e.wait2_s);
    const size_t n = strlen(e.line);
    check(n + strlen("raw \n") <= NET_LINE_MAX);
    for (size_t i = 0; i < n; ++i)
        check((unsigned char)e.line[i] >= 0x20 && (unsigned char)e.line[i] != 0x7F);
    check(e.wait1 >= 0 && e.wait1 <= e.wait2 && e.wait2 <= 9999999);
    check(std::to_string(e.wait1) == e.wait1_s && std::to_string(e.wait2) == e.wait2_s);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = start();
    (void)started;
    fuzz_write_file(PanelPath(std::string(kMedium) + "/autoexec.txt"), data, size);
    AutoExec_Reset();
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    const int n = menu5555_listinit();
    check(n == Menu5555_Max && n >= 0 && n <= MENU5555_MAX);
    for (int i = 0; i < n; ++i)
        checkEntry(Menu5555[i]);
    if (n > 0) {
        check(menu5555_start() == 0);
        for (int i = 0; i < n && i < 4; ++i) {
            check(menu5555_exec() == 0);
            check(Menu5555_WaitCounter >= Menu5555[i].wait1 && Menu5555_WaitCounter <= Menu5555[i].wait2);
        }
        for (const std::string& l : Net_PeekTextQueue()) {
            check(l.rfind("raw ", 0) == 0);
            const size_t nl = l.find('\n');
            check(nl == std::string::npos || nl + 1 == l.size());
        }
    } else {
        check(menu5555_start() == -1);
    }
    menu5555_stop();
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    return 0;
}
