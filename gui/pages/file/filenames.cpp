// Register data file names: the paths a File list's cell stands for on each device.
#include "pages/file/filenames.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>

#include "base/device.h"
#include "base/ini.h"
#include "base/globals.h"
#include "draw/region.h"
#include "util/log.h"
#include "util/runner.h"

namespace {

enum { LOG_FILE_MODULE = 20 };

// Appends text to out (size bytes); false when it did not fit whole.
bool append(char* out, int size, const char* text)
{
    // Both strings must already be terminated, so each builder empties its buffer before the first
    // append. size counts the terminator: with size 10, "abcdef" takes "xyz" (6 + 3 + 1 = 10) but
    // not "wxyz".
    const size_t have = strlen(out);
    const size_t add = strlen(text);
    if (have + add + 1 > (size_t)size) {
        if (have + 1 < (size_t)size)
            qlx_strncpy(out + have, text, size - have);
        return false;
    }
    // The extra byte carries the terminator along, which the next append needs to find the end.
    memcpy(out + have, text, add + 1);
    return true;
}

// Picks the region lookup by link mode; info2name_grp goes through here, while mm_info2name calls
// the plain lookup itself.
const char* fiRegion(int group, int main, int sub)
{
    return isDualProc_DualLink() ? PaneRegion_GetGrpFIRegion_DualProc(group, main, sub)
                                 : PaneRegion_GetGrpFIRegion(group, main, sub);
}

// Logs a component that cannot stand in a path and empties the buffer. -2.
int refuse(const char* what, const char* text, char* buffer)
{
    Log_Output(2, LOG_FILE_MODULE, "file name: %s \"%.40s\" refused", what, text ? text : "(null)");
    if (buffer)
        buffer[0] = 0;
    // Handing back the code lets a builder log, empty its buffer and leave in one return
    // statement.
    return -2;
}

// The device directory of a file: "CTRLCPU", "SWR000Dnnn" / "FXU000Dnnn" or the full id.
bool deviceDir(int kind, int device, char* out, size_t size)
{
    // A panel file has one fixed directory, so the device index plays no part here.
    if (kind == REGKIND_PNL) {
        snprintf(out, size, "CTRLCPU");
        return true;
    }
    // device packs two things: the low byte is the index, and the 0xF00 bits choose the full id as
    // directory name. 258 (0x102) is index 2 with its full id, plain 2 is the same device in the
    // "000" form.
    const char* id = FileName_DeviceId(kind, device & 0xFF);
    if (!id)
        return false;
    // The "000" form keeps the last four characters of the id, so an id ending in "D012" on a
    // switcher gives "SWR000D012". A shorter id has no such form and fails.
    const size_t n = strlen(id);
    if (device & 0xF00)
        snprintf(out, size, "%s", id);
    else if (n >= 4)
        snprintf(out, size, "%s000%s", kind == REGKIND_SWR ? "SWR" : "FXU", id + n - 4);
    else
        return false;
    return true;
}

}  // namespace

int FileName_ComponentOk(const char* text, int allowEmpty)
{
    if (!text)
        return 0;
    const size_t n = strlen(text);
    if (n == 0)
        return allowEmpty ? 1 : 0;
    // ".." is refused anywhere in the text, so "a..b" fails too, while a single dot passes.
    if (n > FILE_NAME_MAX || strstr(text, ".."))
        return 0;
    for (const char* p = text; *p; p++) {
        // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed,
        // and would be refused as control characters.
        const unsigned char c = (unsigned char)*p;
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ',')
            return 0;
    }
    return 1;
}

const char* FileName_DeviceId(int kind, int index)
{
    // The index has to be inside the table here and below the count of its own kind further down;
    // either one failing gives null.
    if (index < 0 || index >= DEV_MAX)
        return nullptr;
    const DeviceRecord* r = nullptr;
    if (kind == REGKIND_PNL && index < SYS_MyPnlMax)
        r = DEV_MyPnl[index];
    else if (kind == REGKIND_SWR && index < SYS_MySwrMax)
        r = DEV_MySwr[index];
    else if (kind == REGKIND_FXU && index < SYS_MyFxuMax)
        r = DEV_MyFxu[index];
    // A slot whose id is empty counts as no device.
    if (!r || !r->id[0])
        return nullptr;
    return r->id;
}

