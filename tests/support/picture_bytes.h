#pragma once
// Small picture files for the loaders' tests: a real bitmap of any size and depth, a real GIF
// (which the image library reads when left to guess, whatever the name says) and the GIF whose
// extension block runs to the end of the file, on which the library's GIF reader never stops.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace picturebytes {

inline std::string bmp(int w, int h, int bits = 24)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, bits > 8 ? 0xFF0000 : 0, bits > 8 ? 0xFF00 : 0, bits > 8 ? 0xFF : 0, 0);
    char path[] = "/tmp/picture_bytes_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || !s)
        abort();
    close(fd);
    SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
    std::string out;
    if (FILE* f = fopen(path, "rb")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
            out.append(buf, n);
        fclose(f);
    }
    unlink(path);
    return out;
}

inline std::string gif()
{
    static const unsigned char k[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                      0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                      0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return std::string((const char*)k, sizeof k);
}

// n bytes: "GIF89a", a 16x16 screen and an extension whose data blocks run past the end.
inline std::string spinningGif(size_t n)
{
    std::string g = std::string("GIF89a") + std::string("\x10\x00\x10\x00\x00\x00\x00", 7) + "!\xF9";
    g.resize(n, '\xFF');
    return g;
}

}  // namespace picturebytes
