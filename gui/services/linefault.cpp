// List lines that cannot be read: logged once a list and kind of fault.
#include "services/linefault.h"

#include <set>
#include <string>

#include "util/log.h"

namespace {
std::set<std::string>& logged()
{
    static std::set<std::string> s;
    return s;
}
}  // namespace

void ListLine_Refused(const char* list, const char* fault, const char* line)
{
    if (!list || !fault)
        return;
    if (!logged().insert(std::string(list) + '\n' + fault).second)
        return;
    Log_Output(9, 18, "%s: a line %s is passed over (said once): %s", list, fault, line ? line : "");
}

void ListLine_ForgetRefusals() { logged().clear(); }
