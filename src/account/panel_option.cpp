/*
 * Runs the account menu: it fills the header of the logged-in user or shows the guest block, and
 * turns each tap into another panel, a server request or an outside link. Entries that need an
 * account check app_.IsLogin first and stop there for a guest. Profile and log-out work in two
 * halves: the tap sends a request, and the answer handler fills the profile or clears the session
 * only when the answer is good. The hotline, Zalo and Messenger links are built at the moment of
 * the tap and pass through open, which drops an empty one.
 */
#include "account/panel_option.h"

#include "account/panel_about.h"
#include "account/panel_login.h"
#include "account/panel_profile.h"
#include "account/panel_setting.h"
#include "core/contact_links.h"
#include "core/panel_manager.h"
#include "core/panel_popup.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "platform/social.h"

#include <QUrl>

namespace md {

namespace {

// Demo contact values; a deployment sets its own under the "contact/…" preference keys. The Zalo link
// prefix and the Messenger thread are the ones the support panel uses.
const char* const kDefaultHotline = "1900.6868 99";
const char* const kDefaultZalo = "0912345678";
const char* const kDefaultFanpage = "https://www.facebook.com/matchday.example";

// Reads a text preference and falls back when it is missing or blank. Trimming comes before the
// test, so a stored value of three spaces counts as empty and yields the fallback.
QString setting(IPreferences& prefs, const char* key, const char* fallback) {
    const QString v = prefs.getString(QString::fromLatin1(key)).trimmed();
    return v.isEmpty() ? QString::fromUtf8(fallback) : v;
}

}  // namespace

using K = Widget::Kind;
using W = ScreenWidget<PanelOption>;

// Ties widget paths in the layout to member pointers and click operations. A row with nullptr
// needs no member because nothing here touches that widget after binding. The two subscription
// widgets start hidden, and no method of this class shows them. The second list holds operations
// that belong to no single widget.
const ScreenTable<PanelOption> PanelOption::table{
    "PanelOption",
    {
        {"MaskObject", K::Sprite, &PanelOption::MaskObject, MD_OP(PanelOption, CloseMenu)},
        {"LoggedInBlock", K::Panel, &PanelOption::LoggedInBlock},
        {"LoggedInBlock/txtAvatar", K::Texture, &PanelOption::txtAvatar},
        {"LoggedInBlock/lblTenRutGon", K::Label, &PanelOption::lblTenRutGon},
        {"LoggedInBlock/lblTen", K::Label, &PanelOption::lblTen},
        {"LoggedInBlock/lblUID", K::Label, &PanelOption::lblUID},
        {"LoggedInBlock/lblTienGold", K::Label, &PanelOption::lblTienGold},
        {"LoggedInBlock/lblSoNgayVip", K::Label, &PanelOption::lblSoNgayVip},
        W{"LoggedInBlock/lblSoNgaySub", K::Label, &PanelOption::lblSoNgaySub}.startHidden(),
        {"LoggedInBlock/sprVip", K::Sprite, &PanelOption::sprVip},
        W{"LoggedInBlock/sprSub", K::Sprite, &PanelOption::sprSub}.startHidden(),
        {"LoggedInBlock/lblGach", K::Sprite, &PanelOption::lblGach},
        {"GuestBlock", K::Panel, &PanelOption::GuestBlock},
        {"GuestBlock/BtnLoginGuest", K::Button, nullptr, MD_APP(ClickLoginTogg)},
        {"BtnProfile", K::Button, nullptr, MD_OP(PanelOption, ClickProfile)},
        {"BtnLichSu", K::Button, nullptr, MD_OP(PanelOption, ClickLichSu)},
        {"BtnSetting", K::Button, nullptr, MD_OP(PanelOption, ClickSetting)},
        {"BtnAbout", K::Button, nullptr, MD_OP(PanelOption, ClickAbout)},
        {"BtnFAQ", K::Button, nullptr, MD_OP(PanelOption, ClickFAQ)},
        {"BtnFeedback", K::Button, nullptr, MD_OP(PanelOption, ClickFeedback)},
        {"BtnFanpage", K::Button, nullptr, MD_OP(PanelOption, ClickFanpage)},
        {"BtnHotline", K::Button, nullptr, MD_OP(PanelOption, GoiHotline)},
        {"BtnZalo", K::Button, nullptr, MD_OP(PanelOption, OpenZalo)},
        {"BtnMessenger", K::Button, nullptr, MD_OP(PanelOption, OpenMessenger)},
        {"BtnEmail", K::Button, nullptr, MD_OP(PanelOption, OpenEmail)},
        {"BtnLogOut", K::Button, &PanelOption::BtnLogOut, MD_OP(PanelOption, OnClickLogOut)},
        {"lblEmail", K::Label, &PanelOption::lblEmail},
    },
    {
        MD_OP(PanelOption, OnEnableClick),
    }};

PanelOption::PanelOption(PanelManager& app, Widget* panel) : Screen(app, panel) {
    // Binding must come first: the widget members start as null, and the methods below use them
    // without a check.
    bind(table);

    auto& prefs = app.platform().prefs;
    Hotline = setting(prefs, "contact/hotline", kDefaultHotline);
    ZaloNumber = setting(prefs, "contact/zalo", kDefaultZalo);
    const ContactSettings shared = ContactSettings::read(prefs);
    ZaloLink = shared.zaloPrefix;
    MessengerThread = shared.messengerThread;
    FanpageUrl = setting(prefs, "contact/fanpage", kDefaultFanpage);

    // The callback runs on each change of visibility, but only the change to visible starts the
    // opening work; closing the menu sends nothing.
    panel_->onVisibility([this](bool visible) {
        if (visible) OnShown();
    });
}

// Fills the header and switches the menu to its logged-in state in one call, so a caller need not
// call OnEnableClick(true) afterwards.
void PanelOption::CapNhapThongTin(const QString& ten, int32_t id, int64_t tien, const QString& timeExpireVip,
                                  const QString& scolor) {
    lblTen->setText(ten);
    lblUID->setText(QString::number(id));
    lblTienGold->setText(formatCoinsOrZero(tien));
    lblTenRutGon->setText(initialOf(ten.trimmed()));
    // A colour that cannot be parsed leaves the avatar with the colour it already had.
    if (auto c = parseHtmlColor(scolor)) txtAvatar->setColor(*c);

    auto& clock = app_.platform().clock;
    const auto expiry = readServerTime(timeExpireVip.toStdString());
    // VIP counts only while the expiry lies strictly after the current time, so an expiry equal to
    // now is already over. An empty or unreadable time takes the same branch as an expired one.
    if (!timeExpireVip.isEmpty() && expiry && *expiry > clock.now()) {
        // The comparison uses the moment itself; only the text is moved into the clock's zone.
        // With a zone of UTC+7, an expiry of 18:30 UTC on 1 May 2030 reads "01:30 02/05/2030".
        lblSoNgayVip->setText(expiry->toTimeZone(clock.zone()).toString(QStringLiteral("HH:mm dd/MM/yyyy")));
        lblGach->hide();
        lblSoNgayVip->show();
        sprVip->show();
    } else {
        // Hiding the whole row here also clears what an earlier call for a VIP account had shown.
        for (Widget* w : {lblGach, lblSoNgayVip, lblSoNgaySub, sprVip, sprSub}) w->hide();
    }
    BtnLogOut->show();
    LoggedInBlock->show();
    GuestBlock->hide();
}

// Switches between the two blocks without touching their texts: false leaves only GuestBlock
// visible of the three, true shows the other two with whatever CapNhapThongTin last wrote.
void PanelOption::OnEnableClick(bool loggedIn) {
    BtnLogOut->setVisible(loggedIn);
    LoggedInBlock->setVisible(loggedIn);
    GuestBlock->setVisible(!loggedIn);
}

// Every opening asks for the current support address.
void PanelOption::OnShown() {
    app_.FetchEmail(false, panel_);
    app_.LogEvent(QStringLiteral("OPEN_HOTRO"));
}

void PanelOption::CloseMenu() { Hide(); }

void PanelOption::ClickSetting() {
    CloseMenu();
    app_.PanelSetting->Show();
}

void PanelOption::ClickAbout() {
    CloseMenu();
    app_.PanelAbout->Show();
}

void PanelOption::ClickProfile() {
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    // The menu closes before the request goes out, so it is already gone when the answer arrives,
    // whether that answer is good or not.
    CloseMenu();
    // The answer carries the account record: never logged.
    app_.api().send(Endpoint::get(QStringLiteral("api/user/profile")).noLog(), {Purpose::Panel, true},
                    [this](const Answer& a) { OnRequesProfileFinished(a); });
    app_.LogEvent(QStringLiteral("OPEN_PROFILE"));
}

void PanelOption::OnRequesProfileFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a);
        return;
    }
    // Decoding runs inside Guard together with the panel calls. Init comes before Show so that the
    // panel does not appear with the previous record, and a decode that throws reaches neither.
    app_.Guard([&] {
        const md::UserInfo user = decodeRecord<md::UserInfo>(a.data());
        app_.PanelProfile->Init(user);
        app_.PanelProfile->Show();
    });
}

