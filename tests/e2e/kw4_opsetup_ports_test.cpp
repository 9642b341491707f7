// The Router, Aux and Misc pages with real programs: the crosspoint chosen on Change Xpt
// reaches procsim's panel and its echo lights the source; a video gain turned on the Aux Bus
// page reaches procsim and comes back to the knob; a safe title marker written by another
// client shows in its row; and every path the pages send or subscribe is walked by the daemon.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/opsetup/aux.h"
#include "pages/opsetup/misc_enable.h"
#include "pages/opsetup/router.h"
#include "pages/opsetup/safe_title.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* g : {PageRows_TopMenu, PageRows_AuxBus, PageRows_MiscEnable, PageRows_MiscSafeTitle,
                                PageRows_RouterControl})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

void resetPages()
{
    Router_ResetState();
    AuxBus_ResetState();
    MiscEnable_ResetState();
    SafeTitle_ResetState();
}

class Kw4OpSetupRoad : public RoadTest {
protected:
    void SetUp() override
    {
        resetPages();
        openRoad(rows(), {});
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        RoadTest::TearDown();
        resetPages();
    }
    void open(PageId id)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id; })) << std::hex << id;
        h_.pass(3);
    }
    // The page number typed into the page-jump window.
    void jump(const char* digits)
    {
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass();
        for (const char* c = digits; *c; ++c)
            ASSERT_NO_FATAL_FAILURE(pressKey(16 + (*c - '0')));
        ASSERT_NO_FATAL_FAILURE(pressKey(32));
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
};

int bx(int i) { return (RTR_BtnRect[i].left + RTR_BtnRect[i].right) / 2; }
int by(int i) { return (RTR_BtnRect[i].top + RTR_BtnRect[i].bottom) / 2; }

TEST_F(Kw4OpSetupRoad, ACrosspointChosenOnChangeXptReachesThePanelAndItsEchoLightsTheSource)
{
    open(0x00110000);
    ASSERT_NO_FATAL_FAILURE(jump("5111"));
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x51110000u; })) << std::hex << GL_NowPage;
    h_.pass(3);
    tap(154, 480);  // "Change Xpt"
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x51110001u; })) << std::hex << GL_NowPage;
    h_.pass(3);
    receivedFor(300);
    tap(bx(1), by(1));    // destination 2
    tap(bx(20), by(20));  // source 5
    ASSERT_TRUE(pump([] { return sent("put Router@Router Control@Xpt Select@2#5"); }));
    // aid 22, command 0x8002, destination 00 02, source 05.
    const std::string write = "panel 00 04 00 07 00 16 80 02 00 02 05\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    // The panel's echo comes back as the tally that lights source 5 of destination 2.
    ASSERT_TRUE(pump([] { return st_src_select[1] == 5; })) << "procsim:\n" << sim_.output();
    h_.pass(20, 10);
    const uint32_t lit = wfix::screen(RTR_BtnRect[20].left + 3, RTR_BtnRect[20].bottom - 3);
    const uint32_t other = wfix::screen(RTR_BtnRect[19].left + 3, RTR_BtnRect[19].bottom - 3);
    EXPECT_NE(lit, other);
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

TEST_F(Kw4OpSetupRoad, AVideoGainTurnedOnTheAuxBusPageReachesProcsimAndItsEchoShowsOnTheKnob)
{
    open(0x23110000);
    SendMessage(LMSG_KNOBVAR, 0x11, 4, 0, 0);
    ASSERT_TRUE(pump([] { return sent("add Aux/Mon@Aux Bus@4@Video Gain"); }));
    pumpFor(300);
    tap(252, 480);  // "Video Process": procsim's echo turns it on
    ASSERT_TRUE(pump([] { return knob(1) != nullptr; })) << "the value knobs did not come";
    receivedFor(300);
    NB_SendValue2(1, 12.5);
    ASSERT_TRUE(pump([] { return sent("put Aux/Mon@Aux Bus@4@Video Gain#12.50"); }));
    // The aux block's video gain (cmd1 0x28 with the write bit, cmd2 9) of bus index 3: 12.50
    // of 200 above the middle word.
    const std::string write = "proc 01 03 06 1E A8 09 03 87 FF\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return std::string(AuxAuxStatus[3][3]) == "12.50"; })) << AuxAuxStatus[3][3];
    h_.pass(3);
    ASSERT_NE(knob(1), nullptr);
    EXPECT_NEAR(knob(1)->value, 12.5, 0.01);
    EXPECT_EQ(LS_GetData(1, 3, 3), std::string("12.50"));
}

TEST_F(Kw4OpSetupRoad, ABox1WrittenForOutputThreeShowsInItsRow)
{
    open(0x32210000);
    tap(200, 153);  // the row of output 3: its paths are subscribed
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Output@Safe Title@3@Box1"); }));
    EXPECT_EQ(MisSafNowline, 2);
    pumpFor(300);
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    receivedFor(300);
    SendAll(c.get(), "put Engineering Setup@Switcher@Output@Safe Title@3@Safe Title#true\n");
    SendAll(c.get(), "put Engineering Setup@Switcher@Output@Safe Title@3@Box1#true\n");
    // The output set-up's Box1 (cmd1 0x02 with the write bit, cmd2 1) of output index 2, on.
    const std::string write = "proc 01 03 05 20 82 01 02 01\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return LS_GetData(1, 2, 2) && std::string(LS_GetData(1, 2, 2)) == "Box1"; }))
        << (LS_GetData(1, 2, 2) ? LS_GetData(1, 2, 2) : "(none)") << " procsim:\n" << sim_.output();
    EXPECT_STREQ(MisSafStatus[2][SAF_ENABLE], "true");
}

