#pragma once
// One self-diagnosis notice ("INFORMATION@<kind> Self Diagnosis Notice@<item>#<device>,...")
// as both its readers take it, the self-diagnosis status and the maintenance tables: the value
// cut at its commas, and the item looked up in a table of {item, handler} rows.
#include <cstddef>

#include "base/cmdtext.h"
#include "base/routes.h"
#include "util/runner.h"

// The fields of a notice's value, at most `max` (a copy of Size - 1 characters at most).
template <size_t Size>
struct NoticeFields {
    char buf[Size];
    char* f[8] = {};
    int n = 0;
    NoticeFields(const char* value, int max)
    {
        qlx_strncpy(buf, value ? value : "", sizeof buf);
        n = SplitVars(buf, f, max);
    }
    // Field i, "" past the last.
    const char* operator[](int i) const { return i < n && f[i] ? f[i] : ""; }
};

// A notice table's row: the item, and what takes the notice.
template <class Handler>
using NoticeRoute = routes::Route<Handler>;

// The handler of item in table, null for an item the table does not know.
template <class Handler, size_t N>
Handler Notice_Handler(const NoticeRoute<Handler> (&table)[N], const char* item)
{
    const NoticeRoute<Handler>* r = routes::find(table, item);
    return r ? r->handle : nullptr;
}
