// procsim's frame memory with the test playing the daemon: a store takes the next free
// register, thumbnail delete and rename change the stills and answer with the register bank,
// and moving a still or renaming a folder is answered as the switcher does; a clip recall cues
// the clip on its output, which then plays, stops, loops and takes its points; the external
// disk's run counts down and waits, while held, for the control line.
#include "procsim_fixture.h"
#include "support/testroot.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

Bytes name_bytes(const char* s, size_t len)
{
    Bytes b(len, 0);
    for (size_t i = 0; i < len && i < strlen(s); ++i) b[i] = (uint8_t)s[i];
    return b;
}
Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Register bank 0 as procsim answers it: one bit a register, the lowest registers first.
Bytes bank0(std::initializer_list<int> regs)
{
    Bytes b = {1, 3, 20, 0x14, 0x80, 0x80, 0};
    Bytes bits(16, 0);
    for (int r : regs) bits[r / 8] |= (uint8_t)(1u << (r % 8));
    return cat(b, bits);
}
// The name sense answer of register reg, which is asked for as number reg + 1.
Bytes sensed(int reg, uint8_t attr, const char* name)
{
    return cat({1, 3, 15, 0x14, 0x80, 0x81, 0, (uint8_t)(reg + 1), attr}, name_bytes(name, 9));
}

class ProcsimFmem : public ProcsimForms {
protected:
    Bytes sense(int reg)
    {
        send_item(proc_, {1, 3, 5, 0x14, 0x00, 0x81, 0, (uint8_t)(reg + 1)});
        return next_item(proc_);
    }
};

TEST_F(ProcsimFmem, StoreTakesTheNextFreeRegister)
{
    send_item(proc_, cat({1, 3, 13, 0x14, 0x81, 0x01, 0}, name_bytes("NEWSTILL1", 9)));
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x14, 0x81, 0x01, 0, 2}));
    EXPECT_EQ(next_item(proc_), bank0({0, 1, 2, 5, 6}));
    EXPECT_EQ(sense(2), sensed(2, 0x01, "NEWSTILL1"));
    // A pair store (StoreV3 form) is kept with the pair attribute.
    send_item(proc_, cat(cat({1, 3, 17, 0x14, 0x81, 0x81, 0x80}, name_bytes("MAIR", 9)), {0, 0, 0, 0}));
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x14, 0x81, 0x01, 0, 3}));
    EXPECT_EQ(next_item(proc_), bank0({0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(sense(3), sensed(3, 0x81, "MAIR"));
    // A register never stored reads with no attribute and no name.
    EXPECT_EQ(sense(4), sensed(4, 0, ""));
}

// The register count and the free registers of both areas, 16 bits each.
TEST_F(ProcsimFmem, RegisterCountAndFreeRegistersAreAnswered)
{
    const struct {
        uint8_t cmd2, value;
    } cases[] = {{0x84, 200}, {0x83, 200 - 5}, {0x85, 0}};
    for (const auto& c : cases) {
        send_item(proc_, {1, 3, 3, 0x14, 0x01, c.cmd2});
        EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x14, 0x01, c.cmd2, 0, c.value})) << int(c.cmd2);
    }
    send_item(proc_, cat({1, 3, 13, 0x14, 0x81, 0x01, 0}, name_bytes("MNEW", 9)));
    next_item(proc_);
    next_item(proc_);
    send_item(proc_, {1, 3, 3, 0x14, 0x01, 0x83});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x14, 0x01, 0x83, 0, 200 - 6}));
}

