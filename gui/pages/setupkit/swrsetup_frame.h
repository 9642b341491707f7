#pragma once
// The frame of the Engineering Setup pages of the switcher, the effects units, the DCUs and the
// router and tally tables, on the engineering set-up frame (pages/setupkit/engsetup_frame.h),
// and the steps those pages share beyond its pattern.
//
// Frame. A page row is the frame and then its own slots:
//   PAGE_GROUP_ROW(0x73310000, PAGE_NAMES("Engineering Setup", "Switcher", "Config"),
//                  ENGSETUP_SWITCHER_MAIN(1), PAGE_LS(ls_x), PAGE_BT(bt_x), PAGE_PC(pc_x)),
//   PAGE_GROUP_ROW(0x73310001, ..., ENGSETUP_SWITCHER_SUB(0x73310000, 1), ...),
// A page that chooses its buttons at run time holds bt_non in its button slot (nb_non for the
// knobs) and creates the real set itself.
//
// Shared steps:
//   - Tally paths: EngSetup_IndexedPath matches "prefix" + index + "@" + leaf (the index 1-based
//     on the wire, returned 0-based); EngSetupFields cuts a comma value and says whether it has
//     exactly the count a handler demands.
//   - Subscriptions: an EngSetupSubs records every "add" a page sends on entering, and
//     removeAll() in create(0) sends exactly the removes of those adds, with their indexes,
//     whatever the page's selection became in between.
#include <string>
#include <vector>

#include "base/tallyparse.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

// ---------------------------------------------------------------- frame
extern HFDef hf_engsetup_switcher[];
extern HFDef hf_engsetup_fxu[];
extern HFDef hf_engsetup_dcu[];
extern HFDef hf_engsetup_rttly[];

// The empty button table of a page that creates its buttons itself (nb_non, widgets/nb.h, for
// the knobs).
extern ButtonDef bt_non[];

// Left tab rows of the four groups (vf_engsetup).
enum { ENGSETUP_VF_SWITCHER = 3, ENGSETUP_VF_FXU = 4, ENGSETUP_VF_DCU = 5, ENGSETUP_VF_RTTLY = 6 };

#define ENGSETUP_SWITCHER_MAIN(htab) \
    PAGE_MAIN_FRAME(vf_engsetup, ENGSETUP_VF_SWITCHER, hf_engsetup_switcher, htab)
#define ENGSETUP_SWITCHER_SUB(parent, htab) \
    PAGE_FRAME(base_sub, parent, vf_engsetup, ENGSETUP_VF_SWITCHER, hf_engsetup_switcher, htab)
#define ENGSETUP_FXU_MAIN(htab) PAGE_MAIN_FRAME(vf_engsetup, ENGSETUP_VF_FXU, hf_engsetup_fxu, htab)
#define ENGSETUP_FXU_SUB(parent, htab) \
    PAGE_FRAME(base_sub, parent, vf_engsetup, ENGSETUP_VF_FXU, hf_engsetup_fxu, htab)
#define ENGSETUP_DCU_MAIN(htab) PAGE_MAIN_FRAME(vf_engsetup, ENGSETUP_VF_DCU, hf_engsetup_dcu, htab)
#define ENGSETUP_DCU_SUB(parent, htab) \
    PAGE_FRAME(base_sub, parent, vf_engsetup, ENGSETUP_VF_DCU, hf_engsetup_dcu, htab)
#define ENGSETUP_RTTLY_MAIN(htab) PAGE_MAIN_FRAME(vf_engsetup, ENGSETUP_VF_RTTLY, hf_engsetup_rttly, htab)
#define ENGSETUP_RTTLY_SUB(parent, htab) \
    PAGE_FRAME(base_sub, parent, vf_engsetup, ENGSETUP_VF_RTTLY, hf_engsetup_rttly, htab)

// ---------------------------------------------------------------- tally paths
// 1 when path is prefix, a decimal index 1 to count (digits only), "@" and exactly leaf; the
// index less one into *index. A null leaf wants the path to end after the index.
bool EngSetup_IndexedPath(const char* path, const char* prefix, int count, const char* leaf, int* index);

// A comma value cut into its fields; ok only when it holds exactly the demanded count (one
// field more is asked of the splitter, so a longer line shows).
struct EngSetupFields : tallyparse::Fields {
    bool ok;
    EngSetupFields(const char* value, int count)
        : tallyparse::Fields(value ? value : "", count + 1), ok(value && n == count)
    {
    }
    // Field i, "" for one beyond the fields found.
    const char* at(int i) const { return i >= 0 && i < n && f[i] ? f[i] : ""; }
};

// ---------------------------------------------------------------- row blocks
// A block of consecutive rows (first *sel, *num rows) held within max rows: the count to 1 to
// max, then the first row pulled back so that the block ends by the last row.
void EngSetup_ClampBlock(int* sel, int* num, int max);

// ---------------------------------------------------------------- subscriptions
struct EngSetupSubs {
    std::vector<std::string> paths;
    // Sends "add <path>" (printf form) and keeps the path. 0.
    int add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Sends "remove <path>" for every kept path, the last added first, and forgets them. 0.
    int removeAll();
};
