#include "account/panel_login.h"

#include "account/panel_option.h"
#include "account/panel_qua_tang.h"
#include "core/panel_manager.h"
#include "core/panel_popup.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/social.h"

namespace md {

namespace {
const QString kIsLogin = QStringLiteral("IsLogin");
const QString kLoginFacebook = QStringLiteral("LoginFacebook");
const QString kStatusCheckPass = QStringLiteral("StatusCheckPass");
const QString kUsername = QStringLiteral("Username");
const QString kPassword = QStringLiteral("Password");

// "donate_coin" and "donate_vip": 0 when absent or empty.
int donation(const Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return 0;
    if (it->is_string() && it->get_ref<const std::string&>().empty()) return 0;
    int32_t v = 0;
    assignValue(key, v, *it);
    return v;
}

// The first message of the first field of `errors`, as text.
QString firstError(const Json& envelope) {
    auto errors = envelope.find("errors");
    if (errors == envelope.end() || !errors->is_object() || errors->empty()) return {};
    const Json& first = errors->begin().value();
    const Json& msg = first.is_array() ? (first.empty() ? Json() : first.front()) : first;
    if (msg.is_null()) return {};
    return QString::fromStdString(msg.is_string() ? msg.get<std::string>() : msg.dump());
}
}  // namespace

using K = Widget::Kind;

const ScreenTable<PanelLogin> PanelLogin::table{
    "PanelLogin",
    {
        {"DangNhapObject", K::Panel, &PanelLogin::DangNhapObject},
        {"DangNhapObject/LoginTenDangNhap", K::Input, &PanelLogin::LoginTenDangNhap},
        {"DangNhapObject/LoginMatKhau", K::Input, &PanelLogin::LoginMatKhau},
        {"DangNhapObject/ToggNhoMk", K::Toggle, &PanelLogin::ToggNhoMk},
        {"DangNhapObject/BtnDangNhap", K::Button, nullptr, MD_OP(PanelLogin, ClickDangNhap)},
        {"DangNhapObject/BtnLoginFacebook", K::Button, &PanelLogin::BtnLoginFacebook, MD_OP(PanelLogin, ClickDangNhapFacebook)},
        {"DangNhapObject/BtnMoDangKy", K::Button, nullptr, MD_OP(PanelLogin, ClickDangKy)},
        {"DangKyObject", K::Panel, &PanelLogin::DangKyObject},
        {"DangKyObject/RegisTenDangNhap", K::Input, &PanelLogin::RegisTenDangNhap},
        {"DangKyObject/RegisMatKhau", K::Input, &PanelLogin::RegisMatKhau},
        {"DangKyObject/RegisReMatKhau", K::Input, &PanelLogin::RegisReMatKhau},
        {"DangKyObject/RegisEmail", K::Input, &PanelLogin::RegisEmail},
        {"DangKyObject/TogglePolicy", K::Toggle, &PanelLogin::TogglePolicy},
        {"DangKyObject/BtnPolicy", K::Button, nullptr, MD_OP(PanelLogin, ShowPolicy)},
        {"DangKyObject/BtnGuiDangKy", K::Button, nullptr, MD_OP(PanelLogin, ClickGuiDangKy)},
        {"DangKyObject/BtnQuayLai", K::Button, nullptr, MD_OP(PanelLogin, ClickQuayLaiDangNhap)},
    },
    {
        MD_OP(PanelLogin, GetTipHome),
    }};

PanelLogin::PanelLogin(PanelManager& app, Widget* panel) : Screen(app, panel) {
    bind(table);
    // The privacy policy stands before this screen in the screen list.
    GOPolicy = app.root()->find(QStringLiteral("PrivacyPolicy"));
    for (Widget* input : {LoginMatKhau, RegisMatKhau, RegisReMatKhau}) input->setSecret();
    panel_->onVisibility([this](bool visible) {
        if (visible) SetUp();
    });
    // Return sends the form on screen, as its button would.
    app.watchReturnKey([this] {
        if (!shown()) return;
        if (DangNhapObject->visible()) ClickDangNhap();
        else if (DangKyObject->visible()) ClickGuiDangKy();
    });
    UpdateDeviceId();
}

void PanelLogin::ShowForm(bool registration) {
    DangNhapObject->setVisible(!registration);
    DangKyObject->setVisible(registration);
    Show();
}

void PanelLogin::UpdateDeviceId() {
    auto& device = app_.platform().device;
    QString id = device.uniqueId();
    if (!id.isEmpty() && device.integrityFlagged()) id = QStringLiteral("R-") + id;
    if (id.isEmpty()) id = app_.platform().prefs.getString(QStringLiteral("DevicePlaceholder"));
    if (id.isEmpty()) id = QStringLiteral("matchday-device-unknown");
    app_.DeviceId = id;
}

void PanelLogin::SetUp() {
    UpdateDeviceId();
    auto& prefs = app_.platform().prefs;
    auto& social = app_.platform().social;
    auto autoLogin = [this, &prefs] {
        app_.platform().social.activateApp();
        if (prefs.getInt(kIsLogin) == 1 && prefs.getInt(kLoginFacebook) == 1) ClickDangNhapFacebook();
    };
    if (social.isInitialized()) autoLogin();
    else social.init(autoLogin);

    const QString status = prefs.getString(kStatusCheckPass);
    if (status.isEmpty()) {
        ToggNhoMk->setOn(true);
        return;
    }
    const bool remember = status.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    ToggNhoMk->setOn(remember);
    LoginTenDangNhap->setText(remember ? prefs.getString(kUsername) : QString());
    // The keystore may answer after the form is set up (it is read after the first frame).
    app_.platform().secure.whenLoaded(
        [this, remember] { LoginMatKhau->setText(remember ? app_.platform().secure.read(kPassword) : QString()); });
}

void PanelLogin::RememberCredentials(const QString& user, const QString& password) {
    auto& prefs = app_.platform().prefs;
    auto& secure = app_.platform().secure;
    prefs.setString(kStatusCheckPass, QStringLiteral("True"));
    prefs.setString(kUsername, user);
    secure.write(kPassword, password);
    // Without a keystore the password is not kept anywhere: the user would find the form empty at
    // the next start without knowing why. Said once per run.
    if (!secure.available() && !keystoreNoticeShown_) {
        keystoreNoticeShown_ = true;
        app_.Notice(QT_TRID_NOOP("KeystoreUnavailable"));
    }
}

void PanelLogin::ClickDangNhap() {
    if (ToggNhoMk->isOn()) RememberCredentials(LoginTenDangNhap->text(), LoginMatKhau->text());
    isDangNhapTk = true;
    SendLogin(QStringLiteral("api/user/postlogin"), {{QStringLiteral("username"), LoginTenDangNhap->text()},
                                                     {QStringLiteral("password"), LoginMatKhau->text()},
                                                     {QStringLiteral("device_id"), app_.DeviceId},
                                                     {QStringLiteral("opera_system"), QStringLiteral("1")}});
}

void PanelLogin::ClickDangKy() {
    for (Widget* input : {RegisTenDangNhap, RegisMatKhau, RegisReMatKhau, RegisEmail}) input->setText({});
    DangNhapObject->hide();
    DangKyObject->show();
    TogglePolicy->setOn(true);
}

void PanelLogin::ClickQuayLaiDangNhap() {
    DangNhapObject->show();
    DangKyObject->hide();
}

void PanelLogin::ClickGuiDangKy() {
    if (!TogglePolicy->isOn()) {
        app_.PanelPopup->SetupPopup(QStringLiteral("You need agree VORKAN Policy"));
        return;
    }
    app_.platform().log.debug(lcAccount(), QStringLiteral("Click Dang Ky"));
    ToggNhoMk->setOn(true);
    isDangNhapTk = true;
    // The new account's credentials replace the remembered ones only once the server accepts it: a
    // refused registration (a name already taken) must not cost the user the account they had.
    const QString user = RegisTenDangNhap->text();
    const QString password = RegisMatKhau->text();
    SendLogin(QStringLiteral("api/user/postregister"),
              {{QStringLiteral("username"), user},
               {QStringLiteral("password"), password},
               {QStringLiteral("re_password"), RegisReMatKhau->text()},
               {QStringLiteral("email"), RegisEmail->text()},
               {QStringLiteral("device_id"), app_.DeviceId},
               {QStringLiteral("is_global"), QStringLiteral("1")},
               {QStringLiteral("opera_system"), QStringLiteral("1")}},
              [this, user, password] { RememberCredentials(user, password); });
}

void PanelLogin::ShowPolicy() {
    if (GOPolicy) GOPolicy->show();
}

void PanelLogin::ClickDangNhapFacebook() {
    auto& social = app_.platform().social;
    if (social.isLoggedIn()) {
        app_.platform().log.debug(lcAccount(), QStringLiteral("Dang Nhap Face_ IsLoggedIn"));
        ConnectFacebook();
        return;
    }
    app_.platform().log.debug(lcAccount(), QStringLiteral("Dang Nhap Face"));
    app_.platform().device.setTimeScale(0);
    social.logInWithReadPermissions({QStringLiteral("public_profile"), QStringLiteral("email")},
                                    [this](const SocialLoginResult& result) {
                                        app_.platform().device.setTimeScale(1);
                                        if (app_.platform().social.isLoggedIn()) {
                                            ConnectFacebook();
                                            return;
                                        }
                                        app_.platform().log.debug(lcAccount(), QStringLiteral("LOI CALLBACK ") + result.error);
                                        GetTipHome();
                                        app_.platform().prefs.setInt(kLoginFacebook, 0);
                                    });
}

void PanelLogin::ConnectFacebook() {
    SendLogin(QStringLiteral("api/user/loginfacebook"), {{QStringLiteral("access_token"), app_.platform().social.accessToken()},
                                                         {QStringLiteral("device_id"), app_.DeviceId},
                                                         {QStringLiteral("is_global"), QStringLiteral("1")},
                                                         {QStringLiteral("opera_system"), QStringLiteral("1")}});
    app_.platform().prefs.setInt(kLoginFacebook, 1);
}

void PanelLogin::SendLogin(const QString& path, NameValues fields, std::function<void()> onAccepted) {
    Endpoint e{HttpMethod::Post, path, std::move(fields)};
    e.noAuth().noLog();
    // Over the home list the device kept (a log-in at start-up) the user waits for nothing.
    app_.api().send(e, {Purpose::Login, !app_.HomeShowsKeptList()},
                    [this, onAccepted = std::move(onAccepted)](const Answer& a) { OnLoginFinished(a, onAccepted); });
}

void PanelLogin::OnLoginFinished(const Answer& a, const std::function<void()>& onAccepted) {
    auto& prefs = app_.platform().prefs;
    // A start-up log-in over the home list the device kept that does not succeed: no refresh follows,
    // so that list is marked as the device's copy.
    if (a.kind != AnswerKind::Ok && app_.HomeShowsKeptList()) app_.KeptListNotRefreshed(KeptList::Home);
    switch (a.kind) {
    case AnswerKind::Ok: {
        // Decode first: an unreadable record applies nothing.
        md::UserInfo user;
        int coin = 0, vip = 0;
        try {
            user = decodeRecord<md::UserInfo>(a.data());
            coin = donation(a.data(), "donate_coin");
            vip = donation(a.data(), "donate_vip");
        } catch (const std::exception& e) {
            app_.platform().log.warning(lcAccount(), QString::fromUtf8(e.what()));
            app_.Notice(QT_TRID_NOOP("Unreadable"));
            return;
        }
        if (onAccepted) onAccepted();
        prefs.setInt(kLoginFacebook, isDangNhapTk ? 0 : 1);
        app_.IsLogin = true;
        prefs.setInt(kIsLogin, 1);
        if (prefs.getInt(QStringLiteral("vorkanpolicy")) == 0) ShowPolicy();
        app_.UserInfo = std::move(user);
        app_.AccountLoggedIn();
        const auto& u = *app_.UserInfo;
        app_.PanelOption->CapNhapThongTin(u.displayName(), u.Id, u.Coin, QString::fromStdString(u.TimeExpireVip),
                                          QString::fromStdString(u.Customer_Color));
        app_.PanelQuaTang->Init(coin, vip, QStringLiteral("Daily Bonus"));
        app_.PanelQuaTang->IsActive = vip > 0 || coin > 0;
        GetTipHome();
        return;
    }
    case AnswerKind::StatusCode: {
        isDangNhapTk = false;
        auto errors = a.envelope.find("errors");
        if (errors != a.envelope.end()) app_.platform().log.debug(lcAccount(), QString::fromStdString(errors->dump()));
        const QString serverText = firstError(a.envelope);
        const char* id = a.hasCode && a.code == "20" ? QT_TRID_NOOP("UsernameFail")
                                                     : statusKey(a.hasCode ? std::optional(a.code) : std::nullopt);
        if (qstrcmp(id, "ServerFull") == 0) app_.Notice(id);
        else app_.PanelPopup->SetupPopup(serverText.isEmpty() ? app_.T(id) : serverText);
        return;
    }
    case AnswerKind::SuccessNot200:
    case AnswerKind::HttpFailure:
    case AnswerKind::Unauthorized: isDangNhapTk = false; break;
    default:
        // The start-up log-in without a network, over the home list the device kept.
        if (app_.HomeShowsKeptList() && app_.ShowKeptList(KeptList::Home, a)) return;
        break;
    }
    app_.ApplyFailure(a, AnswerPolicy{Logout::StoreZero, true});
}

void PanelLogin::GetTipHome() {
    // Over the home list the device kept, the screen's own indicator tells of the refresh. A newer
    // request for the bar's screen (the back key pressed while home loads, a log-in after a list
    // asked for without it, another tab) supersedes this one: its answer is then dropped.
    const bool overKept = app_.HomeShowsKeptList();
    RequestOptions options{Purpose::BarScreen, !overKept};
    if (overKept) options.onDropped = [this](Drop) { app_.KeptListNotRefreshed(KeptList::Home); };
    app_.LogEvent(QStringLiteral("GetTipHome"));
    app_.api().send(Endpoint::get(QStringLiteral("api/match/tiplimit")), std::move(options),
                    [this](const Answer& a) { OnHomeFinished(a); });
}

void PanelLogin::OnHomeFinished(const Answer& a) {
    if (a.kind == AnswerKind::Pending) return;
    bool shown = false;
    if (a.ok()) {
        app_.Guard([&] {
            app_.ShowHomeTips(a.data(), a.dataText());
            if (app_.PanelQuaTang->IsActive) {
                app_.PanelQuaTang->IsActive = false;
                app_.PanelQuaTang->Show();
            }
            shown = true;
        });
    } else if (a.kind == AnswerKind::SuccessNot200) {
        // 204, 304: an answer without the list is no list either.
        app_.Notice(QT_TRID_NOOP("Unreadable"));
    } else if (app_.ShowKeptList(KeptList::Home, a)) {
        // No server: the list the device kept, marked offline.
        shown = true;
    } else {
        app_.ApplyFailure(a, AnswerPolicy{Logout::StoreZero, false});
    }
    // Whatever went wrong, the user is left on the home screen they chose: its last rows, or its
    // empty state with a way to try again. A refused token has already led to the log-in screen.
    if (!shown && a.kind != AnswerKind::Unauthorized) app_.ShowHomeAfterFailure();
    app_.DailyVersionCheck();
}

}  // namespace md
