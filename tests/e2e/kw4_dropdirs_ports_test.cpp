// kw4's drop folders against the real daemon, procsim and the file-access helper's stand-in:
// a PNG dropped on FM3 is found, imported, recalled and removed, a file present at start-up
// is left alone, and a log export whose tool fails leaves "Error".
#include <thread>

#include "base/device.h"
#include "e2e/kw4_daemon_fixture.h"
#include "services/dropdirs.h"
#include "services/fmmodel.h"

using namespace fxfix;
using namespace kw4road;

namespace {

class Kw4DropDirs : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(readInstallation());
        for (const char* tool : {"/bin/mkdir", "/bin/chmod", "/usr/sbin/tirvask"})
            h_.root().installTool(tool);
        h_.root().answer("tirvask", 1);
        h_.root().write("/tmp/FMLoad/FM1/old.png", "there before");
        DropDirs_Reset();
    }
    void TearDown() override
    {
        DropDirs_Reset();
        Kw4DaemonTest::TearDown();
    }
};

TEST_F(Kw4DropDirs, APngOnFm3IsImportedRecalledAndRemoved)
{
    // The first pass makes the folders and takes their times; the switcher's frame memory
    // (its register count from procsim) holds a free register pair.
    ASSERT_TRUE(pump([&] { return h_.root().exists("/tmp/FTPIF/Command"); }, kEventWaitMs));
    ASSERT_TRUE(pump([] { return SYS_FmemRegMax >= 10; })) << SYS_FmemRegMax << "\n" << sentText();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    h_.root().write("/tmp/FMLoad/FM3/Logo.png", "not really a png");
    h_.root().write("/tmp/FTPIF/Command/makelog.cmd", "");

    ASSERT_TRUE(pump([&] { return sentAt("put Frame Mem@Recall@Recall Thumbnail@FM3#MLogo") != std::string::npos; }))
        << sentText() << log();
    EXPECT_NE(sentAt(",MYHOST:/tmp/FMLoad/FM3,*.*"), std::string::npos) << "the folder is searched";
    EXPECT_NE(sentAt("put File@Frame Memory@PNG2ZFM#"), std::string::npos) << "the image goes to the import";
    EXPECT_NE(sentAt(",MYHOST:/tmp/FMLoad/FM3/Logo.png,"), std::string::npos);
    EXPECT_LT(sentAt("put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4\n"),
              sentAt("put Frame Mem@Recall@Recall Thumbnail@FM3#MLogo\n"));
    EXPECT_FALSE(h_.root().exists("/tmp/FMLoad/FM3/Logo.png"));
    EXPECT_TRUE(Eventually([&] { return log().find("put Frame Mem@Recall@Recall Thumbnail@FM3#MLogo") != std::string::npos; },
                           kEventWaitMs))
        << "the daemon received the recall";
    EXPECT_NE(log().find("put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4"), std::string::npos);

    EXPECT_TRUE(h_.root().exists("/tmp/FMLoad/FM1/old.png")) << "present at start: not loaded";
    EXPECT_EQ(sentAt(",MYHOST:/tmp/FMLoad/FM1,"), std::string::npos);
    ASSERT_TRUE(pump([&] { return h_.root().exists("/tmp/FTPIF/Command/makelog.res"); }, kEventWaitMs));
    EXPECT_EQ(ReadFile(h_.root().at("/tmp/FTPIF/Command/makelog.res")), "Error\n");
    EXPECT_FALSE(h_.root().exists("/tmp/FTPIF/Command/makelog.cmd"));
}

}  // namespace
