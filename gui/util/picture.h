#pragma once
// Picture files as kw4 takes them. Where a picture comes from fixes its format (a thumbnail's
// bitmap, a medium's test bitmap, the graphics' PNG files, the saver's BMP or JPEG by name).
// The image library, left to find the format itself, tries every reader it has on the first
// bytes, and some of them never stop on a damaged file (a GIF extension running to the end, an
// XCF header): so the bytes are checked here to be whole and of the one format wanted, at a
// size a panel draws, before that format's reader alone is given them. No SDL here: the drawing
// library and the manual viewer both load through it.
#include <cstddef>
#include <string>

enum PictureKind { PICTURE_NONE = -1, PICTURE_BMP, PICTURE_PNG, PICTURE_JPG };

enum {
    PICTURE_SIDE_MAX = 4096,  // pixels a side: five screens wide, and bounded memory
};
// The largest picture file read: a 32-bit bitmap of the largest size, with its header.
constexpr size_t PICTURE_FILE_MAX = size_t(PICTURE_SIDE_MAX) * PICTURE_SIDE_MAX * 4 + 65536;

// The kind a file name's extension names (".bmp", ".png", ".jpg" or ".jpeg", any case);
// PICTURE_NONE for any other.
PictureKind Picture_KindOfName(const char* name);
// The kind's name for log lines ("BMP", "PNG", "JPEG"; "?" for none).
const char* Picture_KindName(PictureKind kind);
// Why the bytes are not a sound picture of that kind (a short text for a log line), or null
// when that kind's reader may be given them.
const char* Picture_Refusal(const std::string& bytes, PictureKind kind);

// Reads a file kw4 draws from. A relative name is one of kw4's own resources in its working
// folder (font.dat, graphics/...), which an installation may link there: the link is resolved.
// Any other name is a board file, never read through a link. Plain files only, never blocking:
// 0 or board_read_file's errno.
int Picture_ReadFile(const char* path, std::string* out, size_t max);
