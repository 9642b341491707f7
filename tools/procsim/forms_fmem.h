#pragma once
// What the switchers' frame memory answers: a few stored stills (register, attribute, name,
// folder), clips and twelve folders; a clip's move into a folder, which moves its frames; the
// register count, free registers, status, name sense, internal table and ancillary reads; a
// field invert bank answered with a step a register and the bank's end; store, thumbnail and
// clip delete and rename, folder rename, delete and move still with the notices a switcher
// sends; a clip recall, which cues the clip on its output (its first frame shown, the start and
// stop points at the clip's ends), each item reported as it changes; play, stop, loop, cue,
// rewind, fast forward and the start and stop points on a cued output, each also to host 128,
// where both switchers run it on their own outputs; for auto extract a run of
// progress notices up to 65535 followed by the closing event; for the external disk's backup,
// restore and format the acceptance event, then a run of progress notices of the amount still
// to do, from 65535 down to 0, sent at once or, while held, one control step at a time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// True when msg (a switcher message, from the host byte) was a frame-memory request it handled.
bool FmemForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
// Moves each playing clip on by one frame (its position reported); at its stop point (the
// clip's last frame when none is set) a looped clip goes back to its start point, any other
// stops and its play state is reported off. Called at every VD tick of the panel link.
void FmemTick(ItemSink& out);
// Back to the start-up stills and folders.
void FmemReset();
// Control lines after "fmem"; nothing is sent, the reads find what they set:
// "still <register> <name> [<folder>]" stores a register (a clip frame is one named M or S, the
// clip name and four digits); "clear" empties the frame memory (no stills, no clips, every
// folder but the default folder "Default." unnamed); "folder <1-11> <name>" names a folder.
std::string FmemControl(const std::string& rest);
// `fmem thumbnails <host>`: writes each still's thumbnail file (FMEM_<register + 1>.ZFT, a 64-byte
// header and a small picture of the still's own colour) to $PANEL_ROOT/.hosts/<host>/, where the
// file helper's stand-in fetches a switcher's files from. "ok\n" or "error ...\n".
std::string WriteThumbnails(const std::string& host);

// The control line after "hdd": "hold on" keeps the external disk's later notices waiting,
// "hold off" sends what waits and stops holding, "step <n>" sends the next n that wait
// ("ok <sent>"). "ok\n" or "error ...\n".
std::string FmemDiskControl(const std::string& rest, ItemSink& out);
