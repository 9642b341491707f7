#pragma once
// Value-name tables of the one-byte switcher items: the words the menu pages send and the tally
// lines show. First row wins in both directions, so synonyms come after the text a read shows.
// They live in their own namespace because the panel tables use some of the same names.
// Tables made of runs of plain numbers are built at compile time (valentry_build) and stand
// here as pointers to their rows.
#include "menus/valentry.h"

namespace swrval {

extern const ValEntry_t val_onoff[];
extern const ValEntry_t val_keytype[];
extern const ValEntry_t val_keyedgemodify[];
extern const ValEntry_t val_keymixmode[];
extern const ValEntry_t val_keyfillselect[];
extern const ValEntry_t val_keysrcselect[];
extern const ValEntry_t val_patternmix[];
extern const ValEntry_t val_mainsublink[];
extern const ValEntry_t val_border[];
extern const ValEntry_t val_soft[];
extern const ValEntry_t val_colormix[];
extern const ValEntry_t val_rotation[];
extern const ValEntry_t val_pairing[];
extern const ValEntry_t val_pairingslit[];
extern const ValEntry_t* const val_modshape;
extern const ValEntry_t val_keymask[];
extern const ValEntry_t val_keyforcedfrgd[];
extern const ValEntry_t val_multishift[];
extern const ValEntry_t* const val_multishiftmp2;
extern const ValEntry_t* const val_type16;
extern const ValEntry_t* const val_filter16;
extern const ValEntry_t val_wipefillsrcsel[];
extern const ValEntry_t val_wipeedgefillsrcsel[];
extern const ValEntry_t val_edgefillsrcsel[];
extern const ValEntry_t val_keyedgefillsrcsel[];
extern const ValEntry_t val_keymasksrcsel[];
extern const ValEntry_t val_keysubmasksrcsel[];
extern const ValEntry_t val_keyblink[];
extern const ValEntry_t val_colorinvert[];
extern const ValEntry_t val_ptnsrcsel[];
extern const ValEntry_t val_keyfillptnsrcsel[];
extern const ValEntry_t val_zabtonptnsrcsel[];
extern const ValEntry_t val_transtype[];
extern const ValEntry_t val_cliptranstype[];
extern const ValEntry_t val_cliptranspointset[];
extern const ValEntry_t val_reset[];
extern const ValEntry_t val_resume[];
extern const ValEntry_t val_startup[];
extern const ValEntry_t val_store[];
extern const ValEntry_t val_keypriority[];
extern const ValEntry_t val_patternlimit[];
extern const ValEntry_t val_meconfig[];
extern const ValEntry_t val_meoutassign[];
extern const ValEntry_t val_chr_samplemark[];
extern const ValEntry_t val_chr_autochromakey[];
extern const ValEntry_t val_transpvwmode[];
extern const ValEntry_t val_keytransmode[];
extern const ValEntry_t val_keymemorymode[];
extern const ValEntry_t val_keypriorityfix[];
extern const ValEntry_t val_keyholdsetup[];
extern const ValEntry_t val_ptnlimitautotransmode[];
extern const ValEntry_t* const val_dskbussignalassign;
extern const ValEntry_t val_pgm_kpvw_bkgdbusassign[];
extern const ValEntry_t val_pgm_kpvw_bkgdbusassign_dsk[];
extern const ValEntry_t val_pgm_kpvw_keysetup_pgm[];
extern const ValEntry_t val_pgm_kpvw_keysetup_kpvw[];
extern const ValEntry_t val_keypvwmode[];
extern const ValEntry_t* const val_vblankmask;
extern const ValEntry_t val_fxuwipe_normalreverse[];
extern const ValEntry_t val_outputthrough[];
extern const ValEntry_t* const val_inputphase;
extern const ValEntry_t val_referenceinput[];
extern const ValEntry_t val_3dmode[];
extern const ValEntry_t val_safetitle_aspect[];
extern const ValEntry_t val_safetitle_grid_aspect[];
extern const ValEntry_t val_safetitle_grid_size[];
extern const ValEntry_t val_faderlevermode[];
extern const ValEntry_t val_keyframepathtype_Xpt[];
extern const ValEntry_t val_keyframepathtype_Hue[];
extern const ValEntry_t val_keyframepathtype_Curve[];
extern const ValEntry_t val_keyframepathtype_Curve_nospline[];
extern const ValEntry_t val_keyframepathtype_Curve_offstep[];
extern const ValEntry_t val_switchtimingmode[];
extern const ValEntry_t val_inoutsel[];
extern const ValEntry_t val_gpi_intrigger[];
extern const ValEntry_t val_gpi_outtrigger[];
extern const ValEntry_t val_keytransdirection[];
extern const ValEntry_t val_pstcolormixmode[];
extern const ValEntry_t val_outputpairselect[];
extern const ValEntry_t val_fmem_fileclear[];
extern const ValEntry_t val_fmem_direction[];
extern const ValEntry_t val_miscswrgpienable[];
extern const ValEntry_t val_miscswrportenable[];
extern const ValEntry_t val_setupmaskborder[];
extern const ValEntry_t val_remoteassign[];
extern const ValEntry_t val_auxcontrol[];
extern const ValEntry_t val_logicalmeassign[];
extern const ValEntry_t val_exclusiveptnlimit[];
extern const ValEntry_t val_primmasksrc[];
extern const ValEntry_t val_ptnfuncsel[];
extern const ValEntry_t val_ptnrotation[];
extern const ValEntry_t val_lumprocmode[];
extern const ValEntry_t val_spotautostart[];
extern const ValEntry_t val_fxutype[];
extern const ValEntry_t* const val_fxusdiassign;
extern const ValEntry_t val_croptrans[];
extern const ValEntry_t val_cropaftertrans[];
extern const ValEntry_t val_autoload_start[];
extern const ValEntry_t* const val_clippairselect;
extern const ValEntry_t* const val_renamesequence;
extern const ValEntry_t val_editor_if[];
extern const ValEntry_t val_aspecttype[];
extern const ValEntry_t val_convertmode[];
extern const ValEntry_t val_fieldframemodevideo[];
extern const ValEntry_t val_fieldframemodekey[];
extern const ValEntry_t* const val_adaptivemode;
extern const ValEntry_t val_interpolationmode[];
extern const ValEntry_t val_filtermode[];
extern const ValEntry_t val_defocusmode[];
extern const ValEntry_t val_bordermode[];
extern const ValEntry_t val_maskcource[];
extern const ValEntry_t val_resizerrotation[];
extern const ValEntry_t val_presetmixselect[];
extern const ValEntry_t val_fxuassignedkey[];

// Every table with its name, for lookups by name and the table test.
struct SwrValTable_t {
    const char* name;
    const ValEntry_t* tbl;
};
extern const SwrValTable_t swr_value_tables[];  // ended by a null name
extern const int swr_value_table_count;

}  // namespace swrval
