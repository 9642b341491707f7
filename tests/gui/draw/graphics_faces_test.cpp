// What the generated page graphics show, read back from their files: arrow faces point the way
// their family says and no other face carries an arrow for a word in its name, the faces of one
// family tell their states apart, the colour keys show their colours and the marked region keys
// are lit.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kLoaded[] = {
#define GRAPHIC(surface, file) file,
#define GRAPHIC_AT(array, index, file) file,
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT
};

const std::string kGraphics = PANEL_RESOURCE_DIR "/graphics";

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[(size_t)y * w + x]; }
};

Image load(const std::string& name)
{
    Image img;
    SDL_Surface* s = IMG_Load((kGraphics + "/" + name + ".png").c_str());
    if (!s)
        return img;
    img.w = s->w;
    img.h = s->h;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
            Uint32 raw = 0;
            memcpy(&raw, p, s->format->BytesPerPixel);
            Uint8 r, g, b;
            SDL_GetRGB(raw, s->format, &r, &g, &b);
            img.px.push_back((uint32_t)r << 16 | (uint32_t)g << 8 | b);
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

enum class Arrow { None, Up, Down, Left, Right };

const char* nameOf(Arrow a)
{
    static const char* const names[] = {"none", "up", "down", "left", "right"};
    return names[(int)a];
}

// The arrow a face shows: the pixels of pure white or pure black ink inside its bevel; a
// triangle's mass lies towards its base, so it points away from where the mass leans.
Arrow arrowOn(const Image& img)
{
    for (uint32_t ink : {0xFFFFFFu, 0x000000u}) {
        int n = 0, minX = img.w, maxX = -1, minY = img.h, maxY = -1;
        double sx = 0, sy = 0;
        for (int y = 3; y < img.h - 3; ++y)
            for (int x = 3; x < img.w - 3; ++x)
                if (img.at(x, y) == ink) {
                    ++n;
                    sx += x;
                    sy += y;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        if (n < 12)
            continue;
        const double dx = (sx / n - (minX + maxX) / 2.0) / (maxX - minX + 1);
        const double dy = (sy / n - (minY + maxY) / 2.0) / (maxY - minY + 1);
        if (std::abs(dx) > std::abs(dy))
            return dx > 0 ? Arrow::Left : Arrow::Right;
        return dy > 0 ? Arrow::Up : Arrow::Down;
    }
    return Arrow::None;
}

// Families whose faces carry an arrow, by the start of the name.
const std::pair<const char*, Arrow> kArrowFamilies[] = {
    {"BOX_up_", Arrow::Up},          {"BOX_down_", Arrow::Down},       {"LST_up_", Arrow::Up},
    {"LST_dw_", Arrow::Down},        {"SB_up_", Arrow::Up},            {"SB_dw_", Arrow::Down},
    {"pulldown_BACK_", Arrow::Left}, {"pulldown_NEXT_", Arrow::Right}, {"BACK_", Arrow::Left},
    {"NEXT_", Arrow::Right},
};

// Names that hold a direction word without being an arrow key.
const char* const kNoArrowFamilies[] = {
    "FMTC_", "FMOUT_", "FMCLIP_", "FMSTILL_",  // _up / _down: released and pressed
    "KYB_arrow_",                              // one face for Left and Right, captioned
    "KYB_back_",                               // backspace, captioned "BS"
    "UP_sel_",                                 // popup choices
    "wipe_back",                               // the snapshot plate behind a slot
};

bool saysDirection(const std::string& n)
{
    std::string l = n;
    for (char& ch : l)
        ch = (char)tolower((unsigned char)ch);
    for (const char* w : {"up", "down", "_dw", "back", "next", "arrow"})
        if (l.find(w) != std::string::npos)
            return true;
    return false;
}

TEST(GraphicFaces, EveryNameWithADirectionWordShowsTheArrowOfItsFamily)
{
    for (const char* name : kLoaded) {
        const std::string n = name;
        if (!saysDirection(n))
            continue;
        Arrow want = Arrow::None;
        bool known = false;
        for (const auto& f : kArrowFamilies)
            if (!known && startsWith(n, f.first)) {
                want = f.second;
                known = true;
            }
        for (const char* f : kNoArrowFamilies)
            known |= startsWith(n, f);
        EXPECT_TRUE(known) << n << ": a direction word in a family this test does not know";
        const Image img = load(n);
        ASSERT_GT(img.w, 0) << n;
        EXPECT_STREQ(nameOf(arrowOn(img)), nameOf(want)) << n;
    }
}

// Faces of one family (the name up to its first underscore) that look the same on purpose:
// each group is one look.
const std::vector<std::vector<std::string>> kSharedLooks = {
    {"10K_enter_off", "10K_key_off"}, {"10K_enter_on", "10K_key_on"},      // captioned pad keys
    {"KYB_arrow_off", "KYB_close_off"}, {"KYB_arrow_on", "KYB_close_on"},  // captioned keys
    {"KYB_input", "KYB_input2"},                                           // two input lines
    {"PDs_enter_off", "PDs_p0o0"}, {"PDs_enter_on", "PDs_p0o1"},           // OK on a cell face
    {"NBA_on", "NBA_on_rev"},                                              // lit, black caption
    {"PATH_curve_off", "PATH_hue_off"}, {"PATH_curve_step", "PATH_hue_step"},  // one setting
    {"PATHSEL_curve_off_off", "PATHSEL_hue_off_off"}, {"PATHSEL_curve_off_on", "PATHSEL_hue_off_on"},
    {"PATHSEL_curve_step_off", "PATHSEL_hue_step_off"}, {"PATHSEL_curve_step_on", "PATHSEL_hue_step_on"},
    {"TIT_off2", "TIT_sub_off"}, {"TIT_on2", "TIT_sub_on"},                // main and sub titles
    {"TIT_off_short_l2", "TIT_sub_off_short_l"}, {"TIT_on_short_l2", "TIT_sub_on_short_l"},
    {"edge_border", "edge_border_02"},  // the one border icon under two names
    // the jump keys of every kind, told apart by their captions (the lower find key has its own)
    {"JMP_dis", "JMP_10_dis", "JMP_Key_dis", "JMP_Pop_dis"},
    {"JMP_p0", "JMP_10_p0", "JMP_Key_p0", "JMP_Pop_p0"},
    {"JMP_p1", "JMP_10_p1", "JMP_Key_p1", "JMP_Pop_p1"},
};

bool shareALook(const std::string& a, const std::string& b)
{
    for (const auto& g : kSharedLooks)
        if (std::find(g.begin(), g.end(), a) != g.end() && std::find(g.begin(), g.end(), b) != g.end())
            return true;
    return false;
}

TEST(GraphicFaces, NoTwoFacesOfAFamilyAreTheSameUnlessTheyShareALook)
{
    std::map<std::string, std::vector<std::pair<std::string, Image>>> families;
    for (const char* name : kLoaded) {
        const std::string n = name;
        families[n.substr(0, n.find('_'))].push_back({n, load(n)});
    }
    for (const auto& fam : families)
        for (size_t i = 0; i < fam.second.size(); ++i)
            for (size_t j = i + 1; j < fam.second.size(); ++j) {
                const auto& a = fam.second[i];
                const auto& b = fam.second[j];
                const bool same = a.second.w == b.second.w && a.second.h == b.second.h && a.second.px == b.second.px;
                const bool shared = shareALook(a.first, b.first);
                EXPECT_EQ(same, shared) << a.first << " and " << b.first
                                        << (same ? " look the same" : " are listed as one look but differ");
            }
}

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(uint32_t c) { return {(int)(c >> 16), (int)(c >> 8) & 0xFF, (int)c & 0xFF}; }

TEST(GraphicFaces, ColourKeysShowTheirColours)
{
    // Colour n + 1 is favourite colour n: white, yellow, cyan, green, magenta, red, blue, black.
    const uint32_t bars[8] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0x0000FF, 0x000000};
    for (int k = 0; k < 8; ++k)
        for (const char* state : {"_p0", "_p1"}) {
            const std::string n = "OKINI_" + std::to_string(k + 1) + state;
            const Image img = load(n);
            ASSERT_GT(img.w, 0) << n;
            const Rgb got = rgbOf(img.at(img.w / 2, img.h / 2)), want = rgbOf(bars[k]);
            for (auto [g, w] : {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}})
                EXPECT_TRUE(w ? g >= 0xC0 : g <= 0x40) << n << std::hex << " shows " << img.at(img.w / 2, img.h / 2);
        }
}

TEST(GraphicFaces, MarkedRegionKeysAreLitAndTheCurrentOnesSunk)
{
    for (const char* prefix : {"PSELs_", "PSELs_workpad_"}) {
        const std::string p = prefix;
        const Image off = load(p + "off"), on = load(p + "on"), org = load(p + "org_off"), orgOn = load(p + "org_on");
        ASSERT_GT(org.w, 0) << p;
        for (const Image* lit : {&org, &orgOn}) {
            const Rgb c = rgbOf(lit->at(lit->w / 2, lit->h / 2));
            EXPECT_GE(c.r, 0xB0) << p;
            EXPECT_GT(c.r, c.g) << p;
            EXPECT_GT(c.g, c.b) << p;
        }
        // The current key is darker than a released one, so white and teal captions read.
        const Rgb a = rgbOf(off.at(off.w / 2, off.h / 2)), b = rgbOf(on.at(on.w / 2, on.h / 2));
        EXPECT_LT(b.r + b.g + b.b, a.r + a.g + a.b) << p;
    }
}

}  // namespace
