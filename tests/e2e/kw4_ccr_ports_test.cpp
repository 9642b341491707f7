// The colour corrector pages with real programs: CCR1 opened from the top menu, the unity
// question answered yes, procsim receives the unity write and then the 134 reads, and the page
// shows the value procsim holds; and a walk over every page of both correctors on both kinds of
// model, with every unity pressed, leaves no path the daemon cannot walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "e2e/road_fixture.h"
#include "pages/ccr/ccr_frame.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace road;

namespace {

int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_Ccr})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class Kw4CcrRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // CCR1's input process video gain (ea 0x16, cmd1 0x21, cmd2 8) holds 0x2000.
        openRoad(rows(), {"seed proc 01 03 05 16 21 08 20 00"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        Ccr_PaneID = 0;
        RoadTest::TearDown();
    }
    void touch(int x, int y)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
    }
    void press(int id) { touch(cx(id), cy(id)); }
    void open(PageId id)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id; })) << std::hex << id;
        h_.pass(3);
    }
    void answerYes()
    {
        press(18);
        ASSERT_TRUE(pump([] { return Ccr_PaneID != 0 && Pane_GetActiveID() == Ccr_PaneID; }));
        const int pane = Ccr_PaneID;
        Pane_Quit(pane);
        SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
};

TEST_F(Kw4CcrRoad, UnityFromTheTopMenuReachesProcsimAndThePageShowsItsValues)
{
    open(0x00110000);
    touch(502, 189);  // the top menu's "CCR"
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x24110000u; })) << std::hex << GL_NowPage;
    h_.pass(3);
    press(19);  // the section switch takes the knobs
    ASSERT_TRUE(pump([] { return knob(1) != nullptr; }));
    EXPECT_STREQ(knob(1)->path, "CCR@CCR1@Input Process@Input Process@Input Process@V Gain");
    pumpFor(300);
    receivedFor(300);  // what the page's entry and the knobs sent

    answerYes();
    ASSERT_TRUE(pump([] { return sent("read CCR@CCR1@YUV Clip@YUV Clip Adjust@Chroma@V Nega"); }));
    // The unity write, then the reads: the last read is the YUV clip's V Nega (0x37, 0x58).
    const std::string got = control_.receivedUntil("proc 01 03 03 16 37 58\n", kEventWaitMs);
    const size_t unity = got.find("proc 01 03 04 16 80 01 01\n");
    ASSERT_NE(unity, std::string::npos) << got;
    // The daemon reads the knob items on its own as well: at least the 134 reads follow the
    // unity, and kw4 wrote exactly the 134 lines after it.
    int reads = 0;
    for (size_t at = got.find("proc 01 03 03 16 ", unity); at != std::string::npos; at = got.find("proc 01 03 03 16 ", at + 1))
        ++reads;
    EXPECT_GE(reads, 134) << got;
    const std::string text = sentText();
    const size_t put = text.find("put CCR@CCR1@Input Process@CCR@Unity#true\n");
    ASSERT_NE(put, std::string::npos);
    EXPECT_EQ(count(text.substr(put), "\nread CCR@CCR1@"), 134);
    // The read of the video gain brought procsim's value to the knob.
    ASSERT_TRUE(pump([] { return knob(1) && knob(1)->valid; })) << "procsim:\n" << sim_.output();
    EXPECT_NE(knob(1)->value, 0.0);
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4CcrRoad, EveryPathOfThePagesAndTheirUnitiesIsWalkedByTheDaemon)
{
    for (int model : {1, 1024}) {
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(model));
        for (const PageRecord* r = PageRows_Ccr; r->id != PAGE_END; ++r) {
            if (model != 1024 && (r->id & 0xFFFF) == 0x0100)
                continue;  // the combined clip page is the 512 and 1024 models' only
            open(r->id);
            if (GL_NowPage != r->id)
                continue;
            // Every unity button of the page; the corrector's own is answered yes.
            for (int id : {20, 22, 34})
                for (const ButtonRecord* b = Button; b->id > 0; ++b)
                    if (b->id == id && strstr(b->slot[0].path, "@Unity"))
                        press(id);
            if ((r->id & 0xFFFF) == 0 && (r->id & 0x000F0000) == 0x00010000) {
                ASSERT_NO_FATAL_FAILURE(answerYes());
            }
            pumpFor(100);
        }
    }
    pumpFor(500);
    // Every refusal of a corrector path (the unit configuration's CCR Config item belongs to
    // the installation set-up rows, which the daemon does not serve yet).
    std::string refused;
    const std::string text = log();
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = text.substr(at, end - at);
        if ((line.find("path not walked") != std::string::npos || line.find("refused by the row") != std::string::npos) &&
            line.find("CCR@") != std::string::npos)
            refused += line + "\n";
    }
    EXPECT_EQ(refused, "");
    EXPECT_GT(count(sentText(), "read CCR@CCR2@"), 134) << "the walk read the second corrector";
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
