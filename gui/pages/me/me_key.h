#pragma once
// The key menu of the M/E banks and PGM/PST: the Type, Edge, Main Mask, Sub Mask and Video
// Process pages of every key and their sub-pages. One set of tables and controllers serves all
// sixteen keys; each page takes its bank and key from its menu path on entry.
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/ps.h"

extern ButtonDef bt_me_key_type[], bt_me_key_type_crkadj[], bt_me_key_type_matteadj[];
extern ButtonDef bt_me_key_edge[], bt_me_key_edge2[], bt_me_key_edge_matteadj[];
extern ButtonDef bt_me_key_edge_zabtonadj[], bt_me_key_edge_keydelaymode[];
extern ButtonDef bt_me_key_mainmask[], bt_me_key_submask[], bt_me_key_videoproc[];
extern PtnSelectDef ps_me_key_edge_matteadj_mixptnsel, ps_me_key_mainmask_maskptnsel;
extern KnobDef nb_me_key_edge_matteadj_mixptnsel[], nb_me_key_mainmask_maskptnsel[];

extern ProcDef pc_me_key_type, pc_me_key_type_crkadj, pc_me_key_type_matteadj;
extern ProcDef pc_me_key_edge, pc_me_key_edge_matteadj, pc_me_key_edge_zabtonadj;

// The key-type names in table order: 0 Luminance to 5 Key Wipe Pattern.
extern const char* const KeyType_TypeStr[6];
// Page state shared by the sixteen copies of each page (kept between visits).
struct MeKeyState {
    int type;           // KeyType_Type, 0 to 5
    int clean[6];       // KeyType_CleanMode
    int position[6];    // KeyType_Position
    int entry;          // KeyType_Entry
    int fill;           // KeyFill_Type: 0 Key Bus, 1 Matte
    int mixptn;         // MatteAdj_MixPtn: 0 Key Wipe, 1 Edge Pattern
    int zabtonptn;      // ZabtonAdj_ZabtonPtn: 0 Key Wipe, 1 Edge Pattern, 2 Mask Pattern
    int FineKeyActive;  // the key runs Fine Key (Zabton greyed)
    int EmbossActive;   // the key's edge is Emboss
};
const MeKeyState& MeKey_State();
// Back to the start values (tests).
void MeKey_ResetState();

// The last ON (slot 0) and OFF (slot 1) transition types the key transition pages reported.
extern char TransTypeStr[2][16];
// Called by the key transition pages on a tally of their ON (slot 0) or OFF (slot 1)
// transition type: enables their button 22 (FXU Wipe Adjust) while either kept type is
// "FXU Wipe", else greys it. Nothing on the models 64, 128, 512 and 1024, on Key1 and Key2 of
// the model 256, or for a slot other than 0 and 1.
void me_key_fxuwipeadj_grayout(int slot, const char* type);
