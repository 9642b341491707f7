// The master timeline register model: list lines into the registers, the six layer views of
// the region columns, the layer selector, the single and two-list block rules and the
// effects-unit wipe range existence rule.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/region.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/effect/effect_master.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

using namespace wfix;

namespace {

// The block rules write to these ids: 1 shows the start of the block, 2 the start in the second
// list, 3 the number of registers. The range 1 to 99 matches the 99 registers.
KnobDef nb_master_test[] = {
    NB_ROW(1, "Master Reg", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_ROW(2, "To Reg", NBF_INT, 1, 99, "Panel@Common@Knob1", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};

constexpr PageId kSingle = 0x7E110000, kDual = 0x7E120000;

// A master list line: number, name, fields 2 and 3, then the 39 effect numbers (given ones
// first, the rest empty).
std::string line(const std::string& n, const std::string& name, const std::string& e, const std::string& l,
                 std::vector<std::string> effects = {}, int fields = 43)
{
    // The fields argument is the total count including the first four, so 42 builds a line one
    // field short and 44 one field long.
    std::string s = n + "," + name + "," + e + "," + l;
    for (int k = 4; k < fields; ++k)
        s += "," + (k - 4 < (int)effects.size() ? effects[k - 4] : std::string());
    return s;
}

// 39 effect fields, all empty but one.
std::vector<std::string> at(int slot, const std::string& v)
{
    // The slot must be below MASTER_SLOTS; slot 38 fills the last field of the line.
    std::vector<std::string> e(MASTER_SLOTS);
    e[slot] = v;
    return e;
}

// Tests the register model without the real pages. The two test pages carry only a list, the knobs
// and a recorder, so the tests call the model's functions themselves and see exactly what each one
// does.
class MasterModel : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = {
            PAGE_ROW(kSingle, PAGE_NAMES("Test", "Master single"),
                     PAGE_SLOTS(PAGE_SLOT(OBJ_LS, ls_effect_mastertl_single, 0),
                                PAGE_SLOT(OBJ_NB, nb_master_test, 0), PAGE_SLOT(OBJ_PC, &recorder(), 0))),
            PAGE_ROW(kDual, PAGE_NAMES("Test", "Master dual"),
                     PAGE_SLOTS(PAGE_SLOT(OBJ_LS, ls_effect_mastertl_dual, 0),
                                PAGE_SLOT(OBJ_NB, nb_master_test, 0), PAGE_SLOT(OBJ_PC, &recorder(), 0))),
        };
        install(rows);
        // Model 5 changes the headers, so the value is kept for restoring and each test begins
        // with model 0.
        keep(GL_FxuModel[0]);
        GL_FxuModel[0] = 0;
        Master_ResetState();
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        Master_ResetState();
    }
    void single()
    {
        // The order matters: enter builds the list and knob records that the next two calls fill
        // from the stored registers and the stored block. The test page has no code of its own
        // that would make these calls.
        enter(kSingle);
        master_single_init();
        master_single_open_blocks();
    }
    void dual()
    {
        // The same order as in single. Calling one after the other is how the tests imitate a
        // change of page.
        enter(kDual);
        master_dual_init();
        master_dual_open_blocks();
    }
    // Gives null when the shown page has no such list. Callers use the result directly, so list 2
    // may be asked for only after dual().
    static ListRecord* list(int id)
    {
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == id)
                return &List[i];
        return nullptr;
    }
    // A knob missing from the page gives -1, a value that no knob here can hold.
    static int knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return (int)Knob[i].value;
        return -1;
    }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        // Building a string from a null pointer is undefined, so a missing cell becomes a text
        // that matches no expected value.
        return t ? t : "(null)";
    }
    // The selected rows of the list as first and count; count -1 when they are not one block.
    static std::pair<int, int> block(int id)
    {
        // With nothing selected the result is {-1, 0}.
        int first = -1, count = 0, last = -2;
        for (int r = 0; r < MASTER_REGS; ++r)
            if (LS_IsSelected(id, r)) {
                // The first selected row opens the block and each later one must follow the row
                // before it: rows 3, 4 and 6 give {3, -1}.
                if (first < 0)
                    first = r;
                else if (r != last + 1)
                    return {first, -1};
                last = r;
                ++count;
            }
        return {first, count};
    }
};

