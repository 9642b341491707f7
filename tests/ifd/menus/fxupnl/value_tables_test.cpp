/*
 * Checks the tables that pair a number with its text for the panel and FXU menus, and the lookups
 * that go from text to number and back. One list of panel tables drives a loop over their shape:
 * row count, closing row and number range. The other tests pick single rows where a lookup could
 * go wrong, such as repeated texts, gaps in the numbers and texts that look like numbers. The
 * tests only read the tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/fxupnl/fxu_values.h"
#include "menus/fxupnl/pnl_values.h"

namespace {

// One panel table with the row count expected of it. The count is written by hand and leaves out
// the closing row, so it is a check on the table rather than something derived from it. The name
// is there for failure messages, since the loop would otherwise not tell which table broke.
struct Named {
    const char* name;
    const ValEntry_t* tbl;
    int rows;
};

// A table that gains or loses a row needs its count changed here too. The count says nothing about
// the largest number in a table: val_menupanel has 47 rows, yet one of its numbers is 143.
const Named kPanelTables[] = {
    {"val_10keyregion", val_10keyregion, 47},
    {"val_alarm", val_alarm, 2},
    {"val_attachmentsettingmode", val_attachmentsettingmode, 2},
    {"val_autotransmode", val_autotransmode, 2},
    {"val_auxbusxptoverride", val_auxbusxptoverride, 2},
    {"val_brightness", val_brightness, 5},
    {"val_buttontallymode", val_buttontallymode, 2},
    {"val_compactkeyassign", val_compactkeyassign, 22},
    {"val_compactkeytrans", val_compactkeytrans, 6},
    {"val_dblclksense", val_dblclksense, 3},
    {"val_dcuserialport_device", val_dcuserialport_device, 61},
    {"val_ddrstatus", val_ddrstatus, 256},
    {"val_devctrlmodule", val_devctrlmodule, 124},
    {"val_dskfaderassign", val_dskfaderassign, 6},
    {"val_dskftbmodule", val_dskftbmodule, 17},
    {"val_effmacro_editassign", val_effmacro_editassign, 33},
    {"val_effrecallmode", val_effrecallmode, 3},
    {"val_extensionpanel", val_extensionpanel, 5},
    {"val_finesense", val_finesense, 3},
    {"val_workpaddisplaymode", val_workpaddisplaymode, 2},
    {"val_workpadeditmode", val_workpadeditmode, 2},
    {"val_ftbautotransmode", val_ftbautotransmode, 2},
    {"val_ftbmodule", val_ftbmodule, 22},
    {"val_fxuselect", val_fxuselect, 2},
    {"val_jogdialsensitivity", val_jogdialsensitivity, 6},
    {"val_keybusxpthold", val_keybusxpthold, 2},
    {"val_keysrcbusselectmode", val_keysrcbusselectmode, 2},
    {"val_lcltransatakebtntly", val_lcltransatakebtntly, 2},
    {"val_looprecuemode", val_looprecuemode, 6},
    {"val_macro2ndrecallmode", val_macro2ndrecallmode, 2},
    {"val_macroactionmode", val_macroactionmode, 2},
    {"val_macrobeforeaftermode", val_macrobeforeaftermode, 2},
    {"val_macroinsertenableflag", val_macroinsertenableflag, 2},
    {"val_macroinsertmode", val_macroinsertmode, 2},
    {"val_macrorecalloverride", val_macrorecalloverride, 2},
    {"val_macrorunmode", val_macrorunmode, 2},
    {"val_mainsplitfader", val_mainsplitfader, 2},
    {"val_mainsubassign", val_mainsubassign, 4},
    {"val_meenable", val_meenable, 3},
    {"val_menupanel", val_menupanel, 47},
    {"val_mereassign", val_mereassign, 5},
    {"val_modeselassign", val_modeselassign, 10},
    {"val_nexttransall", val_nexttransall, 6},
    {"val_nrmlsense", val_nrmlsense, 3},
    {"val_num", val_num, 18},
    {"val_onoff", val_onoff, 2},
    {"val_onoff_reverse", val_onoff_reverse, 2},
    {"val_pbustriggertimeline", val_pbustriggertimeline, 2},
    {"val_procstatus", val_procstatus, 4},
    {"val_refmodule", val_refmodule, 2},
    {"val_reset", val_reset, 2},
    {"val_resume", val_resume, 2},
    {"val_scueditorportassign", val_scueditorportassign, 2},
    {"val_serialportddrodeticstcsense", val_serialportddrodeticstcsense, 2},
    {"val_serialportddrtcsrc", val_serialportddrtcsrc, 3},
    {"val_serialportddrtype", val_serialportddrtype, 4},
    {"val_serialportddrvdcp_framectrmode", val_serialportddrvdcp_framectrmode, 2},
    {"val_serialportddrvdcpnamemode", val_serialportddrvdcpnamemode, 2},
    {"val_serialportddrvdcptcsense", val_serialportddrvdcptcsense, 2},
    {"val_serialportddrvdcptype", val_serialportddrvdcptype, 2},
    {"val_serialportscu", val_serialportscu, 4},
    {"val_serialporttype", val_serialporttype, 10},
    {"val_serialportvtrtcsrc", val_serialportvtrtcsrc, 4},
    {"val_shiftallbusmode", val_shiftallbusmode, 2},
    {"val_shotbox_attr", val_shotbox_attr, 4},
    {"val_SHTLDialRange", val_SHTLDialRange, 2},
    {"val_simulmode", val_simulmode, 5},
    {"val_sseffectdisplaymode", val_sseffectdisplaymode, 2},
    {"val_startup", val_startup, 2},
    {"val_store", val_store, 3},
    {"val_systemtallytype", val_systemtallytype, 16},
    {"val_timelineaction", val_timelineaction, 4},
    {"val_transitionbuttonlink", val_transitionbuttonlink, 2},
    {"val_transmodulelimit", val_transmodulelimit, 4},
    {"val_transmodulenormal", val_transmodulenormal, 4},
    {"val_transmoduletranstype", val_transmoduletranstype, 12},
    {"val_transpvwmode", val_transpvwmode, 2},
    {"val_transratedisplaymode", val_transratedisplaymode, 2},
    {"val_undobuttonassign", val_undobuttonassign, 2},
    {"val_utilmode", val_utilmode, 2},
    {"val_vtrstatus", val_vtrstatus, 20},
    {"val_xpthold", val_xpthold, 2},
    {"val_xptmodulemcro", val_xptmodulemcro, 7},
    {"val_xptnamedisplaymode", val_xptnamedisplaymode, 3},
    {"val_xptnamemode", val_xptnamemode, 3},
    {"val_xptshiftmode", val_xptshiftmode, 3},
    {"val_xpttableassign", val_xpttableassign, 123},
    {"val_zbusremote", val_zbusremote, 2},
};

TEST(PanelValueTablesTest, EveryTableHasItsRowsAndEnds)
{
    // Guards the list itself: an entry dropped by accident would otherwise just go unchecked by
    // the loop. Adding or removing a table means changing this number as well.
    EXPECT_EQ(sizeof kPanelTables / sizeof kPanelTables[0], 88u);
    for (const Named& n : kPanelTables) {
        EXPECT_EQ(valentry_count(n.tbl), n.rows) << n.name;
        // Index rows is one past the last counted row, so it must be the closing row, marked by a
        // null text. For val_alarm, with 2 rows, that is index 2. The array therefore has one more
        // element than the count given in the list.
        EXPECT_EQ(n.tbl[n.rows].text, nullptr) << n.name;
        for (int i = 0; i < n.rows; i++) {
            // Text lookups answer -1 when nothing matches, so a negative number in a row could not
            // be told from a miss. The upper bound keeps each number within one byte.
            EXPECT_GE(n.tbl[i].num, 0) << n.name;
            EXPECT_LE(n.tbl[i].num, 255) << n.name;
        }
    }
}

TEST(PanelValueTablesTest, FirstRowWinsBothWays)
{
    // The text "true" stands in this table for both 0 and 1. Looking up the text gives the number
    // of the earlier row, 0, while either number leads to its own row. The order of the rows is
    // thus part of the table's meaning, and sorting them could change the answer.
    EXPECT_EQ(valentry_find_text(val_store, "true"), 0);
    EXPECT_STREQ(valentry_find_num(val_store, 1), "true");
    // Going to text and back need not return the same number: 3 gives "true", but "true" gives 1.
    EXPECT_EQ(valentry_find_text(val_shotbox_attr, "true"), 1);
    EXPECT_STREQ(valentry_find_num(val_shotbox_attr, 3), "true");
    EXPECT_STREQ(valentry_find_num(val_shotbox_attr, 2), "false");
    // Here the repeat is in the number: "No Assign" and "Default" both carry 255. The number shows
    // as the earlier row's text, yet both texts remain accepted as input.
    EXPECT_STREQ(valentry_find_num(val_compactkeyassign, 255), "No Assign");
    EXPECT_EQ(valentry_find_text(val_compactkeyassign, "Default"), 255);
    EXPECT_STREQ(valentry_find_num(val_extensionpanel, 1), "M/E1");
    EXPECT_EQ(valentry_find_text(val_onoff, "true"), 1);
    // The reversed table swaps the meaning, with "true" as 0 and "false" as 1, so it can't stand
    // in for val_onoff.
    EXPECT_EQ(valentry_find_text(val_onoff_reverse, "true"), 0);
    EXPECT_STREQ(valentry_find_num(val_onoff_reverse, 1), "false");
}

TEST(PanelValueTablesTest, RangesAndGapsAsListed)
{
    // A number that falls in a gap gives a null pointer, not an empty text, so callers must check
    // before using it.
    EXPECT_EQ(valentry_find_num(val_10keyregion, 20), nullptr);
    EXPECT_EQ(valentry_find_text(val_10keyregion, "FXU12"), 43);
    EXPECT_EQ(valentry_find_text(val_10keyregion, "P/P SUB"), 12);
    EXPECT_EQ(valentry_find_text(val_num, "16"), 16);
    EXPECT_EQ(valentry_find_text(val_num, "255"), 255);
    // The numbers jump: 16 and 255 are listed but 17 is not, and the miss comes back as -1.
    EXPECT_EQ(valentry_find_text(val_num, "17"), -1);
    // Texts are matched as written and not read as numbers, so leading zeros make "007" a miss
    // even though the table has 256 rows.
    EXPECT_EQ(valentry_find_text(val_ddrstatus, "007"), -1);
    EXPECT_EQ(valentry_find_text(val_ddrstatus, "255"), 255);
    EXPECT_EQ(valentry_find_text(val_dcuserialport_device, "59"), 59);
    EXPECT_EQ(valentry_find_text(val_dcuserialport_device, "007"), -1);
    EXPECT_EQ(valentry_find_text(val_devctrlmodule, "SBOX99"), 118);
    EXPECT_EQ(valentry_find_text(val_xpttableassign, "AUX64"), 68);
    EXPECT_EQ(valentry_find_text(val_xpttableassign, "ME2 KEY4"), 117);
    EXPECT_EQ(valentry_find_text(val_menupanel, "Prefs16"), 143);
    // The text need not equal its number: "5" is stored as 4.
    EXPECT_EQ(valentry_find_text(val_brightness, "5"), 4);
    EXPECT_EQ(valentry_find_text(val_xptnamemode, "Sw'er Local"), 0);
    EXPECT_EQ(valentry_find_text(val_simulmode, "Single Proc 3G"), 4);
}

TEST(FxuValueTablesTest, ListedForms)
{
    EXPECT_EQ(valentry_count(fxuval_nonlinearpushbutton), 28);
    EXPECT_EQ(valentry_count(fxuval_nonlinearstatus), 25);
    EXPECT_STREQ(valentry_find_num(fxuval_nonlinearstatus, 24), "Blind");
    // The same text can have another number in a sibling table: "Blind" is 1 here but 24 in
    // fxuval_nonlinearstatus, so the two can't be exchanged.
    EXPECT_EQ(valentry_find_text(fxuval_nonlinearpushbutton, "Blind"), 1);
    EXPECT_EQ(valentry_find_text(fxuval_store, "true"), 0);
    EXPECT_STREQ(valentry_find_num(fxuval_store, 1), "true");
    // An empty table is valid: its first row is already the closing one, which gives a count of 0.
    EXPECT_EQ(valentry_count(fxuval_combineorder), 0);
    EXPECT_EQ(valentry_count(fxuval_combinepriority), 0);
    EXPECT_EQ(valentry_count(fxuval_js_Fxupathtype_nospline), 10);
    EXPECT_EQ(valentry_find_text(fxuval_js_Fxupathtype_nospline, "Spline"), -1);
    EXPECT_EQ(valentry_count(fxuval_js_pathtype), 17);
    EXPECT_EQ(valentry_count(fxuval_as_pathtype), 18);
    EXPECT_EQ(valentry_count(fxuval_monitoroutput), 12);
    EXPECT_EQ(valentry_count(fxuval_cmixptnsel), 24);
    EXPECT_EQ(valentry_find_text(fxuval_tbccenter, "0.5H"), 1);
    // 0 is a real match, so callers must test for -1 rather than for zero.
    EXPECT_EQ(valentry_find_text(fxuval_editorprotocol, "FXU"), 0);
    // The digits are only a label here: "304" is found as text and gives 91.
    EXPECT_EQ(valentry_find_text(fxuval_sp_ptnsel, "304"), 91);
}

}  // namespace
