// The key pages' status panes with real programs: on M/E-1 Key1's Processed Key page the
// panes show what procsim's switcher holds and reports (the bank's main wipe pattern in the
// key type pane, the key's resizer switch in the processed-key pane), and a write from another
// text client reaches procsim and its echo changes the pane.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/device.h"
#include "e2e/road_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "pages/me/me_key.h"
#include "pages/me/me_prockey.h"
#include "widgets/st.h"

using namespace road;

namespace {

constexpr PageId kProcKey = 0x11150000;  // M/E-1 Key1, Processed Key
const char kPattern[] = "M/E-1@Wipe@Main Pattern@Pattern";
const char kResizer[] = "M/E-1@Key1@Processed Key@Resizer";

class Kw4ProcKeyRoad : public RoadTest {
protected:
    void SetUp() override
    {
        MeKey_ResetState();
        ProcKey_ResetState();
        // Switcher 1 holds M/E-1's main pattern 21.
        openRoad(meGroupRows(), {"seed proc 01 03 05 01 1B 00 00 21"});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        MeKey_ResetState();
        ProcKey_ResetState();
    }
    // The last tallied text of path on the pane at (x1, y1); "?" when no such pane slot.
    static std::string shown(int x1, int y1, const char* path)
    {
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i) {
            if (Status[i].x1 != x1 || Status[i].y1 != y1)
                continue;
            for (int k = 0; k < ST_PATHS; ++k)
                if (strcmp(Status[i].path[k], path) == 0)
                    return Status[i].value[k];
        }
        return "?";
    }
};

TEST_F(Kw4ProcKeyRoad, PanesShowTheSwitchersValuesAndFollowAnotherClientsWrite)
{
    // The resizer items are there on the new frame-memory generation only: switcher 1 reports
    // it (its function flag 8, kept in kw4.ini), and kw4 reads its switcher from the daemon.
    ASSERT_NO_FATAL_FAILURE(installationSetting("SWR1Functions=8\n"));
    ASSERT_TRUE(readInstallation([] { return SYS_MySwrMax > 0 && SYS_FmemV6 == 1; }))
        << "switchers of mine " << SYS_MySwrMax << " generation " << SYS_FmemV6;
    GL_CreatePage = kProcKey;
    ASSERT_TRUE(pump([] { return GL_NowPage == kProcKey; }));
    // Pane 1 (key type) carries the bank's main pattern, pane 9 (processed key) the resizer.
    ASSERT_NE(shown(100, 75, kPattern), "?");
    ASSERT_NE(shown(300, 165, kResizer), "?");
    EXPECT_TRUE(pump([] { return shown(100, 75, kPattern) == "21"; })) << shown(100, 75, kPattern);
    // The switcher reports Key1's resizer switched on.
    ASSERT_TRUE(pump([] { return sent(std::string("add ") + kResizer); }));
    pumpFor(200);
    ASSERT_EQ(control_.send("send proc 01 03 05 01 D8 18 00 01"), "ok\n");
    EXPECT_TRUE(pump([] { return shown(300, 165, kResizer) == "true"; })) << shown(300, 165, kResizer);

    Fd other(ConnectPort(10001));
    ASSERT_GE(other, 0);
    SendAll(other, std::string("put ") + kResizer + "#false\n");
    const std::string w = control_.receivedUntil("proc 01 03 05 01 D8 18 00 00\n");
    EXPECT_NE(w.find("proc 01 03 05 01 D8 18 00 00\n"), std::string::npos) << w;
    EXPECT_TRUE(pump([] { return shown(300, 165, kResizer) == "false"; })) << shown(300, 165, kResizer);
    // The pattern pane is not touched by the key's write.
    EXPECT_EQ(shown(100, 75, kPattern), "21");
}

}  // namespace
