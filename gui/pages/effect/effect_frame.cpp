#include "pages/effect/effect_frame.h"

#include "widgets/rows.h"

HFDef hf_kf[] = {
    HF_ROW(1, "Time Line", 0x61110000),
    HF_ROW(3, "Path", 0x61130000),
    HF_ROW(4, "FXU User\nPGM", 0x61140000),
    HF_ROW(5, "Timeline\nAssign", 0x61150000),
    HF_ROW(7, "Region\nSelect", 0x61170000),
    HF_END,
};
