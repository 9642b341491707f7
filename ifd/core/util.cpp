/*
 * Allocates, copies text, opens sockets and keeps select() sets for the rest of the daemon.
 * Counted allocations and pool memory both go through one waiting allocator, but only the counted
 * ones move the two global counters, so each block must go back through its own release call.
 * Outgoing connections run from name resolution to socket set-up to connect, and a non-blocking
 * one is finished by a later result query. The connection calls return 0 for failure, which works
 * only if descriptors 0 to 2 are taken before the first socket is opened.
 */
#include "core/util.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/boardfs.h"
#include "core/log.h"

int32_t gIfd_alloc_count = 0;
uint64_t gIfd_alloc_made = 0;

// Out of memory is waited out rather than reported: callers never test the result. The banner
// is only formatted once an allocation has failed.
static void* alloc_wait(size_t bytes, bool zero, const char* fmt, unsigned a, unsigned b)
{
    // bytes must not be 0: malloc(0) may return null even with memory to spare, and this loop
    // would then never end. Each public allocator returns before calling here with 0.
    for (;;) {
        void* p = zero ? calloc(1, bytes) : malloc(bytes);
        if (p)
            return p;
        char banner[112];
        // Formats with a single %u simply leave b unused. The sizes were narrowed to unsigned for
        // printing, so only the banner, not the request, loses the high bits.
        snprintf(banner, sizeof banner, fmt, a, b);
        printf("\a\n");
        printf("##########################################################\n");
        printf("##########################################################\n");
        printf("%s\n", banner);
        printf("##########################################################\n");
        printf("##########################################################\n");
        fflush(stdout);
        ifd_wait_msec(100);
    }
}

void* ifd_malloc(size_t size)
{
    if (size == 0)
        return nullptr;
    void* p = alloc_wait(size, true, "## ifd_malloc : malloc error size [%u]. ##", (unsigned)size, 0);
    ++gIfd_alloc_count;
    ++gIfd_alloc_made;
    return p;
}

void* ifd_malloc_raw(size_t size)
{
    if (size == 0)
        return nullptr;
    void* p = alloc_wait(size, false, "## ifd_malloc : malloc error size [%u]. ##", (unsigned)size, 0);
    ++gIfd_alloc_count;
    ++gIfd_alloc_made;
    return p;
}

void* ifd_pool_alloc(size_t size)
{
    if (size == 0)
        return nullptr;
    // The counters stay still here, so a block from this call must be released with ifd_pool_free;
    // ifd_free would lower gIfd_alloc_count without a matching rise.
    return alloc_wait(size, false, "## ifd_malloc : malloc error size [%u]. ##", (unsigned)size, 0);
}

void ifd_pool_free(void* p) { free(p); }

void* ifd_calloc(size_t nmemb, size_t size)
{
    size_t bytes;
    if (size == 0 || nmemb == 0 || __builtin_mul_overflow(nmemb, size, &bytes))
        return nullptr;  // an overflowing product could never be satisfied: waiting would hang
    void* p = alloc_wait(bytes, true, "## ifd_calloc : malloc error nmemb [%u] size [%u]. ##",
                         (unsigned)nmemb, (unsigned)size);
    ++gIfd_alloc_count;
    ++gIfd_alloc_made;
    return p;
}

void ifd_free(void* p)
{
    if (!p)
        return;
    free(p);
    // Only the live count falls. gIfd_alloc_made keeps rising, so the two differ by the number of
    // blocks already freed.
    --gIfd_alloc_count;
}

int ifd_get_memalloccnt() { return gIfd_alloc_count; }
uint64_t ifd_get_memalloc_made() { return gIfd_alloc_made; }

void ifd_print_memalloccnt()
{
    printf("[%d]ifd_print_memalloccnt : gIfd_alloc_count = %ld\n", (int)getpid(),
           (long)gIfd_alloc_count);
}

