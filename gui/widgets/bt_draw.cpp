// Drawing the buttons: faces by type and state, captions and icons, group frames.
#include <cstring>

#include "base/device.h"
#include "base/ini.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "widgets/bt.h"
#include "widgets/bt_internal.h"

// Turns a button record into pixels and frames the groups. lookOf picks the face, font, text
// offset and colour from type, state, press, enable and knob ownership; bt_drw_normal puts the
// face down, lays the caption or icon over it, adds any marks, and ends with bt_draw_finish, which
// updates the screen and clears dirty. Cut-off buttons are painted over with the background
// instead. redraw_all marks the whole set dirty and draws only the frames, leaving the buttons
// themselves to the next tick.
int GL_LightActive[3] = {0, 0, 0};

namespace {
constexpr unsigned kWorkArea = 0x100E18;
constexpr unsigned kBlack = 0x000000, kGrey = 0x808080, kWhite = 0xFFFFFF;

// The defaults suit most types, so lookOf sets only what differs. The image stays null until a
// case chooses one.
struct Look {
    SDL_Surface* image = nullptr;
    int offset = 12;
    int font = 3;
    unsigned colour = kWhite;
    bool centred = false;
};

SDL_Surface* pick(bool pressed, SDL_Surface* released, SDL_Surface* pressedFace)
{
    return pressed ? pressedFace : released;
}

// Face, text place and colour by type; image null for a type the module does not know.
Look lookOf(const ButtonRecord* b)
{
    Look l;
    l.colour = bt_text_colour(b);
    const bool dis = b->enable == BTE_DISABLED;
    const bool p = b->press != 0;
    const bool on = b->state == BTS_ON;
    const bool owner = BT.NBAssign == b->id;
    switch (b->type) {
    case BTT_TOGGLE:
    case BTT_SELECT:
    case BTT_SELECT_CLEAR:
        if (b->knob == 0) {
            l.image = bt_toggle_face(b);
        } else if (dis) {
            l.image = on ? G_TGA_o1_dis : G_TGA_o0_dis;
        } else {
            // Stores the addresses of the face variables, not their values, so a surface assigned
            // after this table is first built is still picked up. The index is 4 for pressed, 2
            // for on and 1 for knob owner: pressed, off and owner gives 5, G_TGA_p1o0a1.
            static SDL_Surface** const faces[8] = {&G_TGA_p0o0a0, &G_TGA_p0o0a1, &G_TGA_p0o1a0,
                                                   &G_TGA_p0o1a1, &G_TGA_p1o0a0, &G_TGA_p1o0a1,
                                                   &G_TGA_p1o1a0, &G_TGA_p1o1a1};
            l.image = *faces[(p ? 4 : 0) + (on ? 2 : 0) + (owner ? 1 : 0)];
        }
        break;
    case BTT_EXECUTE:
        // Passes the colour along because a pressed execute button also turns its caption black.
        l.image = bt_execute_face(b, &l.colour);
        break;
    case BTT_EXECUTE_STATE:
        l.image = dis ? G_EXE_dis : p ? (on ? G_EXE_p1o1 : G_EXE_p1o0) : (on ? G_EXE_p0o1 : G_EXE_p0o0);
        break;
    case BTT_JUMP: l.image = dis ? G_JMP_dis : pick(p, G_JMP_p0, G_JMP_p1); break;
    case BTT_KNOB_TARGET:
        // This type has no on state of its own to show: owning the knob column takes the place of
        // "on" and selects the lit face with black text.
        if (dis)
            l.image = G_TGA_o0_dis;
        else if (p)
            l.image = owner ? G_TGA_p1o1a1 : G_TGA_p1o0a0;
        else
            l.image = owner ? G_TGA_p0o1a1 : G_TGA_p0o0a0;
        if (owner)
            l.colour = kBlack;
        break;
    case BTT_TAB:
        l.image = dis ? G_TAB_dis : pick(p, G_TAB_p0, G_TAB_p1);
        l.offset = 10;
        l.font = 4;
        break;
    case BTT_TENKEY: l.image = dis ? G_JMP_10_dis : pick(p, G_JMP_10_p0, G_JMP_10_p1); break;
    case BTT_KEYBOARD: l.image = dis ? G_JMP_Key_dis : pick(p, G_JMP_Key_p0, G_JMP_Key_p1); break;
    case BTT_PULLDOWN:
    case BTT_PULLDOWN_WIDE: {
        const bool wide = b->type == BTT_PULLDOWN_WIDE;
        l.font = 4;
        l.offset = wide ? 12 : 6;
        if (dis) {
            l.image = G_PD_dis;
            l.colour = 0x313A41;
        } else if (wide) {
            l.image = p ? (on ? G_PDl_p1o1 : G_PDl_p1o0) : (on ? G_PDl_p0o1 : G_PDl_p0o0);
        } else {
            l.image = p ? (on ? G_PD_p1o1 : G_PD_p1o0) : (on ? G_PD_p0o1 : G_PD_p0o0);
            // Matches the exact caption, so renaming or translating "Register" loses this colour.
            // It replaces the colour from bt_text_colour in the on state too.
            if (b->caption && strcmp(b->caption, "Register") == 0)
                l.colour = 0xE48B1B;
        }
        break;
    }
    case BTT_TRANSFER_RIGHT:
    case BTT_TRANSFER_LEFT: {
        const bool right = b->type == BTT_TRANSFER_RIGHT;
        SDL_Surface* idle = right ? G_TRR_p0o0 : G_TRL_p0o0;
        SDL_Surface* lit = right ? G_TRR_p0o1 : G_TRL_p0o1;
        SDL_Surface* held = right ? G_TRR_p1o1 : G_TRL_p1o1;
        // Order matters: disabled wins over pressed, and pressed over on. There is no separate
        // disabled face, so the idle one serves.
        l.image = dis ? idle : p ? held : on ? lit : idle;
        l.offset = 30;
        l.centred = true;
        if (p)
            l.colour = kBlack;
        break;
    }
    case BTT_POPUP: l.image = dis ? G_JMP_Pop_dis : pick(p, G_JMP_Pop_p0, G_JMP_Pop_p1); break;
    case BTT_FIND: l.image = dis ? G_JMP_Find_dis : pick(p, G_JMP_Find_p0, G_JMP_Find_p1); break;
    default: break;
    }
    return l;
}

// Face width and height; the button's rectangle when the face is missing.
void faceSize(const ButtonRecord* b, SDL_Surface* image, int* w, int* h)
{
    *w = image ? image->w : b->x2 - b->x1 + 1;
    *h = image ? image->h : b->y2 - b->y1 + 1;
}

void caption(ButtonRecord* b, SDL_Surface* image, int offset, int font, unsigned colour, bool centred)
{
    const char* text = b->caption;
    if (!text)
        return;
    // An unknown "_" name makes draw_icon return -1, and the caption is then drawn as ordinary
    // text.
    if (text[0] == '_' && draw_icon(b, colour) == 0)
        return;
    // Pressed captions move one pixel right and down; the box sizes below shrink by the same
    // amount so the text stays within the face.
    const int m = b->press != 0 ? 1 : 0;
    int w, h;
    faceSize(b, image, &w, &h);
    if (centred)
        TDL_SymbolCS(b->x1 + 10 + m, b->y1 + offset + m, b->x1 + w - 11 + m, b->y1 + h - 1 + m, text,
                     font, colour);
    else if (w - 10 - m > 0 && h - offset - m > 0) {
        font = bt_caption_font(text, font, w);
        // A line a little wider than the box after the usual margin starts further left and
        // stays whole (a model name wrapped its last letter alone onto a line).
        int pad = 10;
        const int need = TDL_GetSymbolWidth(text, font);
        // With w 100 and no press the usual box is 90 wide. A text of 93 gets pad 100 - 1 - 93 = 6
        // and a box of 94, so it fits on one line. At 96 the pad reaches its minimum of 3; at 97
        // the usual margin stays.
        if (need > w - pad - m && need <= w - 4 - m)
            pad = w - 1 - m - need > 3 ? w - 1 - m - need : 3;
        TDL_SymbolBS(b->x1 + pad + m, b->y1 + offset + m, w - pad - m, h - offset - m, text, font,
                     colour, 0);
    }
}

}  // namespace

