// The Format page with the real programs: kw4's start-up subscriptions of the format, aspect
// and active-line rows are all served by the daemon; the Format tab opens the converter variant
// for a switcher with converters; SWR1's reference changed and executed reaches procsim, and its echo
// shows the row unmarked. The aspect rows write procsim's switcher and effects unit and list
// the echoes; an aspect set on the Aspect pages and executed reaches procsim and comes back
// unmarked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/aspect.h"
#include "pages/syssetup/format.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_Format})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4FormatRoad : public RoadTest {
protected:
    void SetUp() override
    {
        Format_Reset();
        Aspect_Reset();
        openRoad(rows(), {}, "LogInitLevel=0\n");
    }
    void TearDown() override
    {
        FakeClock::onDelay = nullptr;
        if (GetWindow())
            CloseWindow();
        RoadTest::TearDown();
        Format_Reset();
        Aspect_Reset();
    }
    void answer(const char* caption) { answerKey(caption); }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    static int rowOf(const char* device)
    {
        for (int r = 0; r < FormatMax; ++r)
            if (strcmp(Format_tly[r].device, device) == 0)
                return r;
        return -1;
    }
};

TEST_F(Kw4FormatRoad, StartUpRowsAreServedAndAReferenceExecutedComesBackUnmarked)
{
    const std::string F = "Engineering Setup@System@Format@";
    // Every start-up line under the format rows reached its row.
    const std::string marker = "read Frame Mem@No Such Item";
    Net_SendCommand(marker.c_str());
    std::string text;
    ASSERT_TRUE(Eventually([&] {
        h_.pass(1, 10);
        text = log();
        return refusedLines(text, [&](const std::string& l) { return l.find(marker) != std::string::npos; }) != "";
    }, 30000));
    EXPECT_EQ(refusedLines(text, [&](const std::string& l) { return l.find(F) != std::string::npos; }), "");

    // The Format tab's page is the converter variant for procsim's switcher.
    // No processor line carries the switcher's model: kw4.ini names the model with converters.
    ASSERT_NO_FATAL_FAILURE(readSwitcherModel(64));
    GL_CreatePage = 0x73130000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73130000; }));
    // The converter variant's buttons stand: its converter popups (34, 35).
    bool converters = false;
    for (const ButtonRecord* b = Button; b->id > 0; ++b)
        converters = converters || b->id == 34;
    EXPECT_TRUE(converters) << "switcher model " << (DEV_MySwr[0] ? DEV_MySwr[0]->model_type : -1);
    ASSERT_TRUE(pump([] {
        const int r = rowOf("SWR1");
        return r >= 0 && strcmp(Format_tly[r].reference, "-") != 0;
    })) << sentText();
    const int r = rowOf("SWR1");
    const std::string before = Format_tly[r].reference;
    const char* other = before == "BB" ? "Tri Sync" : "BB";
    control_.received();

    LS_SetNowLine(1, r);
    SendMessage(LMSG_LISTSEL, 1, r, 0, 0);
    const std::string ref = std::string("LOCAL@Format@Ref Input Format");
    SendMessage(LMSG_BTNSEL, (MsgArg)ref.c_str(), (MsgArg)other, 0, 0);
    ASSERT_EQ(Format_Chg, 3);
    EXPECT_EQ(List[0].status[r][3], LST_YELLOW);
    FakeClock::onDelay = [](uint32_t ms) {
        if (ms == FORMAT_REF_DELAY_MS)
            usleep(50000);
    };
    const size_t mark = sentText().size();
    const std::string exec = "LOCAL@Format@Execute";
    SendMessage(LMSG_BTNSEL, (MsgArg)exec.c_str(), (MsgArg) "*", 0, 0);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("Yes");
    FakeClock::onDelay = nullptr;
    const std::string write = std::string("proc 01 03 04 20 90 0A ") + (strcmp(other, "BB") == 0 ? "01" : "00");
    const std::string got = control_.receivedUntil(write + "\n", kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    // The page reads the references again after the put; the daemon answers a read with "--" at
    // once and with the value once the switcher's answer is in, which can come after the put's
    // echo: the row is looked at once the read's value is in.
    const std::string reread = "read " + F + "Reference@SWR1\n";
    EXPECT_TRUE(pump([&] {
        return sentText().find(reread, mark) != std::string::npos && strcmp(Format_tly[r].reference, other) == 0 &&
               strcmp(Format[r].reference, other) == 0;
    })) << Format_tly[r].reference << " " << Format[r].reference;
    h_.pass(3);
    EXPECT_STREQ(Format[r].reference, other);
    EXPECT_EQ(List[0].status[r][3], LST_NORMAL);
    EXPECT_EQ(Format_Chg, 0);
}