void ifd_wait_msec(int msec)
{
    if (msec <= 0)
        return;
    struct timeval tv;
    tv.tv_sec = msec / 1000;
    // Split because tv_usec has to stay below one million: 1500 ms becomes 1 s and 500000 us. The
    // result of select() is not looked at, so a caught signal ends the wait early.
    tv.tv_usec = (msec % 1000) * 1000;
    select(0, nullptr, nullptr, nullptr, &tv);
}

long long ifd_monotonic_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The cast comes before the multiplication so that the product is formed in 64 bits even where
    // time_t is narrower.
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

char* ifd_list_name(char* out, size_t size, const char* name, size_t n, int module, const char* who)
{
    if (!out || size == 0)
        return out;
    // A null name becomes the empty text, and strnlen keeps the read within n bytes, so a
    // fixed-width field without a NUL is acceptable. Cutting to size - 1 is not logged; only
    // replaced characters are.
    n = name ? strnlen(name, n) : 0;
    if (n >= size)
        n = size - 1;
    bool changed = false;
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, because with a signed char the bytes from 0x80 up would be negative, pass the
        // c < 0x20 test and turn into "?". As it stands "A,B" gives "A?B" and UTF-8 bytes pass
        // unchanged.
        const unsigned char c = (unsigned char)name[i];
        const bool bad = c == ',' || c < 0x20 || c == 0x7F;
        out[i] = bad ? '?' : (char)c;
        changed = changed || bad;
    }
    out[n] = '\0';
    if (changed)
        Log_Output(3, module, "%s: a name with a list separator or a control character is sent as [%s].", who, out);
    return out;
}

char* ifd_strncpy(char* dst, const char* src, size_t size)
{
    if (!dst || size == 0)
        return dst;
    size_t n = strnlen(src, size);
    // n equal to size means no NUL was found within size bytes, so the text is cut. With size 4,
    // "abcd" is stored as "abc", while "abc" takes the other branch and is copied together with
    // its NUL.
    if (n >= size) {
        memcpy(dst, src, size - 1);
        dst[size - 1] = '\0';
    } else {
        memcpy(dst, src, n + 1);
    }
    return dst;
}

void ifd_copy_text(char* dst, const char* src, int size)
{
    if (dst && size > 0)
        ifd_strncpy(dst, src ? src : "", (size_t)size);
}

char* ifd_strncat(char* dst, const char* src, size_t size)
{
    if (!dst || size == 0)
        return dst;
    // Ending dst first bounds the strlen below, so have is at most size - 1 and room cannot wrap
    // below zero. With size 8 and "hello" in dst, room is 2.
    dst[size - 1] = '\0';
    size_t have = strlen(dst);
    size_t add = strlen(src);
    size_t room = size - have - 1;
    if (add > room)
        add = room;
    memcpy(dst + have, src, add);
    dst[have + add] = '\0';
    return dst;
}

int ifd_fclose(FILE* fp)
{
    if (!fp) {
        printf("[%d] ifd_fclose: ERROR, filep is NULL.\n", (int)getpid());
        return -1;
    }
    fclose(fp);
    return 0;
}

int ifd_close(int fd)
{
    if (fd == 0) {
        printf("[%d] ifd_close: ERROR, fd is NULL.\n", (int)getpid());
        return -1;
    }
    close(fd);
    return 0;
}

int is_fileexist(const char* path)
{
    if (!path)
        return 0;
    // Opened as a reader would, but never held by a FIFO in the marker's place.
    const int fd = board_open_read(path);
    if (fd < 0)
        return 0;
    close(fd);
    return 1;
}

// addr is in host order here, whereas open_stream_socket takes the network order that
// ifd_resolve_ipv4 delivers. Failure is -1, not the 0 of the connecting calls.
int create_inet_listen_socket(uint32_t addr, int port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int on = 1;
    // Lets a restarted daemon bind the port while connections of the previous run are still in
    // TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    struct sockaddr_in sa;
    memset(&sa, 0, sizeof sa);
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(addr);
    sa.sin_port = htons((uint16_t)port);
    if (bind(fd, (struct sockaddr*)&sa, sizeof sa) < 0 || listen(fd, 1024) < 0) {
        close(fd);
        return -1;
    }
    printf("OK to listen on inet_socket = %d\n", fd);
    return fd;
}

