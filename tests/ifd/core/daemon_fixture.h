#pragma once
// A fresh daemon state inside a temporary board root, for tests that drive the socket set in
// this process: default settings, the log opened in the root, an empty socket set with the
// loopback server address, empty slots and queues, the default hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/sendq.h"
#include "support/testroot.h"

class IfdDaemonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.layOutBoard();
        inifile_set_defaults(&InitInfo);
        log_initialize();
        sockset_clear(&sock_set, "127.0.0.1");
        recvbuf_initialize();
        ifd_reset_hooks();
    }
    TestRoot root;
};

// The lines queued to text client cid, taken off its queue.
inline std::vector<std::string> TakeClientLines(int cid)
{
    std::vector<std::string> out;
    for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
        out.emplace_back(n->data, (size_t)n->length);
    remove_all_client_sendqueue(cid);
    return out;
}
