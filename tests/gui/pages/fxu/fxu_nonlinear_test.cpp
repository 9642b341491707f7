// The Non-Linear/Corner Pin menu: the picker's touch, pressed look and confirmed opening, the
// tallies it lights (bad ones included), its blank and unavailable tiles, its pictures (missing
// or corrupt files logged once), the parameter pages' greying by the type in force and by the
// model, Corner Pinning's jump by reference group, the refresh on a reference change, and the
// ways the operator reaches each page. Screenshots of the picker and three pages are compared
// with references checked by eye (KW4_FXU_WRITE_REFERENCE writes them again).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/fxu/fxu_nonlinear.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/bt_knob.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

typedef std::set<int> Ids;
const char* const kType = "FXU@Non Linear@Type";
constexpr PageId kPicker = 0x41410000, kCorner = 0x41420000;

int tileX(int i) { return 138 + 90 * (i % 6); }
int tileY(int i) { return 103 + 80 * (i / 6); }
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

// The parameter pages: id and the type each belongs to.
struct ParamPage {
    PageId id;
    const char* type;
};
const ParamPage kParams[] = {
    {0x41410001, "Wave"},         {0x41410002, "Mosaic Glass"}, {0x41410003, "Flag"},
    {0x41410004, "Twist"},        {0x41410005, "Ripple"},       {0x41410007, "Rings"},
    {0x41410008, "Broken Glass"}, {0x41410009, "Flying Bars"},  {0x41410010, "Blind"},
    {0x41410011, "Split"},        {0x41410012, "Split Slide"},  {0x41410013, "Mirror"},
    {0x41410014, "Multi Mirror"}, {0x41410015, "Kaleidoscope"}, {0x41410016, "Lens"},
    {0x41410017, "Circle"},       {0x41410018, "Panorama"},     {0x41410019, "Page Turn"},
    {0x41410020, "Roll"},         {0x41410021, "Cylinder"},     {0x41410022, "Sphere"},
    {0x41410025, "Explosion"},    {0x41410026, "Swirl"},        {0x41410027, "Melt"},
    {0x41410028, "Character Trail"},
};

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> r = fxuRows();
    for (const PageRecord* p = PageRows_FxuNonLinear; p->id != PAGE_END; ++p)
        r.push_back(*p);
    return r;
}

class NonLinearTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        saved_ = FxuInstallation::now();
        keep(SYS_SignalFormat);
        install(rows());
        // The pictures are converted to the screen they are first drawn on.
        deep_.reset(new shot::BoardDepthScreen);
        NonLinear_FreePictures();
        fxuReference(0x01, 1);
        format(0);
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        NonLinear_FreePictures();
        deep_.reset();
        saved_.restore();
    }
    static Ids withEnable(int enable) { return fxuButtons(enable); }
    static Ids all() { return fxuButtons(); }
    static Ids selected()
    {
        Ids out;
        for (int i = 0; i < NONLINEAR_TILES; ++i)
            if (NonLinear[i].selected)
                out.insert(i);
        return out;
    }
    void touchTile(int i)
    {
        touch(tileX(i) + 35, tileY(i) + 36);
        h_.pass();
    }
    // Model code 5 on the reference group, reference byte 2, in HD.
    static void unavailable()
    {
        fxuReference(0x02, 5);
        format(1);
    }
    // The reference unit's signal format (the device model works it out from the active line).
    static void format(int hd)
    {
        DEV_Fxu[0].active_line = hd ? 3 : 1;
        SYS_SignalFormat = hd;
    }
    FxuInstallation saved_;
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(NonLinearTest, ATouchSendsTheTypeAndOpensItsPageOnlyOnTheUnitsConfirmation)
{
    enter(kPicker);
    const std::vector<std::string> entry = queued(kType);
    EXPECT_NE(std::find(entry.begin(), entry.end(), std::string("add ") + kType), entry.end());
    Net_TestReset();
    touch(tileX(4) + 35, tileY(4) + 36);  // Ripple
    EXPECT_EQ(queued(kType), std::vector<std::string>{"put FXU@Non Linear@Type#Ripple"});
    EXPECT_STREQ(NonLinearSelected, "Ripple");
    EXPECT_EQ(NonLinear[4].press, 150);
    h_.pass();
    // Pressed: outlined, its contents two pixels lower and to the right.
    EXPECT_EQ(screen(tileX(4), tileY(4)), rgb(0xE48B1B));
    h_.pass(13);
    EXPECT_GT(NonLinear[4].press, 0);
    h_.pass(2);
    EXPECT_EQ(NonLinear[4].press, 0);
    EXPECT_EQ(screen(tileX(4), tileY(4)), rgb(0x000000));
    // No page opens before the tally, nor on another type's.
    EXPECT_EQ(Page->id, kPicker);
    tally(kType, "Flag");
    h_.pass(2);
    EXPECT_EQ(Page->id, kPicker);
    EXPECT_EQ(selected(), (Ids{2}));
    tally(kType, "Ripple");
    h_.pass(2);
    EXPECT_EQ(Page->id, 0x41410005u);
    // Leaving the picker gives up its subscription.
    const std::vector<std::string> left = queued(kType);
    EXPECT_NE(std::find(left.begin(), left.end(), std::string("remove ") + kType), left.end());
}

