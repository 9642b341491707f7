// procsim's panel GPI items, with the test playing the daemon on free ports: an assignment is
// stored and reported back, a test fire reaches the panel's received list and is neither stored
// nor reported as a change. The same for the switcher's GPI items and test fire, and the
// effects units' initial crop.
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

TEST_F(ProcsimGpi, ItemsOfEachPortAndSlotStayApart)
{
    // Written before any read: each write is echoed, then each read answers its own value.
    const struct {
        Bytes write, read, answer;
    } cases[] = {
        {{1, 3, 5, 0x20, 0x97, 0x00, 0x04, 4}, {1, 3, 4, 0x20, 0x17, 0x00, 0x04}, {1, 3, 5, 0x20, 0x17, 0x00, 0x04, 4}},
        {{1, 3, 5, 0x20, 0x97, 0x00, 0x08, 2}, {1, 3, 4, 0x20, 0x17, 0x00, 0x08}, {1, 3, 5, 0x20, 0x17, 0x00, 0x08, 2}},
        {{1, 3, 7, 0x20, 0x97, 0x02, 0x10, 2, 0x0C, 1},
         {1, 3, 4, 0x20, 0x17, 0x02, 0x10},
         {1, 3, 7, 0x20, 0x17, 0x02, 0x10, 2, 0x0C, 1}},
        {{1, 3, 9, 0x20, 0x97, 0x01, 0x08, 0x01, 13, 4, 0, 7},
         {1, 3, 5, 0x20, 0x17, 0x01, 0x08, 0x01},
         {1, 3, 9, 0x20, 0x17, 0x01, 0x08, 0x01, 13, 4, 0, 7}},
        {{1, 3, 9, 0x20, 0x97, 0x01, 0x08, 0x02, 5, 1, 3, 99},
         {1, 3, 5, 0x20, 0x17, 0x01, 0x08, 0x02},
         {1, 3, 9, 0x20, 0x17, 0x01, 0x08, 0x02, 5, 1, 3, 99}},
        {{1, 3, 8, 0x20, 0x97, 0x04, 0x02, 0x01, 0x01, 11, 3},
         {1, 3, 6, 0x20, 0x17, 0x04, 0x02, 0x01, 0x01},
         {1, 3, 8, 0x20, 0x17, 0x04, 0x02, 0x01, 0x01, 11, 3}},
    };
    for (const auto& c : cases) {
        send_item(proc_, c.write);
        EXPECT_EQ(next_item(proc_), c.write);
    }
    for (const auto& c : cases) {
        send_item(proc_, c.read);
        EXPECT_EQ(next_item(proc_), c.answer);
    }
}

TEST_F(ProcsimGpi, ATestFireOnlyArrives)
{
    control("received");  // what came before
    send_item(proc_, {1, 3, 3, 0x23, 0x80, 5});
    // The next thing the switcher says answers the read after the fire: the fire had no echo.
    const Bytes write = {1, 3, 5, 0x20, 0x97, 0x00, 0x01, 1};
    send_item(proc_, write);
    EXPECT_EQ(next_item(proc_), write);
    int fires = 0;
    for (const std::string& l : receivedLines())
        fires += l == "proc 01 03 03 23 80 05";
    EXPECT_EQ(fires, 1);
}

TEST_F(ProcsimGpi, InitialCropWritesAnswerTheirReads)
{
    // Unit 2, 4:3 top (cmd2 6), written, then read with its four lead bytes.
    const Bytes read = {4, 8, 8, 0x01, 0x0D, 0x00, 0x06, 0x00, 0x01, 0x00, 0x80};
    const Bytes write = {4, 8, 10, 0x01, 0x8D, 0x00, 0x06, 0x00, 0x01, 0x00, 0x80, 0x23, 0xFF};
    send_item(proc_, write);
    EXPECT_EQ(next_item(proc_), write);
    send_item(proc_, read);
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 10, 0x01, 0x0D, 0x00, 0x06, 0x00, 0x01, 0x00, 0x80, 0x23, 0xFF}));
}

}  // namespace
