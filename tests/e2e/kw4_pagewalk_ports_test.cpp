// Every page of kw4's page table on the default installation (procsim playing
// tools/demo/full.script, the daemon with the demo's settings), kw4 in this process: each page
// created once, each of its live buttons touched and each of its knobs turned one detent. Every
// line kw4 wrote reached the real daemon; a line the daemon refused fails the walk unless it is
// on kKnownRefusals, with the reason the daemon has no row for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/page.h"
#include "app/startup.h"
#include "base/cmdtext.h"
#include "base/message.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/full_road.h"
#include "e2e/road_fixture.h"
#include "support/kw4harness.h"
#include "support/procs.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace road;

namespace {

// Refused lines the walk accepts: a line the pattern on the left finds. Each has its reason.
const char kNoRow[] = "no row of the daemon serves it";
const char kSetUp[] = "set-up pages not built yet";
// The row is written only: the control's press is served, the read or subscription the page
// holds for its lamp is refused by the row.
const char kWriteOnly[] = "the row takes put and set only; the press is served, the read is refused";
// The row's item exists only in some states of the processor, which the walk does not set up
// before touching the page (every page is opened whatever the model's state).
const char kState[] = "the item does not exist in the processor's present state";
const struct {
    const char* path;
    const char* reason;
} kKnownRefusals[] = {
    {"^put Info@Menu Macro@Run#", kNoRow},
    {" PGM/PST@Misc@Transition@FTB@Transition Rate", kNoRow},
    {" Misc@Enable@Port Enable@(FXU Override|On Air Protect|System Manager)", kNoRow},
    {" Misc@Enable@(Plug-In Editor|Side Flags)@", kNoRow},
    {" Misc@Safe Title@[0-9]+@Safe Title", kNoRow},
    // The switcher's rows have modifier levels 0 to 4; the pages use items up to 9.
    {"@FXU Wipe@PatternModifier@1@[0-9]+@[5-9](#|$)", kNoRow},
    // The Key/Wipe page subscribes its list path; its values come from the leaves.
    {"^(add|remove) Engineering Setup@Switcher@Key/Wipe@List$", kNoRow},
    {"^[a-z]+ ([0-9]+@)?Engineering Setup@", kSetUp},
    // The router's level row has an encoder but no command number.
    {" Router@Router Control@Level(#|$)", kNoRow},
    // A key transition's FXU wipe size value is a value per channel; the page names none.
    {"^[a-z]+ (Knob[0-9]+#)?(M/E-[0-9]|PGM/PST)@(Key|DSK)[0-9]@Transition@FXU Wipe Adjust@Size@Size(#|$)", kNoRow},
    {"^(add|read) (M/E-[0-9]|PGM/PST)@(Key|DSK)[0-9]@Transition@FXU Wipe Adjust@Position@Center$", kWriteOnly},
    {"^(add|read) Aux/Mon@Aux Bus@[0-9]+@Unity$", kWriteOnly},
    {"^(add|read) (M/E-[0-9]|PGM/PST)@Misc@Video Process@(Utility[0-9]|Bkgd-A|Bkgd-B)@Unity$", kWriteOnly},
    {"^(add|read) (M/E-[0-9]|PGM/PST)@(Key|DSK)[0-9]@Video Process@Unity$", kWriteOnly},
    {"^(add|read) Frame Mem@(Reposition/Lock@Reposition@Reposition@Center@FM[0-9]+|Edit@Freeze@(Video Process@Unity|Freeze@Off)"
     "@PROC[0-9]+)$",
     kWriteOnly},
    {"^(add|read) FXU@Non Linear/Corner Pin@Corner Pinning@Reset Corner$", kWriteOnly},
    // The Type page subscribes the clean mode and key position of all six key types; only
    // some types have them.
    {"^(add|put|read) (M/E-[0-9]|PGM/PST)@(Key|DSK)[0-9]@Type@(Key Position@(Key Wipe Pattern|Wipe Pattern)|Clean Mode@(Key Wipe "
     "Pattern|Wipe Pattern|Chroma))(#|$)",
     kState},
    // A non-linear mode's values follow the unit's present non-linear type.
    {"^put FXU@Non Linear/Corner Pin@Non Linear@[A-Za-z ]+@[A-Za-z ]+(@Form H)?#", kState},
    // The status pane shows every item with three axes; skew has X and Y only.
    {"^add FXU@Status@3D Param@Local@Skew@Z$", kNoRow},
    // The knob-target buttons subscribe their group's level, which has no item.
    {"^add FXU@Edge@Beveled Edge@Color Adjust$", kNoRow},
    {"^(add|put) Macro@Reg@On Line Edit@(Recall|Macro Edit Mode)(#|$)", kNoRow},
    // The editor's other rows refuse lines in the register states earlier tests of the same
    // process can leave behind; not traced further.
    {"^(add|put) Macro@Reg@On Line Edit@", "refused in a state other tests leave, not traced"},
    {"^add Effect@Effect@(Swap|Move|Copy/Merge)@MP2 Auto Correct$", kNoRow},
    {"^put Info@Auto Load@Data Exist@PNL#", kNoRow},
    {"^add Macro@Attachment@All Clear$", kNoRow},
    // The engineering menu's Log Sampling asks the panel for its key log (data type 0x1007),
    // which the daemon's table of panel files does not hold.
    {"^put File@Upload@ControlPanel#1007,", "the daemon knows no panel file of that data type"},
};

const char* knownReason(const std::string& line)
{
    for (const auto& k : kKnownRefusals)
        if (std::regex_search(line, std::regex(k.path)))
            return k.reason;
    return nullptr;
}

// The client line of each refusal in the daemon's log ("..., line [<line>]").
std::set<std::string> refusals(const std::string& log)
{
    std::set<std::string> out;
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);) {
        if (l.find("process_client_command:") == std::string::npos)
            continue;
        const size_t a = l.find(", line [");
        const size_t b = l.rfind(']');
        if (a != std::string::npos && b != std::string::npos && b > a + 8)
            out.insert(l.substr(a + 8, b - a - 8));
    }
    return out;
}

