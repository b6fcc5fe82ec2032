import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelLichSu")
    titleKey: "History"
    iconName: "history"
    overBar: false
}
