#pragma once
// The rule tables of a GPI put: which trigger, action, register, pulse and region combinations
// a GPI input or output of a control unit takes, checked before the message is built so that the
// unit never receives a combination it does not know. The checks name the rule that failed; each
// family of rows (the panel's system control unit, the switchers, the device control units)
// words the refusal with a text table of its own, indexed by the rule.
//
// Also the value reader these rows share: hexadecimal numbers (with or without "0x") separated
// by a comma or blanks, missing numbers counting as 0.

// The rule a put broke; GPI_OK when it passes.
enum GpiRule : int {
    GPI_OK = 0,
    // inputs, level trigger
    GPI_IN_LEVEL_REGION_VF,    // region neither 0 nor the system
    GPI_IN_LEVEL_REGION,       // region 0 with an action that needs the system
    GPI_IN_LEVEL_ARGS_ZERO,    // no action at region 0 but a register
    GPI_IN_LEVEL_ARG2_ZERO,    // no action but a register
    GPI_IN_LEVEL_SIMUL_ARG2,   // simul action with a register that is no simul code
    GPI_IN_LEVEL_ARG2,         // format, aspect or level-enable action with a low code of another kind
    GPI_IN_LEVEL_ARG1_ZERO,    // format or aspect action without a low code
    GPI_IN_LEVEL_ACTION,       // no level action
    // inputs, edge triggers
    GPI_IN_REGISTER_ZERO_AT,   // a transition with a register
    GPI_IN_REGION_NOLEVEL,     // region outside the action's set
    GPI_IN_REGISTER,           // an action that takes a register without one
    GPI_IN_PRIMARY_INPUT,      // aux override source outside 1 to 80
    GPI_IN_AUX_TRIGGER,        // aux override on a trigger other than rising or falling
    GPI_IN_AUX_REGION,         // aux override bus outside 1 to 48
    GPI_IN_ACTION_NOLEVEL,     // no edge action
    // both
    GPI_TRIGGER,               // trigger above 4
    GPI_REGISTER_ZERO,         // "Register must be 0."
    GPI_REGISTER_NO_ZERO,      // "Register No. must be 0."
    GPI_REGION_ZERO,           // region not 0
    GPI_PREFS,                 // Prefs button outside 1 to 16
    // outputs
    GPI_OUT_WIDTH_ZERO,        // pre-check: a width where none is taken
    GPI_OUT_TIMING_ZERO,       // pre-check: a timing where none is taken
    GPI_OUT_WIDTH_NOT_ZERO,    // a width on a trigger without pulse (with a full stop)
    GPI_OUT_TIMING_NOT_ZERO,   // a timing on the trigger without pulse (with a full stop)
    GPI_OUT_WIDTH,             // pulse width outside 1 to 60
    GPI_OUT_TIMING,            // pulse timing above 2
    GPI_OUT_STATUS_WIDTH,      // status trigger: a width (no full stop)
    GPI_OUT_STATUS_TIMING,     // status trigger: a timing (no full stop)
    GPI_OUT_STATUS_REGION,     // status trigger, tally action: no keyed region
    GPI_OUT_STATUS_REGISTER_ZERO,
    GPI_OUT_STATUS_WIDTH_ZERO,
    GPI_OUT_STATUS_TIMING_ZERO,
    GPI_OUT_STATUS_REGISTER,   // status trigger, snapshot action without a register
    GPI_OUT_STATUS_ACTION,     // no status action
    GPI_OUT_KEYED_REGION,      // snapshot action without a keyed region
    GPI_OUT_REGISTER,          // snapshot action without a register
    GPI_OUT_ACTION,            // no pulse action
    GPI_RULES
};

struct GpiInputPut {
    unsigned trigger, action, reg, region;
};
struct GpiOutputPut {
    unsigned trigger, action, reg, width, timing, region;
};

// The format and aspect codes a level input or a format converter takes: 0x1003, 0x1004,
// 0x1080 to 0x1083, 0x1087 to 0x108B, 0x108F to 0x1093.
bool gpi_format_code(unsigned code);
// Bank regions (background, keys 1 to 8 and sub of each bank) and keyed regions (keys 1 to 8).
bool gpi_bank_region(unsigned region);
bool gpi_keyed_region(unsigned region);

GpiRule gpi_input_rule(const GpiInputPut& p);
GpiRule gpi_output_rule(const GpiOutputPut& p);

// Reads up to count hexadecimal numbers of at most 16 bits into out (missing ones 0): true, or
// false when a field is no such number or the value holds more than count fields.
bool gpi_hex_fields(const char* value, unsigned* out, int count);
