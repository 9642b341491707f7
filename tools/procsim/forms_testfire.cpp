#include "forms_testfire.h"

bool TestFireForm(LinkId link, const uint8_t* m, size_t len)
{
    // A switcher's GPI output test fire: [host][3][bc][0x23][0x80][output].
    if (link == LinkId::Proc && len >= 6 && (m[0] == 1 || m[0] == 2 || m[0] == 0x80) && m[1] == 3 && m[3] == 0x23 &&
        m[4] == 0x80)
        return true;
    // [0][4][length][0 11][0x80 0x05]...
    return link == LinkId::Panel && len >= 8 && m[0] == 0 && m[1] == 4 && m[4] == 0 && m[5] == 11 && m[6] == 0x80 &&
           m[7] == 0x05;
}
