#pragma once
// The feedback form: a reply address and a message, sent to the service.
#include "core/screen.h"

namespace md {

struct Answer;

class PanelFeedback : public Screen {
public:
    PanelFeedback(PanelManager& app, Widget* panel);

    Widget* InputEmail = nullptr;
    Widget* InputFeedback = nullptr;

    void SendFeedback();
    void OnSendFeedbackFinished(const Answer& answer);
    void ClickBack();

    // Fixed texts of the form, the same in both languages.
    static const QString kEmailPlaceholder;
    static const QString kFeedbackPlaceholder;
    static const QString kEmptyNotice;

    static const ScreenTable<PanelFeedback> table;
};

}  // namespace md
