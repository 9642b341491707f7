// The Misc pages drawn whole at 800 x 600 with a few values tallied, compared pixel by pixel
// with reference images checked by eye (KW4_ME_WRITE_REFERENCE writes them again). The bank
// pages are reached through their bottom tabs from the bank's Transition page.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/window.h"
#include "gui/pages/me/me_misc_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_misc.h"
#include "pages/opsetup/misc_transition.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/st.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_ME_WRITE_REFERENCE";

// An ordered list of path and value pairs. A path may occur more than once, as the List lines of
// kPad do, and check sends the pairs in the order written.
typedef std::vector<std::pair<const char*, const char*>> Tallies;

// One reference picture and the state it needs. The rows below are filled by position, so a field
// added or moved here shifts every row.
struct Shot {
    const char* name;
    PageId page;
    int tab;        // bottom tab touched from the bank's Transition page; 0: the page entered
    int fmem;       // clip transitions available
    int panelOnSub; // the panel on M/E-2's Sub program (its main pages greyed)
    int keyTrans2;  // M/E-2 with independent key transitions
    Tallies tallies;
    bool jumpWindow;
};

// Owns the installation state and the screen depth for the length of a test. One SetUp serves all
// the shots, so page state carries over from one shot to the next, and check sets again the
// globals that vary.
class MeMiscShotTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* t : {PageRows_MeMisc, PageRows_MiscTransition})
            for (const PageRecord* r = t; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        // After the start, which reads the installation.
        state_.reset(new MiscInstallState);
        // The greyed pad's veil blends only on the board's 16-bit screen.
        deep_.reset(new shot::BoardDepthScreen);
        reset();
    }
    // The installation values are put back only after the base teardown has run, and the page
    // state is cleared last, so the next test starts clean.
    void TearDown() override
    {
        CloseWindow();
        deep_.reset();
        PageObjectTest::TearDown();
        state_.reset();
        reset();
    }
    static void reset()
    {
        MeMisc_ResetState();
        MiscTransition_ResetState();
        Register_FreeAll();
        ST_ForgetRemembered();
    }
    // Globals are set before the page is entered, tallies are sent once it is up, and the window
    // opens last so that it lies over the finished page. A failed ASSERT leaves only this call,
    // and the caller's loop goes on to the next shot.
    void check(const Shot& s)
    {
        SYS_FmemV6 = s.fmem;
        SYS_KeyTransitionME2 = s.keyTrans2;
        // M/E-2 in multi program 2 (its Sub pages show), the panel on one of its programs.
        GL_MEConfigType[2] = 3;
        GL_MEAssign[0] = 2;
        GL_MainSubAssign[0] = s.panelOnSub ? 1 : 0;
        if (s.tab) {
            // Keeps the bank byte and swaps in the Transition page: 0x12770000 becomes 0x12710000.
            enter((s.page & 0xFF000000u) | 0x00710000u);
            h_.pass(14, 10);
            // Tabs are 86 pixels apart from x = 100, and the touch lands 20 pixels inside: tab 2
            // at 206, tab 7 at 636.
            touch(100 + 86 * (s.tab - 1) + 20, 560);
            h_.pass(20, 10);
            // Without this a missed tab would show up only as a picture difference.
            ASSERT_EQ(GL_NowPage, s.page) << s.name;
        } else {
            enter(s.page);
        }
        h_.pass(5, 10);
        for (const auto& t : s.tallies)
            tally(t.first, t.second);
        if (s.jumpWindow)
            ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass(30, 10);
        // Set right before the comparison, with no pass between, so that the picture does not
        // depend on access states.
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        const std::string ref = std::string("gui/pages/me/data/misc_") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
        CloseWindow();
    }
    std::unique_ptr<MiscInstallState> state_;
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

// Bank 1 puts registers 11 to 17 on the pad. The names cover the caption rules: AB|CDEF gives two
// lines, abcdefgh splits into ABCD and EFGH, ABCD|EF keeps only ABCD, and 13 has no name. The
// third field of the last line makes 11 the current register of M/E-2.
const Tallies kPad = {
    {"Panel@Bank@Snapshot@M/E-2", "1"},
    {"Snapshot@Snapshot@Attribute@M/E-2@List", "11,AB|CDEF,U,A1U1,30,y,3"},
    {"Snapshot@Snapshot@Attribute@M/E-2@List", "12,abcdefgh,L,,n,n,n"},
    {"Snapshot@Snapshot@Attribute@M/E-2@List", "13,,U,,n,n,n"},
    {"Snapshot@Snapshot@Attribute@M/E-2@List", "17,ABCD|EF,U,,n,n,n"},
    {"Snapshot@Snapshot@Current Register", "0,0,11,0,0,0,0,0,0,0,0,0,0,0,0,0"},
};

