// The status drawers of the M/E key pages: each pane's picture against the generic routines it
// is made of, the edge image classes, rates, priorities, the processed key with its combiner
// rules, bad values, the remembering rule across banks, and the whole key set on screen
// compared with a reference image checked by eye.
#include "st_me_fixture.h"

using namespace mefix;

namespace {

// names() returns a pointer into a vector it keeps in a static list. When that list grows, the
// inner vectors are moved and their heap blocks stay put, so these three arrays remain valid for
// the whole run.
const char* const* kME2Key3 = names("M/E-2", "Key3", "Type");
const char* const* kME2Key2 = names("M/E-2", "Key2", "Proc Key");
const char* const* kME1Key1 = names("M/E-1", "Key1", "Type");

// The tests work in two ways. Most set the shown page with at(), fill a pane by hand and call one
// drawer. The tests at the end use enter() and feed tallies, so the pane set, the paths and the
// drawing pass take part as well.
class MeKeyStatusTest : public MeStatusTest {
protected:
    // In the page id the second hex digit is the bank, the third the key and the fourth the page
    // of the key: 0x1235 is M/E-2, Key3, Proc Key. Each row pairs the status set with the
    // recorder, and the entry with type 0 ends the object list.
    std::vector<PageRecord> pages() override
    {
        return {
            {0x11110000, {"M/E-1", "Key1", "Type"}, {{OBJ_ST, (void*)st_me_key, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
            {0x12110000, {"M/E-2", "Key1", "Type"}, {{OBJ_ST, (void*)st_me_key, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
            {0x12350000, {"M/E-2", "Key3", "Proc Key"}, {{OBJ_ST, (void*)st_me_key, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
        };
    }
    // The base goes first because it saves the switches, installs the pages and clears the screen.
    // The page set here is Key3's Type page, so unless a test calls at() again, the Type panes
    // have a highlighted frame and the others a plain one.
    void SetUp() override
    {
        MeStatusTest::SetUp();
        at(0x12310000, kME2Key3);
    }
    // The frame every key pane starts with.
    static void frame(StatusPane* p, int hl, const char* name) { st_drw_background_areaname(p, hl, name); }
};

// The key type picks both the square and the slot its under text is read from: 1 for Luminance, 6
// for Linear, 2 for Chroma and 7 for Color Vector. Slot 3 is Key Invert and must change only the
// square, so each case runs with both of its values.
TEST_F(MeKeyStatusTest, KeyTypesShowTheirSquareAndUnderText)
{
    struct Case {
        const char* type;
        int slot;
        const char* slotValue;
        const char* square;
        const char* under;
    } cases[] = {
        {"Luminance", 1, "true", "LUM", "Clean"},
        {"Luminance", 1, "false", "LUM", nullptr},
        {"Linear", 6, "true", "LIN", "Clean"},
        {"Chroma", 2, "Additive Mix", "CRK", "Add Mix"},
        {"Chroma", 2, "Normal", "CRK", nullptr},
        {"Color Vector", 7, "true", "CVK", "Clean"},
    };
    for (const auto& c : cases)
        for (const char* invert : {"false", "true"}) {
            // pane() hands out one static pane and clears it on each call, so a reference from an
            // earlier call then shows the new values. Take the picture of one pane before asking
            // for the next.
            StatusPane& p = pane({{0, c.type}, {c.slot, c.slotValue}, {3, invert}});
            const auto got = drawer(p, st_drw_me_key_type1);
            const auto want = drawn(p, [&](StatusPane* q) {
                frame(q, 1, "Type");
                st_drw_center_image_square(q, c.square, invert[0] == 't');
                st_drw_under_strings(q, c.under, 0);
            });
            EXPECT_EQ(got, want) << c.type << " " << c.slotValue << " invert " << invert;
        }
}

TEST_F(MeKeyStatusTest, WipePatternTypesShowTheIconOnlyForKnownPatterns)
{
    // With a null image here the known pattern would look the same as the unknown ones, and the
    // test could no longer tell them apart.
    ASSERT_NE(G_WipePtn[21], nullptr);
    struct Case {
        const char* type;
        const char* pattern;
        SDL_Surface* icon;
        const char* under;
    } cases[] = {
        {"Wipe Pattern", "21", G_WipePtn[21], "21"},
        {"Wipe Pattern", "0", nullptr, "0"},
        {"Wipe Pattern", "4000", nullptr, "4000"},
        {"Wipe Pattern", "-5", nullptr, "-5"},
        {"Wipe Pattern", "99999", nullptr, "99999"},
        {"Key Wipe Pattern", "21", G_WipePtn[21], "K 21"},
    };
    for (const auto& c : cases) {
        // Wipe Pattern keeps its number in slot 4 and Key Wipe Pattern in slot 5. Numbers without
        // an icon still appear as under text, and the key wipe form puts "K " in front.
        const int slot = c.type[0] == 'K' ? 5 : 4;
        StatusPane& p = pane({{0, c.type}, {slot, c.pattern}, {3, "true"}});
        const auto got = drawer(p, st_drw_me_key_type1);
        const auto want = drawn(p, [&](StatusPane* q) {
            frame(q, 1, "Type");
            st_drw_bmpimage_strings(q, c.icon, nullptr);
            st_drw_under_strings(q, c.under, 1);  // Key Invert inverts the under text
        });
        EXPECT_EQ(got, want) << c.type << " " << c.pattern;
    }
    // An unknown type is the frame alone.
    int r = 0;
    // r starts at 0, so the -1 can only come from the drawer. The result tells the caller that the
    // value was not understood, although the frame has already been drawn by then.
    StatusPane& p = pane({{0, "Mystery"}});
    const auto got = drawer(p, st_drw_me_key_type1, &r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(got, drawn(p, [](StatusPane* q) { frame(q, 1, "Type"); }));
}

TEST_F(MeKeyStatusTest, TypeParametersListTheRowsOfTheKeyType)
{
    // Chroma reads its four rows from slots 7 to 10. The 99 in slot 1 belongs to no row of this
    // type, and the picture would differ if the drawer picked it up.
    StatusPane& p = pane({{0, "Chroma"}, {7, "10.00"}, {8, "20.00"}, {9, "30.00"}, {10, "45.0"}, {1, "99"}});
    const auto got = drawer(p, st_drw_me_key_type2);
    const auto want = drawn(p, [](StatusPane* q) {
        frame(q, 1, nullptr);
        StatusItemList l{};
        l.count = 4, l.highlighted = 1;
        const char* labels[4] = {" C", " G", " D", " H"};
        const char* values[4] = {"10.00", "20.00", "30.00", "45.0"};
        for (int k = 0; k < 4; ++k)
            l.label[k] = labels[k], l.value[k] = values[k];
        st_drw_status_values(q, &l);
    });
    EXPECT_EQ(got, want);
    // Off the type page the pane is not highlighted.
    at(0x12320000, kME2Key3);
    // The same pane function reads another range for this type: slots 18, 19 and 20 give three
    // rows. The page is now 0x1232, so neither the frame nor the list is highlighted.
    StatusPane& w = pane({{0, "Key Wipe Pattern"}, {18, "50"}, {19, "5"}, {20, "100"}});
    EXPECT_EQ(drawer(w, st_drw_me_key_type2), drawn(w, [](StatusPane* q) {
                  frame(q, 0, nullptr);
                  StatusItemList l{};
                  l.count = 3;
                  l.label[0] = "Si", l.value[0] = "50";
                  l.label[1] = "So", l.value[1] = "5";
                  l.label[2] = " D", l.value[2] = "100";
                  st_drw_status_values(q, &l);
              }));
}

// Each class is 45 degrees wide and holds its upper bound but not its lower one. For example, 225
// lies in (202.5, 247.5] and gives Emboss image 6, while 250 is past 247.5 and gives image 3. Text
// that is no number, an empty value and a huge angle all fall back to image 0.
TEST_F(MeKeyStatusTest, EdgeImagesFollowTheDirectionClasses)
{
    // The angle's slot depends on the edge: 3 for Drop Border, 4 for Shadow and 5 for Emboss.
    // Shadow has images of its own only for the four diagonals and borrows the Drop Border ones
    // for 0, 90, 180 and 270. Border, Outline and "null" ignore the angle.
    struct Case {
        const char* edge;
        int slot;
        const char* angle;
        SDL_Surface* image;
    } cases[] = {
        {"Drop Border", 3, "67.5", G_Edge_Drop_border[4]},   // (22.5, 67.5]: 45 degrees
        {"Drop Border", 3, "22.5", G_Edge_Drop_border[0]},   // the upper bound is not in the class
        {"Drop Border", 3, "90", G_Edge_Drop_border[1]},
        {"Drop Border", 3, "337.5", G_Edge_Drop_border[7]},
        {"Drop Border", 3, "337.6", G_Edge_Drop_border[0]},  // back to 0 degrees
        {"Drop Border", 3, "abc", G_Edge_Drop_border[0]},
        {"Drop Border", 3, "", G_Edge_Drop_border[0]},
        {"Drop Border", 3, "1e9", G_Edge_Drop_border[0]},
        {"Emboss", 5, "200", G_Edge_Emboss[2]},
        {"Emboss", 5, "225", G_Edge_Emboss[6]},
        {"Emboss", 5, "250", G_Edge_Emboss[3]},
        {"Shadow", 4, "45", G_Edge_Shadow[0]},
        {"Shadow", 4, "135", G_Edge_Shadow[1]},
        {"Shadow", 4, "225", G_Edge_Shadow[2]},
        {"Shadow", 4, "300", G_Edge_Shadow[3]},
        {"Shadow", 4, "90", G_Edge_Drop_border[1]},
        {"Shadow", 4, "180", G_Edge_Drop_border[2]},
        {"Shadow", 4, "270", G_Edge_Drop_border[3]},
        {"Shadow", 4, "0", G_Edge_Drop_border[0]},
        {"Border", 3, "45", G_Edge_Border},
        {"Outline", 3, "45", G_Edge_Outline},
        {"null", 3, "45", G_Edge_Normal},
    };
    at(0x12320000, kME2Key3);
    for (const auto& c : cases) {
        // A missing image would be passed as null to the reference too, so a case could pass
        // without showing that the right image was chosen.
        ASSERT_NE(c.image, nullptr) << c.edge << " " << c.angle;
        StatusPane& p = pane({{0, c.edge}, {c.slot, c.angle}, {1, "Matte"}});
        const auto got = drawer(p, st_drw_me_key_edge);
        const auto want = drawn(p, [&](StatusPane* q) {
            frame(q, 1, "Edge");
            st_drw_bmpimage_strings(q, c.image, "Matte");
        });
        EXPECT_EQ(got, want) << c.edge << " at " << c.angle;
    }
}

// Slot 2 is the 8H flag, slot 6 the key drop and slot 7 the frame delay. On types 64, 128, 512 and
// 1024 the drop wins over the delay, and 8H goes in front: all three true give "8H Key Drop". On
// type 0 the text depends on 8H alone, so a drop and a delay without it show nothing.
TEST_F(MeKeyStatusTest, EdgeUnderTextDependsOnTheSwitcherType)
{
    struct Case {
        int type;
        const char *h8, *drop, *delay;
        const char* under;
    } cases[] = {
        {64, "true", "true", "true", "8H Key Drop"},
        {512, "true", "false", "true", "8H Frame Delay"},
        {1024, "true", "false", "false", "8H Mode"},
        {128, "false", "true", "false", "Key Drop"},
        {128, "false", "false", "true", "Frame Delay"},
        {128, "false", "false", "false", nullptr},
        {0, "true", "true", "true", "8H Drop"},
        {0, "false", "true", "true", nullptr},
    };
    for (const auto& c : cases) {
        SYS_RefSwrType = c.type;
        // The fill name is shortened on the way to the screen: "Utility1 Bus" must come out as
        // "Util 1" on the image.
        StatusPane& p = pane({{0, "Border"}, {1, "Utility1 Bus"}, {2, c.h8}, {6, c.drop}, {7, c.delay}});
        const auto got = drawer(p, st_drw_me_key_edge);
        const auto want = drawn(p, [&](StatusPane* q) {
            frame(q, 0, "Edge");
            st_drw_bmpimage_strings(q, G_Edge_Border, "Util 1");
            st_drw_under_strings(q, c.under, 0);
        });
        EXPECT_EQ(got, want) << c.type << " " << c.h8 << c.drop << c.delay;
    }
    // The model 256 has no edge on keys 3 and 4: nothing is drawn, not even the frame.
    SYS_RefSwrType = 256;
    // The page is still Key3's, set in SetUp, which is what makes this type refuse the pane.
    // drawer() paints the background before the call, so untouched() proves that this call drew
    // nothing and does not depend on what the cases above left there.
    StatusPane& p = pane({{0, "Border"}});
    int r = 0;
    drawer(p, st_drw_me_key_edge, &r);
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(untouched(p));
}

TEST_F(MeKeyStatusTest, MasksShowBoxPatternOrSourceAndGreyWithoutType)
{
    // Slot 2 is the mask's invert flag and goes to both the square and the box effect. Slots 4 to
    // 7 hold the four box limits, passed on in slot order.
    StatusPane& box = pane({{0, "Key Mask"}, {1, "Box"}, {2, "true"}, {4, "50"}, {5, "-50"}, {6, "50"}, {7, "-50"}});
    EXPECT_EQ(drawer(box, st_drw_me_key_mainmask), drawn(box, [](StatusPane* q) {
                  frame(q, 0, "Main Mask");
                  st_drw_center_image_square(q, nullptr, 1);
                  st_drw_center_image_effect_mainmask_box(q, 1, 50, -50, 50, -50);
                  st_drw_under_strings(q, "Box", 0);
              }));
    // A mask type of "null" still shows its pattern, then greys the whole pane. The grey coat has
    // to come last, since anything drawn after it would keep its full colour.
    StatusPane& ptn = pane({{0, "null"}, {1, "Pattern"}, {3, "21"}});
    EXPECT_EQ(drawer(ptn, st_drw_me_key_mainmask), drawn(ptn, [](StatusPane* q) {
                  frame(q, 0, "Main Mask");
                  st_drw_bmpimage_strings(q, G_WipePtn[21], nullptr);
                  st_drw_under_strings(q, "21", 0);
                  st_drw_recoats_grayout(q, 0);
              }));

    // source(5, ...) assigns button 5 to itself and names it, so the 5 in slot 4 of the sub mask
    // pane resolves to "Camera 5". In the main mask slot 4 is a box limit; the two drawers do not
    // share a slot layout.
    source(5, "Camera 5");
    at(0x12340000, kME2Key3);
    StatusPane& util = pane({{0, "Key Mask"}, {1, "Utility1 Bus"}, {2, "true"}, {4, "5"}});
    EXPECT_EQ(drawer(util, st_drw_me_key_submask), drawn(util, [](StatusPane* q) {
                  frame(q, 1, "Sub Mask");
                  st_drw_status_strings_wide(q, "Camera 5", 1);
                  st_drw_under_strings(q, "Util 1", 0);
              }));
    // Crosspoints 0 and 129 stop after the frame.
    for (const char* n : {"0", "129", "abc"}) {
        // The type here is "null", which would normally grey the pane. The reference is a bare
        // frame, so the drawer must give up on a bad crosspoint before it reaches the grey step.
        // "abc" reads as 0 and is refused in the same way.
        StatusPane& bad = pane({{0, "null"}, {1, "Utility1 Bus"}, {4, n}});
        int r = 0;
        EXPECT_EQ(drawer(bad, st_drw_me_key_submask, &r), drawn(bad, [](StatusPane* q) { frame(q, 1, "Sub Mask"); }));
        EXPECT_EQ(r, -1) << n;
    }
}

TEST_F(MeKeyStatusTest, FillAndSourceNameTheKeysCrosspoint)
{
    source(7, "VTR 7");
    SYS_XptAssignK[7] = 9;  // the key source of button 8 is source 10
    source(10, "Key Src 10");
    SYS_XptAssignK[7] = 9;
    // Button 8 now leads to two sources. Its video assignment, element 7, holds 6, which is source
    // 7, "VTR 7"; its key assignment holds 9, which is source 10, "Key Src 10". The panes below
    // can therefore show which table was used.
    SYS_XptAssignV[7] = 6;
    // Key 3: the fill reads slot 4, the source slot 3.
    StatusPane& fill = pane({{0, "Key Bus"}, {4, "8"}});
    EXPECT_EQ(drawer(fill, st_drw_me_key_type_keyfill), drawn(fill, [](StatusPane* q) {
                  frame(q, 1, "Fill");
                  st_drw_status_strings_wide(q, "VTR 7", 0);
                  st_drw_under_strings(q, "Key Bus", 0);
              }));
    // The prefix "KeySrc " switches the lookup from the video to the key assignment table; the
    // number after it is still the button, counted from 1.
    StatusPane& keySrc = pane({{0, "Key Bus"}, {4, "KeySrc 8"}});
    EXPECT_EQ(drawer(keySrc, st_drw_me_key_type_keyfill), drawn(keySrc, [](StatusPane* q) {
                  frame(q, 1, "Fill");
                  st_drw_status_strings_wide(q, "Key Src 10", 0);
                  st_drw_under_strings(q, "Key Bus", 0);
              }));
    // A matte fill has no crosspoint: the wide text comes straight from slot 1 and the tables are
    // not consulted.
    StatusPane& matte = pane({{0, "Matte"}, {1, "Mix Color"}});
    EXPECT_EQ(drawer(matte, st_drw_me_key_type_keyfill), drawn(matte, [](StatusPane* q) {
                  frame(q, 1, "Fill");
                  st_drw_status_strings_wide(q, "Mix Color", 0);
                  st_drw_under_strings(q, "Matte", 0);
              }));
    StatusPane& src = pane({{0, "Split"}, {3, "8"}});
    EXPECT_EQ(drawer(src, st_drw_me_key_type_source), drawn(src, [](StatusPane* q) {
                  frame(q, 1, "Source");
                  st_drw_status_strings_wide(q, "VTR 7", 0);
                  st_drw_under_strings(q, "Split", 0);
              }));
    // Buttons are counted from 1 and the tables from 0, so a 0 let through would read element -1.
    // The valid range is 1 to 128.
    for (const char* n : {"0", "129"}) {
        StatusPane& bad = pane({{0, "Key Bus"}, {4, n}});
        int r = 0;
        drawer(bad, st_drw_me_key_type_keyfill, &r);
        EXPECT_EQ(r, -1) << n;
    }
}

TEST_F(MeKeyStatusTest, RateTextsDivideOnlyByAKnownFrameRate)
{
    char t[32];
    // At the 30 frames a second set in SetUp, 95 frames are 3 seconds and 5 frames, hence 03:05.
    // The plain form pads the number to three places.
    st_me_rate_text(t, sizeof t, "95", 1);
    EXPECT_STREQ(t, "[03:05]");
    st_me_rate_text(t, sizeof t, "95", 0);
    EXPECT_STREQ(t, "[ 95]");
    SYS_FrameRate = 0;  // a bad tally: the plain form, never a division
    st_me_rate_text(t, sizeof t, "95", 1);
    EXPECT_STREQ(t, "[ 95]");
    // A usable rate is needed again here; with 0 still set, the plain form would be taken and the
    // handling of bad text in the time form would go unchecked.
    SYS_FrameRate = 25;
    st_me_rate_text(t, sizeof t, "abc", 1);
    EXPECT_STREQ(t, "[00:00]");
}

TEST_F(MeKeyStatusTest, OnTransitionShowsTypeAndRate)
{
    at(0x12360000, kME2Key3);
    // In square, a text means a square with that text, "" an empty square, and null that the icon
    // is drawn instead. An unknown type thus gives an empty square and no under text.
    struct Case {
        const char* type;
        const char* display;
        SDL_Surface* icon;
        const char* square;
        const char* under;
    } cases[] = {
        {"Mix", "Timecode", nullptr, "Mix", "[03:05]"},
        {"Mix", "Frame", nullptr, "Mix", "[ 95]"},
        {"Cut", "Timecode", nullptr, "Cut", nullptr},
        {"Wipe", "Timecode", G_WipePtn[21], nullptr, "21 [01:00]"},
        {"Wipe", "Frame", G_WipePtn[21], nullptr, "21 [30]"},
        {"FXU Wipe", "Frame", G_WipePtn[1001], nullptr, "7001 [12]"},  // 7001 shows icon 1001
        {"Other", "Frame", nullptr, "", nullptr},
    };
    for (const auto& c : cases) {
        // Every slot is filled in every case, so a drawer that takes the pattern or rate of the
        // wrong type shows up. Mix uses rate slot 3, Wipe pattern 1 with rate 4, and FXU Wipe
        // pattern 2 with rate 5. At 30 frames a second the wipe's 30 frames read 01:00.
        StatusPane& p = pane({{0, c.type}, {1, "21"}, {2, "7001"}, {3, "95"}, {4, "30"}, {5, "12"}, {6, c.display}});
        const auto got = drawer(p, st_drw_me_key_ontrans);
        const auto want = drawn(p, [&](StatusPane* q) {
            frame(q, 1, "On Trans");
            if (c.square)
                st_drw_center_image_square(q, c.square[0] ? c.square : nullptr, 0);
            else
                st_drw_bmpimage_strings(q, c.icon, nullptr);
            st_drw_under_strings(q, c.under, 0);
        });
        EXPECT_EQ(got, want) << c.type << " " << c.display;
    }
}

TEST_F(MeKeyStatusTest, OffTransitionIsGreyWhileTheBanksKeyTransitionIsOff)
{
    // The shown page is in bank M/E-2, so SYS_KeyTransitionME2 is the switch that decides. Only
    // the grey coat depends on it; the square is drawn in both states.
    at(0x12360000, kME2Key3);
    for (int onM2 : {0, 1}) {
        SYS_KeyTransitionME2 = onM2;
        StatusPane& p = pane({{0, "Cut"}});
        EXPECT_EQ(drawer(p, st_drw_me_key_offtrans), drawn(p, [&](StatusPane* q) {
                      frame(q, 1, "Off Trans");
                      st_drw_center_image_square(q, "Cut", 0);
                      if (!onM2)
                          st_drw_recoats_grayout(q, 1);
                  })) << onM2;
    }
}

// The value lists, for keys 1 to 4 in turn, the row each key stands in; it is not a list of keys
// by row. "9,0,-1,2" shows the difference: the fourth entry puts Key4 in row 2, and the other
// three fall outside 1 to 4 and leave their rows empty.
TEST_F(MeKeyStatusTest, KeyPriorityRowsFollowThePositions)
{
    // The returned function runs after list() has ended, so it holds its own copies of the values
    // and the index. An index of -1 means no row is inverted.
    auto list = [](std::vector<const char*> values, int inverted) {
        return [values, inverted](StatusPane* q) {
            frame(q, 0, "Priority");
            StatusItemList l{};
            l.count = 4;
            const char* labels[4] = {"1", "2", "3", "4"};
            for (int k = 0; k < 4; ++k)
                l.label[k] = labels[k], l.value[k] = values[k];
            if (inverted >= 0)
                l.inverted[inverted] = 1;
            st_drw_status_values(q, &l);
        };
    };
    // Key 3's row is inverted on a key 3 page.
    StatusPane& p = pane({{0, "2,1,4,3"}});
    // Key 3 has position 4 here, so the inverted row is the one with index 3. In the next pane its
    // position is -1 and no row is inverted.
    EXPECT_EQ(drawer(p, st_drw_me_key_priority), drawn(p, list({"Key2", "Key1", "Key4", "Key3"}, 3)));
    StatusPane& odd = pane({{0, "9,0,-1,2"}});
    EXPECT_EQ(drawer(odd, st_drw_me_key_priority), drawn(odd, list({nullptr, "Key4", nullptr, nullptr}, -1)));
    // Anything but exactly four entries is refused as a whole, rather than showing the part that
    // could be read. The "x" in slot 1 keeps the pane from being entirely empty in the "" case.
    for (const char* bad : {"1,2,3", "1,2,3,4,5", ""}) {
        StatusPane& b = pane({{0, bad}, {1, "x"}});
        int r = 0;
        EXPECT_EQ(drawer(b, st_drw_me_key_priority, &r), drawn(b, [](StatusPane* q) { frame(q, 0, "Priority"); }));
        EXPECT_EQ(r, -1) << bad;
    }
}

TEST_F(MeKeyStatusTest, VideoProcessIsGreyWhenOff)
{
    at(0x12370000, kME2Key3);
    // The grey coat goes over the finished pane: the text is still drawn when the process is off.
    StatusPane& p = pane({{0, "false"}});
    EXPECT_EQ(drawer(p, st_drw_me_key_videoproc), drawn(p, [](StatusPane* q) {
                  frame(q, 1, "Video Proc");
                  st_drw_status_strings_wide(q, "Key Fill Bus", 0);
                  st_drw_recoats_grayout(q, 1);
              }));
}

// ---------------------------------------------------------------- processed key

class ProcKeyTest : public MeKeyStatusTest {
protected:
    // The base has to run before the arrays are cleared, because it saves them for TearDown;
    // cleared first, the zeros would be saved and later put back.
    void SetUp() override
    {
        MeKeyStatusTest::SetUp();
        at(0x12250000, kME2Key2);
        memset(SYS_Combine, 0, sizeof SYS_Combine);
        memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
        memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
    }
    // Channels are given from 1 and stored from element 0. Each call clears the old set first, so
    // it replaces the combination and does not add to it.
    static void combine(std::initializer_list<int> channels)
    {
        memset(SYS_Combine, 0, sizeof SYS_Combine);
        for (int c : channels)
            SYS_Combine[c - 1] = 1;
    }
    // Each argument is one card place, and 0 leaves it empty. The rest is a channel number, plus
    // 128 on a marked top card and plus 64 on a card marked by a shadow value. So 129 is channel 1
    // on top and 66 is channel 2 with its shadow mark.
    static std::function<void(StatusPane*)> cards(int a, int b, int c, int d)
    {
        return [=](StatusPane* q) {
            frame(q, 1, "Proc Key");
            st_drw_center_image_ch_out_priority(q, 1, a, b, c, d);
        };
    }
    static std::function<void(StatusPane*)> square(const char* text, const char* under)
    {
        return [=](StatusPane* q) {
            frame(q, 1, "Proc Key");
            st_drw_center_image_square(q, text, 0);
            st_drw_under_strings(q, under, 0);
        };
    }
    static std::function<void(StatusPane*)> wide(const char* text)
    {
        return [=](StatusPane* q) {
            frame(q, 1, "Proc Key");
            st_drw_status_strings_wide(q, text, 0);
        };
    }
};

TEST_F(ProcKeyTest, AssignmentComesFromTheChannelPairsOfTheStatusValue)
{
    // "21" is M/E-2 Key2: channels 1 and 2; only channel 1 combined shows the frame alone.
    combine({1});
    // The status value has two characters per channel, in channel order: the bank, then the key
    // counted from 0. Channel n starts at character 2(n - 1), so "2121..." gives channels 1 and 2
    // to M/E-2 Key2. A key on two channels of which only one is combined has no picture beyond the
    // frame.
    StatusPane& p = pane({{0, "21210000000000"}, {5, "Ch1"}, {6, "Ch2"}});
    int r = 0;
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey, &r), drawn(p, [](StatusPane* q) { frame(q, 1, "Proc Key"); }));
    EXPECT_EQ(r, -1);
    // With channels 1 and 2 combined: the group's priorities, channel 1 on top.
    combine({1, 2});
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey), drawn(p, cards(129, 2, 0, 0)));
    // The short value "21" reaches channel 1 only: its single card.
    StatusPane& s = pane({{0, "21"}});
    // Characters missing at the end count as channels that are not assigned, so a short value is
    // valid and must not be read past its end.
    EXPECT_EQ(drawer(s, st_drw_me_key_prockey), drawn(s, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_out_off(q, 1, 1);
              }));
    // Nothing assigned: "Off"; the resizer overrides everything.
    StatusPane& none = pane({{0, "0000000000000000"}});
    EXPECT_EQ(drawer(none, st_drw_me_key_prockey), drawn(none, wide("Off")));
    StatusPane& rs = pane({{0, "2121"}, {47, "true"}});
    EXPECT_EQ(drawer(rs, st_drw_me_key_prockey), drawn(rs, wide("Resizer")));
    // Channel 6 alone (group 2): its card.
    StatusPane& six = pane({{0, "000000000021"}});
    // The combination of channels 1 and 2 is still set. Channel 6 is the sixth pair of characters,
    // stands outside it and is shown as a single card.
    EXPECT_EQ(drawer(six, st_drw_me_key_prockey), drawn(six, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_out_off(q, 1, 6);
              }));
}

TEST_F(ProcKeyTest, CombinerValuesPickModeOrCards)
{
    // Both channels of the key must be combined for these values to count. When a mode such as
    // Auto or Depth holds, its name replaces the cards, and the channels move to the under text.
    combine({1, 2});
    StatusPane& autoP = pane({{0, "2121"}, {2, "true"}});
    EXPECT_EQ(drawer(autoP, st_drw_me_key_prockey), drawn(autoP, square("Auto", "1 2")));
    StatusPane& depth = pane({{0, "2121"}, {4, "true"}});
    EXPECT_EQ(drawer(depth, st_drw_me_key_prockey), drawn(depth, square("Depth", "1 2")));
    // The shadow of channel 1 (group 1, its own values): the top card unmarked, the second grey.
    StatusPane& sh = pane({{0, "2121"}, {5, "Ch2"}, {6, "Ch1"}, {18, "true"}});
    EXPECT_EQ(drawer(sh, st_drw_me_key_prockey), drawn(sh, cards(0, 2, 65, 0)));
    // Priorities without a channel number give no card.
    StatusPane& ch = pane({{0, "2121"}, {5, "Ch"}, {6, "C"}});
    // These texts are too short to hold a channel number. The places stay empty, but the drawer
    // still goes through the card routine.
    EXPECT_EQ(drawer(ch, st_drw_me_key_prockey), drawn(ch, cards(0, 0, 0, 0)));
    // All four combined: Combiner1 values for channels 1 and 2.
    combine({1, 2, 3, 4});
    // With all four channels combined, the priorities of channels 1 and 2 come from slots 11 and
    // 12 instead of 5 and 6. "Ch2" comes first and is marked as top, 128 + 2 = 130; S1 adds 64 to
    // channel 1, giving 65. The shadow also moves the cards one place down.
    StatusPane& c1 = pane({{0, "2121"}, {11, "Ch2"}, {12, "Ch1"}, {18, "true"}});
    EXPECT_EQ(drawer(c1, st_drw_me_key_prockey), drawn(c1, cards(0, 130, 65, 0)));
    // Channels 3 and 4 with all combined need channel 3's own flag clear: Combiner2.
    SYS_CombineCh[2] = 0;
    // "00002121" leaves the first two channels free and gives 3 and 4 to the key. Slot 14 then
    // yields "Mix". Once the flag is set, the same pane is refused with -1, so the flag is looked
    // at before the mode.
    StatusPane& c2 = pane({{0, "00002121"}, {14, "true"}});
    EXPECT_EQ(drawer(c2, st_drw_me_key_prockey), drawn(c2, square("Mix", "3 4")));
    SYS_CombineCh[2] = 1;
    int r = 0;
    drawer(c2, st_drw_me_key_prockey, &r);
    EXPECT_EQ(r, -1);
}

TEST_F(ProcKeyTest, ThreeAndFourChannelsAsBricksOrStackedCards)
{
    combine({1, 2, 3, 4});
    // Slot 1 turns the brick picture on. No mode value is set, so the reference passes null as the
    // mode text.
    StatusPane& brick = pane({{0, "212121"}, {1, "true"}});
    EXPECT_EQ(drawer(brick, st_drw_me_key_prockey), drawn(brick, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_out_brick(q, 1, 1, nullptr);
              }));
    // Three cards; S2 marks channel 3.
    StatusPane& three = pane({{0, "212121"}, {5, "Ch3"}, {6, "Ch1"}, {7, "Ch2"}, {19, "true"}});
    EXPECT_EQ(drawer(three, st_drw_me_key_prockey), drawn(three, cards(131 | 64, 1, 2, 0)));
    // Four, brick with the last mode that holds.
    StatusPane& b4 = pane({{0, "21212121"}, {1, "true"}, {2, "true"}, {3, "true"}});
    // Slots 2 and 3 are both true. Slot 2 alone would name Auto, but the later test wins, so the
    // brick reads "Mix".
    EXPECT_EQ(drawer(b4, st_drw_me_key_prockey), drawn(b4, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_out_brick_4ch(q, 1, 1, "Mix");
              }));
    // Four cards with S1 and S3: the pair shadow off marks the second and fourth cards.
    StatusPane& f = pane({{0, "21212121"}, {5, "Ch1"}, {6, "Ch2"}, {7, "Ch3"}, {41, "Ch4"}, {18, "true"}, {20, "true"}});
    // The first card is channel 1 on top, 128 + 1. S1 and S3 then add 64 to the second and fourth
    // cards: 66 and 68.
    EXPECT_EQ(drawer(f, st_drw_me_key_prockey), drawn(f, cards(129, 66, 3, 68)));
    // This changes the pane in place, so the other slots keep their values. With slot 43 true the
    // marks go to the lower two cards instead, 64 + 3 and 64 + 4.
    snprintf(f.value[43], ST_TEXT_SIZE, "true");
    EXPECT_EQ(drawer(f, st_drw_me_key_prockey), drawn(f, cards(129, 2, 67, 68)));
    // The same channels of group 2 read the group-2 slots.
    StatusPane& g2 = pane({{0, "0000000021212121"}, {25, "Ch8"}, {26, "Ch7"}, {27, "Ch6"}, {42, "Ch5"}});
    combine({5, 6, 7, 8});
    EXPECT_EQ(drawer(g2, st_drw_me_key_prockey), drawn(g2, cards(136, 7, 6, 5)));
}

TEST_F(ProcKeyTest, DualLinkPaneFollowsThePairCombination)
{
    // Each channel pair has its own block of six slots. Channels 3 and 4 are the second pair,
    // which is why 6 is added to every slot number here; the slots of the first pair must not be
    // read.
    StatusPane& p = pane({{0, "00002121"}, {2 + 6, "false"}, {5 + 6, "Ch4"}, {6 + 6, "Ch3"}});
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey_dpdl), drawn(p, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_out_off(q, 1, 3);
              }));
    // The first index is the pair and the second a flag of that pair. The first flag alone gives
    // the combined card; with the second flag set as well, the cards follow the priorities.
    SYS_CombineDP[1][0] = 1;
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey_dpdl), drawn(p, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_combine(q, 1, 3);
              }));
    SYS_CombineDP[1][1] = 1;
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey_dpdl), drawn(p, cards(132, 3, 0, 0)));
    // The values build on each other. The shadow moves the cards down a place and marks channel 3
    // (64 + 3 = 67); the mode set next then replaces the cards altogether.
    snprintf(p.value[7 + 6], ST_TEXT_SIZE, "true");
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey_dpdl), drawn(p, cards(0, 132, 67, 0)));
    snprintf(p.value[3 + 6], ST_TEXT_SIZE, "true");
    EXPECT_EQ(drawer(p, st_drw_me_key_prockey_dpdl), drawn(p, square("Mix", "3 4")));
    // In this drawer the resizer flag is slot 1, where the other processed key drawer reads slot
    // 47. It also wins over a value with no channel assigned.
    StatusPane& off = pane({{0, "0000"}, {1, "true"}});
    EXPECT_EQ(drawer(off, st_drw_me_key_prockey_dpdl), drawn(off, wide("Resizer")));
}

