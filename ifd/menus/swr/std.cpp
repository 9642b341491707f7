#include "menus/swr/std.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bridge/access.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/swr/header.h"
#include "menus/swr/modes.h"
#include "menus/swr/values.h"

using namespace swrval;

namespace {

const int kModule = 7;

// Message offsets from the protocol byte on.
enum { M_BC = 1, M_EA = 2, M_CMD1 = 3, M_CMD2 = 4, M_D1 = 5, M_D2 = 6 };

bool one_of(int v, std::initializer_list<int> l)
{
    for (int x : l)
        if (x == v) return true;
    return false;
}
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Values lo to hi, every step-th: Span(0x62, 0x6E, 4) is the four keys' 0x62, 0x66, 0x6A, 0x6E.
struct Span {
    uint8_t lo, hi, step;
    constexpr Span(int v) : lo((uint8_t)v), hi((uint8_t)v), step(1) {}
    constexpr Span(int l, int h, int st = 1) : lo((uint8_t)l), hi((uint8_t)h), step((uint8_t)st) {}
    bool has(int v) const { return v >= lo && v <= hi && (step == 1 || (v - lo) % step == 0); }
};
const Span kAny(0, 255);
const Span kBanks(0, 7);
const Span kFmem(0x14, 0x15);
const Span kCc(0x16, 0x17);
const Span kSetup(QLX_EA_SETUP);

// The two choices that depend on more than the address: the background bus names follow the
// M/E configuration, the key set-up names the second data byte.
bool dsk_background(int d1, int) { return d1 == 0 && is_meconfig_dskmode(0); }
bool kpvw_key_setup(int, int d2) { return in(d2, 6, 8); }

constexpr SwrByteConv_t T(const ValEntry_t* t) { return {SWR_CONV_TABLE, t}; }
constexpr SwrByteConv_t kNone = {SWR_CONV_NONE, nullptr};
constexpr SwrByteConv_t kNum = {SWR_CONV_NUM, nullptr};
constexpr SwrByteConv_t kPair = {SWR_CONV_PAIR, nullptr};
constexpr SwrByteConv_t kNum16 = {SWR_CONV_NUM16, nullptr};
constexpr SwrByteConv_t kSigned = {SWR_CONV_SIGNED, nullptr};
constexpr SwrByteConv_t kNumBoth = {SWR_CONV_NUMBOTH, nullptr};

// One conversion choice: the item addresses it covers and how their byte converts. The first
// row that covers an address wins, so a row that carves out part of a wider one stands before
// it; an address no row covers has no conversion.
struct ConvRow {
    Span ea, cmd1, cmd2;
    SwrByteConv_t conv;
    Span d1 = kAny;                       // the first data byte
    bool (*when)(int d1, int d2) = nullptr;  // a condition beyond the address
};

const ConvRow kConv[] = {
    // Banks.
    {kBanks, 0x11, kAny, T(val_transtype)},
    {kBanks, 0x15, kAny, T(val_patternlimit)},
    {kBanks, 0x1A, 0, T(val_cliptranstype)},
    {kBanks, 0x1A, {17, 20}, T(val_cliptranspointset)},
    {kBanks, 0x1B, 3, T(val_rotation)},
    {kBanks, 0x1B, 131, T(val_rotation)},
    {kBanks, 0x1B, 5, T(val_patternmix)},
    {kBanks, 0x1B, 6, T(val_multishiftmp2)},
    {kBanks, 0x1B, {16, 17}, T(val_onoff)},
    {kBanks, 0x1B, {21, 23}, T(val_onoff)},
    {kBanks, 0x1B, {27, 28}, T(val_onoff)},
    {kBanks, 0x1B, {31, 32}, T(val_onoff)},
    {kBanks, 0x1B, {34, 35}, T(val_onoff)},
    {kBanks, 0x1B, {49, 52}, T(val_onoff)},
    {kBanks, 0x1B, {55, 56}, T(val_onoff)},
    {kBanks, 0x1B, {144, 145}, T(val_onoff)},
    {kBanks, 0x1B, {149, 151}, T(val_onoff)},
    {kBanks, 0x1B, 156, T(val_onoff)},
    {kBanks, 0x1B, {159, 160}, T(val_onoff)},
    {kBanks, 0x1B, {162, 163}, T(val_onoff)},
    {kBanks, 0x1B, {177, 180}, T(val_onoff)},
    {kBanks, 0x1B, 25, T(val_border)},
    {kBanks, 0x1B, 26, T(val_soft)},
    {kBanks, 0x1B, 38, T(val_pairing)},
    {kBanks, 0x1B, 166, T(val_pairing)},
    {kBanks, 0x1B, {40, 42}, T(val_modshape)},
    {kBanks, 0x1B, {168, 170}, T(val_modshape)},
    {kBanks, 0x1B, 59, T(val_pairingslit)},
    {kBanks, 0x1B, 187, T(val_pairingslit)},
    {kBanks, 0x1B, 69, T(val_mainsublink)},
    {kBanks, 0x1B, 73, T(val_wipeedgefillsrcsel)},
    {kBanks, 0x1B, 134, T(val_multishift)},
    // FXU wipe: by the low nibble of cmd2.
    {kBanks, 0x1C, {1, 255, 16}, T(val_fxuwipe_normalreverse)},
    {kBanks, 0x1C, {3, 255, 16}, T(val_border)},
    {kBanks, 0x1C, {4, 255, 16}, T(val_soft)},
    {kBanks, 0x1C, {2, 255, 16}, T(val_onoff)},
    {kBanks, 0x1C, {5, 255, 16}, T(val_onoff)},
    {kBanks, 0x1C, {6, 255, 16}, T(val_onoff)},
    {kBanks, 0x1D, kAny, T(val_cropaftertrans), 15},
    {kBanks, 0x1D, kAny, T(val_croptrans), 128},
    {kBanks, 0x1D, kAny, T(val_onoff)},
    {kBanks, 0x1E, 0, T(val_keytransdirection)},
    {kBanks, 0x1E, 2, T(val_exclusiveptnlimit)},
    {kBanks, 0x1E, 3, T(val_keypriority)},
    {kBanks, 0x1E, 4, T(val_onoff)},
    {kBanks, 0x1E, 9, T(val_onoff)},
    {kBanks, 0x1E, 11, T(val_presetmixselect)},
    // Keys and wipes: cmd1 0x30 to 0x4D but for the gaps between the blocks.
    {kBanks, 0x36, kAny, kNone},
    {kBanks, 0x3E, kAny, kNone},
    {kBanks, {0x46, 0x47}, kAny, kNone},
    {kBanks, {0x30, 0x4D}, 3, T(val_rotation)},
    {kBanks, {0x30, 0x4D}, 4, T(val_colorinvert)},
    {kBanks, {0x30, 0x4D}, 6, T(val_multishift)},
    {kBanks, {0x30, 0x4D}, 8, T(val_colormix)},
    {kBanks, {0x30, 0x4D}, 9, T(val_type16)},
    {kBanks, {0x35, 0x4D, 8}, 12, T(val_zabtonptnsrcsel)},
    {kBanks, 0x37, 12, T(val_ptnsrcsel)},
    {kBanks, {0x30, 0x4D}, 12, T(val_keyfillptnsrcsel)},
    {kBanks, 0x32, 13, T(val_edgefillsrcsel)},
    {kBanks, 0x37, 13, T(val_wipefillsrcsel)},
    {kBanks, {0x30, 0x4D}, 10, T(val_onoff)},
    {kBanks, {0x30, 0x4D}, {16, 17}, T(val_onoff)},
    {kBanks, {0x30, 0x4D}, {21, 23}, T(val_onoff)},
    {kBanks, {0x30, 0x4D}, 26, T(val_onoff)},
    {kBanks, {0x30, 0x4D}, {34, 35}, T(val_onoff)},
    {kBanks, {0x30, 0x4D}, 38, T(val_onoff)},
    // Chroma keys.
    {kBanks, {0x50, 0x53}, 0, T(val_chr_samplemark)},
    {kBanks, {0x50, 0x53}, 11, T(val_keymixmode)},
    {kBanks, {0x50, 0x53}, {12, 13}, T(val_filter16)},
    {kBanks, {0x50, 0x53}, {1, 15}, T(val_onoff)},
    // Resizers: the modes by the first data byte.
    {kBanks, {0x58, 0x5B}, 24, T(val_onoff)},
    {kBanks, {0x58, 0x5B}, 40, T(val_fieldframemodevideo), 24},
    {kBanks, {0x58, 0x5B}, 40, T(val_fieldframemodekey), 25},
    {kBanks, {0x58, 0x5B}, 40, T(val_adaptivemode), 26},
    {kBanks, {0x58, 0x5B}, 40, T(val_interpolationmode), 27},
    {kBanks, {0x58, 0x5B}, 40, T(val_filtermode), 28},
    {kBanks, {0x58, 0x5B}, 40, T(val_defocusmode), 88},
    {kBanks, {0x58, 0x5B}, 40, T(val_bordermode), 192},
    {kBanks, {0x58, 0x5B}, 40, T(val_maskcource), 228},
    {kBanks, {0x58, 0x5B}, 40, T(val_resizerrotation), 255},
    // The four keys' key, mask and edge items.
    {kBanks, {0x60, 0x6C, 4}, {2, 7}, T(val_onoff)},
    {kBanks, {0x62, 0x6E, 4}, 0, T(val_keyfillselect)},
    {kBanks, {0x62, 0x6E, 4}, 1, T(val_keysrcselect)},
    {kBanks, {0x62, 0x6E, 4}, 2, T(val_keymasksrcsel)},
    {kBanks, {0x62, 0x6E, 4}, 3, T(val_keysubmasksrcsel)},
    {kBanks, {0x62, 0x6E, 4}, 5, T(val_keytype)},
    {kBanks, {0x62, 0x6E, 4}, 6, T(val_keyedgemodify)},
    {kBanks, {0x62, 0x6E, 4}, {10, 11}, T(val_filter16)},
    {kBanks, {0x62, 0x6E, 4}, {40, 41}, T(val_filter16)},
    {kBanks, {0x62, 0x6E, 4}, {18, 19}, T(val_keymask)},
    {kBanks, {0x62, 0x6E, 4}, {23, 25, 2}, T(val_keyforcedfrgd)},
    {kBanks, {0x62, 0x6E, 4}, 59, T(val_keyblink)},
    {kBanks, {0x62, 0x6E, 4}, 62, T(val_keyedgefillsrcsel)},
    {kBanks, {0x62, 0x6E, 4}, {14, 20, 3}, T(val_onoff)},
    {kBanks, {0x62, 0x6E, 4}, {22, 26, 2}, T(val_onoff)},
    {kBanks, {0x62, 0x6E, 4}, 27, T(val_onoff)},
    {kBanks, {0x62, 0x6E, 4}, {43, 44}, T(val_onoff)},
    {kBanks, {0x62, 0x6E, 4}, 48, T(val_onoff)},
    {kBanks, {0x62, 0x6E, 4}, 54, T(val_onoff)},
    // Frame memory.
    {kFmem, 0, {0, 1}, T(val_onoff)},
    {kFmem, 0, {18, 20, 2}, T(val_onoff)},
    {kFmem, 0, {32, 38, 2}, T(val_onoff)},
    {kFmem, 0, 24, kPair},
    {kFmem, 0, 160, kNum},
    {kFmem, 1, {32, 34, 2}, T(val_onoff)},
    {kFmem, 1, {131, 133}, kNum16},
    {kFmem, 2, {0, 16, 16}, T(val_onoff)},
    {kFmem, 2, {35, 36}, T(val_onoff)},
    {kFmem, 2, {64, 66, 2}, T(val_onoff)},
    {kFmem, 2, 96, T(val_onoff)},
    {kFmem, 3, 0, T(val_onoff)},
    {kFmem, 3, 1, T(val_fmem_fileclear)},
    {kFmem, 3, 8, T(val_renamesequence)},
    {kFmem, 3, {18, 19}, T(val_clippairselect)},
    {kFmem, 3, 36, kNum},
    {kFmem, 4, 0, T(val_inoutsel)},
    {kFmem, 4, 2, T(val_outputpairselect)},
    {kFmem, 16, 3, T(val_onoff)},
    {kFmem, 16, {21, 23, 2}, T(val_onoff)},
    {kFmem, 16, {34, 35}, T(val_onoff)},
    {kFmem, 16, 6, T(val_multishift)},
    {kFmem, 24, 4, T(val_fmem_direction)},
    {kFmem, 65, {0, 7}, kPair},
    {kFmem, 65, {128, 134, 2}, kPair},
    // Colour correctors.
    {kCc, {0, 1}, {0, 1}, T(val_onoff)},
    {kCc, {0x10, 0x17}, {0, 1}, T(val_onoff)},
    {kCc, {0x10, 0x11}, {17, 18}, T(val_onoff)},
    {kCc, {0x10, 0x11}, 16, T(val_primmasksrc)},
    {kCc, 0x13, 17, T(val_onoff)},
    {kCc, 0x13, 16, T(val_primmasksrc)},
    {kCc, 0x13, 32, T(val_lumprocmode)},
    {kCc, 0x16, {17, 18}, T(val_onoff)},
    {kCc, 0x16, 50, T(val_onoff)},
    {kCc, 0x16, 16, T(val_primmasksrc)},
    {kCc, 0x16, 49, T(val_spotautostart)},
    {kCc, {0x41, 0x42}, 3, T(val_onoff)},
    {kCc, {0x41, 0x42}, 21, T(val_onoff)},
    {kCc, {0x41, 0x42}, {34, 35}, T(val_onoff)},
    {kCc, {0x41, 0x42}, 6, T(val_ptnrotation)},
    {kCc, {0x41, 0x42}, 23, T(val_multishift)},
    {kCc, {0x41, 0x42}, 255, T(val_ptnfuncsel)},
    // Video process, snapshot register.
    {0x1E, 0, kAny, T(val_onoff)},
    {0x21, 9, kAny, T(val_onoff)},
    // System and set-up.
    {kSetup, 0, kAny, T(val_miscswrportenable)},
    {kSetup, 2, {2, 4, 2}, T(val_safetitle_aspect)},
    {kSetup, 2, 8, T(val_safetitle_grid_aspect)},
    {kSetup, 2, 9, T(val_safetitle_grid_size)},
    {kSetup, 2, {0, 1}, T(val_onoff)},
    {kSetup, 2, 3, T(val_onoff)},
    {kSetup, 2, {5, 7}, T(val_onoff)},
    {kSetup, 8, {0, 18, 18}, T(val_onoff)},
    {kSetup, 8, 16, kSigned},
    {kSetup, 8, {20, 22, 2}, kSigned},
    {kSetup, 9, kAny, T(val_miscswrgpienable)},
    {kSetup, 10, kAny, T(val_remoteassign)},
    {kSetup, 11, kAny, T(val_auxcontrol)},
    {kSetup, 0x10, 0, T(val_reset)},
    {kSetup, 0x10, 1, T(val_resume)},
    {kSetup, 0x10, {2, 3}, T(val_startup)},
    {kSetup, 0x10, {4, 5}, T(val_store)},
    {kSetup, 0x10, {9, 11, 2}, T(val_onoff)},
    {kSetup, 0x10, 19, T(val_onoff)},
    {kSetup, 0x10, 10, T(val_referenceinput)},
    {kSetup, 0x10, 12, T(val_autoload_start)},
    {kSetup, 0x11, 0, T(val_switchtimingmode)},
    {kSetup, 0x11, 1, T(val_logicalmeassign)},
    {kSetup, 0x11, 10, T(val_inputphase)},
    {kSetup, 0x11, {11, 12}, T(val_onoff)},
    {kSetup, 0x11, 15, T(val_onoff)},
    {kSetup, 0x11, {80, 81}, T(val_onoff)},
    {kSetup, 0x11, 13, T(val_outputthrough)},
    {kSetup, 0x11, 14, T(val_vblankmask)},
    {kSetup, 0x12, 0, T(val_faderlevermode)},
    {kSetup, 0x12, 4, T(val_keytransmode)},
    {kSetup, 0x12, 5, T(val_keypriorityfix)},
    {kSetup, 0x12, 6, T(val_pstcolormixmode)},
    {kSetup, 0x12, 8, T(val_transpvwmode)},
    {kSetup, 0x12, 9, T(val_ptnlimitautotransmode)},
    {kSetup, 0x12, 10, T(val_meconfig)},
    {kSetup, 0x12, 11, T(val_meoutassign)},
    {kSetup, 0x12, 12, T(val_pgm_kpvw_bkgdbusassign_dsk), kAny, dsk_background},
    {kSetup, 0x12, 12, T(val_pgm_kpvw_bkgdbusassign)},
    {kSetup, 0x12, 13, T(val_pgm_kpvw_keysetup_kpvw), kAny, kpvw_key_setup},
    {kSetup, 0x12, 13, T(val_pgm_kpvw_keysetup_pgm)},
    {kSetup, 0x12, 14, T(val_keypvwmode)},
    {kSetup, 0x12, 15, T(val_dskbussignalassign)},
    {kSetup, 0x12, 27, T(val_editor_if)},
    {kSetup, 0x12, {2, 3}, T(val_onoff)},
    {kSetup, 0x12, 7, T(val_onoff)},
    {kSetup, 0x12, {16, 17}, T(val_onoff)},
    {kSetup, 0x12, 19, T(val_onoff)},
    {kSetup, 0x12, {23, 26}, T(val_onoff)},
    {kSetup, 0x13, kAny, T(val_keymemorymode)},
    {kSetup, 0x17, 0, T(val_gpi_intrigger)},
    {kSetup, 0x17, 2, T(val_gpi_outtrigger)},
    {kSetup, 0x17, 20, T(val_miscswrportenable)},
    {kSetup, 0x18, kAny, T(val_setupmaskborder)},
    {kSetup, 0x1A, 1, T(val_onoff)},
    {kSetup, 0x1A, {7, 11, 2}, T(val_onoff)},
    {kSetup, 0x1A, 2, T(val_convertmode)},
    {kSetup, 0x1A, 6, T(val_aspecttype)},
    {kSetup, 0x1A, {3, 5}, kNumBoth},
    {kSetup, 0x1A, {12, 20}, kNumBoth},
    {kSetup, 0x1A, {23, 24}, kNumBoth},
    {kSetup, 0x20, {0, 16, 16}, T(val_onoff)},
    {kSetup, 0x38, kAny, T(val_keyholdsetup)},
    {kSetup, 0x3D, {0, 1}, T(val_onoff)},
    {kSetup, 0x52, {0, 1}, T(val_onoff)},
    {kSetup, 0x3E, {0, 23}, kNumBoth},
    {kSetup, 0x3F, 0, T(val_3dmode)},
    {kSetup, 0x3F, {1, 3}, T(val_onoff)},
    {kSetup, 0x50, kAny, T(val_fxutype)},
    {kSetup, 0x51, kAny, T(val_fxusdiassign)},
    {kSetup, 0x53, kAny, T(val_onoff)},
    {kSetup, 0x54, kAny, T(val_fxuassignedkey)},
};

// Address fields of a message: the value byte counts as the message's last byte in direction 2,
// so a read of a short-header item sees cmd2 0 as its encoder did.
void fields(const uint8_t* msg, int dir, int* ea, int* c, int* s, int* d1, int* d2)
{
    int bc = msg[M_BC];
    int addr = dir == QLX_CONV_TOTEXT ? bc - 1 : bc;  // address bytes after protocol and bc
    *ea = msg[M_EA];
    *c = msg[M_CMD1] & 0x7F;
    *s = addr >= 3 ? msg[M_CMD2] : 0;
    *d1 = bc >= 4 ? msg[M_D1] : 0;
    *d2 = bc >= 5 ? msg[M_D2] : 0;
}

SwrByteConv_t choose(const uint8_t* msg, int dir)
{
    int ea, c, s, d1, d2;
    fields(msg, dir, &ea, &c, &s, &d1, &d2);
    for (const ConvRow& r : kConv)
        if (r.ea.has(ea) && r.cmd1.has(c) && r.cmd2.has(s) && r.d1.has(d1) &&
            (!r.when || r.when(d1, d2)))
            return r.conv;
    return kNone;
}

// A whole decimal integer (optional sign), nothing else.
bool parse_long(const char* text, int base, long long* v)
{
    if (!text || !*text || isspace((unsigned char)*text)) return false;
    errno = 0;
    char* end = nullptr;
    long long n = strtoll(text, &end, base);
    if (errno || end == text || *end) return false;
    *v = n;
    return true;
}

// A decimal number as the value scaling reads it: blanks, sign, digits, one fraction.
bool decimal_text(const char* t)
{
    while (*t == ' ') t++;
    if (*t == '-' || *t == '+') t++;
    bool digits = false;
    while (isdigit((unsigned char)*t)) t++, digits = true;
    if (*t == '.') {
        t++;
        while (isdigit((unsigned char)*t)) t++, digits = true;
    }
    return digits && *t == 0;
}

void put_be16(uint8_t* p, uint16_t w)
{
    p[0] = (uint8_t)(w >> 8);
    p[1] = (uint8_t)w;
}

uint16_t tail_word(const uint8_t* msg)
{
    uint16_t w;
    memcpy(&w, msg + msg[M_BC], 2);  // the two bytes bc counts last
    return w;
}

int resizer_id(int d1, int row_id, int ea)
{
    bool f = qlx_read_videoformat(QLX_HOST_SWR1) != 3 && qlx_read_videoformat(QLX_HOST_SWR1) != 4;
    bool a = qlx_read_aspect(QLX_HOST_SWR1, ea & 3) == 1;
    int col = f ? (a ? 0 : 1) : (a ? 2 : 3);
    static const struct {
        int b1, b2;
        int id[4];
    } kIds[] = {
        {26, 27, {104, 107, 116, 115}}, {28, 29, {109, 109, 121, 118}},
        {32, 52, {58, 101, 63, 110}},   {33, 53, {59, 59, 114, 111}},
        {160, 160, {96, 94, 89, 88}},   {162, 162, {93, 93, 85, 86}},
    };
    for (const auto& r : kIds)
        if (d1 == r.b1 || d1 == r.b2) return r.id[col];
    return row_id;
}

int edge_width_id(int ea, int cmd1, int row_id)
{
    uint8_t given[8] = {QLX_PROTOCOL, 3, (uint8_t)ea, (uint8_t)cmd1, 5, 0, 0, 0};
    int type = qlx_read_data1(given);
    if (one_of(type, {1, 2, 4, 5})) return 1;
    if (type != 8 && type != 136) return row_id;
    uint8_t g2[8] = {QLX_PROTOCOL, 3, (uint8_t)ea, (uint8_t)cmd1, 6, 0, 0, 0};
    int mod = qlx_read_data1(g2);
    if (one_of(mod, {1, 4, 16, 32})) return 1;
    if (mod == 2 || mod == 8) return 3;
    return row_id;
}

}  // namespace

