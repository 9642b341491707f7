#pragma once
// What the Router/Tally set-up pages share: the tally type names, the rows of a list page kept
// in a table and found by their key, and the block edits of the New pages.
#include <string>
#include <unordered_map>

// The sixteen tally types, index 1 "R1", 2 "G1" … 15 "R8", 16 "G8" (index 0 is not a type).
extern const char* const SerialTlyTypetbl[17];
// The name of a type index; "R1" for an index outside 1 to 16.
const char* tlygroup_getname(int index);
// The index of a type name; 0 for a name that is none of the sixteen (or null).
int tlygroup_getnum(const char* name);

// The rows of a list page: rows 0 to *max - 1 in use, found by a key text through an index, so
// that a full table takes one look-up a line. The list (id 1) and its knob (id 1) follow.
struct RtTlyRows {
    int* max;
    int* select;
    int capacity;
    std::unordered_map<std::string, int> index;

    // "KILL": the list emptied, no row in use, the knob's range 1 to 1. The rows keep their
    // contents.
    void kill();
    // The row of a key: the row holding it, else the next free row (then *fresh, and *max
    // grows); -1 when the table is full.
    int place(const std::string& key, bool* fresh);
    // After a row was stored: the knob's range widened to the row, and the row made the list's
    // now line when it is the selected one.
    void stored(int row);
    // The list's selection of a row; the knob shows it.
    void listSelect(int row);
    // The knob turned to v: row v - 1, held to the rows in use (-1 for an empty table, no now
    // line).
    void knobSelect(int v);
    // The selected row when it is one in use, else -1.
    int current() const;
    // The index made anew from the keys of the rows in use (after the rows moved).
    template <typename Key>
    void reindex(Key key)
    {
        index.clear();
        for (int r = 0; r < *max; ++r)
            index.emplace(key(r), r);
    }
};

// Block edits of the New pages, on addresses 1 to 1024. Follow: the first block (from, to) was
// set with v; a block turned upside down becomes the one address v, and the second block takes
// the first one's length from its own start, pushed back to end at 1024. Move: the block starts
// at v and keeps its length, pushed back to end at 1024.
enum { RTTLY_ADDRS = 1024 };
void RtTly_BlockFollow(int* from, int* to, int v, int* from2, int* to2);
void RtTly_BlockMove(int* from, int* to, int v);
