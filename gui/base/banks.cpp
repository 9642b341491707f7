#include "base/banks.h"

const char* const MeBankNames[ME_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
const char* const MeBankWords[ME_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
