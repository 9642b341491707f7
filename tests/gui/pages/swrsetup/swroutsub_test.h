#pragma once
// The fixture of the Output sub-pages' tests: the page groups installed on a type-1 switcher
// without connector pairs and with the Output page's now line at output 1, the dual-link state
// of a single-processor switcher, the list cells and the page's own lines by verb.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/output.h"

class SwrOutSubTest : public SwrConfigTest {
protected:
    using Lines = std::vector<std::string>;
    void openGroups(std::initializer_list<const PageRecord*> groups)
    {
        installGroups(groups);
        keep(SYS_ConnectorPair, DEV_Swr[0].function[26], DEV_MySwr[0]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_TargetSwrType = SYS_RefSwrType = 1;
        SYS_ConnectorPair = 0;
        SwitcherOutputNowline = 0;
    }
    static void dualLink()
    {
        SYS_RefSwrActiveLine = 6;
        DEV_Swr[0].function[26] = 0;
    }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    // The lines of one verb under prefix, both cut off.
    static Lines verbUnder(const std::string& verb, const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(verb + " " + prefix, 0) == 0) out.push_back(l.substr(verb.size() + 1 + prefix.size()));
        return out;
    }
    void leave()
    {
        Net_TestReset();
        CreatePage(0x00110000);
    }
};
