#pragma once
// The app controller: log-in state, language flag, server addresses, every screen, screen changes,
// the start-up decision, the back key, notices and analytics.
#include "core/api.h"
#include "core/offline_store.h"
#include "core/operations.h"
#include "core/platform.h"
#include "core/requests.h"
#include "core/screen.h"
#include "core/user_info.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/widgets.h"

#include <QString>
#include <memory>
#include <optional>

namespace md {

class PanelMain;
class PanelOption;
class PanelLogin;
class PanelSetting;
class PanelAbout;
class PanelToday;
class PanelHome;
class PanelProfile;
class PanelPopup;
class PanelTip;
class PanelSuperTip;
class PanelFeedback;
class PanelFAQ;
class PanelChat;
class PanelHoTro;
class PanelQuaTang;
class PanelLichSu;
class PanelLive;
class PrivacyPolicy;

// The text id of a status code's notice ("ServerFull" for every code the table lacks).
const char* statusKey(const std::optional<std::string>& code);

// Which form of forced log-out an answer uses.
enum class Logout { StoreZero, KeepStoredFlag };

// A panel drawn above the base screens (a dialog or a detail panel) and what the keys do on it.
struct Layer {
    Widget* panel = nullptr;
    Widget::Action close;   // Esc: what its own close or back button does
    Widget::Action submit;  // Return: sends its form; none swallows the key
    // A dialog comes on view alone: of the dialogs shown, only the topmost is drawn and the others
    // wait under it, in the order of the layers (see dialogOnView).
    bool dialog = false;
};

// How an answer handler deviates from the standard shape.
struct AnswerPolicy {
    Logout logout = Logout::StoreZero;
    bool failureLogLine = false;  // transport failures also write their debug-log line
};

class PanelManager {
public:
    PanelManager(Platform& platform, Widget* root, QString url, QString urlChat);
    virtual ~PanelManager();
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;

    // The controller the composition root created; tests create their own.
    static PanelManager* Instance();

    // Screens (owned here, wired to their panels by the composition root).
    md::PanelMain* PanelMain = nullptr;
    md::PanelOption* PanelOption = nullptr;
    md::PanelLogin* PanelLogin = nullptr;
    md::PanelSetting* PanelSetting = nullptr;
    md::PanelAbout* PanelAbout = nullptr;
    md::PanelToday* PanelToday = nullptr;
    md::PanelHome* PanelHome = nullptr;
    md::PanelProfile* PanelProfile = nullptr;
    md::PanelPopup* PanelPopup = nullptr;
    // The loading overlay: shown exactly while a foreground request is out (requests()); its
    // BtnCancel appears after kCancelAfterMs and runs CancelWait. Never shown or hidden by hand.
    Widget* PanelLoading = nullptr;
    static constexpr int kCancelAfterMs = 3000;
    md::PanelTip* PanelTip = nullptr;
    std::optional<md::UserInfo> UserInfo;
    Widget* PanelThongBaoLogin = nullptr;
    Widget* Toast = nullptr;  // a short message above everything; lives through screen changes
    md::PanelSuperTip* PanelSuperTip = nullptr;
    md::PanelFeedback* PanelFeedback = nullptr;
    md::PanelFAQ* PanelFAQ = nullptr;
    md::PanelChat* PanelChat = nullptr;
    md::PanelHoTro* PanelHoTro = nullptr;
    md::PanelQuaTang* PanelQuaTang = nullptr;
    md::PanelLichSu* PanelLichSu = nullptr;
    md::PanelLive* PanelLive = nullptr;
    QString DeviceId;
    bool IsLogin = false;
    bool IsVietNamese = false;
    QString url;
    QString urlChat;
    QString Urlemail;

    md::PanelPopup* LoginNotice() const { return loginNotice_.get(); }

    // The app's language has changed (the settings screen): texts the controllers put on screen
    // through T() are drawn again by the listeners, as QML's are by the engine's retranslation.
    void LanguageChanged();
    // A listener of `owner` (one per owner; dropped with dropLanguageListener before the owner goes).
    void onLanguageChanged(const void* owner, std::function<void()> redraw);
    void dropLanguageListener(const void* owner);