// ---------------------------------------------------------------- whole set

TEST_F(MeKeyStatusTest, AnotherKeysPageShowsNothingUntilItsOwnTalliesArrive)
{
    GL_ProcStatus[1] = 1;  // the switcher is up: panes draw their remembered state at once
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Chroma");
    tally("M/E-1@Key1@Type@Key Type@Chroma@Clip", "1.24");
    // This is a copy, not a reference, because later pane() calls overwrite the static pane. Its
    // 200 by 90 pixels cover panes 0 and 1, which stand side by side.
    const StatusPane shape = pane({}, 100, 75, 200, 90);  // the type and type parameter panes
    // The two panes drawn afresh on the background.
    auto area = [&] {
        clearScreen();
        Status[0].dirty = Status[1].dirty = 1;
        h_.pass();
        std::vector<uint32_t> out;
        for (int y = shape.y1; y <= shape.y2; ++y)
            for (int x = shape.x1; x <= shape.x2; ++x)
                out.push_back(screen(x, y));
        return out;
    };
    // The picture is kept for the comparison at the end. The check that something was drawn
    // matters: if M/E-1 Key1 showed nothing, the blank areas demanded later would prove nothing.
    const std::vector<uint32_t> m1 = area();
    EXPECT_FALSE(untouched(shape));
    // M/E-2 Key1 before its tallies: no pane shows M/E-1 Key1's values (the CRK square and
    // "C = 1.24" included); every pane of the set names the bank or the key.
    clearScreen();
    enter(0x12110000);
    EXPECT_EQ(std::string(Status[0].path[0]), "M/E-2@Key1@Type@Key Type");
    // Entering the page may already have drawn. Clearing again and marking every live pane makes
    // the next pass draw each one on plain background, so whatever appears comes from the values
    // the panes hold now.
    clearScreen();
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        Status[i].dirty = 1;
    h_.pass();
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        EXPECT_TRUE(untouched(Status[i])) << i;
    // Its own values draw its own picture.
    tally("M/E-2@Key1@Type@Key Type", "Luminance");
    h_.pass();
    // The default rectangle of pane() is that of the type pane, so the reference can be compared
    // with the screen point by point.
    StatusPane& want = pane({{0, "Luminance"}});
    const auto lum = drawn(want, [](StatusPane* q) {
        frame(q, 1, "Type");
        st_drw_center_image_square(q, "LUM", 0);
    });
    clearScreen();
    enter(0x12110000);  // the same key again: its copy, before its tallies
    clearScreen();
    Status[0].dirty = 1;
    h_.pass();
    std::vector<uint32_t> now;
    for (int y = want.y1; y <= want.y2; ++y)
        for (int x = want.x1; x <= want.x2; ++x)
            now.push_back(screen(x, y));
    EXPECT_EQ(now, lum);
    // Back on M/E-1 Key1: the copies are M/E-2's now, so nothing until M/E-1's values come.
    enter(0x11110000);
    // Only one key's values are remembered at a time. Visiting M/E-2 Key1 replaced those of M/E-1
    // Key1, so all 18000 points must be background.
    EXPECT_EQ(area(), std::vector<uint32_t>(200 * 90, rgb(kBack)));
    tally("M/E-1@Key1@Type@Key Type", "Chroma");
    tally("M/E-1@Key1@Type@Key Type@Chroma@Clip", "1.24");
    EXPECT_EQ(area(), m1);
}

