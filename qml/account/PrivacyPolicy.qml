import QtQuick
import Matchday.Ui
import Matchday.Controls

// The privacy policy, in the current language.
BaseScreen {
    id: screen
    panelName: "PrivacyPolicy"

    // Its one button has the keys when the dialog comes on view: Return or Space presses it.
    onVisibleChanged: if (visible) Qt.callLater(focusButton)
    Component.onCompleted: if (visible) Qt.callLater(focusButton)   // created by its first showing
    function focusButton() { if (visible) button.forceActiveFocus(); }
    // The keys scroll the text, from the button too.
    ScrollKeys { id: scrollKeys; view: flick }
    Keys.onPressed: function (event) { event.accepted = scrollKeys.handle(event.key); }
    fullScreen: true
    title: qsTrId("PolicyTitle")
    leadingIcon: "close"
    leadingWidget: screen.w("BtnClose")

    Flickable {
        id: flick
        anchors.top: screen.topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentWidth: width
        contentHeight: policy.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        AppText {
            id: policy
            x: 20; y: 20
            width: flick.width - 40
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignTop
            lineHeight: 1.3
            color: Theme.textBody
            font.pixelSize: Theme.sizeSmall + 1
            text: Bridge.policyText
        }
    }
    Rectangle {  // scroll position
        anchors.right: parent.right
        anchors.rightMargin: 3
        y: flick.y + flick.visibleArea.yPosition * flick.height
        width: 3; radius: 1.5
        height: flick.visibleArea.heightRatio * flick.height
        color: Theme.textMuted
        visible: flick.visibleArea.heightRatio < 1
        opacity: 0.6
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 84
        color: Theme.bgTop
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        AppButton {
            id: button
            anchors.centerIn: parent
            width: parent.width - 40
            widget: screen.panel ? screen.panel.w("BtnClose") : null
            caption: qsTrId("Agree")
        }
    }
}
