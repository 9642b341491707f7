// Network Config and NFS Config against the real daemon and procsim: the page opened by its
// page number ("Page" request) lists the hosts the daemon planned from the panel's address that procsim
// sent, and an NFS server text the daemon refuses never shows while a sound one does.
#include <string>
#include <vector>

#include "base/globals.h"
#include "draw/pane.h"
#include "e2e/kw4_daemon_fixture.h"
#include "base/cmdtext.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/netconf.h"
#include "util/runner.h"
#include "widgets/ls.h"

using namespace kw4road;

namespace {

class Kw4NetConfRoad : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const PageRecord* rows : {PageRows_NetConf, PageRows_EngSetupFrame})
            for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
                rows_.push_back(*r);
        rows_.insert(rows_.end(), table_.begin(), table_.end());
        Page_SetTable(rows_.data());
        memcpy(savedServer_, GL_NFS_Server, sizeof savedServer_);
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        if (GetWindow())
            CloseWindow();
        Kw4DaemonTest::TearDown();
        memcpy(GL_NFS_Server, savedServer_, sizeof savedServer_);
        memset(NetConf, 0, sizeof NetConf);
    }
    // The server typed on the page's keyboard over the text shown, and confirmed.
    void typeServer(const char* text)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Engineering Setup@System@Network Config@NFS Server", (MsgArg) "*", 0, 0);
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        for (size_t i = strlen(Window_Input()); i > 0; --i)
            Kw4Harness::key(SDLK_BACKSPACE);
        for (const char* c = text; *c; ++c)
            Kw4Harness::key((SDLKey)*c);
        Kw4Harness::key(SDLK_RETURN);
        h_.pass(30, 10);
        ASSERT_EQ(GetWindow(), 0);
    }
    std::vector<PageRecord> rows_;
    char savedServer_[32];
};

TEST_F(Kw4NetConfRoad, APageRequestOpensTheListOfTheDaemonsHosts)
{
    ASSERT_NO_FATAL_FAILURE(readInstallation());
    // The page number as the panel's page jump asks for it ("Page" with "7311.00").
    pump([] { return false; }, 300);
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    SendDummyTally("Page#7311.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73110000u; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] { return LS_GetNData(1) >= 10; })) << LS_GetNData(1) << "\n" << sentText() << log();
    const size_t remove = sentAt("remove Engineering Setup@System@Network Config@List\n");
    ASSERT_NE(remove, std::string::npos);
    EXPECT_NE(sentText().find("add Engineering Setup@System@Network Config@List\n", remove), std::string::npos)
        << "added again after the remove";
    EXPECT_NE(sentAt("read Info@System Setup Data@NFS Server\n"), std::string::npos);
    std::vector<std::string> names;
    for (int r = 0; r < LS_GetNData(1); ++r)
        names.push_back(LS_GetData(1, 1, r));
    EXPECT_EQ(names[0], "PNL1");
    int swr1 = -1;
    for (int r = 0; r < NETCONF_ROWS && NetConf[r].id[0]; ++r)
        if (strcmp(NetConf[r].name, "SWR1") == 0)
            swr1 = r;
    ASSERT_GE(swr1, 0);
    EXPECT_STREQ(NetConf[swr1].control, "10.1.2.1");
    EXPECT_STREQ(NetConf[swr1].data, "10.129.2.1");
    // Entering again: the table is empty in between and the daemon sends the list again.
    CreatePage(0x00110000);
    EXPECT_EQ(NetConf[0].id[0], 0);
    ASSERT_EQ(CreatePage(0x73110000), 0);
    ASSERT_TRUE(pump([] { return LS_GetNData(1) >= 10; })) << LS_GetNData(1);
}

TEST_F(Kw4NetConfRoad, ARefusedServerNeverShowsAndASoundOneDoes)
{
    ASSERT_NO_FATAL_FAILURE(readInstallation());
    ASSERT_EQ(CreatePage(0x73110000), 0);
    h_.pass(5);
    ASSERT_NO_FATAL_FAILURE(typeServer("srv;rm"));
    EXPECT_NE(sentAt("put Info@System Setup Data@NFS Server#srv;rm\n"), std::string::npos) << sentText();
    ASSERT_NO_FATAL_FAILURE(typeServer("10.1.1.200"));
    // Asked again, the daemon reports the sound one; the refused one never came back.
    ASSERT_TRUE(pump([&] {
        static int n = 0;
        if (++n % 50 == 0)
            Net_SendCommand("read Info@System Setup Data@NFS Server");
        return strcmp(GL_NFS_Server, "10.1.1.200") == 0;
    })) << GL_NFS_Server << "\n" << log();
    EXPECT_STREQ(LS_GetData(2, 0, 0), "10.1.1.200");
    EXPECT_NE(log().find("refused"), std::string::npos) << log();
}

}  // namespace
