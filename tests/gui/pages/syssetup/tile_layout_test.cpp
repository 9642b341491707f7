// The texture memory's tile packer: the placements its preference lists give, the small map,
// overflow, the caller's order kept, and the invariants of every packing (no overlap, inside
// the map, placed plus remaining equals asked).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "pages/syssetup/tile_layout.h"

namespace {

// The caller's table: sizeY 1, 2, 4, 8 and within each sizeX 1, 2, 4, 8, all counts 0.
struct Table {
    LayOutInData in[LAYOUT_CLASSES];
    Table()
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                in[4 * y + x] = {1 << y, 1 << x, 0, 0};
    }
    LayOutInData& of(int sizeX, int sizeY)
    {
        for (auto& d : in)
            if (d.sizeX == sizeX && d.sizeY == sizeY)
                return d;
        abort();
    }
    int remaining() const
    {
        int n = 0;
        for (const auto& d : in)
            n += d.remaining;
        return n;
    }
};

// Every placed tile lies inside the map, no two overlap, and the map marks them.
void expectSound(const LayOutOutData* out, int n, int side)
{
    int cover[8][8] = {};
    for (int i = 0; i < n; ++i) {
        const LayOutOutData& t = out[i];
        ASSERT_GE(t.x, 0);
        ASSERT_GE(t.y, 0);
        ASSERT_LE(t.x + t.sizeX, side) << i;
        ASSERT_LE(t.y + t.sizeY, side) << i;
        for (int x = t.x; x < t.x + t.sizeX; ++x)
            for (int y = t.y; y < t.y + t.sizeY; ++y) {
                ASSERT_EQ(cover[x][y], 0) << "overlap at " << x << "," << y;
                cover[x][y] = 1;
                EXPECT_EQ(LayOutMap[x][y], 1);
            }
    }
}

TEST(TileLayout, PlacesTilesWhereItsPreferenceListsSay)
{
    struct Tile {
        int sizeX, sizeY, count;
    };
    struct Place {
        int x, y, sizeX, sizeY;
    };
    struct {
        const char* name;
        std::vector<Tile> tiles;
        int small;
        std::vector<Place> first;  // the first placements, in order
        int placed, left;
    } cases[] = {
        {"64 1x1", {{1, 1, 64}}, 0, {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}}, 64, 0},
        {"two 4x8", {{4, 8, 2}}, 0, {{0, 0, 4, 8}, {4, 0, 4, 8}}, 2, 0},
        {"8x8 then more", {{8, 8, 1}, {1, 1, 1}}, 0, {{0, 0, 8, 8}}, 1, 1},
        {"8x1 small map", {{8, 1, 1}}, 1, {}, 0, 1},
        {"16 1x1 small map", {{1, 1, 17}}, 1, {{0, 0, 1, 1}, {0, 1, 1, 1}}, 16, 1},
        {"logo 2x1", {{2, 1, 1}}, 0, {{0, 0, 2, 1}}, 1, 0},
        // An odd row at an even column skips the 1x1 first entry: 8x1 goes before 1x1.
        {"1x1 and 8x1", {{1, 1, 1}, {8, 1, 1}}, 0, {{0, 0, 8, 1}, {0, 1, 1, 1}}, 2, 0},
        {"sixteen 2x2", {{2, 2, 16}}, 0, {{0, 0, 2, 2}, {0, 2, 2, 2}}, 16, 0},
        {"seventeen 2x2", {{2, 2, 17}}, 0, {}, 16, 1},
        {"65 units", {{4, 4, 4}, {1, 1, 1}}, 0, {}, 4, 1},
        {"nothing", {}, 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        Table t;
        for (const Tile& tile : c.tiles)
            t.of(tile.sizeX, tile.sizeY).count = tile.count;
        Table before = t;
        LayOutOutData out[LAYOUT_OUT_MAX];
        memset(out, 0x5A, sizeof out);
        const int n = LayOut(out, t.in, c.small);
        EXPECT_EQ(n, c.placed) << c.name;
        EXPECT_EQ(t.remaining(), c.left) << c.name;
        for (size_t i = 0; i < c.first.size() && i < (size_t)n; ++i) {
            EXPECT_EQ(out[i].x, c.first[i].x) << c.name << " " << i;
            EXPECT_EQ(out[i].y, c.first[i].y) << c.name << " " << i;
            EXPECT_EQ(out[i].sizeX, c.first[i].sizeX) << c.name << " " << i;
            EXPECT_EQ(out[i].sizeY, c.first[i].sizeY) << c.name << " " << i;
        }
        // The table comes back in the caller's order with its counts.
        for (int k = 0; k < LAYOUT_CLASSES; ++k) {
            EXPECT_EQ(t.in[k].sizeX, before.in[k].sizeX) << c.name;
            EXPECT_EQ(t.in[k].sizeY, before.in[k].sizeY) << c.name;
            EXPECT_EQ(t.in[k].count, before.in[k].count) << c.name;
        }
        expectSound(out, n, c.small ? 4 : 8);
        if (n == 0) {  // nothing placed: the output is untouched
            EXPECT_EQ(out[0].x, 0x5A5A5A5A) << c.name;
        }
    }
}

