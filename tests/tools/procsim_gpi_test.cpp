// procsim's panel GPI items, with the test playing the daemon on free ports: an assignment is
// stored and reported back, a test fire reaches the panel's received list and is neither stored
// nor reported as a change.
#include "procsim_fixture.h"

#include <string>

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

class ProcsimGpi : public ProcsimForms {
protected:
    // The lines of a "received" answer after its "ok <n>".
    std::vector<std::string> receivedLines()
    {
        const std::string head = control("received");
        std::vector<std::string> lines;
        if (head.rfind("ok ", 0) != 0)
            return lines;
        const int n = std::stoi(head.substr(3));
        for (int i = 0; i < n; ++i) {
            std::string got;
            char c;
            while (psfix::readable(control_, 2000) && recv(control_, &c, 1, 0) == 1 && c != '\n')
                got += c;
            lines.push_back(got);
        }
        return lines;
    }
};

TEST_F(ProcsimGpi, AssignmentsEchoAndATestFireOnlyArrives)
{
    control("received");  // what came before
    // GPI input 3: trigger 2, aux override, source 7, bus 3.
    const Bytes input = {0, 4, 0, 12, 0, 10, 0x90, 0x0D, 3, 2, 0, 0x1D, 0, 7, 6, 3};
    send_item(panel_, input);
    EXPECT_EQ(next_item(panel_), input);
    // FC2 port 4 (two index bytes).
    const Bytes fc = {0, 4, 0, 10, 0, 10, 0x90, 0x5D, 4, 1, 0x10, 0x87, 0x10, 0x80};
    send_item(panel_, fc);
    EXPECT_EQ(next_item(panel_), fc);

    const Bytes fire = {0, 4, 0, 6, 0, 11, 0x80, 0x05, 1, 8};
    send_item(panel_, fire);
    // The next thing the panel says answers the read after the fire: the fire had no echo.
    send_item(panel_, {0, 4, 0, 5, 0, 10, 0x10, 0x0D, 3});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 12, 0, 10, 0x10, 0x0D, 3, 2, 0, 0x1D, 0, 7, 6, 3}));
    send_item(panel_, {0, 4, 0, 6, 0, 10, 0x10, 0x5D, 4, 1});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 10, 0, 10, 0x10, 0x5D, 4, 1, 0x10, 0x87, 0x10, 0x80}));

    const std::vector<std::string> got = receivedLines();
    int fires = 0;
    for (const std::string& l : got)
        fires += l == "panel 00 04 00 06 00 0B 80 05 01 08";
    EXPECT_EQ(fires, 1) << got.size();
}

}  // namespace
