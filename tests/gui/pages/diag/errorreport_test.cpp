// The error and status reports of the devices' status dumps: which lines each device kind
// knows, the order rules of power supplies and the reference, the report's device order, and a
// report file that is always made new.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pages/diag/errorreport.h"

namespace {

// Feeds dump texts to the device readers through memory streams and compares the report text they
// write, then hands dump files to detect_error and detect_status and reads back the file they
// make. The reader tests need no disk: a table gives each dump with its expected report, and the
// returned count is checked against the lines in that report. The build tests keep dumps and
// report in a temporary directory that the fixture makes anew for each test. Each name handed out
// there is remembered, so the directory can be emptied and removed when the test ends.
class ErrReportDir {
public:
    ErrReportDir()
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/errreport.XXXXXX";
        const char* d = ::mkdtemp(tmpl);
        // On failure dir_ stays empty, which ok() reports and the destructor takes as nothing to
        // remove.
        if (d) dir_ = d;
    }
    ~ErrReportDir()
    {
        // The files go first because rmdir removes only an empty directory. Unlinking a name that
        // was never created, or was registered twice, merely fails; a symlink is removed itself,
        // not its target.
        for (const std::string& f : files_) ::unlink(f.c_str());
        if (!dir_.empty()) ::rmdir(dir_.c_str());
    }
    // Registers a name for removal without creating it, so it also serves for a dump that must be
    // missing or a report the tested code is to create.
    std::string path(const std::string& name)
    {
        const std::string p = dir_ + "/" + name;
        files_.push_back(p);
        return p;
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string p = path(name);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is returned. An existing file is truncated first.
        std::ofstream(p) << text;
        return p;
    }
    // Gives the whole file as text; a file that cannot be opened gives an empty string.
    static std::string read(const std::string& p)
    {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool ok() const { return !dir_.empty(); }

private:
    std::string dir_;
    std::vector<std::string> files_;
};

// Device number, dump to read, report to write; the result is the error count. One shared
// signature lets the case table hold any of the readers.
typedef int (*ErrReportReader)(int, FILE*, FILE*);

// The reader's output for a dump text, and its count.
std::string runReader(ErrReportReader reader, int no, const std::string& dump, int* count)
{
    // Mode "r" never writes to the buffer, so casting the const away does no harm. The length
    // leaves out the string's terminating zero, which would otherwise be read as dump text.
    FILE* in = ::fmemopen(const_cast<char*>(dump.data()), dump.size(), "r");
    char* buf = nullptr;
    size_t size = 0;
    FILE* out = ::open_memstream(&buf, &size);
    *count = reader(no, in, out);
    std::fclose(in);
    // buf and size are valid only after the stream is flushed or closed, so this must come before
    // the text is built from them.
    std::fclose(out);
    std::string text(buf, size);
    // open_memstream allocates the buffer with malloc and leaves it to the caller to free.
    std::free(buf);
    return text;
}

// Counts the lines that do not end in " OK": "PNL4 : Fuse OK" and "PNL4 : Thermo Error" together
// give 1. The length test comes first because size() - 3 would wrap on a shorter line and make
// compare throw.
int errorLines(const std::string& report)
{
    int n = 0;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line))
        if (line.size() < 3 || line.compare(line.size() - 3, 3, " OK") != 0) ++n;
    return n;
}

struct ErrReportCase {
    // Shown when the case fails, to tell the rows apart.
    const char* what;
    ErrReportReader reader;
    // Appears in the prefix of the report lines: 2 with a switcher reader gives "SWR2 : ".
    int no;
    std::string dump;
    std::string report;
};

// Must stand before the table, whose initializer uses it. 99 characters fill one read of a line,
// so the "Board:Fuse:ERROR" after them is a tail and only the second one, which has no newline, is
// reported.
const std::string kLong(99, 'x');

