// The Router/Tally Wiring pages with the real programs: a New of ten sources made on the New
// page reaches procsim's panel as ten wiring writes, their echoes come back through the daemon's
// cache and the Wiring page lists the new rows after "KILL" beside the row it had; Delete of
// the selected row sends one write and the row goes; and at the initial read the daemon's loops
// read procsim's wiring table into the Wiring list and every parallel tally output of both DCUs
// into the Parallel Tally list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "draw/pane.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/rttlysetup/tables.h"
#include "pages/rttlysetup/tally.h"
#include "support/screenshot.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kWiring = "Engineering Setup@Router/Tally@Wiring";

// What keeps kw4 from taking a page request, for a failure's message.
std::string takesPages()
{
    const char* title = nullptr;
    const int pane = Pane_GetActiveID();
    if (!pane || !Pane_Describe(pane, nullptr, &title, nullptr, nullptr) || !title)
        title = "";
    char text[200];
    snprintf(text, sizeof text, "page %08X, asked %08X, pane %d \"%s\", window %d, saver %d", (unsigned)GL_NowPage,
             (unsigned)GL_CreatePage, pane, title, GetWindow(), GL_ScreenSaver_Now);
    return text;
}

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_RtTlyTables, PageRows_RtTlyOut})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

// What procsim's panel holds for parallel output `index` (0 to 269) of DCU `dcu` (0 or 1): DCU1's
// outputs are router sources 1 to 270, DCU2's destinations 271 to 540 of levels 1 to 8, the
// types run through R1 to G8.
struct RtTlyParaSeed {
    int dcu, index;
    bool src() const { return dcu == 0; }
    int address() const { return dcu * RTTLY_PARA_ROWS + index + 1; }
    int level() const { return index % 8 + 1; }
    int type() const { return index % 16 + 1; }
};

std::vector<std::string> rtTlyParaSeeds()
{
    std::vector<std::string> out;
    char line[96];
    for (int d = 0; d < RTTLY_PARA_DCUS; ++d)
        for (int i = 0; i < RTTLY_PARA_ROWS; ++i) {
            const RtTlyParaSeed e{d, i};
            snprintf(line, sizeof line, "seed panel 00 04 00 0B 00 0C 94 00 %02X %02X %02X %02X %02X %02X %02X",
                     i >> 8, i & 0xFF, d, e.address() >> 8, e.address() & 0xFF, e.src() ? 0 : e.level(),
                     e.src() ? 0 : 1);
            out.push_back(line);
            snprintf(line, sizeof line, "seed panel 00 04 00 08 00 0C 94 01 %02X %02X %02X %02X", i >> 8, i & 0xFF, d,
                     e.type());
            out.push_back(line);
        }
    return out;
}

// The parallel outputs whose row differs from what procsim's panel holds, "" when none does.
std::string rtTlyParaMismatches()
{
    static const char* const kTypes[] = {"R1", "G1", "R2", "G2", "R3", "G3", "R4", "G4",
                                         "R5", "G5", "R6", "G6", "R7", "G7", "R8", "G8"};
    std::string bad;
    for (int d = 0; d < RTTLY_PARA_DCUS; ++d)
        for (int i = 0; i < RTTLY_PARA_ROWS; ++i) {
            const RtTlyParaSeed e{d, i};
            const ParallelTallyRecord& p = ParaTly[d][i];
            const std::string level = e.src() ? "-" : std::to_string(e.level());
            if (p.src_dest != std::string(e.src() ? "Src" : "Dest") || p.address != std::to_string(e.address()) ||
                p.level != level || p.tally_type != std::string(kTypes[e.type() - 1]) ||
                p.slot != std::to_string(i / 54 + 2) || p.port != std::to_string(i % 54 + 1))
                bad += " DCU" + std::to_string(d + 1) + "/" + std::to_string(i) + "=" + p.src_dest + "," + p.address +
                       "," + p.level + "," + p.tally_type;
        }
    return bad;
}

// The rows as "source/level>destination/level".
std::string listed()
{
    std::string s;
    for (int r = 0; r < WiringMax; ++r)
        s += std::string(r ? " " : "") + std::to_string(Wiring[r].source_address) + "/" + Wiring[r].source_level +
             ">" + std::to_string(Wiring[r].destination_address) + "/" + Wiring[r].destination_level;
    return s;
}

