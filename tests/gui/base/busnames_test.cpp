// The bus name tables: pages keep an entry's pointer in their list cells, so a bus renamed by
// its tally never leaves a page holding freed memory.
#include <gtest/gtest.h>

#include <string>

#include "base/busnames.h"

namespace {

class BusNamesTest : public ::testing::Test {
protected:
    void SetUp() override { BusNames_Create(); }
    void TearDown() override { BusNames_Free(); }
};

TEST_F(BusNamesTest, AHeldEntryStaysReadableThroughEveryRename)
{
    ASSERT_EQ(BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 5, "CAM 1"), 0);
    const char* held = BUS_XptSrc[5];  // as LS_SetData keeps it
    ASSERT_EQ(BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 5, "CAMERA 2"), 0);
    EXPECT_STREQ(held, "CAMERA 2");
    EXPECT_EQ(BUS_XptSrc[5], held);

    // Longer than any room the entry has: the table takes a new string, the held one keeps
    // the last name it had.
    const std::string longName(300, 'N');
    ASSERT_EQ(BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 5, longName.c_str()), 0);
    EXPECT_EQ(std::string(BUS_XptSrc[5]), longName);
    EXPECT_STREQ(held, "CAMERA 2");
    const char* heldLong = BUS_XptSrc[5];
    ASSERT_EQ(BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 5, ""), 0);
    EXPECT_STREQ(heldLong, "");
    EXPECT_EQ(BUS_XptSrc[5], heldLong);
}

TEST_F(BusNamesTest, AnEntryOutsideTheTableOrNoNameIsRefusedAndNothingChanges)
{
    ASSERT_EQ(BusNames_Set(BUS_ZBusSrc, BUS_ZBUS_MAX, 0, "SRC"), 0);
    EXPECT_EQ(BusNames_Set(BUS_ZBusSrc, BUS_ZBUS_MAX, -1, "X"), -1);
    EXPECT_EQ(BusNames_Set(BUS_ZBusSrc, BUS_ZBUS_MAX, BUS_ZBUS_MAX, "X"), -1);
    EXPECT_EQ(BusNames_Set(BUS_ZBusSrc, BUS_ZBUS_MAX, 0, nullptr), -1);
    EXPECT_EQ(BusNames_Set(nullptr, BUS_ZBUS_MAX, 0, "X"), -1);
    EXPECT_STREQ(BUS_ZBusSrc[0], "SRC");
    EXPECT_STREQ(BUS_ZBusSrc[BUS_ZBUS_MAX - 1], "");
}

}  // namespace
