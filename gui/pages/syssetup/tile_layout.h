#pragma once
// The tile packer of the texture memory: places tiles whose sides are 1, 2, 4 or 8 units into
// an 8 by 8 (or 4 by 4) unit map, deterministically, so that the base positions it gives are
// those the effects unit expects. No I/O, no allocation; its map is reset on every call.
#include <cstdint>

// One size class: tile height and width in units, tiles asked for, tiles left unplaced.
struct LayOutInData {
    int32_t sizeY, sizeX, count, remaining;
};
// One placed tile: its top-left cell and its size.
struct LayOutOutData {
    int32_t x, y, sizeY, sizeX;
};

#define LAYOUT_CLASSES 16
#define LAYOUT_MAP 8
#define LAYOUT_OUT_MAX 64

// Places the tiles of the 16 classes of in (any order; given back in the same order, the
// remaining fields holding the tiles that did not fit) and writes one record a placed tile to
// out (at most 64). smallMap non-zero uses the 4 by 4 map. Returns the number placed.
int LayOut(LayOutOutData* out, LayOutInData* in, int smallMap);

// The map of the last call, [x][y]: 0 free, 1 occupied or outside the map, -1 dead.
extern int LayOutMap[LAYOUT_MAP][LAYOUT_MAP];
extern int vramSize;

// The steps, exposed for the tests.
void LayOut_sort4prg(LayOutInData* in);
void LayOut_sort4out(LayOutInData* in);
int InitInData(LayOutInData* in);
void InitLayOutMap();
int SearchTile(const LayOutInData* in, int x, int y);
int CheckLayOut(const LayOutInData& tile, int x, int y);
void SetOutData(LayOutOutData* out, int* outDataSize, const LayOutInData& tile, int x, int y);
int Get_NextTarget(int* x, int* y);