const char* FileName_OtherPanelId()
{
    // When my own panel has no id there is nothing to exclude, and the first panel with an id is
    // taken.
    const char* mine = FileName_DeviceId(REGKIND_PNL, 0);
    for (int i = 0; i < SYS_PnlMax && i < DEV_MAX; i++)
        if (DEV_Pnl[i].id[0] && (!mine || strcmp(DEV_Pnl[i].id, mine) != 0))
            return DEV_Pnl[i].id;
    return nullptr;
}

const char* FileName_Root(int device)
{
    // The returned pointer is into this shared string, so it holds only until the next call; copy
    // the text before asking for another root.
    static std::string root;
    switch (device) {
    case FDEV_HDD: root = std::string("MYHOST:") + GL_RegistDataPath + "user/root/"; break;
    case FDEV_MEMCARD:
        // The import folder is kept with or without its final "/".
        root = std::string("MYHOST:") + GL_ImportDataPath;
        // back() always has a character to look at, as the "MYHOST:" prefix is already in the
        // string.
        if (root.back() != '/')
            root += '/';
        break;
    case FDEV_NETWORK: root = "MYHOST:/var/nfs/user/root/"; break;
    case FDEV_PANEL: {
        const char* id = FileName_OtherPanelId();
        root = std::string(id ? id : "") + ":" + GL_RegistDataPath + "user/root/";
        break;
    }
    case FDEV_FTP: root = "MYHOST:/tmp/FTPIF/"; break;
    default: root.clear();
    }
    return root.c_str();
}

int FileName_DirPath(int device, const char* directory, const char* category, char* out, int size)
{
    if (!out || size <= 0)
        return -1;
    // Emptied before the device check, so a -1 leaves an empty string and not old text.
    out[0] = 0;
    if (device < FDEV_HDD || device > FDEV_FTP)
        return -1;
    if (!FileName_ComponentOk(directory))
        return refuse("directory", directory, out);
    if (!FileName_ComponentOk(category))
        return refuse("category", category, out);
    // Both components have passed by now, so a refusal never leaves half a path. On FDEV_FTP,
    // directory "SHOW" and category "CAT" give "MYHOST:/tmp/FTPIF/SHOW/CAT/".
    append(out, size, FileName_Root(device));
    append(out, size, directory);
    append(out, size, "/");
    append(out, size, category);
    append(out, size, "/");
    return 0;
}

int info2name(const RegisterFileInfo* info, char* buffer, int device, const char* directory, int size)
{
    return info2name_grp(info, buffer, device, directory, size, RegionGrp);
}