TEST_F(NonLinearTest, TalliesOnlyMoveTheHighlightUnlessTheyConfirmATouch)
{
    struct {
        const char* value;
        Ids lit;
    } cases[] = {
        {"Flag", {2}},   {"Wave", {0}},    {"Character Trail", {27}},
        {"null", {}},    {"Ripple ", {}},  {"RIPPLE", {}},
        {"", {29}},      // "OFF" only: blank tiles never match
        {"OFF", {}},     // the caption is not the value
        {"Kaleido-\nscope", {}},
    };
    enter(kPicker);
    for (const auto& c : cases) {
        GL_CreatePage = 0;
        tally(kType, c.value);
        EXPECT_EQ(selected(), c.lit) << "[" << c.value << "]";
        EXPECT_EQ(GL_CreatePage, 0u) << "[" << c.value << "]";
        h_.pass();
        EXPECT_EQ(Page->id, kPicker);
    }
    // A lit tile is drawn in the selected colour, the others on black.
    tally(kType, "Flag");
    h_.pass();
    EXPECT_EQ(screen(tileX(2) + 1, tileY(2) + 1), rgb(0xC07216));
    EXPECT_EQ(screen(tileX(0) + 1, tileY(0) + 1), rgb(0x000000));

    // "OFF" sends the empty value; its confirmation lights it and opens nothing.
    Net_TestReset();
    touchTile(29);
    EXPECT_EQ(queued(kType), std::vector<std::string>{"put FXU@Non Linear@Type#"});
    GL_CreatePage = 0;
    tally(kType, "");
    EXPECT_EQ(selected(), (Ids{29}));
    EXPECT_EQ(GL_CreatePage, 0u);

    // An unconfirmed touch stays pending: a later tally of it still opens the page.
    touchTile(0);
    tally(kType, "Mirror");
    h_.pass();
    EXPECT_EQ(Page->id, kPicker);
    EXPECT_STREQ(NonLinearSelected, "Wave");
    tally(kType, "Wave");
    h_.pass(2);
    EXPECT_EQ(Page->id, 0x41410001u);
    // A new entry forgets it.
    enter(kPicker);
    EXPECT_STREQ(NonLinearSelected, "");
    EXPECT_EQ(selected(), Ids{});
    tally(kType, "Wave");
    h_.pass(2);
    EXPECT_EQ(Page->id, kPicker);
}

