// The Router/Tally Parallel and Serial Tally pages with the real programs: a Set made on the
// Set page reaches procsim's panel as the address and type writes of the port, and their echoes
// come back through the daemon's cache into the Parallel Tally list; a bit's source address set
// on Source Assign reaches the panel as the bit write, and its echo fills the bit's row. On the
// same run the Group Tally page's presses reach the panel as the group codes, and the buttons
// follow the echoes; a box size on External Box Assign reaches the panel and its echoes fill
// the box's row; a matrix size on the Router page reaches the panel as the switcher's five
// matrix items, level first, and the page's record follows the echoes; and Tally Load replays
// the tally file of the USB medium into the panel, whose wiring echoes reach a subscriber of the
// wiring list, and the daemon's copy replays again when the panel links again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/rttlysetup/router.h"
#include "pages/rttlysetup/tally.h"
#include "support/screenshot.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

std::vector<PageRecord> paraRows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_RtTlyOut, PageRows_RtTlyRouter})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4RtTlyOutRoad : public RoadTest {
protected:
    void TearDown() override
    {
        RoadTest::TearDown();
        RtTly_ParaReset();
        RtTly_SerialReset();
        RtTly_RouterReset();
        if (importPath_[0])
            strcpy(GL_ImportDataPath, importPath_);
    }
    char importPath_[sizeof GL_ImportDataPath] = "";
    // The lit groups of the Group Tally page, "1" or "0" for groups 1 to 8.
    static std::string groups()
    {
        std::string s;
        for (int id : {33, 34, 35, 36, 49, 50, 51, 52})
            s += BT_GetOnOff(id) ? '1' : '0';
        return s;
    }
    void pressGroup(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4RtTlyOutRoad, ParallelAndSerialSetsReachThePanelAndTheirEchoesFillTheRows)
{
    // DCU1 Port1's bit 128 has source 1, so its list's arrival shows on the page.
    std::string bits = "seed panel 00 04 01 04 00 0C 95 00";
    for (int b = 0; b < RTTLY_SERIAL_BITS; ++b)
        bits += b + 1 < RTTLY_SERIAL_BITS ? " FF FF" : " 00 01";
    ASSERT_NO_FATAL_FAILURE(openRoad(paraRows(), {bits}));
    RtTly_ParaReset();
    RtTly_SerialReset();
    RtTly_RouterReset();
    strcpy(importPath_, GL_ImportDataPath);
    tally("Page", "7366.01");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_PARA_SET_PAGE; })) << std::hex << GL_NowPage;
    NB_SendValue2(1, 5);
    ASSERT_TRUE(pump([] { return strcmp(ParaTlySet.address, "5") == 0; })) << ParaTlySet.address;
    control_.received();
    const ButtonRecord* execute = FindButton(54);
    ASSERT_NE(execute, nullptr);
    tap((execute->x1 + execute->x2) / 2, (execute->y1 + execute->y2) / 2);
    EXPECT_TRUE(sent("put Engineering Setup@Router/Tally@Parallel Tally@Set#1,2,1,Src,5,1,R1")) << sentText();
    const std::string type = "panel 00 04 00 08 00 0C 94 01 00 00 00 01";
    const std::string got = control_.receivedUntil(type);
    EXPECT_NE(got.find("panel 00 04 00 0B 00 0C 94 00 00 00 00 00 05 01 00"), std::string::npos) << got;
    EXPECT_NE(got.find(type), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_PARA_PAGE && strcmp(ParaTly[0][0].tally_type, "R1") == 0; }))
        << ParaTly[0][0].src_dest << " " << ParaTly[0][0].name;
    EXPECT_STREQ(ParaTly[0][0].src_dest, "Src");
    EXPECT_STREQ(ParaTly[0][0].address, "5");
    EXPECT_STREQ(ParaTly[0][0].name, "IN005");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN005");

    tally("Page", "7367.01");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_SERIAL_SRC_PAGE && strcmp(SerialTlySrc[0][127].source, "1") == 0; }))
        << std::hex << GL_NowPage << " [" << SerialTlySrc[0][127].source << "]";
    NB_SendValue2(2, 12);
    NB_SendValue2(1, 20);
    ASSERT_TRUE(pump([] { return SerialTlySrcSelect == 19 && SerialTlySrcAddress == 12; }))
        << SerialTlySrcSelect << " " << SerialTlySrcAddress;
    control_.received();
    const ButtonRecord* set = FindButton(49);
    ASSERT_NE(set, nullptr);
    tap((set->x1 + set->x2) / 2, (set->y1 + set->y2) / 2);
    EXPECT_TRUE(sent("put Engineering Setup@Router/Tally@Serial Tally@Source Assign@DCU1@Port1@Bit#19,12"))
        << sentText();
    const std::string bit = "panel 00 04 00 09 00 0C 95 30 00 00 13 00 0C";
    const std::string written = control_.receivedUntil(bit);
    EXPECT_NE(written.find(bit), std::string::npos) << written;
    ASSERT_TRUE(pump([] { return strcmp(SerialTlySrc[0][19].source, "12") == 0; })) << SerialTlySrc[0][19].source;
    EXPECT_STREQ(SerialTlySrc[0][19].name, "IN012");
    EXPECT_STREQ(LS_GetData(2, 1, 19), "12");

    // Group Tally: Group2 from no group, Group3 beside it, Group3 again; each code reaches the
    // panel and its echo lights the buttons.
    tally("Page", "7362.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_GROUP_PAGE; })) << std::hex << GL_NowPage;
    const struct {
        int button;
        const char* value;
        const char* frame;
        const char* lit;
    } steps[] = {
        {34, "Gp2", "panel 00 04 00 05 00 0C 90 01 07", "01000000"},
        {35, "Gp2-3", "panel 00 04 00 05 00 0C 90 01 06", "01100000"},
        {35, "Gp2", "panel 00 04 00 05 00 0C 90 01 07", "01000000"},
    };
    for (const auto& st : steps) {
        control_.received();
        ASSERT_NO_FATAL_FAILURE(pressGroup(st.button));
        EXPECT_TRUE(sent(std::string("put Engineering Setup@Router/Tally@Group Tally@Tally Group#") + st.value))
            << sentText();
        const std::string panel = control_.receivedUntil(st.frame);
        EXPECT_NE(panel.find(st.frame), std::string::npos) << st.value << " " << panel;
        const std::string want = st.lit;
        EXPECT_TRUE(pump([&] { return groups() == want; })) << st.value << " " << groups();
    }

    // External Box Assign: 16x1 for box 2 writes its source width, destination width and
    // enable, and the echoes show the box's size in its row.
    tally("Page", "7361.01");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_EXTBOX_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_NO_FATAL_FAILURE(pressGroup(34));
    ASSERT_TRUE(pump([] { return RouRouExtNowline == 3; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(pressGroup(51));
    const std::string enable = "panel 00 04 00 05 00 0C 82 15 01";
    const std::string box = control_.receivedUntil(enable);
    EXPECT_NE(box.find("panel 00 04 00 05 00 0C 82 11 10"), std::string::npos) << box;
    EXPECT_NE(box.find("panel 00 04 00 05 00 0C 82 12 01"), std::string::npos) << box;
    EXPECT_NE(box.find(enable), std::string::npos) << box;
    EXPECT_TRUE(pump([] { return strcmp(RouRouExtStatus[3][RTTLY_EXT_SIZE], "16x1") == 0; }))
        << RouRouExtStatus[3][RTTLY_EXT_SRCW] << " " << RouRouExtStatus[3][RTTLY_EXT_ENABLE];
    EXPECT_STREQ(LS_GetData(2, 2, 3), "16x1");

    // Router: the subscription reads switcher 1's matrix as the panel holds it at its start
    // (128x128 from 1 and 1, level 1); Standard writes its level first, then its widths and
    // addresses, and the record follows the echoes.
    tally("Page", "7361.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_ROUTER_PAGE && strcmp(RouterMatrix[0].matrix_size, "128x128") == 0; }))
        << std::hex << GL_NowPage << " [" << RouterMatrix[0].matrix_size << "]";
    EXPECT_STREQ(LS_GetData(2, 2, 0), "1");
    control_.received();
    ASSERT_NO_FATAL_FAILURE(pressGroup(49));
    EXPECT_TRUE(sent("put Engineering Setup@Router/Tally@Router@Matrix#SWR1,136x138,1,1,1")) << sentText();
    const char* const matrix[] = {"panel 00 04 00 05 00 0C 81 00 01", "panel 00 04 00 06 00 0C 81 01 00 88",
                                  "panel 00 04 00 06 00 0C 81 02 00 8A", "panel 00 04 00 06 00 0C 81 03 00 01",
                                  "panel 00 04 00 06 00 0C 81 04 00 01"};
    const std::string items = control_.receivedUntil(matrix[4]);
    size_t before = 0;
    for (const char* m : matrix) {
        const size_t at = items.find(m);
        EXPECT_NE(at, std::string::npos) << m << "\n" << items;
        EXPECT_GE(at, before) << m << "\n" << items;
        before = at == std::string::npos ? before : at;
    }
    EXPECT_TRUE(pump([] { return strcmp(RouterMatrix[0].matrix_size, "136x138") == 0; })) << RouterMatrix[0].matrix_size;
    EXPECT_STREQ(LS_GetData(2, 1, 0), "136x138");
    EXPECT_TRUE(BT_GetOnOff(49));
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/e2e_router_matrix.png", 800, 600, shot::grab(0, 0, 800, 600));

    // Tally Load: the page sends its import folder; the daemon replays the file of the medium
    // into the panel, and the wiring echoes reach a subscriber of the wiring list.
    const std::string file = "put Option@Setup@Tally@Wiring#21,1,31,1\n"
                             "put Option@Setup@Tally@Wiring#22,2,32,2\n"
                             "put Option@Setup@Tally@Wiring#23,3,33,3\n";
    h_.root().write("/mnt/usb/usb1/tallyinit.dat", file);
    strcpy(GL_ImportDataPath, "/mnt/usb/usb1");
    const std::string wiringList = "Engineering Setup@Router/Tally@Wiring@List";
    ASSERT_GE(observer(wiringList), 0);
    control_.received();
    ASSERT_NO_FATAL_FAILURE(pressGroup(38));
    EXPECT_TRUE(sent("put Engineering Setup@Router/Tally@Router@Tally Load#/mnt/usb/usb1")) << sentText();
    const char* const wirings[] = {"panel 00 04 00 0A 00 0C 92 00 00 15 01 00 1F 01",
                                   "panel 00 04 00 0A 00 0C 92 00 00 16 02 00 20 02",
                                   "panel 00 04 00 0A 00 0C 92 00 00 17 03 00 21 03"};
    const std::string loaded = control_.receivedUntil(wirings[2]);
    for (const char* w : wirings)
        EXPECT_NE(loaded.find(w), std::string::npos) << w << "\n" << loaded;
    // The subscriber's wiring lines as "source/level>destination/level", read until the three
    // loaded ones are there.
    std::string lines, listed;
    const auto wired = [&] {
        lines += ReadUntil(watch_, "\r\n");
        listed.clear();
        for (size_t at = 0, end; (end = lines.find("\r\n", at)) != std::string::npos; at = end + 2) {
            const std::string l = lines.substr(at, end - at);
            if (l.rfind(wiringList + "#", 0) != 0)
                continue;
            std::vector<std::string> f;
            const std::string v = l.substr(wiringList.size() + 1);
            for (size_t b = 0, e; b <= v.size(); b = e + 1) {
                e = v.find(',', b);
                e = e == std::string::npos ? v.size() : e;
                f.push_back(v.substr(b, e - b));
            }
            if (f.size() == 6)
                listed += f[0] + "/" + f[2] + ">" + f[3] + "/" + f[5] + " ";
        }
        return listed.find("23/3>33/3") != std::string::npos;
    };
    EXPECT_TRUE(Eventually(wired)) << lines;
    EXPECT_NE(listed.find("21/1>31/1 22/2>32/2 23/3>33/3 "), std::string::npos) << lines;
    EXPECT_EQ(ReadFile(h_.root().at("/mnt/data/tallyinit.dat")), file);

    // The panel links again: the daemon replays its copy (the tally file's replay at a panel
    // connection is on by default).
    control_.received();
    ASSERT_EQ(control_.send("drop panel\nrestore panel\nwait panel 15000", "ok\nok\nok\n", 20000), "ok\nok\nok\n");
    const std::string replayed = control_.receivedUntil(wirings[2], 30000);
    for (const char* w : wirings)
        EXPECT_NE(replayed.find(w), std::string::npos) << w << "\n" << replayed;
}

}  // namespace
