/*
 * Reaches files and folders in two steps: the folder holding a name is opened as a descriptor,
 * then the name is used relative to that descriptor. open_parent does the first step through
 * board_open_folder, which walks a place's folders one by one, and the openat, fstatat, unlinkat
 * and renameat calls do the second. Because the descriptor stays on the folder that was opened,
 * renaming or replacing a folder on the path afterwards does not redirect the second step. Paths
 * outside the place roots are opened in one ordinary open, links included.
 */
#include "common/boardfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/panel_root.h"
#include "common/savefile.h"

namespace {
// The places whose contents are not ours to trust: the data disk, the USB media, the NFS share
// and the log folders (the log history is what a reader takes away on a medium, and the board
// keeps it where a medium's folder can be named). A link in place of a folder there could send
// a write or a removal anywhere.
const char* const kPlaceRoots[] = {kDataDiskRoot, "/mnt/usb", "/var/nfs", "/var/log2"};

// A descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0)
            close(fd);
    }
    // Two owners would close the same number twice, and by the second close it could belong to
    // another open file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // Hands the descriptor to the caller, who must close it; the destructor then finds -1 and does
    // nothing.
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// The folder and the name in it; false when the name names no entry ("", ".", "..").
bool split_path(const std::string& path, std::string* dir, std::string* name)
{
    // "/mnt/usb/a/" gives "/mnt/usb" and "a", "/a" gives "/" and "a", and a bare "a" gives "." and
    // "a". For "/" the name comes out empty, so the root folder is refused.
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const size_t slash = p.rfind('/');
    *name = slash == std::string::npos ? p : p.substr(slash + 1);
    *dir = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
    return !name->empty() && *name != "." && *name != "..";
}

// Opens the folder holding path's last name: its descriptor and the name, or -1 with errno set.
int open_parent(const std::string& path, std::string* name)
{
    std::string dir;
    if (!split_path(path, &dir, name)) {
        errno = EINVAL;
        return -1;
    }
    return board_open_folder(dir);
}

