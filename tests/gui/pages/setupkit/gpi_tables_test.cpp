// The DCU's GPI action tables and their lookups: the table a pair picks, the row a tally names,
// the numbered list and the text a record shows.
#include "pages/setupkit/gpi_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Walks a table up to its end row, code -1, and collects the names of the rows marked shown; a
// null table gives an empty list. The marks sit in the tables themselves and
// dcu_gpiinput_get_actlist changes them, so for a level table the answer depends on the last
// switcher type asked for.
template <typename Row>
std::vector<std::string> shownNames(const Row* t)
{
    std::vector<std::string> out;
    for (; t && t->code != -1; ++t)
        if (t->shown)
            out.push_back(t->name);
    return out;
}

// Every table ends, holds "No Action" as its last row (the empty ones aside), names each
// (code, region) once and fills a "?" where its row takes a number.
TEST(DcuGpiTables, TablesEndInNoActionAndNameEachActionOnce)
{
    // The row counts leave out the end row, so 0 stands for a table that holds nothing else. A row
    // added to or taken from a table must be matched here.
    const struct {
        const char* name;
        GpiInputAction* t;
        size_t rows;
    } inputs[] = {
        {"IN_DCU_NoAct", IN_DCU_NoAct, 1},
        {"IN_SCU_notLevel_MP2", IN_SCU_notLevel_MP2, 112},
        {"IN_SCU_notLevel_rising_falling_MP2", IN_SCU_notLevel_rising_falling_MP2, 113},
        {"IN_SCU_Level", IN_SCU_Level, 33},
        {"IN_SWR_notLevel", IN_SWR_notLevel, 0},
        {"IN_SWR_Level", IN_SWR_Level, 0},
        {"IN_FXU_notLevel", IN_FXU_notLevel, 0},
        {"IN_FXU_Level", IN_FXU_Level, 0},
    };
    dcu_gpiinput_get_actlist("_LEVEL", "SCU1", 128, nullptr, nullptr);  // every level row shown
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.name);
        // A new set for each table: a pair may not come twice within one table, but two tables may
        // share it.
        std::set<std::pair<int, unsigned>> seen;
        size_t n = 0;
        for (const GpiInputAction* r = c.t; r->code != -1; ++r, ++n) {
            EXPECT_TRUE(seen.insert({r->code, r->target}).second) << r->name;
            // This holds both ways: a "?" without a number to fill it fails, and so does a number
            // without a "?" to show it.
            EXPECT_EQ(strchr(r->name, '?') != nullptr, r->regkind != 0 || r->aux != 0) << r->name;
            if (r->regkind) {
                // A row that takes a register number needs an upper limit for its kind, or no
                // number could be chosen.
                EXPECT_GT(dcu_gpi_regmax(r->regkind), 0) << r->name;
            }
        }
        EXPECT_EQ(n, c.rows);
        // An empty table has no last row, and n - 1 would wrap around because n is unsigned.
        if (n) {
            EXPECT_STREQ(c.t[n - 1].name, "No Action");
        }
    }
    const struct {
        const char* name;
        DcuGpiOutputAction* t;
        size_t rows;
    } outputs[] = {
        {"OUT_SCU_notStatus", OUT_SCU_notStatus, 18}, {"OUT_SCU_Status", OUT_SCU_Status, 38},
        {"OUT_DCU_notStatus", OUT_DCU_notStatus, 1},  {"OUT_DCU_Status", OUT_DCU_Status, 3},
        {"OUT_SWR_Status", OUT_SWR_Status, 0},        {"OUT_FXU_notStatus", OUT_FXU_notStatus, 0},
    };
    for (const auto& c : outputs) {
        SCOPED_TRACE(c.name);
        std::set<std::pair<int, unsigned>> seen;
        size_t n = 0;
        // Output rows are told apart by code and region, where input rows use code and target.
        for (const DcuGpiOutputAction* r = c.t; r->code != -1; ++r, ++n)
            EXPECT_TRUE(seen.insert({r->code, r->region}).second) << r->name;
        EXPECT_EQ(n, c.rows);
        if (n) {
            EXPECT_STREQ(c.t[n - 1].name, "No Action");
        }
    }
}

