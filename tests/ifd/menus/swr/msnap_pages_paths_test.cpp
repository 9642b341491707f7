// Every path the master snapshot, shotbox register, snapshot status, Xpt Hold and clip event
// pages of the menu program send, read or subscribe resolves in the daemon's tree to a row with
// an encoder, the user region assignments among them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// Adds up to 556 paths: 15 written out, 6 master snapshot operations, 99 locks, 392 for the users,
// 40 for the FM outputs and 4 pairs.
Paths pagePaths()
{
    Paths out = {
        "Snapshot@Master Snapshot@Store/Recall@List",
        "Snapshot@Master Snapshot@Store/Recall@Current Register",
        "Snapshot@Master Snapshot@Store/Recall@Edit@Store",
        "Shotbox@Register@Store/Recall@List",
        "Shotbox@Register@Store/Recall@Current Register",
        "Shotbox@Register@Store/Recall@Edit@Store",
        "Shotbox@Register@Store/Recall@Edit@Recall",
        "Shotbox@Register@Rename@Rename",
        "Snapshot@Snapshot@Lock",
        "Snapshot@Snapshot@UnLock",
        "Snapshot@Snapshot@Copy",
        "Snapshot@Snapshot@Delete",
        "Snapshot@Snapshot@Rename",
        "Snapshot@Snapshot@Attribute@Xpt Hold",
        "Frame Mem@Recall@Recall Thumbnail@Select",
    };
    for (const char* op : {"Lock", "Copy", "Move", "Swap", "Delete", "Rename"})
        out.push_back(std::string("Snapshot@Master Snapshot@") + op);
    for (int n = 1; n <= 99; ++n)
        out.push_back("Shotbox@Register@Lock@" + std::to_string(n));
    // Each user gives one config path and 8 x 6 clip event paths, so 49 a user and 392 in total.
    for (int u = 1; u <= 8; ++u) {
        out.push_back("Engineering Setup@Switcher@Config@User1-8 Config@User" + std::to_string(u));
        for (int o = 1; o <= 8; ++o)
            for (const char* item : {"Event", "AutoPlay", "Name", "Loop", "StartTc", "StopTc"})
                out.push_back("Snapshot@Snapshot@Clip Event@User" + std::to_string(u) + "@FM" + std::to_string(o) + "@" +
                              item);
    }
    for (int o = 1; o <= 8; ++o) {
        const std::string fm = "FM" + std::to_string(o);
        for (const char* p : {"Frame Mem@Recall@Recall Thumbnail@", "Frame Mem@Clip@Recall@", "Frame Mem@Clip@Loop@",
                              "Frame Mem@Clip@Start TC@", "Frame Mem@Clip@Stop TC@"})
            out.push_back(p + fm);
    }
    for (const char* pair : {"FM1&2", "FM3&4", "FM5&6", "FM7&8"})
        out.push_back(std::string("Frame Mem@Clip@Pair@") + pair);
    return out;
}

class MsnapPagePaths : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no path is looked up in a tree
    // that did not start.
    void SetUp() override { ASSERT_EQ(swr_start_state(), 0); }
    void TearDown() override { subscribe_clear_all(); }
    // A path counts only if the parser accepts it, finds a row and that row has an encoder. The
    // order matters: the row pointer is tested before enc is read through it. CMD_GET serves for
    // written paths too, as only the lookup is of interest.
    static bool resolves(const std::string& path)
    {
        static ClientReqData_t req;
        // The request is static and keeps its contents between calls. Without the clearing, a row
        // found for an earlier path could still be in cmdargp and make a bad path look resolved.
        memset(&req, 0, sizeof req);
        return analyze_client_arg(CMD_GET, &req, path.c_str()) == 0 && req.cmdargp && req.cmdargp->enc;
    }
};

TEST_F(MsnapPagePaths, EveryPathResolves)
{
    const Paths all = pagePaths();
    // Failures are gathered into one string, so a single run names every path that does not
    // resolve.
    std::string missing;
    for (const std::string& path : all)
        if (!resolves(path))
            missing += path + "\n";
    EXPECT_EQ(missing, "");
    // Guards against a list that shrinks unnoticed, since an empty one would pass the check above.
    // Losing one of the large loops, such as the 99 locks, drops 556 below the limit.
    EXPECT_GT(all.size(), 540u);
}

}  // namespace
