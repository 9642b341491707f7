#pragma once
// The command lines of a file dravik replays: one a line, trailing CR and LF removed, empty
// lines skipped. Shared with the fuzz target of those files.
#include <istream>
#include <string>
#include <vector>

inline std::vector<std::string> dravik_lines(std::istream& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}
