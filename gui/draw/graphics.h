#pragma once
// Page graphics: every named image, loaded once at start-up.
int LoadGraphics();
void FreeGraphics();
