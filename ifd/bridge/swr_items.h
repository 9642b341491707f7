#pragma once
// Switcher item decoders beyond the byte, 16-bit and 32-bit ones of the access layer: byte
// strings of every width, items chosen inside a run by index bytes of the value (bank, key,
// bus, port, output), the port-selected GPI items and GPI links, snapshot store and recall, the
// text items, the current snapshot register and the key-frame path items.
//
// All have the item decoder signature of the bridge. An index outside its run is refused
// (-1, or 0 for the GPI port decoders), logged, and touches nothing. Every decoder here acts on
// modes 0 to 12 only.
#include <cstdint>

#define SWR_DEC(name) \
    int name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)

// Byte strings stored as they come.
SWR_DEC(qlx_dec_data8);  // a 7-byte write is stored in the 8-byte form
SWR_DEC(qlx_dec_data9);
SWR_DEC(qlx_dec_data10);
SWR_DEC(qlx_dec_data12);
SWR_DEC(qlx_encdec_fxulchallocinfo);
SWR_DEC(qlx_dec_videoformat);
SWR_DEC(qlx_dec_fxulfmfeed);
SWR_DEC(qlx_dec_fxulextprockey);

// Index-selected runs.
SWR_DEC(qlx_dec_byte_with_numarg1);
SWR_DEC(qlx_dec_short_with_numarg1);
SWR_DEC(qlx_dec_data3_with_numarg1);
SWR_DEC(qlx_dec_data4_with_numarg1);
SWR_DEC(qlx_dec_data8_with_numarg1);
// The same byte and 16-bit items with the longer runs of the per-input and per-output set-up
// items (every switcher input or output is an index); they log as the decoders above.
SWR_DEC(qlx_dec_byte_with_input);
SWR_DEC(qlx_dec_short_with_input);
SWR_DEC(qlx_dec_byte_with_output);
SWR_DEC(qlx_dec_short_with_output);
SWR_DEC(qlx_dec_meconfig);
SWR_DEC(qlx_dec_bustoggle);
SWR_DEC(qlx_dec_screenformat);
SWR_DEC(qlx_dec_meoutputassign);
SWR_DEC(qlx_dec_dskautodropmode);
SWR_DEC(qlx_dec_pgmpvwbkgdbusassign);
SWR_DEC(qlx_dec_pgmpvwkeysetup);
SWR_DEC(qlx_dec_keypvwmode);
SWR_DEC(qlx_dec_dskbussignalassign);
SWR_DEC(qlx_dec_wipesoftedgedefault);
SWR_DEC(qlx_dec_fxuchassign);
SWR_DEC(qlx_dec_byte_vproc);
SWR_DEC(qlx_dec_short_vproc);
SWR_DEC(qlx_dec_remoteassign);
SWR_DEC(qlx_dec_auxcontrol);
SWR_DEC(qlx_dec_fmem_outselect);
SWR_DEC(qlx_dec_fmemregisterstatus);
SWR_DEC(qlx_dec_fmemfolderstatus);
SWR_DEC(qlx_dec_fmemfoldernamesense);
SWR_DEC(qlx_dec_hdddirectoryname);
SWR_DEC(qlx_dec_fmem_hddfilenum);
SWR_DEC(qlx_dec_sideflags_width);
SWR_DEC(qlx_dec_ptnmodifier);
SWR_DEC(qlx_dec_sideflagsaspect);
SWR_DEC(qlx_dec_fmemcreateclipdata);

// GPI ports and links.
SWR_DEC(qlx_dec_GpiInTrriger);
SWR_DEC(qlx_dec_GpiOutTrriger);
SWR_DEC(qlx_dec_GpiInOutAction);
SWR_DEC(qlx_dec_FCInOutAction);
SWR_DEC(qlx_dec_gpi_linkmasterevent);
SWR_DEC(qlx_dec_gpi_linkmasterdelay);
SWR_DEC(qlx_dec_gpi_linkbusselect);

// Snapshot store/recall, texts, current register, key-frame paths.
SWR_DEC(qlx_dec_ssstorerecall);
SWR_DEC(qlx_dec_modelname);
SWR_DEC(qlx_dec_regionconfig);
SWR_DEC(qlx_dec_ss_current_reg);
SWR_DEC(qlx_dec_kfpathXpt);
SWR_DEC(qlx_dec_kfpathtype);

// Run sizes of the index-selected decoders (items a run holds), part of the mirror layout.
enum {
    SWR_RUN_NUMARG1 = 24,   // the *_with_numarg1 runs
    SWR_RUN_LINKSETS = 32,  // the data3 run: the M/E link sets 0-7 and the key link sets 0-31
    SWR_RUN_INPUTS = 80,    // the *_with_input runs: switcher inputs 1 to 80
    SWR_RUN_OUTPUTS = 49,   // the *_with_output runs: outputs 1 to 48 and the 49th of the resets
    SWR_RUN_ME = 8,         // bank-indexed runs of meconfig, bustoggle, screenformat
    SWR_RUN_OUT = 6,        // outputs of meoutputassign (24 = 6 x 4)
    SWR_RUN_KEY = 5,        // keys of dskautodropmode and dskbussignalassign (20 = 5 x 4)
    SWR_RUN_SIGNAL = 15,    // signals of pgmpvwbkgdbusassign (60 = 15 x 4)
    SWR_RUN_PVWKEY = 9,     // keys of keypvwmode (36 = 9 x 4)
    SWR_RUN_FMEM_BANKS = 90,
    SWR_RUN_REGIONS = 16,   // region config texts
    SWR_RUN_SIDEFLAGS = 128,
};

// Room of one run (bytes) that the mirror layout reserves for a decoder's row; 0 for a decoder
// this file does not know.
long swr_items_run_size(const void* dec);
