#pragma once
// The account menu: account header, logged-in and guest blocks, and the entries to other panels.
#include "core/api.h"
#include "core/screen.h"

#include <cstdint>

namespace md {

class PanelOption : public Screen {
public:
    PanelOption(PanelManager& app, Widget* panel);

    // The menu's widgets; the entry buttons are bound to the operations below.
    static const ScreenTable<PanelOption> table;

    Widget* MaskObject = nullptr;
    Widget* lblTen = nullptr;
    Widget* lblTienGold = nullptr;
    Widget* lblUID = nullptr;
    Widget* lblSoNgayVip = nullptr;
    Widget* lblSoNgaySub = nullptr;
    Widget* sprVip = nullptr;
    Widget* sprSub = nullptr;
    Widget* lblGach = nullptr;
    Widget* LoggedInBlock = nullptr;
    Widget* GuestBlock = nullptr;
    Widget* BtnLogOut = nullptr;
    Widget* lblTenRutGon = nullptr;
    Widget* txtAvatar = nullptr;
    Widget* lblEmail = nullptr;

    // Contact settings, read once from the preferences ("contact/…"), with demo values otherwise.
    QString Hotline;
    QString ZaloNumber;
    QString ZaloLink;         // chat-link prefix; the number is appended
    QString MessengerThread;  // used when "UserFanpageFb" is empty
    QString FanpageUrl;

    void CapNhapThongTin(const QString& ten, int32_t id, int64_t tien, const QString& timeExpireVip, const QString& scolor);
    void OnEnableClick(bool loggedIn);

    void ClickSetting();
    void ClickAbout();
    void ClickProfile();
    void ClickFanpage();
    void ClickFeedback();
    void ClickFAQ();
    void ClickLichSu();
    void OnClickLogOut();
    void GoiHotline();
    void OpenMessenger();
    void OpenZalo();
    void OpenEmail();
    // Plays the mask's closing transition: the panel hides and the view animates it out.
    void CloseMenu();

    void OnRequesProfileFinished(const Answer& answer);
    void OnRequesLogoutFinished(const Answer& answer);

    // The addresses the contact entries open.
    QString hotlineUrl() const;
    QString zaloUrl() const;
    QString messengerUrl() const;

private:
    void OnShown();
    void open(const QString& link, const char* what);
};

}  // namespace md
