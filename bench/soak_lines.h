#pragma once
// The soak's line check: what one client received for one item against the lines it had to
// receive, in order.
#include <cstdint>
#include <string>
#include <vector>

struct LineTally {
    uint64_t expected = 0;   // lines the client had to receive
    uint64_t received = 0;   // lines that arrived and match one of them
    uint64_t missing = 0;    // lines that had to arrive and did not
    uint64_t reordered = 0;  // lines that arrived after a later one
    uint64_t extra = 0;      // lines that match none of them
    void add(const LineTally& o)
    {
        expected += o.expected;
        received += o.received;
        missing += o.missing;
        reordered += o.reordered;
        extra += o.extra;
    }
    bool clean() const { return missing == 0 && reordered == 0 && extra == 0; }
};

// Walks `got` against `want`: each line that arrived is the next one wanted, or a later one
// (those skipped are missing), or an earlier one (reordered), or none (extra, unless extras are
// allowed). The wanted lines after the last arrival are missing unless the stream may have been
// cut there (a client the daemon dropped). With repeats allowed, a line that repeats the last one
// matched (the daemon answering a subscription made again with the value it holds) is neither
// extra nor reordered. The indices of missing lines go to `missingAt`.
LineTally MatchLines(const std::vector<std::string>& want, const std::vector<std::string>& got,
                     bool tailMayBeCut, bool extrasAllowed, std::vector<size_t>* missingAt,
                     bool repeatsAllowed = false);
