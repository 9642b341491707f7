// The panel's bank, module and inhibit set-up rows through the parser: each line leaves as its
// aid 10 panel message, the panel's answers come back as the rows' values, and no two rows read
// one place.
#include "pnl_rows_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

// Ends in @ so that the words of a row can be appended directly.
const std::string kConfig = "Engineering Setup@Panel@Config@";

// Adds no members. The base supplies expectLines, expectReports and expectOwnPlaces, to which the
// tests hand their tables.
class PnlRowsSetup : public PanelRowsTest {};

// How a row's word becomes the address byte depends on the item. 1st Row is 0 and FXU8 is 7, one
// less than the number, while M/E-2 under M/E Operation is 2, because P/P takes 0. A row without
// an address, such as Reference Module, has count 5 for a put instead of 6.
TEST_F(PnlRowsSetup, LinesBecomeTheirPanelMessages)
{
    const std::string prog = kConfig + "Program Button@";
    // The value byte is the item's own code for the word, so a new case needs the code from that
    // item's table. true is 1 under FXU Ch Inhibit but 7 under Next Trans Link, and No Assign is
    // 0xFF.
    const LineCase cases[] = {
        {"put " + kConfig + "M/E Assign@1st Row#M/E-2", {{0, 4, 0, 6, 0, 10, 0x90, 0x10, 0, 2}}, false},
        {"put " + kConfig + "M/E Assign@4th Row#No Assign", {{0, 4, 0, 6, 0, 10, 0x90, 0x10, 3, 0xFF}}, false},
        {"read " + kConfig + "M/E Assign@2nd Row", {{0, 4, 0, 5, 0, 10, 0x10, 0x10, 1}}, false},
        {"get " + kConfig + "M/E Operation@P/P", {{0, 4, 0, 5, 0, 10, 0x10, 0x11, 0}}, false},
        {"put " + kConfig + "M/E Operation@M/E-2#Inhibit", {{0, 4, 0, 6, 0, 10, 0x90, 0x11, 2, 2}}, false},
        {"put " + kConfig + "M/E Operation@M/E-3#Enable", {{0, 4, 0, 6, 0, 10, 0x90, 0x11, 3, 1}}, false},
        {"put " + kConfig + "MP2 Main/Sub Assign@Main/Sub Assign@2nd Row#Sub",
         {{0, 4, 0, 6, 0, 10, 0x90, 0x56, 1, 1}}, false},
        {"put " + kConfig + "MP2 Main/Sub Assign@Main/Sub Assign@3rd Row#Main&Sub",
         {{0, 4, 0, 6, 0, 10, 0x90, 0x56, 2, 2}}, false},
        {"put " + kConfig + "MP2 Main/Sub Assign@Util 2 Inhibit#true", {{0, 4, 0, 5, 0, 10, 0x90, 0x57, 1}}, false},
        {"put " + kConfig + "Dual M/E Xpt Swap#false", {{0, 4, 0, 5, 0, 10, 0x90, 0x47, 0}}, false},
        {"put " + kConfig + "Reference Module#Trackball", {{0, 4, 0, 5, 0, 10, 0x90, 0x29, 1}}, false},
        {"put " + kConfig + "Key Trans Link@Next Trans Link#true", {{0, 4, 0, 5, 0, 10, 0x90, 0x48, 7}}, false},
        {"put " + prog + "Xpt Module@Macro@0#Inhibit Set", {{0, 4, 0, 6, 0, 10, 0x90, 0x54, 0, 5}}, false},
        {"put " + prog + "Xpt Module@Macro@3#Aux Ctrl/Aux Disply", {{0, 4, 0, 6, 0, 10, 0x90, 0x54, 3, 6}}, false},
        {"put " + prog + "Work Pad Module@UNDO Button Assign@0#MACRO", {{0, 4, 0, 6, 0, 10, 0x90, 0x42, 0, 1}}, false},
        {"put " + prog + "Extension Panel@Port2#M/E3", {{0, 4, 0, 6, 0, 10, 0x90, 0x67, 1, 3}}, false},
        {"put " + kConfig + "FXU Ch Inhibit@FXU8#true", {{0, 4, 0, 6, 0, 10, 0x90, 0x6C, 7, 1}}, false},
        // Values the item's table does not know send nothing.
        {"put " + kConfig + "M/E Assign@1st Row#ME2", {}, false},
        {"put " + kConfig + "M/E Assign@1st Row#M/E-4", {}, false},
        {"put " + kConfig + "MP2 Main/Sub Assign@Main/Sub Assign@1st Row#main", {}, false},
        {"put " + prog + "Xpt Module@Macro@1#Reserved2", {}, false},
        // Paths outside the rows.
        {"put " + kConfig + "M/E Assign@5th Row#M/E-1", {}, true},
        {"read " + kConfig + "M/E Assign@1st Row2", {}, true},
        {"put " + kConfig + "M/E Operation@ME2#Enable", {}, true},
        {"put " + prog + "Xpt Module@Macro@4#Main/Sub", {}, true},
        {"put " + prog + "Work Pad Module@UNDO Button Assign@1#UNDO", {}, true},
        {"put " + kConfig + "FXU Ch Inhibit@FXU9#true", {}, true},
        {"put " + kConfig + "Dual M/E Assign@2nd Row#M/E-1", {}, true},
        {"put " + prog + "Extension Panel@Default#true", {}, true},
    };
    // The messages are compared for every case, but the parser's result is looked at only where
    // refused is true. The value M/E-4 therefore shows just that nothing was sent, while the path
    // 5th Row must also return non-zero.
    expectLines(cases);
}