TEST_F(NonLinearTest, BlankTilesGapsAndTheOutsideSendNothing)
{
    enter(kPicker);
    const std::pair<int, int> points[] = {
        {tileX(5) + 35, tileY(5) + 36},   {tileX(22) + 35, tileY(22) + 36}, {tileX(23) + 1, tileY(23) + 1},
        {tileX(28) + 69, tileY(28) + 72}, {tileX(0) + 70, tileY(0) + 36},   {tileX(0) + 35, tileY(0) + 73},
        {tileX(0) - 1, tileY(0)},         {700, 300},                         {400, 550},
    };
    for (const auto& p : points) {
        touch(p.first, p.second);
        h_.pass();
        EXPECT_EQ(queued(std::string("put ") + kType), std::vector<std::string>{}) << p.first << "," << p.second;
        EXPECT_STREQ(NonLinearSelected, "");
    }
    // The corners of a tile belong to it.
    Net_TestReset();
    touch(tileX(0), tileY(0));
    touch(tileX(1) + 69, tileY(1) + 72);
    EXPECT_EQ(queued(kType), (std::vector<std::string>{"put FXU@Non Linear@Type#Wave",
                                                        "put FXU@Non Linear@Type#Mosaic Glass"}));
}

TEST_F(NonLinearTest, ModelFiveWithReferenceTwoInHdDimsAndStopsEveryTileAndPage)
{
    struct {
        int ref, model, format;
        bool out;
    } cases[] = {
        {0x02, 5, 1, true},  {0x02, 5, 0, false}, {0x01, 5, 1, false}, {0x02, 4, 1, false},
        {0x12, 5, 1, false},  // only a reference of exactly 2
        {0x00, 5, 1, false},  // no reference channel
    };
    for (const auto& c : cases) {
        fxuReference(c.ref, c.model, c.model);
        format(c.format);
        EXPECT_EQ(NonLinear_Unavailable(0), c.out) << c.ref << " " << c.model << " " << c.format;
        // The flag bit alone is enough on model 5.
        EXPECT_EQ(NonLinear_Unavailable(1), c.model == 5 && (c.ref & 0xFF) != 0) << c.ref;
    }

    // A picture pixel of an available tile, then of the dimmed one: half as bright.
    enter(kPicker);
    const int px = tileX(0) + 11 + 20, py = tileY(0) + 8 + 18;
    const uint32_t bright = screen(px, py);
    unavailable();
    enter(kPicker);
    const uint32_t dim = screen(px, py);
    for (int s = 0; s < 24; s += 8)
        EXPECT_NEAR((int)((dim >> s) & 0xFF), (int)((bright >> s) & 0xFF) / 2, 12) << std::hex << bright << " " << dim;
    // Inert: no touch is sent, a tally lights nothing on screen.
    Net_TestReset();
    for (int i = 0; i < NONLINEAR_TILES; ++i)
        touch(tileX(i) + 35, tileY(i) + 36);
    EXPECT_EQ(queued("put "), std::vector<std::string>{});
    tally(kType, "Flag");
    h_.pass();
    EXPECT_EQ(screen(tileX(2) + 1, tileY(2) + 1), rgb(0x000000));

    // Every parameter page opens with all its buttons greyed.
    for (const ParamPage& p : kParams) {
        enter(p.id);
        EXPECT_EQ(withEnable(BTE_DISABLED), all()) << p.type;
    }
}

TEST_F(NonLinearTest, EveryParameterPageGreysAllButItsTypeButtonWhileAnotherTypeIsInForce)
{
    for (const ParamPage& p : kParams) {
        enter(p.id);
        ASSERT_EQ(Page->id, p.id);
        EXPECT_STREQ(Page->names[3], p.type);
        // Its own button carries the type, and nothing is greyed before a type is known.
        ASSERT_EQ(Button[0].id, 17) << p.type;
        EXPECT_EQ(Button[0].type, BTT_SELECT_CLEAR) << p.type;
        EXPECT_STREQ(Button[0].slot[0].path, kType) << p.type;
        EXPECT_STREQ(Button[0].slot[0].value, p.type) << p.type;
        EXPECT_EQ(withEnable(BTE_DISABLED), Ids{}) << p.type;
        tally(kType, strcmp(p.type, "Wave") ? "Wave" : "Ripple");
        Ids others = all();
        others.erase(17);
        EXPECT_EQ(withEnable(BTE_DISABLED), others) << p.type;
        tally(kType, p.type);
        EXPECT_EQ(withEnable(BTE_DISABLED), Ids{}) << p.type;
        EXPECT_EQ(BT_GetOnOff(17), 1) << p.type;
        // The type off ("null") greys them as well.
        tally(kType, "null");
        EXPECT_EQ(withEnable(BTE_DISABLED), others) << p.type;
    }

    // The Wave page with Ripple in force: only 17 is usable, and it puts Wave.
    enter(0x41410001);
    tally(kType, "Ripple");
    h_.pass();
    Net_TestReset();
    for (int id : all()) {
        touch(cx(id), cy(id));
        h_.pass(20);
    }
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put FXU@Non Linear@Type#Wave"});
    // In force, its touch clears the type.
    tally(kType, "Wave");
    Net_TestReset();
    touch(cx(17), cy(17));
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put FXU@Non Linear@Type#null"});
}

