/*
 * Shows the account profile and lets the user edit birth date, gender, phone and e-mail. Init
 * writes a server record into the labels, and the inputs follow the labels through signals set up
 * in the constructor. While the user types, the text flows back into the labels, from which
 * updateFields builds the save request; the gender comes from the toggles instead. A successful
 * save returns a fresh record that goes through Init again, which also ends editing. Whether the
 * form is being edited is held only in the enabled state of the inputs.
 */
#include "account/panel_profile.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/format.h"

namespace md {

namespace {

// The server writes birth dates as "yyyy-MM-dd", sometimes with a time; what the form sends back
// ("dd/MM/yyyy") is read as well.
std::optional<QDate> readBirthDate(const QString& text) {
    // Patterns are tried in order and the first valid result wins. "1990-05-17" matches the first
    // one, while "17/05/1990" fails the first three and is read by the last. Empty text matches
    // none and gives nullopt.
    const QString t = text.trimmed();
    for (const QString& p : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                             QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime dt = QDateTime::fromString(t, p);
        if (dt.isValid()) return dt.date();
        const QDate d = QDate::fromString(t, p);
        if (d.isValid()) return d;
    }
    // Last resort for ISO forms that the fixed patterns reject, such as a time with a trailing
    // "Z". The date is taken as written, with no shift to the local zone.
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (iso.isValid()) return iso.date();
    return std::nullopt;
}

// Finds a named child at the time of use and throws when the layout lacks it, so callers may use
// the result without a null check.
Widget* labelOf(Widget* block, const char* name) {
    Widget* l = block->find(QString::fromLatin1(name));
    if (!l) throw std::logic_error(std::string("profile block lacks ") + name);
    return l;
}

}  // namespace

using K = Widget::Kind;

// Status row: balance (the label of its block), VIP expiry and the never-shown subscription block;
// then one row per editable field: the label, its input and the two per-field buttons.
const ScreenTable<PanelProfile> PanelProfile::table{
    "PanelProfile",
    {
        {"txtAvatar", K::Texture, &PanelProfile::txtAvatar},
        {"lblTenRutGon", K::Label, &PanelProfile::lblTenRutGon},
        {"lblUsername", K::Label, &PanelProfile::lblUsername},
        {"lblId", K::Label, &PanelProfile::lblId},
        {"goTien", K::Panel, &PanelProfile::goTien},
        {"goTien/lblGold", K::Label, &PanelProfile::lblGold},
        {"gach1", K::Sprite, &PanelProfile::gach1},
        {"goVip", K::Panel, &PanelProfile::goVip},
        {"goVip/lblVip", K::Label},
        {"spriteVip", K::Sprite, &PanelProfile::spriteVip},
        {"gach2", K::Sprite, &PanelProfile::gach2},
        {"goSub", K::Panel, &PanelProfile::goSub},
        {"goSub/lblSub", K::Label},
        {"spriteSub", K::Sprite, &PanelProfile::spriteSub},
        {"Datebirth", K::Label, &PanelProfile::Datebirth},
        {"InputNgaySinh", K::Input, &PanelProfile::InputNgaySinh},
        {"BtnNgaySinh", K::Button, &PanelProfile::BtnNgaySinh, MD_OP(PanelProfile, ClickEditNgaySinh)},
        {"BtnChangeNgaySinh", K::Button, &PanelProfile::BtnChangeNgaySinh, MD_OP(PanelProfile, ClickEditNgaySinh)},
        {"Gender", K::Label, &PanelProfile::Gender},
        {"InputGioiTinh", K::Input, &PanelProfile::InputGioiTinh},
        {"BtnGioiTinh", K::Button, &PanelProfile::BtnGioiTinh, MD_OP(PanelProfile, ClickEditGioiTinh)},
        {"BtnChangeGioiTinh", K::Button, &PanelProfile::BtnChangeGioiTinh, MD_OP(PanelProfile, ClickEditGioiTinh)},
        {"lblSdt", K::Label, &PanelProfile::lblSdt},
        {"InputSdt", K::Input, &PanelProfile::InputSdt},
        {"BtnSdt", K::Button, &PanelProfile::BtnSdt, MD_OP(PanelProfile, ClickEditSdt)},
        {"BtnChangeSdt", K::Button, &PanelProfile::BtnChangeSdt, MD_OP(PanelProfile, ClickEditSdt)},
        {"lblEmail", K::Label, &PanelProfile::lblEmail},
        {"InputEmail", K::Input, &PanelProfile::InputEmail},
        {"BtnEmail", K::Button, &PanelProfile::BtnEmail, MD_OP(PanelProfile, ClickEditEmail)},
        {"BtnChangeEmail", K::Button, &PanelProfile::BtnChangeEmail, MD_OP(PanelProfile, ClickEditEmail)},
        {"Male", K::Toggle, &PanelProfile::Male},
        {"Female", K::Toggle, &PanelProfile::Female},
        {"BtnEdit", K::Button, nullptr, MD_OP(PanelProfile, Edit)},
        {"BtnSave", K::Button, nullptr, MD_OP(PanelProfile, UpdateThongTin)},
        {"BtnBack", K::Button, nullptr, MD_OP(PanelProfile, ClickBack)},
    },
    {
        MD_OP(PanelProfile, Reset),
    }};

PanelProfile::PanelProfile(PanelManager& app, Widget* panel) : Screen(app, panel) {
    // Must run first, because the pairs below copy the member pointers that binding fills in.
    bind(table);
    // Each input shows and edits the text of its label; the save reads the labels.
    for (const auto& pair : {std::pair{InputNgaySinh, Datebirth}, std::pair{InputSdt, lblSdt}, std::pair{InputEmail, lblEmail},
                             std::pair{InputGioiTinh, Gender}}) {
        Widget* input = pair.first;
        Widget* label = pair.second;
        // The gender input only shows the label: the gender sent comes from the toggles.
        if (input != InputGioiTinh)
            QObject::connect(input, &Widget::textChanged, label, [input, label] { label->setText(input->text()); });
        // Together with the link above, this makes a loop for the three typed fields. It ends only
        // if setText with an unchanged text does not fire textChanged again, so keep that in mind
        // when changing the widget.
        QObject::connect(label, &Widget::textChanged, input, [input, label] { input->setText(label->text()); });
    }
    Male->setGroup(&genders_);
    Female->setGroup(&genders_);
    // Only switching on writes the label. When the choice moves from one toggle to the other, the
    // one going off must not overwrite the text the new one sets.
    Male->onToggle([this](bool on) {
        if (on) Gender->setText(QStringLiteral("Male"));
    });
    Female->onToggle([this](bool on) {
        if (on) Gender->setText(QStringLiteral("Female"));
    });

    for (Widget* w : {goSub, gach2, spriteSub}) w->hide();
    // The form starts read-only, with no input focused.
    Reset(false);
}

// Looks the label up in its block on each call, since the table binds it to no member.
Widget* PanelProfile::lblVip() const { return labelOf(goVip, "lblVip"); }

// Redraws the whole panel from one record, both on opening and after a save. The panel is reused,
// so each branch below also undoes what the other may have left from an earlier record.
void PanelProfile::Init(const md::UserInfo& user) {
    // The held record follows the server's balance and VIP period; nothing else of it changes.
    if (app_.UserInfo) {
        app_.UserInfo->Coin = user.Coin;
        app_.UserInfo->TimeExpireVip = user.TimeExpireVip;
    }
    // Leaves edit mode before the new texts arrive, which is also how a successful save closes the
    // form.
    Reset(false);
    // Positions for the status row: pos1 is for the balance alone, pos2 for balance, divider and
    // VIP block, in that order from left to right.
    pos1 = QVector3D(12, -121, 0);
    pos2 = {QVector3D(-20, -121, 0), QVector3D(0, -121, 0), QVector3D(63, -121, 0)};

    lblUsername->setText(user.displayName());
    // Account type 1 takes its initial from the first and last name joined without a space; other
    // types use the user name.
    const QString initials =
        QString::fromStdString(user.AccountType == 1 ? user.FirstName + user.LastName : user.Username).trimmed();
    lblTenRutGon->setText(initialOf(initials));
    if (auto c = parseHtmlColor(QString::fromStdString(user.Customer_Color))) txtAvatar->setColor(*c);

    lblId->setText(QString::number(user.Id));
    lblGold->setText(formatCoinsOrZero(user.Coin));

    if (user.DateOfBirth.empty()) {
        Datebirth->setText(QString());
    } else {
        const QString raw = QString::fromStdString(user.DateOfBirth);
        // A readable date is turned into the form's own format: "1990-05-17" becomes "17/05/1990",
        // which readBirthDate accepts again if the server returns it unchanged.
        const auto date = readBirthDate(raw);
        // A date the app cannot read is shown, and sent back, as the server wrote it.
        Datebirth->setText(date ? date->toString(QStringLiteral("dd/MM/yyyy")) : raw);
    }

    if (user.Gender == 1) {
        Male->setOn(true);
        // The label is set here as well, so it is right even if the toggle was already on and its
        // handler has nothing to report.
        Gender->setText(QStringLiteral("Male"));
    } else if (user.Gender == 2) {
        Female->setOn(true);
        Gender->setText(QStringLiteral("Female"));
    } else {
        Male->setOn(false);
        Female->setOn(false);
        // Needed because the toggle handlers ignore switching off; without it the previous gender
        // text would stay.
        Gender->setText(QString());
    }

    lblSdt->setText(QString::fromStdString(user.PhoneNumber));
    lblEmail->setText(QString::fromStdString(user.Email));

    Widget* tien = lblGold;  // the label of the balance block
    tien->setAlignment(Qt::AlignRight);
    auto& clock = app_.platform().clock;
    // An empty time skips the parser. Unreadable, past and exactly current expiries all end in the
    // layout without VIP.
    const auto expiry = user.TimeExpireVip.empty() ? std::nullopt : readServerTime(user.TimeExpireVip);
    if (expiry && *expiry > clock.now()) {
        lblVip()->setText(expiry->toTimeZone(clock.zone()).toString(QStringLiteral("HH:mm dd/MM/yyyy")));
        goTien->setPos(pos2[0]);
        gach1->setPos(pos2[1]);
        goVip->setPos(pos2[2]);
        for (Widget* w : {gach1, goVip, spriteVip}) w->show();
    } else {
        // Overrides the right alignment set above, since the balance now stands alone in the row.
        tien->setAlignment(Qt::AlignHCenter);
        goTien->setPos(pos1);
        for (Widget* w : {gach1, goVip, spriteVip}) w->hide();
    }
    goTien->show();
    for (Widget* w : {gach2, goSub, spriteSub}) w->hide();

    // Called last, when the held record already has the new balance and VIP period.
    app_.ShowAccount();
}

// Switches all four fields at once between viewing and editing. The two button sets are exact
// opposites: one shows while viewing, the other while editing. Texts are not touched, so leaving
// edit mode does not restore earlier values.
void PanelProfile::Reset(bool edit) {
    for (Widget* w : {InputNgaySinh, InputGioiTinh, InputSdt, InputEmail, Male, Female}) w->setEnabled(edit);
    for (Widget* w : {BtnNgaySinh, BtnGioiTinh, BtnSdt, BtnEmail}) w->setVisible(!edit);
    for (Widget* w : {BtnChangeNgaySinh, BtnChangeGioiTinh, BtnChangeSdt, BtnChangeEmail}) w->setVisible(edit);
    if (!edit) focusOnly(nullptr);
}

// One enabled input is enough, so this is true both after Edit and after a single field was
// opened. The gender toggles need no check, because each method that enables them enables
// InputGioiTinh too.
bool PanelProfile::editing() const {
    for (const Widget* w : {InputNgaySinh, InputGioiTinh, InputSdt, InputEmail})
        if (w->enabled()) return true;
    return false;
}

void PanelProfile::Edit() {
    Reset(true);
    focusOnly(InputNgaySinh);
}

// Gives focus to one input and takes it from the other three. With nullptr no input matches, so
// all four lose it.
void PanelProfile::focusOnly(Widget* input) {
    for (Widget* w : {InputNgaySinh, InputGioiTinh, InputSdt, InputEmail}) w->setFocused(w == input);
}

// Opens a single field and leaves the enabled state of the others alone. Coming from viewing, the
// button pair stays as it was; coming from Edit, this field's pair switches back.
void PanelProfile::editOne(Widget* input, Widget* btn, Widget* btnChange) {
    input->setEnabled(true);
    focusOnly(input);
    btn->show();
    btnChange->hide();
}

void PanelProfile::ClickEditNgaySinh() { editOne(InputNgaySinh, BtnNgaySinh, BtnChangeNgaySinh); }

void PanelProfile::ClickEditGioiTinh() {
    editOne(InputGioiTinh, BtnGioiTinh, BtnChangeGioiTinh);
    // The gender is chosen with the toggles; they belong to this field.
    Male->setEnabled(true);
    Female->setEnabled(true);
}

void PanelProfile::ClickEditSdt() { editOne(InputSdt, BtnSdt, BtnChangeSdt); }

void PanelProfile::ClickEditEmail() { editOne(InputEmail, BtnEmail, BtnChangeEmail); }

NameValues PanelProfile::updateFields() const {
    // Uses the same codes that Init reads: 1 for Male, 2 for Female. With neither toggle on it
    // sends "0", which Init would show as no choice.
    const QString gender = Male->isOn() ? QStringLiteral("1") : Female->isOn() ? QStringLiteral("2") : QStringLiteral("0");
    // Labels are read rather than inputs. They hold the typed text as well as untouched values
    // from the server, so all four fields are sent even if just one was edited.
    return {{QStringLiteral("email"), lblEmail->text()},
            {QStringLiteral("gender"), gender},
            {QStringLiteral("phone_number"), lblSdt->text()},
            {QStringLiteral("date_of_birth"), Datebirth->text()}};
}

void PanelProfile::UpdateThongTin() {
    // Without an account there is nobody to update: the address would name no account.
    if (!app_.UserInfo) {
        app_.ShowLoginPrompt();
        return;
    }
    // The path takes the id from the held record, not from the label on screen: id 42 gives
    // "api/user/42".
    Endpoint e{HttpMethod::Put, QStringLiteral("api/user/") + QString::number(app_.UserInfo->Id), updateFields()};
    // The fields carry an e-mail address, a phone number and a birth date, so the request is kept
    // out of the log.
    e.noLog();
    app_.api().send(e, {Purpose::ProfileUpdate, true}, [this](const Answer& a) { OnUpdateFinished(a); });
    // Recorded once the request is handed over, so the event counts attempts to save and not
    // successes.
    app_.LogEvent(QStringLiteral("Update_User_Info"));
}

void PanelProfile::OnUpdateFinished(const Answer& a) {
    // Every outcome but success leaves what the user entered on screen.
    if (!a.ok()) {
        app_.ApplyFailure(a);
        return;
    }
    app_.Guard([&] {
        const md::UserInfo user = decodeRecord<md::UserInfo>(a.data());
        // The answer's record replaces what was typed, so the panel shows what the server
        // returned. If decoding throws, Init is not reached and the form stays as it was.
        Init(user);
        Show();
    });
}

// Leaves without saving or asking. Typed text stays in the hidden labels until the next Init
// overwrites it.
void PanelProfile::ClickBack() {
    app_.HomePanelClick();
    Hide();
}

}  // namespace md
