#pragma once
// What the DCU port configuration page tests share: pressing a page button, turning a knob,
// reading a list cell and the lines the page sent.
#include <string>
#include <vector>

#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "widgets/ls.h"

namespace dcuportconf_test {

using Lines = std::vector<std::string>;

inline void press(const std::string& path, const char* value)
{
    SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
}
inline void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
inline std::string cell(int list, int column, int row)
{
    const char* t = LS_GetData(list, column, row);
    return t ? t : "(null)";
}
// The lines sent so far that begin with verb + " Engineering Setup@DCU", without the verb.
inline Lines sent(const std::string& verb)
{
    Lines out;
    const std::string head = verb + " Engineering Setup@DCU";
    for (const std::string& l : EngSetupTest_Lines())
        if (l.rfind(head, 0) == 0)
            out.push_back(l.substr(verb.size() + 1));
    return out;
}
// The puts sent since the last call.
inline Lines puts()
{
    Lines out = sent("put");
    Net_TestReset();
    return out;
}

}  // namespace dcuportconf_test
