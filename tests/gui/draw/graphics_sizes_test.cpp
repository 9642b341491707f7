// The size of every generated page graphic against the place the pages draw it in: knob
// places, buttons, tabs, pads, panes and status pane pictures each leave one size, and an
// image of another size runs over its neighbours or leaves a gap in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Holds two lists of image names against each other and the image files against fixed sizes. The
// names the loader uses come from draw/graphics_list.h, whose entries the two macros cut down to
// the file name; kPlaces gives the same names grouped by the size their place needs. One test
// matches the two sets of names, the next reads width and height from each placed PNG and wants
// them exact, and the last holds a sample of wipe icons to an upper limit. Nothing is decoded or
// drawn, and the tests change no shared state, so they can run in any order.
const char* const kLoaded[] = {
#define GRAPHIC(surface, file) file,
#define GRAPHIC_AT(array, index, file) file,
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT
};

// One required size and the images that must have it. Two entries may share a size, as the two of
// 84 x 65 do, because an entry stands for a place on the page; an image name, however, may stand
// in one entry only, and once.
struct Place {
    // Exact size in pixels, not a limit: an image one pixel smaller fails just as one too large
    // does.
    int w, h;
    // Plain text that goes into the failure message. The coordinates in it are not parsed, so
    // changing them does not change what is tested; w and h must be changed by hand with them.
    const char* where;  // the place the pages draw these images at
    // File names without folder or ".png", spelled as in draw/graphics_list.h, since the first
    // test matches them as text and the second builds the path from them.
    std::vector<const char*> names;
};

