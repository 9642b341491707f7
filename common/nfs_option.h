#pragma once
// The NFS mount options the data share may carry, shared by the menu program (which mounts the
// share) and the daemon (which keeps the panel's setting): plain options, or keyed ones with a
// number after "=".
#include <string>

bool nfs_mount_option_allowed(const std::string& option);
