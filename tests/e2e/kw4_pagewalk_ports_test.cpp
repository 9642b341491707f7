// Every page of kw4's page table on the default installation (procsim playing
// tools/demo/full.script, the daemon with the demo's settings), kw4 in this process: each page
// created once, each of its live buttons touched and each of its knobs turned one detent. Every
// line kw4 wrote reached the real daemon; a line the daemon refused fails the walk unless it is
// on the table of refused lines (docs/refused-lines.md), with the reason the daemon refuses it.
// A second walk turns every knob the pages put up (their own columns and those of their buttons,
// each knob once) by the wheel from a value in the middle of its range, and at its ends.
// Both walks run in shards of page groups (full_road.h), each its own test with its own
// programs, so that the shards run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "e2e/full_road.h"
#include "e2e/road_fixture.h"
#include "support/kw4harness.h"
#include "support/procs.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "e2e/refused_lines.h"

using namespace road;

namespace {

// Refused lines the walk accepts: the table of docs/refused-lines.md, a pattern and its reason a
// row; a refusal no pattern finds fails the walk.
const std::vector<RefusedLine>& refusedTable()
{
    static const std::vector<RefusedLine> table = LoadRefusedLines(PANEL_SOURCE_DIR "/docs/refused-lines.md");
    return table;
}

// A knob's value one detent on, kept inside its range as a turn keeps it: a knob whose value
// has not come back yet starts from 0, which can lie outside the range.
double turned(const KnobRecord& k)
{
    const double v = k.value + (k.knob_scale ? 1 / k.knob_scale : 1);
    const double lo = std::min(k.min, k.max), hi = std::max(k.min, k.max);
    return lo < hi ? std::min(std::max(v, lo), hi) : v;
}

// A knob's shown text as a number to compare: a timecode ("00:00:02", fields of under 100) by
// its fields in order, any other text by its leading number.
double shownNumber(const std::string& text)
{
    double v = 0;
    for (const char* at = text.c_str();;) {
        char* end = nullptr;
        v = v * 100 + strtod(at, &end);
        if (*end != ':')
            return v;
        at = end + 1;
    }
}

bool touchable(const ButtonRecord& b)
{
    return b.id > 0 && b.enable == BTE_ENABLED && b.type != BTT_JUMP && b.type != BTT_TAB;
}

// Board VDs a progress pane with no Cancel that a page opened on its own may stay up: such a
// pane closes on an answer of the units (an operation's end), and while it is up no page opens
// after it. The daemon answers a page's reads within a few VDs, a loaded machine's within 20;
// 40 (80 in the checked build, whose programs run several times slower) is beyond what a
// healthy run reaches, so a pane still up then stays up: the walk fails on it.
#ifdef __SANITIZE_ADDRESS__
constexpr int kPaneVds = 80;
#else
constexpr int kPaneVds = 40;
#endif

// The title and text of an open progress pane that no touch closes (no button but its
// scroll arrows), "" when no such pane is open.
std::string paneNoTouchCloses()
{
    for (PaneRecord* p = pane_first(); p; p = p->next) {
        if (p->kind != PANE_PROGRESS)
            continue;
        bool closes = false;
        for (const PaneButton* b = p->buttons; b && b->id >= 0; ++b)
            closes = closes || (b->id > 0 && !b->disabled && b->kind != 1 && b->kind != 2);
        if (closes)
            continue;
        const char *title = "", *text = "";
        Pane_Describe(p->id, nullptr, &title, &text, nullptr);
        return std::string("\"") + title + "\", \"" + text + "\"";
    }
    return "";
}

class Kw4PageWalk : public FullInstallationRoad {
protected:
    explicit Kw4PageWalk(const std::string& installation = "full")
        : FullInstallationRoad(installation), installation_(installation)
    {
    }
    // A refusal that only this installation's lack of a unit explains, with its reason.
    const char* refusedHere(const std::string& line) const
    {
        static const struct {
            const char* installations;  // a pattern of their names
            const char* pattern;
            const char* why;
        } kRefusedOf[] = {
            {"small|converter",
             "^(add|put|read) Engineering Setup@System@Format@(3D Mode|Reference|Video Format)@FXU[1-4]$",
             "this installation has no effects unit: the rows of one refuse"},
        };
        for (const auto& r : kRefusedOf)
            if (std::regex_match(installation_, std::regex(r.installations)) &&
                std::regex_search(line, std::regex(r.pattern)))
                return r.why;
        return nullptr;
    }
    const std::string installation_;
    // The walks, over the pages of only (every page of the table when it is empty). startUp:
    // the lines kw4 sent before the walk (its start-up) are judged with the walk's.
    void walkLines(const std::set<PageId>& only, bool startUp = false);
    void walkKnobs(const std::set<PageId>& only);
    void walkStartValues(const std::set<PageId>& only);

