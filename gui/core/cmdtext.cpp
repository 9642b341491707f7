// Placeholder until the command text helpers land.
#include "core/cmdtext.h"

#include "core/message.h"

int Hash(const char* path)
{
    int h = 0;
    for (const unsigned char* p = (const unsigned char*)path; p && *p; ++p)
        h += *p;
    return h;
}

int SendDummyTally(const char* path, const char* value)
{
    SendMessage(MSG_TALLY, (MsgArg)path, (MsgArg)value, Hash(path), 0);
    return 0;
}
