/*
 * Defines the state shared with the mirrors; the access hooks start as a stub returning -1, not as
 * null.
 */
#include "core/mirror_hooks.h"

void (*gBufHeadSink)(BufHead_t* h) = nullptr;
uint32_t gMirrorEpoch = 0;
bool gBufHeadReported = false;

namespace {
int no_mirror(int, uint8_t*) { return -1; }
}  // namespace

MirrorHooks gMirrorHooks = {no_mirror, no_mirror, no_mirror};

void ifd_reset_mirror_hooks() { gMirrorHooks = MirrorHooks{no_mirror, no_mirror, no_mirror}; }