// Removes what lies in the open folder (and closes it), never following a link: 0 when all went.
int empty_folder(int dirfd)
{
    // From here the stream owns dirfd, and closedir closes it; only when fdopendir fails is it
    // closed by hand.
    DIR* d = fdopendir(dirfd);
    if (!d) {
        const int err = errno;
        close(dirfd);
        return err;
    }
    int result = 0;
    while (dirent* e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        // The look does not follow links, so a link to a folder is not S_ISDIR and goes to the
        // plain unlink below.
        struct stat st;
        if (fstatat(dirfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(dirfd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // Each level of folders holds one descriptor open during the recursion. The first
            // error is the one kept: if a file inside gives EACCES, the ENOTEMPTY that follows
            // from removing its folder does not replace it.
            int err = sub >= 0 ? empty_folder(sub) : errno;
            if (unlinkat(dirfd, e->d_name, AT_REMOVEDIR) != 0 && err == 0)
                err = errno;
            if (err && !result)
                result = err;
        } else if (unlinkat(dirfd, e->d_name, 0) != 0 && !result) {
            result = errno;
        }
    }
    closedir(d);
    return result;
}
}  // namespace

bool board_place_root(const std::string& path, std::string* root)
{
    const std::string base = panel_root_from_env();
    for (const char* m : kPlaceRoots) {
        const std::string r = base + m;
        // The character after the root must end the path or be a slash, so "/mnt/usb/a" is below
        // "/mnt/usb" but "/mnt/usb2" is not.
        if (path.compare(0, r.size(), r) == 0 && (path.size() == r.size() || path[r.size()] == '/')) {
            if (root)
                *root = r;
            return true;
        }
    }
    return false;
}

int board_open_folder(const std::string& dir)
{
    const int how = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    std::string root;
    if (!board_place_root(dir, &root))
        return open(dir.c_str(), how);
    // O_NOFOLLOW is left out for the root itself; it applies to the folders below it.
    int fd = open(root.c_str(), how);
    // With root "/mnt/usb" and dir "/mnt/usb/a/b", at goes 8, 10, 12 and the parts are "a" and
    // "b". Doubled or trailing slashes give empty parts, which are skipped.
    for (size_t at = root.size(); fd >= 0 && at < dir.size();) {
        const size_t from = at + 1;
        at = dir.find('/', from);
        if (at == std::string::npos)
            at = dir.size();
        const std::string part = dir.substr(from, at - from);
        if (part.empty() || part == ".")
            continue;
        const int next = part == ".." ? (errno = EINVAL, -1) : openat(fd, part.c_str(), how | O_NOFOLLOW);
        // Saved at once, since the fstatat and the close below can both overwrite errno.
        int err = errno;
        struct stat st;
        // A link opened as a folder fails as not a folder; it is told as the link it is.
        if (next < 0 && err == ENOTDIR && fstatat(fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode))
            err = ELOOP;
        // The parent is closed only after the link check, which still needs it. If next is -1 the
        // loop ends and that -1 is returned.
        close(fd);
        fd = next;
        errno = err;
    }
    return fd;
}

int board_open_read(const std::string& path)
{
    std::string name;
    Fd dir(open_parent(path, &name));
    if (dir.fd < 0)
        return -1;
    Fd fd(openat(dir.fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.fd < 0)
        return -1;
    // The type is taken from the open descriptor, not from the name, so it describes the very file
    // that will be read even if the name is replaced meanwhile.
    struct stat st;
    if (fstat(fd.fd, &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int fl = fcntl(fd.fd, F_GETFL);
    if (fl >= 0)
        fcntl(fd.fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd.release();
}

// Takes over fd in every case: the stream closes it later, or it is closed here when no stream can
// be made.
FILE* board_fdopen(int fd, const char* mode)
{
    if (fd < 0)
        return nullptr;
    FILE* f = fdopen(fd, mode);
    if (!f) {
        const int err = errno;
        close(fd);
        errno = err;
    }
    return f;
}

FILE* board_fopen_read(const std::string& path) { return board_fdopen(board_open_read(path), "r"); }

int board_read_file(const std::string& path, std::string* out, size_t max)
{
    out->clear();
    Fd fd(board_open_read(path));
    if (fd.fd < 0)
        return errno;
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fd.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        // Tested before the append, so out never grows past max; a file of exactly max bytes still
        // passes. On an error out keeps what was read until then.
        if (out->size() + size_t(n) > max)
            return EFBIG;
        out->append(buf, size_t(n));
    }
}

int board_open_write(const std::string& path, mode_t mode)
{
    std::string name;
    Fd dir(open_parent(path, &name));
    if (dir.fd < 0)
        return -1;
    // O_TRUNC is left out so that a refused target is not altered. With O_NONBLOCK a FIFO that has
    // no reader fails at once instead of waiting for one.
    Fd fd(openat(dir.fd, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
    if (fd.fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd.fd, &st) != 0)
        return -1;
    // Truncated only once it is known to be a plain file of its own.
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    if (ftruncate(fd.fd, 0) != 0)
        return -1;
    const int fl = fcntl(fd.fd, F_GETFL);
    if (fl >= 0)
        fcntl(fd.fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd.release();
}

FILE* board_fopen_write(const std::string& path) { return board_fdopen(board_open_write(path), "w"); }

int board_copy_file(const std::string& from, const std::string& to, int saveFlags)
{
    // The source is opened before the SaveFile is made, so a missing or refused source ends the
    // copy before the target is involved.
    Fd in(board_open_read(from));
    if (in.fd < 0)
        return errno;
    SaveFile out(to, saveFlags);
    if (!out.ok())
        return out.error();
    char buf[65536];
    for (;;) {
        const ssize_t n = read(in.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            // A read that fails midway must not end in commit(), which would put a partial copy in
            // the target's place.
            out.abandon();
            return err;
        }
        if (n == 0)
            break;
        if (!out.write(buf, size_t(n)))
            return out.error();
    }
    out.commit();
    return out.error();
}

DIR* board_opendir(const std::string& path)
{
    const int fd = board_open_folder(path);
    if (fd < 0)
        return nullptr;
    DIR* d = fdopendir(fd);
    if (!d) {
        const int err = errno;
        close(fd);
        errno = err;
    }
    return d;
}

namespace {
// Opens the folder holding path's name into dir and looks at the name without following it:
// 0 with name and st filled, or an errno (ENOENT when nothing is there).
int look_up(const std::string& path, Fd* dir, std::string* name, struct stat* st)
{
    dir->fd = open_parent(path, name);
    if (dir->fd < 0)
        return errno;
    return fstatat(dir->fd, name->c_str(), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

// Lets the removals count a name that is already gone as success, also when it vanishes between
// the look and the unlink. A missing parent folder gives ENOENT too and is treated alike.
int missing_is_done(int err) { return err == ENOENT ? 0 : err; }
}  // namespace

int board_clear_folder(const std::string& path)
{
    Fd dir;
    std::string name;
    struct stat st;
    if (const int err = look_up(path, &dir, &name, &st))
        return missing_is_done(err);
    // Tested before the folder check, since a link is not S_ISDIR either and would be reported as
    // ENOTDIR.
    if (S_ISLNK(st.st_mode))
        return ELOOP;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // O_NOFOLLOW is needed again here, as the name could have become a link since look_up.
    const int fd = openat(dir.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd < 0 ? errno : empty_folder(fd);
}

int board_remove_tree(const std::string& path)
{
    Fd dir;
    std::string name;
    struct stat st;
    if (const int err = look_up(path, &dir, &name, &st))
        return missing_is_done(err);
    if (!S_ISDIR(st.st_mode))
        return unlinkat(dir.fd, name.c_str(), 0) == 0 ? 0 : missing_is_done(errno);
    const int fd = openat(dir.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int err = fd >= 0 ? empty_folder(fd) : errno;
    // Removing the folder itself decides the result. If that fails, the error met while emptying
    // it is returned first, as it is the cause of the ENOTEMPTY.
    if (unlinkat(dir.fd, name.c_str(), AT_REMOVEDIR) != 0)
        return errno == ENOENT ? 0 : (err ? err : errno);
    return 0;
}

int board_remove(const std::string& path)
{
    Fd dir;
    std::string name;
    struct stat st;
    if (const int err = look_up(path, &dir, &name, &st))
        return missing_is_done(err);
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return unlinkat(dir.fd, name.c_str(), 0) == 0 ? 0 : missing_is_done(errno);
}

int board_rmdir(const std::string& path)
{
    Fd dir;
    std::string name;
    struct stat st;
    if (const int err = look_up(path, &dir, &name, &st))
        return missing_is_done(err);
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // The folder is not emptied first, so one with contents is refused by the system and its errno
    // is returned.
    return unlinkat(dir.fd, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : missing_is_done(errno);
}

int board_rename(const std::string& from, const std::string& to)
{
    std::string fromName, toName;
    Fd a(open_parent(from, &fromName));
    if (a.fd < 0)
        return errno;
    Fd b(open_parent(to, &toName));
    if (b.fd < 0)
        return errno;
    // An existing file at the new name is replaced in one step. Both folders must be on the same
    // file system, otherwise the call gives EXDEV.
    return renameat(a.fd, fromName.c_str(), b.fd, toName.c_str()) == 0 ? 0 : errno;
}

int board_mkdir(const std::string& path, mode_t mode)
{
    std::string name;
    Fd dir(open_parent(path, &name));
    if (dir.fd < 0)
        return errno;
    // Making the folder is tried first and an existing one looked at only after EEXIST, so there
    // is no gap between a check and the making. A link to a folder does not count as a folder here
    // and stays EEXIST.
    if (mkdirat(dir.fd, name.c_str(), mode) == 0)
        return 0;
    const int err = errno;
    struct stat st;
    if (err == EEXIST && fstatat(dir.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
        return 0;
    return err;
}

int board_lstat(const std::string& path, struct stat* st)
{
    Fd dir;
    std::string name;
    return look_up(path, &dir, &name, st);
}