int bt_caption_font(const char* text, int font, int faceWidth)
{
    // One word wider than the face less its margins (10 pixels on the left, the face's border
    // on the right), which cannot wrap at a blank: the small text font (1, narrower) keeps it
    // within the face ("QLX-9444ASF" would run into the border). Captions with blanks wrap there
    // as they always did.
    if (!text || strpbrk(text, "\n ") || font != 3)
        return font;
    // For a face of 100 the limit is 89. A word 95 wide in font 3 and 80 wide in font 1 switches
    // to font 1; if font 1 also exceeded 89 the font would stay 3, since shrinking would not solve
    // it.
    const int least = faceWidth - 11;
    if (TDL_GetSymbolWidth(text, font) > least && TDL_GetSymbolWidth(text, 1) <= least)
        return 1;
    return font;
}

// Gives other drawing code the same choice as bt_drw_normal without drawing anything. Each output
// pointer may be null.
SDL_Surface* bt_face(const ButtonRecord* b, int* font, int* offset, bool* centred)
{
    const Look l = lookOf(b);
    if (font)
        *font = l.font;
    if (offset)
        *offset = l.offset;
    if (centred)
        *centred = l.centred;
    return l.image;
}

unsigned bt_text_colour(const ButtonRecord* b)
{
    // State is tested before enable, so a disabled button that is on keeps black text; grey
    // applies only to the other states.
    if (b->state == BTS_ON || b->state == BTS_THIRD)
        return kBlack;
    return b->enable == BTE_DISABLED ? kGrey : kWhite;
}

