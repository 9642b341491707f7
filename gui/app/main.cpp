/*
 * Catches stop signals before start-up, then runs passes until one returns nonzero.
 */
#include "app/mainloop.h"

int main(int argc, char** argv)
{
    Kw4_CatchStopSignals();
    Kw4_Start(argc, argv);
    while (!Kw4_Pass()) {
    }
    Kw4_End();
    return 0;
}