// Supply rows: AC, DC and Fan lines count only after that supply's Exist line said OK, and a later
// NG withdraws it. Reference rows: the first failing state is the one reported, and a status
// report holds its reference line back to the end, so "Fuse OK" precedes "Reference OK" although
// the dump has them the other way round. In the last row 16 characters and 90 blanks make 106; the
// cut at 99 leaves blanks after ERROR, so nothing matches.
const ErrReportCase kErrReportCases[] = {
    {"switcher fans", detect_swer_error, 1, "Mainframe:Model:QLX\nMainframe:Fan-RF1:ERROR\nMainframe:Fan-R2:OK\n",
     "SWR1 : FAN-RF1 Stop Error\n"},
    {"switcher fans, status", detect_swer_status, 2, "Mainframe:Fan-RF1:ERROR\nMainframe:Fan-R2:OK\n",
     "SWR2 : FAN-RF1 Stop Error\nSWR2 : FAN-R2 OK\n"},
    {"unit fan", detect_fxu_error, 3, "Mainframe:Fan-RA:ERROR\n", "FXU3 : Fan-RA Stop Error\n"},
    {"panel fans", detect_pnl_status, 2, "Mainframe:Fan:ERROR\nMainframe:Fan-A:OK\n",
     "PNL2 : Fan Stop Error\nPNL2 : Fan-A OK\n"},
    {"a switcher has no single fan", detect_swer_error, 1, "Mainframe:Fan:ERROR\n", ""},
    {"fan suffix too long, state unknown", detect_swer_error, 1,
     "Mainframe:Fan-ABCD:ERROR\nMainframe:Fan-RF1:BAD\nMainframe:Fan-RF1:ERRORS\n", ""},
    {"supply error before its exist line", detect_swer_error, 1, "Power1:AC:ERROR\nPower1:Exist:OK\n", ""},
    {"supply reported absent", detect_swer_error, 1, "Power2:Exist:ERROR\nPower2:AC:ERROR\nPower2:DC:ERROR\n", ""},
    {"supply gone after present", detect_swer_error, 1, "Power2:Exist:OK\nPower2:Exist:NG\nPower2:AC:ERROR\n", ""},
    {"supply lines", detect_fxu_status, 1, "Power4:Exist:OK\nPower4:AC:OK\nPower4:DC:ERROR\nPower4:Fan:OK\n",
     "FXU1 : Power4 AC OK\nFXU1 : Power4 DC Error\nFXU1 : Power4 FAN OK\n"},
    {"switcher supplies are numbered", detect_swer_error, 1, "PowerA:Exist:OK\nPowerA:AC:ERROR\n", ""},
    {"panel supplies are lettered", detect_pnl_error, 1,
     "Power1:Exist:OK\nPower1:AC:ERROR\nPowerB:Exist:OK\nPowerB:Fan:ERROR\n", "PNL1 : PowerB FAN Error\n"},
    {"fuse and panel temperature", detect_pnl_status, 4, "Board:Fuse:OK\nBoard:Temp:ERROR\n",
     "PNL4 : Fuse OK\nPNL4 : Thermo Error\n"},
    {"only panels have a temperature line", detect_swer_error, 1, "Board:Temp:ERROR\nBoard:Fuse:ERROR\n",
     "SWR1 : Fuse Error\n"},
    {"reference status before exist", detect_swer_error, 1, "Reference:Status:ERROR\nReference:Exist:OK\n", ""},
    {"no reference", detect_swer_error, 1, "Reference:Exist:ERROR\nReference:Status:ERROR\n",
     "SWR1 : No Reference\n"},
    {"reference error keeps lock from counting", detect_fxu_error, 2,
     "Reference:Exist:OK\nReference:Status:ERROR\nReference:Lock:ERROR\n", "FXU2 : Reference Error\n"},
    {"reference unlocked", detect_swer_error, 1, "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:ERROR\n",
     "SWR1 : Reference Unlocked\n"},
    {"status report: reference line last", detect_swer_status, 1,
     "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:OK\nBoard:Fuse:OK\n",
     "SWR1 : Fuse OK\nSWR1 : Reference OK\n"},
    {"status report: first failing reference", detect_swer_status, 1,
     "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:ERROR\n", "SWR1 : Reference Unlocked\n"},
    {"status report: absent reference once", detect_fxu_status, 1, "Reference:Exist:ERROR\nReference:Status:ERROR\n",
     "FXU1 : No Reference\n"},
    {"panel knows only the reference's exist line", detect_pnl_error, 1,
     "Reference:Exist:OK\nReference:Status:ERROR\nReference:Exist:ERROR\n", "PNL1 : No Reference\n"},
    {"panel status writes no reference OK", detect_pnl_status, 1, "Reference:Exist:OK\nReference:Lock:ERROR\n", ""},
    {"DCU error report knows the whole reference", detect_dcu_error, 2, "Reference:Exist:OK\nReference:Status:ERROR\n",
     "DCU2 : Reference Error\n"},
    {"DCU status report knows its exist line only", detect_dcu_status, 1,
     "Reference:Exist:OK\nReference:Status:ERROR\nMainframe:Fan:OK\n", "DCU1 : Fan OK\nDCU1 : Reference OK\n"},
    {"unknown and indented lines", detect_swer_error, 1, "Hello\n Board:Fuse:ERROR\nboard:fuse:ERROR\n\n", ""},
    {"line ends of another system", detect_swer_error, 1, "Board:Fuse:ERROR\r\n", "SWR1 : Fuse Error\n"},
    {"a long line's tail is not a line", detect_swer_error, 1, kLong + "Board:Fuse:ERROR\nBoard:Fuse:ERROR",
     "SWR1 : Fuse Error\n"},
    {"a line cut at 99 characters", detect_swer_error, 1, "Board:Fuse:ERROR" + std::string(90, ' ') + "\n", ""},
};

