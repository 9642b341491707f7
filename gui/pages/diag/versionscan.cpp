/*
 * Turns device numbers and status texts into names and captions, and tests a device's data LAN by
 * fetching one file from it. VersionScan_Start deletes the old copy and asks for the transfer;
 * VersionScan_Result then judges the answer by its status text and by the file found on disk. That
 * file under kVersionDir is the only state the two share, so both must be given the same device
 * name.
 */
#include "pages/diag/versionscan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

namespace {

const char kVersionDir[] = "/var/tmp/version/";

const char* swrName(int n) { return (n > 0 && n < DEV_NAMES) ? SYS_SwrName[n] : ""; }
const char* fxuName(int n) { return (n > 0 && n < DEV_NAMES) ? SYS_FxuName[n] : ""; }
// A zero or out-of-range switcher number falls back to row 0, which keeps the lookups in
// SYS_SwrAssign on a valid index.
int swrIndex(int n) { return (n > 0 && n < DEV_NAMES) ? n : 0; }

std::string versionFile(const char* name) { return PanelPath(std::string(kVersionDir) + name); }

}  // namespace

const char* Diag_DeviceOfProc(int n, bool fourUnits)
{
    const int pnl = (SYS_MyPnl > 0 && SYS_MyPnl < DEV_NAMES) ? SYS_MyPnl : 0;
    const int s1 = SYS_PnlAssign[pnl][0], s2 = SYS_PnlAssign[pnl][1];
    const int a1 = swrIndex(s1), a2 = swrIndex(s2);
    switch (n) {
    case 1: return swrName(s1);
    case 2: return swrName(s2);
    case 3: return fxuName(SYS_SwrAssign[a1][0]);
    case 4: return fxuName(SYS_SwrAssign[a1][1]);
    case 5: return fourUnits ? fxuName(SYS_SwrAssign[a1][2]) : fxuName(SYS_SwrAssign[a2][0]);
    case 6: return fourUnits ? fxuName(SYS_SwrAssign[a1][3]) : fxuName(SYS_SwrAssign[a2][1]);
    default: return nullptr;
    }
}

bool Diag_InitialReadStatus(const char* value, const char* panelName, bool fourUnits, const char** name,
                            const char** text)
{
    if (!value)
        return false;
    char buf[64];
    qlx_strncpy(buf, value, sizeof buf);
    char* parts[2] = {nullptr, nullptr};
    if (SplitVars(buf, parts, 2) != 2)
        return false;
    // *text is already written when the name test below fails, so the two outputs count only on a
    // true return.
    if (strcmp(parts[1], "end") == 0)
        *text = "Connected";
    else if (strcmp(parts[1], "start") == 0 || strcmp(parts[1], "process") == 0)
        *text = "Initializing";
    else
        return false;
    if (strcmp(parts[0], "PNL") == 0)
        *name = panelName;
    else if (strlen(parts[0]) == 1 && parts[0][0] >= '1' && parts[0][0] <= '6')
        *name = Diag_DeviceOfProc(parts[0][0] - '0', fourUnits);
    else
        *name = nullptr;
    return *name && **name;
}

bool VersionScan_NameOk(const char* name)
{
    if (!name || !*name)
        return false;
    // Slash and dot are refused as well, so a name such as ../x cannot lead out of kVersionDir.
    for (const char* p = name; *p; ++p)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' ||
              *p == '-'))
            return false;
    return true;
}

bool VersionScan_Arrived(const char* name)
{
    // lstat looks at the entry itself: a link fails S_ISREG even when it points at a regular file.
    struct stat st;
    return VersionScan_NameOk(name) && lstat(versionFile(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void VersionScan_Remove(const char* name)
{
    if (VersionScan_NameOk(name))
        board_remove(versionFile(name));
}

bool VersionScan_Start(const char* versionPath, const char* name, FileCallback cb, int row)
{
    if (!VersionScan_NameOk(name)) {
        Log_Output(5, 24, "version scan: device name unfit for a file name, not scanned");
        return false;
    }
    // Without this, a copy left by an earlier scan could pass for the answer to the new request.
    VersionScan_Remove(name);
    char dest[128];
    snprintf(dest, sizeof dest, "MYHOST:%s%s", kVersionDir, name);
    return File_ExecTransfer(versionPath, dest, cb, row) >= 0;
}

void VersionScan_Result(const char* status, const char* name, int32_t* busy, int32_t* state, char* text)
{
    *busy = 0;
    if (status && strncmp(status, "OK", 2) == 0 && VersionScan_Arrived(name)) {
        *state = 1;
        qlx_strncpy(text, "Connected", 16);
        // Deleted only after the test above has seen it. A copy left behind by a failed answer
        // goes at the next VersionScan_Start.
        VersionScan_Remove(name);
    } else {
        *state = 0;
        qlx_strncpy(text, "Not Connected", 16);
    }
}
