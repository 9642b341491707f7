// Power-on auto load: the PWON_LD search per device, the frame-memory restore and the
// background transfer.
#include "services/autoload.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "services/regname.h"
#include "util/log.h"

namespace {

// Finds the power-on data stored for one device at a time and sends it to that device in the
// background. AutoLoad_DataExist starts a find per data category, plus a chain of still searches
// for a switcher when SYS_FmemV6 is set, and the hits gather as nodes in s_found. Each search ends
// in searchDone, and the last one sends the Data Exist answer. AutoLoad_Start then moves the
// device's nodes to s_running and requests the transfer, whose end loadEnded reports. The searches
// share s_device, s_cats and the folder state, so a new one is refused while s_searches is above
// 0.
enum { DEVICES = 7, LOG_MODULE = 26, MAX_FOLDER_NAMES = 40, MAX_FOLDERS = 12, GROUPS_PER_CAT = 5 };

struct DevName {
    const char* name;
    const char* dir;
};
// The position is the device number used throughout, also in s_foundData and s_xferRunning.
// deviceKind relies on the order: 0 is the panel, 1 and 2 are switchers, 3 to 6 are FXUs.
const DevName DevNameTable[DEVICES] = {
    {"PNL", "CTRLCPU"},       {"SWR1", "SWR000D001"}, {"SWR2", "SWR000D002"}, {"FXU1", "FXU000D001"},
    {"FXU2", "FXU000D002"},   {"FXU3", "FXU000D003"}, {"FXU4", "FXU000D004"},
};

const char* const kPwonLd = "MYHOST:/mnt/data/user/root/PWON_LD/";
const char* const kPaneText =
    "Auto load process started.\nTo display the file progress, see File menu.\n\n"
    "Operation in some menus are inhibited\nduring auto load.";

// One data category of the search: its region groups in reading order with their accepted
// register indexes.
struct Category {
    int lock;  // index into GL_FileLock, -1 none
    int groups[GROUPS_PER_CAT];
    // Inclusive bounds, each pair belonging to the group at the same position.
    int lo[GROUPS_PER_CAT], hi[GROUPS_PER_CAT];
    int count;
};

struct Still {
    std::string name;  // without the M/S mark
    int area;          // 0 normal, 1 extended
    std::string kind;  // "ZFM" or "ZFA"
    int folder;
    std::string main, sub;  // board paths of the two images
};

// Set once a node of the device is in s_found, cleared when AutoLoad_Start takes the nodes away.
int s_foundData[DEVICES];
int s_xferRunning[DEVICES];
// Searches still to end. The frame-memory chain, from the folder listing to the last folder's
// find, counts as one.
int s_searches = 0;
int s_device = -1;  // device of the running search
// Nodes found but not yet started; a node moves from here to s_running and is in one list at a
// time.
XferNode* s_found = nullptr;
XferNode* s_running = nullptr;
// Label of the transfer request, 0 when none runs. It also tells this load's transfer from a
// foreign one.
int s_runLabel = 0;
int s_pane = 0;
std::vector<Category> s_cats;
std::vector<std::string> s_folders;  // 0 "Default", then the PWON_LD folders
// Folders still to be searched, the current one included, and the current one's index in
// s_folders.
int s_fmLeft = 0, s_fmFolder = 0;
// Label of the still search in progress, 0 for none; the two tally functions ignore what arrives
// while it is 0.
int AutoLoadFindID = 0;
std::vector<Still> s_stills;

int deviceIndex(const char* name)
{
    for (int i = 0; name && i < DEVICES; i++)
        if (strcmp(name, DevNameTable[i].name) == 0)
            return i;
    return -1;
}

int deviceKind(int dev) { return dev == 0 ? REGKIND_PNL : dev <= 2 ? REGKIND_SWR : REGKIND_FXU; }

// The ranges are a flat list of low and high pairs, so there must be two numbers for each group,
// and no more than GROUPS_PER_CAT groups.
void add(std::vector<Category>& v, int lock, std::initializer_list<int> groups, std::initializer_list<int> ranges)
{
    Category c{lock, {}, {}, {}, 0};
    const int* r = ranges.begin();
    for (int g : groups) {
        c.groups[c.count] = g;
        c.lo[c.count] = r[0];
        c.hi[c.count] = r[1];
        r += 2;
        c.count++;
    }
    v.push_back(c);
}

// The categories as the current models give them.
std::vector<Category> categories()
{
    const bool model5 = GL_FxuModel[0] == 5;
    const bool dpdl = isDualProc_DualLink() != 0;
    std::vector<Category> v;
    // The first group and group 35 share one category but split the indexes: 98 is accepted by the
    // first, 99 to 249 by group 35. Dual link swaps in other groups for the rest.
    if (model5)
        add(v, 4, {7, 35, dpdl ? 36 : 9, dpdl ? 37 : 11}, {0, 98, 99, 249, 0, 98, 0, 98});
    else
        add(v, 4, {4, 35, dpdl ? 36 : 8, dpdl ? 37 : 10, dpdl ? 38 : 12}, {0, 98, 99, 249, 0, 98, 0, 98, 0, 98});
    add(v, 5, {model5 ? 16 : 13}, {0, 98});
    add(v, 6, {17}, {0, 9});
    add(v, 7, {18}, {0, 9});
    add(v, 8, {19}, {0, 3});
    add(v, 9, {20}, {0, 98});
    add(v, 10, {21}, {0, 249});
    add(v, 11, {22}, {0, 0});
    // With SYS_FmemV6 set, frame memory is no category; its stills are found by the folder search.
    // The -1 means that no file lock holds this category back.
    if (!SYS_FmemV6)
        add(v, -1, {23}, {0, SYS_FmemRegMax - 1});
    return v;
}

// The device id of a parsed record, "" when the device is not there.
std::string deviceId(int kind, int device)
{
    // The low byte is the index among the installation's own devices; a negative number means no
    // device and is refused below.
    const int i = device & 0xFF;
    const DeviceRecord* r = nullptr;
    if (device < 0)
        return std::string();
    // The panel ignores the index and falls back to the first panel record when the installation
    // has none of its own.
    if (kind == REGKIND_PNL)
        r = DEV_MyPnl[0] ? DEV_MyPnl[0] : &DEV_Pnl[0];
    else if (kind == REGKIND_SWR && i < SYS_MySwrMax && i < DEV_MAX)
        r = DEV_MySwr[i];
    else if (kind == REGKIND_FXU && i < SYS_MyFxuMax && i < DEV_MAX)
        r = DEV_MyFxu[i];
    // The length is bounded by the field, so an id that fills it without a terminator is still
    // read correctly.
    return r ? std::string(r->id, strnlen(r->id, sizeof r->id)) : std::string();
}

void answerExist(int dev)
{
    Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#%s", DevNameTable[dev].name,
                          s_foundData[dev] ? "true" : "false");
}

