#pragma once
// procsim started on free ports with the test playing the daemon: the test accepts its
// processor link, connects to its panel port and may talk to its control port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace psfix {
using Bytes = std::vector<uint8_t>;

inline int listen_free(uint16_t* port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd, (sockaddr*)&a, sizeof a) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, (sockaddr*)&a, &len) != 0) {
        close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

inline bool readable(int fd, int ms)
{
    pollfd p = {fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

// procsim's answer, with start values on, to a read of an item that nothing holds: the read
// with the item's start value, 40 zero bytes, its count raised (the panel's 16-bit count, the
// processors' 8-bit one).
inline Bytes startAnswer(Bytes read)
{
    const size_t width = 40;
    if (read[0] == 0) {
        const size_t count = (read[2] << 8 | read[3]) + width;
        read[2] = (uint8_t)(count >> 8);
        read[3] = (uint8_t)count;
    } else {
        read[2] = (uint8_t)(read[2] + width);
    }
    read.insert(read.end(), width, 0);
    return read;
}

// A panel timeline message (aid 0x1000) of the one-byte command form.
inline Bytes timeline(int id, const Bytes& data)
{
    const size_t count = data.size() + 3;
    Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, 0x10, 0x00, (uint8_t)id};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// The panel's register status notice of an effect register (region, register).
inline Bytes effectStatus(int region, int reg, const char* name, uint8_t attr, int duration)
{
    Bytes d = {(uint8_t)region, (uint8_t)(reg >> 8), (uint8_t)reg};
    char n[8] = {};
    memcpy(n, name, strlen(name) < 8 ? strlen(name) : 8);
    d.insert(d.end(), n, n + 8);
    d.push_back(attr);
    d.push_back((uint8_t)(duration >> 8));
    d.push_back((uint8_t)duration);
    return timeline(32, d);
}

class ProcsimForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        uint16_t panelPort = 0;
        // The panel and control ports are free when picked but are let go before procsim binds
        // them: when another program takes one in between, procsim ends at once and is
        // started again on new ports. A slow start (a loaded machine, the checked build) is
        // waited for.
        bool linked = false;
        for (int attempt = 0; attempt < 3 && !linked; ++attempt) {
            if (procListen_ >= 0) close(procListen_);
            procListen_ = listen_free(&procPort_);
            int a = listen_free(&panelPort), b = listen_free(&controlPort_);
            close(a);
            close(b);
            ASSERT_GE(procListen_, 0);
            pid_ = fork();
            if (pid_ == 0) {
                int out = open(outputFile().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                dup2(out, 1);
                dup2(out, 2);
                std::string pp = std::to_string(panelPort), rp = std::to_string(procPort_),
                            cp = std::to_string(controlPort_);
                execl(PANEL_BIN_DIR "/procsim", "procsim", "--no-tick", "--panel-port", pp.c_str(),
                      "--proc-port", rp.c_str(), "--control-port", cp.c_str(), (char*)nullptr);
                _exit(121);
            }
            for (int waited = 0; waited < 30000 && !linked; waited += 100) {
                if (readable(procListen_, 100)) {
                    linked = true;
                } else if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
            }
        }
        ASSERT_TRUE(linked) << "procsim did not connect to its processor port";
        proc_ = accept(procListen_, nullptr, nullptr);
        for (int i = 0; i < 250 && panel_ < 0; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in s{};
            s.sin_family = AF_INET;
            s.sin_port = htons(panelPort);
            s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(fd, (sockaddr*)&s, sizeof s) == 0) {
                panel_ = fd;
            } else {
                close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        ASSERT_GE(panel_, 0);
    }
    void TearDown() override
    {
        for (int fd : {proc_, panel_, procListen_, control_})
            if (fd >= 0) close(fd);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Where procsim's stdout and stderr go.
    virtual std::string outputFile() const { return "/dev/null"; }

    static void send_item(int fd, const Bytes& msg)
    {
        Bytes f = {(uint8_t)(msg.size() >> 8), (uint8_t)msg.size()};
        f.insert(f.end(), msg.begin(), msg.end());
        ASSERT_EQ(send(fd, f.data(), f.size(), MSG_NOSIGNAL), (ssize_t)f.size());
    }

    // The next item procsim sends on fd (count stripped), or nothing within ms.
    static Bytes next_item(int fd, int ms = 2000)
    {
        uint8_t c[2];
        if (!readable(fd, ms) || recv(fd, c, 2, MSG_WAITALL) != 2) return {};
        Bytes m((size_t)(c[0] << 8 | c[1]));
        if (!m.empty() && recv(fd, m.data(), m.size(), MSG_WAITALL) != (ssize_t)m.size()) return {};
        return m;
    }

    // One control line and procsim's one-line answer ("" when none came within 2 s).
    std::string control(const std::string& line)
    {
        if (control_ < 0) {
            control_ = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in s{};
            s.sin_family = AF_INET;
            s.sin_port = htons(controlPort_);
            s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(control_, (sockaddr*)&s, sizeof s) != 0)
                return "";
        }
        const std::string l = line + "\n";
        if (send(control_, l.data(), l.size(), MSG_NOSIGNAL) != (ssize_t)l.size())
            return "";
        std::string got;
        char c;
        while (readable(control_, 2000) && recv(control_, &c, 1, 0) == 1 && c != '\n')
            got += c;
        return got;
    }

    pid_t pid_ = -1;
    uint16_t procPort_ = 0, controlPort_ = 0;
    int procListen_ = -1, proc_ = -1, panel_ = -1, control_ = -1;
};
}  // namespace psfix
