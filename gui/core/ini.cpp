// Placeholder until the settings module lands: only checks that kw4.ini opens.
#include "core/ini.h"

#include <cstdio>
#include <cstring>

char GL_ServerAddress[64] = "localhost";
int GL_ChatteringTime = 130;
int GL_DebugMode = 0;
int GL_LoopCounter = 0;
char GL_LogFileName[256] = "";
char GL_TempFile[256] = "";
char GL_RegistDataPath[256] = "";

int LoadIniFile()
{
    strcpy(GL_TempFile, "/var/tmp/__kw4__.tmp");
    strcpy(GL_RegistDataPath, "/mnt/data/");
    FILE* f = fopen("kw4.ini", "r");
    if (!f)
        return -1;
    fclose(f);
    return 0;
}
