// Drop folders and FTP command files.
#include "services/dropdirs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

// Polls the drop and command folders from DropDirs_Tick and turns what it finds into file-engine
// requests and daemon commands. A load passes through stages: folderCheck starts a find when a
// folder's time has changed, found collects files on two lists, searchEnd makes them pending and
// starts a delay, startPending hands them to the engine, and loadEnd places the stills and removes
// the dropped files. Only one folder is served at a time, because s_folder, s_target and the
// pending lists describe the running load. Command files are checked in the same step, and
// clearTimer answers an All Clear later.
KW4_HOOK(DropDirs_AllSaveHook, int (*)());
KW4_HOOK(DropDirs_AllLoadHook, int (*)());
KW4_HOOK(DropDirs_MacrosClearedHook, void (*)());

namespace {

// The times are counted down by the milliseconds given to DropDirs_Tick, so they are met only to
// the nearest tick.
enum { CHECK_MS = 1000, DELAY_MS = 2000, CLEAR_MS = 5000, CLEAR_WAIT_MS = 3000, REMOVE_LOG = 14 };

// The path is a board path: lstat and removal need it mapped through PanelPath, while the shell
// commands take it as it stands.
struct FMAutoFolder {
    char path[32];
    int64_t mtime;  // nanoseconds: a file dropped in the second of the last look still counts
    bool usable;  // made, and a real folder of ours
};

// The index is the load's target and goes through the find argument to loadEnd: 0 means the
// Graphics folder, 1 to 8 the output of that number. The order of the rows must therefore stay.
FMAutoFolder FMAuto[FMAUTO_FOLDERS] = {
    {"/tmp/FMLoad/NoRecall", 0, false}, {"/tmp/FMLoad/FM1", 0, false}, {"/tmp/FMLoad/FM2", 0, false},
    {"/tmp/FMLoad/FM3", 0, false},      {"/tmp/FMLoad/FM4", 0, false}, {"/tmp/FMLoad/FM5", 0, false},
    {"/tmp/FMLoad/FM6", 0, false},      {"/tmp/FMLoad/FM7", 0, false}, {"/tmp/FMLoad/FM8", 0, false},
};

const char* const kCommandDir = "/tmp/FTPIF/Command";

bool s_started = false;
bool s_ftpUsable = false;
bool s_busy = false;
// Files waiting for the delay or being loaded. Their addresses go to the engine, and folderCheck
// starts no search while either is set.
XferNode *s_pendImg = nullptr, *s_pendFm = nullptr;
// Files of the search still running. They are kept apart from the pending lists until searchEnd,
// so a half-filled list is never started.
XferNode *s_colImg = nullptr, *s_colFm = nullptr;
// State of one load: the folder index, the frame-memory folder for its stills (set for index 0
// only), the register number from which the next free one is sought, and the next import slot.
int s_folder = 0, s_target = 0, s_nextFree = 0, s_slots = 0;
int s_check = CHECK_MS, s_delay = 0;
// The clear is running until its result file is written; waiting is the part of that time in which
// file processing holds the countdown.
bool s_clearRunning = false, s_clearWaiting = false;
int s_clear = 0;

// A folder that may be polled and made writable: a real folder (no link) of this user.
bool ownFolder(const char* boardPath)
{
    struct stat st;
    // lstat looks at the entry itself, so a link is seen as a link and not as the folder it points
    // to.
    if (lstat(PanelPath(boardPath).c_str(), &st) != 0) {
        Log_Output(5, FM_LOG, "drop folder %s missing", boardPath);
        return false;
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        Log_Output(5, FM_LOG, "drop folder %s refused (not a folder of ours)", boardPath);
        return false;
    }
    return true;
}

// chmod 777 of one checked folder, never recursive: a planted link inside is not followed.
bool openFolder(const char* boardPath)
{
    if (!ownFolder(boardPath))
        return false;
    qlx_system(("/bin/chmod 777 " + std::string(boardPath)).c_str());
    return true;
}

void makeFolder(const char* boardPath)
{
    qlx_system(("/bin/mkdir -p " + std::string(boardPath)).c_str());
}

// Gives the modification time in nanoseconds, for example 1500000000 for 1.5 s, or 0 when the
// folder is gone. A folder that vanishes thus counts as changed once, and again when it returns.
int64_t folderTime(const char* boardPath)
{
    struct stat st;
    if (lstat(PanelPath(boardPath).c_str(), &st) != 0)
        return 0;
    return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Folders are made first and checked afterwards, since mkdir -p also succeeds on a folder that was
// there before. The times recorded here are the starting point: files already lying in a folder
// are not loaded until something in it changes.
void startUp()
{
    for (FMAutoFolder& f : FMAuto)
        makeFolder(f.path);
    const bool root = openFolder("/tmp/FMLoad");
    for (FMAutoFolder& f : FMAuto) {
        // When /tmp/FMLoad itself is refused, the short circuit leaves its subfolders without a
        // chmod and unusable.
        f.usable = root && openFolder(f.path);
        f.mtime = folderTime(f.path);
    }
    makeFolder("/tmp/FTPIF/Command");
    makeFolder("/tmp/FTPIF/Export");
    makeFolder("/tmp/FTPIF/Import");
    s_ftpUsable = openFolder("/tmp/FTPIF");
    // One refused folder is enough to turn off the polling of all command files.
    for (const char* sub : {"/tmp/FTPIF/Command", "/tmp/FTPIF/Export", "/tmp/FTPIF/Import"})
        s_ftpUsable = openFolder(sub) && s_ftpUsable;
}

// The file name of a path: after its last "/".
std::string baseName(const std::string& path)
{
    size_t at = path.rfind('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The name cut to n characters and then at its last ".".
std::string cutName(const std::string& file, size_t n)
{
    // The cut comes before the search for the dot: with n = 8, "PICTURE12.TIF" gives "PICTURE1",
    // "PICTUR.TIF" gives "PICTUR" by way of "PICTUR.T", and "A.B.TIF" gives "A.B".
    std::string s = file.substr(0, n);
    size_t dot = s.rfind('.');
    if (dot != std::string::npos)
        s.resize(dot);
    return s;
}

std::string regName(const std::string& file, size_t n)
{
    char name[16];
    qlx_strncpy(name, cutName(file, n).c_str(), sizeof name);
    StrRegName(name);
    return name;
}

// A found path that is a regular file directly inside the folder, with nothing a File line
// cannot carry.
bool dropFileOk(const std::string& path, const char* folder)
{
    // The slash belongs to the prefix; without it a path under "/tmp/FMLoad/FM10" would pass for
    // folder "/tmp/FMLoad/FM1".
    const std::string prefix = std::string(folder) + "/";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string name = path.substr(prefix.size());
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
        name.find_first_of(",\r\n") != std::string::npos)
        return false;
    struct stat st;
    return lstat(PanelPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The path is checked again here because the file may have been replaced between the search and
// the end of the load. It relies on s_folder still being the folder of that load.
void removeDropped(const std::string& source)
{
    std::string path = source.compare(0, 7, "MYHOST:") == 0 ? source.substr(7) : source;
    if (!dropFileOk(path, FMAuto[s_folder].path))
        return;
    Log_Output(5, REMOVE_LOG, "remove %s", path.c_str());
    board_remove(PanelPath(path));
}

void deleteIfStored(const std::string& name)
{
    if (FMCtrl2_ExistRegName(name.c_str()))
        Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", name.c_str());
}

bool hasAny(const std::string& upper, std::initializer_list<const char*> exts)
{
    for (const char* e : exts)
        if (upper.find(e) != std::string::npos)
            return true;
    return false;
}

int found(int, int, const char* text, const char*);

// Runs once per search, also when the link is lost, since the engine ends a find with a null text
// in both cases. s_busy can fall here because the pending lists now hold off the next search.
void searchEnd()
{
    s_pendImg = s_colImg;
    s_pendFm = s_colFm;
    s_colImg = s_colFm = nullptr;
    if (!s_pendImg && !s_pendFm) {
        Log_Output(5, FM_LOG, "--- End FM Auto Load!! (No Image file) --- (%d)", s_folder);
        s_busy = false;
        return;
    }
    if (s_folder == 0) {
        s_target = -1;
        // The lowest folder whose name begins with "Graphics" wins, so "Graphics2" matches as
        // well. If there is none, the first unused folder from 1 up is renamed, and if all are in
        // use the stills go to folder 0.
        for (int id = 0; id < FM_FOLDERS && s_target < 0; id++)
            if (strncmp(FMCtrl_GetFolderName2(id), "Graphics", 8) == 0)
                s_target = id;
        if (s_target >= 0) {
            Log_Output(5, FM_LOG, "Graphics folder already exist (%d)", s_target);
        } else {
            s_target = 0;
            for (int id = 1; id < FM_FOLDERS; id++)
                if (FMCtrl_GetIsFolderIdx(id) < 0) {
                    s_target = id;
                    Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,Graphics", id);
                    break;
                }
        }
    }
    s_delay = DELAY_MS;
    s_busy = false;
}

// The engine calls this once per found file and a last time with a null text. A file that is
// skipped here gets onto no list, so loadEnd does not remove it from the drop folder.
int found(int, int, const char* text, const char*)
{
    if (!text) {
        searchEnd();
        return 0;
    }
    if (SYS_MySwrMax < 1 || !DEV_MySwr[0])
        return 0;
    std::string path = text;
    if (path.compare(0, 7, "MYHOST:") == 0)
        path.erase(0, 7);
    if (!dropFileOk(path, FMAuto[s_folder].path)) {
        Log_Output(5, FM_LOG, "drop file skipped: %s", path.c_str());
        return 0;
    }
    // The first file taken restarts the numbering. Both lists share s_nextFree, so images and
    // frame files of one search do not get the same register.
    if (!s_colImg && !s_colFm)
        s_nextFree = s_slots = 0;
    char upper[XFER_PATH];
    qlx_strncpy(upper, text, sizeof upper);
    StrUpr(upper);
    const std::string up = upper, file = baseName(path), swr = DEV_MySwr[0]->id;
    if (hasAny(up, {".TIF", ".BMP", ".TGA", ".PNG"})) {
        // An image needs two free registers, main and key, and is taken only if both exist. The
        // second search starts at main + 1 because the first register is only planned and still
        // counts as empty.
        const int main = FMCtrl_EmptyRegNo(s_nextFree);
        const int key = main < 0 ? -1 : FMCtrl_EmptyRegNo(main + 1);
        if (key < 0)
            return 0;  // frame memory full
        // Eight characters, because M or S is put in front; frame files carry no prefix and use
        // nine.
        const std::string name = regName(file, 8);
        if (File_XferList_ImportAdd(&s_colImg, ("MYHOST:" + path).c_str(), swr.c_str(), 0) != 0)
            return 0;
        // Two slots per image in list order: the first image has slots 0 and 1, the second 2 and
        // 3. They are set only after the node was added, otherwise slots and list would drift
        // apart.
        File_ExecFmImportRegNoSet(main, s_slots++);
        File_ExecFmImportRegNoSet(key, s_slots++);
        s_nextFree = key + 1;
        // A stored still of the same name is deleted before the load, since loadEnd later
        // addresses the new one by name alone.
        deleteIfStored("M" + name);
        deleteIfStored("S" + name);
    } else if (hasAny(up, {".ZFM", ".ZFA"})) {
        const int reg = FMCtrl_EmptyRegNo(s_nextFree);
        if (reg < 0)
            return 0;
        const char* ext = up.find(".ZFM") != std::string::npos ? "ZFM" : "ZFA";
        char dst[XFER_PATH];
        // Both formats give eight characters before the dot: register index 41 becomes FMEM_042,
        // index 1233 becomes FMEM1234.
        snprintf(dst, sizeof dst, reg + 1 < 1000 ? "%s:FMEM_%03d.%s" : "%s:FMEM%04d.%s", swr.c_str(), reg + 1, ext);
        if (File_XferList_Add(&s_colFm, ("MYHOST:" + path).c_str(), dst) != 0)
            return 0;
        s_nextFree = reg + 1;
        deleteIfStored(regName(file, 9));
    }
    return 0;
}

// The still or register name of a node's source.
std::string sourceName(const XferNode* n, size_t cut)
{
    // Must arrive at the same name as regName did in found, so the cut has to match: 8 for images,
    // 9 for frame files. Without a slash the seven characters of "MYHOST:" are dropped instead.
    std::string src = n->source;
    size_t slash = src.rfind('/');
    std::string file = slash != std::string::npos ? src.substr(slash + 1) : src.substr(src.size() > 7 ? 7 : src.size());
    return regName(file, cut);
}

// Selects the odd and even output pair that n belongs to: both 3 and 4 give "FM3&4".
void recallPair(int n) { Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#FM%d&%d", n + n % 2 - 1, n + n % 2); }

// After a load: each still goes to the Graphics folder or onto the output, and its dropped
// file is removed. Images were imported as a main and a key still of one name.
void loadEnd(const XferNode* list, int folder, bool images)
{
    for (const XferNode* n = list; n; n = n->next) {
        const std::string name = sourceName(n, images ? 8 : 9);
        if (folder == 0 && images) {
            Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,M%s,%d", name.c_str(), s_target);
            Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,S%s,%d", name.c_str(), s_target);
        } else if (folder == 0) {
            Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,%s,%d", name.c_str(), s_target);
        } else {
            // The pair is selected before the recall on the single output. With several files in
            // one folder each is recalled in turn, so the last in the list stays on the output.
            recallPair(folder);
            Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s%s", folder, images ? "M" : "",
                                  name.c_str());
        }
        removeDropped(n->source);
    }
    Log_Output(5, FM_LOG, "--- End FM Auto Load!! (%s) --- (%d)", images ? "TIF/PNG/TGA/BMP" : "ZFM/ZFA", folder);
}

int imagesEnd(int, int folder, const char*, const char*)
{
    loadEnd(s_pendImg, folder, true);
    return 0;
}

int framesEnd(int, int folder, const char*, const char*)
{
    loadEnd(s_pendFm, folder, false);
    return 0;
}

void startPending()
{
    if (s_pendImg) {
        // The slot numbers set in found must be switched on before the import list is started.
        File_ExecFmImportStartRegNoSet(1);
        // A negative answer means that the engine will not call back, so the end is run by hand.
        // It needs the list and therefore comes before RemoveAll, which also clears the pointer
        // and lets folderCheck go on.
        if (File_ExecFmImportList_AutoLoad(&s_pendImg, imagesEnd, s_folder) < 0) {
            imagesEnd(0, s_folder, nullptr, nullptr);  // the files go in every case
            File_XferList_RemoveAll(&s_pendImg);
        }
    }
    if (s_pendFm && File_ExecTransferList_AutoLoad(&s_pendFm, framesEnd, s_folder) < 0) {
        framesEnd(0, s_folder, nullptr, nullptr);
        File_XferList_RemoveAll(&s_pendFm);
    }
}

// Starts at most one search per call; other changed folders keep their old time and are picked up
// by a later check. Removing the loaded files changes the folder once more, so a load is followed
// by another search, which usually finds nothing.
void folderCheck()
{
    if (s_busy || s_pendImg || s_pendFm)
        return;
    for (int i = 0; i < FMAUTO_FOLDERS; i++) {
        FMAutoFolder& f = FMAuto[i];
        if (!f.usable)
            continue;
        const int64_t t = folderTime(f.path);
        if (t == f.mtime)
            continue;
        // Stored before the search, so that a file arriving while it runs changes the time again
        // and leads to a further search.
        f.mtime = t;
        Log_Output(5, FM_LOG, "--- Start FM Auto Load!! --- (%d)", i);
        s_folder = i;
        if (File_ExecFind(("MYHOST:" + std::string(f.path)).c_str(), "*.*", found, i) > 0)
            s_busy = true;
        return;
    }
}

std::string commandFile(const char* name) { return std::string(kCommandDir) + "/" + name; }

// A command counts only as a regular file of the panel's own user: a link, a folder or a
// file of another user in the world-writable folder is no command.
bool present(const char* name)
{
    struct stat st;
    if (lstat(PanelPath(commandFile(name)).c_str(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        // One flag serves all command names, so only the first refused entry is logged, although
        // the check repeats every second.
        static bool logged = false;
        if (!logged)
            Log_Output(5, FM_LOG, "FTPIF: %s is not a command file: ignored", name);
        logged = true;
        return false;
    }
    return true;
}

void removeCommand(const char* name) { board_remove(PanelPath(commandFile(name))); }

// A result file, whole or not at all (the peer reads it as soon as it appears); never through
// a link planted in its place.
void writeResult(const char* name, const char* text)
{
    if (save_file_replace(PanelPath(commandFile(name)), text, strlen(text)))
        Log_Output(5, FM_LOG, "FTPIF: cannot write %s", name);
}

void commandCheck()
{
    if (!s_ftpUsable)
        return;
    if (present("allsave.cmd")) {
        Log_Output(5, FM_LOG, "FTPIF: All Save detected.");
        // The command file is removed only once the hook reports a start; until then each check
        // finds it and tries again.
        if (KW4_CALL(DropDirs_AllSaveHook, -1) == 0)
            removeCommand("allsave.cmd");
    }
    if (present("allload.cmd")) {
        Log_Output(5, FM_LOG, "FTPIF: All Load detected.");
        if (KW4_CALL(DropDirs_AllLoadHook, -1) == 0)
            removeCommand("allload.cmd");
    }
    if (present("allclear.cmd")) {
        Log_Output(5, FM_LOG, "FTPIF: All Clear detected.");
        // A second allclear.cmd during a running clear stays in the folder and is taken up after
        // the first one's result is written.
        if (!s_clearRunning) {
            for (const char* what : {"Effect@MP2", "Snapshot@MP2", "Wipe Snapshot@MP2", "FXU Wipe Snapshot@MP2",
                                     "Key Snapshot", "Shotbox", "Macro"})
                Net_SendCommandFormat("put Register@All Delete@%s#true", what);
            KW4_CALL(DropDirs_MacrosClearedHook, (void)0);
            s_clearRunning = true;
            s_clearWaiting = false;
            s_clear = CLEAR_MS;
            removeCommand("allclear.cmd");
        }
    }
    if (present("makelog.cmd")) {
        Log_Output(5, FM_LOG, "FTPIF: Make Log detected.");
        const int status = qlx_system("/usr/sbin/tirvask /tmp/FTPIF/Export/log/");
        // Removed before the result appears: the peer may drop a new command as soon as it reads
        // the result, and that one must not be deleted.
        removeCommand("makelog.cmd");
        writeResult("makelog.res", status == 0 ? "OK\n" : "Error\n");
    }
}

// Without file processing the result comes after 5000 ms. If processing starts, the countdown
// stops, and 3000 ms are counted from its end; processing that starts again within them stops it
// again.
void clearTimer(int ms)
{
    if (!s_clearRunning)
        return;
    if (!s_clearWaiting && GL_FileProcessing) {
        s_clearWaiting = true;
        s_clear = CLEAR_WAIT_MS;
        return;
    }
    if (s_clearWaiting) {
        if (!GL_FileProcessing) {
            s_clearWaiting = false;
            s_clear = CLEAR_WAIT_MS;
        }
        return;
    }
    s_clear -= ms;
    if (s_clear <= 0) {
        s_clearRunning = false;
        writeResult("allclear.res", "OK\n");
    }
}

}  // namespace

int DropDirs_WriteResult(const char* name, const char* text)
{
    writeResult(name, text ? text : "");
    return 0;
}

void DropDirs_Tick(int ms)
{
    if (!s_started) {
        s_started = true;
        startUp();
    }
    // During the delay neither drop folders nor command files are checked. The check countdown
    // stands still and goes on afterwards, while clearTimer runs on every tick.
    if (s_delay <= 0) {
        s_check -= ms;
        if (s_check <= 0) {
            s_check = CHECK_MS;
            folderCheck();
            commandCheck();
        }
    } else {
        s_delay -= ms;
        if (s_delay <= 0) {
            s_delay = 0;
            startPending();
        }
    }
    clearTimer(ms);
}

void DropDirs_Reset()
{
    File_XferList_RemoveAll(&s_colImg);
    File_XferList_RemoveAll(&s_colFm);
    if (s_delay > 0) {  // not handed to the engine yet
        File_XferList_RemoveAll(&s_pendImg);
        File_XferList_RemoveAll(&s_pendFm);
    }
    s_pendImg = s_pendFm = nullptr;  // once handed over, the engine's (File_Reset frees them)
    s_started = s_ftpUsable = s_busy = false;
    s_folder = s_target = s_nextFree = s_slots = 0;
    s_check = CHECK_MS;
    s_delay = 0;
    s_clearRunning = s_clearWaiting = false;
    s_clear = 0;
    for (FMAutoFolder& f : FMAuto)
        f.mtime = 0, f.usable = false;
}

int DropDirs_Busy() { return s_busy || s_delay > 0 || s_pendImg || s_pendFm ? 1 : 0; }
