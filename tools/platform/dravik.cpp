// Stand-in of the initial-read client: replays the lines of a command file into the daemon's
// text port (localhost:10001), a given number of lines every given number of milliseconds.
//   dravik FILE INTERVAL_MS LINES_PER_INTERVAL
// Connects again while the port refuses (for at most a minute), and again when the daemon
// closes the connection in the middle, going on with the line it was at. Under a PANEL_ROOT
// the file is a board path below it, and the call is recorded in <root>/platform-calls.log.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "dravik_lines.h"

namespace {
const int kRetryMs = 200;
const int kGiveUpMs = 60000;

void sleep_ms(int ms)
{
    struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

int connect_daemon()
{
    for (int waited = 0; waited <= kGiveUpMs; waited += kRetryMs) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return -1;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(10001);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, (sockaddr*)&a, sizeof a) == 0)
            return fd;
        close(fd);
        sleep_ms(kRetryMs);
    }
    return -1;
}

bool send_line(int fd, const std::string& line)
{
    std::string out = line + "\n";
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += (size_t)n;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: dravik FILE INTERVAL_MS LINES_PER_INTERVAL\n");
        return 2;
    }
    const char* r = getenv("PANEL_ROOT");
    std::string root = r && *r && strcmp(r, "/") != 0 ? r : "";
    if (!root.empty())
        if (FILE* log = append_file_fopen(root + "/platform-calls.log")) {
            fprintf(log, "%s %s %s %s\n", argv[0], argv[1], argv[2], argv[3]);
            fclose(log);
        }
    std::string path = argv[1];
    if (!root.empty() && !path.empty() && path[0] == '/')
        path = root + path;
    int interval = atoi(argv[2]), per = atoi(argv[3]);
    if (interval < 0)
        interval = 0;
    if (per < 1)
        per = 1;
    // Non-blocking, plain files only: a FIFO at the name never holds the replay.
    std::string text;
    if (board_read_file(path, &text) != 0) {
        fprintf(stderr, "dravik: cannot open %s\n", argv[1]);
        return 1;
    }
    std::istringstream in(text);
    const std::vector<std::string> lines = dravik_lines(in);
    int fd = connect_daemon();
    if (fd < 0) {
        fprintf(stderr, "dravik: the daemon's text port did not answer\n");
        return 1;
    }
    int reconnects = 0;
    for (size_t i = 0; i < lines.size();) {
        if (!send_line(fd, lines[i])) {
            close(fd);
            if (++reconnects > 20 || (fd = connect_daemon()) < 0)
                return 1;
            continue;
        }
        ++i;
        if (i % (size_t)per == 0 && i < lines.size())
            sleep_ms(interval);
    }
    // Let the daemon read the last lines before the close reaches it.
    shutdown(fd, SHUT_WR);
    char buf[256];
    for (int k = 0; k < 20; ++k) {
        ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0)
            break;
        sleep_ms(50);
    }
    close(fd);
    printf("dravik: %zu lines replayed from %s\n", lines.size(), argv[1]);
    return 0;
}