SDL_Surface* bt_toggle_face(const ButtonRecord* b)
{
    const bool third = b->state == BTS_THIRD, on = b->state == BTS_ON;
    if (b->enable == BTE_DISABLED)
        return third ? G_TGL_o2_dis : on ? G_TGL_o1_dis : G_TGL_o0_dis;
    if (b->press != 0)
        return third ? G_TGL_p1o2 : on ? G_TGL_p1o1 : G_TGL_p1o0;
    return third ? G_TGL_p0o2 : on ? G_TGL_p0o1 : G_TGL_p0o0;
}

SDL_Surface* bt_execute_face(const ButtonRecord* b, unsigned* colour)
{
    const bool p = b->press != 0;
    // Writes the colour only while pressed, so the caller must have set it beforehand.
    if (p && colour)
        *colour = kBlack;
    if (b->enable == BTE_DISABLED)
        return G_EXE_dis;
    return p ? G_EXE_p1o1 : b->state == BTS_ON ? G_EXE_p0o1 : G_EXE_p0o0;
}

void bt_draw_caption(ButtonRecord* b, SDL_Surface* face, int offset, int font, unsigned colour)
{
    caption(b, face, offset, font, colour, false);
}

void bt_draw_finish(ButtonRecord* b)
{
    TDL_UpdateRect(b->x1, b->y1, b->x2, b->y2);
    // Clearing dirty belongs to every draw callback: tick() leaves it alone when a callback
    // exists, so a flag left set would redraw the button on each tick.
    b->dirty = 0;
}

// True means the button is finished, dirty included, and the caller must not draw a face over it.
bool bt_draw_cutoff(ButtonRecord* b)
{
    if (b->enable != BTE_CUTOFF)
        return false;
    TDL_FillRect(b->x1, b->y1, b->x2, b->y2, kWorkArea);
    b->dirty = 0;
    return true;
}

int bt_drw_normal(ButtonRecord* b)
{
    if (bt_draw_cutoff(b))
        return 0;
    const Look l = lookOf(b);
    TDL_PutS(b->x1, b->y1, l.image);
    caption(b, l.image, l.offset, l.font, l.colour, l.centred);
    const int m = b->press != 0 ? 1 : 0;
    // In debug mode a "?" marks buttons that have had no state yet. The types listed are left out,
    // so a missing state on them shows no mark.
    if (GL_DebugMode && b->state == BTS_NONE) {
        switch (b->type) {
        case BTT_EXECUTE: case BTT_JUMP: case BTT_KNOB_TARGET: case BTT_TENKEY: case BTT_KEYBOARD:
        case BTT_PULLDOWN: case BTT_PULLDOWN_WIDE: case BTT_POPUP: break;
        default: TDL_SymbolS(b->x1 + 70, b->y1 + 35, "?", 1, 0xFFC800); break;
        }
    }
    if (b->undecided && b->enable == BTE_ENABLED)
        TDL_SymbolS(b->x1 + 15 + m, b->y1 + 50 + m, "Undecided", 1, 0xFFFF00);
    bt_draw_finish(b);
    return 0;
}