// The panel's answer reaches the subscriber of its own item only, as the value text.
TEST_F(PnlRowsSetup, ReportsReachTheirRowAsText)
{
    // The second path of a case is a neighbour that must stay silent. M/E-2 and M/E-1 under M/E
    // Operation share item 0x11 and differ in the address; the two 4th Row paths share address 3
    // and differ in the item, 0x56 against 0x10. A value of 0 must arrive as text too: P/P in one
    // case, Joystick in another.
    const ReportCase cases[] = {
        {kConfig + "M/E Operation@M/E-2", kConfig + "M/E Operation@M/E-1", {0, 4, 0, 6, 0, 10, 0x90, 0x11, 2, 2},
         "Inhibit"},
        {kConfig + "M/E Assign@1st Row", kConfig + "M/E Assign@2nd Row", {0, 4, 0, 6, 0, 10, 0x90, 0x10, 0, 0},
         "P/P"},
        {kConfig + "MP2 Main/Sub Assign@Main/Sub Assign@4th Row", kConfig + "M/E Assign@4th Row",
         {0, 4, 0, 6, 0, 10, 0x90, 0x56, 3, 0xFF}, "No Assign"},
        {kConfig + "Program Button@Xpt Module@Macro@0", kConfig + "Program Button@Xpt Module@Macro@1",
         {0, 4, 0, 6, 0, 10, 0x90, 0x54, 0, 2}, "Main/Sub"},
        {kConfig + "FXU Ch Inhibit@FXU3", kConfig + "FXU Ch Inhibit@FXU4", {0, 4, 0, 6, 0, 10, 0x90, 0x6C, 2, 1},
         "true"},
        {kConfig + "Reference Module", kConfig + "Dual M/E Xpt Swap", {0, 4, 0, 5, 0, 10, 0x90, 0x29, 0},
         "Joystick"},
    };
    // Client 4 subscribes to the first path and must get exactly one line; client 5 subscribes to
    // the neighbour and must get none. The mirror is cleared between cases, so no report is left
    // for the next one.
    expectReports(cases);
}

// Each row of this file reads a place of its own, also against the other rows below Config.
TEST_F(PnlRowsSetup, EveryRowReadsItsOwnPlace)
{
    // Paths are relative to kConfig, and rows counts those with an encoder. MP2 Main/Sub Assign
    // has 5: four rows of its inner Main/Sub Assign, and Util 2 Inhibit. For a path that is not in
    // the tree RowTableAt gives null, nothing is collected and the count fails.
    const struct {
        const char* path;
        size_t rows;
    } families[] = {
        {"M/E Assign", 4},
        {"M/E Operation", 4},
        {"MP2 Main/Sub Assign", 5},
        {"Program Button@Xpt Module", 4},
        {"Program Button@Work Pad Module", 1},
        {"Program Button@Extension Panel", 2},
        {"FXU Ch Inhibit", 8},
    };
    // These rows are named by hand because CollectRowPaths lists what lies below a table, not the
    // row that opens it. With the 28 paths of the families, mine comes to 31.
    std::vector<std::string> mine = {kConfig + "Dual M/E Xpt Swap", kConfig + "Reference Module",
                                     kConfig + "Key Trans Link@Next Trans Link"};
    for (const auto& f : families) {
        std::vector<std::string> paths;
        CollectRowPaths(RowTableAt(kConfig + f.path), kConfig + f.path + "@", &paths);
        EXPECT_EQ(paths.size(), f.rows) << f.path;
        mine.insert(mine.end(), paths.begin(), paths.end());
    }
    // The other rows below Config that read one item keep theirs.
    std::vector<std::string> all;
    // The path is written without the closing @ of kConfig, after which RowTableAt would look for
    // a row with an empty name. The list also contains the paths of mine, which expectOwnPlaces
    // passes over by name.
    CollectRowPaths(RowTableAt("Engineering Setup@Panel@Config"), kConfig, &all);
    // Each of mine must send exactly one message. A neighbour that sends none or several is passed
    // over, and neighbours are compared with mine, not with one another.
    expectOwnPlaces(mine, all);
}

}  // namespace

