#pragma once
// A file replaced whole or not at all. The new contents go to a private file in the same folder
// (so the rename is atomic); every write, the flush, the sync and the close are checked, and only
// then is it renamed over the old file. Any failure removes the private file and leaves the old
// one as it was. Used by both programs: it stands on the C and C++ runtime only.
//
// A save never goes through a symbolic link planted for it: a link in the file's place is refused
// (ELOOP) unless kReplaceLink says to replace it, and below a medium's root (/mnt/data, /mnt/usb or /var/nfs below
// PANEL_ROOT, and the log folder /var/log2) a link in place of any folder on the way is refused too
// (common/boardfs.h). The folder is opened by
// descriptor, walked down from that root, and the private file is made and renamed inside it.
#include <cstddef>
#include <cstdio>
#include <string>

class SaveFile {
public:
    enum Flags {
        kNoSync = 1,       // scratch files read back at once: no fsync before the rename
        kReplaceLink = 2,  // a symbolic link in the file's place is replaced, its target untouched
        kOwnerOnly = 4,    // the file is left readable and writable by its owner only (0600)
    };
    // Opens the private file beside path (a board path already mapped by the caller). ok() tells
    // whether it could be opened; a refused link fails it with ELOOP.
    explicit SaveFile(const std::string& path, int flags = 0);
    ~SaveFile();  // not committed: the private file is removed
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    bool ok() const { return err_ == 0; }
    // errno of the first failure, 0 while none.
    int error() const { return err_; }
    // The private file's descriptor (for a child's output), -1 once it failed or is closed.
    int fd() const { return fd_; }
    // A buffered stream over the descriptor for fprintf-style writers, null after a failure.
    // Its errors are found by commit().
    FILE* stream();
    // Writes all n bytes (retrying short writes); false, and the save fails, when it cannot.
    bool write(const void* data, size_t n);
    // Flushes, syncs, gives the private file the old file's mode (a new file gets the mode an
    // open for writing would give it), closes and renames it over the file. true when the file
    // now holds the new contents; false leaves the old file untouched and no private file.
    bool commit();
    // Gives the save up: the private file is removed, the old file is kept.
    void abandon();

    // The steps a test may make fail (fault hook below).
    enum Step { STEP_OPEN, STEP_WRITE, STEP_FLUSH, STEP_SYNC, STEP_CLOSE, STEP_RENAME };
    // Tests only: when set and it returns an errno for a step, that step fails with it.
    static int (*fault)(Step step);

private:
    bool fail(int err);
    bool faulted(Step step);
    bool linkInPlace();
    void closeFolder();
    std::string name_, temp_;  // the file's and the private file's names in the folder
    int flags_ = 0;
    int dir_ = -1;  // the folder, by descriptor
    int fd_ = -1;
    FILE* stream_ = nullptr;
    int err_ = 0;
    bool done_ = false;
};

// Replaces path with the n bytes of data (SaveFile above): 0, or the errno of the failure.
int save_file_replace(const std::string& path, const void* data, size_t n, int flags = 0);

// Opens path (a mapped board path) to append to, made if missing (mode 0644 before the umask),
// never through a symbolic link in its place (ELOOP) nor, below a medium's root, a link in
// place of a folder on the way: for logs kept where a medium or a setting names the folder.
// The descriptor, or -1 with errno set.
int append_file_open(const std::string& path);
// The same as a stream ("a"); null with errno set.
FILE* append_file_fopen(const std::string& path);