TEST_F(MeKeyStatusTest, DualLinkModeSwapsTheProcessedKeyPaneAndACombineChangeRedrawsIt)
{
    // These values are not among the ones the fixture keeps, so the test saves them and puts them
    // back at its end. The checks use EXPECT because a failing ASSERT would leave the function and
    // skip that.
    const int savedMax = SYS_MyFxuMax, savedFlag = DEV_Fxu[0].function[129];
    DeviceRecord* savedMine = DEV_MyFxu[0];
    // All but function[129] is the same in both states, so a difference between the two rounds
    // comes from that flag alone.
    auto dualLink = [](bool on) {
        SYS_MyFxuMax = 1;
        DEV_MyFxu[0] = &DEV_Fxu[0];
        GL_ProcStatus[3] = 1;
        DEV_Fxu[0].function[129] = on;
    };
    // The order matters: the loop ends with dual link on, and the drawing check after it relies on
    // that.
    for (bool on : {false, true}) {
        dualLink(on);
        enter(0x12350000);
        int live = 0;
        while (live < ST_MAX && Status[live].id > 0)
            ++live;
        EXPECT_EQ(live, 12);
        EXPECT_EQ(Status[8].draw, on ? st_drw_me_key_prockey_dpdl : st_drw_me_key_prockey);
        EXPECT_EQ(Status[6].draw, st_drw_me_key_type_keyfill);
        EXPECT_EQ(Status[7].draw, st_drw_me_key_type_source);
        EXPECT_EQ(Status[11].jump, 0x12730000u);
        EXPECT_EQ(Status[2].jump, 0x12320000u);
        // Entering the page can leave panes marked. They are cleared so that a mark found below
        // comes from the tally.
        for (int i = 0; i < live; ++i)
            Status[i].dirty = 0;
        // The global handler marks the dual-link pane when a pair's combination changes.
        tally("Global Effect@Ch3-Ch4@Combine@Ch2", on ? "true" : "false");
        // With dual link off no pane may be marked; with it on, only pane 8, which holds the
        // dual-link drawer.
        for (int i = 0; i < live; ++i)
            EXPECT_EQ(Status[i].dirty, on && i == 8 ? 1 : 0) << i;
    }
    // Channel 3 of M/E-2 Key3, its pair combined: the combined card.
    SYS_CombineDP[1][1] = 0;
    // One value holds the assignment of every channel, whichever key is shown, so the path names
    // M/E-1 Key1 while the page is M/E-2 Key3. The third pair, "22", is channel 3 on bank 2, third
    // key.
    tally("M/E-1@Key1@Processed Key@FXU Status", "000022");
    clearScreen();
    h_.pass();
    // The set is two rows of six panes, each 100 by 90. Pane 8 is the third of the second row: x =
    // 100 + 2 * 100 and y = 75 + 90. The screen has to be read before drawn() runs, since that
    // paints over the same rectangle.
    StatusPane& p = pane({}, 300, 165);
    std::vector<uint32_t> got;
    for (int y = p.y1; y <= p.y2; ++y)
        for (int x = p.x1; x <= p.x2; ++x)
            got.push_back(screen(x, y));
    EXPECT_EQ(got, drawn(p, [](StatusPane* q) {
                  frame(q, 1, "Proc Key");
                  st_drw_center_image_ch_combine(q, 1, 3);
              }));
    SYS_MyFxuMax = savedMax;
    DEV_MyFxu[0] = savedMine;
    DEV_Fxu[0].function[129] = savedFlag;
}