// The control lines set an installation's frame memory up: emptied, a folder named, a still
// stored into it; the reads (registers, free count, folders, clips) then answer what they set.
TEST_F(ProcsimFmem, ControlLinesEmptyTheFrameMemoryNameAFolderAndStoreAStill)
{
    auto folderName = [&](uint8_t id) {
        send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x91, id});
        return next_item(proc_);
    };
    auto freeCount = [&] {
        send_item(proc_, {1, 3, 3, 0x14, 0x01, 0x83});
        return next_item(proc_);
    };
    ASSERT_EQ(control("fmem clear"), "ok");
    send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x80, 0});
    EXPECT_EQ(next_item(proc_), bank0({}));
    EXPECT_EQ(freeCount(), (Bytes{1, 3, 5, 0x14, 0x01, 0x83, 0, 200}));
    EXPECT_EQ(folderName(0), cat({1, 3, 12, 0x14, 0x80, 0x91, 0}, name_bytes("Default.", 8)));
    EXPECT_EQ(folderName(1), cat({1, 3, 12, 0x14, 0x80, 0x91, 1}, name_bytes("", 8)));
    send_item(proc_, {1, 3, 3, 0x14, 0x00, 0x08});
    EXPECT_TRUE(next_item(proc_, 300).empty()) << "no clips";

    ASSERT_EQ(control("fmem folder 1 NEWS"), "ok");
    ASSERT_EQ(control("fmem still 3 MTOWN 1"), "ok");
    EXPECT_EQ(folderName(1), cat({1, 3, 12, 0x14, 0x80, 0x91, 1}, name_bytes("NEWS", 8)));
    send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x80, 0});
    EXPECT_EQ(next_item(proc_), bank0({3}));
    EXPECT_EQ(sense(3), sensed(3, 0x01, "MTOWN"));
    send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x90, 0});
    const Bytes folders = next_item(proc_);
    ASSERT_EQ(folders.size(), 7u + 128u);
    EXPECT_EQ(folders[7 + 3], 1);
    EXPECT_EQ(folders[7 + 2], 0xFF);
    EXPECT_EQ(freeCount(), (Bytes{1, 3, 5, 0x14, 0x01, 0x83, 0, 199}));

    // A clip of three frames from register 2: register 3 is taken, so its frames go to 2, 4, 5.
    ASSERT_EQ(control("fmem clip C9 2 3 1"), "ok");
    EXPECT_EQ(sense(2), sensed(2, 0x01, "MC90001"));
    EXPECT_EQ(sense(3), sensed(3, 0x01, "MTOWN"));
    EXPECT_EQ(sense(4), sensed(4, 0x01, "MC90002"));
    EXPECT_EQ(sense(5), sensed(5, 0x01, "MC90003"));
    EXPECT_EQ(freeCount(), (Bytes{1, 3, 5, 0x14, 0x01, 0x83, 0, 196}));
    EXPECT_EQ(control("fmem clip C8 198 3").rfind("error", 0), 0u) << "past the last register";

    for (const char* bad : {"fmem", "fmem clear now", "fmem folder", "fmem folder 1", "fmem folder 0 MINE",
                            "fmem folder 12 X", "fmem folder 1 NINECHARS", "fmem folder 1 A B", "fmem still",
                            "fmem still 200 MX", "fmem still 1 TENLETTERS", "fmem stills 1 MX", "fmem clip",
                            "fmem clip C1", "fmem clip C1 0", "fmem clip C1 0 0", "fmem clip FIVE5 0 2",
                            "fmem clip C1 0 2 12", "fmem clip C1 0 2 X", "fmem clip C1 0 2 1 more"})
        EXPECT_EQ(control(bad).rfind("error", 0), 0u) << bad;
    EXPECT_EQ(folderName(0), cat({1, 3, 12, 0x14, 0x80, 0x91, 0}, name_bytes("Default.", 8))) << "kept";
}

TEST_F(ProcsimFmem, ThumbnailDeleteAndRenameChangeTheStills)
{
    Bytes single = cat({1, 3, 13, 0x14, 0x83, 0x01, 0}, name_bytes("MBARS", 9));
    send_item(proc_, single);
    EXPECT_EQ(next_item(proc_), single);
    EXPECT_EQ(next_item(proc_), bank0({0, 5, 6}));

    Bytes rename =
        cat(cat({1, 3, 22, 0x14, 0x83, 0x00, 0}, name_bytes("MLOGO", 9)), name_bytes("MNEWLOGO", 9));
    send_item(proc_, rename);
    EXPECT_EQ(next_item(proc_), rename);
    EXPECT_EQ(next_item(proc_), bank0({0, 5, 6}));
    EXPECT_EQ(sense(0), sensed(0, 0x01, "MNEWLOGO"));

    // A name no still has changes nothing but is still answered.
    Bytes unknown = cat({1, 3, 13, 0x14, 0x83, 0x01, 0}, name_bytes("NOSUCH", 9));
    send_item(proc_, unknown);
    EXPECT_EQ(next_item(proc_), unknown);
    EXPECT_EQ(next_item(proc_), bank0({0, 5, 6}));

    Bytes all = cat({1, 3, 13, 0x14, 0x83, 0x01, 1}, Bytes(9, 0));
    send_item(proc_, all);
    EXPECT_EQ(next_item(proc_), all);
    EXPECT_EQ(next_item(proc_), bank0({}));
}