TEST(ErrReportReaders, EachDeviceKindWritesWhatItKnows)
{
    for (const ErrReportCase& c : kErrReportCases) {
        int count = -1;
        // The whole text is compared, so an extra line or a changed order fails as well as a
        // missing line.
        const std::string out = runReader(c.reader, c.no, c.dump, &count);
        EXPECT_EQ(out, c.report) << c.what;
        // Every line that is not an OK line is one counted error.
        EXPECT_EQ(count, errorLines(out)) << c.what;
    }
}

TEST(ErrReportReaders, WithoutFilesNothingIsCounted)
{
    char* buf = nullptr;
    size_t size = 0;
    FILE* out = ::open_memstream(&buf, &size);
    EXPECT_EQ(detect_swer_error(1, nullptr, out), 0);
    // 17 is the 16 characters of the line and its newline, without the terminating zero.
    FILE* in = ::fmemopen(const_cast<char*>("Board:Fuse:ERROR\n"), 17, "r");
    EXPECT_EQ(detect_dcu_status(1, in, nullptr), 0);
    std::fclose(in);
    std::fclose(out);
    // Read only after out is closed, since size is not brought up to date before that.
    EXPECT_EQ(size, 0u);
    std::free(buf);
}

class ErrReportBuild : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test builds paths from an empty directory
    // name, which would point at the root directory.
    void SetUp() override { ASSERT_TRUE(dir_.ok()); }
    ErrReportDir dir_;
};

