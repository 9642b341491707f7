#include "core/tree.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"

namespace {
const int kTreeModule = 34;  // the walk's module: the tree and its walk are one concern

struct Registration {
    std::string parent;
    const CmdArg_t* rows;
};

std::vector<Registration>& registry()
{
    static std::vector<Registration> r;
    return r;
}

// Build-time form of a table: rows, each either kept as it is (its static sub-table) or with a
// merged child level when registrations meet under it.
struct Level;
struct Entry {
    CmdArg_t row;
    std::unique_ptr<Level> child;
};
struct Level {
    std::vector<Entry> entries;
};

std::deque<std::string> gNames;                 // names of rows the builder made up
std::deque<std::vector<CmdArg_t>> gTables;      // the built tables (never resized once built)
const CmdArg_t* gRoot = nullptr;
// Marks a host prefix row whose sub-table is the root itself.
const CmdArg_t kSelf[1] = {};

void add_rows(Level* lv, const CmdArg_t* rows);

// Gives the entry a child level that holds its static sub-table's rows, so more can join.
Level* open_child(Entry& e)
{
    if (!e.child) {
        e.child.reset(new Level);
        if (e.row.sub && e.row.sub != kSelf)
            add_rows(e.child.get(), e.row.sub);
    }
    return e.child.get();
}

Entry* find(Level* lv, const char* name)
{
    for (Entry& e : lv->entries)
        if (strcmp(e.row.name, name) == 0)
            return &e;
    return nullptr;
}

void add_rows(Level* lv, const CmdArg_t* rows)
{
    for (const CmdArg_t* r = rows; r && r->name; ++r) {
        Entry* same = find(lv, r->name);
        if (same && r->sub && (same->row.sub || same->child) && same->row.sub != kSelf) {
            // A plain level and a row with its own handler may meet in any registration
            // order; the handler must not be lost to the plain level.
            if (!same->row.enc && r->enc) {
                same->row.enc = r->enc;
                same->row.dec = r->dec;
                same->row.cmd1 = r->cmd1;
                same->row.cmd2 = r->cmd2;
                same->row.scvindex = r->scvindex;
                same->row.initread_mask |= r->initread_mask;
            }
            add_rows(open_child(*same), r->sub);
            continue;
        }
        if (same) {
            // A second row of one name could never be walked to; the first registered stays.
            Log_Output(LOG_SERIOUS, kTreeModule,
                       "tree_build: [%s] is already a %s below its parent, the %s is refused.",
                       r->name, same->row.sub || same->child ? "level" : "row",
                       r->sub ? "level" : "row");
            continue;
        }
        lv->entries.push_back(Entry{*r, nullptr});
    }
}

Level* descend(Level* lv, const std::string& path)
{
    size_t pos = 0;
    while (pos < path.size()) {
        size_t at = path.find('@', pos);
        std::string word = path.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
        pos = at == std::string::npos ? path.size() : at + 1;
        if (word.empty())
            continue;
        Entry* e = find(lv, word.c_str());
        if (!e) {
            gNames.push_back(word);
            CmdArg_t row = {};
            row.name = gNames.back().c_str();
            row.scvindex = -1;
            lv->entries.push_back(Entry{row, nullptr});
            e = &lv->entries.back();
        }
        lv = open_child(*e);
    }
    return lv;
}

const CmdArg_t* materialize(Level* lv)
{
    std::vector<CmdArg_t> rows;
    rows.reserve(lv->entries.size() + 1);
    for (Entry& e : lv->entries) {
        CmdArg_t r = e.row;
        if (e.child)
            r.sub = materialize(e.child.get());
        rows.push_back(r);
    }
    rows.push_back(CmdArg_t{});
    gTables.push_back(std::move(rows));
    return gTables.back().data();
}

int count_rows(const CmdArg_t* t, std::set<const CmdArg_t*>& seen)
{
    if (!t || !seen.insert(t).second)
        return 0;
    int n = 0;
    for (const CmdArg_t* r = t; r->name; ++r)
        n += 1 + count_rows(r->sub, seen);
    return n;
}
}  // namespace

TreeArea::TreeArea(const char* parent, const CmdArg_t* rows)
{
    registry().push_back(Registration{parent ? parent : "", rows});
}

void tree_build()
{
    if (gRoot)
        return;
    Level root;
    // Host prefixes: "1@..." addresses host 1, "32@..." the host value 32; each walks on from
    // the root table.
    static const char* const kHosts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                         "10", "11", "12", "13", "14", "15", "16", "32", "48"};
    for (const char* h : kHosts) {
        CmdArg_t row = {};
        row.name = h;
        int v = atoi(h);
        if (v >= 1 && v <= 15)
            row.common = CW(CW_HOSTINFO, (uint32_t)v) | 0x80000000u;
        else if (v >= 16)
            row.common = CW(CW_HOSTINFO, (uint32_t)v);
        row.sub = kSelf;
        row.scvindex = -1;
        root.entries.push_back(Entry{row, nullptr});
    }
    for (const Registration& r : registry())
        add_rows(descend(&root, r.parent), r.rows);
    const CmdArg_t* built = materialize(&root);
    CmdArg_t* rows = gTables.back().data();
    for (CmdArg_t* r = rows; r->name; ++r)
        if (r->sub == kSelf)
            r->sub = built;
    gRoot = built;
}

const CmdArg_t* Topmenu_tbl()
{
    tree_build();
    return gRoot;
}

int tree_row_count()
{
    std::set<const CmdArg_t*> seen;
    return count_rows(Topmenu_tbl(), seen);
}
