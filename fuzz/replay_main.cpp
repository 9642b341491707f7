// Replays every file of the given corpus folders (or single files) through the target once, in
// name order, without the fuzzer: make test runs it for every target, so an input that once made
// a target fail keeps failing the build if its fix goes. Prints one summary line.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void collect(const std::string& path, std::vector<std::string>* out)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        out->push_back(path);
        return;
    }
    DIR* d = opendir(path.c_str());
    if (!d)
        return;
    std::vector<std::string> names;
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.')
            names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        collect(path + "/" + n, out);
}

bool read_file(const std::string& path, std::vector<uint8_t>* bytes)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes->clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes->insert(bytes->end(), buf, buf + n);
    fclose(f);
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    const char* name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
    // Targets send what the programs print to a null sink; the summary keeps the real output.
    fflush(stdout);
    FILE* out = fdopen(dup(STDOUT_FILENO), "w");
    if (!out)
        out = stderr;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        collect(argv[i], &files);
    if (files.empty()) {
        fprintf(stderr, "%s: no corpus files in the given paths\n", name);
        return 2;
    }
    std::vector<uint8_t> bytes;
    size_t total = 0;
    for (const std::string& f : files) {
        if (!read_file(f, &bytes)) {
            fprintf(stderr, "%s: cannot read %s\n", name, f.c_str());
            return 2;
        }
        // The target sees the bytes in a buffer of their own size, as under the fuzzer, so a
        // read past the end is caught by the sanitizer.
        std::vector<uint8_t> exact(bytes);
        fprintf(stderr, "%s: %s\n", name, f.c_str());
        LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
        total += bytes.size();
    }
    fprintf(out, "%s: replayed %zu inputs (%zu bytes), all clean\n", name, files.size(), total);
    return 0;
}
