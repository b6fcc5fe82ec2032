/*
 * Joins the screens to the shared services: it holds the logged-in user, sends the account-wide
 * requests and decides what the user sees of their answers. A request goes out through api_ and
 * comes back as an Answer. Good data updates UserInfo or the support address, and other kinds
 * mostly go to ApplyFailure, which shows a notice or, on a 401, ends the session through
 * ForcedLogout. Changes in the request registry drive the wait overlay, and the layers decide who
 * gets Escape and Return. PanelPopup and the login notice must be set before anything here can
 * speak to the user.
 */
#include "core/panel_manager.h"

#include "core/panel_popup.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/file_store.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "platform/social.h"
#include "platform/translations.h"

namespace md {

namespace {
// Set by the constructor and cleared by the destructor, so Instance() gives null before the first
// manager and after the last.
PanelManager* g_instance = nullptr;

// Built at the first call and kept. QT_TRID_NOOP only marks an id for the translation tools and
// yields the same literal, so the pointers stay valid and T() does the translating later.
const std::map<std::string, const char*>& statusKeys() {
    static const std::map<std::string, const char*> keys{
        {"01", QT_TRID_NOOP("TKMK")},          {"02", QT_TRID_NOOP("RegisterFail")},  {"03", QT_TRID_NOOP("UsernameFail")},
        {"04", QT_TRID_NOOP("PasswordFail")},  {"05", QT_TRID_NOOP("EmaildFail")},    {"06", QT_TRID_NOOP("LoginFbError")},
        {"07", QT_TRID_NOOP("ValidateError")}, {"08", QT_TRID_NOOP("ContentFail")},   {"09", QT_TRID_NOOP("UorPInvalid")},
        {"13", QT_TRID_NOOP("InfoInvalid")},   {"14", QT_TRID_NOOP("GenderInvalid")}, {"15", QT_TRID_NOOP("PhoneInvalid")},
        {"16", QT_TRID_NOOP("DateOfBirth")},   {"21", QT_TRID_NOOP("BanUser")},
    };
    return keys;
}
}  // namespace

// A missing code and an unknown one end alike: "04" gives PasswordFail, while "99" or no code
// gives ServerFull.
const char* statusKey(const std::optional<std::string>& code) {
    if (!code) return QT_TRID_NOOP("ServerFull");
    const auto& keys = statusKeys();
    auto it = keys.find(*code);
    return it == keys.end() ? QT_TRID_NOOP("ServerFull") : it->second;
}

PanelManager::PanelManager(Platform& platform, Widget* root, QString baseUrl, QString chatUrl)
    : url(std::move(baseUrl)),
      urlChat(std::move(chatUrl)),
      platform_(platform),
      root_(root),
      requests_(platform.log),
      api_(platform.http, platform.log, requests_, [this] {
          // Reads the members at each call instead of copying them once, so a new token or
          // language counts from the next call on.
          return RequestContext{url, UserInfo ? QString::fromStdString(UserInfo->Token) : QString(), IsVietNamese};
      }) {
    requests_.onChanged([this] { FollowRequests(); });
    offline_ = std::make_unique<OfflineStore>(platform.files, platform.clock, platform.log, [this] { return IsVietNamese; });
    offline_->onNoRoom([this] { TellNoRoom(); });
    platform.prefs.onNoRoom([this] { TellNoRoom(); });
    g_instance = this;
}

PanelManager::~PanelManager() {
    // A manager made later may have taken the place already; it must not be wiped by the end of an
    // older one.
    if (g_instance == this) g_instance = nullptr;
    // The platform is only referenced and may outlive this object. The timers and callbacks below
    // capture `this`, so they are taken back before the members go.
    platform_.timers.stop(toastTimer_);
    platform_.prefs.onNoRoom({});
    platform_.timers.stop(cancelTimer_);
    requests_.onChanged(nullptr);
    releaseScreens();
}

// Runs at every change in the request registry and makes the overlay match whether a foreground
// request is out.
void PanelManager::FollowRequests() {
    if (!PanelLoading) return;
    const bool waiting = requests_.anyForeground();
    // With two overlapping requests, the first shows the overlay and starts the cancel timer. The
    // start of the second and the end of the first change nothing here, so the timer is not
    // restarted, and the overlay goes when the last one ends.
    if (waiting == PanelLoading->visible()) return;
    PanelLoading->setVisible(waiting);
    // The way back comes once the wait is long enough to be a doubt, and goes with the wait.
    platform_.timers.stop(cancelTimer_);
    Widget* cancel = PanelLoading->find(QStringLiteral("BtnCancel"));
    if (!cancel) return;
    cancel->hide();
    if (waiting)
        cancelTimer_ = platform_.timers.start(kCancelAfterMs, [this, cancel] {
            // The timer has fired, so its id is dropped; zero stands for none running.
            cancelTimer_ = 0;
            cancel->show();
        });
}

// Destroys the screens one by one, last listed first, so those listed earlier still exist while a
// later one goes.
void PanelManager::releaseScreens() {
    while (!screens_.empty()) screens_.pop_back();
}

// The pointers are borrowed: screens_ keeps ownership, and they are dead after releaseScreens.
std::vector<Screen*> PanelManager::screens() const {
    std::vector<Screen*> all;
    for (const Listed& s : screens_) all.push_back(s.screen.get());
    return all;
}

// Screens listed with another Hiding value stay as they are and have to be hidden by their own
// callers.
void PanelManager::hideListedScreens() {
    for (const Listed& s : screens_)
        if (s.hiding == Hiding::WithAll) s.screen->Hide();
}

PanelManager* PanelManager::Instance() { return g_instance; }

void PanelManager::setLoginNotice(std::unique_ptr<md::PanelPopup> popup) { loginNotice_ = std::move(popup); }

// PanelPopup only borrows what plainNotice_ owns. It is pointed anew here because the assignment
// destroys the former popup.
void PanelManager::setPlainNotice(std::unique_ptr<md::PanelPopup> popup) {
    plainNotice_ = std::move(popup);
    PanelPopup = plainNotice_.get();
}

QString PanelManager::T(const char* id) const { return platform_.texts.text(id); }

QString PanelManager::VersionText() const { return T(QT_TRID_NOOP("Version")).arg(QStringLiteral(MATCHDAY_VERSION)); }

void PanelManager::Start() {
    Awake();
    StartupDecision();
}

void PanelManager::UpdateApp(const QString& link) {
    loginNotice_->Ask(
        T(QT_TRID_NOOP("updateversion")), [this, link] { OpenUrlApp(link); }, T(QT_TRID_NOOP("update")));
    // The day is stored when the update is offered, not when it is accepted, so DailyVersionCheck
    // stays quiet for the rest of that day. It is the day of the month in the user's zone, 1 to
    // 31, which leaves 0 free for "never offered".
    platform_.prefs.setInt(QStringLiteral("update"), platform_.clock.now().toTimeZone(platform_.clock.zone()).date().day());
    PanelThongBaoLogin->show();
}

// An empty link opens nothing, but the notice still closes.
void PanelManager::OpenUrlApp(const QString& link) {
    if (!link.isEmpty()) platform_.device.openUrl(link);
    PanelThongBaoLogin->hide();
}

void PanelManager::CloseApp() { platform_.device.quit(); }

void PanelManager::MessageError(const std::optional<std::string>& code) { PanelPopup->SetupPopup(T(statusKey(code))); }

void PanelManager::LogEvent(const QString& name) {
    if (platform_.prefs.getInt(QStringLiteral("LoginFacebook")) != 1) return;
    try {
        platform_.social.logAppEvent(name);
    } catch (...) {
        // Analytics never disturbs the app.
    }
}

void PanelManager::Notice(const char* id) { PanelPopup->SetupPopup(T(id)); }

void PanelManager::ShowLoginPrompt() {
    loginNotice_->Ask(
        T(QT_TRID_NOOP("NeedLogin")), [this] { ClickLoginTogg(); }, T(QT_TRID_NOOP("LoginHome")));
}

// The device keeps the kept lists and bought tips of one account; its id is remembered so that a
// start-up without a network reads that account's copies.
void PanelManager::AccountLoggedIn() {
    if (!UserInfo) return;
    offline_->accountLoggedIn(UserInfo->Id);
    platform_.prefs.setString(QStringLiteral("KeptAccount"), QString::number(UserInfo->Id));
}

void PanelManager::LanguageChanged() {
    const auto listeners = languageListeners_;  // a redraw may add or drop listeners
    for (const auto& [owner, redraw] : listeners) redraw();
}

// The owner is only a key and is never called. Each has one redraw at most, as a second
// registration replaces the first; an owner must drop its own before it is destroyed.
void PanelManager::onLanguageChanged(const void* owner, std::function<void()> redraw) {
    dropLanguageListener(owner);
    languageListeners_.emplace_back(owner, std::move(redraw));
}

void PanelManager::dropLanguageListener(const void* owner) {
    std::erase_if(languageListeners_, [owner](const auto& l) { return l.first == owner; });
}

// Clears the remembered id along with the files, so the next start-up does not look for copies of
// an account that has left.
void PanelManager::ForgetKeptData() {
    offline_->forgetAccount();
    platform_.prefs.setString(QStringLiteral("KeptAccount"), QString());
}

// Ends the session on the device without asking the server. `form` decides only whether the stored
// IsLogin preference is zeroed too; the IsLogin member is cleared either way.
void PanelManager::ForcedLogout(Logout form) {
    // Whatever else was out was for the account that is gone.
    requests_.abandonAll();
    // Listeners of the store's onForgotten run inside this call, while UserInfo still holds the
    // old account.
    ForgetKeptData();
    auto& social = platform_.social;
    if (social.isLoggedIn()) social.logOut();
    UserInfo.reset();
    IsLogin = false;
    if (form == Logout::StoreZero) platform_.prefs.setInt(QStringLiteral("IsLogin"), 0);
    // Comes last, so the log-in screen opens when no user is held any more.
    ClickLoginTogg();
}

// The shared reaction to an answer that is not Ok. Callers deal with their own special kinds first
// and pass the rest; Pending and Ok fall through without effect.
void PanelManager::ApplyFailure(const Answer& a, const AnswerPolicy& policy) {
    switch (a.kind) {
    case AnswerKind::Pending:
    case AnswerKind::Ok: return;
    case AnswerKind::StatusCode: MessageError(a.hasCode ? std::optional<std::string>(a.code) : std::nullopt); return;
    case AnswerKind::Unauthorized: {
        // A user who was logged in finds the log-in screen in place of what they were doing: say
        // why. Nobody logged in had no session to end.
        const bool hadSession = IsLogin || UserInfo.has_value();
        // Clears IsLogin and UserInfo, which is why hadSession is read before it.
        ForcedLogout(policy.logout);
        if (hadSession) Notice(QT_TRID_NOOP("SessionExpired"));
        return;
    }
    case AnswerKind::SuccessNot200: return;
    case AnswerKind::HttpFailure: Notice(QT_TRID_NOOP("ServerFull")); return;
    case AnswerKind::Failed:
    case AnswerKind::Aborted:
    case AnswerKind::ConnectionTimedOut:
    case AnswerKind::TimedOut:
        // A certificate that is not trusted is no network trouble: told as what it is (and logged
        // with Qt's names of the errors as the answer was classified).
        Notice(a.untrusted() ? QT_TRID_NOOP("CertificateUntrusted") : QT_TRID_NOOP("Disconnect"));
        if (policy.failureLogLine) platform_.log.debug(lcHttp(), failureLogLine(a));
        return;
    case AnswerKind::Unreadable:
        platform_.log.debug(lcHttp(), a.error);
        Notice(QT_TRID_NOOP("Unreadable"));
        return;
    }
}

// Fetches the profile to refresh the balance. With `announce` the new balance is also shown as a
// toast.
void PanelManager::CapNhapTien(bool announce) {
    api_.send(Endpoint::get(QStringLiteral("api/user/profile")).noLog(), {Purpose::Balance}, [this, announce](const Answer& a) {
        // A refusal or a 2xx other than 200 changes nothing; an unreadable body is only logged.
        if (a.kind == AnswerKind::StatusCode || a.kind == AnswerKind::SuccessNot200) return;
        if (a.kind == AnswerKind::Unreadable) {
            platform_.log.debug(lcHttp(), a.error);
            return;
        }
        if (!a.ok()) {
            // A 401 here also zeroes the stored IsLogin, unlike the one in RefreshToken.
            ApplyFailure(a, {Logout::StoreZero});
            return;
        }
        try {
            const Json& data = a.data();
            if (data.is_null() || !UserInfo) return;
            const md::UserInfo fresh = decodeRecord<md::UserInfo>(data);
            if (!UserInfo) return;
            // Only the coins and the VIP expiry are taken over; the rest of UserInfo, the token
            // included, stays as it was.
            UserInfo->Coin = fresh.Coin;
            UserInfo->TimeExpireVip = fresh.TimeExpireVip;
            ShowAccount();
            if (announce)
                ShowToast(T(QT_TRID_NOOP("BalanceNow")).replace(QStringLiteral("{0}"), formatCoinsOrZero(UserInfo->Coin)));
        } catch (const std::exception& e) {
            platform_.log.warning(lcApp(), QString::fromUtf8(e.what()));
        }
    });
}

// Once per run: every refresh of a full device fails to keep its list, and the user needs to hear
// it once, not at each of them.
void PanelManager::TellNoRoom() {
    // Without a toast widget the flag stays unset, so a later failure can still be told.
    if (toldNoRoom_ || !Toast) return;
    toldNoRoom_ = true;
    ShowToast(T(QT_TRID_NOOP("NoRoomOnDevice")));
}

// A toast that comes while another shows replaces its text and gets the full kToastMs, because the
// old timer is stopped first. Toast must be set by then.
void PanelManager::ShowToast(const QString& text) {
    Toast->find(QStringLiteral("lblToast"))->setText(text);
    Toast->show();
    platform_.timers.stop(toastTimer_);
    toastTimer_ = platform_.timers.start(kToastMs, [this] {
        toastTimer_ = 0;
        Toast->hide();
    });
}

void PanelManager::RefreshToken() {
    api_.send(Endpoint::get(QStringLiteral("api/user/refreshtoken")).noLog(), {Purpose::Token, true}, [this](const Answer& a) {
        // A refused token ends the session, whereas CapNhapTien ignores a refusal.
        if (a.kind == AnswerKind::StatusCode) {
            ForcedLogout(Logout::KeepStoredFlag);
            return;
        }
        if (!a.ok()) {
            ApplyFailure(a, {Logout::KeepStoredFlag});
            return;
        }
        Guard([&] {
            const Json& data = a.data();
            if (!data.is_null()) {
                // The whole record is replaced, so the next request carries the new token. Null
                // data leaves the user untouched.
                UserInfo = decodeRecord<md::UserInfo>(data);
                ShowBalance();
            }
        });
    });
}

void PanelManager::GetEmail(const Answer& a) {
    if (a.kind != AnswerKind::Ok) {
        ApplyFailure(a, {Logout::KeepStoredFlag});
        return;
    }
    Guard([&] {
        const Json& data = a.data();
        // A string is taken as it is and null becomes empty; any other value is shown as its JSON
        // text, so the number 12 gives "12".
        const QString email = data.is_string() ? QString::fromStdString(data.get<std::string>())
                              : data.is_null() ? QString()
                                               : QString::fromStdString(data.dump());
        platform_.log.debug(lcSupport(), email);
        // An empty answer keeps the last known address, though ShowSupportEmail is still told of
        // the empty one.
        if (!email.isEmpty()) Urlemail = email;
        ShowSupportEmail(email);
    });
}

void PanelManager::FetchEmail(bool withToken, Widget* owner) {
    Endpoint e = Endpoint::get(QStringLiteral("api/app/getmmailcontact"));
    // Code "10" counts as success here too. Otherwise it would reach GetEmail as a StatusCode and
    // show ServerFull, as the table has no entry for it.
    e.alsoSuccess("10");
    if (!withToken) e.noAuth();
    api_.send(e, {Purpose::Panel, true, owner}, [this](const Answer& a) { GetEmail(a); });
}

// The last listed layer whose panel is on view wins. The pointer leads into layers_, so use it
// before the layers change.
const Layer* PanelManager::topLayer() const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (it->panel->activeInHierarchy()) return &*it;
    return nullptr;
}

