#include "app/ui_bridge.h"

#include <QFile>

namespace md {

QString UiBridge::policyText() const {
    QFile f(texts_.language() == QStringLiteral("VietNamese") ? QStringLiteral(":/data/policy_vi.txt")
                                                              : QStringLiteral(":/data/policy_en.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void UiBridge::openSocialPrompt(std::function<void(const QString&)> answer) {
    if (socialAnswer_) socialAnswer_({});  // a newer request replaces one still open
    socialAnswer_ = std::move(answer);
    Q_EMIT socialPromptChanged();
}

void UiBridge::answerSocialPrompt(const QString& token) {
    auto answer = std::move(socialAnswer_);
    socialAnswer_ = nullptr;
    Q_EMIT socialPromptChanged();
    if (answer) answer(token);
}

}  // namespace md