// An image added to draw/graphics_list.h needs its name here as well, and one taken out there must
// go here too. Ranges such as "x 89-373" include both ends: the title bar is 373 - 89 + 1 = 285
// wide and, with y 6-63, 63 - 6 + 1 = 58 high. Where an entry gives x2 = x1 + 84 instead, the 84
// is already the width. Some images are smaller than the area named, as the 52-pixel Back image in
// (374, 6)-(440, 63), which is 67 wide: 389 - 374 = 15 pixels stay free on its left.
const Place kPlaces[] = {
    {86, 58, "page button at (3, 6), touch x 3-88, y 6-63",
     {"PG_off2", "PG_on2"}},
    {285, 58, "title bar at (89, 6), x 89-373, y 6-63",
     {"TIT_off2", "TIT_on2", "TIT_sub_off", "TIT_sub_on"}},
    {210, 58, "short title bar beside Main/Sub, x 89-298",
     {"TIT_off_short_l2", "TIT_on_short_l2", "TIT_sub_off_short_l", "TIT_sub_on_short_l"}},
    {72, 58, "Main/Sub at (299, 6), x 299-370",
     {"TIT_off_short_r", "TIT_on_short_r"}},
    {52, 58, "Back image at (389, 6) in (374, 6)-(440, 63); Fwd the same at (446, 6)",
     {"BACK_off", "BACK_on", "BACK_dis", "NEXT_off", "NEXT_on", "NEXT_dis"}},
    {290, 58, "top-right area (508, 6)-(797, 63)",
     {"KF_off2", "KF_on2"}},
    {64, 58, "menu macro key at (508, 6), touch x 513-571, before the status at 572",
     {"KF_off_short_l", "KF_on_short_l"}},
    {226, 58, "menu macro status at (572, 6), filled to (797, 63)",
     {"KF_off_short_r", "KF_on_short_r"}},
    {81, 53, "Prev at (710, 547), update (710, 547)-(790, 599); the macro insert button takes its place",
     {"PRV_off", "PRV_on", "MMCR_AutoIns_off", "MMCR_AutoIns_on", "MMCR_Ins_off", "MMCR_Ins_on"}},
    {84, 65, "bottom-left button at (4, 531), update (4, 531)-(87, 595)",
     {"NBA_off", "NBA_on", "NBA_on_rev", "NBA_off_rev"}},
    {22, 17, "lock in the bottom-left button at (35, 555), centred; beside its text at (55, 565); 18 above a router button",
     {"lock_on_button_bk", "lock_on_button", "lock_off_button_rev"}},
    {86, 65, "bottom tab columns of 86 from x 100, y 531 to 595",
     {"HFM_off", "HFM_on", "HF_blank", "HF_off", "HF_on"}},
    {86, 40, "small bottom tabs at y 556 to 595 in the 86-pixel columns",
     {"HFS_blank", "HFS_off", "HFS_on"}},
    {91, 65, "left tabs x 3 to 93, 65-pixel rows from y 73 (touch box to 527)",
     {"VFM_off", "VFM_on", "VF_blank", "VF_off", "VF_on"}},
    {94, 80, "knob place (706, Y)-(799, Y + 79), places 82 apart",
     {"NB_blank", "NB_off", "NB_on"}},
    {94, 52, "knob column title at (706, 73) above the first place at 127",
     {"NBS_blank", "NBS_off", "NBS_on"}},
    {84, 65, "button rectangle of 84 x 65 (x2 = x1 + 84, y2 = y1 + 65); pair button update (x - 1, y - 1)-(x + 84, y + 66)",
     {"EXE_dis", "EXE_p0o0", "EXE_p0o1", "EXE_p1o0", "EXE_p1o1", "JMP_dis", "JMP_p0", "JMP_p1",
      "JMP_10_dis", "JMP_10_p0", "JMP_10_p1", "JMP_Key_dis", "JMP_Key_p0", "JMP_Key_p1",
      "TGA_o0_dis", "TGA_o1_dis", "TGA_p0o0a0",
      "TGA_p0o0a1", "TGA_p0o1a0", "TGA_p0o1a1", "TGA_p1o0a0", "TGA_p1o0a1", "TGA_p1o1a0",
      "TGA_p1o1a1", "TGL_o0_dis", "TGL_o1_dis", "TGL_o2_dis", "TGL_p0o0", "TGL_p0o1", "TGL_p0o2",
      "TGL_p1o0", "TGL_p1o1", "TGL_p1o2", "TRR_p0o0", "TRR_p0o1", "TRR_p1o0", "TRR_p1o1",
      "TRL_p0o0", "TRL_p0o1", "TRL_p1o0", "TRL_p1o1", "JMP_Pop_dis", "JMP_Pop_p0", "JMP_Pop_p1",
      "OKINI_1_p0", "OKINI_1_p1", "OKINI_2_p0", "OKINI_2_p1", "OKINI_3_p0", "OKINI_3_p1",
      "OKINI_4_p0", "OKINI_4_p1", "OKINI_5_p0", "OKINI_5_p1", "OKINI_6_p0", "OKINI_6_p1",
      "OKINI_7_p0", "OKINI_7_p1", "OKINI_8_p0", "OKINI_8_p1", "OKINI_9_p0", "OKINI_9_p1"}},
    {84, 49, "find key (602, 323)-(686, 371): the 49 rows the pages give its touch area",
     {"JMP_Find_dis", "JMP_Find_p0", "JMP_Find_p1"}},
    {84, 65, "key-frame run button at (158, 285) of the 400-wide run panel, centred, above Close at 360",
     {"KEYFRAME_RUN_off", "KEYFRAME_RUN_on"}},
    {100, 45, "tab button (100, 105)-(200, 150)",
     {"TAB_p0", "TAB_p1", "TAB_dis"}},
    {89, 40, "pull-down button 89 wide (x 305, 405, ...); pull-down items 92 across and 42 down",
     {"PD_p0o0", "PD_p1o0", "PD_p0o1", "PD_p1o1", "PD_dis"}},
    {178, 40, "wide pull-down: two pull-down widths, no place of its own",
     {"PDl_p0o0", "PDl_p1o0", "PDl_p0o1", "PDl_p1o1", "PDl_dis"}},
    {16, 16, "clip button icons centred on (x1 + 42, y1 + 56): rew at x1 + 30, play 38, ff 34, stop and record 35 (stop from y1 + 49)",
     {"icon_ff"}},
    {8, 16, "clip button icons centred on (x1 + 42, y1 + 56): rew at x1 + 30, play 38, ff 34, stop and record 35 (stop from y1 + 49)",
     {"icon_play"}},
    {24, 16, "clip button icons centred on (x1 + 42, y1 + 56): rew at x1 + 30, play 38, ff 34, stop and record 35 (stop from y1 + 49)",
     {"icon_rew"}},
    {14, 14, "clip button icons centred on (x1 + 42, y1 + 56): rew at x1 + 30, play 38, ff 34, stop and record 35 (stop from y1 + 49)",
     {"icon_stop"}},
    {14, 16, "clip button icons centred on (x1 + 42, y1 + 56): rew at x1 + 30, play 38, ff 34, stop and record 35 (stop from y1 + 49)",
     {"icon_record", "icon_record2"}},
    {53, 53, "pad key: Home key x 135-187, y 107-159; pad columns 54 apart",
     {"10K_enter_off", "10K_enter_on", "10K_key_off", "10K_key_on", "10K_key_dis"}},
    {61, 53, "pad Close at (175, 10), centred over the last pad column (179 to 231), above the field at 74",
     {"10K_close_off", "10K_close_on"}},
    {161, 53, "numeric field at (17, 74) beside the TC key at 179, one key row high",
     {"10K_input"}},
    {215, 53, "hex field at (17, 74): 14 characters 13 apart from x + 19",
     {"16K_input"}},
    {53, 53, "keyboard key: 54-pixel steps, rows 60 apart",
     {"KYB_key_off", "KYB_key_on"}},
    {62, 53, "keyboard Left/Right at 654 and 717, Close at (718, 15)",
     {"KYB_arrow_off", "KYB_arrow_on", "KYB_close_off", "KYB_close_on"}},
    {66, 53, "keyboard BS at 714 up to the row end 779",
     {"KYB_back_off", "KYB_back_on"}},
    {78, 53, "keyboard Caps Lock at 11 before A at 90",
     {"KYB_caps_off", "KYB_caps_on"}},
    {89, 53, "keyboard Shift at 12 before Z at 102",
     {"KYB_shift_off", "KYB_shift_on"}},
    {96, 53, "keyboard Enter at 684 up to 779",
     {"KYB_enter_off", "KYB_enter_on"}},
    {363, 53, "keyboard Space at 170 before Clear at 534",
     {"KYB_space_off", "KYB_space_on"}},
    {480, 40, "keyboard input line at (226, 30) before Close at 718, above the first row at 91",
     {"KYB_input", "KYB_input2"}},
    {34, 36, "box scroll arrows in the gutter x 337-370, down arrow from 199 to the well's end at 235",
     {"BOX_up_on", "BOX_up_off", "BOX_down_on", "BOX_down_off"}},
    {90, 40, "box keys: OK at 155 centred in the 400-wide box, Yes 100 and No 210, below the well",
     {"BOX_key_on", "BOX_key_off"}},
    {120, 40, "wide box key: no place of its own",
     {"BOX_key_off_L"}},
    {40, 40, "box icon at (x + 15, y + 15), the title at x + 64, the well from y + 65",
     {"BOX_alert", "BOX_fatal", "BOX_info"}},
    {60, 40, "small selector: 64 across, 44 down with 15-pixel margins; OK at w/2 - 30; hold buttons x = 414 + k (W + 6) within the frame 404-684",
     {"PDs_p0o0", "PDs_p0o0_dis", "PDs_p1o0", "PDs_p0o1", "PDs_p0o1_dis", "PDs_p1o1", "PDs_p0o2",
      "PDs_p1o2", "PDs_enter_off", "PDs_enter_on"}},
    {76, 41, "popup radio choices 78 across, 43 down, 14-pixel margins",
     {"UP_sel_dis", "UP_sel_off", "UP_sel_on", "UP_sel_off_amber", "UP_sel_on_amber"}},
    {46, 40, "directory page arrows at (175, 358) and (265, 358), centred in the 486-wide pane, inside its bottom strip",
     {"pulldown_BACK_off", "pulldown_BACK_on", "pulldown_BACK_dis", "pulldown_NEXT_off",
      "pulldown_NEXT_on", "pulldown_NEXT_dis"}},
    {93, 53, "pattern selector layer and group buttons 95 across, 55 down",
     {"PSEL_off", "PSEL_on", "PSEL_push", "PSEL_dis"}},
    {62, 48, "router and folder buttons of 62 x 48",
     {"PSELm_off", "PSELm_off_an", "PSELm_an_dis", "PSELm_on", "PSELm_dis"}},
    {46, 46, "10-key region button inside its frame (x1 - 3, y1 - 16)-(x1 + 49, y1 + 49); run keys at 144 and 210 centred in the run panel",
     {"PSELs_off", "PSELs_on", "PSELs_org_off", "PSELs_org_on", "PSELs_off_an", "PSELs_off_gr"}},
    {56, 56, "Memory Recall region button, its frame to (x1 + 59, y1 + 59)",
     {"PSELs_workpad_on", "PSELs_workpad_off", "PSELs_workpad_off_an", "PSELs_workpad_off_gr",
      "PSELs_workpad_org_off", "PSELs_workpad_org_on"}},
    {75, 41, "conversion-mode tab at x 100 + 76 i, caption centred in (x + 5, y + 5)-(x + 69, y + 35)",
     {"FC_sel_dis", "FC_sel_off", "FC_sel_on", "FC_sel_off_water", "FC_sel_on_water"}},
    {97, 41, "FC input selector (600, 76)-(696, 116)",
     {"FC_input_off_sita", "FC_input_on_sita", "FC_input_off_ue", "FC_input_on_ue"}},
    {92, 89, "snapshot plate 10 left and 7 above each slot of 72 x 75 (slots 95 across, 90 down)",
     {"wipe_back"}},
    {72, 75, "Pattern No button on slot 10 (72 x 75)",
     {"wipe_pattern_sel"}},
    {48, 35, "Plural and ALL buttons (x + W - 110, sb_bottom + 5)-(x + W - 63, sb_bottom + 39)",
     {"LST_off", "LST_on"}},
    {46, 40, "scroll arrows of 46 x 40",
     {"LST_up_off", "LST_up_on", "LST_dw_off", "LST_dw_on", "SB_up_off", "SB_up_on", "SB_dw_off",
      "SB_dw_on"}},
    {16, 16, "list icons at (X + 2..10, Y + 2) in 22-pixel rows",
     {"lock_on_list", "lock_on_list_rev", "lock_off_list", "lock_off_list_rev", "lock_on_list_gry",
      "round_list", "round_list_rev"}},
    {48, 36, "key-frame path cells (140, y0 + 4)-(187, y0 + 39)",
     {"PATH_xpt_enable", "PATH_xpt_disable", "PATH_hue_off", "PATH_hue_step", "PATH_hue_cw",
      "PATH_hue_ccw", "PATH_hue_long", "PATH_hue_short", "PATH_curve_off", "PATH_curve_step",
      "PATH_curve_linear", "PATH_curve_scurve", "PATH_curve_spline"}},
    {59, 59, "path select keys: (30, 45) and (110, 45) centred in the 199 x 149 panel, columns 65 apart",
     {"PATHSEL_xpt_enable_on", "PATHSEL_xpt_disable_on", "PATHSEL_hue_off_on",
      "PATHSEL_hue_step_on", "PATHSEL_hue_cw_on", "PATHSEL_hue_ccw_on", "PATHSEL_hue_long_on",
      "PATHSEL_hue_short_on", "PATHSEL_curve_off_on", "PATHSEL_curve_step_on",
      "PATHSEL_curve_linear_on", "PATHSEL_curve_scurve_on", "PATHSEL_curve_spline_on",
      "PATHSEL_xpt_enable_off", "PATHSEL_xpt_disable_off", "PATHSEL_hue_off_off",
      "PATHSEL_hue_step_off", "PATHSEL_hue_cw_off", "PATHSEL_hue_ccw_off", "PATHSEL_hue_long_off",
      "PATHSEL_hue_short_off", "PATHSEL_curve_off_off", "PATHSEL_curve_step_off",
      "PATHSEL_curve_linear_off", "PATHSEL_curve_scurve_off", "PATHSEL_curve_spline_off"}},
    {130, 100, "frame-memory PROC pane at (110 + 132 i, y), update (x - 1, y - 1)-(x + 129, y + 99)",
     {"FM_off", "FM_on"}},
    {128, 80, "frame-memory output button area of 128 x 80",
     {"FMs_off", "FMs_on"}},
    {92, 46, "output pair select button, update (x - 1, y - 1)-(x + 93, y + 47), pairs 98 across",
     {"FMOUT_down", "FMOUT_up"}},
    {84, 62, "clip timecode button at (426 + 91 j, 201 + b) in (425 + 91 j, 192 + b)-(512 + 91 j, 263 + b), its title centred in 444-491",
     {"FMTC_down", "FMTC_up"}},
    {68, 56, "clip and still cards of 68 x 56: the file areas' card, and the 0x899A57 pair block (13, 23)-(80, 78) behind the card at (7, 19)",
     {"FMCLIP_up", "FMCLIP_down", "FMSTILL_up", "FMSTILL_down"}},
    {320, 133, "combiner base at (x1 + 40, y1 + 29) up to the text band (x1 + 40, y1 + 162)-(x1 + 359, y1 + 174)",
     {"Combiner_Base", "Combiner_Base_e"}},
    {98, 26, "trail pictures at x1 + 45 (before the combiner at x1 + 143) and x1 + 250, rows of 25",
     {"Combiner_Trail_Off", "Combiner_Trail_Post", "Combiner_Trail_Pre"}},
    {105, 26, "combiner over 1 row: x1 + 143, name centred in x1 + 151 to x1 + 240, to row y + 25",
     {"Combiner_x1"}},
    {105, 54, "combiner over 2 rows: to row y + 25 + 28",
     {"Combiner_x2"}},
    {105, 82, "combiner over 3 rows: to row y + 25 + 56",
     {"Combiner_x3"}},
    {105, 110, "combiner over 4 rows: to row y + 25 + 84",
     {"Combiner_x4"}},
    {60, 47, "status pane picture at (x1 + 20, y1 + 20), centred on the central square 26-73 x 26-61 of a 100 x 90 pane",
     {"edge_normal", "edge_border", "edge_drop_border_01", "edge_drop_border_02",
      "edge_drop_border_03", "edge_drop_border_04", "edge_drop_border_05", "edge_drop_border_06",
      "edge_drop_border_07", "edge_drop_border_08", "edge_shadow_01", "edge_shadow_02",
      "edge_shadow_03", "edge_shadow_04", "edge_outline", "edge_emboss_01", "edge_emboss_02",
      "edge_emboss_03", "edge_emboss_04", "edge_emboss_05", "edge_emboss_06", "edge_emboss_07",
      "edge_emboss_08", "edge_off_02", "edge_border_02", "edge_soft_02", "edge_soft_border_02"}},
    {30, 30, "arrows drawn between two lists",
     {"ueya", "sitaya", "hidariya", "migiya"}},
    {48, 30, "arrows drawn between two lists",
     {"ryouya"}},
    {171, 75, "large panel symbol (340, 315)-(510, 389)",
     {"wbt9k"}},
    {79, 75, "small panel symbol (375, 315)-(453, 389)",
     {"wbt3k"}},
    {64, 49, "switcher symbol (200, 300)-(263, 348)",
     {"swr"}},
    {67, 26, "effects unit and DCU symbol (290, 245)-(356, 270)",
     {"jor_dcu"}},
    {120, 80, "menu panel picture at (565, 330) under its label",
     {"menu"}},
};

