#pragma once
// A router as a table: rows of {path, how it is matched, handler}, tried in the table's order.
// A row matches a path equal to its text (EXACT), beginning with it (PREFIX) or holding it
// anywhere (CONTAINS); its handler gets what follows the text ("" for an exact match). A handler answers whether it took the
// message: one that did not lets the rows after it try.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/tallyparse.h"

namespace routes {

enum Match { EXACT, PREFIX, CONTAINS };

template <class Handler>
struct Route {
    const char* path;
    Match match;
    Handler handle;
};

// What follows text in path when the row matches it, else null.
inline const char* rest(const char* path, const char* text, Match m)
{
    if (m == EXACT)
        return strcmp(path, text) == 0 ? path + strlen(path) : nullptr;
    if (m == CONTAINS) {
        const char* at = strstr(path, text);
        return at ? at + strlen(text) : nullptr;
    }
    return tallyparse::after(path, text);
}

// The first row that matches path, with what follows its text in *after; null for none.
template <class R, size_t N>
const R* find(const R (&table)[N], const char* path, const char** after = nullptr)
{
    for (const R& r : table)
        if (const char* a = rest(path, r.path, r.match)) {
            if (after)
                *after = a;
            return &r;
        }
    return nullptr;
}

// Hands path to the matching rows in order until one takes it; whether one did.
template <class R, size_t N, class... A>
bool dispatch(const R (&table)[N], const char* path, A&&... args)
{
    for (const R& r : table)
        if (const char* a = rest(path, r.path, r.match))
            if (r.handle(a, args...))
                return true;
    return false;
}

// dispatch of a message argument that carries a path or button text; a null one no row takes.
template <class R, size_t N, class... A>
bool dispatchArg(const R (&table)[N], intptr_t ax, A&&... args)
{
    return ax && dispatch(table, (const char*)ax, args...);
}

// The handler form most page rows take: what follows the row's text and the message's value.
using ValueHandler = bool (*)(const char* rest, const char* value);
// A ValueHandler that hands the value to F (its result dropped) and takes every message it gets.
template <auto F>
bool withValue(const char*, const char* value)
{
    F(value);
    return true;
}
// The same as a PathHandler (below).
template <auto F>
bool withValue(const char*, const char*, const char* value)
{
    F(value);
    return true;
}
// A ValueHandler that hands what follows the row's text and the value to F, and takes every
// message it gets.
template <void (*F)(const char* rest, const char* value)>
bool withRest(const char* rest, const char* value)
{
    F(rest, value);
    return true;
}
// A handler of any form (what follows the row's text, then the table's own arguments) that
// calls F, a function of no arguments whose result it drops, and takes every message it gets.
template <auto F, class... A>
bool call(const char*, A...)
{
    F();
    return true;
}

// The same for F of one argument, given V.
template <auto F, auto V, class... A>
bool callWith(const char*, A...)
{
    F(V);
    return true;
}

// The handler form of rows whose work reads the whole path (a channel at its end, say), as
// dispatch(table, path, path, value) hands it: what follows the row's text, the path, the value.
using PathHandler = bool (*)(const char* rest, const char* path, const char* value);
// A PathHandler that hands the path and the value to F and takes every message it gets.
template <void (*F)(const char* path, const char* value)>
bool withPath(const char*, const char* path, const char* value)
{
    F(path, value);
    return true;
}
// A row that takes its messages and does nothing with them: it keeps them from the rows below.
template <class... A>
bool ignore(const char*, A...)
{
    return true;
}

// The decimal number 1..max that text is, else 0.
inline int numbered(const char* text, int max)
{
    int n = 0;
    if (!tallyparse::number(text, 10, &n) || n < 1 || n > max)
        return 0;
    return n;
}

}  // namespace routes
