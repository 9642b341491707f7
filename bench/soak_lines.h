#pragma once
// The soak's line check: what one client received for one item against the lines it had to
// receive, in order.
#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

struct LineTally {
    uint64_t expected = 0;   // lines the client had to receive
    uint64_t received = 0;   // lines that arrived and match one of them
    uint64_t missing = 0;    // lines that had to arrive and did not
    uint64_t reordered = 0;  // lines that arrived after a later one
    uint64_t extra = 0;      // lines that match none of them
    uint64_t repeats = 0;    // lines that repeat the one before them
    uint64_t unasked = 0;    // of those, repeats that nothing asked for
    uint64_t answers = 0;    // lines that match none but answer an ask of the client's own
    void add(const LineTally& o)
    {
        expected += o.expected;
        received += o.received;
        missing += o.missing;
        reordered += o.reordered;
        extra += o.extra;
        repeats += o.repeats;
        unasked += o.unasked;
        answers += o.answers;
    }
    bool clean() const { return missing == 0 && reordered == 0 && extra == 0 && unasked == 0; }
};

// Walks `got` against `want`: each line that arrived is the next one wanted, or a later one
// (those skipped are missing), or an earlier one (reordered), or none (extra, unless extras are
// allowed). The wanted lines after the last arrival are missing unless the stream may have been
// cut there (a client the daemon dropped). A line that repeats the last one matched (the daemon
// sending an item's value again: the answer to a read of it) is a repeat, neither extra nor
// reordered; `asked` says whether something asked for the item's value by the time line k of
// `got` came (a subscription's read, the daemon's poll), and a repeat nothing asked for is
// unasked. Without `asked`, every repeat is unasked. With `askedMayDiffer`, a line that matches
// none but was asked for is an answer (a client compared with another one that did not ask,
// answered alone), not an extra one. The indices of missing lines go to `missingAt`.
LineTally MatchLines(const std::vector<std::string>& want, const std::vector<std::string>& got,
                     bool tailMayBeCut, bool extrasAllowed, std::vector<size_t>* missingAt,
                     const std::function<bool(size_t k)>& asked = nullptr, bool askedMayDiffer = false);

// The longest wait between two arrivals (seconds, rising) that lies outside the fault windows
// (seconds, from and to): a wait that meets a window counts only its parts before and after it.
// Its length in ms, and where that part begins in `from`.
double LongestGapOutside(const std::vector<double>& at,
                         std::vector<std::pair<double, double>> windows, double* from);

// kw4 is timed by the soak when its log shows a line it took, which is a little after the daemon
// sent it, and its send queue's pauses ("KW4WAIT", from and to, seconds) sleep its whole loop,
// so that it takes nothing meanwhile. The earliest time the line kw4 took at `at` can have left
// the daemon: `lag` before it, or `lag` before the start of a pause that it ends (a line taken
// within `lag` after a pause may have waited through all of it).
double Kw4EarliestSent(double at, const std::vector<std::pair<double, double>>& pauses, double lag);

// One path's lines at kw4 and at its twin (text, seconds), both rising, compared from `cut` on:
// the twin's from the cut, kw4's taken from the cut on less those that are the twin's lines from
// before the cut, seen late (the same text as a twin line before the cut that came no earlier
// than the kw4 line can have been sent; each twin line pairs once, in order). The indices of the
// kw4 lines to compare.
using TimedLine = std::pair<std::string, double>;
std::vector<size_t> Kw4LinesFromCut(const std::vector<TimedLine>& kw, const std::vector<TimedLine>& twin,
                                    double cut, const std::vector<std::pair<double, double>>& pauses,
                                    double lag);

// The other side of the same cut: the soak reads the twin between its other work, so a line the
// daemon sent to both just before the cut, that kw4 took (and logged) before it, can reach the
// soak from the twin's socket just after it. The indices of the twin's lines to compare: those
// from the cut on, less those that are kw4's lines from before the cut seen late at the twin (the
// same text as a kw4 line before the cut, the twin's line no more than `lag` after it; each kw4
// line pairs once, in order).
std::vector<size_t> TwinLinesFromCut(const std::vector<TimedLine>& twin, const std::vector<TimedLine>& kw,
                                     double cut, double lag);
