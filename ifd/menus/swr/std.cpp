#include "menus/swr/std.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bridge/access.h"
#include "core/log.h"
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

// What a one-byte item converts through.
enum Kind { K_NONE, K_TABLE, K_NUM, K_PAIR, K_NUM16, K_SIGNED, K_NUMBOTH };
struct Pick {
    Kind kind;
    const ValEntry_t* tbl;
};
Pick T(const ValEntry_t* t) { return {K_TABLE, t}; }
const Pick kNone = {K_NONE, nullptr};

bool one_of(int v, std::initializer_list<int> l)
{
    for (int x : l)
        if (x == v) return true;
    return false;
}
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool key_block(int c)
{
    return in(c, 0x30, 0x35) || in(c, 0x37, 0x3D) || in(c, 0x3F, 0x45) || in(c, 0x48, 0x4D);
}

Pick bank_pick(int c, int s, int d1)
{
    switch (c) {
    case 0x11: return T(val_transtype);
    case 0x15: return T(val_patternlimit);
    case 0x1A:
        if (s == 0) return T(val_cliptranstype);
        if (in(s, 17, 20)) return T(val_cliptranspointset);
        return kNone;
    case 0x1B:
        if (s == 3 || s == 131) return T(val_rotation);
        if (s == 5) return T(val_patternmix);
        if (s == 6) return T(val_multishiftmp2);
        if (one_of(s, {16, 17, 21, 22, 23, 27, 28, 31, 32, 34, 35, 49, 50, 51, 52, 55, 56, 144,
                       145, 149, 150, 151, 156, 159, 160, 162, 163, 177, 178, 179, 180}))
            return T(val_onoff);
        if (s == 25) return T(val_border);
        if (s == 26) return T(val_soft);
        if (s == 38 || s == 166) return T(val_pairing);
        if (in(s, 40, 42) || in(s, 168, 170)) return T(val_modshape);
        if (s == 59 || s == 187) return T(val_pairingslit);
        if (s == 69) return T(val_mainsublink);
        if (s == 73) return T(val_wipeedgefillsrcsel);
        if (s == 134) return T(val_multishift);
        return kNone;
    case 0x1C:
        switch (s & 0x0F) {
        case 1: return T(val_fxuwipe_normalreverse);
        case 3: return T(val_border);
        case 4: return T(val_soft);
        case 2: case 5: case 6: return T(val_onoff);
        default: return kNone;
        }
    case 0x1D:
        if (d1 == 15) return T(val_cropaftertrans);
        if (d1 == 128) return T(val_croptrans);
        return T(val_onoff);
    case 0x1E:
        if (s == 0) return T(val_keytransdirection);
        if (s == 2) return T(val_exclusiveptnlimit);
        if (s == 3) return T(val_keypriority);
        if (s == 4 || s == 9) return T(val_onoff);
        if (s == 11) return T(val_presetmixselect);
        return kNone;
    default: break;
    }
    if (key_block(c)) {
        switch (s) {
        case 3: return T(val_rotation);
        case 4: return T(val_colorinvert);
        case 6: return T(val_multishift);
        case 8: return T(val_colormix);
        case 9: return T(val_type16);
        case 12:
            if (one_of(c, {0x35, 0x3D, 0x45, 0x4D})) return T(val_zabtonptnsrcsel);
            if (c == 0x37) return T(val_ptnsrcsel);
            return T(val_keyfillptnsrcsel);
        case 13:
            if (c == 0x32) return T(val_edgefillsrcsel);
            if (c == 0x37) return T(val_wipefillsrcsel);
            return kNone;
        default: break;
        }
        if (one_of(s, {10, 16, 17, 21, 22, 23, 26, 34, 35, 38})) return T(val_onoff);
        return kNone;
    }
    if (in(c, 0x50, 0x53)) {
        if (s == 0) return T(val_chr_samplemark);
        if (s == 11) return T(val_keymixmode);
        if (s == 12 || s == 13) return T(val_filter16);
        if (in(s, 1, 15)) return T(val_onoff);
        return kNone;
    }
    if (in(c, 0x58, 0x5B)) {
        if (s == 24) return T(val_onoff);
        if (s != 40) return kNone;
        switch (d1) {
        case 24: return T(val_fieldframemodevideo);
        case 25: return T(val_fieldframemodekey);
        case 26: return T(val_adaptivemode);
        case 27: return T(val_interpolationmode);
        case 28: return T(val_filtermode);
        case 88: return T(val_defocusmode);
        case 192: return T(val_bordermode);
        case 228: return T(val_maskcource);
        case 255: return T(val_resizerrotation);
        default: return kNone;
        }
    }
    if (one_of(c, {0x60, 0x64, 0x68, 0x6C}))
        return in(s, 2, 7) ? T(val_onoff) : kNone;
    if (one_of(c, {0x62, 0x66, 0x6A, 0x6E})) {
        switch (s) {
        case 0: return T(val_keyfillselect);
        case 1: return T(val_keysrcselect);
        case 2: return T(val_keymasksrcsel);
        case 3: return T(val_keysubmasksrcsel);
        case 5: return T(val_keytype);
        case 6: return T(val_keyedgemodify);
        case 10: case 11: case 40: case 41: return T(val_filter16);
        case 18: case 19: return T(val_keymask);
        case 23: case 25: return T(val_keyforcedfrgd);
        case 59: return T(val_keyblink);
        case 62: return T(val_keyedgefillsrcsel);
        default: break;
        }
        if (one_of(s, {14, 17, 20, 22, 24, 26, 27, 43, 44, 48, 54})) return T(val_onoff);
    }
    return kNone;
}

