#pragma once
// Row tables built at start-up for row families too many and too regular to write out: the
// names and tables live for the program's run (built once, before the tree is).
#include <deque>
#include <string>
#include <vector>

#include "core/tree.h"
#include "menus/rows.h"

// A name kept for the program's run.
inline const char* rowtable_keep(const std::string& s)
{
    static std::deque<std::string> names;
    names.push_back(s);
    return names.back().c_str();
}

// The rows with their end row, kept for the program's run.
inline const CmdArg_t* rowtable_finish(std::vector<CmdArg_t> rows)
{
    static std::deque<std::vector<CmdArg_t>> tables;
    rows.push_back(CMDARG_END);
    tables.push_back(std::move(rows));
    return tables.back().data();
}

// A level that only opens a table, and a row with its handlers (cmd2 0, no scaling id).
inline CmdArg_t rowtable_level(const char* name, uint32_t common, const CmdArg_t* sub)
{
    return MENU_NODE(name, common, sub);
}
inline CmdArg_t rowtable_leaf(const char* name, uint32_t common, uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    return MENU_LEAF(name, common, cmd1, 0, enc, dec);
}
