// Every "Device@..." path the Device menu pages of kw4 send, read or subscribe resolves in the
// daemon's tree to a row with an encoder, for every output, device and DEV number.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "sram_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// Builds the list from the numbering of each group instead of spelling out every path. The numbers
// start at 1 and end at the last valid one: 8 outputs, 24 devices and 12 DEV numbers. Adding an
// item to a list here changes the total that the test expects.
Paths devicePagePaths()
{
    Paths out;
    const std::string gpi = "Device@GPI Timeline@", pbus = "Device@P-BUS Timeline@", ddr = "Device@DDR/VTR@";
    for (const std::string& p : {gpi, pbus})
        out.push_back(p + "Tally Back");
    out.push_back(gpi + "Test Fire@GPI");
    out.push_back(gpi + "Rewind Action@Test Fire@GPI");
    for (int o = 1; o <= 8; ++o) {
        out.push_back(gpi + "GPI Output Assign@" + std::to_string(o));
        out.push_back(gpi + "Rewind Action@Set@" + std::to_string(o));
    }
    out.push_back(pbus + "Test Fire@P-BUS@0");
    out.push_back(pbus + "Rewind Action@Test Fire@P-BUS@0");
    for (int d = 1; d <= 24; ++d) {
        out.push_back(pbus + "Action Assign@0@" + std::to_string(d));
        out.push_back(pbus + "Rewind Action@Set@0@0@" + std::to_string(d));
        out.push_back(pbus + "Direct Store@0@" + std::to_string(d));
    }
    out.push_back(ddr + "Cueup&Play@Tally Back");
    out.push_back(ddr + "Timeline@Tally Back");
    out.push_back(ddr + "Timeline@Speed Fit");
    // Each DEV number adds 7 + 12 + 10 = 29 paths, so the twelve of them give 348.
    for (int d = 1; d <= 12; ++d) {
        const std::string n = "@" + std::to_string(d);
        for (const char* item : {"Current Status", "Current Time", "Start TC", "Stop TC", "Delay", "Mode", "Speed"})
            out.push_back(ddr + "Cueup&Play@" + item + n);
        for (const char* item : {"Current File", "File Name", "Action", "Start TC", "Stop TC", "Speed",
                                 "Test Fire@VTR/DDR", "Rewind@Action", "Rewind@File Name", "Rewind@Current File",
                                 "Rewind@File Set", "Rewind@Test Fire@VTR/DDR"})
            out.push_back(ddr + "Timeline@" + item + n);
        for (const char* item : {"Notice Start", "Notice Info", "Notice Complet", "Status", "File Name",
                                 "File List Update", "Cancel", "Load", "Unload", "New File"})
            out.push_back(ddr + "File List@" + item + n);
    }
    return out;
}

class DevicePagePaths : public SramFixture {
protected:
    static bool resolves(const std::string& path)
    {
        // The one request object is reused for every path. It is cleared first so that a cmdargp
        // left by the previous path cannot make an unknown one look resolved.
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        // The order matters: cmdargp is tested before it is followed to enc. A path that parses
        // but whose row has no encoder counts as unresolved.
        return analyze_client_arg(CMD_GET, &req, path.c_str()) == 0 && req.cmdargp && req.cmdargp->enc;
    }
};

TEST_F(DevicePagePaths, EveryPathOfEveryOutputDeviceAndDevNumberResolves)
{
    const Paths all = devicePagePaths();
    // The terms follow the order in which the list is built and add up to 445. The check guards
    // against a shortened list, which would pass the walk while testing less.
    ASSERT_EQ(all.size(), 2u + 2 + 16 + 2 + 72 + 3 + 12 * 29);
    // Failures are collected and compared once, so a single run names every path that does not
    // resolve.
    std::string missing;
    for (const std::string& p : all)
        if (!resolves(p))
            missing += p + "\n";
    EXPECT_EQ(missing, "");
    // What no row serves is refused, so the walk above can fail.
    for (const char* p : {"Device@GPI Timeline@GPI Output Assign@9", "Device@DDR/VTR@Cueup&Play@Start TC@13",
                          "Device@P-BUS Timeline@Action Assign@0@25"})
        EXPECT_FALSE(resolves(p)) << p;
}

}  // namespace