TEST_F(ErrReportBuild, DevicesInTheirOrderAndTheSumOfTheirCounts)
{
    const std::string fan = dir_.write("fan", "Mainframe:Fan-RF1:ERROR\n");
    const std::string fxfan = dir_.write("fxfan", "Mainframe:Fan-LB:ERROR\n");
    const std::string pnl = dir_.write("pnl", "Board:Temp:ERROR\nBoard:Fuse:OK\n");
    const std::string dcu = dir_.write("dcu", "Mainframe:Fan:ERROR\n");
    // Named but never created: a dump that cannot be opened adds nothing, just like a null path.
    const std::string missing = dir_.path("missing");
    const std::string report = dir_.path("report");
    // After the panel number come the dumps of SWR1 and 2, FXU1 to 4, the panel, DCU1 and 2, then
    // the report. One error each from SWR1, FXU2, FXU4, PNL3 and DCU2 makes 5; the panel's good
    // fuse is not in an error report.
    EXPECT_EQ(detect_error(3, fan.c_str(), nullptr, missing.c_str(), fxfan.c_str(), nullptr, fxfan.c_str(), pnl.c_str(),
                           nullptr, dcu.c_str(), report.c_str()),
              5);
    EXPECT_EQ(ErrReportDir::read(report),
              "SWR1 : FAN-RF1 Stop Error\nFXU2 : Fan-LB Stop Error\nFXU4 : Fan-LB Stop Error\n"
              "PNL3 : Thermo Error\nDCU2 : Fan Stop Error\n");

    // Four lines but a count of 3, because "Fuse OK" is written and not counted. The same report
    // path is used again, so the earlier text must be gone.
    EXPECT_EQ(detect_status(3, nullptr, fan.c_str(), nullptr, nullptr, nullptr, nullptr, pnl.c_str(), dcu.c_str(),
                            nullptr, report.c_str()),
              3);
    EXPECT_EQ(ErrReportDir::read(report),
              "SWR2 : FAN-RF1 Stop Error\nPNL3 : Thermo Error\nPNL3 : Fuse OK\nDCU1 : Fan Stop Error\n");
}

TEST_F(ErrReportBuild, PanelNumberOutsideOneToFourSkipsThePanel)
{
    const std::string pnl = dir_.write("pnl", "Board:Fuse:ERROR\n");
    const std::string report = dir_.path("report");
    for (int panel : {0, 5, -1}) {
        EXPECT_EQ(detect_error(panel, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pnl.c_str(), nullptr,
                               nullptr, report.c_str()),
                  0)
            << panel;
        EXPECT_EQ(ErrReportDir::read(report), "") << panel;
    }
    // 4 is the highest panel number accepted; the same dump now gives its one error, which shows
    // that the zeros above came from the number.
    EXPECT_EQ(detect_error(4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pnl.c_str(), nullptr, nullptr,
                           report.c_str()),
              1);
}

TEST_F(ErrReportBuild, ReportThatCannotBeCreatedCountsNothing)
{
    const std::string fan = dir_.write("fan", "Mainframe:Fan-RF1:ERROR\n");
    // "nodir" is never made, so creating a file inside it fails.
    const std::string inMissingDir = dir_.path("nodir") + "/report";
    typedef int (*Build)(int, const char*, const char*, const char*, const char*, const char*, const char*,
                         const char*, const char*, const char*, const char*);
    // Both builders share one signature and must return 0 although the dump holds an error, for a
    // report path that fails and for a null one.
    for (Build build : {detect_error, detect_status}) {
        EXPECT_EQ(build(1, fan.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        inMissingDir.c_str()),
                  0);
        EXPECT_EQ(build(1, fan.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr),
                  0);
    }
}

TEST_F(ErrReportBuild, ReportIsMadeNewNeverWrittenThroughALink)
{
    const std::string fan = dir_.write("fan", "Mainframe:Fan-RF1:ERROR\n");
    const std::string victim = dir_.write("victim", "keep me\n");
    const std::string report = dir_.path("report");
    // Without the link in place the checks below would prove nothing, so a failure ends the test.
    ASSERT_EQ(::symlink(victim.c_str(), report.c_str()), 0);
    EXPECT_EQ(detect_error(1, fan.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           report.c_str()),
              1);
    EXPECT_EQ(ErrReportDir::read(victim), "keep me\n");
    struct stat st {};
    // lstat looks at the name itself; stat would follow a link and report the regular file behind
    // it.
    ASSERT_EQ(::lstat(report.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ErrReportDir::read(report), "SWR1 : FAN-RF1 Stop Error\n");

    // An older, longer report leaves nothing of itself behind.
    dir_.write("report", std::string(500, 'z'));
    // With no dumps there is nothing to write, yet the report must still be made anew: the 500
    // characters give way to an empty file.
    EXPECT_EQ(detect_error(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           report.c_str()),
              0);
    EXPECT_EQ(ErrReportDir::read(report), "");
}

}  // namespace
