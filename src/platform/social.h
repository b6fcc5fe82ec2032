#pragma once
// The social log-in SDK: initialise, activate, log-in state, access token, app events.
#include <QString>
#include <QStringList>
#include <functional>

namespace md {

struct SocialLoginResult {
    bool loggedIn = false;
    QString error;  // set when the log-in failed or was cancelled
};

class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;
    virtual bool isInitialized() const = 0;
    virtual void init(std::function<void()> done) = 0;  // a second call while one runs is ignored
    virtual void activateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const QStringList& permissions, std::function<void(const SocialLoginResult&)> done) = 0;
    virtual QString accessToken() const = 0;
    virtual void logOut() = 0;
    virtual void logAppEvent(const QString& name) = 0;  // may throw; callers swallow
};

}  // namespace md
