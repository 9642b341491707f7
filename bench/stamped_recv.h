#pragma once
// A read that tells when its bytes reached the socket: the kernel's stamp of the last segment
// read (the socket needs SO_TIMESTAMPNS), so that a reader's own lateness is not taken for a
// wait of the sender's. Used by the soak and the fan-out bench's overload run.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// Sets SO_TIMESTAMPNS on fd.
void stamp_arrivals(int fd);
// recv(fd, buf, n, MSG_DONTWAIT); *agoNs is how long before the return the bytes arrived (0
// without a stamp).
ssize_t recv_stamped(int fd, void* buf, size_t n, int64_t* agoNs);
