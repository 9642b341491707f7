#pragma once
// The All page and the ID copy pages in a started kw4, over the File pages' fixture: their
// rows installed beside the category pages, their state put back before and after.
#include <string>
#include <vector>

#include "gui/pages/file/file_fixture.h"
#include "pages/file/all.h"
#include "pages/file/idcopy.h"
#include "services/dropdirs.h"

namespace allfix {

inline void addRows(std::vector<PageRecord>& rows, const PageRecord* group)
{
    for (const PageRecord* r = group; r->id != PAGE_END; ++r)
        rows.push_back(*r);
}

class AllPages : public filefix::FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> rows = filefix::fileRows();
        addRows(rows, PageRows_FileAll);
        addRows(rows, PageRows_FileIdCopy);
        return rows;
    }
    void SetUp() override
    {
        FilePages::SetUp();
        All_Reset();
        IdCopy_Reset();
        keep(GL_ContinuousLoad);
        GL_ContinuousLoad = 0;
        GL_FileProcessing = 0;
    }
    void TearDown() override
    {
        FilePages::TearDown();
        All_Reset();
        IdCopy_Reset();
        GL_FileProcessing = 0;
    }
    // Answers the open confirmation pane as the operator's button would.
    static void answer(int* paneId, int reason)
    {
        const int id = *paneId;
        ASSERT_NE(id, 0);
        Pane_Quit(id);
        SendMessage(LMSG_PANEQUIT, id, reason, 0, 0);
    }
    // The register and file sides: A and B with their devices and directories.
    static void sides(int devA, const char* dirA, int devB, const char* dirB)
    {
        static const char* const kNames[] = {"Register", "HDD", "Memory Card", "Network"};
        DevA = devA;
        DevB = devB;
        snprintf(DevStrA, sizeof DevStrA, "%s", kNames[devA]);
        snprintf(DevStrB, sizeof DevStrB, "%s", kNames[devB]);
        snprintf(DirA, sizeof DirA, "%s", dirA);
        snprintf(DirB, sizeof DirB, "%s", dirB);
    }
    static std::vector<std::pair<std::string, std::string>> nodes()
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const XferNode* n = FileXferList; n; n = n->next)
            out.push_back({n->source, n->destination});
        return out;
    }
    static std::string caption(int id)
    {
        const ButtonRecord* b = FindButton(id);
        return b && b->caption ? b->caption : "";
    }
    // The daemon answers a find: its job id, the found paths, its end.
    static void findAnswer(int label, int job, const std::vector<std::string>& paths)
    {
        const std::string j = std::to_string(job);
        FileProc(MSG_TALLY, (MsgArg) "File@Access@Find", (MsgArg)("L" + std::to_string(label) + "," + j).c_str(), 0, 0);
        for (const std::string& p : paths)
            FileProc(MSG_TALLY, (MsgArg) "File@Access@Status", (MsgArg)(j + "," + p + ",Thu Dec 15 09:32:43 2026").c_str(),
                     0, 0);
        FileProc(MSG_TALLY, (MsgArg) "File@Access@Status", (MsgArg)(j + ",OK").c_str(), 0, 0);
    }
    // Labels of the queued finds by their directory.
    static int findLabel(const std::string& dir)
    {
        for (const std::string& l : filefix::FilePages::lines("File@Access@Find#")) {
            const size_t at = l.find("#L");
            const size_t comma = l.find(',', at);
            if (l.compare(comma + 1, dir.size() + 1, dir + ",") == 0)
                return std::stoi(l.substr(at + 2, comma - at - 2));
        }
        return -1;
    }
};

}  // namespace allfix
