#pragma once
// The file-transfer engine in a started kw4: a File page records every LMSG_FILESTATUS and
// LMSG_FINDSTATUS it gets (with the node results of a list at that moment), the text link
// stays down so the lines stay queued for the test to read, and the daemon's replies are
// dispatched as tallies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "gui/widgets/widget_fixture.h"
#include "services/filexfer.h"

namespace fxfix {

constexpr PageId kFilePage = 0x71210000;

struct FileMsg {
    int type;
    long kind, label;
    std::string text, extra;
    std::vector<std::string> results;  // list kinds: every node's result, in order
    std::vector<int> states;
    long third = 0;  // the frame-memory messages' third argument
};

inline std::vector<FileMsg>& fileMsgs()
{
    static std::vector<FileMsg> m;
    return m;
}

inline bool listKind(long kind) { return kind >= FREQ_XFER_LIST && kind < FREQ_USB_RELOAD; }

inline int fileRecorder(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d)
{
    if (type == LMSG_FMCTRLCHANGE || type == LMSG_FMFOLDERCHANGE) {
        fileMsgs().push_back({type, (long)a, (long)b, "", "", {}, {}, (long)c});
        return 0;
    }
    if (type != LMSG_FILESTATUS && type != LMSG_FINDSTATUS)
        return 0;
    FileMsg m{type, (long)a, (long)b, "", "", {}, {}};
    if (type == LMSG_FILESTATUS && listKind(a)) {
        for (const XferNode* n = (const XferNode*)c; n; n = n->next) {
            m.results.push_back(n->result);
            m.states.push_back(n->state);
        }
    } else {
        if (c)
            m.text = (const char*)c;
        if (d)
            m.extra = (const char*)d;
    }
    fileMsgs().push_back(m);
    return 0;
}

// What a callback was given.
struct Call {
    int label, arg;
    std::string text, extra;
    bool nullText;
};

inline std::vector<Call>& calls()
{
    static std::vector<Call> c;
    return c;
}

inline int recordCall(int label, int arg, const char* text, const char* extra)
{
    calls().push_back({label, arg, text ? text : "", extra ? extra : "", text == nullptr});
    return 0;
}

class FileTest : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        static ProcDef proc = {fileRecorder, nullptr};
        install({{kFilePage, {"File"}, {{OBJ_PC, &proc, 0}, {0, nullptr, 0}}, 0}});
        enter(kFilePage);
        quiet();
        File_Reset();
        list_ = nullptr;
        fileMsgs().clear();
        calls().clear();
        Device_Preset();
        SYS_SwrMax = 2;
        strcpy(DEV_Swr[0].name, "SWR1");
        strcpy(DEV_Swr[0].id, "SWR000D001");
        strcpy(DEV_Swr[1].name, "SWR2");
        strcpy(DEV_Swr[1].id, "SWR000D002");
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = 2;
    }
    void TearDown() override
    {
        File_Reset();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        Device_Preset();
        PageObjectTest::TearDown();
        Net_TestReset();
    }
    // The link stays down: lines stay queued.
    static void quiet()
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
    }
    // The queued lines without their line feed; the queue is emptied.
    static std::vector<std::string> take()
    {
        std::vector<std::string> out;
        for (std::string l : Net_PeekTextQueue()) {
            if (!l.empty() && l.back() == '\n')
                l.pop_back();
            out.push_back(l);
        }
        quiet();
        return out;
    }
    static void reply(const std::string& path, const std::string& value) { tally(path.c_str(), value.c_str()); }
    // The label of a line "…#L<label>,…".
    static unsigned labelOf(const std::string& line)
    {
        const size_t at = line.find("#L");
        return at == std::string::npos ? 0 : (unsigned)strtoul(line.c_str() + at + 2, nullptr, 10);
    }
    // The path of a line (between the verb and "#").
    static std::string pathOf(const std::string& line)
    {
        const size_t sp = line.find(' ');
        return line.substr(sp + 1, line.find('#') - sp - 1);
    }
    // The status path of the line's group.
    static std::string statusOf(const std::string& line)
    {
        const std::string p = pathOf(line);
        return p.substr(0, p.rfind('@')) + "@Status";
    }
    // Acknowledges the line with the job id and answers it with the result.
    static void answer(const std::string& line, unsigned job, const std::string& result)
    {
        reply(pathOf(line), "L" + std::to_string(labelOf(line)) + "," + std::to_string(job));
        reply(statusOf(line), std::to_string(job) + "," + result);
    }
    static std::vector<FileMsg> msgsOf(int type)
    {
        std::vector<FileMsg> out;
        for (const FileMsg& m : fileMsgs())
            if (m.type == type)
                out.push_back(m);
        return out;
    }
    // The progress pane on top: its title, text and percent; false when none.
    static bool topProgress(std::string* title, std::string* text = nullptr, int* percent = nullptr)
    {
        int kind = 0, pc = 0;
        const char *t = nullptr, *x = nullptr;
        if (!Pane_Describe(Pane_GetActiveID(), &kind, &t, &x, &pc) || kind != PANE_PROGRESS)
            return false;
        if (title)
            *title = t ? t : "";
        if (text)
            *text = x ? x : "";
        if (percent)
            *percent = pc;
        return true;
    }
    // The list a test hands to the engine; freed by File_Reset when a request still holds it.
    XferNode* list_ = nullptr;

    static int topLamp()
    {
        const PaneRecord* p = pane_top();
        return p ? (int)p->data[PROG_LAMP] : -1;
    }
    static std::string topMessage()
    {
        const PaneRecord* p = pane_top();
        return p && p->data[PROG_MESSAGE] ? (const char*)p->data[PROG_MESSAGE] : "";
    }
};

}  // namespace fxfix