void PanelOption::ClickFanpage() { app_.platform().device.openUrl(FanpageUrl); }

void PanelOption::ClickFeedback() {
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    CloseMenu();
    app_.OpenFeedback();
}

void PanelOption::ClickFAQ() {
    CloseMenu();
    // The FAQ panel sends its fetch (no token) and reads the answer itself.
    app_.OpenFAQ();
}

void PanelOption::ClickLichSu() {
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    CloseMenu();
    app_.LogEvent(QStringLiteral("OPEN_LICH_SU"));
    app_.OpenHistory();
}

void PanelOption::OnClickLogOut() {
    if (!app_.IsLogin) {
        app_.PanelThongBaoLogin->show();
        return;
    }
    CloseMenu();
    // Nothing local is cleared at this point. The session ends in the answer handler, so a failed
    // request does not run the clean-up below.
    app_.api().send(Endpoint::get(QStringLiteral("api/user/getlogout")), {Purpose::Logout, true},
                    [this](const Answer& a) { OnRequesLogoutFinished(a); });
}

void PanelOption::OnRequesLogoutFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a);
        return;
    }
    // Whatever else was out was for the account that leaves.
    app_.requests().abandonAll();
    // From here the traces of the account go one by one: kept data, the social session, the held
    // record, and the log-in flag both in memory and in the preferences. The two flags must change
    // together, or the stored one would disagree with the running app.
    app_.ForgetKeptData();
    auto& social = app_.platform().social;
    if (social.isLoggedIn()) social.logOut();
    app_.UserInfo.reset();
    app_.IsLogin = false;
    app_.platform().prefs.setInt(QStringLiteral("IsLogin"), 0);
    app_.PanelLogin->isDangNhapTk = false;
    // The tap already closed the menu, but the user may have opened it again while the request was
    // out.
    CloseMenu();
    // Comes last, so the log-in step starts with IsLogin already false and no user record held.
    app_.ClickLoginTogg();
}

