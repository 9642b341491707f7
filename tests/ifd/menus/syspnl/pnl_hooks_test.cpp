// Panel items that feed the connection table and the hosts: the panel's address and its
// system-config item, fed through the panel bridge as the panel link delivers them.
#include "menus/syspnl/pnl_hooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "bridge/access.h"
#include "core/commonarea.h"
#include "core/ini.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"
#include "support/testroot.h"
#include "syspnl_support.h"

namespace {

class PnlHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        pnl_mirror_clear();
        menu_encdec_init();
        root_.mkdir("/tmp");
        root_.mkdir("/usr/local/etc/menuconfig");
        root_.write("/bin/Tessind", "program");
        ASSERT_EQ(commonarea_create(root_.at("/bin/Tessind").c_str(), "localhost"), 0);
        syspnl_panel_hooks_enable(true);
    }
    void TearDown() override
    {
        syspnl_panel_hooks_enable(false);
        commonarea_release(1);
        netconf_clear();
        menu_encdec_init();
        pnl_mirror_clear();
    }
    static void syscon_item(uint8_t pnl, uint8_t dev, uint8_t unit, bool writebit = true)
    {
        uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 7, 0, 10, (uint8_t)(writebit ? 0x80 : 0), 8, pnl, dev, unit};
        pnl_access(WR_DATA, msg);
    }
    static int32_t shared_count()
    {
        return CommonArea->conn_count;
    }
    TestRoot root_;
};

TEST_F(PnlHooksTest, AddressCreatesOwnRecordAndDefaultHosts)
{
    set_panel_address(10, 3, 0, 2);
    ASSERT_EQ(SysConfCount, 1);
    EXPECT_EQ(SysConf[0].conn_id, 2);
    EXPECT_STREQ(SysConf[0].name[CIN_PANEL], "PNL2");
    EXPECT_EQ(sys_search_my_connection(), &SysConf[0]);
    // The record is not shared before a system-config item of the panel.
    EXPECT_EQ(shared_count(), 0);
    std::ifstream in(root_.at("/tmp/hosts"));
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("10.3."), std::string::npos) << s.str();
    EXPECT_NE(NetConf, nullptr);
    // The panel reporting again keeps the one record.
    set_panel_address(10, 3, 0, 2);
    EXPECT_EQ(SysConfCount, 1);
}

TEST_F(PnlHooksTest, SystemConfigItemUpdatesRecordAndCommonArea)
{
    set_panel_address(10, 3, 0, 1);
    syscon_item(1, 1, 2);
    syscon_item(1, 17, 3, false);  // an answer to a read is stored the same way
    EXPECT_EQ(SysConf[0].host_id[CI_SWR1], 2);
    EXPECT_EQ(SysConf[0].host_id[CI_FXU1], 3);
    EXPECT_STREQ(SysConf[0].name[CIN_FXU1], "FXU3");
    ASSERT_EQ(shared_count(), 1);
    ConnectionInfo_t shared;
    memcpy(&shared, &CommonArea->conn[0], sizeof shared);
    EXPECT_EQ(memcmp(&shared, &SysConf[0], sizeof shared), 0);
    // Another panel's item adds its record.
    syscon_item(3, 2, 1);
    EXPECT_EQ(SysConfCount, 2);
    EXPECT_EQ(shared_count(), 2);
}

TEST_F(PnlHooksTest, OffUntilEnabled)
{
    syspnl_panel_hooks_enable(false);
    set_panel_address(10, 3, 0, 2);
    syscon_item(2, 1, 1);
    EXPECT_EQ(SysConfCount, 0);
    EXPECT_EQ(NetConf, nullptr);
}

TEST_F(PnlHooksTest, OtherItemsAndReadsLeaveTheTableAlone)
{
    uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0x80, 7, 2};  // operation mode
    pnl_access(WR_DATA, mode);
    uint8_t rd[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 10, 0, 8, 1, 1};  // a read of command 8
    pnl_access(RD_DATA, rd);
    uint8_t rdaddr[BRIDGE_MSG_MAX] = {0, 4, 0, 2, 0, 9};
    pnl_access(RD_DATA, rdaddr);
    EXPECT_EQ(SysConfCount, 0);
    EXPECT_EQ(shared_count(), 0);
    // A command-8 item too short for its three bytes is not taken.
    uint8_t shortmsg[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 10, 0x80, 8, 1, 1};
    pnl_access(WR_DATA, shortmsg);
    EXPECT_EQ(SysConfCount, 0);
}

TEST_F(PnlHooksTest, RefusedSystemConfigItemsLeaveTheTableAlone)
{
    syscon_item(5, 17, 3);  // panel 5: the mirror holds panels 1 to 4
    syscon_item(0, 17, 3);
    syscon_item(1, 3, 3);   // selector 3
    EXPECT_EQ(SysConfCount, 0);
    EXPECT_EQ(shared_count(), 0);
    syscon_item(1, 17, 3);
    EXPECT_EQ(SysConfCount, 1);
}

}  // namespace
