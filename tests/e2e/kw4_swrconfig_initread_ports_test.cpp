// The switcher's M/E configuration with the daemon's initial read on: the read asks procsim for
// every bank's M/E config, output assignment, PGM and K-PVW backgrounds and keys; kw4's start-up
// lists of those rows are served, not refused, and fill the start-up key assignment; the M/E-1
// Misc Key Assign page shows the outputs, backgrounds and keys procsim holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "e2e/road_fixture.h"
#include "pages/me/me_misc_keyassign.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"

using namespace road;

namespace {

const PageId kKeyAssignMe1 = 0x11750000;

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_MeMiscKeyAssign})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

// procsim's switcher 1, away from its defaults: M/E-1 in Multi Program 2 with its outputs Out1
// PGM2, Out2 CLEAN, Out3 PGM1, Out4-6 PVW (PGM3 and PGM4 on no output); PGM1's background BkgdB
// with Key2 on, PGM2's Sub Clean with Key3 on, PGM3's Utility2, PGM4's Clean; the configuration
// recall on. procsim answers a switcher read only with what it holds, so the seeds are the whole
// PGM configuration of M/E-1.
std::vector<std::string> configSeeds()
{
    std::vector<std::string> out = {"seed proc 01 03 05 20 92 0A 01 04", "seed proc 01 03 04 20 92 17 01",
                                    "seed proc 01 03 06 20 92 0C 01 00 01", "seed proc 01 03 06 20 92 0C 01 01 05",
                                    "seed proc 01 03 06 20 92 0C 01 02 02", "seed proc 01 03 06 20 92 0C 01 03 04",
                                    "seed proc 01 03 07 20 92 0D 01 00 02 01",
                                    "seed proc 01 03 07 20 92 0D 01 01 03 01"};
    const int outputs[6] = {1, 4, 0, 5, 5, 5};
    for (int o = 0; o < 6; ++o) {
        char line[64];
        snprintf(line, sizeof line, "seed proc 01 03 06 20 92 0B 01 %02X %02X", o, outputs[o]);
        out.push_back(line);
    }
    return out;
}

// The reads of switcher 1 the initial read must send, as procsim lists them: the M/E config of
// banks 0 to 3; per bank the six output assignments, the background and the four keys of
// PGM1-6 (buses 0-3, 13, 14) and K-PVW1-3 (buses 6-8), and the mode of K-PVW1-3.
std::vector<std::string> configReads()
{
    std::vector<std::string> want;
    char l[64];
    for (int bank = 0; bank < 4; ++bank) {
        snprintf(l, sizeof l, "\nproc 01 03 04 20 12 0A %02X\n", bank);
        want.push_back(l);
        for (int o = 0; o < 6; ++o) {
            snprintf(l, sizeof l, "\nproc 01 03 05 20 12 0B %02X %02X\n", bank, o);
            want.push_back(l);
        }
        for (int bus : {0, 1, 2, 3, 13, 14, 6, 7, 8}) {
            snprintf(l, sizeof l, "\nproc 01 03 05 20 12 0C %02X %02X\n", bank, bus);
            want.push_back(l);
            if (bus >= 6 && bus <= 8) {
                snprintf(l, sizeof l, "\nproc 01 03 05 20 12 0E %02X %02X\n", bank, bus);
                want.push_back(l);
            }
            for (int key = 1; key <= 4; ++key) {
                snprintf(l, sizeof l, "\nproc 01 03 06 20 12 0D %02X %02X %02X\n", bank, bus, key);
                want.push_back(l);
            }
        }
    }
    return want;
}

class Kw4SwrConfigInitRead : public RoadTest {
protected:
    void SetUp() override
    {
        // The start-up receivers' globals, put back after the road.
        memcpy(savedKeys_, GL_SwConfKeyAssign, sizeof savedKeys_);
        memcpy(savedType_, GL_MEConfigType, sizeof savedType_);
        memcpy(savedMp2_, GL_MEConfigMP2, sizeof savedMp2_);
        KeyAssign_ResetState();
        memset(GL_SwConfKeyAssign, 0, sizeof GL_SwConfKeyAssign);
        openRoad(rows(), configSeeds(), "InitialRead=1\nTallyInit=0\nAuxInit=0\n");
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        KeyAssign_ResetState();
        memcpy(GL_SwConfKeyAssign, savedKeys_, sizeof savedKeys_);
        memcpy(GL_MEConfigType, savedType_, sizeof savedType_);
        memcpy(GL_MEConfigMP2, savedMp2_, sizeof savedMp2_);
    }
    static int keyId(int pgm, int key) { return 19 + 16 * (pgm - 1) + (key - 1); }

