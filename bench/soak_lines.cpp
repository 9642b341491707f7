/*
 * Checks received lines against wanted ones, measures the longest wait, and trims two clients'
 * lines around a cut. MatchLines does the counting; Kw4LinesFromCut and TwinLinesFromCut return
 * indices of lines still to be compared, the first asking Kw4EarliestSent how early a line can
 * have left. Nothing is kept between calls.
 */
#include "soak_lines.h"

#include <algorithm>

LineTally MatchLines(const std::vector<std::string>& want, const std::vector<std::string>& got,
                     bool tailMayBeCut, bool extrasAllowed, std::vector<size_t>* missingAt,
                     const std::function<bool(size_t k)>& asked, bool askedMayDiffer)
{
    LineTally t;
    t.expected = want.size();
    size_t next = 0;
    // `next` only moves forward, and after each line of `got` it equals received + missing.
    auto skip = [&](size_t to) {
        for (; next < to; ++next) {
            ++t.missing;
            if (missingAt)
                missingAt->push_back(next);
        }
    };
    for (size_t k = 0; k < got.size(); ++k) {
        const std::string& g = got[k];
        // Tested before the search ahead: with a, b, a wanted and a, a received, searching first
        // would match the third line and count b as missing.
        if (next > 0 && want[next - 1] == g && (next == want.size() || want[next] != g)) {
            ++t.repeats;
            if (!asked || !asked(k))
                ++t.unasked;
            continue;
        }
        size_t j = next;
        while (j < want.size() && want[j] != g)
            ++j;
        if (j < want.size()) {
            // A skipped line is never matched later: for a, b, c wanted and a, c, b received, b
            // counts as missing and then as reordered.
            skip(j);
            ++next;
            ++t.received;
            continue;
        }
        bool earlier = false;
        for (size_t e = 0; e < next && !earlier; ++e)
            earlier = want[e] == g;
        if (askedMayDiffer && asked && asked(k))
            ++t.answers;
        else if (earlier)
            ++t.reordered;
        else if (!extrasAllowed)
            ++t.extra;
    }
    if (!tailMayBeCut)
        skip(want.size());
    return t;
}

double LongestGapOutside(const std::vector<double>& at,
                         std::vector<std::pair<double, double>> windows, double* from)
{
    std::sort(windows.begin(), windows.end());
    double most = 0;
    auto piece = [&](double a, double b) {
        // Strictly longer, so the first of equal pieces stays; `from` is left untouched when no
        // piece has any length.
        if (b - a > most) {
            most = b - a;
            if (from)
                *from = a;
        }
    };
    size_t w = 0;
    for (size_t k = 1; k < at.size(); ++k) {
        double a = at[k - 1];
        const double b = at[k];
        // Windows wholly before this wait are behind us for every later one too.
        while (w < windows.size() && windows[w].second <= a)
            ++w;
        for (size_t i = w; i < windows.size() && windows[i].first < b; ++i) {
            // Sorted by start, not end, so a window that is already over can follow a long one
            // that still holds `w` back.
            if (windows[i].second <= a)
                continue;
            piece(a, std::max(a, windows[i].first));
            // A wait from 0 to 2 with windows 0.1-0.5 and 0.6-1.95 gives pieces of 0.1, 0.1 and
            // 0.05 s.
            a = std::max(a, windows[i].second);
        }
        if (a < b)
            piece(a, b);
    }
    return most * 1000.0;
}

double Kw4EarliestSent(double at, const std::vector<std::pair<double, double>>& pauses, double lag)
{
    double from = at;
    for (const auto& p : pauses)
        if (p.first <= at && at <= p.second + lag)
            from = std::min(from, p.first);
    return from - lag;
}

std::vector<size_t> Kw4LinesFromCut(const std::vector<TimedLine>& kw, const std::vector<TimedLine>& twin,
                                    double cut, const std::vector<std::pair<double, double>>& pauses,
                                    double lag)
{
    std::vector<size_t> keep;
    size_t paired = 0;  // twin lines before this one are paired or passed
    for (size_t k = 0; k < kw.size(); ++k) {
        if (kw[k].second < cut)
            continue;
        const double sent = Kw4EarliestSent(kw[k].second, pauses, lag);
        bool late = false;
        // `paired` moves only on a match, so a line without a partner uses up no twin lines.
        for (size_t j = paired; sent < cut && j < twin.size() && twin[j].second < cut && !late; ++j)
            if (twin[j].second >= sent && twin[j].first == kw[k].first) {
                late = true;
                paired = j + 1;
            }
        if (!late)
            keep.push_back(k);
    }
    return keep;
}

std::vector<size_t> TwinLinesFromCut(const std::vector<TimedLine>& twin, const std::vector<TimedLine>& kw,
                                     double cut, double lag)
{
    std::vector<size_t> keep;
    size_t paired = 0;  // kw4 lines before this one are paired or passed
    for (size_t k = 0; k < twin.size(); ++k) {
        if (twin[k].second < cut)
            continue;
        bool late = false;
        // With cut 0 and lag 0.25, a twin line at 0.2 is searched for, but a kw4 line at -0.1 is
        // 0.3 away and does not pair.
        for (size_t j = paired; twin[k].second < cut + lag && j < kw.size() && kw[j].second < cut && !late; ++j)
            if (twin[k].second - kw[j].second <= lag && kw[j].first == twin[k].first) {
                late = true;
                paired = j + 1;
            }
        if (!late)
            keep.push_back(k);
    }
    return keep;
}
