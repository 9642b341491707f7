#pragma once
// The Network Config page (Engineering Setup > System > Network Config) and its NFS Config
// sub-page: the installation's network table as the daemon reports it, Auto Config, Define,
// and the NFS share's settings and mount.
#include "base/page.h"

enum { NETCONF_ROWS = 64 };

// One device of the network table (81 bytes): five NUL-terminated texts, cut to their widths.
struct NetConfRow {
    char id[16];
    char name[17];
    char control[16];
    char data[16];
    char peripheral[16];
};
static_assert(sizeof(NetConfRow) == 81, "a network table row is 81 bytes");

// Used rows are contiguous from row 0; a row is free when its id is empty.
extern NetConfRow NetConf[NETCONF_ROWS];
extern const char NetConfCmd[];  // the list path the page follows
extern int NetConfAutoConf_PaneID, NetConfDefine_PaneID;
// A Define was sent since Network Config was entered: leaving it reads the device models again.
extern int NetConfChanged;

extern const PageRecord PageRows_NetConf[];

// One list tally: "KILL" empties the table (-2); five fields fill the row of that device id,
// or the first free row (its index). Any other value, or a 65th device: -1, nothing changes.
// Does not touch the lists.
int NetConf_Update(const char* value);
// A typed NFS setting as it is sent: control characters dropped, at most 31 characters.
void NetConf_TypedText(const char* typed, char* out, unsigned size);