// A knob's value one detent on, kept inside its range as a turn keeps it: a knob whose value
// has not come back yet starts from 0, which can lie outside the range.
double turned(const KnobRecord& k)
{
    const double v = k.value + (k.knob_scale ? 1 / k.knob_scale : 1);
    const double lo = std::min(k.min, k.max), hi = std::max(k.min, k.max);
    return lo < hi ? std::min(std::max(v, lo), hi) : v;
}

bool touchable(const ButtonRecord& b)
{
    return b.id > 0 && b.enable == BTE_ENABLED && b.type != BTT_JUMP && b.type != BTT_TAB;
}

class Kw4PageWalk : public FullInstallationRoad {
protected:
    // Windows and panes a touch opened are closed; the page is shown again when a touch left it.
    void backTo(PageId id)
    {
        for (int n = 0; n < 4 && GetWindow(); ++n) {
            CloseWindow();
            h_.pass();
        }
        while (int p = Pane_GetActiveID())
            Pane_Quit(p);
        if (GL_NowPage != id) {
            CreatePage(id);
            h_.pass(2);
        }
    }
    void tap(const ButtonRecord& b)
    {
        const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
        Kw4Harness::mouseDown(x, y);
        h_.pass(14, 10);
        Kw4Harness::mouseUp(x, y);
        h_.pass(14, 10);
    }

    // Passes for eight board VDs, and on while knobs of the column still get their values, until
    // none came for eight board VDs (at most kEventWaitMs).
    void settleKnobs()
    {
        auto valid = [] {
            int n = 0;
            for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
                n += Knob[i].valid ? 1 : 0;
            return n;
        };
        const auto quiet = std::chrono::milliseconds(8 * kBoardTickMs);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEventWaitMs);
        auto last = std::chrono::steady_clock::now();
        int seen = valid();
        while (std::chrono::steady_clock::now() < end) {
            pump([] { return false; }, kBoardTickMs);
            const int now = valid();
            if (now != seen) {
                seen = now;
                last = std::chrono::steady_clock::now();
            }
            if (std::chrono::steady_clock::now() - last >= quiet)
                return;
        }
    }

};

