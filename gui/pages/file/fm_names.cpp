// Frame-memory file names: built from an FmFileInfo for each device, read back from a path.
#include "pages/file/fm_names.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <cstdlib>

#include "base/device.h"
#include "base/ini.h"
#include "draw/region.h"
#include "pages/file/filenames.h"
#include "pages/file/fm_lists.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"

// Converts between an FmFileInfo and the text that names it on a device, in both directions.
// Building puts together device root, directory, folder, switcher directory, name and number part;
// for a register it is the switcher id and the number part alone. Reading back cuts the path from
// its end towards its start. Both directions check each part that came from outside as a single
// path component, and both get switcher ids and extensions from the same tables, so a change to
// the format has to be made on both sides.
const char* const RegTypeStr[2] = {"M", "S"};

namespace {

enum { LOG_FILE_MODULE = 20 };

// Returns -1 so that a caller can log and fail in one statement; the text may be null and is cut
// to 40 characters in the log.
int refuse(const char* what, const char* text)
{
    Log_Output(2, LOG_FILE_MODULE, "frame-memory file name: %s \"%.40s\" refused", what, text ? text : "(null)");
    return -1;
}

// Text that does not fit is cut without an error, so out has to be large enough for the whole
// name.
void append(char* out, int size, const char* text)
{
    const size_t have = strlen(out);
    if (have + 1 < (size_t)size)
        qlx_strncpy(out + have, text, size - have);
}

const char* switcherId(int switcher)
{
    // The mask drops the +256 mark, which says how the directory is named and is no part of the
    // index.
    return FileName_DeviceId(REGKIND_SWR, switcher & 0xFF);
}

}  // namespace

int fm_is_default_folder(const char* folder)
{
    // Comparing 8 characters takes in the terminator: "DEFAULT" matches, "DEFAULT2" is a folder of
    // its own.
    return !folder || !folder[0] || strncmp(folder, "DEFAULT", 8) == 0;
}

int fm_subdir(const char* folder, char* out, int size)
{
    if (fm_is_default_folder(folder)) {
        snprintf(out, size, "%s", PaneRegion_GetGrpCategoryStr(FM_GROUP));
        return 0;
    }
    // A folder name from the model or a listing goes into paths and command lines as one name.
    if (!FileName_ComponentOk(folder)) {
        out[0] = 0;
        return refuse("folder", folder);
    }
    snprintf(out, size, "FMEMFOL/%s", folder);
    return 0;
}

int info2name(const FmFileInfo* info, char* out, int device, const char* directory, int k, int size)
{
    return info2name_folder(info, out, device, directory, fm_folder(k), size);
}

int info2name_folder(const FmFileInfo* info, char* out, int device, const char* directory, const char* folder,
                     int size)
{
    // The name grows in out step by step, so after a late refusal out holds a partial name; use it
    // only when 0 comes back.
    if (!out || size <= 0)
        return -1;
    out[0] = 0;
    if (!info)
        return -1;
    const char* category = PaneRegion_GetGrpCategoryStr(FM_GROUP);
    char part[80];
    if (device != FDEV_REGISTER) {
        if (device < FDEV_HDD || device > FDEV_PANEL)
            return -1;
        if (!FileName_ComponentOk(directory))
            return refuse("directory", directory);
        char sub[40];
        if (device == FDEV_PANEL)
            snprintf(sub, sizeof sub, "%s", category);  // no folders on another panel
        else if (fm_subdir(folder, sub, sizeof sub) != 0)
            return -1;
        const char* root = FileName_Root(device);
        if (device == FDEV_PANEL && root[0] == ':')
            return refuse("panel", "none");
        append(out, size, root);
        snprintf(part, sizeof part, "%s/%s/", directory, sub);
        append(out, size, part);
    }
    const char* id = switcherId(info->switcher);
    if (!id || !FileName_ComponentOk(id))
        return refuse("switcher", id);
    if (device == FDEV_REGISTER || (info->switcher & 0x100)) {
        snprintf(part, sizeof part, "%s", id);
    } else {
        // Only the id from its seventh character on goes into the directory name, so a shorter id
        // has nothing to give.
        if (strlen(id) < 7)
            return refuse("switcher", id);
        snprintf(part, sizeof part, "SWR000%s", id + 6);
    }
    append(out, size, part);
    if (device == FDEV_REGISTER) {
        append(out, size, ":");
    } else {
        if (!FileName_ComponentOk(info->name))
            return refuse("name", info->name);
        char name[16];
        qlx_strncpy(name, info->name, sizeof name);
        if (device == FDEV_MEMCARD)
            StrFatFileName(name);
        append(out, size, "/");
        append(out, size, name);
        append(out, size, ".");
    }
    // A number the frame memory cannot hold would name a register that is not there.
    if (info->number < 0 || (SYS_FmemRegMax > 0 && info->number >= SYS_FmemRegMax) || info->number > 9998)
        return refuse("number", "out of range");
    const char* ext = PaneRegion_GetGrpFIExt(FM_GROUP, info->group, info->slot);
    if (!ext || strcmp(ext, "ZFM") != 0)
        return -1;
    const char* areaText = info->area == FM_AREA_EXTENDED ? "FMEX" : "FMEM";
    // Number 0 gives "FMEM_001" and 998 "FMEM_999"; 999 drops the underscore and gives "FMEM1000".
    // The limit of 9998 above keeps this at four digits.
    const int n = info->number + 1;
    if (n <= 999)
        snprintf(part, sizeof part, "%s_%03d.%s", areaText, n, info->ancillary ? "ZFA" : ext);
    else
        snprintf(part, sizeof part, "%s%04d.%s", areaText, n, info->ancillary ? "ZFA" : ext);
    append(out, size, part);
    return 0;
}

