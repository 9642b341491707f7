// kw4 for the road of a demo installation (scripts/run-demo --road): the menu program as it is,
// with its whole page table and its own start-up, driven through a list of pages. On each page
// it touches one button and has procsim turn one knob, and looks at what came back.
//
//   kw4road --road FILE [--read] [--shots DIR] [daemon address]
//   kw4road --groups
//
// FILE: one line a page group (the name of its rows without "PageRows_"), "page <group> [<id>]"
// (the id in hexadecimal as the page-jump pad takes it, "1111.1" a sub-page; the group's first
// row without one; the page opened may be a variant of the same group) or "refuse <group>
// <reason>" for a group the installation cannot serve (listed, not visited); "#" lines are
// comments. "gap <group> touch|knob <reason>" after a page line names a check known to fail on
// that page: it is reported with the reason and does not fail the road. "touch <page id>
// <button id>" opens that page and touches that button, as an operator does on the way (a
// set-up target chosen, a page that opens only from a button); "touch <page id> list <list id>
// <row>" touches that row of the page's list (0 the first row shown), "touch <page id> at <x>
// <y>" that point of the page (a touch area the page draws itself); "touch <page id> <button
// id> write" touches a button of the page's own whose press writes to a processor: the touch
// fails unless procsim receives a write. "check <page id> shows|lacks <text>" opens that page
// (or takes it as it stands), waits while an operation's progress pane is up, and looks at what
// it shows: its list cells (and each row, its cells joined by commas), button captions and
// tallies, an open pane's or message window's title and text. "shows" passes once some text
// holds <text> (within 10 s, the answers of the page coming in), "lacks" when none does after
// the page has settled. "answer <label>" touches the button of that label ("Yes", "OK") on the
// pane or message window the program has up, as an operator answers it, and waits until the
// links have gone quiet behind it. A page of a "page" line that leaves a pane up once its
// answers are in fails the road (no answer would close it, and no page opens behind it). The
// walk goes on from
// where the touch left the program, and the next page line takes its page as opened when the
// touch has already brought it up. --groups lists the
// groups with their pages. For each page one line goes to
// stdout: "road <id> <group>: ..." with "page", "write", "echo" and "knob" each "ok" or what
// went wrong; the exit status is 1 when a page did not open, a touch wrote nothing or showed no
// echo, or a turned knob showed no new value, or a read a page sent had no value: each page
// opened is waited for until every read it has sent is answered (before a touch on it too,
// whose effect a late value would undo), or until no value has come for the late bound the
// read walk holds its pages to; reads declared as never answered (tests/support/page_reads.h)
// are left out, and the reads answered late are listed, the ten slowest, at the end.
// Every page group must be named once. --read: reads the road and ends. --shots DIR: each visited page is saved as DIR/<id>.bmp (800 x 600).
#include <SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainloop.h"
#include "common/boardfs.h"
#include "app/startup.h"
#include "base/clock.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "touch.h"
#include "tests/support/page_reads.h"
#include "tests/support/tally_log.h"

namespace {

// procsim's control port, one line out and its answer back.
class Control {
public:
    bool open()
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(9811);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || connect(fd_, (sockaddr*)&a, sizeof a) != 0)
            return false;
        // An answer that never comes ends the road as a failure instead of holding it.
        const timeval most{30, 0};
        return setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &most, sizeof most) == 0;
    }
    ~Control()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // The answer's first line; for "received" the item lines that follow it too.
    std::string ask(const std::string& line, std::vector<std::string>* items = nullptr)
    {
        const std::string out = line + "\n";
        if (send(fd_, out.data(), out.size(), MSG_NOSIGNAL) != (ssize_t)out.size())
            return "";
        std::string first = readLine();
        if (items && first.compare(0, 3, "ok ") == 0)
            for (long n = atol(first.c_str() + 3); n > 0; --n)
                items->push_back(readLine());
        return first;
    }

private:
    std::string readLine()
    {
        for (;;) {
            const size_t nl = buf_.find('\n');
            if (nl != std::string::npos) {
                std::string l = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                return l;
            }
            char b[65536];
            const ssize_t n = recv(fd_, b, sizeof b, 0);
            if (n <= 0)
                return "";
            buf_.append(b, (size_t)n);
        }
    }
    int fd_ = -1;
    std::string buf_;
};

// Runs passes until done() holds or most ms have gone by. *ended: the loop must end.
template <typename Done>
bool passUntil(uint32_t most, bool* ended, Done done)
{
    for (const uint32_t end = Kw4_GetTicks() + most; Kw4_GetTicks() < end;) {
        if (Kw4_Pass()) {
            *ended = true;
            return false;
        }
        if (done())
            return true;
    }
    return done();
}

// Runs passes until the program has settled: for quietMs nothing written to the links or queued
// for them, nothing waiting to be read and nothing new on the screen (the daemon's polled items
// come again and again and change nothing); with links, nothing read from the links either.
// most ms at most.
bool settle(uint32_t quietMs, uint32_t most, bool* ended, bool links = false)
{
    auto moved = [links] { return Net_Writes() + TDL_UpdateCount() + (links ? Net_Activity() : 0); };
    uint32_t seen = moved(), since = Kw4_GetTicks();
    return passUntil(most, ended, [&] {
        const uint32_t now = Kw4_GetTicks();
        if (moved() != seen || Net_Pending() || Net_TextQueueCount() || Net_BinQueueCount()) {
            seen = moved();
            since = now;
        }
        return now - since >= quietMs;
    });
}

