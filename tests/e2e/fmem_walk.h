#pragma once
// What the frame-memory road tests share: the switcher of the model and the model's start-up
// subscriptions; the walk of every button of a page (greyed ones too, a keyboard answered
// with "walk" and a question with Yes) and the daemon log's refusals of the paths they sent.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "support/kw4harness.h"
#include "widgets/bt.h"

namespace fmwalk {

// The model's start-up subscriptions (the switcher and its generation come from the daemon's
// device model: RoadTest::readSecondGeneration).
inline void startModel()
{
    Net_SendCommand("put Info@Status Report#true");
    Net_SendCommand("add Frame Mem@Status@Store Number Sense");
    Net_SendCommand("add 16@Frame Mem@Status@Max Register");
    for (int b = 0; b <= 44; ++b)
        Net_SendCommandFormat("add 16@Frame Mem@Status@Register Status@%d", b);
    for (int b = 0; b <= 44; ++b)
        Net_SendCommandFormat("add 16@Frame Mem@Status@Folder Status@%d", b);
    Net_SendCommand("add 16@Frame Mem@Status@Folder Name Sense");
}

// Touches every button of page whose type is not in skip, the page made again when a button
// left it.
inline void touchEveryButton(Kw4Harness& h, PageId page, std::vector<int> skip = {BTT_JUMP})
{
    std::vector<int> ids;
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i) {
        bool skipped = false;
        for (int t : skip)
            skipped = skipped || Button[i].type == t;
        if (!skipped)
            ids.push_back(Button[i].id);
    }
    for (int id : ids) {
        if (GL_NowPage != page) {
            ASSERT_EQ(CreatePage(page), 0);
            h.pass();
        }
        ButtonRecord* b = nullptr;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id)
                b = &Button[i];
        if (!b)
            continue;
        b->enable = BTE_ENABLED;
        SendMessage(MSG_DOWN, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2, 0, 0);
        h.pass(3);
        if (GetWindow() == WIN_KEYBOARD)
            effwin::type("walk");
        h.pass(3);
        if (GetWindow() == WIN_MBOXYESNO)
            effwin::press(16);
        h.pass(20);
        CloseWindow();
        while (int pane = Pane_GetActiveID())
            Pane_Quit(pane);
    }
}

// The log lines of paths the daemon did not walk or its row refused, for paths holding one of
// the words and none of the ignored texts.
inline std::string refusedLines(const std::string& log, const std::vector<std::string>& words,
                                const std::vector<std::string>& ignored)
{
    std::string refused;
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);) {
        if (l.find("path not walked") == std::string::npos && l.find("refused by the row") == std::string::npos)
            continue;
        bool word = false, ignore = false;
        for (const std::string& w : words)
            word = word || l.find(w) != std::string::npos;
        for (const std::string& i : ignored)
            ignore = ignore || l.find(i) != std::string::npos;
        if (word && !ignore)
            refused += l + "\n";
    }
    return refused;
}

}  // namespace fmwalk