void searchDone()
{
    if (s_searches > 0)
        s_searches--;
    // Only the last search to end goes on, and with no device set there is nobody to answer for.
    if (s_searches > 0 || s_device < 0)
        return;
    const int dev = s_device;
    // Cleared before the answer goes out, so results that come later are no longer taken for this
    // device.
    s_device = -1;
    answerExist(dev);
    // The panel starts its own load as soon as data is found; for the other devices this only
    // sends the answer.
    if (dev == 0 && s_foundData[0])
        AutoLoad_Start("PNL");
}

// A file of a category search: the first group that reads it with an index in range.
void takeCategoryFile(int dev, const Category& c, const char* path)
{
    char probe[XFER_PATH * 2];
    const std::string marker = std::string("/") + DevNameTable[dev].dir + "/";
    // Skips a path too long for the buffer or one that lies outside the device's own directory.
    if (strlen(path) >= sizeof probe || !strcasestr(path, marker.c_str()))
        return;
    for (int k = 0; k < c.count; k++) {
        // Each group starts from a fresh copy, so whatever parsing does to the buffer cannot reach
        // the next try.
        snprintf(probe, sizeof probe, "%s", path);
        RegisterFileInfo info;
        RegNameParts parts;
        if (name2info_grp(probe, &info, c.groups[k], &parts) != 0 || parts.kind != deviceKind(dev))
            continue;
        if (info.index < c.lo[k] || info.index > c.hi[k])
            continue;
        const std::string id = deviceId(parts.kind, info.device);
        // The name was understood but its device is not there, so trying further groups would not
        // help.
        if (id.empty())
            return;
        char dest[XFER_PATH];
        // The destination is the device id, the region and the register number padded to the
        // extension's width. With a width of 3 and an offset of 1, index 7 is written as 008.
        snprintf(dest, sizeof dest, "%s:%s_%0*d.%s", id.c_str(), parts.region, RegName_Width(parts.ext),
                 info.index + RegName_Offset(c.groups[k]), parts.ext);
        if (File_XferList_Add(&s_found, ("MYHOST:" + std::string(path)).c_str(), dest) == 0)
            s_foundData[dev] = 1;
        // The first matching group settles the file, which keeps it from being queued twice.
        return;
    }
}

