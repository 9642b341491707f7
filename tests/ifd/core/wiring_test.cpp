// The start-up wiring: every hook table that core declares is filled from the bridge, the
// parser, the subscriptions and the menu areas, and the parser installs only its line hook.
#include <gtest/gtest.h>

#include "core/menu_hooks.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/wiring.h"

namespace {
// The three hook tables are globals, so they go back to their defaults before and after each test;
// otherwise the installed hooks would leak into other tests of the same program.
class IfdWiring : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        ifd_reset_hooks();
        ifd_reset_mirror_hooks();
        ifd_reset_menu_hooks();
    }
};
}  // namespace

TEST_F(IfdWiring, StartUpFillsEveryHook)
{
    // Copies by value, taken while the defaults are in place. The installer overwrites the
    // globals, so a reference would compare each hook with itself.
    const IfdHooks links = gIfdHooks;
    const MirrorHooks mirrors = gMirrorHooks;
    const MenuHooks menus = gMenuHooks;
    ifd_install_hooks();
    // The comparison tells that a hook was replaced, not by what. It names each hook singly, so a
    // hook added to a table is checked only once it has a line here.
    EXPECT_NE(gIfdHooks.client_line, links.client_line);
    EXPECT_NE(gIfdHooks.panel_msg, links.panel_msg);
    EXPECT_NE(gIfdHooks.swr_msg, links.swr_msg);
    EXPECT_NE(gIfdHooks.fxu_msg, links.fxu_msg);
    EXPECT_NE(gIfdHooks.client_closed, links.client_closed);
    // The binary clients' frames go to the timeline link.
    EXPECT_NE(gIfdHooks.bin_frame, links.bin_frame);
    EXPECT_NE(gMirrorHooks.panel, mirrors.panel);
    EXPECT_NE(gMirrorHooks.swr, mirrors.swr);
    EXPECT_NE(gMirrorHooks.fxu, mirrors.fxu);
    EXPECT_NE(gMenuHooks.host_assigned, menus.host_assigned);
    EXPECT_NE(gMenuHooks.unit_name, menus.unit_name);
    EXPECT_NE(gMenuHooks.fxu_passes_closed, menus.fxu_passes_closed);
    EXPECT_NE(gMenuHooks.drop_panel_transfers, menus.drop_panel_transfers);
    EXPECT_NE(gMenuHooks.loop_pass, menus.loop_pass);
}

TEST_F(IfdWiring, ParserTakesOnlyTheClientLines)
{
    const IfdHooks links = gIfdHooks;
    parser_install_hooks();
    EXPECT_NE(gIfdHooks.client_line, links.client_line);
    // Equality with the default shows that parser_install_hooks leaves the other links alone, so
    // it can be called without the bridge's hooks being in place.
    EXPECT_EQ(gIfdHooks.panel_msg, links.panel_msg);
    EXPECT_EQ(gIfdHooks.swr_msg, links.swr_msg);
    EXPECT_EQ(gIfdHooks.fxu_msg, links.fxu_msg);
    EXPECT_EQ(gIfdHooks.client_closed, links.client_closed);
}

TEST_F(IfdWiring, DefaultsAnswerAsADaemonWithoutMirrorsOrAreas)
{
    uint8_t msg[BRIDGE_MSG_MAX] = {1, 3, 3, 0x20, 0, 0};
    EXPECT_EQ(gMirrorHooks.panel(RD_DATA, msg), -1);
    EXPECT_EQ(gMirrorHooks.swr(RD_DATA, msg), -1);
    EXPECT_EQ(gMirrorHooks.fxu(RD_DATA, msg), -1);
    // Both outputs start empty, so the check on name shows that the refused call did not write to
    // it.
    const char* name = nullptr;
    size_t size = 0;
    EXPECT_EQ(gMenuHooks.unit_name(0, &name, &size), -1);
    EXPECT_EQ(name, nullptr);
    for (int host = 0; host <= 7; ++host)
        EXPECT_FALSE(gMenuHooks.host_assigned(host)) << host;
    EXPECT_FALSE(gMenuHooks.fxu_passes_closed(msg));
    EXPECT_EQ(gMenuHooks.loop_pass(), 0);
}
