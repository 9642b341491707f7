#include "util/picture.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/boardfs.h"

namespace {
uint32_t le16(const std::string& b, size_t at) { return (uint8_t)b[at] | (uint32_t)(uint8_t)b[at + 1] << 8; }
uint32_t le32(const std::string& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
uint32_t be16(const std::string& b, size_t at) { return (uint32_t)(uint8_t)b[at] << 8 | (uint8_t)b[at + 1]; }
uint32_t be32(const std::string& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

bool sideFits(int64_t side) { return side >= 1 && side <= PICTURE_SIDE_MAX; }

// A Windows bitmap as the bitmap reader takes it: its header sizes, depth and compression
// among those it knows, no more than 256 colours (the reader writes every colour given into
// the 256 of its 8-bit surface), and for uncompressed rows every row inside the file
// (the reader makes the whole surface first and would convert rows never read).
const char* bmpRefusal(const std::string& b)
{
    if (b.size() < 26 || b.compare(0, 2, "BM") != 0)
        return "not a BMP picture";
    const uint32_t offBits = le32(b, 10), headSize = le32(b, 14);
    int64_t w, h;
    uint32_t bits, compression = 0, colours = 0;
    if (headSize == 12) {
        w = le16(b, 18);
        h = le16(b, 20);
        bits = le16(b, 24);
    } else if (headSize >= 40 && headSize <= 124 && b.size() >= 54) {
        w = (int32_t)le32(b, 18);
        h = (int32_t)le32(b, 22);
        bits = le16(b, 28);
        compression = le32(b, 30);
        colours = le32(b, 46);
    } else {
        return "a BMP header of an unknown size";
    }
    if (14 + (uint64_t)headSize > b.size() || offBits >= b.size() || offBits < 14 + headSize)
        return "a BMP picture cut short";
    const bool topDown = h < 0;
    if (topDown)
        h = -h;
    if (!sideFits(w) || !sideFits(h))
        return "a BMP picture of no size or larger than drawn";
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "a BMP depth the reader does not know";
    if (bits <= 8 && colours > 256)
        return "more BMP colours than a palette holds";
    switch (compression) {
    case 0:  // plain rows
        break;
    case 1:  // 8-bit runs
    case 2:  // 4-bit runs
        if (bits != (compression == 1 ? 8u : 4u) || topDown)
            return "a BMP run compression that does not fit its depth";
        return nullptr;
    case 3:  // colour masks
        if (bits != 16 && bits != 32)
            return "BMP colour masks on a depth without them";
        break;
    default:
        return "a BMP compression the reader does not know";
    }
    const uint64_t row = ((uint64_t)w * bits + 31) / 32 * 4;
    if (offBits + row * (uint64_t)h > b.size())
        return "a BMP picture cut short";
    return nullptr;
}

// A PNG file: its header chunk first with a size drawn, and every chunk lying whole inside
// the file up to IEND. The PNG reader does not stop at the end of its data: a chunk whose
// length runs past it has it read and checksum gigabytes of nothing.
const char* pngRefusal(const std::string& b)
{
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    if (b.size() < 33 || b.compare(0, 8, kSignature, 8) != 0)
        return "not a PNG picture";
    if (be32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0)
        return "a PNG picture without its header first";
    if (!sideFits(be32(b, 16)) || !sideFits(be32(b, 20)))
        return "a PNG picture of no size or larger than drawn";
    for (size_t at = 8; b.size() - at >= 12;) {
        const uint64_t length = be32(b, at);
        if (length > b.size() - at - 12)
            break;
        if (b.compare(at + 4, 4, "IEND") == 0)
            return nullptr;
        at += 12 + (size_t)length;
    }
    return "a PNG picture cut short";
}

// A JPEG file: its segments walked from the start of image to the first frame header, which
// must come before the scan and give a size drawn.
const char* jpegRefusal(const std::string& b)
{
    if (b.size() < 4 || (uint8_t)b[0] != 0xFF || (uint8_t)b[1] != 0xD8 || (uint8_t)b[2] != 0xFF)
        return "not a JPEG picture";
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if ((uint8_t)b[at] != 0xFF)
            return "a JPEG picture with a damaged segment";
        const uint8_t marker = (uint8_t)b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            break;  // end of image or the scan before any frame
        const uint32_t length = be16(b, at + 2);
        if (length < 2 || at + 2 + length > b.size())
            return "a JPEG picture cut short";
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8)
                return "a JPEG picture cut short";
            if (!sideFits(be16(b, at + 5)) || !sideFits(be16(b, at + 7)))
                return "a JPEG picture of no size or larger than drawn";
            return nullptr;
        }
        at += 2 + length;
    }
    return "a JPEG picture without a frame";
}
}  // namespace

PictureKind Picture_KindOfName(const char* name)
{
    const char* dot = name ? strrchr(name, '.') : nullptr;
    if (!dot || strchr(dot, '/'))
        return PICTURE_NONE;
    if (!strcasecmp(dot, ".bmp"))
        return PICTURE_BMP;
    if (!strcasecmp(dot, ".png"))
        return PICTURE_PNG;
    if (!strcasecmp(dot, ".jpg") || !strcasecmp(dot, ".jpeg"))
        return PICTURE_JPG;
    return PICTURE_NONE;
}

const char* Picture_KindName(PictureKind kind)
{
    switch (kind) {
    case PICTURE_BMP: return "BMP";
    case PICTURE_PNG: return "PNG";
    case PICTURE_JPG: return "JPEG";
    default: return "?";
    }
}

const char* Picture_Refusal(const std::string& bytes, PictureKind kind)
{
    switch (kind) {
    case PICTURE_BMP: return bmpRefusal(bytes);
    case PICTURE_PNG: return pngRefusal(bytes);
    case PICTURE_JPG: return jpegRefusal(bytes);
    default: return "a picture of no known kind";
    }
}

int Picture_ReadFile(const char* path, std::string* out, size_t max)
{
    out->clear();
    if (!path || !*path)
        return ENOENT;
    if (path[0] == '/')
        return board_read_file(path, out, max);
    char resolved[PATH_MAX];
    if (!realpath(path, resolved))
        return errno;
    return board_read_file(resolved, out, max);
}
