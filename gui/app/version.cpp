#include "app/version.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/ini.h"
#include "app/mainloop.h"
#include "base/netlink.h"
#include "common/savefile.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

char GL_MenuDetailInfo[MENU_DETAIL_TEXTS][MENU_DETAIL_SIZE];

namespace {

const int kModule = 11;
const char kNotFound[] = "Not Found.";
const char kVersionDir[] = "/var/tmp/version2";

// The first line of a board file, at most size - 1 characters, cut at its first control
// character; false (buf empty) when the file cannot be read.
bool firstLine(const std::string& boardPath, char* buf, int size)
{
    buf[0] = 0;
    FILE* f = board_fopen_read(PanelPath(boardPath));
    if (!f)
        return false;
    const bool got = fgets(buf, size, f) != nullptr;
    fclose(f);
    if (!got) {
        buf[0] = 0;
        return false;
    }
    for (char* p = buf; *p; ++p)
        if ((unsigned char)*p < 32) {
            *p = 0;
            break;
        }
    return true;
}

// First line (63 characters) of a version file, "--" when it is missing.
std::string versionLine(const std::string& boardPath)
{
    char line[64];
    if (!firstLine(boardPath, line, sizeof line))
        return "--";
    return line;
}

// The plug-in editor's text under root; false when its version file is missing.
bool pieText(const std::string& root, char* buf, int size)
{
    const std::string version = versionLine(root + "usr/local/lib/qadrun/VERSION");
    char date[64];
    if (!firstLine(root + "usr/local/lib/qadrun/DATE", date, sizeof date))
        qlx_strncpy(date, "--", sizeof date);
    else
        ShortenVersionDate(date);
    snprintf(buf, size, "Version %s (%s)", version.c_str(), date);
    return version != "--";
}

// The build date of the menu program under root, from the maker's date script.
std::string menuDate(const std::string& root)
{
    if (!GL_TempFile[0])
        return "--";
    const std::string program = root + "usr/local/lib/kw4/kw4";
    const char* argv[] = {"/bin/sh", "fennrow", program.c_str(), GL_TempFile, nullptr};
    qlx_systemv(argv);
    char line[64];
    const bool got = firstLine(GL_TempFile, line, sizeof line);
    board_remove(PanelPath(GL_TempFile));
    return got ? line : "--";
}

int systemInfo(const char* root, char* menu, char* conv, char* editor, int menuSize, int convSize,
               int editorSize)
{
    const std::string r = root ? root : "/";
    const std::string version = versionLine(r + "usr/local/etc/VERSION");
    const std::string date = menuDate(r);
    if (version == "--")
        qlx_strncpy(menu, kNotFound, menuSize);
    else
        snprintf(menu, menuSize, "Version %s (%s)", version.c_str(), date.c_str());
    if (!firstLine(r + "usr/local/etc/VERSION_TQ", conv, convSize > 64 ? 64 : convSize))
        qlx_strncpy(conv, kNotFound, convSize);
    if (!pieText(r, editor, editorSize))
        qlx_strncpy(editor, kNotFound, editorSize);
    return 0;
}

int run(const char* cmd)
{
    const int r = qlx_system(cmd);
    Log_Output(5, kModule, "GetMenuDetailInfo: %s --> %d", cmd, r);
    return r;
}

const char* const kSummaryFormats[MENU_DETAIL_TEXTS] = {
    "HNQ9474A-MENU-GUI:            %s\n", "HNQ9474A-MENU-IF:             %s\n",
    "HNQ9474A-MENU-FCV:            %s\n", "HNQ9474A-MENU-PIE:            %s\n",
    "HNQ9474A-MENU-GUI-RECOVERY:   %s\n", "HNQ9474A-MENU-IF-RECOVERY:    %s\n",
    "HNQ9474A-MENU-FCV-RECOVERY:   %s\n", "HNQ9474A-MENU-PIE-RECOVERY:   %s\n",
    "HNQ9474A-MENU-GUI-RESTORE:    %s\n", "HNQ9474A-MENU-IF-RESTORE:     %s\n",
    "HNQ9474A-MENU-FCV-RESTORE:    %s\n", "HNQ9474A-MENU-PIE-RESTORE:    %s\n",
    "HNQ9474A-MENU-KERNEL:         %s\n",
};

}  // namespace

void ShortenVersionDate(char* d)
{
    if (!d)
        return;
    size_t n = strlen(d);
    auto erase = [&](size_t i) {
        memmove(d + i, d + i + 1, n - i);
        n--;
    };
    int removed = 0;
    if (n > 4 && d[4] == '0') {
        erase(4);
        removed++;
        if (n > 11 && d[11] == '0') {
            erase(11);
            removed++;
        }
    } else if (n > 12 && d[12] == '0') {
        erase(12);
        removed++;
    }
    // The text ends after the minutes: each removed zero moves them one place left.
    const size_t keep = 17 - removed;
    if (n > keep)
        d[keep] = 0;
}