void ifd_resolver_bound()
{
    // Has to come first: res_init loads the system's resolver settings and would overwrite the two
    // limits set below.
    res_init();
    _res.retrans = 1;
    _res.retry = 1;
}

int ifd_resolve_ipv4(const char* host, uint32_t* out)
{
    struct in_addr a;
    if (inet_pton(AF_INET, host, &a) == 1) {
        *out = a.s_addr;
        return 0;
    }
    // Host names pass through here too, since inet_pton accepts only dotted text. The message is
    // therefore no final failure; getaddrinfo still gets its turn.
    printf("create_inet_connection: inet_pton(%s), FAILED, errno = [%d].\n", host, errno);
    struct addrinfo hints;
    memset(&hints, 0, sizeof hints);
    // Restricting the look-up to IPv4 is what makes the sockaddr_in cast of the first result
    // valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* res = nullptr;
    int rc = getaddrinfo(host, nullptr, &hints, &res);
    if (rc != 0 || !res) {
        // getaddrinfo returns its own codes and leaves the cause in errno only for EAI_SYSTEM, so
        // the printed number is an EAI code in the other cases.
        printf("create_inet_connection: gethostbyname(%s), FAILED, errno = [%d].\n", host,
                   rc == EAI_SYSTEM ? errno : rc);
        if (res)
            freeaddrinfo(res);
        return -1;
    }
    *out = ((struct sockaddr_in*)res->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(res);
    return 0;
}

// Makes the socket and fills sa for the caller's connect; nothing is connected yet. addr is in
// network order and is stored as it is, and 0 reports failure.
static int open_stream_socket(struct sockaddr_in* sa, uint32_t addr, int port, int nbio)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nbio ? SOCK_NONBLOCK : 0), 0);
    // A socket numbered 0 could not be told from "no descriptor", so it is closed and counted as a
    // failure.
    if (fd <= 0) {
        if (fd == 0)
            close(fd);
        return 0;
    }
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    memset(sa, 0, sizeof *sa);
    sa->sin_family = AF_INET;
    sa->sin_addr.s_addr = addr;
    sa->sin_port = htons((uint16_t)port);
    return fd;
}

int create_inet_connection(const char* host, int port)
{
    struct sockaddr_in sa;
    uint32_t addr;
    if (ifd_resolve_ipv4(host, &addr) != 0)
        return 0;
    int fd = open_stream_socket(&sa, addr, port, 0);
    if (fd == 0)
        return 0;
    // The socket is blocking, so the caller is held here until the peer answers or the system
    // gives up.
    if (connect(fd, (struct sockaddr*)&sa, sizeof sa) < 0) {
        printf("Failed to connect server\n");
        close(fd);
        return 0;
    }
    printf("OK to connect inet_socket = %d\n", fd);
    return fd;
}

// *out is cleared before anything can fail, so it holds a descriptor only for results 1 and 2.
// From then on the caller owns that socket and must close it.
int ifd_connect_start(const char* host, int port, int* out)
{
    struct sockaddr_in sa;
    *out = 0;
    uint32_t addr;
    if (ifd_resolve_ipv4(host, &addr) != 0)
        return -1;
    int fd = open_stream_socket(&sa, addr, port, 1);
    if (fd == 0)
        return 0;
    if (connect(fd, (struct sockaddr*)&sa, sizeof sa) == 0) {
        printf("OK to connect inet_socket = %d\n", fd);
        *out = fd;
        return 1;
    }
    // The normal answer of a non-blocking connect: the handshake goes on in the background and its
    // outcome is fetched later with ifd_connect_result.
    if (errno == EINPROGRESS) {
        *out = fd;
        return 2;
    }
    printf("Failed to connect server\n");
    close(fd);
    return 0;
}

