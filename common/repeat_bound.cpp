/*
 * Limits repeated log lines per key, over a period starting at the key's first copy. admit goes
 * through entry, which ends an expired period before opening a new one; flush ends those of keys
 * gone quiet.
 */
#include "common/repeat_bound.h"

#include <cstdio>

RepeatEntry* RepeatBound::entry(const std::string& key, int level, int module, long long now)
{
    auto it = entries_.find(key);
    if (it != entries_.end() && now - it->second.since >= period_) {
        if (it->second.counted > 0)
            writeCount(it->first, it->second, now);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // Only a new key is turned away; keys already held keep counting.
        if (entries_.size() >= maxKeys_)
            return nullptr;
        it = entries_.emplace(key, RepeatEntry{level, module, 0, 0, now, std::string()}).first;
    }
    return &it->second;
}

bool RepeatBound::admit(const std::string& key, int first, int level, int module, long long now)
{
    RepeatEntry* r = entry(key, level, module, now);
    if (!r)
        return true;
    // With first = 2, four copies in one period return true, true, false, false and leave counted
    // at 2.
    if (r->written < first) {
        ++r->written;
        return true;
    }
    ++r->counted;
    return false;
}

void RepeatBound::writeCount(const std::string& key, const RepeatEntry& e, long long now) const
{
    char line[600];
    // The key is cut at 400 bytes so the count after it still fits.
    snprintf(line, sizeof line, "%.400s ... repeated [%ld] times in [%lld] s, not logged.", key.c_str(), e.counted,
             now - e.since);
    write_(e.level, e.module, line);
}

void RepeatBound::flush(long long now)
{
    checked_ = now;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (now - it->second.since < period_) {
            ++it;
            continue;
        }
        if (it->second.counted > 0)
            writeCount(it->first, it->second, now);
        it = entries_.erase(it);
    }
}
