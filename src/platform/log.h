#pragma once
// The debug log. Every line belongs to the logging category of its area of the app and has a level;
// the log file keeps both on each line, and QT_LOGGING_RULES (or QLoggingCategory::setFilterRules)
// chooses which categories and levels are written at all, e.g. QT_LOGGING_RULES="md.*.debug=false".
#include <QLoggingCategory>
#include <QString>

namespace md {

Q_DECLARE_LOGGING_CATEGORY(lcApp)      // md.app: the app controller, start-up, screen changes, notices
Q_DECLARE_LOGGING_CATEGORY(lcHttp)     // md.http: requests and their answers
Q_DECLARE_LOGGING_CATEGORY(lcSocket)   // md.socket: the Socket.IO client and its transports
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // md.store: lists and tips kept on the device, the keystore
Q_DECLARE_LOGGING_CATEGORY(lcAccount)  // md.account: log-in, registration, the account menu
Q_DECLARE_LOGGING_CATEGORY(lcTips)     // md.tips: the tip lists and a tip's detail
Q_DECLARE_LOGGING_CATEGORY(lcChat)     // md.chat: the chat room
Q_DECLARE_LOGGING_CATEGORY(lcLive)     // md.live: the live feed
Q_DECLARE_LOGGING_CATEGORY(lcHistory)  // md.history: the coin history
Q_DECLARE_LOGGING_CATEGORY(lcSupport)  // md.support: support, questions and feedback
Q_DECLARE_LOGGING_CATEGORY(lcNotify)   // md.notify: the desktop's notifications

class ILog {
public:
    virtual ~ILog() = default;

    void debug(const QLoggingCategory& category, const QString& line) { line_(category, QtDebugMsg, line); }
    void info(const QLoggingCategory& category, const QString& line) { line_(category, QtInfoMsg, line); }
    void warning(const QLoggingCategory& category, const QString& line) { line_(category, QtWarningMsg, line); }
    // Information line of the HTTP client's logger (md.http, info).
    void http(const QString& division, const QString& text) {
        if (lcHttp().isInfoEnabled()) writeHttp(division, text);
    }

protected:
    // A line its category's rules let through.
    virtual void write(const QLoggingCategory& category, QtMsgType level, const QString& line) = 0;
    virtual void writeHttp(const QString& division, const QString& text) = 0;

private:
    void line_(const QLoggingCategory& category, QtMsgType level, const QString& line) {
        if (category.isEnabled(level)) write(category, level, line);
    }
};

// "debug", "info", "warning", "critical", "fatal": the level as the log file writes it.
const char* levelName(QtMsgType level);

}  // namespace md
