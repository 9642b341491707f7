#pragma once
// What the widgets need of the effects-unit pages.

// Spot lights 1 to 3: 1 while the light's tally is "true" (kept by the spot lighting page).
extern int GL_LightActive[3];
