#pragma once
// A local socket pair standing in for one peer connection of a target: the target writes the
// peer's bytes into one end and the program's own receive function reads the other, so the
// bytes take the real receive path (slot, framing, dispatch). No network; made once a process.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

struct FuzzLink {
    int peer = -1;  // the end the target writes
    int own = -1;   // the end the program reads

    FuzzLink()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0)
            abort();
        peer = sv[0];
        own = sv[1];
        fcntl(own, F_SETFL, fcntl(own, F_GETFL) | O_NONBLOCK);
        // Room for the largest input at once, so a write never waits for the reader.
        int size = 1 << 20;
        setsockopt(peer, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        setsockopt(own, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    ~FuzzLink()
    {
        close(peer);
        close(own);
    }

    // Writes the bytes as the peer; false when they did not all fit.
    bool send(const uint8_t* p, size_t n)
    {
        while (n > 0) {
            ssize_t w = write(peer, p, n);
            if (w <= 0)
                return false;
            p += w;
            n -= (size_t)w;
        }
        return true;
    }
    // Bytes written and not read yet.
    int pending() const
    {
        int n = 0;
        return ioctl(own, FIONREAD, &n) == 0 ? n : 0;
    }
    // Calls the receive function until the program has read everything (bounded: a reader
    // that takes nothing, or reports the link closed, ends it). Returns the last result.
    template <class Recv>
    int drain(Recv recv)
    {
        int r = 0;
        for (int calls = 0; calls < 64 && pending() > 0; ++calls) {
            int before = pending();
            r = recv(own);
            if (r != 0 || pending() == before)
                break;
        }
        // What the program left unread is not carried into the next input.
        uint8_t junk[4096];
        while (pending() > 0 && read(own, junk, sizeof junk) > 0) {
        }
        return r;
    }
};

// A panel message of the given aid around body, framed as the panel link carries it: [count BE]
// [host 0][protocol 4][count BE][aid BE][body].
inline std::vector<uint8_t> fuzz_panel_item(uint16_t aid, const uint8_t* body, size_t n)
{
    std::vector<uint8_t> m(8 + n);
    const size_t msg = 6 + n, count = 2 + n;
    m[0] = (uint8_t)(msg >> 8);
    m[1] = (uint8_t)msg;
    m[2] = 0;
    m[3] = 4;
    m[4] = (uint8_t)(count >> 8);
    m[5] = (uint8_t)count;
    m[6] = (uint8_t)(aid >> 8);
    m[7] = (uint8_t)aid;
    if (n)
        memcpy(m.data() + 8, body, n);
    return m;
}

// The next part of a target's input: [kind][length LE 16][that many bytes, cut at the end].
// False when fewer than three bytes are left.
struct FuzzPart {
    uint8_t kind;
    const uint8_t* bytes;
    size_t size;
};
inline bool fuzz_next_part(const uint8_t* data, size_t size, size_t* pos, FuzzPart* part)
{
    if (*pos + 3 > size)
        return false;
    part->kind = data[*pos];
    size_t n = data[*pos + 1] | (size_t)data[*pos + 2] << 8;
    *pos += 3;
    if (n > size - *pos)
        n = size - *pos;
    part->bytes = data + *pos;
    part->size = n;
    *pos += n;
    return true;
}
