/*
 * Posts a reply address and a message typed by the user, then reports the outcome in the shared
 * popup. The table ties the inputs and the two buttons to the class. SendFeedback reads both
 * inputs and posts them, and the answer comes back to OnSendFeedbackFinished, which either passes
 * a failure to the application or shows the text the server returned.
 */
#include "support/panel_feedback.h"

#include "core/panel_manager.h"
#include "core/panel_popup.h"

namespace md {

const QString PanelFeedback::kEmailPlaceholder = QStringLiteral("Tài khoản email của bạn");
const QString PanelFeedback::kFeedbackPlaceholder = QStringLiteral("Nội dung");
const QString PanelFeedback::kEmptyNotice = QStringLiteral("Email hoặc nội dung không được để trống");

using K = Widget::Kind;

const ScreenTable<PanelFeedback> PanelFeedback::table{"PanelFeedback",
                                                      {
                                                          {"InputEmail", K::Input, &PanelFeedback::InputEmail},
                                                          {"InputFeedback", K::Input, &PanelFeedback::InputFeedback},
                                                          {"BtnSend", K::Button, nullptr, MD_OP(PanelFeedback, SendFeedback)},
                                                          {"BtnBack", K::Button, nullptr, MD_OP(PanelFeedback, ClickBack)},
                                                      },
                                                      {
                                                          MD_OP(PanelFeedback, Show),
                                                      }};

PanelFeedback::PanelFeedback(PanelManager& app, Widget* panel) : Screen(app, panel) {
    // Must come first: the input pointers start as null and are filled from the table, and the
    // visibility handler below dereferences them.
    bind(table);
    // Only the placeholders are set again; what the user typed stays for the whole run.
    panel_->onVisibility([this](bool visible) {
        if (!visible) return;
        InputEmail->setPlaceholder(kEmailPlaceholder);
        InputFeedback->setPlaceholder(kFeedbackPlaceholder);
    });
}

void PanelFeedback::SendFeedback() {
    const QString email = InputEmail->text();
    const QString contents = InputFeedback->text();
    // One empty field is enough to stop here, before any request is made or event logged.
    if (email.isEmpty() || contents.isEmpty()) {
        app_.PanelPopup->SetupPopup(kEmptyNotice);
        return;
    }
    app_.api().send(Endpoint{HttpMethod::Post,
                             QStringLiteral("api/user/feedback/postfeedback"),
                             {{QStringLiteral("email"), email}, {QStringLiteral("contents"), contents}}},
                    {Purpose::Feedback, true}, [this](const Answer& a) { OnSendFeedbackFinished(a); });
    // Logged once the request has been handed over, so it counts attempts and not accepted
    // messages.
    app_.LogEvent(QStringLiteral("SendFeedback"));
}

void PanelFeedback::OnSendFeedbackFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a, {Logout::StoreZero, true});
        return;
    }
    app_.Guard([&] {
        const Json& data = a.data();
        // A successful answer with null data leaves here, before the popup is reached. The text is
        // likewise decoded into a local first, so a read that throws opens no popup.
        if (data.is_null()) throw DecodeError("feedback answer without its text");
        std::string text;
        assignValue("data", text, data);
        app_.PanelPopup->SetupPopup(QString::fromStdString(text));
    });
}

void PanelFeedback::ClickBack() {
    app_.HomePanelClick();
    Hide();
}

}  // namespace md
