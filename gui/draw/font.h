#pragma once
// The program's bitmap font: ten fonts of 8-bit coverage glyphs in font.dat and font_ofs.dat.
//
// font_ofs.dat: 10 tables of 128 little-endian u32 words, back to back (5120 bytes). Word 0
// of a table is the font's glyph height H (its line height); word c (1 to 127) is the byte
// offset in font.dat where the glyph of code c begins, the glyph of c ending where c+1
// begins (word 127 only ends glyph 126). Width W = (offset[c+1] - offset[c]) / H.
// font.dat: the glyphs back to back, each H rows of W coverage bytes, top row first.
// Codes 1 to 126 have glyphs; 0 ends a text, LF (10) starts a new line, and every other
// code is skipped: it draws nothing and adds nothing to the metrics.
#include <cstddef>
#include <cstdint>

constexpr int FONT_COUNT = 10;
constexpr int FONT_TABLE_WORDS = 128;
constexpr size_t FONT_IMG_SIZE = 120000;
constexpr size_t FONT_OFS_SIZE = FONT_COUNT * FONT_TABLE_WORDS * 4;  // 5120 bytes
constexpr int FONT_MAX_GLYPH = 64;  // glyphs are at most 64 x 64 (the stencil's size)

// The loaded font (also read by the manual viewer). FontOfs holds the words in host order.
extern unsigned char FontImg[FONT_IMG_SIZE];
extern uint32_t FontOfs[FONT_COUNT * FONT_TABLE_WORDS];

// Reads and checks both files; on success they replace the loaded font. 0; -1 when a file
// cannot be opened or is refused: font_ofs.dat not exactly 5120 bytes, font.dat over 120000
// bytes, a height of 0 or over 64, offsets that go backwards, a glyph over 64 wide, a glyph
// size that is not whole rows, or a glyph ending past the end of font.dat. A refused font
// leaves the loaded one unchanged.
int TDL_LoadFont(const char* imgPath, const char* ofsPath);
// Clears the loaded font (every glyph of width 0, every height 0).
void TDL_ClearFont();

// Line height of the font; 0 for a font number outside 0 to 9 or no font loaded.
int Font_Height(int font);
// Width of the glyph of code c (a byte value); 0 for codes without a glyph.
int Font_GlyphWidth(int font, unsigned char c);
