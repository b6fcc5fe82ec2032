import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelSuperTip")
    titleKey: "TabTips"
    iconName: "star"
    overBar: true
}