    // Passes until cond holds, as the road's; each wait that ended in time is noted with its
    // length and the page shown, for the report of the walk's slowest answers.
    bool pump(const std::function<bool()>& cond, int ms)
    {
        const auto from = std::chrono::steady_clock::now();
        const bool held = FullInstallationRoad::pump(cond, ms);
        if (held)
            noteWait(from, 0);
        return held;
    }
    // A wait that began at from and ended now (less the quiet time it waited on), on the page shown.
    void noteWait(std::chrono::steady_clock::time_point from, int quietMs)
    {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from);
        waits_.push_back({(int)ms.count() - quietMs, GL_NowPage});
    }
    // The ten longest waits for an answer (an echo, a value) since the last report.
    void printSlowest(const char* walk)
    {
        std::sort(waits_.rbegin(), waits_.rend());
        for (size_t i = 0; i < waits_.size() && i < 10; ++i)
            std::printf("%s: slow, page %X.%X had its answer after %d ms (%d VDs)\n", walk, waits_[i].second >> 16,
                        waits_[i].second & 0xFFFF, waits_[i].first, waits_[i].first / kBoardTickMs);
        waits_.clear();
    }
    std::vector<std::pair<int, PageId>> waits_;

    // Passes until the page opened has settled (for four board VDs nothing on the links, no
    // pane opened or closed), at most eight VDs (the first answers of a page are in by then; a
    // page the daemon keeps telling news would hold every page that long); then a
    // progress pane that no touch closes gets kPaneVds to close. What that pane shows when it
    // stays up, "" when none does.
    std::string paneLeftUp()
    {
        const auto from = std::chrono::steady_clock::now();
        if (road_.quiet([] { return Net_Activity() + (uint32_t)Pane_GetActiveID(); }, 4 * kBoardTickMs,
                        8 * kBoardTickMs))
            noteWait(from, 4 * kBoardTickMs);
        if (paneNoTouchCloses().empty())
            return "";
        pump([] { return paneNoTouchCloses().empty(); }, kPaneVds * kBoardTickMs);
        return paneNoTouchCloses();
    }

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
    // Shows the page again before each of the buttons (by id) still touchable there, and hands
    // the button to touch.
    void onEachButton(PageId id, const std::vector<int>& ids, const std::function<void(ButtonRecord&)>& touch)
    {
        for (int bid : ids) {
            backTo(id);
            for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                if (Button[i].id == bid && touchable(Button[i])) {
                    touch(Button[i]);
                    break;
                }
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
    // Once the column's values are in, onLayer for each layer of the column on screen, the
    // column turned to the next between them (and, with settle, its values let in again).
    void eachLayer(const std::function<void()>& onLayer, bool settle)
    {
        settleKnobs();
        int layers = 0;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            layers = std::max(layers, Knob[i].id >> 4);
        for (int n = 0; n <= layers; ++n) {
            onLayer();
            if (layers > 0) {
                Kw4Harness::mouseDown(720, 90);
                h_.pass(14, 10);
                Kw4Harness::mouseUp(720, 90);
                h_.pass(14, 10);
                if (settle)
                    settleKnobs();
            }
        }
    }
    // Opens each page of only (every page when it is empty) from the top menu, hands it to
    // onPage and gives the daemon a moment after it; ends on the top menu. The pages opened.
    int eachPage(const std::set<PageId>& only, const std::function<void(PageId)>& onPage)
    {
        std::set<PageId> walkedIds;
        int pages = 0;
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
            PageId id = r->id;
            if (!only.empty() && !only.count(id))
                continue;
            backTo(0x00110000);
            if (!OpenForWalk(&id, only, &walkedIds))
                continue;  // a row the page lookup sends elsewhere (by model or installation)
            ++pages;
            h_.pass(3);
            onPage(id);
            // The daemon keeps up: kw4's link is read and written in real time.
            pump([] { return false; }, 5);
        }
        backTo(0x00110000);
        return pages;
    }
    // Opens each page of only (every page when it is empty) and hands column each knob column
    // it shows: its own, then the set each button with a knob word puts up (each word once in the
    // walk). The number of pages opened.
    int eachKnobColumn(const std::set<PageId>& only, const std::function<void(PageId)>& column)
    {
        std::set<intptr_t> tappedKnobWords;
        return eachPage(only, [&](PageId id) {
            column(id);
            // The knob sets the page's buttons put up, each once.
            std::vector<int> ids;
            for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                if (touchable(Button[i]) && Button[i].knob != 0 && Button[i].knob != -1 &&
                    tappedKnobWords.insert(Button[i].knob).second)
                    ids.push_back(Button[i].id);
            onEachButton(id, ids, [&](ButtonRecord& b) {
                const int bid = b.id;
                // The button's lamp comes back with the daemon's answer; an item of its mode
                // exists only once the mode is in (a wipe's pairing H).
                auto lit = [bid] {
                    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                        if (Button[i].id == bid)
                            return Button[i].state == BTS_ON || Button[i].state == BTS_NONE;
                    return true;
                };
                tap(b);
                pump(lit, 1500);
                // A toggle or a choice that was on let the column go: on again, it takes it.
                if (BT_GetKnobAssign() != bid || !lit()) {
                    tap(b);
                    pump(lit, 1500);
                }
                if (BT_GetKnobAssign() == bid)
                    column(id);
            });
        });
    }
};

void Kw4PageWalk::walkLines(const std::set<PageId>& only, bool startUp)
{
    const auto started = std::chrono::steady_clock::now();
    std::map<std::string, std::string> where;  // a line's first page, for the report
    int pages = 0, touches = 0, turns = 0, unvaluedTurns = 0;
    std::set<std::string> fromNoValue;  // lines of turns from no value
    // Over some pages only, the lines kw4 sent before (its start-up, which the walk of every
    // page judges) are not the walk's.
    size_t seen = only.empty() || startUp ? 0 : sentText().size();
    std::string panes;  // pages that left a pane up which no answer closed
    auto note = [&](PageId id) {
        char at[16];
        snprintf(at, sizeof at, "%X.%X", id >> 16, id & 0xFFFF);
        std::istringstream in(sentText().substr(seen));
        for (std::string l; std::getline(in, l);)
            where.emplace(l, at);
        seen = sentText().size();
    };
    pages = eachPage(only, [&](PageId id) {
        // A page that, as it opens, puts up a pane no touch closes and no answer ends locks the
        // panel: no page opens after it.
        const std::string pane = paneLeftUp();
        if (!pane.empty()) {
            char at[16];
            snprintf(at, sizeof at, "%X.%X", id >> 16, id & 0xFFFF);
            panes += std::string("  page ") + at + ": " + pane + "\n";
        }
        std::vector<int> ids;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (touchable(Button[i]))
                ids.push_back(Button[i].id);
        onEachButton(id, ids, [&](ButtonRecord& b) {
            tap(b);
            ++touches;
        });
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
                const bool valued = k.valid;
                const size_t sentBefore = sentText().size();
                if (strncmp(k.path, "LOCAL@Panel@Common@Knob", 23) == 0)
                    SendMessage(MSG_TALLY, (MsgArg)(k.path + 6), (MsgArg) "1", Hash(k.path + 6), 0);
                else
                    NB_SendValue2(k.id, turned(k));
                h_.pass(3);
                ++turns;
                // A knob whose value was still not in (a slow machine, the sanitizers) turned
                // from 0, which can name a value the unit's present mode refuses: its lines are
                // told apart (the knob walk turns every knob from its held value).
                if (!valued && strncmp(k.path, "LOCAL@", 6) != 0) {
                    ++unvaluedTurns;
                    std::istringstream in(sentText().substr(sentBefore));
                    for (std::string l; std::getline(in, l);)
                        fromNoValue.insert(l);
                }
                break;
            }
        }
        note(id);
    });
    pump([] { return false; }, 2000);
    note(0x00110000);
    const std::string log = ReadRotatedLog(h_.root().at("/var/log2/Tessind.log"));
    std::string unexpected;
    for (const std::string& line : LoggedRefusals(log)) {
        if (!only.empty() && !where.count(line))
            continue;
        const char* why = RefusedLineReason(refusedTable(), line);
        if (!why)
            why = refusedHere(line);
        if (!why && fromNoValue.count(line))
            why = "a turn of a knob whose value was not in yet, from 0";
        const std::string text = "[" + line + "] first sent on page " + (where.count(line) ? where[line] : "?");
        if (why)
            std::printf("walk: refused as known (%s): %s\n", why, text.c_str());
        else {
            // With the daemon's own words for the refusal.
            const size_t at = log.find("line [" + line + "]");
            const size_t from = at == std::string::npos ? at : log.rfind("process_client_command:", at);
            unexpected += "  " + text + "\n";
            if (from != std::string::npos)
                unexpected += "    " + log.substr(from, log.find('\n', at) - from) + "\n";
        }
    }
    const auto secs =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::printf("walk: %d pages, %d touches, %d knob turns (%d from no value), %lld s\n", pages, touches, turns,
                unvaluedTurns, (long long)secs);
    printSlowest("walk");
    EXPECT_GT(pages, only.empty() ? 100 : 0);
    EXPECT_EQ(unexpected, "") << "refused lines not on the known list:\n" << unexpected;
    EXPECT_EQ(panes, "") << "pages that leave a pane up which no touch closes and no answer ended within " << kPaneVds
                         << " VDs:\n" << panes;
}