Pick fmem_pick(int c, int s)
{
    switch (c) {
    case 0:
        if (one_of(s, {0, 1, 18, 20, 32, 34, 36, 38})) return T(val_onoff);
        if (s == 24) return {K_PAIR, nullptr};
        if (s == 160) return {K_NUM, nullptr};
        return kNone;
    case 1:
        if (s == 32 || s == 34) return T(val_onoff);
        if (in(s, 131, 133)) return {K_NUM16, nullptr};
        return kNone;
    case 2: return one_of(s, {0, 16, 35, 36, 64, 66, 96}) ? T(val_onoff) : kNone;
    case 3:
        if (s == 0) return T(val_onoff);
        if (s == 1) return T(val_fmem_fileclear);
        if (s == 8) return T(val_renamesequence);
        if (s == 18 || s == 19) return T(val_clippairselect);
        if (s == 36) return {K_NUM, nullptr};
        return kNone;
    case 4:
        if (s == 0) return T(val_inoutsel);
        if (s == 2) return T(val_outputpairselect);
        return kNone;
    case 16:
        if (one_of(s, {3, 21, 23, 34, 35})) return T(val_onoff);
        if (s == 6) return T(val_multishift);
        return kNone;
    case 24: return s == 4 ? T(val_fmem_direction) : kNone;
    case 65:
        return in(s, 0, 7) || one_of(s, {128, 130, 132, 134}) ? Pick{K_PAIR, nullptr} : kNone;
    default: return kNone;
    }
}

Pick cc_pick(int c, int s)
{
    switch (c) {
    case 0x10: case 0x11:
        if (s == 16) return T(val_primmasksrc);
        return one_of(s, {0, 1, 17, 18}) ? T(val_onoff) : kNone;
    case 0x13:
        if (one_of(s, {0, 1, 17})) return T(val_onoff);
        if (s == 16) return T(val_primmasksrc);
        if (s == 32) return T(val_lumprocmode);
        return kNone;
    case 0x16:
        if (one_of(s, {0, 1, 17, 18, 50})) return T(val_onoff);
        if (s == 16) return T(val_primmasksrc);
        if (s == 49) return T(val_spotautostart);
        return kNone;
    case 0x41: case 0x42:
        if (one_of(s, {3, 21, 34, 35})) return T(val_onoff);
        if (s == 6) return T(val_ptnrotation);
        if (s == 23) return T(val_multishift);
        if (s == 255) return T(val_ptnfuncsel);
        return kNone;
    case 0: case 1: case 0x12: case 0x14: case 0x15: case 0x17:
        return s == 0 || s == 1 ? T(val_onoff) : kNone;
    default: return kNone;
    }
}

