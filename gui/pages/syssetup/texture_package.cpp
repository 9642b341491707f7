// The texture package page (0x73160009). "~" is unused: every path is LOCAL. Names from the
// USB medium reach the File menu's lines and the file system, so only plain names are taken
// ([A-Za-z0-9_.-], not "." or ".."), every path is built below the import path, and the
// directory is checked to stay there before anything is written or removed in it.
#include "pages/syssetup/texture_package.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Lets the user fill numbered slots with BMP pictures from a directory of the medium, packs them
// into an 8 by 8 unit grid and writes the result there as an installable package. Choosing a
// directory starts a search whose hits arrive as messages and fill the sorted source list, while
// an existing package list refills the slots. Selecting or deleting changes the slots, the
// per-size counts in inData and the free units in CapacityNum, which must stay in step. Making a
// package repacks from the sizes now on the medium, asks for confirmation, converts the pictures
// and lastly writes the two text files.
TexturePackageSlot Texture[TEXTURE_SLOTS];
TextureSource TextureSrc[TEXTURE_SOURCES];
char DirName[16] = "/";
char DirPath[128];
char DirList[TEXTURE_DIRS][16];
int DirListMax = 0;
LayOutInData inData[LAYOUT_CLASSES];
LayOutOutData outData[LAYOUT_OUT_MAX];
// CapacityNum is the free part of the 64 units, one unit being a cell of up to 128 by 128 pixels.
// ListSelDst and ListSelSrc are rows counted from 0, while the knobs show 101 and 1 for row 0.
// PackageSel with PackageErr marks a package attempt that did not fit; doSelect and doDelete look
// at the pair to end that state.
int CapacityNum = 64, ListSelDst = 0, ListSelSrc = 0, ListMaxSrc = 0, PackageSel = 0, PackageErr = 0;
time_t (*TexturePkg_Now)() = [] { return time(nullptr); };

namespace {
const int kModule = 42;
// FileFindID is the label of the latest search, against which incoming hits are checked.
// FileFindErrorNotice is 1 until the first refused picture of a search has been shown.
// GettingDirList holds back a second directory listing while one is running.
int FileFindID = 0, FileFindErrorNotice = 1, GettingDirList = 0;
int Dir_PaneID = 0, MakePackage_PaneID = 0;
XferNode* ConvertVectorList = nullptr;
// Set by whatever changes the slots or the selection and cleared by the tick in pc_proc, so
// several changes between two ticks cost one drawing.
int drwCapacity = 0, drwPattern = 0;
char g_capacityText[8];

const char* const kCanceled = "This operation is canceled.\n";
const char* const kFull = "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n";
const char* const kTarget = "/proc/CONFIG/ALT20/";
}  // namespace

// ================================================================ tables

