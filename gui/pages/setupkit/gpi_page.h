#pragma once
// The GPI pages of every family (the panel's, the switcher's, the effects units' and the device
// control units' GPI Input and GPI Output pages): the control flow of their messages, written
// once. Each page has a port list (list 1), an action list (list 2), its knobs, and its buttons
// under one LOCAL head: the execute buttons (Action Set, H/L Set or Test Fire), the select group
// of the target or source and the trigger types. The flow of the pages is in
// pages/setupkit/gpi_family.h (the switcher's and the effects units' on GpiInFamily and
// GpiOutFamily, the panel's and the device control units' on GpiRowFamily); here are the pieces
// it builds on: the button matching, row selection, messages and the source list.
#include "base/message.h"

// How a button message's path is matched against a button of the descriptor: the whole path
// "<local><suffix>", a path that begins with it, or a path that holds the suffix anywhere.
enum GpiButtonMatch { GPI_MATCH_PATH, GPI_MATCH_BEGINS, GPI_MATCH_HOLDS };

struct GpiPageButton {
    const char* suffix;  // null ends the buttons
    GpiButtonMatch match;
    void (*run)(const char* value);  // the button's value ("M/E-1", "_RISING", "*")
};

// The button rows the families' pages share (widgets/rows.h), under the page's LOCAL head: the
// banks of the switcher's and the panel's pages (ids 33 to 37, group "Target" or "Source", the
// last the common one) and the trigger types of a GPI Input page (49 to 53) and of a GPI Output
// page (Status in place of _LEVEL).
#define GPI_BANK_BUTTONS(group, local, common, commonValue)                                     \
    BT_BUTTON(33, "M/E-1", group, BTT_SELECT, BT_GRID(33), local "@" group "#M/E-1"),            \
        BT_BUTTON(34, "M/E-2", group, BTT_SELECT, BT_GRID(34), local "@" group "#M/E-2"),        \
        BT_BUTTON(35, "M/E-3", group, BTT_SELECT, BT_GRID(35), local "@" group "#M/E-3"),        \
        BT_BUTTON(36, "P/P", group, BTT_SELECT, BT_GRID(36), local "@" group "#P/P"),            \
        BT_BUTTON(37, common, group, BTT_SELECT, BT_GRID(37), local "@" group "#" commonValue)
#define GPI_TRIGGER_BUTTON(id, caption, local, value) \
    BT_BUTTON(id, caption, "Trigger Type", BTT_SELECT, BT_GRID(id), local "@Trigger Type#" value)
#define GPI_TRIGGER_BUTTONS(local, fourth)                                                                    \
    GPI_TRIGGER_BUTTON(49, "_RISING", local, "_RISING"),                                                      \
        GPI_TRIGGER_BUTTON(50, "_FALLING", local, "_FALLING"), GPI_TRIGGER_BUTTON(51, "_ANY", local, "_ANY"), \
        GPI_TRIGGER_BUTTON(52, fourth, local, fourth), GPI_TRIGGER_BUTTON(53, "No\nOperation", local, "NOP")
#define GPI_IN_TRIGGERS(local) GPI_TRIGGER_BUTTONS(local, "_LEVEL")
#define GPI_OUT_TRIGGERS(local) GPI_TRIGGER_BUTTONS(local, "Status")

// Whether a button path is the one of suffix under local (null: "") by match.
bool GpiPage_Matches(const char* local, const char* suffix, GpiButtonMatch match, const char* path);

// Selects row of list (-1: none selected).
void GpiPage_SelectRow(int list, int row);
// Opens the "Please Set <missing>." message with caption when anything is missing: true then.
bool GpiPage_PleaseSet(const char* caption, const char* missing);

// A line of a GPI Input page's source list (list 3): a source's number and name.
struct GpiSourceRow {
    char number[4];
    char name[17];
};
// The sources as nothing has told them: row 0 (no source) blank, rows 1 to count numbered.
void GpiPage_ResetSources(GpiSourceRow* rows, int count);
// A tally of the panel's source list ("<n>,<…>,<name>,<…>") into row n (1 to count; the name
// cut to 16): false when it does not read.
bool GpiPage_TakeSource(GpiSourceRow* rows, int count, const char* value);
// List 3: source n (row 0 for one outside 1 to count), its line hidden unless aux.
void GpiPage_ShowSource(const GpiSourceRow* rows, int count, int n, bool aux);
