#pragma once
// The effects-unit road: procsim plays effects units 1 and 2 in the panel's configuration with
// their links open, single-processor mode, unit 1 channel 1 and unit 2 channel 2 selected, the
// reference on unit 1 channel 1 (kFxuRoadUnits); kw4 reads that installation from the daemon. The FXU pages' installation
// is saved and put back, the left tabs' remembered sub-pages with it.
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "widgets/nb.h"

namespace road {

class FxuRoadTest : public RoadTest {
protected:
    // The road with these page rows and procsim seed lines, effects units of model M; kw4 reads
    // the installation from the daemon as it does at its start.
    void openFxuRoad(const std::vector<PageRecord>& rows, const std::vector<std::string>& seed, int M)
    {
        saved_ = FxuInstallation::now();
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, seed));
        ASSERT_NO_FATAL_FAILURE(readFxuUnits(M));
        control_.receivedUntil("\n\n", 300);
        sentText().clear();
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
