#pragma once
// The names a frame-memory folder may not take, for the frame-memory menu's Folder page
// (pages/fmem/) and the File menu's frame-memory folders on a disk (pages/file/).

// The reserved names, compared without regard to case; ends with a null entry.
extern const char* const InvalidFolderName[];
