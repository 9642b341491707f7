// Page graphics: loading every named image and the wipe pattern icons once at start-up.
#include "draw/graphics.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>

#include "base/ini.h"
#include "common/boardfs.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

#define GRAPHIC(surface, file) SDL_Surface* surface = nullptr;
#define GRAPHIC_AT(array, index, file)
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT

SDL_Surface* G_PATH_xpt[2];
SDL_Surface* G_PATH_hue[6];
SDL_Surface* G_PATH_curve[5];
SDL_Surface* G_PATHSEL_xpt_on[2];
SDL_Surface* G_PATHSEL_hue_on[6];
SDL_Surface* G_PATHSEL_curve_on[5];
SDL_Surface* G_PATHSEL_xpt_off[2];
SDL_Surface* G_PATHSEL_hue_off[6];
SDL_Surface* G_PATHSEL_curve_off[5];
SDL_Surface* G_Edge_Drop_border[8];
SDL_Surface* G_Edge_Shadow[4];
SDL_Surface* G_Edge_Emboss[8];

SDL_Surface* G_WipePtn[WIPE_PTN_COUNT];

namespace {

struct Graphic {
    const char* file;
    SDL_Surface** slot;
};

const Graphic kGraphics[] = {
#define GRAPHIC(surface, file) {file, &surface},
#define GRAPHIC_AT(array, index, file) {file, &array[index]},
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT
};

// Every array index of the list lies inside its array.
#define GRAPHIC(surface, file)
#define GRAPHIC_AT(array, index, file) \
    static_assert((index) < sizeof(array) / sizeof(array[0]), "graphic index out of range");
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT

constexpr int kGraphicCount = sizeof kGraphics / sizeof kGraphics[0];
// The device pictures of the network status page close the list and load after the icons.
constexpr int kDevicePictures = 5;
static_assert(kGraphicCount == 346, "the named image list changed");

const int kVariantPatterns[] = {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122, 1124, 1131,
                                1132, 1133, 1135, 2605, 2606, 2607, 2608, 2625, 2626, 2627,
                                2628, 2631, 2632, 2633, 2634, 2642, 2644, 2651, 2652};

void setWipe(int n, SDL_Surface* s)
{
    SDL_FreeSurface(G_WipePtn[n]);  // a number listed twice (12.png, 012.png) keeps one
    G_WipePtn[n] = s;
}

SDL_Surface* load_gfile(const char* name)
{
    char path[256];
    snprintf(path, sizeof path, "graphics/%s.png", name);
    const char* why = nullptr;
    SDL_Surface* s = TDL_ReadPicture(path, PICTURE_PNG, &why);
    if (why)
        Log_Output(0, 12, "Can't load graphics file: [%s]: refused: %s", path, why);
    else if (!s)
        Log_Output(0, 12, "Can't load graphics file: [%s]", path);
    return s;
}

// One line of the icon listing: the pattern number it names, or -1 to skip it.
int listedPattern(char* line)
{
    for (int k = 0; k < 64 && line[k]; ++k) {
        unsigned char c = (unsigned char)line[k];
        if (c == '.' || c < 32 || c >= 128) {
            line[k] = 0;
            break;
        }
    }
    size_t len = strlen(line);
    if (len == 0 || !isdigit((unsigned char)line[len - 1]))
        return -1;
    long n = strtol(line, nullptr, 10);
    return (n < 0 || n >= WIPE_PTN_COUNT) ? -1 : (int)n;
}

// Loads the icon a listing line names, when it names one.
void loadListedPattern(char* line)
{
    int n = listedPattern(line);
    if (n < 0)
        return;
    char name[80];
    snprintf(name, sizeof name, "ptn/%s", line);
    setWipe(n, load_gfile(name));
}

void loadListedPatterns(const char* listing)
{
    FILE* f = board_fopen_read(listing);
    if (!f)
        return;
    char line[64];
    while (fgets(line, 63, f))
        loadListedPattern(line);
    fclose(f);
}

// Without a scratch file there is nothing for the listing to write to: the folder is read
// here instead, by the same line rules, rather than probing 4000 names.
void loadPatternsFromFolder()
{
    Log_Output(0, 12, "No temporary file for the icon listing: reading graphics/ptn/ directly");
    DIR* d = board_opendir("graphics/ptn");
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        // At most 62 characters of a name, as a line of the listing is read.
        char line[64];
        const size_t n = strnlen(e->d_name, 62);
        memcpy(line, e->d_name, n);
        line[n] = 0;
        loadListedPattern(line);
    }
    closedir(d);
}

// The icons are found with one listing of graphics/ptn/ instead of 4000 probes; when the
// listing command fails every number is tried.
void loadWipePatterns()
{
    if (GL_TempFile[0] == 0) {
        loadPatternsFromFolder();
        return;
    }
    // The tool is given the board path of the file; the program opens it through the mapping.
    const std::string listing = PanelPath(GL_TempFile);
    char cmd[256];
    snprintf(cmd, sizeof cmd, "/usr/bin/find graphics/ptn/ -fprintf %s \"%%P\\n\"", GL_TempFile);
    if (qlx_system(cmd) != 0) {
        for (int n = 0; n < WIPE_PTN_COUNT; ++n) {
            char name[32];
            snprintf(name, sizeof name, "ptn/%d", n);
            setWipe(n, load_gfile(name));
        }
        return;
    }
    loadListedPatterns(listing.c_str());
}

}  // namespace

SDL_Surface* LoadGFile(const char* name) { return load_gfile(name); }

void FreeGraphics()
{
    for (const Graphic& g : kGraphics) {
        SDL_FreeSurface(*g.slot);
        *g.slot = nullptr;
    }
    for (SDL_Surface*& s : G_WipePtn) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
}

int LoadGraphics()
{
    static bool registered = false;
    FreeGraphics();  // a second load gives the first set back instead of leaking it
    for (int k = 0; k < kGraphicCount - kDevicePictures; ++k)
        *kGraphics[k].slot = load_gfile(kGraphics[k].file);
    loadWipePatterns();
    for (int k = kGraphicCount - kDevicePictures; k < kGraphicCount; ++k)
        *kGraphics[k].slot = load_gfile(kGraphics[k].file);
    if (!registered) {
        atexit(FreeGraphics);
        registered = true;
    }
    return 0;
}

int LoadFxuWipePtn_QLX1444()
{
    for (int n : kVariantPatterns) {
        char name[32];
        snprintf(name, sizeof name, "ptn/%de", n);
        setWipe(n, load_gfile(name));
    }
    return 0;
}
