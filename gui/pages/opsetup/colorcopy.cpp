// The Color page of Copy/Swap: the switcher has no copy command for colours, so the page
// follows the three values (luminance, saturation, hue) of the two chosen items itself, writes
// one item's values into the other and keeps its own undo values.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/netlink.h"
#include "pages/opsetup/copyswap.h"
#include "util/log.h"
#include "widgets/pagekit.h"

// Copy_Rows counts an item table up to the first row of kind COPY_END, so a table without this row
// would be read on past its end, up to COPY_ROWS rows.
#define COPY_ENDROW {COPY_END, {0, 0, 0}, nullptr, 0}
// Size of the path tables: indices 0 to 99 are the switcher's colours and 100 to 153 those of the
// effects units. The highest address[0] in CopyColor is 153, so it still fits.
#define COLOR_PATHS 154

// Here address[0] is an index into the path tables below, not the row number. The two agree up to
// 93; no item has index 94 or 95, so "Color Bkgd1 Color1" is row 94 with index 96. pathOf makes
// this translation, so rows can move as long as the index still names the right path. A name must
// hold a blank, because create_list_with_basename splits it there and ends the list at a name
// without one.
const CopyItem CopyColor[] = {
    {240, {0, 0, 0}, "M/E-1 Wipe Border Color1", 0x80},
    {240, {1, 0, 0}, "M/E-1 Wipe Border Color2", 0x80},
    {240, {2, 0, 0}, "M/E-1 Key1 Fill Color1", 0x80},
    {240, {3, 0, 0}, "M/E-1 Key1 Fill Color2", 0x80},
    {240, {4, 0, 0}, "M/E-1 Key1 Edge Fill Color1", 0x80},
    {240, {5, 0, 0}, "M/E-1 Key1 Edge Fill Color2", 0x80},
    {240, {6, 0, 0}, "M/E-1 Key2 Fill Color1", 0x80},
    {240, {7, 0, 0}, "M/E-1 Key2 Fill Color2", 0x80},
    {240, {8, 0, 0}, "M/E-1 Key2 Edge Fill Color1", 0x80},
    {240, {9, 0, 0}, "M/E-1 Key2 Edge Fill Color2", 0x80},
    {240, {10, 0, 0}, "M/E-1 Key3 Fill Color1", 0x80},
    {240, {11, 0, 0}, "M/E-1 Key3 Fill Color2", 0x80},
    {240, {12, 0, 0}, "M/E-1 Key3 Edge Fill Color1", 0x90},
    {240, {13, 0, 0}, "M/E-1 Key3 Edge Fill Color2", 0x90},
    {240, {14, 0, 0}, "M/E-1 Key4 Fill Color1", 0x80},
    {240, {15, 0, 0}, "M/E-1 Key4 Fill Color2", 0x80},
    {240, {16, 0, 0}, "M/E-1 Key4 Edge Fill Color1", 0x90},
    {240, {17, 0, 0}, "M/E-1 Key4 Edge Fill Color2", 0x90},
    {240, {18, 0, 0}, "M/E-1 Preset Color Mix", 0x80},
    {240, {19, 0, 0}, "M/E-1 Key1 Zabton", 0x80},
    {240, {20, 0, 0}, "M/E-1 Key2 Zabton", 0x80},
    {240, {21, 0, 0}, "M/E-1 Key3 Zabton", 0x90},
    {240, {22, 0, 0}, "M/E-1 Key4 Zabton", 0x90},
    {240, {23, 0, 0}, "M/E-2 Wipe Border Color1", 0x02},
    {240, {24, 0, 0}, "M/E-2 Wipe Border Color2", 0x02},
    {240, {25, 0, 0}, "M/E-2 Key1 Fill Color1", 0x02},
    {240, {26, 0, 0}, "M/E-2 Key1 Fill Color2", 0x02},
    {240, {27, 0, 0}, "M/E-2 Key1 Edge Fill Color1", 0x02},
    {240, {28, 0, 0}, "M/E-2 Key1 Edge Fill Color2", 0x02},
    {240, {29, 0, 0}, "M/E-2 Key2 Fill Color1", 0x02},
    {240, {30, 0, 0}, "M/E-2 Key2 Fill Color2", 0x02},
    {240, {31, 0, 0}, "M/E-2 Key2 Edge Fill Color1", 0x02},
    {240, {32, 0, 0}, "M/E-2 Key2 Edge Fill Color2", 0x02},
    {240, {33, 0, 0}, "M/E-2 Key3 Fill Color1", 0x02},
    {240, {34, 0, 0}, "M/E-2 Key3 Fill Color2", 0x02},
    {240, {35, 0, 0}, "M/E-2 Key3 Edge Fill Color1", 0x12},
    {240, {36, 0, 0}, "M/E-2 Key3 Edge Fill Color2", 0x12},
    {240, {37, 0, 0}, "M/E-2 Key4 Fill Color1", 0x02},
    {240, {38, 0, 0}, "M/E-2 Key4 Fill Color2", 0x02},
    {240, {39, 0, 0}, "M/E-2 Key4 Edge Fill Color1", 0x12},
    {240, {40, 0, 0}, "M/E-2 Key4 Edge Fill Color2", 0x12},
    {240, {41, 0, 0}, "M/E-2 Preset Color Mix", 0x02},
    {240, {42, 0, 0}, "M/E-2 Key1 Zabton", 0x02},
    {240, {43, 0, 0}, "M/E-2 Key2 Zabton", 0x02},
    {240, {44, 0, 0}, "M/E-2 Key3 Zabton", 0x12},
    {240, {45, 0, 0}, "M/E-2 Key4 Zabton", 0x12},
    {240, {46, 0, 0}, "M/E-3 Wipe Border Color1", 0x01},
    {240, {47, 0, 0}, "M/E-3 Wipe Border Color2", 0x01},
    {240, {48, 0, 0}, "M/E-3 Key1 Fill Color1", 0x01},
    {240, {49, 0, 0}, "M/E-3 Key1 Fill Color2", 0x01},
    {240, {50, 0, 0}, "M/E-3 Key1 Edge Fill Color1", 0x01},
    {240, {51, 0, 0}, "M/E-3 Key1 Edge Fill Color2", 0x01},
    {240, {52, 0, 0}, "M/E-3 Key2 Fill Color1", 0x01},
    {240, {53, 0, 0}, "M/E-3 Key2 Fill Color2", 0x01},
    {240, {54, 0, 0}, "M/E-3 Key2 Edge Fill Color1", 0x01},
    {240, {55, 0, 0}, "M/E-3 Key2 Edge Fill Color2", 0x01},
    {240, {56, 0, 0}, "M/E-3 Key3 Fill Color1", 0x01},
    {240, {57, 0, 0}, "M/E-3 Key3 Fill Color2", 0x01},
    {240, {58, 0, 0}, "M/E-3 Key3 Edge Fill Color1", 0x11},
    {240, {59, 0, 0}, "M/E-3 Key3 Edge Fill Color2", 0x11},
    {240, {60, 0, 0}, "M/E-3 Key4 Fill Color1", 0x01},
    {240, {61, 0, 0}, "M/E-3 Key4 Fill Color2", 0x01},
    {240, {62, 0, 0}, "M/E-3 Key4 Edge Fill Color1", 0x11},
    {240, {63, 0, 0}, "M/E-3 Key4 Edge Fill Color2", 0x11},
    {240, {64, 0, 0}, "M/E-3 Preset Color Mix", 0x01},
    {240, {65, 0, 0}, "M/E-3 Key1 Zabton", 0x01},
    {240, {66, 0, 0}, "M/E-3 Key2 Zabton", 0x01},
    {240, {67, 0, 0}, "M/E-3 Key3 Zabton", 0x11},
    {240, {68, 0, 0}, "M/E-3 Key4 Zabton", 0x11},
    {240, {69, 0, 0}, "P/P Wipe Border Color1", 0x00},
    {240, {70, 0, 0}, "P/P Wipe Border Color2", 0x00},
    {240, {71, 0, 0}, "P/P DSK1 Fill Color1", 0x00},
    {240, {72, 0, 0}, "P/P DSK1 Fill Color2", 0x00},
    {240, {73, 0, 0}, "P/P DSK1 Edge Fill Color1", 0x00},
    {240, {74, 0, 0}, "P/P DSK1 Edge Fill Color2", 0x00},
    {240, {75, 0, 0}, "P/P DSK2 Fill Color1", 0x00},
    {240, {76, 0, 0}, "P/P DSK2 Fill Color2", 0x00},
    {240, {77, 0, 0}, "P/P DSK2 Edge Fill Color1", 0x00},
    {240, {78, 0, 0}, "P/P DSK2 Edge Fill Color2", 0x00},
    {240, {79, 0, 0}, "P/P DSK3 Fill Color1", 0x00},
    {240, {80, 0, 0}, "P/P DSK3 Fill Color2", 0x00},
    {240, {81, 0, 0}, "P/P DSK3 Edge Fill Color1", 0x10},
    {240, {82, 0, 0}, "P/P DSK3 Edge Fill Color2", 0x10},
    {240, {83, 0, 0}, "P/P DSK4 Fill Color1", 0x00},
    {240, {84, 0, 0}, "P/P DSK4 Fill Color2", 0x00},
    {240, {85, 0, 0}, "P/P DSK4 Edge Fill Color1", 0x10},
    {240, {86, 0, 0}, "P/P DSK4 Edge Fill Color2", 0x10},
    {240, {87, 0, 0}, "P/P Preset Color Mix", 0x00},
    {240, {88, 0, 0}, "P/P DSK1 Zabton", 0x00},
    {240, {89, 0, 0}, "P/P DSK2 Zabton", 0x00},
    {240, {90, 0, 0}, "P/P DSK3 Zabton", 0x10},
    {240, {91, 0, 0}, "P/P DSK4 Zabton", 0x10},
    {240, {92, 0, 0}, "FM1 Color", 0x41},
    {240, {93, 0, 0}, "FM2 Color", 0x41},
    {240, {96, 0, 0}, "Color Bkgd1 Color1", 0x00},
    {240, {97, 0, 0}, "Color Bkgd1 Color2", 0x00},
    {240, {98, 0, 0}, "Color Bkgd2 Color1", 0x10},
    {240, {99, 0, 0}, "Color Bkgd2 Color2", 0x10},
    {240, {100, 0, 0}, "FXU Ch1 Bkgd", 0x00},
    {240, {101, 0, 0}, "FXU Ch1 Border", 0x00},
    {240, {102, 0, 0}, "FXU Ch1 Sepia", 0x00},
    {240, {103, 0, 0}, "FXU Ch1 Light", 0x00},
    {240, {104, 0, 0}, "FXU Ch1 Shade", 0x00},
    {240, {105, 0, 0}, "FXU Ch1 Drop Shadow", 0x00},
    {240, {106, 0, 0}, "FXU Ch1 Trail", 0x00},
    {240, {107, 0, 0}, "FXU Ch2 Bkgd", 0x00},
    {240, {108, 0, 0}, "FXU Ch2 Border", 0x00},
    {240, {109, 0, 0}, "FXU Ch2 Sepia", 0x00},
    {240, {110, 0, 0}, "FXU Ch2 Light", 0x00},
    {240, {111, 0, 0}, "FXU Ch2 Shade", 0x00},
    {240, {112, 0, 0}, "FXU Ch2 Drop Shadow", 0x00},
    {240, {113, 0, 0}, "FXU Ch2 Trail", 0x00},
    {240, {114, 0, 0}, "FXU Ch3 Bkgd", 0x14},
    {240, {115, 0, 0}, "FXU Ch3 Border", 0x14},
    {240, {116, 0, 0}, "FXU Ch3 Sepia", 0x14},
    {240, {117, 0, 0}, "FXU Ch3 Light", 0x14},
    {240, {118, 0, 0}, "FXU Ch3 Shade", 0x14},
    {240, {119, 0, 0}, "FXU Ch3 Drop Shadow", 0x14},
    {240, {120, 0, 0}, "FXU Ch3 Trail", 0x14},
    {240, {121, 0, 0}, "FXU Ch4 Bkgd", 0x14},
    {240, {122, 0, 0}, "FXU Ch4 Border", 0x14},
    {240, {123, 0, 0}, "FXU Ch4 Sepia", 0x14},
    {240, {124, 0, 0}, "FXU Ch4 Light", 0x14},
    {240, {125, 0, 0}, "FXU Ch4 Shade", 0x14},
    {240, {126, 0, 0}, "FXU Ch4 Trail", 0x14},
    {240, {127, 0, 0}, "FXU Ch5 Bkgd", 0x00},
    {240, {128, 0, 0}, "FXU Ch5 Border", 0x00},
    {240, {129, 0, 0}, "FXU Ch5 Sepia", 0x00},
    {240, {130, 0, 0}, "FXU Ch5 Light", 0x00},
    {240, {131, 0, 0}, "FXU Ch5 Shade", 0x00},
    {240, {132, 0, 0}, "FXU Ch5 Drop Shadow", 0x00},
    {240, {133, 0, 0}, "FXU Ch5 Trail", 0x00},
    {240, {134, 0, 0}, "FXU Ch6 Bkgd", 0x00},
    {240, {135, 0, 0}, "FXU Ch6 Border", 0x00},
    {240, {136, 0, 0}, "FXU Ch6 Sepia", 0x00},
    {240, {137, 0, 0}, "FXU Ch6 Light", 0x00},
    {240, {138, 0, 0}, "FXU Ch6 Shade", 0x00},
    {240, {139, 0, 0}, "FXU Ch6 Drop Shadow", 0x00},
    {240, {140, 0, 0}, "FXU Ch6 Trail", 0x00},
    {240, {141, 0, 0}, "FXU Ch7 Bkgd", 0x08},
    {240, {142, 0, 0}, "FXU Ch7 Border", 0x08},
    {240, {143, 0, 0}, "FXU Ch7 Sepia", 0x08},
    {240, {144, 0, 0}, "FXU Ch7 Light", 0x08},
    {240, {145, 0, 0}, "FXU Ch7 Shade", 0x08},
    {240, {146, 0, 0}, "FXU Ch7 Drop Shadow", 0x08},
    {240, {147, 0, 0}, "FXU Ch7 Trail", 0x08},
    {240, {148, 0, 0}, "FXU Ch8 Bkgd", 0x08},
    {240, {149, 0, 0}, "FXU Ch8 Border", 0x08},
    {240, {150, 0, 0}, "FXU Ch8 Sepia", 0x08},
    {240, {151, 0, 0}, "FXU Ch8 Light", 0x08},
    {240, {152, 0, 0}, "FXU Ch8 Shade", 0x08},
    {240, {153, 0, 0}, "FXU Ch8 Trail", 0x08},
    COPY_ENDROW,
};

