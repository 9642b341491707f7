// Every path the Copy/Swap pages send or subscribe resolves in the daemon's tree to a row with
// an encoder: the copy, swap and undo rows under both roots, the format converter rows the copy
// page names under "Copy/Swap", the rows its lists follow, and the three values of every colour
// item of the Color page in both path tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// The colour items of the Color page, written out from the banks, keys and channels.
Paths colourItems(bool dual)
{
    Paths out;
    // Each bank yields 23 items: two wipe colours, five for each of its four keys, and one preset
    // colour mix. The four banks give 92, whatever the value of dual.
    for (const char* bank : {"M/E-1", "M/E-2", "M/E-3", "P/P"}) {
        const std::string b = bank;
        out.push_back(b + "@Wipe@Edge/Direction@Matte Adjust@Color 1");
        out.push_back(b + "@Wipe@Edge/Direction@Matte Adjust@Color 2");
        for (int k = 1; k <= 4; ++k) {
            const std::string key = b + "@Key" + std::to_string(k);
            for (const char* part : {"@Type@Matte Adjust@Color 1", "@Type@Matte Adjust@Color 2",
                                     "@Edge@Matte Adjust@Color 1", "@Edge@Matte Adjust@Color 2",
                                     "@Edge@Zabton Adjust@Zabton Color"})
                out.push_back(key + part);
        }
        out.push_back(b + "@Misc@Transition@Transition Type@Preset Color Mix");
    }
    out.push_back("Frame Mem@Edit@Composite@Frgd Color@PROC1");
    out.push_back("Frame Mem@Edit@Composite@Frgd Color@PROC2");
    for (const char* c : {"Color Bkgd1@Color 1", "Color Bkgd1@Color 2", "Color Bkgd2@Color 1", "Color Bkgd2@Color 2"})
        out.push_back(std::string("Color Bkgd@") + c);
    // Channels run 1 to 8 across two hosts, four to a host. The path holds the channel as a
    // one-bit mask within its host, not as a number: channel 7 is bit 2, so its prefix is
    // "2@FXU@4@" when dual and "10@FXU@4@" otherwise.
    for (int ch = 1; ch <= 8; ++ch) {
        const int host = dual ? (ch <= 4 ? 1 : 2) : (ch <= 4 ? 5 : 10);
        const std::string u = std::to_string(host) + "@FXU@" + std::to_string(1 << ((ch - 1) % 4)) + "@";
        for (const char* item : {"Input/Output@Bkgd@Bkgd", "Edge@Border/Crop@Border Color",
                                 "Video Modify@Color Modify@Sepia Color", "Light/Trail@Lighting@Light Color",
                                 "Light/Trail@Lighting@Shade Color", "Light/Trail@Trail@Trail Source@Flat Color"})
            out.push_back(u + item);
        // Channels 4 and 8 add their six items above but no shadow colour, so only six of the
        // eight channels reach the code below.
        if (ch % 4 == 0)
            continue;
        const int n = (ch - 1) % 4 + 1;
        std::string group = ch <= 4 ? "Ch1-Ch4" : "Ch5-Ch8";
        int inGroup = n;
        // Dual splits each group of four into pairs and restarts the numbering in each pair.
        // Channel 7 has n = 3, which gives "Ch7-Ch8" with Ch1; without dual it is Ch3 of
        // "Ch5-Ch8".
        if (dual) {
            group = ch <= 2 ? "Ch1-Ch2" : ch <= 4 ? "Ch3-Ch4" : ch <= 6 ? "Ch5-Ch6" : "Ch7-Ch8";
            inGroup = (n - 1) % 2 + 1;
        }
        out.push_back("Global Effect@" + group + "@Shadow@Ch" + std::to_string(inGroup) + " Shadow Source@Flat Color");
    }
    return out;
}

class CopySwapPagePaths : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(swr_start_state(), 0); }
    void TearDown() override { subscribe_clear_all(); }
    // Only parses the path as a get would and looks at the row found; the encoder is tested for
    // presence, not called. The request is static and keeps its contents between calls, so without
    // the memset a row left by an earlier path could be taken for this one's.
    static bool resolves(const std::string& path)
    {
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        return analyze_client_arg(CMD_GET, &req, path.c_str()) == 0 && req.cmdargp && req.cmdargp->enc;
    }
};

TEST_F(CopySwapPagePaths, EveryPathThePagesNameResolves)
{
    Paths all = {"Copy/Swap@Copy", "Copy/Swap@Swap", "Copy/Swap@Undo", "Copy/Swap@Copy@FXU", "Copy/Swap@Swap@FXU",
                 "Copy/Swap@Undo@FXU", "Copy/Swap@Format Converter@Copy In", "Copy/Swap@Format Converter@Copy Out",
                 "Copy/Swap@Format Converter@Undo", "Copy/Swap@Format Converter@Format@SWR1",
                 "Copy/Swap@Format Converter@Format@SWR2",
                 "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0",
                 "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1",
                 "Engineering Setup@Panel@Xpt Assign@Source@List", "Engineering Setup@Switcher@Output@Source",
                 "Engineering Setup@Switcher@Output@Assign"};
    // The bank, frame memory and background items are the same in both passes and are checked
    // twice; the channel items differ by host or group.
    for (bool dual : {false, true})
        for (const std::string& item : colourItems(dual))
            for (const char* v : {"@Luminance", "@Saturation", "@Hue"})
                all.push_back(item + v);
    // Failing paths are gathered so that one run lists all of them.
    std::string missing;
    for (const std::string& path : all)
        if (!resolves(path))
            missing += path + "\n";
    EXPECT_EQ(missing, "");
    // Guards against a list that shrinks unnoticed: 16 fixed paths, then two tables of 152 items
    // with three values each, 928 in all. The 152 are 92 bank items, 2 frame memory, 4 background,
    // 48 channel and 6 shadow colours. A new item must change this sum too.
    EXPECT_EQ(all.size(), 16u + 2 * 3 * 152u);
}

// The copy page's format converter rows are the same rows under either root.
TEST_F(CopySwapPagePaths, BothRootsReachTheSameConverterRows)
{
    for (const char* item : {"Copy In", "Copy Out", "Undo", "Format@SWR1", "Format@SWR2"}) {
        // Static requests outlive the iteration, so both are cleared before each parse.
        static ClientReqData_t a, b;
        memset(&a, 0, sizeof a);
        memset(&b, 0, sizeof b);
        ASSERT_EQ(analyze_client_arg(CMD_GET, &a, (std::string("Copy Swap@Format Converter@") + item).c_str()), 0);
        ASSERT_EQ(analyze_client_arg(CMD_GET, &b, (std::string("Copy/Swap@Format Converter@") + item).c_str()), 0);
        // Stops the test before the comparisons below dereference a null row.
        ASSERT_TRUE(a.cmdargp && b.cmdargp) << item;
        // What the rows hold is compared, not their addresses, so each root may have a table entry
        // of its own as long as encoder, command bytes, argument and effect address agree.
        EXPECT_EQ(a.cmdargp->enc, b.cmdargp->enc) << item;
        EXPECT_EQ(a.cmdargp->cmd1, b.cmdargp->cmd1) << item;
        EXPECT_EQ(a.cmdargp->cmd2, b.cmdargp->cmd2) << item;
        EXPECT_EQ(a.num_arg1, b.num_arg1) << item;
        EXPECT_EQ(a.ea, b.ea) << item;
    }
}

}  // namespace
