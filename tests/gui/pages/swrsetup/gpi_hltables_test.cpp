// The item table choice of the GPI Input H/L Set pages: each action code finds its own table, and
// the Format items follow their rules across the switcher types and the second format converter
// while the items without a rule keep their flag.
#include <gtest/gtest.h>

#include <cstring>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "pages/swrsetup/gpi.h"

namespace {

enum { kFmt = 5, kAsp = 6, kLvl = 7 };

class SwrGpiHLTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kept_.keep(SYS_TargetSwrType, SYS_RefSwrType, GL_FCBoard);
        SYS_RefSwrType = 1;
    }
    void TearDown() override
    {
        kept_.restore();
    }
    // The flag of the item named name after the table is chosen for the Format code.
    int allowedAfterChoice(const char* name)
    {
        EXPECT_EQ(SwrGpiHL_Table(tables_, kFmt), format_);
        for (const GpiFormatEntry* e = format_; e->code != -1; ++e)
            if (strcmp(e->name, name) == 0)
                return e->allowed;
        ADD_FAILURE() << name;
        return -1;
    }

    GpiFormatEntry format_[6] = {{0, "Small Off", 1}, {1, "Always", 0}, {2, "Delay", 1},
                                 {3, "Kept On", 1},   {4, "Kept Off", 0}, {-1, "", 0}};
    GpiFormatEntry aspect_[2] = {{9, "16:9", 1}, {-1, "", 0}};
    GpiFormatEntry level_[2] = {{1, "Enable", 1}, {-1, "", 0}};
    const SwrGpiHLRule rules_[4] = {{"Small Off", SWRGPI_HL_NOT_SMALL},
                                    {"Always", SWRGPI_HL_ALWAYS},
                                    {"Delay", SWRGPI_HL_WITH_FC2},
                                    {nullptr, SWRGPI_HL_ALWAYS}};
    SwrGpiHLTables tables_ = {kFmt, kAsp, kLvl, format_, aspect_, level_, rules_};
    pagefix::Kept kept_;
};

TEST_F(SwrGpiHLTablesTest, EachCodeFindsItsOwnTable)
{
    EXPECT_EQ(SwrGpiHL_Table(tables_, kFmt), format_);
    EXPECT_EQ(SwrGpiHL_Table(tables_, kAsp), aspect_);
    EXPECT_EQ(SwrGpiHL_Table(tables_, kLvl), level_);
    for (int code : {0, 1, 4, 8, 999})
        EXPECT_EQ(SwrGpiHL_Table(tables_, code), nullptr) << code;
}

TEST_F(SwrGpiHLTablesTest, FormatItemsFollowTheTypeAndTheSecondConverter)
{
    const struct {
        int type;
        int fc2;
        int smallOff, delay;
    } cases[] = {
        {1, 1, 1, 0},   {64, 0, 1, 0},  {64, 1, 1, 1},   {128, 0, 1, 0},   {128, 1, 1, 1},
        {256, 1, 1, 0}, {512, 1, 0, 0}, {1024, 1, 0, 0}, {1024, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " fc2 " << c.fc2);
        SYS_TargetSwrType = c.type;
        GL_FCBoard[0] = 1;
        GL_FCBoard[1] = c.fc2;
        // Every flag starts the other way round, so that each choice has to set it.
        format_[0].allowed = !c.smallOff;
        format_[1].allowed = 0;
        format_[2].allowed = !c.delay;
        EXPECT_EQ(allowedAfterChoice("Small Off"), c.smallOff);
        EXPECT_EQ(allowedAfterChoice("Always"), 1);
        EXPECT_EQ(allowedAfterChoice("Delay"), c.delay);
        EXPECT_EQ(allowedAfterChoice("Kept On"), 1);
        EXPECT_EQ(allowedAfterChoice("Kept Off"), 0);
    }
}

TEST_F(SwrGpiHLTablesTest, TablesWithoutRulesKeepEveryFlag)
{
    tables_.formatRules = nullptr;
    SYS_TargetSwrType = 512;
    EXPECT_EQ(allowedAfterChoice("Small Off"), 1);
    EXPECT_EQ(allowedAfterChoice("Always"), 0);
    EXPECT_EQ(allowedAfterChoice("Delay"), 1);
}

}  // namespace
