import QtQuick
import Matchday.Ui
import QtQuick.Controls

// A labelled text field bound two-way to an input widget.
Column {
    id: field
    property Widget widget: null
    property string label: ""
    property string iconName: ""
    // Password fields come from the widget; a field without one (a prompt of its own) sets it.
    property bool password: widget ? widget.secret : false
    property alias input: edit

    spacing: 6
    visible: widget ? widget.visible : true

    AppText {
        spoken: false   // the field below is named by it
        text: field.label
        color: Theme.textSecondary
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Medium
        width: parent.width
        visible: text !== ""
    }

    Rectangle {
        width: parent.width
        height: 48
        radius: Theme.radiusSmall
        color: Theme.field
        border.width: edit.activeFocus ? 2 : 1
        border.color: edit.activeFocus ? Theme.accent : Theme.fieldBorder

        Icon {
            id: lead
            visible: field.iconName !== ""
            name: field.iconName
            color: edit.activeFocus ? Theme.accent : Theme.textMuted
            width: 18; height: 18
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
        }

        TextField {
            id: edit
            anchors.left: lead.visible ? lead.right : parent.left
            anchors.leftMargin: lead.visible ? 4 : 6
            anchors.right: parent.right
            anchors.rightMargin: 6
            // The whole height of the box takes the tap that brings the keyboard up.
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            verticalAlignment: TextInput.AlignVCenter
            background: null
            color: Theme.textPrimary
            placeholderTextColor: Theme.textMuted
            selectionColor: Theme.accentDark
            selectedTextColor: Theme.textOnFill
            font.family: Theme.font
            font.pixelSize: Theme.sizeBody
            echoMode: field.password ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            enabled: field.widget ? field.widget.enabled : true
            text: field.widget ? field.widget.text : ""
            placeholderText: field.widget ? field.widget.placeholder : ""
            onTextEdited: if (field.widget) field.widget.type(text)
            inputMethodHints: field.password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNoAutoUppercase
            selectByMouse: true
            Accessible.name: field.label !== "" ? field.label : placeholderText
            Accessible.ignored: !field.visible || !field.enabled   // hidden, or under the layer in front
            // Qt Quick Controls 6.4 sets the passwordEdit flag of a field in a password echo mode, and
            // a field with that flag reports no name at all: the screen reader would say "password
            // text" without saying which. The flag is taken back each time the control sets it; the
            // field still reads as a password field (the accessible the bridge gives it says so).
            Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false
            // Qt's own accessible of a field reads out its text, typed password and all: a password
            // field gets one that reads only its bullets.
            onEchoModeChanged: if (echoMode !== TextInput.Normal) Bridge.guardPassword(edit)
            Component.onCompleted: if (echoMode !== TextInput.Normal) Bridge.guardPassword(edit)
        }
        // The view follows the widget's focus flag.
        Connections {
            target: field.widget
            ignoreUnknownSignals: true
            function onFocusedChanged() { if (field.widget.focused) edit.forceActiveFocus(); }
        }
    }
}