TEST(TileLayout, EveryMixFitsOrOverflowsSoundly)
{
    // Pseudo-random mixes, the same every run: a mix of at most 64 units in sizes that
    // divide the map always fits when it is all of one shape; any mix is packed without
    // overlap, and what did not fit is counted.
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 400; ++round) {
        Table t;
        int asked = 0, units = 0;
        for (int k = 0; k < 4; ++k) {
            LayOutInData& d = t.in[next() % LAYOUT_CLASSES];
            d.count += next() % 5;
        }
        for (const auto& d : t.in) {
            asked += d.count;
            units += d.count * d.sizeX * d.sizeY;
        }
        LayOutOutData out[LAYOUT_OUT_MAX];
        const int n = LayOut(out, t.in, round & 1);
        ASSERT_EQ(n + t.remaining(), asked) << round;
        if (units > ((round & 1) ? 16 : 64)) {
            ASSERT_GT(t.remaining(), 0) << round;
        }
        expectSound(out, n, (round & 1) ? 4 : 8);
    }
    // One shape up to the whole map always fits.
    for (int sx : {1, 2, 4, 8})
        for (int sy : {1, 2, 4, 8}) {
            Table t;
            t.of(sx, sy).count = 64 / (sx * sy);
            LayOutOutData out[LAYOUT_OUT_MAX];
            EXPECT_EQ(LayOut(out, t.in, 0), 64 / (sx * sy)) << sx << "x" << sy;
            EXPECT_EQ(t.remaining(), 0) << sx << "x" << sy;
        }
}

TEST(TileLayout, NextTargetPrefersTheFirstColumnWhoseLowestFreeCellIsOdd)
{
    vramSize = 8;
    InitLayOutMap();
    int x = -1, y = -1;
    ASSERT_EQ(Get_NextTarget(&x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    LayOutMap[0][0] = 1;  // column 0's lowest free cell is now odd
    LayOutMap[1][0] = 1;
    LayOutMap[1][1] = 1;
    ASSERT_EQ(Get_NextTarget(&x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    LayOutMap[0][1] = -1;  // a dead cell is not free: column 0's lowest free is y 2
    ASSERT_EQ(Get_NextTarget(&x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    for (int cx = 0; cx < 8; ++cx)
        for (int cy = 0; cy < 8; ++cy)
            LayOutMap[cx][cy] = (cx + cy) & 1 ? 1 : -1;
    EXPECT_EQ(Get_NextTarget(&x, &y), 0);
    // Dead cells do not block a tile; occupied ones and the map's edge do.
    LayOutInData two = {2, 2, 1, 1};
    InitLayOutMap();
    LayOutMap[3][3] = -1;
    EXPECT_EQ(CheckLayOut(two, 2, 2), 1);
    LayOutMap[3][3] = 1;
    EXPECT_EQ(CheckLayOut(two, 2, 2), 0);
    EXPECT_EQ(CheckLayOut(two, 7, 0), 0);
}

}  // namespace
