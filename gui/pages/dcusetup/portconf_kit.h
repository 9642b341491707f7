#pragma once
// What the DCU Input Config and Output Config pages share: the two DCUs' port paths with their
// subscriptions and tallies, the GPI list beside the ports, the mode and DCU buttons and the
// page procedure's dispatch.
#include "base/page.h"
#include "widgets/ls.h"

struct EngSetupFields;

struct DcuPortConfPage {
    const char* paths[2];  // per DCU; the port row follows after "@"
    int ports;             // port rows per DCU
    const char* modePath;
    const char* noAssignPath;
    const char* setPath;
    const char* dcuSelectPath;
    bool (*take)(int d, int row, const char* value);  // DCU 1/2, row 1-based
    void (*mode)();
    void (*noAssign)();
    void (*set)();
    void (*dcuSelect)(const char* button);
    void (*list1Touch)(int row);
    void (*list2Touch)(int row);
    void (*knob)(int id, int value);
};

// "add"/"remove" lines for every port row of both DCUs.
void DcuPortConf_Subscribe(const DcuPortConfPage& page, const char* verb);
// "verb path@n" for n = 1 to count: the rows of one numbered family.
void DcuPortConf_SubscribeRows(const char* verb, const char* path, int count);
// The DCU (0 or 1) and port row (0-based) of a tally path "paths[d]@<row>", row 1 to ports as
// the path has it; false for a path of neither DCU.
bool DcuPortConf_PortOf(const char* const paths[2], int ports, const char* path, int* d, int* row);
// A port value as it comes (hex, 0 to 0xFF): false when it does not read.
bool DcuPortConf_Value(const char* text, long* value);
// Row g of list 2: the GPI record's number and title, grey while a port carries it.
void DcuPortConf_GpiRow(int g, const char* number, const char* title, bool fed);
// Deselects rows 0 to ports - 1 of list 1.
void DcuPortConf_Deselect(const DcuPortConfPage& page);
// Lights the mode and the DCU shown, enables the Set button in GPI mode and No Assign in range
// mode, and applies the lock to buttons 50 to 54.
void DcuPortConf_Buttons(const DcuPortConfPage& page, bool gpiMode, int nowDcu);
// The page procedure of either page.
int DcuPortConf_Proc(const DcuPortConfPage& page, int type, MsgArg ax, MsgArg bx);

// List 2 of the DCU GPI Input and Output Assign pages: the count numbered action cells (their
// number and row's name) in place of what it held.
template <class Cell>
void DcuGpi_ShowActions(const Cell* cells, int count)
{
    LS_ClearData(2);
    for (int i = 0; i < count; ++i) {
        LS_SetData(2, 0, i, cells[i].number);
        LS_SetData(2, 1, i, cells[i].row->name);
    }
    LS_SetNData(2, count);
}
// The count hex fields of a DCU GPI record's tally read into w: false when the tally has
// another count of fields or one of them is not hex.
bool DcuGpi_HexFields(const EngSetupFields& f, int count, long* w);
// List 2's line row (-1 none) kept in *line, and marked while it is one of the count cells.
void DcuGpi_MarkAction(int* line, int count, int row);
