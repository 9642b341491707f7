#pragma once
// Table rows of the FXU wipe editor's pages (key transition FXU Wipe Adjust and FXU Wipe
// Modify): the Remove From Begin buttons and the edge knob set.
#include "widgets/rows.h"

// The six Remove From Begin buttons, ids 17 to 22 of the grid, then the end mark.
#define FXUEDIT_REMOVE_FROM_BEGIN_BUTTONS                                                                              \
    {                                                                                                                  \
        BT_BUTTON(17, "Cut", "Crop Transition", BTT_SELECT, BT_GRID(17), "LOCAL@Crop Trans#Cut"),                      \
            BT_BUTTON(18, "Last 5%", "Crop Transition", BTT_SELECT, BT_GRID(18), "LOCAL@Crop Trans#Last 5p"),          \
            BT_BUTTON(19, "Linear", "Crop Transition", BTT_SELECT, BT_GRID(19), "LOCAL@Crop Trans#Linear"),            \
            BT_BUTTON(20, "Last 30%", "Release Transition", BTT_SELECT, BT_GRID(20),                                   \
                      "LOCAL@Crop After Trans#Last 30p"),                                                              \
            BT_BUTTON(21, "Last 5%", "Release Transition", BTT_SELECT, BT_GRID(21), "LOCAL@Crop After Trans#Last 5p"), \
            BT_BUTTON(22, "Off", "Release Transition", BTT_SELECT, BT_GRID(22), "LOCAL@Crop After Trans#Off"), BT_END, \
    }

// The edge knobs on the panel's common knobs: Width, the rows given (Inner Soft), then the edge
// colour, and the end mark.
#define FXUEDIT_EDGE_KNOBS(...)                                                                      \
    {                                                                                                \
        NB_ROW(0x01, "Width", NBF_2DEC, 0, 100, "LOCAL@Panel@Common@Knob0", 10),                     \
            __VA_ARGS__ NB_HSL_ROWS_AT(0x03, "LOCAL@Panel@Common@Knob2", "LOCAL@Panel@Common@Knob3", \
                                       "LOCAL@Panel@Common@Knob4", 10),                              \
            NB_END                                                                                   \
    }
