#pragma once
// The values of the frame-memory tallies the backup, extraction, external-disk and DDR/VTR
// pages follow: comma fields and whole numbers.
#include <string>
#include <vector>

// The comma-separated fields of a value (one empty field for an empty or null value).
std::vector<std::string> fm2_fields(const char* value);
// A whole decimal number, blanks allowed before it, within +-1000000; false otherwise.
bool fm2_number(const std::string& text, int* out);