Tallies withNumbers()
{
    Tallies t = kPad;
    t.push_back({"Engineering Setup@Panel@Operation@Work Pad Mode@Snapshot/Effect Display", "Register No."});
    return t;
}

const Tallies kTransition = {
    {"M/E-2@Misc@Transition@Transition Type@Mix", "true"},
    {"M/E-2@Misc@Transition@Transition Type@Wipe", "true"},
    {"M/E-2@Misc@Transition@Transition Type@Mix@Transition Rate", "30"},
    {"M/E-2@Misc@Transition@Clip Transition Type", "Off"},
};

// Serves the table with and without independent key transitions, so M/E-2's Key1 has different ON
// and OFF rates, 10 and 12. The clip type on M/E-3 greys that bank's rate button.
const Tallies kRates = {
    {"M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate", "30"},
    {"M/E-2@Misc@Transition@Transition Type@Mix@Transition Rate", "45"},
    {"M/E-2 SUB@Misc@Transition@Transition Type@Mix@Transition Rate", "20"},
    {"M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate", "15"},
    {"M/E-2@Key1@Transition@ON Transition Type@Mix@Transition Rate", "10"},
    {"M/E-2@Key1@Transition@OFF Transition Type@Mix@Transition Rate", "12"},
    {"PGM/PST@Misc@Transition@FTB@Transition Rate", "60"},
    {"M/E-3@Misc@Transition@Clip Transition Type", "FM1&2"},
};

TEST_F(MeMiscShotTest, EachPageKindMatchesItsReference)
{
    const Tallies clipMode = {
        {"M/E-2@Misc@Transition@Clip Transition Type", "FM3&4"},
        {"M/E-2@Misc@Transition@Transition Type@Wipe", "true"},
        {"M/E-2@Misc@Clip Transition@Clip Direction@Reverse", "true"},
    };
    // Tab 0 rows enter their page directly, either a Transition page itself or the table, which
    // belongs to no bank. The Sub rows put the panel on the Sub program.
    const Shot shots[] = {
        {"pad_names", 0x12770000, 7, 1, 0, 0, kPad, false},
        {"pad_numbers", 0x12770000, 7, 1, 0, 0, withNumbers(), false},
        {"pad_greyed", 0x12770000, 7, 1, 1, 0, kPad, false},
        {"pad_jump_window", 0x12770000, 7, 1, 0, 0, kPad, true},
        {"transition_me", 0x12710000, 0, 1, 0, 0, kTransition, false},
        {"transition_me_noclip", 0x12710000, 0, 0, 0, 0, kTransition, false},
        {"transition_clip_in_use", 0x12710000, 0, 1, 0, 0,
         {{"M/E-2@Misc@Transition@Transition Type@Mix", "true"},
          {"M/E-2@Misc@Transition@Clip Transition Type", "FM3&4"}},
         false},
        {"transition_pp", 0x14710000, 0, 1, 0, 0, {}, false},
        {"transition_pp_noclip", 0x14710000, 0, 0, 0, 0, {}, false},
        {"transition_sub", 0x16710000, 0, 1, 1, 0, {{"M/E-2 SUB@Misc@Transition@Transition Type@Nam", "true"}}, false},
        {"transition_sub_noclip", 0x16710000, 0, 0, 1, 0, {}, false},
        {"video_process", 0x12720000, 2, 1, 0, 0, {{"M/E-2@Misc@Video Process@Bkgd-A@Video Process", "true"}}, false},
        {"clip_transition_bkgd", 0x12760000, 6, 1, 0, 0,
         {{"M/E-2@Misc@Transition@Clip Transition Type", "FM3&4"},
          {"M/E-2@Misc@Transition@Transition Type@Wipe", "true"},
          {"M/E-2@Wipe@Edge/Direction@Direction@Normal/Reverse", "true"}},
         false},
        {"clip_transition_off", 0x12760000, 6, 1, 0, 0, {}, false},
        {"misc_transition", 0x32310000, 0, 1, 0, 0, kRates, false},
        {"misc_transition_keytrans", 0x32310000, 0, 1, 0, 1, kRates, false},
    };
    for (const Shot& s : shots)
        check(s);
    // The clip part of the Clip Transition page.
    Select_btn_id[1] = 34;
    check({"clip_transition_clip", 0x12760000, 6, 1, 0, 0, clipMode, false});
}

}  // namespace
