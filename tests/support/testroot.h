#pragma once
// A temporary PANEL_ROOT for one test: a private folder laid out like the board, with the
// stand-ins of the system tools installed at their board paths.
#include <string>
#include <vector>

class TestRoot {
public:
    TestRoot();
    ~TestRoot();
    TestRoot(const TestRoot&) = delete;
    TestRoot& operator=(const TestRoot&) = delete;

    const std::string& path() const { return root_; }
    // Absolute host path of a board path inside this root.
    std::string at(const std::string& boardPath) const;
    void write(const std::string& boardPath, const std::string& content) const;
    bool exists(const std::string& boardPath) const;
    void remove(const std::string& boardPath) const;
    void mkdir(const std::string& boardPath) const;
    // Installs the stand-in program as the board command (for example "/sbin/sfdisk").
    void installTool(const std::string& boardPath) const;
    // Sets what a stand-in answers: its exit code and what it prints.
    void answer(const std::string& tool, int exitCode, const std::string& output = "") const;
    // Lines of platform-calls.log: one recorded argument vector a call.
    std::vector<std::string> calls() const;
    // A board with a healthy disk: the marker files and the tools start-up runs.
    void layOutBoard() const;

private:
    std::string root_;
    std::string oldRoot_;
    bool hadRoot_ = false;
};
