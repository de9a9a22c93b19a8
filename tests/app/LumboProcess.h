/*
 * The child's standard output is read to its end before pclose waits for the exit status, and
 * tests then search the collected text by substring, where npos means not found.
 */
#pragma once
// Runs the real lumbo binary and collects what it prints.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace apptest {

struct SimRun {
    std::string out;
    int status = -1;
    bool has(const std::string& s) const { return out.find(s) != std::string::npos; }
    std::size_t at(const std::string& s, std::size_t from = 0) const { return out.find(s, from); }
};

inline SimRun lumbo(const std::string& args) {
    SimRun r;
    FILE* p = popen((std::string(LUMBO_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int st = pclose(p);
    // -1 stands for anything but a normal exit, and a failed popen leaves the same value.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace apptest
