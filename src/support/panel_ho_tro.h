#pragma once
// Support contacts: hotline, Zalo and Messenger as the server offers them, and the support e-mail.
#include "core/contact_links.h"
#include "core/screen.h"
#include "platform/json.h"

namespace md {

struct Answer;

// One contact of the server's list: whether its button is offered, and its number or page id.
struct ContactChannel {
    bool on = false;
    QString value;
};
struct ContactChannels {
    ContactChannel phone, zalo, messenger;
};
// Reads the contact list (the answer's data): all six values, or a DecodeError when any of them is
// missing or unreadable.
ContactChannels decodeContacts(const Json& data);

class PanelHoTro : public Screen {
public:
    PanelHoTro(PanelManager& app, Widget* panel);

    Widget* btnSdt = nullptr;
    Widget* btnZalo = nullptr;
    Widget* btnMessenger = nullptr;
    Widget* Grid = nullptr;
    Widget* BgSprite = nullptr;
    Widget* lblEmail = nullptr;

    QString _sdt;
    QString _zalo;
    QString _fbid;
    QString Urlemail;

    // The two ways in: the support button fetches the contact list, the e-mail button the support address.
    void OpenPanelHoTro();
    void OpenPanelEmail();
    void OnRequesHoTroFinished(const Answer& answer);

    void ShowEmail(const QString& email);
    void Init(bool ktsdt, const QString& sdt, bool ktzalo, const QString& zalo, bool ktfb, const QString& idfb);
    void OpenEmail();
    void GoiHotline();
    void OpenZalo();
    void OpenMessenger();
    void Close() { Hide(); }

    const ContactSettings& settings() const { return settings_; }

    // Background heights by the number of contact buttons shown (one, two, three).
    static constexpr double kHeightOne = 274, kHeightTwo = 366, kHeightThree = 503;
    static constexpr double kBackgroundWidth = 360;  // design width the heights belong to

    static const ScreenTable<PanelHoTro> table;

private:
    void open(const QString& link, const char* what);
    ContactSettings settings_;
};

}  // namespace md
