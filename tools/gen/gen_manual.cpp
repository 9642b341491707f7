// Writes the sample operation manual the viewer opens: 48 pages of 612 x 792 points with text
// in an embedded TrueType font (DejaVu Sans) and in the non-embedded Helvetica,
// Times-BoldItalic, Courier and Symbol; fills, strokes, curves, a holed square, a clip, RGB,
// inline and mask images, invisible text, a 300-point path and one of 20 subpaths.
//   gen_manual <out.pdf> <DejaVuSans.ttf> [--pages N] [--broken-font]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "pdf_write.h"

namespace {

// Puts a backslash before each character that is special inside a PDF literal string: "a(b)"
// becomes "a\(b\)", so the parentheses added by text() remain the only delimiters.
std::string esc(const std::string& s)
{
    std::string o;
    for (char c : s) {
        if (c == '(' || c == ')' || c == '\\')
            o += '\\';
        o += c;
    }
    return o;
}

// Builds a complete text object at an absolute position, since BT resets the text matrix. It sets
// no colour, so the words take whatever fill colour is current. Only the operands go through the
// fixed buffer; s is appended afterwards and can be longer than it.
std::string text(const char* font, double size, double x, double y, const std::string& s)
{
    char b[128];
    snprintf(b, sizeof b, "BT /%s %.1f Tf %.1f %.1f Td (", font, size, x, y);
    return b + esc(s) + ") Tj ET\n";
}

// Fixed notation matters here, because PDF numbers cannot have an exponent.
std::string num(double v)
{
    char b[32];
    snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The chapter pages index this table with % 6, so that divisor has to change along with the number
// of sentences.
const char* kBody[] = {
    "The menu panel shows the pages of every function of the switcher.",
    "Touch a tab to open its page; the knobs below change the values shown.",
    "A page remembers the tab last used; the Page button jumps by number.",
    "Keys, wipes and effects are set per M/E bank and per effects unit.",
    "Settings are stored with the snapshot registers and recalled with them.",
    "The diagnostics pages report the status of every connected device.",
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s <out.pdf> <DejaVuSans.ttf> [--pages N] [--broken-font]\n", argv[0]);
        return 2;
    }
    int pages = 48;
    bool broken = false;
    for (int i = 3; i < argc; ++i) {
        // A trailing --pages with no value after it fails the bound check and is ignored.
        if (!strcmp(argv[i], "--pages") && i + 1 < argc)
            pages = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--broken-font"))
            broken = true;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::string ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also yields an empty string, so one test covers both cases.
    if (ttf.empty()) {
        fprintf(stderr, "gen_manual: cannot read %s\n", argv[2]);
        return 1;
    }
    // Widths of the WinAnsi codes 32..126 from the font itself.
    FT_Library lib;
    FT_Face face;
    // FreeType reads the font in place and does not copy it, so ttf must stay alive and unchanged
    // until FT_Done_Face.
    if (FT_Init_FreeType(&lib) || FT_New_Memory_Face(lib, (const FT_Byte*)ttf.data(), (FT_Long)ttf.size(), 0, &face)) {
        fprintf(stderr, "gen_manual: FreeType cannot open %s\n", argv[2]);
        return 1;
    }
    std::string widths;
    for (int c = 32; c <= 126; ++c) {
        // A glyph that fails to load keeps width 0 rather than being skipped, because entry n of
        // the array must belong to code 32 + n.
        int w = 0;
        // Unscaled advances are in font units, while PDF wants thousandths of the em: an advance
        // of 1024 in a 2048-unit font gives 500.
        if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE) == 0)
            w = (int)std::lround(face->glyph->advance.x * 1000.0 / face->units_per_EM);
        widths += std::to_string(w) + " ";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    gen::PdfWriter pdf;
    // The widths above come from the whole font, and /Length1 gives the size after the cut, so
    // only the embedded font program is damaged.
    const std::string fontBytes = broken ? ttf.substr(0, 180) : ttf;
    const int file = pdf.addDeflated("/Length1 " + std::to_string(fontBytes.size()), fontBytes);
    // Each object names the number of an earlier one: the font file goes in first, then the
    // descriptor, then the font.
    const int desc = pdf.add("<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 "
                             "/FontBBox [-1021 -463 1793 1232] /ItalicAngle 0 /Ascent 928 "
                             "/Descent -236 /CapHeight 729 /StemV 80 /FontFile2 " +
                             std::to_string(file) + " 0 R >>");
    const int f1 = pdf.add("<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /FirstChar 32 "
                           "/LastChar 126 /Widths [" + widths + "] /Encoding /WinAnsiEncoding "
                           "/FontDescriptor " + std::to_string(desc) + " 0 R >>");
    // These fonts carry no widths, descriptor or font file, so the viewer has to supply them.
    // Symbol gets no /Encoding because it uses its own built-in one.
    auto base = [&](const char* name, bool ansi) {
        return pdf.add(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
                       (ansi ? " /Encoding /WinAnsiEncoding" : "") + " >>");
    };
    const int f2 = base("Helvetica", true), f3 = base("Times-BoldItalic", true),
              f4 = base("Courier", true), f5 = base("Symbol", false);

    // An RGB gradient, a gray inline image and a stencil mask.
    std::string rgb;
    // The factors keep each channel within a byte: red ends at 252, green at 235, and blue falls
    // from 255 to 129.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            rgb += (char)(x * 4);
            rgb += (char)(y * 5);
            rgb += (char)(255 - x * 2);
        }
    const int im1 = pdf.addStream("/Type /XObject /Subtype /Image /Width 64 /Height 48 "
                                  "/ColorSpace /DeviceRGB /BitsPerComponent 8", rgb);
    std::string maskBits;
    for (int y = 0; y < 32; ++y)
        for (int b = 0; b < 4; ++b) {
            unsigned char v = 0;
            for (int k = 0; k < 8; ++k) {
                const int x = b * 8 + k;
                const double d = std::hypot(x - 15.5, y - 15.5);
                // The leftmost pixel is the high bit of each byte. At (15, 0) the distance is
                // 15.5, so the bit is set and nothing is painted; at (15, 15) the sum 30 leaves 2,
                // so the bit stays 0 and paints.
                if (d > 14 || (d < 7 && (x + y) % 4 < 2))  // 0 paints: a ring with a checked middle
                    v |= (unsigned char)(0x80 >> k);
            }
            maskBits += (char)v;
        }
    const int im2 = pdf.addStream("/Type /XObject /Subtype /Image /Width 32 /Height 32 "
                                  "/ImageMask true /BitsPerComponent 1", maskBits);
    // One resource dictionary serves every page, so the content below can use any of these names.
    const std::string res = "<< /Font << /F1 " + std::to_string(f1) + " 0 R /F2 " +
                            std::to_string(f2) + " 0 R /F3 " + std::to_string(f3) + " 0 R /F4 " +
                            std::to_string(f4) + " 0 R /F5 " + std::to_string(f5) +
                            " 0 R >> /XObject << /Im1 " + std::to_string(im1) + " 0 R /Im2 " +
                            std::to_string(im2) + " 0 R >> >>";