namespace {

const std::string kOperation = "Engineering Setup@Panel@Operation@";
const std::string kMainte = "Engineering Setup@Panel@Maintenance@";

using PnlOperationRows = PnlRowsSetup;

// PnlOperationRows is another name for the PnlRowsSetup class. TEST_F builds the test's name from
// the word as written, so the tests here can repeat the names used above without a clash.
TEST_F(PnlOperationRows, LinesBecomeTheirPanelMessages)
{
    // Several numbers are not sent as they are written: brightness 3 goes out as 2, jog dial step
    // 6 as 5, and R8 as 14. Button Tally takes a value itself and also opens Tally Type, which is
    // a different item: 0x80, 0x0F against 0x90, 0x27.
    const LineCase cases[] = {
        {"put " + kOperation + "Button Tally#System", {{0, 4, 0, 5, 0, 10, 0x90, 0x27, 1}}, false},
        {"put " + kOperation + "Button Tally@Tally Type#R2", {{0, 4, 0, 5, 0, 10, 0x80, 0x0F, 2}}, false},
        {"put " + kOperation + "Button Tally@Tally Type#R8", {{0, 4, 0, 5, 0, 10, 0x80, 0x0F, 14}}, false},
        {"put " + kOperation + "Trans Rate Display#Timecode", {{0, 4, 0, 5, 0, 10, 0x90, 0x28, 1}}, false},
        {"put " + kOperation + "Source/Dest Name#Z-Bus Type+No.", {{0, 4, 0, 5, 0, 10, 0x90, 0x05, 2}}, false},
        {"put " + kOperation + "Name Display Mode#4 Character", {{0, 4, 0, 5, 0, 10, 0x90, 0x06, 2}}, false},
        {"put " + kOperation + "Main Split Fader#Left", {{0, 4, 0, 5, 0, 10, 0x90, 0x0F, 1}}, false},
        {"put " + kOperation + "Custom Button@Auto Trans/Take Key On Stats#Enable",
         {{0, 4, 0, 5, 0, 10, 0x90, 0x6B, 1}}, false},
        {"put " + kOperation + "Custom Button@WBT-9444 Button@Util Button#Lock", {{0, 4, 0, 5, 0, 10, 0x90, 0x2A, 1}},
         false},
        {"put " + kOperation + "Sensitivity@Search Dial@Jog Dial Sensitivity@Push#6",
         {{0, 4, 0, 6, 0, 10, 0x90, 0x72, 1, 5}}, false},
        {"put " + kOperation + "Macro@M/E-3@Work Pad Edit Mode#Full Editing", {{0, 4, 0, 6, 0, 10, 0x90, 0x49, 3, 1}},
         false},
        {"put " + kOperation + "Effect Mode@Effect Auto Save@GPI#true", {{0, 4, 0, 6, 0, 10, 0x90, 0x20, 13, 1}}, false},
        {"put " + kOperation + "Effect Mode@Rewind&1st KF@DDR/VTR@DEV12#true", {{0, 4, 0, 6, 0, 10, 0x90, 0x34, 11, 1}},
         false},
        {"put " + kMainte + "LCD Brightness#3", {{0, 4, 0, 5, 0, 10, 0x90, 0x18, 2}}, false},
        {"read " + kMainte + "Switch Brightness", {{0, 4, 0, 4, 0, 10, 0x10, 0x1A}}, false},
        // Values the tables do not know: brightness 0, 6 and x, a tally type past two letters,
        // a search dial step of 12.
        {"put " + kMainte + "LCD Brightness#0", {}, false},
        {"put " + kMainte + "LED Brightness#6", {}, false},
        {"put " + kMainte + "Switch Brightness#x", {}, false},
        {"put " + kOperation + "Button Tally@Tally Type#R10", {}, false},
        {"put " + kOperation + "Sensitivity@Search Dial@Jog Dial Sensitivity@Normal#12", {}, false},
        // Paths the panel keeps no item of.
        {"put " + kOperation + "Effect Mode@Effect Auto Save@MACRO#true", {}, true},
        {"put " + kOperation + "Effect Mode@Rewind&1st KF@MACRO@MACRO#true", {}, true},
        {"put " + kOperation + "Effect Mode@Rewind&1st KF@DDR/VTR@DEV13#true", {}, true},
        {"put " + kOperation + "Macro@M/E-4@Work Pad Edit Mode#Full Editing", {}, true},
        {"put " + kMainte + "Brightness#3", {}, true},
    };
    expectLines(cases);
}

TEST_F(PnlOperationRows, ReportsReachTheirRowAsText)
{
    // Button Tally and Tally Type appear both ways round, each silent while the other reports. One
    // path is the beginning of the other, so a report has to be matched by its item and not by the
    // start of the path. Reports use the same codes as puts: 2 for LCD Brightness comes back as 3,
    // and address 0 of Effect Auto Save is DEV1.
    const ReportCase cases[] = {
        {kOperation + "Button Tally@Tally Type", kOperation + "Button Tally", {0, 4, 0, 5, 0, 10, 0x80, 0x0F, 2}, "R2"},
        {kOperation + "Button Tally", kOperation + "Button Tally@Tally Type", {0, 4, 0, 5, 0, 10, 0x90, 0x27, 0},
         "Independ"},
        {kOperation + "Name Display Mode", kOperation + "Source/Dest Name", {0, 4, 0, 5, 0, 10, 0x90, 0x06, 1},
         "2 Character"},
        {kMainte + "LCD Brightness", kMainte + "LED Brightness", {0, 4, 0, 5, 0, 10, 0x90, 0x18, 2}, "3"},
        {kOperation + "Effect Mode@Effect Auto Save@DEV1", kOperation + "Effect Mode@Effect Auto Save@DEV2",
         {0, 4, 0, 6, 0, 10, 0x90, 0x20, 0, 1}, "true"},
    };
    expectReports(cases);
}

// Every row below Operation and Maintenance, the ones of other files among them, reads a place
// of its own; the six Next Trans All items are the bits of one place.
TEST_F(PnlOperationRows, EveryRowReadsItsOwnPlace)
{
    std::vector<std::string> paths;
    CollectRowPaths(RowTableAt("Engineering Setup@Panel@Operation"), kOperation, &paths);
    // Appends to the same list, so the Maintenance rows are compared with the Operation rows as
    // well as with each other.
    CollectRowPaths(RowTableAt("Engineering Setup@Panel@Maintenance"), kMainte, &paths);
    // A path that RowTableAt does not find adds nothing, and with an empty list the loop below
    // would pass without checking a row.
    ASSERT_FALSE(paths.empty());
    std::map<Bytes, std::string> owner;
    size_t panelRows = 0;
    for (const std::string& p : paths) {
        // Bkgd stands for its group, since the other five would send the same read and fail as
        // duplicates. The word after the last @ decides: a path ending in @Next Trans All@Bkgd
        // goes on, its siblings are skipped.
        if (p.find("@Next Trans All@") != std::string::npos && p.substr(p.rfind('@') + 1) != "Bkgd")
            continue;
        Msgs m = sent("get " + p);
        subscribe_clear_all();
        // Skipped, not failed. expectOwnPlaces demands one message from each of its own rows, but
        // this list takes in every row with an encoder below the two menus.
        if (m.size() != 1u)
            continue;  // the switcher's and effects units' own rows
        ++panelRows;
        // emplace keeps the first path stored for a message and returns that entry when a second
        // path sends the same one, so the failure text can name both rows.
        auto [it, fresh] = owner.emplace(m[0], p);
        EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
    }
    // A repeated read raises panelRows but adds no entry to owner, so the two agree only when no
    // message came twice.
    EXPECT_EQ(owner.size(), panelRows);
}

}  // namespace
