#pragma once
// Switcher processor modes the encoders and decoders depend on, read from switcher 1's mirror.
#include <cstdint>

// The video format byte of the switcher (set-up item 6 of the start-up block).
int qlx_read_videoformat();
// The aspect byte of a bank (0 to 3).
int qlx_read_aspect(int bank);
// 1 when the given M/E configuration runs in DSK mode.
int is_meconfig_dskmode(int me);