int info2name_grp(const RegisterFileInfo* info, char* buffer, int device, const char* directory, int size,
                  int group)
{
    if (!buffer || size <= 0)
        return -1;
    buffer[0] = 0;
    if (!info)
        return -1;
    const char* category = PaneRegion_GetGrpCategoryStr(group);
    // The register side has no directory part, and FileName_DirPath would reject it, so its path
    // starts empty and gets the device id instead.
    if (device != FDEV_REGISTER && FileName_DirPath(device, directory, category, buffer, size) != 0)
        return -2;
    const char* region = fiRegion(group, info->main, info->sub);
    const char* ext = PaneRegion_GetGrpFIExt(group, info->main, info->sub);
    // The extension decides the kind, and the kind decides which device table info->device
    // indexes.
    const int kind = RegName_Kind(ext);
    if (kind == REGKIND_NONE || !region || !*region)
        return -1;
    if (!FileName_ComponentOk(region) || !FileName_ComponentOk(ext))
        return refuse("region", region, buffer);

    char part[64];
    if (device == FDEV_REGISTER) {
        const char* id = FileName_DeviceId(kind, info->device & 0xFF);
        if (!FileName_ComponentOk(id))
            return refuse("device id", id, buffer);
        snprintf(part, sizeof part, "%s:", id);
        append(buffer, size, part);
    } else {
        char dir[32];
        if (!deviceDir(kind, info->device, dir, sizeof dir) || !FileName_ComponentOk(dir))
            return refuse("device directory", dir, buffer);
        append(buffer, size, dir);
        append(buffer, size, "/");
        if (RegName_RegionDirExist(group)) {
            char rdir[16];
            // The directory is the region up to its first "_", cut in a copy because the file name
            // below still needs it whole: "ME1_KEY" lies in "ME1/".
            qlx_strncpy(rdir, region, sizeof rdir);
            if (char* cut = strchr(rdir, '_'))
                *cut = 0;
            append(buffer, size, rdir);
            append(buffer, size, "/");
        }
        // The name is judged as it came: the card's spelling must not make a bad one good.
        if (!FileName_ComponentOk(info->name, 1))
            return refuse("name", info->name, buffer);
        // Working on a copy keeps the list's own info->name unchanged by the card spelling.
        char name[32];
        qlx_strncpy(name, group == 23 ? dispname2fname(info->name) : info->name, FILE_NAME_MAX + 1);
        if (device == FDEV_MEMCARD)
            StrFatFileName(name);
        append(buffer, size, name);
        append(buffer, size, ".");
    }
    // info->index is the row's position; the group's offset turns it into the register number
    // shown in the name.
    const int number = info->index + RegName_Offset(group);
    // Only register-side ZFM numbers above 999 drop the "_": 1000 gives region "R" the name
    // "R1000.ZFM", while 999 and every disk file keep the "_" form.
    const bool v6Wide = device == FDEV_REGISTER && SYS_FmemV6 && strcasecmp(ext, "ZFM") == 0 && number > 999;
    if (v6Wide)
        snprintf(part, sizeof part, "%s%04d.%s", region, number, ext);
    else
        snprintf(part, sizeof part, "%s_%0*d.%s", region, RegName_Width(ext), number, ext);
    append(buffer, size, part);
    return 0;
}

int mm_info2name(const RegisterFileInfo* info, char* buffer, int device, const char* directory, int size)
{
    if (!buffer || size <= 0)
        return -1;
    buffer[0] = 0;
    if (!info)
        return -1;
    // The exchange copy depends on the index alone, counted from 1: index 4 is "mm_reg05.tmp".
    // directory is not used.
    if (device == FDEV_REGISTER) {
        snprintf(buffer, size, "MYHOST:/var/tmp/MenuMacro/mm_reg%02d.tmp", info->index + 1);
        return 0;
    }
    const int group = 33;
    if (FileName_DirPath(device, directory, PaneRegion_GetGrpCategoryStr(group), buffer, size) != 0)
        return -2;
    const char* region = PaneRegion_GetGrpFIRegion(group, info->main, info->sub);
    const char* ext = PaneRegion_GetGrpFIExt(group, info->main, info->sub);
    if (!region || !*region || !ext || !*ext)
        return -1;
    append(buffer, size, "CTRLCPU/");
    if (RegName_RegionDirExist(group)) {
        append(buffer, size, region);
        append(buffer, size, "/");
    }
    // The region may already be in the buffer at this point; refuse empties it, so no unchecked
    // text is left behind.
    if (!FileName_ComponentOk(info->name, 1) || !FileName_ComponentOk(region) || !FileName_ComponentOk(ext))
        return refuse("name", info->name, buffer);
    char name[32];
    qlx_strncpy(name, info->name, FILE_NAME_MAX + 1);
    if (device == FDEV_MEMCARD)
        StrFatFileName(name);
    char part[64];
    // Three components of at most 15 characters, the separators and a full int stay within part.
    // Index 4 is written as 0005.
    snprintf(part, sizeof part, "%s.%s_%04d.%s", name, region, info->index + 1, ext);
    append(buffer, size, part);
    return 0;
}

int xport_importfname(char* buffer, const char* fname, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // Eight characters and the terminator: "BACKGROUND.TIF" becomes "BACKGROU", and "LOGO.TIF" is
    // cut at its dot to "LOGO".
    char name[9];
    qlx_strncpy(name, fname ? fname : "", sizeof name);
    if (char* dot = strchr(name, '.'))
        *dot = 0;
    StrRegName(name);
    // ".SUB" is looked for in fname, since name has lost its extension by now. The match is
    // case-sensitive, and a null fname takes the "M" form.
    snprintf(buffer, size, "%s%s", fname && strstr(fname, ".SUB") ? "S" : "M", name);
    return 0;
}
