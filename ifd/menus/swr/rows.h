#pragma once
// Row macros of the switcher menu tables, on the shared row vocabulary of menus/rows.h. Every switcher area file builds its own tables and
// registers them with a TreeArea; rows that meet under one parent are merged, so each file
// hangs its rows below the same bank nodes (SWR_BANKS) without knowing the others. A node
// that two files share must have a sub-table in both; a leaf is defined by one file only (a
// second row of a name under one parent is refused when the tree is built).
//
// A new switcher row touches up to four tables:
//   - its row here in the area's rows_<area>.cpp (name, common word, cmd1, cmd2, handlers);
//   - for a one-byte row, the conversion choice kConv in std.cpp: the address ranges that pick
//     its value-name table or number form (first matching row wins);
//   - that value-name table in values.cpp, unless an existing one fits;
//   - the switcher mirror layout kTree in bridge/swr_mirror.cpp, unless its address already
//     has an item of its width.
// The tree-wide test (tests/ifd/menus/swr/rows_tree_test.cpp, TheWholeTreeKeepsItsInvariants)
// walks every row: no name twice in a table, every byte row has a conversion, every row reads
// its own mirror item of its width.
#include "menus/rows.h"
#include "menus/swr/std.h"

// A leaf with its handler pair and scaling id, and the same read at the initial read from the
// switchers of mask.
#define SWR_ROW(name, common, cmd1, cmd2, enc, dec, scv) \
    MENU_ROW(name, common, cmd1, cmd2, nullptr, enc, dec, scv)
#define SWR_ROW_READ(name, common, cmd1, cmd2, enc, dec, scv, mask) \
    MENU_ROW_READ(name, common, cmd1, cmd2, nullptr, enc, dec, scv, mask)
// One-byte item through the value-name tables.
#define SWR_BYTE(name, common, cmd1, cmd2) \
    SWR_ROW(name, common, cmd1, cmd2, qlx_enc_byte_std, qlx_dec_byte_std, -1)
// One-byte item with num_arg1 (from the row's common word) as a third address byte.
#define SWR_BYTE_N1(name, common, cmd1, cmd2) \
    SWR_ROW(name, common, cmd1, cmd2, qlx_enc_byte_std_with_numarg1, qlx_dec_byte_std, -1)
#define SWR_BYTE_N12(name, common, cmd1, cmd2) \
    SWR_ROW(name, common, cmd1, cmd2, qlx_enc_byte_std_with_numarg12, qlx_dec_byte_std, -1)
// 16-bit item through the value scaling with scaling id scv; absolute mark in cmd2.
#define SWR_SHORT(name, common, cmd1, cmd2, scv) \
    SWR_ROW(name, common, cmd1, cmd2, qlx_enc_short_std, qlx_dec_short_std, scv)
#define SWR_SHORT_N1(name, common, cmd1, cmd2, scv) \
    SWR_ROW(name, common, cmd1, cmd2, qlx_enc_short_std_with_numarg1, qlx_dec_short_std, scv)
// 16-bit item with the absolute mark in cmd1.
#define SWR_SHORT_ABS1(name, common, cmd1, cmd2, scv) \
    SWR_ROW(name, common, cmd1, cmd2, qlx_enc_short_abscmd1, qlx_dec_short_std, scv)
#define SWR_NODE(name, common, sub) MENU_NODE(name, common, sub)
// A one-byte switch whose knob values lie below its own path ("@Aspect" and "@Aspect@Aspect").
#define SWR_BYTE_SUB(name, cmd1, cmd2, sub) \
    MENU_ROW(name, 0, cmd1, cmd2, sub, qlx_enc_byte_std, qlx_dec_byte_std, -1)
// The same with num_arg1 as a third address byte ("@Box1" and "@Box1@Box Size" of an output).
#define SWR_BYTE_N1_SUB(name, cmd1, cmd2, sub) \
    MENU_ROW(name, 0, cmd1, cmd2, sub, qlx_enc_byte_std_with_numarg1, qlx_dec_byte_std, -1)
#define SWR_END CMDARG_END

// A copy of table and everything below it in which no row has a decoder or takes part in the
// initial read: the rows are written only (the standard encoders refuse to read a row without a
// decoder), so nothing is subscribed or shown there. Copies are made once a table.
const CmdArg_t* swr_write_only(const CmdArg_t* table);

