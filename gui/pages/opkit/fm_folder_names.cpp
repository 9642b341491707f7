#include "pages/opkit/fm_folder_names.h"

const char* const InvalidFolderName[] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "DEFAULT", "FLASH1", "FLASH2", "PWON_LD", "COM0",
    "COM1", "COM2", "COM3", "COM4",   "COM5", "COM6",    "COM7",   "COM8",   "COM9",    "LPT0",
    "LPT1", "LPT2", "LPT3", "LPT4",   "LPT5", "LPT6",    "LPT7",   "LPT8",   "LPT9",    nullptr,
};