namespace {
// The colour paths by the item's index: the switcher's rows 0 to 99 are the same in both
// modes; rows 100 to 153 are the effects units' colours, 27 for each channel group (units 1, 2,
// 4 and 8, each Bkgd, Border, Sepia, Light, Shade, Shadow but unit 8, Trail), which name the
// units and the shadow channels by the present mode.
const char* const kSwitcherColors[100] = {
    "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1",  // 0
    "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 2",
    "M/E-1@Key1@Type@Matte Adjust@Color 1",
    "M/E-1@Key1@Type@Matte Adjust@Color 2",
    "M/E-1@Key1@Edge@Matte Adjust@Color 1",
    "M/E-1@Key1@Edge@Matte Adjust@Color 2",
    "M/E-1@Key2@Type@Matte Adjust@Color 1",
    "M/E-1@Key2@Type@Matte Adjust@Color 2",
    "M/E-1@Key2@Edge@Matte Adjust@Color 1",
    "M/E-1@Key2@Edge@Matte Adjust@Color 2",
    "M/E-1@Key3@Type@Matte Adjust@Color 1",  // 10
    "M/E-1@Key3@Type@Matte Adjust@Color 2",
    "M/E-1@Key3@Edge@Matte Adjust@Color 1",
    "M/E-1@Key3@Edge@Matte Adjust@Color 2",
    "M/E-1@Key4@Type@Matte Adjust@Color 1",
    "M/E-1@Key4@Type@Matte Adjust@Color 2",
    "M/E-1@Key4@Edge@Matte Adjust@Color 1",
    "M/E-1@Key4@Edge@Matte Adjust@Color 2",
    "M/E-1@Misc@Transition@Transition Type@Preset Color Mix",
    "M/E-1@Key1@Edge@Zabton Adjust@Zabton Color",
    "M/E-1@Key2@Edge@Zabton Adjust@Zabton Color",  // 20
    "M/E-1@Key3@Edge@Zabton Adjust@Zabton Color",
    "M/E-1@Key4@Edge@Zabton Adjust@Zabton Color",
    "M/E-2@Wipe@Edge/Direction@Matte Adjust@Color 1",
    "M/E-2@Wipe@Edge/Direction@Matte Adjust@Color 2",
    "M/E-2@Key1@Type@Matte Adjust@Color 1",
    "M/E-2@Key1@Type@Matte Adjust@Color 2",
    "M/E-2@Key1@Edge@Matte Adjust@Color 1",
    "M/E-2@Key1@Edge@Matte Adjust@Color 2",
    "M/E-2@Key2@Type@Matte Adjust@Color 1",
    "M/E-2@Key2@Type@Matte Adjust@Color 2",  // 30
    "M/E-2@Key2@Edge@Matte Adjust@Color 1",
    "M/E-2@Key2@Edge@Matte Adjust@Color 2",
    "M/E-2@Key3@Type@Matte Adjust@Color 1",
    "M/E-2@Key3@Type@Matte Adjust@Color 2",
    "M/E-2@Key3@Edge@Matte Adjust@Color 1",
    "M/E-2@Key3@Edge@Matte Adjust@Color 2",
    "M/E-2@Key4@Type@Matte Adjust@Color 1",
    "M/E-2@Key4@Type@Matte Adjust@Color 2",
    "M/E-2@Key4@Edge@Matte Adjust@Color 1",
    "M/E-2@Key4@Edge@Matte Adjust@Color 2",  // 40
    "M/E-2@Misc@Transition@Transition Type@Preset Color Mix",
    "M/E-2@Key1@Edge@Zabton Adjust@Zabton Color",
    "M/E-2@Key2@Edge@Zabton Adjust@Zabton Color",
    "M/E-2@Key3@Edge@Zabton Adjust@Zabton Color",
    "M/E-2@Key4@Edge@Zabton Adjust@Zabton Color",
    "M/E-3@Wipe@Edge/Direction@Matte Adjust@Color 1",
    "M/E-3@Wipe@Edge/Direction@Matte Adjust@Color 2",
    "M/E-3@Key1@Type@Matte Adjust@Color 1",
    "M/E-3@Key1@Type@Matte Adjust@Color 2",
    "M/E-3@Key1@Edge@Matte Adjust@Color 1",  // 50
    "M/E-3@Key1@Edge@Matte Adjust@Color 2",
    "M/E-3@Key2@Type@Matte Adjust@Color 1",
    "M/E-3@Key2@Type@Matte Adjust@Color 2",
    "M/E-3@Key2@Edge@Matte Adjust@Color 1",
    "M/E-3@Key2@Edge@Matte Adjust@Color 2",
    "M/E-3@Key3@Type@Matte Adjust@Color 1",
    "M/E-3@Key3@Type@Matte Adjust@Color 2",
    "M/E-3@Key3@Edge@Matte Adjust@Color 1",
    "M/E-3@Key3@Edge@Matte Adjust@Color 2",
    "M/E-3@Key4@Type@Matte Adjust@Color 1",  // 60
    "M/E-3@Key4@Type@Matte Adjust@Color 2",
    "M/E-3@Key4@Edge@Matte Adjust@Color 1",
    "M/E-3@Key4@Edge@Matte Adjust@Color 2",
    "M/E-3@Misc@Transition@Transition Type@Preset Color Mix",
    "M/E-3@Key1@Edge@Zabton Adjust@Zabton Color",
    "M/E-3@Key2@Edge@Zabton Adjust@Zabton Color",
    "M/E-3@Key3@Edge@Zabton Adjust@Zabton Color",
    "M/E-3@Key4@Edge@Zabton Adjust@Zabton Color",
    "P/P@Wipe@Edge/Direction@Matte Adjust@Color 1",
    "P/P@Wipe@Edge/Direction@Matte Adjust@Color 2",  // 70
    "P/P@Key1@Type@Matte Adjust@Color 1",
    "P/P@Key1@Type@Matte Adjust@Color 2",
    "P/P@Key1@Edge@Matte Adjust@Color 1",
    "P/P@Key1@Edge@Matte Adjust@Color 2",
    "P/P@Key2@Type@Matte Adjust@Color 1",
    "P/P@Key2@Type@Matte Adjust@Color 2",
    "P/P@Key2@Edge@Matte Adjust@Color 1",
    "P/P@Key2@Edge@Matte Adjust@Color 2",
    "P/P@Key3@Type@Matte Adjust@Color 1",
    "P/P@Key3@Type@Matte Adjust@Color 2",  // 80
    "P/P@Key3@Edge@Matte Adjust@Color 1",
    "P/P@Key3@Edge@Matte Adjust@Color 2",
    "P/P@Key4@Type@Matte Adjust@Color 1",
    "P/P@Key4@Type@Matte Adjust@Color 2",
    "P/P@Key4@Edge@Matte Adjust@Color 1",
    "P/P@Key4@Edge@Matte Adjust@Color 2",
    "P/P@Misc@Transition@Transition Type@Preset Color Mix",
    "P/P@Key1@Edge@Zabton Adjust@Zabton Color",
    "P/P@Key2@Edge@Zabton Adjust@Zabton Color",
    "P/P@Key3@Edge@Zabton Adjust@Zabton Color",  // 90
    "P/P@Key4@Edge@Zabton Adjust@Zabton Color",
    "Frame Mem@Edit@Composite@Frgd Color@PROC1",
    "Frame Mem@Edit@Composite@Frgd Color@PROC2",
    nullptr,
    nullptr,
    "Color Bkgd@Color Bkgd1@Color 1",
    "Color Bkgd@Color Bkgd1@Color 2",
    "Color Bkgd@Color Bkgd2@Color 1",
    "Color Bkgd@Color Bkgd2@Color 2",
};

// 154 - 100 = 54 paths: two channel groups of 27, where 27 is four units times seven items less
// the shadow that unit 8 does not have.
constexpr int kFxuColors = COLOR_PATHS - 100;

// How one mode names the two channel groups' units and the shadow channels of units 1, 2, 4.
struct FxuColorNames {
    // The first part of an effects path, by channel group: index 0 for channels 1 to 4, index 1
    // for channels 5 to 8.
    const char* group[2];
    // By group, then by position of the unit in {1, 2, 4}. There is no fourth entry, so the
    // constructor must not read this for unit 8.
    const char* shadow[2][3];
};
// With these names index 100 becomes "5@FXU@1@Input/Output@Bkgd@Bkgd" and index 127, the same item
// of the second group, "10@FXU@1@Input/Output@Bkgd@Bkgd".
const FxuColorNames kSingleProcNames = {
    {"5", "10"},
    {{"Ch1-Ch4@Shadow@Ch1", "Ch1-Ch4@Shadow@Ch2", "Ch1-Ch4@Shadow@Ch3"},
     {"Ch5-Ch8@Shadow@Ch1", "Ch5-Ch8@Shadow@Ch2", "Ch5-Ch8@Shadow@Ch3"}},
};
// The third shadow of a group moves to its second channel pair here: "Ch3-Ch4@Shadow@Ch1" where
// the single-processor names have "Ch1-Ch4@Shadow@Ch3".
const FxuColorNames kDualProcNames = {
    {"1", "2"},
    {{"Ch1-Ch2@Shadow@Ch1", "Ch1-Ch2@Shadow@Ch2", "Ch3-Ch4@Shadow@Ch1"},
     {"Ch5-Ch6@Shadow@Ch1", "Ch5-Ch6@Shadow@Ch2", "Ch7-Ch8@Shadow@Ch1"}},
};

// One mode's table of colour paths, indexed by the item.
struct ColorCmdTable {
    // Owns the text of the built paths. The entries of path from 100 on point into these strings,
    // so they must not change after construction.
    std::string fxu[kFxuColors];
    // Entries 94 and 95 are null, taken over from kSwitcherColors; whoever reads an entry has to
    // allow for that.
    const char* path[COLOR_PATHS];
    // Fills fxu in the order of the CopyColor indices: group, then unit, then item. That order is
    // the only link between a row's index and its path, so a change in one needs the same change
    // in the other.
    explicit ColorCmdTable(const FxuColorNames& names)
    {
        // The null entry holds the place of the drop shadow, whose path lies under "Global Effect"
        // and not below a unit, and so is put together differently.
        static const char* const kItems[7] = {"Input/Output@Bkgd@Bkgd", "Edge@Border/Crop@Border Color",
                                              "Video Modify@Color Modify@Sepia Color",
                                              "Light/Trail@Lighting@Light Color",
                                              "Light/Trail@Lighting@Shade Color", nullptr,
                                              "Light/Trail@Trail@Trail Source@Flat Color"};
        static const int kUnits[4] = {1, 2, 4, 8};
        // Counts the stored paths and not the loop steps. Unit 8 stores nothing at the shadow
        // step, so its Trail follows its Shade directly: in the first group unit 8 takes 21 to 26,
        // which are the indices 121 to 126 of "FXU Ch4".
        int n = 0;
        for (int g = 0; g < 2; ++g)
            for (int u = 0; u < 4; ++u)
                for (const char* item : kItems) {
                    // An item with a text lies below its unit. The null item of units 1, 2 and 4
                    // takes the shadow name instead: with the single-processor names fxu[5] is
                    // "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color", the path of
                    // index 105.
                    if (item)
                        fxu[n++] = std::string(names.group[g]) + "@FXU@" + std::to_string(kUnits[u]) + "@" + item;
                    else if (u < 3)
                        fxu[n++] = std::string("Global Effect@") + names.shadow[g][u] + " Shadow Source@Flat Color";
                }
        for (int i = 0; i < 100; ++i)
            path[i] = kSwitcherColors[i];
        // Done after the loops above, when the strings have their final text: assigning to a
        // string later could leave the pointer from c_str() dangling.
        for (int i = 0; i < kFxuColors; ++i)
            path[100 + i] = fxu[i].c_str();
    }
    // A copy would take over the pointers in path, which would still refer to the strings of the
    // source object.
    ColorCmdTable(const ColorCmdTable&) = delete;
    ColorCmdTable& operator=(const ColorCmdTable&) = delete;
};
// Both tables are built at start-up, and pathOf picks one at the time of the call. A path it has
// returned therefore stays valid when the mode changes afterwards.
const ColorCmdTable CopyColorCmd(kSingleProcNames);
const ColorCmdTable CopyColorCmd_DualProc(kDualProcNames);

const int kModule = 31;
// The position here is the index of a value throughout the page: in value, in undo and as the bit
// number in known. valueIndex tells the names apart by their first letter, so these must stay
// different and in this order.
const char* const kValueNames[3] = {"Luminance", "Saturation", "Hue"};

// One side of the page: the item's colour path, the page's copy of its values, which of them
// have arrived, and what the last action changed there.
struct ColorSide {
    // Points into a path table and is not owned. Null while the side has no colour path; subscribe
    // and put then send nothing.
    const char* cmd = nullptr;
    // The zeros mean nothing until the matching bits of known are set.
    double value[3] = {0, 0, 0};
    int known = 0;  // bit v: value v arrived since the side was chosen
    // Doubles as the flag that this side can be undone. While set it equals cmd, because choose
    // and color_create clear it whenever the side gets another path.
    const char* undoCmd = nullptr;
    // The values that the next Undo writes to undoCmd, in the order of kValueNames.
    double undo[3] = {0, 0, 0};
};
ColorSide g_side[2];  // A, B

// 7 is 1 + 2 + 4, the bits of luminance, saturation and hue together.
bool complete(const ColorSide& s) { return s.known == 7; }

// The colour path of a row, from the table of the present dual-link mode.
const char* pathOf(int row)
{
    // Row numbers have a meaning only for the table that Copy points at now. While another page's
    // table is current there, no row yields a colour path.
    if (row < 0 || row >= CopyMax || Copy != CopyColor)
        return nullptr;
    const int index = Copy[row].address[0];
    if (index >= COLOR_PATHS)
        return nullptr;
    // The mode is asked at the time of the call, so the same row can give another path later. The
    // sides therefore keep the pointer they subscribed with, and do not work it out again to
    // unsubscribe.
    return (isDualProc_DualLink() ? CopyColorCmd_DualProc : CopyColorCmd).path[index];
}


// Sends one command per value, for example "add Color Bkgd@Color Bkgd1@Color 1@Luminance", then
// the same for Saturation and Hue. "remove" must get the same path that "add" got.
void subscribe(const char* verb, const char* path)
{
    if (!path)
        return;
    for (const char* v : kValueNames)
        Net_SendCommandFormat("%s %s@%s", verb, path, v);
}

// Writes all three values of one colour with two decimals: a luminance of 12.5 goes out as "put
// <path>@Luminance#12.50". The reference to an array of three makes the compiler refuse an array
// of another size.
void put(const char* path, const double (&v)[3])
{
    if (!path)
        return;
    for (int i = 0; i < 3; ++i)
        Net_SendCommandFormat("put %s@%s#%.2f", path, kValueNames[i], v[i]);
}

// This page's Undo follows the undo paths of its two sides and not the shared Undo variable, which
// belongs to the pages where the switcher does the undoing.
void color_buttons() { BT_SetDisable(54, !(g_side[0].undoCmd || g_side[1].undoCmd)); }

// A new row on one side: the old path given up, the new one followed; the side's undo goes.
void choose(int side, int row)
{
    // The two sides may name the same colour, and then share one set of subscriptions. The
    // comparisons with the other side below make sure that the set is added once and not removed
    // while the other side still needs it.
    ColorSide& me = g_side[side];
    const ColorSide& other = g_side[1 - side];
    const char* path = pathOf(row);
    if (!SameText(me.cmd, other.cmd))
        subscribe("remove", me.cmd);
    // Set after the remove above, which still needs the old path, and before the values of the new
    // path can come in, since color_tally compares incoming paths with cmd.
    me.cmd = path;
    // The old values stay in value, but with no bit set they no longer count as arrived, so Copy
    // and Swap wait for those of the new row.
    me.known = 0;
    if (SameText(path, other.cmd)) {
        // One set of subscriptions serves both sides: the other side's values are this item's.
        memcpy(me.value, other.value, sizeof me.value);
        // The bits are taken over together with the values. If just two of the other side's values
        // have arrived, this side waits for the third as well, and the same tally completes both.
        me.known = other.known;
    } else {
        subscribe("add", path);
    }
    // The other side's undo is left alone: after a Swap, a new row on A still lets Undo restore B.
    me.undoCmd = nullptr;
    color_buttons();
}

// "L", "S" or "H" of the value below the side's path; -1 when the path is not the side's.
int valueIndex(const ColorSide& s, const char* path)
{
    if (!s.cmd)
        return -1;
    const size_t n = strlen(s.cmd);
    // The '@' after the prefix is needed so that a path ending in "Color 1" does not also match
    // one ending in "Color 10". Reading path[n] stays inside the string, because the first n
    // characters have just been found equal.
    if (strncmp(path, s.cmd, n) != 0 || path[n] != '@')
        return -1;
    switch (path[n + 1]) {
    case 'L': return 0;
    case 'S': return 1;
    case 'H': return 2;
    default: return 3;  // the side's, but no value of ours
    }
}

void color_tally(const char* path, const char* text)
{
    // Both sides are asked, since one tally serves both when they show the same colour.
    const int ia = valueIndex(g_side[0], path), ib = valueIndex(g_side[1], path);
    if (ia < 0 && ib < 0)
        return;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const double v = strtod(text, &end);
    // The text must be one finite number from start to end. An empty text, "12.5%", "nan" and a
    // number out of range are dropped, and the side keeps its earlier value and bits.
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
        Log_Output(3, kModule, "Copy/Swap Color: value [%s] of [%s] dropped", text, path);
        return;
    }
    for (int s = 0; s < 2; ++s) {
        const int i = s == 0 ? ia : ib;
        // Passes over a side the path does not belong to (-1) and a name that is none of the three
        // values (3), which would write outside value.
        if (i < 0 || i > 2)
            continue;
        g_side[s].value[i] = v;
        // The bits gather in any order: hue first gives 4, luminance then 5, saturation then 7,
        // and complete() holds. A repeated value sets the same bit again.
        g_side[s].known |= 1 << i;
    }
}