SwrByteConv_t qlx_byte_conversion(const uint8_t* msg, int dir)
{
    return msg ? choose(msg, dir) : kNone;
}

const ValEntry_t* qlx_byte_table(const uint8_t* msg, int dir)
{
    return qlx_byte_conversion(msg, dir).table;
}

int qlx_convert_byte_std(uint8_t* msg, char* text, int dir, int size)
{
    if (!msg || !text) return -1;
    SwrByteConv_t p = choose(msg, dir);
    int bc = msg[M_BC];
    if (dir == QLX_CONV_TOBYTE) {
        long long n = 0;
        switch (p.form) {
        case SWR_CONV_TABLE: {
            const char* t = text;
            char prefixed[REQ_VALUE_SIZE + 8];
            // Sub-mask source texts name their bank, so one word serves every bank.
            if (p.table == val_keysubmasksrcsel) {
                int ea = msg[M_EA];
                if (ea == 0 || ea == 4)
                    snprintf(prefixed, sizeof prefixed, "PP%s", text);
                else
                    snprintf(prefixed, sizeof prefixed, "ME%d%s", ea, text);
                t = prefixed;
            }
            for (const ValEntry_t* r = p.table; r->text; r++)
                if (strcmp(r->text, t) == 0) {
                    msg[2 + bc] = (uint8_t)r->num;
                    return 0;
                }
            Log_Output(0, kModule, "qlx_convert_byte_std: could not found [%s].", text);
            return -1;
        }
        case SWR_CONV_NUMBOTH:
            // A number outside the byte would land as another value: refused.
            if (!parse_long(text, 10, &n) || n < 0 || n > 255) return -1;
            msg[2 + bc] = (uint8_t)n;
            return 0;
        default: return -1;
        }
    }
    ifd_copy_text(text, "", size);
    int b = msg[1 + bc];
    char buf[32];
    switch (p.form) {
    case SWR_CONV_TABLE:
        for (const ValEntry_t* r = p.table; r->text; r++)
            if (r->num == b) {
                ifd_copy_text(text, r->text, size);
                return 0;
            }
        Log_Output(0, kModule, "qlx_convert_byte_std: could not found [0x%02X].", b);
        return -1;
    case SWR_CONV_NUM: case SWR_CONV_NUMBOTH: snprintf(buf, sizeof buf, "%d", b); break;
    case SWR_CONV_SIGNED: snprintf(buf, sizeof buf, "%d", (int8_t)b); break;
    case SWR_CONV_PAIR: snprintf(buf, sizeof buf, "%d,%d", b >> 7, b & 0x7F); break;
    case SWR_CONV_NUM16: snprintf(buf, sizeof buf, "%d", tail_word(msg)); break;
    default:
        Log_Output(0, kModule, "qlx_convert_byte_std: could not found [0x%02X].", b);
        return -1;
    }
    ifd_copy_text(text, buf, size);
    return 0;
}