TEST_F(ProcsimFmem, MoveStillAndFolderRenameAreAnsweredAsNotices)
{
    Bytes move = cat(cat({1, 3, 14, 0x14, 0x83, 0x22, 0}, name_bytes("MLOGO", 9)), {7});
    send_item(proc_, move);
    EXPECT_EQ(next_item(proc_), move);
    send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x90, 0});
    Bytes folders = next_item(proc_);
    ASSERT_EQ(folders.size(), 7u + 128u);
    EXPECT_EQ(folders[7], 7);  // register 0 now in folder 7
    EXPECT_EQ(folders[8], 0);  // register 1 stays
    EXPECT_EQ(folders[9], 0xFF);  // no still

    send_item(proc_, cat({1, 3, 12, 0x14, 0x83, 0x20, 3}, name_bytes("NEWNAME", 8)));
    EXPECT_EQ(next_item(proc_), cat({1, 3, 12, 0x14, 0x80, 0x91, 3}, name_bytes("NEWNAME", 8)));
    send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x91, 3});
    EXPECT_EQ(next_item(proc_), cat({1, 3, 12, 0x14, 0x80, 0x91, 3}, name_bytes("NEWNAME", 8)));
    // Folder 12 does not exist: nothing of the frame memory answers.
    send_item(proc_, {1, 3, 4, 0x14, 0x00, 0x91, 12});
    Bytes none = next_item(proc_, 300);
    EXPECT_TRUE(none.empty() || none[5] != 0x91);
}

TEST_F(ProcsimFmem, ClipRenameKeepsTheFolderAndDeleteRemovesIt)
{
    Bytes rename =
        cat(cat({1, 3, 16, 0x14, 0x83, 0x10, 0}, name_bytes("CLIP2", 6)), name_bytes("CLIPX", 6));
    send_item(proc_, rename);
    EXPECT_EQ(next_item(proc_), rename);
    send_item(proc_, {1, 3, 3, 0x14, 0x00, 0x08});
    Bytes a = next_item(proc_), b = next_item(proc_);
    ASSERT_EQ(a.size(), 16u);
    EXPECT_EQ(Bytes(a.end() - 5, a.end()), name_bytes("CLIP1", 5));
    EXPECT_EQ(Bytes(b.end() - 5, b.end()), name_bytes("CLIPX", 5));
    EXPECT_EQ(b[7], 1);  // CLIP2's folder

    Bytes del = cat({1, 3, 10, 0x14, 0x83, 0x11, 0}, name_bytes("CLIP1", 6));
    send_item(proc_, del);
    EXPECT_EQ(next_item(proc_), del);
    send_item(proc_, {1, 3, 3, 0x14, 0x00, 0x08});
    Bytes only = next_item(proc_);
    EXPECT_EQ(Bytes(only.end() - 5, only.end()), name_bytes("CLIPX", 5));
    EXPECT_TRUE(next_item(proc_, 300).empty());
}

