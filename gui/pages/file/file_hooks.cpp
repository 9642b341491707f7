/*
 * Holds the device and directory choices of the three file lists as plain globals, with one
 * function to put them back. The initialisers and that function spell out the same values, so a
 * change to one belongs in both.
 */
#include "pages/file/file_hooks.h"

#include <initializer_list>

#include "util/runner.h"

int DevA = 0, DevB = 1, DevC = 0;
char DevStrA[16] = "Register", DevStrB[16] = "HDD", DevStrC[16] = "Register";
char DirA[16] = "SYSTEM", DirB[16] = "SYSTEM", DirC[16] = "SYSTEM";
char DirA_HDD[16] = "SYSTEM", DirA_MC[16] = "SYSTEM", DirA_Net[16] = "SYSTEM";
char DirB_HDD[16] = "SYSTEM", DirB_MC[16] = "SYSTEM", DirB_Net[16] = "SYSTEM";
char DirC_HDD[16] = "SYSTEM", DirC_MC[16] = "SYSTEM", DirC_Net[16] = "SYSTEM";

int FileDevices_Reset()
{
    DevA = 0, DevB = 1, DevC = 0;
    qlx_strncpy(DevStrA, "Register", sizeof DevStrA);
    qlx_strncpy(DevStrB, "HDD", sizeof DevStrB);
    qlx_strncpy(DevStrC, "Register", sizeof DevStrC);
    // The size is written out because sizeof d would give that of a pointer.
    for (char* d : {DirA, DirB, DirC, DirA_HDD, DirA_MC, DirA_Net, DirB_HDD, DirB_MC, DirB_Net, DirC_HDD, DirC_MC,
                    DirC_Net})
        qlx_strncpy(d, "SYSTEM", 16);
    return 0;
}
