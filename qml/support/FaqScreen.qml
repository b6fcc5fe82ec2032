import QtQuick
import Matchday.Ui
import Matchday.Controls

// FAQ: the numbered questions with their answers, and the way on to support.
BaseScreen {
    id: screen
    panelName: "PanelFAQ"
    fullScreen: true
    title: qsTrId("FAQ")
    leadingIcon: "back"
    leadingWidget: screen.w("BtnBack")
    property Widget table: Bridge.find("PanelFAQ/Table")

    RowList {
        id: list
        anchors.top: screen.topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        // A list for screen readers: its rows are its children, and what lies outside its clip is
        // not found there by a screen reader's look-up at a point.
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("FAQ")   // it takes the keys: named by the screen's title
        Accessible.ignored: !visible || !enabled
        model: screen.table ? screen.table.rows : null
        reuseItems: true
        spacing: 12
        topMargin: 16
        bottomMargin: 24
        boundsBehavior: Flickable.StopAtBounds

        header: Item {
            width: ListView.view.width
            height: intro.implicitHeight + 16
            AppText {
                id: intro
                spoken: introInView.value
                InView { id: introInView; item: intro; view: list }
                x: Theme.pad
                width: parent.width - 2 * Theme.pad
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: qsTrId("FAQIntro")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
        }

        delegate: Item {
            id: item
            required property int index
            required property string number
            required property string question
            required property string answer
            width: ListView.view.width
            height: body.implicitHeight + 32
            readonly property bool keyRow: true   // read with the keys in its list (RowList)
            // Read as one: the number, the question and the answer; not offered while scrolled out.
            Accessible.role: Accessible.ListItem
            Accessible.name: item.number + ". " + item.question + " " + item.answer
            Accessible.ignored: !visible || !enabled || !itemInView.value
            InView { id: itemInView; item: item; view: list }

            Card {
                id: faqCard
                anchors.fill: parent
                anchors.leftMargin: Theme.pad
                anchors.rightMargin: Theme.pad
                FocusRing { control: item; radius: faqCard.radius + gap }

                Rectangle {
                    id: badge
                    x: 14; y: 16
                    width: 30; height: 30; radius: 15
                    color: Theme.accentSoft
                    AppText {
                        spoken: false   // the row is read as one
                        anchors.centerIn: parent
                        text: item.number
                        color: Theme.accent
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                    }
                }
                Column {
                    id: body
                    anchors.left: badge.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 16
                    spacing: 8
                    AppText {
                        spoken: false   // the row is read as one
                        width: parent.width
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        text: item.question
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        spoken: false   // the row is read as one
                        width: parent.width
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        text: item.answer
                        color: Theme.textSecondary
                        font.pixelSize: Theme.sizeSmall + 1
                        lineHeight: 1.15
                    }
                }
            }
        }

        footer: Item {
            width: ListView.view.width
            height: help.implicitHeight + 28
            Column {
                id: help
                InView { id: helpInView; item: help; view: list }
                x: Theme.pad
                y: 20
                width: parent.width - 2 * Theme.pad
                spacing: 12
                AppText {
                    spoken: helpInView.value   // not while scrolled out
                    visible: list.count === 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    text: qsTrId("FAQEmpty")
                    color: Theme.textMuted
                    bottomPadding: 12
                }
                AppText {
                    spoken: helpInView.value   // not while scrolled out
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("FAQMoreHelp")
                    color: Theme.textSecondary
                    font.weight: Font.DemiBold
                }
                Row {
                    width: parent.width
                    spacing: 12
                    AppButton {
                        view: list
                        width: (parent.width - parent.spacing) / 2
                        height: 46
                        widget: screen.w("BtnHoTro")
                        caption: qsTrId("ContactUs")
                        iconName: "phone"
                    }
                    AppButton {
                        view: list
                        width: (parent.width - parent.spacing) / 2
                        height: 46
                        widget: screen.w("BtnEmail")
                        caption: qsTrId("SendEmail")
                        iconName: "mail"
                        fill: Theme.surfaceHigh
                        captionColor: Theme.textPrimary
                        borderColor: Theme.cardBorder
                    }
                }
            }
        }
    }
}