int categoryFound(int, int arg, const char* text, const char*)
{
    // A null text marks the end of this find, any other text is one path. The arg is the
    // category's index in s_cats, which therefore must not change while finds are out.
    if (!text) {
        searchDone();
        return 0;
    }
    if (s_device >= 0 && arg >= 0 && arg < (int)s_cats.size())
        takeCategoryFile(s_device, s_cats[arg], text);
    return 0;
}

// ---- Frame-memory restore -------------------------------------------------------------------

std::string registDir() { return std::string("MYHOST:") + GL_RegistDataPath + "user/root/PWON_LD/FMEMFOL/"; }

// A name that can travel inside a command line and a path.
bool plainName(const std::string& s)
{
    if (s.empty() || s == "." || s == "..")
        return false;
    // The characters refused here separate the parts of a command or of a path, so a name holding
    // one would be split in the wrong place. The unsigned type lets bytes from 0x80 up pass.
    for (unsigned char ch : s)
        if (ch < 0x20 || ch == ',' || ch == '#' || ch == '@' || ch == '/' || ch == '\\')
            return false;
    return true;
}

int folderListed(int, int, const char* text, const char*);

void fmFinish();

bool fmSearchNext()
{
    char dir[XFER_PATH];
    if (s_fmFolder == 0)
        snprintf(dir, sizeof dir, "%sFRAMEMEM/%s/", kPwonLd, DevNameTable[s_device].dir);
    else
        snprintf(dir, sizeof dir, "%sFMEMFOL/%s/%s/", kPwonLd, s_folders[s_fmFolder].c_str(), DevNameTable[s_device].dir);
    // No callback is given: the hits arrive through AutoLoadFind_Tally and the end through
    // AutoLoadFindEnd_Tally, both of which need the label kept here.
    const int label = File_ExecFind(dir, "*.*.*", nullptr, 0);
    AutoLoadFindID = label > 0 ? label : 0;
    return label > 0;
}

int folderListed(int, int, const char* text, const char*)
{
    if (text) {
        std::string entry = text;
        if (entry.compare(0, 7, "MYHOST:") == 0)
            entry.erase(0, 7);
        const std::string base = registDir().substr(7);
        // Keeps only directories below the base, marked by the closing slash, with at least one
        // character of name.
        if (entry.size() <= base.size() + 1 || entry.compare(0, base.size(), base) != 0 || entry.back() != '/')
            return 0;
        const std::string name = entry.substr(base.size(), entry.size() - base.size() - 1);
        // The list takes "Default" and up to 40 names.
        if (!plainName(name) || (int)s_folders.size() > MAX_FOLDER_NAMES)
            return 0;
        // Inserts in order without regard to case, starting behind "Default", which has to stay at
        // index 0.
        auto at = std::find_if(s_folders.begin() + 1, s_folders.end(),
                               [&](const std::string& f) { return strcasecmp(f.c_str(), name.c_str()) > 0; });
        s_folders.insert(at, name);
        return 0;
    }
    // The cut to 12 folders, "Default" included, comes after sorting, so the first 11 names in
    // order are kept whatever order the listing had.
    s_fmLeft = std::min((int)s_folders.size(), (int)MAX_FOLDERS);
    s_fmFolder = 0;
    // Without a running search no end tally would come, so the chain must be closed here for
    // s_searches to reach 0.
    if (!fmSearchNext())
        fmFinish();
    return 0;
}

