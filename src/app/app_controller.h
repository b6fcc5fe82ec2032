#pragma once
// The app controller with every screen's type known: screen changes, the start-up decision, the back
// key, and what one part's screen asks of another's.
#include "core/panel_manager.h"

namespace md {

class KickoffReminders;
class TipUnlock;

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

    void ShowHomeTips(const Json& tips, std::optional<std::string_view> text) override;
    void ShowHomeAfterFailure() override;
    void ChooseBarScreen(int tab) override;
    void CancelWait() override;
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
    void OpenLink(const QString& link) override;

    // Kick-off reminders, owned here; built once the screens are.
    void SetReminders(std::unique_ptr<KickoffReminders> reminders);
    KickoffReminders* Reminders = nullptr;
    // Whether a shown list screen shows the device's copy.
    bool ShowsKeptList() const;
    // F5 on the desktop: the refresh of the list screen on show, as its pull gesture.
    void RefreshShownList();

private:
    std::unique_ptr<KickoffReminders> reminders_;
    std::unique_ptr<TipUnlock> linkUnlock_;  // the unlock flow of tips opened by their links
    // The base screen on view: the log-in form, or the bar's screen; null when there is none.
    const Screen* screenOnView() const;
    void showWithBar(Screen* screen);
    void showHomeWithBar();
    // The bar marks tab `tab` (its toggle too, for home, today and super tips).
    void markTab(int tab);
    // The bar's tab of a base screen; -1 for none.
    int tabOf(const Screen* screen) const;
    // Hides what lies over the base screen (the panels with a back or close button of their own and
    // the log-in notice); the base screen and the bar stay.
    void closePanelsOverBase();
    // The panels shown over a base screen, each with a close or back button of its own.
    std::vector<Screen*> panelsOverBase() const;
    void showHomeList(const Json& tips);
    // At start-up: the home list the device kept, at once, under "Updating…".
    bool showKeptHomeAtStart();
};

}  // namespace md