int bt_drw_normal_nextver(ButtonRecord* b)
{
    // Features switched off in the ini file show greyed out.
    if (GL_NextVersion <= 1)
        b->enable = BTE_DISABLED;
    return bt_drw_normal(b);
}

int bt_drw_normal_light(ButtonRecord* b)
{
    if (bt_draw_cutoff(b))
        return 0;
    const bool dis = b->enable == BTE_DISABLED;
    SDL_Surface* image = dis ? G_JMP_dis : b->press != 0 ? G_JMP_p1 : G_JMP_p0;
    TDL_PutS(b->x1, b->y1, image);
    bt_draw_caption(b, image, 12, 3, bt_text_colour(b));

    int group = 0;  // the fxu reference channel's group, 0 none
    // The low four bits are tested first, so a value with bits in both halves counts as group 1;
    // 0x30 gives group 2.
    if (SYS_FXUReference & 0x0F)
        group = 1;
    else if (SYS_FXUReference & 0xF0)
        group = 2;
    if (group && GL_FxuModel[group - 1] != 0 && b->caption) {
        static const char* const kLights[3] = {"Light 1", "Light 2", "Light 3"};
        // The caption ties the button to its light: "Light 2" shows the bar only while
        // GL_LightActive[1] is set. A changed caption would lose the mark.
        for (int i = 0; i < 3; ++i) {
            if (strcmp(b->caption, kLights[i]) != 0 || !GL_LightActive[i])
                continue;
            TDL_LineHS(b->x1 + 5, b->y1 + 54, 75, 0xE48B1B);
            TDL_LineHS(b->x1 + 5, b->y1 + 55, 75, 0xC86E05);
            TDL_LineHS(b->x1 + 5, b->y1 + 56, 75, 0xE48B1B);
        }
    }
    bt_draw_finish(b);
    return 0;
}

namespace {
// One stroke of an icon: a horizontal or vertical line from (dx, dy), or a one-pixel diagonal.
enum StrokeKind { H, V, DOWN, UP };
struct Stroke {
    StrokeKind kind;
    int dx, dy, length;
};
// n counts the strokes in use; the rest of the six are zero-filled and must not be drawn. Vertical
// strokes of 21 from y 15 end at 35, where they meet the lower horizontals.
struct Icon {
    const char* name;
    Stroke strokes[6];
    int n;
};
const Icon kIcons[] = {
    {"_RISING", {{H, 30, 15, 25}, {V, 30, 15, 21}, {V, 55, 15, 21}, {H, 20, 35, 10}, {H, 55, 35, 10}}, 5},
    {"_FALLING", {{H, 30, 35, 25}, {V, 30, 15, 21}, {V, 55, 15, 21}, {H, 20, 15, 10}, {H, 55, 15, 10}}, 5},
    {"_ANY", {{H, 22, 15, 10}, {H, 52, 15, 10}, {H, 22, 35, 10}, {H, 52, 35, 10}, {DOWN, 32, 15, 20}, {UP, 32, 35, 20}}, 6},
    {"_LEVEL", {{V, 42, 15, 21}, {H, 20, 35, 22}, {H, 42, 15, 23}}, 3},
};
}  // namespace

int draw_icon(ButtonRecord* b, unsigned c)
{
    const int m = b->press != 0 ? 1 : 0;
    const int X = b->x1 + m, Y = b->y1 + m;
    const char* name = b->caption ? b->caption : "";
    for (const Icon& icon : kIcons) {
        if (strcmp(name, icon.name) != 0)
            continue;
        for (int k = 0; k < icon.n; ++k) {
            const Stroke& s = icon.strokes[k];
            const int x = X + s.dx, y = Y + s.dy;
            switch (s.kind) {
            case H: TDL_LineHS(x, y, s.length, c); break;
            case V: TDL_LineVS(x, y, s.length, c); break;
            case DOWN:
            case UP:
                // Builds the diagonal from single pixels, one row per column. In "_ANY" the
                // falling stroke runs from (32, 15) to (51, 34) and the rising one from (32, 35)
                // to (51, 16), which makes a cross.
                for (int i = 0; i < s.length; ++i)
                    TDL_LineHS(x + i, s.kind == DOWN ? y + i : y - i, 1, c);
                break;
            }
        }
        return 0;
    }
    return -1;
}

