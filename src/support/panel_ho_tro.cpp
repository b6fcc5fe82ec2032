/*
 * Offers the support contacts and turns a tap on one of them into a link that the device opens. A
 * logged-in user's request for the contact list is answered in OnRequesHoTroFinished, which
 * decodes the list, hands it to Init and shows the panel. Init stores the values that the button
 * handlers later build their links from, so the handlers depend on the latest Init. The e-mail
 * address travels separately through ShowEmail and starts out as the configured one.
 */
#include "support/panel_ho_tro.h"

#include "core/panel_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace md {

namespace {

// Walks the entries because keys are matched by keyEquals and not by the JSON library's own
// lookup; the first match wins. The result refers into `object`, so it must not outlive it.
// `where` serves only the error text.
const Json& member(const Json& object, std::string_view key, std::string_view where) {
    if (!object.is_object()) throw DecodeError(std::string(where) + " is not an object");
    for (auto it = object.begin(); it != object.end(); ++it)
        if (detail::keyEquals(key, it.key())) return it.value();
    throw DecodeError(std::string(where) + " lacks " + std::string(key));
}

// One of the three contact objects: its on/off status and its value, both required.
ContactChannel channel(const Json& data, std::string_view object, std::string_view valueKey) {
    const Json& o = member(data, object, "contact list");
    ContactChannel c;
    // Fetching through member makes an absent key an error instead of a silent default. A phone
    // entry without its number, for example, throws "phone lacks phone_number".
    assignValue("status", c.on, member(o, "status", object));
    std::string value;
    assignValue(valueKey, value, member(o, valueKey, object));
    c.value = QString::fromStdString(value);
    return c;
}

}  // namespace

ContactChannels decodeContacts(const Json& data) {
    ContactChannels c;
    c.phone = channel(data, "phone", "phone_number");
    c.zalo = channel(data, "zalo", "zalo");
    c.messenger = channel(data, "messenger", "messenger_page");
    return c;
}

using K = Widget::Kind;

const ScreenTable<PanelHoTro> PanelHoTro::table{
    "PanelHoTro",
    {
        {"BgSprite", K::Sprite, &PanelHoTro::BgSprite},
        {"Grid", K::Grid, &PanelHoTro::Grid},
        {"Grid/btnSdt", K::Button, &PanelHoTro::btnSdt, MD_OP(PanelHoTro, GoiHotline)},
        {"Grid/btnZalo", K::Button, &PanelHoTro::btnZalo, MD_OP(PanelHoTro, OpenZalo)},
        {"Grid/btnMessenger", K::Button, &PanelHoTro::btnMessenger, MD_OP(PanelHoTro, OpenMessenger)},
        {"lblEmail", K::Label, &PanelHoTro::lblEmail},
        {"BtnEmail", K::Button, nullptr, MD_OP(PanelHoTro, OpenEmail)},
        {"BtnClose", K::Button, nullptr, MD_OP(PanelHoTro, Close)},
    },
    {
        MD_OP(PanelHoTro, OpenPanelHoTro),
        MD_OP(PanelHoTro, OpenPanelEmail),
        {"ShowEmail",
         [](PanelHoTro& s, const Json& args) {
             // Called without arguments, this passes an empty address, which ShowEmail replaces
             // with the configured one.
             s.ShowEmail(args.empty() ? QString() : QString::fromStdString(args.at(0).get<std::string>()));
             return Json();
         }},
        {"Init",
         [](PanelHoTro& s, const Json& args) {
             const auto text = [&](size_t i) { return QString::fromStdString(args.at(i).get<std::string>()); };
             // The arguments alternate between flag and text: 0, 2 and 4 are the on/off states, 1,
             // 3 and 5 the matching values, in the order phone, Zalo, Messenger. The at() calls
             // throw when one is missing.
             s.Init(args.at(0).get<bool>(), text(1), args.at(2).get<bool>(), text(3), args.at(4).get<bool>(), text(5));
             return Json();
         }},
    }};

