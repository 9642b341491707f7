#include "base/ini.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "common/ini_number.h"
#include "base/device.h"
#include "base/globals.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

char GL_ServerAddress[64] = "";
int GL_ChatteringTime = 130;
char GL_RegistDataPath[256] = "";
char GL_TempFile[256] = "";
char GL_FormatCommand[256] = "";
char GL_SetupLockMasterPassword[20] = "TRQ5172LUPA";
char GL_LogFileName[256] = "";
int GL_LoopCounter = 0;
int GL_NextVersion = 0;
int GL_InitialReadPopupDisable = 0;
int GL_ContinuousLoad = 0;
int GL_InstallWaitLimit = 300;

namespace {

const char kTempFileDefault[] = "/var/tmp/__kw4__.tmp";
const unsigned kTempFileMax = 64;  // the setting holds at most 63 characters
const char kLogFileName[] = "/var/log2/kw4.log";
const int kIniModule = 14;  // start-up

struct TextKey {
    const char* key;
    char* global;
    unsigned size;
    const char* confirm;
};

struct IntKey {
    const char* key;
    int* global;
    const char* confirm;
    bool needsFxuDebug;  // only after a non-zero "FXUDebugMode"
    int def, lo, hi;     // a value outside lo to hi, or no number, leaves def
};

// Ranges: a switch is 0 or 1 (the SDI interface presets too), times and effects-unit model
// numbers are not negative, the reference channel is a mask of channels 0 to 7, and log levels
// run from 0 to 0xFFFF (the banner's level). The install wait's milliseconds must fit the
// 32-bit tick count. "NextVersion" means something for every value.
const int kMax = INT_MAX;
const int kLogLevelMax = 0xFFFF;
const int kWaitSecondsMax = 4294967;

const TextKey kTextKeys[] = {
    {"I/FAddress", GL_ServerAddress, sizeof GL_ServerAddress, "kw4.ini: GL_ServerAddress = [%s]\n"},
    {"RegistDataPath", GL_RegistDataPath, sizeof GL_RegistDataPath,
     "kw4.ini: GL_RegistDataPath = [%s]\n"},
    {"TempFile", GL_TempFile, kTempFileMax, "kw4.ini: GL_TempFile = [%s]\n"},
    {"FormatCommand", GL_FormatCommand, sizeof GL_FormatCommand,
     "kw4.ini: GL_FormatCommand = [%s]\n"},
    {"NFSServer", GL_NFS_DefaultServer, sizeof GL_NFS_DefaultServer,
     "kw4.ini: GL_NFS_DefaultServer = [%s]\n"},
    // A code: its confirmation never shows the value.
    {"SetupLockMasterPassword", GL_SetupLockMasterPassword, sizeof GL_SetupLockMasterPassword,
     "kw4.ini: GL_SetupLockMasterPassword set\n"},
};

const IntKey kIntKeys[] = {
    {"ChatteringTime", &GL_ChatteringTime, "kw4.ini: GL_ChatteringTime = [%d]\n", false, 130, 0,
     kMax},
    {"DebugMode", &GL_DebugMode, "kw4.ini: GL_DebugMode = [%d]\n", false, 0, 0, 1},
    {"LoopCounter", &GL_LoopCounter, "kw4.ini: GL_LoopCounter = [%d]\n", false, 0, 0, 1},
    {"NextVersion", &GL_NextVersion, "kw4.ini: GL_NextVersion = [%d]\n", false, 0, INT_MIN,
     kMax},
    {"FXUDebugSdiIF1", &GL_FxuSdiIF[0], "kw4.ini: GL_FxuSdiIF[0] = [%d]\n", true, 0, 0, 1},
    {"FXUDebugSdiIF2", &GL_FxuSdiIF[1], "kw4.ini: GL_FxuSdiIF[1] = [%d]\n", true, 0, 0, 1},
    {"FXUDebugModel1", &GL_FxuModel[0], "kw4.ini: GL_FxuModel[0] = [%d]\n", true, 0, 0,
     kMax},
    {"FXUDebugModel2", &GL_FxuModel[1], "kw4.ini: GL_FxuModel[1] = [%d]\n", true, 0, 0,
     kMax},
    {"FXUDebugRefCH", &SYS_FXUReference, "kw4.ini: SYS_FXUReference = [%d]\n", true, 0, 0, 0xFF},
    {"InitialReadPopupDisable", &GL_InitialReadPopupDisable,
     "kw4.ini: GL_InitialReadPopupDisable = [%d]\n", false, 0, 0, 1},
    {"ContinuousLoad", &GL_ContinuousLoad, "kw4.ini: GL_ContinuousLoad = [%d]\n", false, 0, 0,
     kMax},
    {"InstallWaitLimit", &GL_InstallWaitLimit, "kw4.ini: GL_InstallWaitLimit = [%d]\n", false, 300,
     1, kWaitSecondsMax},
};

// The value of a number key, or its default after the one line that refuses the value: true
// when the value was taken.
bool iniNumber(const char* key, const char* value, int def, int lo, int hi, int* out)
{
    int32_t v = 0;
    const bool taken = ini_number_setting("kw4.ini", key, value, lo, hi, def, &v);
    *out = v;
    return taken;
}

// The keys that no table above holds.
const char* const kOtherKeys[] = {"LogFileName",   "LogLevel",      "FXUDebugMode",  "SWR1Functions",
                                  "SWR2Functions", "SWR1ModelCode", "SWR2ModelCode", "PNL1ModelCode",
                                  "PNL2ModelCode", "PNL3ModelCode", "PNL4ModelCode"};

// "SWRnFunctions": the switcher's function flags as a comma-separated list of flag numbers (0
// to 255), "" for none. A list that does not read leaves every flag clear and says so.
void applyFunctions(int unit, const char* key, const char* value)
{
    int flags[256] = {};
    bool ok = true;
    for (const char* p = value; *p && ok;) {
        char* end = nullptr;
        const long n = strtol(p, &end, 10);
        ok = end != p && isdigit((unsigned char)*p) && n <= 255 && (*end == ',' || !*end);
        if (ok)
            flags[n] = 1;
        p = *end ? end + 1 : end;
        ok = ok && !(*end == ',' && !*p);
    }
    memset(SYS_PresetSwrFunction[unit], 0, sizeof SYS_PresetSwrFunction[unit]);
    if (!ok) {
        printf("kw4.ini: %s = [%s] is not a list of function numbers 0 to 255\n", key, value);
        return;
    }
    memcpy(SYS_PresetSwrFunction[unit], flags, sizeof flags);
    printf("kw4.ini: %s = [%s]\n", key, value);
}

// "SWRnModelCode", "PNLnModelCode": the device's model code, "" for none. A code of no model of
// that kind leaves the model unknown and says so.
void applyModelCode(int kind, int* preset, const char* key, const char* value)
{
    const int type = Device_ModelType(kind, value);
    *preset = type;
    if (*value && !type)
        printf("kw4.ini: %s = [%s] is not a %s model code\n", key, value, kind == DEVKIND_PNL ? "panel" : "switcher");
    else
        printf("kw4.ini: %s = [%s] (model type %d)\n", key, value, type);
}

// True when the key is one of the settings (a gated preset included, set or not).
bool applySetting(const char* key, const char* value, int& fxuDebug)
{
    for (const auto& k : kTextKeys)
        if (strcmp(key, k.key) == 0) {
            qlx_strncpy(k.global, value, k.size);
            printf(k.confirm, k.global);
            return true;
        }
    for (const auto& k : kIntKeys)
        if (strcmp(key, k.key) == 0) {
            if (k.needsFxuDebug && !fxuDebug)
                return true;
            if (iniNumber(k.key, value, k.def, k.lo, k.hi, k.global))
                printf(k.confirm, *k.global);
            return true;
        }
    if (strcmp(key, "LogFileName") == 0) {
        // The log always goes to the board's log folder, whatever the line names.
        qlx_strncpy(GL_LogFileName, kLogFileName, sizeof GL_LogFileName);
        printf("kw4.ini: GL_LogFileName = [%s]\n", GL_LogFileName);
    } else if (strcmp(key, "LogLevel") == 0) {
        int level = 0;
        const bool taken = iniNumber(key, value, 0, 0, kLogLevelMax, &level);
        Log_SetLevel(level);
        if (taken)
            printf("kw4.ini: Log Level = [%d]\n", level);
    } else if (strcmp(key, "SWR1Functions") == 0 || strcmp(key, "SWR2Functions") == 0) {
        applyFunctions(key[3] - '1', key, value);
    } else if (strcmp(key, "SWR1ModelCode") == 0 || strcmp(key, "SWR2ModelCode") == 0) {
        applyModelCode(DEVKIND_SWR, &SYS_PresetSwrModelType[key[3] - '1'], key, value);
    } else if (strncmp(key, "PNL", 3) == 0 && key[3] >= '1' && key[3] <= '4' && strcmp(key + 4, "ModelCode") == 0) {
        applyModelCode(DEVKIND_PNL, &SYS_PresetPnlModelType[key[3] - '1'], key, value);
    } else if (strcmp(key, "FXUDebugMode") == 0) {
        if (iniNumber(key, value, 0, 0, 1, &fxuDebug))
            printf("kw4.ini: FXUDebugMode = [%d]\n", fxuDebug);
    } else {
        return false;
    }
    return true;
}

// A line of no key that names one with blanks around it is still ignored, but said.
void sayBlankKey(const char* key, const char* value)
{
    const size_t klen = strlen(key);
    for (const auto& k : kTextKeys)
        if (ini_blank_key("kw4.ini", key, klen, value, k.key))
            return;
    for (const auto& k : kIntKeys)
        if (ini_blank_key("kw4.ini", key, klen, value, k.key))
            return;
    for (const char* k : kOtherKeys)
        if (ini_blank_key("kw4.ini", key, klen, value, k))
            return;
}

// ------------------------------------------------------------------ private scratch folder

std::string TempDirHost;  // the folder made for this run, as this process opens it

void removeTempDir()
{
    if (TempDirHost.empty())
        return;
    board_remove_tree(TempDirHost);
    TempDirHost.clear();
}

// The scratch file keeps its configured folder and name, but inside a new 0700 folder, so a
// fixed name in a shared folder can neither be planted (a link to another file) nor read.
// When no folder can be made the setting is emptied: commands that write there then fail
// instead of writing to a guessable place.
void makeTempFilePrivate()
{
    static bool cleanupRegistered = false;
    removeTempDir();
    const std::string configured = GL_TempFile;
    const size_t slash = configured.rfind('/');
    std::string dir = slash == std::string::npos ? "." : configured.substr(0, slash);
    std::string base = slash == std::string::npos ? configured : configured.substr(slash + 1);
    if (base.empty())
        base = "__kw4__.tmp";
    const std::string boardTemplate = dir + "/kw4.XXXXXX";
    std::string host = PanelPath(boardTemplate);
    std::string made;
    if (mkdtemp(&host[0]))
        made = host;
    const std::string boardFile =
        made.empty() ? "" : dir + "/" + made.substr(made.rfind('/') + 1) + "/" + base;
    if (made.empty() || boardFile.size() >= sizeof GL_TempFile) {
        if (!made.empty())
            board_rmdir(made);
        printf("kw4.ini: no private folder for the temporary file in %s (%s)\n", dir.c_str(),
               strerror(errno));
        GL_TempFile[0] = 0;
        return;
    }
    TempDirHost = made;
    qlx_strncpy(GL_TempFile, boardFile.c_str(), sizeof GL_TempFile);
    if (!cleanupRegistered) {
        atexit(removeTempDir);
        cleanupRegistered = true;
    }
}

}  // namespace

