#include "forms_fxupnl.h"

#include <map>

namespace {

std::map<int, Bytes>& values()
{
    static std::map<int, Bytes> v;
    return v;
}

Bytes notice(int aid, const Bytes& body)
{
    Bytes m = {0, 4, (uint8_t)((body.size() + 2) >> 8), (uint8_t)(body.size() + 2), 0, (uint8_t)aid};
    m.insert(m.end(), body.begin(), body.end());
    return m;
}

void answer(LinkId link, int key, int aid, const Bytes& prefix, ItemSink& out)
{
    auto it = values().find(key);
    if (it == values().end()) return;
    Bytes body = prefix;
    body.insert(body.end(), it->second.begin(), it->second.end());
    out.sendItem(link, notice(aid, body));
}

}  // namespace

bool FxuPnlForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (len < 6 || m[0] != 0 || m[1] != 4 || m[4] != 0) return false;
    int aid = m[5];
    if (aid == 9) {
        // The write flag rides on bit 7 of the first octet; the echo reports the address the
        // panel now has, so the flag is not part of it.
        if (len == 6) {
            answer(link, 9, 9, {}, out);
        } else if (len == 10 && (m[6] & 0x80)) {
            Bytes ip(m + 6, m + 10);
            ip[0] &= 0x7F;
            values()[9] = ip;
            out.sendItem(link, notice(9, ip));
        }
        return true;
    }
    if (aid == 8) {
        if (len < 7) return true;
        int sel = m[6] & 0x7F, key = 0x800 | sel;
        if (len == 7) {
            answer(link, key, 8, {(uint8_t)sel}, out);
        } else if ((m[6] & 0x80) && len == 11) {
            values()[key] = Bytes(m + 7, m + 11);
            out.sendItem(link, Bytes(m, m + len));
        }
        return true;
    }
    if (aid == 5) {
        // A page switch has no write flag: text is a write, the bare head a read.
        if (len == 6) {
            answer(link, 5, 5, {}, out);
        } else {
            values()[5] = Bytes(m + 6, m + len);
            out.sendItem(link, Bytes(m, m + len));
        }
        return true;
    }
    return false;
}
