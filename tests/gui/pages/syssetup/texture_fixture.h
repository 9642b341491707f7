#pragma once
// What the texture package tests share: a small BMP file, and the installation the page reads
// (the import path, the selected Install/Unit Config row and the units' models), set for a
// test and put back after it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/device.h"
#include "app/status.h"
#include "gui/page_fixture.h"
#include "pages/syssetup/install.h"

// The 54-byte header with width, height and bits per pixel, then six pixel bytes; cut keeps
// only the first bytes.

inline std::string bmpFile(uint32_t w, uint32_t h, int bits = 24, size_t cut = 0)
{
    std::string s(54 + 6, '\0');
    s[0] = 'B';
    s[1] = 'M';
    auto put = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s[at + i] = (char)(v >> (8 * i));
    };
    put(2, (uint32_t)s.size());
    put(10, 54);
    put(14, 40);
    put(18, w);
    put(22, h);
    s[26] = 1;
    s[28] = (char)bits;
    s.replace(54, 6, "pixels");
    return cut ? s.substr(0, cut) : s;
}

// While it lives: the medium at /mnt/usb/usb1, the selected unit "FXU1" of the given model.
class TextureInstallation : public pagefix::Kept {
public:
    explicit TextureInstallation(int model) : Kept(GL_FxuModel, GL_ImportDataPath, Install[0], InstallMax, InstallSelect)
    {
        snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb1");
        snprintf(Install[0].name, sizeof Install[0].name, "FXU1");
        InstallMax = 1;
        InstallSelect = 0;
        GL_FxuModel[0] = model;
    }
};
