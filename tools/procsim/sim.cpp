/*
 * Runs the simulator as one thread around a pselect() loop, with two framed links and a list of
 * command sources, which are a script or control clients. start() checks the script, opens the log
 * and the listeners; run() must come after it. In each pass run() looks after the outgoing
 * connection and the tick, lets pump() carry out waiting commands, flushes output, and then sleeps
 * until a socket or a deadline needs it. Commands and received items both work by queueing bytes,
 * so nothing in the loop blocks on a peer. A command that has to wait leaves a state in its
 * source, which pump() looks at again in later passes.
 */
#include "sim.h"
#include "forms_fmem.h"

#include "forms_knob.h"
#include "forms_sram.h"
#include "forms_macro.h"
#include "forms_ddr.h"
#include "forms_effregs.h"
#include "forms_default.h"
#include "forms_fmem.h"
#include "forms_timeline.h"
#include "common/boardfs.h"

#include <fcntl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

namespace {
using std::chrono::milliseconds;

constexpr milliseconds kProcRetry{200};
constexpr milliseconds kConnectTimeout{2000};
// The second part of a split item is released this long after the first.
constexpr milliseconds kSplitDelay{50};
constexpr milliseconds kDefaultWait{5000};
// A peer that stops reading must never stall procsim: beyond these its output is dropped.
constexpr size_t kLinkOutLimit = 1 << 20;
constexpr size_t kControlOutLimit = 64u << 20;
// Bounds the input held for a client that sends no newline.
constexpr size_t kControlLineLimit = 4u << 20;
constexpr size_t kReceivedLimit = 100000;

void Notice(const std::string& text)
{
    std::printf("procsim: %s\n", text.c_str());
    std::fflush(stdout);
}

bool ParseLink(const std::string& word, LinkId& id)
{
    if (word == "panel")
        id = LinkId::Panel;
    else if (word == "proc")
        id = LinkId::Proc;
    else
        return false;
    return true;
}

// Takes digits only, so signs and blanks are refused. Nine digits at most keep std::stol from
// overflowing even where long has 32 bits.
bool ParseCount(const std::string& word, long max, long& value)
{
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stol(word);
    return value <= max;
}

// Splits off the first blank-separated word of `rest`.
std::string TakeWord(std::string& rest)
{
    size_t b = rest.find_first_not_of(" \t");
    if (b == std::string::npos) {
        rest.clear();
        return "";
    }
    size_t e = rest.find_first_of(" \t", b);
    std::string w = rest.substr(b, e == std::string::npos ? std::string::npos : e - b);
    rest = e == std::string::npos ? "" : rest.substr(e);
    return w;
}

// "<panel|proc> <hex>" as the log and "received" show an item.
std::string ItemLine(LinkId id, const Bytes& item)
{
    // An empty item gives the link's name alone, with no blank after it.
    return std::string(LinkName(id)) + (item.empty() ? "" : " ") + ToHex(item) + "\n";
}

// recv() on a non-blocking socket: bytes read, 0 for a closed peer, -1 for an error, or
// kNothingYet when nothing is there after all.
constexpr ssize_t kNothingYet = -2;
ssize_t RecvSome(int fd, void* buf, size_t size)
{
    ssize_t n = recv(fd, buf, size, 0);
    // An interrupted call counts as nothing read; the data is still there and the next pselect()
    // reports it again.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return kNothingYet;
    return n;
}

int MsUntil(Clock::time_point t, Clock::time_point now)
{
    if (t <= now)
        return 0;
    // The cast drops the fraction, so 1 is added: with 0.4 ms left the result is 1, not 0, and the
    // loop does not spin until the deadline. Longer waits are cut to one second.
    auto ms = std::chrono::duration_cast<milliseconds>(t - now).count() + 1;
    return ms > 1000 ? 1000 : static_cast<int>(ms);
}
} // namespace

ProcSim::Link::Link(LinkId i) : id(i), out(kLinkOutLimit) {}

ProcSim::Source::Source() : out(kControlOutLimit) {}