int qlx_convert_short_std(uint8_t* msg, char* text, int dir, int scvindex, int size)
{
    if (!msg || !text) return -1;
    int bc = msg[M_BC];
    int ea, c, s, d1, d2;
    fields(msg, dir == QLX_CONV_TOTEXT ? 0 : QLX_CONV_TOBYTE, &ea, &c, &s, &d1, &d2);
    uint8_t* wp = msg + 2 + bc;
    if (dir == QLX_CONV_TOBYTE) {
        uint16_t step = 0;
        int r = client_diff_step16(text, &step, "qlx_convert_short_std");
        if (r == SCV_STEP_REFUSED) return -1;
        if (r == SCV_STEP_OK) {
            put_be16(wp, step);
            return 1;
        }
    }
    char buf[256];
    if (ea <= 7 && c == 0x1A && in(s, 144, 148)) {
        if (dir == QLX_CONV_TOBYTE) {
            long long n = 0;
            if (!parse_long(text, 10, &n) || n < 0 || n > 0xFFFF) return -1;
            put_be16(wp, (uint16_t)n);
        } else {
            snprintf(buf, sizeof buf, "%u", tail_word(msg));
            ifd_copy_text(text, buf, size);
        }
        return 0;
    }
    int id = scvindex;
    if (ea <= 7 && in(c, 0x58, 0x5B) && s == 104)
        id = resizer_id(d1, id, ea);
    else if (ea <= 7 && one_of(c, {0x62, 0x66, 0x6A, 0x6E}) && (s == 0x92 || s == 0x9A))
        id = edge_width_id(ea, c, id);
    else if (ea == QLX_EA_SETUP && c == 8 && s == 24 && dir == QLX_CONV_TOTEXT) {
        snprintf(buf, sizeof buf, "%u", tail_word(msg));
        ifd_copy_text(text, buf, size);
        return 0;
    }
    if (dir == QLX_CONV_TOBYTE) {
        // Texts that are no number would scale to an arbitrary word, and a number outside the
        // row's range to a word nobody asked for: both refused.
        if (!decimal_text(text)) return -1;
        uint16_t w = 0;
        if (scv_asc2para_checked(&w, text, id) < 0) {
            Log_Output(3, kModule, "qlx_convert_short_std: [%s] is outside the range of id [%d].",
                       text, id);
            return -1;
        }
        put_be16(wp, w);
        return 0;
    }
    uint16_t w = tail_word(msg);
    buf[0] = 0;
    scv_para2asc(&w, buf, id, sizeof buf);
    const char* t = buf;
    while (*t == ' ') t++;
    ifd_copy_text(text, "", size);
    ifd_copy_text(text, t, size);
    return 0;
}

