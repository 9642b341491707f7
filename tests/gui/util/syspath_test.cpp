#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/testroot.h"
#include "util/runner.h"
#include "util/syspath.h"

TEST(PanelPath, MapsBoardPathsBelowTheRoot)
{
    struct Case {
        const char* root;
        const char* in;
        const char* out;
    } cases[] = {
        {"", "/mnt/data/x", "/mnt/data/x"},
        {"/", "/mnt/data/x", "/mnt/data/x"},
        {"/tmp/r", "/mnt/data/x", "/tmp/r/mnt/data/x"},
        {"/tmp/r/", "/sbin/sfdisk", "/tmp/r/sbin/sfdisk"},
        {"/tmp/r", "font.dat", "font.dat"},
    };
    for (const auto& c : cases) {
        setenv("PANEL_ROOT", c.root, 1);
        PanelRoot_Reload();
        EXPECT_EQ(PanelPath(c.in), c.out) << c.root << " " << c.in;
    }
    unsetenv("PANEL_ROOT");
    PanelRoot_Reload();
}

TEST(PanelPath, CommandRunsTheStandInBelowTheRootNeverTheHostTool)
{
    TestRoot root;
    root.installTool("/sbin/sfdisk");
    root.answer("sfdisk", 3);
    int status = qlx_system("/sbin/sfdisk -l /dev/hdc");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    auto calls = root.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "/sbin/sfdisk -l /dev/hdc");
}

TEST(PanelPath, MissingStandInFailsInsteadOfFallingBackToTheHost)
{
    TestRoot root;  // no tool installed: the host's /sbin/sfdisk must not run
    int status = qlx_system("/sbin/sfdisk -l /dev/hdc");
    EXPECT_NE(status, 0);
    EXPECT_TRUE(root.calls().empty());
}
