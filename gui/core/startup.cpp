#include "core/startup.h"

#include "draw/pane.h"

int GL_MainCounter = 0;
int GL_InitProgress = 0;
int GL_InitProgress_PaneID = 0;

// The subscription sets come with the status receivers.
int InitialCommand0() { return 0; }
int InitialCommand1() { return 0; }
int InitialCommand2() { return 0; }

int InitialProgress(int arg)
{
    // A restart while the last progress pane is still up replaces it: once its id is
    // forgotten nothing could close it, and a pane without Cancel would hold the screen.
    if (GL_InitProgress)
        Pane_Quit(GL_InitProgress_PaneID);
    GL_InitProgress_PaneID = PaneProgress_Create("Initialize", "Initializing now...", arg);
    GL_InitProgress = 1;
    GL_MainCounter = 0;
    return 0;
}