namespace {

enum Form {
    F_BYTE, F_BYTE_N1, F_BYTE_N12, F_BYTE_NOCMD2, F_BYTE_NOCMD2_N12, F_SHORT, F_SHORT_N1,
    F_SHORT_ABS1, F_DATA4, F_KFDURATION,
};

bool is_short(Form f) { return f == F_SHORT || f == F_SHORT_N1 || f == F_SHORT_ABS1; }

void append(CmdData_t* node, uint8_t b)
{
    node->data[node->length] = b;
    node->length++;
    node->data[2]++;
}

void set_abs(CmdData_t* node, Form f)
{
    if (f == F_SHORT_ABS1) node->data[4] |= 0x08;
    else if (is_short(f)) node->data[5] |= 0x08;
}

bool read_cmd(int id)
{
    return one_of(id, {QLX_CMD_ADD, QLX_CMD_REMOVE, QLX_CMD_GET, QLX_CMD_READ, QLX_CMD_INITREAD});
}

// A row without a decoder is written only: nothing can be read, subscribed or shown there.
bool refused_read(const ClientReqData_t* req)
{
    if (!read_cmd(req->cmdid) || req->cmdargp->dec)
        return false;
    Log_Output(3, kModule, "qlx_enc_std: [%s] is written only, cmdid [%d] refused.", req->arg,
               req->cmdid);
    return true;
}

bool accepted(Form f, int id)
{
    if (f == F_KFDURATION) return read_cmd(id) || id == QLX_CMD_PUT || id == QLX_CMD_SET;
    return read_cmd(id) || id == QLX_CMD_PUT || id == QLX_CMD_SET || id == QLX_CMD_ASSIGN ||
           id == QLX_CMD_DEFAULT;
}

// 32-bit value of a put: hexadecimal or decimal text, nothing else, within 32 bits.
int append_word32(CmdData_t* node, const char* text, int base)
{
    long long n = 0;
    if (!parse_long(text, base, &n) || n < 0 || n > 0xFFFFFFFFLL) return -1;
    for (int sh = 24; sh >= 0; sh -= 8) append(node, (uint8_t)(n >> sh));
    return 0;
}

// Fills one fresh node; cmd2 >= 0 replaces the row's sub-command. default_cmd2_mark: the
// multiple-cmd2 default form marks every message's cmd2.
int encode_node(ClientReqData_t* req, CmdData_t* node, Form f, int cmd2, bool default_cmd2_mark)
{
    int rc = f == F_BYTE_NOCMD2 ? qlx_enc_pack_qlxheader_nocmd2(req, node)
                                : qlx_enc_pack_qlxheader(req, node);
    if (rc != 0) return -1;
    if (cmd2 >= 0) node->data[5] = (uint8_t)cmd2;
    switch (f) {
    case F_BYTE_N1: case F_SHORT_N1: append(node, (uint8_t)req->num_arg1); break;
    case F_BYTE_N12:
        append(node, (uint8_t)req->num_arg1);
        append(node, (uint8_t)req->num_arg2);
        break;
    case F_BYTE_NOCMD2_N12:
        node->data[5] = (uint8_t)req->num_arg1;
        append(node, (uint8_t)req->num_arg2);
        break;
    default: break;
    }
    int id = req->cmdid;
    if (!accepted(f, id) || refused_read(req)) return -1;
    if (read_cmd(id)) {
        set_abs(node, f);
        return 0;
    }
    if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
        return 0;
    }
    if (id == QLX_CMD_DEFAULT) {
        node->data[4] |= QLX_WRITEBIT;
        set_abs(node, f);
        if (default_cmd2_mark) node->data[5] |= 0x08;
        return qlx_wrap_defaultrecall(node);
    }
    // put or set
    uint8_t* msg = node->data + 1;
    if (f == F_DATA4 || f == F_KFDURATION) {
        rc = append_word32(node, req->value, f == F_DATA4 ? 16 : 10);
        node->data[4] |= QLX_WRITEBIT;
        return rc;
    }
    if (is_short(f)) {
        rc = qlx_convert_short_std(msg, req->value, QLX_CONV_TOBYTE, req->cmdargp->scvindex, 0);
        node->length += 2;
        node->data[2] += 2;
        node->data[4] |= QLX_WRITEBIT;
        if (rc == 0) set_abs(node, f);
        return rc;
    }
    rc = qlx_convert_byte_std(msg, req->value, QLX_CONV_TOBYTE, 0);
    node->length++;
    node->data[2]++;
    node->data[4] |= QLX_WRITEBIT;
    return rc;
}