// PANEL_RESOURCE_DIR has to be a string literal, as it is joined to "/graphics" by the compiler.
// Being a std::string, the result lets the tests append a name with + directly.
const std::string kGraphics = PANEL_RESOURCE_DIR "/graphics";

// Width and height from the IHDR chunk of a PNG file; false when it is no PNG.
bool pngSize(const std::string& path, int* w, int* h)
{
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width and 4 of height. PNG requires IHDR to be the first chunk, so these
    // positions are fixed and no chunk has to be searched for.
    unsigned char head[24];
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    // A file shorter than 24 bytes gives a short count and so false. The result is kept until
    // after fclose, so that the returns below need no closing of their own.
    const bool read = fread(head, 1, sizeof head, f) == sizeof head;
    fclose(f);
    // Unsigned, because 0x89 is above 127 and would be a narrowing error in a braced list where
    // char is signed.
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The read result must be tested first: after a short read part of head is uninitialised, and
    // the || keeps the comparisons from looking at it. The chunk type stands in bytes 12 to 15
    // without a terminating zero, hence the explicit length of 4.
    if (!read || std::equal(sig, sig + 8, head) == false || std::string((char*)head + 12, 4) != "IHDR")
        return false;
    // PNG stores numbers with the highest byte first. The casts come before the shifts because a
    // byte of 128 or more, promoted to int and moved up by 24, would run into the sign bit. Bytes
    // 00 00 01 1D give 1 * 256 + 29 = 285.
    auto be32 = [&](int at) {
        return (int)((uint32_t)head[at] << 24 | (uint32_t)head[at + 1] << 16 | (uint32_t)head[at + 2] << 8 | head[at + 3]);
    };
    *w = be32(16);
    *h = be32(20);
    // The two outputs are written on this path alone; after a false return the caller still has
    // the values it passed in.
    return true;
}

}  // namespace

