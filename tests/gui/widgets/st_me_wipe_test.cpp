// The status drawers of the M/E wipe pages: pattern icons, position, direction, pattern mix,
// modifiers, edges and the utility name split, the model stops, the remembering rule across
// banks, and the wipe set on screen compared with a reference image checked by eye.
#include "st_me_fixture.h"

using namespace mefix;

namespace {

// Tests pair this path with page ids of several pages and banks, so the id decides the captions
// and highlights expected, not these names.
const char* const* kM1Edge = names("M/E-1", "Wipe", "Edge/Direction");
const char* const* kM2Edge = names("M/E-2", "Wipe", "Edge/Direction");

// Fixture for the wipe drawers. It opens no page by itself: most tests fill a loose pane with item
// values, call one drawer and compare the result with a picture built by hand. The later tests use
// enter() and tallies to run the set as a page does.
class MeWipeStatusTest : public MeStatusTest {
protected:
    // Both banks share the one table st_me_wipe, so what differs between them has to come from the
    // page id and the bank name. The tests of the jumps and of the remembered pictures depend on
    // this.
    std::vector<PageRecord> pages() override
    {
        auto row = [](PageId id, const char* bank, const StatusDef* def) {
            return PageRecord{id, {bank, "Wipe", "Edge/Direction"},
                              {{OBJ_ST, (void*)def, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
        };
        return {row(0x11540000, "M/E-1", st_me_wipe), row(0x12540000, "M/E-2", st_me_wipe),
};
    }
    void SetUp() override
    {
        MeStatusTest::SetUp();
        // The default page is Edge/Direction of M/E-1. There the Direction and Edge panes are
        // highlighted and the Main Pattern and Main Mod panes are not, which explains the
        // highlight flags expected in tests that do not call at().
        at(0x11540000, kM1Edge);
    }
    // Expected picture of a captioned list of lines. The vectors are captured by value, so
    // temporaries may be passed; the texts behind the pointers must still outlive the lambda.
    static std::function<void(StatusPane*)> lines(int hl, const char* caption, std::vector<const char*> texts,
                                                  std::vector<int> grey = {})
    {
        return [=](StatusPane* q) {
            st_drw_background_areaname(q, hl, caption);
            StatusItemList l{};
            // A null text still counts as a line, so the lines after it keep their places.
            l.count = (int)texts.size(), l.highlighted = hl;
            for (size_t k = 0; k < texts.size(); ++k) {
                l.label[k] = texts[k];
                // A grey list shorter than the texts means not greyed for the rest, so {1} would
                // grey the first line alone.
                l.grey[k] = k < grey.size() ? grey[k] : 0;
            }
            st_drw_status_strings(q, &l);
        };
    }
};

TEST_F(MeWipeStatusTest, PatternPanesShowTheIconOnlyInRangeAndAlwaysTheNumber)
{
    // If this icon were missing, the cases with and without an icon would look the same and the
    // comparison would prove nothing.
    ASSERT_NE(G_WipePtn[21], nullptr);
    // The icon appears for 21 only; the other values are drawn with no icon and still show their
    // number. The under text is cut to 15 characters, so the 19-digit value ends at its second 5.
    struct Case {
        const char* value;
        SDL_Surface* icon;
        const char* under;
    } cases[] = {
        {"21", G_WipePtn[21], "21"}, {"0", nullptr, "0"},         {"4000", nullptr, "4000"},
        {"-5", nullptr, "-5"},       {"99999", nullptr, "99999"}, {"1234567890123456789", nullptr, "123456789012345"},
    };
    for (const auto& c : cases) {
        StatusPane& p = pane({{0, c.value}});
        EXPECT_EQ(drawer(p, st_drw_me_wipe_main_pattern), drawn(p, [&](StatusPane* q) {
                      st_drw_background_areaname(q, 0, "Main Pattern");
                      st_drw_bmpimage_strings(q, c.icon, nullptr);
                      st_drw_under_strings(q, c.under, 0);
                  })) << c.value;
    }
    // SUB pages name it "Pattern"; elsewhere there is no frame at all.
    at(0x15540000, kM1Edge);
    // The value is the same 21 as in the first case, so the caption is the only difference the
    // page id makes.
    StatusPane& s = pane({{0, "21"}});
    EXPECT_EQ(drawer(s, st_drw_me_wipe_main_pattern), drawn(s, [](StatusPane* q) {
                  st_drw_background_areaname(q, 0, "Pattern");
                  st_drw_bmpimage_strings(q, G_WipePtn[21], nullptr);
                  st_drw_under_strings(q, "21", 0);
              }));
    at(0x32000000, kM1Edge);
    StatusPane& o = pane({{0, "0"}});
    EXPECT_EQ(drawer(o, st_drw_me_wipe_main_pattern), drawn(o, [](StatusPane* q) { st_drw_under_strings(q, "0", 0); }));
    // The sub pattern greys while the pattern mix is off.
    at(0x11540000, kM1Edge);
    // Item 1 is the pattern mix, and "null" means off. The icon and number are still drawn and the
    // grey-out goes over them last.
    StatusPane& sub = pane({{0, "21"}, {1, "null"}});
    EXPECT_EQ(drawer(sub, st_drw_me_wipe_sub_pattern), drawn(sub, [](StatusPane* q) {
                  st_drw_background_areaname(q, 0, "Sub Pattern");
                  st_drw_bmpimage_strings(q, G_WipePtn[21], nullptr);
                  st_drw_under_strings(q, "21", 0);
                  st_drw_recoats_grayout(q, 0);
              }));
}

TEST_F(MeWipeStatusTest, PositionCrossAutoCenterAndGreyWhenOff)
{
    at(0x12550000, kM2Edge);
    // Item 0 is the on state, items 1 and 2 the horizontal and vertical values, item 3 the auto
    // centering. Being off does not hide the cross or the text; they are drawn first and then
    // greyed.
    StatusPane& p = pane({{0, "false"}, {1, "-100"}, {2, "150"}, {3, "true"}});
    EXPECT_EQ(drawer(p, st_drw_me_wipe_main_position), drawn(p, [](StatusPane* q) {
                  st_drw_background_areaname(q, 1, "Main Position");
                  st_drw_center_image_wipe_position(q, -100, 150);
                  st_drw_under_strings(q, "Auto Center", 0);
                  st_drw_recoats_grayout(q, 1);
              }));
    // Values beyond the range stay on the edge of the box.
    StatusPane& far = pane({{0, "true"}, {1, "99999"}, {2, "abc"}});
    // 99999 gives the same picture as 200, and text that is no number counts as 0. Auto centering
    // is not set, so there is no line under the box.
    EXPECT_EQ(drawer(far, st_drw_me_wipe_sub_position), drawn(far, [](StatusPane* q) {
                  st_drw_background_areaname(q, 0, "Sub Position");
                  st_drw_center_image_wipe_position(q, 200, 0);
              }));
}

TEST_F(MeWipeStatusTest, DirectionLineZeroNeedsExactlyOneOfNormalAndReverse)
{
    // With both on or both empty the first line has no text but keeps its place, so the other two
    // lines do not move up.
    struct Case {
        const char *normal, *reverse;
        const char* line0;
    } cases[] = {
        {"true", "false", "Normal"}, {"false", "true", "Reverse"}, {"true", "true", nullptr}, {"", "", nullptr},
    };
    for (const auto& c : cases) {
        // Items 2 and 3 stay the same in all cases: the false one greys "Norm/Rev" and the true
        // one leaves "Pattern Limit" normal, whatever the first line shows.
        StatusPane& p = pane({{0, c.normal}, {1, c.reverse}, {2, "false"}, {3, "true"}});
        EXPECT_EQ(drawer(p, st_drw_me_wipe_direction), drawn(p, lines(1, "Direction", {c.line0, "Norm/Rev", "Pattern Limit"}, {0, 1, 0})))
            << c.normal << "/" << c.reverse;
    }
}

TEST_F(MeWipeStatusTest, PatternMixAndModifierLines)
{
    at(0x11520000, kM1Edge);
    // Item 0 is shown as it comes, and the link value is completed with a word, so "Semi" becomes
    // "Semi Link".
    StatusPane& mix = pane({{0, "- Nam"}, {1, "true"}, {2, "Semi"}});
    EXPECT_EQ(drawer(mix, st_drw_me_wipe_pattern_mix), drawn(mix, lines(1, "Pattern Mix", {"- Nam", "Dust Mix", "Semi Link"})));
    // With the mix off the first line falls back to the word "Mix", and the link line is greyed
    // too although it still has the value "Full".
    StatusPane& off = pane({{0, "null"}, {1, "false"}, {2, "Full"}});
    EXPECT_EQ(drawer(off, st_drw_me_wipe_pattern_mix), drawn(off, lines(1, "Pattern Mix", {"Mix", "Dust Mix", "Full Link"}, {1, 1, 1})));

    at(0x11550000, kM1Edge);
    // "Speed" is completed to "Rot Speed". The pairing "x" is not a known value, so its line keeps
    // the label with blanks behind it and is greyed, as is the false aspect.
    StatusPane& mod = pane({{0, "Speed"}, {1, "false"}, {2, "true"}, {3, "x"}});
    EXPECT_EQ(drawer(mod, st_drw_me_wipe_main_modify),
              drawn(mod, lines(1, "Main Mod", {"Rot Speed", "Aspect", "Multi", "Pairing :  "}, {0, 1, 0, 1})));
    // Only V on: "Mod :", two blanks, " V", two blanks.
    StatusPane& m2 = pane({{0, "false"}, {1, "true"}, {2, "false"}, {3, "true"}, {4, "false"}});
    EXPECT_EQ(drawer(m2, st_drw_me_wipe_main_modify_2),
              drawn(m2, lines(1, nullptr, {"Mod :   V  ", "Spring", "Spiral", "                    "}, {0, 0, 1, 0})));
    // Spring and spiral are not set here and stay normal, while the false spiral of the pane above
    // is greyed: an empty item is not the same as false. With no modulation on, the line becomes
    // the greyed word "Modulation".
    StatusPane& none = pane({{0, "false"}, {1, "false"}, {2, "false"}});
    EXPECT_EQ(drawer(none, st_drw_me_wipe_main_modify_2),
              drawn(none, lines(1, nullptr, {"Modulation", "Spring", "Spiral", "                    "}, {1, 0, 0, 0})));
    // The SUB modify pane is highlighted only on the SUB Main Modify pages themselves.
    at(0x16550000, kM1Edge);
    StatusPane& sub = pane({{0, "Angle"}, {1, "true"}, {2, "true"}});
    EXPECT_EQ(drawer(sub, st_drw_me_wipe_mp2sub_modify), drawn(sub, lines(1, "Modify", {"Rot Angle", "Aspect", "Multi"})));
    // This id differs from the one before in its last digit only, and the highlight is gone, so
    // the whole id counts and not just its upper half.
    at(0x16550001, kM1Edge);
    EXPECT_EQ(drawer(sub, st_drw_me_wipe_mp2sub_modify), drawn(sub, lines(0, "Modify", {"Rot Angle", "Aspect", "Multi"})));
}

TEST_F(MeWipeStatusTest, ModelTwoFiftySixStopsTheSubAndMixPanes)
{
    SYS_RefSwrType = 256;
    // Each of the six drawers must report -1 and leave the pane as it was, without even the
    // caption frame. r starts at 0 so that the -1 has to come from the drawer.
    for (StatusDrawFn fn : {st_drw_me_wipe_pattern_mix, st_drw_me_wipe_sub_pattern, st_drw_me_wipe_sub_position,
                            st_drw_me_wipe_sub_modify, st_drw_me_wipe_main_modify_2, st_drw_me_wipe_sub_modify_2}) {
        StatusPane& p = pane({{0, "true"}, {1, "true"}});
        int r = 0;
        drawer(p, fn, &r);
        EXPECT_EQ(r, -1);
        EXPECT_TRUE(untouched(p));
    }
    // Three modify lines and no "Split" under the edge.
    StatusPane& mod = pane({{0, "Angle"}, {1, "true"}, {2, "true"}, {3, "H"}});
    EXPECT_EQ(drawer(mod, st_drw_me_wipe_main_modify), drawn(mod, lines(0, "Main Mod", {"Rot Angle", "Aspect", "Multi"})));
    // The split is on, and still there is neither the text nor its grey-out under the icon.
    StatusPane& edge = pane({{0, "Soft"}, {1, "true"}});
    EXPECT_EQ(drawer(edge, st_drw_me_wipe_edge), drawn(edge, [](StatusPane* q) {
                  st_drw_background_areaname(q, 1, "Edge");
                  st_drw_bmpimage_strings(q, G_Edge_Soft, nullptr);
              }));
}

TEST_F(MeWipeStatusTest, EarlyModelStopNeverRefreshesTheCopy)
{
    at(0x11560000, kM1Edge);
    StatusPane& p = pane({{0, "true"}, {1, "50"}, {2, "50"}});
    // This drawing takes the remembered copy that the empty pane at the end must show.
    const auto first = drawer(p, st_drw_me_wipe_sub_position);
    SYS_RefSwrType = 256;
    // All three values differ from those of the first pane, so a copy taken from this one would
    // give another picture at the end.
    StatusPane& q = pane({{0, "false"}, {1, "-50"}, {2, "-50"}});
    int r = 0;
    drawer(q, st_drw_me_wipe_sub_position, &r);
    EXPECT_EQ(r, -1);
    // Back on another model an empty pane shows the copy taken before, not the stopped values.
    SYS_RefSwrType = 0;
    StatusPane& empty = pane({});
    // An empty pane is drawn from the remembered values, which makes it the way to see which copy
    // is held.
    EXPECT_EQ(drawer(empty, st_drw_me_wipe_sub_position), first);
}

TEST_F(MeWipeStatusTest, EdgeIconsAndSplit)
{
    // The "Split" line is greyed for either of two reasons: the split is off, as with "Soft", or
    // there is no edge, as with "null", even though the split is on. The grey-out covers the text
    // below and leaves the icon as it is.
    struct Case {
        const char* edge;
        const char* split;
        SDL_Surface* icon;
        bool grey;
    } cases[] = {
        {"Soft Border", "true", G_Edge_Soft_Border, false},
        {"Soft", "false", G_Edge_Soft, true},
        {"Border", "true", G_Edge_Border_2, false},
        {"null", "true", G_Edge_Off, true},
    };
    for (const auto& c : cases) {
        StatusPane& p = pane({{0, c.edge}, {1, c.split}});
        EXPECT_EQ(drawer(p, st_drw_me_wipe_edge), drawn(p, [&](StatusPane* q) {
                      st_drw_background_areaname(q, 1, "Edge");
                      st_drw_bmpimage_strings(q, c.icon, nullptr);
                      st_drw_under_strings(q, "Split", 0);
                      if (c.grey)
                          st_drw_recoats_grayout_under_strings(q, 1);
                  })) << c.edge;
    }
}

TEST_F(MeWipeStatusTest, UtilityEdgeFillSplitsTheSourceName)
{
    // A named string, because the table keeps the pointer from c_str() and a temporary would be
    // gone before the loop reads it.
    const std::string forty(40, 'N');
    // Names up to "Camera 8" with its eight characters stay on one line. A longer one splits at
    // the first blank from the fifth character on, so "Graphic A1 B2" gives "Graphic" and "A1 B2",
    // with the halves indented by 4 and 8 blanks. The forty letters have no blank and are cut to
    // 15.
    struct Case {
        const char* name;
        const char *line1, *line2;
    } cases[] = {
        {"Cam 5", "Cam 5", "                    "},
        {"Camera 8", "Camera 8", "                    "},
        {"Studio Camera", "    Studio", "        Camera"},
        {"Graphic A1 B2", "    Graphic", "        A1 B2"},
        {"Abc Defghijk", "    Abc Defghij", "        "},  // no blank from the fifth character on
        {forty.c_str(), "NNNNNNNNNNNNNNN", "                    "},
    };
    for (const auto& c : cases) {
        // The name belongs to crosspoint 9, the number that item 3 of the pane carries, so the
        // drawer has to go from bus to number to name.
        source(9, c.name);
        StatusPane& p = pane({{0, "Border"}, {1, "Utility2 Bus"}, {3, "9"}});
        const auto got = drawer(p, st_drw_me_wipe_edge_2);
        if (std::string(c.name) == "Abc Defghijk") {
            // The blank is the fourth character: the name is too long for one line and has no
            // blank to split at later, so it is shown on one line, cut to 15.
            EXPECT_EQ(got, drawn(p, lines(1, nullptr, {"Util 2 : ", "Abc Defghijk", "                    "})));
            continue;
        }
        EXPECT_EQ(got, drawn(p, lines(1, nullptr, {"Util 2 : ", c.line1, c.line2}))) << c.name;
    }
    // Model 256 reads the first utility bus.
    SYS_RefSwrType = 256;
    source(4, "Four");
    // Items 3 and 4 hold different crosspoints on purpose: "Four" can only come from item 4, while
    // item 3 would give the name left on 9 by the loop above. The label also loses its bus number.
    StatusPane& u = pane({{0, "null"}, {1, "Utility2 Bus"}, {3, "9"}, {4, "4"}});
    EXPECT_EQ(drawer(u, st_drw_me_wipe_edge_2), drawn(u, [&](StatusPane* q) {
                  // The list is drawn first and the grey-out for the missing edge goes over the
                  // whole pane after it.
                  lines(1, nullptr, {"Util : ", "Four", "                    "})(q);
                  st_drw_recoats_grayout(q, 1);
              }));
    // Back to the other model, so that the cases below read item 3 again and their crosspoint
    // numbers take effect.
    SYS_RefSwrType = 0;
    // Crosspoints 0 and 129: the frame only, even with no edge.
    for (const char* n : {"0", "129"}) {
        StatusPane& b = pane({{0, "null"}, {1, "Utility2 Bus"}, {3, n}});
        int r = 0;
        EXPECT_EQ(drawer(b, st_drw_me_wipe_edge_2, &r), drawn(b, [](StatusPane* q) { st_drw_background_areaname(q, 1, nullptr); }));
        EXPECT_EQ(r, -1);
    }
    // With a matte fill no crosspoint is involved; the first line under the empty label position
    // is the text of item 2 itself.
    StatusPane& m = pane({{0, "Border"}, {1, "Matte"}, {2, "Flat Color"}});
    EXPECT_EQ(drawer(m, st_drw_me_wipe_edge_2), drawn(m, lines(1, nullptr, {"Flat Color", "", "                    "})));
}

TEST_F(MeWipeStatusTest, TheSubSetHasFivePanesAndJumpsOnTheSubBank)
{
    // SUB pages exist only with multi program 2; the set is built as the page would build it.
    at(0x15540000, kM1Edge);
    // The set is created directly, after at() has set a page of the SUB bank, because the jumps
    // are worked out from the page that is current at that moment.
    ASSERT_EQ(ST_Create((void*)st_me_wipe_sub, 0), 0);
    int live = 0;
    // The bound is tested before the entry is read, so a full table does not run past its end. The
    // live panes lie at the front, up to the first id that is not positive.
    while (live < ST_MAX && Status[live].id > 0)
        ++live;
    EXPECT_EQ(live, 5);
    EXPECT_EQ(Status[3].draw, st_drw_me_wipe_mp2sub_modify);
    EXPECT_EQ(Status[1].jump, 0x15550000u);
    // The set built by hand is dropped before a real page builds its own.
    ST_Create(nullptr, 0);
    enter(0x12540000);
    // The same table gives targets in the bank of the page: 0x1251 here for M/E-2, against 0x1555
    // on the SUB page above.
    EXPECT_EQ(Status[0].jump, 0x12510000u);
    // The path is turned into a string to compare the text, not the pointers. It shows that the
    // bank name of the page has been put in front of the item.
    EXPECT_EQ(std::string(Status[9].path[4]), "M/E-2@Status@Xpt Assign@UTIL1");
}

TEST_F(MeWipeStatusTest, WipeSetLooksAsCheckedByEyeAndAnotherBankStartsBlank)
{
    // Crosspoint 12 is what the UTIL2 tally below reports, so the edge fill pane has to split this
    // name over two lines.
    source(12, "Studio Camera");
    GL_ProcStatus[1] = 1;
    enter(0x11540000);
    // The names leave out the bank, which the loop below puts in front. Together they give most
    // panes of the set something to show, with on, off and greyed states mixed.
    const std::vector<std::pair<const char*, const char*>> tallies = {
        {"Wipe@Main Pattern@Pattern", "21"},
        {"Wipe@Main Modify@Position@Position", "true"},
        {"Wipe@Main Modify@Position@Position@H Position", "-100"},
        {"Wipe@Main Modify@Position@Position@V Position", "50"},
        {"Wipe@Main Modify@Position@Auto Center", "true"},
        {"Wipe@Edge/Direction@Direction@Normal", "false"},
        {"Wipe@Edge/Direction@Direction@Reverse", "true"},
        {"Wipe@Edge/Direction@Direction@Normal/Reverse", "true"},
        {"Wipe@Edge/Direction@Pattern Limit", "false"},
        {"Wipe@Pattern Mix@Pattern Mix", "Mix"},
        {"Wipe@Pattern Mix@Dust Mix", "false"},
        {"Wipe@Pattern Mix@Main/Sub Link", "Full"},
        {"Wipe@Sub Pattern@Pattern", "3"},
        {"Wipe@Sub Modify@Position@Position", "false"},
        {"Wipe@Main Modify@Rotation", "Angle"},
        {"Wipe@Main Modify@Aspect", "true"},
        {"Wipe@Main Modify@Multi", "false"},
        {"Wipe@Main Modify@Pairing", "V"},
        {"Wipe@Main Modify@Modulation@H", "true"},
        {"Wipe@Main Modify@Modulation@V", "false"},
        {"Wipe@Main Modify@Modulation@Fringe", "true"},
        {"Wipe@Main Modify@Spring", "true"},
        {"Wipe@Main Modify@Spiral", "false"},
        {"Wipe@Edge/Direction@Edge", "Soft Border"},
        {"Wipe@Edge/Direction@Split", "true"},
        {"Wipe@Edge/Direction@Edge Fill", "Utility2 Bus"},
        {"Status@Xpt Assign@UTIL2", "12"},
        {"Wipe@Sub Modify@Rotation", "null"},
        {"Wipe@Sub Modify@Modulation@H", "false"},
    };
    for (const auto& t : tallies)
        tally((std::string("M/E-1@") + t.first).c_str(), t.second);
    drawAll();
    expectScreenMatches("st_me_wipe_set", 100, 75, 600, 180, kWrite);
    // M/E-2 before its tallies: nothing of M/E-1's (every pane of this set names its bank).
    enter(0x12540000);
    drawAll();
    // Walks the live panes up to the first free entry; a drawn pane is reported by its index.
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        EXPECT_TRUE(untouched(Status[i])) << i;
    // Back on M/E-1 before its tallies: its own pictures as last drawn.
    enter(0x11540000);
    // No tally is repeated after coming back, so the pictures can only come from what was
    // remembered for this bank, and the visit to M/E-2 must not have changed it. The reference and
    // region are those of the first comparison.
    drawAll();
    expectScreenMatches("st_me_wipe_set", 100, 75, 600, 180, "KW4_ST_NEVER_WRITE");
}

}  // namespace
