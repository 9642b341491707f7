/*
 * Builds a small menu area in memory for page tests. The rows from rows() point at the static tab
 * tables of vf_test() and hf_test(), so the FRAME_PAGE rows share their tabs and differ in titles
 * and in which tab ids are lit. A setup page without tabs closes the set.
 */
#pragma once
// A test menu area laid out as every area file of gui/pages is: its tab tables and its page
// rows, each page with the frame, the left and bottom tabs and the recording page procedure.
#include <vector>

#include "widgets/ba.h"
#include "widgets/rows.h"
#include "widget_fixture.h"

namespace framepages {

inline VFDef* vf_test()
{
    // There is no id 4, so a touch between Key3 and Wipe must find no tab. The table is static
    // because the page rows keep its address after this call.
    static VFDef t[] = {
        VF_ROW(1, "Key1", 0x11110000, nullptr),
        VF_ROW(2, "Key2", 0x11210000, "M/E-1@Key2@Active#true"),
        VF_ROW(3, "Key3", 0x11310000, nullptr),
        VF_ROW(5, "Wipe", 0x11510000, nullptr),
        VF_END,
    };
    return t;
}

inline HFDef* hf_test()
{
    // Each call must give the same address, since a configuration rule names this table by it.
    static HFDef t[] = {
        HF_ROW(1, "Type", 0x11110000, "~2@Type@Key Type#Chroma", "~2@Type@Key Type#Linear"),
        HF_ROW(2, "Edge", 0x11120000, "~2@Edge@Edge Type#Border"),
        HF_ROW(3, "Main\nMask", 0x11130000, "~2@Type@Key Type#Chroma"),
        HF_ROW(6, "Sub\nModify", 0x11160000),
        HF_END,
    };
    return t;
}

// vf and hf are the ids of the lit left and bottom tabs. The object list must close with the zero
// entry.
#define FRAME_PAGE(id, arg, vf, hf, ...)                                                        \
    PageRecord                                                                                  \
    {                                                                                           \
        id, {__VA_ARGS__},                                                                      \
            {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_test(), vf}, {OBJ_HF, hf_test(), hf},         \
             {OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}},                                  \
            0                                                                                   \
    }

inline std::vector<PageRecord> rows()
{
    return {
        FRAME_PAGE(0x11110000, 0, 1, 1, "M/E-1", "Key1", "Type"),
        FRAME_PAGE(0x11120000, 0, 1, 2, "M/E-1", "Key1", "Edge"),
        FRAME_PAGE(0x11130000, 0, 1, 3, "M/E-1", "Key1", "Main Mask"),
        FRAME_PAGE(0x11210000, 0, 2, 1, "M/E-1", "Key2", "Type"),
        FRAME_PAGE(0x11220000, 0, 2, 2, "M/E-1", "Key2", "Edge"),
        PageRecord{0x73110000,
                   {"Engineering Setup", "System", "Network"},
                   {{OBJ_BA, &base_main, 0}, {OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}},
                   0},
    };
}
#undef FRAME_PAGE

}  // namespace framepages