// Gives the next line of either kind of source, false when none is ready. Blank lines and # lines
// of a script are skipped but still counted, so after a call `next` is the 1-based number of the
// line returned, which the error messages use.
bool ProcSim::Source::nextLine(std::string& line)
{
    if (isScript()) {
        while (next < script.size()) {
            line = script[next++];
            size_t b = line.find_first_not_of(" \t");
            if (b != std::string::npos && line[b] != '#')
                return true;
        }
        return false;
    }
    size_t nl = in.find('\n');
    if (nl == std::string::npos) {
        // Without a newline the rest is an unfinished line, unless the client has closed its side;
        // then it is taken as the last line.
        if (!eof || in.empty())
            return false;
        nl = in.size();
    }
    line = in.substr(0, nl);
    in.erase(0, nl < in.size() ? nl + 1 : nl);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// A client is kept until its answers have been written, even after it has closed its side. A
// pending wait keeps either kind of source, because its reply is still owed.
bool ProcSim::Source::finished() const
{
    if (wait != Wait::None)
        return false;
    if (isScript())
        return next >= script.size();
    return eof && in.empty() && out.empty();
}

// With a period of at least 1 ms, sendTick() always moves the next tick forward.
ProcSim::ProcSim(const Options& opt)
    : opt_(opt), tickOn_(opt.tick), tickPeriod_(std::clamp(opt.tickMs, 1, kTickMsMax))
{
}

ProcSim::~ProcSim()
{
    CloseFd(panel_.fd);
    CloseFd(proc_.fd);
    CloseFd(panelListen_);
    CloseFd(controlListen_);
    for (auto& s : sources_)
        CloseFd(s->fd);
    if (log_)
        std::fclose(log_);
}

// The script is checked before the log is opened or a port is bound, so a bad script leaves
// neither behind. The host is resolved once; the three addresses differ only in their port.
bool ProcSim::start(std::string& why)
{
    if (!ResolveIPv4(opt_.host, opt_.panelPort, panelAddr_, why))
        return false;
    procAddr_ = panelAddr_;
    procAddr_.sin_port = htons(opt_.procPort);
    controlAddr_ = panelAddr_;
    controlAddr_.sin_port = htons(opt_.controlPort);
    if (!opt_.scriptFile.empty()) {
        // Plain files only, opened non-blocking: a FIFO at the name never holds the start.
        std::string text;
        if (board_read_file(opt_.scriptFile, &text) != 0) {
            why = "cannot read script " + opt_.scriptFile;
            return false;
        }
        auto s = std::make_unique<Source>();
        std::istringstream f(text);
        for (std::string line; std::getline(f, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            s->script.push_back(line);
        }
        if (!checkScript(*s, why))
            return false;
        if (opt_.checkOnly) {
            quit_ = true;
            return true;
        }
        sources_.push_back(std::move(s));
    } else if (opt_.checkOnly) {
        why = "--check needs --script";
        return false;
    }
    if (!opt_.logFile.empty()) {
        // Never through a link planted at the log's name.
        log_ = board_fopen_write(opt_.logFile);
        if (!log_) {
            why = "cannot open log " + opt_.logFile + ": " + std::strerror(errno);
            return false;
        }
        setvbuf(log_, nullptr, _IOLBF, 0);
    }
    controlListen_ = ListenOn(controlAddr_, why);
    if (controlListen_ < 0)
        return false;
    if (!openPanelListener(why))
        return false;
    Notice("control on " + opt_.host + ":" + std::to_string(opt_.controlPort) + ", panel on port " +
           std::to_string(opt_.panelPort) + ", processors to port " + std::to_string(opt_.procPort));
    // Makes the first connection attempt due in the first pass of run().
    procNextTry_ = Clock::now();
    return true;
}

// Every line of the script is carried out once in a child process, before any port is opened:
// the links count as down with every write taken, waits and sleeps end at once, and the first
// line answered with an error is reported as "<file>:<line>: <error>". The child's stores go
// with it, so the real run starts from nothing.
bool ProcSim::checkScript(const Source& script, std::string& why)
{
    int fds[2];
    if (pipe(fds) != 0) {
        why = std::string("cannot check the script: ") + std::strerror(errno);
        return false;
    }
    pid_t pid = fork();
    if (pid < 0) {
        CloseFd(fds[0]);
        CloseFd(fds[1]);
        why = std::string("cannot check the script: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        CloseFd(fds[0]);
        dryRun_ = true;
        Source s;
        // Works on a copy of the lines, so the caller's Source still stands at its first line for
        // the real run.
        s.script = script.script;
        std::string line, text;
        while (!quit_ && s.nextLine(line)) {
            execute(s, line, Clock::now());
            // Drops the wait that the command may have set; the check has no use for the reply
            // that would follow it.
            s.wait = Source::Wait::None;
            if (!dryError_.empty()) {
                text = opt_.scriptFile + ":" + std::to_string(s.next) + ": " + dryError_;
                break;
            }
        }
        // write() may take only part of the text, so it is repeated from where it stopped.
        for (size_t at = 0; at < text.size();) {
            ssize_t n = write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0)
                break;
            at += static_cast<size_t>(n);
        }
        // _exit() skips destructors and does not flush stdio buffers copied from the parent, whose
        // contents would otherwise come out twice.
        _exit(text.empty() ? 0 : 1);
    }
    // The parent's own write end must be closed, or the read below would never see the end of the
    // pipe.
    CloseFd(fds[1]);
    std::string text;
    char buf[4096];
    // Reads to the end before waiting for the child: a child blocked on a full pipe could not
    // exit.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buf, static_cast<size_t>(n));
    }
    CloseFd(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has not passed either; it leaves no text, so the general message
    // below is used.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    why = text.empty() ? "the script's check ended abnormally" : text;
    return false;
}

// Does nothing when the listener is already open, so "restore" may be given at any time.
bool ProcSim::openPanelListener(std::string& why)
{
    if (panelListen_ >= 0)
        return true;
    panelListen_ = ListenOn(panelAddr_, why);
    return panelListen_ >= 0;
}

// ---------------------------------------------------------------- links

bool ProcSim::queueOnLink(Link& l, const Bytes& data, Clock::time_point release, std::string& why)
{
    // In the script check each write counts as taken, whatever the state of the link.
    if (dryRun_)
        return true;
    if (!l.up) {
        why = std::string(LinkName(l.id)) + " link down";
        return false;
    }
    if (!l.out.push(data, release)) {
        why = std::string(LinkName(l.id)) + " output full";
        // Noted once for a run of refusals; the next write that fits, or a new connection, arms
        // the notice again.
        if (!l.overflowNoted)
            Notice(std::string(LinkName(l.id)) + " peer is not reading: output full, dropping writes");
        l.overflowNoted = true;
        return false;
    }
    l.overflowNoted = false;
    return true;
}

// False for a message too long for the count, for a link that is down and for a full queue; the
// caller is not told which.
bool ProcSim::sendItem(LinkId id, const Bytes& message)
{
    std::string why;
    return message.size() <= kMaxItem && queueOnLink(link(id), FrameItem(message), Clock::now(), why);
}

void ProcSim::linkUp(Link& l, int fd)
{
    // Ending the old connection first also drops its half-read item and its queued output, so
    // neither gets into the new one.
    if (l.fd >= 0)
        linkDown(l);
    l.fd = fd;
    l.up = true;
    l.overflowNoted = false;
    Notice(std::string(LinkName(l.id)) + " link up");
    // The first tick comes one full period after the panel connects.
    if (l.id == LinkId::Panel)
        nextTick_ = Clock::now() + tickPeriod_;
}

// Also used to give up a connection attempt; `up` is false then, so no notice is printed.
void ProcSim::linkDown(Link& l)
{
    bool wasUp = l.up;
    CloseFd(l.fd);
    l.up = false;
    // The next connection starts with a fresh count, so the remains of a cut-off item must not
    // stand before it.
    l.reader.clear();
    l.out.clear();
    if (l.id == LinkId::Proc) {
        procConnecting_ = false;
        // The pause counts from the loss of the connection or the end of the attempt, and keeps a
        // refused connect from being repeated in every pass.
        procNextTry_ = Clock::now() + kProcRetry;
    }
    if (wasUp)
        Notice(std::string(LinkName(l.id)) + " link down");
}

// Reads once per call. Whatever is left in the socket makes it readable again in the next pass, so
// one busy link does not hold up the others.
void ProcSim::readLink(Link& l)
{
    uint8_t buf[65536];
    ssize_t n = RecvSome(l.fd, buf, sizeof buf);
    if (n == kNothingYet)
        return;
    if (n <= 0) {
        linkDown(l);
        return;
    }
    std::deque<Bytes> items;
    l.reader.feed(buf, static_cast<size_t>(n), items);
    for (const Bytes& item : items)
        onItem(l.id, item);
}

void ProcSim::onItem(LinkId id, const Bytes& item)
{
    // The item is logged and stored before it is parsed, so one that is not understood still shows
    // up in both places.
    if (log_)
        std::fputs(ItemLine(id, item).c_str(), log_);
    if (received_.size() >= kReceivedLimit) {
        // Nobody asks for "received": keep the newest, say once that older ones went.
        if (receivedDropped_++ == 0)
            Notice("received list full, dropping the oldest items");
        // Removing half at once, 50000 of 100000, keeps this costly move rare; removing one per
        // item would shift the list each time.
        received_.erase(received_.begin(), received_.begin() + kReceivedLimit / 2);
    }
    received_.emplace_back(id, item);
    std::string why;
    bool ok = SplitByHost(item, [&](const uint8_t* m, size_t len) { OnHostMessage(id, KindOfHost(m[0]), m, len, *this); },
                          why);
    if (!ok)
        Notice(std::string(LinkName(id)) + " item not understood: " + why);
}

// Moves the outgoing connection one step on: nothing while it is disabled or up, a timeout check
// while connecting, otherwise a new attempt once procNextTry_ is reached. run() picks up the
// result of a connect in progress.
void ProcSim::maintainProc(Clock::time_point now)
{
    if (!proc_.enabled || proc_.up)
        return;
    if (procConnecting_) {
        if (now >= procConnectDeadline_)
            linkDown(proc_);
        return;
    }
    if (now < procNextTry_)
        return;
    bool inProgress = false;
    std::string why;
    int fd = ConnectStart(procAddr_, inProgress, why);
    if (fd < 0) {
        procNextTry_ = now + kProcRetry;
        return;
    }
    if (!inProgress) {
        linkUp(proc_, fd);
        return;
    }
    // The descriptor is stored while `up` is still false, so run() can watch it but nothing is
    // queued on it yet.
    proc_.fd = fd;
    procConnecting_ = true;
    procConnectDeadline_ = now + kConnectTimeout;
}

void ProcSim::sendTick(Clock::time_point now)
{
    if (!panel_.up || !tickOn_ || now < nextTick_)
        return;
    // Host 0, protocol 4, length 5, aid 11 (operation), command 0 with the write bit, VD byte.
    // The daemon counts VD messages; the byte runs on so that successive ticks can be told apart.
    Bytes vd = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80, 0x00, vdByte_++};
    std::string why;
    // The result is not looked at: a tick that finds the queue full is lost, and the beat goes on.
    queueOnLink(panel_, FrameItem(vd), now, why);
    DdrTick(*this);
    FmemTick(*this);
    // Counts from the time the tick was due, not from now, so delays do not add up: with a 17 ms
    // period, a tick due at 100 and sent at 103 is followed by one at 117.
    nextTick_ += tickPeriod_;
    if (nextTick_ <= now) // fell behind (stopped, suspended): pick up the beat from now
        nextTick_ = now + tickPeriod_;
}

// ---------------------------------------------------------------- control

void ProcSim::acceptControl()
{
    int fd = AcceptOn(controlListen_);
    if (fd < 0)
        return;
    auto s = std::make_unique<Source>();
    s->fd = fd;
    sources_.push_back(std::move(s));
}

void ProcSim::readSource(Source& s)
{
    char buf[65536];
    ssize_t n = RecvSome(s.fd, buf, sizeof buf);
    if (n == kNothingYet)
        return;
    if (n <= 0) {
        // The client may have sent its last lines and shut its side; answer them first.
        s.eof = true;
        // After an error nothing can be answered any more, so both buffers are emptied and do not
        // keep the source alive.
        if (n < 0) {
            s.in.clear();
            s.out.clear();
        }
        return;
    }
    s.in.append(buf, static_cast<size_t>(n));
    // Only an unfinished line counts against the limit; a large batch of complete lines is
    // accepted.
    if (s.in.size() > kControlLineLimit && s.in.find('\n') == std::string::npos) {
        s.in.clear();
        reply(s, "error line too long\n");
    }
}

// An answer takes one of three ways: the script check keeps the first error, a running script
// prints to stdout, and a client gets it through its output queue.
void ProcSim::reply(Source& s, const std::string& text)
{
    if (dryRun_) {
        if (text.compare(0, 6, "error ") == 0 && dryError_.empty()) {
            dryError_ = text.substr(6);
            while (!dryError_.empty() && dryError_.back() == '\n')
                dryError_.pop_back();
        }
        return;
    }
    if (s.isScript()) {
        if (text.compare(0, 6, "error ") == 0)
            std::printf("procsim script: %s:%zu: %s", opt_.scriptFile.c_str(), s.next, text.c_str() + 6);
        else if (text != "ok\n" && text.compare(0, 3, "ok ") != 0)
            std::printf("procsim script: %s", text.c_str());
        std::fflush(stdout);
        return;
    }
    // The clock's zero time lies in the past, so the text is due at once.
    s.out.push(text, Clock::time_point{});
}

// Carries out the source's lines one after another until one has to wait or none is left. The
// reply to "sleep" and "wait" is given here when the wait ends, so a client's answers keep the
// order of its commands.
void ProcSim::pump(Source& s, Clock::time_point now)
{
    for (;;) {
        if (s.wait == Source::Wait::Sleep) {
            if (now < s.until)
                return;
            reply(s, "ok\n");
        } else if (s.wait == Source::Wait::Link) {
            if (link(s.waitLink).up)
                reply(s, "ok\n");
            else if (now >= s.until)
                reply(s, std::string("error ") + LinkName(s.waitLink) + " link still down\n");
            else
                return;
        }
        // Must be cleared before the next line, or the finished wait would be answered again.
        s.wait = Source::Wait::None;
        std::string line;
        if (quit_ || !s.nextLine(line))
            return;
        execute(s, line, now);
    }
}

// Carries out one line. Commands reply here, except a valid "sleep" or "wait", which only sets
// s.wait and leaves the reply to pump().
void ProcSim::execute(Source& s, const std::string& line, Clock::time_point now)
{
    std::string rest = line;
    std::string verb = TakeWord(rest);
    auto error = [&](const std::string& why) { reply(s, "error " + why + "\n"); };

    if (verb.empty())
        return;
    if (verb == "status") {
        reply(s, std::string("ok panel=") + (panel_.up ? "1" : "0") + " proc=" + (proc_.up ? "1" : "0") + "\n");
        return;
    }
    if (verb == "received") {
        std::string text = "ok " + std::to_string(received_.size()) + "\n";
        for (const auto& r : received_)
            text += ItemLine(r.first, r.second);
        // Each answer empties the list, so the next one shows only items that came after it.
        received_.clear();
        receivedDropped_ = 0;
        reply(s, text);
        return;
    }
    if (verb == "quit") {
        // run() still flushes once before it leaves the loop, which gives this reply its chance to
        // go out.
        quit_ = true;
        reply(s, "ok\n");
        return;
    }
    if (verb == "tick") {
        std::string w = TakeWord(rest);
        if (w != "on" && w != "off")
            return error("usage: tick on|off");
        // Switching on from off makes a tick due at once; "tick on" while already on leaves the
        // beat as it is.
        if (w == "on" && !tickOn_)
            nextTick_ = now;
        tickOn_ = w == "on";
        return reply(s, "ok\n");
    }
    if (verb == "sleep") {
        long ms = 0;
        if (!ParseCount(TakeWord(rest), 3600000, ms))
            return error("usage: sleep <ms>");
        s.wait = Source::Wait::Sleep;
        s.until = now + milliseconds(ms);
        return;
    }

    if (verb == "timeline")
        return reply(s, TimelineControl(rest, *this));
    if (verb == "effect")
        return reply(s, EffectRegControl(rest, *this));
    if (verb == "sram")
        return reply(s, SramControl(rest));
    if (verb == "fmem")
        return reply(s, FmemControl(rest));
    if (verb == "macro")
        return reply(s, MacroControl(rest, *this));
    if (verb == "ddr")
        return reply(s, DdrControl(rest, *this));
    if (verb == "hdd")
        return reply(s, FmemDiskControl(rest, *this));
    if (verb == "values")
        return reply(s, StartValuesControl(TakeWord(rest)));
    if (verb == "knob") {
        std::vector<Bytes> written;
        std::string answer = KnobControl(rest, *this, written);
        // The messages handed back are logged with their own first word, which tells them from
        // received items.
        if (log_)
            for (const Bytes& m : written)
                std::fputs(("knob " + ToHex(m) + "\n").c_str(), log_);
        return reply(s, answer);
    }

    LinkId id;
    if (verb == "seed") {
        if (!ParseLink(TakeWord(rest), id))
            return error("usage: seed panel|proc <hex>");
        Bytes bytes;
        std::string why;
        if (!ParseHex(rest, bytes, why))
            return error(why);
        // The empty case is tested first, since `why` has no text for it.
        if (bytes.empty() || !SeedHostMessage(bytes.data(), bytes.size(), why))
            return error(bytes.empty() ? "no bytes" : why);
        return reply(s, "ok\n");
    }
    // The verb is checked before the link word, so a misspelt command is reported as unknown and
    // not as a usage error.
    if (verb != "send" && verb != "raw" && verb != "split" && verb != "drop" && verb != "restore" && verb != "wait")
        return error("unknown command '" + verb + "'");
    if (!ParseLink(TakeWord(rest), id))
        return error("usage: " + verb + " panel|proc ...");
    Link& l = link(id);

    if (verb == "drop") {
        l.enabled = false;
        linkDown(l);
        // With the listener closed, new panel connections are refused until "restore". For the
        // other link, clearing `enabled` is enough to stop maintainProc().
        if (id == LinkId::Panel)
            CloseFd(panelListen_);
        return reply(s, "ok\n");
    }
    if (verb == "restore") {
        std::string why;
        // The script check opens no port, so the listener is left alone there.
        if (id == LinkId::Panel && !dryRun_ && !openPanelListener(why))
            return error(why);
        // Reconnects without the usual pause, but only after a "drop"; a link that is still
        // enabled keeps its schedule.
        if (id == LinkId::Proc && !l.enabled)
            procNextTry_ = now;
        l.enabled = true;
        return reply(s, "ok\n");
    }
    if (verb == "wait") {
        long ms = kDefaultWait.count();
        std::string w = TakeWord(rest);
        if (!w.empty() && !ParseCount(w, 3600000, ms))
            return error("usage: wait panel|proc [ms]");
        // A link that is already up is answered in the same pass, because pump() tests the wait
        // right after this returns.
        s.wait = Source::Wait::Link;
        s.waitLink = id;
        s.until = now + milliseconds(ms);
        return;
    }

    long cut = 0;
    // The split point counts framed bytes, the two count bytes included, so 1 cuts through the
    // count itself.
    if (verb == "split" && !ParseCount(TakeWord(rest), 1 << 20, cut))
        return error("usage: split panel|proc <n> <hex>");
    Bytes bytes;
    std::string why;
    if (!ParseHex(rest, bytes, why))
        return error(why);
    if (verb == "raw") {
        if (bytes.empty())
            return error("no bytes");
        // Sent as given, without a count, so a script can produce broken or partial framing.
        if (!queueOnLink(l, bytes, now, why))
            return error(why);
        return reply(s, "ok\n");
    }
    if (bytes.size() > kMaxItem)
        return error("item of " + std::to_string(bytes.size()) + " bytes does not fit a 16-bit count");
    Bytes framed = FrameItem(bytes);
    if (verb == "send") {
        if (!queueOnLink(l, framed, now, why))
            return error(why);
        return reply(s, "ok\n");
    }
    // Both parts must have at least one byte: a 3-byte message is 5 bytes framed, so 1 to 4 are
    // allowed.
    if (cut < 1 || static_cast<size_t>(cut) >= framed.size())
        return error("split point must be 1 to " + std::to_string(framed.size() - 1));
    Bytes first(framed.begin(), framed.begin() + cut), second(framed.begin() + cut, framed.end());
    if (!queueOnLink(l, first, now, why))
        return error(why);
    // The second write must not be refused after the first went: the limit has room for an item
    // unless the peer already stopped reading, and then the link is useless anyway.
    if (!queueOnLink(l, second, now + kSplitDelay, why))
        return error(why + " after the first " + std::to_string(cut) + " bytes");
    reply(s, "ok\n");
}

// ---------------------------------------------------------------- loop

void ProcSim::run(const volatile sig_atomic_t& stop, const sigset_t& waitMask)
{
    while (!stop) {
        Clock::time_point now = Clock::now();
        maintainProc(now);
        sendTick(now);
        for (auto& s : sources_)
            pump(*s, now);

        // Write what is due; a socket that takes less is selected for writing below.
        for (Link* l : {&panel_, &proc_})
            if (l->up && !l->out.flush(l->fd, now))
                linkDown(*l);
        for (auto it = sources_.begin(); it != sources_.end();) {
            Source& s = **it;
            if (!s.isScript() && !s.out.flush(s.fd, now)) {
                // A client that cannot be written to is treated as closed: it is no longer read,
                // and it goes as soon as no wait is pending.
                s.eof = true;
                s.in.clear();
                s.out.clear();
            }
            if (s.finished() || (quit_ && s.isScript())) {
                CloseFd(s.fd);
                it = sources_.erase(it);
            } else {
                ++it;
            }
        }
        // Left only after the flush above, so the last answers have been offered to their sockets.
        if (quit_)
            break;

        fd_set rd, wr;
        FD_ZERO(&rd);
        FD_ZERO(&wr);
        int maxfd = -1;
        auto watch = [&](int fd, fd_set& set) {
            FD_SET(fd, &set);
            maxfd = std::max(maxfd, fd);
        };
        // Starts at the longest sleep; each deadline below can only shorten it.
        int timeout = 1000;
        auto until = [&](Clock::time_point t) { timeout = std::min(timeout, MsUntil(t, now)); };

        watch(controlListen_, rd);
        if (panelListen_ >= 0)
            watch(panelListen_, rd);
        for (Link* l : {&panel_, &proc_}) {
            if (l->up) {
                watch(l->fd, rd);
                // Watched for writing only when something is due. A held segment sets a deadline
                // instead, since an idle socket is nearly always writable and would wake the loop
                // at once.
                if (l->out.due(now))
                    watch(l->fd, wr);
                else if (!l->out.empty())
                    until(l->out.nextRelease());
            }
        }
        if (procConnecting_) {
            // A connect in progress reports its end, good or bad, by becoming writable.
            watch(proc_.fd, wr);
            until(procConnectDeadline_);
        } else if (proc_.enabled && !proc_.up) {
            until(procNextTry_);
        }
        if (panel_.up && tickOn_)
            until(nextTick_);
        for (auto& s : sources_) {
            if (s->wait != Source::Wait::None)
                until(s->until);
            if (s->wait == Source::Wait::Link)
                timeout = std::min(timeout, 20); // link changes come from this loop; look again soon
            if (s->isScript())
                continue;
            // A closed socket stays readable for good, so watching it further would keep the loop
            // spinning.
            if (!s->eof)
                watch(s->fd, rd);
            if (!s->out.empty())
                watch(s->fd, wr);
        }

        // Splits milliseconds into seconds and nanoseconds: 17 gives 0 s and 17000000 ns, 1000
        // gives 1 s and 0 ns.
        timespec ts{timeout / 1000, (timeout % 1000) * 1000000L};
        // waitMask lets the stop signals in only for the length of this call. The switch is
        // atomic, so a signal that arrived since the loop head ends the wait at once.
        int n = pselect(maxfd + 1, &rd, &wr, nullptr, &ts, &waitMask);
        if (n <= 0)
            continue; // timeout, or a signal: the loop head looks at the stop flag
        now = Clock::now();

        if (FD_ISSET(controlListen_, &rd))
            acceptControl();
        // A client accepted just above is not in `rd`, so it is first read in the next pass.
        for (auto& s : sources_)
            if (!s->isScript() && !s->eof && FD_ISSET(s->fd, &rd))
                readSource(*s);
        if (panelListen_ >= 0 && FD_ISSET(panelListen_, &rd)) {
            int fd = AcceptOn(panelListen_);
            if (fd >= 0)
                linkUp(panel_, fd); // a newer panel connection replaces the older one
        }
        // If the panel was replaced just above, panel_.fd is the new descriptor. It was accepted
        // while the old one was still open, so its number is a different one and has no bit in
        // `rd`.
        if (panel_.up && FD_ISSET(panel_.fd, &rd))
            readLink(panel_);
        if (procConnecting_ && FD_ISSET(proc_.fd, &wr)) {
            procConnecting_ = false;
            // Being writable does not mean connected; the socket's error value tells whether the
            // attempt succeeded.
            if (ConnectResult(proc_.fd) == 0) {
                int fd = proc_.fd;
                // linkUp() closes whatever descriptor the link still holds, so this one is taken
                // out first and then handed back in.
                proc_.fd = -1;
                linkUp(proc_, fd);
            } else {
                // Closes the failed socket and sets the time of the next attempt.
                linkDown(proc_);
            }
        } else if (proc_.up && FD_ISSET(proc_.fd, &rd)) {
            readLink(proc_);
        }
    }
}
