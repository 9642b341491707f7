#pragma once
// Hex text of the control interface and the logs: bytes as two hex digits each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Parses blank-separated groups of hex digit pairs ("0009 00 04", case-insensitive).
// Returns false with a reason for an odd digit count or a non-hex character.
bool ParseHex(const std::string& text, Bytes& out, std::string& why);

// Upper-case bytes separated by single blanks ("00 04 00 05"); empty for no bytes.
std::string ToHex(const uint8_t* p, size_t n);
inline std::string ToHex(const Bytes& b) { return ToHex(b.data(), b.size()); }
