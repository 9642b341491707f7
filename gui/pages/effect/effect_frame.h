#pragma once
// The tab sets shared by the Effect and Key Frame pages.
#include "widgets/hf.h"

// Bottom tabs of the Key Frame pages: Time Line, Path, FXU User PGM, Timeline Assign, Region
// Select.
extern HFDef hf_kf[];