void color_copy_sel()
{
    ColorSide &a = g_side[0], &b = g_side[1];
    // The page keeps one step of undo: each press of Copy gives up the one before, also when the
    // test below lets nothing be written.
    a.undoCmd = b.undoCmd = nullptr;
    // Until all three values of A have arrived there is nothing sound to write.
    if (complete(a) && b.cmd) {
        memcpy(b.undo, b.value, sizeof b.undo);
        b.undoCmd = b.cmd;
        put(b.cmd, a.value);
        // B's own copy is brought up to date at once, without waiting for the switcher's tally, so
        // that a Copy, Swap or Undo pressed right after it works with the new values.
        memcpy(b.value, a.value, sizeof b.value);
        b.known = a.known;
    }
    color_buttons();
}

void color_swap_sel()
{
    ColorSide &a = g_side[0], &b = g_side[1];
    a.undoCmd = b.undoCmd = nullptr;
    // An exchange needs both sides' values: one side alone would be a copy.
    if (complete(a) && complete(b) && a.cmd && b.cmd) {
        // B's old values are saved first because they are used twice: as B's undo and as the
        // values written to A below. With A at 10/20/30 and B at 40/50/60, B is sent 10/20/30 and
        // A 40/50/60.
        memcpy(b.undo, b.value, sizeof b.undo);
        b.undoCmd = b.cmd;
        put(b.cmd, a.value);
        // Has to come before the exchange below, which overwrites a.value.
        memcpy(a.undo, a.value, sizeof a.undo);
        a.undoCmd = a.cmd;
        put(a.cmd, b.undo);
        // Exchanges the page's own copies to match what was sent. In the example A now holds
        // 40/50/60 with 10/20/30 as its undo, and B the reverse.
        double t[3];
        memcpy(t, a.value, sizeof t);
        memcpy(a.value, b.value, sizeof t);
        memcpy(b.value, t, sizeof t);
    }
    color_buttons();
}