TEST_F(Kw4FormatRoad, AspectPutsReachProcsimAndTheListsShowTheEchoes)
{
    const std::string F = "Engineering Setup@System@Format@";
    // Switcher Aspect M/E-2 4:3 (the put's order: M/E-1, M/E-2, M/E-3, P/P, User): index 2.
    const int client = observer(F + "Switcher Aspect");
    ASSERT_GE(client, 0);
    control_.received();
    SendAll(client, "put " + F + "Switcher Aspect#SWR1,16:9,4:3,16:9,16:9,16:9\n");
    std::string got = control_.receivedUntil("proc 01 03 05 20 90 07 04 01\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 05 20 90 07 02 00"), std::string::npos) << got;
    EXPECT_EQ(lastLineUntil(F + "Switcher Aspect#SWR1,16:9,4:3,16:9,16:9,16:9"),
              F + "Switcher Aspect#SWR1,16:9,4:3,16:9,16:9,16:9");

    // The effects units of the road's record (its first unit FXU1, host 3): channel 3 at 4:3
    // goes to the unit with the channel byte 04.
    ASSERT_EQ(control_.send(kFxuRoadUnits, kFxuRoadUnitsAnswer), kFxuRoadUnitsAnswer);
    const int units = observer(F + "FXU Aspect");
    ASSERT_GE(units, 0);
    control_.received();
    SendAll(units, "put " + F + "FXU Aspect#FXU1,16:9,16:9,4:3,16:9\n");
    got = control_.receivedUntil("proc 03 08 05 08 80 00 81 01\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 05 04 80 00 81 00"), std::string::npos) << got;
    EXPECT_EQ(lastLineUntil(F + "FXU Aspect#FXU1,16:9,16:9,4:3,16:9"), F + "FXU Aspect#FXU1,16:9,16:9,4:3,16:9");
}

// The Aspect pages: M/E-2 of SWR1 at 4:3 on Switcher Aspect and channel 3 of my first unit at
// 4:3 on FXU Aspect, executed from the Aspect page, reach procsim's switcher and unit; the
// echoes fill the tally copies and the cells come back unmarked.
TEST_F(Kw4FormatRoad, AspectsSetOnThePagesAndExecutedComeBackUnmarked)
{
    const std::string F = "Engineering Setup@System@Format@";
    ASSERT_EQ(control_.send(kFxuRoadUnits, kFxuRoadUnitsAnswer), kFxuRoadUnitsAnswer);
    ASSERT_TRUE(readInstallation([] { return SYS_MySwrMax > 0 && SYS_MyFxuMax > 0; }))
        << "switchers " << SYS_MySwrMax << " units " << SYS_MyFxuMax;
    auto open = [&](PageId page) {
        GL_CreatePage = page;
        return pump([page] { return GL_NowPage == page; });
    };
    ASSERT_TRUE(open(ASPECT_PAGE));
    ASSERT_GE(ALineMax, 1);
    // procsim holds no aspect yet: the rows are "-" until a device reports.
    EXPECT_STREQ(SwrAspect_tly[0].aspect[1], "-");
    const std::string unit = FxuAspect[0].name;
    const char* swrWant = "4:3";
    const char* fxuWant = "4:3";

    // Each sub-page through a touch of its list on the page shown, its first row, one button.
    auto edit = [&](int list, PageId page, const std::string& button, const char* value) {
        SendMessage(LMSG_LISTAREASEL, list, 0, 0, 0);
        ASSERT_TRUE(pump([page] { return GL_NowPage == page; })) << std::hex << page;
        LS_SetNowLine(list, 0);
        SendMessage(LMSG_LISTSEL, list, 0, 0, 0);
        const std::string path = "LOCAL@" + F + button;
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    };
    ASSERT_NO_FATAL_FAILURE(edit(ASPECT_LIST_SWR, SWRASPECT_PAGE, "Switcher Aspect@M/E-2", swrWant));
    ASSERT_STREQ(SwrAspect[0].aspect[1], swrWant);
    ASSERT_NO_FATAL_FAILURE(edit(ASPECT_LIST_FXU, FXUASPECT_PAGE, "FXU Aspect@CH3", fxuWant));
    ASSERT_STREQ(FxuAspect[0].ch[2], fxuWant);
    SendMessage(LMSG_LISTAREASEL, ASPECT_LIST_LINE, 0, 0, 0);
    ASSERT_TRUE(pump([] { return GL_NowPage == ASPECT_PAGE; }));
    EXPECT_EQ(SwrAspect_Chg, 1);
    EXPECT_EQ(FxuAspect_Chg, 1);

    control_.received();
    const std::string exec = "LOCAL@Aspect@Execute";
    SendMessage(LMSG_BTNSEL, (MsgArg)exec.c_str(), (MsgArg) "*", 0, 0);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("Yes");
    // M/E-2 is the switcher's aspect index 2; channel 3 the unit's channel byte 04 (4:3 = 00).
    // Only these two were chosen: the sections and channels still "-" are not written.
    const std::string swrItem = "03 05 20 90 07 02 00";
    const std::string fxuItem = "08 05 04 80 00 81 00";
    std::string got;
    EXPECT_TRUE(Eventually([&] {
        h_.pass(1, 10);
        got += control_.receivedUntil("\n", 50);
        return got.find(swrItem) != std::string::npos && got.find(fxuItem) != std::string::npos;
    }, kEventWaitMs)) << got;
    EXPECT_NE(got.find("proc 01 " + swrItem), std::string::npos) << got;

    EXPECT_EQ(got.find("20 90 07 01 "), std::string::npos) << got;
    // The echoes: both tally copies hold the new values, the sections not reported before take
    // what the daemon lists, nothing is marked.
    EXPECT_TRUE(pump([&] {
        return strcmp(SwrAspect_tly[0].aspect[1], swrWant) == 0 && strcmp(FxuAspect_tly[0].ch[2], fxuWant) == 0;
    })) << SwrAspect_tly[0].aspect[1] << " " << FxuAspect_tly[0].ch[2] << " (" << unit << ")\n" << got;
    h_.pass(3);
    EXPECT_EQ(SwrAspect_Chg + FxuAspect_Chg + ALine_Chg, 0);
    EXPECT_STREQ(SwrAspect[0].aspect[1], swrWant);
    EXPECT_STREQ(ALine[0].aspect, ALine_tly[0].aspect);
}

}  // namespace
