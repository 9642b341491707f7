#pragma once
// Runs a read that a FIFO planted for its file could hold in a blocking open or read: the call
// runs in a thread of its own, and one still held after the bound is let go by opening and
// closing the FIFO's other end (the read then sees an empty file), so that a test of a reader
// that blocks fails instead of hanging.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

// true when call returned by itself; false when the FIFO at fifoPath had to let it go.
inline bool ReturnsWithoutBlocking(const std::string& fifoPath, const std::function<void()>& call,
                                   int boundSeconds = 10)
{
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    std::thread t([&] {
        call();
        done.set_value();
    });
    const bool returned = ended.wait_for(std::chrono::seconds(boundSeconds)) == std::future_status::ready;
    while (ended.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int fd = open(fifoPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            close(fd);
    }
    t.join();
    return returned;
}
