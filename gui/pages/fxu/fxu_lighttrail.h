#pragma once
// The Light/Trail menu of the FXU pages: the bottom tabs its pages and the Spot Lighting pages
// share, and the Spot Lighting state the pages keep while the program runs.
#include "base/page.h"
#include "widgets/hf.h"
#include "widgets/ls.h"

// Lighting, Trail, Motion Decay, KF Strobe, Wind and Spot Lighting.
extern HFDef hf_fxu_lighttrail[];

extern const PageRecord PageRows_FxuLightTrail[], PageRows_FxuSpotLight[];

// ---- Spot Lighting state (all 0 at start).
extern int SpotModelID;  // reference group at entry of Spot Lighting, Texture Ptn Select, Copy/Swap
extern int SpotTestSphere, SpotActive, SpotTexture;  // last Test Sphere, Spot Lighting, Surface Select
extern int shape_id;         // reference group at entry of a Light page
extern int shape_speed;      // the light's Shape tally is "t..."
extern int shape_active;     // the page put the Shape pattern knob up and subscribed its value
extern int spotmode_active;  // Spot Mode is "Parallel" or "Whole"
extern int SelectLeft, SelectRight;  // Copy/Swap source and destination, 0 to 2
extern int TextureFileType;          // 0 factory list shown, 1 user list shown
extern int TexturePtnMax;            // rows of the shown list: 30 or 64
extern int TexturePtnSelect;         // selected row of the shown list

struct TexturePtnRecord {
    char number[4];
    char name[20];
};
#define TEXTURE_FACTORY_PTNS 30
#define TEXTURE_USER_PTNS 64
extern TexturePtnRecord FactoryTexturePtn[TEXTURE_FACTORY_PTNS];
extern TexturePtnRecord UserTexturePtn[TEXTURE_USER_PTNS];
extern TexturePtnRecord CurrentTexturePtn;

// The user rows an existence value marks (bit j of byte k is row 8k + j), or false when the
// value is not at least 16 hexadecimal digits.
bool spot_existence_rows(const char* value, bool rows[TEXTURE_USER_PTNS]);
