#pragma once
// The base of the panel row tests that send client lines and take the panel messages.
#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/parser.h"
#include "pnl_rows_fixture.h"
#include "support/proc_queue.h"

// A test of panel rows through the parser: the daemon as PanelRowsReset leaves it, tally mode
// off, nothing left queued afterwards.
class PanelRowsTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;
    using Msgs = std::vector<Bytes>;
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        PanelRowsReset();
        TallyMode = 0;
    }
    void TearDown() override
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        pnl_mirror_clear();
        procstatus_pnl = 0;
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
    }
    // The panel messages one client line sends; *rc the parser's result.
    Msgs sent(const std::string& line, int* rc = nullptr, int cid = 0)
    {
        int r = process_client_command(line.c_str(), cid);
        if (rc) *rc = r;
        return TakePanelMessages();
    }
};
