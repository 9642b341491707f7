// The switcher's standard decoders answer only for a marked item: the tally pass may pass over
// their unchanged blocks.
#include "core/subscribe.h"
#include "menus/swr/std.h"

namespace {
const TallyGatedDecoders kGated{qlx_dec_byte_std, qlx_dec_short_std};
}  // namespace
