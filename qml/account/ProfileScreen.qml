import QtQuick
import Matchday.Ui
import QtQuick.Controls
import Matchday.Controls

// The profile: account header, balance and VIP status row, and the four editable fields.
BaseScreen {
    id: screen
    panelName: "PanelProfile"
    fullScreen: true
    title: qsTrId("Profile")
    leadingIcon: "back"
    leadingWidget: screen.w("BtnBack")

    function label(name) { var x = screen.w(name); return x ? x.text : ""; }
    // Any field taking input means the form is being edited.
    readonly property bool editing: {
        var names = ["InputNgaySinh", "InputGioiTinh", "InputSdt", "InputEmail"];
        for (var i = 0; i < names.length; i++) {
            var x = screen.w(names[i]);
            if (x && x.enabled) return true;
        }
        return false;
    }

    Flickable {
        anchors.top: screen.topBar.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: body.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: Theme.pad
            y: 18
            width: parent.width - 2 * Theme.pad
            spacing: 16

            // Avatar, name and id
            Row {
                width: parent.width
                spacing: 14
                Rectangle {
                    id: disc
                    property Widget texture: screen.w("txtAvatar")
                    width: 64; height: 64; radius: 32
                    color: texture ? texture.color : Theme.accent
                    border.color: Theme.avatarRing
                    border.width: 2
                    // The picture of the person, named by them rather than by its initial.
                    Accessible.role: Accessible.Graphic
                    Accessible.name: screen.label("lblUsername")
                    Accessible.ignored: !visible || !enabled || Accessible.name === ""
                    AppText {
                        spoken: false
                        anchors.centerIn: parent
                        text: screen.label("lblTenRutGon")
                        font.pixelSize: 28
                        font.weight: Font.Bold
                        color: Theme.textOn(disc.color)
                    }
                }
                Column {
                    width: parent.width - disc.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AppText {
                        width: parent.width
                        text: screen.label("lblUsername")
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    Row {
                        spacing: 4
                        AppText { text: qsTrId("AccountId"); color: Theme.textMuted; font.pixelSize: Theme.sizeSmall }
                        AppText { text: screen.label("lblId"); color: Theme.textSecondary; font.pixelSize: Theme.sizeSmall }
                    }
                }
            }

            // Status row: each block sits where the panel places it (x offset from the centre).
            Card {
                id: status
                width: parent.width
                height: 64
                readonly property real unit: 1.8
                readonly property real cx: width / 2

                Item {
                    id: coins
                    property Widget block: screen.w("goTien")
                    property Widget value: screen.w("lblGold")
                    readonly property bool rightAligned: value ? value.alignment === Qt.AlignRight : false
                    visible: block ? block.visible : false
                    width: coinsRow.implicitWidth
                    height: parent.height
                    x: (block ? status.cx + block.pos.x * status.unit : status.cx) - (rightAligned ? width : width / 2)
                    Row {
                        id: coinsRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Icon { width: 18; height: 18; name: "coin"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                        AppText {
                            text: coins.value ? coins.value.text : ""
                            color: Theme.gold
                            font.pixelSize: Theme.sizeBody + 1
                            font.weight: Font.Bold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                Rectangle {
                    property Widget sep: screen.w("gach1")
                    visible: sep ? sep.visible : false
                    width: 1; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    x: status.cx + (sep ? sep.pos.x * status.unit : 0)
                    color: Theme.divider
                }
                Column {
                    id: vip
                    property Widget block: screen.w("goVip")
                    property Widget badge: screen.w("spriteVip")
                    visible: block ? block.visible : false
                    anchors.verticalCenter: parent.verticalCenter
                    x: (block ? status.cx + block.pos.x * status.unit : status.cx) - width / 2
                    spacing: 2
                    Row {
                        spacing: 4
                        Rectangle {
                            visible: vip.badge ? vip.badge.visible : false
                            width: vipCaption.implicitWidth + 12; height: 16; radius: 8
                            color: Theme.vip
                            AppText {
                                id: vipCaption
                                anchors.centerIn: parent
                                text: qsTrId("VipBadge")
                                font.pixelSize: 10
                                font.weight: Font.Bold
                                color: Theme.textOnFill
                            }
                        }
                        AppText { text: qsTrId("VipUntil"); color: Theme.textMuted; font.pixelSize: Theme.sizeTiny }
                    }
                    AppText {
                        property Widget value: vip.block ? vip.block.w("lblVip") : null
                        text: value ? value.text : ""
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.DemiBold
                        color: Theme.vipText
                    }
                }
            }

            // Editable fields
            Card {
                width: parent.width
                height: fields.implicitHeight + 24
                Column {
                    id: fields
                    x: 14; y: 12
                    width: parent.width - 28
                    spacing: 14

                    // Birth date: typed, or picked from the calendar.
                    Item {
                        width: parent.width
                        height: birth.implicitHeight
                        InputField {
                            id: birth
                            width: parent.width - 52
                            widget: screen.w("InputNgaySinh")
                            label: qsTrId("BirthDate")
                            iconName: "calendar"
                            input.placeholderText: "dd/MM/yyyy"
                        }
                        FieldButton {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            view: screen.w("BtnNgaySinh")
                            field: qsTrId("BirthDate")
                            change: screen.w("BtnChangeNgaySinh")
                            onPick: if (screen.editing && birth.widget && birth.widget.enabled) picker.openFor(birth.widget)
                        }
                    }

                    // Gender: the two toggles; the label shows the choice.
                    Item {
                        width: parent.width
                        height: genderColumn.implicitHeight
                        Column {
                            id: genderColumn
                            width: parent.width - 52
                            spacing: 6
                            AppText {
                                text: qsTrId("Gender")
                                color: Theme.textSecondary
                                font.pixelSize: Theme.sizeSmall
                                font.weight: Font.Medium
                            }
                            Row {
                                spacing: 10
                                Repeater {
                                    model: [{ toggle: "Male", caption: QT_TRID_NOOP("GenderMale") }, { toggle: "Female", caption: QT_TRID_NOOP("GenderFemale") }]
                                    Rectangle {
                                        id: gender
                                        required property var modelData
                                        property Widget toggle: screen.w(gender.modelData.toggle)
                                        readonly property bool on: toggle ? toggle.on : false
                                        width: 104; height: 40; radius: 20
                                        color: on ? Theme.accentSoft : Theme.field
                                        border.color: on ? Theme.accent : Theme.fieldBorder
                                        opacity: toggle && !toggle.enabled && !on ? 0.55 : 1
                                        AppText {
                                            spoken: false   // the choice is named by it
                                            anchors.centerIn: parent
                                            text: qsTrId(gender.modelData.caption)
                                            color: gender.on ? Theme.accent : Theme.textSecondary
                                            font.weight: gender.on ? Font.DemiBold : Font.Normal
                                        }
                                        TapArea {
                                            enabled: gender.toggle ? gender.toggle.enabled : false
                                            widget: gender.toggle
                                            role: Accessible.RadioButton
                                            selected: gender.on
                                            label: qsTrId(gender.modelData.caption)
                                            offeredDisabled: true
                                            ringRadius: 23
                                        }
                                    }
                                }
                            }
                        }
                        FieldButton {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            view: screen.w("BtnGioiTinh")
                            field: qsTrId("Gender")
                            change: screen.w("BtnChangeGioiTinh")
                        }
                    }

                    Item {
                        width: parent.width
                        height: phone.implicitHeight
                        InputField {
                            id: phone
                            width: parent.width - 52
                            widget: screen.w("InputSdt")
                            label: qsTrId("Phone")
                            iconName: "phone"
                            input.inputMethodHints: Qt.ImhDialableCharactersOnly
                        }
                        FieldButton {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            view: screen.w("BtnSdt")
                            field: qsTrId("Phone")
                            change: screen.w("BtnChangeSdt")
                        }
                    }

                    Item {
                        width: parent.width
                        height: mail.implicitHeight
                        InputField {
                            id: mail
                            width: parent.width - 52
                            widget: screen.w("InputEmail")
                            label: qsTrId("Email")
                            iconName: "mail"
                            input.inputMethodHints: Qt.ImhEmailCharactersOnly
                        }
                        FieldButton {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            view: screen.w("BtnEmail")
                            field: qsTrId("Email")
                            change: screen.w("BtnChangeEmail")
                        }
                    }
                }
            }
        }
    }

    // Edit in view mode, save while editing.
    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 82
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        AppButton {
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            height: 50
            anchors.verticalCenter: parent.verticalCenter
            visible: !screen.editing
            widget: screen.w("BtnEdit")
            caption: qsTrId("Edit")
            iconName: "settings"
            fill: Theme.surfaceHigh
            captionColor: Theme.textPrimary
            borderColor: Theme.cardBorder
        }
        AppButton {
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            height: 50
            anchors.verticalCenter: parent.verticalCenter
            visible: screen.editing
            widget: screen.w("BtnSave")
            caption: qsTrId("Save")
            iconName: "check"
        }
    }

    // The per-field button: a pencil in view mode, a check while the field is open.
    component FieldButton: Item {
        id: fb
        property Widget view: null
        property Widget change: null
        property string field: ""   // the field's caption, for screen readers
        signal pick()
        width: 40; height: 48
        readonly property Widget shown: view && view.visible ? view : (change && change.visible ? change : null)
        visible: shown !== null
        Rectangle {
            anchors.centerIn: parent
            width: 40; height: 40; radius: 20
            color: fb.shown === fb.change ? Theme.accentSoft : Theme.surfaceHigh
            opacity: fbArea.pressed ? 0.6 : 1
        }
        Icon {
            anchors.centerIn: parent
            width: 18; height: 18
            name: fb.shown === fb.change ? "check" : "settings"
            color: fb.shown === fb.change ? Theme.accent : Theme.textSecondary
        }
        TapArea {
            id: fbArea
            anchors.margins: -4
            widget: fb.shown
            label: (fb.shown === fb.change ? qsTrId("OK") : qsTrId("Edit")) + " " + fb.field
            ringRadius: 24
            onActivated: fb.pick()
        }
    }

    // A small day / month / year picker writing "dd/MM/yyyy" into the birth-date input.
    Popup {
        id: picker
        property Widget target: null
        function pad(n) { return (n < 10 ? "0" : "") + n; }
        function openFor(input) {
            target = input;
            var parts = (input.text || "").split("/");
            var now = new Date();
            var d = parts.length === 3 ? parseInt(parts[0], 10) : 1;
            var m = parts.length === 3 ? parseInt(parts[1], 10) : 1;
            var y = parts.length === 3 ? parseInt(parts[2], 10) : now.getFullYear() - 25;
            day.currentIndex = isNaN(d) ? 0 : Math.max(0, Math.min(30, d - 1));
            month.currentIndex = isNaN(m) ? 0 : Math.max(0, Math.min(11, m - 1));
            year.currentIndex = isNaN(y) ? 75 : Math.max(0, Math.min(year.count - 1, y - 1920));
            open();
        }
        parent: Overlay.overlay
        anchors.centerIn: parent
        focus: true   // Esc closes the picker before anything behind it
        width: 300; height: 280
        modal: true
        padding: 16
        background: Rectangle { radius: Theme.radius; color: Theme.surface; border.color: Theme.cardBorder }
        contentItem: Column {
            spacing: 12
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Tumbler { id: day; model: 31; width: 70; height: 170; delegate: picker.wheelLabel }
                Tumbler { id: month; model: 12; width: 70; height: 170; delegate: picker.wheelLabel }
                Tumbler { id: year; model: new Date().getFullYear() - 1920 + 1; width: 100; height: 170
                          property int base: 1920; delegate: picker.wheelLabel }
            }
            AppButton {
                width: parent.width
                height: 44
                caption: qsTrId("OK")
                onTapped: {
                    var text = picker.pad(day.currentIndex + 1) + "/" + picker.pad(month.currentIndex + 1) + "/" + (1920 + year.currentIndex);
                    if (picker.target) picker.target.type(text);
                    picker.close();
                }
            }
        }
        property Component wheelLabel: AppText {
            required property int index
            required property var modelData
            text: Tumbler.tumbler === year ? String(1920 + index) : picker.pad(index + 1)
            horizontalAlignment: Text.AlignHCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
            color: Theme.textPrimary
        }
    }
}
