// The daemon and procsim as real processes: the Network Config list answers with "KILL" and
// the configured hosts, and sends the whole list again when it changes.
#include <gtest/gtest.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {
const std::string kList = "Engineering Setup@System@Network Config@List#";

TEST(TessindSetup, NetworkListKillThenHostsAndResentOnChange)
{
    TestRoot root;
    root.write("/tmp/hosts", "# installation\n10.1.2.1 SWR1\n10.1.1.1 PNL1\n");
    root.write("/usr/local/etc/menuconfig/hosts", "10.1.3.2 FXU2\n10.1.2.2 SWR2\n");
    // Both programs are stopped by their handles, also when an assertion ends the test early.
    Proc sim(root.path(), "procsim", RoadSimArgs({"--no-tick"}));
    SimControl control;
    ASSERT_TRUE(control.open());
    Proc tessind(root.path(), "Tessind", {"127.0.0.1"});
    ASSERT_EQ(control.send("wait panel 15000\ntick on", "ok\nok\n"), "ok\nok\n");

    Fd a(ConnectPort(10001));
    ASSERT_GE(a, 0);
    SendAll(a, "add Engineering Setup@System@Network Config@List\n");
    const std::string first = kList + "KILL\r\n" + kList + "SWR001D001,SWR1,10.1.2.1,10.129.2.1,\r\n" +
                              kList + "PNL001D001,PNL1,10.1.1.1,10.129.1.1,\r\n";
    EXPECT_EQ(ReadUntil(a, "PNL1,10.1.1.1,10.129.1.1,\r\n"), first);

    // Clear restores the stored file; the next read sends the whole new list to every client
    // of the path, opened by "KILL".
    Fd b(ConnectPort(10001));
    ASSERT_GE(b, 0);
    SendAll(b, "put Engineering Setup@System@Network Config@Clear#true\n");
    SendAll(b, "read Engineering Setup@System@Network Config@List\n");
    const std::string second = kList + "KILL\r\n" + kList + "FXU001D002,FXU2,10.1.3.2,10.129.3.2,\r\n" +
                               kList + "SWR001D002,SWR2,10.1.2.2,10.129.2.2,\r\n";
    EXPECT_EQ(ReadUntil(a, "SWR2,10.1.2.2,10.129.2.2,\r\n"), second);
    EXPECT_EQ(ReadUntil(b, "SWR2,10.1.2.2,10.129.2.2,\r\n"), second);
}

}  // namespace