    // Kept lists and bought tips on the device.
    OfflineStore& offline() { return *offline_; }
    // A log-in answer brought the held account record: the device keeps that account's data only.
    void AccountLoggedIn();
    // The account leaves the device (log-out, forced log-out): its kept data is removed.
    void ForgetKeptData();
    // A list fetch failed: when no answer of the server's came (a lost connection, an HTTP failure
    // status) and the device keeps the list, the list's screen shows that copy marked offline (an
    // HTTP failure also gets its notice), and true is returned; else nothing happens.
    virtual bool ShowKeptList(KeptList kind, const Answer& answer) = 0;
    // A list shown from the device will not be refreshed now: its line says how old it is.
    virtual void KeptListNotRefreshed(KeptList kind) = 0;
    // The home screen is up and shows the device's copy: its refresh runs without the overlay.
    virtual bool HomeShowsKeptList() const = 0;
    // Opens the detail of a bought tip from the device, marked as saved; false when none is kept.
    virtual bool OpenKeptTip(int64_t id) = 0;
    // The kick-off reminder setting changed.
    virtual void RemindersChanged() = 0;
    // The light or dark choice of the settings screen changed ("ColorScheme"): the window's
    // look follows it through the listener the composition root sets.
    void ColorSchemeChanged() {
        if (colorSchemeListener_) colorSchemeListener_();
    }
    void onColorSchemeChanged(std::function<void()> listener) { colorSchemeListener_ = std::move(listener); }
    // A link from outside the app (the command line, a second launch, a reminder): a tip's link
    // (matchday://tip/<id>) opens that tip as its row's button does; any other is refused with a
    // notice and opens nothing.
    virtual void OpenLink(const QString& link) = 0;

    // Runs creation and the start-up decision; the composition root calls it once everything is wired.
    void Start();
    virtual void Awake() = 0;
    virtual void StartupDecision() = 0;

    // Screen changes: each starts with HideAllPanel.
    virtual void HideAllPanel() = 0;
    virtual void Login() = 0;  // shows home
    virtual void ToDay() = 0;
    virtual void SuperTip() = 0;
    virtual void ChatPanel() = 0;
    virtual void ShowPanelLive() = 0;
    virtual void ClickLoginTogg() = 0;
    virtual void ClickRegisterTogg() = 0;
    virtual void HomePanelClick() = 0;

    // Between the parts: one part's screen asking for another part's.
    // The home list from the tips answer's `data`, shown with the bar on its home tab; brought up
    // to date where it stands when home is on view already (a panel over it stays open).
    // `text`: the list's text as the server sent it, when at hand (kept as it stands).
    virtual void ShowHomeTips(const Json& tips, std::optional<std::string_view> text) = 0;
    // A home refresh failed: the home screen with the bar all the same, its last rows or, without
    // any, its empty state with a way to try again.
    virtual void ShowHomeAfterFailure() = 0;
    // The user chose a bar screen (a tab id as PanelMain::ConfgBotom takes it): what was out for the
    // screen left and the panels over it is abandoned, and the bar marks the choice at once.
    virtual void ChooseBarScreen(int tab) = 0;
    // The overlay's Cancel (and the back key during a wait): every request the user waits for is
    // abandoned and the bar marks the screen on view again; with none on view (the start), home
    // shows with the bar and its way to try again.
    virtual void CancelWait() = 0;
    // The home refresh (the empty home screen's "Try again").
    virtual void RefreshHome() = 0;
    // The account menu and the history header show the held account record.
    virtual void ShowAccount() = 0;
    // The account menu, the history header and the bar's chip show the held balance.
    virtual void ShowBalance() = 0;
    virtual void OpenMenu() = 0;     // the account menu, its entries enabled by the log-in state
    virtual void OpenHistory() = 0;  // coin history, fetched with the server's page size
    virtual void OpenFeedback() = 0;
    virtual void OpenFAQ() = 0;
    virtual void OpenLive() = 0;     // the live feed's connection
    virtual void OpenChat() = 0;     // the chat room's connection
    virtual void ShowChatTab() = 0;  // the bar marks chat and the chat room shows
    // The support panel takes a new address (none when empty); the open account menu shows the one
    // held, else the support panel shows.
    virtual void ShowSupportEmail(const QString& email) = 0;

