#include "common/savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "common/boardfs.h"

int (*SaveFile::fault)(Step) = nullptr;

namespace {
// The mode an open for writing gives a new file.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The folder and the file's name in it; false when the name names no file ("", ".", "..").
bool split_path(const std::string& path, std::string* dir, std::string* name)
{
    const size_t slash = path.rfind('/');
    *name = slash == std::string::npos ? path : path.substr(slash + 1);
    *dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return !name->empty() && *name != "." && *name != "..";
}

// A name no save in the folder has yet, as far as chance goes (the open still makes sure).
std::string unique_tail()
{
    static thread_local uint64_t state = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    state ^= uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 20) ^ (uint64_t(getpid()) << 40);
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string tail;
    for (uint64_t v = state >> 16; tail.size() < 6; v /= 62)
        tail += kLetters[v % 62];
    return tail;
}
}  // namespace

SaveFile::SaveFile(const std::string& path, int flags) : flags_(flags)
{
    std::string dir;
    if (!split_path(path, &dir, &name_)) {
        fail(EISDIR);
        return;
    }
    dir_ = board_open_folder(dir);
    if (dir_ < 0) {
        fail(errno);
        return;
    }
    if (linkInPlace() || faulted(STEP_OPEN))
        return;
    // Hidden, so that no folder listing takes a save in progress for a file of its own; always a
    // new file, never one (or a link) that is already there.
    for (int tries = 0; fd_ < 0 && tries < 100; ++tries) {
        const std::string temp = "." + name_ + "." + unique_tail();
        fd_ = openat(dir_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            temp_ = temp;
        else if (errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        fail(errno);
}

SaveFile::~SaveFile() { abandon(); }

bool SaveFile::fail(int err)
{
    if (err_ == 0)
        err_ = err ? err : EIO;
    return false;
}

bool SaveFile::faulted(Step step)
{
    const int err = fault ? fault(step) : 0;
    return err != 0 && !fail(err);
}

// A link in the file's place fails the save unless it is to be replaced.
bool SaveFile::linkInPlace()
{
    struct stat st;
    if (!(flags_ & kReplaceLink) && fstatat(dir_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode))
        return !fail(ELOOP);
    return false;
}

void SaveFile::closeFolder()
{
    if (!temp_.empty() && !ok())
        unlinkat(dir_, temp_.c_str(), 0);
    temp_.clear();
    if (dir_ >= 0)
        close(dir_);
    dir_ = -1;
}

FILE* SaveFile::stream()
{
    if (!stream_ && ok() && fd_ >= 0) {
        stream_ = fdopen(fd_, "w");
        if (!stream_)
            fail(errno);
    }
    return ok() ? stream_ : nullptr;
}

bool SaveFile::write(const void* data, size_t n)
{
    if (!ok() || fd_ < 0)
        return false;
    if (stream_)
        return (fwrite(data, 1, n, stream_) == n && !faulted(STEP_WRITE)) || fail(errno);
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        if (faulted(STEP_WRITE))
            return false;
        const ssize_t w = ::write(fd_, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return fail(w < 0 ? errno : EIO);
        p += w;
        n -= size_t(w);
    }
    return true;
}

bool SaveFile::commit()
{
    if (done_ || fd_ < 0) {
        fail(EBADF);
        abandon();
        return false;
    }
    if (stream_ && !faulted(STEP_FLUSH) && (fflush(stream_) != 0 || ferror(stream_)))
        fail(errno);
    if (ok() && !(flags_ & kNoSync) && !faulted(STEP_SYNC) && fsync(fd_) != 0)
        fail(errno);
    // A link put in the file's place while it was written is refused as one found at the start.
    if (ok() && !linkInPlace()) {
        struct stat st;
        if (flags_ & kOwnerOnly) {
            // An old file's wider mode is not taken over.
            if (fchmod(fd_, 0600) != 0)
                fail(errno);
        } else if (fstatat(dir_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            // The old file's owner is kept where this process may give it.
            const int owned = fchown(fd_, st.st_uid, st.st_gid);
            (void)owned;
            if (fchmod(fd_, st.st_mode & 07777) != 0)
                fail(errno);
        } else if (fchmod(fd_, new_file_mode()) != 0) {
            fail(errno);
        }
    }
    const int closed = stream_ ? fclose(stream_) : close(fd_);
    const int closeErr = errno;
    stream_ = nullptr;
    fd_ = -1;
    if (!faulted(STEP_CLOSE) && closed != 0)
        fail(closeErr);
    if (ok() && !faulted(STEP_RENAME) && renameat(dir_, temp_.c_str(), dir_, name_.c_str()) != 0)
        fail(errno);
    done_ = true;
    closeFolder();
    return ok();
}

void SaveFile::abandon()
{
    if (done_)
        return;
    done_ = true;
    if (stream_)
        fclose(stream_);
    else if (fd_ >= 0)
        close(fd_);
    stream_ = nullptr;
    fd_ = -1;
    fail(ECANCELED);
    closeFolder();
}

int save_file_replace(const std::string& path, const void* data, size_t n, int flags)
{
    SaveFile f(path, flags);
    f.write(data, n);
    f.commit();
    return f.error();
}

int append_file_open(const std::string& path)
{
    std::string dir, name;
    if (!split_path(path, &dir, &name)) {
        errno = EISDIR;
        return -1;
    }
    const int folder = board_open_folder(dir);
    if (folder < 0)
        return -1;
    // Not blocking: a FIFO planted under the name must not hold the writer in its open (a plain
    // file's writes do not heed the flag).
    int fd = openat(folder, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    0644);
    int err = errno;
    struct stat st;
    // O_NOFOLLOW fails a link as ELOOP; anything but a plain file is no log either.
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
        err = EINVAL;
    }
    close(folder);
    errno = err;
    return fd;
}

FILE* append_file_fopen(const std::string& path) { return board_fdopen(append_file_open(path), "a"); }