// Compares the lists in both directions with one map: the table's names are counted in, the loaded
// names are taken out, and whatever is left over has no loader entry.
TEST(GraphicSizes, EveryLoadedImageHasExactlyOnePlace)
{
    // Keyed by std::string so that equal names meet by their text. With const char* keys the map
    // would compare addresses, and the same name from the two lists need not share one.
    std::map<std::string, int> placed;
    // A new key starts at 0, so a name placed once ends at 1. A name repeated in one entry or put
    // into two ends at 2 and fails below.
    for (const Place& p : kPlaces)
        for (const char* n : p.names)
            placed[n] += 1;
    for (const char* n : kLoaded) {
        // For a loaded name without a place the lookup itself adds the key with 0, which fails
        // against 1. The name is printed, and the loop goes on to report further ones in the same
        // run.
        EXPECT_EQ(placed[n], 1) << n;
        // Taking the name out also removes a key the lookup has just added, which would otherwise
        // be reported again below as placed but never loaded. A file listed twice by the loader
        // finds 0 the second time and fails.
        placed.erase(n);
    }
    // Only names that no loader entry has taken out are left here, for instance a misspelled one
    // or one whose image was dropped from the list.
    for (const auto& extra : placed)
        ADD_FAILURE() << "placed but never loaded: " << extra.first;
}

