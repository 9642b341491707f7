// Placeholder until the page graphics land.
#include "draw/graphics.h"

int LoadGraphics() { return 0; }
void FreeGraphics() {}
