import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelFAQ")
    titleKey: "FAQ"
    iconName: "help"
    overBar: false
}
