// Every path the Frame Memory File, Frame Memory Folder and All frame-memory pages send resolves
// in the daemon's tree to a row with an encoder: the folder and thumbnail rows of an All load,
// the still moves after it, and the file-access rows of the listings, finds and folder requests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

class FmFilePagePaths : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(swr_start_state(), 0); }
    void TearDown() override { subscribe_clear_all(); }
    static bool resolves(const std::string& path)
    {
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        return analyze_client_arg(CMD_GET, &req, path.c_str()) == 0 && req.cmdargp && req.cmdargp->enc;
    }
};

TEST_F(FmFilePagePaths, EveryPathThePagesSendResolves)
{
    const std::vector<std::string> all = {
        "Frame Mem@File@Delete Thumbnail@All", "Frame Mem@Folder@Delete", "Frame Mem@Folder@Rename",
        "16@Frame Mem@Folder@Move Still",      "32@Frame Mem@Folder@Move Still",
        "File@Access@Find",                    "File@Access@ListDir",
        "File@Access@Mkdir",                   "File@Access@Move",
        "File@Access@Rmdir",
    };
    std::string missing;
    for (const std::string& path : all)
        if (!resolves(path))
            missing += path + "\n";
    EXPECT_EQ(missing, "");
}

}  // namespace
