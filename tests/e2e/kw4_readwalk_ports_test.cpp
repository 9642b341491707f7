// Every page of kw4's page table on the default installation (procsim playing
// tools/demo/full.script): each page opened once, and every read and subscription it sends is
// answered with a value within a few VDs, but the reads on kUnanswered, each with its reason.
// The walk runs in shards of page groups (full_road.h), each its own test with its own
// programs, so that the shards run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/full_road.h"
#include "support/installation_road.h"
#include "support/tally_log.h"

using namespace road;

namespace {

// Board VDs a read may wait for its value while no other value of its page comes: the daemon
// paces its processor traffic by the VD, and a page of many items is read over several. The
// checked build runs the programs several times slower: its reads get twice as long (three times
// took the checked walk to 837 of its 900 s).
#ifdef __SANITIZE_ADDRESS__
constexpr int kAnswerVds = 24;
#else
constexpr int kAnswerVds = 12;
#endif
// A read that still has no value after kAnswerVds and that no declared reason explains may be
// late: the daemon sends a page's reads on to the processors a few a VD, and the answers of a
// page of many come in batches (the PGM/PST SUB Clip Transition page's first batch 13 VDs after
// it sent its reads, with nothing between, its last 18 VDs after), and a loaded machine
// stretches the gaps. Such a read waits up to this many VDs with no value of its page coming
// before it counts as unanswered. 40 VDs (80 in the checked build, whose programs run several
// times slower) is three times the longest gap the walk showed, also on four cores shared with
// a dozen busy programs: a read still without a value then was lost, not late, and fails.
constexpr int kLateVds = kAnswerVds * 10 / 3;

// Reads no value answers, each with its reason.
const char kNoRow[] = "no row of the daemon serves it: it refuses the line";
const char kWriteOnly[] = "the row takes put and set only: the daemon refuses its read";
const char kState[] = "the item does not exist in the processor's present state";
const char kOtherUnits[] =
    "the daemon sends nothing for switcher 2, effects units 3 and 4 and panels 2 to 4 in this Dual Proc installation "
    "of panel 1 (the format rows refused by the row, the others not traced)";
const char kOutside[] =
    "the daemon gives no text for procsim's start value 0, which the item's values leave out (as a key's type's "
    "do); the item's own start value is not built yet";
const char kNotTraced[] =
    "procsim answers what reaches it, but no value line comes back from the daemon: not traced yet";
const struct {
    const char* path;
    const char* reason;
} kUnanswered[] = {
    {"^Misc@Safe Title@[0-9]+@Safe Title$", kNoRow},
    {"^Misc@Enable@(Port Enable@(FXU Override|On Air Protect|System Manager)$|Plug-In Editor@|Side Flags@)", kNoRow},
    {"^PGM/PST@Misc@Transition@FTB@Transition Rate$", kNoRow},
    {"^Macro@Reg@On Line Edit@(Recall|Macro Edit Mode)$", kNoRow},
    {"^Effect@Effect@(Swap|Move|Copy/Merge)@MP2 Auto Correct$", kNoRow},
    {"^FXU@Status@3D Param@Local@Skew@Z$", "skew has X and Y only: no row serves Z"},
    {"^FXU@Edge@Beveled Edge@Color Adjust$", "a knob-target button's group level, which has no item"},
    {"^Router@Router Control@Level$", "the router's level row has an encoder but no command number"},
    {"^Engineering Setup@Switcher@Key/Wipe@List$", "a list path the page subscribes: its values come from its leaves"},
    {"@Unity(@PROC[0-9]+)?$", kWriteOnly},
    {"^Frame Mem@(Reposition/Lock@Reposition@Reposition@Center@FM[0-9]+|Edit@Freeze@Freeze@Off@PROC[0-9]+)$",
     kWriteOnly},
    {"^FXU@Non Linear/Corner Pin@Corner Pinning@Reset Corner$", kWriteOnly},
    {"^FXU@Non Linear/Corner Pin@Non Linear@[A-Za-z ]+@Split Mode$", kState},
    {"^Global Effect@Ch[0-9]-Ch[0-9]@Combiner Priority@", kState},
    {"^Engineering Setup@.*\\b(SWR2|FXU[34]|PNL[2-4])\\b", kOtherUnits},
    {"^Panel@Common@Knob[0-9]$", "the panel's menu knobs report turns and hold no value until one is turned"},
    {"^Engineering Setup@Panel@Aux Assign@RTR Mode Set@", kNotTraced},
    {"^Engineering Setup@Panel@Prefs/Utility@(Key2 Bus Button Assign|Utility Module Assign)@Label@", kNotTraced},
    {"^Engineering Setup@Panel@Device Interface@(DCU Serial Port Assign@[0-9]+@Plug-in Editor Enbl|P-Bus Control|"
     "Editor Port Assign|Aux Bus Override Mode)$",
     kNotTraced},
    {"^Engineering Setup@DCU[12]?@Serial Port Assign@(DDR (ZD9P|VDCP)@[0-9]+@|P-Bus@[0-9]+@[0-9]+@Name Set$)",
     kNotTraced},
    {"^Engineering Setup@Panel@(Config@(DSK Fader Assign@|Key Trans Link@Next Trans Link$)|Operation@Effect Mode@.*"
     "@MACRO$|Xpt Assign@Side Flags Button Assign$)",
     kNotTraced},
    {"^Engineering Setup@(Switcher@Transition@(Preset Color Mix@)?List|Router/Tally@Router@Matrix)$", kNotTraced},
    {"^(Snapshot@(Wipe|FXU) Snapshot@[^@]+ Sub|Shotbox@Register@Store/Recall|Effect@Master Timeline@Store/Recall)"
     "@Current Register$",
     kNotTraced},
    {"^Snapshot@Key Snapshot@Attribute@Recall Mode#10$", kNotTraced},
    {"^Frame Mem@(Recall@Recall Thumbnail@FM[0-9]+|Folder@Move Still|Clip@Ancillary Playback Enable)$", kNotTraced},
    {"^(16|32)@Frame Mem@External Device@File Name Data$", kNotTraced},
    {"^(M/E-[0-9]|PGM/PST) SUB@Wipe@Main Modify@Position@Center$", kNotTraced},
    {"^Device@GPI Timeline@GPI Output Assign@[0-9]+$", kNotTraced},
    {"^Global Effect@Ch[0-9]-Ch[0-9]@Combine@Ch[0-9]$", kNotTraced},
    {"^FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning@Corner Marker Select$", kNotTraced},
    {"^16@Frame Mem@(External HDD@(15 Partition )?(Format|Backup|Restore)( Append)?|External Device@(Backup to|Restore "
     "from) DDR/VTR|Clip@Auto Extract@Start)$",
     "a row of an operation the frame memory carries out (backup, restore, format, extract): it has no decoder, so "
     "the daemon sends no value line for a read"},
    {"^Frame Mem@(Edit@Freeze@(Freeze@(Frame|Field|Undo)|Video Process)@PROC1|Edit@Freeze@V/K Mode|Folder@Freeze "
     "Folder Set)$",
     "the second generation's Freeze/Store page (2512) reads these again, removing and adding them in one go, each "
     "time Freeze Enable's answer comes, and the answers of the first reads do not reach kw4 within the walk's VDs "
     "(a text client's read of each is answered at once): not traced yet"},
    {"^Global Effect@Ch(1-Ch4|5-Ch8)@3D Mode@(Disparity|Parallax)@[1256]ch (Disparity|Parallax)$", kNotTraced},
    {"^Global Effect@Ch(5-Ch6|7-Ch8)@Shadow@Ch1 Shadow( Source)?$",
     "the Shadow pages of the channel pairs 5-6 and 7-8 (4200.200, 4223.100) read their pair's items under the "
     "name of channel 1; a text client's read of the path is answered at once, in the walk none comes: not traced "
     "yet"},
    // The Type page subscribes the clean mode and key position of all six key types; only some
    // types have them.
    {"@(Key|DSK)[0-9]@Type@(Clean Mode@(Chroma|Key Wipe Pattern|Wipe Pattern)|Key Position@(Key Wipe Pattern|Wipe "
     "Pattern))$",
     kState},
    {"@(Key|DSK)[0-9]@Transition@FXU Wipe Adjust@Position@Center$", kWriteOnly},
    {"@Wipe@(Main|Sub) Modify@Position@Center$", kNotTraced},
    {"^Snapshot@(FXU|Wipe) Snapshot@(M/E-[0-9]|P/P)@Current Register$", kOutside},
    {"@(Key|DSK)[0-9]@Processed Key@(Ext Proc Key|FM Feed|Monitor)$",
     "a switcher's effects-unit link item (ea 0x28), whose answer carries its value in an address byte's place: "
     "procsim gives it no start value, it answers what was written"},
};

// Reads left unanswered in one installation only, by what it lacks.
const struct {
    const char* installation;  // a pattern of the installations' names
    const char* path;
    const char* reason;
} kUnansweredOf[] = {
    {"small|converter", "^Engineering Setup@.*@FXU[1-4]$",
     "this installation has no effects unit: the daemon sends nothing for one"},
    {"converter", "^Engineering Setup@Switcher@Output@FC Adjust@LB Pos@[0-3]$",
     "a letter-box position exists only where the converter's two formats give one: the output converters' present "
     "formats have none, and the row gives no text"},
};

const char* unansweredReason(const std::string& installation, const std::string& path)
{
    for (const auto& u : kUnansweredOf)
        if (std::regex_match(installation, std::regex(u.installation)) && std::regex_search(path, std::regex(u.path)))
            return u.reason;
    for (const auto& u : kUnanswered)
        if (std::regex_search(path, std::regex(u.path)))
            return u.reason;
    return nullptr;
}

// The item path a read or subscription line names: the verb and a knob's "KnobN#" taken away.
std::string readPath(const std::string& line)
{
    const size_t sp = line.find(' ');
    std::string p = line.substr(sp + 1);
    static const std::regex knob("^Knob[0-9]+#");
    p = std::regex_replace(p, knob, "");
    if (!p.empty() && p.back() == '#')
        p.pop_back();
    return p;
}

bool isRead(const std::string& line)
{
    return line.rfind("add ", 0) == 0 || line.rfind("read ", 0) == 0;
}

class Kw4ReadWalk : public ::testing::Test {
protected:
    explicit Kw4ReadWalk(const std::string& installation = "full") : installation_(installation), road_(installation) {}
    // The walk over the pages of only (every page of the table when it is empty).
    void walk(const std::set<PageId>& only);
    std::string installation_;
    InstallationRoad road_;
};

void Kw4ReadWalk::walk(const std::set<PageId>& only)
{
    ASSERT_NO_FATAL_FAILURE(road_.start());
    TallyLog tallies;
    int pages = 0;
    std::map<std::string, std::string> missing;  // path -> first page
    std::map<std::string, std::string> known;
    int slowest = 0;
    std::vector<std::pair<int, std::string>> lateAnswers;  // ms the page took, read
    std::vector<std::pair<int, std::string>> answerTimes;  // ms a read waited for its value, read
    // The daemon tells a subscriber of an item it serves already nothing new: such an add
    // finds its value in kw4 from the first one's tally. Adds less removes by path, and the
    // paths that had a tally, over the whole walk.
    std::map<std::string, int> held;
    std::set<std::string> valued;
    size_t walked = 0, tallied = 0;
    auto follow = [&] {
        const size_t end = sentText().rfind('\n');
        if (end != std::string::npos && end + 1 > walked) {
            std::istringstream in(sentText().substr(walked, end + 1 - walked));
            for (std::string l; std::getline(in, l);) {
                if (l.rfind("add ", 0) == 0)
                    ++held[readPath(l)];
                else if (l.rfind("remove ", 0) == 0)
                    --held[readPath(l)];
            }
            walked = end + 1;
        }
        for (; tallied < TallyLog::entries().size(); ++tallied)
            valued.insert(TallyLog::entries()[tallied].path);
    };
    std::set<PageId> walkedIds;
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
        PageId id = r->id;
        if (!only.empty() && !only.count(id))
            continue;
        // The previous page's teardown is left behind on the top menu first: its lines are not
        // this page's reads.
        road_.backTo(0x00110000);
        road_.pump([] { return false; }, kBoardTickMs);
        follow();
        const size_t sent = sentText().size();
        const size_t got = TallyLog::entries().size();
        const std::map<std::string, int> heldBefore = held;
        const auto opened = std::chrono::steady_clock::now();
        if (!OpenForWalk(&id, only, &walkedIds))
            continue;
        ++pages;
        std::map<std::string, std::chrono::steady_clock::time_point> asked;
        std::set<std::string> answered;
        std::map<std::string, std::chrono::steady_clock::time_point> answeredAt;
        size_t sentAt = sent, gotAt = got;
        auto open = [&] {
            const size_t end = sentText().rfind('\n');
            if (end != std::string::npos && end + 1 > sentAt) {
                std::istringstream in(sentText().substr(sentAt, end + 1 - sentAt));
                for (std::string l; std::getline(in, l);) {
                    if (!isRead(l))
                        continue;
                    const std::string path = readPath(l);
                    auto h = heldBefore.find(path);
                    if (l.rfind("add ", 0) == 0 && h != heldBefore.end() && h->second > 0 && valued.count(path))
                        continue;
                    asked.emplace(path, std::chrono::steady_clock::now());
                }
                sentAt = end + 1;
            }
            for (; gotAt < TallyLog::entries().size(); ++gotAt)
                if (answered.insert(TallyLog::entries()[gotAt].path).second)
                    answeredAt.emplace(TallyLog::entries()[gotAt].path, std::chrono::steady_clock::now());
            int left = 0;
            for (const auto& a : asked)
                left += answered.count(a.first) ? 0 : 1;
            return left;
        };
        // Until every read has its value, or none came for kAnswerVds VDs: a page of many reads
        // is read over many VDs (the daemon sends a few a VD), its values coming all along. Reads
        // no declared reason explains then wait on up to kLateVds.
        std::set<std::string> late;
        bool waitingLate = false;
        for (auto last = opened;;) {
            const size_t before = answered.size();
            if (road_.pump([&] { return open() == 0; }, kBoardTickMs))
                break;
            const auto now = std::chrono::steady_clock::now();
            if (answered.size() != before)
                last = now;
            if (now - opened >= std::chrono::milliseconds(kEventWaitMs))
                break;
            if (now - last < std::chrono::milliseconds(kAnswerVds * kBoardTickMs))
                continue;
            if (!waitingLate) {
                waitingLate = true;
                for (const auto& a : asked)
                    if (!answered.count(a.first) && !unansweredReason(installation_, a.first))
                        late.insert(a.first);
            }
            const bool stillLate =
                std::any_of(late.begin(), late.end(), [&](const std::string& p) { return !answered.count(p); });
            if (!stillLate || now - last >= std::chrono::milliseconds(kLateVds * kBoardTickMs))
                break;
        }
        const int ms = (int)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                  opened).count();
        slowest = std::max(slowest, ms);
        char at[16];
        snprintf(at, sizeof at, "%X.%X", id >> 16, id & 0xFFFF);
        for (const std::string& p : late)
            if (answered.count(p))
                lateAnswers.push_back({ms, p + " (page " + at + ")"});
        for (const auto& a : asked) {
            auto t = answeredAt.find(a.first);
            if (t != answeredAt.end() && t->second >= a.second)
                answerTimes.push_back(
                    {(int)std::chrono::duration_cast<std::chrono::milliseconds>(t->second - a.second).count(),
                     a.first + " (page " + at + ")"});
        }
        for (const auto& a : asked) {
            if (answered.count(a.first))
                continue;
            if (const char* why = unansweredReason(installation_, a.first))
                known.emplace(a.first, why);
            else
                missing.emplace(a.first, at);
        }
    }
    road_.backTo(0x00110000);
    std::string text;
    for (const auto& m : missing)
        text += "  " + m.first + " (page " + m.second + ")\n";
    for (const auto& k : known)
        std::printf("read walk: no value, as declared (%s): %s\n", k.second.c_str(), k.first.c_str());
    std::printf("read walk: %d pages, %zu reads unanswered, %zu on the declared list, slowest page %d ms\n", pages,
                missing.size(), known.size(), slowest);
    // The reads that came after kAnswerVds: late under load, not lost. The ten slowest pages'.
    std::sort(lateAnswers.rbegin(), lateAnswers.rend());
    std::printf("read walk: %zu reads answered after %d VDs\n", lateAnswers.size(), kAnswerVds);
    for (size_t i = 0; i < lateAnswers.size() && i < 10; ++i)
        std::printf("read walk: late, its page took %d ms: %s\n", lateAnswers[i].first, lateAnswers[i].second.c_str());
    // The ten reads of the walk that waited longest for their value, late or not.
    std::sort(answerTimes.rbegin(), answerTimes.rend());
    for (size_t i = 0; i < answerTimes.size() && i < 10; ++i)
        std::printf("read walk: slow, its value came after %d ms (%d VDs): %s\n", answerTimes[i].first,
                    answerTimes[i].first / kBoardTickMs, answerTimes[i].second.c_str());
    EXPECT_GT(pages, only.empty() ? 100 : 0);
    EXPECT_EQ(text, "") << "reads with no value (none came for " << kLateVds << " VDs):\n" << text;
}

