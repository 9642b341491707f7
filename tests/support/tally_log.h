#pragma once
// Every tally the daemon's lines bring kw4 (path and value), in order, from the moment a
// TallyLog is made until it goes: its receiver stands first in the dispatcher's chain, ahead
// of every receiver that could consume a tally, and leaves the chain as it found it. Each entry
// carries the moment it came, so a wait that looks at them late still tells when.
#include <chrono>
#include <string>
#include <vector>

#include "base/message.h"

class TallyLog {
public:
    struct Entry {
        std::string path, value;
        std::chrono::steady_clock::time_point at;
    };
    TallyLog()
    {
        DispatchReceiver was[DISPATCH_RECEIVERS_MAX];
        saved_ = Dispatch_Receivers(was, DISPATCH_RECEIVERS_MAX);
        for (int i = 0; i < saved_; ++i)
            was_[i] = was[i];
        Dispatch_ClearReceivers();
        Dispatch_AddReceiver({"tally log", DISPATCH_TALLY_FIRST, &TallyLog::record, 0});
        for (int i = 0; i < saved_ && i + 1 < DISPATCH_RECEIVERS_MAX; ++i)
            Dispatch_AddReceiver(was_[i]);
    }
    ~TallyLog()
    {
        Dispatch_ClearReceivers();
        for (int i = 0; i < saved_; ++i)
            Dispatch_AddReceiver(was_[i]);
        entries().clear();
    }
    TallyLog(const TallyLog&) = delete;
    TallyLog& operator=(const TallyLog&) = delete;

    static std::vector<Entry>& entries()
    {
        static std::vector<Entry> e;
        return e;
    }

private:
    static int record(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
    {
        if (type == MSG_TALLY && ax)
            entries().push_back({(const char*)ax, bx ? (const char*)bx : "", std::chrono::steady_clock::now()});
        return 0;
    }
    DispatchReceiver was_[DISPATCH_RECEIVERS_MAX];
    int saved_ = 0;
};