// A write among procsim's received items: a panel command with bit 15, or a processor message
// whose cmd1 carries bit 7 (the first host message of the item tells).
bool hasWrite(const std::vector<std::string>& items)
{
    for (const std::string& l : items) {
        std::istringstream in(l);
        std::string link;
        in >> link;
        std::vector<int> b;
        for (std::string h; in >> h && b.size() < 8;)
            b.push_back((int)strtol(h.c_str(), nullptr, 16));
        // The panel's VD answers and polls are reads; the tick itself never comes back.
        if (link == "panel" && b.size() >= 8 && b[0] == 0 && (b[6] & 0x80) &&
            !(b[4] == 0 && b[5] == 0x0B && b[7] == 0))
            return true;
        if (link == "proc" && b.size() >= 5 && b[0] != 0 && (b[4] & 0x80))
            return true;
    }
    return false;
}

// The live, enabled button to touch: the first toggle on a switcher, effects-unit or panel
// item, else the first choice that is not on already, else the first button of any other kind on such an item
// that neither jumps nor opens a window of kw4's own; -1 when the page has none.
int touchable()
{
    int choice = -1, other = -1;
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i) {
        const ButtonRecord& b = Button[i];
        if (b.enable != BTE_ENABLED || !b.slot[0].path[0] || strncmp(b.slot[0].path, "LOCAL", 5) == 0)
            continue;
        if (b.type == BTT_TOGGLE || b.type == BTT_EXECUTE_STATE)
            return i;
        if (choice < 0 && (b.type == BTT_SELECT || b.type == BTT_SELECT_CLEAR) && b.state != BTS_ON)
            choice = i;
        if (other < 0 && b.type != BTT_JUMP && b.type != BTT_TAB && b.type != BTT_TENKEY &&
            b.type != BTT_KEYBOARD && b.type != BTT_PULLDOWN && b.type != BTT_PULLDOWN_WIDE &&
            b.type != BTT_KNOB_TARGET)
            other = i;
    }
    return choice >= 0 ? choice : other;
}

// The reads kw4 sends on the page it is on (its text link's "add" and "read" lines) and the
// values that answer them, in the order they happen: the link's writer hands each line over
// once the tallies before it are taken. A subscription of an item kw4 holds already and has a
// value for gets nothing new from the daemon: it asks for nothing.
class PageReads {
public:
    // Milliseconds of the clock the tallies are stamped with.
    static uint32_t ms(std::chrono::steady_clock::time_point t)
    {
        return (uint32_t)std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    }
    static uint32_t now() { return ms(std::chrono::steady_clock::now()); }
    struct Late {
        uint32_t ms;
        std::string what;
    };
    // A page entered: the reads from here on are its own.
    void enter(const std::string& page)
    {
        take();
        page_ = page;
        asked_.clear();
        answered_.clear();
        subscribed_.clear();
        lastMoved_ = now();
    }
    // Lines kw4 wrote on its text link.
    void sent(const char* data, size_t n)
    {
        take();
        partial_.append(data, n);
        for (size_t nl; (nl = partial_.find('\n')) != std::string::npos; partial_.erase(0, nl + 1)) {
            const std::string line = partial_.substr(0, nl);
            if (line.rfind("remove ", 0) == 0) {
                // A subscription the page gives up before its value came asks for nothing any
                // more: the daemon tells a client that holds none of the item nothing of it.
                const std::string path = pagereads::readPath(line);
                if (--held_[path] <= 0 && subscribed_.erase(path) && !answered_.count(path))
                    asked_.erase(path);
                continue;
            }
            if (!pagereads::isRead(line))
                continue;
            const std::string path = pagereads::readPath(line);
            const bool add = line.rfind("add ", 0) == 0;
            // The late bound counts from the page's last value or read, whichever came last.
            if (!(add && held_[path] > 0 && valued_.count(path)) && asked_.emplace(path, now()).second) {
                lastMoved_ = now();
                if (add)
                    subscribed_.insert(path);
            }
            if (add)
                ++held_[path];
        }
    }
    // The tallies that came since the last look.
    void take()
    {
        const std::vector<TallyLog::Entry>& e = TallyLog::entries();
        for (; tallied_ < e.size(); ++tallied_) {
            const std::string& path = e[tallied_].path;
            valued_.insert(path);
            auto a = asked_.find(path);
            if (a != asked_.end() && answered_.emplace(path, ms(e[tallied_].at)).second)
                lastMoved_ = std::max(lastMoved_, ms(e[tallied_].at));
        }
    }
    // The page's reads still waiting for a value, but those declared as never answered.
    std::vector<std::string> waiting()
    {
        take();
        std::vector<std::string> out;
        for (const auto& a : asked_)
            if (!answered_.count(a.first) && !declared(a.first))
                out.push_back(a.first);
        return out;
    }
    // Passes until every read of the page has its value, or none came for the late bound the
    // read walk holds its pages to. The reads never answered are given back (and asked no more:
    // they are reported once); each value that came after the answer bound is kept as late.
    std::vector<std::string> await(bool* ended)
    {
        std::vector<std::string> left;
        passUntil(kMostMs, ended, [&] {
            left = waiting();
            return left.empty() || now() - lastMoved_ >= (uint32_t)pagereads::kLateMs;
        });
        for (const auto& a : answered_) {
            const uint32_t took = a.second - asked_[a.first];
            if (took >= (uint32_t)pagereads::kAnswerMs && late_.insert(a.first + " on " + page_).second)
                lateTimes_.push_back({took, a.first + " on " + page_});
        }
        for (const std::string& p : left)
            asked_.erase(p);
        return left;
    }
    void setInstallation(const std::string& name) { installation_ = name; }
    const std::vector<Late>& lateTimes() const { return lateTimes_; }

private:
    // A read declared as never answered, its patterns matched once a path.
    bool declared(const std::string& path)
    {
        auto d = declared_.find(path);
        if (d == declared_.end())
            d = declared_.emplace(path, pagereads::unansweredReason(installation_, path) != nullptr).first;
        return d->second;
    }
    // The longest a page is waited for while its values keep coming.
    static constexpr uint32_t kMostMs = 60000;
    std::string installation_, page_, partial_;
    std::map<std::string, int> held_;
    std::map<std::string, bool> declared_;
    std::set<std::string> valued_, late_;
    std::set<std::string> subscribed_;  // of asked_, those a subscription asked
    std::map<std::string, uint32_t> asked_, answered_;
    size_t tallied_ = 0;
    uint32_t lastMoved_ = 0;
    std::vector<Late> lateTimes_;
};

