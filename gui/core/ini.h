#pragma once
// kw4.ini settings and the globals they set.

extern char GL_ServerAddress[64];
extern int GL_ChatteringTime;
extern int GL_DebugMode;
extern int GL_LoopCounter;
extern char GL_LogFileName[256];
extern char GL_TempFile[256];
extern char GL_RegistDataPath[256];

// Reads kw4.ini from the working directory: 0, or -1 when it cannot be opened.
int LoadIniFile();
