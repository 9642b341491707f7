// Register data file names: the parse of a found path.
#include "services/regname.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/device.h"
#include "draw/region.h"
#include "services/fmmodel.h"

int RegionGrp = 0;

namespace {

enum { GROUPS = 41, MAIN_COLS = 8, SUB_ROWS = 12 };

bool inList(int g, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == g)
            return true;
    return false;
}

bool inSpan(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Cuts p at the last c: the text after it, null (nothing cut) when there is none.
char* cutLast(char* p, char c)
{
    char* at = strrchr(p, c);
    if (!at)
        return nullptr;
    *at = 0;
    return at + 1;
}

// The device index of a directory name among my records of a kind, +256 for a full id; -1.
int deviceOfDir(const char* dir, DeviceRecord* const* mine, int count)
{
    const bool shortForm = strncmp(dir + 3, "000", 3) == 0;
    for (int i = 0; i < count && i < DEV_MAX; i++) {
        const DeviceRecord* r = mine[i];
        if (!r)
            continue;
        const size_t n = strnlen(r->id, sizeof r->id);
        if (shortForm) {
            if (n >= 4 && strcasecmp(dir + 6, r->id + n - 4) == 0)
                return i;
        } else if (strncasecmp(dir, r->id, sizeof r->id) == 0 && strlen(dir) == n) {
            return i + 256;
        }
    }
    return -1;
}

}  // namespace

int RegName_DeviceOfDir(const char* dir)
{
    if (strcasecmp(dir, "CTRLCPU") == 0)
        return 0;
    if (strncasecmp(dir, "SWR", 3) == 0)
        return deviceOfDir(dir, DEV_MySwr, SYS_MySwrMax);
    if (strncasecmp(dir, "FXU", 3) == 0)
        return deviceOfDir(dir, DEV_MyFxu, SYS_MyFxuMax);
    return -1;
}

namespace {

bool allDigits(const char* s)
{
    if (!*s)
        return false;
    for (; *s; s++)
        if (!isdigit((unsigned char)*s))
            return false;
    return true;
}

}  // namespace

int register_num(int g)
{
    if (g == 23)
        return SYS_FmemRegMax;
    if (inList(g, {0, 1, 2, 3, 22}))
        return 1;
    if (inSpan(g, 4, 16) || inList(g, {20, 26, 27, 28, 29, 33, 36, 37, 38, 40}))
        return 99;
    if (inList(g, {17, 18, 30, 31}))
        return 10;
    if (g == 19)
        return 4;
    if (inList(g, {21, 34, 35}))
        return 250;
    return 0;
}

int RegName_Offset(int g)
{
    if (inList(g, {4, 7, 13, 16, 17, 18, 19, 20, 21, 23, 28, 29, 30, 31, 35}))
        return 1;
    if (inList(g, {8, 9, 36}))
        return 101;
    if (inList(g, {10, 11, 37}))
        return 201;
    if (inList(g, {12, 38}))
        return 301;
    return 0;
}

int RegName_RegionDirExist(int g) { return inSpan(g, 4, 19) || inSpan(g, 26, 31) || inSpan(g, 34, 38); }

int RegName_Width(const char* ext)
{
    if (!ext)
        return 4;
    if (strcasecmp(ext, "SKS") == 0)
        return 2;
    for (const char* e : {"SWS", "SDS", "SSS", "SKF", "ZFM"})
        if (strcasecmp(ext, e) == 0)
            return 3;
    return 4;
}

int RegName_Kind(const char* ext)
{
    static const char* const kPnl[] = {"PST", "PIS", "PTL", "PMT", "PRS", "PMS", "PSB", "PMR", "PMA"};
    static const char* const kSwr[] = {"SST", "ZFS", "SIS", "SKM", "SVM", "SKF", "SSS", "SWS", "SDS", "SKS", "ZFM", "ZFR"};
    static const char* const kFxu[] = {"DST", "DIS", "DKF", "DSS"};
    if (!ext)
        return REGKIND_NONE;
    for (const char* e : kPnl)
        if (strcasecmp(ext, e) == 0)
            return REGKIND_PNL;
    for (const char* e : kSwr)
        if (strcasecmp(ext, e) == 0)
            return REGKIND_SWR;
    for (const char* e : kFxu)
        if (strcasecmp(ext, e) == 0)
            return REGKIND_FXU;
    return REGKIND_NONE;
}

