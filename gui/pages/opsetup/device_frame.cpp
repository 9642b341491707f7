/*
 * Supplies the Device menu's tab tables and turns the texts the DDR/VTR pages receive into checked
 * values: region names into device indexes, hexadecimal words into integers, keypad entries into
 * BCD time codes. These parsers keep no state and answer bad input with -1 or false. The opening
 * device comes from two shared globals: the panel request is cleared once read, while SelectDevNo
 * is only read here.
 */
#include "pages/opsetup/device_frame.h"

#include <cstdlib>
#include <cstring>

#include "base/files.h"
#include "draw/tdl.h"
#include "base/globals.h"
#include "base/timecode.h"
#include "draw/window.h"
#include "widgets/kf.h"
#include "widgets/rows.h"

VFDef vf_device[] = {
    VF_ROW(1, "GPI\nTimeline", 0x53110000, nullptr),
    VF_ROW(2, "P-Bus\nTimeline", 0x53210000, nullptr),
    VF_ROW(3, "DDR/VTR", 0x53310000, nullptr),
    VF_END,
};

HFDef hf_device_gpitl[] = {
    HF_ROW(1, "GPI\nTimeline", 0x53110000),
    HF_END,
};

HFDef hf_device_pbustl[] = {
    HF_ROW(1, "P-Bus\nTimeline", 0x53210000),
    HF_END,
};

HFDef hf_device_vtr[] = {
    HF_ROW(1, "Cueup&Play", 0x53310000),
    HF_ROW(2, "Timeline", 0x53320000),
    HF_ROW(3, "File List", 0x53330000),
    HF_END,
};

int SelectDevNo;

int DevVtr_OpeningDevice()
{
    int d = SelectDevNo;
    if (GL_DeviceNo >= 0) {
        d = GL_DeviceNo;
        GL_DeviceNo = -1;  // a panel request is used once
    }
    return d < 0 || d > 11 ? 0 : d;
}

int DevVtr_RegionDevice(const KFRegion* region)
{
    if (!region || !region->name || strncmp(region->name, "DEV", 3) != 0)
        return -1;
    char* end = nullptr;
    const long n = strtol(region->name + 3, &end, 10);
    // The end checks refuse a name without a number and one with trailing text: "DEV12" gives 11,
    // "DEV3x" gives -1.
    return end == region->name + 3 || *end || n < 1 || n > 12 ? -1 : (int)n - 1;
}

bool DevVtr_ReadWord(const char* text, int* word)
{
    // The daemon writes its 32-bit items as "0x" and eight digits.
    if (text && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    // With at most eight digits the value fits 32 bits; the digit test below also keeps out the
    // signs and blanks strtoul would take.
    if (!text || !*text || strlen(text) > 8)
        return false;
    for (const char* c = text; *c; ++c)
        if (!strchr("0123456789abcdefABCDEF", *c))
            return false;
    *word = (int)(unsigned)strtoul(text, nullptr, 16);
    return true;
}

bool DevVtr_EnteredWord(const char* entered, const char* present, int maxFrames, int* word)
{
    if (!entered)
        return false;
    constexpr int kInvalid = 9999999;
    int frames;
    if (entered[0] == 'T') {
        const int offset = TC2Frame(entered + 1);
        if (offset == kInvalid)
            return false;
        int base = present && *present ? TC2Frame(present) : 0;
        if (base == kInvalid)
            base = 0;  // "--" or no time code yet: the offset counts from zero
        frames = base + offset;
    } else {
        frames = TC2Frame(entered);
    }
    // A relative entry can go below zero: 100 frames present and an offset of -120 give -20, which
    // is refused with *word left untouched.
    if (frames == kInvalid || frames < 0 || frames > maxFrames)
        return false;
    *word = TC2BTC(Frame2TC(frames, 4));
    return true;
}

const char* DevVtr_ModeName(const char* value)
{
    if (strncmp(value, "Grayout", 7) != 0)
        return value;
    // A bare "Grayout" has no eighth character, so the result stops at its end and is empty.
    return value + (strlen(value) >= 8 ? 8 : strlen(value));
}

void DevVtr_OpenTimecodePad(const char* caption, const char* maxFrames, void (*entered)(const char*))
{
    RefreshScreen();
    CreateWindow(WIN_NUMINPUT2, caption, (MsgArg) "0", (MsgArg)maxFrames, 1, (MsgArg)entered);
}
