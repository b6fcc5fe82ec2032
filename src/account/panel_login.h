#pragma once
// The log-in screen: log-in and registration forms, remember-me, social log-in, and the home refresh.
#include "core/api.h"
#include "core/screen.h"

#include <functional>

namespace md {

class PanelLogin : public Screen {
public:
    PanelLogin(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelLogin> table;

    Widget* DangKyObject = nullptr;
    Widget* DangNhapObject = nullptr;
    Widget* LoginTenDangNhap = nullptr;
    Widget* LoginMatKhau = nullptr;
    Widget* RegisTenDangNhap = nullptr;
    Widget* RegisMatKhau = nullptr;
    Widget* RegisReMatKhau = nullptr;
    Widget* RegisEmail = nullptr;
    Widget* ToggNhoMk = nullptr;
    Widget* BtnLoginFacebook = nullptr;
    Widget* TogglePolicy = nullptr;
    Widget* GOPolicy = nullptr;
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