const char* fname2dispname(const char* name)
{
    static char buf[32];
    buf[0] = 0;
    if (!name || !*name)
        return buf;
    if (name[0] == 'S')
        snprintf(buf, sizeof buf, "%.26s (S)", name + 1);
    else
        snprintf(buf, sizeof buf, "%s", name + 1);
    return buf;
}

const char* dispname2fname(const char* name)
{
    static char buf[32];
    char first[32];
    snprintf(first, sizeof first, "%s", name ? name : "");
    if (char* s = strstr(first, " (S)")) {
        *s = 0;
        snprintf(buf, sizeof buf, "S%.30s", first);
    } else {
        snprintf(buf, sizeof buf, "M%.30s", first);
    }
    return buf;
}

int name2info(char* path, RegisterFileInfo* info) { return name2info_grp(path, info, RegionGrp, nullptr); }

int name2info_grp(char* p, RegisterFileInfo* info, int group, RegNameParts* parts)
{
    if (!p || !info || group < 0 || group >= GROUPS)
        return -1;
    const char* ext = cutLast(p, '.');
    if (!ext)
        return -1;
    const char* number = cutLast(p, '_');
    if (!number)
        return -2;
    const char* region = cutLast(p, '.');
    if (!region)
        return -3;
    const char* name = cutLast(p, '/');
    if (!name)
        return -4;
    const char* dir = cutLast(p, '/');
    if (!dir)
        return -5;
    if (RegName_RegionDirExist(group)) {
        dir = cutLast(p, '/');
        if (!dir)
            return -5;
    }
    const int device = RegName_DeviceOfDir(dir);
    if (device < 0)
        return -6;

    const bool dual = isDualProc_DualLink() != 0;
    int main = -1, sub = -1;
    const char *fiRegion = nullptr, *fiExt = nullptr;
    for (int m = 0; m < MAIN_COLS && main < 0; m++)
        for (int s = 0; s < SUB_ROWS; s++) {
            const char* r = dual ? PaneRegion_GetGrpFIRegion_DualProc(group, m, s) : PaneRegion_GetGrpFIRegion(group, m, s);
            const char* e = PaneRegion_GetGrpFIExt(group, m, s);
            if (r && e && *r && *e && strcasecmp(r, region) == 0 && strcasecmp(e, ext) == 0) {
                main = m, sub = s, fiRegion = r, fiExt = e;
                break;
            }
        }
    if (main < 0)
        return -7;

    const int e = device & 0xFF;
    const int id = PaneRegion_GetGrpID(group, main, sub);
    const int fxu = device & 0xFF;  // FXU roles: 0 first, 1 second, 2 first sub, 3 second sub
    if (inSpan(id, 896, 1023) || inSpan(id, 1152, 1279)) {
        sub += e;
    } else if (inSpan(id, 288, 295)) {
        if (dual) {
            if (id >= 290)
                return -10;
            sub += 2 * fxu;
        } else if (GL_FxuModel[0] == 5) {
            if ((fxu == 0 || fxu == 2) && (id == 290 || id == 291))
                return -9;
            if (fxu == 1 || fxu == 3)
                sub += 4;
        }
    } else if (id == 1024 || id == 1025) {
        if (fxu == 1 || fxu == 3)
            sub = 1;
    } else if (inSpan(id, 1792, 1795)) {
        sub += fxu;
    }

    if (!allDigits(number))
        return -8;
    int index = atoi(number) - RegName_Offset(group);
    if (group == 33)
        index -= 1;
    if (inList(group, {8, 9, 36}) && (index < 0 || index > 98))
        return -100;
    if (inList(group, {10, 11, 37}) && (index < 0 || index > 98))
        return -200;
    if (inList(group, {12, 38}) && (index < 0 || index > 98))
        return -300;
    if (index < 0)
        return -8;

    memset(info, 0, sizeof *info);
    info->index = index;
    info->main = main;
    info->sub = sub;
    info->device = device;
    snprintf(info->name, sizeof info->name, "%s", group == 23 ? fname2dispname(name) : name);
    if (parts) {
        snprintf(parts->region, sizeof parts->region, "%s", fiRegion);
        snprintf(parts->ext, sizeof parts->ext, "%s", fiExt);
        parts->kind = RegName_Kind(fiExt);
    }
    return 0;
}
