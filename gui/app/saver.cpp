#include "app/saver.h"

#include <SDL.h>
#include <dirent.h>
#include <strings.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <set>
#include <string>

#include "base/device.h"
#include "common/boardfs.h"
#include "base/ini.h"
#include "base/message.h"
#include "app/page.h"
#include "app/status.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/ba.h"

const char S_SYS_Name[] = "Zelk Production Switcher System";

namespace {

const int kStartCount = 600000;
const int kFadeSteps[10] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
const int kRows = 14;
const int kRowY[kRows] = {40, 80, 120, 160, 200, 240, 278, 322, 360, 400, 440, 480, 520, 560};
const int kLines = 10;
const int kStartX[kLines] = {400, 20, 520, 240, 700, 120, 640, 350, 0, 470};
const int kPatternMax = 17;

int SSavCnt = kStartCount;
int SSav = 0;
int SSav_Disp = 0;
int SSav_Disp_alpha = 1;
// The preview of the set-up page shows the chosen pattern whatever the reference switcher;
// only the saver reads this, and it ends with the run.
bool Preview = false;

std::minstd_rand Rng(1);
bool Seeded = false;

int randomBelow(int n) { return (int)(Rng() % (unsigned)n); }

// A grey level moving by 1 a pass between 0 and 255.
struct Pulse {
    int level = 0;
    int dir = 1;
    // One step; true when the level has just come down to 0.
    bool step()
    {
        level += dir;
        if (level > 254) {
            level = 255;
            dir = -1;
        } else if (level <= 0) {
            level = 0;
            dir = 1;
            return true;
        }
        return false;
    }
    unsigned grey() const { return (unsigned)level * 0x010101u; }
};

// Grey fades to black and back to white, then red, green and blue dip to zero and back.
struct ColourCycle {
    int r = 0, g = 0, b = 0, phase = 0, step = 0;
    void advance()
    {
        int* ch = phase == 2 ? &g : phase == 3 ? &b : &r;
        if (phase == 0) {
            r += step, g += step, b += step;
        } else {
            *ch += step;
        }
        for (int* v : {&r, &g, &b})
            *v = *v < 0 ? 0 : *v > 255 ? 255 : *v;
        if (*ch > 254) {
            phase = (phase + 1) % 4;
            step = -1;
        } else if (*ch <= 0) {
            step = 1;
        }
    }
    unsigned colour() const { return (unsigned)(r << 16 | g << 8 | b); }
    bool black() const { return phase == 0 && r == 0 && g == 0 && b == 0; }
};

struct Line {
    int x, slot, dir;
};

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// Place and last drawn boxes of a blink pattern.
struct Blink {
    bool placed = false;
    int x = 0, y = 0;
    Box boxes[3];
};

struct Images {
    int pos = 0;  // next-image position 0 to 100, shared by the image patterns
    int countdown = 0;
    int stage = 0;  // 0 first draw, 1 holding, 2 falling, 3 rising
    int hold = 0;
    int alpha = 255;
    SDL_Surface* cur = nullptr;
    SDL_Surface* nxt = nullptr;
    int curNo = -1, nxtNo = -1;
    int shown = -1;
    bool standIn = false;  // pattern 10 draws in place of a missing image
};

Pulse Classic;
Pulse Pulses[kPatternMax + 1];
ColourCycle Cycle;
Line Lines[kLines];
int FlagsA[kLines], FlagsB[kLines];
Blink Blink10, Blink11;
Images Img;

// The moving lines start at their places when the program starts.
struct LinesAtStart {
    LinesAtStart();
} const kLinesAtStart;

std::string dispName(int i) { return std::string(GL_Scr_disp_name[i], strnlen(GL_Scr_disp_name[i], sizeof GL_Scr_disp_name[i])); }

int fontHeight(int font) { return (int)(TDL_GetSymbolSize("A", font) >> 16); }

int textWidth(const std::string& s, int font) { return s.empty() ? 0 : TDL_GetSymbolWidth(s.c_str(), font); }

// Text on a black box cleared first; the box it took.
Box boxText(int x, int y, const std::string& text, int font, unsigned colour)
{
    Box b{x, y, textWidth(text, font), fontHeight(font)};
    if (b.w > 0) {
        TDL_FillRectS(x, y, x + b.w - 1, y + b.h - 1, 0x000000);
        TDL_SymbolS(x, y, text.c_str(), font, colour);
    }
    return b;
}

void clearBox(const Box& b)
{
    if (b.w > 0 && b.h > 0)
        TDL_FillRectS(b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 0x000000);
}

// A text centred under a text of width `aboveW` drawn at x.
Box boxCentred(int x, int aboveW, int y, const std::string& text, int font, unsigned colour)
{
    return boxText(x + aboveW / 2 - textWidth(text, font) / 2, y, text, font, colour);
}

void linesReset()
{
    for (int i = 0; i < kLines; ++i) {
        Lines[i] = {kStartX[i], i, 1};
        FlagsA[i] = 0;
        FlagsB[i] = i & 1;
    }
}

LinesAtStart::LinesAtStart() { linesReset(); }

void endFrame(bool lamps)
{
    if (lamps)
        BA_AccessDraw_s();
    TDL_UpdateScreen();
}

// ------------------------------------------------------------------ classic picture

void classicFrame()
{
    Classic.step();
    TDL_FillRect(260, 300, 540, 320, 0x000000);
    TDL_Symbol(260, 300, S_SYS_Name, 7, Classic.grey());
}

// ------------------------------------------------------------------ moving lines (1 to 9)

void movingLines(int mode, unsigned c)
{
    const bool textless = mode >= 7;
    const int speed = mode == 8 ? 3 : textless ? 2 : 1;
    const int cursorW = mode == 8 ? 3 : textless ? 2 : 1;
    int* flags = mode <= 4 ? FlagsA : FlagsB;
    bool pulseZero = false;
    if (mode >= 5)
        pulseZero = Pulses[mode].step();
    const unsigned grey = Pulses[mode].grey();
    const unsigned lineColour = mode <= 4 ? c : grey;
    const unsigned cursorColour = mode <= 4 || mode == 8 ? c : grey;

    // 1. The system name, and for 7 to 9 the first display name under it.
    const Box name = boxText(240, 300, S_SYS_Name, 9, c);
    if (textless)
        boxCentred(240, name.w, 340, dispName(0), 9, c);
    if (mode >= 6 && pulseZero)
        for (int i = 0; i < kLines; ++i)
            flags[i] ^= 1;

    // 2. The rows in use.
    bool used[kRows] = {};
    for (const Line& l : Lines)
        used[l.slot] = true;

    const int h = fontHeight(9) - (textless ? 5 : 0);
    for (int i = 0; i < kLines; ++i) {
        Line& l = Lines[i];
        const std::string text = textless ? std::string() : dispName(i);
        const int w = textWidth(text, 9);
        const int oldX = l.x;
        const int oldY = kRowY[l.slot];

        // 3. Move: 1 and 2 wrap round, the others bounce.
        const int dir = mode == 1 ? -1 : mode == 2 ? 1 : l.dir;
        bool edge = false;
        l.x += dir * speed;
        if (mode == 1) {
            if (l.x <= 0) {
                l.x = 800;
                flags[i] ^= 1;
                edge = true;
            }
        } else if (mode == 2) {
            if (l.x >= 800) {
                l.x = 0;
                flags[i] ^= 1;
                edge = true;
            }
        } else if (l.x <= 0) {
            l.dir = 1;
            l.x = 0;
            edge = true;
        } else if (l.x >= 800) {
            l.dir = -1;
            l.x = 800;
            edge = true;
            if (mode <= 5)
                flags[i] ^= 1;
        }

        // 4. Clear behind the line (its old cursor included); at an edge it leaves the row.
        if (edge)
            TDL_FillRectS(0, oldY, 799, oldY + h - 1, 0x000000);
        else if (dir < 0)
            TDL_FillRectS(0, oldY, oldX + w + 2 + cursorW, oldY + h - 1, 0x000000);
        else
            TDL_FillRectS(oldX - 2 - cursorW, oldY, 799, oldY + h - 1, 0x000000);

        // 6. At an edge: the first free row after its own, else the first free one.
        if (edge) {
            int next = -1;
            for (int s = l.slot + 1; s < kRows && next < 0; ++s)
                if (!used[s])
                    next = s;
            for (int s = 0; s < kRows && next < 0; ++s)
                if (!used[s])
                    next = s;
            if (next >= 0) {
                used[next] = true;
                l.slot = next;
            }
        }
        const int y = kRowY[l.slot];

        // 5. The cursor just behind the moving text.
        const bool left = (mode == 1) || (mode != 2 && l.dir < 0);
        const int cx = left ? l.x + w + 2 : l.x - 2 - (cursorW - 1);
        const int cy = flags[i] ? y + 4 : y + 8;
        const int ch = flags[i] ? 10 : 2;
        TDL_FillRectS(cx, cy, cx + cursorW - 1, cy + ch - 1, cursorColour);

        // 7. The name.
        if (!textless && !text.empty())
            TDL_SymbolS(l.x, y, text.c_str(), 9, lineColour);
    }
}

// ------------------------------------------------------------------ blink patterns

void blinkPlace(Blink& b)
{
    for (const Box& box : b.boxes)
        clearBox(box);
    const int w = textWidth(S_SYS_Name, 9), h = fontHeight(9);
    int x = 0, y = 0;
    for (int tries = 0; tries < 1000; ++tries) {
        x = 10 * randomBelow(100);
        if (x + w <= 800)
            break;
        x = 0;
    }
    for (int tries = 0; tries < 1000; ++tries) {
        y = 10 * randomBelow(100);
        if (y + h <= 520)
            break;
        y = 0;
    }
    if (x <= 90 && y < 30)
        y = 30;  // clear of the access lamps
    b.x = x;
    b.y = y;
    b.placed = true;
}

void blinkDraw(Blink& b, unsigned colour)
{
    b.boxes[0] = boxText(b.x, b.y, S_SYS_Name, 9, colour);
    b.boxes[1] = boxCentred(b.x, b.boxes[0].w, b.y + 40, dispName(0), 9, colour);
    b.boxes[2] = boxCentred(b.x, b.boxes[0].w, b.y + 80, dispName(1), 9, colour);
}

void blink10()
{
    const bool zero = Pulses[10].step();
    if (zero || !Blink10.placed)
        blinkPlace(Blink10);
    blinkDraw(Blink10, Pulses[10].grey());
}

void blink11(unsigned c)
{
    if (Cycle.black() || !Blink11.placed)
        blinkPlace(Blink11);
    blinkDraw(Blink11, c);
}

void blink1444()
{
    Pulses[17].step();
    const unsigned grey = Pulses[17].grey();
    const Box name = boxText(260, 300, S_SYS_Name, 7, grey);
    boxCentred(260, name.w, 330, dispName(0), 9, grey);
    boxCentred(260, name.w, 360, dispName(1), 9, grey);
}

// ------------------------------------------------------------------ image patterns

// The files of the image folder, read once a search.
std::set<std::string> folderNames(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = board_opendir(PanelPath(dir))) {
        while (dirent* e = readdir(d))
            if (strncmp(e->d_name, "SSrc_", 5) == 0)
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

// An image of the folder as the format its name gives. A refused file is logged once a run
// (the saver passes it again every cycle) and stands as no image.
SDL_Surface* loadImage(const std::string& board, PictureKind kind)
{
    static std::set<std::string> refused;
    const std::string path = PanelPath(board);
    const char* why = nullptr;
    SDL_Surface* s = TDL_ReadPicture(path.c_str(), kind, &why);
    if (why && refused.insert(path).second)
        Log_Output(3, 12, "Screen saver: picture %s refused (%s wanted): %s", board.c_str(), Picture_KindName(kind), why);
    return s;
}

// The first image that loads from position pos on (wrapping round once); pos moves past it.
SDL_Surface* findImage(int* number)
{
    if (Img.pos < 0 || Img.pos > 100)
        return nullptr;
    const std::string dir(GL_Scr_disp_ImagePath, strnlen(GL_Scr_disp_ImagePath, sizeof GL_Scr_disp_ImagePath));
    const std::set<std::string> names = folderNames(dir);
    if (names.empty())
        return nullptr;
    for (int k = 0; k < 100; ++k) {
        const int n = (Img.pos + k) % 100;
        for (const char* ext : {"bmp", "BMP", "jpg", "JPG"}) {
            char file[32];
            snprintf(file, sizeof file, "SSrc_%d.%s", n, ext);
            if (!names.count(file))
                continue;
            if (SDL_Surface* s = loadImage(dir + "/" + file, strcasecmp(ext, "bmp") ? PICTURE_JPG : PICTURE_BMP)) {
                Img.pos = n + 1;
                if (number)
                    *number = n;
                return s;
            }
        }
    }
    return nullptr;
}

void freeSurface(SDL_Surface*& s)
{
    if (s)
        SDL_FreeSurface(s);
    s = nullptr;
}

void imagesRelease()
{
    freeSurface(Img.cur);
    freeSurface(Img.nxt);
    Img.curNo = Img.nxtNo = -1;
    Img.stage = 0;
    Img.alpha = 255;
    SSav_Disp_alpha = 1;
}

void blackScreen() { TDL_FillRectS(0, 0, 799, 599, 0x000000); }

// No image to show: the blink pattern stands in and the cycle starts afresh on the next pass.
void imageStandIn()
{
    imagesRelease();
    if (!Img.standIn)
        blackScreen();
    Img.standIn = true;
    blink10();
}

void showing(SDL_Surface* s, int alpha)
{
    if (Img.standIn) {
        Img.standIn = false;
        Blink10.placed = false;
        for (Box& b : Blink10.boxes)
            b = Box{};
    }
    blackScreen();
    if (alpha >= 255)
        TDL_PutS(0, 0, s);
    else
        TDL_PutAS(0, 0, s, alpha);
}

void bitmapFrame(int a)
{
    if (!SSav_Disp)
        Img.countdown = 0;
    Img.countdown -= a;
    if (Img.countdown > 0)
        return;
    int n = -1;
    SDL_Surface* s = findImage(&n);
    if (!s) {
        Img.pos = 0;
        imageStandIn();
        return;
    }
    showing(s, 255);
    SDL_FreeSurface(s);
    Img.shown = n;
    SSav_Disp = 1;
    const long long hold = (long long)GL_ScreenSaverPath_Time * 1000;
    Img.countdown = hold > INT_MAX ? INT_MAX : (int)hold;
}

void holdStart()
{
    const long long hold = (long long)GL_ScreenSaverPath_Time * 1000;
    Img.hold = hold > INT_MAX ? INT_MAX : (int)hold;
    Img.stage = 1;
    Img.alpha = 255;
    SSav_Disp_alpha = 0;
}

void nextBecomesCurrent()
{
    freeSurface(Img.cur);
    Img.cur = Img.nxt;
    Img.curNo = Img.nxtNo;
    Img.nxt = nullptr;
    Img.nxtNo = -1;
    Img.shown = Img.curNo;
}

// Pattern 14: the following image at the transition's level becomes the current one; false
// when there is none.
bool flickerNext()
{
    int n = -1;
    SDL_Surface* s = findImage(&n);
    if (!s)
        return false;
    showing(s, Img.alpha);
    freeSurface(Img.cur);
    Img.cur = s;
    Img.curNo = n;
    Img.shown = n;
    return true;
}

void transitionFrame(int mode, int a)
{
    int speed = GL_ScreenSaverVariable_speed;
    speed = speed < 0 ? 0 : speed > 9 ? 9 : speed;
    const int step = kFadeSteps[speed];
    if (!SSav_Disp)
        imagesRelease();

    if (Img.stage == 0) {
        Img.cur = findImage(&Img.curNo);
        if (!Img.cur)
            return imageStandIn();
        showing(Img.cur, 255);
        Img.shown = Img.curNo;
        SSav_Disp = 1;
        holdStart();
        return;
    }
    if (Img.stage == 1) {
        Img.hold -= a;
        if (Img.hold > 0)
            return;
        // The cross-dissolves need the next image from the start of the transition.
        if (mode == 15 || mode == 16) {
            Img.nxt = findImage(&Img.nxtNo);
            if (!Img.nxt)
                return imageStandIn();
        }
        Img.stage = 2;
        SSav_Disp_alpha = 1;
    }

    if (Img.stage == 2) {
        Img.alpha = Img.alpha - step < 0 ? 0 : Img.alpha - step;
        switch (mode) {
        case 13:
            showing(Img.cur, Img.alpha);
            break;
        case 14:
            // The images flicker through while the level falls.
            if (!flickerNext())
                return imageStandIn();
            break;
        case 15:
            showing(Img.cur, Img.alpha);
            TDL_PutAS(0, 0, Img.nxt, 255 - Img.alpha);
            break;
        default:  // 16: the old image on top
            showing(Img.nxt, 255);
            TDL_PutAS(0, 0, Img.cur, Img.alpha);
            break;
        }
        if (Img.alpha > 0)
            return;
        if (mode == 15 || mode == 16) {
            nextBecomesCurrent();
            holdStart();
            return;
        }
        if (mode == 13) {
            Img.nxt = findImage(&Img.nxtNo);
            if (!Img.nxt)
                return imageStandIn();
        }
        Img.stage = 3;
        return;
    }

    // Stage 3: the level rises again with the next image (13) or the images in turn (14).
    Img.alpha = Img.alpha + step > 255 ? 255 : Img.alpha + step;
    if (mode == 13) {
        showing(Img.nxt, Img.alpha);
        Img.shown = Img.nxtNo;
        if (Img.alpha >= 255) {
            nextBecomesCurrent();
            holdStart();
        }
        return;
    }
    if (!flickerNext())
        return imageStandIn();
    if (Img.alpha >= 255)
        holdStart();
}

int clampInterval()
{
    const long long ms = (long long)GL_ScreenSaverInterval * 1000;
    return ms > INT_MAX ? INT_MAX : ms < INT_MIN ? INT_MIN : (int)ms;
}

void start()
{
    if (!Seeded) {
        Rng.seed((unsigned)time(nullptr));
        Seeded = true;
    }
    HackMessage(0, MSG_TICK);
    TDL_FillRect(0, 0, 799, 599, 0x000000);
    Classic = Pulse{};
    SDL_ShowCursor(SDL_DISABLE);
    SSav = GL_ScreenSaver_Now = 1;
    SSavCnt = 0;
    // The blink places and the stand-in start afresh on a black screen.
    Blink10.placed = Blink11.placed = false;
    for (Blink* b : {&Blink10, &Blink11})
        for (Box& box : b->boxes)
            box = Box{};
    Img.standIn = false;
    BA_AccessDraw();
}

}  // namespace

int ScreenSaver_ptn(int a)
{
    Cycle.advance();
    const unsigned c = Cycle.colour();
    int mode = GL_ScreenSaverPTN_Mode;
    if (mode < 1 || mode > kPatternMax)
        mode = kPatternMax;
    if (mode <= 9)
        movingLines(mode, c);
    else if (mode == 10)
        blink10();
    else if (mode == 11)
        blink11(c);
    else if (mode == 12)
        bitmapFrame(a);
    else if (mode <= 16)
        transitionFrame(mode, a);
    else
        blink1444();
    endFrame(mode != kPatternMax);
    return 0;
}

int ScreenSaver(int a)
{
    if (GL_NowPage == 0x99000000u || GL_NowPage == 0x71420003u || GL_ScreenSaverInterval <= 0)
        return 1;
    if (GetWindow() || Pane_GetActiveID())
        return 2;
    if (GL_ContinuousLoad)
        return 3;
    if (GL_MenuMacro_Run == 1)
        return 1;
    if (GL_SSver_PVW == 1) {
        SSavCnt = 0;
        GL_SSver_PVW = 0;
        Preview = true;
    }
    if (!SSav) {
        SSavCnt = a > 0 && SSavCnt < INT_MIN + a ? INT_MIN : SSavCnt - a;
        if (SSavCnt < 0)
            start();
    }
    if (SSav) {
        if ((SYS_RefSwrType == 256 || Preview) && GL_ScreenSaverPTN_Mode != 0)
            ScreenSaver_ptn(a);
        else
            classicFrame();
    }
    return 0;
}

int EndScreenSaver()
{
    if (!SSav && !GL_ScreenSaver_Now) {
        SSavCnt = clampInterval();
        return 0;
    }
    UnHackMessage(0);
    // Off before the page is made again: a page whose creation ends the saver (Maintenance with
    // the saver's knob) would otherwise end it again, page within page.
    SSav = 0;
    GL_ScreenSaver_Now = 0;
    CreatePage(GL_NowPage);
    SSavCnt = clampInterval();
    SDL_ShowCursor(SDL_ENABLE);
    SSav_Disp = 0;
    Preview = false;
    imagesRelease();
    return 1;
}

int IsSaver() { return SSav; }

void Saver_Reset()
{
    imagesRelease();
    SSavCnt = kStartCount;
    SSav = GL_ScreenSaver_Now = 0;
    SSav_Disp = 0;
    Preview = false;
    Classic = Pulse{};
    for (Pulse& p : Pulses)
        p = Pulse{};
    Cycle = ColourCycle{};
    linesReset();
    Blink10 = Blink{};
    Blink11 = Blink{};
    Img = Images{};
    GL_ScreenSaverPTN_Mode = 17;
    GL_ScreenSaverVariable_speed = 0;
    GL_ScreenSaverPath_Time = 5;
    memset(GL_Scr_disp_name, 0, sizeof GL_Scr_disp_name);
    snprintf(GL_Scr_disp_name[0], sizeof GL_Scr_disp_name[0], "%s", "QLX-1444");
    snprintf(GL_Scr_disp_ImagePath, sizeof GL_Scr_disp_ImagePath, "%s", "/mnt/data/SSrc");
    GL_SSver_PVW = 0;
}

void Saver_SeedRandom(unsigned seed)
{
    Rng.seed(seed);
    Seeded = true;
}

int Saver_Count() { return SSavCnt; }

int Saver_ImageShown() { return Img.shown; }
