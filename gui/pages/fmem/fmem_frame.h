#pragma once
// The tab sets of the frame-memory pages with folders.
#include "widgets/hf.h"
#include "widgets/nb.h"
#include "widgets/vf.h"

// Left tabs of every folder-generation page: Still, Clip, Reposition/Lock, File, Folder,
// External Device.
extern VFDef vf_fmem2[];
// Bottom tabs of the still pages.
extern HFDef hf_fmem2_still[];
// Bottom tabs of the Reposition/Lock pages (the Reposition page has no tab of its own).
extern HFDef hf_fmem2_repositionlock[];
// Bottom tabs of the clip pages (the Recall page has no tab of its own).
extern HFDef hf_fmem2_clip[];
// Bottom tabs of the File pages.
extern HFDef hf_fmem2_file[];
// Bottom tabs of the External Device pages.
extern HFDef hf_fmem2_externaldevice[];
// The empty knob column (shared with the M/E pages, which define it).
extern KnobDef nb_non[];
