#pragma once
// TDL: drawing on the 800x600 screen surface. Plain names draw and update the touched
// rectangle; names ending in "S" only draw, and the caller updates.
#include <SDL.h>

extern SDL_Surface* Screen;

int TDL_Init(SDL_Surface* screen);
void TDL_Quit();
int TDL_FillRect(int x1, int y1, int x2, int y2, unsigned colour);
int TDL_FillRectS(int x1, int y1, int x2, int y2, unsigned colour);
int TDL_Symbol(int x, int y, const char* text, int font, unsigned colour);
int TDL_SymbolS(int x, int y, const char* text, int font, unsigned colour);
int TDL_PushScreen(int x, int y, int w, int h);
int TDL_PopScreen();
int TDL_UpdateScreen();
int TDL_UpdateRect(int x1, int y1, int x2, int y2);