PageReads gReads;
int gReadFailures = 0;  // reads of the pages walked that no value answered

// The page shown, as the road names it ("6311.1").
std::string pageName(PageId id)
{
    char at[24];
    snprintf(at, sizeof at, "%X.%X", id >> 16, id & 0xFFFF);
    return at;
}

// Waits for the values of the reads the page has sent so far; each read none answers within
// the late bound fails the road with a line.
void awaitPageReads(bool* ended)
{
    for (const std::string& p : gReads.await(ended)) {
        printf("road %s read never answered: %s\n", pageName(GL_NowPage).c_str(), p.c_str());
        ++gReadFailures;
    }
    fflush(stdout);
}

// The road leaves the page for `next`: what the page has read is answered first, and what kw4
// sends from here on is the next page's.
void leavePage(PageId next, bool* ended)
{
    awaitPageReads(ended);
    gReads.enter(pageName(next));
    GL_CreatePage = next;
}

long readsWriter(int link, int fd, const void* data, size_t n)
{
    const long w = (long)send(fd, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (link == NET_TEXT && w > 0)
        gReads.sent((const char*)data, (size_t)w);
    return w;
}

struct Group {
    const char* name;
    const PageRecord* rows;
};
#define ROAD_GROUP(rows) {#rows + 9, rows},
const Group kGroups[] = {PAGE_GROUPS(ROAD_GROUP)};
#undef ROAD_GROUP

const Group* findGroup(const std::string& name)
{
    for (const Group& g : kGroups)
        if (name == g.name)
            return &g;
    return nullptr;
}

bool inGroup(const Group& g, PageId id)
{
    for (const PageRecord* r = g.rows; r->id != PAGE_END; ++r)
        if (r->id == id)
            return true;
    return false;
}

PageId parseId(const std::string& text)
{
    unsigned page = 0, sub = 0;
    if (sscanf(text.c_str(), "%x.%x", &page, &sub) < 1)
        return 0;
    return (PageId)page << 16 | sub;
}

// Every text the program shows now: list cells and headers, button captions, tallies and
// values, an open pane's title and text and the message window's text, one a line.
std::string shownTexts()
{
    std::string out;
    auto add = [&out](const char* t) {
        if (t && *t)
            out.append(t).push_back('\n');
    };
    for (int i = 0; i < LS_MAX && List[i].id > 0; ++i) {
        const int columns = std::min<int>(List[i].columns, LS_COLUMNS);
        for (int c = 0; c < columns; ++c) {
            add(List[i].header[c]);
            for (int r = 0; r < List[i].n_data; ++r)
                add(LS_GetData(List[i].id, c, r));
        }
        // Each row whole too, its cells joined by commas: a check can name a row's contents.
        for (int r = 0; r < List[i].n_data; ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c) {
                const char* cell = LS_GetData(List[i].id, c, r);
                row += (c ? "," : "") + std::string(cell ? cell : "");
            }
            out += row + "\n";
        }
    }
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i) {
        add(Button[i].caption);
        add(Button[i].slot[0].tally);
    }
    if (const int p = Pane_GetActiveID()) {
        int kind = 0, percent = 0;
        const char *title = nullptr, *text = nullptr;
        if (Pane_Describe(p, &kind, &title, &text, &percent)) {
            add(title);
            add(text);
        }
    }
    if (GetWindow())
        add(Window_BoxText());
    return out;
}

