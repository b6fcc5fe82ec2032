import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelToday")
    titleKey: "TabToday"
    iconName: "calendar"
    overBar: true
}
