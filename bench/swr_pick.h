#pragma once
// Switcher items of the daemon's real menu tree for the benchmarks and the soak run: rows that
// read one 16-bit item each (no two the same) and give a line for a change notice, found by
// running the daemon's own parser and tally pass in this process on a notice of each candidate.
// The rows stay subscribed here, so the text a value shows (most are scaled) comes from the
// row's own decoder.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct ClientReqDataQueue_t;

struct SwrItems {
    std::vector<std::string> paths;                // the line's text before "#"
    std::vector<std::vector<uint8_t>> reads;       // the switcher's read of each (host message)
    std::unordered_map<std::string, int> index;    // path -> item number (1-based)
    std::vector<ClientReqDataQueue_t*> blocks;     // their subscriptions in this process
    // The values an item's runs go through, as far as found (see swr_seq_value), and whether
    // they end there.
    std::vector<std::vector<uint16_t>> seqs;
    std::vector<std::vector<uint64_t>> seqHashes;  // the hash of each one's text
    std::vector<bool> seqEnd;
};
extern SwrItems gSwr;

// Finds `count` items; false when the tree has fewer.
bool swr_pick_items(int count);
// Adds, after those found, at most `most` more suitable items whose paths are among `paths`
// (items another program subscribes, so that it sees their changes too), of any decoder and of an
// item of a table (an index after the command); how many it added.
// Their player picks its own values, so one notice of each that gives a line is enough.
int swr_pick_among(const std::set<std::string>& paths, int most);
// The value of step `seq` of item n's runs: step 0 is 0 (the mirror's value before any notice),
// each next step the first value after the one before that shows another text; past the last
// such value the steps go back and forth over the last two. Two steps in a row never show the
// same text, so each gives a line.
uint16_t swr_seq_value(int n, int seq);
// The hash (swr_text_hash) of the text step seq of item n shows.
uint64_t swr_seq_hash(int n, int seq);
// Whether item n (1-based) is a panel's item (its notice goes on the panel link).
bool swr_on_panel(int n);
// The switcher's (or the panel's) change notice of item n (1-based) with value v: a host
// message, no count.
std::vector<uint8_t> swr_notice(int n, uint16_t v);
// The text item n shows for value v, and a hash of a text.
std::string swr_shown_text(int n, uint16_t v);
uint64_t swr_shown_hash(int n, uint16_t v);
uint64_t swr_text_hash(const char* t, size_t n);
// Whether the daemon here takes a subscription of `path`, the reads it then sends to the
// switchers and the panel (hex), and whether its row shows a plain number.
std::string swr_path_reads(const std::string& path);