// Ask once per connect: reading SO_ERROR also clears it, so a second call after a failure could
// report 0. The socket stays open on an error, and closing it is left to the caller.
int ifd_connect_result(int fd)
{
    int err = 0;
    socklen_t len = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0)
        return errno ? errno : -1;
    if (err == 0)
        printf("OK to connect inet_socket = %d\n", fd);
    else
        printf("Failed to connect server\n");
    return err;
}

int accept_inet_connection(int* out, int listen_fd)
{
    if (listen_fd < 0 || !out)
        return -1;
    int fd = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return -1;
    // Checked only after accepting: a connection left in the queue would keep the listener
    // readable and wake select() again and again. Any non-zero *out counts as occupied, -1
    // included, so a free slot must hold 0.
    if (*out != 0) {
        close(fd);
        printf("cannot establish connection anymore on inet_socket\n");
        return 0;
    }
    *out = fd;
    printf("accept request on inet_socket = %d\n", fd);
    printf("inet_listen_fd = %d is still available.\n", listen_fd);
    return fd;
}

int remove_socket(int* fd, fd_set* set)
{
    if (!fd || *fd < 0)
        return -1;
    if (*fd == 0)
        return 0;
    // FD_CLR on a descriptor of FD_SETSIZE or more would write outside the set. The highest
    // descriptor kept by the caller is not adjusted here; fd_set_max_set does that.
    if (set && *fd < FD_SETSIZE)
        FD_CLR(*fd, set);
    close(*fd);
    *fd = 0;
    return 0;
}

int fd_set_max_set(int op, int fd, int* maxfd, fd_set* set)
{
    if (fd < 0)
        return 0;
    if (fd >= FD_SETSIZE)
        return -1;  // select() cannot watch it; the caller closes the socket
    if (op == 0) {
        FD_SET(fd, set);
        if (fd > *maxfd)
            *maxfd = fd;
        return 0;
    }
    FD_CLR(fd, set);
    if (fd != *maxfd)
        return 0;
    printf("maxfd == %d\n", *maxfd);
    printf("current value of maxfd == %d\n", fd);
    int m = fd - 1;
    // Walks down to the next watched descriptor: with 5, 7 and 9 in the set, removing 9 tries 8
    // and stops at 7. The walk ends at 0 without testing that bit, so an emptied set normally
    // leaves *maxfd at 0.
    while (m > 0 && !FD_ISSET(m, set))
        --m;
    printf("found: new maxfd is [%d].\n", m);
    printf("cf.  : old maxfd is [%d].\n", *maxfd);
    *maxfd = m;
    return 0;
}

int search_available_fd(const int* table, int n)
{
    if (!table || table[0] < 0)
        return -1;
    for (int i = 0; i < n; ++i)
        if (table[i] == 0)
            return i;
    return -1;
}

int fd_set_nbio(int fd, int flag)
{
    int on = flag ? 1 : 0;
    return ioctl(fd, FIONBIO, &on);
}

void ifd_guard_std_fds()
{
    // /dev/null is the host's null device, not a board path: it is not mapped.
    for (;;) {
        int fd = open("/dev/null", O_RDWR);
        if (fd < 0)
            return;
        // open returns the lowest free number, so each pass fills one gap among 0 to 2 and keeps
        // it open. The first number above 2 proves that no gap is left, and that spare descriptor
        // is closed.
        if (fd > 2) {
            close(fd);
            return;
        }
    }
}

void ifd_clear_written(void* p, size_t n)
{
    const uintptr_t kPage = 4096;
    uint8_t* b = (uint8_t*)p;
    uint8_t* end = b + n;
    while (b < end) {
        // to the next page boundary, so a clean page is only ever read
        uint8_t* stop = (uint8_t*)(((uintptr_t)b + kPage) & ~(kPage - 1));
        if (stop > end)
            stop = end;
        size_t len = (size_t)(stop - b);
        // If the first byte is 0 and each byte equals the one after it, the whole stretch is 0.
        // This finds a written byte without a second buffer, and a stretch of one byte compares
        // nothing beyond b[0].
        if (b[0] != 0 || memcmp(b, b + 1, len - 1) != 0)
            memset(b, 0, len);
        b = stop;
    }
}
