#pragma once
// What the application floor uses of the system set-up pages, and nothing more: the selected
// row of the Install/Unit Config page (install.cpp). The pages' own headers include this one
// for the entries they implement.

// Name of the selected unit row, "" when no row is selected.
const char* Install_SelectedName();
// The unit of the selected Install row has something Unit Config sets: a switcher of the
// installation with a CCR configuration, a frame-memory data mode or frame-memory ancillary
// data, or the menu panel while the set-up target switcher is of model type 1 or 2. Install's
// Unit Config button and the page lookup of Unit Config both follow it.
bool Install_UnitConfigOffered();
