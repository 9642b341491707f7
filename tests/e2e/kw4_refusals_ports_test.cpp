// kw4 on the key pages with the real daemon and procsim: what a page change sends that the
// daemon does not serve is logged once, not on every change; the menu site report every page
// change sends reaches the panel; page switches the panel sends within one VD all reach the
// subscribers of the page switch item, in order, and kw4 follows the panel's request that came
// between two answers to its own top menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "gui/pages/me/me_key_rows.h"
#include "pages/me/me_key.h"

using namespace road;

namespace {

class Kw4Refusals : public RoadTest {
protected:
    void SetUp() override
    {
        MeKey_ResetState();
        openRoad(meKeyRows(), {});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        MeKey_ResetState();
    }
    void open(PageId id, const std::string& line)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id && sent(line); })) << std::hex << id << " now " << GL_NowPage;
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // A page switch message (aid 5) carrying text, as hex.
    static std::string pageSwitch(const std::string& text)
    {
        char head[32];
        snprintf(head, sizeof head, "00 04 %02X %02X 00 05", (int)(text.size() + 2) >> 8,
                 (int)(text.size() + 2) & 0xFF);
        std::string hex = head;
        for (unsigned char c : text) {
            snprintf(head, sizeof head, " %02X", c);
            hex += head;
        }
        return hex;
    }
    // procsim's line for a page switch message carrying text.
    static std::string panelText(const std::string& text) { return "panel " + pageSwitch(text) + "\n"; }
};

TEST_F(Kw4Refusals, PageChangesLogARefusedPathOnceAndTheSiteReportReachesThePanel)
{
    // The Unity buttons' paths are written only: the daemon refuses their subscription.
    const std::string meUnity = "add M/E-1@Key1@Video Process@Unity";
    const std::string dskUnity = "add PGM/PST@DSK1@Video Process@Unity";
    // Three visits of each key's Video Process page and back; a bank's pages share their top
    // menu, so the echo of the top-menu name procsim plays back never moves kw4 off them.
    const struct {
        PageId videoProcess, type;
        std::string unity, typeLine;
    } keys[] = {{0x11170000, 0x11110000, meUnity, "add M/E-1@Key1@Type@Key Type"},
                {0x14170000, 0x14110000, dskUnity, "add PGM/PST@DSK1@Type@Key Type"}};
    for (const auto& k : keys) {
        for (int round = 0; round < 3; ++round) {
            ASSERT_NO_FATAL_FAILURE(open(k.videoProcess, k.unity)) << round;
            ASSERT_NO_FATAL_FAILURE(open(k.type, k.typeLine)) << round;
            sentText().clear();
        }
        pumpFor(300);
    }
    EXPECT_TRUE(Eventually([&] { return count(log(), "line [" + dskUnity + "]") > 0; }, kEventWaitMs)) << log();
    // The last page's lines were taken too: the site report it sent has reached procsim.
    const std::string got = control_.receivedUntil(panelText("TopMenu@SubMenuSite#false"), kEventWaitMs);
    EXPECT_NE(got.find(panelText("TopMenu@SubMenuSite#false")), std::string::npos) << got;
    pumpFor(300);

    const std::string text = log();
    for (const std::string& line : {meUnity, dskUnity})
        EXPECT_EQ(count(text, "line [" + line + "]"), 1) << line << "\n" << text;
    EXPECT_EQ(count(text, "data->arg =         [PGM/PST@DSK1@Video Process@Unity#]"), 1) << text;
    EXPECT_EQ(count(text, "line [remove PGM/PST@DSK1@Video Process@Unity]"), 0) << text;
    EXPECT_EQ(text.find("TopMenu@SubMenuSite#false]"), std::string::npos) << text;
}

class Kw4PageRequest : public Kw4Refusals {
protected:
    // The message with its count, for procsim's "raw".
    static std::string framed(const std::string& text)
    {
        char count[16];
        snprintf(count, sizeof count, " %02X %02X ", (int)(text.size() + 6) >> 8, (int)(text.size() + 6) & 0xFF);
        return count + pageSwitch(text);
    }
};

TEST_F(Kw4PageRequest, ARequestBetweenTwoAnswersInOneWriteReachesEverySubscriberInOrder)
{
    if (!sent("add TopMenu"))
        Net_SendCommand("add TopMenu");
    GL_CreatePage = 0x11110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11110000u && sent("set TopMenu#M/E-1"); })) << std::hex << GL_NowPage;
    ASSERT_GE(observer("TopMenu"), 0);
    pumpFor(300);
    // The panel's request for the bank's Video Process page between two answers naming the menu
    // on screen, all in one write of the panel link; then, in a write of its own, a menu site
    // report (which moves no page) to mark the end.
    const std::vector<std::string> burst = {"TopMenu#M/E-1", "Page#1117", "TopMenu#M/E-1"};
    std::string hex;
    for (const std::string& t : burst)
        hex += framed(t);
    ASSERT_EQ(control_.send("raw panel" + hex), "ok\n");
    const std::string end = "TopMenu@SubMenuSite#true";  // kw4 on the front set never sends it
    ASSERT_EQ(control_.send("send panel " + pageSwitch(end)), "ok\n");
    const std::vector<std::string> got = linesUntil(end);
    ASSERT_GE(got.size(), 4u) << ::testing::PrintToString(got);
    EXPECT_EQ(std::vector<std::string>(got.end() - 4, got.end() - 1), burst) << ::testing::PrintToString(got);
    // kw4 followed the request; the answers that name the menu on screen moved nothing.
    EXPECT_TRUE(pump([] { return GL_NowPage == 0x11170000u; })) << std::hex << GL_NowPage;
}

}  // namespace