void color_undo_sel()
{
    for (ColorSide& s : g_side) {
        // After a Copy just B has an undo path, so A is passed over here; after a Swap both sides
        // are written back.
        if (!s.undoCmd)
            continue;
        // undoCmd stays set, so the button remains enabled and the next press goes the other way.
        // If B went from 40 to 10 by a Copy, the first Undo sends 40.00 and the second 10.00.
        put(s.undoCmd, s.undo);
        // Exchanged, so that a second Undo writes the values back again.
        for (int i = 0; i < 3; ++i) {
            const double t = s.undo[i];
            s.undo[i] = s.value[i];
            s.value[i] = t;
        }
    }
    color_buttons();
}

// Opens the page (on set, returns 0) or closes it (returns 1). What is subscribed while the page
// is open is removed on closing, by the paths kept in the sides.
int color_create(int on)
{
    ColorSide &a = g_side[0], &b = g_side[1];
    if (!on) {
        subscribe("remove", a.cmd);
        // With the same colour on both sides there is one set of subscriptions, already removed by
        // the line above.
        if (!SameText(b.cmd, a.cmd))
            subscribe("remove", b.cmd);
        a = ColorSide();
        b = ColorSide();
        return 1;
    }
    // Starts with no values and no undo, so nothing from an earlier visit can be written by Copy
    // or Undo.
    a = ColorSide();
    b = ColorSide();
    // Must run before pathOf: it points Copy at CopyColor, sets CopyMax and brings SelectA and
    // SelectB into the range of this table.
    create_list_with_basename(CopyColor);
    copyswap_grayout();
    a.cmd = pathOf(SelectA);
    subscribe("add", a.cmd);
    b.cmd = pathOf(SelectB);
    // Equal paths are subscribed once; color_tally then fills both sides from the same tallies.
    if (!SameText(b.cmd, a.cmd))
        subscribe("add", b.cmd);
    color_buttons();
    copy_draw_arrow();
    return 0;
}

// Takes values from the switcher, the three buttons, and row changes from lists and knobs. The
// buttons are handled here and not by copy_buttonsel, which would send the switcher's own
// Copy/Swap commands.
int color_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx) {
        color_tally((const char*)ax, (const char*)bx);
    } else if (type == LMSG_BTNSEL && ax) {
        if (IsPath(ax, "LOCAL@Copy/Swap@Copy"))
            color_copy_sel();
        else if (IsPath(ax, "LOCAL@Copy/Swap@Swap"))
            color_swap_sel();
        else if (IsPath(ax, "LOCAL@Copy/Swap@Undo"))
            color_undo_sel();
    } else if (const int side = copy_select(type, ax, bx, true)) {
        // For this table it comes down to copyswap_grayout, which enables or disables Copy and
        // Swap for the new pair of rows.
        copy_subrow_check();
        // copy_select has already stored the new row in SelectA or SelectB and returns side 1 or
        // 2, while g_side counts from 0.
        choose(side - 1, side == 1 ? SelectA : SelectB);
    }
    return 0;
}
}  // namespace

ProcDef pc_copy_color = {color_proc, color_create};