int currentinformation_pie(char* buf, int size)
{
    pieText("/", buf, size);
    return 0;
}

int currentinformation_recovery(const char* root, char* menu, char* conv, char* editor, int menuSize,
                                int convSize, int editorSize)
{
    return systemInfo(root, menu, conv, editor, menuSize, convSize, editorSize);
}

int currentinformation_restore(const char* root, char* menu, char* conv, char* editor, int menuSize,
                               int convSize, int editorSize)
{
    return systemInfo(root, menu, conv, editor, menuSize, convSize, editorSize);
}

int GetProcVersion(const char* root, char* buf, int size)
{
    if (!buf || size <= 0)
        return -1;
    buf[0] = 0;
    char line[1025];
    if (!firstLine(std::string(root ? root : "/") + "proc/version", line, sizeof line))
        return -1;
    const char* paren = strchr(line, '(');
    const char* hash = strchr(line, '#');
    if (!paren || !hash)
        return -1;

    // The release: the last word before the first "(", digits and points only.
    std::string before(line, size_t(paren - line));
    while (!before.empty() && before.back() == ' ')
        before.pop_back();
    std::string release = before.substr(before.rfind(' ') == std::string::npos ? 0 : before.rfind(' ') + 1);
    release = release.substr(0, release.find_first_not_of("0123456789."));

    // From "#" on, blank-separated; a run of blanks (a day below 10) separates once.
    std::vector<std::string> parts;
    std::string cur;
    for (const char* p = hash; *p; ++p) {
        if (*p == ' ' && (parts.size() < 6 || cur.empty())) {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    if (parts.size() < 7)
        return -1;
    snprintf(buf, size, "Version %s%s (%s.%s.%s %s)", release.c_str(), parts[0].c_str(),
             parts[2].c_str(), parts[3].c_str(), parts[6].substr(0, 4).c_str(),
             parts[4].substr(0, 5).c_str());
    return 0;
}

int GetMenuDetailInfo()
{
    char(&t)[MENU_DETAIL_TEXTS][MENU_DETAIL_SIZE] = GL_MenuDetailInfo;
    memset(t, 0, sizeof t);

    snprintf(t[0], sizeof t[0], "Version %s (%s %s)", GL_Version, GL_VerDate, GL_VerTime);
    qlx_strncpy(t[1], t[0], sizeof t[1]);
    if (!firstLine("/usr/local/etc/VERSION_TQ", t[2], 64))
        qlx_strncpy(t[2], kNotFound, sizeof t[2]);
    currentinformation_pie(t[3], sizeof t[3]);
    GetProcVersion("/", t[12], sizeof t[12]);

    // The other partition of the disk: the recovery one normally, the normal one when the
    // board runs from the recovery system.
    const bool recovery = GL_Krb045_BootMode == 1;
    if (recovery) {
        run("/bin/mkdir -p /var/normal2");
        run("/bin/mount /dev/hda3 /var/normal2");
    } else {
        run("/bin/mkdir -p /var/recovery");
        run("/bin/mount /dev/hdc4 /var/recovery");
    }
    currentinformation_recovery(recovery ? "/var/normal2/" : "/var/recovery/", t[4], t[6], t[7],
                                sizeof t[4], sizeof t[6], sizeof t[7]);
    qlx_strncpy(t[5], t[4], sizeof t[5]);

    // The restore archives, unpacked for a moment below /var/tmp.
    const char* archives = recovery ? "/usr/local/zelk/recovery/" : "/var/recovery/usr/local/zelk/recovery/";
    for (const char* name : {"hnq9474a-2.0.0-hda3_patches.tar.gz", "hnq9474a-2.0.0-hda3_torvelin.tar.gz"}) {
        const std::string cmd = std::string("/bin/tar zxvf ") + archives + name + " -C /var/tmp/";
        run(cmd.c_str());
    }
    currentinformation_restore("/var/tmp/", t[8], t[10], t[11], sizeof t[8], sizeof t[10], sizeof t[11]);
    qlx_strncpy(t[9], t[8], sizeof t[9]);
    run(recovery ? "/bin/umount /dev/hda3" : "/bin/umount /dev/hdc4");
    run("/bin/rm -fr /var/tmp/usr");

    run("/bin/mkdir -p /var/tmp/version2");
    const std::string summary = std::string(kVersionDir) + "/MENU";
    // Whole or not at all: a set-up save copies this file as it stands.
    SaveFile save(PanelPath(summary));
    if (FILE* f = save.stream()) {
        fprintf(f, "%s\n", t[0]);
        for (int i = 0; i < MENU_DETAIL_TEXTS; ++i)
            fprintf(f, kSummaryFormats[i], t[i]);
    }
    if (!save.commit()) {
        Log_Output(5, kModule, "Cannot open /var/tmp/version2/MENU...");
        return -1;
    }
    return 0;
}

// ------------------------------------------------------------------ devices

int Get_DeviceType()
{
    static const char* const kDevices[] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                           "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
    for (const char* d : kDevices)
        Net_SendCommandFormat("read Engineering Setup@System@Install@License@Model Code ID@%s", d);
    Net_SendCommand("read Engineering Setup@FXU@Model@FXU1");
    Net_SendCommand("read Engineering Setup@FXU@Model@FXU2");
    return 0;
}

namespace {

// Non-empty while a version fetch runs; the transfer engine empties it when the fetch ends.
XferNode* FileXferList_Version = nullptr;

const char kLocalPrefix[] = "MYHOST:";

// The word after "Version " on the first line that begins with it, at most 15 characters.
bool versionWord(const char* boardPath, char* out, unsigned size)
{
    FILE* f = board_fopen_read(PanelPath(boardPath));
    if (!f)
        return false;
    char line[256];
    bool found = false;
    while (!found && fgets(line, sizeof line, f)) {
        if (strncmp(line, "Version ", 8) != 0)
            continue;
        const char* w = line + 8;
        size_t n = 0;
        while (w[n] && w[n] != ' ' && (unsigned char)w[n] >= 32 && n < 15)
            n++;
        strncpy_secu(out, w, size, (unsigned)n);
        found = true;
    }
    fclose(f);
    return found;
}

void queueRecords(DeviceRecord* records, int count, const char* file)
{
    for (int i = 0; i < count && i < DEV_MAX; ++i) {
        DeviceRecord& r = records[i];
        if (!DeviceVersion_NameUsable(r.name) || !DeviceVersion_NameUsable(r.id)) {
            Log_Output(3, kModule, "Get_DeviceVersion: device [%.16s] id [%.16s] skipped", r.name, r.id);
            continue;
        }
        const std::string local = std::string(kVersionDir) + "/" + r.name;
        board_remove(PanelPath(local));
        const std::string source = std::string(r.id) + ":" + file;
        File_XferList_Add(&FileXferList_Version, source.c_str(), (kLocalPrefix + local).c_str());
    }
}

void setVersion(DeviceRecord* records, int count, const char* source, const char* version)
{
    for (int i = 0; i < count && i < DEV_MAX; ++i)
        if (strncmp(records[i].id, source, 10) == 0) {
            qlx_strncpy(records[i].version, version, sizeof records[i].version);
            const std::string name(records[i].name, strnlen(records[i].name, sizeof records[i].name));
            Log_Output(3, kModule, "Version Info: %s: [%s]", name.c_str(), records[i].version);
        }
}

}  // namespace

int DeviceVersion_NameUsable(const char* name)
{
    if (!name)
        return 0;
    size_t n = 0;
    for (; n < 16 && name[n]; ++n) {
        const char c = name[n];
        if (!(isalnum((unsigned char)c) || c == '_' || c == '-') || (unsigned char)c > 127)
            return 0;
    }
    return n >= 1 && n <= 15;
}

int DeviceVersion_Running() { return FileXferList_Version ? 1 : 0; }

int Get_DeviceVersion()
{
    if (FileXferList_Version)
        return -1;
    queueRecords(DEV_Pnl, SYS_PnlMax, "VERSION.SCU");
    queueRecords(DEV_Swr, SYS_SwrMax, "VERSION.DAT");
    queueRecords(DEV_Fxu, SYS_FxuMax, "VERSION.DAT");
    if (FileXferList_Version && File_ExecTransferList_BG(&FileXferList_Version, get_deviceversion_result, 0) < 0)
        File_XferList_RemoveAll(&FileXferList_Version);
    return 0;
}

int get_deviceversion_result(int, int, const char*, const char*)
{
    const size_t prefix = strlen(kLocalPrefix);
    for (XferNode* n = FileXferList_Version; n; n = n->next) {
        if (n->state != XFER_OK || strncmp(n->destination, kLocalPrefix, prefix) != 0)
            continue;
        char version[16];
        if (!versionWord(n->destination + prefix, version, sizeof version))
            continue;
        setVersion(DEV_Pnl, SYS_PnlMax, n->source, version);
        setVersion(DEV_Swr, SYS_SwrMax, n->source, version);
        setVersion(DEV_Fxu, SYS_FxuMax, n->source, version);
    }
    DeviceStructure();
    return 0;
}

// ------------------------------------------------------------------ install.cfg

int AnalyzeInstallCFG(FILE* stream, char** word, char** rest)
{
    static char line[257];
    if (!stream || !fgets(line, sizeof line, stream))
        return 0;
    // The tail of an over-long line is dropped, never read as a line of its own.
    if (!strchr(line, '\n')) {
        int c;
        while ((c = fgetc(stream)) != EOF && c != '\n') {
        }
    }
    for (char* p = line; *p; ++p)
        if ((unsigned char)*p < 32) {
            *p = 0;
            break;
        }
    char* p = line;
    while (*p == ' ')
        p++;
    char* w = p;
    while (*p && *p != ' ')
        p++;
    if (*p) {
        *p++ = 0;
        while (*p == ' ')
            p++;
    }
    if (word)
        *word = w;
    if (rest)
        *rest = p;
    return 1;
}
