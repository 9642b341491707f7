/*
 * Reads a socket without blocking and works out from the kernel's arrival stamp, delivered beside
 * the data, how long the bytes waited.
 */
#include "stamped_recv.h"

#include <sys/socket.h>
#include <time.h>

#include <cstring>

void stamp_arrivals(int fd)
{
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &one, sizeof one);
}

ssize_t recv_stamped(int fd, void* buf, size_t n, int64_t* agoNs)
{
    char ctl[CMSG_SPACE(sizeof(timespec))];
    iovec iov{buf, n};
    msghdr mh{};
    mh.msg_iov = &iov;
    mh.msg_iovlen = 1;
    mh.msg_control = ctl;
    mh.msg_controllen = sizeof ctl;
    *agoNs = 0;
    const ssize_t r = recvmsg(fd, &mh, MSG_DONTWAIT);
    // At end of stream or on an error, such as nothing to read yet, *agoNs stays 0.
    if (r <= 0)
        return r;
    for (cmsghdr* c = CMSG_FIRSTHDR(&mh); c; c = CMSG_NXTHDR(&mh, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec ts, wall;
            memcpy(&ts, CMSG_DATA(c), sizeof ts);
            clock_gettime(CLOCK_REALTIME, &wall);
            // The stamp is wall-clock time, so a clock set back could make this negative; that
            // becomes 0.
            const int64_t ago = ((int64_t)wall.tv_sec - ts.tv_sec) * 1000000000LL + (wall.tv_nsec - ts.tv_nsec);
            *agoNs = ago > 0 ? ago : 0;
        }
    return r;
}
