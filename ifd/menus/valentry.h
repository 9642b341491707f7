#pragma once
// Value-name tables of the menu handlers: rows {text, number}, a row with a null text ends a
// table. A number may stand under two texts and a text under two numbers; the first row wins
// in both directions.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

struct ValEntry_t {
    const char* text;
    int32_t num;
};

// Number of the first row whose text equals text exactly, or -1.
inline int32_t valentry_find_text(const ValEntry_t* tbl, const char* text)
{
    for (; tbl && tbl->text; tbl++)
        if (strcmp(tbl->text, text) == 0) return tbl->num;
    return -1;
}

// Text of the first row whose number equals num, or null.
inline const char* valentry_find_num(const ValEntry_t* tbl, int32_t num)
{
    for (; tbl && tbl->text; tbl++)
        if (tbl->num == num) return tbl->text;
    return nullptr;
}

// Rows before the terminator.
inline int valentry_count(const ValEntry_t* tbl)
{
    int n = 0;
    while (tbl && tbl[n].text) n++;
    return n;
}

// Tables that hold runs of plain numbers ("0" 0 ... "255" 255) are built at compile time from
// pieces, so a run is one line and cannot lose or repeat a row. The texts of a run are the
// decimal numbers -256 to 255, kept once for every table.
struct ValNumberTexts_t {
    char text[512][5];
};
constexpr ValNumberTexts_t valentry_number_texts()
{
    ValNumberTexts_t t{};
    for (int n = -256; n < 256; n++) {
        char digits[4] = {};
        int len = 0;
        for (int v = n < 0 ? -n : n; len == 0 || v; v /= 10) digits[len++] = (char)('0' + v % 10);
        char* p = t.text[n + 256];
        if (n < 0) *p++ = '-';
        while (len) *p++ = digits[--len];
    }
    return t;
}
inline constexpr ValNumberTexts_t kValNumberTexts = valentry_number_texts();
// The decimal text of n, -256 to 255.
constexpr const char* valentry_number_text(int n) { return kValNumberTexts.text[n + 256]; }

// One piece of a built table: a row as written, or a run of plain numbers whose texts go from
// first to last by step and whose numbers go from num by the same step.
struct ValPiece_t {
    const char* text;  // the row's text; null for a run
    int32_t num;
    int first, last, step;
};
constexpr ValPiece_t val_row(const char* text, int32_t num) { return {text, num, 0, 0, 0}; }
// The texts first to last (counting down when last is below first, or by step) with the
// numbers num, num + step ...: val_numbers(1, 16, 0) is "1" 0 ... "16" 15.
constexpr ValPiece_t val_numbers(int first, int last, int32_t num, int step = 0)
{
    return {nullptr, num, first, last, step ? step : (last < first ? -1 : 1)};
}

// The N rows the pieces give, in order, and the end row; a count other than N does not
// compile. Use as a constexpr table: kRows.data().
template <int N>
constexpr std::array<ValEntry_t, N + 1> valentry_build(std::initializer_list<ValPiece_t> pieces)
{
    std::array<ValEntry_t, N + 1> rows{};
    int n = 0;
    for (const ValPiece_t& p : pieces) {
        int count = p.text ? 1 : (p.last - p.first) / p.step + 1;
        for (int i = 0; i < count; i++, n++) {
            if (n >= N) throw "valentry_build: the pieces give more than N rows";
            rows[n] = p.text ? ValEntry_t{p.text, p.num}
                             : ValEntry_t{valentry_number_text(p.first + i * p.step),
                                          p.num + i * p.step};
        }
    }
    if (n != N) throw "valentry_build: the pieces give fewer than N rows";
    return rows;  // the last row stays {null, 0}: the end of the table
}