int enc_std(ClientReqData_t* req, CmdData_t** out, Form f)
{
    if (!req || !out) return -1;
    CmdData_t* node = (CmdData_t*)ifd_calloc(1, sizeof(CmdData_t));
    if (!node) return -1;
    *out = node;
    int rc = encode_node(req, node, f, -1, false);
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int enc_multiple(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s, int count, Form f)
{
    if (!req || !out || !cmd2s) return -1;
    if (!accepted(f, req->cmdid)) return -1;
    CmdData_t* tail = *out;
    qlx_get_cmddata_end(&tail);
    int rc = 0;
    for (int i = 0; i < count; i++) {
        CmdData_t* node = (CmdData_t*)ifd_calloc(1, sizeof(CmdData_t));
        if (!node) return -1;
        if (tail) tail->next = node;
        else *out = node;
        tail = node;
        rc = encode_node(req, node, f, cmd2s[i], true);
        if (rc < 0) {
            // This cmd2 has no value of that name; the others may.
            memset(node->data, 0, sizeof node->data);
            node->length = 0;
        }
        qlx_update_cmddata_host(req, node);
        qlx_get_cmddata_end(&tail);
    }
    return rc;
}

// The block's first framed read as a mirror read message; its flag, or -1.
int read_first(ClientReqDataQueue_t* blk, CmdString_t* node, uint8_t* rec, uint8_t* plain,
               const char* who)
{
    int n = blk && blk->length >= 2 ? (blk->cmd_array[0] << 8 | blk->cmd_array[1]) + 2 : -1;
    if (n < 0 || n > blk->length || qlx_dec_pack_qlxcommand(n, blk->cmd_array, rec, node) != 0) {
        Log_Output(3, kModule, "%s: qlx_dec_pack_qlxcommand returns -1, EXIT", who);
        return -1;
    }
    if (plain) memcpy(plain, rec, BRIDGE_MSG_MAX);
    return qlx_bridgefunc_bufaccess(RD_DATA, rec);
}

int read_setup(const uint8_t* framed, CmdString_t* node, uint8_t* rec, uint8_t* plain,
               const char* who)
{
    int n = framed ? (framed[0] << 8 | framed[1]) + 2 : -1;
    if (n < 0 || qlx_dec_pack_qlxcommand(n, framed, rec, node) != 0) {
        Log_Output(3, kModule, "%s: qlx_dec_pack_qlxcommand returns -1, EXIT", who);
        return -1;
    }
    memcpy(plain, rec, BRIDGE_MSG_MAX);
    return qlx_bridgefunc_bufaccess(RD_DATA, rec);
}

bool gate(int flag) { return TallyMode || (flag & BUFHEAD_NEEDSEND); }

}  // namespace

