// install.cfg text read line by line as the version information reads it: every word and rest
// must lie inside the line and end in it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!f)
        return 0;
    char* word = nullptr;
    char* rest = nullptr;
    for (int lines = 0; lines < 100000 && AnalyzeInstallCFG(f, &word, &rest) > 0; ++lines) {
        if (!word || !rest || strlen(word) > 256 || strlen(rest) > 256)
            abort();
        for (const char* p = word; *p; ++p)
            if (*p == ' ' || (unsigned char)*p < 32)
                abort();
    }
    fclose(f);
    return 0;
}