// A bank: its effect address, its default recall (cmd1 4, cmd2 0x20) and its rows.
#define SWR_BANK(name, ea, sub) \
    MENU_ROW(name, CW(CW_EA, ea), 4, 0x20, sub, qlx_enc_defaultrecall, nullptr, -1)
// The banks with their effect address: pgm below program/preset (also "P/P") and its sub bank,
// me below the three M/E banks and their sub banks; the "BOTH" forms (both halves of a bank at
// once, 0x70 + bank) take the same rows written only. Ends the table.
#define SWR_BANKS(pgm, me)                                                                  \
    SWR_BANK("PGM/PST", 0, pgm), SWR_BANK("P/P", 0, pgm), SWR_BANK("M/E-1", 1, me),         \
        SWR_BANK("M/E-2", 2, me), SWR_BANK("M/E-3", 3, me), SWR_BANK("PGM/PST SUB", 4, pgm), \
        SWR_BANK("M/E-1 SUB", 5, me), SWR_BANK("M/E-2 SUB", 6, me),                         \
        SWR_BANK("M/E-3 SUB", 7, me), SWR_BANK("PGM/PST BOTH", 0x70, swr_write_only(pgm)),  \
        SWR_BANK("M/E-1 BOTH", 0x71, swr_write_only(me)),                                   \
        SWR_BANK("M/E-2 BOTH", 0x72, swr_write_only(me)),                                   \
        SWR_BANK("M/E-3 BOTH", 0x73, swr_write_only(me)), SWR_END

// Keys of a bank table: Key1 to Key4 with their key id.
#define SWR_KEYS(sub)                                                                       \
    SWR_NODE("Key1", CW(CW_KEYID, 0), sub), SWR_NODE("Key2", CW(CW_KEYID, 1), sub),         \
        SWR_NODE("Key3", CW(CW_KEYID, 2), sub), SWR_NODE("Key4", CW(CW_KEYID, 3), sub)
// Program/preset names its keys also as downstream keys.
#define SWR_DSKS(sub)                                                                       \
    SWR_NODE("DSK1", CW(CW_KEYID, 0), sub), SWR_NODE("DSK2", CW(CW_KEYID, 1), sub),         \
        SWR_NODE("DSK3", CW(CW_KEYID, 2), sub), SWR_NODE("DSK4", CW(CW_KEYID, 3), sub)

// Row flag of the common word: the messages go to the set-up target switcher(s), not to the
// switchers of this panel's connection.
constexpr uint32_t SWR_TO_SETUPTARGET = 0x20u << 24;

// Names of numbered levels ("0" to "99").
constexpr std::array<const char*, 100> swr_number_names()
{
    std::array<const char*, 100> names{};
    for (int i = 0; i < 100; ++i) names[i] = valentry_number_text(i);
    return names;
}
inline constexpr std::array<const char*, 100> kSwrNumberNameRows = swr_number_names();
inline constexpr const char* const* kSwrNumberNames = kSwrNumberNameRows.data();

// An indexed level: Count copies of proto named names[first] .. names[first + Count - 1], the
// i-th with num_arg1 first + i - base (the prototype's flags kept), and the end row. A node
// prototype gives every index the same sub-table; a leaf prototype the same item, told apart
// by its index byte. Use as a constexpr table: kOutputs.data().
template <int Count>
constexpr std::array<CmdArg_t, Count + 1> swr_indexed(const char* const* names, int first,
                                                      int base, CmdArg_t proto)
{
    std::array<CmdArg_t, Count + 1> rows{};
    for (int i = 0; i < Count; ++i) {
        rows[i] = proto;
        rows[i].name = names[first + i];
        rows[i].common =
            (proto.common & 0xFF000000u) | CW(CW_NUMARG1, (uint32_t)(first + i - base));
    }
    return rows;  // the last row stays empty: the end of the table
}

// The colour of a matte or pattern generator: luminance, saturation and hue at sub-commands
// C, C + 1 and C + 2 of generator command B (0 to 100, 0 to 100, 0 to 359.99). Each colour is
// one table, whichever area names it.
template <uint16_t B, uint16_t C>
struct SwrColor {
    static constexpr int16_t kScvLevel = 3, kScvHue = 45;
    static const CmdArg_t rows[];
};
template <uint16_t B, uint16_t C>
const CmdArg_t SwrColor<B, C>::rows[] = {
    SWR_SHORT("Luminance", 0, B, C, kScvLevel),
    SWR_SHORT("Saturation", 0, B, C + 1, kScvLevel),
    SWR_SHORT("Hue", 0, B, C + 2, kScvHue),
    SWR_END,
};
