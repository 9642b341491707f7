#pragma once
// The checks of the fuzz targets: a broken expectation stops the run at once (abort, so the
// fuzzer keeps the input and the replay fails), and a text field must end inside itself.
#include <cstddef>
#include <cstdlib>
#include <cstring>

inline void check(bool ok)
{
    if (!ok)
        abort();
}

template <size_t N>
inline void terminated(const char (&text)[N])
{
    check(memchr(text, 0, N) != nullptr);
}