TEST(MasterTables, RecordLayoutAndPristineLayers)
{
    // A name of 11 characters with its end mark takes bytes 0 to 11, the status 4 bytes from 12,
    // and 39 effect numbers of 4 bytes follow from 16: 16 + 156 = 172.
    EXPECT_EQ(sizeof(MasterRecord), 172u);
    EXPECT_EQ(offsetof(MasterRecord, status), 12u);
    EXPECT_EQ(offsetof(MasterRecord, effect), 16u);
    // Every master slot appears in exactly one layer of each table, with a label whenever it
    // is a region.
    for (const LayerView* t : {&LayerTblOrg, &MP2LayerTblOrg}) {
        int seen[MASTER_SLOTS] = {};
        for (int l = 0; l < MASTER_LAYERS; ++l)
            for (int e = 0; e < MASTER_LAYER_ENTRIES; ++e) {
                const LayerEntry& x = (*t)[l][e];
                // A negative slot is an empty column, and a label on it would head a column
                // without data.
                if (x.slot < 0) {
                    EXPECT_STREQ(x.label, "");
                    continue;
                }
                // The slot indexes seen just below, so a value out of range has to stop the test
                // here.
                ASSERT_LT(x.slot, MASTER_SLOTS);
                EXPECT_STRNE(x.label, "");
                ++seen[x.slot];
            }
        for (int s = 0; s < MASTER_SLOTS; ++s) {
            // The plain table has no Sub regions (slots 34-37).
            const int want = t == &LayerTblOrg && s >= 34 && s <= 37 ? 0 : 1;
            EXPECT_EQ(seen[s], want) << "slot " << s;
        }
    }
}

TEST_F(MasterModel, ListLinesFillTheRegisterOrAreIgnored)
{
    // Twenty letters, of which the record keeps the first 11.
    const std::string name20 = "ABCDEFGHIJKLMNOPQRST";
    struct Case {
        std::string value;
        int row;  // -1: ignored
        const char* name;
        const char* status;
        int effect0, effect38;
    } cases[] = {
        {line("5", "Opening", "", "L", {"12"}), 4, "Opening", "L", 12, 0},
        {line("6", "Both", "E", "L"), 5, "Both", "L", 0, 0},  // the lock wins over empty
        {line("7", "Empty", "E", ""), 6, "Empty", "E", 0, 0},
        {line("8", name20, "", ""), 7, "ABCDEFGHIJK", "", 0, 0},
        {line("9", "Odd", "", "", {"abc", "100", "0"}), 8, "Odd", "", 0, 0},
        {line("1", "Last", "", "", at(38, "5")), 0, "Last", "", 0, 5},
        // The 43rd field keeps the rest; only its leading number counts.
        {line("99", "More", "", "", at(38, "7x"), 44) + ",9", 98, "More", "", 0, 7},
        {line("2", "Short", "", "", {"3"}, 42), -1, "", "", 0, 0},
        {line("0", "Zero", "", "", {"3"}), -1, "", "", 0, 0},
        {line("100", "Hundred", "", "", {"3"}), -1, "", "", 0, 0},
        {line("abc", "Word", "", "", {"3"}), -1, "", "", 0, 0},
        {"", -1, "", "", 0, 0},
    };
    single();
    for (const Case& c : cases) {
        // The whole table is copied because an ignored line must change no register, not just
        // leave its own alone. The bytes are compared afterwards.
        std::vector<MasterRecord> before(Master, Master + MASTER_REGS);
        // The result is the row that was filled, which is the register number less one, or -1 for
        // an ignored line.
        EXPECT_EQ(master_list_tly(c.value.c_str()), c.row) << c.value;
        if (c.row < 0) {
            // Nothing moved.
            EXPECT_EQ(memcmp(before.data(), Master, sizeof Master), 0) << c.value;
            continue;
        }
        const MasterRecord& m = Master[c.row];
        EXPECT_STREQ(m.name, c.name) << c.value;
        EXPECT_STREQ(m.status, c.status) << c.value;
        EXPECT_EQ(m.effect[0], c.effect0) << c.value;
        EXPECT_EQ(m.effect[38], c.effect38) << c.value;
    }
    // Only the register number is limited to 99; an effect number of 100 is stored as it is. The
    // word in the field before it gave 0.
    EXPECT_EQ(Master[8].effect[1], 100);
    EXPECT_EQ(master_list_tly(nullptr), -1);
}

