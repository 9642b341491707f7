// The menu macro road with real programs: a register is edited from the Recall & Run page, a
// Lock on the master timeline Lock page is recorded into it and stored on the data disk; the
// panel's run event (played by procsim) reaches kw4 through the daemon as
// "Info@Menu Macro@Run#12", kw4 plays the register and procsim receives the lock again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainloop.h"
#include "base/netlink.h"
#include "e2e/road_fixture.h"
#include "pages/effect/effect_master.h"
#include "pages/macros/mmrecord.h"
#include "pages/pagegroups.h"

using namespace road;

namespace {

std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

class Kw4MenuMacroRoad : public RoadTest {
protected:
    void SetUp() override
    {
        Master_ResetState();
        MM_Macros_Reset();
        std::vector<PageRecord> rows;
        for (const PageRecord* g : {PageRows_EffectMaster, PageRows_MenuMacroRegister, PageRows_MenuMacroEdit})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        openRoad(rows, {});
        h_.root().write("/mnt/data/Menu_Macro_tmp/.folder", "");
        // What kw4's start-up asks of the daemon: the panel's run events.
        Net_SendCommand("put Info@Menu Macro@Report#true");
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        Master_ResetState();
        MM_Macros_Reset();
    }
};

TEST_F(Kw4MenuMacroRoad, ARecordedLockIsStoredAndPlayedOnThePanelsRunEvent)
{
    ASSERT_EQ(CreatePage(0x54310000), 0);
    h_.pass(3);
    SendMessage(LMSG_KNOBVAR, 1, 12, 0, 0);
    GL_CreatePage = 0x71440102;  // the page's "Menu Macro Edit"
    h_.pass(3);
    ASSERT_EQ(0x71440002u, GL_NowPage);
    ASSERT_EQ(1, GL_MenuMacro_Edit);
    ASSERT_EQ(12, GL_MenuMacro_Current_No);

    MasterListSel = 1;
    MasterListNum = 1;
    ASSERT_EQ(CreatePage(0x62120000), 0);
    h_.pass(3);
    receivedFor(100);
    MenuMacro_TouchCount++;
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Effect@Master Timeline@Lock@Lock", (MsgArg) "", 0, 0);
    const std::string lockLine = "put Effect@Master Timeline@Lock#2,true";
    // The write on the master timeline group that the lock makes.
    auto writeOf = [](const std::string& got) {
        const size_t at = got.find(" 00 0F 80 ");
        if (at == std::string::npos)
            return std::string();
        const size_t start = got.rfind('\n', at) + 1;
        return got.substr(start, got.find('\n', at) - start);
    };
    std::string first;
    ASSERT_TRUE(pump([&] {
        first += receivedFor(20);
        return !writeOf(first).empty() && sent(lockLine);
    }, kEventWaitMs)) << "procsim got:\n" << first << "\nkw4 sent:\n" << sentText();
    const std::string lockBytes = writeOf(first);

    ASSERT_EQ(0, mm_register_store(12));
    h_.pass(3);
    EXPECT_EQ(0x54310000u, GL_NowPage);  // back where editing began
    const std::string file = slurp(h_.root().at("/mnt/data/Menu_Macro_tmp/mm_reg12.tmp"));
    EXPECT_NE(std::string::npos, file.find("Event:" + lockLine + "\n")) << file;
    EXPECT_NE(std::string::npos, file.find("Header:MMCR12,0,1\n")) << file;

    // The panel's run event for register 12.
    receivedFor(50);
    const size_t before = count(sentText(), lockLine + "\n");
    ASSERT_EQ(control_.send("send panel 00 04 00 05 00 11 80 10 0C"), "ok\n");
    std::string again;
    EXPECT_TRUE(pump([&] {
        again += receivedFor(20);
        return writeOf(again) == lockBytes;
    }, kEventWaitMs)) << lockBytes << "\nprocsim got:\n" << again << "\nkw4 sent:\n" << sentText() << "\nTessind:\n"
              << tessind_.output();
    EXPECT_EQ(before + 1, count(sentText(), lockLine + "\n"));
    // A start by the panel is not reported back to it.
    EXPECT_EQ(std::string::npos, sentText().find("put Info@Menu Macro@Run#"));
    EXPECT_TRUE(pump([] { return GL_MenuMacro_Run == 0 && GL_MenuMacro_Pause == 0; }, kEventWaitMs));

    // Recall & Run on the page reports the run; the daemon has no row for that line and logs
    // its refusal, and the register still plays.
    const std::string log = h_.root().at("/var/log2/Tessind.log");
    const size_t logBefore = slurp(log).size();
    ASSERT_EQ(0x54310000u, GL_NowPage);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Menu Macro@Register@Exec@Recall_Run", (MsgArg) "", 0, 0);
    EXPECT_TRUE(pump([&] { return sent("put Info@Menu Macro@Run#12"); }, kEventWaitMs)) << sentText();
    EXPECT_TRUE(pump([&] { return count(slurp(log).substr(logBefore), "path not walked, line [put Info@Menu Macro@Run#12]") == 1; }, kEventWaitMs))
        << slurp(log).substr(logBefore);
    EXPECT_TRUE(pump([&] { return count(sentText(), lockLine + "\n") == before + 2; }, kEventWaitMs)) << sentText();
}

}  // namespace