// The walks of every page of the table, shard by shard; the first shard judges kw4's start-up
// lines too.
class Kw4PageWalkShard : public Kw4PageWalk, public ::testing::WithParamInterface<int> {};

TEST_P(Kw4PageWalkShard, EveryLineTheWalkSendsIsServedOrAKnownRefusal)
{
    const std::set<PageId> pages = WalkShard(GetParam(), kWalkShards);
    ASSERT_FALSE(pages.empty());
    walkLines(pages, GetParam() == 0);
}


// ---------------------------------------------------------------- knob steps

// The smallest change the value text of a knob's format shows.
double shownDigit(int format)
{
    switch (format) {
    case NBF_1DEC: return 0.1;
    case NBF_2DEC: return 0.01;
    case NBF_4DEC: return 0.0001;
    default: return 1;
    }
}

std::string knobText(const KnobRecord& k, double v)
{
    char t[64] = "";
    NB_VarText(k.format, v, t, sizeof t);
    return t;
}

// Knobs whose range the Parts give the other way round (the first bound the larger): wheel down
// moves them towards the smaller number, except that an integer knob steps +1 on wheel down
// whatever its orientation. A reversed knob that is not on this list is a transcription fault.
const struct {
    const char* path;
    double first, second;
} kReversed[] = {
    {"@(Clip|Y Clip|Key Clip@PROC[0-9]+)$", 109.59, -7.31},  // key, contrast and composite key clips
    {"@C Clip$", 100, 0},
    {"@Hue(@PROC[0-9]+)?$", 359.99, 0},  // colours, the composite foreground of a processor too
    {"@Position$", 359.99, 0},  // edge light positions; 359.99 to 180 without Key Drop and Fine Key
    {"@Position$", 359.99, 180},
    {"@Window@Crop$", 100, 0},  // chroma key windows
    {"@Window@Angle$", 180, 0},
    {"@Processed Key@Border/Crop@Crop@V$", 3, -3},  // processed-key vertical crops by format
    {"@Processed Key@Border/Crop@Crop@V$", 2.25, -2.25},
    {"@Processed Key@Border/Crop@Crop@V$", 9, -9},
};



