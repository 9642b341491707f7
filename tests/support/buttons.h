#pragma once
// Finding a button of the page on screen in the tests.
#include "widgets/bt.h"

// The button record with this id among the page's buttons, or null.
inline ButtonRecord* FindButton(int id)
{
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
        if (Button[i].id == id)
            return &Button[i];
    return nullptr;
}