int qlx_enc_byte_std(ClientReqData_t* req, CmdData_t** out) { return enc_std(req, out, F_BYTE); }
int qlx_enc_byte_std_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_BYTE_N1);
}
int qlx_enc_byte_std_with_numarg12(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_BYTE_N12);
}
int qlx_enc_byte_std_nocmd2(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_BYTE_NOCMD2);
}
int qlx_enc_byte_no_cmd2_with_numarg12(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_BYTE_NOCMD2_N12);
}
int qlx_enc_short_std(ClientReqData_t* req, CmdData_t** out) { return enc_std(req, out, F_SHORT); }
int qlx_enc_short_std_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_SHORT_N1);
}
int qlx_enc_short_abscmd1(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_SHORT_ABS1);
}
int qlx_enc_data4(ClientReqData_t* req, CmdData_t** out) { return enc_std(req, out, F_DATA4); }
int qlx_enc_kfduration(ClientReqData_t* req, CmdData_t** out)
{
    return enc_std(req, out, F_KFDURATION);
}
int qlx_enc_byte_multiple_cmd2(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s,
                               int count)
{
    return enc_multiple(req, out, cmd2s, count, F_BYTE);
}
int qlx_enc_short_multiple_cmd2(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s,
                                int count)
{
    return enc_multiple(req, out, cmd2s, count, F_SHORT);
}
int qlx_enc_nop(ClientReqData_t*, CmdData_t**) { return 0; }