    unsigned char savedKeys_[sizeof GL_SwConfKeyAssign];
    int savedType_[4], savedMp2_[4];
};

TEST_F(Kw4SwrConfigInitRead, TheInitialReadAsksForTheConfigAndThePageShowsProcsimsKeyAssignment)
{
    // Every configuration read of the walk reaches procsim.
    std::string got;
    std::vector<std::string> missing;
    const std::vector<std::string> want = configReads();
    Eventually([&] {
        got += control_.received();
        missing.clear();
        for (const std::string& w : want)
            if (got.find(w) == std::string::npos)
                missing.push_back(w);
        return missing.empty();
    }, 30000);
    EXPECT_TRUE(missing.empty()) << missing.size() << " reads missing, first:" << missing.front() << daemonLog();
    ASSERT_TRUE(Eventually([&] { return daemonLog().find("qlx_init_read: Switcher[1] Initial Read Finished") != std::string::npos; },
                           30000))
        << daemonLog();

    // The start-up sets: the configuration lists are answered, none refused; a marker after them
    // tells when the daemon has taken them all.
    std::string text;
    EXPECT_EQ(startUpRefusals("Engineering Setup@Switcher@Config@No Such Item", "@Switcher@Config@", &text), "");
    EXPECT_EQ(text.find("no setup target is set"), std::string::npos) << text;

    // The start-up receivers: M/E-1 in Multi Program 2; of the key assignment M/E-1's Key2 on
    // the main side (PGM1, on Out3, background BkgdB) and Key3 on the sub side (PGM2, on Out1,
    // background Sub Clean), nothing else.
    // The keys' lines arrive one by one: the wait holds for both assigned keys.
    ASSERT_TRUE(pump([] { return GL_MEConfigMP2[1] == 1 && GL_SwConfKeyAssign[1] == 1 && GL_SwConfKeyAssign[2] == 2; }))
        << GL_MEConfigType[1] << " " << (int)GL_SwConfKeyAssign[1] << " " << (int)GL_SwConfKeyAssign[2];
    EXPECT_EQ(GL_MEConfigType[1], 3);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(GL_SwConfKeyAssign[i], i == 1 ? 1 : i == 2 ? 2 : 0) << "bank " << i / 4 << " key " << i % 4 + 1;

    // The page: each program's output and background as procsim holds them, the key toggles lit
    // as its keys, PGM2's Key1 greyed under Sub Clean, PGM3 and PGM4 (on no output) greyed.
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    GL_CreatePage = kKeyAssignMe1;
    ASSERT_TRUE(pump([] { return GL_NowPage == kKeyAssignMe1; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] {
        return strcmp(key_assign_list_wk.out[0], "(OUT3)") == 0 && strcmp(key_assign_list_wk.bkgd[1], "Sub Clean") == 0 &&
               BT_GetOnOff(keyId(1, 2)) == 1 && BT_GetOnOff(keyId(2, 3)) == 1;
    })) << key_assign_list_wk.out[0] << "|" << key_assign_list_wk.bkgd[1] << "\n" << sentText();
    pumpFor(100);  // the table drawn on the tick after the last line
    const char* const wantOut[4] = {"(OUT3)", "(OUT1)", "(N/A)", "(N/A)"};
    const char* const wantBkgd[4] = {"BkgdB", "Sub Clean", "Utility2", "Clean"};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_STREQ(key_assign_list_wk.out[p - 1], wantOut[p - 1]) << "PGM" << p;
        EXPECT_STREQ(key_assign_list_wk.bkgd[p - 1], wantBkgd[p - 1]) << "PGM" << p;
        for (int k = 1; k <= 4; ++k) {
            const bool on = (p == 1 && k == 2) || (p == 2 && k == 3);
            const bool grey = p >= 3 || (p == 2 && k == 1);
            EXPECT_EQ(BT_GetOnOff(keyId(p, k)), on ? 1 : 0) << "PGM" << p << " Key" << k;
            EXPECT_EQ(BT_GetVisible(keyId(p, k)) == BTE_DISABLED, grey) << "PGM" << p << " Key" << k;
        }
    }
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/e2e_keyassign_initread.png", 800, 600, shot::grab(0, 0, 800, 600));
}

}  // namespace
