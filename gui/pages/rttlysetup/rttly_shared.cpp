// The tally type names, the keyed rows of the Router/Tally list pages and the New pages' block
// edits.
#include "pages/rttlysetup/rttly_shared.h"

#include <cstring>

#include "widgets/ls.h"
#include "widgets/nb.h"

// Converts between tally type names and their indexes, keeps a list page's rows in step with list
// 1 and knob 1, and does the address arithmetic of block edits. A line's key goes through place()
// for its row, the caller fills that row, and stored() then shows it. Rows count from 0 and knob
// values from 1, so the two differ by one throughout.
const char* const SerialTlyTypetbl[17] = {"",   "R1", "G1", "R2", "G2", "R3", "G3", "R4", "G4",
                                          "R5", "G5", "R6", "G6", "R7", "G7", "R8", "G8"};

const char* tlygroup_getname(int index) { return index >= 1 && index <= 16 ? SerialTlyTypetbl[index] : "R1"; }

int tlygroup_getnum(const char* name)
{
    for (int i = 1; name && i <= 16; ++i)
        if (strcmp(SerialTlyTypetbl[i], name) == 0)
            return i;
    return 0;
}

// *select is left as it is, so stored() brings the selection back once the refilled table reaches
// that row.
void RtTlyRows::kill()
{
    LS_ClearData(1);
    *max = 0;
    index.clear();
    NB_SetMinMax(1, 1, 1);
    LS_RedrawData(1);
}

int RtTlyRows::place(const std::string& key, bool* fresh)
{
    auto it = index.find(key);
    *fresh = it == index.end();
    if (!*fresh)
        return it->second;
    if (*max >= capacity)
        return -1;
    const int r = (*max)++;
    index.emplace(key, r);
    return r;
}

void RtTlyRows::stored(int row)
{
    NB_AddMinMax(1, 1, row + 1);
    if (row == *select) {
        LS_SetNowLine(1, row);
        NB_SetVar(1, row + 1);
    }
    LS_RedrawData(1);
}

void RtTlyRows::listSelect(int row)
{
    *select = row;
    NB_SetVar(1, row + 1);
}

void RtTlyRows::knobSelect(int v)
{
    int r = v - 1;
    if (r > *max - 1)
        r = *max - 1;
    if (r < -1)
        r = -1;
    *select = r;
    LS_SetNowLine(1, r);
}

int RtTlyRows::current() const { return *select >= 0 && *select < *max ? *select : -1; }

void RtTly_BlockFollow(int* from, int* to, int v, int* from2, int* to2)
{
    if (*to < *from)
        *from = *to = v;
    const int span = *to - *from;
    *to2 = *from2 + span;
    if (*to2 > RTTLY_ADDRS) {
        *to2 = RTTLY_ADDRS;
        *from2 = RTTLY_ADDRS - span;
    }
}

void RtTly_BlockMove(int* from, int* to, int v)
{
    *to += v - *from;
    *from = v;
    // Block 1-5 moved to 1022 reaches 1026, so both ends drop by 2, to 1020-1024.
    if (*to > RTTLY_ADDRS) {
        *from -= *to - RTTLY_ADDRS;
        *to = RTTLY_ADDRS;
    }
}