// A clip recall cues the clip on its output: the recall comes back as any write does, then the
// switcher reports the output's picture (its first frame, select 5; ea 0x15 for odd outputs),
// its out time and its start and stop points, the clip's first and last frame. A pair recall
// cues both outputs of the pair, each with its side; an unknown clip is only echoed. Reads
// answer what the reports stored.
TEST_F(ProcsimFmem, AClipRecallCuesTheClipOnItsOutput)
{
    // C001: three main frames (stored out of frame order) and two sub frames; C002 one main frame.
    for (const char* line : {"fmem still 12 MC0010003", "fmem still 10 MC0010001", "fmem still 11 MC0010002",
                             "fmem still 20 SC0010001", "fmem still 21 SC0010002", "fmem still 30 MC0020001"})
        ASSERT_EQ(control(line), "ok") << line;
    auto recall = [](uint8_t out, uint8_t first, const char* clip) {
        return cat({1, 3, 9, 0x14, 0xC0, out, first}, name_bytes(clip, 5));
    };
    // The reports of output o cued to frame `name` of a clip of `frames` frames.
    auto cued = [](uint8_t o, const char* name, uint8_t frames) {
        return std::vector<Bytes>{cat({1, 3, 14, (uint8_t)(o & 1 ? 0x15 : 0x14), 0xA0, o, 0, 5}, name_bytes(name, 9)),
                                  {1, 3, 6, 0x14, 0xC2, o, 4, 0, 0},
                                  {1, 3, 6, 0x14, 0xC3, o, 4, 0, 0},
                                  {1, 3, 6, 0x14, 0xC4, o, 4, 0, (uint8_t)(frames - 1)}};
    };
    auto join = [](std::vector<Bytes> a, const std::vector<Bytes>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        Bytes sent;
        std::vector<Bytes> reports;
    } cases[] = {
        {"main side on FM1", recall(0, 'M', "C001"), cued(0, "MC0010001", 3)},
        {"sub side on FM4", recall(3, 'S', "C001"), cued(3, "SC0010001", 2)},
        {"pair on FM5&6", recall(4, 0xCD, "C001"), join(cued(4, "MC0010001", 3), cued(5, "SC0010001", 2))},
        {"a clip with no frames", recall(6, 'M', "C009"), {}},
        {"a side with no frames", recall(7, 'S', "C002"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        send_item(proc_, c.sent);
        EXPECT_EQ(next_item(proc_), c.sent) << "the recall's echo";
        for (const Bytes& r : c.reports)
            EXPECT_EQ(next_item(proc_), r);
        EXPECT_TRUE(next_item(proc_, 300).empty()) << "nothing more";
    }

    // Reads of the reported items: the picture by its read key (ea, 0x20, output, 0), the points
    // by theirs (0x14, 0x43 / 0x44, output); write bit clear.
    const struct {
        Bytes read, answer;
    } reads[] = {
        {{1, 3, 4, 0x14, 0x20, 0, 0}, cat({1, 3, 14, 0x14, 0x20, 0, 0, 5}, name_bytes("MC0010001", 9))},
        {{1, 3, 4, 0x15, 0x20, 3, 0}, cat({1, 3, 14, 0x15, 0x20, 3, 0, 5}, name_bytes("SC0010001", 9))},
        {{1, 3, 3, 0x14, 0x43, 3}, {1, 3, 6, 0x14, 0x43, 3, 4, 0, 0}},
        {{1, 3, 3, 0x14, 0x44, 0}, {1, 3, 6, 0x14, 0x44, 0, 4, 0, 2}},
        {{1, 3, 3, 0x14, 0x44, 5}, {1, 3, 6, 0x14, 0x44, 5, 4, 0, 1}},
    };
    for (const auto& r : reads) {
        send_item(proc_, r.read);
        EXPECT_EQ(next_item(proc_), r.answer);
    }

    // The clip's first frame deleted, a new recall cues what is left of it.
    send_item(proc_, cat({1, 3, 13, 0x14, 0x83, 0x01, 0}, name_bytes("MC0010001", 9)));
    next_item(proc_);
    next_item(proc_);
    send_item(proc_, recall(0, 'M', "C001"));
    next_item(proc_);
    for (const Bytes& r : cued(0, "MC0010002", 2))
        EXPECT_EQ(next_item(proc_), r);
}

// A cued clip plays: each VD moves the output's position on by a frame, reported as its out
// time (mode 4, the frame), up to the stop point, where the play state is reported off (in the
// form of the write that started it: both outputs of a dual play end with one report) or, with
// the output's loop on, the position goes back to the start point. Rewind, FF and Cue move the
// position at once; Set puts a point at the position, Clear takes it away.
TEST_F(ProcsimFmem, ACuedClipPlaysToItsStopPointAndLoopsBackToItsStart)
{
    for (const char* line : {"fmem still 10 MC0010001", "fmem still 11 MC0010002", "fmem still 12 MC0010003",
                             "fmem still 20 SC0010001", "fmem still 21 SC0010002", "fmem still 22 SC0010003"})
        ASSERT_EQ(control(line), "ok") << line;
    auto write = [](std::initializer_list<uint8_t> body) {
        Bytes m = {1, 3, (uint8_t)body.size()};
        m.insert(m.end(), body);
        return m;
    };
    auto at = [&](uint8_t o, uint8_t frame) { return write({0x14, 0xC2, o, 4, 0, frame}); };
    // Everything procsim sends on the processor link until `last` (included), at most n items.
    auto until = [this](const Bytes& last, size_t n = 40) {
        std::vector<Bytes> got;
        while (got.size() < n) {
            got.push_back(next_item(proc_));
            if (got.back() == last || got.back().empty())
                break;
        }
        return got;
    };
    // FM1 shows the main side of C001 (frames 0 to 2), FM3 and FM4 its pair.
    send_item(proc_, cat({1, 3, 9, 0x14, 0xC0, 0, 'M'}, name_bytes("C001", 5)));
    send_item(proc_, cat({1, 3, 9, 0x14, 0xC0, 2, 0xCD}, name_bytes("C001", 5)));
    until(write({0x14, 0xC4, 3, 4, 0, 2}));
    ASSERT_EQ(control("tick on"), "ok");

    // Played to the clip's end, then off.
    send_item(proc_, write({0x14, 0xC1, 0, 1}));
    const Bytes off = write({0x14, 0xC1, 0, 0});
    EXPECT_EQ(until(off), (std::vector<Bytes>{write({0x14, 0xC1, 0, 1}), at(0, 1), at(0, 2), off}));
    EXPECT_TRUE(next_item(proc_, 200).empty()) << "stopped at its end";

    // The transport and the points.
    const struct {
        const char* what;
        Bytes sent, report;
    } steps[] = {
        {"Rewind", write({0x14, 0xC2, 0, 0, 0, 0}), at(0, 0)},
        {"FF", write({0x14, 0xC2, 0, 1, 0, 0}), at(0, 2)},
        {"a frame past the end", write({0x14, 0xC2, 0, 4, 0, 9}), at(0, 2)},
        {"the knob's frame", at(0, 1), at(0, 1)},
        {"Start Set", write({0x14, 0xC3, 0, 6}), write({0x14, 0xC3, 0, 4, 0, 1})},
        {"FF again", write({0x14, 0xC2, 0, 1, 0, 0}), at(0, 2)},
        {"Cue", write({0x14, 0xC2, 0, 2, 0, 0}), at(0, 1)},
        {"Stop Clear", write({0x14, 0xC4, 0, 0}), write({0x14, 0xC4, 0, 0})},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.what);
        send_item(proc_, st.sent);
        EXPECT_EQ(next_item(proc_), st.report);
    }
    // Looped, from the start point (frame 1) to the clip's end and back, until stopped.
    send_item(proc_, write({0x14, 0x80, 0x18, 0, 1}));
    EXPECT_EQ(next_item(proc_), write({0x14, 0x80, 0x18, 0, 1})) << "the loop's echo";
    send_item(proc_, write({0x14, 0xC1, 0, 1}));
    std::vector<Bytes> looped = until(at(0, 1), 6);
    EXPECT_EQ(looped, (std::vector<Bytes>{write({0x14, 0xC1, 0, 1}), at(0, 2), at(0, 1)}));
    send_item(proc_, off);
    looped = until(off);
    ASSERT_FALSE(looped.empty());
    EXPECT_EQ(looped.back(), off);
    EXPECT_TRUE(next_item(proc_, 200).empty()) << "stopped where it stood";

    // FM3&4 played as one (dual play): both move on, one report ends them.
    send_item(proc_, write({0x14, 0xC1, 0x82, 1}));
    const Bytes dualOff = write({0x14, 0xC1, 0x82, 0});
    EXPECT_EQ(until(dualOff), (std::vector<Bytes>{write({0x14, 0xC1, 0x82, 1}), at(2, 1), at(3, 1), at(2, 2),
                                                  at(3, 2), dualOff}));
    EXPECT_TRUE(next_item(proc_, 200).empty());
    ASSERT_EQ(control("tick off"), "ok");
    // An output with no clip keeps a transport write as any item.
    send_item(proc_, write({0x14, 0xC2, 6, 1, 0, 0}));
    EXPECT_EQ(next_item(proc_), write({0x14, 0xC2, 6, 1, 0, 0}));
}

// Host 128, both switchers of a dual-processor pair: each switcher cues the recalled clip on its
// output and plays it, reporting with its own host; a stop holds both where they stand.
TEST_F(ProcsimFmem, ATransportToBothSwitchersRunsOnEach)
{
    for (int f = 1; f <= 30; ++f)
        ASSERT_EQ(control("fmem still " + std::to_string(9 + f) + " MC001" + (f < 10 ? "000" : "00") + std::to_string(f)),
                  "ok");
    auto msg = [](uint8_t host, std::initializer_list<uint8_t> body) {
        Bytes m = {host, 3, (uint8_t)body.size()};
        m.insert(m.end(), body);
        return m;
    };
    auto next = [this](size_t n) {
        std::vector<Bytes> got;
        for (size_t i = 0; i < n; ++i)
            got.push_back(next_item(proc_));
        return got;
    };
    const Bytes recall = cat({0x80, 3, 9, 0x14, 0xC0, 0, 'M'}, name_bytes("C001", 5));
    send_item(proc_, recall);
    std::vector<Bytes> cued;
    for (uint8_t host : {1, 2}) {
        Bytes echo = recall;
        echo[0] = host;
        cued.push_back(echo);
        cued.push_back(cat({host, 3, 14, 0x14, 0xA0, 0, 0, 5}, name_bytes("MC0010001", 9)));
        cued.push_back(msg(host, {0x14, 0xC2, 0, 4, 0, 0}));
        cued.push_back(msg(host, {0x14, 0xC3, 0, 4, 0, 0}));
        cued.push_back(msg(host, {0x14, 0xC4, 0, 4, 0, 29}));
    }
    EXPECT_EQ(next(cued.size()), cued) << "each switcher cues the clip on FM1";

    ASSERT_EQ(control("tick off"), "ok");
    send_item(proc_, msg(0x80, {0x14, 0xC1, 0, 1}));
    EXPECT_EQ(next(2), (std::vector<Bytes>{msg(1, {0x14, 0xC1, 0, 1}), msg(2, {0x14, 0xC1, 0, 1})}))
        << "the play's echo, once for each switcher";
    ASSERT_EQ(control("tick on"), "ok");
    EXPECT_EQ(next(2), (std::vector<Bytes>{msg(1, {0x14, 0xC2, 0, 4, 0, 1}), msg(2, {0x14, 0xC2, 0, 4, 0, 1})}))
        << "both move on a frame a VD";
    send_item(proc_, msg(0x80, {0x14, 0xC1, 0, 0}));
    // Position reports of the VDs before the stop came, then its echoes.
    std::vector<Bytes> stops;
    for (int n = 0; n < 40 && stops.size() < 2; ++n) {
        const Bytes got = next_item(proc_);
        ASSERT_FALSE(got.empty());
        if (got[4] == 0xC1)
            stops.push_back(got);
        else
            ASSERT_EQ(got[4], 0xC2) << "only positions before the stop";
    }
    EXPECT_EQ(stops, (std::vector<Bytes>{msg(1, {0x14, 0xC1, 0, 0}), msg(2, {0x14, 0xC1, 0, 0})}));
    EXPECT_TRUE(next_item(proc_, 200).empty()) << "stopped where they stood";
}

// The external disk's runs: the acceptance (the command with the partition and result 0), then
// progress notices of the amount still to do, from the whole job (65535) strictly down to
// nothing. Held, they wait whole and in order until stepped or let go; nothing else is held.
TEST_F(ProcsimFmem, AnExternalDiskRunCountsDownAndWaitsWhileHeld)
{
    const struct {
        uint8_t cmd2, progress, partition;
    } runs[] = {{0x1C, 0x49, 3}, {0x2C, 0x49, 15}, {0x1A, 0x48, 1}, {0x2A, 0x48, 2}, {0x1E, 0x4A, 0}, {0x2E, 0x4A, 0}};
    // A run as procsim sends it, checked notice by notice.
    auto run = [&](const auto& r, std::vector<Bytes>* got) {
        got->push_back(next_item(proc_));
        EXPECT_EQ(got->back(), (Bytes{1, 3, 5, 0x20, 0x88, r.cmd2, r.partition, 0}));
        unsigned last = 65536;
        while (last > 0) {
            const Bytes m = next_item(proc_);
            ASSERT_EQ(m.size(), 10u) << "after " << last;
            got->push_back(m);
            EXPECT_EQ(Bytes(m.begin(), m.begin() + 8), (Bytes{1, 3, 7, 0x20, 0x90, r.progress, 0, r.partition}));
            const unsigned v = m[8] << 8 | m[9];
            EXPECT_LT(v, last) << "still to do goes down";
            if (last == 65536) {
                EXPECT_EQ(v, 65535u) << "the whole job first";
            }
            last = v;
        }
        EXPECT_TRUE(next_item(proc_, 200).empty()) << "nothing after the end";
    };
    std::vector<Bytes> whole;
    for (const auto& r : runs) {
        SCOPED_TRACE(int(r.cmd2));
        send_item(proc_, {1, 3, 4, 0x20, 0x88, r.cmd2, r.partition});
        std::vector<Bytes> got;
        run(r, &got);
        if (r.cmd2 == 0x1C)
            whole = got;
    }

    ASSERT_EQ(control("hdd hold on"), "ok");
    send_item(proc_, {1, 3, 4, 0x20, 0x88, 0x1C, 3});
    // Other frame-memory answers still come at once.
    send_item(proc_, {1, 3, 3, 0x14, 0x01, 0x84});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x14, 0x01, 0x84, 0, 200}));
    EXPECT_TRUE(next_item(proc_, 300).empty()) << "held";
    EXPECT_EQ(control("hdd step 2"), "ok 2");
    EXPECT_EQ(next_item(proc_), whole[0]);
    EXPECT_EQ(next_item(proc_), whole[1]);
    EXPECT_TRUE(next_item(proc_, 300).empty());
    EXPECT_EQ(control("hdd step 1"), "ok 1");
    EXPECT_EQ(next_item(proc_), whole[2]);
    EXPECT_EQ(control("hdd hold off"), "ok");
    for (size_t i = 3; i < whole.size(); ++i)
        EXPECT_EQ(next_item(proc_), whole[i]) << i;
    EXPECT_EQ(control("hdd step 4"), "ok 0") << "nothing waits";
    // Let go, a run comes at once again.
    send_item(proc_, {1, 3, 4, 0x20, 0x88, 0x1C, 3});
    for (const Bytes& m : whole)
        EXPECT_EQ(next_item(proc_), m);

    for (const char* bad : {"hdd", "hdd hold", "hdd hold maybe", "hdd hold on now", "hdd step", "hdd step 0",
                            "hdd step -1", "hdd step x", "hdd step 99999", "hdd step 1 2", "hdd release"})
        EXPECT_EQ(control(bad).rfind("error", 0), 0u) << bad;
}

