#pragma once
// The social log-in layer on desktop: the access token comes from a prompt of the app (or from a
// development setting) and is held until log-out; app events are appended to a local analytics log.
#include "platform/clock.h"
#include "platform/social.h"

#include <QString>
#include <functional>

namespace md {

class DesktopSocialLogin : public ISocialLogin {
public:
    // Asks the user for a token; the answer is empty when the user cancelled.
    using TokenPrompt = std::function<void(std::function<void(const QString&)> answer)>;

    DesktopSocialLogin(ITimers& timers, QString analyticsPath, QString developmentToken);
    void setPrompt(TokenPrompt prompt) { prompt_ = std::move(prompt); }

    bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> done) override;
    void activateApp() override;
    bool isLoggedIn() const override { return !token_.isEmpty(); }
    void logInWithReadPermissions(const QStringList& permissions, std::function<void(const SocialLoginResult&)> done) override;
    QString accessToken() const override { return token_; }
    void logOut() override { token_.clear(); }
    void logAppEvent(const QString& name) override;

private:
    void append(const QString& kind, const QString& name);
    ITimers& timers_;
    QString analyticsPath_;
    QString developmentToken_;
    TokenPrompt prompt_;
    QString token_;
    bool initialized_ = false;
    bool initializing_ = false;
};

}  // namespace md
