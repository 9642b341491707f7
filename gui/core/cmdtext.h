#pragma once
// Command text helpers used by every page.

// Byte-sum hash of a path.
int Hash(const char* path);
// Hands a LOCAL path back to the program as a tally (MSG_TALLY).
int SendDummyTally(const char* path, const char* value);