// A missing or unreadable file ends this test at once through ASSERT_TRUE, while a wrong size is
// only recorded, so one run can list many images that need redrawing.
TEST(GraphicSizes, GeneratedImagesFitTheirPlaces)
{
    for (const Place& p : kPlaces)
        for (const char* n : p.names) {
            // Set anew for each image, so no size is carried over from the one before.
            int w = 0, h = 0;
            ASSERT_TRUE(pngSize(kGraphics + "/" + n + ".png", &w, &h)) << n;
            EXPECT_EQ(w, p.w) << n << ": " << p.where;
            EXPECT_EQ(h, p.h) << n << ": " << p.where;
        }
}

// Checks an upper limit instead of an exact size, since one set of icons serves two selectors with
// different offsets. Each limit uses the tighter of the two places, so an icon that passes fits
// both.
TEST(GraphicSizes, WipePatternIconsFitBothSelectorPlaces)
{
    // The wipe selector puts the icon at (x' + 4, y' + 4) above the number at y' + 57, the
    // effects-unit selector at (x' + 5, y' + 4) above the number at y' + 54, both in a frame
    // 70 pixels wide.
    for (const char* icon : {"1", "24", "222", "1101", "2652", "1101e", "2652e"}) {
        // The seven names are a sample from the ptn folder: five plain numbers and two with the
        // "e" suffix of the variant icons.
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(kGraphics + "/ptn/" + icon + ".png", &w, &h)) << icon;
        // Uses the larger left offset, 5. A frame 70 wide has columns 0 to 69, so an icon may be
        // at most 64 wide: it then covers columns 5 to 68 and leaves column 69 to the frame.
        EXPECT_LE(5 + w, 69) << icon;
        // Uses the higher of the two number positions, y' + 54. An icon may be at most 49 high:
        // from row 4 it ends at row 52, and row 53 stays free above the number.
        EXPECT_LE(4 + h, 53) << icon;
    }
}
