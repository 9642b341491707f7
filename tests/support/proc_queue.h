#pragma once
// The messages the daemon queued for the processors or the panel, counts stripped, the queue
// emptied.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sendq.h"

// The messages of one send queue, counts stripped.
inline std::vector<std::vector<uint8_t>> QueuedMessages(const SendQueue& q)
{
    std::vector<std::vector<uint8_t>> out;
    for (SendQueueNode* n = q.head; n; n = n->next) {
        const uint8_t* d = (const uint8_t*)n->data;
        for (int pos = 0; pos + 2 <= n->length;) {
            int c = d[pos] << 8 | d[pos + 1];
            out.emplace_back(d + pos + 2, d + pos + 2 + c);
            pos += 2 + c;
        }
    }
    return out;
}

inline std::vector<std::vector<uint8_t>> TakeProcMessages()
{
    std::vector<std::vector<uint8_t>> out = QueuedMessages(Procsendqueue);
    remove_all_proc_sendqueue();
    return out;
}

// The same for the panel's queue.
inline std::vector<std::vector<uint8_t>> TakePanelMessages()
{
    std::vector<std::vector<uint8_t>> out = QueuedMessages(Panelsendqueue);
    remove_all_panel_sendqueue();
    return out;
}

// The lines of a client queue's node, as they were queued: a node of several shared lines holds
// a run of them, each ending in LF.
inline std::vector<std::string> NodeLines(const SendQueueNode* n)
{
    std::vector<std::string> out;
    if (n->lines <= 1) {
        out.emplace_back(n->data, (size_t)n->length);
        return out;
    }
    size_t from = 0;
    const std::string all(n->data, (size_t)n->length);
    while (from < all.size()) {
        size_t nl = all.find('\n', from);
        size_t end = nl == std::string::npos || (int)out.size() == n->lines - 1 ? all.size() : nl + 1;
        out.push_back(all.substr(from, end - from));
        from = end;
    }
    return out;
}

// Every line queued for text client cid, in order.
inline std::vector<std::string> ClientLines(int cid)
{
    std::vector<std::string> out;
    for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
        for (std::string& l : NodeLines(n))
            out.push_back(std::move(l));
    return out;
}

// Every line queued for text client cid, then its queue emptied.
inline std::vector<std::string> TakeClientLines(int cid)
{
    std::vector<std::string> out = ClientLines(cid);
    remove_all_client_sendqueue(cid);
    return out;
}