Pick setup_pick(int c, int s, int d1, int d2)
{
    switch (c) {
    case 0: return T(val_miscswrportenable);
    case 2:
        if (s == 2 || s == 4) return T(val_safetitle_aspect);
        if (s == 8) return T(val_safetitle_grid_aspect);
        if (s == 9) return T(val_safetitle_grid_size);
        return one_of(s, {0, 1, 3, 5, 6, 7}) ? T(val_onoff) : kNone;
    case 8:
        if (s == 0 || s == 18) return T(val_onoff);
        if (one_of(s, {16, 20, 22})) return {K_SIGNED, nullptr};
        return kNone;
    case 9: return T(val_miscswrgpienable);
    case 10: return T(val_remoteassign);
    case 11: return T(val_auxcontrol);
    case 0x10:
        switch (s) {
        case 0: return T(val_reset);
        case 1: return T(val_resume);
        case 2: case 3: return T(val_startup);
        case 4: case 5: return T(val_store);
        case 9: case 11: case 19: return T(val_onoff);
        case 10: return T(val_referenceinput);
        case 12: return T(val_autoload_start);
        default: return kNone;
        }
    case 0x11:
        switch (s) {
        case 0: return T(val_switchtimingmode);
        case 1: return T(val_logicalmeassign);
        case 10: return T(val_inputphase);
        case 11: case 12: case 15: case 80: case 81: return T(val_onoff);
        case 13: return T(val_outputthrough);
        case 14: return T(val_vblankmask);
        default: return kNone;
        }
    case 0x12:
        switch (s) {
        case 0: return T(val_faderlevermode);
        case 4: return T(val_keytransmode);
        case 5: return T(val_keypriorityfix);
        case 6: return T(val_pstcolormixmode);
        case 8: return T(val_transpvwmode);
        case 9: return T(val_ptnlimitautotransmode);
        case 10: return T(val_meconfig);
        case 11: return T(val_meoutassign);
        case 12:
            return d1 == 0 && is_meconfig_dskmode(0) ? T(val_pgm_kpvw_bkgdbusassign_dsk)
                                                     : T(val_pgm_kpvw_bkgdbusassign);
        case 13:
            return one_of(d2, {6, 7, 8}) ? T(val_pgm_kpvw_keysetup_kpvw)
                                         : T(val_pgm_kpvw_keysetup_pgm);
        case 14: return T(val_keypvwmode);
        case 15: return T(val_dskbussignalassign);
        case 27: return T(val_editor_if);
        default: break;
        }
        return one_of(s, {2, 3, 7, 16, 17, 19, 23, 24, 25, 26}) ? T(val_onoff) : kNone;
    case 0x13: return T(val_keymemorymode);
    case 0x17:
        if (s == 0) return T(val_gpi_intrigger);
        if (s == 2) return T(val_gpi_outtrigger);
        if (s == 20) return T(val_miscswrportenable);
        return kNone;
    case 0x18: return T(val_setupmaskborder);
    case 0x1A:
        if (one_of(s, {1, 7, 9, 11})) return T(val_onoff);
        if (s == 2) return T(val_convertmode);
        if (s == 6) return T(val_aspecttype);
        if (in(s, 3, 5) || in(s, 12, 20) || s == 23 || s == 24) return {K_NUMBOTH, nullptr};
        return kNone;
    case 0x20: return s == 0 || s == 16 ? T(val_onoff) : kNone;
    case 0x38: return T(val_keyholdsetup);
    case 0x3D: case 0x52: return s == 0 || s == 1 ? T(val_onoff) : kNone;
    case 0x3E: return in(s, 0, 23) ? Pick{K_NUMBOTH, nullptr} : kNone;
    case 0x3F:
        if (s == 0) return T(val_3dmode);
        return in(s, 1, 3) ? T(val_onoff) : kNone;
    case 0x50: return T(val_fxutype);
    case 0x51: return T(val_fxusdiassign);
    case 0x53: return T(val_onoff);
    case 0x54: return T(val_fxuassignedkey);
    default: return kNone;
    }
}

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

Pick pick(const uint8_t* msg, int dir)
{
    int ea, c, s, d1, d2;
    fields(msg, dir, &ea, &c, &s, &d1, &d2);
    if (ea <= 7) return bank_pick(c, s, d1);
    if (ea == 0x14 || ea == 0x15) return fmem_pick(c, s);
    if (ea == 0x16 || ea == 0x17) return cc_pick(c, s);
    if (ea == 0x1E) return c == 0 ? T(val_onoff) : kNone;
    if (ea == 0x21) return c == 9 ? T(val_onoff) : kNone;
    if (ea == QLX_EA_SETUP) return setup_pick(c, s, d1, d2);
    return kNone;
}