// The verb and path of a refused line of the daemon's log ("line [add Router@…]"), without
// the value; "" for another line.
std::string refusedLine(const std::string& l)
{
    const size_t at = l.find("line [");
    if (at == std::string::npos)
        return "";
    const std::string rest = l.substr(at + 6);
    const size_t end = rest.find_first_of("#]");
    return end == std::string::npos ? rest : rest.substr(0, end);
}

// What the daemon does not serve yet, each with the rows that will serve it: the router
// control's level and protect items (the panel set-up rows), the Misc items of the effects
// units' override, the plug-in editor and the side flags and the operator's safe title (no rows
// serve them),
// and the reads of the aux buses' Unity, which the switcher takes as a write only.
bool notServedYet(const std::string& verbPath)
{
    const std::string path = verbPath.substr(verbPath.find(' ') + 1);
    static const char* const kPrefixes[] = {
        "Router@Router Control@Level", "Router@Router Control@Protect Status",
        "Misc@Enable@Port Enable@FXU Override", "Misc@Enable@Port Enable@On Air Protect",
        "Misc@Enable@Port Enable@System Manager", "Misc@Enable@Plug-In Editor@", "Misc@Enable@Side Flags@",
        "Misc@Safe Title@",
    };
    for (const char* p : kPrefixes)
        if (path.rfind(p, 0) == 0 && (path.size() == strlen(p) || p[strlen(p) - 1] == '@' || path[strlen(p)] == '@'))
            return true;
    return verbPath.rfind("read Aux/Mon@Aux Bus@", 0) == 0 && path.size() > 6 &&
           path.compare(path.size() - 6, 6, "@Unity") == 0;
}

bool pagesOwn(const std::string& path)
{
    for (const char* root : {"Router@", "Aux/Mon@", "Misc@", "Engineering Setup@Panel@Aux Assign@",
                             "Engineering Setup@Panel@Operation@", "Engineering Setup@Switcher@Output@Safe Title",
                             "Engineering Setup@Switcher@Device Interface@"})
        if (path.rfind(root, 0) == 0)
            return true;
    return false;
}

TEST_F(Kw4OpSetupRoad, EveryPathThePagesSendOrSubscribeIsWalkedByTheDaemon)
{
    for (int model : {32, 64, 256}) {
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(model));
        for (PageId id : {0x51110000u, 0x51110001u, 0x23110000u, 0x32110000u, 0x32120000u, 0x32130000u, 0x32210000u}) {
            open(id);
            // Every button of the page (page jumps left out), greyed ones too.
            std::vector<std::pair<int, int>> at;
            for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                if (Button[i].type != BTT_JUMP)
                    at.push_back({(Button[i].x1 + Button[i].x2) / 2, (Button[i].y1 + Button[i].y2) / 2});
            for (const auto& p : at) {
                for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                    Button[i].enable = BTE_ENABLED;
                tap(p.first, p.second);
            }
            if (id == 0x51110001u) {
                tap(bx(2), by(2));
                tap(bx(16), by(16));
            }
            if (id == 0x23110000u) {
                SendMessage(LMSG_KNOBVAR, 0x11, 2, 0, 0);
                double v = 1.0;
                for (int k = 1; k <= 5; ++k) {
                    SendMessage(LMSG_KNOBFVAR, k, (MsgArg)&v, 0, 0);
                    SendMessage(LMSG_KNOBDEFAULT, k, 0, 0, 0);
                }
            }
            pumpFor(200);
        }
    }
    open(0x00110000);
    const std::string marker = "read Router@Router Control@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    std::string text;
    ASSERT_TRUE(Eventually([&] {
        text = log();
        return text.find("No Such Item") != std::string::npos;
    }, 60000));
    std::set<std::string> refused;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = text.substr(at, end - at);
        if (line.find("path not walked") == std::string::npos && line.find("refused by the row") == std::string::npos)
            continue;
        const std::string verbPath = refusedLine(line);
        const std::string path = verbPath.substr(verbPath.find(' ') + 1);
        if (pagesOwn(path) && path.find("No Such Item") == std::string::npos && !notServedYet(verbPath))
            refused.insert(verbPath);
    }
    std::string all;
    for (const std::string& p : refused)
        all += p + "\n";
    EXPECT_EQ(all, "");
    // What the pages' own rows serve was walked: the crosspoint, the aux buses' values and the
    // port and safe-title set-up items.
    for (const char* line : {"put Router@Router Control@Xpt Select@", "read Aux/Mon@Aux Bus@2@Video Gain",
                             "put Aux/Mon@Aux Bus@2@Unity", "add Misc@Enable@Port Enable@Switcher@GPI",
                             "read Engineering Setup@Switcher@Output@Safe Title@1@Box1"})
        EXPECT_EQ(text.find(std::string("line [") + line), std::string::npos) << line;
    EXPECT_TRUE(sent("put Aux/Mon@Aux Bus@2@Unity#true"));
    EXPECT_TRUE(sent("put Router@Router Control@Xpt Select@3#1"));
    // Back on the top menu every subscription the pages made is removed again.
    EXPECT_EQ(unbalancedSubscriptions(pagesOwn), "");
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

}  // namespace
