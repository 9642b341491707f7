#pragma once
// The tab sets shared by the Effect and Key Frame pages.
#include "widgets/hf.h"
#include "widgets/vf.h"

// Bottom tabs of the Key Frame pages: Time Line, Path, FXU User PGM, Timeline Assign, Region
// Select.
extern HFDef hf_kf[];

// Left tabs of the Effect menu: Master Timeline, Effect 1-99, the three User FXU Wipe Effect
// ranges and DEV/PBUS Effect 1-250.
extern VFDef vf_effect[];
// Bottom tabs of the Effect 1-99 pages (Attribute to Rename) and of the DEV/PBUS pages (Lock to
// Rename, no Attribute).
extern HFDef hf_effect_effect[], hf_effect_dp_effect[];
// Bottom tabs of the Master Timeline pages (Store to Rename).
extern HFDef hf_effect_mastertl[];