PanelHoTro::PanelHoTro(PanelManager& app, Widget* panel)
    : Screen(app, panel), settings_(ContactSettings::read(app.platform().prefs)) {
    bind(table);
    // Starts at the three-button height; Init picks the height again once it knows how many
    // buttons show.
    BgSprite->setSize(QSizeF(kBackgroundWidth, kHeightThree));
    // Gives the e-mail button an address to open before ShowEmail has ever been called.
    Urlemail = settings_.email;
    lblEmail->setText(Urlemail);
}

void PanelHoTro::OpenPanelHoTro() {
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    app_.api().send(Endpoint::get(QStringLiteral("api/contact/getcontact")).alsoSuccess("10"), {Purpose::Panel, true},
                    [this](const Answer& a) { OnRequesHoTroFinished(a); });
    app_.LogEvent(QStringLiteral("OPEN_HOTRO"));
}

void PanelHoTro::OpenPanelEmail() {
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    app_.FetchEmail(true);
    app_.LogEvent(QStringLiteral("OPEN_HOTRO"));
}

void PanelHoTro::OnRequesHoTroFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a, {Logout::KeepStoredFlag});
        return;
    }
    app_.Guard([&] {
        const Json& data = a.data();
        // All six values are read before anything changes, so an incomplete list leaves the panel alone.
        const ContactChannels c = decodeContacts(data);
        // Init runs before Show, so the buttons and their values are already in place when the
        // panel appears.
        Init(c.phone.on, c.phone.value, c.zalo.on, c.zalo.value, c.messenger.on, c.messenger.value);
        Show();
    });
}

void PanelHoTro::ShowEmail(const QString& email) {
    // An empty address restores the configured one, so an address from an earlier call does not
    // linger.
    Urlemail = email.isEmpty() ? settings_.email : email;
    lblEmail->setText(Urlemail);
}

void PanelHoTro::Init(bool ktsdt, const QString& sdt, bool ktzalo, const QString& zalo, bool ktfb, const QString& idfb) {
    // The values are stored even for a contact that is off; the flags decide only whether its
    // button is visible.
    _sdt = sdt;
    _zalo = zalo;
    _fbid = idfb;
    btnSdt->setVisible(ktsdt);
    btnZalo->setVisible(ktzalo);
    btnMessenger->setVisible(ktfb);
    // Has to follow the visibility changes, because the layout depends on which buttons are
    // showing.
    Grid->relayout();
    int shown = 0;
    for (const Widget* c : Grid->children())
        if (c->visible()) ++shown;
    if (shown == 0) {
        Hide();
        return;
    }
    // With phone and Zalo on and Messenger off, shown is 2 and the height becomes 366. The width
    // is carried over from the current size.
    const double height = shown == 1 ? kHeightOne : shown == 2 ? kHeightTwo : kHeightThree;
    BgSprite->setSize(QSizeF(BgSprite->size().width(), height));
}

// The common end of the four contact buttons. An empty link is only logged, with `what` naming the
// missing value, and the device is not called.
void PanelHoTro::open(const QString& link, const char* what) {
    if (link.isEmpty()) {
        app_.platform().log.debug(lcSupport(), QStringLiteral("no %1 to open").arg(QString::fromLatin1(what)));
        return;
    }
    app_.platform().device.openUrl(link);
}

void PanelHoTro::OpenEmail() {
    app_.platform().log.debug(lcSupport(), QStringLiteral("open Email"));
    // Tests the address itself, since open sees only the link built from it.
    if (Urlemail.isEmpty()) return;
    open(mailLink(Urlemail), "mail address");
}

void PanelHoTro::GoiHotline() { open(telLink(_sdt), "hotline number"); }

void PanelHoTro::OpenZalo() { open(zaloLink(settings_.zaloPrefix, _zalo), "Zalo number"); }

// Only Messenger has a configured fallback for an empty id; the hotline and Zalo handlers pass
// their stored number on as it is.
void PanelHoTro::OpenMessenger() { open(messengerLink(_fbid.isEmpty() ? settings_.messengerThread : _fbid), "Messenger thread"); }

}  // namespace md
