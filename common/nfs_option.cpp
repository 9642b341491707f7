/*
 * Accepts a single mount option by exact, case-sensitive match against two fixed lists, so a
 * joined string such as "ro,soft" is refused.
 */
#include "common/nfs_option.h"

namespace {
const char* const kPlainOptions[] = {"soft", "hard", "tcp", "udp", "intr", "nointr", "nolock",
                                     "ro", "rw", "noatime", "nodiratime", "sync", "async",
                                     "nosuid", "nodev", "noexec", "noac"};
const char* const kNumberOptions[] = {"retrans", "timeo", "retry", "rsize", "wsize", "vers",
                                      "nfsvers", "port", "actimeo", "acregmin", "acregmax",
                                      "acdirmin", "acdirmax"};
}  // namespace

bool nfs_mount_option_allowed(const std::string& o)
{
    for (const char* p : kPlainOptions)
        if (o == p)
            return true;
    // The first '=' splits, so "timeo=5=6" yields the number "5=6", which the digit test refuses.
    const size_t eq = o.find('=');
    if (eq == std::string::npos)
        return false;
    const std::string key = o.substr(0, eq), num = o.substr(eq + 1);
    // Seven digits at most keep std::stol below within range; a sign, as in "-1", is refused too.
    if (num.empty() || num.size() > 7 || num.find_first_not_of("0123456789") != std::string::npos)
        return false;
    for (const char* p : kNumberOptions)
        if (key == p)
            // A port is a TCP or UDP port number; the other numbers are counts and times.
            return key != "port" || std::stol(num) <= 65535;
    return false;
}