ListDef ls_texture_package[] = {
    LS_ROW(1, 3, 8, 100, 126, LS_COLS("No", "Texture Pattern", "Capacity"), LS_COLS(40, 120, 60), LS_COLS(1, 999), 0, 1,
           1, 0, 0, 0),
    LS_ROW(2, 3, 8, 430, 126, LS_COLS("No", "Texture Pattern", "Capacity"), LS_COLS(40, 120, 60), LS_COLS(1, 999), 0, 1,
           1, 0, 0, 0),
    LS_END,
};
// pc_proc compares these paths without their "#*" ending. Button 1 takes its caption from DirName,
// which dirInit and chooseDir rewrite.
ButtonDef bt_texture_package[] = {
    BT_BUTTON(1, DirName, nullptr, BTT_PULLDOWN, BT_RECT(430, 80, 518, 119), "LOCAL@Texture@Dir#*"),
    BT_BUTTON(51, "Select", nullptr, BTT_EXECUTE, BT_GRID(51), "LOCAL@Texture@Select#*"),
    BT_BUTTON(52, "Delete", nullptr, BTT_EXECUTE, BT_GRID(52), "LOCAL@Texture@Delete#*"),
    BT_BUTTON(54, "Make\nPackage", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@Texture@Package#*"),
    BT_END,
};
// Knob 1 is the slot row plus 101. Knob 2 is the source row plus 1; its upper limit starts at 1
// and found() raises it with each picture inserted.
KnobDef nb_texture_package[] = {
    NB_ROW(1, "Texture No", NBF_INT, 101, 164, "Panel@Common@Knob0", 10),
    NB_ROW(2, "No", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_END,
};

// ================================================================ rules

int TexturePkg_Class(uint32_t px)
{
    // Sizes are read unsigned, so a negative BMP height (rows stored top down) becomes a huge
    // number and is refused here too.
    if (px == 0 || px > 1024)
        return 0;
    // Rounds up to a power of two of 128-pixel units: 128 gives 1, 129 gives 2, 300 gives 4 and
    // 513 gives 8. A class of 3 does not exist, so 300 pixels occupy as much as 512.
    return px <= 128 ? 1 : px <= 256 ? 2 : px <= 512 ? 4 : 8;
}

int TexturePkg_CheckHeader(const uint8_t* h, size_t n, int* sizeX, int* sizeY)
{
    // The 54 bytes are the BMP file header and the 40-byte info header together. Bytes 28 and 29
    // are the bits per pixel, low byte first, so only 24-bit pictures pass.
    if (!h || n < 54 || h[28] != 24 || h[29] != 0)
        return -1;
    auto le32 = [&](int at) {
        return (uint32_t)h[at] | (uint32_t)h[at + 1] << 8 | (uint32_t)h[at + 2] << 16 | (uint32_t)h[at + 3] << 24;
    };
    // Width is at byte 18 and height at byte 22, both little-endian. The outputs are written only
    // when both sides have a class, so on -1 the caller's values are untouched.
    const int x = TexturePkg_Class(le32(18)), y = TexturePkg_Class(le32(22));
    if (!x || !y)
        return -1;
    *sizeX = x;
    *sizeY = y;
    return 0;
}

namespace {
std::string lower(const char* s)
{
    std::string out(s);
    for (char& c : out)
        c = (char)tolower((unsigned char)c);
    return out;
}
bool plainName(const char* s)
{
    if (!*s || strcmp(s, ".") == 0 || strcmp(s, "..") == 0)
        return false;
    for (; *s; ++s)
        if (!isalnum((unsigned char)*s) && *s != '_' && *s != '.' && *s != '-')
            return false;
    return true;
}
}  // namespace

// Three answers: 0 is no picture of this directory and is passed over silently, -1 is a picture
// whose name is too long or not plain and gets reported, 1 is usable. The extension is matched
// without regard to case, so "Logo.BMP" gives 1 and "my logo.bmp" gives -1 for its blank.
int TexturePkg_CheckName(const char* name)
{
    if (!name || !*name || strchr(name, '/') || lower(name).find(".bmp") == std::string::npos)
        return 0;
    if (strlen(name) > TEXTURE_NAME_MAX || !plainName(name))
        return -1;
    return 1;
}

std::string TexturePkg_ZspName(const char* picture)
{
    // The position is found in the lower-case copy but the cut is made in the original, which
    // keeps the case of the name: "Logo.BMP" becomes "Logo.zsp".
    const size_t at = lower(picture).find(".bmp");
    if (at == std::string::npos)
        return picture;
    return std::string(picture, at) + ".zsp";
}

namespace {
// The exponent of the pixel size: class 1 is 2^7 = 128 and class 8 is 2^10 = 1024.
// TexturePkg_ReadList reverses it with 1 << (bit - 7).
int bitOf(int cls) { return cls == 1 ? 7 : cls == 2 ? 8 : cls == 4 ? 9 : 10; }
int classIndex(int sizeX, int sizeY)
{
    auto lg = [](int v) { return v == 1 ? 0 : v == 2 ? 1 : v == 4 ? 2 : 3; };
    // The row is the height and the column the width, each as a power of two: 4 wide by 2 high
    // gives 4 * 1 + 2 = 6. It has to match the order in which initClasses fills inData.
    return 4 * lg(sizeY) + lg(sizeX);
}
}  // namespace

std::string TexturePkg_ListText()
{
    std::string s = "# Bitmap User List\n"
                    "# bmp_pat_num  ,file name    , sizex_bit , sizey_bit , sizex , sizey , basex , basey\n";
    char line[256];
    for (const TexturePackageSlot& t : Texture) {
        if (!t.name[0])
            continue;
        // One unit is written as 130 pixels for positions and 128 for sizes, plus 2 for the whole
        // picture: a picture of 2 units at base 3 gets size 258 and base 390. Reading back uses
        // the bit and base columns and ignores the two size columns.
        snprintf(line, sizeof line, "  %s          ,%-12s , %-2d        , %-2d        , %-4d  , %-4d  , %-4d  , %-4d\n",
                 t.number, TexturePkg_ZspName(t.name).c_str(), bitOf(t.sizeX), bitOf(t.sizeY), t.sizeX * 128 + 2,
                 t.sizeY * 128 + 2, t.baseX * 130, t.baseY * 130);
        s += line;
    }
    return s;
}

// The time is passed in and broken down as UTC, and the month names come from a fixed table, so
// the same arguments and slots give the same text whatever the locale or time zone.
std::string TexturePkg_InstallText(const char* dirName, time_t now)
{
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct tm t;
    gmtime_r(&now, &t);
    std::string s = "#\n# Install Package for JOR User Texture\n#\n\n";
    char line[256];
    snprintf(line, sizeof line, "TITLE\tUser Texture Package [%s] (%s.%d.%d)\n", dirName, kMonths[t.tm_mon], t.tm_mday,
             t.tm_year + 1900);
    s += line;
    s += "VERSION\t---\nTARGET\tJOR\n\n# SpotLight Phape Patterns\n\n";
    snprintf(line, sizeof line, "PUT  %s  %s%s\n", "bmap_usr.lst", kTarget, "bmap_usr.lst");
    s += line;
    for (const TexturePackageSlot& t : Texture) {
        if (!t.name[0])
            continue;
        const std::string zsp = TexturePkg_ZspName(t.name);
        snprintf(line, sizeof line, "PUT  %-12s  %s%s\n", zsp.c_str(), kTarget, zsp.c_str());
        s += line;
    }
    return s;
}

namespace {
// Empties a slot but keeps its number text, which slotInit writes once and the list still shows
// for an empty row. The caller must first take the slot's size out of inData and CapacityNum,
// because the size is lost here.
void clearSlot(TexturePackageSlot& t)
{
    char number[4];
    memcpy(number, t.number, sizeof number);
    memset(&t, 0, sizeof t);
    memcpy(t.number, number, sizeof number);
}
void setUnits(char* out, int sizeX, int sizeY) { snprintf(out, 4, "%d", sizeX * sizeY); }
int units(const TexturePackageSlot& t) { return t.name[0] ? t.sizeX * t.sizeY : 0; }

// A field with its one blank after the comma dropped.
std::string field(const std::string& f) { return !f.empty() && f[0] == ' ' ? f.substr(1) : f; }
// The whole field has to be a decimal number with nothing but blanks around it: " 8  " gives 8,
// while "8x" and an empty field are refused.
bool number(const std::string& f, long* v)
{
    const char* s = f.c_str();
    while (*s == ' ')
        ++s;
    char* end = nullptr;
    *v = strtol(s, &end, 10);
    if (end == s)
        return false;
    while (*end == ' ')
        ++end;
    return *end == 0;
}
}  // namespace

// Adds the slots of a stored package to the tables. It expects slots and counts already emptied
// and CapacityNum at 64, since it only subtracts from there. The result counts accepted lines, so
// two lines for the same slot count twice.
int TexturePkg_ReadList(FILE* f)
{
    char line[512];
    int read = 0;
    while (fgets(line, sizeof line, f)) {
        line[strcspn(line, "\r\n")] = 0;
        if (line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::string rest(line);
        for (size_t c; (c = rest.find(',')) != std::string::npos; rest = rest.substr(c + 1))
            fields.push_back(rest.substr(0, c));
        fields.push_back(rest);
        // A line without exactly 8 fields ends the reading, and that includes a blank line; what
        // was accepted before it stays. Lines of 8 fields with unusable values are merely skipped.
        if (fields.size() != 8) {
            Log_Output(3, kModule, "bmap_usr.lst: reading stops at a line of %d fields", (int)fields.size());
            break;
        }
        long p, bx, by, bxPix, byPix;
        if (!number(fields[0], &p) || p < 101 || p > 100 + TEXTURE_SLOTS)
            continue;
        std::string name = field(fields[1]);
        const size_t zsp = name.find(".zsp");
        if (zsp == std::string::npos)
            continue;
        // Cutting at ".zsp" also drops the blanks that pad the column. The slot holds the
        // picture's name, because makePackage looks it up among the sources by that name; the
        // extension is always lower case here.
        name = name.substr(0, zsp) + ".bmp";
        // A name no picture of the medium can have never enters a slot.
        if (TexturePkg_CheckName(name.c_str()) != 1 || !number(fields[2], &bx) || !number(fields[3], &by) ||
            bx < 7 || bx > 10 || by < 7 || by > 10 || !number(fields[6], &bxPix) || !number(fields[7], &byPix))
            continue;
        const int sx = 1 << (bx - 7), sy = 1 << (by - 7);
        const long baseX = bxPix / 130, baseY = byPix / 130;
        // The picture must lie wholly inside the 8 by 8 grid: base 6 with size 2 is accepted, base
        // 7 with size 2 is not. This keeps the later drawing inside the map.
        if (baseX < 0 || baseY < 0 || baseX + sx > 8 || baseY + sy > 8)
            continue;
        TexturePackageSlot& t = Texture[p - 101];
        // The old picture's count and units are given back before its size is overwritten;
        // otherwise the free capacity would shrink twice for one slot.
        if (t.name[0]) {  // a second line for the slot replaces the first
            inData[classIndex(t.sizeX, t.sizeY)].count--;
            CapacityNum += units(t);
        }
        snprintf(t.name, sizeof t.name, "%s", name.c_str());
        t.sizeX = sx;
        t.sizeY = sy;
        setUnits(t.units, sx, sy);
        t.baseX = (int)baseX;
        t.baseY = (int)baseY;
        inData[classIndex(sx, sy)].count++;
        CapacityNum -= sx * sy;
        ++read;
    }
    return read;
}

// ================================================================ page

namespace {
std::string importPath()
{
    std::string p = GL_ImportDataPath;
    if (p.empty() || p.back() != '/')
        p += "/";
    return p;
}

// The chosen directory resolves below the import path (a link planted on the medium cannot
// take the page's writes and removals elsewhere).
bool confined()
{
    char dir[PATH_MAX], root[PATH_MAX];
    if (!realpath(PanelPath(DirPath).c_str(), dir) || !realpath(PanelPath(importPath()).c_str(), root))
        return false;
    const size_t n = strlen(root);
    // Comparing the prefix alone would let "/a/usb2" pass for a root of "/a/usb", so the character
    // after it must be the end or a slash. A path that cannot be resolved counts as outside.
    return strncmp(dir, root, n) == 0 && (dir[n] == 0 || dir[n] == '/');
}

void message(const char* title, int icon, const std::string& text) { PaneMessage_Create(title, icon, text.c_str()); }

void showSlots()
{
    for (int r = 0; r < TEXTURE_SLOTS; ++r) {
        TexturePackageSlot& t = Texture[r];
        if (!t.name[0])
            t.units[0] = 0;
        LS_SetData(1, 0, r, t.number);
        LS_SetData(1, 1, r, t.name);
        LS_SetData(1, 2, r, t.units);
    }
    LS_SetNData(1, TEXTURE_SLOTS);
    LS_RedrawData(1);
    drwCapacity = drwPattern = 1;
}

// Rows before the given one are left as they are, so an insertion rewrites only the rows it moved.
void showSources(int from)
{
    for (int r = from; r < ListMaxSrc; ++r) {
        LS_SetData(2, 0, r, TextureSrc[r].number);
        LS_SetData(2, 1, r, TextureSrc[r].name);
        LS_SetData(2, 2, r, TextureSrc[r].units);
    }
    LS_SetNData(2, ListMaxSrc);
    LS_RedrawData(2);
}

void resetRemaining()
{
    for (LayOutInData& d : inData)
        d.remaining = 0;
}

// Tries the counts in inData without touching a slot. A class with something remaining did not fit
// completely, and one such class makes the answer false. The remaining fields are zeroed again
// before returning, so the next attempt does not start from leftovers.
bool pack(int* placed)
{
    *placed = LayOut(outData, inData, 0);
    bool left = false;
    for (const LayOutInData& d : inData)
        left = left || d.remaining > 0;
    resetRemaining();
    return !left;
}

// Hands the positions in outData to the slots, class by class: the first slot of a size gets the
// first record of that size, the second slot the next one. The slots must already hold their new
// sizes. After an incomplete packing the records run out, and the slots left over keep their
// former bases.
void assignBases(int placed)
{
    for (const LayOutInData& d : inData) {
        int record = 0;
        for (TexturePackageSlot& t : Texture) {
            if (!t.name[0] || t.sizeX != d.sizeX || t.sizeY != d.sizeY)
                continue;
            while (record < placed && (outData[record].sizeX != d.sizeX || outData[record].sizeY != d.sizeY))
                ++record;
            if (record >= placed)
                break;
            t.baseX = outData[record].x;
            t.baseY = outData[record].y;
            ++record;
        }
    }
    drwCapacity = drwPattern = 1;
}

void initClasses()
{
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            inData[4 * y + x] = {1 << y, 1 << x, 0, 0};
}

// Starts the search in DirPath and empties the source list. It must run before slotInit, which
// subtracts the stored pictures from the 64 set here and uses the selection reset here.
void listInit()
{
    LS_ClearData(1);
    LS_ClearData(2);
    CapacityNum = 64;
    FileFindID = File_ExecFind(("MYHOST:" + std::string(DirPath)).c_str(), "*.bmp", nullptr, 0);
    FileFindErrorNotice = 1;
    ListMaxSrc = ListSelSrc = ListSelDst = 0;
    NB_SetMinMax(2, 1, 1);
    NB_SetVar(2, 1);
    LS_SetNowLine(2, 0);
    PackageSel = PackageErr = 0;
}

void slotInit()
{
    for (int r = 0; r < TEXTURE_SLOTS; ++r) {
        memset(&Texture[r], 0, sizeof Texture[r]);
        snprintf(Texture[r].number, sizeof Texture[r].number, "%d", 101 + r);
    }
    initClasses();
    NB_SetVar(1, 101);
    LS_SetNowLine(1, ListSelDst);
    const std::string lst = std::string(DirPath) + "bmap_usr.lst", cfg = std::string(DirPath) + "INSTALL.CFG";
    // A stored package is taken only when both files are there. INSTALL.CFG is written last, after
    // the conversion and the list, so a package interrupted before that point is not read back.
    if (FileExist(lst.c_str()) && FileExist(cfg.c_str())) {
        if (FILE* f = FileOpen(lst.c_str(), "r")) {
            TexturePkg_ReadList(f);
            FileClose(f);
        }
    }
    showSlots();
}

int dirListed(int, int, const char* text, const char*)
{
    // A null text marks the end of the listing and allows the next one to start.
    if (!text) {
        GettingDirList = 0;
        return 0;
    }
    const std::string import = importPath();
    std::string entry = text;
    // Only sub-directories (listed with their trailing "/") with plain names are offered.
    if (entry.compare(0, import.size(), import) != 0 || entry.size() <= import.size() || entry.back() != '/')
        return 0;
    // Takes off the import path and the closing slash: with "/usb/" the entry "/usb/set1/" gives
    // "set1". Names over 15 characters are refused because a DirList entry holds 16 bytes with the
    // terminator, and a shortened name would lead to another directory.
    const std::string name = entry.substr(import.size(), entry.size() - import.size() - 1);
    if (name.size() > 15 || name.find('/') != std::string::npos || !plainName(name.c_str())) {
        Log_Output(3, kModule, "Texture Package: directory [%s] refused", name.c_str());
        return 0;
    }
    if (DirListMax < TEXTURE_DIRS)
        snprintf(DirList[DirListMax++], 16, "%s", name.c_str());
    return 0;
}

void dirInit()
{
    DirListMax = 0;
    // The medium's own import directory is always offered, so a sub-directory can be left.
    snprintf(DirList[DirListMax++], 16, "/");
    if (!GettingDirList) {
        // Set before the call, so that an end reported during the call is not overwritten
        // afterwards. A failed start clears it again, or no later entry to the page could list
        // directories.
        GettingDirList = 1;
        if (File_ExecListDir(("MYHOST:" + importPath()).c_str(), dirListed, 0) < 0)
            GettingDirList = 0;
    }
    snprintf(DirName, sizeof DirName, "/");
    BT_SetCaption(1, DirName);
    snprintf(DirPath, sizeof DirPath, "%s", importPath().c_str());
}

// A picture left out of the list: logged, and shown for the first one of the search.
void refuse(const char* name, const char* why)
{
    Log_Output(3, kModule, "Texture Package: picture [%s] refused: %s", name, why);
    if (!FileFindErrorNotice)
        return;
    FileFindErrorNotice = 0;
    message("Loading Texture Pattern", 1,
            std::string("Target File: ") + name + "\nFailed to load target bmp file. / " + why + ".\n" + kCanceled);
}

void found(const char* path)
{
    const size_t n = strlen(DirPath);
    if (!path || strncmp(path, DirPath, n) != 0)
        return;
    // The path relative to the chosen directory; a picture deeper down still has a slash in it,
    // gets 0 from TexturePkg_CheckName and is ignored.
    const char* name = path + n;
    const int check = TexturePkg_CheckName(name);
    if (check == 0)
        return;
    if (check < 0) {
        refuse(name, "Illegal Name");
        return;
    }
    uint8_t head[54];
    size_t got = 0;
    if (FILE* f = FileOpen(path, "rb")) {
        got = fread(head, 1, sizeof head, f);
        FileClose(f);
    }
    int sx = 0, sy = 0;
    // A file that cannot be opened or is shorter than 54 bytes arrives here with a small count and
    // is refused like one of a wrong size.
    if (TexturePkg_CheckHeader(head, got, &sx, &sy) != 0) {
        refuse(name, "Illegal Size");
        return;
    }
    if (ListMaxSrc >= TEXTURE_SOURCES)
        return;
    int at = 0;
    while (at < ListMaxSrc && strcmp(TextureSrc[at].name, name) <= 0)
        ++at;
    // Makes room at the sorted place; the full-list check above guarantees the one entry the move
    // needs at the end. Numbers are rewritten from this row on, because each moved row is now one
    // higher.
    memmove(&TextureSrc[at + 1], &TextureSrc[at], sizeof(TextureSource) * (size_t)(ListMaxSrc - at));
    ++ListMaxSrc;
    TextureSource& s = TextureSrc[at];
    snprintf(s.name, sizeof s.name, "%s", name);
    s.sizeX = sx;
    s.sizeY = sy;
    setUnits(s.units, sx, sy);
    for (int r = at; r < ListMaxSrc; ++r)
        snprintf(TextureSrc[r].number, sizeof TextureSrc[r].number, "%.5s", std::to_string(r + 1).c_str());
    showSources(at);
    NB_SetMinMax(2, 1, ListMaxSrc);
}

void selectSlot(int r)
{
    ListSelDst = r;
    NB_SetVar(1, r + 101);
    LS_SetNowLine(1, r);
    LS_RedrawData(1);
    drwPattern = 1;
}

// Puts the selected picture into the selected slot. A picture occupies one slot at most, so if
// another slot holds it, it moves from there. The new counts are packed first and the slots change
// only if everything fits.
void doSelect()
{
    if (ListMaxSrc == 0)
        return;
    const TextureSource& src = TextureSrc[ListSelSrc];
    TexturePackageSlot& dst = Texture[ListSelDst];
    int other = -1, refund = 0;
    for (int r = 0; r < TEXTURE_SLOTS; ++r)
        if (Texture[r].name[0] && strcmp(Texture[r].name, src.name) == 0)
            other = r;
    if (other == ListSelDst)
        return;
    LayOutInData saved[LAYOUT_CLASSES];
    memcpy(saved, inData, sizeof saved);
    if (other >= 0) {
        // The size recorded in the slot is taken out, not that of the source: a slot filled from a
        // stored list may differ from the picture now on the medium.
        inData[classIndex(Texture[other].sizeX, Texture[other].sizeY)].count--;
        refund += units(Texture[other]);
    }
    if (dst.name[0]) {
        inData[classIndex(dst.sizeX, dst.sizeY)].count--;
        refund += units(dst);
    }
    inData[classIndex(src.sizeX, src.sizeY)].count++;
    int placed;
    if (!pack(&placed)) {
        // Nothing but the counts has changed so far, so restoring them undoes the attempt
        // completely.
        memcpy(inData, saved, sizeof saved);
        resetRemaining();
        message("Texture Pattern", 2, kFull);
        return;
    }
    if (PackageSel && PackageErr)
        PackageSel = PackageErr = 0;
    if (other >= 0)
        clearSlot(Texture[other]);
    snprintf(dst.name, sizeof dst.name, "%s", src.name);
    memcpy(dst.units, src.units, sizeof dst.units);
    dst.sizeX = src.sizeX;
    dst.sizeY = src.sizeY;
    // With 40 units free, moving a 2 by 2 picture onto a slot holding a 1 by 2 one refunds 4 + 2
    // and charges 4, which leaves 42.
    CapacityNum += refund - src.sizeX * src.sizeY;
    showSlots();
    assignBases(placed);
}

void doDelete()
{
    TexturePackageSlot& t = Texture[ListSelDst];
    if (t.name[0]) {
        inData[classIndex(t.sizeX, t.sizeY)].count--;
        CapacityNum += units(t);
        clearSlot(t);
        showSlots();
    }
    // After a package attempt that did not fit, each Delete packs again until the rest fits.
    // Otherwise the remaining pictures are not repacked and keep their places.
    if (PackageSel && PackageErr) {
        int placed;
        PackageErr = !pack(&placed);
        assignBases(placed);
        if (!PackageErr)
            PackageSel = 0;
    }
}

// Removes the converted files, the list and INSTALL.CFG from the chosen directory; the BMP
// pictures stay. It goes by the ".zsp" ending and not by the slots, so converted files of an
// earlier package go as well.
void removePackage()
{
    if (!confined()) {
        Log_Output(3, kModule, "Texture Package: directory [%s] is outside the medium; nothing removed", DirPath);
        return;
    }
    const std::string dir = PanelPath(DirPath);
    // The medium's folder reached without following a link, each name removed as what it is.
    if (DIR* d = board_opendir(dir)) {
        // The names are collected first and removed after closedir, so the directory does not
        // change while it is being read.
        std::vector<std::string> packed;
        while (dirent* e = readdir(d)) {
            const size_t n = strlen(e->d_name);
            if (n > 4 && strcmp(e->d_name + n - 4, ".zsp") == 0 && plainName(e->d_name))
                packed.push_back(e->d_name);
        }
        closedir(d);
        for (const std::string& name : packed)
            board_remove(dir + name);
    }
    sync();
    board_remove(dir + "bmap_usr.lst");
    sync();
    board_remove(dir + "INSTALL.CFG");
    sync();
}

void failure(const char* title, const std::string& text)
{
    Log_Output(3, kModule, "Texture Package: %s failed", title);
    message(title, 2, text + kCanceled);
    removePackage();
}

// Written whole or not at all, and never through a link the medium holds under the name (the
// board runs kw4 as root: a planted link would have the write land on any file it names).
bool writeText(const char* name, const std::string& text)
{
    if (!confined())
        return false;
    const std::string path = std::string(DirPath) + name;
    FileCounterUp();
    const int err = save_file_replace(PanelPath(path), text.data(), text.size());
    FileCounterDown();
    if (err == ELOOP)
        Log_Output(3, kModule, "Texture Package: [%s] is a link; nothing written through it", path.c_str());
    else if (err)
        Log_Output(3, kModule, "Texture Package: [%s] not written, errno [%d]", path.c_str(), err);
    return err == 0;
}

// Runs when the conversion reports back and finishes the package. A node in XFER_ERROR ends it
// without message or removal, even if an XFER_NG came before it; otherwise the first XFER_NG is
// named to the user. The nodes are still there to read because the list is emptied only by the
// next startConversion.
int converted(int, int, const char*, const char*)
{
    const XferNode* ng = nullptr;
    for (const XferNode* n = ConvertVectorList; n; n = n->next) {
        if (n->state == XFER_ERROR)
            return 0;
        if (n->state == XFER_NG && !ng)
            ng = n;
    }
    if (ng) {
        failure("Making Vector File", std::string("Target File: ") + ng->source + "\n" + ng->result + "\n");
        return 0;
    }
    if (!writeText("bmap_usr.lst", TexturePkg_ListText())) {
        failure("Making List File", "Target File: bmap_usr.lst\nWrite Error\n");
        return 0;
    }
    if (!writeText("INSTALL.CFG", TexturePkg_InstallText(DirName, TexturePkg_Now())))
        failure("Making INSTALL.CFG", "Target File: INSTALL.CFG\nWrite Error\n");
    return 0;
}

// Rebuilds sizes, counts and free capacity from the source list, since pictures may have changed
// since the slots were filled. The bases are assigned even if the packing fails, so the map shows
// what was placed; the question comes up only when everything fits.
void makePackage()
{
    PackageSel = 1;
    const int savedCapacity = CapacityNum;
    LayOutInData saved[LAYOUT_CLASSES];
    memcpy(saved, inData, sizeof saved);
    int free = 64;
    bool any = false;
    for (LayOutInData& d : inData)
        d.count = 0;
    for (int r = 0; r < TEXTURE_SLOTS; ++r) {
        TexturePackageSlot& t = Texture[r];
        if (!t.name[0])
            continue;
        any = true;
        const TextureSource* s = nullptr;
        for (int i = 0; i < ListMaxSrc && !s; ++i)
            if (strcmp(TextureSrc[i].name, t.name) == 0)
                s = &TextureSrc[i];
        // The slot whose picture is missing is selected, so the user sees which one to replace or
        // delete.
        if (!s) {
            selectSlot(r);
            CapacityNum = savedCapacity;
            memcpy(inData, saved, sizeof saved);
            message("Make Package", 2,
                    std::string("Texture file: ") + t.name + "\nNot Found.\n" +
                        "This texture file does not exist on the removable disk.\n");
            return;
        }
        memcpy(t.units, s->units, sizeof t.units);
        t.sizeX = s->sizeX;
        t.sizeY = s->sizeY;
        inData[classIndex(t.sizeX, t.sizeY)].count++;
        free -= t.sizeX * t.sizeY;
    }
    if (!any) {
        CapacityNum = savedCapacity;
        memcpy(inData, saved, sizeof saved);
        PackageSel = 0;
        return;
    }
    CapacityNum = free;
    int placed;
    PackageErr = !pack(&placed);
    showSlots();
    assignBases(placed);
    if (PackageErr) {
        message("Make Package", 2, kFull);
        return;
    }
    MakePackage_PaneID = PaneYesNo_Create("Make Package", 1, "Are you sure?");
}

// Reached by answering yes in the pane makePackage opened. Each picture is converted into the same
// directory under its ".zsp" name, and converted() carries on from there.
void startConversion()
{
    File_XferList_RemoveAll(&ConvertVectorList);
    for (const TexturePackageSlot& t : Texture) {
        if (!t.name[0])
            continue;
        const std::string dir = std::string("MYHOST:") + DirPath;
        if (File_XferList_Add(&ConvertVectorList, (dir + t.name).c_str(),
                              (dir + TexturePkg_ZspName(t.name)).c_str()) != 0)
            Log_Output(3, kModule, "Texture Package: [%s] cannot be converted", t.name);
    }
    if (ConvertVectorList)
        File_ExecMakeVector(&ConvertVectorList, converted, 0);
    PackageSel = 0;
}

void openDirs()
{
    if (DirListMax == 0)
        return;
    // Static, so the items outlive this call. The ids start at 1, which chooseDir turns back into
    // an index, and the extra element leaves room for the end mark when DirList is full.
    static PaneItem items[TEXTURE_DIRS + 1];
    for (int i = 0; i < DirListMax; ++i)
        items[i] = {i + 1, DirList[i], strcmp(DirList[i], DirName) == 0};
    items[DirListMax] = {-1, nullptr, 0};  // the end mark
    Dir_PaneID = PanePullDown_Create(items, 460, 130);
}

void chooseDir(int k)
{
    if (k < 1 || k > DirListMax || strcmp(DirList[k - 1], DirName) == 0)
        return;
    snprintf(DirName, sizeof DirName, "%s", DirList[k - 1]);
    BT_SetCaption(1, DirName);
    // Names taken from the medium cannot contain a slash, so a leading one can only be the fixed
    // first entry, the import directory itself. Both branches leave DirPath ending in a slash, as
    // the code that appends file names to it needs.
    if (DirName[0] == '/')
        snprintf(DirPath, sizeof DirPath, "%s", importPath().c_str());
    else
        snprintf(DirPath, sizeof DirPath, "%s%s/", importPath().c_str(), DirName);
    listInit();
    slotInit();
}

void drawCapacity()
{
    TDL_FillRect(262, 104, 302, 116, 0x100E18);
    snprintf(g_capacityText, sizeof g_capacityText, "%d", CapacityNum);
    TDL_SymbolW(262, 104, 40, g_capacityText, 3, 0xFFFFFF);
    TDL_UpdateRect(262, 104, 302, 116);
}

void drawMap()
{
    // The grid is 8 by 8 cells of 22 pixels, from 108 to 108 + 176 = 284 across and 334 to 510
    // down. A picture at base 2 and 4 units wide has x0 = 44 and x1 = 44 + 88 + 108 = 240.
    TDL_FillRect(107, 333, 285, 511, 0x100E18);
    TDL_Rect(108, 334, 284, 510, 0xFFFFFF);
    for (int i = 1; i < 8; ++i) {
        TDL_LineV(108 + 22 * i, 334, 176, 0xFFFFFF);
        TDL_LineH(108, 334 + 22 * i, 176, 0xFFFFFF);
    }
    if (CapacityNum < 64) {
        for (int r = 0; r < TEXTURE_SLOTS; ++r) {
            const TexturePackageSlot& t = Texture[r];
            if (!t.name[0])
                continue;
            const int x0 = 22 * t.baseX, y0 = 22 * t.baseY;
            const int x1 = x0 + 22 * t.sizeX + 108, y1 = y0 + 22 * t.sizeY + 334;
            TDL_Rect(x0 + 107, y0 + 333, x1 + 1, y1 + 1, 0xFFFFFF);
            TDL_Rect(x0 + 109, y0 + 335, x1 - 1, y1 - 1, 0xFFFFFF);
            TDL_FillRect(x0 + 110, y0 + 336, x1 - 2, y1 - 2, 0x4D4D4D);
        }
        // Filled last and over the same inner area as the grey, so the selected picture stands out
        // within its outline.
        const TexturePackageSlot& s = Texture[ListSelDst];
        if (s.name[0]) {
            const int x0 = 22 * s.baseX, y0 = 22 * s.baseY;
            TDL_FillRect(x0 + 110, y0 + 336, x0 + 22 * s.sizeX + 106, y0 + 22 * s.sizeY + 332, 0xE48B1B);
        }
    }
    TDL_UpdateRect(107, 333, 285, 511);
}

// The unit the Install/Unit Config page has selected is an effects unit of a wide model.
bool wideUnitSelected()
{
    if (InstallSelect < 0 || InstallSelect >= InstallMax || InstallSelect >= INSTALL_ROWS)
        return false;
    const char* name = Install[InstallSelect].name;
    if (strncmp(name, "FXU", 3) != 0)
        return false;
    const int n = atoi(name + 3);
    const int model = GL_FxuModel[(n == 2 || n == 4) ? 1 : 0];
    return model == 1 || model == 2;
}

int pc_create(int on)
{
    if (!on) {
        Dir_PaneID = MakePackage_PaneID = 0;
        return 1;
    }
    // The three buttons are disabled before the unit is checked, so leaving early for another kind
    // of unit keeps them off. With the set-up lock on, the lists are still filled but the buttons
    // stay disabled.
    static const int kActs[] = {51, 52, 54};
    for (int id : kActs)
        BT_SetDisable(id, 1);
    drwCapacity = drwPattern = 0;
    if (!wideUnitSelected())
        return 0;
    TDL_SymbolW(104, 104, 156, "The rest of the capacity :", 3, 0xB4FFC8);
    TDL_PutS(384, 212, G_hidariya);
    TDL_UpdateScreen();
    // The order matters: dirInit sets DirPath, listInit searches it and resets capacity and
    // selection, and slotInit then reads the stored package from it.
    dirInit();
    listInit();
    slotInit();
    if (!IsSetupLock(0x73160009))
        for (int id : kActs)
            BT_SetDisable(id, 0);
    return 0;
}

int pc_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (drwCapacity) {
            drwCapacity = 0;
            drawCapacity();
        }
        if (drwPattern) {
            drwPattern = 0;
            drawMap();
        }
        break;
    case LMSG_LISTSEL:
        if ((long)ax == 1 && (long)bx >= 0 && (long)bx < TEXTURE_SLOTS) {
            selectSlot((int)(long)bx);
        } else if ((long)ax == 2 && (long)bx >= 0 && (long)bx < ListMaxSrc) {
            ListSelSrc = (int)(long)bx;
            NB_SetVar(2, ListSelSrc + 1);
            LS_SetNowLine(2, ListSelSrc);
            LS_RedrawData(2);
        }
        break;
    case LMSG_KNOBVAR:
        if ((long)ax == 1 && (long)bx >= 101 && (long)bx <= 164) {
            selectSlot((int)(long)bx - 101);
        } else if ((long)ax == 2 && (long)bx >= 1 && (long)bx <= ListMaxSrc) {
            ListSelSrc = (int)(long)bx - 1;
            LS_SetNowLine(2, ListSelSrc);
            LS_RedrawData(2);
        }
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path)
            break;
        if (strcmp(path, "LOCAL@Texture@Dir") == 0)
            openDirs();
        else if (strcmp(path, "LOCAL@Texture@Select") == 0)
            doSelect();
        else if (strcmp(path, "LOCAL@Texture@Delete") == 0)
            doDelete();
        else if (strcmp(path, "LOCAL@Texture@Package") == 0)
            makePackage();
        break;
    }
    case LMSG_PANEQUIT:
        if (Dir_PaneID && (int)(long)ax == Dir_PaneID) {
            // The id is cleared before acting on the answer, so the same pane cannot be handled
            // twice.
            Dir_PaneID = 0;
            chooseDir((int)(long)bx);
        } else if (MakePackage_PaneID && (int)(long)ax == MakePackage_PaneID) {
            MakePackage_PaneID = 0;
            if ((long)bx == 1)
                startConversion();
        }
        break;
    case LMSG_FILESTATUS:
        // Hits of an earlier search carry another label and are dropped, so they cannot mix into
        // the list after the directory was changed.
        if ((long)ax == FREQ_FIND && FileFindID > 0 && (long)bx == FileFindID && cx)
            found((const char*)cx);
        break;
    default:
        break;
    }
    return 0;
}
}  // namespace

ProcDef pc_texture_package = {pc_proc, pc_create};
int TexturePkg_FindLabel() { return FileFindID; }

const PageRecord PageRows_TexturePackage[] = {
    PAGE_GROUP_ROW(0x73160009, PAGE_NAMES("Engineering Setup", "System", "Install/Unit Config", "Texture Package"),
                   ENGSETUP_SYSTEM_SUB(0x73160000, 6), PAGE_LS(ls_texture_package), PAGE_BT(bt_texture_package),
                   PAGE_NB(nb_texture_package), PAGE_PC(pc_texture_package)),
    PAGE_ROWS_END,
};