int qlx_enc_defaultrecall(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    if (req->cmdid != QLX_CMD_DEFAULT) {
        Log_Output(0, kModule, "qlx_enc_defaultrecall: not supportted command, cmdid [0x%02X].",
                   req->cmdid);
        return -1;
    }
    CmdData_t* node = (CmdData_t*)ifd_calloc(1, sizeof(CmdData_t));
    if (!node) return -1;
    *out = node;
    qlx_enc_pack_qlxheader(req, node);
    node->data[3] = QLX_EA_SETUP;
    node->data[4] |= QLX_WRITEBIT;
    int ea = req->ea, cmd2 = node->data[5], rc = 0;
    switch (cmd2) {
    case 3:  // a key
        append(node, (uint8_t)(ea + 1));
        append(node, (uint8_t)(req->keyid + 18));
        break;
    case 5: case 7: case 15:  // wipe, FXU wipe, status and misc
        append(node, (uint8_t)(ea + 1));
        append(node, 26);
        break;
    case 9:  // colour background
    case 13:  // colour corrector
        if (cmd2 == 9 ? (ea == 0 || ea == 4) : ea == 0x16) {
            append(node, 5);
            append(node, cmd2 == 9 ? 106 : 104);
        } else if (cmd2 == 9 ? (ea == 1 || ea == 5) : ea == 0x17) {
            append(node, 5);
            append(node, cmd2 == 9 ? 107 : 105);
        } else {
            Log_Output(0, kModule, "qlx_enc_defaultrecall: not supportted command, ea [0x%02X].",
                       ea);
            rc = -1;
        }
        break;
    case 0x20:
        // A whole bank by its bit; the "BOTH" forms (0x70 on) have no bit in the byte.
        append(node, ea < 8 ? (uint8_t)(1u << ea) : 0);
        break;
    default:
        Log_Output(0, kModule, "qlx_enc_defaultrecall: not supportted command, cmd2 [0x%02X].",
                   cmd2);
        rc = -1;
        break;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_first(blk, node, rec, nullptr, "qlx_dec_byte_std");
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    return qlx_convert_byte_std(rec + 1, value, QLX_CONV_TOTEXT, size);
}

int qlx_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_first(blk, node, rec, nullptr, "qlx_dec_short_std");
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    return qlx_convert_short_std(rec + 1, value, QLX_CONV_TOTEXT, blk->scvindex, size);
}

int qlx_dec_byte_std_setup(int, const uint8_t* framed, char* value, CmdString_t* node, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX], plain[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_setup(framed, node, rec, plain, "qlx_dec_byte_std_setup");
    if (flag < 0) return -1;
    qlx_convert_byte_std(rec + 1, value, QLX_CONV_TOTEXT, size);
    qlx_bridgefunc_bufaccess(SUB_SENDCOUNT, plain);
    return gate(flag) ? 0 : 1;
}

int qlx_dec_short_std_setup(int, const uint8_t* framed, char* value, int scvindex,
                            CmdString_t* node, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX], plain[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_setup(framed, node, rec, plain, "qlx_dec_short_std_setup");
    if (flag < 0) return -1;
    qlx_convert_short_std(rec + 1, value, QLX_CONV_TOTEXT, scvindex, size);
    qlx_bridgefunc_bufaccess(SUB_SENDCOUNT, plain);
    return gate(flag) ? 0 : 1;
}
