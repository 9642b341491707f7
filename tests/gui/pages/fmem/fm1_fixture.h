#pragma once
// The first-generation frame-memory pages on a started kw4 whose text link stays down: the
// group's page rows (and any extra rows a test names), a model filled by hand, and what every
// test leaves clean: windows, panes, the widget state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/widgets/fm_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "widgets/ba.h"

namespace fm1fix {

class Fm1PageTest : public pagefix::PageFixture {
protected:
    void SetUp() override { open({}, 64); }
    void open(std::vector<PageRecord> extra, int registers)
    {
        FM_ResetState();
        model_.reset(registers);
        std::vector<PageRecord> rows = pagefix::rowsOf({PageRows_Fmem1});
        rows.insert(rows.end(), extra.begin(), extra.end());
        install(rows);
        SYS_FmemV6 = 0;
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    void TearDown() override
    {
        CloseWindow();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        model_.clear();
        FM_ResetState();
        fm1::RegBankSel = 0;
        Device_Preset();
        Net_TestReset();
        fmfix::fmMsgs().clear();
    }
    // Shows the page, the queue empty before and after.
    void show(PageId id)
    {
        fm2fix::quietLink();
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(2);
        fm2fix::quietLink();
    }
    // A press of a page button, as the panel reports one ("*").
    static void btn(const std::string& path) { press(path, "*"); }
    // The top pane's title, text and percent ("", "", -1 when no pane is up).
    static std::string paneTitle() { return pane().title; }
    static std::string paneText() { return pane().text; }
    static int panePercent() { return pane().percent; }
    struct PaneView {
        std::string title, text;
        int percent = -1;
    };
    static PaneView pane()
    {
        PaneView v;
        int kind = 0, percent = -1;
        const char *title = nullptr, *text = nullptr;
        const int id = Pane_GetActiveID();
        if (id && Pane_Describe(id, &kind, &title, &text, &percent)) {
            v.title = title ? title : "";
            v.text = text ? text : "";
            v.percent = percent;
        }
        return v;
    }
    fm2fix::Model model_;
};

}  // namespace fm1fix