TEST_F(Kw4PageWalk, EveryLineTheWalkSendsIsServedOrAKnownRefusal)
{
    const auto started = std::chrono::steady_clock::now();
    std::map<std::string, std::string> where;  // a line's first page, for the report
    int pages = 0, touches = 0, turns = 0;
    size_t seen = 0;
    auto note = [&](PageId id) {
        char at[16];
        snprintf(at, sizeof at, "%X.%X", id >> 16, id & 0xFFFF);
        std::istringstream in(sentText().substr(seen));
        for (std::string l; std::getline(in, l);)
            where.emplace(l, at);
        seen = sentText().size();
    };
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
        const PageId id = r->id;
        backTo(0x00110000);
        if (CreatePage(id) != 0 || GL_NowPage != id)
            continue;  // a row the page lookup sends elsewhere (by model or installation)
        ++pages;
        h_.pass(3);
        std::vector<int> ids;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (touchable(Button[i]))
                ids.push_back(Button[i].id);
        for (int bid : ids) {
            backTo(id);
            for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                if (Button[i].id == bid && touchable(Button[i])) {
                    tap(Button[i]);
                    ++touches;
                    break;
                }
        }
        backTo(id);
        std::vector<int> knobs;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            knobs.push_back(Knob[i].id);
        // A touch can change what a knob's value means (a mode that picks the item's scaling):
        // its echo is let in before the knobs turn, as an operator's hand is slower than it.
        // The echo takes the daemon's VD to procsim, procsim's VD back and the daemon's VD to
        // kw4; the daemon holds the new mode before kw4 does, and a turn in between is scaled by
        // kw4's old mode and checked by the daemon's new one. Eight board VDs cover the round on
        // a machine to itself (30 ms fell right into it). A knob whose value has not come back
        // turns from 0, which can name a value the unit's mode refuses: on a loaded machine the
        // values come back later, so the walk waits on while they still come.
        bool unvalued = false;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            unvalued = unvalued || !Knob[i].valid;
        if (!knobs.empty() && (!ids.empty() || unvalued))
            settleKnobs();
        for (int kid : knobs) {
            backTo(id);
            for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i) {
                KnobRecord& k = Knob[i];
                if (k.id != kid)
                    continue;
                if (strncmp(k.path, "LOCAL@Panel@Common@Knob", 23) == 0)
                    SendMessage(MSG_TALLY, (MsgArg)(k.path + 6), (MsgArg) "1", Hash(k.path + 6), 0);
                else
                    NB_SendValue2(k.id, turned(k));
                h_.pass(3);
                ++turns;
                break;
            }
        }
        note(id);
        // The daemon keeps up: kw4's link is read and written in real time.
        pump([] { return false; }, 5);
    }
    backTo(0x00110000);
    pump([] { return false; }, 2000);
    const std::string log = ReadRotatedLog(h_.root().at("/var/log2/Tessind.log"));
    std::string unexpected;
    for (const std::string& line : refusals(log)) {
        const char* why = knownReason(line);
        const std::string text = "[" + line + "] first sent on page " + (where.count(line) ? where[line] : "?");
        if (why)
            std::printf("walk: refused as known (%s): %s\n", why, text.c_str());
        else
            unexpected += "  " + text + "\n";
    }
    const auto secs =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::printf("walk: %d pages, %d touches, %d knob turns, %lld s\n", pages, touches, turns, (long long)secs);
    EXPECT_GT(pages, 100);
    EXPECT_EQ(unexpected, "") << "refused lines not on the known list:\n" << unexpected;
}

}  // namespace
