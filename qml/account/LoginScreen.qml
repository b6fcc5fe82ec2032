import QtQuick
import Matchday.Ui
import Matchday.Controls

// Log-in and registration forms; each form is shown per its widget.
BaseScreen {
    id: screen
    panelName: "PanelLogin"
    property Widget loginForm: panel ? panel.w("DangNhapObject") : null
    property Widget registerForm: panel ? panel.w("DangKyObject") : null

    // Each form opens with the keys in its first field, so that Tab follows the picture from there.
    function focusFirstField() {
        if (!screen.visible) return;
        if (loginForm && loginForm.visible) loginUser.input.forceActiveFocus();
        else if (registerForm && registerForm.visible) registerUser.input.forceActiveFocus();
    }
    onVisibleChanged: Qt.callLater(focusFirstField)
    Component.onCompleted: Qt.callLater(focusFirstField)   // created by its first showing
    Connections {
        target: screen.loginForm
        function onVisibleChanged() { Qt.callLater(screen.focusFirstField); }
    }
    Connections {
        target: screen.registerForm
        function onVisibleChanged() { Qt.callLater(screen.focusFirstField); }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.loginGlow }
            GradientStop { position: 0.32; color: Theme.bgTop }
            GradientStop { position: 1; color: Theme.bg }
        }
    }
    // Pitch lines in the background
    Item {
        anchors.fill: parent
        opacity: 0.07
        Rectangle {
            width: 260; height: 260; radius: 130
            color: "transparent"; border.color: Theme.pitchLine; border.width: 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: -150
        }
        Rectangle { width: parent.width; height: 2; color: Theme.pitchLine; y: -20 }
    }

    IconButton {
        iconName: "back"
        fill: Theme.glass
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 14
        onTapped: Bridge.backKey()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: parent.width - 2 * 24
            x: 24
            y: 32
            spacing: 22

            // Brand
            Column {
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64; height: 64; radius: 20
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.accentLight }
                        GradientStop { position: 1; color: Theme.accentDark }
                    }
                    Icon {
                        anchors.centerIn: parent
                        width: 40; height: 40
                        stroke: 1.6
                        name: "ball"
                        color: Theme.textOnFill
                    }
                }
                AppText {
                    visible: screen.loginForm ? screen.loginForm.visible : false
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("LoginTitle")
                    font.pixelSize: 26
                    font.weight: Font.Bold
                }
                AppText {
                    visible: screen.registerForm ? screen.registerForm.visible : false
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("RegisterTitle")
                    font.pixelSize: 26
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("LoginSubtitle")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall + 1
                }
            }

            // Log-in form
            Card {
                visible: screen.loginForm ? screen.loginForm.visible : false
                width: parent.width
                height: loginColumn.implicitHeight + 40
                Column {
                    id: loginColumn
                    x: 20; y: 20
                    width: parent.width - 40
                    spacing: 14
                    InputField {
                        id: loginUser
                        width: parent.width
                        widget: screen.w("LoginTenDangNhap")
                        label: qsTrId("UserName")
                        iconName: "user"
                    }
                    InputField {
                        width: parent.width
                        widget: screen.w("LoginMatKhau")
                        label: qsTrId("Password")
                        iconName: "lock"
                    }
                    CheckToggle {
                        widget: screen.w("ToggNhoMk")
                        caption: qsTrId("RememberMe")
                    }
                    AppButton {
                        width: parent.width
                        widget: screen.w("BtnDangNhap")
                        caption: qsTrId("Login")
                    }
                    Item {
                        width: parent.width; height: 14
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: Theme.divider }
                    }
                    AppButton {
                        width: parent.width
                        widget: screen.w("BtnLoginFacebook")
                        caption: qsTrId("LoginFacebook")
                        iconName: "facebook"
                        fill: Theme.facebook
                        captionColor: Theme.textOnFill
                    }
                }
            }
            LinkButton {
                visible: screen.loginForm ? screen.loginForm.visible : false
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                widget: screen.w("BtnMoDangKy")
                caption: qsTrId("NoAccount")
                pixelSize: Theme.sizeBody
            }

            // Registration form
            Card {
                visible: screen.registerForm ? screen.registerForm.visible : false
                width: parent.width
                height: registerColumn.implicitHeight + 40
                Column {
                    id: registerColumn
                    x: 20; y: 20
                    width: parent.width - 40
                    spacing: 12
                    InputField {
                        id: registerUser
                        width: parent.width
                        widget: screen.w("RegisTenDangNhap")
                        label: qsTrId("UserName")
                        iconName: "user"
                    }
                    InputField {
                        width: parent.width
                        widget: screen.w("RegisMatKhau")
                        label: qsTrId("Password")
                        iconName: "lock"
                    }
                    InputField {
                        width: parent.width
                        widget: screen.w("RegisReMatKhau")
                        label: qsTrId("RePassword")
                        iconName: "lock"
                    }
                    InputField {
                        width: parent.width
                        widget: screen.w("RegisEmail")
                        label: qsTrId("Email")
                        iconName: "mail"
                        input.inputMethodHints: Qt.ImhEmailCharactersOnly
                    }
                    Flow {
                        width: parent.width
                        spacing: 2
                        CheckToggle {
                            widget: screen.w("TogglePolicy")
                            caption: qsTrId("AcceptPolicy")
                            // The sentence goes on in the link beside it: the box is named by all of it.
                            Accessible.name: qsTrId("AcceptPolicy") + " " + qsTrId("PolicyLink")
                        }
                        LinkButton {
                            height: 36
                            widget: screen.w("BtnPolicy")
                            caption: qsTrId("PolicyLink")
                        }
                    }
                    AppButton {
                        width: parent.width
                        widget: screen.w("BtnGuiDangKy")
                        caption: qsTrId("Register")
                    }
                }
            }
            LinkButton {
                visible: screen.registerForm ? screen.registerForm.visible : false
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                widget: screen.w("BtnQuayLai")
                caption: qsTrId("BackToLogin")
                pixelSize: Theme.sizeBody
            }
        }
    }
}