TEST_F(NonLinearTest, ParameterPathsFollowThePageAndKnobsReachTheirItems)
{
    enter(0x41410005);
    tally(kType, "Ripple");
    Net_TestReset();
    touch(cx(18), cy(18));  // Radial
    EXPECT_EQ(queued("put "), std::vector<std::string>{
                                  "put FXU@Non Linear/Corner Pin@Non Linear@Ripple@Mode#Radial"});
    tally("FXU@Non Linear/Corner Pin@Non Linear@Ripple@Mode", "Radial");
    h_.pass();
    ASSERT_EQ(BT_GetKnobAssign(), 18);
    ASSERT_GT(Knob[0].id, 0);
    EXPECT_STREQ(Knob[0].caption, "Amp R");
    EXPECT_STREQ(Knob[0].path, "FXU@Non Linear/Corner Pin@Non Linear@Ripple@Mode@Radial@Amp R");
    // Angular has a set of the page's own.
    tally("FXU@Non Linear/Corner Pin@Non Linear@Ripple@Mode", "Angular");
    touch(cx(19), cy(19));
    h_.pass();
    tally("FXU@Non Linear/Corner Pin@Non Linear@Ripple@Mode", "Angular");
    h_.pass();
    EXPECT_STREQ(Knob[0].path, "FXU@Non Linear/Corner Pin@Non Linear@Ripple@Mode@Angular@Amp A");
    EXPECT_STREQ(Knob[2].caption, "Offset A");
    EXPECT_DOUBLE_EQ(Knob[2].min, -8);
}

TEST_F(NonLinearTest, CornerPinningJumpsToTheCombinerPriorityPageOfTheReferenceGroup)
{
    struct {
        int ref;
        PageId want;
    } cases[] = {{0x01, 0x42110000}, {0x0F, 0x42110000}, {0xFF, 0x42110000}, {0x20, 0x42210000},
                 {0x10, 0x42210000}, {0x00, 0}};
    for (const auto& c : cases) {
        fxuReference(c.ref, 1, 1);
        enter(kCorner);
        GL_CreatePage = 0;
        touch(cx(54), cy(54));
        EXPECT_EQ(GL_CreatePage, c.want) << std::hex << c.ref;
        GL_CreatePage = 0;
    }
    // Greyed whole on the models without it, with a reference channel only.
    struct {
        int ref, model;
        bool greyed;
    } models[] = {{0x01, 0, true}, {0x01, 3, true}, {0x01, 1, false}, {0x01, 5, false}, {0x00, 0, false}};
    for (const auto& m : models) {
        fxuReference(m.ref, m.model, m.model);
        enter(kCorner);
        EXPECT_EQ(withEnable(BTE_DISABLED), m.greyed ? all() : Ids{}) << m.ref << " " << m.model;
    }
    // The pinning switch off greys the rest but the reset and the jumps.
    fxuReference(0x01, 1);
    enter(kCorner);
    tally("FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning", "false");
    EXPECT_EQ(withEnable(BTE_DISABLED), (Ids{19, 20, 21, 22, 33, 34, 49, 50, 51}));
    tally("FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning", "true");
    tally("FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning@Corner Marker Select", "All");
    h_.pass();
    EXPECT_EQ(withEnable(BTE_DISABLED), (Ids{22}));
    int corner = -1;
    EXPECT_EQ(BT_CornerPinning(&corner), 1);
    EXPECT_EQ(corner, 4);
    Net_TestReset();
    touch(cx(18), cy(18));
    EXPECT_EQ(queued("put "), std::vector<std::string>{
                                  "put FXU@Non Linear/Corner Pin@Corner Pinning@Reset Corner#true"});
}

