#pragma once
// The app controller with every screen's type known: screen changes, the start-up decision, the back
// key, and what one part's screen asks of another's.
#include "core/panel_manager.h"

namespace md {

class KickoffReminders;

class AppController final : public PanelManager {
public:
    AppController(Platform& platform, Widget* root, QString url, QString urlChat);
    ~AppController() override;

    void Awake() override;
    void StartupDecision() override;
    void HideAllPanel() override;
    void Login() override;
    void ToDay() override;
    void SuperTip() override;
    void ChatPanel() override;
    void ShowPanelLive() override;
    void ClickLoginTogg() override;
    void ClickRegisterTogg() override;
    void HomePanelClick() override;
    void OnBackKey() override;

    void ShowHomeTips(const Json& tips, bool userMovedOn) override;
    void ShowHomeAfterFailure(bool userMovedOn) override;
    void RefreshHome() override;
    QString VisibleScreen() const override;
    bool DeadEnd() const override;
    void ShowAccount() override;
    void ShowBalance() override;
    void OpenMenu() override;
    void OpenHistory() override;
    void OpenFeedback() override;
    void OpenFAQ() override;
    void OpenLive() override;
    void OpenChat() override;
    void ShowChatTab() override;
    void ShowSupportEmail(const QString& email) override;
    bool ShowKeptList(KeptList kind, const Answer& answer) override;
    bool HomeShowsKeptList() const override;
    void KeptListNotRefreshed(KeptList kind) override;
    bool OpenKeptTip(int64_t id) override;
    void RemindersChanged() override;

    // Kick-off reminders, owned here; built once the screens are.
    void SetReminders(std::unique_ptr<KickoffReminders> reminders);
    KickoffReminders* Reminders = nullptr;
    // Whether a shown list screen shows the device's copy.
    bool ShowsKeptList() const;
    // F5 on the desktop: the refresh of the list screen on show, as its pull gesture.
    void RefreshShownList();

private:
    std::unique_ptr<KickoffReminders> reminders_;
    // The base screen on view: the log-in form, or the bar's screen; null when there is none.
    const Screen* screenOnView() const;
    void showWithBar(Screen* screen);
    void showHomeWithBar();
    void showHomeList(const Json& tips);
    // At start-up: the home list the device kept, at once, under "Updating…".
    bool showKeptHomeAtStart();
};

}  // namespace md
