#pragma once
// Repeated log lines bounded by key (a kind of line, not its values): of the lines of one key,
// the first copies of a period are written and the rest counted; when the period is over, the
// count goes in one line "<key> ... repeated [K] times in [S] s, not logged." at the key's level.
// Each program's log keeps one and writes the count lines through its own writer.
// Stands on the C and C++ runtime only.
#include <cstddef>
#include <map>
#include <string>

struct RepeatEntry {
    int level;
    int module;
    int written;       // copies written in this period
    long counted;      // copies counted instead
    long long since;   // the period's start (s)
    std::string last;  // what a caller compares the next copy with (a report block's lines)
};

class RepeatBound {
public:
    // Writes one count line for the program's log.
    using WriteFn = void (*)(int level, int module, const std::string& line);
    RepeatBound(long long periodSeconds, size_t maxKeys, WriteFn write)
        : period_(periodSeconds), maxKeys_(maxKeys), write_(write)
    {
    }

    // The key's entry for a copy at now: a period that is over is ended first (its count
    // written). Null when the table is full (the copy is then written as it is).
    RepeatEntry* entry(const std::string& key, int level, int module, long long now);
    // Counts a copy of the key: true when it is to be written, false when it is counted.
    bool admit(const std::string& key, int first, int level, int module, long long now);
    // Writes the key's count line for the entry.
    void writeCount(const std::string& key, const RepeatEntry& e, long long now) const;
    // Ends every period that is over at now: its count written, its key forgotten.
    void flush(long long now);
    // Keys are held and no flush ran yet in this second.
    bool due(long long now) const { return !entries_.empty() && now != checked_; }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
        entries_.clear();
        checked_ = 0;
    }

private:
    long long period_;
    size_t maxKeys_;
    WriteFn write_;
    std::map<std::string, RepeatEntry> entries_;
    long long checked_ = 0;
};
