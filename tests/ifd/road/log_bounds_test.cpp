// The daemon's lines that come once a pass or once an item of a page (short writes on a link, a
// panel's illegal names and offsets): each is written up to its bound in a period, then counted
// in one line, driven through the code that logs it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "../bridge/pnl_setup_support.h"
#include "bridge/pnl_bridge.h"
#include "core/daemon.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/wiring.h"
#include "menus/fxupnl/pnl_setupimage.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/syspnl/setupcache.h"
#include "ifd/core/log_fixture.h"

namespace {
class LogBounds : public DaemonLogTest {
protected:
    void SetUp() override
    {
        DaemonLogTest::SetUp();
        panel_core_items_init();
        menu_encdec_init();
        sockset_clear(&sock_set, "");
        initial_panel_sendqueue();
        sendpace_reset();
        sendpace_set_budget(256);
        ifd_install_hooks();
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, peer), 0);
        sock_set.panel_fd = peer[0];
        procstatus_pnl = 129;
        Pnl2ndboot = 0;
    }
    void TearDown() override
    {
        initial_panel_sendqueue();
        sendpace_reset();
        close(peer[0]);
        close(peer[1]);
        sockset_clear(&sock_set, "");
        panel_core_items_init();
        DaemonLogTest::TearDown();
    }
    // A message longer than a pass's budget on the panel link: its first pass ends in a short
    // write, the next one sends the rest.
    void shortWrite()
    {
        std::vector<uint8_t> v(2 + 298, 0x55);
        v[0] = (uint8_t)(298 >> 8);
        v[1] = (uint8_t)298;
        v[2] = 0;
        v[3] = 4;
        ASSERT_EQ(add_to_sendqueue((int)v.size(), v.data(), SENDQUE_MODE_NORMAL), 0);
        for (int pass = 0; pass < 2; ++pass) {
            ++gPnl_VdCount;
            send_paced_links(&sock_set);
            char buf[4096];
            while (recv(peer[1], buf, sizeof buf, MSG_DONTWAIT) > 0) {
            }
        }
        ASSERT_EQ(Panelsendqueue.head, nullptr);
    }
    int peer[2] = {-1, -1};
};
}  // namespace

TEST_F(LogBounds, EachRepeatedLineIsWrittenUpToItsBoundThenCounted)
{
    using pnltest::write;
    const uint8_t data[4] = {};
    struct Case {
        const char* line;   // the line's text, as it was
        const char* key;    // its count line's
        int bound;          // copies a period keeps
        std::function<void()> once;
    } cases[] = {
        {"send_panel_command: nsend [256] != length [300] on send().", "send_panel_command: nsend != length",
         kShortWritesLogged, [&] { shortWrite(); }},
        {"panel_dec_router_name: illegal name length = [18].", "panel_dec_router_name: illegal name length",
         kIllegalNamesLogged,
         [] { write(22, 3, {0, 64, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'}); }},
        {"panel_dec_dcuserial_name: illegal name length = [ABCDEFGHIJKLMNOPQ].",
         "panel_dec_dcuserial_name: illegal name length", kIllegalNamesLogged,
         [] { write(12, 0x3001, {1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q'}); }},
        {"pnl_set_sramsysdata: illegal offset [730].", "pnl_set_sramsysdata: illegal offset",
         kIllegalOffsetsLogged, [] { pnl_set_sramsysdata(730, 1); }},
        {"pnl_set_sramopedata: illegal offset [7179].", "pnl_set_sramopedata: illegal offset",
         kIllegalOffsetsLogged, [] { pnl_set_sramopedata(7179, 1); }},
        {"pnl_dec_sramsetupdata_tally: illegal offset [16257].", "pnl_dec_sramsetupdata_tally: illegal offset",
         kIllegalOffsetsLogged, [&] { pnl_dec_sramsetupdata_tally(16257, 1, data); }},
    };
    const int kTimes = 100;  // a few page visits or Auto Configs, or a busy link's passes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const size_t before = log().size();
        for (int i = 0; i < kTimes; ++i)
            c.once();
        std::string a = log().substr(before);
        EXPECT_EQ(Count(a, c.line), (size_t)c.bound) << a.substr(0, 3000);
        now() += LOG_REPEAT_PERIOD_S;
        Log_FlushRepeats();
        a = log().substr(before);
        const std::string count = std::string(c.key) + " ... repeated [" + std::to_string(kTimes - c.bound) +
                                  "] times in [600] s, not logged.";
        EXPECT_EQ(Count(a, count), 1u) << a.substr(a.size() > 3000 ? a.size() - 3000 : 0);
        // The next period writes the line again.
        c.once();
        EXPECT_EQ(Count(log().substr(before), c.line), (size_t)c.bound + 1);
    }
}