// Crop values the Border/Crop pages hold on their side of zero when turned down: planted in
// the middle of that side, so that both turns move.
const struct {
    const char* path;
    int side;  // -1 the negative half, +1 the positive half
} kHeldSide[] = {
    {"@Border/Crop@Crop@(H|All)$", -1},
    {"@Border/Crop@Crop@V$", +1},
};

bool matches(const std::string& path, const char* re) { return std::regex_search(path, std::regex(re)); }

// A knob's definition with the bank, key and channel numbers of its path left out: the same
// knob on another bank or unit is the same case.
std::string knobCase(const KnobRecord& k)
{
    char head[128];
    snprintf(head, sizeof head, "%s|%d|%g|%g|", k.caption ? k.caption : "", k.format, k.min, k.max);
    return head + std::regex_replace(std::string(k.path), std::regex("[0-9]+"), "#");
}

void Kw4PageWalk::walkKnobs(const std::set<PageId>& only)
{
    std::set<std::string> done;
    std::string faults;
    int pages = 0, knobs = 0, unechoed = 0, passedOver = 0;
    // Marks a knob the walk cannot turn here, which is not a fault.
    static const char kPassedOver[] = "passed over: ";
    struct Probe {
        int id;
        std::string path;
        double lo, hi, unit, mid;
        int down;  // +1: wheel down raises the number
        std::string start, after;
    };
    auto find = [](int id) -> KnobRecord* {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    };
    auto fault = [&](PageId id, int kid, const std::string& what) {
        char at[64], range[64] = ": ";
        snprintf(at, sizeof at, "  %X.%X knob %02X ", id >> 16, id & 0xFFFF, kid);
        std::string knob = "(gone)";
        if (const KnobRecord* k = find(kid)) {
            snprintf(range, sizeof range, " [%g, %g]: ", k->min, k->max);
            knob = "\"" + std::string(k->caption ? k->caption : "") + "\" " + k->path;
        }
        faults += at + knob + range + what + "\n";
    };
    // The value text of knob kid for v, "" once the knob has gone.
    auto textOf = [&](int kid, double v) { return find(kid) ? knobText(*find(kid), v) : std::string(); };
    auto daemonKnob = [](const KnobRecord& k) {
        return k.path[0] && strncmp(k.path, "LOCAL", 5) != 0 && strncmp(k.path, "Panel@Common@Knob", 17) != 0;
    };
    // One detent of the wheel over the knob's place, a long while after the last one: the
    // least step the knob's text shows.
    auto detent = [&](int kid, bool up) {
        FakeClock::now += 2000;
        if (find(kid))
            SendMessage(up ? MSG_WHEELUP : MSG_WHEELDOWN, 750, 82 * (kid & 0xF) + 55, 0, 0);
    };
    // The value the knob shows once its hold is over, as text; "" while it has none.
    auto settledText = [&](int id) -> std::string {
        KnobRecord* k = find(id);
        return k && k->valid && !k->editing ? knobText(*k, k->value) : "";
    };
    auto putsOf = [](const std::string& path, size_t from) {
        std::vector<std::string> out;
        std::istringstream in(sentText().substr(from));
        const std::string head = "put " + path + "#";
        for (std::string l; std::getline(in, l);)
            if (l.rfind(head, 0) == 0)
                out.push_back(l.substr(head.size()));
        return out;
    };

    // Turns the daemon-path knobs of `probes` together: planted in the middle, one detent down
    // and one up, each sent as one absolute step in the turned direction and shown once it came
    // back; then at each end a detent towards it puts that end and reads it, and the knob still
    // shows the end once the echo is in. The first fault of each knob, by knob id.
    auto turnDaemonKnobs = [&](std::vector<Probe> probes) {
        std::map<int, std::string> bad;
        auto note = [&](const Probe& p, const std::string& what) { bad.emplace(p.id, what); };
        auto plant = [&](auto value) {
            for (auto& p : probes)
                NB_SendValue2(p.id, value(p));
            pump(
                [&] {
                    for (auto& p : probes)
                        if (find(p.id) && settledText(p.id) != textOf(p.id, value(p)))
                            return false;
                    return true;
                },
                3000);
        };
        plant([](const Probe& p) { return p.mid; });
        for (auto& p : probes) {
            if (!find(p.id) || p.path != find(p.id)->path)
                note(p, kPassedOver + std::string("the page took the knob elsewhere"));
            else if (!find(p.id)->valid)
                note(p, kPassedOver + std::string("its item gives no value in the present state"));
            else if (settledText(p.id) != textOf(p.id, p.mid))
                note(p, "the planted " + textOf(p.id, p.mid) + " did not come back (shows \"" +
                            settledText(p.id) + "\")");
            p.start = settledText(p.id);
        }
        for (bool up : {false, true}) {
            const size_t from = sentText().size();
            for (auto& p : probes)
                if (!bad.count(p.id))
                    detent(p.id, up);
            h_.pass();
            for (auto& p : probes) {
                if (bad.count(p.id))
                    continue;
                if (!find(p.id) || p.path != find(p.id)->path) {
                    note(p, kPassedOver + std::string("the page took the knob elsewhere"));
                    continue;
                }
                const auto puts = putsOf(p.path, from);
                p.after = puts.empty() ? p.start : puts[0];
                // One step: at least the last shown digit, at most the 1 % of the range that
                // clicks 10 ms apart give.
                const double moved = (strtod(p.after.c_str(), nullptr) - strtod(p.start.c_str(), nullptr)) *
                                     (up ? -p.down : p.down);
                if (puts.size() != 1 || moved < p.unit * 0.999 || moved > std::max(p.unit, (p.hi - p.lo) / 100) * 1.001)
                    note(p, std::string(up ? "up" : "down") + " from " + p.start + " sent " +
                                std::to_string(puts.size()) + " puts [" + (puts.empty() ? "" : puts[0]) + "]");
            }
            pump(
                [&] {
                    for (auto& p : probes)
                        if (!bad.count(p.id) && settledText(p.id) != p.after)
                            return false;
                    return true;
                },
                3000);
            for (auto& p : probes) {
                if (bad.count(p.id))
                    continue;
                if (settledText(p.id) != p.after)
                    note(p, std::string(up ? "up" : "down") + " from " + p.start + " sent " + p.after + ", shows \"" +
                                settledText(p.id) + "\"");
                p.start = settledText(p.id);
            }
        }
        for (bool up : {false, true}) {
            auto end = [up](const Probe& p) { return (p.down > 0) != up ? p.hi : p.lo; };
            plant(end);
            const size_t from = sentText().size();
            std::vector<const Probe*> turned;
            for (auto& p : probes)
                // An end the item does not take (a narrower range in this format) is not turned.
                if (!bad.count(p.id) && settledText(p.id) == textOf(p.id, end(p))) {
                    detent(p.id, up);
                    turned.push_back(&p);
                }
            h_.pass(3);
            for (const Probe* p : turned) {
                const std::string at = textOf(p->id, end(*p)), put = "put " + p->path + "#" + at + "\n";
                const auto puts = putsOf(p->path, from);
                if (puts.size() != 1 || puts[0] != at ||
                    sentText().find(put + "read " + p->path + "\n", from) == std::string::npos)
                    note(*p, std::string(up ? "up" : "down") + " at its end " + at + " sent " +
                                 std::to_string(puts.size()) + " puts [" + (puts.empty() ? "" : puts[0]) +
                                 "], not the end and a read");
            }
            pump(
                [&] {
                    for (const Probe* p : turned)
                        if (!bad.count(p->id) && settledText(p->id) != textOf(p->id, end(*p)))
                            return false;
                    return true;
                },
                3000);
            for (const Probe* p : turned)
                if (!bad.count(p->id) && settledText(p->id) != textOf(p->id, end(*p)))
                    note(*p, std::string(up ? "up" : "down") + " at its end " + textOf(p->id, end(*p)) +
                                 " shows \"" + settledText(p->id) + "\"");
        }
        return bad;
    };
    // The daemon-path knobs of the shown layer not tested before, turned together; a knob that
    // fails is turned again alone (knobs of one item, such as a position's H and V, race when
    // written at once), and fails the walk unless it could not be turned here (passed over).
    auto testLayer = [&](PageId id) {
        std::vector<Probe> probes;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i) {
            KnobRecord& k = Knob[i];
            if ((k.id >> 4) != NB_GetLayer() || (k.id & 0xF) < 1 || (k.id & 0xF) > 5 || !daemonKnob(k) ||
                k.min == k.max || !done.insert(knobCase(k)).second)
                continue;
            Probe p{k.id, k.path, std::min(k.min, k.max), std::max(k.min, k.max), shownDigit(k.format), 0, 0, "", ""};
            const bool integer = k.format == NBF_INT || k.format == NBF_TIMECODE;
            p.down = integer || k.max > k.min ? 1 : -1;
            bool listed = false, swapped = false;
            for (const auto& r : kReversed)
                if (matches(p.path, r.path)) {
                    listed = listed || (k.min == r.first && k.max == r.second);
                    swapped = swapped || (k.max == r.first && k.min == r.second);
                }
            if (k.min > k.max && !listed)
                fault(id, k.id, "reversed, but no Part reverses it");
            if (swapped)
                fault(id, k.id, "a Part reverses it, the table does not");
            double a = p.lo, b = p.hi;
            for (const auto& h : kHeldSide)
                if (matches(p.path, h.path)) {
                    a = h.side < 0 ? p.lo : 0;
                    b = h.side < 0 ? 0 : p.hi;
                }
            p.mid = std::round((a + b) / 2 / p.unit) * p.unit + 0.0;
            probes.push_back(p);
        }
        if (probes.empty())
            return;
        knobs += (int)probes.size();
        const auto together = turnDaemonKnobs(probes);
        for (const auto& p : probes) {
            if (!together.count(p.id))
                continue;
            const auto alone = turnDaemonKnobs({p});
            if (!alone.count(p.id))
                continue;
            KnobRecord* k = find(p.id);
            if (!k)
                continue;
            const std::string& what = alone.at(p.id);
            if (what.rfind(kPassedOver, 0) == 0) {
                ++passedOver;
                std::printf("knob walk: passed over: %s: %s\n", p.path.c_str(), what.c_str() + strlen(kPassedOver));
            } else {
                fault(id, k->id, alone.at(p.id));
            }
        }
    };
    // Tests the knobs of the shown layer whose value the page or the column keeps ("LOCAL" and
    // panel knob paths): a typed value in the middle, then one detent each way, which the knob
    // shows moved that way; at each end a detent towards it changes nothing and the page sends
    // nothing. A "LOCAL@" panel knob also takes one detent of the panel each way, which the page
    // sends on as a relative step of that sign.
    auto testLocalLayer = [&](PageId id) {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i) {
            KnobRecord& k0 = Knob[i];
            if ((k0.id >> 4) != NB_GetLayer() || (k0.id & 0xF) < 1 || (k0.id & 0xF) > 5 || !k0.path[0] ||
                daemonKnob(k0) || k0.min == k0.max || !done.insert(knobCase(k0)).second)
                continue;
            const int kid = k0.id;
            const std::string path = k0.path;
            const double lo = std::min(k0.min, k0.max), hi = std::max(k0.min, k0.max), unit = shownDigit(k0.format);
            const int down = k0.format == NBF_INT || k0.format == NBF_TIMECODE || k0.max > k0.min ? 1 : -1;
            const double mid = std::round((lo + hi) / 2 / unit) * unit + 0.0;
            // Whether the knob is still the one the test began with: a page may put up another
            // set under the same knob, or set the range anew from a list that came late.
            const double min0 = k0.min, max0 = k0.max;
            const char* const caption0 = k0.caption;
            auto same = [&] {
                KnobRecord* k = find(kid);
                return k && k->path == path && k->min == min0 && k->max == max0 && k->caption == caption0;
            };
            auto shows = [&] {
                KnobRecord* k = find(kid);
                return k && k->valid ? knobText(*k, k->editing ? k->shown : k->value) : std::string();
            };
            auto typed = [&](double v) {
                NB_SendValue2(kid, v);
                KnobRecord* k = find(kid);
                return k && pump([&] { return shows() == textOf(kid, v); }, 1500);
            };
            const bool diffKnob = strncmp(path.c_str(), "LOCAL@Panel@Common@Knob", 23) == 0;
            // A number of one or two entries has no middle to turn from (a page sets the range
            // from its list).
            if (hi - lo < 2 * unit)
                continue;
            ++knobs;
            const bool valued = typed(mid);
            if (!valued) {
                ++unechoed;
                std::printf("knob walk: %X.%X \"%s\" %s shows no typed value (\"%s\")\n", id >> 16, id & 0xFFFF,
                            k0.caption ? k0.caption : "", path.c_str(), shows().c_str());
                if (!diffKnob)
                    continue;
            }
            // One detent each way; what did not step as turned. A page that takes news of the
            // daemon meanwhile may set the knob anew from it (a row's value shown again, as its
            // tallies come in, more slowly on a loaded machine): the knob is then turned again
            // once the links have been quiet for four VDs, and only what fails again counts.
            auto stepsBothWays = [&] {
                std::string bad;
                for (bool up : {false, true}) {
                    if (!valued)
                        break;
                    const std::string before = shows();
                    // The page may have set the knob anew meanwhile (a list read again): a knob
                    // without a value or at the end it is turned towards is left to the end checks.
                    const double endText = (down > 0) != up ? hi : lo;
                    if (before.empty() || before == textOf(kid, endText))
                        continue;
                    detent(kid, up);
                    pump([&] { return shows() != before; }, 1500);
                    if (!same())
                        break;
                    const double moved = (shownNumber(shows()) - shownNumber(before)) * (up ? -down : down);
                    if (!(moved > 0))
                        bad += std::string(bad.empty() ? "" : "; ") + (up ? "up" : "down") + " from " + before +
                               " shows " + shows();
                }
                return bad;
            };
            const uint32_t newsFrom = Net_Activity();
            std::string bad = stepsBothWays();
            if (!bad.empty() && Net_Activity() != newsFrom && !diffKnob) {
                std::printf("knob walk: %X.%X \"%s\" turned again once the links were quiet (%s)\n", id >> 16,
                            id & 0xFFFF, k0.caption ? k0.caption : "", bad.c_str());
                road_.quiet([] { return Net_Activity(); }, 4 * kBoardTickMs, kEventWaitMs);
                if (same() && typed(mid))
                    bad = stepsBothWays();
            }
            if (!bad.empty())
                fault(id, kid, bad);
            if (diffKnob && same()) {
                for (int sign : {1, -1}) {
                    const size_t from = sentText().size();
                    const std::string before = shows();
                    char line[96];
                    snprintf(line, sizeof line, "send panel 00 04 00 07 00 0B 80 01 %02X %s", path[23] - '0',
                             sign > 0 ? "00 01" : "FF FF");
                    ctl_.send(line);
                    pump([&] { return sentText().find("#diff", from) != std::string::npos; }, 1500);
                    std::istringstream in(sentText().substr(from));
                    int steps = 0;
                    for (std::string l; std::getline(in, l);) {
                        const size_t at = l.find("#diff");
                        if (l.rfind("put ", 0) != 0 || at == std::string::npos)
                            continue;
                        ++steps;
                        if (strtod(l.c_str() + at + 5, nullptr) * sign <= 0)
                            fault(id, kid, "panel detent " + std::to_string(sign) + " sent " + l);
                    }
                    if (!steps) {
                        std::printf("knob walk: %X.%X %s: a panel detent sends no relative step\n", id >> 16,
                                    id & 0xFFFF, path.c_str());
                        continue;
                    }
                    // The step's echo reaches the knob, moved the way of the detent.
                    pump([&] { return shows() != before; }, 1500);
                    if (!same())
                        break;
                    const double moved = (shownNumber(shows()) - shownNumber(before)) * sign;
                    if (shows() == before || !(moved > 0))
                        fault(id, kid, "panel detent " + std::to_string(sign) + " from \"" + before +
                                                  "\" shows \"" + shows() + "\"");
                }
            }
            for (bool up : {false, true}) {
                const double end = (down > 0) != up ? hi : lo;
                if (!valued || !same() || !typed(end))
                    continue;
                const std::string before = shows();
                const size_t from = sentText().size();
                detent(kid, up);
                h_.pass(3);
                if (!same())
                    break;
                if (shows() != before)
                    fault(id, kid, std::string(up ? "up" : "down") + " at its end " + before + " shows " + shows());
                // A put line, not a path that holds "put " ("…@Input Config@…" of a list's adds).
                std::istringstream sentSince(sentText().substr(from));
                for (std::string l; std::getline(sentSince, l);)
                    if (l.rfind("put ", 0) == 0) {
                        fault(id, kid, std::string(up ? "up" : "down") + " at its end " + before + " sent " + l);
                        break;
                    }
            }
        }
    };
    // Every layer of the column, once its values are in; a column of knobs all tested before is
    // passed over.
    auto testColumn = [&](PageId id) {
        bool fresh = false;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            fresh = fresh || (Knob[i].path[0] && Knob[i].min != Knob[i].max && !done.count(knobCase(Knob[i])));
        if (!fresh)
            return;
        eachLayer(
            [&] {
                testLayer(id);
                testLocalLayer(id);
            },
            false);
    };

    pages = eachKnobColumn(only, testColumn);
    std::printf("knob walk: %d pages, %d knobs, %d local knobs without a value, %d passed over\n", pages, knobs,
                unechoed, passedOver);
    printSlowest("knob walk");
    if (only.empty()) {
        EXPECT_GT(knobs, 100);
    }
    EXPECT_EQ(faults, "") << "knobs that do not step as turned:\n" << faults;
}

