#pragma once
// Engineering Setup > Panel > Operation (0x73260000) with its sub-pages: Effect Mode
// (0x73260002), Work Pad Mode (0x73260003), Custom Button (0x73260004) and its two panel-model
// pages (0x73260007, 0x73260008), Sensitivity (0x73260005) with Search Dial (0x73260010), Macro
// (0x73260006) and Button Tally (0x73260009).
//
// The setting pages show the daemon's values in a two-column list, one text buffer a row that
// lives as long as the program; their buttons put the values, either by themselves ("~" paths)
// or through the page ("LOCAL@" paths, lit by a dummy tally of the value that came back).
// Button Tally alone holds a selection, sent with Execute.
#include "base/page.h"

enum {
    OPERATION_PAGE = 0x73260000,
    OPERATION_EFFECTMODE_PAGE = 0x73260002,
    OPERATION_WORKPAD_PAGE = 0x73260003,
    OPERATION_CUSTOMBUTTON_PAGE = 0x73260004,
    OPERATION_SENSITIVITY_PAGE = 0x73260005,
    OPERATION_MACRO_PAGE = 0x73260006,
    OPERATION_WBT9444_PAGE = 0x73260007,
    OPERATION_WBT3444_PAGE = 0x73260008,
    OPERATION_BUTTONTALLY_PAGE = 0x73260009,
    OPERATION_SEARCHDIAL_PAGE = 0x73260010,
};

// Next Trans All of the Custom Button page: the six items and their last reported flags.
extern const char* const CustomButtonNextTransAllStr[6];
extern int32_t CustomButtonNextTransAll[6];
// The Next Trans All text: the names whose flag is set, joined by ",  " (at most 63
// characters).
const char* CustomButton_NextTransAllText();

// Button Tally, shared by the Operation and the Button Tally page.
extern const char* const tall_key_word[2];  // "Independ", "System"
extern char Tly_ButtonTally[12];
extern char system_tallytype[3];
extern char sel_Tly_ButtonTally[12];
extern char sel_system_tallytype[3];

// Effect Mode: the regions (null-ended), the rewind-and-first-key-frame bits (0 DDR/VTR,
// 1 MACRO, 2 P-Bus, 3 GPI) and the default key-frame duration in frames.
extern const char* const EffectModeRegion[18];
extern int rewind1stkf_status;
extern int kfduration;
// The result of the Duration window: a text beginning "T" is an offset to kfduration (the sum
// held to 0 .. one minute less a frame), any other the new duration; put for every region.
void EffectMode_DurationEntered(const char* text);

extern const PageRecord PageRows_PnlOperation[];