// The open pane, as the road reports it ("" when none is up).
std::string openPane()
{
    const int p = Pane_GetActiveID();
    if (!p)
        return "";
    int kind = 0, percent = 0;
    const char *title = nullptr, *text = nullptr;
    if (!Pane_Describe(p, &kind, &title, &text, &percent))
        return "pane " + std::to_string(p);
    std::string t = std::string("\"") + (title ? title : "") + "\", \"" + (text ? text : "") + "\"";
    for (char& c : t)
        if (c == '\n')
            c = ' ';
    return t;
}

// A touch line: page `id` opened, then a touch on its button `button` once it is live and
// enabled (or on row `row` of its list `list`, the row's first cell, as the list lays its rows
// out: one header row, then rows of LS_ROW_H pixels), and passes until the links have gone quiet
// behind what the touch sent. False (with a line) when the page did not open or has no such
// button or row to touch.
template <typename Stop>
bool touchOn(const Stop& s, bool* ended, Control* ctl = nullptr)
{
    const PageId want = parseId(s.id);
    // A page already shown stays as it is: a touch before may have chosen its row.
    if (GL_NowPage != want)
        leavePage(want, ended);
    const bool opened = passUntil(3000, ended, [&] { return GL_NowPage == want && !GL_CreatePage; });
    settle(250, 1500, ended);
    // The touch goes to the page as its answers leave it: a late value would undo a row chosen.
    if (opened)
        awaitPageReads(ended);
    if (*ended)
        return false;
    if (s.button)
        printf("road %s touch %d:", s.id.c_str(), s.button);
    else if (s.atX >= 0)
        printf("road %s touch at %d %d:", s.id.c_str(), s.atX, s.atY);
    else
        printf("road %s touch list %d row %d:", s.id.c_str(), s.list, s.row);
    if (!opened) {
        printf(" page not opened (on %X)\n", GL_NowPage);
        return false;
    }
    ButtonRecord target{};
    std::string what;
    if (s.button) {
        int i = 0;
        while (i < BT_MAX && Button[i].id > 0 && Button[i].id != s.button)
            ++i;
        if (i >= BT_MAX || Button[i].id != s.button || Button[i].enable != BTE_ENABLED) {
            printf(" no enabled button %d on the page\n", s.button);
            return false;
        }
        target = Button[i];
        what = target.slot[0].path[0] ? target.slot[0].path : "(no item)";
    } else if (s.atX >= 0) {
        target.x1 = target.x2 = s.atX;
        target.y1 = target.y2 = s.atY;
        what = "the point";
    } else {
        const ListRecord* l = nullptr;
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == s.list)
                l = &List[i];
        if (!l || s.row >= l->rows || l->top_line + s.row >= l->n_data) {
            printf(" no row %d listed in list %d\n", s.row, s.list);
            return false;
        }
        target.x1 = target.x2 = l->x + 4;
        target.y1 = target.y2 = l->y + LS_ROW_H * (s.row + 1) + LS_ROW_H / 2;
        const char* cell = LS_GetData(s.list, 0, l->top_line + s.row);
        what = std::string("row ") + (cell ? cell : "");
    }
    std::vector<std::string> items;
    if (s.write && ctl)
        ctl->ask("received", &items);
    const uint32_t writes = Net_Writes();
    Demo_QueueTouch(target);
    passUntil(1500, ended, [&] { return Net_Writes() != writes || GL_CreatePage || GL_NowPage != want; });
    // A write the touch makes: until procsim has it.
    bool wrote = false;
    if (s.write && ctl) {
        uint32_t asked = Kw4_GetTicks();
        passUntil(3000, ended, [&] {
            if (Kw4_GetTicks() - asked >= 40) {
                asked = Kw4_GetTicks();
                items.clear();
                ctl->ask("received", &items);
                wrote = hasWrite(items);
            }
            return wrote;
        });
    }
    settle(300, 3000, ended, true);
    printf(" %s, now on %X.%X%s\n", what.c_str(), GL_NowPage >> 16, GL_NowPage & 0xFFFF,
           !s.write ? "" : wrote ? ", write ok" : ", no write");
    fflush(stdout);
    return !s.write || wrote;
}

// An answer line: the button `label` of the open pane (else of the message window) touched.
// False (with a line) when neither is up or it has no such button.
bool answerOn(const std::string& label, bool* ended)
{
    printf("road answer \"%s\":", label.c_str());
    ButtonRecord target{};
    bool found = false;
    std::string on;
    if (const PaneRecord* p = pane_find(Pane_GetActiveID())) {
        on = "pane \"" + std::string(p->title ? p->title : "") + "\"";
        for (const PaneButton* b = p->buttons; b && b->id >= 0 && !found; ++b)
            if (b->id > 0 && b->label && label == b->label && !b->disabled) {
                target.x1 = p->x + b->x, target.x2 = p->x + b->x2;
                target.y1 = p->y + b->y, target.y2 = p->y + b->y2;
                found = true;
            }
    } else if (GetWindow()) {
        int ox = 0, oy = 0;
        Window_Origin(&ox, &oy);
        on = "window \"" + std::string(Window_Caption() ? Window_Caption() : "") + "\"";
        for (const WindowKey* k = Window_Keys(); k && k->id > 0 && !found; ++k)
            if (k->caption && label == k->caption && !k->disabled) {
                target.x1 = ox + k->x1, target.x2 = ox + k->x2;
                target.y1 = oy + k->y1, target.y2 = oy + k->y2;
                found = true;
            }
    }
    if (!found) {
        printf(" %s\n", on.empty() ? "no pane or window up" : ("no button of that label on the " + on).c_str());
        fflush(stdout);
        return false;
    }
    Demo_QueueTouch(target);
    settle(300, 5000, ended, true);
    printf(" %s answered\n", on.c_str());
    fflush(stdout);
    return true;
}