// Looks at the top layer alone: a dialog covered by a layer that is not one gives null.
const Layer* PanelManager::dialogOnView() const {
    const Layer* top = topLayer();
    return top && top->dialog ? top : nullptr;
}

// A layer on view takes the key even when it has no close action, so the screen beneath never goes
// back by accident.
void PanelManager::OnEscapeKey() {
    if (const Layer* top = topLayer()) {
        if (top->close) top->close();
        return;
    }
    OnBackKey();
}

void PanelManager::OnReturnKey() {
    // While a foreground request is out, Return does nothing, so a form is not submitted twice.
    if (requests_.anyForeground()) return;
    if (const Layer* top = topLayer()) {
        if (top->submit) top->submit();
        return;
    }
    // Called from a copy, since a listener may add or drop listeners.
    auto listeners = returnKeyListeners_;
    for (auto& l : listeners) l();
}

void PanelManager::DailyVersionCheck() {
    const int stored = platform_.prefs.getInt(QStringLiteral("update"));
    const int today = platform_.clock.now().toTimeZone(platform_.clock.zone()).date().day();
    // If an update was offered on the 14th, the check is skipped on the 14th and runs again on the
    // 15th. When none was offered nothing is stored, and each call asks the server.
    if (stored != 0 && stored == today) return;
    api_.send(Endpoint::get(QStringLiteral("api/app/getversion/?opera_system=") + QString::number(1)), {Purpose::Version},
              [this](const Answer& a) { OnVersionFinished(a); });
}

// Failures and malformed answers are passed over silently, as the user did not ask for this check.
void PanelManager::OnVersionFinished(const Answer& a) {
    if (!a.ok()) return;
    const Json& data = a.data();
    if (!data.is_object()) return;
    auto version = data.find("version");
    if (version == data.end() || !version->is_string()) return;
    const QString server = QString::fromStdString(version->get<std::string>());
    // If the version text reads "Version 1.4.2", a server answer of "1.4.2" offers nothing and
    // "1.5.0" offers the update.
    if (VersionText().contains(server)) return;
    auto link = data.find("link_download");
    // Without a usable link the update is still offered, and its button then only closes the
    // notice.
    UpdateApp(link != data.end() && link->is_string() ? QString::fromStdString(link->get<std::string>()) : QString());
}

}  // namespace md