void copy_text(char* dst, const char* src, int size)
{
    if (!dst || size <= 0) return;
    snprintf(dst, (size_t)size, "%s", src);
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

const ValEntry_t* qlx_byte_table(const uint8_t* msg, int dir)
{
    if (!msg) return nullptr;
    Pick p = pick(msg, dir);
    return p.kind == K_TABLE ? p.tbl : nullptr;
}

int qlx_convert_byte_std(uint8_t* msg, char* text, int dir, int size)
{
    if (!msg || !text) return -1;
    Pick p = pick(msg, dir);
    int bc = msg[M_BC];
    if (dir == QLX_CONV_TOBYTE) {
        long long n = 0;
        switch (p.kind) {
        case K_TABLE: {
            const char* t = text;
            char prefixed[REQ_VALUE_SIZE + 8];
            // Sub-mask source texts name their bank, so one word serves every bank.
            if (p.tbl == val_keysubmasksrcsel) {
                int ea = msg[M_EA];
                if (ea == 0 || ea == 4)
                    snprintf(prefixed, sizeof prefixed, "PP%s", text);
                else
                    snprintf(prefixed, sizeof prefixed, "ME%d%s", ea, text);
                t = prefixed;
            }
            for (const ValEntry_t* r = p.tbl; r->text; r++)
                if (strcmp(r->text, t) == 0) {
                    msg[2 + bc] = (uint8_t)r->num;
                    return 0;
                }
            Log_Output(0, kModule, "qlx_convert_byte_std: could not found [%s].", text);
            return -1;
        }
        case K_NUMBOTH:
            // A number outside the byte would land as another value: refused.
            if (!parse_long(text, 10, &n) || n < 0 || n > 255) return -1;
            msg[2 + bc] = (uint8_t)n;
            return 0;
        default: return -1;
        }
    }
    copy_text(text, "", size);
    int b = msg[1 + bc];
    char buf[32];
    switch (p.kind) {
    case K_TABLE:
        for (const ValEntry_t* r = p.tbl; r->text; r++)
            if (r->num == b) {
                copy_text(text, r->text, size);
                return 0;
            }
        Log_Output(0, kModule, "qlx_convert_byte_std: could not found [0x%02X].", b);
        return -1;
    case K_NUM: case K_NUMBOTH: snprintf(buf, sizeof buf, "%d", b); break;
    case K_SIGNED: snprintf(buf, sizeof buf, "%d", (int8_t)b); break;
    case K_PAIR: snprintf(buf, sizeof buf, "%d,%d", b >> 7, b & 0x7F); break;
    case K_NUM16: snprintf(buf, sizeof buf, "%d", tail_word(msg)); break;
    default:
        Log_Output(0, kModule, "qlx_convert_byte_std: could not found [0x%02X].", b);
        return -1;
    }
    copy_text(text, buf, size);
    return 0;
}

int qlx_convert_short_std(uint8_t* msg, char* text, int dir, int scvindex, int size)
{
    if (!msg || !text) return -1;
    int bc = msg[M_BC];
    int ea, c, s, d1, d2;
    fields(msg, dir == QLX_CONV_TOTEXT ? 0 : QLX_CONV_TOBYTE, &ea, &c, &s, &d1, &d2);
    uint8_t* wp = msg + 2 + bc;
    if (dir == QLX_CONV_TOBYTE && strncmp(text, "diff", 4) == 0) {
        long long n = 0;
        if (text[4] && !parse_long(text + 4, 10, &n)) return -1;
        put_be16(wp, (uint16_t)n);
        return 1;
    }
    char buf[256];
    if (ea <= 7 && c == 0x1A && in(s, 144, 148)) {
        if (dir == QLX_CONV_TOBYTE) {
            long long n = 0;
            if (!parse_long(text, 10, &n) || n < 0 || n > 0xFFFF) return -1;
            put_be16(wp, (uint16_t)n);
        } else {
            snprintf(buf, sizeof buf, "%u", tail_word(msg));
            copy_text(text, buf, size);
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
        copy_text(text, buf, size);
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
    copy_text(text, "", size);
    copy_text(text, t, size);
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
    copy_text(value, "", size);
    int flag = read_first(blk, node, rec, nullptr, "qlx_dec_byte_std");
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    return qlx_convert_byte_std(rec + 1, value, QLX_CONV_TOTEXT, size);
}

int qlx_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = read_first(blk, node, rec, nullptr, "qlx_dec_short_std");
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    return qlx_convert_short_std(rec + 1, value, QLX_CONV_TOTEXT, blk->scvindex, size);
}

int qlx_dec_byte_std_setup(int, const uint8_t* framed, char* value, CmdString_t* node, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX], plain[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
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
    copy_text(value, "", size);
    int flag = read_setup(framed, node, rec, plain, "qlx_dec_short_std_setup");
    if (flag < 0) return -1;
    qlx_convert_short_std(rec + 1, value, QLX_CONV_TOTEXT, scvindex, size);
    qlx_bridgefunc_bufaccess(SUB_SENDCOUNT, plain);
    return gate(flag) ? 0 : 1;
}