// My switcher whose id ends as the data directory "SWR000Dnnn", -1 when none.
int switcherOfDir(const char* dir)
{
    const int d = strncasecmp(dir, "SWR000", 6) == 0 ? RegName_DeviceOfDir(dir) : -1;
    return d >= 0 && d < 256 ? d : -1;
}

// A still file: <dir>/<SWR dir>/<M|S><name>.<FMEM|FMEX><_nnn|nnnn>.<ZFM|ZFA>.
bool parseStill(const char* path, Still* s, bool* isSub)
{
    // Example: ".../SWR000D001/MLogo.FMEM_012.ZFM" gives the directory SWR000D001, the name
    // "Logo", area 0 and kind "ZFM", and is a main image.
    std::string p = path;
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    const size_t up = p.rfind('/', slash - 1);
    const std::string dir = p.substr(up == std::string::npos ? 0 : up + 1, slash - (up == std::string::npos ? 0 : up + 1));
    std::string file = p.substr(slash + 1);
    const size_t dot2 = file.rfind('.');
    if (dot2 == std::string::npos || dot2 == 0)
        return false;
    const std::string ext = file.substr(dot2 + 1);
    const size_t dot1 = file.rfind('.', dot2 - 1);
    // The name part needs the M or S mark and at least one more character.
    if (dot1 == std::string::npos || dot1 < 2)
        return false;
    const std::string mid = file.substr(dot1 + 1, dot2 - dot1 - 1);
    std::string kind = ext;
    for (char& ch : kind)
        ch = (char)toupper((unsigned char)ch);
    if (kind != "ZFM" && kind != "ZFA")
        return false;
    int area;
    if (strncasecmp(mid.c_str(), "FMEM", 4) == 0)
        area = 0;
    else if (strncasecmp(mid.c_str(), "FMEX", 4) == 0)
        area = 1;
    else
        return false;
    const std::string num = mid.substr(4);
    // Two spellings of the number are taken: an underscore with three digits, as in _012, or four
    // digits from 1000 up. A plain 0012 is refused.
    const bool three = num.size() == 4 && num[0] == '_';
    const bool four = num.size() == 4 && isdigit((unsigned char)num[0]);
    if (!three && !four)
        return false;
    for (size_t i = three ? 1 : 0; i < num.size(); i++)
        if (!isdigit((unsigned char)num[i]))
            return false;
    if (four && atoi(num.c_str()) < 1000)
        return false;
    if (file[0] != 'M' && file[0] != 'S')
        return false;
    // Stills of the extended area count only when the extended capacity is there.
    if (switcherOfDir(dir.c_str()) < 0 || (area == 1 && !FMCtrl2_IsExtendedCapacity()))
        return false;
    // The result is written only after all checks, so a refused path leaves it untouched.
    s->name = file.substr(1, dot1 - 1);
    s->area = area;
    s->kind = kind;
    // Taken from the search in progress and not from the path, so a tally has to arrive before the
    // next folder's search begins.
    s->folder = s_fmFolder;
    *isSub = file[0] == 'S';
    return true;
}

