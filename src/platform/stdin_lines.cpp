/*
 * Gathers the bytes standard input has ready and hands on non-empty lines without their line
 * ending. The notifier triggers readable(), which reads once; an unfinished line waits in buffer_
 * for later calls or the end of input.
 */
#include "platform/stdin_lines.h"

#include <unistd.h>

#include <utility>

namespace md {

StdinLines::StdinLines(std::function<void(const std::string&)> onLine, std::function<void()> onEnd)
    : notifier_(STDIN_FILENO, QSocketNotifier::Read), onLine_(std::move(onLine)), onEnd_(std::move(onEnd)) {
    connect(&notifier_, &QSocketNotifier::activated, this, &StdinLines::readable);
}

void StdinLines::readable() {
    char chunk[4096];
    // One read per activation: a second could block the event loop.
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // At end of input the descriptor stays readable, so an enabled notifier would keep firing.
        // A read error takes this path too.
        notifier_.setEnabled(false);
        // A last line without its newline is a line all the same.
        if (!buffer_.empty()) {
            std::string line = std::exchange(buffer_, {});
            if (line.back() == '\r') line.pop_back();
            if (!line.empty()) onLine_(line);
        }
        if (onEnd_) onEnd_();
        return;
    }
    buffer_.append(chunk, size_t(n));
    size_t nl;
    while ((nl = buffer_.find('\n')) != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) onLine_(line);
    }
}

}  // namespace md
