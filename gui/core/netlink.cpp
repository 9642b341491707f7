// Placeholder until the daemon links land: lines are dropped, nothing arrives.
#include "core/netlink.h"

#include <cstdarg>
#include <cstdio>

int Net_Init() { return 0; }
int Net_SendCommand(const char*) { return 0; }
int Net_SendCommandFormat(const char* fmt, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return Net_SendCommand(buf);
}
int Net_SendBinCommand(int, uint32_t, const void*, int) { return 0; }
char* Net_ReceiveCommand() { return nullptr; }
unsigned char* Net_ReceiveBinCommand() { return nullptr; }
int Net_SendCommandQueue() { return 0; }
int Net_SendBinCommandQueue() { return 0; }
