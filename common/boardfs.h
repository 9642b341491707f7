#pragma once
// The one way both programs (and the stand-ins) open, copy, clear, remove and rename files on the
// board's places: the data disk, the USB media, the NFS share and the log folders. What lies
// there is not ours to trust: a link, a FIFO or a device planted under a name must never send a
// write, a removal or a read somewhere else, nor hold a program in an open.
//
// Every call takes a path already mapped below PANEL_ROOT by the caller. The folder holding the
// name is reached as the savers reach it (common/savefile.h): below a place's root every folder
// on the way is opened by descriptor without following a link (ELOOP) nor leaving it by "..".
// The name itself is never followed when it is a link:
//   - reads open non-blocking and take plain files only (anything else: EINVAL; a link: ELOOP);
//   - removals remove a link as the link it is, and never descend through one;
//   - writes go through SaveFile (whole or not at all) or the truncating open below.
// All return 0 or an errno (descriptors and streams: -1 / null with errno set).
// Stands on the C and C++ runtime only.
#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <dirent.h>
#include <string>

// The roots of the places whose folders are walked without following links (mapped).
bool board_place_root(const std::string& path, std::string* root);

// Opens the folder at path by descriptor (O_DIRECTORY): below a place's root no folder on the
// way nor the folder itself is followed as a link. -1 with errno set.
int board_open_folder(const std::string& path);

// Opens a plain file for reading: non-blocking (a FIFO or a device never holds the open), never
// through a link, refused unless it is a plain file. The descriptor is left blocking once
// checked. -1 with errno set (ELOOP a link, EINVAL not a plain file).
int board_open_read(const std::string& path);
// A stream over an open descriptor (closed when the stream cannot be made); null for -1.
FILE* board_fdopen(int fd, const char* mode);
// The same as a stream ("r" or "rb").
FILE* board_fopen_read(const std::string& path);
// Reads the whole plain file into out, at most max bytes (EFBIG beyond): 0 or an errno.
int board_read_file(const std::string& path, std::string* out, size_t max = size_t(64) << 20);

// Opens a plain file to write from its start (made if missing, mode before the umask,
// truncated once it is known to be a plain file), never through a link, non-blocking in the
// open. For writers that cannot go through SaveFile (a file another program reads as it grows).
// -1 with errno set.
int board_open_write(const std::string& path, mode_t mode = 0644);
FILE* board_fopen_write(const std::string& path);

// Copies the plain file from onto to (SaveFile: a private file in to's folder renamed over it).
// saveFlags are SaveFile's. 0 or an errno.
int board_copy_file(const std::string& from, const std::string& to, int saveFlags = 0);

// Opens the folder for listing (board_open_folder, then fdopendir). null with errno set.
DIR* board_opendir(const std::string& path);

// Removes everything below the folder at path, never descending through a link (a link inside
// is removed as a link). A link in the folder's own place is refused (ELOOP) and nothing is
// touched. A missing folder is 0.
int board_clear_folder(const std::string& path);
// Removes path and everything below it the same way; a link in its place is removed as the
// link. A missing path is 0.
int board_remove_tree(const std::string& path);
// Removes one name (a file, a link, a FIFO), never a folder (EISDIR). A missing name is 0.
int board_remove(const std::string& path);
// Removes an empty folder (a link in its place: ENOTDIR, left alone). A missing folder is 0.
int board_rmdir(const std::string& path);
// Renames from to to, both reached by their folders as above; the names themselves are
// renamed as they are (a link moves as the link). 0 or an errno.
int board_rename(const std::string& from, const std::string& to);
// Makes the folder (mode before the umask), its parents reached as above. An existing folder
// is 0; anything else in its place is EEXIST.
int board_mkdir(const std::string& path, mode_t mode = 0755);

// What lies at path without following a link at it or on the way below a place's root:
// 0 and *st, or an errno.
int board_lstat(const std::string& path, struct stat* st);
