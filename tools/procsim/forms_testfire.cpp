#include "forms_testfire.h"

bool TestFireForm(LinkId link, const uint8_t* m, size_t len)
{
    // [0][4][length][0 11][0x80 0x05]...
    return link == LinkId::Panel && len >= 8 && m[0] == 0 && m[1] == 4 && m[4] == 0 && m[5] == 11 && m[6] == 0x80 &&
           m[7] == 0x05;
}