    void UpdateApp(const QString& link);
    void OpenUrlApp(const QString& link);
    void CloseApp();
    void MessageError(const std::optional<std::string>& code);
    void LogEvent(const QString& name);
    // The balance refresh; with `announce`, a short message then tells the new balance (after paying).
    void CapNhapTien(bool announce = false);
    // Shows `text` in the short message for kToastMs; a newer message replaces it and starts over.
    void ShowToast(const QString& text);
    // The device has no room for what the app keeps: told once per run.
    void TellNoRoom();
    static constexpr int kToastMs = 3000;
    void RefreshToken();
    void GetEmail(const Answer& answer);
    // The support e-mail fetch; the account menu's carries no token, the support panel's does.
    // `owner`: the panel on view the address is for (the account menu); closing it abandons the fetch.
    void FetchEmail(bool withToken, Widget* owner = nullptr);
    virtual void OnBackKey() = 0;
    // The desktop's Esc: closes the topmost layer shown; with none, it is the device's back key.
    void OnEscapeKey();
    // The Return key goes to the topmost layer shown; with none, to the screens that watch it. While a
    // foreground request is out (the overlay is up) it does nothing, so a form is never sent twice.
    void OnReturnKey();
    void watchReturnKey(std::function<void()> listener) { returnKeyListeners_.push_back(std::move(listener)); }
    // Layers are added bottom first, in the order the window stacks them.
    void addLayer(Layer layer) { layers_.push_back(std::move(layer)); }
    const std::vector<Layer>& layers() const { return layers_; }
    // The topmost layer on screen; none when only a base screen shows.
    const Layer* topLayer() const;
    // The dialog drawn now: the topmost dialog shown (dialogs stand above every other layer). The
    // other dialogs shown wait, undrawn, and come on view one after another as it closes.
    const Layer* dialogOnView() const;

    // The base screen on view: "PanelLogin", or the bar's screen ("PanelHome", "PanelToday",
    // "PanelSuperTip", "PanelChat", "PanelLive"); empty when there is none.
    virtual QString VisibleScreen() const = 0;
    // Nothing the user can act on: no base screen, or one that shows nothing (Screen::blank), and no
    // notice or panel with a button of its own (the loading overlay does not count). Expected only while a request is out, overlay up.
    virtual bool DeadEnd() const = 0;

    // Forced log-out: the reaction to a refused token.
    void ForcedLogout(Logout form);
    // The log-in prompt shown instead of an action that needs a logged-in user.
    void ShowLoginPrompt();
    // Plain notice with one of the app's texts (a text id).
    void Notice(const char* id);
    // The standard reaction to every answer that is not a success (HTTP, transport, status code).
    void ApplyFailure(const Answer& answer, const AnswerPolicy& policy = {});
    // Runs a success action; a decoding error is logged, the screen left as it was, and the user
    // told that the answer could not be read.
    template <class F>
    void Guard(F&& f);
    void DailyVersionCheck();

    // The app's text of `id` in the current language.
    QString T(const char* id) const;
    // The app's name and version in the current language ("Matchday 1.0.0"): the build's version
    // (CMake's PROJECT_VERSION) in the text "Version".
    QString VersionText() const;
    Platform& platform() { return platform_; }
    Api& api() { return api_; }
    // Everything out: requests and the real-time screens' waits (the overlay follows it).
    Requests& requests() { return requests_; }
    Operations& operations() { return operations_; }
    Widget* root() const { return root_; }

    // The screen list (src/app/interface.cpp) adds each screen in its order, which is also the order
    // HideAllPanel hides them in; an overlay that stays over a screen change is not hidden with all.
    enum class Hiding { WithAll, Self };
    template <class S>
    S* addScreen(Widget* panel, Hiding hiding = Hiding::WithAll) {
        auto s = std::make_unique<S>(*this, panel);
        S* raw = s.get();
        screens_.push_back(Listed{std::move(s), hiding});
        return raw;
    }
    // Hides every screen that hides with all, in the list's order.
    void hideListedScreens();
    // The listed screens in their order.
    std::vector<Screen*> screens() const;
    void setLoginNotice(std::unique_ptr<md::PanelPopup> popup);
    void setPlainNotice(std::unique_ptr<md::PanelPopup> popup);

protected:
    // Destroys the screens, the newest first; the app layer calls it while its part of this object
    // still exists, since a screen going away may still call back.
    void releaseScreens();

private:
    void OnVersionFinished(const Answer& answer);
    // The overlay and its Cancel follow what is out.
    void FollowRequests();

    Platform& platform_;
    Widget* root_;
    Requests requests_;
    Api api_;
    Operations operations_;
    std::unique_ptr<md::PanelPopup> loginNotice_;
    std::unique_ptr<md::PanelPopup> plainNotice_;
    std::unique_ptr<OfflineStore> offline_;
    std::function<void()> colorSchemeListener_;
    struct Listed {
        std::unique_ptr<Screen> screen;
        Hiding hiding;
    };
    std::vector<Listed> screens_;
    std::vector<std::function<void()>> returnKeyListeners_;
    std::vector<std::pair<const void*, std::function<void()>>> languageListeners_;
    std::vector<Layer> layers_;
    TimerId toastTimer_ = 0;
    bool toldNoRoom_ = false;
    TimerId cancelTimer_ = 0;
};

template <class F>
void PanelManager::Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        platform_.log.warning(lcApp(), QString::fromUtf8(e.what()));
        Notice(QT_TRID_NOOP("Unreadable"));
    }
}

}  // namespace md
