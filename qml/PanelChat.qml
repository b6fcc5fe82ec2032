import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelChat")
    titleKey: "TabChat"
    iconName: "chat"
    overBar: true
}
