/*
 * Answers set-up memory reads and writes and the operate-device command on the panel link, from
 * one static image that the control line can also fill or load. SramForm checks a message in full
 * before it touches the image, so a false return means that nothing was changed or sent.
 */
#include "forms_sram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/boardfs.h"

namespace {
const size_t kImage = 16256;
const size_t kMaxPiece = 1024;

uint8_t* image()
{
    static uint8_t m[kImage];
    return m;
}

size_t be16(const uint8_t* p) { return static_cast<size_t>(p[0] << 8 | p[1]); }

// Sets bytes 2 and 3, high byte first, to the size without the four-byte head, so the message must
// be complete by then: the 11-byte progress report gets 7.
Bytes with_count(Bytes m)
{
    size_t count = m.size() - 4;
    m[2] = static_cast<uint8_t>(count >> 8);
    m[3] = static_cast<uint8_t>(count);
    return m;
}

bool operate_device(LinkId link, const uint8_t* m, size_t len, ItemSink* out)
{
    if (len != 9)
        return false;
    if (out) {
        out->sendItem(link, with_count({0, 4, 0, 0, 0, 6, 2, m[6], 0, 1, 1}));
        out->sendItem(link, with_count({0, 4, 0, 0, 0, 6, 1, m[6], 0, 0}));
    }
    return true;
}
}  // namespace

bool SramForm(LinkId link, const uint8_t* m, size_t len, ItemSink* out)
{
    if (link != LinkId::Panel || len < 8 || m[0] != 0 || m[1] != 4)
        return false;
    const size_t aid = be16(m + 4), cmd = be16(m + 6);
    if (aid == 6)
        return operate_device(link, m, len, out);
    if (aid != 18 || (cmd & 0x7FFF) != 0 || len < 12)
        return false;
    // Both are 16-bit values, so their sum cannot wrap: offset 16000 with size 256 ends exactly at
    // 16256 and passes, size 257 does not.
    const size_t off = be16(m + 8), size = be16(m + 10);
    // A piece outside the memory is the daemon's fault to see: it goes the usual way.
    if (off + size > kImage || size > kMaxPiece)
        return false;
    if (cmd & 0x8000) {
        // The length must match the stated size exactly, or the copy could read past the message.
        if (len != 12 + size)
            return false;
        memcpy(image() + off, m + 12, size);
        if (out)
            out->sendItem(link, Bytes(m, m + len));
        return true;
    }
    if (len != 12)
        return false;
    if (out) {
        Bytes a(m, m + 12);
        a.insert(a.end(), image() + off, image() + off + size);
        out->sendItem(link, with_count(a));
    }
    return true;
}

std::string SramControl(const std::string& line)
{
    const size_t from = line.find_first_not_of(" \t"), to = line.find_last_not_of(" \t\r");
    const std::string rest = from == std::string::npos ? "" : line.substr(from, to - from + 1);
    // Only the first space splits, so a file name may itself hold spaces.
    const size_t blank = rest.find(' ');
    const std::string verb = rest.substr(0, blank);
    const std::string arg = blank == std::string::npos ? "" : rest.substr(blank + 1);
    if (verb == "fill") {
        char* end = nullptr;
        unsigned long v = strtoul(arg.c_str(), &end, 16);
        // strtoul turns "-1" into a huge value, which the range test rejects; *end catches
        // trailing characters, such as the g in "1g".
        if (arg.empty() || *end || v > 0xFF)
            return "error usage: sram fill <byte>\n";
        memset(image(), static_cast<int>(v), kImage);
        return "ok\n";
    }
    if (verb == "load") {
        // Plain files only, opened non-blocking: a FIFO never holds the simulator.
        FILE* f = arg.empty() ? nullptr : board_fopen_read(arg);
        if (!f)
            return "error cannot read '" + arg + "'\n";
        // A short file replaces only the leading bytes and leaves the rest of the image; anything
        // past its end is ignored.
        size_t n = fread(image(), 1, kImage, f);
        fclose(f);
        return n > 0 ? "ok\n" : "error '" + arg + "' is empty\n";
    }
    return "error usage: sram load <file> | sram fill <byte>\n";
}
