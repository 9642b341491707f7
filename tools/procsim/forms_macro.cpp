#include "forms_macro.h"

#include <string>

bool MacroForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len != 10 || m[0] != 0 || m[1] != 4 || m[4] != 0 || m[5] != 17 ||
        m[6] != 0 || m[7] != 0x0E)
        return false;
    const int event = m[8] << 8 | m[9];
    const std::string text = "EVENT " + std::to_string(event);
    Bytes a = {0, 4, 0, 0, 0, 17, 0x80, 0x0E, m[8], m[9], 1, 0, 0, 0,
               0, static_cast<uint8_t>(text.size()), 0, 1};
    a.insert(a.end(), text.begin(), text.end());
    const size_t count = a.size() - 4;
    a[2] = static_cast<uint8_t>(count >> 8);
    a[3] = static_cast<uint8_t>(count);
    out.sendItem(link, a);
    return true;
}
