#pragma once
// Memory, string, file and socket wrappers of the daemon. They fix three conventions the rest of
// the daemon relies on: heap blocks come back zero-filled and never null for a non-zero size;
// bounded string copies always terminate; descriptor value 0 means "no descriptor".
#include <sys/select.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Blocks taken by ifd_malloc/ifd_calloc and not yet given back through ifd_free.
extern int32_t gIfd_alloc_count;
// Blocks handed out since the start (the same blocks, none taken back): what a stretch of work
// allocates, when the count above ends where it began.
extern uint64_t gIfd_alloc_made;

// Zero-filled block of size bytes; null for 0. Waits (100 ms steps) while memory is short.
void* ifd_malloc(size_t size);
// As ifd_malloc for nmemb * size bytes; null when size is 0 (or the product overflows).
void* ifd_calloc(size_t nmemb, size_t size);
// As ifd_malloc without the zero fill, for blocks the caller writes in full at once.
void* ifd_malloc_raw(size_t size);
// Frees a block of ifd_malloc/ifd_calloc; nothing for null.
void ifd_free(void* p);
// Memory of a pool that hands out blocks of its own (counted by the pool as it gives them out):
// waits as ifd_malloc_raw, but neither it nor its release changes the block count.
void* ifd_pool_alloc(size_t size);
void ifd_pool_free(void* p);
int ifd_get_memalloccnt();
uint64_t ifd_get_memalloc_made();
void ifd_print_memalloccnt();
// Sleeps msec milliseconds (select() without descriptors).
void ifd_wait_msec(int msec);
// Milliseconds of the monotonic clock (the timers' clock, not the time of day).
long long ifd_monotonic_ms();

// Zeroes n bytes at p, writing only the pages that hold a non-zero byte: static tables that were
// never written stay untouched (no resident memory), a table cleared after use is zero all the
// same.
void ifd_clear_written(void* p, size_t n);

// Copies at most size - 1 characters and always terminates; returns dst.
char* ifd_strncpy(char* dst, const char* src, size_t size);
// A decoder's text into dst of size bytes (nothing when size is 0 or less; a null src is the
// empty text), cut to fit and always ended.
void ifd_copy_text(char* dst, const char* src, int size);
// Terminates dst at size - 1, then appends what fits within size; returns dst.
char* ifd_strncat(char* dst, const char* src, size_t size);

// A name (at most n bytes, ending at its first NUL) made fit for one field of a comma-separated
// list line into out (size bytes): a ",", which would move every later field, and control
// characters, which would break the line, become "?"; "#", "@" and other bytes stay. A changed
// name is logged at level 3 under module, with who as the caller. Returns out.
char* ifd_list_name(char* out, size_t size, const char* name, size_t n, int module, const char* who);

// Closes a stream: -1 (printed) for null, else 0.
int ifd_fclose(FILE* fp);
// Closes a descriptor: -1 (printed) for 0, the "no descriptor" value, else 0.
int ifd_close(int fd);
// 1 when the file opens for reading, else 0.
int is_fileexist(const char* path);

// Listening TCP socket (SO_REUSEADDR, backlog 1024) on addr (host order, 0 = every address);
// the socket, or -1.
int create_inet_listen_socket(uint32_t addr, int port);
// IPv4 address of a dotted text or a host name (bounded resolver, see ifd_resolver_bound);
// 0 with *out set, or -1.
int ifd_resolve_ipv4(const char* host, uint32_t* out_net_order);
// Connected TCP socket to host:port, blocking; the socket, or 0.
int create_inet_connection(const char* host, int port);
// Starts a non-blocking connect to host:port. Returns 1 with *fd connected, 2 with *fd still
// connecting (wait for it to become writable, then ifd_connect_result), 0 when the connect
// failed, -1 when the name did not resolve.
int ifd_connect_start(const char* host, int port, int* fd);
// Outcome of a started connect that became writable: 0 connected, or the socket error.
int ifd_connect_result(int fd);
// Keeps name look-ups short (one try, one second) so a dead name server cannot stall the loop.
void ifd_resolver_bound();
// Accepts on listen_fd into *out; -1 for a bad listener or null out; when *out already holds a
// descriptor the new one is closed and 0 returned; else the new socket (also stored in *out).
int accept_inet_connection(int* out, int listen_fd);
// Closes *fd, clears its bit in set and sets *fd to 0; -1 for null or negative.
int remove_socket(int* fd, fd_set* set);
// op 0: add fd to set and raise *maxfd; op 1: remove it and lower *maxfd to the next set bit.
// Negative descriptors are ignored; descriptors select() cannot hold give -1.
int fd_set_max_set(int op, int fd, int* maxfd, fd_set* set);
// Lowest index below n whose entry is 0, or -1 (also for null table or negative first entry).
int search_available_fd(const int* table, int n);
// Non-blocking mode on (flag 1) or off (0) through FIONBIO; 0 or the ioctl result.
int fd_set_nbio(int fd, int flag);

// Makes sure descriptors 0 to 2 are open (on /dev/null), so that no socket ever gets 0,
// the value that means "no descriptor".
void ifd_guard_std_fds();
