#pragma once
// The effects-unit road: procsim plays effects units 1 and 2 in the panel's configuration with
// their links open, single-processor mode, unit 1 channel 1 and unit 2 channel 2 selected, the
// reference on unit 1 channel 1; kw4 follows group 1's reference. The FXU pages' installation
// is saved and put back, the left tabs' remembered sub-pages with it.
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "widgets/nb.h"

namespace road {

// The installation as control lines for procsim, and procsim's answer to them.
inline const char* const kFxuRoadUnits =
    "send panel 00 04 00 07 00 0A 80 08 01 11 03\nsend panel 00 04 00 06 00 0B 80 02 03 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 12 04\nsend panel 00 04 00 06 00 0B 80 02 04 81\n"
    "send panel 00 04 00 05 00 0A 80 07 00\nsend panel 00 04 00 07 00 08 80 00 00 00 21\n"
    "send panel 00 04 00 07 00 08 81 00 00 00 01";
inline const char* const kFxuRoadUnitsAnswer = "ok\nok\nok\nok\nok\nok\nok\n";

class FxuRoadTest : public RoadTest {
protected:
    // The road with these page rows and procsim seed lines, kw4's reference of model M.
    void openFxuRoad(const std::vector<PageRecord>& rows, const std::vector<std::string>& seed, int M)
    {
        saved_ = FxuInstallation::now();
        openRoad(rows, seed);
        ASSERT_EQ(control_.send(kFxuRoadUnits, kFxuRoadUnitsAnswer), kFxuRoadUnitsAnswer);
        control_.receivedUntil("\n\n", 300);
        // kw4's side of the same installation: group 1's reference.
        fxuReference(0x01, M);
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        saved_.restore();
    }
    void touch(int x, int y)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    static int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
    static int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

private:
    FxuInstallation saved_;
};

}  // namespace road
