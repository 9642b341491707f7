#pragma once
// The text (TCP 10001) and binary (TCP 10000) links to the daemon.
#include <cstdint>

int Net_Init();
int Net_SendCommand(const char* text);
int Net_SendCommandFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int Net_SendBinCommand(int command, uint32_t value, const void* payload, int n);
// One complete line without its line end, or null.
char* Net_ReceiveCommand();
// One complete frame, or null.
unsigned char* Net_ReceiveBinCommand();
int Net_SendCommandQueue();
int Net_SendBinCommandQueue();
