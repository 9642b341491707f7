// kw4 on the key pages with the real daemon and procsim: what a page change sends that the
// daemon does not serve is logged once, not on every change; the menu site report every page
// change sends reaches the panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
    // procsim's line for a page switch message carrying text.
    static std::string panelText(const std::string& text)
    {
        char head[32];
        snprintf(head, sizeof head, "panel 00 04 %02X %02X 00 05", (int)(text.size() + 2) >> 8,
                 (int)(text.size() + 2) & 0xFF);
        std::string line = head;
        for (unsigned char c : text) {
            snprintf(head, sizeof head, " %02X", c);
            line += head;
        }
        return line + "\n";
    }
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

}  // namespace
