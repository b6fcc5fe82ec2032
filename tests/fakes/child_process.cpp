/*
 * Runs a child program with its standard input and output on pipes, reads its output by line and
 * collects its exit. start() first ends an earlier child, readLine() fills buffer_ from out_ until
 * a line is whole, and wait() or kill() reaps the process. The calls share their state without a
 * lock, so use an object from one thread at a time.
 */
#include "fakes/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <thread>

extern char** environ;

namespace md::test {

ChildProcess::~ChildProcess() { kill(); }

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env) {
    kill();
    int pipeFds[2];
    int inFds[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, which would otherwise hold its
    // own input open and never see it end. The dup2 copies made below do not carry the flag.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    if (::pipe2(inFds, O_CLOEXEC) != 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }

    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq) vars[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    // Going through a map makes an entry of env replace the inherited one instead of standing
    // beside it as a duplicate.
    for (const auto& [k, v] : env) vars[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : vars) envText.push_back(k + "=" + v);
    std::vector<char*> envp;
    // Pointers are taken only once envText is complete, since a growing vector may move its
    // strings.
    for (auto& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argText{program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argText) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent then closes the child's ends; with the write end still open here, readLine()
    // would never see the output end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    ::close(inFds[0]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        ::close(inFds[1]);
        return false;
    }
    in_ = inFds[1];
    pid_ = pid;
    out_ = pipeFds[0];
    buffer_.clear();
    return true;
}

std::optional<std::string> ChildProcess::readLine(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The buffer comes first, so lines already received are returned even after the pipe
        // closed. An unfinished last line is not: output "a\nb" gives "a", then nullopt.
        const auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        if (out_ < 0) return std::nullopt;
        // Recomputed each round, so output trickling in without a line break cannot stretch the
        // timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            continue;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

void ChildProcess::signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
}

std::optional<int> ChildProcess::wait(int timeoutMs) {
    if (pid_ <= 0) return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            // Output still in the pipe is dropped here, while lines already in buffer_ stay
            // readable; read what matters before waiting.
            if (out_ >= 0) {
                ::close(out_);
                out_ = -1;
            }
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        // There is no such child left to wait for, so the pid is forgotten and later signals
        // cannot reach a process that reuses it.
        if (r < 0 && errno != EINTR) {
            pid_ = -1;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGCONT);
        ::kill(pid_, SIGKILL);
        wait(5000);
    }
    if (out_ >= 0) {
        ::close(out_);
        out_ = -1;
    }
    if (in_ >= 0) {
        ::close(in_);
        in_ = -1;
    }
}

}  // namespace md::test
