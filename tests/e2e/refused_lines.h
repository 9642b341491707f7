#pragma once
// The table of lines the daemon refuses (docs/refused-lines.md): a pattern, a sample line ("-"
// where the refusal depends on the processor's state) and the reason, a row each.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

struct RefusedLine {
    std::string pattern, sample, why;
    std::regex re;
};

// The cells of one table row: split at every "|" not written "\|", trimmed, the backticks
// around a cell taken off and "\|" read as "|".
inline std::vector<std::string> RefusedLineCells(const std::string& row)
{
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (row[i] == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    for (std::string& c : cells) {
        const size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
        c = a == std::string::npos ? "" : c.substr(a, b - a + 1);
        if (c.size() >= 2 && c.front() == '`' && c.back() == '`')
            c = c.substr(1, c.size() - 2);
    }
    return cells;
}

// The rows of the table; a row whose pattern does not compile throws (std::regex_error).
inline std::vector<RefusedLine> LoadRefusedLines(const std::string& file)
{
    std::vector<RefusedLine> out;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("| `", 0) != 0)
            continue;
        std::vector<std::string> c = RefusedLineCells(l);
        if (c.size() < 3)
            continue;
        out.push_back({c[0], c[1], c[2], std::regex(c[0])});
    }
    return out;
}

// The reason of the first row whose pattern finds the line, null for none.
inline const char* RefusedLineReason(const std::vector<RefusedLine>& table, const std::string& line)
{
    for (const RefusedLine& r : table)
        if (std::regex_search(line, r.re))
            return r.why.c_str();
    return nullptr;
}

// The client lines of the refusals in a daemon log ("..., line [<line>]").
inline std::set<std::string> LoggedRefusals(const std::string& log)
{
    std::set<std::string> out;
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);) {
        if (l.find("process_client_command:") == std::string::npos)
            continue;
        const size_t a = l.find(", line [");
        const size_t b = l.rfind(']');
        if (a != std::string::npos && b != std::string::npos && b > a + 8)
            out.insert(l.substr(a + 8, b - a - 8));
    }
    return out;
}

