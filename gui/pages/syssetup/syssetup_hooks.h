#pragma once
// What the application floor uses of the system set-up pages, and nothing more: the selected
// row of the Install/Unit Config page (install.cpp). The pages' own headers include this one
// for the entries they implement.

// Name of the selected unit row, "" when no row is selected.
const char* Install_SelectedName();
