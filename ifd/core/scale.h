#pragma once
// Value scaling between the processors' 16-bit parameter words and the decimal texts the menu
// program shows and enters. Pure functions over the static table scvLib_db; display values
// travel as signed 32-bit micro-units (12.5 is 12500000).
#include <cstdint>

// One conversion row: display range (micro-units), word range (as the word type reads it),
// word type (0 and 2 signed, 1 and 3 unsigned) and format (bits 0-3 decimals; bit 7 set: no
// sign character).
struct ScvEntry_t {
    int32_t dmin;
    int32_t dmax;
    int32_t wmin;
    int32_t wmax;
    int32_t type;
    int32_t format;
};

enum { SCV_ID_MAX = 135, SCV_SATURATE = 999999999 };

extern const ScvEntry_t scvLib_db[SCV_ID_MAX + 1];

// Display text of *word for conversion id; 1, or 0 for id -1 or above 135 (nothing written).
int scv_para2asc(const uint16_t* word, char* text, int id, int size);
// Word of the text (leading blanks allowed) for conversion id; 1, or 0 for id -1 or above 135
// (word untouched).
int scv_asc2para(uint16_t* word, const char* text, int id);
// scv_asc2para for a text that came from outside (a client's line): a text outside the id's
// display range is refused, -1 with the word untouched. The range is the row's, widened to the
// texts the row shows for the ends of its word range, so every text scv_para2asc gives is taken
// back. 1, or 0 for id -1 or above 135.
int scv_asc2para_checked(uint16_t* word, const char* text, int id);

// SCV_Word2Long then SCV_Long2String; 1.
int SCV_Word2String(char* text, const uint16_t* word, int32_t dmin, int32_t dmax, int32_t wmin,
                    int32_t wmax, int32_t type, int32_t format, int size);
// SCV_String2Long then SCV_Long2Word; 1.
int SCV_String2Word(const char* text, uint16_t* word, int32_t dmin, int32_t dmax, int32_t wmin,
                    int32_t wmax, int32_t type);
// Linear maps between word and micro-units; 1. A type outside 0 to 3 leaves *out untouched.
int SCV_Word2Long(int32_t* out, uint16_t word, int32_t wmin, int32_t wmax, int32_t dmin,
                  int32_t dmax, int32_t type);
int SCV_Long2Word(uint16_t* out, int32_t value, int32_t wmin, int32_t wmax, int32_t dmin,
                  int32_t dmax, int32_t type);
// Decimal text to micro-units, saturating texts with too many integer digits; 1.
int SCV_String2Long(const char* text, int32_t* out);
// Micro-units to text, rounding *value in place; 1, or 0 (empty text) when out of range.
int SCV_Long2String(int32_t* value, char* text, int32_t format, int size);

// A relative step: "diff" and a decimal number (blanks around it allowed), read as the value
// texts are, in millionths truncated toward zero, and kept whole: "diff-8.00" is the step of
// "diff-8", "diff2.75" the step 2. SCV_STEP_NONE for a text that does not begin with "diff" (an
// absolute value); SCV_STEP_OK with the step in *step; SCV_STEP_REFUSED for a bare "diff",
// anything after the number or a step outside lo to hi (*step untouched).
enum { SCV_STEP_REFUSED = -1, SCV_STEP_NONE = 0, SCV_STEP_OK = 1 };
enum { SCV_STEP16_MIN = -32768, SCV_STEP16_MAX = 32767 };
int scv_diff_step(const char* text, int32_t lo, int32_t hi, int32_t* step);
// True for a text that asks for a relative step (it begins with "diff"), good or not.
bool scv_is_step(const char* text);
