// Every path the External File, field-invert and register-numbered import/export pages send
// (through the file-transfer engine: finds, listings, the image conversions, the still staging,
// the field inversion, and the folder moves of imported stills) resolves in the daemon's tree
// to a row with an encoder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

std::vector<std::string> pagePaths()
{
    std::vector<std::string> out = {
        "File@Access@Find",          "File@Access@Find2",         "File@Access@FindZFM",
        "File@Access@ListDir",       "File@Access@Remove",        "File@Frame Memory@Get",
        "File@Frame Memory@PutV3",   "File@Frame Memory@Uncompress", "File@Frame Memory@FieldInvert",
        "Frame Mem@Folder@Move Still",
    };
    for (const char* kind : {"TIF", "BMP", "TGA", "PNG"}) {
        out.push_back(std::string("File@Frame Memory@") + kind + "2ZFM");
        out.push_back(std::string("File@Frame Memory@") + kind + "2ZFM with Compress");
        out.push_back(std::string("File@Frame Memory@ZFM2") + kind);
    }
    return out;
}

class XportPagePaths : public ::testing::Test {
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

TEST_F(XportPagePaths, EveryPathResolves)
{
    std::string missing;
    for (const std::string& path : pagePaths())
        if (!resolves(path))
            missing += path + "\n";
    EXPECT_EQ(missing, "");
    EXPECT_FALSE(resolves("File@Frame Memory@GIF2ZFM")) << "the walk finds no row it should not";
}

}  // namespace
