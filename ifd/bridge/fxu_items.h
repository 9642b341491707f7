#pragma once
// The effects-unit item decoders whose value needs more than a plain store: the GPI items
// (indexed by port), the initial crop table, texture names, effects-unit wipe mode data, the
// pattern-modify items and the combine status (which asks the unit for the rest of its combine
// state). Same signature and contract as the generic decoders of access.h; modes 0 to 12.
#include <cstdint>

#include "bridge/access.h"

int fxu_dec_gpiinout(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_gpiaction(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_initialcrop(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_data8_name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_fxuwipemodedata(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                            int avail);
int fxu_dec_combinestatus(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                          int avail);
int fxu_dec_byte_patternmodify(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                               int avail);
int fxu_dec_short_patternmodify(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                                int avail);

// Queues a read of the combine order of effects unit `host` (3 to 6; others logged and
// dropped): [00 07][host 08 04 0F 34 00 50]. 0.
int fxu_dec_combinestatus_tally(uint8_t host);

// Bytes an item of the decoder takes in a channel from its row's offset (every index the
// decoder accepts included); 0 for decoders that keep no item; -1 for a decoder not of this
// mirror. The layout check of the tree uses it.
long fxu_items_span(BridgeDecFunc dec);
