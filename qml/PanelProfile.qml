import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelProfile")
    titleKey: "Profile"
    iconName: "user"
    overBar: false
}
