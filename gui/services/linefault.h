#pragma once
// List lines from the daemon that kw4 cannot read. Such a line is dropped, never without a
// word: the log names the list, the fault and the line, once for each list and kind of fault
// (the daemon sends its lists again on every subscription and page change).
void ListLine_Refused(const char* list, const char* fault, const char* line);
// Forgets which faults were logged, so the next of each kind is logged again.
void ListLine_ForgetRefusals();