TEST_P(Kw4PageWalkShard, EveryKnobStepsOneDetentEachWayFromAHeldValueAndStaysAtItsEnds)
{
    const std::set<PageId> pages = WalkShard(GetParam(), kWalkShards);
    ASSERT_FALSE(pages.empty());
    walkKnobs(pages);
}


// What the installation holds from its start, before anything is turned or touched: every knob
// of a daemon item on each layer of each page's column shows a value inside its range, as a
// freshly set-up board holds none its knob cannot reach. The pages are opened, their layers
// turned over and the buttons that put up knob sets touched (a touch writes the button's own
// item, never a knob's), nothing is turned, and each knob path is judged once.
void Kw4PageWalk::walkStartValues(const std::set<PageId>& only)
{
    std::set<std::string> judged;
    std::string faults;
    int pages = 0, knobs = 0;
    auto judge = [&](PageId id) {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i) {
            const KnobRecord& k = Knob[i];
            if ((k.id >> 4) != NB_GetLayer() || !k.path[0] || strncmp(k.path, "LOCAL", 5) == 0 ||
                strncmp(k.path, "Panel@Common@Knob", 17) == 0 || k.min == k.max || !k.valid)
                continue;
            if (!judged.insert(k.path).second)
                continue;
            ++knobs;
            const double lo = std::min(k.min, k.max), hi = std::max(k.min, k.max), half = shownDigit(k.format) / 2;
            if (k.value < lo - half || k.value > hi + half) {
                char at[160];
                snprintf(at, sizeof at, "  %X.%X knob %02X \"%s\" %s [%g, %g]: ", id >> 16, id & 0xFFFF, k.id,
                         k.caption ? k.caption : "", k.path, k.min, k.max);
                faults += at + knobText(k, k.value) + "\n";
            }
        }
    };
    // Every layer of the column on screen, once its values are in; a column of knobs all judged
    // before is passed over.
    auto judgeColumn = [&](PageId id) {
        bool fresh = false;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            fresh = fresh || (Knob[i].path[0] && !judged.count(Knob[i].path));
        if (fresh)
            eachLayer([&] { judge(id); }, true);
    };
    pages = eachKnobColumn(only, judgeColumn);
    std::printf("start value walk: %d pages, %d knobs judged\n", pages, knobs);
    if (only.empty()) {
        EXPECT_GT(knobs, 100);
    }
    EXPECT_EQ(faults, "") << "knobs whose item holds a value outside their range from the start:\n" << faults;
}

