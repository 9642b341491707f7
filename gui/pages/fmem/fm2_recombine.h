#pragma once
// Frame Memory / File / Pair Recombination and Auto Extraction. State for tests.

// One row of the pair's outputs as the page shows it.
struct RecombiRow {
    char name[16];   // shown name, " (S)" for a sub key picture
    char pair[4];
    char ext[4];
    char anc[4];
    char length[12];
    char full[16];   // the output's register name
    int kind;        // 0 nothing, 1 still, 2 clip
};
extern RecombiRow Recombi[2];
void recombi_set(int output);

// The text of an extraction result code.
const char* autoextract_get_error_message(int code);
// The auto extraction's state: device number, the two tallied conditions, the progress.
extern int AutoExtract_cmdID, AutoExtract_isDualSimul, AutoExtract_isSupportFormat, AutoExtract_Par;
extern int AutoExtract_YesNoPaneID, AutoExtract_ProgPaneID, VTR_PostProgPaneID, AutoExtract_ErrorID;
void init_extraction_start_btn(int keep);
// The program-start state (tests).
void Recombine_Reset();
