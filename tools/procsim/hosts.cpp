#include "hosts.h"

const char* LinkName(LinkId link)
{
    return link == LinkId::Panel ? "panel" : "proc";
}

HostKind KindOfHost(uint8_t host)
{
    switch (host) {
    case 0:
        return HostKind::Panel;
    case 1:
    case 2:
    case 128:
        return HostKind::Switcher;
    case 3:
    case 4:
    case 5:
    case 6:
    case 129:
    case 130:
        return HostKind::Effects;
    default:
        return HostKind::Unknown;
    }
}

bool SplitByHost(const Bytes& msg, const std::function<void(const uint8_t*, size_t)>& fn, std::string& why)
{
    size_t pos = 0;
    while (pos < msg.size()) {
        size_t left = msg.size() - pos;
        const uint8_t* p = msg.data() + pos;
        HostKind kind = KindOfHost(p[0]);
        if (kind == HostKind::Unknown) {
            why = "unknown host " + std::to_string(p[0]);
            return false;
        }
        size_t head = kind == HostKind::Panel ? 4 : 3;
        if (left < head) {
            why = "short host message of " + std::to_string(left) + " bytes";
            return false;
        }
        size_t count = kind == HostKind::Panel ? (static_cast<size_t>(p[2]) << 8 | p[3]) : p[2];
        if (count == 0) {
            why = "host " + std::to_string(p[0]) + " message with count 0";
            return false;
        }
        if (head + count > left) {
            why = "host " + std::to_string(p[0]) + " count " + std::to_string(count) + " beyond the item";
            return false;
        }
        fn(p, head + count);
        pos += head + count;
    }
    return true;
}

void OnHostMessage(LinkId, HostKind, const uint8_t*, size_t, ItemSink&)
{
    // The first stage only records what arrives (see ProcSim::onItem).
}