TEST_P(Kw4PageWalkShard, EveryKnobShowsAValueInsideItsRangeBeforeAnythingIsTurned)
{
    const std::set<PageId> pages = WalkShard(GetParam(), kWalkShards);
    ASSERT_FALSE(pages.empty());
    walkStartValues(pages);
}

INSTANTIATE_TEST_SUITE_P(Shards, Kw4PageWalkShard, ::testing::Range(0, kWalkShards));

// The other installations, on the page groups only they serve (the default one refuses them):
// the same walks of lines and knobs over those groups' pages.
class Kw4PageWalkOf : public Kw4PageWalk, public ::testing::WithParamInterface<const char*> {
protected:
    Kw4PageWalkOf() : Kw4PageWalk(GetParam()) {}
};

TEST_P(Kw4PageWalkOf, ThePagesOnlyItServesSendServedLinesAndTheirKnobsStep)
{
    const std::set<PageId> only = PagesOnlyServedBy(GetParam());
    ASSERT_FALSE(only.empty()) << "no page group that only " << GetParam() << " serves";
    walkLines(only);
    walkKnobs(only);
}

// The converter installation's FC Adjust and FC Output Assign pages open once its switchers'
// self-diagnosis has reported the converter board in; its Simple P/P Re-Entry page only once
// the set-up target has moved to switcher 2, which the walk does not do: its road
// (tools/demo/converter.road) opens that one.
INSTANTIATE_TEST_SUITE_P(Installations, Kw4PageWalkOf, ::testing::Values("small", "converter"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