// The end of the frame-memory part: the folder and still lines and the nodes, or nothing for
// no stills or a still name held twice.
void fmFinish()
{
    AutoLoadFindID = 0;
    const int dev = s_device;
    bool usable = !s_stills.empty() && dev >= 0;
    // Only the names are compared, so the same name in two folders or two areas also drops the
    // whole frame-memory part. The main and sub image of one still share an entry and do not
    // clash.
    for (size_t i = 0; usable && i < s_stills.size(); i++)
        for (size_t j = i + 1; j < s_stills.size(); j++)
            if (s_stills[i].name == s_stills[j].name) {
                Log_Output(3, LOG_MODULE, "AutoLoad: still %s found twice, frame memory not loaded.", s_stills[i].name.c_str());
                usable = false;
                break;
            }
    const std::string id = dev >= 0 ? deviceId(REGKIND_SWR, switcherOfDir(DevNameTable[dev].dir)) : "";
    if (usable && !id.empty()) {
        // These commands go out when the search ends, before any AutoLoad_Start: the switcher's
        // thumbnails and its folders from 1 up are cleared, then the folders are named anew.
        Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@All#true");
        for (int p = 1; p < FMCtrl_GetFolderNum(); p++)
            Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", FMCtrl_GetIsFolderId(p));
        const int n = std::min((int)s_folders.size(), (int)MAX_FOLDERS);
        // The number sent is the position in s_folders, the same one moveStills later uses as its
        // target.
        for (int f = 1; f < n; f++)
            Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", f, s_folders[f].c_str());
        // Registers are handed out in this order, by folder and then by name.
        std::stable_sort(s_stills.begin(), s_stills.end(), [](const Still& a, const Still& b) {
            return a.folder != b.folder ? a.folder < b.folder : a.name < b.name;
        });
        // Each area counts its registers from 1. If still A has both images and B only a main one,
        // all in the normal area, A gets 1 and 2 and B gets 3.
        int next[2] = {1, 1};
        for (const Still& s : s_stills)
            for (const std::string* src : {&s.main, &s.sub}) {
                if (src->empty())
                    continue;
                const int reg = next[s.area]++;
                char dest[XFER_PATH];
                // The same two spellings parseStill accepts: register 12 becomes FMEM_012,
                // register 1000 becomes FMEM1000.
                snprintf(dest, sizeof dest, reg < 1000 ? "%s:%s_%03d.%s" : "%s:%s%04d.%s", id.c_str(),
                         s.area ? "FMEX" : "FMEM", reg, s.kind.c_str());
                if (File_XferList_Add(&s_found, ("MYHOST:" + *src).c_str(), dest) == 0)
                    s_foundData[dev] = 1;
            }
    }
    s_stills.clear();
    // Needed even when nothing was usable, as the frame-memory chain was counted as a search.
    searchDone();
}

// The names of the files the transfer moved into a named folder: one Move Still per image.
void moveStills()
{
    const int n = std::min((int)s_folders.size(), (int)MAX_FOLDERS);
    for (const XferNode* node = s_running; node; node = node->next) {
        if (node->state != XFER_OK || !strstr(node->source, ".ZFM"))
            continue;
        const char* at = strstr(node->source, "FMEMFOL/");
        // Stills of "Default" come from FRAMEMEM and not from FMEMFOL, so they need no move.
        if (!at)
            continue;
        // What follows "FMEMFOL/", such as "News/SWR000D001/MLogo.FMEM_012.ZFM", is split into
        // folder, switcher directory and file.
        const std::string rest = at + 8;
        const size_t s1 = rest.find('/');
        const size_t s2 = s1 == std::string::npos ? s1 : rest.find('/', s1 + 1);
        if (s2 == std::string::npos)
            continue;
        const std::string folder = rest.substr(0, s1), dir = rest.substr(s1 + 1, s2 - s1 - 1);
        const std::string file = rest.substr(s2 + 1);
        int pos = -1;
        for (int f = 1; f < n; f++)
            if (s_folders[f] == folder)
                pos = f;
        if (pos < 0 || dir.empty())
            continue;
        // The directory's last digit makes the switcher's name: SWR000D001 gives "SWR1".
        const std::string swr = std::string("SWR") + dir.back();
        int host = 0;
        // The command is addressed by the switcher's place in DEV_MySwr: 16 for the first, 32 for
        // the second.
        for (int i = 0; i < SYS_MySwrMax && i < 2; i++)
            if (DEV_MySwr[i] && strncmp(DEV_MySwr[i]->name, swr.c_str(), sizeof DEV_MySwr[i]->name) == 0)
                host = 16 * (i + 1);
        if (!host)
            continue;
        Net_SendCommandFormat("put %d@Frame Mem@Folder@Move Still#0,%s,%d", host, file.substr(0, file.find('.')).c_str(), pos);
    }
}

