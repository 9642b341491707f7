// Panel data-type file names and the panel's data-LAN host name beside them.
#include "menus/fxupnl/pnl_datatype.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "core/qumo_link.h"

namespace {

// The host name lives in the global gQumoSet, so each test works on a known name and puts the
// whole saved buffer back afterwards.
class PnlDataType : public ::testing::Test {
protected:
    void SetUp() override
    {
        memcpy(saved_, gQumoSet.datalan_name, sizeof saved_);
        snprintf(gQumoSet.datalan_name, sizeof gQumoSet.datalan_name, "PNL005D002");
    }
    void TearDown() override { memcpy(gQumoSet.datalan_name, saved_, sizeof saved_); }
    char saved_[sizeof gQumoSet.datalan_name];
};

TEST_F(PnlDataType, NamesOfTheDataTypes)
{
    // Only the low 16 bits count: type 0x12000 names the same file as 0x2000, and number 0x10002
    // gives 0002. Types without numbering ignore the number, as 0x2801 with 9 shows.
    struct {
        int type, number;
        const char* name;
    } cases[] = {
        {0x2000, 7, "PNL_0007.PSB"},   {0x2801, 9, "PNL_0000.PMA"},  {0x2116, 12, "DV7_0012.PTL"},
        {0x1003, 1, ""},               {0x0000, 5, "SMA_0000.CLF"},  {0x0003, 0, "DCA_0000.CLF"},
        {0x100A, 3, "VERSION.SCU"},    {0x1011, 0, "GUI_0000.PST"},  {0x2110, 1, "DV1_0001.PTL"},
        {0x2119, 2, "DVA_0002.PTL"},   {0x211B, 3, "DVC_0003.PTL"},  {0x211C, 3, ""},
        {0x2130, 9999, "MTL_9999.PTL"}, {0x2800, 0, "PNL_0000.PMR"}, {0x12000, 7, "PNL_0007.PSB"},
        {0x2005, 0x10002, "PNL_0002.PRS"},
    };
    for (auto& c : cases) {
        // The buffers start as "x" so that an empty result proves they were written. A type
        // without a file still returns 0, with both strings empty.
        char host[32] = "x", name[32] = "x";
        EXPECT_EQ(mk_datatype_hostpath(c.type, c.number, host, name, sizeof host, sizeof name), 0);
        EXPECT_STREQ(name, c.name) << std::hex << c.type;
        EXPECT_STREQ(host, *c.name ? "PNL005D002" : "") << std::hex << c.type;
    }
}

// Every type with a file has a name of the panel's form, the number only where it is numbered.
TEST_F(PnlDataType, EveryNameHasThePanelForm)
{
    const std::regex form("([A-Z0-9]{3}_[0-9]{4}|VERSION)\\.[A-Z0-9]{3}");
    int named = 0;
    for (int type = 0; type <= 0xFFFF; ++type) {
        char host[16], a[32], b[32];
        mk_datatype_hostpath(type, 1, host, a, sizeof host, sizeof a);
        mk_datatype_hostpath(type, 2, host, b, sizeof host, sizeof b);
        if (!*a)
            continue;
        ++named;
        EXPECT_TRUE(std::regex_match(a, form)) << a;
        // Names that change between numbers 1 and 2 must carry the number in the four-digit field.
        if (strcmp(a, b) != 0)
            EXPECT_NE(std::string(a).find("_0001."), std::string::npos) << a;
    }
    // Giving another type a file changes this count.
    EXPECT_EQ(named, 37);
}

// Text that is too long is cut to the buffer with its terminator and still returns 0; only a
// missing buffer gives -1.
TEST_F(PnlDataType, BuffersCutOrMissing)
{
    char host[4], name[8];
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 7, host, name, sizeof host, sizeof name), 0);
    EXPECT_STREQ(name, "PNL_000");
    EXPECT_STREQ(host, "PNL");
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 7, nullptr, name, 4, sizeof name), -1);
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 7, host, nullptr, sizeof host, 8), -1);
}

}  // namespace