// What a backup leaves on the partition, as Refresh Status reads it: the frame memory's stills
// (three here) as the directory's files, replacing its counts (Backup) or added to them (Backup
// Append); a partition without a directory gets one, a named one keeps its name.
TEST_F(ProcsimFmem, ABackupLeavesTheFrameMemorysFilesOnThePartition)
{
    ASSERT_EQ(control("fmem clear"), "ok");
    for (const char* still : {"fmem still 0 MONE", "fmem still 1 MTWO", "fmem still 7 MSEVEN"})
        ASSERT_EQ(control(still), "ok") << still;
    // Partition 2 holds the directory NEWS with 12 + 2 files; partition 4 is empty.
    for (const char* seed : {"seed proc 01 03 0D 20 88 17 02 01 4E 45 57 53 20 20 20 20",
                             "seed proc 01 03 07 20 88 18 02 00 00 0C", "seed proc 01 03 07 20 88 18 02 01 00 02"})
        ASSERT_EQ(control(seed), "ok") << seed;
    auto backup = [&](uint8_t cmd2, uint8_t p) {
        send_item(proc_, {1, 3, 4, 0x20, 0x88, cmd2, p});
        int notices = 0;
        while (!next_item(proc_, 300).empty())
            ++notices;
        EXPECT_EQ(notices, 7) << "the acceptance and six progress notices";
    };
    auto directory = [&](uint8_t p) {
        send_item(proc_, {1, 3, 5, 0x20, 0x08, 0x17, p, 0x01});
        const Bytes m = next_item(proc_);
        return m.size() > 8 ? std::string(m.begin() + 8, m.end()) : "(" + std::to_string(m.size()) + " bytes)";
    };
    auto files = [&](uint8_t p, uint8_t area) {
        send_item(proc_, {1, 3, 5, 0x20, 0x08, 0x18, p, area});
        const Bytes m = next_item(proc_);
        return m.size() == 10 ? m[8] << 8 | m[9] : -1;
    };
    backup(0x2C, 4);
    EXPECT_EQ(directory(4), "BACKUP4 ");
    EXPECT_EQ(files(4, 0), 3);
    EXPECT_EQ(files(4, 1), 0);
    backup(0x2C, 2);
    EXPECT_EQ(directory(2), "NEWS    ");
    EXPECT_EQ(files(2, 0), 15) << "appended";
    EXPECT_EQ(files(2, 1), 2);
    backup(0x1C, 2);
    EXPECT_EQ(files(2, 0), 3) << "replaced";
    EXPECT_EQ(files(2, 1), 0);
    EXPECT_EQ(directory(2), "NEWS    ");
}

}  // namespace

