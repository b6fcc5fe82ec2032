#pragma once
// The log-in screen: log-in and registration forms, remember-me, social log-in, and the home refresh.
#include "core/api.h"
#include "core/screen.h"

#include <functional>

namespace md {

class PanelLogin : public Screen {
public:
    PanelLogin(PanelManager& app, Widget* panel);

    Widget* DangKyObject;
    Widget* DangNhapObject;
    Widget* LoginTenDangNhap;
    Widget* LoginMatKhau;
    Widget* RegisTenDangNhap;
    Widget* RegisMatKhau;
    Widget* RegisReMatKhau;
    Widget* RegisEmail;
    Widget* ToggNhoMk;
    Widget* BtnLoginFacebook;
    Widget* TogglePolicy;
    Widget* GOPolicy;
    bool isDangNhapTk = false;

    // Shows the screen with one of its two forms.
    void ShowForm(bool registration);

    void ClickDangNhap();
    void ClickDangKy();
    void ClickQuayLaiDangNhap();
    void ClickGuiDangKy();
    void ShowPolicy();
    void ClickDangNhapFacebook();
    void GetTipHome();

    // `onAccepted` runs when the server accepts the log-in (a registration remembers its credentials).
    void OnLoginFinished(const Answer& answer, const std::function<void()>& onAccepted = {});
    void OnHomeFinished(const Answer& answer);

private:
    void UpdateDeviceId();
    void SetUp();
    void ConnectFacebook();
    void SendLogin(const QString& path, NameValues fields, std::function<void()> onAccepted = {});
    void RememberCredentials(const QString& user, const QString& password);

    bool keystoreNoticeShown_ = false;
};

}  // namespace md
