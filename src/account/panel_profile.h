#pragma once
// The profile: the account as the server has it now, and the form that changes birth date, gender,
// phone number and e-mail.
#include "core/api.h"
#include "core/screen.h"
#include "core/user_info.h"

#include <QVector3D>
#include <array>

namespace md {

class PanelProfile : public Screen {
public:
    PanelProfile(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelProfile> table;

    Widget* lblUsername = nullptr;
    Widget* lblId = nullptr;
    Widget* lblGold = nullptr;  // the label of goTien
    Widget* Datebirth = nullptr;
    Widget* Gender = nullptr;
    Widget* lblSdt = nullptr;
    Widget* lblEmail = nullptr;
    Widget* lblTenRutGon = nullptr;
    Widget* txtAvatar = nullptr;
    Widget* goTien = nullptr;
    Widget* goVip = nullptr;
    Widget* gach1 = nullptr;
    Widget* goSub = nullptr;
    Widget* gach2 = nullptr;
    Widget* spriteSub = nullptr;
    Widget* spriteVip = nullptr;
    Widget* InputNgaySinh = nullptr;
    Widget* InputGioiTinh = nullptr;
    Widget* InputSdt = nullptr;
    Widget* InputEmail = nullptr;
    Widget* BtnNgaySinh = nullptr;
    Widget* BtnGioiTinh = nullptr;
    Widget* BtnSdt = nullptr;
    Widget* BtnEmail = nullptr;
    Widget* BtnChangeNgaySinh = nullptr;
    Widget* BtnChangeGioiTinh = nullptr;
    Widget* BtnChangeSdt = nullptr;
    Widget* BtnChangeEmail = nullptr;
    Widget* Male = nullptr;
    Widget* Female = nullptr;

    // Status-row positions, set by every Init.
    QVector3D pos1;
    std::array<QVector3D, 3> pos2;

    void Init(const md::UserInfo& user);
    void Reset(bool edit);
    void Edit();
    void ClickEditNgaySinh();
    void ClickEditGioiTinh();
    void ClickEditSdt();
    void ClickEditEmail();
    void UpdateThongTin();
    void ClickBack();
    // Some field of the form takes input.
    bool editing() const;

    void OnUpdateFinished(const Answer& answer);

    // The update form as it would be sent now, in the server's field order.
    NameValues updateFields() const;

private:
    void editOne(Widget* input, Widget* btn, Widget* btnChange);
    void focusOnly(Widget* input);
    Widget* lblVip() const;
    ToggleGroup genders_;
};

}  // namespace md
