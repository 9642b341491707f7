#pragma once
// A kw4 in-process with the Device page rows, and what the device page tests read of the
// lists, knobs and buttons it shows and of the lines it queued for the daemon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/page_fixture.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace devfix {

class DevicePageTest : public pagefix::PageFixture {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        install(pagefix::rowsOf(groups));
        Net_TestReset();
    }
    static ListRecord* list(int id)
    {
        for (ListRecord* l = List; l->id > 0; ++l)
            if (l->id == id)
                return l;
        return nullptr;
    }
    static const KnobRecord* knob(int id)
    {
        for (const KnobRecord* k = Knob; k->id > 0; ++k)
            if (k->id == id)
                return k;
        return nullptr;
    }
    static std::string knobCaption(int id)
    {
        const KnobRecord* k = knob(id);
        return k ? k->caption : "";
    }
    static int rowStatus(int id, int row)
    {
        ListRecord* l = list(id);
        return l ? l->status[row][0] : -1;
    }
    static std::string cell(int id, int column, int row)
    {
        const char* t = LS_GetData(id, column, row);
        return t ? t : "";
    }
    static void press(const char* path, const char* value = "*") { PageFixture::press(path, value); }
    static void choose(int list, int row) { touchRow(list, row); }
    // Touches a key of the open window (digits 16 + n, Enter 32, Trim 48, "-" 80, "TC" 96) and
    // lets its pressed look run out.
    void key(int id)
    {
        effwin::press(id);
        h_.pass(20);
    }
    // Types the digits of the text on the open keypad.
    void type(const char* digits)
    {
        for (const char* c = digits; *c; ++c)
            key(16 + (*c - '0'));
    }
    // The "put" lines queued since the last call, the verb kept; the queue is emptied.
    static std::vector<std::string> takePuts(const std::string& marker = "put ")
    {
        std::vector<std::string> out;
        for (auto& l : wfix::queued(marker))
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        Net_TestReset();
        return out;
    }
    static std::vector<std::string> take(const std::string& marker)
    {
        auto out = wfix::queued(marker);
        Net_TestReset();
        return out;
    }
};

}  // namespace devfix
