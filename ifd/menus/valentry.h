#pragma once
// Value-name tables of the menu handlers: rows {text, number}, a row with a null text ends a
// table. A number may stand under two texts and a text under two numbers; the first row wins
// in both directions.
#include <cstdint>
#include <cstring>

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