int redraw_all(int clear)
{
    // At most 10 titles a set; the tables stay within it, further titles get no frame.
    struct Group {
        const char* name;
        char title[64];
        int x1, y1, x2, y2;
    } groups[10];
    int n = 0;
    for (int i = 0, count = bt_count(); i < count; ++i) {
        ButtonRecord& b = Button[i];
        b.dirty = 1;
        // Cut-off buttons are still marked dirty, so they get painted over, but they do not
        // stretch their group's frame.
        if (b.enable == BTE_CUTOFF || !b.group || !b.group[0])
            continue;
        int g = 0;
        while (g < n && strcmp(groups[g].name, b.group) != 0)
            ++g;
        if (g == n) {
            if (n == 10)
                continue;
            groups[n].name = b.group;
            strncpy(groups[n].title, b.group, sizeof groups[n].title - 1);
            // strncpy writes no terminator when the name has 64 characters or more. Only the drawn
            // title is shortened; grouping compares the full name.
            groups[n].title[sizeof groups[n].title - 1] = 0;
            groups[n].x1 = b.x1;
            groups[n].y1 = b.y1;
            groups[n].x2 = b.x2;
            groups[n].y2 = b.y2;
            ++n;
            continue;
        }
        Group& r = groups[g];
        if (b.x1 < r.x1) r.x1 = b.x1;
        if (b.y1 < r.y1) r.y1 = b.y1;
        if (b.x2 > r.x2) r.x2 = b.x2;
        if (b.y2 > r.y2) r.y2 = b.y2;
    }
    // Has to come before the frames, or it would erase them. The margins of 4, 17 and 2 pixels are
    // exactly how far a frame reaches beyond its buttons.
    if (clear)
        TDL_FillRectS(BT.MinX - 4, BT.MinY - 17, BT.MaxX + 4, BT.MaxY + 2, kWorkArea);
    for (int g = 0; g < n; ++g) {
        const Group& r = groups[g];
        const char* text = r.title;
        unsigned colour = 0x3C5096;
        // The leading sign is not shown, but it is part of the name compared above, so "#Key" and
        // "$Key" give two separate frames that both read "Key". Only "@" changes the colour.
        if (text[0] == '@') {
            ++text;
            colour = 0x555555;
        } else if (text[0] == '#' || text[0] == '$' || text[0] == '%' || text[0] == '&') {
            ++text;
        }
        const int w = TDL_GetSymbolWidth(text, 3);
        TDL_FillRectS(r.x1 - 4, r.y1 - 9, r.x2 + 4, r.y1 - 3, colour);
        TDL_LineVS(r.x1 - 4, r.y1 - 2, r.y2 - r.y1 + 4, colour);
        TDL_LineVS(r.x2 + 4, r.y1 - 2, r.y2 - r.y1 + 4, colour);
        // The length spans both side lines: for x1 100 and x2 300 it is 209, from 96 to 304.
        TDL_LineHS(r.x1 - 4, r.y2 + 2, r.x2 - r.x1 + 9, colour);
        TDL_FillRectS(r.x1 + 7, r.y1 - 17, r.x1 + w + 12, r.y1 - 4, colour);
        // Drawn one pixel inside the fill above, which leaves a thin border on the left, top and
        // right. Both must precede the title text, which they would otherwise cover.
        TDL_FillRectS(r.x1 + 8, r.y1 - 16, r.x1 + w + 11, r.y1 - 4, 0x231E28);
        TDL_SymbolS(r.x1 + 10, r.y1 - 15, text, 3, kWhite);
    }
    if (clear)
        TDL_UpdateRect(BT.MinX - 4, BT.MinY - 17, BT.MaxX + 4, BT.MaxY + 2);
    return 0;
}
