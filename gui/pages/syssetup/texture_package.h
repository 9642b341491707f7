#pragma once
// The texture package page of the engineering set-up (Install/Unit Config > Texture Package):
// 24-bit BMP pictures of a USB medium's directory are assigned to the 64 user texture patterns
// (101 to 164), placed in the unit's 8 x 8 texture memory, converted to texture files and
// written with the list file bmap_usr.lst and INSTALL.CFG.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "base/page.h"
#include "pages/syssetup/tile_layout.h"

#define TEXTURE_SLOTS 64
#define TEXTURE_SOURCES 1024
#define TEXTURE_DIRS 32
#define TEXTURE_NAME_MAX 12

struct TexturePackageSlot {
    char number[4];  // "101" to "164"
    char name[16];   // the picture's file name, "" for a free slot
    char units[4];   // sizeX * sizeY as text
    int32_t sizeX, sizeY, baseX, baseY;
};
struct TextureSource {
    char number[6];
    char name[16];
    char units[4];
    int32_t sizeX, sizeY;
};

extern TexturePackageSlot Texture[TEXTURE_SLOTS];
extern TextureSource TextureSrc[TEXTURE_SOURCES];
extern char DirName[16];
extern char DirPath[128];
extern char DirList[TEXTURE_DIRS][16];
extern int DirListMax;
extern LayOutInData inData[LAYOUT_CLASSES];
extern LayOutOutData outData[LAYOUT_OUT_MAX];
extern int CapacityNum, ListSelDst, ListSelSrc, ListMaxSrc, PackageSel, PackageErr;

extern const PageRecord PageRows_TexturePackage[];

// ---- The rules, free of the page.
// The size class of a side of px pixels: 1, 2, 4 or 8, or 0 when it is 0 or over 1024.
int TexturePkg_Class(uint32_t px);
// The first bytes of a picture file: 0 and its classes for a 24-bit picture of 1 to 1024 by 1
// to 1024 pixels, -1 for anything else (fewer than 54 bytes among them).
int TexturePkg_CheckHeader(const uint8_t* head, size_t n, int* sizeX, int* sizeY);
// A found entry's name: 1 a picture name to list, 0 not a picture (ignored), -1 a picture name
// refused (too long, "." or "..", or a character outside A-Z a-z 0-9 _ . -).
int TexturePkg_CheckName(const char* name);
// The texture file of a picture: its first ".bmp" (any case) becomes ".zsp", the rest goes.
std::string TexturePkg_ZspName(const char* picture);
// The texts of the two package files from the slots, for a directory name and a time.
std::string TexturePkg_ListText();
std::string TexturePkg_InstallText(const char* dirName, time_t now);
// Reads a list file's lines into the slots and counts (see the page); returns the slots read.
int TexturePkg_ReadList(FILE* f);
// The clock of INSTALL.CFG's title (tests set it).
extern time_t (*TexturePkg_Now)();
// The label of the running picture search (0 none).
int TexturePkg_FindLabel();
