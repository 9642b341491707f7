#include "common/savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

int (*SaveFile::fault)(Step) = nullptr;

namespace {
// The mode an open for writing gives a new file.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
}  // namespace

SaveFile::SaveFile(const std::string& path, int flags) : target_(path), flags_(flags)
{
    struct stat st;
    if (!(flags & kReplaceLink) && lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (flags & kRefuseLink) {
            fail(ELOOP);
            return;
        }
        char real[PATH_MAX];
        if (!realpath(path.c_str(), real)) {
            fail(errno);
            return;
        }
        target_ = real;
    }
    const size_t slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    // Hidden, so that no folder listing takes a save in progress for a file of its own.
    temp_ = dir + "." + base + ".XXXXXX";
    if (faulted(STEP_OPEN))
        return;
    fd_ = mkostemp(&temp_[0], O_CLOEXEC);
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
    if (ok()) {
        struct stat st;
        if (lstat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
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
    if (ok() && !faulted(STEP_RENAME) && rename(temp_.c_str(), target_.c_str()) != 0)
        fail(errno);
    done_ = true;
    if (!ok())
        unlink(temp_.c_str());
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
    if (fd_ >= 0)
        unlink(temp_.c_str());
    fd_ = -1;
    fail(ECANCELED);
}

int save_file_replace(const std::string& path, const void* data, size_t n, int flags)
{
    SaveFile f(path, flags);
    f.write(data, n);
    f.commit();
    return f.error();
}
