#pragma once
// A hidden service page of the program's own table in a started kw4 without a daemon: shown,
// its buttons found and touched, and the top page shown again at the end.
#include <gtest/gtest.h>

#include <string>

#include "app/page.h"
#include "app/startup.h"
#include "base/message.h"
#include "gui/pages/diag/diag_devices.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"

namespace svcfix {

class ServicePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_.start();
        GL_InitProgress = 0;
        diagfix::closeAll();
        h_.pass();
    }
    void TearDown() override
    {
        diagfix::closeAll();
        CreatePage(0x00110000);
    }
    // Shows the page as many times in a row; it is on screen after.
    void show(PageId id, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            CreatePage(id);
            h_.pass(2);
        }
        ASSERT_EQ(GL_NowPage, id);
    }
    static ButtonRecord* button(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id)
                return &Button[i];
        return nullptr;
    }
    void touch(int x, int y, int passes = 2)
    {
        SendMessage(MSG_DOWN, x, y, 0, 0);
        SendMessage(MSG_UP, x, y, 0, 0);
        h_.pass(passes);
    }
    void press(const ButtonRecord& b, int passes = 2) { touch((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, passes); }
    static void screenshot(const char* name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }

    Kw4Harness h_;
};

}  // namespace svcfix
