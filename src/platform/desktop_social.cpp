/*
 * Keeps one access token in memory and appends app events to a file, one JSON object per line. A
 * log-in takes its token from the development setting if there is one, else from the prompt, else
 * ends as cancelled; all three routes meet in the same finishing step, which stores the token and
 * reports the result.
 */
#include "platform/desktop_social.h"

#include "platform/json.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace md {

DesktopSocialLogin::DesktopSocialLogin(ITimers& timers, QString analyticsPath, QString developmentToken)
    : timers_(timers), analyticsPath_(std::move(analyticsPath)), developmentToken_(std::move(developmentToken)) {}

void DesktopSocialLogin::init(std::function<void()> done) {
    // A call made during or after initialisation is ignored, and its done is not run.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    // Initialisation completes later, as the SDK's does.
    timers_.start(0, [this, done = std::move(done)] {
        initializing_ = false;
        initialized_ = true;
        if (done) done();
    });
}

void DesktopSocialLogin::activateApp() { append(QStringLiteral("activate"), {}); }

void DesktopSocialLogin::logInWithReadPermissions(const QStringList&, std::function<void(const SocialLoginResult&)> done) {
    auto finish = [this, done](const QString& token) {
        // A blank answer counts as cancelled and also replaces the token held before, so a failed
        // log-in leaves the user logged out.
        token_ = token.trimmed();
        SocialLoginResult r;
        r.loggedIn = !token_.isEmpty();
        if (!r.loggedIn) r.error = QStringLiteral("cancelled by the user");
        done(r);
    };
    if (!developmentToken_.isEmpty()) {
        const QString t = developmentToken_;
        timers_.start(0, [finish, t] { finish(t); });
        return;
    }
    if (prompt_) {
        prompt_(finish);
        return;
    }
    timers_.start(0, [finish] { finish({}); });
}

void DesktopSocialLogin::logAppEvent(const QString& name) { append(QStringLiteral("event"), name); }

void DesktopSocialLogin::append(const QString& kind, const QString& name) {
    // An empty path switches the log off.
    if (analyticsPath_.isEmpty()) return;
    QDir().mkpath(QFileInfo(analyticsPath_).absolutePath());
    QFile f(analyticsPath_);
    if (!f.open(QIODevice::Append)) return;
    Json line = {{"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString()},
                 {"kind", kind.toStdString()}};
    if (!name.isEmpty()) line["name"] = name.toStdString();
    f.write(QByteArray::fromStdString(line.dump() + "\n"));
}

}  // namespace md