TEST_F(NonLinearTest, AReferenceChangeBuildsEachPageAgain)
{
    std::vector<std::pair<PageId, PageId>> cases = {{kPicker, kPicker}, {kCorner, kCorner}};
    for (const ParamPage& p : kParams)
        cases.push_back({p.id, p.id});
    for (const auto& c : cases) {
        enter(c.first);
        GL_CreatePage = 0;
        SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.second) << std::hex << c.first;
        GL_CreatePage = 0;
    }
    // Rebuilt for the new reference: the picker dims once it turns unavailable.
    enter(kPicker);
    unavailable();
    SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
    h_.pass(2);
    Net_TestReset();
    touchTile(0);
    EXPECT_EQ(queued("put "), std::vector<std::string>{});
}

TEST_F(NonLinearTest, PagesAreReachedByTheLeftTabTheBottomTabsAndThePageJumpWindow)
{
    enter(0x41000000);
    touch(40, 105 + 65 * 3);  // the left tab 4
    h_.pass(2);
    EXPECT_EQ(Page->id, kPicker);
    touch(142 + 86, 560);  // bottom tab 2
    h_.pass(2);
    EXPECT_EQ(Page->id, kCorner);
    touch(142, 560);  // bottom tab 1
    h_.pass(2);
    EXPECT_EQ(Page->id, kPicker);
    struct {
        const char* field;
        PageId shown;
    } jumps[] = {{"4141", kPicker}, {"4141.05", 0x41410005}, {"4141.28", 0x41410028}, {"4142", kCorner}};
    for (const auto& j : jumps) {
        ASSERT_EQ(CreatePage(win_field_page_id(j.field)), 0) << j.field;
        EXPECT_EQ(Page->id, j.shown) << j.field;
    }
    // The tiles without a page, and "OFF"'s, are not in the table.
    for (PageId id : {0x41410006u, 0x41410023u, 0x41410024u, 0x41410029u, 0x414100eeu})
        EXPECT_EQ(CreatePage(id), -1) << std::hex << id;
    // Each table tile's page is the row of its value, with the tab lit by that value.
    for (int i = 0; i < NONLINEAR_TILES; ++i) {
        const NonLinearTile& t = NonLinear[i];
        if (!t.caption[0] || !t.value[0])
            continue;
        ASSERT_EQ(CreatePage(t.page), 0) << t.value;
        EXPECT_STREQ(Page->names[3], t.value);
        bool lit = false;
        for (const char* p : hf_fxu_nonlinear[0].command)
            lit = lit || (p && std::string(p) == std::string(kType) + "#" + t.value);
        EXPECT_TRUE(lit) << t.value;
    }
}