    for (int p = 1; p <= pages; ++p) {
        std::string c;
        const std::string footer = "Page " + std::to_string(p) + " of " + std::to_string(pages);
        if (p == 1) {
            c += text("F1", 30, 72, 720, "Operation Manual");
            c += "1 0 0 rg 72 560 200 100 re f\n";
            c += "0.5 0.5 0.5 rg 300 560 100 100 re f\n";
            c += "0 0 0.6 RG 72 540 m 540 540 l S\n";
            c += "0 g\n";
            c += text("F2", 14, 72, 500, "Helvetica: menu panel software, version 1.00");
            c += text("F3", 14, 72, 475, "Times Bold Italic: read this first");
            c += text("F4", 12, 72, 450, "Courier: kw4 --version");
            c += text("F5", 16, 72, 420, "abgdpW");
            c += text("F1", 11, 72, 390, "DejaVu Sans, embedded: the operator's guide to the pages.");
        } else if (p == 2) {
            c += text("F1", 20, 72, 730, "Shapes");
            c += "0 0 1 RG 72 700 m 300 680 l 150 620 l S\n";  // strokes
            c += "1 1 1 RG 320 700 m 540 700 l S\n";           // white strokes black
            // A circle of four curves.
            c += "0 0.6 0 rg 200 520 m 200 575 155 620 100 620 c 45 620 0 575 0 520 c "
                 "0 465 45 420 100 420 c 155 420 200 465 200 520 c f\n";
            c += "0.8 0.2 0 rg 300 420 200 200 re 350 470 100 100 re f\n";  // holed square
            c += "q 100 200 100 100 re W n 0 0 0.8 rg 50 150 250 200 re f Q\n";  // clip ignored
            // The rendering mode outlives ET, so it must be set back to 0 before the visible
            // words.
            c += "0 g 3 Tr\n" + text("F2", 14, 350, 300, "invisible words") + "0 Tr\n";
            c += text("F2", 12, 350, 250, "visible words after invisible ones");
        } else if (p == 3) {
            c += text("F1", 20, 72, 730, "Paths");
            // 300 points round a wavy ring.
            c += "0.2 0.3 0.7 rg\n";
            for (int i = 0; i < 300; ++i) {
                // The radius swings between 125 and 175 in twelve waves of 25 points each. Point 0
                // is "456.00 520.00 m", and the rest are lines in the same path.
                const double a = i * 2 * M_PI / 300, r = 150 + 25 * std::sin(a * 12);
                c += num(306 + r * std::cos(a)) + " " + num(520 + r * std::sin(a)) + (i ? " l\n" : " m\n");
            }
            c += "h f\n";
            // 20 subpaths: small squares in one fill.
            c += "0.7 0.1 0.4 rg\n";
            // Two rows of ten, with no painting operator until the loop ends. Square 13 lands at x
            // 216, y 260.
            for (int i = 0; i < 20; ++i)
                c += num(72 + (i % 10) * 48) + " " + num(200 + (i / 10) * 60) + " 30 30 re\n";
            c += "f\n";
        } else if (p == 4) {
            c += text("F1", 20, 72, 730, "Images");
            // An image fills the unit square, so the matrix gives its size and position: 64 x 48
            // pixels at four points each. Q stops the scale from reaching later content.
            c += "q 256 0 0 192 72 480 cm /Im1 Do Q\n";
            c += "q 96 0 0 96 360 576 cm BI /W 8 /H 8 /CS /G /BPC 8 ID\n";
            // Exactly 64 raw bytes must follow ID, one for each 8-bit pixel. Neither value is a
            // letter, so the data cannot spell EI.
            for (int i = 0; i < 64; ++i)
                c += (char)(((i / 8 + i % 8) % 2) ? 0xE0 : 0x30);
            c += "\nEI Q\n";
            // A stencil mask has no colour of its own and is painted in the current fill colour.
            c += "0 0 0.8 rg q 128 0 0 128 72 300 cm /Im2 Do Q\n";
            c += "0 g\n" + text("F2", 12, 72, 270, "An RGB image, an inline image and a mask.");
        } else {
            c += "0.85 0.9 0.95 rg 0 742 612 50 re f\n";
            c += "0 g\n" + text("F1", 22, 72, 755, "Chapter " + std::to_string(p - 3));
            double y = 700;
            // The loop leaves y at 700 - 18 * 22 = 304, and the bar and the note below are placed
            // from that value.
            for (int i = 0; i < 18; ++i, y -= 22) {
                const char* font = (i % 3 == 0) ? "F1" : (i % 3 == 1) ? "F2" : "F4";
                c += text(font, 12, 72, y, kBody[(i + p) % 6]);
            }
            // Colour and bar width vary with the page: page 5 gets red 0.80, blue 0.40 and width
            // 100 + 185 = 285. The width stays under 480, so the bar ends inside the page.
            const double hue = (p % 6) / 6.0;
            c += num(0.3 + 0.6 * hue) + " 0.4 " + num(0.9 - 0.6 * hue) + " rg 72 " + num(y - 40) +
                 " " + num(100 + (p * 37) % 380) + " 24 re f\n0 g\n";
            c += text("F3", 14, 72, y - 80, "Note: section " + std::to_string(p - 3) + " ends here.");
        }
        // Some branches end with another fill colour set, so black is restored before the footer.
        c += "0 g\n" + text("F2", 10, 270, 30, footer);
        pdf.addPage(c, res);
    }
    if (!gen::writeFile(argv[1], pdf.build())) {
        fprintf(stderr, "gen_manual: cannot write %s\n", argv[1]);
        return 1;
    }
    printf("gen_manual: %d pages in %s\n", pages, argv[1]);
    return 0;
}
