// The texture memory's tile packer. The preference lists fix where each tile goes, and so the
// base positions the unit reads from the list file: they are kept exactly, repeats included.
#include "pages/syssetup/tile_layout.h"

#include <cstdio>
#include <utility>

int LayOutMap[LAYOUT_MAP][LAYOUT_MAP];
int vramSize = LAYOUT_MAP;

namespace {
// After LayOut_sort4prg, class k has sizeX 2^(k / 4) and sizeY 2^(k % 4).
const int kOddOdd[] = {0, 12, 8, 4, 15, 14, 11, 13, 7, 10, 12, 3, 9, 6, 8, 2, 5, 4, 1, 0, -1};
const int kEvenOdd[] = {3, 2, 1, 15, 11, 14, 7, 13, 10, 3, 12, 6, 9, 2, 8, 5, 1, 4, 0, -1};
const int kEvenEven[] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1};

// The list for a cell: row y odd and column x even drops the first entry of the odd/odd list.
const int* preference(int x, int y)
{
    if (y & 1)
        return (x & 1) ? kOddOdd : kOddOdd + 1;
    return (x & 1) ? kEvenOdd : kEvenEven;
}

// The exchange sort both orders use: first key a, then b.
template <typename Key>
void exchangeSort(LayOutInData* in, Key key)
{
    for (int i = 0; i < LAYOUT_CLASSES - 1; ++i)
        for (int j = i + 1; j < LAYOUT_CLASSES; ++j)
            if (key(in[j]) < key(in[i]))
                std::swap(in[i], in[j]);
}
}  // namespace

void LayOut_sort4prg(LayOutInData* in)
{
    exchangeSort(in, [](const LayOutInData& d) { return std::make_pair(d.sizeX, d.sizeY); });
}

void LayOut_sort4out(LayOutInData* in)
{
    exchangeSort(in, [](const LayOutInData& d) { return std::make_pair(d.sizeY, d.sizeX); });
}

int InitInData(LayOutInData* in)
{
    int n = 0;
    for (int k = 0; k < LAYOUT_CLASSES; ++k) {
        in[k].remaining = in[k].count;
        n += in[k].count;
    }
    return n;
}

void InitLayOutMap()
{
    for (int x = 0; x < LAYOUT_MAP; ++x)
        for (int y = 0; y < LAYOUT_MAP; ++y)
            LayOutMap[x][y] = (x < vramSize && y < vramSize) ? 0 : 1;
}

int CheckLayOut(const LayOutInData& tile, int x, int y)
{
    if (x + tile.sizeX > LAYOUT_MAP || y + tile.sizeY > LAYOUT_MAP)
        return 0;
    for (int i = 0; i < tile.sizeX; ++i)
        for (int j = 0; j < tile.sizeY; ++j)
            if (LayOutMap[x + i][y + j] == 1)
                return 0;
    return 1;
}

int SearchTile(const LayOutInData* in, int x, int y)
{
    for (const int* k = preference(x, y); *k >= 0; ++k)
        if (in[*k].remaining > 0 && CheckLayOut(in[*k], x, y))
            return *k;
    LayOutMap[x][y] = -1;
    return -1;
}

void SetOutData(LayOutOutData* out, int* outDataSize, const LayOutInData& tile, int x, int y)
{
    for (int i = 0; i < tile.sizeX; ++i)
        for (int j = 0; j < tile.sizeY; ++j) {
            const int cx = x + i, cy = y + j;
            if (cx >= vramSize)
                printf("\nError! Vram Size Over. VramSize = %d, X = %d, sizeX = %d\n", vramSize, x, tile.sizeX);
            else if (cy >= vramSize)
                printf("\nError! Vram Size Over. VramSize = %d, Y = %d, sizeY = %d\n", vramSize, y, tile.sizeY);
            else if (LayOutMap[cx][cy] == 1)
                printf("\nError! Double LayOut. (X/Y) = (%d/%d), sizeX = %d, sizeY = %d\n", x, y, tile.sizeX,
                       tile.sizeY);
            if (cx < LAYOUT_MAP && cy < LAYOUT_MAP)
                LayOutMap[cx][cy] = 1;
        }
    if (*outDataSize < LAYOUT_OUT_MAX)
        out[*outDataSize] = {x, y, tile.sizeY, tile.sizeX};
}

int Get_NextTarget(int* x, int* y)
{
    int firstX = -1, firstY = -1;
    for (int cx = 0; cx < vramSize; ++cx)
        for (int cy = 0; cy < vramSize; ++cy) {
            if (LayOutMap[cx][cy] != 0)
                continue;
            if (cy & 1) {
                *x = cx;
                *y = cy;
                return 1;
            }
            if (firstX < 0) {
                firstX = cx;
                firstY = cy;
            }
            break;  // only the column's lowest free cell counts
        }
    if (firstX < 0)
        return 0;
    *x = firstX;
    *y = firstY;
    return 1;
}

int LayOut(LayOutOutData* out, LayOutInData* in, int smallMap)
{
    vramSize = smallMap ? 4 : 8;
    LayOut_sort4prg(in);
    int n = InitInData(in);
    InitLayOutMap();
    int outDataSize = 0, x = 0, y = 0;
    while (n > 0) {
        const int k = SearchTile(in, x, y);
        if (k >= 0) {
            SetOutData(out, &outDataSize, in[k], x, y);
            ++outDataSize;
            --in[k].remaining;
            --n;
        }
        if (n > 0 && !Get_NextTarget(&x, &y))
            break;
    }
    LayOut_sort4out(in);
    return outDataSize;
}