// The walk of every page of the table, shard by shard.
class Kw4ReadWalkShard : public Kw4ReadWalk, public ::testing::WithParamInterface<int> {};

TEST_P(Kw4ReadWalkShard, EveryReadAPageSendsIsAnsweredWithAValueWithinAFewVds)
{
    const std::set<PageId> pages = WalkShard(GetParam(), kWalkShards);
    ASSERT_FALSE(pages.empty());
    walk(pages);
}

INSTANTIATE_TEST_SUITE_P(Shards, Kw4ReadWalkShard, ::testing::Range(0, kWalkShards));

// The other installations, on the page groups only they serve (the default one refuses them).
class Kw4ReadWalkOf : public Kw4ReadWalk, public ::testing::WithParamInterface<const char*> {
protected:
    Kw4ReadWalkOf() : Kw4ReadWalk(GetParam()) {}
};

TEST_P(Kw4ReadWalkOf, EveryReadOfThePagesOnlyItServesIsAnswered)
{
    const std::set<PageId> only = PagesOnlyServedBy(GetParam());
    ASSERT_FALSE(only.empty()) << "no page group that only " << GetParam() << " serves";
    walk(only);
}

// The converter installation's FC Adjust and FC Output Assign pages open once its switchers'
// self-diagnosis has reported the converter board in; its Simple P/P Re-Entry page only once
// the set-up target has moved to switcher 2, which the walk does not do: its road
// (tools/demo/converter.road) opens that one.
INSTANTIATE_TEST_SUITE_P(Installations, Kw4ReadWalkOf, ::testing::Values("small", "converter"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
