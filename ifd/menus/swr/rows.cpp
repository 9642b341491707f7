#include "menus/swr/rows.h"

#include <deque>
#include <map>
#include <vector>

const CmdArg_t* swr_write_only(const CmdArg_t* table)
{
    // Tables shared below several rows keep one copy, so the copy is no bigger than the original.
    static std::map<const CmdArg_t*, const CmdArg_t*> copies;
    static std::deque<std::vector<CmdArg_t>> store;
    if (!table)
        return nullptr;
    auto known = copies.find(table);
    if (known != copies.end())
        return known->second;
    size_t n = 0;
    while (table[n].name)
        ++n;
    store.emplace_back(table, table + n + 1);  // the end row too
    std::vector<CmdArg_t>& rows = store.back();
    copies[table] = rows.data();
    for (size_t i = 0; i < n; ++i) {
        rows[i].dec = nullptr;
        rows[i].initread_mask = 0;
        rows[i].traverse_mask = 0;
        rows[i].sub = swr_write_only(rows[i].sub);
    }
    return rows.data();
}
