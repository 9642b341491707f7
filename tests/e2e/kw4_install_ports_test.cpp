// The installer's processor puts against the real daemon, procsim and the file-access helper's
// stand-in: the package files land at their destinations on my switcher, as the daemon's
// start-up reads name it.
#include <gtest/gtest.h>

#include <zlib.h>

#include "e2e/kw4_daemon_fixture.h"
#include "services/installer.h"

using namespace fxfix;
using namespace kw4road;

namespace {

class Kw4Install : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(readInstallation());
        h_.root().mkdir("/tmp");
        Err_Clear();
    }
    void TearDown() override
    {
        Err_Clear();
        Kw4DaemonTest::TearDown();
    }
};

TEST_F(Kw4Install, PutPackageLandsOnTheSwitcher)
{
    TestRoot& root = h_.root();
    root.write("/mnt/usb/pkg/install.cfg", "TITLE switcher data\nPUT a.dat /usr/local/zelk/a.dat\n"
                                           "PUT fw.gz /usr/local/zelk/fw.bin\n");
    root.write("/mnt/usb/pkg/a.dat", "package data");
    {
        root.write("/mnt/usb/pkg/fw.gz", "");
        gzFile g = gzopen(root.at("/mnt/usb/pkg/fw.gz").c_str(), "wb");
        gzputs(g, "firmware image");
        gzclose(g);
    }
    const std::string swr = mySwitcher();
    EXPECT_EQ(SystemInstall("/mnt/usb/pkg/install.cfg", 1, swr.c_str()), 0);
    EXPECT_EQ(ReadFile(root.at("/.hosts/" + swr + "/usr/local/zelk/a.dat")), "package data") << log();
    EXPECT_EQ(ReadFile(root.at("/.hosts/" + swr + "/usr/local/zelk/fw.bin")), "firmware image");
    EXPECT_FALSE(root.exists("/var/tmp/fw.gz.clf"));
    EXPECT_EQ(Err_GetMax(), 0) << "nothing skipped";
}

}  // namespace