class Kw4RtTlyRoad : public RoadTest {
protected:
    void TearDown() override
    {
        RoadTest::TearDown();
        RtTly_Reset();
        RtTly_ParaReset();
    }
    void tapButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4RtTlyRoad, ANewBlockReachesThePanelAndComesBackIntoTheList)
{
    ASSERT_NO_FATAL_FAILURE(openRoad(rows(), {}));
    RtTly_Reset();
    // The page jump to "7363.00".
    tally("Page", "7363.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] { return sent("add " + kWiring + "@List"); })) << sentText();
    // A wiring the panel reports of itself: source 3 of level 2 to destination 7 of level 1.
    ASSERT_EQ(control_.send("send panel 00 04 00 0A 00 0C 92 00 00 03 02 00 07 01"), "ok\n");
    ASSERT_TRUE(pump([] { return WiringMax == 1; })) << listed();
    EXPECT_EQ(listed(), "3/2>7/1");

    tapButton(49);
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_NEW_PAGE; }));
    NB_SendValue2(2, 10);
    NB_SendValue2(4, 1020);
    ASSERT_TRUE(pump([] { return strcmp(WiringNew[1].From, "1015") == 0; })) << WiringNew[1].From;
    control_.received();
    tapButton(54);
    EXPECT_TRUE(sent("put " + kWiring + "@New#1015,1024,1,1,1")) << sentText();
    const std::string last = "panel 00 04 00 0A 00 0C 92 00 04 00 01 00 0A 01";
    const std::string got = control_.receivedUntil(last);
    ASSERT_NE(got.find(last), std::string::npos) << got;
    size_t writes = 0;
    for (size_t at = got.find("00 0C 92 00"); at != std::string::npos; at = got.find("00 0C 92 00", at + 1))
        ++writes;
    EXPECT_EQ(writes, 10u) << got;
    EXPECT_NE(got.find("panel 00 04 00 0A 00 0C 92 00 03 F7 01 00 01 01"), std::string::npos) << got;

    // Back on the Wiring page, which subscribed again: the echoes rebuild the list.
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_PAGE && WiringMax == 11; })) << listed();
    EXPECT_EQ(listed(), "3/2>7/1 1015/1>1/1 1016/1>2/1 1017/1>3/1 1018/1>4/1 1019/1>5/1 1020/1>6/1 1021/1>7/1 "
                        "1022/1>8/1 1023/1>9/1 1024/1>10/1");
    EXPECT_STREQ(LS_GetData(1, 3, 1), "1015");

    // Delete the selected row: one unwiring write, and the row leaves the list.
    LS_SetNowLine(1, 0);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    control_.received();
    tapButton(51);
    EXPECT_TRUE(sent("put " + kWiring + "@Delete#3,2")) << sentText();
    const std::string unwire = "panel 00 04 00 0A 00 0C 92 00 00 03 02 FF FF 00";
    const std::string gone = control_.receivedUntil(unwire);
    EXPECT_NE(gone.find(unwire), std::string::npos) << gone;
    ASSERT_TRUE(pump([] { return WiringMax == 10; })) << listed();
    EXPECT_EQ(listed().rfind("1015/1>1/1", 0), 0u) << listed();
}

TEST_F(Kw4RtTlyRoad, TheInitialReadFillsTheListsFromTheWiringTableAndTheParallelOutputs)
{
    // procsim's panel holds three wirings and all 540 parallel outputs; the daemon's initial read
    // walks every source and level of the wiring table and every output of both DCUs.
    std::vector<std::string> seeds = {"seed panel 00 04 00 0A 00 0C 92 00 00 01 01 00 05 02",
                                      "seed panel 00 04 00 0A 00 0C 92 00 02 00 08 03 FF 08",
                                      "seed panel 00 04 00 0A 00 0C 92 00 04 00 04 00 09 01"};
    for (const std::string& s : rtTlyParaSeeds())
        seeds.push_back(s);
    ASSERT_NO_FATAL_FAILURE(openRoad(rows(), seeds, "InitialRead=1\nTallyInit=0\nAuxInit=0\n"));
    RtTly_Reset();
    RtTly_ParaReset();
    GL_CreatePage = RTTLY_WIRING_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_PAGE; }));
    ASSERT_TRUE(pump([] { return WiringMax == 3; }, 90000)) << listed();
    EXPECT_EQ(listed(), "1/1>5/2 512/8>1023/8 1024/4>9/1");
    EXPECT_STREQ(Wiring[1].destination_name, "1023");

    // The Parallel Tally page's list: every output of both DCUs as the panel holds it. A page
    // request is refused while a pane or a window is up (the "Initial Read" pane among them), as
    // the operator's is: the request goes once kw4 takes one.
    ASSERT_TRUE(pump([] { return Pane_GetActiveID() == 0 && GetWindow() == 0; }, 90000)) << takesPages();
    tally("Page", "7366.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_PARA_PAGE; })) << takesPages();
    EXPECT_TRUE(pump([] { return rtTlyParaMismatches().empty(); }, 90000)) << rtTlyParaMismatches();
    EXPECT_STREQ(ParaTly[1][269].name, "OUT540");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN001");
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/e2e_paratally_initread.png", 800, 600, shot::grab(0, 0, 800, 600));
    // DCU2's outputs on the list after its button.
    const ButtonRecord* dcu2 = FindButton(50);
    ASSERT_NE(dcu2, nullptr);
    tap((dcu2->x1 + dcu2->x2) / 2, (dcu2->y1 + dcu2->y2) / 2);
    EXPECT_TRUE(pump([] { return ParaTlyDevice == 1 && strcmp(LS_GetData(1, 3, 0), "OUT271") == 0; }))
        << ParaTlyDevice << " " << LS_GetData(1, 3, 0);
}

}  // namespace