int loadEnded(int, int, const char*, const char*)
{
    // Devices started during a running transfer share its list, so its end is reported for each of
    // them.
    for (int d = 0; d < DEVICES; d++)
        if (s_xferRunning[d]) {
            Net_SendCommandFormat("put Info@Auto Load@Start@%s#false", DevNameTable[d].name);
            s_xferRunning[d] = 0;
        }
    BkgdFileTransfer_Set(0, 0);
    PaneProgress_RestoreQuit();
    Page_AskAgain();
    // Old messages go first, so that the count tested below covers the failures of this load.
    Err_Clear();
    // Must run while s_running still holds the nodes, as their state and source decide which
    // stills are moved.
    if (SYS_FmemV6)
        moveStills();
    for (const XferNode* node = s_running; node; node = node->next)
        if (node->state == XFER_NG)
            Err_Add("%s", node->result);
    s_runLabel = 0;
    if (Err_GetMax() > 0)
        GL_CreatePage = 0x99000000;
    return 0;
}

}  // namespace

// Returns 0 when a search was started or answered at once, -1 for an unknown device, 1 when busy,
// 2 while the setting has not arrived, 3 when auto load is off and 4 when data is already waiting.
// Codes 3 and 4 also send the answer.
int AutoLoad_DataExist(const char* device)
{
    Log_Output(3, LOG_MODULE, "AutoLoad_DataExist(%s) called.", device ? device : "");
    const int dev = deviceIndex(device);
    if (dev < 0)
        return -1;
    if (GL_AutoLoad == -1) {
        Log_Output(3, LOG_MODULE, "but, waiting for GL_AutoLoad tally...");
        return 2;
    }
    if (GL_AutoLoad == 0) {
        Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#false", DevNameTable[dev].name);
        return 3;
    }
    if (s_searches > 0) {
        Log_Output(3, LOG_MODULE, "but, finding now...");
        return 1;
    }
    // A transfer of this load or its own message pane does not stand in the way; a foreign
    // transfer or another active pane does.
    if ((BkgdFileTransfer_Check(0) && !s_runLabel) || (Pane_GetActiveID() && Pane_GetActiveID() != s_pane))
        return 1;
    if (s_foundData[dev]) {
        Log_Output(3, LOG_MODULE, "but, already data exist...");
        Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#true", DevNameTable[dev].name);
        return 4;
    }
    s_searches = 0;
    // Device and categories must be in place before the first find, since its results are judged
    // by them.
    s_device = dev;
    s_cats = categories();
    for (size_t i = 0; i < s_cats.size(); i++) {
        const Category& c = s_cats[i];
        if (c.lock >= 0 && GL_FileLock[c.lock])
            continue;
        for (int k = 0; k < c.count; k++)
            PaneRegion_InitID(c.groups[k]);
        char dir[XFER_PATH];
        snprintf(dir, sizeof dir, "%s%s/%s/", kPwonLd, PaneRegion_GetGrpCategoryStr(c.groups[0]), DevNameTable[dev].dir);
        // Only a find that really started is counted; counting a failed one would leave the search
        // open for good.
        if (File_ExecFind(dir, "*.*.*", categoryFound, (int)i) > 0)
            s_searches++;
    }
    if (SYS_FmemV6 && deviceKind(dev) == REGKIND_SWR) {
        s_folders.assign(1, "Default");
        s_stills.clear();
        if (File_ExecListDir(registDir().c_str(), folderListed, 0) > 0)
            s_searches++;
    }
    if (s_searches == 0) {  // nothing could be asked: answer at once
        // One pretended search lets searchDone count down from 1 to 0 and answer in the usual way.
        s_searches = 1;
        searchDone();
    }
    return 0;
}

