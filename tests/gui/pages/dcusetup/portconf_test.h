#pragma once
// What the DCU port configuration page tests share: reading a list cell and the lines the page
// sent.
#include <string>
#include <vector>

#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "widgets/ls.h"

namespace dcuportconf_test {

using Lines = std::vector<std::string>;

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
