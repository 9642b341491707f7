// The multi-function module's mode select rows and the menu panel's rows through the parser:
// each line leaves as its aid 10 panel message, the panel's answer comes back as the row's
// value text, and no two rows read one place.
#include "pnl_rows_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_items.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

const std::string kProgRowsBase = "Engineering Setup@Panel@Config@Program Button@";
const std::string kProgRowsModeSel = kProgRowsBase + "Multi Function Module@Mode Sel Assign@Set@";
const std::string kProgRowsMenu = kProgRowsBase + "Menu Panel@Set@";

class PnlProgRows : public PanelRowsTest {};

TEST_F(PnlProgRows, LinesBecomeTheirPanelMessages)
{
    const LineCase cases[] = {
        {"put " + kProgRowsModeSel + "3#Macro", {{0, 4, 0, 6, 0, 10, 0x90, 0x68, 3, 3}}, false},
        {"put " + kProgRowsModeSel + "0#FXU Wipe Snapshot", {{0, 4, 0, 6, 0, 10, 0x90, 0x68, 0, 5}}, false},
        {"put " + kProgRowsModeSel + "7#NO ASSIGN", {{0, 4, 0, 6, 0, 10, 0x90, 0x68, 7, 0xFF}}, false},
        {"get " + kProgRowsModeSel + "5", {{0, 4, 0, 5, 0, 10, 0x10, 0x68, 5}}, false},
        {"put " + kProgRowsMenu + "0#TOP", {{0, 4, 0, 6, 0, 10, 0x90, 0x5F, 0, 0}}, false},
        {"put " + kProgRowsMenu + "14#RTR", {{0, 4, 0, 6, 0, 10, 0x90, 0x5F, 14, 17}}, false},
        {"put " + kProgRowsMenu + "37#Prefs16", {{0, 4, 0, 6, 0, 10, 0x90, 0x5F, 37, 143}}, false},
        {"put " + kProgRowsMenu + "21#NO ASSIGN", {{0, 4, 0, 6, 0, 10, 0x90, 0x5F, 21, 0xFF}}, false},
        // Values the item's table does not know send nothing.
        {"put " + kProgRowsModeSel + "1#EFF", {}, false},
        {"put " + kProgRowsMenu + "2#Router", {}, false},
        {"put " + kProgRowsMenu + "2#", {}, false},
        // Buttons the modules do not have, and the Default lines no item stands for.
        {"put " + kProgRowsModeSel + "8#Macro", {}, true},
        {"put " + kProgRowsMenu + "38#TOP", {}, true},
        {"put " + kProgRowsMenu + "-1#TOP", {}, true},
        {"put " + kProgRowsModeSel + "Default#NO ASSIGN", {}, true},
        {"put " + kProgRowsMenu + "Default#NO ASSIGN", {}, true},
        {"put " + kProgRowsBase + "Menu Panel@3#TOP", {}, true},
    };
    expectLines(cases);
}

// The panel's answer reaches the subscriber of its own button only.
TEST_F(PnlProgRows, ReportsReachTheirButtonAsText)
{
    const ReportCase cases[] = {
        {kProgRowsModeSel + "3", kProgRowsModeSel + "2", {0, 4, 0, 6, 0, 10, 0x90, 0x68, 3, 3}, "Macro"},
        {kProgRowsMenu + "30", kProgRowsMenu + "3", {0, 4, 0, 6, 0, 10, 0x90, 0x5F, 30, 17}, "RTR"},
        {kProgRowsMenu + "5", kProgRowsModeSel + "5", {0, 4, 0, 6, 0, 10, 0x90, 0x5F, 5, 0xFF}, "NO ASSIGN"},
    };
    expectReports(cases);
}

// Every button row reads a place of its own, also against the other rows below Program Button.
TEST_F(PnlProgRows, EveryRowReadsItsOwnPlace)
{
    std::vector<std::string> mine;
    CollectRowPaths(RowTableAt(kProgRowsModeSel.substr(0, kProgRowsModeSel.size() - 1)), kProgRowsModeSel, &mine);
    EXPECT_EQ(mine.size(), 8u);
    CollectRowPaths(RowTableAt(kProgRowsMenu.substr(0, kProgRowsMenu.size() - 1)), kProgRowsMenu, &mine);
    EXPECT_EQ(mine.size(), 8u + 38u);
    std::vector<std::string> all;
    CollectRowPaths(RowTableAt(kProgRowsBase.substr(0, kProgRowsBase.size() - 1)), kProgRowsBase, &all);
    expectOwnPlaces(mine, all);
}

}  // namespace
