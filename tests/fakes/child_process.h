#pragma once
// A child process for tests that start real peers (node servers, openssl), started with
// posix_spawn. QProcess is not used for these: once a QProcess has started, ThreadSanitizer no
// longer sees the test process's locks (Qt forks through its own clone path, behind the sanitizer's
// back), and every later cross-thread hand-over is reported as a race.
//
// Standard output is a pipe read with readLine(); standard error is the test's. Standard input is
// a pipe that closes when the test process ends in any way: a server that exits on the end of its
// input does not outlive a crashed test.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace md::test {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program (looked up on PATH) with args; env entries are added to the test's own
    // environment. False when it could not be started.
    bool start(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::pair<std::string, std::string>>& env = {});
    // The next line of its standard output, without the line break; nullopt after timeoutMs or
    // when the output ended.
    std::optional<std::string> readLine(int timeoutMs);
    void signal(int sig);
    // Waits for the exit; the exit code, or nullopt when it did not end in time or died of a
    // signal.
    std::optional<int> wait(int timeoutMs);
    // SIGCONT (a stopped child cannot die) then SIGKILL, and reaps it.
    void kill();
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;  // our end of the child's standard input
    std::string buffer_;
};

}  // namespace md::test
