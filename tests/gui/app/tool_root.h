#pragma once
// A board root for the tests of the modules that run board tools: the stand-ins installed,
// a private scratch file for command output, and a fresh kw4 log; the program's scratch
// file name and log are given back afterwards.
#include <fstream>
#include <initializer_list>
#include <string>

#include "base/ini.h"
#include "support/testroot.h"
#include "util/log.h"
#include "util/runner.h"

class ToolRoot : public TestRoot {
public:
    explicit ToolRoot(std::initializer_list<const char*> tools) : savedTemp_(GL_TempFile)
    {
        for (const char* t : tools)
            installTool(t);
        mkdir("/var/log2");
        mkdir("/var/tmp/kw4.test");
        qlx_strncpy(GL_TempFile, "/var/tmp/kw4.test/__kw4__.tmp", sizeof GL_TempFile);
        Log_SetLevel(0);
        Log_Init("/var/log2/kw4.log", 1000000);
        remove("/var/log2/kw4.log");
        remove("/platform-calls.log");  // the log's own folder check
        remove("/platform-argv.log");
    }
    ~ToolRoot()
    {
        qlx_strncpy(GL_TempFile, savedTemp_.c_str(), sizeof GL_TempFile);
        Log_Init(nullptr, 1000000);
    }
    std::string read(const std::string& boardPath) const
    {
        std::ifstream in(at(boardPath), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string log() const { return read("/var/log2/kw4.log"); }

private:
    std::string savedTemp_;
};
