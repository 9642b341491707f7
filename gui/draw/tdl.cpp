// Placeholder until the drawing library lands: fills only, no text.
#include "draw/tdl.h"

SDL_Surface* Screen = nullptr;

int TDL_Init(SDL_Surface* screen)
{
    Screen = screen;
    return 0;
}
void TDL_Quit() {}
int TDL_FillRectS(int x1, int y1, int x2, int y2, unsigned colour)
{
    if (!Screen || x2 < x1 || y2 < y1)
        return -1;
    SDL_Rect r = {(Sint16)x1, (Sint16)y1, (Uint16)(x2 - x1 + 1), (Uint16)(y2 - y1 + 1)};
    SDL_FillRect(Screen, &r, SDL_MapRGB(Screen->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
    return 0;
}
int TDL_FillRect(int x1, int y1, int x2, int y2, unsigned colour)
{
    int r = TDL_FillRectS(x1, y1, x2, y2, colour);
    if (r == 0)
        TDL_UpdateRect(x1, y1, x2, y2);
    return r;
}
int TDL_Symbol(int, int, const char* text, int, unsigned) { return text ? 0 : -1; }
int TDL_SymbolS(int, int, const char* text, int, unsigned) { return text ? 0 : -1; }
int TDL_PushScreen(int, int, int, int) { return 0; }
int TDL_PopScreen() { return 0; }
int TDL_UpdateScreen()
{
    if (Screen)
        SDL_UpdateRect(Screen, 0, 0, 0, 0);
    return 0;
}
int TDL_UpdateRect(int, int, int, int) { return 0; }
