// Placeholder until the daemon's start-up lands.
#include "core/daemon.h"

#include <cstdio>
#include <cstring>

int Tessind_Main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "--version") == 0) {
        printf("Tessind [%s], built on [%s]\n", TESSIND_VERSION, TESSIND_BUILD_DATE);
        return 0;
    }
    return 0;
}
