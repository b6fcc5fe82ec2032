#pragma once
// The profile: the account as the server has it now, and the form that changes birth date, gender,
// phone number and e-mail.
#include "core/user_info.h"
#include "core/api.h"
#include "core/screen.h"

#include <QVector3D>
#include <array>

namespace md {

class PanelProfile : public Screen {
public:
    PanelProfile(PanelManager& app, Widget* panel);

    static Widget* BuildPanel(Widget* root);

    Widget* lblUsername;
    Widget* lblId;
    Widget* lblGold;   // the label of goTien
    Widget* Datebirth;
    Widget* Gender;
    Widget* lblSdt;
    Widget* lblEmail;
    Widget* lblTenRutGon;
    Widget* txtAvatar;
    Widget* goTien;
    Widget* goVip;
    Widget* gach1;
    Widget* goSub;
    Widget* gach2;
    Widget* spriteSub;
    Widget* spriteVip;
    Widget* InputNgaySinh;
    Widget* InputGioiTinh;
    Widget* InputSdt;
    Widget* InputEmail;
    Widget* BtnNgaySinh;
    Widget* BtnGioiTinh;
    Widget* BtnSdt;
    Widget* BtnEmail;
    Widget* BtnChangeNgaySinh;
    Widget* BtnChangeGioiTinh;
    Widget* BtnChangeSdt;
    Widget* BtnChangeEmail;
    Widget* Male;
    Widget* Female;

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
