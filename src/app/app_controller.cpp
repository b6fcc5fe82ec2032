#include "app/app_controller.h"

#include "account/panel_about.h"
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_profile.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "core/panel_popup.h"
#include "history/panel_lich_su.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "support/panel_faq.h"
#include "support/panel_feedback.h"
#include "support/panel_ho_tro.h"
#include "tips/data_super_tip.h"
#include "tips/item_tip.h"
#include "tips/kickoff_reminders.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"
#include "tips/tip_home.h"
#include "tips/tip_link.h"
#include "tips/tip_unlock.h"
#include "tips/today_tip.h"

namespace md {

namespace {

// The app controller's own operations for the driver, "PanelManager.<name>" like a screen's.
const AppAction kOperations[] = {
    MD_APP(HideAllPanel),   MD_APP(Login),         MD_APP(ToDay),          MD_APP(SuperTip),
    MD_APP(ChatPanel),      MD_APP(ShowPanelLive), MD_APP(ClickLoginTogg), MD_APP(ClickRegisterTogg),
    MD_APP(HomePanelClick), MD_APP(ShowAccount),   MD_APP(ShowBalance),    MD_APP(OpenMenu),
    MD_APP(OpenHistory),    MD_APP(OpenFeedback),  MD_APP(OpenFAQ),        MD_APP(OpenLive),
    MD_APP(OpenChat),       MD_APP(ShowChatTab),   MD_APP(RefreshToken),   MD_APP(DailyVersionCheck),
    MD_APP(OnBackKey),      MD_APP(OnReturnKey),   MD_APP(OnEscapeKey),    MD_APP(RefreshHome),
    MD_APP(CancelWait),
};

}  // namespace

AppController::AppController(Platform& platform, Widget* root, QString url, QString urlChat)
    : PanelManager(platform, root, std::move(url), std::move(urlChat)) {
    for (const AppAction& a : kOperations)
        operations().add(QStringLiteral("PanelManager.") + QLatin1String(a.name), [this, run = a.run] { (this->*run)(); });
    operations().add(QStringLiteral("PanelManager.OpenLink"), [this](const Json& args) {
        if (!args.is_array() || args.empty() || !args[0].is_string())
            throw std::invalid_argument("PanelManager.OpenLink takes a link");
        OpenLink(QString::fromStdString(args[0].get<std::string>()));
        return Json();
    });
}

AppController::~AppController() {
    // The reminders go first, then the screens, the newest first.
    Reminders = nullptr;
    // The public pointer is already null here, so a RemindersChanged during the tear-down does
    // nothing.
    reminders_.reset();
    // Done here and not left to the base destructor: virtual calls the screens make while they go
    // still reach this class.
    releaseScreens();
}

// Takes ownership; Reminders is only a view of the owned object. Null is allowed and leaves the
// app without reminders.
void AppController::SetReminders(std::unique_ptr<KickoffReminders> reminders) {
    reminders_ = std::move(reminders);
    Reminders = reminders_.get();
}

void AppController::Awake() {
    HideAllPanel();
    PanelSetting->CapNhatTiengAnh(true);
}

void AppController::StartupDecision() {
    auto& prefs = platform().prefs;
    // The device's copies belong to the account that stayed logged in, else to no account.
    const bool stayed = prefs.getInt(QStringLiteral("IsLogin")) == 1;
    offline().setAccount(stayed ? prefs.getString(QStringLiteral("KeptAccount")).toLongLong() : 0);
    offline().prune();
    if (Reminders) Reminders->Reschedule();
    if (stayed) {
        const int facebook = prefs.getInt(QStringLiteral("LoginFacebook"));
        ClickLoginTogg();
        // The log-in screen has set itself up (and started a social log-in); the kept list shows
        // over it while the log-in runs.
        const bool kept = showKeptHomeAtStart();
        if (facebook == 1) return;
        if (!prefs.getString(QStringLiteral("Username")).isEmpty()) {
            // The password comes from the keystore, which answers after the first frame: the log-in
            // (or, without a password, the home list) waits for it, the kept list on screen meanwhile.
            // Without the kept list the user waits for the keystore as for the log-in after it.
            Request keystore = requests().begin(QStringLiteral("keystore"), {Purpose::None, !kept});
            platform().secure.whenLoaded([this, keystore]() mutable {
                if (keystore.dropped()) return;  // the overlay's Cancel: the log-in form stays
                if (!platform().secure.read(QStringLiteral("Password")).isEmpty()) PanelLogin->ClickDangNhap();
                else PanelLogin->GetTipHome();
                keystore.finish();
            });
            return;
        }
    } else {
        showKeptHomeAtStart();
    }
    PanelLogin->GetTipHome();
}

bool AppController::showKeptHomeAtStart() {
    auto kept = offline().kept(KeptList::Home);
    if (!kept) return false;
    try {
        showHomeList(kept->data);
    } catch (const std::exception& e) {
        platform().log.warning(lcApp(), QString::fromUtf8(e.what()));
        return false;
    }
    offline().setShownFromDevice(KeptList::Home, true);
    PanelHome->Status.Updating();
    return true;
}

void AppController::HideAllPanel() {
    hideListedScreens();
    PanelThongBaoLogin->hide();
}

void AppController::showWithBar(Screen* screen) {
    HideAllPanel();
    PanelMain->Show();
    screen->Show();
}

void AppController::Login() { showWithBar(PanelHome); }

void AppController::ToDay() { showWithBar(PanelToday); }

void AppController::SuperTip() { showWithBar(PanelSuperTip); }

void AppController::ChatPanel() { showWithBar(PanelChat); }

void AppController::ShowPanelLive() { showWithBar(PanelLive); }

void AppController::ClickLoginTogg() {
    HideAllPanel();
    PanelLogin->ShowForm(false);
}

void AppController::ClickRegisterTogg() {
    HideAllPanel();
    PanelLogin->ShowForm(true);
}

void AppController::HomePanelClick() {
    // The screen on view and the bar stay usable under the overlay until the list comes.
    ChooseBarScreen(0);
    closePanelsOverBase();
    PanelLogin->GetTipHome();
}

void AppController::ChooseBarScreen(int tab) {
    requests().abandonBarScreen();
    markTab(tab);
}

void AppController::markTab(int tab) {
    PanelMain->ConfgBotom(tab);
    Widget* toggles[] = {PanelMain->BtnHome, PanelMain->BtnToday, PanelMain->BtnTips};
    if (tab >= 0 && tab < 3) toggles[tab]->setOn(true);
}

int AppController::tabOf(const Screen* screen) const {
    const Screen* tabs[] = {PanelHome, PanelToday, PanelSuperTip, PanelChat, nullptr, PanelLive};
    for (int i = 0; i < 6; ++i)
        if (screen && tabs[i] == screen) return i;
    return -1;
}

void AppController::CancelWait() {
    requests().cancelForeground();
    const Screen* onView = screenOnView();
    if (onView == PanelLogin) return;
    if (onView) {
        markTab(tabOf(onView));
        return;
    }
    // Nothing was on view yet (the first list of the run): home, with its way to try again.
    ShowHomeAfterFailure();
}

std::vector<Screen*> AppController::panelsOverBase() const {
    return {PanelOption,   PanelSetting, PanelAbout, PanelProfile, PanelTip,
            PanelFeedback, PanelFAQ,     PanelHoTro, PanelQuaTang, PanelLichSu};
}

void AppController::closePanelsOverBase() {
    for (Screen* s : panelsOverBase()) s->Hide();
    PanelThongBaoLogin->hide();
}

void AppController::OnBackKey() {
    // During a wait the back key is the way back, as the overlay's Cancel.
    if (requests().anyForeground()) {
        CancelWait();
        return;
    }
    if (!PanelHome->shown()) {
        ChooseBarScreen(0);
        PanelLogin->GetTipHome();
        return;
    }
    LoginNotice()->Ask(
        T(QT_TRID_NOOP("Quit")), [this] { CloseApp(); }, T(QT_TRID_NOOP("Exit")));
}

void AppController::ShowHomeTips(const Json& tips, std::optional<std::string_view> text) {
    // An answer that comes is for the screen the user chose last (any other was abandoned). With home
    // on view already (the kept list's refresh, the home tab over a panel the user then opened), the
    // list is brought up to date where it stands, without a screen change that would close a panel.
    auto list = tips.is_null() ? std::nullopt : std::optional(decodeList<TipHome>(tips));
    // Kept before the rows are built: a long list's text is written out while its rows do not yet
    // hold memory of their own (60,000 tips: the rows about 30 MB, the text as much again).
    offline().keep(KeptList::Home, tips, text);
    if (screenOnView() == PanelHome) {
        PanelHome->Init(std::move(list));
        PanelMain->BtnLogin->setVisible(!IsLogin);
        PanelMain->ShowBalance();
        markTab(0);
    } else {
        PanelHome->Init(std::move(list));
        showHomeWithBar();
    }
    offline().setShownFromDevice(KeptList::Home, false);
    PanelHome->Status.Clear();
}

void AppController::showHomeList(const Json& tips) {
    // A JSON null is passed on as no list at all, which Init can tell from an empty list.
    PanelHome->Init(tips.is_null() ? std::nullopt : std::optional(decodeList<TipHome>(tips)));
    showHomeWithBar();
}

void AppController::ShowHomeAfterFailure() {
    if (screenOnView() != PanelHome) showHomeWithBar();
    PanelHome->ShowRefreshFailed();
    KeptListNotRefreshed(KeptList::Home);
}

void AppController::showHomeWithBar() {
    Login();
    markTab(0);
    PanelMain->BtnLogin->setVisible(!IsLogin);
}

void AppController::RefreshHome() { PanelLogin->GetTipHome(); }

// The log-in form wins over the rest, and the five bar screens count only while the bar is shown.
// A screen still marked shown under a hidden bar gives null.
const Screen* AppController::screenOnView() const {
    if (PanelLogin->shown()) return PanelLogin;
    if (!PanelMain->shown()) return nullptr;
    const Screen* screens[] = {PanelHome, PanelToday, PanelSuperTip, PanelChat, PanelLive};
    for (const Screen* s : screens)
        if (s->shown()) return s;
    return nullptr;
}

QString AppController::VisibleScreen() const {
    const Screen* s = screenOnView();
    return s ? s->panel()->name() : QString();
}

bool AppController::DeadEnd() const {
    if (const Screen* base = screenOnView(); base && !base->blank()) return false;
    if (PanelPopup->panel()->activeInHierarchy() || PanelThongBaoLogin->activeInHierarchy()) return false;
    // Panels shown over the base carry a close or back button of their own.
    for (const Screen* s : panelsOverBase())
        if (s->shown()) return false;
    Widget* policy = root()->find(QStringLiteral("PrivacyPolicy"));
    return !(policy && policy->activeInHierarchy());
}

void AppController::ShowAccount() {
    if (UserInfo) {
        const auto& u = *UserInfo;
        PanelOption->CapNhapThongTin(u.displayName(), u.Id, u.Coin, QString::fromStdString(u.TimeExpireVip),
                                     QString::fromStdString(u.Customer_Color));
    }
    PanelLichSu->CapNhapThongTinLs();
    PanelMain->ShowBalance();
}

void AppController::ShowBalance() {
    // Without a user the labels are set from 0 coins, so no earlier balance stays on them.
    const QString coins = formatCoinsOrZero(UserInfo ? UserInfo->Coin : 0);
    PanelOption->lblTienGold->setText(coins);
    PanelLichSu->lblGold->setText(coins);
    PanelMain->ShowBalance();
}

void AppController::OpenMenu() {
    PanelOption->OnEnableClick(IsLogin);
    // The bar's animation brings the menu in.
    PanelOption->Show();
}

void AppController::OpenHistory() {
    // The server's default page size; the coin tab itself asks for 7 per page.
    PanelLichSu->Fetch(Endpoint::get(QStringLiteral("api/user/gethistory")), true);
}

void AppController::OpenFeedback() { PanelFeedback->Show(); }

void AppController::OpenFAQ() { PanelFAQ->Open(); }

void AppController::OpenLive() {
    if (IsLogin) ChooseBarScreen(5);
    PanelLive->ClickLive();
}

void AppController::OpenChat() {
    if (IsLogin) ChooseBarScreen(3);
    PanelChat->ClickChattIO();
}

void AppController::ShowChatTab() { PanelMain->OnClickChat(); }

void AppController::ShowSupportEmail(const QString& email) {
    if (!email.isEmpty()) PanelHoTro->ShowEmail(email);
    if (PanelOption->shown()) PanelOption->lblEmail->setText(Urlemail);
    else PanelHoTro->Show();
}

bool AppController::ShowKeptList(KeptList kind, const Answer& a) {
    if (!a.unreachable()) return false;
    auto kept = offline().kept(kind);
    if (!kept) return false;
    try {
        const Json& data = kept->data;
        switch (kind) {
        case KeptList::Home:
            showHomeList(data);
            PanelHome->Status.Offline(kept->savedAt);
            break;
        case KeptList::TodayByLeague:
        case KeptList::TodayByTime: {
            std::optional<TodayGroups> groups;
            if (!data.is_null()) groups = decodeTodayGroups(data);
            PanelToday->Id = kind == KeptList::TodayByTime ? 2 : 1;
            PanelToday->Init(std::move(groups));
            if (!PanelToday->shown()) ToDay();
            PanelToday->Status.Offline(kept->savedAt);
            break;
        }
        case KeptList::SuperTips: {
            std::optional<std::vector<DataSuperTip>> list;
            const bool noText = data.is_null() || (data.is_string() && data.get_ref<const std::string&>().empty());
            if (!noText) list = decodeList<DataSuperTip>(data);
            PanelSuperTip->Reset();
            PanelSuperTip->InitTip(list);
            if (!PanelSuperTip->shown()) SuperTip();
            PanelSuperTip->Status.Offline(kept->savedAt);
            break;
        }
        }
    } catch (const std::exception& e) {
        // A kept copy that no longer reads is dropped from view: the failure takes its usual course.
        platform().log.warning(lcApp(), QString::fromUtf8(e.what()));
        return false;
    }
    offline().setShownFromDevice(kind, true);
    // The server answered with a failure of its own, or its certificate is not trusted: that is told
    // too; a lost connection is told by the offline line alone.
    if (a.kind == AnswerKind::HttpFailure) Notice(QT_TRID_NOOP("ServerFull"));
    else if (a.untrusted()) Notice(QT_TRID_NOOP("CertificateUntrusted"));
    return true;
}

bool AppController::HomeShowsKeptList() const {
    // offline() is not callable on a const object; the cast serves only to read a flag.
    auto* self = const_cast<AppController*>(this);
    return self->offline().shownFromDevice(KeptList::Home) && PanelHome->shown();
}

// A flag can stay set while the user is elsewhere, so each is paired with its screen being shown.
// The two orders of today's list share one screen.
bool AppController::ShowsKeptList() const {
    auto* self = const_cast<AppController*>(this);
    auto& o = self->offline();
    return (o.shownFromDevice(KeptList::Home) && PanelHome->shown()) ||
           ((o.shownFromDevice(KeptList::TodayByLeague) || o.shownFromDevice(KeptList::TodayByTime)) && PanelToday->shown()) ||
           (o.shownFromDevice(KeptList::SuperTips) && PanelSuperTip->shown());
}

bool AppController::OpenKeptTip(int64_t id) {
    auto kept = offline().keptTip(id);
    if (!kept) return false;
    try {
        PanelTip->Init(decodeRecord<TipDetail>(kept->detail), kept->title);
    } catch (const std::exception& e) {
        platform().log.warning(lcApp(), QString::fromUtf8(e.what()));
        return false;
    }
    PanelTip->MarkSaved();
    PanelThongBaoLogin->hide();
    PanelTip->Show();
    return true;
}

void AppController::OpenLink(const QString& link) {
    const auto id = parseTipLink(link);
    if (!id) {
        platform().log.info(lcTips(), QStringLiteral("link refused: ") + link.left(200));
        Notice(QT_TRID_NOOP("LinkRefused"));
        return;
    }
    platform().log.info(lcTips(), QStringLiteral("link opens tip ") + QString::number(*id));
    // A home row that shows the tip opens it itself: its price for the confirmation, its restyle.
    for (int i = 0; ItemTip* row = PanelHome->row(i); ++i)
        if (row->TipHome && row->TipHome->Id == *id) {
            row->ClickXemTip();
            return;
        }
    if (!linkUnlock_)
        linkUnlock_ =
            std::make_unique<TipUnlock>(*this, UnlockKind{QStringLiteral("View_TIP_Detail"), QStringLiteral("BUY_TIP")});
    UnlockTip tip;
    tip.id = *id;
    tip.priceKnown = false;
    linkUnlock_->View(tip);
}

void AppController::RemindersChanged() {
    if (Reminders) Reminders->Reschedule();
}

void AppController::RefreshShownList() {
    // Over a detail or the menu the key is not the list's.
    if (PanelTip->shown() || PanelOption->shown()) return;
    // The history lies over a base screen that may still be shown beneath it, so it is asked
    // first.
    if (PanelLichSu->shown()) PanelLichSu->Refresh();
    else if (PanelHome->shown()) PanelHome->Refresh();
    else if (PanelToday->shown()) PanelMain->RefreshToday();
    else if (PanelSuperTip->shown()) PanelMain->RefreshSuperTips();
}

// Ends home's updating line after a refresh that brought nothing: back to the offline line with
// the saved time if the device's copy is still shown, otherwise no line. Other kinds, and a home
// that is not updating, are left alone.
void AppController::KeptListNotRefreshed(KeptList kind) {
    if (kind != KeptList::Home || !PanelHome->Status.updating()) return;
    if (offline().shownFromDevice(kind)) PanelHome->Status.Offline(offline().savedAt(kind));
    else PanelHome->Status.Clear();
}

}  // namespace md