int change_framemem_ext(char* name)
{
    if (!name)
        return -1;
    // Both extensions are four characters long, so the new one overwrites the old in place. A name
    // without the searched extension stays as it is and still gives 0.
    const char* from = SYS_FmemAncillary ? ".ZFM" : ".ZFA";
    const char* to = SYS_FmemAncillary ? ".ZFA" : ".ZFM";
    if (char* p = strstr(name, from))
        memcpy(p, to, 4);
    return 0;
}

int name2info(char* path, FmFileInfo* info)
{
    if (!path || !info)
        return -1;
    // The path is cut at each part found, also when a later check fails, so a caller that needs it
    // again must keep a copy. ".../SWR0001/Mabc.FMEM_001.ZFM" yields "ZFM", "FMEM_001", "Mabc" and
    // "SWR0001" in that order.
    memset(info, 0, sizeof *info);
    char* ext = strrchr(path, '.');
    if (!ext)
        return -1;
    *ext++ = 0;
    char* num = strrchr(path, '.');
    if (!num || strncasecmp(num + 1, "FME", 3) != 0 || !(toupper((unsigned char)num[4]) == 'M' ||
                                                         toupper((unsigned char)num[4]) == 'X'))
        return -2;
    *num++ = 0;
    info->area = toupper((unsigned char)num[3]) == 'X' ? FM_AREA_EXTENDED : FM_AREA_NORMAL;
    char* name = strrchr(path, '/');
    if (!name)
        return -4;
    *name++ = 0;
    char* dir = strrchr(path, '/');
    if (!dir)
        return -5;
    dir++;
    if (strncasecmp(dir, "SWR", 3) != 0)
        return -6;
    int switcher = -1;
    for (int j = 0; j < SYS_MySwrMax && j < DEV_MAX && switcher < 0; j++) {
        const char* id = switcherId(j);
        if (!id)
            continue;
        // A directory starting "SWR000" is compared by the id's tail only, any other by the whole
        // id; the +256 lets info2name_folder write the same form again.
        if (strncmp(dir + 3, "000", 3) == 0) {
            if (strlen(id) >= 7 && strcasecmp(dir + 6, id + 6) == 0)
                switcher = j;
        } else if (strcasecmp(dir, id) == 0) {
            switcher = j + 256;
        }
    }
    if (switcher < 0)
        return -6;
    info->switcher = switcher;
    info->ancillary = strcasecmp(ext, "ZFA") == 0;
    // Ancillary files have no slot of their own: they use the one listed for "ZFM".
    const char* want = info->ancillary ? "ZFM" : ext;
    int found = 0;
    for (int c = 0; c < 8 && !found; c++)
        for (int s = 0; s < 12 && !found; s++) {
            const char* fe = PaneRegion_GetGrpFIExt(FM_GROUP, c, s);
            const char* fr = PaneRegion_GetGrpFIRegion(FM_GROUP, c, s);
            if (fe && fr && strcasecmp(fe, want) == 0 && strcasecmp(fr, "FMEM") == 0) {
                info->group = c, info->slot = s, found = 1;
            }
        }
    if (!found)
        return -7;
    const int id = PaneRegion_GetGrpID(FM_GROUP, info->group, info->slot);
    // For these ids the table search gives the first slot and the switcher index is added: slot 0
    // and switcher 2 give slot 2.
    if (id >= 896 && id <= 1023)
        info->slot += switcher & 0xFF;
    // Accepts "_001" and "1000" alike; anything left after the digits refuses the name.
    const char* digits = num + 4;
    if (*digits == '_')
        digits++;
    char* end = nullptr;
    const long n = strtol(digits, &end, 10);
    if (end == digits || *end || n < 1)
        return -8;
    info->number = (int)n - 1;
    // The name goes back into paths and command lines: it must stand as one component.
    if (!FileName_ComponentOk(name) || (name[0] != 'M' && name[0] != 'S'))
        return -9;
    qlx_strncpy(info->name, name, sizeof info->name);
    return 0;
}
