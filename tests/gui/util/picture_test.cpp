// The picture checks: each kind's bytes are taken only whole and as that kind, at a size drawn.
#include <gtest/gtest.h>

#include <string>

#include "support/picture_bytes.h"
#include "util/picture.h"

namespace {

// Gives the four bytes of a bitmap header field, lowest first: 257 becomes 01 01 00 00.
std::string le32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

TEST(Picture, KindsByName)
{
    // Only the ending of the last path part counts, in either case. In "f.bmp.txt" the last ending
    // is .txt, and in "dir.png/file" the dot belongs to the folder; a null name is no kind.
    const struct {
        const char* name;
        PictureKind kind;
    } cases[] = {{"a.bmp", PICTURE_BMP}, {"/x/SSrc_1.BMP", PICTURE_BMP}, {"g/b.png", PICTURE_PNG},
                 {"c.JPG", PICTURE_JPG}, {"d.jpeg", PICTURE_JPG},         {"e.gif", PICTURE_NONE},
                 {"f.bmp.txt", PICTURE_NONE}, {"dir.png/file", PICTURE_NONE}, {"", PICTURE_NONE}};
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, Picture_KindOfName(c.name)) << c.name;
    EXPECT_EQ(PICTURE_NONE, Picture_KindOfName(nullptr));
}

TEST(Picture, RefusesWhatIsNotTheKindWanted)
{
    using namespace picturebytes;
    const std::string good = bmp(16, 8);
    std::string manyColours = bmp(4, 4, 8);
    // Each variant changes one field of a good bitmap, so a refusal can only come from that field.
    // An 8-bit palette holds at most 256 colours, so 257 is one too many.
    manyColours.replace(46, 4, le32(257));
    std::string huge = good;
    huge.replace(18, 4, le32(PICTURE_SIDE_MAX + 1));
    std::string topDown = good;
    // A negative height marks a bitmap stored from the top row down; it must be taken like any
    // other.
    topDown.replace(22, 4, le32(uint32_t(-8)));
    std::string unknownCompression = good;
    unknownCompression.replace(30, 4, le32(4));  // JPEG inside a bitmap
    // The length is passed because the bytes contain zeros, at which a plain string constructor
    // would stop.
    const std::string jpegHead = std::string("\xFF\xD8\xFF\xE0\x00\x04..\xFF\xC0\x00\x0B\x08\x00\x10\x00\x20\x01\x01\x11\x00", 21);
    const struct {
        const char* what;
        std::string bytes;
        PictureKind kind;
        bool taken;
    } cases[] = {
        {"a bitmap", good, PICTURE_BMP, true},
        {"an 8-bit bitmap", bmp(4, 4, 8), PICTURE_BMP, true},
        {"a bitmap drawn top down", topDown, PICTURE_BMP, true},
        {"a GIF as a bitmap", gif(), PICTURE_BMP, false},
        {"a GIF as a PNG", gif(), PICTURE_PNG, false},
        {"a GIF as a JPEG", gif(), PICTURE_JPG, false},
        {"the spinning GIF as a bitmap", spinningGif(192), PICTURE_BMP, false},
        {"a bitmap as a PNG", good, PICTURE_PNG, false},
        {"a bitmap cut short", good.substr(0, good.size() - 1), PICTURE_BMP, false},
        {"a bitmap header alone", good.substr(0, 54), PICTURE_BMP, false},
        {"more colours than a palette holds", manyColours, PICTURE_BMP, false},
        {"wider than drawn", huge, PICTURE_BMP, false},
        {"an unknown compression", unknownCompression, PICTURE_BMP, false},
        {"nothing", "", PICTURE_BMP, false},
        {"a JPEG frame header", jpegHead, PICTURE_JPG, true},
        {"a JPEG without a frame", std::string("\xFF\xD8\xFF\xD9", 4), PICTURE_JPG, false},
        {"a JPEG segment past the end", jpegHead.substr(0, 12), PICTURE_JPG, false},
        {"no kind", good, PICTURE_NONE, false},
    };
    for (const auto& c : cases) {
        // Null means the picture is taken; otherwise the text gives the reason, which is printed
        // when a case fails.
        const char* why = Picture_Refusal(c.bytes, c.kind);
        EXPECT_EQ(c.taken, why == nullptr) << c.what << ": " << (why ? why : "taken");
    }
}

}  // namespace
