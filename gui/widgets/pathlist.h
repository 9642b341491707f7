#pragma once
// The distinct paths one subscription pass of a widget has handled, so that a path several
// elements name is sent once. The texts stay owned by the caller. A path beyond the room is
// not kept (so a later copy is sent again), in the adding and the removing pass alike.
#include <cstring>

template <int N>
struct PathList {
    const char* path[N];
    int n = 0;
    bool seen(const char* p) const
    {
        for (int i = 0; i < n; ++i)
            if (strcmp(path[i], p) == 0)
                return true;
        return false;
    }
    void put(const char* p)
    {
        if (n < N)
            path[n++] = p;
    }
};
