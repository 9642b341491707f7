// The panel macro road with real programs: procsim's panel holds macro register 7 with its
// entries, and the file-access helper's stand-in asks it for PNL_0007.PMR. The Lock page's Off
// Line Edit fetches it into the editor, a changed entry is stored as register 12 and the
// register page sends it to the panel as PNL_0012.PMR, which procsim's panel takes into its
// register 12: listed under the new name and, opened again, holding the changed entry. The
// on-line editor asks the panel for event data and lists what procsim answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "e2e/kw4_daemon_fixture.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/macros/pmacro.h"
#include "pages/opkit/pmr.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"

using namespace kw4road;

namespace {

constexpr PageId kLock = 0x54120000, kOnline = 0x71420002, kOffline = 0x71420003;

class Kw4PanelMacro : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(readInstallation());
        // The panel macro pages in place of the file test's single page. The page on screen is a
        // row of the table: it is pointed at again where the row lies once the table has grown.
        const bool inTable = Page && Page >= table_.data() && Page < table_.data() + table_.size();
        const ptrdiff_t shown = inTable ? Page - table_.data() : -1;
        ptrdiff_t added = 0;
        for (const PageRecord* group : {PageRows_Macro, PageRows_MacroOffline, PageRows_MacroOnline})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r, ++added)
                table_.insert(table_.begin(), *r);
        Page_SetTable(table_.data());
        if (shown >= 0)
            Page = table_.data() + shown + added;
        MacroPages_Reset();
        Register_FreeAll();
        Net_SendCommand("add Macro@Register@List");
    }
    void TearDown() override
    {
        GL_Macro_Offline_Store = 0;
        Kw4DaemonTest::TearDown();
        MacroPages_Reset();
        Register_FreeAll();
    }
    static void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "*", 0, 0); }
    // The daemon's echo of the page's top menu line comes back before the test goes on.
    void settle() { pump([] { return false; }, 600); }
    std::string onPanel(const std::string& name) { return ReadFile(h_.root().at("/.hosts/PNL001D001/" + name)); }
};

TEST_F(Kw4PanelMacro, OffLineEditFetchesEditsAndStoresIntoAnotherRegister)
{
    ASSERT_EQ(ctl_.send("macro store 7 Seven"), "ok\n");
    ASSERT_EQ(ctl_.send("macro line 7 Event?,MECut,ME?,ME1"), "ok\n");
    ASSERT_EQ(ctl_.send("macro line 7 Event?,KeyCut,ME?,ME2,Key?,Key1,Direction?,ToOn"), "ok\n");
    ASSERT_TRUE(pump([] { return Register_Tally_Macro(0, 6) != nullptr; })) << log();
    ASSERT_FALSE(h_.root().exists("/.hosts/PNL001D001/PNL_0007.PMR"));
    ASSERT_EQ(0, CreatePage(kLock));
    settle();
    SendMessage(LMSG_KNOBVAR, 1, 7, 0, 0);
    EXPECT_STREQ("Seven", MacroC[6].name);
    btn("LOCAL@File@Single@OfflineEdit");
    ASSERT_TRUE(pump([] { return GL_NowPage == kOffline; })) << log();
    ASSERT_EQ(2, MacroOffline_Entries());
    EXPECT_STREQ("KeyCut", LS_GetData(1, 2, 1));

    // The first entry's ME becomes ME3; stored as register 12.
    SendMessage(MSG_DOWN, 100 + 67 * 2 + 20, 280, 0, 0);
    SendMessage(MSG_UP, 0, 0, 0, 0);
    ASSERT_EQ(2, MacroOffline_Group());
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);  // ME3
    btn("LOCAL@File@Macro@Off Line Edit@Set");
    GL_PrevPage = kLock;
    macro_offline_store_sel(12);
    const std::string stored = "PNL 0001PNL_0012.PMRMCRO12\nEvent?,MECut,ME?,ME3\nEvent?,KeyCut,ME?,ME2,Key?,Key1,"
                               "Direction?,ToOn\n";
    ASSERT_TRUE(pump([&] { return onPanel("PNL_0012.PMR") == stored; })) << onPanel("PNL_0012.PMR") << log();
    ASSERT_TRUE(pump([&] { return !h_.root().exists(MacroEditFile); })) << log();
    EXPECT_EQ(kLock, GL_NowPage);
    EXPECT_STREQ("MCRO12", MacroC[11].name);
    // The panel took the file into register 12 and reports it: the row keeps the name.
    ASSERT_TRUE(pump([] {
        const char* l = Register_Tally_Macro(0, 11);
        return l && strstr(l, "MCRO12");
    })) << log();
    h_.pass(3);
    EXPECT_STREQ("MCRO12", LS_GetData(1, 1, 11));
    EXPECT_STREQ("", MacroC[11].state) << Register_Tally_Macro(0, 11);

    // Opened again with the panel's file gone, register 12 comes from the panel as changed.
    ASSERT_EQ(0, unlink(h_.root().at("/.hosts/PNL001D001/PNL_0012.PMR").c_str()));
    SendMessage(LMSG_KNOBVAR, 1, 12, 0, 0);
    btn("LOCAL@File@Single@OfflineEdit");
    ASSERT_TRUE(pump([] { return GL_NowPage == kOffline; })) << log();
    ASSERT_EQ(2, MacroOffline_Entries());
    EXPECT_STREQ("MECut", LS_GetData(1, 2, 0));
    EXPECT_NE(nullptr, strstr(LS_GetData(1, 3, 0), "ME3")) << LS_GetData(1, 3, 0);
}

TEST_F(Kw4PanelMacro, OnLineEditListsWhatThePanelAnswers)
{
    ASSERT_EQ(0, CreatePage(kLock));
    settle();
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    btn("LOCAL@File@Single@OnlineEdit");
    ASSERT_TRUE(pump([] { return GL_NowPage == kOnline; }));
    // procsim echoes kw4's own "set TopMenu#File": the menu on screen stays.
    ASSERT_TRUE(pump([] { return sentText().find("set TopMenu#File") != std::string::npos; }));
    settle();
    ASSERT_EQ(kOnline, GL_NowPage);
    // The panel reports its work event and event 1 as changed.
    tally("Macro@Reg@On Line Edit@Current Work Register Modify Flag", ("11" + std::string(102, '0')).c_str());
    tally("Macro@Reg@On Line Edit@Current Macro Register Info", "1,1");
    ASSERT_TRUE(pump([] { return LS_GetNData(2) == 1 && MacroOnline_Rows() == 1; }))
        << LS_GetNData(2) << " " << MacroOnline_Rows() << "\n" << sentText();
    EXPECT_NE(nullptr, strstr(LS_GetData(2, 0, 0), "EVENT"));
    EXPECT_NE(nullptr, strstr(LS_GetData(1, 1, 0), "EVENT"));
    // Leaving takes the panel out of edit mode first.
    sentText().clear();
    ASSERT_EQ(0, CreatePage(kLock));
    h_.pass(3);
    ASSERT_TRUE(pump([] { return sentAt("Macro Edit Mode#false") != std::string::npos; }));
    EXPECT_LT(sentAt("put Macro@Reg@On Line Edit@Macro Edit Mode#false"),
              sentAt("remove Macro@Reg@On Line Edit@Current Work Register Event Data"));
}

}  // namespace