TEST_F(NonLinearTest, MissingOrCorruptPicturesAreLoggedOnceAndTheTilesStillDrawn)
{
    // The program's graphics folder holds one good and one cut-off picture only.
    ASSERT_EQ(unlink("graphics"), 0);
    ASSERT_EQ(mkdir("graphics", 0755), 0);
    ASSERT_EQ(mkdir("graphics/nonlinear", 0755), 0);
    {
        std::ifstream good(std::string(PANEL_RESOURCE_DIR) + "/graphics/nonlinear/ripple.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 100u);
        std::ofstream(std::string("graphics/nonlinear/ripple.png"), std::ios::binary) << bytes;
        std::ofstream(std::string("graphics/nonlinear/wave.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    h_.root().mkdir("/var/log2");
    Log_Init("/var/log2/kw4.log", 1000000);
    h_.root().remove("/var/log2/kw4.log");
    const int level = Log_GetLevel(), sw = get_modulesw(10);
    Log_SetLevel(0);
    set_modulesw(10, 1);
    NonLinear_FreePictures();
    enter(kPicker);
    enter(0x41410001);
    enter(kPicker);  // a second entry loads nothing again
    Log_SetLevel(level);
    set_modulesw(10, sw);
    Log_Init(nullptr, 1000000);
    std::ifstream in(h_.root().at("/var/log2/kw4.log"));
    std::vector<std::string> missing;
    for (std::string l; std::getline(in, l);)
        if (l.find("Can't load graphics file: [graphics/nonlinear/") != std::string::npos)
            missing.push_back(l.substr(l.rfind('[')));
    EXPECT_EQ(missing.size(), 24u);  // the 25 names but ripple; "OFF" and the blanks have none
    EXPECT_EQ(std::set<std::string>(missing.begin(), missing.end()).size(), missing.size());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "[graphics/nonlinear/wave.png]"), missing.end());
    EXPECT_EQ(NonLinear[4].picture != nullptr, true);
    EXPECT_EQ(NonLinear[0].picture, nullptr);
    // Without its picture the tile still shows its caption and takes touches.
    Net_TestReset();
    touchTile(0);
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put FXU@Non Linear@Type#Wave"});
}

// Every named tile has a generated picture that fits inside the tile's black picture box (from
// x1 + 11, y1 + 8 to x2 - 4, y1 + 46, and two pixels further while pressed); the table's
// values are unique, blank tiles have neither value nor picture, and the grid covers 30 tiles.
TEST_F(NonLinearTest, EveryTileHasAPictureThatFitsItsBox)
{
    enter(kPicker);
    std::set<std::string> values;
    for (int i = 0; i < NONLINEAR_TILES; ++i) {
        const NonLinearTile& t = NonLinear[i];
        EXPECT_EQ(t.x1, tileX(i));
        EXPECT_EQ(t.y2 - t.y1, 72);
        if (!t.caption[0]) {
            EXPECT_STREQ(t.value, "") << i;
            EXPECT_STREQ(t.picture_name, "") << i;
            continue;
        }
        EXPECT_TRUE(values.insert(t.value).second) << t.value;
        if (!t.picture_name[0]) {
            EXPECT_STREQ(t.caption, "OFF");
            continue;
        }
        ASSERT_NE(t.picture, nullptr) << t.picture_name;
        EXPECT_LE(13 + t.picture->w, t.x2 - t.x1 - 2) << t.picture_name;
        EXPECT_LE(10 + t.picture->h, 46) << t.picture_name;
    }
    EXPECT_EQ(values.size(), 26u);  // 25 types and "OFF"
}

// ---- Screenshots at 800 x 600.

TEST_F(NonLinearTest, ThePickerAndThePagesMatchTheirReferences)
{
    constexpr const char* kWrite = "KW4_FXU_WRITE_REFERENCE";
    struct Shot {
        const char* name;
        const char* jump;
        std::vector<std::pair<const char*, const char*>> tallies;
        int press;
        bool dim;
    } shots[] = {
        {"fxu_nonlinear_picker", "4141", {{kType, "Flag"}}, 0, false},
        {"fxu_nonlinear_picker_dim", "4141", {{kType, "Flag"}}, 0, true},
        {"fxu_nonlinear_wave", "4141.01", {{kType, "Ripple"}, {"FXU@Non Linear/Corner Pin@Non Linear@Wave@Mode", "H&V"}}, 0, false},
        {"fxu_nonlinear_pageturn", "4141.19",
         {{kType, "Page Turn"}, {"FXU@Non Linear/Corner Pin@Non Linear@Page Turn@Split Mode", "H"},
          {"FXU@Non Linear/Corner Pin@Non Linear@Page Turn@Back Video", "Flat"}},
         17, false},
        {"fxu_nonlinear_cornerpinning", "4142",
         {{"FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning", "true"},
          {"FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning@Corner Marker Select", "TopLeft"},
          {"FXU@Non Linear/Corner Pin@Corner Pinning@Crop Link", "true"}},
         0, false},
    };
    for (const Shot& s : shots) {
        fxuReference(0x01, 1);
        format(0);
        if (s.dim)
            unavailable();
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        enter(0x41000000);
        ASSERT_EQ(CreatePage(win_field_page_id(s.jump)), 0) << s.jump;
        h_.pass(2);
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        if (s.press) {
            touch(cx(s.press), cy(s.press));
            h_.pass(2);
        }
        h_.pass(20);
        const std::string ref = std::string("gui/pages/fxu/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
