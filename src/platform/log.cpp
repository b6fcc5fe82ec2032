/*
 * Defines the logging categories declared in the header and turns a Qt message level into its
 * lower-case word. The quoted string is what filter rules match, so renaming one changes which
 * rules apply to it.
 */
#include "platform/log.h"

namespace md {

Q_LOGGING_CATEGORY(lcApp, "md.app")
Q_LOGGING_CATEGORY(lcHttp, "md.http")
Q_LOGGING_CATEGORY(lcSocket, "md.socket")
Q_LOGGING_CATEGORY(lcStore, "md.store")
Q_LOGGING_CATEGORY(lcAccount, "md.account")
Q_LOGGING_CATEGORY(lcTips, "md.tips")
Q_LOGGING_CATEGORY(lcChat, "md.chat")
Q_LOGGING_CATEGORY(lcLive, "md.live")
Q_LOGGING_CATEGORY(lcHistory, "md.history")
Q_LOGGING_CATEGORY(lcSupport, "md.support")
Q_LOGGING_CATEGORY(lcNotify, "md.notify")

const char* levelName(QtMsgType level) {
    switch (level) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    // Reached by a level outside the five above.
    return "debug";
}

}  // namespace md
