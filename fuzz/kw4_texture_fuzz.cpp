// The texture package's inputs as kw4 reads them from a USB medium: the package's list
// (bmap_usr.lst) into the 64 slots, a picture's name and its bitmap header as the search
// checks them, and the list and install file written back from the slots. Every slot taken
// holds a plain picture name, a size class of 1, 2, 4 or 8 cells a side inside the 8x8 map,
// the capacity counts what the slots hold, and the list written reads back into the same slots and texture files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "pages/syssetup/texture_package.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
void clearSlots()
{
    for (int r = 0; r < TEXTURE_SLOTS; ++r) {
        memset(&Texture[r], 0, sizeof Texture[r]);
        snprintf(Texture[r].number, sizeof Texture[r].number, "%u", unsigned(101 + r) % 1000u);
    }
    for (LayOutInData& d : inData)
        d.count = d.remaining = 0;
    CapacityNum = 64;
}

int readList(const std::string& text)
{
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (!f)
        return 0;
    const int n = TexturePkg_ReadList(f);
    fclose(f);
    return n;
}

bool sizeClass(int v) { return v == 1 || v == 2 || v == 4 || v == 8; }
}  // namespace

// Input: [name length][name][54 header bytes when there][the list's bytes].
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = kw4_fuzz_start("kw4-texture-fuzz");
    (void)ready;
    if (size < 1)
        return 0;
    size_t at = 1;
    const size_t nameLength = data[0] < size - at ? data[0] : size - at;
    const std::string name((const char*)data + at, nameLength);
    at += nameLength;
    const int named = TexturePkg_CheckName(name.c_str());
    check(named >= -1 && named <= 1);
    if (named == 1) {
        const std::string zsp = TexturePkg_ZspName(name.c_str());
        // The texture file: the name up to its first ".bmp" (any case), then ".zsp".
        check(zsp.size() <= strlen(name.c_str()) && zsp.find('/') == std::string::npos);
        check(zsp.size() >= 4 && zsp.compare(zsp.size() - 4, 4, ".zsp") == 0);
    }
    const size_t head = size - at < 54 ? size - at : 54;
    int sx = 0, sy = 0;
    if (TexturePkg_CheckHeader(data + at, head, &sx, &sy) == 0)
        check(sizeClass(sx) && sizeClass(sy));
    at += head;

    clearSlots();
    const std::string list((const char*)data + at, size - at);
    readList(list);
    int used = 0;
    for (const TexturePackageSlot& t : Texture) {
        terminated(t.name);
        if (!t.name[0])
            continue;
        check(TexturePkg_CheckName(t.name) == 1);
        check(sizeClass(t.sizeX) && sizeClass(t.sizeY));
        check(t.baseX >= 0 && t.baseY >= 0 && t.baseX + t.sizeX <= 8 && t.baseY + t.sizeY <= 8);
        used += t.sizeX * t.sizeY;
    }
    check(CapacityNum == 64 - used);
    // What the page writes back reads into the same slots.
    TexturePackageSlot before[TEXTURE_SLOTS];
    memcpy(before, Texture, sizeof before);
    const std::string written = TexturePkg_ListText();
    const std::string install = TexturePkg_InstallText("pkg", 0);
    check(install.find("TARGET\tJOR") != std::string::npos);
    clearSlots();
    readList(written);
    for (int r = 0; r < TEXTURE_SLOTS; ++r) {
        // The same texture file (a name read back ends at its first ".bmp").
        check(TexturePkg_ZspName(before[r].name) == TexturePkg_ZspName(Texture[r].name));
        check(before[r].sizeX == Texture[r].sizeX && before[r].sizeY == Texture[r].sizeY);
        check(before[r].baseX == Texture[r].baseX && before[r].baseY == Texture[r].baseY);
    }
    clearSlots();
    return 0;
}