TEST_F(MeKeyStatusTest, KeySetLooksAsCheckedByEye)
{
    source(3, "Camera 3");
    source(12, "Graphics 12");
    // This greys the Off Trans pane, so the reference image covers the grey state as well.
    SYS_KeyTransitionME2 = 0;
    memset(SYS_Combine, 0, sizeof SYS_Combine);
    SYS_Combine[2] = SYS_Combine[3] = 1;  // channels 3 and 4 combined
    enter(0x12350000);
    const char* k = "M/E-2@Key3@";
    const std::vector<std::pair<std::string, const char*>> tallies = {
        {"Type@Key Type", "Luminance"}, {"Type@Clean Mode@Luminance", "true"}, {"Type@Key Invert", "true"},
        {"Type@Key Type@Luminance@Clip", "12.50"}, {"Type@Key Type@Luminance@Gain", "100.00"},
        {"Type@Key Type@Luminance@Density", "80.0"}, {"Edge@Edge", "Drop Border"},
        {"Edge@Edge@Drop Border@Position", "45"}, {"Edge@Edge Fill", "Matte"},
        {"Main Mask@Mask Type", "Key Mask"}, {"Main Mask@Mask Source", "Box"},
        {"Main Mask@Mask Source@Box@Top", "60"}, {"Main Mask@Mask Source@Box@Left", "-40"},
        {"Main Mask@Mask Source@Box@Right", "70"}, {"Main Mask@Mask Source@Box@Bottom", "-20"},
        {"Sub Mask@Mask Type", "null"}, {"Sub Mask@Mask Source", "Utility1 Bus"},
        {"Video Process@Video Process", "true"}, {"Type@Key Fill", "Key Bus"}, {"Type@Key Source", "Self"},
        {"Transition@ON Transition Type", "Wipe"}, {"Transition@ON Transition Type@Wipe@Pattern", "21"},
        {"Transition@ON Transition Type@Wipe@Transition Rate", "45"},
        {"Transition@OFF Transition Type", "Mix"}, {"Transition@OFF Transition Type@Mix@Transition Rate", "30"},
    };
    for (const auto& t : tallies)
        tally((k + t.first).c_str(), t.second);
    // UTIL1 feeds the sub mask with "Graphics 12", and K3F and K3S feed the fill and source panes
    // with "Camera 3". The names were set before the page was entered.
    tally("M/E-2@Status@Xpt Assign@UTIL1", "12");
    tally("M/E-2@Status@Xpt Assign@K3F", "3");
    tally("M/E-2@Status@Xpt Assign@K3S", "3");
    tally("M/E-2@Misc@Key Priority", "2,1,4,3");
    // With this the wipe rate is shown as time: 45 frames at 30 a second are 01:15.
    tally("Engineering Setup@Panel@Operation@Trans Rate Display", "Timecode");
    // The third and fourth pairs give channels 3 and 4 to M/E-2 Key3. Both were combined above, so
    // the priorities that follow put channel 4 on top of channel 3.
    tally("M/E-1@Key1@Processed Key@FXU Status", "0000222200000000");
    tally("Global Effect@Ch1-Ch4@Combiner Priority@Priority1", "Ch4");
    tally("Global Effect@Ch1-Ch4@Combiner Priority@Priority2", "Ch3");
    // The tallies can cause draws of their own. Clearing and drawing every pane once more means
    // the image depends only on the final values, not on the order in which they arrived.
    drawAll();
    expectScreenMatches("st_me_key_set", 100, 75, 600, 180, kWrite);
}

}  // namespace