TEST_F(MasterModel, RegisterFiveShowsItsFirstEffectInLayerZero)
{
    // Columns 0 to 2 show number, name and status, and columns 3 to 10 the eight regions of the
    // layer. In layer 0 the first region is slot 0, so the 12 must stand in column 3 and nowhere
    // else.
    single();
    master_list_tly(line("5", "Opening", "", "L", {"12"}).c_str());
    EXPECT_EQ(cell(0, 4), "5");
    EXPECT_EQ(cell(1, 4), "Opening");
    EXPECT_EQ(cell(2, 4), "L");
    EXPECT_EQ(cell(3, 4), "12");
    for (int c = 4; c <= 10; ++c)
        EXPECT_EQ(cell(c, 4), "") << c;
}

// Each layer's region columns, as master slots (-1 an empty column), and their headers.
TEST_F(MasterModel, LayerViewsChooseTheRegionColumns)
{
    struct Case {
        int layer;
        int slots[8];
        const char* headers[8];
    } cases[] = {
        {0, {0, 34, 1, 35, 2, 36, 3, 37}, {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"}},
        {1, {4, 5, 6, 7, 8, 9, 10, 11}, {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"}},
        {2, {12, 13, 14, 15, 16, 17, 18, 19}, {"FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7", "FXU8"}},
        {3, {22, 23, 24, 25, 26, 27, 28, 29}, {"DEV1", "DEV2", "DEV3", "DEV4", "DEV5", "DEV6", "DEV7", "DEV8"}},
        {4, {30, 31, 32, 33, -1, -1, -1, -1}, {"DEV9", "DEV10", "DEV11", "DEV12", "", "", "", ""}},
        {5, {20, 21, 38, -1, -1, -1, -1, -1}, {"PBUS", "GPI", "MCRO", "", "", "", "", ""}},
    };
    single();
    // Register 1 holds slot + 1 in every slot, so a cell names its slot; register 2 is empty.
    std::vector<std::string> effects;
    // Numbers start at 1 because an effect of 0 shows as an empty cell and could not name its
    // slot.
    for (int s = 0; s < MASTER_SLOTS; ++s)
        effects.push_back(std::to_string(s + 1));
    master_list_tly(line("1", "All", "", "", effects).c_str());
    master_list_tly(line("2", "None", "E", "").c_str());
    for (const Case& c : cases) {
        // Switching the layer must refill the region cells from the stored registers, as no new
        // list line comes with it.
        master_layer_sel(c.layer);
        EXPECT_EQ(Layer, c.layer);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(cell(3 + k, 0), c.slots[k] < 0 ? "" : std::to_string(c.slots[k] + 1))
                << "layer " << c.layer << " column " << 3 + k;
            EXPECT_EQ(cell(3 + k, 1), "") << "layer " << c.layer;
            EXPECT_STREQ(list(1)->header[3 + k], c.headers[k]) << "layer " << c.layer;
        }
        // A line that arrives while the layer is shown lands in its columns too.
        master_list_tly(line("3", "Late", "", "", effects).c_str());
        // Row 0 holds the same numbers and was checked above, so it serves as the expected value
        // for the line that came late.
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(cell(3 + k, 2), cell(3 + k, 0)) << "layer " << c.layer;
        // Empties register 3 again. Otherwise the next layer switch would fill its cells from the
        // stored numbers and the late line would prove nothing.
        master_list_tly(line("3", "Late", "E", "").c_str());
    }
}

TEST_F(MasterModel, ModelFiveGreysTheFxuThreeAndFourHeaders)
{
    for (int model : {0, 5})
        for (int layer = 0; layer < MASTER_LAYERS; ++layer) {
            // Model and layer are set before the page opens, so this checks the greying done on
            // opening for every layer.
            GL_FxuModel[0] = model;
            Layer = layer;
            single();
            // Region columns begin at 3, so the third and fourth regions are columns 5 and 6, and
            // only on layer 2 are those FXU3 and FXU4. The neighbours 4 and 7 must stay normal.
            const int grey = model == 5 && layer == 2;
            EXPECT_EQ(list(1)->header_grey[5], grey) << model << " " << layer;
            EXPECT_EQ(list(1)->header_grey[6], grey) << model << " " << layer;
            EXPECT_EQ(list(1)->header_grey[4], 0);
            EXPECT_EQ(list(1)->header_grey[7], 0);
        }
}

TEST_F(MasterModel, EmptyRegistersAreGreyInBothLists)
{
    dual();
    // One line has to grey row 3 in both lists, since they show the same registers.
    master_list_tly(line("4", "Gone", "E", "").c_str());
    for (int id : {1, 2}) {
        EXPECT_EQ(list(id)->status[3][0], LST_GREY) << id;
        EXPECT_EQ(list(id)->status[3][2], LST_GREY) << id;
        // The row above must stay normal, so the greying is bound to the one register.
        EXPECT_EQ(list(id)->status[2][0], LST_NORMAL) << id;
    }
    // Clearing the empty mark must also take the grey away, not only set it.
    master_list_tly(line("4", "Back", "", "").c_str());
    for (int id : {1, 2})
        EXPECT_EQ(list(id)->status[3][1], LST_NORMAL) << id;
    // Opening a page again greys from the stored registers.
    master_list_tly(line("4", "Gone", "E", "").c_str());
    // The line came while the two-list page was shown, so the single list can know of it only
    // through the stored register.
    single();
    EXPECT_EQ(list(1)->status[3][0], LST_GREY);
    EXPECT_EQ(cell(1, 3), "Gone");
}

TEST_F(MasterModel, LayerSelectorTouches)
{
    // The boxes are 60 wide, 70 apart and start at x 130, with y from 370 to 415, edges included.
    // Box 0 covers 130 to 189, 190 falls into the gap, 200 is box 1, and the last box ends at 539.
    struct Case {
        int x, y, layer;  // -1: the touch selects nothing
    } cases[] = {
        {130, 370, 0}, {189, 415, 0}, {200, 390, 1}, {275, 380, 2}, {340, 400, 3}, {410, 370, 4}, {480, 390, 5},
        {539, 415, 5},
        {190, 390, -1}, {129, 390, -1}, {470, 390, -1}, {540, 390, -1}, {150, 369, -1}, {150, 416, -1},
    };
    single();
    for (const Case& c : cases) {
        // Starting from layer 3 shows that a touch beside the boxes leaves the layer alone. The
        // touch on box 3 itself must still ask for a redraw.
        Layer = 3;
        Layer_redraw = 0;
        EXPECT_EQ(master_layer_touch(c.x, c.y), c.layer >= 0 ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(Layer, c.layer >= 0 ? c.layer : 3) << c.x << "," << c.y;
        EXPECT_EQ(Layer_redraw, c.layer >= 0 ? 1 : 0);
    }
    // Drawing uses up the redraw request; if the flag stayed set, the selector would be drawn
    // again for nothing.
    master_layer_draw();
    EXPECT_EQ(Layer_redraw, 0);
}

TEST_F(MasterModel, SingleBlockRules)
{
    single();
    // Num 10, row 95 touched: the block ends at the last register.
    master_single_knob_num(10);
    // A block of 10 can start no later than row 99 - 10 = 89, so the touch on row 95 gives rows 89
    // to 98 and knob 1 shows 90.
    master_single_list_sel(95);
    EXPECT_EQ(block(1), std::make_pair(89, 10));
    EXPECT_EQ(knob(1), 90);
    // Num 99 with the block at 5: every register, knob 1 at 1.
    master_single_list_sel(5);
    // Only row 0 leaves room for 99 registers, so the start moves from 5 to 0 and the knob
    // follows.
    master_single_knob_num(99);
    EXPECT_EQ(block(1), std::make_pair(0, 99));
    EXPECT_EQ(MasterListSel, 0);
    EXPECT_EQ(knob(1), 1);
    // Reaching 99 with the knob selects every register but does not switch ALL on; opening the
    // page with 99 does.
    EXPECT_EQ(LS_GetALL(1), 0);
    // Knob 1 past the end with Num 3 clamps and shows the clamped start.
    master_single_knob_num(3);
    // Register 99 is row 98, which the limit 99 - 3 pulls back to row 96. The knob must show 97,
    // not the 99 that was asked for.
    master_single_knob_list(99);
    EXPECT_EQ(block(1), std::make_pair(96, 3));
    EXPECT_EQ(knob(1), 97);
    // Out of range values change nothing.
    for (int v : {0, 100, -1}) {
        master_single_knob_list(v);
        master_single_knob_num(v);
        // Row 0 is a valid row although 0 is no valid knob value, so that pass uses row 99, the
        // first one past the end.
        master_single_list_sel(v == 0 ? 99 : v);
    }
    EXPECT_EQ(block(1), std::make_pair(96, 3));
    // ALL on and off.
    LS_SetALL(1, 1);
    master_single_list_all();
    EXPECT_EQ(block(1), std::make_pair(0, 99));
    EXPECT_EQ(knob(1), 1);
    EXPECT_EQ(knob(3), 99);
    // Switching ALL off does not bring back the earlier block; it leaves the first register alone
    // selected.
    LS_SetALL(1, 0);
    master_single_list_all();
    EXPECT_EQ(block(1), std::make_pair(0, 1));
    EXPECT_EQ(knob(3), 1);
}

// Whatever the order of touches, knobs and ALL, the block stays inside the 99 registers, is
// what the list selects, and the stored starts survive a page change.
TEST_F(MasterModel, BlocksStayInsideTheRegisters)
{
    // The fixed seed makes each run take the same steps, so a failing step number can be
    // reproduced. Unsigned arithmetic wraps by definition, and the shift drops the low bits, which
    // vary least in this kind of generator.
    unsigned seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 8) % (unsigned)n);
    };
    single();
    for (int step = 0; step < 400; ++step) {
        // Values run from -2 to 101, which passes both ends of the valid rows 0 to 98 and of the
        // valid knob values 1 to 99.
        const int v = next(104) - 2;
        switch (next(4)) {
        case 0: master_single_list_sel(v); break;
        case 1: master_single_knob_list(v); break;
        case 2: master_single_knob_num(v); break;
        default:
            LS_SetALL(1, next(2));
            master_single_list_all();
        }
        // These hold after every step, whether the value was accepted or refused. The last check
        // ties the stored block to what the list really shows as selected.
        ASSERT_GE(MasterListSel, 0);
        ASSERT_GE(MasterListNum, 1);
        ASSERT_LE(MasterListSel + MasterListNum, 99);
        ASSERT_EQ(block(1), std::make_pair(MasterListSel, MasterListNum)) << step;
    }
    // The single list has its own start, while Num is shared with the two-list page. The visit
    // there must change neither.
    const int sel = MasterListSel, num = MasterListNum;
    dual();
    single();
    EXPECT_EQ(MasterListSel, sel);
    EXPECT_EQ(MasterListNum, num);
    EXPECT_EQ(knob(1), sel + 1);
    EXPECT_EQ(knob(3), num);
    // On opening, ALL is worked out from Num alone: 99 turns it on, anything less leaves it off.
    EXPECT_EQ(LS_GetALL(1), num > 98 ? 1 : 0);

    dual();
    for (int step = 0; step < 400; ++step) {
        const int v = next(104) - 2;
        switch (next(6)) {
        case 0: master_dual_list1_sel(v); break;
        case 1: master_dual_list2_sel(v); break;
        case 2: master_dual_knob_list1(v); break;
        case 3: master_dual_knob_list2(v); break;
        case 4: master_dual_knob_num(v); break;
        default: {
            // Picks list 1 or 2, so ALL is switched from either side.
            const int id = 1 + next(2);
            LS_SetALL(id, next(2));
            master_dual_list_all(id);
        }
        }
        for (int id : {1, 2}) {
            // The starts are separate but the count is common, so the room left for a start is the
            // same in both lists.
            const int start = id == 1 ? MasterListSel1 : MasterListSel2;
            ASSERT_GE(start, 0);
            ASSERT_LE(start + MasterListNum, 99);
            ASSERT_EQ(block(id), std::make_pair(start, MasterListNum)) << step;
        }
        // ALL means the full count, and as the count is shared the two lists may never disagree on
        // it.
        ASSERT_EQ(LS_GetALL(1), LS_GetALL(2)) << step;
    }
}

TEST_F(MasterModel, TwoListRules)
{
    dual();
    // Setting one start must leave the other alone; the common Num then stretches both blocks from
    // their own starts.
    master_dual_list1_sel(0);
    master_dual_list2_sel(10);
    master_dual_knob_num(3);
    EXPECT_EQ(block(1), std::make_pair(0, 3));
    EXPECT_EQ(block(2), std::make_pair(10, 3));
    // Num clamps both starts, each knob showing its own.
    master_dual_list1_sel(90);
    master_dual_list2_sel(95);
    // With Num 3 the starts 90 and 95 both fit. Num 20 allows at most 99 - 20 = 79, so both move
    // there and each knob shows 80.
    master_dual_knob_num(20);
    EXPECT_EQ(MasterListSel1, 79);
    EXPECT_EQ(MasterListSel2, 79);
    EXPECT_EQ(knob(1), 80);
    EXPECT_EQ(knob(2), 80);
    // ALL on the right list turns ALL on in both.
    LS_SetALL(2, 1);
    master_dual_list_all(2);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(MasterListNum, 99);
    EXPECT_EQ(block(1), std::make_pair(0, 99));
    EXPECT_EQ(block(2), std::make_pair(0, 99));
    EXPECT_EQ(knob(1), 1);
    EXPECT_EQ(knob(2), 1);
    EXPECT_EQ(knob(3), 99);
    // Opening again with 99 keeps ALL on in both lists; the Num knob turns it off in both.
    dual();
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(LS_GetALL(2), 1);
    // Fewer than 99 registers can no longer be ALL, so the one knob has to clear the flag in both
    // lists.
    master_dual_knob_num(4);
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(LS_GetALL(2), 0);
}

TEST_F(MasterModel, FirstOpenStartsAtTheFirstRegister)
{
    // After a reset the single selection is -1, meaning that nothing is chosen yet, while the
    // two-list starts are 0 at once. Opening the single list turns the -1 into the first register.
    EXPECT_EQ(MasterListSel, -1);
    EXPECT_EQ(MasterListSel1, 0);
    EXPECT_EQ(MasterListNum, 1);
    EXPECT_EQ(Layer, 0);
    single();
    EXPECT_EQ(MasterListSel, 0);
    EXPECT_EQ(block(1), std::make_pair(0, 1));
    EXPECT_EQ(knob(1), 1);
}

// Register presence in the channel groups that the region pane row selects: groups 0 and 1
// through the buttons 0x400 and 0x401, or in dual link groups 0 to 3 through 0x700 to 0x703.
TEST_F(MasterModel, EffectsUnitRangeExistence)
{
    // Being static, the array can be used by the lambda below without a capture, and a lambda
    // without captures still converts to a plain function pointer.
    static int present[4];
    auto exists = [](int g, int j) { return g >= 0 && g < 4 && j == 7 ? present[g] : 0; };
    // Cells that are not named keep their state, so each case lists all the group buttons it
    // depends on.
    auto setStates = [](int row, std::vector<std::pair<int, int>> states) {
        for (RegionCell* c = RegionBtn[row].btn; c->id >= 0; ++c)
            for (auto& s : states)
                if (c->id == s.first)
                    c->state = s.second;
    };
    // The button states are global and shared with other tests, so both rows are read before the
    // cases change them.
    std::vector<int> saved8, saved36;
    for (RegionCell* c = RegionBtn[8].btn; c->id >= 0; ++c)
        saved8.push_back(c->state);
    for (RegionCell* c = RegionBtn[36].btn; c->id >= 0; ++c)
        saved36.push_back(c->state);

    // A state other than 0, be it 1 or 2, means that the button's group is selected. The register
    // exists when at least one selected group holds it: with 0x400 at 2 and 0x401 at 0, a register
    // in group 0 is found and one in group 1 is not.
    struct Case {
        bool dual;
        std::vector<std::pair<int, int>> states;
        int group;  // the one group holding register index 7
        int want;
    } cases[] = {
        {false, {{0x400, 2}, {0x401, 0}}, 0, 1},
        {false, {{0x400, 2}, {0x401, 0}}, 1, 0},
        {false, {{0x400, 0}, {0x401, 1}}, 1, 1},
        {false, {{0x400, 1}, {0x401, 2}}, 2, 0},  // group 2 has no button here
        {true, {{0x700, 0}, {0x701, 0}, {0x702, 2}, {0x703, 0}}, 2, 1},
        {true, {{0x700, 2}, {0x701, 1}, {0x702, 0}, {0x703, 0}}, 2, 0},
        {true, {{0x700, 0}, {0x701, 0}, {0x702, 0}, {0x703, 1}}, 3, 1},
    };
    DeviceRecord* savedSwr = DEV_MySwr[0];
    const int savedMax = SYS_MySwrMax, savedFn = DEV_Swr[0].function[26];
    DEV_MySwr[0] = &DEV_Swr[0];
    // Two processors stay set for all cases, so function 26 alone switches dual link on and off.
    SYS_MySwrMax = 2;
    for (const Case& c : cases) {
        DEV_Swr[0].function[26] = c.dual ? 1 : 0;
        ASSERT_EQ(isDualProc_DualLink(), c.dual ? 1 : 0);
        // Row 36 holds the four dual-link buttons and row 8 the two used otherwise; the mode and
        // the row have to change together.
        const int row = c.dual ? 36 : 8;
        setStates(row, c.states);
        // Exactly one group holds the register, so a result of 1 can come from that group only.
        for (int g = 0; g < 4; ++g)
            present[g] = g == c.group;
        EXPECT_EQ(effxxx_exist(7, row, exists), c.want) << c.dual << " group " << c.group;
        // No group holds register 6, so the answer must be 0 even with groups selected. An answer
        // taken from the buttons alone would fail here.
        EXPECT_EQ(effxxx_exist(6, row, exists), 0);
    }
    DEV_Swr[0].function[26] = savedFn;
    SYS_MySwrMax = savedMax;
    DEV_MySwr[0] = savedSwr;
    // The states were saved in cell order, so one running index puts them back in the same walk;
    // it starts from 0 again for the second row.
    int k = 0;
    for (RegionCell* c = RegionBtn[8].btn; c->id >= 0; ++c)
        c->state = saved8[k++];
    k = 0;
    for (RegionCell* c = RegionBtn[36].btn; c->id >= 0; ++c)
        c->state = saved36[k++];
}

}  // namespace
