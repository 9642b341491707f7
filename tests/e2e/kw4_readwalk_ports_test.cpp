// Every page of kw4's page table on the default installation (procsim playing
// tools/demo/full.script): each page opened once, and every read and subscription it sends is
// answered with a value within a few VDs, but the reads declared as never answered, each with
// its reason (support/page_reads.h, which the installations' roads hold their pages to as well).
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
#include "support/page_reads.h"
#include "support/tally_log.h"

using namespace road;
using namespace pagereads;

namespace {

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
        // Adds less removes by path on this page, and which of the reads asked a subscription
        // asked: one the page gives up before its value came asks for nothing any more (the
        // daemon tells a client that holds none of the item nothing of it).
        std::map<std::string, int> heldHere;
        std::set<std::string> subscribed;
        auto open = [&] {
            const size_t end = sentText().rfind('\n');
            if (end != std::string::npos && end + 1 > sentAt) {
                std::istringstream in(sentText().substr(sentAt, end + 1 - sentAt));
                for (std::string l; std::getline(in, l);) {
                    if (l.rfind("remove ", 0) == 0) {
                        const std::string path = readPath(l);
                        auto h = heldBefore.find(path);
                        if (--heldHere[path] + (h != heldBefore.end() ? h->second : 0) <= 0 &&
                            subscribed.erase(path) && !answered.count(path))
                            asked.erase(path);
                        continue;
                    }
                    if (!isRead(l))
                        continue;
                    const std::string path = readPath(l);
                    const bool add = l.rfind("add ", 0) == 0;
                    if (add)
                        ++heldHere[path];
                    auto h = heldBefore.find(path);
                    if (add && h != heldBefore.end() && h->second > 0 && valued.count(path))
                        continue;
                    if (asked.emplace(path, std::chrono::steady_clock::now()).second && add)
                        subscribed.insert(path);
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
            if (now - last < std::chrono::milliseconds(kAnswerMs))
                continue;
            if (!waitingLate) {
                waitingLate = true;
                for (const auto& a : asked)
                    if (!answered.count(a.first) && !unansweredReason(installation_, a.first))
                        late.insert(a.first);
            }
            const bool stillLate =
                std::any_of(late.begin(), late.end(), [&](const std::string& p) { return asked.count(p) && !answered.count(p); });
            if (!stillLate || now - last >= std::chrono::milliseconds(kLateMs))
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
