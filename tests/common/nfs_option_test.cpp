// The NFS mount options both programs let through to mount: the plain flags and numbered
// options of a known name, a port within the port numbers.
#include <gtest/gtest.h>

#include "common/nfs_option.h"

TEST(NfsOption, KnownFlagsAndNumbersPassEverythingElseIsRefused)
{
    struct {
        const char* option;
        bool allowed;
    } cases[] = {
        {"soft", true},         {"tcp", true},          {"retrans=5", true},   {"rsize=8192", true},
        {"port=2049", true},    {"port=65535", true},   {"port=0", true},      {"port=65536", false},
        {"port=9999999", false}, {"port=", false},      {"port=-1", false},    {"port=1x", false},
        {"timeo=99999999", false}, {"exec", false},     {"soft ", false},      {"", false},
        {"uid=0", false},       {"retrans=5,soft", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nfs_mount_option_allowed(c.option), c.allowed) << c.option;
}
