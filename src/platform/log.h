#pragma once
// Debug log and the HTTP client's division logger.
#include <QString>

namespace md {

class ILog {
public:
    virtual ~ILog() = default;
    virtual void debug(const QString& line) = 0;
    // Information line of the HTTP client's logger.
    virtual void http(const QString& division, const QString& text) = 0;
};

}  // namespace md