int IniApplyStream(FILE* f)
{
    int fxuDebug = 0;
    bool skipRest = false;
    char line[256];
    while (fgets(line, sizeof line, f)) {
        const bool complete = strchr(line, '\n') != nullptr || feof(f);
        // The tail of a line over 255 characters is dropped, never read as a setting.
        if (skipRest) {
            skipRest = !complete;
            continue;
        }
        skipRest = !complete;
        if (line[0] == '#')
            continue;
        char* eq = strchr(line, '=');
        char* value = line + strlen(line);
        if (eq) {
            *eq = 0;
            value = eq + 1;
            value[strcspn(value, "\r\n")] = 0;
        }
        if (!applySetting(line, value, fxuDebug) && eq)
            sayBlankKey(line, value);
    }
    return 0;
}

int LoadIniFile()
{
    ini_refusals_clear();
    qlx_strncpy(GL_TempFile, kTempFileDefault, sizeof GL_TempFile);
    qlx_strncpy(GL_RegistDataPath, "/mnt/data/", sizeof GL_RegistDataPath);
    FILE* f = board_fopen_read("kw4.ini");
    if (!f) {
        printf("Error: Can't open kw4.ini\n");
        return -1;
    }
    IniApplyStream(f);
    fclose(f);
    // The share's server until the daemon reports the panel's setting.
    qlx_strncpy(GL_NFS_Server, GL_NFS_DefaultServer, sizeof GL_NFS_Server);
    makeTempFilePrivate();
    return 0;
}

void IniLogRefusals()
{
    ini_refusals_flush([](const char* line) { Log_Output(9, kIniModule, "%s", line); });
}