// A check line: page `id` opened (a page already shown stays as it is), then its texts looked
// at as the line asks. False (with a line) when the page did not open or the check failed.
template <typename Stop>
bool checkOn(const Stop& s, bool* ended)
{
    // An operation under way (its progress pane up) is waited for, 60 s at most: what it
    // leaves is what the check looks at, and no page opens while a pane is up.
    passUntil(60000, ended, [] {
        int kind = 0, percent = 0;
        const char *title = nullptr, *text = nullptr;
        return !Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, &percent) || kind != PANE_PROGRESS;
    });
    const PageId want = parseId(s.id);
    if (GL_NowPage != want)
        leavePage(want, ended);
    const bool opened = passUntil(3000, ended, [&] { return GL_NowPage == want && !GL_CreatePage; });
    if (opened)
        awaitPageReads(ended);
    printf("road %s check %s \"%s\":", s.id.c_str(), s.shows ? "shows" : "lacks", s.text.c_str());
    if (*ended)
        return false;
    if (!opened) {
        printf(" page not opened (on %X)\n", GL_NowPage);
        fflush(stdout);
        return false;
    }
    bool ok;
    if (s.shows) {
        ok = passUntil(10000, ended, [&] { return shownTexts().find(s.text) != std::string::npos; });
    } else {
        settle(300, 3000, ended, true);
        ok = shownTexts().find(s.text) == std::string::npos;
    }
    if (*ended)
        return false;
    if (ok) {
        printf(" ok\n");
    } else {
        // What the page showed instead: the lines that hold the text (a lack), or all of it with
        // the list rows first, which say the most.
        std::string rows, rest, all = shownTexts();
        std::istringstream in(all);
        for (std::string l; std::getline(in, l);)
            if (s.shows || l.find(s.text) != std::string::npos)
                (s.shows && l.find(',') != std::string::npos ? rows : rest) += " | " + l;
        const std::string seen = (rows + rest).substr(rows.empty() && rest.empty() ? 0 : 3);
        printf(" failed, shown: %s\n", seen.substr(0, 800).c_str());
    }
    fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string roadFile, shots;
    bool readOnly = false;
    std::vector<char*> args = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--road") == 0 && i + 1 < argc)
            roadFile = argv[++i];
        else if (strcmp(argv[i], "--read") == 0)
            readOnly = true;
        else if (strcmp(argv[i], "--groups") == 0) {
            for (const Group& g : kGroups) {
                printf("%s", g.name);
                for (const PageRecord* r = g.rows; r->id != PAGE_END; ++r)
                    printf(" %X.%X", r->id >> 16, r->id & 0xFFFF);
                printf("\n");
            }
            return 0;
        } else if (strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            shots = argv[++i];
        else
            args.push_back(argv[i]);
    }
    args.push_back(nullptr);
    std::string roadText;
    if (board_read_file(roadFile, &roadText) != 0) {
        fprintf(stderr, "kw4road: cannot read the road %s\n", roadFile.c_str());
        return 2;
    }
    struct Stop {
        std::string id, group, reason;
        std::string touchGap, knobGap;  // a check known to fail here, with the reason
        int button = 0;                 // a touch line: the button touched on page id,
        int list = 0, row = 0;          // or the row of that list (button 0)
        bool write = false;             // the touch must reach procsim as a write
        bool check = false, shows = false;  // a check line: the text shown or lacking
        std::string text = "";              // the check's text, or the answer's label
        bool answer = false;                // an answer line
        int atX = -1, atY = -1;             // a touch line's point on the page (no button)
    };
    std::vector<Stop> stops;
    std::istringstream road(roadText);
    int lineNo = 0;
    for (std::string line; std::getline(road, line);) {
        ++lineNo;
        std::istringstream in(line);
        std::string verb, id, group;
        int button = 0;
        in >> verb;
        if (verb.empty() || verb[0] == '#')
            continue;
        if (verb == "page" && in >> group && findGroup(group) && (!(in >> id) || parseId(id))) {
            if (id.empty()) {
                char first[16];
                const PageId f = findGroup(group)->rows[0].id;
                snprintf(first, sizeof first, (f & 0xFFFF) ? "%X.%X" : "%X", f >> 16, f & 0xFFFF);
                id = first;
            }
            stops.push_back({id, group, "", "", ""});
        } else if (verb == "gap" && in >> group >> id && (id == "touch" || id == "knob") && !stops.empty() &&
                   stops.back().group == group) {
            std::string reason;
            std::getline(in, reason);
            (id == "touch" ? stops.back().touchGap : stops.back().knobGap) = reason.substr(reason.find_first_not_of(' ') == std::string::npos ? 0 : reason.find_first_not_of(' '));
        } else if (verb == "touch" && in >> id && parseId(id) && in >> group) {
            int list = 0, row = -1;
            int x = -1, y = -1;
            if (group == "list" && in >> list >> row && list > 0 && row >= 0)
                stops.push_back({id, "", "", "", "", 0, list, row});
            else if (group == "at" && in >> x >> y && x >= 0 && x < 800 && y >= 0 && y < 600) {
                stops.push_back({id, "", "", "", ""});
                stops.back().atX = x;
                stops.back().atY = y;
            }
            else if (group != "list" && (button = atoi(group.c_str())) > 0) {
                std::string check;
                stops.push_back({id, "", "", "", "", button});
                if (in >> check && check == "write")
                    stops.back().write = true;
                else if (!check.empty()) {
                    fprintf(stderr, "kw4road: %s:%d: not a touch line\n", roadFile.c_str(), lineNo);
                    return 2;
                }
            } else {
                fprintf(stderr, "kw4road: %s:%d: not a touch line\n", roadFile.c_str(), lineNo);
                return 2;
            }
        } else if (verb == "check" && in >> id && parseId(id) && in >> group && (group == "shows" || group == "lacks")) {
            std::string text;
            std::getline(in, text);
            const size_t from = text.find_first_not_of(' ');
            if (from == std::string::npos) {
                fprintf(stderr, "kw4road: %s:%d: a check line names no text\n", roadFile.c_str(), lineNo);
                return 2;
            }
            stops.push_back({id, "", "", "", ""});
            stops.back().check = true;
            stops.back().shows = group == "shows";
            stops.back().text = text.substr(from);
        } else if (verb == "answer" && in >> id) {
            stops.push_back({"", "", "", "", ""});
            stops.back().answer = true;
            stops.back().text = id;
        } else if (verb == "refuse" && in >> group && findGroup(group)) {
            std::string reason;
            std::getline(in, reason);
            stops.push_back({"", group, reason.substr(reason.find_first_not_of(' ') == std::string::npos ? 0 : reason.find_first_not_of(' ')), "", ""});
        } else {
            fprintf(stderr, "kw4road: %s:%d: not a road line\n", roadFile.c_str(), lineNo);
            return 2;
        }
    }
    // Every page group once: a group the road forgets would never be walked.
    for (const Group& g : kGroups) {
        int n = 0;
        for (const Stop& st : stops)
            n += st.group == g.name;
        if (n != 1) {
            fprintf(stderr, "kw4road: %s: page group %s %s\n", roadFile.c_str(), g.name,
                    n ? "named more than once" : "missing");
            return 2;
        }
    }
    if (readOnly) {
        printf("kw4road: %s reads: %zu page groups\n", roadFile.c_str(), sizeof kGroups / sizeof kGroups[0]);
        return 0;
    }
    if (!shots.empty())
        board_mkdir(shots);

    // Every line kw4 sends and every value it gets, from its first: a subscription its start
    // made is held when a page subscribes the item again.
    TallyLog tallies;
    Net_TestSetWriter(readsWriter);
    {
        const size_t slash = roadFile.find_last_of('/'), from = slash == std::string::npos ? 0 : slash + 1;
        gReads.setInstallation(roadFile.substr(from, roadFile.rfind(".road") - from));
    }
    Kw4_Start((int)args.size() - 1, args.data());
    // The program's own start-up, its staged reads and the progress pane up to the top menu,
    // paced by pass counts that leave the daemon room: each stage is taken here as soon as the
    // one before has settled on the links (both links up first).
    bool ended = false;
    passUntil(20000, &ended, [] { return SockFD1 > 0 && SockFD2 > 0; });
    for (const int stage : {500, 3500, 5500}) {
        settle(300, 10000, &ended, true);
        if (ended)
            return 1;
        if (GL_MainCounter < stage)
            GL_MainCounter = stage;
    }
    while (GL_InitProgress)
        if (Kw4_Pass())
            return 1;
    // The daemon's own initial read of the installation runs on under its "Initial Read" pane,
    // which takes every touch: the walk starts once it has closed, as an engineer's would.
    passUntil(180000, &ended, [] { return !Pane_GetActiveID() && !GetWindow(); });
    settle(300, 5000, &ended);
    if (ended)
        return 1;
    Control ctl;
    if (!ctl.open()) {
        fprintf(stderr, "kw4road: no procsim control port\n");
        return 1;
    }

    int failures = 0;
    // How long each echo took (a touch's on its button, a turn's on its knob), for the ten
    // slowest at the end: the waits for them end at 1.5 s, far beyond a loaded machine's.
    std::vector<std::pair<uint32_t, std::string>> echoTimes;
    bool touched = false;  // the line before was a touch
    // The start's own reads are not a page's: the walk's pages are held from here on.
    gReads.enter(pageName(GL_NowPage));
    for (const Stop& s : stops) {
        if (s.answer) {
            if (!answerOn(s.text, &ended))
                ++failures;
            if (ended)
                return 1;
            touched = true;
            continue;
        }
        if (s.id.empty()) {
            printf("road - %s: not served: %s\n", s.group.c_str(), s.reason.c_str());
            continue;
        }
        if (s.check) {
            if (!checkOn(s, &ended))
                ++failures;
            if (ended)
                return 1;
            touched = true;
            continue;
        }
        if (s.button || s.list || s.atX >= 0) {
            if (!touchOn(s, &ended, &ctl))
                ++failures;
            if (ended)
                return 1;
            touched = true;
            continue;
        }
        const PageId want = parseId(s.id), before = GL_NowPage;
        // A page the touch before has brought up is taken as it stands.
        bool opened = touched && inGroup(*findGroup(s.group), GL_NowPage);
        touched = false;
        PageId openedId = GL_NowPage;
        if (!opened)
            leavePage(want, &ended);
        for (const uint32_t end = Kw4_GetTicks() + 3000; !opened && Kw4_GetTicks() < end;) {
            if (Kw4_Pass())
                return 1;
            opened = GL_NowPage == want || (GL_NowPage != before && inGroup(*findGroup(s.group), GL_NowPage));
            openedId = GL_NowPage;
        }
        // The page's reads answered: its tallies are in before anything is touched.
        settle(250, 1500, &ended);
        if (opened)
            awaitPageReads(&ended);
        if (ended)
            return 1;
        std::string report = "road " + s.id + " " + s.group + ":";
        if (!opened) {
            char now[16];
            snprintf(now, sizeof now, "%X", GL_NowPage);
            printf("%s page not opened (on %s)\n", report.c_str(), now);
            ++failures;
            continue;
        }
        const PageId shownId = openedId;
        if (GL_NowPage != shownId) {
            GL_CreatePage = shownId;
            passUntil(1000, &ended, [&] { return GL_NowPage == shownId && !GL_CreatePage; });
            settle(250, 1000, &ended);
            if (ended)
                return 1;
        }
        char shown[24];
        snprintf(shown, sizeof shown, " page %X.%X ok", shownId >> 16, shownId & 0xFFFF);
        report += shown;
        // A pane the page put up that its answers have not closed holds the panel: every touch
        // goes to it and no page opens behind it.
        const std::string pane = openPane();
        if (!pane.empty()) {
            printf("%s, pane left up: %s\n", report.c_str(), pane.c_str());
            fflush(stdout);
            ++failures;
            for (int tries = 0; tries < 20 && Pane_GetActiveID(); ++tries) {
                Pane_Quit(Pane_GetActiveID());
                if (Kw4_Pass())
                    return 1;
            }
            settle(250, 1000, &ended);
            if (ended)
                return 1;
            continue;
        }
        if (!shots.empty()) {
            const std::string bmp = shots + "/" + s.group + ".bmp";
            SDL_SaveBMP(SDL_GetVideoSurface(), bmp.c_str());
        }
        // A late tally of the page before may have moved the program on: back to the page once.
        if (GL_NowPage != shownId) {
            GL_CreatePage = shownId;
            passUntil(1000, &ended, [&] { return GL_NowPage == shownId && !GL_CreatePage; });
            settle(250, 1000, &ended);
            if (ended)
                return 1;
        }
        std::vector<std::string> items;
        ctl.ask("received", &items);
        const int i = touchable();
        if (i < 0) {
            report += ", no button on a processor item";
        } else {
            const ButtonRecord before = Button[i];
            Demo_QueueTouch(Button[i]);
            // Until procsim has the write and the button shows its echo.
            bool wrote = false, echo = false;
            uint32_t asked = Kw4_GetTicks();
            const uint32_t touchedAt = asked;
            passUntil(1500, &ended, [&] {
                if (!wrote && Kw4_GetTicks() - asked >= 40) {
                    asked = Kw4_GetTicks();
                    items.clear();
                    ctl.ask("received", &items);
                    wrote = hasWrite(items);
                }
                echo = strcmp(Button[i].slot[0].tally, before.slot[0].tally) != 0 ||
                       Button[i].state != before.state;
                return wrote && echo;
            });
            if (ended)
                return 1;
            if (echo)
                echoTimes.push_back({Kw4_GetTicks() - touchedAt, "touch echo on " + s.id});
            if (!wrote) {
                items.clear();
                ctl.ask("received", &items);
                wrote = hasWrite(items);
            }
            report += ", touch " + std::to_string(before.id) + " (" + before.slot[0].path + ")";
            report += wrote ? ", write ok" : ", no write";
            report += echo ? ", echo ok" : ", no echo";
            if ((!wrote || !echo) && !s.touchGap.empty())
                report += " (known gap: " + s.touchGap + ")";
            else if (!wrote || !echo)
                ++failures;
        }
        // What the touch made the page read (a switch turned on shows its own items) is
        // answered before the knob turns: a turn's echo would answer a read that got nothing.
        awaitPageReads(&ended);
        if (ended)
            return 1;
        if (Knob[0].id > 0) {
            const double was = Knob[0].value;
            // Turned the way it has room (a knob at its top end is turned down).
            const KnobRecord& k = Knob[0];
            const bool atEnd = k.min <= k.max ? was >= k.max : was <= k.max;
            const int turn = atEnd ? -1 : 1;
            // A knob on the panel's own menu knob item moves 1 / scale a detent: it is turned a
            // whole unit of what it shows, so that the page takes the new value.
            const bool panelKnob = strncmp(k.path, "Panel@Common@Knob", 17) == 0;
            const int unit = panelKnob && k.knob_scale >= 1 ? (int)std::ceil(k.knob_scale - 1e-9) : 1;
            // The daemon's knob assignment for the page may reach procsim after the page has
            // settled: a knob bound to nothing yet is turned again until it is.
            // The panel knob under the page's first knob: its place in the column (a page may
            // leave the first places empty), on the panel's own menu knob item its number.
            int place = (k.id & 0xF) - 1;
            if (panelKnob && k.path[17] >= '0' && k.path[17] <= '9')
                place = k.path[17] - '0';
            const std::string knob = "knob " + std::to_string(place < 0 ? 0 : place) + " ";
            std::string answer = ctl.ask(knob + std::to_string(unit * turn));
            uint32_t tried = Kw4_GetTicks();
            const uint32_t turnedAt = tried;
            passUntil(1500, &ended, [&] {
                if (answer != "ok 0")
                    return true;
                if (Kw4_GetTicks() - tried >= 50) {
                    tried = Kw4_GetTicks();
                    answer = ctl.ask(knob + std::to_string(unit * turn));
                }
                return false;
            });
            if (ended)
                return 1;
            const bool bound = answer != "ok 0" && answer.compare(0, 3, "ok ") == 0;
            // One detent is one unit of the item's word, which a value shown with two decimals
            // may not show: a knob that shows nothing new is turned on, to 100 detents.
            int detents = unit * turn;
            if (bound && !passUntil(600, &ended, [&] { return Knob[0].value != was; }) && !ended &&
                k.min != k.max && !panelKnob) {
                ctl.ask(knob + std::to_string(99 * turn));
                detents = 100 * turn;
                passUntil(1500, &ended, [&] { return Knob[0].value != was; });
            }
            if (bound && Knob[0].value != was)
                echoTimes.push_back({Kw4_GetTicks() - turnedAt, "knob echo on " + s.id});
            // The value turned to: a panel knob's the one the turn steps to within the range; a
            // daemon item's its echo. Once the page has taken it (and sent what it sends on a
            // new value) the knob must still show it.
            double target = Knob[0].value;
            if (panelKnob && k.knob_scale > 0) {
                const double lo = k.min <= k.max ? k.min : k.max, hi = k.min <= k.max ? k.max : k.min;
                target = std::min(hi, std::max(lo, was + detents / k.knob_scale));
            }
            if (bound && !ended)
                settle(250, 1500, &ended);
            if (ended)
                return 1;
            const double shown = Knob[0].value;
            const bool moved = shown != was && std::fabs(shown - target) < 1e-6;
            if (answer == "ok 0" || answer.compare(0, 3, "ok ") != 0) {
                report += ", knob unbound (" + answer + ")";
            } else {
                char v[160];
                if (shown == was && k.min == k.max)
                    snprintf(v, sizeof v, "%g -> %g (range %g..%g)", was, shown, k.min, k.max);
                else if (!moved && shown != was)
                    snprintf(v, sizeof v, "%g -> %g, turned to %g (%d detents)", was, shown, target, detents);
                else
                    snprintf(v, sizeof v, "%g -> %g (%d detents)", was, shown, detents);
                report += moved ? std::string(", knob ok ") + v : std::string(", knob no echo ") + v;
                if (!moved && !s.knobGap.empty())
                    report += " (known gap: " + s.knobGap + ")";
                else if (!moved)
                    ++failures;
            }
            // The turn back, its echo taken here: a knob bound to the panel's own menu item would
            // move the next page. An unbound knob was not turned.
            const double turned = Knob[0].value;
            if (bound) {
                ctl.ask(knob + std::to_string(-detents));
                if (turned != was)
                    passUntil(1000, &ended, [&] { return Knob[0].value != turned; });
            }
            settle(100, 500, &ended);
            if (ended)
                return 1;
        } else {
            report += ", no knob";
        }
        printf("%s\n", report.c_str());
        fflush(stdout);
    }
    awaitPageReads(&ended);
    failures += gReadFailures;
    // The reads whose value came after the answer bound: late, not lost. The ten slowest.
    std::vector<PageReads::Late> late = gReads.lateTimes();
    std::sort(late.begin(), late.end(), [](const PageReads::Late& a, const PageReads::Late& b) { return a.ms > b.ms; });
    printf("road reads: %zu answered after %d ms, %d never answered\n", late.size(), pagereads::kAnswerMs,
           gReadFailures);
    for (size_t n = 0; n < late.size() && n < 10; ++n)
        printf("road slow: read %s after %u ms\n", late[n].what.c_str(), (unsigned)late[n].ms);
    std::sort(echoTimes.rbegin(), echoTimes.rend());
    for (size_t n = 0; n < echoTimes.size() && n < 10; ++n)
        printf("road slow: %s after %u ms\n", echoTimes[n].second.c_str(), (unsigned)echoTimes[n].first);
    printf("road done: %d failure(s)\n", failures);
    fflush(stdout);
    Kw4_End();
    return failures ? 1 : 0;
}
