#include "base/files.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "common/boardfs.h"
#include "common/nfs_option.h"
#include "common/savefile.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

KW4_HOOK(Files_UsbAccessHook, int (*)(int on));
KW4_HOOK(Files_DevicesResetHook, int (*)());

int FileCounter = 0;
int GL_NFS_Mounted = 0;


namespace {

const int kModule = 11;

// The first line of a text, cut at its first control character.
void cutAtControl(char* s)
{
    for (char* p = s; *p; ++p)
        if ((unsigned char)*p < 32) {
            *p = 0;
            return;
        }
}

// Reads lines of any length; a line longer than the buffer is cut and its tail dropped, so
// that the tail is never taken for a line of its own.
bool readLine(FILE* f, char* buf, int size)
{
    if (!fgets(buf, size, f))
        return false;
    if (!strchr(buf, '\n')) {
        int c;
        while ((c = fgetc(f)) != EOF && c != '\n') {
        }
    }
    return true;
}

bool isFolder(const std::string& boardPath)
{
    struct stat st;
    return stat(PanelPath(boardPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A device node that can be opened for reading (the medium is there). Non-blocking, and never
// the controlling terminal, whatever the node is. A device by nature: no plain-file call.
bool deviceOpens(const std::string& boardPath)
{
    int fd = open(PanelPath(boardPath).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

char* heapText(const char* s)
{
    const size_t n = strlen(s);
    char* t = (char*)GDL_Malloc(n + 1);
    if (t)
        memcpy(t, s, n + 1);
    return t;
}

void lampFollowsCounter() { KW4_CALL(Files_UsbAccessHook, 0, FileCounter > 0 ? 1 : 0); }

void countDown()
{
    if (FileCounter > 0)
        FileCounter--;
    lampFollowsCounter();
}

}  // namespace

// ------------------------------------------------------------------ counted files

int FileExist(const char* path)
{
    if (!path)
        return 0;
    // Opens as a reader would: a plain file, never through a link nor waiting on a FIFO.
    const int fd = board_open_read(PanelPath(path));
    if (fd < 0)
        return 0;
    close(fd);
    return 1;
}

namespace {
// A file from a medium, the data disk or a set-up folder: reads take a plain file only and
// never wait on a FIFO; writes ("w" from the start, "a" at the end) never go through a link.
FILE* openByMode(const char* path, const char* mode)
{
    const std::string at = PanelPath(path);
    if (strchr(mode, '+')) {
        errno = EINVAL;
        return nullptr;
    }
    if (mode[0] == 'r')
        return board_fopen_read(at);
    if (mode[0] == 'w')
        return board_fopen_write(at);
    if (mode[0] == 'a')
        return append_file_fopen(at);
    errno = EINVAL;
    return nullptr;
}
}  // namespace

FILE* FileOpen(const char* path, const char* mode)
{
    Log_Output(1, kModule, "FileOpen: %s", path ? path : "");
    FileCounter++;
    KW4_CALL(Files_UsbAccessHook, 0, 1);
    FILE* f = (path && mode) ? openByMode(path, mode) : nullptr;
    if (f) {
        Log_Output(1, kModule, "FileOpen: Successed");
    } else {
        const int err = errno;
        Log_Output(1, kModule, "FileOpen: Error!!!");
        if (path && mode && err != ENOENT)
            Log_Output(3, kModule, "FileOpen: %s refused, errno [%d]", path, err);
        countDown();
    }
    Log_Output(1, kModule, "FileOpen(): FileCounter = %d", FileCounter);
    return f;
}

int FileClose(FILE* stream)
{
    if (!stream)
        return EOF;
    Log_Output(1, kModule, "FileClose...");
    const int r = fclose(stream);
    countDown();
    Log_Output(1, kModule, "FileClose(): FileCounter = %d", FileCounter);
    return r;
}

int FileCounterUp()
{
    FileCounter++;
    KW4_CALL(Files_UsbAccessHook, 0, 1);
    Log_Output(1, kModule, "FileCounterUp(): FileCounter = %d", FileCounter);
    return 0;
}

int FileCounterDown()
{
    countDown();
    Log_Output(1, kModule, "FileCounterDown(): FileCounter = %d", FileCounter);
    return 0;
}

int UsbSync()
{
    Log_Output(5, kModule, "Sync...");
    qlx_system("/bin/sync");
    qlx_system("/bin/sync");
    Log_Output(5, kModule, "...done");
    return 0;
}

// ------------------------------------------------------------------ USB media

USBMountPointInfo* GetUSBMountPointInfo()
{
    static USBMountPointInfo table[USB_INFO_MAX];
    memset(table, 0, sizeof table);
    FILE* f = board_fopen_read(PanelPath("/etc/auto.misc"));
    if (!f)
        return table;
    char line[256];
    int n = 0;
    while (n < USB_INFO_MAX && readLine(f, line, sizeof line)) {
        if (line[0] == '#' || (unsigned char)line[0] < '!')
            continue;
        const size_t len = strcspn(line, " \t\r\n");
        line[len] = 0;
        // The key becomes a folder below /mnt/usb: it must stay one folder there, whole.
        if (strchr(line, '/') || strstr(line, "..") || len + 10 > sizeof table[0].mount_point) {
            Log_Output(3, kModule, "auto.misc: key [%s] skipped", line);
            continue;
        }
        const std::string mount = std::string("/mnt/usb/") + line;
        qlx_strncpy(table[n].mount_point, mount.c_str(), sizeof table[n].mount_point);
        n++;
    }
    fclose(f);
    return table;
}

int clear_usblist(UsbScanNode** list)
{
    if (!list)
        return 0;
    while (UsbScanNode* n = *list) {
        *list = n->next;
        GDL_Free(n->vendor);
        GDL_Free(n->model);
        GDL_Free(n->path);
        GDL_Free(n);
    }
    return 0;
}

namespace {

// The fields of one line of /proc/scsi/scsi: each value runs from its keyword to the next
// keyword of the line (or its end), trailing blanks removed.
const char* const kScsiKeys[] = {"Host: ", "Channel: ", "Id: ", "Lun: ", "Vendor: ", "Model: ",
                                 "Rev: ", "Type: ", "ANSI SCSI revision: "};
enum { KEY_HOST, KEY_CHANNEL, KEY_ID, KEY_LUN, KEY_VENDOR, KEY_MODEL, KEY_REV, KEY_TYPE, KEY_ANSI, KEYS };

std::string scsiValue(const char* line, int key)
{
    const char* at = strstr(line, kScsiKeys[key]);
    if (!at)
        return {};
    const char* start = at + strlen(kScsiKeys[key]);
    const char* end = start + strlen(start);
    for (int k = 0; k < KEYS; ++k) {
        const char* other = strstr(start, kScsiKeys[k]);
        if (other && other < end)
            end = other;
    }
    std::string v(start, end);
    while (!v.empty() && (unsigned char)v.back() <= ' ')
        v.pop_back();
    return v;
}

bool storageDetached(int host)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/scsi/usb-storage-%d/%d", host, host);
    FILE* f = board_fopen_read(PanelPath(path));
    if (!f)
        return false;  // no entry: the host is taken as attached
    char line[256];
    bool detached = false;
    while (!detached && readLine(f, line, sizeof line))
        detached = strstr(line, "Attached: No") != nullptr;
    fclose(f);
    return detached;
}

}  // namespace

int analyze_scsifile(UsbScanNode** list)
{
    if (!list)
        return 0;
    clear_usblist(list);
    FILE* f = board_fopen_read(PanelPath("/proc/scsi/scsi"));
    if (!f)
        return 0;
    UsbScanNode** tail = list;
    UsbScanNode* cur = nullptr;
    int count = 0;
    char line[512];
    while (readLine(f, line, sizeof line)) {
        if (strstr(line, kScsiKeys[KEY_HOST])) {
            cur = nullptr;
            const std::string host = scsiValue(line, KEY_HOST);
            const size_t at = host.find("scsi");
            const char* digits = at == std::string::npos ? "" : host.c_str() + at + 4;
            if (!isdigit((unsigned char)digits[0])) {
                Log_Output(3, kModule, "analyze_scsifile: no host number in [%s]", host.c_str());
                continue;
            }
            UsbScanNode* n = (UsbScanNode*)GDL_Calloc(1, sizeof *n);
            if (!n)
                break;
            n->host = (int)strtol(digits, nullptr, 10);
            n->attached = 1;
            n->vendor = heapText("");
            n->model = heapText("");
            *tail = n;
            tail = &n->next;
            cur = n;
            count++;
        }
        if (!cur)
            continue;
        if (strstr(line, kScsiKeys[KEY_LUN]))
            cur->lun = atoi(scsiValue(line, KEY_LUN).c_str());
        if (strstr(line, kScsiKeys[KEY_VENDOR])) {
            GDL_Free(cur->vendor);
            cur->vendor = heapText(scsiValue(line, KEY_VENDOR).c_str());
        }
        if (strstr(line, kScsiKeys[KEY_MODEL])) {
            GDL_Free(cur->model);
            cur->model = heapText(scsiValue(line, KEY_MODEL).c_str());
        }
    }
    fclose(f);
    for (UsbScanNode* n = *list; n; n = n->next)
        if (storageDetached(n->host))
            n->attached = 0;
    return count;
}

int Usb_Auto_Scan()
{
    if (!GL_USB_AutoScan)
        return 0;
    UsbScanNode* list = nullptr;
    analyze_scsifile(&list);

    // The attached media in order take the drive letters a to i.
    int i = 0;
    for (UsbScanNode* n = list; n && i < 9; n = n->next) {
        if (!n->attached)
            continue;
        const std::string dev = std::string("/dev/sd") + char('a' + i);
        const std::string dos = "/mnt/usb/dos" + std::to_string(i);
        const std::string usb = "/mnt/usb/usb" + std::to_string(i);
        std::string folder;
        if (deviceOpens(dev) && isFolder(dos))
            folder = dos + "/";
        else if (deviceOpens(dev + "1") && isFolder(usb))
            folder = usb + "/";
        if (folder.empty())
            n->attached = 0;
        else
            n->path = heapText(folder.c_str());
        i++;
    }

    int result = 0;
    const UsbScanNode* chosen = nullptr;
    bool current = false;
    for (UsbScanNode* n = list; n; n = n->next) {
        if (!n->attached || !n->path)
            continue;
        if (strcmp(n->path, GL_ImportDataPath) == 0) {
            current = true;
            break;
        }
        if (!chosen)
            chosen = n;
    }
    if (!current && chosen) {
        qlx_strncpy(GL_ImportDataPath, chosen->path, sizeof GL_ImportDataPath);
        Net_SendCommandFormat("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
        Log_Output(3, kModule, "Usb_Auto_Scan() GL_ImportDataPath=%s", GL_ImportDataPath);
        result = 1;
    }
    clear_usblist(&list);
    return result;
}

// ------------------------------------------------------------------ NFS share

namespace {

std::string joined(const std::vector<const char*>& argv)
{
    std::string s;
    for (const char* a : argv) {
        if (!a)
            break;
        if (!s.empty())
            s += ' ';
        s += a;
    }
    return s;
}

// Runs one step, logged as a command line and its result.
int step(std::vector<const char*> argv)
{
    argv.push_back(nullptr);
    Log_Output(5, kModule, "NFS Mount: %s", joined(argv).c_str());
    const int r = qlx_systemv(argv.data());
    Log_Output(5, kModule, "NFS Mount: --> %d", r);
    return r;
}

// The port map of the server lists NFS over UDP.
bool serverHasNfs(const char* server)
{
    const char* argv[] = {"/usr/sbin/rpcinfo", "-p", server, nullptr};
    Log_Output(5, kModule, "NFS Mount: %s", joined({argv[0], argv[1], argv[2]}).c_str());
    FILE* in = qlx_popenv(argv, "r");
    bool found = false;
    if (in) {
        char line[256];
        while (readLine(in, line, sizeof line))
            if (strstr(line, "udp") && strstr(line, "nfs"))
                found = true;
        qlx_pclose(in);
    }
    Log_Output(5, kModule, "NFS Mount: --> %d", found ? 0 : -1);
    return found;
}

int mountFailed()
{
    GL_NFS_Mounted = 0;
    return -1;
}

}  // namespace

int NFS_ValueUsable(const char* value)
{
    if (!value || !*value || value[0] == '-')
        return 0;
    for (const char* p = value; *p; ++p)
        if ((unsigned char)*p < 32 || *p == 127)
            return 0;
    return 1;
}

int NFS_MountOptions(const char* options, char* out, unsigned size)
{
    std::string text;
    bool nosuid = false, nodev = false;
    std::string list = options ? options : "";
    size_t start = 0;
    while (start <= list.size() && !list.empty()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        const std::string o = list.substr(start, comma - start);
        if (!nfs_mount_option_allowed(o))
            return 0;
        nosuid |= o == "nosuid";
        nodev |= o == "nodev";
        text += (text.empty() ? "" : ",") + o;
        start = comma + 1;
    }
    if (!nosuid)
        text += text.empty() ? "nosuid" : ",nosuid";
    if (!nodev)
        text += ",nodev";
    if (text.size() >= size)
        return 0;
    qlx_strncpy(out, text.c_str(), size);
    return 1;
}

int NFS_Mount()
{
    char options[128];
    if (!NFS_ValueUsable(GL_NFS_Server) || !NFS_ValueUsable(GL_NFS_MountPoint)) {
        Log_Output(5, kModule, "NFS Mount: server [%s] or mount point [%s] refused", GL_NFS_Server,
                   GL_NFS_MountPoint);
        return mountFailed();
    }
    if (!NFS_MountOptions(GL_NFS_MountOption, options, sizeof options)) {
        Log_Output(5, kModule, "NFS Mount: options [%s] refused", GL_NFS_MountOption);
        return mountFailed();
    }

    // 1. A fresh mount point; a share still mounted there is dropped first.
    step({"/bin/mkdir", "-p", "/var/nfs"});
    step({"/bin/umount", "/var/nfs"});
    // 2. The server answers.
    const int ping = IsKRB045() == 1 ? step({"/bin/ping", "-c", "1", "-w", "3", GL_NFS_Server})
                                     : step({"/bin/ping", "-c", "1", GL_NFS_Server});
    if (ping != 0)
        return mountFailed();
    // 3. It serves NFS.
    if (!serverHasNfs(GL_NFS_Server))
        return mountFailed();
    // 4. The share, as one source argument.
    const std::string source = std::string(GL_NFS_Server) + ":" + GL_NFS_MountPoint;
    if (step({"/bin/mount", "-t", "nfs", source.c_str(), "/var/nfs", "-o", options}) != 0)
        return mountFailed();
    GL_NFS_Mounted = 1;
    return 0;
}

int NFS_UnMount()
{
    const char* cmd = "/bin/umount /var/nfs";
    Log_Output(5, kModule, "NFS Unmount: %s", cmd);
    const int r = qlx_system(cmd);
    Log_Output(5, kModule, "NFS Unmount: --> %d", r);
    GL_NFS_Mounted = 0;
    KW4_CALL(Files_DevicesResetHook, 0);
    return r;
}

// ------------------------------------------------------------------ clock, beeper, screen

int HW_Clock_Stamp()
{
    // The scratch file lives in the program's private folder (kw4.ini "TempFile"); without
    // one there is nowhere safe to put the output.
    if (!GL_TempFile[0])
        return -1;
    qlx_system_and_redirect("/sbin/hwclock --show", GL_TempFile);
    char line[256] = "";
    if (FILE* f = board_fopen_read(PanelPath(GL_TempFile))) {
        if (!fgets(line, sizeof line, f))
            line[0] = 0;
        fclose(f);
    }
    board_remove(PanelPath(GL_TempFile));
    cutAtControl(line);
    Log_Output(10, 14, "HW CLOCK = %s", line);
    return 0;
}

int SetTouchBeep()
{
    static bool missingLogged = false;
    // A serial device (so no plain-file call): never wait for it and never let it become the
    // controlling terminal.
    const int fd = open(PanelPath("/dev/ttyS1").c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (!missingLogged)
            Log_Output(5, kModule, "SetTouchBeep: cannot open /dev/ttyS1");
        missingLogged = true;
        return -1;
    }
    missingLogged = false;
    const char* text = GL_TouchBuzz ? "\rGO7\r" : "\rGO6\r";
    const ssize_t n = write(fd, text, strlen(text));
    close(fd);
    return n == (ssize_t)strlen(text) ? 0 : -1;
}



int RemoveTree(const char* boardPath)
{
    if (!boardPath || !*boardPath)
        return -1;
    // Never descends through a link: a link in the folder's place goes as the link.
    return board_remove_tree(PanelPath(boardPath)) == 0 ? 0 : -1;
}