// The pair picks its table: SCU targets by trigger, switchers and effects units none, another
// target the "No Action" table only while the edited record holds it.
TEST(DcuGpiTables, PairsPickTheirTable)
{
    // The rising and falling table has one row more than the other: the aux override just before
    // "No Action", which makes 113 against 112. Types 512 and 1024 leave 16 of the 33 level rows
    // shown, and "Simul" is no longer the first.
    const struct {
        const char* trigger;
        const char* target;
        int swrType;
        size_t rows;
        const char* first;
        const char* last2;  // the row before "No Action"
    } cases[] = {
        {"_FALLING", "SCU1", 128, 113, "M/E1 Cut", "Aux ? O'ride Src ?"},
        {"_RISING", "SCU3", 128, 113, "M/E1 Cut", "Aux ? O'ride Src ?"},
        {"_ANY", "SCU1", 128, 112, "M/E1 Cut", "Macro ? Rcl"},
        {"NOP", "SCU2", 128, 112, "M/E1 Cut", "Macro ? Rcl"},
        {"_LEVEL", "SCU1", 128, 33, "Simul", "Level Enable"},
        {"_LEVEL", "SCU1", 1024, 16, "System Format", "Level Enable"},
        {"_LEVEL", "SCU2", 512, 16, "System Format", "Level Enable"},
        {"_RISING", "SWR2", 128, 0, nullptr, nullptr},
        {"_LEVEL", "FXU4", 128, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " " + c.target + " " + std::to_string(c.swrType));
        GpiInputAction* t = dcu_gpiinput_get_actlist(c.trigger, c.target, c.swrType, nullptr, nullptr);
        // Switcher and effects unit targets also give a table, one with no rows. Null is kept for
        // pairs that pick no table.
        ASSERT_NE(t, nullptr);
        DcuGpiInActCell cells[DCU_GPI_ACTCELLS];
        dcu_gpiinput_actdisp_init(cells);
        // The cells are numbered from 1 before any row is put in, so cell 127 reads "128".
        EXPECT_STREQ(cells[127].number, "128");
        // Shown rows are packed from the front with no gaps for the hidden ones. For 33 rows, cell
        // 31 holds "Level Enable", cell 32 "No Action", and cell 33 has no row.
        const int n = dcu_gpiinput_actdisp_make(cells, t);
        EXPECT_EQ((size_t)n, c.rows);
        EXPECT_EQ(shownNames(t).size(), c.rows);
        // The empty tables have no name to compare, and with n at 0 the index n - 2 would fall
        // before the array.
        if (c.first) {
            EXPECT_STREQ(cells[0].row->name, c.first);
            EXPECT_STREQ(cells[n - 2].row->name, c.last2);
            EXPECT_STREQ(cells[n - 1].row->name, "No Action");
            EXPECT_EQ(cells[n].row, nullptr);
        }
    }
    // The last two arguments are the table and the name the edited record holds. A blank target
    // gives null without a table, and also with IN_DCU_NoAct while the name is blank.
    EXPECT_EQ(dcu_gpiinput_get_actlist("_RISING", " ", 128, nullptr, nullptr), nullptr);
    EXPECT_EQ(dcu_gpiinput_get_actlist("_RISING", " ", 128, IN_DCU_NoAct, " "), nullptr);
    EXPECT_EQ(dcu_gpiinput_get_actlist("NOP", "DCU1", 128, IN_DCU_NoAct, "No Action"), IN_DCU_NoAct);
    EXPECT_EQ(dcu_gpioutput_get_actlist("Status", "DCU2", nullptr), OUT_DCU_Status);
    // On the output side a trigger other than "Status", here "_RISING", picks the table for no
    // status.
    EXPECT_EQ(dcu_gpioutput_get_actlist("_RISING", "SCU1", nullptr), OUT_SCU_notStatus);
    EXPECT_EQ(dcu_gpioutput_get_actlist("Status", "FXU1", nullptr), OUT_FXU_Status);
    // Only the held name differs between these two calls, so it alone decides between the "No
    // Action" table and null.
    EXPECT_EQ(dcu_gpioutput_get_actlist("Status", " ", "No Action"), OUT_DCU_notStatus);
    EXPECT_EQ(dcu_gpioutput_get_actlist("Status", " ", " "), nullptr);
    // The level marks outlast this test, and the last level pair above left only 16 rows shown.
    // This call shows all 33 again for the tests that follow.
    dcu_gpiinput_get_actlist("_LEVEL", "SCU1", 128, nullptr, nullptr);
}

