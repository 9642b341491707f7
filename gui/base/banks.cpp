/*
 * Builds both bank tables from the header's macros, in one bank order.
 */
#include "base/banks.h"

const char* const MeBankNames[ME_BANKS] = {ME_BANK_NAMES};
const char* const MeBankWords[ME_BANKS] = {ME_BANK_WORDS};
