#pragma once
// Page 9994, USB Storage Check: writes a 5 MiB pattern file after file to the medium under the
// import path, reads each back and compares it, until the medium is full (normal) or without
// end (non stop). Each step runs on the tick after the one before it ended.
#include <string>

#include "base/page.h"

#define USBCHECK_PAGE 0x99940000u

enum UsbCheckAction { USBCHK_STOP = 0, USBCHK_WRITE = 1, USBCHK_READ = 2, USBCHK_COMPARE = 3 };
enum { USBCHK_PATTERN_BYTES = 5242880, USBCHK_FULL_KB = 5120 };

// What the page shows (tests read it).
struct UsbCheckState {
    int action;      // UsbCheckAction
    int due;         // 1: the next step runs on the next tick
    int nonstop;
    int free_kb;
    int count;       // files written
    int errors;
    char failed[16]; // the last failed action, "No Error" before any
};
const UsbCheckState& UsbCheck_State();

int pc_usbcheck_create(int on);
int pc_usbcheck_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// The copies' answers: nothing unless the page is shown and the copy is the one the step
// waits for. 0; -1 when ignored.
int usbcheck_write_result(int label, int argument, const char* text, const char* extra);
int usbcheck_read_result(int label, int argument, const char* text, const char* extra);
// The test folder on the medium, "<import path>/__uSBcHK" (exactly one "/" between).
std::string UsbCheck_Folder();