// The identifiers both ways; texts and ids outside the tables have none.
TEST(DcuGpiTables, IdentifiersBothWays)
{
    // Each case carries its own pair of functions, because inputs and outputs number the same
    // words differently: "_LEVEL" is 1 for an input, and so is "Status" for an output. The hex
    // text is separate from the wanted number so that the way back can be tried with ids the name
    // lookup never gives.
    const struct {
        int (*id)(const char*);
        const char* (*text)(const char*);
        const char* name;
        int want;
        const char* hex;
    } cases[] = {
        {dcu_gpiinput_get_trgtid, dcu_gpiinput_get_trgtstr, "SCU2", 0x02, "0x02"},
        {dcu_gpiinput_get_trgtid, dcu_gpiinput_get_trgtstr, "FXU4", 0x23, "0x23"},
        {dcu_gpiinput_get_trgtid, dcu_gpiinput_get_trgtstr, "SWR1", 0x10, "10"},
        {dcu_gpiinput_get_trgtid, dcu_gpiinput_get_trgtstr, "DCU1", -1, "0x30"},
        {dcu_gpiinput_get_trgtid, dcu_gpiinput_get_trgtstr, " ", -1, "0x00"},
        {dcu_gpioutput_get_srcid, dcu_gpioutput_get_srcstr, "DCU2", 0x31, "0x31"},
        {dcu_gpioutput_get_srcid, dcu_gpioutput_get_srcstr, "SCU1", 0x01, "0x01"},
        {dcu_gpiinput_get_trigid, dcu_gpiinput_get_trigstr, "_LEVEL", 1, "0x01"},
        {dcu_gpiinput_get_trigid, dcu_gpiinput_get_trigstr, "NOP", 0, "0x00"},
        {dcu_gpiinput_get_trigid, dcu_gpiinput_get_trigstr, "Status", -1, "0x05"},
        {dcu_gpioutput_get_trigid, dcu_gpioutput_get_trigstr, "Status", 1, "0x01"},
        {dcu_gpioutput_get_trigid, dcu_gpioutput_get_trigstr, "_ANY", 4, "0x04"},
        {dcu_gpioutput_get_timingid, dcu_gpioutput_get_timingstr, "F2", 1, "0x01"},
        {dcu_gpioutput_get_timingid, dcu_gpioutput_get_timingstr, "-", 2, "0x02"},
        {dcu_gpioutput_get_timingid, dcu_gpioutput_get_timingstr, "F3", -1, "0x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id(c.name), c.want);
        // The text is read as hex with or without its prefix: "10" is 16, the id of SWR1. Where no
        // id is wanted, the hex is one outside that table, such as "0x05" for an input trigger.
        const char* back = c.text(c.hex);
        if (c.want < 0)
            EXPECT_EQ(back, nullptr);
        else
            EXPECT_STREQ(back, c.name);
    }
    // The whole text must read as one number. "1 2" starts with a good digit and is still refused.
    for (const char* bad : {"0xZZ", "0x", "", "1 2"})
        EXPECT_EQ(dcu_gpiinput_get_trgtstr(bad), nullptr) << bad;
}

// A tally's words find their row: the aux override by its code whatever the bus, level rows
// by kind and region while shown, High/Low values by code while allowed.
TEST(DcuGpiTables, TalliesFindTheirRows)
{
    // The same words can find a row in one table and none in another: the aux override is only in
    // this one, not in IN_SCU_notLevel_MP2.
    GpiInputAction* rf = IN_SCU_notLevel_rising_falling_MP2;
    const struct {
        const char* code;
        const char* region;
        GpiInputAction* table;
        const char* want;  // null: none
    } cases[] = {
        {"0x001D", "0x0605", rf, "Aux ? O'ride Src ?"},
        {"0x001D", "0x0605", IN_SCU_notLevel_MP2, nullptr},
        {"0x0011", "0x0313", rf, "M/E2 K3 SS ? Rcl"},
        {"0x0002", "0x0130", rf, "P/P Sub Cut"},
        {"0x0000", "0x0123", rf, "No Action"},
        {"0x0002", "0x0131", rf, nullptr},
        {"0x00FF", "0x0000", rf, nullptr},
        {"0xZZ", "0x0000", rf, nullptr},
        {"0x0002", "0x0130", IN_SCU_ME1_notLevel_MP2, nullptr},  // not one of the DCU's tables
    };
    for (const auto& c : cases) {
        // Code and region count together for most rows: code 0x0002 finds "P/P Sub Cut" with
        // region 0x0130 and nothing with 0x0131. Words that don't read as hex find nothing either.
        const GpiInputAction* r = dcu_gpiinput_get_actpoint(c.code, c.region, c.table);
        // The stand-by text "(none)" makes a failed lookup show as a plain mismatch instead of
        // reading through a null row.
        if (c.want)
            EXPECT_STREQ(r ? r->name : "(none)", c.want) << c.code << " " << c.region;
        else
            EXPECT_EQ(r, nullptr) << c.code << " " << c.region;
    }
    // Type 1024 hides the switcher's aspect row, so its words find nothing although the row is
    // still in the table. The call with 128 shows it again, and the same words then find it.
    dcu_gpiinput_get_actlist("_LEVEL", "SCU1", 1024, nullptr, nullptr);
    EXPECT_EQ(dcu_gpiinput_get_levelactpoint("0xF000", IN_SCU_Level, DCU_GPI_KIND_ASPECT), nullptr);  // hidden
    dcu_gpiinput_get_actlist("_LEVEL", "SCU1", 128, nullptr, nullptr);
    const GpiInputAction* swrAspect = dcu_gpiinput_get_levelactpoint("0xF000", IN_SCU_Level, DCU_GPI_KIND_ASPECT);
    ASSERT_NE(swrAspect, nullptr);
    EXPECT_STREQ(swrAspect->name, "SWR Aspect");
    // The lookup fills this in beside its result. The three hits below each set a different kind,
    // so a value left over from the call before would be noticed.
    int kind = 0;
    // This finds one value of a level row, not the row itself: 0x1082 is a format, 0x1003 an
    // aspect and 0x1006 the level enable's "Disable".
    const GpiFormatEntry* e = dcu_gpiinput_get_hlactpoint("0x1082", IN_SCU_Level, &kind);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "720P/50");
    EXPECT_EQ(kind, DCU_GPI_KIND_FORMAT);
    EXPECT_STREQ(dcu_gpiinput_get_hlactpoint("0x1003", IN_SCU_Level, &kind)->name, "4:3");
    EXPECT_EQ(kind, DCU_GPI_KIND_ASPECT);
    EXPECT_STREQ(dcu_gpiinput_get_hlactpoint("0x1006", IN_SCU_Level, &kind)->name, "Disable");
    EXPECT_EQ(kind, DCU_GPI_KIND_LEVELENABLE);
    EXPECT_EQ(dcu_gpiinput_get_hlactpoint("0x1084", IN_SCU_Level, &kind), nullptr);  // not allowed
    // The words that found "720P/50" above find nothing here, as the switcher's level table has no
    // rows.
    EXPECT_EQ(dcu_gpiinput_get_hlactpoint("0x1082", IN_SWR_Level, &kind), nullptr);
    const DcuGpiOutputAction* editor = dcu_gpioutput_get_actpoint("0x001E", "0x0000", OUT_SCU_notStatus);
    ASSERT_NE(editor, nullptr);
    DcuGpiOutActCell cells[DCU_GPI_ACTCELLS];
    // The cells must be numbered and then filled before a search, since the search looks among the
    // rows they hold.
    dcu_gpioutput_actdisp_init(cells);
    dcu_gpioutput_actdisp_make(cells, OUT_SCU_notStatus);
    const DcuGpiOutActCell* cell = dcu_gpioutput_search_actdisp(cells, editor);
    ASSERT_NE(cell, nullptr);
    // The editor row is at index 16 of its table and all the rows before it are shown, so it lands
    // in cell 16, which is numbered 17.
    EXPECT_STREQ(cell->number, "17");
    EXPECT_EQ(dcu_gpioutput_search_actdisp(cells, &OUT_SCU_Status[0]), nullptr);  // same words, other row
}