// Links are built by the shared contact rules: only what can be dialled or named goes into them.
QString PanelOption::hotlineUrl() const { return telLink(Hotline); }

QString PanelOption::zaloUrl() const { return zaloLink(ZaloLink, ZaloNumber); }

QString PanelOption::messengerUrl() const {
    // This preference is read at each call, unlike the contact members, so a change to it takes
    // effect on the next tap. When it is blank, the thread read in the constructor is used.
    const QString stored = app_.platform().prefs.getString(QStringLiteral("UserFanpageFb")).trimmed();
    return messengerLink(stored.isEmpty() ? MessengerThread : stored);
}

// Common exit for built links. An empty link means there was nothing usable to build from; the tap
// then only leaves a debug line, in which what names the missing item.
void PanelOption::open(const QString& link, const char* what) {
    if (link.isEmpty()) {
        app_.platform().log.debug(lcAccount(), QStringLiteral("no %1 to open").arg(QString::fromLatin1(what)));
        return;
    }
    app_.platform().device.openUrl(link);
}

void PanelOption::GoiHotline() { open(hotlineUrl(), "hotline number"); }

void PanelOption::OpenMessenger() { open(messengerUrl(), "Messenger thread"); }

void PanelOption::OpenZalo() { open(zaloUrl(), "Zalo number"); }

void PanelOption::OpenEmail() {
    app_.platform().log.debug(lcAccount(), QStringLiteral("open Email"));
    // Without an address the tap ends here, before open could log a missing one.
    if (app_.Urlemail.isEmpty()) return;
    // A server text is opened only as a mail or web link, never as a file or another app's scheme.
    open(mailLink(app_.Urlemail), "mail address");
}

}  // namespace md
