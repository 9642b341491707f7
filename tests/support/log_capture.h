#pragma once
// The program log's lines written while a LogCapture lives, every level and module let
// through: a test reads what one action logged. Needs a TestRoot's PANEL_ROOT (the log goes
// to its /var/log2/kw4.log); the level, the module switches and the file are given back after.
#include <fstream>
#include <string>
#include <vector>

#include "util/log.h"
#include "util/syspath.h"

class LogCapture {
public:
    LogCapture() : level_(Log_GetLevel())
    {
        for (int m = 0; m < LOG_MODULE_MAX; ++m)
            switches_.push_back(get_modulesw(m));
        Log_Init("/var/log2/kw4.log", 1000000);
        std::remove(PanelPath("/var/log2/kw4.log").c_str());  // only this capture's lines
        Log_SetLevel(LOG_LEVEL_TRACE);
    }
    ~LogCapture()
    {
        Log_Init(nullptr, 1000000);
        Log_SetLevel(level_);
        for (int m = 0; m < LOG_MODULE_MAX; ++m)
            set_modulesw(m, switches_[m]);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines holding the text.
    std::vector<std::string> lines(const std::string& holding) const
    {
        std::vector<std::string> out;
        std::ifstream in(PanelPath("/var/log2/kw4.log"));
        for (std::string l; std::getline(in, l);)
            if (l.find(holding) != std::string::npos)
                out.push_back(l);
        return out;
    }

private:
    int level_;
    std::vector<int> switches_;
};