// The text of a record: the name with its numbers in decimal, a blank without a row, kept when
// the register text reads as nothing.
TEST(DcuGpiTables, RecordTextsFillTheirNumbers)
{
    // Shorter words than the four digits used above do as well: "0x1D" and "0x001D" are the same
    // number, and a bare "0" will do for a region.
    const GpiInputAction* aux = dcu_gpiinput_get_actpoint("0x1D", "0x0605", IN_SCU_notLevel_rising_falling_MP2);
    const GpiInputAction* macro = dcu_gpiinput_get_actpoint("0x17", "0", IN_SCU_notLevel_MP2);
    const GpiInputAction* cut = dcu_gpiinput_get_actpoint("0x2", "0x210", IN_SCU_notLevel_MP2);
    // Which of the three numbers is used depends on the row. The aux override fills its first "?"
    // from the aux text, 0x0005 as 5, and its second from the source, 0x0011 as 17. The macro
    // takes the register, 0x000C as 12, and the cut takes none.
    const struct {
        const GpiInputAction* row;
        const char* reg;
        const char* aux;
        const char* src;
        const char* want;
    } cases[] = {
        {aux, "0x0000", "0x0005", "0x0011", "Aux 5 O'ride Src 17"},
        {macro, "0x000C", "0x0000", "0x0000", "Macro 12 Rcl"},
        {cut, "0x0000", "0x0000", "0x0000", "M/E1 Cut"},
        {nullptr, "0x0000", "0x0000", "0x0000", " "},
        {macro, "0xZZ", "0x0000", "0x0000", "before"},
    };
    for (const auto& c : cases) {
        // The text is set again for each case, so finding "before" afterwards shows that the call
        // left it alone and not that an earlier case wrote it.
        char text[64] = "before";
        dcu_gpiinput_gpiinput_status_actnameset(text, sizeof text, c.row, c.reg, c.aux, c.src);
        EXPECT_STREQ(text, c.want);
    }
    char text[64] = "before";
    // The editor row takes its number from the last argument, 7, and not from the register text.
    dcu_gpioutput_gpioutput_status_actnameset(text, sizeof text, &OUT_SCU_notStatus[16], "0x0000", 7);
    EXPECT_STREQ(text, "Editor GPI-7");
    // Row 10 does the opposite: its "?" comes from the register text, 0x0002 as 2, and the last
    // argument has no effect.
    dcu_gpioutput_gpioutput_status_actnameset(text, sizeof text, &OUT_SCU_notStatus[10], "0x0002", 0);
    EXPECT_STREQ(text, "M/E3 K3 SS 2 Rcl");
    // Without a row the old text is replaced by a blank, even though the register text is
    // readable.
    dcu_gpioutput_gpioutput_status_actnameset(text, sizeof text, nullptr, "0x0002", 0);
    EXPECT_STREQ(text, " ");
}

}  // namespace
