/*
 * Joins QML to the app controller, the translations and the social log-in prompt. Keys go to the
 * controller, except that Esc goes to the prompt while it is open, and changes of panels, prompt
 * or language come back as signals that make QML read the properties again.
 */
#include "app/ui_bridge.h"

#include "app/app_controller.h"

#include <QFile>

namespace md {

UiBridge::UiBridge(Interface& ui, QtTranslations& texts) : ui_(ui), texts_(texts) {
    connect(&texts_, &QtTranslations::languageChanged, this, &UiBridge::languageChanged);
    // Layers are connected once, here, so they must all have been added before the bridge is
    // built.
    for (const Layer& layer : ui_.app->layers())
        connect(layer.panel, &Widget::visibleChanged, this, &UiBridge::topLayerChanged);
    connect(this, &UiBridge::socialPromptChanged, this, &UiBridge::topLayerChanged);
}

void UiBridge::escapeKey() {
    if (socialPromptOpen()) answerSocialPrompt({});  // Esc cancels the prompt, as its cancel button does
    else ui_.app->OnEscapeKey();
}

QString UiBridge::topLayer() const {
    // The prompt is not among the controller's layers, so it is tested first and outranks them.
    if (socialPromptOpen()) return QStringLiteral("SocialPrompt");
    const Layer* top = ui_.app->topLayer();
    return top ? top->panel->name() : QString();
}
void UiBridge::refreshKey() { static_cast<AppController&>(*ui_.app).RefreshShownList(); }

QString UiBridge::policyText() const {
    QFile f(texts_.language() == Language::Vietnamese ? QStringLiteral(":/data/policy_vi.txt")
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
    // The callback is moved out and cleared before the signal, so listeners see the prompt closed
    // and the callback may open a new one without losing it.
    auto answer = std::move(socialAnswer_);
    socialAnswer_ = nullptr;
    Q_EMIT socialPromptChanged();
    if (answer) answer(token);
}

}  // namespace md