int AutoLoad_Start(const char* device)
{
    Log_Output(3, LOG_MODULE, "AutoLoad_Start(%s) called.", device ? device : "");
    const int dev = deviceIndex(device);
    if (dev < 0)
        return -1;
    Net_SendCommandFormat("put Info@Auto Load@Start@%s#true", DevNameTable[dev].name);
    if (!s_pane || !Pane_Exist(s_pane))
        s_pane = PaneMessage_Create("Power ON Auto Load", 0, kPaneText);
    const std::string marker = std::string("/") + DevNameTable[dev].dir + "/";
    // Goes to the last link of the running list, so new nodes are appended behind those already
    // there.
    XferNode** tail = &s_running;
    while (*tail)
        tail = &(*tail)->next;
    // Moves the nodes whose source lies in this device's directory and leaves the rest waiting.
    // The link advances only past a node that stays, because removing one already brings the next
    // into its place.
    for (XferNode** link = &s_found; *link;) {
        XferNode* n = *link;
        if (strstr(n->source, marker.c_str())) {
            *link = n->next;
            n->next = nullptr;
            *tail = n;
            tail = &n->next;
        } else {
            link = &n->next;
        }
    }
    // The nodes have left s_found, so a later AutoLoad_DataExist has to search again.
    s_foundData[dev] = 0;
    s_xferRunning[dev] = 1;
    BkgdFileTransfer_Set(0, 1);
    if (s_running) {
        // A list already running takes the new nodes into its request.
        const int label = File_ExecTransferList(&s_running, loadEnded, 0);
        // A request that yields no label keeps the earlier one, which still stands for the running
        // transfer.
        if (label > 0)
            s_runLabel = label;
        BkgdFileTransfer_PaneQuit();
    }
    if (!s_runLabel)
        loadEnded(0, 0, nullptr, nullptr);  // nothing to send: the load ends now
    Page_AskAgain();
    s_stills.clear();
    return 0;
}

int AutoLoadFind_Tally(const char* entry)
{
    if (!AutoLoadFindID || !entry || s_device < 0)
        return -1;
    Still s;
    bool isSub = false;
    if (!parseStill(entry, &s, &isSub))
        return -1;
    // Main and sub image arrive as separate paths: MLogo and SLogo of the same area, kind and
    // folder fill one entry, in either order.
    auto it = std::find_if(s_stills.begin(), s_stills.end(), [&](const Still& o) {
        return o.name == s.name && o.area == s.area && o.kind == s.kind && o.folder == s.folder;
    });
    if (it == s_stills.end()) {
        s_stills.push_back(s);
        // Taken again because push_back may move the elements and leave the old iterator invalid.
        it = s_stills.end() - 1;
    }
    (isSub ? it->sub : it->main) = entry;
    return 0;
}

int AutoLoadFindEnd_Tally()
{
    if (!AutoLoadFindID)
        return 0;
    AutoLoadFindID = 0;
    // With three folders, s_fmLeft goes 3, 2, 1, 0 and the third end finishes the chain. If the
    // next search cannot start, the chain ends early with the stills found so far.
    if (--s_fmLeft > 0) {
        s_fmFolder++;
        if (fmSearchNext())
            return 0;
    }
    fmFinish();
    return 0;
}

int AutoLoad_FindLabel() { return AutoLoadFindID; }

// Counts nodes waiting for a start, of all devices; those handed to the transfer are no longer
// included.
int AutoLoad_FoundCount()
{
    int n = 0;
    for (const XferNode* x = s_found; x; x = x->next)
        n++;
    return n;
}

// Walks the list on every call and gives null past its end, which the two functions below pass on.
static const XferNode* foundAt(int i)
{
    const XferNode* x = s_found;
    while (x && i-- > 0)
        x = x->next;
    return x;
}
const char* AutoLoad_FoundSource(int i) { return foundAt(i) ? foundAt(i)->source : nullptr; }
const char* AutoLoad_FoundDestination(int i) { return foundAt(i) ? foundAt(i)->destination : nullptr; }

// Forgets both lists and all search state without sending a command. With s_device at -1, results
// of a find still under way are ignored.
void AutoLoad_Reset()
{
    File_XferList_RemoveAll(&s_found);
    File_XferList_RemoveAll(&s_running);
    memset(s_foundData, 0, sizeof s_foundData);
    memset(s_xferRunning, 0, sizeof s_xferRunning);
    s_searches = 0;
    s_device = -1;
    s_runLabel = 0;
    s_pane = 0;
    s_cats.clear();
    s_folders.clear();
    s_stills.clear();
    s_fmLeft = s_fmFolder = 0;
    AutoLoadFindID = 0;
}