namespace {

class ProcsimFmemThumbnails : public psfix::ProcsimForms {
protected:
    std::string outputFile() const override { return root_.at("/procsim.out"); }
    std::string hostFile(const std::string& file)
    {
        std::ifstream in(root_.at("/.hosts/SWR001D001/" + file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    TestRoot root_;  // made before SetUp starts procsim, which writes below it
};

// Each still's thumbnail lands where the file helper's stand-in fetches a switcher's files:
// FMEM_<register + 1>.ZFT, a 64-byte header and a 96 x 54 BMP of 24 bits, the still's own.
TEST_F(ProcsimFmemThumbnails, EachStillGetsAThumbnailFileOfItsOwn)
{
    ASSERT_EQ(control("fmem clear"), "ok");
    ASSERT_EQ(control("fmem still 3 MTOWN"), "ok");
    ASSERT_EQ(control("fmem still 120 MFIELD"), "ok");
    ASSERT_EQ(control("fmem thumbnails SWR001D001"), "ok");
    const std::string town = hostFile("FMEM_004.ZFT"), field = hostFile("FMEM_121.ZFT");
    const size_t row = (96 * 3 + 3) / 4 * 4;
    ASSERT_EQ(town.size(), 64 + 54 + row * 54);
    EXPECT_EQ(town.substr(64, 2), "BM");
    EXPECT_EQ((uint8_t)town[64 + 18], 96);
    EXPECT_EQ((uint8_t)town[64 + 22], 54);
    EXPECT_EQ((uint8_t)town[64 + 28], 24);
    ASSERT_EQ(field.size(), town.size());
    EXPECT_NE(field.substr(64 + 54), town.substr(64 + 54)) << "two stills, one picture";
    EXPECT_TRUE(hostFile("FMEM_001.ZFT").empty()) << "no still in register 0";
    for (const char* bad : {"fmem thumbnails", "fmem thumbnails ../x", "fmem thumbnails SWR001D001 more"})
        EXPECT_EQ(control(bad).rfind("error", 0), 0u) << bad;
}

}  // namespace
